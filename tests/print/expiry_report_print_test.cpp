/*
 * Checks the expiry report in three stages: the filled captions and records, the pages laid out
 * from them, and the words read back from a written PDF. Each test fills its own report from
 * made-up batches, so they share no state.
 */
#include "print/fills/expiry_report_print.h"

#include "pdf_words.h"
#include "print/engine/paginator.h"
#include "print/engine/pdf_backend.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace lekha;
using namespace lekha::print;

namespace {

// Row i holds item i + 1, batch "0" followed by i, and a stock of i: the second row is "Item 2",
// batch "01", stock 1.
std::vector<dialogs::ExpiryPrintRow> someBatches(int n)
{
    std::vector<dialogs::ExpiryPrintRow> rows;
    for (int i = 0; i < n; ++i)
        rows.push_back({QStringLiteral("Item %1").arg(i + 1), QStringLiteral("0%1").arg(i), "03/27",
                        "", "01/24", i});
    return rows;
}

// Counts the Text1 texts in the detail sections of all pages, so one control stands for a whole
// printed row.
int detailRows(const PageDocument& doc)
{
    int rows = 0;
    for (const Page& p : doc.pages)
        for (const DrawOp& op : p.ops)
            if (const auto* t = std::get_if<TextOp>(&op);
                t && t->origin.section == SectionRole::Detail && t->origin.control == "Text1")
                ++rows;
    return rows;
}

}  // namespace

TEST(ExpiryReportPrint, HeadingCarriesTheCompanyAndTheDateAndTheFootTheTotal)
{
    const ExpiryPrint p =
        fillExpiryReport(someBatches(2), "Ganesh Medicals", QDate(2026, 12, 10), "Rs. 1.00");
    EXPECT_TRUE(p.layout.skipped().empty());
    EXPECT_EQ(p.layout.control("LBLHD1")->caption, "Ganesh Medicals");
    EXPECT_EQ(p.layout.control("LBLHD2")->caption, "EXPIRY REPORT AS ON 10/12/2026");
    EXPECT_EQ(p.layout.control("LBLTOT")->caption, "Rs. 1.00");
    ASSERT_EQ(p.records.rowCount(), 2);
    EXPECT_EQ(p.records.value(1, "BATCH"), "01");
    EXPECT_EQ(p.records.value(1, "STOCK").toLongLong(), 1);
}

// An empty report still gives one page, with its heading and foot but no detail row.
TEST(ExpiryReportPrint, WithoutBatchesThePrintoutHasNoDetailLines)
{
    const ExpiryPrint p = fillExpiryReport({}, "Ganesh Medicals", QDate(2026, 12, 10), "Rs. 0.00");
    const PageDocument doc = paginate(p.layout, p.records);
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_EQ(detailRows(doc), 0);
}

TEST(ExpiryReportPrint, TheBatchNumberPrintsAsTypedOnTheRealPdf)
{
    auto rows = someBatches(1);
    // Read as a number, this batch would print as 42.
    rows[0].batch = "0042";
    const ExpiryPrint p =
        fillExpiryReport(rows, "Ganesh Medicals", QDate(2026, 12, 10), "Rs. 7.00");
    QTemporaryDir dir;
    const QString pdf = dir.filePath("expiry.pdf");
    // An empty string from writePdf means success; the assertion stops the test before it reads a
    // file that was not written.
    ASSERT_EQ(writePdf(paginate(p.layout, p.records), pdf), QString());
    const auto words = test::pdfWords(pdf);
    EXPECT_NE(test::findWord(words, "Ganesh"), nullptr);
    EXPECT_NE(test::findWord(words, "0042"), nullptr) << "a batch keeps its leading zeros";
    EXPECT_NE(test::findWord(words, "10/12/2026"), nullptr);
}
