// The stock windows not reached before as they open: the stock status chooser, the stock report
// options, the stock status with price, the serial-number finder and the serial-number stock of
// an item. Each control at the place and size its window is designed with, read back in twips
// through the program's rule, its colours, shown or hidden, its caption whole inside it, and each
// grid of the shape its window builds. The report windows' labels, buttons and grids are reached
// through their own accessors; the chooser's and the options window's controls through their
// typed sets, the rows of the place tables by name.

#include "support/code_masters.h"
#include "support/ledger_fixture.h"
#include "support/made_masters.h"
#include "ui/dialogs/stock_report_options_window.h"
#include "ui/dialogs/stock_status_chooser.h"
#include "ui/kit/pick_box.h"
#include "ui/reports/report_places_fixture.h"

#include <QListWidget>
#include <QPushButton>

#include <tuple>

namespace lekha::test {
namespace {

// The differences found and left for a mend (window, control, aspect, kind): "a" a user meets
// it; "unseen" it differs where nothing shows; "b" the design says two things and the program
// follows the one that holds; "c" not driven. A mend takes its row off.
constexpr KnownDifference kKnown[] = {
    {"serial finder", "CMD_QUIT", "overlap FRAME15",
     "unseen: the buttons stand over the frame, drawn above it and whole, where the design "
     "puts them inside it"},
    {"serial finder", "Command1", "overlap FRAME15", "unseen: as QUIT"},
    {"serial stock", "CMD_QUIT", "overlap FRAME15", "unseen: as the serial finder's"},
    {"serial stock", "Command1", "overlap FRAME15", "unseen: as the serial finder's"},
};

constexpr int kLightGreen = rgb(192, 255, 192);
constexpr int kChooser = rgb(200, 200, 255);
constexpr int kOptions = rgb(200, 200, 225);
constexpr int kSerials = rgb(255, 232, 221);
constexpr int kLightYellow = rgb(255, 255, 192);

struct StockPlaces : ReportPlaces {
    StockPlaces()
    {
        addProductGroup(QStringLiteral("Grocery"));
        addProduct(madeProduct(QStringLiteral("RIC"), QStringLiteral("Rice")));
    }
};

ui::ReportWindow* openReport(const char* name)
{
    EXPECT_TRUE(ui::WindowOpeners::open(QString::fromLatin1(name), ui::Opening{})) << name;
    return ReportPlaces::active(report(name));
}

TEST_F(StockPlaces, TheStockStatusChooserAndTheStockReportOptionsStandAsDesigned)
{
    ui::StockStatusChooser* chooser = ui::StockStatusChooser::open();
    ASSERT_NE(chooser, nullptr);
    chooser->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(chooser));
    {
        PlaceCheck check(chooser, "stock status", kKnown);
        check.rows({
            {.control = "window",
             .place = {kAny, kAny, 6000, 4000},
             .back = kChooser,
             .shown = 1,
             .caption = "STOCK STATUS"},
            {.control = "Command1",
             .place = {480, 1080, 1935, 495},
             .shown = 1,
             .caption = "ALL ITEM"},
            {.control = "Command2",
             .place = {2520, 1080, 1935, 495},
             .shown = 1,
             .caption = "GROUP OF ITEM"},
            {.control = "Command4",
             .place = {480, 2160, 1935, 495},
             .shown = 1,
             .caption = "ONE ITEM"},
            {.control = "Command3",
             .place = {2520, 2160, 1935, 495},
             .shown = 1,
             .caption = "BRAND WISE"},
        });
        check.noOverlaps();
    }

