#pragma once

#include "engine/vouchers/voucher.h"
#include "print/engine/layout_instance.h"
#include "print/engine/record_set.h"
#include "print/fills/amount_words.h"

#include <QString>

namespace lekha::print {

// The company lines the receipt heads and signs with.
struct ReceiptCompany {
    QString name;
    QString address2;
    QString address3;
};

// The receipt's printout (RPTRECEIPT): one record of the receipt's number and date, party and
// first address line, the amount received in figures and in words, the cheque line or the
// payment mode, and the company lines.
struct ReceiptPrint {
    LayoutInstance layout;
    RecordSet records;
};

ReceiptPrint fillReceipt(const vouchers::Voucher& receipt, const ReceiptCompany& company,
                         const NumberWords& words);

// The receipt's "As per the following details" line: bank, a blank, cheque number, "  Dt. "
// and bank date when all three hold something, else the payment mode.
QString receiptPaymentLine(const vouchers::ReceiptHeader& header);

}  // namespace lekha::print
