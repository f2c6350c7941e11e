/*
 * Exercises the register routines against bills and stock lines stored in a test data file, then
 * reads the returned sheets back cell by cell. The fixture that owns the data file is set up
 * first, documents are saved through it, and workingBooks() gives the books handed to each
 * routine. Expected figures come from the saved document, from SQL sums over the stored tables, or
 * from small hand-worked quantities. Several tests then drop or empty a table, so the order of
 * steps inside a test matters: each later check depends on what the earlier ones have removed.
 */
#include "engine/registers/register_routines.h"
#include "engine/entry/doc_kinds.h"
#include "engine/shell/administration.h"

#include "support/deleted_masters.h"
#include "support/qt_print.h"
#include "support/register_books.h"
#include "support/saved_bills.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <map>

using namespace lekha;
using namespace lekha::test;
using registers::ReportType;

namespace {

// Both ends belong to the period. The shared sale date, 15/06/2024, falls in June, so July serves
// as the period without bills except where a test saves one there.
const books::Period kJune{QDate(2024, 6, 1), QDate(2024, 6, 30)};
const books::Period kJuly{QDate(2024, 7, 1), QDate(2024, 7, 31)};

using Books = SavedBills;

// Row and column count from 1. The row must exist, because at() checks it, while a column past the
// end of a row reads as an empty text. The SL heading has no cell, so column n stands under
// headings[n]: column 5 is under "TAX1 %", the sixth heading.
QString cell(const registers::RegisterSheet& s, int row, int col)
{
    return s.rows.at(size_t(row - 1)).cells.value(col - 1);
}

// Gives one text for every row, the blank ones, TOTAL and END included, so comparing the whole
// list also fixes the number and order of rows.
QStringList column(const registers::RegisterSheet& s, int col)
{
    QStringList texts;
    for (const auto& row : s.rows)
        texts << row.cells.value(col - 1);
    return texts;
}

}  // namespace

TEST(FixedRateRegister, ANewDataFileHasOneRowOfRatesAtZero)
{
    Books b;
    const db::Books books = test::workingBooks();
    // A caller that doesn't want the error text may pass nullptr.
    const auto rates = registers::taxMastRates(books, nullptr);
    ASSERT_TRUE(rates);
    EXPECT_EQ(*rates, (std::array<double, 4>{0, 0, 0, 0}));
    EXPECT_EQ(b.file.scalar("SELECT COUNT(*) FROM TAX_MAST").toInt(), 1);
}

