// The CONFIGURATION and COMPANY DETAILS windows as they open. CONFIGURATION: its settings boxes in
// their three columns at the lefts, tops and sizes the window is designed with, each caption on its
// box's row and whole, the POS frame and its pick lists where they stand, and the window's and the
// frames' colours. The window exposes no struct of its controls: they are reached by their names.

#include "support/code_masters.h"
#include "support/control_places.h"
#include "support/test_data_file.h"
#include "ui/config/company_details_window.h"
#include "ui/config/configuration_window.h"
#include "ui/kit/messages.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace lekha::test {
namespace {

// The differences found and left for a mend (window, control, aspect, kind), as in the other
// tables of places: none stands in this window.
constexpr std::span<const KnownDifference> kKnown{};

// The colours expected in the two windows: blue behind the windows and the column captions, orange
// for the POS frames, pink for the opened lists, and red for the box that has the focus.
constexpr int kBlue = rgb(128, 128, 255);
constexpr int kOrange = rgb(255, 224, 192);
constexpr int kPink = rgb(255, 192, 255);
constexpr int kFocusRed = rgb(255, 100, 100);

// One settings box and its caption; width kAny: 615 to 630 twips.
struct Setting {
    // Object name of the box, by which the check finds it.
    const char* box;
    // The caption is compared letter for letter with the label's text, so its spelling, double
    // blanks and trailing blanks have to stay as the window has them.
    const char* caption;
    int width = kAny;
    int captionLeft = kAny;  // kAny: the column's
    int boxLeft = kAny;      // kAny: the column's
};

// One column of the window, with its lefts and gaps in twips. A setting with a left of its own
// overrides the column's, so the column's values hold for the rows that name none.
struct Column {
    const char* name;
    int captionLeft;
    int boxLeft;
    // Equal bounds, as in the left-hand column, mean evenly spaced rows. The other two columns
    // have uneven rows and give a range.
    int minGap;  // twips between the tops of two rows
    int maxGap;
    std::vector<Setting> settings;
};

// The settings stand in order from top to bottom. Each row is measured from the one listed before
// it, so a new box has to be entered at its place in the window and not at the end.
const Column kLeft = {"left-hand column",
                      1800,
                      6840,
                      480,
                      480,
                      {{"TXT_PP", "PRINT PREVIEW"},
                       {"TXT_TP_M", "TOP MARGINE"},
                       {"TXT_BT_M", "BOTTOM MARGINE"},
                       {"TXT_LF_M", "LEFT MARGINE"},
                       {"TXT_RT_M", "RIGHT MARGINE"},
                       {"TXT_BD_LN", "BODY LINES"},
                       {"TXT_PG_LN", "PAGE LENGTH"},
                       {"TXT_MAX_IT_LN", "ITEM MAX LN IN BILL"},
                       {"TXT_LOGO", "LOGO PRINT"},
                       {"TXT_CODE_YN", "ITEM CODE IN BILL"},
                       {"TXT_LN_H", "BODY LINE HEIGHT"},
                       {"TXT_RPT_NO", "REPORT TYPE"},
                       {"TXT_SD_P_YN", "SUNDRY DEBTORS IN  PAYMENT"},
                       {"TXT_SC_R_YN", "SUNDRY CREDITORS IN RECEIVE"},
                       {"TXT_WTH", "SCREEN WIDTH"},
                       {"TXT_H", "SCREEN HEIGHT"}}};

// The box of the heading font size starts at 10560 and not at 12840, because four more size boxes
// follow it on the same row. Its caption keeps the column's left.
const Column kMiddle = {"middle column",
                        8280,
                        12840,
                        435,
                        720,
                        {{"txt_exp_mn", "EXPIRY MONTH > CURRENT  MONTH"},
                         {"TXT_PRV_BAL", "PREVIOUS BALANCE IN BILL"},
                         {"TXT_PG_CH", "PAGE CHANGE ON LINE NO"},
                         {"TXT_PG_BT_AD", "PAGE BOTTOM LIND ADJUSTMENT"},
                         {"TXT_F_Y", "STARTING DATE  FROM FIN. YEAR"},
                         {"TXT_TX_SHOW", "TAX DETAILS IN BILL"},
                         {"TXT_Sale_UN", "SALES UNIT"},
                         {"TXT_LIST", "LIST IN ASSENDING ORDER"},
                         {"TXT_CHALLAN", "REMINDER FOR POSTING CHALLAN IN  LEDGER"},
                         {"TXT_ST_SALE", "PRINT BATCH DETAILS IN  BILL"},
                         {"TXT_BATCH_W_S", "BATCH WINDOW IN SALE"},
                         {"TXT_BATCH_W_P", "BATCH WINDOW IN PURCHASE"},
                         {"TXT_CODE", "IITEM CODE PRINT"},
                         {"TXT_IT_CODE", "ITEM WITH CODE"},
                         {"TXT_BILL_INFO", "BILL INFO IN SALE"},
                         {"TXT_BILL_SUNDRY", "BILL SUNDRY IN SALE"},
                         {"TXT_HD_FNT_SZ", "HEADING FONT SIZE", kAny, kAny, 10560},
                         {"TXTRE_OD", "REORDER LEVEL"},
                         {"TXT_N_STOCK", "NEGATIVE STOCK BILLING"}}};

// Two boxes here are wider than the usual 615 to 630 twips and give their own widths. The last
// three rows have captions that start at 14640, further right than the column's 13800.
const Column kRight = {"right-hand column",
                       13800,
                       17520,
                       435,
                       720,
                       {{"TXTODP", "PRINT ORDER NO IN BILL"},
                        {"TAX_AFD", "TAX AFTER DISCOUNT"},
                        {"TXT_AUTO_SMS", "AUTO SMS "},
                        {"TXT_PROD_SMS", "PRODUCT DETAILS IN SMS"},
                        {"TXT_FLEX", "FLEX GRID CURSOR ON"},
                        {"TXT_POS_BILL_HD", "POS BILL ON", 2655},
                        {"TXT_REMI_A", "AUTO REMINDER"},
                        {"TXT_SERIAL", "SERIAL NO WARNING"},
                        {"TXTSUND_EN", "SUNDRY ENABLE IN REPORT"},
                        {"TXT_POS", "POS (CONFIGURATION)"},
                        {"TXT_LOGO_TP", "LOGO TOP"},
                        {"TXT_LOGO_LF", "LOGO LEFT"},
                        {"TXT_LOGO_WD", "LOGO WIDTH"},
                        {"TXT_LOGO_HT", "LOGO HEIGHT"},
                        {"TXT_HD_TOP", "HEADING TOP", kAny, 14640},
                        {"TXT_HD_H", "HEADING HEIGHT", kAny, 14640},
                        {"TXT_SL_HD", "SL HEADING", 2415, 14640}}};

// The label whose text is `text` among the shown ones, or none.
QLabel* captionOf(QWidget* window, const char* text)
{
    // Takes the first match. A label hidden inside the window is passed over, so a hidden one with
    // the same text does not stand in for the caption on the screen.
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->text() == QString::fromUtf8(text) && l->isVisibleTo(window))
            return l;
    return nullptr;
}

