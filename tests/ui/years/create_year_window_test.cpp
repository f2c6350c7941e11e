/*
 * Drives the create-year window on screen against a temporary data file, by key presses and
 * clicks, and checks focus, messages, stored rows and the session. A test makes its data file
 * first, then the scripted messages where it uses them, and the window last, so the window is
 * destroyed before what it works on. The file starts with one year, code 4, so the next one made
 * is 5.
 */
#include "ui/years/create_year_window.h"

#include "engine/db/database.h"
#include "support/made_years.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "ui/kit/date_box.h"
#include "ui/kit/messages.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace lekha;
using namespace lekha::ui;
using lekha::test::TestDataFile;

namespace {

// Waits until the window is active, because a widget reports focus only in an active window and
// the tests check where the cursor lands.
struct OpenWindow {
    CreateYearWindow window;
    OpenWindow()
    {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    CreateYearWindow::Controls c() const { return window.controls(); }
};

// The year after the newest, year `code`, labelled "Year <code>" for "Company <code>".
void addYear(TestDataFile& file, int code)
{
    (void)file;
    // Code 5 gives 01/04/2030 to 31/03/2031 and code 6 the twelve months after it, so years added
    // in rising order never overlap.
    const QString start = QStringLiteral("01/04/%1").arg(2025 + code);
    const QString end = QStringLiteral("31/03/%1").arg(2026 + code);
    // The new year is made from the one before it, so codes must be added in order without gaps. A
    // failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_EQ(test::addNextYear(qint16(code - 1), start, end), code);
    test::changeCompany(qint16(code), [code](config::CompanyDetails& c) {
        c.remarks = QStringLiteral("Year %1").arg(code);
        c.comp_N = QStringLiteral("Company %1").arg(code);
    });
}

}  // namespace

TEST(CreateYearWindow, OpensBlankOnTheNewestYearWithoutChangingTheWorkingYear)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addYear(file, 5);
    addYear(file, 6);
    // The working year is set to 5 while 6 is the newest, so a source year of 6 can only come from
    // the newest year.
    test::session().YEAR_CODE = 5;
    OpenWindow open;

    EXPECT_EQ(open.window.objectName(), "FRMFNCDT");
    EXPECT_EQ(open.window.windowTitle(), "CREATE FINANCIAL YEAR");
    EXPECT_EQ(open.window.sourceYear(), 6);
    EXPECT_EQ(test::session().YEAR_CODE, 5) << "opening the window leaves the working year";
    EXPECT_EQ(open.c().start.dateText(), "  /  /    ");
    EXPECT_EQ(open.c().end.dateText(), "  /  /    ");
    EXPECT_TRUE(open.c().shortName.text().isEmpty());
    EXPECT_TRUE(open.c().start.hasFocus());
    const CreateYearWindow::Controls c = open.c();
    for (const QWidget* shown :
         std::initializer_list<const QWidget*>{&c.startCaption, &c.endCaption, &c.shortNameCaption,
                                               &c.start, &c.end, &c.shortName, &c.ok})
        EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
    // A child of an unshown window also counts as not visible, so this means something only
    // because the window is already shown.
    for (const QWidget* hidden : std::initializer_list<const QWidget*>{
             &c.deleteTables, &c.masterCopy, &c.command4, &c.typedDate, &c.scratchA, &c.scratchB})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_EQ(open.c().startCaption.buddy(), &open.c().start);
}

TEST(CreateYearWindow, EnterLeadsThroughTheDatesAndOkCreatesTheYear)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    test::changeCompany(4,
                        [](config::CompanyDetails& c) { c.remarks = QStringLiteral("Year four"); });
    ScriptedMessagesScope messages;
    OpenWindow open;
    QWidget* start = &open.c().start;
    QWidget* end = &open.c().end;

    QTest::keyClick(start, Qt::Key_Return);
    EXPECT_EQ(messages->texts(), QStringList{"DATE IS NOT VALIED"});
    EXPECT_TRUE(start->hasFocus());

    QTest::keyClicks(start, QStringLiteral("01042025"));
    QTest::keyClick(start, Qt::Key_Return);
    ASSERT_TRUE(end->hasFocus());

    // One day before the start date, so the end is refused and focus stays in its box.
    QTest::keyClicks(end, QStringLiteral("31032025"));
    QTest::keyClick(end, Qt::Key_Return);
    EXPECT_EQ(messages->texts().last(), "END DATE MUST BE >= STARTING DATE");
    EXPECT_TRUE(end->hasFocus());

    open.c().end.clearDate();
    QTest::keyClicks(end, QStringLiteral("31032026"));
    QTest::keyClick(end, Qt::Key_Return);
    EXPECT_TRUE(open.c().ok.hasFocus());

    // Two spaces before the name and one after are stored as one before and two after: the label
    // does not keep the spacing as typed.
    open.c().shortName.setText(QStringLiteral("  SHOP "));
    messages->clear();
    QTest::keyClick(&open.c().ok, Qt::Key_Return);
    EXPECT_EQ(messages->texts(), QStringList{"FINIANCIAL YEAR CREATED SUCCESSFULLY"});
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT remarks FROM FFYR WHERE YCODE = 5")).toString(),
              "01/04/2025 - 31/03/2026( SHOP  )");
    EXPECT_EQ(test::session().YEAR_CODE, 4);
    EXPECT_EQ(test::session().TARGET_YEAR_CODE, 5);

    // The same dates are still in the boxes, so a second OK asks for the year just made.
    messages->clear();
    open.c().ok.click();
    EXPECT_EQ(messages->texts(), QStringList{"THIS FINANCIAL YEAR ALREADY EXISTS"});
}

TEST(CreateYearWindow, OkWithAnImpossibleDateOrAnEndBeforeTheStartSaysSo)
{
    const struct {
        const char* start;
        const char* end;
        const char* message;
    } cases[] = {
        {"31/02/2025", "31/03/2026", "DATE IS NOT CORRECT"},
        {"01/04/2025", "31/03/2025", "END DATE MUST BE >= STARTING DATE"},
    };
    for (const auto& c : cases) {
        TestDataFile file;
        ASSERT_TRUE(file.ok());
        ScriptedMessagesScope messages;
        OpenWindow open;
        // Setting the text directly sends no Enter, so the check that answers is the one OK makes
        // itself.
        open.c().start.setDateText(QString::fromLatin1(c.start));
        open.c().end.setDateText(QString::fromLatin1(c.end));
        open.c().ok.click();
        EXPECT_EQ(messages->texts(), QStringList{c.message});
        // The count stays at the one year the file began with, so a refused OK adds no row.
        EXPECT_EQ(file.scalar(QStringLiteral("SELECT COUNT(*) FROM FFYR")).toInt(), 1);
    }
}

TEST(CreateYearWindow, TheHiddenDeleteDropsOnlyTheNextYearsLeftovers)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    file.exec(QStringLiteral("CREATE TABLE \"5ACCOUNT\" (NAME TEXT)"));
    ScriptedMessagesScope messages;
    OpenWindow open;
    // click() works on a hidden button, which no mouse could reach.
    open.c().deleteTables.click();
    EXPECT_TRUE(messages->texts().isEmpty());
    // With nothing dropped the count would be 3; 2 leaves the current year's 4ACCOUNT and the
    // unnumbered SC.
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name IN "
                                         "('5ACCOUNT', '4ACCOUNT', 'SC')"))
                  .toInt(),
              2);
}
