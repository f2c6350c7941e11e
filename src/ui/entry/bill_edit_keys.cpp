// The bill edit windows' keys outside the grid and the header (the entry flow's): Enter and Up
// along the footer, the name box's list keys, and Esc.
#include "ui/entry/bill_edit_mode.h"

#include "ui/entry/bill_edit_grid.h"
#include "ui/entry_parts/item_key_event.h"
#include "ui/kit/date_box.h"
#include "ui/kit/grid.h"
#include "ui/kit/pick_box.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

namespace lekha::ui {

bool BillEditWindow::partyKey(QKeyEvent* key)
{
    if (key->key() == Qt::Key_Up) {
        // From the third entry matched on, one entry up; a hidden list keeps the focus here.
        const int matched = m_parties->matchedRow();
        if (matched >= 2) {
            m_parties->highlight(matched - 1);
            if (m_parties->listShown())
                m_parties->list()->setFocus(Qt::OtherFocusReason);
        }
        return true;
    }
    // The name box leads to the grid by Enter only.
    return key->key() == Qt::Key_F2;
}

bool BillEditWindow::footerKey(QWidget* w, QKeyEvent* key)
{
    const bool up = key->key() == Qt::Key_Up;
    if (w == m_footer.paid && isEntryKey(key, entry::EntryKey::Enter)) {
        paymentEnter();
        return true;
    }
    if ((w == m_footer.payMode || w == m_payModes->list()) && key->key() == Qt::Key_F3) {
        openAccountMaster(AccountFor::Payment);
        return true;
    }
    if (w == m_footer.discount && up) {
        m_grid->returnTo(m_gridRow);
        return true;
    }
    if (w == m_footer.dues && up) {  // while the dues can still take the focus
        m_footer.paid->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // The bank stands beside the walk: Enter leads to the cheque, Up back to the freight.
    if (w == m_footer.bank && (isEntryKey(key, entry::EntryKey::Enter) || up)) {
        (up ? m_footer.freight : m_footer.cheque)->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // Enter walks on through the footer, Up walks back.
    QLineEdit* const walk[] = {m_footer.discount, m_footer.vat,    m_footer.freightSign,
                               m_footer.freight,  m_footer.cheque, m_footer.bankDate,
                               m_footer.payMode};
    for (size_t i = 0; i < std::size(walk); ++i) {
        if (w != walk[i])
            continue;
        if (isEntryKey(key, entry::EntryKey::Enter) && w != m_footer.payMode) {
            footerLeft(walk[i]);
            walk[i + 1]->setFocus(Qt::OtherFocusReason);
            return true;
        }
        if (up && i > 0) {
            walk[i - 1]->setFocus(Qt::OtherFocusReason);
            return true;
        }
        return false;
    }
    return false;
}

bool BillEditWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || m_closing)
        return false;
    if (event->type() == QEvent::FocusIn && w->objectName() == QLatin1String("MF2")) {
        // The grid's focus shows its current cell, the first one too.
        m_grid->grid().paintCurrent();
        m_parties->hideList();
        m_payModes->hideList();
        return false;
    }
    // The payment list goes whenever it loses the focus, to its own box too.
    if (event->type() == QEvent::FocusOut && w == m_payModes->list()) {
        m_payModes->hideList();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // The number and date boxes' keys, Esc too, are the entry flow's.
    if (w == m_billNo || w == m_date)
        return false;
    if (isEntryKey(key, entry::EntryKey::Escape)) {
        // The edit windows close at once, without a question, from the grid's open cell editor
        // too; in the party list Esc only leaves it.
        if (w == m_parties->list()) {
            goItems();
            return true;
        }
        // The address, course and footer figure boxes take no Esc: a slip there loses nothing.
        // Nor do the class and payment-mode lists: Esc there leaves the list as it stands.
        if (w == m_address[0] || w == m_address[1] || w == m_address[2] || w == m_course ||
            w == m_footer.discount || w == m_footer.vat || w == m_footer.freightSign ||
            w == m_footer.freight || w == m_courses->list() || w == m_payModes->list())
            return true;
        close();
        return true;
    }
    if (w == m_name)
        return partyKey(key);
    return footerKey(w, key);
}

}  // namespace lekha::ui
