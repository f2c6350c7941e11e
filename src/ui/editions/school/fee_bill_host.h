#pragma once

#include "engine/entry/entry_flow.h"
#include "engine/entry/fee_bill_entry_store.h"
#include "ui/entry_parts/sink_questions.h"

#include <QObject>

#include <functional>
#include <optional>
#include <span>
#include <vector>

class QLineEdit;
class QWidget;

namespace lekha::print {
class PrintOutput;
}

namespace lekha::ui {

class DateBox;

// The school fee bill window as its flow (entry::FeeBillEntryFlow) sees it: the number and date
// boxes and their keys, the window's drawing of a bill and its clearing, its messages through the
// message sink and the fee receipt's preview; the bills themselves in the fee bill store. The
// student, the charges and the payment boxes stay the window's own, but for the payment boxes'
// Esc.
class FeeBillHost : public QObject,
                    public entry::FeeBillEntryHost,
                    public SinkQuestions,
                    public entry::EntryPrinter {
    Q_OBJECT
public:
    struct Boxes {
        QLineEdit& number;   // txtkot
        DateBox& date;       // txtdt
        QLineEdit& student;  // TXTCODE: where the date box leads
        // The payment boxes under the grid whose Esc the flow takes: cheque, payment mode,
        // payment, dues, bank and bank date.
        std::vector<QLineEdit*> footer;
    };
    struct WindowSide {
        // The window's boxes into the bill (entry::EntryHostOf::takeScreen).
        std::function<void()> takeScreen;
        // The bill drawn into the boxes and the grid: a stored one, or one under a number.
        std::function<void(bool stored)> showDocument;
        // The window emptied for the next bill, but for what `keeps` names.
        std::function<void(std::span<const entry::EntryField> keeps)> clearForNext;
    };

    // The flow and the bill on the screen it holds, made with the window before its boxes.
    explicit FeeBillHost(QWidget* window);
    // The window's boxes and its side, once built: from then on their keys reach the flow.
    void attach(Boxes boxes, WindowSide side);

    entry::FeeBillEntryFlow& flow() { return m_flow; }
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
    int addressLines() const override { return 0; }
    void takeScreen() override { m_side.takeScreen(); }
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
    entry::SavedMessage messageSaved(const entry::FeeBill&) override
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
    entry::FeeBillEntryStore m_store;
    entry::FeeBillEntryFlow m_flow;
};

}  // namespace lekha::ui
