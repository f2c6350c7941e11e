#include "ui/entry/order_window.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/base/session.h"
#include "engine/base/typed_number.h"
#include "engine/config/settings.h"
#include "engine/db/database.h"
#include "engine/entry/entry_lists.h"
#include "engine/entry/header_flow.h"
#include "engine/masters/account.h"
#include "engine/registers/register_admin.h"
#include "engine/vouchers/party_dues.h"
#include "engine/vouchers/receipt_party.h"
#include "ui/dialogs/bill_information_dialog.h"
#include "ui/entry/order_host.h"
#include "ui/entry/party_box.h"
#include "ui/entry_parts/entry_layout.h"
#include "ui/entry_parts/item_key_event.h"
#include "ui/entry_parts/order_grid.h"
#include "ui/kit/current_books.h"
#include "ui/kit/date_box.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/grid.h"
#include "ui/kit/master_openers.h"
#include "ui/kit/messages.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/shell_context.h"
#include "ui/kit/tab_order.h"
#include "ui/kit/window_colour.h"
#include "ui/kit/window_openers.h"
#include "ui/kit/windows.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace lekha::ui {

namespace {

const QColor kWindowColour(128, 128, 255);
const QColor kNumberColour(192, 192, 255);
const QColor kListColour(255, 192, 255);
// The staff and customer lists stand this far below their box's top.
constexpr int kListBelowBox = 480;

// A caption as high as the window's design makes it.
void heighten(QLabel* caption, int heightTwips)
{
    caption->resize(caption->width(), px(heightTwips));
}

// The window's pick lists: pink, in a bold 9.75-point face.
void paintList(QWidget* list)
{
    list->setStyleSheet(QStringLiteral("background: %1; font-weight: bold; font-size: 9.75pt")
                            .arg(kListColour.name()));
}

}  // namespace

OrderWindow::OrderWindow(const entry::OrderKind& kind, Mode mode, QWidget* parent)
    : QWidget(parent),
      m_kind(kind),
      m_mode(mode),
      m_host(new OrderEntryHost(this, m_kind, m_mode == Mode::Cancel)),
      m_order(m_host->order())
{
    setObjectName(QString::fromLatin1(kind.windowName));
    setWindowTitle(QString::fromLatin1(kind.caption));
    paintWindowColour(this, kWindowColour);
    sizeFrame(this, pxSize(20500, 11000));
    build();
    wire();
    load();
    // Every activation puts the window back to its own size and place.
    onActivation(this, [this] { placeFrame(this, pxRect(1, 1, 20500, 11000)); });
}

OrderWindow::~OrderWindow() = default;

OrderWindow* OrderWindow::open(const entry::OrderKind& kind)
{
    return Windows::showNamed<OrderWindow>(QString::fromLatin1(kind.windowName), kind, Mode::Entry);
}

OrderWindow* OrderWindow::open(const entry::OrderKind& kind, qint64 number)
{
    OrderWindow* w = open(kind);
    if (w)
        w->m_host->flow().open(number);
    return w;
}

OrderWindow* OrderWindow::openCancel()
{
    return Windows::showNamed<OrderWindow>(QString::fromLatin1(entry::kOrderCancelKind.windowName),
                                           entry::kOrderCancelKind, Mode::Cancel);
}

OrderWindow::Controls OrderWindow::controls() const
{
    return {.number = *m_number,
            .date = *m_date,
            .staff = *m_staff,
            .staffs = *m_staffs,
            .mobile = *m_mobile,
            .name = *m_name,
            .customers = *m_customers,
            .address1 = *m_address[0],
            .address2 = *m_address[1],
            .address3 = *m_address[2],
            .message = *m_message,
            .send = *m_send,
            .clearMessage = *m_clearMessage,
            .dueAmount = *m_dueAmount,
            .dueSide = *m_dueSide,
            .discount = *m_discount,
            .table = *m_table,
            .tax = *m_tax,
            .total = *m_total,
            .discountAmount = *m_discountAmount,
            .taxAmount = *m_taxAmount,
            .net = *m_net,
            .items = *m_items,
            .open = *m_open};
}

