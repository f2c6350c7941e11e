// The purchase window's payment part: the party bill number, the payment mode with its list
// of cash and bank accounts, the amount paid and the dues; Enter in the amount saves.
#include "ui/entry/one_box_window.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/base/typed_number.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document_store.h"
#include "engine/entry/entry_lists.h"
#include "engine/entry/number_text.h"
#include "engine/entry/totals.h"
#include "ui/entry/document_host.h"
#include "ui/entry/item_grid.h"
#include "ui/entry/sundry_panel.h"
#include "ui/entry_parts/item_key_event.h"
#include "ui/kit/current_books.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/master_openers.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/select_on_entry.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <cmath>
#include <utility>

namespace lekha::ui {

void OneBoxWindow::wirePayment()
{
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_payMode, m_payModes->list(), m_paid, m_dues})
        w->installEventFilter(this);
    if (m_frame.paidBoxColour == entry::PaidBoxColour::FocusColour)
        FocusPaint::install(m_paid);
    SelectOnEntry::install({m_paid, m_partyBill, m_billNo});
    FocusPaint::install(m_payMode, FocusPaint::OnLeave);
    if (m_partyBill) {
        m_partyBill->installEventFilter(this);
        FocusPaint::install(m_partyBill);
        connect(m_partyBill, &QLineEdit::textEdited, this,
                [this](const QString& text) { m_doc.header.partyBill = text; });
    }

    // The payment mode: begins-with over the accounts, a refused character dropped.
    m_payModes->setMiss(PickBox::Miss::CutTrimmed);
    m_payModes->setBackspace(PickBox::Backspace::CutTrimmed);
    m_payModes->setDownStepsIn(true);
    m_payModes->setDownLeavesHiddenList(true);  // a hidden list stays hidden, the focus here
    m_payModes->setListKeys(PickBox::ListKeys::Own);
    m_payModes->setUpAtFirst(PickBox::UpAtFirst::StaysInList);
    connect(m_payModes, &PickBox::enterInBox, this, &OneBoxWindow::paymentModeEnter);
    if (m_frame.payModeMiss == entry::PayModeMiss::MovesOnAfterAFind) {
        // The supplier's and the products' searches tell what their last character found.
        for (PickBox* box : {m_suppliers, m_itemArea.products}) {
            connect(box, &PickBox::matched, this, [this] { m_typedMatched = true; });
            connect(box, &PickBox::characterTyped, this,
                    [this] { m_lastSearchFound = std::exchange(m_typedMatched, false); });
        }
        connect(m_payModes, &PickBox::matched, this, [this] { m_typedMatched = true; });
        connect(m_payModes, &PickBox::characterTyped, this, [this] {
            if (!std::exchange(m_typedMatched, false) && m_lastSearchFound) {
                m_paid->setText(money::plainText(m_doc.totals.TOT));
                m_paid->setFocus(Qt::OtherFocusReason);
            }
        });
    }
    connect(m_payModes, &PickBox::enterInList, this,
            [this] { takePaymentMode(m_payModes->highlightedText(), true); });
}

