// The order window's saves, recalls, slip, SMS and open-orders list.
#include "engine/base/program_values.h"
#include "ui/entry/order_window.h"
#include "ui/kit/shell_context.h"

#include "engine/base/money.h"
#include "engine/base/session.h"
#include "engine/config/settings.h"
#include "engine/db/database.h"
#include "engine/entry/bill_named.h"
#include "engine/entry/bill_print_state.h"
#include "engine/entry/entry_flow.h"
#include "engine/entry/entry_lists.h"
#include "engine/entry/header_flow.h"
#include "engine/entry/order_list.h"
#include "engine/entry/order_store.h"
#include "engine/entry/order_to_bill.h"
#include "exchange/sms/sms_gateway.h"
#include "print/engine/paginator.h"
#include "print/fills/order_slip.h"
#include "print/fills/sale_bill_print.h"
#include "ui/entry/order_host.h"
#include "ui/entry_parts/order_grid.h"
#include "ui/kit/current_books.h"
#include "ui/kit/date_box.h"
#include "ui/kit/grid.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/year_follower.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace lekha::ui {

namespace {

const QColor kTotalColour(239, 228, 170);
// The last column the closing total line writes: the fill ends on it, one row further down.
constexpr int kListEndCol = 7;

}  // namespace

entry::Order OrderWindow::typedOrder() const
{
    // The number is the flow's: a recalled order stays under its own, whatever was typed over it.
    entry::Order o = m_order;
    o.date = QDate::fromString(m_date->dateText(), QStringLiteral("dd/MM/yyyy"));
    o.staff = m_staffs->text();
    o.party.name = m_customers->text();
    for (int i = 0; i < 3; ++i)
        o.party.address[size_t(i)] = m_address[i]->text();
    o.party.smsMobile = m_mobile->text();
    return o;
}

void OrderWindow::save()
{
    m_host->flow().save();
}

void OrderWindow::clearBoxes(bool forNext)
{
    m_order = entry::Order();
    m_order.date = QDate::fromString(m_date->dateText(), QStringLiteral("dd/MM/yyyy"));
    m_number->setText(QStringLiteral("0"));
    m_tableNo.clear();
    m_table->setText(m_tableNo);
    shellContext().marks().PICK_LIST_OPEN = false;
    m_customers->setText(QString());
    // The cancel window's staff box keeps its own name over a recall.
    if (forNext || m_mode == Mode::Entry)
        m_staffs->setText(QString());
    m_mobile->clear();
    for (QLineEdit* a : m_address)
        a->clear();
    m_message->clear();
    m_discount->clear();
    if (m_kind.taxFromSettings)
        m_tax->setText(money::plainText(m_vatPercent));
    for (QLabel* l : {m_total, m_discountAmount, m_taxAmount, m_net})
        l->clear();
    m_items->reset();
    if (forNext)
        fillOpenList();
}

bool OrderWindow::mayLeaveYear()
{
    // The cancel window stores no line, so nothing typed there is lost.
    if (m_mode == Mode::Cancel)
        return true;
    return m_host->flow().mayLeaveYear(leaveQuestion(*this));
}

void OrderWindow::followYear()
{
    fillLists();
    const db::Books books = ui::currentBooks();
    // A recalled order stays as stored in its year; one typed goes, its question answered.
    m_host->flow().followYear(entry::dateInYear(QDate::currentDate(), books.from(), books.to()));
    shellContext().marks().PICK_LIST_OPEN = false;
    fillOpenList();
}

void OrderWindow::showOrder(bool stored)
{
    if (!stored) {
        // Emptied under its number: nothing of the order shown before stays.
        const qint64 number = m_order.number;
        clearBoxes(false);
        m_staffs->setText(QString());
        m_order.number = number;
        m_number->setText(QString::number(number));
        return;
    }
    // The cancel window's staff box keeps its own name: the order's staff is not shown there.
    const QString staff = m_mode == Mode::Cancel ? m_staffs->text() : m_order.staff;
    m_tableNo = QString::number(m_order.table);
    m_table->setText(m_tableNo);
    m_number->setText(QString::number(m_order.number));
    if (m_order.date.isValid())
        m_date->setDateText(m_order.date.toString(QStringLiteral("dd/MM/yyyy")));
    m_staffs->setText(staff);
    showPartyBoxes();
    m_items->showRecalled();
    showTotals();
}

