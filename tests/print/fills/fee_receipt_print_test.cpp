// The fee receipt on RPTZORP: the bill's lines, blank ruled rows, totals, words and payment.
#include "print/fills/fee_receipt_print.h"

#include "print/engine/paginator.h"
#include "print/fills/sale_bill_print.h"
#include "print/fills/stored_bill_input.h"
#include "print/pdf_words.h"
#include "support/fee_bills.h"
#include "support/recording_output.h"
#include "support/sale_books.h"
#include "support/stored_source.h"
#include "support/test_data_file.h"
#include "support/two_years.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::print;

namespace {

// A bill whose figures differ on purpose: the lines add up to 1000 + 234.5 = 1234.5, which is the
// total, while the net is the whole-rupee 1235. A caption filled from the wrong one of the two
// therefore shows. Only the payment varies between tests.
FeeReceipt twoLines(double payment)
{
    FeeReceipt r;
    r.number = "17";
    r.date = "05/03/2024";
    r.name = "Anu Joseph";
    r.address1 = "MG ROAD";
    r.address2 = "MYSURU";
    r.payMode = "CASH";
    r.bank = " ";
    r.bankDate = " ";
    r.total = 1234.5;
    r.net = 1235;
    r.payment = payment;
    // Each line holds name, months, rate and amount. The second amount is not the product, as 3 x
    // 78.17 is 234.51, so finding 234.50 on the page proves that the given amount is printed
    // rather than worked out again.
    r.lines = {{"TUITION FEE", 1, 1000, 1000}, {"BUS FEE", 3, 78.17, 234.5}};
    return r;
}

class FeeReceiptTest : public ::testing::Test {
protected:
    test::TestDataFile file;
    db::Result<NumberWords> words = NumberWords::load(lekha::test::workingBooks());

    FeeReceiptPrint fill(const FeeReceipt& r)
    {
        EXPECT_TRUE(words.has_value());
        return fillFeeReceipt(r, *words);
    }
};

// A control the layout lacks gives "<missing>" rather than an empty string, so a check that
// expects an empty caption cannot pass just because the label is not there.
QString caption(const FeeReceiptPrint& p, const char* name)
{
    const Control* c = p.layout.control(QString::fromLatin1(name));
    return c ? c->caption : QStringLiteral("<missing>");
}

}  // namespace

TEST_F(FeeReceiptTest, ListsTheLinesThenThirteenBlankRowsTheLastShowingOnlyTheSerialOne)
{
    const FeeReceiptPrint p = fill(twoLines(1500));
    EXPECT_TRUE(p.layout.skipped().empty());
    // The count must hold before the rows are read by index. With two lines, the last row has
    // index kFeeReceiptBlankRows + 1, and the loop below checks the rows from 2 up to the one
    // before it.
    ASSERT_EQ(p.records.rowCount(), 2 + kFeeReceiptBlankRows);
    EXPECT_EQ(p.records.value(0, "SL").toInt(), 1);
    EXPECT_EQ(p.records.value(1, "SL").toInt(), 2);
    EXPECT_EQ(p.records.value(1, "ITEM").toString(), "BUS FEE");
    const int last = p.records.rowCount() - 1;
    for (int row = 2; row < last; ++row)
        EXPECT_TRUE(p.records.value(row, "SL").isNull()) << row;
    EXPECT_EQ(p.records.value(last, "SL").toInt(), 1);
    for (const char* field : {"ITEM", "QTY", "RATE", "AMOUNT"})
        EXPECT_TRUE(p.records.value(last, field).isNull()) << field;

    // A second print from an equal bill must neither gain rows nor change its words. Both pages
    // are compared as word texts in reading order, without positions.
    const FeeReceiptPrint again = fill(twoLines(1500));
    EXPECT_EQ(again.records.rowCount(), p.records.rowCount()) << "every print starts afresh";
    std::vector<QString> first, second;
    for (const test::PdfWord& w : test::printedWords(paginate(p.layout, p.records)))
        first.push_back(w.text);
    for (const test::PdfWord& w : test::printedWords(paginate(again.layout, again.records)))
        second.push_back(w.text);
    EXPECT_EQ(first, second);
}

