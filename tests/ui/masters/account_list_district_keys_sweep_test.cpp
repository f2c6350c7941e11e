// Each key of the account list's district filter TXTAD3 and its list LIST2 (the districts
// Mandya, Mysuru and Salem, found by their beginning): what the list shows and highlights, what
// the box holds and where the cursor is after the key. The box knows no arrow keys and takes
// Esc as a character; the list is reached by a click, and any key in it but Enter and the
// arrows hides it.
#include "engine/shell/session.h"
#include "support/pick_drive.h"
#include "support/pick_keys.h"
#include "ui/masters/account_list_window.h"
#include "ui/masters/master_window_fixture.h"

#include <array>

namespace lekha::test {
namespace {

struct DistrictRow {
    PickKey key;
    Seen seen;
    std::array<Qt::Key, 3> then{Qt::Key_unknown, Qt::Key_unknown, Qt::Key_unknown};
};

class AccountListDistrictKeys : public PickKeysTest<MasterWindowTest> {
protected:
    AccountListDistrictKeys() { messages->setDefaultAnswer(false); }
};

TEST_F(AccountListDistrictKeys, EachKeyOfTheDistrictListInTheAccountList)
{
    using K = std::array<Qt::Key, 3>;
    const Qt::Key none = Qt::Key_unknown;
    const DistrictRow rows[] = {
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
    for (const DistrictRow& r : rows) {
        SCOPED_TRACE("key " + std::to_string(static_cast<int>(r.key)) + " then " +
                     std::to_string(r.then[0]) + "," + std::to_string(r.then[1]));
        shell::pickListOpen() = false;  // as the program starts
        QPointer<QWidget> w = ui::AccountListWindow::open();
        activate(w);
        box("TXTAD3")->setFocus();
        const QStringList before = entries(list("LIST2"));
        ASSERT_EQ(before, (QStringList{"Mandya", "Mysuru", "Salem"}));
        messages->clear();
        pressPickKey(r.key, PickTexts{"s", "my", "my", "my"}, list("LIST2"));
        for (Qt::Key k : r.then)
            if (k != Qt::Key_unknown)
                key(k);
        QCoreApplication::processEvents();
        expectSeen(w, "TXTAD3", "LIST2", r.seen, before, shown());
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace lekha::test
