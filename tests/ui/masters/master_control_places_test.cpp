// The account and product masters, the account and product lists and the search dialog as the
// user opens them: each at the place and size its window is designed with (twips read back
// through the program's rule), its controls in their colours, shown or hidden, their captions
// whole, in the arrangement the design gives, and each grid of the shape its window builds.

#include "support/control_places.h"
#include "support/typed_controls.h"
#include "support/window_places.h"
#include "ui/entry/control_places_fixture.h"
#include "ui/kit/window_openers.h"
#include "ui/masters/account_master_window.h"
#include "ui/masters/product_list_window.h"
#include "ui/masters/product_master_window.h"
#include "ui/masters/search_dialog.h"

#include <QGroupBox>
#include <QToolTip>

namespace lekha::test {
namespace {

// The differences found and left for a mend (window, control, aspect, kind), as in the other
// tables of places: "a" a user meets it; "unseen", "b ...", "c ...", "name ...".
constexpr KnownDifference kKnown[] = {
    // Sized by their layout to the caption: drawn whole, a pixel or two inside the rule's margins.
    {"account list", "Command1", "fits", "unseen: the caption is drawn whole"},
    {"account list", "Command2", "fits", "unseen: the caption is drawn whole"},
    {"product list", "Command2", "fits", "unseen: the caption is drawn whole"},
    {"product list", "Command4", "fits", "unseen: the caption is drawn whole"},
};

inline constexpr int kBoxBack = rgb(192, 192, 255);
inline constexpr int kListBack = rgb(255, 192, 255);
inline constexpr int kListsBack = rgb(230, 230, 249);

class MasterPlacesTest : public MasterWindowTest {
protected:
    // The lists' cursor: the cell it stands on wears RGB(125,125,255).
    static void cursorColour(PlaceCheck& check)
    {
        auto* grid = qobject_cast<ui::Grid*>(check.control("MF2"));
        if (!grid)
            return;
        const QColor c = grid->cellColour(grid->row(), grid->col());
        check.compare(
            "MF2", QStringLiteral("current cell"), sameColour(c, rgb(125, 125, 255)),
            rgbText(rgb(125, 125, 255)),
            QStringLiteral("%1 at %2,%3").arg(rgbText(c)).arg(grid->row()).arg(grid->col()));
    }
    // The window as the menu opens it, activated.
    QWidget* openByMenu(const char* name)
    {
        EXPECT_TRUE(ui::WindowOpeners::open(QString::fromLatin1(name)));
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() &&
                w->objectName().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
                activate(w);
                return w;
            }
        ADD_FAILURE() << name << " not shown";
        return nullptr;
    }
    // The frame with this title, as its window shows it, its name not given.
    static QGroupBox* frameTitled(PlaceCheck& check, QWidget* w, const char* title, int back)
    {
        QGroupBox* frame = nullptr;
        for (QGroupBox* g : w->findChildren<QGroupBox*>())
            if (g->title() == QLatin1String(title))
                frame = g;
        check.compare(title, QStringLiteral("frame"), frame && frame->isVisibleTo(w),
                      QStringLiteral("a shown frame"),
                      frame ? QStringLiteral("hidden") : QStringLiteral("none"));
        if (!frame)
            return nullptr;
        const QColor seen = check.seenBack(frame);
        check.compare(title, QStringLiteral("back"), sameColour(seen, back), rgbText(back),
                      rgbText(seen));
        const QColor fore = frame->palette().color(frame->foregroundRole());
        check.compare(title, QStringLiteral("fore"), fore == Qt::black, rgbText(kBlack),
                      rgbText(fore));
        return frame;
    }
};

constexpr const char* kAccountCaptions[] = {"Name",      "Code",   "Group",          "Op. Bal",
                                            "(Rs.)",     "Dr/Cr",  "PRODUCT GROUP",  "Address",
                                            "District",  "State",  "Tel. No.",       "PRINT NAME",
                                            "Mobile No", "E-Mail", "Contact person", "IT PAN",
                                            "GSTIN NO",  "DL NO",  "STATE CODE"};

TEST_F(MasterPlacesTest, TheAccountMasterStandsAsDesigned)
{
    QWidget* w = openByMenu("FRMACN");
    ASSERT_NE(w, nullptr);
    PlaceCheck check(w, "account master", kKnown);
    const int back = rgb(203, 228, 220);
    QGroupBox* general = frameTitled(check, w, "General Info", back);
    QGroupBox* address = frameTitled(check, w, "Address Info", back);
    check.rows(joined({
        {{.control = "window",
          .place = {100, 600, 14500, 9500},
          .back = back,
          .caption = "ACCOUNT MASTER"},
         // The name box holds the focus as the window opens.
         {.control = "TXTCNAME", .back = kFocusRed, .shown = 1},
         {.control = "Command1", .shown = 1, .caption = "SAVE"},
         {.control = "Command3", .shown = 1, .caption = "QUIT"},
         {.control = "Command7", .shown = 1, .caption = "DELETE"},
         {.control = "Command6", .shown = 1, .caption = "SHEDULE"},
         {.control = "Command5", .shown = 0, .caption = "DELETE STUDENT"},
         {.control = "Command4", .shown = 0, .caption = "UPDATE code"},
         {.control = "Command2", .shown = 0, .caption = "UPDATE OP ZERO"},
         {.control = "CMDC", .shown = 0, .caption = "CREATE NEW"},
         {.control = "CMDD", .shown = 0, .caption = "DELETE"}},
        shownRows({"TXTCODE", "TXTGROUP", "TXTOPBAL", "TXTDC", "TXT_P_GROUP", "TXTAD1", "TXTAD2",
                   "TXTAD3", "TXTAD4", "TXTTEL", "TXTFAX", "TXTMOBILE", "TXTEMAIL", "TXTCP",
                   "TXTIT", "TXTLST", "TXTCST", "TXTTIN"},
                  true),
        shownRows({"List1", "GLIST", "LIST2", "TEXTA", "TXTETY", "Text1"}, false),
    }));
    // The two frames side by side, the buttons in a row below them.
    if (general && address) {
        const QRect g = placeInWindow(general), a = placeInWindow(address);
        const QRect save = placeInWindow(check.control("Command1"));
        check.compare("Address Info", QStringLiteral("right of General Info"),
                      a.left() >= g.right() && a.top() < g.bottom() && a.bottom() > g.top(),
                      QStringLiteral("beside it"),
                      QStringLiteral("at %1,%2 against %3,%4")
                          .arg(a.left())
                          .arg(a.top())
                          .arg(g.left())
                          .arg(g.top()));
        check.compare("Command1", QStringLiteral("below the frames"),
                      save.top() >= std::max(g.bottom(), a.bottom()),
                      QStringLiteral("below %1").arg(std::max(g.bottom(), a.bottom())),
                      pixelsText(save.top()));
    }
    for (const char* caption : kAccountCaptions)
        check.labelled(caption, 1, {}, back, kBlack);
    // Each caption on its box's line, left of it.
    for (const auto& [caption, box] :
         {std::pair{"Name", "TXTCNAME"}, std::pair{"Code", "TXTCODE"},
          std::pair{"Group", "TXTGROUP"}, std::pair{"Op. Bal", "TXTOPBAL"},
          std::pair{"Dr/Cr", "TXTDC"}, std::pair{"PRODUCT GROUP", "TXT_P_GROUP"},
          std::pair{"Address", "TXTAD1"}, std::pair{"District", "TXTAD3"},
          std::pair{"State", "TXTAD4"}, std::pair{"Tel. No.", "TXTTEL"},
          std::pair{"PRINT NAME", "TXTFAX"}, std::pair{"Mobile No", "TXTMOBILE"},
          std::pair{"E-Mail", "TXTEMAIL"}, std::pair{"Contact person", "TXTCP"},
          std::pair{"IT PAN", "TXTIT"}, std::pair{"GSTIN NO", "TXTLST"},
          std::pair{"DL NO", "TXTCST"}, std::pair{"STATE CODE", "TXTTIN"}})
        check.labelLeftOf(caption, box);
    check.inOrder("general rows", {"TXTCNAME", "TXTCODE", "TXTGROUP", "TXTOPBAL", "TXT_P_GROUP"},
                  false);
    check.inOrder("side on the balance's row", {"TXTOPBAL", "TXTDC"}, true);
    check.beside({{.control = "TXTDC", .anchor = "TXTOPBAL", .top = 0}});
    check.inOrder("address rows",
                  {"TXTAD1", "TXTAD2", "TXTAD3", "TXTAD4", "TXTTEL", "TXTFAX", "TXTMOBILE",
                   "TXTEMAIL", "TXTCP", "TXTIT", "TXTLST", "TXTCST", "TXTTIN"},
                  false);
    check.inOrder("address right of general", {"TXTCNAME", "TXTAD1"}, true);
    check.inOrder("button row", {"Command1", "Command3", "Command7", "Command6"}, true);
    check.noOverlaps();
    // The district list right under the District box, as wide as it; the group list 350
    // below the group box's top; each as a key typed in its box shows it.
    // A name first: the name box keeps the focus while it is empty.
    keys(QStringLiteral("Zed Traders\n"));
    // The product-group list under its box.
    controlsOf<ui::AccountMasterWindow>(w).productGroup.setFocus();
    type(QStringLiteral("R"));
    check.rows({{.control = "GLIST", .shown = 1}});
    check.inOrder("product-group list under its box", {"TXT_P_GROUP", "GLIST"}, false);
    controlsOf<ui::AccountMasterWindow>(w).district.setFocus();
    type(QStringLiteral("M"));
    check.rows({{.control = "LIST2", .shown = 1}});
    check.under("LIST2", "TXTAD3", kAny, true);
    // Shown, the district list covers the boxes under it down to the mobile box.
    if (QWidget* list = check.control("LIST2"))
        for (const char* below : {"TXTAD4", "TXTTEL", "TXTFAX"}) {
            QWidget* b = check.control(below);
            if (!b)
                continue;
            const QRect l = placeInWindow(list), r = placeInWindow(b);
            check.compare("LIST2", QStringLiteral("over %1").arg(below), l.intersects(r),
                          QStringLiteral("over it"),
                          QStringLiteral("list %1 to %2, box at %3")
                              .arg(l.top())
                              .arg(l.bottom())
                              .arg(r.top()));
        }
    controlsOf<ui::AccountMasterWindow>(w).group.setFocus();
    type(QStringLiteral("S"));
    check.rows({{.control = "List1", .shown = 1}});
    check.under("List1", "TXTGROUP", 350, false);
}

TEST_F(MasterPlacesTest, TheAccountListStandsAsDesigned)
{
    QWidget* w = openByMenu("FRMACLISTN");
    ASSERT_NE(w, nullptr);
    PlaceCheck check(w, "account list", kKnown);
    check.rows({
        {.control = "window",
         .place = {100, 600, 15000, 10000},
         .back = kListsBack,
         .caption = "REPORT"},
        {.control = "LBLHD1", .back = kListsBack, .shown = 1, .caption = "LIST OF ACCOUNTS"},
        {.control = "LBLHD2", .back = kListsBack, .shown = 1, .caption = ""},
        {.control = "Label17", .back = kListsBack, .shown = 1, .caption = "District"},
        {.control = "Label18", .back = kListsBack, .shown = 1, .caption = "State"},
        {.control = "Label19", .back = kListsBack, .shown = 1, .caption = "PRODUCT GROUP"},
        {.control = "TXTAD3", .shown = 1},
        {.control = "TXTAD4", .shown = 1},
        {.control = "TXT_P_GROUP", .shown = 1},
        {.control = "LIST2", .shown = 0},
        {.control = "GLIST", .shown = 0},
        {.control = "TEXTA", .shown = 0},
        // After the activation's full fill, under the two balance columns.
        {.control = "LBLDBTOT", .place = {.left = 9100}, .shown = 1},
        {.control = "LBLCBTOT", .place = {.left = 11100}, .back = kListsBack, .shown = 1},
        {.control = "Command1", .shown = 1, .caption = "EXPORT AREA  WISE"},
        {.control = "Command2", .shown = 1, .caption = "EXPORT TO EXCEL"},
    });
    check.grids({{"MF2",
                  2000,
                  11,
                  {"SL", "NAME", "ALIAS/CODE", "GROUP", "OP BAL(Dr.)", "OP BAL(Cr.)", "MOBILE NO.",
                   "EMAIL ID", "ADDRESS1", "ADDRESS2", "ADDRESS3"},
                  {{0, 500},
                   {1, 4000},
                   {2, 1500},
                   {3, 2500},
                   {4, 2000},
                   {5, 2000},
                   {6, 1500},
                   {7, 4000},
                   {8, 3000},
                   {9, 3000},
                   {10, 3000}},
                  // The window's width less 2000.
                  {.width = 13000},
                  kAny,
                  1999}});
    cursorColour(check);
    check.noOverlaps();
}

TEST_F(MasterPlacesTest, TheProductListStandsAsDesigned)
{
    QWidget* w = openByMenu("FRMPDLIST");
    ASSERT_NE(w, nullptr);
    PlaceCheck check(w, "product list", kKnown);
    check.rows({
        {.control = "window",
         .place = {100, 600, 19000, 10000},
         .back = kListsBack,
         .caption = "REPORT"},
        {.control = "LBLHD1", .back = kListsBack, .shown = 1, .caption = "List of Items"},
        {.control = "Command3", .shown = 1, .caption = "MENU "},
        {.control = "Command2", .shown = 1, .caption = "EXPORT TO EXCEL"},
        {.control = "Command4", .shown = 1, .caption = "PRODUCT IMPORT FROM EXCE4L"},
        {.control = "Frame1", .shown = 0, .caption = "EXCEL ROW  INFO"},
        {.control = "TXT_S_ROW", .shown = 0},
        {.control = "TXT_E_ROW", .shown = 0},
        {.control = "Command5", .shown = 0, .caption = "START IMPORTING"},
        {.control = "Command6", .shown = 0, .caption = "VIEW ECEL FILE "},
        {.control = "TEXTA", .shown = 0},
    });
    check.grids({{"MF2",
                  500,
                  7,
                  {"SL", "NAME", "HSN CODE", "ALIAS/CODE", "OP_STOCK", "PRICE", "TAX"},
                  {{0, 500}, {1, 4000}, {2, 1500}, {3, 1500}, {4, 1500}, {5, 1500}},
                  {},
                  kAny,
                  499,
                  300}});
    cursorColour(check);
    check.noOverlaps();
}

// The main column of the product master, top to bottom, each box with its caption.
constexpr std::pair<const char*, const char*> kProductColumn[] = {
    {"TXTCODE", "PRODUCT CODE "},
    {"TXTNAME", "PRODUCT NAME"},
    {"TXTOPBAL", "OP STOCK (MAIN UNIT)"},
    {"TXT_OP_AMT", "OP STOCK (VALUE)"},
    {"txtpr", "PRICE"},
    {"TXTHSN", "HSN/SAC CODE FOR GST"},
    {"txttx", "TAX"},
    {"TXTDISP", "DISCOUNT %"},
    {"TXTUN", "MAIN UNIT"},
    {"TXTBRAND", "BRAND"},
    {"TXTGROUP", "GROUP"},
    {"TXTREOD", "REORDER LABLE"},
};

TEST_F(MasterPlacesTest, TheProductMasterStandsAsDesigned)
{
    addCodes(masters::CodeMaster::Unit, {"PCS", "KGS"});
    addCodes(masters::CodeMaster::BrandName, {"Rex"});
    QWidget* w = openByMenu("FRMSC");
    ASSERT_NE(w, nullptr);
    PlaceCheck check(w, "product master", kKnown);
    std::vector<ControlRow> boxes;
    for (const auto& [box, caption] : kProductColumn)
        // The code box holds the focus as the window opens; the others wear the opening colour.
        boxes.push_back(
            {.control = box,
             .back = QLatin1String(box) == QLatin1String("TXTCODE") ? kFocusRed : kBoxBack,
             .shown = 1});
    check.rows(joined({
        {{.control = "window", .place = {1, 1, 13500, 10000}, .caption = "PRODUCT MASTER"},
         {.control = "TXT_MRP", .back = kBoxBack, .shown = 1},
         {.control = "TXTAL_YN", .back = kBoxBack, .shown = 1},
         {.control = "TXT_PD_TY", .back = kBoxBack, .shown = 1},
         {.control = "Frame2", .shown = 0, .caption = "ALTERNET UNIT"},
         {.control = "Frame3", .shown = 1, .caption = "ITEM TAX DETAILS"},
         {.control = "Frame1", .shown = 1},
         {.control = "LBLCGSTP", .shown = 1, .caption = ""},
         {.control = "LBLSGSTP", .shown = 1, .caption = ""},
         {.control = "LBLIGSTP", .shown = 1, .caption = ""},
         {.control = "Command1", .shown = 1, .caption = "SAVE"},
         {.control = "Command2", .shown = 1, .caption = "UPDATE"},
         {.control = "Command3", .shown = 1, .caption = "DELETE"},
         {.control = "Command4", .shown = 1, .caption = "EXIT"},
         {.control = "Command5", .shown = 1, .caption = "FIND"},
         {.control = "Command6", .shown = 1, .caption = "LIST"},
         {.control = "TEXTA", .shown = 0},
         // The lists hidden under their boxes, in the lists' colour.
         {.control = "ULIST", .back = kListBack, .shown = 0},
         {.control = "BLIST", .back = kListBack, .shown = 0},
         {.control = "GLIST", .back = kListBack, .shown = 0},
         {.control = "AULIST", .back = kListBack, .shown = 0},
         {.control = "CON_TY", .back = kListBack, .shown = 0},
         {.control = "TXTAUN", .back = kBoxBack},
         {.control = "TXTCNVF", .back = kBoxBack},
         {.control = "TXTCNV_TY", .back = kBoxBack},
         {.control = "TXTALT_OP", .back = kBoxBack}},
        boxes,
    }));
    for (const auto& [box, caption] : kProductColumn) {
        check.labelled(caption, 1);
        check.labelLeftOf(caption, box);
    }
    for (const char* caption : {"M R P", "ALTERNET UNIT", "STOCK ITEM", "Rate of Tax ( CGST )",
                                "Rate of Tax ( SGST )", "Rate of Tax ( IGST )"})
        check.labelled(caption, 1);
    for (const char* caption : {"CONV. FACTOR", "CONV. TYPE", "OP STOCK (ALT UNIT)"})
        check.labelled(caption, 0);
    // One under the other; the M R P, the switch and the stock-item flag to the right on
    // their rows; the alternate-unit frame at the right, the tax details under the TAX row,
    // the buttons' frame below the column and LIST beside it.
    std::vector<const char*> column;
    for (const auto& [box, caption] : kProductColumn)
        column.push_back(box);
    for (size_t i = 1; i < column.size(); ++i)
        check.inOrder("the column", {column[i - 1], column[i]}, false);
    for (const auto& [right, row] : {std::pair{"TXT_MRP", "txtpr"}, std::pair{"TXTAL_YN", "TXTUN"},
                                     std::pair{"TXT_PD_TY", "TXTREOD"}}) {
        check.inOrder("right on its row", {row, right}, true);
        check.beside({{.control = right, .anchor = row, .top = 0}});
    }
    check.inOrder("alternate unit at the right", {"TXT_MRP", "Frame2"}, true);
    check.inOrder("tax details under the tax", {"txttx", "Frame3"}, false);
    check.inOrder("buttons below the column", {"TXTREOD", "Frame1"}, false);
    check.inOrder("LIST beside the buttons", {"Command5", "Command6"}, true);
    check.noOverlaps();
    // Each list as a key typed in its box shows it: 350 below the box's top, at its left
    // edge, at the design's size; the second-unit boxes once Y has shown their frame.
    struct ListRow {
        const char* box;
        const char* list;
        int width;
        int height;
        const char* typed;
    };
    const ListRow lists[] = {{"TXTUN", "ULIST", 1215, 1740, "P"},
                             {"TXTBRAND", "BLIST", 2775, 1740, "R"},
                             {"TXTGROUP", "GLIST", 2775, 1740, "R"},
                             {"TXTAUN", "AULIST", 1215, 780, "K"},
                             {"TXTCNV_TY", "CON_TY", 1215, 780, "K"}};
    for (const ListRow& l : lists) {
        if (QLatin1String(l.box) == QLatin1String("TXTAUN")) {
            controlsOf<ui::ProductMasterWindow>(w).altYn.setFocus();
            type(QStringLiteral("Y"));
            check.rows({{.control = "Frame2", .shown = 1}});
        }
        box(l.box)->setFocus();
        type(QString::fromLatin1(l.typed));
        check.rows(
            {{.control = l.list, .place = {.width = l.width, .height = l.height}, .shown = 1}});
        check.under(l.list, l.box, 350, false);
    }
    // The second-unit frame holds its boxes and both its lists; the tax frame its three rates;
    // the buttons' frame all but LIST, which stands beside it.
    check.within("Frame2", {"TXTAUN", "TXTCNVF", "TXTCNV_TY", "TXTALT_OP", "AULIST", "CON_TY"});
    check.within("Frame3", {"LBLCGSTP", "LBLSGSTP", "LBLIGSTP"});
    check.within("Frame1", {"Command1", "Command2", "Command3", "Command4", "Command5"});
    if (QWidget* list = check.control("Command6"))
        if (QWidget* frame = check.control("Frame1"))
            check.compare("Command6", QStringLiteral("beside Frame1"),
                          !placeInWindow(frame).intersects(placeInWindow(list)),
                          QStringLiteral("outside the frame"), QStringLiteral("inside it"));
}

TEST_F(MasterPlacesTest, TheSearchDialogStandsWhereFindPutsIt)
{
    QWidget* master = openByMenu("FRMCC");
    ASSERT_NE(master, nullptr);
    QTest::mouseClick(&controlsOf<ui::CodeMasterWindow>(master).find, Qt::LeftButton);
    ui::SearchDialog* search = ui::SearchDialog::find();
    ASSERT_NE(search, nullptr);
    activate(search);
    PlaceCheck check(search, "search", kKnown);
    const QRect m = placeInWindow(master);
    check.rows({
        {.control = "window",
         .place = {ui::twips(m.left()) + 4000, ui::twips(m.top()) + 900, 7000, 5000},
         .back = rgb(138, 255, 255),
         .caption = "SEARCH"},
        {.control = "CmbFind", .place = {.top = 240, .width = 6465, .height = 3540}, .shown = 1},
    });
    check.labelled("Type in the Keyword to find", 1);
    // The edit line and its list in MS Sans Serif 9.75 bold.
    for (QWidget* part :
         {static_cast<QWidget*>(search->editLine()), static_cast<QWidget*>(search->list())}) {
        const QFont f = part->font();
        check.compare("CmbFind", QStringLiteral("font of %1").arg(part->metaObject()->className()),
                      std::abs(f.pointSizeF() - 9.75) < 0.3 && f.bold(),
                      QStringLiteral("9.75 pt bold"),
                      QStringLiteral("%1 %2 pt%3")
                          .arg(f.family())
                          .arg(f.pointSizeF())
                          .arg(f.bold() ? " bold" : ""));
    }
    // Dark blue on the desktop's tooltip colour, the list always open right under the edit
    // line, both within the combo's place.
    const QColor tipBack = QToolTip::palette().color(QPalette::ToolTipBase);
    for (QWidget* part :
         {static_cast<QWidget*>(search->editLine()), static_cast<QWidget*>(search->list())}) {
        const char* what = part->metaObject()->className();
        const QColor fore = part->palette().color(QPalette::Text);
        check.compare("CmbFind", QStringLiteral("text colour of %1").arg(what),
                      fore.blue() >= 96 && fore.red() <= 64 && fore.green() <= 64,
                      QStringLiteral("dark blue"), rgbText(fore));
        const QColor back = part->palette().color(QPalette::Base);
        check.compare("CmbFind", QStringLiteral("back colour of %1").arg(what),
                      sameColour(back, rgb(tipBack.red(), tipBack.green(), tipBack.blue())),
                      rgbText(tipBack), rgbText(back));
        check.compare(
            "CmbFind", QStringLiteral("%1 shown").arg(what), part->isVisibleTo(search),
            QStringLiteral("shown"),
            part->isVisibleTo(search) ? QStringLiteral("shown") : QStringLiteral("hidden"));
    }
    const QRect edit = placeInWindow(search->editLine()), list = placeInWindow(search->list());
    const QRect combo = placeInWindow(check.control("CmbFind"));
    check.compare(
        "CmbFind", QStringLiteral("list under the edit line"),
        std::abs(list.top() - edit.bottom() - 1) <= 2 && std::abs(list.left() - edit.left()) <= 1,
        QStringLiteral("at %1,%2").arg(edit.left()).arg(edit.bottom() + 1),
        QStringLiteral("at %1,%2").arg(list.left()).arg(list.top()));
    check.compare("CmbFind", QStringLiteral("edit line and list inside"),
                  combo.contains(edit) && combo.contains(list),
                  QStringLiteral("within %1,%2 %3x%4")
                      .arg(combo.left())
                      .arg(combo.top())
                      .arg(combo.width())
                      .arg(combo.height()),
                  QStringLiteral("edit %1,%2 %3x%4, list %5,%6 %7x%8")
                      .arg(edit.left())
                      .arg(edit.top())
                      .arg(edit.width())
                      .arg(edit.height())
                      .arg(list.left())
                      .arg(list.top())
                      .arg(list.width())
                      .arg(list.height()));
}

// MENU rebuilds the grid as the group list; coming back to the window shows the item list again.
TEST_F(MasterPlacesTest, TheProductListsGroupListTakesItsOwnHeadingsAndWidths)
{
    QWidget* w = openByMenu("FRMPDLIST");
    ASSERT_NE(w, nullptr);
    PlaceCheck check(w, "product list", kKnown);
    QTest::mouseClick(&controlsOf<ui::ProductListWindow>(w).menu, Qt::LeftButton);
    check.rows({{.control = "LBLHD1", .shown = 1, .caption = "List of Product"}});
    check.grids({{"MF2",
                  500,
                  7,
                  {"SL", "NAME", "ALIAS/CODE", "PRICE", "GROUP", "", ""},
                  {{0, 500}, {1, 4000}, {2, 1500}, {3, 1500}, {4, 1500}, {5, 1500}},
                  {},
                  kAny,
                  499}});
    // The user goes to another window and comes back.
    QWidget other;
    other.show();
    activate(&other);
    activate(w);
    check.rows({{.control = "LBLHD1", .shown = 1, .caption = "List of Items"}});
    check.grids({{"MF2",
                  500,
                  7,
                  {"SL", "NAME", "HSN CODE", "ALIAS/CODE", "OP_STOCK", "PRICE", "TAX"},
                  {{0, 500}, {1, 4000}, {2, 1500}, {3, 1500}, {4, 1500}, {5, 1500}},
                  {},
                  kAny,
                  499}});
}

// The buttons that the masters colour by the focus turn RGB(255,204,204) while they hold it and
// RGB(240,240,240) once it leaves them; the others keep their colour.
TEST_F(MasterPlacesTest, EachMastersButtonsTakeTheFocusColoursTheirDesignGives)
{
    struct Row {
        const char* window;
        const char* away;
        std::initializer_list<const char*> coloured;
        std::initializer_list<const char*> plain;
    };
    const Row rows[] = {
        {"FRMACN", "TXTCNAME", {"Command1", "Command3", "Command7"}, {"Command6"}},
        {"FRMSC",
         "TXTNAME",
         {"Command1", "Command2", "Command3", "Command4", "Command5"},
         {"Command6"}},
        {"FRMCC", "TXTNAME", {"Command1", "Command2", "Command3", "Command4", "Command5"}, {}},
        {"FRMCLA", "TXTNAME", {"Command1", "Command2", "Command3", "Command4", "Command5"}, {}},
        {"FRMGM", "TXTNAME", {}, {"Command1", "Command2", "Command3", "Command4", "Command5"}},
        {"FRMFC", "TXTNAME", {"Command1", "Command2", "Command3", "Command4", "Command5"}, {}},
        {"frmuna", "TXTNAME", {"Command1", "Command2", "Command3", "Command4", "Command5"}, {}},
        {"FRMFNA", "TXTNAME", {"Command1", "Command2", "Command3", "Command4", "Command5"}, {}},
        {"FRMSUBA", "TXTNAME", {"Command1", "Command2", "Command3", "Command4", "Command5"}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.window);
        QWidget* w = openByMenu(row.window);
        ASSERT_NE(w, nullptr);
        PlaceCheck check(w, row.window, kKnown);
        // The account master keeps the focus in its name box while the box is empty.
        if (QLatin1String(row.window) == QLatin1String("FRMACN"))
            type(QStringLiteral("Zed Traders"));
        check.focusColours(row.coloured, row.away, rgb(255, 204, 204), rgb(240, 240, 240));
        check.focusColours(row.plain, row.away, kAny, kAny);
        ui::Windows::closeAll();
    }
}

// Each master and list, moved and shrunk by the user, stands at its own place and size again
// when the user comes back to it from another window.
TEST_F(MasterPlacesTest, EachMasterTakesItsPlaceAgainWhenTheUserComesBack)
{
    struct Row {
        const char* window;
        Twips place;
    };
    const Row rows[] = {
        {"FRMACN", {100, 600, 14500, 9500}},     {"FRMACLISTN", {100, 600, 15000, 10000}},
        {"FRMPDLIST", {100, 600, 19000, 10000}}, {"FRMSC", {1, 1, 13500, 10000}},
        {"FRMCC", {1, 1, 7000, 4000}},           {"FRMCLA", {1, 1, 7000, 4000}},
        {"FRMGM", {1, 1, 6000, 4000}},           {"FRMFC", {1, 1, 7000, 4000}},
        {"frmuna", {1, 1, 7000, 4000}},          {"FRMFNA", {1, 1, 7000, 7000}},
        {"FRMSUBA", {1, 1, 7000, 6000}},         {"FRMWTM", {1, 1, 8000, 4000}},
        {"FRMWR", {1, 1, 8500, 4000}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.window);
        QWidget* w = openByMenu(row.window);
        ASSERT_NE(w, nullptr);
        PlaceCheck check(w, row.window, kKnown);
        const QRect back = placeAfterReturn(*w);
        const std::pair<int, int> sides[] = {{row.place.left, back.left()},
                                             {row.place.top, back.top()},
                                             {row.place.width, back.width()},
                                             {row.place.height, back.height()}};
        const char* names[] = {"left", "top", "width", "height"};
        for (int i = 0; i < 4; ++i)
            check.compare("window", QStringLiteral("%1 after a return").arg(names[i]),
                          nearTwips(sides[i].second, sides[i].first), twipsText(sides[i].first),
                          pixelsText(sides[i].second));
        ui::Windows::closeAll();
    }
}

}  // namespace
}  // namespace lekha::test
