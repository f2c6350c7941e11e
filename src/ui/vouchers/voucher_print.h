#pragma once

#include "engine/vouchers/voucher.h"
#include "exchange/textprint/voucher_text.h"
#include "print/fills/older_voucher_print.h"
#include "print/fills/sale_bill_print.h"

namespace lekha::ui {

// Prints the stored version of `voucher` (its kind and number), never what a window shows: the
// text voucher of a payment, journal or contra written into TRAIL.txt and shown in the text
// viewer, the receipt on its layout in the preview, a debit or credit note on its layout straight
// to `output`'s printer (the preview setting does not reach it). A failure is told and nothing
// is shown. The text voucher writes the date in `dateForm`, as the window's date box holds it.
void printVoucher(const vouchers::Voucher& voucher,
                  print::PrintOutput& output = print::programOutput(),
                  const char* dateForm = exchange::kDateAsWritten);

// The older contra form's print: the compact bill of `fields` straight to `output`'s printer. A
// failure is told.
void printOlderVoucher(const print::OlderVoucherFields& fields,
                       print::PrintOutput& output = print::programOutput());

}  // namespace lekha::ui
