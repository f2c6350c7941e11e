/*
 * Stores a restaurant table's tickets and the bill merged from them in the working books, so a
 * table's tickets are to be stored before its bill.
 */
#include "support/test_settings.h"
#include "support/table_bills.h"

#include "engine/editions/restaurant/restaurant_kinds.h"
#include "engine/editions/restaurant/table_bill.h"
#include "engine/entry/document_store.h"
#include "engine/entry/order_store.h"
#include "support/made_masters.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

namespace lekha::test {

void storeTicket(qint64 number, qint64 table, const QString& item, double qty, double rate)
{
    entry::Order o;
    o.number = number;
    // The ticket always carries today's date, while storeTableBill takes its date from the caller.
    o.date = QDate::currentDate();
    o.table = table;
    o.staff = QStringLiteral("Ramu");
    entry::OrderLine l;
    l.ITEM = item;
    l.QTY = qty;
    l.RATE = rate;
    // The plain product, not rounded here: 3 at 12.5 gives 37.5.
    l.AMOUNT = qty * rate;
    o.lines = {l};
    holdProducts({item});
    const entry::OrderSaveResult saved =
        entry::OrderStore(restaurant::kKotKind, workingBooks()).save(o, QString());
    EXPECT_TRUE(saved.saved) << saved.message.toStdString();
}

void storeTableBill(qint64 number, qint64 table, const QDate& date)
{
    entry::Document bill;
    bill.header.number = number;
    bill.header.date = date;
    const auto merge = restaurant::mergeTableTickets(workingBooks(), table);
    // A failed merge ends only this function, before *merge is read; the calling test runs on with
    // no bill stored.
    ASSERT_TRUE(merge.ok()) << merge.error().toStdString();
    restaurant::takeMerge(bill, table, *merge);
    // Comes after takeMerge, so the bill is saved with a default footer whatever the merge put
    // there.
    bill.footer = entry::BillFooter{};
    const entry::SaveResult saved =
        entry::DocumentStore(restaurant::kTableBillKind, programContext())
            .save(bill, QTime(20, 0), false);
    EXPECT_TRUE(saved.saved) << saved.message.toStdString();
}

}  // namespace lekha::test
