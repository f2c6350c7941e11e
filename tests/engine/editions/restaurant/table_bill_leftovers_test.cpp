// The table-billing routines the receipt, journal and older sales-return designs carry with
// nothing that calls them are the restaurant's own, on its kitchen tickets: billcal is
// openTableLines with billcal, TABLE_NO_CHECK and TBLREF read the code master, ITEM_NAME_FETCH
// the products, KOT_VALIDATE_WT and KOT_VALIDATE_WT2 are ticketRefusal, ITEM_CODE_FETCH is
// takeProduct, OLD_SALE_SAVE_D the table bill's save, and FILLFIELDS and GRID_ADD_ROW work on the
// table bill's lines.
#include "engine/db/database.h"
#include "engine/editions/restaurant/restaurant_kinds.h"
#include "engine/editions/restaurant/table_bill.h"
#include "engine/entry/order_store.h"
#include "engine/entry/unreached_routines.h"
#include "engine/shell/globals.h"
#include "support/test_data_file.h"

#include <gtest/gtest.h>

using namespace lekha;

namespace {

entry::OrderLine ticketLine(const char* item, double qty, double rate, double tax)
{
    entry::OrderLine l;
    l.ICODE = QStringLiteral("7");
    l.ITEM = QString::fromLatin1(item);
    l.QTY = qty;
    l.RATE = rate;
    l.AMOUNT = entry::wholeRupeeAmount(qty, rate).value_or(0);
    l.TAX = tax;
    return l;
}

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

TEST(TableBillLeftovers, BillcalMergesATablesOpenTicketsAtTheFirstLinesSerialAndRate)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    file.exec(
        QStringLiteral("INSERT INTO TBL (TBL_NO, TBL_NAME, BNR) VALUES (5, 'T5', 0), "
                       "(6, 'T6', 0)"));
    entry::OrderStore tickets(restaurant::kKotKind);
    ASSERT_TRUE(tickets
                    .save(ticket(1, 5, {ticketLine("TEA", 2, 10, 0), ticketLine("VADA", 0, 20, 5)}),
                          QString(), QTime(19, 0))
                    .saved);
    ASSERT_TRUE(
        tickets.save(ticket(2, 5, {ticketLine("TEA", 3, 12, 0)}), QString(), QTime(19, 5)).saved);
    ASSERT_TRUE(
        tickets.save(ticket(3, 5, {ticketLine("DOSA", 1, 40, 5)}), QString(), QTime(19, 9)).saved);
    ASSERT_TRUE(tickets.cancel(3).done) << "a cancelled ticket is no open line";

    QSqlDatabase db = file.db();
    const entry::TableBill bill =
        entry::billcal(entry::openTableLines(5, db, restaurant::kKotKind), QString());
    ASSERT_EQ(bill.rows.size(), 1u) << "the line of quantity 0 and the cancelled ticket are out";
    EXPECT_EQ(bill.rows[0].ITEM, "TEA");
    EXPECT_EQ(bill.rows[0].QTY, 5);
    EXPECT_EQ(bill.rows[0].AMOUNT, 50) << "the first line's price times the quantities";
    EXPECT_EQ(bill.rows[0].SL, 1);
    EXPECT_EQ(bill.rows[0].IR, " ") << "no tax, no mark";
    EXPECT_EQ(bill.waiter, "Ramu");

    EXPECT_TRUE(
        entry::billcal(entry::openTableLines(6, db, restaurant::kKotKind), QString()).rows.empty())
        << "a table without tickets bills nothing";
    EXPECT_EQ(entry::TABLE_NO_CHECK(5, db), "T5");
    EXPECT_EQ(entry::TABLE_NO_CHECK(9, db), QString());
}

TEST(TableBillLeftovers, FillFieldsTakesThePickedCodeAndNameAndNothingElse)
{
    G().reset();
    G().PICKED_CODE = QStringLiteral("12");
    G().PICKED_NAME = QStringLiteral("Ramu");
    entry::OrderLine line = ticketLine("TEA", 2, 10, 5);
    QString nameBox = QStringLiteral("Somu");
    restaurant::FILLFIELDS(line, nameBox);
    EXPECT_EQ(line.ICODE, "12");
    EXPECT_EQ(nameBox, "Ramu");
    EXPECT_EQ(line.ITEM, "TEA");
    EXPECT_EQ(line.AMOUNT, 20);
}

TEST(TableBillLeftovers, GridAddRowAddsALineOnlyAfterACompletedOneOnABillNotPrinted)
{
    struct Case {
        const char* name;
        std::vector<entry::OrderLine> lines;
        bool printed;
        bool added;
    };
    const Case cases[] = {
        {"after a line with an amount", {ticketLine("TEA", 2, 10, 5)}, false, true},
        {"the bill is printed", {ticketLine("TEA", 2, 10, 5)}, true, false},
        {"the newest line has no amount", {ticketLine("TEA", 2, 10, 5), ticketLine("DOSA", 0, 40, 5)},
         false, false},
        {"no line at all", {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<entry::OrderLine> lines = c.lines;
        EXPECT_EQ(restaurant::GRID_ADD_ROW(lines, c.printed), c.added);
        ASSERT_EQ(lines.size(), c.lines.size() + (c.added ? 1 : 0));
        if (c.added)
            EXPECT_TRUE(lines.back().isEmpty());
    }
}
