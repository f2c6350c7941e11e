/*
 * Drives the year selection window with key presses against a data file holding two years, then
 * checks the session, the desktop's labels and the window itself. One test takes the second year
 * from the list and closes the window; the other closes it without taking a year. Both wait until
 * the window is active before sending keys, because Qt reports keyboard focus only in an active
 * window.
 */
#include "ui/years/select_year_window.h"

#include "engine/db/database.h"
#include "support/made_years.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "ui/dialogs/desktop_window.h"
#include "ui/kit/windows.h"
#include "ui/years/year_list_box.h"

#include <gtest/gtest.h>

#include <optional>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

using namespace lekha;
using namespace lekha::ui;
using lekha::test::TestDataFile;

namespace {

// Years 4 and 5 differ in label, company name and address, so a check on any of these tells which
// year is loaded. Year 4 must be set up first, since year 5 is added from it.
struct TwoYearFile : TestDataFile {
    TwoYearFile()
    {
        test::changeCompany(4, [](config::CompanyDetails& c) {
            c.remarks = QStringLiteral("Year four");
            c.comp_N = QStringLiteral("Old Name");
            c.cadd2 = QStringLiteral("Old Road");
        });
        const qint16 five =
            test::addNextYear(4, QStringLiteral("01/04/2025"), QStringLiteral("31/03/2026"));
        test::changeCompany(five, [](config::CompanyDetails& c) {
            c.remarks = QStringLiteral("Year five");
            c.comp_N = QStringLiteral("New Name");
            c.cadd2 = QStringLiteral("New Road");
            c.cadd5 = QStringLiteral("98450");
        });
    }
};

// The desktop's labels, or none when no desktop is open.
std::optional<DesktopWindow::Controls> desktop()
{
    DesktopWindow* d = Windows::find<DesktopWindow>();
    if (!d)
        return std::nullopt;
    return d->controls();
}

}  // namespace

TEST(SelectYearWindow, EnterOnAListedYearMakesItTheWorkingYearAndEnterAgainCloses)
{
    TwoYearFile file;
    ASSERT_TRUE(file.ok());
    Windows::showChild<DesktopWindow>();
    QPointer<SelectYearWindow> window = Windows::show<SelectYearWindow>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* box = &window->controls().yearBox;
    auto* list = &window->controls().years;
    EXPECT_EQ(window->objectName(), "FRMFYSL");
    ASSERT_EQ(list->count(), 2);
    EXPECT_TRUE(box->hasFocus());

    // The first Down only moves the focus into the list, on row 0. The second moves to row 1, so
    // Return takes year 5 and not year 4.
    QTest::keyClick(box, Qt::Key_Down);
    ASSERT_TRUE(list->hasFocus());
    EXPECT_EQ(list->currentRow(), 0);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);

    EXPECT_EQ(test::session().YEAR_CODE, 5);
    EXPECT_EQ(test::session().COMP_N, "New Name");
    EXPECT_EQ(test::session().CADD5, "98450")
        << "the line as stored, without the start-up's caption";
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->text(), "Year five");
    // Stops the test if no desktop is found, as the lines below dereference the optional.
    ASSERT_TRUE(desktop());
    EXPECT_EQ(desktop()->company.text(), "New Name");
    EXPECT_EQ(desktop()->address.text(), "New Road");

    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();
    // Closing may also delete the window, so the QPointer is tested for null before use; box and
    // list are not touched after this Enter.
    EXPECT_TRUE(window.isNull() || !window->isVisible()) << "the window closes";
    ASSERT_TRUE(desktop());
    EXPECT_EQ(desktop()->year.text(), "Year five");
    Windows::closeAll();
}

TEST(SelectYearWindow, EnterInTheEmptyBoxFirstShowsTheListThenCloses)
{
    TwoYearFile file;
    ASSERT_TRUE(file.ok());
    QPointer<SelectYearWindow> window = Windows::show<SelectYearWindow>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* box = &window->controls().yearBox;
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(window->controls().years.isVisible());
    EXPECT_TRUE(window->isVisible());
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isNull() || !window->isVisible());
    // Year 4 still being the session's year shows that closing on an empty box leaves it
    // unchanged.
    EXPECT_EQ(test::session().YEAR_CODE, 4) << "no year was loaded";
    Windows::closeAll();
}
