/*
 * Turns balance lists into rows of cells and label texts, without reading the database itself.
 * Each view walks its list once: a line gets its side and amount, becomes a row and is added to a
 * Totals, which keeps the two columns in paise. The closing rows and the labels are then made from
 * those totals, and finish comes last to store the sums and their difference. The views differ in
 * the rule for a line's side, in the lines they list and in whether unequal totals are closed with
 * a difference row.
 */
#include "engine/books/trial_balance_rows.h"

#include "engine/base/format.h"
#include "engine/base/money.h"

#include <algorithm>

namespace lekha::books {

namespace {

// Column sums in paise, so that binary noise never makes a difference row.
struct Totals {
    qint64 debit = 0;
    qint64 credit = 0;

    void add(const Balance& b) { (b.debit ? debit : credit) += money::paise(b.amount); }
    qint64 larger() const { return std::max(debit, credit); }
    qint64 difference() const { return larger() - std::min(debit, credit); }
};

double rupeesOf(qint64 paise)
{
    return double(paise) / 100.0;
}

QString totalText(double amount, TotalsForm form)
{
    return form == TotalsForm::Threes ? format::threesText(amount) : format::amountText(amount);
}

StatementRow lineRow(const QString& name, const Balance& b, const QString& amount)
{
    return {b.debit ? QStringList{name, amount, QString()} : QStringList{name, QString(), amount},
            std::nullopt};
}

// The difference row in the smaller total's column, and both labels at the larger total.
void closeWithDifference(BalanceView& v, const Totals& t, const QString& caption,
                         const QString& amount, TotalsForm labels)
{
    // With 100.00 debit and 80.00 credit, `t` holds 10000 and 8000: the flag is false, so the
    // 20.00 lands in the credit column and both labels show 100. The 0 in the balance never
    // appears, as lineRow takes its text from `amount`.
    if (t.debit != t.credit)
        v.rows.push_back(lineRow(caption, {t.debit < t.credit, 0}, amount));
    v.debitTotalText = totalText(rupeesOf(t.larger()), labels);
    v.creditTotalText = v.debitTotalText;
}

void finish(BalanceView& v, const Totals& t)
{
    // The difference row is never added to `t`, so these stay the sums of the lines alone even
    // after closeWithDifference.
    v.totals = {rupeesOf(t.debit), rupeesOf(t.credit)};
    v.closingText = format::amountText(rupeesOf(t.difference()));
}

}  // namespace

BalanceView trialBalanceView(const BalanceList& list, TotalsForm labels)
{
    BalanceView v;
    Totals t;
    for (const BalanceLine& line : list.lines) {
        const Balance b = trialBalanceOf(line);
        v.rows.push_back(lineRow(line.name, b, format::amountText(b.amount)));
        t.add(b);
        v.lastAmount = b.amount;
    }
    const std::size_t before = v.rows.size();
    closeWithDifference(v, t, QStringLiteral("DIFFERENCE IN OB"),
                        format::amountText(rupeesOf(t.difference())), labels);
    // No difference row was added: an empty one takes its place, so the view always has two more
    // rows than the list.
    if (v.rows.size() == before)
        v.rows.push_back({});
    v.rows.push_back({{QStringLiteral("END")}, std::nullopt});
    finish(v, t);
    return v;
}

BalanceView groupBalanceView(const BalanceList& list)
{
    BalanceView v;
    Totals t;
    for (const BalanceLine& line : list.lines) {
        const Balance b = closingBalance(line.sides());
        v.rows.push_back(lineRow(line.name, b, format::amountText(b.amount)));
        t.add(b);
        v.lastAmount = b.amount;
    }
    v.rows.push_back({});
    v.rows.push_back({{QStringLiteral("END")}, std::nullopt});
    v.debitTotalText = format::amountText(rupeesOf(t.debit));
    v.creditTotalText = format::amountText(rupeesOf(t.credit));
    finish(v, t);
    return v;
}

BalanceView dayBookView(const BalanceList& list, DayBookList kind)
{
    BalanceView v;
    Totals t;
    for (const BalanceLine& line : list.lines) {
        const Balance b = closingBalance(line.sides());
        // Tested in paise, so an amount that comes to zero paise is left out as well. A skipped
        // line does not touch lastAmount, which stays 0 when no line is listed.
        if (money::paise(b.amount) == 0)
            continue;
        v.rows.push_back(lineRow(line.name, b,
                                 kind == DayBookList::Summary ? format::threesMaskText(b.amount)
                                                              : money::plainText(b.amount)));
        t.add(b);
        v.lastAmount = b.amount;
    }
    if (kind == DayBookList::Summary) {
        closeWithDifference(v, t, QStringLiteral("DIFFERENCE IN TOTAL"),
                            money::plainText(rupeesOf(t.difference())), TotalsForm::Threes);
    } else {
        v.debitTotalText = format::threesText(rupeesOf(t.debit));
        v.creditTotalText = format::threesText(rupeesOf(t.credit));
    }
    finish(v, t);
    return v;
}

}  // namespace lekha::books
