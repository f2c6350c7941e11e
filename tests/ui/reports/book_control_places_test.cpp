// The second-level books as they open (the trial balance by account, the group balance, the day
// book by accounts and of one group, the bank book, the HSN register, the payment list): each
// label, button and grid at the place and size, font, colour and shape its window is designed with,
// read back through the report window's own accessors and checked that they are the controls of
// those names.

#include "support/ledger_fixture.h"
#include "engine/base/program_values.h"
#include "ui/reports/ledger_windows.h"
#include "ui/reports/lists/list_windows.h"
#include "ui/reports/registers/register_windows.h"
#include "ui/reports/report_places_fixture.h"
#include "ui/reports/trial_windows.h"

namespace lekha::test {
namespace {

// The differences found and left for a mend (window, control, aspect, kind): "a" a user meets
// it. A mend takes its row off.
constexpr std::span<const KnownDifference> kKnown;

// Opens each book, fetches its window by name and compares the controls with a table of design
// values, places being left, top, width and height in twips. Each test runs the same course: open,
// activate, stop if the window is missing, then hand rows, label looks and grids to one
// PlaceCheck. That check also confirms that the window's accessors return the controls of the
// names typed here. A field left out or given as kAny leaves that aspect open, so books state
// different amounts of detail. The list of known differences is empty, so none is excused.
constexpr int kDarkGreen = rgb(0, 64, 0);
// The face of the PRINT and EXPORT TO EXCEL buttons in the two trial balance books.
constexpr int kOrangeFace = rgb(255, 128, 0);
// The colour expected of the grid's fixed cells, where a book states one.
constexpr int kLightGreen = rgb(192, 255, 192);

// A label's font, alignment and the accessor that gives it.
struct LabelLook {
    const char* name;
    double points;  // 0: not stated
    // Has no "not stated" value: the weight is checked for each label listed, even when the size
    // is left open.
    bool bold;
    Qt::Alignment align;  // {}: not stated
};

// Checks each label's accessor first, then its font, then its alignment. {"LBLHD1", 0, true,
// Qt::AlignHCenter} checks weight and centring but no size; {"LBLHD2", 9.75, true, {}} checks size
// and weight but no alignment.
void looks(PlaceCheck& check, ui::ReportWindow* w, std::initializer_list<LabelLook> labels)
{
    for (const LabelLook& l : labels) {
        sameAsTyped(check, l.name, w->label(QString::fromLatin1(l.name)));
        // The full font check needs a size, so a label with 0 points goes to the check of the
        // weight alone.
        if (l.points > 0)
            check.font(l.name, l.points, l.bold);
        else
            bold(check, l.name, l.bold);
        // An empty set of alignment flags counts as false, which skips the check.
        if (l.align)
            aligned(check, l.name, l.align);
    }
}

// The four-column grid shared by both trial balance books and both day books; only the place
// differs by argument. It comes back by value, so a test can set further fields on its own copy.
// The columns add up to 500 + 7000 + 3000 + 3000 = 13500 twips. The last field, 1999, is one less
// than the 2000 rows, just as the 5000-row grids give 4999.
GridRow groupGrid(const Twips& place)
{
    return {"MF2",
            2000,
            4,
            {"SL", "ACCOUNT GROUP", "DEBIT", "CREDIT"},
            {{0, 500}, {1, 7000}, {2, 3000}, {3, 3000}},
            place,
            kAny,
            1999};
}

struct BookPlaces : ::testing::Test {
    // Built anew for each test before its body runs, so the books have a year to open on; its
    // `file` also takes accounts a test adds.
    ReportYear year;

