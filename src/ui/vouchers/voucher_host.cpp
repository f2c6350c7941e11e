#include "ui/vouchers/voucher_host.h"

#include "ui/kit/date_box.h"
#include "ui/kit/shell_context.h"

#include <QLineEdit>
#include <QTimer>

namespace lekha::ui {

using entry::EntryField;

namespace {

const char kNotSavedForReprint[] = "VOUCHER IS NOT SAVED FIRST SAVE THE VOUCHER THEN REPRINT";

}  // namespace

VoucherHost::VoucherHost(QWidget* window, vouchers::VoucherKindId kind)
    : m_window(window),
      m_store(kind, ui::shellContext()),
      m_flow(vouchers::voucherChoices(kind), nullptr, *this, *this, m_store, *this,
             ui::shellContext())
{
    m_flow.document().kind = kind;
}

void VoucherHost::attach(Boxes boxes, WindowSide side)
{
    // A child of the window from here: it goes after the boxes and grid made before it, which
    // the window's closing may still reach.
    setParent(m_window);
    m_boxes.emplace(boxes);
    m_side = std::move(side);
}

QString VoucherHost::text(EntryField box) const
{
    if (box == EntryField::Number)
        return m_boxes->number.text();
    if (box == EntryField::Date)
        return m_boxes->date.dateText();
    return {};
}

void VoucherHost::setText(EntryField box, const QString& text)
{
    if (box == EntryField::Number)
        m_boxes->number.setText(text);
    else if (box == EntryField::Date)
        m_boxes->date.setDateText(text);
}

bool VoucherHost::isEnabled(EntryField box) const
{
    return box != EntryField::Number || m_boxes->number.isEnabled();
}

void VoucherHost::setEnabled(EntryField box, bool enabled)
{
    if (box == EntryField::Number)
        m_boxes->number.setEnabled(enabled);
}

void VoucherHost::focus(EntryField box, int)
{
    if (box == EntryField::Number) {
        if (m_boxes->number.isEnabled())
            m_boxes->number.setFocus(Qt::OtherFocusReason);
    } else if (box == EntryField::Date) {
        m_boxes->date.setFocus(Qt::OtherFocusReason);
    } else {
        m_side.focus(box);
    }
}

void VoucherHost::focusBack(EntryField box)
{
    QTimer::singleShot(0, this, [this, box] { focus(box, 0); });
}

bool VoucherHost::isShown() const
{
    return m_window->isVisible();
}

void VoucherHost::close()
{
    m_window->close();
}

entry::SavedMessage VoucherHost::messageSaved(const vouchers::Voucher& saved)
{
    // A voucher sends its party no message.
    m_side.saved(saved);
    return entry::SavedMessage::GoesOn;
}

QString VoucherHost::notStored() const
{
    return QString::fromLatin1(kNotSavedForReprint);
}

}  // namespace lekha::ui
