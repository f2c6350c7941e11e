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

// The keys of a grid cell's pick box and its list: the cell's own keys are pressed on the cell,
// the others in the box that Enter on the empty cell opened.
enum class CellPickKey {
    GridEnterEmpty,   // Enter on the empty cell (the box already open)
    EnterTakes,       // and Enter in the box
    GridLetter,       // a letter typed on the cell
    GridRefused,      // a letter no name begins with, typed on the cell
    GridFirstLetter,  // the first entry's letter, typed on the cell
    GridBackspace,    // Backspace on the empty cell
    Contains,         // a text held inside a name
    Letters,          // the row's letters
    Refused,          // letters no name holds
    Backspace,        // the longer text, Backspace
    TypedEnter,       // the taken text and Enter
    EscNo,            // the letters, Esc answered No
    EscYes,           // the letters, Esc answered Yes
    Up,               // Up
    DownShown,        // Down with nothing typed
    DownAfterMatch,   // the found text, Down
    ListEnter,        // in the list on its second entry, Enter
    ListEscNo,        // in the list, Esc answered No
    ListEscYes,       // in the list, Esc answered Yes
    ListUpAtFirst,    // in the list on its first entry, Up
    ListDownAtLast,   // in the list on its last entry, Down
    ListLetter,       // in the list, a letter
    ListBackspace,    // in the list, Backspace
    Click,            // a click on the list's third entry
};

// What a cell's table types for each of its keys.
struct CellPickTexts {
    const char* cellLetter;  // GridLetter
    const char* cellOther;   // GridRefused and GridFirstLetter
    const char* contains;
    const char* letters;  // Letters
    const char* refused;
    const char* longer;  // Backspace
    const char* taken;   // TypedEnter, before its Enter
    const char* esc;     // EscNo and EscYes
    const char* found;   // DownAfterMatch
    const char* listLetter;
};

// Whether `k` is pressed on the cell itself, before any box is open.
inline bool onPickCell(CellPickKey k)
{
    return k == CellPickKey::GridLetter || k == CellPickKey::GridRefused ||
           k == CellPickKey::GridFirstLetter || k == CellPickKey::GridBackspace;
}

// Presses `k` as the row says; `entries` is how many the list held before it, `answer` scripts
// the reply to the question Esc asks.
inline void pressCellPickKey(CellPickKey k, const CellPickTexts& t, QAbstractItemView* list,
                             qsizetype entries, const std::function<void(bool)>& answer)
{
    using detail::press;
    using detail::typeText;
    auto type = [](const char* text) { typeText(QString::fromLatin1(text)); };
    switch (k) {
        case CellPickKey::GridEnterEmpty:
            break;
        case CellPickKey::EnterTakes:
            press(Qt::Key_Return);
            break;
        case CellPickKey::GridLetter:
            type(t.cellLetter);
            break;
        case CellPickKey::GridRefused:
        case CellPickKey::GridFirstLetter:
            type(t.cellOther);
            break;
        case CellPickKey::GridBackspace:
            press(Qt::Key_Backspace);
            break;
        case CellPickKey::Contains:
            type(t.contains);
            break;
        case CellPickKey::Letters:
            type(t.letters);
            break;
        case CellPickKey::Refused:
            type(t.refused);
            break;
        case CellPickKey::Backspace:
            type(t.longer);
            press(Qt::Key_Backspace);
            break;
        case CellPickKey::TypedEnter:
            type(t.taken);
            press(Qt::Key_Return);
            break;
        case CellPickKey::EscNo:
        case CellPickKey::EscYes:
            type(t.esc);
            answer(k == CellPickKey::EscYes);
            press(Qt::Key_Escape);
            break;
        case CellPickKey::Up:
            press(Qt::Key_Up);
            break;
        case CellPickKey::DownShown:
            press(Qt::Key_Down);
            break;
        case CellPickKey::DownAfterMatch:
            type(t.found);
            press(Qt::Key_Down);
            break;
        case CellPickKey::ListEnter:
            press(Qt::Key_Down);
            press(Qt::Key_Return);
            break;
        case CellPickKey::ListEscNo:
        case CellPickKey::ListEscYes:
            press(Qt::Key_Down);
            answer(k == CellPickKey::ListEscYes);
            press(Qt::Key_Escape);
            break;
        case CellPickKey::ListUpAtFirst:
            press(Qt::Key_Down);
            press(Qt::Key_Up);  // onto the first entry
            press(Qt::Key_Up);
            break;
        case CellPickKey::ListDownAtLast:
            press(Qt::Key_Down);
            for (qsizetype i = 1; i < entries; ++i)
                press(Qt::Key_Down);
            break;
        case CellPickKey::ListLetter:
            press(Qt::Key_Down);
            type(t.listLetter);
            break;
        case CellPickKey::ListBackspace:
            press(Qt::Key_Down);
            press(Qt::Key_Backspace);
            break;
        case CellPickKey::Click:
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entryRect(list, 2).center());
            break;
    }
    QCoreApplication::processEvents();
}

}  // namespace lekha::test
