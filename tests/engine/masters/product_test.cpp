/*
 * Runs the product master's check, save, load, update and delete functions against temporary data
 * files. A test fills a ProductEntry, whose boxes are text, usually from product(), spoils or
 * changes a few boxes, and hands it to checkProductFields, which rewrites some boxes in place, or
 * straight to saveProduct or updateProduct. What was stored is then read back as rows joined with
 * bars, as single columns through raw SQL, or as a loaded entry. A test that reaches
 * workingBooks() sets up its TestDataFile first. Update and delete find their product by its
 * stored name, not by its code.
 */
#include "engine/masters/product.h"

#include "engine/db/database.h"
#include "support/found.h"
#include "support/made_masters.h"
#include "support/process_books.h"
#include "support/products.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::masters;
using lekha::test::found;
using lekha::test::product;
using lekha::test::productRows;
using lekha::test::TestDataFile;

namespace {

// The result goes into SQL text through arg() with no quotes added, so it has to be usable as a
// table name just as db::yt returns it.
QString scheem()
{
    return db::yt(QStringLiteral("SCHEEM"));
}

}  // namespace

TEST(ProductCodes, NextCodeIsOneAboveTheLargestLeadingNumber)
{
    struct Case {
        QStringList codes;
        qint64 next;
    };
    // A code counts by the digits it starts with. 12A reads as 12, so 7, 12 and 12A give 13; A1
    // and B start with no digit and give 1, the same as a table with no products.
    const Case cases[] = {
        {{}, 1},
        {{"7", "12", "12A"}, 13},
        {{"A1", "B"}, 1},
        {{"40000"}, 40001},  // no 16-bit ceiling
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codes.join(',').toStdString());
        // Declared inside the loop so that a case sees its own codes only. With one file for all,
        // the 12 of the second case would still be there in the third, which expects 1.
        TestDataFile file;
        ASSERT_TRUE(file.ok());
        // The name is made from the code, so products of one case differ in name as well.
        for (const QString& code : c.codes)
            test::addProduct(test::madeProduct(code, QStringLiteral("P") + code));
        EXPECT_EQ(nextProductCode(test::workingBooks()), c.next);
    }
}

TEST(ProductChecks, EachMissingBoxIsRefusedWithItsOwnMessage)
{
    // A pointer to member names the box to overwrite, so one loop body serves all the boxes.
    // Message, focus and the information flag are compared together, and a missing code is the one
    // case here that expects the flag to be false.
    struct Case {
        QString ProductEntry::*box;
        const char* value;
        const char* message;
        ProductBox focus;
        bool information;
    };
    // Stock item has three cases: empty has a message of its own, while a small y and an X share
    // the Y/N message. The check is therefore strict about letter case and does not turn y into Y.
    const Case cases[] = {
        {&ProductEntry::code, "", "Product code shound not be empty", ProductBox::Code, false},
        {&ProductEntry::name, "", "Product Name is NOT mentioned", ProductBox::Name, true},
        {&ProductEntry::unit, "", "UNIT IS NOT mentioned", ProductBox::Unit, true},
        {&ProductEntry::brand, "", "BRAND is NOT mentioned", ProductBox::Brand, true},
        {&ProductEntry::group, "", "GROUP is NOT mentioned", ProductBox::Group, true},
        {&ProductEntry::altUnit, "", "ALT UNIT IS NOT mentioned", ProductBox::AltUnit, true},
        {&ProductEntry::stockItem, "", "STOCK ITEM IS NOT MENTIONED", ProductBox::StockItem, true},
        {&ProductEntry::stockItem, "y", "STOCK ITEM MUST BE Y/N", ProductBox::StockItem, true},
        {&ProductEntry::stockItem, "X", "STOCK ITEM MUST BE Y/N", ProductBox::StockItem, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Starts from a complete entry on each pass, so the box overwritten next is the only
        // reason for a refusal and the message can be tied to it.
        ProductEntry e = product("1", "Rice");
        e.*c.box = QString::fromLatin1(c.value);
        const ProductResult r = checkProductFields(e);
        EXPECT_EQ(r.outcome, Outcome::Refused);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.focus, c.focus);
        EXPECT_EQ(r.information, c.information);
    }
}

