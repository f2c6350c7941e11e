#include "engine/db/database.h"
#include "engine/entry/order_store.h"
#include "engine/entry/unreached_routines.h"
#include "support/test_data_file.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::entry;

// A merged row charges what its tickets charged: an item at another rate is a row of its own,
// and the stored amounts are added (two samosas at 2.50, each ticket 3 in whole rupees, are 6).
TEST(TableMerge, LinesOfOneItemAtOneRateMergeAndChargeWhatTheirTicketsCharged)
{
    const std::vector<TableOrderLine> lines = {
        {4, "T1", "Tea", 50, 2, 100, 5, "Raju", 11},
        {2, "C1", "Coffee", 30, 1, 30, 0, "Somu", 12},
        {5, "T2", "tea", 55, 1, 55, 12, "Anil", 13},
        {6, "T3", "TEA", 50, 3, 150, 12, "Anil", 14},
        {7, "S1", "Samosa", 2.5, 1, 3, 0, "Anil", 14},
        {8, "S1", "samosa", 2.5, 1, 3, 0, "Anil", 15},
    };
    const TableBill bill = billcal(lines, QString());
    ASSERT_EQ(bill.rows.size(), 4u);
    EXPECT_EQ(bill.rows[0].ITEM, "Coffee") << "listed in the stored serial order";
    EXPECT_EQ(bill.rows[0].SL, 1);
    EXPECT_EQ(bill.rows[0].IR, " ");
    const TableBillRow& tea = bill.rows[1];
    EXPECT_EQ(tea.SL, 2);
    EXPECT_EQ(tea.QTY, 5);
    EXPECT_EQ(tea.RATE, 50);
    EXPECT_EQ(tea.AMOUNT, 250);
    EXPECT_EQ(tea.ICODE, "T1");
    EXPECT_EQ(tea.TAX, 5);
    EXPECT_EQ(tea.WT_NAME, "Raju");
    EXPECT_EQ(tea.KOT_NO, 11);
    EXPECT_EQ(tea.IR, "*");
    const TableBillRow& dearer = bill.rows[2];
    EXPECT_EQ(dearer.ITEM, "tea") << "another rate, a row of its own";
    EXPECT_EQ(dearer.QTY, 1);
    EXPECT_EQ(dearer.RATE, 55);
    EXPECT_EQ(dearer.AMOUNT, 55);
    EXPECT_EQ(dearer.TAX, 12);
    EXPECT_EQ(bill.rows[3].ITEM, "Samosa");
    EXPECT_EQ(bill.rows[3].QTY, 2);
    EXPECT_EQ(bill.rows[3].AMOUNT, 6);
    double tickets = 0;
    for (const TableOrderLine& l : lines)
        tickets += l.AMOUNT;
    EXPECT_EQ(bill.TOT, tickets);
    EXPECT_EQ(bill.TOT, 341);
    EXPECT_EQ(bill.vaton, 305);
    EXPECT_DOUBLE_EQ(bill.vatam, 19.1);  // 5% of 250 and 12% of 55
    EXPECT_EQ(bill.net, 360);
    EXPECT_EQ(bill.txtnet, "360.00");
    EXPECT_EQ(bill.waiter, "Somu");
}

TEST(TableMerge, EachTaxedRowAtItsOwnRateAndTheDiscountTyped)
{
    const TableBill two = billcal({{1, "", "Soup", 100, 1, 100, 5, "", 1},
                                   {2, "", "Roti", 200, 1, 200, 12.5, "", 1}},
                                  QString());
    EXPECT_EQ(two.vatam, 30);
    EXPECT_EQ(two.vatp, 12.5);
    EXPECT_EQ(two.TXTTXP, "12.5");

    const struct {
        const char* typed;
        double DISPAM;
    } discounts[] = {{"10", 25}, {"", 0}, {"0", 0}, {"-5", 0}, {"abc", 0}};
    for (const auto& c : discounts)
        EXPECT_EQ(billcal({{1, "", "Thali", 250, 1, 250, 0, "", 1}}, QString::fromLatin1(c.typed))
                      .DISPAM,
                  c.DISPAM)
            << c.typed;
    const TableBill none = billcal({}, QString());
    EXPECT_TRUE(none.rows.empty());
    EXPECT_EQ(none.TXTTOT, ".00");
}

