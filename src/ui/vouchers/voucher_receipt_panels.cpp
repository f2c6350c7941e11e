// The receipt's party panel (mobile number, name, addresses, balance, bills with dues) and its
// payment panel (bank, cheque, bank date, payment mode, amount received, dues); the notes use
// them too.
#include "engine/base/program_values.h"
#include "ui/kit/current_books.h"
#include "ui/kit/row_colour.h"
#include "ui/vouchers/voucher_window.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/base/session.h"
#include "engine/base/typed_number.h"
#include "engine/books/bills.h"
#include "engine/config/settings.h"
#include "engine/db/database.h"
#include "engine/editions/school/student_store.h"
#include "engine/entry/number_text.h"
#include "engine/masters/account.h"
#include "engine/vouchers/party_dues.h"
#include "engine/vouchers/receipt_party.h"
#include "engine/vouchers/voucher_totals.h"
#include "ui/kit/current_books.h"
#include "ui/kit/date_box.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/grid.h"
#include "ui/kit/master_openers.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/select_on_entry.h"
#include "ui/kit/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace lekha::ui {

namespace {

const QColor kPaymentBoxColour(255, 224, 192);

// The stored account of that name; none when there is none, and when it cannot be read, which
// is told.
std::optional<masters::StoredAccount> storedAccount(const QString& name)
{
    if (name.isEmpty())
        return std::nullopt;
    auto read = masters::loadAccount(ui::currentBooks(), name);
    if (!read) {
        tellUnreadable(masters::kAccountUnreadable, read.failure());
        return std::nullopt;
    }
    return std::move(*read);
}

}  // namespace

