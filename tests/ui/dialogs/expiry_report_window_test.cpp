/*
 * Checks the expiry report window over four stored batches: what its grid lists and totals, what
 * it prints, and what Enter and Esc do. A test first makes a Shop, which fills the data file and
 * settings, and then a Report, which opens the window through the opener registry. When the test
 * ends, Report closes the window and the print previews that were opened from it. Grid rows count
 * from 1 in cell() and from 0 in the direct Qt calls.
 */
#include "ui/dialogs/expiry_report_window.h"

#include "engine/db/database.h"
#include "engine/dialogs/expiry_report.h"
#include "print/engine/preview_window.h"
#include "support/fake_window.h"
#include "support/process_books.h"
#include "support/qt_print.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "ui/dialogs/entry_stand_in.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/messages.h"
#include "ui/kit/window_openers.h"
#include "ui/kit/windows.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;

namespace {

// An expiry `months` months from now, as the batch dialogs store it.
QString expiryIn(int months)
{
    // Counted from today, so the batches keep their distance to the limit whenever the test runs.
    // Negative months give a past expiry, and addMonths cuts the day to the month's end, so a run
    // on the 31st does not slip into the next month.
    return QDate::currentDate().addMonths(months).toString("MM/yy");
}

// With a limit of 2 months the batches at 1, -3 and 2 months are listed and the one at 6 months is
// not. The total is 10 + 12.5 - 4 = 18.50, so a negative stock lowers it.
struct Shop : TestDataFile {
    Shop()
    {
        test::settings().d_exp_mn = 2;
        test::session().COMP_N = "Ganesh Medicals";
        add("Paracetamol 500", "P1", expiryIn(1), 10);
        add("Amoxicillin", "A9", expiryIn(6), 4);
        add("Amoxicillin", "A7", expiryIn(-3), 12.5);
        add("Paracetamol 500", "P2", expiryIn(2), -4);
    }
    void add(const char* item, const char* batch, const QString& expiry, double stock)
    {
        exec(QStringLiteral("INSERT INTO %1 (SG_NAME, BATCH, EXPIRY, STOCK) VALUES (?, ?, ?, ?)")
                 .arg(db::yt("SCHEEMS")),
             {item, batch, expiry, stock});
    }
};

struct Report {
    // A QPointer, because the window can be deleted during a test, as Esc does, and the destructor
    // must then leave it alone.
    QPointer<ExpiryReportWindow> w;
    Report()
    {
        WindowOpeners::open("FRME");
        w = Windows::find<ExpiryReportWindow>();
        // An EXPECT, since a fatal gtest assertion cannot be used in a constructor. The null check
        // below keeps a failed opening from crashing here.
        EXPECT_FALSE(w.isNull());
        if (w)
            waitActive(w);
    }
    ~Report()
    {
        if (w)
            w->close();
        // Previews are top-level windows of their own and are closed separately. topLevelWidgets()
        // returns a list by value, so closing windows does not disturb the loop.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<print::PreviewWindow*>(top))
                top->close();
        // Delivers the queued deletions now, so that the next test's lookup by type does not meet
        // this window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The row counts from 1 and the column from 0, so cell(1, 1) reads Qt's item(0, 1). A cell
    // without an item reads as empty text.
    QString cell(int gridRow, int column) const
    {
        QTableWidgetItem* item = w->grid()->item(gridRow - 1, column);
        return item ? item->text() : QString();
    }
    std::vector<print::PreviewWindow*> previews() const
    {
        std::vector<print::PreviewWindow*> found;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<print::PreviewWindow*>(top); p && p->isVisible())
                found.push_back(p);
        return found;
    }
};

// Counts the texts drawn by one control in the detail section, which gives one for each printed
// line and leaves headings and totals out.
int printedLines(const print::PageDocument& doc)
{
    int n = 0;
    for (const print::Page& p : doc.pages)
        for (const print::DrawOp& op : p.ops)
            if (const auto* t = std::get_if<print::TextOp>(&op);
                t && t->origin.section == print::SectionRole::Detail &&
                t->origin.control == "Text1")
                ++n;
    return n;
}

}  // namespace

