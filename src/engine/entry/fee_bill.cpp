/*
 * Works out the periods and amounts of a fee bill, from a single line up to net and dues. The
 * functions keep no state, so a result depends on the arguments alone. Amounts are rounded at each
 * step, and later figures build on the rounded ones.
 */
#include "engine/entry/fee_bill.h"

#include "engine/base/format.h"
#include "engine/base/money.h"

#include <algorithm>

namespace lekha::entry {

int feeMonthsOf(const QString& feeRemark)
{
    return feeRemark == QLatin1String("Y") ? 12 : 1;
}

QDate feePeriodEnd(const QDate& from, int months)
{
    if (!from.isValid())
        return {};
    if (months <= 0)
        return from.addDays(-1);
    // Starting from the first of the month makes the day of `from` irrelevant: 15/04/2024 with 2
    // months gives 01/05/2024, then 01/06/2024 less a day.
    const QDate firstOfLast = QDate(from.year(), from.month(), 1).addMonths(months - 1);
    return firstOfLast.addMonths(1).addDays(-1);
}

double feeLineTotal(double fee, int months, const QString& feeRemark)
{
    if (feeRemark == QLatin1String("Y"))
        return money::r2(fee);
    return money::r2(fee * months);
}

FeeLine feeLineOfProduct(const QString& name, double price)
{
    FeeLine line;
    line.feeName = name;
    line.months = 1;
    line.fee = price;
    line.total = money::r2(price);
    return line;
}

int feeProductRow(int currentRow, int lines)
{
    // With 3 lines, row 7 becomes 4 and row 0 becomes 1. `lines` must not be negative, or the
    // bounds cross.
    return std::clamp(currentRow, 1, lines + 1);
}

double feeBillTotal(const std::vector<FeeLine>& lines)
{
    double total = 0;
    for (const FeeLine& line : lines)
        if (line.total > 0)
            total += line.total;
    return money::r2(total);
}

int feeTotalsRow(const std::vector<FeeLine>& lines, const QString& lastRemark)
{
    int row = 1;
    // Stops at the first line without a charge, even if charged lines follow. Two charged lines
    // stop it at row 3: "Y" gives 3, otherwise 2.
    while (row <= int(lines.size()) && lines[size_t(row - 1)].total > 0)
        ++row;
    return lastRemark == QLatin1String("Y") ? row : row - 1;
}

FeeFigures feeFigures(double total, double discountPercent, double fine, double payment)
{
    FeeFigures f;
    f.total = money::r2(total);
    f.discountPercent = discountPercent > 0 ? discountPercent : 0;
    f.discount = money::r2(f.total * f.discountPercent / 100);
    f.base = money::rupees(f.total - f.discount);
    f.fine = money::r2(fine);
    // The tenth goes in before the rounding: 2.45 + 100 + 0.1 is 102.55, so 103.
    f.net = money::rupees(f.fine + f.base + 0.1);
    // Whole rupees, as the header keeps it: the books and a reprinted receipt take the same.
    f.payment = payment > 0 ? money::rupees(payment) : 0;
    // Goes below zero when more is paid than the net.
    f.dues = money::r2(f.net - f.payment);
    return f;
}

QString feeTotalText(double total, FeeTotalCount countedBy)
{
    return countedBy == FeeTotalCount::Figures ? format::threesMaskText(total)
                                               : money::plainText(total);
}

QString feeDiscountText(const FeeFigures& f, const QString& typed)
{
    return f.discountPercent > 0 ? typed : QStringLiteral("0");
}

}  // namespace lekha::entry
