/*
 * Checks the import of products from a workbook, from parsing the row range and one row's cells to
 * the effect on the stored tables. The workbook is a map from row number to cell texts, and
 * import() feeds it to importProducts through a callback, one row at a time. A row either updates
 * the product of the same name, adds a new one that displaces unused products under its code, or
 * is refused by name while later rows still go in. A database failure is different: it undoes the
 * whole import. Tests therefore check both the report and the stored columns.
 */
#include "engine/masters/product_import.h"

#include "engine/db/database.h"
#include "engine/entry/order_kind.h"
#include "support/process_books.h"
#include "support/products.h"
#include "support/saved_bills.h"
#include "support/stored_masters.h"
#include "support/stored_orders.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

#include <functional>
#include <map>

using namespace lekha;
using namespace lekha::masters;
using lekha::test::TestDataFile;

namespace {

// A workbook's rows by number: name, code, price, MRP, opening stock, unit, tax, HSN, group,
// brand; a cell "#ERR" holds an error value.
using Book = std::map<int, std::vector<QString>>;

// Builds the cell array that the importer reads. Cells without a text keep their default, so a row
// may list just its first few, and texts beyond the array's size are ignored.
ImportCells cellsOf(const std::vector<QString>& texts)
{
    ImportCells cells;
    for (size_t i = 0; i < texts.size() && i < cells.size(); ++i)
        cells[i] = texts[i] == QLatin1String("#ERR") ? ImportCell{QString(), true}
                                                     : ImportCell{texts[i], false};
    return cells;
}

// Runs the import on the working books. A row number missing from the book reads as all empty
// cells, and an empty name ends the import, so a test can give an end row well past its last
// entry. A gap in the numbers would likewise hide the rows after it.
ImportReport import(const Book& book, int start, int end)
{
    return importProducts(test::workingBooks(), {start, end, {}}, [&](int row) {
        const auto it = book.find(row);
        return it == book.end() ? ImportCells{} : cellsOf(it->second);
    });
}

// One stored column of the product `name`, as text.
QString stored(TestDataFile& file, const QString& name, const char* column)
{
    // The column name is placed in the SQL because a name cannot be a bound value; the product
    // name is bound, so O'NEIL needs no quoting. An empty result can mean an empty column or no
    // such product, which is why tests pair it with products().
    return file
        .scalar(QStringLiteral("SELECT %1 FROM %2 WHERE SG_NAME = ?")
                    .arg(QString::fromLatin1(column), db::yt("SCHEEM")),
                {name})
        .toString();
}

int products(TestDataFile& file)
{
    return file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::yt("SCHEEM"))).toInt();
}

// Stored as the master's store writes it; an empty code as an import leaves it.
void addProduct(TestDataFile& file, const char* code, const char* name)
{
    (void)file;
    // The name is read as UTF-8 because some tests store accented names; the code is plain
    // Latin-1. The values set below are the baseline that later tests compare against, for
    // instance price 10 for a product left alone.
    test::MadeProduct p = test::madeProduct(QString::fromLatin1(code), QString::fromUtf8(name));
    p.group = "OLD";
    p.price = 10;
    p.mrp = 12;
    p.tax = 5;
    p.unit = "BOX";
    test::storeProduct(p);
}

}  // namespace

TEST(ProductImportRange, BothRowsMustBeNumbersAndTheEndAboveTheStart)
{
    struct Case {
        const char* start;
        const char* end;
        const char* message;
        int from;
        int to;
    };
    // Zero and negative numbers count as no number, and equal rows count as backwards, so at least
    // two rows must be given. Text after a leading number is dropped, "2 rows" giving 2. An end
    // too large for an int is accepted and capped at 1048576.
    const Case cases[] = {
        {"0", "10", kImportRangeNotNumbers, 0, 0},
        {"", "10", kImportRangeNotNumbers, 0, 0},
        {"abc", "10", kImportRangeNotNumbers, 0, 0},
        {"2", "-4", kImportRangeNotNumbers, 0, 0},
        {"5", "5", kImportRangeBackwards, 0, 0},
        {"9", "5", kImportRangeBackwards, 0, 0},
        {"2 rows", "40", "", 2, 40},
        {"2", "99999999999", "", 2, 1048576},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        const ImportRange r = importRange(QString::fromLatin1(c.start), QString::fromLatin1(c.end));
        EXPECT_EQ(r.message, c.message);
        // from and to are 0 for refused ranges only as filler; start and end are compared just
        // when the range is accepted.
        if (r.ok()) {
            EXPECT_EQ(r.start, c.from);
            EXPECT_EQ(r.end, c.to);
        }
    }
}

