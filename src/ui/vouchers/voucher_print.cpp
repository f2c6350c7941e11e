#include "ui/vouchers/voucher_print.h"

#include "ui/kit/messages.h"

namespace lekha::ui {

void printVoucher(const vouchers::Voucher&)
{
    tell(QString::fromLatin1(kVoucherPrintMissing));
}

}  // namespace lekha::ui
