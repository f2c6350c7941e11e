// The list windows as they open (the transaction list, the bill-wise outstanding): each control
// at the place and size its window is designed with, read back in twips through the program's
// rule, its colours, shown or hidden, its caption whole, and the grid of the shape its list
// builds. Labels, buttons and the grid are reached through the report window's own accessors.

#include "ui/reports/lists/list_windows.h"
#include "ui/reports/registers/payment_windows.h"
#include "ui/reports/report_places_fixture.h"

#include <QLineEdit>

namespace lekha::test {
namespace {

// The differences found and left for a mend (window, control, aspect, kind): "a" a user meets
// it; "unseen" it differs where nothing shows. A mend takes its row off.
constexpr KnownDifference kKnown[] = {
    {"sale list", "wlist", "height", "a: the party list is 10 rows high, 1950 twips, not 1740"},
    {"sale list", "Command1", "fits",
     "unseen: by the rule's margins 6 px short (119 against 113); the text is drawn whole, 3 px "
     "in from each side"},
    {"bill outstanding", "LBLHD1", "exists",
     "unseen: the heading band has no text and the window's colour; it is not built"},
};

struct ListPlaces : ::testing::Test {
    ReportYear year;

    static ui::ReportWindow* active(ui::ReportWindow* w)
    {
        if (w) {
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        }
        return w;
    }
};

TEST_F(ListPlaces, TheSaleListStandsAsDesigned)
{
    ui::openTransactionList(dialogs::ReportCaller::SaleList);
    ui::ReportWindow* w = active(report("FRMSLLIST"));
    ASSERT_NE(w, nullptr);
    PlaceCheck check(w, "sale list", kKnown);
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
    check.noOverlaps();

    // A letter typed in the party box shows its pick list where the load put it.
    QWidget* box = check.control("TXTNAME");
    QWidget* list = check.control("wlist");
    if (!box || !list)
        return;
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("C"));
    check.compare("wlist", QStringLiteral("shown on typing"), list->isVisible(),
                  QStringLiteral("shown"),
                  list->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"));
    if (list->isVisible()) {
        check.rows({{.control = "wlist", .place = {13000, 960, 6855, 1740}}});
        check.insideWindow("wlist");
    }
}

TEST_F(ListPlaces, TheBillWiseOutstandingStandsAsDesigned)
{
    ui::openBillOutstanding();
    ui::ReportWindow* w = active(report("FRMBL_OS"));
    ASSERT_NE(w, nullptr);
    PlaceCheck check(w, "bill outstanding", kKnown);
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

}  // namespace
}  // namespace lekha::test
