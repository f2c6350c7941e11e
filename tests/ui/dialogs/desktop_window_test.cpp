/*
 * Clicks the desktop's push buttons and checks what they open, refuse or close. Fake windows take
 * the place of real ones under a window name and record how often they were opened and with what,
 * so a test sets up its fakes first and clicks afterwards. The user type lives in the shared test
 * session, and a scripted message scope collects the texts shown and supplies the yes or no
 * answers. Tests that need the frame build a MainWindow and take the desktop from it, the others
 * build a DesktopWindow alone.
 */
#include "ui/dialogs/desktop_window.h"

#include "support/fake_window.h"
#include "support/qt_print.h"
#include "support/stored_settings.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "ui/kit/messages.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_openers.h"
#include "ui/shell/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <vector>

using namespace lekha;
using namespace lekha::ui;
using lekha::test::FakeWindow;
using lekha::test::TestDataFile;

namespace {

// Searches the whole child tree by object name and gives null when nothing matches, so a caller
// that dereferences the result at once relies on the name being there.
QPushButton* button(QWidget* desktop, const char* name)
{
    return desktop->findChild<QPushButton*>(QString::fromLatin1(name));
}

// The ASSERTs leave this helper alone, not the test that called it. The enabled check comes before
// the click because Qt delivers no click to a disabled button, and the test would then fail later
// with a less telling message.
void click(QWidget* desktop, const char* name)
{
    QPushButton* b = button(desktop, name);
    ASSERT_NE(b, nullptr) << name;
    ASSERT_TRUE(b->isEnabled()) << name;
    QTest::mouseClick(b, Qt::LeftButton);
}

// Every window the desktop opens, standing in until the real one is built.
struct AllWindows {
    // Held by pointer, so a fake keeps its address while the vector grows.
    std::vector<std::unique_ptr<FakeWindow>> fakes;
    AllWindows()
    {
        for (const char* w : {"FRMACN", "FRMSC", "FRM_OD_L", "FRMDBT_LIST", "FRMSMS", "FRMREMI",
                              "FRMREMINL", "FRMNKOT", "FRMNKOTO", "FRMPUR2", "FRMSRR2", "FRMPRR2",
                              "FRMST_J_OUT", "FRMLIST", "FRMRPL"})
            fakes.push_back(std::make_unique<FakeWindow>(w));
    }
    // Gives -1 for a name that has no fake, so a misspelt name cannot pass for a window that was
    // opened zero times.
    int opened(const char* w) const
    {
        for (const auto& f : fakes)
            if (f->name == QLatin1String(w))
                return f->opened;
        return -1;
    }
    int total() const
    {
        int n = 0;
        for (const auto& f : fakes)
            n += f->opened;
        return n;
    }
};

}  // namespace

TEST(DesktopButtons, GatedButtonsRefuseEveryoneButTheAdministrator)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // Set up before the desktop, because this test never calls enableButtons() and click() insists
    // on an enabled button.
    AllWindows windows;
    ScriptedMessagesScope messages;
    DesktopWindow desktop;
    // The refusals differ in letter case from button to button and are compared exactly, so the
    // expected text stands beside its button.
    const struct {
        const char* button;
        const char* refusal;
    } gated[] = {{"Command4", "You are not Authorised"}, {"Command5", "YOU ARE NOT AUTHORISED"},
                 {"Command6", "You are not Authorised"}, {"Command15", "YOU ARE NOT AUTHORISED"},
                 {"Command7", "You are not Authorised"}, {"Command14", "You are not Authorised"},
                 {"Command16", "YOU ARE NOT AUTHORISED"}};
    // Near misses of the accepted type: "sadm" shows that the letter case counts, and the empty
    // string stands for a session without a type.
    for (const char* type : {"SUADM", "ADM", "sadm", ""}) {
        test::session().USER_TYPE = type;
        for (const auto& g : gated) {
            // Cleared before the click, so the comparison below proves exactly one message for
            // this button and this user type.
            messages->clear();
            click(&desktop, g.button);
            EXPECT_EQ(messages->texts(), QStringList({g.refusal})) << g.button << type;
        }
    }
    // Checked once after 4 user types times 7 buttons, so 28 refused clicks together must have
    // opened nothing.
    EXPECT_EQ(windows.total(), 0) << "a refused user opens nothing";

    test::session().USER_TYPE = "SADM";
    messages->clear();
    for (const auto& g : gated)
        click(&desktop, g.button);
    EXPECT_TRUE(messages->texts().isEmpty());
    // One window for each of the seven gated buttons. A count of exactly 1 also means that the
    // single accepted click opened it once.
    for (const char* w :
         {"FRMDBT_LIST", "FRMSMS", "FRMREMI", "FRMREMINL", "FRMNKOT", "FRMLIST", "FRMRPL"})
        EXPECT_EQ(windows.opened(w), 1) << w;
}

