#pragma once

#include "engine/config/configuration.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QLineEdit;

namespace lekha::ui {

class PickBox;
class PickList;

// One pick box of the fixed sale and purchase defaults with its floating list: a party box
// (accounts) or a type box (sale types). Typing searches the list from the start of the
// names; Enter, or Enter in the list, picks and moves on.
class FixedDefaultPick : public QObject {
public:
    enum class Kind { Party, Type };

    struct Setup {
        Kind kind;
        QLineEdit* box;
        const char* listName;
        // A party box's text is its fixed party as typed, so the entry windows start their
        // next bill with it at once, before UPDATE; a type box has none.
        std::optional<config::FixedParty> fixedParty;
        bool* openFlag;                 // the window's mark: Enter in the empty box opened the list
        QString* typePrefix = nullptr;  // a type box's matched prefix, shared by the type boxes
        std::function<void()> moveOn;   // focus to the box after this one
        std::function<void()> onF3;     // a party box opens the account master
    };

    explicit FixedDefaultPick(const Setup& setup);

    PickList* list() const;

    // The load's value: the box and its type-ahead text both take it (a blank one as empty).
    void setLoaded(const QString& text);

    // Enter in the box; true when the focus should move on.
    bool enterInBox();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool& openFlag();
    void keepFixedParty();
    bool isParty() const { return m_kind == Kind::Party; }

    void enterInList();
    bool pickAccount();

    Kind m_kind;
    QLineEdit* m_box;
    std::optional<config::FixedParty> m_fixedParty;
    bool* m_openFlag;
    std::function<void()> m_moveOn;
    std::function<void()> m_onF3;
    PickBox* m_pick;
};

}  // namespace lekha::ui
