#include "ui/kit/report_window.h"

#include "engine/books/stock_report_options.h"
#include "engine/db/database.h"
#include "engine/masters/product.h"
#include "print/engine/preview_window.h"
#include "support/exports.h"
#include "support/products.h"
#include "support/report_windows.h"
#include "support/saved_bills.h"
#include "support/stock_books.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/dialogs/desktop_window.h"
#include "ui/dialogs/entry_stand_in.h"
#include "ui/dialogs/stock_kind_chooser.h"
#include "ui/dialogs/stock_pick_list.h"
#include "ui/dialogs/stock_report_options_window.h"
#include "ui/kit/document_openers.h"
#include "ui/kit/grid.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/window_openers.h"
#include "ui/kit/windows.h"
#include "ui/reports/stock/stock_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>

using namespace lekha;
using namespace lekha::ui;
using lekha::test::column;
using lekha::test::enterOnRow;
using lekha::test::OpenPeriod;
using lekha::test::report;
using lekha::test::ReportWindowsReset;
using lekha::test::StockBooks;

namespace {

const QDate kFrom(2024, 4, 1);

// April's stock: three products, a sale bill and a stock journal of the pen, serial numbers;
// the stock report options open for the scope, the pen named where the scope takes a name.
struct Shop {
    StockBooks books;
    ScriptedMessagesScope messages;
    ReportWindowsReset reset;
    OpenPeriod period{"01/04/2024", "30/04/2024"};  // the date dialog's
    StockReportOptionsWindow* options = nullptr;

    explicit Shop(dialogs::StockScope scope = dialogs::StockScope::AllItems)
    {
        test::session().COMP_N = QStringLiteral("Ganesh Stores");
        // The products first: the options' product list is read as it opens.
        books.product("Ink", 0);
        books.product("Pen", 10);
        books.product("Ruler", 4);
        options = StockReportOptionsWindow::open(scope);
        test::waitActive(options);  // its return starts it afresh: the answers are typed after
        if (scope != dialogs::StockScope::AllItems)
            options->controls().names.setText(QStringLiteral("Pen"));
        books.line({"SALES", "Pen", kFrom.addDays(1), 3, 0, 21});
        books.line({"ST_PUR", "Pen", kFrom.addDays(2), 5, 0, 6});
    }
};

// Gel Pen made in the product master with no opening stock; 50 bought in batch B1 before the
// period and, within it, the bills of the ledgers' example, each saved through its kind's store:
// a sale of 3 on the 2nd, a sales return of 1 on the 3rd, a purchase of 10 on the 5th and a
// purchase return of 2 on the 6th.
struct StoredLedgerShop {
    test::SavedBills books;
    ScriptedMessagesScope messages;
    ReportWindowsReset reset;
    OpenPeriod period{"01/06/2024", "30/09/2024"};

    StoredLedgerShop()
    {
        masters::ProductEntry pen = test::product(QStringLiteral("88"), QStringLiteral("Gel Pen"));
        pen.opStock = QStringLiteral("0");
        EXPECT_EQ(masters::saveProduct(test::workingBooks(), pen).outcome, masters::Outcome::Done);
        books.save(entry::kPurchaseKind, 1, QDate(2024, 5, 1), {{"Gel Pen", 50, 10}});
        books.save(entry::kPurchaseKind, 13, QDate(2024, 6, 5), {{"Gel Pen", 10, 10}});
        books.save(entry::kSaleKind, 11, QDate(2024, 6, 2), {{"Gel Pen", 3, 12}});
        books.save(entry::kSalesReturnKind, 12, QDate(2024, 6, 3), {{"Gel Pen", 1, 12}});
        books.save(entry::kPurchaseReturnKind, 14, QDate(2024, 6, 6), {{"Gel Pen", 2, 10}});
    }
};

// PRINT of a statement: the preview it opened, if any.
print::PreviewWindow* printedPreview(ReportWindow* w)
{
    QTest::mouseClick(w->button("Command1"), Qt::LeftButton);
    print::PreviewWindow* preview = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<print::PreviewWindow*>(top); p && p->isVisible())
            preview = p;
    return preview;
}

}  // namespace

