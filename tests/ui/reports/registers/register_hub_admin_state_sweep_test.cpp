// The sale register hub's administration, a table over F10, a wrong and the right password,
// CLEAR DATA answered No and Yes, and UPDATE: which of its controls show and where the focus
// stands after each.
#include "engine/registers/register_admin.h"
#include "support/cheap_passwords.h"
#include "support/control_states.h"
#include "support/report_windows.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "support/written.h"
#include "ui/kit/date_box.h"
#include "ui/reports/registers/register_hub_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace lekha::test {
namespace {

// Walks one open hub through its administration and compares the controls shown, the focus and the
// messages with a table row after each step. The steps build on one another: F10 brings the
// password box, the right password opens the rest, and UPDATE hides it all again, so their order
// cannot change. The constructor stores the settings the password is checked against. Several
// steps send keys to whatever widget holds the focus, so a wrong focus in one step spoils the
// next.
class RegisterHubAdminStateSweep : public ::testing::Test {
protected:
    ReportYear year;
    CheapPasswords cheap;

    RegisterHubAdminStateSweep()
    {
        EXPECT_EQ(test::told(
                      registers::updateRegisterSettings(test::workingBooks(), "2", "Shop@1", "18")),
                  "");
    }
};

QWidget* focused()
{
    return QApplication::focusWidget();
}
void press(Qt::Key k)
{
    QTest::keyClick(focused(), k);
}

int shown(bool on)
{
    return on ? kShown : kHidden;
}

}  // namespace

TEST_F(RegisterHubAdminStateSweep, EachStepShowsOnlyWhatTheAdministrationHasReached)
{
    ui::RegisterHubWindow* hub = ui::RegisterHubWindow::open();
    ASSERT_NE(hub, nullptr);
    hub->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(hub));
    QLineEdit* password = &hub->controls().password;
    // frame covers the password frame and its box, open the five controls behind the password. A
    // null focus is not checked, while said must match the step's messages exactly, an empty list
    // meaning none.
    const struct {
        const char* action;
        std::function<void()> run;
        bool frame;
        bool open;
        const char* focus;
        QStringList said;
    } steps[] = {
        {"F10 in the first date box",
         [&] {
             hub->controls().start.setFocus();
             press(Qt::Key_F10);
         },
         true,
         false,
         "TXTPASS",
         {}},
        {"a password in other letters",
         [&] {
             // Differs from the stored password in the case of one letter, so a comparison that
             // ignores case would be caught.
             QTest::keyClicks(password, "shop@1");
             press(Qt::Key_Return);
         },
         true,
         false,
         "TXTPASS",
         {"YOUR ARE NOT AUTHORISED"}},
        {"the right password",
         [&] {
             // Anything the refused attempt left in the box would otherwise stand before the right
             // password.
             password->clear();
             QTest::keyClicks(password, "Shop@1");
             press(Qt::Key_Return);
         },
         true,
         true,
         "TXTDIS",
         {}},
        {"Enter in the discount box", [&] { press(Qt::Key_Return); }, true, true, "Command3", {}},
        {"CLEAR DATA answered No",
         [&] {
             // The answer is set before the click, because the question is asked and answered
             // within it.
             year.messages->answer(false);
             hub->controls().clear.click();
         },
         true,
         true,
         nullptr,
         {"DELETION CONFIRMED"}},
        {"CLEAR DATA answered Yes",
         [&] {
             year.messages->answer(true);
             hub->controls().clear.click();
         },
         true,
         true,
         nullptr,
         {"DELETION CONFIRMED"}},
        {"UPDATE", [&] { hub->controls().update.click(); }, false, false, "txtdt1", {}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.action);
        // Cleared before each step, so that texts() holds that step's messages alone.
        year.messages->clear();
        s.run();
        QApplication::processEvents();
        expectShows(hub, s.action,
                    {{"Frame3", nullptr, kOn, shown(s.frame)},
                     {"TXTPASS", nullptr, kOn, shown(s.frame)},
                     {"TXTVAT", nullptr, kOn, shown(s.open)},
                     {"lblvat", nullptr, kOn, shown(s.open)},
                     {"Command3", nullptr, kOn, shown(s.open)},
                     {"TXTDIS", nullptr, kOn, shown(s.open)},
                     {"Command4", nullptr, kOn, shown(s.open)}});
        if (s.focus) {
            EXPECT_EQ(focusedName(), s.focus);
        }
        EXPECT_EQ(year.messages->texts(), s.said);
    }
    EXPECT_EQ(password->isVisible(), false);
    EXPECT_EQ(registers::isAdminPassword(test::workingBooks(), "Shop@1"), true)
        << "UPDATE stored the password typed";
}

}  // namespace lekha::test
