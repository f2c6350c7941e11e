/*
 * Saves a few bills in a test data file, then builds the twelve-month graph from the working books
 * and checks its values, legends, title and totals. With no product given, a month's value is the
 * bills' amount; with one it is the quantity, and the amount is told beside it. GraphBooks sets up
 * the parties, the product and its batch first, because the bills it stores name them. Months are
 * indexed from April, so 0 is April, 2 is June and 11 is March.
 */
#include "engine/registers/month_graph.h"

#include "engine/db/database.h"
#include "support/saved_bills.h"
#include "support/signed_bills.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>
#include <map>

using namespace lekha;
using namespace lekha::test;

namespace {

const QDate kYearStart(2024, 4, 1);

struct GraphBooks {
    TestDataFile file;
    std::map<const entry::DocKind*, qint64> numbers;

    GraphBooks()
    {
        // The apostrophe in D'SOUZA makes the party filter handle a name that would end a quoted
        // SQL text early.
        addAccounts(file, {{"Ravi Stores", "Sundry Debtors"},
                           {"D'SOUZA", "Sundry Debtors"},
                           {"CITY", "Sundry Debtors"}});
        addProduct(madeProduct(QStringLiteral("SOAP"), QStringLiteral("SOAP")));
        addBatch(file, QStringLiteral("SOAP"), QStringLiteral("B1"), 1000);
    }

    // The next bill of `kind` on `date` to `party`: SOAP for `net` without tax.
    void bill(const entry::DocKind& kind, QDate date, const char* party, double net)
    {
        line(kind, date, party, 1, net);
    }
    // The next bill of `kind` on `date` to `party`: `qty` SOAP (below 0 a minus line) for
    // `amount`, without tax.
    void line(const entry::DocKind& kind, QDate date, const char* party, double qty, double amount)
    {
        // The number is counted per kind, starting at 1, and keyed by the kind's address, so
        // callers pass the entry:: constants and not copies. The rate is worked back from the
        // amount and kept positive: -100 for -2 gives 50, and the sign stays in the quantity
        // alone.
        storeTyped(kind, {++numbers[&kind], date, QString::fromLatin1(party)},
                   {{"SOAP", qty, std::abs(amount / qty), 0}});
    }
    registers::MonthGraph graph(bool purchase, const QString& party, const QString& item)
    {
        const db::Books books = test::workingBooks();
        registers::MonthGraph g = registers::monthGraph(books, purchase, kYearStart, party, item);
        // EXPECT, unlike ASSERT, may stand in a function that returns a value; a failed graph is
        // reported and still handed back to the test.
        EXPECT_TRUE(g.error.isEmpty()) << g.error.toStdString();
        return g;
    }
};

}  // namespace

TEST(MonthGraph, TheYearsBillsMonthByMonthWithTheirTotals)
{
    GraphBooks books;
    books.bill(entry::kSaleKind, QDate(2024, 4, 30), "Ravi Stores", 1000);
    books.bill(entry::kSaleKind, QDate(2024, 4, 1), "D'SOUZA", 500.5);
    books.bill(entry::kSaleKind, QDate(2025, 3, 31), "Ravi Stores", 250);
    // Its date lies a year early, yet it is stored in the same table, so April sums to 1000 +
    // 500.5 + 9999 = 11499.5. The year's total adds March's 250 and leaves out May's 700, a
    // purchase.
    books.bill(entry::kSaleKind, QDate(2023, 4, 10), "Ravi Stores", 9999);
    books.bill(entry::kPurchaseKind, QDate(2024, 5, 2), "Ravi Stores", 700);
    registers::MonthGraph g = books.graph(false, {}, {});
    EXPECT_EQ(g.title, "");
    EXPECT_EQ(g.months[0].label, "April");
    EXPECT_EQ(g.months[11].label, "March");
    EXPECT_EQ(g.months[0].value, 11499.5)
        << "a bill of the year's table dated in another year counts in its calendar month";
    EXPECT_EQ(g.months[0].legend, "April Amount  Rs.11,499.50/=");
    EXPECT_EQ(g.months[1].value, std::nullopt);
    EXPECT_EQ(g.months[1].legend, "May") << "a month without bills keeps its bare label";
    EXPECT_EQ(g.months[11].value, 250);
    EXPECT_EQ(g.totalAmount, "TOTAL AMOUNT = Rs.11,749.50");
    EXPECT_EQ(g.totalQuantity, "");

    g = books.graph(false, "D'SOUZA", {});
    EXPECT_EQ(g.title, "PARTY : D'SOUZA");
    EXPECT_EQ(g.months[0].value, 500.5);
    EXPECT_EQ(books.graph(true, {}, {}).months[1].value, 700);
}

