/*
 * Follows a typed cell or a picked product into the lines of a bill being edited. takeEditCell
 * stores the value, works out what depends on it and returns the text that the cell shows, while
 * editRowTexts writes the row from the stored numbers, so the two can differ in form. The order of
 * entry counts: a rate or quantity works out the amount again, a typed amount replaces it, and the
 * sale type at the time decides how a tax rate is split.
 */
#include "engine/entry/edit_grid.h"
#include "engine/db/database.h"
#include "engine/entry/bill_edit.h"
#include "support/made_masters.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace lekha;
using namespace lekha::entry;

TEST(EditGrid, TheEditorPricesTheLineAndTheCellsShowItsNumbers)
{
    Document d = newEditDocument(1, QDate(2024, 7, 3), 0);
    d.header.saleType = QStringLiteral("SGST");
    EXPECT_EQ(takeEditCell(d, 1, EditColumn::Quantity, "5"), "5") << "a whole quantity";
    EXPECT_EQ(takeEditCell(d, 1, EditColumn::Rate, "125.5"), "125.50");
    EXPECT_EQ(editRowTexts(d.lines[0]).QTY, "5.00") << "Enter in RATE writes the quantity again";
    // The product is 627.5, and a worked out amount is rounded to the nearest rupee. A typed
    // amount is cut instead: 1234.5 below stays 1234.
    EXPECT_EQ(d.lines[0].AMOUNT, 628) << "5 x 125.5 in whole rupees";
    EXPECT_EQ(editRowTexts(d.lines[0]).AMOUNT, "628.00");
    EXPECT_EQ(takeEditCell(d, 1, EditColumn::Rate, "1234.7"), "1,234.70");
    EXPECT_EQ(takeEditCell(d, 1, EditColumn::Rate, "0.75"), "0.75");
    EXPECT_EQ(takeEditCell(d, 1, EditColumn::Quantity, "2.5"), "2.50");
    EXPECT_EQ(d.lines[0].QTY, 2.5);
    EXPECT_EQ(d.lines[0].AMOUNT, 2) << "2.5 x 0.75 is 1.875";
    EXPECT_EQ(takeEditCell(d, 1, EditColumn::Amount, "1,234.00"), "1,234.00");
    EXPECT_EQ(d.lines[0].AMOUNT, 1234) << "a typed amount stands";
    EXPECT_EQ(takeEditCell(d, 1, EditColumn::Amount, "1234.5"), "1,234.00")
        << "a typed amount in whole rupees, the paise cut";
    EXPECT_EQ(d.lines[0].AMOUNT, 1234);
    EXPECT_EQ(takeEditCell(d, 1, EditColumn::Tax, "12"), "12");
    EXPECT_EQ(d.lines[0].CGST_RATE, 6) << "half and half on a CGST and SGST bill";
    EXPECT_EQ(d.lines[0].SGST_RATE, 6);
    EXPECT_EQ(takeEditCell(d, 1, EditColumn::Serial, "SN4 SN5"), "SN4 SN5");
    EXPECT_EQ(d.lines[0].shade, "SN4 SN5");

    // The split follows the sale type at the moment the tax is typed: 18 goes whole into IGST
    // here, where 12 was halved above. Typing in row 3 also brings the bill to three lines, though
    // only row 1 had been filled.
    d.header.saleType = QStringLiteral("IGST");
    takeEditCell(d, 3, EditColumn::Tax, "18");
    ASSERT_EQ(d.lines.size(), 3u);
    EXPECT_EQ(d.lines[2].IGST_RATE, 18);
    EXPECT_EQ(d.lines[2].CGST_RATE, 0);
}

// Digits are grouped in the Indian way, so 100000 shows as 1,00,000. Entering a rate writes the
// quantity again, with two decimals in some modes and sizes and without them in others, so each
// pair of texts is checked by itself.
TEST(EditGrid, EachModeWritesTheQuantityInItsOwnFormAfterEnter)
{
    const struct {
        const EditMode* mode;
        const char* typed;
        const char* afterQuantity;
        const char* afterRate;
    } cases[] = {{&kPurchaseEdit, "1250", "1,250", "1,250.00"},
                 {&kPurchaseEdit, "100000", "1,00,000", "1,00,000"},
                 {&kPurchaseReturnEdit, "3", "3", "3.00"},
                 {&kSalesReturnEdit, "5", "5", "5"},
                 {&kSalesReturnEdit, "1234", "1,234", "1,234"}};
    for (const auto& c : cases) {
        Document d = newEditDocument(1, QDate(2024, 7, 3), 0);
        EXPECT_EQ(takeEditCell(d, 1, EditColumn::Quantity, c.typed, *c.mode), c.afterQuantity)
            << c.mode->caption << " " << c.typed;
        takeEditCell(d, 1, EditColumn::Rate, "10", *c.mode);
        EXPECT_EQ(editRowTexts(d.lines[0]).QTY, c.afterRate) << c.mode->caption << " " << c.typed;
    }
}

TEST(EditGrid, AProductIsFoundByItsCodeBeforeItsName)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    // AXLE is the name of the first product and the code of the second, so a lookup by name first
    // would take A7 and its price of 120.
    for (const auto& [code, name, price, tax] :
         {std::tuple{"A7", "AXLE", 120.0, 18.0}, std::tuple{"AXLE", "BOLT", 8.0, 12.0},
          std::tuple{"C3", "D'Souza Clamp", 40.0, 5.0}}) {
        test::MadeProduct p =
            test::madeProduct(QString::fromLatin1(code), QString::fromLatin1(name));
        p.price = price;
        p.tax = tax;
        test::addProduct(p);
    }
    Document d = newEditDocument(1, QDate(2024, 7, 3), 0);
    d.header.saleType = QStringLiteral("SGST");
    // Gives the row a quantity beforehand, so that the pick can be seen to set it back to 0.
    takeEditCell(d, 1, EditColumn::Quantity, "2");
    ASSERT_EQ(takeEditProduct(test::workingBooks(), d, 1, QStringLiteral("AXLE")), true);
    EXPECT_EQ(d.lines[0].ITEM, "BOLT") << "the code's product";
    EXPECT_EQ(d.lines[0].PR_A_F_S, 8);
    EXPECT_EQ(d.lines[0].QTY, 0) << "a pick comes with no quantity, whatever the row held";
    EXPECT_EQ(d.lines[0].AMOUNT, 0);
    EXPECT_EQ(wholeTaxRate(d.lines[0]), 12);
    // No code matches this text, so it is found by its name, apostrophe included.
    ASSERT_EQ(takeEditProduct(test::workingBooks(), d, 2, QStringLiteral("D'Souza Clamp")), true);
    EXPECT_EQ(d.lines[1].ICODE, "C3");
    // A text that is neither code nor name gives false, not an error, and the product already on
    // the row stays with all its values.
    const Document before = d;
    EXPECT_EQ(takeEditProduct(test::workingBooks(), d, 2, QStringLiteral("Nut")), false);
    EXPECT_EQ(d.lines[1], before.lines[1]);
}
