#include "engine/registers/lists/order_lists.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/db/database.h"
#include "engine/db/rows.h"

#include <QSqlError>
#include <QSqlQuery>

#include <array>

namespace lekha::registers {

namespace {

const OrderListKind kOrderLists[] = {
    {&entry::kOrderKind, "FRMODLIST", "REPORT", "LIST OF ORDER", false},
    {&entry::kClaimKind, "FRMWRLIST", "WARRANTY CLAIM DETAILS", "LIST OF WARRANTY/CLAIM", true},
};

constexpr int kCancelled = 2;  // BLR of a cancelled order
const QLatin1String kPartyCondition("(COALESCE(?, '') = '' OR P_NAME = ?)");

OrderSheet failed(const QString& error)
{
    OrderSheet out;
    out.grouped.list.sheet.error = error;
    return out;
}

// The cells of a line, 1 on; 1 to 3 on a document's first line only. A claim's last three
// hold its lab, warranty and verification numbers in place of the bill's date, rate and amount.
enum OrderCell : int {
    Date = 1,
    Number,
    Party,
    Item,
    Qty,
    Tooth,
    Shade,
    BillNo,
    BillDate,
    Rate,
    Amount,
    Lab = BillDate,
    Warranty = Rate,
    Verification = Amount,
};

struct OrderLine {
    qint64 number = 0;
    double amount = 0;
    std::array<QString, Amount> cells;
    bool cancelled = false;

