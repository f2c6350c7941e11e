// The list windows as they open (the transaction list, the order and warranty claim lists, the
// bill-wise outstanding, the register hub, the stock ledger, the reorder list): each control
// at the place and size its window is designed with, read back in twips through the program's
// rule, its colours, shown or hidden, its caption whole, and the grid of the shape its list
// builds. Labels, buttons and the grid are reached through the report window's own accessors.

#include "support/ledger_fixture.h"
#include "engine/base/program_values.h"
#include "support/made_masters.h"
#include "ui/reports/lists/list_windows.h"
#include "ui/reports/registers/payment_windows.h"
#include "ui/reports/registers/register_hub_window.h"
#include "ui/reports/report_places_fixture.h"
#include "ui/reports/stock/stock_windows.h"
#include "ui/sms/party_list_windows.h"

#include <QLineEdit>

namespace lekha::test {
namespace {

// The differences found and left for a mend (window, control, aspect, kind): "a" a user meets
// it; "unseen" it differs where nothing shows. A mend takes its row off.
constexpr KnownDifference kKnown[] = {
    {"sale list", "Command1", "fits",
     "unseen: by the rule's margins 6 px short (119 against 113); the text is drawn whole, 3 px "
     "in from each side"},
    {"order list", "Command1", "fits", "unseen: as the sale list's"},
    {"claim list", "Command1", "fits", "unseen: as the sale list's"},
    {"bill outstanding", "LBLHD1", "exists",
     "unseen: the heading band has no text and the window's colour; it is not built"},
    {"debtor list", "Command3", "fits",
     "unseen: by the rule's margins 2 px short; its text, 130 px, is drawn whole in 138"},
    {"debtor list", "Command4", "fits",
     "unseen: by the rule's margins 1 px short; its text, 71 px, is drawn whole in 80"},
};

// Used by the order and claim lists only: white for the party box, pink for the pick list once it
// is open, light green in the colour field of both grid rows. The grey or tinted window colour
// shared by the other rows is kLists, which is not set here.
constexpr int kWhite = rgb(255, 255, 255);
constexpr int kPink = rgb(255, 192, 255);
constexpr int kLightGreen = rgb(192, 255, 192);

// GoogleTest builds a new fixture for each TEST_F, so every test opens its windows over its own
// `year` and accounts or products added in one test are not carried to the next through it.
struct ListPlaces : ::testing::Test {
    ReportYear year;