// Compares a length measured in pixels with one designed in twips. kAny stands for no expectation:
// nothing is compared, so callers can pass on an optional value without testing it.
void sideAt(PlaceCheck& check, const char* name, const char* side, int pixels, int twips)
{
    if (twips != kAny)
        check.compare(name, QString::fromLatin1(side), nearTwips(pixels, twips), twipsText(twips),
                      pixelsText(pixels));
}

// A box of width kAny is 615 to 630 twips wide; each is 375 high.
void boxSize(PlaceCheck& check, const char* name, const QRect& r, int width)
{
    // The range has one pixel of slack at either end. At 15 twips to the pixel, 615 to 630 twips
    // are 41 to 42 pixels, and widths from 40 to 43 pass.
    if (width != kAny)
        sideAt(check, name, "width", r.width(), width);
    else
        check.compare(name, QStringLiteral("width"),
                      r.width() + 1 >= 615.0 / ui::kTwipsPerPixel &&
                          r.width() - 1 <= 630.0 / ui::kTwipsPerPixel,
                      QStringLiteral("615 to 630 twips"), pixelsText(r.width()));
    sideAt(check, name, "height", r.height(), 375);
}

// The column's boxes at its left, the first at the top of the window's inside plus 360, each
// row the column's gap below the one before; each caption at the column's caption left, on
// its box's row, in the window's colour and whole.
void column(PlaceCheck& check, QWidget* window, const Column& c)
{
    // kAny here means that no box has been measured yet, so the next one found is held to the
    // fixed top of 360 and not to a gap.
    int previousTop = kAny;
    for (const Setting& s : c.settings) {
        QWidget* box = check.control(s.box);
        // A box that is not found leaves previousTop as it was. The next row is then measured from
        // the last box found: with rows of 480 the gap comes out at about 960 and is reported too.
        if (!box)
            continue;
        const QRect r = placeInWindow(box);
        // The setting's own left comes before the column's: 10560 for TXT_HD_FNT_SZ, 12840 for the
        // rest of the middle column.
        sideAt(check, s.box, "left", r.left(), s.boxLeft != kAny ? s.boxLeft : c.boxLeft);
        boxSize(check, s.box, r, s.width);
        if (previousTop == kAny) {
            sideAt(check, s.box, "top", r.top(), 360);
        } else {
            // The gap is turned back into twips and allowed 15 either way, so the left-hand
            // column's 480 passes from 465 to 495, and the range of 435 to 720 from 420 to 735.
            const int gap = ui::twips(r.top() - previousTop);
            check.compare(s.box, QStringLiteral("row below the one before"),
                          gap + 15 >= c.minGap && gap - 15 <= c.maxGap,
                          QStringLiteral("%1 to %2 twips below").arg(c.minGap).arg(c.maxGap),
                          QStringLiteral("%1 twips below").arg(gap));
        }
        // Kept in pixels as measured; only the difference of two tops is converted, so rounding
        // does not add up down the column.
        previousTop = r.top();
        check.labelled(s.caption, 1);
        check.labelLeftOf(s.caption, s.box);
        if (QLabel* label = captionOf(window, s.caption)) {
            sideAt(check, s.caption, "caption left", placeInWindow(label).left(),
                   s.captionLeft != kAny ? s.captionLeft : c.captionLeft);
            // The colour seen behind the label is compared, which catches a caption that paints a
            // background of its own over the window's blue.
            const QColor seen = check.seenBack(label);
            check.compare(s.caption, QStringLiteral("back"), sameColour(seen, kBlue),
                          rgbText(kBlue), rgbText(seen));
        }
    }
}

