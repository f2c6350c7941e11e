/*
 * Checks the sheet that registers::transactionList builds for sales, purchases, returns and stock
 * documents. A test saves documents through the support helpers, or inserts rows directly where no
 * save would write them, then calls listOf() and reads cells by position or by a label found with
 * rowOf(). The figures are followed from a line through the document's TOTAL, DISCOUNT, TAX and
 * NET AMOUNT rows to the grand total and the product summary. Documents show amounts with two
 * decimals, while the summary shows plain number text.
 */
#include "engine/entry/doc_kind.h"
#include "engine/registers/lists/transaction_list.h"

#include "engine/base/format.h"
#include "engine/db/database.h"
#include "engine/registers/lists/list_kinds.h"
#include "support/changed_masters.h"
#include "support/deleted_masters.h"
#include "support/process_books.h"
#include "support/saved_bills.h"
#include "support/signed_bills.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::test;

namespace {

const books::Period kYear{QDate(2024, 4, 1), QDate(2025, 3, 31)};

// A product the shop added with its HSN code and unit, stocked in batch B1.
void addProduct(TestDataFile& file, const QString& name)
{
    MadeProduct p = madeProduct(name, name);
    p.hsn = QStringLiteral("9608");
    test::addProduct(p);
    addBatch(file, name, QStringLiteral("B1"), 1000);
}

// The Pen of the books with the HSN code and unit its master gives the summary.
void describePen(TestDataFile& file)
{
    (void)file;
    changeProduct(QStringLiteral("Pen"), [](masters::ProductEntry& e) {
        e.hsn = QStringLiteral("9608");
        e.unit = QStringLiteral("PCS");
    });
}

// The three settings are, in order: lowest number first, rate before discount, and sundries shown.
// The defaults list the lowest number first and take the rate after discount on the purchase side.
registers::ListSheet listOf(TestDataFile& file, const entry::DocKind* kind,
                            registers::ListSettings settings = {}, const QString& party = {})
{
    const db::Books books = test::workingBooks();
    return registers::transactionList(books, kind, kYear, party, settings);
}

// Row and column count from 1. The row goes through at(), so a row outside the sheet, or the 0
// that rowOf() gives for no match, is refused instead of read as an empty cell.
QString cell(const registers::ListSheet& s, int row, int col)
{
    return s.sheet.rows.at(size_t(row - 1)).cells.value(col - 1);
}

// Finds the first row at or after `from` whose cell equals the whole text, so "TOTAL" does not
// stop at "GRAND TOTAL". Rows count from 1, which leaves 0 free to mean no match. A start row is
// needed where a text, such as a product name, occurs in both the documents and the summary.
int rowOf(const registers::ListSheet& s, int col, const QString& text, int from = 1)
{
    for (int r = from; r <= int(s.sheet.rows.size()); ++r)
        if (cell(s, r, col) == text)
            return r;
    return 0;
}

}  // namespace

TEST(TransactionList, ThePeriodWithoutDocumentsHasItsClosingRowsInPlace)
{
    TestDataFile file;
    // Showing sundries adds one closing row even when there is nothing to list, which moves the
    // grand total from row 6 to row 7.
    for (bool sundries : {false, true}) {
        const auto s = listOf(file, &entry::kSaleKind, {true, false, sundries});
        ASSERT_TRUE(s.sheet.error.isEmpty()) << s.sheet.error.toStdString();
        EXPECT_EQ(cell(s, 2, 6), "TOTAL");
        EXPECT_EQ(cell(s, 2, 9), "0.00");
        EXPECT_EQ(cell(s, 3, 8), "NET AMOUNT");
        EXPECT_EQ(rowOf(s, 4, "GRAND TOTAL"), sundries ? 7 : 6);
        EXPECT_EQ(cell(s, int(s.sheet.rows.size()), 1), "END");
    }
    // A null kind is allowed and gives the same closing rows as a period without documents.
    const auto none = listOf(file, nullptr);
    EXPECT_EQ(rowOf(none, 4, "GRAND TOTAL"), 6);
}

