/*
 * Checks three reports drawn from the same saved lines: sums by product, pairs of party and
 * product, and the single lines behind them. ItemBooks supplies the data file and the accounts; a
 * test calls product() before line(), and the report then reads what is saved. The reports differ
 * in what they count, which the tests pin down: the summary adds free goods to the quantity while
 * the pairs do not, and the details compare a blank party more strictly than the summary does. A
 * minus line lowers the figures in all three.
 */
#include "engine/registers/item_reports.h"

#include "engine/db/database.h"
#include "engine/registers/register_kinds.h"
#include "support/deleted_masters.h"
#include "support/older_rows.h"
#include "support/process_books.h"
#include "support/saved_bills.h"
#include "support/signed_bills.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace lekha;
using namespace lekha::test;
using registers::ReportType;

namespace {

const books::Period kYear{QDate(2024, 4, 1), QDate(2025, 3, 31)};

// A walk-in customer has no account and pays at the counter.
constexpr const char* kWalkIn = "WALK IN";

struct ItemBooks {
    TestDataFile file;
    // The last number given to each type; a type not yet used starts at 0, so its first document
    // is number 1.
    std::map<ReportType, qint64> numbers;

    ItemBooks()
    {
        // The apostrophe in D'SOUZA checks that a name with a quote reaches the queries whole. No
        // account is made for kWalkIn, because a test expects the list of pairs to leave it out.
        addAccounts(file, {{"Ravi Stores", "Sundry Debtors"},
                           {"D'SOUZA", "Sundry Debtors"},
                           {"ALPHA", "Sundry Debtors"},
                           {"CASH", "Cash in Hands"}});
    }

    // A product of the master, billed beyond its stock as the shop's setting lets it.
    void product(const QString& name, const QString& unit = QStringLiteral("PCS"))
    {
        MadeProduct p = madeProduct(name, name);
        p.unit = unit;
        addProduct(p);
        // Set here and not in the constructor, so a test must add a product before it bills beyond
        // the stock.
        test::settings().d_n_stock_bill = 1;
    }

    // A product the master held when it was sold, and lacks now.
    // A product gone from the master under the lines saved of it, as an older program left it.
    void formerProduct(const QString& name) { test::olderProductGone(file, name); }

    // The next document of the type's kind to `party` on `date`: one line of `item`, its
    // quantity (below 0 a minus line), free quantity and amount, without tax.
    void line(ReportType type, const char* item, double qty, double free, double amount,
              const QString& party = QStringLiteral("Ravi Stores"), QDate date = QDate(2024, 6, 15))
    {
        // The sign stays on the quantity alone: -3 for 5 is saved as -3 at about 1.67, which takes
        // 5 off. A quantity of 0 would divide by zero, so its price is 0.
        const double price = qty != 0 ? amount / std::abs(qty) : 0;
        // The pointer from docKindOf() is used at once, so the type must be one that has a
        // document kind. A walk-in pays the whole amount here, the other parties 0.
        storeTyped(*registers::docKindOf(type),
                   {++numbers[type], date, party, QString(), QString(),
                    party == QLatin1String(kWalkIn) ? amount : 0},
                   {{.item = item, .qty = qty, .price = price, .tax = 0, .free = free}});
    }

    registers::ItemRows summary(ReportType type, const QString& party = {},
                                const QString& item = {})
    {
        // An error stays in the sheet for the test to check; an empty party or item sets no
        // filter.
        const db::Books books = test::workingBooks();
        return registers::itemSummary(books, type, kYear, party, item);
    }
};

// Counts rows from 1 and throws when the sheet has fewer, so a sheet that is too short fails the
// test.
QStringList rowOf(const registers::ItemRows& r, int row)
{
    return r.sheet.rows.at(size_t(row - 1)).cells;
}

}  // namespace

