// The trial balance windows' grids after each thing the owner does in them: the fill, a letter
// typed, a return from the window that Enter opened and a refill for another period. Where the
// current cell stands, whether the grid holds the focus, and the rows below the list.
#include "support/report_windows.h"
#include "support/trial_books.h"
#include "ui/reports/trial_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace lekha::test {
namespace {

// The by-account list reads Mohan Agencies, Ravi Traders, Sita Stores, State Bank, and its
// totals differ (debit 1,884.50, credit 850.00).
class TrialGridSweep : public ::testing::Test {
protected:
    TrialBooks books;

    static void activate(QWidget* w)
    {
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        QApplication::processEvents();
    }
    static int rowOf(ui::ReportWindow* w, const QString& text)
    {
        for (int r = 1; r < w->grid()->rows(); ++r)
            if (w->grid()->text(r, 1) == text)
                return r;
        ADD_FAILURE() << "no row " << text.toStdString();
        return 1;
    }
    ui::ReportWindow* byGroups()
    {
        ui::openTrialBalance();
        ui::ReportWindow* w = report("FRMTRIAL");
        activate(w);
        return w;
    }
    ui::ReportWindow* byAccounts()
    {
        ui::openTrialBalanceByAccounts();
        ui::ReportWindow* w = report("FRMTRIALDET");
        activate(w);
        return w;
    }
    // The debtors' group balance, opened by Enter on its row of the trial balance.
    ui::ReportWindow* debtors()
    {
        ui::ReportWindow* groups = byGroups();
        enterOnRow(groups, rowOf(groups, "Sundry Debtors"));
        ui::ReportWindow* w = report("FRMTRIALEN");
        activate(w);
        return w;
    }
};

// Where the current cell stands after an action, and whether the grid holds the focus then.
struct Cursor {
    const char* action;
    int row;  // -1: the grid's last row
    int col;
};

void expectCursor(ui::ReportWindow* w, const Cursor& c)
{
    const ui::ReportGrid* g = w->grid();
    const int row = c.row < 0 ? g->rows() - 1 : c.row;
    EXPECT_EQ(g->row(), row) << c.action;
    EXPECT_EQ(g->col(), c.col) << c.action;
}

TEST_F(TrialGridSweep, EachFillPutsTheCursorOnTheFirstRowAndALetterOnTheFirstNameOfIt)
{
    struct Typed {
        const char* keys;
        int row;  // -1: the grid's last row
    };
    const struct {
        const char* window;
        std::function<ui::ReportWindow*()> open;
        std::vector<Typed> typed;
    } windows[] = {
        // A capital finds the name in either case, a small letter only a small one; a letter
        // no name begins with leaves the last row current.
        {"FRMTRIALDET",
         [this] { return byAccounts(); },
         {{"S", 3}, {"R", 2}, {"s", -1}, {"M", 1}, {"Q", -1}}},
        {"FRMTRIALEN", [this] { return debtors(); }, {{"S", 2}, {"R", 1}, {"s", -1}, {"Q", -1}}},
        {"FRMTRIAL", [this] { return byGroups(); }, {{"Q", -1}, {"q", -1}}},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        ui::ReportWindow* shown = w.open();
        expectCursor(shown, {"filled", 1, 1});
        EXPECT_EQ(QApplication::focusWidget(), shown->grid()) << "filled";
        for (const Typed& t : w.typed) {
            shown->grid()->setFocus();
            shown->grid()->setCurrentCell(1, 1);
            QTest::keyClicks(shown->grid(), QString::fromLatin1(t.keys));
            expectCursor(shown, {t.keys, t.row, 1});
        }
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    books.messages->clear();
}

// Below the list: the difference row where the totals differ (else left empty), then END.
TEST_F(TrialGridSweep, TheRowsBelowTheListHoldTheDifferenceThenTheEnd)
{
    const struct {
        const char* window;
        std::function<ui::ReportWindow*()> open;
        int listed;
        const char* nextRow;
    } windows[] = {
        {"FRMTRIALDET", [this] { return byAccounts(); }, 4, "DIFFERENCE IN OB"},
        {"FRMTRIALEN", [this] { return debtors(); }, 2, ""},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        ui::ReportWindow* shown = w.open();
        EXPECT_EQ(shown->grid()->text(w.listed + 1, 1), w.nextRow);
        EXPECT_EQ(shown->grid()->text(w.listed + 2, 1), "END");
        EXPECT_EQ(shown->grid()->text(shown->grid()->rows() - 1, 0),
                  QString::number(shown->grid()->rows() - 1))
            << "numbers down to the last row";
        EXPECT_EQ(shown->grid()->rows() - 1, 1999);
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    books.messages->clear();
}

// A return from the window that Enter opened, or a new period, refills the grid with the
// cursor back on the first row.
TEST_F(TrialGridSweep, ARefillPutsTheCursorBackOnTheFirstRow)
{
    {
        ui::ReportWindow* groups = byGroups();
        enterOnRow(groups, rowOf(groups, "Sundry Debtors"));
        ui::ReportWindow* group = report("FRMTRIALEN");
        activate(group);
        QTest::keyClick(group->grid(), Qt::Key_Escape);
        QApplication::processEvents();
        activate(groups);
        expectCursor(groups, {"FRMTRIAL back from the group", 1, 1});
    }
    {
        ui::ReportWindow* group = debtors();
        enterOnRow(group, 2);
        QWidget* ledger = ui::Windows::findNamed<QWidget>(QStringLiteral("FRMOLED"));
        ASSERT_NE(ledger, nullptr);
        ledger->close();
        QApplication::processEvents();
        activate(group);
        expectCursor(group, {"FRMTRIALEN back from the ledger", 1, 1});
    }
    {
        ui::ReportWindow* accounts = byAccounts();
        accounts->grid()->setCurrentCell(3, 1);
        books.period.set("01/04/2024", "03/04/2024");
        QWidget* other = ui::Windows::findNamed<QWidget>(QStringLiteral("FRMTRIAL"));
        if (other)
            activate(other);
        activate(accounts);
        expectCursor(accounts, {"FRMTRIALDET for another period", 1, 1});
        EXPECT_EQ(accounts->grid()->text(3, 2), "0.00") << "Sita's sale of 5 April left out";
    }
    books.messages->clear();
}

}  // namespace
}  // namespace lekha::test
