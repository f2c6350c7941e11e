#include "ui/entry/order_host.h"
#include "ui/kit/shell_context.h"

#include "engine/entry/order_kind.h"
#include "ui/entry_parts/entry_key_route.h"
#include "ui/kit/current_books.h"
#include "ui/kit/date_box.h"

#include <QLineEdit>
#include <QTimer>

namespace lekha::ui {

using entry::EntryField;

namespace {

const entry::EntryChoices& choicesOf(const entry::OrderKind& kind)
{
    return *entry::entryChoicesNamed(kind.windowName);
}

}  // namespace

OrderEntryHost::OrderEntryHost(QWidget* window, const entry::OrderKind& kind, bool cancels)
    : m_window(window),
      m_store(kind, ui::shellContext(), cancels),
      m_flow(choicesOf(kind), nullptr, *this, *this, m_store, *this, ui::shellContext())
{
}

void OrderEntryHost::attach(Boxes boxes, WindowSide side)
{
    // A child of the window from here: it goes after the boxes and grid made before it, which
    // the window's closing may still reach.
    setParent(m_window);
    m_boxes.emplace(boxes);
    m_side = std::move(side);
    m_keys = new EntryKeyRoute(
        m_window, EntryKeyRoute::doorsOf(m_flow, true),
        {{&m_boxes->number, EntryField::Number}, {&m_boxes->date, EntryField::Date}},
        EntryKeyRoute::NumberLeft::OnceTheMoveIsOver);
}

QString OrderEntryHost::text(EntryField box) const
{
    if (box == EntryField::Number)
        return m_boxes->number.text();
    if (box == EntryField::Date)
        return m_boxes->date.dateText();
    return {};
}

void OrderEntryHost::setText(EntryField box, const QString& text)
{
    if (box == EntryField::Number) {
        m_boxes->number.setText(text);
    } else if (box == EntryField::Date) {
        m_boxes->date.clearDate();
        m_boxes->date.setDateText(text);
    }
}

bool OrderEntryHost::isEnabled(EntryField box) const
{
    return box != EntryField::Number || m_boxes->number.isEnabled();
}

void OrderEntryHost::setEnabled(EntryField box, bool enabled)
{
    if (box == EntryField::Number)
        m_boxes->number.setEnabled(enabled);
}

void OrderEntryHost::focus(EntryField box, int)
{
    // The flow's own move out of the number box reads nothing more.
    const EntryKeyRoute::FlowMove moving(*m_keys);
    if (box == EntryField::Number) {
        if (m_boxes->number.isEnabled())
            m_boxes->number.setFocus(Qt::OtherFocusReason);
    } else if (box == EntryField::Date) {
        m_boxes->date.setFocus(Qt::OtherFocusReason);
    } else {
        m_side.focus(box);
    }
}

void OrderEntryHost::focusBack(EntryField box)
{
    QTimer::singleShot(0, this, [this, box] { focus(box, 0); });
}

bool OrderEntryHost::isShown() const
{
    return m_window->isVisible();
}

void OrderEntryHost::close()
{
    m_window->close();
}

entry::EntryPrinted OrderEntryHost::print(qint64 number, Why)
{
    // The slip tells its own failure; shown, it reads the print hand-shake.
    m_side.showSlip(number);
    return {.error = {}, .readsHandShake = true};
}

}  // namespace lekha::ui
