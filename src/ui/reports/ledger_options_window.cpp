/*
 * Collects an account, a period and, in Report mode, a calculation choice, then opens a ledger
 * over them. The constructor builds both forms from one set of controls and proposes the working
 * year of the current books. Enter leads from the account, through enterInAccount, to the starting
 * date, and from the calculation box to OK. ok checks the period first, then looks up the account,
 * and only then opens the ledger that the mode and the asked report call for. Ledgers can read the
 * same options through choice, whether or not the window is open.
 */
#include "ui/reports/ledger_options_window.h"
#include "engine/base/program_values.h"

#include "engine/base/session.h"
#include "engine/base/typed_date.h"
#include "engine/books/period.h"
#include "engine/dialogs/name_pick.h"
#include "ui/kit/current_books.h"
#include "ui/kit/date_box.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/keys.h"
#include "ui/kit/messages.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/period_date_check.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/twips.h"
#include "ui/kit/typed_date_overlay.h"
#include "ui/kit/windows.h"
#include "ui/reports/ledger_windows.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace lekha::ui {

namespace {

const QColor kWindowColour(128, 128, 255);
const QColor kListColour(255, 192, 255);
// The first entry serves as the default in the new box, in choice when no window is open, in
// current when there is no calculation box, and when a key is typed into the box. Reordering the
// list changes all of these.
const QStringList kCalculations = {QStringLiteral("BOTH"), QStringLiteral("CHALLAN"),
                                   QStringLiteral("WITHOUT CHALLAN")};

QLabel* label(QWidget* parent, const char* name, const char* text, const QRect& place)
{
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    QFont font = l->font();
    font.setBold(true);
    l->setFont(font);
    l->setGeometry(place);
    return l;
}

// Sets the Base role, the one that item views and line edits paint their background from.
void colour(QWidget* w, const QColor& c)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
}

// The party name box of the sale entry window, when one is open.
QString saleParty()
{
    // With no sale entry window open the pointer is null and the proposed account is empty.
    auto* name = Windows::controlOf<QLineEdit>("FRMNKOTO", "TXTNAME");
    return name ? name->text() : QString();
}

}  // namespace

