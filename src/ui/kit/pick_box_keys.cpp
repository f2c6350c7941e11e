/*
 * Sorts the key presses and focus losses of the box and its list, and keeps the text typed so far
 * apart from what the box shows. eventFilter() passes keys to boxKey() or listKey(), where true
 * withholds the key from the widget and false leaves it to the widget. Characters reach type() one
 * at a time, which searches with the remembered text plus the new character and hands a miss to
 * refuse(). Remembered text and prefix are set before restore() is called.
 */
#include "ui/kit/pick_box.h"

#include "engine/base/format.h"
#include "ui/kit/arrow_nav.h"
#include "ui/kit/keys.h"
#include "ui/kit/messages.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

// The type-ahead's keys: what a key typed in the box or in its list does to the box, the list
// and the name remembered.

namespace lekha::ui {

namespace {

QString withoutTrailingBlanks(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

qsizetype trimmedLength(const QString& text)
{
    return format::trimBlanks(text).size();
}

}  // namespace

// Each coordinate is replaced on its own: a negative typing value leaves the present one, while 0
// counts as a place.
void PickBox::placeForTyping()
{
    if (m_typingTopTwips >= 0)
        m_topTwips = m_typingTopTwips;
    if (m_typingLeftTwips >= 0)
        m_leftTwips = m_typingLeftTwips;
    showList();
}

void PickBox::type(QChar c)
{
    placeForTyping();
    const QString candidate = remembered() + c;
    // Trailing blanks do not narrow the search: "sun " still finds "Sundry Debtors".
    const QString sought = withoutTrailingBlanks(candidate);
    const int row = find(sought);
    if (row < 0) {
        refuse(candidate);
    } else {
        // The blank stays remembered although the search ignored it. After "sun " the remembered
        // text is "sun " and the prefix "sun", so a following "d" is sought as "sun d".
        remembered() = candidate;
        prefixRef() = sought;
        rowRef() = row;
        highlight(row);
        restore();
        emit matched(row);
    }
    emit characterTyped();
}

// The candidate must not be empty, since its last character is read below; type() has just
// appended one.
void PickBox::refuse(const QString& candidate)
{
    if (m_missHighlightsFirst)
        rowRef() = 0;
    highlight(rowRef());
    switch (m_miss) {
        case Miss::KeepText:
            break;  // the character goes again; the box keeps the beginning of a listed name
        case Miss::BackToPrefix:
        case Miss::BackToPrefixKeyShown:
            // The prefix has no trailing blanks after a match, so a miss can drop those as well:
            // "sun " and then a refused "x" leave "sun".
            remembered() = prefixRef();
            break;
        case Miss::CutTrimmed:
            // The refused character is cut off and the prefix follows: "sunx" has length 4 and
            // leaves its first 3 characters, "sun". A candidate of blanks only has nothing to cut
            // and falls back to the prefix.
            if (const qsizetype n = trimmedLength(candidate); n > 0)
                remembered() = prefixRef() = candidate.left(n - 1);
            else
                remembered() = prefixRef();
            break;
    }
    restore();
    if (m_miss == Miss::BackToPrefixKeyShown && candidate.back().isPrint()) {
        // Comes after restore(), on top of the remembered text. With "sun" remembered and "x"
        // refused the box shows "sunx", yet a following "d" is sought as "sund".
        const QSignalBlocker quiet(m_box);  // shown only: the remembered text stays
        m_box->setText(remembered() + candidate.right(1));
    }
}

void PickBox::backspace()
{
    placeForTyping();
    QString t = remembered();
    if (m_backspace == Backspace::ChopTrailing) {
        // One key takes the trailing blanks and the character before them: "sun " becomes "su". If
        // only blanks are left, the text becomes empty.
        t = withoutTrailingBlanks(t);
        t.chop(1);
        if (t.trimmed().isEmpty())
            t.clear();
    } else if (const qsizetype n = trimmedLength(t); n > 0) {
        t = t.left(n - 1);
    } else if (m_backspace == Backspace::CutTrimmedOrPrefix) {
        // Returns early because the common ending would overwrite the prefix with the blank text.
        remembered() = prefixRef();
        restore();
        return;
    } else {
        t.clear();
    }
    remembered() = t;
    // The prefix shrinks too, so that a later miss does not bring back the characters just
    // deleted. No search is run here.
    prefixRef() = t;
    restore();
}

void PickBox::restore()
{
    m_restore->restore();
}

bool PickBox::boxKey(QKeyEvent* key)
{
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit enterInBox();
            return true;
        case Qt::Key_Escape:
            // Typed as a character, Escape goes through the search and may be refused like a
            // letter.
            if (m_escTyped || m_controlsTyped)
                type(QChar(27));
            else
                emit escapeInBox();
            return true;
        case Qt::Key_Backspace:
            backspace();
            return true;
        case Qt::Key_Delete:
            return true;
        case Qt::Key_F9:
            if (!m_f9Switches)
                return false;
            // Only the mode changes; the text is not searched again here.
            m_search = m_search == Search::BeginsWith ? Search::Contains : Search::BeginsWith;
            return true;
        case Qt::Key_Down:
            if (!m_downOpensList)
                return false;
            if (m_downStepsIn) {
                if (!m_downLeavesHidden)
                    showList();
                if (m_downHighlightsSecond)
                    highlight(1);
                else if (rowRef() + 1 < m_list->count())
                    highlight(rowRef() + 1);
                // The list may still be hidden here, as m_downLeavesHidden skips showList(); focus
                // then stays in the box.
                if (listShown())
                    m_list->setFocus(Qt::OtherFocusReason);
                return true;
            }
            if (m_downHighlightsSecond) {
                highlight(1);  // a list of one entry keeps its highlight
                if (listShown())
                    m_list->setFocus(Qt::OtherFocusReason);
                return true;
            }
            if (listShown() && m_list->count()) {
                // Stops at the last row: with 5 entries and row 4, min(5, 4) gives 4. A hidden or
                // empty list takes the other branch, where focus stays in the box.
                highlight(std::min(rowRef() + 1, m_list->count() - 1));
                m_list->setFocus(Qt::OtherFocusReason);
            } else {
                showList();
                highlight(0);
            }
            return true;
        default:
            break;
    }
    const QString text = key->text();
    if (m_controlsTyped) {
        // Tab and Backtab carry text as well, but are left to Qt so that they still move the
        // focus.
        if (text.isEmpty() || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return false;
    } else if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) || text.isEmpty() ||
               !text.at(0).isPrint()) {
        return false;
    }
    for (QChar c : text)
        type(c);
    return true;
}

