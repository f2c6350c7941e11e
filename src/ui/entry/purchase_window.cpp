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
    .questions = {.save = "SAVE INVOICE",
                  .remove = "ARE YOU SURE TO DELETE PURCHASE INVOICE",
                  .print = nullptr,
                  .post = nullptr,
                  .handedOverNotFound = nullptr,
                  .smsAnsweredBeforePrint = false,
                  .smsNumberAsItStands = false},
    .caller = "PURCHASE",
    .newAccount = NewPartyAccount::IntoPartyBoxes,
    .typeCaption = "PUR. TYPE",
    .colour = QColor(255, 232, 221),
    .partyBill = true,
    .messageBox = false,
    .choiceFrames = ChoiceFrames::CodeSourceOnly,
    .dateToCode = false,
    .fixedParty = {&config::Settings::d_PUR_FIX, &config::Settings::d_PUR_N_FIX},
    .fixedType = {&config::Settings::d_PUR_TY_FIX, &config::Settings::d_PUR_TY_N_FIX},
    .numberCaption = "Bill No.",
    .ownTypes = {},
    .typeLeft = TypeLeft::AsTyped,
    .escTypedInType = true,
    .escTypedInPayMode = true,
    .typeRefusedShown = false,
    .clearingKeepsCode = false,
    .manualCode = ManualCode::AccountName,
    .codeCaption = "Code",
    .partyBillCaption = "PARTY BILL NO",
    .sundryCaller = nullptr,
    .partyEscNo = PartyEscNo::ListToItemsNameShowsList,
    .noAccountName = NoAccountName::AsTyped,
    .payModeMiss = PayModeMiss::MovesOnAfterAFind,
    .paidBoxColour = PaidBoxColour::FocusColour,
    .width = 20000,
    .serialColumnWidth = 2000,
    .linesFixed = {},
    .earlierFixed = {},
    .sundryHelp = "PRESS F3 TO ADD  BILL SUNDRY  IN BILL SUNDRY ",
    .helpPartyFirst = false,
    .sundrySumsEnd = SundrySumsEnd::MoveOnACell,
    .sundryValueKey = SundryValueKey::IntoRateAndAmount,
    .sundryDeleteMovesTexts = false,
    .absoluteSundryAmount = AbsoluteSundryAmount::WaitsWhenListed,
    .sundryEscKeptShowsNames = true,
    .sundryNames = SundryNameGate::BelowASundry,
    .summaryRates = entry::SummaryRates::Plain,
    .rowDeleteHelp = RowDeleteHelp::OverGridAndItems,
    .firstEnterMark = FirstEnterMark::SharedTillTypeTakenInBox,
    .matchedRow = MatchedRow::EachBoxOwn,
    .typeAtOpen = TypeAtOpen::None,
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
