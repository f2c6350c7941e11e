#include "ui/entry/serial_frame.h"

#include "engine/base/format.h"
#include "engine/config/settings.h"
#include "engine/db/database.h"
#include "engine/entry/doc_serials.h"
#include "engine/entry/pricing.h"
#include "ui/entry_parts/entry_layout.h"
#include "ui/entry_parts/item_key_event.h"
#include "ui/kit/current_books.h"
#include "ui/kit/grid.h"
#include "ui/kit/messages.h"
#include "ui/kit/shell_context.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace lekha::ui {

SerialFrame::SerialFrame(QObject* parent, Controls controls, entry::Document& doc,
                         const entry::DocKind& kind, WindowSide side)
    : QObject(parent),
      m_doc(doc),
      m_kind(kind),
      m_side(std::move(side)),
      m_controls(std::move(controls))
{
}

void SerialFrame::make()
{
    if (m_frame)
        return;
    const SerialControls made = m_controls.make();
    m_frame = made.frame;
    m_box = made.box;
    m_grid = made.grid;
    m_save = made.save;
    m_box->installEventFilter(this);
    m_grid->installEventFilter(this);
    connect(m_save, &QPushButton::clicked, this, &SerialFrame::save);
}

entry::Line* SerialFrame::line()
{
    const size_t i = size_t(m_row - 1);
    return m_row >= 1 && i < m_doc.lines.size() && !m_doc.lines[i].isEmpty() ? &m_doc.lines[i]
                                                                             : nullptr;
}

void SerialFrame::open(int row, QChar first)
{
    m_row = row;
    m_first = first.isNull() ? QString() : QString(first);
    const entry::Line* l = line();
    m_listed = l ? l->serials : QStringList();
    make();
    showList();
    m_frame->show();
    m_frame->raise();
    m_box->setFocus(Qt::OtherFocusReason);
}

void SerialFrame::close()
{
    m_row = 0;
    m_first.clear();
    m_listed.clear();
    if (!m_frame)
        return;  // never opened: nothing shown to empty
    m_box->clear();
    showList();
    m_frame->hide();
}

void SerialFrame::showList()
{
    for (int r = 1; r < m_grid->rows(); ++r) {
        const QString text = r <= m_listed.size() ? m_listed[r - 1] : QString();
        if (m_grid->text(r, 1) != text)
            m_grid->setText(r, 1, text);
    }
}

void SerialFrame::count()
{
    entry::Line* l = line();
    if (!l)
        return;
    l->QTY = double(m_listed.size());
    entry::priceLine(*l, entry::pricingRules(m_kind, m_doc.header.saleType,
                                             shellContext().settings().D_TAX_AFD));
    m_side.lineChanged();
}

void SerialFrame::enter()
{
    const QString serial = m_box->text();
    if (format::trimBlanks(serial).isEmpty()) {
        m_save->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!line() || m_listed.size() >= kMaxSerials)
        return;
    const QString refusal =
        entry::serialRefusal(ui::currentBooks(), m_kind, m_doc, m_row - 1, m_listed, serial);
    if (!refusal.isEmpty()) {
        tell(refusal);
        // The refused text stays to be seen, selected: the next key types a serial afresh
        // rather than onto it.
        m_box->selectAll();
        return;
    }
    // A warning only: the serial is taken all the same.
    if (const QString notice = entry::serialNotice(ui::currentBooks(), m_kind, line()->ITEM, serial,
                                                   shellContext().settings().D_serial_war);
        !notice.isEmpty())
        tell(notice);
    m_listed << serial;
    showList();
    count();
    // The line's quantity is the count: the item grid's cursor stands on it.
    if (m_controls.items)
        m_controls.items->setCurrentCell(m_row, 4);
    m_box->clear();
}

void SerialFrame::deleteRow()
{
    const int r = m_grid->row();
    if (r < 1 || r > m_listed.size())
        return;
    // The rows below move up: the cursor ends on the row the last serial leaves empty. The
    // line keeps its quantity until the next serial recounts it or the user retypes it.
    const int emptied = int(m_listed.size());
    m_listed.removeAt(r - 1);
    showList();
    m_grid->setCurrentCell(emptied, 1);
}

void SerialFrame::save()
{
    m_frame->hide();
    if (entry::Line* l = line(); l && ask(QStringLiteral("SAVE SERIAL DETAILS"))) {
        l->serials = m_listed;
        l->P_SL_NO = true;
    }
    m_side.backTo(std::max(m_row, 1), 5);
}

bool SerialFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_box && event->type() == QEvent::FocusIn) {
        // Back from a message the box keeps what it held.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            m_box->setText(m_first);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == m_box && (isEntryKey(key, entry::EntryKey::Enter))) {
        enter();
        return true;
    }
    if (watched == m_grid && key->key() == Qt::Key_F7) {
        deleteRow();
        return true;
    }
    return false;
}

}  // namespace lekha::ui
