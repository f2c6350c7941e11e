#include "ui/editions/restaurant/table_bill_window.h"
#include "engine/base/program_values.h"

#include "ui/editions/restaurant/table_bill_host.h"

#include "engine/base/money.h"
#include "engine/base/session.h"
#include "engine/base/typed_number.h"
#include "engine/config/configuration.h"
#include "engine/config/settings.h"
#include "engine/editions/restaurant/restaurant_kinds.h"
#include "engine/editions/restaurant/table_bill.h"
#include "engine/entry/bill_footer.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/entry_lists.h"
#include "engine/entry/header_flow.h"
#include "engine/masters/account.h"
#include "engine/registers/register_admin.h"
#include "print/fills/bill_edit_print.h"
#include "print/fills/stored_bill_input.h"
#include "ui/entry_parts/entry_layout.h"
#include "ui/entry_parts/item_key_event.h"
#include "ui/entry_parts/order_grid.h"
#include "ui/kit/current_books.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/grid.h"
#include "ui/kit/keys.h"
#include "ui/kit/messages.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/tab_order.h"
#include "ui/kit/window_colour.h"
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

using restaurant::kTableBillKind;

using restaurant::kTableBillLines;

// The lines' grid: green fixed cells over pale yellow ones; a cell the cursor has left, or stood
// on as the grid lost the focus, keeps a paler yellow.
const QColor kGridFixed(0, 255, 0);
const QColor kGridCells(255, 255, 192);
const QColor kGridCellLeft(255, 255, 200);

// The window's own colours: the window and its captions, the net amount caption, the boxes the
// user types the discount into and reads the net from, the lists and the buttons.
const QColor kWindowColour(128, 128, 255);
const QColor kNetCaptionColour(128, 0, 128);
const QColor kBoxColour(255, 224, 192);
const QColor kListColour(255, 192, 255);
const QColor kButtonFace(255, 255, 192);

void setBold(QWidget* w, double points = 0)
{
    QFont f = w->font();
    f.setBold(true);
    if (points > 0)
        f.setPointSizeF(points);
    w->setFont(f);
}

void paintRole(QWidget* w, QPalette::ColorRole role, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

QLabel* value(QWidget* parent, const char* name, int left, int top)
{
    auto* l = make<QLabel>(parent, name, left, top, 1215, 375);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setBold(l);
    return l;
}

// A caption in bold at its own height; the entry windows' captions all share one.
QLabel* caption(QWidget* parent, const char* name, const char* text, const QRect& at,
                QWidget* buddy = nullptr)
{
    QLabel* l = label(parent, name, text, at.left(), at.top(), at.width(), buddy);
    l->setGeometry(pxRect(at.left(), at.top(), at.width(), at.height()));
    setBold(l);
    return l;
}

// The buttons are as high as their places give, in the window's yellow.
QPushButton* yellowButton(QWidget* parent, const char* name, const char* text, int left, int top,
                          int width)
{
    QPushButton* b = button(parent, name, text, left, top, width);
    b->setGeometry(pxRect(left, top, width, 372));
    paintRole(b, QPalette::Button, kButtonFace);
    return b;
}

}  // namespace

TableBillWindow::TableBillWindow(QWidget* parent)
    : QWidget(parent), m_host(new TableBillHost(this)), m_bill(m_host->flow().document())
{
    setObjectName(QString::fromLatin1(kTableBillKind.texts.windowName));
    setWindowTitle(QString::fromLatin1(kTableBillLines.caption));
    placeOnActivation(this, {.at = QPoint(1, 1), .size = QSize(11000, 9000)});
    build();
    load();
}

TableBillWindow::~TableBillWindow() = default;

TableBillWindow* TableBillWindow::open()
{
    return Windows::showNamed<TableBillWindow>(
        QString::fromLatin1(kTableBillKind.texts.windowName));
}

TableBillWindow* TableBillWindow::open(qint64 number)
{
    TableBillWindow* w = open();
    if (w)
        w->m_host->flow().open(number);
    return w;
}