TEST(FixedRateRegister, EachSlotGoesUnderItsFixedRateAndARateOfNoneIsNeitherShownNorAdded)
{
    Books b;
    b.rates(5, 12, 18, 28);
    // The fifth rate, 3, matches none of the four fixed rates set above; its bill must be listed
    // with its tax columns blank.
    const double taxes[] = {5, 12, 18, 28, 3};
    // Each bill has one line and IGST, so its whole tax sits in a single slot. Bill i + 1 lands on
    // sheet row i + 2, since row 1 is left empty.
    for (int i = 0; i < 5; ++i)
        b.save(entry::kSaleKind, i + 1, kSaleDate, {{"Pen", 1, 100, taxes[i]}}, "IGST");
    const db::Books books = test::workingBooks();
    const auto rates = registers::taxMastRates(books, nullptr);
    ASSERT_TRUE(rates);
    const auto s = registers::fixedRateRegister(books, ReportType::Sale, kJune, {}, *rates);
    ASSERT_TRUE(s.error.isEmpty()) << s.error.toStdString();
    // The fourth rate's pair is not beside the other three: it comes last, after the party bill
    // number and TIN, which is why its columns are 14 and 15 below.
    EXPECT_EQ(s.headings.size(), 16);
    EXPECT_EQ(s.headings.mid(0, 12),
              QStringList({"SL", "DATE", "NAME", "BILL NO", "GROSS", "TAX1 %", "TAX1 AMT", "TAX2 %",
                           "TAX2 AMT", "TAX3 % %", "TAX3 AMT", "NET AMOUNT"}))
        << "the third rate's caption as the shop's registers print it";
    EXPECT_EQ(s.headings.mid(12), QStringList({"PARTY BL. NO", "TIN NO", "TAX4 %", "TAX4 AMT"}));
    EXPECT_EQ(column(s, 1), QStringList({"", "15/06/2024", "15/06/2024", "15/06/2024", "15/06/2024",
                                         "15/06/2024", "", "TOTAL", "END"}));
    EXPECT_EQ(column(s, 3), QStringList({"", "1", "2", "3", "4", "5", "", "", ""}));
    // Rate and amount columns of each bill: 5 % under TAX1, 12 % TAX2, 18 % TAX3, 28 % TAX4.
    const std::pair<int, const char*> placed[] = {{5, "5"}, {7, "12"}, {9, "18"}, {14, "28"}};
    // Each bill is checked in all four rate columns, so a rate shown twice or in a neighbour's
    // column fails too. Bill 3 at 18 %, for example, must show "18" on row 4 in column 9 and
    // nothing in columns 5, 7 and 14.
    for (int bill = 0; bill < 4; ++bill) {
        for (const auto& [col, rate] : placed) {
            const bool own = col == placed[bill].first;
            EXPECT_EQ(cell(s, bill + 2, col), own ? QString::fromLatin1(rate) : QString())
                << "bill " << bill + 1 << " column " << col;
        }
    }
    for (const int col : {5, 6, 7, 8, 9, 10, 14, 15})
        EXPECT_EQ(cell(s, 6, col), "") << "the 3 % bill, column " << col;

    // The totals against the stored bills, summed here on their own.
    const auto stored = [&](const char* sql) {
        return b.file.scalar(QString::fromLatin1(sql)).toDouble();
    };
    // The table name begins with a digit, so SQL needs it in double quotes.
    const double gross = stored("SELECT SUM(GROSS) FROM \"4DSALE\"");
    const double net = stored("SELECT SUM(NET_AMOUNT) FROM \"4DSALE\"");
    // Row 8 is TOTAL: one empty row, five bills on rows 2 to 6, another empty row, then the total.
    EXPECT_EQ(cell(s, 8, 4), registers::plainAmount(gross));
    EXPECT_EQ(cell(s, 8, 11), registers::plainAmount(net));
    // Pairs each amount column, one to the right of its rate column, with the rate whose bills it
    // adds up.
    const std::pair<int, double> amounts[] = {{6, 5}, {8, 12}, {10, 18}, {15, 28}};
    for (const auto& [col, rate] : amounts) {
        const double tax =
            b.file.scalar("SELECT SUM(DTX1_AMT) FROM \"4DSALE\" WHERE DTX1_PER = ?", {rate})
                .toDouble();
        // Without this a tax of nothing on both sides would pass the comparison below.
        EXPECT_GT(tax, 0);
        EXPECT_EQ(cell(s, 8, col), registers::plainAmount(tax)) << "column " << col;
    }
    // The comparison is strict: gross plus the four shown taxes must fall short of the net.
    EXPECT_GT(net, stored("SELECT SUM(DTX1_AMT) FROM \"4DSALE\" WHERE DTX1_PER <> 3") + gross)
        << "the 3 % bill's tax is in the net and in no rate's total";
}