TEST(DesktopButtons, EachButtonOpensItsWindowAndTheReportButtonsHandTheirReport)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // Command7, Command14 and Command16 in the table below refuse other user types, so the
    // accepted type is set for the whole run.
    test::session().USER_TYPE = "SADM";
    DesktopWindow desktop;
    const struct {
        const char* button;
        const char* window;
    } cases[] = {
        {"Command1", "FRMACN"},   {"Command3", "FRM_OD_L"},     {"Command7", "FRMNKOT"},
        {"Command8", "FRMNKOTO"}, {"Command9", "FRMPUR2"},      {"Command10", "FRMSRR2"},
        {"Command11", "FRMPRR2"}, {"Command12", "FRMST_J_OUT"}, {"Command14", "FRMLIST"},
        {"Command16", "FRMRPL"},
    };
    QMap<QString, QString> reports;  // button: the tag of the report it handed its window
    for (const auto& c : cases) {
        // The fake lasts for one pass of the loop, so the button states are refreshed after it is
        // made and before the click.
        FakeWindow window(c.window);
        desktop.enableButtons();
        click(&desktop, c.button);
        EXPECT_EQ(window.opened, 1) << c.button;
        // Buttons that hand over no report leave no entry in the map. Comparing the whole map
        // afterwards therefore also proves that the other eight buttons passed none.
        if (window.last.report)
            reports.insert(c.button, dialogs::tagOf(*window.last.report));
    }
    EXPECT_EQ(reports,
              (QMap<QString, QString>{{"Command14", "FRMSTOCK"}, {"Command16", "FRMOLED"}}));
}

TEST(DesktopButtons, ProductMasterAlwaysOpensEmptyForTheProductTag)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    FakeWindow product("FRMSC");
    DesktopWindow desktop;
    click(&desktop, "Command2");
    EXPECT_EQ(product.opened, 1);
    EXPECT_TRUE(product.last.name.isEmpty()) << "no product is handed over";
    EXPECT_EQ(product.last.by, OpenedBy::Desktop);
}

TEST(DesktopButtons, AButtonWaitsDisabledUntilItsWindowIsBuilt)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    test::session().USER_TYPE = "SADM";  // the stock button is kept for the administrators
    // The report option window taken away for a while, as one not built yet.
    struct Without {
        // set() returns the opener it replaces, so this one member both empties the entry and
        // keeps the old opener. The destructor puts it back even when an ASSERT ends the test
        // early, which later tests in the same process depend on.
        WindowOpeners::Opener built = WindowOpeners::set(QStringLiteral("FRMLIST"), {});
        ~Without() { WindowOpeners::set(QStringLiteral("FRMLIST"), built); }
    } without;
    DesktopWindow desktop;
    desktop.show();
    EXPECT_FALSE(button(&desktop, "Command14")->isEnabled()) << "no report option window";
    EXPECT_TRUE(button(&desktop, "Command13")->isEnabled()) << "Quit needs no window";
    // Declared after the guard and so destroyed before it, which makes the guard's restored opener
    // the last one set.
    FakeWindow stock("FRMLIST");
    // The desktop already exists, so the button is brought up to date by this call before it is
    // checked again.
    desktop.enableButtons();
    EXPECT_TRUE(button(&desktop, "Command14")->isEnabled());
    click(&desktop, "Command14");
    EXPECT_EQ(stock.opened, 1);
    EXPECT_TRUE(button(&desktop, "Command12")->isEnabled()) << "the breakage window";
}

