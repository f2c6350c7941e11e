// The key walk over the small frames and grids of an entry window's line. The serial-number
// frame: a key in the line's
// SERIAL NO cell opens the frame on that key; each serial taken by Enter joins the grid and the
// line's quantity follows the count, the box ready for the next; F7 in the grid takes a serial
// out; an empty Enter goes on to SAVE, whose Enter asks and gives the items back on UNIT.
#include "ui/entry/entry_windows.h"
#include "ui/shell/key_walk.h"

#include "engine/masters/product.h"
#include "support/process_books.h"
#include "support/products.h"
#include "support/working_books.h"

namespace lekha::test {
namespace {

TEST_F(KeyWalk, TheSerialFrameOfASaleLineTakesItsSerialsByEnterAndSavesThem)
{
    // The serials are in stock: the sale takes no other.
    entry::Line bought = typedLine(QStringLiteral("SOAP BAR"), 2, 40);
    bought.serials = {QStringLiteral("A1"), QStringLiteral("B2")};
    storeDocument(entry::kPurchaseKind,
                  todays(1, QStringLiteral("AAA SUPPLIERS"), {bought}, QStringLiteral("GST SALE")));
    walk({"sale, serials", kEntryWindows[0].open, "txtdt",
          then(kSaleToRavi,
               {{"\n", "TXT_PRODUCT"},
                {"so\n", "MF2 1,2"},
                {"\n", "MF2 1,3"},
                {"A\x05", "TXT_SL", {{"FRAME15 shown", "yes"}, {"TXT_SL", "A"}}},
                {"1\n",
                 "TXT_SL",
                 {{"MF15 1,1", "A1"}, {"TXT_SL", ""}, {"MF2 cursor", "1,4"}, {"MF2 1,4", "1.00"}}},
                {"B2\n", "TXT_SL", {{"MF15 2,1", "B2"}, {"MF2 1,4", "2.00"}}},
                {"MF15 1,1\x04", "MF15 1,1"},
                {"\x0b", "MF15 2,1", {{"MF15 1,1", "B2"}, {"MF15 2,1", ""}}},
                {"TXT_SL\x04", "TXT_SL", {{"TXT_SL", "A"}}},  // the opening key again
                {"9\n",
                 "TXT_SL",
                 {{"MF15 2,1", ""}},
                 {"THIS SERAIL NO DOES NOT MATCH WITH OUR STOCK"}},
                {"\b\b\n", "CMD_SL"},
                {"\n", "MF2 1,5", {{"FRAME15 shown", "no"}}, {"SAVE SERIAL DETAILS"}}})});
}

// The purchase's frame the same way: serials new to the stock are taken, one of the product
// already in stock is refused where it is typed, another product's passes without a word.
TEST_F(KeyWalk, TheSerialFrameOfAPurchaseLineTakesItsSerialsByEnterAndSavesThem)
{
    ASSERT_EQ(masters::saveProduct(test::workingBooks(),
                                   product(QStringLiteral("9"), QStringLiteral("RADIO")))
                  .outcome,
              masters::Outcome::Done);
    // A1 came in on a stock journal: no earlier purchase of the product shows on taking it; C3
    // is the radio's.
    entry::Line taken = typedLine(QStringLiteral("SOAP BAR"), 1, 40);
    taken.serials = {QStringLiteral("A1")};
    entry::Line radio = typedLine(QStringLiteral("RADIO"), 1, 900);
    radio.serials = {QStringLiteral("C3")};
    storeDocument(entry::kStockInKind, todays(1, QStringLiteral("AAA SUPPLIERS"), {taken, radio},
                                              QStringLiteral("GST SALE")));
    walk({"purchase, serials", kEntryWindows[1].open, "txtdt",
          then(kPurchaseFromAaa,
               {{"\n", "TXT_PRODUCT"},
                {"so\n", "MF2 1,2"},
                {"\n", "MF2 1,3"},
                {"B\x05", "TXT_SL", {{"FRAME15 shown", "yes"}, {"TXT_SL", "B"}}},
                {"2\n",
                 "TXT_SL",
                 {{"MF15 1,1", "B2"}, {"TXT_SL", ""}, {"MF2 cursor", "1,4"}, {"MF2 1,4", "1.00"}}},
                {"A1\n",
                 "TXT_SL",
                 {{"MF15 2,1", ""}},
                 {" THIS SERIAL NO IS ALRADY EXSIT IN PURCHASE  BILL NO 1"}},
                {"\b\bC3\n", "TXT_SL", {{"MF15 2,1", "C3"}, {"MF2 1,4", "2.00"}}},
                {"\n", "CMD_SL"},
                {"\n", "MF2 1,5", {{"FRAME15 shown", "no"}}, {"SAVE SERIAL DETAILS"}}})});
}

// The earlier purchases of the product taken show under the items while the line keeps the
// keys; clicked into, the cell the cursor enters is painted; Enter hides them and gives the
// items back on the line's M R P, and F6 on the line shows them again.
TEST_F(KeyWalk, TheEarlierPurchasesOfAProductShowOnTakingItAndGoByEnter)
{
    storeDocument(entry::kPurchaseKind, todays(1, QStringLiteral("AAA SUPPLIERS"),
                                               {typedLine(QStringLiteral("SOAP BAR"), 1, 40)},
                                               QStringLiteral("GST SALE")));
    walk({"purchase, earlier purchases", kEntryWindows[1].open, "txtdt",
          then(kPurchaseFromAaa, {{"\n", "TXT_PRODUCT"},
                                  // shown beside the line, which keeps the cursor
                                  {"so\n", "MF2 1,2", {{"MF3 shown", "yes"}, {"MF3 1,1", "1"}}},
                                  {"MF3 1,2\x04", "MF3 1,2", {{"MF3 1,2 colour", "255,100,100"}}},
                                  {"\n", "MF2 1,2", {{"MF3 shown", "no"}}},
                                  {"\x0c", "MF3", {{"MF3 shown", "yes"}}},
                                  {"\n", "MF2 1,2", {{"MF3 shown", "no"}}}})});
}

// A serial an older file holds in stock with no document that brought it in is refused where it
// is typed, in the words the save refuses it with, and never joins the grid.
TEST_F(KeyWalk, ASerialInStockThatNoDocumentBroughtInIsRefusedWhereItIsTyped)
{
    file.exec(QStringLiteral("INSERT INTO %1 (P_BILL_NO, P_DT, SL_SPARE, SG_NAME, SL_NO, "
                             "S_BILL_NO, S_DT) VALUES (0, ' ', ' ', 'SOAP BAR', 'Z-0', 0, ' ')")
                  .arg(db::yt("SCHEEM_SL")));
    walk({"purchase, serial in stock with no document", kEntryWindows[1].open, "txtdt",
          then(kPurchaseFromAaa,
               {{"\n", "TXT_PRODUCT"},
                {"so\n", "MF2 1,2"},
                {"\n", "MF2 1,3"},
                {"Z\x05", "TXT_SL", {{"FRAME15 shown", "yes"}, {"TXT_SL", "Z"}}},
                {"-0\n", "TXT_SL", {{"MF15 1,1", ""}}, {"THIS SERIAL NO IS ALREADY IN STOCK"}}})});
}

}  // namespace
}  // namespace lekha::test
