// Each key of the party box TXTNAME and its list wlist in the purchase, sales return and
// purchase return bill edit windows: what the list shows and highlights, what the box holds and
// where the cursor is after the key. Esc in the box closes the window without a question.
#include "engine/shell/session.h"
#include "support/next_entry.h"
#include "support/pick_keys.h"
#include "ui/entry/bill_edit_fixture.h"

namespace lekha::test {
namespace {

enum class Party {
    EnterEmpty,       // Enter on the empty box
    EnterEmptyTwice,  // and a second Enter
    Letters,          // "gu"
    Refused,          // "gux"
    Backspace,        // "gup", Backspace
    TypedEnter,       // "gu" and Enter
    Esc,              // "gu", Esc
    UpOnSecond,       // the second name typed, Up
    UpOnThird,        // the third name typed, Up
    DownHidden,       // Down before anything is typed, the list hidden
    DownShown,        // "gu", Down
    ListEnter,        // "gu", Down, Enter
    ListEsc,          // in the list, Esc
    ListLetter,       // in the list, a letter
    ListBackspace,    // in the list, Backspace
    ListUpAtFirst,    // in the list on its first entry, Up
    ListDownAtLast,   // in the list on its last entry, Down
    Click,            // the list opened by Enter, a click on its third entry
};

struct PartyRow {
    const entry::EditMode* window;
    Party key;
    Seen seen;
};

class BillEditPartyKeys : public PickKeysTest<BillEditEntry> {};

TEST_F(BillEditPartyKeys, EachKeyOfThePartyListInTheBillEdits)
{
    std::vector<PartyRow> rows;
    auto both = [&](Party k, Seen seen) {
        for (const entry::EditMode* m :
             {&entry::kPurchaseEdit, &entry::kSalesReturnEdit, &entry::kPurchaseReturnEdit})
            rows.push_back({m, k, seen});
    };
    both(Party::EnterEmpty, {true, "#0", "", "TXTNAME"});
    // The second Enter takes the first name, on to the grid's first cell.
    both(Party::EnterEmptyTwice, {false, nullptr, "#0", "MF2"});
    // Typing finds the first name that begins with the text.
    both(Party::Letters, {true, "GUPTA TRADERS", "gu", "TXTNAME"});
    both(Party::Refused, {true, "GUPTA TRADERS", "gu", "TXTNAME"});
    both(Party::Backspace, {true, "GUPTA TRADERS", "gu", "TXTNAME"});
    both(Party::TypedEnter, {false, nullptr, "GUPTA TRADERS", "MF2"});
    both(Party::Esc, {std::nullopt, nullptr, nullptr, "closed"});
    // Up steps back into the list only from the third name on.
    both(Party::UpOnSecond, {true, "#1", nullptr, "TXTNAME"});
    both(Party::UpOnThird, {true, "#1", nullptr, "wlist"});
    // Down on a hidden list moves its highlight only, the cursor staying in the box.
    both(Party::DownHidden, {false, "#1", "", "TXTNAME"});
    both(Party::DownShown, {true, "+GUPTA TRADERS", "gu", "wlist"});
    both(Party::ListEnter, {false, nullptr, "+GUPTA TRADERS", "MF2"});
    // Any character in the list, Esc among them, goes to the grid's first cell; nothing asked.
    both(Party::ListEsc, {std::nullopt, nullptr, "gu", "MF2"});
    both(Party::ListLetter, {std::nullopt, nullptr, "gu", "MF2"});
    both(Party::ListBackspace, {std::nullopt, nullptr, "gu", "MF2"});
    // The arrows in the list are its own; a click only highlights.
    // differs: Up on the first entry goes back to the box, src/ui/kit/pick_box.cpp:53, not
    // kept in the list at src/ui/entry/bill_edit_layout.cpp:185
    both(Party::ListUpAtFirst, {true, "#0", "gu", "wlist"});
    both(Party::ListDownAtLast, {true, "#last", "gu", "wlist"});
    both(Party::Click, {true, "#2", "", "wlist"});

    for (const PartyRow& r : rows) {
        SCOPED_TRACE(std::string(r.window == &entry::kPurchaseEdit      ? "purchase"
                                 : r.window == &entry::kSalesReturnEdit ? "sales return"
                                                                        : "purchase return") +
                     " key " + std::to_string(static_cast<int>(r.key)));
        shell::pickListOpen() = false;  // as the program starts
        openEdit(*r.window);
        QPointer<QWidget> w = edit;
        box("TXTNAME")->setFocus();
        const QStringList before = test::entries(list("wlist"));
        ASSERT_GE(before.size(), 4) << before.join(u',').toStdString();
        auto intoList = [&] {
            keys("gu");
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
            case Party::Letters:
                keys("gu");
                break;
            case Party::Refused:
                keys("gux");
                break;
            case Party::Backspace:
                keys("gup");
                key(Qt::Key_Backspace);
                break;
            case Party::TypedEnter:
                keys("gu\n");
                break;
            case Party::Esc:
                keys("gu");
                key(Qt::Key_Escape);
                break;
            case Party::UpOnSecond:
                keys(before.value(1).toLower());
                key(Qt::Key_Up);
                break;
            case Party::UpOnThird:
                keys(before.value(2).toLower());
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
