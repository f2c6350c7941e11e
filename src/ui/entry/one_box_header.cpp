// The purchase window's header: bill number, date, purchase type, the supplier and the code box.
#include "engine/entry/doc_kind.h"
#include "ui/entry/item_grid.h"
#include "ui/entry/one_box_window.h"
#include "ui/kit/current_books.h"

#include "engine/base/sale_type.h"
#include "engine/base/session.h"
#include "engine/editions/school/edit_lookups.h"
#include "engine/entry/entry_lists.h"
#include "engine/entry/entry_type_left.h"
#include "engine/entry/header_flow.h"
#include "engine/entry/type_ahead.h"
#include "engine/masters/account.h"
#include "ui/entry/document_host.h"
#include "ui/entry/party_box.h"
#include "ui/entry/serial_frame.h"
#include "ui/entry/sundry_panel.h"
#include "ui/entry/type_box.h"
#include "ui/kit/arrow_nav.h"
#include "ui/kit/current_books.h"
#include "ui/kit/date_box.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/grid.h"
#include "ui/kit/master_openers.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/shell_context.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace lekha::ui {

void OneBoxWindow::wireHeader()
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_billNo, m_date, m_code, m_type, m_typeBox->pick()->list(), m_name,
             m_suppliers->list(), m_address[0], m_address[1], m_address[2], m_items})
        w->installEventFilter(this);
    FocusPaint::install({m_billNo, m_date, m_type, m_name}, FocusPaint::OnLeave);
    FocusPaint::install(m_code, FocusPaint::OnChange);
    FocusPaint::install({m_address[0], m_address[1], m_address[2]});

    // The supplier: the list follows names that hold the typed text anywhere.
    configurePartyPick(m_suppliers);
    // Down steps into the supplier list only while it shows; with it hidden the focus stays.
    m_suppliers->setDownLeavesHiddenList(true);
    // The list's arrows are its own: Up on its first name stays there.
    m_suppliers->setUpAtFirst(PickBox::UpAtFirst::StaysInList);
    connect(m_suppliers, &PickBox::characterTyped, this,
            [this] { shellContext().marks().PICK_LIST_OPEN = false; });
    connect(m_suppliers, &PickBox::enterInBox, this, &OneBoxWindow::supplierEnter);
    connect(m_suppliers, &PickBox::enterInList, this, [this] {
        m_itemGrid->setListPicked(true);
        if (!takeSupplier(m_suppliers->highlightedText(), m_suppliers->text()) &&
            takeFixedParty(m_suppliers->highlightedText()))
            goItems();
    });
    connect(m_suppliers, &PickBox::otherKeyInList, this, [this] { goItems(); });
    ArrowNav::installPartyList(m_suppliers->list(), [this] { openAccountMaster(); });
    connect(m_others, &QRadioButton::clicked, this, &OneBoxWindow::othersChosen);

    // What is typed over a supplier's address lines, or over the mobile number, is the bill's.
    for (int i = 0; i < 3; ++i)
        connect(m_address[i], &QLineEdit::textEdited, this,
                [this, i](const QString& text) { m_doc.party.address[size_t(i)] = text; });
    if (m_mobile)
        connect(m_mobile, &QLineEdit::textEdited, this,
                [this](const QString& text) { m_doc.party.smsMobile = text; });
    if (takesOrders())
        connect(m_code, &QLineEdit::textEdited, this,
                [this](const QString& text) { m_doc.header.orderNumber = text; });
}

void OneBoxWindow::takeType(const QString& name, bool headingsFollow)
{
    m_doc.header.saleType = name;
    entry::leaveEntryType(name);
    if (headingsFollow) {
        const entry::TaxHeadings headings = entry::taxHeadings(entry::taxPath(name));
        m_summary.firstTax->setText(headings.first);
        m_summary.secondTax->setText(headings.second);
    }
    recalculate();
    if (isVisible())
        (takesOrders() ? m_code : m_name)->setFocus(Qt::OtherFocusReason);
}

bool OneBoxWindow::supplierKey(QKeyEvent* key)
{
    switch (key->key()) {
        case Qt::Key_Up: {
            // Into the list on the entry before the last match, from the third entry on.
            const int matched = m_suppliers->matchedRow();
            if (matched >= 2 && m_suppliers->listShown()) {
                m_suppliers->highlight(matched - 1);
                m_suppliers->list()->setFocus(Qt::OtherFocusReason);
            }
            return true;
        }
        default:
            break;
    }
    // "Others": the name is typed freely; no list, no account.
    return m_others->isChecked() && typeOthersName(m_suppliers, key, m_doc.party, m_address[0]);
}

void OneBoxWindow::supplierEnter()
{
    switch (partyEnter(m_suppliers, shellContext().marks().PICK_LIST_OPEN)) {
        case PartyEnter::Stands:
            goItems();  // the supplier in the window stands
            return;
        case PartyEnter::OpenList:
            return;
        case PartyEnter::LookUp:
            break;
    }
    const QString listEntry = m_suppliers->highlightedText();
    if (takeSupplier(listEntry, m_suppliers->text()))
        return;
    if (!takeFixedParty(listEntry)) {
        if (m_frame.noAccountName == entry::NoAccountName::ListEntry) {
            takeNameAlone(listEntry);
        } else if (m_doc.party.name != m_suppliers->text()) {
            // No account of that name: a typed name carries nothing of the supplier before.
            m_doc.party = entry::Party();
            m_doc.party.kind = entry::PartyKind::Others;
            m_doc.party.name = m_suppliers->text();
        }
    }
    goItems();
}

