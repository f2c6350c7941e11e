/*
 * Builds the window where the user sets a period, report type, party, item and number of days, and
 * opens reports from a row of buttons. The reports are not handed these values: they fetch them
 * through openLoaded() and params(), which read the widgets at that moment. The constructor
 * builds, wires and then loads, and the end of load() publishes the hub in s_loaded; closing or
 * destroying it withdraws the pointer. Administration controls stay hidden until F10 shows the
 * password box and the password is accepted.
 */
#include "ui/reports/registers/register_hub_window.h"
#include "engine/base/program_values.h"

#include "engine/base/session.h"
#include "engine/base/typed_date.h"
#include "engine/base/typed_number.h"
#include "engine/db/database.h"
#include "engine/dialogs/name_pick.h"
#include "engine/dialogs/report_caller.h"
#include "engine/registers/register_admin.h"
#include "engine/registers/register_kinds.h"
#include "engine/registers/register_routines.h"
#include "print/engine/paginator.h"
#include "print/engine/preview_window.h"
#include "print/fills/stock_statement_print.h"
#include "ui/kit/current_books.h"
#include "ui/kit/date_box.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/keys.h"
#include "ui/kit/messages.h"
#include "ui/kit/named_button.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/password_echo.h"
#include "ui/kit/period_date_check.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/twips.h"
#include "ui/kit/typed_date_overlay.h"
#include "ui/kit/window_openers.h"
#include "ui/kit/windows.h"
#include "ui/reports/registers/item_windows.h"
#include "ui/reports/registers/register_windows.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

namespace lekha::ui {

namespace {

using registers::ReportType;

// The one hub open with its load done: what the registers, summaries and lists read.
const RegisterHubWindow* s_loaded = nullptr;

const QColor kListColour(255, 192, 255);
// The item list holds the products' names alone.
constexpr dialogs::PickSource kItemNames{"SCHEEM", "SG_NAME", nullptr, masters::kProductUnreadable,
                                         entry::kNoProducts};

// The QRect merely carries four twips values; pxRect turns them into pixels. The label's owner is
// the parent passed in.
QLabel* label(QWidget* parent, const char* name, const char* text, QWidget* buddy,
              const QRect& twips)
{
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setBuddy(buddy);
    l->setGeometry(pxRect(twips.x(), twips.y(), twips.width(), twips.height()));
    QFont font = l->font();
    font.setBold(true);
    l->setFont(font);
    return l;
}

// Returns the pointer with its own type, so a widget can be created, named and placed inside an
// initializer.
template <class W>
W* placed(W* w, const char* name, int left, int top, int width, int height)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(pxRect(left, top, width, height));
    return w;
}

// The list command of each report type: the voucher list the hub opens lists the hub's type.
std::optional<dialogs::ReportCaller> listCommandOf(ReportType type)
{
    // A party-wise sale has no list command, so the voucher list is then opened without one. The
    // return after the switch covers a value outside the cases.
    switch (type) {
        case ReportType::Sale:
            return dialogs::ReportCaller::SaleList;
        case ReportType::Purchase:
            return dialogs::ReportCaller::PurchaseList;
        case ReportType::SaleReturn:
            return dialogs::ReportCaller::SalesReturnList;
        case ReportType::PurchaseReturn:
            return dialogs::ReportCaller::PurchaseReturnList;
        case ReportType::StockIn:
            return dialogs::ReportCaller::StockJournalList;
        case ReportType::StockOut:
            return dialogs::ReportCaller::BreakageList;
        case ReportType::PartyWiseSale:
            return std::nullopt;
    }
    return std::nullopt;
}

void colourList(PickBox* pick)
{
    PickList* list = pick->list();
    // The palette is a copy, so it has to be set back on the list for the colour to count.
    list->setAutoFillBackground(true);
    QPalette p = list->palette();
    p.setColor(QPalette::Base, kListColour);
    list->setPalette(p);
}

// Enter in a name box: the name the pick names, taken as stored and added to the list when it
// is not on it. False when the names cannot be read (told): the box keeps the focus.
bool takePicked(PickBox* pick, const dialogs::PickSource& source)
{
    // Two layers come back: the outer result tells whether the names could be read, the inner
    // optional whether there is a name to take. Both the highlighted entry and the typed text go
    // in, and resolvePick settles between them.
    const auto read =
        dialogs::resolvePick(ui::currentBooks(), source, pick->highlightedText(), pick->text());
    if (!read) {
        tellUnreadable(source.unreadable, read.failure());
        return false;
    }
    if (const std::optional<QString>& name = *read) {
        if (!pick->items().contains(*name))
            pick->addItem(*name);
        pick->take(*name);
    }
    // Also reached when there was no name to take. The box then keeps its text and the caller
    // still moves the focus on.
    return true;
}

}  // namespace

