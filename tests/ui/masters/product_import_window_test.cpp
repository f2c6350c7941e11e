// The product list's import from a workbook, driven as a user does: the row frame, the two
// row boxes, the chosen workbook, the closing message and the next refill.

#include "ui/masters/product_list_window.h"

#include "engine/masters/product_import.h"
#include "engine/shell/globals.h"
#include "exchange/xlsx/workbook_reader.h"
#include "support/workbooks.h"
#include "ui/kit/desktop_files.h"
#include "ui/kit/grid.h"
#include "ui/masters/master_window_fixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>

namespace lekha::test {
namespace {

using ui::DesktopFiles;
using ui::ProductListWindow;

class ProductImportWindow : public MasterWindowTest {
protected:
    QTemporaryDir dir;
    QString book = dir.filePath("QVPD_IMPORT.xlsx");
    QStringList proposed;  // what each file dialog was opened on
    QStringList opened;    // what the desktop was asked to open

    ProductImportWindow()
    {
        DesktopFiles::setChooser([this](const QString&, const QString& start, const QString&) {
            proposed << start;
            return book;
        });
        DesktopFiles::setOpener([this](const QString& path) {
            opened << path;
            return true;
        });
        writeBook(book,
                  {{"A2", "s", "0"},
                   {"B2", "", "31"},
                   {"C2", "", "40"},
                   {"A3", "s", "1"},
                   {"B3", "", "32"},
                   {"C3", "", "55.5"}},
                  {"CUMIN 100G", "MUSTARD 1KG"});
    }
    ~ProductImportWindow() override
    {
        DesktopFiles::setChooser({});
        DesktopFiles::setOpener({});
    }

    ProductListWindow* openFrame()
    {
        ProductListWindow* w = ProductListWindow::open();
        activate(w);
        click("Command4");
        return w;
    }
    void rows(const char* start, const char* end)
    {
        box("TXT_S_ROW")->setText(QString::fromLatin1(start));
        box("TXT_E_ROW")->setText(QString::fromLatin1(end));
    }
    QStringList listed()
    {
        QStringList names;
        auto* grid = find<ui::Grid>("MF2");
        for (int r = 1; r < grid->rows() && !grid->text(r, 1).isEmpty(); ++r)
            names << grid->text(r, 1);
        return names;
    }
};

}  // namespace

TEST_F(ProductImportWindow, TheFrameShowsAndTheImportEndsWithItsCounts)
{
    ProductListWindow* w = openFrame();
    EXPECT_TRUE(find<QGroupBox>("Frame1")->isVisible());
    EXPECT_EQ(focusName(), "TXT_S_ROW");
    EXPECT_EQ(box("TXT_S_ROW")->parentWidget()->findChild<QLabel*>()->buddy(),
              box("TXT_S_ROW"));
    rows("2", "500");
    click("Command5");
    EXPECT_EQ(shown(), QStringList{"DATA TRANSFERED SUCESSFULLY\n0 UPDATED, 2 ADDED, 0 REFUSED"});
    EXPECT_TRUE(proposed.first().endsWith("QVPD_IMPORT.xlsx"));
    EXPECT_EQ(box("TXT_S_ROW")->text(), "2") << "the boxes keep their numbers";
    EXPECT_EQ(box("TXT_E_ROW")->text(), "500");
    EXPECT_TRUE(listed().isEmpty()) << "the list is not refilled by the import";
    w->fillItems();  // as its next activation does
    EXPECT_EQ(listed(), QStringList({"CUMIN 100G", "MUSTARD 1KG"}));
}

TEST_F(ProductImportWindow, RowBoxesAreCheckedBeforeAnyWorkbookIsChosen)
{
    openFrame();
    rows("0", "40");
    click("Command5");
    rows("5", "5");
    click("Command5");
    EXPECT_EQ(shown(), QStringList({masters::kImportRangeNotNumbers,
                                    masters::kImportRangeBackwards}));
    EXPECT_TRUE(proposed.isEmpty());
}

TEST_F(ProductImportWindow, AMissingWorkbookIsToldAndViewOpensTheChosenOne)
{
    openFrame();
    click("Command6");
    EXPECT_EQ(opened, QStringList{book});
    book = dir.filePath("gone.xlsx");
    rows("2", "9");
    click("Command5");
    EXPECT_EQ(shown(), QStringList{"FILE NOT FOUND " + book});
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM \"4SCHEEM\"").toInt(), 0);
}

TEST_F(ProductImportWindow, AWorkbookThatIsThereButCannotBeOpenedIsNotToldMissing)
{
    openFrame();
    DesktopFiles::setOpener([](const QString&) { return false; });
    click("Command6");
    EXPECT_EQ(shown(), QStringList{"NO PROGRAM CAN OPEN " + book});

    // A file of that name that is no workbook: the import says what it holds.
    book = dir.filePath("notes.xlsx");
    QFile text(book);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a workbook");
    text.close();
    messages->clear();
    rows("2", "9");
    click("Command5");
    ASSERT_EQ(shown().size(), 1);
    EXPECT_FALSE(shown()[0].startsWith("FILE NOT FOUND")) << shown()[0].toStdString();
    EXPECT_TRUE(shown()[0].startsWith(book)) << shown()[0].toStdString();
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM \"4SCHEEM\"").toInt(), 0);
}

}  // namespace lekha::test

namespace lekha::test {

TEST_F(ProductImportWindow, ExportWritesTheListAsItShowsIntoAWorkbookAndOpensIt)
{
    G().COMP_N = QStringLiteral("Ganesh Stores");
    file.exec("INSERT INTO \"4SCHEEM\" (SG_CODE, SG_NAME, PRICE, TAX) VALUES ('7', 'Sugar', 42, 5)");
    ProductListWindow* w = ProductListWindow::open();
    activate(w);
    w->fillItems();
    click("Command2");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].contains("/exports/QVPD ")) << opened[0].toStdString();
    const auto sheet = exchange::readFirstSheet(opened[0]);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->cell(2, 3).text, "Ganesh Stores");
    EXPECT_EQ(sheet->cell(3, 3).text, "PRODUCT LIST");
    EXPECT_EQ(sheet->cell(6, 1).text, " NAME");
    EXPECT_EQ(sheet->cell(7, 1).text, " Sugar");
    EXPECT_EQ(sheet->cell(7, 3).text, "7");
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
}

}  // namespace lekha::test
