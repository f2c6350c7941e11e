#include "ui/entry/cancellation_host.h"
#include "ui/kit/shell_context.h"

#include "engine/entry/doc_kinds.h"
#include "print/fills/sale_bill_print.h"
#include "ui/entry_parts/entry_key_route.h"
#include "ui/kit/current_books.h"
#include "ui/kit/date_box.h"

#include <QLineEdit>
#include <QTimer>

namespace lekha::ui {

using entry::EntryField;

namespace {

inline constexpr const char* kNothingToReprint = "RECALL A BILL FIRST, THEN REPRINT";

}  // namespace

CancellationHost::CancellationHost(QWidget* window)
    : m_window(window),
      m_store(ui::shellContext()),
      m_flow(entry::kSaleCancellationChoices, nullptr, *this, *this, m_store, *this,
             ui::shellContext())
{
}

void CancellationHost::attach(Boxes boxes, WindowSide side)
{
    // A child of the window from here: it goes after the boxes made before it, which the
    // window's closing may still reach.
    setParent(m_window);
    m_boxes.emplace(boxes);
    m_side = std::move(side);
    new EntryKeyRoute(m_window, EntryKeyRoute::doorsOf(m_flow, false),
                      {{&m_boxes->number, EntryField::Number, 0, true},
                       {&m_boxes->date, EntryField::Date, 0, true}},
                      EntryKeyRoute::NumberLeft::AsTheFocusGoes);
}

QString CancellationHost::text(EntryField box) const
{
    if (box == EntryField::Number)
        return m_boxes->number.text();
    if (box == EntryField::Date)
        return m_boxes->date.dateText();
    return {};
}

void CancellationHost::setText(EntryField box, const QString& text)
{
    if (box == EntryField::Number) {
        m_boxes->number.setText(text);
    } else if (box == EntryField::Date) {
        m_boxes->date.clearDate();
        m_boxes->date.setDateText(text);
    }
}

bool CancellationHost::isEnabled(EntryField box) const
{
    return box != EntryField::Number || m_boxes->number.isEnabled();
}

void CancellationHost::setEnabled(EntryField box, bool enabled)
{
    if (box == EntryField::Number)
        m_boxes->number.setEnabled(enabled);
}

void CancellationHost::focus(EntryField box, int)
{
    QWidget* to = box == EntryField::Number  ? static_cast<QWidget*>(&m_boxes->number)
                  : box == EntryField::Date  ? static_cast<QWidget*>(&m_boxes->date)
                  : box == EntryField::Party ? static_cast<QWidget*>(&m_boxes->name)
                                             : nullptr;
    if (to && to->isEnabled())
        to->setFocus(Qt::OtherFocusReason);
}

void CancellationHost::focusBack(EntryField box)
{
    QTimer::singleShot(0, this, [this, box] { focus(box, 0); });
}

bool CancellationHost::isShown() const
{
    return m_window->isVisible();
}

void CancellationHost::close()
{
    m_window->close();
}

entry::EntryPrinted CancellationHost::print(qint64 number, Why)
{
    // The bill as stored now, not as recalled: a change since then prints, a delete is told.
    const QString said = print::printStoredReceipt(shellStoredSource(), entry::kSaleKind, number,
                                                   m_output ? *m_output : print::programOutput());
    // A receipt printed reads the print hand-shake another window's save may have left up.
    return {.error = said, .readsHandShake = said.isEmpty()};
}

QString CancellationHost::notStored() const
{
    return QString::fromLatin1(kNothingToReprint);
}

}  // namespace lekha::ui
