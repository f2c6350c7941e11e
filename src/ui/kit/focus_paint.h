#pragma once

#include <QColor>
#include <QObject>

#include <initializer_list>

class QWidget;

namespace lekha::ui {

// The colour a box (or button) takes while it has the focus.
inline const QColor kFocusColour(255, 100, 100);

// Focus colouring: a box that gets the focus turns kFocusColour and turns white again when its
// text changes or it loses the focus.
class FocusPaint : public QObject {
public:
    static void install(QWidget* w);
    static void install(std::initializer_list<QWidget*> widgets);

    static void paint(QWidget* w, const QColor& colour);
    static QColor colour(const QWidget* w);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FocusPaint(QObject* parent) : QObject(parent) {}
};

}  // namespace lekha::ui
