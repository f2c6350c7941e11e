// Each key, in the order and the warranty claim windows, of the customer box TXT_CU_NAME with its
// list List2, and of its staff box TXTNAME with its list wlist: what the list shows and highlights,
// what the box holds and where the cursor is. The customer list finds the names that hold the typed
// text, the staff list those that begin with it; neither box asks anything on Esc.
#include "engine/shell/session.h"
#include "support/next_entry.h"
#include "support/pick_keys.h"
#include "ui/entry/order_window_fixture.h"

namespace lekha::test {
namespace {

enum class Pick {
    EnterEmpty,       // Enter on the empty box
    EnterEmptyTwice,  // and a second Enter
    Letters,          // a text a name holds
    Refused,          // and a letter no name continues
    Backspace,        // a longer text, Backspace
    TypedEnter,       // a text and Enter
    TypedCash,        // "cas" and Enter
    Esc,              // a text, Esc
    Up,               // Up
    DownHidden,       // Down before anything is typed
    DownAfterMatch,   // a text, Down
    ListEnter,        // in the list, Enter
    ListEsc,          // in the list, Esc
    ListLetter,       // in the list, a letter
    ListBackspace,    // in the list, Backspace
    ListUpAtFirst,    // in the list on its first entry, Up
    ListDownAtLast,   // in the list on its last entry, Down
    Click,            // the list opened by Enter, a click on its third entry
};

struct PickRow {
    Pick key;
    Seen seen;
};

// The order and the warranty claim run the same boxes.
const entry::OrderKind* const kWindows[] = {&entry::kOrderKind, &entry::kClaimKind};

class OrderPickKeys : public PickKeysTest<OrderWindowTest> {
protected:
    OrderPickKeys()
    {
        test::session().FDATE1 = QDate(2024, 4, 1);
        test::session().FDATE2 = QDate(2099, 3, 31);
    }

