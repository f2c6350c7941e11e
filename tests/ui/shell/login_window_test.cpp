/*
 * Drives a real login window with key presses and mouse clicks, and checks what it tells the user,
 * where the focus lands and what the working session holds afterwards. The fixture stores four
 * users in a temporary data file and puts a recording sink in place of message boxes, so a test
 * compares the whole list of texts shown. A test calls open() first, then types; keys go to
 * whichever widget has the focus at that moment, so each step also depends on the focus move
 * before it. Some tests swap in a sink that opens real boxes, because losing the focus to a
 * message must not set off a second check.
 */
#include "ui/shell/login_window.h"
#include "engine/shell/users.h"
#include "support/cheap_passwords.h"
#include "support/qt_printers.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/messages.h"
#include "ui/kit/twips.h"
#include "ui/shell/first_users_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace lekha;
using namespace lekha::ui;

namespace {

// Like the scripted messages, but each message is a real message box that takes the focus
// and the active window away from the login for a moment, as it does at the counter.
class FocusTakingMessages : public ScriptedMessages {
public:
    // Counts boxes that really became the active window, so a test can prove that the focus was
    // taken and not merely that a text was recorded.
    int boxesThatTookTheFocus = 0;

    // Records the text through the base class, then runs a modal box that a timer accepts once the
    // box is the active window. Nothing else here closes the box, so exec() goes on until the box
    // has been active.
    void tell(const QString& text, const QString& title, Icon icon) override
    {
        ScriptedMessages::tell(text, title, icon);
        // Taken before the box exists, since the box becomes the active window itself. It may be
        // null; the box then has no parent and nothing is reactivated.
        QWidget* from = QApplication::activeWindow();
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Lekha"), text, QMessageBox::Ok, from);
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &box, [&] {
            if (QApplication::activeWindow() == &box) {
                ++boxesThatTookTheFocus;
                box.accept();
            }
        });
        poll.start(5);
        box.exec();
        // The desktop gives the focus back to the window the box came from.
        if (from) {
            from->activateWindow();
            // Waits until the activation has arrived, so the code that told the message goes on
            // with its own window active again.
            EXPECT_TRUE(QTest::qWaitForWindowActive(from));
        }
    }
};

// Members are destroyed in reverse order, so the window goes before the message sink and the data
// file it works with.
struct Login : ::testing::Test {
    test::CheapPasswords cheap;
    test::TestDataFile file;
    ScriptedMessagesScope scripted;
    // Points at the sink now in use; useFocusTakingMessages() redirects it, so shown() reads from
    // the right one.
    ScriptedMessages* messages = &*scripted;
    std::unique_ptr<LoginWindow> login;

    // Stores one user of each of three types, then a fourth through the ordinary createUser(). The
    // names and passwords are matched exactly by the tests, so changing one here changes what
    // counts as found, wrong or differing only in case.
    void SetUp() override
    {
        ASSERT_TRUE(file.ok()) << file.error().toStdString();
        const shell::UsersResult made =
            shell::createFirstUsers(test::workingBooks(), {{"ADMIN", "secret1", shell::kTypeSuadm},
                                                           {"O'Brien", "books", shell::kTypeSadm},
                                                           {"Ravi", "counter", shell::kTypeAdm}});
        ASSERT_TRUE(made.ok()) << made.error.toStdString();
        ASSERT_TRUE(shell::createUser(test::workingBooks(), "Meena", "sale1").ok());
    }
    void TearDown() override
    {
        // Null when a test never got as far as open().
        if (login)
            login->close();
        login.reset();
    }

    void useFocusTakingMessages()
    {
        auto sink = std::make_unique<FocusTakingMessages>();
        // The raw pointer has to be read before the move below, which leaves sink empty.
        messages = sink.get();
        Messages::install(std::move(sink));
    }
    // Valid only after useFocusTakingMessages(); before that, messages points at a plain
    // ScriptedMessages and the cast would be wrong.
    FocusTakingMessages* focusTaking() { return static_cast<FocusTakingMessages*>(messages); }