// checkProductFields changes the entry it is given, so these expectations read e itself after the
// call. Code that saves an entry without checking it first does not get these defaults.
TEST(ProductChecks, EmptyOrNegativeFiguresBecomeTheirDefaults)
{
    ProductEntry e = product("1", "Rice");
    e.opStock = "-4";
    e.opValue = "";
    e.price = "-1";
    e.mrp = "";
    e.tax = "";
    e.discount = "-2";
    // A zero factor is replaced by 1, unlike the other figures here, for which 0 is the default.
    e.factor = "0";
    e.convType = "";
    e.altOpStock = "-3";
    e.reorder = "-2";
    e.hsn = "";
    EXPECT_EQ(checkProductFields(e).outcome, Outcome::Done);
    // The list holds pointers into e, so the loop reads the boxes as the check left them, not
    // copies taken before it.
    for (const QString* zero :
         {&e.opStock, &e.opValue, &e.price, &e.mrp, &e.tax, &e.discount, &e.altOpStock, &e.reorder})
        EXPECT_EQ(*zero, "0");
    EXPECT_EQ(e.factor, "1");
    // The two text boxes fall back to a single space, not to an empty string; the space is also
    // what the stored row shows between its bars.
    EXPECT_EQ(e.convType, " ");
    EXPECT_EQ(e.hsn, " ");

    // Letters that do not read as negative pass the check; the save then refuses them.
    ProductEntry lettered = product("1", "Rice");
    lettered.price = "abc";
    EXPECT_EQ(checkProductFields(lettered).outcome, Outcome::Done);
    EXPECT_EQ(lettered.price, "abc");
}

// Follows one entry from the boxes to the columns. The tax of 5 is stored as 5 and also as two
// halves of 2.5, which stand near the end of the row, before the Y and the 50.
TEST(ProductSave, StoresNumbersAsNumbersWithTheirPrecision)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ProductEntry e = product("1", "Rice");
    e.price = "12.345678";
    e.opValue = "12.345678";
    e.tax = "5";
    ASSERT_EQ(checkProductFields(e).outcome, Outcome::Done);
    const ProductResult r = saveProduct(test::workingBooks(), e);
    EXPECT_EQ(r.outcome, Outcome::Done) << r.message.toStdString();
    EXPECT_EQ(productRows(), QStringList{"1|Rice|Grocery|12.345678|5|10|0|KG|Sunrise|2|KG|1| |0|"
                                         "12.345678|1006|2.5|2.5|Y|50"});
    // typeof gives the storage class SQLite used for the value itself, so a figure kept as text in
    // one of the three columns would break the run of three reals.
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT typeof(PRICE) || typeof(DOP_AMT) || "
                                         "typeof(DCGSTP) FROM %1")
                              .arg(scheem())),
              "realrealreal");

    // The check turns the empty tax into 0, and the save derives both halves from it. In SQL a
    // NULL operand makes the whole || result NULL, so 0.0/0.0/0.0 also proves that none of the
    // three columns was left without a value.
    ProductEntry untaxed = product("2", "Salt");
    untaxed.tax = "";
    ASSERT_EQ(checkProductFields(untaxed).outcome, Outcome::Done);
    EXPECT_EQ(saveProduct(test::workingBooks(), untaxed).outcome, Outcome::Done);
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT TAX || '/' || DCGSTP || '/' || DSGSTP FROM %1 "
                                         "WHERE SG_CODE = '2'")
                              .arg(scheem())),
              "0.0/0.0/0.0");
}

TEST(ProductSave, ATakenNameOrCodeOrANonNumberWritesNothing)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ASSERT_EQ(saveProduct(test::workingBooks(), product("1", "Rice")).outcome, Outcome::Done);
    // Taken once, after the one good save. The comparison at the end covers the three refused
    // saves together.
    const QStringList before = productRows();

    // The code 2 is free, so only the name can clash; RICE against Rice shows that letter case
    // does not make a new name.
    const ProductResult sameName = saveProduct(test::workingBooks(), product("2", "RICE"));
    EXPECT_EQ(sameName.outcome, Outcome::Duplicate);
    EXPECT_EQ(sameName.message, "PRODUCT NAME ALREADY EXSIT");

    // The reverse case: the name is free and the code is taken. The focus goes to the code box, so
    // that the caller can lead the user there.
    const ProductResult sameCode = saveProduct(test::workingBooks(), product("1", "Sugar"));
    EXPECT_EQ(sameCode.outcome, Outcome::Duplicate);
    EXPECT_EQ(sameCode.message, kProductCodeTaken);
    EXPECT_EQ(sameCode.focus, ProductBox::Code);

    // Goes to saveProduct without the check. The leading 12 must not be taken as the price: the
    // whole text has to read as a number, and the message names the box that does not.
    ProductEntry lettered = product("3", "Dal");
    lettered.price = "12abc";
    const ProductResult notNumber = saveProduct(test::workingBooks(), lettered);
    EXPECT_EQ(notNumber.outcome, Outcome::Failed);
    EXPECT_TRUE(notNumber.message.startsWith("ERROR")) << notNumber.message.toStdString();
    EXPECT_TRUE(notNumber.message.contains("PRICE"));

    EXPECT_EQ(productRows(), before);
}

