#include "ui/kit/opener_rows.h"

#include "engine/entry/bill_edit.h"
#include "engine/entry/doc_kinds.h"
#include "ui/entry/bill_edit_mode.h"
#include "ui/entry/open_document.h"
#include "ui/entry/purchase_return_window.h"
#include "ui/entry/purchase_window.h"
#include "ui/entry/sale_window.h"
#include "ui/entry/sales_return_window.h"
#include "ui/entry/stock_journal_in_window.h"
#include "ui/entry/stock_out_window.h"

#include <optional>

namespace lekha::ui {

namespace {

template <class W>
QWidget* shownWith(std::optional<qint64> number)
{
    return number ? W::open(*number) : W::open();
}

// The entry windows by the names their kinds' rows give them: each opens for a new document, or
// with the stored one a list hands it brought back.
struct EntryWindow {
    const char* name;
    QWidget* (*open)(std::optional<qint64> number);
};
const EntryWindow kEntryWindows[] = {
    {"FRMNKOTO", shownWith<SaleWindow>},
    {"FRMPUR2", shownWith<PurchaseWindow>},
    {"FRMPRR2", shownWith<PurchaseReturnWindow>},
    {"FRMSRR2", shownWith<SalesReturnWindow>},
    {"FRMST_J", shownWith<StockJournalInWindow>},
    {"FRMST_J_OUT", shownWith<StockOutWindow>},
};

// By its name an edit window opens for a new bill; a register opens its bill by number.
OpenerRow editWindow(const entry::EditMode& mode)
{
    return {mode.windowName, [&mode](const Opening& o) {
                if (o.number)
                    openEditDocument(mode, *o.number);
                else
                    BillEditWindow::open(mode);
            }};
}

}  // namespace

OpenerRows entryOpeners()
{
    // Each window names itself to the masters and dialogs it opens; none leaves a tag behind.
    OpenerRows rows;
    for (const EntryWindow& w : kEntryWindows)
        rows.push_back({w.name, [open = w.open](const Opening& o) { open(o.number); }});
    for (const entry::EditMode* mode :
         {&entry::kPurchaseEdit, &entry::kSalesReturnEdit, &entry::kPurchaseReturnEdit})
        rows.push_back(editWindow(*mode));
    return rows;
}

QWidget* openDocument(const entry::DocKind& kind, qint64 number)
{
    for (const EntryWindow& w : kEntryWindows)
        if (qstrcmp(w.name, entry::kindWindowName(kind)) == 0)
            return w.open(number);
    return nullptr;
}

}  // namespace lekha::ui
