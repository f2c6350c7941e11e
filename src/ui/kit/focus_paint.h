#pragma once

#include <QColor>
#include <QObject>

#include <initializer_list>

class QWidget;

namespace lekha::ui {

// The colour a box (or button) takes while it has the focus.
inline const QColor kFocusColour(255, 100, 100);
// The button colours of most windows: with the focus and without it.
inline const QColor kButtonFocusColour(255, 204, 204);
inline const QColor kButtonColour(240, 240, 240);

// Focus colouring: a box that gets the focus turns kFocusColour and turns white again when its
// text changes or it loses the focus (or only on one of the two, where a window says so). With
// NoFocusColour the box keeps the colour it has while it holds the focus.
class FocusPaint : public QObject {
public:
    enum Whiten {
        OnLeave = 1,
        OnChange = 2,
        OnLeaveOrChange = OnLeave | OnChange,
        NoFocusColour = 4
    };

    static void install(QWidget* w, int whiten = OnLeaveOrChange);
    static void install(std::initializer_list<QWidget*> widgets, int whiten = OnLeaveOrChange);
    // Buttons in the colours most windows give them: kButtonFocusColour with the focus,
    // kButtonColour without it.
    static void installButtons(std::initializer_list<QWidget*> buttons);

    static void paint(QWidget* w, const QColor& colour);
    static QColor colour(const QWidget* w);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FocusPaint(QObject* parent, int whiten, QColor focus = kFocusColour, QColor leave = Qt::white)
        : QObject(parent), m_whiten(whiten), m_focus(focus), m_leave(leave)
    {
    }
    int m_whiten;
    QColor m_focus;
    QColor m_leave;
};

}  // namespace lekha::ui