RegisterHubWindow::RegisterHubWindow(QWidget* parent)
    : QWidget(parent),
      m_start(placed(new DateBox(this), "txtdt1", 2040, 1920, 1575, 405)),
      m_end(placed(new DateBox(this), "TXTDT2", 4440, 1920, 1575, 405)),
      m_days(placed(new QLineEdit(this), "TXT_DAYS", 7080, 1920, 1095, 405))
{
    // The order is needed: wirePicks() uses the pick boxes, and wireKeys() the option map and Esc
    // buttons, that build() creates. load() comes last because it fills these widgets and then
    // makes the hub visible to the reports.
    build();
    wirePicks();
    wireKeys();
    load();
}

// Dereferences the widget pointers, so it may be called once build() has run, and the references
// are good as long as the hub lives.
RegisterHubWindow::Controls RegisterHubWindow::controls() const
{
    return {.start = *m_start,
            .end = *m_end,
            .days = *m_days,
            .typedDate = *m_typedDate,
            .sale = *m_sale,
            .purchase = *m_purchase,
            .saleReturn = *m_saleReturn,
            .purchaseReturn = *m_purchaseReturn,
            .stockIn = *m_stockIn,
            .stockOut = *m_stockOut,
            .partyWiseSale = *m_partyWiseSale,
            .party = *m_party,
            .parties = *m_partyPick->list(),
            .item = *m_item,
            .items = *m_itemPick->list(),
            .billDetails = *m_billDetails,
            .hsn = *m_hsn,
            .itemSummary = *m_itemSummary,
            .outstanding = *m_outstanding,
            .payments = *m_payments,
            .partyItems = *m_partyItems,
            .exit = *m_exit,
            .graph = *m_graph,
            .voucherList = *m_voucherList,
            .itemDetails = *m_itemDetails,
            .admin = *m_admin,
            .password = *m_password,
            .vat = *m_vat,
            .update = *m_update,
            .discount = *m_discount,
            .clear = *m_clear};
}