TEST(ItemSummary, EachTypeSumsItsOwnLinesWithTheFreeQuantity)
{
    const ReportType types[] = {ReportType::Sale,       ReportType::Purchase,
                                ReportType::SaleReturn, ReportType::PurchaseReturn,
                                ReportType::StockIn,    ReportType::StockOut};
    for (ReportType type : types) {
        // New books for each type, so a sum can hold only lines of the type under test.
        ItemBooks books;
        books.product(QStringLiteral("SOAP"));
        books.product(QStringLiteral("RICE"), QStringLiteral("KG"));
        books.line(type, "SOAP", 10, 2, 100.5);
        // The last day of the year counts and the day after does not: 10 + 2 free + 1 = 13 and
        // 100.5 + 12 = 112.5, while the 5 for 50 stay out.
        books.line(type, "SOAP", 1, 0, 12, QStringLiteral("Ravi Stores"), QDate(2025, 3, 31));
        books.line(type, "SOAP", 5, 0, 50, QStringLiteral("Ravi Stores"), QDate(2025, 4, 1));
        const registers::ItemRows r = books.summary(type);
        ASSERT_TRUE(r.sheet.error.isEmpty()) << r.sheet.error.toStdString();
        // A product without lines is still listed, with 0, and stands before SOAP because the
        // names are sorted.
        EXPECT_EQ(rowOf(r, 1), QStringList({"RICE", "KG", "0", "0"})) << int(type);
        EXPECT_EQ(rowOf(r, 2), QStringList({"SOAP", "PCS", "13", "112.5"})) << int(type);
        EXPECT_EQ(rowOf(r, 3), QStringList({"", "", "", ""}));
        EXPECT_EQ(rowOf(r, 4), QStringList({"TOTAL", "", "", "112.5"}));
        EXPECT_EQ(rowOf(r, 6).value(0), "END");
        EXPECT_EQ(r.sheet.rows.size(), 6u);
        // Only the product rows have an entry here, not the empty row, TOTAL or END.
        ASSERT_EQ(r.products.size(), 2u);
        EXPECT_EQ(r.products[1].name, "SOAP");
        EXPECT_EQ(r.products[1].unit, "PCS");
    }
}

TEST(ItemSummary, APartyOrAProductNarrowsTheSums)
{
    ItemBooks books;
    books.product(QStringLiteral("O'NEIL SOAP"));
    books.line(ReportType::Sale, "O'NEIL SOAP", 3, 0, 30);
    books.line(ReportType::Sale, "O'NEIL SOAP", 4, 0, 40, QStringLiteral("D'SOUZA"));
    // D'SOUZA's 4 alone; without a party it is 3 + 4 = 7.
    EXPECT_EQ(rowOf(books.summary(ReportType::Sale, QStringLiteral("D'SOUZA")), 1).value(2), "4");
    EXPECT_EQ(rowOf(books.summary(ReportType::Sale, QStringLiteral("NOBODY")), 1).value(3), "0")
        << "a party without lines lists every product with 0";
    EXPECT_EQ(rowOf(books.summary(ReportType::Sale, QStringLiteral("  ")), 1).value(2), "7")
        << "a blank party is every party";
    const registers::ItemRows none = books.summary(ReportType::Sale, {}, QStringLiteral("SALT"));
    EXPECT_TRUE(none.products.empty());
    // With no product row the empty row is row 1, so TOTAL moves up to row 2 and END to row 4.
    EXPECT_EQ(rowOf(none, 2), QStringList({"TOTAL", "", "", "0"}));
    EXPECT_EQ(rowOf(none, 4).value(0), "END");
    EXPECT_EQ(rowOf(books.summary(ReportType::Sale, {}, QStringLiteral("O'NEIL SOAP")), 1).value(2),
              "7");
}

TEST(ItemSummary, PartyWiseSaleListsNamesAndUnitsOnly)
{
    ItemBooks books;
    books.product(QStringLiteral("SOAP"));
    books.line(ReportType::Sale, "SOAP", 3, 0, 30);
    const registers::ItemRows r = books.summary(ReportType::PartyWiseSale);
    // 3 were sold for 30, yet the quantity and the amount stay empty and TOTAL shows 0: this type
    // lists the products without summing them.
    EXPECT_EQ(rowOf(r, 1), QStringList({"SOAP", "PCS", "", ""}));
    EXPECT_EQ(rowOf(r, 3).value(3), "0");
}

TEST(ItemSummary, TheClientLineNamesThePartyAsTyped)
{
    // 190 blanks stand before the word, and the blank typed after the name is kept.
    EXPECT_EQ(registers::clientLine(QStringLiteral("Ravi ")), QString(190, u' ') + "CLIENT Ravi ");
}

