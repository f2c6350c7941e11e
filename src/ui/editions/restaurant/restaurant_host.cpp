#include "ui/editions/restaurant/restaurant_host.h"

#include "engine/editions/restaurant/table_bill.h"
#include "engine/entry/document.h"
#include "engine/entry/order.h"
#include "ui/entry_parts/entry_key_route.h"

#include <QLineEdit>
#include <QTimer>

namespace lekha::ui {

using entry::EntryField;

namespace {

// The flow's own form of a date.
const QString kFlowDate = QStringLiteral("dd/MM/yyyy");

}  // namespace

template <class Doc>
RestaurantHostOf<Doc>::RestaurantHostOf(QWidget* window, EntryField next)
    : m_window(window), m_next(next)
{
}

template <class Doc>
void RestaurantHostOf<Doc>::attachBoxes(Boxes boxes, entry::EntryFlowOf<Doc>& flow)
{
    // A child of the window from here: it goes after the boxes and grid made before it, which
    // the window's closing may still reach.
    setParent(m_window);
    m_boxes.emplace(boxes);
    EntryKeyRoute::Side around;
    around.before = [this](EntryField box, const entry::EntryKey* key) {
        if (!key || key->kind == entry::EntryKey::Enter)
            beforeRead(box);
    };
    around.dateLeft = [this] {
        // The date box's text read as a date is written back in the box's own form.
        if (const auto d = restaurant::boxDate(m_boxes->date.text()))
            m_boxes->date.setText(restaurant::boxDateText(*d));
    };
    new EntryKeyRoute(m_window, EntryKeyRoute::doorsOf(flow, false),
                      {{&m_boxes->number, EntryField::Number}, {&m_boxes->date, EntryField::Date}},
                      EntryKeyRoute::NumberLeft::AsTheFocusGoes, std::move(around));
}

template <class Doc>
QString RestaurantHostOf<Doc>::text(EntryField box) const
{
    if (box == EntryField::Number)
        return m_boxes->number.text();
    if (box == EntryField::Date) {
        const auto d = restaurant::boxDate(m_boxes->date.text());
        return d ? d->toString(kFlowDate) : m_boxes->date.text();
    }
    return {};
}

template <class Doc>
void RestaurantHostOf<Doc>::setText(EntryField box, const QString& text)
{
    if (box == EntryField::Number)
        m_boxes->number.setText(text);
    else if (box == EntryField::Date)
        m_boxes->date.setText(restaurant::boxDateText(QDate::fromString(text, kFlowDate)));
}

template <class Doc>
bool RestaurantHostOf<Doc>::isEnabled(EntryField box) const
{
    return box != EntryField::Number || m_boxes->number.isEnabled();
}

template <class Doc>
void RestaurantHostOf<Doc>::setEnabled(EntryField box, bool enabled)
{
    if (box == EntryField::Number)
        m_boxes->number.setEnabled(enabled);
}

template <class Doc>
void RestaurantHostOf<Doc>::focus(EntryField box, int)
{
    QWidget* to = box == EntryField::Number ? static_cast<QWidget*>(&m_boxes->number)
                  : box == EntryField::Date ? static_cast<QWidget*>(&m_boxes->date)
                  : box == m_next           ? &m_boxes->next
                                            : nullptr;
    if (to && to->isEnabled())
        to->setFocus(Qt::OtherFocusReason);
}

template <class Doc>
void RestaurantHostOf<Doc>::focusBack(EntryField box)
{
    QTimer::singleShot(0, this, [this, box] { focus(box, 0); });
}

template <class Doc>
bool RestaurantHostOf<Doc>::isShown() const
{
    return m_window->isVisible();
}

template <class Doc>
void RestaurantHostOf<Doc>::close()
{
    m_window->close();
}

template <class Doc>
entry::SavedMessage RestaurantHostOf<Doc>::messageSaved(const Doc& saved)
{
    m_saved = saved;
    return entry::SavedMessage::GoesOn;
}

template class RestaurantHostOf<entry::Document>;
template class RestaurantHostOf<entry::Order>;

}  // namespace lekha::ui
