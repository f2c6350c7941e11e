/*
 * Checks the second login window, which hands the running session to another user while the main
 * window stays open. The fixture stores three users, fills the shared session as BOOKS and only
 * then builds the main window. Tests open the login window by its menu command or by open(), work
 * it with typed keys or through its controls, and read the outcome from the scripted messages, the
 * focus and the session.
 */
#include "ui/shell/second_login_window.h"
#include "engine/shell/passwords.h"
#include "engine/shell/users.h"
#include "support/cheap_passwords.h"
#include "support/qt_printers.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/kit/messages.h"
#include "ui/kit/twips.h"
#include "ui/shell/main_window.h"
#include "ui/shell/menu_tree.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace lekha;
using namespace lekha::ui;

namespace {

// The windows are declared after the data file and the message scope, so they are destroyed before
// them even without TearDown.
struct SecondLogin : ::testing::Test {
    test::CheapPasswords cheap;
    test::TestDataFile file;
    ScriptedMessagesScope messages;
    std::unique_ptr<MainWindow> main;
    std::unique_ptr<SecondLoginWindow> w;

    void SetUp() override
    {
        ASSERT_TRUE(file.ok()) << file.error().toStdString();
        ASSERT_TRUE(
            shell::createFirstUsers(test::workingBooks(), {{"OWNER", "BOSS1", shell::kTypeSuadm},
                                                           {"BOOKS", "LEDGER", shell::kTypeSadm}})
                .ok());
        // Inserted directly, so the row holds a name in small letters and a type of four blanks,
        // with the password hashed.
        file.exec(
            "INSERT INTO usm (USER_NAME, PASS, P_TYPE, md1, md2, md27, md28) "
            "VALUES (?, ?, ?, 3, 1, NULL, NULL)",
            {"meena", shell::hashPassword("Sale 1"), "    "});
        // The program runs, logged in as the bookkeeper.
        test::session().USER_NAME = QStringLiteral("BOOKS");
        test::session().USER_TYPE = shell::kTypeSadm;
        main = std::make_unique<MainWindow>();
        main->show();
    }
    void TearDown() override
    {
        // Null when a test opened its window through the menu or has already reset it.
        if (w)
            w->close();
        w.reset();
        main.reset();
    }

    // Waits for activation because focus() reads the application's focus widget, which is null
    // until one of its windows is active.
    void open()
    {
        w = std::make_unique<SecondLoginWindow>();
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    // Looked up at each call, so typed keys follow the focus as Enter moves it from box to box.
    static QWidget* focus() { return QApplication::focusWidget(); }
    static void keys(const QString& text) { QTest::keyClicks(focus(), text); }
    static void enter() { QTest::keyClick(focus(), Qt::Key_Return); }
};

}  // namespace

TEST_F(SecondLogin, IsOfferedFromTheUtilityMenuToEveryUser)
{
    test::session().USER_TYPE = QStringLiteral("    ");
    ASSERT_NE(main->menuAction("USLOG"), nullptr);
    EXPECT_EQ(main->menuAction("USLOG")->text(), "SECOND LOGIN");
    EXPECT_TRUE(main->menuAction("USLOG")->isEnabled());
    EXPECT_EQ(runCommand("USLOG"), CommandResult::Opened);
    EXPECT_TRUE(messages->texts().isEmpty());
    // The new window may not be active yet; the loop below then finds it among the top-level
    // widgets.
    auto* opened = qobject_cast<SecondLoginWindow*>(QApplication::activeWindow());
    for (QWidget* top : QApplication::topLevelWidgets())
        if (!opened)
            opened = qobject_cast<SecondLoginWindow*>(top);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->objectName(), "MSC");
    EXPECT_EQ(opened->windowTitle(), "Login");
    opened->close();
}