TEST(PartyItemSale, PairsByPartyAndProductWithTheNameOnTheFirstRow)
{
    ItemBooks books;
    books.product(QStringLiteral("SOAP"));
    books.product(QStringLiteral("RICE"), QStringLiteral("KG"));
    books.product(QStringLiteral("TEA"));
    for (const char* item : {"SOAP", "RICE", "TEA"})
        books.line(ReportType::Sale, item, 2, 0, 50, QStringLiteral("ALPHA"));
    // Only after TEA is billed: its line must be there while the master no longer has the product,
    // which leaves the name without a unit.
    books.formerProduct(QStringLiteral("TEA"));
    books.line(ReportType::Sale, "SOAP", 3, 1, 30, QStringLiteral("CASH"));
    // 3 sold and 3 taken back leave 0, though 30 - 5 = 25 of the amount remains and 1 went free:
    // the quantity without free goods decides whether a pair is listed.
    books.line(ReportType::Sale, "SOAP", -3, 0, 5, QStringLiteral("CASH"));
    books.line(ReportType::Sale, "RICE", 0.4, 0, 10, kWalkIn);
    // A purchase must not show among the sales; the Purchase list below finds its 90.00.
    books.line(ReportType::Purchase, "SOAP", 9, 0, 90, QStringLiteral("ALPHA"));
    QSqlDatabase db = books.file.db();
    const registers::RegisterSheet s =
        registers::partyItemSale(test::workingBooks(), ReportType::Sale, kYear, QString());
    ASSERT_TRUE(s.error.isEmpty()) << s.error.toStdString();
    // The parties are the accounts: CASH's pair sums to 0 and is left out, and a walk-in name
    // that no account holds is no party of the list.
    ASSERT_EQ(s.rows.size(), 6u);
    EXPECT_EQ(s.rows[0].cells, QStringList({"ALPHA", "RICE", "2 KG", "50.00", "25.00"}));
    EXPECT_EQ(s.rows[1].cells, QStringList({"", "SOAP", "2 PCS", "50.00", "25.00"}));
    EXPECT_EQ(s.rows[2].cells, QStringList({"", "TEA", "2 ", "50.00", "25.00"}))
        << "a name the master lacks has no unit";
    EXPECT_EQ(s.rows[4].cells, QStringList({"", "", "TOTAL", "150.00", ""}));
    EXPECT_EQ(s.rows[5].cells.value(0), "END");

    const registers::RegisterSheet one = registers::partyItemSale(
        test::workingBooks(), ReportType::Sale, kYear, QStringLiteral("SOAP"));
    ASSERT_EQ(one.rows.size(), 4u);
    EXPECT_EQ(one.rows[0].cells.value(0), "ALPHA");
    EXPECT_EQ(one.rows[2].cells.value(3), "50.00");
    EXPECT_EQ(registers::partyItemSale(test::workingBooks(), ReportType::Purchase, kYear, {})
                  .rows[0]
                  .cells.value(3),
              "90.00");
    const registers::RegisterSheet other =
        registers::partyItemSale(test::workingBooks(), ReportType::SaleReturn, kYear, {});
    EXPECT_EQ(other.rows.size(), 3u) << "only sales and purchases are listed";
}

