// Each key of the account list's filters, the district box TXTAD3 with its list LIST2 (Mandya,
// Mysuru, Salem) and the product group box TXT_P_GROUP with its list GLIST (Dal, Oil, Rice),
// both found by their beginning: what the list shows and highlights, what the box holds and
// where the cursor is after the key. The boxes know no arrow keys and take Esc as a character;
// a list is reached by a click.
#include "engine/base/session.h"
#include "engine/base/program_values.h"
#include "engine/db/database.h"
#include "support/code_masters.h"
#include "support/pick_drive.h"
#include "support/pick_keys.h"
#include "ui/masters/account_list_window.h"
#include "ui/masters/master_window_fixture.h"

#include <array>

namespace lekha::test {
namespace {

struct FilterRow {
    PickKey key;
    Seen seen;
    std::array<Qt::Key, 3> then{Qt::Key_unknown, Qt::Key_unknown, Qt::Key_unknown};
};

class AccountListPickKeys : public PickKeysTest<MasterWindowTest> {
protected:
    AccountListPickKeys()
    {
        addProductGroup("Dal");
        messages->setDefaultAnswer(false);
    }

    void drive(const FilterRow& r, const char* boxName, const char* listName,
               const QStringList& names, const PickTexts& t)
    {
        shell::pickListOpen() = false;  // as the program starts
        QPointer<QWidget> w = ui::AccountListWindow::open();
        activate(w);
        box(boxName)->setFocus();
        const QStringList before = entries(list(listName));
        ASSERT_EQ(before, names);
        messages->clear();
        pressPickKey(r.key, t, list(listName));
        for (Qt::Key k : r.then)
            if (k != Qt::Key_unknown)
                key(k);
        QCoreApplication::processEvents();
        expectSeen(w, boxName, listName, r.seen, before, shown());
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

using K = std::array<Qt::Key, 3>;
const Qt::Key none = Qt::Key_unknown;

TEST_F(AccountListPickKeys, EachKeyOfTheDistrictListInTheAccountList)
{
    const FilterRow rows[] = {
        {PickKey::EnterEmpty, {true, "#0", "", "TXTAD3"}},
        // The second Enter takes the first district and lists its accounts, the cursor staying.
        {PickKey::EnterEmptyTwice, {false, nullptr, "#0", "TXTAD3"}},
        {PickKey::Letters, {true, "Salem", "s", "TXTAD3"}},
        {PickKey::Refused, {true, "Salem", "s", "TXTAD3"}},
        // Backspace searches nothing: the highlight stays.
        {PickKey::Backspace, {true, "Mysuru", "m", "TXTAD3"}},
        {PickKey::TypedEnter, {false, nullptr, "Mysuru", "TXTAD3"}},
        // Esc is a character no district goes on with: refused, nothing asked.
        {PickKey::Esc, {true, "Salem", "s", "TXTAD3"}},
        {PickKey::Up, {false, nullptr, "", "TXTAD3"}},
        {PickKey::DownHidden, {false, nullptr, "", "TXTAD3"}},
        {PickKey::DownShown, {true, nullptr, "my", "TXTAD3"}},
        // The list opened by Enter, a click on its third district.
        {PickKey::Click, {true, "#2", "", "LIST2"}},
        // Enter in the list takes the district, the list hidden.
        {PickKey::Click, {false, nullptr, "#2", nullptr}, K{Qt::Key_Return, none, none}},
        // Any other character hides it.
        {PickKey::Click, {false, nullptr, "", nullptr}, K{Qt::Key_Escape, none, none}},
        {PickKey::Click, {false, nullptr, "", nullptr}, K{Qt::Key_M, none, none}},
        {PickKey::Click, {false, nullptr, "", nullptr}, K{Qt::Key_Backspace, none, none}},
        // The arrows move in the list; Up on its first entry hides it, back to the box.
        {PickKey::Click, {true, "#1", "", "LIST2"}, K{Qt::Key_Up, none, none}},
        {PickKey::Click, {false, nullptr, "", "TXTAD3"}, K{Qt::Key_Up, Qt::Key_Up, Qt::Key_Up}},
        {PickKey::Click, {true, "#last", "", "LIST2"}, K{Qt::Key_Down, none, none}},
    };
    for (const FilterRow& r : rows) {
        SCOPED_TRACE("key " + std::to_string(static_cast<int>(r.key)) + " then " +
                     std::to_string(r.then[0]) + "," + std::to_string(r.then[1]));
        drive(r, "TXTAD3", "LIST2", {"Mandya", "Mysuru", "Salem"}, {"s", "my", "my", "my"});
    }
}

TEST_F(AccountListPickKeys, EachKeyOfTheProductGroupListInTheAccountList)
{
    const FilterRow rows[] = {
        {PickKey::EnterEmpty, {true, "#0", "", "TXT_P_GROUP"}},
        // The second Enter takes the first group and lists its accounts, the cursor staying.
        {PickKey::EnterEmptyTwice, {false, nullptr, "#0", "TXT_P_GROUP"}},
        {PickKey::Letters, {true, "Rice", "r", "TXT_P_GROUP"}},
        {PickKey::Refused, {true, "Rice", "r", "TXT_P_GROUP"}},
        {PickKey::Backspace, {true, "Rice", "r", "TXT_P_GROUP"}},
        {PickKey::TypedEnter, {false, nullptr, "Rice", "TXT_P_GROUP"}},
        // Esc is typed like any other key, and dropped: nothing asked.
        {PickKey::Esc, {true, "Rice", "r", "TXT_P_GROUP"}},
        {PickKey::Up, {false, nullptr, "", "TXT_P_GROUP"}},
        {PickKey::DownHidden, {false, nullptr, "", "TXT_P_GROUP"}},
        {PickKey::Click, {true, "#2", "", "GLIST"}},
        // Enter in the list takes the group, the list hidden.
        {PickKey::Click, {false, nullptr, "#2", nullptr}, K{Qt::Key_Return, none, none}},
        // The list's other keys do nothing.
        {PickKey::Click, {true, "#2", "", "GLIST"}, K{Qt::Key_Escape, none, none}},
        {PickKey::Click, {true, nullptr, "", "GLIST"}, K{Qt::Key_D, none, none}},
        {PickKey::Click, {true, "#2", "", "GLIST"}, K{Qt::Key_Backspace, none, none}},
        // The arrows move in the list; Up on its first entry hides it, back to the box.
        {PickKey::Click, {true, "#1", "", "GLIST"}, K{Qt::Key_Up, none, none}},
        {PickKey::Click,
         {false, nullptr, "", "TXT_P_GROUP"},
         K{Qt::Key_Up, Qt::Key_Up, Qt::Key_Up}},
        {PickKey::Click, {true, "#last", "", "GLIST"}, K{Qt::Key_Down, none, none}},
    };
    for (const FilterRow& r : rows) {
        SCOPED_TRACE("key " + std::to_string(static_cast<int>(r.key)) + " then " +
                     std::to_string(r.then[0]) + "," + std::to_string(r.then[1]));
        drive(r, "TXT_P_GROUP", "GLIST", {"Dal", "Oil", "Rice"}, {"r", "ri", "ri", "r"});
    }
}

}  // namespace
}  // namespace lekha::test