// An apostrophe ends a string literal in SQL, so the name has to reach the insert, the lookup and
// the duplicate test as a value. The lookup uses small letters to show that productByName ignores
// letter case too.
TEST(ProductSave, ANameWithAnApostropheIsSavedAndFound)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ProductEntry e = product("1", "Mother's Pickle");
    e.brand = "MOTHER'S";
    ASSERT_EQ(saveProduct(test::workingBooks(), e).outcome, Outcome::Done);
    ASSERT_TRUE(found(productByName(test::workingBooks(), "mother's pickle")).has_value());
    EXPECT_EQ(found(productByName(test::workingBooks(), "mother's pickle"))->brand, "MOTHER'S");
    EXPECT_EQ(saveProduct(test::workingBooks(), product("2", "Mother's Pickle")).outcome,
              Outcome::Duplicate);
}

TEST(ProductLoad, ShowsTheStoredRowAsTheBoxesHoldIt)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ProductEntry e = product("7", "Rice");
    e.altUnit = "BAG";
    e.factor = "25";
    e.convType = "KG/BAG";
    // A fraction below one half would become 0 under rounding to whole numbers, so this figure
    // shows that loading keeps the fraction.
    e.altOpStock = "0.4";
    e.stockItem = "N";
    ASSERT_EQ(saveProduct(test::workingBooks(), e).outcome, Outcome::Done);
    const std::optional<ProductEntry> loaded = found(productByCode(test::workingBooks(), "7"));
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->name, "Rice");
    // Price and opening value were not set above; 45 and 450 come from product() and must come
    // back without added decimals.
    EXPECT_EQ(loaded->price, "45");
    EXPECT_EQ(loaded->altUnit, "BAG");
    EXPECT_EQ(loaded->factor, "25");
    EXPECT_EQ(loaded->convType, "KG/BAG");
    EXPECT_EQ(loaded->altOpStock, "0.4");
    EXPECT_EQ(loaded->opValue, "450");
    EXPECT_EQ(loaded->stockItem, "N");
    EXPECT_EQ(productByCode(test::workingBooks(), "8"), std::nullopt);
    // A code with a stray apostrophe is simply a code that no product has: it neither matches 7
    // nor upsets the query.
    EXPECT_EQ(productByCode(test::workingBooks(), "7'"), std::nullopt);

    // A column without a value, as older files hold it, shows empty, the opening value 0.
    file.exec(
        QStringLiteral("INSERT INTO %1 (SG_CODE, SG_NAME) VALUES ('9', 'Bare')").arg(scheem()));
    const std::optional<ProductEntry> bare = found(productByCode(test::workingBooks(), "9"));
    ASSERT_TRUE(bare.has_value());
    EXPECT_EQ(bare->price, "");
    EXPECT_EQ(bare->hsn, "");
    EXPECT_EQ(bare->opValue, "0");
}

// updateProduct takes the name the product is stored under and an entry with the new values. The
// old name finds the row and the lines to change; the entry's name replaces it.
TEST(ProductUpdate, RenameCarriesTheNameIntoTheLinesBatchesAndSerialsInOneGo)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ASSERT_EQ(saveProduct(test::workingBooks(), product("1", "Rice")).outcome, Outcome::Done);
    ASSERT_EQ(saveProduct(test::workingBooks(), product("2", "Sugar")).outcome, Outcome::Done);
    test::seedProductLines(file, "RICE", 1);  // the lines match whatever their letter case
    test::seedProductLines(file, "Sugar", 2);

    ProductEntry e = product("99", "Basmati Rice");  // the code box is not written
    e.price = "60";
    // The price rises to 60 but the opening value stays at 450. It is a box of its own and is not
    // worked out again from the stock of 10, which would give 600.
    const ProductResult r = updateProduct(test::workingBooks(), "Rice", e);
    EXPECT_EQ(r.outcome, Outcome::Done) << r.message.toStdString();
    EXPECT_EQ(r.message, "DATA UPDATED");
    EXPECT_EQ(
        productRows(),
        QStringList({"1|Basmati Rice|Grocery|60|5|10|0|KG|Sunrise|2|KG|1| |0|450|1006|2.5|"
                     "2.5|Y|50",
                     "2|Sugar|Grocery|45|5|10|0|KG|Sunrise|2|KG|1| |0|450|1006|2.5|2.5|Y|50"}));
    // Sugar must still be there beside the new name, which shows that the rename touched the lines
    // of Rice alone.
    EXPECT_EQ(test::productNamesInBooks(), test::everyBookNames("Basmati Rice,Sugar"));
}