// Opens a new CONFIGURATION window on a data file of its own for each test, so the typing done in
// one test does not reach the next.
class ConfigurationControlPlaces : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so the tests may use the
        // window without testing the pointer.
        ASSERT_TRUE(file.ok());
        // The sale types are stored before the window is built. SUPPLY is the one that begins with
        // the letter S, which is typed into the type boxes later.
        addCodes(masters::CodeMaster::SaleType, {"CASH SALE", "RETAIL", "SUPPLY"});
        window = std::make_unique<ui::ConfigurationWindow>();
        window->show();
        window->activateWindow();
        // Focus goes to a box once the window is active, and both the focus colour and the typing
        // depend on it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Members are destroyed in reverse order: the window goes first, while the data file and the
    // message scope it may use are still there.
    TestDataFile file;
    ui::ScriptedMessagesScope messages;
    std::unique_ptr<ui::ConfigurationWindow> window;
};

TEST_F(ConfigurationControlPlaces, TheWindowAndItsThreeColumnsStandAsDesigned)
{
    PlaceCheck check(window.get(), "configuration", kKnown);
    check.rows({
        {.control = "window",
         .place = {100, 100, 20500, 10200},
         .back = kBlue,
         .shown = 1,
         .caption = "CONFIGURATION"},
        {.control = "Command7", .place = {120, 360, 1455, 372}, .shown = 1, .caption = "UPDATE"},
        // First in the tab order, the first box holds the focus and its colour.
        {.control = "TXT_PP", .back = kFocusRed, .shown = 1},
        {.control = "TEXTA", .shown = 0},
    });
    // When the focus is elsewhere, the name of the widget that has it is given as what was found,
    // or "none".
    check.compare("TXT_PP", QStringLiteral("focus"),
                  QApplication::focusWidget() == check.control("TXT_PP"),
                  QStringLiteral("the focus"),
                  QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                              : QStringLiteral("none"));
    column(check, window.get(), kLeft);
    column(check, window.get(), kMiddle);
    column(check, window.get(), kRight);

    // Below the left-hand column: the picture's file name, then its top and left on one row.
    check.inOrder("below the left-hand column", {"TXT_H", "TXT_BG_FL", "TXT_BG_TOP"}, false);
    // The last argument of inOrder gives the direction: false for one control below another, true
    // for one to the right of another.
    check.inOrder("right of BG TOP MARGIN", {"TXT_BG_TOP", "TXT_BG_LEFT"}, true);
    // A top of 0 asks for the same top as the anchor's.
    check.beside({{.control = "TXT_BG_LEFT", .anchor = "TXT_BG_TOP", .top = 0}});
    for (const Setting& s : std::vector<Setting>{{"TXT_BG_FL", "BACK GROUND ", 3375},
                                                 {"TXT_BG_TOP", "BG TOP MARGIN"},
                                                 {"TXT_BG_LEFT", "BG LEFT MARGIN"}}) {
        // The size needs the box, but the caption is checked even when the box is missing.
        if (QWidget* box = check.control(s.box))
            boxSize(check, s.box, placeInWindow(box), s.width);
        check.labelled(s.caption, 1);
        check.labelLeftOf(s.caption, s.box);
    }

    // The heading font sizes share one row: the first box at 10560, the other four right of it.
    const std::pair<const char*, int> fontBoxes[] = {{"TXT_HD2_FNT_SZ", 11280},
                                                     {"TXT_HD3_FNT_SZ", 12000},
                                                     {"TXT_HD4_FNT_SZ", 12720},
                                                     {"TXT_HD5_FNT_SZ", 13440}};
    // The other size boxes are placed against this one, so without it there is nothing to line
    // them up with. Their lefts go up in steps of 720 twips, from 10560 to 13440.
    if (check.control("TXT_HD_FNT_SZ")) {
        for (auto [name, left] : fontBoxes) {
            // Just the left is given; the kAny entries leave top, width and height out of this
            // check.
            check.rows({{.control = name, .place = {left, kAny, kAny, kAny}, .shown = 1}});
            check.beside({{.control = name, .anchor = "TXT_HD_FNT_SZ", .top = 0}});
        }
    }
    check.noOverlaps();
}

