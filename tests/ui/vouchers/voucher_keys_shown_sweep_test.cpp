// Which of the account list, the cell editor and the bills grid each key of a voucher window's
// Tab walk leaves on screen: the number and date boxes, the buttons, and the grid's cells from
// the side to the bill number, on the cell, in its editor and in the account list.
#include "engine/entry/doc_kinds.h"
#include "support/ledger_fixture.h"
#include "support/saved_bills.h"
#include "support/test_settings.h"
#include "ui/entry/shown_sweep.h"
#include "ui/masters/master_window_fixture.h"
#include "ui/vouchers/voucher_window.h"

#include <vector>

namespace lekha::test {
namespace {

using vouchers::VoucherKindId;

class VoucherKeysShownSweep : public ShownSweep<MasterWindowTest> {
protected:
    VoucherKeysShownSweep()
    {
        addPartyVoucherMasters(file);
        test::session().USER_TYPE = QStringLiteral("SUADM");
        test::settings().SD_V_PAY_YN = QStringLiteral("A");
        test::settings().SC_V_REC_YN = QStringLiteral("A");
        const QDate today = QDate::currentDate();
        test::session().FDATE1 = today.addMonths(-6);
        test::session().FDATE2 = today.addMonths(6);
        // Mohan Traders owes one purchase bill, so taking him shows the bills grid.
        storeTyped(entry::kPurchaseKind, {.number = 41, .date = today, .party = "Mohan Traders"},
                   {{"Pen", 1, 800, 0}});
    }

