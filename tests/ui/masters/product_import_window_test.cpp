// The product list's import from a workbook, driven as a user does: the row frame, the two
// row boxes, the chosen workbook, the closing message and the next refill.

#include "ui/masters/product_list_window.h"

#include "engine/masters/product_import.h"
#include "exchange/xlsx/workbook_reader.h"
#include "support/process_books.h"
#include "support/products.h"
#include "support/saved_bills.h"
#include "support/stored_masters.h"
#include "support/test_settings.h"
#include "support/typed_controls.h"
#include "support/workbooks.h"
#include "support/working_books.h"
#include "ui/kit/desktop_files.h"
#include "ui/kit/grid.h"
#include "ui/masters/master_window_fixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace lekha::test {
namespace {

using ui::DesktopFiles;
using ui::ProductListWindow;

// The constructor replaces the program-wide file dialog and file opener with lambdas that record
// what they are asked, so no dialog appears and no outside program starts. Tests steer an import
// by changing `book` and the row boxes, then read the outcome from `shown()`, the grid or the
// product table.
class ProductImportWindow : public MasterWindowTest {
protected:
    // Looks the controls up on the fixture's current `window` at each call, so the product list
    // has to be activated before this is used.
    ui::ProductListWindow::Controls controls() const
    {
        return controlsOf<ui::ProductListWindow>(window);
    }
    QTemporaryDir dir;
    // Built from `dir`, so `dir` has to stay declared above it: members are initialised in
    // declaration order.
    QString book = dir.filePath("QVPD_IMPORT.xlsx");
    QStringList proposed;  // what each file dialog was opened on
    QStringList opened;    // what the desktop was asked to open

    ProductImportWindow()
    {
        // The lambda reads `book` when the dialog is asked for, not when it is installed, so a
        // test can point it at another workbook between two clicks.
        DesktopFiles::setChooser([this](const QString&, const QString& start, const QString&) {
            proposed << start;
            return book;
        });
        DesktopFiles::setOpener([this](const QString& path) {
            opened << path;
            return true;
        });
        // A cell of type "s" holds an index into the list of shared strings given last: A2 with
        // "0" reads as CUMIN 100G, A3 with "1" as MUSTARD 1KG. Column A is the name, B the code
        // and C the price.
        writeBook(book,
                  {{"A2", "s", "0"},
                   {"B2", "", "31"},
                   {"C2", "", "40"},
                   {"A3", "s", "1"},
                   {"B3", "", "32"},
                   {"C3", "", "55.5"}},
                  {"CUMIN 100G", "MUSTARD 1KG"});
    }
    // Both hooks hold `this` and are set through static functions, so they would outlive the
    // fixture and call into a destroyed object if they were left in place.
    ~ProductImportWindow() override
    {
        DesktopFiles::setChooser({});
        DesktopFiles::setOpener({});
    }

    ProductListWindow* openFrame()
    {
        ProductListWindow* w = ProductListWindow::open();
        activate(w);
        QTest::mouseClick(&controls().import, Qt::LeftButton);
        return w;
    }
    void rows(const char* start, const char* end)
    {
        controls().startRow.setText(QString::fromLatin1(start));
        controls().endRow.setText(QString::fromLatin1(end));
    }
    // Reads the names from row 1 down and stops at the first empty one, so blank rows below the
    // products do not count and an unfilled grid gives an empty list.
    QStringList listed()
    {
        QStringList names;
        auto* grid = &controls().grid;
        for (int r = 1; r < grid->rows() && !grid->text(r, 1).isEmpty(); ++r)
            names << grid->text(r, 1);
        return names;
    }
};

}  // namespace