// Lines fill rows 1 to 3, TOTAL comes two rows below the last line, NET AMOUNT directly under it
// and the grand total three rows further. The date, number and party are written on the first
// line, the one row that opens the document.
TEST(TransactionList, OneDocumentOfThreeLinesClosesOnRowsFiveSixAndNine)
{
    SignedBills b;
    storeTyped(entry::kSaleKind, {12, kSaleDate, kCustomer},
               {{"Pen", 1, 10, 0}, {"Book", 1, 10, 0}, {"Ink", 1, 10, 0}});
    const auto s = listOf(b.file, &entry::kSaleKind);
    EXPECT_EQ(cell(s, 1, 1), "15-06-2024");
    EXPECT_EQ(cell(s, 1, 2), "    12");
    EXPECT_EQ(cell(s, 1, 3), "Ravi Stores");
    EXPECT_EQ(cell(s, 2, 2), "");
    EXPECT_EQ(cell(s, 3, 4), "Ink");
    EXPECT_EQ(cell(s, 5, 6), "TOTAL");
    EXPECT_EQ(cell(s, 5, 9), "30.00");
    EXPECT_EQ(cell(s, 6, 8), "NET AMOUNT");
    EXPECT_EQ(cell(s, 9, 4), "GRAND TOTAL");
    EXPECT_EQ(cell(s, 9, 9), "30.00");
    EXPECT_EQ(s.opens.at(0), 12);
    EXPECT_EQ(s.opens.at(1), 0);
    EXPECT_EQ(s.opens.at(4), 0);
}

TEST(TransactionList, TheRateBeforeDiscountSettingChoosesTheRateAndAmount)
{
    // Pen 3 x 100 less 10 % on the purchase side: RATE 90 and AMOUNT 270 after the discount.
    SignedBills b;
    const entry::DocKind& kind = entry::kPurchaseKind;
    ASSERT_TRUE(
        b.saveBill(kind, kindBill(kind, 1, {pricedLine(kind, "Pen", 3, 100, 0, 10)})).saved);
    // The first purchase takes row 1 for its line, then TOTAL on 2 and NET AMOUNT on 3, so this
    // Book line is on row 4. A document that is not the last has no gap before its TOTAL.
    storeTyped(kind, {2, kSaleDate, kSupplier}, {{"Book", 0, 0, 0}});
    const auto before = listOf(b.file, &kind, {true, true, false});
    EXPECT_EQ(cell(before, 1, 8), "100.00");
    EXPECT_EQ(cell(before, 1, 9), "300.00");
    EXPECT_EQ(cell(before, 1, 5), "3 PCS");
    // The same saved bills as above: the setting changes what is shown, not what is stored.
    const auto stored = listOf(b.file, &kind);
    EXPECT_EQ(cell(stored, 1, 8), "90.00");
    EXPECT_EQ(cell(stored, 1, 9), "270.00");
    EXPECT_EQ(cell(stored, 4, 5), " PCS") << "a quantity of 0 shows a blank and the unit";
    EXPECT_EQ(cell(stored, 4, 8), ".00");
}

TEST(TransactionList, ACancelledDocumentShowsItsRemarkAndOpensNothing)
{
    SignedBills b;
    // Compared as text, 7 would come before 40000 in a descending list, so this pair shows that
    // the numbers are sorted by value.
    for (qint64 number : {7, 40000})
        storeTyped(entry::kSaleKind, {number, kSaleDate, kCustomer}, {{"Pen", 1, 5, 0}});
    ASSERT_TRUE(b.store.cancel(7, QStringLiteral("SUADM")).done);
    const auto s = listOf(b.file, &entry::kSaleKind, {false, false, false});
    EXPECT_EQ(cell(s, 1, 2), "    40000") << "the highest number first";
    EXPECT_EQ(s.opens.at(0), 40000);
    const int cancelled = rowOf(s, 2, "CANCEL   7");
    // Stops here when the row is missing, because 0 - 1 would turn into a huge index below.
    ASSERT_GT(cancelled, 0);
    EXPECT_EQ(s.opens.at(size_t(cancelled - 1)), 0);
}