TEST_F(SecondLogin, ANameStoredInSmallLettersIsFoundAndItsUserTakesOver)
{
    open();
    QSignalSpy loggedIn(w.get(), &SecondLoginWindow::loggedIn);
    keys("meena");
    // The box shows capitals while the row holds "meena". The session ends with "meena", so the
    // lookup ignores case and the stored spelling is what the session takes.
    EXPECT_EQ(w->controls().name.text(), "MEENA");
    enter();
    EXPECT_EQ(focus(), &w->controls().password);
    keys("Sale 1");
    enter();
    EXPECT_EQ(focus(), &w->controls().ok);
    // The third Enter presses OK; the first two only moved from name to password and from password
    // to OK.
    enter();
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(" | ").toStdString();
    EXPECT_EQ(loggedIn.count(), 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(test::session().USER_NAME, "meena");
    EXPECT_EQ(test::session().USER_TYPE, "    ");
    EXPECT_FALSE(test::session().JUST_LOGGED_IN);
    EXPECT_TRUE(main->isVisible());
    // The rights follow the new user.
    messages->clear();
    EXPECT_EQ(runCommand("CNFG"), CommandResult::Refused);
}

// OWNER has a higher type than BOOKS. The session must keep both its name and its type, and ADM
// stays refused, so nothing of the typed user is taken over before the password matches.
TEST_F(SecondLogin, AWrongPasswordLendsNobodyTheTypeOfTheNameTyped)
{
    open();
    w->controls().name.setText("OWNER");
    w->controls().password.setText("guess");
    w->ok();
    EXPECT_EQ(messages->texts(), QStringList{"PASSWORD IS NOT CORRECT"});
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->controls().password.text(), "guess") << "the window keeps its texts";
    EXPECT_EQ(test::session().USER_NAME, "BOOKS");
    EXPECT_EQ(test::session().USER_TYPE, shell::kTypeSadm);
    EXPECT_EQ(runCommand("ADM"), CommandResult::Refused);
}

// The password is tested exactly as typed: blanks before or after it make another password.
// The stored passwords keep their form (the text without the blanks around it, as the main
// login tests it), so each opens typed as it was stored.
TEST_F(SecondLogin, ThePasswordIsTestedAsTypedBlanksIncluded)
{
    struct Case {
        const char* typed;
        bool logsIn;
    };
    // The one case that logs in stands last, because the loop puts back the session's name but not
    // its type.
    const Case cases[] = {
        {" BOSS1", false}, {"BOSS1 ", false}, {" BOSS1 ", false}, {"boss1", false}, {"BOSS1", true},
    };
    for (const Case& c : cases) {
        open();
        messages->clear();
        w->controls().name.setText("OWNER");
        w->controls().password.setText(QString::fromLatin1(c.typed));
        w->ok();
        EXPECT_EQ(messages->texts(),
                  c.logsIn ? QStringList() : QStringList{"PASSWORD IS NOT CORRECT"})
            << c.typed;
        EXPECT_EQ(test::session().USER_NAME, c.logsIn ? "OWNER" : "BOOKS") << c.typed;
        test::session().USER_NAME = QStringLiteral("BOOKS");
        w.reset();
    }
}

TEST_F(SecondLogin, AnUnknownNameOrANameWithBlanksIsNotFound)
{
    open();
    // BOSS1 is OWNER's right password, so each refusal comes from the name alone. The name with
    // quotes must be matched as plain text, like the others.
    for (const char* name : {"NOBODY", " OWNER", "OWNER ", "X' OR 'A'='A"}) {
        messages->clear();
        w->controls().name.setText(QString::fromLatin1(name));
        w->controls().password.setText("BOSS1");
        w->ok();
        EXPECT_EQ(messages->texts(), QStringList{"USER NAME NOT FOUND"}) << name;
        EXPECT_EQ(test::session().USER_NAME, "BOOKS") << name;
    }
    EXPECT_TRUE(w->isVisible());
}

TEST_F(SecondLogin, EnterInABlankBoxDoesNotMoveOn)
{
    open();
    // Blanks alone count as empty, so Enter leaves the focus where it is; the same holds for the
    // password below.
    keys("   ");
    enter();
    EXPECT_EQ(focus(), &w->controls().name);
    w->controls().name.setText("OWNER");
    enter();
    ASSERT_EQ(focus(), &w->controls().password);
    keys("  ");
    enter();
    EXPECT_EQ(focus(), &w->controls().password);
}

TEST_F(SecondLogin, TakesItsSizeAndPutsOkAndCancelAtTheirPlacesEachTimeItIsActivated)
{
    open();
    const auto fromLeftEdge = [this](const QPushButton& button) {
        return button.mapTo(w.get(), QPoint(0, 0)).x();
    };
    // The first pass ends by spoiling the size and activating the window again, so the second pass
    // finds the designed size only if activation restores it.
    for (int activation = 0; activation < 2; ++activation) {
        EXPECT_EQ(w->frameGeometry().size(), pxSize(6000, 5000));
        EXPECT_EQ(fromLeftEdge(w->controls().ok), px(2000));
        EXPECT_EQ(fromLeftEdge(w->controls().cancel), px(3000));
        EXPECT_TRUE(w->controls().cancel.isVisible());
        w->resize(pxSize(9000, 7000));
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
}
