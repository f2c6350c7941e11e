// The key walk over the login and the report-option dialog: each from its first box by Enter,
// and Esc where the design gives it.
#include "engine/shell/users.h"
#include "support/cheap_passwords.h"
#include "support/working_books.h"
#include "ui/dialogs/report_option_dialog.h"
#include "ui/shell/key_walk.h"
#include "ui/shell/login_window.h"
#include "ui/years/select_year_window.h"

#include <memory>

namespace lekha::test {
namespace {

std::function<QWidget*()> reportOptions()
{
    return [] { return static_cast<QWidget*>(ui::ReportOptionDialog::open()); };
}

TEST_F(KeyWalk, TheReportOptionsLeadFromTheFirstDateToOkAndCloseOnEsc)
{
    walk({"report options", reportOptions(), "txtdt1", {{"\n", "TXTDT2"}, {"\n", "Command1"}}});
    walk({"report options, Esc", reportOptions(), "txtdt1", {{"\x1b", kClosed}}});
}

// The login: the name, the password, then OK, which Enter presses.
TEST_F(KeyWalk, TheLoginLeadsFromTheNameThroughThePasswordToOk)
{
    CheapPasswords cheap;
    ASSERT_TRUE(shell::createUser(test::workingBooks(), "Ravi", "counter").ok());
    auto login = std::make_unique<ui::LoginWindow>();
    walk({"login",
          showing(login.get()),
          "TXTUSER",
          {{"Ravi\n", "TXTPASS"}, {"counter\n", "Command1"}}});
}

// The year's selection: an empty Enter offers the years, the next one closes the window on the
// year shown.
TEST_F(KeyWalk, TheYearSelectionOffersItsListAndClosesOnTheNextEnter)
{
    auto window = std::make_unique<ui::SelectYearWindow>();
    walk({"year selection", showing(window.get()), "txtfr", {{"\n", "txtfr"}, {"\n", kClosed}}});
}

}  // namespace
}  // namespace lekha::test
