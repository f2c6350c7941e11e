// The sale window's payment grid, its entry box and its list of cash and bank accounts.
#include "ui/entry/sale_window.h"

#include "engine/base/money.h"
#include "engine/base/session.h"
#include "engine/entry/bill_rows.h"
#include "engine/entry/entry_lists.h"
#include "engine/entry/number_text.h"
#include "engine/entry/totals.h"
#include "ui/entry/document_host.h"
#include "ui/kit/current_books.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/grid.h"
#include "ui/kit/grid_editor.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_list.h"
#include "ui/kit/shell_context.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace lekha::ui {

void SaleWindow::wirePayments()
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_payments, m_paymentBox, m_paymentList})
        w->installEventFilter(this);
    m_paymentBox->setReadOnly(true);
    FocusPaint::paint(m_paymentBox, kFocusColour);
    // The account list's first Enter shares its mark with the customer and sundry lists.
    m_paymentKeys.setOpenedByEnterIn(&shellContext().marks().PICK_LIST_OPEN);
    connect(m_payments, &Grid::cellEntered, this,
            [this](int row, int col) { m_paymentKeys.setCell(row, col); });
    connect(m_paymentList, &PickList::currentRowChanged, this,
            [this](int row) { m_paymentKeys.setHighlighted(row); });
}

bool SaleWindow::paymentKey(entry::EditPlace where, QKeyEvent* key)
{
    const auto k = gridEditKey(key);
    if (!k || (k->kind == entry::EditKey::Down && where != entry::EditPlace::Box))
        return where == entry::EditPlace::Box;
    if (where == entry::EditPlace::Grid)
        m_paymentKeys.setCell(m_payments->row(), m_payments->col());
    const bool cellEmpty = m_payments->text(m_paymentKeys.row(), m_paymentKeys.col()).isEmpty();
    const entry::EditCommand command =
        m_paymentKeys.key(where, *k, cellEmpty, m_barcode->isChecked());
    using C = entry::EditCommand;
    switch (command.kind) {
        case C::Quit:
            if (quit())
                return true;
            break;
        case C::Take:
            pickPayment(command.row, command.first, command.second);
            break;
        case C::TakeAmount:
            takePaymentAmount(command.row, command.first);
            break;
        case C::OpenMaster:
            openAccountMaster(AccountFor::Payment);
            return true;
        case C::Next:
            requestSave();
            return true;
        default:
            break;
    }
    showPaymentEditing();
    return true;
}

void SaleWindow::pickPayment(int row, const QString& first, const QString& second)
{
    // Whatever account the name finds pays, of any group; the highlighted entry wins over the
    // typed text. Nothing found is no message: the grid takes the focus and nothing is written.
    const auto found =
        entry::findPaymentMode(ui::currentBooks(), first, second, entry::PaymentGroups::AnyGroup);
    if (!found)
        tellUnreadable(entry::kPaymentAccountUnreadable, found.failure());
    else if (*found) {
        entry::takePaymentAccount(m_doc, row, **found);
        showPayments();
    }
    m_paymentKeys.taken(found.value_or(std::nullopt).has_value());
}

void SaleWindow::takePaymentAmount(int row, const QString& text)
{
    const std::vector<entry::PaymentRow> before = m_doc.payments;
    if (!entry::typePaymentAmount(m_doc, row, text)) {
        m_paymentKeys.amountTaken(false);
        return;
    }
    if (const auto refused = entry::calculatePayments(m_doc, entry::kSaleKind)) {
        // Refused: the amount is not taken and the totals stay as they were.
        m_doc.payments = before;
        tell(*refused);
        m_paymentKeys.amountTaken(false);
    } else {
        m_paymentKeys.amountTaken(true);
    }
    showPayments();
}

void SaleWindow::showPayments()
{
    const auto& rows = m_doc.payments;
    for (int r = 1; r <= entry::PaymentKeys::kRows; ++r) {
        const entry::PaymentRow row =
            r <= int(rows.size()) ? rows[size_t(r - 1)] : entry::PaymentRow();
        m_payments->setText(r, 1, row.NAME);
        // An amount typed shows as typed in figures, 0 as "0.00"; a row never typed is empty.
        m_payments->setText(r, 2,
                            row.amount > 0 || row.amountTyped
                                ? entry::cellAmountText(row.amount).value_or(QString())
                                : QString());
        m_payments->setText(r, 3, row.AC_GROUP);
    }
    if (m_doc.paymentCount() == 0)
        return;  // nothing paid yet: the boxes keep what they hold
    const entry::PaymentTotals& t = m_doc.payment;
    m_payTotal->setText(money::plainText(t.PAY_TOT_VL));
    m_paid->setText(money::plainText(t.PAY_TOT_VL));
    m_payModes->setText(t.PAY_NAR);
    m_dues->setText(money::plainText(entry::owing(m_doc)));
}

void SaleWindow::showPaymentEditing()
{
    layGridEditor(this, m_payments, m_paymentKeys, m_paymentBox, m_paymentList);
}

void SaleWindow::requestSave()
{
    // A walk-in or typed customer has no account to carry what is left unpaid.
    if (const auto refused = entry::checkDues(m_doc, entry::kSaleKind)) {
        tell(*refused);
        return;
    }
    m_host->flow().save();
}

}  // namespace lekha::ui