TEST(ProductImportRow, EmptyCellsTakeTheirDefaultsAndNumbersMustBeWhole)
{
    struct Case {
        std::vector<QString> cells;
        const char* refusal;  // empty: accepted
        const char* tax;
        const char* opStock;
        const char* mrp;
    };
    // Cells run name, code, price, MRP, opening stock, unit, tax. An empty MRP, opening or tax
    // becomes 0, and so does a negative opening or tax. An empty price has no default and refuses
    // the row. Trailing text refuses it too, "18%" or "10 PCS", unlike the row range, which
    // accepts "2 rows".
    const Case cases[] = {
        {{"A", "1", "10"}, "", "0", "0", "0"},
        {{"A", "1", "10", "", "0", "", "0"}, "", "0", "0", "0"},
        {{"A", "1", "10", "", "-3", "", "-5"}, "", "0", "0", "0"},
        {{"A", "1", "10", "15", "7", "", "18"}, "", "18", "7", "15"},
        {{"A", "1", "10", "", "", "", "18%"}, "TAX \"18%\" IS NOT A NUMBER", "", "", ""},
        {{"A", "1", "10 PCS"}, "PRICE \"10 PCS\" IS NOT A NUMBER", "", "", ""},
        {{"A", "1", ""}, "PRICE \"\" IS NOT A NUMBER", "", "", ""},
        {{"A", "1", "#ERR"}, "THE PRICE CELL HOLDS AN ERROR VALUE", "", "", ""},
        {{"A", "1", "10", "NIL"}, "MRP \"NIL\" IS NOT A NUMBER", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cells.size() > 2 ? c.cells[2].toStdString() : "");
        const ImportProduct p = importProduct(cellsOf(c.cells));
        EXPECT_EQ(p.refusal, c.refusal);
        // A refused row has no entry worth checking, so the defaults below are compared for
        // accepted rows only.
        if (!p.refusal.isEmpty())
            continue;
        EXPECT_EQ(p.entry.tax, c.tax);
        EXPECT_EQ(p.entry.opStock, c.opStock);
        EXPECT_EQ(p.entry.mrp, c.mrp);
        EXPECT_EQ(p.entry.unit, "GENERAL");
        EXPECT_EQ(p.entry.altUnit, "GENERAL");
        EXPECT_EQ(p.entry.group, "GENERAL");
        EXPECT_EQ(p.entry.brand, "GENERAL");
        // The default HSN is a single blank, not an empty text, and it is stored that way.
        EXPECT_EQ(p.entry.hsn, " ");
        EXPECT_EQ(p.entry.factor, "1");
        EXPECT_EQ(p.entry.stockItem, "Y");
    }
}

TEST(ProductImport, NewRowsGetEveryColumnAndTheTaxSplitInHalves)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // The range runs to row 10 but the book stops at 3; row 4 reads as empty and ends the import
    // without an error.
    const ImportReport r = import(
        {{2,
          {"SOAP BAR", "101", "123456.789", "60", "25", "PCS", "18", "3401", "TOILETRY", "SUDS"}},
         {3, {"  RICE 1KG ", "102", "52.5"}}},
        2, 10);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.added, 2);
    EXPECT_EQ(r.message, "DATA TRANSFERED SUCESSFULLY") << "a clean import: the message alone";
    struct Expect {
        const char* column;
        const char* value;
    };
    // Tax 18 must be stored as a whole and as 9 and 9. The workbook has one unit column, and its
    // PCS fills both the main and the alternate unit. Columns the workbook lacks, such as the
    // conversion factor, must still get a value.
    for (const Expect& e : {Expect{"SG_CODE", "101"},
                            {"GR_NAME", "TOILETRY"},
                            {"PRICE", "123456.8"},  // single precision: seven digits
                            {"TAX", "18"},
                            {"DCGSTP", "9"},
                            {"DSGSTP", "9"},
                            {"OP_BAL", "25"},
                            {"DUN", "PCS"},
                            {"DAUN", "PCS"},
                            {"DBRAND", "SUDS"},
                            {"DHSN", "3401"},
                            {"D_MRP", "60"},
                            {"DCNVF", "1"},
                            {"D_PD_TY", "Y"},
                            {"SDISP", "0"},
                            {"DOP_AMT", "0"}})
        EXPECT_EQ(stored(file, "SOAP BAR", e.column), e.value) << e.column;
    EXPECT_EQ(stored(file, "RICE 1KG ", "DUN"), "GENERAL") << "leading blanks gone, trailing kept";
    EXPECT_EQ(stored(file, "RICE 1KG ", "DHSN"), " ");
    // The lookup without the trailing blank finds nothing, which proves that the blank is part of
    // the stored name.
    EXPECT_EQ(stored(file, "RICE 1KG", "SG_CODE"), "");
}