TEST(TransactionList, DiscountTaxAndEverySundryByItsEffectReachTheNet)
{
    // A document without its header (a stored sundry amount with digit groups, which no save
    // writes): the net is reckoned from its rows. The purchase's line amount 90 is after its
    // discount of 10, which comes off no second time.
    TestDataFile file;
    file.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, WT_NAME, ITEM, QTY, DIST_unit, "
                             "TAX, DTAX_AMT, RATE, DBFD_RATE, AMOUNT, DDIS_AMT, DIT_SL) VALUES "
                             "(1, ?, 'Gupta', 'Pen', 10, 'PCS', 18, 18, 9, 10, 90, 10, 0)")
                  .arg(db::yt("PUR")),
              {kSaleDate});
    // The effect in DES5 decides the sign, and the digit group in "1,250.00" has to be read
    // through: 90 + 18 = 108, then 108 + 50 - 1250 = -1092. A net below zero is shown as it is.
    file.exec(QStringLiteral(
                  "INSERT INTO %1 (BILL_NO, DES1, DES4, DES5) VALUES "
                  "(1, 'Freight', '50', 'Additive'), (1, 'Rebate', '1,250.00', 'Substractive')")
                  .arg(db::yt("PSUND")));
    const auto s = listOf(file, &entry::kPurchaseKind, {true, false, true});
    EXPECT_EQ(cell(s, 3, 6), "TOTAL");
    EXPECT_EQ(cell(s, 3, 7), "18");
    EXPECT_EQ(cell(s, 4, 8), "TAX");
    EXPECT_EQ(cell(s, 5, 8), "NET AMOUNT");
    EXPECT_EQ(cell(s, 5, 9), "108.00");
    EXPECT_EQ(cell(s, 7, 8), "Freight");
    EXPECT_EQ(cell(s, 7, 9), "50") << "a sundry shows its stored text";
    EXPECT_EQ(cell(s, 8, 9), "1,250.00");
    EXPECT_EQ(cell(s, 9, 8), "NET AMOUNT");
    EXPECT_EQ(cell(s, 9, 9), "-1,092.00");
    EXPECT_EQ(cell(s, rowOf(s, 4, "GRAND TOTAL"), 9), "-1,092.00");
}

TEST(TransactionList, ASaleSideLineDiscountComesOffTheAmountsBeforeIt)
{
    // Pen 10 x 10 less 10 % at 18 %: the amount 100 before the discount, taxed on it.
    SignedBills b;
    const entry::DocKind& kind = entry::kSaleKind;
    ASSERT_TRUE(
        b.saveBill(kind, kindBill(kind, 1, {pricedLine(kind, "Pen", 10, 10, 18, 10)})).saved);
    // TOTAL is on row 3, followed by DISCOUNT, TAX and NET AMOUNT: 100 - 10 + 18 = 108. Tax on the
    // discounted 90 would be 16.20 and the net 106.20.
    const auto s = listOf(b.file, &kind);
    EXPECT_EQ(cell(s, 4, 8), "DISCOUNT");
    EXPECT_EQ(cell(s, 4, 9), "10");
    EXPECT_EQ(cell(s, 6, 9), "108.00");
}