    void drive(const WalkedWindow& w, VoucherKindId kind, std::span<const KnownShown> known)
    {
        ShownSweep::drive(w, known,
                          [kind] { return static_cast<QWidget*>(ui::VoucherWindow::open(kind)); });
    }
};

const std::vector<const char*> kVoucherWatched = {"List1", "Text2", "MF3"};

// A debit line's list holds Mohan Traders and Rent. Typed on the grid in the account cell, "r"
// finds Rent and "m" finds nothing (the search starts at the second name), Mohan Traders staying
// highlighted; Enter on the empty cell shows the list on its first name and Down then steps to
// Rent.
const WalkedWindow kPayment = {
    "payment",
    kVoucherWatched,
    "txtdt",
    "txtkot",
    rowsOf({
        // The number and the date box and the buttons handle Enter and Esc only, and show
        // nothing; the buttons' Enter presses them (DELETE, CANCEL and REPRINT ask or print, and
        // are left out; QUIT closes the window).
        {"txtkot", nullptr, kNone},
        {"txtdt", nullptr, kNone},
        {"Command1", nullptr, kNone},
        {"Command3", nullptr, {"(closed)", "", "", "", "", "", ""}},
        {"Command7", nullptr, {nullptr, "", "", "", "", "", ""}},
        {"Command8", nullptr, {nullptr, "", "", "", "", "", ""}},
        {"Command9", nullptr, {nullptr, "", "", "", "", "", ""}},
        // The side cell: Enter moves on to the account with the editor closed; Esc answered No
        // goes on as a key the side cell ignores.
        {"MF2", nullptr, kNone},
        // The side's editor: Enter commits and closes it; it has no handler for the loss of the
        // focus, nor for Up, and Down acts only in the account column; Esc answered No types on.
        {"MF2", "d", {"", "Text2", "Text2", "Text2", "Text2", "Text2", "Text2"}},
        // The empty account cell: Enter shows the list under it and opens the editor; Esc
        // answered No goes on into the grid's account search, which shows both.
        {"MF2", "d\n", {"List1 Text2", "", "", "", "", "", "List1 Text2"}},
        // The account's editor with its list: Enter takes the name found (Rent, who owes nothing;
        // Mohan Traders, whose bills are shown), the list hidden; neither has a handler for the
        // loss of the focus; Down passes the focus to the list; Esc hides the list, asks, and
        // after No types on into the search, which shows the list again.
        {"MF2",
         "d\nr",
         {"", "List1 Text2", "List1 Text2", "List1 Text2", "List1 Text2", "List1 Text2",
          "List1 Text2"}},
        {"MF2",
         "d\nm",
         {"MF3", "List1 Text2", "List1 Text2", "List1 Text2", "List1 Text2", "List1 Text2",
          "List1 Text2"}},
        // In the list (on Rent): Enter takes him, the list hidden; the list handles no other key
        // and no loss of the focus.
        {"MF2",
         "d\n\n>",
         {"", "List1 Text2", "List1 Text2", "List1 Text2", "List1 Text2", "List1 Text2",
          "List1 Text2"}},
        // The debit cell after Mohan Traders was taken: the bills grid stays until a cell of the
        // bill number, the narration or the clearing date is committed; Esc answered No types on
        // into the editor.
        {"MF2", "d\nm\n", {"MF3", "MF3", "MF3", "MF3", "MF3", "MF3", "Text2 MF3"}},
        {"MF2",
         "d\nm\n5",
         {"MF3", "Text2 MF3", "Text2 MF3", "Text2 MF3", "Text2 MF3", "Text2 MF3", "Text2 MF3"}},
        // The bill number's editor: its commit hides the bills grid, even on an empty text.
        {"MF2",
         "d\nm\n5\n4",
         {"", "Text2 MF3", "Text2 MF3", "Text2 MF3", "Text2 MF3", "Text2 MF3", "Text2 MF3"}},
    }),
};

// The journal runs the payment's grid, list and editor (its account search on the grid starts
// at the first name, so "m" finds Mohan Traders; his purchase bills show on a debit line).
const WalkedWindow kJournal = {
    "journal",
    kVoucherWatched,
    "txtdt",
    "txtkot",
    rowsOf({
        // The number and the date box and the buttons handle Enter and Esc only, and show
        // nothing; the buttons' Enter presses them (DELETE, CANCEL and REPRINT ask or print, and
        // are left out; QUIT closes the window).
        {"txtkot", nullptr, kNone},
        {"txtdt", nullptr, kNone},
        {"Command1", nullptr, kNone},
        {"Command3", nullptr, {"(closed)", "", "", "", "", "", ""}},
        {"Command7", nullptr, {nullptr, "", "", "", "", "", ""}},
        {"Command8", nullptr, {nullptr, "", "", "", "", "", ""}},
        {"Command9", nullptr, {nullptr, "", "", "", "", "", ""}},
        // The side cell: Enter moves on to the account with the editor closed; Esc answered No
        // goes on as a key the side cell ignores.
        {"MF2", nullptr, kNone},
        // The side's editor: Enter commits and closes it; it has no handler for the loss of the
        // focus, nor for Up, and Down acts only in the account column; Esc answered No types on.
        {"MF2", "d", {"", "Text2", "Text2", "Text2", "Text2", "Text2", "Text2"}},
        // The empty account cell: Enter shows the list under it and opens the editor; Esc
        // answered No goes on into the grid's account search, which shows both.
        {"MF2", "d\n", {"List1 Text2", "", "", "", "", "", "List1 Text2"}},
        // The account's editor with its list: Enter takes the name found (Rent, who owes nothing;
        // Mohan Traders, whose bills are shown), the list hidden; neither has a handler for the
        // loss of the focus; Down passes the focus to the list; Esc hides the list, asks, and
        // after No types on into the search, which shows the list again.
        {"MF2",
         "d\nr",
         {"", "List1 Text2", "List1 Text2", "List1 Text2", "List1 Text2", "List1 Text2",
          "List1 Text2"}},
        {"MF2",
         "d\nm",
         {"MF3", "List1 Text2", "List1 Text2", "List1 Text2", "List1 Text2", "List1 Text2",
          "List1 Text2"}},
        // In the list (on Rent): Enter takes him, the list hidden; the list handles no other key
        // and no loss of the focus.
        {"MF2",
         "d\n\n>",
         {"", "List1 Text2", "List1 Text2", "List1 Text2", "List1 Text2", "List1 Text2",
          "List1 Text2"}},
        // The debit cell after Mohan Traders was taken: the bills grid stays until a cell of the
        // bill number, the narration or the clearing date is committed; Esc answered No types on
        // into the editor.
        {"MF2", "d\nm\n", {"MF3", "MF3", "MF3", "MF3", "MF3", "MF3", "Text2 MF3"}},
        {"MF2",
         "d\nm\n5",
         {"MF3", "Text2 MF3", "Text2 MF3", "Text2 MF3", "Text2 MF3", "Text2 MF3", "Text2 MF3"}},
        // The bill number's editor: its commit hides the bills grid, even on an empty text.
        {"MF2",
         "d\nm\n5\n4",
         {"", "Text2 MF3", "Text2 MF3", "Text2 MF3", "Text2 MF3", "Text2 MF3", "Text2 MF3"}},
    }),
};

// The contra: Esc answered No on the grid does nothing more; the list handles Esc itself (hidden,
// the question asked); the window has no bills grid. A side's list holds Cash and State Bank:
// "s" finds State Bank, Down from the first name steps to it.
const WalkedWindow kContra = {
    "contra",
    kVoucherWatched,
    "txtdt",
    "txtkot",
    rowsOf({
        {"txtkot", nullptr, kNone},
        {"txtdt", nullptr, kNone},
        {"Command1", nullptr, kNone},
        {"Command3", nullptr, {"(closed)", "", "", "", "", "", ""}},
        {"Command7", nullptr, {nullptr, "", "", "", "", "", ""}},
        {"Command8", nullptr, {nullptr, "", "", "", "", "", ""}},
        {"Command9", nullptr, {nullptr, "", "", "", "", "", ""}},
        {"MF2", nullptr, kNone},
        {"MF2", "d", {"", "Text2", "Text2", "Text2", "Text2", "Text2", "Text2"}},
        {"MF2", "d\n", {"List1 Text2", "", "", "", "", "", ""}},
        {"MF2",
         "d\ns",
         {"", "List1 Text2", "List1 Text2", "List1 Text2", "List1 Text2", "List1 Text2",
          "List1 Text2"}},
        {"MF2",
         "d\n\n>",
         {"", "List1 Text2", "List1 Text2", "List1 Text2", "List1 Text2", "List1 Text2", "Text2"}},
        {"MF2", "d\ns\n", kNone},
        {"MF2", "d\ns\n5", {"", "Text2", "Text2", "Text2", "Text2", "Text2", "Text2"}},
        {"MF2", "d\ns\n5\n4", {"", "Text2", "Text2", "Text2", "Text2", "Text2", "Text2"}},
    }),
};

// The receipt: the party box (its list wlist), the lines grid with its editor and its list of
// payment types (List1: CASH, DISCOUNT, SHORTAGE), the payment-mode box (its list tlist: Cash,
// State Bank) and the party's bills grid, which the name box's loss of the focus fills and shows
// whatever the box holds, and which stays from then on. The party list holds every account:
// Cash, Mohan Traders, Ravi Stores, Rent, State Bank; "r" finds Ravi Stores. The grid's
// "Barcode" choice opens the editor without the list on the first key; the second shows it.
const WalkedWindow kReceipt = {
    "receipt",
    {"wlist", "List1", "Text2", "tlist", "MF3"},
    "TXTBANK",
    "TXTCHQDD",
    rowsOf(
        {
            {"txtdt", nullptr, kNone},
            {"TXTCODE", nullptr, kNone},
            // Enter on the empty box shows the list; leaving the box shows the bills grid; Up and
            // Down move a hidden list's highlight only; Esc answered No shows the list again.
            {"TXTNAME", nullptr, {"wlist", "MF3", "MF3", "MF3", "", "", "wlist"}},
            // Enter takes Ravi Stores; nothing hides the list when the box is left; Up and Down
            // pass the focus to the list; Esc hides it, asks, and shows it again.
            {"TXTNAME",
             "r",
             {"MF3", "wlist MF3", "wlist MF3", "wlist MF3", "wlist MF3", "wlist MF3", "wlist"}},
            // In the party list (on Rent): Enter takes him; the list has no handler for the loss
            // of the focus; Esc hides it, asks, and after No sends the focus to the grid.
            {"TXTNAME",
             "r>",
             {"MF3", "wlist MF3", "wlist MF3", "wlist MF3", "wlist MF3", "wlist MF3", "MF3"}},
            {"TXTAD1", nullptr, kNone},
            {"TXtad2", nullptr, kNone},
            {"Txtad3", nullptr, kNone},
            // The lines grid: Enter on an empty description shows the list and the editor; Esc
            // only asks.
            {"MF2", nullptr, {"List1 Text2", "", "", "", "", "", ""}},
            // The description's editor opened by one key ("Barcode"): no list yet; Enter takes
            // the highlighted type; nothing hides the editor when it is left.
            {"MF2", "c", {"", "Text2", "Text2", "Text2", "Text2", "Text2", "Text2"}},
            // A second key shows the list under the editor; Esc hides the list and asks.
            {"MF2",
             "ca",
             {"", "List1 Text2", "List1 Text2", "List1 Text2", "List1 Text2", "List1 Text2",
              "Text2"}},
            // In the list: Enter takes CASH; Esc hides the list and asks.
            {"MF2",
             "ca>",
             {"", "List1 Text2", "List1 Text2", "List1 Text2", "List1 Text2", "List1 Text2",
              "Text2"}},
            // The amount cell after a type is taken, and its editor.
            {"MF2", "\n\n", kNone},
            {"MF2", "\n\n5", {"", "Text2", "Text2", "Text2", "Text2", "Text2", "Text2"}},
            {"txtnet", nullptr, kNone},
            {"TXTDUES", nullptr, kNone},
            {"TXTPAYMENT", nullptr, kNone},
            // The payment mode: Enter on the empty box shows its list; Down moves a hidden list's
            // highlight only; Esc answered No goes on as a typed key and shows the list.
            {"TXTPAYMOD", nullptr, {"tlist", "", "", "", "", "", "tlist"}},
            // Typing shows the list; the box's loss of the focus leaves it; Enter takes Cash.
            {"TXTPAYMOD", "c", {"", "tlist", "tlist", "tlist", "tlist", "tlist", "tlist"}},
            // In the list: its loss of the focus hides it; Esc hides it and asks.
            {"TXTPAYMOD", "c>", {"", "", "", "", "tlist", "tlist", ""}},
            {"TXTCHQDD", nullptr, kNone},
            {"TXTBANK", nullptr, kNone},
            {"TXTBKDT", nullptr, kNone},
            {"TXTDUE_AMT", nullptr, kNone},
            {"TXTDRCR", nullptr, kNone},
        },
        {
            // A click on the lines: the grid's focus hides the party and payment lists; the name
            // box's loss of the focus shows the bills grid.
            {"TXTNAME", "r", Press::ClickItems, "MF3"},
            {"TXTPAYMOD", "c", Press::ClickItems, ""},
        }),
};

// The notes: the party box's list stays when the box or the list loses the focus, a pick
// hides it (the grid's focus does) and lists the party's bills, shown even when there are none;
// the payment-mode box holds "AMOUNT DEBITED" or "AMOUNT CREDITED", on which Enter goes on to
// the amount, and its list is never filled; the lines grid is the receipt's, "Barcode" chosen.
// After Esc answered No the debit note's party and payment-mode boxes go on as a typed key and
// show their lists again; the credit note's Esc does nothing more.
std::vector<ShownRow> noteRows(bool escTypesOn)
{
    const char* again = escTypesOn ? "wlist" : "";
    return rowsOf(
        {
            {"TXTNAME", nullptr, {"wlist", "", "", "", "", "", again}},
            {"TXTNAME", "r", {"MF3", "wlist", "wlist", "wlist", "wlist", "wlist", again}},
            // In the list: Esc hides it and asks; after No the debit note's list sends the
            // focus to the grid, the credit note's leaves it in the party box.
            {"TXTNAME", "r>", {"MF3", "wlist", "wlist", "wlist", "wlist", "wlist", ""}},
            {"TXTAD1", nullptr, kNone},
            {"TXtad2", nullptr, kNone},
            {"Txtad3", nullptr, kNone},
            {"txtnet", nullptr, kNone},
            {"TXTPAYMENT", nullptr, kNone},
            {"TXTPAYMOD", nullptr, {"", "", "", "", "", "", escTypesOn ? "tlist" : ""}},
            {"TXTCHQDD", nullptr, kNone},
            {"TXTBANK", nullptr, kNone},
            {"TXTBKDT", nullptr, kNone},
            // The lines grid: Enter on an empty description shows the list and the editor; Esc
            // only asks, and in the editor it runs the quit routine alone.
            {"MF2", nullptr, {"List1 Text2", "", "", "", "", "", ""}},
            {"MF2", "c", {"", "Text2", "Text2", "Text2", "Text2", "Text2", "Text2"}},
            {"MF2",
             "ca",
             {"", "List1 Text2", "List1 Text2", "List1 Text2", "List1 Text2", "List1 Text2",
              "Text2"}},
            {"MF2",
             "ca>",
             {"", "List1 Text2", "List1 Text2", "List1 Text2", "List1 Text2", "List1 Text2",
              "Text2"}},
            // After a type is taken the cursor stands on the bill number.
            {"MF2", "\n\n", kNone},
            {"MF2", "\n\n5", {"", "Text2", "Text2", "Text2", "Text2", "Text2", "Text2"}},
            {"txtdt", nullptr, kNone},
        },
        {
            // A click on the lines: the grid's focus hides the party list; the box's loss of the
            // focus lists no bills.
            {"TXTNAME", "r", Press::ClickItems, ""},
        });
}

const std::vector<const char*> kNoteWatched = {"wlist", "List1", "Text2", "tlist", "MF3"};
const WalkedWindow kDebitNote = {"debit note", kNoteWatched, "TXTBANK", "TXTCHQDD", noteRows(true)};
const WalkedWindow kCreditNote = {"credit note", kNoteWatched, "TXTBANK", "TXTCHQDD",
                                  noteRows(false)};

const std::vector<KnownShown> kKnown = {
    // The account list handles no Esc; the window hides it and asks.
    {"payment", "MF2", "d\n\n>", Press::EscNo, "Text2", "ruling: Esc on a list hides it and asks"},
    {"journal", "MF2", "d\n\n>", Press::EscNo, "Text2", "ruling: Esc on a list hides it and asks"},
    // The journal's grid hands a declined Esc on to the column, which would open the editor
    // (and the list in the account column); its design leaves that open, and the ruling
    // lets an Esc answered No that would be typed into a cell editor be dropped.
    {"journal", "MF2", "d\n", Press::EscNo, "", "ruling: a typed Esc answered No dropped"},
    {"journal", "MF2", "d\nm\n", Press::EscNo, "MF3", "ruling: a typed Esc answered No dropped"},
    // Kept by the earlier mend: a list left drawn over the window hid what lay under it.
    {"receipt", "TXTPAYMOD", "c", Press::Tab, "", "leaving the box hides the payment list"},
    {"receipt", "TXTPAYMOD", "c", Press::BackTab, "", "leaving the box hides the payment list"},
    {"receipt", "TXTPAYMOD", "c", Press::Click, "", "leaving the box hides the payment list"},
    // The debit note's editor: its key table has Esc run the quit routine alone, its type-ahead
    // takes every key but Enter; the window follows the type-ahead and shows the list again.
    {"debit note", "MF2", "c", Press::EscNo, "List1 Text2", "conflict: the type-ahead's Esc"},
    {"debit note", "MF2", "ca", Press::EscNo, "List1 Text2", "conflict: the type-ahead's Esc"},
};

TEST_F(VoucherKeysShownSweep, PaymentWindow)
{
    drive(kPayment, VoucherKindId::Payment, kKnown);
}

TEST_F(VoucherKeysShownSweep, JournalWindow)
{
    drive(kJournal, VoucherKindId::Journal, kKnown);
}

TEST_F(VoucherKeysShownSweep, ContraWindow)
{
    drive(kContra, VoucherKindId::Contra, kKnown);
}

TEST_F(VoucherKeysShownSweep, ReceiptWindow)
{
    drive(kReceipt, VoucherKindId::Receipt, kKnown);
}

TEST_F(VoucherKeysShownSweep, DebitNoteWindow)
{
    drive(kDebitNote, VoucherKindId::DebitNote, kKnown);
}

TEST_F(VoucherKeysShownSweep, CreditNoteWindow)
{
    drive(kCreditNote, VoucherKindId::CreditNote, kKnown);
}

}  // namespace
}  // namespace lekha::test
