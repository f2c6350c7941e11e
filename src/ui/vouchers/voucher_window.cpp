/*
 * Shows one voucher of a given kind and lets it be edited in place: the document belongs to the
 * flow inside m_host, and the window and its grid both work on that same object. Construction
 * builds the controls, then hooks the flow's callbacks to them, then loads an empty voucher. Keys
 * and focus changes arrive in eventFilter(), go on to the handler of the box concerned and from
 * there to the flow, which answers through showVoucher(), drawEmpty() or printStored(). Panels a
 * kind does not have stay null, so tests on m_parties, m_payModes or m_save choose the branch.
 */
#include "ui/vouchers/voucher_window.h"
#include "engine/base/program_values.h"

#include "engine/base/money.h"
#include "engine/base/session.h"
#include "engine/base/typed_date.h"
#include "engine/books/bills.h"
#include "engine/db/database.h"
#include "engine/entry/entry_lists.h"
#include "engine/entry/header_flow.h"
#include "engine/shell/rights.h"
#include "engine/vouchers/party_dues.h"
#include "engine/vouchers/voucher_totals.h"
#include "ui/kit/current_books.h"
#include "ui/kit/date_box.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/grid.h"
#include "ui/kit/keys.h"
#include "ui/kit/leave_action.h"
#include "ui/kit/messages.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/pick_list.h"
#include "ui/kit/row_colour.h"
#include "ui/kit/select_on_entry.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_colour.h"
#include "ui/kit/windows.h"
#include "ui/kit/year_follower.h"
#include "ui/vouchers/voucher_host.h"
#include "ui/vouchers/voucher_print.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>
#include <QTimer>

#include <optional>