TEST(TransactionList, TheSummaryCountsFreeQuantityButNotInTheAmount)
{
    SignedBills b;
    describePen(b.file);
    for (const char* item : {"Gift", "Old Name"})
        addProduct(b.file, QString::fromLatin1(item));
    const entry::DocKind& kind = entry::kStockOutKind;
    // The summary adds free quantity to the quantity but not to the amount: 10 + 2 shows as 12,
    // while the amount stays 10 x 5 = 50.
    storeTyped(kind, {1, kSaleDate, kCustomer},
               {{.item = "Pen", .qty = 10, .price = 5, .tax = 0, .free = 2}});
    storeTyped(kind, {2, kSaleDate, kCustomer},
               {{.item = "Gift", .qty = 0, .price = 0, .tax = 0, .free = 3}});
    storeTyped(kind, {3, kSaleDate, kCustomer}, {{"Old Name", 1, 7, 0}});
    // The document is saved while the product still exists, so its line outlives the master entry.
    // The summary then has a name but no code to show.
    test::deleteProduct(QStringLiteral("Old Name"));
    const auto s = listOf(b.file, &kind);
    const int header = rowOf(s, 4, "PRODUCT");
    ASSERT_GT(header, 0);
    EXPECT_EQ(cell(s, header + 2, 4), "Old Name") << "a name the master lost keeps its row";
    EXPECT_EQ(cell(s, header + 2, 3), "");
    EXPECT_EQ(cell(s, header + 3, 4), "Pen");
    EXPECT_EQ(cell(s, header + 3, 5), "12  PCS");
    EXPECT_EQ(cell(s, header + 3, 9), "50");
    EXPECT_EQ(cell(s, header + 3, 3), "9608");
    EXPECT_EQ(rowOf(s, 4, "Gift", header), 0) << "free quantity alone makes no row";
    // After the two product rows and a gap comes TOTAL, 50 + 7 = 57. No discount was given, so NET
    // AMOUNT follows directly with no TOTAL DISCOUNT row between them.
    EXPECT_EQ(cell(s, header + 5, 4), "TOTAL");
    EXPECT_EQ(cell(s, header + 5, 9), "57");
    EXPECT_EQ(rowOf(s, 4, "TOTAL DISCOUNT"), 0);
    EXPECT_EQ(cell(s, header + 6, 4), "NET AMOUNT");
    EXPECT_EQ(cell(s, header + 7, 1), "END");
    EXPECT_EQ(int(s.sheet.rows.size()), header + 7);
}

TEST(TransactionList, APartyNarrowsTheDocumentsAndTheSums)
{
    SignedBills b;
    describePen(b.file);
    addAccounts(b.file, {{"CITY TRADERS", "Sundry Debtors"}, {"Other", "Sundry Debtors"}});
    storeTyped(entry::kSaleKind, {1, kSaleDate, "CITY TRADERS"}, {{"Pen", 2, 5, 0}});
    storeTyped(entry::kSaleKind, {2, kSaleDate, "Other"}, {{"Pen", 3, 5, 0}});
    // The party is found without regard to case or outer blanks, and the sheet shows the name as
    // the books spell it.
    const auto s = listOf(b.file, &entry::kSaleKind, {}, "  city traders ");
    EXPECT_EQ(cell(s, 1, 3), "CITY TRADERS");
    EXPECT_EQ(rowOf(s, 3, "Other"), 0);
    const int header = rowOf(s, 4, "PRODUCT");
    // The other party's bill holds 3 Pen, so a summary that ignored the party would show 5.
    EXPECT_EQ(cell(s, header + 2, 5), "2  PCS");
    EXPECT_LT(s.sheet.rows.size(), listOf(b.file, &entry::kSaleKind).sheet.rows.size());
}

TEST(TransactionList, AMinusLineShowsNegativeAndEveryTotalTakesItOff)
{
    // Pen 10 x 100 at 18 % with a minus line of 2: taxable 800, tax 72 + 72, net 944.
    SignedBills b;
    ASSERT_TRUE(b.penWithMinusLine(entry::kSaleKind, 1).saved);
    const auto s = listOf(b.file, &entry::kSaleKind);
    ASSERT_TRUE(s.sheet.error.isEmpty()) << s.sheet.error.toStdString();
    EXPECT_EQ(cell(s, 2, 5), "-2 PCS");
    EXPECT_EQ(cell(s, 2, 9), "-200.00");
    EXPECT_EQ(cell(s, 4, 9), "800.00") << "TOTAL";
    EXPECT_EQ(cell(s, 5, 9), "144") << "TAX";
    EXPECT_EQ(cell(s, 6, 8), "NET AMOUNT");
    EXPECT_EQ(cell(s, 6, 9), "944.00");
    const int grand = rowOf(s, 4, "GRAND TOTAL");
    EXPECT_EQ(cell(s, grand, 9), "944.00");
    // The search starts at the grand total because "Pen" already stands on the document's own
    // lines.
    const int product = rowOf(s, 4, "Pen", grand);
    ASSERT_GT(product, 0);
    EXPECT_EQ(cell(s, product, 5), "8  PCS") << "the product master keeps a unit for every product";
    EXPECT_EQ(cell(s, product, 9), "800");
    EXPECT_EQ(cell(s, product, 7), "144");
    EXPECT_EQ(cell(s, rowOf(s, 4, "NET AMOUNT", product), 9), "944");
}

