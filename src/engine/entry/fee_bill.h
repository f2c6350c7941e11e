#pragma once

#include <QDate>
#include <QString>

#include <vector>

namespace lekha::entry {

// One fee line of a school fee bill: a fee head for a period of whole calendar months.
struct FeeLine {
    QString feeName{};  // FEENAME
    QDate from{};       // first day charged
    QDate to{};         // last day charged
    QString fm{};       // FEEREM of the fee head: "Y" charges one amount for twelve months
    double months = 0;
    double fee = 0;    // the fee head's amount
    double total = 0;  // what the line charges
    friend bool operator==(const FeeLine&, const FeeLine&) = default;
};

// The months a fee head is taken for: 12 for a yearly head (FEEREM exactly "Y"), else 1.
int feeMonthsOf(const QString& feeRemark);

// dtcalto's period: the last day of the `months`-th calendar month counting the month of
// `from` as the first (15/04/2024 and 2 months end 31/05/2024); for 0 or fewer months the day
// before `from`.
QDate feePeriodEnd(const QDate& from, int months);

// dtcalto's amount: the fee once for a yearly head, else the fee for every month.
double feeLineTotal(double fee, int months, const QString& feeRemark);

// A product put into the charges grid (F3, then saved in the product master): its name as the
// fee name, taken once at its price, so one month, fee and total the price.
FeeLine feeLineOfProduct(const QString& name, double price);
// The row it goes into: the grid's current row, or the first empty one where the cursor stands
// further down, so that the lines keep no gap.
int feeProductRow(int currentRow, int lines);

// TOTCAL: the sum of the lines that charge something (total above 0).
double feeBillTotal(const std::vector<FeeLine>& lines);
// The row TOTCAL leaves the grid's cursor on: the first row without a total above 0, less one
// unless the fee head last taken is a yearly one (`lastRemark` "Y"); 0 for an empty grid.
int feeTotalsRow(const std::vector<FeeLine>& lines, const QString& lastRemark);

// SUNCAL: the bill's figures from its total, the discount percent, the fine and the payment.
// A discount percent or payment not above 0 counts as 0; the amount after discount and the
// net are whole rupees (money::rupees), the net taking the fine and a tenth of a rupee more,
// so that a fine of 2.45 on 100 gives 103.
struct FeeFigures {
    double total = 0;
    double discountPercent = 0;
    double discount = 0;
    double base = 0;  // total less discount, whole rupees
    double fine = 0;
    double net = 0;
    double payment = 0;  // whole rupees
    double dues = 0;     // net less payment
};
FeeFigures feeFigures(double total, double discountPercent, double fine, double payment);

// Which routine counted the bill's total last: the lines' count (TOTCAL) or the figures'
// (SUNCAL, when the discount, fine or payment is taken, and at a recall).
enum class FeeTotalCount { Lines, Figures };
// The bill total as the window shows it: plain after the lines' count ("2000"), in the mask
// "##,###.00" after the figures' ("2,000.00"; ".00" for nothing).
QString feeTotalText(double total, FeeTotalCount countedBy);
// What the figures' count leaves in the discount box: "0" for a discount not above 0 (empty,
// "0" or negative), else the box's text as it stands.
QString feeDiscountText(const FeeFigures& f, const QString& typed);

}  // namespace lekha::entry
