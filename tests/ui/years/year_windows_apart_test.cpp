#include "support/made_years.h"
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
        test::changeCompany(
            4, [](config::CompanyDetails& c) { c.remarks = QStringLiteral("Year four"); });
        const qint16 five =
            test::addNextYear(4, QStringLiteral("01/04/2025"), QStringLiteral("31/03/2026"));
        test::changeCompany(
            five, [](config::CompanyDetails& c) { c.remarks = QStringLiteral("Year five"); });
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

// Enter in a window's empty year box, the window active.
void enterInEmptyBox(QWidget* window)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    yearList(window)->hide();
    yearBox(window)->setFocus();
    ASSERT_TRUE(yearBox(window)->text().isEmpty());
    QTest::keyClick(yearBox(window), Qt::Key_Return);
    QCoreApplication::processEvents();
}

}  // namespace

// The year selection and the balance transfer share the list mark of the name boxes: the first
// Enter in either window's empty box shows that window's list, and an Enter in the other
// window's empty box then goes on as a second Enter does there: the transfer's to "Transfer",
// the selection's closing the window with no year loaded.
TEST(YearWindowsApart, TheFirstEnterInEitherWindowsEmptyBoxCountsInTheOther)
{
    for (bool selectionFirst : {true, false}) {
        SCOPED_TRACE(selectionFirst ? "selection first" : "transfer first");
        TwoYears file;
        ASSERT_TRUE(file.ok());
        QPointer<SelectYearWindow> selection = Windows::show<SelectYearWindow>();
        QPointer<BalanceTransferWindow> transfer = Windows::show<BalanceTransferWindow>();
        ASSERT_TRUE(selection && transfer);
        QWidget* first = selectionFirst ? static_cast<QWidget*>(selection) : transfer;
        enterInEmptyBox(first);
        EXPECT_TRUE(yearList(first)->isVisible()) << "the first Enter shows the list";
        EXPECT_TRUE(first->isVisible());

        if (selectionFirst) {
            enterInEmptyBox(transfer);
            EXPECT_FALSE(yearList(transfer)->isVisible());
            EXPECT_TRUE(transfer->findChild<QPushButton*>(QStringLiteral("Command1"))->hasFocus())
                << "on to Transfer";
        } else {
            enterInEmptyBox(selection);
            EXPECT_TRUE(selection.isNull() || !selection->isVisible()) << "the selection closes";
        }
        Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
