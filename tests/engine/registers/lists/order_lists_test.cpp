/*
 * Checks, cell by cell, the sheet that registers::orderList builds for the order list and the
 * claim list. A test opens an OrderBooks, stores its products and orders, then asks list() for a
 * sheet over kYear and reads it with cell(). The expected row numbers follow one layout: order
 * lines with their totals, the grand total, the product summary and END. Whatever a sheet should
 * show has to be stored before list() is called, because list() returns a finished result.
 */
#include "engine/registers/lists/order_lists.h"

#include "engine/db/database.h"
#include "support/test_settings.h"
#include "support/process_books.h"
#include "support/sale_books.h"
#include "support/stored_orders.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::test;
using registers::OrderSheet;

namespace {

const books::Period kYear{QDate(2024, 4, 1), QDate(2025, 3, 31)};
const QDate kDay(2024, 6, 15);

// Keeps the data file alive for the length of a test. list() reaches the books through
// workingBooks() and not through `file`, so it relies on an OrderBooks being alive.
struct OrderBooks {
    TestDataFile file;

    void product(const QString& name, const QString& unit = QStringLiteral("PCS"))
    {
        MadeProduct p = madeProduct(name, name);
        p.unit = unit;
        addProduct(p);
    }

    // Order `number` of `party` on kDay, saved by the order store: a line of each item, its
    // quantity and the amount typed over.
    static void order(qint64 number,
                      std::vector<std::pair<const char*, std::pair<double, double>>> items,
                      const char* party = "CITY TRADERS")
    {
        std::vector<OrderItem> lines;
        for (const auto& [item, figures] : items) {
            const auto [qty, amount] = figures;
            // The rate is worked back from the amount: 1000.25 for a quantity of 2.6 gives about
            // 384.71. A quantity of 0 takes the rate 0 instead of dividing by it.
            lines.push_back({item, qty, qty != 0 ? amount / qty : 0.0, amount});
        }
        storeOrder(entry::kOrderKind, {number, kDay, QString::fromLatin1(party)}, lines);
    }

    // The tag has to be one that orderListKindOf knows: an unknown one gives a null pointer, and
    // the result is dereferenced at once.
    OrderSheet list(const char* tag, const QString& party = {}, bool ascending = true)
    {
        const db::Books books = test::workingBooks();
        return registers::orderList(books, *registers::orderListKindOf(QString::fromLatin1(tag)),
                                    kYear, party, ascending);
    }
};

QString cell(const OrderSheet& s, int row, int col)
{
    const auto& rows = s.grouped.list.sheet.rows;
    return row >= 1 && row <= int(rows.size()) ? rows[size_t(row - 1)].cells.value(col - 1)
                                               : QStringLiteral("<none>");
}

}  // namespace

// The kinds are compared by address, so a tag must lead to the shared kind object itself. The
// lookup minds upper and lower case, and a tag it does not know gives null.
TEST(OrderList, TheTagsNameTheirOwnKindOnly)
{
    EXPECT_EQ(registers::orderListKindOf("FRMODLIST")->kind, &entry::kOrderKind);
    EXPECT_EQ(registers::orderListKindOf("FRMWRLIST")->kind, &entry::kClaimKind);
    EXPECT_EQ(registers::orderListKindOf("frmodlist"), nullptr);
    EXPECT_EQ(registers::orderListKindOf("FRMSLLIST"), nullptr);
}

TEST(OrderList, RowsOfTotalsFollowTheOrdersLines)
{
    struct Case {
        const char* name;
        std::vector<std::pair<qint64, int>> orders;  // number, lines
        std::vector<int> totals;
        int grand;
        const char* grandText;
    };
    const Case cases[] = {
        {"no order", {}, {2}, 4, "0"},
        {"one order of three lines", {{5, 3}}, {5}, 7, "30"},
        {"orders of two and one lines", {{5, 2}, {6, 1}}, {3, 6}, 8, "30"},
    };
    for (const Case& c : cases) {
        // New books for each case: order 5 occurs in two cases, and a leftover order would shift
        // the rows.
        OrderBooks books;
        for (auto [number, lines] : c.orders)
            books.order(number,
                        std::vector(size_t(lines), std::pair{"SOAP", std::pair{1.0, 10.0}}));
        const OrderSheet s = books.list("FRMODLIST");
        ASSERT_TRUE(s.grouped.list.sheet.error.isEmpty())
            << s.grouped.list.sheet.error.toStdString();
        EXPECT_EQ(s.grouped.totalRows, c.totals) << c.name;
        for (int r : c.totals)
            EXPECT_EQ(cell(s, r, 10), "TOTAL") << c.name;
        EXPECT_EQ(s.grandTotalRow, c.grand) << c.name;
        EXPECT_EQ(cell(s, c.grand, 4), "GRAND TOTAL") << c.name;
        EXPECT_EQ(cell(s, c.grand, 11), c.grandText) << c.name;
    }
}