// The product row and the other tables are changed before the failing one, so the test holds only
// if updateProduct puts all of them back.
TEST(ProductUpdate, AFailingRenameLeavesEveryTableAsItWas)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ASSERT_EQ(saveProduct(test::workingBooks(), product("1", "Rice")).outcome, Outcome::Done);
    test::seedProductLines(file, "Rice", 1);
    const QStringList before = productRows();
    // The last table cannot take the rename.
    file.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON %1 "
                             "BEGIN SELECT RAISE(ABORT, 'serials locked'); END")
                  .arg(db::yt(QStringLiteral("SCHEEM_SL"))));
    const ProductResult r = updateProduct(test::workingBooks(), "Rice", product("1", "Basmati"));
    EXPECT_EQ(r.outcome, Outcome::Failed);
    EXPECT_TRUE(r.message.startsWith("ERROR")) << r.message.toStdString();
    EXPECT_EQ(productRows(), before);
    EXPECT_EQ(test::productNamesInBooks(), test::everyBookNames("Rice"));
}

TEST(ProductUpdate, AnotherProductsNameIsRefusedAndItsOwnInOtherCaseIsNot)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ASSERT_EQ(saveProduct(test::workingBooks(), product("1", "Rice")).outcome, Outcome::Done);
    // Sugar without an opening stock: no batch row of its own beside Rice's.
    ProductEntry sugar = product("2", "Sugar");
    sugar.opStock = "0";
    ASSERT_EQ(saveProduct(test::workingBooks(), sugar).outcome, Outcome::Done);
    test::seedProductLines(file, "Rice", 1);
    const QStringList before = productRows();

    // SUGAR belongs to product 2, in another letter case. The refusal must come before anything is
    // written, so the lines are compared as well as the product rows.
    const ProductResult taken = updateProduct(test::workingBooks(), "Rice", product("1", "SUGAR"));
    EXPECT_EQ(taken.outcome, Outcome::Duplicate);
    EXPECT_EQ(taken.message, "PRODUCT NAME ALREADY EXSIT");
    EXPECT_EQ(productRows(), before);
    EXPECT_EQ(test::productNamesInBooks(), test::everyBookNames("Rice"));

    // The duplicate test has to leave out the product being updated, or a change of letter case
    // would clash with its own row. The new spelling is still carried into the lines.
    EXPECT_EQ(updateProduct(test::workingBooks(), "Rice", product("1", "RICE")).outcome,
              Outcome::Done);
    EXPECT_EQ(test::productNamesInBooks(), test::everyBookNames("RICE"));
}

TEST(ProductUpdate, NothingLoadedOrAProductGoneChangesNothing)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ASSERT_EQ(saveProduct(test::workingBooks(), product("1", "Rice")).outcome, Outcome::Done);
    test::seedProductLines(file, "Rice", 1);
    const QStringList before = productRows();

    // The entry is valid in both calls, so the outcome depends on the old name alone. An empty one
    // means that no product was loaded; Wheat is a name with no row. Both give NotFound, and only
    // the message tells them apart.
    const ProductResult none = updateProduct(test::workingBooks(), "", product("1", "Rice"));
    EXPECT_EQ(none.outcome, Outcome::NotFound);
    EXPECT_EQ(none.message, kProductNotLoaded);
    const ProductResult gone = updateProduct(test::workingBooks(), "Wheat", product("1", "Rice"));
    EXPECT_EQ(gone.outcome, Outcome::NotFound);
    EXPECT_EQ(gone.message, kProductGone);
    EXPECT_EQ(productRows(), before);
    EXPECT_EQ(test::productNamesInBooks(), test::everyBookNames("Rice"));
}

