/*
 * Opens the stock windows: two stock statuses, the product and batch ledgers, the reorder list and
 * the two serial-number windows. Each opener fills in a ReportSpec, whose functions read the
 * options and the period and query the books when the window runs them. A status or the reorder
 * list puts its last good fill into a Shown, shared with its print, export and Enter, so that
 * these agree with the rows on view. Enter on a row leads to openLedger, which hands an open
 * ledger its new subject through a shared LedgerSubject before bringing it forward. The serial
 * windows keep no such state and show each lookup directly.
 */
#include "ui/reports/stock/stock_windows.h"
#include "engine/base/program_values.h"

#include "engine/base/format.h"
#include "engine/base/session.h"
#include "engine/books/stock.h"
#include "engine/books/stock_report_options.h"
#include "engine/db/database.h"
#include "engine/dialogs/report_period.h"
#include "print/engine/paginator.h"
#include "print/engine/preview_window.h"
#include "print/fills/stock_statement_print.h"
#include "ui/dialogs/open_report_choices.h"
#include "ui/dialogs/open_stock_report_options.h"
#include "ui/kit/current_books.h"
#include "ui/kit/grid_export.h"
#include "ui/kit/messages.h"
#include "ui/kit/report_window.h"
#include "ui/reports/report_exports.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace lekha::ui {

