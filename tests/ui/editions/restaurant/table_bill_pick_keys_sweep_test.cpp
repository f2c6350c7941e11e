// Each key of the table bill's party box TXTNAME and its list wlist: what the list shows and
// highlights, what the box holds and where the cursor is after the key. Nothing asks: Esc in
// the box is a character no name begins with.
#include "engine/db/database.h"
#include "engine/shell/session.h"
#include "support/next_entry.h"
#include "support/pick_keys.h"
#include "ui/editions/restaurant/table_bill_window.h"
#include "ui/masters/master_window_fixture.h"

namespace lekha::test {
namespace {

enum class Party {
    EnterEmpty,       // Enter on the empty box
    EnterEmptyTwice,  // and a second Enter
    Letter,           // "e"
    Refused,          // "ex"
    Backspace,        // "el", Backspace
    TypedEnter,       // "el" and Enter
    Esc,              // "e", Esc
    Up,               // Up
    DownHidden,       // Down before anything is typed, the list hidden
    DownShown,        // "e", Down
    ListEnter,        // "e", Down, Enter
    ListEsc,          // in the list, Esc
    ListLetter,       // in the list, "z"
    ListBackspace,    // in the list, Backspace
    ListUpAtFirst,    // in the list on its first entry, Up
    ListDownAtLast,   // in the list on its last entry, Down
    Click,            // the list opened by Enter, a click on its third entry
};

struct PartyRow {
    Party key;
    Seen seen;
};

class TableBillPartyKeys : public PickKeysTest<MasterWindowTest> {
protected:
    TableBillPartyKeys()
    {
        file.exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP) VALUES "
                                 "('BALRAM', 'Sundry Debtors'), ('ELM', 'Sundry Debtors')")
                      .arg(db::yt("ACCOUNT")));
        messages->setDefaultAnswer(false);
    }
};

TEST_F(TableBillPartyKeys, EachKeyOfThePartyListInTheTableBill)
{
    const PartyRow rows[] = {
        {Party::EnterEmpty, {true, "#0", "", "TXTNAME"}},
        // The second Enter takes the first name, on to the grid's first line.
        {Party::EnterEmptyTwice, {false, nullptr, "#0", "MF2"}},
        // Typing finds the first name that begins with the text; Backspace makes no search.
        {Party::Letter, {true, "ELM", "e", "TXTNAME"}},
        {Party::Refused, {true, "ELM", "e", "TXTNAME"}},
        {Party::Backspace, {true, "ELM", "e", "TXTNAME"}},
        {Party::TypedEnter, {false, nullptr, "ELM", "MF2"}},
        {Party::Esc, {true, "ELM", "e", "TXTNAME"}},
        // Up would go to the table box, which the window never shows.
        {Party::Up, {std::nullopt, nullptr, "", "TXTNAME"}},
        // Down steps into the list only while it shows.
        // differs: Down shows the hidden list on its first name, the box's defaults at
        // src/ui/editions/restaurant/table_bill_window.cpp:103 (src/ui/kit/pick_box.h:242)
        {Party::DownHidden, {false, "#1", "", "TXTNAME"}},
        {Party::DownShown, {true, "+ELM", "e", "wlist"}},
        {Party::ListEnter, {false, nullptr, "+ELM", "MF2"}},
        // Enter is the list's only key; the others are the list's own.
        {Party::ListEsc, {true, "+ELM", "e", "wlist"}},
        {Party::ListLetter, {true, nullptr, "e", "wlist"}},
        {Party::ListBackspace, {true, "+ELM", "e", "wlist"}},
        // differs: Up on the first entry goes back to the box, src/ui/kit/pick_box.cpp:53, not
        // kept in the list at src/ui/editions/restaurant/table_bill_window.cpp:103
        {Party::ListUpAtFirst, {true, "#0", "e", "wlist"}},
        {Party::ListDownAtLast, {true, "#last", "e", "wlist"}},
        {Party::Click, {true, "#2", "", "wlist"}},
    };
    for (const PartyRow& r : rows) {
        SCOPED_TRACE("key " + std::to_string(static_cast<int>(r.key)));
        shell::pickListOpen() = false;  // as the program starts
        QPointer<QWidget> w = ui::TableBillWindow::open();
        activate(w);
        box("TXTNAME")->setFocus();
        const QStringList before = entries(list("wlist"));
        ASSERT_GE(before.size(), 4) << before.join(u',').toStdString();
        auto intoList = [&] {
            keys("e");
            key(Qt::Key_Down);
        };
        messages->clear();
        switch (r.key) {
            case Party::EnterEmpty:
                enter();
                break;
            case Party::EnterEmptyTwice:
                enters(2);
                break;
            case Party::Letter:
                keys("e");
                break;
            case Party::Refused:
                keys("ex");
                break;
            case Party::Backspace:
                keys("el");
                key(Qt::Key_Backspace);
                break;
            case Party::TypedEnter:
                keys("el\n");
                break;
            case Party::Esc:
                keys("e");
                key(Qt::Key_Escape);
                break;
            case Party::Up:
                key(Qt::Key_Up);
                break;
            case Party::DownHidden:
                key(Qt::Key_Down);
                break;
            case Party::DownShown:
                intoList();
                break;
            case Party::ListEnter:
                intoList();
                enter();
                break;
            case Party::ListEsc:
                intoList();
                key(Qt::Key_Escape);
                break;
            case Party::ListLetter:
                intoList();
                keys("z");
                break;
            case Party::ListBackspace:
                intoList();
                key(Qt::Key_Backspace);
                break;
            case Party::ListUpAtFirst:
                intoList();
                while (focusName() == u"wlist" && highlightedRow(list("wlist")) > 0)
                    key(Qt::Key_Up);  // onto the first entry
                key(Qt::Key_Up);
                break;
            case Party::ListDownAtLast:
                intoList();
                while (focusName() == u"wlist" && highlightedRow(list("wlist")) < before.size() - 1)
                    key(Qt::Key_Down);  // onto the last entry
                key(Qt::Key_Down);
                break;
            case Party::Click:
                enter();
                clickEntry("wlist", 2);
                break;
        }
        QCoreApplication::processEvents();
        QByteArray texts[2];
        const Seen seen = resolvedAfterNames(r.seen, before, texts);
        expectSeen(w, "TXTNAME", "wlist", seen, before, shown());
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace lekha::test