    QString& operator[](OrderCell c) { return cells[size_t(c - 1)]; }
};

// The lines by rising number, each document's in their stored order, their cells as the list
// shows them.
std::optional<std::vector<OrderLine>> readOrderLines(const db::Books& books,
                                                     const OrderListKind& list,
                                                     const books::Period& period,
                                                     const QString& who, ListBuild build,
                                                     QString* error)
{
    // The select list; an order's last three, or a claim's last four, follow BILL_NO.
    enum LineColumn : int {
        KOT_NO,
        BILL_DT,
        BLR,
        P_NAME,
        ITEM,
        QTY,
        D_UN,
        D_TOOTH_NO,
        D_SHADE,
        BILL_NO
    };
    enum OrderColumn : int { D_BILL_DT = BILL_NO + 1, RATE, AMOUNT };
    enum ClaimColumn : int { D_LAB = BILL_NO + 1, D_WAR_NO, D_VERI_NO, CLAIM_AMOUNT };
    // The party box's rebuild writes claims with the order list's columns as well.
    const bool claimColumns = list.claims && build == ListBuild::Load;
    db::Rows q(books.db(),
               QStringLiteral("SELECT KOT_NO, BILL_DT, BLR, P_NAME, ITEM, QTY, D_UN, "
                              "D_TOOTH_NO, D_SHADE, BILL_NO, %1 FROM %2 "
                              "WHERE BILL_DT BETWEEN ? AND ? AND %3 ORDER BY KOT_NO, rowid")
                   .arg(claimColumns ? QStringLiteral("D_LAB, D_WAR_NO, D_VERI_NO, AMOUNT")
                                     : QStringLiteral("D_BILL_DT, RATE, AMOUNT"),
                        books.table(QString::fromLatin1(list.kind->table)), kPartyCondition),
               {period.from, period.to, who, who});
    std::vector<OrderLine> read;
    format::SharedTexts mask(&format::threesMaskText);
    const QString blank = QStringLiteral(" ");
    // Between the billing mark and the number: two blanks on the load, one on the rebuild.
    const QString separator =
        build == ListBuild::PartyRebuild ? QStringLiteral(" ") : QStringLiteral("  ");
    auto textOrBlank = [&q, &blank](int column) {
        return q.isNull(column) ? blank : q.text(column);
    };
    const int amountColumn = claimColumns ? int(CLAIM_AMOUNT) : int(AMOUNT);
    while (q.next()) {
        OrderLine& l = read.emplace_back();
        l.number = q.integer(KOT_NO);
        l.amount = q.real(amountColumn);
        if (read.size() == 1 || read[read.size() - 2].number != l.number) {
            const QDate date = QDate::fromString(q.text(BILL_DT).left(10), Qt::ISODate);
            l.cancelled = q.integer(BLR) == kCancelled;
            l[Date] = date.isValid() ? date.toString(QStringLiteral("dd-MM-yyyy")) : QString();
            l[Number] = (l.cancelled ? QStringLiteral("CANCEL") : blank) + separator +
                        QString::number(l.number);
            l[Party] = q.text(P_NAME);
        }
        l[Item] = q.text(ITEM);
        if (!q.isNull(QTY) && !q.isNull(D_UN))
            l[Qty] = wholeGrouped(q.real(QTY)) + u' ' + q.text(D_UN);
        l[Tooth] = textOrBlank(D_TOOTH_NO);
        l[Shade] = textOrBlank(D_SHADE);
        l[BillNo] = q.isNull(BILL_NO) ? blank : QString::number(q.integer(BILL_NO));
        if (claimColumns) {
            l[Lab] = textOrBlank(D_LAB);
            l[Warranty] = q.text(D_WAR_NO);
            l[Verification] = q.text(D_VERI_NO);
            continue;
        }
        // The billing document's date is stored as a date and shown as the order's own.
        const QString billText = textOrBlank(D_BILL_DT);
        const QDate billed = QDate::fromString(billText.left(10), Qt::ISODate);
        l[BillDate] = billed.isValid() ? billed.toString(QStringLiteral("dd-MM-yyyy")) : billText;
        if (!q.isNull(RATE))
            l[Rate] = mask(q.real(RATE));
        if (!q.isNull(AMOUNT))
            l[Amount] = mask(l.amount);
    }
    if (!q.ok()) {
        *error = q.error();
        return std::nullopt;
    }
    return read;
}

// Each line in the list's order: the lines as read, or for the highest number first the
// documents from the end, each with its lines as stored.
template <typename Each>
void inDisplayOrder(std::vector<OrderLine>& read, bool ascending, Each each)
{
    if (ascending) {
        for (OrderLine& l : read)
            each(l);
        return;
    }
    for (size_t end = read.size(); end > 0;) {
        size_t begin = end - 1;
        while (begin > 0 && read[begin - 1].number == read[end - 1].number)
            --begin;
        for (size_t i = begin; i < end; ++i)
            each(read[i]);
        end = begin;
    }
}

// A line on its row; a document's first opens it, unless it is cancelled.
void writeOrderLine(GroupedRows& rows, OrderLine& l)
{
    if (rows.line(l.number, l.amount)) {
        for (OrderCell c : {Date, Number, Party})
            rows.set(c, std::move(l[c]));
        if (!l.cancelled)
            rows.opens(l.number);
    }
    for (int c = Item; c <= Amount; ++c)
        rows.set(c, std::move(l[OrderCell(c)]));
}

// A document's TOTAL row; the last one below an empty row.
void layOrderTotal(GroupedRows& g, const GroupedRows::Group& group, std::vector<int>& totalRows)
{
    if (group.last)
        g.next();
    for (int c = Date; c <= BillDate; ++c)
        g.set(c, QString());
    g.set(Rate, QStringLiteral("TOTAL"));
    g.set(Amount, money::plainText(group.total));
    totalRows.push_back(g.row());
    g.next();
}

void layGrandTotal(GroupedRows& rows, OrderSheet& out)
{
    if (out.grouped.totalRows.empty()) {
        // No line: the TOTAL of nothing on row 2, a total without value.
        rows.next();
        rows.set(Rate, QStringLiteral("TOTAL"));
        rows.set(Amount, QString());
        out.grouped.totalRows.push_back(rows.row());
        rows.next();
    }
    rows.next();
    out.grandTotalRow = rows.row();
    rows.set(Item, QStringLiteral("GRAND TOTAL"));
    rows.set(Amount, money::plainText(rows.grandTotal()));
}

struct ItemRow {
    QString item;
    QString unit;
    double qty = 0;
    double amount = 0;
};

// The item-wise summary: one grouped statement over the lines, every product of the master
// by name (its unit from its first row); a line of a name the master does not hold counts
// in no row and in no TOTAL.
std::optional<std::vector<ItemRow>> readItemSummary(const db::Books& books,
                                                    const OrderListKind& list,
                                                    const books::Period& period, const QString& who,
                                                    QString* error)
{
    enum SummaryColumn : int { SG_NAME, DUN, QTY, AMOUNT };
    QSqlQuery p(books.db());
    p.setForwardOnly(true);
    if (!db::run(
            p,
            QStringLiteral("WITH s AS (SELECT ITEM, SUM(QTY) AS q, SUM(AMOUNT) AS a FROM %1 "
                           "WHERE BILL_DT BETWEEN ? AND ? AND %3 GROUP BY ITEM), "
                           "m AS (SELECT SG_NAME, MIN(rowid) AS first FROM %2 GROUP BY SG_NAME) "
                           "SELECT m.SG_NAME, (SELECT DUN FROM %2 WHERE rowid = m.first), "
                           "COALESCE(s.q, 0), COALESCE(s.a, 0) "
                           "FROM m LEFT JOIN s ON s.ITEM = m.SG_NAME ORDER BY m.SG_NAME")
                .arg(books.table(QString::fromLatin1(list.kind->table)),
                     books.table(QStringLiteral("SCHEEM")), kPartyCondition),
            {period.from, period.to, who, who}, error))
        return std::nullopt;
    std::vector<ItemRow> items;
    while (p.next())
        items.push_back({format::trimLeadingBlanks(p.value(SG_NAME).toString()),
                         p.value(DUN).toString(), p.value(QTY).toDouble(),
                         money::r2(p.value(AMOUNT).toDouble())});
    if (p.lastError().isValid()) {
        *error = p.lastError().text();
        return std::nullopt;
    }
    return items;
}

// The summary's rows, its TOTAL below an empty row (nothing for a master without products),
// then END.
void layItemSummary(GroupedRows& rows, const std::vector<ItemRow>& items, OrderSheet& out)
{
    enum SummaryCell : int { SummaryItem = Item, SummaryQty, SummaryAmount };
    rows.next();
    double total = 0;
    for (const ItemRow& i : items) {
        rows.next();
        rows.set(SummaryItem, i.item);
        rows.set(SummaryQty, money::plainText(i.qty) + QStringLiteral("  ") + i.unit);
        rows.set(SummaryAmount, money::plainText(i.amount));
        total += i.amount;
    }
    if (!items.empty()) {
        rows.next();
        rows.next();
    }
    out.summaryTotalRow = rows.row();
    rows.set(SummaryItem, QStringLiteral("TOTAL"));
    rows.set(SummaryAmount, items.empty() ? QString() : money::plainText(total));
    rows.next();
    rows.next();
    rows.set(Date, QStringLiteral("END"));
}

}  // namespace

const OrderListKind* orderListKindOf(const QString& callerForm)
{
    for (const OrderListKind& k : kOrderLists)
        if (callerForm == QLatin1String(k.tag))
            return &k;
    return nullptr;
}

OrderSheet orderList(const db::Books& books, const OrderListKind& list, const books::Period& period,
                     const QString& party, bool ascending, ListBuild build)
{
    const QString who = format::trimBlanks(party);
    QString error;
    auto read = readOrderLines(books, list, period, who, build, &error);
    if (!read)
        return failed(error);
    OrderSheet out;
    GroupedRows rows(out.grouped, list.claims ? 14 : 11,
                     [&out](GroupedRows& g, const GroupedRows::Group& group) {
                         layOrderTotal(g, group, out.grouped.totalRows);
                     });
    inDisplayOrder(*read, ascending, [&rows](OrderLine& l) { writeOrderLine(rows, l); });
    rows.finish();
    layGrandTotal(rows, out);
    const auto items = readItemSummary(books, list, period, who, &error);
    if (!items)
        return failed(error);
    layItemSummary(rows, *items, out);
    return out;
}

}  // namespace lekha::registers
