// The year windows as they open (create a year, select the working year, balance transfer,
// stock update): each control at the place and size its window is designed with, read back in
// twips through the program's rule, its colours, shown or hidden, and its caption whole inside
// it. These windows expose no struct of their controls: they are reached by their names.

#include "support/control_places.h"
#include "support/made_years.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "ui/years/balance_transfer_window.h"
#include "ui/years/create_year_window.h"
#include "ui/years/select_year_window.h"
#include "ui/years/stock_update_window.h"

#include <QTest>

#include <memory>

namespace lekha::test {
namespace {

// The differences found and left for a mend (window, control, aspect, kind), as in the other
// tables of places: none stands in these windows.
constexpr std::span<const KnownDifference> kKnown{};

constexpr int kOrange = rgb(255, 200, 75);
constexpr int kBlueText = rgb(100, 100, 255);
constexpr int kFocusRed = rgb(255, 100, 100);

class YearControlPlaces : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(file.ok());
        changeCompany(4,
                      [](config::CompanyDetails& c) { c.remarks = QStringLiteral("Year four"); });
    }

    // The window shown and made active, as the menu leaves it.
    template <class W>
    W* opened()
    {
        auto* w = new W;
        held.reset(w);
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }

    TestDataFile file;
    std::unique_ptr<QWidget> held;
};

TEST_F(YearControlPlaces, TheCreateYearWindowStandsAsDesigned)
{
    PlaceCheck check(opened<ui::CreateYearWindow>(), "create year", kKnown);
    check.rows({
        {.control = "window",
         .place = {600, 600, 6000, 5000},
         .back = kOrange,
         .shown = 1,
         .caption = "CREATE FINANCIAL YEAR"},
        {.control = "LBL1",
         .place = {480, 480, 3135, 255},
         .back = kOrange,
         .fore = kBlueText,
         .shown = 1,
         .caption = "FINANCIAL YEAR STARTING DATE"},
        {.control = "txtdt1", .place = {4080, 360, 1575, 405}, .shown = 1},
        {.control = "LBL2",
         .place = {480, 1440, 2895, 255},
         .back = kOrange,
         .fore = kBlueText,
         .shown = 1,
         .caption = "FINANCIAL YEAR ENDING DATE"},
        {.control = "TXTDT2", .place = {4080, 1320, 1575, 405}, .shown = 1},
        {.control = "Label1",
         .place = {480, 2160, 2895, 255},
         .shown = 1,
         .caption = "COMPANY SHORT NAME"},
        {.control = "TXT_CMP", .place = {4080, 2040, 1575, 375}, .shown = 1},
        {.control = "Command1", .place = {4200, 3240, 1095, 375}, .shown = 1, .caption = "OK"},
        {.control = "Command2",
         .place = {6360, 4080, 1815, 495},
         .shown = 0,
         .caption = "DELETE EXSISTING TABLE"},
        {.control = "Command3",
         .place = {6360, 4680, 1815, 495},
         .shown = 0,
         .caption = "MAKE MASTER COPY"},
        {.control = "Command4",
         .place = {3240, 5520, 2412, 492},
         .shown = 0,
         .caption = "Command4"},
        {.control = "TXTRDTW", .place = {240, 5520, 1215, 375}, .shown = 0},
        {.control = "texta", .place = {0, 0, 1215, 495}, .shown = 0},
        {.control = "TEXTB", .place = {600, 5400, 1215, 495}, .shown = 0},
    });
    check.noOverlaps();
}

TEST_F(YearControlPlaces, TheSelectYearWindowStandsAsDesigned)
{
    PlaceCheck check(opened<ui::SelectYearWindow>(), "select year", kKnown);
    check.rows({
        {.control = "window",
         .place = {100, 600, 8500, 6000},
         .shown = 1,
         .caption = "SELECT FINANCIAL YEAR"},
        {.control = "Label4", .place = {480, 840, 1572, 252}, .shown = 1, .caption = "Select Year"},
        // First in the tab order, the year box holds the focus and its colour.
        {.control = "txtfr", .place = {2400, 840, 4212, 405}, .back = kFocusRed, .shown = 1},
        // Laid on load 500 twips below the year box's top; it shows every year as the window opens.
        {.control = "FLIST", .place = {2400, 1340, 4212, 1980}, .shown = 1},
        // Outside the width the window takes, yet shown.
        {.control = "Command1", .place = {11040, 3480, 1095, 375}, .shown = 1, .caption = "OK"},
    });
    check.beside({{.control = "FLIST", .anchor = "txtfr", .left = 0, .top = 500}});
    check.noOverlaps();
}

TEST_F(YearControlPlaces, TheBalanceTransferWindowStandsAsDesigned)
{
    QWidget* window = opened<ui::BalanceTransferWindow>();
    PlaceCheck check(window, "balance transfer", kKnown);
    check.rows({
        {.control = "window",
         .place = {100, 600, 8500, 9000},
         .shown = 1,
         .caption = "Balance Transfer"},
        {.control = "txtfr", .back = kFocusRed, .shown = 1},
        {.control = "FLIST", .shown = 1},
        {.control = "Label4", .shown = 1, .caption = "Transfer To"},
        {.control = "Frame1", .shown = 1, .caption = "OPTION"},
        {.control = "Check2", .shown = 1, .caption = "OPENING BALANCE"},
        {.control = "Check1", .shown = 1, .caption = "ALL MASTER"},
        {.control = "Command1", .shown = 1, .caption = "Transfer"},
        {.control = "TEXTA", .shown = 0},
        {.control = "textb", .shown = 0},
    });
    // The list lies just under the box, its top 500 twips below the box's.
    check.beside({{.control = "FLIST", .anchor = "txtfr", .top = 500}});
    // The frame holds the two check boxes and the button.
    for (const char* inside : {"Check2", "Check1", "Command1"}) {
        QWidget* w = check.control(inside);
        QWidget* frame = check.control("Frame1");
        if (w && frame)
            check.compare(inside, QStringLiteral("inside Frame1"), frame->isAncestorOf(w),
                          QStringLiteral("inside"),
                          placeInWindow(frame).contains(placeInWindow(w))
                              ? QStringLiteral("over it, not its child")
                              : QStringLiteral("outside"));
    }
    // The Part leaves the box's and the list's places to the load; each stands whole inside the
    // window.
    for (const char* name : {"txtfr", "FLIST", "Label4", "Frame1"})
        check.insideWindow(name);
    check.noOverlaps();
}

TEST_F(YearControlPlaces, TheStockUpdateWindowStandsAsDesigned)
{
    PlaceCheck check(opened<ui::StockUpdateWindow>(), "stock update", kKnown);
    check.rows({
        {.control = "window",
         .place = {kAny, kAny, 5000, 2000},
         .shown = 1,
         .caption = "STOCK UPDATE"},
        {.control = "Command2",
         .place = {1320, 720, 3015, 495},
         .shown = 1,
         .caption = "BATCH WISE STOCK UPDATION"},
    });
    check.noOverlaps();
}

}  // namespace
}  // namespace lekha::test
