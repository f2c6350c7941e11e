// The final accounts (the profit and loss account, the balance sheet) as they open: each label,
// button and grid at the place and size its window is designed with, read back in twips through
// the program's rule, its colours, font and alignment, shown or hidden, its caption whole inside
// it, and the statement's grid of the shape its window builds. Labels, buttons and the grid are
// reached through the report window's own accessors and checked to be the controls of those names.

#include "support/ledger_fixture.h"
#include "engine/base/program_values.h"
#include "ui/reports/final_account_windows.h"
#include "ui/reports/report_places_fixture.h"

#include <deque>
#include <string>

namespace lekha::test {
namespace {

// The differences found and left for a mend (window, control, aspect, kind): "a" a user meets
// it; "unseen" it differs where nothing shows; "b" the design says two things and the program
// follows the one that holds; "c" not driven. A mend takes its row off.
constexpr std::span<const KnownDifference> kKnown;

constexpr int kDarkGreen = rgb(0, 64, 0);
constexpr int kOrangeFace = rgb(255, 128, 0);
constexpr int kLightGreen = rgb(192, 255, 192);

struct LabelLook {
    const char* name;
    double points;
    bool bold;
    Qt::Alignment align;
};

void looks(PlaceCheck& check, ui::ReportWindow* w, std::initializer_list<LabelLook> labels)
{
    for (const LabelLook& l : labels) {
        sameAsTyped(check, l.name, w->label(QString::fromLatin1(l.name)));
        check.font(l.name, l.points, l.bold);
        aligned(check, l.name, l.align);
    }
}

// The two sides' headings: 35 blanks before each side's spaced-out name.
const char* sideHeading(const char* side)
{
    static std::deque<std::string> kept;
    kept.push_back(std::string(35, ' ') + side);
    return kept.back().c_str();
}

struct FinalAccountPlaces : ReportPlaces {
    FinalAccountPlaces()
    {
        settings().s_TOP = 600;
        settings().s_LEFT = 100;
        settings().s_WIDTH = 19000;
        settings().s_height = 10000;
    }
    ~FinalAccountPlaces() override
    {
        settings().s_TOP = settings().s_LEFT = settings().s_WIDTH = settings().s_height = 0;
    }
};

TEST_F(FinalAccountPlaces, TheProfitAndLossAccountStandsAsDesigned)
{
    ui::openProfitAndLoss();
    ui::ReportWindow* w = active(report("FRMPL"));
    ASSERT_NE(w, nullptr);
    PlaceCheck check(w, "profit and loss", kKnown);
    check.rows({
        // Its place is the screen row's, its width its own.
        {.control = "window",
         .place = {100, 600, 18000, 10000},
         .back = kLists,
         .shown = 1,
         .caption = "Profit  & loss A/c"},
        {.control = "LBLHD3", .place = {120, -240, 14055, 450}, .back = kLists, .fore = kDarkGreen},
        {.control = "LBLHD1",
         .place = {-2640, 360, 17775, 375},
         .back = kLists,
         .fore = kDarkGreen},
        {.control = "LBLHD2", .place = {0, 720, 15135, 255}, .back = kLists},
        {.control = "Command1",
         .place = {240, 7680, 1455, 375},
         .back = kOrangeFace,
         .shown = 1,
         .caption = "PRINT"},
        {.control = "Command2",
         .place = {1800, 7680, 1935, 375},
         .back = kOrangeFace,
         .shown = 1,
         .caption = "EXPORT TO EXCEL"},
        {.control = "LBLDBTOT", .place = {9000, 8040, 1500, 375}, .back = kLists, .caption = ""},
        {.control = "LBLCBTOT", .place = {12000, 8040, 1500, 375}, .back = kLists, .caption = ""},
        {.control = "texta", .shown = 0},
    });
    looks(check, w,
          {{"LBLHD3", 12, true, Qt::AlignHCenter},
           {"LBLHD1", 12, true, Qt::AlignHCenter},
           {"LBLHD2", 9.75, true, Qt::AlignHCenter},
           {"LBLDBTOT", 9.75, true, Qt::AlignRight},
           {"LBLCBTOT", 9.75, true, Qt::AlignRight}});
    check.grids(
        {{"MF2",
          2000,
          3,
          {"SL", sideHeading("D E B I T         (Rs.)"), sideHeading("C R E D I T       (Rs.)")},
          {{0, 500}, {1, 7000}, {2, 7000}},
          {0, 1080, 15735, 6135},
          kLightGreen,
          1999,
          300}});
    check.font("MF2", 9.75, true);
    sameAsTyped(check, "MF2", w->grid());
    check.noOverlaps();
}

TEST_F(FinalAccountPlaces, TheBalanceSheetStandsAsDesigned)
{
    ui::openBalanceSheet();
    ui::ReportWindow* w = active(report("FRMABL"));
    ASSERT_NE(w, nullptr);
    PlaceCheck check(w, "balance sheet", kKnown);
    check.rows({
        {.control = "window",
         .place = {100, 600, 18000, 10000},
         .back = kLists,
         .shown = 1,
         .caption = "BALANCE SHEEET"},
        {.control = "LBLHD3", .place = {0, 0, 15255, 450}, .back = kLists, .fore = kDarkGreen},
        {.control = "LBLHD1", .place = {0, 480, 15135, 255}, .back = kLists, .fore = kDarkGreen},
        {.control = "LBLHD2", .place = {0, 840, 15135, 255}, .back = kLists},
        {.control = "LBLCBTOT", .place = {5800, 7305, 1500, 375}, .back = kLists},
        {.control = "LBLDBTOT", .place = {12800, 7305, 1500, 375}, .back = kLists},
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
        {.control = "TEXTA", .shown = 0},
    });
    looks(check, w,
          {{"LBLHD3", 12, true, Qt::AlignLeft},
           {"LBLHD1", 12, true, Qt::AlignLeft},
           {"LBLHD2", 9.75, true, Qt::AlignLeft},
           {"LBLCBTOT", 9.75, true, Qt::AlignRight},
           {"LBLDBTOT", 9.75, true, Qt::AlignRight}});
    check.grids(
        {{"MF2",
          2000,
          3,
          {"SL", sideHeading("L I A B I L I T I E S    (Rs.)"), sideHeading("A S S E T S   (Rs.)")},
          {{0, 500}, {1, 7000}, {2, 7000}},
          {0, 1200, 17000, 5775},
          kLightGreen,
          1999}});
    check.font("MF2", 9.75, true);
    sameAsTyped(check, "MF2", w->grid());
    check.noOverlaps();
}

}  // namespace
}  // namespace lekha::test
