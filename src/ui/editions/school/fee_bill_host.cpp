#include "ui/editions/school/fee_bill_host.h"
#include "ui/kit/shell_context.h"

#include "engine/editions/school/fee_bill_choices.h"
#include "print/fills/sale_bill_print.h"
#include "ui/entry_parts/entry_key_route.h"
#include "ui/kit/current_books.h"
#include "ui/kit/date_box.h"

#include <QLineEdit>
#include <QTimer>

namespace lekha::ui {

using entry::EntryField;

FeeBillHost::FeeBillHost(QWidget* window)
    : m_window(window),
      m_store(&ui::currentBooks),
      m_flow(school::kFeeBillChoices, nullptr, *this, *this, m_store, *this, ui::shellContext())
{
}

void FeeBillHost::attach(Boxes boxes, WindowSide side)
{
    // A child of the window from here: it goes after the boxes and grid made before it, which
    // the window's closing may still reach.
    setParent(m_window);
    m_boxes.emplace(std::move(boxes));
    m_side = std::move(side);
    std::vector<EntryKeyRoute::Box> routed{{&m_boxes->number, EntryField::Number, 0, true},
                                           {&m_boxes->date, EntryField::Date, 0, true}};
    // The payment boxes' Esc is the number box's; their other keys stay the window's.
    for (QLineEdit* box : m_boxes->footer)
        routed.push_back({box, EntryField::Footer, 0, false});
    new EntryKeyRoute(m_window, EntryKeyRoute::doorsOf(m_flow, false), std::move(routed),
                      EntryKeyRoute::NumberLeft::AsTheFocusGoes);
}

QString FeeBillHost::text(EntryField box) const
{
    if (box == EntryField::Number)
        return m_boxes->number.text();
    if (box == EntryField::Date)
        return m_boxes->date.dateText();
    return {};
}

void FeeBillHost::setText(EntryField box, const QString& text)
{
    if (box == EntryField::Number) {
        m_boxes->number.setText(text);
    } else if (box == EntryField::Date) {
        m_boxes->date.clearDate();
        m_boxes->date.setDateText(text);
    }
}

bool FeeBillHost::isEnabled(EntryField box) const
{
    return box != EntryField::Number || m_boxes->number.isEnabled();
}

void FeeBillHost::setEnabled(EntryField box, bool enabled)
{
    if (box == EntryField::Number)
        m_boxes->number.setEnabled(enabled);
}

void FeeBillHost::focus(EntryField box, int)
{
    QWidget* to = box == EntryField::Number    ? static_cast<QWidget*>(&m_boxes->number)
                  : box == EntryField::Date    ? static_cast<QWidget*>(&m_boxes->date)
                  : box == EntryField::Student ? static_cast<QWidget*>(&m_boxes->student)
                                               : nullptr;
    if (to && to->isEnabled())
        to->setFocus(Qt::OtherFocusReason);
}

void FeeBillHost::focusBack(EntryField box)
{
    QTimer::singleShot(0, this, [this, box] { focus(box, 0); });
}

bool FeeBillHost::isShown() const
{
    return m_window->isVisible();
}

void FeeBillHost::close()
{
    m_window->close();
}

entry::EntryPrinted FeeBillHost::print(qint64 number, Why)
{
    // The bill as stored now: what was not saved does not print.
    return {.error = print::previewStoredFeeBill(ui::currentBooks(), number,
                                                 m_output ? *m_output : print::programOutput()),
            .readsHandShake = false};
}

QString FeeBillHost::notStored() const
{
    return QString::fromLatin1(entry::kFeeBillNotFound);
}

}  // namespace lekha::ui
