#pragma once

#include "engine/vouchers/voucher_flow.h"
#include "ui/entry_parts/box_host.h"

#include <QObject>

#include <functional>
#include <span>

class QWidget;

namespace lekha::ui {

// A voucher window as its flow (vouchers::VoucherEntryFlow) sees it: the number and date boxes,
// the window's drawing of a voucher and its clearing, and its prints; the vouchers themselves
// in the kind's store over the books of the moment. The window keeps its boxes' keys and hands
// them to the flow.
class VoucherHost : public BoxHostOf<vouchers::Voucher> {
    Q_OBJECT
public:
    struct WindowSide {
        // The voucher drawn into the boxes and grid: a stored one, or one emptied under a number.
        // A recalled voucher is drawn whole.
        std::function<void(bool stored)> showDocument;
        // The boxes emptied for the next voucher, the voucher already cleared.
        std::function<void()> clearForNext;
        // The stored voucher `number` printed; the hand-shake read where the print says so.
        std::function<entry::EntryPrinted(qint64 number, Why why)> print;
    };

    // The flow and the voucher on the screen it holds, made with the window before its boxes
    // and grid, which edit that voucher.
    VoucherHost(QWidget* window, vouchers::VoucherKindId kind);
    // The window's boxes and its side, once built.
    void attach(Boxes boxes, WindowSide side, Own own);

    vouchers::VoucherEntryFlow& flow() { return m_flow; }
    const vouchers::VoucherEntryFlow& flow() const { return m_flow; }
    vouchers::VoucherEntryStore& store() { return m_store; }

private:
    // vouchers::VoucherEntryHost
    void showDocument(bool stored) override { m_side.showDocument(stored); }
    void clearForNext(std::span<const entry::EntryField>) override { m_side.clearForNext(); }
    // entry::EntryPrinter
    entry::EntryPrinted print(qint64 number, Why why) override { return m_side.print(number, why); }
    QString notStored() const override;

    WindowSide m_side;
    vouchers::VoucherEntryStore m_store;
    vouchers::VoucherEntryFlow m_flow;
};

}  // namespace lekha::ui
