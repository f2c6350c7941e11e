#include "ui/editions/restaurant/kot_host.h"
#include "ui/kit/shell_context.h"

#include "engine/editions/restaurant/restaurant_choices.h"
#include "ui/kit/current_books.h"

#include <QLineEdit>

namespace lekha::ui {

using entry::EntryField;

KotHost::KotHost(QWidget* window)
    : RestaurantHostOf(window, EntryField::Table),
      m_store(ui::shellContext()),
      m_flow(restaurant::kKotChoices, nullptr, *this, *this, m_store, *this, ui::shellContext())
{
}

void KotHost::attach(Boxes boxes, WindowSide side)
{
    m_side = std::move(side);
    attachBoxes(boxes, m_flow);
}

void KotHost::beforeRead(EntryField box)
{
    // The number box read for a recall.
    if (box != EntryField::Number)
        return;
    const qint64 number = entry::parseNumber(m_boxes->number.text());
    if (entry::validNumber(number))
        m_side.recalling(number);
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
