#include "support/test_data_file.h"
#include "ui/kit/windows.h"
#include "ui/years/balance_transfer_window.h"
#include "ui/years/select_year_window.h"
#include "ui/years/year_list_box.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace lekha;
using namespace lekha::ui;

namespace {

struct TwoYears : test::TestDataFile {
    TwoYears()
    {
        exec(QStringLiteral("UPDATE FFYR SET remarks = 'Year four' WHERE YCODE = 4"));
        exec(
            QStringLiteral("INSERT INTO FFYR (YCODE, year1, year2, remarks) "
                           "VALUES (5, 2025, 2026, 'Year five')"));
    }
};

QLineEdit* yearBox(QWidget* window)
{
    return window->findChild<QLineEdit*>(QStringLiteral("txtfr"));
}

YearListBox* yearList(QWidget* window)
{
    return window->findChild<YearListBox*>(QStringLiteral("FLIST"));
}

// The first Enter in a window's empty year box shows that window's list.
void firstEnter(QWidget* window)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    yearList(window)->hide();
    yearBox(window)->setFocus();
    QTest::keyClick(yearBox(window), Qt::Key_Return);
    EXPECT_TRUE(yearList(window)->isVisible()) << qPrintable(window->objectName());
    EXPECT_TRUE(window->isVisible()) << qPrintable(window->objectName());
}

}  // namespace

// The year selection and the balance transfer each remember their own shown list: the
// first Enter in one window's empty box never counts as the second Enter of the other.
TEST(YearWindowsApart, EachWindowsFirstEnterShowsItsOwnList)
{
    for (bool selectionFirst : {true, false}) {
        SCOPED_TRACE(selectionFirst ? "selection first" : "transfer first");
        TwoYears file;
        ASSERT_TRUE(file.ok());
        QPointer<SelectYearWindow> selection = Windows::show<SelectYearWindow>();
        QPointer<BalanceTransferWindow> transfer = Windows::show<BalanceTransferWindow>();
        ASSERT_TRUE(selection && transfer);
        if (selectionFirst) {
            firstEnter(selection);
            firstEnter(transfer);
        } else {
            firstEnter(transfer);
            firstEnter(selection);
        }

        // The second Enter in each box does what the window's own second Enter does.
        transfer->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(transfer));
        yearBox(transfer)->setFocus();
        QTest::keyClick(yearBox(transfer), Qt::Key_Return);
        EXPECT_TRUE(transfer->findChild<QPushButton*>(QStringLiteral("Command1"))->hasFocus());
        selection->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(selection));
        yearBox(selection)->setFocus();
        QTest::keyClick(yearBox(selection), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_TRUE(selection.isNull() || !selection->isVisible()) << "the selection closes";
        Windows::closeAll();
    }
}
