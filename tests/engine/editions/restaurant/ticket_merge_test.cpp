/*
 * Checks how open ticket lines become one bill, from the stored rows to the rounded net. Tickets
 * are saved through the order store or put straight into its table; openTicketLines then reads the
 * unbilled lines of one table or customer number from one year's books, and mergeTicketLines
 * groups them into rows and works out the totals. The merge needs no data file, so its arithmetic
 * is tested on lists made by hand, while the reading tests open a file first. One further test
 * fills a line from a product found by its name.
 */
#include "engine/editions/restaurant/ticket_merge.h"
#include "engine/db/database.h"
#include "engine/entry/order_store.h"
#include "support/made_masters.h"
#include "support/process_books.h"
#include "support/test_data_file.h"
#include "support/two_years.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::entry;
using namespace lekha::restaurant;

// A merged row charges what its tickets charged: an item at another rate is a row of its own,
// and the stored amounts are added (two samosas at 2.50, each ticket 3 in whole rupees, are 6).
TEST(TableMerge, LinesOfOneItemAtOneRateMergeAndChargeWhatTheirTicketsCharged)
{
    // The values run serial, code, item, rate, quantity, amount, tax, waiter, ticket number. The
    // list is out of serial order, spells tea in three ways and gives it two rates and two taxes,
    // so each grouping rule changes the result.
    const std::vector<OpenTicketLine> lines = {
        {4, "T1", "Tea", 50, 2, 100, 5, "Raju", 11},
        {2, "C1", "Coffee", 30, 1, 30, 0, "Somu", 12},
        {5, "T2", "tea", 55, 1, 55, 12, "Anil", 13},
        {6, "T3", "TEA", 50, 3, 150, 12, "Anil", 14},
        {7, "S1", "Samosa", 2.5, 1, 3, 0, "Anil", 14},
        {8, "S1", "samosa", 2.5, 1, 3, 0, "Anil", 15},
    };
    const TicketBill bill = mergeTicketLines(lines, QString());
    ASSERT_EQ(bill.rows.size(), 4u);
    // Coffee is second in the list but has serial 2 against tea's 4, so it comes first. The rows
    // are then numbered afresh from 1, and the stored serials do not reach the bill.
    EXPECT_EQ(bill.rows[0].ITEM, "Coffee") << "listed in the stored serial order";
    EXPECT_EQ(bill.rows[0].SL, 1);
    EXPECT_EQ(bill.rows[0].IR, " ");
    // Tea and TEA at 50 join whatever their case: 2 + 3 is 5 and 100 + 150 is 250. The code, tax,
    // waiter and ticket number stay those of the first line, so the 12 % on the later TEA is not
    // seen in this row.
    const MergedTicketRow& tea = bill.rows[1];
    EXPECT_EQ(tea.SL, 2);
    EXPECT_EQ(tea.QTY, 5);
    EXPECT_EQ(tea.RATE, 50);
    EXPECT_EQ(tea.AMOUNT, 250);
    EXPECT_EQ(tea.ICODE, "T1");
    EXPECT_EQ(tea.TAX, 5);
    EXPECT_EQ(tea.WT_NAME, "Raju");
    EXPECT_EQ(tea.KOT_NO, 11);
    EXPECT_EQ(tea.IR, "*");
    const MergedTicketRow& dearer = bill.rows[2];
    EXPECT_EQ(dearer.ITEM, "tea") << "another rate, a row of its own";
    EXPECT_EQ(dearer.QTY, 1);
    EXPECT_EQ(dearer.RATE, 55);
    EXPECT_EQ(dearer.AMOUNT, 55);
    EXPECT_EQ(dearer.TAX, 12);
    // The amount is 3 + 3 = 6. Working it out again from the merged row, 2 at 2.50, would give 5
    // and charge less than the tickets did.
    EXPECT_EQ(bill.rows[3].ITEM, "Samosa");
    EXPECT_EQ(bill.rows[3].QTY, 2);
    EXPECT_EQ(bill.rows[3].AMOUNT, 6);
    double tickets = 0;
    for (const OpenTicketLine& l : lines)
        tickets += l.AMOUNT;
    // Merging must not change what is owed: 100 + 30 + 55 + 150 + 3 + 3 is 341 both before and
    // after.
    EXPECT_EQ(bill.TOT, tickets);
    EXPECT_EQ(bill.TOT, 341);
    // Only the taxed rows count, 250 + 55; the coffee and the samosas are left out.
    EXPECT_EQ(bill.vaton, 305);
    EXPECT_DOUBLE_EQ(bill.vatam, 36.6);  // the last taxed row's 12% of 250 and 55
    // 341 + 36.60 is 377.60, which the net rounds to 378. The VAT itself keeps its paise.
    EXPECT_EQ(bill.net, 378);
    EXPECT_EQ(bill.txtnet, "378.00");
    // The waiter is the one on the first listed row, the coffee's Somu, and not Raju, whose line
    // comes first in the input.
    EXPECT_EQ(bill.waiter, "Somu");
}