TEST_F(ProductImportWindow, TheFrameShowsAndTheImportEndsWithItsMessage)
{
    ProductListWindow* w = openFrame();
    EXPECT_TRUE(controls().excelRows.isVisible());
    EXPECT_EQ(focusName(), "TXT_S_ROW");
    // `findChild` returns the first label in the box's parent, so this also depends on that label
    // coming before any other there.
    EXPECT_EQ(controls().startRow.parentWidget()->findChild<QLabel*>()->buddy(),
              &controls().startRow);
    // The sheet is filled only in rows 2 and 3. An end row far past them is accepted, and the
    // blank rows add nothing to the message.
    rows("2", "500");
    QTest::mouseClick(&controls().start, Qt::LeftButton);
    EXPECT_EQ(shown(), QStringList{"DATA TRANSFERED SUCESSFULLY"});
    EXPECT_TRUE(proposed.first().endsWith("QVPD_IMPORT.xlsx"));
    EXPECT_EQ(controls().startRow.text(), "2") << "the boxes keep their numbers";
    EXPECT_EQ(controls().endRow.text(), "500");
    EXPECT_TRUE(listed().isEmpty()) << "the list is not refilled by the import";
    w->fillItems();  // as its next activation does
    EXPECT_EQ(listed(), QStringList({"CUMIN 100G", "MUSTARD 1KG"}));
}

TEST_F(ProductImportWindow, RowBoxesAreCheckedBeforeAnyWorkbookIsChosen)
{
    openFrame();
    // 0 to 40 is refused as not being numbers, since 0 is no row. 5 to 5 is refused too: the end
    // has to be greater than the start, so a range of a single row is not taken.
    rows("0", "40");
    QTest::mouseClick(&controls().start, Qt::LeftButton);
    rows("5", "5");
    QTest::mouseClick(&controls().start, Qt::LeftButton);
    EXPECT_EQ(shown(),
              QStringList({masters::kImportRangeNotNumbers, masters::kImportRangeBackwards}));
    EXPECT_TRUE(proposed.isEmpty());
}

TEST_F(ProductImportWindow, AMissingWorkbookIsToldAndViewOpensTheChosenOne)
{
    openFrame();
    QTest::mouseClick(&controls().view, Qt::LeftButton);
    EXPECT_EQ(opened, QStringList{book});
    // Nothing was ever written under this name, so the dialog hands back a path with no file
    // behind it.
    book = dir.filePath("gone.xlsx");
    rows("2", "9");
    QTest::mouseClick(&controls().start, Qt::LeftButton);
    EXPECT_EQ(shown(), QStringList{"FILE NOT FOUND " + book});
    // The table name begins with a digit, so SQL needs it in double quotes.
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM \"4SCHEEM\"").toInt(), 0);
}

