// The key walk over the administration window and the year windows: each from its first box
// by Enter, on a file with its users and years.
#include "engine/shell/users.h"
#include "support/cheap_passwords.h"
#include "support/working_books.h"
#include "ui/shell/administration_window.h"
#include "ui/shell/key_walk.h"
#include "ui/years/balance_transfer_window.h"
#include "ui/years/create_year_window.h"

#include <memory>

namespace lekha::test {
namespace {

// The administration: an empty name stays; the name, the password and the sign-in lead to the
// new name, both passwords, the report footer and SAVE.
TEST_F(KeyWalk, TheAdministrationLeadsFromTheSignInThroughTheNewUserToSave)
{
    CheapPasswords cheap;
    ASSERT_TRUE(shell::createUser(test::workingBooks(), "OWNER", "BOSS1").ok());
    file.exec("UPDATE usm SET P_TYPE = 'ADM' WHERE USER_NAME = 'OWNER'");
    auto window = std::make_unique<ui::AdministrationWindow>();
    walk({"administration",
          showing(window.get()),
          "Text1",
          {{"\n", "Text1"},
           {"owner\n", "Text2"},
           {"BOSS1\n", "Text5"},
           {"meena\n", "Text3"},
           {"SALE1\n", "Text4"},
           {"SALE1\n", "TXTRPT"},
           {"\n", "Command1"}}});
}

// The year's creation: the start date, the end date, then OK.
TEST_F(KeyWalk, TheYearsCreationLeadsFromTheStartDateToOk)
{
    auto window = std::make_unique<ui::CreateYearWindow>();
    walk({"create year",
          showing(window.get()),
          "txtdt1",
          {{"01/04/2025\n", "TXTDT2"}, {"31/03/2026\n", "Command1"}}});
}

// The balance transfer: an empty target box offers the years; a year taken from the list comes
// back to the box, whose next Enter goes to "Transfer".
TEST_F(KeyWalk, TheBalanceTransferOffersTheYearsAndLeadsToTransfer)
{
    auto window = std::make_unique<ui::BalanceTransferWindow>();
    walk({"balance transfer",
          showing(window.get()),
          "txtfr",
          {{"\n", "txtfr"}, {"FLIST\x04", "FLIST"}, {"\n", "txtfr"}, {"\n", "Command1"}}});
}

}  // namespace
}  // namespace lekha::test
