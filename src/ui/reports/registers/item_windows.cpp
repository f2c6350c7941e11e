/*
 * Opens three item report windows and prints one report straight to a preview. A window is
 * described by a ReportSpec: geometry, columns and lambdas that ReportWindow runs later for the
 * fill, Enter, setup and the export button. A fill checks the period before it queries the books,
 * then returns either an error or rows with captions. Values that a fill shares with Enter or an
 * export live in a shared_ptr captured by the lambdas, because the opening function has returned
 * by the time they run.
 */
#include "ui/reports/registers/item_windows.h"
#include "engine/base/program_values.h"

#include "engine/base/format.h"
#include "engine/base/session.h"
#include "engine/books/period.h"
#include "engine/books/stock_report_options.h"
#include "engine/db/database.h"
#include "engine/dialogs/name_pick.h"
#include "engine/registers/item_profit.h"
#include "engine/registers/item_reports.h"
#include "engine/registers/register_params.h"
#include "print/engine/paginator.h"
#include "print/fills/item_report_print.h"
#include "ui/dialogs/open_report_choices.h"
#include "ui/dialogs/open_stock_report_options.h"
#include "ui/kit/current_books.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/report_window.h"
#include "ui/kit/twips.h"
#include "ui/reports/party_box.h"
#include "ui/reports/registers/open_register_params.h"
#include "ui/reports/report_exports.h"
#include "ui/reports/stock/stock_windows.h"

#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace lekha::ui {

namespace {

// The first colours LBLHD1, kCursor is the enter colour of the three windows, and kFound marks the
// cell a product search lands on in the profit report.
const QColor kDarkGreen(0, 64, 0);
const QColor kCursor(125, 125, 255);
const QColor kFound(255, 100, 100);
// The grid windows and their heading labels stand on lavender.
const QColor kBackground(230, 230, 249);
const QColor kFixedColour(192, 255, 192);  // the heading row and the number column
// The product box lists names only.
constexpr dialogs::PickSource kProductNames{"SCHEEM", "SG_NAME", nullptr,
                                            masters::kProductUnreadable, entry::kNoProducts};

// Turns a failed read into content with an error and neither rows nor captions. Period refusals do
// not come through here: they are shown as checkPeriod words them, without the ERROR prefix.
ReportContent failed(const QString& databaseText)
{
    return {QStringLiteral("ERROR ") + databaseText, {}, {}};
}

// These reports name their period by month: "FROM 01-Apr-2024 TO 31-Mar-2025".
QString periodLine(const books::Period& p)
{
    // Takes the checked period and not the typed texts, so the heading shows the dates the query
    // ran with.
    return QStringLiteral("FROM ") + p.from.toString(QStringLiteral("dd-MMM-yyyy")) +
           QStringLiteral(" TO ") + p.to.toString(QStringLiteral("dd-MMM-yyyy"));
}

// Enter on a row of the profit report: the stock ledger of what its ITEM DETAILS cell holds, the
// empty, TOTAL and END rows too; a product's row in that product's unit.
void openProductLedger(ReportWindow& w, const std::vector<registers::ItemRows::Product>& products)
{
    // Grid row 0 is the heading row, so a cursor there opens nothing.
    const int r = w.grid()->row();
    if (r < 1)
        return;
    // Product rows come first in the grid, so row r belongs to products[r - 1]. With 3 products,
    // row 3 takes products[2].unit, while row 4 is past the list and asks for the ledger with an
    // empty unit. The bound keeps the index inside the vector.
    const QString unit = r <= int(products.size()) ? products[size_t(r - 1)].unit : QString();
    openStockLedgerOf(w.grid()->text(r, 1), unit);
}

}  // namespace

