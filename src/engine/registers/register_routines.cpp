/*
 * Reads the books into sheets: bills spread over four tax rates, sale bills set against products,
 * and a stock figure per product; beside them stand the titles and the test for matching rows that
 * their headings need. The sheet readers walk ordered rows once and start a new row when the bill
 * number changes, so their ORDER BY is part of the logic. The end of a loop does not prove that
 * the read succeeded, so the reader's state is checked before totals or rows are handed on.
 */
#include "engine/registers/register_routines.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/base/sale_type.h"
#include "engine/base/typed_date.h"
#include "engine/books/bills.h"
#include "engine/db/database.h"
#include "engine/db/rows.h"
#include "engine/db/year_tables.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/signed_lines.h"
#include "engine/registers/gst_register.h"
#include "engine/registers/register_kinds.h"

#include <algorithm>
#include <map>

namespace lekha::registers {

namespace {

// These count SL as column 0, while a row's cells start at DATE: column c is cells[c - 1]. For 5,
// the per cent goes to cells[4] and the amount to cells[5].
constexpr int kRateColumns[4] = {5, 7, 9, 14};  // each rate's % column; its amount follows
constexpr int kFixedCells = 15;                 // grid columns 1 to 15
// Four columns come first (number, date, name, gross), then three slots of four values at 4 to 15,
// so the net is at 16. A change to the SELECT has to move this too.
constexpr int kNetColumn = 16;                  // NET_AMOUNT, after the slots' four values each

// The purchase return's register moves on two rows more after its TOTAL row than the others.
int emptyRowsBeforeEnd(ReportType kind)
{
    return kind == ReportType::PurchaseReturn ? 2 : 0;
}

books::StatementRow endRow()
{
    books::StatementRow end = emptyRow(kFixedCells);
    end.cells[0] = QStringLiteral("END");
    return end;
}

}  // namespace

std::optional<std::array<double, 4>> taxMastRates(const db::Books& books, QString* error)
{
    db::Rows r(books.db(), QStringLiteral("SELECT dtx1_per, dtx2_per, dtx3_per, DTx4_PER FROM %1")
                               .arg(db::quoted(QStringLiteral("TAX_MAST"))));
    // No row and a failed read both end here without rates; `error` may be null.
    if (!r.next()) {
        if (error)
            *error = r.error();
        return std::nullopt;
    }
    std::array<double, 4> rates{};
    // A rate without a number becomes 0 and keeps its place, so the later rates stay in their own
    // columns.
    for (int i = 0; i < 4; ++i)
        rates[size_t(i)] = r.number(i).value_or(0);
    return rates;
}

RegisterSheet fixedRateRegister(const db::Books& books, ReportType kind,
                                const books::Period& period, const QString& party,
                                const std::array<double, 4>& rates)
{
    RegisterSheet sheet;
    sheet.headings = {
        QStringLiteral("SL"),           QStringLiteral("DATE"),     QStringLiteral("NAME"),
        QStringLiteral("BILL NO"),      QStringLiteral("GROSS"),    QStringLiteral("TAX1 %"),
        QStringLiteral("TAX1 AMT"),     QStringLiteral("TAX2 %"),   QStringLiteral("TAX2 AMT"),
        QStringLiteral("TAX3 % %"),     QStringLiteral("TAX3 AMT"), QStringLiteral("NET AMOUNT"),
        QStringLiteral("PARTY BL. NO"), QStringLiteral("TIN NO"),   QStringLiteral("TAX4 %"),
        QStringLiteral("TAX4 AMT")};
    // The sheet starts with an empty row, so the first bill stands on row 2.
    sheet.rows.push_back(emptyRow(kFixedCells));
    // Column 4 (GROSS), each rate's amount column, column 11 (NET AMOUNT).
    std::map<int, double> totals{{4, 0.0}, {11, 0.0}};
    // Each rate gets its entry now, so the TOTAL row fills its column even when no bill was at
    // that rate.
    for (const int c : kRateColumns)
        totals[c + 1] = 0.0;

    // Asking billKindOf first shuts out the stock kinds, which docKindOf knows as well. It also
    // guarantees the value that the document reference of each row takes from billKindOf further
    // down.
    const entry::DocKind* docKind = billKindOf(kind) ? docKindOf(kind) : nullptr;
    if (!docKind) {
        // None of the four kinds: nothing listed, no TOTAL, END on row 2.
        sheet.rows.push_back(endRow());
        return sheet;
    }
    const QString& name = party;  // as typed: a party of blanks lists none
    const QString number = QString::fromLatin1(entry::kindNumberColumn(*docKind));
    // A CGST/SGST bill keeps its SGST half beside each slot (DTX11_PER and on, TXP1_PER
    // and on in the purchase return); an IGST bill keeps 0 there.
    static const char* const kSecondHalf[3][4] = {
        {"DTX11_PER", "TXP1_PER", "DTX11_AMT", "TXP1_AMT"},
        {"DTX22_PER", "TXP2_PER", "DTX22_AMT", "TXP2_AMT"},
        {"DTX33_PER", "TXP3_PER", "DTX33_AMT", "TXP3_AMT"}};
    // Each slot adds four columns in a fixed order: rate, tax, second half's rate, second half's
    // tax. A column the kind does not store is selected as NULL, so the positions read below never
    // shift. The text ends in a comma, which is why NET_AMOUNT follows %3 directly in the
    // statement.
    QString slotColumns;
    for (int n = 1; n <= 3; ++n) {
        const char* const* second = kSecondHalf[n - 1];
        slotColumns +=
            QStringLiteral("DTX%1_PER, DTX%1_AMT, %2, %3, ")
                .arg(QString::number(n), headerColumnOrNull(*docKind, {second[0], second[1]}),
                     headerColumnOrNull(*docKind, {second[2], second[3]}));
    }
    db::Rows r(
        books.db(),
        QStringLiteral("SELECT %1, BILL_DT, WT_NAME, GROSS, %3NET_AMOUNT FROM %2 "
                       "WHERE BILL_DT BETWEEN ? AND ? AND (COALESCE(?, '') = '' OR WT_NAME = ?) "
                       "ORDER BY %1")
            .arg(number, books.table(entry::kindHeaderTable(*docKind)), slotColumns),
        {period.from, period.to, name, name});
    std::optional<qint64> last;
    while (r.next()) {
        const qint64 billNo = r.integer(0);
        // Comparing with the previous number alone is enough because the rows come ordered by
        // number. The optional lets a first bill numbered 0 through.
        if (last && *last == billNo)
            continue;  // a number stored twice is one bill
        last = billNo;
        books::StatementRow row = emptyRow(kFixedCells);
        row.cells[0] = years::shortDateText(QVariant(r.text(1)).toDate());
        row.cells[1] = r.text(2);
        row.cells[2] = QString::number(billNo);
        const double gross = r.number(3).value_or(0);
        const double net = books::issuedAmount(r.number(kNetColumn).value_or(0));
        row.cells[3] = plainAmount(gross);
        row.cells[10] = plainAmount(net);
        totals[4] += gross;
        totals[11] += net;
        // Two slots at one rate show together, as the rate's total takes both.
        std::array<std::optional<double>, 4> atRate;
        for (int slot = 0; slot < 3; ++slot) {
            // The slots begin at columns 4, 8 and 12 of the statement.
            const int c = 4 + 4 * slot;
            const std::optional<double> first = r.number(c);
            if (!first)
                continue;
            // A slot stands at its whole rate with its whole tax, both halves together
            // (two equal halves add up to the rate exactly).
            const double rate = *first + r.number(c + 2).value_or(0);
            // The comparison is exact and the first match wins, so of two equal rates only the
            // earlier column fills. A slot at a rate outside the four fills no column, while the
            // bill's gross and net still count.
            const auto found = std::find(rates.begin(), rates.end(), rate);
            if (found == rates.end())
                continue;
            // Worked through: halves of 9 and 9 make 18; with rates 5, 12, 18 and 28 that is index
            // 2, grid column 9, so the rate goes to cells[8] and the tax to cells[9].
            const size_t i = size_t(found - rates.begin());
            // Rounded once, before it goes to the row and to the total, so both add up the same
            // figure.
            const double amount =
                money::r2(r.number(c + 1).value_or(0) + r.number(c + 3).value_or(0));
            atRate[i] = atRate[i].value_or(0) + amount;
            totals[kRateColumns[i] + 1] += amount;
        }
        for (size_t i = 0; i < 4; ++i)
            if (atRate[i]) {
                row.cells[kRateColumns[i] - 1] = plainAmount(rates[i]);
                row.cells[kRateColumns[i]] = plainAmount(*atRate[i]);
            }
        row.document = books::DocumentRef{*billKindOf(kind), billNo};
        sheet.rows.push_back(std::move(row));
    }
    // A failed read leaves without TOTAL and END; the rows read before it stay in the sheet beside
    // the error.
    if (!r.ok()) {
        sheet.error = r.error();
        return sheet;
    }
    sheet.rows.push_back(emptyRow(kFixedCells));
    books::StatementRow total = emptyRow(kFixedCells);
    total.cells[0] = QStringLiteral("TOTAL");
    // The keys are grid columns, so the net's 11 lands in cells[10], under the bills' nets.
    for (const auto& [column, sum] : totals)
        total.cells[column - 1] = plainAmount(sum);
    sheet.rows.push_back(std::move(total));
    for (int i = 0; i < emptyRowsBeforeEnd(kind); ++i)
        sheet.rows.push_back(emptyRow(kFixedCells));
    sheet.rows.push_back(endRow());
    return sheet;
}

ItemStock itemStock(const db::Books& books, const books::Period& period, double discountPercent)
{
    ItemStock result;
    // The tables without the year code in front: the counter's table bills write their lines
    // there, and the entry windows' documents of the working year do not count.
    if (!db::tableExists(books.db(), QStringLiteral("SCHEEM"))) {
        result.error = QString::fromLatin1(kNoItemFound);
        return result;
    }
    db::Rows products(books.db(),
                      QStringLiteral("SELECT SG_CODE, SG_NAME FROM SCHEEM ORDER BY SG_NAME"));
    while (products.next())
        result.rows.push_back({products.text(0), products.text(1)});
    // Asked before the test for an empty list, so a failed read is reported as itself and not as a
    // lack of products.
    if (!products.ok()) {
        result.error = products.error();
        return result;
    }
    if (result.rows.empty()) {
        result.error = QString::fromLatin1(kNoItemFound);
        return result;
    }
    // One grouped sum a table, by the lines' item name as the tables compare names (without
    // letter case); two products of one name each show the name's figures. A table the file
    // does not hold has no lines.
    const auto sums = [&](const char* table) -> std::optional<std::map<QString, double>> {
        std::map<QString, double> byItem;
        // A missing table gives an empty map; no value at all is kept for a failed read, whose
        // text is already in `result.error`.
        if (!db::tableExists(books.db(), QString::fromLatin1(table)))
            return byItem;
        db::Rows r(books.db(),
                   QStringLiteral("SELECT ITEM, SUM(QTY) FROM %1 WHERE BILL_DT BETWEEN ? AND ? "
                                  "GROUP BY ITEM")
                       .arg(db::quoted(QString::fromLatin1(table))),
                   {period.from, period.to});
        // Adds instead of assigning, because two names the statement grouped apart can become the
        // same key once their case is folded.
        while (r.next())
            byItem[r.text(0).toCaseFolded()] += r.real(1);
        if (!r.ok()) {
            result.error = r.error();
            return std::nullopt;
        }
        return byItem;
    };
    // PUR is read only after SALES succeeded, so the one test on `bought` covers both failures and
    // `sold` can be used freely after it.
    const auto sold = sums("SALES");
    const auto bought = sold ? sums("PUR") : std::nullopt;
    if (!bought) {
        // The products were listed before their sums were known, so they are taken out again
        // instead of going back with figures of 0.
        result.rows.clear();
        return result;
    }
    for (ItemStockRow& row : result.rows) {
        const QString key = row.ITEM.toCaseFolded();
        const auto s = sold->find(key);
        const auto p = bought->find(key);
        // A product without lines counts as 0. With 40 sold, 100 bought and 25 per cent, SALE is
        // 10, PUR is 25 and STOCK is 15.
        row.SALE = (s == sold->end() ? 0 : s->second) * discountPercent / 100;
        row.PUR = (p == bought->end() ? 0 : p->second) * discountPercent / 100;
        row.STOCK = row.PUR - row.SALE;
    }
    return result;
}

QString monthFirstText(const QString& dayFirst)
{
    // Cuts by position and checks nothing: the text must have two digits for the day, one
    // separator, two for the month, and the year as its last four characters. The separators
    // become slashes, whatever they were.
    return dayFirst.mid(3, 2) + u'/' + dayFirst.left(2) + u'/' + dayFirst.right(4);
}

QString fixedRateRegisterTitle(ReportType kind, const QString& fromText, const QString& toText)
{
    // Month first, as the register's statement reads its dates: 01/04/2017 heads as 04/01/2017.
    const QString from = monthFirstText(fromText);
    const QString to = monthFirstText(toText);
    if (kind == ReportType::PurchaseReturn)
        return QStringLiteral("BILL WISE PURCHASE RETURN  DETAILS FROM  ") + from +
               QStringLiteral(" TO ") + to;
    return gstRegisterTitle(kind, from, to);
}

// The dates stand as they are given, not turned month first as in fixedRateRegisterTitle.
QString itemStockTitle(const QString& fromText, const QString& toText)
{
    return QStringLiteral("STOCK DETAILS FROM ") + fromText + QStringLiteral(" TO  ") + toText;
}

RegisterSheet itemWiseBills(const db::Books& books, const books::Period& period)
{
    RegisterSheet sheet;
    std::vector<QString> products;
    // This is the SCHEEM table that books.table() names, where itemStock reads the plain one.
    db::Rows p(
        books.db(),
        QStringLiteral("SELECT SG_NAME FROM %1 ORDER BY SG_NAME").arg(books.table("SCHEEM")));
    while (p.next())
        products.push_back(p.text(0));
    if (!p.ok()) {
        sheet.error = p.error();
        return sheet;
    }
    if (products.empty()) {
        sheet.error = QString::fromLatin1(kNoItemFound);
        return sheet;
    }
    sheet.headings = {QStringLiteral("SL"), QStringLiteral("DATE"), QStringLiteral("NAME"),
                      QString(), QStringLiteral("BILL NO")};
    // Only the heading is cut to six characters; lines are matched by the full name, so two
    // products may share a heading and still keep their own columns.
    for (const QString& name : products)
        sheet.headings << name.left(6);
    // SL has no cell. With three products there are 8 headings and 7 cells: the date at 0, the
    // name at 1, an empty one at 2, the bill number at 3 and the products at 4 to 6.
    const int cells = int(sheet.headings.size()) - 1;

    const entry::DocKind& kind = entry::kSaleKind;
    db::Rows r(books.db(),
               QStringLiteral("SELECT BILL_NO, BILL_DT, WT_NAME, ITEM, SIGNED_AMOUNT FROM %1 "
                              "WHERE BILL_DT BETWEEN ? AND ? ORDER BY BILL_NO, rowid")
                   .arg(books::signedLines(books, kind)),
               {period.from, period.to});
    std::optional<qint64> last;
    // Gathered apart from the sheet, so a read that fails midway hands back the error without any
    // rows.
    std::vector<books::StatementRow> rows;
    while (r.next()) {
        const qint64 billNo = r.integer(0);
        // True on the first line whatever its number, so rows.back() below has a row to write to.
        if (!last || *last != billNo) {
            last = billNo;
            books::StatementRow row = emptyRow(cells);
            row.cells[0] = years::shortDateText(QVariant(r.text(1)).toDate());
            row.cells[1] = r.text(2);
            row.cells[3] = QString::number(billNo);
            row.document = books::DocumentRef{books::DocumentKind::Sale, billNo};
            rows.push_back(std::move(row));
        }
        const QString item = r.text(3);
        // The search does not stop at a match, so products listed twice under one name both show
        // the amount. The names must agree to the letter, case included; an item not among the
        // products fills no column, though its bill keeps its row.
        for (size_t k = 0; k < products.size(); ++k)
            if (products[k] == item)
                rows.back().cells[int(4 + k)] = plainAmount(r.real(4));
    }
    if (!r.ok()) {
        sheet.error = r.error();
        return sheet;
    }
    sheet.rows = books::StatementRows(std::move(rows));
    return sheet;
}

ReturnHeading returnHeadingOrLineTest(const db::Books& books, ReportType kind,
                                      const books::Period& period, const QString& party,
                                      const QString& fromText, const QString& toText,
                                      const QString& classText, double rate)
{
    ReturnHeading result;
    QString sql;
    // The values follow the order of the question marks, the period first; each branch below
    // appends its own.
    QVariantList values{period.from, period.to};
    bool ofClass = false;  // a row counts only where its type's tax kind is the class's
    if (kind == ReportType::SaleReturn) {
        result.title = QStringLiteral("BILL WISE SALE RETURN DETAILS FROM  ") + fromText +
                       QStringLiteral(" TO ") + toText;
        const QString name = format::trimBlanks(party);
        // One matching bill answers the question, hence the LIMIT. A party of blanks trims to an
        // empty text and so lets every party through.
        sql = QStringLiteral(
                  "SELECT 1 FROM %1 WHERE BILL_DT BETWEEN ? AND ? AND "
                  "(COALESCE(?, '') = '' OR WT_NAME = ?) LIMIT 1")
                  .arg(books.table(entry::kindHeaderTable(entry::kSalesReturnKind)));
        values << name << name;
    } else if (kind == ReportType::Purchase || kind == ReportType::PurchaseReturn) {
        const entry::DocKind& lines =
            kind == ReportType::Purchase ? entry::kPurchaseKind : entry::kPurchaseReturnKind;
        // The lines at the rate of each type's first four letters as written; the class's tax
        // kind is theirs as the entry reads both.
        sql = QStringLiteral(
                  "SELECT DISTINCT SUBSTR(DCLASS, 1, 4) COLLATE BINARY FROM %1 "
                  "WHERE BILL_DT BETWEEN ? AND ? AND TAX = ?")
                  .arg(books.table(entry::kindLineTable(lines)));
        // Fills the third mark, TAX = ?. This branch sets no title; only the sale return has one
        // here.
        values << rate;
        ofClass = true;
    } else {
        // For the other kinds no statement runs, and the result goes back with no title set and no
        // rows found.
        return result;
    }
    db::Rows r(books.db(), sql, values);
    // Stops at the first row that counts. For a sale return that is the first row read; for the
    // purchase kinds the four letters and `classText` must lead entry::taxPath to the same answer.
    while (!result.hasRows && r.next())
        result.hasRows = !ofClass || entry::taxPath(r.text(0)) == entry::taxPath(classText);
    result.error = r.error();
    return result;
}

// Gives the length of the longest text before the first empty one, trailing blanks left out: "AB
// ", "ABCDE", "", "ABCDEFGH" gives 5, and an empty list gives 0.
int longestText(const QStringList& texts)
{
    int longest = 0;
    for (const QString& text : texts) {
        // Only a text with nothing in it ends the search; one made of blanks is passed over with a
        // length of 0.
        if (text.isEmpty())
            break;
        longest = std::max(longest, int(format::trimTrailingBlanks(text).size()));
    }
    return longest;
}

}  // namespace lekha::registers
