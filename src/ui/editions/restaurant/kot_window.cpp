/*
 * Runs the kitchen ticket window: it builds the controls, keeps the ticket on screen in step with
 * them, and passes saving, recalling and cancelling to the entry flow inside KotHost. The grid
 * edits the lines of m_ticket in place, while the header boxes are read into a copy by
 * typedTicket() and reach m_ticket through takeHeader(). The flow calls back through the functions
 * given to attach(), to take the header, draw a ticket, clear for the next one or print. Two
 * members decide whether moving the cursor may add a line: m_linesHeld stops it altogether, and
 * m_lineToAdd is handed to the engine's cursor rule. build() must finish before load(), which
 * fills the lists and opens the flow.
 */
#include "ui/editions/restaurant/kot_window.h"
#include "engine/base/program_values.h"

#include "ui/editions/restaurant/kot_host.h"

#include "engine/base/session.h"
#include "engine/config/settings.h"
#include "engine/db/database.h"
#include "engine/editions/restaurant/kot_lines.h"
#include "engine/editions/restaurant/restaurant_kinds.h"
#include "engine/editions/restaurant/table_bill.h"
#include "engine/entry/entry_lists.h"
#include "engine/entry/header_flow.h"
#include "engine/entry/product_line.h"
#include "engine/masters/product.h"
#include "print/engine/paginator.h"
#include "print/fills/kitchen_ticket.h"
#include "print/fills/sale_bill_print.h"
#include "ui/entry_parts/entry_layout.h"
#include "ui/entry_parts/order_grid.h"
#include "ui/kit/caption_fit.h"
#include "ui/kit/current_books.h"
#include "ui/kit/entry_picked.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/grid.h"
#include "ui/kit/keys.h"
#include "ui/kit/messages.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/twips.h"
#include "ui/kit/windows.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>

#include <map>