void OrderWindow::build()
{
    buildHeader();
    buildCustomer();
    m_items = new OrderGrid(this, m_kind, m_order,
                            {.changed = [this] { linesChanged(); },
                             .lineEntered = [this](int row) { lineEntered(row); },
                             .save = [this] { save(); },
                             // The total stands until the line's quantity or rate is entered.
                             .productTaken = [] {}});
    m_items->setMatchedRowIn(&m_matchedRow);
    paintList(&m_items->list());
    if (m_kind.hintLabel)
        label(this, m_kind.hintLabel, "PRESS F5 TO PRINT KOT", 120, 5600, 4000);
    // The rows the kind numbers, then the list's own 5000: the rows past them stay unnumbered.
    m_open =
        new Grid(m_kind.listNumberedRows.value_or(4999) + 1, int(m_kind.listHeadings.size()), this);
    m_open->setObjectName(QStringLiteral("MF3"));
    m_open->setGeometry(pxRect(120, 6000, 15135, 4695));
    m_open->numberRows();
    m_open->setRows(5000);
    // The fill paints the total lines; a cell the user leaves turns white, total cells too
    // unless the kind keeps their colour (fillOpenList).
    m_open->setCellColours(QColor(), Qt::white);
    int c = 0;
    for (const char* h : m_kind.listHeadings)
        m_open->setText(0, c++, QString::fromLatin1(h));
    c = 0;
    for (int w : m_kind.listWidths)
        m_open->setColumnWidthTwips(c++, w);
    buildHiddenBoxes();
    if (!m_kind.tabOrder.empty())
        tabByNames(this, m_kind.tabOrder);
}

void OrderWindow::buildHeader()
{
    m_number = make<QLineEdit>(this, "txtkot", 1920, 0, 1400, 372);
    heighten(label(this, "Label1", m_kind.numberCaption, 30, 0, 1335, m_number), 375);
    // A palette, not a style sheet, so that the focus colour shows over it.
    FocusPaint::paint(m_number, kNumberColour);
    m_date = make<DateBox>(this, "txtdt", 4920, 0, 1575, 405);
    heighten(label(this, "Label2", "Date", 3480, 0, 615, m_date), 375);
    m_staff = make<QLineEdit>(this, "TXTNAME", 4920, 840, 2655, 405);
    heighten(label(this, "Label4", "STAFF", 3480, 840, 1335, m_staff), 255);
    m_staffs = new PickBox(m_staff, QStringLiteral("wlist"), kListBelowBox, nullptr,
                           TextRestore::OnFocusAndChange);
    m_staffs->setListSize(2655, 1815);
    m_staffs->setMiss(PickBox::Miss::BackToPrefix);
    // Down moves the highlight; a hidden list stays hidden and the focus in the box.
    m_staffs->setDownStepsIn(true);
    m_staffs->setDownLeavesHiddenList(true);
    m_staffs->setUpAtFirst(PickBox::UpAtFirst::StaysInList);
    m_staffs->setMatchedRowIn(&m_matchedRow);
    m_staffs->setEmptyText(QString::fromLatin1(entry::kNoStaff));
    // Esc is typed on like any key: it shows the list and matches no name.
    m_staffs->setEscTyped(true);
}

