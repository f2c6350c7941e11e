/*
 * Lays a computed profit and loss account or balance sheet out as two columns of text. The view
 * functions take their sums from the methods of ProfitAndLoss and BalanceSheet and choose
 * captions, sides and totals; they read no database. Amounts in the rows pass through
 * finalAccountCell, which puts blanks between caption and figure. Those blanks are part of the
 * text, so a caption of another length moves its figure unless its fixed count changes too.
 */
#include "engine/books/final_accounts.h"

#include "engine/base/format.h"

#include <cmath>

namespace lekha::books {

namespace {

QString blanks(qsizetype n)
{
    return n > 0 ? QString(n, u' ') : QString();
}

QString amount(qint64 paise)
{
    return format::amountText(double(paise) / 100.0);
}

const QString kRule = QStringLiteral("- - - - - - - - - - - - - - - - - ");
const QString kEnd = QStringLiteral("END");

StatementRow row(const QString& left, const QString& right)
{
    return {{left, right}, std::nullopt};
}

}  // namespace

// A text of 9 characters falls 3 short and gets 4 blanks (4.5 to the even number); one of 11 gets
// 2 (from 1.5).
int amountPad(qsizetype length)
{
    // nearbyint rounds a half to the even number; from 12 characters on there is no pad.
    return length >= 12 ? 0 : int(std::nearbyint(1.5 * double(12 - length)));
}

// The pad is measured on the amount without its sign, so a "-" makes the cell one character
// longer.
QString finalAccountCell(const QString& caption, int fixed, qint64 paise)
{
    const QString text = amount(paise < 0 ? -paise : paise);
    return caption + blanks(fixed) + blanks(amountPad(text.size())) +
           (paise < 0 ? QStringLiteral("-") : QString()) + text;
}

FinalAccountView profitAndLossView(const ProfitAndLoss& pl)
{
    auto cell = [](const char* caption, int fixed, qint64 paise) {
        return finalAccountCell(QString::fromLatin1(caption), fixed, paise);
    };
    const qint64 dr = pl.tradingDebit();
    const qint64 cr = pl.tradingCredit();
    const qint64 gp = pl.grossProfit();
    const qint64 gl = pl.grossLoss();
    const qint64 e = pl.expenses();
    const qint64 i = pl.incomes();
    const QString empty;
    FinalAccountView v;
    // Both totals of a part come to its larger side. With a trading debit of 800.00 and credit of
    // 1,000.00 the gross profit of 200.00 lifts the left total to 1,000.00. It is already within
    // incomes(), so with indirect expenses of 150.00 and no indirect income the nett profit is
    // 50.00 and both lower totals are 200.00.
    v.rows = {
        row(cell("Opening Stock", 61, pl.openingStock), cell("Closing Stock", 62, pl.closingStock)),
        row(cell("Purchase", 70, pl.slot(1)), cell("Sales", 75, pl.slot(2))),
        row(cell("Expences (Direct/Mfg.)", 46, pl.slot(3)),
            cell("Income (Direct/Oper.)", 47, pl.slot(4))),
        pl.grossProfitMade() ? row(cell("Gross Profit", 65, gp), empty)
                             : row(empty, cell("Gross Loss", 65, gl)),
        row(kRule, kRule),
        row(cell("Total", 75, gp > 0 ? dr + gp : dr), cell("Total", 74, gl > 0 ? cr + gl : cr)),
        row(kRule, kRule),
        gp > 0 ? row(empty, cell("Gross Profit (b/f)", 56, gp))
               : row(cell("Gross Loss (b/d)", 56, gl), empty),
        row(cell("Expence (Indirect) ", 53, pl.slot(5)), cell("Income (indirect)", 55, pl.slot(6))),
        i > e ? row(cell("Nett Profit", 68, i - e), empty)
              : row(empty, cell("Nett Loss", 68, e - i)),
        row(kRule, kRule),
        row(cell("Total", 75, e > i ? e : i), cell("Total", 75, e > i ? e : i)),
        row(kRule, kRule),
        row(empty, empty),
        row(kEnd, empty),
    };
    return v;
}

FinalAccountView balanceSheetView(const BalanceSheet& bs)
{
    auto cell = [](const char* caption, int fixed, qint64 paise) {
        return finalAccountCell(QString::fromLatin1(caption), fixed, paise);
    };
    const ProfitAndLoss& r = bs.result;
    // The same test as in profit() and loss(), so that the caption fits the amount beside it. A
    // loss is shown without a minus, though liabilities() subtracts it.
    const bool profit = r.incomes() >= r.expenses();
    FinalAccountView v;
    v.rows = {
        row(profit ? cell("Profit for the period ", 72, r.profit())
                   : cell("Loss for the period ", 73, r.loss()),
            cell("Fixed Assets ", 71, bs.slot(3))),
        row(cell("Capital Account", 67, bs.slot(2)), cell("Current Assets", 68, bs.slot(5))),
        row(cell("Current Liabilities", 64, bs.slot(4)), cell("Closing Stock", 50, r.closingStock)),
    };
    const qint64 liabilities = bs.liabilities();
    const qint64 assets = bs.assets();
    // Liabilities of 900.00 against assets of 1,000.00 put 100.00 on the left, and both totals
    // read 1,000.00.
    const QString difference = cell("Difference in  Op. Bal.", 55, std::abs(liabilities - assets));
    if (liabilities < assets)
        v.rows.push_back(row(difference, QString()));
    else if (assets < liabilities)
        v.rows.push_back(row(QString(), difference));
    v.rows.push_back(row(kEnd, QString()));
    const qint64 total = std::max(liabilities, assets);
    v.leftTotalText = amount(total);
    v.rightTotalText = v.leftTotalText;
    return v;
}

}  // namespace lekha::books
