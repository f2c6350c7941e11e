// Which pick lists and boxes each key of the order window's Tab walk leaves on screen: the
// customer's name box with its party list, the staff box with its list, and the other boxes.
#include "ui/entry/order_window_fixture.h"
#include "ui/entry/shown_sweep.h"

#include <vector>

namespace lekha::test {
namespace {

class OrderKeysShownSweep : public ShownSweep<OrderWindowTest> {
protected:
    void drive(const WalkedWindow& w, std::span<const KnownShown> known,
               OrderWindow::Mode mode = OrderWindow::Mode::Entry,
               const entry::OrderKind& kind = entry::kOrderKind)
    {
        ShownSweep::drive(w, known, [this, mode, &kind] {
            open(mode, kind);
            return static_cast<QWidget*>(order);
        });
    }
};

// The party list holds the names that contain the typed text ("b" finds BALRAM); the staff list
// (Mandya, Mysuru, Salem) those that begin with it ("s" finds Salem). Neither box, nor either
// list, has a handler for the loss of the focus; an Esc in them is a typed key, which shows the
// box's list and is refused. The hidden customer-number box and its list are not built: no
// key reaches them.
const WalkedWindow kOrder = {
    "order",
    {"wlist", "List1", "Text2", "List2"},
    "TXT_MSG",
    "TXtad2",
    rowsOf({
        // Esc in the number box closes the window without a question.
        {"txtkot", nullptr, {"", "", "", "", "", "", "(closed)"}},
        {"txtdt", nullptr, kNone},
        // Enter on the empty name box shows the list, the focus kept; Up goes to the mobile
        // box; Down shows the list and steps into it.
        {"TXT_CU_NAME", nullptr, {"List2", "", "", "", "", "List2", "List2"}},
        // Enter takes BALRAM, the list hidden, on to the staff.
        {"TXT_CU_NAME", "b", {"", "List2", "List2", "List2", "List2", "List2", "List2"}},
        // In the party list: Enter takes the name; any other key sends the focus to the staff
        // box and leaves the list shown.
        {"TXT_CU_NAME", "b>", {"", "List2", "List2", "List2", "List2", "List2", "List2"}},
        {"TXT_MOB", nullptr, kNone},
        {"TXTAD1", nullptr, kNone},
        {"TXtad2", nullptr, kNone},
        {"Txtad3", nullptr, kNone},
        {"TXTDUE_AMT", nullptr, kNone},
        {"TXTDRCR", nullptr, kNone},
        // The staff box: Enter on it empty shows its list and steps into it; Up goes to the
        // hidden number box, Down only into a shown list.
        {"TXTNAME", nullptr, {"wlist", "", "", "", "", "", "wlist"}},
        {"TXTNAME", "s", {"", "wlist", "wlist", "wlist", "wlist", "wlist", "wlist"}},
        // In the staff list: Enter takes the name; it handles no other key.
        {"TXTNAME", "s>", {"", "wlist", "wlist", "wlist", "wlist", "wlist", "wlist"}},
        // The item grid: Enter on an empty description shows the product list and the editor;
        // a letter there ("Barcode" not chosen) shows both and searches ("c" finds CROWN); the
        // editor and the list handle no loss of the focus; Esc in either hides both.
        {"MF2", nullptr, {"List1 Text2", "", "", "", "", "", nullptr}},
        {"MF2",
         "c",
         {"", "List1 Text2", "List1 Text2", "List1 Text2", "List1 Text2", "List1 Text2", ""}},
        {"MF2",
         "c>",
         {"", "List1 Text2", "List1 Text2", "List1 Text2", "List1 Text2", "List1 Text2", ""}},
        {"TXT_MSG", nullptr, kNone},
        {"cmd_clear", nullptr, kNone},
    }),
};

// The order cancel and the claim windows run the order's name and staff boxes unchanged, and
// the window the same code for the three: the same differences in each.
std::vector<KnownShown> knownIn(const char* window, bool listToBoxOnBackTab)
{
    // The party list stays when its box or the list itself loses the focus; the window hides it
    // when the focus goes anywhere but the name box: left drawn, it would stand over the address
    // boxes the walk goes on to, as a list left over the item grid hid its cells.
    std::vector<KnownShown> known;
    for (Press p : {Press::Tab, Press::BackTab, Press::Click})
        known.push_back({window, "TXT_CU_NAME", "b", p, "", "leaving the box hides its list"});
    for (Press p : {Press::Tab, Press::BackTab, Press::Click})
        if (p != Press::BackTab || !listToBoxOnBackTab)
            known.push_back({window, "TXT_CU_NAME", "b>", p, "", "leaving the list hides it"});
    return known;
}

TEST_F(OrderKeysShownSweep, OrderWindow)
{
    drive(kOrder, knownIn("order", false));
}

TEST_F(OrderKeysShownSweep, OrderCancelWindow)
{
    WalkedWindow w = kOrder;
    w.window = "order cancel";
    drive(w, knownIn("order cancel", false), OrderWindow::Mode::Cancel);
}

// Shift+Tab from the claim's party list lands in its own name box, which keeps the list.
TEST_F(OrderKeysShownSweep, ClaimWindow)
{
    WalkedWindow w = kOrder;
    w.window = "claim";
    drive(w, knownIn("claim", true), OrderWindow::Mode::Entry, entry::kClaimKind);
}

}  // namespace
}  // namespace lekha::test
