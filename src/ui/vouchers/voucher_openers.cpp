#include "ui/shell/opener_rows.h"

#include "engine/shell/globals.h"
#include "ui/vouchers/voucher_window.h"

namespace lekha::ui {

namespace {

using vouchers::VoucherKindId;

// A voucher's ADD command draws the next number. Its bridge no longer serves the voucher windows:
// it clears the number a voucher list leaves behind, which the bill edit and table bill windows
// would otherwise recall when next opened from the menu; it goes with the list's write.
OpenerRow addCommand(const char* window, VoucherKindId kind)
{
    return {window, [kind](const Opening&) { VoucherWindow::open(kind); },
            [](const Opening&) { G().OPEN_BILL_NO = 0; }};
}

}  // namespace

OpenerRows voucherOpeners()
{
    return {
        addCommand("FRMPAY", VoucherKindId::Payment),
        addCommand("FRMNKOTR", VoucherKindId::Receipt),
        addCommand("FRMJVNAD", VoucherKindId::Journal),
        addCommand("FRMCNAD", VoucherKindId::Contra),
        addCommand("FRMNKOT_DR", VoucherKindId::DebitNote),
        addCommand("FRMNKOT_CR", VoucherKindId::CreditNote),
    };
}

}  // namespace lekha::ui