TEST(TableMerge, OnlyTheTablesOpenLinesWithAQuantityAreRead)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    const struct {
        int table, blr;
        double qty;
        const char* item;
    } rows[] = {{7, 0, 2, "Tea"}, {7, 1, 1, "Billed"}, {7, 0, 0, "Nothing"},
                {7, 0, -1, "Minus"}, {8, 0, 1, "Other table"}, {7, 0, 1, "D'Souza's Special"}};
    for (const auto& r : rows)
        file.exec(QStringLiteral("INSERT INTO %1 (TBL_NO, BLR, QTY, ITEM, RATE, SL) "
                                 "VALUES (?, ?, ?, ?, 10, 1)")
                      .arg(db::yt("KOT")),
                  {r.table, r.blr, r.qty, QString::fromLatin1(r.item)});
    const std::vector<TableOrderLine> open = openTableLines(7);
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0].ITEM, "Tea");
    EXPECT_EQ(open[1].ITEM, "D'Souza's Special");
}

TEST(ItemNameFetch, AProductByItsNameGivesItsCodeRateAndTax)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    file.exec(QStringLiteral("INSERT INTO %1 (SG_CODE, SG_NAME, PRICE, TAX) VALUES "
                             "('P1', 'Pen', 12.5, 18), ('B1', 'Baba''s Tea', NULL, NULL)")
                  .arg(db::yt("SCHEEM")));
    Line line;
    line.QTY = 3;
    EXPECT_EQ(ITEM_NAME_FETCH(QStringLiteral("Pen"), line), std::nullopt);
    EXPECT_EQ(line.ICODE, "P1");
    EXPECT_EQ(line.PR_A_F_S, 12.5);
    EXPECT_EQ(line.TAXP, 18);
    EXPECT_EQ(line.QTY, 3) << "a quantity there stays";

    Line empty;
    EXPECT_EQ(ITEM_NAME_FETCH(QStringLiteral("Baba's Tea"), empty), std::nullopt);
    EXPECT_EQ(empty.PR_A_F_S, 0);
    EXPECT_EQ(empty.TAXP, 0);
    EXPECT_EQ(empty.QTY, 0);

    const Line before = line;
    EXPECT_EQ(ITEM_NAME_FETCH(QStringLiteral("Ink"), line), QString::fromLatin1(kItemNotFound));
    EXPECT_EQ(line, before);
    EXPECT_STREQ(kItemNotFound, "ITEM  NOT FOUND");
}

// The customer-number merge of the order and claim windows (billcal on the customer number of
// TXTTBL): two open orders of one customer number give one bill of both orders' lines.
TEST(TableMerge, TwoOpenOrdersOfOneCustomerNumberBecomeOneBill)
{
    for (const OrderKind* kind : {&kOrderKind, &kClaimKind}) {
        test::TestDataFile file;
        ASSERT_TRUE(file.ok());
        OrderStore store(*kind);
        const auto order = [&store](qint64 customer, std::vector<std::tuple<const char*, double, double,
                                                                      double>> lines) {
            Order o;
            o.number = store.nextNumber();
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
        ASSERT_TRUE(store.save(order(3, {{"Crown", 2, 10, 0}, {"Bridge", 1, 100, 5}}),
                               QStringLiteral("admin"))
                        .saved);
        ASSERT_TRUE(store.save(order(3, {{"Crown", 1, 12, 0}, {"Filling", 1, 50, 0}}),
                               QStringLiteral("admin"))
                        .saved);
        ASSERT_TRUE(store.save(order(4, {{"Other customer", 1, 999, 0}}), QStringLiteral("admin"))
                        .saved);
        const std::vector<TableOrderLine> open = openTableLines(3, db::connection(), *kind);
        ASSERT_EQ(open.size(), 4u) << kind->table;
        const TableBill bill = billcal(open, QStringLiteral("10"));
        ASSERT_EQ(bill.rows.size(), 4u) << kind->table;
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
        EXPECT_EQ(bill.TOT, 182);
        EXPECT_EQ(bill.vatam, 5);
        EXPECT_DOUBLE_EQ(bill.DISPAM, 18.2);
        EXPECT_EQ(bill.net, 169);
        EXPECT_EQ(bill.txtnet, "169.00");

        // A billed order is no longer merged.
        file.exec(QStringLiteral("UPDATE %1 SET BLR = 1 WHERE KOT_NO = 1").arg(orderTable(*kind)));
        const TableBill rest = billcal(openTableLines(3, db::connection(), *kind), QString());
        ASSERT_EQ(rest.rows.size(), 2u);
        EXPECT_EQ(rest.rows[0].RATE, 12) << "the rate of the open order's line";
        EXPECT_EQ(rest.TOT, 62);
    }
}

TEST(TableList, TheCodeMastersNumbersInOrderAndANumbersName)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    file.exec(QStringLiteral("DELETE FROM TBL"));
    file.exec(QStringLiteral("INSERT INTO TBL (TBL_NO, TBL_NAME, BNR) VALUES "
                             "(12, 'CARD', 0), (3, 'O''Brien', 1), (5, 'CASH', 0)"));
    EXPECT_EQ(TBLREF(), (std::vector<qint64>{3, 5, 12})) << "open tickets or not";
    EXPECT_EQ(TABLE_NO_CHECK(3), "O'Brien");
    EXPECT_EQ(TABLE_NO_CHECK(12), "CARD");
    EXPECT_EQ(TABLE_NO_CHECK(9), QString()) << "a number TBL does not hold empties the name";
    file.exec(QStringLiteral("DELETE FROM TBL"));
    EXPECT_TRUE(TBLREF().empty());
}

