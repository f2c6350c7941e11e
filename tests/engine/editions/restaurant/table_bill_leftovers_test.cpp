// The table-billing routines the receipt, journal and older sales-return designs carry with
// nothing that calls them are the restaurant's own, on its kitchen tickets: billcal is
// openTicketLines with mergeTicketLines, TABLE_NO_CHECK reads the code master, TBLREF is
// allTableNumbers,
// ITEM_NAME_FETCH is productLineByName on the products, KOT_VALIDATE_WT and KOT_VALIDATE_WT2 are
// ticketRefusal, ITEM_CODE_FETCH is takeProduct, OLD_SALE_SAVE_D the table bill's save, and
// FILLFIELDS and GRID_ADD_ROW work on the table bill's lines.
#include "engine/db/database.h"
#include "engine/editions/restaurant/restaurant_kinds.h"
#include "engine/editions/restaurant/table_bill.h"
#include "engine/entry/order_store.h"
#include "engine/entry/unreached_routines.h"
#include "support/code_masters.h"
#include "support/made_masters.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;

namespace {

// Every line gets the code 7 whatever its item, so a merge that parts TEA from VADA cannot be
// doing it by code. The amount comes from quantity and rate, as in 2 at 10 giving 20, and the
// ticket tests below count on that.
entry::OrderLine ticketLine(const char* item, double qty, double rate, double tax)
{
    entry::OrderLine l;
    l.ICODE = QStringLiteral("7");
    l.ITEM = QString::fromLatin1(item);
    l.QTY = qty;
    l.RATE = rate;
    // Where no whole-rupee amount comes back the line is charged 0, so the optional is never read
    // empty.
    l.AMOUNT = entry::wholeRupeeAmount(qty, rate).value_or(0);
    l.TAX = tax;
    return l;
}

// The date and the waiter are the same on each ticket. The merged bill is later expected to name
// this waiter, Ramu. The lines come by value and are moved in, so a braced list can be passed
// straight from the call.
entry::Order ticket(qint64 number, qint64 table, std::vector<entry::OrderLine> lines)
{
    entry::Order o;
    o.number = number;
    o.date = QDate(2024, 6, 15);
    o.table = table;
    o.staff = QStringLiteral("Ramu");
    o.lines = std::move(lines);
    return o;
}

}  // namespace

TEST(TableBillLeftovers, BillcalMergesATablesOpenTicketsItemByItemAtEachRate)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    // Tables 5 and 6 are given codes and 9 is not. The name lookups at the end of the test rest on
    // this: 5 gives T5, 9 gives an empty string.
    test::addCoded(masters::CodeMaster::PaymentType, {{5, "T5"}, {6, "T6"}});
    test::holdProducts({"TEA", "VADA", "DOSA"});
    entry::OrderStore tickets(restaurant::kKotKind, test::workingBooks());
    // The VADA line has quantity 0 but a tax of 5. If it were read as an open line, the bill would
    // have a third row, and a taxed one.
    ASSERT_TRUE(tickets
                    .save(ticket(1, 5, {ticketLine("TEA", 2, 10, 0), ticketLine("VADA", 0, 20, 5)}),
                          QString(), QTime(19, 0))
                    .saved);
    // The same item on a second ticket, at 12 instead of 10. Merging by name alone would give one
    // row of 5; by name and rate there are two.
    ASSERT_TRUE(
        tickets.save(ticket(2, 5, {ticketLine("TEA", 3, 12, 0)}), QString(), QTime(19, 5)).saved);
    ASSERT_TRUE(
        tickets.save(ticket(3, 5, {ticketLine("DOSA", 1, 40, 5)}), QString(), QTime(19, 9)).saved);
    // The cancel has to come before the lines are read, or DOSA would be an open line of table 5
    // as well.
    ASSERT_TRUE(tickets.cancel(3).done) << "a cancelled ticket is no open line";

    QSqlDatabase db = file.db();
    const auto open = restaurant::openTicketLines(test::workingBooks(), 5, restaurant::kKotKind);
    ASSERT_TRUE(open.ok()) << open.error().toStdString();
    const restaurant::TicketBill bill = restaurant::mergeTicketLines(*open, QString());
    // This stops the test on a wrong size, since the loop and the checks after it index two rows.
    ASSERT_EQ(bill.rows.size(), 2u) << "the line of quantity 0 and the cancelled ticket are out";
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bill.rows[i].ITEM, "TEA");
        EXPECT_EQ(bill.rows[i].SL, qint64(i) + 1);
        // An untaxed row holds one space here, not an empty string, so a comparison with "" would
        // fail.
        EXPECT_EQ(bill.rows[i].IR, " ") << "no tax, no mark";
    }
    // The rows keep their tickets' own figures: 2 at 10 is 20 and 3 at 12 is 36.
    EXPECT_EQ(bill.rows[0].QTY, 2);
    EXPECT_EQ(bill.rows[0].AMOUNT, 20);
    EXPECT_EQ(bill.rows[1].QTY, 3) << "the tea at 12 is a line of its own";
    EXPECT_EQ(bill.rows[1].AMOUNT, 36);
    EXPECT_EQ(bill.waiter, "Ramu");

    // Table 6 is known but has no tickets. That is a successful read of an empty list, not an
    // error, and the empty list merges into a bill without rows.
    const auto none = restaurant::openTicketLines(test::workingBooks(), 6, restaurant::kKotKind);
    ASSERT_TRUE(none.ok()) << none.error().toStdString();
    EXPECT_TRUE(restaurant::mergeTicketLines(*none, QString()).rows.empty())
        << "a table without tickets bills nothing";
    EXPECT_EQ(entry::TABLE_NO_CHECK(test::workingBooks(), 5), "T5");
    EXPECT_EQ(entry::TABLE_NO_CHECK(test::workingBooks(), 9), QString());
}