TEST(PartyItemSale, TheRebuildsTotalRowCarriesTheQuantityBesideTheAmount)
{
    ItemBooks books;
    books.product(QStringLiteral("SOAP"));
    books.product(QStringLiteral("RICE"), QStringLiteral("KG"));
    books.line(ReportType::Sale, "SOAP", 2, 0, 50, QStringLiteral("ALPHA"));
    books.line(ReportType::Sale, "SOAP", 1.5, 0, 15, QStringLiteral("Ravi Stores"));
    books.line(ReportType::Sale, "RICE", 4, 0, 40, QStringLiteral("ALPHA"));
    using enum registers::PairsBuild;
    // A load puts TOTAL in column 3 and gives the amount alone; a rebuild puts it in column 2 to
    // make room for the quantity. SOAP gives 2 + 1.5 = 3.50 and 50 + 15 = 65; with RICE it is 7.50
    // and 105. Quantities are added across units, pieces and kilograms alike.
    const struct {
        const char* name;
        registers::PairsBuild build;
        const char* item;
        QStringList total;  // the TOTAL row's columns 1 to 5
        size_t rows;        // listed pairs, the empty row, TOTAL and END
    } cases[] = {
        {"the load", Load, "", {"", "", "TOTAL", "105.00", ""}, 6},
        {"one product", Rebuild, "SOAP", {"", "TOTAL", "3.50", "65.00", ""}, 5},
        {"a rebuild of every product", Rebuild, "", {"", "TOTAL", "7.50", "105.00", ""}, 6},
    };
    QSqlDatabase db = books.file.db();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const registers::RegisterSheet s = registers::partyItemSale(
            test::workingBooks(), ReportType::Sale, kYear, QString::fromLatin1(c.item), c.build);
        ASSERT_TRUE(s.error.isEmpty()) << s.error.toStdString();
        // ASSERT, because the checks below index from the end by this count, the number of pairs
        // being different from case to case.
        ASSERT_EQ(s.rows.size(), c.rows);
        EXPECT_TRUE(s.rows[c.rows - 3].cells.join(QString()).isEmpty()) << "one empty row";
        EXPECT_EQ(s.rows[c.rows - 2].cells, c.total);
        EXPECT_EQ(s.rows[c.rows - 1].cells.value(0), "END");
    }
    const registers::RegisterSheet none = registers::partyItemSale(
        test::workingBooks(), ReportType::Sale, kYear, QStringLiteral("TEA"), Rebuild);
    ASSERT_EQ(none.rows.size(), 3u);
    EXPECT_EQ(none.rows[1].cells, QStringList({"", "TOTAL", "0.00", "0.00", ""}))
        << "no pair: the totals of nothing";
}

TEST(ItemLines, TheTypesLinesByNumberOfOnePartyAndProductWhereGiven)
{
    ItemBooks books;
    books.product(QStringLiteral("SOAP"));
    books.product(QStringLiteral("RICE"));
    // Saved with 9 before 4, so the order found below is not that of saving. The dates are the
    // last and the first day of the year, and both count.
    storeTyped(entry::kSaleKind, {9, QDate(2025, 3, 31), "D'SOUZA"}, {{"SOAP", 2, 10, 0}});
    storeTyped(entry::kSaleKind, {4, QDate(2024, 4, 1), "Ravi Stores"}, {{"RICE", 1, 5, 0}});
    QSqlDatabase db = books.file.db();
    auto lines = registers::itemLines(test::workingBooks(), ReportType::Sale, kYear, {}, {});
    // lines is an optional: it holds nothing when the type has no details, which is not the same
    // as a list without entries.
    ASSERT_TRUE(lines.lines);
    ASSERT_EQ(lines.lines->size(), 2u);
    EXPECT_EQ(lines.lines->at(0).number, 4);
    EXPECT_EQ(lines.lines->at(1).party, "D'SOUZA");
    EXPECT_EQ(lines.lines->at(1).date, QDate(2025, 3, 31));
    lines = registers::itemLines(test::workingBooks(), ReportType::Sale, kYear,
                                 QStringLiteral("D'SOUZA"), QStringLiteral("SOAP"));
    ASSERT_EQ(lines.lines->size(), 1u);
    EXPECT_EQ(lines.lines->at(0).amount, 20);
    EXPECT_FALSE(
        registers::itemLines(test::workingBooks(), ReportType::StockIn, kYear, {}, {}).lines)
        << "a stock journal has no details";
    // Two blanks follow TO; a type without details gets an empty heading.
    EXPECT_EQ(registers::itemLinesHeading(ReportType::Sale, "01/04/2024", "31/03/2025"),
              "ITEM WISE SALE FROM 01/04/2024 TO  31/03/2025");
    EXPECT_EQ(registers::itemLinesHeading(ReportType::PurchaseReturn, "a", "b"),
              "ITEM WISE PURCHASE RETURN FROM a TO  b");
    EXPECT_EQ(registers::itemLinesHeading(ReportType::StockIn, "a", "b"), "");
}

