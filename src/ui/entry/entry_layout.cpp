/*
 * Builds the controls that entry windows share, each under a fixed object name, and later heads,
 * colours, fills or clears them by finding them again under those names. The names therefore bind
 * the functions together: the laying functions have to run before those that look their controls
 * up, and a renamed control must be renamed in each lookup. The earlier lines' grid and the serial
 * frame are made only on first request, and their fixed colours wait as properties of the window
 * until then. Amounts and rates arrive as finished texts from the engine.
 */
#include "ui/entry/entry_layout.h"

#include "engine/entry/document.h"
#include "engine/entry/number_text.h"
#include "engine/entry/totals.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/grid.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/pick_list.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace lekha::ui {

namespace {

// Row 0 carries the headings, so 105 rows leave 104 for item lines.
constexpr int kItemRows = 105;
// Must match the twelve headings and widths that headEntryGrids() gives MF2.
constexpr int kItemCols = 12;

// The seventeen labels of the tax summary.
const char* const kSummaryLabels[] = {
    "LBLTXP1",
    "LBLTXP2",
    "LBLTXP3",
    "LBLTX1_ON",
    "LBLTX2_ON",
    "LBLTX3_ON",
    "LBLTX1_AMT",
    "LBLTX2_AMT",
    "LBLTX3_AMT",
    "LBLTX11_AMT",
    "LBLTX22_AMT",
    "LBLTX33_AMT",
    "LBL_TOT_TX_CP",
    "LBL_TOT_ON_CP",
    "LBLTOT",
    "LBL_TOT_TX_AMT1_CP",
    "LBL_TOT_TX_AMT2_CP",
};

// Names of the window properties that setFixedCellColours() writes and takeKeptFixedColour() reads
// when the grid is made at last.
constexpr const char* kEarlierFixed = "fixedCellsOfMF3";
constexpr const char* kSerialsFixed = "fixedCellsOfMF15";

// The fixed colour the window keeps for a grid it makes later, when it keeps one.
void takeKeptFixedColour(QWidget* window, const char* kept, Grid* grid)
{
    // A property never set, or set to an invalid colour, reads back as an invalid QColor, and the
    // grid then keeps the colour it was made with.
    const QColor colour = window->property(kept).value<QColor>();
    if (colour.isValid())
        grid->setFixedColour(colour);
}

// The summary's labels stand in its frame and its totals in the window: each is looked for
// among its own parent's children, not through every widget of the window.
QLabel* labelIn(QWidget* parent, const char* name)
{
    // Gives null when the name belongs to a deeper widget, so the right parent matters: LBLTOT is
    // found from Frame1, LBLSBTOT only from the window.
    return parent->findChild<QLabel*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

QWidget* summaryFrame(QWidget* window)
{
    return window->findChild<QGroupBox*>(QStringLiteral("Frame1"), Qt::FindDirectChildrenOnly);
}

}  // namespace

QLabel* label(QWidget* parent, const char* name, const char* caption, int left, int top, int width,
              QWidget* buddy)
{
    auto* l = make<QLabel>(parent, name, left, top, width, 300);
    l->setText(QString::fromLatin1(caption));
    // The buddy ties the caption to its box, which lets a screen reader name the box by it.
    if (buddy)
        l->setBuddy(buddy);
    return l;
}

QGroupBox* frame(QWidget* parent, const char* name, const char* caption, int left, int top,
                 int width, int height)
{
    auto* f = make<QGroupBox>(parent, name, left, top, width, height);
    f->setTitle(QString::fromLatin1(caption));
    return f;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption, int left, int top,
                    int width)
{
    auto* b = make<QPushButton>(parent, name, left, top, width, 400);
    b->setText(QString::fromLatin1(caption));
    // In a dialog a push button is auto-default unless told otherwise, and Enter in a line edit
    // could then press it.
    b->setAutoDefault(false);
    return b;
}

// Headings go into row 0 from column 0 on. Either list may be shorter than the grid, and the
// columns past its end stay as they are.
void layOut(Grid* grid, std::initializer_list<const char*> headings,
            std::initializer_list<int> widths)
{
    int c = 0;
    for (const char* h : headings)
        grid->setText(0, c++, QString::fromLatin1(h));
    c = 0;
    for (int w : widths) {
        // A width of 0 means "leave this column's width alone", not "hide it", but the column
        // still counts: {0, 3000} skips column 0 and sets column 1.
        if (w > 0)
            grid->setColumnWidthTwips(c, w);
        ++c;
    }
}

SmsBoxes laySmsBoxes(QWidget* window, int top)
{
    // A braced list is evaluated from left to right, so the controls are made in this order, which
    // is also Qt's default Tab order: text, number, SEND SMS, CLEAR MESSAGE BOX.
    SmsBoxes boxes{make<QLineEdit>(window, "TXT_MSG", 12300, top, 4500, 300),
                   make<QLineEdit>(window, "TXT_MOB", 17000, top, 2600, 300),
                   button(window, "SEND", "SEND SMS", 17000, top + 380, 1250),
                   button(window, "cmd_clear", "CLEAR MESSAGE BOX", 18300, top + 380, 1300)};
    boxes.message->setAccessibleName(QStringLiteral("MESSAGE"));
    boxes.mobile->setAccessibleName(QStringLiteral("MOBILE NO"));
    return boxes;
}

PartyArea layPartyArea(QWidget* window, const char* nameLabel, const char* addressLabel)
{
    PartyArea a{};
    a.name = make<QLineEdit>(window, "TXTNAME", 900, 550, 4500, 300);
    label(window, nameLabel, "NAME", 120, 550, 750, a.name);
    a.names =
        new PickBox(a.name, QStringLiteral("wlist"), -1, nullptr, TextRestore::OnFocusAndChange);
    const int tops[] = {950, 550, 950};
    const int lefts[] = {900, 5600, 5600};
    const char* names[] = {"TXTAD1", "TXtad2", "Txtad3"};
    for (int i = 0; i < 3; ++i)
        a.address[i] = make<QLineEdit>(window, names[i], lefts[i], tops[i], i ? 4000 : 4500, 300);
    label(window, addressLabel, "ADDRESS", 120, 950, 750, a.address[0]);
    // The lines the design leaves without a caption of their own, named for a screen reader.
    a.address[1]->setAccessibleName(QStringLiteral("ADDRESS 2"));
    a.address[2]->setAccessibleName(QStringLiteral("ADDRESS 3"));
    // Radio buttons exclude each other within one parent, so this frame keeps Account and Others
    // apart from Barcode and Manual, which have a frame of their own.
    QGroupBox* codeFrom = frame(window, "Frame3", "SELECT CODE FROM", 9800, 450, 2200, 850);
    a.account = make<QRadioButton>(codeFrom, "Option3", 120, 250, 1900, 250);
    a.account->setText(QStringLiteral("Account"));
    a.others = make<QRadioButton>(codeFrom, "Option4", 120, 530, 1900, 250);
    a.others->setText(QStringLiteral("Others"));
    return a;
}

void layItemArea(QWidget* window)
{
    // The item lines: the grid, its cell editor and the product box are worked by the item
    // entry; the window lays them out and clears them.
    auto* items = new Grid(kItemRows, kItemCols, window);
    items->setObjectName(QStringLiteral("MF2"));
    items->setGeometry(pxRect(120, 1400, 18700, 4500));
    items->setCellColours(kFocusColour, Qt::white);
    // Starts hidden with a placeholder position, as does the product frame below; whoever works
    // the item lines has to place and show it.
    auto* cellEditor = make<QLineEdit>(window, "Text2", 0, 0, 1000, 300);
    FocusPaint::paint(cellEditor, kFocusColour);
    cellEditor->hide();
    QGroupBox* product = frame(window, "Frame4", "PRODUCT", 3000, 2000, 6000, 3000);
    auto* productBox = make<QLineEdit>(product, "TXT_PRODUCT", 120, 250, 5700, 300);
    new PickBox(productBox, QStringLiteral("List1"));
    product->hide();
    // Option2 in this frame is also the Tab anchor for MF3 and FRAME15, so this area has to be
    // laid before either of them is requested.
    QGroupBox* selection = frame(window, "Frame2", "SELECTION TYPE", 10900, 9300, 2400, 850);
    make<QRadioButton>(selection, "Option1", 120, 250, 1100, 250)
        ->setText(QStringLiteral("Barcode"));
    make<QRadioButton>(selection, "Option2", 1250, 250, 1100, 250)
        ->setText(QStringLiteral("Manual"));
    make<QLabel>(window, "LBLSTOCK", 13500, 9300, 2000, 300);
    label(window, "Label12", "PRESS F7 TO DELETE ITEMS", 13500, 9650, 3000);
}

// Made on the first call and handed back unchanged on later ones, so a caller may ask each time.
// It comes hidden, and showing it is the caller's part.
Grid* earlierLinesGrid(QWidget* window)
{
    if (auto* made = window->findChild<Grid*>(QStringLiteral("MF3"), Qt::FindDirectChildrenOnly))
        return made;
    // One heading row and five rows for earlier lines.
    auto* earlier = new Grid(6, 6, window);
    earlier->setObjectName(QStringLiteral("MF3"));
    earlier->setGeometry(pxRect(14000, 6000, 5800, 1900));
    earlier->setCellColours(kFocusColour, Qt::white);
    earlier->hide();
    layOut(earlier, {"SL", "BILL N0", "DATE", "PRICE", "DIS/BONUS", "SCHEME"}, {400});
    takeKeptFixedColour(window, kEarlierFixed, earlier);
    // A widget made late stands at the end of the Tab chain, so it is moved to follow Option2. If
    // the serial frame was made earlier, MF3 still slips in ahead of it, as the frame was chained
    // behind Option2.
    QWidget::setTabOrder(window->findChild<QRadioButton*>(QStringLiteral("Option2")), earlier);
    return earlier;
}

// Made once and hidden, like the earlier lines' grid; later calls return the same frame with
// whatever its grid holds.
QGroupBox* serialFrame(QWidget* window)
{
    if (auto* made =
            window->findChild<QGroupBox*>(QStringLiteral("FRAME15"), Qt::FindDirectChildrenOnly))
        return made;
    QGroupBox* serials = frame(window, "FRAME15", "PRODUCT SERIAL NO ", 9000, 2000, 4200, 3800);
    auto* box = make<QLineEdit>(serials, "TXT_SL", 120, 250, 3900, 300);
    // Row 0 is the heading, which leaves 999 rows for serials. The grid's parent is the frame, so
    // a search of the window's direct children does not find it.
    auto* serialGrid = new Grid(1000, 2, serials);
    serialGrid->setObjectName(QStringLiteral("MF15"));
    serialGrid->setGeometry(pxRect(120, 650, 3900, 2500));
    QPushButton* save = button(serials, "CMD_SL", "SAVE", 120, 3250, 1200);
    save->setAutoDefault(true);  // the empty serial's Enter leads here, and Enter presses it
    label(serials, "Label17", "PRESS F7 TO DELETE", 1500, 3300, 2500);
    serials->hide();
    serialGrid->numberRows();
    layOut(serialGrid, {"NO", "SERIAL NO"}, {0, 3000});
    takeKeptFixedColour(window, kSerialsFixed, serialGrid);
    // Tab walks from the earlier lines (Option2 while they are not made) into the frame.
    QWidget* before = window->findChild<Grid*>(QStringLiteral("MF3"), Qt::FindDirectChildrenOnly);
    if (!before)
        before = window->findChild<QRadioButton*>(QStringLiteral("Option2"));
    // Each call places its second widget right after its first, so the chain is built from front
    // to back: the box, the grid, then SAVE.
    QWidget::setTabOrder(before, box);
    QWidget::setTabOrder(box, serialGrid);
    QWidget::setTabOrder(serialGrid, save);
    return serials;
}

void layTaxSummary(QWidget* window)
{
    QGroupBox* summary = frame(window, "Frame1", "TAX SUMMERY", 120, 8000, 10500, 2000);
    label(summary, "Label3", "Tax Rate", 120, 250, 1500);
    label(summary, "Label5", "Taxable Amount", 1700, 250, 2000);
    label(summary, "Label6", "CGST", 3800, 250, 1500);
    label(summary, "Label4_1", "SGST", 5400, 250, 1500);
    // The same left edges as the four captions above, so each column stands under its heading.
    const int lefts[] = {120, 1700, 3800, 5400};
    const char* rows[3][4] = {{"LBLTXP1", "LBLTX1_ON", "LBLTX1_AMT", "LBLTX11_AMT"},
                              {"LBLTXP2", "LBLTX2_ON", "LBLTX2_AMT", "LBLTX22_AMT"},
                              {"LBLTXP3", "LBLTX3_ON", "LBLTX3_AMT", "LBLTX33_AMT"}};
    // The rows stand at 550, 850 and 1150, clear of the totals row at 1550.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            make<QLabel>(summary, rows[r][c], lefts[c], 550 + 300 * r, 1500, 300);
    make<QLabel>(summary, "LBL_TOT_TX_CP", 120, 1550, 1500, 300);
    make<QLabel>(summary, "LBL_TOT_ON_CP", 1700, 1550, 2000, 300);
    make<QLabel>(summary, "LBL_TOT_TX_AMT1_CP", 3800, 1550, 1500, 300);
    make<QLabel>(summary, "LBL_TOT_TX_AMT2_CP", 5400, 1550, 1500, 300);
    make<QLabel>(summary, "LBLTOT", 7000, 1550, 2000, 300);
    for (const char* name : {"LBLSBTOT", "LBLSBNETTOT"}) {
        // The sixth letter tells the two apart: LBLSBTOT has a T there and goes to 8050,
        // LBLSBNETTOT has an N and goes to 8500.
        auto* total = make<QLabel>(window, name, 10900, name[5] == 'N' ? 8500 : 8050, 2000, 350);
        // Shown until the first figures arrive. clearTaxSummary() does not touch these two labels,
        // since they stand outside the summary frame.
        total->setText(QStringLiteral("TOTAL"));
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

void laySundryArea(QWidget* window)
{
    auto* sundries = new Grid(105, 5, window);
    sundries->setObjectName(QStringLiteral("MF6"));
    sundries->setGeometry(pxRect(6000, 6000, 7800, 1900));
    sundries->setCellColours(kFocusColour, Qt::white);
    // This editor and the list after it are made hidden at the corner and are reached later only
    // by their names.
    make<QLineEdit>(window, "TEXT6", 0, 0, 1000, 300)->hide();
    make<PickList>(window, "SUNDLIST", 0, 0, 3000, 1500)->hide();
}

// Needs layItemArea() and laySundryArea() to have run, as MF2 and MF6 are looked up by name.
void headEntryGrids(QWidget* window, EntryGrids look, int serialWidth)
{
    auto grid = [window](const char* name) {
        return window->findChild<Grid*>(QString::fromLatin1(name));
    };
    const bool sale = look == EntryGrids::Sale;
    Grid* items = grid("MF2");
    items->numberRows();
    // M R P and FREE have width 0 and so keep the width they had, and so does SERIAL NO when
    // serialWidth is 0. Only DESCRIPTION depends on the look: 4500 for a sale, 4000 otherwise.
    layOut(items,
           {"", "DESCRIPTION", "M R P", "SERIAL NO", "QTY.", "UNIT", "RATE", "AMOUNT", "IGST",
            "FREE", "CGST", "SGST"},
           {500, sale ? 4500 : 4000, 0, serialWidth, 1500, 1000, 1500, 1900, 1000, 0, 800, 800});
    Grid* sundries = grid("MF6");
    if (sale) {
        layOut(sundries, {"SL", "BILL SUNDRY", "@", "", "AMOUNT"}, {400, 3000, 1300, 600, 2000});
        return;
    }
    // These columns add up to 8200, more than the 7800 the grid was laid with, so it is widened to
    // 8500 and moved left. The sale's add up to 7300 and fit as laid.
    layOut(sundries, {"SL", "BILL SUNDRY", "@", "", "AMOUNT"}, {600, 4000, 1000, 600, 2000});
    sundries->setGeometry(pxRect(5100, 6000, 8500, 1900));
}

void setFixedCellColours(QWidget* window, const FixedCellColours& colours)
{
    // An invalid colour leaves both grids as they are.
    if (colours.lines.isValid())
        for (const char* name : {"MF2", "MF6"})
            window->findChild<Grid*>(QString::fromLatin1(name))->setFixedColour(colours.lines);
    // Stored even when invalid, so a later call replaces the kept colour, and a grid made after
    // that stays with its own.
    window->setProperty(kEarlierFixed, colours.earlier);
    window->setProperty(kSerialsFixed, colours.serials);
    // Grids made already take theirs now.
    const std::pair<const char*, const QColor*> later[] = {{"MF3", &colours.earlier},
                                                           {"MF15", &colours.serials}};
    // This search goes through all levels, because MF15 stands inside FRAME15. A grid not made yet
    // is passed over and picks up its colour from the property.
    for (const auto& [name, colour] : later)
        if (auto* grid = window->findChild<Grid*>(QString::fromLatin1(name));
            grid && colour->isValid())
            grid->setFixedColour(*colour);
}

// Writes each text of the summary anew from the document, so nothing of the bill shown before
// remains. It needs layTaxSummary() to have run, as each label is used as soon as it is looked up.
void showTaxSummary(QWidget* window, const entry::Document& doc, bool ratesAsNumberText)
{
    const entry::SummaryTexts t = entry::summaryTexts(doc, ratesAsNumberText);
    QWidget* summary = summaryFrame(window);
    auto set = [summary](const char* name, const QString& text) {
        labelIn(summary, name)->setText(text);
    };
    labelIn(window, "LBLSBTOT")->setText(t.LBLSBTOT);
    set("Label6", t.Label6);
    set("Label4_1", t.Label4_1);
    // The four arrays run in step, one entry for each tax row: i = 1 fills LBLTXP2, LBLTX2_ON,
    // LBLTX2_AMT and LBLTX22_AMT, the second row from left to right.
    const char* rates[] = {"LBLTXP1", "LBLTXP2", "LBLTXP3"};
    const char* taxable[] = {"LBLTX1_ON", "LBLTX2_ON", "LBLTX3_ON"};
    const char* first[] = {"LBLTX1_AMT", "LBLTX2_AMT", "LBLTX3_AMT"};
    const char* second[] = {"LBLTX11_AMT", "LBLTX22_AMT", "LBLTX33_AMT"};
    for (size_t i = 0; i < 3; ++i) {
        set(rates[i], t.LBLTXP[i]);
        set(taxable[i], t.LBLTX_ON[i]);
        set(first[i], t.LBLTX_AMT[i]);
        set(second[i], t.LBLTXX_AMT[i]);
    }
    set("LBL_TOT_TX_CP", t.LBL_TOT_TX_CP);
    set("LBL_TOT_ON_CP", t.LBL_TOT_ON_CP);
    set("LBL_TOT_TX_AMT1_CP", t.LBL_TOT_TX_AMT1_CP);
    set("LBL_TOT_TX_AMT2_CP", t.LBL_TOT_TX_AMT2_CP);
    set("LBLTOT", t.lbltot);
    labelIn(window, "LBLSBNETTOT")->setText(t.LBLSBNETTOT);
}

// Refreshes the net total alone, without the rest of the summary. When the engine gives no text
// for the amount, the label keeps what it showed.
void DATA_SUN_CP_PR(QWidget* window, const entry::Document& doc)
{
    if (const auto text = entry::cellAmountText(doc.totals.NETTOT))
        labelIn(window, "LBLSBNETTOT")->setText(*text);
}

void clearTaxSummary(QWidget* window)
{
    QWidget* summary = summaryFrame(window);
    // Covers the figures only: the column captions, two of which showTaxSummary() writes, keep
    // their last text.
    for (const char* name : kSummaryLabels)
        labelIn(summary, name)->clear();
}

// Relies on lines being filled from row 1 without a gap, as column 1 decides where they end. With
// rows 1 and 2 filled, both are emptied and cell 3, 1 gets the colour. Column 0, with the row
// numbers, is left alone.
void clearFilledRows(Grid* grid, const QColor& firstEmpty)
{
    int r = 1;
    for (; r < grid->rows(); ++r) {
        // Tested before the row is emptied, since the loop below wipes the very cell that marks it
        // as filled.
        if (grid->text(r, 1).isEmpty())
            break;
        for (int c = 1; c < grid->cols(); ++c)
            grid->setText(r, c, QString());
    }
    // In a full grid r ends one past the last row, so it is held back: with 105 rows, r is 105 and
    // row 104 is coloured.
    grid->setCellColour(std::min(r, grid->rows() - 1), 1, firstEmpty);
}

}  // namespace lekha::ui
