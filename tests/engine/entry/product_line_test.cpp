/*
 * Checks how a product from the masters lands on a document line. productForLine reads the saved
 * product by its name, and datasv copies it into the line of a grid row and returns that line's
 * index, or -1 when it refuses the row. Rows count from 1 and lines from 0, so row 5 fills
 * lines[4]. The last test covers the packing text made from the conversion factor.
 */
#include "engine/entry/product_line.h"

#include "engine/masters/product.h"
#include "support/products.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::entry;

TEST(ProductIntoLine, TheSavedProductFillsTheLineOfItsGridRow)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok()) << file.error().toStdString();
    masters::ProductEntry e = test::product(QStringLiteral("7"), QStringLiteral("Baby's Oil"));
    e.tax = QStringLiteral("18");
    e.unit = QStringLiteral("PCS");
    e.altUnit = QStringLiteral("BOX");
    e.factor = QStringLiteral("12");
    e.convType = QStringLiteral("PCS/BOX");
    e.altOpStock = QStringLiteral("2");
    ASSERT_EQ(masters::saveProduct(test::workingBooks(), e).outcome, masters::Outcome::Done);

    QSqlDatabase db = file.db();
    const auto read = productForLine(test::workingBooks(), QStringLiteral("BABY'S OIL"));
    ASSERT_TRUE(read.ok()) << read.error().toStdString();
    const std::optional<ProductForLine>& p = *read;
    ASSERT_TRUE(p);
    // The lookup ignores case but wants the whole name: the capitals above find Baby's Oil, and
    // its first word alone finds nothing.
    EXPECT_EQ(productForLine(test::workingBooks(), QStringLiteral("Baby")), std::nullopt);

    Document doc;
    doc.lines.resize(6);
    Line& typed = doc.lines[4];
    typed.ITEM = QStringLiteral("OLD");
    typed.QTY = 3;
    typed.BFD_RATE = 80;
    typed.BATCH = QStringLiteral("B7");
    ASSERT_EQ(datasv(doc, 5, *p), 4);
    ASSERT_EQ(doc.lines.size(), 6u);
    const Line& l = doc.lines[4];
    EXPECT_EQ(l.ICODE, u"7");
    EXPECT_EQ(l.ITEM, u"Baby's Oil");
    EXPECT_EQ(l.IST_UNIT, u"PCS");
    EXPECT_EQ(l.UNIT_2ND, u"BOX");
    EXPECT_EQ(l.STOCK_IST, 10);
    EXPECT_EQ(l.STOCK_2ND, 2);
    EXPECT_EQ(l.CNVF, 12);
    EXPECT_EQ(l.CNVF_TY, u"PCS/BOX");
    EXPECT_EQ(l.TAXP, 18);
    EXPECT_EQ(l.IGST_RATE, 18);
    // A tax of 18 goes whole to IGST and in halves to CGST and SGST.
    EXPECT_EQ(l.CGST_RATE, 9);
    EXPECT_EQ(l.SGST_RATE, 9);
    EXPECT_EQ(l.HSN_CODE, u"1006");
    EXPECT_EQ(l.MFG, u"Sunrise");
    EXPECT_EQ(l.PACKING, u"1X12");
    // The 80 typed for the old item must not survive the change of product.
    EXPECT_EQ(l.BFD_RATE, 0);
    // what the product does not bring stays the line's
    EXPECT_EQ(l.QTY, 3);
    EXPECT_EQ(l.BATCH, u"B7");
    EXPECT_TRUE(doc.lines[3].isEmpty());
    EXPECT_TRUE(doc.lines[5].isEmpty());
}

TEST(ProductIntoLine, ARowBeyondTheLinesGrowsThemAndARowOutOfTheGridChangesNothing)
{
    ProductForLine p;
    p.SG_NAME = QStringLiteral("SALT");
    Document doc;
    EXPECT_EQ(datasv(doc, 1, p), 0);
    EXPECT_EQ(doc.lineCount(), 1);
    // Row kMaxLines is the last one accepted, and reaching it grows the lines in one call.
    EXPECT_EQ(datasv(doc, Document::kMaxLines, p), Document::kMaxLines - 1);
    EXPECT_EQ(static_cast<int>(doc.lines.size()), Document::kMaxLines);
    for (int row : {0, -1, Document::kMaxLines + 1})
        EXPECT_EQ(datasv(doc, row, p), -1) << row;
    EXPECT_EQ(static_cast<int>(doc.lines.size()), Document::kMaxLines);
}

TEST(ProductIntoLine, ThePackingIsOneOfTheConversionFactor)
{
    // The factor is written in its shortest form: 12 has no decimals, 2.5 keeps its one, and 0
    // still gives a text.
    const std::vector<std::pair<double, const char*>> cases = {
        {12, "1X12"}, {0, "1X0"}, {1, "1X1"}, {2.5, "1X2.5"}, {100, "1X100"}};
    for (const auto& [factor, packing] : cases)
        EXPECT_EQ(packingOf(factor).toStdString(), packing) << factor;
}
