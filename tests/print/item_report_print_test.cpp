/*
 * Fills the item report from two lines, paginates it and looks for the expected words in the
 * printed pages, so filling, layout and number formatting are tested together.
 */
#include "print/fills/item_report_print.h"

#include "pdf_words.h"
#include "print/engine/paginator.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::print;

TEST(ItemReportPrint, TheLinesUnderTheHeadingAndTheirTotalInThePdf)
{
    const std::vector<registers::ItemLine> lines = {
        {4, QDate(2024, 6, 15), "Gupta Traders", "SOAP", 2, 625.25, 1250.5},
        {9, QDate(2025, 3, 31), "Ravi Stores", "RICE", 10, 10, 100},
    };
    const ItemReportPrint p =
        fillItemReport(lines, "Ganesh Stores", "ITEM WISE SALE FROM 01/04/2024 TO  31/03/2025");
    // No skipped step means each label the fill set was found in the layout.
    EXPECT_TRUE(p.layout.skipped().empty());
    EXPECT_EQ(p.layout.control("LBLHD2")->caption, "ITEM WISE SALE FROM 01/04/2024 TO  31/03/2025");
    ASSERT_EQ(p.records.rowCount(), 2);
    const auto words = test::printedWords(paginate(p.layout, p.records));
    // The leading 4 prints as 4.00, and the total is 1250.50 + 100.00 = 1,350.50, with the
    // thousands comma.
    EXPECT_EQ(test::missingWords(words, {"Ganesh", "SOAP", "Gupta", "15/06/2024", "4.00", "625.25",
                                         "1,250.50", "TOTAL", "1,350.50"}),
              QStringList());
}
