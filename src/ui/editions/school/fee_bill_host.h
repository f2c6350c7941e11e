#pragma once

#include "engine/entry/entry_flow.h"
#include "engine/entry/fee_bill_entry_store.h"
#include "ui/entry_parts/box_host.h"

#include <QObject>

#include <functional>
#include <span>
#include <vector>

class QLineEdit;
class QWidget;

namespace lekha::print {
class PrintOutput;
}

namespace lekha::ui {

// The school fee bill window as its flow (entry::FeeBillEntryFlow) sees it: the number and date
// boxes and their keys, the window's drawing of a bill and its clearing, and the fee receipt's
// preview; the bills themselves in the fee bill store. The student, the charges and the payment
// boxes stay the window's own, but for the payment boxes' Esc.
class FeeBillHost : public BoxHostOf<entry::FeeBill> {
    Q_OBJECT
public:
    struct WindowSide {
        // The window's boxes into the bill (entry::EntryHostOf::takeScreen).
        std::function<void()> takeScreen;
        // The bill drawn into the boxes and the grid: a stored one, or one under a number. The
        // drawing empties the window of the last bill itself.
        std::function<void(bool stored)> showDocument;
        // The window emptied for the next bill, but for what `keeps` names.
        std::function<void(std::span<const entry::EntryField> keeps)> clearForNext;
    };

    // The flow and the bill on the screen it holds, made with the window before its boxes.
    explicit FeeBillHost(QWidget* window);
    // The window's boxes (the student's code, TXTCODE, where the date box leads) and its side,
    // once built: from then on their keys reach the flow, and the Esc of the payment boxes under
    // the grid (`footer`: cheque, payment mode, payment, dues, bank and bank date).
    void attach(Boxes boxes, std::vector<QLineEdit*> footer, WindowSide side);

    entry::FeeBillEntryFlow& flow() { return m_flow; }
    // Where the receipt goes; the program's preview unless a test says otherwise.
    void setPrintOutput(print::PrintOutput* output) { m_output = output; }

private:
    // entry::EntryHost
    void takeScreen() override { m_side.takeScreen(); }
    void showDocument(bool stored) override { m_side.showDocument(stored); }
    void clearForNext(std::span<const entry::EntryField> keeps) override
    {
        m_side.clearForNext(keeps);
    }
    // entry::EntryPrinter
    entry::EntryPrinted print(qint64 number, Why why) override;
    QString notStored() const override;

    WindowSide m_side;
    print::PrintOutput* m_output = nullptr;
    entry::FeeBillEntryStore m_store;
    entry::FeeBillEntryFlow m_flow;
};

}  // namespace lekha::ui