bool OneBoxWindow::takeSupplier(const QString& listEntry, const QString& typed)
{
    // The highlighted entry wins over the typed text when both name accounts.
    const auto read = findParty(listEntry, typed);
    // Accounts that cannot be read leave the party as it was: no typed name stands in.
    if (!read)
        return true;
    const std::optional<FoundParty>& found = *read;
    if (!found)
        return false;
    m_doc.party = entry::partyOf(found->account);
    if (!found->byEntry)
        m_suppliers->addItem(found->account.NAME);
    showSupplier();
    m_suppliers->hideList();
    goItems();
    return true;
}

bool OneBoxWindow::takeShownSupplier()
{
    // A supplier typed away or over without Enter is not the one taken before: the save is
    // the boxes'. The address lines and the mobile number stay as they show.
    const QString shown = m_suppliers->text();
    if (shown == m_doc.party.name)
        return true;
    const std::array<QString, 3> address = {m_address[0]->text(), m_address[1]->text(),
                                            m_address[2]->text()};
    const QString mobile = m_mobile ? m_mobile->text() : QString();
    const auto read = findParty(QString(), shown);
    if (!read)
        return false;
    if (*read) {
        m_doc.party = entry::partyOf((*read)->account);
    } else if (!takeFixedParty(shown)) {
        m_doc.party = entry::Party();
        m_doc.party.kind = entry::PartyKind::Others;
        m_doc.party.name = shown;
    }
    m_doc.party.address = address;
    if (m_mobile)
        m_doc.party.smsMobile = mobile;
    return true;
}

bool OneBoxWindow::takeFixedParty(const QString& entry)
{
    // One of the kind's names beside the accounts: the name alone, the address lines as typed.
    for (const char* fixed : m_kind.payment.fixedParties) {
        if (entry != QLatin1String(fixed))
            continue;
        takeNameAlone(entry);
        return true;
    }
    return false;
}

void OneBoxWindow::takeNameAlone(const QString& name)
{
    // The name alone changes: the address lines and the party's details (GSTIN, telephone,
    // PAN, ...) stay those of the party chosen before. No account's balance goes with them.
    entry::Party& p = m_doc.party;
    p.kind = entry::PartyKind::Others;
    p.name = name;
    p.smsMobile.clear();
    p.previousBalance = 0;
    p.previousBalanceSide.clear();
    showSupplier();
    m_suppliers->hideList();
}

void OneBoxWindow::showSupplier()
{
    const entry::Party& p = m_doc.party;
    m_suppliers->setText(p.name);
    for (int i = 0; i < 3; ++i)
        m_address[i]->setText(p.address[size_t(i)]);
    if (m_mobile)
        m_mobile->setText(p.smsMobile);
}

entry::EntryField OneBoxWindow::codeField() const
{
    return takesOrders() ? entry::EntryField::Order : entry::EntryField::Code;
}

void OneBoxWindow::clearBox(entry::EntryField box)
{
    if (box == codeField()) {
        m_code->clear();
    } else if (box == entry::EntryField::Party) {
        m_doc.party = entry::Party();
        m_suppliers->hideList();
        showSupplier();
    }
}

void OneBoxWindow::othersChosen()
{
    // A typed party is a new one: nothing of the account taken before stays on the document,
    // neither its mobile number nor serials typed for it.
    clearBox(entry::EntryField::Party);
    m_doc.party.kind = entry::PartyKind::Others;
    m_serials->close();
    m_name->setFocus(Qt::OtherFocusReason);
}

void OneBoxWindow::codeEnter()
{
    if (takesOrders()) {
        m_host->takeOrder(m_code->text());
        return;
    }
    if (m_frame.manualCode == entry::ManualCode::StudentAdmission && !m_barcode->isChecked()) {
        codeEnterManual();
        return;
    }
    const auto found = masters::loadAccount(ui::currentBooks(), m_code->text());
    if (!found) {
        tellUnreadable(masters::kAccountUnreadable, found.failure());
        return;
    }
    if (!*found) {
        m_type->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_account->setChecked(true);
    m_doc.party = entry::partyOf((*found)->row);
    showSupplier();
    shellContext().marks().PICK_LIST_OPEN = true;
    goItems();
}

void OneBoxWindow::codeEnterManual()
{
    if (!m_itemArea.manual->isChecked()) {
        m_name->setFocus(Qt::OtherFocusReason);  // neither way of looking up is chosen
        return;
    }
    // A student's admission number: AGEN gives the name and two address lines, AGENO the
    // third. The lines follow whether or not the number is found.
    const db::Result<bool> taken =
        entry::takeCodeParty(currentBooks(), m_doc, entry::CodeTable::Student, m_code->text());
    if (!taken) {
        tell(taken.error(), {}, Messages::Icon::Critical);
        return;
    }
    if (*taken) {
        if (m_doc.party.kind == entry::PartyKind::Account)
            m_account->setChecked(true);
        showSupplier();
        shellContext().marks().PICK_LIST_OPEN = !m_doc.party.name.isEmpty();
    }
    goItems();
}

void OneBoxWindow::openAccountMaster()
{
    if (m_frame.newAccount == entry::NewPartyAccount::IntoPartyBoxes)
        MasterOpeners::account(this, this, masters::AccountCaller::Party);
    else
        MasterOpeners::unaskedAccount();
}

void OneBoxWindow::takeAccount(const masters::Account& account)
{
    // The new supplier's own details: nothing of the supplier before stays on the bill.
    m_account->setChecked(true);
    m_suppliers->addItem(account.NAME, /*movedToEnd=*/true);
    shellContext().marks().PICK_LIST_OPEN = true;
    m_suppliers->hideList();
    m_doc.party = entry::partyOf(account);
    showSupplier();
    m_address[0]->setFocus(Qt::OtherFocusReason);
}

}  // namespace lekha::ui