    // Passes a null window through untouched, so that the test's own ASSERT_NE reports a missing
    // book. Activation is asynchronous, hence the wait; if it fails, the test is marked failed but
    // goes on to compare.
    static ui::ReportWindow* active(ui::ReportWindow* w)
    {
        if (w) {
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        }
        return w;
    }
};

TEST_F(BookPlaces, TheTrialBalanceByAccountStandsAsDesigned)
{
    // This book's place comes from the settings, so they are set before it opens. The window row
    // below repeats them in the order left, top, width, height: 100, 600, 19000, 10000.
    settings().s_TOP = 600;
    settings().s_LEFT = 100;
    settings().s_WIDTH = 19000;
    settings().s_height = 10000;
    ui::openTrialBalanceByAccounts();
    ui::ReportWindow* w = active(report("FRMTRIALDET"));
    ASSERT_NE(w, nullptr);
    PlaceCheck check(w, "trial by account", kKnown);
    // LBLHD1 starts left of the window's edge on purpose: -2640 + 17775 = 15135, the same right
    // edge as the headings above and below it. The buttons stand 105 twips apart, since 480 + 1455
    // = 1935 and the second starts at 2040.
    check.rows({
        {.control = "window", .place = {100, 600, 19000, 10000}, .back = kLists, .shown = 1},
        {.control = "LBLHD3", .place = {0, 0, 15135, 375}, .back = kLists, .fore = kDarkGreen},
        {.control = "LBLHD1",
         .place = {-2640, 360, 17775, 375},
         .back = kLists,
         .fore = kDarkGreen},
        {.control = "LBLHD2", .place = {0, 720, 15135, 255}, .back = kLists},
        {.control = "Command1",
         .place = {480, 7680, 1455, 375},
         .back = kOrangeFace,
         .shown = 1,
         .caption = "PRINT"},
        {.control = "Command2",
         .place = {2040, 7680, 1935, 375},
         .back = kOrangeFace,
         .shown = 1,
         .caption = "EXPORT TO EXCEL"},
        {.control = "LBLDBTOT", .place = {9000, 8040, 1500, 375}, .back = kLists},
        {.control = "LBLCBTOT", .place = {12000, 8040, 1500, 375}, .back = kLists},
        {.control = "TEXTA", .shown = 0},
    });
    // The totals are right-aligned so that they end with their columns. DEBIT ends at 500 + 7000 +
    // 3000 = 10500, and its label at 9000 + 1500; CREDIT ends at 13500, and its label at 12000 +
    // 1500.
    looks(check, w,
          {{"LBLHD3", 12, true, Qt::AlignLeft},
           {"LBLHD1", 9.75, true, Qt::AlignLeft},
           {"LBLHD2", 9.75, true, {}},
           {"LBLDBTOT", 9.75, true, Qt::AlignRight},
           {"LBLCBTOT", 9.75, true, Qt::AlignRight}});
    GridRow grid = groupGrid({0, 1080, 13932, 6132});
    grid.fixedColour = kLightGreen;
    // Set on this copy only; the other books using the shared grid leave the row height open.
    grid.minRowHeight = 300;
    check.grids({grid});
    check.font("MF2", 9.75, true);
    sameAsTyped(check, "MF2", w->grid());
    // The settings outlast the window, so the four values are put back to 0 once the comparisons
    // are done.
    settings().s_TOP = settings().s_LEFT = settings().s_WIDTH = settings().s_height = 0;
}

TEST_F(BookPlaces, TheGroupBalanceStandsAsDesigned)
{
    // The group is passed by name, together with the book it is opened from.
    ui::openGroupBalance(QStringLiteral("Sundry Debtors"), ui::GroupBalanceCaller::TrialBalance);
    ui::ReportWindow* w = active(report("FRMTRIALEN"));
    ASSERT_NE(w, nullptr);
    PlaceCheck check(w, "group balance", kKnown);
    // No settings are written here, yet a full place is expected. The totals (7305 to 7680) and
    // the buttons (from 7560) share some height but do not collide: the buttons end at 1920 + 1935
    // = 3855, and the totals start at 9000.
    check.rows({
        {.control = "window",
         .place = {100, 600, 18000, 10000},
         .back = kLists,
         .shown = 1,
         .caption = "TRAIL BALANCE"},
        {.control = "LBLHD1", .place = {0, 0, 15135, 615}, .back = kLists, .fore = kDarkGreen},
        {.control = "LBLHD2", .place = {0, 600, 15135, 495}, .back = kLists},
        {.control = "LBLDBTOT", .place = {9000, 7305, 1500, 375}, .back = kLists},
        {.control = "LBLCBTOT", .place = {12000, 7305, 1500, 375}, .back = kLists},
        {.control = "Command1",
         .place = {360, 7560, 1455, 375},
         .back = kOrangeFace,
         .shown = 1,
         .caption = "PRINT"},
        {.control = "Command2",
         .place = {1920, 7560, 1935, 375},
         .back = kOrangeFace,
         .shown = 1,
         .caption = "EXPORT TO EXCEL"},
        {.control = "LBLHD4", .place = {0, 8400, 15135, 375}, .back = kLists},
        {.control = "TEXTA", .shown = 0},
    });
    looks(check, w,
          {{"LBLHD1", 12, true, Qt::AlignHCenter},
           {"LBLHD2", 9.75, true, Qt::AlignLeft},
           {"LBLDBTOT", 9.75, true, Qt::AlignRight},
           {"LBLCBTOT", 9.75, true, Qt::AlignRight},
           {"LBLHD4", 8.25, true, Qt::AlignLeft}});
    // Three twips wider than the trial balance by account, 13935 against 13932, so the two places
    // cannot be merged into one constant.
    GridRow grid = groupGrid({0, 1200, 13935, 5775});
    grid.fixedColour = kLightGreen;
    check.grids({grid});
    check.font("MF2", 9.75, true);
    sameAsTyped(check, "MF2", w->grid());
}

TEST_F(BookPlaces, TheDayBookByAccountsStandsAsDesigned)
{
    ui::openDayBookByAccounts();
    ui::ReportWindow* w = active(report("FRMDBDET"));
    ASSERT_NE(w, nullptr);
    PlaceCheck check(w, "day book by accounts", kKnown);
    // The totals are tied down across the window only: left and width are stated, top and height
    // are open. That is enough to hold them under their columns.
    check.rows({
        {.control = "window", .back = kLists, .shown = 1, .caption = "TRIAL BALANCE"},
        {.control = "LBLHD1", .back = kLists, .shown = 1},
        {.control = "LBLHD2", .back = kLists, .shown = 1},
        {.control = "LBLHD3", .shown = 1},
        {.control = "LBLDBTOT", .place = {9000, kAny, 1500, kAny}, .back = kLists},
        {.control = "LBLCBTOT", .place = {12000, kAny, 1500, kAny}, .back = kLists},
        {.control = "Command1", .shown = 1, .caption = "PRINT"},
        {.control = "TEXTA", .shown = 0},
    });
    // Calls the accessor check directly, because `looks` would also test the weight of each label,
    // which this book does not state.
    for (const char* name : {"LBLHD1", "LBLHD2", "LBLHD3", "LBLDBTOT", "LBLCBTOT"})
        sameAsTyped(check, name, w->label(QString::fromLatin1(name)));
    // The default place is passed, so this test gives no position for the grid and relies on its
    // columns and headings.
    check.grids({groupGrid({})});
    sameAsTyped(check, "MF2", w->grid());
}

TEST_F(BookPlaces, TheDayBookOfOneGroupStandsAsDesigned)
{
    ui::openDayBookGroup(QStringLiteral("Sundry Debtors"));
    ui::ReportWindow* w = active(report("FRMDBEN"));
    ASSERT_NE(w, nullptr);
    PlaceCheck check(w, "day book of a group", kKnown);
    check.rows({
        {.control = "window",
         .place = {100, 600, 15000, 10000},
         .back = kLists,
         .shown = 1,
         .caption = ""},
        {.control = "LBLHD1",
         .place = {0, 0, 15135, 615},
         .back = kLists,
         .shown = 1,
         .caption = "DAY BOOK"},
        {.control = "LBLHD2", .place = {0, 600, 15135, 495}, .back = kLists, .shown = 1},
        {.control = "LBLDBTOT", .place = {9000, 7300, 1500, 375}, .back = kLists},
        {.control = "LBLCBTOT", .place = {12000, 7300, 1500, 375}, .back = kLists},
        {.control = "Command1", .place = {1320, 7800, kAny, kAny}, .shown = 1, .caption = "PRINT"},
        {.control = "TEXTA", .shown = 0},
    });
    // Sizes are 0 here, so these three labels are held to weight and alignment only.
    looks(check, w,
          {{"LBLHD1", 0, true, Qt::AlignHCenter},
           {"LBLDBTOT", 0, true, Qt::AlignRight},
           {"LBLCBTOT", 0, true, Qt::AlignRight}});
    // The same place as in the group balance, but the fixed colour stays at the shared grid's
    // kAny.
    check.grids({groupGrid({0, 1200, 13935, 5775})});
    sameAsTyped(check, "MF2", w->grid());
}

TEST_F(BookPlaces, TheBankBookStandsAsDesigned)
{
    ui::openBankBook();
    ui::ReportWindow* w = active(report("FRMBK"));
    ASSERT_NE(w, nullptr);
    PlaceCheck check(w, "bank book", kKnown);
    // The four headings are 375 high and 360 apart, so each overlaps the next by 15 twips, and the
    // last ends at 1455, above the grid at 1560. LIST2 lies over the right end of the headings and
    // must therefore open hidden. The debit total ends at 9400 + 1500 = 10900, exactly where the
    // credit total starts.
    check.rows({
        {.control = "window", .place = {100, 600, 19000, 10000}, .shown = 1, .caption = "LEDGER"},
        {.control = "LBLHD7", .place = {0, 0, 15135, 375}, .shown = 1},
        {.control = "LBLHD1", .place = {0, 360, 15135, 375}, .shown = 1},
        {.control = "LBLHD2", .place = {0, 720, 15135, 375}, .shown = 1},
        {.control = "LBLHD3", .place = {0, 1080, 15135, 375}, .shown = 1},
        {.control = "LBLDBTOT", .place = {9400, 7300, 1500, 372}},
        {.control = "LBLCBTOT", .place = {10900, 7300, 1500, 372}},
        {.control = "Command1", .place = {2760, 7800, 1455, 375}, .shown = 1, .caption = "PRINT"},
        {.control = "LBLHD4", .place = {0, 8760, kAny, kAny}},
        {.control = "LIST2", .place = {12960, 0, 2775, 1035}, .shown = 0},
    });
    looks(check, w,
          {{"LBLHD7", 9.75, true, {}},
           {"LBLHD1", 9.75, true, {}},
           {"LBLHD2", 8.25, true, {}},
           {"LBLHD3", 8.25, true, {}}});
    // The nine columns add up to 16300 twips, which fits in the grid's width of 17535.
    check.grids({{"MF2",
                  5000,
                  9,
                  {"SL", "DATE", "TYPE", "VCH/BILL", "PARTICULARS", "DEBIT (Rs.)", "CREDIT (Rs.)",
                   "BALANCE", "NARRATION"},
                  {{0, 500},
                   {1, 1500},
                   {2, 1500},
                   {3, 1500},
                   {4, 4300},
                   {5, 1500},
                   {6, 1500},
                   {7, 1500},
                   {8, 2500}},
                  {240, 1560, 17535, 5295},
                  kAny,
                  4999}});
    sameAsTyped(check, "MF2", w->grid());
}

TEST_F(BookPlaces, TheHsnRegisterStandsAsDesigned)
{
    ui::openHsnRegister();
    ui::ReportWindow* w = active(report("FRMSLR15"));
    ASSERT_NE(w, nullptr);
    PlaceCheck check(w, "hsn register", kKnown);
    // No row gives a place: this register is checked for colours, captions and what is shown, not
    // for where things stand.
    check.rows({
        {.control = "window", .back = kLists, .shown = 1, .caption = "HSN CODE WISE SALE REGISTER"},
        {.control = "LBLHD1", .back = kLists, .caption = ""},
        {.control = "LBLHD2", .back = kLists, .caption = ""},
        {.control = "LBLHD3", .back = kLists, .caption = ""},
        {.control = "LBLDBTOT", .back = kLists, .caption = ""},
        {.control = "LBLCBTOT", .back = kLists, .caption = ""},
        {.control = "Command1", .shown = 1, .caption = "PRINT"},
        {.control = "TEXTA", .shown = 0},
    });
    // The blank before "SL" is part of the expected heading. The columns add up to 19500 twips,
    // wider than any grid place stated in the other books.
    check.grids(
        {{"MF2",
          5000,
          10,
          {" SL", "HSN", "Description", "Total Quantity", "Total Value", "Rate", "Taxable Value",
           "Integrated Tax Amount", "Central Tax Amount", "State Tax Amount"},
          {{0, 600},
           {1, 1500},
           {2, 3500},
           {3, 1600},
           {4, 1800},
           {5, 1000},
           {6, 2400},
           {7, 2500},
           {8, 2400},
           {9, 2200}},
          {},
          kAny,
          4999}});
    sameAsTyped(check, "MF2", w->grid());
}

TEST_F(BookPlaces, ThePaymentListStandsAsDesigned)
{
    // The caller value selects the book: with PaymentList the window to look for is FRMPAYLIST.
    ui::openAccountVoucherList(dialogs::ReportCaller::PaymentList);
    ui::ReportWindow* w = active(report("FRMPAYLIST"));
    ASSERT_NE(w, nullptr);
    PlaceCheck check(w, "payment list", kKnown);
    check.rows({
        {.control = "window",
         .place = {100, 600, 15000, 10000},
         .back = kLists,
         .shown = 1,
         .caption = "REPORT"},
        {.control = "LBLHD1", .place = {0, 120, 15135, 615}, .back = kLists, .fore = kDarkGreen},
        {.control = "LBLHD2", .place = {0, 720, 15135, 495}, .back = kLists},
        {.control = "LBLDBTOT", .place = {7900, 8400, 1500, 375}, .back = kLists},
        {.control = "LBLCBTOT", .place = {9400, 8400, 1500, 375}, .back = kLists},
        {.control = "TEXTA", .shown = 0},
    });
    // LBLHD2 is the one label here expected not to be bold, so its false is a checked value and
    // not a gap.
    looks(check, w,
          {{"LBLHD1", 9.75, true, Qt::AlignHCenter},
           {"LBLHD2", 9.75, false, Qt::AlignHCenter},
           {"LBLDBTOT", 0, true, Qt::AlignRight},
           {"LBLCBTOT", 0, true, Qt::AlignRight}});
    // Eight columns but seven widths: column 6, VOUCHER NO, is left out, so its width is not
    // stated. The grid ends at 1200 + 6975 = 8175, which leaves 225 twips above the totals at
    // 8400.
    check.grids({{"MF2",
                  5000,
                  8,
                  {"SL", "DATE", "VCH/BILL NO", "ACCOUNT", "DEBIT (Rs.)", "CREDIT (Rs.)",
                   "VOUCHER NO", "SHORT NARRATION"},
                  {{0, 500}, {1, 1500}, {2, 1500}, {3, 4300}, {4, 1500}, {5, 1500}, {7, 2500}},
                  {240, 1200, 13935, 6975},
                  kLightGreen,
                  4999}});
    check.font("MF2", 9.75, true);
    sameAsTyped(check, "MF2", w->grid());
}

TEST_F(BookPlaces, TheLedgerWithItemsStandsAsDesigned)
{
    // The ledger is opened by account name, so the account has to be in the year's file first.
    addAccount(year.file, QStringLiteral("Ravi Traders"), 1000, 0);
    ui::openLedgerWithItems(QStringLiteral("Ravi Traders"), QStringLiteral("01/04/2024"),
                            QStringLiteral("31/03/2025"));
    ui::ReportWindow* w = active(report("FRMLEDGER"));
    ASSERT_NE(w, nullptr);
    PlaceCheck check(w, "ledger with items", kKnown);
    // Only the left edge of each total is stated; kAny leaves the other three measures open.
    check.rows({
        {.control = "window", .shown = 1, .caption = "LEDGER WITH  ITEM"},
        {.control = "LBLHD1", .shown = 1, .caption = "ACCOUNT LEDGER"},
        {.control = "LBLDBTOT", .place = {9800, kAny, kAny, kAny}},
        {.control = "LBLCBTOT", .place = {10900, kAny, kAny, kAny}},
    });
    // Widths are given for eleven of the thirteen columns; 9 and 10, the debit and credit amounts,
    // are left open. The fields after the widths are omitted and keep their defaults.
    check.grids({{"MF2",
                  105,
                  13,
                  {"SL", "DATE", "TYPE", "VCH/BILL NO", "ACCOUNT/ITEM", "RATE", "QTY.", "AMOUNT",
                   "SITE/LOCATION", "DEBIT (Rs.)", "CREDIT (Rs.)", "BALANCE", "NARRATION"},
                  {{0, 500},
                   {1, 1100},
                   {2, 1000},
                   {3, 600},
                   {4, 1400},
                   {5, 800},
                   {6, 1000},
                   {7, 1000},
                   {8, 2500},
                   {11, 1500},
                   {12, 2500}}}});
    sameAsTyped(check, "MF2", w->grid());
}

}  // namespace
}  // namespace lekha::test
