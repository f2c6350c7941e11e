#include "ui/dialogs/alternate_unit_dialog.h"

#include "engine/base/money.h"
#include "ui/dialogs/line_dialog_parts.h"
#include "ui/dialogs/price_discount_dialog.h"
#include "ui/kit/enter_chain.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/windows.h"

#include <QLabel>
#include <QLineEdit>

namespace lekha::ui {

AlternateUnitDialog::AlternateUnitDialog(const LineTarget& target, const dialogs::HandOver& hand)
    : m_target(target), m_hand(hand)
{
    Windows::closeWith(this, target.window);
    setObjectName(QStringLiteral("FRMCNV"));
    setWindowTitle(QStringLiteral("QTY. IN ALTERNATE UNIT"));
    m_factor = lineDialogBox(this, "TXTCNVF", 3500, 300, 1500);
    lineDialogLabel(this, "Label1", QStringLiteral("CONV. FACTOR"), 200, 0, 3000);
    lineDialogLabel(this, "LBL1", hand.LBL1, 200, 300, 3200, m_factor);
    m_quantity = lineDialogBox(this, "TXTAQTY", 3500, 800, 1500);
    lineDialogLabel(this, "LBL2", hand.LBL2, 200, 800, 3200, m_quantity);
    lineDialogLabel(this, "LBL3", hand.LBL3, 200, 1300, 4800);
    m_price = lineDialogBox(this, "TXTAPR", 3500, 1800, 1500);
    lineDialogLabel(this, "LBL4", hand.LBL4, 200, 1800, 3200, m_price);
    FocusPaint::paint(m_factor, kFocusColour);
    m_factor->setText(hand.TXTCNVF);
    m_quantity->setText(hand.TXTAQTY);
    m_price->setText(hand.TXTAPR);
    auto* chain = new EnterChain(this);
    chain->add(m_factor).add(m_quantity).add(m_price, [this] { return finish(); });
    placeLineDialog(this, 6000, 3000, 7000, 4000);
}

AlternateUnitDialog* AlternateUnitDialog::open(const LineTarget& target,
                                               const dialogs::HandOver& hand)
{
    if (auto* open = Windows::find<AlternateUnitDialog>())
        open->close();
    auto* d = Windows::show<AlternateUnitDialog>(target, hand);
    d->activateWindow();
    d->m_factor->setFocus();
    return d;
}

bool AlternateUnitDialog::finish()
{
    entry::Line* line = m_target.line();
    if (!line) {
        close();
        return false;
    }
    dialogs::HandOver next = m_hand;
    const double p = dialogs::boxNumber(m_price->text());
    next.TXTDIS = money::plainText(line->SDISP);
    if (p > 0) {
        next.TXTPRICE = dialogs::mainUnitPriceText(*line, p, dialogs::boxNumber(m_factor->text()));
        next.priceCaption = QStringLiteral("Price/ ") + line->IST_UNIT;
    } else {
        next.TXTPRICE = money::plainText(line->BFD_RATE);
    }
    // A line sold in the second unit keeps its typed quantity there.
    if (!line->SALE_2ND)
        line->QTY_2ND = dialogs::boxNumber(m_quantity->text());
    dialogs::keepAlternatePrice(*line, p);
    const LineTarget target = m_target;
    close();
    PriceDiscountDialog::open(target, next);
    return false;
}

}  // namespace lekha::ui
