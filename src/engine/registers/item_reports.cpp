/*
 * Builds the item-wise reports over one kind's signed lines: sums for each product, sums for each
 * party and product, and the single lines behind them. SQL does the filtering, summing and
 * ordering, while the loops lay out the cells and add up the totals. A failed read gives up the
 * rows already gathered and returns its error. The filters differ on purpose-made terms: the
 * summary trims the party but not the product, the party report trims the product, and the line
 * list trims neither.
 */
#include "engine/registers/item_reports.h"

#include "engine/base/format.h"
#include "engine/db/database.h"
#include "engine/db/rows.h"
#include "engine/entry/signed_lines.h"
#include "engine/registers/register_kinds.h"

namespace lekha::registers {

namespace {

constexpr int kSummaryCells = 4;  // ITEM DETAILS, UNIT, QTY., AMOUNT

// The total column counts from 1, so 4 fills cells[3]. The total comes in as finished text, which
// leaves its format to the caller.
void closingRows(RegisterSheet& sheet, int cells, int totalColumn, const QString& total)
{
    sheet.rows.push_back(emptyRow(cells));
    books::StatementRow t = emptyRow(cells);
    t.cells[0] = QStringLiteral("TOTAL");
    t.cells[totalColumn - 1] = total;
    sheet.rows.push_back(std::move(t));
}

// Kept apart from the total because the summary puts another empty row between the two.
void endRow(RegisterSheet& sheet, int cells)
{
    books::StatementRow end = emptyRow(cells);
    end.cells[0] = QStringLiteral("END");
    sheet.rows.push_back(std::move(end));
}

}  // namespace

QString clientLine(const QString& party)
{
    return QString(190, u' ') + QStringLiteral("CLIENT ") + party;
}

// The product master leads the join, so a product without lines in the period still gets a row,
// with zero figures. For a type without a kind the rows keep name and unit, their figures stay
// empty and the total is zero.
ItemRows itemSummary(const db::Books& books, ReportType type, const books::Period& period,
                     const QString& party, const QString& item)
{
    ItemRows out;
    // A party of blanks is no party; the product is compared as typed, blanks and all.
    const QString who = format::trimBlanks(party);
    const QString& what = item;
    const QString master = books.table(QStringLiteral("SCHEEM"));
    const entry::DocKind* kind = docKindOf(type);
    // Without a kind the sums come from no line at all.
    const QString sums =
        kind ? QStringLiteral(
                   "SELECT ITEM, SUM(SIGNED_QTY) AS q, SUM(SIGNED_FREE) AS f, "
                   "SUM(SIGNED_AMOUNT) AS a FROM %1 WHERE BILL_DT BETWEEN ? AND ? "
                   "AND (COALESCE(?, '') = '' OR WT_NAME = ?) GROUP BY ITEM")
                   .arg(books::signedLines(*kind))
             : QStringLiteral("SELECT NULL AS ITEM, NULL AS q, NULL AS f, NULL AS a WHERE 0");
    // Values are bound in the order the placeholders appear in the finished text: the joined sums
    // come before the outer WHERE, so their four precede the product's two. Without a kind the
    // sums hold no placeholder and must add no value. Each filter is bound twice, once to test for
    // empty and once to compare.
    QVariantList values;
    if (kind)
        values = {period.from, period.to, who, who};
    values << what << what;
    db::Rows r(books.db(),
               QStringLiteral("SELECT m.SG_NAME, m.DUN, COALESCE(s.q, 0) + COALESCE(s.f, 0), "
                              "COALESCE(s.a, 0) FROM %1 m LEFT JOIN (%2) s ON s.ITEM = m.SG_NAME "
                              "WHERE COALESCE(?, '') = '' OR m.SG_NAME = ? "
                              "ORDER BY m.SG_NAME, m.rowid")
                   .arg(master, sums),
               values);
    double total = 0;
    while (r.next()) {
        books::StatementRow row = emptyRow(kSummaryCells);
        row.cells[0] = r.text(0);
        row.cells[1] = r.text(1);
        if (kind) {
            const double amount = r.real(3);
            row.cells[2] = plainAmount(r.real(2));
            row.cells[3] = plainAmount(amount);
            total += amount;
        }
        out.products.push_back({row.cells[0], row.cells[1]});
        out.sheet.rows.push_back(std::move(row));
    }
    // The loop ends the same way at the last row and at a failure, so only this check tells them
    // apart. Resetting the result drops the rows read so far.
    if (!r.ok()) {
        out = {};
        out.sheet.error = r.error();
        return out;
    }
    closingRows(out.sheet, kSummaryCells, 4, plainAmount(total));
    out.sheet.rows.push_back(emptyRow(kSummaryCells));
    endRow(out.sheet, kSummaryCells);
    return out;
}

// Any type but sale and purchase skips the read and gives just the closing rows with a zero total.
RegisterSheet partyItemSale(const db::Books& books, ReportType type, const books::Period& period,
                            const QString& item, PairsBuild build)
{
    constexpr int kCells = 5;  // NAME OF PARTY, PRODUCT, QTY, AMOUNT, AVG. PRICE
    RegisterSheet out;
    const QString what = format::trimBlanks(item);
    const entry::DocKind* kind =
        type == ReportType::Sale || type == ReportType::Purchase ? docKindOf(type) : nullptr;
    double total = 0;
    double totalQty = 0;
    if (kind) {
        // The parties are the accounts of the year: a name typed for a walk-in is none.
        const QString master = books.table(QStringLiteral("SCHEEM"));
        // Pairs whose signed quantity nets to 0 or less are left out, and so are their amounts in
        // the total. The unit comes from a subquery limited to one row, so a product stored twice
        // does not double the pair.
        db::Rows r(
            books.db(),
            QStringLiteral("SELECT s.WT_NAME, s.ITEM, s.q, s.a, (SELECT DUN FROM %2 m WHERE "
                           "m.SG_NAME = s.ITEM ORDER BY rowid LIMIT 1) FROM (SELECT WT_NAME, ITEM, "
                           "SUM(SIGNED_QTY) AS q, SUM(SIGNED_AMOUNT) AS a FROM %1 "
                           "WHERE BILL_DT BETWEEN ? AND ? "
                           "AND (COALESCE(?, '') = '' OR ITEM = ?) GROUP BY WT_NAME, ITEM) s "
                           "WHERE s.q > 0 AND EXISTS (SELECT 1 FROM %3 a WHERE a.NAME = s.WT_NAME) "
                           "ORDER BY s.WT_NAME, s.ITEM")
                .arg(books::signedLines(*kind), master, books.table(QStringLiteral("ACCOUNT"))),
            {period.from, period.to, what, what});
        QString party;
        bool first = true;
        while (r.next()) {
            books::StatementRow row = emptyRow(kCells);
            // A party is named on its first row only: the pairs A/x, A/y and B/x show A, an empty
            // cell and B. This relies on the statement's order by party.
            const QString name = r.text(0);
            // Names compare as the data file groups them: letter case aside.
            if (first || name.compare(party, Qt::CaseInsensitive) != 0)
                row.cells[0] = name;
            first = false;
            party = name;
            const double qty = r.real(2);
            const double amount = r.real(3);
            row.cells[1] = r.text(1);
            row.cells[2] = wholeGrouped(qty) + u' ' + r.text(4);
            row.cells[3] = format::amountText(amount);
            // The statement keeps only quantities above 0, so this division never meets a zero:
            // 100 for 4 gives 25.
            row.cells[4] = format::amountText(amount / qty);
            total += amount;
            totalQty += qty;
            out.rows.push_back(std::move(row));
        }
        if (!r.ok()) {
            out = {};
            out.error = r.error();
            return out;
        }
    }
    out.rows.push_back(emptyRow(kCells));
    books::StatementRow t = emptyRow(kCells);
    // A rebuild shows the quantity total in the QTY cell and moves the word TOTAL one cell left;
    // otherwise the word takes the QTY cell and no quantity total appears.
    if (build == PairsBuild::Rebuild) {
        t.cells[1] = QStringLiteral("TOTAL");
        t.cells[2] = format::amountText(totalQty);
    } else {
        t.cells[2] = QStringLiteral("TOTAL");
    }
    t.cells[3] = format::amountText(total);
    out.rows.push_back(std::move(t));
    endRow(out, kCells);
    return out;
}

namespace {

// The null result also serves as the test for a type without a line list. A type added here needs
// a kind from docKindOf as well, because itemLines dereferences that without a check.
const char* detailWords(ReportType type)
{
    switch (type) {
        case ReportType::Sale:
            return "ITEM WISE SALE FROM";
        case ReportType::Purchase:
            return "ITEM WISE PURCHASE FROM";
        case ReportType::SaleReturn:
            return "ITEM WISE SALE RETURN FROM";
        case ReportType::PurchaseReturn:
            return "ITEM WISE PURCHASE RETURN FROM";
        default:
            return nullptr;
    }
}

}  // namespace

QString itemLinesHeading(ReportType type, const QString& fromText, const QString& toText)
{
    const char* words = detailWords(type);
    if (!words)
        return QString();
    return QString::fromLatin1(words) + u' ' + fromText + QStringLiteral(" TO  ") + toText;
}

// Gives one entry for each stored line, unsummed, ordered by bill number and then by place in the
// table. An unsupported type returns an empty list without an error.
ItemLines itemLines(const db::Books& books, ReportType type, const books::Period& period,
                    const QString& party, const QString& item)
{
    ItemLines out;
    if (!detailWords(type))
        return out;
    // Both boxes compared as typed: only an empty one is no filter.
    const QString& who = party;
    const QString& what = item;
    db::Rows r(books.db(),
               QStringLiteral("SELECT BILL_NO, BILL_DT, WT_NAME, ITEM, SIGNED_QTY, RATE, "
                              "SIGNED_AMOUNT FROM %1 WHERE BILL_DT BETWEEN ? AND ? "
                              "AND (COALESCE(?, '') = '' OR WT_NAME = ?) "
                              "AND (COALESCE(?, '') = '' OR ITEM = ?) ORDER BY BILL_NO, rowid")
                   .arg(books::signedLines(*docKindOf(type))),
               {period.from, period.to, who, who, what, what});
    // Gathered aside and moved into the result only after the read has succeeded, so an error
    // always comes with an empty list. The date is parsed from the first ten characters, which
    // cuts off a time stored behind it; a text that is no ISO date gives an invalid QDate.
    std::vector<ItemLine> lines;
    while (r.next())
        lines.push_back({r.integer(0), QDate::fromString(r.text(1).left(10), Qt::ISODate),
                         r.text(2), r.text(3), r.real(4), r.real(5), r.real(6)});
    if (!r.ok()) {
        out.error = r.error();
        return out;
    }
    out.lines = std::move(lines);
    return out;
}

}  // namespace lekha::registers