TEST(ProductUpdate, TheOpeningValueKeepsAllItsDigits)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ASSERT_EQ(saveProduct(test::workingBooks(), product("1", "Rice")).outcome, Outcome::Done);
    ProductEntry e = product("1", "Rice");
    // Ten significant digits. Qt's default number formatting keeps six and would show 1.23457e+07,
    // so the value must be turned into text with more precision than that.
    e.opValue = "12345678.91";
    e.price = "12.345678";
    ASSERT_EQ(updateProduct(test::workingBooks(), "Rice", e).outcome, Outcome::Done);
    EXPECT_EQ(found(productByName(test::workingBooks(), "Rice"))->opValue, "12345678.91");
    EXPECT_EQ(found(productByName(test::workingBooks(), "Rice"))->price, "12.345678");
}

TEST(ProductSave, EveryFigureKeepsTheDigitsTyped)
{
    // box, its column, the figure typed: SAVE and UPDATE keep it to the last digit
    const struct {
        QString ProductEntry::*box;
        const char* column;
        const char* typed;
    } cases[] = {
        {&ProductEntry::price, "PRICE", "12345678"},
        {&ProductEntry::price, "PRICE", "99999999.99"},
        {&ProductEntry::tax, "TAX", "17.777777"},
        {&ProductEntry::opStock, "OP_BAL", "1234567.5"},
        {&ProductEntry::discount, "SDISP", "12.3456789"},
        {&ProductEntry::reorder, "DRDL", "12345678"},
        {&ProductEntry::factor, "DCNVF", "12.3456789"},
        {&ProductEntry::altOpStock, "DALT_OP_BAL", "123456789"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.typed);
        TestDataFile file;
        ASSERT_TRUE(file.ok());
        // The expected value is parsed from the same text, so the comparisons below can be exact;
        // a tolerance would hide a lost last digit.
        const double typed = QString::fromLatin1(c.typed).toDouble();
        // Needs no WHERE clause, since the file made for this case holds one product.
        auto stored = [&](const char* column) {
            return file
                .scalar(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(column), scheem()))
                .toDouble();
        };
        ProductEntry e = product("1", "Rice");
        e.*c.box = QString::fromLatin1(c.typed);
        ASSERT_EQ(checkProductFields(e).outcome, Outcome::Done);
        ASSERT_EQ(saveProduct(test::workingBooks(), e).outcome, Outcome::Done);
        EXPECT_EQ(stored(c.column), typed) << "SAVE";
        // Tax also feeds the two half columns. Halving a double of this size is exact, so
        // 17.777777 / 2 can be compared without a tolerance.
        if (c.box == &ProductEntry::tax) {
            EXPECT_EQ(stored("DCGSTP"), typed / 2);
            EXPECT_EQ(stored("DSGSTP"), typed / 2);
        }
        // Compares text, not numbers, so a value that came back in exponent form or with extra
        // digits would fail here even if it were equal.
        EXPECT_EQ((*found(productByName(test::workingBooks(), "Rice"))).*c.box,
                  QString::fromLatin1(c.typed))
            << "loaded back as typed";
        // Zero is written first so that the UPDATE comparison cannot pass on the value SAVE left
        // behind. The entry skips checkProductFields here, which would turn a factor of 0 into 1.
        e.*c.box = QStringLiteral("0");
        ASSERT_EQ(updateProduct(test::workingBooks(), "Rice", e).outcome, Outcome::Done);
        e.*c.box = QString::fromLatin1(c.typed);
        ASSERT_EQ(updateProduct(test::workingBooks(), "Rice", e).outcome, Outcome::Done);
        EXPECT_EQ(stored(c.column), typed) << "UPDATE";
    }
}

