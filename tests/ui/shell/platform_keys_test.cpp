// The keys the platform gives every window: Enter on a focused command button presses it, and
// F10 or a lone Alt puts the keyboard on the main window's menu bar.
#include "engine/shell/users.h"
#include "support/cheap_passwords.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/dialogs/desktop_window.h"
#include "ui/kit/messages.h"
#include "ui/kit/window_openers.h"
#include "ui/kit/windows.h"
#include "ui/shell/login_window.h"
#include "ui/shell/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace lekha;
using namespace lekha::ui;

namespace {

// A shop at work: its users, a manager logged in, the main window with the desktop.
struct Shop {
    // Members are built top down and destroyed bottom up, so the data file is there before the
    // main window is made and outlives it.
    test::CheapPasswords cheap;
    test::TestDataFile file;
    ScriptedMessagesScope messages;
    std::unique_ptr<MainWindow> main;

    // A constructor cannot use the ASSERT macros, so when the data file does not come up it
    // returns early and main stays null. That is why each test asserts shop.main before using it.
    Shop()
    {
        if (!file.ok())
            return;
        EXPECT_TRUE(
            shell::createFirstUsers(test::workingBooks(), {{"OWNER", "boss1", shell::kTypeSuadm},
                                                           {"MANAGER", "books", shell::kTypeSadm}})
                .ok());
        // Set before the main window is built, so that its constructor already finds a logged-in
        // user type in the session.
        test::session().USER_TYPE = shell::kTypeSuadm;
        main = std::make_unique<MainWindow>();
        main->show();
        // Qt reports a focus widget only while one of the program's windows is active, and both
        // press() and loneAlt() ask for it.
        main->activateWindow();
        (void)QTest::qWaitForWindowActive(main.get());
        QCoreApplication::processEvents();
    }
    // The body runs before the members are destroyed, so every window is closed while the data
    // file is still there. The main window is left out of the loop because main owns it.
    ~Shop()
    {
        Windows::closeAll();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != main.get())
                w->close();
        main.reset();
        // A window deleted through deleteLater() goes only when its DeferredDelete event is
        // delivered. Sending these events now, for all objects, keeps such windows from outliving
        // this case's data file.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// A window on the screen, beside the main window or inside its frame.
QWidget* shown(const char* name)
{
    // A window inside the frame is not a top-level widget, so this loop cannot find it and the
    // frame's list is searched next.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    if (QMdiArea* frame = Windows::frame())
        for (QMdiSubWindow* sub : frame->subWindowList())
            if (sub->widget() && sub->widget()->objectName() == QLatin1String(name) &&
                sub->isVisible())
                return sub->widget();
    return nullptr;
}

// A key goes where the keyboard is: an open menu, else the focused control.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The popup is asked first because Qt leaves focusWidget() on the control beneath an open
    // menu. The target is looked up anew for each key, since the key before may have opened or
    // closed a menu.
    QWidget* to = QApplication::activePopupWidget();
    if (!to)
        to = QApplication::focusWidget();
    if (!to)
        to = QApplication::activeWindow();
    // A failure here returns from press() alone; the calling test goes on.
    ASSERT_NE(to, nullptr) << "no window has the keyboard";
    QTest::keyClick(to, key, modifiers);
}

// Alt is pressed and released with no other key between, which is what tells the menu key from an
// Alt shortcut.
void loneAlt()
{
    QWidget* to = QApplication::focusWidget();
    ASSERT_NE(to, nullptr);
    QTest::keyPress(to, Qt::Key_Alt, Qt::AltModifier);
    // The focus is asked for again because handling the press may have moved it.
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
}

// Gives an empty string when nothing on the bar is highlighted, which the tests use as the sign
// that the bar has let the keyboard go.
QString highlighted(const MainWindow& main)
{
    const QAction* a = main.menuBar()->activeAction();
    return a ? a->text() : QString();
}

// One row of the table below. A null opens and a false closes mean that the matter is not checked,
// not that the opposite is required.
struct Press {
    const char* family;
    const char* window;  // where the button stands
    const char* button;
    int clicks;           // how often one Enter presses it
    const char* opens;    // a window the key brings up, if any
    bool closes = false;  // the key closes the button's window
};

// The desktop belongs to the main window and the login window to the caller, through login; other
// windows are opened by name and then looked up. The result is null if no such window is showing.
QWidget* openWindow(Shop& shop, const char* name, std::unique_ptr<LoginWindow>& login)
{
    if (QLatin1String(name) == QLatin1String("FRMD"))
        return shop.main->desktop();
    if (QLatin1String(name) == QLatin1String("frmlogin")) {
        login = std::make_unique<LoginWindow>();
        login->show();
        return login.get();
    }
    WindowOpeners::open(QString::fromLatin1(name));
    return shown(name);
}

}  // namespace

