// Each report grid's current cell and colours after each fill, the user's move, a return to the
// window and a second fill: where the cursor stands, the cell it marks, the cell it left, the
// fixed heading row and number column untouched, and the column widths the fill sets.
#include "support/ledger_books.h"
#include "support/report_sweeps.h"
#include "ui/kit/document_openers.h"
#include "ui/kit/report_grid.h"
#include "ui/kit/twips.h"
#include "ui/reports/final_account_windows.h"
#include "ui/reports/ledger_options_window.h"
#include "ui/reports/ledger_windows.h"
#include "ui/reports/registers/item_windows.h"
#include "ui/reports/registers/payment_windows.h"
#include "ui/reports/registers/register_windows.h"
#include "ui/reports/stock/stock_windows.h"
#include "ui/reports/trial_windows.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include <functional>

using namespace lekha;
using namespace lekha::test;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlue(125, 125, 255);
const QColor kRed(255, 100, 100);
const QColor kPaleYellow(255, 255, 200);

QString rgb(const QColor& c)
{
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

struct Cell {
    int row = 0;  // 0: the window's Part names no current cell here
    int col = 0;
};

// Stands in for the documents a ledger's Enter opens: nothing opens, the cursor stays.
struct NoDocuments {
    std::vector<std::pair<books::DocumentKind, ui::DocumentOpeners::Opener>> old;
    NoDocuments()
    {
        for (books::DocumentKind k :
             {books::DocumentKind::Sale, books::DocumentKind::Receipt, books::DocumentKind::Contra})
            old.push_back({k, ui::DocumentOpeners::set(k, [](qint64) {})});
    }
    ~NoDocuments()
    {
        for (auto& [k, o] : old)
            ui::DocumentOpeners::set(k, o);
    }
};

void expectWidths(ui::ReportWindow* w, const std::vector<int>& twips, const char* when)
{
    for (size_t c = 0; c < twips.size(); ++c)
        EXPECT_EQ(w->grid()->columnWidth(int(c)), ui::px(twips[c]))
            << when << ": column " << c << " of " << twips[c] << " twips";
}

// A report whose grid marks its current cell: `enter` on the cell the cursor enters, `leave`
// on the cell it leaves (neither valid: the design names no colours; `painted` false: the grid
// paints no cell); the fixed row and column never change.
struct CursorGrid {
    const char* window;
    std::function<void()> open;
    Cell afterFill;  // the current cell a fill leaves
    QColor enter;
    QColor leave;
    bool refills;             // every activation fills afresh; else the load's list stays as built
    std::vector<int> widths;  // twips, columns 0 on
    bool painted = true;
};

// The cursor after a fill, after the user's Down, and after a return to the window (`meanwhile`
// runs before it: another period chosen): a window that fills at each activation puts it back
// on row 1, column 1, leaving the cell it stood on in the leave colour; a window built once by
// its load keeps it where the user left it, and the rows of its load.
void sweepCursor(const CursorGrid& g, const std::function<void()>& meanwhile = {})
{
    g.open();
    ui::ReportWindow* w = report(g.window);
    ASSERT_NE(w, nullptr);
    waitActive(w);
    ui::ReportGrid* grid = w->grid();
    if (g.afterFill.row) {
        EXPECT_EQ(grid->row(), g.afterFill.row) << "after the fill";
        EXPECT_EQ(grid->col(), g.afterFill.col) << "after the fill";
    }
    const QColor heading = grid->cellColour(0, 1);
    const QColor numbers = grid->cellColour(3, 0);
    const QColor untouched = grid->cellColour(3, 1);
    const bool named = g.enter.isValid();

    grid->setFocus();
    grid->setCurrentCell(2, 1);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->row(), 3) << "Down";
    if (named) {
        EXPECT_EQ(rgb(grid->cellColour(3, 1)), rgb(g.enter)) << "the cell entered";
        EXPECT_EQ(rgb(grid->cellColour(2, 1)), rgb(g.leave)) << "the cell left";
    }
    if (!g.painted) {
        EXPECT_EQ(rgb(grid->cellColour(3, 1)), rgb(untouched)) << "no cell is painted";
        EXPECT_EQ(rgb(grid->cellColour(2, 1)), rgb(untouched)) << "no cell is painted";
    }
    EXPECT_EQ(rgb(grid->cellColour(0, 1)), rgb(heading)) << "the heading row";
    EXPECT_EQ(rgb(grid->cellColour(3, 0)), rgb(numbers)) << "the number column";

    const QString before = grid->text(1, 1);
    if (meanwhile)
        meanwhile();
    returnTo(w);
    if (g.refills) {
        EXPECT_EQ(grid->row(), 1) << "after the second fill";
        EXPECT_EQ(grid->col(), 1) << "after the second fill";
        if (named) {
            EXPECT_EQ(rgb(grid->cellColour(1, 1)), rgb(g.enter)) << "the cell the fill enters";
            EXPECT_EQ(rgb(grid->cellColour(3, 1)), rgb(g.leave)) << "the cell the fill left";
        }
    } else {
        EXPECT_EQ(grid->row(), 3) << "a return keeps the cursor";
        EXPECT_EQ(grid->col(), 1) << "a return keeps the cursor";
        if (named) {
            EXPECT_EQ(rgb(grid->cellColour(3, 1)), rgb(g.enter)) << "and its mark";
        }
        EXPECT_EQ(grid->text(1, 1), before) << "and the load's rows";
    }
    EXPECT_EQ(rgb(grid->cellColour(0, 1)), rgb(heading)) << "the heading row, after the return";
    EXPECT_EQ(rgb(grid->cellColour(3, 0)), rgb(numbers)) << "the number column, after the return";
    expectWidths(w, g.widths, "after the return");
    w->close();
}

}  // namespace

