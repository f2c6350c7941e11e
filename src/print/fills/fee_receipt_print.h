#pragma once

#include "engine/entry/fee_bill_store.h"
#include "print/engine/layout_instance.h"
#include "print/engine/record_set.h"
#include "print/fills/amount_words.h"
#include "print/fills/print_input.h"

#include <QString>

#include <vector>

namespace lekha::print {

// What the fee receipt (RPTZORP) shows: a recalled sale bill or a stored fee bill, with its
// boxes as the window shows them.
struct FeeReceipt {
    struct Line {
        QString item;
        double qty = 0;
        double rate = 0;
        double amount = 0;
    };
    QString number;
    QString date;  // as the window shows it, 05/04/2024
    QString name;
    QString address1;
    QString address2;
    QString payMode;
    QString chequeNo;
    QString bank;
    QString bankDate;
    double total = 0;    // the bill total, before discount and fine
    double net = 0;      // whole rupees; its words print
    double payment = 0;  // printed only above 0
    std::vector<Line> lines;
    // The detail rows the lines are filled up to with blank rows; 0: kFeeReceiptBlankRows blank
    // rows under the lines.
    int rows = 0;
    bool plainPayment = false;  // the payment as its box holds it (1500), else "##,###.00"
};

struct FeeReceiptPrint {
    LayoutInstance layout;
    RecordSet records;
};

// The receipt's lines numbered from 1 and 13 blank rows under them (the printed form's ruled
// space), the last of them showing only the serial 1; every print starts from a fresh layout and
// record set.
FeeReceiptPrint fillFeeReceipt(const FeeReceipt& receipt, const NumberWords& words);

inline constexpr int kFeeReceiptBlankRows = 13;

// A stored fee bill's receipt: each fee line with its months as the quantity and the fee as
// the rate, its bank and bank date as stored; a fee bill keeps no address, so that prints blank.
FeeReceipt feeReceiptOf(const entry::FeeBill& bill);

// A stored document's receipt on the same slip (the stock-out entry's receipt-style print, which
// nothing offers): each line with its quantity, its rate after discount and its amount (below
// zero on a minus line), the party and its two address lines, the payment mode and paid amount,
// the total after tax and the net; the document keeps no cheque or bank, so those print blank.
FeeReceipt receiptSlipOf(const PrintInput& input);

// The rows the receipt-style prints fill their lines up to (none past them).
inline constexpr int kSimpleSlipRows = 15;

// What an entry window shows of a stored document in its total label (the "#.##" mask of the
// taxable values and the GST: "336.") and its paid-amount box (the payment as typed: "1500").
ShownTexts shownTexts(const entry::Document& doc);

// The entry windows' receipt-style print (PRT; nothing offers it but the stock journal in's)
// on the slip: the number, date, party and its two address lines, the payment mode, the lines
// filled up to kSimpleSlipRows rows with 1 in the serial of the last row added, the words of the
// net as the kind's bills write them (netWords: none below half a rupee), and the window's total
// label and paid amount copied as they show (input.shown, else shownTexts), the payment only when
// it begins with a number above 0 ("1,500" prints, as 1). The party bill number fills the cheque or
// DD label on a kind whose window has that box (InvoiceStyle::receiptChequeBox); bank and bank date
// stay empty, as the windows have neither.
FeeReceiptPrint receiptStylePrint(const PrintInput& input, const NumberWords& words);

}  // namespace lekha::print
