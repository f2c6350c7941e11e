#include "ui/entry/bill_edit_mode.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/base/session.h"
#include "engine/base/typed_number.h"
#include "engine/config/settings.h"
#include "engine/editions/school/course_fees.h"
#include "engine/editions/school/edit_lookups.h"
#include "engine/entry/bill_footer.h"
#include "engine/entry/edit_grid.h"
#include "engine/entry/entry_lists.h"
#include "engine/entry/line_dialogs.h"
#include "engine/entry/number_text.h"
#include "engine/entry/totals.h"
#include "engine/masters/account.h"
#include "engine/masters/account_hand_back.h"
#include "engine/registers/register_admin.h"
#include "print/fills/bill_edit_print.h"
#include "ui/entry/bill_edit_grid.h"
#include "ui/entry/document_host.h"
#include "ui/entry/party_box.h"
#include "ui/entry_parts/entry_layout.h"
#include "ui/kit/arrow_nav.h"
#include "ui/kit/current_books.h"
#include "ui/kit/date_box.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/grid.h"
#include "ui/kit/master_openers.h"
#include "ui/kit/messages.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/select_on_entry.h"
#include "ui/kit/shell_context.h"
#include "ui/kit/tab_order.h"
#include "ui/kit/typed_date_overlay.h"
#include "ui/kit/windows.h"

#include <QCloseEvent>
#include <QDate>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace lekha::ui {

namespace {

constexpr int kWidth = 16000;
constexpr int kHeight = 9000;

}  // namespace

BillEditWindow::BillEditWindow(const entry::EditMode& mode, QWidget* parent)
    : QWidget(parent),
      m_mode(mode),
      m_kind(mode.kind),
      m_host(new DocumentHost(this, m_kind, *entry::entryChoicesNamed(mode.windowName), &m_mode)),
      m_doc(m_host->document())
{
    setObjectName(QString::fromLatin1(mode.windowName));
    setWindowTitle(QString::fromLatin1(mode.caption));
    sizeFrame(this, pxSize(kWidth, kHeight));
    build();
    m_grid = new BillEditGrid(this, m_mode, m_doc,
                              {[this] { lineChanged(); },
                               [this] {
                                   m_gridRow = m_grid->keys().row();
                                   m_footer.discount->setFocus(Qt::OtherFocusReason);
                               }});
    // The mode asks its own save and print questions; the window deletes nothing.
    using entry::EntryField;
    DocumentHost::Controls controls{*m_billNo, *m_date, *m_name, m_grid->grid(), m_footer.reprint};
    controls.header = {{m_code, EntryField::Code},
                       {m_name, EntryField::Party},
                       {m_address[0], EntryField::Addresses, 0},
                       {m_address[1], EntryField::Addresses, 1},
                       {m_address[2], EntryField::Addresses, 2}};
    m_host->attach(std::move(controls),
                   {.showDocument =
                        [this](bool) {
                            // A bill brought back, or looked for, is worked out afresh.
                            const std::optional<int> cleared = m_grid->firstEmptyRow();
                            showDocument();
                            m_grid->paintCleared(cleared);
                            const int lines = static_cast<int>(m_doc.lines.size());
                            if (m_mode.recallOnLastSerial && lines > 0)
                                m_grid->moveTo(lines, false, int(entry::EditColumn::Serial));
                            m_footer.dues->setEnabled(false);
                        },
                    .clearForNext = [this](std::span<const EntryField>) { clearForNext(); }},
                   {.toItems = [this] { goItems(); },
                    .lookUp = [this](EntryField) { codeEnter(); },
                    .openMaster = [this](EntryField) { openAccountMaster(AccountFor::Party); }});
    wire();
    tabByNames(this, m_mode.tabOrder);
    load();
    onActivation(this, [this] { activated(); });
}

BillEditWindow::~BillEditWindow() = default;

BillEditWindow* BillEditWindow::open(const entry::EditMode& mode)
{
    return Windows::showNamed<BillEditWindow>(QString::fromLatin1(mode.windowName), mode);
}

void BillEditWindow::setPrintOutput(print::PrintOutput* output)
{
    m_host->setPrintOutput(output);
}

