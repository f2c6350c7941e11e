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
    .questions = {.save = "SAVE INVOICE",
                  .remove = "ARE YOU SURE TO DELETE PURCHASE RETURN INVOICE",
                  .print = "PRINT INVOICE",
                  .post = nullptr,
                  .handedOverNotFound = "PURCASE RETURN BILL_NO NOT FOUND  ",
                  .smsAnsweredBeforePrint = false,
                  .smsNumberAsItStands = false},
    .caller = "PURCHASE RETURN",
    .newAccount = NewPartyAccount::IntoPartyBoxes,
    .typeCaption = "Pur. Ret. Type",
    .colour = QColor(255, 226, 138),
    .partyBill = false,
    .messageBox = false,
    .choiceFrames = ChoiceFrames::None,
    .dateToCode = true,
    .fixedParty = {},
    .fixedType = {},
    .numberCaption = "Bill No.",
    .ownTypes = {},
    .typeLeft = TypeLeft::AsTyped,
    .escTypedInType = true,
    .escTypedInPayMode = true,
    .typeRefusedShown = false,
    .clearingKeepsCode = true,
    .manualCode = ManualCode::AccountName,
    .codeCaption = "Code",
    .partyBillCaption = "PARTY BILL NO",
    .sundryCaller = nullptr,
    .partyEscNo = PartyEscNo::ListToItemsNameShowsList,
    .noAccountName = NoAccountName::AsTyped,
    .payModeMiss = PayModeMiss::MovesOnAfterAFind,
    .paidBoxColour = PaidBoxColour::FocusColour,
    .width = 20500,
    .serialColumnWidth = 2000,
    .linesFixed = {},
    .earlierFixed = {},
    .sundryHelp = "PRESS F3 TO ADD  BILL SUNDRY  IN BILL SUNDRY ",
    .helpPartyFirst = true,
    .sundrySumsEnd = SundrySumsEnd::OnFirstFreeRow,
    .sundryValueKey = SundryValueKey::IntoRateAndAmount,
    .sundryDeleteMovesTexts = true,
    .absoluteSundryAmount = AbsoluteSundryAmount::Taken,
    .sundryEscKeptShowsNames = true,
    .sundryNames = SundryNameGate::BelowASundry,
    .summaryRates = entry::SummaryRates::Plain,
    .rowDeleteHelp = RowDeleteHelp::OverGridOnly,
    .firstEnterMark = FirstEnterMark::SharedTillTypedType,
    .matchedRow = MatchedRow::SharedByWindow,
    .typeAtOpen = TypeAtOpen::LastLeft,
    .serialHint = "Label17",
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
