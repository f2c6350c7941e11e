#include "ui/entry/purchase_return_window.h"

#include "engine/entry/doc_kind.h"
#include "ui/kit/windows.h"

namespace lekha::ui {

namespace {

// The order Tab begins with; the other controls follow as they are made.
constexpr const char* kPurchaseReturnTabOrder[] = {"txtkot", "txtdt",  "TXTCODE", "TXTNAME",
                                                   "TXTAD1", "TXtad2", "Txtad3"};

// The return's settings fix neither a supplier nor a type; the code source stays "Account".
// Clearing for the next return leaves the code box as it is.
const OneBoxFrame kPurchaseReturnFrame{
    .kind = entry::kPurchaseReturnKind,
    .caption = "PURCHASE RETURN ENTRY SYSTEM",
    .questions = {.remove = "ARE YOU SURE TO DELETE PURCHASE RETURN INVOICE",
                  .handedOverNotFound = "PURCASE RETURN BILL_NO NOT FOUND  "},
    .caller = "PURCHASE RETURN",
    .typeCaption = "Pur. Ret. Type",
    .colour = QColor(255, 226, 138),
    .partyBill = false,
    .messageBox = false,
    .choiceFrames = ChoiceFrames::None,
    .dateToCode = true,
    .fixedParty = {},
    .fixedType = {},
    .escTypedInType = true,
    .escTypedInPayMode = true,
    .clearingKeepsCode = true,
    .partyEscNo = PartyEscNo::ListToItemsNameShowsList,
    .payModeMiss = PayModeMiss::MovesOnAfterAFind,
    .width = 20500,
    .helpPartyFirst = true,
    .sundrySumsEnd = SundrySumsEnd::OnFirstFreeRow,
    .sundryDeleteMovesTexts = true,
    .sundryEscKeptShowsNames = true,
    .rowDeleteHelp = RowDeleteHelp::OverGridOnly,
    .firstEnterMark = FirstEnterMark::SharedTillTypedType,
    .matchedRow = MatchedRow::SharedByWindow,
    .typeAtOpen = TypeAtOpen::LastLeft,
    .tabOrder = kPurchaseReturnTabOrder,
};

}  // namespace

PurchaseReturnWindow::PurchaseReturnWindow(QWidget* parent)
    : OneBoxWindow(kPurchaseReturnFrame, parent)
{
}

PurchaseReturnWindow* PurchaseReturnWindow::open()
{
    PurchaseReturnWindow* w = Windows::show<PurchaseReturnWindow>();
    w->endHandOver();
    return w;
}

PurchaseReturnWindow* PurchaseReturnWindow::open(qint64 number)
{
    PurchaseReturnWindow* w = Windows::show<PurchaseReturnWindow>();
    w->takeHandedOver(number);
    return w;
}

}  // namespace lekha::ui