void OrderWindow::buildCustomer()
{
    m_mobile = make<QLineEdit>(this, "TXT_MOB", 9480, 0, 4215, 405);
    heighten(label(this, "Label12", "MOBILE NO", 8040, 0, 1335, m_mobile), 255);
    m_name = make<QLineEdit>(this, "TXT_CU_NAME", 9480, 480, 4215, 405);
    heighten(label(this, "Label11", "NAME", 8040, 495, 1335, m_name), 255);
    m_customers = new PickBox(m_name, QStringLiteral("List2"), kListBelowBox, nullptr,
                              TextRestore::OnFocusAndChange);
    m_customers->setListSize(4215, 1740);
    configurePartyPick(m_customers);
    // Unlike the sale's list, Up on the first name stays in it.
    m_customers->setUpAtFirst(PickBox::UpAtFirst::StaysInList);
    m_customers->setMatchedRowIn(&m_matchedRow);
    m_customers->setHiddenOnLeave(PickBox::HiddenOnLeave::BoxAndList);
    m_customers->setEscTyped(true);
    heighten(label(this, "Label13", "F3  TO  ADD", 13920, 960, 1695), 375);
    const int tops[3] = {975, 1440, 1875};
    const char* names[3] = {"TXTAD1", "TXtad2", "Txtad3"};
    for (int i = 0; i < 3; ++i)
        m_address[i] = make<QLineEdit>(this, names[i], 9480, tops[i], 4215, i == 0 ? 405 : 375);
    m_message = make<QLineEdit>(this, "TXT_MSG", 15600, 0, 4215, 1815);
    m_send = button(this, "SEND", "SEND SMS", 18240, 2040, 1455);
    m_clearMessage = button(this, "cmd_clear", "CLEAR MESSAGE BOX", 15720, 2040, 2295);
    for (QPushButton* b : {m_send, m_clearMessage})
        b->resize(b->width(), px(495));
    m_dueAmount = make<QLineEdit>(this, "TXTDUE_AMT", 15960, 3720, 1695, 495);
    heighten(label(this, "Label14", "PREVIOUS  DUES", 15960, 3240, 2055, m_dueAmount), 375);
    m_dueSide = make<QLineEdit>(this, "TXTDRCR", 17880, 3720, 615, 495);
    m_dueAmount->setReadOnly(true);
    m_dueSide->setReadOnly(true);
    for (QWidget* l : std::initializer_list<QWidget*>{m_staffs->list(), m_customers->list()})
        paintList(l);
}

void OrderWindow::buildHiddenBoxes()
{
    // Kept by the design but never shown: the customer number, the amounts and the buttons.
    auto hidden = [](QWidget* w) {
        w->hide();
        return w;
    };
    m_table =
        static_cast<QLineEdit*>(hidden(make<QLineEdit>(this, "TXTTBL", 1920, 840, 1400, 405)));
    hidden(label(this, "Label3", "CUSTOMER NO", 30, 840, 1335, m_table));
    // The customer number is header state: whatever is written into the box, it shows m_tableNo.
    connect(m_table, &QLineEdit::textChanged, this, [this] {
        if (m_table->text() != m_tableNo)
            m_table->setText(m_tableNo);
        m_table->end(false);
    });
    m_discount = static_cast<QLineEdit*>(hidden(make<QLineEdit>(this, "TXTDISP", 0, 0, 1000, 300)));
    m_tax = static_cast<QLineEdit*>(hidden(make<QLineEdit>(this, "TXTTXP", 0, 0, 1000, 300)));
    hidden(make<QLineEdit>(this, "TXTTOT", 0, 0, 1000, 300));
    hidden(make<QLineEdit>(this, "txtnet", 0, 0, 1000, 300));
    m_total = static_cast<QLabel*>(hidden(make<QLabel>(this, "lbltot", 0, 0, 1000, 300)));
    m_discountAmount =
        static_cast<QLabel*>(hidden(make<QLabel>(this, "LBLDISAMT", 0, 0, 1000, 300)));
    m_taxAmount = static_cast<QLabel*>(hidden(make<QLabel>(this, "LBLSVAMT", 0, 0, 1000, 300)));
    m_net = static_cast<QLabel*>(hidden(make<QLabel>(this, "LBLNETAMT", 0, 0, 1000, 300)));
    QGroupBox* buttons = frame(this, "Frame1", "", 0, 0, 3600, 600);
    connect(button(buttons, "Command2", "REPRINT", 60, 120, 1100), &QPushButton::clicked, this,
            [this] { m_host->flow().reprint(); });
    connect(button(buttons, "Command4", "EXIT", 1220, 120, 1100), &QPushButton::clicked, this,
            [this] { close(); });
    connect(button(buttons, "Command5", "DELETE", 2380, 120, 1100), &QPushButton::clicked, this,
            [this] { m_host->flow().remove(); });
    buttons->hide();
}