namespace lekha::ui {

namespace {

using restaurant::kKotKind;

const QString kNoPrintLine = QStringLiteral("No Data Found to Print ");
const QString kNoTableOrWaiter = QStringLiteral("TABLE NO OR WATER NAME IS EMPTY");
const QString kCodeNotFound = QStringLiteral("CODE NOT FOUND");
const QString kUpdateHint =
    QStringLiteral("Please Enter Kot No. Then Press Tab after correction press save ");

// The numbers are written the same way showTicket() writes a ticket's table, so the text it sets
// matches a list entry.
QStringList tableNumbers()
{
    QStringList tables;
    for (const qint64 t : valueOrTold(restaurant::allTableNumbers(currentBooks()),
                                      restaurant::kTablesUnreadable, std::vector<qint64>()))
        tables << QString::number(t);
    return tables;
}

// Text can be typed, but NoInsert keeps Enter from adding it to the list, so the entries stay
// those read from the books.
QComboBox* combo(QWidget* parent, const char* name, int left, int top, int width)
{
    auto* c = make<QComboBox>(parent, name, left, top, width, 336);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

}  // namespace

// The host comes first because m_ticket is taken from its flow: the window and the flow work on
// the same ticket.
KotWindow::KotWindow(QWidget* parent)
    : QWidget(parent), m_host(new KotHost(this)), m_ticket(m_host->flow().document())
{
    setObjectName(QString::fromLatin1(kKotKind.windowName));
    setWindowTitle(QString::fromLatin1(kKotKind.caption));
    placeOnActivation(this, {.at = QPoint(1, 1), .size = QSize(10000, 9000)});
    build();
    load();
}

KotWindow::~KotWindow() = default;

KotWindow* KotWindow::open()
{
    return Windows::showNamed<KotWindow>(QString::fromLatin1(kKotKind.windowName));
}

void KotWindow::build()
{
    // A label at its place in twips: left, top, width, height.
    const auto caption = [this](const char* name, const char* text, const QRect& at,
                                QWidget* buddy) {
        // label() takes no height, so the full rectangle is set afterwards.
        label(this, name, text, at.x(), at.y(), at.width(), buddy)
            ->setGeometry(pxRect(at.x(), at.y(), at.width(), at.height()));
    };
    m_number = make<QLineEdit>(this, "txtkot", 1800, 120, 972, 372);
    caption("Label1", "KOT NO.", {480, 120, 852, 372}, m_number);
    m_date = make<QLineEdit>(this, "txtdt", 5640, 120, 1332, 372);
    caption("Label2", "Date", {4320, 120, 612, 372}, m_date);
    m_table = combo(this, "tcombo", 1800, 720, 972);
    caption("Label3", "Table No", {360, 720, 972, 252}, m_table);
    m_waiter = combo(this, "wcombo", 5640, 720, 3252);
    caption("Label4", "Waiter Name", {4200, 720, 1332, 252}, m_waiter);
    // Before the Tab order: a pick puts a text box of its own into the list, which would
    // otherwise stand last in the order, behind UPDATE.
    onEntryPicked(m_waiter, this, [this](int) { waiterPicked(); });
    // The callbacks go by position: the first two are not needed here, then come saving, a typed
    // code and a cursor move. The grid gets m_ticket itself, so typed cells change the ticket
    // directly.
    m_lines =
        new OrderGrid(this, kKotKind, m_ticket,
                      {[] {}, [](int) {}, [this] { save(); }, [this](int row) { codeTyped(row); },
                       [this](int row, int col) { cursorEntered(row, col); }});
    Grid* grid = &m_lines->grid();
    grid->setObjectName(QStringLiteral("DataGrid1"));
    // Passes on only entries into the serial column, and not those of the heading row 0. Other
    // cells reach cursorEntered() through the callback given to the grid above.
    connect(grid, &Grid::cellEntered, this, [this](int row, int col) {
        if (row >= 1 && col == restaurant::kKotSerialColumn)
            cursorEntered(row, col);
    });
    grid->setGeometry(pxRect(360, 1200, 10332, 4332));
    m_items = combo(this, "icombo", 2500, m_pickerTop, 2500);
    // The item picker stays hidden until a waiter is picked.
    m_items->hide();
    onEntryPicked(m_items, this, [this](int index) { itemPicked(m_items->itemText(index)); });
    QGroupBox* buttons = frame(this, "Frame1", "", 1080, 5640, 6012, 732);
    struct Button {
        const char* name;
        const char* caption;
        int left, width;
        void (KotWindow::*act)();
    };
    // Rows are in screen order, which differs from the numbers in the names: Command6 stands
    // third. A null action marks the button that closes the window.
    const Button all[] = {{"Command1", "SAVE", 240, 1092, &KotWindow::save},
                          {"Command2", "REPRINT", 1320, 972, &KotWindow::reprint},
                          {"Command6", "UPDATE", 2280, 852, &KotWindow::update},
                          {"Command3", "REFRESH", 3120, 1092, &KotWindow::refresh},
                          {"Command4", "EXIT", 4200, 852, nullptr},
                          {"Command5", "CANCEL", 5040, 852, &KotWindow::cancel}};
    // Keeps the buttons by name for the Tab order and for Controls below. Looking up a name that
    // is not in the table would add a null pointer, which Controls would then dereference.
    std::map<QString, QPushButton*> named;
    for (const Button& b : all) {
        QPushButton* p = button(buttons, b.name, b.caption, b.left, 240, b.width);
        p->setGeometry(pxRect(b.left, 240, b.width, 372));
        fitCaption(p);
        named[QString::fromLatin1(b.name)] = p;
        if (b.act)
            connect(p, &QPushButton::clicked, this, b.act);
        else
            connect(p, &QPushButton::clicked, this, &QWidget::close);
    }
    // Tab takes the buttons in their numbers' order, the item picker before UPDATE.
    QWidget* order[] = {m_number,
                        m_date,
                        m_table,
                        m_waiter,
                        grid,
                        named["Command1"],
                        named["Command2"],
                        named["Command3"],
                        named["Command4"],
                        named["Command5"],
                        m_items,
                        named["Command6"]};
    // Each call links one neighbouring pair, so the twelve widgets take eleven calls, made from
    // first to last to form one chain.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Everything is dereferenced here, so all the controls must exist by now. The buttons go by
    // position in screen order, UPDATE third, not in the Tab order above.
    m_c.reset(new Controls{*m_number, *m_date, *m_table, *m_waiter, *m_items, *grid,
                           *named["Command1"], *named["Command2"], *named["Command6"],
                           *named["Command3"], *named["Command4"], *named["Command5"]});
    // Only the table and waiter boxes are watched, to fill an empty list when the focus arrives.
    for (QWidget* w : std::initializer_list<QWidget*>{m_table, m_waiter})
        w->installEventFilter(this);
    // Comes after all the controls, because the callbacks use them, and before load() opens the
    // flow: until now the host's functions are empty, and calling an empty std::function throws.
    // Their order is that of KotHost::WindowSide.
    m_host->attach({*m_number, *m_date, *m_table},
                   {[this] { takeHeader(); }, [this](bool stored) { showTicket(stored); },
                    [this] { clearForNext(); }, [this](qint64 number) { recalling(number); },
                    [this](const entry::Order& saved) { printTicket(saved); }});
    FocusPaint::install({m_number, m_date}, FocusPaint::OnLeave);
}

void KotWindow::load()
{
    m_date->setText(restaurant::boxDateText(QDate::currentDate()));
    readLists();
    m_host->flow().opened();
    m_linesHeld = false;
    m_number->setFocus(Qt::OtherFocusReason);
}

void KotWindow::readLists()
{
    // The table and the waiter typed or taken stay in their boxes.
    for (QComboBox* list : {m_table, m_waiter}) {
        // Clearing and refilling the list also wipes the text in the box, so it is set aside here
        // and put back afterwards.
        const QString shown = list->currentText();
        list->clear();
        fillList(list);
        list->setEditText(shown);
    }
    m_items->clear();
    m_items->addItems(entry::productEntries(ui::currentBooks(), false).toStringList());
    m_items->setCurrentIndex(-1);
    m_lines->loadProducts();
}

bool KotWindow::mayLeaveYear()
{
    return m_host->flow().mayLeaveYear(leaveQuestion(*this));
}

void KotWindow::followYear()
{
    // The lists are read again first, as tables, staff and products come from the books now
    // current.
    readLists();
    // A recalled ticket, or one typed (its question answered), gives way to the next new one.
    const db::Books books = ui::currentBooks();
    m_host->flow().followYear(entry::dateInYear(QDate::currentDate(), books.from(), books.to()));
    m_linesHeld = false;
}

// Adds to the list without clearing it, so it must be empty beforehand: readLists() clears it, and
// eventFilter() calls only when its count is 0. The index goes back to -1 so that no entry is
// chosen by the filling.
void KotWindow::fillList(QComboBox* list)
{
    list->addItems(list == m_table ? tableNumbers() : entry::staffEntries(ui::currentBooks()));
    list->setCurrentIndex(-1);
}

bool KotWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && (watched == m_table || watched == m_waiter)) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        auto* list = static_cast<QComboBox*>(watched);
        // Returning to the window or closing a popup is not the user entering the box. Without
        // this test, closing the message below could give the focus back and bring the same
        // message up again. A list that has entries needs no reading.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
            list->count() > 0)
            return false;
        fillList(list);  // one may have been added from its master meanwhile
        if (list->count() == 0)
            tell(QString::fromLatin1(list == m_table ? restaurant::kNoTables
                                                     : restaurant::kNoWaiters));
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