void RegisterHubWindow::build()
{
    setObjectName(QStringLiteral("frmreg"));
    setWindowTitle(QStringLiteral("SALE REGISTER"));
    label(this, "Label1", "From", m_start, {1200, 1980, 780, 285});
    label(this, "Label2", "To", m_end, {3840, 1980, 540, 285});
    label(this, "Label3", "DAYS", m_days, {6240, 1980, 780, 285});

    m_frame = placed(new QGroupBox(QStringLiteral("REPORT TYPE"), this), "Frame1", 1200, 2640, 9735,
                     4215);
    // The last field is the address of the member pointer that is to keep the button, which lets
    // one loop create the buttons and fill the members.
    struct Option {
        const char* name;
        const char* caption;
        ReportType kind;
        QRadioButton** kept;
    };
    const Option options[] = {
        {"Option1", "SALE", ReportType::Sale, &m_sale},
        {"Option7", "PURCHASE", ReportType::Purchase, &m_purchase},
        {"Option5", "SALE RETURN", ReportType::SaleReturn, &m_saleReturn},
        {"Option6", "PURCHASE RETURN", ReportType::PurchaseReturn, &m_purchaseReturn},
        {"Option3", "STOCK JOURNAL IN", ReportType::StockIn, &m_stockIn},
        {"Option4", "STOCK JOURNAL OUT", ReportType::StockOut, &m_stockOut},
        {"Option2", "PARTY WISE SALE", ReportType::PartyWiseSale, &m_partyWiseSale},
    };
    int top = 360;
    for (const Option& o : options) {
        // Radio buttons with the same parent exclude one another, so a click leaves one type
        // checked for params() to find. They stand 480 twips apart: the first at 360, the second
        // at 840, the seventh at 3240.
        auto* button = placed(new QRadioButton(QString::fromLatin1(o.caption), m_frame), o.name,
                              240, top, 3000, 375);
        top += 480;
        // This map is what wireKeys() and params() walk, so a new type needs no more than a line
        // in the table for them to know it.
        m_options.emplace(button, o.kind);
        *o.kept = button;
        // The button is still made and mapped, because controls() dereferences its pointer.
        if (o.kind == ReportType::PartyWiseSale)
            button->hide();  // never offered
    }

    m_party = placed(new QLineEdit(m_frame), "Rtxtname", 3840, 360, 5655, 405);
    label(m_frame, "Label4", "PARTY", m_party, {3840, 60, 1500, 285});
    m_partyPick = new PickBox(m_party, QStringLiteral("RLIST"));
    // Shown as the hub opens: five rows fit between the party box and the ITEM label.
    m_partyPick->setListSize(5655, 1230);
    m_item = placed(new QLineEdit(m_frame), "ITNAME", 3840, 2400, 5655, 405);
    label(m_frame, "Label5", "ITEM", m_item, {3840, 2100, 1500, 285});
    m_itemPick = new PickBox(m_item, QStringLiteral("ITLIST"));
    m_itemPick->setEmptyText(QString::fromLatin1(kItemNames.empty));

    // Each button as wide as its caption needs in the window's font, with a little room, so that
    // the nine stand whole in one row.
    struct Button {
        const char* name;
        const char* caption;
        int widthTwips;
        std::function<void()> click;
        QPushButton** kept;
        bool escCloses = false;  // Esc on the button closes the hub
    };
    // Most reports are opened by window name and get no values here. Captionless details such as
    // the Esc mark are kept in the table so that one loop below does the wiring.
    const Button buttons[] = {
        {"Command5", "BILL WISE DETAILS WITH TAX", 3000, [] { openGstRegister(); }, &m_billDetails,
         true},
        {"CMD_HSN", "HSN CODE WISE", 1800, [] { openHsnRegister(); }, &m_hsn},
        {"Command1", "ITEM WISE SUMMERY", 2325,
         [] { WindowOpeners::openOrSay(QStringLiteral("FRMIT_SALE_SU")); }, &m_itemSummary, true},
        {"Command6", "BILL WISE OUTSTANDING", 2640,
         [] { WindowOpeners::openOrSay(QStringLiteral("FRMBL_OS")); }, &m_outstanding},
        {"Command8", "PAYMENT DETAILS", 2040,
         [] { WindowOpeners::openOrSay(QStringLiteral("FRMPAY_SALE")); }, &m_payments},
        {"Command9", "PARTY WISE ITEM WISE", 2475,
         [] { WindowOpeners::openOrSay(QStringLiteral("FRMPTIT")); }, &m_partyItems},
        {"Command2", "EXIT", 1200, [this] { close(); }, &m_exit, true},
        {"Command7", "GRAPH", 1200, [] { WindowOpeners::openOrSay(QStringLiteral("FRM_GRAPH")); },
         &m_graph},
        // The product and party voucher list of the hub's type, over the hub's values.
        {"CMD_LIST", "VOUCHER LIST", 1800,
         [this] {
             // The type is read at the click, so the list follows the option checked at that time.
             Opening opening;
             opening.report = listCommandOf(params().kind);
             WindowOpeners::openOrSay(QStringLiteral("FRMSLLIST_PT_IT"), opening);
         },
         &m_voucherList},
    };
    auto* row = placed(new QGroupBox(this), "Frame2", 120, 7200, 19200, 975);
    int left = 120;
    // Lays the buttons side by side with 60 twips between them: the first starts at 120 and is
    // 3000 wide, so the second starts at 3180 and the third at 5040. The ninth ends at 19080,
    // inside the row's 19200; a wider caption has to fit in what is left.
    for (const Button& b : buttons) {
        QPushButton* button = namedButton(row, b.name, b.caption);
        button->setGeometry(pxRect(left, 240, b.widthTwips, 555));
        // Outside a dialog this is what makes Enter press a focused push button. The name boxes
        // pass the focus to the item summary button, so one more Enter there opens it.
        button->setAutoDefault(true);
        left += b.widthTwips + 60;
        connect(button, &QPushButton::clicked, this, b.click);
        // Collected here and given the event filter in wireKeys().
        if (b.escCloses)
            m_escCloses.push_back(button);
        *b.kept = button;
    }
    // The item-wise details print stands beside the button row.
    m_itemDetails =
        placed(namedButton(this, "ITCAL", "ITEM WISE DETAILS"), "ITCAL", 16320, 6480, 3000, 495);
    // The lambda leaves out the argument, so the default output is asked for at each click.
    connect(m_itemDetails, &QPushButton::clicked, this, [] { printItemDetails(); });

    // The frame owns the password, VAT and UPDATE controls. The discount box and CLEAR DATA are
    // children of the hub itself, so hiding the frame does not hide them and they are switched
    // separately.
    m_admin = placed(new QGroupBox(this), "Frame3", 11400, 1800, 4335, 2535);
    m_password = placed(new QLineEdit(m_admin), "TXTPASS", 240, 240, 3015, 405);
    setStarEcho(m_password);
    m_vat = placed(new QLineEdit(m_admin), "TXTVAT", 1440, 960, 1335, 405);
    m_vatLabel = label(m_admin, "lblvat", "VAT %", m_vat, {240, 1020, 1095, 285});
    m_update = placed(namedButton(m_admin, "Command3", "UPDATE"), "Command3", 240, 1680, 1575, 495);
    connect(m_update, &QPushButton::clicked, this, &RegisterHubWindow::update);
    m_discount = placed(new QLineEdit(this), "TXTDIS", 11400, 4560, 1335, 405);
    m_clear =
        placed(namedButton(this, "Command4", "CLEAR DATA"), "Command4", 12960, 4560, 1935, 495);
    connect(m_clear, &QPushButton::clicked, this, &RegisterHubWindow::clearData);

    // The hub's own overlay: a plain box whose Enter reads what it holds (typedDateEnter).
    m_typedDate = placed(new QLineEdit(this), "TXTRDTW", 10320, 7320, 1215, 375);
    m_typedDate->hide();
    auto* table = new QLineEdit(this);
    table->setObjectName(QStringLiteral("TEXTA"));
    table->hide();
}