    // Can be called again within a test: the new window replaces the earlier one, so each round
    // starts with fresh boxes. A QSignalSpy must therefore be made after this call, on the new
    // window.
    void open()
    {
        login = std::make_unique<LoginWindow>();
        login->show();
        login->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(login.get()));
        // Runs events still queued after the activation, so the first key does not race with them.
        QCoreApplication::processEvents();
    }

    QLineEdit* user() const { return &login->controls().user; }
    QLineEdit* pass() const { return &login->controls().password; }
    QPushButton* ok() const { return &login->controls().ok; }
    QPushButton* cancel() const { return &login->controls().cancel; }
    static QWidget* focus() { return QApplication::focusWidget(); }

    // Keys go where the focus is, as they do at the keyboard.
    static void keys(const QString& text) { QTest::keyClicks(focus(), text); }
    static void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(focus(), k, m);
    }
    static void enter() { key(Qt::Key_Return); }
    // Holds the texts since the last clear(), in order. Comparing the whole list checks the number
    // of messages too, so a text told twice fails.
    QStringList shown() const { return messages->texts(); }
};

}  // namespace

TEST_F(Login, AUserTypedWithItsPasswordOpensTheProgramWithHisNameAndType)
{
    open();
    QSignalSpy loggedIn(login.get(), &LoginWindow::loggedIn);
    EXPECT_EQ(focus(), user());
    keys("O'Brien");
    enter();
    EXPECT_EQ(focus(), pass());
    keys("books");
    EXPECT_EQ(pass()->displayText(), QStringLiteral("*****")) << "a star for each character";
    enter();
    EXPECT_EQ(focus(), ok());
    // Enter in the password box only checks the password and moves on to OK; it takes a second
    // Enter, on OK, to log in.
    EXPECT_EQ(loggedIn.count(), 0);
    enter();
    EXPECT_TRUE(shown().isEmpty()) << shown().join(" | ").toStdString();
    EXPECT_EQ(loggedIn.count(), 1);
    EXPECT_FALSE(login->isVisible());
    EXPECT_EQ(test::session().USER_NAME, QStringLiteral("O'Brien"));
    EXPECT_EQ(test::session().USER_TYPE, shell::kTypeSadm);
    EXPECT_TRUE(test::session().JUST_LOGGED_IN);
    EXPECT_TRUE(pass()->text().isEmpty()) << "the typed password is not kept";
}

// The stored name is ADMIN. A name that differs from it only in case is refused but left in the
// box to be corrected, whereas a wholly unknown name is emptied.
TEST_F(Login, ANameTypedInAnotherCaseIsNotFoundAndTheTextStays)
{
    open();
    keys("admin");
    enter();
    EXPECT_EQ(shown(), QStringList{"User Not Found"});
    EXPECT_EQ(user()->text(), QStringLiteral("admin"));
    EXPECT_EQ(focus(), user());
}

TEST_F(Login, AnUnknownNameEmptiesTheBoxAndLeavesNoUserBehind)
{
    open();
    keys("ADMIN");
    enter();
    // The look-up alone already sets the session's type, before any password is checked. That is
    // why a later failed look-up has to reset it.
    ASSERT_EQ(test::session().USER_TYPE, shell::kTypeSuadm);
    key(Qt::Key_Backtab);  // back to the name: the empty password is told once
    EXPECT_EQ(shown(), QStringList{"Incorrect Password"});
    EXPECT_EQ(focus(), user());
    messages->clear();
    // ADMIN is still in the box; selecting it makes the typed name replace it.
    user()->selectAll();
    keys("nobody");
    enter();
    EXPECT_EQ(shown(), QStringList{"User Not Found"});
    EXPECT_TRUE(user()->text().isEmpty());
    EXPECT_EQ(focus(), user());
    // After a failed look-up the type is a single apostrophe, not an empty string, so testing it
    // for emptiness would not detect the missing user.
    EXPECT_EQ(test::session().USER_TYPE, QStringLiteral("'")) << "not the earlier user's type";
    EXPECT_TRUE(test::session().USER_NAME.isEmpty());
}

TEST_F(Login, AnUnknownNameFollowedByAnyPasswordIsAnIncorrectPassword)
{
    open();
    keys("nobody");
    enter();
    ASSERT_EQ(shown(), QStringList{"User Not Found"});
    // Round to the password box: the emptied name is told once more, CANCEL and OK check
    // nothing.
    key(Qt::Key_Backtab);
    // The tab order is name, password, OK, CANCEL and round again, so Backtab from the name goes
    // to CANCEL and two more reach the password.
    EXPECT_EQ(focus(), cancel());
    key(Qt::Key_Backtab);
    EXPECT_EQ(focus(), ok());
    key(Qt::Key_Backtab);
    ASSERT_EQ(focus(), pass());
    // Drops both earlier messages: the one for the unknown name and the one for leaving the
    // emptied box.
    messages->clear();
    keys("secret1");  // ADMIN's password, of no use without a user found
    enter();
    EXPECT_EQ(shown(), QStringList{"Incorrect Password"});
    EXPECT_TRUE(pass()->text().isEmpty());
    EXPECT_EQ(focus(), pass());
}

