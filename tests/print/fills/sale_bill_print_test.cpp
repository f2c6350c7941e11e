// The one dispatch of a stored sale bill's print, by its print format.
#include "print/fills/sale_bill_print.h"

#include "bill_checks.h"
#include "print/engine/paginator.h"
#include "print/pdf_words.h"
#include "sale_bill_input.h"
#include "support/qt_print.h"
#include "support/recording_output.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::print;

namespace {

// Follows a sale bill from its print format to a filled layout, and from there to the printer or
// the preview. Each test builds a PrintInput, sets RPT_NO and any tax, then either looks at the
// filled BillPrint that saleBillPrint() returns or lets printSaleBill() send it to a
// RecordingOutput. The recorder keeps printed and previewed pages apart, so a test can tell where
// a bill went and read its words back. The last test checks the choice of layout alone.
class SaleBillPrint : public test::BillFillTest {};

}  // namespace

TEST_F(SaleBillPrint, ThePreviewSettingSendsEveryFormatToThePrinterOrThePreview)
{
    // Settings below 1 print, so -1 acts as 0 does, and 1 and 2 both preview. Each run must put
    // one entry in one list and none in the other.
    for (qint16 format : {3, 5, 6}) {
        for (qint16 preview : {0, -1, 1, 2}) {
            PrintInput in = test::saleBill();
            in.settings.RPT_NO = format;
            in.settings.D_RPT_PV = preview;
            test::RecordingOutput out;
            const SaleBillPrinted done = printSaleBill(in, out);
            EXPECT_TRUE(done.handled);
            EXPECT_EQ(done.error, QString());
            EXPECT_EQ(out.printed.size(), preview < 1 ? 1u : 0u) << format << " " << preview;
            EXPECT_EQ(out.previewed.size(), preview < 1 ? 0u : 1u) << format << " " << preview;
        }
    }
}

TEST_F(SaleBillPrint, TheFormatChoosesTheLayout)
{
    // Format 6 is listed twice because the tax picks its layout: 0 gives RPTSALES_CU and 9 gives
    // RPTSALES_CU_GST.
    const struct {
        qint16 format;
        double tax;
        const char* layout;  // nullptr: printed by another layout family's fill
    } cases[] = {{3, 0, "RPTSALES"},        {5, 9, "RPTSALES"},   {6, 0, "RPTSALES_CU"},
                 {6, 9, "RPTSALES_CU_GST"}, {8, 9, "RPTZORMW_D"}, {0, 9, "RPTZORA5"},
                 {1, 0, "RPTZOR"},          {4, 9, "RPTZORMW"}};
    for (const auto& c : cases) {
        PrintInput in = test::saleBill();
        in.settings.RPT_NO = c.format;
        test::taxBill(in, c.tax);
        const std::optional<BillPrint> p = saleBillPrint(in);
        EXPECT_EQ(p.has_value(), c.layout != nullptr) << c.format;
        if (p && c.layout) {
            EXPECT_EQ(p->layout.layout().name, QString::fromLatin1(c.layout));
        }
        // The same input then goes through the whole print, whose `handled` must agree with
        // whether the fill above returned a layout.
        test::RecordingOutput out;
        EXPECT_EQ(printSaleBill(in, out).handled, c.layout != nullptr);
    }
}

TEST_F(SaleBillPrint, AFailureEndsThePrintWithItsReason)
{
    PrintInput in = test::saleBill();
    in.settings.RPT_NO = 6;
    test::RecordingOutput out;
    // The output's own reason has to reach the caller word for word, behind the prefix "ERROR ".
    out.failWith = QStringLiteral("the printer is off line");
    EXPECT_EQ(printSaleBill(in, out).error, QStringLiteral("ERROR the printer is off line"));

    // From here on the failure comes from the books and not from the output, so nothing may reach
    // the recorder. The drop stays last because the table is gone for the rest of the test.
    file.exec(QStringLiteral("DROP TABLE num"));
    test::RecordingOutput none;
    const SaleBillPrinted failed = printSaleBill(in, none);
    EXPECT_TRUE(failed.error.startsWith(QStringLiteral("ERROR "))) << failed.error.toStdString();
    EXPECT_TRUE(none.printed.empty() && none.previewed.empty());
}