void OrderWindow::showSlip(qint64 number)
{
    // The slip shows the order as stored, never what the boxes hold meanwhile.
    const db::Result<std::optional<entry::StoredOrder>> stored =
        entry::OrderStore(m_kind, ui::currentBooks()).load(number);
    if (!stored) {
        tell(stored.error());
        return;
    }
    if (!*stored)
        return;
    const print::OrderSlip slip = print::fillOrderSlip(
        (*stored)->order, m_kind,
        print::CompanyLines::fromSession(session(), shellContext().settings()));
    print::PrintOutput& out = m_output ? *m_output : print::programOutput();
    const QString error = out.preview(print::paginate(slip.layout, slip.records), QString());
    if (!error.isEmpty())
        tell(QStringLiteral("ERROR ") + error);
}

void OrderWindow::sendSms()
{
    // The cancel and claim windows send the number as typed; the order window puts 91 in front
    // of the box's text without its outer blanks, whatever its form, and sends nothing for none.
    const exchange::NumberForm form =
        m_kind.smsNumberAsTyped ? exchange::NumberForm::AsTyped : exchange::NumberForm::Trimmed;
    const QString mobile = m_mobile->text();
    if (!exchange::sendsTo(mobile, form)) {
        tell(QString::fromLatin1(exchange::kNoValidMobile));
        return;
    }
    shellSmsGateway().sendLater(
        mobile, m_message->text(), this,
        [](const exchange::SmsResult& r) {
            if (!r.message.isEmpty())
                tell(r.message);
        },
        form);
}

void OrderWindow::fillOpenList()
{
    // An open list not read lists none: the rows of the list before it are cleared below.
    const std::vector<entry::OpenListRow> rows =
        valueOrTold(entry::openListRows(ui::currentBooks(), m_kind), m_kind.unreadableMessage,
                    std::vector<entry::OpenListRow>());
    // The cancel window's total cells keep their colour as the cursor leaves them.
    m_open->setKeptColour(m_kind.listKeepsTotalColour ? kTotalColour : QColor());
    const int cols = m_open->cols();
    // A busy year outgrows the 4999 rows: the newest orders, listed last, must not drop off.
    if (int(rows.size()) >= m_open->rows())
        m_open->setRows(int(rows.size()) + 1);
    // The fill ends on the row below the closing total line, that cell white; the cell it
    // leaves is painted over by the fill, and the list stays scrolled as it was.
    const int below = int(rows.size()) + 1;
    if (!rows.empty()) {
        const int top = m_open->verticalScrollBar()->value();
        const int left = m_open->horizontalScrollBar()->value();
        m_open->setCurrentCell(below, kListEndCol);
        m_open->verticalScrollBar()->setValue(top);
        m_open->horizontalScrollBar()->setValue(left);
    }
    int r = 1;
    for (const entry::OpenListRow& row : rows) {
        if (r >= m_open->rows())
            break;
        for (int c = 1; c < cols; ++c) {
            m_open->setText(r, c, row.cells.value(c - 1));
            // The order list's staff column keeps the colour of the line it ends; a claim's
            // columns 9 on do not.
            const bool staff =
                c == 9 && m_kind.listTail != entry::OpenListTail::LabWarrantyVerification;
            const bool beige = row.kind == entry::OpenListRow::Total &&
                               (c <= 5 || staff || (row.last && c <= kListEndCol));
            m_open->setCellColour(r, c, beige ? kTotalColour : QColor(Qt::white));
        }
        ++r;
    }
    // A shorter list leaves nothing of the longer one below it.
    for (int e = r; e < m_openRows + 1 && e < m_open->rows(); ++e)
        for (int c = 1; c < cols; ++c) {
            m_open->setText(e, c, QString());
            m_open->setCellColour(e, c, Qt::white);
        }
    if (!rows.empty() && m_open->row() == below)
        m_open->setCellColour(below, kListEndCol, Qt::white);
    m_openRows = r - 1;
}

}  // namespace lekha::ui