// The purchase bill edit window's item list search (ITSEL): on the item-name column only, the
// list laid 300 twips under the cell at its width, then one key's type-ahead over the entries
// from the second on. List1 holds each product's name, then its code.
TEST(ItemListSearch, OneKeysStepFromTheStateItLeaves)
{
    const QStringList list = {"SALT", "S1", "SUGAR", "SU2", "SUJI", "SJ3"};
    struct Case {
        const char* what;
        ItemListSearch before;
        int key;
        const char* XX;
        const char* XXX;
        int L2;
        int I1;
        int CHFI;
        int selected;                       // -1: nothing selected
        std::optional<const char*> editor;  // what the cell editor is given
        bool focusEditor;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"first letter, from the second entry on", {}, 's', "s", "s", 1, 1, 1, 1, {}, false},
        {"second letter", {"s", "s", 1, 1, 1, 1, 0, 1}, 'u', "su", "su", 2, 2, 1, 2, {}, false},
        {"any case", {"S", "S", 1, 1, 1, 1, 0, 1}, 'J', "SJ", "SJ", 2, 5, 1, 5, {}, false},
        {"trailing blank", {"su", "su", 2, 2, 0, 2, 0, 1}, ' ', "su ", "su", 2, 2, 1, 2, {}, false},
        {"taken back", {"su", "su", 2, 2, 0, 2, 0, 1}, 'z', "su", "su", 3, 2, 0, 2, "su", true},
        {"the first entry never found", {}, 'a', "", "", 1, 0, 0, 0, "", true},
        {"Backspace", {"su", "su", 2, 2, 0, 2, 0, 1}, 8, "s", "s", 2, 2, 1, -1, {}, false},
        {"Backspace on blanks", {"  ", "", 0, 0, 0, 2, 0, 1}, 8, "", "", 0, 2, 1, -1, {}, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemListSearch s = c.before;
        const ItemListStep step =
            ITSEL(s, 1, {100, 2150, 15700, 3500}, {500, 250, 6000, 240}, list, c.key);
        ASSERT_TRUE(step.list);
        EXPECT_EQ(std::tuple(step.list->left, step.list->top, step.list->width),
                  std::tuple(600, 2700, 6000));
        EXPECT_EQ(s.XX, c.XX);
        EXPECT_EQ(s.XXX, c.XXX);
        EXPECT_EQ(s.L2, c.L2);
        EXPECT_EQ(s.I1, c.I1);
        EXPECT_EQ(s.CHFI, c.CHFI);
        EXPECT_EQ(step.selected, c.selected);
        EXPECT_EQ(step.editorText, c.editor ? std::optional<QString>(*c.editor) : std::nullopt);
        EXPECT_EQ(step.focusEditor, c.focusEditor);
    }
}

TEST(ItemListSearch, AMatchSetsTheCounterAndOtherColumnsOrAnEmptyListDoNothingElse)
{
    const QStringList list = {"SALT", "S1", "SUGAR"};
    ItemListSearch s;
    s.KK = 1;
    ITSEL(s, 1, {}, {}, list, 'u');
    EXPECT_EQ(s.KK, 1) << "no match";
    ITSEL(s, 1, {}, {}, list, 'S');
    EXPECT_EQ(s.KK, 0);
    EXPECT_EQ(s.L1, 1);

    for (int col : {0, 2, 3, 6}) {
        ItemListSearch other{"su", "su", 2, 2, 2, 2, 1, 1};
        const ItemListStep step = ITSEL(other, col, {}, {}, list, 'g');
        EXPECT_FALSE(step.list) << col;
        EXPECT_EQ(other.XX, "su") << col;
        EXPECT_EQ(step.selected, -1) << col;
    }

    // Nothing beyond the first entry: nothing compared, the last outcome stands.
    ItemListSearch alone{"s", "s", 1, 1, 1, 0, 0, 1};
    const ItemListStep step = ITSEL(alone, 1, {}, {}, {"SALT"}, 'u');
    EXPECT_EQ(step.selected, 0);
    EXPECT_EQ(alone.XX, "s") << "back to what matched";
    EXPECT_EQ(step.editorText, std::optional<QString>("s"));
    EXPECT_FALSE(step.focusEditor);
}
