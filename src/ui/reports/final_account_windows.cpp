/*
 * Shows the two closing statements of the books by handing ReportWindow a filled-in ReportSpec.
 * statementSpec sets what both statements share; each open function then adds its captions, its
 * Enter action and a fill that runs through fillStatement. That fill checks the period, builds the
 * view and stores it in a Shown record. The fill, PRINT and export callbacks hold the same record,
 * so the buttons give out the statement that the last successful fill left there. A failed fill
 * returns an error text and leaves the record as it was.
 */
#include "ui/reports/final_account_windows.h"
#include "engine/base/program_values.h"

#include "engine/base/session.h"
#include "engine/books/final_accounts.h"
#include "engine/db/database.h"
#include "engine/dialogs/report_period.h"
#include "exchange/textprint/grid_report.h"
#include "ui/dialogs/open_report_choices.h"
#include "ui/kit/current_books.h"
#include "ui/kit/report_window.h"
#include "ui/reports/report_exports.h"
#include "ui/reports/trial_windows.h"

#include <functional>
#include <memory>
#include <optional>

namespace lekha::ui {

namespace {

using Label = ReportSpec::Label;

const QColor kDarkGreen(0, 64, 0);
const QColor kEnterBlue(125, 125, 255);
const QColor kStatementBackground(230, 230, 249);
const QColor kLightGreen(192, 255, 192);
const QColor kGridLines(192, 192, 192);

// A zero or negative count gives an empty string, which companyLine relies on for long company
// names.
QString blanks(int n)
{
    return n > 0 ? QString(n, u' ') : QString();
}

// The statement last shown and the period it was built for: what its print takes.
struct Shown {
    books::FinalAccountView view;
    QString fromText;
    QString toText;
    QString periodLine;
    QStringList headings;
    // The print's line under the period, read when PRINT is pressed.
    std::function<QString()> scope;
    // The closing line's totals, LBLDBTOT's then LBLCBTOT's: on the balance sheet the assets'
    // total (the right side) first.
    bool rightTotalFirst = false;
};

// One fill: the period checked, the statement read and laid out.
using Build = std::function<std::optional<books::FinalAccountView>(
    QSqlDatabase&, const books::Period&, QString* error)>;

// Fails in two ways, a refused period or a failed build, and both return before anything is
// written to shown. The callers tell success by an empty error and add their captions only then.
ReportContent fillStatement(const Build& build, const QString& periodLead, Shown& shown)
{
    const dialogs::ReportPeriod period = openReportPeriod();
    const books::PeriodCheck check = books::checkPeriod(period.startText, period.endText);
    if (!check.ok())
        return {check.error, {}, {}};
    QSqlDatabase db = ui::currentBooks().db();
    QString error;
    const auto view = build(db, check.period, &error);
    if (!view)
        return {QStringLiteral("ERROR ") + error, {}, {}};
    // The view and its period texts are replaced together, so a printout never pairs the rows of
    // one period with the dates of another.
    shown.view = *view;
    shown.fromText = period.startText;
    shown.toText = period.endText;
    shown.periodLine = periodLead + period.endText;
    return {{}, view->rows, {}};
}

// The statements print through the trial balance's own text printout: its title, its
// "From ... to ..." line and its line under the period, not the window's captions.
void print(const Shown& shown)
{
    // Left and right follow the grid's sides. The balance sheet sets rightTotalFirst, so its
    // assets total goes out ahead of the liabilities total, while the profit and loss account
    // keeps debit before credit.
    const QString& left = shown.view.leftTotalText;
    const QString& right = shown.view.rightTotalText;
    exchange::GridReport report{
        session().COMP_N,
        QStringLiteral("TRAIL BALANCE"),
        shown.fromText,
        shown.toText,
        shown.scope(),
        shown.headings,
        {},
        shown.rightTotalFirst ? QStringList{right, left} : QStringList{left, right}};
    report.everyRow = true;
    for (const books::StatementRow& row : shown.view.rows)
        report.rows.push_back(row.cells);
    showGridReport(report);
}

// Pads on the left so that the name ends at character 100: a name of 20 characters gets 80 blanks,
// and one of 100 or more gets none.
QString companyLine()
{
    const QString& company = session().COMP_N;
    return blanks(100 - int(company.size())) + company;
}

// A two-sided statement's settings: its grid, labels, fill and PRINT.
ReportSpec statementSpec(const char* name, const char* caption, const QRect& place,
                         const QRect& gridPlace, std::vector<Label> labels, const QString& left,
                         const QString& right, const QRect& printPlace,
                         std::function<QString()> printScope,
                         std::function<ReportContent(Shown&)> fill,
                         exchange::ExportSpec (*exported)(const QString& toText))
{
    // The callbacks below outlive this call, so the record is held by shared pointer. Each
    // callback copies the pointer, not the record, and so sees what the latest fill wrote.
    auto shown = std::make_shared<Shown>();
    shown->scope = std::move(printScope);
    // Kept without the 35 leading blanks that the grid's column titles get below, so the printout
    // receives the bare headings.
    shown->headings = {left, right};
    ReportSpec reportSpec;
    reportSpec.name = QString::fromLatin1(name);
    reportSpec.gridFont = {9.75, true};
    reportSpec.caption = QString::fromLatin1(caption);
    reportSpec.place = place;
    reportSpec.gridPlace = gridPlace;
    reportSpec.labels = std::move(labels);
    // The order matters to the Enter handlers: they take column 1 as the left side of the
    // statement and anything else as the right.
    reportSpec.columns = {{"SL", 500}, {blanks(35) + left, 7000}, {blanks(35) + right, 7000}};
    reportSpec.gridRows = 2000;  // 1999 numbered rows
    reportSpec.enterColour = kEnterBlue;
    reportSpec.leaveColour = Qt::white;
    reportSpec.background = kStatementBackground;
    reportSpec.fixedColour = kLightGreen;
    reportSpec.lineColour = kGridLines;
    reportSpec.letterSearch = true;
    reportSpec.enterColumn = 0;
    reportSpec.fillOnActivation = true;
    // The fill is moved into the lambda because the parameter ends with this call, while the
    // window runs the fill later and repeatedly.
    reportSpec.fill = [shown, fill = std::move(fill)] { return fill(*shown); };
    // The export button is placed 1560 to the right of PRINT on the same line, so x 240 gives 1800
    // and x 360 gives 1920. Its callback reads toText through the shared record when it is called,
    // not while the settings are being made.
    reportSpec.buttons = {
        {"Command1", "PRINT", printPlace, [shown](ReportWindow&) { print(*shown); }},
        exportButton("Command2", "EXPORT TO EXCEL",
                     {printPlace.x() + 1560, printPlace.y(), 1935, 375},
                     [shown, exported] { return exported(shown->toText); })};
    return reportSpec;
}

}  // namespace

void openProfitAndLoss()
{
    const QString title = QStringLiteral("Profit & Loss A/c");
    const QString lead = QStringLiteral("For the Period Ending ");
    ReportSpec reportSpec = statementSpec(
        "FRMPL", "Profit  & loss A/c", screenPlace(18000), {0, 1080, 15735, 6135},
        {
            {"LBLHD3", {120, -240, 14055, 450}, 12, true, Qt::AlignHCenter, kDarkGreen},
            {"LBLHD1", {-2640, 360, 17775, 375}, 12, true, Qt::AlignHCenter, kDarkGreen},
            {"LBLHD2", {0, 720, 15135, 255}, 9.75, true, Qt::AlignHCenter},
            {"LBLDBTOT", {9000, 8040, 1500, 375}, 9.75, true, Qt::AlignRight},
            {"LBLCBTOT", {12000, 8040, 1500, 375}, 9.75, true, Qt::AlignRight},
        },
        QStringLiteral("D E B I T         (Rs.)"), QStringLiteral("C R E D I T       (Rs.)"),
        {240, 7680, 1455, 375}, [] { return QStringLiteral("ALL GROUP"); },
        [title, lead](Shown& s) {
            ReportContent c = fillStatement(
                [](QSqlDatabase& db, const books::Period& p, QString* error) {
                    const auto pl = books::profitAndLoss(ui::currentBooks(), p, error);
                    // Both arms must agree on an optional view; an empty one makes fillStatement
                    // report the text that profitAndLoss left in error.
                    return pl ? std::optional(books::profitAndLossView(*pl)) : std::nullopt;
                },
                lead, s);
            if (c.error.isEmpty()) {
                c.captions[QStringLiteral("LBLHD3")] = companyLine();
                c.captions[QStringLiteral("LBLHD1")] = blanks(30) + title;
                c.captions[QStringLiteral("LBLHD2")] = s.periodLine;
            }
            return c;
        },
        profitAndLossExport);
    reportSpec.textColour = QColor(0, 0, 128);
    // The caller is set before the group balance opens, and it is set even on rows that open
    // nothing. The row numbers are fixed places in the layout that profitAndLossView returns, so a
    // change to that layout must be followed here. Row 2 in column 1 opens "Purchase Account", and
    // the same row in column 2 opens "Sales Account".
    reportSpec.enter = [](ReportWindow& w) {
        askGroupBalanceAs(GroupBalanceCaller::ProfitAndLoss);
        const int row = w.grid()->row();
        const bool debit = w.grid()->col() == 1;
        const char* group = row == 2   ? (debit ? "Purchase Account" : "Sales Account")
                            : row == 3 ? (debit ? "Expence(Direct)" : "Income(Direct)")
                            : row == 9 ? (debit ? "Expence(Indirect)" : "Income(Indirect)")
                                       : nullptr;
        if (group)
            openGroupBalance(QString::fromLatin1(group));
    };
    reportSpec.f2 = [](ReportWindow&) { openTrialBalanceByAccounts(); };
    ReportWindow::open(std::move(reportSpec));
}

void openBalanceSheet()
{
    const QString title = QStringLiteral("BALANCE SHEET");
    const QString lead = QStringLiteral("At End of ");
    ReportSpec reportSpec = statementSpec(
        "FRMABL", "BALANCE SHEEET", {100, 600, 18000, 10000}, {0, 1200, 17000, 5775},
        {
            {"LBLHD3", {0, 0, 15255, 450}, 12, true, Qt::AlignLeft, kDarkGreen},
            {"LBLHD1", {0, 480, 15135, 255}, 12, true, Qt::AlignLeft, kDarkGreen},
            {"LBLHD2", {0, 840, 15135, 255}, 9.75},
            {"LBLCBTOT", {5800, 7305, 1500, 375}, 9.75, true, Qt::AlignRight},
            {"LBLDBTOT", {12800, 7305, 1500, 375}, 9.75, true, Qt::AlignRight},
        },
        QStringLiteral("L I A B I L I T I E S    (Rs.)"), QStringLiteral("A S S E T S   (Rs.)"),
        {360, 7560, 1455, 375}, trialBalanceCurrentText,
        [title, lead](Shown& s) {
            ReportContent c = fillStatement(
                [](QSqlDatabase& db, const books::Period& p, QString* error) {
                    const auto bs = books::balanceSheet(ui::currentBooks(), p, error);
                    return bs ? std::optional(books::balanceSheetView(*bs)) : std::nullopt;
                },
                lead, s);
            if (c.error.isEmpty()) {
                c.captions[QStringLiteral("LBLHD3")] = companyLine();
                c.captions[QStringLiteral("LBLHD1")] = blanks(88) + title;
                c.captions[QStringLiteral("LBLHD2")] = blanks(110) + s.periodLine;
                // The label names run against the sides: LBLCBTOT stands under the liabilities on
                // the left and LBLDBTOT under the assets on the right.
                c.captions[QStringLiteral("LBLCBTOT")] = s.view.leftTotalText;
                c.captions[QStringLiteral("LBLDBTOT")] = s.view.rightTotalText;
                s.rightTotalFirst = true;
            }
            return c;
        },
        balanceSheetExport);
    // Works by fixed row numbers as the profit and loss account does, so it depends on the layout
    // of balanceSheetView. Row 3 leads somewhere from the left side only; on its right side group
    // stays null and nothing opens.
    reportSpec.enter = [](ReportWindow& w) {
        askGroupBalanceAs(GroupBalanceCaller::BalanceSheet);
        const int row = w.grid()->row();
        const bool left = w.grid()->col() == 1;
        // Row 1 is split: its left cell leads to the profit and loss account and returns before
        // the group lookup, so "Fixed Assets" below is reached from the right side only. The
        // profit and loss window sets its own caller when Enter is pressed there.
        if (row == 1 && left) {
            openProfitAndLoss();
            return;
        }
        const char* group = row == 1           ? "Fixed Assets"
                            : row == 2         ? (left ? "Capital A/C" : "Current Assets")
                            : row == 3 && left ? "Current Liability"
                                               : nullptr;
        if (group)
            openGroupBalance(QString::fromLatin1(group));
    };
    ReportWindow::open(std::move(reportSpec));
}

}  // namespace lekha::ui