// The one window here that fixes its hub values at opening; the fills of the other two ask for
// theirs anew.
void openItemSummary()
{
    struct State {
        registers::RegisterParams params;
    };
    // Read here and not in the fill, so that rows, captions and export speak of the same period,
    // party and type even after the hub has changed or closed. The lambdas hold the state by
    // shared_ptr, which keeps it alive as long as the window keeps them.
    auto state = std::make_shared<State>();
    state->params = openRegisterParams();
    ReportSpec s;
    s.name = QStringLiteral("FRMIT_SALE_SU");
    s.gridFont = {9.75, true};
    s.caption = QStringLiteral("STOCK STATEMENTS");
    s.place = {100, 600, 18000, 10000};
    s.gridRows = 1000;  // 999 numbered rows
    s.background = kBackground;
    s.fixedColour = kFixedColour;
    s.gridPlace = {0, 1200, 17000, 6855};
    s.labels = {
        {"LBLHD1", {0, 0, 15135, 375}, 9.75, true, Qt::AlignHCenter, kDarkGreen},
        {"LBLHD2", {0, 360, 15135, 375}, 8.25, true, Qt::AlignHCenter},
        {"LBLHD3", {0, 720, 15135, 375}, 8.25, true, Qt::AlignLeft},
        {"LBLDBTOT", {9400, 8280, 1500, 375}, 9.75, true, Qt::AlignRight},
        {"LBLCBTOT", {10900, 8280, 1500, 375}, 9.75, true, Qt::AlignRight},
        {"LBLHD4", {0, 8760, 15135, 375}, 8.25, true, Qt::AlignLeft},
    };
    // The order matters to Enter below, which reads grid columns 1 and 2 as item and unit. AMOUNT
    // has the width 0, as the last column of the outstanding report has for the grid's own width.
    s.columns = {
        {"SL", 500}, {"ITEM DETAILS", 7000}, {"UNIT", 1500}, {"QTY.", 1500}, {"AMOUNT", 0}};
    s.enterColour = kCursor;
    s.leaveColour = Qt::white;
    s.fill = [state] {
        const registers::RegisterParams& p = state->params;
        const books::PeriodCheck period = books::checkPeriod(p.period.startText, p.period.endText);
        if (!period.ok())
            return ReportContent{period.error, {}, {}};
        const db::Books books = currentBooks();
        registers::ItemRows rows =
            registers::itemSummary(books, p.kind, period.period, p.party, p.item);
        if (!rows.sheet.error.isEmpty())
            return failed(rows.sheet.error);
        ReportContent c;
        // Moved out after the error test, as the sheet is not used again.
        c.rows = std::move(rows.sheet.rows);
        c.captions[QStringLiteral("LBLHD1")] = QStringLiteral("ITEM WISE SUMMERY");
        c.captions[QStringLiteral("LBLHD2")] = periodLine(period.period);
        c.captions[QStringLiteral("LBLHD3")] = registers::clientLine(p.party);
        return c;
    };
    // Enter on any row, the TOTAL and an empty one too: the ledger of what its ITEM DETAILS and
    // UNIT cells hold.
    s.enter = [](ReportWindow& w) {
        // Row 0 holds the headings and names no item.
        const int r = w.grid()->row();
        if (r >= 1)
            openStockLedgerOf(w.grid()->text(r, 1), w.grid()->text(r, 2));
    };
    s.buttons = {exportButton("Command2", "EXPORT TO EXCEL", {2280, 8280, 1935, 375}, [state] {
        return stockStatementExport(QStringLiteral("QVST"),
                                    QStringLiteral("ITEM WISE SUMMERY FROM "), state->params.period,
                                    state->params.party);
    })};
    ReportWindow::open(std::move(s));
}