bool OneBoxWindow::paymentKey(QWidget* w, QKeyEvent* key)
{
    const bool enter = isEntryKey(key, entry::EntryKey::Enter);
    if (w == m_partyBill && enter) {
        FocusPaint::paint(m_partyBill, Qt::white);
        m_payMode->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if ((w == m_payMode || w == m_payModes->list()) && key->key() == Qt::Key_F3) {
        // The master takes a new payment account for no window: it clears itself for the next
        // one, and the list offers the account from the window's next opening.
        MasterOpeners::unaskedAccount();
        return true;
    }
    // A miss goes back to the last matching text where a search elsewhere found an entry.
    if (w == m_payMode && m_frame.payModeMiss == entry::PayModeMiss::MovesOnAfterAFind)
        m_payModes->setMiss(m_lastSearchFound ? PickBox::Miss::BackToPrefix
                                              : PickBox::Miss::CutTrimmed);
    if (w == m_payMode && key->key() == Qt::Key_Up) {
        m_sundries->enter();
        return true;
    }
    if (w == m_paid && enter) {
        paymentEnter();
        return true;
    }
    // Once the price dialog has been used, a digit inside the amount types over the next one.
    if (w == m_paid && m_itemGrid->priceDialogOpened() && key->text().size() == 1 &&
        key->text().at(0).isDigit() && !m_paid->hasSelectedText() &&
        m_paid->cursorPosition() < m_paid->text().size())
        m_paid->setSelection(m_paid->cursorPosition(), 1);
    if (w == m_paid && key->key() == Qt::Key_Up) {
        m_payMode->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (w == m_dues && key->key() == Qt::Key_Up) {
        m_paid->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

void OneBoxWindow::paymentModeEnter()
{
    if (m_payModes->openOnFirstEnter())
        return;
    takePaymentMode(m_payModes->highlightedText(), false);
}

void OneBoxWindow::takePaymentMode(const QString& entry, bool fromList)
{
    // Only the highlighted entry is looked up, never the box's text: with nothing highlighted
    // (a recalled bill's saved mode in the box) nothing is picked and nothing changes, the
    // payment typed or recalled included.
    const auto read = entry::findPaymentAccount(ui::currentBooks(), entry);
    if (!read) {
        // The payment stays as it stood: no account is taken as none.
        tellUnreadable(entry::kPaymentAccountUnreadable, read.failure());
        return;
    }
    if (const std::optional<entry::PaymentAccount>& found = *read) {
        m_payAccount = found->NAME;
        m_payGroup = found->AC_GROUP;
        m_payModes->take(found->NAME);
        m_paid->setText(entry::paidAmountText(QStringLiteral("0")).value_or(QString()));
        m_payModes->hideList();
    } else {
        // Only a cash or bank account the box still names pays.
        if (format::trimBlanks(m_payModes->text()).compare(m_payAccount, Qt::CaseInsensitive)) {
            m_payAccount.clear();
            m_payGroup.clear();
        }
        if (fromList)
            m_payModes->hideList();
    }
    m_paid->setFocus(Qt::OtherFocusReason);
}

void OneBoxWindow::paymentEnter()
{
    // Every kind of this window reads its payment up to a second point: 1.2.3 pays 1.
    if (const QString problem = shell::paymentProblem(QStringLiteral("PAYMENT"), m_paid->text(),
                                                      shell::SecondPoint::EndsFigure);
        !problem.isEmpty()) {
        tell(problem);
        m_paid->selectAll();  // to be typed again, never read as another figure
        return;
    }
    const entry::PaymentBox box = entry::paymentEnter(m_paid->text());
    m_paid->setText(box.text);
    if (box.PAYAMT > 0 && m_payAccount.isEmpty()) {
        tell(QString::fromLatin1(entry::kPaymentNeedsAccount));
        m_payMode->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!takeShownSupplier())
        return;
    m_doc.payments.clear();
    if (box.PAYAMT > 0)
        m_doc.payments.push_back({m_payAccount, double(box.PAYAMT), m_payGroup});
    recalculate();
    m_dues->setText(money::plainText(entry::owing(m_doc)));
    // A walk-in or typed supplier has no account to carry what is left unpaid or overpaid.
    if (const auto refused = entry::checkDues(m_doc, m_kind)) {
        tell(*refused);
        return;
    }
    m_host->flow().save();
}

void OneBoxWindow::showPayment()
{
    if (m_partyBill)
        m_partyBill->setText(m_doc.header.partyBill);
    m_payAccount.clear();
    m_payGroup.clear();
    m_payModes->setText(QString());
    m_paid->clear();
    m_dues->clear();
    if (!m_doc.payments.empty()) {
        const entry::PaymentRow& pay = m_doc.payments.front();
        m_payAccount = pay.NAME;
        m_payGroup = pay.AC_GROUP;
        m_payModes->setText(pay.NAME);
    }
    // A document read from its stored header shows its own payment (without what vouchers
    // settled on it) in whole rupees, a half to the even rupee, nothing where that is below 0;
    // and its dues exactly as stored.
    if (!m_doc.stored)
        return;
    showStoredPaid(format::GroupedForm::Payment);
    m_dues->setText(money::plainText(m_doc.stored->dues));
}

void OneBoxWindow::showStoredPaid(format::GroupedForm form)
{
    const qint64 paid = qint64(std::nearbyint(m_doc.stored->payment - m_doc.settled));
    m_paid->setText(paid >= 0 ? format::groupedAmountText(double(paid), form).value_or(QString())
                              : QString());
}

}  // namespace lekha::ui