TEST_F(Login, BlanksAroundNameAndPasswordAreIgnored)
{
    open();
    QSignalSpy loggedIn(login.get(), &LoginWindow::loggedIn);
    keys("  ADMIN  ");
    enter();
    EXPECT_EQ(focus(), pass());
    keys(" secret1   ");
    enter();
    EXPECT_EQ(focus(), ok());
    enter();
    EXPECT_TRUE(shown().isEmpty()) << shown().join(" | ").toStdString();
    EXPECT_EQ(loggedIn.count(), 1);
    EXPECT_EQ(test::session().USER_NAME, QStringLiteral("ADMIN"));
}

TEST_F(Login, AWrongPasswordIsRefusedAndTypedAgain)
{
    open();
    keys("ADMIN");
    enter();
    // One password differs in case, one is a character short and one a character long, so neither
    // a prefix nor a caseless match of secret1 passes. Each refusal empties the box, so the next
    // one is typed into a clean box.
    for (const char* wrong : {"Secret1", "secret", "secret12"}) {
        messages->clear();
        keys(wrong);
        enter();
        EXPECT_EQ(shown(), QStringList{"Incorrect Password"}) << wrong;
        EXPECT_TRUE(pass()->text().isEmpty()) << wrong;
        EXPECT_EQ(focus(), pass()) << wrong;
    }
    messages->clear();
    // Enter on an empty password keeps the focus in the box, unlike Tab, which tells the message
    // and goes on to OK.
    enter();
    EXPECT_EQ(shown(), QStringList{"Incorrect Password"}) << "an empty password";
    EXPECT_EQ(focus(), pass());
}

TEST_F(Login, ANameWithAnApostropheFindsOnlyThatUser)
{
    struct Case {
        const char* typed;
        bool found;
    };
    // Apostrophes count as plain characters of the name, so the doubled one in the last case makes
    // a different name. The found case comes first: the session then holds O'Brien's type, and the
    // next case shows that a failed look-up clears it.
    for (const Case& c : {Case{"O'Brien", true}, Case{"x' OR 'a'='a", false},
                          Case{"' OR ''='", false}, Case{"O''Brien", false}}) {
        open();
        // Cleared after open(), so a message told while the previous window closed is not counted
        // for this case.
        messages->clear();
        keys(QString::fromUtf8(c.typed));
        enter();
        if (c.found) {
            EXPECT_TRUE(shown().isEmpty()) << c.typed;
            EXPECT_EQ(test::session().USER_NAME, QStringLiteral("O'Brien"));
            EXPECT_EQ(test::session().USER_TYPE, shell::kTypeSadm);
            EXPECT_EQ(focus(), pass());
        } else {
            EXPECT_EQ(shown(), QStringList{"User Not Found"}) << c.typed;
            EXPECT_EQ(test::session().USER_TYPE, QStringLiteral("'")) << c.typed;
        }
        login->close();
    }
}

TEST_F(Login, OkBeforeALookupIsRefusedWithTheMessageOfTheFailingCheck)
{
    open();
    QSignalSpy loggedIn(login.get(), &LoginWindow::loggedIn);
    key(Qt::Key_Backtab);  // the empty name is told, and the focus goes on
    key(Qt::Key_Backtab);
    ASSERT_EQ(focus(), ok());
    messages->clear();
    // Neither a user nor a password has been checked. The name's check fails first, so its message
    // is the one shown and the focus goes to the name box.
    enter();
    EXPECT_EQ(shown(), QStringList{"User Not Found"});
    EXPECT_EQ(focus(), user());
    EXPECT_TRUE(login->isVisible());
    EXPECT_EQ(loggedIn.count(), 0);
}

