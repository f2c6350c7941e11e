// Which pick lists, grids and frames each key of an entry or bill edit window's Tab walk leaves
// on screen: each box of the walk left by Enter, Tab, Shift+Tab, a click on another box, Up, Down
// and Esc answered No, on a new bill, again with a list the box's typing has opened, and from
// inside that list; the item, sundry and payment grids from their first cells.
#include "engine/masters/code_master.h"
#include "support/tab_walk.h"
#include "support/working_books.h"
#include "ui/dialogs/bill_information_dialog.h"
#include "ui/entry/bill_edit_fixture.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/entry_windows.h"
#include "ui/entry/shown_sweep.h"
#include "ui/kit/grid.h"

#include <QPointer>
#include <QTest>

#include <array>
#include <functional>
#include <vector>

namespace lekha::test {
namespace {

class KeysShownSweep : public ShownSweep<EntryWindowTest> {
protected:
    KeysShownSweep()
    {
        startAsNewShop();
        int code = 0;
        for (const char* name : {"IGST-TAXINCL.", "SGST-TAXINCL.", "STOCK TRANSFER"}) {
            masters::CodeEntry e;
            e.code = QString::number(++code);
            e.name = QString::fromLatin1(name);
            const masters::Result saved =
                masters::save(test::workingBooks(), masters::CodeMaster::SaleType, e);
            EXPECT_EQ(saved.outcome, masters::Outcome::Done) << saved.message.toStdString();
        }
        addSundry("PACKING", "Additive", "Absolute", 0);
    }

