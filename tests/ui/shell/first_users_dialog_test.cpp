/*
 * Starts a login window on a data file without users and drives the setup dialog that comes up as
 * its child, mostly by keys sent to whatever box has the focus. The fixture owns the data file,
 * the recorded messages and the login window; the tests get the dialog from start() and then check
 * the messages, the focus and the rows of usm. Since typing follows the focus, the order of the
 * keys is itself part of what is tested.
 */
#include "ui/shell/first_users_dialog.h"
#include "engine/shell/passwords.h"
#include "engine/shell/users.h"
#include "support/cheap_passwords.h"
#include "support/found.h"
#include "support/qt_printers.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/kit/messages.h"
#include "ui/shell/login_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace lekha;
using namespace lekha::ui;

namespace {

const QString kMade = QStringLiteral("The users have been made. Log in as one of them.");

// Members are destroyed in reverse order, so the data file and the message scope outlive the login
// window that uses them.
struct FirstStart : ::testing::Test {
    test::CheapPasswords cheap;
    test::TestDataFile file;
    ScriptedMessagesScope messages;
    std::unique_ptr<LoginWindow> login;

    void SetUp() override { ASSERT_TRUE(file.ok()) << file.error().toStdString(); }
    void TearDown() override
    {
        // Still null when SetUp failed or the test ended before start(), as TearDown runs in those
        // cases too.
        if (login)
            login->close();
        login.reset();
    }

    // Shows the login on the new data file and waits for the setup it offers.
    FirstUsersDialog* start()
    {
        login = std::make_unique<LoginWindow>();
        login->show();
        FirstUsersDialog* dialog = nullptr;
        // ASSERT_TRUE returns void from its function, so it cannot stand directly in start(),
        // which returns a pointer. In the lambda it ends only the lambda; a timeout then leaves
        // dialog null, and the caller's own ASSERT_TRUE stops the test.
        [&] {
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return (dialog = login->findChild<FirstUsersDialog*>()) != nullptr; }, 2000));
        }();
        // Until the dialog is the active window there may be no focus widget for the keys to go
        // to.
        if (dialog) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        }
        return dialog;
    }

    // Asked anew for each key press, so when Enter moves the focus the next text lands in the next
    // box.
    static QWidget* focus() { return QApplication::focusWidget(); }
    static void keys(const QString& text) { QTest::keyClicks(focus(), text); }
    static void enter() { QTest::keyClick(focus(), Qt::Key_Return); }
    // Name, password and the password again, each ended by Enter.
    static void group(const QString& name, const QString& password, const QString& again)
    {
        // The third Enter leaves the group: from SUADM to the SADM name, from there to the ADM
        // name, and from ADM to the create button.
        for (const QString& text : {name, password, again}) {
            keys(text);
            enter();
        }
    }
    int rows() { return file.scalar("SELECT COUNT(*) FROM usm").toInt(); }
};

}  // namespace

TEST_F(FirstStart, TheSetupMakesTheFirstUsersAndTheSadmUserLogsIn)
{
    FirstUsersDialog* dialog = start();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(focus(), &dialog->controls().suadm.name);
    group("Owner", "own pass", "own pass");
    EXPECT_EQ(focus(), &dialog->controls().sadm.name);
    group("Books", "ledger9", "ledger9");
    EXPECT_EQ(focus(), &dialog->controls().adm.name);
    enter();  // no ADM user
    ASSERT_EQ(focus(), &dialog->controls().create);
    enter();
    EXPECT_EQ(messages->texts(), QStringList{kMade});
    // The dialog counts as gone only when it is no longer a child of the login, so events are run
    // until findChild gives null.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !login->findChild<FirstUsersDialog*>(); }));
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(test::found(shell::findUser(test::workingBooks(), "Owner"))->P_TYPE,
              shell::kTypeSuadm);
    EXPECT_EQ(test::found(shell::findUser(test::workingBooks(), "Books"))->P_TYPE,
              shell::kTypeSadm);
    // Looks for the typed password inside the stored text, so a PASS that merely wraps it would be
    // caught as well.
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM usm WHERE PASS LIKE '%ledger9%'").toInt(), 0);

    ASSERT_TRUE(QTest::qWaitForWindowActive(login.get()));
    ASSERT_EQ(focus(), &login->controls().user);
    // Drops the kMade message, so that the check after the login sees only what the login itself
    // said.
    messages->clear();
    // The spy counts only signals sent after it is made, so it must stand before the keys that log
    // in.
    QSignalSpy loggedIn(login.get(), &LoginWindow::loggedIn);
    keys("Books");
    enter();
    keys("ledger9");
    enter();
    enter();
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(" | ").toStdString();
    EXPECT_EQ(loggedIn.count(), 1);
    EXPECT_EQ(test::session().USER_TYPE, shell::kTypeSadm);
}