void OrderWindow::wire()
{
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_number, m_date, m_name, m_customers->list(), m_mobile,
                                         m_address[0], m_staff, m_tax, m_open})
        w->installEventFilter(this);
    FocusPaint::install({m_name, m_staff}, FocusPaint::OnLeave);
    // Boxes typed in freely turn white at the first change as well as when left.
    FocusPaint::install({m_number, m_date, m_mobile, m_address[0]});
    m_host->attach(
        {.number = *m_number, .date = *m_date, .header = {{m_name, entry::EntryField::Party}}},
        {.showDocument = [this](bool stored) { showOrder(stored); },
         .clearForNext = [this] { clearBoxes(true); },
         .showSlip = [this](qint64 number) { showSlip(number); },
         .afterRemoval = [this] { fillOpenList(); },
         .takeScreen = [this] { m_order = typedOrder(); }},
        {.toItems = [this] { goItems(); },
         .clearForRecall = [this] { clearBoxes(false); },
         .hideOpenList =
             [this] {
                 m_customers->hideList();
                 m_staffs->hideList();
             }});

    connect(m_customers, &PickBox::enterInBox, this, &OrderWindow::customerEnter);
    connect(m_customers, &PickBox::enterInList, this, [this] {
        const QString typed = m_kind.listEntryMiss == entry::ListEntryMiss::NameText
                                  ? m_customers->text()
                                  : m_staffs->text();
        takeCustomer(m_customers->highlightedText(), typed, /*fromList=*/true);
        m_staff->setFocus(Qt::OtherFocusReason);
    });
    connect(m_customers, &PickBox::otherKeyInList, this,
            [this] { m_staff->setFocus(Qt::OtherFocusReason); });
    connect(m_customers, &PickBox::characterTyped, this,
            [this] { shellContext().marks().PICK_LIST_OPEN = false; });
    connect(m_staffs, &PickBox::enterInBox, this, &OrderWindow::staffEnter);
    connect(m_staffs, &PickBox::enterInList, this, [this] {
        takeStaff(m_staffs->highlightedText());
        goItems();
    });
    for (int i = 0; i < 3; ++i)
        connect(m_address[i], &QLineEdit::textEdited, this,
                [this, i](const QString& text) { m_order.party.address[size_t(i)] = text; });
    connect(m_mobile, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_order.party.smsMobile = text; });
    connect(m_send, &QPushButton::clicked, this, [this] { sendSms(); });
    connect(m_clearMessage, &QPushButton::clicked, this, [this] {
        m_message->clear();
        m_message->setFocus(Qt::OtherFocusReason);
    });
}

void OrderWindow::load()
{
    m_date->clearDate();
    m_date->setDateText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    m_order.date = QDate::currentDate();
    fillLists();
    m_staffs->setText(QString());
    m_customers->setText(QString());
    m_vatPercent = valueOrTold(registers::defaultVatPercent(currentBooks()),
                               registers::kRegisterSettingsUnreadable, 0.0);
    if (m_kind.taxFromSettings)
        m_tax->setText(money::plainText(m_vatPercent));
    m_message->clear();
    fillOpenList();
    m_host->flow().opened();
    shellContext().marks().PICK_LIST_OPEN = false;
    m_number->setEnabled(true);
    m_number->setFocus(Qt::OtherFocusReason);
}

void OrderWindow::fillLists()
{
    m_staffs->setItems(entry::staffEntries(ui::currentBooks()));
    m_customers->setNames(entry::customerEntries(ui::currentBooks()));
    m_items->loadProducts();
}

bool OrderWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // F3 in the number, date, staff and table boxes and the open list shows the table bill.
    if (key->key() == Qt::Key_F3 &&
        (watched == m_number || watched == m_date || watched == m_staff || watched == m_open ||
         watched == m_table)) {
        WindowOpeners::openOrSay(QStringLiteral("fmsale"));
        return true;
    }
    if (watched == m_number)
        return false;  // its flow's
    // F3 in the name box or its list adds a customer ("F3  TO  ADD").
    if (key->key() == Qt::Key_F3 && (watched == m_name || watched == m_customers->list())) {
        MasterOpeners::account(this, this, masters::AccountCaller::Order);
        return true;
    }
    if (watched == m_name && key->key() == Qt::Key_Up) {
        m_mobile->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (watched == m_mobile && isEntryKey(key, entry::EntryKey::Enter)) {
        mobileEnter();
        return true;
    }
    if (watched == m_address[0] && isEntryKey(key, entry::EntryKey::Enter)) {
        goItems();
        return true;
    }
    if (watched == m_staff && key->key() == Qt::Key_Up)
        return true;  // Up goes to the customer number box, never shown: the focus stays
    if (watched == m_tax && isEntryKey(key, entry::EntryKey::Enter)) {
        showTotals();
        save();
        return true;
    }
    return false;
}