// The price goes in as a single-precision figure, a new product's MRP as read, a stored
// product's MRP in single precision: none is cut to the paisa.
TEST(ProductImport, PricesAndMrpsKeepTheirDigitsAndAreNeverCutToThePaisa)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addProduct(file, "7", "TEA");
    struct Case {
        const char* name;  // TEA is stored already
        const char* price;
        const char* mrp;
        const char* storedPrice;
        const char* storedMrp;
    };
    // SOAP and OIL are inserted and TEA is updated. The same MRP, 123456.789, therefore stays
    // whole for OIL but becomes 123456.8 for TEA.
    const Case cases[] = {
        {"SOAP", "12.345", "20.125", "12.345", "20.125"},
        {"OIL", "0.005", "123456.789", "0.005", "123456.789"},
        {"TEA", "12.345", "123456.789", "12.345", "123456.8"},
    };
    Book book;
    int row = 2;
    // Each row gets a code of its own; with a shared code, a later new name would displace an
    // earlier one.
    for (const Case& c : cases)
        book[row++] = {c.name, QStringLiteral("C%1").arg(row), c.price, c.mrp};
    // After the loop row is one past the last entry, which keeps the end above the start and reads
    // as the empty row that stops the import.
    const ImportReport r = import(book, 2, row);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.added, 2);
    EXPECT_EQ(r.updated, 1);
    for (const Case& c : cases) {
        EXPECT_EQ(stored(file, c.name, "PRICE"), c.storedPrice) << c.name;
        EXPECT_EQ(stored(file, c.name, "D_MRP"), c.storedMrp) << c.name;
    }
}

TEST(ProductImport, AStoredNameChangesOnlyItsGroupPriceAndMrp)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addProduct(file, "7", "O'NEIL TEA");
    const ImportReport r =
        import({{2, {"o'neil tea", "99", "20", "", "50", "KG", "12", "", "BEVERAGE'S"}}}, 2, 3);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.updated, 1);
    EXPECT_EQ(products(file), 1);
    EXPECT_EQ(stored(file, "O'NEIL TEA", "GR_NAME"), "BEVERAGE'S");
    EXPECT_EQ(stored(file, "O'NEIL TEA", "PRICE"), "20");
    EXPECT_EQ(stored(file, "O'NEIL TEA", "D_MRP"), "0");
    for (const auto& [column, value] :
         {std::pair{"SG_CODE", "7"}, std::pair{"TAX", "5"}, std::pair{"DUN", "BOX"}})
        EXPECT_EQ(stored(file, "O'NEIL TEA", column), value) << column;
}

