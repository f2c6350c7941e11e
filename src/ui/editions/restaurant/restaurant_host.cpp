/*
 * Connects the number box, the date box and the box after it to a document flow. Dates are
 * converted both ways, between the box's own form and the flow's dd/MM/yyyy. The boxes must exist
 * before they are attached, and each save leaves a copy of the document in m_saved for printing.
 */
#include "ui/editions/restaurant/restaurant_host.h"

#include "engine/editions/restaurant/table_bill.h"
#include "engine/entry/document.h"
#include "engine/entry/order.h"

#include <QLineEdit>

namespace lekha::ui {

using entry::EntryField;

namespace {

// The flow's own form of a date.
const QString kFlowDate = QStringLiteral("dd/MM/yyyy");

// Text that does not read as a date passes through unchanged, so the flow still sees what was
// typed.
QString flowDate(const QString& boxText)
{
    const auto d = restaurant::boxDate(boxText);
    return d ? d->toString(kFlowDate) : boxText;
}

QString boxDate(const QString& flowText)
{
    return restaurant::boxDateText(QDate::fromString(flowText, kFlowDate));
}

}  // namespace

template <class Doc>
RestaurantHostOf<Doc>::RestaurantHostOf(QWidget* window, EntryField next)
    : BoxHostOf<Doc>(window), m_next(next)
{
}

template <class Doc>
void RestaurantHostOf<Doc>::attachBoxes(Boxes boxes, entry::EntryFlowOf<Doc>& flow)
{
    // A null key means the box is being left; a key other than Enter skips beforeRead.
    typename BoxHostOf<Doc>::KeyRoute keys;
    keys.side.before = [this](EntryField box, const entry::EntryKey* key) {
        if (!key || key->kind == entry::EntryKey::Enter)
            beforeRead(box);
    };
    QLineEdit* date = &boxes.date;
    keys.side.dateLeft = [date] {
        // The date box's text read as a date is written back in the box's own form.
        if (const auto d = restaurant::boxDate(date->text()))
            date->setText(restaurant::boxDateText(*d));
    };
    BoxHostOf<Doc>::attachBoxes({.number = boxes.number,
                                 .date = HostDate(boxes.date, &flowDate, &boxDate),
                                 .header = {{&boxes.next, m_next}}},
                                {.saved = [this](const Doc& saved) { m_saved = saved; }}, flow,
                                std::move(keys));
}

// The template bodies are in this source file, so another document type needs its own
// instantiation here to link.
template class RestaurantHostOf<entry::Document>;
template class RestaurantHostOf<entry::Order>;

}  // namespace lekha::ui
