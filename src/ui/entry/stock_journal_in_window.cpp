#include "ui/entry/stock_journal_in_window.h"

#include "engine/entry/doc_kind.h"
#include "ui/kit/windows.h"

namespace lekha::ui {

namespace {

constexpr const char* kOwnTypes[] = {"OPENING BALANCE", "CHALLAN"};

// The purchase's frame, fixed settings and all, with the journal's captions and types.
const OneBoxFrame kStockJournalInFrame{
    .kind = entry::kStockInKind,
    .caller = "FRMST_J",
    .payCaller = "PUURCHASE PAY",
    .typeCaption = "ENTRY TYPE",
    .colour = QColor(255, 232, 221),
    .partyBill = true,
    .messageBox = false,
    .selectionFrames = false,
    .dateToCode = false,
    .fixedParty = {&shell::Globals::d_PUR_FIX, &shell::Globals::d_PUR_N_FIX},
    .fixedType = {&shell::Globals::d_PUR_TY_FIX, &shell::Globals::d_PUR_TY_N_FIX},
    .numberCaption = "SL No.",
    .ownTypes = kOwnTypes,
    .typeRestoredOnLeave = true,
    .clearingKeepsCode = true,
};

}  // namespace

StockJournalInWindow::StockJournalInWindow(QWidget* parent)
    : PurchaseWindow(kStockJournalInFrame, parent)
{
}

StockJournalInWindow* StockJournalInWindow::open()
{
    return Windows::show<StockJournalInWindow>();
}

StockJournalInWindow* StockJournalInWindow::open(qint64 number)
{
    StockJournalInWindow* w = open();
    w->takeHandedOver(number);
    return w;
}

}  // namespace lekha::ui