TEST(ProductImport, ANameMatchesAStoredOneAsTheDataFileComparesThemAndEveryUpdateChangesIt)
{
    // The stored products beside the row's name: an update whenever the data file finds the
    // stored name, which folds the letters A to Z only; otherwise a product of its own.
    struct Case {
        const char* storedName;
        const char* rowName;
        bool updates;
    };
    // "cafÉ mocha" matches because only its plain letters changed case. "café mocha" does not,
    // since é and É are different letters to the data file, so the row becomes a second product.
    const Case cases[] = {
        {"CAFE LATTE", "cafe latte", true},
        {"CAFÉ MOCHA", "CAFÉ MOCHA", true},
        {"CAFÉ MOCHA", "cafÉ mocha", true},
        {"CAFÉ MOCHA", "café mocha", false},
        {"ÇAY", "çay", false},
    };
    for (const Case& c : cases) {
        const QString storedName = QString::fromUtf8(c.storedName);
        const QString rowName = QString::fromUtf8(c.rowName);
        SCOPED_TRACE(rowName.toStdString());
        TestDataFile file;
        ASSERT_TRUE(file.ok());
        addProduct(file, "1", c.storedName);
        // The row's code 2 differs from the stored product's 1, so an unmatched name is added
        // beside it and does not displace it.
        const ImportReport r = import({{2, {rowName, "2", "99"}}}, 2, 3);
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        EXPECT_EQ(r.updated, c.updates ? 1 : 0);
        EXPECT_EQ(r.added, c.updates ? 0 : 1);
        // The count alone could claim an update that touched no row; the price shows whether the
        // stored product really changed from 10 to 99.
        EXPECT_EQ(stored(file, storedName, "PRICE"), c.updates ? "99" : "10")
            << "counted as updated exactly when the stored product changed";
        EXPECT_EQ(products(file), c.updates ? 1 : 2);
    }
}

TEST(ProductImport, RowsGoInInWorkbookOrderAndARefusedRowChangesNothing)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addProduct(file, "5", "REPLACED");
    // Traced by row: 2 adds NEW ONE, 3 adds TAKER and removes REPLACED, 4 updates NEW ONE, 5 and 6
    // are refused, and 7 stops the import before AFTER. That makes two added, one updated and two
    // products left.
    const ImportReport r = import(
        {
            {2, {"NEW ONE", "11", "10"}},
            {3, {"TAKER", "5", "10"}},  // a new name under REPLACED's code, which no bill names
            {4, {"NEW ONE", "11", "15", "18", "", "", "", "", "SECOND"}},
            {5, {"BAD PRICE", "12", "#ERR"}},
            {6, {"CARRIED", "13", ""}},  // the row above's price is never carried over
            {7, {"", "", "1"}},          // an empty name ends the import
            {8, {"AFTER", "14", "1"}},
        },
        2, 500);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.added, 2);
    EXPECT_EQ(r.updated, 1) << "the same new name twice: inserted, then updated";
    // Refusals carry the workbook's own row number, not a position within the range, so the user
    // can find the row.
    EXPECT_EQ(r.refused, QStringList({"ROW 5: THE PRICE CELL HOLDS AN ERROR VALUE",
                                      "ROW 6: PRICE \"\" IS NOT A NUMBER"}));
    EXPECT_EQ(r.message,
              "DATA TRANSFERED SUCESSFULLY\nTHESE ROWS WERE NOT TRANSFERED:\n"
              "ROW 5: THE PRICE CELL HOLDS AN ERROR VALUE\n"
              "ROW 6: PRICE \"\" IS NOT A NUMBER")
        << "the rows left out are named, and nothing is counted";
    EXPECT_EQ(products(file), 2);
    EXPECT_EQ(stored(file, "TAKER", "SG_CODE"), "5");
    EXPECT_EQ(stored(file, "NEW ONE", "GR_NAME"), "SECOND");
    EXPECT_EQ(stored(file, "NEW ONE", "PRICE"), "15");
    EXPECT_EQ(stored(file, "AFTER", "SG_CODE"), "");
}