// A supplier's sheet that re-codes the shop's products: a new name takes the code of a product
// never used, the later of two new names under one code stays, an empty code likewise; a
// product already sold keeps its code and the row that would take it is named.
TEST_F(ProductImportWindow, ANewNameTakesTheCodeOfAProductNeverUsedAndTheLaterRowOfACodeStays)
{
    for (const auto& [code, name] : {std::pair{"C1", "Old Cumin"}, std::pair{"S1", "Sold Salt"}})
        ASSERT_EQ(masters::saveProduct(test::workingBooks(), product(QString::fromLatin1(code),
                                                                     QString::fromLatin1(name)))
                      .outcome,
                  masters::Outcome::Done);
    // This bill is what makes the two stored products differ: Sold Salt now appears in a sale, Old
    // Cumin in none.
    test::storeTyped(entry::kSaleKind, {40, test::kSaleDate, "CASH"}, {{"Sold Salt", 1, 10, 5, 0, "9608", "PCS", " "}});
    struct Row {
        const char* name;
        const char* code;
        const char* price;
    };
    const Row sheet[] = {{"New Cumin", "C1", "40"},   {"Pepper", "P1", "90"},
                         {"Clove", "P1", "80"},       {"Loose Tea", "", "200"},
                         {"Loose Coffee", "", "300"}, {"Rock Salt", "S1", "20"}};
    std::vector<BookCell> cells;
    // Cells are built from `constData()` of these entries, so the entries must live at least until
    // `writeBook` has run. Reserving 3 * 6 = 18 places keeps the vector from reallocating while
    // cells are added.
    static std::vector<QByteArray> refs;
    refs.clear();
    refs.reserve(3 * std::size(sheet));
    // The sheet's data starts at row 2, so the six entries fill rows 2 to 7. That matches the
    // range typed below and puts Rock Salt in row 7, the row the message names.
    int n = 2;
    for (const Row& r : sheet) {
        for (const auto& [column, text] :
             {std::pair{'A', r.name}, std::pair{'B', r.code}, std::pair{'C', r.price}}) {
            // An empty code is written as no cell at all, which is how the two Loose products
            // reach the import.
            if (!*text)
                continue;
            refs.push_back(column + QByteArray::number(n));
            // Prices get an empty type and are read as numbers; names and codes are "inlineStr",
            // carrying their text in the cell, so no shared strings are passed to `writeBook`.
            cells.push_back({refs.back().constData(), column == 'C' ? "" : "inlineStr",
                             QString::fromLatin1(text)});
        }
        ++n;
    }
    writeBook(book, cells);
    openFrame();
    rows("2", "7");
    QTest::mouseClick(&controls().start, Qt::LeftButton);
    ASSERT_EQ(shown().size(), 1);
    const QStringList told = shown().front().split(u'\n');
    EXPECT_EQ(told.mid(0, 2),
              QStringList({"DATA TRANSFERED SUCESSFULLY", "THESE ROWS WERE NOT TRANSFERED:"}));
    // Two fixed lines and one more: Rock Salt is the only row refused. Replaced products are not
    // reported.
    ASSERT_EQ(told.size(), 3);
    EXPECT_TRUE(told[2].startsWith("ROW 7: CODE \"S1\" IS HELD BY \"Sold Salt\""))
        << told[2].toStdString();
    QStringList stored;
    QSqlQuery q(db::connection());
    ASSERT_TRUE(q.exec("SELECT SG_CODE || ':' || SG_NAME FROM \"4SCHEEM\" ORDER BY SG_NAME"));
    while (q.next())
        stored << q.value(0).toString();
    // Two stored products and six rows end as four products: New Cumin replaced Old Cumin under
    // C1, Clove replaced Pepper under P1, and Loose Coffee replaced Loose Tea under the empty
    // code. The empty code must be stored as empty text, because joining a NULL with `||` would
    // make the whole value NULL.
    EXPECT_EQ(stored, QStringList({"P1:Clove", ":Loose Coffee", "C1:New Cumin", "S1:Sold Salt"}));
}

TEST_F(ProductImportWindow, AWorkbookThatIsThereButCannotBeOpenedIsNotToldMissing)
{
    openFrame();
    // Stands in for a desktop with no program for the file. The workbook itself exists, as the
    // constructor wrote it.
    DesktopFiles::setOpener([](const QString&) { return false; });
    QTest::mouseClick(&controls().view, Qt::LeftButton);
    EXPECT_EQ(shown(), QStringList{"NO PROGRAM CAN OPEN " + book});

    // A file of that name that is no workbook: the import says what it holds.
    book = dir.filePath("notes.xlsx");
    QFile text(book);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a workbook");
    text.close();
    // Drops the message from the view button, so that the single message counted below is the
    // import's.
    messages->clear();
    rows("2", "9");
    QTest::mouseClick(&controls().start, Qt::LeftButton);
    ASSERT_EQ(shown().size(), 1);
    EXPECT_FALSE(shown()[0].startsWith("FILE NOT FOUND")) << shown()[0].toStdString();
    // The message has to lead with the full path, which tells the user which file was refused.
    EXPECT_TRUE(shown()[0].startsWith(book)) << shown()[0].toStdString();
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM \"4SCHEEM\"").toInt(), 0);
}