void BillEditWindow::load()
{
    fillLists();
    m_listPicked = false;
    m_doc.header.date = QDate::currentDate();
    clearForNewBill(valueOrTold(registers::defaultVatPercent(currentBooks()),
                                registers::kRegisterSettingsUnreadable, 0.0));
    m_host->flow().opened();
    m_barcode->setChecked(true);
    selectionClicked(false);
    m_listPicked = false;
    (m_billNo->isEnabled() ? static_cast<QWidget*>(m_billNo) : m_date)->setFocus();
}

void BillEditWindow::fillLists()
{
    m_grid->loadProducts();
    m_payModes->setItems(entry::paymentEntries(ui::currentBooks()));
    m_parties->setNames(entry::customerEntries(ui::currentBooks()));
    m_courses->setItems(valueOrTold(school::courseNames(currentBooks()), school::kCoursesUnreadable,
                                    QStringList()));
}

bool BillEditWindow::mayLeaveYear()
{
    return m_host->mayLeaveYear();
}

void BillEditWindow::followYear()
{
    fillLists();
    m_host->followYear();
}

void BillEditWindow::activated()
{
    placeFrame(this, pxRect(1, 1, kWidth, kHeight));
    m_parties->hideList();
    m_payModes->hideList();
    m_courses->hideList();
}

void BillEditWindow::newDocument()
{
    m_host->flow().newDocument();
}

void BillEditWindow::clearForNext()
{
    const std::optional<int> empty = m_grid->firstEmptyRow();
    // The freight sign in use stays for the next bill, as a clerk returning several bills
    // with freight added keeps it.
    const QString sign = m_footer.freightSign->text();
    // The "VAT %" of the opening is the shop's; once a bill is saved the next one starts empty.
    // The cursor rests where the clearing of the rows stopped: the first empty row, else the last.
    clearForNewBill(0, empty.value_or(entry::OrderKeys::kLastRow));
    m_footer.freightSign->setText(sign);
    m_grid->paintCleared(empty);
    m_footer.vat->clear();
    // The next bill's figures stay empty, not at nothing, until a line or the footer works
    // them out.
    for (QLabel* figure :
         {m_footer.total, m_footer.discountAmount, m_footer.vatAmount, m_footer.net})
        figure->clear();
    for (QLineEdit* figure : {m_footer.discount, m_footer.paid, m_footer.dues})
        figure->clear();
}

void BillEditWindow::PRT(bool& REPRINT_FLAG)
{
    print::PrintOutput* output = m_host->printOutput();
    // The whole number the box's text begins with; 0 when it begins with none.
    const qint64 number = entry::boxNumber(m_mode.numberBox, m_billNo->text()).number;
    const bool PRINT_ENABLED = shellContext().settings().PRINT_ENABLED;
    const QString error =
        output ? print::printEditedSlip(shellStoredSource(), m_mode, number, PRINT_ENABLED, *output)
               : print::printEditedSlip(shellStoredSource(), m_mode, number, PRINT_ENABLED);
    if (!error.isEmpty())
        tell(error);
    if (REPRINT_FLAG) {
        newDocument();
        REPRINT_FLAG = false;
    }
}

void BillEditWindow::reloadSaleBill(bool& ACTIVE_SALE)
{
    if (!m_mode.saleReloadNotFound || !ACTIVE_SALE)
        return;
    FocusPaint::paint(m_billNo, Qt::white);
    const entry::BoxNumber box =
        entry::boxNumber(entry::NumberBoxReading::Leading, m_billNo->text());
    if (box.ask == entry::BoxNumber::Nothing)
        return;
    const db::Result<entry::Recall<entry::Document>> sale =
        entry::reloadSaleBill(ui::currentBooks(), m_mode, m_doc, box);
    if (!sale) {
        tell(sale.error());
    } else if (sale->document) {
        // The sale's lines, never beside the rows of the bill shown before: they go together.
        m_doc = *sale->document;
        showDocument();
        // The cursor rests where the loading left it: on the last line's tax cell.
        if (const int lines = static_cast<int>(m_doc.lines.size()); lines > 0)
            m_grid->moveTo(lines, false, int(entry::EditColumn::Tax));
    } else {
        tell(sale->message);
    }
    ACTIVE_SALE = false;
}

