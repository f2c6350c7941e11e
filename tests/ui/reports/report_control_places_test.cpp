// The report period dialogs, the ledger options and the books' report windows (the account
// ledger, the day book, the trial balance) as they open: each control at the place and size its
// window is designed with, read back in twips through the program's rule, its colours, its
// font, shown or hidden, its caption whole inside it, and each grid of the shape its report
// builds. The report windows' labels, buttons and grid are reached through the window's own
// accessors; the dialogs' date boxes through theirs, their labels and buttons by name.

#include "support/ledger_fixture.h"
#include "engine/base/program_values.h"
#include "ui/dialogs/date_range_dialog.h"
#include "ui/dialogs/single_date_dialog.h"
#include "ui/kit/date_box.h"
#include "ui/reports/ledger_options_window.h"
#include "ui/reports/ledger_windows.h"
#include "ui/reports/registers/register_windows.h"
#include "ui/reports/report_places_fixture.h"
#include "ui/reports/stock/stock_windows.h"
#include "ui/reports/trial_windows.h"

#include <QApplication>

namespace lekha::test {
namespace {

// The differences found and left for a mend (window, control, aspect, kind): "a" a user meets
// it; "unseen" it differs where nothing shows; "b" the design says two things and the program
// follows the one that holds; "c" not driven. A mend takes its row off.
constexpr std::span<const KnownDifference> kKnown{};

// Background of the two date dialogs, expected in the window rows of the first two tests.
constexpr int kBlue = rgb(128, 128, 255);
// Text colour of the account ledger's two top headings and of the GST register's first heading.
constexpr int kDarkGreen = rgb(0, 64, 0);
// Face of the account ledger's PRINT and EXPORT TO EXCEL buttons. Its hidden Command2 has no
// colour in its row.
constexpr int kOrangeFace = rgb(255, 128, 0);

// Opens the dialog under its window name with the trial balance as caller, then compares it with
// the table of rows. The null assertion ends the test before anything reads through the pointer.
TEST_F(ReportPlaces, TheDateRangeDialogStandsAsDesigned)
{
    auto* w = dialog<ui::DateRangeDialog>("FRMDT", dialogs::ReportCaller::TrialBalance);
    ASSERT_NE(w, nullptr);
    PlaceCheck check(w, "date range", kKnown);
    // A place is left, top, width, height in twips. The fields are designated initialisers, so
    // they must keep the order of their declaration: control, place, back, fore, shown, caption. A
    // row may leave fields out but cannot swap them, or it will not compile.
    check.rows({
        {.control = "window", .place = {600, 600, kAny, kAny}, .back = kBlue, .shown = 1},
        {.control = "Label2",
         .place = {480, 480, 1575, 255},
         .shown = 1,
         .caption = "STARTING DATE"},
        {.control = "txtdt1", .place = {2400, 360, 1575, 405}, .shown = 1},
        {.control = "Label1",
         .place = {480, 1440, 1575, 255},
         .shown = 1,
         .caption = "ENDING DATE"},
        {.control = "TXTDT2", .place = {2400, 1320, 1575, 405}, .shown = 1},
        {.control = "Command1", .place = {2640, 2160, 1095, 375}, .shown = 1, .caption = "OK"},
    });
    // The window row fixes only the position and leaves width and height as kAny, so the size is
    // checked here on the inner area instead. The controls have to fit in it: the OK button ends
    // at 2640 + 1095 = 3735 across and 2160 + 375 = 2535 down, inside 4560 by 3030.
    innerArea(check, w, 4560, 3030);
    bold(check, "Label2", true);
    bold(check, "Label1", true);
    // Sets the box known by name beside the one the dialog's accessor returns, so that the start
    // and end boxes cannot be swapped in one without the other.
    sameAsTyped(check, "txtdt1", w->startBox());
    sameAsTyped(check, "TXTDT2", w->endBox());
    // The design leaves room everywhere: the labels end at 480 + 1575 = 2055 and the boxes start
    // at 2400, while the second box ends at 1320 + 405 = 1725, above the button at 2160.
    check.noOverlaps();
}

// Same inner size and colour as the date range dialog, but with one date and placed at 1, 1. The
// label ends at 240 + 1575 = 1815, which leaves 105 twips before the box at 1920.
TEST_F(ReportPlaces, TheSingleDateDialogStandsAsDesigned)
{
    auto* w = dialog<ui::SingleDateDialog>("FRMDTS");
    ASSERT_NE(w, nullptr);
    PlaceCheck check(w, "single date", kKnown);
    check.rows({
        {.control = "window", .place = {1, 1, kAny, kAny}, .back = kBlue, .shown = 1},
        {.control = "Label5",
         .place = {240, 720, 1575, 255},
         .shown = 1,
         .caption = "AT THE END OF"},
        {.control = "txtdt1", .place = {1920, 600, 1575, 405}, .shown = 1},
        {.control = "Command1", .place = {2280, 1440, 1095, 375}, .shown = 1, .caption = "OK"},
    });
    innerArea(check, w, 4560, 3030);
    bold(check, "Label5", true);
    sameAsTyped(check, "txtdt1", w->dateBox());
    // First in the focus order, OK has the focus as the dialog opens.
    check.compare("Command1", QStringLiteral("focus"),
                  QApplication::focusWidget() == check.control("Command1"),
                  QStringLiteral("the focus"),
                  QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                              : QStringLiteral("none"));
    check.noOverlaps();
}

// Only the window has a fixed place here. The controls are checked for being shown or hidden, for
// their captions and for how they stand to one another; then keys are typed to bring up the two
// lists.
TEST_F(ReportPlaces, TheLedgerOptionsStandAsDesigned)
{
    // This window comes from its own open function, so the test activates it itself. The wait
    // matters for the second half, where boxes are given the focus and typed into: a widget gets
    // the keyboard focus only while its window is active.
    ui::LedgerOptionsWindow* w = ui::LedgerOptionsWindow::open(
        ui::LedgerOptionsWindow::Mode::Report, dialogs::ReportCaller::AccountLedger);
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    PlaceCheck check(w, "ledger options", kKnown);
    // Both lists are expected hidden at this point, which is what gives the later checks that a
    // key shows them their meaning. These rows must therefore run before any typing.
    check.rows({
        {.control = "window", .place = {100, 600, 8500, 6000}, .shown = 1},
        {.control = "LBL1", .shown = 0, .caption = "ADMISSION NO"},
        {.control = "txtadno", .shown = 0},
        {.control = "LBL2", .shown = 1, .caption = "Select Account"},
        {.control = "TXTNAME", .shown = 1},
        {.control = "wlist", .shown = 0},
        {.control = "Label5", .shown = 1, .caption = "STARTING DATE"},
        {.control = "txtdt1", .shown = 1},
        {.control = "Label1", .shown = 1, .caption = "ENDING DATE"},
        {.control = "TXTDT2", .shown = 1},
        {.control = "Label2", .shown = 1, .caption = "CALCULATION  ON"},
        {.control = "TXT_C_TY", .shown = 1},
        {.control = "LIST_C", .shown = 0},
        {.control = "Command1", .shown = 1, .caption = "OK"},
        {.control = "TXTRDTW", .shown = 0},
        {.control = "TEXTA", .shown = 0},
    });
    // Each label is found by its caption, so the text must match the row above to the letter,
    // including the two spaces in "CALCULATION  ON". std::pair deduces plain character pointers
    // from the literals, which gives pairs of different text lengths the one type that the braced
    // list needs.
    for (auto [label, box] :
         {std::pair{"Select Account", "TXTNAME"}, std::pair{"STARTING DATE", "txtdt1"},
          std::pair{"ENDING DATE", "TXTDT2"}, std::pair{"CALCULATION  ON", "TXT_C_TY"}})
        check.labelLeftOf(label, box);
    check.noOverlaps();

    // Any key in the account box shows its list, dropped 500 twips below the box's top at its
    // left, over the date boxes.
    QWidget* name = check.control("TXTNAME");
    QWidget* list = check.control("wlist");
    // Without both controls the whole step is skipped, since the focus call and the visibility
    // reads go through these pointers.
    if (name && list) {
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("C"));
        check.compare("wlist", QStringLiteral("shown on typing"), list->isVisible(),
                      QStringLiteral("shown"),
                      list->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"));
        // The place is compared only for a list that came up. One that stayed hidden is already
        // reported by the comparison above, and its geometry would add nothing.
        if (list->isVisible()) {
            check.beside({{.control = "wlist", .anchor = "TXTNAME", .left = 0, .top = 500}});
            check.insideWindow("wlist");
        }
        // Closed by hand so that the account list is not still lying over the other controls when
        // the filter box takes its turn.
        list->hide();
    }
    // Any key in the posting filter's box shows its list under the box.
    QWidget* filter = check.control("TXT_C_TY");
    QWidget* filters = check.control("LIST_C");
    if (filter && filters) {
        filter->setFocus();
        // The letter itself does not matter for this check; what is tested is that a key press
        // brings the list up.
        QTest::keyClicks(filter, QStringLiteral("X"));
        check.compare("LIST_C", QStringLiteral("shown on a key"), filters->isVisible(),
                      QStringLiteral("shown"),
                      filters->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"));
        if (filters->isVisible()) {
            const QRect l = placeInWindow(filters), b = placeInWindow(filter);
            // The list's top may start anywhere from the middle of the box downwards, and its left
            // edge may be off by one unit to allow for rounding. With a box at top 100 and height
            // 27, the integer half is 13, so a list at 113 passes and one at 112 does not.
            check.compare("LIST_C", QStringLiteral("under TXT_C_TY"),
                          l.top() >= b.top() + b.height() / 2 && std::abs(l.left() - b.left()) <= 1,
                          QStringLiteral("under the box, at its left"),
                          QStringLiteral("at %1,%2; the box at %3,%4")
                              .arg(l.left())
                              .arg(l.top())
                              .arg(b.left())
                              .arg(b.top()));
            check.insideWindow("LIST_C");
        }
    }
}

TEST_F(ReportPlaces, TheAccountLedgerStandsAsDesigned)
{
    // The account must exist before the ledger is opened, because the ledger is asked for by this
    // same name.
    addAccount(year.file, QStringLiteral("Ravi Traders"), 1000, 0);
    ui::openAccountLedger(QStringLiteral("Ravi Traders"), ui::LedgerPeriod::DateDialog);
    ui::ReportWindow* w = active(report("FRMOLED"));
    ASSERT_NE(w, nullptr);
    PlaceCheck check(w, "account ledger", kKnown);
    // The heading labels are 375 high but stand 360 apart, so neighbours share 15 twips, one pixel
    // at 96 dots per inch. The overlap is part of the design, and this test does not call
    // noOverlaps. The two totals meet exactly: 8700 + 1500 = 10200.
    check.rows({
        {.control = "window", .place = {100, 600, 19000, 10000}, .shown = 1},
        {.control = "LBLHD7", .place = {0, 0, 15135, 375}, .fore = kDarkGreen, .shown = 1},
        {.control = "LBLHD1", .place = {0, 360, 15135, 375}, .fore = kDarkGreen, .shown = 1},
        {.control = "LBLHD2", .place = {0, 720, 15135, 375}, .shown = 1},
        {.control = "LBLHD3", .place = {0, 1080, 15135, 375}, .shown = 1},
        {.control = "LBLDBTOT", .place = {8700, 7300, 1500, 372}, .shown = 1},
        {.control = "LBLCBTOT", .place = {10200, 7300, 1500, 372}, .shown = 1},
        {.control = "Command1",
         .place = {480, 7680, 1455, 375},
         .back = kOrangeFace,
         .shown = 1,
         .caption = "PRINT"},
        {.control = "Command3",
         .place = {2040, 7680, 1935, 375},
         .back = kOrangeFace,
         .shown = 1,
         .caption = "EXPORT TO EXCEL"},
        {.control = "Command2", .place = {9600, 8160, 1215, 495}, .shown = 0},
        {.control = "LBLHD4", .place = {0, 8760, 15135, 375}, .shown = 1},
    });
    // Point sizes are held as doubles because 9.75 and 8.25 would lose their fraction in an
    // integer.
    const std::pair<const char*, double> fonts[] = {
        {"LBLHD7", 12},     {"LBLHD1", 9.75},   {"LBLHD2", 9.75}, {"LBLHD3", 9.75},
        {"LBLDBTOT", 9.75}, {"LBLCBTOT", 9.75}, {"LBLHD4", 8.25}};
    for (auto [name, points] : fonts) {
        check.font(name, points, true);
        sameAsTyped(check, name, w->label(QString::fromLatin1(name)));
    }
    aligned(check, "LBLHD2", Qt::AlignHCenter);
    aligned(check, "LBLDBTOT", Qt::AlignRight);
    aligned(check, "LBLCBTOT", Qt::AlignRight);
    for (const char* name : {"Command1", "Command3"})
        sameAsTyped(check, name, w->button(QString::fromLatin1(name)));
    // The column count, the headings and the column widths describe the same nine columns, so
    // adding or removing one means changing all three. The widths add up to 17500, just inside the
    // grid's 17535. The debit column runs from 240 + 8500 = 8740 to 10240, with its total label
    // close under it at 8700 to 10200.
    check.grids({{"MF2",
                  5000,
                  9,
                  {"SL", "DATE", "TYPE", "VCH/BILL", "PARTICULARS", "DEBIT (Rs.)", "CREDIT (Rs.)",
                   "BALANCE", "NARRATION"},
                  {{0, 500},
                   {1, 1500},
                   {2, 1500},
                   {3, 1500},
                   {4, 3500},
                   {5, 1500},
                   {6, 1500},
                   {7, 1500},
                   {8, 4500}},
                  {240, 1560, 17535, 5295},
                  rgb(0, 255, 0),
                  4999}});
    sameAsTyped(check, "MF2", w->grid());
    check.font("MF2", 9.75, true);
}

// Opens the day book without arguments and finds its window by name. No place is given for the
// window itself, only its colour and that it is shown.
TEST_F(ReportPlaces, TheDayBookStandsAsDesigned)
{
    ui::openDayBook();
    ui::ReportWindow* w = active(report("FRMDB"));
    ASSERT_NE(w, nullptr);
    PlaceCheck check(w, "day book", kKnown);
    // LBLHD1 starts left of the window at -2640 and is wider than the others, yet ends at the same
    // right edge: -2640 + 17775 = 15135. Changing its left or its width alone would break that.
    check.rows({
        {.control = "window", .back = kLists, .shown = 1},
        {.control = "LBLHD3", .place = {0, 0, 15135, 375}, .back = kLists, .shown = 1},
        {.control = "LBLHD1", .place = {-2640, 360, 17775, 375}, .back = kLists, .shown = 1},
        {.control = "LBLHD2", .place = {0, 720, 15135, 255}, .back = kLists, .shown = 1},
        {.control = "Command1", .place = {1440, 7680, 1455, 375}, .shown = 1, .caption = "PRINT"},
        {.control = "LBLDBTOT", .place = {9000, 8040, 1500, 375}, .back = kLists, .shown = 1},
        {.control = "LBLCBTOT", .place = {12000, 8040, 1500, 375}, .back = kLists, .shown = 1},
        {.control = "TEXTA", .shown = 0},
    });
    // The flag is the expected state, so LBLHD2 is checked for not being bold, just as the other
    // four are checked for being bold.
    for (auto [name, isBold] :
         {std::pair{"LBLHD3", true}, std::pair{"LBLHD1", true}, std::pair{"LBLHD2", false},
          std::pair{"LBLDBTOT", true}, std::pair{"LBLCBTOT", true}}) {
        bold(check, name, isBold);
        sameAsTyped(check, name, w->label(QString::fromLatin1(name)));
    }
    // Right alignment puts the totals under their columns' right edges. The debit column ends at
    // 500 + 7000 + 3000 = 10500 and its label at 9000 + 1500 = 10500; the credit column ends at
    // 13500 and its label at 12000 + 1500 = 13500.
    aligned(check, "LBLDBTOT", Qt::AlignRight);
    aligned(check, "LBLCBTOT", Qt::AlignRight);
    check.grids({{"MF2",
                  2000,
                  4,
                  {"SL", "ACCOUNT GROUP", "DEBIT", "CREDIT"},
                  {{0, 500}, {1, 7000}, {2, 3000}, {3, 3000}},
                  {0, 1080, 13932, 6132},
                  rgb(192, 255, 192),
                  1999}});
    sameAsTyped(check, "MF2", w->grid());
}

TEST_F(ReportPlaces, TheTrialBalanceStandsAsDesigned)
{
    // These are set before the window opens, and they come back in its expected place: left 100,
    // top 600, height 10000. The width of 18000 has no setting here. The account ledger and stock
    // statement tests expect the same left, top and height without setting them.
    settings().s_TOP = 600;
    settings().s_LEFT = 100;
    settings().s_height = 10000;
    ui::openTrialBalance();
    ui::ReportWindow* w = active(report("FRMTRIAL"));
    ASSERT_NE(w, nullptr);
    PlaceCheck check(w, "trial balance", kKnown);
    check.rows({
        {.control = "window", .place = {100, 600, 18000, 10000}, .back = kLists, .shown = 1},
        {.control = "LBLHD1", .back = kLists, .shown = 1},
        {.control = "LBLHD2", .back = kLists, .shown = 1},
        {.control = "LBLHD3", .back = kLists, .shown = 1},
        {.control = "LBLDBTOT", .place = {9000, kAny, kAny, kAny}, .back = kLists, .shown = 1},
        {.control = "LBLCBTOT", .place = {12000, kAny, kAny, kAny}, .back = kLists, .shown = 1},
    });
    // The headings and column widths are the same as the day book's, and the total labels start at
    // the same 9000 and 12000, so a change to one report's columns does not carry over to the
    // other's expectations by itself.
    check.grids({{"MF2",
                  2000,
                  4,
                  {"SL", "ACCOUNT GROUP", "DEBIT", "CREDIT"},
                  {{0, 500}, {1, 7000}, {2, 3000}, {3, 3000}},
                  {},
                  kAny,
                  1999}});
    sameAsTyped(check, "MF2", w->grid());
    // Set back to zero so that this test's window position and height are not left in the settings
    // after it.
    settings().s_TOP = settings().s_LEFT = settings().s_height = 0;
}

TEST_F(ReportPlaces, TheStockStatementStandsAsDesigned)
{
    ui::openStockStatement();
    ui::ReportWindow* w = active(report("FRMSTOCK"));
    ASSERT_NE(w, nullptr);
    PlaceCheck check(w, "stock statement", kKnown);
    // The empty captions are expectations too: the two lower headings and both total labels must
    // be blank as the statement opens.
    check.rows({
        {.control = "window", .place = {100, 600, 19500, 10000}, .back = kLists, .shown = 1},
        {.control = "LBLHD1", .back = kLists, .shown = 1, .caption = "STOCK STATUS"},
        {.control = "LBLHD2", .back = kLists, .shown = 1},
        {.control = "LBLHD3", .back = kLists, .caption = ""},
        {.control = "LBLHD4", .back = kLists, .caption = ""},
        {.control = "LBLDBTOT", .place = {9400, kAny, kAny, kAny}, .caption = ""},
        {.control = "LBLCBTOT", .place = {10900, kAny, kAny, kAny}, .caption = ""},
        {.control = "Command1", .shown = 1, .caption = "PRINT"},
        {.control = "Command2", .shown = 1, .caption = "EXPORT TO EXCEL"},
        {.control = "TEXTA", .shown = 0},
    });
    for (const char* name : {"LBLHD1", "LBLHD2", "LBLHD3", "LBLHD4", "LBLDBTOT", "LBLCBTOT"})
        sameAsTyped(check, name, w->label(QString::fromLatin1(name)));
    for (const char* name : {"Command1", "Command2"})
        sameAsTyped(check, name, w->button(QString::fromLatin1(name)));
    // The nine widths add up to 18100, inside the grid's 19000, which in turn is inside the
    // window's 19500. Widening a column by more than 900 twips would take the columns past the
    // grid's width.
    check.grids({{"MF2",
                  1000,
                  9,
                  {"SL", "ITEM DETAILS", "MAIN UNIT", "OP_STOCK", "RECEIPT QTY", "TOTAL QTY",
                   "SALE QTY", "BRKG/EXP", "CLOSING BALANCE"},
                  {{0, 500},
                   {1, 6000},
                   {2, 1500},
                   {3, 1500},
                   {4, 1600},
                   {5, 1600},
                   {6, 1600},
                   {7, 1300},
                   {8, 2500}},
                  {kAny, kAny, 19000, kAny},
                  kAny,
                  999}});
    sameAsTyped(check, "MF2", w->grid());
    check.noOverlaps();
}

// Opens the register directly, without going through the register hub, and expects it to come up
// as the sale register. The fixed columns are checked from a table, and those after them by the
// loop at the end.
TEST_F(ReportPlaces, TheBillWiseGstRegisterStandsAsDesigned)
{
    ui::openGstRegister();
    ui::ReportWindow* w = active(report("FRMSLR4"));
    ASSERT_NE(w, nullptr);
    PlaceCheck check(w, "gst register", kKnown);
    // The two total labels overlap by design: the first ends at 9400 + 1500 = 10900 and the second
    // starts at 10700. Both are expected to be blank.
    check.rows({
        {.control = "window", .back = kLists, .shown = 1, .caption = "SALE REGISTER"},
        {.control = "LBLHD1", .place = {0, 0, 15135, 375}, .back = kLists, .fore = kDarkGreen},
        {.control = "LBLHD2", .place = {0, 480, 15135, 375}, .back = kLists, .shown = 1},
        {.control = "LBLHD3", .place = {0, 960, 15135, 375}, .back = kLists, .shown = 1},
        {.control = "LBLDBTOT", .place = {9400, 7300, 1500, kAny}, .caption = ""},
        {.control = "LBLCBTOT", .place = {10700, 7300, 1500, kAny}, .caption = ""},
        {.control = "Command1", .place = {1920, 7800, kAny, kAny}, .shown = 1, .caption = "PRINT"},
        {.control = "TEXTA", .shown = 0},
    });
    const std::pair<const char*, double> fonts[] = {{"LBLHD1", 9.75},   {"LBLHD2", 8.25},
                                                    {"LBLHD3", 8.25},   {"LBLDBTOT", 9.75},
                                                    {"LBLCBTOT", 9.75}, {"MF2", 9.75}};
    for (auto [name, points] : fonts)
        check.font(name, points, true);
    for (const char* name : {"LBLHD1", "LBLHD2", "LBLHD3"})
        aligned(check, name, Qt::AlignHCenter);
    aligned(check, "LBLDBTOT", Qt::AlignRight);
    aligned(check, "LBLCBTOT", Qt::AlignRight);
    // First in the tab order, PRINT has the focus as the window opens.
    check.compare("Command1", QStringLiteral("focus"),
                  QApplication::focusWidget() == check.control("Command1"),
                  QStringLiteral("the focus"),
                  QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                              : QStringLiteral("none"));
    auto* grid = w->grid();
    sameAsTyped(check, "MF2", grid);
    // The rate columns follow the rates in use: the grid's columns are checked up to its last.
    const int cols = grid->cols();
    // The count comes from the grid itself, so it settles nothing here; the headings and widths
    // cover columns 0 to 5, and the checks below take the rest. The trailing space in "BILL_NO "
    // and the spelling "PARTY NAMEE" are part of the expected text.
    check.grids({{"MF2",
                  5000,
                  cols,
                  {"SL", "DATE", "BILL_NO ", "PARTY NAMEE", "GSTIN", "BILL AMOUNT"},
                  {{0, 500}, {1, 1500}, {2, 1500}, {3, 3500}, {4, 1500}, {5, 1500}},
                  {120, 1560, 18735, 5295},
                  rgb(192, 255, 192),
                  4999,
                  300}});
    // The count is tested first, so a grid with only the six fixed columns fails without its last
    // heading being taken for the answer. With 9 columns, the heading read is the one in column 8.
    check.compare("MF2", QStringLiteral("last heading"),
                  cols > 6 && grid->text(0, cols - 1) == QLatin1String("OTHER CHARGES"),
                  QStringLiteral("\"OTHER CHARGES\" after column 5"),
                  QStringLiteral("\"%1\" in column %2").arg(grid->text(0, cols - 1)).arg(cols - 1));
    // Every column after the fixed six should be 2400 twips wide. The grid gives its widths in
    // pixels, hence a comparison that allows for rounding: 2400 twips are 160 pixels at 96 dots
    // per inch. With 9 columns this covers 6, 7 and 8; with six or fewer the loop does not run,
    // and the heading check above reports the shortage.
    for (int c = 6; c < cols; ++c)
        check.compare("MF2", QStringLiteral("width %1").arg(c),
                      nearTwips(grid->columnWidth(c), 2400), twipsText(2400),
                      pixelsText(grid->columnWidth(c)));
}

}  // namespace
}  // namespace lekha::test