void TableBillWindow::build()
{
    paintWindowColour(this, kWindowColour);
    m_number = make<QLineEdit>(this, "txtkot", 1680, 0, 972, 372);
    caption(this, "Label1", "BILL NO", {240, 0, 852, 372}, m_number);
    m_date = make<QLineEdit>(this, "txtdt", 5520, 0, 1332, 372);
    caption(this, "Label2", "Date", {4200, 0, 612, 372}, m_date);
    m_party = make<QLineEdit>(this, "TXTNAME", 1680, 600, 4935, 405);
    caption(this, "Label4", "Party", {240, 720, 1335, 255}, m_party);
    m_parties =
        new PickBox(m_party, QStringLiteral("wlist"), 480, nullptr, TextRestore::OnFocusAndChange);
    m_parties->setListSize(4935, 1815);
    m_parties->list()->setGeometry(pxRect(1680, 1080, 4935, 1815));
    paintRole(m_parties->list(), QPalette::Base, kListColour);
    // Esc is typed like any key: the list shows, and no name continues it.
    m_parties->setEscTyped(true);
    // Down lights the name after the last match; it steps into the list only while it shows.
    m_parties->setDownStepsIn(true);
    m_parties->setDownLeavesHiddenList(true);
    m_parties->setUpAtFirst(PickBox::UpAtFirst::StaysInList);
    // The bill's table, never shown: only the recall and the clearing write it, and the merge of
    // the table's open tickets (billcal) reads it.
    m_table = make<QLineEdit>(this, "TXTTBL", 5400, 5640, 975, 375);
    m_table->hide();
    QLabel* tableCaption = caption(this, "Label3", "TABLE NO", {4320, 5640, 1215, 255}, m_table);
    tableCaption->hide();
    m_grid = new OrderGrid(this, restaurant::kTableBillLines, m_lines,
                           {[this] { showTotal(); }, [](int) {}, [] {}});
    Grid& lines = m_grid->grid();
    lines.setGeometry(pxRect(360, 1320, 11055, 3975));
    lines.setFixedColour(kGridFixed);
    FocusPaint::paint(&lines, kGridCells);
    lines.setCellColours(kFocusColour, kGridCellLeft);
    // The item list opens under the item cell; until then it keeps the place the window gives.
    m_grid->list().setGeometry(pxRect(8880, 1320, 2415, 3420));
    paintRole(&m_grid->list(), QPalette::Base, kListColour);
    caption(this, "Label5", "TOTAL", {6240, 5400, 1335, 255});
    m_total = value(this, "lbltot", 8640, 5280);
    m_discount = make<QLineEdit>(this, "TXTDISP", 7920, 5760, 612, 315);
    paintRole(m_discount, QPalette::Base, kBoxColour);
    caption(this, "Label6", "Disc %", {6840, 5760, 975, 255}, m_discount);
    m_discountAmount = value(this, "LBLDISAMT", 8640, 5760);
    m_vat = make<QLineEdit>(this, "TXTTXP", 7920, 6240, 612, 405);
    caption(this, "Label7", "VAT %", {6360, 6360, 1335, 255}, m_vat);
    m_vatAmount = value(this, "LBLSVAMT", 8640, 6240);
    QLabel* netCaption = caption(this, "Label9", "NET AMOUNT", {6360, 6840, 1575, 375});
    netCaption->setAutoFillBackground(true);
    paintRole(netCaption, QPalette::Window, kNetCaptionColour);
    m_net = value(this, "LBLNETAMT", 8640, 6720);
    m_netBox = make<QLineEdit>(this, "txtnet", 7800, 8640, 1092, 420);
    paintRole(m_netBox, QPalette::Base, kBoxColour);
    setBold(m_netBox, 12);
    caption(this, "Label8", "Net Amount", {5280, 8760, 1455, 255}, m_netBox);
    // Kept by the design, never shown.
    m_totalBox = make<QLineEdit>(this, "TXTTOT", 2760, 5760, 1092, 360);
    paintRole(m_totalBox, QPalette::Base, kBoxColour);
    m_totalBox->hide();
    yellowButton(this, "Command6", "TOTAL", 240, 5880, 1092)->hide();
    QGroupBox* buttons = frame(this, "Frame1", "", 120, 6360, 3375, 732);
    QPushButton* reprintButton = yellowButton(buttons, "Command2", "REPRINT", 240, 240, 972);
    connect(reprintButton, &QPushButton::clicked, this, &TableBillWindow::reprint);
    QPushButton* exitButton = yellowButton(buttons, "Command4", "EXIT", 1320, 240, 852);
    connect(exitButton, &QPushButton::clicked, this, &QWidget::close);
    QPushButton* deleteButton = yellowButton(buttons, "Command5", "DELETE", 2280, 240, 852);
    connect(deleteButton, &QPushButton::clicked, this, &TableBillWindow::remove);
    for (QWidget* w : std::initializer_list<QWidget*>{m_discount, m_vat, &m_grid->grid()})
        w->installEventFilter(this);
    tabByNames(this, kTableBillLines.tabOrder);
    FocusPaint::install({m_date, m_party}, FocusPaint::OnLeave);
    FocusPaint::install({m_number, m_discount, m_vat});
    // The first Enter is the one the name boxes share, which this window never puts down.
    m_parties->setOpenedByEnterIn(&shell::pickListOpen());
    connect(m_parties, &PickBox::enterInBox, this, [this] {
        // Only the first Enter in an empty box shows the list, on its first name, whatever a
        // type-ahead left lit; every later one takes the lit name.
        if (m_parties->openOnFirstEnter())
            return;
        // The lit name must still be an account; the typed text is never looked up here.
        const std::optional<QString> name =
            foundOrTold(config::findAccountName(ui::currentBooks(), m_parties->highlightedText()),
                        masters::kAccountUnreadable);
        if (!name)
            return;
        m_parties->take(*name);
        m_parties->hideList();
        toFirstLine();
    });
    connect(m_parties, &PickBox::enterInList, this, [this] {
        m_parties->take(m_parties->highlightedText());
        m_parties->hideList();
        toFirstLine();
    });
    m_c.reset(new Controls{*m_number, *m_date, *m_party, *m_parties->list(), *m_table,
                           *tableCaption, m_grid->grid(), m_grid->list(), m_grid->editor(),
                           *m_total, *m_discount, *m_discountAmount, *m_vat, *m_vatAmount, *m_net,
                           *m_netBox, *reprintButton, *exitButton, *deleteButton});
    m_host->attach(
        {*m_number, *m_date, *m_party},
        {.showDocument = [this](bool stored) { showDocument(stored); },
         .clearForNext = [this] { clearForNext(); },
         .gather = [this] { m_bill = typedBill(); },
         .showDateAndLines = [this](const entry::Document& stored) { showDateAndLines(stored); },
         .print = [this](const entry::Document& bill,
                         bool asStored) { return printBill(bill, asStored); }});
}

