/*
 * Lists expiring batches in a grid, prints them, and leads from a batch to its product's ledger.
 * The constructor calls load() once to fill the grid and the total. After that the window keeps no
 * other copy of the list: print() and openLedger() read the cells back, so the column order set in
 * load() binds them too. The highlight follows the current cell through moveCell().
 */
#include "ui/dialogs/expiry_report_window.h"
#include "engine/base/program_values.h"

#include "engine/base/session.h"
#include "engine/base/typed_date.h"
#include "engine/config/settings.h"
#include "engine/dialogs/expiry_report.h"
#include "print/engine/paginator.h"
#include "print/engine/preview_window.h"
#include "print/fills/expiry_report_print.h"
#include "ui/kit/current_books.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/keys.h"
#include "ui/kit/messages.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_openers.h"
#include "ui/kit/windows.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace lekha::ui {

namespace {

constexpr int kGridRows = 999;  // batch rows shown even when fewer are listed
const QColor kLeftCell(255, 255, 200);

const struct {
    const char* heading;
    int width;
} kColumns[] = {{"SL", 500},     {"ITEM DETAILS", 4000}, {"BATCH NO.", 1500}, {"EXPIRY", 1500},
                {"MANUF", 1500}, {"MFGDT", 1500},        {"QTY", 1500}};
// Must equal the number of entries in kColumns, which load() indexes up to this count. Column 0 is
// the row number and 1 to 6 hold the batch's fields.
constexpr int kColumnCount = 7;

QLabel* heading(QWidget* parent, const char* name, int top)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setGeometry(pxRect(0, top, 15000, 330));
    return label;
}

}  // namespace

ExpiryReportWindow::ExpiryReportWindow(QWidget* parent)
    : QWidget(parent), m_total(new QLabel(this)), m_grid(new QTableWidget(this))
{
    setObjectName(QStringLiteral("FRME"));
    setWindowTitle(QStringLiteral("EXPIRY REPORT"));
    m_heading = heading(this, "LBLHD1", 0);
    m_asOn = heading(this, "LBLHD2", 360);
    m_heading->setText(QStringLiteral("EXPIRY REPORT"));
    // "AS ON " and one blank more, as the report has always shown it.
    m_asOn->setText(QStringLiteral("AS ON  ") + years::shortDateText(QDate::currentDate()));
    for (const char* name : {"LBLHD3", "LBLHD4", "LBLDBTOT"}) {
        auto* empty = new QLabel(this);
        empty->setObjectName(QString::fromLatin1(name));
        empty->hide();
    }
    m_print = new QPushButton(QStringLiteral("PRINT"), this);
    m_print->setObjectName(QStringLiteral("Command1"));
    m_print->setGeometry(pxRect(6840, 1200, 1215, 375));
    connect(m_print, &QPushButton::clicked, this, &ExpiryReportWindow::print);

    m_grid->setObjectName(QStringLiteral("MF2"));
    m_grid->setGeometry(pxRect(240, 1680, 13935, 6255));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->verticalHeader()->hide();
    // The filter gets Enter and Esc before the table acts on them.
    m_grid->installEventFilter(this);
    m_total->setObjectName(QStringLiteral("LBLCBTOT"));
    m_total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_total->setGeometry(pxRect(10700, 8160, 3475, 330));
    load();
    connect(m_grid, &QTableWidget::currentCellChanged, this, &ExpiryReportWindow::moveCell);
    // This comes after the connection above, so that moveCell() runs and colours the first cell.
    // There is no previous cell yet: its position is -1, -1, for which the grid has no item.
    m_grid->setCurrentCell(0, 1);  // the first batch row, its product
    m_grid->setFocus();
    placeOnActivation(this, {.at = QPoint(100, 1600), .size = QSize(15000, 10500)});
}

ExpiryReportWindow* ExpiryReportWindow::open()
{
    return Windows::show<ExpiryReportWindow>();
}

