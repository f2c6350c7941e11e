#pragma once

#include "engine/entry/row_refusals.h"
#include "engine/vouchers/voucher.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

namespace lekha::vouchers {

// The debit and credit totals over every line, each amount taken to the paisa, and the
// voucher's first accounts, which the postings name as counter accounts.
struct VoucherTotals {
    qint64 debitPaise = 0;
    qint64 creditPaise = 0;
    QString firstDebitAccount;     // the first line with a debit above 0
    QString firstCreditAccount;    // the first line with a credit above 0
    QString firstCreditNarration;  // that line's narration

    double debit() const { return double(debitPaise) / 100; }
    double credit() const { return double(creditPaise) / 100; }
    bool balanced() const { return debitPaise == creditPaise; }
};

VoucherTotals voucherTotals(const Voucher& voucher);

// The receipt's and the notes' figures: the net amount is the line total less the header's
// stored discount, plus its stored tax amount (the notes': in whole rupees, a half going up);
// the amount received or credited is the one confirmed in the window, else the net amount in
// whole rupees, and the dues what that leaves.
struct ReceiptFigures {
    double gross = 0;     // the line total, to the paisa
    double discount = 0;  // the stored discount percent of the gross, to the paisa
    double tax = 0;       // the stored tax amount
    double net = 0;       // the gross less the discount plus the tax, or whole rupees of it
    double payment = 0;   // the amount received, else money::rupees(net)
    double dues = 0;      // money::rupees(net) less the payment
};

ReceiptFigures receiptFigures(const Voucher& voucher);

// The checks a save makes before it touches the data file, in this order: the number, the
// date (and for the kinds that check it, the working year from `yearStart` to `yearEnd`), a
// voucher that was cancelled (where its kind refuses one), each line whole (a side, an account
// where the kind needs one, an amount above 0 on its side and none on the other, a bill number
// above 0 where the kind needs one), at least one line, and equal totals. Rows with nothing typed
// after the last line are no lines for the kinds whose lines need a bill; a row with nothing typed
// and a line below it is refused at its number, on every kind. A receipt's amount received, when
// one was confirmed, must be the line total in whole rupees. Empty when the voucher may be saved,
// else the text to show.
QString checkVoucher(const Voucher& voucher, const QDate& yearStart, const QDate& yearEnd);

// The texts of the checks.
inline constexpr char kNumberNotCorrect[] = "VOUCHER NO IS NOT CORRECT";
inline constexpr char kDateNotCorrect[] = "DATE FIELD IS NOT CORRECT";
inline constexpr char kNoLine[] = "NO LINE TO SAVE";
inline constexpr char kTotalsDiffer[] = "DEBIT & CREDIT TOTAL MUST BE EQUAL";
inline constexpr char kReceivedNotLineTotal[] =
    "AMOUNT RECEIVED MUST BE THE TOTAL OF THE LINES IN RUPEES";

// "ROW n: LINE NOT COMPLETE" for the 1-based row.
QString lineNotComplete(int row);
// A line posts on one side: "ROW n: ENTER EITHER A DEBIT OR A CREDIT ON A LINE, NOT BOTH".
QString lineOnBothSides(int row);
// The number, one blank and the kind's notice: "12 JOURNAL VOUCHER Is Cancelled".
QString cancelledNotice(const VoucherKind& kind, qint64 number);

}  // namespace lekha::vouchers
