// Each key of the account master's group box TXTGROUP and its list List1: what the list shows
// and highlights, what the box holds and where the cursor is after the key.
#include "engine/base/session.h"
#include "engine/base/program_values.h"
#include "support/next_entry.h"
#include "support/pick_drive.h"
#include "support/pick_keys.h"
#include "support/typed_controls.h"
#include "ui/kit/pick_box.h"
#include "ui/masters/account_master_window.h"
#include "ui/masters/master_window_fixture.h"

namespace lekha::test {
namespace {

struct GroupRow {
    PickKey key;
    Seen seen;
};

class AccountGroupKeys : public PickKeysTest<MasterWindowTest> {
protected:
    ui::AccountMasterWindow::Controls controls() const
    {
        return controlsOf<ui::AccountMasterWindow>(window);
    }
    AccountGroupKeys() { messages->setDefaultAnswer(false); }
};

TEST_F(AccountGroupKeys, EachKeyOfTheGroupListInTheAccountMaster)
{
    const GroupRow rows[] = {
        // The first Enter on the empty box shows the list on its first group; the second takes
        // it, on to the opening balance.
        {PickKey::EnterEmpty, {true, "#0", "", "TXTGROUP"}},
        {PickKey::EnterEmptyTwice, {false, nullptr, "#0", "TXTOPBAL"}},
        // Typing finds the first group that begins with the text; Backspace makes no search.
        {PickKey::Letters, {true, "Sundry Creditors", "sun", "TXTGROUP"}},
        {PickKey::Refused, {true, "Sundry Creditors", "sun", "TXTGROUP"}},
        {PickKey::Backspace, {true, "Sundry Creditors", "sun", "TXTGROUP"}},
        {PickKey::TypedEnter, {false, nullptr, "Sundry Creditors", "TXTOPBAL"}},
        // Esc asks; after No the list shows again and the text stays.
        {PickKey::EscNo, {true, "Sundry Creditors", "sun", "TXTGROUP", true}},
        {PickKey::EscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        // Up leaves the blank box, which says so and keeps the cursor.
        {PickKey::Up, {false, nullptr, "", "TXTGROUP", true}},
        // Down on the hidden list shows it on its first group, the cursor staying in the box;
        // on the shown list it steps in past the group found last.
        {PickKey::DownHidden, {true, "#0", "", "TXTGROUP"}},
        {PickKey::DownShown, {true, "+Sundry Creditors", "sun", "List1"}},
        {PickKey::ListEnter, {false, nullptr, "+Sundry Creditors", "TXTOPBAL"}},
        // In the list only Enter acts; the arrows are the list's own.
        {PickKey::ListLetter, {true, "+Sundry Creditors", "sun", "List1"}},
        {PickKey::ListBackspace, {true, "+Sundry Creditors", "sun", "List1"}},
        {PickKey::ListUpAtFirst, {true, "#0", "sun", "List1"}},
        {PickKey::ListDownAtLast, {true, "#last", "sun", "List1"}},
        {PickKey::Click, {true, "#2", "", "List1"}},
    };
    for (const GroupRow& r : rows) {
        SCOPED_TRACE("key " + std::to_string(static_cast<int>(r.key)));
        shell::pickListOpen() = false;  // as the program starts
        QPointer<QWidget> w = ui::AccountMasterWindow::open();
        activate(w);
        controls().name.setFocus();
        keys("Ravi Traders\nR1\n");
        ASSERT_EQ(focusName(), "TXTGROUP");
        const QStringList before = entries(controls().groups.list());
        ASSERT_GE(before.size(), 3) << before.join(u',').toStdString();
        messages->clear();
        quitQuestion =
            QString::fromLatin1(r.key == PickKey::Up ? "GROUP NAME IS BLANK" : kQuitQuestion);
        pressPickKey(r.key, PickTexts{"sun", "sund", "sun", "sun"}, controls().groups.list(),
                     [this](bool yes) { messages->answer(yes); });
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