TEST_F(Login, OkAfterTheNameWasChangedWithoutALookupIsRefused)
{
    open();
    QSignalSpy loggedIn(login.get(), &LoginWindow::loggedIn);
    keys("ADMIN");
    enter();
    keys("secret1");
    enter();
    ASSERT_EQ(focus(), ok());
    QTest::mouseClick(user(), Qt::LeftButton);  // leaving OK checks nothing
    ASSERT_EQ(focus(), user());
    // Puts the cursor at the end with nothing selected, so the X is appended and does not replace
    // ADMIN.
    user()->end(false);
    keys("X");  // now "ADMINX": the click on OK leaves the box and looks it up
    // The press moves the focus off the name box, which looks up ADMINX. The earlier success for
    // ADMIN and its password must not let this click log in.
    QTest::mouseClick(ok(), Qt::LeftButton);
    EXPECT_EQ(shown(), QStringList{"User Not Found"});
    EXPECT_EQ(loggedIn.count(), 0);
    EXPECT_TRUE(login->isVisible());
}

TEST_F(Login, OkWithAFoundUserButAnUncheckedPasswordIsAnIncorrectPassword)
{
    open();
    QSignalSpy loggedIn(login.get(), &LoginWindow::loggedIn);
    keys("ADMIN");
    enter();
    keys("secret1");
    enter();
    ASSERT_EQ(focus(), ok());
    key(Qt::Key_Backtab);
    // The accepted password is still in the box; without this the new text would not be tested on
    // its own.
    pass()->clear();
    keys("wrong");
    QTest::mouseClick(ok(), Qt::LeftButton);  // its press leaves the box: one check
    EXPECT_EQ(shown(), QStringList{"Incorrect Password"});
    EXPECT_EQ(focus(), pass());
    EXPECT_EQ(loggedIn.count(), 0);
}

TEST_F(Login, LeavingTheNameBoxLooksTheNameUp)
{
    open();
    keys("ADMIN");
    key(Qt::Key_Tab);
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(focus(), pass());
    EXPECT_EQ(test::session().USER_TYPE, shell::kTypeSuadm);
    // An empty password does not hold the focus: it is told, and the click still reaches the name
    // box.
    QTest::mouseClick(user(), Qt::LeftButton);  // back to the name
    EXPECT_EQ(shown(), QStringList{"Incorrect Password"}) << "the empty password, told once";
    EXPECT_EQ(focus(), user());
    messages->clear();
    user()->selectAll();
    keys("admin");
    key(Qt::Key_Tab);
    EXPECT_EQ(shown(), QStringList{"User Not Found"});
    EXPECT_EQ(focus(), user());
}

TEST_F(Login, AClickOnOkThatFailsShowsItsMessageOnce)
{
    open();
    QSignalSpy loggedIn(login.get(), &LoginWindow::loggedIn);
    keys("nobody");
    // One click does two things, leaving the name box and pressing OK, and both could report the
    // same failure. Only one message may appear.
    QTest::mouseClick(ok(), Qt::LeftButton);
    EXPECT_EQ(shown(), QStringList{"User Not Found"});
    EXPECT_EQ(focus(), user());
    EXPECT_EQ(loggedIn.count(), 0);

    // The next click is a click of its own.
    messages->clear();
    keys("ADMIN");
    enter();
    keys("secret1");
    // The password was never confirmed by Enter. The focus change caused by the press checks it,
    // and the same click then logs in.
    QTest::mouseClick(ok(), Qt::LeftButton);
    EXPECT_TRUE(shown().isEmpty()) << shown().join(" | ").toStdString();
    EXPECT_EQ(loggedIn.count(), 1);
}

TEST_F(Login, EachFailureShowsOneMessageAlthoughTheBoxTakesTheFocus)
{
    useFocusTakingMessages();
    open();
    keys("admin");
    enter();
    EXPECT_EQ(shown(), QStringList{"User Not Found"});
    EXPECT_EQ(focus(), user());

    messages->clear();
    // The name differing only in case was left in the box, so it has to be replaced.
    user()->selectAll();
    keys("Ravi");
    key(Qt::Key_Tab);
    EXPECT_TRUE(shown().isEmpty());
    ASSERT_EQ(focus(), pass());
    keys("wrong");
    enter();
    EXPECT_EQ(shown(), QStringList{"Incorrect Password"});
    EXPECT_EQ(focus(), pass());

    messages->clear();
    keys("wrong again");
    key(Qt::Key_Tab);
    EXPECT_EQ(shown(), QStringList{"Incorrect Password"});
    EXPECT_EQ(focus(), pass());

    messages->clear();
    keys("wrong a third time");
    QTest::mouseClick(ok(), Qt::LeftButton);
    EXPECT_EQ(shown(), QStringList{"Incorrect Password"});
    EXPECT_EQ(focus(), pass());

    // One box each for the name admin and the three wrong passwords; Ravi is found and tells
    // nothing.
    EXPECT_EQ(focusTaking()->boxesThatTookTheFocus, 4) << "the boxes really took the focus";
}

