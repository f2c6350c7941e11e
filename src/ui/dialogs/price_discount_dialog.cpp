/*
 * Asks for the price, scheme and discount of one line and writes them into it; openPriceDialogs()
 * chooses between this dialog and the one for two units. The boxes start from the hand-over's
 * texts, not from the line. Enter leads from the price through the two scheme boxes to the
 * discount, with storePrice() run at the first box and finish() at the last. Both look the line up
 * through m_target again, so a closed window or a missing row is noticed before anything is
 * written.
 */
#include "ui/dialogs/price_discount_dialog.h"
#include "engine/base/program_values.h"

#include "engine/config/settings.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/line_dialogs.h"
#include "ui/dialogs/alternate_unit_dialog.h"
#include "ui/dialogs/line_dialog_parts.h"
#include "ui/kit/enter_chain.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/messages.h"
#include "ui/kit/windows.h"

#include <QLabel>
#include <QLineEdit>

namespace lekha::ui {

PriceDiscountDialog::PriceDiscountDialog(const LineTarget& target, const dialogs::HandOver& hand)
    : m_target(target)
{
    Windows::closeWith(this, target.window);
    setObjectName(QStringLiteral("FRMDIS"));
    setWindowTitle(QStringLiteral("ITEM PRICE & DISCOUNT"));
    m_price = lineDialogBox(this, "TXTPRICE", 1800, 300, 1800);
    m_caption =
        lineDialogLabel(this, "LBL1", QStringLiteral("SALE PRICE"), 200, 300, 1500, m_price);
    m_sch1 = lineDialogBox(this, "TXT_SCH1", 1800, 800, 700);
    lineDialogLabel(this, "Label1", QStringLiteral("SCHEME"), 200, 800, 1500, m_sch1);
    lineDialogLabel(this, "Label3", QStringLiteral("+"), 2550, 800, 200);
    m_sch2 = lineDialogBox(this, "TXT_SCH2", 2800, 800, 700);
    m_discount = lineDialogBox(this, "TXTDIS", 1800, 1300, 1800, false);  // keeps its colour
    lineDialogLabel(this, "Label2", QStringLiteral("DISCOUNT  %"), 200, 1300, 1500, m_discount);
    FocusPaint::paint(m_price, kFocusColour);
    installOvertype(m_price);
    installOvertype(m_discount);
    // A kind with a caption of its own shows it over the one the line's unit gives.
    const char* kindCaption =
        target.owner ? target.owner->lineKind().handOver.priceCaption : nullptr;
    // With neither caption given, the label keeps the SALE PRICE it was created with.
    if (kindCaption)
        m_caption->setText(QString::fromLatin1(kindCaption));
    else if (hand.priceCaption)
        m_caption->setText(*hand.priceCaption);
    m_price->setText(hand.TXTPRICE);
    m_discount->setText(hand.TXTDIS);
    m_sch1->setText(hand.TXT_SCH1);
    m_sch2->setText(hand.TXT_SCH2);
    auto* chain = new EnterChain(this, true);
    chain->add(m_price, [this] { return storePrice(); })
        .add(m_sch1)
        .add(m_sch2)
        .add(m_discount, [this] { return finish(); });
    placeLineDialog(this, 6000, 3000, 4000, 4000);
    if (target.owner)
        target.owner->markPriceDialogOpened();
}

PriceDiscountDialog* PriceDiscountDialog::open(const LineTarget& target,
                                               const dialogs::HandOver& hand)
{
    if (auto* open = Windows::find<PriceDiscountDialog>())
        open->close();
    auto* d = Windows::show<PriceDiscountDialog>(target, hand);
    d->activateWindow();
    d->m_price->setFocus();
    // The caret stands before the first digit with nothing selected, so typing replaces from the
    // left: 9 typed over 120 gives 920.
    d->m_price->setCursorPosition(0);
    return d;
}

bool PriceDiscountDialog::storePrice()
{
    // Both fields take the price as soon as Enter is pressed in its box, before the scheme and
    // discount are known.
    if (entry::Line* line = m_target.line()) {
        line->BFD_RATE = line->BFD_SCHEME = dialogs::boxNumber(m_price->text());
    }
    return true;
}

bool PriceDiscountDialog::finish()
{
    entry::Line* line = m_target.line();
    if (!line) {
        close();
        return false;
    }
    // A line found above means that the owner is set, so it can be used here without another test.
    const entry::Document& doc = m_target.owner->lineDocument();
    const auto rules =
        entry::pricingRules(m_target.owner->lineKind(), doc.header.saleType, settings().D_TAX_AFD);
    // A result here is the reason for a refusal: it is told, and the dialog stays open with the
    // entries as typed.
    if (const auto refused = dialogs::finishPrice(*line, m_price->text(), m_sch1->text(),
                                                  m_sch2->text(), m_discount->text(), rules)) {
        tell(*refused);
        return false;
    }
    const LineTarget target = m_target;
    close();
    // Checked again after closing, so the owner is told just when its window is still open and
    // still holds the row.
    if (target.line())
        target.owner->lineFinished(target.gridRow);
    return false;
}

void openPriceDialogs(const LineTarget& target, const dialogs::HandOver& hand)
{
    if (hand.twoUnits)
        AlternateUnitDialog::open(target, hand);
    else
        PriceDiscountDialog::open(target, hand);
}

}  // namespace lekha::ui