// The graph window drawn before a year is worked on (its books have no first day) lays the
// months out as the shop's year runs, April to March, each bill in its calendar month.
TEST(MonthGraph, WithoutAYearStartTheMonthsRunFromAprilToMarch)
{
    GraphBooks books;
    books.bill(entry::kSaleKind, QDate(2024, 4, 30), "Ravi Stores", 1000);
    books.bill(entry::kSaleKind, QDate(2025, 3, 31), "Ravi Stores", 250);
    const registers::MonthGraph g =
        registers::monthGraph(test::workingBooks(), false, QDate(), {}, {});
    ASSERT_TRUE(g.error.isEmpty()) << g.error.toStdString();
    QStringList labels;
    for (const registers::MonthGraph::Month& m : g.months)
        labels << m.label;
    EXPECT_EQ(labels, QStringList({"April", "May", "June", "July", "August", "September", "October",
                                   "November", "December", "January", "February", "March"}));
    EXPECT_EQ(g.months[0].value, 1000);
    EXPECT_EQ(g.months[11].value, 250);
}

TEST(MonthGraph, AProductPlotsItsQuantitiesAndTellsItsAmounts)
{
    GraphBooks books;
    books.line(entry::kSaleKind, QDate(2024, 6, 3), "Ravi Stores", 4, 200);
    books.line(entry::kSaleKind, QDate(2024, 6, 9), "CITY", 1, 50);
    books.line(entry::kSaleKind, QDate(2024, 7, 9), "CITY", -2, -100);
    registers::MonthGraph g = books.graph(false, {}, "SOAP");
    EXPECT_EQ(g.title, "PRODUCT : SOAP");
    // June holds 4 + 1 = 5 pieces for 200 + 50, and July's -2 for -100 lowers the year's totals to
    // 3 and 150.
    EXPECT_EQ(g.months[2].value, 5);
    EXPECT_EQ(g.months[2].legend, "June  Qty. 5.00 Amount  Rs.250.00/=");
    EXPECT_EQ(g.totalQuantity, "TOTAL QTY. = 3.00");
    EXPECT_EQ(g.totalAmount, "TOTAL AMOUNT = Rs.150.00");
    g = books.graph(false, "CITY", "SOAP");
    EXPECT_EQ(g.title, "PARTY : CITY PRODUCT :  SOAP");
    // CITY alone bought 1 and gave back 2, so its year comes to -1 for -50 and both totals stay
    // blank, while July still plots its -2.
    EXPECT_EQ(g.months[3].value, -2);
    EXPECT_EQ(g.totalQuantity, "") << "a total of 0 or below is not told";
    EXPECT_EQ(g.totalAmount, "");
}

// A box counts as empty only when it holds nothing: blanks choose their box's mode and title,
// and no bill bears them.
TEST(MonthGraph, ABoxOfBlanksIsANameNoBillBears)
{
    GraphBooks books;
    books.line(entry::kSaleKind, QDate(2024, 6, 3), "Ravi Stores", 4, 200);
    // Typed blanks are kept in the title as they are. With both boxes holding one blank, three
    // spaces follow each colon: two of the title's own plus the typed one.
    const struct {
        const char* party;
        const char* item;
        const char* title;
    } cases[] = {
        {" ", "", "PARTY :  "},
        {"   ", "", "PARTY :    "},
        {"", " ", "PRODUCT :  "},
        {" ", " ", "PARTY :   PRODUCT :   "},
        {"Ravi Stores", " ", "PARTY : Ravi Stores PRODUCT :   "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("[") + c.party + "|" + c.item + "]");
        const registers::MonthGraph g =
            books.graph(false, QString::fromLatin1(c.party), QString::fromLatin1(c.item));
        EXPECT_EQ(g.title, c.title);
        for (const auto& m : g.months)
            EXPECT_EQ(m.value, std::nullopt) << m.label.toStdString();
        EXPECT_EQ(g.months[2].legend, "June");
        EXPECT_EQ(g.totalAmount, "");
        EXPECT_EQ(g.totalQuantity, "");
    }
}

TEST(MonthGraph, AProductsMinusLineIsTakenOff)
{
    SignedBills b;
    ASSERT_TRUE(b.penWithMinusLine(entry::kSaleKind, 1).saved);
    const db::Books books = test::workingBooks();
    const registers::MonthGraph g =
        registers::monthGraph(books, false, kYearStart, {}, QStringLiteral("Pen"));
    ASSERT_TRUE(g.error.isEmpty()) << g.error.toStdString();
    // With a product the value is the net quantity and the amount stands in its own field: 8 pens
    // for 800, the minus line already taken from both.
    EXPECT_EQ(g.months[2].value, 8);
    EXPECT_EQ(g.months[2].amount, 800);
    EXPECT_EQ(g.totalAmount, "TOTAL AMOUNT = Rs.800.00");
}