// The ledgers read the kinds block by block (purchases, journals in, sales returns, sales,
// breakage, purchase returns), each block in date order, and the balance runs down the grid: a
// sale dated before a purchase stands after it. Enter leaves the cursor in the number column.
TEST(StockLedgerWindow, TheKindsStandInBlocksAndTheBalanceRunsDownTheGrid)
{
    struct Case {
        const char* window;
        bool ofBatch;
    };
    const Case cases[] = {{"FRMSTLED", false}, {"FRMSTLED_B", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        StoredLedgerShop shop;
        if (c.ofBatch) {
            openBatchLedger(QStringLiteral("Gel Pen"), QStringLiteral("B1"));
        } else {
            openStockStatement();
            ReportWindow* statement = report("FRMSTOCK");
            ASSERT_NE(statement, nullptr);
            const int row = int(column(statement, 1).indexOf("Gel Pen")) + 1;
            ASSERT_GT(row, 0);
            enterOnRow(statement, row);
        }
        ReportWindow* ledger = report(c.window);
        ASSERT_NE(ledger, nullptr);
        EXPECT_TRUE(ledger->label("LBLHD3")->text().endsWith("OPENING BALANCE 50.00"));
        EXPECT_EQ(column(ledger, 2), (QStringList{"PURC", "SLRT", "SALE", "PRRT"}));
        EXPECT_EQ(column(ledger, 3), (QStringList{"13", "12", "11", "14"}));
        EXPECT_EQ(column(ledger, 7), (QStringList{"60.00", "61.00", "58.00", "56.00"}));
        EXPECT_EQ(ledger->label("LBLDBTOT")->text(), "11.00");
        EXPECT_EQ(ledger->label("LBLCBTOT")->text(), "5.00");
        EXPECT_EQ(ledger->label("LBLHD4")->text(), QString(190, u' ') + "CLOSING BALANCE 56.00");

        // The sale's row opens the bill in front of the ledger; back on the ledger, which
        // fills again, the cursor is where Enter left it. A row without a movement opens none.
        std::vector<qint64> sales;
        QWidget bill;
        const auto old = DocumentOpeners::set(books::DocumentKind::Sale, [&](qint64 number) {
            sales.push_back(number);
            bill.show();
            test::waitActive(&bill);
        });
        for (const int row : {3, 6}) {
            enterOnRow(ledger, row);
            EXPECT_EQ(ledger->grid()->row(), row);
            EXPECT_EQ(ledger->grid()->col(), 3) << row;
            test::waitActive(ledger);
            EXPECT_EQ(ledger->grid()->row(), row);
            EXPECT_EQ(ledger->grid()->col(), 3) << row;
        }
        EXPECT_EQ(sales, std::vector<qint64>{11});
        DocumentOpeners::set(books::DocumentKind::Sale, old);
    }
}

TEST(StockStatementWindow, TheChoosersStockButtonShowsTheStatementAndEnterItsLedger)
{
    Shop shop;
    StockKindChooser* chooser = StockKindChooser::open();
    QTest::mouseClick(&chooser->controls().stock, Qt::LeftButton);
    ReportWindow* w = report("FRMSTOCK");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(column(w, 1), (QStringList{"Pen", "Ruler", "END"})) << "zero stock hidden";
    EXPECT_EQ(w->grid()->text(0, 2), "MAIN UNIT");
    EXPECT_EQ(w->grid()->text(1, 8), "12.00");
    EXPECT_EQ(w->label("LBLHD2")->text(), "FROM 01/04/2024 TO 30/04/2024");

    enterOnRow(w, 1);
    ReportWindow* ledger = report("FRMSTLED");
    ASSERT_NE(ledger, nullptr);
    EXPECT_TRUE(ledger->label("LBLHD2")->text().startsWith(" ITEM : Pen "));
    EXPECT_EQ(ledger->grid()->text(0, 5), "QTY. IN ( PCS ) ");
    EXPECT_EQ(column(ledger, 2), (QStringList{"CHALLAN", "SALE"})) << "journals in before sales";
    EXPECT_EQ(column(ledger, 7), (QStringList{"15.00", "12.00"}));
    EXPECT_TRUE(ledger->label("LBLHD3")->text().endsWith("OPENING BALANCE 10.00"));
    EXPECT_TRUE(ledger->label("LBLHD4")->text().endsWith("CLOSING BALANCE 12.00"));

    // Rows without a product open nothing.
    ledger->close();
    enterOnRow(w, 3);
    EXPECT_EQ(ReportWindow::find("FRMSTLED"), nullptr);
}

// The product ledger and a batch ledger open together: each shows its own product whenever it
// fills again, whichever was opened last.
TEST(StockLedgerWindow, EachLedgerKeepsItsOwnProductWhenTheOtherOpens)
{
    Shop shop;
    addBatch(shop.books.file, QStringLiteral("Ink"), QStringLiteral("I1"), 5);
    openStockStatement();
    ReportWindow* statement = report("FRMSTOCK");
    ASSERT_NE(statement, nullptr);
    enterOnRow(statement, 2);  // Pen's: Ink, with its batch's opening stock, stands first
    ReportWindow* ledger = report("FRMSTLED");
    ASSERT_NE(ledger, nullptr);
    EXPECT_TRUE(ledger->label("LBLHD2")->text().startsWith(" ITEM : Pen "));

    StockPickList* batches = StockPickList::open(StockPickList::Scope::AllItems);
    Grid* grid = &batches->controls().grid;
    ASSERT_EQ(grid->text(1, 2), "Ink");
    QTest::keyClick(grid, Qt::Key_Return);
    ReportWindow* batchLedger = report("FRMSTLED_B");
    ASSERT_NE(batchLedger, nullptr);
    EXPECT_TRUE(batchLedger->label("LBLHD2")->text().startsWith(" ITEM : Ink   BATCH NO.  I1 "));

    test::waitActive(ledger);  // back to the product's ledger: it fills again
    EXPECT_TRUE(ledger->label("LBLHD2")->text().startsWith(" ITEM : Pen "))
        << ledger->label("LBLHD2")->text().toStdString();
    EXPECT_EQ(column(ledger, 2), (QStringList{"CHALLAN", "SALE"}));
}

// Opened by name (the expiry report hands only the product), the ledger shows the named product
// in its own unit, not the unit a report's row handed the ledger before.
TEST(StockLedgerWindow, OpenedByNameItShowsTheNamedProductInItsOwnUnit)
{
    Shop shop;
    openStockLedgerOf(QStringLiteral("Pen"), QStringLiteral("DOZEN"));
    ReportWindow* ledger = report("FRMSTLED");
    ASSERT_NE(ledger, nullptr);
    EXPECT_EQ(ledger->grid()->text(0, 5), "QTY. IN ( DOZEN ) ");
    Opening ruler;
    ruler.name = QStringLiteral("Ruler");
    ASSERT_TRUE(WindowOpeners::open("FRMSTLED", ruler));
    EXPECT_TRUE(ledger->label("LBLHD2")->text().startsWith(" ITEM : Ruler "));
    EXPECT_EQ(ledger->grid()->text(0, 5), "QTY. IN ( PCS ) ");
    EXPECT_TRUE(ledger->label("LBLHD3")->text().endsWith("OPENING BALANCE 4.00"));
}

TEST(StockLedgerWindow, ASaleRowOpensTheBillAndAChallanRowNothing)
{
    Shop shop;
    std::vector<qint64> opened, journals;
    const auto old = DocumentOpeners::set(books::DocumentKind::Sale,
                                          [&](qint64 number) { opened.push_back(number); });
    const auto oldJournal = DocumentOpeners::set(
        books::DocumentKind::StockIn, [&](qint64 number) { journals.push_back(number); });
    openStockLedgerOf(QStringLiteral("Pen"), {});
    ReportWindow* ledger = report("FRMSTLED");
    ASSERT_NE(ledger, nullptr);
    EXPECT_EQ(ledger->grid()->text(0, 6), "QTY OUT ( PCS ) ") << "no unit handed: the product's";
    enterOnRow(ledger, 1);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(journals.empty()) << "a CHALLAN row names no document, though its window opens";
    enterOnRow(ledger, 2);
    EXPECT_EQ(opened, std::vector<qint64>{21});
    DocumentOpeners::set(books::DocumentKind::Sale, old);
    DocumentOpeners::set(books::DocumentKind::StockIn, oldJournal);
}

TEST(ReorderWindow, EveryLoadSaysTheListIsPrepared)
{
    Shop shop;
    DesktopWindow* desktop = DesktopWindow::open();
    QTest::mouseClick(desktop->findChild<QPushButton*>("Command3"), Qt::LeftButton);
    ReportWindow* w = report("FRM_OD_L");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(shop.messages->texts(), QStringList{"REORDER LIST PREPARED"});
    EXPECT_EQ(column(w, 1), (QStringList{"Ink", "END"}));
    EXPECT_EQ(w->label("LBLHD1")->text(), "ORDER LIST");

    WindowOpeners::open("FRM_OD_L");
    EXPECT_EQ(shop.messages->texts().size(), 1) << "an open list is only brought forward";
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    WindowOpeners::open("FRM_OD_L");
    EXPECT_EQ(shop.messages->texts().size(), 2);
}

TEST(SerialWindows, TheFinderLooksUpTheTypedSerial)
{
    Shop shop;
    shop.books.serial({"SN-1", "Pen", 12, 40});
    ASSERT_TRUE(WindowOpeners::open("FRM_PD_FI"));
    ReportWindow* w = report("FRM_PD_FI");
    ASSERT_NE(w, nullptr);
    QLineEdit* box = w->box("TXT_SL");
    ASSERT_NE(box, nullptr);
    test::waitActive(w);

    box->setFocus();
    QTest::keyClicks(box, "SN-1");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(column(w, 1), (QStringList{"SN-1", "", "END"}));
    EXPECT_EQ(w->grid()->text(2, 6), "40");

    box->setText("SN-9");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(shop.messages->texts(), QStringList{"THIS SERAIL NO DOES NOT MATCH WITH OUR STOCK"});
    EXPECT_EQ(test::filledRows(w), 1) << "an empty grid";

    box->setText("   ");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->button("CMD_QUIT"));
}