namespace {

const QColor kEntered(125, 125, 255);
const QColor kLeft(255, 255, 255);
// Must equal the name openLedger gives its window, because subjectOf finds the open ledger by it.
const QString kLedger = QStringLiteral("FRMSTLED");

// Takes the count as it is, with no guard for a negative one; the callers here pass fixed widths.
QString blanks(int n)
{
    return QString(n, u' ');
}

// The text goes into the content's error, with no rows, headings or captions, and is marked as a
// database failure. A bad period is returned without the "ERROR " mark.
ReportContent failed(const QString& databaseText)
{
    return {QStringLiteral("ERROR ") + databaseText, {}, {}, {}};
}

// What a statement's print and drill-down need of its last fill.
struct Shown {
    books::StatementRows rows;
    // The product rows are the first ones of `rows`, so grid rows 1 to productRows are products.
    // While it is 0, nothing prints and no product row opens a ledger.
    int productRows = 0;
    // The period of the fill, not of the date dialog, which may have changed since.
    QString fromText;
    QString toText;
};

// The statements' frame: the title and period labels over the grid, the two empty total labels.
std::vector<ReportSpec::Label> statementLabels()
{
    return {
        {"LBLHD1", {0, 0, 15135, 375}, 12},
        {"LBLHD2", {0, 360, 15135, 375}, 8.25},
        {"LBLHD3", {0, 720, 15135, 375}, 8.25},
        {"LBLDBTOT", {9400, 8280, 1500, 375}, 9.75, true, Qt::AlignRight},
        {"LBLCBTOT", {10900, 8280, 1500, 375}, 9.75, true, Qt::AlignRight},
        {"LBLHD4", {0, 8760, 15135, 375}, 8.25},
    };
}

// The grid is 1000 narrower than the window unless an opener sets its own. It ends at 1080 + 6615
// = 7695, just above the buttons at 7800.
ReportSpec statementFrame(const char* name, const char* caption, int width)
{
    ReportSpec reportSpec;
    reportSpec.name = QString::fromLatin1(name);
    reportSpec.gridFont = {9.75, true};
    reportSpec.caption = QString::fromLatin1(caption);
    reportSpec.place = {100, 600, width, 10000};
    reportSpec.gridPlace = {240, 1080, width - 1000, 6615};
    reportSpec.labels = statementLabels();
    reportSpec.background = QColor(230, 230, 249);
    reportSpec.enterColour = kEntered;
    reportSpec.leaveColour = kLeft;
    return reportSpec;
}

// Which rows Enter hands to the stock ledger.
enum class LedgerRows { Products, Any };

// Enter on a product row hands its product and unit to the stock ledger; the ledger works out
// its own opening. Rows without a product open nothing, or, where any row is handed, give the
// ledger their texts as they stand ("TOTAL", "END", nothing).
void openLedgerOf(const Shown& shown, ReportWindow& w, int row,
                  LedgerRows rows = LedgerRows::Products)
{
    // Row 0 is the heading row, so products start at 1 and the last one is at productRows itself.
    // With 12 products, row 12 passes and row 13 does not.
    const bool product = row >= 1 && row <= shown.productRows;
    // Even where any row is handed over, the heading row and a grid without a current row (below
    // 1) open nothing.
    if (!product && !(rows == LedgerRows::Any && row >= 1))
        return;
    const ReportGrid* grid = w.grid();
    // Column 0 holds the row number, so the product is in column 1 and its unit in column 2. Both
    // are read before the cursor is moved and the ledger opened.
    const QString item = grid->text(row, 1);
    const QString unit = grid->text(row, 2);
    w.grid()->setCurrentCell(row, 3);
    openStockLedgerOf(item, unit);
}

// The product rows of a statement: those above its first row without figures (the empty row
// over TOTAL, or END), which has no third text. Counted without making the rows' texts.
int countProductRows(const books::StatementRows& rows)
{
    // The bound is tested first, so width is not asked for a row past the end, and an empty list
    // counts 0. Rows of widths 8, 8, 0 and 8 give 2: the count stops at the empty row and does not
    // reach the TOTAL under it.
    int n = 0;
    while (n < int(rows.size()) && rows.width(n) > 2)
        ++n;
    return n;
}

// PRINT: the shown rows (the grid's columns `opening` to `closing`) on `rptst`.
void printStatement(const Shown& shown, const QString& title, int in, int out, int closing)
{
    // `in`, `out` and `closing` count a row's cells, which start at the product, and so are one
    // less than the grid's column numbers. The opening is fixed at cell 2, the grid's column 3.
    std::vector<print::StockPrintRow> rows;
    // Stops at the product rows, so the empty row, TOTAL and END are not handed to the print.
    for (int r = 0; r < shown.productRows; ++r) {
        // value() gives an empty text for a cell the row does not have, so a short row prints
        // blanks instead of reading past its end.
        const QStringList c = shown.rows[r].cells;
        rows.push_back(
            {c.value(0), c.value(1), c.value(2), c.value(in), c.value(out), c.value(closing)});
    }
    // The company is read at the click, but the rows and the period are those of the last fill.
    // The filled layout and records are then split into pages, and the document is moved into the
    // preview.
    const print::StockStatementPrint filled = print::fillStockStatement(
        rows, session().COMP_N, title, print::StockPrintPeriod{shown.fromText, shown.toText});
    print::PageDocument doc = print::paginate(filled.layout, filled.records);
    const QString caption = QStringLiteral("DataReport2");
    doc.title = caption;
    print::PreviewWindow::open(std::move(doc), caption);
}

// Called at the export's click through the shared Shown, so the workbook's heading names the
// period of the rows in the grid.
dialogs::ReportPeriod periodOf(const Shown& shown)
{
    return {shown.fromText, shown.toText};
}

// Right of the PRINT button, which starts at 2160, is 1455 wide and so ends at 3615.
const QRect kExportPlace{3720, 7800, 1935, 375};

QString periodHeading(const dialogs::ReportPeriod& p)
{
    return QStringLiteral("FROM ") + p.startText + QStringLiteral(" TO ") + p.endText;
}

// The statements read the options and the period as they stand when the window opens.
struct Choice {
    dialogs::StockReportOptions options;
    dialogs::ReportPeriod period;
    // Its `period` is used only after ok() has been tested; each fill returns the check's error
    // first.
    books::PeriodCheck check;
};

Choice currentChoice()
{
    // The check is left empty here and set on the next line, because it is worked out from the
    // texts already stored in `c`.
    Choice c{openStockReportOptions(), openReportPeriod(), {}};
    c.check = books::checkPeriod(c.period.startText, c.period.endText);
    return c;
}

using StatusRows = std::optional<books::StatementRows>;
using RowsOfProducts = StatusRows (*)(QSqlDatabase&, const std::vector<books::StockProduct>&,
                                      const Choice&, QString*);

// The two stock statuses' fill: the chosen products, their rows by `rowsOf`, the headings.
ReportContent stockStatus(Shown& shown, RowsOfProducts rowsOf)
{
    // `rowsOf` is a plain function pointer, so the openers can pass only lambdas without captures;
    // all they need comes in as arguments.
    const Choice c = currentChoice();
    // Returns before `shown` is touched. It is written only once the rows are there, so a refused
    // period or a failed query leaves the last good fill in it.
    if (!c.check.ok())
        return {c.check.error, {}, {}, {}};
    QSqlDatabase db = ui::currentBooks().db();
    QString error;
    const auto products = books::stockProducts(
        ui::currentBooks(), dialogs::stockScopeText(c.options.scope), c.options.name, &error);
    // Without products `rowsOf` is not called, and the text stockProducts left in `error` is the
    // one told. Either failure ends in the same test below.
    const StatusRows rows = products ? rowsOf(db, *products, c, &error) : std::nullopt;
    if (!rows)
        return failed(error);
    // Rows, count and period are set together. The count must follow the rows it is taken from,
    // and print, export and Enter read all of them later.
    shown.rows = *rows;
    shown.productRows = countProductRows(shown.rows);
    shown.fromText = c.period.startText;
    shown.toText = c.period.endText;
    ReportContent content{{}, shown.rows, {}, {}};
    // The chosen unit heads the third column, where the window's own column list says "MAIN UNIT".
    content.headings = QStringList{"SL", "ITEM DETAILS", c.options.unit};
    content.captions[QStringLiteral("LBLHD1")] = QStringLiteral("STOCK STATUS");
    content.captions[QStringLiteral("LBLHD2")] = periodHeading(c.period);
    return content;
}

}  // namespace