    void drive(const WalkedWindow& w, std::span<const KnownShown> known)
    {
        ShownSweep::drive(w, known, [this, &w] {
            masterOpeningsInBatchRows();
            return openEntryWindow(w.window);
        });
    }
};

// The sale window: the date (its leaving runs the next-field rule), the sale type (typing and
// Down show its list; Esc is typed ahead like any other key), the order number, the customer
// (Enter on the empty box and Down show its list, Esc hides it) and the address lines. No
// handler of these boxes hides a list that another key opened, but Esc and taking an entry.
const WalkedWindow kSale = {
    "sale",
    {"List2", "wlist", "List1", "Frame4", "SUNDLIST", "tlist", "MF3", "FRAME15", "Text2", "TEXT6",
     "TEXT10"},
    "TXT_MOB",
    "TXTAD1",
    rowsOf(
        {
            {"txtdt", nullptr, kNone},
            {"txtclp", nullptr, {"List2", "", "", "", "", "List2", "List2"}},
            {"txtclp", "s", {"", "List2", "List2", "List2", "List2", "List2", "List2"}},
            {"TXTCODE", nullptr, kNone},
            {"TXTNAME", nullptr, {"wlist", "", "", "", "", "wlist", ""}},
            {"TXTNAME", "r", {"", "wlist", "wlist", "wlist", "wlist", "wlist", ""}},
            // With "Others" a typed name shows no list and Enter goes on to the address; Down
            // still opens the list.
            {"TXTNAME", "@x", {"", "", "", "", "", "wlist", ""}},
            // In the customer list (on its second name): it has no handler for the loss of the
            // focus; Esc answered No hides it and then, as any other key there, goes to the items.
            {"TXTNAME", "r>", {"", "wlist", "wlist", "wlist", "wlist", "wlist", ""}},
            // In the type list: nothing hides it but a pick.
            {"txtclp", "s>", {"", "List2", "List2", "List2", "List2", "List2", "List2"}},
            {"TXTAD1", nullptr, kNone},
            {"TXtad2", nullptr, kNone},
            {"Txtad3", nullptr, kNone},
            // The first cell of the items: Enter on it empty opens the product box; what Esc
            // answered No does is left open.
            // A digit on the first line's quantity opens the cell editor over it; the editor has
            // no handler for the loss of the focus, and Enter takes the figure and hides it.
            {"MF2", "}}}5", {"", "Text2", "Text2", "Text2", nullptr, nullptr, nullptr}},
            {"MF2", nullptr, {"List1 Frame4", "", "", "", "", "", nullptr}},
            // F2 from the items, with no sundries asked for, leads to the payment modes' first
            // cell: Enter on it empty opens the account box and the list under it.
            {"MF2", "#", {"tlist TEXT10", "", "", "", "", "", ""}},
            // The sundries' first cell: Enter on it empty opens the name box and the list under it;
            // Esc answered No runs only the quit routine.
            {"MF6", nullptr, {"SUNDLIST TEXT6", "", "", "", "", "", ""}},
            // The payment boxes below the payment modes: the mode box handles no key, so typing
            // there shows no list; the paid amount and the dues only move on Up.
            {"TXTPAYMOD", nullptr, kNone},
            {"TXTPAYMOD", "c", kNone},
            {"TXTPAYMENT", nullptr, kNone},
            {"TXTDUES", nullptr, kNone},
        },
        {
            // A click on the items: their focus hides the customer list, not the type list.
            {"TXTNAME", "r", Press::ClickItems, ""},
            {"txtclp", "s", Press::ClickItems, "List2"},
        }),
};

// The purchase window: the date, the code box, the type (typing, Esc among the keys, shows its
// list; Up and Down have no handler), the supplier (Down moves a hidden list's selection without
// showing it; Esc answered No goes on as a typed key and shows the list; the item grid's focus
// hides it), the address lines, the item grid's first cell (Enter, and Esc answered No as a key
// with "Barcode" chosen, open the product box), the party bill number, the payment mode (its
// list hides when the list itself loses the focus), the paid amount and the dues.
const WalkedWindow kPurchase = {
    "purchase",
    {"List2", "wlist", "List1", "Frame4", "SUNDLIST", "tlist", "MF3", "FRAME15", "Text2", "TEXT6"},
    "TXTCHQDD",
    "TXTDUES",
    rowsOf(
        {
            {"txtdt", nullptr, kNone},
            {"TXTCODE", nullptr, kNone},
            {"txtclp", nullptr, {"List2", "", "", "", "", "", "List2"}},
            {"txtclp", "s", {"", "List2", "List2", "List2", "List2", "List2", "List2"}},
            {"TXTNAME", nullptr, {"wlist", "", "", "", "", "", "wlist"}},
            {"TXTNAME", "r", {"", "wlist", "wlist", "wlist", "wlist", "wlist", "wlist"}},
            {"TXTAD1", nullptr, kNone},
            {"TXtad2", nullptr, kNone},
            {"Txtad3", nullptr, kNone},
            // A digit on the first line's quantity opens the cell editor over it; the editor has
            // no handler for the loss of the focus, and Enter takes the figure and hides it.
            {"MF2", "}}}5", {"", "Text2", "Text2", "Text2", nullptr, nullptr, nullptr}},
            {"MF2", nullptr, {"List1 Frame4", "", "", "", "", "", "List1 Frame4"}},
            {"TXTCHQDD", nullptr, kNone},
            {"TXTPAYMOD", nullptr, {"tlist", "", "", "", "", "", "tlist"}},
            {"TXTPAYMOD", "c", {"", "tlist", "tlist", "tlist", "tlist", "tlist", "tlist"}},
            // In the payment list: its loss of the focus hides it; Esc answered No only asks.
            {"TXTPAYMOD", "c>", {"", "", "", "", "tlist", "tlist", ""}},
            // In the supplier list: its loss of the focus leaves it shown, where Tab leads is not
            // told (the items' focus would hide it); Esc answered No hides it and then, as any
            // other key there, goes to the items.
            {"TXTNAME", "r>", {"", nullptr, nullptr, "wlist", "wlist", "wlist", ""}},
            {"TXTPAYMENT", nullptr, kNone},
            {"TXTDUES", nullptr, kNone},
            // The sundries' first cell, reached by F2 from the items: Enter on it empty opens the
            // name box and the list under it; what Esc answered No does there is left open.
            {"MF2", "#", {"SUNDLIST TEXT6", "", "", "", "", "", nullptr}},
        },
        {
            // A click on the items: their focus hides the party and payment lists.
            {"TXTNAME", "r", Press::ClickItems, ""},
            {"TXTPAYMOD", "c", Press::ClickItems, ""},
            {"txtclp", "s", Press::ClickItems, "List2"},
        }),
};

// The watched controls of the one-box windows.
const std::vector<const char*> kOneBoxWatched = {"List2", "wlist", "List1",   "Frame4", "SUNDLIST",
                                                 "tlist", "MF3",   "FRAME15", "Text2",  "TEXT6"};

// The sales return: leaving the date goes on to the code box; the type list is shown by typing
// (Esc among the keys) and stays when the box is left; Down steps into a shown list only; Esc
// answered No in the name box leaves its list hidden; Esc answered No in the payment-mode box
// goes on as a typed key and shows the list again.
const WalkedWindow kSalesReturn = {
    "sales return",
    kOneBoxWatched,
    "TXTDUES",
    "TXTAD1",
    rowsOf(
        {
            {"txtdt", nullptr, kNone},
            {"TXTCODE", nullptr, kNone},
            {"txtclp", nullptr, {"List2", "", "", "", "", "", "List2"}},
            {"txtclp", "s", {"", "List2", "List2", "List2", "List2", "List2", "List2"}},
            {"TXTNAME", nullptr, {"wlist", "", "", "", "", "", ""}},
            {"TXTNAME", "r", {"", "wlist", "wlist", "wlist", "wlist", "wlist", ""}},
            // With "Others" a typed name shows no list; Enter goes on to the address.
            {"TXTNAME", "@x", {"", "", "", "", "", "", ""}},
            {"TXTAD1", nullptr, kNone},
            {"TXtad2", nullptr, kNone},
            {"Txtad3", nullptr, kNone},
            {"TXTPAYMOD", nullptr, {"tlist", "", "", "", "", "", "tlist"}},
            {"TXTPAYMOD", "c", {"", "tlist", "tlist", "tlist", "tlist", "tlist", "tlist"}},
            // In the payment list: its loss of the focus hides it; Esc answered No only asks.
            {"TXTPAYMOD", "c>", {"", "", "", "", "tlist", "tlist", ""}},
            // A digit on the first line's quantity opens the cell editor over it; the editor has
            // no handler for the loss of the focus, and Enter takes the figure and hides it.
            {"MF2", "}}}5", {"", "Text2", "Text2", "Text2", nullptr, nullptr, nullptr}},
            {"MF2", nullptr, {"List1 Frame4", "", "", "", "", "", nullptr}},
            {"TXTPAYMENT", nullptr, kNone},
            {"TXTDUES", nullptr, kNone},
            // The sundries' first cell, reached by F2 from the items: Enter on it empty opens the
            // name box and the list under it; Esc answered No runs only the quit routine.
            {"MF2", "#", {"SUNDLIST TEXT6", "", "", "", "", "", ""}},
        },
        {
            // A click on the items: their focus hides the party and payment lists.
            {"TXTNAME", "r", Press::ClickItems, ""},
            {"TXTPAYMOD", "c", Press::ClickItems, ""},
            {"txtclp", "s", Press::ClickItems, "List2"},
        }),
};

// The purchase return: the type box as the sales return's; the name box is the purchase
// window's (Esc answered No goes on as a typed key and shows the list); the payment-mode box's
// keys are the sales return's, whose Esc answered No goes on as a key no entry matches and shows
// the list.
const WalkedWindow kPurchaseReturn = {
    "purchase return",
    kOneBoxWatched,
    "TXTDUES",
    "TXTAD1",
    rowsOf(
        {
            {"txtdt", nullptr, kNone},
            {"TXTCODE", nullptr, kNone},
            {"txtclp", nullptr, {"List2", "", "", "", "", "", "List2"}},
            {"txtclp", "s", {"", "List2", "List2", "List2", "List2", "List2", "List2"}},
            {"TXTNAME", nullptr, {"wlist", "", "", "", "", "", "wlist"}},
            {"TXTNAME", "r", {"", "wlist", "wlist", "wlist", "wlist", "wlist", "wlist"}},
            {"TXTAD1", nullptr, kNone},
            {"TXtad2", nullptr, kNone},
            {"Txtad3", nullptr, kNone},
            {"TXTPAYMOD", nullptr, {"tlist", "", "", "", "", "", "tlist"}},
            {"TXTPAYMOD", "c", {"", "tlist", "tlist", "tlist", "tlist", "tlist", "tlist"}},
            // In the payment list: its loss of the focus hides it; Esc answered No only asks.
            {"TXTPAYMOD", "c>", {"", "", "", "", "tlist", "tlist", ""}},
            // A digit on the first line's quantity opens the cell editor over it; the editor has
            // no handler for the loss of the focus, and Enter takes the figure and hides it.
            {"MF2", "}}}5", {"", "Text2", "Text2", "Text2", nullptr, nullptr, nullptr}},
            {"MF2", nullptr, {"List1 Frame4", "", "", "", "", "", ""}},
            {"TXTPAYMENT", nullptr, kNone},
            {"TXTDUES", nullptr, kNone},
            // The sundries' first cell, reached by F2 from the items: Enter on it empty opens the
            // name box and the list under it; Esc answered No goes on as a key typed with
            // "Barcode": the box opens, the list does not.
            {"MF2", "#", {"SUNDLIST TEXT6", "", "", "", "", "", "TEXT6"}},
        },
        {
            // A click on the items: their focus hides the party and payment lists.
            {"TXTNAME", "r", Press::ClickItems, ""},
            {"TXTPAYMOD", "c", Press::ClickItems, ""},
            {"txtclp", "s", Press::ClickItems, "List2"},
        }),
};

// The stock journal in: Esc in the name and payment-mode boxes only runs the quit routine.
const WalkedWindow kStockIn = {
    "stock in",
    kOneBoxWatched,
    "TXTDUES",
    "TXTAD1",
    rowsOf(
        {
            {"txtdt", nullptr, kNone},
            {"TXTCODE", nullptr, kNone},
            {"txtclp", nullptr, {"List2", "", "", "", "", "", "List2"}},
            {"txtclp", "s", {"", "List2", "List2", "List2", "List2", "List2", "List2"}},
            {"TXTNAME", nullptr, {"wlist", "", "", "", "", "", ""}},
            {"TXTNAME", "r", {"", "wlist", "wlist", "wlist", "wlist", "wlist", ""}},
            {"TXTAD1", nullptr, kNone},
            {"TXtad2", nullptr, kNone},
            {"Txtad3", nullptr, kNone},
            {"TXTCHQDD", nullptr, kNone},
            {"TXTPAYMOD", nullptr, {"tlist", "", "", "", "", "", ""}},
            {"TXTPAYMOD", "c", {"", "tlist", "tlist", "tlist", "tlist", "tlist", ""}},
            // In the payment list: its loss of the focus hides it; Esc answered No only asks.
            {"TXTPAYMOD", "c>", {"", "", "", "", "tlist", "tlist", ""}},
            // A digit on the first line's quantity opens the cell editor over it; the editor has
            // no handler for the loss of the focus, and Enter takes the figure and hides it.
            {"MF2", "}}}5", {"", "Text2", "Text2", "Text2", nullptr, nullptr, "Text2"}},
            {"MF2", nullptr, {"List1 Frame4", "", "", "", "", "", ""}},
            {"TXTPAYMENT", nullptr, kNone},
            {"TXTDUES", nullptr, kNone},
            // The sundries' first cell, reached by F2 from the items: Enter on it empty opens the
            // name box and the list under it; Esc answered No goes on as a key typed with
            // "Barcode": the box opens, the list does not.
            {"MF2", "#", {"SUNDLIST TEXT6", "", "", "", "", "", "TEXT6"}},
        },
        {
            // A click on the items: their focus hides the party and payment lists.
            {"TXTNAME", "r", Press::ClickItems, ""},
            {"TXTPAYMOD", "c", Press::ClickItems, ""},
            {"txtclp", "s", Press::ClickItems, "List2"},
        }),
};

// The breakage and expiry entry: Esc in the name box ends with the quit routine; Esc answered No
// in the payment-mode box goes on as a typed key.
const WalkedWindow kStockOut = {
    "stock out",
    kOneBoxWatched,
    "TXTDUES",
    "TXTAD1",
    rowsOf(
        {
            {"txtdt", nullptr, kNone},
            {"TXTCODE", nullptr, kNone},
            {"txtclp", nullptr, {"List2", "", "", "", "", "", "List2"}},
            {"txtclp", "s", {"", "List2", "List2", "List2", "List2", "List2", "List2"}},
            {"TXTNAME", nullptr, {"wlist", "", "", "", "", "", ""}},
            {"TXTNAME", "r", {"", "wlist", "wlist", "wlist", "wlist", "wlist", ""}},
            // With "Others" a typed name shows no list; Enter goes on to the address.
            {"TXTNAME", "@x", {"", "", "", "", "", "", ""}},
            {"TXTAD1", nullptr, kNone},
            {"TXtad2", nullptr, kNone},
            {"Txtad3", nullptr, kNone},
            {"TXTCHQDD", nullptr, kNone},
            {"TXTPAYMOD", nullptr, {"tlist", "", "", "", "", "", "tlist"}},
            {"TXTPAYMOD", "c", {"", "tlist", "tlist", "tlist", "tlist", "tlist", "tlist"}},
            // In the payment list: its loss of the focus hides it; Esc answered No only asks.
            {"TXTPAYMOD", "c>", {"", "", "", "", "tlist", "tlist", ""}},
            // A digit on the first line's quantity opens the cell editor over it; the editor has
            // no handler for the loss of the focus, and Enter takes the figure and hides it.
            {"MF2", "}}}5", {"", "Text2", "Text2", "Text2", "Text2", "Text2", "Text2"}},
            {"MF2", nullptr, {"List1 Frame4", "", "", "", "", "", nullptr}},
            {"TXTPAYMENT", nullptr, kNone},
            {"TXTDUES", nullptr, kNone},
            // The sundries' first cell, reached by F2 from the items: Enter on it empty opens the
            // name box and the list under it; what Esc answered No shows of the list is left open.
            {"MF2", "#", {"SUNDLIST TEXT6", "", "", "", "", "", nullptr}},
        },
        {
            // A click on the items: their focus hides the party and payment lists.
            {"TXTNAME", "r", Press::ClickItems, ""},
            {"TXTPAYMOD", "c", Press::ClickItems, ""},
            {"txtclp", "s", Press::ClickItems, "List2"},
        }),
};

const KnownShown kKnown[] = {
    // The type box's loss of the focus only turns it white: the list its typing opened stays.
    {"sale", "txtclp", "s", Press::Tab, "", "leaving the type box hides its list"},
    {"sale", "txtclp", "s", Press::BackTab, "", "leaving the type box hides its list"},
    {"sale", "txtclp", "s", Press::Click, "", "leaving the type box hides its list"},
    {"purchase", "txtclp", "s", Press::Tab, "", "leaving the type box hides its list"},
    {"purchase", "txtclp", "s", Press::BackTab, "", "leaving the type box hides its list"},
    {"purchase", "txtclp", "s", Press::Click, "", "leaving the type box hides its list"},
    // The payment-mode box's loss of the focus only turns it white; its list hides only when
    // the list itself loses the focus.
    {"purchase", "TXTPAYMOD", "c", Press::Tab, "", "leaving the box hides the payment list"},
    {"purchase", "TXTPAYMOD", "c", Press::BackTab, "", "leaving the box hides the payment list"},
    {"purchase", "TXTPAYMOD", "c", Press::Click, "", "leaving the box hides the payment list"},
    {"sales return", "TXTPAYMOD", "c", Press::Tab, "", "leaving the box hides the payment list"},
    {"sales return", "TXTPAYMOD", "c", Press::BackTab, "",
     "leaving the box hides the payment list"},
    {"sales return", "TXTPAYMOD", "c", Press::Click, "", "leaving the box hides the payment list"},
    {"purchase return", "TXTPAYMOD", "c", Press::Tab, "", "leaving the box hides the payment list"},
    {"purchase return", "TXTPAYMOD", "c", Press::BackTab, "",
     "leaving the box hides the payment list"},
    {"purchase return", "TXTPAYMOD", "c", Press::Click, "",
     "leaving the box hides the payment list"},
    {"stock in", "TXTPAYMOD", "c", Press::Tab, "", "leaving the box hides the payment list"},
    {"stock in", "TXTPAYMOD", "c", Press::BackTab, "", "leaving the box hides the payment list"},
    {"stock in", "TXTPAYMOD", "c", Press::Click, "", "leaving the box hides the payment list"},
    {"stock out", "TXTPAYMOD", "c", Press::Tab, "", "leaving the box hides the payment list"},
    {"stock out", "TXTPAYMOD", "c", Press::BackTab, "", "leaving the box hides the payment list"},
    {"stock out", "TXTPAYMOD", "c", Press::Click, "", "leaving the box hides the payment list"},
    {"purchase return", "txtclp", "s", Press::Tab, "", "leaving the type box hides its list"},
    {"purchase return", "txtclp", "s", Press::BackTab, "", "leaving the type box hides its list"},
    {"purchase return", "txtclp", "s", Press::Click, "", "leaving the type box hides its list"},
    // The stock journal's type box, whichever way it is left (Up to the name box among them),
    // puts back the type in force and hides its list.
    {"stock in", "txtclp", "s", Press::Tab, "", "leaving the type box hides its list"},
    {"stock in", "txtclp", "s", Press::BackTab, "", "leaving the type box hides its list"},
    {"stock in", "txtclp", "s", Press::Click, "", "leaving the type box hides its list"},
    {"stock in", "txtclp", "s", Press::Up, "", "Up to the name box hides the type list"},
    {"sale", "txtclp", "s", Press::ClickItems, "", "leaving the type box hides its list"},
    {"purchase", "txtclp", "s", Press::ClickItems, "", "leaving the type box hides its list"},
    {"purchase return", "txtclp", "s", Press::ClickItems, "",
     "leaving the type box hides its list"},
    {"stock in", "txtclp", "s", Press::ClickItems, "", "leaving the type box hides its list"},
    {"sale", "txtclp", "s>", Press::Tab, "", "leaving the type list hides it"},
    {"sale", "txtclp", "s>", Press::Click, "", "leaving the type list hides it"},
    {"sale", "txtclp", "s>", Press::EscNo, "", "ruling: Esc on a list hides it and asks"},
    // Esc answered No in the sundries' name column goes on as a typed key and opens the name
    // box: the ruling lets a typed Esc be dropped.
    {"purchase return", "MF2", "#", Press::EscNo, "", "ruling: a typed Esc answered No dropped"},
    {"stock in", "MF2", "#", Press::EscNo, "", "ruling: a typed Esc answered No dropped"},
    {"purchase edit", "TXTPAYMOD", "c", Press::Tab, "", "leaving the box hides the payment list"},
    {"purchase edit", "TXTPAYMOD", "c", Press::BackTab, "",
     "leaving the box hides the payment list"},
    {"purchase edit", "TXTPAYMOD", "c", Press::Click, "", "leaving the box hides the payment list"},
    {"sales return edit", "TXTPAYMOD", "c", Press::Tab, "",
     "leaving the box hides the payment list"},
    {"sales return edit", "TXTPAYMOD", "c", Press::BackTab, "",
     "leaving the box hides the payment list"},
    {"sales return edit", "TXTPAYMOD", "c", Press::Click, "",
     "leaving the box hides the payment list"},
    {"purchase return edit", "TXTPAYMOD", "c", Press::Tab, "",
     "leaving the box hides the payment list"},
    {"purchase return edit", "TXTPAYMOD", "c", Press::BackTab, "",
     "leaving the box hides the payment list"},
    {"purchase return edit", "TXTPAYMOD", "c", Press::Click, "",
     "leaving the box hides the payment list"},
    // Esc answered No goes on as a key typed in the description cell, which with "Barcode"
    // opens the product box: the ruling lets a typed Esc be dropped.
    {"purchase", "MF2", nullptr, Press::EscNo, "", "ruling: a typed Esc answered No dropped"},
};

TEST_F(KeysShownSweep, SaleWindow)
{
    drive(kSale, kKnown);
}

TEST_F(KeysShownSweep, PurchaseWindow)
{
    drive(kPurchase, kKnown);
}

TEST_F(KeysShownSweep, SalesReturnWindow)
{
    drive(kSalesReturn, kKnown);
}

TEST_F(KeysShownSweep, PurchaseReturnWindow)
{
    drive(kPurchaseReturn, kKnown);
}

TEST_F(KeysShownSweep, StockJournalInWindow)
{
    drive(kStockIn, kKnown);
}

TEST_F(KeysShownSweep, BreakageAndExpiryWindow)
{
    drive(kStockOut, kKnown);
}

// With the bill information asked for, the sale's customer, taken or typed past its last
// address line, opens the bill information window; the other entry windows' customer and address
// boxes go on to the items whatever the setting.
TEST_F(KeysShownSweep, TheBillInformationOpensFromTheSalesCustomerAlone)
{
    test::settings().D_BILL_INFO_SHOW = 1;
    const struct {
        const char* box;
        const char* typed;
    } ways[] = {{"Txtad3", ""}, {"TXTNAME", "r"}, {"TXTNAME", "\n"}};
    for (const EntryWindow& w : kEntryWindows) {
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(w.window) + " | " + way.box + " | \"" + way.typed + "\"");
            masterOpeningsInBatchRows();
            activate(w.open());
            putFocus(way.box);
            keys(QString::fromLatin1(way.typed));
            enter();
            auto* info = ui::Windows::find<ui::BillInformationDialog>();
            EXPECT_EQ(info && info->isVisible(), std::string(w.window) == "sale");
            closeWindows();
            messages->clear();
        }
    }
}

