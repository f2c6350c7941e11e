#include "engine/registers/lists/order_lists.h"

#include "engine/db/database.h"
#include "engine/db/rows.h"
#include "engine/shell/format.h"
#include "engine/shell/money.h"

#include <QSqlError>
#include <QSqlQuery>

namespace lekha::registers {

namespace {

const OrderListKind kOrderLists[] = {
    {&entry::kOrderKind, "FRMODLIST", "REPORT", "LIST OF ORDER", false},
    {&entry::kClaimKind, "FRMWRLIST", "WARRANTY CLAIM DETAILS", "LIST OF WARRANTY/CLAIM", true},
};

constexpr int kCancelled = 2;  // BLR of a cancelled order

OrderSheet failed(const QString& error)
{
    OrderSheet out;
    out.grouped.list.sheet.error = error;
    return out;
}

}  // namespace

const OrderListKind* orderListKindOf(const QString& callerForm)
{
    for (const OrderListKind& k : kOrderLists)
        if (callerForm == QLatin1String(k.tag))
            return &k;
    return nullptr;
}

OrderSheet orderList(QSqlDatabase& db, const OrderListKind& list, const books::Period& period,
                     const QString& party, bool ascending, ListBuild build)
{
    OrderSheet out;
    const int cells = list.claims ? 14 : 11;
    // The party box's rebuild writes claims with the order list's columns as well.
    const bool claimColumns = list.claims && build == ListBuild::Load;
    const QString who = format::trimBlanks(party);
    const QString lines = db::yt(QString::fromLatin1(list.kind->table));
    const QString partyCondition = QStringLiteral("(COALESCE(?, '') = '' OR P_NAME = ?)");
    QString error;

    // Read by rising number, lines in their stored order; a list of the highest number first
    // takes the orders from the end, each with its lines as stored.
    db::Rows q(db,
               QStringLiteral("SELECT KOT_NO, BILL_DT, BLR, P_NAME, ITEM, QTY, D_UN, "
                              "D_TOOTH_NO, D_SHADE, BILL_NO, %1 FROM %2 "
                              "WHERE BILL_DT BETWEEN ? AND ? AND %3 ORDER BY KOT_NO, rowid")
                   .arg(claimColumns ? QStringLiteral("D_LAB, D_WAR_NO, D_VERI_NO, AMOUNT")
                                     : QStringLiteral("D_BILL_DT, RATE, AMOUNT"),
                        lines, partyCondition),
               {period.from, period.to, who, who});
    struct Line {
        qint64 number = 0;
        double amount = 0;
        QString cells[11];  // columns 1 to 11; 1 to 3 on a document's first line only
        bool cancelled = false;
    };
    std::vector<Line> read;
    format::SharedTexts mask(&format::threesMaskText);
    const QString blank = QStringLiteral(" ");
    // Between the billing mark and the number: two blanks on the load, one on the rebuild.
    const QString separator =
        build == ListBuild::PartyRebuild ? QStringLiteral(" ") : QStringLiteral("  ");
    auto textOrBlank = [&q, &blank](int column) {
        return q.isNull(column) ? blank : q.text(column);
    };
    const int amountColumn = claimColumns ? 13 : 12;
    while (q.next()) {
        Line& l = read.emplace_back();
        l.number = q.integer(0);
        l.amount = q.real(amountColumn);
        if (read.size() == 1 || read[read.size() - 2].number != l.number) {
            const QDate date = QDate::fromString(q.text(1).left(10), Qt::ISODate);
            l.cancelled = q.integer(2) == kCancelled;
            l.cells[0] = date.isValid() ? date.toString(QStringLiteral("dd-MM-yyyy")) : QString();
            l.cells[1] = (l.cancelled ? QStringLiteral("CANCEL") : blank) + separator +
                         QString::number(l.number);
            l.cells[2] = q.text(3);
        }
        l.cells[3] = q.text(4);
        if (!q.isNull(5) && !q.isNull(6))
            l.cells[4] = wholeGrouped(q.real(5)) + u' ' + q.text(6);
        l.cells[5] = textOrBlank(7);
        l.cells[6] = textOrBlank(8);
        l.cells[7] = q.isNull(9) ? blank : QString::number(q.integer(9));
        // The billing document's date is stored as a date and shown as the order's own.
        const QString billText = textOrBlank(10);
        const QDate billed =
            claimColumns ? QDate() : QDate::fromString(billText.left(10), Qt::ISODate);
        l.cells[8] = billed.isValid() ? billed.toString(QStringLiteral("dd-MM-yyyy")) : billText;
        if (claimColumns) {
            l.cells[9] = q.text(11);
            l.cells[10] = q.text(12);
        } else {
            if (!q.isNull(11))
                l.cells[9] = mask(q.real(11));
            if (!q.isNull(12))
                l.cells[10] = mask(l.amount);
        }
    }
    if (!q.ok())
        return failed(q.error());

    GroupedRows rows(out.grouped, cells, [&out](GroupedRows& g, const GroupedRows::Group& group) {
        if (group.last)
            g.next();  // one empty row above the last TOTAL
        for (int c = 1; c <= 9; ++c)
            g.set(c, QString());
        g.set(10, QStringLiteral("TOTAL"));
        g.set(11, money::plainText(group.total));
        out.grouped.totalRows.push_back(g.row());
        g.next();
    });
    auto write = [&rows](Line& l) {
        if (rows.line(l.number, l.amount)) {
            for (int c = 1; c <= 3; ++c)
                rows.set(c, std::move(l.cells[c - 1]));
            if (!l.cancelled)
                rows.opens(l.number);
        }
        for (int c = 4; c <= 11; ++c)
            rows.set(c, std::move(l.cells[c - 1]));
    };
    if (ascending) {
        for (Line& l : read)
            write(l);
    } else {
        for (size_t end = read.size(); end > 0;) {
            size_t begin = end - 1;
            while (begin > 0 && read[begin - 1].number == read[end - 1].number)
                --begin;
            for (size_t i = begin; i < end; ++i)
                write(read[i]);
            end = begin;
        }
    }
    rows.finish();
    if (out.grouped.totalRows.empty()) {
        // No line: the TOTAL of nothing on row 2, a total without value.
        rows.next();
        rows.set(10, QStringLiteral("TOTAL"));
        rows.set(11, QString());
        out.grouped.totalRows.push_back(rows.row());
        rows.next();
    }
    rows.next();
    out.grandTotalRow = rows.row();
    rows.set(4, QStringLiteral("GRAND TOTAL"));
    rows.set(11, money::plainText(rows.grandTotal()));

    // The item-wise summary: one grouped statement over the lines, every product of the master
    // by name (its unit from its first row); a line of a name the master does not hold counts
    // in no row and in no TOTAL.
    QSqlQuery p(db);
    p.setForwardOnly(true);
    const QString master = db::yt(QStringLiteral("SCHEEM"));
    if (!db::run(
            p,
            QStringLiteral("WITH s AS (SELECT ITEM, SUM(QTY) AS q, SUM(AMOUNT) AS a FROM %1 "
                           "WHERE BILL_DT BETWEEN ? AND ? AND %3 GROUP BY ITEM), "
                           "m AS (SELECT SG_NAME, MIN(rowid) AS first FROM %2 GROUP BY SG_NAME) "
                           "SELECT m.SG_NAME, (SELECT DUN FROM %2 WHERE rowid = m.first), "
                           "COALESCE(s.q, 0), COALESCE(s.a, 0) "
                           "FROM m LEFT JOIN s ON s.ITEM = m.SG_NAME ORDER BY m.SG_NAME")
                .arg(lines, master, partyCondition),
            {period.from, period.to, who, who}, &error))
        return failed(error);
    rows.next();
    double total = 0;
    bool any = false;
    while (p.next()) {
        any = true;
        rows.next();
        const double amount = money::r2(p.value(3).toDouble());
        rows.set(4, format::trimLeadingBlanks(p.value(0).toString()));
        rows.set(5, money::plainText(p.value(2).toDouble()) + QStringLiteral("  ") +
                        p.value(1).toString());
        rows.set(6, money::plainText(amount));
        total += amount;
    }
    if (p.lastError().isValid())
        return failed(p.lastError().text());
    if (any) {
        rows.next();
        rows.next();  // one empty row above the TOTAL
    }
    out.summaryTotalRow = rows.row();
    rows.set(4, QStringLiteral("TOTAL"));
    rows.set(6, any ? money::plainText(total) : QString());
    rows.next();
    rows.next();
    rows.set(1, QStringLiteral("END"));
    return out;
}

}  // namespace lekha::registers