TEST(ReportGridSweep, EachBooksGridsCursorAndColoursAfterAFillAMoveAndAReturn)
{
    const std::vector<int> groupWidths = {500, 7000, 3000, 3000};
    const std::vector<CursorGrid> grids = {
        {"FRMTRIAL", [] { ui::openTrialBalance(); }, {1, 1}, kBlue, kWhite, true, groupWidths},
        {"FRMTRIALDET",
         [] { ui::openTrialBalanceByAccounts(); },
         {1, 1},
         kBlue,
         kWhite,
         true,
         groupWidths},
        {"FRMTRIALEN",
         [] {
             ui::openGroupBalance(QStringLiteral("Sundry Debtors"),
                                  ui::GroupBalanceCaller::TrialBalance);
         },
         {1, 1},
         kBlue,
         kWhite,
         true,
         groupWidths},
        {"FRMPL", [] { ui::openProfitAndLoss(); }, {1, 1}, kBlue, kWhite, true, {500, 7000, 7000}},
        {"FRMABL", [] { ui::openBalanceSheet(); }, {1, 1}, kBlue, kWhite, true, {500, 7000, 7000}},
        {"FRMDB", [] { ui::openDayBook(); }, {}, kRed, kWhite, false, groupWidths},
        {"FRMDBDET",
         [] { ui::openDayBookByAccounts(); },
         {},
         kRed,
         kPaleYellow,
         false,
         groupWidths},
        {"FRMDBEN",
         [] { ui::openDayBookGroup(QStringLiteral("Sundry Debtors")); },
         {1, 1},
         kRed,
         kWhite,
         false,
         groupWidths},
    };
    for (const CursorGrid& g : grids) {
        SCOPED_TRACE(g.window);
        LedgerBooks books;
        OpenPeriod period{QStringLiteral("01/04/2024"), QStringLiteral("31/03/2025")};
        sweepCursor(g, [&period] {
            period.set(QStringLiteral("01/04/2024"), QStringLiteral("02/04/2024"));
        });
    }
}

