#include "ui/entry_parts/box_host.h"

#include "engine/entry/document.h"
#include "engine/entry/fee_bill_store.h"
#include "engine/entry/order.h"
#include "engine/vouchers/voucher.h"
#include "ui/kit/date_box.h"

#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace lekha::ui {

using entry::EntryField;

HostDate::HostDate(DateBox& box) : m_box(&box), m_masked(&box)
{
}

HostDate::HostDate(QLineEdit& box, QString (*read)(const QString&),
                   QString (*write)(const QString&))
    : m_box(&box), m_read(read), m_write(write)
{
}

QString HostDate::text() const
{
    return m_masked ? m_masked->dateText() : m_read(m_box->text());
}

void HostDate::setText(const QString& flowText) const
{
    if (m_masked) {
        m_masked->clearDate();
        m_masked->setDateText(flowText);
    } else {
        m_box->setText(m_write(flowText));
    }
}

template <class Doc>
void BoxHostOf<Doc>::attachBoxes(Boxes boxes, Own own, entry::EntryFlowOf<Doc>& flow,
                                 std::optional<KeyRoute> keys)
{
    // A child of the window from here: it goes after the boxes and grids made before it, which
    // the window's closing may still reach.
    setParent(m_window);
    m_boxes.emplace(std::move(boxes));
    m_own = std::move(own);
    if (!keys)
        return;
    std::vector<EntryKeyRoute::Box> routed{
        {&m_boxes->number, EntryField::Number, 0, keys->whitened},
        {&m_boxes->date.box(), EntryField::Date, 0, keys->whitened}};
    routed.insert(routed.end(), keys->more.begin(), keys->more.end());
    auto* route = new EntryKeyRoute(m_window, EntryKeyRoute::doorsOf(flow, keys->takesDate),
                                    std::move(routed), keys->numberLeft, std::move(keys->side));
    if (keys->numberLeft == EntryKeyRoute::NumberLeft::OnceTheMoveIsOver)
        m_movesKeptFrom = route;
}

template <class Doc>
QString BoxHostOf<Doc>::text(EntryField box) const
{
    if (box == EntryField::Number)
        return m_boxes->number.text();
    if (box == EntryField::Date)
        return m_boxes->date.text();
    return {};
}

template <class Doc>
void BoxHostOf<Doc>::setText(EntryField box, const QString& text)
{
    if (box == EntryField::Number)
        m_boxes->number.setText(text);
    else if (box == EntryField::Date)
        m_boxes->date.setText(text);
}

template <class Doc>
bool BoxHostOf<Doc>::isEnabled(EntryField box) const
{
    return box != EntryField::Number || m_boxes->number.isEnabled();
}

template <class Doc>
void BoxHostOf<Doc>::setEnabled(EntryField box, bool enabled)
{
    if (box == EntryField::Number)
        m_boxes->number.setEnabled(enabled);
}

template <class Doc>
QWidget* BoxHostOf<Doc>::boxOf(EntryField box, int line) const
{
    if (box == EntryField::Number)
        return &m_boxes->number;
    if (box == EntryField::Date)
        return &m_boxes->date.box();
    for (const HeaderBox& b : m_boxes->header)
        if (b.field == box && (box != EntryField::Addresses || b.line == line))
            return b.box;
    return nullptr;
}

template <class Doc>
void BoxHostOf<Doc>::focus(EntryField box, int line)
{
    std::optional<EntryKeyRoute::FlowMove> moving;
    if (m_movesKeptFrom)
        moving.emplace(*m_movesKeptFrom);
    if (QWidget* to = boxOf(box, line)) {
        if (to->isEnabled())
            to->setFocus(Qt::OtherFocusReason);
    } else if (box == EntryField::Items && m_own.toItems) {
        m_own.toItems();
    }
}

template <class Doc>
void BoxHostOf<Doc>::focusBack(EntryField box)
{
    // Back once the move that took the focus away is over.
    QTimer::singleShot(0, this, [this, box] { focus(box, 0); });
}

template <class Doc>
bool BoxHostOf<Doc>::isShown() const
{
    return m_window->isVisible();
}

template <class Doc>
int BoxHostOf<Doc>::addressLines() const
{
    return static_cast<int>(
        std::ranges::count(m_boxes->header, EntryField::Addresses, &HeaderBox::field));
}

template <class Doc>
void BoxHostOf<Doc>::clearForRecall()
{
    if (m_own.clearForRecall)
        m_own.clearForRecall();
}

template <class Doc>
void BoxHostOf<Doc>::hideOpenList()
{
    if (m_own.hideOpenList)
        m_own.hideOpenList();
}

template <class Doc>
void BoxHostOf<Doc>::close()
{
    m_window->close();
}

template <class Doc>
void BoxHostOf<Doc>::lookUp(EntryField box)
{
    if (m_own.lookUp)
        m_own.lookUp(box);
}

template <class Doc>
void BoxHostOf<Doc>::openMaster(EntryField box)
{
    if (m_own.openMaster)
        m_own.openMaster(box);
}

template <class Doc>
bool BoxHostOf<Doc>::opensBillInformation()
{
    return m_own.opensBillInformation && m_own.opensBillInformation();
}

template <class Doc>
entry::SavedMessage BoxHostOf<Doc>::messageSaved(const Doc& saved)
{
    // Only a window with a message box messages its party; its host says so itself.
    if (m_own.saved)
        m_own.saved(saved);
    return entry::SavedMessage::GoesOn;
}

template class BoxHostOf<entry::Document>;
template class BoxHostOf<entry::Order>;
template class BoxHostOf<entry::FeeBill>;
template class BoxHostOf<vouchers::Voucher>;

}  // namespace lekha::ui