void TableBillWindow::load()
{
    m_date->setText(restaurant::boxDateText(QDate::currentDate()));
    readLists();
    m_parties->setText(QString());
    m_vat->setText(money::plainText(m_vatPercent));
    m_host->flow().opened();
    m_number->setFocus(Qt::OtherFocusReason);
}

void TableBillWindow::readLists()
{
    m_parties->setNames(entry::customerEntries(ui::currentBooks()));
    m_grid->loadProducts();
    m_vatPercent = valueOrTold(registers::defaultVatPercent(currentBooks()),
                               registers::kRegisterSettingsUnreadable, 0.0);
}

bool TableBillWindow::mayLeaveYear()
{
    return m_host->flow().mayLeaveYear(leaveQuestion(*this));
}

void TableBillWindow::followYear()
{
    const QString defaultVat = money::plainText(m_vatPercent);
    readLists();
    // A recalled bill, or one typed (its question answered), gives way to the next new one; an
    // untouched new one takes the year's VAT per cent where it shows the one a new bill is given.
    if (m_bill.state == entry::DocState::New && m_vat->text() == defaultVat)
        m_vat->setText(money::plainText(m_vatPercent));
    const db::Books books = ui::currentBooks();
    m_host->flow().followYear(entry::dateInYear(QDate::currentDate(), books.from(), books.to()));
}

