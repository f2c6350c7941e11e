#include "engine/entry/unreached_routines.h"

#include "engine/entry/bill_footer.h"
#include "engine/shell/format.h"
#include "engine/shell/money.h"

#include <QSqlQuery>

#include <algorithm>

namespace lekha::entry {

std::vector<TableOrderLine> openTableLines(qint64 tableNumber, QSqlDatabase db,
                                           const OrderKind& kind)
{
    std::vector<TableOrderLine> lines;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!db::run(q,
                 QStringLiteral("SELECT %2, ICODE, ITEM, %3, QTY, AMOUNT, TAX, WT_NAME, KOT_NO "
                                "FROM %1 WHERE TBL_NO = ? AND BLR = 0 AND QTY > 0 ORDER BY rowid")
                     .arg(orderTable(kind), orderColumn(kind, "SL", "SL_no"),
                          orderColumn(kind, "RATE", "PRICE")),
                 {tableNumber}))
        return lines;
    while (q.next())
        lines.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(),
                         q.value(3).toDouble(), q.value(4).toDouble(), q.value(5).toDouble(),
                         q.value(6).toDouble(), q.value(7).toString(), q.value(8).toLongLong()});
    return lines;
}

TableBill billcal(const std::vector<TableOrderLine>& lines, const QString& discountText)
{
    struct Merged {
        TableOrderLine first;
        double QTY = 0;
        double AMOUNT = 0;
    };
    // Lines of one item merge only at one rate, and a merged line charges what its tickets
    // charged: the kitchen and the customer's bill never disagree.
    std::vector<Merged> merged;
    for (const TableOrderLine& l : lines) {
        auto same = std::find_if(merged.begin(), merged.end(), [&](const Merged& m) {
            return m.first.ITEM.compare(l.ITEM, Qt::CaseInsensitive) == 0 &&
                   m.first.RATE == l.RATE;
        });
        if (same == merged.end()) {
            merged.push_back({l, l.QTY, l.AMOUNT});
        } else {
            same->QTY += l.QTY;
            same->AMOUNT += l.AMOUNT;
        }
    }
    std::stable_sort(merged.begin(), merged.end(),
                     [](const Merged& a, const Merged& b) { return a.first.SL < b.first.SL; });

    TableBill bill;
    double taxed = 0;
    for (const Merged& m : merged) {
        TableBillRow row;
        static_cast<TableOrderLine&>(row) = m.first;
        row.SL = qint64(bill.rows.size()) + 1;
        row.QTY = m.QTY;
        row.AMOUNT = money::r2(m.AMOUNT);
        row.IR = row.TAX > 0 ? QStringLiteral("*") : QStringLiteral(" ");
        if (row.TAX > 0) {
            bill.vatp = row.TAX;
            taxed += row.AMOUNT;
            bill.vatam += row.AMOUNT * row.TAX / 100;
        }
        bill.TOT += row.AMOUNT;
        bill.rows.push_back(std::move(row));
    }
    bill.TOT = money::r2(bill.TOT);
    bill.vaton = money::rupees(taxed);
    bill.vatam = money::r2(bill.vatam);
    const double typed = footerNumber(discountText);
    bill.DISP = typed > 0 ? typed : 0;
    bill.DISPAM = money::r2(bill.TOT * bill.DISP / 100);
    bill.net = money::rupees(bill.TOT + bill.vatam - bill.DISPAM);
    bill.TXTTOT = format::threesMaskText(bill.TOT);
    bill.TXTTXP = money::plainText(bill.vatp);
    bill.txtnet = format::threesMaskText(bill.net);
    if (!bill.rows.empty())
        bill.waiter = bill.rows.front().WT_NAME;
    return bill;
}

std::optional<QString> ITEM_NAME_FETCH(const QString& name, Line& line, QSqlDatabase db)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!db::run(q,
                 QStringLiteral("SELECT SG_CODE, SG_NAME, PRICE, TAX FROM %1 WHERE SG_NAME = ? "
                                "ORDER BY rowid")
                     .arg(db::yt("SCHEEM")),
                 {name}) ||
        !q.next())
        return QString::fromLatin1(kItemNotFound);
    line.ICODE = q.value(0).toString();
    line.ITEM = q.value(1).toString();
    line.PR_A_F_S = line.BFD_RATE = q.value(2).toDouble();
    line.TAXP = line.IGST_RATE = q.value(3).toDouble();
    return std::nullopt;
}

std::vector<qint64> TBLREF(QSqlDatabase db)
{
    std::vector<qint64> numbers;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (db::run(q, QStringLiteral("SELECT TBL_NO FROM %1 ORDER BY TBL_NO")
                       .arg(db::quoted(QStringLiteral("TBL")))))
        while (q.next())
            numbers.push_back(q.value(0).toLongLong());
    return numbers;
}

QString TABLE_NO_CHECK(qint64 number, QSqlDatabase db)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (db::run(q,
                QStringLiteral("SELECT TBL_NAME FROM %1 WHERE TBL_NO = ? ORDER BY rowid")
                    .arg(db::quoted(QStringLiteral("TBL"))),
                {number}) &&
        q.next())
        return q.value(0).toString();
    return {};
}

ItemListStep ITSEL(ItemListSearch& s, int scol, const QRect& gridTwips, const QRect& cellTwips,
                   const QStringList& entries, int keyCode)
{
    ItemListStep step;
    if (scol != 1)
        return step;
    step.list = ListPlace{gridTwips.left() + cellTwips.left(),
                          gridTwips.top() + cellTwips.top() + 300, cellTwips.width()};
    const auto trimmedLength = [&s] { return int(format::trimBlanks(s.XX).size()); };
    if (keyCode == 8) {
        s.L3 = trimmedLength();
        s.XX = s.L3 > 0 ? s.XX.left(s.L3 - 1) : QString();
        s.XXX = s.XX;
        s.L2 = s.L3;
        return step;
    }
    s.XX += QChar(keyCode);
    const QString sought = format::withoutTrailingBlanks(s.XX).toString().toLower();
    s.L1 = int(sought.size());
    for (int i = 1; i < entries.size(); ++i) {
        if (entries[i].toLower().left(s.L1) == sought) {
            step.selected = i;
            s.XXX = s.XX.left(s.L1);
            s.L2 = s.L1;
            s.I1 = i;
            s.KK = 0;
            s.CHFI = 1;
            return step;
        }
        s.CHFI = 0;
    }
    // No entry goes on with the text: the last match stays highlighted.
    step.selected = s.I1;
    s.L3 = trimmedLength();
    if (s.CHFI == 0 && s.L3 > 0) {
        s.XX = s.XX.left(s.L3 - 1);
        s.XXX = s.XX;
        s.L2 = s.L3;
        step.focusEditor = true;
    } else {
        s.XX = s.XXX;
    }
    step.editorText = s.XX;
    return step;
}

}  // namespace lekha::entry
