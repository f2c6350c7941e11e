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

// A year window with its box and list, whichever of the two it is.
struct YearParts {
    QWidget* window;
    QLineEdit* box;
    YearListBox* list;
};

template <class W>
YearParts partsOf(W* w)
{
    const typename W::Controls c = w->controls();
    return {w, &c.yearBox, &c.years};
}

// Enter in a window's empty year box, the window active.
void enterInEmptyBox(const YearParts& y)
{
    y.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(y.window));
    y.list->hide();
    y.box->setFocus();
    ASSERT_TRUE(y.box->text().isEmpty());
    QTest::keyClick(y.box, Qt::Key_Return);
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
        const YearParts first =
            selectionFirst ? partsOf(selection.data()) : partsOf(transfer.data());
        enterInEmptyBox(first);
        EXPECT_TRUE(first.list->isVisible()) << "the first Enter shows the list";
        EXPECT_TRUE(first.window->isVisible());

        if (selectionFirst) {
            enterInEmptyBox(partsOf(transfer.data()));
            EXPECT_FALSE(transfer->controls().years.isVisible());
            EXPECT_TRUE(transfer->controls().transfer.hasFocus()) << "on to Transfer";
        } else {
            enterInEmptyBox(partsOf(selection.data()));
            EXPECT_TRUE(selection.isNull() || !selection->isVisible()) << "the selection closes";
        }
        Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