// The ledgers keep their cursor through a fill: Enter puts it on the row's VCH/BILL cell, the
// cells Enter passes take the leave colour, and the return from the document (a fill for the
// ledgers that fill at each activation) finds the cursor still on that cell, marked.
TEST(ReportGridSweep, EachLedgersCursorStaysOnTheDrilledCellThroughTheReturn)
{
    struct Ledger {
        const char* window;
        std::function<void()> open;
        int row;  // a posting row
        QColor enter;
        QColor leave;
        std::vector<int> widths;
    };
    const std::vector<int> ledgerWidths = {500, 1500, 1500, 1500, 3500, 1500, 1500, 1500, 4500};
    const std::vector<Ledger> ledgers = {
        {"FRMOLED",
         [] {
             ui::openAccountLedger(QStringLiteral("Ravi Traders"), ui::LedgerPeriod::DateDialog);
         },
         2, kBlue, kWhite, ledgerWidths},
        {"FRMOLED_BL",
         [] {
             auto* options = ui::LedgerOptionsWindow::open(ui::LedgerOptionsWindow::Mode::Party);
             waitActive(options);
             QTest::keyClicks(&options->controls().account, "Ravi Traders");
             options->ok();
         },
         2, kBlue, kWhite, ledgerWidths},
        {"FRMBK",
         [] { ui::openBankBook(); },
         1,
         kRed,
         kPaleYellow,
         {500, 1500, 1500, 1500, 4300, 1500, 1500, 1500, 2500}},
    };
    for (const Ledger& l : ledgers) {
        SCOPED_TRACE(l.window);
        LedgerBooks books;
        OpenPeriod period{QStringLiteral("01/04/2024"), QStringLiteral("31/03/2025")};
        NoDocuments none;
        l.open();
        ui::ReportWindow* w = report(l.window);
        ASSERT_NE(w, nullptr);
        waitActive(w);
        ui::ReportGrid* grid = w->grid();
        ASSERT_FALSE(grid->text(l.row, 2).isEmpty()) << "a posting row";
        keyOnCell(w, l.row, 5, Qt::Key_Return);
        EXPECT_EQ(grid->row(), l.row);
        EXPECT_EQ(grid->col(), 3);
        EXPECT_EQ(rgb(grid->cellColour(l.row, 3)), rgb(l.enter));
        EXPECT_EQ(rgb(grid->cellColour(l.row, 5)), rgb(l.leave)) << "the cell Enter was pressed on";
        EXPECT_EQ(rgb(grid->cellColour(l.row, 2)), rgb(l.leave)) << "TYPE, passed on the way";
        const QColor heading = grid->cellColour(0, 3);

        returnTo(w);
        EXPECT_EQ(grid->row(), l.row) << "the return moves no cursor";
        EXPECT_EQ(grid->col(), 3) << "the return moves no cursor";
        EXPECT_EQ(rgb(grid->cellColour(l.row, 3)), rgb(l.enter)) << "and keeps its mark";
        EXPECT_EQ(rgb(grid->cellColour(0, 3)), rgb(heading));
        expectWidths(w, l.widths, "after the return");
        w->close();
    }
}

namespace {

const QColor kTotal(239, 228, 170);
const QColor kSeparator(112, 146, 150);
// Where a list's build leaves its cursor: on the last cell it wrote, a row that reads `text` in
// column `col` (the last such row), or the last written row of the grid.
struct LastCell {
    int col;
    const char* text;  // nullptr: the last row that holds a text
};

int rowOf(ui::ReportWindow* w, const LastCell& at)
{
    return at.text ? lastRowReading(w, at.col, at.text) : filledRows(w) - 1;
}

struct ListGrid {
    const char* window;
    const char* command;
    std::function<void(ui::ReportWindow*)> again;  // the second fill, as the user asks it
    LastCell last;  // the cell the build writes last, where its cursor stays
    QColor enter;
    QColor leave;
    QColor kept;              // the colour a cell left by the build keeps (total rows, separators)
    std::vector<int> widths;  // twips, after the second fill
};

}  // namespace

