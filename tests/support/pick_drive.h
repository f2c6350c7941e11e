#pragma once

// The keys a pick list's table presses, each into the control that has the focus when it is
// pressed: in the box, then in the list that Down stepped into.

#include "support/pick_lists.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QString>
#include <QTest>

#include <functional>

namespace lekha::test {

enum class PickKey {
    EnterEmpty,       // Enter on the empty box
    EnterEmptyTwice,  // and a second Enter
    Letters,          // the row's letters
    Refused,          // and "x", which no name continues
    Backspace,        // the longer text, Backspace
    TypedEnter,       // the taken text and Enter
    Esc,              // the letters, Esc
    EscNo,            // the letters, Esc answered No
    EscYes,           // the letters, Esc answered Yes
    Up,               // Up
    DownHidden,       // Down before anything is typed, the list hidden
    DownShown,        // the found text, Down
    ListEnter,        // and Enter in the list
    ListEsc,          // in the list, Esc
    ListEscNo,        // in the list, Esc answered No
    ListEscYes,       // in the list, Esc answered Yes
    ListLetter,       // in the list, "z"
    ListBackspace,    // in the list, Backspace
    ListUpAtFirst,    // in the list on its first entry, Up
    ListDownAtLast,   // in the list on its last entry, Down
    Click,            // the list opened by Enter, a click on its third entry
};

// What a table types: `letters` find a name, `longer` is a text Backspace shortens, `taken` a
// text Enter takes, `found` the text Down steps into the list from.
struct PickTexts {
    const char* letters;
    const char* longer;
    const char* taken;
    const char* found;
};

inline QString pickKeyName(PickKey k)
{
    return QString::number(static_cast<int>(k));
}

namespace detail {
inline void press(Qt::Key k)
{
    QTest::keyClick(QApplication::focusWidget(), k);
}
inline void typeText(const QString& text)
{
    for (QChar c : text) {
        if (c == u'\n')
            press(Qt::Key_Return);
        else
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
    }
}
}  // namespace detail

// Presses `k` as the row says; `answer` scripts the reply to the question Esc asks, where the
// window asks one.
inline void pressPickKey(PickKey k, const PickTexts& t, QAbstractItemView* list,
                         const std::function<void(bool)>& answer = {})
{
    using detail::press;
    using detail::typeText;
    const QString letters = QString::fromLatin1(t.letters);
    auto intoList = [&] {
        typeText(QString::fromLatin1(t.found));
        press(Qt::Key_Down);
    };
    auto inList = [&] { return QApplication::focusWidget() == list; };
    switch (k) {
        case PickKey::EnterEmpty:
            press(Qt::Key_Return);
            break;
        case PickKey::EnterEmptyTwice:
            press(Qt::Key_Return);
            press(Qt::Key_Return);
            break;
        case PickKey::Letters:
            typeText(letters);
            break;
        case PickKey::Refused:
            typeText(letters + u'x');
            break;
        case PickKey::Backspace:
            typeText(QString::fromLatin1(t.longer));
            press(Qt::Key_Backspace);
            break;
        case PickKey::TypedEnter:
            typeText(QString::fromLatin1(t.taken) + u'\n');
            break;
        case PickKey::Esc:
        case PickKey::EscNo:
        case PickKey::EscYes:
            typeText(letters);
            if (answer && k != PickKey::Esc)
                answer(k == PickKey::EscYes);
            press(Qt::Key_Escape);
            break;
        case PickKey::Up:
            press(Qt::Key_Up);
            break;
        case PickKey::DownHidden:
            press(Qt::Key_Down);
            break;
        case PickKey::DownShown:
            intoList();
            break;
        case PickKey::ListEnter:
            intoList();
            press(Qt::Key_Return);
            break;
        case PickKey::ListEsc:
        case PickKey::ListEscNo:
        case PickKey::ListEscYes:
            intoList();
            if (answer && k != PickKey::ListEsc)
                answer(k == PickKey::ListEscYes);
            press(Qt::Key_Escape);
            break;
        case PickKey::ListLetter:
            intoList();
            typeText(QStringLiteral("z"));
            break;
        case PickKey::ListBackspace:
            intoList();
            press(Qt::Key_Backspace);
            break;
        case PickKey::ListUpAtFirst:
            intoList();
            while (inList() && highlightedRow(list) > 0)
                press(Qt::Key_Up);  // onto the first entry
            press(Qt::Key_Up);
            break;
        case PickKey::ListDownAtLast:
            intoList();
            while (inList() && highlightedRow(list) < entryCount(list) - 1)
                press(Qt::Key_Down);  // onto the last entry
            press(Qt::Key_Down);
            break;
        case PickKey::Click:
            press(Qt::Key_Return);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entryRect(list, 2).center());
            break;
    }
    QCoreApplication::processEvents();
}

}  // namespace lekha::test
