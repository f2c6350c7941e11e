#include "ui/entry_parts/entry_layout.h"

#include "engine/base/sale_type.h"
#include "engine/entry/document.h"
#include "engine/entry/item_grid_layout.h"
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

constexpr int kItemRows = 105;
constexpr int kItemCols = 12;

// The fixed colour kept for a grid made later, where one is kept.
void takeFixedColour(Grid* grid, const QColor& colour)
{
    if (colour.isValid())
        grid->setFixedColour(colour);
}

}  // namespace

QLabel* label(QWidget* parent, const char* name, const char* caption, int left, int top, int width,
              QWidget* buddy)
{
    auto* l = make<QLabel>(parent, name, left, top, width, 300);
    l->setText(QString::fromLatin1(caption));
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
    b->setAutoDefault(false);
    return b;
}

void layOut(Grid* grid, std::initializer_list<const char*> headings,
            std::initializer_list<int> widths)
{
    layOut(grid, std::span(headings.begin(), headings.size()), widths);
}

void layOut(Grid* grid, std::span<const char* const> headings, std::initializer_list<int> widths)
{
    int c = 0;
    for (const char* h : headings)
        grid->setText(0, c++, QString::fromLatin1(h));
    c = 0;
    for (int w : widths) {
        if (w > 0)
            grid->setColumnWidthTwips(c, w);
        ++c;
    }
}

SmsBoxes laySmsBoxes(QWidget* window, int top)
{
    // The buttons under the message box, each wide enough for its caption.
    SmsBoxes boxes{make<QLineEdit>(window, "TXT_MSG", 12300, top, 4500, 300),
                   make<QLineEdit>(window, "TXT_MOB", 17000, top, 2600, 300),
                   button(window, "SEND", "SEND SMS", 14700, top + 380, 1455),
                   button(window, "cmd_clear", "CLEAR MESSAGE BOX", 12300, top + 380, 2300)};
    boxes.message->setAccessibleName(QStringLiteral("MESSAGE"));
    boxes.mobile->setAccessibleName(QStringLiteral("MOBILE NO"));
    return boxes;
}

PartyArea layPartyArea(QWidget* window, const char* nameLabel, const char* addressLabel)
{
    PartyArea a{};
    // The captions end where the boxes begin, "ADDRESS" whole.
    a.name = make<QLineEdit>(window, "TXTNAME", 1000, 550, 4400, 300);
    a.nameCaption = label(window, nameLabel, "NAME", 60, 550, 900, a.name);
    a.names =
        new PickBox(a.name, QStringLiteral("wlist"), -1, nullptr, TextRestore::OnFocusAndChange);
    const int tops[] = {950, 550, 950};
    const int lefts[] = {1000, 5600, 5600};
    const char* names[] = {"TXTAD1", "TXtad2", "Txtad3"};
    for (int i = 0; i < 3; ++i)
        a.address[i] = make<QLineEdit>(window, names[i], lefts[i], tops[i], i ? 4000 : 4400, 300);
    a.addressCaption = label(window, addressLabel, "ADDRESS", 60, 950, 900, a.address[0]);
    // The lines the design leaves without a caption of their own, named for a screen reader.
    a.address[1]->setAccessibleName(QStringLiteral("ADDRESS 2"));
    a.address[2]->setAccessibleName(QStringLiteral("ADDRESS 3"));
    a.codeFrom = frame(window, "Frame3", "SELECT CODE FROM", 9800, 450, 2200, 850);
    a.account = make<QRadioButton>(a.codeFrom, "Option3", 120, 250, 1900, 250);
    a.account->setText(QStringLiteral("Account"));
    a.others = make<QRadioButton>(a.codeFrom, "Option4", 120, 530, 1900, 250);
    a.others->setText(QStringLiteral("Others"));
    return a;
}

ItemArea layItemArea(QWidget* window, const QRect& earlierPlace)
{
    ItemArea a{};
    a.grid = Grid::made(kItemRows, kItemCols, window);
    a.grid->setObjectName(QStringLiteral("MF2"));
    a.grid->setGeometry(pxRect(120, 1400, 18700, 4500));
    a.grid->setCellColours(kFocusColour, Qt::white);
    a.editor = make<QLineEdit>(window, "Text2", 0, 0, 1000, 300);
    FocusPaint::paint(a.editor, kFocusColour);
    a.editor->hide();
    a.productFrame = frame(window, "Frame4", "PRODUCT", 3000, 2000, 6000, 3000);
    a.productBox = make<QLineEdit>(a.productFrame, "TXT_PRODUCT", 120, 250, 5700, 300);
    a.products = new PickBox(a.productBox, QStringLiteral("List1"));
    a.productFrame->hide();
    a.selection = frame(window, "Frame2", "SELECTION TYPE", 10900, 9300, 2400, 850);
    a.barcode = make<QRadioButton>(a.selection, "Option1", 120, 250, 1100, 250);
    a.barcode->setText(QStringLiteral("Barcode"));
    a.manual = make<QRadioButton>(a.selection, "Option2", 1250, 250, 1100, 250);
    a.manual->setText(QStringLiteral("Manual"));
    a.stock = make<QLabel>(window, "LBLSTOCK", 13500, 9300, 2000, 300);
    a.deleteHelp = label(window, "Label12", "PRESS F7 TO DELETE ITEMS", 13500, 9650, 3000);
    a.later = new LaterItemParts(window, a.manual, earlierPlace);
    return a;
}