void openStockStatement()
{
    // Held by the fill, Enter and both buttons, which run after this function has returned; a
    // local object would be gone by then.
    auto shown = std::make_shared<Shown>();
    ReportSpec reportSpec = statementFrame("FRMSTOCK", "STOCK STATEMENTS", 19500);
    // Wider than the 18500 that the frame works out from a window of 19500.
    reportSpec.gridPlace.setWidth(19000);
    reportSpec.gridRows = 1000;  // 999 numbered rows
    reportSpec.columns = {{"SL", 500},        {"ITEM DETAILS", 6000}, {"MAIN UNIT", 1500},
                          {"OP_STOCK", 1500}, {"RECEIPT QTY", 1600},  {"TOTAL QTY", 1600},
                          {"SALE QTY", 1600}, {"BRKG/EXP", 1300},     {"CLOSING BALANCE", 2500}};
    reportSpec.fill = [shown] {
        // Captures nothing, as RowsOfProducts requires. The figures are worked out first and then
        // made into rows, where the zero-stock and negative-stock options are applied.
        return stockStatus(
            *shown,
            [](QSqlDatabase& db, const std::vector<books::StockProduct>& products, const Choice& c,
               QString* error) -> StatusRows {
                const auto figures = books::stockFigures(ui::currentBooks(), products,
                                                         c.check.period, c.options.unit, error);
                // The text stockFigures left in `error` travels back through stockStatus to the
                // window.
                if (!figures)
                    return std::nullopt;
                return books::stockStatementRows(products, *figures, c.options.unit,
                                                 c.options.zeroStock, c.options.negativeStock);
            });
    };
    reportSpec.enter = [shown](ReportWindow& w) { openLedgerOf(*shown, w, w.grid()->row()); };
    reportSpec.buttons = {{"Command1",
                           "PRINT",
                           {2160, 7800, 1455, 375},
                           [shown](ReportWindow&) {
                               // Cell 3 is the grid's column 4, RECEIPT QTY; cell 5 is SALE QTY
                               // and cell 7 is CLOSING BALANCE. Cells 4 and 6, the total and the
                               // breakage, are not printed. A column added before these would
                               // shift the numbers.
                               printStatement(*shown, QStringLiteral("STOCK STATUS"), 3, 5, 7);
                           }},
                          exportButton("Command2", "EXPORT TO EXCEL", kExportPlace,
                                       [shown] { return keroseneReturnExport(periodOf(*shown)); })};
    ReportWindow::open(std::move(reportSpec));
}