// The product choice is an optional so that "nothing chosen yet" stays apart from a chosen empty
// name: the first loads the list, the second rebuilds it.
void openPartyItemSale()
{
    // The product box's choice; none until the box has rebuilt the list.
    auto product = std::make_shared<std::optional<QString>>();
    ReportSpec s;
    s.name = QStringLiteral("FRMPTIT");
    s.gridFont = {9.75, true};
    s.caption = QStringLiteral("PARTY WISE PRODUCT WISE SALE");
    s.place = {100, 600, 20500, 10000};
    s.gridRows = 5000;  // 4999 numbered rows
    s.background = kBackground;
    s.fixedColour = kFixedColour;
    s.gridPlace = {480, 1440, 19500, 6975};
    s.labels = {
        {"LBLHD1", {360, 240, 15135, 615}, 9.75, true, Qt::AlignHCenter},
        {"LBLHD2", {360, 840, 15135, 495}, 9.75, true, Qt::AlignHCenter},
        {"LBLDBTOT", {5520, 8520, 1500, 375}, 9.75, true, Qt::AlignRight},
        {"LBLCBTOT", {7800, 8520, 1500, 375}, 9.75, true, Qt::AlignRight},
    };
    s.columns = {{"SL", 500},   {"NAME OF PARTY", 3000}, {"PRODUCT", 1500},
                 {"QTY", 1500}, {"AMOUNT", 1500},        {"AVG. PRICE", 1500}};
    s.enterColour = kCursor;
    s.leaveColour = Qt::white;
    // The hub's period and type as they stand at each build; the export keeps the last build's.
    auto filledFor = std::make_shared<registers::RegisterParams>();
    // The two pointers are captured by value, so fill, product box and export share one product
    // and one set of hub values.
    s.fill = [product, filledFor] {
        const registers::RegisterParams p = openRegisterParams();
        *filledFor = p;
        // Comes after the hub values are stored, so an export following a refused period uses the
        // refused values and not those of an earlier build.
        const books::PeriodCheck period = books::checkPeriod(p.period.startText, p.period.endText);
        if (!period.ok())
            return ReportContent{period.error, {}, {}};
        const db::Books books = currentBooks();
        // Before a pick this passes an empty product with Load. After the box has taken a name,
        // say "RICE", it passes "RICE" with Rebuild, and so does each later fill of this window.
        registers::RegisterSheet sheet = registers::partyItemSale(
            books, p.kind, period.period, product->value_or(QString()),
            *product ? registers::PairsBuild::Rebuild : registers::PairsBuild::Load);
        if (!sheet.error.isEmpty())
            return failed(sheet.error);
        ReportContent c;
        c.rows = std::move(sheet.rows);
        // LBLHD1 is set to an empty text for the other types, so a heading from an earlier sale
        // build does not stay above their rows.
        c.captions[QStringLiteral("LBLHD1")] = p.kind == registers::ReportType::Sale
                                                   ? QStringLiteral("LIST OF SALES VOUCHER")
                                                   : QString();
        c.captions[QStringLiteral("LBLHD2")] = periodLine(period.period);
        return c;
    };
    // Its rows carry no document.
    s.enter = [](ReportWindow&) {};
    // The callback just stores the name; the fill picks it up through the shared pointer. If the
    // product names cannot be read, the user is told and the box starts with an empty list.
    s.setup = [product](ReportWindow& w) {
        addNameBox(
            w,
            valueOrTold(dialogs::pickEntries(ui::currentBooks(), kProductNames),
                        kProductNames.unreadable, QStringList()),
            [product](const QString& name) { *product = name; }, RefillList::Hides,
            DownTakes::Second,
            NameBoxLook{720, QColor(255, 192, 255), QString::fromLatin1(kProductNames.empty), 1740,
                        FontLook{9.75, true}});
    };
    // Reads filledFor and not the hub, so the export matches the last build even when the hub has
    // been changed since.
    s.buttons = {exportButton("Command1", "EXPORT TO EXCEL", {1440, 8760, 1695, 375}, [filledFor] {
        return partyItemExport(filledFor->kind, filledFor->period);
    })};
    ReportWindow::open(std::move(s));
}

namespace {

// The product search of the profit report lives as long as the program.
QString& searchText()
{
    // Handed out by reference because the profit report gives its PickBox a pointer to this text.
    // Being static it outlives the windows; a text owned by one window would leave that pointer
    // dangling and lose the search on closing.
    static QString text;
    return text;
}

// PF_CU: SALE PRICE of every row down to the first whose cells are no numbers (the empty row
// above TOTAL at the latest), from the typed per cent.
void recalculate(ReportWindow& w, const QString& percent)
{
    // Works on a copy of the shown content and hands it back in one go, so the grid is not redrawn
    // row by row. Cell numbers leave out the SL column: cell 0 is ITEM DETAILS, grid column 1.
    ReportContent c = w.content();
    bool changed = false;
    for (size_t i = 0; i < c.rows.size(); ++i) {
        books::StatementRow& row = c.rows.writable(i);
        // Stops before the closing row, whatever its other cells hold.
        if (format::trimBlanks(row.cells.value(0)) == QLatin1String("END"))
            break;
        // Cells 3 and 4 are grid columns 4 and 5, TAX and NET PURCHASE.
        const std::optional<QString> price =
            registers::salePrice(row.cells.value(3), row.cells.value(4), percent);
        // Ends the loop instead of skipping the row. Rows above keep their new price; if the first
        // row already gives none, nothing changes.
        if (!price)
            break;
        // Cell 9 is grid column 10, SALE PRICE, by the same shift of one. Moving or adding a
        // column in openItemProfit means changing these three numbers too.
        row.cells[9] = *price;
        changed = true;
    }
    // Without a new price the window is left as it stands.
    if (changed)
        w.present(c);
}

}  // namespace