TEST_F(FeeReceiptTest, TotalsPaymentAndWordsTakeTheMasks)
{
    // Zero is treated differently by the two labels: a total of 0 still prints ".00", while a
    // payment of 0 or below leaves its label empty.
    const struct {
        double total, payment;
        const char* totalText;
        const char* paymentText;
    } cases[] = {
        {1234.5, 1500, "1,234.50", "1,500.00"}, {0, 0, ".00", ""}, {1234.5, -10, "1,234.50", ""}};
    for (const auto& c : cases) {
        FeeReceipt r = twoLines(c.payment);
        r.total = c.total;
        const FeeReceiptPrint p = fill(r);
        EXPECT_EQ(caption(p, "lbltot"), c.totalText);
        EXPECT_EQ(caption(p, "lblpayment"), c.paymentText);
    }
    const FeeReceiptPrint p = fill(twoLines(1500));
    // The words follow the net of 1235, not the total of 1234.5 shown in lbltot.
    EXPECT_EQ(caption(p, "lblnump"), "Rupees One Thousand Two Hundred Thirty Five only.");
    EXPECT_EQ(caption(p, "lblkot"), "17");
    EXPECT_EQ(caption(p, "lbldt"), "05/03/2024");
    EXPECT_EQ(caption(p, "lbLN"), "Anu Joseph");
    // The address lines are shifted against the label names: address1 goes to LBLFN and address2
    // to lblad1.
    EXPECT_EQ(caption(p, "LBLFN"), "MG ROAD");
    EXPECT_EQ(caption(p, "lblad1"), "MYSURU");
    EXPECT_EQ(caption(p, "lblpaymod"), "CASH");
    EXPECT_EQ(caption(p, "LBLBI"), "Bill No.");
}

TEST_F(FeeReceiptTest, ThePrintedPageReadsBack)
{
    const FeeReceiptPrint p = fill(twoLines(1500));
    const auto printed = test::printedWords(paginate(p.layout, p.records));
    EXPECT_EQ(test::missingWords(printed,
                                 {"TUITION", "BUS", "1,000.00", "234.50", "1,500.00", "Anu", "17"}),
              QStringList());
    // Only whole words equal to "1" count, so "17" and "1,000.00" do not add to the number.
    int ones = 0;
    for (const test::PdfWord& w : printed)
        ones += w.text == "1";
    EXPECT_EQ(ones, 3)
        << "the serial of the first line, its months and the last blank row's serial";
}

TEST_F(FeeReceiptTest, AStoredFeeBillPrintsItsLinesAndFigures)
{
    entry::FeeBill bill;
    bill.number = 3;
    bill.date = QDate(2024, 4, 15);
    bill.name = "Anu Joseph";
    // The annual fee covers 12 months but its rate and amount are both 6000, so the receipt must
    // carry the stored amount; multiplying would give 72000.
    bill.lines = {{"TUITION FEE", {2024, 4, 15}, {2024, 6, 30}, "", 3, 500, 1500},
                  {"ANNUAL FEE", {2024, 4, 15}, {2025, 3, 31}, "Y", 12, 6000, 6000}};
    bill.fine = 2.45;
    bill.payMode = "CASH";
    bill.payment = 7000;
    const FeeReceiptPrint p = fill(feeReceiptOf(bill));
    // The total is the lines alone, 1500 + 6000; the fine of 2.45 is not in it.
    EXPECT_EQ(caption(p, "lbltot"), "7,500.00");
    EXPECT_EQ(caption(p, "lblpayment"), "7,000.00");
    // The fine does count in the words: 7500 + 2.45 = 7502.45, taken up to 7503. Rounding to the
    // nearest rupee would give 7502.
    EXPECT_EQ(caption(p, "lblnump"), "Rupees Seven Thousand Five Hundred Three only.");
    EXPECT_EQ(caption(p, "lbldt"), "15/04/2024");
    ASSERT_EQ(p.records.rowCount(), 2 + kFeeReceiptBlankRows);
    EXPECT_EQ(p.records.value(1, "ITEM").toString(), "ANNUAL FEE");
    EXPECT_EQ(p.records.value(1, "QTY").toDouble(), 12);
    EXPECT_EQ(p.records.value(1, "AMOUNT").toDouble(), 6000);
}