void ExpiryReportWindow::load()
{
    // The list is read once: a window left open shows the batches as they stood then.
    const dialogs::ExpiryList list =
        dialogs::loadExpiryList(ui::currentBooks(), QDate::currentDate(), settings().d_exp_mn);
    // An error is told but does not end the load: the grid is still laid out, with whatever rows
    // came back.
    if (!list.error.isEmpty())
        tell(QStringLiteral("ERROR ") + list.error);
    // Every listed batch gets a row, beyond the usual 999 where there are more.
    const int rows = std::max(kGridRows, int(list.rows.size()));
    // With 40 batches the grid has 999 rows, 959 of them numbered but otherwise empty; with 1200
    // batches it has 1200.
    m_grid->setColumnCount(kColumnCount);
    m_grid->setRowCount(rows);
    QStringList headings;
    for (int c = 0; c < kColumnCount; ++c) {
        headings << QString::fromLatin1(kColumns[c].heading);
        m_grid->setColumnWidth(c, px(kColumns[c].width));
    }
    m_grid->setHorizontalHeaderLabels(headings);
    for (int r = 0; r < rows; ++r) {
        auto* number = new QTableWidgetItem(QString::number(r + 1));
        // Enabled alone means neither selectable nor editable: the column stands in for the hidden
        // row header.
        number->setFlags(Qt::ItemIsEnabled);
        number->setBackground(palette().button());
        m_grid->setItem(r, 0, number);
        QStringList cells;
        if (r < int(list.rows.size())) {
            const dialogs::ExpiryRow& b = list.rows[size_t(r)];
            cells = {b.item, b.batch, b.expiry, b.manufacturer, b.madeOn, b.stock};
        }
        // `cells` leaves out the row number, so column c takes entry c - 1. Past the end of the
        // list it is empty and value() gives an empty string, so blank rows get items too, which
        // moveCell() needs in order to colour them.
        for (int c = 1; c < kColumnCount; ++c)
            m_grid->setItem(r, c, new QTableWidgetItem(cells.value(c - 1)));
    }
    m_total->setText(dialogs::expiryTotalText(list.stockTotal));
}

void ExpiryReportWindow::moveCell(int row, int column, int previousRow, int previousColumn)
{
    // Column 0 is passed over both on leaving and on entering, so the row numbers keep their
    // button colour. A cell that is left gets kLeftCell, not the background it had at first, so
    // visited cells stay marked.
    if (QTableWidgetItem* left = m_grid->item(previousRow, previousColumn); left && previousColumn)
        left->setBackground(kLeftCell);
    if (QTableWidgetItem* entered = m_grid->item(row, column); entered && column)
        entered->setBackground(kFocusColour);
}

void ExpiryReportWindow::openLedger()
{
    const int row = m_grid->currentRow();
    if (row < 0)
        return;
    Opening ledger;
    // The product is read from column 1 whichever column is current. On a row without a batch the
    // name is empty, and the ledger is asked for all the same.
    ledger.name = m_grid->item(row, 1) ? m_grid->item(row, 1)->text() : QString();
    m_grid->setCurrentCell(row, 2);
    // Only the product is handed: the ledger shows its own unit.
    WindowOpeners::openOrSay(QStringLiteral("FRMSTLED"), ledger);
}

void ExpiryReportWindow::print()
{
    std::vector<QStringList> rows;
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        QStringList cells;
        // The row number is left out, so the product comes first, in the order load() wrote the
        // fields. Each grid row is collected, blank ones included, and expiryPrintRows() gets them
        // all.
        for (int c = 1; c < kColumnCount; ++c)
            cells << (m_grid->item(r, c) ? m_grid->item(r, c)->text() : QString());
        rows.push_back(cells);
    }
    // The total is taken as the text on the label, so the print carries the same figure as the
    // window.
    const print::ExpiryPrint filled = print::fillExpiryReport(
        dialogs::expiryPrintRows(rows), session().COMP_N, QDate::currentDate(), m_total->text());
    print::PageDocument doc = print::paginate(filled.layout, filled.records);
    doc.title = QStringLiteral("EXPIRY REPORT");
    print::PreviewWindow::open(std::move(doc));
}

bool ExpiryReportWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (isEnterKey(key)) {
            openLedger();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            close();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace lekha::ui