    // Hands its argument back so that it can wrap the lookup in one expression. A null window
    // passes straight through without being touched, and the ASSERT_NE after each call is what
    // stops the test.
    static ui::ReportWindow* active(ui::ReportWindow* w)
    {
        if (w) {
            // Must come before any typing: Qt gives a widget real keyboard focus only while its
            // window is active, so box->setFocus() in the tests below depends on this.
            w->activateWindow();
            // EXPECT and not ASSERT, because a fatal GoogleTest assertion returns without a value
            // and does not compile in a function that returns a pointer. A window that stays
            // inactive is recorded as a failure and the test goes on.
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        }
        return w;
    }
};

// Checks the sale list in two stages: first the window as it opens, with its pick list hidden,
// then the same window after one letter is typed in the party box.
TEST_F(ListPlaces, TheSaleListStandsAsDesigned)
{
    ui::openTransactionList(dialogs::ReportCaller::SaleList);
    ui::ReportWindow* w = active(report("FRMSLLIST"));
    ASSERT_NE(w, nullptr);
    // The name given here is the one the rows of kKnown start with. Change the two together, or a
    // known difference no longer belongs to its window.
    PlaceCheck check(w, "sale list", kKnown);
    // Places are left, top, width and height in twips, 15 to a pixel at 96 dpi: the button's 1695
    // is 113 px, the figure its kKnown row quotes. A row leaves out what it makes no claim about,
    // such as whether LBLDBTOT is shown, while an empty caption is a claim of its own. Designated
    // fields must keep the order control, place, back, fore, shown, caption, or the row does not
    // compile.
    check.rows({
        {.control = "window", .place = {100, 600, 20500, 10000}, .back = kLists, .shown = 1},
        {.control = "LBLHD1",
         .place = {0, 0, 15135, 615},
         .back = kLists,
         .shown = 1,
         .caption = "LIST OF SALE  VOUCHER"},
        {.control = "LBLHD2", .place = {0, 600, 15135, 495}, .back = kLists, .shown = 1},
        {.control = "TXTNAME", .place = {13000, 480, 6855, 372}, .shown = 1},
        {.control = "wlist", .shown = 0},
        {.control = "LBLDBTOT", .place = {5160, 8280, 1500, 375}, .back = kLists, .caption = ""},
        {.control = "LBLCBTOT", .place = {7440, 8280, 1500, 375}, .back = kLists, .caption = ""},
        {.control = "Command1",
         .place = {1080, 8520, 1695, 375},
         .shown = 1,
         .caption = "EXPORT TO EXCEL"},
        {.control = "TEXTA", .shown = 0},
    });
    // Each label is looked up again through the window's own accessor, so the check has both the
    // name and the widget the report code itself works with.
    for (const char* name : {"LBLHD1", "LBLHD2", "LBLDBTOT", "LBLCBTOT"})
        sameAsTyped(check, name, w->label(QString::fromLatin1(name)));
    sameAsTyped(check, "Command1", w->button(QStringLiteral("Command1")));
    // The party box is the list's own control, not one of the report's boxes: by its name.
    check.grids({{"MF2",
                  5000,
                  10,
                  {"SL", "DATE", "VCH/BILL NO", "PARTICULARS", "ITEM DETAILS", "UNIT", "TAX % ",
                   "TAX AMOUNT", "UNIT RATE", "AMOUNT"},
                  {{0, 500},
                   {1, 1200},
                   {2, 1500},
                   {3, 3500},
                   {4, 4200},
                   {5, 1300},
                   {6, 1000},
                   {7, 1500},
                   {8, 1500},
                   {9, 2000}},
                  {120, 1200, 19500, 6975},
                  kAny,
                  4999}});
    sameAsTyped(check, "MF2", w->grid());
    // These two have no accessor on the report window to compare with, so their font is asked for
    // by control name.
    for (const char* name : {"TXTNAME", "wlist"})
        check.font(name, 9.75, true);
    // Runs while the pick list is still hidden. Once open, the list covers 13000 to 19855 across
    // and 960 to 2700 down, which lies over the grid that starts at 1200.
    check.noOverlaps();

    // A letter typed in the party box shows its pick list where the load put it.
    QWidget* box = check.control("TXTNAME");
    QWidget* list = check.control("wlist");
    // Either lookup can give null, and the steps below dereference both pointers.
    if (!box || !list)
        return;
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("C"));
    // Goes through the check and not a bare EXPECT, so it is reported by window, control and
    // aspect like the other differences. The aspect has its own wording because the plain "shown"
    // of wlist was already asked for above, as hidden.
    check.compare("wlist", QStringLiteral("shown on typing"), list->isVisible(),
                  QStringLiteral("shown"),
                  list->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"));
    if (list->isVisible()) {
        // The list keeps the left edge and width of its box, 13000 and 6855. The box ends at 480 +
        // 372 = 852, so the list starts 108 twips below it.
        check.rows({{.control = "wlist", .place = {13000, 960, 6855, 1740}}});
        check.insideWindow("wlist");
    }
}

// The order and warranty claim lists: one design, each with its own caption, heading, grid
// place and columns. Enter in the empty party box opens the pick list where the load put it.
TEST_F(ListPlaces, TheOrderAndClaimListsStandAsDesigned)
{
    // Added once ahead of the loop, since both lists open over the same `year`.
    addAccount(year.file, QStringLiteral("Ravi Traders"), 0, 0);
    // Pairs of column number and width. The two designs agree up to column 8 and differ from 9 on:
    // 1500, 1500, 1500 here against 1000, 2000, 2000 for the claims.
    const std::vector<std::pair<int, int>> orderWidths = {
        {0, 500},  {1, 1500}, {2, 1500}, {3, 2500}, {4, 2500},  {5, 1500},
        {6, 2000}, {7, 1000}, {8, 1500}, {9, 1500}, {10, 1500}, {11, 1500}};
    // Covers columns 0 to 11 of a grid that has 15, so no width is stated for the last three. The
    // twelve given add up to 19500, the full width of the grid.
    const std::vector<std::pair<int, int>> claimWidths = {
        {0, 500},  {1, 1500}, {2, 1500}, {3, 2500}, {4, 2500},  {5, 1500},
        {6, 2000}, {7, 1000}, {8, 1500}, {9, 1000}, {10, 2000}, {11, 2000}};
    // Holds just what differs between the two windows; whatever they share is written once in the
    // loop. `window` is the key for opening and finding the form, while `name` ties the check to
    // the rows of kKnown.
    const struct {
        const char* window;
        const char* name;
        const char* caption;
        const char* heading;
        GridRow grid;
    } lists[] = {
        {"FRMODLIST",
         "order list",
         "REPORT",
         "LIST OF ORDER",
         {"MF2",
          5000,
          12,
          {"SL", "DATE", "ORDER NO", "PARTICULARS", "ITEM DETAILS", "UNIT", "MRP", "SERIAL NO",
           "BILL NO", "DATE", "UNIT RATE", "AMOUNT"},
          orderWidths,
          {0, 1320, 19500, 6975},
          kLightGreen,
          4999}},
        {"FRMWRLIST",
         "claim list",
         "WARRANTY CLAIM DETAILS",
         "LIST OF WARRANTY/CLAIM",
         {"MF2",
          5000,
          15,
          {"SL", "DATE", "ORDER NO", "PARTICULARS", "ITEM DETAILS", "UNIT", "TOOTH NO", "SHADE",
           "BILL NO", "LAB ", "WARRANTY NO", "VERIFICATION NO", "DATE", "", ""},
          claimWidths,
          {240, 1200, 19500, 6975},
          kLightGreen,
          4999}},
    };
    for (const auto& list : lists) {
        // Adds the list's name to failure messages, since both passes run the same lines.
        SCOPED_TRACE(list.name);
        ui::openOrderList(QString::fromLatin1(list.window));
        ui::ReportWindow* w = active(report(list.window));
        // Leaves the whole test and not just this pass: if the order list does not open, the claim
        // list is not looked at.
        ASSERT_NE(w, nullptr);
        PlaceCheck check(w, list.name, kKnown);
        check.rows({
            {.control = "window",
             .place = {100, 600, 20500, 10000},
             .back = kLists,
             .shown = 1,
             .caption = list.caption},
            {.control = "LBLHD1",
             .place = {0, 0, 15135, 615},
             .back = kLists,
             .fore = rgb(0, 64, 0),
             .shown = 1,
             .caption = list.heading},
            {.control = "LBLHD2", .place = {0, 600, 15135, 495}, .back = kLists, .shown = 1},
            {.control = "TXTNAME", .place = {13000, 480, 6855, 372}, .back = kWhite, .shown = 1},
            {.control = "wlist", .shown = 0},
            {.control = "Command1",
             .place = {1080, 8520, 1695, 375},
             .shown = 1,
             .caption = "EXPORT TO EXCEL"},
            {.control = "TEXTA", .shown = 0},
        });
        check.font("LBLHD1", 9.75, true);
        check.font("LBLHD2", 9.75, true);
        check.grids({list.grid});
        sameAsTyped(check, "MF2", w->grid());

        QWidget* box = check.control("TXTNAME");
        QWidget* names = check.control("wlist");
        if (box && names) {
            box->setFocus();
            // Sent with the box still empty, where the sale list test types a letter: this covers
            // the other way of opening the list.
            QTest::keyClick(box, Qt::Key_Return);
            // Asks for place, colour and visibility together, so a list that Enter failed to open
            // is reported by this row and needs no separate branch.
            check.rows({{.control = "wlist",
                         .place = {13000, 960, 6855, 1740},
                         .back = kPink,
                         .shown = 1}});
            check.insideWindow("wlist");
        }
        // Closes this list and lets the pending events run before the next pass, so the claim list
        // is activated and typed into without the order list still showing.
        w->close();
        QApplication::processEvents();
    }
}

TEST_F(ListPlaces, TheBillWiseOutstandingStandsAsDesigned)
{
    ui::openBillOutstanding();
    ui::ReportWindow* w = active(report("FRMBL_OS"));
    ASSERT_NE(w, nullptr);
    PlaceCheck check(w, "bill outstanding", kKnown);
    // LBLHD1 is asked for as designed although the window does not build it. The "exists" row for
    // "bill outstanding" in kKnown accounts for that, and goes when the band is built.
    check.rows({
        {.control = "window",
         .place = {100, 600, 19000, 10000},
         .back = kLists,
         .shown = 1,
         .caption = "BILL WISE OUTSTANDING"},
        {.control = "LBLHD1", .back = kLists, .caption = ""},
        {.control = "Command2", .shown = 1, .caption = "EXPORT TO EXCEL"},
        {.control = "TEXTA", .shown = 0},
    });
    sameAsTyped(check, "Command2", w->button(QStringLiteral("Command2")));
    // Seven columns but six headings and six widths: nothing is stated about the last column. The
    // empty braces likewise state no place for the grid.
    check.grids({{"MF2",
                  5000,
                  7,
                  {"SL", "BILL NO", "DATE", "PARTY NAME", "BILL AMOUNT", "DAYS"},
                  {{0, 600}, {1, 1500}, {2, 1500}, {3, 3000}, {4, 1500}, {5, 1000}},
                  {},
                  kAny,
                  4999}});
    sameAsTyped(check, "MF2", w->grid());
    check.noOverlaps();
}

// The SALE REGISTER hub: its boxes and options shown as the load leaves them, the buttons in one
// row from left to right, the administration controls hidden.
TEST_F(ListPlaces, TheRegisterHubStandsAsDesigned)
{
    // A product to list: an empty item list stays closed until the item box is used.
    addProduct(madeProduct(QStringLiteral("1"), QStringLiteral("PEN")));
    // This window has its own type and does not go through active(). The wait is repeated here as
    // an ASSERT, which a test body allows, so a hub that never becomes active ends the test.
    ui::RegisterHubWindow* w = ui::RegisterHubWindow::open();
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    PlaceCheck check(w, "register hub", kKnown);
    // Only the window has a place in figures. The other rows settle visibility and captions, and
    // the relative checks after them settle the arrangement.
    check.rows({
        {.control = "window", .place = {1, 1, 19500, 10000}, .shown = 1},
        {.control = "txtdt1", .shown = 1},
        {.control = "Label1", .shown = 1, .caption = "From"},
        {.control = "TXTDT2", .shown = 1},
        {.control = "Label2", .shown = 1, .caption = "To"},
        {.control = "TXT_DAYS", .shown = 1},
        {.control = "Label3", .shown = 1, .caption = "DAYS"},
        {.control = "Option1", .shown = 1, .caption = "SALE"},
        {.control = "Option7", .shown = 1, .caption = "PURCHASE"},
        {.control = "Option5", .shown = 1, .caption = "SALE RETURN"},
        {.control = "Option6", .shown = 1, .caption = "PURCHASE RETURN"},
        {.control = "Option3", .shown = 1, .caption = "STOCK JOURNAL IN"},
        {.control = "Option4", .shown = 1, .caption = "STOCK JOURNAL OUT"},
        {.control = "Option2", .shown = 0, .caption = "PARTY WISE SALE"},
        {.control = "Rtxtname", .shown = 1},
        {.control = "ITNAME", .shown = 1},
        // Both lists show under their boxes as the hub opens.
        {.control = "RLIST", .shown = 1},
        {.control = "ITLIST", .shown = 1},
        {.control = "Command5", .shown = 1, .caption = "BILL WISE DETAILS WITH TAX"},
        {.control = "CMD_HSN", .shown = 1, .caption = "HSN CODE WISE"},
        {.control = "Command1", .shown = 1, .caption = "ITEM WISE SUMMERY"},
        {.control = "Command6", .shown = 1, .caption = "BILL WISE OUTSTANDING"},
        {.control = "Command8", .shown = 1, .caption = "PAYMENT DETAILS"},
        {.control = "Command9", .shown = 1, .caption = "PARTY WISE ITEM WISE"},
        {.control = "Command2", .shown = 1, .caption = "EXIT"},
        {.control = "Command7", .shown = 1, .caption = "GRAPH"},
        {.control = "Frame3", .shown = 0},
        {.control = "TXTPASS", .shown = 0},
        {.control = "TXTDIS", .shown = 0},
        {.control = "TXTVAT", .shown = 0},
        {.control = "lblvat", .shown = 0, .caption = "VAT %"},
        {.control = "Command3", .shown = 0, .caption = "UPDATE"},
        {.control = "Command4", .shown = 0, .caption = "CLEAR DATA"},
        {.control = "TXTRDTW", .shown = 0},
        {.control = "TEXTA", .shown = 0},
    });
    // The closing true asks for order from left to right; the debtor list passes false for order
    // from top to bottom.
    check.inOrder("in the row of buttons",
                  {"Command5", "CMD_HSN", "Command1", "Command6", "Command8", "Command9",
                   "Command2", "Command7"},
                  true);
    // Command5 is missing because it is the anchor the other seven are measured against.
    const char* buttons[] = {"CMD_HSN",  "Command1", "Command6", "Command8",
                             "Command9", "Command2", "Command7"};
    // The order check alone would accept a button set lower than its neighbours; a top of 0
    // against Command5 keeps all eight in one row.
    for (const char* b : buttons)
        check.beside({{.control = b, .anchor = "Command5", .top = 0}});
    // The labels are named by the text they show, the boxes by control name. std::pair turns the
    // literals into plain pointers, so entries of different lengths still share the one type the
    // braced list needs.
    for (auto [label, box] :
         {std::pair{"From", "txtdt1"}, std::pair{"To", "TXTDT2"}, std::pair{"DAYS", "TXT_DAYS"}})
        check.labelLeftOf(label, box);
    // Both lists are already open when the hub loads, so they are measured without typing, and the
    // overlap check that follows runs with them showing.
    check.under("RLIST", "Rtxtname", kAny, true);
    check.under("ITLIST", "ITNAME", kAny, true);
    check.noOverlaps();
}

TEST_F(ListPlaces, TheStockLedgerStandsAsDesigned)
{
    // The unit passed here returns in the last three headings expected below, as in "QTY. IN ( PCS
    // ) ", trailing space included. Change one and the other must follow.
    ui::openStockLedgerOf(QStringLiteral("PEN"), QStringLiteral("PCS"));
    ui::ReportWindow* w = active(report("FRMSTLED"));
    ASSERT_NE(w, nullptr);
    PlaceCheck check(w, "stock ledger", kKnown);
    // The three headings start 360 twips apart and are 375 high, so each runs 15 twips, one pixel,
    // into the next. The grid ends at 1080 + 6615 = 7695, above the button at 7800.
    check.rows({
        {.control = "window", .place = {100, 600, 19000, 10000}, .back = kLists, .shown = 1},
        {.control = "LBLHD1",
         .place = {0, 0, 15135, 375},
         .back = kLists,
         .caption = "STOCK LEDGER"},
        {.control = "LBLHD2", .place = {0, 360, 15135, 375}, .back = kLists},
        {.control = "LBLHD3", .place = {0, 720, 15135, 375}, .back = kLists},
        {.control = "Command2",
         .place = {2160, 7800, 1935, 375},
         .shown = 1,
         .caption = "EXPORT TO EXCEL"},
        {.control = "LBLDBTOT", .place = {9400, 8280, 1500, 375}, .back = kLists},
        {.control = "LBLCBTOT", .place = {10900, 8280, 1500, 375}, .back = kLists},
        {.control = "LBLHD4", .place = {0, 8760, 15135, 375}, .back = kLists},
        {.control = "TEXTA", .shown = 0},
    });
    const std::pair<const char*, double> fonts[] = {{"LBLHD1", 12},     {"LBLHD2", 8.25},
                                                    {"LBLHD3", 8.25},   {"LBLDBTOT", 9.75},
                                                    {"LBLCBTOT", 9.75}, {"LBLHD4", 8.25}};
    // One table drives both checks, so a label added to it gets its font size and its accessor
    // compared together.
    for (auto [name, points] : fonts) {
        check.font(name, points, true);
        sameAsTyped(check, name, w->label(QString::fromLatin1(name)));
    }
    check.grids(
        {{"MF2",
          105,
          8,
          {"SL", "DATE", "TYPE", "VCH/BILL NO", "PARTICULAR", "QTY. IN ( PCS ) ",
           "QTY OUT ( PCS ) ", "DAILY BALANCE ( PCS ) "},
          {{0, 500}, {1, 1500}, {2, 1500}, {3, 1900}, {4, 4300}, {5, 1900}, {6, 1900}, {7, 2800}},
          {240, 1080, 18000, 6615},
          kAny,
          104}});
    sameAsTyped(check, "MF2", w->grid());
}

TEST_F(ListPlaces, TheReorderListStandsAsDesigned)
{
    ui::openReorderList();
    ui::ReportWindow* w = active(report("FRM_OD_L"));
    ASSERT_NE(w, nullptr);
    PlaceCheck check(w, "reorder list", kKnown);
    // For the two totals only the left edge is fixed, at 9400 and 10900 as in the stock ledger;
    // kAny leaves the other three figures open.
    check.rows({
        {.control = "window", .place = {100, 600, 18000, 10000}, .back = kLists, .shown = 1},
        {.control = "LBLHD1", .back = kLists, .caption = "ORDER LIST"},
        {.control = "LBLHD2", .back = kLists},
        {.control = "LBLHD3", .back = kLists, .caption = ""},
        {.control = "LBLHD4", .back = kLists, .caption = ""},
        {.control = "LBLDBTOT", .place = {9400, kAny, kAny, kAny}, .back = kLists, .caption = ""},
        {.control = "LBLCBTOT", .place = {10900, kAny, kAny, kAny}, .back = kLists, .caption = ""},
        {.control = "Command1", .shown = 1, .caption = "PRINT"},
        {.control = "Command2", .shown = 1, .caption = "EXPORT TO EXCEL"},
        {.control = "TEXTA", .shown = 0},
    });
    // The unit column's heading is the stock options' unit box, empty while that window has not
    // been shown.
    check.grids({{"MF2",
                  1000,
                  7,
                  {"SL", "ITEM DETAILS", nullptr, "OP_QTY.", "QTY IN", "QTY OUT", "CL. QTY"},
                  {{0, 500}, {1, 7000}, {2, 1500}, {3, 1500}, {4, 1500}, {5, 1500}, {6, 1500}},
                  {kAny, kAny, 17000, kAny},
                  kAny,
                  999}});
    sameAsTyped(check, "MF2", w->grid());
    check.noOverlaps();
}

// The debtor list: the message panel's controls arranged at the top, the name list down the left
// edge and the grid right of it.
TEST_F(ListPlaces, TheDebtorListStandsAsDesigned)
{
    // Set before the window is opened, so that its load already runs under this user type.
    session().USER_TYPE = QStringLiteral("SADM");
    ui::openDebtorList();
    ui::ReportWindow* w = active(report("FRMDBT_LIST"));
    ASSERT_NE(w, nullptr);
    PlaceCheck check(w, "debtor list", kKnown);
    check.rows({
        {.control = "window", .place = {200, 100, 20500, 11000}, .shown = 1, .caption = "Form2"},
        {.control = "TXT_FNT", .shown = 1},
        {.control = "FN_LIST", .shown = 0},
        {.control = "TXT_MSG", .shown = 1},
        {.control = "Command1", .shown = 1, .caption = "SEND"},
        {.control = "Command3", .shown = 1, .caption = "CLEAR MESSAGE BOX"},
        {.control = "Command4", .shown = 1, .caption = "SELECT ALL"},
        {.control = "List1", .shown = 1},
    });
    // These labels are found by the text on screen, so the spelling must match the window's own
    // letter for letter.
    check.labelled("LANGWAGE", 1);
    check.labelled("MESSAGE", 1);
    check.labelLeftOf("LANGWAGE", "TXT_FNT");
    // The language box and MESSAGE at the top, the message box below them.
    check.inOrder("below the language box", {"TXT_FNT", "TXT_MSG"}, false);
    // Two separate pairs, because each button is only required to lie right of the message box;
    // nothing is said about how the two stand to each other.
    check.inOrder("right of the message box", {"TXT_MSG", "Command3"}, true);
    check.inOrder("right of the message box", {"TXT_MSG", "Command1"}, true);
    check.inOrder("left of the message box", {"Command4", "TXT_MSG"}, true);
    // Below, the name list down the left edge and the grid right of it.
    check.inOrder("below the message box", {"TXT_MSG", "List1"}, false);
    check.inOrder("right of the name list", {"List1", "MF3"}, true);
    // FN_LIST is hidden at this point, but its font is part of the design and is checked all the
    // same.
    for (const char* name : {"TXT_FNT", "TXT_MSG", "FN_LIST", "List1"})
        check.font(name, 9.75, true);
    check.grids({{"MF3",
                  500,
                  5,
                  {"SL", "NAME", "MOBILE NO", "AMOUNT", "Dr./Cr."},
                  {{0, 600}, {1, 4000}, {2, 3500}, {3, 2000}, {4, 1000}},
                  {},
                  kAny,
                  499}});
    sameAsTyped(check, "MF3", w->grid());
    check.noOverlaps();
}

}  // namespace
}  // namespace lekha::test