    // GROUP OF ITEM: the options with the name box shown.
    chooser->controls().group.click();
    QApplication::processEvents();
    auto* w = ui::Windows::find<ui::StockReportOptionsWindow>();
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    PlaceCheck check(w, "stock options", kKnown);
    check.rows({
        {.control = "window",
         .place = {kAny, kAny, 9000, 6000},
         .back = kOptions,
         .shown = 1,
         .caption = ""},
        {.control = "LBLHD1",
         .place = {360, kAny, kAny, kAny},
         .back = kOptions,
         .shown = 1,
         .caption = "Specify the Group Name "},
        {.control = "TXTNAME", .place = {3240, 480, 6615, kAny}, .shown = 1},
        {.control = "TXT_ST_ZERO", .place = {3240, 1200, 615, kAny}, .shown = 1},
        {.control = "TXT_ST_N", .place = {3240, 1800, 615, kAny}, .shown = 1},
        {.control = "TXTUN", .place = {3240, 2400, 1815, kAny}, .shown = 1},
        {.control = "TXTSTV", .place = {3240, 3000, 615, kAny}, .shown = 1},
        {.control = "txt_pd_ty", .place = {3240, 3720, 615, kAny}, .shown = 1},
        {.control = "Command1", .place = {5040, 4560, kAny, kAny}, .shown = 1, .caption = "OK"},
        // The activation's fill of the group names shows their list.
        {.control = "wlist", .shown = 1},
        {.control = "ULIST", .shown = 0},
    });
    check.labelled("Show Zero Stock Item ?", 1, {360, kAny, kAny, kAny}, kOptions);
    check.labelled("Show Negative  Stock Item ?", 1, {360, kAny, kAny, kAny}, kOptions);
    check.labelled("Report to be seen in ", 1, {360, kAny, kAny, kAny}, kOptions);
    check.labelled("Show Value of Item ", 1, {360, kAny, kAny, kAny}, kOptions);
    check.labelled("Show Stock Item Only ", 1, {360, kAny, kAny, kAny}, kOptions);
    for (auto [label, box] :
         {std::pair{"Show Zero Stock Item ?", "TXT_ST_ZERO"},
          std::pair{"Show Negative  Stock Item ?", "TXT_ST_N"},
          std::pair{"Report to be seen in ", "TXTUN"}, std::pair{"Show Value of Item ", "TXTSTV"},
          std::pair{"Show Stock Item Only ", "txt_pd_ty"}})
        check.labelLeftOf(label, box);
    QPushButton* update = &w->controls().update;
    check.compare("UPDATE STOCK ITEM ONLY", QStringLiteral("caption"),
                  update->text() == QLatin1String("UPDATE STOCK ITEM ONLY"),
                  QStringLiteral("UPDATE STOCK ITEM ONLY"), update->text());
    check.place("UPDATE STOCK ITEM ONLY", update, {7440, 4920, kAny, kAny});
    QString need;
    check.compare("UPDATE STOCK ITEM ONLY", QStringLiteral("fits"),
                  PlaceCheck::captionFits(update, update->text(), &need),
                  QStringLiteral("the caption whole"), need);
    check.compare("UPDATE STOCK ITEM ONLY", QStringLiteral("inside the window"),
                  w->rect().contains(placeInWindow(update)), QStringLiteral("inside"),
                  QStringLiteral("at %1,%2 %3x%4")
                      .arg(placeInWindow(update).left())
                      .arg(placeInWindow(update).top())
                      .arg(update->width())
                      .arg(update->height()));
    sameAsTyped(check, "wlist", w->controls().names.list());
    sameAsTyped(check, "ULIST", w->controls().units.list());
    check.noOverlaps();
    // The name list 450 below its box's top and the unit list at the unit box's left, 350 below
    // its top, as each shows on a letter typed in its box.
    for (auto [box, list, key, left, top] : {std::tuple{"TXTNAME", "wlist", "G", kAny, 450},
                                             std::tuple{"TXTUN", "ULIST", "M", 0, 350}}) {
        QWidget* b = check.control(box);
        QWidget* l = check.control(list);
        if (!b || !l)
            continue;
        b->setFocus();
        QTest::keyClicks(b, QString::fromLatin1(key));
        check.compare(list, QStringLiteral("shown on a letter"), l->isVisible(),
                      QStringLiteral("shown"),
                      l->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"));
        if (l->isVisible())
            check.beside({{.control = list, .anchor = box, .left = left, .top = top}});
        l->hide();
    }
}

TEST_F(StockPlaces, TheStockStatusWithPriceStandsAsDesigned)
{
    ui::ReportWindow* w = openReport("FRMSTOCKV");
    ASSERT_NE(w, nullptr);
    PlaceCheck check(w, "stock with price", kKnown);
    check.rows({
        {.control = "window",
         .place = {100, 600, 20000, 10000},
         .back = kLists,
         .shown = 1,
         .caption = "STOCK  STATUS WITH  PRICE"},
        {.control = "LBLHD1", .back = kLists, .shown = 1, .caption = "STOCK STATUS"},
        {.control = "LBLHD2", .back = kLists, .shown = 1},
        {.control = "LBLHD3", .back = kLists, .caption = ""},
        {.control = "LBLHD4", .back = kLists, .caption = ""},
        {.control = "LBLDBTOT", .place = {9400, kAny, kAny, kAny}, .back = kLists, .caption = ""},
        {.control = "LBLCBTOT", .place = {10900, kAny, kAny, kAny}, .back = kLists, .caption = ""},
        {.control = "Command1", .shown = 1, .caption = "PRINT"},
    });
    for (const char* name : {"LBLHD1", "LBLHD2", "LBLHD3", "LBLHD4", "LBLDBTOT", "LBLCBTOT"})
        sameAsTyped(check, name, w->label(QString::fromLatin1(name)));
    check.grids(
        {{"MF2",
          1000,
          15,
          {"SL", "ITEM DETAILS", "MAIN UNIT", "OP_QTY.", "PRICE", "OP_AMT", "QTY IN", "AVG. PRICE",
           "AMT IN", "QTY OUT", "AVG. PRICE", "AMT OUT", "CL. QTY", "PRICE", "CL. AMT"},
          {{0, 500},
           {1, 7000},
           {2, 1500},
           {3, 1500},
           {4, 1500},
           {5, 1500},
           {6, 1500},
           {7, 1500},
           {8, 1500},
           {11, 1500},
           {14, 1500}},
          {kAny, kAny, 18000, kAny},
          kAny,
          999}});
    sameAsTyped(check, "MF2", w->grid());
    check.noOverlaps();
}

// The serial-number finder and the serial stock of an item share their frame, box, buttons and
// grid; each has its own caption.
struct SerialWindow {
    const char* window;
    const char* name;
    const char* caption;
};

TEST_F(StockPlaces, TheSerialNumberWindowsStandAsDesigned)
{
    for (const SerialWindow& kind :
         {SerialWindow{"FRM_PD_FI", "serial finder", "Form2"},
          SerialWindow{"FRMSTOCK_SL", "serial stock", "SERAIL NO WISE STOCK "}}) {
        SCOPED_TRACE(kind.name);
        ui::ReportWindow* w = openReport(kind.window);
        ASSERT_NE(w, nullptr);
        PlaceCheck check(w, kind.name, kKnown);
        check.rows({
            {.control = "window",
             .place = {1, 1, 20000, 11000},
             .shown = 1,
             .caption = kind.caption},
            {.control = "FRAME15", .back = kSerials, .shown = 1, .caption = "PRODUCT SERIAL NO "},
            {.control = "TXT_SL", .shown = 1},
            {.control = "CMD_QUIT", .back = kLightYellow, .shown = 1, .caption = "QUIT"},
            {.control = "Command1", .back = kLightYellow, .shown = 1, .caption = "SEND TO EXCEL  "},
            {.control = "TEXTA", .shown = 0},
        });
        // The frame fills the window, so no pixel of the window's own shows: its colour is read
        // from what it is given.
        const QColor back = w->palette().color(w->backgroundRole());
        check.compare("window", QStringLiteral("back given"), sameColour(back, kSerials),
                      rgbText(kSerials), rgbText(back));
        sameAsTyped(check, "CMD_QUIT", w->button(QStringLiteral("CMD_QUIT")));
        sameAsTyped(check, "Command1", w->button(QStringLiteral("Command1")));
        // The box at the frame's top left, SEND TO EXCEL to its right, the grid below them over
        // the frame's width, QUIT below the grid.
        check.within("FRAME15", {"TXT_SL", "Command1", "MF15", "CMD_QUIT"});
        check.inOrder("right of the box", {"TXT_SL", "Command1"}, true);
        check.inOrder("below the box", {"TXT_SL", "MF15", "CMD_QUIT"}, false);
        check.grids({{"MF15",
                      1000,
                      14,
                      {"NO", "SERIAL NO", "PRODUCT", "PUR. BILL", "DATE", "PUR. FROM", "SALE BILL",
                       "DATE", "SOLD TO", "REMARKS", "", "", "", ""},
                      {{0, 600},
                       {1, 2500},
                       {2, 3500},
                       {3, 1500},
                       {4, 1500},
                       {5, 3500},
                       {6, 1500},
                       {7, 1500},
                       {8, 3500},
                       {9, 2000},
                       {10, 2000},
                       {11, 2000},
                       {12, 2000}},
                      {},
                      kLightGreen,
                      999}});
        sameAsTyped(check, "MF15", w->grid());
        check.noOverlaps();
        w->close();
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace lekha::test
