/*
 * Checks the bill-wise GST register by storing bills in a test data file, building the sheet for a
 * report type and comparing its headings and cells as text. The bills are stored first and the
 * sheet is read afterwards, through one helper that fixes the period. Most of the expected
 * positions follow from one layout: a blank row, the bills, a blank row, TOTAL and END. Across,
 * six fixed headings come first, then a pair of columns for an IGST rate, four for a CGST/SGST
 * rate, and OTHER CHARGES last. Headings begin with SL, which the cells lack, so a heading's index
 * from 0 equals its cell's column counted from 1.
 */
#include "engine/registers/gst_register.h"
#include "engine/entry/doc_kinds.h"

#include "support/changed_masters.h"
#include "support/out_of_step_bills.h"
#include "support/process_books.h"
#include "support/register_books.h"
#include "support/saved_bills.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::test;
using registers::ReportType;

namespace {

const books::Period kYear{QDate(2024, 4, 1), QDate(2025, 3, 31)};

// The books are asked for on every call, so a sheet shows what the test has stored up to then.
// With no party given, the bills of all parties are listed.
registers::RegisterSheet sheetOf(TestDataFile& file, ReportType kind, const QString& party = {})
{
    const db::Books books = test::workingBooks();
    return registers::gstRegister(books, kind, kYear, party);
}

// Takes the column counted from 1. A row with too few cells gives an empty text here instead of
// failing, so a blank expected value does not prove that the cell exists.
QStringList column(const registers::RegisterSheet& s, int col)
{
    QStringList texts;
    for (const auto& row : s.rows)
        texts << row.cells.value(col - 1);
    return texts;
}

// Row and column both count from 1, so the first bill is on row 2. A row of 0 would wrap to a huge
// index in the cast.
QString cell(const registers::RegisterSheet& s, int row, int col)
{
    return s.rows.at(size_t(row - 1)).cells.value(col - 1);
}

}  // namespace

TEST(GstRegister, APeriodWithoutBillsShowsTotalOnRowThreeAndEndOnRowFour)
{
    TestDataFile file;
    const auto s = sheetOf(file, ReportType::Sale);
    ASSERT_TRUE(s.error.isEmpty()) << s.error.toStdString();
    // Without bills there are no rates, so OTHER CHARGES follows the six fixed headings directly.
    // The captions are compared letter for letter, down to the blank after BILL_NO.
    EXPECT_EQ(s.headings, QStringList({"SL", "DATE", "BILL_NO ", "PARTY NAMEE", "GSTIN",
                                       "BILL AMOUNT", "OTHER CHARGES"}));
    EXPECT_EQ(column(s, 1), QStringList({"", "", "TOTAL", "END"}));
    EXPECT_EQ(cell(s, 3, 5), "0") << "the TOTAL row's figures are plain numbers";
}

TEST(GstRegister, AKindWithoutARegisterHasTotalOnRowTwoAndEndOnRowThree)
{
    TestDataFile file;
    for (const auto kind : {ReportType::StockIn, ReportType::StockOut, ReportType::PartyWiseSale}) {
        const auto s = sheetOf(file, kind);
        // One blank row stands above TOTAL here, where a register without bills has two.
        EXPECT_EQ(column(s, 1), QStringList({"", "TOTAL", "END"}));
        EXPECT_EQ(registers::gstRegisterTitle(kind, "01/04/2024", "31/03/2025"), "");
    }
}

TEST(GstRegister, RateColumnsComeFromTheSlotsStoredIgstPairsFirstThenGroupsOfFour)
{
    SavedBills b;
    b.save(entry::kSaleKind, 1, kRegisterDay, {{"Pen", 1, 1000, 18}}, "IGST");
    // The 18 % line comes before the 5 % one, yet the 2.5 % group is expected ahead of the 9 %
    // group: the columns go by rate, not by the order of the lines.
    b.save(entry::kSaleKind, 2, kRegisterDay, {{"Pen", 1, 1000, 18}, {"Book", 1, 200, 5}}, "SGST");
    const auto s = sheetOf(b.file, ReportType::Sale);
    // 6 fixed headings, 2 for IGST at 18 %, 4 each for the halves 2.5 % and 9 %, and OTHER
    // CHARGES: 6 + 2 + 8 + 1 = 17.
    ASSERT_EQ(s.headings.size(), 17);
    EXPECT_EQ(s.headings.mid(6, 2), QStringList({"IGST Txbl Amt @ 18%", "IGST Tax Amt @ 18%"}));
    EXPECT_EQ(s.headings.mid(8, 4), QStringList({"CGST Txbl Amt @ 2.5%", "CGST Tax Amt @ 2.5%",
                                                 "SGST Txbl Amt @ 2.5%", "SGST Tax Amt @ 2.5%"}));
    EXPECT_EQ(s.headings[12], "CGST Txbl Amt @ 9%");
    EXPECT_EQ(s.headings[16], "OTHER CHARGES");
    EXPECT_EQ(cell(s, 2, 6), "1000");
    EXPECT_EQ(cell(s, 2, 7), "180");
    EXPECT_EQ(cell(s, 2, 8), "");
    // Columns 12 to 15 are the 9 % group. The Pen's 1000 stands as taxable under both CGST and
    // SGST, with 90 of tax in each, half of its 180.
    const QStringList sgst{cell(s, 3, 12), cell(s, 3, 13), cell(s, 3, 14), cell(s, 3, 15)};
    EXPECT_EQ(sgst, QStringList({"1000", "90", "1000", "90"}));
    EXPECT_EQ(cell(s, 3, 6), "");
}