// Every way of leaving a box runs its check: the name's look-up, the password's check. A box
// that fails is emptied (a name not found, a wrong password) and takes the focus back; an
// empty box is told once and lets the focus go on.
TEST_F(Login, EachWayOfLeavingABoxChecksIt)
{
    // The Click values follow the order of the widgets array below, and so do the Lands values
    // from Name to Cancel, because both are used as indexes. ClickOk is 4 and ClickName 2, giving
    // index 2, the OK button. A new value has to keep this order.
    enum class Way { Tab, Backtab, ClickName, ClickPassword, ClickOk, ClickCancel };
    enum class Lands { Name, Password, Ok, Cancel, Closed };
    struct Case {
        bool inPassword;  // ADMIN found first, then `typed` goes into the password
        const char* typed;
        Way way;
        const char* message;  // nullptr: none
        Lands lands;
        const char* boxAfter;  // the left box's text
    };
    // The outcome depends on the box's check before the way it was left. A correct password puts
    // the focus on OK even when the name was clicked, and a found name goes on to the password
    // even by Backtab. CANCEL closes the window although the check failed.
    const Case cases[] = {
        {false, "NOBODY", Way::Backtab, "User Not Found", Lands::Name, ""},
        {false, "NOBODY", Way::Tab, "User Not Found", Lands::Name, ""},
        {false, "NOBODY", Way::ClickPassword, "User Not Found", Lands::Name, ""},
        {false, "NOBODY", Way::ClickCancel, "User Not Found", Lands::Closed, ""},
        {false, "admin", Way::Backtab, "User Not Found", Lands::Name, "admin"},
        {false, "ADMIN", Way::Backtab, nullptr, Lands::Password, "ADMIN"},
        {false, "", Way::Backtab, "User Not Found", Lands::Cancel, ""},
        {false, "", Way::Tab, "User Not Found", Lands::Password, ""},
        {false, "", Way::ClickCancel, "User Not Found", Lands::Closed, ""},
        {true, "bad", Way::Backtab, "Incorrect Password", Lands::Password, ""},
        {true, "bad", Way::ClickName, "Incorrect Password", Lands::Password, ""},
        {true, "bad", Way::Tab, "Incorrect Password", Lands::Password, ""},
        {true, "bad", Way::ClickCancel, "Incorrect Password", Lands::Closed, ""},
        {true, "secret1", Way::Backtab, nullptr, Lands::Ok, "secret1"},
        {true, "secret1", Way::ClickName, nullptr, Lands::Ok, "secret1"},
        {true, "", Way::Backtab, "Incorrect Password", Lands::Name, ""},
        {true, "", Way::Tab, "Incorrect Password", Lands::Ok, ""},
        {true, "", Way::ClickOk, "Incorrect Password", Lands::Ok, ""},
    };
    useFocusTakingMessages();
    for (const Case& c : cases) {
        const std::string row = std::string(c.inPassword ? "password " : "name ") + c.typed +
                                " way " + std::to_string(int(c.way));
        open();
        QSignalSpy loggedIn(login.get(), &LoginWindow::loggedIn);
        if (c.inPassword) {
            keys("ADMIN");
            enter();
            ASSERT_EQ(focus(), pass()) << row;
        }
        // Chosen before the way out is taken, since the focus has usually moved by the time the
        // text is compared.
        QLineEdit* left = focus() == pass() ? pass() : user();
        keys(QString::fromLatin1(c.typed));
        // Cleared last before leaving, so only the messages of that one step are compared.
        messages->clear();
        // The widgets in the order of the clicks and of where the focus lands.
        QWidget* const widgets[] = {user(), pass(), ok(), cancel()};
        if (c.way == Way::Tab || c.way == Way::Backtab)
            key(c.way == Way::Tab ? Qt::Key_Tab : Qt::Key_Backtab);
        else
            QTest::mouseClick(widgets[int(c.way) - int(Way::ClickName)], Qt::LeftButton);
        EXPECT_EQ(shown(), c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList())
            << row;
        // Holds for the rows with the right password too: reaching OK is not pressing it.
        EXPECT_EQ(loggedIn.count(), 0) << row;
        // Must come before the index below: Closed is 4, one past the last of the four widgets.
        if (c.lands == Lands::Closed) {
            EXPECT_FALSE(login->isVisible()) << row;
            continue;
        }
        ASSERT_TRUE(login->isVisible()) << row;
        EXPECT_EQ(focus(), widgets[int(c.lands)]) << row;
        EXPECT_EQ(left->text(), QString::fromLatin1(c.boxAfter)) << row;
        login->close();
    }
}