TEST(TransactionList, ADocumentsNetAmountIsTheNetItStoredOnEitherPricingSide)
{
    // Rice 10 x 100 less 10 % at 18 %: the purchase side's amount 900 is after the discount and
    // its stored net 1,062; the sale's 1,000 before it, its stored net 1,080 (taxed before the
    // discount). No DISCOUNT row takes a purchase side's discount off again.
    struct Case {
        const entry::DocKind* kind;
        const char* total;
        const char* net;
        const char* summaryNet;  // the summary's figures are plain number text
    };
    const Case cases[] = {{&entry::kSaleKind, "1,000.00", "1,080.00", "1080"},
                          {&entry::kPurchaseKind, "900.00", "1,062.00", "1062"},
                          {&entry::kPurchaseReturnKind, "900.00", "1,062.00", "1062"},
                          {&entry::kStockInKind, "900.00", "1,062.00", "1062"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind->lineTable);
        // New books for each kind, so bill 1 is free each time and no other kind's document
        // reaches the sheet.
        SignedBills b;
        ASSERT_TRUE(b.riceLessTenPerCent(*c.kind, 1).saved);
        // First makes sure that the expected net is the one the save stored; the list is then held
        // to the same figure.
        EXPECT_EQ(format::amountText(b.storedNet(*c.kind, 1)), c.net);
        const auto s = listOf(b.file, c.kind);
        ASSERT_TRUE(s.sheet.error.isEmpty()) << s.sheet.error.toStdString();
        const int net = rowOf(s, 8, "NET AMOUNT");
        ASSERT_GT(net, 0);
        EXPECT_EQ(cell(s, net, 9).toStdString(), c.net);
        EXPECT_EQ(cell(s, rowOf(s, 4, "GRAND TOTAL"), 9).toStdString(), c.net);
        // The DISCOUNT row must be there on the sale side and absent on the purchase side, where
        // the amount 900 already has the discount taken off.
        EXPECT_EQ(rowOf(s, 8, "DISCOUNT") > 0, c.kind->pricing == entry::PricingSide::Sale);
        EXPECT_EQ(cell(s, rowOf(s, 8, "TOTAL"), 9).toStdString(), c.total);
        // the summary, at the rate before discount, takes every discount off
        const int summaryNet = rowOf(s, 4, "NET AMOUNT", rowOf(s, 4, "GRAND TOTAL"));
        // On the purchase side the summary starts from 1000, adds 162 tax and takes off 100, which
        // gives the document's own 1062. The sale side comes to 1000 + 180 - 100 = 1080.
        EXPECT_EQ(cell(s, summaryNet, 9).toStdString(), c.summaryNet);
    }
}

TEST(TransactionList, ADescendingListKeepsTheLinesOfADocumentInTheirOrder)
{
    SignedBills b;
    for (qint64 n : {1, 2})
        ASSERT_TRUE(
            b.saveBill(entry::kSaleKind, kindBill(entry::kSaleKind, n,
                                                  {pricedLine(entry::kSaleKind, "Pen", 1, 10, 18),
                                                   pricedLine(entry::kSaleKind, "Book", 1, 10, 18),
                                                   pricedLine(entry::kSaleKind, "Ink", 1, 10, 18)}))
                .saved);
    const auto s = listOf(b.file, &entry::kSaleKind, {false, false, false});
    EXPECT_EQ(cell(s, 1, 2), "    2");
    // Pen, Book, Ink is neither rising nor falling by name, so sorting the lines by item or
    // reversing them with the documents would show here.
    EXPECT_EQ(QStringList({cell(s, 1, 4), cell(s, 2, 4), cell(s, 3, 4)}),
              QStringList({"Pen", "Book", "Ink"}));
    // The number stands on the first line of a document, so this finds the row where bill 1
    // begins.
    const int second = rowOf(s, 2, "    1");
    ASSERT_GT(second, 0);
    EXPECT_EQ(QStringList({cell(s, second, 4), cell(s, second + 1, 4), cell(s, second + 2, 4)}),
              QStringList({"Pen", "Book", "Ink"}));
}