// No save writes a slot at 0 %: the totals keep none for an untaxed line.
TEST(GstRegister, AZeroRatedSlotHasItsColumnsAndEmptySlotsMakeNone)
{
    TestDataFile file;
    // A slot is given as rate, taxable value and tax; the 500 after the slots is the bill's
    // amount.
    addOutOfStepHeader(file, entry::kSaleKind, {1, "IGST", {{0, 500, 0}}, 500});
    const auto s = sheetOf(file, ReportType::Sale);
    EXPECT_EQ(s.headings.mid(6),
              QStringList({"IGST Txbl Amt @ 0%", "IGST Tax Amt @ 0%", "OTHER CHARGES"}));
    EXPECT_EQ(cell(s, 2, 6), "500");
    EXPECT_EQ(cell(s, 2, 7), "") << "a first slot's tax of 0 is not written";
}

// Zero-rated lines of a product at 0 % give the 0 % columns, though their bill's tax summary
// keeps no slot for them; lines at a rate no product carries add none.
TEST(GstRegister, ZeroRatedIgstLinesOfAProductAtNoTaxGiveTheZeroColumns)
{
    SavedBills b;
    for (const char* item : {"Pen", "Book", "Ink"}) {
        const bool pen = QByteArray(item) == "Pen";
        changeProduct(QString::fromLatin1(item), [pen](masters::ProductEntry& e) {
            e.tax = QString::fromLatin1(pen ? "0" : "12");
        });
    }
    // Guards the premise: with each other product at 12 %, stored as a half of 6, Pen is the one
    // product that can bring in the 0 % columns.
    ASSERT_EQ(b.file
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SG_NAME <> 'Pen' AND "
                                         "DSGSTP <> 6")
                              .arg(db::yt("SCHEEM")))
                  .toInt(),
              0);
    b.save(entry::kSaleKind, 1, kRegisterDay, {{"Pen", 1, 500, 0}}, "IGST");
    const auto s = sheetOf(b.file, ReportType::Sale);
    ASSERT_TRUE(s.error.isEmpty()) << s.error.toStdString();
    EXPECT_EQ(s.headings.mid(6),
              QStringList({"IGST Txbl Amt @ 0%", "IGST Tax Amt @ 0%", "OTHER CHARGES"}));
    EXPECT_EQ(column(s, 1), QStringList({"", "15/06/2024", "", "TOTAL", "END"}))
        << "the bill keeps its row";
}

// An IGST bill's first slot writes its tax only above 0; the later slots write theirs whatever
// it is. No save writes a slot's tax of 0 on a taxable value at 5 %.
TEST(GstRegister, AnIgstFirstSlotWritesItsTaxOnlyAboveZero)
{
    SavedBills b;
    addOutOfStepHeader(b.file, entry::kSaleKind, {1, "IGST", {{5, 200, 0}}, 200});
    // The 5 % slot is the same as in bill 1 but comes second, so its tax of 0 is written as "0".
    addOutOfStepHeader(b.file, entry::kSaleKind, {2, "IGST", {{18, 100, 18}, {5, 200, 0}}, 318});
    b.save(entry::kSaleKind, 3, kRegisterDay, {{"Pen", 1, 200, 5}}, "IGST");
    const auto s = sheetOf(b.file, ReportType::Sale);
    // The heading's index serves directly as the cell's column, and the tax stands one column to
    // its right.
    const int taxable = int(s.headings.indexOf("IGST Txbl Amt @ 5%"));
    ASSERT_GT(taxable, 0);
    const struct {
        int row;
        const char* taxable;
        const char* tax;
    } cases[] = {{2, "200", ""}, {3, "200", "0"}, {4, "200", "10"}};
    for (const auto& c : cases) {
        EXPECT_EQ(cell(s, c.row, taxable), c.taxable) << c.row;
        EXPECT_EQ(cell(s, c.row, taxable + 1), c.tax) << c.row;
    }
}

