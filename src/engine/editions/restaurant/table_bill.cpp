/*
 * Carries a table's open kitchen tickets into a bill and the bill's lines to and from its grid.
 * mergeTableTickets reads and merges the open lines, takeMerge puts the result into a document,
 * and gridLines and billLines convert between document and grid. The totals all start from
 * tableBillSums, which tableBillTotals writes into the document. A merge also keeps the ticket
 * rows as they were read, because the save compares them with the stored ones. The rest serves the
 * entry windows: item picks, the ticket's checks before a save, date boxes and table lists.
 */
#include "engine/editions/restaurant/table_bill.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/editions/restaurant/restaurant_kinds.h"
#include "engine/entry/order_store.h"

#include <QRegularExpression>
#include <QSqlQuery>

#include <algorithm>

namespace lekha::restaurant {

void takePickedItem(entry::OrderLine& line, const entry::ProductForLine& product)
{
    // The pick works no amount out: the cell keeps what it showed until an amount is written.
    // A line with nothing worked out yet shows none, or 0 where the grid added it at 0.
    entry::beginOrderLine(line);
    // Pins the shown amount as text, unless a text is already held. An AMOUNT of 0 on a line not
    // started at 0 pins an empty text; an AMOUNT of 250 pins its own cell text.
    if (!line.typed.contains(entry::OrderColumn::Amount))
        line.typed[entry::OrderColumn::Amount] =
            line.AMOUNT == 0 && !line.startsAtNought
                ? QString()
                : entry::orderCellText(line, entry::OrderColumn::Amount);
    line.ICODE = product.SG_CODE;
    line.ITEM = product.SG_NAME;
    line.RATE = product.PRICE;
    line.TAX = product.TAX;
    // Texts held for these two cells belong to the former item, so they go once the product's
    // figures are in.
    line.typed.erase(entry::OrderColumn::Rate);
    line.typed.erase(entry::OrderColumn::Tax);
}

void takeProduct(entry::OrderLine& line, const entry::ProductForLine& product)
{
    takePickedItem(line, product);
    // Without a price above 0, a held quantity and a result from wholeRupeeAmount, the old amount
    // and its pinned text both stay.
    if (line.RATE > 0 && entry::figureHeld(line, entry::OrderColumn::Quantity))
        if (const auto a = entry::wholeRupeeAmount(line.QTY, line.RATE)) {
            line.AMOUNT = *a;
            // takePickedItem has just left a text for this cell; it must go, or the cell would
            // keep showing the old amount.
            line.typed.erase(entry::OrderColumn::Amount);
        }
}

// An empty text is still a refusal, only a silent one; nullopt alone lets the ticket be saved. The
// lines are not const because a tax below 0 is corrected on the way, so lines ahead of a refused
// one may already be changed.
std::optional<QString> ticketRefusal(const TicketBoxes& boxes, std::vector<entry::OrderLine>& lines,
                                     TicketChecks checks)
{
    if (boxes.number.isEmpty())
        return QString::fromLatin1(kNoKotNumber);
    if (boxes.date.isEmpty())
        return QString::fromLatin1(kNoTicketDate);
    if (boxes.table.isEmpty())
        return QString::fromLatin1(entry::kNoTable);
    if (checks.waiter && boxes.waiter.isEmpty())
        return QString::fromLatin1(kNoWaiter);
    if (lines.empty() && checks.noLinesRefused)
        return QString();  // nothing to say: nothing was entered
    for (entry::OrderLine& l : lines) {
        // Has to come before the blank-line skip, which would otherwise pass over such a line.
        if (checks.untouchedLineRefused && l.isEmpty() && !l.startsAtNought)
            return QStringLiteral("QTY FIELD IS EMPTY");  // its quantity holds nothing at all
        // A line without a code but with an amount is not blank: an empty ICODE with AMOUNT 50
        // goes on to the checks and needs an ITEM.
        if (l.ICODE.isEmpty() && !(l.AMOUNT > 0))
            continue;  // a blank line
        if (l.ITEM.isEmpty())
            return QStringLiteral("Item field is empty");
        // Only figures below 0 count as empty, so a quantity, rate or amount of 0 passes.
        if (l.QTY < 0)
            return QStringLiteral("QTY FIELD IS EMPTY");
        if (l.RATE < 0)
            return QStringLiteral("RATE FIELD IS EMPTY");
        if (l.AMOUNT < 0)
            return QString::fromLatin1(checks.negativeAmount);
        // A tax below 0 does not refuse the ticket; it is saved as no tax.
        if (l.TAX < 0)
            l.TAX = 0;
    }
    return std::nullopt;
}

std::vector<entry::OrderLine> LINE_RECORDSET_FIELDS()
{
    return std::vector<entry::OrderLine>(1);
}

entry::OrderTotals tableBillSums(const entry::Document& doc)
{
    std::vector<entry::TaxedAmount> lines;
    for (int i = 0; i < doc.lineCount(); ++i) {
        const entry::Line& l = doc.lines[size_t(i)];
        // With amounts 100, 0 and 50 only the 100 is summed. billLines stops at the same place, so
        // the totals and the lines taken from the grid agree.
        if (!(l.AMOUNT > 0))
            break;  // the rows below the first without an amount are not the bill's
        lines.push_back({l.AMOUNT, l.IGST_RATE > 0});
    }
    // A document without a footer is summed with the footer's default per cents.
    const entry::BillFooter f = doc.footer.value_or(entry::BillFooter{});
    return entry::taxedLinesTotals(lines, f.DISP, f.TX_PER);
}

void tableBillTotals(entry::Document& doc)
{
    const entry::OrderTotals t = tableBillSums(doc);
    // The reset clears totals left from an earlier calculation, as only four fields are filled
    // below.
    doc.totals = entry::Totals{};
    doc.totals.TOT = t.TOT;
    doc.totals.DIS_TOT = t.DISPAM;
    doc.totals.TOT_TX = t.vatam;
    doc.totals.NETTOT = t.net;
}

TableBillTexts tableBillTexts(const entry::OrderTotals& t)
{
    return {format::threesMaskText(t.TOT), format::threesMaskText(t.DISPAM),
            format::threesMaskText(t.vatam), format::threesMaskText(t.net)};
}

db::Result<TableMerge> mergeTableTickets(const db::Books& books, qint64 table,
                                         const QString& discountText)
{
    TableMerge merge;
    const db::Result<std::vector<OpenTicketLine>> read = openTicketLines(books, table, kKotKind);
    if (!read)
        return read.failure();
    const std::vector<OpenTicketLine>& open = *read;
    for (const OpenTicketLine& l : open) {
        // Each ticket number is listed once, in the order its first line was read.
        if (std::find(merge.tickets.begin(), merge.tickets.end(), l.KOT_NO) == merge.tickets.end())
            merge.tickets.push_back(l.KOT_NO);
        // Rows are kept unmerged, one for each open line, since takeTableTickets matches them one
        // by one against the stored rows at the save.
        merge.rows.push_back(
            {l.KOT_NO, l.SL, table, l.ICODE, l.ITEM, l.QTY, l.RATE, l.AMOUNT, l.TAX});
    }
    merge.bill = mergeTicketLines(open, discountText);
    const TicketBill& bill = merge.bill;
    merge.waiter = bill.waiter;
    for (const MergedTicketRow& r : bill.rows) {
        if (int(merge.lines.size()) >= entry::Document::kMaxLines)
            break;
        entry::Line line;
        line.ICODE = r.ICODE;
        line.ITEM = r.ITEM;
        line.QTY = r.QTY;
        // gridLines reads the rate back from PR_A_F_S and the tax from IGST_RATE, and
        // tableBillSums decides from IGST_RATE whether the line is taxed.
        line.PR_A_F_S = line.BFD_RATE = r.RATE;
        line.IGST_RATE = line.TAXP = r.TAX;
        line.AMOUNT = r.AMOUNT;
        merge.lines.push_back(std::move(line));
    }
    return merge;
}

// The table and the rows must come from the same merge, as the save refuses a table number that
// differs from the rows' own. The document's number, date, footer and state are left alone.
void takeMerge(entry::Document& doc, qint64 table, const TableMerge& merge)
{
    doc.header.tableNo = QString::number(table);
    doc.header.tickets = merge.tickets;
    doc.header.ticketRows = merge.rows;
    doc.party.name = merge.waiter;
    doc.lines = merge.lines;
}

db::Result<std::optional<QString>> takeBillItem(const db::Books& books, const QString& name,
                                                entry::Line& line)
{
    // The lookup fills a copy, so a failure or an unknown name leaves the caller's line untouched.
    entry::Line taken = line;
    const db::Result<std::optional<QString>> found = productLineByName(books, name, taken);
    if (!found)
        return found.failure();
    // A text from the lookup means no product was taken; this window's own wording replaces it. An
    // empty optional at the end is success.
    if (*found)
        return std::optional(QString::fromLatin1(kBarcodeNotFound));
    taken.QTY = 1;
    taken.AMOUNT = money::rupees(taken.PR_A_F_S);
    line = std::move(taken);
    return std::optional<QString>();
}

void billAmountAgain(entry::Line& line)
{
    if (const auto a = entry::wholeRupeeAmount(line.QTY, line.PR_A_F_S))
        line.AMOUNT = *a;
}

std::vector<entry::Line> billLines(const std::vector<entry::OrderLine>& grid)
{
    std::vector<entry::Line> lines;
    for (const entry::OrderLine& g : grid) {
        if (!(g.AMOUNT > 0) || int(lines.size()) >= entry::Document::kMaxLines)
            break;
        entry::Line l;
        l.ICODE = g.ICODE;
        l.ITEM = g.ITEM;
        // Quantity, rate and tax below 0 become 0: a row with AMOUNT 80 and QTY -1 is billed at 80
        // with quantity 0.
        l.QTY = g.QTY > 0 ? g.QTY : 0;
        l.PR_A_F_S = l.BFD_RATE = g.RATE > 0 ? g.RATE : 0;
        l.AMOUNT = g.AMOUNT;
        l.IGST_RATE = l.TAXP = g.TAX > 0 ? g.TAX : 0;
        lines.push_back(std::move(l));
    }
    return lines;
}

// Converts every line given, also those without an amount; only the way back through billLines
// cuts the list short.
std::vector<entry::OrderLine> gridLines(const std::vector<entry::Line>& lines)
{
    std::vector<entry::OrderLine> grid;
    for (const entry::Line& l : lines) {
        entry::OrderLine g;
        g.ICODE = l.ICODE;
        g.ITEM = l.ITEM;
        g.QTY = l.QTY;
        g.RATE = l.PR_A_F_S;
        g.AMOUNT = l.AMOUNT;
        g.TAX = l.IGST_RATE;
        grid.push_back(std::move(g));
    }
    return grid;
}

std::optional<QDate> boxDate(const QString& text)
{
    // The two separators need not match, so "5-6/2024" is read as 5 June 2024; a two-digit year is
    // not accepted.
    static const QRegularExpression day(
        QStringLiteral("^\\s*(\\d{1,2})[-/.](\\d{1,2})[-/.](\\d{4})\\s*$"));
    const QRegularExpressionMatch m = day.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    // The pattern checks the shape alone; a day such as 31-02-2024 is turned away here.
    return d.isValid() ? std::optional(d) : std::nullopt;
}

QString boxDateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd-MM-yyyy"));
}