void OrderWindow::customerEnter()
{
    // A name the account master handed back, or one taken before, stands.
    if (shellContext().marks().PICK_LIST_OPEN && !m_customers->text().isEmpty()) {
        if (m_customers->text() == QLatin1String(entry::kWalkInName))
            m_address[0]->setFocus(Qt::OtherFocusReason);
        else
            goItems();
        return;
    }
    if (m_customers->text().isEmpty() && !shellContext().marks().PICK_LIST_OPEN) {
        m_customers->showList();
        m_customers->highlight(0);
        shellContext().marks().PICK_LIST_OPEN = true;
        return;
    }
    const auto byEntry = takeCustomer(m_customers->highlightedText(), m_customers->text());
    if (!byEntry)
        return;
    if (!*byEntry && shellContext().settings().D_BILL_INFO_SHOW > 0) {
        // Offered as the sale bill offers it; an order keeps none of its values.
        BillInformationDialog::open(m_information, this, [this] { goItems(); });
        return;
    }
    if (m_order.party.name == QLatin1String(entry::kWalkInName))
        m_address[0]->setFocus(Qt::OtherFocusReason);
    else if (*byEntry)
        m_staff->setFocus(Qt::OtherFocusReason);
    else
        m_items->focusCurrentCell();  // past the staff box, on the cell the grid had
}

std::optional<bool> OrderWindow::takeCustomer(const QString& listEntry, const QString& typed,
                                              bool fromList)
{
    const auto read = findParty(listEntry, typed);
    if (!read)
        return std::nullopt;
    if (!*read) {
        // Never the dues of the customer before beside the name the box now holds.
        if (fromList)
            previousDues();
        return std::nullopt;
    }
    const FoundParty& found = **read;
    if (!found.byEntry)
        m_customers->addItem(found.account.NAME);
    // Everything of the customer before goes: an order never keeps another's address or TIN.
    entry::Party party = entry::partyOf(found.account);
    if (fromList)
        keepUnreadLines(party);
    m_order.party = party;
    showPartyBoxes();
    m_customers->hideList();
    previousDues();
    return found.byEntry;
}