void openStockWithPrice()
{
    auto shown = std::make_shared<Shown>();
    ReportSpec reportSpec = statementFrame("FRMSTOCKV", "STOCK  STATUS WITH  PRICE", 20000);
    reportSpec.gridPlace = {240, 1080, 18000, 6615};
    reportSpec.gridRows = 1000;  // 999 numbered rows
    // Columns 9, 10, 12 and 13 have no width but keep their places, so that AMT OUT stays at 11
    // and CL. AMT at 14, where the rows' cells put them.
    reportSpec.columns = {{"SL", 500},       {"ITEM DETAILS", 7000}, {"MAIN UNIT", 1500},
                          {"OP_QTY.", 1500}, {"PRICE", 1500},        {"OP_AMT", 1500},
                          {"QTY IN", 1500},  {"AVG. PRICE", 1500},   {"AMT IN", 1500},
                          {"QTY OUT", 0},    {"AVG. PRICE", 0},      {"AMT OUT", 1500},
                          {"CL. QTY", 0},    {"PRICE", 0},           {"CL. AMT", 1500}};
    reportSpec.fill = [shown] {
        return stockStatus(*shown,
                           [](QSqlDatabase& db, const std::vector<books::StockProduct>& products,
                              const Choice& c, QString* error) -> StatusRows {
                               // One call gives rows with their values, with no separate step for
                               // figures. It takes the zero-stock option but not the
                               // negative-stock one that the plain statement passes.
                               return books::valuedStockRows(ui::currentBooks(), products,
                                                             c.check.period, c.options.unit,
                                                             c.options.zeroStock, error);
                           });
    };
    // Any row from 1 on goes to the ledger here, so Enter on TOTAL asks for a ledger of an item
    // named "TOTAL".
    reportSpec.enter = [shown](ReportWindow& w) {
        openLedgerOf(*shown, w, w.grid()->row(), LedgerRows::Any);
    };
    // Its PRINT is the spreadsheet of the grid.
    reportSpec.buttons = {exportButton("Command1", "PRINT", {2160, 7800, 1455, 375},
                                       [shown] { return stockValueExport(periodOf(*shown)); })};
    ReportWindow::open(std::move(reportSpec));
}