namespace lekha::ui {

using vouchers::VoucherKindId;

namespace {

// build() paints the number box with this once; from its first focus on, the box here alternates
// between kFocusColour and white.
const QColor kNumberColour(192, 192, 255);

// 5 March 2024 becomes "05/03/2024". An invalid date gives an empty text, so showVoucher() tests
// the date first and clears the box instead.
QString dateBoxText(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

// Qt reports the main Return key and the keypad's Enter as different keys; both count here.
bool isEnter(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

// m_voucher is a reference into the flow's document, so m_host has to be created before it; the
// order of declaration in the class decides that, not the order written here. In the body build()
// comes first because attachFlow() hands out references to the number and date boxes, and load()
// calls the flow, which by then needs its callbacks.
VoucherWindow::VoucherWindow(VoucherKindId kind, QWidget* parent)
    : QWidget(parent),
      m_kind(vouchers::voucherKind(kind)),
      m_look(vouchers::voucherLook(kind)),
      m_host(new VoucherHost(this, kind)),
      m_voucher(m_host->flow().document())
{
    const vouchers::VoucherLook& look = m_look;
    setObjectName(QString::fromLatin1(look.name));
    setWindowTitle(QString::fromLatin1(look.caption));
    paintWindowColour(this, colourOf(look.colour));
    sizeFrame(this, pxSize(look.widthTwips, 9000));
    build();
    attachFlow();
    load();
    onActivation(this, [this] { activated(); });
}

vouchers::VoucherStore VoucherWindow::store() const
{
    return vouchers::VoucherStore(m_kind.id, ui::currentBooks());
}

VoucherWindow::~VoucherWindow() = default;

// The look's name serves three places: the object name set in the constructor, and the lookups in
// open() and find(). They have to go on using the same text.
VoucherWindow* VoucherWindow::open(VoucherKindId kind)
{
    return Windows::showNamed<VoucherWindow>(QString::fromLatin1(vouchers::voucherLook(kind).name),
                                             kind);
}

VoucherWindow* VoucherWindow::find(VoucherKindId kind)
{
    return Windows::findNamed<VoucherWindow>(QString::fromLatin1(vouchers::voucherLook(kind).name));
}

void VoucherWindow::build()
{
    // True for the notes as well as the receipt: it stands for every kind with a party and payment
    // panel. keepsMobile then tells the two apart, and placeNote() runs last because it rearranges
    // controls that must already exist.
    const bool receipt = m_kind.againstPayMode;
    const vouchers::VoucherLook& look = m_look;
    auto* numberLabel = m_captions.number =
        new QLabel(QString::fromLatin1(look.numberCaption), this);
    numberLabel->setObjectName(QStringLiteral("Label1"));
    numberLabel->setGeometry(pxRect(120, look.numberLabelTopTwips, 1335, 255));
    m_number = new QLineEdit(this);
    m_number->setObjectName(QStringLiteral("txtkot"));
    m_number->setGeometry(pxRect(1560, 0, 972, 372));
    FocusPaint::paint(m_number, kNumberColour);
    SelectOnEntry::install({m_number});
    auto* dateLabel = m_captions.date = new QLabel(QStringLiteral("Date"), this);
    dateLabel->setObjectName(QStringLiteral("Label2"));
    dateLabel->setGeometry(pxRect(look.dateLabelLeftTwips, 0, 615, 375));
    m_date = new DateBox(this);
    m_date->setObjectName(QStringLiteral("txtdt"));
    m_date->setGeometry(pxRect(look.dateLeftTwips, 0, 1575, 405));
    numberLabel->setBuddy(m_number);
    dateLabel->setBuddy(m_date);
    FocusPaint::install(
        m_date, FocusPaint::OnLeave | (look.dateUncolouredOnFocus ? FocusPaint::NoFocusColour : 0));
    // textEdited comes from the user's typing, not from a text set by code, so dateInYear() can
    // rewrite the box without losing the mark it is about to set. Code that puts another date in
    // the box has to drop the mark itself.
    connect(m_date, &QLineEdit::textEdited, this, [this] { m_dateChecked = false; });

    // The grid gets the document by reference and this window as its host: it changes the lines
    // directly, then reports back through voucherChanged(), showDues() and the other host methods.
    m_grid = new VoucherGrid(m_voucher, *this, this);
    if (look.gridFixedColour)
        m_grid->setFixedColour(colourOf(*look.gridFixedColour));
    if (look.listColour)
        FocusPaint::paint(m_grid->pickList(), colourOf(*look.listColour));
    if (look.listHeightTwips)
        m_grid->pickList()->resize(m_grid->pickList()->width(), px(*look.listHeightTwips));
    const QRect grid = look.gridTwips;
    const QRect dues = look.duesTwips;
    m_grid->setGeometry(pxRect(grid.x(), grid.y(), grid.width(), grid.height()));
    // The five columns match the headings, widths and texts that fillDues() writes; a change to
    // one needs the others changed too.
    m_dues = new Grid(look.duesRows, 5, this);
    m_dues->setObjectName(QStringLiteral("MF3"));
    m_dues->setGeometry(pxRect(dues.x(), dues.y(), dues.width(), dues.height()));
    m_dues->hide();

    if (receipt) {
        buildReceipt();
    } else {
        // These two labels exist only in this branch. showTotals() leaves early for a party window
        // and so never touches them there.
        m_debitTotal = new QLabel(QStringLiteral("DR"), this);
        m_debitTotal->setObjectName(QStringLiteral("LBLDRTOT"));
        m_debitTotal->setGeometry(pxRect(5200, 5400, 1335, 255));
        m_creditTotal = new QLabel(QStringLiteral("CR"), this);
        m_creditTotal->setObjectName(QStringLiteral("LBLCRTOT"));
        m_creditTotal->setGeometry(pxRect(6500, 5400, 1335, 255));
        for (QLabel* l : {m_debitTotal, m_creditTotal})
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        buildButtons();
        buildHeaderBoxes();
    }
    // With the filter installed, eventFilter() sees the keys and focus changes of both boxes
    // before the boxes do, and can swallow a key by returning true.
    for (QWidget* w : {static_cast<QWidget*>(m_number), static_cast<QWidget*>(m_date)})
        w->installEventFilter(this);
    if (receipt)
        wireReceipt();
    if (receipt && !m_kind.keepsMobile)
        placeNote();
}

// Callable only after build(), as the first four members are references to its controls. The
// header entries rest on the order in which the two lists are filled: boxes 0 and 2, label 3.
// Where a list is empty the entry is null.
VoucherWindow::Controls VoucherWindow::controls() const
{
    return {.number = *m_number,
            .date = *m_date,
            .grid = *m_grid,
            .dues = *m_dues,
            .debitTotal = m_debitTotal,
            .creditTotal = m_creditTotal,
            .save = m_save,
            .quit = m_quit,
            .remove = m_delete,
            .cancel = m_cancel,
            .reprint = m_reprint,
            .mobile = m_mobile,
            .admission = m_admission,
            .name = m_name,
            .parties = m_parties,
            .address = {m_address[0], m_address[1], m_address[2]},
            .balance = m_balance,
            .balanceSide = m_balanceSide,
            .lineTotal = m_lineTotal,
            .payMode = m_payMode,
            .payModes = m_payModes,
            .payment = m_payment,
            .receiptDues = m_receiptDues,
            .bank = m_bank,
            .cheque = m_cheque,
            .bankDate = m_bankDate,
            .captions = m_captions,
            .net = m_net,
            .netCaption = m_netCaption,
            .counter = m_headerBoxes.empty() ? nullptr : m_headerBoxes[0],
            .vatPercent = m_headerBoxes.empty() ? nullptr : m_headerBoxes[2],
            .netTotal = m_headerLabels.empty() ? nullptr : m_headerLabels[3]};
}

// A stored voucher is drawn by showVoucher(); a number without one gets drawEmpty(false), which
// keeps the number on screen over an empty voucher. drawEmpty(true) is kept for moving on to the
// next new voucher.
void VoucherWindow::attachFlow()
{
    m_host->attach(
        {.number = *m_number, .date = *m_date},
        {.showDocument = [this](bool stored) { stored ? showVoucher() : drawEmpty(false); },
         .clearForNext = [this] { drawEmpty(true); },
         .print = [this](qint64 number,
                         entry::EntryPrinter::Why why) { return printStored(number, why); }},
        {.toItems = [this] { goGrid(); },
         .hideOpenList = [this] { hideOpenList(); },
         .saved =
             [this](const vouchers::Voucher&) {
                 // Taken when the flow reports the save, in 24-hour form such as "14:05:09", so
                 // anything that uses it later has the time of saving and not its own.
                 m_savedAt = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
             }});
}

// A window opens on the next free number; a stored voucher is handed over afterwards, by
// arrive().
void VoucherWindow::load()
{
    // Today's date goes in whatever the working year is; it is held to the year only when
    // dateInYear() runs.
    m_date->setDateText(dateBoxText(QDate::currentDate()));
    m_dateChecked = false;
    drawEmpty(true);
    m_host->flow().opened();
    // Only the first note of an opening starts with it: every clearing empties the box. The save
    // refuses it as an account.
    if (m_payModes)
        m_payModes->setText(m_kind.payModeOpening);
    // opensOnParty needs a kind with a party panel, since m_name is null in the others.
    if (m_look.opensOnParty)
        m_name->setFocus();
    else if (m_kind.againstPayMode)
        m_date->setFocus();
    else
        m_number->setFocus();
}

// Each activation puts the window back at its fixed place and closes lists left open. Testing
// m_parties alone also covers m_payModes, so the two have to be built together.
void VoucherWindow::activated()
{
    placeFrame(this, pxRect(1, 1, m_look.widthTwips, 9000));
    m_grid->pickList()->hide();
    if (m_parties) {
        m_parties->hideList();
        m_payModes->hideList();
    }
}

// A change without lines, such as another date on an empty voucher, does not count.
bool VoucherWindow::hasUnsavedLines() const
{
    return m_host->flow().hasUnsavedChanges() && !m_voucher.lines.empty();
}

void VoucherWindow::arrive(qint64 number, VoucherHandOver by)
{
    // The voucher handed over stands with the focus in its number box, as the box's own focus
    // brings a handed-over voucher in; a receipt not shown keeps its number box shut.
    m_host->store().recallBy(by == VoucherHandOver::List ? vouchers::VoucherRecall::FromList
                                                         : vouchers::VoucherRecall::FromLedger);
    m_host->flow().open(number);
    // The recall mode is meant for this one open(). Left as it was, a number typed next would be
    // recalled as if a list or ledger had handed it over.
    m_host->store().recallBy(vouchers::VoucherRecall::Typed);
}

bool VoucherWindow::mayLeaveYear()
{
    return m_host->flow().mayLeaveYear(leaveQuestion(*this));
}

// currentBooks() must already give the new year here. The date's mark is dropped because the check
// behind it was made against the year just left.
void VoucherWindow::followYear()
{
    if (m_parties)
        readReceiptLists();
    const db::Books year = currentBooks();
    m_dateChecked = false;
    // A stored voucher stays in its year as stored, and lines typed go (their question was
    // answered): the year's next new voucher.
    m_host->flow().followYear(entry::dateInYear(QDate::currentDate(), year.from(), year.to()));
}

// The number comes from the document, not from the box, so the flow has to set it before asking
// for this drawing.
void VoucherWindow::drawEmpty(bool forNext)
{
    m_number->setText(QString::number(m_voucher.number));
    m_grid->restart();
    // The receipt's party bills stay until the next party is taken.
    if (m_parties)
        clearReceipt();
    else
        m_dues->hide();
    clearHeaderBoxes();
    // A window opened afresh shows "DR" and "CR" until its first total.
    if (m_totalsShown)
        showTotals();
    if (forNext) {
        // The last voucher's total is not shown beside the next one's number.
        if (m_parties)
            m_lineTotal->clear();
        if (m_look.newVoucherHidesBills)
            m_dues->hide();
    } else if (m_look.unpaid == vouchers::UnpaidAmount::Zero && m_voucher.number > 0) {
        // A note's recall ends with its totals worked out, an empty note's too: "0" paid.
        showReceiptNet();
    }
}

void VoucherWindow::showVoucher()
{
    m_number->setText(QString::number(m_voucher.number));
    m_number->setEnabled(true);  // the receipt's too, for the next recall
    // A voucher stored without a date leaves the box empty, never the last voucher's date.
    if (m_voucher.date.isValid())
        m_date->setDateText(dateBoxText(m_voucher.date));
    else
        m_date->clearDate();
    // Writing the date from code does not fire textEdited, so the mark of the previous voucher's
    // check has to be dropped here; otherwise shownDateForm() would report this date as checked.
    m_dateChecked = false;
    m_grid->showRecalled();
    m_dues->hide();
    clearHeaderBoxes();
    showTotals();
    if (m_parties)
        showReceipt();  // the amount received as stored, over the line total
}

bool VoucherWindow::numberKey(QKeyEvent* key)
{
    if (key->key() == Qt::Key_Escape) {
        quit();
        return true;
    }
    if (!isEnter(key))
        return false;
    // Moving on to the date box takes the focus from the number box while the flow is still at
    // work. The mark keeps the resulting FocusOut from calling numberLeft() and reading the number
    // a second time.
    m_leavingNumber = true;
    FocusPaint::paint(m_number, Qt::white);
    // Read, then on to the date box.
    m_host->flow().key(entry::EntryField::Number, {entry::EntryKey::Enter});
    m_leavingNumber = false;
    return true;
}

void VoucherWindow::numberLeft()
{
    FocusPaint::paint(m_number, Qt::white);
    // The number is read again whatever the window shows, its own voucher too: retyping it
    // brings back the stored voucher once the changes are given up.
    m_host->flow().left(entry::EntryField::Number);
}

bool VoucherWindow::dateKey(QKeyEvent* key)
{
    switch (key->key()) {
        case Qt::Key_Escape:
            quit();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A date outside the year has been told by now; swallowing the key keeps the focus in
            // the box.
            if (!dateInYear())
                return true;
            if (QWidget* next = afterDate())
                next->setFocus(Qt::OtherFocusReason);
            else
                goGrid();
            return true;
        case Qt::Key_Up:
        case Qt::Key_F2:
        case Qt::Key_F11:
            if (!m_kind.againstPayMode)
                return false;
            // Enabled first, because a disabled box cannot take the focus.
            m_number->setEnabled(true);
            m_number->setFocus(Qt::OtherFocusReason);
            return true;
        default:
            return false;
    }
}

// Null means no box stands between the date and the grid: dateKey() then goes to the grid, while
// the FocusOut branch in eventFilter() leaves the focus where the user put it.
QWidget* VoucherWindow::afterDate() const
{
    // A school's receipt asks for the admission number before the grid.
    if (m_admission)
        return m_admission;
    if (m_kind.againstPayMode)
        return m_kind.keepsMobile ? m_mobile : m_name;
    return nullptr;
}

// Does more than test: the box's text is taken into the voucher first, and stays there even when
// the answer is false. An accepted date is also written back in full form and marked as checked;
// the early returns of true leave box and mark as they are.
bool VoucherWindow::dateInYear()
{
    FocusPaint::paint(m_date, Qt::white);
    takeDate();
    const db::Books year = currentBooks();
    if (!m_kind.dateInWorkingYear || !year.from().isValid() || !year.to().isValid())
        return true;
    // A text that is no date is the save's to refuse, except where the box refuses it.
    if (!m_voucher.date.isValid() && !m_look.refusesNoDate)
        return true;
    // Both ends belong to the year: with 01/04/2024 to 31/03/2025, the date 31/03/2025 passes and
    // 01/04/2025 is told. A missing date gets this far only where the look refuses it, and is told
    // with the same message.
    if (m_voucher.date.isValid() && m_voucher.date >= year.from() && m_voucher.date <= year.to()) {
        m_date->setDateText(dateBoxText(m_voucher.date));
        m_dateChecked = true;
        return true;
    }
    tell(vouchers::dateOutsideYear(year.from(), year.to()));
    return false;
}

const char* VoucherWindow::shownDateForm() const
{
    return m_dateChecked ? exchange::kDateAsChecked : exchange::kDateAsWritten;
}

// A text that cannot be read gives an invalid date, which replaces the earlier one; the voucher
// never keeps a date the box no longer shows.
void VoucherWindow::takeDate()
{
    m_voucher.date = years::readDate(m_date->dateText()).value_or(QDate());
}

void VoucherWindow::goGrid()
{
    m_grid->setCurrentCell(1, 1);
    m_grid->setFocus(Qt::OtherFocusReason);
}

bool VoucherWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == m_number)
            return numberKey(key);
        if (watched == m_date)
            return dateKey(key);
        // In a party window the keys of all other watched controls end here, Esc included, so the
        // Esc rule below concerns only the windows without that panel.
        if (m_parties)
            return receiptKey(static_cast<QWidget*>(watched), key);
        if (key->key() == Qt::Key_Escape && (watched != m_reprint || m_look.escOnReprintQuits)) {
            quit();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::FocusIn && watched == m_number) {
        FocusPaint::paint(m_number, kFocusColour);
        return false;
    }
    if (event->type() == QEvent::FocusOut && m_payModes && watched == m_payModes->list()) {
        // The payment list never stays behind once it loses the focus, but to its own box.
        if (!m_payMode->hasFocus())
            m_payModes->hideList();
        return false;
    }
    if (event->type() == QEvent::FocusOut && userMovedFocus(event)) {
        if (watched == m_number && !m_leavingNumber) {
            numberLeft();
        } else if (watched == m_date && !m_checkingDate && !dateInYear()) {
            // The focus is still on its way to another widget during FocusOut, so bringing it back
            // waits for the event loop. Until then the mark stops another FocusOut of the date box
            // from repeating the check and its message.
            m_checkingDate = true;
            QTimer::singleShot(0, this, [this] {
                m_date->setFocus(Qt::OtherFocusReason);
                m_checkingDate = false;
            });
        } else if (watched == m_date && m_look.dateLeftLeadsOn) {
            // A date that passed the check in the condition above falls through to here. By the
            // time the timer fires the user may have switched windows, so the focus is moved only
            // while this one is still active.
            QTimer::singleShot(0, this, [this] {
                if (QWidget* next = afterDate(); next && isActiveWindow())
                    next->setFocus(Qt::OtherFocusReason);
            });
        } else if (watched == m_name && m_kind.partyBoxLeft == vouchers::PartyBoxLeft::ShowsDues) {
            showParty(m_parties->text());
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Closes at most one list per call, the party list first, then the grid's, then the payment
// modes'. The first two give the focus back to the control they serve.
void VoucherWindow::hideOpenList()
{
    if (m_parties && m_parties->listShown()) {
        m_parties->hideList();
        m_name->setFocus(Qt::OtherFocusReason);
    } else if (m_grid->pickList()->isVisible()) {
        m_grid->pickList()->hide();
        m_grid->setFocus(Qt::OtherFocusReason);
    } else if (m_payModes && m_payModes->listShown()) {
        m_payModes->hideList();
    }
}

bool VoucherWindow::quit()
{
    return m_host->flow().quit();
}

// spontaneous() is true for a close that comes from the window system. A close() called by the
// program passes without a question here, so a quit already asked about is not asked about twice.
void VoucherWindow::closeEvent(QCloseEvent* event)
{
    // Closed by the window manager, the window asks as Esc does; No keeps it and its lines.
    if (event->spontaneous() && !m_host->flow().mayClose()) {
        event->ignore();
        return;
    }
    // A party voucher's window puts the name boxes' shared list mark down as it closes.
    if (m_parties)
        shell::pickListOpen() = false;
    QWidget::closeEvent(event);
}

bool VoucherWindow::quitAsked()
{
    return quit();
}

// Without a SAVE button the focus goes to the bank box instead, and stays put if there is none
// either.
void VoucherWindow::focusSave()
{
    if (m_save)
        m_save->setFocus(Qt::OtherFocusReason);
    else
        nextStage();
}

void VoucherWindow::nextStage()
{
    if (m_bank)
        m_bank->setFocus(Qt::OtherFocusReason);
}

// A failed read is told and then treated like an account without bills: the list is hidden, so the
// previous account's bills never stand beside this one.
void VoucherWindow::showDues(const QString& account, const QString& side)
{
    const auto bills = vouchers::billsForLine(ui::currentBooks(), m_kind, side, account);
    if (!bills)
        tell(bills.error());
    if (bills && !bills->empty())
        fillDues(*bills);
    else
        m_dues->hide();
}

void VoucherWindow::hideDues()
{
    m_dues->hide();
}

void VoucherWindow::gridFocused()
{
    if (m_parties) {
        m_parties->hideList();
        m_payModes->hideList();
    }
}

void VoucherWindow::fillDues(const std::vector<books::DueBill>& bills)
{
    const std::vector<books::DuesRow> rows = books::duesRows(bills);
    // One row more than the bills, for the headings in row 0, but never fewer than the look asks
    // for: with duesRows at 10, three bills give 10 rows and twelve give 13. The cells are then
    // cleared, as a shorter list would leave old bills below it.
    m_dues->setRows(std::max<int>(m_look.duesRows, int(rows.size()) + 1));
    m_dues->clearCells();
    const char* headings[] = {"SL", "DATE", "BILL NO", "BILL AMOUNT", "DUES"};
    const int widths[] = {500, 1200, 1200, 2000, 2000};
    for (int c = 0; c < 5; ++c) {
        m_dues->setText(0, c, QString::fromLatin1(headings[c]));
        m_dues->setColumnWidthTwips(c, widths[c]);
    }
    int r = 1;
    for (const books::DuesRow& row : rows) {
        const QString texts[] = {row.sl, row.date, row.bill, row.amount, row.dues};
        for (int c = 0; c < 5; ++c)
            m_dues->setText(r, c, texts[c]);
        ++r;
    }
    m_dues->show();
    // Raised above its sibling widgets, whose area it may overlap.
    m_dues->raise();
}

void VoucherWindow::voucherChanged()
{
    showTotals();
    // Comes after showTotals() so that these texts replace what it wrote once the last line is
    // gone. Any setting but Blank needs a kind with the payment panel, as both boxes are null
    // elsewhere.
    if (m_look.emptied != vouchers::EmptiedTotals::Blank && m_voucher.lines.empty()) {
        m_lineTotal->setText(m_look.emptied == vouchers::EmptiedTotals::Zero
                                 ? QStringLiteral("0.00")
                                 : QStringLiteral("0"));
        m_payment->setText(QStringLiteral("0"));
    }
}

void VoucherWindow::showTotals()
{
    if (m_parties) {
        showPaymentTotals();
        return;
    }
    // From the first total on, drawEmpty() refreshes the labels as well, so a cleared voucher
    // shows its own totals and not those of the one before.
    m_totalsShown = true;
    const vouchers::VoucherTotals t = vouchers::voucherTotals(m_voucher);
    m_debitTotal->setText(money::plainText(t.debit()));
    m_creditTotal->setText(money::plainText(t.credit()));
}

void openVoucher(VoucherKindId kind, qint64 number, VoucherHandOver by)
{
    VoucherWindow* w = VoucherWindow::open(kind);
    // Set on every opening, to false as well as true: an open window is used again and would
    // otherwise keep the form of its last hand-over. It comes before arrive() so that the form is
    // in place when the voucher is shown.
    w->setOlderForm(by == VoucherHandOver::ItemsAndBankLedger &&
                    vouchers::voucherLook(kind).bankLedgerForm == vouchers::BankLedgerForm::Older);
    w->arrive(number, by);
}

}  // namespace lekha::ui