// The bill edit windows. Esc closes them at once in the boxes whose handlers run the window's
// closing; where a box's design does not say what Esc does, the row is left out. Leaving the
// payment list hides it; the name and payment-mode boxes' loss of the focus only turns them
// white; the grid's focus hides the party list.
constexpr const char* kClosed = "(closed)";

const std::vector<const char*> kEditWatched = {"wlist", "LIST2", "tlist", "List1", "Text2"};

const WalkedWindow kPurchaseEdit = {
    "purchase edit",
    kEditWatched,
    "TXTDUES",
    "TXTAD1",
    rowsOf({
        {"txtdt", nullptr, {"", "", "", "", "", "", kClosed}},
        {"TXTCODE", nullptr, {"", "", "", "", "", "", nullptr}},
        {"TXTNAME", nullptr, {"wlist", "", "", "", "", "", nullptr}},
        {"TXTNAME", "r", {"", "wlist", "wlist", "wlist", "wlist", "wlist", nullptr}},
        {"TXTAD1", nullptr, {"", "", "", "", "", "", nullptr}},
        {"TXtad2", nullptr, {"", "", "", "", "", "", nullptr}},
        {"Txtad3", nullptr, {"", "", "", "", "", "", nullptr}},
        {"MF2", nullptr, {"List1 Text2", "", "", "", "", "", nullptr}},
        {"TXTDISP", nullptr, {"", "", "", "", "", "", nullptr}},
        {"TXTTXP", nullptr, {"", "", "", "", "", "", nullptr}},
        {"TXTFRPM", nullptr, {"", "", "", "", "", "", nullptr}},
        {"TXTFREIGHT", nullptr, {"", "", "", "", "", "", nullptr}},
        {"TXTCHQDD", nullptr, {"", "", "", "", "", "", kClosed}},
        {"TXTBKDT", nullptr, {"", "", "", "", "", "", kClosed}},
        {"TXTPAYMOD", nullptr, {"tlist", "", "", "", "", "", kClosed}},
        {"TXTPAYMOD", "c", {"", "tlist", "tlist", "tlist", "tlist", "tlist", kClosed}},
        {"TXTPAYMOD", "c>", {"", "", "", "", "tlist", "tlist", nullptr}},
        {"TXTPAYMENT", nullptr, {"", "", "", "", "", "", kClosed}},
        {"TXTDUES", nullptr, {"", "", "", "", "", "", kClosed}},
    }),
};