namespace {

// Must equal the batch ledger's window name, for the same lookup as kLedger.
const QString kBatchLedger = QStringLiteral("FRMSTLED_B");

// What a stock ledger shows: the product, the batch it keeps to (the batch ledger's), and the
// unit its opener handed (none: the product's own).
struct LedgerSubject {
    QString item;
    // No value means the whole product. An empty text still marks a batch ledger, and the heading
    // then shows the batch line.
    std::optional<QString> batch;
    // Only words the quantity headings; the ledger's figures are asked for in the options' unit.
    QString unit;
};

// Gives the very object that the open window's fill reads, so writing through it changes what the
// next fill shows. Null when the window is not open or keeps no subject, which callers must test.
std::shared_ptr<LedgerSubject> subjectOf(const QString& window)
{
    ReportWindow* w = ReportWindow::find(window);
    auto* kept = w ? w->kept<std::shared_ptr<LedgerSubject>>() : nullptr;
    return kept ? *kept : nullptr;
}

// The two ledgers differ in their name, their heading and the batch they keep to. An open
// ledger handed a subject shows it at once; one opened without keeps what it shows.
void openLedger(bool ofBatch, const std::optional<LedgerSubject>& handed)
{
    // Brought forward below, an open ledger fills again with what it was handed.
    if (std::shared_ptr<LedgerSubject> open = subjectOf(ofBatch ? kBatchLedger : kLedger);
        open && handed)
        *open = *handed;
    // For a ledger opened with nothing handed. The batch ledger gets an empty batch and not a
    // missing one, so that the fill still treats it as a batch ledger.
    const LedgerSubject none{{}, ofBatch ? std::optional<QString>(QString()) : std::nullopt, {}};
    // The subject of a window that is opened for the first time. One already open goes on with the
    // subject it keeps, which is why that one was changed in place above.
    auto subject = std::make_shared<LedgerSubject>(handed.value_or(none));
    ReportSpec reportSpec =
        statementFrame(ofBatch ? "FRMSTLED_B" : "FRMSTLED", ofBatch ? "Form2" : "FR,LEDGER", 19000);
    // The batch ledger has no export button, so its grid may reach down to 8055, past the 7800
    // where the other ledger's button stands.
    if (ofBatch)
        reportSpec.gridPlace.setHeight(6975);
    reportSpec.gridRows = 105;  // 104 numbered movement rows
    reportSpec.fillOnActivation = true;
    // Kept so that a second opening of the open window can hand it another product.
    reportSpec.kept = subject;
    // Enter leaves the cursor in the number column, where it stays while the document it
    // opened is in front and after the ledger fills again on coming back.
    reportSpec.enterColumn = 3;
    reportSpec.refillKeepsCursor = true;
    // Written by each fill with a valid period and read by the export, so the workbook's heading
    // keeps to the rows shown even if the dialog's dates change in between.
    auto filledFor = std::make_shared<dialogs::ReportPeriod>();
    if (!ofBatch)
        reportSpec.buttons = {
            exportButton("Command2", "EXPORT TO EXCEL", {2160, 7800, 1935, 375}, [filledFor] {
                return stockStatementExport(QStringLiteral("QVSTLED"),
                                            QStringLiteral("STOCK STATEMENT FROM "), *filledFor);
            })};
    reportSpec.columns = {{"SL", 500},           {"DATE", 1500},         {"TYPE", 1500},
                          {"VCH/BILL NO", 1900}, {"PARTICULAR", 4300},   {"QTY. IN", 1900},
                          {"QTY OUT", 1900},     {"DAILY BALANCE", 2800}};
    // Runs again whenever the ledger is activated, so it takes the options, the period and the
    // subject anew each time.
    reportSpec.fill = [subject, filledFor]() -> ReportContent {
        const Choice c = currentChoice();
        if (!c.check.ok())
            return {c.check.error, {}, {}, {}};
        *filledFor = c.period;
        // One copy serves both the query and the heading, so they name the same product and batch.
        const LedgerSubject shown = *subject;
        QSqlDatabase db = ui::currentBooks().db();
        QString error;
        // `shown.batch` is passed as it is: without a value the ledger is not held to one batch.
        const auto ledger = books::stockLedger(ui::currentBooks(), shown.item, shown.batch,
                                               c.check.period, c.options.unit, &error);
        if (!ledger)
            return failed(error);
        const QString openingText = books::stockText(ledger->opening);
        const QString handedUnit = format::trimTrailingBlanks(shown.unit);
        // A unit of blanks counts as none, and the ledger's own is taken. With "PCS   " handed,
        // the text is " ( PCS ) " and the heading reads "QTY. IN ( PCS ) ".
        const QString unit =
            QStringLiteral(" ( ") +
            (handedUnit.isEmpty() ? format::trimTrailingBlanks(ledger->unit) : handedUnit) +
            QStringLiteral(" ) ");
        ReportContent content{{}, ledger->rows, {}, {}};
        content.headings =
            QStringList{"SL",         "DATE",           "TYPE",           "VCH/BILL NO",
                        "PARTICULAR", "QTY. IN" + unit, "QTY OUT" + unit, "DAILY BALANCE" + unit};
        // Item, batch if there is one, a run of blanks and the period all go into the single label
        // LBLHD2; the blanks set the period apart from the item.
        QString heading = QStringLiteral(" ITEM : ") + shown.item;
        if (shown.batch)
            heading += QStringLiteral("   BATCH NO.  ") + *shown.batch + blanks(120);
        else
            heading += blanks(150);
        content.captions[QStringLiteral("LBLHD1")] = QStringLiteral("STOCK LEDGER");
        content.captions[QStringLiteral("LBLHD2")] = heading + periodHeading(c.period);
        content.captions[QStringLiteral("LBLHD3")] =
            blanks(190) + QStringLiteral("OPENING BALANCE ") + openingText;
        // The two total labels that the statements leave empty carry the ledger's sums of
        // quantities in and out.
        content.captions[QStringLiteral("LBLDBTOT")] = format::threesText(ledger->in);
        content.captions[QStringLiteral("LBLCBTOT")] = format::threesText(ledger->out);
        content.captions[QStringLiteral("LBLHD4")] = blanks(190) +
                                                     QStringLiteral("CLOSING BALANCE ") +
                                                     format::threesMaskText(ledger->closing);
        return content;
    };
    // The spec is moved away, so nothing may be set on it after this call.
    ReportWindow::open(std::move(reportSpec));
}

}  // namespace

