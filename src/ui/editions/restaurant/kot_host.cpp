#include "ui/editions/restaurant/kot_host.h"

#include "engine/editions/restaurant/restaurant_choices.h"
#include "engine/editions/restaurant/table_bill.h"
#include "engine/entry/document.h"
#include "ui/entry_parts/entry_key_route.h"
#include "ui/kit/current_books.h"
#include "ui/kit/messages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

namespace lekha::ui {

using entry::EntryField;

namespace {

// The flow's own form of a date; the ticket's box shows it as "DD-MM-YYYY".
const QString kFlowDate = QStringLiteral("dd/MM/yyyy");

}  // namespace

KotHost::KotHost(QWidget* window, Boxes boxes, entry::Order& ticket, WindowSide side)
    : QObject(window),
      m_window(window),
      m_boxes(boxes),
      m_side(std::move(side)),
      m_store(&ui::currentBooks),
      m_flow(restaurant::kKotChoices, nullptr, ticket, *this, *this, m_store, *this)
{
    EntryKeyRoute::Side around;
    around.before = [this](EntryField box, const entry::EntryKey* key) {
        if (box == EntryField::Number && (!key || key->kind == entry::EntryKey::Enter))
            numberRead();
    };
    around.dateLeft = [this] {
        // The date box's text read as a date is written back in the box's own form.
        if (const auto d = restaurant::boxDate(m_boxes.date.text()))
            m_boxes.date.setText(restaurant::boxDateText(*d));
    };
    new EntryKeyRoute(window, EntryKeyRoute::doorsOf(m_flow, false),
                      {{&m_boxes.number, EntryField::Number}, {&m_boxes.date, EntryField::Date}},
                      EntryKeyRoute::NumberLeft::AsTheFocusGoes, std::move(around));
}

void KotHost::numberRead()
{
    const qint64 number = entry::parseNumber(m_boxes.number.text());
    if (entry::validNumber(number))
        m_side.recalling(number);
}

QString KotHost::text(EntryField box) const
{
    if (box == EntryField::Number)
        return m_boxes.number.text();
    if (box == EntryField::Date) {
        const auto d = restaurant::boxDate(m_boxes.date.text());
        return d ? d->toString(kFlowDate) : m_boxes.date.text();
    }
    return {};
}

void KotHost::setText(EntryField box, const QString& text)
{
    if (box == EntryField::Number)
        m_boxes.number.setText(text);
    else if (box == EntryField::Date)
        m_boxes.date.setText(restaurant::boxDateText(QDate::fromString(text, kFlowDate)));
}

bool KotHost::isEnabled(EntryField box) const
{
    return box != EntryField::Number || m_boxes.number.isEnabled();
}

void KotHost::setEnabled(EntryField box, bool enabled)
{
    if (box == EntryField::Number)
        m_boxes.number.setEnabled(enabled);
}

void KotHost::focus(EntryField box, int)
{
    QWidget* to = box == EntryField::Number  ? static_cast<QWidget*>(&m_boxes.number)
                  : box == EntryField::Date  ? static_cast<QWidget*>(&m_boxes.date)
                  : box == EntryField::Table ? static_cast<QWidget*>(&m_boxes.table)
                                             : nullptr;
    if (to && to->isEnabled())
        to->setFocus(Qt::OtherFocusReason);
}

void KotHost::focusBack(EntryField box)
{
    QTimer::singleShot(0, this, [this, box] { focus(box, 0); });
}

bool KotHost::isShown() const
{
    return m_window->isVisible();
}

void KotHost::close()
{
    m_window->close();
}

entry::SavedMessage KotHost::messageSaved(const entry::Order& saved)
{
    m_saved = saved;
    return entry::SavedMessage::GoesOn;
}

bool KotHost::ask(const QString& question)
{
    return ui::ask(question);
}

void KotHost::tell(const QString& message)
{
    ui::tell(message);
}

void KotHost::tellFailure(const QString& message)
{
    ui::tell(message, {}, Messages::Icon::Critical);
}

entry::EntryPrinted KotHost::print(qint64, Why)
{
    // Only a save prints through the flow; REPRINT prints what the window holds, as its own.
    if (m_saved)
        m_side.print(*m_saved);
    return {};
}

QString KotHost::notStored() const
{
    return QStringLiteral("No Data Found to Print ");
}

}  // namespace lekha::ui