// No save writes the slot at 0 %.
TEST(GstRegister, NineRatesGiveThirtyThreeColumnsAllCaptionedAndTotalled)
{
    SavedBills b;
    qint64 n = 1;
    addOutOfStepHeader(b.file, entry::kPurchaseKind, {n++, "IGST", {{0, 100, 0}}, 100});
    // Pen at 100: its IGST slots at the rates, its CGST/SGST slots at their halves.
    for (const char* saleType : {"IGST", "SGST"})
        for (double rate : {5.0, 12.0, 18.0, 28.0})
            b.save(entry::kPurchaseKind, n++, kRegisterDay, {{"Pen", 1, 100, rate}}, saleType);
    const auto s = sheetOf(b.file, ReportType::Purchase);
    // Five IGST rates (0, 5, 12, 18, 28) take 10 columns and four halves (2.5, 6, 9, 14) take 16;
    // with the 6 fixed headings and OTHER CHARGES that makes 33.
    ASSERT_EQ(s.headings.size(), 33);
    for (const QString& h : s.headings)
        EXPECT_FALSE(h.isEmpty());
    EXPECT_EQ(s.headings[31], "SGST Tax Amt @ 14%");
    const auto& total = s.rows.at(s.rows.size() - 2);
    EXPECT_EQ(total.cells[0], "TOTAL");
    EXPECT_EQ(total.cells[30], "14");  // grid column 31, the last SGST tax
    // A column whose total is not above 0 (the tax at 0 %), and no other charges, stay empty.
    for (int c = 5; c < 32; ++c)
        EXPECT_EQ(total.cells[c].isEmpty(), c == 6 || c == 31) << c;
}

// No save writes bill 13's two slots at one rate: the totals keep one slot a rate.
TEST(GstRegister, BillsTakeRowsTwoToFourAndTheTotalsAddUp)
{
    SavedBills b;
    b.save(entry::kSaleKind, 12, kRegisterDay, {{"Pen", 1, 1000, 18}}, "IGST");
    addOutOfStepHeader(b.file, entry::kSaleKind,
                       {13,
                        "IGST",
                        {{18, 100, 18}, {18, 50, 9}},
                        177,
                        "Ravi Stores",
                        kRegisterDay,
                        QStringLiteral("CANCEL")});
    entry::Document fourteen = typedDocument(
        entry::kSaleKind, {14, kRegisterDay, kCustomer, "SGST"}, {{"Pen", 1, 1000, 18}});
    // The freight is put on the document by hand, so the totals have to be calculated after it and
    // before the save. It brings the bill to 1000 + 180 + 0.50.
    fourteen.sundries = {freight(0.5)};
    ASSERT_EQ(entry::calculate(fourteen, entry::kSaleKind), std::nullopt);
    ASSERT_TRUE(b.saveBill(entry::kSaleKind, fourteen).saved);
    const auto s = sheetOf(b.file, ReportType::Sale);
    EXPECT_EQ(column(s, 1),
              QStringList({"", "15/06/2024", "15/06/2024", "15/06/2024", "", "TOTAL", "END"}));
    // The blanks count: four before a number without a remark, three between CANCEL and 13.
    EXPECT_EQ(column(s, 2).mid(1, 3), QStringList({"    12", "CANCEL   13", "    14"}));
    EXPECT_EQ(cell(s, 3, 6), "150") << "two slots at one rate add";
    EXPECT_EQ(cell(s, 3, 7), "27");
    EXPECT_EQ(cell(s, 4, 5), "1181") << "1,180.50 issued in whole rupees";
    // 1180 + 177 + 1181 = 2538. The bill marked CANCEL counts, and bill 14 enters as its whole
    // rupees, not as 1180.50.
    EXPECT_EQ(cell(s, 6, 5), "2538");
    // 1000 from bill 12 and 150 from bill 13; the tax below is 180 + 27. Bill 14 is CGST/SGST and
    // adds nothing to these columns.
    EXPECT_EQ(cell(s, 6, 6), "1150");
    EXPECT_EQ(cell(s, 6, 7), "207");
    EXPECT_EQ(cell(s, 6, 12), "0.5");  // OTHER CHARGES is column 12 here
    // Rows count from 0 here: 1 is bill 12, 4 the blank row and 5 TOTAL. The last two stand for no
    // bill and so carry no document.
    EXPECT_EQ(s.rows[1].document, (books::DocumentRef{books::DocumentKind::Sale, 12}));
    EXPECT_FALSE(s.rows[4].document.has_value());
    EXPECT_FALSE(s.rows[5].document.has_value());
}

