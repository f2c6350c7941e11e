#include "ui/kit/opener_rows.h"

#include "engine/vouchers/voucher_look.h"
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
    OpenerRows rows;
    for (VoucherKindId kind : vouchers::kVoucherKinds)
        rows.push_back(addCommand(vouchers::voucherLook(kind).name, kind));
    return rows;
}

}  // namespace lekha::ui