// Order 17 takes row 1 with its TOTAL on 2, order 18 rows 3 and 4 with TOTAL 5, order 40000 row 6
// with TOTAL 8, and the grand total is on 10.
TEST(OrderList, HeadRowsCarryTheBillingMarkAndBilledLinesTheirBill)
{
    OrderBooks books;
    books.order(17, {{"SOAP", {1, 10}}});
    ASSERT_TRUE(entry::OrderStore(entry::kOrderKind, test::workingBooks()).cancel(17).done);
    books.order(18, {{"SOAP", {2.6, 1000.25}}, {"RICE", {1, 234.25}}});
    books.order(40000, {{"RICE", {3, 1500}}});
    // Order 18 taken into sale bill 40 of 20-06-2024, which marks it billed.
    addSaleMasters(books.file);
    // The bill sells Pen while order 18 holds SOAP and RICE: the order number in the header makes
    // the link, not the items.
    entry::Document bill = saleBill(40, {saleLine("Pen", 1, 10, 5)});
    bill.header.date = QDate(2024, 6, 20);
    bill.header.orderNumber = QStringLiteral("18");
    bill.header.fromOrder = true;
    const entry::SaveResult saved =
        entry::DocumentStore(entry::kSaleKind, test::programContext()).save(bill, kSaleTime);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    const OrderSheet s = books.list("FRMODLIST");
    EXPECT_EQ(cell(s, 1, 1), "15-06-2024");
    EXPECT_EQ(cell(s, 1, 2), "CANCEL  17");
    EXPECT_EQ(cell(s, 1, 5), " PCS");
    EXPECT_EQ(cell(s, 1, 10), ".00");
    EXPECT_EQ(cell(s, 1, 11), ".00");
    EXPECT_EQ(cell(s, 2, 11), "0") << "the cancelled order's TOTAL";
    EXPECT_EQ(cell(s, 3, 2), "   18");
    EXPECT_EQ(cell(s, 3, 3), "CITY TRADERS");
    // The quantity 2.6 is shown rounded to a whole number.
    EXPECT_EQ(cell(s, 3, 5), "3 PCS");
    EXPECT_EQ(cell(s, 3, 8), "40");
    EXPECT_EQ(cell(s, 3, 9), "20-06-2024");
    EXPECT_EQ(cell(s, 4, 2), "") << "a further line has no number";
    EXPECT_EQ(cell(s, 4, 9), "20-06-2024");
    // Line amounts have two decimals and digit groups, totals are plain numbers: 1000.25 + 234.25
    // shows as 1234.5, and 1500 as "1,500.00" on its line but "1500" in its TOTAL.
    EXPECT_EQ(cell(s, 5, 11), "1234.5");
    EXPECT_EQ(cell(s, 6, 2), "   40000");
    EXPECT_EQ(cell(s, 6, 8), "0");
    EXPECT_EQ(cell(s, 6, 9), " ");
    EXPECT_EQ(cell(s, 6, 11), "1,500.00");
    EXPECT_EQ(cell(s, 8, 11), "1500");
    EXPECT_EQ(cell(s, 10, 11), "2734.5");
    // `opens` runs parallel to the rows but counts from 0, so opens[2] belongs to row 3. It holds
    // the order number on an order's first line and 0 on further lines and on totals.
    const auto& opens = s.grouped.list.opens;
    EXPECT_EQ(opens[0], 0) << "a cancelled order opens nothing";
    EXPECT_EQ(opens[2], 18);
    EXPECT_EQ(opens[3], 0);
    EXPECT_EQ(opens[5], 40000);
    for (size_t r = 6; r < opens.size(); ++r)
        EXPECT_EQ(opens[r], 0) << "row " << r + 1;
}

TEST(OrderList, TheSettingOrdersTheNumbersAndThePartyNarrowsRowsAndSummary)
{
    OrderBooks books;
    books.product(QStringLiteral("SOAP"));
    books.order(3, {{"SOAP", {1, 10}}}, "O'NEIL STORES");
    books.order(4, {{"SOAP", {2, 20}}, {"RICE", {1, 5}}});
    const OrderSheet highFirst = books.list("FRMODLIST", {}, false);
    EXPECT_EQ(cell(highFirst, 1, 2), "   4");
    EXPECT_EQ(cell(highFirst, 2, 4), "RICE") << "an order's lines stay as stored";
    EXPECT_EQ(cell(highFirst, 4, 2), "   3");
    EXPECT_EQ(cell(books.list("FRMODLIST", {}, true), 1, 2), "   3");
    // The party is matched without its outer blanks, and the apostrophe in the name must not break
    // the statement.
    const OrderSheet one = books.list("FRMODLIST", QStringLiteral(" O'NEIL STORES "));
    EXPECT_EQ(cell(one, 1, 3), "O'NEIL STORES");
    EXPECT_EQ(one.grouped.totalRows, std::vector<int>({3}));
    // The first product row is two below the grand total. Order 4 also holds 2 SOAP, so a summary
    // that ignored the party would show 3.
    EXPECT_EQ(cell(one, one.grandTotalRow + 2, 5), "1  PCS");
    EXPECT_EQ(cell(books.list("FRMODLIST", QStringLiteral("   ")), 1, 2), "   3")
        << "a blank party box lists every party";
}

