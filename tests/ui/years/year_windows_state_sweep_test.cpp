// What the two windows with the year list show after each thing the shop does there: opened,
// a key in the empty box, Enter in the empty box, Enter on a year of the list, opened again
// after a year was chosen. One table over the year selection and the balance transfer, each
// window's row from its own description.
#include "support/control_states.h"
#include "support/made_years.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/typed_controls.h"
#include "ui/dialogs/desktop_window.h"
#include "ui/kit/messages.h"
#include "ui/kit/windows.h"
#include "ui/years/balance_transfer_window.h"
#include "ui/years/select_year_window.h"
#include "ui/years/year_list_box.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <functional>

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;

namespace {

struct TwoYears : TestDataFile {
    TwoYears()
    {
        test::changeCompany(
            4, [](config::CompanyDetails& c) { c.remarks = QStringLiteral("Year four"); });
        const qint16 five =
            test::addNextYear(4, QStringLiteral("01/04/2025"), QStringLiteral("31/03/2026"));
        test::changeCompany(five, [](config::CompanyDetails& c) {
            c.remarks = QStringLiteral("Year five");
            c.comp_N = QStringLiteral("New Name");
        });
    }
};

struct YearWindow {
    const char* name;
    std::function<QWidget*()> open;
    const char* caption;
    std::vector<Shows> opened;  // the window's own controls beyond the box and the list
    // Enter in the empty box once the list was offered: the window closes (the selection) or
    // the cursor goes on to "Transfer".
    const char* secondEnterFocus;
};

const YearWindow kWindows[] = {
    {"select year",
     [] { return Windows::show<SelectYearWindow>(); },
     "SELECT FINANCIAL YEAR",
     {{"Label4", "Select Year"}, {"Command1", "OK"}},
     nullptr},
    {"balance transfer",
     [] { return Windows::show<BalanceTransferWindow>(); },
     "Balance Transfer",
     {{"Label4", "Transfer To"},
      {"Command1", "Transfer"},
      {"Check1", "ALL MASTER"},
      {"Check2", "OPENING BALANCE"}},
     "Command1"},
};

QWidget* opened(const YearWindow& y)
{
    QWidget* w = y.open();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
}

void closeAll()
{
    Windows::closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

YearListBox* yearList(QWidget* w)
{
    if (auto* select = qobject_cast<SelectYearWindow*>(w))
        return &select->controls().years;
    return &controlsOf<BalanceTransferWindow>(w).years;
}

QLineEdit* yearBox(QWidget* w)
{
    if (auto* select = qobject_cast<SelectYearWindow*>(w))
        return &select->controls().yearBox;
    return &controlsOf<BalanceTransferWindow>(w).yearBox;
}

}  // namespace

// Opened: the box empty with the cursor, every year listed and shown; Enter on the second year
// hides the list and shows its label in the box, with the cursor; opened again, the box is
// empty and the list shows every year once more.
TEST(YearWindowsStateSweep, EachYearListWindowOpensWithTheListAndAPickFillsTheBox)
{
    for (const YearWindow& y : kWindows) {
        SCOPED_TRACE(y.name);
        TwoYears file;
        ASSERT_TRUE(file.ok());
        ScriptedMessagesScope messages;
        Windows::showChild<DesktopWindow>();
        QWidget* w = opened(y);
        EXPECT_EQ(w->windowTitle(), y.caption);
        expectShows(w, "opened", {{"txtfr", ""}, {"FLIST", nullptr}});
        for (const Shows& s : y.opened)
            expectShows(w, "opened", {s});
        for (const char* box : {"Check1", "Check2"}) {
            if (auto* tick = w->findChild<QCheckBox*>(QString::fromLatin1(box))) {
                EXPECT_FALSE(tick->isChecked()) << box << " starts unticked";
            }
        }
        EXPECT_EQ(yearList(w)->count(), 2);
        EXPECT_EQ(focusedName(), "txtfr");

        yearList(w)->setFocus();
        yearList(w)->setCurrentRow(1);
        QTest::keyClick(yearList(w), Qt::Key_Return);
        expectShows(w, "Enter on Year five",
                    {{"txtfr", "Year five"}, {"FLIST", nullptr, kOn, kHidden}});
        EXPECT_EQ(focusedName(), "txtfr");
        closeAll();

        w = opened(y);
        expectShows(w, "opened again", {{"txtfr", ""}, {"FLIST", nullptr}});
        EXPECT_EQ(yearList(w)->count(), 2);
        closeAll();
    }
}

// Enter in the empty box offers the list on its first year and keeps the cursor in the box;
// the next Enter in the empty box closes the selection or goes on to "Transfer".
TEST(YearWindowsStateSweep, EnterInTheEmptyBoxOffersTheListOnItsFirstYear)
{
    for (const YearWindow& y : kWindows) {
        SCOPED_TRACE(y.name);
        TwoYears file;
        ASSERT_TRUE(file.ok());
        ScriptedMessagesScope messages;
        Windows::showChild<DesktopWindow>();
        QPointer<QWidget> w = opened(y);
        QTest::keyClick(yearBox(w), Qt::Key_Return);
        expectShows(w, "first Enter", {{"txtfr", ""}, {"FLIST", nullptr}});
        EXPECT_EQ(yearList(w)->currentRow(), 0);
        EXPECT_EQ(focusedName(), "txtfr");
        QTest::keyClick(yearBox(w), Qt::Key_Return);
        QCoreApplication::processEvents();
        if (y.secondEnterFocus) {
            EXPECT_EQ(focusedName(), y.secondEnterFocus);
        } else {
            EXPECT_TRUE(w.isNull() || !w->isVisible()) << "the selection closes";
        }
        closeAll();
    }
}

// In the year selection any key in the empty box takes the cursor to the list's first year.
TEST(YearWindowsStateSweep, AKeyInTheEmptySelectionBoxGoesToTheListsFirstYear)
{
    for (Qt::Key k : {Qt::Key_Down, Qt::Key_Up, Qt::Key_A, Qt::Key_Space}) {
        SCOPED_TRACE(k);
        TwoYears file;
        ASSERT_TRUE(file.ok());
        QWidget* w = opened(kWindows[0]);
        QTest::keyClick(yearBox(w), k);
        EXPECT_EQ(focusedName(), "FLIST");
        EXPECT_EQ(yearList(w)->currentRow(), 0);
        expectShows(w, "a key", {{"txtfr", ""}, {"FLIST", nullptr}});
        closeAll();
    }
}
