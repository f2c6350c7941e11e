#include "ui/shell/opener_rows.h"

#include "engine/shell/globals.h"
#include "ui/dialogs/modify_search_window.h"
#include "ui/masters/account_list_window.h"
#include "ui/masters/account_master_window.h"
#include "ui/masters/code_master_window.h"
#include "ui/masters/product_list_window.h"
#include "ui/masters/product_master_window.h"

#include <utility>

namespace lekha::ui {

namespace {

using masters::CodeMaster;

OpenerRow codeMaster(const char* window, CodeMaster master, OpenerRow::Bridge bridge = {})
{
    return {window, [master](const Opening&) { CodeMasterWindow::open(master); },
            std::move(bridge)};
}

}  // namespace

OpenerRows masterOpeners()
{
    return {
        codeMaster("FRMCC", CodeMaster::SaleType),
        codeMaster("FRMCLA", CodeMaster::PaymentType),
        codeMaster("FRMGM", CodeMaster::Brand),
        codeMaster("FRMFC", CodeMaster::BrandName),
        codeMaster("frmuna", CodeMaster::Unit,
                   [](const Opening&) {
                       G().SELECTED_ACCOUNT.clear();
                       G().PICK_TEXT.clear();
                       G().UNIT_ADD_MODE = true;
                   }),
        codeMaster("FRMFNA", CodeMaster::ProductGroup),
        codeMaster("FRMSUBA", CodeMaster::BillSundry,
                   [](const Opening&) { G().CALLER_FORM = QStringLiteral("SUNDRY"); }),
        codeMaster("FRMWTM", CodeMaster::District),
        codeMaster("FRMWR", CodeMaster::State),
        // The modify search still hands its account over in the global; nothing else does.
        {"FRMACN",
         [](const Opening&) { AccountMasterWindow::open(std::exchange(G().EDIT_ACCOUNT_NAME, {})); }},
        {"FRMACLISTN", [](const Opening&) { AccountListWindow::open(); }},
        {"FRMPDLIST", [](const Opening&) { ProductListWindow::open(); }},
        // A command opens the product master empty; the modify search still hands its product
        // over in the global.
        {"FRMSC",
         [](const Opening&) { ProductMasterWindow::open(std::exchange(G().PICKED_NAME, {})); },
         [](const Opening&) {
             G().PICKED_NAME.clear();
             G().CALLER_FORM = QStringLiteral("PRODUCT");
             G().PRODUCT_CALLER = QStringLiteral("PRODUCT");
         }},
        {"FRMAC_SEARC", [](const Opening& o) { ModifySearchWindow::open(o.search); }},
    };
}

}  // namespace lekha::ui