// The sale return's: the course box opens its list on Enter when empty; the discount box takes
// no Esc; the party list's loss of the focus does nothing.
const WalkedWindow kSalesReturnEdit = {
    "sales return edit",
    kEditWatched,
    "TXTDUES",
    "TXTAD1",
    rowsOf({
        {"txtdt", nullptr, {"", "", "", "", "", "", kClosed}},
        {"TXTCODE", nullptr, {"", "", "", "", "", "", nullptr}},
        {"TXTNAME", nullptr, {"wlist", "", "", "", "", "", nullptr}},
        {"TXTNAME", "r", {"", "wlist", "wlist", "wlist", "wlist", "wlist", nullptr}},
        {"TXTNAME", "r>", {"", nullptr, nullptr, "wlist", "wlist", "wlist", nullptr}},
        {"TXTAD1", nullptr, {"", "", "", "", "", "", nullptr}},
        {"TXtad2", nullptr, {"", "", "", "", "", "", nullptr}},
        {"Txtad3", nullptr, {"", "", "", "", "", "", nullptr}},
        {"MF2", nullptr, {"List1 Text2", "", "", "", "", "", kClosed}},
        {"txtclp", nullptr, {"LIST2", "", "", "", "", "", nullptr}},
        {"txtclp", "b", {"", "LIST2", "LIST2", "LIST2", "LIST2", "LIST2", nullptr}},
        {"TXTDISP", nullptr, {"", "", "", "", "", "", ""}},
        {"TXTTXP", nullptr, {"", "", "", "", "", "", nullptr}},
        {"TXTFRPM", nullptr, {"", "", "", "", "", "", nullptr}},
        {"TXTFREIGHT", nullptr, {"", "", "", "", "", "", nullptr}},
        {"TXTCHQDD", nullptr, {"", "", "", "", "", "", kClosed}},
        {"TXTBKDT", nullptr, {"", "", "", "", "", "", nullptr}},
        {"TXTPAYMOD", nullptr, {"tlist", "", "", "", "", "", nullptr}},
        {"TXTPAYMOD", "c", {"", "tlist", "tlist", "tlist", "tlist", "tlist", nullptr}},
        {"TXTPAYMOD", "c>", {"", "", "", "", "tlist", "tlist", nullptr}},
        {"TXTPAYMENT", nullptr, {"", "", "", "", "", "", nullptr}},
        {"TXTDUES", nullptr, {"", "", "", "", "", "", nullptr}},
    }),
};

