#include "ui/entry/sales_return_window.h"

#include "engine/entry/doc_kind.h"
#include "ui/kit/windows.h"

namespace lekha::ui {

namespace {

const OneBoxFrame kSalesReturnFrame{
    .kind = entry::kSalesReturnKind,
    .caption = "SALES RETURN",
    .questions = {.save = "SAVE INVOICE",
                  .remove = "ARE YOU SURE TO DELETE SALES RETURN INVOICE",
                  .print = "PRINT INVOICE",
                  .post = nullptr,
                  .handedOverNotFound = "SALES RETURN BILL_NO NOT FOUND  ",
                  .smsAnsweredBeforePrint = true,
                  .smsNumberAsItStands = false},
    .caller = "SALES RETURN",
    .newAccount = NewPartyAccount::IntoPartyBoxes,
    .typeCaption = "Sale Ret. Type",
    .colour = QColor(233, 191, 221),
    .partyBill = false,
    .messageBox = true,
    .choiceFrames = ChoiceFrames::Both,
    .dateToCode = true,
    .fixedParty = {},
    .fixedType = {},
    .numberCaption = "Bill No.",
    .ownTypes = {},
    .typeLeft = TypeLeft::AsTyped,
    .escTypedInType = true,
    .escTypedInPayMode = true,
    .typeRefusedShown = true,
    .clearingKeepsCode = false,
    .manualCode = ManualCode::StudentAdmission,
    .codeCaption = "Code",
    .partyBillCaption = "PARTY BILL NO",
    .sundryCaller = nullptr,
    .partyEscNo = PartyEscNo::Stays,
    .noAccountName = NoAccountName::AsTyped,
    .payModeMiss = PayModeMiss::MovesOnAfterAFind,
    .paidBoxColour = PaidBoxColour::Kept,
    .width = 20500,
    .serialColumnWidth = 2000,
    .linesFixed = QColor(192, 255, 192),
    .earlierFixed = QColor(128, 128, 255),
    .sundryHelp = "PRESS F3 TO ADD  BILL SUNDRY  IN BILL SUNDRY ",
    .helpPartyFirst = false,
    .sundrySumsEnd = SundrySumsEnd::MoveOnACell,
    .sundryValueKey = SundryValueKey::IntoEveryValueBackspaceCuts,
    .sundryDeleteMovesTexts = false,
    .absoluteSundryAmount = AbsoluteSundryAmount::Taken,
    .sundryEscKeptShowsNames = false,
    .sundryNames = SundryNameGate::BelowASundry,
    .summaryRates = entry::SummaryRates::Plain,
    .rowDeleteHelp = RowDeleteHelp::OverGridAndItems,
    .firstEnterMark = FirstEnterMark::SharedTillTypedType,
    .matchedRow = MatchedRow::EachBoxOwn,
    .typeAtOpen = TypeAtOpen::LastLeft,
    .serialHint = "Label17",
    .tabOrder = {},
};

}  // namespace

SalesReturnWindow::SalesReturnWindow(QWidget* parent) : OneBoxWindow(kSalesReturnFrame, parent)
{
}

SalesReturnWindow* SalesReturnWindow::open()
{
    return Windows::show<SalesReturnWindow>();
}

SalesReturnWindow* SalesReturnWindow::open(qint64 number)
{
    SalesReturnWindow* w = open();
    w->takeHandedOver(number);
    return w;
}

}  // namespace lekha::ui
