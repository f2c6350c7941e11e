#pragma once

#include <QColor>
#include <QObject>

#include <initializer_list>

class QWidget;

namespace lekha::ui {

// The colour a box (or button) takes while it has the focus.
inline const QColor kFocusColour(255, 100, 100);

// Focus colouring: a box that gets the focus turns kFocusColour and turns white again when its
// text changes or it loses the focus (or only on one of the two, where a window says so).
class FocusPaint : public QObject {
public:
    enum Whiten { OnLeave = 1, OnChange = 2, OnLeaveOrChange = OnLeave | OnChange };

    static void install(QWidget* w, int whiten = OnLeaveOrChange);
    static void install(std::initializer_list<QWidget*> widgets, int whiten = OnLeaveOrChange);

    static void paint(QWidget* w, const QColor& colour);
    static QColor colour(const QWidget* w);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FocusPaint(QObject* parent, int whiten) : QObject(parent), m_whiten(whiten) {}
    int m_whiten;
};

}  // namespace lekha::ui