void openStockLedger()
{
    // With nothing handed, an open ledger keeps its product, and a new one starts with an empty
    // item.
    openLedger(false, std::nullopt);
}

void openBatchLedger()
{
    openLedger(true, std::nullopt);
}

void openStockLedgerOf(const QString& product, const QString& unit)
{
    // Replaces the product of an open ledger. The missing batch keeps it to the whole product, and
    // the heading has no batch part.
    openLedger(false, LedgerSubject{product, std::nullopt, unit});
}

void openBatchLedger(const QString& item, const QString& batch)
{
    // No unit is handed, so the headings take the unit that the ledger query returns.
    openLedger(true, LedgerSubject{item, batch, {}});
}

void openReorderList()
{
    auto shown = std::make_shared<Shown>();
    // Uses the statements' frame but not stockStatus, since its rows come from their own query and
    // need no valid period.
    ReportSpec reportSpec = statementFrame("FRM_OD_L", "STOCK STATEMENTS", 18000);
    reportSpec.gridRows = 1000;
    reportSpec.columns = {{"SL", 500},       {"ITEM DETAILS", 7000}, {"", 1500},
                          {"OP_QTY.", 1500}, {"QTY IN", 1500},       {"QTY OUT", 1500},
                          {"CL. QTY", 1500}};
    reportSpec.fill = [shown]() -> ReportContent {
        // The list is of today; its print names the date dialog's period as it stands.
        const QString unit = openStockReportOptions().unit;
        QSqlDatabase db = ui::currentBooks().db();
        QString error;
        // Today's date is taken at each fill, so a window filled again on a later day lists that
        // day's needs.
        const auto rows =
            books::reorderRows(ui::currentBooks(), QDate::currentDate(), unit, &error);
        if (!rows)
            return failed(error);
        const dialogs::ReportPeriod period = openReportPeriod();
        *shown = {*rows, 0, period.startText, period.endText};
        // The row above puts 0 in this place, because the count can only be made once the rows are
        // in `shown`.
        shown->productRows = countProductRows(shown->rows);
        ReportContent content{{}, shown->rows, {}, {}};
        content.headings = QStringList{"SL", "ITEM DETAILS", unit};
        content.captions[QStringLiteral("LBLHD1")] = QStringLiteral("ORDER LIST");
        content.captions[QStringLiteral("LBLHD2")] = QStringLiteral("FROM  TO ");
        return content;
    };
    reportSpec.afterFill = [](ReportWindow&) { tell(QStringLiteral("REORDER LIST PREPARED")); };
    // Keeps to product rows, the default of openLedgerOf, so Enter below the last product opens
    // nothing.
    reportSpec.enter = [shown](ReportWindow& w) { openLedgerOf(*shown, w, w.grid()->row()); };
    // The print takes cells 3, 4 and 5, the grid's QTY IN, QTY OUT and CL. QTY. The stock
    // statement needs 3, 5 and 7 because it has a total and a breakage column in between.
    reportSpec.buttons = {
        {"Command1",
         "PRINT",
         {2160, 7800, 1455, 375},
         [shown](ReportWindow&) { printStatement(*shown, QStringLiteral("ORDER LIST"), 3, 4, 5); }},
        exportButton("Command2", "EXPORT TO EXCEL", kExportPlace, [shown] {
            // No client is given, so the layout has only the company and the title with its
            // period.
            return stockStatementExport(QStringLiteral("QVST"),
                                        QStringLiteral("STOCK STATEMENT FROM "), periodOf(*shown));
        })};
    ReportWindow::open(std::move(reportSpec));
}