// The purchase return's: Esc closes the window from the name box, the payment boxes, the party
// bill number and the grid, and does nothing in the tax-percent box.
const WalkedWindow kPurchaseReturnEdit = {
    "purchase return edit",
    kEditWatched,
    "TXTDUES",
    "TXTAD1",
    rowsOf(
        {
            {"txtdt", nullptr, {"", "", "", "", "", "", kClosed}},
            {"TXTCODE", nullptr, {"", "", "", "", "", "", nullptr}},
            {"TXTNAME", nullptr, {"wlist", "", "", "", "", "", kClosed}},
            {"TXTNAME", "r", {"", "wlist", "wlist", "wlist", "wlist", "wlist", kClosed}},
            {"TXTNAME", "r>", {"", nullptr, nullptr, "wlist", "wlist", "wlist", nullptr}},
            {"TXTAD1", nullptr, {"", "", "", "", "", "", nullptr}},
            {"TXtad2", nullptr, {"", "", "", "", "", "", nullptr}},
            {"Txtad3", nullptr, {"", "", "", "", "", "", nullptr}},
            {"MF2", nullptr, {nullptr, "", "", "", "", "", kClosed}},
            {"TXTDISP", nullptr, {"", "", "", "", "", "", nullptr}},
            {"TXTTXP", nullptr, {"", "", "", "", "", "", ""}},
            {"TXTFRPM", nullptr, {"", "", "", "", "", "", nullptr}},
            {"TXTCHQDD", nullptr, {"", "", "", "", "", "", kClosed}},
            {"TXTPAYMOD", nullptr, {"tlist", "", "", "", "", "", kClosed}},
            {"TXTPAYMOD", "c", {"", "tlist", "tlist", "tlist", "tlist", "tlist", kClosed}},
            {"TXTPAYMOD", "c>", {"", "", "", "", "tlist", "tlist", nullptr}},
            {"TXTPAYMENT", nullptr, {"", "", "", "", "", "", kClosed}},
            {"TXTDUES", nullptr, {"", "", "", "", "", "", kClosed}},
        },
        {
            // A click on the items: their focus hides the party list.
            {"TXTNAME", "r", Press::ClickItems, ""},
        }),
};