// The window name is the sole difference between the report's two openings. The fill renews the
// shared state each time it runs, and Enter, export and search work from what it left there.
void openItemProfit(const QString& windowName)
{
    // The products give Enter its unit, the period goes to the export, and the search pointer lets
    // afterFill renew the list of a box that setup makes. That pointer is null until setup has
    // run, and the state does not own the box.
    struct State {
        std::vector<registers::ItemRows::Product> products;
        dialogs::ReportPeriod period;
        PickBox* search = nullptr;
    };
    auto state = std::make_shared<State>();
    ReportSpec s;
    s.name = windowName;
    s.gridFont = {9.75, true};
    s.caption = QStringLiteral("ITEM WISE PROFIT REPORT");
    s.place = {100, 600, 20000, 10000};
    s.gridRows = 1000;  // 999 numbered rows
    s.background = kBackground;
    s.fixedColour = kFixedColour;
    s.gridPlace = {-120, 1800, 19500, 6375};
    s.labels = {
        {"LBLHD1", {0, 0, 15135, 375}, 12, true, Qt::AlignHCenter, kDarkGreen},
        {"LBLHD2", {0, 360, 15135, 375}, 8.25, true, Qt::AlignHCenter},
        {"LBLHD3", {0, 720, 15135, 375}, 8.25, true, Qt::AlignHCenter},
        {"Label1", {1200, 1320, 1095, 375}, 9.75, true, Qt::AlignLeft},
        {"Label2", {9360, 1440, 495, 375}, 9.75, true, Qt::AlignLeft},
        {"LBLDBTOT", {9400, 8280, 1500, 375}, 9.75, true, Qt::AlignRight},
        {"LBLCBTOT", {10900, 8280, 1500, 375}, 9.75, true, Qt::AlignRight},
        {"LBLHD4", {0, 8760, 15135, 375}, 8.25, true, Qt::AlignLeft},
    };
    s.columns = {{"SL", 400},
                 {"ITEM DETAILS", 6000},
                 {"PROFIT %", 1000},
                 {"AVG PUR", 1500},
                 {"TAX", 700},
                 {"NET PURCHASE", 1500},
                 {"AVG SALE", 1500},
                 {"TAX", 700},
                 {"NET SALE", 1500},
                 {"PROFT", 1500},
                 {"SALE PRICE", 1500},
                 {"PUR QTY", 1200},
                 {"PURCHASE VALUE", 1500},
                 {"SALE QTY", 1200},
                 {"SALE VALUE", 1500},
                 {"GROSS PROFIT", 1900}};
    s.enterColour = kCursor;
    s.leaveColour = Qt::white;
    s.fill = [state] {
        // Both are renewed before the checks can return. Otherwise a refused period or a failed
        // read would leave the previous build's products behind, and Enter could pair a row with a
        // unit from that build.
        state->period = openReportPeriod();
        state->products.clear();
        const books::PeriodCheck period =
            books::checkPeriod(state->period.startText, state->period.endText);
        if (!period.ok())
            return ReportContent{period.error, {}, {}};
        const dialogs::StockReportOptions options = openStockReportOptions();
        registers::ProfitChoice choice{dialogs::stockScopeText(options.scope), options.name,
                                       options.unit, options.zeroStock};
        const db::Books books = currentBooks();
        registers::ItemRows rows = registers::itemProfit(books, choice, period.period);
        if (!rows.sheet.error.isEmpty())
            return failed(rows.sheet.error);
        // The vector keeps the order of the rows, which openProductLedger relies on when it takes
        // products[r - 1] for row r.
        state->products = std::move(rows.products);
        ReportContent c;
        c.rows = std::move(rows.sheet.rows);
        c.captions[QStringLiteral("LBLHD1")] = QStringLiteral("ITEM WISE PROFIT STATUS");
        c.captions[QStringLiteral("LBLHD2")] = periodLine(period.period);
        c.captions[QStringLiteral("Label1")] = QStringLiteral("PRODUCT");
        c.captions[QStringLiteral("Label2")] = QStringLiteral("%");
        return c;
    };
    // One name is listed per row, the empty, TOTAL and END rows included. The search turns list
    // index i into grid row i + 1, so leaving out a row would shift the matches below it.
    s.afterFill = [state](ReportWindow& w) {
        // A fill that runs before setup has no box to renew.
        if (!state->search)
            return;
        QStringList names;
        for (const books::StatementRow& row : w.content().rows)
            names << row.cells.value(0);
        state->search->setItems(names);
    };
    s.enter = [state](ReportWindow& w) { openProductLedger(w, state->products); };
    s.boxes = {{QStringLiteral("TXT_PROF"),
                {9960, 1320, 735, 372},
                [](ReportWindow& w, const QString& text) { recalculate(w, text); }}};
    // Builds the product box and joins it to the grid. The window is the box's parent and so
    // deletes it.
    s.setup = [state](ReportWindow& w) {
        auto* box = new QLineEdit(&w);
        box->setObjectName(QStringLiteral("ITNAME"));
        box->setGeometry(pxRect(2520, 1320, 5295, 372));
        // The buddy is set only if the window has made such a label.
        if (QLabel* label = w.label(QStringLiteral("Label1")))
            label->setBuddy(box);
        // The kept search shows again whenever the box gets the focus.
        auto* pick = new PickBox(box, QStringLiteral("ITNAME_ROWS"), -1, &searchText(),
                                 TextRestore::OnFocusAndChange);
        pick->setSearch(PickBox::Search::Contains);
        pick->setMiss(PickBox::Miss::CutTrimmed);
        pick->setBackspace(PickBox::Backspace::CutTrimmed);
        pick->setEscTyped(true);
        pick->hideList();
        // From here on afterFill can renew the search's list.
        state->search = pick;
        w.setNameBox(*pick);
        box->show();
        // The search finds a row of the grid; its list stays out of sight. A key that no row
        // holds has walked the whole grid: the cursor ends on its last row.
        auto found = std::make_shared<bool>(false);
        // Index 4 in the list is grid row 5, since row 0 is the heading. The cell is coloured
        // after the cursor has moved there, so this colour is laid last.
        QObject::connect(pick, &PickBox::matched, &w, [&w, found](int index) {
            *found = true;
            w.grid()->setCurrentCell(index + 1, 1);
            w.grid()->setCellColour(index + 1, 1, kFound);
        });
        // Depends on matched being signalled before characterTyped for the same key: the flag set
        // there is read here and put down again for the next key. rows() counts the heading row,
        // so a grid of 1000 rows ends on row 999.
        QObject::connect(pick, &PickBox::characterTyped, &w, [&w, pick, found] {
            pick->hideList();
            if (!*found)
                w.grid()->setCurrentCell(w.grid()->rows() - 1, 1);
            *found = false;
        });
        QObject::connect(pick, &PickBox::enterInBox, &w, [&w, box] {
            // No Enter here opens the search's list. An empty box goes back to the top, unless
            // another name box left the shared list mark up: then it goes on to the grid.
            if (box->text().isEmpty() && !shell::pickListOpen()) {
                w.grid()->setCurrentCell(1, 1);
                return;
            }
            // The grid gets the focus on the row the search found; the lower bound of 1 keeps the
            // cursor off the heading row.
            w.grid()->setCurrentCell(std::max(w.grid()->row(), 1), 1);
            w.grid()->setFocus();
        });
    };
    s.f2 = [](ReportWindow& w) { w.grid()->setCurrentCell(1, 1); };
    // Its PRINT is the spreadsheet of the grid, headed as the stock with price is.
    s.buttons = {exportButton("Command1", "PRINT", {3120, 8280, 1455, 375},
                              [state] { return stockValueExport(state->period); })};
    ReportWindow::open(std::move(s));
}