void RegisterHubWindow::wirePicks()
{
    // Both name boxes get the same search behaviour; what sets them apart follows after the loop.
    for (PickBox* pick : {m_partyPick, m_itemPick}) {
        pick->setSearch(PickBox::Search::Contains);
        pick->setMiss(PickBox::Miss::CutTrimmed);
        pick->setBackspace(PickBox::Backspace::CutTrimmed);
        pick->setListKeys(PickBox::ListKeys::ReportCharacters);
        colourList(pick);
        connect(pick, &PickBox::escapeInBox, this, &QWidget::close);
        // A key the list has no use for sends the focus back to the box.
        connect(pick, &PickBox::otherKeyInList, this, [pick] { pick->box()->setFocus(); });
    }
    m_partyPick->setDownOpensList(false);
    m_item->installEventFilter(this);  // its Up and Down, before its pick box's
    connect(m_partyPick, &PickBox::enterInBox, this, &RegisterHubWindow::enterInParty);
    connect(m_itemPick, &PickBox::enterInBox, this, &RegisterHubWindow::enterInItem);
    // Enter in an open list differs from Enter in the box (takePicked): the name is not added to
    // the list and the focus returns to the box instead of going on to the summary button.
    auto pickFromList = [](PickBox* pick, const dialogs::PickSource& source) {
        const auto name = foundOrTold(
            dialogs::resolvePick(ui::currentBooks(), source, pick->highlightedText(), pick->text()),
            source.unreadable);
        // Without a name, whether not found or not readable, the box and the focus stay as they
        // are.
        if (!name)
            return;
        pick->take(*name);
        pick->box()->setFocus();
    };
    // pickFromList is captured by value, as the local lambda ends with this function while the
    // connections live on.
    connect(m_partyPick, &PickBox::enterInList, this,
            [this, pickFromList] { pickFromList(m_partyPick, dialogs::kAccountPick); });
    connect(m_itemPick, &PickBox::enterInList, this,
            [this, pickFromList] { pickFromList(m_itemPick, kItemNames); });
    FocusPaint::install({m_party, m_start, m_end, m_days});
    FocusPaint::install(m_item, FocusPaint::OnChange);
}