TEST_F(FirstStart, AnAdmUserIsMadeWhenHisBoxesAreFilled)
{
    FirstUsersDialog* dialog = start();
    ASSERT_TRUE(dialog);
    group("Owner", "a1", "a1");
    group("Books", "b1", "b1");
    group("Ravi", "c1", "c1");
    ASSERT_EQ(focus(), &dialog->controls().create);
    enter();
    EXPECT_EQ(messages->texts(), QStringList{kMade});
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(test::found(shell::findUser(test::workingBooks(), "Ravi"))->P_TYPE, shell::kTypeAdm);
    EXPECT_TRUE(shell::verifyPassword(
        "c1", test::found(shell::findUser(test::workingBooks(), "Ravi"))->PASS));
}

TEST_F(FirstStart, EachMistakeIsToldAndNothingIsMadeUntilAllIsRight)
{
    // Each list needs exactly three entries, as the loops below index 0 to 2; focusBox is the
    // object name of the box that must have the focus after the refusal.
    struct Case {
        const char* why;
        QStringList suadm, sadm, adm;  // name, password, again
        QString message;
        const char* focusBox;
    };
    // All cases run in one dialog, one after the other. In the last one OWNER clashes with Owner,
    // so names are compared without regard to case; the message quotes the second spelling and the
    // focus goes to the second box.
    const std::vector<Case> cases = {
        {"nothing typed",
         {"", "", ""},
         {"", "", ""},
         {"", "", ""},
         "Type a name for the SUADM user.",
         "suadmName"},
        {"no SADM password",
         {"Owner", "a", "a"},
         {"Books", "", ""},
         {"", "", ""},
         "Type a password for the SADM user.",
         "sadmPassword"},
        {"passwords differ",
         {"Owner", "a", "b"},
         {"Books", "c", "c"},
         {"", "", ""},
         "The two passwords of the SUADM user are not the same. Type them again.",
         "suadmPassword"},
        {"an ADM name alone",
         {"Owner", "a", "a"},
         {"Books", "c", "c"},
         {"Ravi", "", ""},
         "Type a password for the ADM user.",
         "admPassword"},
        {"one name twice",
         {"Owner", "a", "a"},
         {"OWNER", "c", "c"},
         {"", "", ""},
         "The name OWNER is given twice; each user needs a name of his own.",
         "sadmName"},
    };
    FirstUsersDialog* dialog = start();
    ASSERT_TRUE(dialog);
    for (const Case& c : cases) {
        // Controls refers to the dialog's own boxes, so this const copy still reaches the live
        // line edits.
        const FirstUsersDialog::Controls boxes = dialog->controls();
        const FirstUsersDialog::UserBoxes* users[3] = {&boxes.suadm, &boxes.sadm, &boxes.adm};
        const QStringList* values[3] = {&c.suadm, &c.sadm, &c.adm};
        for (int g = 0; g < 3; ++g)
            for (int b = 0; b < 3; ++b) {
                // With g = 1 and b = 2 this is the SADM confirm box, and it gets c.sadm[2].
                QLineEdit* e = b == 0   ? &users[g]->name
                               : b == 1 ? &users[g]->password
                                        : &users[g]->confirm;
                // The boxes keep their text from the case before, and an empty value types
                // nothing, so without the clear an old entry would stay.
                e->clear();
                e->setFocus();
                keys((*values[g])[b]);
            }
        messages->clear();
        QTest::mouseClick(&dialog->controls().create, Qt::LeftButton);
        EXPECT_EQ(messages->texts(), QStringList{c.message}) << c.why;
        EXPECT_EQ(focus() ? focus()->objectName() : QString(), c.focusBox) << c.why;
        EXPECT_EQ(rows(), 0) << c.why;
        EXPECT_TRUE(dialog->isVisible()) << c.why;
        // Only the "passwords differ" case comes in here, and its mismatch (a against b) is the
        // SUADM user's, so his two boxes are the ones that must be emptied.
        if (c.message.contains("not the same")) {
            EXPECT_TRUE(boxes.suadm.password.text().isEmpty()) << "typed again";
            EXPECT_TRUE(boxes.suadm.confirm.text().isEmpty()) << "typed again";
        }
    }
}

TEST_F(FirstStart, CancelledSetupIsOfferedAgainAtTheNextStart)
{
    FirstUsersDialog* dialog = start();
    ASSERT_TRUE(dialog);
    QTest::mouseClick(&dialog->controls().cancel, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !login->findChild<FirstUsersDialog*>(); }));
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(login->isVisible());
    login->close();
    // start() puts a new login window in place of the closed one, while the data file stays the
    // same and still has no user.
    EXPECT_TRUE(start()) << "no user yet: the setup comes again";
}
