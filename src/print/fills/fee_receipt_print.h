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
// space), none of them numbered; every print starts from a fresh layout and record set.
FeeReceiptPrint fillFeeReceipt(const FeeReceipt& receipt, const NumberWords& words);

inline constexpr int kFeeReceiptBlankRows = 13;

// A stored fee bill's receipt: each fee line with its months as the quantity and the fee as
// the rate; a fee bill keeps no address or bank, so those print blank.
FeeReceipt feeReceiptOf(const entry::FeeBill& bill);

// A stored document's receipt on the same slip (the stock-out entry's receipt-style print, which
// nothing offers): each line with its quantity, its rate after discount and its amount (below
// zero on a minus line), the party and its two address lines, the payment mode and paid amount,
// the total after tax and the net; the document keeps no cheque or bank, so those print blank.
FeeReceipt receiptSlipOf(const PrintInput& input);

// The rows the simple slips fill their lines up to (none past them).
inline constexpr int kSimpleSlipRows = 15;

// The stock journal's simple print (PRT of the stock-journal-in window; nothing offers it): the
// journal as the window holds it on the same slip, its lines filled to 15 rows, the cheque or
// DD number of its TXTCHQDD box and the payment as its box holds it.
FeeReceiptPrint stockJournalSimplePrint(const PrintInput& input, const NumberWords& words);

// The sale window's receipt-style print on the slip (its receipt path; nothing offers it): the
// bill's lines filled to 15 rows, the total as the window's total label shows it (the "#.##"
// mask: 1250.5, 200.) and the paid amount as its box shows it (1,250.00), empty when nothing is
// paid; the slip's cheque, bank and bank date stay empty, as the sale window has no such boxes.
FeeReceiptPrint saleReceiptSlip(const PrintInput& input, const NumberWords& words);

}  // namespace lekha::print