// The VAT is the last taxed row's rate on every taxed amount, the amounts kept in whole rupees
// as each is added; an untaxed row changes neither.
TEST(TableMerge, TheLastTaxedRowsRateIsChargedOnEveryTaxedAmountAndTheDiscountTyped)
{
    // The order of the lines decides the rate: the same 300 is charged 37.50 when 12.5 % comes
    // last and 15 when 5 % does, and untaxed water after them does not reset it. In the third case
    // 10.4 becomes 10, then 20.4 becomes 20; rounding only the sum of 20.8 would give 21.
    const struct {
        const char* what;
        std::vector<OpenTicketLine> lines;
        double vatp, vaton, vatam;
        const char* TXTTXP;
    } cases[] = {
        {"5 % then 12.5 %",
         {{1, "", "Soup", 100, 1, 100, 5, "", 1}, {2, "", "Roti", 200, 1, 200, 12.5, "", 1}},
         12.5,
         300,
         37.5,
         "12.5"},
        {"12.5 % then 5 %, then untaxed",
         {{1, "", "Roti", 200, 1, 200, 12.5, "", 1},
          {2, "", "Soup", 100, 1, 100, 5, "", 1},
          {3, "", "Water", 20, 1, 20, 0, "", 1}},
         5,
         300,
         15,
         "5"},
        {"whole rupees after each amount",
         {{1, "", "Tea", 10.4, 1, 10.4, 5, "", 1}, {2, "", "Bun", 10.4, 1, 10.4, 5, "", 1}},
         5,
         20,
         1,
         "5"},
        {"nothing taxed", {{1, "", "Water", 20, 1, 20, 0, "", 1}}, 0, 0, 0, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TicketBill bill = mergeTicketLines(c.lines, QString());
        EXPECT_EQ(bill.vatp, c.vatp);
        EXPECT_EQ(bill.vaton, c.vaton);
        EXPECT_DOUBLE_EQ(bill.vatam, c.vatam);
        EXPECT_EQ(bill.TXTTXP, c.TXTTXP);
    }

    // The discount is a per cent read from typed text: 10 on 250 gives 25. Text that is not a
    // plain number counts as none, and that includes "5%" with its sign, which does not give 5 %.
    const struct {
        const char* typed;
        double DISPAM;
    } discounts[] = {{"10", 25}, {"", 0}, {"0", 0}, {"-5", 0}, {"abc", 0}, {"5%", 0}};
    for (const auto& c : discounts)
        EXPECT_EQ(mergeTicketLines({{1, "", "Thali", 250, 1, 250, 0, "", 1}},
                                   QString::fromLatin1(c.typed))
                      .DISPAM,
                  c.DISPAM)
            << c.typed;
    const TicketBill none = mergeTicketLines({}, QString());
    EXPECT_TRUE(none.rows.empty());
    EXPECT_EQ(none.TXTTOT, ".00");
}

TEST(TableMerge, OnlyTheTablesOpenLinesWithAQuantityAreRead)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    // Each row that must be left out breaks one condition: billed, quantity 0, quantity below 0,
    // or another table. A condition dropped from the reading would let in a row that can be told
    // by its name.
    const struct {
        int table, blr;
        double qty;
        const char* item;
    } rows[] = {{7, 0, 2, "Tea"},    {7, 1, 1, "Billed"},      {7, 0, 0, "Nothing"},
                {7, 0, -1, "Minus"}, {8, 0, 1, "Other table"}, {7, 0, 1, "D'Souza's Special"}};
    // The values are bound and not written into the SQL text, so the quotes in D'Souza's Special
    // reach the table as they are. Only the table name is put into the statement.
    for (const auto& r : rows)
        file.exec(QStringLiteral("INSERT INTO %1 (TBL_NO, BLR, QTY, ITEM, RATE, SL) "
                                 "VALUES (?, ?, ?, ?, 10, 1)")
                      .arg(db::yt("KOT")),
                  {r.table, r.blr, r.qty, QString::fromLatin1(r.item)});
    const auto read = openTicketLines(test::workingBooks(), 7, kOrderKind);
    ASSERT_TRUE(read.ok()) << read.error().toStdString();
    const std::vector<OpenTicketLine>& open = *read;
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0].ITEM, "Tea");
    EXPECT_EQ(open[1].ITEM, "D'Souza's Special");
}

