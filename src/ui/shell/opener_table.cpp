/*
 * Gathers the openers from the separate folders and installs them in the registries through which
 * windows, documents and masters are opened. Window openers are keyed by window name, document
 * openers by document kind. Both maps are built completely before they are handed over.
 */
#include "ui/shell/opener_table.h"

#include "engine/entry/doc_kind.h"
#include "engine/entry/kinds.h"
#include "engine/vouchers/voucher_kind.h"
#include "ui/entry/open_document.h"
#include "ui/kit/document_openers.h"
#include "ui/kit/master_openers.h"
#include "ui/kit/opener_rows.h"
#include "ui/kit/window_openers.h"
#include "ui/vouchers/voucher_window.h"

#include <map>

namespace lekha::ui {

namespace {

using books::DocumentKind;
using vouchers::VoucherKindId;

// Calls each folder's function in turn and moves the openers out of the rows it returns. emplace
// keeps the first entry, so a window name listed twice stays with the earlier folder.
std::map<QString, WindowOpeners::Opener> builtWindows()
{
    std::map<QString, WindowOpeners::Opener> windows;
    for (OpenerRows (*folder)() :
         {entryOpeners, orderOpeners, masterOpeners, reportOpeners, voucherOpeners, schoolOpeners,
          restaurantOpeners, payrollOpeners, shellOpeners})
        for (OpenerRow& row : folder())
            windows.emplace(QString::fromLatin1(row.window), std::move(row.open));
    return windows;
}

// The windows that open a document by its number: every entry and voucher window, each under
// the name its own row gives its documents.
std::map<DocumentKind, DocumentOpeners::Opener> builtOpeners()
{
    std::map<DocumentKind, DocumentOpeners::Opener> openers;
    for (entry::DocKindId id : entry::kTradingKinds) {
        // The opener below keeps a reference to this row, so the row must outlive the installed
        // openers. Kinds without a document kind get no opener.
        const entry::DocKind& kind = entry::kindRows(id)->doc;
        if (kind.document)
            openers.emplace(*kind.document,
                            [&kind](qint64 number, DocumentOpeners::Caller) {
                                openDocument(kind, number);
                            });
    }
    for (VoucherKindId id : vouchers::kVoucherKinds)
        openers.emplace(vouchers::voucherKind(id).document,
                        [id](qint64 number, DocumentOpeners::Caller caller) {
                            // Only a caller from the items and bank ledger gets that hand-over;
                            // other callers are treated as the ledger.
                            openVoucher(id, number,
                                        caller == DocumentOpeners::Caller::ItemsAndBankLedger
                                            ? VoucherHandOver::ItemsAndBankLedger
                                            : VoucherHandOver::Ledger);
                        });
    return openers;
}

}  // namespace

// Must run before MainWindow is constructed: its menus check once whether a window has an opener
// and disable the item if not.
void installOpeners()
{
    WindowOpeners::install(builtWindows());
    DocumentOpeners::install(builtOpeners());
    MasterOpeners::install(masterTable());
}

}  // namespace lekha::ui
