// The key walk over the ways a clerk leaves a header box of an entry window other than Enter:
// Tab and a click, which run what the box does on being left (a stored document recalled, the
// date's next field), and the keys of the pick boxes: an empty Enter, a second Enter, Down
// with the list hidden and shown, and Esc.
#include "engine/vouchers/voucher_store.h"
#include "support/ledger_fixture.h"
#include "support/vouchers.h"
#include "support/working_books.h"
#include "ui/entry/entry_windows.h"
#include "ui/entry/order_window.h"
#include "ui/shell/key_walk.h"
#include "ui/vouchers/voucher_window.h"

namespace lekha::test {
namespace {

constexpr const char* kQuit = "DO WANT TO QUIT ";

class LeavingKeyWalk : public KeyWalk {
protected:
    // Document 1 of `kind` to RAVI STORES, one line of SOAP BAR, stored through its store.
    void storeOne(const entry::DocKind& kind)
    {
        storeDocument(kind, todays(1, QStringLiteral("RAVI STORES"),
                                   {typedLine(QStringLiteral("SOAP BAR"), 2, 50)},
                                   QStringLiteral("GST SALE")));
    }
};

// The sale's header: the date left by Tab or a click goes on to its next field; the bill
// number left by Tab or a click recalls the bill typed there.
TEST_F(LeavingKeyWalk, TheSalesHeaderBoxesDoOnLeavingWhatTheyDoOnEnter)
{
    storeOne(entry::kSaleKind);
    const auto sale = kEntryWindows[0].open;
    const std::vector<Walk> walks = {
        {"sale, date by Tab", sale, "txtdt", {{"\t", "txtclp"}}},
        {"sale, date by a click", sale, "txtdt", {{"TXTNAME\x04", "txtclp"}}},
        {"sale, number by Tab",
         sale,
         "txtdt",
         {{"\x01", "txtkot"},
          {"\b1\t", "txtdt", {{"TXTNAME", "RAVI STORES"}, {"MF2 1,1", "SOAP BAR"}}}}},
        {"sale, number by a click",
         sale,
         "txtdt",
         {{"\x01", "txtkot"},
          {"\b1\x05", "txtkot"},
          {"TXTAD1\x04", "TXTAD1", {{"TXTNAME", "RAVI STORES"}, {"MF2 1,1", "SOAP BAR"}}}}},
    };
    for (const Walk& w : walks)
        walk(w);
}

// Every entry window's date box left by Tab or by a click on a box further on goes to the
// next header field, as its Enter does: the header is entered in its order.
TEST_F(LeavingKeyWalk, EveryEntryWindowsDateLeftByTabOrAClickGoesOnToItsNextField)
{
    const std::pair<const char*, const char*> next[] = {
        {"sale", "txtclp"},          {"purchase", "txtclp"},
        {"sales return", "TXTCODE"}, {"purchase return", "TXTCODE"},
        {"stock in", "txtclp"},      {"stock out", "txtclp"},
    };
    for (int i = 0; i < 6; ++i) {
        const EntryWindow& w = kEntryWindows[i];
        ASSERT_STREQ(w.window, next[i].first);
        walk({w.window, w.open, "txtdt", {{"\t", next[i].second}}});
        walk({w.window, w.open, "txtdt", {{"TXTAD1\x04", next[i].second}}});
    }
}

// The sale's order box: nothing or no number in it goes on to the customer; a number no order
// has is told and the grid takes the keys; Up goes to the bill number, Down to the sale type;
// Esc asks.
TEST_F(LeavingKeyWalk, TheSalesOrderBoxTakesANumberOrGoesOnToTheCustomer)
{
    const auto sale = kEntryWindows[0].open;
    const std::vector<Step> toOrder = {{"\n", "txtclp"}, {"gst\n", "TXTCODE"}};
    const std::vector<Walk> walks = {
        {"order box, empty", sale, "txtdt", then(toOrder, {{"\n", "TXTNAME"}})},
        {"order box, no number", sale, "txtdt", then(toOrder, {{"abc\n", "TXTNAME"}})},
        {"order box, no such order", sale, "txtdt",
         then(toOrder, {{"9\n", "MF2", {}, {"ORDER NO NOT FOUND"}}})},
        {"order box, arrows", sale, "txtdt",
         then(toOrder, {{"\x02", "txtclp"},
                        {"\x01", "TXTCODE"},
                        {"\x01", "txtkot"},
                        {"\t", "txtdt"}})},  // the new bill's own number: nothing to recall
        {"order box, Esc", sale, "txtdt", then(toOrder, {{"\x1b", "TXTCODE", {}, {kQuit}, false}})},
    };
    for (const Walk& w : walks)
        walk(w);
}

TEST_F(LeavingKeyWalk, TheSalesPickBoxesTakeEveryKeyOfTheirLists)
{
    const auto sale = kEntryWindows[0].open;
    const std::vector<Walk> walks = {
        {"sale type",
         sale,
         "txtdt",
         {{"\n", "txtclp"},
          {"\n", "txtclp", {{"List2 shown", "yes"}, {"List2", "GST SALE"}}},
          {"\n", "TXTCODE", {{"txtclp", "GST SALE"}, {"List2 shown", "no"}}},
          {"\x02", "txtclp"},
          // Down with the list hidden: the list, on the entry after the last one matched
          {"\x02", "List2", {{"List2 shown", "yes"}, {"List2", "IGST SALE"}}},
          {"\x01", "List2", {{"List2", "GST SALE"}}},
          {"\x01", "txtclp", {{"List2 shown", "no"}}},  // Up on the first entry: the box
          // Down with the list shown by what is typed
          {"\x01", "TXTCODE"},
          {"\x02", "txtclp"},
          {"\b\b\b\b\b\b\b\b\bg\x05", "txtclp", {{"List2 shown", "yes"}, {"List2", "GST SALE"}}},
          {"\x02", "List2", {{"List2", "IGST SALE"}}},
          {"\n", "TXTCODE", {{"txtclp", "IGST SALE"}}},
          // Esc in the box is a character that begins no sale type: the list shows and
          // nothing is asked
          {"\x02", "txtclp"},
          {"\x1b", "txtclp", {{"List2 shown", "yes"}}}}},
        {"customer",
         sale,
         "txtdt",
         {{"\n", "txtclp"},
          {"gst\n", "TXTCODE"},
          {"\n", "TXTNAME"},
          {"\n", "TXTNAME", {{"wlist shown", "yes"}}},
          {"\x1b", "TXTNAME", {{"wlist shown", "no"}}, {kQuit}, false},
          {"\x02", "wlist", {{"wlist shown", "yes"}}},
          {"\x02", "wlist"},
          {"\x1b", "MF2 1,1", {{"wlist shown", "no"}}, {kQuit}, false}}},
    };
    for (const Walk& w : walks)
        walk(w);
}

// The party box of the windows of one payment box: an empty Enter offers the list and the
// second takes its first name and goes on to the items; Down steps into a shown list;
// Esc hides the list and asks, and No keeps the box. In the purchase's and the purchase
// return's box Esc answered No goes on as a character that is in no name, so the list shows
// again; the others' stays hidden. Esc in the list, answered No, goes on to the items in the
// purchase, the purchase return and the stock journal in, as the list's other keys do there;
// the sales return and the stock out keep the name box.
TEST_F(LeavingKeyWalk, ThePartyBoxOfEachWindowOfOnePaymentBoxTakesEveryKeyOfItsList)
{
    const std::vector<Step> byType = {{"\n", "txtclp"}, {"\n", "txtclp"}};
    // The returns and the stock journals open with the type the purchase's walk took: the
    // first Enter takes it.
    const std::vector<Step> returnToName =
        then({{"\n", "TXTCODE"}, {"\n", "txtclp"}}, {{"\n", "TXTNAME"}});
    const std::vector<Step> carriedType = {{"\n", "txtclp"}};
    struct Window {
        const EntryWindow& w;
        std::vector<Step> toName;
        const char* escInList;
        const char* secondEnterName;    // the party the second Enter on the empty box takes
        const char* listAfterEscInBox;  // shown after Esc in the box, answered No
    };
    const Window windows[] = {
        {kEntryWindows[1], then(byType, {{"\n", "TXTNAME"}}), "MF2 1,1", "AAA SUPPLIERS", "yes"},
        {kEntryWindows[2], returnToName, "TXTNAME", "AAA SUPPLIERS", "no"},
        {kEntryWindows[3], returnToName, "MF2 1,1", "AAA SUPPLIERS", "yes"},
        {kEntryWindows[4], then(carriedType, {{"\n", "TXTNAME"}}), "MF2 1,1", "AAA SUPPLIERS",
         "no"},
        {kEntryWindows[5], then(carriedType, {{"\n", "TXTCODE"}, {"\n", "TXTNAME"}}), "TXTNAME",
         "AAA SUPPLIERS", "no"},  // the list's first name
    };
    for (const Window& x : windows) {
        walk({x.w.window, x.w.open, "txtdt",
              then(x.toName,
                   {{"\n", "TXTNAME", {{"wlist shown", "yes"}}},
                    {"\n", "MF2 1,1", {{"TXTNAME", x.secondEnterName}, {"wlist shown", "no"}}}})});
        walk({x.w.window, x.w.open, "txtdt",
              then(x.toName, {{"r\x05", "TXTNAME", {{"wlist shown", "yes"}}},
                              {"\x02", "wlist"},
                              {"\x1b", x.escInList, {}, {kQuit}, false}})});
        walk({x.w.window, x.w.open, "txtdt",
              then(x.toName,
                   {{"r\x05", "TXTNAME", {{"wlist shown", "yes"}}},
                    {"\x1b", "TXTNAME", {{"wlist shown", x.listAfterEscInBox}}, {kQuit}, false}})});
        walk({x.w.window, x.w.open, "txtdt",
              then(x.toName, {{"\x02", "TXTNAME", {{"wlist shown", "no"}}}})});
    }
}

// The purchase's payment mode: an empty Enter offers the list on its blank entry; Down steps
// into a shown list and leaves the box with a hidden one; the list hides when it loses the
// focus; Up goes back to the sundries; Esc asks.
TEST_F(LeavingKeyWalk, ThePurchasesPaymentModeTakesEveryKeyOfItsList)
{
    const std::vector<Step> toPayMode =
        then(withLine(kPurchaseFromAaa),
             {{"\x03", "MF6 1,1"}, {"\x03", "TXTCHQDD"}, {"\n", "TXTPAYMOD"}});
    walk({"purchase, payment mode", kEntryWindows[1].open, "txtdt",
          then(toPayMode, {{"\n", "TXTPAYMOD", {{"tlist shown", "yes"}, {"tlist", "  "}}},
                           {"\x02", "tlist", {{"tlist shown", "yes"}}},
                           {"TXTCHQDD\x04", "TXTCHQDD", {{"tlist shown", "no"}}},
                           {"TXTPAYMOD\x04", "TXTPAYMOD"},
                           {"\x02", "TXTPAYMOD", {{"tlist shown", "no"}}},
                           {"\x1b", "TXTPAYMOD", {}, {kQuit}, false},
                           {"\x01", "MF6 1,1"}})});
}

// The receipt's payment mode: its list hides when it loses the focus; Down steps into a shown
// list and leaves a hidden one hidden.
TEST_F(LeavingKeyWalk, TheReceiptsPaymentModeListHidesWhenLeft)
{
    addVoucherAccounts(file);
    addAccount(QStringLiteral("RAVI STORES"), QStringLiteral("Sundry Debtors"));
    walk({"receipt, payment mode",
          [] {
              return static_cast<QWidget*>(
                  ui::VoucherWindow::open(vouchers::VoucherKindId::Receipt));
          },
          "txtdt",
          {{"\n", "TXTCODE"},
           {"\n", "TXTNAME"},
           {"ravi\n", "MF2 1,1"},
           {"\n", "Text2"},
           {"\n", "MF2 1,2"},
           {"1500\n", "MF2 1,3"},
           {"\n", "MF2 2,1"},
           {"\x03", "TXTBANK"},
           {"\n", "TXTCHQDD"},
           {"\n", "TXTBKDT"},
           {"\n", "TXTPAYMOD"},
           {"\n", "TXTPAYMOD", {{"tlist shown", "yes"}}},
           {"\x02", "tlist"},
           {"TXTBANK\x04", "TXTBANK", {{"tlist shown", "no"}}},
           {"TXTPAYMOD\x04", "TXTPAYMOD"},
           {"\x02", "TXTPAYMOD", {{"tlist shown", "no"}}}}});
}

// The order's number and a voucher's number typed and left by Tab or by a click bring that
// order or voucher back, the focus where the user put it.
TEST_F(LeavingKeyWalk, TheOrdersAndTheVouchersNumberLeftByTabOrAClickRecallsIt)
{
    ASSERT_NO_FATAL_FAILURE(storeOrder());
    addVoucherAccounts(file);
    vouchers::Voucher paid =
        makeVoucher(vouchers::VoucherKindId::Payment, 1, QDate::currentDate(),
                    {voucherLine("D", "Rent", 300), voucherLine("C", "Cash", 300)});
    ASSERT_TRUE(vouchers::VoucherStore(paid.kind, test::workingBooks()).save(paid).ok);

    const auto orders = [] { return static_cast<QWidget*>(ui::OrderWindow::open()); };
    const auto payments = [] {
        return static_cast<QWidget*>(ui::VoucherWindow::open(vouchers::VoucherKindId::Payment));
    };
    const std::vector<Walk> walks = {
        // The order recalled offers its slip; No leaves the focus where the user put it.
        {"order, Tab",
         orders,
         "txtkot",
         {{"\b1\t", "txtdt", {{"TXT_CU_NAME", "RAMESH"}}, {"PRINT ORDER"}, false}}},
        {"order, a click",
         orders,
         "txtkot",
         {{"\b1\x05", "txtkot"},
          {"TXT_CU_NAME\x04", "TXT_CU_NAME", {{"MF2 1,1", "SOAP BAR"}}, {"PRINT ORDER"}, false}}},
        {"payment, Tab", payments, "txtkot", {{"\b1\t", "MF2", {{"MF2 1,2", "Rent"}}}}},
        // The voucher balances: a click on a side cell hands the keys to SAVE.
        {"payment, a click",
         payments,
         "txtkot",
         {{"\b1\x05", "txtkot"}, {"MF2 2,1\x04", "Command1", {{"MF2 1,2", "Rent"}}}}},
    };
    for (const Walk& w : walks)
        walk(w);
}

}  // namespace
}  // namespace lekha::test