TEST(SerialWindows, TheStockOfAProductWithEverySerialSoldSaysSo)
{
    Shop shop(dialogs::StockScope::Product);
    shop.books.serial({"SN-1", "Pen", 12, 40});
    ASSERT_TRUE(WindowOpeners::open("FRMSTOCK_SL"));
    ReportWindow* w = report("FRMSTOCK_SL");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(shop.messages->texts(), QStringList{"THIS SERAIL NO DOES NOT MATCH WITH OUR STOCK"});
    EXPECT_EQ(test::filledRows(w), 1) << "no END row";
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Named again: a return to the options starts them afresh.
    shop.options->controls().names.setText(QStringLiteral("Pen"));
    shop.options->controls().zero.setText(QStringLiteral("y"));
    WindowOpeners::open("FRMSTOCK_SL");
    w = report("FRMSTOCK_SL");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(column(w, 1), (QStringList{"SN-1", "", "END"}));
    EXPECT_EQ(w->grid()->text(2, 6), "40");
}

// The statements, the batch ledger, the reorder list and the serial finder show the rows their
// grids are made with, each numbered under its number column's heading whether a row stands in it
// or not; a serial lookup, found or not, keeps them.
TEST(StockGrids, EachShowsItsNumberedRowsWhateverItLists)
{
    Shop shop;
    shop.books.serial({"SN-1", "Pen", 12, 40});
    openBatchLedger(QStringLiteral("Pen"), QStringLiteral("B9"));  // a batch without lines
    struct Case {
        const char* window;
        const char* typed;  // into the serial box, when not null
        int rows;
        const char* heading;
        QStringList firstColumn;  // column 1 of the filled rows
    };
    const Case cases[] = {
        {"FRMSTOCK", nullptr, 1000, "SL", {"Pen", "Ruler", "END"}},
        {"FRMSTOCKV", nullptr, 1000, "SL", {"Pen", "Ruler", "", "TOTAL", "END"}},
        {"FRMSTLED_B", nullptr, 105, "SL", {}},
        {"FRM_OD_L", nullptr, 1000, "SL", {"Ink", "END"}},
        {"FRM_PD_FI", nullptr, 1000, "NO", {}},
        {"FRM_PD_FI", "SN-1", 1000, "NO", {"SN-1", "", "END"}},
        {"FRM_PD_FI", "SN-9", 1000, "NO", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + (c.typed ? c.typed : ""));
        if (!ReportWindow::find(QString::fromLatin1(c.window))) {
            ASSERT_TRUE(WindowOpeners::open(QString::fromLatin1(c.window)));
        }
        ReportWindow* w = report(c.window);
        ASSERT_NE(w, nullptr);
        if (c.typed) {
            QLineEdit* box = w->box("TXT_SL");
            box->setText(QString::fromLatin1(c.typed));
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Return);
        }
        const ReportGrid* g = w->grid();
        ASSERT_EQ(g->rows(), c.rows);
        EXPECT_EQ(g->text(0, 0), c.heading);
        EXPECT_EQ(g->text(1, 0), "1");
        EXPECT_EQ(g->text(c.rows - 1, 0), QString::number(c.rows - 1));
        EXPECT_EQ(column(w, 1), c.firstColumn);
        for (int col = 1; col < g->cols(); ++col)
            EXPECT_EQ(g->text(c.rows - 1, col), "") << col;
    }
}