TEST(ItemNameFetch, AProductByItsNameGivesItsCodeRateAndTax)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    test::MadeProduct pen = test::madeProduct("P1", "Pen");
    pen.price = 12.5;
    pen.tax = 18;
    test::addProduct(pen);
    test::addProduct(test::madeProduct("B1", "Baba's Tea"));
    // No price or tax at all, as older files hold it.
    file.exec(QStringLiteral("UPDATE %1 SET PRICE = NULL, TAX = NULL WHERE SG_CODE = 'B1'")
                  .arg(db::yt("SCHEEM")));
    // The quantity is set before the lookup to show that the lookup fills in code, rate and tax
    // around it.
    Line line;
    line.QTY = 3;
    // Success is std::nullopt here; a returned text is the reason for failing.
    EXPECT_EQ(productLineByName(test::workingBooks(), QStringLiteral("Pen"), line), std::nullopt);
    EXPECT_EQ(line.ICODE, "P1");
    EXPECT_EQ(line.PR_A_F_S, 12.5);
    EXPECT_EQ(line.TAXP, 18);
    EXPECT_EQ(line.QTY, 3) << "a quantity there stays";

    // A NULL price and tax must read as 0 and not fail the lookup. The quantity stays 0, so none
    // is filled in for the user. The name also has a quote in it, which the lookup has to cope
    // with.
    Line empty;
    EXPECT_EQ(productLineByName(test::workingBooks(), QStringLiteral("Baba's Tea"), empty),
              std::nullopt);
    EXPECT_EQ(empty.PR_A_F_S, 0);
    EXPECT_EQ(empty.TAXP, 0);
    EXPECT_EQ(empty.QTY, 0);

    // The whole line is compared with this copy, so a failed lookup may not clear or half fill the
    // line that the last product left there.
    const Line before = line;
    EXPECT_EQ(productLineByName(test::workingBooks(), QStringLiteral("Ink"), line),
              QString::fromLatin1(kItemNotFound));
    EXPECT_EQ(line, before);
    EXPECT_STREQ(kItemNotFound, "ITEM  NOT FOUND");
}