// m_calculation and m_calculations are created in Report mode only and stay null in Party mode, so
// code that serves both modes must test them before use.
LedgerOptionsWindow::LedgerOptionsWindow(Mode mode, std::optional<dialogs::ReportCaller> asked,
                                         QWidget* parent)
    : QWidget(parent),
      m_mode(mode),
      m_report(asked),
      m_account(new QLineEdit(this)),
      m_start(new DateBox(this)),
      m_end(new DateBox(this)),
      m_ok(new QPushButton(QStringLiteral("OK"), this))
{
    const bool report = mode == Mode::Report;
    setObjectName(windowName(mode));
    setWindowTitle(report ? QStringLiteral("Report Option") : QStringLiteral("Form2"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kWindowColour);
    setPalette(p);

    // The school's admission number is there but not offered.
    label(this, "LBL1", "ADMISSION NO", pxRect(240, 240, 1800, 285))->hide();
    auto* admission = new QLineEdit(this);
    admission->setObjectName(QStringLiteral("txtadno"));
    admission->hide();

    const int left = report ? 3120 : 2040;
    const int accountTop = report ? 1320 : 600;
    QLabel* accountLabel =
        label(this, "LBL2", "Select Account", pxRect(240, accountTop + 60, left - 300, 285));
    accountLabel->setBuddy(m_account);
    m_account->setObjectName(QStringLiteral("TXTNAME"));
    m_account->setGeometry(pxRect(left, accountTop, 4800, 405));
    m_pick = new PickBox(m_account, QStringLiteral("wlist"), 500, nullptr,
                         TextRestore::OnFocusAndChange);
    m_pick->setSearch(report ? PickBox::Search::Contains : PickBox::Search::BeginsWith);
    m_pick->setMiss(PickBox::Miss::CutTrimmed);
    m_pick->setBackspace(PickBox::Backspace::CutTrimmed);
    m_pick->setDownStepsIn(true);
    m_pick->setDownLeavesHiddenList(true);
    m_pick->setListTakesTab(true);
    // Its first Enter is the one the name boxes share: once set, other windows put it down.
    m_pick->setOpenedByEnterIn(&shell::pickListOpen());
    colour(m_pick->list(), kListColour);
    connect(m_pick, &PickBox::enterInBox, this, &LedgerOptionsWindow::enterInAccount);
    // Enter in the list takes the highlighted name as it stands, without the lookup that
    // enterInAccount makes for text in the box.
    connect(m_pick, &PickBox::enterInList, this, [this] {
        m_pick->take(m_pick->highlightedText());
        m_start->setFocus();
    });
    FocusPaint::install(m_account, FocusPaint::OnLeaveOrChange);

    const int startTop = report ? 2040 : 1200;
    label(this, "Label5", "STARTING DATE", pxRect(240, startTop + 60, left - 300, 285))
        ->setBuddy(m_start);
    m_start->setObjectName(QStringLiteral("txtdt1"));
    m_start->setGeometry(pxRect(left, startTop, 1575, 405));
    label(this, "Label1", "ENDING DATE", pxRect(240, startTop + 540, left - 300, 285))
        ->setBuddy(m_end);
    m_end->setObjectName(QStringLiteral("TXTDT2"));
    m_end->setGeometry(pxRect(left, startTop + 480, 1575, 405));

    // Holds what follows the ending date: OK in Party mode, the calculation box in Report mode. It
    // must be settled before PeriodDateCheck is installed on m_end below.
    QWidget* afterEnd = m_ok;
    if (report) {
        m_calculation = new QLineEdit(this);
        m_calculation->setObjectName(QStringLiteral("TXT_C_TY"));
        m_calculation->setGeometry(pxRect(left, 3000, 2600, 405));
        label(this, "Label2", "CALCULATION  ON", pxRect(240, 3060, left - 300, 285))
            ->setBuddy(m_calculation);
        m_calculations = new QListWidget(this);
        m_calculations->setObjectName(QStringLiteral("LIST_C"));
        m_calculations->setGeometry(pxRect(left, 3405, 2600, 900));
        colour(m_calculations, kListColour);
        m_calculations->addItems(kCalculations);
        m_calculations->hide();
        m_calculation->setText(kCalculations.first());
        // Both the box and its list send their keys to eventFilter, which tells them apart by the
        // watched object.
        m_calculation->installEventFilter(this);
        m_calculations->installEventFilter(this);
        // A mouse click on a choice ends in the same method as Enter in the list.
        connect(m_calculations, &QListWidget::itemClicked, this,
                &LedgerOptionsWindow::pickCalculation);
        afterEnd = m_calculation;
    }
    m_ok->setObjectName(QStringLiteral("Command1"));
    m_ok->setGeometry(pxRect(left, report ? 4440 : 2280, 1215, 375));
    // A QPushButton answers Enter only when it is a default or auto-default button, and outside a
    // dialog auto-default is off unless set. Enter in the calculation box moves the focus here, so
    // a second Enter presses OK.
    m_ok->setAutoDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &LedgerOptionsWindow::ok);

    auto* overlay = m_typedDateBox = new QLineEdit(this);
    overlay->setObjectName(QStringLiteral("TXTRDTW"));
    overlay->setGeometry(report ? pxRect(360, 4080, 1215, 375) : pxRect(0, 3000, 1215, 375));
    overlay->hide();
    new TypedDateOverlay(overlay, m_typedDate, m_typedLastDate, m_start, m_end);
    auto* table = new QLineEdit(QStringLiteral("Text1"), this);
    table->setObjectName(QStringLiteral("TEXTA"));
    table->hide();

    FocusPaint::install({m_start, m_end});
    PeriodDateCheck::install(m_start, m_end);
    PeriodDateCheck::install(m_end, afterEnd);
    // Tab takes its own way, not Enter's: the menu's options go from the account (and its list
    // while it shows) through the dates to OK and then to the postings box; the sale's options
    // go from the account to OK and only then to the dates.
    const QList<QWidget*> tabs =
        report ? QList<QWidget*>{m_account, m_pick->list(), m_start,       m_end,
                                 m_ok,      m_calculation,  m_calculations}
               : QList<QWidget*>{m_account, m_pick->list(), m_ok, m_start, m_end};
    // setTabOrder links two widgets at a time, so the chain is built from front to back. The
    // sale's five widgets take four links: account to list, list to OK, OK to starting date,
    // starting date to ending date.
    for (qsizetype i = 1; i < tabs.size(); ++i)
        setTabOrder(tabs[i - 1], tabs[i]);

    m_start->clearDate();
    m_end->clearDate();
    const db::Books books = ui::currentBooks();
    m_start->setDateText(years::shortDateText(books.from()));
    m_end->setDateText(years::shortDateText(books.to()));
    // If the accounts cannot be read, the list is filled from the empty fallback and the window
    // still opens.
    m_pick->setItems(valueOrTold(dialogs::pickEntries(books, dialogs::kAccountPick),
                                 dialogs::kAccountPick.unreadable, QStringList()));
    m_pick->hideList();
    // The register needs no account, so the label and box are hidden and the focus starts on the
    // date; a hidden box could not take it.
    if (report && m_report == dialogs::ReportCaller::SalePurchaseRegister) {
        for (QWidget* w : std::initializer_list<QWidget*>{accountLabel, m_account})
            w->hide();
        m_start->setFocus();
    } else {
        if (!report)
            m_pick->setText(saleParty());
        m_account->setFocus();
    }
    placeOnActivation(this, {.at = QPoint(100, 600), .size = QSize(8500, 6000)});
}

