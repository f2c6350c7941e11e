// The restaurant windows as they open: each control at the place and size its window is
// designed with (twips read back through the program's rule), its colours, shown or hidden,
// its caption whole inside it, and each grid of the shape its window builds. The ticket's grid
// and item picker are read after a waiter is picked, as that pick lays them out.

#include "support/code_masters.h"
#include "support/combo_pick.h"
#include "support/stored_masters.h"
#include "ui/editions/restaurant/kot_window.h"
#include "ui/editions/restaurant/table_bill_window.h"
#include "ui/entry/control_places_fixture.h"
#include "ui/kit/grid.h"
#include "ui/masters/master_window_fixture.h"

#include <QComboBox>
#include <QLabel>

namespace lekha::test {
namespace {

using ui::Grid;
using ui::KotWindow;
using ui::TableBillWindow;

// The differences found and left for a mend (window, control, aspect, kind): "a" a user meets
// it; "unseen" it differs where nothing shows; "b" the design says two things and the program
// follows the one that holds; "c" not driven; "name" only the control's name differs.
constexpr KnownDifference kRestaurantKnown[] = {
    {"kot", "icombo", "left",
     "unseen: the hidden picker's stored place; the waiter pick places it"},
    {"kot", "icombo", "top", "unseen: the hidden picker's stored place; the waiter pick places it"},
    {"kot", "icombo", "width",
     "unseen: the hidden picker's stored place; the waiter pick places it"},
    {"kot", "Label5", "exists", "unseen: a label no code uses, under the grid"},
    {"table bill", "TXTTXP", "back",
     "b: the load writes the VAT per cent into it and its Change paints it white; the "
     "handler holds"},
    {"table bill", "txtdt", "back",
     "b: the load writes the date into it and its Change paints it white; the handler holds"},
    {"table bill", "Option1", "exists", "unseen: in the hidden frame, not built"},
    {"table bill", "Option2", "exists", "unseen: in the hidden frame, not built"},
    {"table bill", "Text2", "left",
     "unseen: the hidden editor's stored place; it opens on the cell"},
    {"table bill", "Text2", "top",
     "unseen: the hidden editor's stored place; it opens on the cell"},
    {"table bill", "Text2", "width",
     "unseen: the hidden editor's stored place; it opens on the cell"},
    {"table bill", "Text2", "height",
     "unseen: the hidden editor's stored place; it opens on the cell"},
};

class RestaurantPlacesTest : public MasterWindowTest {
protected:
    RestaurantPlacesTest()
    {
        addPricedProduct("7", "TEA", 12.5, 5);
        addCoded(masters::CodeMaster::PaymentType, {{5, "T5"}});
    }
    // A control's font: bold as the design gives it and, where it gives one, its size.
    static void bold(PlaceCheck& check, const char* name, double points = kAny)
    {
        QWidget* w = check.control(name);
        if (!w)
            return;
        const QFont f = w->font();
        const bool agrees = f.bold() && (points == kAny || std::abs(f.pointSizeF() - points) < 0.3);
        check.compare(
            name, QStringLiteral("font"), agrees,
            points == kAny ? QStringLiteral("bold") : QStringLiteral("%1 pt bold").arg(points),
            QStringLiteral("%1 pt%2").arg(f.pointSizeF()).arg(f.bold() ? " bold" : ""));
    }
    // The ticket grid's column widths as the waiter pick binds them, column 0 the line number.
    static void widths(PlaceCheck& check, Grid* grid, std::initializer_list<int> twips)
    {
        int col = 0;
        for (int t : twips) {
            check.compare(
                "DataGrid1", QStringLiteral("width %1").arg(col),
                col < grid->model()->columnCount() && nearTwips(grid->columnWidth(col), t),
                twipsText(t), pixelsText(grid->columnWidth(col)));
            ++col;
        }
    }
};

TEST_F(RestaurantPlacesTest, TheTicketWindowStandsAsDesigned)
{
    KotWindow* kot = KotWindow::open();
    activate(kot);
    PlaceCheck check(kot, "kot", kRestaurantKnown);
    // The six buttons stand in the frame at top 240, each 372 high: the frame's own place added.
    const int frameLeft = 1080, buttonTop = 5640 + 240;
    check.rows({
        {.control = "window", .place = {1, 1, 10000, 9000}, .caption = "KOT ENTRY SYSTEM"},
        {.control = "Label1", .place = {480, 120, 852, 372}, .shown = 1, .caption = "KOT NO."},
        {.control = "txtkot", .place = {1800, 120, 972, 372}, .shown = 1},
        {.control = "Label2", .place = {4320, 120, 612, 372}, .shown = 1, .caption = "Date"},
        {.control = "txtdt", .place = {5640, 120, 1332, 372}, .shown = 1},
        {.control = "Label3", .place = {360, 720, 972, 252}, .shown = 1, .caption = "Table No"},
        {.control = "tcombo", .place = {1800, 720, 972, 336}, .shown = 1},
        {.control = "Label4",
         .place = {4200, 720, 1332, 252},
         .shown = 1,
         .caption = "Waiter Name"},
        {.control = "wcombo", .place = {5640, 720, 3252, 336}, .shown = 1},
        {.control = "DataGrid1", .place = {360, 1200, 10332, 4332}, .shown = 1},
        {.control = "icombo", .place = {1920, 1440, 2652, 336}, .shown = 0},
        {.control = "Label5", .place = {1920, 2160, 1932, 492}, .caption = "Label5"},
        {.control = "Frame1", .place = {frameLeft, 5640, 6012, 732}, .shown = 1},
        {.control = "Command1",
         .place = {frameLeft + 240, buttonTop, 1092, 372},
         .shown = 1,
         .caption = "SAVE"},
        {.control = "Command2",
         .place = {frameLeft + 1320, buttonTop, 972, 372},
         .shown = 1,
         .caption = "REPRINT"},
        {.control = "Command6",
         .place = {frameLeft + 2280, buttonTop, 852, 372},
         .shown = 1,
         .caption = "UPDATE"},
        {.control = "Command3",
         .place = {frameLeft + 3120, buttonTop, 1092, 372},
         .shown = 1,
         .caption = "REFRESH"},
        {.control = "Command4",
         .place = {frameLeft + 4200, buttonTop, 852, 372},
         .shown = 1,
         .caption = "EXIT"},
        {.control = "Command5",
         .place = {frameLeft + 5040, buttonTop, 852, 372},
         .shown = 1,
         .caption = "CANCEL"},
    });
    check.within("Frame1",
                 {"Command1", "Command2", "Command6", "Command3", "Command4", "Command5"});
    check.noOverlaps();

    // The waiter pick binds the grid with its widths and shows the item picker over it.
    pickEntry(find<QComboBox>("tcombo"), QStringLiteral("5"));
    pickEntry(find<QComboBox>("wcombo"), QStringLiteral("Mysuru"));
    PlaceCheck picked(kot, "kot after the waiter pick", kRestaurantKnown);
    picked.rows({{.control = "icombo", .place = {2500, 2000, 2500, kAny}, .shown = 1}});
    if (auto* grid = qobject_cast<Grid*>(picked.control("DataGrid1"))) {
        picked.compare("DataGrid1", QStringLiteral("cols"), grid->model()->columnCount() == 7,
                       QStringLiteral("7"), QString::number(grid->model()->columnCount()));
        widths(picked, grid, {600, 1500, 2500, 1000, 1000, 1000, 1000});
    }
}

// Each appended line moves the item picker 600 lower while its top is above 4000: 2000, 2600,
// 3200, 3800, 4400 and then it stays.
TEST_F(RestaurantPlacesTest, TheItemPickerGoesDownALineForEachAppendedLine)
{
    KotWindow* kot = KotWindow::open();
    activate(kot);
    PlaceCheck check(kot, "kot picker", kRestaurantKnown);
    pickEntry(find<QComboBox>("tcombo"), QStringLiteral("5"));
    pickEntry(find<QComboBox>("wcombo"), QStringLiteral("Mysuru"));
    auto* grid = find<Grid>("DataGrid1");
    const int tops[] = {2600, 3200, 3800, 4400, 4400};
    int n = 0;
    for (int top : tops) {
        ++n;
        keys(QStringLiteral("7"));
        enter();  // the code
        enter();  // the item
        keys(QStringLiteral("1"));
        enter();  // the quantity: the priced line moved off appends the next
        if (grid->col() != 0)
            enters(2);
        check.compare("icombo", QStringLiteral("top after line %1").arg(n),
                      nearTwips(placeInWindow(find<QWidget>("icombo")).top(), top), twipsText(top),
                      pixelsText(placeInWindow(find<QWidget>("icombo")).top()));
    }
}

TEST_F(RestaurantPlacesTest, TheTableBillWindowStandsAsDesigned)
{
    TableBillWindow* bill = TableBillWindow::open();
    activate(bill);
    PlaceCheck check(bill, "table bill", kRestaurantKnown);
    const int back = rgb(128, 128, 255), peach = rgb(255, 224, 192), lists = rgb(255, 192, 255),
              buttons = rgb(255, 255, 192);
    // The three buttons stand in the frame: the frame's own place added.
    const int fl = 120, ft = 6360;
    check.rows({
        {.control = "window",
         .place = {1, 1, 11000, 9000},
         .back = back,
         .caption = "SALE ENTRY SYSTEM"},
        {.control = "Label1",
         .place = {240, 0, 852, 372},
         .back = back,
         .shown = 1,
         .caption = "BILL NO"},
        // The number box holds the focus as the window opens: its focus colour.
        {.control = "txtkot", .place = {1680, 0, 972, 372}, .back = kFocusRed, .shown = 1},
        {.control = "Label2",
         .place = {4200, 0, 612, 372},
         .back = back,
         .shown = 1,
         .caption = "Date"},
        {.control = "txtdt", .place = {5520, 0, 1332, 372}, .back = rgb(192, 192, 255), .shown = 1},
        {.control = "Label4",
         .place = {240, 720, 1335, 255},
         .back = back,
         .shown = 1,
         .caption = "Party"},
        {.control = "TXTNAME", .place = {1680, 600, 4935, 405}, .shown = 1},
        {.control = "wlist", .place = {1680, 1080, 4935, 1815}, .back = lists, .shown = 0},
        {.control = "Label3", .place = {4320, 5640, 1215, 255}, .shown = 0, .caption = "TABLE NO"},
        {.control = "TXTTBL", .place = {5400, 5640, 975, 375}, .shown = 0},
        {.control = "tlist", .place = {5400, 6120, 975, 1815}, .back = lists, .shown = 0},
        {.control = "Frame2",
         .place = {8280, 0, 3615, 1215},
         .shown = 0,
         .caption = "SELECTION TYPE"},
        {.control = "Option1", .place = {8280 + 240, 600, 1335, 255}, .caption = "Barcode"},
        {.control = "Option2", .place = {8280 + 1920, 600, 1335, 255}, .caption = "Manual"},
        {.control = "List1", .place = {8880, 1320, 2415, 3420}, .back = lists, .shown = 0},
        {.control = "Text2", .place = {12240, 2760, 1452, 372}, .back = kFocusRed, .shown = 0},
        {.control = "Label5",
         .place = {6240, 5400, 1335, 255},
         .back = back,
         .shown = 1,
         .caption = "TOTAL"},
        {.control = "lbltot", .place = {8640, 5280, 1215, 375}, .shown = 1},
        {.control = "Label6",
         .place = {6840, 5760, 975, 255},
         .back = back,
         .shown = 1,
         .caption = "Disc %"},
        {.control = "TXTDISP", .place = {7920, 5760, 612, 315}, .back = peach, .shown = 1},
        {.control = "LBLDISAMT", .place = {8640, 5760, 1215, 375}, .shown = 1},
        {.control = "Label7",
         .place = {6360, 6360, 1335, 255},
         .back = back,
         .shown = 1,
         .caption = "VAT %"},
        {.control = "TXTTXP", .place = {7920, 6240, 612, 405}, .back = peach, .shown = 1},
        {.control = "LBLSVAMT", .place = {8640, 6240, 1215, 375}, .shown = 1},
        {.control = "Label9",
         .place = {6360, 6840, 1575, 375},
         .back = rgb(128, 0, 128),
         .shown = 1,
         .caption = "NET AMOUNT"},
        {.control = "LBLNETAMT", .place = {8640, 6720, 1215, 375}, .shown = 1},
        {.control = "Label8",
         .place = {5280, 8760, 1455, 255},
         .shown = 1,
         .caption = "Net Amount"},
        {.control = "txtnet", .place = {7800, 8640, 1092, 420}, .back = peach, .shown = 1},
        {.control = "Command6", .place = {240, 5880, 1092, 372}, .shown = 0, .caption = "TOTAL"},
        {.control = "TXTTOT", .place = {2760, 5760, 1092, 360}, .shown = 0},
        {.control = "Frame1", .place = {fl, ft, 3375, 732}, .shown = 1},
        {.control = "Command2",
         .place = {fl + 240, ft + 240, 972, 372},
         .back = buttons,
         .shown = 1,
         .caption = "REPRINT"},
        {.control = "Command4",
         .place = {fl + 1320, ft + 240, 852, 372},
         .back = buttons,
         .shown = 1,
         .caption = "EXIT"},
        {.control = "Command5",
         .place = {fl + 2280, ft + 240, 852, 372},
         .back = buttons,
         .shown = 1,
         .caption = "DELETE"},
    });
    check.within("Frame1", {"Command2", "Command4", "Command5"});
    // The captions and the four value labels bold; the net amount box bold at 12 points.
    for (const char* name : {"Label1", "Label2", "Label4", "Label5", "Label6", "Label7", "Label9",
                             "Label8", "lbltot", "LBLDISAMT", "LBLSVAMT", "LBLNETAMT"})
        bold(check, name);
    bold(check, "txtnet", 12);
    check.grids({{"MF2",
                  105,
                  6,
                  {nullptr, "DESCRIPTION", "QTY.", "RATE", "AMOUNT", ""},
                  {{0, 500}, {1, 6000}, {2, 1000}, {3, 1000}, {4, 1000}},
                  {360, 1320, 11055, 3975},
                  rgb(0, 255, 0),
                  104}});
    // The line cells in their design colour, away from the cell the clearing paints.
    if (auto* grid = qobject_cast<Grid*>(check.control("MF2"))) {
        const QColor c = grid->cellColour(2, 2);
        check.compare("MF2", QStringLiteral("cell colour"), sameColour(c, rgb(255, 255, 192)),
                      rgbText(rgb(255, 255, 192)), rgbText(c));
    }
    check.noOverlaps();

    PlaceCheck shown(bill, "table bill, lists shown", kRestaurantKnown);
    // The party list as the first Enter in the empty party box shows it: at its designed place,
    // right under the box and as wide as it.
    box("TXTNAME")->setFocus();
    enter();
    shown.rows({{.control = "wlist", .place = {1680, 1080, 4935, 1815}, .shown = 1}});
    shown.under("wlist", "TXTNAME", 480, true);
    key(Qt::Key_Escape);
    // The item list under the item cell as a typed letter shows it, 300 twips below the cell's
    // top and as wide as the cell.
    productListUnderTheCell(shown, bill, 300, QStringLiteral("T"));
    // The cell editor over a quantity cell as a typed figure opens it: the cell's place and size.
    if (auto* grid = qobject_cast<Grid*>(shown.control("MF2"))) {
        grid->setCurrentCell(1, 2);
        grid->setFocus();
        keys(QStringLiteral("2"));
        QWidget* editor = shown.control("Text2");
        const QRect cell(
            grid->viewport()->mapTo(bill, grid->visualRect(grid->model()->index(0, 2)).topLeft()),
            grid->visualRect(grid->model()->index(0, 2)).size());
        if (editor) {
            const QRect e = placeInWindow(editor);
            shown.compare("Text2", QStringLiteral("over the cell"),
                          editor->isVisible() && std::abs(e.left() - cell.left()) <= 1 &&
                              std::abs(e.top() - cell.top()) <= 1 &&
                              std::abs(e.width() - cell.width()) <= 1 &&
                              std::abs(e.height() - cell.height()) <= 1,
                          QStringLiteral("shown at %1,%2 %3x%4 px")
                              .arg(cell.left())
                              .arg(cell.top())
                              .arg(cell.width())
                              .arg(cell.height()),
                          QStringLiteral("%1 at %2,%3 %4x%5 px")
                              .arg(editor->isVisible() ? "shown" : "hidden")
                              .arg(e.left())
                              .arg(e.top())
                              .arg(e.width())
                              .arg(e.height()));
        }
    }
}

}  // namespace
}  // namespace lekha::test
