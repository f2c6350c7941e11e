// The voucher windows as they open from the menu: each control at the place and size its
// window is designed with (twips read back through the program's rule), its colours after the
// activation, shown or hidden, its caption whole inside it, and each grid of the shape its
// window builds. The bills-with-dues grid is read after a party or an account has filled it.

#include "ui/vouchers/voucher_places_fixture.h"

namespace lekha::test {
namespace {

// The five buttons of the payment, journal and contra windows, in one row at top 6120.
std::vector<ControlRow> buttonRow()
{
    // Places read left, top, width, height in twips. Each button ends 105 twips before the next
    // begins: Command1 ends at 1560 + 975 = 2535 and Command3 starts at 2640. Command3 is the
    // narrow one at 855, so a change to one width shifts the left of the buttons after it.
    return {
        {.control = "Command1", .place = {1560, 6120, 975, 495}, .shown = 1, .caption = "SAVE"},
        {.control = "Command3", .place = {2640, 6120, 855, 495}, .shown = 1, .caption = "QUIT"},
        {.control = "Command7", .place = {3600, 6120, 975, 495}, .shown = 1, .caption = "DELETE"},
        {.control = "Command8", .place = {4680, 6120, 975, 495}, .shown = 1, .caption = "CANCEL"},
        {.control = "Command9", .place = {5760, 6120, 975, 495}, .shown = 1, .caption = "REPRINT"},
    };
}

// The totals under the debit and credit columns, as the load places them.
std::vector<ControlRow> totals(int back)
{
    // The ground colour is handed in because the payment, journal and contra windows differ in it,
    // while place and captions are the same in the three. The left edges follow the grid above: in
    // the payment window MF2 starts at 240 and its first three columns take 500 + 500 + 4000, so
    // the debit column begins near 5240, against 5200 for its label.
    return {
        {.control = "LBLDRTOT",
         .place = {5200, 5400, 1335, 255},
         .back = back,
         .fore = kBlack,
         .shown = 1,
         .caption = "DR"},
        {.control = "LBLCRTOT",
         .place = {6500, 5400, 1335, 255},
         .back = back,
         .fore = kBlack,
         .shown = 1,
         .caption = "CR"},
    };
}

// The order of the steps matters. The design is read on a window in which nothing has been typed,
// with MF3 still hidden, and a supplier is taken after that, because taking one shows and fills
// MF3 for the last check.
TEST_F(VoucherPlacesTest, ThePaymentWindowStandsAsDesigned)
{
    // Stored before the window opens, so that a bill is outstanding when a supplier is taken at
    // the end. The contra test, whose window shows no dues grid, stores nothing.
    storeTyped(entry::kPurchaseKind, {.number = 7, .date = kDay, .party = "Mohan Traders"},
               {{"Pen", 1, 800, 0}});
    PlaceCheck check = opened("FRMPAY", vouchers::VoucherKindId::Payment, "payment");
    const int back = rgb(255, 232, 221);
    // Some controls come twice in the joined list. shownRows holds a whole set of names to hidden,
    // and the rows after it name Label3 to Label9, Frame2 and Command6 again to add their
    // captions.
    check.rows(joined({
        {{.control = "window",
          .place = {1, 1, 20500, 9000},
          .back = back,
          .caption = "PAYMENT ENTRY SYSTEM"},
         {.control = "Label1",
          .place = {120, 0, 1335, 255},
          .back = back,
          .fore = kBlack,
          .shown = 1,
          .caption = "SERIAL  NO"},
         // The number box holds the focus as the window opens: its focus colour.
         {.control = "txtkot", .place = {1560, 0, 972, 372}, .back = kFocusRed, .shown = 1},
         {.control = "Label2",
          .place = {3960, 0, 615, 375},
          .back = back,
          .fore = kBlack,
          .shown = 1,
          .caption = "Date"},
         {.control = "txtdt", .place = {5400, 0, 1575, 405}, .shown = 1},
         {.control = "Text2", .back = kFocusRed, .shown = 0},
         {.control = "List1", .back = rgb(255, 192, 255), .shown = 0}},
        totals(back),
        buttonRow(),
        shownRows({"TEXTA",   "TXTRDTW", "Frame1",    "Command5", "Command4", "Command2",
                   "Frame2",  "Option1", "Option2",   "Command6", "TXTTBL",   "Label3",
                   "TXTNAME", "Label4",  "tlist",     "wlist",    "TXTDISP",  "Label6",
                   "TXTTXP",  "Label7",  "TXTTOT",    "txtnet",   "Label5",   "Label8",
                   "Label9",  "lbltot",  "LBLDISAMT", "LBLSVAMT", "LBLNETAMT"},
                  false),
        {{.control = "Label3", .shown = 0, .caption = "Counter No"},
         {.control = "Label4", .shown = 0, .caption = "Sales Man"},
         {.control = "Label6", .shown = 0, .caption = "Disc %"},
         {.control = "Label7", .shown = 0, .caption = "VAT %"},
         {.control = "Label5", .shown = 0, .caption = "TOTAL"},
         {.control = "Label8", .shown = 0, .caption = "Net Amount"},
         {.control = "Label9", .shown = 0, .caption = "NET AMOUNT"},
         {.control = "Frame2", .shown = 0, .caption = "SELECTION TYPE"},
         {.control = "Command6", .shown = 0, .caption = "TOTAL"}},
    }));
    // MF2 ends at 1320 + 3975 = 5295, 105 twips above the totals at 5400, and its column widths
    // add up to 17200, inside the 18375 it is wide. MF3 is expected hidden, with its 16 by 5 shape
    // and its place already set but no headings or widths stated, since no supplier has been taken
    // yet.
    check.grids({
        {"MF2",
         105,
         8,
         kVoucherHeadings,
         {{0, 500}, {1, 500}, {2, 4000}, {3, 1500}, {4, 1500}, {5, 2300}, {6, 5000}, {7, 1900}},
         {240, 1320, 18375, 3975},
         kAny,
         104},
        {.grid = "MF3",
         .rows = 16,
         .cols = 5,
         .headings = {},
         .widths = {},
         .place = {12840, 1080, 7215, 5775},
         .shown = 0},
    });
    // Asked while MF3 is hidden. Its place starts at 12840 and MF2 reaches 240 + 18375 = 18615, so
    // once the dues are shown the two grids lie on the same ground.
    check.noOverlaps();
    takeSupplierWithDues();
    // Filling keeps the 16 by 5 shape and the place from before. What changes is that the grid is
    // shown and now has the dues headings and column widths.
    check.grids(
        {{"MF3", 16, 5, kDuesHeadings, kDuesWidths, {12840, 1080, 7215, 5775}, kAny, 15, kAny, 1}});
}

// Follows the same course as the payment test: store a purchase, open, read the design, take a
// supplier, read the dues grid. The window is 1000 twips narrower and its dues grid stands further
// left, at 10920 instead of 12840.
TEST_F(VoucherPlacesTest, TheJournalWindowStandsAsDesigned)
{
    storeTyped(entry::kPurchaseKind, {.number = 7, .date = kDay, .party = "Mohan Traders"},
               {{"Pen", 1, 800, 0}});
    PlaceCheck check = opened("FRMJVNAD", vouchers::VoucherKindId::Journal, "journal");
    const int back = rgb(255, 224, 192);
    // Label1 and Label2 state a left and a top but no width or height, and Label1 sits at top 120
    // here, where the payment and contra windows have it at 0. No colour is stated for txtkot,
    // unlike in those two tests.
    check.rows(joined({
        {{.control = "window",
          .place = {1, 1, 19500, 9000},
          .back = back,
          .caption = "JOURNAL  ENTRY SYSTEM"},
         {.control = "Label1",
          .place = {.left = 120, .top = 120},
          .back = back,
          .shown = 1,
          .caption = "SERIAL  NO"},
         {.control = "txtkot", .place = {1560, 0, 972, 372}, .shown = 1},
         {.control = "Label2",
          .place = {.left = 4320, .top = 0},
          .back = back,
          .shown = 1,
          .caption = "Date"},
         {.control = "txtdt", .place = {5400, 0, 1575, 405}, .shown = 1},
         {.control = "Text2", .back = kFocusRed, .shown = 0},
         {.control = "List1", .place = {8760, 1320, 2415, 2940}, .shown = 0}},
        totals(back),
        buttonRow(),
    }));
    // Alignment is asked for apart from the rows, which speak of place, colours, visibility and
    // caption.
    rightAligned(check, "LBLDRTOT");
    rightAligned(check, "LBLCRTOT");
    check.grids({
        {"MF2",
         105,
         8,
         {"SL", "D/C", "ACCOUNT", "DEBIT (Rs.)", "CREDIT (Rs.)", "VOUCHER / BILL NO", "NARRATION",
          "A/C GROUP"},
         {{0, 500}, {1, 500}, {2, 4000}, {3, 1500}, {4, 1500}, {5, 2300}, {6, 5000}, {7, 1900}},
         {240, 1320, 18135, 3975},
         kAny,
         104},
        {.grid = "MF3",
         .rows = 16,
         .cols = 5,
         .headings = {},
         .widths = {},
         .place = {10920, 1320, 7215, 5775},
         .shown = 0},
    });
    // Before the supplier is taken, for the same reason as in the payment window: MF2 reaches 240
    // + 18135 = 18375, well past the 10920 where MF3 begins.
    check.noOverlaps();
    takeSupplierWithDues();
    check.grids(
        {{"MF3", 16, 5, kDuesHeadings, kDuesWidths, {10920, 1320, 7215, 5775}, kAny, 15, kAny, 1}});
}

// No purchase is stored and no supplier is taken, since MF3 is expected hidden in this window. The
// test ends with the overlap check.
TEST_F(VoucherPlacesTest, TheContraWindowStandsAsDesigned)
{
    PlaceCheck check = opened("FRMCNAD", vouchers::VoucherKindId::Contra, "contra");
    const int back = rgb(255, 226, 138);
    check.rows(joined({
        {{.control = "window",
          .place = {1, 1, 17000, 9000},
          .back = back,
          .caption = "CONTRA  ENTRY SYSTEM"},
         {.control = "Label1",
          .place = {120, 0, 1335, 255},
          .back = back,
          .fore = kBlack,
          .shown = 1,
          .caption = "SERIAL  NO"},
         // Designed RGB(192,192,255); the focus it holds as the window opens paints it red.
         {.control = "txtkot", .place = {1560, 0, 972, 372}, .back = kFocusRed, .shown = 1},
         {.control = "Label2",
          .place = {3960, 0, 615, 375},
          .back = back,
          .fore = kBlack,
          .shown = 1,
          .caption = "Date"},
         {.control = "txtdt", .place = {5040, 0, 1575, 405}, .shown = 1},
         {.control = "List1",
          .place = {8760, 1320, 2415, 2940},
          .back = rgb(255, 192, 255),
          .shown = 0},
         {.control = "Text2", .place = {12120, 2760, 1452, 372}, .back = kFocusRed, .shown = 0}},
        totals(back),
        buttonRow(),
        // No other control: no dues grid, no template boxes.
        shownRows({"MF3", "Frame2", "TXTTBL", "TXTNAME", "TXTDISP", "TXTTXP", "Command6"}, false),
    }));
    // The width list goes from column 4 to column 6, so no width is stated for column 5. The
    // amount columns are 1300 wide here against 1500 in the payment and journal grids, and the
    // grid's colour is stated where those two pass kAny.
    check.grids({
        {"MF2",
         105,
         8,
         {"SL", "D/C", "ACCOUNT", "DEBIT (Rs.)", "CREDIT (Rs.)", "VOUCHER NO", "NARRATION",
          "CLEARING DT."},
         {{0, 500}, {1, 500}, {2, 4000}, {3, 1300}, {4, 1300}, {6, 6000}, {7, 1900}},
         {240, 1320, 17775, 3975},
         rgb(192, 255, 192),
         104},
    });
    check.noOverlaps();
}

// Apart from the window itself, this test states no places in twips. It holds the controls to
// their order and to what they stand under. The later steps build on one another: the party typed
// into the name box stays there for the payment-mode step and has to be cleared before a second
// one is taken.
TEST_F(VoucherPlacesTest, TheReceiptWindowStandsAsDesigned)
{
    PlaceCheck check = opened("FRMNKOTR", vouchers::VoucherKindId::Receipt, "receipt");
    const int back = rgb(233, 191, 221);
    // Label8 gives a caption but no shown value, because its position is settled further down
    // together with txtnet. Command6 appears both with its caption and in the hidden list.
    check.rows(joined({
        {{.control = "window",
          .place = {1, 1, 20500, 9000},
          .back = back,
          .caption = "RECEIVE ENTRY SYSTEM"},
         {.control = "Label1", .shown = 1, .caption = "Receipt No"},
         {.control = "Label2", .shown = 1, .caption = "Date"},
         {.control = "Label11", .shown = 1, .caption = "MOBILE NO"},
         {.control = "Label4(0)", .shown = 1, .caption = "NAME"},
         {.control = "Label4(2)", .shown = 1, .caption = "ADDRESS"},
         {.control = "Label14", .shown = 1, .caption = "DUES AMOUNT"},
         {.control = "Label5", .shown = 1, .caption = "TOTAL"},
         {.control = "Label18", .shown = 1, .caption = "PAYMENT MODE"},
         {.control = "Label21", .shown = 1, .caption = "DUES AMOUNT"},
         {.control = "Label10", .shown = 1, .caption = "CHQ/DD NO"},
         {.control = "Label20", .shown = 1, .caption = "BANK"},
         {.control = "Label23", .shown = 1, .caption = "DATE"},
         {.control = "Text2", .back = kFocusRed, .shown = 0},
         {.control = "Label3", .shown = 0, .caption = "TABLE NO"},
         {.control = "Label7", .shown = 0, .caption = "VAT %"},
         {.control = "Label6", .shown = 0, .caption = "Disc %"},
         {.control = "Label13", .shown = 0, .caption = "FREIGHT"},
         {.control = "Label9", .shown = 0, .caption = "NET AMOUNT"},
         {.control = "Label12", .shown = 0, .caption = "PRESS F7 TO DELETE ITEMS"},
         {.control = "Label22", .shown = 0, .caption = "Course"},
         {.control = "Label8", .caption = "Net Amount"},
         {.control = "Frame2", .shown = 0, .caption = "SELECTION TYPE"},
         {.control = "Frame3", .shown = 0, .caption = "SELECT CODE FROM"},
         {.control = "Option1", .shown = 0, .caption = "Barcode"},
         {.control = "Option2", .shown = 0, .caption = "Manual"},
         {.control = "Option3", .shown = 0, .caption = "Account"},
         {.control = "Option4", .shown = 0, .caption = "Student"},
         {.control = "Command2", .shown = 0, .caption = "CANCEL"},
         {.control = "Command4", .shown = 0, .caption = "EXIT"},
         {.control = "Command5", .shown = 0, .caption = "DELETE"},
         {.control = "Command6", .shown = 0, .caption = "TOTAL"}},
        shownRows({"txtkot", "txtdt", "TXTCODE", "TXTNAME", "TXTAD1", "TXtad2", "Txtad3", "MF2",
                   "TXTDUES", "TXTPAYMENT", "TXTPAYMOD", "TXTCHQDD", "TXTBANK", "TXTBKDT",
                   "TXTDUE_AMT", "TXTDRCR", "lbltot"},
                  true),
        shownRows(
            {"wlist",     "List1",      "tlist",   "LIST2",   "MF3",     "Frame1",    "Command6",
             "Frame2",    "Frame3",     "TXTTBL",  "Label3",  "TXTTXP",  "Label7",    "TXTDISP",
             "Label6",    "TXTFREIGHT", "TXTFRPM", "Label13", "TXTTOT",  "LBLDISAMT", "LBLSVAMT",
             "LBLNETAMT", "Label9",     "Label12", "txtclp",  "Label22", "TEXTA",     "TXTRDTW"},
            false),
        // The payment and bank boxes in their opening colour, the mobile box white; the date
        // box holds the focus.
        painted({"TXTBANK", "TXTCHQDD", "TXTBKDT", "TXTPAYMOD", "TXTPAYMENT", "TXTDUES"},
                rgb(255, 224, 192)),
        painted({"TXTCODE"}, rgb(255, 255, 255)),
        // The activation's colours on the labels the user sees.
        painted({"Label1", "Label2", "Label4(0)", "Label4(2)", "Label5", "Label10", "Label11",
                 "Label18", "Label20", "Label21", "Label23", "lbltot"},
                back, kBlack),
    }));
    // The NAME caption as its text finds it, whatever its name.
    check.labelled("NAME", 1, {}, back, kBlack);
    // These two are held to a position below the window instead of to being shown or hidden, which
    // is why neither appears in the shown and hidden lists above.
    belowTheWindow(check, "txtnet", kAny);
    belowTheWindow(check, "Label8", kAny);
    // Column 0 of MF2 has nullptr for its heading, so no text is stated for it. MF3 has 105 rows
    // in this window, against 16 in the payment and journal windows, and stays hidden until a
    // party is taken.
    check.grids({
        {"MF2", 105, 4, {nullptr, "DESCRIPTION", "AMOUNT", "BILL NO"}, kLineWidths, {}, kAny, 104},
        {.grid = "MF3", .rows = 105, .cols = 5, .headings = {}, .widths = {}, .shown = 0},
    });
    // The top row left to right; the party below it; its balance right of it; the outstanding
    // bills at the right; the lines in the middle; the payment block and the bank block under
    // them.
    check.inOrder("top row", {"txtkot", "txtdt", "TXTCODE"}, true);
    // The last argument picks the direction: true asks for the names from left to right, false
    // from top to bottom.
    check.inOrder("party below the top row", {"txtkot", "TXTNAME", "TXTAD1", "TXtad2", "Txtad3"},
                  false);
    check.inOrder("balance right of the party", {"TXTNAME", "TXTDUE_AMT", "TXTDRCR"}, true);
    check.inOrder("balance under its caption", {"Label14", "TXTDUE_AMT"}, false);
    // MF3 is still hidden at this point, so it is the place it will be shown at that is compared.
    check.inOrder("bills at the right", {"TXTDUE_AMT", "MF3"}, true);
    check.inOrder("lines below the party", {"Txtad3", "MF2"}, false);
    check.inOrder("under the lines", {"MF2", "lbltot"}, false);
    check.inOrder("under the lines", {"MF2", "TXTPAYMOD", "TXTDUES"}, false);
    // Kept apart from the chain above, because TXTPAYMENT stands beside TXTPAYMOD and not under
    // it. A single top-to-bottom chain through both would fail.
    check.inOrder("under the lines", {"TXTPAYMENT", "TXTDUES"}, false);
    check.inOrder("payment beside its mode", {"TXTPAYMOD", "TXTPAYMENT"}, true);
    check.inOrder("bank block one under the other", {"MF2", "TXTBANK", "TXTCHQDD", "TXTBKDT"},
                  false);
    check.inOrder("bank block at the left", {"TXTBANK", "TXTPAYMOD"}, true);
    // Has to come before the name box is typed in, since the open party list covers the address
    // boxes on purpose.
    check.noOverlaps();
    // The party list as a key in the name box shows it: right under the box, as wide as it;
    // the payment-mode list under its box as Enter in the empty box shows it.
    controls().name->setFocus();
    // Not followed by Enter, so the list stays open for the checks below and the letter stays in
    // the box.
    keys(QStringLiteral("m"));
    check.rows({{.control = "wlist", .shown = 1}});
    // The last argument is true where the list must be as wide as its box. The payment-mode list
    // further down passes false, as it is held to standing under its box and not to its width.
    check.under("wlist", "TXTNAME", kAny, true);
    // Open, it covers the three address boxes.
    if (QWidget* list = check.control("wlist"))
        for (const char* address : {"TXTAD1", "TXtad2", "Txtad3"})
            if (QWidget* b = check.control(address)) {
                // Both rectangles are taken in the window's coordinates, so that they can be
                // compared even if the list and the box have different parents.
                const QRect l = placeInWindow(list), r = placeInWindow(b);
                // QRect::contains asks for the whole address box to lie inside the list, shared
                // edges allowed. A list that covers just part of a box fails, and the message
                // gives the top and bottom of both to show by how much.
                check.compare("wlist", QStringLiteral("over %1").arg(address), l.contains(r),
                              QStringLiteral("over it"),
                              QStringLiteral("list %1 to %2, box %3 to %4")
                                  .arg(l.top())
                                  .arg(l.bottom())
                                  .arg(r.top())
                                  .arg(r.bottom()));
            }
    // The m from before is still in the box, so this makes it "mo", and Enter takes the party.
    // That fills MF3, which is read next.
    keys(QStringLiteral("o\n"));
    check.grids({{"MF3", 105, 5, kDuesHeadings, kDuesWidths, {}, kAny, 15, kAny, 1}});
    controls().payMode->setFocus();
    // The box is empty, so Enter opens the payment-mode list, which the next two checks need to
    // find open.
    enter();
    check.rows({{.control = "tlist", .back = rgb(255, 192, 255), .shown = 1}});
    check.under("tlist", "TXTPAYMOD", kAny, false);
    // Another party taken: the bills grid filled again keeps its shape and widths.
    controls().name->setFocus();
    // Twenty presses empty the box of a name of up to twenty characters; Mohan Traders, for one,
    // has 13. A Backspace in a line edit that is already empty removes nothing, so the surplus
    // does no harm. The focus widget is looked up afresh for each press.
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    keys(QStringLiteral("ra\n"));
    // Proves that the second party was really taken. The grid check after it expects the same
    // values as for the first party, so without this line it would also pass on the old filling.
    EXPECT_EQ(controls().name->text(), "Ravi Stores");
    check.grids({{"MF3", 105, 5, kDuesHeadings, kDuesWidths, {}, kAny, 15, kAny, 1}});
}

// Opened on a handed number: the payment's dues grid stays shown where its design stores it,
// empty; the journal's number drawing hides it whatever the number.
TEST_F(VoucherPlacesTest, AHandedNumberLeavesTheDuesGridAsEachKindsDrawingDoes)
{
    // An empty place, as in the journal's case, goes with a grid that is expected hidden; the
    // payment's case gives the full place from its design.
    struct Case {
        vouchers::VoucherKindId kind;
        const char* name;
        int shown;
        Twips place;
    };
    const Case cases[] = {
        {vouchers::VoucherKindId::Payment,
         "payment on a handed number",
         1,
         {12840, 1080, 7215, 5775}},
        {vouchers::VoucherKindId::Journal, "journal on a handed number", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened by kind and number and not through the menu as in the other tests. This test
        // stores no voucher under 12 and takes no supplier, so headings and widths are left empty
        // for both kinds.
        ui::openVoucher(c.kind, 12);
        ui::VoucherWindow* w = ui::VoucherWindow::find(c.kind);
        // An ASSERT and not an EXPECT, because the lines below use the pointer and a null one
        // would bring down the whole run.
        ASSERT_NE(w, nullptr);
        activate(w);
        PlaceCheck check(w, c.name, kVoucherKnown);
        check.rows({{.control = "txtkot", .shown = 1}});
        check.grids({{.grid = "MF3",
                      .rows = 16,
                      .cols = 5,
                      .headings = {},
                      .widths = {},
                      .place = c.place,
                      .shown = c.shown}});
        w->close();
        // A deletion posted by the close would otherwise wait for the event loop. Sending it here
        // removes the old window before the next case opens its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Each voucher and note window, moved and shrunk by the user, stands at its own place and size
// again when the user comes back to it from another window.
TEST_F(VoucherPlacesTest, EachVoucherWindowTakesItsPlaceAgainWhenTheUserComesBack)
{
    struct Row {
        const char* menu;
        vouchers::VoucherKindId kind;
        const char* name;
        int width;
    };
    // Left, top and height are the same for the six windows, 1, 1 and 9000 twips, so the table
    // carries the width alone.
    const Row rows[] = {
        {"FRMPAY", vouchers::VoucherKindId::Payment, "payment", 20500},
        {"FRMJVNAD", vouchers::VoucherKindId::Journal, "journal", 19500},
        {"FRMCNAD", vouchers::VoucherKindId::Contra, "contra", 17000},
        {"FRMNKOTR", vouchers::VoucherKindId::Receipt, "receipt", 20500},
        {"FRMNKOT_DR", vouchers::VoucherKindId::DebitNote, "debit note", 19500},
        {"FRMNKOT_CR", vouchers::VoucherKindId::CreditNote, "credit note", 19500},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PlaceCheck check = opened(row.menu, row.kind, row.name);
        // The rectangle comes back in pixels while the design is in twips, so the pairs below set
        // one against the other through nearTwips instead of testing for equality.
        const QRect back = placeAfterReturn(*window);
        const Twips t{1, 1, row.width, 9000};
        const std::pair<int, int> sides[] = {{t.left, back.left()},
                                             {t.top, back.top()},
                                             {t.width, back.width()},
                                             {t.height, back.height()}};
        const char* names[] = {"left", "top", "width", "height"};
        // The sides are compared one at a time, so a failure names the side that is off, for
        // instance "width after a return", and gives the wanted twips beside the measured pixels.
        for (int i = 0; i < 4; ++i)
            check.compare("window", QStringLiteral("%1 after a return").arg(names[i]),
                          nearTwips(sides[i].second, sides[i].first), twipsText(sides[i].first),
                          pixelsText(sides[i].second));
        // Ends this kind's window before the next is opened, so that the next round measures its
        // own window and the user's return is not made among leftovers.
        ui::Windows::closeAll();
    }
}

// The five buttons of the payment, journal and contra windows turn RGB(255,204,204) while they
// hold the focus and RGB(240,240,240) once it leaves them.
TEST_F(VoucherPlacesTest, EachVoucherButtonTakesTheFocusColours)
{
    struct Row {
        const char* menu;
        vouchers::VoucherKindId kind;
        const char* name;
    };
    const Row rows[] = {
        {"FRMPAY", vouchers::VoucherKindId::Payment, "payment"},
        {"FRMJVNAD", vouchers::VoucherKindId::Journal, "journal"},
        {"FRMCNAD", vouchers::VoucherKindId::Contra, "contra"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PlaceCheck check = opened(row.menu, row.kind, row.name);
        // MF2 is the control that the focus goes to so that a button loses it. The first colour is
        // the one expected with the focus, the second the one after it has left.
        check.focusColours({"Command1", "Command3", "Command7", "Command8", "Command9"}, "MF2",
                           rgb(255, 204, 204), rgb(240, 240, 240));
        ui::Windows::closeAll();
    }
}

}  // namespace
}  // namespace lekha::test
