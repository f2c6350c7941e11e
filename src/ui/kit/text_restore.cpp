/*
 * Keeps a line edit showing the string that a callback returns. install() ties the rule to the
 * box: focus events arrive through eventFilter() and text changes through a signal connection.
 * Both can end in show(), which asks the callback afresh, so the rule holds no copy of the text.
 */
#include "ui/kit/text_restore.h"

#include "ui/kit/focus_paint.h"

#include <QEvent>
#include <QLineEdit>

namespace lekha::ui {

TextRestore::TextRestore(QLineEdit* box, Remembered remembered, int events)
    : QObject(box), m_box(box), m_remembered(std::move(remembered)), m_events(events)
{
}

TextRestore* TextRestore::install(QLineEdit* box, Remembered remembered, int events)
{
    auto* rule = new TextRestore(box, std::move(remembered), events);
    // Both always listen, so that setEvents can change what they do.
    box->installEventFilter(rule);
    connect(box, &QLineEdit::textChanged, rule, [rule] {
        if (!rule->m_showing && (rule->m_events & OnChange))
            rule->restore();
    });
    return rule;
}

void TextRestore::restore()
{
    if ((m_events & SkipsSameText) && m_box->text() == m_remembered())
        return;
    if (!(m_events & Unpainted))
        FocusPaint::paint(m_box, Qt::white);
    show();
}

void TextRestore::show()
{
    // setText() emits textChanged before it returns, which would enter restore() again from inside
    // show(); the flag makes the connected lambda ignore that signal.
    m_showing = true;
    const QString text = m_remembered();
    if (m_box->text() != text)
        m_box->setText(text);
    m_box->setCursorPosition(int(text.size()));
    m_showing = false;
}

bool TextRestore::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_box && event->type() == QEvent::FocusIn && (m_events & OnFocus)) {
        show();
        if (!(m_events & Unpainted))
            FocusPaint::paint(m_box, kFocusColour);
    }
    return false;
}

}  // namespace lekha::ui
