// The voucher and note windows as they open from the menu: each control at the place and size
// its window is designed with (twips read back through the program's rule), its colours after
// the activation, shown or hidden, its caption whole inside it, and each grid of the shape its
// window builds. The bills-with-dues grid is read after a party or an account has filled it.

#include "support/ledger_fixture.h"
#include "support/saved_bills.h"
#include "support/window_places.h"
#include "ui/entry/control_places_fixture.h"
#include "ui/kit/window_openers.h"
#include "ui/vouchers/voucher_window.h"

namespace lekha::test {
namespace {

// The differences found and left for a mend (window, control, aspect, kind): "a" a user meets
// it; "unseen" it differs where nothing shows; "b" the design says two things and the program
// follows the one that holds; "c" not driven; "name" only the control's name differs. A mend
// takes its row off.
constexpr KnownDifference kKnown[] = {
    {"journal", "List1", "left", "unseen: the hidden list's stored place; it shows under the cell"},
    {"journal", "List1", "top", "unseen: the hidden list's stored place; it shows under the cell"},
    {"journal", "List1", "width",
     "unseen: the hidden list's stored place; it shows under the cell"},
    {"contra", "List1", "left", "unseen: the hidden list's stored place; it shows under the cell"},
    {"contra", "List1", "top", "unseen: the hidden list's stored place; it shows under the cell"},
    {"contra", "List1", "width", "unseen: the hidden list's stored place; it shows under the cell"},
    {"contra", "Text2", "left", "unseen: the hidden editor's stored place; it opens over the cell"},
    {"contra", "Text2", "top", "unseen: the hidden editor's stored place; it opens over the cell"},
    {"contra", "Text2", "width",
     "unseen: the hidden editor's stored place; it opens over the cell"},
    {"contra", "Text2", "height",
     "unseen: the hidden editor's stored place; it opens over the cell"},
    {"receipt", "Label4(0)", "exists", "name: the NAME caption is named Label4"},
    {"receipt", "txtnet", "below the window", "a"},
    {"receipt", "Label8", "below the window", "a"},
    {"receipt", "MF3", "rows", "a"},
    {"receipt", "tlist", "back", "a"},
    {"debit note", "List1", "left",
     "unseen: the hidden list's stored place; it shows beside a cell"},
    {"debit note", "List1", "top",
     "unseen: the hidden list's stored place; it shows beside a cell"},
    {"debit note", "List1", "width",
     "unseen: the hidden list's stored place; it shows beside a cell"},
    {"debit note", "TXTPAYMOD", "caption", "a: a grey hint, not the box's text"},
    {"debit note", "wlist", "top", "a"},
    {"debit note", "wlist", "height", "a"},
    {"debit note", "tlist", "left", "a"},
    {"debit note", "tlist", "top", "a"},
    {"debit note", "tlist", "height", "a"},
    {"credit note", "List1", "left",
     "unseen: the hidden list's stored place; it shows beside a cell"},
    {"credit note", "List1", "top",
     "unseen: the hidden list's stored place; it shows beside a cell"},
    {"credit note", "List1", "width",
     "unseen: the hidden list's stored place; it shows beside a cell"},
    {"credit note", "TXTPAYMOD", "caption", "a: a grey hint, not the box's text"},
    {"credit note", "Label4(0)", "exists", "name: the NAME caption is named Label4"},
    {"credit note", "Label18", "fits", "a"},
    {"credit note", "wlist", "top", "a"},
    {"credit note", "wlist", "height", "a"},
    {"credit note", "tlist", "top", "a"},
    {"credit note", "tlist", "height", "a"},
    {"payment", "List1", "top from the cell after a key in the editor", "a"},
    {"payment on a handed number", "MF3", "shown",
     "a: kept hidden on a handed number; shown, the empty grid would cover the lines' narration"},
    {"journal", "List1", "top from the cell after a key in the editor", "a"},
    {"contra", "List1", "top from the cell after a key in the editor", "a"},
};

const QDate kDay(2024, 6, 10);

constexpr std::initializer_list<const char*> kVoucherHeadings = {
    "SL",        "D/C",         "ACCOUNT", "DEBIT (Rs.)", "CREDIT (Rs.)", "VOUCHER / BILL NO",
    "NARRATION", "CLEARING DT."};
constexpr std::initializer_list<const char*> kDuesHeadings = {"SL", "DATE", "BILL NO",
                                                              "BILL AMOUNT", "DUES"};
const std::vector<std::pair<int, int>> kDuesWidths = {
    {0, 500}, {1, 1200}, {2, 1200}, {3, 2000}, {4, 2000}};
const std::vector<std::pair<int, int>> kLineWidths = {{0, 500}, {1, 6000}, {2, 1500}};

// The five buttons of the payment, journal and contra windows, in one row at top 6120.
std::vector<ControlRow> buttonRow()
{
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

class VoucherPlacesTest : public MasterWindowTest {
protected:
    VoucherPlacesTest()
    {
        addPartyVoucherMasters(file);
        test::settings().SC_V_REC_YN = QStringLiteral("A");
        test::settings().SD_V_PAY_YN = QStringLiteral("A");
    }

    // The window as the menu opens it, activated.
    PlaceCheck opened(const char* menuName, vouchers::VoucherKindId kind, const char* name)
    {
        EXPECT_TRUE(ui::WindowOpeners::open(QString::fromLatin1(menuName)));
        ui::VoucherWindow* w = ui::VoucherWindow::find(kind);
        EXPECT_NE(w, nullptr);
        activate(w);
        return PlaceCheck(w, name, kKnown);
    }
    ui::Grid* grid(const char* name) const { return find<ui::Grid>(name); }

    // A label that the design gives right-aligned.
    void rightAligned(PlaceCheck& check, const char* name)
    {
        auto* l = qobject_cast<QLabel*>(check.control(name));
        if (!l)
            return;
        check.compare(name, QStringLiteral("alignment"), bool(l->alignment() & Qt::AlignRight),
                      QStringLiteral("right"),
                      QStringLiteral("flags %1").arg(int(l->alignment()), 0, 16));
    }
    // A control the design stores below the window's lower edge, out of sight.
    void belowTheWindow(PlaceCheck& check, const char* name, int topTwips)
    {
        QWidget* w = check.control(name);
        if (!w)
            return;
        const QRect r = placeInWindow(w);
        check.compare(name, QStringLiteral("below the window"),
                      !w->isVisibleTo(window) || r.top() >= window->height(),
                      (topTwips == kAny ? QStringLiteral("at a top")
                                        : QStringLiteral("at top ") + twipsText(topTwips)) +
                          QStringLiteral(", under the window's %1 px").arg(window->height()),
                      pixelsText(r.top()));
    }
    // A debit line taking the supplier with a purchase bill that owes: the dues grid fills.
    void takeSupplierWithDues()
    {
        grid("MF2")->setCurrentCell(1, 1);
        grid("MF2")->setFocus();
        keys(QStringLiteral("D\nmo\n"));
    }
};

TEST_F(VoucherPlacesTest, ThePaymentWindowStandsAsDesigned)
{
    storeTyped(entry::kPurchaseKind, {.number = 7, .date = kDay, .party = "Mohan Traders"},
               {{"Pen", 1, 800, 0}});
    PlaceCheck check = opened("FRMPAY", vouchers::VoucherKindId::Payment, "payment");
    const int back = rgb(255, 232, 221);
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
    check.noOverlaps();
    takeSupplierWithDues();
    check.grids(
        {{"MF3", 16, 5, kDuesHeadings, kDuesWidths, {12840, 1080, 7215, 5775}, kAny, 15, kAny, 1}});
}

TEST_F(VoucherPlacesTest, TheJournalWindowStandsAsDesigned)
{
    storeTyped(entry::kPurchaseKind, {.number = 7, .date = kDay, .party = "Mohan Traders"},
               {{"Pen", 1, 800, 0}});
    PlaceCheck check = opened("FRMJVNAD", vouchers::VoucherKindId::Journal, "journal");
    const int back = rgb(255, 224, 192);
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
    check.noOverlaps();
    takeSupplierWithDues();
    check.grids(
        {{"MF3", 16, 5, kDuesHeadings, kDuesWidths, {10920, 1320, 7215, 5775}, kAny, 15, kAny, 1}});
}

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

TEST_F(VoucherPlacesTest, TheReceiptWindowStandsAsDesigned)
{
    PlaceCheck check = opened("FRMNKOTR", vouchers::VoucherKindId::Receipt, "receipt");
    const int back = rgb(233, 191, 221);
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
    belowTheWindow(check, "txtnet", kAny);
    belowTheWindow(check, "Label8", kAny);
    check.grids({
        {"MF2", 105, 4, {nullptr, "DESCRIPTION", "AMOUNT", "BILL NO"}, kLineWidths, {}, kAny, 104},
        {.grid = "MF3", .rows = 105, .cols = 5, .headings = {}, .widths = {}, .shown = 0},
    });
    // The top row left to right; the party below it; its balance right of it; the outstanding
    // bills at the right; the lines in the middle; the payment block and the bank block under
    // them.
    check.inOrder("top row", {"txtkot", "txtdt", "TXTCODE"}, true);
    check.inOrder("party below the top row", {"txtkot", "TXTNAME", "TXTAD1", "TXtad2", "Txtad3"},
                  false);
    check.inOrder("balance right of the party", {"TXTNAME", "TXTDUE_AMT", "TXTDRCR"}, true);
    check.inOrder("balance under its caption", {"Label14", "TXTDUE_AMT"}, false);
    check.inOrder("bills at the right", {"TXTDUE_AMT", "MF3"}, true);
    check.inOrder("lines below the party", {"Txtad3", "MF2"}, false);
    check.inOrder("under the lines", {"MF2", "lbltot"}, false);
    check.inOrder("under the lines", {"MF2", "TXTPAYMOD", "TXTDUES"}, false);
    check.inOrder("under the lines", {"TXTPAYMENT", "TXTDUES"}, false);
    check.inOrder("payment beside its mode", {"TXTPAYMOD", "TXTPAYMENT"}, true);
    check.inOrder("bank block one under the other", {"MF2", "TXTBANK", "TXTCHQDD", "TXTBKDT"},
                  false);
    check.inOrder("bank block at the left", {"TXTBANK", "TXTPAYMOD"}, true);
    check.noOverlaps();
    // The party list as a key in the name box shows it: right under the box, as wide as it;
    // the payment-mode list under its box as Enter in the empty box shows it.
    box("TXTNAME")->setFocus();
    keys(QStringLiteral("m"));
    check.rows({{.control = "wlist", .shown = 1}});
    check.under("wlist", "TXTNAME", kAny, true);
    keys(QStringLiteral("o\n"));
    check.grids({{"MF3", 105, 5, kDuesHeadings, kDuesWidths, {}, kAny, 15, kAny, 1}});
    box("TXTPAYMOD")->setFocus();
    enter();
    check.rows({{.control = "tlist", .back = rgb(255, 192, 255), .shown = 1}});
    check.under("tlist", "TXTPAYMOD", kAny, false);
    // Another party taken: the bills grid filled again keeps its shape and widths.
    box("TXTNAME")->setFocus();
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    keys(QStringLiteral("ra\n"));
    EXPECT_EQ(box("TXTNAME")->text(), "Ravi Stores");
    check.grids({{"MF3", 105, 5, kDuesHeadings, kDuesWidths, {}, kAny, 15, kAny, 1}});
}

// Opened on a handed number: the payment's dues grid stays shown where its design stores it,
// empty; the journal's number drawing hides it whatever the number.
TEST_F(VoucherPlacesTest, AHandedNumberLeavesTheDuesGridAsEachKindsDrawingDoes)
{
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
        ui::openVoucher(c.kind, 12);
        ui::VoucherWindow* w = ui::VoucherWindow::find(c.kind);
        ASSERT_NE(w, nullptr);
        activate(w);
        PlaceCheck check(w, c.name, kKnown);
        check.rows({{.control = "txtkot", .shown = 1}});
        check.grids({{.grid = "MF3",
                      .rows = 16,
                      .cols = 5,
                      .headings = {},
                      .widths = {},
                      .place = c.place,
                      .shown = c.shown}});
        w->close();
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
        const QRect back = placeAfterReturn(*window);
        const Twips t{1, 1, row.width, 9000};
        const std::pair<int, int> sides[] = {{t.left, back.left()},
                                             {t.top, back.top()},
                                             {t.width, back.width()},
                                             {t.height, back.height()}};
        const char* names[] = {"left", "top", "width", "height"};
        for (int i = 0; i < 4; ++i)
            check.compare("window", QStringLiteral("%1 after a return").arg(names[i]),
                          nearTwips(sides[i].second, sides[i].first), twipsText(sides[i].first),
                          pixelsText(sides[i].second));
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
        check.focusColours({"Command1", "Command3", "Command7", "Command8", "Command9"}, "MF2",
                           rgb(255, 204, 204), rgb(240, 240, 240));
        ui::Windows::closeAll();
    }
}

// The two notes share the receipt's controls and place them each in its own way.
struct NoteCase {
    const char* menu;
    vouchers::VoucherKindId kind;
    const char* name;
    int back;
    const char* caption;
    const char* numberCaption;
    int dateLeft;
    int gridWidth;
    Twips dues;
    const char* payMode;
    const char* note2;
    const char* party;
};

void PrintTo(const NoteCase& c, std::ostream* os)
{
    *os << c.name;
}

class NotePlacesTest : public VoucherPlacesTest, public ::testing::WithParamInterface<NoteCase> {};

const NoteCase kNotes[] = {
    {"FRMNKOT_DR",
     vouchers::VoucherKindId::DebitNote,
     "debit note",
     rgb(255, 232, 221),
     "DEBIT NOTE ENTRY SYSTEM",
     "DEBIT NOTE NO",
     5160,
     17655,
     {11760, 2280, 7215, 5775},
     "AMOUNT DEBITED",
     "NOTE2 ",
     "mo\n"},
    {"FRMNKOT_CR",
     vouchers::VoucherKindId::CreditNote,
     "credit note",
     rgb(203, 228, 220),
     "CREDIT NOTE ENTRY SYSTEM",
     "CREDIT NOTE NO",
     5040,
     17535,
     {11520, 2640, 7215, 5775},
     "AMOUNT CREDITED",
     "NOTE 2",
     "ra\n"},
};

TEST_P(NotePlacesTest, EachNoteWindowStandsAsDesigned)
{
    const NoteCase& n = GetParam();
    PlaceCheck check = opened(n.menu, n.kind, n.name);
    const bool credit = n.kind == vouchers::VoucherKindId::CreditNote;
    check.rows(joined({
        {{.control = "window", .place = {1, 1, 19500, 9000}, .back = n.back, .caption = n.caption},
         {.control = "txtkot", .place = {2520, 200, 1335, 372}, .shown = 1},
         {.control = "txtdt", .place = {n.dateLeft, 200, 1575, 405}, .shown = 1},
         // The number box is shut, so the party box holds the focus as the window opens.
         {.control = "TXTNAME", .place = {2520, 720, 6855, 372}, .back = kFocusRed, .shown = 1},
         {.control = "TXTAD1", .place = {2520, 1150, 6855, 372}, .shown = 1},
         {.control = "TXtad2", .place = {2520, 1600, 6855, 375}, .shown = 1},
         {.control = "Txtad3", .place = {2520, 2040, 6855, 375}, .shown = 1},
         {.control = "wlist", .back = rgb(255, 192, 255), .shown = 0},
         {.control = "List1", .place = {12240, 3720, 2415, 3180}, .shown = 0},
         {.control = "lbltot",
          .place = {8520, 5280, 1575, 375},
          .back = n.back,
          .fore = kBlack,
          .shown = 1},
         {.control = "TXTPAYMOD",
          .place = {6240, 5760, 2175, 372},
          .shown = 1,
          .caption = n.payMode},
         {.control = "TXTPAYMENT", .place = {8520, 5760, 1575, 372}, .shown = 1},
         {.control = "TXTBANK", .place = {1800, 5760, 2895, 375}, .shown = 1},
         {.control = "TXTCHQDD", .place = {1800, 6360, 2895, 375}, .shown = 1},
         {.control = "TXTBKDT", .place = {1800, 6960, 2895, 375}, .shown = 1},
         {.control = "tlist", .shown = 0},
         {.control = "Text2", .back = kFocusRed, .shown = 0}},
        // Stored hidden and never shown; the note windows show no command button.
        shownRows({"TXTDISP",    "TXTTXP",   "TXTDUES", "LBLDISAMT", "LBLSVAMT", "LBLNETAMT",
                   "TXTTBL",     "TXTCODE",  "txtclp",  "LIST2",     "TXTDRCR",  "TXTDUE_AMT",
                   "TXTFREIGHT", "TXTFRPM",  "Frame1",  "Command2",  "Command4", "Command5",
                   "Command6",   "Frame2",   "Frame3",  "TXTTOT",    "TXTRDTW",  "TEXTA",
                   "Label12",    "Label14",  "Label21", "Label7",    "Label6",   "Label9",
                   "Label13",    "Label3",   "Label11", "Label22",   "Command1", "Command3",
                   "Command7",   "Command8", "Command9"},
                  false),
    }));
    belowTheWindow(check, "txtnet", 9720);
    const int labelBack = n.back;
    if (credit) {
        check.rows({
            {.control = "Label1",
             .place = {240, 315, 2055, 375},
             .back = labelBack,
             .fore = kBlack,
             .shown = 1,
             .caption = "CREDIT NOTE NO"},
            {.control = "Label2",
             .place = {4320, 315, 615, 375},
             .back = labelBack,
             .fore = kBlack,
             .shown = 1,
             .caption = "Date"},
            {.control = "Label4(0)",
             .place = {240, 820, 1335, 255},
             .back = labelBack,
             .fore = kBlack,
             .shown = 1,
             .caption = "NAME"},
            {.control = "Label4(2)",
             .place = {240, 1320, 1695, 255},
             .back = labelBack,
             .fore = kBlack,
             .shown = 1,
             .caption = "ADDRESS"},
            {.control = "Label5",
             .place = {6120, 5400, 1335, 255},
             .back = labelBack,
             .fore = kBlack,
             .shown = 1,
             .caption = "TOTAL"},
            {.control = "Label18",
             .place = {4815, 5880, 1215, 615},
             .back = labelBack,
             .fore = kBlack,
             .shown = 1,
             .caption = "PAYMENT MODE"},
            {.control = "Label20",
             .place = {360, 5880, 975, 255},
             .back = labelBack,
             .fore = kBlack,
             .shown = 1,
             .caption = "NOTE 1"},
            {.control = "Label10",
             .place = {360, 6480, 1335, 255},
             .back = labelBack,
             .fore = kBlack,
             .shown = 1,
             .caption = "NOTE 2"},
            {.control = "Label23",
             .place = {360, 7080, 1455, 255},
             .back = labelBack,
             .fore = kBlack,
             .shown = 1,
             .caption = "NOTE 3"},
        });
        belowTheWindow(check, "Label8", 9840);
        rightAligned(check, "lbltot");
        // The NAME caption as its text finds it, whatever its name.
        check.labelled("NAME", 1, {240, 820, 1335, 255}, labelBack, kBlack);
    } else {
        // The debit note's captions stand where its design puts them, their names not given.
        check.labelled(n.numberCaption, 1, {.left = 240, .top = 315}, labelBack, kBlack);
        check.labelled("Date", 1, {.left = 4320, .top = 315}, labelBack, kBlack);
        check.labelled("NAME", 1, {.left = 240, .top = 820}, labelBack, kBlack);
        check.labelled("ADDRESS", 1, {.left = 240, .top = 1320}, labelBack, kBlack);
        check.labelled("TOTAL", 1, {.left = 6120, .top = 5400}, labelBack, kBlack);
        check.labelled("NOTE 1", 1, {.left = 360, .top = 5880}, labelBack, kBlack);
        check.labelled(n.note2, 1, {.left = 360, .top = 6480}, labelBack, kBlack);
        check.labelled("NOTE 3", 1, {.left = 360, .top = 7080}, labelBack, kBlack);
        check.labelled("PAYMENT MODE", 0);
        check.labelled("PRESS F7 TO DELETE ITEMS", 0);
    }
    check.grids({
        {"MF2",
         105,
         4,
         {nullptr, "DESCRIPTION", "AMOUNT", "BILL NO"},
         kLineWidths,
         {240, 2400, n.gridWidth, 2775},
         credit ? rgb(192, 255, 192) : kAny,
         104},
        {.grid = "MF3",
         .rows = 16,
         .cols = 5,
         .headings = {},
         .widths = {},
         .place = n.dues,
         .shown = 0},
    });
    check.noOverlaps();
    // The party list where a key in the name box shows it; the payment-mode list where Enter
    // in the payment-mode box shows it.
    box("TXTNAME")->setFocus();
    keys(QString::fromLatin1(n.party).left(1));
    check.rows({{.control = "wlist", .place = {2520, 1200, 6855, 2460}, .shown = 1}});
    keys(QString::fromLatin1(n.party).mid(1));
    check.grids({{"MF3", 16, 5, kDuesHeadings, kDuesWidths, n.dues, kAny, 15, kAny, 1}});
    box("TXTPAYMOD")->setFocus();
    enter();
    check.rows({{.control = "tlist",
                 .place = {credit ? 6240 : 6480, credit ? 7560 : 7680, 2175, 1740},
                 .back = credit ? rgb(255, 192, 255) : kAny,
                 .shown = 1}});
}

INSTANTIATE_TEST_SUITE_P(Notes, NotePlacesTest, ::testing::ValuesIn(kNotes),
                         [](const auto& info) { return std::string(info.param.menu); });

// The grid's pick list and cell editor as a key on the grid opens them: the list under the
// cell, 350 below its top and as wide as it; the editor over the cell.
struct ListCase {
    const char* menu;
    vouchers::VoucherKindId kind;
    const char* name;
    const char* before;  // keys on row 1 before the cell is typed on
    const char* typed;
    int col;
    int editorTop;   // the list's top from the cell once a key in the editor places it again
    int listHeight;  // twips, as the design stores it and the placing keeps it (kAny: not stated)
    int listBack;
};

void PrintTo(const ListCase& c, std::ostream* os)
{
    *os << c.name;
}

class GridListPlacesTest : public VoucherPlacesTest,
                           public ::testing::WithParamInterface<ListCase> {};

const ListCase kLists[] = {
    {"FRMPAY", vouchers::VoucherKindId::Payment, "payment", "D\n", "m", 2, 300, kAny,
     rgb(255, 192, 255)},
    {"FRMJVNAD", vouchers::VoucherKindId::Journal, "journal", "D\n", "m", 2, 300, 2940, kAny},
    {"FRMCNAD", vouchers::VoucherKindId::Contra, "contra", "D\n", "c", 2, 300, 2940,
     rgb(255, 192, 255)},
    {"FRMNKOTR", vouchers::VoucherKindId::Receipt, "receipt", "", "\n", 1, 350, kAny, kAny},
    {"FRMNKOT_DR", vouchers::VoucherKindId::DebitNote, "debit note", "", "\n", 1, 350, 3180, kAny},
    {"FRMNKOT_CR", vouchers::VoucherKindId::CreditNote, "credit note", "", "\n", 1, 350, 3180,
     rgb(255, 192, 255)},
};

TEST_P(GridListPlacesTest, TheGridsListOpensUnderTheCellAndTheEditorOverIt)
{
    const ListCase& c = GetParam();
    PlaceCheck check = opened(c.menu, c.kind, c.name);
    ui::Grid* g = grid("MF2");
    ASSERT_NE(g, nullptr);
    g->setCurrentCell(1, 1);
    g->setFocus();
    keys(QString::fromLatin1(c.before));
    productListUnderTheCell(check, window, 350, QString::fromLatin1(c.typed), c.col);
    check.rows({{.control = "List1", .place = {.height = c.listHeight}, .back = c.listBack}});
    QWidget* editor = check.control("Text2");
    if (!editor)
        return;
    const QRect cell(
        g->viewport()->mapTo(window, g->visualRect(g->model()->index(0, c.col)).topLeft()),
        g->visualRect(g->model()->index(0, c.col)).size());
    const QRect e = placeInWindow(editor);
    check.compare("Text2", QStringLiteral("over the cell"),
                  editor->isVisible() && (e.topLeft() - cell.topLeft()).manhattanLength() <= 2 &&
                      std::abs(e.width() - cell.width()) <= 1 &&
                      std::abs(e.height() - cell.height()) <= 1,
                  QStringLiteral("shown at %1,%2 %3x%4")
                      .arg(cell.left())
                      .arg(cell.top())
                      .arg(cell.width())
                      .arg(cell.height()),
                  QStringLiteral("%1 at %2,%3 %4x%5")
                      .arg(editor->isVisible() ? "shown" : "hidden")
                      .arg(e.left())
                      .arg(e.top())
                      .arg(e.width())
                      .arg(e.height()));
    // A key typed in the editor places the list again.
    QWidget* list = check.control("List1");
    if (!list || !editor->hasFocus())
        return;
    keys(QStringLiteral("a"));
    const int top = placeInWindow(list).top() - cell.top();
    check.compare(
        "List1", QStringLiteral("top from the cell after a key in the editor"),
        list->isVisible() && nearTwips(top, c.editorTop), twipsText(c.editorTop),
        QStringLiteral("%1, %2").arg(list->isVisible() ? "shown" : "hidden", pixelsText(top)));
}

INSTANTIATE_TEST_SUITE_P(Kinds, GridListPlacesTest, ::testing::ValuesIn(kLists),
                         [](const auto& info) { return std::string(info.param.menu); });

}  // namespace
}  // namespace lekha::test
