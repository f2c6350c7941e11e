/*
 * Maps window names and other windows' requests to the master windows that answer them. The rows
 * of masterOpeners are keyed by a window's name and run with an Opening, from which a row takes
 * the name, the search or who asked, or nothing. The table of masterTable holds functions with
 * typed arguments, so a caller can also say who takes the saved entry. Both end in the windows'
 * own static open functions, and no state is kept here.
 */
#include "ui/kit/opener_rows.h"

#include "ui/dialogs/modify_search_window.h"
#include "ui/kit/master_openers.h"
#include "ui/masters/account_list_window.h"
#include "ui/masters/account_master_window.h"
#include "ui/masters/code_master_window.h"
#include "ui/masters/product_list_window.h"
#include "ui/masters/product_master_window.h"

namespace lekha::ui {

namespace {

using masters::CodeMaster;

// The kind is captured by value, so the row still works after this function has returned. The
// Opening is ignored: a name sent along does not reach a code master.
OpenerRow codeMaster(const char* window, CodeMaster master)
{
    return {window, [master](const Opening&) { CodeMasterWindow::open(master); }};
}

}  // namespace

OpenerRows masterOpeners()
{
    return {
        codeMaster("FRMCC", CodeMaster::SaleType),
        codeMaster("FRMCLA", CodeMaster::PaymentType),
        codeMaster("FRMGM", CodeMaster::Brand),
        codeMaster("FRMFC", CodeMaster::BrandName),
        codeMaster("frmuna", CodeMaster::Unit),
        codeMaster("FRMFNA", CodeMaster::ProductGroup),
        codeMaster("FRMSUBA", CodeMaster::BillSundry),
        codeMaster("FRMWTM", CodeMaster::District),
        codeMaster("FRMWR", CodeMaster::State),
        {"FRMACN", [](const Opening& o) { AccountMasterWindow::open(o.name); }},
        {"FRMACLISTN", [](const Opening&) { AccountListWindow::open(); }},
        {"FRMPDLIST", [](const Opening&) { ProductListWindow::open(); }},
        // A command opens the product master empty and ends what an earlier F3 waits for: the
        // next product stays here.
        {"FRMSC",
         [](const Opening& o) {
             if (o.by == OpenedBy::Window)
                 ProductMasterWindow::open(o.name);
             else
                 ProductMasterWindow::openUnasked(o.name);
         }},
        {"FRMAC_SEARC", [](const Opening& o) { ModifySearchWindow::open(o.search); }},
    };
}

// C++ accepts designated initialisers only in the order Table declares its members, so a new entry
// goes in at its declared place.
MasterOpeners::Table masterTable()
{
    return {
        .account =
            [](AccountTaker* taker, QWidget* window, masters::AccountCaller caller) {
                AccountMasterWindow::openFor(taker, window, caller);
            },
        .unaskedAccount = [] { AccountMasterWindow::openUnasked(); },
        .product =
            [](ProductTaker* taker, QWidget* window, std::optional<masters::ProductCallerId> caller,
               bool fresh) {
                // The caller id decides the way in. Without one, the taker and the window are
                // dropped and the master opens unasked.
                ProductMasterWindow* master =
                    caller ? ProductMasterWindow::openFor(taker, window, *caller)
                           : ProductMasterWindow::openUnasked();
                // The master is already open here, so the clearing also removes whatever the
                // opening put into its boxes.
                if (fresh) {
                    master->CLEAR_FIELDS();
                    master->BILLGEON();
                }
            },
        .unaskedProduct =
            [](QObject* receiver, std::function<void(const QString&)> saved) {
                ProductMasterWindow* master = ProductMasterWindow::openUnasked();
                // One hand-over to each window however often it asks.
                QObject::disconnect(master, &ProductMasterWindow::savedForNoWindow, receiver,
                                    nullptr);
                // The receiver is the connection's context: once it is destroyed, the function is
                // no longer called. A receiver that asks twice, first with one function and then
                // with another, has only the second called at the next save.
                QObject::connect(master, &ProductMasterWindow::savedForNoWindow, receiver,
                                 std::move(saved));
            },
        .code = [](CodeMaster kind, MasterHandBack* handBack,
                   CodeMasterCaller caller) { CodeMasterWindow::open(kind, handBack, caller); },
    };
}

}  // namespace lekha::ui