// A new name takes the place of the products under its code: the later of two rows sharing a
// code stays alone, and an empty code is a code like any other.
TEST(ProductImport, TheLaterOfTwoNewNamesUnderOneCodeStaysAlone)
{
    const struct {
        const char* code;
        const char* stored;      // a product already stored under a code, or nullptr
        const char* storedCode;  // its code; nullptr: a column without a value
    } cases[] = {
        {"P1", nullptr, ""},         {"P1", "OLD PEPPER", "P1"},
        {"p1", "OLD PEPPER", "P1"},  // codes compare as the look-ups by code compare them
        {"", nullptr, ""},           {"", "LOOSE SALT", ""},
        {"", "LOOSE SALT", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        SCOPED_TRACE(c.stored ? c.stored : "");
        TestDataFile file;
        ASSERT_TRUE(file.ok());
        addProduct(file, "9", "OTHER");
        if (c.stored) {
            addProduct(file, c.storedCode ? c.storedCode : "", c.stored);
            // addProduct stores an empty code as empty text, so the NULL case has to be set
            // directly afterwards.
            if (!c.storedCode)
                file.exec(QStringLiteral("UPDATE %1 SET SG_CODE = NULL WHERE SG_NAME = ?")
                              .arg(db::yt("SCHEEM")),
                          {QString::fromLatin1(c.stored)});
        }
        const QString code = QString::fromLatin1(c.code);
        // The end row is included: CUMIN stands in row 4, the last of the range, and must go in.
        const ImportReport r = import({{2, {"PEPPER", code, "90", "", "5"}},
                                       {3, {"CLOVE", code, "80", "", "3"}},
                                       {4, {"CUMIN", "C1", "40"}}},
                                      2, 4);
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        // added counts inserts, not survivors: PEPPER is counted although CLOVE removes it two
        // lines of the workbook later at most. Three products remain because OTHER was there
        // before.
        EXPECT_EQ(r.added, 3);
        EXPECT_TRUE(r.refused.isEmpty()) << r.message.toStdString();
        EXPECT_EQ(products(file), 3) << "OTHER, CLOVE and CUMIN";
        EXPECT_EQ(stored(file, "CLOVE", "SG_CODE"), code);
        EXPECT_EQ(stored(file, "PEPPER", "SG_CODE"), "");
        // Opening stock is kept in a second table, so removing a product must clear its rows there
        // as well. PEPPER's 5 must be gone while CLOVE's 3 stays.
        EXPECT_EQ(file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SG_NAME = 'PEPPER'")
                                  .arg(db::yt("SCHEEMS")))
                      .toInt(),
                  0)
            << "the opening stock of the product replaced goes with it";
        EXPECT_EQ(file.scalar(QStringLiteral("SELECT D_OP_STOCK FROM %1 WHERE SG_NAME = 'CLOVE'")
                                  .arg(db::yt("SCHEEMS")))
                      .toDouble(),
                  3);
        EXPECT_EQ(stored(file, "OTHER", "SG_CODE"), "9");
    }
}

