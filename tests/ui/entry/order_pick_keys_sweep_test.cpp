// Each key, in the order, the warranty claim and the order cancellation windows, of the customer
// box TXT_CU_NAME with its list List2, and of its staff box TXTNAME with its list wlist: what the
// list shows and highlights, what the box holds and where the cursor is. The customer list finds
// the names that hold the typed text, the staff list those that begin with it; neither box asks
// anything on Esc.
#include "engine/base/session.h"
#include "engine/base/program_values.h"
#include "support/next_entry.h"
#include "support/pick_drive.h"
#include "support/pick_keys.h"
#include "ui/entry/order_window_fixture.h"

namespace lekha::test {
namespace {

struct PickRow {
    PickKey key;
    Seen seen;
    const char* taken = nullptr;  // the text Enter takes, where the row types its own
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

    // The row's key in the box `boxName` with its list `listName`.
    void drive(const PickRow& r, const entry::OrderKind& kind, const char* boxName,
               const char* listName, PickTexts t, OrderWindow::Mode mode = OrderWindow::Mode::Entry)
    {
        shell::pickListOpen() = false;  // as the program starts
        open(mode, kind);
        box(boxName)->setFocus();
        const QStringList before = entries(list(listName));
        ASSERT_GE(before.size(), 3) << before.join(u',').toStdString();
        messages->clear();
        // Watched from before the key: a key that shuts the window deletes it.
        const QPointer<QWidget> shut(order);
        if (r.taken)
            t.taken = r.taken;
        pressPickKey(r.key, t, list(listName));
        QCoreApplication::processEvents();
        QByteArray texts[2];
        const Seen seen = resolvedAfterNames(r.seen, before, texts);
        expectSeen(shut, boxName, listName, seen, before, shown());
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(OrderPickKeys, EachKeyOfTheCustomerListInTheOrderAndTheClaim)
{
    const PickRow rows[] = {
        {PickKey::EnterEmpty, {true, "#0", "", "TXT_CU_NAME"}},
        // A customer taken from the box goes on to the staff, the walk-in CASH to its address.
        {PickKey::EnterEmptyTwice, {false, nullptr, "#0", "TXTNAME"}},
        {PickKey::Letters, {true, "BALRAM", "ram", "TXT_CU_NAME"}},
        {PickKey::Refused, {true, "BALRAM", "ram", "TXT_CU_NAME"}},
        {PickKey::Backspace, {true, "RAMESH", "ram", "TXT_CU_NAME"}},
        {PickKey::TypedEnter, {false, nullptr, "RAMESH", "TXTNAME"}},
        {PickKey::TypedEnter, {false, nullptr, "CASH", "TXTAD1"}, "cas"},
        // Esc is a character no name holds: dropped, and nothing asked.
        {PickKey::Esc, {true, "BALRAM", "ram", "TXT_CU_NAME"}},
        {PickKey::Up, {false, nullptr, "", "TXT_MOB"}},
        // Down shows the list and steps into it past the name found last.
        {PickKey::DownHidden, {true, "#1", "", "List2"}},
        {PickKey::DownShown, {true, "+RAMESH", "rame", "List2"}},
        // Enter in the list takes its name and goes on to the staff, CASH as well.
        {PickKey::ListEnter, {false, nullptr, "+RAMESH", "TXTNAME"}},
        // Any other key in the list goes on to the staff, the list left shown.
        {PickKey::ListEsc, {true, nullptr, "rame", "TXTNAME"}},
        {PickKey::ListLetter, {true, nullptr, "rame", "TXTNAME"}},
        {PickKey::ListBackspace, {true, nullptr, "rame", "TXTNAME"}},
        {PickKey::ListUpAtFirst, {true, "#0", "rame", "List2"}},
        {PickKey::ListDownAtLast, {true, "#last", "rame", "List2"}},
        {PickKey::Click, {true, "#2", "", "List2"}},
    };
    for (const entry::OrderKind* kind : kWindows)
        for (const PickRow& r : rows) {
            SCOPED_TRACE((kind == &entry::kOrderKind ? "order key " : "claim key ") +
                         std::to_string(static_cast<int>(r.key)));
            drive(r, *kind, "TXT_CU_NAME", "List2", {"ram", "rame", "rame", "rame"});
        }
}

TEST_F(OrderPickKeys, EachKeyOfTheStaffListInTheOrderAndTheClaim)
{
    // The staff: Mysuru, Mandya and Salem.
    const PickRow rows[] = {
        // Enter on the empty box steps into the list on its first name.
        {PickKey::EnterEmpty, {true, "#0", "", "wlist"}},
        {PickKey::Letters, {true, "Salem", "sa", "TXTNAME"}},
        {PickKey::Refused, {true, "Salem", "sa", "TXTNAME"}},
        {PickKey::Backspace, {true, "Salem", "sa", "TXTNAME"}},
        // Enter takes the highlighted name, on to the first line of the grid.
        {PickKey::TypedEnter, {false, nullptr, "Salem", "MF2"}},
        // Esc is a character no name begins with: refused, and nothing asked.
        {PickKey::Esc, {true, "Salem", "sa", "TXTNAME"}},
        // Up would go to the customer number box, which this window never shows: the cursor
        // stays in the staff box.
        {PickKey::Up, {false, nullptr, "", "TXTNAME"}},
        {PickKey::DownShown, {true, "+Mandya", "ma", "wlist"}},
        {PickKey::ListEnter, {false, nullptr, "+Mandya", "MF2"}},
        // Enter is the list's only key of its own; the others are the list's.
        {PickKey::ListEsc, {true, "+Mandya", "ma", "wlist"}},
        {PickKey::ListLetter, {true, nullptr, "ma", "wlist"}},
        {PickKey::ListBackspace, {true, "+Mandya", "ma", "wlist"}},
        {PickKey::ListUpAtFirst, {true, "#0", "ma", "wlist"}},
        {PickKey::ListDownAtLast, {true, "#last", "ma", "wlist"}},
        {PickKey::Click, {true, "#2", "", "wlist"}},
    };
    for (const entry::OrderKind* kind : kWindows)
        for (const PickRow& r : rows) {
            SCOPED_TRACE((kind == &entry::kOrderKind ? "order key " : "claim key ") +
                         std::to_string(static_cast<int>(r.key)));
            drive(r, *kind, "TXTNAME", "wlist", {"sa", "sal", "sal", "ma"});
        }
}

TEST_F(OrderPickKeys, EachKeyOfTheCustomerListInTheOrderCancellation)
{
    // The customers: BALRAM, CASH, RAMESH.
    const PickRow rows[] = {
        {PickKey::EnterEmpty, {true, "#0", "", "TXT_CU_NAME"}},
        // The second Enter takes the first customer, on to the staff.
        {PickKey::EnterEmptyTwice, {false, nullptr, "#0", "TXTNAME"}},
        {PickKey::Letters, {true, "BALRAM", "ram", "TXT_CU_NAME"}},
        {PickKey::Refused, {true, "BALRAM", "ram", "TXT_CU_NAME"}},
        // Backspace moves no highlight.
        {PickKey::Backspace, {true, "RAMESH", "ram", "TXT_CU_NAME"}},
        {PickKey::TypedEnter, {false, nullptr, "RAMESH", "TXTNAME"}},
        // The walk-in CASH goes to its address.
        {PickKey::TypedEnter, {false, nullptr, "CASH", "TXTAD1"}, "cas"},
        // Esc is a character no name holds: dropped, nothing asked.
        {PickKey::Esc, {true, "BALRAM", "ram", "TXT_CU_NAME"}},
        {PickKey::Up, {false, nullptr, "", "TXT_MOB"}},
        // Down shows the list and steps into it past the name matched last.
        {PickKey::DownHidden, {true, "#1", "", "List2"}},
        {PickKey::DownShown, {true, "+RAMESH", "rame", "List2"}},
        {PickKey::ListEnter, {false, nullptr, "+RAMESH", "TXTNAME"}},
        // Any other key in the list goes on to the staff.
        {PickKey::ListEsc, {true, nullptr, "rame", "TXTNAME"}},
        {PickKey::ListLetter, {true, nullptr, "rame", "TXTNAME"}},
        {PickKey::ListBackspace, {true, nullptr, "rame", "TXTNAME"}},
        // Up on the first entry stays in the list.
        {PickKey::ListUpAtFirst, {true, "#0", "rame", "List2"}},
        {PickKey::ListDownAtLast, {true, "#last", "rame", "List2"}},
        {PickKey::Click, {true, "#2", "", "List2"}},
    };
    for (const PickRow& r : rows) {
        SCOPED_TRACE("key " + std::to_string(static_cast<int>(r.key)));
        drive(r, entry::kOrderCancelKind, "TXT_CU_NAME", "List2", {"ram", "rame", "rame", "rame"},
              OrderWindow::Mode::Cancel);
    }
}

TEST_F(OrderPickKeys, EachKeyOfTheStaffListInTheOrderCancellation)
{
    const PickRow rows[] = {
        // Enter on the empty box steps into the list on its first name.
        {PickKey::EnterEmpty, {true, "#0", "", "wlist"}},
        {PickKey::Letters, {true, "Salem", "sa", "TXTNAME"}},
        {PickKey::Refused, {true, "Salem", "sa", "TXTNAME"}},
        {PickKey::Backspace, {true, "Salem", "sa", "TXTNAME"}},
        {PickKey::TypedEnter, {false, nullptr, "Salem", "MF2"}},
        // Esc is a character no name begins with: refused, nothing asked.
        {PickKey::Esc, {true, "Salem", "sa", "TXTNAME"}},
        // Up would go to the customer number box, never shown: the cursor stays.
        {PickKey::Up, {false, nullptr, "", "TXTNAME"}},
        // Down on a hidden list lights the second name; the cursor stays in the box.
        {PickKey::DownHidden, {false, "#1", "", "TXTNAME"}},
        {PickKey::DownShown, {true, "+Mandya", "ma", "wlist"}},
        {PickKey::ListEnter, {false, nullptr, "+Mandya", "MF2"}},
        // Enter is the list's only key of its own.
        {PickKey::ListEsc, {true, "+Mandya", "ma", "wlist"}},
        {PickKey::ListLetter, {true, nullptr, "ma", "wlist"}},
        {PickKey::ListBackspace, {true, "+Mandya", "ma", "wlist"}},
        // Up on the first entry stays in the list.
        {PickKey::ListUpAtFirst, {true, "#0", "ma", "wlist"}},
        {PickKey::ListDownAtLast, {true, "#last", "ma", "wlist"}},
        {PickKey::Click, {true, "#2", "", "wlist"}},
    };
    for (const PickRow& r : rows) {
        SCOPED_TRACE("key " + std::to_string(static_cast<int>(r.key)));
        drive(r, entry::kOrderCancelKind, "TXTNAME", "wlist", {"sa", "sal", "sal", "ma"},
              OrderWindow::Mode::Cancel);
    }
}

}  // namespace
}  // namespace lekha::test