bool PickBox::listKey(QKeyEvent* key)
{
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit enterInList();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return false;
        default:
            // Relies on Qt numbering Shift, Control, Meta, Alt and the lock keys in one unbroken
            // range.
            if (key->key() >= Qt::Key_Shift && key->key() <= Qt::Key_ScrollLock)
                return false;  // a modifier on its own
            if (m_listKeys == ListKeys::Own)
                return false;
            if (m_listKeys == ListKeys::ReportCharacters &&
                (key->text().isEmpty() || key->key() == Qt::Key_Backspace))
                return false;
            if (m_listKeys == ListKeys::ReportTyped && key->text().isEmpty())
                return false;
            emit otherKeyInList(key->key());
            return true;
    }
}

void PickBox::left(QObject* watched, QEvent* event)
{
    if (m_hiddenOnLeave == HiddenOnLeave::Never || !userMovedFocus(event))
        return;
    if (m_hiddenOnLeave == HiddenOnLeave::ListOnly && watched != m_list)
        return;
    // The focus has moved already: Qt names the new place before it tells the old one.
    const QWidget* now = QApplication::focusWidget();
    // No focus widget at all does not count as another window, so the list can still be hidden
    // then.
    if (now == m_list || (now && now->window() != m_box->window()))
        return;
    // Going back from the list to the box keeps the list open in this mode only; the others that
    // get here hide it.
    if (now == m_box && m_hiddenOnLeave == HiddenOnLeave::BoxAndList)
        return;
    hideList();
}

bool PickBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        left(watched, event);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == m_box)
        return boxKey(key);
    if (watched == m_list)
        return listKey(key);
    return false;
}

}  // namespace lekha::ui