// The boxes compared as typed: the details take a party of blanks (the party list's first
// entry) or a name with a blank beside it as a filter that no line meets; the summary counts a
// party of blanks as no party but looks for a product as typed, blanks and all.
TEST(ItemReports, TheBoxesAreComparedAsTyped)
{
    ItemBooks books;
    books.product(QStringLiteral("Pen"));
    books.line(ReportType::Sale, "Pen", 2, 0, 20, QStringLiteral("D'SOUZA"));
    QSqlDatabase db = books.file.db();
    const struct {
        const char* party;
        const char* item;
        size_t lines;
    } details[] = {
        {"", "", 1}, {"  ", "", 0}, {" D'SOUZA", "", 0}, {"", " Pen", 0}, {"D'SOUZA", "Pen", 1}};
    for (const auto& c : details) {
        const auto got =
            registers::itemLines(test::workingBooks(), ReportType::Sale, kYear,
                                 QString::fromLatin1(c.party), QString::fromLatin1(c.item));
        // A filter that meets nothing gives an empty list, not a missing one.
        ASSERT_TRUE(got.lines) << c.party << "|" << c.item;
        EXPECT_EQ(got.lines->size(), c.lines) << c.party << "|" << c.item;
    }
    const struct {
        const char* party;
        const char* item;
        int totalRow;  // no product row: TOTAL on row 2
        const char* sold;
    } summaries[] = {
        {"   ", "", 3, "2"}, {"", " Pen", 2, ""}, {"", "Pen ", 2, ""}, {"", "Pen", 3, "2"}};
    for (const auto& c : summaries) {
        const registers::ItemRows r = books.summary(ReportType::Sale, QString::fromLatin1(c.party),
                                                    QString::fromLatin1(c.item));
        EXPECT_EQ(rowOf(r, c.totalRow).value(0), "TOTAL") << c.party << "|" << c.item;
        // One row stands between TOTAL and END, so END is row 5 with a product and row 4 without.
        EXPECT_EQ(rowOf(r, c.totalRow + 2).value(0), "END") << c.party << "|" << c.item;
        // An empty sold marks a case without a product row, where row 1 is the empty row.
        if (*c.sold) {
            EXPECT_EQ(rowOf(r, 1).value(2), c.sold) << c.party << "|" << c.item;
        }
    }
}

TEST(ItemSummary, AMinusLineIsTakenOffTheQuantityAndTheAmount)
{
    // Pen 10 x 100 with a minus line of 2: 8 sold for 800 in every item report.
    SignedBills b;
    ASSERT_TRUE(b.penWithMinusLine(entry::kSaleKind, 1).saved);
    const db::Books books = test::workingBooks();
    const registers::ItemRows summary =
        registers::itemSummary(books, ReportType::Sale, kYear, {}, QStringLiteral("Pen"));
    ASSERT_TRUE(summary.sheet.error.isEmpty()) << summary.sheet.error.toStdString();
    // The profit sheet keeps such a bill apart as 10 out and 2 in; here the minus line is netted.
    EXPECT_EQ(rowOf(summary, 1).mid(2, 2), QStringList({"8", "800"}));
    EXPECT_EQ(rowOf(summary, 3).value(3), "800");

    const registers::RegisterSheet pairs =
        registers::partyItemSale(books, ReportType::Sale, kYear, QStringLiteral("Pen"));
    ASSERT_TRUE(pairs.error.isEmpty()) << pairs.error.toStdString();
    // The rate comes from the net figures, 800 / 8 = 100.
    EXPECT_EQ(pairs.rows[0].cells.mid(2, 3).join(u'|').toStdString(), "8 PCS|800.00|100.00")
        << "the product master keeps a unit for every product";
    EXPECT_EQ(pairs.rows[2].cells.value(3), "800.00");

    // The details show the minus line's own figures negative, so RPTITEM's sum takes it off.
    const auto lines = registers::itemLines(books, ReportType::Sale, kYear, {}, {});
    ASSERT_TRUE(lines.lines);
    ASSERT_EQ(lines.lines->size(), 2u);
    // The first line keeps its full 1,000, so whoever adds the lines up must keep this sign.
    EXPECT_EQ(lines.lines->at(1).qty, -2);
    EXPECT_EQ(lines.lines->at(1).amount, -200);
    EXPECT_EQ(lines.lines->at(0).amount + lines.lines->at(1).amount, 800);
}
