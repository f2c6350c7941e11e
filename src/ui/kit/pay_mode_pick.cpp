/*
 * Sets up a PickBox over the payment accounts of the current books, read once at construction, and
 * adds its own Down key and Enter rule. Enter in the box and Enter in the list reach the same
 * slot, which either opens the list or looks an account up and announces it.
 */
#include "ui/kit/pay_mode_pick.h"
#include "engine/base/program_values.h"
#include "ui/kit/current_books.h"

#include "engine/base/session.h"
#include "engine/entry/entry_lists.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_box.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace lekha::ui {

PayModePick::PayModePick(QLineEdit* box, QString* remembered, int restoreEvents)
    : QObject(box), m_pick(new PickBox(box, QStringLiteral("tlist"), -1, remembered, restoreEvents))
{
    // The pick box starts as a child of the line edit; from here on it goes with this object.
    m_pick->setParent(this);
    m_pick->setItems(entry::paymentEntries(ui::currentBooks()));
    m_pick->setSearchFromSecond(true);
    m_pick->setMiss(PickBox::Miss::BackToPrefix);
    m_pick->setBackspace(PickBox::Backspace::CutTrimmed);
    m_pick->setDownOpensList(false);  // Down is this box's own key
    m_pick->setOpenedByEnterIn(&shell::pickListOpen());
    // The list goes as it loses the focus itself; the box left on its own keeps it shown.
    m_pick->setHiddenOnLeave(PickBox::HiddenOnLeave::ListOnly);
    box->installEventFilter(this);  // after the pick box's, so it runs first
    connect(m_pick, &PickBox::enterInBox, this, &PayModePick::entered);
    connect(m_pick, &PickBox::enterInList, this, &PayModePick::entered);
}

bool PayModePick::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pick->box() || event->type() != QEvent::KeyPress ||
        static_cast<QKeyEvent*>(event)->key() != Qt::Key_Down)
        return QObject::eventFilter(watched, event);
    m_pick->showList();
    m_pick->highlight(0);
    // A list without names may stay closed, and then the focus must not leave the box.
    if (m_pick->listShown())
        m_pick->list()->setFocus(Qt::OtherFocusReason);
    return true;
}

void PayModePick::entered()
{
    if (m_pick->openOnFirstEnter())
        return;
    const auto read =
        entry::findPaymentMode(ui::currentBooks(), m_pick->highlightedText(), m_pick->text());
    if (!read) {
        tellUnreadable(entry::kPaymentAccountUnreadable, read.failure());
        return;
    }
    if (!*read)
        return;
    // The stored name is in place before the signal, so a listener reads the final text.
    m_pick->take((*read)->NAME);
    emit taken();
}

}  // namespace lekha::ui