class EditKeysShownSweep : public ShownSweep<BillEditEntry> {
protected:
    EditKeysShownSweep()
    {
        addAccount(QStringLiteral("CASH"), QStringLiteral("Cash in Hands"));
        // Courses for the sale return's course box, whose typing searches from the second.
        int code = 0;
        for (const char* name : {"ARTS", "BSC"}) {
            masters::CodeEntry course;
            course.code = QString::number(++code);
            course.name = QString::fromLatin1(name);
            const masters::Result saved =
                masters::save(test::workingBooks(), masters::CodeMaster::PaymentType, course);
            EXPECT_EQ(saved.outcome, masters::Outcome::Done) << saved.message.toStdString();
        }
    }

    void drive(const WalkedWindow& w, const entry::EditMode& mode)
    {
        ShownSweep::drive(w, kKnown, [this, &mode] {
            openEdit(mode);
            return static_cast<QWidget*>(edit);
        });
    }
};

TEST_F(EditKeysShownSweep, PurchaseEditWindow)
{
    drive(kPurchaseEdit, entry::kPurchaseEdit);
}

TEST_F(EditKeysShownSweep, SalesReturnEditWindow)
{
    drive(kSalesReturnEdit, entry::kSalesReturnEdit);
}

TEST_F(EditKeysShownSweep, PurchaseReturnEditWindow)
{
    drive(kPurchaseReturnEdit, entry::kPurchaseReturnEdit);
}

}  // namespace
}  // namespace lekha::test