// A local bill stores its tax as two halves, DTX_AMT and TXP_AMT. The register has to match the
// fixed rates against the whole rate and print the sum of both halves, for sales, purchases and
// both kinds of return.
TEST(FixedRateRegister, ALocalBillStandsAtItsWholeRateWithBothHalvesOfItsTax)
{
    // A bill of one line at `tax` %, local (CGST and SGST) or IGST, under the four fixed
    // rates: the pair of columns it is shown in (0: none) and the tax shown, the bill's whole.
    struct Case {
        const entry::DocKind& kind;
        ReportType type;
        const char* saleType;
        double tax;
        std::array<double, 4> rates;
        int column;
    };
    const std::array<double, 4> whole{5, 12, 18, 28};
    // The rate of one half of each whole rate. A local bill at 18 % must not be placed under 9
    // here, so its case expects column 0, while an IGST bill at 9 % with the same four rates
    // belongs in column 9.
    const std::array<double, 4> halves{2.5, 6, 9, 14};
    const Case cases[] = {
        {entry::kSaleKind, ReportType::Sale, "SGST", 18, whole, 9},
        {entry::kSaleKind, ReportType::Sale, "SGST", 5, whole, 5},
        {entry::kSaleKind, ReportType::Sale, "SGST", 28, whole, 14},
        {entry::kSaleKind, ReportType::Sale, "IGST", 12, whole, 7},
        {entry::kSaleKind, ReportType::Sale, "SGST", 18, halves, 0},
        {entry::kSaleKind, ReportType::Sale, "IGST", 9, halves, 9},
        {entry::kSalesReturnKind, ReportType::SaleReturn, "SGST", 12, whole, 7},
        {entry::kPurchaseKind, ReportType::Purchase, "SGST", 18, whole, 9},
        {entry::kPurchaseReturnKind, ReportType::PurchaseReturn, "SGST", 5, whole, 5},
        {entry::kPurchaseReturnKind, ReportType::PurchaseReturn, "IGST", 28, whole, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(entry::kindHeaderTable(c.kind)) + " " + c.saleType + " " +
                     std::to_string(c.tax));
        // A new data file for each case lets every bill be number 1 and keeps it the only bill,
        // always on row 2 with TOTAL on row 4.
        Books b;
        const entry::Document d =
            b.save(c.kind, 1, kSaleDate, {{"Pen", 2, 100, c.tax}}, c.saleType);
        const entry::TaxSlot& slot = d.totals.summary.rates[0];
        // The expected tax is taken from the saved document, so the test doesn't repeat the tax
        // arithmetic. With one line on the bill, the first slot holds all of it.
        const double billTax = slot.DTX_AMT + slot.TXP_AMT;
        ASSERT_GT(billTax, 0);
        // Makes sure the case is what it claims to be: the second half is filled for SGST and zero
        // for IGST. Otherwise a local case could pass without testing the sum of halves.
        ASSERT_EQ(slot.TXP_AMT > 0, std::string(c.saleType) == "SGST") << "the bill's halves";
        const db::Books books = test::workingBooks();
        const auto s = registers::fixedRateRegister(books, c.type, kJune, {}, c.rates);
        ASSERT_TRUE(s.error.isEmpty()) << s.error.toStdString();
        ASSERT_EQ(cell(s, 2, 3), "1");
        for (const int col : {5, 7, 9, 14}) {
            const bool shown = col == c.column;
            EXPECT_EQ(cell(s, 2, col), shown ? registers::plainAmount(c.tax) : QString())
                << "column " << col;
            EXPECT_EQ(cell(s, 2, col + 1), shown ? registers::plainAmount(billTax) : QString())
                << "column " << col + 1;
            // A column without a matching bill still has a total, printed as the amount zero,
            // whereas the bill's own cells stay blank.
            EXPECT_EQ(cell(s, 4, col + 1), registers::plainAmount(shown ? billTax : 0))
                << "the TOTAL of column " << col + 1;
        }
    }
}

TEST(FixedRateRegister, APartyNarrowsItAndEveryReturnAndPurchaseHasItsOwn)
{
    Books b;
    b.rates(5, 12, 18, 28);
    b.save(entry::kSaleKind, 1, kSaleDate, {{"Pen", 1, 100}});
    b.save(entry::kPurchaseKind, 7, kSaleDate, {{"Pen", 2, 50}});
    const db::Books books = test::workingBooks();
    const std::array<double, 4> rates{5, 12, 18, 28};
    // A party is compared as typed: blanks, or a blank before the name, list no bill.
    for (const char* party : {"Nobody", "   ", " Ravi Stores"})
        EXPECT_EQ(column(registers::fixedRateRegister(books, ReportType::Sale, kJune,
                                                      QString::fromLatin1(party), rates),
                         1),
                  QStringList({"", "", "TOTAL", "END"}))
            << party;
    // The sale saved on the same day must not appear here: each report type reads the bills of its
    // own kind, and the supplier's name then narrows them.
    const auto bought =
        registers::fixedRateRegister(books, ReportType::Purchase, kJune, kSupplier, rates);
    EXPECT_EQ(column(bought, 3), QStringList({"", "7", "", "", ""}));
    EXPECT_EQ(cell(bought, 2, 2), kSupplier);
    EXPECT_EQ(column(registers::fixedRateRegister(books, ReportType::StockIn, kJune, {}, rates), 1),
              QStringList({"", "END"}))
        << "no kind lists nothing: END on row 2";
}