void RegisterHubWindow::wireKeys()
{
    // The signal comes for the button going off as well as for the one going on, hence the test of
    // "on". The capture copies the kind, so each connection keeps its own after the loop.
    for (const auto& [button, kind] : m_options)
        connect(button, &QRadioButton::toggled, this, [this, kind = kind](bool on) {
            // The item-wise summary is the one window that knows the stock journals.
            if (on && (kind == ReportType::StockIn || kind == ReportType::StockOut))
                m_itemSummary->setFocus();
        });
    // Esc on these buttons closes the hub.
    for (QPushButton* button : m_escCloses)
        button->installEventFilter(this);
    for (QLineEdit* box : {m_password, m_discount, m_typedDate})
        box->installEventFilter(this);
    // Qt calls the event filter installed last first, so moving this line below the next two would
    // change who sees a key first.
    PeriodDateCheck::install(m_start, m_end);
    m_start->installEventFilter(this);  // after the check: F10 and Esc come here first
    m_end->installEventFilter(this);
    setTabOrder(m_start, m_end);
    setTabOrder(m_end, m_days);
}

// Runs once, from the constructor. Failures to read are told but do not stop the window: it opens
// with empty lists or start values instead.
void RegisterHubWindow::load()
{
    m_start->clearDate();
    m_end->clearDate();
    const registers::RegisterParams defaults = registers::defaultRegisterParams(currentBooks());
    m_start->setDateText(defaults.period.startText);
    m_end->setDateText(defaults.period.endText);
    // A start value that stands when no settings are stored or they cannot be read; otherwise it
    // is replaced below.
    m_discount->setText(QStringLiteral("70"));
    m_sale->setChecked(true);
    const db::Books books = currentBooks();
    QString partiesError;
    // The list is set even on an error, which is told afterwards.
    m_partyPick->setItems(registers::hubParties(books, &partiesError));
    if (!partiesError.isEmpty())
        tell(QStringLiteral("ERROR ") + partiesError);
    m_itemPick->setItems(valueOrTold(dialogs::pickEntries(ui::currentBooks(), kItemNames),
                                     kItemNames.unreadable, QStringList()));
    m_partyPick->showList();
    // The hub is opened for its registers: an item list of no products stays closed until the
    // item box is used, which then says where products are made.
    if (m_itemPick->list()->count() > 0)
        m_itemPick->showList();
    // Three outcomes: unreadable settings disable UPDATE, readable but absent ones leave the start
    // values with UPDATE usable, and stored ones are shown. As load() is not run again, a failed
    // read is not retried in this window.
    const auto settings = registers::registerSettings(currentBooks());
    if (!settings) {
        // The start values UPDATE would store over the shop's own.
        m_update->setEnabled(false);
        tellUnreadable(registers::kRegisterSettingsUnreadable, settings.failure());
    } else if (const std::optional<registers::RegisterSettings>& stored = *settings) {
        // Fifteen significant digits instead of the default six: 1234.567 would otherwise show as
        // 1234.57, and UPDATE would store the shortened figure.
        m_discount->setText(QString::number(stored->discount, 'g', 15));
        m_vat->setText(QString::number(stored->vat, 'g', 15));
    }
    m_admin->hide();
    m_discount->hide();
    m_clear->hide();
    // Hidden one by one as well as with the frame, so that showing the frame again brings up the
    // password box without them.
    for (QWidget* w : std::initializer_list<QWidget*>{m_vat, m_vatLabel, m_update})
        w->hide();

    // Set after the boxes hold their values, so that a report asking for the hub's parameters does
    // not read half-filled widgets.
    s_loaded = this;
    m_start->setFocus();
    placeOnActivation(this, {.at = QPoint(1, 1), .size = QSize(19500, 10000)});
}

// Covers a hub that is destroyed without having been closed; after a close the call does nothing.
RegisterHubWindow::~RegisterHubWindow()
{
    unload();
}

RegisterHubWindow* RegisterHubWindow::open()
{
    return Windows::show<RegisterHubWindow>();
}

RegisterHubWindow* RegisterHubWindow::find()
{
    return Windows::find<RegisterHubWindow>();
}

// Null before load() has finished and after closing, so callers need a fallback such as the
// default parameters.
const RegisterHubWindow* RegisterHubWindow::openLoaded()
{
    return s_loaded;
}

