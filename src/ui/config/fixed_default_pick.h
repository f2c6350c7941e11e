#pragma once

#include "engine/shell/globals.h"

#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;
class QListWidget;

namespace lekha::ui {

class TextRestore;

// One pick box of the fixed sale and purchase defaults with its floating list: a party box
// (accounts) or a type box (sale types). Typing searches the list from the start of the
// names; Enter, or Enter in the list, picks and moves on.
class FixedDefaultPick : public QObject {
public:
    enum class Kind { Party, Type };

    struct Setup {
        Kind kind;
        QLineEdit* box;
        QListWidget* list;
        // A party box's type-ahead text is the fixed party in the globals itself, so the
        // entry windows start their next bill with it at once; a type box keeps its own.
        QString shell::Globals::*typeAheadGlobal = nullptr;
        bool shell::Globals::*openFlag;  // set while Enter in the empty box opened the list
        std::function<void()> moveOn;    // focus to the box after this one
        std::function<void()> onF3;      // a party box opens the account master
    };

    explicit FixedDefaultPick(const Setup& setup);

    // The load's value: the box and its type-ahead text both take it (a blank one as empty).
    void setLoaded(const QString& text);

    // Enter in the box; true when the focus should move on.
    bool enterInBox();

    const QString& typeAhead() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString& text();
    QString& matchedPrefix();
    bool& openFlag();
    bool isParty() const { return m_kind == Kind::Party; }

    void typed(const QString& character);
    void backspace();
    void down();
    void enterInList();
    bool pickAccount();
    void showList(int twipsBelowBox);
    void hideList();
    QString highlighted() const;

    Kind m_kind;
    QLineEdit* m_box;
    QListWidget* m_list;
    QString shell::Globals::*m_typeAheadGlobal;
    bool shell::Globals::*m_openFlag;
    std::function<void()> m_moveOn;
    std::function<void()> m_onF3;
    TextRestore* m_restore;

    QString m_ownText;    // a type box's type-ahead text
    QString m_ownPrefix;  // a party box's matched prefix
    int m_lastMatch = 0;
};

}  // namespace lekha::ui
