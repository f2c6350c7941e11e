// The order, order cancel and warranty claim windows and the sale bill cancellation window as
// they open: each control at the place and size its window is designed with (twips read back
// through the program's rule), its colours, shown or hidden, its caption whole inside it, and
// each grid of the shape the window builds.

#include "ui/entry/cancellation_fixture.h"
#include "ui/entry/control_places_fixture.h"
#include "ui/entry/order_window_fixture.h"

namespace lekha::test {
namespace {

// The differences found and left for a mend (window, control, aspect, kind): "a" a user meets
// it; "unseen" it differs where nothing shows; "b" the design says two things, or leaves it
// open, and the program follows the one given; "c" not driven; "name" only the control's name
// differs. A mend takes its row off.
constexpr KnownDifference kKnown[] = {
    {"order cancel", "Label8", "exists", "b: placed under the open-orders grid, which covers it"},
    {"order cancel", "List1", "width", "b: the list takes the cell's width where it opens"},
};

constexpr int kPink = rgb(255, 192, 255);

// The open-orders list of the order window and of its cancel window, whose MRP heading differs.
GridRow openOrders(const char* mrp)
{
    return {"MF3",
            5000,
            10,
            {"SL", "DATE", "CUSTOMER NAME", "ORDER NO", "ITEM", mrp, "SERIAL NO", "UNIT", "PRICE",
             "STAFF"},
            {{0, 500},
             {1, 1500},
             {2, 3500},
             {3, 1000},
             {4, 3000},
             {5, 1000},
             {6, 1000},
             {7, 1000},
             {8, 1000},
             {9, 2000}},
            {},
            kAny,
            4999};
}

// The hint between the two grids stands below the item grid and above the open list.
void hintBetweenTheGrids(PlaceCheck& check, QWidget* window)
{
    QLabel* hint = nullptr;
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->text() == QLatin1String("PRESS F5 TO PRINT KOT"))
            hint = l;
    QWidget* items = check.control("MF2");
    QWidget* open = check.control("MF3");
    if (!hint || !items || !open)
        return;
    const QRect h = placeInWindow(hint);
    check.compare(
        "PRESS F5 TO PRINT KOT", QStringLiteral("between the grids"),
        h.top() >= placeInWindow(items).bottom() && h.bottom() <= placeInWindow(open).top(),
        QStringLiteral("below MF2, above MF3"),
        QStringLiteral("top %1, MF2 ends %2, MF3 begins %3")
            .arg(h.top())
            .arg(placeInWindow(items).bottom())
            .arg(placeInWindow(open).top()));
}

// A letter typed into `boxName`: the list it opens, shown, at the place the design gives it
// (kAny sides left open), in its colour; then the box emptied again.
void listOpenedBy(PlaceCheck& check, const char* boxName, const char* listName, const Twips& place,
                  int back)
{
    QWidget* list = check.control(listName);
    QWidget* box = check.control(boxName);
    if (!list || !box)
        return;
    box->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("B"));
    const bool shown = list->isVisible();
    check.compare(listName, QStringLiteral("shown on typing"), shown, QStringLiteral("shown"),
                  shown ? QStringLiteral("shown") : QStringLiteral("hidden"));
    if (shown) {
        check.rows({{.control = listName, .place = place, .back = back}});
        check.insideWindow(listName);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
}

// The order design's controls that its cancel and claim windows keep hidden.
constexpr std::initializer_list<const char*> kOrderHidden = {
    "Text2",   "List1",   "tlist",  "wlist",     "List2",    "TXTTBL",   "TXTTXP", "txtnet",
    "TXTDISP", "TXTTOT",  "Frame1", "Command2",  "Command4", "Command5", "Frame2", "Option1",
    "Option2", "Option3", "lbltot", "LBLDISAMT", "LBLSVAMT", "LBLNETAMT"};

using OrderControlPlaces = OrderWindowTest;

TEST_F(OrderControlPlaces, TheOrderWindowStandsAsDesigned)
{
    open();
    PlaceCheck check(order, "order", kKnown);
    std::vector<ControlRow> rows = {
        {.control = "window", .place = {1, 1, 20500, 11000}, .caption = "ORDER"},
        // The number box has the focus as the window opens.
        {.control = "txtkot", .back = kFocusRed, .shown = 1},
        {.control = "Text2", .back = kFocusRed},
        {.control = "SEND", .shown = 1, .caption = "SEND SMS"},
        {.control = "cmd_clear", .shown = 1, .caption = "CLEAR MESSAGE BOX"},
    };
    for (const ControlRow& r : shownRows(kOrderHidden, false))
        rows.push_back(r);
    for (const ControlRow& r :
         shownRows({"txtkot", "txtdt", "TXTNAME", "MF3", "TXTAD1", "TXT_CU_NAME", "TXT_MOB",
                    "TXTDUE_AMT", "TXTDRCR", "MF2", "Txtad3", "TXtad2", "TXT_MSG"},
                   true))
        rows.push_back(r);
    check.rows(rows);
    for (const char* caption : {"ORDER NO", "Date", "STAFF", "NAME", "MOBILE NO", "PREVIOUS  DUES",
                                "F3  TO  ADD", "PRESS F5 TO PRINT KOT"})
        check.labelled(caption, 1);
    for (const char* caption : {"CUSTOMER NO", "VAT %", "Disc %", "TOTAL"})
        check.labelled(caption, 0);
    check.grids({
        {"MF2",
         105,
         11,
         {"", "DESCRIPTION", "M R P", "SERIAL NO", "UNIT", "RATE", "AMOUNT", "TAX", "UNIT", "", ""},
         {{0, 500}, {1, 4000}, {2, 2000}, {3, 2000}, {4, 1000}, {5, 1500}},
         {},
         kAny,
         104},
        openOrders("M R P"),
    });
    // The bands: number, date and staff on the left; mobile, name and address in the middle;
    // the message and the dues on the right; the grids below, the hint between them.
    check.inOrder("left to middle to right", {"txtdt", "TXT_MOB", "TXT_MSG"}, true);
    check.inOrder("left to middle", {"TXTNAME", "TXT_CU_NAME"}, true);
    check.inOrder("middle to right", {"TXT_CU_NAME", "TXTDUE_AMT"}, true);
    check.inOrder("down the middle", {"TXT_MOB", "TXT_CU_NAME", "TXTAD1", "TXtad2", "Txtad3"},
                  false);
    check.inOrder("below the bands", {"Txtad3", "MF2", "MF3"}, false);
    hintBetweenTheGrids(check, order);
    check.noOverlaps();
    productListUnderTheCell(check, order, 300);
}

TEST_F(OrderControlPlaces, TheOrderCancelWindowStandsAsDesigned)
{
    open(OrderWindow::Mode::Cancel);
    PlaceCheck check(order, "order cancel", kKnown);
    std::vector<ControlRow> rows = {
        {.control = "window",
         .place = {1, 1, 20500, 11000},
         .back = rgb(128, 128, 255),
         .caption = "ORDER CANCEL"},
        {.control = "Label1", .place = {30, 0, 1335, 375}, .shown = 1, .caption = "ORDER NO"},
        // The number box has the focus as the window opens: the focus red over its own colour.
        {.control = "txtkot", .place = {1920, 0, 1400, 372}, .back = kFocusRed, .shown = 1},
        {.control = "Label2", .place = {3480, 0, 615, 375}, .shown = 1, .caption = "Date"},
        {.control = "txtdt", .place = {4920, 0, 1575, 405}, .shown = 1},
        {.control = "Label4", .place = {3480, 840, 1335, 255}, .shown = 1, .caption = "STAFF"},
        {.control = "TXTNAME", .place = {4920, 840, 2655, 405}, .shown = 1},
        {.control = "wlist", .shown = 0},
        {.control = "Label12", .place = {8040, 0, 1335, 255}, .shown = 1, .caption = "MOBILE NO"},
        {.control = "TXT_MOB", .place = {9480, 0, 4215, 405}, .shown = 1},
        {.control = "Label11", .place = {8040, 495, 1335, 255}, .shown = 1, .caption = "NAME"},
        {.control = "TXT_CU_NAME", .place = {9480, 480, 4215, 405}, .shown = 1},
        {.control = "TXTAD1", .place = {9480, 975, 4215, 405}, .shown = 1},
        {.control = "TXtad2", .place = {9480, 1440, 4215, 375}, .shown = 1},
        {.control = "Txtad3", .place = {9480, 1875, 4215, 375}, .shown = 1},
        {.control = "List2", .shown = 0},
        {.control = "Label13",
         .place = {13920, 960, 1695, 375},
         .shown = 1,
         .caption = "F3  TO  ADD"},
        {.control = "Label14",
         .place = {15960, 3240, 2055, 375},
         .shown = 1,
         .caption = "PREVIOUS  DUES"},
        {.control = "TXTDUE_AMT", .place = {15960, 3720, 1695, 495}, .shown = 1},
        {.control = "TXTDRCR", .place = {17880, 3720, 615, 495}, .shown = 1},
        {.control = "TXT_MSG", .place = {15600, 0, 4215, 1815}, .shown = 1},
        {.control = "SEND", .place = {18240, 2040, 1455, 495}, .shown = 1, .caption = "SEND SMS"},
        {.control = "cmd_clear",
         .place = {15720, 2040, 2295, 495},
         .shown = 1,
         .caption = "CLEAR MESSAGE BOX"},
        {.control = "MF2", .place = {0, 2280, 15375, 3135}, .shown = 1},
        {.control = "List1", .shown = 0},
        {.control = "MF3", .place = {120, 6000, 15135, 4695}, .shown = 1},
        {.control = "Label8", .place = {11520, 8760, 1455, 255}, .caption = "Net Amount"},
        {.control = "Text2", .back = kFocusRed, .shown = 0},
        {.control = "Frame2", .shown = 0, .caption = "SELECTION TYPE"},
        {.control = "Option3", .shown = 0, .caption = "Option3"},
        {.control = "Label3", .shown = 0, .caption = "CUSTOMER NO"},
        {.control = "Label5", .shown = 0, .caption = "TOTAL"},
        {.control = "Label6", .shown = 0, .caption = "Disc %"},
        {.control = "Label7", .shown = 0, .caption = "VAT %"},
        {.control = "Label9", .shown = 0, .caption = "NET AMOUNT"},
    };
    for (const ControlRow& r : shownRows(kOrderHidden, false))
        rows.push_back(r);
    check.rows(rows);
    for (const char* list : {"List1", "List2", "wlist"})
        check.font(list, 9.75, true);
    check.grids({
        {"MF2",
         105,
         11,
         {"", "DESCRIPTION", "MRP", "SERIAL NO", "UNIT", "RATE", "AMOUNT", "TAX", "UNIT", "", ""},
         {{0, 500}, {1, 4000}, {2, 1500}, {3, 1500}, {4, 1000}, {5, 1500}, {6, 1000}},
         {},
         kAny,
         104},
        openOrders("MRP"),
    });
    check.noOverlaps();
    // The lists as their boxes open them: the staff list and the customer list at their
    // designed places, the product list under the cell typed; all pink.
    listOpenedBy(check, "TXTNAME", "wlist", {4920, 1320, 2655, 1815}, kPink);
    listOpenedBy(check, "TXT_CU_NAME", "List2", {9480, 960, 4215, 1740}, kPink);
    productListUnderTheCell(check, order, 300);
    check.rows({{.control = "List1", .place = {.width = 2415, .height = 2700}, .back = kPink}});
}

using ClaimControlPlaces = ClaimWindowTest;

TEST_F(ClaimControlPlaces, TheClaimWindowStandsAsDesigned)
{
    openClaims();
    PlaceCheck check(order, "claim", kKnown);
    std::vector<ControlRow> rows = {
        {.control = "window", .place = {1, 1, 20500, 11000}, .caption = "WARRANTY CLAIM"},
        {.control = "txtkot", .back = kFocusRed, .shown = 1},
        {.control = "Text2", .back = kFocusRed},
        {.control = "cmd_clear", .shown = 1, .caption = "CLEAR MESSAGE BOX"},
        {.control = "SEND", .shown = 1, .caption = "SEND SMS"},
        {.control = "Label13", .shown = 1, .caption = "F3  TO  ADD"},
        {.control = "Label10", .shown = 1, .caption = "PRESS F5 TO PRINT KOT"},
    };
    for (const ControlRow& r : shownRows(kOrderHidden, false))
        rows.push_back(r);
    for (const ControlRow& r : shownRows({"txtdt", "TXTNAME", "TXT_MOB", "TXT_CU_NAME", "TXTAD1",
                                          "TXtad2", "Txtad3", "TXT_MSG", "MF2", "MF3"},
                                         true))
        rows.push_back(r);
    check.rows(rows);
    for (const char* caption : {"CASE NO", "Date", "STAFF", "MOBILE NO", "NAME"})
        check.labelled(caption, 1);
    check.labelled("CUSTOMER NO", 0);
    check.grids({
        {"MF2",
         105,
         14,
         {"", "DESCRIPTION", "TOOTH NO.", "SHADE", "UNIT", "RATE", "AMOUNT", "TAX", "UNIT",
          "HSN CODE", "LAB ", "WARRANTY NO", "VERFICATION CODE", ""},
         {{0, 500},
          {1, 3000},
          {2, 2000},
          {3, 2000},
          {4, 1000},
          {5, 1500},
          {6, 1000},
          {7, 1000},
          {8, 1000},
          {9, 1300},
          {10, 2000},
          {11, 2000},
          {12, 2000}},
         {},
         kAny,
         104},
        {"MF3",
         5000,
         12,
         {"SL", "DATE", "CUSTOMER NAME", "CASE NO", "ITEM", "TOOTH NO", "SHADE", "UNIT", "PRICE",
          "LAB ", "WARRANTY NO", "VERFICATION CODE"},
         {{0, 500},
          {1, 1500},
          {2, 3500},
          {3, 1300},
          {4, 3000},
          {5, 1000},
          {6, 1000},
          {7, 1000},
          {8, 1000},
          {9, 2000},
          {10, 2000},
          {11, 2000}},
         {},
         kAny,
         4999},
    });
    // The first line: number, date, mobile and at the right the message; the name under the
    // mobile, the staff under the date, the buttons under the message; the grids below.
    check.inOrder("first line", {"txtkot", "txtdt", "TXT_MOB", "TXT_MSG"}, true);
    check.inOrder("under the mobile", {"TXT_MOB", "TXT_CU_NAME", "TXTAD1", "TXtad2", "Txtad3"},
                  false);
    check.inOrder("under the date", {"txtdt", "TXTNAME"}, false);
    check.inOrder("under the message", {"TXT_MSG", "cmd_clear"}, false);
    check.inOrder("under the message", {"TXT_MSG", "SEND"}, false);
    check.inOrder("below the header", {"Txtad3", "MF2", "Label10", "MF3"}, false);
    check.noOverlaps();
    productListUnderTheCell(check, order, 300);
}

using CancellationControlPlaces = CancellationEntry;

TEST_F(CancellationControlPlaces, TheCancellationWindowStandsAsDesigned)
{
    openWindow();
    PlaceCheck check(window, "cancellation", kKnown);
    const int buttons = rgb(255, 255, 192);
    const int footer = rgb(255, 224, 192);
    check.rows({
        {.control = "window",
         .place = {1, 1, 15000, 13000},
         .caption = "OTHER CHARGES  CANCELLATION"},
        {.control = "Command7",
         .place = {240, 7440, 1455, 372},
         .back = buttons,
         .shown = 1,
         .caption = "DELETE"},
        {.control = "Command3",
         .place = {1800, 7440, 1455, 372},
         .back = buttons,
         .shown = 1,
         .caption = "REPRINT"},
        {.control = "Command1",
         .place = {3360, 7440, 1695, 372},
         .back = buttons,
         .shown = 1,
         .caption = "CANCELLED"},
        {.control = "txtkot", .shown = 1},
        {.control = "txtdt", .shown = 1},
        {.control = "TXTNAME", .shown = 1},
        {.control = "txtwn", .shown = 1},
        {.control = "TXTVEC", .shown = 1},
        {.control = "MF2", .shown = 1},
        {.control = "lbltot", .shown = 1},
        {.control = "TXTCHQDD", .back = footer, .shown = 1},
        {.control = "TXTPAYMOD", .shown = 1},
        {.control = "TXTPAYMENT", .shown = 1},
        {.control = "TXTDUES", .back = footer, .shown = 1},
        {.control = "TXTBANK", .back = footer, .shown = 1},
        {.control = "TXTBKDT", .back = footer, .shown = 1},
        {.control = "Text2", .back = kFocusRed, .shown = 0},
        {.control = "txtdt1", .shown = 0},
        {.control = "TXTDISP", .shown = 0},
        {.control = "LBLDISAMT", .shown = 0},
        {.control = "TXTTXP", .shown = 0},
        {.control = "LBLSVAMT", .shown = 0},
        {.control = "LBLNETAMT", .shown = 0},
        {.control = "Frame1", .shown = 0},
        {.control = "Frame2", .shown = 0, .caption = "SELECTION TYPE"},
        {.control = "Command6", .shown = 0, .caption = "TOTAL"},
        {.control = "List1", .shown = 0},
        {.control = "tlist", .shown = 0},
        {.control = "TXTTBL", .shown = 0},
        {.control = "TXTTOT", .shown = 0},
        {.control = "txtnet", .shown = 0},
    });
    for (const char* caption : {"Bill No", "Date", "NAME", "ADDRESS", "TOTAL", "CHQ/DD NO",
                                "PAYMENT MODE", "DUES AMOUNT", "BANK", "DATE"})
        check.labelled(caption, 1);
    for (const char* caption : {"Course", "TABLE NO", "Net Amount", "NET AMOUNT"})
        check.labelled(caption, 0);
    check.grids({{"MF2",
                  105,
                  6,
                  {"", "DESCRIPTION", "QTY.", "RATE", "AMOUNT", ""},
                  {{0, 500}, {1, 4600}, {2, 1500}, {3, 1500}, {4, 1000}, {5, 1900}},
                  {},
                  kAny,
                  104}});
    // From the top: number and date, name and address, the grid; under it the buttons on the
    // left with the bank below them, the totals and payment on the right.
    check.inOrder("first line", {"txtkot", "txtdt"}, true);
    check.inOrder("down the window", {"txtkot", "TXTNAME", "MF2", "Command7", "TXTBANK"}, false);
    check.inOrder("buttons then the payment", {"Command1", "TXTPAYMOD"}, true);
    check.inOrder("below the grid", {"MF2", "lbltot"}, false);
    check.noOverlaps();
}

}  // namespace
}  // namespace lekha::test