// A user who knows no name can still go: the emptied name box lets the focus go to CANCEL.
TEST_F(Login, AWrongNameStillLetsTheUserLeaveByKeys)
{
    useFocusTakingMessages();
    open();
    QSignalSpy loggedIn(login.get(), &LoginWindow::loggedIn);
    keys("NOBODY");
    key(Qt::Key_Backtab);
    EXPECT_EQ(focus(), user());
    // The first Backtab emptied the box and was held there. Now the box is empty, so the message
    // is told again but the focus goes on.
    key(Qt::Key_Backtab);
    ASSERT_EQ(focus(), cancel());
    EXPECT_EQ(shown(), QStringList({"User Not Found", "User Not Found"}));
    enter();
    EXPECT_FALSE(login->isVisible());
    EXPECT_EQ(loggedIn.count(), 0);
}

TEST_F(Login, SomethingDraggedOverOkChecksThePassword)
{
    open();
    keys("ADMIN");
    enter();
    ASSERT_EQ(focus(), pass());
    QMimeData text;
    text.setText(QStringLiteral("x"));
    QDragEnterEvent drag(ok()->rect().center(), Qt::CopyAction, &text, Qt::LeftButton,
                         Qt::NoModifier);
    // No key or click is involved: the drag entering OK is enough to have the still empty password
    // checked. The message may come after sendEvent() returns, hence the wait below.
    QApplication::sendEvent(ok(), &drag);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown() == QStringList{"Incorrect Password"}; }))
        << shown().join(u'|').toStdString();
    EXPECT_EQ(focus(), pass());
}

TEST_F(Login, CancelClosesTheWindowAfterTheNameItLeftIsLookedUp)
{
    open();
    QSignalSpy loggedIn(login.get(), &LoginWindow::loggedIn);
    keys("nobody");
    // The press leaves the name box and the failed look-up is told, but that does not stop CANCEL
    // from closing the window.
    QTest::mouseClick(cancel(), Qt::LeftButton);
    EXPECT_EQ(shown(), QStringList{"User Not Found"});
    EXPECT_FALSE(login->isVisible());
    EXPECT_EQ(loggedIn.count(), 0);
}

TEST_F(Login, OkAndCancelShowWhichOneHasTheFocus)
{
    open();
    keys("ADMIN");
    enter();
    keys("secret1");
    enter();
    ASSERT_EQ(focus(), ok());
    EXPECT_EQ(FocusPaint::colour(ok()), kFocusColour);
    key(Qt::Key_Tab);
    ASSERT_EQ(focus(), cancel());
    // The button losing the focus must be painted back to white, otherwise both would look chosen.
    EXPECT_EQ(FocusPaint::colour(ok()), QColor(Qt::white));
    EXPECT_EQ(FocusPaint::colour(cancel()), kFocusColour);
    EXPECT_TRUE(ok()->isEnabled());
    key(Qt::Key_Backtab);
    EXPECT_EQ(FocusPaint::colour(cancel()), QColor(Qt::white));
    EXPECT_EQ(FocusPaint::colour(ok()), kFocusColour);
}

TEST_F(Login, TheWindowHasItsSizeCaptionAndCredit)
{
    open();
    EXPECT_EQ(login->objectName(), QStringLiteral("frmlogin"));
    EXPECT_EQ(login->windowTitle(), QStringLiteral("Login"));
    // frameGeometry() includes the window's frame and title bar, so this is the size of the whole
    // window, not of the area inside it.
    EXPECT_EQ(login->frameGeometry().size(), pxSize(8000, 4600));
    EXPECT_EQ(ok()->text(), QStringLiteral("OK"));
    EXPECT_EQ(cancel()->text(), QStringLiteral("CANCEL"));
    const LoginWindow::Controls c = login->controls();
    EXPECT_EQ(c.marketedBy.text(), QStringLiteral("Lekha Software"));
    EXPECT_TRUE(c.credits.isVisibleTo(login.get())) << "the credit area";
    EXPECT_TRUE(c.version.isVisibleTo(login.get())) << "the version line";
    // The setup dialog must not appear here, because SetUp() has already stored users.
    EXPECT_FALSE(login->findChild<FirstUsersDialog*>()) << "users exist: no setup offered";
}