TEST_F(SaleBillPrint, ThePrintedBillsReadBackWithTheirAmountsAndWords)
{
    // Both tax paths end at the same net: two lines of 100.00 make 200, and either 9 + 9 or a
    // single 18 brings it to 218.00. The words expected and absent therefore tell the paths apart
    // by their tax names and amounts.
    const struct {
        qint16 format;
        bool igst;
        std::vector<const char*> words;  // on the bill's only page
        std::vector<const char*> absent;
    } cases[] = {
        {6, false, {"CGST", "SGST", "9.00", "218.00", "Eighteen", "RAJAN"}, {"IGST"}},
        {6, true, {"IGST", "18.00", "218.00", "Eighteen"}, {"SGST", "CGST"}},
        {5, true, {"IGST", "18.00", "NET", "218.00", "Eighteen"}, {"SGST", "RAJAN"}},
        {3, false, {"CGST", "SGST", "9.00", "218.00", "RAJAN", "9447000000"}, {"IGST"}},
    };
    for (const auto& c : cases) {
        PrintInput in = test::saleBill();
        in.settings.RPT_NO = c.format;
        test::taxBill(in, c.igst ? 18 : 9, c.igst);
        test::RecordingOutput out;
        ASSERT_EQ(printSaleBill(in, out).error, QString());
        // This has to stop the test when it fails, since the next line reads the first printed
        // entry.
        ASSERT_EQ(out.printed.size(), 1u);
        const std::vector<test::PdfWord> words = test::printedWords(out.printed[0]);
        for (const char* w : c.words)
            EXPECT_TRUE(test::findWord(words, QString::fromLatin1(w))) << c.format << " " << w;
        for (const char* w : c.absent)
            EXPECT_FALSE(test::findWord(words, QString::fromLatin1(w))) << c.format << " " << w;
        EXPECT_TRUE(test::findWord(words, QStringLiteral("Rupees")) &&
                    test::findWord(words, QStringLiteral("only.")))
            << c.format;
    }
}

TEST_F(SaleBillPrint, TheCounterFormatsPrintTheNetInWholeRupeesBesideItsWords)
{
    // The net, its words and the round-off are one whole-rupee figure on every counter format.
    const struct {
        qint16 format;
        const char* net;  // the label of the net's figure
    } cases[] = {{3, "LBL_NET_AMT"}, {5, "LBL_NET_AMT"}, {6, "lblnet"}};
    for (const auto& c : cases) {
        for (double tax : {0.0, 9.0}) {
            SCOPED_TRACE(std::to_string(c.format) + " tax " + std::to_string(tax));
            PrintInput in = bill();
            in.settings.RPT_NO = c.format;
            // Taking both tax halves off beforehand keeps the net the same in each run: with a tax
            // of 9, 1216.50 + 18 = 1234.50.
            in.doc.totals.TOT = 1234.50 - 2 * tax;
            test::taxBill(in, tax);
            ASSERT_DOUBLE_EQ(in.doc.totals.NETTOT, 1234.50);
            const std::optional<BillPrint> p = saleBillPrint(in);
            ASSERT_TRUE(p && p->ok());
            // A net ending in exactly .50 goes up: 1234.50 prints as 1,235.00, where rounding to
            // the even rupee would give 1,234.00.
            EXPECT_EQ(caption(*p, c.net), QStringLiteral("1,235.00"));
            EXPECT_EQ(caption(*p, "lblnump"),
                      QStringLiteral("Rupees One Thousand Two Hundred Thirty Five only."));
            const std::vector<test::PdfWord> words =
                test::printedWords(paginate(p->layout, p->lines));
            const test::PdfWord* figure = test::findWord(words, QStringLiteral("1,235.00"));
            ASSERT_TRUE(figure);
            EXPECT_EQ(test::missingWords(words, {"Thirty", "Five", "only."}), QStringList());
            // Nothing prints the paisa net beside the words.
            if (tax > 0) {
                // Checked with tax only, because without it the bill's total before tax is
                // 1,234.50 as well and may rightly be printed.
                EXPECT_FALSE(test::findWord(words, QStringLiteral("1,234.50")));
            }
        }
    }
}

TEST(BillLayoutChoice, TheFormatAndTheLayoutSettingNameOneLayout)
{
    using L = BillLayout;
    // Formats 3, 5, 6 and 8 name their layout whatever the second setting holds; for 6 the tax
    // decides, and 0.01 is enough. For the remaining formats listed, a setting of 1 or 2 gives
    // Layout1, while 0 or -1 gives LayoutG.
    const struct {
        qint16 format, layoutSetting;
        double tax;
        L layout;
    } cases[] = {
        {6, 0, 0, L::Counter},  {6, 1, 0.01, L::CounterWithTax}, {5, 1, 0, L::Compact5},
        {3, 1, 9, L::Compact3}, {8, 1, 9, L::LayoutD},           {8, 0, 0, L::LayoutD},
        {4, 1, 0, L::Layout1},  {0, 1, 0, L::Layout1},           {9, 2, 0, L::Layout1},
        {4, 0, 0, L::LayoutG},  {7, -1, 0, L::LayoutG},          {1, 0, 9, L::LayoutG},
    };
    for (const auto& c : cases) {
        BillPrintSettings s;
        s.RPT_NO = c.format;
        s.D_ST_AD_SALE = c.layoutSetting;
        EXPECT_EQ(billLayout(s, c.tax), c.layout) << c.format << " " << c.layoutSetting;
    }
}