// The lists write their grid cell by cell, so a build leaves the cursor on the last cell it
// wrote, marked; a second build (the party box, or the return to a list rebuilt at each
// activation) empties every colour of the first before it writes, and ends the same way.
TEST(ReportGridSweep, EachListsCursorAndColoursAfterItsFirstAndSecondBuild)
{
    const std::vector<ListGrid> lists = {
        {"FRMSLLIST",
         "SL3",
         [](ui::ReportWindow* w) { pickParty(w, "city"); },
         {1, "END"},
         kRed,
         kWhite,
         kTotal,
         {500, 1200, 1500, 3500, 5000, 1300, 1000, 1500, 1500, 2000}},
        {"FRMPAYLIST",
         "PAY2",
         [](ui::ReportWindow* w) { returnTo(w); },
         {7, nullptr},
         kRed,
         kWhite,
         kSeparator,
         {500, 1500, 1500, 4300, 1500, 1500, 0, 2500}},
        {"FRMRECLIST",
         "RCLIST",
         [](ui::ReportWindow* w) { pickParty(w, "city"); },
         {1, "END"},
         kBlue,
         kWhite,
         {},
         {500, 1500, 2000, 3000, 2500, 1500, 1500, 2500}},
        {"FRMODLIST",
         "OD_L",
         [](ui::ReportWindow* w) { pickParty(w, "city"); },
         {1, "END"},
         kRed,
         kWhite,
         kTotal,
         {500, 1500, 1500, 2500, 2500, 1500, 2000, 1000, 1500, 1500, 1500, 1500}},
    };
    for (const ListGrid& l : lists) {
        SCOPED_TRACE(l.window);
        ListBooks books;
        ui::ReportWindow* w = listOf(l.command, l.window);
        ASSERT_NE(w, nullptr);
        ui::ReportGrid* grid = w->grid();
        const int first = rowOf(w, l.last);
        ASSERT_GT(first, 1);
        EXPECT_EQ(grid->row(), first) << "after the first build";
        EXPECT_EQ(grid->col(), l.last.col) << "after the first build";
        EXPECT_EQ(rgb(grid->cellColour(first, l.last.col)), rgb(l.enter)) << "the last cell";
        const QColor heading = grid->cellColour(0, 2);
        const QColor numbers = grid->cellColour(2, 0);
        // Every cell the build wrote and left is plain or keeps its colour, none marked.
        for (int r = 1; r <= first; ++r)
            for (int c = 1; c < grid->cols(); ++c)
                if (r != first || c != l.last.col) {
                    const QColor shown = grid->cellColour(r, c);
                    EXPECT_TRUE(shown == l.leave || (l.kept.isValid() && shown == l.kept))
                        << "row " << r << ", column " << c << ": " << rgb(shown).toStdString();
                }

        l.again(w);
        const int second = rowOf(w, l.last);
        ASSERT_GT(second, 1);
        EXPECT_EQ(grid->row(), second) << "after the second build";
        EXPECT_EQ(grid->col(), l.last.col) << "after the second build";
        EXPECT_EQ(rgb(grid->cellColour(second, l.last.col)), rgb(l.enter)) << "the last cell";
        for (int r = second + 1; r <= std::max(first, second + 1); ++r)
            for (int c = 1; c < grid->cols(); ++c)
                EXPECT_EQ(rgb(grid->cellColour(r, c)), rgb(grid->cellColour(grid->rows() - 1, c)))
                    << "below the second build, row " << r << ", column " << c;
        EXPECT_EQ(rgb(grid->cellColour(0, 2)), rgb(heading)) << "the heading row";
        EXPECT_EQ(rgb(grid->cellColour(2, 0)), rgb(numbers)) << "the number column";
        for (size_t c = 0; c < l.widths.size(); ++c)
            if (l.widths[c] > 0) {
                EXPECT_EQ(grid->columnWidth(int(c)), ui::px(l.widths[c])) << "column " << c;
            }
        w->close();
    }
}

// The registers, the stock statement and the dues lists are built once, by their load: the
// cursor the load leaves, the user's Down, and a return that keeps both the rows and the cursor.
TEST(ReportGridSweep, EachRegistersCursorAfterItsLoadAMoveAndAReturn)
{
    const std::vector<CursorGrid> grids = {
        {"FRMSLR4",
         [] { ui::openGstRegister(); },
         {1, 1},
         {},
         {},
         false,
         {500, 1500, 1500, 3500, 1500, 1500},
         false},
        {"FRMSLR15",
         [] { ui::openHsnRegister(); },
         {1, 1},
         {},
         {},
         false,
         {600, 1500, 3500, 1600, 1800, 1000, 2400, 2500, 2400, 2200}},
        {"FRMIT_PROF",
         [] { ui::openItemProfit(); },
         {1, 1},
         kBlue,
         kWhite,
         false,
         {400, 6000, 1000, 1500, 700, 1500, 1500, 700, 1500, 1500, 1500, 1200, 1500, 1200, 1500,
          1900}},
        {"FRMIT_SALE_SU",
         [] { ui::openItemSummary(); },
         {1, 1},
         kBlue,
         kWhite,
         false,
         {500, 7000, 1500, 1500}},
        {"FRMSTOCK",
         [] { ui::openStockStatement(); },
         {1, 1},
         kBlue,
         kWhite,
         false,
         {500, 6000, 1500, 1500, 1600, 1600, 1600, 1300, 2500}},
        {"FRMPAY_SALE",
         [] { ui::openPaymentDetails(); },
         {},
         kBlue,
         kWhite,
         false,
         {500, 1000, 1200, 1500, 1300, 2500, 2500, 1000, 1000, 1500, 1300, 1300, 1200, 1200, 2100}},
        {"FRMBL_OS",
         [] { ui::openBillOutstanding(); },
         {},
         {},
         {},
         false,
         {600, 1500, 1500, 3000, 1500, 1000}},
    };
    for (const CursorGrid& g : grids) {
        SCOPED_TRACE(g.window);
        ListBooks books;
        OpenPeriod period{QStringLiteral("01/04/2024"), QStringLiteral("31/03/2025")};
        sweepCursor(g);
    }
}
