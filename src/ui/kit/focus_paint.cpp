#include "ui/kit/focus_paint.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace lekha::ui {

namespace {

QPalette::ColorRole roleOf(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) ? QPalette::Button : QPalette::Base;
}

}  // namespace

void FocusPaint::install(QWidget* w, int whiten)
{
    w->installEventFilter(new FocusPaint(w, whiten));
    if (!(whiten & OnChange))
        return;
    auto white = [w] { paint(w, Qt::white); };
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        connect(edit, &QLineEdit::textChanged, w, white);
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        connect(combo, &QComboBox::currentTextChanged, w, white);
    else if (auto* text = qobject_cast<QPlainTextEdit*>(w))
        connect(text, &QPlainTextEdit::textChanged, w, white);
    else if (auto* rich = qobject_cast<QTextEdit*>(w))
        connect(rich, &QTextEdit::textChanged, w, white);
}

void FocusPaint::install(std::initializer_list<QWidget*> widgets, int whiten)
{
    for (QWidget* w : widgets)
        install(w, whiten);
}

void FocusPaint::installButtons(std::initializer_list<QWidget*> buttons)
{
    for (QWidget* b : buttons) {
        b->installEventFilter(new FocusPaint(b, OnLeave, kButtonFocusColour, kButtonColour));
        paint(b, kButtonColour);
    }
}

void FocusPaint::paint(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(roleOf(w), colour);
    w->setPalette(p);
    if (qobject_cast<QAbstractButton*>(w))
        w->setAutoFillBackground(true);
}

QColor FocusPaint::colour(const QWidget* w)
{
    return w->palette().color(roleOf(w));
}

bool FocusPaint::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::FocusIn && !(m_whiten & NoFocusColour))
        paint(w, m_focus);
    else if (event->type() == QEvent::FocusOut && (m_whiten & OnLeave))
        paint(w, m_leave);
    return false;
}

}  // namespace lekha::ui
