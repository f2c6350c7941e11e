// The sale window's header: bill number, date, sale type and the customer.
#include "ui/entry/item_grid.h"
#include "ui/entry/sale_window.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/base/sale_type.h"
#include "engine/base/session.h"
#include "engine/config/configuration.h"
#include "engine/config/settings.h"
#include "engine/db/database.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/entry_lists.h"
#include "engine/entry/entry_type_left.h"
#include "engine/entry/header_flow.h"
#include "engine/entry/party_balance.h"
#include "engine/entry/type_ahead.h"
#include "engine/masters/account.h"
#include "engine/vouchers/party_dues.h"
#include "ui/dialogs/bill_information_dialog.h"
#include "ui/entry/document_host.h"
#include "ui/entry/party_box.h"
#include "ui/entry_parts/item_key_event.h"
#include "ui/kit/arrow_nav.h"
#include "ui/kit/current_books.h"
#include "ui/kit/date_box.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/grid.h"
#include "ui/kit/master_openers.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/pick_list.h"
#include "ui/kit/select_on_entry.h"
#include "ui/kit/shell_context.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>

namespace lekha::ui {

void SaleWindow::wireHeader()
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_billNo, m_date, m_orderNo, m_saleType, m_saleTypes->list(), m_name,
             m_customers->list(), m_address[0], m_address[1], m_address[2], m_items,
             m_itemArea.editor, m_dues, m_paid})
        w->installEventFilter(this);
    FocusPaint::install({m_billNo, m_date, m_saleType, m_name}, FocusPaint::OnLeave);
    SelectOnEntry::install({m_billNo, m_orderNo});
    FocusPaint::install(m_orderNo, FocusPaint::OnChange);
    FocusPaint::install({m_address[0], m_address[1], m_address[2]});
    FocusPaint::install(m_payModes, FocusPaint::OnLeave);

    // The customer: the list follows names that hold the typed text anywhere.
    configurePartyPick(m_customers);
    connect(m_customers, &PickBox::characterTyped, this,
            [this] { shellContext().marks().PICK_LIST_OPEN = false; });
    connect(m_customers, &PickBox::enterInBox, this, &SaleWindow::customerEnter);
    connect(m_customers, &PickBox::enterInList, this, &SaleWindow::customerFromList);
    connect(m_customers, &PickBox::otherKeyInList, this, [this] { customerListKey(); });
    ArrowNav::installPartyList(m_customers->list(),
                               [this] { openAccountMaster(AccountFor::Customer); });
    connect(m_others, &QRadioButton::clicked, this, &SaleWindow::othersChosen);

    // What is typed for a walk-in or "Others" customer is the bill's.
    for (int i = 0; i < 3; ++i)
        connect(m_address[i], &QLineEdit::textEdited, this,
                [this, i](const QString& text) { m_doc.party.address[size_t(i)] = text; });
    connect(m_mobile, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_doc.party.smsMobile = text; });
    connect(m_orderNo, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_doc.header.orderNumber = text; });
}

void SaleWindow::takeSaleType(const QString& name)
{
    m_doc.header.saleType = name;
    entry::leaveEntryType(name);
    const entry::TaxHeadings headings = entry::taxHeadings(entry::taxPath(name));
    m_taxFirst->setText(headings.first);
    m_taxSecond->setText(headings.second);
    recalculate();
    m_orderNo->setFocus(Qt::OtherFocusReason);
}

bool SaleWindow::customerKey(QKeyEvent* key)
{
    if (isEntryKey(key, entry::EntryKey::Escape) || isEntryKey(key, entry::EntryKey::Down))
        return false;
    // "Others": the name is typed freely; no list, no account.
    return m_others->isChecked() && typeOthersName(m_customers, key, m_doc.party, m_address[0]);
}

void SaleWindow::customerEnter()
{
    switch (partyEnter(m_customers, shellContext().marks().PICK_LIST_OPEN)) {
        case PartyEnter::Stands:
            afterCustomer();  // the customer in the window stands
            break;
        case PartyEnter::OpenList:
            break;
        case PartyEnter::LookUp:
            takeCustomer(m_customers->highlightedText(), m_customers->text(), false);
            break;
    }
}

void SaleWindow::customerFromList()
{
    m_itemGrid->setListPicked(true);
    takeCustomer(m_customers->highlightedText(), m_customers->text(), true);
}

void SaleWindow::customerListKey()
{
    m_itemRow = m_itemCol = 1;
    goItems();
}