// A new name takes the code of a product nobody has used; a product that a bill, an order or
// its stock names keeps its code, since those would name a product no longer there: that row
// is refused and named, and the rest of the workbook goes in.
TEST(ProductImport, AProductTheBooksNameKeepsItsCodeAndTheRowTakingItIsRefused)
{
    using test::SavedBills;
    // Each case leaves one kind of trace of Old Cumin before the import: a sale, a purchase, an
    // order, a batch or a serial. Any one of them alone must be enough to keep the product. The
    // order is stored apart from the bills, and the serial has bill number 0, so a check of bills
    // alone would miss them.
    const struct {
        const char* use;
        std::function<void(SavedBills&)> make;
    } cases[] = {
        {"never used", [](SavedBills&) {}},
        {"sold on a bill",
         [](SavedBills& b) {
             b.save(entry::kSaleKind, 101, test::kSaleDate,
                    {{"Old Cumin", 2, 40, 5, 0, "0909", "KG", " "}});
         }},
        {"bought in a batch of its own",
         [](SavedBills& b) {
             b.save(entry::kPurchaseKind, 7, test::kSaleDate,
                    {{"Old Cumin", 5, 30, 5, 0, "0909", "KG", "B7"}});
         }},
        {"ordered by a customer",
         [](SavedBills&) {
             test::storeOrder(entry::kOrderKind, {3, test::kSaleDate, test::kCustomer},
                              {{"Old Cumin", 2, 40}});
         }},
        {"a batch opened with stock of its own",
         [](SavedBills& b) { b.batch("Old Cumin", "B9", 5); }},
        {"a serial carried into the year",
         [](SavedBills& b) {
             b.file.exec(QStringLiteral("INSERT INTO %1 (SG_NAME, SL_NO, S_BILL_NO) VALUES "
                                        "('Old Cumin', 'SN-1', 0)")
                             .arg(db::yt("SCHEEM_SL")));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.use);
        SavedBills b;
        // Saved through the product master and not through addProduct, and the test stops if that
        // fails, since the later checks need Old Cumin under C1.
        ASSERT_EQ(saveProduct(test::workingBooks(), test::product("C1", "Old Cumin")).outcome,
                  Outcome::Done);
        c.make(b);
        // The expectation hangs on the label's exact text: rewording "never used" in the table
        // would make that case expect a refusal.
        const bool used = std::string(c.use) != "never used";
        const ImportReport r =
            import({{2, {"New Cumin", "C1", "42"}}, {3, {"Mustard", "M1", "55"}}}, 2, 3);
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        EXPECT_TRUE(stored(b.file, "Mustard", "SG_CODE") == "M1") << "the other rows go in";
        // Read after the import, so it shows whether the old product's stock rows were removed or
        // kept.
        const int oldBatches =
            b.file
                .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SG_NAME = 'Old Cumin'")
                            .arg(db::yt("SCHEEMS")))
                .toInt();
        if (!used) {
            EXPECT_EQ(r.added, 2);
            EXPECT_TRUE(r.refused.isEmpty()) << r.message.toStdString();
            EXPECT_EQ(stored(b.file, "New Cumin", "SG_CODE"), "C1");
            EXPECT_EQ(stored(b.file, "Old Cumin", "SG_CODE"), "") << "replaced";
            EXPECT_EQ(oldBatches, 0) << "its opening stock goes with it";
            continue;
        }
        EXPECT_EQ(r.added, 1);
        // Stops the test when the list is empty, because front() on an empty list is undefined.
        ASSERT_EQ(r.refused.size(), 1);
        const QString& refusal = r.refused.front();
        // The refusal has to name the row, the code and the product that holds it, and say that it
        // was kept; the rest of the wording is left open.
        for (const char* named : {"ROW 2", "\"C1\"", "\"Old Cumin\"", "KEPT"})
            EXPECT_TRUE(refusal.contains(QLatin1String(named))) << refusal.toStdString();
        EXPECT_TRUE(r.message.contains(refusal)) << "the closing message names it";
        EXPECT_EQ(stored(b.file, "Old Cumin", "SG_CODE"), "C1");
        // 45 is the price Old Cumin was saved with, not the 42 of the refused row, so the refusal
        // did not turn into an update.
        EXPECT_EQ(stored(b.file, "Old Cumin", "PRICE"), "45");
        EXPECT_EQ(stored(b.file, "New Cumin", "SG_CODE"), "") << "not stored";
        // At least one and not exactly one, since a case may add a batch beside the product's own
        // stock row.
        EXPECT_GE(oldBatches, 1) << "its stock stays";
    }
}

TEST(ProductImport, AFailureInTheThirdInsertLeavesTheTableAsItWas)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addProduct(file, "1", "STAYS");
    // The trigger fails only the insert of C, so by then STAYS has been repriced to 99 and A and B
    // have been inserted. All of that must be undone, which needs one transaction around the whole
    // import and not one for each row.
    file.exec(QStringLiteral("CREATE TRIGGER refuse_third BEFORE INSERT ON %1 "
                             "WHEN NEW.SG_NAME = 'C' BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                  .arg(db::yt("SCHEEM")));
    const ImportReport r = import({{1, {"STAYS", "1", "99"}},
                                   {2, {"A", "2", "1"}},
                                   {3, {"B", "3", "1"}},
                                   {4, {"C", "4", "1"}}},
                                  1, 9);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.startsWith("NOTHING WAS IMPORTED: ERROR: ")) << r.message.toStdString();
    EXPECT_TRUE(r.message.contains("disk full"));
    // One product shows that A and B were rolled back; the price of 10 shows the same for the
    // update, which a count would not reveal.
    EXPECT_EQ(products(file), 1);
    EXPECT_EQ(stored(file, "STAYS", "PRICE"), "10");
}

TEST(ProductImport, EveryFailureSaysNothingWasImportedAndTheDataFilesText)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // Without the product table the import cannot succeed for any row. The failure must come back
    // in the report, with the database's own text after the fixed opening words.
    file.exec(QStringLiteral("DROP TABLE %1").arg(db::yt("SCHEEM")));
    const ImportReport r = import({{1, {"A", "1", "1"}}, {2, {"B", "2", "1"}}}, 1, 2);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.startsWith("NOTHING WAS IMPORTED: ERROR: ")) << r.message.toStdString();
    EXPECT_TRUE(r.message.contains("no such table")) << r.message.toStdString();
}