// The quantities print through the layout's "#,##0.00", digits grouped in threes, whatever
// grouping the grid shows; the unit as it stands; the preview is titled "DataReport2".
TEST(StockStatementWindow, PrintGroupsTheQuantitiesAsTheLayoutsFormatSays)
{
    Shop shop;
    shop.books.product("Big", 123456);
    shop.books.product("Bin", 0);
    // Sold beyond its stock: the goods came in only after the period.
    shop.books.line({"PUR", "Bin", kFrom.addDays(40), 1234.5, 0, 23});
    shop.books.line({"SALES", "Bin", kFrom.addDays(3), 1234.5, 0, 22});
    shop.options->controls().zero.setText(QStringLiteral("Y"));  // the negative stock listed
    ASSERT_TRUE(WindowOpeners::open("FRMSTOCK"));
    ReportWindow* w = report("FRMSTOCK");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(column(w, 1).mid(0, 2), (QStringList{"Big", "Bin"}));
    ASSERT_EQ(w->grid()->text(1, 3), "1,23,456.00");
    print::PreviewWindow* preview = printedPreview(w);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->windowTitle(), "DataReport2");
    QMap<QString, QStringList> by;
    for (const print::DrawOp& op : preview->document().pages.at(0).ops)
        if (const auto* t = std::get_if<print::TextOp>(&op))
            by[t->origin.control] << t->text;
    struct Case {
        const char* control;
        QStringList firstTwo;  // Big's, then Bin's
    };
    const Case cases[] = {
        {"Text8", {"1", "2"}},
        {"Text6", {"PCS", "PCS"}},
        {"Text1", {"123,456.00", "0.00"}},
        {"Text3", {"0.00", "0.00"}},
        {"Text4", {"0.00", "1,234.50"}},
        {"Text5", {"123,456.00", "-1,234.50"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(by.value(QString::fromLatin1(c.control)).mid(0, 2), c.firstTwo) << c.control;
    preview->close();
}

TEST(StockStatementWindow, PrintTakesTheShownRowsAndPeriod)
{
    Shop shop;
    ASSERT_TRUE(WindowOpeners::open("FRMSTOCK"));
    ReportWindow* w = report("FRMSTOCK");
    ASSERT_NE(w, nullptr);
    // The period changed after the statement was built is not the statement's.
    shop.period.set("01/05/2024", "31/05/2024");
    print::PreviewWindow* preview = printedPreview(w);
    ASSERT_NE(preview, nullptr);
    QStringList items;
    QStringList headings;
    for (const print::DrawOp& op : preview->document().pages.at(0).ops)
        if (const auto* t = std::get_if<print::TextOp>(&op)) {
            if (t->origin.control == "Text2")
                items << t->text;
            if (t->origin.control.startsWith("LBLHD"))
                headings << t->text;
        }
    EXPECT_EQ(items, (QStringList{"Pen", "Ruler"}));
    EXPECT_EQ(headings,
              (QStringList{"Ganesh Stores", "STOCK STATUS", "From  01/04/2024 To 30/04/2024"}));
    preview->close();
}

TEST(StockStatementWindow, ExportsGoUnderTheKeroseneLetterAndTheStatementTitle)
{
    Shop shop;
    test::session().CADD2 = QStringLiteral("Main Road");
    test::OpenedExports exports;
    openStockStatement();
    ReportWindow* w = report("FRMSTOCK");
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->button("Command2"), Qt::LeftButton);
    exchange::Sheet sheet = exports.last();
    EXPECT_EQ(sheet.cell(1, 3).text, "Ganesh Stores");
    EXPECT_EQ(sheet.cell(2, 3).text, "Main Road");
    EXPECT_EQ(sheet.cell(6, 1).text, "The Deputy Commissoner, ") << "no town set";
    EXPECT_EQ(sheet.cell(11, 2).text, "01/04/2024");
    EXPECT_EQ(sheet.cell(12, 1).text, " ITEM DETAILS");
    EXPECT_EQ(sheet.cell(13, 1).text, " Pen");
    EXPECT_EQ(sheet.rows.rbegin()->first, 14) << "Pen and Ruler, then END";

    enterOnRow(w, 1);
    ReportWindow* ledger = report("FRMSTLED");
    ASSERT_NE(ledger, nullptr);
    QTest::mouseClick(ledger->button("Command2"), Qt::LeftButton);
    sheet = exports.last();
    EXPECT_TRUE(exports.paths.last().contains("/exports/QVSTLED "));
    EXPECT_EQ(sheet.cell(2, 3).text, "Ganesh Stores");
    EXPECT_EQ(sheet.cell(3, 1).text,
              QString(50, u' ') + "STOCK STATEMENT FROM  01/04/2024 TO 30/04/2024");
    EXPECT_EQ(sheet.cell(6, 5).text, "QTY. IN ( PCS ) ");
    EXPECT_EQ(sheet.cell(7, 2).text, "CHALLAN");
    EXPECT_EQ(sheet.cell(8, 2).text, "SALE");
}

// Enter on any row hands its texts to the stock ledger as they stand: a product's name, and
// "TOTAL", "END" or nothing on the rows below the products.
TEST(StockWithPriceWindow, EnterOnAnyRowHandsItsNameToTheStockLedger)
{
    Shop shop;
    openStockWithPrice();
    ReportWindow* w = report("FRMSTOCKV");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(column(w, 1), (QStringList{"Pen", "Ruler", "", "TOTAL", "END"}));
    struct Case {
        int row;
        const char* item;
    };
    const Case cases[] = {{1, "Pen"}, {4, "TOTAL"}, {5, "END"}, {3, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        enterOnRow(w, c.row);
        ReportWindow* ledger = report("FRMSTLED");
        ASSERT_NE(ledger, nullptr);
        EXPECT_TRUE(ledger->label("LBLHD2")->text().startsWith(
            " ITEM : " + QString::fromLatin1(c.item) + QString(150, u' ') + "FROM"))
            << ledger->label("LBLHD2")->text().toStdString();
        EXPECT_EQ(w->grid()->col(), 3);
        ledger->close();
        test::waitActive(w);
    }
}

TEST(StockWithPriceWindow, ItsPrintPutsTheGridIntoAWorkbookUnderItsPeriod)
{
    Shop shop;
    test::OpenedExports exports;
    openStockWithPrice();
    ReportWindow* w = report("FRMSTOCKV");
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->button("Command1"), Qt::LeftButton);
    const exchange::Sheet sheet = exports.last();
    EXPECT_TRUE(exports.paths.value(0).contains("/exports/QVSTV "))
        << exports.paths.value(0).toStdString();
    EXPECT_EQ(sheet.cell(2, 6).text, "Ganesh Stores");
    EXPECT_EQ(sheet.cell(3, 3).text, "STOCK STATEMENT FROM  01/04/2024 TO 30/04/2024");
    EXPECT_EQ(sheet.cell(6, 1).text, " ITEM DETAILS");
    EXPECT_EQ(sheet.cell(7, 1).text, " " + w->grid()->text(1, 1));
    EXPECT_TRUE(shop.messages->texts().isEmpty());
}

// The average prices are of goods bought and sold: a stock journal in and a breakage in the
// period divide neither, and the workbook gets the grid's figures.
TEST(StockWithPriceWindow, JournalsAndBreakageEnterNoAveragePrice)
{
    StoredLedgerShop shop;
    test::OpenedExports exports;
    test::storeTyped(entry::kStockInKind,
                     {15, QDate(2024, 6, 4), test::partyOf(entry::kStockInKind)},
                     {{"Gel Pen", 10, 10}});
    test::storeTyped(entry::kStockOutKind,
                     {16, QDate(2024, 6, 7), test::partyOf(entry::kStockOutKind)},
                     {{"Gel Pen", 2, 10}});
    openStockWithPrice();
    ReportWindow* w = report("FRMSTOCKV");
    ASSERT_NE(w, nullptr);
    const int row = int(column(w, 1).indexOf("Gel Pen")) + 1;
    ASSERT_GT(row, 0);
    QTest::mouseClick(w->button("Command1"), Qt::LeftButton);
    const exchange::Sheet sheet = exports.last();
    struct Case {
        int col;
        const char* text;
    };
    const Case cases[] = {
        {8, "112.00"},  // purchase 100 and sales return 12
        {7, "9.09"},    // 100 over the purchase's 10 and the return's 1
        {11, "56.00"},  // sale 36 and purchase return 20
        {10, "11.20"},  // 56 over the sale's 3 and the purchase return's 2
    };
    for (const Case& c : cases) {
        EXPECT_EQ(w->grid()->text(row, c.col), c.text) << c.col;
        EXPECT_EQ(sheet.cell(6 + row, c.col).text.trimmed(), c.text) << "workbook " << c.col;
    }
}

// A serial its customer brought back keeps the sale that sold it: the finder and the list of
// every serial name that sale as they do for a serial still sold. Pen's S1 and S2 bought on
// purchase 12 and sold on sale 40, S2 brought back on sales return 41, S4 sent back to the
// supplier on purchase return 42; each document saved through its kind's store.
TEST(SerialWindows, AReturnedSerialKeepsItsSale)
{
    test::SavedBills books;
    ScriptedMessagesScope messages;
    ReportWindowsReset reset;
    OpenPeriod period{"01/04/2024", "31/03/2025"};
    auto serialLine = [](double qty, QStringList serials) {
        return test::TypedLine{"Pen", qty, 10, 5, 0, "9608", "PCS", "B1", std::move(serials)};
    };
    books.save(entry::kPurchaseKind, 12, QDate(2024, 5, 1), {serialLine(3, {"S1", "S2", "S4"})});
    books.save(entry::kSaleKind, 40, QDate(2024, 6, 1), {serialLine(2, {"S1", "S2"})});
    books.save(entry::kSalesReturnKind, 41, QDate(2024, 6, 10), {serialLine(1, {"S2"})});
    books.save(entry::kPurchaseReturnKind, 42, QDate(2024, 6, 12), {serialLine(1, {"S4"})});
    auto cells = [](ReportWindow* w, int row, int from, int to) {
        QStringList out;
        for (int c = from; c <= to; ++c)
            out << w->grid()->text(row, c);
        return out;
    };

    ASSERT_TRUE(WindowOpeners::open("FRM_PD_FI"));
    ReportWindow* finder = report("FRM_PD_FI");
    ASSERT_NE(finder, nullptr);
    test::waitActive(finder);
    QStringList sale;
    for (const char* serial : {"S1", "S2"}) {
        SCOPED_TRACE(serial);
        finder->box("TXT_SL")->setFocus();
        finder->box("TXT_SL")->setText(QString::fromLatin1(serial));
        QTest::keyClick(finder->box("TXT_SL"), Qt::Key_Return);
        EXPECT_EQ(column(finder, 1), (QStringList{serial, "", "END"}));
        EXPECT_EQ(finder->grid()->text(2, 6), "40");
        EXPECT_EQ(finder->grid()->text(2, 8), "Ravi Stores");
        if (sale.isEmpty())
            sale = cells(finder, 2, 6, 11);
        EXPECT_EQ(cells(finder, 2, 6, 11), sale) << "the one sale of both";
    }
    finder->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    StockReportOptionsWindow* options =
        StockReportOptionsWindow::open(dialogs::StockScope::Product);
    test::waitActive(options);
    options->controls().names.setText(QStringLiteral("Pen"));
    options->controls().zero.setText(QStringLiteral("Y"));
    ASSERT_TRUE(WindowOpeners::open("FRMSTOCK_SL"));
    ReportWindow* list = report("FRMSTOCK_SL");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(column(list, 1), (QStringList{"S1", "", "S2", "", "S4", "END"}));
    for (const int row : {2, 4})
        EXPECT_EQ(cells(list, row, 6, 11), sale) << row;
}

TEST(SerialWindows, SendToExcelWritesTheBuyerOfASoldSerial)
{
    Shop shop;
    shop.books.serials({{"SN-1", "Pen", 12, 40}, {"SN-2", "Pen", 12, 0}});
    test::OpenedExports exports;
    ASSERT_TRUE(WindowOpeners::open("FRM_PD_FI"));
    ReportWindow* w = report("FRM_PD_FI");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->button("Command1")->text(), "SEND TO EXCEL  ");
    test::waitActive(w);
    for (const char* serial : {"SN-1", "SN-2"}) {
        w->box("TXT_SL")->setFocus();
        w->box("TXT_SL")->setText(QString::fromLatin1(serial));
        QTest::keyClick(w->box("TXT_SL"), Qt::Key_Return);
        QTest::mouseClick(w->button("Command1"), Qt::LeftButton);
    }
    ASSERT_EQ(exports.paths.size(), 2);
    const exchange::Sheet sold =
        exchange::readFirstSheet(exports.paths[0], nullptr).value_or(exchange::Sheet{});
    EXPECT_EQ(sold.cell(1, 1).text, "Anil Kumar");
    EXPECT_EQ(sold.cell(1, 2).text, "MG Road");
    EXPECT_EQ(sold.cell(1, 4).text, "Kerala");
    EXPECT_EQ(sold.cell(1, 5).text, "INDIA");
    EXPECT_EQ(sold.rows.size(), 1u);
    EXPECT_TRUE(exports.last().rows.empty()) << "a serial never sold has no buyer";
}