// A snapshot of the widgets as they stand. Period and days are unchecked texts, and party and item
// are whatever the boxes hold, picked or just typed, so the callers do the checking. If no option
// is checked, the kind keeps the default of RegisterParams.
registers::RegisterParams RegisterHubWindow::params() const
{
    registers::RegisterParams p;
    p.period = {m_start->dateText(), m_end->dateText()};
    for (const auto& [button, kind] : m_options)
        if (button->isChecked())
            p.kind = kind;
    p.party = m_partyPick->text();
    p.item = m_itemPick->text();
    p.days = m_days->text();
    return p;
}

void RegisterHubWindow::unload()
{
    // Called on close and again on destruction, so it must bear repeating. The comparison also
    // keeps an old hub from withdrawing the pointer of a newer one.
    if (s_loaded != this)
        return;
    s_loaded = nullptr;
}

// True means the list has just been opened and the caller is to stop there. With an empty box and
// the mark down, the first Enter opens the list; the second finds the mark up, gets false and goes
// on to take a name.
bool RegisterHubWindow::openOnFirstEnter(PickBox* pick)
{
    // One mark for both pickers, the name boxes' shared one, which the hub never puts down:
    // once set, Enter on an empty box takes the highlighted entry.
    if (!pick->box()->text().isEmpty() || shell::pickListOpen())
        return false;
    pick->showForFirstEnter();
    shell::pickListOpen() = true;
    return true;
}

// Enter goes through two stages: it may open the list, and otherwise settles the name and passes
// the focus to the item summary button. When the names cannot be read, the focus stays here for
// another try.
void RegisterHubWindow::enterInParty()
{
    FocusPaint::paint(m_party, Qt::white);
    if (openOnFirstEnter(m_partyPick))
        return;
    if (takePicked(m_partyPick, dialogs::kAccountPick))
        m_itemSummary->setFocus();
}

void RegisterHubWindow::enterInItem()
{
    FocusPaint::paint(m_item, Qt::white);
    if (openOnFirstEnter(m_itemPick))
        return;
    if (takePicked(m_itemPick, kItemNames))
        m_itemSummary->setFocus();
}

// With false, as F10 calls it, the frame appears with the password box and the discount box is
// hidden. With true, after the password is accepted, the remaining controls are shown as well.
void RegisterHubWindow::showAdministration(bool open)
{
    m_admin->setVisible(true);
    m_password->setVisible(true);
    m_discount->setVisible(open);
    if (!open)
        return;
    for (QWidget* w : std::initializer_list<QWidget*>{m_update, m_clear, m_vat, m_vatLabel})
        w->setVisible(true);
}

void RegisterHubWindow::testPassword()
{
    const db::Result<bool> admin = registers::isAdminPassword(currentBooks(), m_password->text());
    // A failed read and a wrong password are separate answers: !admin means the settings could not
    // be read, !*admin that they were read and the password does not match. Both leave the focus
    // in the password box.
    if (!admin) {
        tellUnreadable(registers::kRegisterSettingsUnreadable, admin.failure());
        m_password->setFocus();
        return;
    }
    // A data file without the administrator's password opens to nobody.
    if (!*admin) {
        tell(QStringLiteral("YOUR ARE NOT AUTHORISED"));
        m_password->setFocus();
        return;
    }
    showAdministration(true);
    m_discount->setFocus();
}

void RegisterHubWindow::update()
{
    // The texts are passed as typed, along with the password still in its box. On a failure the
    // message is told and the controls stay open with their contents, so the user can correct
    // them.
    if (const db::Result<void> updated = registers::updateRegisterSettings(
            currentBooks(), m_discount->text(), m_password->text(), m_vat->text());
        !updated) {
        tell(updated.error());
        return;
    }
    // The controls inside the frame keep their own shown flag: hidden with it, F10 shows the
    // password box alone again, and the box keeps no password for the next one at the desk.
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_admin, m_discount, m_clear, m_update, m_vat, m_vatLabel})
        w->hide();
    // Must come after the call above, which reads the password from this box.
    m_password->clear();
    m_start->setFocus();
}

void RegisterHubWindow::clearData()
{
    // Any answer but yes leaves the data untouched. Afterwards a failure is told and a success
    // passes without a message.
    if (!ask(QStringLiteral("DELETION CONFIRMED")))
        return;
    if (const db::Result<void> cleared = registers::clearRestaurantData(currentBooks()); !cleared)
        tell(QStringLiteral("ERROR ") + cleared.error());
}

