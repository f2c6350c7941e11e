// The item-wise windows of the sale register (the item-wise profit report, the item-wise summary,
// the party-wise product-wise sale, the graph) as they open: each control at the place and size
// its window is designed with, read back in twips through the program's rule, its colours and
// font, shown or hidden, its caption whole inside it, and each grid of the shape its window
// builds. The report windows' labels, buttons and grid are reached through their own accessors;
// their name boxes and lists, and the graph's controls (the graph hands out its chart alone),
// by their names.

#include "support/ledger_fixture.h"
#include "support/made_masters.h"
#include "ui/kit/pick_list.h"
#include "ui/kit/report_grid.h"
#include "ui/reports/registers/graph_window.h"
#include "ui/reports/registers/register_routines.h"
#include "ui/reports/report_places_fixture.h"

#include <QChartView>

namespace lekha::test {
namespace {

// The differences found and left for a mend (window, control, aspect, kind): "a" a user meets
// it; "unseen" it differs where nothing shows; "b" the design says two things and the program
// follows the one that holds; "c" not driven. A mend takes its row off.
constexpr KnownDifference kKnown[] = {
    {"fixed-rate register", "MF2", "heading 14",
     "b: the table leaves columns 14 and 15 without a caption; where the fourth fixed rate "
     "shows is left to the implementer, and the program shows it there as \"TAX4 %\""},
    {"fixed-rate register", "MF2", "heading 15", "b: as column 14, \"TAX4 AMT\""},
    {"party item sale", "Command1", "fits",
     "unseen: \"EXPORT TO EXCEL\" is drawn whole, about 2 px in from each side of the 1695-wide "
     "face; the fit rule's margins count it 6 px short"},
};

// The colours the tables below expect: dark green for the text of LBLHD1 in the profit report and
// the summary, light green for the grids of those two windows, pink for the pick list under the
// product box.
constexpr int kDarkGreen = rgb(0, 64, 0);
constexpr int kLightGreen = rgb(192, 255, 192);
constexpr int kPink = rgb(255, 192, 255);

// One product and one account are enough to open the windows on. Rice begins with the R that the
// party-wise test types into the product box, so a product without that letter would change what
// the test drives.
struct ItemReportPlaces : ReportPlaces {
    ItemReportPlaces()
    {
        addProduct(madeProduct(QStringLiteral("RIC"), QStringLiteral("Rice")));
        addAccount(year.file, QStringLiteral("Ravi Traders"), 0, 0);
    }
};

ui::ReportWindow* openReport(const char* name)
{
    // EXPECT, because ASSERT works only in a function that returns void. The test goes on after a
    // failed opening, so each caller checks the returned pointer before using it.
    EXPECT_TRUE(ui::WindowOpeners::open(QString::fromLatin1(name), ui::Opening{})) << name;
    return ReportPlaces::active(report(name));
}

// Hands sameAsTyped each label as the window's own accessor returns it, together with the name the
// check knows it by. The caller lists the names, since the windows do not all have the same
// labels: the party-wise sale is asked for two headings, the others for four.
void typedLabels(PlaceCheck& check, ui::ReportWindow* w, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        sameAsTyped(check, name, w->label(QString::fromLatin1(name)));
}

TEST_F(ItemReportPlaces, TheItemWiseProfitReportStandsAsDesigned)
{
    ui::ReportWindow* w = openReport("FRMIT_PROF");
    ASSERT_NE(w, nullptr);
    PlaceCheck check(w, "item profit", kKnown);
    // A place is left, top, width and height in twips, 1440 to the inch. The headings stand 360
    // apart but are 375 high, so neighbours share 15 twips by design: LBLHD1 ends at 375 and
    // LBLHD2 begins at 360. The two totals meet exactly, 9400 plus 1500 being the 10900 where
    // LBLCBTOT begins.
    check.rows({
        {.control = "window",
         .place = {100, 600, 20000, 10000},
         .back = kLists,
         .shown = 1,
         .caption = "ITEM WISE PROFIT REPORT"},
        {.control = "LBLHD1",
         .place = {0, 0, 15135, 375},
         .back = kLists,
         .fore = kDarkGreen,
         .shown = 1,
         .caption = "ITEM WISE PROFIT STATUS"},
        {.control = "LBLHD2", .place = {0, 360, 15135, 375}, .back = kLists, .shown = 1},
        {.control = "LBLHD3", .place = {0, 720, 15135, 375}, .back = kLists, .caption = ""},
        {.control = "Label1", .place = {1200, 1320, 1095, 375}, .shown = 1, .caption = "PRODUCT"},
        {.control = "ITNAME", .place = {2520, 1320, 5295, 372}, .shown = 1},
        {.control = "Label2", .place = {9360, 1440, 495, 375}, .shown = 1, .caption = "%"},
        {.control = "TXT_PROF", .place = {9960, 1320, 735, 372}, .shown = 1},
        {.control = "Command1", .place = {3120, 8280, 1455, 375}, .shown = 1, .caption = "PRINT"},
        {.control = "LBLDBTOT", .place = {9400, 8280, 1500, 375}, .back = kLists, .caption = ""},
        {.control = "LBLCBTOT", .place = {10900, 8280, 1500, 375}, .back = kLists, .caption = ""},
        {.control = "LBLHD4", .place = {0, 8760, 15135, 375}, .back = kLists, .caption = ""},
    });
    typedLabels(check, w, {"LBLHD1", "LBLHD2", "LBLHD3", "LBLHD4", "LBLDBTOT", "LBLCBTOT"});
    check.font("LBLHD1", 12, true);
    check.font("LBLHD2", 8.25, true);
    aligned(check, "LBLHD1", Qt::AlignHCenter);
    aligned(check, "LBLDBTOT", Qt::AlignRight);
    aligned(check, "LBLCBTOT", Qt::AlignRight);
    // The sixteen widths add up to 25100 against a grid 19500 wide, so the last columns are
    // reached by scrolling. The grid begins at -120, left of the window's edge, so insideWindow is
    // not asked of it. It ends at 1800 + 6375 = 8175, clear of the button and totals at 8280.
    check.grids({{"MF2",
                  1000,
                  16,
                  {"SL", "ITEM DETAILS", "PROFIT %", "AVG PUR", "TAX", "NET PURCHASE", "AVG SALE",
                   "TAX", "NET SALE", "PROFT", "SALE PRICE", "PUR QTY", "PURCHASE VALUE",
                   "SALE QTY", "SALE VALUE", "GROSS PROFIT"},
                  {{0, 400},
                   {1, 6000},
                   {2, 1000},
                   {3, 1500},
                   {4, 700},
                   {5, 1500},
                   {6, 1500},
                   {7, 700},
                   {8, 1500},
                   {9, 1500},
                   {10, 1500},
                   {11, 1200},
                   {12, 1500},
                   {13, 1200},
                   {14, 1500},
                   {15, 1900}},
                  {-120, 1800, 19500, 6375},
                  kLightGreen,
                  999}});
    check.font("MF2", 9.75, true);
    sameAsTyped(check, "MF2", w->grid());
    check.noOverlaps();
}

TEST_F(ItemReportPlaces, TheItemWiseSummaryStandsAsDesigned)
{
    ui::ReportWindow* w = openReport("FRMIT_SALE_SU");
    ASSERT_NE(w, nullptr);
    PlaceCheck check(w, "item summary", kKnown);
    // Command1 and TEXTA belong to the window but stay hidden, so their rows state only that; the
    // button the user sees here is Command2. LBLHD1 and LBLHD2 state no caption, unlike the title
    // of the profit report.
    check.rows({
        {.control = "window",
         .place = {100, 600, 18000, 10000},
         .back = kLists,
         .shown = 1,
         .caption = "STOCK STATEMENTS"},
        {.control = "LBLHD1",
         .place = {0, 0, 15135, 375},
         .back = kLists,
         .fore = kDarkGreen,
         .shown = 1},
        {.control = "LBLHD2", .place = {0, 360, 15135, 375}, .back = kLists, .shown = 1},
        {.control = "LBLHD3", .place = {0, 720, 15135, 375}, .back = kLists},
        {.control = "Command1", .shown = 0},
        {.control = "Command2",
         .place = {2280, 8280, 1935, 375},
         .shown = 1,
         .caption = "EXPORT TO EXCEL"},
        {.control = "LBLDBTOT", .place = {9400, 8280, 1500, 375}, .back = kLists, .caption = ""},
        {.control = "LBLCBTOT", .place = {10900, 8280, 1500, 375}, .back = kLists, .caption = ""},
        {.control = "LBLHD4", .place = {0, 8760, 15135, 375}, .back = kLists, .caption = ""},
        {.control = "TEXTA", .shown = 0},
    });
    typedLabels(check, w, {"LBLHD1", "LBLHD2", "LBLHD3", "LBLHD4", "LBLDBTOT", "LBLCBTOT"});
    check.font("LBLHD1", 9.75, true);
    aligned(check, "LBLHD1", Qt::AlignHCenter);
    for (const char* name : {"LBLHD2", "LBLHD3", "LBLHD4"})
        check.font(name, 8.25, true);
    for (const char* name : {"LBLDBTOT", "LBLCBTOT"}) {
        check.font(name, 9.75, true);
        aligned(check, name, Qt::AlignRight);
    }
    // Only columns 0 to 3 are given a width; AMOUNT, column 4, is left out of the list. The grid
    // ends at 1200 + 6855 = 8055, above the button and totals at 8280.
    check.grids({{"MF2",
                  1000,
                  5,
                  {"SL", "ITEM DETAILS", "UNIT", "QTY.", "AMOUNT"},
                  {{0, 500}, {1, 7000}, {2, 1500}, {3, 1500}},
                  {0, 1200, 17000, 6855},
                  kLightGreen,
                  999,
                  300}});
    sameAsTyped(check, "MF2", w->grid());
    check.noOverlaps();
}

TEST_F(ItemReportPlaces, ThePartyWiseProductWiseSaleStandsAsDesigned)
{
    ui::ReportWindow* w = openReport("FRMPTIT");
    ASSERT_NE(w, nullptr);
    // The name must be spelt as in kKnown, which keeps the accepted difference in the fit of
    // Command1's caption under "party item sale".
    PlaceCheck check(w, "party item sale", kKnown);
    // The pick list is expected hidden at this point; its place and colour are read only after a
    // letter has brought it up, at the end of the test.
    check.rows({
        {.control = "window",
         .place = {100, 600, 20500, 10000},
         .back = kLists,
         .shown = 1,
         .caption = "PARTY WISE PRODUCT WISE SALE"},
        {.control = "LBLHD1", .place = {360, 240, 15135, 615}, .back = kLists, .shown = 1},
        {.control = "LBLHD2", .place = {360, 840, 15135, 495}, .back = kLists, .shown = 1},
        {.control = "TXTNAME", .place = {13000, 720, 6855, 372}, .shown = 1, .caption = ""},
        {.control = "wlist", .shown = 0},
        {.control = "LBLDBTOT", .place = {5520, 8520, 1500, 375}, .back = kLists, .caption = ""},
        {.control = "LBLCBTOT", .place = {7800, 8520, 1500, 375}, .back = kLists, .caption = ""},
        {.control = "Command1",
         .place = {1440, 8760, 1695, 375},
         .shown = 1,
         .caption = "EXPORT TO EXCEL"},
        {.control = "TEXTA", .shown = 0},
    });
    typedLabels(check, w, {"LBLHD1", "LBLHD2", "LBLDBTOT", "LBLCBTOT"});
    for (const char* name : {"LBLHD1", "LBLHD2"})
        aligned(check, name, Qt::AlignHCenter);
    for (const char* name : {"LBLDBTOT", "LBLCBTOT"})
        aligned(check, name, Qt::AlignRight);
    // kAny stands where the other two reports give light green, so no particular colour is asked
    // of this grid. It has 5000 rows, five times theirs.
    check.grids({{"MF2",
                  5000,
                  6,
                  {"SL", "NAME OF PARTY", "PRODUCT", "QTY", "AMOUNT", "AVG. PRICE"},
                  {{0, 500}, {1, 3000}, {2, 1500}, {3, 1500}, {4, 1500}, {5, 1500}},
                  {480, 1440, 19500, 6975},
                  kAny,
                  4999}});
    sameAsTyped(check, "MF2", w->grid());
    // The box and its list are reached through controls(), not label() or grid(), so each is
    // compared on its own line.
    sameAsTyped(check, "TXTNAME", w->controls().nameBox);
    sameAsTyped(check, "wlist", w->controls().names);
    for (const char* name : {"LBLHD1", "LBLHD2", "LBLDBTOT", "LBLCBTOT", "TXTNAME", "wlist", "MF2"})
        check.font(name, 9.75, true);
    check.insideWindow("TXTNAME");
    // Has to come before the typing below: once shown, the pick list covers part of the grid and
    // would count as an overlap.
    check.noOverlaps();

    // A letter typed in the product box shows its pick list, where every build moved it.
    if (QWidget* box = check.control("TXTNAME")) {
        // The keys go to the box itself, which is given the focus first, as when the user clicks
        // into it.
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("R"));
        // The list takes the box's left edge and width. The box ends at 720 + 372 = 1092 and the
        // list begins at 1200; it runs to 2940, over the grid that starts at 1440.
        check.rows(
            {{.control = "wlist", .place = {13000, 1200, 6855, 1740}, .back = kPink, .shown = 1}});
        check.insideWindow("wlist");
    }
}

TEST_F(ItemReportPlaces, TheGraphStandsAsDesigned)
{
    // The graph is no ReportWindow, so openReport cannot fetch it; the test brings it forward and
    // waits for it to become active itself.
    ui::GraphWindow* w = ui::GraphWindow::open();
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    PlaceCheck check(w, "graph", kKnown);
    // Places inside a frame are the frame's own plus the frame's place.
    check.rows({
        {.control = "window", .place = {100, 100, 19500, 10500}, .shown = 1, .caption = "GRAPH"},
        {.control = "Frame1", .place = {240, 240, 2295, 1215}, .shown = 1, .caption = "CHART TYPE"},
        {.control = "Option2", .place = {600, 600, 1815, 255}, .shown = 1, .caption = "BAR GRAPH"},
        {.control = "Option3", .place = {600, 1080, 1815, 255}, .shown = 1, .caption = "PIE CHART"},
        {.control = "Frame2",
         .place = {240, 1920, 2295, 1215},
         .shown = 1,
         .caption = "CHART TYPE"},
        {.control = "Option5", .place = {600, 2280, 1815, 255}, .shown = 1, .caption = "SALE"},
        {.control = "Option4", .place = {600, 2760, 1815, 255}, .shown = 1, .caption = "PURCHASE"},
        {.control = "MSChart1", .place = {2760, 0, 14415, 8175}, .shown = 1},
        {.control = "LBL_TOT_QTY", .place = {12120, 8520, 5055, 375}, .shown = 1},
        {.control = "LBL_TOT_AMT", .place = {12120, 9120, 5055, 495}, .shown = 1},
        {.control = "TEXTA", .shown = 0},
    });
    sameAsTyped(check, "MSChart1", w->chartView());
    // Frame1 reaches from 240 to 2535 across and from 240 to 1455 down. Option2 ends at 600 + 1815
    // = 2415 across, and Option3, the lower one, at 1080 + 255 = 1335 down, so both lie inside it.
    check.within("Frame1", {"Option2", "Option3"});
    check.within("Frame2", {"Option5", "Option4"});
    // The chart and both totals end at the same right edge: 2760 + 14415 and 12120 + 5055 are both
    // 17175, inside the window's 19500.
    for (const char* name : {"LBL_TOT_QTY", "LBL_TOT_AMT", "MSChart1"})
        check.insideWindow(name);
    check.noOverlaps();
}

// The fixed-rate register is a routine no window calls: it is run on the GST register's window it
// fills, and its grid's columns read back.
TEST_F(ItemReportPlaces, TheFixedRateRegisterTakesTheColumnsItsRoutineGives)
{
    ui::ReportWindow* w = openReport("FRMSLR4");
    ASSERT_NE(w, nullptr);
    // Run on a window that has already loaded as the GST register, so the columns read below are
    // the ones standing after the routine has worked on that grid.
    ui::fill_fields(*w);
    // Lets events still pending from the fill be handled before headings and widths are read.
    QApplication::processEvents();
    PlaceCheck check(w, "fixed-rate register", kKnown);
    struct Column {
        int col;
        const char* heading;
        int width;  // kAny: the grid's own
    };
    // Kept in column order, which the early break in the loop relies on. Columns 14 and 15 are
    // expected empty although the program shows TAX4 captions there; kKnown holds a row for each.
    const Column columns[] = {
        {0, "SL", 500},
        {1, "DATE", 1500},
        {2, "NAME", 2000},
        {3, "BILL NO", 1000},
        {4, "GROSS", 1500},
        {5, "TAX1 %", 900},
        {6, "TAX1 AMT", 1200},
        {7, "TAX2 %", 900},
        {8, "TAX2 AMT", 1200},
        {9, "TAX3 % %", kAny},
        {10, "TAX3 AMT", 1200},
        {11, "NET AMOUNT", 1500},
        {12, "PARTY BL. NO", 1600},
        {13, "TIN NO", 1500},
        {14, "", kAny},
        {15, "", kAny},
    };
    const ui::ReportGrid* grid = w->grid();
    ASSERT_NE(grid, nullptr);
    // Column widths come from the table view, while texts and counts come from the ReportGrid. The
    // cast gives null when MF2 is no QTableView; the widths are then passed over and the headings
    // still compared.
    auto* view = qobject_cast<const QTableView*>(check.control("MF2"));
    // A wrong count is handed to the check and does not end the test, so the columns that do exist
    // are still compared.
    check.compare("MF2", QStringLiteral("cols"), grid->cols() == 16, QStringLiteral("16"),
                  QString::number(grid->cols()));
    for (const Column& c : columns) {
        // Keeps the loop from reading past the grid's last column when it has fewer than sixteen.
        if (c.col >= grid->cols())
            break;
        // The aspect is built as "heading 14" for column 14, the very text kKnown uses; changing
        // the wording here would part those rows from the differences they describe.
        check.compare("MF2", QStringLiteral("heading %1").arg(c.col),
                      grid->text(0, c.col) == QString::fromLatin1(c.heading),
                      QStringLiteral("\"%1\"").arg(QString::fromLatin1(c.heading)),
                      QStringLiteral("\"%1\"").arg(grid->text(0, c.col)));
        // The view measures in whole pixels and the table in twips, so the two are compared for
        // nearness: at 15 twips to a pixel, 500 twips is 33.3 pixels, which no column can match
        // exactly.
        if (c.width != kAny && view)
            check.compare("MF2", QStringLiteral("width %1").arg(c.col),
                          nearTwips(view->columnWidth(c.col), c.width), twipsText(c.width),
                          pixelsText(view->columnWidth(c.col)));
    }
}

}  // namespace
}  // namespace lekha::test