// An old .xls imports as an .xlsx does; one whose reading goes wrong (here the library runs
// away on it) is refused by name within seconds and nothing is written.
TEST_F(ProductImportWindow, AnOldWorkbookImportsAndOneThatCannotBeReadIsRefusedByName)
{
    book = QStringLiteral(LEKHA_TEST_BOOKS "/runs-away.xls");
    openFrame();
    rows("1", "9");
    QTest::mouseClick(&controls().start, Qt::LeftButton);
    EXPECT_EQ(shown(), QStringList{QLatin1String(exchange::kWorkbookUnreadable) + book});
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM \"4SCHEEM\"").toInt(), 0);

    // The frame is still open and its boxes still hold 1 and 9, so the second import needs only
    // another workbook and another click.
    messages->clear();
    book = QStringLiteral(LEKHA_TEST_BOOKS "/products.xls");
    QTest::mouseClick(&controls().start, Qt::LeftButton);
    ASSERT_EQ(shown().size(), 1);
    // Only the beginning is compared, so lines about refused rows may follow.
    EXPECT_TRUE(shown()[0].startsWith("DATA TRANSFERED SUCESSFULLY")) << shown()[0].toStdString();
    QStringList stored;
    QSqlQuery q(db::connection());
    ASSERT_TRUE(q.exec("SELECT SG_CODE, SG_NAME, GR_NAME, PRICE, D_MRP, OP_BAL, DUN, DAUN, TAX, "
                       "DCGSTP, DSGSTP, DHSN, DBRAND FROM \"4SCHEEM\" "
                       "WHERE SG_NAME IN ('SOAP 100G', 'RICE 5KG') ORDER BY SG_NAME"));
    while (q.next()) {
        QStringList row;
        // The count must match the 13 columns selected above.
        for (int c = 0; c < 13; ++c)
            row << q.value(c).toString();
        stored << row.join(u'|');
    }
    // Rows come in name order, so RICE precedes SOAP. The tax is split evenly over the next two
    // columns, 5 into 2.5 and 2.5 and 18 into 9 and 9, and RICE's HSN is stored as one space, not
    // as an empty text.
    EXPECT_EQ(stored, QStringList({"200|RICE 5KG|GENERAL|0.1|0|0|GENERAL|GENERAL|5|2.5|2.5| |GENERAL",
                                   "S100|SOAP 100G|BATH|45.5|50|12|PCS|PCS|18|9|9|3401|LUX"}));
}

}  // namespace lekha::test

namespace lekha::test {

TEST_F(ProductImportWindow, ExportWritesTheListAsItShowsIntoAWorkbookAndOpensIt)
{
    test::session().COMP_N = QStringLiteral("Ganesh Stores");
    test::addPricedProduct("7", "Sugar", 42, 5);
    ProductListWindow* w = ProductListWindow::open();
    activate(w);
    // The export takes what the grid shows, so the list is refilled to be sure the product just
    // added is in it.
    w->fillItems();
    QTest::mouseClick(&controls().exportGrid, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].contains("/exports/QVPD ")) << opened[0].toStdString();
    // The opener only recorded the path; reading the file back proves that a real workbook was
    // written there.
    const auto sheet = exchange::readFirstSheet(opened[0], nullptr);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->cell(2, 3).text, "Ganesh Stores");
    EXPECT_EQ(sheet->cell(3, 3).text, "PRODUCT LIST");
    // `cell` takes the row first, then the column. Headings stand in row 6 and products start in
    // row 7, and the texts of the name column carry a leading space that the code in column 3 does
    // not.
    EXPECT_EQ(sheet->cell(6, 1).text, " NAME");
    EXPECT_EQ(sheet->cell(7, 1).text, " Sugar");
    EXPECT_EQ(sheet->cell(7, 3).text, "7");
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
}

}  // namespace lekha::test