// The customer-number merge of the order and claim windows (on the customer number of TXTTBL),
// which no control calls: two open orders of one customer number give one bill of both
// orders' lines.
TEST(TableMerge, TwoOpenOrdersOfOneCustomerNumberBecomeOneBill)
{
    // Each kind runs on a data file of its own, so its orders are numbered from 1 again and the
    // ticket numbers expected below hold for both.
    for (const OrderKind* kind : {&kOrderKind, &kClaimKind}) {
        test::TestDataFile file;
        ASSERT_TRUE(file.ok());
        OrderStore store(*kind, test::workingBooks());
        // The number is drawn while the order is built, and each order is saved before the next is
        // built, which gives the first two the numbers 1 and 2. The customer number goes into the
        // table field, the one openTicketLines selects by.
        const auto order = [&store](
                               qint64 customer,
                               std::vector<std::tuple<const char*, double, double, double>> lines) {
            Order o;
            o.number = *store.nextNumber();
            o.date = QDate(2024, 6, 15);
            o.staff = QStringLiteral("Suresh");
            o.table = customer;
            o.party.name = QStringLiteral("Ravi");
            for (const auto& [item, qty, rate, tax] : lines) {
                OrderLine l;
                l.ITEM = QString::fromLatin1(item);
                l.QTY = qty;
                l.RATE = rate;
                l.AMOUNT = qty * rate;
                l.TAX = tax;
                o.lines.push_back(l);
            }
            return o;
        };
        ASSERT_TRUE(store
                        .save(order(3, {{"Crown", 2, 10, 0}, {"Bridge", 1, 100, 5}}),
                              QStringLiteral("admin"))
                        .saved);
        ASSERT_TRUE(store
                        .save(order(3, {{"Crown", 1, 12, 0}, {"Filling", 1, 50, 0}}),
                              QStringLiteral("admin"))
                        .saved);
        ASSERT_TRUE(
            store.save(order(4, {{"Other customer", 1, 999, 0}}), QStringLiteral("admin")).saved);
        const auto read = openTicketLines(test::workingBooks(), 3, *kind);
        ASSERT_TRUE(read.ok()) << read.error().toStdString();
        const std::vector<OpenTicketLine>& open = *read;
        // Two lines from each order of customer 3. The line of 999 belongs to customer 4 and would
        // show at once in the total.
        ASSERT_EQ(open.size(), 4u) << kind->table;
        const TicketBill bill = mergeTicketLines(open, QStringLiteral("10"));
        ASSERT_EQ(bill.rows.size(), 4u) << kind->table;
        // The rows go by serial within the order first, so both Crowns, each the first line of its
        // order, come before Bridge and Filling, the second lines.
        EXPECT_EQ(bill.rows[0].ITEM, "Crown");
        EXPECT_EQ(bill.rows[0].QTY, 2);
        EXPECT_EQ(bill.rows[0].RATE, 10);
        EXPECT_EQ(bill.rows[0].AMOUNT, 20);
        EXPECT_EQ(bill.rows[0].KOT_NO, 1);
        EXPECT_EQ(bill.rows[1].ITEM, "Crown");
        EXPECT_EQ(bill.rows[1].RATE, 12) << "the other order's rate, a row of its own";
        EXPECT_EQ(bill.rows[1].AMOUNT, 12);
        EXPECT_EQ(bill.rows[1].KOT_NO, 2);
        EXPECT_EQ(bill.rows[2].ITEM, "Bridge");
        EXPECT_EQ(bill.rows[3].ITEM, "Filling");
        EXPECT_EQ(bill.rows[3].KOT_NO, 2) << "the second order's own line";
        // 20 + 12 + 100 + 50 is 182. VAT is 5 % of Bridge's 100, the only taxed amount, and the
        // discount is 10 % of 182.
        EXPECT_EQ(bill.TOT, 182);
        EXPECT_EQ(bill.vatam, 5);
        EXPECT_DOUBLE_EQ(bill.DISPAM, 18.2);
        // 182 - 18.20 + 5 is 168.80, rounded to 169.
        EXPECT_EQ(bill.net, 169);
        EXPECT_EQ(bill.txtnet, "169.00");

        // A billed order is no longer merged.
        file.exec(QStringLiteral("UPDATE %1 SET BLR = 1 WHERE KOT_NO = 1")
                      .arg(orderTable(test::workingBooks(), *kind)));
        // The lines must be read again, as the list above was taken before the order was marked
        // billed. What is left is the second order alone, 12 + 50 = 62.
        const auto left = openTicketLines(test::workingBooks(), 3, *kind);
        ASSERT_TRUE(left.ok()) << left.error().toStdString();
        const TicketBill rest = mergeTicketLines(*left, QString());
        ASSERT_EQ(rest.rows.size(), 2u);
        EXPECT_EQ(rest.rows[0].RATE, 12) << "the rate of the open order's line";
        EXPECT_EQ(rest.TOT, 62);
    }
}

// The open lines merged into a bill are those of the year the bill is made in.
TEST(TableMerge, TheOpenLinesAreReadFromTheBooksOfTheYearTheBillIsMadeIn)
{
    test::TwoYears y;
    // Both years get an order on the same table number, alike but for the date and the item. The
    // item's name is thus the one sign of which year's books a line was read from.
    for (const auto& [books, item, date] : {std::tuple{y.last, "Tea", QDate(2024, 6, 15)},
                                            std::tuple{y.current, "Coffee", test::kYear5Day}}) {
        OrderStore store(kOrderKind, books);
        Order o;
        o.number = *store.nextNumber();
        o.date = date;
        o.staff = QStringLiteral("Suresh");
        o.table = 3;
        o.party.name = QStringLiteral("Ravi");
        OrderLine l;
        l.ITEM = QString::fromLatin1(item);
        l.QTY = 2;
        l.RATE = 10;
        l.AMOUNT = 20;
        o.lines.push_back(l);
        const OrderSaveResult saved = store.save(o, QStringLiteral("admin"));
        ASSERT_TRUE(saved.saved) << item << ": " << saved.message.toStdString();
    }
    // Reading starts only after both years are filled. If the books were mixed, a read would give
    // two lines or the other year's item.
    for (const auto& [books, item] : {std::pair{y.last, "Tea"}, std::pair{y.current, "Coffee"}}) {
        const auto read = openTicketLines(books, 3, kOrderKind);
        ASSERT_TRUE(read.ok()) << read.error().toStdString();
        ASSERT_EQ(read->size(), 1u) << item;
        EXPECT_EQ(read->front().ITEM, QString::fromLatin1(item));
    }
}