// A fee bill printed again from last year's books is last year's bill, while the session
// works in this year.
TEST(FeeReceiptReprint, AFeeBillIsPrintedAgainFromTheBooksOfTheYearAskedFor)
{
    test::TwoYears y;
    // The session is set to the current year while the bill is saved to and previewed from y.last,
    // so the preview has to use the books it is given, not the session's year.
    test::session().YEAR_CODE = y.current.yearCode();
    test::session().FDATE1 = y.current.from();
    test::session().FDATE2 = y.current.to();
    const entry::FeeSaveResult saved =
        entry::FeeBillStore(y.last).save(test::tuitionFeeBill(QStringLiteral("Ravi Stores"), {}));
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();

    test::RecordingOutput out;
    EXPECT_EQ(previewStoredFeeBill(y.last, saved.number, out), QString());
    // This has to stop the test when nothing was previewed, since front() on an empty vector is
    // undefined.
    ASSERT_EQ(out.previewed.size(), 1u);
    EXPECT_EQ(test::missingWords(test::printedWords(out.previewed.front()),
                                 {"TUITION", "1,000.00", "400.00", "Ravi", "15/06/2024"}),
              QStringList());
}

TEST(SaleReceiptSlip, AStoredBillPrintsItsTotalAndPaymentAsTheSaleWindowShowsThem)
{
    // The sale window's paid box shows the payment as its plain number.
    const struct {
        // Here the payment has no grouping or paise, "1250", unlike the fee receipt's "1,500.00"
        // for 1500.
        double paid;
        const char* payment;
    } cases[] = {{1250, "1250"}, {0, ""}};
    // The number is raised before use, so the cases save bills 41 and 42, each in its own new
    // SaleBooks.
    qint64 number = 40;
    for (const auto& c : cases) {
        test::SaleBooks books;
        ASSERT_TRUE(books.file.ok());
        entry::Document doc =
            test::saleBill(++number, {test::saleLine(QStringLiteral("Pen"), 2, 625.25, 12)});
        // An unpaid bill gets no payment row at all, and its pay mode label is then expected to be
        // empty.
        if (c.paid > 0)
            doc.payments = {{QStringLiteral("CASH"), c.paid, QStringLiteral("Cash in Hands")}};
        const entry::SaveResult saved = books.save(doc);
        ASSERT_TRUE(saved.saved) << saved.message.toStdString();
        const StoredBillInput stored =
            storedBillInput(test::storedSource(), entry::kSaleKind, number);
        ASSERT_TRUE(stored.input);
        const db::Result<NumberWords> words = NumberWords::load(lekha::test::workingBooks());
        ASSERT_TRUE(words);
        const FeeReceiptPrint p = receiptStylePrint(*stored.input, *words);
        EXPECT_EQ(caption(p, "lblkot"), QString::number(number));
        EXPECT_EQ(caption(p, "lbldt"), QStringLiteral("15/06/2024"));
        EXPECT_EQ(caption(p, "lbLN"), QStringLiteral("Ravi Stores"));
        EXPECT_EQ(caption(p, "LBLFN"), QStringLiteral("12 Market Road"));
        EXPECT_EQ(caption(p, "lbltot"), QStringLiteral("1400.56"));  // 1250.5 and its tax, "#.##"
        EXPECT_EQ(caption(p, "lblpayment"), QString::fromLatin1(c.payment)) << c.paid;
        EXPECT_EQ(caption(p, "lblpaymod"), c.paid > 0 ? QStringLiteral("CASH") : QString());
        // Only the start of the words is compared, so this check leaves open how the 0.56 above
        // 1400 is rounded.
        EXPECT_TRUE(
            caption(p, "lblnump").startsWith(QStringLiteral("Rupees One Thousand Four Hundred")));
        // The slip has a fixed number of rows whatever the bill holds: the single line fills row 0
        // and row 1 is already blank.
        ASSERT_EQ(p.records.rowCount(), kSimpleSlipRows);
        EXPECT_EQ(p.records.value(0, "ITEM").toString(), QStringLiteral("Pen"));
        EXPECT_TRUE(p.records.value(1, "ITEM").isNull());
    }
}
