/*
 * Reads the open lines of one kind of order in a single query and turns them into display rows,
 * closing each order with a count of its lines. The query's sort by number keeps an order's lines
 * together, and a change of number ends one group and starts the next. Orders 7 with two lines and
 * 9 with one give five rows: two lines, a total of 2, one line, and a total of 1 marked last.
 */
#include "engine/entry/order_list.h"

#include "engine/base/money.h"
#include "engine/db/database.h"
#include "engine/entry/doc_rows.h"

#include <QDate>
#include <QSqlQuery>

namespace lekha::entry {

namespace {

OpenListRow totalRow(int count)
{
    OpenListRow t;
    t.kind = OpenListRow::Total;
    // Three empty cells for date, customer and number put the text under ITEM.
    t.cells = {QString(), QString(), QString(),
               QStringLiteral("TOTAL ITEM") + QStringLiteral(" = ") + QString::number(count)};
    return t;
}

}  // namespace

db::Result<std::vector<OpenListRow>> openListRows(const db::Books& books, const OrderKind& kind)
{
    std::vector<OpenListRow> rows;
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    // The tail settles how many columns the query returns: values 8 to 10 exist for a claim, only
    // value 8 otherwise. The cells below must test the same listTail.
    const QString tail = kind.listTail == OpenListTail::LabWarrantyVerification
                             ? QStringLiteral("D_LAB, D_WAR_NO, D_VERI_NO")
                             : QStringLiteral("WT_NAME");
    QString error;
    if (!db::run(q,
                 QStringLiteral("SELECT KOT_NO, BILL_DT, P_NAME, ITEM, D_TOOTH_NO, D_SHADE, "
                                "QTY, RATE, %2 FROM %1 WHERE COALESCE(BLR, 0) < 1 "
                                "ORDER BY KOT_NO, SL")
                     .arg(books.table(QString::fromLatin1(kind.table)), tail),
                 {}, &error))
        return db::failureOf(QStringLiteral("The open lines"), {error});
    // Tells the first row apart from a change of number; previous starts at 0, so comparing
    // numbers alone would miss an order numbered 0.
    bool first = true;
    qint64 previous = 0;
    QString customer;
    int count = 0;
    while (q.next()) {
        const qint64 number = q.value(0).toLongLong();
        OpenListRow r;
        if (first || number != previous) {
            if (!first)
                rows.push_back(totalRow(count));
            first = false;
            previous = number;
            count = 0;
            customer = shownText(q.value(2));
            r.cells << q.value(1).toDate().toString(QStringLiteral("dd-MM-yyyy")) << customer;
        } else {
            r.kind = OpenListRow::FurtherLine;
            r.cells << QString() << QString();
        }
        ++count;
        r.cells << QString::number(number) << shownText(q.value(3)) << shownText(q.value(4))
                << shownText(q.value(5)) << money::plainText(q.value(6).toDouble())
                << money::plainText(q.value(7).toDouble());
        if (kind.listTail == OpenListTail::LabWarrantyVerification) {
            r.cells << shownText(q.value(8)) << shownText(q.value(9)) << shownText(q.value(10));
        } else {
            // Compared with the customer kept from the order's first row, so further lines drop
            // the same name too.
            const QString staff = shownText(q.value(8));
            r.cells << (kind.listTail == OpenListTail::StaffButNotCustomer && staff == customer
                            ? QString()
                            : staff);
        }
        rows.push_back(std::move(r));
    }
    // next() also returns false when reading fails, so without this check a list cut short would
    // pass for the whole.
    if (!db::allRead(q, &error))
        return db::failureOf(QStringLiteral("The open lines"), {error});
    // The loop closes an order only when the next one starts, so the last is closed here.
    if (!first) {
        rows.push_back(totalRow(count));
        rows.back().last = true;
    }
    return rows;
}

}  // namespace lekha::entry