// Row 1 empty, the bills from row 2, an empty row, TOTAL; END on the next row, but three rows
// below TOTAL in the purchase return's register.
TEST(FixedRateRegister, EndStandsUnderTotalAndThreeRowsBelowItForPurchaseReturns)
{
    struct Case {
        const entry::DocKind& kind;
        ReportType type;
        QStringList firstColumn;
    };
    const QString day = QStringLiteral("15/06/2024");
    const Case cases[] = {
        {entry::kSaleKind, ReportType::Sale, {"", day, "", "TOTAL", "END"}},
        {entry::kSalesReturnKind, ReportType::SaleReturn, {"", day, "", "TOTAL", "END"}},
        {entry::kPurchaseKind, ReportType::Purchase, {"", day, "", "TOTAL", "END"}},
        {entry::kPurchaseReturnKind,
         ReportType::PurchaseReturn,
         {"", day, "", "TOTAL", "", "", "END"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(entry::kindHeaderTable(c.kind));
        Books b;
        b.save(c.kind, 1, kSaleDate, {{"Pen", 2, 100, 5}});
        const db::Books books = test::workingBooks();
        const std::array<double, 4> rates{5, 12, 18, 28};
        EXPECT_EQ(column(registers::fixedRateRegister(books, c.type, kJune, {}, rates), 1),
                  c.firstColumn);
        // Without bills only the day's row goes; both empty rows stay. A sale's list {"", day, "",
        // TOTAL, END} becomes {"", "", TOTAL, END}, and the purchase return keeps its wider gap
        // before END.
        QStringList none = c.firstColumn;
        none.removeAt(1);  // no bill row
        EXPECT_EQ(column(registers::fixedRateRegister(books, c.type, kJuly, {}, rates), 1), none)
            << "a period without bills";
    }
}

// Both outcomes of taxMastRates give no rates, and the error text alone tells them apart: empty
// when the table has no row, filled when the read failed.
TEST(FixedRateRegister, AMissingRateTableIsToldAndAFailedReadGivesTheDatabaseText)
{
    Books b;
    b.file.exec("DELETE FROM TAX_MAST");
    const db::Books books = test::workingBooks();
    QString error;
    EXPECT_FALSE(registers::taxMastRates(books, &error));
    EXPECT_EQ(error, "") << "no row is no failure";
    b.file.exec("DROP TABLE TAX_MAST");
    EXPECT_FALSE(registers::taxMastRates(books, &error));
    EXPECT_FALSE(error.isEmpty());
    // The rates are passed in, so the register doesn't need TAX_MAST, which is already gone; the
    // failure provoked here is that of reading the bills.
    b.file.exec("DROP TABLE \"4DSALE\"");
    EXPECT_FALSE(registers::fixedRateRegister(books, ReportType::Sale, kJune, {}, {5, 12, 18, 28})
                     .error.isEmpty());
}

// The statement reads the tables without the year code: the products there, in name order
// whatever their codes, with the plain SALES and PUR lines of the period (both ends counted),
// each scaled by the discount per cent. The working year's documents do not count.
TEST(ItemStock, CountsThePlainTablesOnlyAndScalesByTheDiscount)
{
    TestDataFile file;
    for (const auto& [code, name] : {std::pair{"9", "Zed"}, {"1", "Pen"}, {"5", "Bolt"}})
        addProduct(madeProduct(QString::fromLatin1(code), QString::fromLatin1(name)));
    // The order of the next steps decides what is counted. The first purchase is stored before the
    // plain tables are copied and so reaches them; what storeTyped saves afterwards must leave the
    // statement unchanged.
    addPurchaseAccounts(file);
    // Zed bought on the year's first day, copied into the plain PUR with the products; the
    // year's documents after that stay in the year's tables.
    storeTyped(entry::kPurchaseKind, {1, QDate(2024, 4, 1), kSupplier}, {{"Zed", 20, 12}});
    copyPlainStockTables(file);
    addSaleMasters(file, {.opening = kLongRunStock});
    storeTyped(entry::kSaleKind, {1, QDate(2024, 6, 1), kCustomer}, {{"Pen", 10, 20}});
    storeTyped(entry::kPurchaseKind, {2, QDate(2024, 6, 2), kSupplier}, {{"Pen", 30, 12}});
    CounterSales counter;
    // The last day of the period, which still counts; the sale one day later must not.
    counter.sell(QDate(2025, 3, 31), {{"Zed", 10}});
    counter.sell(QDate(2025, 4, 1), {{"Zed", 4}});  // after the period
    // "Zed X" is no product: its 3 must neither be added to Zed nor give a row. Bolt is sold
    // without ever being bought, so its stock goes below zero.
    counter.sell(QDate(2024, 6, 1), {{"Zed X", 3}, {"Bolt", 6}});
    const db::Books books = test::workingBooks();
    const books::Period year{QDate(2024, 4, 1), QDate(2025, 3, 31)};
    // The discount is the percentage that is kept, not taken off. At 70, Zed's 20 bought and 10
    // sold become 14 and 7, leaving 7; Bolt's 6 sold become 4.2 and its stock -4.2. At 0
    // everything is zero.
    const struct {
        double discount;
        const char* item;
        double pur, sale, stock;
    } cases[] = {{70, "Zed", 14, 7, 7},
                 {70, "Pen", 0, 0, 0},
                 {70, "Bolt", 0, 4.2, -4.2},
                 {100, "Zed", 20, 10, 10},
                 {0, "Zed", 0, 0, 0}};
    for (const auto& c : cases) {
        const registers::ItemStock stock = registers::itemStock(books, year, c.discount);
        ASSERT_TRUE(stock.error.isEmpty()) << stock.error.toStdString();
        // Pen has no line in the plain tables and still gets its row, with zeros.
        ASSERT_EQ(stock.rows.size(), 3u);
        EXPECT_EQ(stock.rows[0].ITEM, "Bolt") << "in name order";
        EXPECT_EQ(stock.rows[1].ITEM, "Pen");
        // Zed has the highest code and Bolt the middle one, so this order can only come from the
        // names.
        EXPECT_EQ(stock.rows[2].ICODE, "9");
        for (const registers::ItemStockRow& row : stock.rows) {
            if (row.ITEM != QLatin1String(c.item))
                continue;
            EXPECT_DOUBLE_EQ(row.PUR, c.pur) << c.item << " at " << c.discount;
            EXPECT_DOUBLE_EQ(row.SALE, c.sale) << c.item << " at " << c.discount;
            EXPECT_DOUBLE_EQ(row.STOCK, c.stock) << c.item << " at " << c.discount;
        }
    }
    EXPECT_EQ(registers::itemStockTitle("01/06/2024", "30/06/2024"),
              "STOCK DETAILS FROM 01/06/2024 TO  30/06/2024");

    // A file without the plain PUR has nothing bought.
    file.exec("DROP TABLE PUR");
    // A missing PUR is taken as no purchases and is no error; the sales are still read, 70 % of 10
    // giving 7.
    const registers::ItemStock noPurchases = registers::itemStock(books, year, 70);
    ASSERT_TRUE(noPurchases.error.isEmpty()) << noPurchases.error.toStdString();
    EXPECT_DOUBLE_EQ(noPurchases.rows[2].PUR, 0);
    EXPECT_DOUBLE_EQ(noPurchases.rows[2].SALE, 7);
}

TEST(ItemStock, NoProductSaysSoAndAFailedReadGivesTheDatabaseText)
{
    Books b;
    copyPlainStockTables(b.file);
    const db::Books books = test::workingBooks();
    // SALES is replaced by a table lacking the needed columns, so the table is found but reading
    // it fails.
    b.file.exec("DROP TABLE SALES");
    b.file.exec("CREATE TABLE SALES (BILL_NO INTEGER)");  // no date, item or quantity to read
    const registers::ItemStock failed = registers::itemStock(books, kJune, 70);
    EXPECT_FALSE(failed.error.isEmpty());
    EXPECT_NE(failed.error, registers::kNoItemFound);
    EXPECT_TRUE(failed.rows.empty());
    // With the products gone the answer is that no item was found, although SALES is still
    // unreadable: having no product takes precedence over the failed read.
    ASSERT_EQ(test::told(shell::deleteSchemes(books)), QString());
    EXPECT_EQ(registers::itemStock(books, kJune, 70).error, registers::kNoItemFound);
    b.file.exec("DROP TABLE SCHEEM");
    // Even a missing product table is told as no item found, not as a database error.
    EXPECT_EQ(registers::itemStock(books, kJune, 70).error, registers::kNoItemFound);
}

TEST(ItemWiseBills, ABillIsOneRowWithItsLastAmountUnderEachProduct)
{
    Books b;
    // Pen stands on the first and third lines. Its one cell must hold the third line's amount,
    // neither the first nor the sum of both.
    const entry::Document first =
        b.save(entry::kSaleKind, 1, kSaleDate, {{"Pen", 1, 10}, {"Ink", 2, 5}, {"Pen", 3, 10}});
    b.save(entry::kSaleKind, 2, kSaleDate, {{"Book", -1, 40}});
    b.save(entry::kSaleKind, 3, QDate(2024, 7, 2), {{"Book", 1, 40}});
    const db::Books books = test::workingBooks();
    const auto s = registers::itemWiseBills(books, kJune);
    ASSERT_TRUE(s.error.isEmpty()) << s.error.toStdString();
    // One column per product follows the fixed headings, in name order and not in the order of the
    // bill's lines.
    EXPECT_EQ(s.headings, QStringList({"SL", "DATE", "NAME", "", "BILL NO", "Book", "Ink", "Pen"}));
    EXPECT_EQ(column(s, 4), QStringList({"1", "2"}));
    EXPECT_EQ(cell(s, 1, 2), kCustomer);
    // A product that is not on the bill leaves its cell blank, not zero.
    EXPECT_EQ(cell(s, 1, 5), "");
    EXPECT_EQ(cell(s, 1, 6), registers::plainAmount(first.lines[1].AMOUNT));
    EXPECT_EQ(cell(s, 1, 7), registers::plainAmount(first.lines[2].AMOUNT)) << "the later Pen";
    EXPECT_EQ(cell(s, 2, 5).left(1), "-") << "a minus line counts against the sale";
    // Only the bill of 2 July is in this period, and the sheet adds no empty, TOTAL or END row to
    // it.
    EXPECT_TRUE(registers::itemWiseBills(books, kJuly).rows.size() == 1);
    test::deleteProducts();
    // The bills are still stored, but without products there are no columns to put them in, and
    // that is reported as an error.
    EXPECT_EQ(registers::itemWiseBills(books, kJune).error, registers::kNoItemFound);
}

TEST(ReturnHeading, TheSalesReturnGetsItsHeadingAndThePurchaseSidesTheirLineTest)
{
    Books b;
    b.save(entry::kSalesReturnKind, 1, kSaleDate, {{"Pen", 1, 10}}, "IGST");
    b.save(entry::kPurchaseReturnKind, 1, kSaleDate, {{"Pen", 1, 10, 12}}, "IGST");
    const db::Books books = test::workingBooks();
    // The title is built from the two date texts as given, while the period selects the bills, so
    // a caller must keep the two in step.
    const auto ret = registers::returnHeadingOrLineTest(books, ReportType::SaleReturn, kJune, {},
                                                        "01/06/2024", "30/06/2024", "IGST", 0);
    EXPECT_EQ(ret.title, "BILL WISE SALE RETURN DETAILS FROM  01/06/2024 TO 30/06/2024");
    EXPECT_TRUE(ret.hasRows);
    EXPECT_FALSE(registers::returnHeadingOrLineTest(books, ReportType::SaleReturn, kJune, "O'Brien",
                                                    {}, {}, {}, 0)
                     .hasRows)
        << "a quote in the party is a value like any other";
    // The purchase side asks whether a line at this tax rate exists in the period, so the party
    // and date texts can stay empty.
    const auto test = [&](ReportType kind, double rate) {
        return registers::returnHeadingOrLineTest(books, kind, kJune, {}, {}, {}, "IGST", rate);
    };
    EXPECT_TRUE(test(ReportType::PurchaseReturn, 12).hasRows) << "the return's own lines";
    EXPECT_FALSE(test(ReportType::PurchaseReturn, 5).hasRows);
    // The 12 % line was saved on a purchase return only, so the purchase test must not find it.
    EXPECT_FALSE(test(ReportType::Purchase, 12).hasRows);
    EXPECT_EQ(test(ReportType::Sale, 12).title, "");
    b.file.exec("DROP TABLE \"4PUR\"");
    EXPECT_FALSE(test(ReportType::Purchase, 12).error.isEmpty());
}

TEST(ReturnHeading, TheWidthMeasureStopsAtTheFirstEmptyText)
{
    // Going on past the empty text would give 6, the length of "123456". An empty first text ends
    // the measure at once, with 0.
    EXPECT_EQ(registers::longestText({"12  ", "1234", "", "123456"}), 4);
    EXPECT_EQ(registers::longestText({"", "1234"}), 0);
}