// Deleting takes away the master row only. Lines already in the books keep the name Rice, although
// no product of that name is left.
TEST(ProductDelete, RemovesOnlyTheProductShownAndKeepsItsLines)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ASSERT_EQ(saveProduct(test::workingBooks(), product("1", "Rice")).outcome, Outcome::Done);
    // Sugar without an opening stock: no batch row of its own beside Rice's.
    ProductEntry sugar = product("2", "Sugar");
    sugar.opStock = "0";
    ASSERT_EQ(saveProduct(test::workingBooks(), sugar).outcome, Outcome::Done);
    test::seedProductLines(file, "Rice", 1);

    const ProductResult r = deleteProduct(test::workingBooks(), "Rice");
    EXPECT_EQ(r.outcome, Outcome::Done);
    EXPECT_EQ(r.message, "DATA DELETED");
    ASSERT_EQ(productRows().size(), 1);
    EXPECT_TRUE(productRows().front().startsWith("2|Sugar|"));
    EXPECT_EQ(test::productNamesInBooks(), test::everyBookNames("Rice"));

    // A second delete of the same name finds no row and reports it, and an empty name is answered
    // as nothing loaded. Neither may touch Sugar, the one row left.
    EXPECT_EQ(deleteProduct(test::workingBooks(), "Rice").outcome, Outcome::NotFound);
    EXPECT_EQ(deleteProduct(test::workingBooks(), "").message, kProductNotLoaded);
    EXPECT_EQ(productRows().size(), 1);
}

TEST(ProductSave, AFigureNoShopHasIsRefusedNamingItsBoxAndWritesNothing)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ASSERT_EQ(saveProduct(test::workingBooks(), product("1", "Rice")).outcome, Outcome::Done);
    const QStringList before = productRows();
    // The box's caption is part of the case because the message uses the words of the form, such
    // as M R P, and not the column's name.
    const struct {
        QString ProductEntry::*box;
        const char* typed;
        const char* caption;
    } cases[] = {
        {&ProductEntry::price, "1e308", "PRICE"},
        {&ProductEntry::price, "10000000000000", "PRICE"},
        {&ProductEntry::mrp, "1e14", "M R P"},
        {&ProductEntry::opValue, "1e308", "OP STOCK (VALUE)"},
        {&ProductEntry::tax, "1e308", "TAX"},
        {&ProductEntry::tax, "101", "TAX"},
        {&ProductEntry::tax, "99999999999999999999", "TAX"},
        {&ProductEntry::opStock, "1e308", "OP STOCK (MAIN UNIT)"},
    };
    for (const auto& c : cases) {
        ProductEntry e = product("2", "Dal");
        e.*c.box = QString::fromLatin1(c.typed);
        // The check lets these figures through, as they are neither empty nor negative. The limits
        // are kept by saveProduct and updateProduct, so a caller has to handle Failed even after a
        // clean check.
        ASSERT_EQ(checkProductFields(e).outcome, Outcome::Done) << c.typed;
        const ProductResult r = saveProduct(test::workingBooks(), e);
        EXPECT_EQ(r.outcome, Outcome::Failed) << c.caption << " " << c.typed;
        // The message quotes the text as typed: 1e308 must not appear written out or reformatted.
        EXPECT_TRUE(r.message.contains(
            QStringLiteral("The %1 box holds \"%2\"")
                .arg(QString::fromLatin1(c.caption), QString::fromLatin1(c.typed))))
            << r.message.toStdString();
        // Dal is still a free name here because the save was refused, so the update fails for the
        // figure and not as a duplicate.
        EXPECT_EQ(updateProduct(test::workingBooks(), "Rice", e).outcome, Outcome::Failed)
            << c.typed;
    }
    // Tax passes at 100 and fails at 101; a price of ten nines passes while 10000000000000 fails.
    ProductEntry full = product("2", "Dal");
    full.tax = "100";
    full.price = "9999999999";
    ASSERT_EQ(checkProductFields(full).outcome, Outcome::Done);
    EXPECT_EQ(saveProduct(test::workingBooks(), full).outcome, Outcome::Done)
        << "the limits themselves pass";
    // One more row than before: the last entry went in and none of the refused ones did. A refused
    // Dal that had been stored would also have made this save a duplicate.
    EXPECT_EQ(productRows().size(), before.size() + 1);
}

TEST(ProductChecks, ANameWithAControlCharacterIsRefused)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // The zero character sits between letters, so the name is not empty and the test for a missing
    // name does not catch it. The text has to be examined over its full length, not up to the
    // first zero.
    ProductEntry e = product("1", QStringLiteral("AB") + QChar(u'\0') + QStringLiteral("ZZ"));
    const ProductResult r = checkProductFields(e);
    EXPECT_EQ(r.outcome, Outcome::Refused);
    EXPECT_EQ(r.focus, ProductBox::Name);
    EXPECT_TRUE(r.message.startsWith("The PRODUCT NAME box holds")) << r.message.toStdString();
}
