// The sale entry's party ledger as it opens: each control at the place and size its window is
// designed with, read back in twips through the program's rule, its colours and font, shown or
// hidden, its caption whole, and the grid of the account ledger's shape. Its labels, buttons
// and grid are reached through the window's own accessors.

#include "ui/reports/ledger_windows.h"
#include "ui/reports/report_places_fixture.h"

namespace lekha::test {
namespace {

// The differences found and left for a mend (window, control, aspect, kind): "a" a user meets
// it; "unseen" it differs where nothing shows; "b" the design says two things and the program
// follows the one that holds; "c" not driven. A mend takes its row off.
constexpr std::span<const KnownDifference> kKnown;

constexpr int kDarkGreen = rgb(0, 64, 0);
constexpr int kOrangeFace = rgb(255, 128, 0);

TEST_F(ReportPlaces, ThePartyLedgerStandsAsDesigned)
{
    ui::openPartyLedger();
    ui::ReportWindow* w = active(report("FRMOLED_BL"));
    ASSERT_NE(w, nullptr);
    PlaceCheck check(w, "party ledger", kKnown);
    check.rows({
        {.control = "window", .place = {7000, 600, 15000, 10000}, .shown = 1, .caption = "LEDGER"},
        {.control = "LBLHD7", .place = {360, 0, 12135, 375}, .fore = kDarkGreen, .shown = 1},
        {.control = "LBLHD1", .place = {360, 360, 12135, 375}, .fore = kDarkGreen, .shown = 1},
        {.control = "LBLHD2", .place = {0, 795, 12495, 375}, .shown = 1},
        {.control = "LBLHD3", .place = {360, 1225, 12135, 375}, .shown = 1},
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
        {.control = "CMD_BILL",
         .place = {4080, 7680, 1455, 375},
         .back = kOrangeFace,
         .shown = 1,
         .caption = "GO TO BILL"},
        {.control = "LBLDBTOT", .place = {8700, 8160, 1500, 375}, .shown = 1},
        {.control = "LBLCBTOT", .place = {10200, 8160, 1500, 375}, .shown = 1},
        {.control = "LBLHD4", .place = {0, 8880, 10095, 375}, .shown = 1},
    });
    const std::pair<const char*, double> labels[] = {
        {"LBLHD7", 12},     {"LBLHD1", 9.75},   {"LBLHD2", 9.75}, {"LBLHD3", 9.75},
        {"LBLDBTOT", 9.75}, {"LBLCBTOT", 9.75}, {"LBLHD4", 8.25}};
    for (auto [name, points] : labels) {
        check.font(name, points, true);
        sameAsTyped(check, name, w->label(QString::fromLatin1(name)));
    }
    aligned(check, "LBLHD2", Qt::AlignHCenter);
    aligned(check, "LBLDBTOT", Qt::AlignRight);
    aligned(check, "LBLCBTOT", Qt::AlignRight);
    for (const char* name : {"Command1", "Command3", "CMD_BILL"})
        sameAsTyped(check, name, w->button(QString::fromLatin1(name)));
    check.font("CMD_BILL", 8.25, true);
    check.compare("Command2", QStringLiteral("made"),
                  w->button(QStringLiteral("Command2")) == nullptr, QStringLiteral("none"),
                  QStringLiteral("a button"));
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
                  {240, 2160, 17535, 5295},
                  rgb(0, 255, 0),
                  4999}});
    sameAsTyped(check, "MF2", w->grid());
    check.font("MF2", 9.75, true);
    check.noOverlaps();
}

}  // namespace
}  // namespace lekha::test
