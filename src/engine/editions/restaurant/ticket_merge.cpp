/*
 * Turns a restaurant table's unbilled order lines into the figures of one bill. openTicketLines
 * reads the rows in stored order, and mergeTicketLines folds them into bill rows and works out the
 * totals from its arguments alone, without the database. The order read matters to the merge,
 * since a merged row takes its code, tax and waiter from the first line met. productLineByName
 * stands apart and fills an entry line from the year's products. Nothing here writes to the
 * database or marks a row as billed.
 */
#include "engine/editions/restaurant/ticket_merge.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/base/typed_number.h"
#include "engine/entry/bill_footer.h"

#include <QSqlQuery>

#include <algorithm>

namespace lekha::restaurant {

db::Result<std::vector<OpenTicketLine>> openTicketLines(const db::Books& books, qint64 tableNumber,
                                                        const entry::OrderKind& kind)
{
    std::vector<OpenTicketLine> lines;
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    QString error;
    // The table and the serial and rate columns go by the kind, so they are put into the text,
    // while the table number is bound as a value.
    if (!db::run(q,
                 QStringLiteral("SELECT %2, ICODE, ITEM, %3, QTY, AMOUNT, TAX, WT_NAME, KOT_NO "
                                "FROM %1 WHERE TBL_NO = ? AND BLR = 0 AND QTY > 0 ORDER BY rowid")
                     .arg(entry::orderTable(books, kind), entry::orderColumn(kind, "SL", "SL_no"),
                          entry::orderColumn(kind, "RATE", "PRICE")),
                 {tableNumber}, &error))
        return db::Failure{error};
    while (q.next())
        lines.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(),
                         q.value(3).toDouble(), q.value(4).toDouble(), q.value(5).toDouble(),
                         q.value(6).toDouble(), q.value(7).toString(), q.value(8).toLongLong()});
    // The loop above ends in the same way at the last row and on a read error. Without this check
    // a broken read would pass for a shorter list and the table would be undercharged.
    if (!db::allRead(q, &error))
        return db::Failure{error};
    return lines;
}

TicketBill mergeTicketLines(const std::vector<OpenTicketLine>& lines, const QString& discountText)
{
    struct Merged {
        OpenTicketLine first;
        double QTY = 0;
        double AMOUNT = 0;
    };
    // Lines of one item merge only at one rate, and a merged line charges what its tickets
    // charged: the kitchen and the customer's bill never disagree.
    std::vector<Merged> merged;
    // Tea at 10 with quantity 2 and amount 20, then TEA at 10 with quantity 1 and amount 10,
    // become one row of 3 and 30, spelled "Tea"; Tea at 12 starts another row. The tax takes no
    // part in the match.
    for (const OpenTicketLine& l : lines) {
        auto same = std::find_if(merged.begin(), merged.end(), [&](const Merged& m) {
            return m.first.ITEM.compare(l.ITEM, Qt::CaseInsensitive) == 0 && m.first.RATE == l.RATE;
        });
        if (same == merged.end()) {
            merged.push_back({l, l.QTY, l.AMOUNT});
        } else {
            same->QTY += l.QTY;
            same->AMOUNT += l.AMOUNT;
        }
    }
    // Stable, so rows with equal serials stay in the order they were first met. It must run before
    // the loop below, which writes new serials over the ones sorted by.
    std::stable_sort(merged.begin(), merged.end(),
                     [](const Merged& a, const Merged& b) { return a.first.SL < b.first.SL; });

    TicketBill bill;
    for (const Merged& m : merged) {
        MergedTicketRow row;
        static_cast<OpenTicketLine&>(row) = m.first;
        // The size is taken before the row is added, so the first row gets 1.
        row.SL = qint64(bill.rows.size()) + 1;
        row.QTY = m.QTY;
        row.AMOUNT = money::r2(m.AMOUNT);
        row.IR = row.TAX > 0 ? QStringLiteral("*") : QStringLiteral(" ");
        // The VAT is one rate, the last taxed row's, on every taxed amount, those kept in
        // whole rupees as each is added.
        if (row.TAX > 0) {
            bill.vatp = row.TAX;
            bill.vaton = money::rupees(bill.vaton + row.AMOUNT);
        }
        bill.TOT += row.AMOUNT;
        bill.rows.push_back(std::move(row));
    }
    bill.TOT = money::r2(bill.TOT);
    // Taxed rows of 100 at 5 per cent and then 200 at 12 give vatp 12, vaton 300 and vatam 36.
    // With no taxed row all three stay 0.
    bill.vatam = money::r2(bill.vatp * bill.vaton / 100);
    // A call keeps nothing of an earlier one: a text that is no number as a whole gives none.
    const double typed = entry::footerNumber(discountText) > 0
                             ? shell::wholeTextNumber(discountText).value_or(0)
                             : 0;
    bill.DISP = typed > 0 ? typed : 0;
    bill.DISPAM = money::r2(bill.TOT * bill.DISP / 100);
    // The discount is worked on TOT before VAT and does not lower the VAT: TOT 200, vatam 10 and a
    // typed 5 give DISPAM 10 and net 200.
    bill.net = money::rupees(bill.TOT + bill.vatam - bill.DISPAM);
    bill.TXTTOT = format::threesMaskText(bill.TOT);
    bill.TXTTXP = money::plainText(bill.vatp);
    bill.txtnet = format::threesMaskText(bill.net);
    // The front row is the one with the lowest serial after the sort, which need not be the first
    // line read. With no rows the waiter stays empty.
    if (!bill.rows.empty())
        bill.waiter = bill.rows.front().WT_NAME;
    return bill;
}

// There are three outcomes to tell apart: a failure when the read fails, a text when no product
// has the name, and an empty optional when the line was filled. A value in the optional therefore
// means not found.
db::Result<std::optional<QString>> productLineByName(const db::Books& books, const QString& name,
                                                     entry::Line& line)
{
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    const db::Result<bool> found =
        db::firstRow(q,
                     QStringLiteral("SELECT SG_CODE, SG_NAME, PRICE, TAX FROM %1 WHERE SG_NAME = ? "
                                    "ORDER BY rowid")
                         .arg(books.table("SCHEEM")),
                     {name});
    if (!found)
        return db::failureOf(QStringLiteral("The products"), found.failure());
    if (!*found)
        return std::optional(QString::fromLatin1(kItemNotFound));
    // The line is first touched here, after both early returns, which is what leaves it unchanged
    // when nothing is found.
    line.ICODE = q.value(0).toString();
    line.ITEM = q.value(1).toString();
    line.PR_A_F_S = line.BFD_RATE = q.value(2).toDouble();
    line.TAXP = line.IGST_RATE = q.value(3).toDouble();
    return std::optional<QString>();
}

}  // namespace lekha::restaurant
