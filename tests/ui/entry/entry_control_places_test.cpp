// The six entry windows as they open: each control at the place and size its window is designed
// with (twips read back through the program's rule), its colours after the activation, shown or
// hidden, its caption whole inside it, and each grid of the shape its window builds.

#include "support/code_masters.h"
#include "support/window_places.h"
#include "ui/entry/control_places_fixture.h"
#include "ui/entry/entry_windows.h"
#include "ui/entry/purchase_return_window.h"
#include "ui/entry/purchase_window.h"
#include "ui/entry/sale_window.h"
#include "ui/entry/sales_return_window.h"
#include "ui/entry/stock_journal_in_window.h"
#include "ui/entry/stock_out_window.h"

#include <algorithm>

namespace lekha::test {
namespace {

// The differences found and left for a mend (window, control, aspect, kind): "a" a user meets
// it; "unseen" it differs where nothing shows; "b" the design says two things, or leaves it
// open, and the program follows the one given; "c" not driven; "name" only the control's name
// differs. A mend takes its row off.
constexpr KnownDifference kKnown[] = {
    {"sale", "Label11", "exists", "c: no control of the window is known by this name"},
    {"sale", "Label22", "exists", "c: no control of the window is known by this name"},
    {"purchase", "Frame2", "shown", "b: the frame's own handlers keep it hidden and never shown"},
};

// One entry for each of the item grid's twelve columns, counted from 0, so the position here is
// the column number used in the width pairs below: {7, 1900} sets AMOUNT and {3, 2000} sets SERIAL
// NO. Inserting a heading in the middle would shift the meaning of the pairs in the six window
// tables.
constexpr std::initializer_list<const char*> kItemHeadings = {
    nullptr, "DESCRIPTION", "M R P", "SERIAL NO", "QTY.", "UNIT",
    "RATE",  "AMOUNT",      "IGST",  "FREE",      "CGST", "SGST"};
// Five entries for the five columns of MF6, again counted from 0: the pair {1, 4000} belongs to
// BILL SUNDRY and {4, 2000} to AMOUNT.
constexpr std::initializer_list<const char*> kSundryHeadings = {"SL", "BILL SUNDRY", "@", "",
                                                                "AMOUNT"};
constexpr std::initializer_list<const char*> kEarlierHeadings = {"SL",    "BILL N0",   "DATE",
                                                                 "PRICE", "DIS/BONUS", "SCHEME"};

// The help frame's six lines and the captions every entry window writes alike.
std::vector<ControlRow> helpLines(std::initializer_list<HelpLine> lines)
{
    // The frame's own row goes in front, so a table that calls this also claims that FRAME5 is
    // shown and captioned HELP. The stock journal in cannot name its help labels and therefore
    // writes that row by itself.
    std::vector<ControlRow> rows{{.control = "FRAME5", .shown = 1, .caption = "HELP"}};
    // The label names come from the caller because the windows give the same line to different
    // labels: Label13 holds kF3Sundry in the sale but kF2Sundry in the purchase.
    for (const HelpLine& l : lines)
        rows.push_back({.control = l.label, .shown = 1, .caption = l.text});
    return rows;
}

// The spacing in these six texts is part of what is compared. The stock journal in test matches
// them whole against QLabel::text(), so tidying a double space here would make it fail.
constexpr const char* kF3Customer = "PRESS F3  TO ADD CLIENT/CUSTOMER IN NAME FIELD";
constexpr const char* kF3Product = "PRESS F3 TO ADD PRODUCT IN ITEM WINDOW";
// The stock out window has one space fewer after ADD, so its table writes that line as a literal
// instead of using this constant.
constexpr const char* kF3Sundry = "PRESS F3 TO ADD  BILL SUNDRY  IN BILL SUNDRY ";
constexpr const char* kF2Items = "PRESS F2 FINISH ITEM  AND SWITCH TO BILL SUNDRY";
constexpr const char* kF2Sundry = "PRESS F2 FOR PAYMENT MODE FROM  BILL SUNDRY ";
// The space at the end belongs to the text, as it does in kF3Sundry and kF2Sundry.
constexpr const char* kF2Save = "PRESS F2 TO SAVE & PRINT IN  PAYMENT MODE ";

// The tax summary's frame and headings, the product frame, the serial frame and the buttons,
// named and captioned alike in the entry windows.
std::vector<ControlRow> commonCaptions()
{
    // These rows go into the table of each of the six windows, so a caption changed in one window
    // has to leave this list and move into the separate tables. "PAYMENT " keeps its trailing
    // space, and the payment block test looks the label up by the same spelling.
    return {
        {.control = "Frame1", .shown = 1, .caption = "TAX SUMMERY"},
        {.control = "Label3", .caption = "Tax Rate"},
        {.control = "Label5", .caption = "Taxable Amount"},
        {.control = "Label6", .caption = "CGST"},
        {.control = "Label4(1)", .caption = "SGST"},
        {.control = "Frame4", .shown = 0, .caption = "PRODUCT"},
        {.control = "CMDRP", .shown = 1, .caption = "REPRINT"},
        {.control = "Command5", .shown = 1, .caption = "DELETE"},
        {.control = "Label18", .caption = "PAYMENT MODE"},
        {.control = "Label7", .caption = "PAYMENT "},
        {.control = "Label21", .caption = "DUES"},
    };
}

// What the load places: the totals at 10900, 2000 wide; the cell editors in the focus red; the
// lists hidden; the payment list 400 under the payment box.
std::vector<ControlRow> loadPlaces()
{
    // The two totals claim a left edge and a width but no top or height, because the designated
    // initialisers name just those two members. The lists are expected hidden at this stage; how
    // far tlist stands below its box is measured in ThePaymentListOpensUnderThePaymentBox, once
    // Enter has opened it.
    return {
        {.control = "LBLSBTOT", .place = {.left = 10900, .width = 2000}},
        {.control = "LBLSBNETTOT", .place = {.left = 10900, .width = 2000}},
        {.control = "Text2", .back = kFocusRed, .shown = 0},
        {.control = "TEXT6", .back = kFocusRed, .shown = 0},
        {.control = "List1", .shown = 0},
        {.control = "tlist", .shown = 0},
        {.control = "wlist", .shown = 0},
        {.control = "SUNDLIST", .shown = 0},
    };
}

// The window is opened once and then read in three passes: the rows of single controls, the shape
// of the grids, and the order of controls relative to one another. Nothing is typed, so the lists
// and cell editors are still hidden throughout.
TEST_F(ControlPlacesTest, TheSaleWindowStandsAsDesigned)
{
    // The name is more than a label for messages: it has to be spelled like the first field of the
    // kKnown rows, which are recorded per window. A differently spelled name would no longer
    // correspond to the two "sale" rows there.
    PlaceCheck check = opened<ui::SaleWindow>("sale", kKnown);
    // One constant serves the window's own row and the painted rows, so the labels are held to the
    // same colour as the window they stand on.
    const int back = rgb(220, 255, 255);
    // A control may appear in several of the joined parts, each claiming another aspect: Label16
    // has its text in helpLines and its colours in painted. Label11 and Label22 stand in the
    // painted list although no control answers to those names, which is what their "exists" rows
    // in kKnown record.
    check.rows(joined({
        {{.control = "window",
          .place = {1, 1, 20000, 11000},
          .back = back,
          .caption = "SALE ENTRY STSTEM"}},
        loadPlaces(),
        commonCaptions(),
        shownRows(
            {"txtkot", "txtdt",      "TXTCODE",   "txtclp",     "TXTNAME", "TXTAD1",     "TXtad2",
             "Txtad3", "TXTDUE_AMT", "TXTDRCR",   "TXT_MSG",    "TXT_MOB", "MF2",        "LBLSTOCK",
             "MF6",    "MF10",       "TXTPAYMOD", "TXTPAYMENT", "TXTDUES", "LBL_PAY_TOT"},
            true),
        shownRows({"List2", "TEXT10"}, false),
        {{.control = "LABEL60(0)", .caption = "NAME"},
         {.control = "LABEL51(2)", .caption = "ADDRESS"},
         {.control = "Frame3", .shown = 1, .caption = "SELECT CODE FROM"},
         {.control = "Option3", .caption = "Account"},
         {.control = "Option4", .caption = "Others"},
         {.control = "Label14", .caption = "DUES AMOUNT"},
         {.control = "SEND", .shown = 1, .caption = "SEND SMS"},
         {.control = "cmd_clear", .shown = 1, .caption = "CLEAR MESSAGE BOX"},
         {.control = "Frame2", .shown = 1, .caption = "SELECTION TYPE"},
         {.control = "Option1", .caption = "Barcode"},
         {.control = "Option2", .caption = "Manual"},
         {.control = "Label12", .shown = 1, .caption = "PRESS F7 TO DELETE ITEMS"},
         {.control = "CMD_DEL", .shown = 1, .caption = "LEDGER"}},
        helpLines({{"Label16", kF3Customer},
                   {"Label15", kF3Product},
                   {"Label13", kF3Sundry},
                   {"Label10", kF2Save},
                   {"Label9", kF2Sundry},
                   {"Label8", kF2Items}}),
        // The activation's colours: the back colour on these, black text on all but the frame
        // FRAME5 (and the serial frame, below).
        painted({"FRAME5"}, back),
        painted({"Frame3",     "Frame1",     "Label1",    "Label2",  "Label3",  "Label5",
                 "Label6",     "Label7",     "Label8",    "Label9",  "Label10", "Label11",
                 "Label12",    "Label13",    "Label15",   "Label16", "Label18", "Label22",
                 "LABEL51(2)", "LABEL60(0)", "Label4(1)", "Option3", "Option4"},
                back, kBlack),
        painted(kSummaryValues, back, kBlack),
    }));
    // A column without a width pair has no width claimed. Here MF2 leaves out columns 2 (M R P)
    // and 9 (FREE); the ten listed widths add up to 15500 twips of the grid's 18700. Of the place,
    // just the width is given for MF2, and the left edge and width for MF6.
    check.grids({
        {"MF2",
         105,
         12,
         kItemHeadings,
         {{0, 500},
          {1, 4500},
          {3, 2000},
          {4, 1500},
          {5, 1000},
          {6, 1500},
          {7, 1900},
          {8, 1000},
          {10, 800},
          {11, 800}},
         {.width = 18700},
         kAny,
         104},
        {"MF6",
         105,
         5,
         kSundryHeadings,
         {{0, 400}, {1, 3000}, {2, 1300}, {3, 600}, {4, 2000}},
         {.left = 6000, .width = 7800},
         kAny,
         0},
        {"MF10",
         6,
         4,
         {"SL", "PAYMENT MODE", "AMOUNT"},
         {{0, 400}, {1, 2000}, {2, 1500}},
         {},
         kAny,
         5},
    });
    // The header in one line; the customer below the number, the later address lines right of
    // it; the item grid below the header; payments, sundries and help side by side below it.
    check.inOrder("header line", {"txtkot", "txtdt", "TXTCODE", "txtclp"}, true);
    // The last argument picks the direction: false compares the controls from top to bottom, true
    // from left to right. The first argument is the wording for the claim.
    check.inOrder("below the number", {"txtkot", "TXTNAME", "TXTAD1"}, false);
    // The two later address lines are compared with the name box in separate calls, so nothing is
    // claimed about their order between themselves.
    check.inOrder("right of the name", {"TXTNAME", "TXtad2"}, true);
    check.inOrder("right of the name", {"TXTNAME", "Txtad3"}, true);
    // TXTAD1 stands for the header here: it was found below the number and name above, so a grid
    // below it is below those as well.
    check.inOrder("below the header", {"TXTAD1", "MF2"}, false);
    check.inOrder("side by side", {"MF10", "MF6", "FRAME5"}, true);
    // Separate pairs again: each of the five must lie below the item grid, while their order among
    // themselves is left open, since some of them stand side by side.
    for (const char* under : {"MF10", "MF6", "FRAME5", "Frame1", "CMDRP"})
        check.inOrder("below the items", {"MF2", under}, false);
    // This runs with the window as it opened. The pick lists are meant to lie over other controls
    // once open, so they are driven in tests of their own further down.
    check.noOverlaps();
}

// The five windows of one payment box share the grids' headings; each its own widths.
TEST_F(ControlPlacesTest, ThePurchaseWindowStandsAsDesigned)
{
    // The "purchase" name ties this check to the kKnown row about Frame2.
    PlaceCheck check = opened<ui::PurchaseWindow>("purchase", kKnown);
    const int back = rgb(255, 232, 221);
    // Frame2 is claimed as shown although the window keeps it hidden. The table states the design,
    // and the kKnown row carries the difference, so the two belong together: changing one without
    // the other breaks the match. Label8 and Label12 share one caption, which is why they are told
    // apart by name.
    check.rows(joined({
        {{.control = "window",
          .place = {1, 1, 20000, 11000},
          .back = back,
          .caption = "PURCHASE ENTRY SYSTEM"}},
        loadPlaces(),
        commonCaptions(),
        shownRows({"txtkot", "txtdt", "TXTCODE", "txtclp", "TXTNAME", "TXTAD1", "TXtad2", "Txtad3",
                   "TXTCHQDD", "MF2", "LBLSTOCK", "MF6", "TXTPAYMOD", "TXTPAYMENT", "TXTDUES"},
                  true),
        shownRows({"LIST2"}, false),
        {{.control = "Label1", .caption = "Bill No."},
         {.control = "Label2", .caption = "Date"},
         {.control = "Label11", .caption = "Code"},
         {.control = "Frame3", .shown = 1, .caption = "SELECT CODE FROM"},
         {.control = "Option3", .caption = "Account"},
         {.control = "Option4", .caption = "Others"},
         {.control = "Label22", .caption = "PUR. TYPE"},
         {.control = "Label4(0)", .caption = "NAME"},
         {.control = "Label4(2)", .caption = "ADDRESS"},
         {.control = "Label10", .caption = "PARTY BILL NO"},
         {.control = "Frame2", .shown = 1, .caption = "SELECTION TYPE"},
         {.control = "Option1", .caption = "Barcode"},
         {.control = "Option2", .caption = "Manual"},
         {.control = "Label8", .caption = "PRESS F7 TO DELETE ITEMS"},
         {.control = "Label12", .caption = "PRESS F7 TO DELETE ITEMS"},
         {.control = "Label15", .caption = "Service Charge"}},
        helpLines({{"Label19", kF3Sundry},
                   {"Label17", kF3Product},
                   {"Label16", kF3Customer},
                   {"Label14", kF2Items},
                   {"Label13", kF2Sundry},
                   {"Label9", kF2Save}}),
        painted({"FRAME5"}, back),
        painted({"Label16", "Label17", "Label19",   "Label14",   "Label13",  "Label9", "Label10",
                 "Label1",  "Label2",  "Label3",    "Label5",    "Label6",   "Label7", "Label11",
                 "Label12", "Label8",  "Label21",   "Label22",   "Label18",  "Frame3", "Frame1",
                 "Option3", "Option4", "Label4(0)", "Label4(1)", "Label4(2)"},
                back, kBlack),
        painted(kSummaryValues, back, kBlack),
    }));
    // Unlike the sale, this table gives M R P a width (column 2, 1500 twips) and leaves out
    // columns 9 to 11. The MF6 widths add up to 600 + 4000 + 1000 + 600 + 2000 = 8200 twips, but
    // for its place just the left edge, 5100, is claimed.
    check.grids({
        {"MF2",
         105,
         12,
         kItemHeadings,
         {{0, 500},
          {1, 4000},
          {2, 1500},
          {3, 2000},
          {4, 1500},
          {5, 1000},
          {6, 1500},
          {7, 1900},
          {8, 1000}},
         {},
         kAny,
         104},
        {"MF6",
         105,
         5,
         kSundryHeadings,
         {{0, 600}, {1, 4000}, {2, 1000}, {3, 600}, {4, 2000}},
         {.left = 5100},
         kAny,
         kAny},
    });
    check.noOverlaps();
}

// This follows the purchase's pattern with a wider window (20500 twips against 20000), its own
// back colour and a claim on the grids' fixed cells and row height that the purchase does not
// make.
TEST_F(ControlPlacesTest, TheSalesReturnWindowStandsAsDesigned)
{
    PlaceCheck check = opened<ui::SalesReturnWindow>("sales return", kKnown);
    const int back = rgb(233, 191, 221);
    // Frame2 and Frame3 have their captions compared here without a claim about being shown, where
    // the sale and purchase tables do claim it. The help lines sit on the same label names as in
    // the purchase.
    check.rows(joined({
        {{.control = "window",
          .place = {1, 1, 20500, 11000},
          .back = back,
          .caption = "SALES RETURN"}},
        loadPlaces(),
        commonCaptions(),
        shownRows(
            {"txtkot", "txtdt", "txtclp", "TXTNAME", "TXTAD1", "TXtad2", "Txtad3", "TXTCODE", "MF2",
             "LBLSTOCK", "MF6", "TXTPAYMOD", "TXTPAYMENT", "TXTDUES", "TXT_MOB", "TXT_MSG"},
            true),
        shownRows({"LIST2"}, false),
        {{.control = "Frame3", .caption = "SELECT CODE FROM"},
         {.control = "Option3", .caption = "Account"},
         {.control = "Option4", .caption = "Others"},
         {.control = "Frame2", .caption = "SELECTION TYPE"},
         {.control = "Option1", .caption = "Barcode"},
         {.control = "Option2", .caption = "Manual"},
         {.control = "SEND", .shown = 1, .caption = "SEND SMS"},
         {.control = "cmd_clear", .shown = 1, .caption = "CLEAR MESSAGE BOX"},
         {.control = "Label1", .caption = "Bill No."},
         {.control = "Label2", .caption = "Date"},
         {.control = "Label22", .caption = "Sale Ret. Type"},
         {.control = "Label4(0)", .caption = "NAME"},
         {.control = "Label4(2)", .caption = "ADDRESS"},
         {.control = "Label11", .caption = "Code"},
         {.control = "Label15", .caption = "Service Charge"},
         {.control = "Label8", .caption = "PRESS F7 TO DELETE ITEMS"},
         {.control = "Label12", .caption = "PRESS F7 TO DELETE ITEMS"}},
        helpLines({{"Label9", kF2Save},
                   {"Label13", kF2Sundry},
                   {"Label14", kF2Items},
                   {"Label16", kF3Customer},
                   {"Label17", kF3Product},
                   {"Label19", kF3Sundry}}),
        painted({"FRAME5"}, back),
        painted({"Frame3",    "Frame1",    "Option3",   "Option4", "Label1",  "Label2",  "Label3",
                 "Label4(0)", "Label4(1)", "Label4(2)", "Label5",  "Label6",  "Label7",  "Label8",
                 "Label9",    "Label11",   "Label12",   "Label13", "Label14", "Label16", "Label17",
                 "Label18",   "Label19",   "Label21",   "Label22"},
                back, kBlack),
        painted(kSummaryValues, back, kBlack),
    }));
    // Passed as the seventh value of both grid rows, the position where the table of the later
    // controls puts the colour of MF3's fixed cells. The sale and purchase tables pass kAny there,
    // so they claim no colour.
    const int green = rgb(192, 255, 192);
    // The ninth value, 325, is the least row height in twips, the same position that minRowHeight
    // fills for MF15 below. The stock out table has the same green but stops before this value.
    check.grids({
        {"MF2",
         105,
         12,
         kItemHeadings,
         {{0, 500}, {1, 4000}, {3, 2000}, {4, 1500}, {5, 1000}, {6, 1500}, {7, 1900}, {8, 1000}},
         {},
         green,
         104,
         325},
        {"MF6",
         105,
         5,
         kSundryHeadings,
         {{0, 600}, {1, 4000}, {2, 1000}, {3, 600}, {4, 2000}},
         {.left = 5100},
         green,
         kAny,
         325},
    });
    check.noOverlaps();
}

// Besides the usual tables, this test spells out the vertical order of the header, help frame and
// totals row, because its grids claim no column widths and little about place.
TEST_F(ControlPlacesTest, ThePurchaseReturnWindowStandsAsDesigned)
{
    PlaceCheck check = opened<ui::PurchaseReturnWindow>("purchase return", kKnown);
    const int back = rgb(255, 226, 138);
    // Several boxes are written differently here than in the other windows (txtcode, txtname,
    // txTAd1). Frame3, Label12, Frame2 and Label15 are expected hidden and still have captions,
    // and the first two also have colours, since a hidden control keeps those properties. The 3000
    // twips of txtclp is the width the type list must have when it opens in the later test.
    check.rows(joined({
        {{.control = "window",
          .place = {1, 1, 20500, 11000},
          .back = back,
          .caption = "PURCHASE RETURN ENTRY SYSTEM"}},
        loadPlaces(),
        commonCaptions(),
        shownRows({"txtkot", "txtdt", "txtcode", "txtname", "txTAd1", "TXtad2", "Txtad3", "txtclp",
                   "MF2", "Label8", "LBLSTOCK", "MF6", "TXTPAYMOD", "TXTPAYMENT", "TXTDUES"},
                  true),
        shownRows({"LIST2", "Frame3", "Label12", "Frame2", "Label15"}, false),
        // The type list takes the type box's left edge and its width.
        {{.control = "txtclp", .place = {.width = 3000}}},
        {{.control = "Label1", .caption = "Bill No."},
         {.control = "Label2", .caption = "Date"},
         {.control = "Label11", .caption = "Code"},
         {.control = "Frame3", .caption = "SELECT CODE FROM"},
         {.control = "Option3", .caption = "Account"},
         {.control = "Option4", .caption = "Others"},
         {.control = "Label4(0)", .caption = "NAME"},
         {.control = "Label4(2)", .caption = "ADDRESS"},
         {.control = "Label22", .caption = "Pur. Ret. Type"},
         {.control = "Label8", .caption = "PRESS F7 TO DELETE ITEMS"},
         {.control = "Label12", .caption = "PRESS F7 TO DELETE ITEMS"},
         {.control = "Frame2", .caption = "SELECTION TYPE"},
         {.control = "Option1", .caption = "Barcode"},
         {.control = "Option2", .caption = "Manual"},
         {.control = "Label15", .caption = "Service Charge"}},
        helpLines({{"Label16", kF3Customer},
                   {"Label17", kF3Product},
                   {"Label19", kF3Sundry},
                   {"Label14", kF2Items},
                   {"Label13", kF2Sundry},
                   {"Label9", kF2Save}}),
        painted({"FRAME5"}, back),
        painted({"Frame1",    "Frame3",    "Option3",   "Option4", "Label1",  "Label2",  "Label3",
                 "Label4(0)", "Label4(1)", "Label4(2)", "Label5",  "Label6",  "Label7",  "Label8",
                 "Label9",    "Label11",   "Label12",   "Label13", "Label14", "Label16", "Label17",
                 "Label18",   "Label19",   "Label21",   "Label22"},
                back, kBlack),
        painted(kSummaryValues, back, kBlack),
    }));
    // The empty width lists mean that no column width is claimed for this window, just headings
    // and counts. The MF6 row ends after its place, so the members behind it keep their defaults.
    check.grids({
        {"MF2", 105, 12, kItemHeadings, {}, {}, kAny, 104},
        {"MF6", 105, 5, kSundryHeadings, {}, {.left = 5100}},
    });
    // These names must follow this window's spelling, with a lower-case txtcode, as in its rows
    // above.
    check.inOrder("header line", {"txtkot", "txtdt", "txtcode", "txtclp"}, true);
    check.inOrder("below the header", {"txtkot", "txtname"}, false);
    // The help lines top to bottom, the frame above the buttons; the totals row below the
    // summary, left to right.
    check.inOrder("help top to bottom",
                  {"Label16", "Label17", "Label19", "Label14", "Label13", "Label9"}, false);
    // The frame is compared with CMDRP alone; the other buttons are not part of this claim.
    check.inOrder("above the buttons", {"FRAME5", "CMDRP"}, false);
    check.inOrder("below the summary", {"Frame1", "LBL_TOT_TX_CP"}, false);
    // LBLTOT closes the row: the two taxable and rate totals come first, then the two tax amounts,
    // then the sum at the right end. Together with the check above, which puts the first of them
    // below Frame1, this fixes the row's position and direction.
    check.inOrder(
        "totals row",
        {"LBL_TOT_TX_CP", "LBL_TOT_ON_CP", "LBL_TOT_TX_AMT1_CP", "LBL_TOT_TX_AMT2_CP", "LBLTOT"},
        true);
    check.noOverlaps();
}

TEST_F(ControlPlacesTest, TheStockJournalInWindowStandsAsDesigned)
{
    PlaceCheck check = opened<ui::StockJournalInWindow>("stock in", kKnown);
    const int back = rgb(255, 232, 221);
    // The type caption and its box share the top 120. The caption ends at 9600 + 1575 = 11175
    // twips and the box starts at 11280, which leaves 105 twips between them. LBLSBTOT gets rows
    // from three parts: its place from loadPlaces, its shown state from shownRows and its colours
    // from kSummaryValues.
    check.rows(joined({
        {{.control = "window",
          .place = {1, 1, 20500, 11000},
          .back = back,
          .caption = "STOCK JOURNAL ENTRY SYSTEM"}},
        loadPlaces(),
        commonCaptions(),
        shownRows({"txtkot", "txtdt", "TXTCODE", "txtclp", "TXTNAME", "TXTAD1", "TXtad2", "Txtad3",
                   "MF2", "Label8", "LBLSTOCK", "LBLSBTOT", "TXTCHQDD", "TXTPAYMOD", "TXTPAYMENT",
                   "TXTDUES", "MF6", "LBLSBNETTOT"},
                  true),
        shownRows({"LIST2"}, false),
        {{.control = "Label1", .caption = "SL No."},
         {.control = "Label2", .caption = "Date"},
         {.control = "Label11", .caption = "Code"},
         {.control = "Label22",
          .place = {.left = 9600, .top = 120, .width = 1575},
          .caption = "ENTRY TYPE"},
         {.control = "txtclp", .place = {11280, 120, 3000, 360}},
         {.control = "Label4(0)", .caption = "NAME"},
         {.control = "Label4(2)", .caption = "ADDRESS"},
         {.control = "Label8", .caption = "PRESS F7 TO DELETE ITEMS"},
         {.control = "Label10", .caption = "PARTY BILL NO"}},
        // The help lines' labels are not named: the frame's texts are compared below.
        {{.control = "FRAME5", .shown = 1, .caption = "HELP"}},
        painted({"FRAME5"}, back),
        painted({"Frame1", "Label1", "Label2", "Label3", "Label4(0)", "Label4(1)", "Label4(2)",
                 "Label5", "Label6", "Label7", "Label8", "Label10", "Label11", "Label18", "Label21",
                 "Label22"},
                back, kBlack),
        painted(kSummaryValues, back, kBlack),
    }));
    // SERIAL NO (column 3) is 1500 twips wide here and in the stock out window, against 2000 in
    // the sale, purchase and sales return.
    check.grids({
        {"MF2",
         105,
         12,
         kItemHeadings,
         {{0, 500}, {1, 4000}, {3, 1500}, {4, 1500}, {5, 1000}, {6, 1500}, {7, 1900}, {8, 1000}},
         {},
         kAny,
         104},
        {"MF6",
         105,
         5,
         kSundryHeadings,
         {{0, 600}, {1, 4000}, {2, 1000}, {3, 600}, {4, 2000}},
         {.left = 5100}},
    });
    check.inOrder("header line", {"txtkot", "txtdt", "TXTCODE", "txtclp"}, true);
    // Each box is compared with the number box on its own, so the loop says they lie below it but
    // not in which order they follow one another.
    for (const char* below : {"TXTNAME", "TXTAD1", "TXtad2", "Txtad3"})
        check.inOrder("below the number", {"txtkot", below}, false);
    check.inOrder("below the header", {"Txtad3", "MF2"}, false);
    // One call with four names claims the whole sequence from top to bottom. The payment block
    // test repeats part of it for the other windows.
    check.inOrder("lower left column", {"TXTCHQDD", "TXTPAYMOD", "TXTPAYMENT", "TXTDUES"}, false);
    check.inOrder("sundries right of it", {"TXTPAYMOD", "MF6"}, true);
    check.inOrder("buttons at the lower right", {"MF6", "CMDRP"}, true);
    // The six hints of the HELP frame, top to bottom.
    if (QWidget* help = check.control("FRAME5")) {
        // The labels are collected through the frame because they have no names to look up.
        // findChildren also descends into nested widgets, so an additional QLabel anywhere in the
        // frame would join the list and make the comparison fail.
        std::vector<QLabel*> hints;
        for (QLabel* l : help->findChildren<QLabel*>())
            hints.push_back(l);
        // findChildren returns the labels in the order of the object tree, which need not be their
        // order on the screen. Sorting by y makes the comparison below one of position as well as
        // of text.
        std::sort(hints.begin(), hints.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
        QStringList shown;
        for (QLabel* l : hints)
            shown << l->text();
        // The order is the claim: the three F3 hints first, then the F2 hints for items, sundries
        // and saving.
        const QStringList designed = {kF3Customer, kF3Product, kF3Sundry,
                                      kF2Items,    kF2Sundry,  kF2Save};
        // Comparing the lists as a whole also catches a missing or surplus hint, as lists of
        // different length are unequal. The joined texts are there to make a failure readable.
        check.compare("FRAME5", QStringLiteral("hints top to bottom"), shown == designed,
                      designed.join(QStringLiteral(" / ")), shown.join(QStringLiteral(" / ")));
    }
    check.noOverlaps();
}

// The colour matches the sales return, but the labels do not: Label11 reads "Order No." instead of
// "Code", and Label10 reads "REMARKS" beside the box TXTCHQDD, which the purchase captions "PARTY
// BILL NO".
TEST_F(ControlPlacesTest, TheStockOutWindowStandsAsDesigned)
{
    PlaceCheck check = opened<ui::StockOutWindow>("stock out", kKnown);
    const int back = rgb(233, 191, 221);
    // The hidden type list is spelled List2 here, as in the sale, while the four windows between
    // them use LIST2. The type list test further down looks for both spellings for that reason.
    check.rows(joined({
        {{.control = "window",
          .place = {1, 1, 20500, 11000},
          .back = back,
          .caption = "BREAKAGE/EXPIRY ENTRY  SYSTEM"}},
        loadPlaces(),
        commonCaptions(),
        shownRows({"txtkot", "txtdt", "txtclp", "TXTNAME", "TXTAD1", "TXtad2", "Txtad3", "TXTCODE",
                   "MF2", "LBLSTOCK", "MF6", "TXTPAYMOD", "TXTPAYMENT", "TXTDUES", "TXTCHQDD"},
                  true),
        shownRows({"List2"}, false),
        {{.control = "Label1", .caption = "BK/EX  SL NO"},
         {.control = "Label2", .caption = "Date"},
         {.control = "Label22", .caption = "ENTRY TYPE"},
         {.control = "Label4(0)", .caption = "NAME"},
         {.control = "Label4(2)", .caption = "ADDRESS"},
         {.control = "Option3", .caption = "Account"},
         {.control = "Option4", .caption = "Others"},
         {.control = "Frame3", .caption = "SELECT CODE FROM"},
         {.control = "Label11", .caption = "Order No."},
         {.control = "Frame2", .caption = "SELECTION TYPE"},
         {.control = "Option1", .caption = "Barcode"},
         {.control = "Option2", .caption = "Manual"},
         {.control = "Label10", .caption = "REMARKS"},
         {.control = "Label8", .caption = "PRESS F7 TO DELETE ITEMS"},
         {.control = "Label12", .caption = "PRESS F7 TO DELETE ITEMS"},
         {.control = "Label15", .caption = "Service Charge"}},
        helpLines({{"Label19", "PRESS F3 TO ADD BILL SUNDRY  IN BILL SUNDRY "},
                   {"Label17", kF3Product},
                   {"Label16", kF3Customer},
                   {"Label14", kF2Items},
                   {"Label13", kF2Sundry},
                   {"Label9", kF2Save}}),
        painted({"FRAME5"}, back),
        painted({"Frame3",    "Frame1",  "Option3", "Option4", "Label9",  "Label13",   "Label14",
                 "Label16",   "Label17", "Label19", "Label1",  "Label2",  "Label4(0)", "Label4(1)",
                 "Label4(2)", "Label7",  "Label8",  "Label10", "Label11", "Label12",   "Label18",
                 "Label21",   "Label22", "Label3",  "Label5",  "Label6"},
                back, kBlack),
        painted(kSummaryValues, back, kBlack),
    }));
    const int green = rgb(192, 255, 192);
    // The MF2 row gives the fixed cells' colour and ends one value earlier than the sales return,
    // so it claims no row height.
    check.grids({
        {"MF2",
         105,
         12,
         kItemHeadings,
         {{0, 500}, {1, 4000}, {3, 1500}, {4, 1500}, {5, 1000}, {6, 1500}, {7, 1900}, {8, 1000}},
         {},
         green,
         104},
        {"MF6",
         105,
         5,
         kSundryHeadings,
         {{0, 600}, {1, 4000}, {2, 1000}, {3, 600}, {4, 2000}},
         {.left = 5100},
         green},
    });
    check.noOverlaps();
}

// The controls of the item area a window makes when they are first shown: the earlier lines MF3
// (F6 on a line) and the serial frame FRAME15 with its grid MF15 (a serial typed on a line).
class LaterPlaces : public ControlPlacesTest {
protected:
    // The fixture's constructor runs before the test body, so the product is stored before the
    // first window opens. It is added once and serves the six windows the test goes through.
    LaterPlaces()
    {
        adminTypesLines();
        test::settings().D_batch_w_p = 0;
        MadeProduct rice = madeProduct(QStringLiteral("RI"), QStringLiteral("Rice"));
        rice.price = 40;
        rice.tax = 5;
        rice.unit = QStringLiteral("KG");
        rice.opening = 100;
        addProduct(rice);
    }
    // Rice on line 1, F6 on it, then a serial typed in its SERIAL NO cell.
    void showLaterControls()
    {
        // The steps depend on each other: the line needs its product before F6 can list earlier
        // lines of it and before a serial is typed on it. "ri" picks the product by the code RI
        // given in the constructor.
        onItems(1, 1);
        enter();
        keys(QStringLiteral("ri"));
        enter();
        // Picking a product can move the cursor along the line (the test of the earlier lines
        // expects it on column 4 afterwards), so it is put back on the description before F6 is
        // pressed.
        onItems(1, 1);
        key(Qt::Key_F6);
        // Column 3 is SERIAL NO in kItemHeadings. The letter typed there brings up FRAME15 with
        // its grid.
        onItems(1, 3);
        keys(QStringLiteral("S"));
    }
};

TEST_F(LaterPlaces, TheEarlierLinesAndTheSerialFrameStandAsDesigned)
{
    // What differs between the windows is kept in one row each, with kAny where a window's design
    // gives no value.
    struct Row {
        const char* window;
        int back;          // the activation's colour of the frame and the serial grid
        // The label's name differs from window to window while its caption is the same, so the
        // name has to travel with the row.
        const char* hint;  // the frame's "PRESS F7 TO DELETE"
        int earlierFixed;  // MF3's fixed cells as designed
        // This is the designed width, before the grid grows for its additional column; the test
        // adds the growth itself.
        int earlierWidth;  // MF3's width where its window's design gives it
        int minRowHeight;  // MF15's rows where its design gives them
    };
    const Row rows[] = {
        {"sale", rgb(220, 255, 255), "Label17", kAny, 5295, kAny},
        {"purchase", rgb(255, 232, 221), "LBL_CL_MF15", kAny, kAny, kAny},
        {"sales return", rgb(233, 191, 221), "Label10", rgb(128, 128, 255), kAny, 325},
        {"purchase return", rgb(255, 226, 138), "Label10", kAny, kAny, kAny},
        {"stock in", rgb(255, 232, 221), "Label20", kAny, kAny, kAny},
        {"stock out", rgb(233, 191, 221), "Label20", rgb(128, 128, 255), kAny, kAny},
    };
    for (const Row& row : rows) {
        // The name selects the window to open and, a few lines on, the kKnown rows that apply to
        // it.
        QWidget* w = openEntryWindow(row.window);
        activate(w);
        // This has to come before the tables are compared: MF3, FRAME15 and MF15 do not exist
        // until they are first shown, and a check made earlier would not find them.
        showLaterControls();
        PlaceCheck check(w, row.window, kKnown);
        check.rows({
            {.control = "FRAME15", .back = row.back, .caption = "PRODUCT SERIAL NO "},
            {.control = "CMD_SL", .caption = "SAVE"},
            {.control = row.hint, .back = row.back, .caption = "PRESS F7 TO DELETE"},
        });
        // The hint is looked up a second time by its caption and expected to be shown, which the
        // row above does not claim.
        check.labelled("PRESS F7 TO DELETE", 1);
        // F6 on a product no party bought before: the view of every party's lines, a seventh
        // column 2000 twips wide and the grid 3000 twips wider than designed. The sale's grid
        // stands where its design puts it (left 14000, top 5640, 5295 by 3375 twips); grown, it
        // moves left as far as it must to end inside the window, as every window's does.
        const bool sale = row.window == QByteArray("sale");
        // For the sale the expected width is 5295 + 3000 = 8295 twips. From the designed left of
        // 14000 it would end at 22295, beyond the 20000 wide window, so it has to start near 11705
        // and no left is claimed in the table. The other rows carry kAny as earlierWidth, and the
        // sum is not formed for them. Six headings are given for seven columns; the seventh is
        // claimed by its width alone.
        check.grids({
            {"MF3",
             6,
             7,
             {"SL", "BILL N0", "DATE", "PRICE", "DIS/BONUS", "SCHEME"},
             sale ? std::vector<std::pair<int, int>>{{0, 400}, {6, 2000}}
                  : std::vector<std::pair<int, int>>{{6, 2000}},
             sale ? Twips{.top = 5640, .width = row.earlierWidth + 3000, .height = 3375}
                  : Twips{},
             row.earlierFixed},
            {"MF15",
             1000,
             2,
             {"NO", "SERIAL NO"},
             {{1, 3000}},
             {},
             row.back,
             999,
             row.minRowHeight},
        });
        if (QWidget* earlier = check.control("MF3")) {
            // QRect::right() is the last pixel inside the rectangle (left + width - 1), so a grid
            // that ends flush with the window has right() equal to w->width() - 1, not w->width().
            EXPECT_EQ(earlier->geometry().right(), w->width() - 1) << row.window << ": at the edge";
            // Moving left to fit must not push the grid's beginning out of the window on the other
            // side.
            EXPECT_GE(earlier->x(), 0) << row.window;
        }
        // Each activation paints the frame again.
        QWidget other;
        // A second window has to take the activation first, otherwise w would still be active and
        // activating it again would change nothing. It lives on the stack and is gone at the end
        // of this pass.
        other.show();
        other.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
        activate(w);
        // The colour is read anew after the return; the value compared in the table above dates
        // from before it.
        const QColor again = check.seenBack(check.control("FRAME15"));
        check.compare("FRAME15", QStringLiteral("back after a return"), sameColour(again, row.back),
                      rgbText(row.back), rgbText(again));
        // The next pass starts without this window. The pointer w and the controls found through
        // it must not be used after this line.
        ui::Windows::closeAll();
    }
}

// The payment list opens 400 twips under the payment box's top, on its left edge.
TEST_F(ControlPlacesTest, ThePaymentListOpensUnderThePaymentBox)
{
    // The sale is not in this list. Its payments are typed into the grid MF10, which the other
    // windows' tables do not have.
    for (const char* window :
         {"purchase", "sales return", "purchase return", "stock in", "stock out"}) {
        QWidget* w = openEntryWindow(window);
        activate(w);
        PlaceCheck check(w, window, kKnown);
        QWidget* list = check.control("tlist");
        QWidget* payment = check.control("TXTPAYMOD");
        if (!list || !payment)
            continue;
        // The focus must be on the box before Enter is sent, because the key goes to whichever
        // widget has the focus.
        payment->setFocus();
        enter();
        check.compare("tlist", QStringLiteral("shown on Enter"), list->isVisible(),
                      QStringLiteral("shown"), list->isVisible() ? "shown" : "hidden");
        // The two numbers are offsets from the box's left and top in twips: 0 means the same left
        // edge, and 400 is counted from the box's top, not from its bottom.
        check.beside({{"tlist", "TXTPAYMOD", 0, 400}});
        check.insideWindow("tlist");
        ui::Windows::closeAll();
    }
}

// The payment block, each caption with its box on its right, stacked from the party bill box
// down to the dues: at the window's left edge with the sundry grid to its right in the purchase
// and the stock journal in, a column right of the sundry grid in the others. It stands clear of
// the item and sundry grids, the tax summary and the help frame.
TEST_F(ControlPlacesTest, ThePaymentBlockStandsWhereEachWindowPlacesIt)
{
    // One row per window, telling which boxes the payment block has and on which side of the
    // sundry grid it stands.
    const struct {
        const char* window;
        // Null means the window has no such box in its block; the block then starts with the
        // payment mode.
        const char* partyBill;  // the caption of TXTCHQDD, where the window has the box
        bool atLeftEdge;
    } kinds[] = {
        {"purchase", "PARTY BILL NO", true}, {"sales return", nullptr, false},
        {"purchase return", nullptr, false}, {"stock in", "PARTY BILL NO", true},
        {"stock out", "REMARKS", false},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.window);
        QWidget* w = openEntryWindow(kind.window);
        activate(w);
        PlaceCheck check(w, kind.window, kKnown);
        // Pairs of a caption and the box it belongs to. The space in "PAYMENT " is needed to match
        // the label's text, as in commonCaptions.
        std::vector<std::pair<const char*, const char*>> block = {
            {"PAYMENT MODE", "TXTPAYMOD"}, {"PAYMENT ", "TXTPAYMENT"}, {"DUES", "TXTDUES"}};
        // The party bill pair goes to the front to keep the list in the order of the screen, and
        // the additional order check ties it to the box below it. In the stock out window the same
        // box is captioned REMARKS.
        if (kind.partyBill) {
            block.insert(block.begin(), {kind.partyBill, "TXTCHQDD"});
            check.inOrder("stacked top to bottom", {"TXTCHQDD", "TXTPAYMOD"}, false);
        }
        check.inOrder("stacked top to bottom", {"TXTPAYMOD", "TXTPAYMENT", "TXTDUES"}, false);
        QWidget* sundries = check.control("MF6");
        for (auto [caption, box] : block) {
            check.labelLeftOf(caption, box);
            QWidget* b = check.control(box);
            if (!b || !sundries)
                continue;
            // Both rectangles are taken in window coordinates, so they can be compared even if the
            // two widgets have different parents.
            const QRect r = placeInWindow(b), grid = placeInWindow(sundries);
            // right() is the last pixel inside, so the strict comparison still accepts neighbours
            // that touch: a box ending at pixel 99 is left of a grid starting at 100, while one
            // ending at 100 is not.
            check.compare(
                box, QStringLiteral("beside the sundry grid"),
                kind.atLeftEdge ? r.right() < grid.left() : r.left() > grid.right(),
                kind.atLeftEdge ? QStringLiteral("left of it") : QStringLiteral("right of it"),
                QStringLiteral("at %1..%2 px, the grid at %3..%4 px")
                    .arg(r.left())
                    .arg(r.right())
                    .arg(grid.left())
                    .arg(grid.right()));
            // Being beside the sundry grid says nothing about the other areas, so the box is
            // tested against four of them for a shared pixel. MF6 is included again, which also
            // covers the direct case.
            for (const char* other : {"MF2", "MF6", "Frame1", "FRAME5"})
                if (QWidget* o = check.control(other))
                    check.compare(box, QStringLiteral("clear of %1").arg(QLatin1String(other)),
                                  !r.intersects(placeInWindow(o)), QStringLiteral("apart"),
                                  QStringLiteral("overlapping"));
        }
        // Label18 is the PAYMENT MODE caption. The caption is measured rather than the box, as it
        // stands left of the box and so marks where the block begins.
        if (QWidget* caption = check.control("Label18"); caption && kind.atLeftEdge) {
            const int left = placeInWindow(caption).left();
            check.compare("Label18", QStringLiteral("at the left edge"), ui::twips(left) <= 240,
                          QStringLiteral("within 240 twips"), pixelsText(left));
        }
        ui::Windows::closeAll();
    }
}

// Enter in the empty type box opens the type list 400 twips under the box's top, on its left
// edge; a letter typed moves it to 550 under the top.
TEST_F(ControlPlacesTest, TheTypeListOpensUnderTheTypeBoxWhereEachWindowPlacesIt)
{
    // A shop without sale types is told where to make one instead of shown an empty list.
    addCodes(masters::CodeMaster::SaleType, {"GST LOCAL"});
    // The width is the one value that differs between the windows here; the offsets of 400 and 550
    // twips hold for the six of them.
    struct Row {
        const char* window;
        int width;  // the list's width where the window's design gives it
    };
    for (const Row& row :
         {Row{"sale", kAny}, Row{"purchase", kAny}, Row{"sales return", kAny},
          Row{"purchase return", 3000}, Row{"stock in", kAny}, Row{"stock out", kAny}}) {
        QWidget* w = openEntryWindow(row.window);
        activate(w);
        PlaceCheck check(w, row.window, kKnown);
        // Object names are matched case-sensitively, and the windows spell this list in two ways.
        // Trying LIST2 first and falling back to List2 lets one loop serve both.
        const char* listName = w->findChild<QWidget*>(QStringLiteral("LIST2")) ? "LIST2" : "List2";
        QWidget* list = check.control(listName);
        QWidget* typeBox = check.control("txtclp");
        if (!list || !typeBox)
            continue;
        typeBox->setFocus();
        // The box is still empty at this point, which is the case in which Enter opens the list.
        enter();
        check.compare(listName, QStringLiteral("shown on Enter"), list->isVisible(),
                      QStringLiteral("shown"), list->isVisible() ? "shown" : "hidden");
        // This must be measured before the letter is typed, since typing moves the list 150 twips
        // further down.
        check.beside({{listName, "txtclp", 0, 400}});
        check.insideWindow(listName);
        // In practice this concerns the purchase return, where the list must be 3000 twips wide
        // like its type box.
        if (row.width != kAny)
            check.place(listName, list, {.width = row.width});
        // The stored type is GST LOCAL, so Z is not its first letter. What is compared next is the
        // list's position, not what it offers.
        keys(QStringLiteral("Z"));
        // The distance is worked out in pixels from the two tops in window coordinates and then
        // held against 550 twips with nearTwips, which allows for rounding between the two units.
        check.compare(listName, QStringLiteral("top from txtclp, typed"),
                      nearTwips(placeInWindow(list).top() - placeInWindow(typeBox).top(), 550),
                      twipsText(550),
                      pixelsText(placeInWindow(list).top() - placeInWindow(typeBox).top()));
        ui::Windows::closeAll();
    }
}

// A window moved and shrunk by the user stands again at its place and size when the user comes
// back to it.
TEST_F(ControlPlacesTest, EachEntryWindowTakesItsPlaceAgainWhenTheUserComesBack)
{
    // The widths repeat those of the "window" rows in the tables above and have to be changed
    // together with them.
    struct Row {
        const char* window;
        int width;
    };
    for (const Row& row :
         {Row{"sale", 20000}, Row{"purchase", 20000}, Row{"sales return", 20500},
          Row{"purchase return", 20500}, Row{"stock in", 20500}, Row{"stock out", 20500}}) {
        QWidget* w = openEntryWindow(row.window);
        // The window is moved, shrunk, left and entered again in this helper, which hands back the
        // rectangle it has afterwards.
        const QRect back = placeAfterReturn(*w);
        PlaceCheck check(w, row.window, kKnown);
        const Twips t{1, 1, row.width, 11000};
        // Each pair sets the designed value in twips against the measured one in pixels; nearTwips
        // bridges the units below.
        const std::pair<int, int> sides[] = {{t.left, back.left()},
                                             {t.top, back.top()},
                                             {t.width, back.width()},
                                             {t.height, back.height()}};
        // The names are matched to the pairs by index, so both arrays must keep the same order:
        // left, top, width, height.
        const char* names[] = {"left", "top", "width", "height"};
        // Four separate comparisons let a failure say which side is wrong, for example "width
        // after a return", with the designed and the measured value.
        for (int i = 0; i < 4; ++i)
            check.compare("window", QStringLiteral("%1 after a return").arg(names[i]),
                          nearTwips(sides[i].second, sides[i].first), twipsText(sides[i].first),
                          pixelsText(sides[i].second));
        ui::Windows::closeAll();
    }
}

}  // namespace
}  // namespace lekha::test
