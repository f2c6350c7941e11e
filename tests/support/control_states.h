#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <initializer_list>
#include <string>

namespace lekha::test {

// What a control of a window shows after an action: its text, whether it takes the user's
// keys and whether it is on screen. A text of nullptr is not checked (a list, or a box whose
// text the row does not speak of).
struct Shows {
    const char* control;
    const char* text;
    bool enabled = true;
    int visible = 1;  // kShown, kHidden, or kEither where a frame around it decides
    bool readOnly = false;
};

inline constexpr bool kOn = true;
inline constexpr bool kOff = false;
inline constexpr int kShown = 1;
inline constexpr int kHidden = 0;
inline constexpr int kEither = -1;

inline QString shownText(const QWidget* w)
{
    if (auto* box = qobject_cast<const QLineEdit*>(w))
        return box->text();
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    return QString();
}

// The control `w` of `window` as `row` says, whatever `row` names; `action` names the row in
// a failure.
inline void expectShows(const QWidget* window, const char* action, const QWidget& w,
                        const Shows& row)
{
    const std::string name = w.objectName().toStdString();
    if (row.text) {
        EXPECT_EQ(shownText(&w), QString::fromUtf8(row.text)) << action << ": " << name;
    }
    EXPECT_EQ(w.isEnabled(), row.enabled) << action << ": " << name << " enabled";
    // A control is on screen when the window is: a hidden ancestor hides it.
    if (row.visible != kEither) {
        EXPECT_EQ(w.isVisibleTo(window->window()), row.visible == kShown)
            << action << ": " << name << " shown";
    }
    if (auto* box = qobject_cast<const QLineEdit*>(&w)) {
        EXPECT_EQ(box->isReadOnly(), row.readOnly) << action << ": " << name << " read-only";
    }
}

// Every row's control in `window`, found by its name, as the row says.
inline void expectShows(const QWidget* window, const char* action,
                        std::initializer_list<Shows> rows)
{
    for (const Shows& row : rows) {
        const auto* w = window->findChild<const QWidget*>(QString::fromLatin1(row.control));
        if (!w) {
            ADD_FAILURE() << action << ": no control " << row.control;
            continue;
        }
        expectShows(window, action, *w, row);
    }
}

inline QString focusedName()
{
    QWidget* f = QApplication::focusWidget();
    return f ? f->objectName() : QString();
}

}  // namespace lekha::test