void VoucherWindow::buildReceipt()
{
    auto label = [this](const char* name, const char* caption, QRect place, QWidget* buddy) {
        auto* l = new QLabel(QString::fromLatin1(caption), this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(place);
        l->setBuddy(buddy);  // a screen reader names the box by its caption
        return l;
    };
    auto box = [this](const char* name, QRect place) {
        auto* b = new QLineEdit(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(place);
        b->installEventFilter(this);
        return b;
    };
    m_mobile = box("TXTCODE", pxRect(8400, 0, 2000, 372));
    m_captions.mobile = label("Label11", "MOBILE NO", pxRect(7200, 0, 1200, 375), m_mobile);
    m_name = box("TXTNAME", pxRect(1560, 480, 5000, 372));
    m_captions.name = label("Label4", "NAME", pxRect(120, 480, 1335, 375), m_name);
    const char* addressNames[] = {"TXTAD1", "TXtad2", "Txtad3"};
    for (int i = 0; i < 3; ++i)
        m_address[i] = box(addressNames[i], pxRect(1560, 900 + 400 * i, 5000, 372));
    m_captions.address = label("Label4_2", "ADDRESS", pxRect(120, 900, 1335, 375), m_address[0]);
    m_balance = box("TXTDUE_AMT", pxRect(7200, 900, 1800, 372));
    m_captions.balance = label("Label14", "DUES AMOUNT", pxRect(7200, 480, 1800, 375), m_balance);
    m_balanceSide = box("TXTDRCR", pxRect(9100, 900, 800, 372));
    // A school takes fees on the receipt too: the student found by admission number. Only a
    // school's data file, one that holds students, offers the box; students that cannot be read
    // are told, and no box is offered to look them up.
    const db::Result<bool> students =
        m_look.admissionBox ? school::hasStudents(currentBooks()) : db::Result<bool>(false);
    if (!students)
        tellUnreadable(school::kStudentsUnreadable, students.failure());
    if (students == true) {
        m_admission = box("txtadno", pxRect(9100, 1400, 1800, 372));
        label("Label24", "ADMISSION NO", pxRect(7200, 1400, 1800, 375), m_admission);
    }

    m_captions.total = label("Label5", "TOTAL", pxRect(240, 5900, 1200, 300), nullptr);
    m_lineTotal = label("lbltot", "", pxRect(1560, 5900, 1500, 300), nullptr);
    m_payMode = box("TXTPAYMOD", pxRect(5200, 5900, 2400, 372));
    m_captions.payMode = label("Label18", "PAYMENT MODE", pxRect(3600, 5900, 1500, 375), m_payMode);
    m_payment = box("TXTPAYMENT", pxRect(7700, 5900, 1500, 372));
    m_receiptDues = box("TXTDUES", pxRect(7700, 6350, 1500, 372));
    m_captions.receiptDues =
        label("Label21", "DUES AMOUNT", pxRect(5200, 6350, 1500, 375), m_receiptDues);
    m_bank = box("TXTBANK", pxRect(1560, 6400, 2000, 372));
    m_captions.bank = label("Label20", "BANK", pxRect(240, 6400, 1200, 375), m_bank);
    m_cheque = box("TXTCHQDD", pxRect(1560, 6850, 2000, 372));
    m_captions.cheque = label("Label10", "CHQ/DD NO", pxRect(240, 6850, 1200, 375), m_cheque);
    m_bankDate = box("TXTBKDT", pxRect(1560, 7300, 2000, 372));
    m_captions.bankDate = label("Label23", "DATE", pxRect(240, 7300, 1200, 375), m_bankDate);
    // The boxes the design leaves without a caption of their own.
    m_address[1]->setAccessibleName(QStringLiteral("ADDRESS 2"));
    m_address[2]->setAccessibleName(QStringLiteral("ADDRESS 3"));
    m_balanceSide->setAccessibleName(QStringLiteral("DR/CR"));
    m_payment->setAccessibleName(QStringLiteral("PAYMENT"));
    for (QLineEdit* b : {m_bank, m_cheque, m_bankDate, m_payMode, m_payment, m_receiptDues})
        FocusPaint::paint(b, kPaymentBoxColour);
    FocusPaint::install({m_bank, m_cheque, m_bankDate, m_payMode, m_name, m_address[0],
                         m_address[1], m_address[2]});
    FocusPaint::install(m_mobile, FocusPaint::OnChange);
    SelectOnEntry::install({m_payment});

    QWidget* const date = m_date;
    QWidget* const net = m_look.netBoxTwips ? buildNetBox(*m_look.netBoxTwips) : nullptr;
    std::vector<QWidget*> order =
        m_look.tabOrder == vouchers::PartyTabOrder::Notes
            ? std::vector<QWidget*>{m_number,   m_name,    m_address[0], m_address[1], m_address[2],
                                    net,        m_payment, m_payMode,    m_cheque,     m_bank,
                                    m_bankDate, m_grid,    date,         m_dues}
            : std::vector<QWidget*>{m_number,     date,         m_mobile, m_name, m_address[0],
                                    m_address[1], m_address[2], m_grid,   net,    m_receiptDues,
                                    m_payment,    m_payMode,    m_cheque, m_bank, m_bankDate,
                                    m_balance,    m_balanceSide};
    std::erase(order, nullptr);
    for (size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    if (m_admission)
        setTabOrder(static_cast<QWidget*>(m_date), m_admission);
}

void VoucherWindow::readReceiptLists()
{
    // Both lists are read when first needed: the window opens with them hidden.
    m_parties->setNamesWhenNeeded([setting = settings().SC_V_REC_YN] {
        return shell::NameList(vouchers::receiptParties(ui::currentBooks(), setting));
    });
    m_payModes->setNamesWhenNeeded([&kind = m_kind] {
        return shell::NameList(vouchers::payModeAccounts(ui::currentBooks(), kind));
    });
}

void VoucherWindow::wireReceipt()
{
    m_parties = new PickBox(m_name, QStringLiteral("wlist"), -1, nullptr,
                            TextRestore::OnChange | TextRestore::OnFocus);
    m_parties->setMiss(PickBox::Miss::CutTrimmed);
    m_parties->setBackspace(PickBox::Backspace::CutTrimmed);
    m_parties->setDownOpensList(false);
    // Every character in the list, Backspace among them, goes on to the grid.
    m_parties->setListKeys(PickBox::ListKeys::ReportTyped);
    m_parties->setPickNeedsEnter(true);
    m_parties->setUpAtFirst(PickBox::UpAtFirst::StaysInList);
    if (m_grid->keys().layout().containsSearch)
        m_parties->setSearch(PickBox::Search::Contains);
    m_parties->list()->installEventFilter(this);
    // The grid asks the bills of the party the box names as the lines are typed.
    connect(m_name, &QLineEdit::textChanged, this,
            [this] { m_voucher.receipt.party = m_parties->text(); });
    connect(m_parties, &PickBox::enterInBox, this, [this] { partyEnter(false); });
    connect(m_parties, &PickBox::enterInList, this, [this] { partyEnter(true); });
    connect(m_parties, &PickBox::escapeInBox, this, [this] {
        if (!quit() && m_kind.partyListAfterQuitNo == vouchers::ListAfterQuitNo::ShownAgain)
            m_parties->showList();
    });
    connect(m_parties, &PickBox::otherKeyInList, this, [this](int key) {
        if (key == Qt::Key_Escape) {
            if (quit())
                return;
            if (m_kind.partyListQuitNo == vouchers::PartyListQuitNo::PartyBox)
                return;  // the question's hiding left the focus in the party box
        }
        goGrid();
    });

    m_payModes = new PickBox(m_payMode, QStringLiteral("tlist"));
    m_payModes->setHiddenOnLeave(PickBox::HiddenOnLeave::BoxAndList);
    m_payModes->setMiss(PickBox::Miss::CutTrimmed);
    m_payModes->setPickNeedsEnter(true);
    m_payModes->setUpAtFirst(PickBox::UpAtFirst::StaysInList);
    // Down steps into a shown list only; a hidden one stays hidden, the focus in the box.
    m_payModes->setDownStepsIn(true);
    m_payModes->setDownLeavesHiddenList(true);
    readReceiptLists();
    m_payModes->list()->installEventFilter(this);
    if (m_look.partyListColour)
        FocusPaint::paint(m_parties->list(), colourOf(*m_look.partyListColour));
    if (m_look.payModeListColour)
        FocusPaint::paint(m_payModes->list(), colourOf(*m_look.payModeListColour));
    connect(m_payModes, &PickBox::enterInBox, this, &VoucherWindow::payModeEnter);
    connect(m_payModes, &PickBox::enterInList, this, &VoucherWindow::payModeEnter);
    connect(m_payModes, &PickBox::escapeInBox, this, [this] {
        if (!quit() && m_kind.payModeListAfterQuitNo == vouchers::ListAfterQuitNo::ShownAgain)
            m_payModes->showList();
    });
}

void VoucherWindow::clearReceipt()
{
    m_parties->setText(QString());
    for (QLineEdit* b : {m_mobile, m_address[0], m_address[1], m_address[2], m_bank, m_cheque,
                         m_bankDate, m_payment, m_receiptDues})
        b->clear();
    m_payModes->setText(QString());
    m_payModes->hideList();
    m_parties->hideList();
    clearListMarks();
    if (m_admission)
        m_admission->clear();
}

void VoucherWindow::clearListMarks()
{
    // The first Enter in an empty name or payment-mode box shows its list again.
    shell::pickListOpen() = false;
    m_payModes->setOpenedByEnter(false);
}

void VoucherWindow::showReceipt()
{
    const vouchers::ReceiptHeader& h = m_voucher.receipt;
    clearListMarks();  // a recall clears the window first
    m_mobile->setText(h.mobile);
    m_parties->setText(h.party);
    const QString* addresses[] = {&h.address1, &h.address2, &h.address3};
    for (int i = 0; i < 3; ++i)
        m_address[i]->setText(*addresses[i]);
    m_bank->setText(h.bank);
    m_cheque->setText(h.chequeNo);
    m_bankDate->setText(h.bankDate);
    m_payModes->setText(h.payMode);
    const vouchers::ReceiptFigures f = vouchers::receiptFigures(m_voucher);
    if (const auto text = format::groupedAmountText(f.payment, m_kind.recalledPayment))
        m_payment->setText(*text);
    showWorkedDues();
    showReceiptNet();
    // The balance and bills beside the receipt are its own party's, never the last one's.
    if (m_kind.recallShowsPartyBills)
        showParty(h.party);
}

void VoucherWindow::collectReceipt()
{
    vouchers::ReceiptHeader& h = m_voucher.receipt;
    h.mobile = m_mobile->text();
    h.party = m_parties->text();
    h.address1 = m_address[0]->text();
    h.address2 = m_address[1]->text();
    h.address3 = m_address[2]->text();
    h.bank = m_bank->text();
    h.chequeNo = m_cheque->text();
    h.bankDate = m_bankDate->text();
    h.payMode = m_payModes->text();
}

bool VoucherWindow::receiptKey(QWidget* w, QKeyEvent* key)
{
    if (w == m_mobile)
        return mobileKey(key);
    if (w && w == m_admission)
        return admissionKey(key);
    if (w == m_name)
        return partyKey(key);
    if (w == m_parties->list() && key->key() == Qt::Key_F3) {
        openPartyMaster();
        return true;
    }
    if (w == m_payModes->list() && key->key() == Qt::Key_Escape) {
        quit();
        return true;
    }
    if (w == m_parties->list() || w == m_payMode || w == m_payModes->list())
        return false;  // the pick boxes' own
    if (key->key() == Qt::Key_Escape) {
        quit();
        return true;
    }
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    if (w == m_address[0] || w == m_address[1])
        (w == m_address[0] ? m_address[1] : m_address[2])->setFocus(Qt::OtherFocusReason);
    else if (w == m_address[2])
        goGrid();
    else if (w == m_bank)
        m_cheque->setFocus(Qt::OtherFocusReason);
    else if (w == m_cheque)
        m_bankDate->setFocus(Qt::OtherFocusReason);
    else if (w == m_bankDate)
        m_payMode->setFocus(Qt::OtherFocusReason);
    else if (w == m_payment)
        confirmPayment();
    else
        return false;
    return true;
}

bool VoucherWindow::partyKey(QKeyEvent* key)
{
    PickList* list = m_parties->list();
    const int last = m_parties->matchedRow();
    switch (key->key()) {
        case Qt::Key_F3:
            openPartyMaster();
            return true;
        case Qt::Key_Up:
            // The bound is 2: from the second entry on, one entry up.
            if (last >= 2) {
                m_parties->highlight(last - 1);
                focusPartyList();
            }
            return true;
        case Qt::Key_Down:
            if (last + 1 < list->count())
                m_parties->highlight(last + 1);
            focusPartyList();
            return true;
        default:
            return false;
    }
}

void VoucherWindow::focusPartyList()
{
    // A hidden list cannot take the focus: the box keeps it and is not left.
    if (!m_parties->listShown())
        return;
    // The box is left for its own list as for any other control.
    if (m_kind.partyBoxLeft == vouchers::PartyBoxLeft::ShowsDues)
        showParty(m_parties->text());
    m_parties->list()->setFocus(Qt::OtherFocusReason);
}

void VoucherWindow::partyEnter(bool fromList)
{
    FocusPaint::paint(m_name, Qt::white);
    if (!fromList && m_parties->text().isEmpty() && !shell::pickListOpen()) {
        m_parties->showList();
        m_parties->highlight(0);
        shell::pickListOpen() = true;
        return;
    }
    // The highlighted entry, not the typed text, unless the entry names no account; an entry
    // that cannot be read is told and takes nothing.
    const QString names[] = {m_parties->highlightedText(), m_parties->text()};
    for (const QString& name : names) {
        if (name.isEmpty())
            continue;
        const auto read = masters::loadAccount(ui::currentBooks(), name);
        if (!read) {
            tellUnreadable(masters::kAccountUnreadable, read.failure());
            return;
        }
        if (!*read)
            continue;
        takeParty((*read)->row, true);
        if (&name != &names[0] && m_kind.typedNameParty != vouchers::TypedNameParty::ListHidden) {
            m_parties->addItem((*read)->row.NAME);
            if (m_kind.typedNameParty == vouchers::TypedNameParty::AddedListShown)
                m_parties->showList();
        }
        return;
    }
    if (!fromList && m_kind.partyMiss == vouchers::PartyMiss::GoesToGrid)
        goGrid();
}

bool VoucherWindow::pickParty(const QString& name, bool allAddresses)
{
    const auto found = storedAccount(name);
    if (!found)
        return false;
    takeParty(found->row, allAddresses);
    return true;
}

void VoucherWindow::takeParty(const masters::Account& a, bool allAddresses)
{
    m_parties->take(a.NAME);
    m_address[0]->setText(a.add1);
    if (allAddresses) {
        m_address[1]->setText(a.add2);
        m_address[2]->setText(a.add3);
    }
    showParty(a.NAME);
    goGrid();
}

void VoucherWindow::showParty(const QString& name)
{
    const db::Books open = ui::currentBooks();
    const auto balance = vouchers::partyBalance(open, name);
    m_balance->setText(balance ? balance->amountText() : QString());
    m_balanceSide->setText(balance ? balance->side : QString());
    if (!balance)
        tellUnreadable(vouchers::kPreviousDuesUnreadable, balance.failure());
    if (!m_kind.partyBills) {
        m_dues->hide();
        return;
    }
    const auto bills = books::billsWithDues(open, *m_kind.partyBills, name);
    if (!bills) {
        tellUnreadable(vouchers::kPreviousDuesUnreadable, bills.failure());
        m_dues->hide();
        return;
    }
    // A party's bills are listed even when there are none: the total says so.
    fillDues(*bills);
}

void VoucherWindow::openPartyMaster()
{
    // The party the master makes comes after the names as they stand before it.
    m_parties->list()->names();
    MasterOpeners::account(this, this, m_grid->keys().layout().accountCaller);
}

void VoucherWindow::takeAccount(const masters::Account& account)
{
    m_parties->addItem(account.NAME);
    m_parties->hideList();
    m_parties->setText(account.NAME);
    m_address[0]->setText(account.add1);
    m_address[1]->setText(account.add2);
    m_address[2]->setText(account.add3);
    if (m_kind.partyHandBack == vouchers::PartyHandBack::ShowsDues)
        showParty(account.NAME);
    m_address[0]->setFocus(Qt::OtherFocusReason);
}

bool VoucherWindow::mobileKey(QKeyEvent* key)
{
    if (key->key() == Qt::Key_Up) {
        m_number->setEnabled(true);
        m_number->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        quit();
        return true;
    }
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    FocusPaint::paint(m_mobile, Qt::white);
    if (format::trimBlanks(m_mobile->text()).isEmpty()) {
        m_name->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // A mobile whose accounts cannot be read is told and names no party: the box keeps the focus.
    const auto name = vouchers::accountWithMobile(ui::currentBooks(), m_mobile->text());
    if (!name)
        tellUnreadable(masters::kAccountUnreadable, name.failure());
    else if (*name)
        pickParty(**name, false);
    else
        m_name->setFocus(Qt::OtherFocusReason);
    return true;
}

bool VoucherWindow::admissionKey(QKeyEvent* key)
{
    if (key->key() == Qt::Key_Escape) {
        quit();
        return true;
    }
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // The student's account, of the student's name, is the party credited.
    const auto read = school::loadStudent(currentBooks(), m_admission->text());
    if (!read) {
        tellUnreadable(school::kStudentUnreadable, read.failure());
        return true;
    }
    if (const std::optional<school::Student>& student = *read) {
        m_admission->setText(student->ADNO);
        if (!pickParty(student->NAME, true))
            goGrid();
        return true;
    }
    tell(QString::fromLatin1(school::kAdmissionNotFound));
    goGrid();
    return true;
}

void VoucherWindow::payModeEnter()
{
    if (m_payModes->text().isEmpty() && !m_payModes->openedByEnter() &&
        m_payModes->openOnFirstEnter())
        return;
    const auto found = storedAccount(m_payModes->highlightedText());
    if (found) {
        m_payModes->take(found->row.NAME);
        const double received = money::rupees(vouchers::voucherTotals(m_voucher).credit());
        m_voucher.receipt.received = received;
        if (const auto text = format::groupedAmountText(received, format::GroupedForm::Payment))
            m_payment->setText(*text);
    }
    m_payment->setFocus(Qt::OtherFocusReason);
}

void VoucherWindow::confirmPayment()
{
    if (const QString problem = shell::paymentProblem(QStringLiteral("PAYMENT"), m_payment->text());
        !problem.isEmpty()) {
        tell(problem);
        m_payment->selectAll();
        return;
    }
    const double received = money::rupees(entry::filteredNumber(m_payment->text()));
    m_voucher.receipt.received = received;
    if (const auto text = format::groupedAmountText(received, format::GroupedForm::Payment))
        m_payment->setText(*text);
    showWorkedDues();
    showReceiptNet();
    save();
}

void VoucherWindow::showWorkedDues()
{
    m_receiptDues->setText(money::plainText(vouchers::receiptFigures(m_voucher).dues));
    m_receiptDues->setEnabled(false);
}

void VoucherWindow::showPaymentTotals()
{
    const vouchers::ReceiptFigures f = vouchers::receiptFigures(m_voucher);
    const QString total = m_voucher.lines.empty() ? QString() : money::plainText(f.gross);
    m_lineTotal->setText(total);
    // The receipt's total reads as the amount received is written, whole rupees grouped; a
    // total with paise keeps them.
    if (m_look.lineTotal == vouchers::LineTotalText::AsReceived && !total.isEmpty()) {
        const auto grouped = money::paise(f.gross) % 100 == 0
                                 ? format::groupedAmountText(f.gross, format::GroupedForm::Payment)
                                 : std::optional<QString>(format::amountText(f.gross));
        if (grouped)
            m_lineTotal->setText(*grouped);
    }
    m_payment->setText(total);
    m_receiptDues->setText(total.isEmpty() ? QString() : money::plainText(f.dues));
}

void VoucherWindow::showReceiptNet()
{
    // Once the amount received is confirmed, and with a recalled receipt or note, the total is
    // grouped in threes with two decimals (the lines' own total shows plain while they are typed);
    // a note shows "0" in its amount box when nothing is paid.
    if (!m_kind.againstPayMode)
        return;
    const vouchers::ReceiptFigures f = vouchers::receiptFigures(m_voucher);
    m_lineTotal->setText(format::threesMaskText(f.gross));
    if (m_look.unpaid == vouchers::UnpaidAmount::Zero && f.payment <= 0)
        m_payment->setText(QStringLiteral("0"));
}

}  // namespace lekha::ui