// Each mode has its own object name, and open and find look windows up by it, so the menu's
// options and the sale's options are kept apart.
QString LedgerOptionsWindow::windowName(Mode mode)
{
    return mode == Mode::Report ? QStringLiteral("FRMRPL") : QStringLiteral("FRMBL_RPL");
}

LedgerOptionsWindow* LedgerOptionsWindow::open(Mode mode,
                                               std::optional<dialogs::ReportCaller> report)
{
    LedgerOptionsWindow* w =
        Windows::showNamed<LedgerOptionsWindow>(windowName(mode), mode, report);
    // A window that is already open does not run the constructor again, so the new report is
    // stored here. A call without a report leaves the stored one alone.
    if (report)
        w->m_report = report;
    return w;
}

LedgerOptionsWindow* LedgerOptionsWindow::find(Mode mode)
{
    return Windows::findNamed<LedgerOptionsWindow>(windowName(mode));
}

// With no window open, the answer is an empty account, the books' own period and "BOTH". The dates
// go through the same shortDateText call as in the constructor, so both ways give the same text
// form.
LedgerOptionsWindow::Choice LedgerOptionsWindow::choice(Mode mode)
{
    if (const LedgerOptionsWindow* open = find(mode))
        return open->current();
    const db::Books books = ui::currentBooks();
    return {QString(), years::shortDateText(books.from()), years::shortDateText(books.to()),
            kCalculations.first()};
}

// The two calculation members are pointers because they are null in Party mode; the others are
// references to controls that exist in both modes.
LedgerOptionsWindow::Controls LedgerOptionsWindow::controls() const
{
    return {.account = *m_account,
            .accounts = *m_pick,
            .start = *m_start,
            .end = *m_end,
            .calculation = m_calculation,
            .calculations = m_calculations,
            .ok = *m_ok,
            .typedDate = *m_typedDateBox};
}

LedgerOptionsWindow::Choice LedgerOptionsWindow::current() const
{
    return {m_account->text(), m_start->dateText(), m_end->dateText(),
            m_calculation ? m_calculation->text() : kCalculations.first()};
}