void BillEditWindow::clearForNewBill(double vatPercent, int gridRow)
{
    // The date stays for the next bill.
    const QDate date = m_doc.header.date;
    m_footer.table->clear();
    m_doc = entry::newEditDocument(0, date, vatPercent);
    m_payAccount.clear();
    m_payGroup.clear();
    shellContext().marks().PICK_LIST_OPEN = false;
    m_code->clear();
    showDocument(gridRow);
    m_billNo->setEnabled(false);
    if (isVisible())
        m_date->setFocus(Qt::OtherFocusReason);
}

void BillEditWindow::takeHandedOver(qint64 number)
{
    m_host->flow().open(number);
    m_billNo->setEnabled(true);
    m_billNo->setFocus(Qt::OtherFocusReason);
}

void BillEditWindow::showDocument(int gridRow)
{
    const entry::Header& h = m_doc.header;
    m_billNo->setText(QString::number(h.number));
    m_date->clearDate();
    if (h.date.isValid())
        m_date->setDateText(entry::editDateText(h.date));
    showParty();
    m_courses->setText(h.saleType);
    // A recalled party opens the way: Enter in the name box looks it up, even once emptied.
    // What earlier typing highlighted goes, so that Enter reads the bill's own party.
    shellContext().marks().PICK_LIST_OPEN = !m_doc.party.name.isEmpty();
    m_parties->clearHighlight();
    // Every bill shown afresh opens the payment-mode and class lists on their first Enter again.
    m_payModes->setOpenedByEnter(false);
    m_courseListOpened = false;
    if (m_mode.recallTakesPartyAsPicked)
        m_listPicked = !m_doc.lines.empty();
    const entry::BillFooter f = m_doc.footer.value_or(entry::BillFooter{});
    m_footer.vat->setText(money::plainText(f.TX_PER));
    m_footer.freightSign->setText(f.frpm);
    m_footer.freight->setText(f.framt > 0 ? money::plainText(f.framt) : QString());
    m_footer.cheque->setText(entry::editPartyBill(m_doc));
    m_footer.bank->setText(entry::editBankText(m_doc));
    m_footer.bankDate->setText(entry::editBankDateText(m_doc));
    m_payAccount.clear();
    m_payGroup.clear();
    m_payModes->setText(QString());
    if (!m_doc.payments.empty()) {
        m_payAccount = m_doc.payments.front().NAME;
        m_payGroup = m_doc.payments.front().AC_GROUP;
        m_payModes->setText(m_payAccount);
    }
    m_grid->reset(gridRow);
    showFooter();
    m_footer.paid->setText(entry::editFooter(m_doc).TXTPAYMENT);
}

void BillEditWindow::showParty()
{
    m_parties->setText(m_doc.party.name);
    for (int i = 0; i < 3; ++i)
        m_address[i]->setText(m_doc.party.address[size_t(i)]);
}

void BillEditWindow::readFooter()
{
    entry::BillFooter f;
    f.DISP = entry::footerNumber(m_footer.discount->text());
    f.TX_PER = entry::footerNumber(m_footer.vat->text());
    // The sign counts only as typed: " +" is neither sign and leaves the freight out.
    f.frpm = m_footer.freightSign->text();
    f.framt = money::rupees(entry::footerNumber(m_footer.freight->text()));
    f.noteS = m_footer.cheque->text();
    f.DBANK = m_footer.bank->text();
    f.DBKDT = m_footer.bankDate->text();
    entry::takeEditFooter(m_doc, m_mode, f);
}

void BillEditWindow::showFooter()
{
    entry::calculate(m_doc, m_kind);
    const entry::EditFooter f = entry::editFooter(m_doc);
    m_footer.total->setText(f.lbltot);
    m_footer.discountAmount->setText(f.LBLDISAMT);
    m_footer.vatAmount->setText(f.LBLSVAMT);
    if (m_footer.cstLine)
        m_footer.cstLine->setText(f.CST_LINE_TEXT);
    if (m_footer.vatLine)
        m_footer.vatLine->setText(f.TAX_LINE_LABEL);
    m_footer.net->setText(f.LBLNETAMT);
    if (!m_footer.discount->hasFocus())
        m_footer.discount->setText(f.TXTDISP);
    m_footer.dues->setText(f.TXTDUES);
}