void OrderWindow::mobileEnter()
{
    const QString mobile = m_mobile->text();
    if (format::trimBlanks(mobile).isEmpty()) {
        m_name->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A mobile whose accounts cannot be read is told and names no party: the box keeps the focus.
    const auto withMobile = vouchers::accountWithMobile(ui::currentBooks(), mobile);
    if (!withMobile) {
        tellUnreadable(masters::kAccountUnreadable, withMobile.failure());
        return;
    }
    if (!*withMobile) {
        m_name->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString& name = **withMobile;
    const auto found = findParty(name, name);
    if (!found)
        return;
    if (!*found) {
        m_name->setFocus(Qt::OtherFocusReason);
        return;
    }
    entry::Party party = entry::partyOf((*found)->account);
    party.smsMobile = mobile;
    keepUnreadLines(party);
    const bool asRead = m_kind.partialPick == entry::PartialPick::AsRead;
    if (asRead) {
        // The dues stay as they stand: the lookup by mobile shows none.
        party.previousBalance = m_order.party.previousBalance;
        party.previousBalanceSide = m_order.party.previousBalanceSide;
    }
    m_order.party = party;
    showPartyBoxes();
    if (!asRead)
        previousDues();
    goItems();
}

void OrderWindow::keepUnreadLines(entry::Party& party) const
{
    if (m_kind.partialPick != entry::PartialPick::AsRead)
        return;
    for (int i : {1, 2})
        party.address[size_t(i)] = m_address[i]->text();
}

void OrderWindow::showPartyBoxes()
{
    const entry::Party& p = m_order.party;
    m_customers->setText(p.name);
    for (int i = 0; i < 3; ++i)
        m_address[i]->setText(p.address[size_t(i)]);
    m_mobile->setText(p.smsMobile);
}

void OrderWindow::previousDues()
{
    // The name the box shows, an account or none.
    const auto balance = vouchers::partyBalance(ui::currentBooks(), m_customers->text());
    if (!balance) {
        // Never the dues of the customer before beside this one.
        m_dueAmount->clear();
        m_dueSide->clear();
        tellUnreadable(vouchers::kPreviousDuesUnreadable, balance.failure());
        return;
    }
    m_order.party.previousBalance = balance->amount;
    m_order.party.previousBalanceSide = balance->side;
    m_dueAmount->setText(balance->amountText());
    m_dueSide->setText(balance->side);
}

void OrderWindow::takeAccount(const masters::Account& account)
{
    m_customers->addItem(account.NAME);
    m_order.party = entry::partyOf(account);
    showPartyBoxes();
    m_customers->hideList();
    m_staffs->hideList();
    previousDues();
    shellContext().marks().PICK_LIST_OPEN = true;
    goItems();
}

void OrderWindow::staffEnter()
{
    // Only a name of the staff master is taken; the typed text is never looked up.
    const auto inStaff = [](const QString& name) -> std::optional<QString> {
        for (const QString& s : entry::staffEntries(ui::currentBooks()))
            if (s.compare(name, Qt::CaseInsensitive) == 0)
                return s;
        return std::nullopt;
    };
    if (!m_staffs->text().isEmpty() && shellContext().marks().PICK_LIST_OPEN) {
        if (const auto name = inStaff(m_staffs->highlightedText()))
            takeStaff(*name);
        goItems();
        return;
    }
    const bool blank = format::trimBlanks(m_staffs->text()).isEmpty();
    if (!blank || shellContext().marks().PICK_LIST_OPEN) {
        if (const auto name = inStaff(m_staffs->highlightedText())) {
            takeStaff(*name);
            goItems();
            return;
        }
    }
    m_staffs->showList();
    if (m_staffs->items().isEmpty()) {
        // No staff made yet: told once by the list, and the order goes on without a staff name.
        takeStaff(QString());
        goItems();
        return;
    }
    m_staffs->highlight(0);
    shellContext().marks().PICK_LIST_OPEN = true;
    m_staffs->list()->setFocus(Qt::OtherFocusReason);
}

void OrderWindow::takeStaff(const QString& name)
{
    // The typed prefix stays: a refused key after the pick goes back to it.
    m_staffs->setTextKeepingPrefix(name);
    m_staffs->hideList();
}

void OrderWindow::goItems()
{
    m_customers->hideList();
    m_staffs->hideList();
    m_items->focusFirstCell();
}

void OrderWindow::linesChanged()
{
    // The lines' own total, in their number form; the discount, tax and net wait for the
    // boxes' reckoning (showTotals), which writes the total in its mask again.
    const entry::OrderTotals t = entry::orderTotals(m_order, 0, 0);
    m_total->setText(money::plainText(money::single(t.TOT)));
}

void OrderWindow::lineEntered(int row)
{
    if (m_order.lines.size() < size_t(row))
        return;
    const entry::OrderLine& l = m_order.lines[size_t(row - 1)];
    m_message->setText(
        entry::appendSmsPiece(m_message->text(), row, entry::orderSmsPiece(m_kind, l)));
}

void OrderWindow::showTotals()
{
    const entry::OrderTotals t = entry::orderTotals(
        m_order, shell::leadingNumber(m_discount->text()), shell::leadingNumber(m_tax->text()));
    m_total->setText(format::threesMaskText(t.TOT));
    m_discountAmount->setText(format::threesMaskText(t.DISPAM));
    m_taxAmount->setText(format::threesMaskText(t.vatam));
    m_net->setText(format::threesMaskText(t.net));
}

}  // namespace lekha::ui