// The product's ledger and its batch ledger carry their heading and total labels in bold, each
// in its own size, the title the largest.
TEST(StockLedgerWindow, EachLabelOfBothLedgersStandsInItsBoldSize)
{
    const struct {
        const char* label;
        qreal points;
    } labels[] = {
        {"LBLHD1", 12},   {"LBLHD2", 8.25},   {"LBLHD3", 8.25},
        {"LBLHD4", 8.25}, {"LBLDBTOT", 9.75}, {"LBLCBTOT", 9.75},
    };
    for (const bool ofBatch : {false, true}) {
        SCOPED_TRACE(ofBatch ? "FRMSTLED_B" : "FRMSTLED");
        StoredLedgerShop shop;
        if (ofBatch)
            openBatchLedger(QStringLiteral("Gel Pen"), QStringLiteral("B1"));
        else
            openStockLedgerOf(QStringLiteral("Gel Pen"), {});
        ReportWindow* ledger = report(ofBatch ? "FRMSTLED_B" : "FRMSTLED");
        ASSERT_NE(ledger, nullptr);
        EXPECT_EQ(ledger->label("LBLHD1")->text().trimmed(), "STOCK LEDGER");
        for (const auto& l : labels) {
            SCOPED_TRACE(l.label);
            const QFont font = ledger->label(QString::fromLatin1(l.label))->font();
            EXPECT_DOUBLE_EQ(font.pointSizeF(), l.points);
            EXPECT_TRUE(font.bold());
        }
    }
}
