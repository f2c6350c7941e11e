#pragma once

#include "engine/entry/cancellation_store.h"
#include "engine/entry/document.h"
#include "engine/entry/entry_flow.h"
#include "ui/entry_parts/box_host.h"

#include <QObject>

#include <functional>
#include <span>

class QWidget;

namespace lekha::print {
class PrintOutput;
}

namespace lekha::ui {

// The sale bill cancellation window as its flow (entry::EntryFlow) sees it: the number and date
// boxes and their keys, the window's drawing of a recalled bill and its clearing, its receipt
// print; the bills themselves in the cancellation's store. The window's buttons call the flow.
class CancellationHost : public BoxHostOf<entry::Document> {
    Q_OBJECT
public:
    struct WindowSide {
        // The bill drawn: a stored one, or the window emptied under a number nothing is stored
        // under; either shuts the bill's boxes, and empties the window of the last bill itself.
        std::function<void(bool stored)> showDocument;
        // The window emptied after a change, but for what `keeps` names.
        std::function<void(std::span<const entry::EntryField> keeps)> clearForNext;
    };

    // The flow and the bill on the screen it holds, made with the window before its boxes.
    explicit CancellationHost(QWidget* window);
    // The window's boxes (the name box, TXTNAME, where the date box leads) and its side, once
    // built: from then on the number and date boxes' keys reach the flow.
    void attach(Boxes boxes, WindowSide side);

    entry::EntryFlow& flow() { return m_flow; }
    // Where the receipt goes; the program's preview unless a test says otherwise.
    void setPrintOutput(print::PrintOutput* output) { m_output = output; }

private:
    // entry::EntryHost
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
    entry::CancellationStore m_store;
    entry::EntryFlow m_flow;
};

}  // namespace lekha::ui