// Has no window to show an error in, so refusals and failures are told in a message. The hub's
// values are read at each call.
void printItemDetails(print::PrintOutput& output)
{
    const registers::RegisterParams p = openRegisterParams();
    const books::PeriodCheck period = books::checkPeriod(p.period.startText, p.period.endText);
    if (!period.ok()) {
        tell(period.error);
        return;
    }
    const db::Books books = currentBooks();
    const registers::ItemLines lines =
        registers::itemLines(books, p.kind, period.period, p.party, p.item);
    if (!lines.error.isEmpty()) {
        tell(QStringLiteral("ERROR ") + lines.error);
        return;
    }
    // Either no list at all or an empty one ends the print silently; testing the optional first
    // keeps the dereference valid.
    if (!lines.lines || lines.lines->empty())
        return;
    // The heading is made from the typed period texts, while the lines were read for the checked
    // period.
    const print::ItemReportPrint filled = print::fillItemReport(
        *lines.lines, session().COMP_N,
        registers::itemLinesHeading(p.kind, p.period.startText, p.period.endText));
    // An empty text from preview means success; anything else is told as it is.
    const QString error = output.preview(print::paginate(filled.layout, filled.records),
                                         QStringLiteral("ITEM WISE DETAILS"));
    if (!error.isEmpty())
        tell(error);
}

}  // namespace lekha::ui