// Prints the item stock of the period into a preview window, in the order check, read, convert,
// paginate; an error at the first two steps is told and ends it.
void RegisterHubWindow::ITST()
{
    const QString from = m_start->dateText();
    const QString to = m_end->dateText();
    const books::PeriodCheck period = books::checkPeriod(from, to);
    if (!period.ok()) {
        tell(period.error);
        return;
    }
    const db::Books books = currentBooks();
    const registers::ItemStock stock =
        registers::itemStock(books, period.period, shell::leadingNumber(m_discount->text()));
    if (!stock.error.isEmpty()) {
        // Finding no item is an ordinary answer and is told in its own words; other failures get
        // the ERROR prefix.
        tell(stock.error == QLatin1String(registers::kNoItemFound)
                 ? stock.error
                 : QStringLiteral("ERROR ") + stock.error);
        return;
    }
    // The second and third fields of the print row are left empty, as the stock rows supply
    // nothing for them here.
    std::vector<print::StockPrintRow> rows;
    for (const registers::ItemStockRow& r : stock.rows)
        rows.push_back({r.ITEM,
                        {},
                        {},
                        registers::plainAmount(r.PUR),
                        registers::plainAmount(r.SALE),
                        registers::plainAmount(r.STOCK)});
    const print::StockStatementPrint filled =
        print::fillStockStatement(rows, QString::fromLatin1(registers::kItemStockFirm),
                                  registers::itemStockTitle(from, to), std::nullopt);
    print::PageDocument doc = print::paginate(filled.layout, filled.records);
    doc.title = QStringLiteral("DataReport2");
    print::PreviewWindow::open(std::move(doc));
}

bool RegisterHubWindow::event(QEvent* event)
{
    // Closing a widget need not destroy it, so the pointer is withdrawn here already; otherwise
    // reports would go on reading a closed hub. The event is then passed on for the normal
    // closing.
    if (event->type() == QEvent::Close)
        unload();
    return QWidget::event(event);
}

void RegisterHubWindow::typedDateEnter()
{
    // Finds which of the two date boxes the overlay is covering, and gives up when it is neither.
    // The cast holds because both candidates are DateBoxes; another kind of widget must not be
    // added to the list.
    auto* box = static_cast<DateBox*>(overlaidBox(m_typedDate, {m_start, m_end}));
    if (!box)
        return;
    // A text that spells no date leaves the box as it was, without a word: the box's own Enter
    // checks the period.
    if (const auto date = years::hubTypedDate(m_typedDate->text(), QDate::currentDate()))
        box->setDateText(years::shortDateText(*date));
    // The date box is shown before it is given the focus, since a hidden widget cannot take it.
    m_typedDate->hide();
    box->show();
    box->setFocus(Qt::OtherFocusReason);
}

// Handles the keys of the widgets that wirePicks() and wireKeys() registered. Returning true
// consumes the key, so neither the widget nor a filter installed earlier sees it; other keys fall
// through to the base class.
bool RegisterHubWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == m_typedDate && isEnterKey(key)) {
        typedDateEnter();
        return true;
    }
    if (watched == m_start) {
        if (key->key() == Qt::Key_F10) {
            // Shows just the password stage; the rest waits for testPassword().
            showAdministration(false);
            m_password->setFocus();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            close();
            return true;
        }
    } else if (watched == m_item) {
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            // The first entry either way; only a list that shows takes the focus.
            m_itemPick->highlight(0);
            if (m_itemPick->listShown())
                m_itemPick->list()->setFocus();
            // The key is consumed even while the list is hidden, so that the pick box does not act
            // on it too.
            return true;
        }
    } else if (watched == m_end) {
        if (isEnterKey(key)) {
            m_itemSummary->setFocus();
            return true;
        }
    } else if (watched == m_password) {
        if (isEnterKey(key)) {
            testPassword();
            return true;
        }
    } else if (watched == m_discount) {
        if (isEnterKey(key)) {
            m_update->setFocus();
            return true;
        }
    } else if (qobject_cast<QPushButton*>(watched) && key->key() == Qt::Key_Escape) {
        // The filter is installed on the buttons marked escCloses and no others, so there is no
        // need to ask which button this is.
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace lekha::ui
