/*
 * Fills the stock statement from rows of ready-made text and follows the result through the
 * engine. The first test looks at what the fill hands on, its layout's captions and typed records.
 * The second paginates them, reads the draw operations of the single page, then writes the PDF and
 * looks for its words.
 */
#include "print/fills/stock_statement_print.h"

#include "pdf_words.h"
#include "print/engine/paginator.h"
#include "print/engine/pdf_backend.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace lekha;
using namespace lekha::print;

namespace {

// Quantities come as grouped text, lakhs included, so the fill has to read "12,34,567.00" as
// 1234567.0 before the layout prints it as 1,234,567.00.
std::vector<StockPrintRow> threeProducts()
{
    return {{"Basmati Rice", "KG", "1,234.50", "10.00", "5.00", "1,239.50"},
            {"Green Tea", "BOX", "-3.00", "0.00", "0.00", "-3.00"},
            {"Sugar", "KG", "12,34,567.00", "0.00", "1.00", "12,34,566.00"}};
}

}  // namespace

TEST(StockStatementPrint, TheHeadingsCarryCompanyTitleAndPeriod)
{
    const StockStatementPrint p =
        fillStockStatement(threeProducts(), "Ganesh Stores", "STOCK STATUS",
                           StockPrintPeriod{"01/04/2024", "30/04/2024"});
    EXPECT_TRUE(p.layout.skipped().empty());
    EXPECT_EQ(p.layout.control("LBLHD1")->caption, "Ganesh Stores");
    EXPECT_EQ(p.layout.control("LBLHD2")->caption, "STOCK STATUS");
    EXPECT_EQ(p.layout.control("LBLHD3")->caption, "From  01/04/2024 To 30/04/2024");
    // Fatal, because the checks below read rows 1 and 2.
    ASSERT_EQ(p.records.rowCount(), 3);
    EXPECT_EQ(p.records.value(2, "SL").toInt(), 3);
    // The grid's quantity goes in as its number, for the layout's "#,##0.00"; nothing is cut.
    EXPECT_EQ(p.records.value(2, "OP_BAL"), QVariant(1234567.0));
    EXPECT_EQ(p.records.value(1, "STOCK"), QVariant(-3.0));
    EXPECT_EQ(p.records.value(1, "UNIT"), QVariant("BOX"));
}

TEST(StockStatementPrint, ThreeProductsPrintThreeNumberedRowsAndTheClosingRule)
{
    auto rows = threeProducts();
    // Seventy letters without a space, so there is no word gap to break at.
    rows[0].item = QString(70, u'W');
    const StockStatementPrint p = fillStockStatement(rows, "Ganesh Stores", "STOCK STATUS",
                                                     StockPrintPeriod{"01/04/2024", "30/04/2024"});
    const PageDocument doc = paginate(p.layout, p.records);
    ASSERT_EQ(doc.pages.size(), 1u);
    double lastRow = 0;
    // Starts below lastRow's 0, so a page without Line3 fails the comparison.
    double rule = -1;
    QString item;
    for (const DrawOp& op : doc.pages[0].ops) {
        if (const auto* t = std::get_if<TextOp>(&op); t && t->origin.control == "Text8")
            lastRow = std::max(lastRow, t->rect.bottom());
        // Joins however many pieces the name was drawn in; a dropped or repeated letter breaks the
        // equality.
        if (const auto* t = std::get_if<TextOp>(&op);
            t && t->origin.control == "Text2" && t->origin.row == 0)
            item += t->text;
        if (const auto* l = std::get_if<LineOp>(&op); l && l->origin.control == "Line3")
            rule = l->line.y1();
    }
    EXPECT_EQ(item, QString(70, u'W')) << "a long name wraps, nothing is cut";
    EXPECT_GE(rule, lastRow) << "the closing rule stands under the last row";

    QTemporaryDir dir;
    const QString pdf = dir.filePath("rptst.pdf");
    // An empty string means the file was written; any other is the failure's message.
    ASSERT_EQ(writePdf(doc, pdf), QString());
    const auto words = test::pdfWords(pdf);
    for (const char* w : {"1", "2", "3", "Sugar", "-3.00", "1,239.50", "1,234,567.00", "BOX", "Ganesh",
                          "STATUS"})
        EXPECT_NE(test::findWord(words, w), nullptr) << w;
}