bool TableBillWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        if (watched == m_discount || watched == m_vat) {
            SUNCAL();
        } else if (watched == &m_grid->grid()) {
            Grid& lines = m_grid->grid();
            lines.setCellColour(lines.row(), lines.col(), kGridCellLeft);
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == &m_grid->grid()) {
        if (key->key() != Qt::Key_F2)
            return false;
        m_discount->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (!isEntryKey(key, entry::EntryKey::Enter))
        return false;
    if (watched == m_discount) {
        m_vat->setFocus(Qt::OtherFocusReason);
    } else if (watched == m_vat) {
        SUNCAL();
        save();
    }
    return true;
}

entry::Document TableBillWindow::typedBill() const
{
    entry::Document d = m_bill;
    d.linesEnd = kTableBillKind.linesEnd;
    d.header.date = restaurant::boxDate(m_date->text()).value_or(QDate());
    d.header.tableNo = m_table->text();
    d.party.name = m_party->text();
    d.lines = restaurant::billLines(m_lines.lines);
    entry::BillFooter f;
    const double disc = shell::leadingNumber(m_discount->text());
    f.DISP = disc > 0 ? disc : 0;
    const double vat = shell::leadingNumber(m_vat->text());
    f.TX_PER = vat > 0 ? vat : 0;
    d.footer = f;
    return d;
}

void TableBillWindow::showTotal()
{
    const entry::OrderTotals t = restaurant::tableBillSums(typedBill());
    m_total->setText(money::plainText(t.TOT));
}

void TableBillWindow::SUNCAL()
{
    if (!(shell::leadingNumber(m_discount->text()) > 0))
        m_discount->setText(QStringLiteral("0"));
    const entry::OrderTotals t = restaurant::tableBillSums(typedBill());
    const restaurant::TableBillTexts texts = restaurant::tableBillTexts(t);
    m_total->setText(texts.lbltot);
    m_discountAmount->setText(texts.LBLDISAMT);
    m_vatAmount->setText(texts.LBLSVAMT);
    m_net->setText(texts.LBLNETAMT);
}

void TableBillWindow::save()
{
    m_host->flow().save();
}

QString TableBillWindow::printBill(const entry::Document& doc, bool asStored)
{
    print::PrintInput input;
    input.kind = &kTableBillKind;
    input.books = ui::currentBooks();
    input.doc = doc;
    input.time = doc.header.time;
    input.company = print::CompanyLines::fromSession(session(), settings());
    // A stored bill prints under the per cents it was charged at; one just saved under those
    // the boxes hold.
    const entry::BillFooter f = doc.footer.value_or(entry::BillFooter{});
    const print::BillPrint p =
        asStored
            ? print::tableBillCompact(input, money::plainText(f.DISP), money::plainText(f.TX_PER))
            : print::tableBillCompact(input, m_discount->text(), m_vat->text());
    print::PrintOutput& out = m_output ? *m_output : print::programOutput();
    // Straight to the printer, whatever the preview setting.
    return print::outputBill(p, 0, out);
}

void TableBillWindow::reprint()
{
    m_host->flow().reprint();
}

void TableBillWindow::remove()
{
    m_host->flow().remove();
}

void TableBillWindow::toFirstLine()
{
    m_grid->focusFirstCell();
    // The lines are entered afresh, the cell painted even where the cursor already stood.
    m_grid->grid().paintCurrent();
}

