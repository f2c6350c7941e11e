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

struct OpenWindow {
    CreateYearWindow window;
    OpenWindow()
    {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    template <class W = QWidget>
    W* child(const char* name)
    {
        return window.findChild<W*>(QString::fromLatin1(name));
    }
};

// The year after the newest, year `code`, labelled "Year <code>" for "Company <code>".
void addYear(TestDataFile& file, int code)
{
    (void)file;
    const QString start = QStringLiteral("01/04/%1").arg(2025 + code);
    const QString end = QStringLiteral("31/03/%1").arg(2026 + code);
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
    test::session().YEAR_CODE = 5;
    OpenWindow open;

    EXPECT_EQ(open.window.objectName(), "FRMFNCDT");
    EXPECT_EQ(open.window.windowTitle(), "CREATE FINANCIAL YEAR");
    EXPECT_EQ(open.window.sourceYear(), 6);
    EXPECT_EQ(test::session().YEAR_CODE, 5) << "opening the window leaves the working year";
    EXPECT_EQ(open.child<DateBox>("txtdt1")->dateText(), "  /  /    ");
    EXPECT_EQ(open.child<DateBox>("TXTDT2")->dateText(), "  /  /    ");
    EXPECT_TRUE(open.child<QLineEdit>("TXT_CMP")->text().isEmpty());
    EXPECT_TRUE(open.child("txtdt1")->hasFocus());
    for (const char* shown : {"LBL1", "LBL2", "Label1", "txtdt1", "TXTDT2", "TXT_CMP", "Command1"})
        EXPECT_TRUE(open.child(shown)->isVisible()) << shown;
    for (const char* hidden : {"Command2", "Command3", "Command4", "TXTRDTW", "texta", "TEXTB"})
        EXPECT_FALSE(open.child(hidden)->isVisible()) << hidden;
    EXPECT_EQ(open.child<QLabel>("LBL1")->buddy(), open.child("txtdt1"));
}

TEST(CreateYearWindow, EnterLeadsThroughTheDatesAndOkCreatesTheYear)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    test::changeCompany(4,
                        [](config::CompanyDetails& c) { c.remarks = QStringLiteral("Year four"); });
    ScriptedMessagesScope messages;
    OpenWindow open;
    QWidget* start = open.child("txtdt1");
    QWidget* end = open.child("TXTDT2");

    QTest::keyClick(start, Qt::Key_Return);
    EXPECT_EQ(messages->texts(), QStringList{"DATE IS NOT VALIED"});
    EXPECT_TRUE(start->hasFocus());

    QTest::keyClicks(start, QStringLiteral("01042025"));
    QTest::keyClick(start, Qt::Key_Return);
    ASSERT_TRUE(end->hasFocus());

    QTest::keyClicks(end, QStringLiteral("31032025"));
    QTest::keyClick(end, Qt::Key_Return);
    EXPECT_EQ(messages->texts().last(), "END DATE MUST BE >= STARTING DATE");
    EXPECT_TRUE(end->hasFocus());

    open.child<DateBox>("TXTDT2")->clearDate();
    QTest::keyClicks(end, QStringLiteral("31032026"));
    QTest::keyClick(end, Qt::Key_Return);
    EXPECT_TRUE(open.child("Command1")->hasFocus());

    open.child<QLineEdit>("TXT_CMP")->setText(QStringLiteral("  SHOP "));
    messages->clear();
    QTest::keyClick(open.child("Command1"), Qt::Key_Return);
    EXPECT_EQ(messages->texts(), QStringList{"FINIANCIAL YEAR CREATED SUCCESSFULLY"});
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT remarks FROM FFYR WHERE YCODE = 5")).toString(),
              "01/04/2025 - 31/03/2026( SHOP  )");
    EXPECT_EQ(test::session().YEAR_CODE, 4);
    EXPECT_EQ(test::session().TARGET_YEAR_CODE, 5);

    messages->clear();
    open.child<QPushButton>("Command1")->click();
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
        open.child<DateBox>("txtdt1")->setDateText(QString::fromLatin1(c.start));
        open.child<DateBox>("TXTDT2")->setDateText(QString::fromLatin1(c.end));
        open.child<QPushButton>("Command1")->click();
        EXPECT_EQ(messages->texts(), QStringList{c.message});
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
    open.child<QPushButton>("Command2")->click();
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name IN "
                                         "('5ACCOUNT', '4ACCOUNT', 'SC')"))
                  .toInt(),
              2);
}