namespace {

// The serial-number windows: a serial box over the grid MF15, QUIT under it.
ReportSpec serialFrame(const char* name, const char* caption)
{
    ReportSpec reportSpec;
    reportSpec.name = QString::fromLatin1(name);
    reportSpec.gridFont = {9.75, true};
    reportSpec.caption = QString::fromLatin1(caption);
    reportSpec.place = {1, 1, 20000, 11000};
    reportSpec.gridPlace = {120, 780, 19500, 8340};  // under the frame's caption
    reportSpec.gridName = QStringLiteral("MF15");
    reportSpec.gridRows = 1000;
    // The serial grid marks no current cell; its fixed cells are light green, the window
    // peach and its buttons light yellow, all inside the frame FRAME15.
    reportSpec.fixedColour = QColor(192, 255, 192);
    reportSpec.background = QColor(255, 232, 221);
    reportSpec.buttonColour = QColor(255, 255, 192);
    // The frame covers the whole window and is created when the grid, box and buttons are already
    // there. A new child is stacked on top of its siblings, so without lower() it would lie over
    // them and take their clicks.
    reportSpec.setup = [](ReportWindow& w) {
        auto* frame = new QGroupBox(QStringLiteral("PRODUCT SERIAL NO "), &w);
        frame->setObjectName(QStringLiteral("FRAME15"));
        frame->setGeometry(0, 0, w.width(), w.height());
        frame->lower();
    };
    // The last column has no width and the three before it no heading, but the rows' cells are
    // still placed by position across all of them.
    reportSpec.columns = {{"NO", 600},         {"SERIAL NO", 2500},
                          {"PRODUCT", 3500},   {"PUR. BILL", 1500},
                          {"DATE", 1500},      {"PUR. FROM", 3500},
                          {"SALE BILL", 1500}, {"DATE", 1500},
                          {"SOLD TO", 3500},   {"REMARKS", 2000},
                          {"", 2000},          {"", 2000},
                          {"", 2000},          {"", 0}};
    reportSpec.boxes = {{"TXT_SL", {120, 300, 3500, 375}, [](ReportWindow& w, const QString& text) {
                             // An empty box means that the user is done: the focus moves to QUIT,
                             // no query is run, and the grid keeps what it shows.
                             if (format::trimBlanks(text).isEmpty()) {
                                 if (QPushButton* quit = w.button(QStringLiteral("CMD_QUIT")))
                                     quit->setFocus();
                                 return;
                             }
                             QSqlDatabase db = ui::currentBooks().db();
                             QString error;
                             const auto rows =
                                 books::serialLookup(ui::currentBooks(), text, &error);
                             // The error is tested before the rows, since missing rows alone mean
                             // only that the serial number was not found. In the other order a
                             // failed query would be told as "not found".
                             if (!error.isEmpty())
                                 w.present(failed(error));
                             else if (!rows)
                                 w.present({books::serialNotFound(), {}, {}, {}});
                             else
                                 w.present({{}, *rows, {}, {}});
                         }}};
    reportSpec.opensInBox = true;
    reportSpec.buttons = {
        {"CMD_QUIT", "QUIT", {120, 9240, 1215, 375}, [](ReportWindow& w) { w.close(); }},
        {"Command1", "SEND TO EXCEL  ", {3720, 300, 1935, 375}, [](ReportWindow& w) {
             // This export takes the grid alone, without the heading layout that exportButton asks
             // for.
             exportBuyers(*w.grid());
         }}};
    return reportSpec;
}

}  // namespace

void openSerialFinder()
{
    // Has no fill, so the grid has no rows until a number is entered in the box.
    ReportWindow::open(serialFrame("FRM_PD_FI", "Form2"));
}

void openSerialStock()
{
    ReportSpec reportSpec = serialFrame("FRMSTOCK_SL", "SERAIL NO WISE STOCK ");
    // Lists serials as soon as the window opens. The box from serialFrame still works, and a
    // lookup there presents its own result in place of this list.
    reportSpec.fill = []() -> ReportContent {
        const dialogs::StockReportOptions options = openStockReportOptions();
        // On the road of all products every product's serials are listed.
        const QString product =
            options.scope == dialogs::StockScope::AllItems ? QString() : options.name;
        QSqlDatabase db = ui::currentBooks().db();
        QString error;
        const auto rows = books::serialStockRows(ui::currentBooks(), product,
                                                 dialogs::isYes(options.zeroStock), &error);
        // Same order as in the box: a failure first, then an empty result, and only then are the
        // rows dereferenced.
        if (!error.isEmpty())
            return failed(error);
        if (!rows)
            return {books::serialNotFound(), {}, {}, {}};
        return {{}, *rows, {}, {}};
    };
    ReportWindow::open(std::move(reportSpec));
}

}  // namespace lekha::ui