TEST(DesktopButtons, ButtonsStandInTheirColumnsWithTheirFaces)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // Stored before the frame is built, so that the desktop is laid out for this size. The right
    // column ends at 16800 + 3135 = 19935, which fits in the width of 20500.
    test::storeConfiguration({{"s_height", "10000"}, {"s_WIDTH", "20500"}});
    MainWindow window;
    window.show();
    DesktopWindow* desktop = window.desktop();
    ASSERT_NE(desktop, nullptr);
    EXPECT_EQ(button(desktop, "Command1")->text(), "Ledger Creation");
    EXPECT_EQ(button(desktop, "Command12")->text(), "Breakage/Expiry");
    EXPECT_EQ(button(desktop, "Command13")->text(), "Quit");
    // The numbers are twips, which pxRect converts, so the expectation follows the same rounding
    // to pixels as the helper.
    EXPECT_EQ(button(desktop, "Command1")->geometry(), pxRect(0, 360, 3135, 495));
    EXPECT_EQ(button(desktop, "Command13")->geometry(), pxRect(0, 7200, 3135, 495));
    EXPECT_EQ(button(desktop, "Command16")->geometry(), pxRect(16800, 7320, 3135, 495));
    EXPECT_EQ(button(desktop, "Command7")->geometry(), pxRect(16800, 480, 3135, 495));
}

TEST(DesktopButtons, OnANarrowDesktopTheRightColumnStaysInReach)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // At a width of 12000 the right column's usual left edge of 16800 would lie outside the
    // desktop, so it has to move in.
    test::storeConfiguration({{"s_height", "9000"}, {"s_WIDTH", "12000"}});
    MainWindow window;
    window.show();
    DesktopWindow* desktop = window.desktop();
    ASSERT_NE(desktop, nullptr);
    const QRect order = button(desktop, "Command7")->geometry();
    EXPECT_LE(order.right(), desktop->width());
    // QRect::right() is the last pixel inside the rectangle, so a greater left edge means that the
    // two columns do not overlap.
    EXPECT_GT(order.left(), button(desktop, "Command1")->geometry().right());
}

TEST(DesktopQuit, NoKeepsTheDesktopAndYesClosesItWithTheFrame)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ScriptedMessagesScope messages;
    // The frame deletes itself on close, so no smart pointer owns it. The QPointers turn null at
    // deletion and show whether it happened.
    QPointer<MainWindow> window = new MainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    QPointer<DesktopWindow> desktop = window->desktop();
    ASSERT_TRUE(desktop);
    // The answer is set before the click, because the question is asked while the click is being
    // handled.
    messages->answer(false);
    click(desktop, "Command13");
    EXPECT_EQ(messages->texts(), QStringList({"want to exit"}));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(desktop->isVisible());

    messages->clear();
    messages->answer(true);
    click(desktop, "Command13");
    EXPECT_EQ(messages->texts(), QStringList({"want to exit"})) << "no backup question";
    // No event loop runs here, so the deletions that closing has queued must be delivered by hand
    // before the pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(desktop.isNull());
    EXPECT_TRUE(window.isNull());
}

TEST(DesktopButtons, TheButtonsOfTheBuiltWindowsAreTheEnabledOnes)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    MainWindow window;
    window.show();
    DesktopWindow* desktop = window.desktop();
    ASSERT_NE(desktop, nullptr);
    const struct {
        const char* button;
        const char* window;
    } buttons[] = {{"Command1", "FRMACN"},       {"Command2", "FRMSC"},    {"Command3", "FRM_OD_L"},
                   {"Command4", "FRMDBT_LIST"},  {"Command5", "FRMSMS"},   {"Command6", "FRMREMI"},
                   {"Command15", "FRMREMINL"},   {"Command7", "FRMNKOT"},  {"Command8", "FRMNKOTO"},
                   {"Command9", "FRMPUR2"},      {"Command10", "FRMSRR2"}, {"Command11", "FRMPRR2"},
                   {"Command12", "FRMST_J_OUT"}, {"Command14", "FRMLIST"}, {"Command16", "FRMRPL"}};
    // Compares with the registry itself instead of a fixed list, so the test holds whichever of
    // these windows have an opener.
    for (const auto& b : buttons)
        EXPECT_EQ(button(desktop, b.button)->isEnabled(), WindowOpeners::has(b.window)) << b.button;

    ASSERT_TRUE(WindowOpeners::has("FRMACN")) << "the account master is built";
    click(desktop, "Command1");
    QWidget* master = nullptr;
    // The click hands back no pointer, so the window is looked up by its object name. The
    // visibility check passes over a hidden window of the same name.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "FRMACN" && top->isVisible())
            master = top;
    ASSERT_NE(master, nullptr);
    master->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