// Counting clicks catches both an Enter that does nothing, 0, and one handled twice, by the window
// and by the button, 2. Each row gets a fresh shop, so a window left by one cannot satisfy the
// next.
TEST(PlatformKeys, EnterOnAFocusedButtonPressesItOnceInEveryKindOfWindow)
{
    const Press cases[] = {
        {"a child of the frame", "FRMD", "Command1", 1, "FRMACN"},
        {"a master that presses its buttons itself", "FRMACN", "Command3", 1, nullptr, true},
        {"a master", "FRMEM", "Command4", 1, nullptr, true},
        {"an entry window", "FRMNKOT", "cmd_clear", 1, nullptr},
        {"a voucher", "FRMPAY", "Command3", 1, nullptr, true},
        {"a report", "FRMDBT_LIST", "Command4", 1, nullptr},
        {"the login window", "frmlogin", "Command2", 1, nullptr, true},
        {"a dialog", "FRMAC_SEARC", "Command2", 1, nullptr, true},
        {"a dialog whose OK is a default button", "FRMDT", "Command1", 1, nullptr},
        // Enter on this OK shows the plain statement, whatever is chosen: it is no click.
        {"a window that gives Enter its own meaning", "FRMST_RP", "Command1", 0, "FRMSTOCK"},
    };
    for (const Press& c : cases) {
        SCOPED_TRACE(c.family);
        Shop shop;
        ASSERT_TRUE(shop.main);
        test::session().USER_TYPE = shell::kTypeSadm;
        // Declared after shop, so the login window is destroyed before Shop's destructor walks the
        // top-level windows.
        std::unique_ptr<LoginWindow> login;
        // The key may close and delete the window; the QPointer then turns null instead of
        // dangling, and the check on closes accepts either outcome.
        const QPointer<QWidget> window = openWindow(shop, c.window, login);
        ASSERT_TRUE(window) << c.window;
        auto* button = window->findChild<QPushButton*>(QString::fromLatin1(c.button));
        ASSERT_NE(button, nullptr) << c.button;
        // For a child of the frame, window() is the main window; a separate window gives itself.
        // Only a top-level window can be activated.
        window->window()->activateWindow();
        (void)QTest::qWaitForWindowActive(window->window());
        QCoreApplication::processEvents();  // a window's own first focus comes first
        button->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), button);
        int clicks = 0;
        // The count is kept in a local because the button may be gone after the key, and it is not
        // touched again.
        QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });

        press(Qt::Key_Return);
        QCoreApplication::processEvents();

        EXPECT_EQ(clicks, c.clicks) << c.window << " " << c.button;
        if (c.opens) {
            EXPECT_NE(shown(c.opens), nullptr) << c.opens << " opens";
        }
        if (c.closes) {
            EXPECT_TRUE(!window || !window->isVisible()) << c.window << " closes";
        }
    }
}

TEST(PlatformKeys, F10AndALoneAltPutTheKeyboardOnTheMenuBarAndEscGivesItBack)
{
    const struct {
        const char* key;
        std::function<void()> take;
    } ways[] = {{"F10", [] { press(Qt::Key_F10); }}, {"Alt alone", loneAlt}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.key);
        Shop shop;
        ASSERT_TRUE(shop.main);
        auto* ledgerCreation = shop.main->desktop()->findChild<QPushButton*>("Command1");
        // The focus starts on a known button, so that the last check can tell whether Esc gives it
        // back to the same one.
        ledgerCreation->setFocus(Qt::TabFocusReason);

        way.take();
        EXPECT_EQ(QApplication::focusWidget(), shop.main->menuBar());
        // QAction::text() keeps any & mnemonic mark, so this comparison also requires that the
        // bar's own text has none.
        EXPECT_EQ(highlighted(*shop.main), "Financial Year");
        press(Qt::Key_Right);
        EXPECT_EQ(highlighted(*shop.main), "Master");
        press(Qt::Key_Left);
        EXPECT_EQ(highlighted(*shop.main), "Financial Year");
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "walking the bar opens no menu";

        press(Qt::Key_Escape);
        EXPECT_EQ(highlighted(*shop.main), "");
        EXPECT_EQ(QApplication::focusWidget(), ledgerCreation) << "the keyboard is back";
    }
}

TEST(PlatformKeys, AMenuCommandRunsByKeysFromTheMenuBar)
{
    const struct {
        const char* command;
        // For Master > ACCOUNT > ADD, F10 highlights Financial Year, Right moves to Master, Down
        // opens its menu, and the two Returns enter ACCOUNT and take ADD. Administration lies four
        // steps right of Financial Year and needs a single Return.
        std::vector<Qt::Key> keys;  // after F10
        const char* opens;
    } cases[] = {
        {"Financial Year > Select", {Qt::Key_Return, Qt::Key_Down, Qt::Key_Return}, "FRMFYSL"},
        {"Master > ACCOUNT > ADD",
         {Qt::Key_Right, Qt::Key_Down, Qt::Key_Return, Qt::Key_Return},
         "FRMACN"},
        {"Administration, on the bar itself",
         {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return},
         "FRMADM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Shop shop;
        ASSERT_TRUE(shop.main);
        shop.main->desktop()->findChild<QPushButton*>("Command1")->setFocus();
        press(Qt::Key_F10);
        // Once a menu is open, press() sends the next key to it instead of to the bar, so one
        // plain list of keys can walk through both.
        for (Qt::Key k : c.keys)
            press(k);
        QCoreApplication::processEvents();
        EXPECT_NE(shown(c.opens), nullptr) << c.opens;
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu closes";
        EXPECT_EQ(highlighted(*shop.main), "") << "the bar lets the keyboard go";
    }
}