TEST(GstRegister, APurchaseShowsTheSuppliersNumberAndKeepsItsOwn)
{
    SavedBills b;
    addAccounts(b.file, {{"Gupta's Traders", "Sundry Creditors"}});
    // The purchase has two numbers: its own, 40000, which is more than a signed 16-bit integer
    // holds, and the supplier's GT/77. The sheet shows the second while the row's document keeps
    // the first.
    storeTyped(entry::kPurchaseKind, {40000, kRegisterDay, "Gupta's Traders", "IGST", "GT/77"},
               {{"Pen", 1, 100, 18}});
    const auto s = sheetOf(b.file, ReportType::Purchase);
    EXPECT_EQ(cell(s, 2, 2), "GT/77");
    EXPECT_EQ(cell(s, 2, 3), "Gupta's Traders");
    EXPECT_EQ(s.rows[1].document, (books::DocumentRef{books::DocumentKind::Purchase, 40000}));
    EXPECT_EQ(registers::gstRegisterTitle(ReportType::Purchase, "01/04/2024", "31/03/2025"),
              "BILL WISE PURCHASE DETAILS FROM  01/04/2024 TO 31/03/2025");
}

// No save stores a number twice: a save replaces the number's rows.
TEST(GstRegister, ARepeatedNumberIsListedOnce)
{
    SavedBills b;
    b.save(entry::kSalesReturnKind, 5, kRegisterDay, {{"Pen", 1, 100, 18}}, "IGST");
    repeatStoredHeader(b.file, entry::kSalesReturnKind, 5);
    b.save(entry::kSalesReturnKind, 6, kRegisterDay, {{"Pen", 1, 10, 18}}, "IGST");
    const auto s = sheetOf(b.file, ReportType::SaleReturn);
    EXPECT_EQ(column(s, 1), QStringList({"", "15/06/2024", "15/06/2024", "", "TOTAL", "END"}));
    // 100 + 10: the repeated header of bill 5 must stay out of the total as well as out of the
    // rows, or this would read 210.
    EXPECT_EQ(cell(s, 5, 6), "110");
}

TEST(GstRegister, APartyListsOnlyItsBillsWhileTheColumnsStayThePeriods)
{
    SavedBills b;
    addAccounts(b.file, {{"D'Souza & Sons", "Sundry Creditors"}});
    storeTyped(entry::kPurchaseReturnKind, {1, kRegisterDay, "D'Souza & Sons", "IGST"},
               {{"Pen", 1, 100, 18}});
    b.save(entry::kPurchaseReturnKind, 2, kRegisterDay, {{"Pen", 1, 100, 12}}, "SGST");
    const auto s = sheetOf(b.file, ReportType::PurchaseReturn, "D'Souza & Sons");
    EXPECT_EQ(column(s, 3), QStringList({"", "D'Souza & Sons", "", "", ""}));
    // 6 + 2 + 4 + 1: the four columns at 6 % come from bill 2, which belongs to another party and
    // is not listed.
    EXPECT_EQ(s.headings.size(), 13);
    const auto all = sheetOf(b.file, ReportType::PurchaseReturn, "");
    // Both bills between the blank rows, then TOTAL and END.
    EXPECT_EQ(all.rows.size(), 6u);
    // Compared as typed: a party of blanks, or one with a blank before it, lists no bill.
    for (const char* party : {"   ", " D'Souza & Sons"}) {
        const auto none = sheetOf(b.file, ReportType::PurchaseReturn, party);
        EXPECT_EQ(none.rows.size(), 4u) << party;
        EXPECT_EQ(cell(none, 3, 1), "TOTAL") << party;
        EXPECT_EQ(none.headings.size(), 13) << party;
    }
}

