// The account and product masters walked by Tab and Shift+Tab along their boxes, a new account
// or product on screen.
#include "master_window_fixture.h"
#include "support/tab_walk.h"
#include "ui/masters/account_master_window.h"
#include "ui/masters/product_master_window.h"

#include <functional>
#include <vector>

namespace lekha::test {
namespace {

class MasterTabSweep : public MasterWindowTest {};

struct WindowTabs {
    const char* window;
    std::function<QWidget*()> open;
    std::vector<TabStep> steps;
};

TEST_F(MasterTabSweep, TabAndShiftTabFollowTheBoxesOfEachMasterFromTopToBottom)
{
    const WindowTabs windows[] = {
        // A new account's name typed (a blank name keeps the cursor), then the opening
        // balance and its side, and the address frame from top to bottom; the district list is
        // hidden until a key opens it.
        {"FRMACN",
         [] {
             QWidget* w = ui::AccountMasterWindow::open();
             w->activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(w));
             QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Chandra"));
             return w;
         },
         {{"TXTOPBAL", "TXTDC", nullptr},
          {"TXTDC", "TXTAD1", "TXTOPBAL"},
          {"TXTAD1", "TXTAD2", "TXTDC"},
          {"TXTAD2", "TXTAD3", "TXTAD1"},
          {"TXTAD3", "TXTAD4", "TXTAD2"},
          {"TXTAD4", "TXTTEL", "TXTAD3"},
          {"TXTTEL", "TXTFAX", "TXTAD4"},
          {"TXTFAX", "TXTMOBILE", "TXTTEL"},
          {"TXTMOBILE", "TXTEMAIL", "TXTFAX"},
          {"TXTEMAIL", "TXTCP", "TXTMOBILE"},
          {"TXTCP", "TXTIT", "TXTEMAIL"},
          {"TXTIT", "TXTLST", "TXTCP"},
          {"TXTLST", "TXTCST", "TXTIT"},
          {"TXTCST", "TXTTIN", "TXTLST"},
          {"TXTTIN", nullptr, "TXTCST"}}},
        // The main column in its order; the alternate-unit frame is hidden on a new product.
        {"FRMSC",
         [] { return ui::ProductMasterWindow::open(); },
         {{"TXTCODE", "TXTNAME", nullptr},
          {"TXTNAME", "TXTOPBAL", "TXTCODE"},
          {"TXTOPBAL", "TXT_OP_AMT", "TXTNAME"},
          {"TXT_OP_AMT", "txtpr", "TXTOPBAL"},
          {"txtpr", "TXT_MRP", "TXT_OP_AMT"},
          {"TXT_MRP", "TXTHSN", "txtpr"},
          {"TXTHSN", "txttx", "TXT_MRP"},
          {"txttx", "TXTDISP", "TXTHSN"},
          {"TXTDISP", "TXTUN", "txttx"},
          {"TXTUN", "TXTAL_YN", "TXTDISP"},
          {"TXTAL_YN", "TXTBRAND", "TXTUN"},
          {"TXTBRAND", "TXTGROUP", "TXTAL_YN"},
          {"TXTGROUP", "TXTREOD", "TXTBRAND"},
          {"TXTREOD", "TXT_PD_TY", "TXTGROUP"},
          {"TXT_PD_TY", nullptr, "TXTREOD"}}},
    };
    for (const WindowTabs& w : windows) {
        SCOPED_TRACE(w.window);
        expectTabSteps(
            w.steps,
            [&] {
                QWidget* shown = w.open();
                activate(shown);
                return shown;
            },
            [] { ui::ProductMasterWindow::forgetListsOpened(); });
    }
    messages->clear();
}

}  // namespace
}  // namespace lekha::test