LaterItemParts::LaterItemParts(QWidget* window, QRadioButton* manual, const QRect& earlierPlace)
    : QObject(window), m_window(window), m_manual(manual), m_earlierPlace(earlierPlace)
{
}

Grid* LaterItemParts::earlierLines()
{
    if (m_earlier)
        return m_earlier;
    m_earlier = new Grid(6, 6, m_window);
    m_earlier->setObjectName(QStringLiteral("MF3"));
    m_earlier->setGeometry(pxRect(m_earlierPlace.left(), m_earlierPlace.top(),
                                  m_earlierPlace.width(), m_earlierPlace.height()));
    m_earlier->setCellColours(kFocusColour, Qt::white);
    m_earlier->hide();
    layOut(m_earlier, {"SL", "BILL N0", "DATE", "PRICE", "DIS/BONUS", "SCHEME"}, {400});
    takeFixedColour(m_earlier, m_earlierFixed);
    QWidget::setTabOrder(m_manual, m_earlier);
    return m_earlier;
}

const SerialControls& LaterItemParts::serialFrame(const char* hintName)
{
    if (m_serials)
        return *m_serials;
    SerialControls s{};
    s.frame = frame(m_window, "FRAME15", "PRODUCT SERIAL NO ", 9000, 2000, 4200, 3800);
    // It stands over the item grid, in the window's colour: the lines must not show through.
    s.frame->setAutoFillBackground(true);
    s.box = make<QLineEdit>(s.frame, "TXT_SL", 120, 250, 3900, 300);
    s.grid = new Grid(1000, 2, s.frame);
    s.grid->setObjectName(QStringLiteral("MF15"));
    s.grid->setGeometry(pxRect(120, 650, 3900, 2500));
    s.save = button(s.frame, "CMD_SL", "SAVE", 120, 3250, 1200);
    s.save->setAutoDefault(true);  // the empty serial's Enter leads here, and Enter presses it
    label(s.frame, hintName, "PRESS F7 TO DELETE", 1500, 3300, 2500);
    s.frame->hide();
    s.grid->numberRows();
    layOut(s.grid, {"NO", "SERIAL NO"}, {0, 3000});
    takeFixedColour(s.grid, m_serialsFixed);
    // Tab walks from the earlier lines (Option2 while they are not made) into the frame.
    QWidget::setTabOrder(m_earlier ? static_cast<QWidget*>(m_earlier) : m_manual, s.box);
    QWidget::setTabOrder(s.box, s.grid);
    QWidget::setTabOrder(s.grid, s.save);
    return m_serials.emplace(s);
}

void LaterItemParts::setFixedColours(const QColor& earlier, const QColor& serials)
{
    m_earlierFixed = earlier;
    m_serialsFixed = serials;
    // Grids made already take theirs now.
    if (m_earlier)
        takeFixedColour(m_earlier, earlier);
    if (m_serials)
        takeFixedColour(m_serials->grid, serials);
}