TEST(OrderList, TheSummaryListsEveryProductOfTheMasterAndNoOtherName)
{
    OrderBooks books;
    books.product(QStringLiteral("RICE"), QStringLiteral("KG"));
    books.product(QStringLiteral("  SOAP"));
    // The grand total counts TEA and the summary does not: 20.5 + 5 + 30 = 55.5 against 20.5 + 30
    // = 50.5. SOAP stands before RICE, though added later, because its stored name begins with
    // blanks.
    books.order(3, {{"  SOAP", {2, 20.5}}, {"TEA", {1, 5}}});
    books.order(4, {{"  SOAP", {3, 30}}});
    const OrderSheet s = books.list("FRMODLIST");
    const int g = s.grandTotalRow;
    EXPECT_EQ(cell(s, g, 11), "55.5");
    EXPECT_EQ(cell(s, g + 1, 4), "");
    EXPECT_EQ(cell(s, g + 2, 4), "SOAP") << "leading blanks go, the order is the master's";
    EXPECT_EQ(cell(s, g + 2, 5), "5  PCS");
    EXPECT_EQ(cell(s, g + 2, 6), "50.5");
    EXPECT_EQ(cell(s, g + 3, 4), "RICE");
    EXPECT_EQ(cell(s, g + 3, 5), "0  KG");
    EXPECT_EQ(cell(s, g + 3, 6), "0");
    EXPECT_EQ(cell(s, g + 4, 4), "") << "TEA, which the master lacks, has no row";
    EXPECT_EQ(cell(s, g + 5, 4), "TOTAL");
    EXPECT_EQ(s.summaryTotalRow, g + 5);
    EXPECT_EQ(cell(s, g + 5, 6), "50.5") << "the product rows' amounts, TEA's 5 not among them";
    EXPECT_EQ(cell(s, g + 7, 1), "END");
    EXPECT_EQ(int(s.grouped.list.sheet.rows.size()), g + 7) << "END is the last row";
}

// With no product rows, the blank rows around them go too: TOTAL comes one row below the grand
// total, and END stays two rows below TOTAL.
TEST(OrderList, AnEmptyMasterPutsTheTotalUnderTheGrandTotal)
{
    OrderBooks books;
    const OrderSheet s = books.list("FRMWRLIST");
    EXPECT_EQ(s.grandTotalRow, 4);
    EXPECT_EQ(cell(s, 5, 4), "TOTAL");
    EXPECT_EQ(cell(s, 7, 1), "END");
}

TEST(OrderList, TheClaimListShowsLabWarrantyAndVerification)
{
    OrderBooks books;
    entry::Order crown = typedOrder({12, kDay, "CITY TRADERS"}, {{"CROWN", 1, 100, 100, "11"}});
    crown.lines[0].shade = QStringLiteral("A2");
    crown.lines[0].warrantyNo = QStringLiteral("W-7");
    crown.lines[0].verificationNo = QStringLiteral("V-9");
    storeOrder(entry::kClaimKind, crown);
    entry::Order lab = typedOrder({13, kDay, "CITY TRADERS"}, {{"CROWN", 1, 250.5, 250.5}});
    lab.lines[0].lab = QStringLiteral("LAB ONE");
    storeOrder(entry::kClaimKind, lab);
    const OrderSheet s = books.list("FRMWRLIST");
    EXPECT_EQ(cell(s, 1, 2), "   12");
    EXPECT_EQ(cell(s, 1, 6), "11");
    EXPECT_EQ(cell(s, 1, 9), " ") << "an empty lab is a blank";
    EXPECT_EQ(cell(s, 1, 10), "W-7");
    EXPECT_EQ(cell(s, 1, 11), "V-9");
    EXPECT_EQ(cell(s, 3, 9), "LAB ONE");
    EXPECT_EQ(cell(s, 3, 10), " ") << "no warranty number: the blank its save writes";
    EXPECT_EQ(s.grouped.totalRows, std::vector<int>({2, 5}));
    // Column 11 has two uses here: the verification number on a line and the amount on a TOTAL
    // row.
    EXPECT_EQ(cell(s, 5, 11), "250.5");
    EXPECT_EQ(s.grandTotalRow, 7);
    EXPECT_EQ(cell(s, 7, 11), "350.5");
    // The width is checked on the row itself, since cell() gives an empty string for a column that
    // is not there.
    EXPECT_EQ(int(s.grouped.list.sheet.rows[0].cells.size()), 14);
    EXPECT_EQ(s.grouped.list.opens[2], 13);
}

TEST(OrderList, AFailedStatementIsAnErrorAndNoRows)
{
    OrderBooks books;
    // Dropping the table after the books are set up makes the list's own reading fail, so the
    // error must come back in the sheet with no half-filled rows beside it.
    books.file.exec(QStringLiteral("DROP TABLE %1").arg(db::yt("KOT")));
    const OrderSheet s = books.list("FRMODLIST");
    EXPECT_FALSE(s.grouped.list.sheet.error.isEmpty());
    EXPECT_TRUE(s.grouped.list.sheet.rows.empty());
}
