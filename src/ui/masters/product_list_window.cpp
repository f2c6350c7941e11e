/*
 * Lists the products in a grid, item by item or group by group, and imports products from a
 * workbook. The constructor builds and connects the widgets but reads no products; the rows come
 * when the window is activated, through changeEvent and fillItems. Both fills go the same way:
 * clear the cells, lay out headings and widths, write the rows from grid row 1, place the cursor.
 * Import and view share m_importBook, the path last chosen, which chooseImportBook keeps.
 * importProducts does not refill the grid itself, so new products appear at the next fill.
 */
#include "ui/masters/product_list_window.h"
#include "engine/base/program_values.h"

#include "engine/base/session.h"
#include "engine/db/data_folder.h"
#include "engine/masters/product_import.h"
#include "engine/masters/product_list.h"
#include "exchange/xlsx/workbook_reader.h"
#include "ui/kit/current_books.h"
#include "ui/kit/desktop_files.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/grid.h"
#include "ui/kit/grid_export.h"
#include "ui/kit/grid_list_keys.h"
#include "ui/kit/messages.h"
#include "ui/kit/named_button.h"
#include "ui/kit/twips.h"
#include "ui/kit/windows.h"
#include "ui/masters/product_master_window.h"

#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <tuple>

namespace lekha::ui {

namespace {

constexpr int kGridRows = 500;  // the heading row and 499 rows; a longer list grows it
constexpr int kGridCols = 7;
const QColor kBackColour(230, 230, 249);
const QColor kCursorColour(125, 125, 255);

}  // namespace

ProductListWindow::ProductListWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRMPDLIST"));
    setWindowTitle(QStringLiteral("REPORT"));
    m_heading = new QLabel(QStringLiteral("List of Items"), this);
    m_heading->setObjectName(QStringLiteral("LBLHD1"));
    QFont big = m_heading->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    m_heading->setFont(big);
    m_heading->setAlignment(Qt::AlignCenter);

    m_grid = new Grid(kGridRows, kGridCols, this);
    m_grid->setObjectName(QStringLiteral("MF2"));
    m_grid->verticalHeader()->setMinimumSectionSize(px(300));
    m_grid->setCellColours(kCursorColour, Qt::white);
    GridListKeys::install(
        m_grid, [this] { drillDown(); }, [this] { close(); }, /*letterSearch=*/false);

    QPushButton* menu = m_menu = namedButton(this, "Command3", "MENU ");
    connect(menu, &QPushButton::clicked, this, &ProductListWindow::fillGroups);
    QPushButton* exportButton = m_export = namedButton(this, "Command2", "EXPORT TO EXCEL");
    QPushButton* importButton = m_import =
        namedButton(this, "Command4", "PRODUCT IMPORT FROM EXCE4L");
    m_excelRows = new QGroupBox(QStringLiteral("EXCEL ROW  INFO"), this);
    m_excelRows->setObjectName(QStringLiteral("Frame1"));
    auto* rows = new QHBoxLayout(m_excelRows);
    // Each tuple carries the address of a member, so the first round stores its new box in
    // m_startRow and the second in m_endRow. Both pointers are unset until then.
    for (auto [name, caption, box] : {std::tuple{"TXT_S_ROW", "STARTING ROW", &m_startRow},
                                      std::tuple{"TXT_E_ROW", "ENDING ROW", &m_endRow}}) {
        *box = new QLineEdit(m_excelRows);
        (*box)->setObjectName(QString::fromLatin1(name));
        auto* label = new QLabel(QString::fromLatin1(caption), m_excelRows);
        label->setBuddy(*box);
        rows->addWidget(label);
        rows->addWidget(*box);
    }
    QPushButton* start = m_start = namedButton(m_excelRows, "Command5", "START IMPORTING");
    QPushButton* view = m_view = namedButton(m_excelRows, "Command6", "VIEW ECEL FILE ");
    rows->addWidget(start);
    rows->addWidget(view);
    // Hiding the frame hides the row boxes and both buttons in it, so an import can be started
    // only after the import button has shown them.
    m_excelRows->hide();
    connect(exportButton, &QPushButton::clicked, this, [this] {
        // The grid goes out as it stands at the click, items or groups, under the same title. The
        // session's value is read at the click too, not when the window is built.
        exportGrid(*m_grid, listExport(QStringLiteral("QVPD"), session().COMP_N,
                                       QStringLiteral("PRODUCT LIST")));
    });
    connect(importButton, &QPushButton::clicked, this, [this] {
        m_excelRows->show();
        m_startRow->setFocus(Qt::OtherFocusReason);
    });
    connect(start, &QPushButton::clicked, this, &ProductListWindow::importProducts);
    connect(view, &QPushButton::clicked, this, &ProductListWindow::viewImportBook);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {menu, exportButton, importButton})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* top = new QVBoxLayout(this);
    top->addWidget(m_heading);
    top->addWidget(m_grid, 1);
    top->addWidget(m_excelRows);
    top->addLayout(buttons);
    // The label needs the automatic fill as well as the palette: a child label otherwise paints no
    // background of its own.
    for (QWidget* w : std::initializer_list<QWidget*>{this, m_heading}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, kBackColour);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
    layOut(masters::productListHeadings(), masters::productListWidths());
    sizeFrame(this, pxSize(19000, 10000));
}

ProductListWindow* ProductListWindow::open()
{
    return Windows::show<ProductListWindow>();
}

// Headings and widths are walked separately, so the two lists may differ in length. Columns past
// the end of a list keep the text or width they had.
void ProductListWindow::layOut(const QStringList& headings, const std::vector<int>& widths)
{
    for (int c = 0; c < headings.size(); ++c)
        m_grid->setText(0, c, headings[c]);
    for (size_t c = 0; c < widths.size(); ++c)
        m_grid->setColumnWidthTwips(int(c), widths[c]);
    m_grid->numberRows();
}