bool SaleWindow::takeCustomer(const QString& listEntry, const QString& typed, bool fromList)
{
    // The highlighted entry wins over the typed text when both name accounts.
    const auto found = findParty(listEntry, typed);
    if (!found || !*found)
        return false;
    const bool byEntry = (*found)->byEntry;
    const masters::Account& a = (*found)->account;
    m_doc.party = entry::partyOf(a);
    // Found by the name typed into the box, it is listed once more, listed already or not.
    if (!byEntry && !fromList)
        m_customers->addFurtherItem(a.NAME);
    if (byEntry && fromList)
        m_message->clear();
    showCustomer();
    m_customers->hideList();
    previousBalance();
    afterCustomer();
    return true;
}

void SaleWindow::showCustomer()
{
    const entry::Party& p = m_doc.party;
    m_customers->setText(p.name);
    for (int i = 0; i < 3; ++i)
        m_address[i]->setText(p.address[size_t(i)]);
    m_mobile->setText(p.smsMobile);
}

void SaleWindow::previousBalance()
{
    // Before this bill, as its print says it: nothing posted after it counts.
    const auto read = entry::partyTotalsBefore(ui::currentBooks(), entry::kSaleKind, m_doc);
    if (!read)
        tellUnreadable(vouchers::kPreviousDuesUnreadable, read.failure());
    const std::optional<books::AccountTotals> totals = read.value_or(std::nullopt);
    if (!totals) {
        // No account (the walk-in's), no balance: nothing of a customer before stays.
        m_doc.party.previousBalance = 0;
        m_doc.party.previousBalanceSide.clear();
        m_dueAmount->clear();
        m_dueSide->clear();
        return;
    }
    const double balance = totals->balance();
    m_doc.party.previousBalance = std::abs(balance);
    m_doc.party.previousBalanceSide = balance >= 0 ? QStringLiteral("Dr.") : QStringLiteral("Cr.");
    m_dueAmount->setText(money::plainText(m_doc.party.previousBalance));
    m_dueSide->setText(m_doc.party.previousBalanceSide);
}

void SaleWindow::afterCustomer()
{
    switch (
        entry::afterPartyAccount(m_name->text(), shellContext().settings().D_BILL_INFO_SHOW > 0)) {
        case entry::HeaderField::BillInfo:
            BillInformationDialog::open(m_doc.information, this, [this] { goItems(); });
            break;
        case entry::HeaderField::FirstAddress:
            m_address[0]->setFocus(Qt::OtherFocusReason);
            break;
        default:
            goItems();
            break;
    }
}

void SaleWindow::othersChosen()
{
    m_customers->hideList();
    // A typed customer is a new one: nothing of the account taken before stays on the bill.
    clearBox(entry::EntryField::Party);
    m_doc.party.kind = entry::PartyKind::Others;
    m_name->setFocus(Qt::OtherFocusReason);
}

void SaleWindow::clearBox(entry::EntryField box)
{
    switch (box) {
        case entry::EntryField::Order:
            m_orderNo->clear();
            break;
        case entry::EntryField::Message:
            m_message->clear();
            break;
        case entry::EntryField::Party:
            // The customer with the boxes that follow it: nothing of one stays for another.
            m_doc.party = entry::Party();
            m_customers->setText(QString());
            for (QLineEdit* line : m_address)
                line->clear();
            m_mobile->clear();
            m_dueAmount->clear();
            m_dueSide->clear();
            break;
        default:
            break;
    }
}

bool SaleWindow::opensBillInformation()
{
    if (entry::afterLastAddress(shellContext().settings().D_BILL_INFO_SHOW > 0) !=
        entry::HeaderField::BillInfo)
        return false;
    BillInformationDialog::open(m_doc.information, this, [this] { goItems(); });
    return true;
}

void SaleWindow::openAccountMaster(AccountFor forWhat)
{
    m_accountFor = forWhat;
    MasterOpeners::account(this, this,
                           forWhat == AccountFor::Customer ? masters::AccountCaller::Sale
                                                           : masters::AccountCaller::SalePayMode);
}

void SaleWindow::takeAccount(const masters::Account& account)
{
    // A new account of any group joins the payment list: the payment grid takes what it finds.
    if (m_accountFor == AccountFor::Payment) {
        m_paymentKeys.addEntry(account.NAME);
        m_paymentList->addItem(account.NAME);
        m_paymentKeys.setText(account.NAME);  // the next account cell opens with it
        m_paymentList->hide();
        m_paymentKeys.listHidden();
        m_payModes->setText(account.NAME);
        m_paid->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The new customer's own details: nothing of the customer before stays on the bill.
    m_account->setChecked(true);
    m_customers->addItem(account.NAME);
    shellContext().marks().PICK_LIST_OPEN = true;
    m_customers->hideList();
    m_doc.party = entry::partyOf(account);
    showCustomer();
    previousBalance();
    m_address[0]->setFocus(Qt::OtherFocusReason);
}

}  // namespace lekha::ui