// The picked row also carries an amount of 99. The line must keep its own 20 (2 at 10) and its
// item, which shows that only the code reaches the line and only the name reaches the box.
TEST(TableBillLeftovers, FillFieldsTakesThePickedCodeAndNameAndNothingElse)
{
    masters::PickedRow picked;
    picked.PICKED_CODE = QStringLiteral("12");
    picked.PICKED_NAME = QStringLiteral("Ramu");
    picked.PICKED_AMOUNT = 99;
    entry::OrderLine line = ticketLine("TEA", 2, 10, 5);
    QString nameBox = QStringLiteral("Somu");
    restaurant::FILLFIELDS(picked, line, nameBox);
    EXPECT_EQ(line.ICODE, "12");
    EXPECT_EQ(nameBox, "Ramu");
    EXPECT_EQ(line.ITEM, "TEA");
    EXPECT_EQ(line.AMOUNT, 20);
}

// GRID_ADD_ROW follows only the newest record, numbered and charged, on a bill not printed; the
// record it adds is numbered by its position, and a grid left on column 6 goes back to 0.
TEST(TableBillLeftovers, GridAddRowAddsANumberedRecordOnlyAfterTheNewestCompletedOne)
{
    // An amount of 0 also gives a quantity of 0, but the rate of 10 and tax of 5 stay. A record
    // made by copying the last one would therefore fail the check that a new record is all zero.
    const auto record = [](qint64 sl, double amount) {
        restaurant::MergedTicketRow r;
        r.SL = sl;
        r.ITEM = QStringLiteral("TEA");
        r.QTY = amount > 0 ? 2 : 0;
        r.RATE = 10;
        r.AMOUNT = amount;
        r.TAX = 5;
        return r;
    };
    // The current record is an index from 0, so with two records the newest is 1. The column is
    // given before and after because the routine changes it through a reference.
    struct Case {
        const char* name;
        std::vector<restaurant::MergedTicketRow> records;
        int current;
        bool printed;
        int column;  // before
        bool added;
        int columnAfter;
    };
    // Two column rules show here. Adding a record sets the column to 0 from wherever it was, as 3
    // and 6 both show. Without an addition only column 6 goes back to 0, and only while a record
    // is current and the bill is not printed; past the last record, or printed, 6 stays 6.
    const Case cases[] = {
        {"the newest with an amount", {record(1, 20)}, 0, false, 3, true, 0},
        {"the third after two", {record(1, 20), record(2, 20)}, 1, false, 6, true, 0},
        {"the bill is printed", {record(1, 20)}, 0, true, 6, false, 6},
        {"past the last record", {record(1, 20)}, 1, false, 6, false, 6},
        {"an older record is current", {record(1, 20), record(2, 20)}, 0, false, 6, false, 0},
        {"an older record, another column", {record(1, 20), record(2, 20)}, 0, false, 3, false, 3},
        {"the newest has no amount", {record(1, 20), record(2, 0)}, 1, false, 6, false, 0},
        {"the newest has no number", {record(0, 20)}, 0, false, 2, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The routine appends to the list it is given, so each case works on a copy and the
        // table's own list still tells the size before the call.
        std::vector<restaurant::MergedTicketRow> records = c.records;
        int column = c.column;
        EXPECT_EQ(restaurant::GRID_ADD_ROW(records, c.current, column, c.printed), c.added);
        EXPECT_EQ(column, c.columnAfter);
        ASSERT_EQ(records.size(), c.records.size() + (c.added ? 1 : 0));
        if (!c.added)
            continue;
        const restaurant::MergedTicketRow& added = records.back();
        // The size is read after the addition, so a grid of two records must give the new one
        // number 3.
        EXPECT_EQ(added.SL, qint64(records.size())) << "numbered by its position";
        EXPECT_TRUE(added.ITEM.isEmpty());
        EXPECT_EQ(added.QTY + added.RATE + added.AMOUNT + added.TAX, 0);
    }
}
