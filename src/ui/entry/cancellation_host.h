#pragma once

#include "engine/entry/cancellation_store.h"
#include "engine/entry/document.h"
#include "engine/entry/entry_flow.h"
#include "ui/entry_parts/sink_questions.h"

#include <QObject>

#include <functional>
#include <optional>
#include <span>

class QLineEdit;
class QWidget;

namespace lekha::print {
class PrintOutput;
}

namespace lekha::ui {

class DateBox;

// The sale bill cancellation window as its flow (entry::EntryFlow) sees it: the number and date
// boxes and their keys, the window's drawing of a recalled bill and its clearing, its messages
// through the message sink and its receipt print; the bills themselves in the cancellation's
// store. The window's buttons call the flow.
class CancellationHost : public QObject,
                         public entry::EntryHost,
                         public SinkQuestions,
                         public entry::EntryPrinter {
    Q_OBJECT
public:
    struct Boxes {
        QLineEdit& number;  // txtkot
        DateBox& date;      // txtdt
        QLineEdit& name;    // TXTNAME: where the date box leads
    };
    struct WindowSide {
        // The bill drawn: a stored one, or the window emptied under a number nothing is stored
        // under; either shuts the bill's boxes.
        std::function<void(bool stored)> showDocument;
        // The window emptied after a change, but for what `keeps` names.
        std::function<void(std::span<const entry::EntryField> keeps)> clearForNext;
    };

    // The flow and the bill on the screen it holds, made with the window before its boxes.
    explicit CancellationHost(QWidget* window);
    // The window's boxes and its side, once built: from then on their keys reach the flow.
    void attach(Boxes boxes, WindowSide side);

    entry::EntryFlow& flow() { return m_flow; }
    // Where the receipt goes; the program's preview unless a test says otherwise.
    void setPrintOutput(print::PrintOutput* output) { m_output = output; }

private:
    // entry::EntryHost
    QString text(entry::EntryField box) const override;
    void setText(entry::EntryField box, const QString& text) override;
    bool isEnabled(entry::EntryField box) const override;
    void setEnabled(entry::EntryField box, bool enabled) override;
    void focus(entry::EntryField box, int line) override;
    void focusBack(entry::EntryField box) override;
    bool isShown() const override;
    int addressLines() const override { return 2; }
    void showDocument(bool stored) override { m_side.showDocument(stored); }
    void clearForNext(std::span<const entry::EntryField> keeps) override
    {
        m_side.clearForNext(keeps);
    }
    // The drawing empties the window of the last bill itself.
    void clearForRecall() override {}
    void hideOpenList() override {}
    void close() override;
    void lookUp(entry::EntryField) override {}
    void openMaster(entry::EntryField) override {}
    bool opensBillInformation() override { return false; }
    entry::SavedMessage messageSaved(const entry::Document&) override
    {
        return entry::SavedMessage::GoesOn;
    }
    // entry::EntryPrinter
    entry::EntryPrinted print(qint64 number, Why why) override;
    QString notStored() const override;

    QWidget* m_window;
    std::optional<Boxes> m_boxes;  // from attach on
    WindowSide m_side;
    print::PrintOutput* m_output = nullptr;
    entry::CancellationStore m_store;
    entry::EntryFlow m_flow;
};

}  // namespace lekha::ui