// The first Enter may only open the list, and then nothing is looked up. A later one resolves the
// highlighted name and the typed text to a stored account; if none comes back, the focus stays in
// the box for another try.
void LedgerOptionsWindow::enterInAccount()
{
    FocusPaint::paint(m_account, Qt::white);
    if (m_pick->openOnFirstEnter())
        return;
    const auto name = foundOrTold(dialogs::resolvePick(ui::currentBooks(), dialogs::kAccountPick,
                                                       m_pick->highlightedText(), m_pick->text()),
                                  masters::kAccountUnreadable);
    if (!name)
        return;
    // The constructor fills the list once, so an account stored since then can be found in the
    // books without being listed. It is added before it is taken.
    if (!m_pick->items().contains(*name))
        m_pick->addItem(*name);
    m_pick->take(*name);
    m_start->setFocus();
}

// With no current item the box keeps its text, but the list still closes. Focus returns to the
// box, where the next Enter moves on to OK.
void LedgerOptionsWindow::pickCalculation()
{
    if (QListWidgetItem* item = m_calculations->currentItem())
        m_calculation->setText(item->text());
    m_calculations->hide();
    m_calculation->setFocus();
}

void LedgerOptionsWindow::ok()
{
    // No ledger opens over a period that cannot be read.
    if (periodRefused(m_start, m_end, QStringLiteral("ENDING DATE IS EMPTY")))
        return;
    // Copied before setText below can replace the box's content, so the ledgers still receive the
    // typed form.
    const QString typed = m_account->text();
    // The box shows the account as stored; the ledgers take the text as it was typed.
    // An account that cannot be read is told, and no ledger opens over it.
    const auto stored =
        dialogs::resolvePick(ui::currentBooks(), dialogs::kAccountPick, QString(), typed);
    // The result has two layers: the outer one says whether the books could be read, the inner one
    // whether an account was found. A failed read stops here, while an account that is not found
    // only leaves the box unchanged and the ledger opens with the typed text. No highlighted name
    // is passed to the lookup, unlike in enterInAccount, so only the typed text counts.
    if (!stored) {
        tellUnreadable(masters::kAccountUnreadable, stored.failure());
        return;
    }
    if (*stored)
        m_pick->setText(**stored);

    if (m_mode == Mode::Party) {
        openPartyLedger();
        return;
    }
    // The account ledger is told to use the options' period, while the ledger with items is handed
    // the two date texts directly.
    if (m_report == dialogs::ReportCaller::AccountLedger)
        openAccountLedger(typed, LedgerPeriod::Options);
    else if (m_report == dialogs::ReportCaller::LedgerWithItems)
        openLedgerWithItems(typed, m_start->dateText(), m_end->dateText());
}

// Returning true swallows the key, so the calculation box never edits its text from the keyboard
// and can hold only one of the listed choices.
bool LedgerOptionsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == m_calculation) {
        if (isEnterKey(key)) {
            m_ok->setFocus();
            return true;
        }
        // Down enters the list only while it shows. With the list hidden the key is swallowed and
        // the focus stays in the box.
        if (key->key() == Qt::Key_Down) {
            m_calculations->setCurrentRow(0);
            if (m_calculations->isVisible())
                m_calculations->setFocus();
            return true;
        }
        // Tab is named because it carries text of its own and would otherwise open the list. Keys
        // without text, such as Shift or the function keys, pass through to the box.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->text().isEmpty())
            return false;
        // Any other key opens the choices on the first; nothing is typed.
        m_calculations->show();
        // Showing the list does not move the focus, so Down is still needed to step into it.
        // Typing C, for instance, shows the list and puts "BOTH" in the box, not "CHALLAN"; Down
        // twice and Enter then take "CHALLAN".
        m_calculations->setCurrentRow(0);
        m_calculation->setText(kCalculations.first());
        return true;
    }
    // Only Enter is taken from the list; the arrow keys go on to QListWidget, which moves the
    // current row that pickCalculation reads.
    if (watched == m_calculations && isEnterKey(key)) {
        pickCalculation();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace lekha::ui
