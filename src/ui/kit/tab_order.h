#pragma once

#include <QStringList>
#include <QWidgetList>

#include <initializer_list>
#include <span>

class QWidget;

namespace lekha::ui {

// A window's Tab order given as its controls' names, first to last, where a window's design
// lists it as data: a name the window has no control of (or none made yet) is passed over.
// Answers the controls it found, in that order.
QWidgetList tabByNames(QWidget* window, const QStringList& names);
QWidgetList tabByNames(QWidget* window, std::span<const char* const> names);
QWidgetList tabByNames(QWidget* window, std::initializer_list<const char*> names);

}  // namespace lekha::ui
