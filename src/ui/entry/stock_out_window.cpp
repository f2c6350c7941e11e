#include "ui/entry/stock_out_window.h"

#include "engine/entry/doc_kind.h"
#include "ui/kit/windows.h"

namespace lekha::ui {

namespace {

constexpr const char* kOwnTypes[] = {"CHALLAN", "ESTIMATE/QUOTATION", "BREAKAGE",
                                     "EXPIRY",  "ADJUSTMENT",         "OTHERS"};

// The sale's fixed settings, the order box, the remarks box and the window's own captions,
// types and colour.
const OneBoxFrame kStockOutFrame{
    .kind = entry::kStockOutKind,
    .caption = "BREAKAGE/EXPIRY ENTRY  SYSTEM",
    .questions = {.save = "SAVE INVOICE",
                  .remove = "ARE YOU SURE TO DELETE STOCK JOURNAL ENTRY",
                  .print = "PRINT INVOICE",
                  .post = nullptr,
                  .handedOverNotFound = nullptr,
                  .smsAnsweredBeforePrint = false,
                  .smsNumberAsItStands = false},
    .caller = "FRMST_J_O",
    .newAccount = NewPartyAccount::IntoPartyBoxes,
    .typeCaption = "ENTRY TYPE",
    .colour = QColor(233, 191, 221),
    .partyBill = true,
    .messageBox = false,
    .choiceFrames = ChoiceFrames::Both,
    .dateToCode = false,
    .fixedParty = {&config::Settings::d_SALE_FIX, &config::Settings::d_SALE_N_FIX},
    .fixedType = {&config::Settings::d_SALE_TY_FIX, &config::Settings::d_SALE_TY_N_FIX},
    .numberCaption = "BK/EX  SL NO",
    .ownTypes = kOwnTypes,
    .typeLeft = TypeLeft::AsTyped,
    .escTypedInType = true,
    .escTypedInPayMode = true,
    .typeRefusedShown = false,
    .clearingKeepsCode = true,
    .manualCode = ManualCode::AccountName,
    .codeCaption = "Order No.",
    .partyBillCaption = "REMARKS",
    .sundryCaller = "FRMST_J_OUT",
    .partyEscNo = PartyEscNo::Stays,
    .noAccountName = NoAccountName::ListEntry,
    .payModeMiss = PayModeMiss::Dropped,
    .paidBoxColour = PaidBoxColour::FocusColour,
    .width = 20500,
    .serialColumnWidth = 1500,
    .linesFixed = QColor(192, 255, 192),
    .earlierFixed = QColor(128, 128, 255),
    .sundryHelp = "PRESS F3 TO ADD BILL SUNDRY  IN BILL SUNDRY ",
    .helpPartyFirst = false,
    .sundrySumsEnd = SundrySumsEnd::RateOnFirstFreeRow,
    .sundryValueKey = SundryValueKey::IntoRateAndAmount,
    .sundryDeleteMovesTexts = false,
    .absoluteSundryAmount = AbsoluteSundryAmount::Taken,
    .sundryEscKeptShowsNames = true,
    .sundryNames = SundryNameGate::ByItemRowCheck,
    .summaryRates = entry::SummaryRates::NumberText,
    .rowDeleteHelp = RowDeleteHelp::OverGridAndItems,
    .firstEnterMark = FirstEnterMark::EachBoxOwn,
    .matchedRow = MatchedRow::EachBoxOwn,
    .typeAtOpen = TypeAtOpen::LastLeft,
    .serialHint = "Label17",
    .tabOrder = {},
};

}  // namespace

StockOutWindow::StockOutWindow(QWidget* parent) : OneBoxWindow(kStockOutFrame, parent)
{
}

StockOutWindow* StockOutWindow::open()
{
    return Windows::show<StockOutWindow>();
}

StockOutWindow* StockOutWindow::open(qint64 number)
{
    StockOutWindow* w = open();
    w->takeHandedOver(number);
    return w;
}

}  // namespace lekha::ui
