#include "ui/kit/opener_rows.h"

#include "ui/vouchers/voucher_window.h"

namespace lekha::ui {

namespace {

using vouchers::VoucherKindId;

// A voucher's ADD command draws the next number; a list hands the number of the voucher to
// bring back.
OpenerRow addCommand(const char* window, VoucherKindId kind)
{
    return {window, [kind](const Opening& o) {
                if (o.number)
                    openVoucher(kind, *o.number);
                else
                    VoucherWindow::open(kind);
            }};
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