// A bill's tax kind is its sale type's as the entry reads it: "IGST" as written begins an IGST
// bill's type, any other type (in small letters, or "CGST") a CGST/SGST bill's, whose slots fill
// the CGST/SGST columns of their rate.
TEST(GstRegister, AnyTypeButOneBeginningIgstIsACgstSgstBillAndFillsItsColumns)
{
    SavedBills b;
    // Bill 9 is expected above bill 10, though all four share a day: numbers sorted as text would
    // put 10 first.
    b.save(entry::kSaleKind, 9, kRegisterDay, {{"Pen", 1, 1000, 18}}, "SGST");
    b.save(entry::kSaleKind, 10, kRegisterDay, {{"Pen", 1, 100, 18}}, "igst");
    b.save(entry::kSaleKind, 11, kRegisterDay, {{"Pen", 1, 100, 18}}, "CGST");
    b.save(entry::kSaleKind, 12, kRegisterDay, {{"Pen", 1, 100, 18}}, "IGST");
    const auto s = sheetOf(b.file, ReportType::Sale);
    EXPECT_EQ(s.headings.mid(6),
              QStringList({"IGST Txbl Amt @ 18%", "IGST Tax Amt @ 18%", "CGST Txbl Amt @ 9%",
                           "CGST Tax Amt @ 9%", "SGST Txbl Amt @ 9%", "SGST Tax Amt @ 9%",
                           "OTHER CHARGES"}));
    // Rows 2 to 5 are bills 9 to 12 and row 6 is blank. TOTAL adds the three CGST/SGST bills to
    // 1000 + 100 + 100 = 1200, with tax 90 + 9 + 9 = 108.
    const struct {
        int row;
        QStringList rateCells;  // columns 6 to 11
    } rows[] = {
        {2, {"", "", "1000", "90", "1000", "90"}},
        {3, {"", "", "100", "9", "100", "9"}},
        {4, {"", "", "100", "9", "100", "9"}},
        {5, {"100", "18", "", "", "", ""}},
        {7, {"100", "18", "1200", "108", "1200", "108"}},  // TOTAL
    };
    for (const auto& r : rows) {
        QStringList cells;
        for (int c = 6; c <= 11; ++c)
            cells << cell(s, r.row, c);
        EXPECT_EQ(cells, r.rateCells) << cell(s, r.row, 2).toStdString();
    }
    EXPECT_EQ(cell(s, 7, 1), "TOTAL");
    // 1180 + 3 x 118 = 1534.
    EXPECT_EQ(cell(s, 7, 5), "1534") << "every bill's amount counts";
}

TEST(GstRegister, ADayOutsideThePeriodIsNotListedBothEndsAre)
{
    SavedBills b;
    b.save(entry::kSaleKind, 1, QDate(2024, 4, 1), {{"Pen", 1, 100, 5}}, "IGST");
    b.save(entry::kSaleKind, 2, QDate(2025, 3, 31), {{"Pen", 1, 100, 5}}, "IGST");
    // The day after the period, at a rate of its own, so that a wrongly included bill would also
    // show in the headings.
    b.save(entry::kSaleKind, 3, QDate(2025, 4, 1), {{"Pen", 1, 100, 12}}, "IGST");
    const auto s = sheetOf(b.file, ReportType::Sale);
    EXPECT_EQ(column(s, 2).mid(1, 2), QStringList({"    1", "    2"}));
    // 6 + 2 + 1: the 5 % pair alone. Bill 3's 12 % would make it 11.
    EXPECT_EQ(s.headings.size(), 9);
}

// The second column names each bill by its remark, blanks and its own number; the purchase's
// names it by the supplier's own bill number alone, the one the supplier's bill carries.
TEST(GstRegister, EachKindNamesItsBillsInTheSecondColumn)
{
    struct Case {
        const entry::DocKind& kind;
        ReportType report;
        const char* named;
    };
    const Case cases[] = {
        {entry::kSaleKind, ReportType::Sale, "    12"},
        {entry::kPurchaseKind, ReportType::Purchase, "GT/77"},
        {entry::kSalesReturnKind, ReportType::SaleReturn, "    12"},
        {entry::kPurchaseReturnKind, ReportType::PurchaseReturn, "    12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(entry::kindWindowName(c.kind));
        SavedBills b;
        // Each kind is given both numbers, 12 and GT/77, so the second column shows which of them
        // its register picks.
        storeTyped(c.kind, {12, kRegisterDay, partyOf(c.kind), "IGST", "GT/77"},
                   {{"Pen", 1, 100, 18}});
        const auto s = sheetOf(b.file, c.report);
        ASSERT_TRUE(s.error.isEmpty()) << s.error.toStdString();
        EXPECT_EQ(cell(s, 2, 2), c.named);
        EXPECT_EQ(cell(s, 2, 3), partyOf(c.kind));
    }
}