void BillEditWindow::workedOut()
{
    readFooter();
    showFooter();
    // The dues take the focus until the footer is first worked out; from then on they only show.
    m_footer.dues->setEnabled(false);
}

void BillEditWindow::footerLeft(QLineEdit* box)
{
    // The figure boxes work the footer out; the party's bill number and date are only read.
    if (box == m_footer.discount || box == m_footer.vat || box == m_footer.freightSign ||
        box == m_footer.freight) {
        workedOut();
        return;
    }
    readFooter();
    showFooter();
}

void BillEditWindow::lineChanged()
{
    const QString before = m_footer.total->text();
    showFooter();
    // After a line the total shows in whole rupees; the mask is the footer's own.
    m_footer.total->setText(entry::editFooter(m_doc).lineTotal.value_or(before));
}

void BillEditWindow::goItems()
{
    m_parties->hideList();
    m_payModes->hideList();
    m_grid->focusFirstCell();
}

void BillEditWindow::codeEnter()
{
    FocusPaint::paint(m_code, Qt::white);
    // "Barcode": the whole account name is typed here; "Manual": a student's admission number.
    const bool student = m_manual->isChecked();
    const db::Result<bool> taken = entry::takeCodeParty(
        currentBooks(), m_doc, student ? entry::CodeTable::Student : entry::CodeTable::Account,
        m_code->text());
    if (!taken) {
        tell(taken.error(), {}, Messages::Icon::Critical);
        return;
    }
    const bool found = *taken;
    if (found) {
        showParty();
        shellContext().marks().PICK_LIST_OPEN = !m_doc.party.name.isEmpty();
    }
    // A student not found still leads to the lines; an account not found to the name box.
    if (!found && !student) {
        m_name->setFocus(Qt::OtherFocusReason);
        return;
    }
    goItems();
}

void BillEditWindow::selectionClicked(bool manual)
{
    // The cursor back on the row's DESCRIPTION; "Barcode" gives the grid the focus only once
    // a list entry was taken.
    m_grid->setManualTyping(manual);
    m_grid->moveTo(m_grid->keys().row(), manual || m_listPicked);
}

void BillEditWindow::courseTaken(const QString& course)
{
    entry::takeEditClass(m_doc, course);
    m_courses->hideList();
    showFooter();
    m_address[0]->setFocus(Qt::OtherFocusReason);
}

void BillEditWindow::partyEnter()
{
    // An edited bill has no walk-in: Enter on the empty box opens the list once; every other
    // Enter reads the account again, the highlighted one first, so that a recalled bill takes
    // its party's account as it stands now.
    FocusPaint::paint(m_name, Qt::white);
    if (m_name->text().isEmpty() && !shellContext().marks().PICK_LIST_OPEN) {
        m_parties->showList();
        m_parties->highlight(0);
        shellContext().marks().PICK_LIST_OPEN = true;
        return;
    }
    if (!takeParty(m_parties->highlightedText(), m_parties->text()))
        goItems();
}

bool BillEditWindow::takeParty(const QString& listEntry, const QString& typed, PartyFrom from)
{
    const auto read = findParty(listEntry, typed);
    // Accounts that cannot be read leave the party as it was, and the focus where it is.
    if (!read)
        return true;
    const std::optional<FoundParty>& found = *read;
    if (!found) {
        // No account of that name: the bill's party is the name typed, with nothing of the
        // party before; it carries no dues (the save refuses them with the kind's text).
        if (m_doc.party.name != typed || m_doc.party.hasAccount()) {
            m_doc.party = entry::Party();
            m_doc.party.kind = entry::PartyKind::Others;
            m_doc.party.name = typed;
            showParty();
        }
        return false;
    }
    m_doc.party = entry::partyOf(found->account);
    if (!found->byEntry)
        m_parties->addItem(found->account.NAME);
    showParty();
    if (found->byEntry || from == PartyFrom::Box)
        goItems();
    return true;
}