// Builds a copy and leaves m_ticket alone, so a refused save changes nothing on the ticket. With
// ticket 12 recalled and 15 typed over it, the copy keeps number 12.
entry::Order KotWindow::typedTicket() const
{
    entry::Order o = m_ticket;
    // A recalled ticket stays under its own number, whatever was typed over it since.
    o.number = m_ticket.recalled ? m_ticket.number : entry::parseNumber(m_number->text());
    // Text that is no date becomes an invalid QDate, which save() tests for.
    o.date = restaurant::boxDate(m_date->text()).value_or(QDate());
    o.table = entry::parseNumber(m_table->currentText());
    o.staff = m_waiter->currentText();
    return o;
}

// Checks the typed copy, and only then lets the flow save. The boxes' raw text goes into the check
// beside the lines, so an empty box can be told from one holding a wrong value.
void KotWindow::save()
{
    entry::Order o = typedTicket();
    const restaurant::TicketBoxes boxes{m_number->text(), m_date->text(), m_table->currentText(),
                                        m_waiter->currentText()};
    if (const auto refused =
            restaurant::ticketRefusal(boxes, o.lines, restaurant::kKotTicketChecks)) {
        // An empty refusal stops the save without a message.
        if (!refused->isEmpty())
            tell(*refused);
        // A header box refused takes the focus; a line's refusal leaves it where it is.
        const std::pair<const char*, QWidget*> boxes[] = {{restaurant::kNoKotNumber, m_number},
                                                          {restaurant::kNoTicketDate, m_date},
                                                          {entry::kNoTable, m_table},
                                                          {restaurant::kNoWaiter, m_waiter}};
        for (const auto& [text, box] : boxes)
            if (*refused == QLatin1String(text))
                box->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The check above has passed, yet the date text may still not read as a date, so this is a
    // test of its own.
    if (!o.date.isValid()) {
        tell(QString::fromLatin1(entry::kDateNotCorrect));
        m_date->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A new ticket without a priced line stores nothing but marks its table; its print finds
    // nothing to print.
    m_host->flow().save();
}

void KotWindow::reprint()
{
    // What the window holds, whatever its number box says: no stored ticket is read.
    entry::Order o = typedTicket();
    o.time = m_ticket.time;
    printTicket(o);
}

// Serves both REPRINT and the print after a save. The slip's date and table come from the boxes as
// they read now, not from the ticket passed in.
void KotWindow::printTicket(const entry::Order& ticket)
{
    if (ticket.lines.empty()) {
        tell(kNoPrintLine);
        return;
    }
    const print::OrderSlip slip =
        print::fillKitchenTicket(ticket, m_date->text(), m_table->currentText(),
                                 print::CompanyLines::fromSession(session(), settings()));
    // Once a ticket goes to print, moving the cursor adds no more lines until a waiter is picked
    // or the window is cleared. A ticket without lines returned above and leaves this as it was.
    m_linesHeld = true;
    print::PrintOutput& out = m_output ? *m_output : print::programOutput();
    const QString error = out.print(print::paginate(slip.layout, slip.records));
    if (!error.isEmpty())
        tell(QStringLiteral("ERROR ") + error);
}

// Reads no ticket itself: it only sends the user to the number box, and the recall starts when the
// flow reads that box.
void KotWindow::update()
{
    tell(kUpdateHint);
    m_number->setFocus(Qt::OtherFocusReason);
}

void KotWindow::refresh()
{
    m_host->flow().newDocument();
}

void KotWindow::cancel()
{
    m_host->flow().cancelNamed();
}

// Copies the date, table and waiter only. The lines are already in m_ticket, and the number is not
// written here.
void KotWindow::takeHeader()
{
    const entry::Order typed = typedTicket();
    m_ticket.date = typed.date;
    m_ticket.table = typed.table;
    m_ticket.staff = typed.staff;
}

void KotWindow::recalling(qint64 number)
{
    // Reading the number of the ticket already recalled changes nothing, so lines can still be
    // added to it as before.
    if (m_ticket.recalled && m_ticket.number == number)
        return;
    // A number without a ticket leaves the lines as they are, and no line is added to them
    // until a waiter is picked again or the lines start afresh.
    m_lineToAdd = 0;
}

void KotWindow::showTicket(bool stored)
{
    m_date->setText(restaurant::boxDateText(m_ticket.date));
    // A ticket not yet stored gets an empty table box, where its number would otherwise show as a
    // figure.
    m_table->setCurrentText(stored ? QString::number(m_ticket.table) : QString());
    m_waiter->setCurrentText(m_ticket.staff);
    m_lines->reset();
    // Undoes the 0 set by recalling() now that there is a ticket to draw. A stored ticket's lines
    // are still held by the next line, until a waiter is picked.
    m_lineToAdd = 1;
    m_linesHeld = stored;
    // A billed or cancelled ticket is shown, never typed into.
    m_lines->setReadOnly(stored && m_host->store().loadedClosed());
    if (!stored)
        return;
    // The ticket's lines take the focus once the box has let it go by Tab or Enter; a click
    // elsewhere keeps what it chose.
    QTimer::singleShot(0, this, [this] {
        QWidget* now = QApplication::focusWidget();
        if (!now || now == m_date)
            m_lines->focusFirstCell();
    });
}

void KotWindow::waiterPicked()
{
    // The picker starts again at its top place; cursorEntered() moves it down as lines are added.
    m_pickerTop = 2000;
    m_items->move(px(2500), px(m_pickerTop));
    m_items->show();
    m_lineToAdd = 1;
    m_linesHeld = false;
    // The pick's own placing of the cursor is no move over the lines.
    m_cursorCell = {1, 1};
    m_lines->focusFirstCell();
}

void KotWindow::itemPicked(const QString& name)
{
    const auto read = entry::productForLine(ui::currentBooks(), name);
    if (!read) {
        tellUnreadable(masters::kProductUnreadable, read.failure());
        return;
    }
    // There are two ways to have no product: a failed read, told above with its reason, and a read
    // that worked but found nothing, told below.
    const std::optional<entry::ProductForLine>& product = *read;
    if (!product) {
        tell(QString::fromLatin1(restaurant::kItemNotFound));
        return;
    }
    const int row = m_lines->keys().row();
    // The cursor may stand below the last stored line. With two lines and the cursor on row 3 the
    // ticket grows to three, and the item goes into index 2.
    if (m_ticket.lines.size() < size_t(row))
        m_ticket.lines.resize(size_t(row));
    restaurant::takePickedItem(m_ticket.lines[size_t(row - 1)], *product);
    m_lines->showRows();
    m_lines->focusCurrentCell();
}

// Takes every report of the cursor's cell, lets the engine's rule decide whether the move adds a
// line or sends the cursor elsewhere, and then sees to the serial column.
void KotWindow::cursorEntered(int row, int col)
{
    // placeOnSerial() moves the cursor itself, and those moves must not count as the user's.
    if (m_placing)
        return;
    // The grid tells its cell again after every key: only a move of the cursor counts.
    const std::pair cell{row, col};
    const bool moved = cell != m_cursorCell;
    m_cursorCell = cell;
    restaurant::KotCursor to;
    if (moved && !m_linesHeld)
        to = restaurant::kotCursorMoved(m_ticket, m_lineToAdd, row, col, m_lines->keys().lastCol());
    if (to.lineAdded) {
        m_lines->showRows();
        // The picker follows the new line down while it stands above 4000 twips.
        if (m_pickerTop < 4000) {
            // From 2000 the picker goes to 2600, 3200, 3800 and 4400 twips and then stays there,
            // as 4400 fails the test.
            m_pickerTop += 600;
            m_items->move(m_items->x(), px(m_pickerTop));
        }
    }
    // The engine's cell, if it gave one, replaces the cell reported. Only a target in the serial
    // column is acted on; otherwise the cursor stays where it is.
    const auto [r, c] = to.cell.value_or(cell);
    if (c == restaurant::kKotSerialColumn)
        placeOnSerial(r);
}

void KotWindow::placeOnSerial(int row)
{
    // The cursor shows on the line's number; the keys work from the line's first cell.
    m_placing = true;
    // The order matters: moveTo() puts the keys and the cursor on the first cell, then the next
    // line shifts only the shown cursor to the serial column.
    m_lines->moveTo(row, 1);
    m_lines->grid().setCurrentCell(row, restaurant::kKotSerialColumn);
    m_placing = false;
    // Remembers the final cell, so that when the grid tells it again it does not count as a move.
    m_cursorCell = {row, restaurant::kKotSerialColumn};
}

// Looks up the code just typed and fills the line from its product. The row counts from 1 and its
// line must already be in the ticket. A failed lookup leaves the line as typed.
void KotWindow::codeTyped(int row)
{
    entry::OrderLine& l = m_ticket.lines[size_t(row - 1)];
    // Comes before the look at the code, so the message appears even when the code cell is empty.
    if (m_table->currentText().isEmpty() || m_waiter->currentText().isEmpty()) {
        tell(kNoTableOrWaiter);
        return;
    }
    if (l.ICODE.isEmpty())
        return;
    const auto read = entry::productForCode(ui::currentBooks(), l.ICODE);
    if (!read) {
        tellUnreadable(masters::kProductUnreadable, read.failure());
        return;
    }
    const std::optional<entry::ProductForLine>& product = *read;
    if (!product) {
        tell(kCodeNotFound);
        return;
    }
    // The code stays as the user typed it, whatever takeProduct() writes into the line.
    const QString typed = l.ICODE;
    restaurant::takeProduct(l, *product);
    l.ICODE = typed;
}

// Empties the window for the next ticket but leaves the date box alone, so a run of tickets keeps
// its date.
void KotWindow::clearForNext()
{
    m_number->setText(QStringLiteral("0"));
    m_table->setCurrentIndex(-1);
    m_table->setEditText(QString());
    m_waiter->setCurrentIndex(-1);
    m_waiter->setEditText(QString());
    // The ticket shown before may have been closed and its grid locked, so typing is allowed again
    // here.
    m_lines->setReadOnly(false);
    m_lines->reset();
    m_lineToAdd = 1;
    m_linesHeld = false;
}

}  // namespace lekha::ui
