/*
 * Writes what is picked or typed in the sundry and payment grids into a document's rows, and turns
 * a sundry row back into its cell texts. The sundry writers set or clear shownPer and shownAmt,
 * each a number with the text shown for it, along with the value itself. sundryCells reads those
 * pairs back beside a plain rendering of the value.
 */
#include "engine/entry/bill_rows.h"

#include "engine/base/money.h"
#include "engine/base/typed_number.h"
#include "engine/entry/number_text.h"
#include "engine/entry/row_gap.h"

namespace lekha::entry {

namespace {

// Rows must count from 1: asking for row 3 of an empty list grows it to three and gives index 2.
// The reference holds only until the list grows again.
template <typename Row>
Row& rowOf(std::vector<Row>& rows, int row)
{
    if (static_cast<int>(rows.size()) < row)
        rows.resize(row);
    return rows[row - 1];
}

}  // namespace

void takeSundry(Document& doc, int row, const SundryDefinition& sundry, bool amountToType)
{
    SundryRow& r = rowOf(doc.sundries, row);
    r.sun_name = sundry.SU_NAME;
    r.sun_type = sundry.SU_TYPE;
    r.sun_ef = sundry.SU_EF;
    r.shownPer = r.shownAmt = {};
    r.amountAwaited = false;
    if (sundry.SU_EF == QLatin1String("Absolute")) {
        r.sun_per = 0;
        r.sun_amt = amountToType ? 0 : sundry.SU_AMT;
        r.amountAwaited = amountToType;
        if (!amountToType)
            r.shownAmt = {r.sun_amt, money::plainText(sundry.SU_AMT)};
    } else {
        // A master value not above 0 becomes rate 0 while its text is kept: -5 gives sun_per 0
        // paired with the plain text of -5.
        r.sun_per = sundry.SU_AMT > 0 ? sundry.SU_AMT : 0;
        r.mark = QStringLiteral("%");
        r.sun_amt = 0;
        r.shownPer = {r.sun_per, money::plainText(sundry.SU_AMT)};
        // Without a rate nothing works the amount out: it stays the 0 the master gave it.
        r.shownAmt = {0, QStringLiteral("0")};
    }
}

void typeSundryRate(Document& doc, int row, const QString& text)
{
    SundryRow& r = rowOf(doc.sundries, row);
    const double rate = shell::leadingNumber(text);
    r.sun_per = rate > 0 ? rate : 0;
    r.shownPer = {r.sun_per, text};
    r.shownAmt = {};
    // With a rate above 0 the old amount stands until the caller recalculates.
    if (r.sun_per == 0)
        r.sun_amt = 0;
}

double sundryAmount(const QString& cellText)
{
    return filteredNumber(cellText);
}

void typeSundryCell(Document& doc, int row, int col, const QString& text)
{
    SundryRow& r = rowOf(doc.sundries, row);
    if (col == 3) {
        r.mark = text;
    } else {
        r.sun_amt = sundryAmount(text);
        r.shownAmt = {r.sun_amt, text};
        r.amountAwaited = false;
    }
}

void deleteSundry(Document& doc, int row, bool movesTexts)
{
    closeGap(doc.sundries, row - 1);
    if (movesTexts)
        return;
    // The rows that moved up now start at the deleted row's own index. Those after the first empty
    // row did not move, so they keep their texts.
    for (std::size_t i = std::size_t(std::max(row - 1, 0)); i < doc.sundries.size(); ++i) {
        SundryRow& moved = doc.sundries[i];
        if (moved.isEmpty())
            break;
        moved.shownPer = {moved.sun_per, money::plainText(moved.sun_per)};
        moved.shownAmt = {moved.sun_amt, money::plainText(moved.sun_amt)};
    }
}

SundryCells sundryCells(const SundryRow& row)
{
    if (row.isEmpty())
        return {};
    const QString rate = row.sun_per > 0 ? money::plainText(row.sun_per) : QString();
    const QString amount = cellAmountText(row.sun_amt).value_or(money::plainText(row.sun_amt));
    // A rate above 0 works the amount out afresh, so it always shows in amount text.
    return {row.shownPer.textFor(row.sun_per, rate),
            row.sun_per > 0 ? amount : row.shownAmt.textFor(row.sun_amt, amount)};
}

void takePaymentAccount(Document& doc, int row, const PaymentAccount& account)
{
    PaymentRow& r = rowOf(doc.payments, row);
    r.NAME = account.NAME;
    r.AC_GROUP = account.AC_GROUP;
}

bool typePaymentAmount(Document& doc, int row, const QString& text)
{
    QString t = text;
    t.remove(u',');
    const std::optional<double> amount = shell::wholeTextNumber(t);
    if (!amount)
        return false;
    // The row is fetched only once the text has been read as a number, because rowOf may lengthen
    // the list and refused text must leave the document unchanged.
    PaymentRow& r = rowOf(doc.payments, row);
    r.amount = money::r2(*amount);
    r.amountTyped = true;
    return true;
}

}  // namespace lekha::entry