void BillEditWindow::takePaymentMode(const QString& entry)
{
    // The list's first entry, two blanks, is no account: Enter on it in the list leaves the
    // payment mode and the payment as they were.
    const bool blank = m_payModes->list()->hasFocus() && m_payModes->highlighted() == 0 &&
                       entry == m_payModes->highlightedText();
    const db::Result<std::optional<entry::PaymentAccount>> read =
        blank ? std::optional<entry::PaymentAccount>()
              : entry::findPaymentMode(ui::currentBooks(), entry, m_payModes->text());
    if (!read) {
        tellUnreadable(entry::kPaymentAccountUnreadable, read.failure());
        return;
    }
    if (const std::optional<entry::PaymentAccount>& found = *read) {
        m_payAccount = found->NAME;
        m_payGroup = found->AC_GROUP;
        m_payModes->take(found->NAME);
        // An account picked (highlighted in the list, or handed back by the master) proposes
        // the whole net as paid, over whatever the box held; a smaller payment is typed after
        // it. Enter over the account the box already shows, none highlighted, picks nothing
        // new: the payment stands, unless there is none (the "0" of a bill on credit).
        const bool picked =
            entry.trimmed().compare(found->NAME.trimmed(), Qt::CaseInsensitive) == 0;
        const bool none = m_footer.paid->text().trimmed().isEmpty() ||
                          entry::paycal(m_footer.paid->text()).PAYAMT == 0;
        // A net amount that has no grouped form (below 0, ten crore or more) proposes nothing.
        const auto net = format::groupedAmountText(entry::editFooter(m_doc).NETAMT,
                                                   format::GroupedForm::Payment);
        if ((picked || none) && net)
            m_footer.paid->setText(*net);
    }
    // Taking an account hid the list; none found leaves it as it stood, and the list itself
    // goes as it loses the focus.
    m_footer.paid->setFocus(Qt::OtherFocusReason);
}

void BillEditWindow::paymentEnter()
{
    // Every bill edit window reads its payment up to a second point: 1.2.3 pays 1.
    if (const QString problem = shell::paymentProblem(
            QStringLiteral("PAYMENT"), m_footer.paid->text(), shell::SecondPoint::EndsFigure);
        !problem.isEmpty()) {
        tell(problem);
        m_footer.paid->selectAll();  // to be typed again, never read as another figure
        return;
    }
    const entry::PaymentBox box = entry::paymentEnter(m_footer.paid->text());
    m_footer.paid->setText(box.text);
    entry::takeEditPayment(m_doc, m_payAccount, m_payGroup, double(box.PAYAMT));
    workedOut();
    if (box.PAYAMT > 0 && m_payAccount.isEmpty()) {
        tell(QString::fromLatin1(entry::kPaymentNeedsAccount));
        m_footer.payMode->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The date as the box shows it at the save, however the box was left.
    m_host->flow().takeDate();
    // The table number goes with the save, and only with it.
    m_footer.table->setText(QStringLiteral("1"));
    m_host->flow().save();
    m_footer.table->clear();
}

void BillEditWindow::openAccountMaster(AccountFor forWhat)
{
    m_accountFor = forWhat;
    // The party and the payment mode alike take the account into the box F3 was pressed in.
    MasterOpeners::account(this, this, masters::AccountCaller::Party);
}

void BillEditWindow::takeAccount(const masters::Account& account)
{
    if (m_accountFor == AccountFor::Payment) {
        if (!masters::isCashOrBankGroup(account.AC_GROUP)) {
            tell(QStringLiteral("PAYMENT MODE NOT FOUND"));
            return;
        }
        m_payModes->addItem(account.NAME);
        takePaymentMode(account.NAME);
        return;
    }
    m_parties->addItem(account.NAME);
    shellContext().marks().PICK_LIST_OPEN = true;
    m_parties->hideList();
    m_doc.party = entry::partyOf(account);
    showParty();
    m_address[0]->setFocus(Qt::OtherFocusReason);
}

void BillEditWindow::closeEvent(QCloseEvent* event)
{
    m_closing = true;
    entryWindowClosing();
    QWidget::closeEvent(event);
}

}  // namespace lekha::ui
