// Each key of the account master's group box TXTGROUP and its list List1: what the list shows
// and highlights, what the box holds and where the cursor is after the key.
#include "engine/shell/session.h"
#include "support/next_entry.h"
#include "support/pick_keys.h"
#include "ui/masters/account_master_window.h"
#include "ui/masters/master_window_fixture.h"

namespace lekha::test {
namespace {

enum class Group {
    EnterEmpty,       // Enter on the empty box
    EnterEmptyTwice,  // and a second Enter
    Letters,          // "sun"
    Refused,          // "sunx"
    Backspace,        // "sund", Backspace
    TypedEnter,       // "sun" and Enter
    EscNo,            // "sun", Esc answered No
    EscYes,           // "sun", Esc answered Yes
    Up,               // Up
    DownHidden,       // Down before anything is typed, the list hidden
    DownShown,        // "sun", Down
    ListEnter,        // "sun", Down, Enter
    ListLetter,       // in the list, "z"
    ListBackspace,    // in the list, Backspace
    ListUpAtFirst,    // in the list on its first entry, Up
    ListDownAtLast,   // in the list on its last entry, Down
    Click,            // the list opened by Enter, a click on its third entry
};

struct GroupRow {
    Group key;
    Seen seen;
};

class AccountGroupKeys : public PickKeysTest<MasterWindowTest> {
protected:
    AccountGroupKeys() { messages->setDefaultAnswer(false); }
};

TEST_F(AccountGroupKeys, EachKeyOfTheGroupListInTheAccountMaster)
{
    const GroupRow rows[] = {
        // The first Enter on the empty box shows the list on its first group; the second takes
        // it, on to the opening balance.
        {Group::EnterEmpty, {true, "#0", "", "TXTGROUP"}},
        {Group::EnterEmptyTwice, {false, nullptr, "#0", "TXTOPBAL"}},
        // Typing finds the first group that begins with the text; Backspace makes no search.
        {Group::Letters, {true, "Sundry Creditors", "sun", "TXTGROUP"}},
        {Group::Refused, {true, "Sundry Creditors", "sun", "TXTGROUP"}},
        {Group::Backspace, {true, "Sundry Creditors", "sun", "TXTGROUP"}},
        {Group::TypedEnter, {false, nullptr, "Sundry Creditors", "TXTOPBAL"}},
        // Esc asks; after No the list shows again and the text stays.
        {Group::EscNo, {true, "Sundry Creditors", "sun", "TXTGROUP", true}},
        {Group::EscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        // Up leaves the blank box, which says so and keeps the cursor.
        {Group::Up, {false, nullptr, "", "TXTGROUP", true}},
        // Down on the hidden list shows it on its first group, the cursor staying in the box;
        // on the shown list it steps in past the group found last.
        {Group::DownHidden, {true, "#0", "", "TXTGROUP"}},
        {Group::DownShown, {true, "+Sundry Creditors", "sun", "List1"}},
        {Group::ListEnter, {false, nullptr, "+Sundry Creditors", "TXTOPBAL"}},
        // In the list only Enter acts; the arrows are the list's own.
        {Group::ListLetter, {true, "+Sundry Creditors", "sun", "List1"}},
        {Group::ListBackspace, {true, "+Sundry Creditors", "sun", "List1"}},
        // differs: Up on the first entry goes back to the box, src/ui/kit/pick_box.cpp:53, not
        // kept in the list at src/ui/masters/account_master_picks.cpp:27
        {Group::ListUpAtFirst, {true, "#0", "sun", "List1"}},
        {Group::ListDownAtLast, {true, "#last", "sun", "List1"}},
        {Group::Click, {true, "#2", "", "List1"}},
    };
    for (const GroupRow& r : rows) {
        SCOPED_TRACE("key " + std::to_string(static_cast<int>(r.key)));
        shell::pickListOpen() = false;  // as the program starts
        QPointer<QWidget> w = ui::AccountMasterWindow::open();
        activate(w);
        box("TXTCNAME")->setFocus();
        keys("Ravi Traders\nR1\n");
        ASSERT_EQ(focusName(), "TXTGROUP");
        const QStringList before = entries(list("List1"));
        ASSERT_GE(before.size(), 3) << before.join(u',').toStdString();
        auto intoList = [&] {
            keys("sun");
            key(Qt::Key_Down);
        };
        messages->clear();
        quitQuestion =
            QString::fromLatin1(r.key == Group::Up ? "GROUP NAME IS BLANK" : kQuitQuestion);
        switch (r.key) {
            case Group::EnterEmpty:
                enter();
                break;
            case Group::EnterEmptyTwice:
                enters(2);
                break;
            case Group::Letters:
                keys("sun");
                break;
            case Group::Refused:
                keys("sunx");
                break;
            case Group::Backspace:
                keys("sund");
                key(Qt::Key_Backspace);
                break;
            case Group::TypedEnter:
                keys("sun\n");
                break;
            case Group::EscNo:
            case Group::EscYes:
                keys("sun");
                messages->answer(r.key == Group::EscYes);
                key(Qt::Key_Escape);
                break;
            case Group::Up:
                key(Qt::Key_Up);
                break;
            case Group::DownHidden:
                key(Qt::Key_Down);
                break;
            case Group::DownShown:
                intoList();
                break;
            case Group::ListEnter:
                intoList();
                enter();
                break;
            case Group::ListLetter:
                intoList();
                keys("z");
                break;
            case Group::ListBackspace:
                intoList();
                key(Qt::Key_Backspace);
                break;
            case Group::ListUpAtFirst:
                intoList();
                while (focusName() == u"List1" && highlightedRow(list("List1")) > 0)
                    key(Qt::Key_Up);  // onto the first entry
                key(Qt::Key_Up);
                break;
            case Group::ListDownAtLast:
                intoList();
                while (focusName() == u"List1" && highlightedRow(list("List1")) < before.size() - 1)
                    key(Qt::Key_Down);  // onto the last entry
                key(Qt::Key_Down);
                break;
            case Group::Click:
                enter();
                clickEntry("List1", 2);
                break;
        }
        QCoreApplication::processEvents();
        QByteArray texts[2];
        const Seen seen = resolvedAfterNames(r.seen, before, texts);
        expectSeen(w, "TXTGROUP", "List1", seen, before, shown());
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace lekha::test
