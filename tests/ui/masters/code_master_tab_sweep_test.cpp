// The code masters walked by Tab and Shift+Tab round their boxes and buttons, and the box that
// holds the focus when each first shows.
#include "ui/masters/code_master_window.h"

#include "support/tab_walk.h"
#include "ui/masters/master_window_fixture.h"

#include <vector>

namespace lekha::test {
namespace {

using masters::CodeMaster;
using ui::CodeMasterWindow;

class CodeMasterTabSweep : public MasterWindowTest {};

TEST_F(CodeMasterTabSweep, TabAndShiftTabGoRoundEachMastersOwnOrder)
{
    // Command1 to Command5 are SAVE, UPDATE, DELETE, EXIT and FIND; a hidden code box is passed
    // over.
    const struct {
        const char* window;
        CodeMaster kind;
        std::vector<const char*> order;
    } windows[] = {
        {"FRMCC",
         CodeMaster::SaleType,
         {"TXTNAME", "Command1", "Command2", "Command3", "Command4", "Command5"}},
        {"FRMCLA",
         CodeMaster::PaymentType,
         {"TXTNAME", "Command5", "Command4", "Command3", "Command2", "Command1"}},
        {"FRMGM",
         CodeMaster::Brand,
         {"TXTCODE", "TXTNAME", "Command1", "Command2", "Command3", "Command4", "Command5"}},
        {"FRMFC",
         CodeMaster::BrandName,
         {"TXTNAME", "Command5", "Command4", "Command3", "Command2", "Command1"}},
        {"frmuna",
         CodeMaster::Unit,
         {"TXTCODE", "TXTNAME", "Command1", "Command2", "Command3", "Command4", "Command5"}},
        {"FRMFNA",
         CodeMaster::ProductGroup,
         {"TXTNAME", "Command1", "Command2", "Command5", "Command4", "Command3"}},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        EXPECT_EQ(focusOnOpening(*CodeMasterWindow::open(w.kind)).toStdString(), w.order.front());
        closeWindows();
        expectTabSteps(
            tabCycle(w.order),
            [&] {
                CodeMasterWindow* shown = CodeMasterWindow::open(w.kind);
                activate(shown);
                return shown;
            });
    }
    messages->clear();
}

}  // namespace
}  // namespace lekha::test
