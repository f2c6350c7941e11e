// The sale window drawn again from its document after a recall or an order.
#include "ui/entry/sale_window.h"

#include "engine/base/money.h"
#include "engine/entry/entry_type_left.h"
#include "engine/entry/totals.h"
#include "ui/entry/item_grid.h"
#include "ui/entry/sundry_panel.h"
#include "ui/kit/date_box.h"
#include "ui/kit/pick_box.h"

#include <QLineEdit>

namespace lekha::ui {

void SaleWindow::showDocument(bool stored)
{
    const entry::Header& h = m_doc.header;
    m_billNo->setText(QString::number(h.number));
    m_date->clearDate();
    if (h.date.isValid())
        m_date->setDateText(h.date.toString(QStringLiteral("dd/MM/yyyy")));
    m_orderNo->setText(h.orderNumber);
    m_saleTypes->setText(h.saleType);
    if (stored)
        entry::leaveEntryType(h.saleType);
    showCustomer();
    const entry::Party& p = m_doc.party;
    m_dueAmount->setText(money::plainText(p.previousBalance));
    m_dueSide->setText(p.previousBalanceSide);
    if (stored)
        previousBalance();  // before the bill, as its reprint prints it
    m_itemGrid->clear(stored);
    // Nothing half-typed in the sundry and payment grids stays over the document drawn.
    m_sundryPanel->clear();
    m_paymentKeys.clear();
    recalculate();
    // A stored bill shows what it still owes, also when nothing was paid at the counter; any
    // other waits for its payment.
    m_dues->setText(stored ? money::plainText(entry::owing(m_doc)) : QString());
}

}  // namespace lekha::ui