    // The row's key in the box `boxName` with its list `listName`; `typed` the text a row
    // types, `longer` the text Backspace shortens to it, `found` a text whose name is followed
    // by others, `refused` a letter no name continues.
    struct Texts {
        const char* typed;
        const char* longer;
        const char* found;
    };
    void drive(const PickRow& r, const entry::OrderKind& kind, const char* boxName,
               const char* listName, const Texts& t)
    {
        shell::pickListOpen() = false;  // as the program starts
        open(OrderWindow::Mode::Entry, kind);
        box(boxName)->setFocus();
        const QStringList before = entries(list(listName));
        ASSERT_GE(before.size(), 3) << before.join(u',').toStdString();
        auto intoList = [&] {
            keys(t.found);
            key(Qt::Key_Down);
        };
        messages->clear();
        switch (r.key) {
            case Pick::EnterEmpty:
                enter();
                break;
            case Pick::EnterEmptyTwice:
                enters(2);
                break;
            case Pick::Letters:
                keys(t.typed);
                break;
            case Pick::Refused:
                keys(QString::fromLatin1(t.typed) + u'x');
                break;
            case Pick::Backspace:
                keys(t.longer);
                key(Qt::Key_Backspace);
                break;
            case Pick::TypedEnter:
                keys(QString::fromLatin1(t.longer) + u'\n');
                break;
            case Pick::TypedCash:
                keys("cas\n");
                break;
            case Pick::Esc:
                keys(t.typed);
                key(Qt::Key_Escape);
                break;
            case Pick::Up:
                key(Qt::Key_Up);
                break;
            case Pick::DownHidden:
                key(Qt::Key_Down);
                break;
            case Pick::DownAfterMatch:
                intoList();
                break;
            case Pick::ListEnter:
                intoList();
                enter();
                break;
            case Pick::ListEsc:
                intoList();
                key(Qt::Key_Escape);
                break;
            case Pick::ListLetter:
                intoList();
                keys("z");
                break;
            case Pick::ListBackspace:
                intoList();
                key(Qt::Key_Backspace);
                break;
            case Pick::ListUpAtFirst:
                intoList();
                while (focusName() == listName && highlightedRow(list(listName)) > 0)
                    key(Qt::Key_Up);  // onto the first entry
                key(Qt::Key_Up);
                break;
            case Pick::ListDownAtLast:
                intoList();
                while (focusName() == listName &&
                       highlightedRow(list(listName)) < before.size() - 1)
                    key(Qt::Key_Down);  // onto the last entry
                key(Qt::Key_Down);
                break;
            case Pick::Click:
                enter();
                clickEntry(listName, 2);
                break;
        }
        QCoreApplication::processEvents();
        QByteArray texts[2];
        const Seen seen = resolvedAfterNames(r.seen, before, texts);
        expectSeen(QPointer<QWidget>(order), boxName, listName, seen, before, shown());
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(OrderPickKeys, EachKeyOfTheCustomerListInTheOrderAndTheClaim)
{
    const PickRow rows[] = {
        {Pick::EnterEmpty, {true, "#0", "", "TXT_CU_NAME"}},
        // A customer taken from the box goes on to the staff, the walk-in CASH to its address.
        {Pick::EnterEmptyTwice, {false, nullptr, "#0", "TXTNAME"}},
        {Pick::Letters, {true, "BALRAM", "ram", "TXT_CU_NAME"}},
        {Pick::Refused, {true, "BALRAM", "ram", "TXT_CU_NAME"}},
        {Pick::Backspace, {true, "RAMESH", "ram", "TXT_CU_NAME"}},
        {Pick::TypedEnter, {false, nullptr, "RAMESH", "TXTNAME"}},
        {Pick::TypedCash, {false, nullptr, "CASH", "TXTAD1"}},
        // Esc is a character no name holds: dropped, and nothing asked.
        {Pick::Esc, {true, "BALRAM", "ram", "TXT_CU_NAME"}},
        {Pick::Up, {false, nullptr, "", "TXT_MOB"}},
        // Down shows the list and steps into it past the name found last.
        {Pick::DownHidden, {true, "#1", "", "List2"}},
        {Pick::DownAfterMatch, {true, "+RAMESH", "rame", "List2"}},
        // Enter in the list takes its name and goes on to the staff, CASH as well.
        {Pick::ListEnter, {false, nullptr, "+RAMESH", "TXTNAME"}},
        // Any other key in the list goes on to the staff, the list left shown.
        {Pick::ListEsc, {true, nullptr, "rame", "TXTNAME"}},
        {Pick::ListLetter, {true, nullptr, "rame", "TXTNAME"}},
        {Pick::ListBackspace, {true, nullptr, "rame", "TXTNAME"}},
        // differs: Up on the first entry goes back to the box, the sale's way set by
        // src/ui/entry/order_window.cpp:146 (src/ui/kit/pick_box.cpp:53)
        {Pick::ListUpAtFirst, {true, "#0", "rame", "List2"}},
        {Pick::ListDownAtLast, {true, "#last", "rame", "List2"}},
        {Pick::Click, {true, "#2", "", "List2"}},
    };
    for (const entry::OrderKind* kind : kWindows)
        for (const PickRow& r : rows) {
            SCOPED_TRACE((kind == &entry::kOrderKind ? "order key " : "claim key ") +
                         std::to_string(static_cast<int>(r.key)));
            drive(r, *kind, "TXT_CU_NAME", "List2", {"ram", "rame", "rame"});
        }
}

TEST_F(OrderPickKeys, EachKeyOfTheStaffListInTheOrderAndTheClaim)
{
    // The staff: Mysuru, Mandya and Salem.
    const PickRow rows[] = {
        // Enter on the empty box steps into the list on its first name.
        {Pick::EnterEmpty, {true, "#0", "", "wlist"}},
        {Pick::Letters, {true, "Salem", "sa", "TXTNAME"}},
        {Pick::Refused, {true, "Salem", "sa", "TXTNAME"}},
        {Pick::Backspace, {true, "Salem", "sa", "TXTNAME"}},
        // Enter takes the highlighted name, on to the first line of the grid.
        {Pick::TypedEnter, {false, nullptr, "Salem", "MF2"}},
        // Esc is a character no name begins with: refused, and nothing asked.
        {Pick::Esc, {true, "Salem", "sa", "TXTNAME"}},
        // Up would go to the customer number box, which this window never shows: the cursor
        // stays in the staff box.
        {Pick::Up, {false, nullptr, "", "TXTNAME"}},
        {Pick::DownAfterMatch, {true, "+Mandya", "ma", "wlist"}},
        {Pick::ListEnter, {false, nullptr, "+Mandya", "MF2"}},
        // Enter is the list's only key of its own; the others are the list's.
        {Pick::ListEsc, {true, "+Mandya", "ma", "wlist"}},
        {Pick::ListLetter, {true, nullptr, "ma", "wlist"}},
        {Pick::ListBackspace, {true, "+Mandya", "ma", "wlist"}},
        // differs: Up on the first entry goes back to the box, src/ui/kit/pick_box.cpp:53, not
        // kept in the list at src/ui/entry/order_window.cpp:129
        {Pick::ListUpAtFirst, {true, "#0", "ma", "wlist"}},
        {Pick::ListDownAtLast, {true, "#last", "ma", "wlist"}},
        {Pick::Click, {true, "#2", "", "wlist"}},
    };
    for (const entry::OrderKind* kind : kWindows)
        for (const PickRow& r : rows) {
            SCOPED_TRACE((kind == &entry::kOrderKind ? "order key " : "claim key ") +
                         std::to_string(static_cast<int>(r.key)));
            drive(r, *kind, "TXTNAME", "wlist", {"sa", "sal", "ma"});
        }
}

}  // namespace
}  // namespace lekha::test
