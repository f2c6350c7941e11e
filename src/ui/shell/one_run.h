#pragma once

#include <QLockFile>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;

namespace lekha::ui {

// One run of the program on a data file at a time. Two runs on one file would each keep the
// other's saves out of the data file alone (engine/db/log_keeper.h), and one's restore or
// clearing would act under the other's open windows. The run that holds the file answers a
// later start, which brings that run's window to the front and ends.
class OneRun {
public:
    enum class Claim {
        Held,     // this run has the data file
        Running,  // another run has it
        Failed,   // the lock beside the data file could not be written
    };

    // Claims `dataFile` for this run until the object goes; `comeForward` brings this run's
    // window to the front when a later start asks.
    OneRun(const QString& dataFile, std::function<void()> comeForward);
    ~OneRun();
    OneRun(const OneRun&) = delete;
    OneRun& operator=(const OneRun&) = delete;

    Claim claim() const { return m_claim; }
    // Why the data file could not be claimed, for Failed.
    QString failure() const { return m_failure; }

    // For Running: asks the run that has the data file to bring its window to the front; false
    // when it did not answer.
    bool callRunningForward() const;

private:
    QString m_name;  // of the running run's listener, from the data file's own path
    QLockFile m_lock;
    std::unique_ptr<QLocalServer> m_server;
    Claim m_claim = Claim::Failed;
    QString m_failure;
};

}  // namespace lekha::ui