void TableBillWindow::showDocument(bool stored)
{
    if (!stored) {
        // Emptied under its number: typed afresh.
        clearForNext();
        m_number->setText(QString::number(m_bill.header.number));
        return;
    }
    const entry::Document& doc = m_bill;
    m_number->setText(QString::number(doc.header.number));
    showDateAndLines(doc);
    m_parties->setText(doc.party.name);
    m_table->setText(doc.header.tableNo.value_or(QString()));
    // The bill's own per cents: what it was charged at, whatever the boxes held.
    if (doc.footer) {
        m_discount->setText(money::plainText(doc.footer->DISP));
        m_vat->setText(money::plainText(doc.footer->TX_PER));
    }
    SUNCAL();
    // A recalled bill is reprinted, deleted or saved with other per cents; its lines stand,
    // the grid taking neither the cursor nor a key until the bill is cleared.
    m_grid->grid().setEnabled(false);
}

void TableBillWindow::showDateAndLines(const entry::Document& doc)
{
    if (doc.header.date.isValid())
        m_date->setText(restaurant::boxDateText(doc.header.date));
    m_lines = entry::Order();
    m_lines.lines = restaurant::gridLines(doc.lines);
    m_grid->showRecalled();
    // The number's load leaves the last line's tax cell in the colour of a cell left.
    if (const int last = int(m_lines.lines.size()); last > 0)
        m_grid->grid().setCellColour(last, int(kTableBillLines.gridColumns.size()), kGridCellLeft);
    SUNCAL();
}

void TableBillWindow::billcal()
{
    const qint64 table = entry::parseNumber(m_table->text());
    // A saved bill keeps the tickets it took.
    if (!entry::validNumber(table) || m_bill.state != entry::DocState::New) {
        m_discount->setFocus(Qt::OtherFocusReason);
        return;
    }
    const db::Result<restaurant::TableMerge> merged =
        restaurant::mergeTableTickets(currentBooks(), table, m_discount->text());
    if (!merged) {
        // Never part of the tickets as the table's whole bill: the bill stays as it was.
        tellUnreadable(restaurant::kOpenTicketsUnreadable, merged.failure());
        m_discount->setFocus(Qt::OtherFocusReason);
        return;
    }
    const restaurant::TableMerge& merge = *merged;
    if (merge.lines.empty()) {
        // Lines typed by hand stay to be billed as typed.
        tell(QString::fromLatin1(restaurant::kNoOpenTicket));
        m_discount->setFocus(Qt::OtherFocusReason);
        return;
    }
    entry::Document d = typedBill();
    restaurant::takeMerge(d, table, merge);
    m_bill.header.tableNo = d.header.tableNo;
    m_bill.header.tickets = d.header.tickets;
    m_bill.header.ticketRows = d.header.ticketRows;
    if (!d.party.name.isEmpty())
        m_parties->setText(d.party.name);
    m_lines = entry::Order();
    m_lines.lines = restaurant::gridLines(d.lines);
    m_grid->showRecalled();
    m_grid->grid().setEnabled(false);
    showTotal();
    // The merge's VAT per cent is its last taxed row's; the boxes it fills show its totals.
    m_vat->setText(merge.bill.TXTTXP);
    m_totalBox->setText(merge.bill.TXTTOT);
    m_netBox->setText(merge.bill.txtnet);
    m_discount->setFocus(Qt::OtherFocusReason);
}

void TableBillWindow::clearForNext()
{
    m_lines = entry::Order();
    m_number->setText(QStringLiteral("0"));
    m_table->clear();
    m_parties->setText(QString());
    for (QLabel* l : {m_total, m_discountAmount, m_vatAmount, m_net})
        l->clear();
    m_discount->clear();
    m_vat->setText(money::plainText(m_vatPercent));
    // A new bill is typed afresh, whatever the last one's lines were.
    m_grid->grid().setEnabled(true);
    m_grid->reset();
}

}  // namespace lekha::ui