TEST_F(ConfigurationControlPlaces, ThePosFrameItsDefaultsAndTheirListsStandAsDesigned)
{
    PlaceCheck check(window.get(), "configuration", kKnown);
    check.rows({
        {.control = "Frame1",
         .place = {120, 2400, 8055, 6855},
         .shown = 0,
         .caption = "POS CONFIGURATION"},
    });
    // Shown as the switch shows it, for the colours and places inside it.
    QWidget* pos = check.control("TXT_POS");
    if (!pos)
        return;
    // The keys are sent to a box that already has the focus, as when a user tabs to the switch and
    // types 1.
    pos->setFocus();
    QTest::keyClicks(pos, QStringLiteral("1"));
    QWidget* outer = check.control("Frame1");
    if (!outer || !outer->isVisible())
        return;
    // The place of Frame1 was checked while it was hidden. Now that it is open, its colour and the
    // two frames inside it can be looked at.
    check.rows({
        {.control = "Frame1", .back = kOrange, .caption = "POS CONFIGURATION"},
        {.control = "Frame2", .back = kOrange, .shown = 1, .caption = "SALES  "},
        {.control = "Frame3", .back = kOrange, .shown = 1, .caption = "PURCHASE"},
    });
    check.inOrder("below", {"Frame2", "Frame3"}, false);
    // What one inner frame is expected to hold. switches[i] and names[i] share a row, and the loop
    // below counts by switches alone, so names must have at least as many entries.
    struct FrameRows {
        const char* frame;
        std::vector<std::pair<const char*, const char*>> switches;  // box, caption, at 2280
        std::vector<std::pair<const char*, const char*>> names;     // box, caption, at 4320
        // From top to bottom: each is compared with the one before it. Rows without a pick list,
        // such as TXT_SALE_BILL_SUND, are named here too.
        std::vector<const char*> rowsInOrder;
        std::vector<const char*> lists;
    };
    const FrameRows frames[] = {
        {"Frame2",
         {{"TXT_SALE_FIX", "PARTY  FIXED"}, {"TXT_SALE_TY_FIX", "SALE TYPE FIXED"}},
         {{"TXTNAME_S", "PARTY"}, {"TXTCLP_S", "TYPE"}},
         {"TXT_SALE_FIX", "TXT_SALE_TY_FIX", "TXT_SALE_BILL_SUND", "TXT_PRICE_SALE_FIX"},
         {"WLIST_S", "LIST2"}},
        {"Frame3",
         {{"TXT_PUR_FIX", "PARTY  FIXED"}, {"TXT_PUR_TY_FIX", "PUR TYPE FIXED"}},
         {{"TXTNAME_P", "PARTY"}, {"TXTCLP_P", "TYPE"}},
         {"TXT_PUR_FIX", "TXT_PUR_TY_FIX", "TXT_PUR_BILL_SUND"},
         {"WLIST_P", "LIST2_P"}},
    };
    for (const FrameRows& f : frames) {
        QWidget* frame = check.control(f.frame);
        if (!frame)
            continue;
        // The designed lefts count from the frame's corner. Subtracting it keeps these checks
        // right wherever the frame itself stands in the window.
        const QPoint corner = placeInWindow(frame).topLeft();
        for (size_t i = 0; i < f.switches.size(); ++i) {
            QWidget* sw = check.control(f.switches[i].first);
            QWidget* name = check.control(f.names[i].first);
            if (!sw || !name)
                continue;
            sideAt(check, f.switches[i].first, "left in frame",
                   placeInWindow(sw).left() - corner.x(), 2280);
            sideAt(check, f.names[i].first, "left in frame",
                   placeInWindow(name).left() - corner.x(), 4320);
            sideAt(check, f.names[i].first, "width", placeInWindow(name).width(), 3015);
            check.beside({{.control = f.names[i].first, .anchor = f.switches[i].first, .top = 0}});
            for (auto [box, caption] : {f.switches[i], f.names[i]}) {
                // The caption on its box's row, left of it, at its left in the frame.
                QLabel* label = nullptr;
                // Text alone does not pick out the label, as both frames have a PARTY and a PARTY
                // FIXED. The search therefore stays inside this frame and takes a label whose
                // height range overlaps the box's.
                for (QLabel* l : frame->findChildren<QLabel*>())
                    if (l->text() == QString::fromUtf8(caption)) {
                        const QRect lr = placeInWindow(l), br = placeInWindow(check.control(box));
                        if (lr.top() < br.bottom() && lr.bottom() > br.top())
                            label = l;
                    }
                check.compare(box, QStringLiteral("caption \"%1\" on the row").arg(caption),
                              label != nullptr, QStringLiteral("a label on the box's row"),
                              QStringLiteral("none"));
                if (!label)
                    continue;
                // This compares pointers, not texts. It works because box was copied from the very
                // pair it is compared with. A switch has its caption at 120 in the frame, a name
                // box at 3120.
                const bool isSwitch = box == f.switches[i].first;
                sideAt(check, caption, isSwitch ? "caption left in frame" : "name caption left",
                       placeInWindow(label).left() - corner.x(), isSwitch ? 120 : 3120);
                // Filled by captionFits and passed on as the found value, so a cut caption is
                // reported with what was measured.
                QString need;
                check.compare(caption, QStringLiteral("fits"),
                              PlaceCheck::captionFits(label, label->text(), &need),
                              QStringLiteral("the caption whole"), need);
                const QColor seen = check.seenBack(label);
                check.compare(caption, QStringLiteral("back in frame"), sameColour(seen, kOrange),
                              rgbText(kOrange), rgbText(seen));
            }
        }
        // The first row has nothing above it. Frame2 with its four rows gives three comparisons,
        // Frame3 with its three gives two.
        const char* before = nullptr;
        for (const char* row : f.rowsInOrder) {
            if (before)
                check.inOrder("row below", {before, row}, false);
            before = row;
        }
        // The lists start hidden. Whether they belong to the frame is asked of the widget tree, so
        // a list counts as inside by its parentage and not by where it stands.
        for (const char* list : f.lists) {
            check.rows({{.control = list, .shown = 0}});
            if (QWidget* l = check.control(list))
                check.compare(list, QStringLiteral("in %1").arg(f.frame), frame->isAncestorOf(l),
                              QStringLiteral("inside"), QStringLiteral("outside"));
        }
    }
    // Each list opened as a user opens it: under its box, at the box's left and as wide, 1020
    // high and pink; 350 below the box's top for a party list, a type list moved to 550 by a
    // typed letter and to 400 by Enter in the empty box.
    struct Opening {
        // One way of opening a list: the box typed into, the list it should bring up, the keys,
        // and the list's top in twips below the box's top.
        const char* box;
        const char* list;
        const char* keys;  // "\n": Enter in the emptied box
        int top;
    };
    // In this order: the boxes still empty for the Enters, and a letter in the purchase
    // party box clears the open mark the sale type box's Enter set, which the purchase type
    // box shares.
    const Opening openings[] = {
        {"TXTCLP_S", "LIST2", "\n", 400},   {"TXTNAME_P", "WLIST_P", "S", 350},
        {"TXTCLP_P", "LIST2_P", "\n", 400}, {"TXTNAME_S", "WLIST_S", "S", 350},
        {"TXTCLP_S", "LIST2", "S", 550},    {"TXTCLP_P", "LIST2_P", "S", 550},
    };
    for (const Opening& o : openings) {
        auto* box = qobject_cast<QLineEdit*>(check.control(o.box));
        QWidget* list = check.control(o.list);
        if (!box || !list)
            continue;
        // LIST2 and LIST2_P are each opened twice. Hiding the list first makes sure that being
        // visible afterwards is due to these keys.
        list->hide();
        box->setFocus();
        // Made into a QByteArray so that the characters are compared; two plain char pointers
        // would compare addresses.
        if (QByteArray(o.keys) == "\n") {
            // Enter is meant for an empty box, so text left by an earlier opening would test
            // something else. The openings by Enter therefore stand before the letters typed into
            // the same boxes.
            check.compare(o.box, QStringLiteral("empty before Enter"), box->text().isEmpty(),
                          QStringLiteral("empty"), box->text());
            QTest::keyClick(box, Qt::Key_Return);
        } else {
            QTest::keyClicks(box, QString::fromLatin1(o.keys));
        }
        // The same list can be opened in two ways with different tops, so the way is part of the
        // name: "LIST2 by Enter" is expected at 400, "LIST2 by a letter" at 550.
        const std::string opened =
            std::string(o.list) + " by " + (QByteArray(o.keys) == "\n" ? "Enter" : "a letter");
        check.compare(opened.c_str(), QStringLiteral("shown"), list->isVisible(),
                      QStringLiteral("shown"),
                      list->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"));
        // A list that did not open has been reported by now, and its place would say nothing.
        if (!list->isVisible())
            continue;
        const QRect l = placeInWindow(list), b = placeInWindow(box);
        // Measured from the box and not from the frame, since the list has to follow the box it
        // belongs to.
        sideAt(check, opened.c_str(), "left from the box", l.left() - b.left(), 0);
        sideAt(check, opened.c_str(), "top from the box", l.top() - b.top(), o.top);
        sideAt(check, opened.c_str(), "width", l.width(), 3015);
        sideAt(check, opened.c_str(), "height", l.height(), 1020);
        const QColor seen = check.seenBack(list);
        check.compare(opened.c_str(), QStringLiteral("back"), sameColour(seen, kPink),
                      rgbText(kPink), rgbText(seen));
        // The list is put away before the next box is used, and none is left open over other
        // controls when noOverlaps runs.
        list->hide();
    }
    check.noOverlaps();
}

// The COMPANY DETAILS window: its two panels, each box at its row and width inside its panel
// with its label on the row at the panel's left, SAVE below the left panel.
TEST(CompanyDetailsPlaces, TheWindowAndItsTwoPanelsStandAsDesigned)
{
    // Declared before the window, so the data file outlives it.
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    ui::CompanyDetailsWindow window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    PlaceCheck check(&window, "company details", kKnown);
    check.rows({
        {.control = "window", .place = {100, 600, 19500, 9500}, .back = kBlue, .shown = 1},
        {.control = "Frame2",
         .place = {360, 240, 9135, 6975},
         .fore = rgb(128, 0, 0),
         .shown = 1,
         .caption = "Address Info"},
        {.control = "Frame1",
         .place = {9840, 240, 9135, 6975},
         .fore = rgb(128, 0, 0),
         .shown = 1,
         .caption = "Address Info"},
        {.control = "Command1", .place = {4320, 7440, 975, 495}, .shown = 1, .caption = "SAVE"},
    });
    // One box with its label, measured in twips from the panel's corner. The two default lefts
    // serve all rows but INVOICE SERIES, which stands to the right of another box.
    struct Row {
        const char* frame;
        int top;
        const char* caption;  // nullptr: no label
        const char* box;
        int width;
        int labelLeft = 240;
        int boxLeft = 2400;
    };
    // LOGO FILE and INVOICE SERIES share the last row of the left panel. The logo box ends at 2400
    // + 2415 = 4815, before the series label at 5040, and the series box ends at 6960 + 1935 =
    // 8895, inside the panel's 9135.
    const Row rows[] = {
        {"Frame2", 480, "COMPANY NAME", "TXT_COMP", 5175},
        {"Frame2", 960, "FINANCIAL YEAR", "TXTAD1", 5175},
        {"Frame2", 1440, "Address", "TXTAD2", 5175},
        {"Frame2", 1920, nullptr, "TXTAD3", 5175},
        {"Frame2", 2400, "D.L.NO/FASI NO", "TXTAD4", 5175},
        {"Frame2", 2880, "District/State", "txt_dist_state", 3735},
        {"Frame2", 3360, "Mobile No", "TXTMOBILE", 3735},
        {"Frame2", 3840, "E-Mail", "TXTEMAIL", 5175},
        {"Frame2", 4335, "IT PAN", "TXTIT", 3735},
        {"Frame2", 4830, "GSTIN NO", "TXTLST", 3735},
        {"Frame2", 5325, "BANK DETAILS", "TXTCST", 3735},
        {"Frame2", 5835, "TIN NO", "TXTTIN", 3735},
        {"Frame2", 6330, "LOGO FILE", "TXT_LOGO", 2415},
        {"Frame2", 6360, "INVOICE SERIES", "TXT_INV_SER", 1935, 5040, 6960},
        {"Frame1", 480, "TM1", "TXT_TM1", 6255},
        {"Frame1", 960, "TM2", "TXT_TM2", 6255},
        {"Frame1", 1440, "TM3", "TXT_TM3", 6255},
        {"Frame1", 1920, "TM4", "TXT_TM4", 6255},
    };
    for (const Row& r : rows) {
        QWidget* frame = check.control(r.frame);
        QWidget* box = check.control(r.box);
        if (!frame || !box)
            continue;
        const QPoint corner = placeInWindow(frame).topLeft();
        // Moves the box's place from window to panel coordinates, so that it can be compared with
        // the table directly; the label below is moved in the same way.
        const QRect b = placeInWindow(box).translated(-corner);
        sideAt(check, r.box, "left in panel", b.left(), r.boxLeft);
        sideAt(check, r.box, "top in panel", b.top(), r.top);
        sideAt(check, r.box, "width", b.width(), r.width);
        sideAt(check, r.box, "height", b.height(), 300);
        check.compare(r.box, QStringLiteral("in %1").arg(r.frame), frame->isAncestorOf(box),
                      QStringLiteral("inside"), QStringLiteral("outside"));
        // TXTAD3 continues the address of the row above and has no label. Its box has been checked
        // by this point, and the rest of the loop is about labels.
        if (!r.caption)
            continue;
        QLabel* label = nullptr;
        // Within one panel each caption in the table occurs once, so the text is enough to find
        // the label. Whether it is on the right row is a check of its own further down.
        for (QLabel* l : frame->findChildren<QLabel*>())
            if (l->text() == QString::fromUtf8(r.caption))
                label = l;
        check.compare(r.caption, QStringLiteral("label"), label != nullptr,
                      QStringLiteral("a label in the panel"), QStringLiteral("none"));
        if (!label)
            continue;
        const QRect l = placeInWindow(label).translated(-corner);
        sideAt(check, r.caption, "left in panel", l.left(), r.labelLeft);
        // The label and the box need to overlap in height, not share a top, as a label is usually
        // lower than its box.
        check.compare(r.caption, QStringLiteral("on the box's row"),
                      l.top() < b.bottom() && l.bottom() > b.top(), QStringLiteral("on the row"),
                      QStringLiteral("label %1..%2, box %3..%4")
                          .arg(l.top())
                          .arg(l.bottom())
                          .arg(b.top())
                          .arg(b.bottom()));
        const QFont f = label->font();
        // The slack lets through sizes a little off through rounding, between 9.45 and 10.05
        // points. A font set in pixels reports a point size of -1 and fails.
        check.compare(r.caption, QStringLiteral("font"),
                      std::abs(f.pointSizeF() - 9.75) < 0.3 && f.bold(),
                      QStringLiteral("9.75 pt bold"),
                      QStringLiteral("%1 pt%2").arg(f.pointSizeF()).arg(f.bold() ? " bold" : ""));
        // Written in the system's tooltip-background colour, whatever the scheme makes it.
        const QColor tip = QApplication::palette().color(QPalette::ToolTipBase);
        // The colour is read through the label's own foreground role, since a label can be told to
        // write with a role other than the usual one for window text.
        const QColor ink = label->palette().color(label->foregroundRole());
        check.compare(r.caption, QStringLiteral("fore"), ink.rgb() == tip.rgb(), rgbText(tip),
                      rgbText(ink));
        QString need;
        check.compare(r.caption, QStringLiteral("fits"),
                      PlaceCheck::captionFits(label, label->text(), &need),
                      QStringLiteral("the caption whole"), need);
    }
    check.noOverlaps();
}

}  // namespace
}  // namespace lekha::test
