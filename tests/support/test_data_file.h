#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace lekha::test {

// A fresh data file in a temporary data folder ($LEKHA_HOME), open as the program's
// connection, with the settings and the session at their start values and year 4 as the working
// year. Everything goes away with the object.
class TestDataFile {
public:
    TestDataFile();
    ~TestDataFile();

    bool ok() const { return m_error.isEmpty(); }
    const QString& error() const { return m_error; }
    QString folder() const { return m_dir.path(); }
    QString path() const;
    QSqlDatabase db() const;

    // Runs a statement with bound values; fails the current test on error.
    void exec(const QString& sql, const QVariantList& values = {});
    // The first column of the first row of a query, or an invalid value.
    QVariant scalar(const QString& sql, const QVariantList& values = {});

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome;
    QString m_error;
};

// What a new data file makes the program forget of its last run beside the settings and the
// session (the windows' marks): the window tests' main sets it, the engine's tests need none.
void setForgetOnNewRun(void (*forget)());

// Every column of every row a query reads, as text joined by '|', one entry a row; fails the
// current test on error.
QStringList rowTexts(const QString& sql, const QVariantList& values = {});

}  // namespace lekha::test