// Expects cleared cells: it writes over the cells its rows cover and empties none. The grid is
// sized first, so every target row exists: from row 1, 499 rows keep it at 500 and 600 rows make
// it 601. Values start at column 1, one to the right of their index, and an empty list leaves its
// row blank.
void ProductListWindow::write(const std::vector<QStringList>& rows, int firstRow)
{
    m_grid->setRows(std::max(kGridRows, firstRow + int(rows.size())));
    m_grid->numberRows();
    for (size_t i = 0; i < rows.size(); ++i)
        for (int c = 0; c < rows[i].size(); ++c)
            m_grid->setText(firstRow + int(i), c + 1, rows[i][c]);
}

void ProductListWindow::fillItems()
{
    m_grid->clearCells();
    m_heading->setText(QStringLiteral("List of Items"));
    layOut(masters::productListHeadings(), masters::productListWidths());
    // A failed read is told and gives no rows, which leaves the headings over an empty grid. Cell
    // (1, 1) exists even then, because write keeps at least kGridRows rows.
    write(valueOrTold(masters::productItemRows(ui::currentBooks()), masters::kProductsUnreadable,
                      std::vector<QStringList>()),
          1);
    m_grid->setCurrentCell(1, 1);
    m_grid->setFocus(Qt::OtherFocusReason);
}

// Unlike fillItems, this does not move the focus to the grid.
void ProductListWindow::fillGroups()
{
    m_heading->setText(QStringLiteral("List of Product"));
    m_grid->clearCells();
    layOut(masters::productGroupListHeadings(), masters::productGroupListWidths());
    const std::vector<QStringList> rows =
        valueOrTold(masters::productGroupRows(ui::currentBooks()), masters::kProductsUnreadable,
                    std::vector<QStringList>());
    write(rows, 1);
    // The cursor stays on the last row written: the last group's last product, or the group
    // itself where it has none; not the empty row after it.
    int last = int(rows.size());
    // Entry i stands in grid row i + 1, so the count is also the last grid row written. With five
    // entries and the fifth empty, last goes from 5 to 4, the row of the fourth. With no entries
    // the loop is skipped and the cursor goes to row 1.
    while (last > 1 && rows[size_t(last - 1)].isEmpty())
        --last;
    m_grid->setCurrentCell(std::max(1, last), 1);
}

void ProductListWindow::drillDown()
{
    // The name comes from column 1 whichever column the cursor is in, and is read before the
    // cursor moves. A blank row passes on an empty name.
    const QString name = m_grid->text(m_grid->row(), 1);
    m_grid->setCurrentCell(m_grid->row(), 2);
    ProductMasterWindow::open(name);
}

// Returns an empty string when the choice is cancelled, and the path kept from an earlier choice
// then stays. Until a first choice is made, the import book in the data folder is proposed.
QString ProductListWindow::chooseImportBook()
{
    const QString proposed =
        m_importBook.isEmpty() ? db::dataPath(QString::fromLatin1(masters::kImportBook))
                               : m_importBook;
    const QString chosen = DesktopFiles::chooseToOpen(
        QStringLiteral("PRODUCT IMPORT FROM EXCEL"), proposed,
        QStringLiteral("Workbooks (*.xlsx *.xls);;All files (*)"));
    if (!chosen.isEmpty())
        m_importBook = chosen;
    return chosen;
}

void ProductListWindow::importProducts()
{
    // The rows are checked before the dialog opens, so a wrong range is told without a file having
    // to be chosen.
    const masters::ImportRange range = masters::importRange(m_startRow->text(), m_endRow->text());
    if (!range.ok()) {
        tell(range.message);
        return;
    }
    // The workbook is asked for at every import, even when one is remembered; that one is then the
    // proposal.
    const QString path = chooseImportBook();
    if (path.isEmpty())
        return;
    QString error;
    const std::optional<exchange::Sheet> sheet = exchange::readFirstSheet(path, &error);
    if (!sheet) {
        // Only a file that is not there is not found; one that is says what it holds.
        tell(QFileInfo::exists(path) ? error : QStringLiteral("FILE NOT FOUND ") + error);
        return;
    }
    // The importer asks for the cells row by row through this function. Sheet columns count from 1
    // and the array from 0, so entry 0 is read from column 1. A cell's error goes along with its
    // text, which leaves the judgement to the importer.
    const masters::ImportReport report =
        masters::importProducts(ui::currentBooks(), range, [&](int row) {
            masters::ImportCells cells;
            for (int c = 0; c < int(cells.size()); ++c) {
                const exchange::SheetCell cell = sheet->cell(row, c + 1);
                cells[size_t(c)] = {cell.text, cell.error};
            }
            return cells;
        });
    tell(report.message);
}

void ProductListWindow::viewImportBook()
{
    // A remembered workbook opens without asking, so another one can be viewed only after it has
    // been chosen for an import.
    const QString path = m_importBook.isEmpty() ? chooseImportBook() : m_importBook;
    if (path.isEmpty())
        return;
    // An empty answer means there is no problem to tell.
    if (const QString problem = DesktopFiles::openOrWhyNot(path); !problem.isEmpty())
        tell(problem);
}

void ProductListWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Qt sends this event when the window loses activation as well as when it gains it; only the
    // gain goes on.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    // Each activation puts the frame back to this place and size, undoing a move or resize. The
    // fill that follows replaces a group list with the item list and sets the cursor to the first
    // row.
    placeFrame(this, pxRect(100, 600, 19000, 10000));
    fillItems();
}

}  // namespace lekha::ui
