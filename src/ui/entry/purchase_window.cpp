#include "ui/entry/purchase_window.h"

#include "engine/entry/doc_kind.h"
#include "ui/kit/windows.h"

namespace lekha::ui {

namespace {

constexpr const char* kPurchaseTabOrder[] = {
    "txtkot",  "txtdt",    "TXTCODE",   "txtclp",      "List2", "TXTNAME", "TXTAD1",
    "TXtad2",  "Txtad3",   "wlist",     "TXT_PRODUCT", "List1", "TXT_SL",  "MF15",
    "CMD_SL",  "MF2",      "TEXT6",     "SUNDLIST",    "Text2", "tlist",   "Option2",
    "Option1", "TXTCHQDD", "TXTPAYMOD", "Option3",     "CMDRP", "MF6",     "TXTPAYMENT",
    "TXTDUES", "Command5", "Option4"};

const OneBoxFrame kPurchaseFrame{
    .kind = entry::kPurchaseKind,
    .caption = "PURCHASE ENTRY SYSTEM",
    .questions = {.remove = "ARE YOU SURE TO DELETE PURCHASE INVOICE", .print = nullptr},
    .caller = "PURCHASE",
    .typeCaption = "PUR. TYPE",
    .colour = QColor(255, 232, 221),
    .partyBill = true,
    .choiceFrames = ChoiceFrames::CodeSourceOnly,
    .fixedParty = {&config::Settings::d_PUR_FIX, &config::Settings::d_PUR_N_FIX},
    .fixedType = {&config::Settings::d_PUR_TY_FIX, &config::Settings::d_PUR_TY_N_FIX},
    .escTypedInType = true,
    .escTypedInPayMode = true,
    .partyEscNo = PartyEscNo::ListToItemsNameShowsList,
    .payModeMiss = PayModeMiss::MovesOnAfterAFind,
    .absoluteSundryAmount = AbsoluteSundryAmount::WaitsWhenListed,
    .sundryEscKeptShowsNames = true,
    .firstEnterMark = FirstEnterMark::SharedTillTypeTakenInBox,
    .serialHint = "LBL_CL_MF15",
    .tabOrder = kPurchaseTabOrder,
};

}  // namespace

PurchaseWindow::PurchaseWindow(QWidget* parent) : OneBoxWindow(kPurchaseFrame, parent)
{
}

PurchaseWindow* PurchaseWindow::open()
{
    return Windows::show<PurchaseWindow>();
}

PurchaseWindow* PurchaseWindow::open(qint64 number)
{
    PurchaseWindow* w = open();
    w->takeHandedOver(number);
    return w;
}

}  // namespace lekha::ui
