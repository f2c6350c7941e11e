// The debit and credit note windows as they open from the menu, each control at the place its
// window's design gives; and the grid's pick list and cell editor of every voucher and note
// window as a key on the grid opens them.

#include "ui/vouchers/voucher_places_fixture.h"

namespace lekha::test {
namespace {

// The two notes share the receipt's controls and place them each in its own way.
struct NoteCase {
    const char* menu;
    vouchers::VoucherKindId kind;
    const char* name;
    int back;
    const char* caption;
    const char* numberCaption;
    int dateLeft;
    int gridWidth;
    Twips dues;
    const char* payMode;
    const char* note2;
    const char* party;
};

void PrintTo(const NoteCase& c, std::ostream* os)
{
    *os << c.name;
}

class NotePlacesTest : public VoucherPlacesTest, public ::testing::WithParamInterface<NoteCase> {};

const NoteCase kNotes[] = {
    {"FRMNKOT_DR",
     vouchers::VoucherKindId::DebitNote,
     "debit note",
     rgb(255, 232, 221),
     "DEBIT NOTE ENTRY SYSTEM",
     "DEBIT NOTE NO",
     5160,
     17655,
     {11760, 2280, 7215, 5775},
     "AMOUNT DEBITED",
     "NOTE2 ",
     "mo\n"},
    {"FRMNKOT_CR",
     vouchers::VoucherKindId::CreditNote,
     "credit note",
     rgb(203, 228, 220),
     "CREDIT NOTE ENTRY SYSTEM",
     "CREDIT NOTE NO",
     5040,
     17535,
     {11520, 2640, 7215, 5775},
     "AMOUNT CREDITED",
     "NOTE 2",
     "ra\n"},
};

TEST_P(NotePlacesTest, EachNoteWindowStandsAsDesigned)
{
    const NoteCase& n = GetParam();
    PlaceCheck check = opened(n.menu, n.kind, n.name);
    const bool credit = n.kind == vouchers::VoucherKindId::CreditNote;
    check.rows(joined({
        {{.control = "window", .place = {1, 1, 19500, 9000}, .back = n.back, .caption = n.caption},
         {.control = "txtkot", .place = {2520, 200, 1335, 372}, .shown = 1},
         {.control = "txtdt", .place = {n.dateLeft, 200, 1575, 405}, .shown = 1},
         // The number box is shut, so the party box holds the focus as the window opens.
         {.control = "TXTNAME", .place = {2520, 720, 6855, 372}, .back = kFocusRed, .shown = 1},
         {.control = "TXTAD1", .place = {2520, 1150, 6855, 372}, .shown = 1},
         {.control = "TXtad2", .place = {2520, 1600, 6855, 375}, .shown = 1},
         {.control = "Txtad3", .place = {2520, 2040, 6855, 375}, .shown = 1},
         {.control = "wlist", .back = rgb(255, 192, 255), .shown = 0},
         {.control = "List1", .place = {12240, 3720, 2415, 3180}, .shown = 0},
         {.control = "lbltot",
          .place = {8520, 5280, 1575, 375},
          .back = n.back,
          .fore = kBlack,
          .shown = 1},
         {.control = "TXTPAYMOD",
          .place = {6240, 5760, 2175, 372},
          .shown = 1,
          .caption = n.payMode},
         {.control = "TXTPAYMENT", .place = {8520, 5760, 1575, 372}, .shown = 1},
         {.control = "TXTBANK", .place = {1800, 5760, 2895, 375}, .shown = 1},
         {.control = "TXTCHQDD", .place = {1800, 6360, 2895, 375}, .shown = 1},
         {.control = "TXTBKDT", .place = {1800, 6960, 2895, 375}, .shown = 1},
         {.control = "tlist", .shown = 0},
         {.control = "Text2", .back = kFocusRed, .shown = 0}},
        // Stored hidden and never shown; the note windows show no command button.
        shownRows({"TXTDISP",    "TXTTXP",   "TXTDUES", "LBLDISAMT", "LBLSVAMT", "LBLNETAMT",
                   "TXTTBL",     "TXTCODE",  "txtclp",  "LIST2",     "TXTDRCR",  "TXTDUE_AMT",
                   "TXTFREIGHT", "TXTFRPM",  "Frame1",  "Command2",  "Command4", "Command5",
                   "Command6",   "Frame2",   "Frame3",  "TXTTOT",    "TXTRDTW",  "TEXTA",
                   "Label12",    "Label14",  "Label21", "Label7",    "Label6",   "Label9",
                   "Label13",    "Label3",   "Label11", "Label22",   "Command1", "Command3",
                   "Command7",   "Command8", "Command9"},
                  false),
    }));
    belowTheWindow(check, "txtnet", 9720);
    const int labelBack = n.back;
    if (credit) {
        check.rows({
            {.control = "Label1",
             .place = {240, 315, 2055, 375},
             .back = labelBack,
             .fore = kBlack,
             .shown = 1,
             .caption = "CREDIT NOTE NO"},
            {.control = "Label2",
             .place = {4320, 315, 615, 375},
             .back = labelBack,
             .fore = kBlack,
             .shown = 1,
             .caption = "Date"},
            {.control = "Label4(0)",
             .place = {240, 820, 1335, 255},
             .back = labelBack,
             .fore = kBlack,
             .shown = 1,
             .caption = "NAME"},
            {.control = "Label4(2)",
             .place = {240, 1320, 1695, 255},
             .back = labelBack,
             .fore = kBlack,
             .shown = 1,
             .caption = "ADDRESS"},
            {.control = "Label5",
             .place = {6120, 5400, 1335, 255},
             .back = labelBack,
             .fore = kBlack,
             .shown = 1,
             .caption = "TOTAL"},
            {.control = "Label18",
             .place = {4815, 5880, 1215, 615},
             .back = labelBack,
             .fore = kBlack,
             .shown = 1,
             .caption = "PAYMENT MODE"},
            {.control = "Label20",
             .place = {360, 5880, 975, 255},
             .back = labelBack,
             .fore = kBlack,
             .shown = 1,
             .caption = "NOTE 1"},
            {.control = "Label10",
             .place = {360, 6480, 1335, 255},
             .back = labelBack,
             .fore = kBlack,
             .shown = 1,
             .caption = "NOTE 2"},
            {.control = "Label23",
             .place = {360, 7080, 1455, 255},
             .back = labelBack,
             .fore = kBlack,
             .shown = 1,
             .caption = "NOTE 3"},
        });
        belowTheWindow(check, "Label8", 9840);
        rightAligned(check, "lbltot");
        // The NAME caption as its text finds it, whatever its name.
        check.labelled("NAME", 1, {240, 820, 1335, 255}, labelBack, kBlack);
    } else {
        // The debit note's captions stand where its design puts them, their names not given.
        check.labelled(n.numberCaption, 1, {.left = 240, .top = 315}, labelBack, kBlack);
        check.labelled("Date", 1, {.left = 4320, .top = 315}, labelBack, kBlack);
        check.labelled("NAME", 1, {.left = 240, .top = 820}, labelBack, kBlack);
        check.labelled("ADDRESS", 1, {.left = 240, .top = 1320}, labelBack, kBlack);
        check.labelled("TOTAL", 1, {.left = 6120, .top = 5400}, labelBack, kBlack);
        check.labelled("NOTE 1", 1, {.left = 360, .top = 5880}, labelBack, kBlack);
        check.labelled(n.note2, 1, {.left = 360, .top = 6480}, labelBack, kBlack);
        check.labelled("NOTE 3", 1, {.left = 360, .top = 7080}, labelBack, kBlack);
        check.labelled("PAYMENT MODE", 0);
        check.labelled("PRESS F7 TO DELETE ITEMS", 0);
    }
    check.grids({
        {"MF2",
         105,
         4,
         {nullptr, "DESCRIPTION", "AMOUNT", "BILL NO"},
         kLineWidths,
         {240, 2400, n.gridWidth, 2775},
         credit ? rgb(192, 255, 192) : kAny,
         104},
        {.grid = "MF3",
         .rows = 16,
         .cols = 5,
         .headings = {},
         .widths = {},
         .place = n.dues,
         .shown = 0},
    });
    check.noOverlaps();
    // The party list where a key in the name box shows it; the payment-mode list where Enter
    // in the emptied payment-mode box shows it.
    controls().name->setFocus();
    keys(QString::fromLatin1(n.party).left(1));
    check.rows({{.control = "wlist", .place = {2520, 1200, 6855, 2460}, .shown = 1}});
    keys(QString::fromLatin1(n.party).mid(1));
    check.grids({{"MF3", 16, 5, kDuesHeadings, kDuesWidths, n.dues, kAny, 15, kAny, 1}});
    controls().payMode->setFocus();
    eraseBox();
    enter();
    check.rows({{.control = "tlist",
                 .place = {credit ? 6240 : 6480, credit ? 7560 : 7680, 2175, 1740},
                 .back = credit ? rgb(255, 192, 255) : kAny,
                 .shown = 1}});
}

INSTANTIATE_TEST_SUITE_P(Notes, NotePlacesTest, ::testing::ValuesIn(kNotes),
                         [](const auto& info) { return std::string(info.param.menu); });

// The grid's pick list and cell editor as a key on the grid opens them: the list under the
// cell, 350 below its top and as wide as it; the editor over the cell.
struct ListCase {
    const char* menu;
    vouchers::VoucherKindId kind;
    const char* name;
    const char* before;  // keys on row 1 before the cell is typed on
    const char* typed;
    int col;
    int editorTop;   // the list's top from the cell once a key in the editor places it again
    int listHeight;  // twips, as the design stores it and the placing keeps it (kAny: not stated)
    int listBack;
};

void PrintTo(const ListCase& c, std::ostream* os)
{
    *os << c.name;
}

class GridListPlacesTest : public VoucherPlacesTest,
                           public ::testing::WithParamInterface<ListCase> {};

const ListCase kLists[] = {
    {"FRMPAY", vouchers::VoucherKindId::Payment, "payment", "D\n", "m", 2, 300, kAny,
     rgb(255, 192, 255)},
    {"FRMJVNAD", vouchers::VoucherKindId::Journal, "journal", "D\n", "m", 2, 300, 2940, kAny},
    {"FRMCNAD", vouchers::VoucherKindId::Contra, "contra", "D\n", "c", 2, 300, 2940,
     rgb(255, 192, 255)},
    {"FRMNKOTR", vouchers::VoucherKindId::Receipt, "receipt", "", "\n", 1, 350, kAny, kAny},
    {"FRMNKOT_DR", vouchers::VoucherKindId::DebitNote, "debit note", "", "\n", 1, 350, 3180, kAny},
    {"FRMNKOT_CR", vouchers::VoucherKindId::CreditNote, "credit note", "", "\n", 1, 350, 3180,
     rgb(255, 192, 255)},
};

TEST_P(GridListPlacesTest, TheGridsListOpensUnderTheCellAndTheEditorOverIt)
{
    const ListCase& c = GetParam();
    PlaceCheck check = opened(c.menu, c.kind, c.name);
    ui::Grid* g = grid("MF2");
    ASSERT_NE(g, nullptr);
    g->setCurrentCell(1, 1);
    g->setFocus();
    keys(QString::fromLatin1(c.before));
    productListUnderTheCell(check, window, 350, QString::fromLatin1(c.typed), c.col);
    check.rows({{.control = "List1", .place = {.height = c.listHeight}, .back = c.listBack}});
    QWidget* editor = check.control("Text2");
    if (!editor)
        return;
    const QRect cell(
        g->viewport()->mapTo(window, g->visualRect(g->model()->index(0, c.col)).topLeft()),
        g->visualRect(g->model()->index(0, c.col)).size());
    const QRect e = placeInWindow(editor);
    check.compare("Text2", QStringLiteral("over the cell"),
                  editor->isVisible() && (e.topLeft() - cell.topLeft()).manhattanLength() <= 2 &&
                      std::abs(e.width() - cell.width()) <= 1 &&
                      std::abs(e.height() - cell.height()) <= 1,
                  QStringLiteral("shown at %1,%2 %3x%4")
                      .arg(cell.left())
                      .arg(cell.top())
                      .arg(cell.width())
                      .arg(cell.height()),
                  QStringLiteral("%1 at %2,%3 %4x%5")
                      .arg(editor->isVisible() ? "shown" : "hidden")
                      .arg(e.left())
                      .arg(e.top())
                      .arg(e.width())
                      .arg(e.height()));
    // A key typed in the editor places the list again.
    QWidget* list = check.control("List1");
    if (!list || !editor->hasFocus())
        return;
    keys(QStringLiteral("a"));
    const int top = placeInWindow(list).top() - cell.top();
    check.compare(
        "List1", QStringLiteral("top from the cell after a key in the editor"),
        list->isVisible() && nearTwips(top, c.editorTop), twipsText(c.editorTop),
        QStringLiteral("%1, %2").arg(list->isVisible() ? "shown" : "hidden", pixelsText(top)));
}

INSTANTIATE_TEST_SUITE_P(Kinds, GridListPlacesTest, ::testing::ValuesIn(kLists),
                         [](const auto& info) { return std::string(info.param.menu); });

}  // namespace
}  // namespace lekha::test