namespace {

// The table numbers of TBL in number order, only those with open tickets when `openOnly`.
db::Result<std::vector<qint64>> tableNumbers(const db::Books& books, bool openOnly)
{
    std::vector<qint64> tables;
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    QString error;
    if (!db::run(q,
                 QStringLiteral("SELECT TBL_NO FROM %1 %2ORDER BY TBL_NO")
                     .arg(db::quoted(QStringLiteral("TBL")),
                          openOnly ? QStringLiteral("WHERE BNR = 1 ") : QString()),
                 {}, &error))
        return db::failureOf(QStringLiteral("The tables"), {error});
    while (q.next())
        tables.push_back(q.value(0).toLongLong());
    // The loop also ends when reading fails, so this check keeps a partial list from passing as
    // the whole one.
    if (!db::allRead(q, &error))
        return db::failureOf(QStringLiteral("The tables"), {error});
    return tables;
}

}  // namespace

db::Result<std::vector<qint64>> tablesWithTickets(const db::Books& books)
{
    return tableNumbers(books, true);
}

db::Result<std::vector<qint64>> allTableNumbers(const db::Books& books)
{
    return tableNumbers(books, false);
}

void FILLFIELDS(const masters::PickedRow& picked, entry::OrderLine& line, QString& nameBox)
{
    line.ICODE = picked.PICKED_CODE;
    nameBox = picked.PICKED_NAME;
}

bool GRID_ADD_ROW(std::vector<MergedTicketRow>& records, int current, int& column, bool printed)
{
    // Leaves the column as it was, unlike the refusal below.
    if (printed || current < 0 || current >= int(records.size()))
        return false;
    const MergedTicketRow& at = records[size_t(current)];
    // Only the newest record may be followed, so the positions stay 1, 2, 3 without a gap.
    const bool newest = current + 1 == int(records.size());
    // With two records and current 1, a second record with SL 2 and AMOUNT 120 gets a third with
    // SL 3. With current 0 nothing is added, because a record already follows.
    if (at.SL == 0 || !(at.AMOUNT > 0) || !newest) {
        if (column == 6)
            column = 0;
        return false;
    }
    MergedTicketRow added;
    // The size is taken before the push, so the new SL is the record's own position counted from
    // 1.
    added.SL = qint64(records.size()) + 1;
    records.push_back(std::move(added));
    column = 0;
    return true;
}

}  // namespace lekha::restaurant