TEST(ExpiryReportWindow, ListsTheShortBatchesByProductWithTheirTotal)
{
    Shop shop;
    ASSERT_TRUE(shop.ok());
    Report report;
    QTableWidget* grid = report.w->grid();
    EXPECT_EQ(report.w->windowTitle(), "EXPIRY REPORT");
    EXPECT_EQ(grid->objectName(), "MF2");
    // The grid has its 999 rows whatever the number of batches, and column 0 numbers them to the
    // end, as the check of row 999 shows.
    EXPECT_EQ(grid->rowCount(), 999);
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "ITEM DETAILS");
    EXPECT_EQ(grid->horizontalHeaderItem(6)->text(), "QTY");
    EXPECT_EQ(report.cell(1, 1), "Amoxicillin");
    EXPECT_EQ(report.cell(1, 2), "A7");
    EXPECT_EQ(report.cell(2, 1), "Paracetamol 500");
    EXPECT_EQ(report.cell(3, 1), "Paracetamol 500");
    EXPECT_EQ(report.cell(3, 6), "-4") << "the grid shows the stock as stored";
    EXPECT_EQ(report.cell(4, 1), "") << "the batch six months away is not short";
    EXPECT_EQ(report.cell(999, 0), "999");
    // 12.5 + 10 - 4, without the 4 of the batch that is six months away.
    EXPECT_EQ(report.w->controls().total.text(), "Rs. 18.50");
    EXPECT_EQ(report.w->controls().heading.text(), "EXPIRY REPORT");
    EXPECT_TRUE(report.w->controls().asOn.text().startsWith("AS ON  "));
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(grid->currentColumn(), 1);
    EXPECT_EQ(grid->item(0, 1)->background().color(), kFocusColour);
}

TEST(ExpiryReportWindow, PrintTwiceGivesTheSameLinesBothTimes)
{
    Shop shop;
    ASSERT_TRUE(shop.ok());
    Report report;
    QPushButton* print = &report.w->controls().print;
    QTest::mouseClick(print, Qt::LeftButton);
    QTest::mouseClick(print, Qt::LeftButton);
    const auto previews = report.previews();
    ASSERT_EQ(previews.size(), 2u);
    // Both previews must hold the three short batches. A second print that added to the first
    // one's lines would show 6.
    for (const print::PreviewWindow* p : previews)
        EXPECT_EQ(printedLines(p->document()), 3);
}

TEST(ExpiryReportWindow, EnterOpensTheStockLedgerOfTheRowsProduct)
{
    Shop shop;
    ASSERT_TRUE(shop.ok());
    FakeWindow ledger("FRMSTLED");
    Report report;
    QTableWidget* grid = report.w->grid();
    grid->setFocus();
    // Row index 1 is the second line, a Paracetamol batch. Enter is pressed in column 4, away from
    // the name column, to show that the product comes from the row and not from the current cell.
    grid->setCurrentCell(1, 4);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(ledger.opened, 1);
    EXPECT_EQ(ledger.last.name, "Paracetamol 500");
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), 2);
    EXPECT_EQ(grid->item(1, 4)->background().color(), QColor(255, 255, 200)) << "the cell left";
    EXPECT_TRUE(report.w->isVisible());

    // Row index 40 lies beyond the three filled lines, so there is no product to hand over.
    grid->setCurrentCell(40, 1);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(ledger.opened, 2);
    EXPECT_EQ(ledger.last.name, "") << "an empty row opens the ledger for an empty name";
}

TEST(ExpiryReportWindow, EscClosesTheReport)
{
    Shop shop;
    ASSERT_TRUE(shop.ok());
    Report report;
    report.w->grid()->setFocus();
    QTest::keyClick(report.w->grid(), Qt::Key_Escape);
    // Closing only queues the deletion, so it is delivered before the pointer is expected to be
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(report.w.isNull());
}

TEST(ExpiryReportWindow, EnterSaysSoWhenTheStockLedgerIsNotThere)
{
    Shop shop;
    ASSERT_TRUE(shop.ok());
    // A build without the stock ledger.
    const WindowOpeners::Opener ledger = WindowOpeners::set("FRMSTLED", {});
    ASSERT_FALSE(WindowOpeners::has("FRMSTLED"));
    ScriptedMessagesScope messages;
    Report report;
    QTableWidget* grid = report.w->grid();
    grid->setFocus();
    grid->setCurrentCell(1, 4);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(messages->texts(), QStringList{kNotBuilt});
    EXPECT_TRUE(report.w->isVisible());
    WindowOpeners::set("FRMSTLED", ledger);
}
