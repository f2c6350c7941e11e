#include "ui/entry/sales_return_window.h"

#include "engine/entry/doc_kind.h"
#include "ui/kit/windows.h"

namespace lekha::ui {

namespace {

const OneBoxFrame kSalesReturnFrame{
    .kind = entry::kSalesReturnKind,
    .caption = "SALES RETURN",
    .questions = {.remove = "ARE YOU SURE TO DELETE SALES RETURN INVOICE",
                  .handedOverNotFound = "SALES RETURN BILL_NO NOT FOUND  ",
                  .smsAnsweredBeforePrint = true},
    .caller = "SALES RETURN",
    .typeCaption = "Sale Ret. Type",
    .colour = QColor(233, 191, 221),
    .partyBill = false,
    .messageBox = true,
    .choiceFrames = ChoiceFrames::Both,
    .dateToCode = true,
    .fixedParty = {},
    .fixedType = {},
    .escTypedInType = true,
    .escTypedInPayMode = true,
    .typeRefusedShown = true,
    .manualCode = ManualCode::StudentAdmission,
    .payModeMiss = PayModeMiss::MovesOnAfterAFind,
    .paidBoxColour = PaidBoxColour::Kept,
    .width = 20500,
    .linesFixed = QColor(192, 255, 192),
    .earlierFixed = QColor(128, 128, 255),
    .sundryValueKey = SundryValueKey::IntoEveryValueBackspaceCuts,
    .firstEnterMark = FirstEnterMark::SharedTillTypedType,
    .typeAtOpen = TypeAtOpen::LastLeft,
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