TaxSummary layTaxSummary(QWidget* window)
{
    TaxSummary t{};
    t.frame = frame(window, "Frame1", "TAX SUMMERY", 120, 8000, 10500, 2000);
    label(t.frame, "Label3", "Tax Rate", 120, 250, 1500);
    label(t.frame, "Label5", "Taxable Amount", 1700, 250, 2000);
    t.firstTax = label(t.frame, "Label6", "CGST", 3800, 250, 1500);
    t.secondTax = label(t.frame, "Label4_1", "SGST", 5400, 250, 1500);
    const int lefts[] = {120, 1700, 3800, 5400};
    const char* rows[3][4] = {{"LBLTXP1", "LBLTX1_ON", "LBLTX1_AMT", "LBLTX11_AMT"},
                              {"LBLTXP2", "LBLTX2_ON", "LBLTX2_AMT", "LBLTX22_AMT"},
                              {"LBLTXP3", "LBLTX3_ON", "LBLTX3_AMT", "LBLTX33_AMT"}};
    for (size_t r = 0; r < 3; ++r) {
        std::array<QLabel*, 4> row{};
        for (size_t c = 0; c < 4; ++c)
            row[c] = make<QLabel>(t.frame, rows[r][c], lefts[c], 550 + 300 * int(r), 1500, 300);
        t.rates[r] = row[0];
        t.taxable[r] = row[1];
        t.firstAmounts[r] = row[2];
        t.secondAmounts[r] = row[3];
    }
    t.rateTotal = make<QLabel>(t.frame, "LBL_TOT_TX_CP", 120, 1550, 1500, 300);
    t.taxableTotal = make<QLabel>(t.frame, "LBL_TOT_ON_CP", 1700, 1550, 2000, 300);
    t.firstTotal = make<QLabel>(t.frame, "LBL_TOT_TX_AMT1_CP", 3800, 1550, 1500, 300);
    t.secondTotal = make<QLabel>(t.frame, "LBL_TOT_TX_AMT2_CP", 5400, 1550, 1500, 300);
    t.total = make<QLabel>(t.frame, "LBLTOT", 7000, 1550, 2000, 300);
    for (QLabel** total : {&t.subTotal, &t.netTotal}) {
        const bool net = total == &t.netTotal;
        *total = make<QLabel>(window, net ? "LBLSBNETTOT" : "LBLSBTOT", 10900, net ? 8500 : 8050,
                              2000, 350);
        (*total)->setText(QStringLiteral("TOTAL"));
        (*total)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return t;
}

SundryArea laySundryArea(QWidget* window)
{
    SundryArea a{};
    a.grid = Grid::made(105, 5, window);
    a.grid->setObjectName(QStringLiteral("MF6"));
    a.grid->setGeometry(pxRect(6000, 6000, 7800, 1900));
    a.grid->setCellColours(kFocusColour, Qt::white);
    a.box = make<QLineEdit>(window, "TEXT6", 0, 0, 1000, 300);
    a.box->hide();
    a.list = make<PickList>(window, "SUNDLIST", 0, 0, 3000, 1500);
    a.list->hide();
    return a;
}

void headEntryGrids(Grid& items, Grid& sundries, EntryGrids look, int serialWidth)
{
    const bool sale = look == EntryGrids::Sale;
    items.numberRows();
    layOut(&items, entry::kItemHeadings,
           {500, sale ? 4500 : 4000, 0, serialWidth, 1500, 1000, 1500, 1900, 1000, 0, 800, 800});
    if (sale) {
        layOut(&sundries, {"SL", "BILL SUNDRY", "@", "", "AMOUNT"}, {400, 3000, 1300, 600, 2000});
        return;
    }
    layOut(&sundries, {"SL", "BILL SUNDRY", "@", "", "AMOUNT"}, {600, 4000, 1000, 600, 2000});
    sundries.setGeometry(pxRect(5100, 6000, 8500, 1900));
}

void setFixedCellColours(const ItemArea& items, Grid& sundries, const FixedCellColours& colours)
{
    if (colours.lines.isValid())
        for (Grid* grid : {items.grid, &sundries})
            grid->setFixedColour(colours.lines);
    items.later->setFixedColours(colours.earlier, colours.serials);
}

void showTaxSummary(const TaxSummary& summary, const entry::Document& doc,
                    entry::SummaryRates rates, bool igstHeadingsOnly)
{
    const entry::SummaryTexts t = entry::summaryTexts(doc, rates);
    summary.subTotal->setText(t.LBLSBTOT);
    if (!igstHeadingsOnly || entry::taxPath(doc.header.saleType) == entry::TaxPath::Igst) {
        summary.firstTax->setText(t.Label6);
        summary.secondTax->setText(t.Label4_1);
    }
    for (size_t i = 0; i < 3; ++i) {
        summary.rates[i]->setText(t.LBLTXP[i]);
        summary.taxable[i]->setText(t.LBLTX_ON[i]);
        summary.firstAmounts[i]->setText(t.LBLTX_AMT[i]);
        summary.secondAmounts[i]->setText(t.LBLTXX_AMT[i]);
    }
    summary.rateTotal->setText(t.LBL_TOT_TX_CP);
    summary.taxableTotal->setText(t.LBL_TOT_ON_CP);
    summary.firstTotal->setText(t.LBL_TOT_TX_AMT1_CP);
    summary.secondTotal->setText(t.LBL_TOT_TX_AMT2_CP);
    summary.total->setText(t.lbltot);
    summary.netTotal->setText(t.LBLSBNETTOT);
}

void DATA_SUN_CP_PR(QLabel& netTotal, const entry::Document& doc)
{
    if (const auto text = entry::cellAmountText(doc.totals.NETTOT))
        netTotal.setText(*text);
}

void clearTaxSummary(const TaxSummary& summary)
{
    for (const auto* column :
         {&summary.rates, &summary.taxable, &summary.firstAmounts, &summary.secondAmounts})
        for (QLabel* l : *column)
            l->clear();
    for (QLabel* l : {summary.rateTotal, summary.taxableTotal, summary.total, summary.firstTotal,
                      summary.secondTotal})
        l->clear();
}

void clearFilledRows(Grid* grid, const QColor& firstEmpty)
{
    int r = 1;
    for (; r < grid->rows(); ++r) {
        if (grid->text(r, 1).isEmpty())
            break;
        for (int c = 1; c < grid->cols(); ++c)
            grid->setText(r, c, QString());
    }
    grid->setCellColour(std::min(r, grid->rows() - 1), 1, firstEmpty);
}

}  // namespace lekha::ui
