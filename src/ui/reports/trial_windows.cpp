/*
 * Builds the trial balance, day book and group balance windows on one shared pattern. An opener
 * puts its reading, layout and captions in a ListFill, listSpec makes a ReportSpec around it, and
 * ReportWindow::open takes that. On a fill, fillList checks the period, reads the books and keeps
 * the result in a Shown, which PRINT and the export use later. Enter leads from a list of groups
 * to the accounts of one group and from there to a ledger. The group asked for outlives its window
 * in two function statics: the group balance looks it up at each fill, while the day book's group
 * is fixed when its window is built.
 */
#include "ui/reports/trial_windows.h"
#include "engine/base/program_values.h"

#include "engine/base/session.h"
#include "engine/books/trial_balance_rows.h"
#include "engine/db/database.h"
#include "engine/dialogs/report_period.h"
#include "exchange/textprint/grid_report.h"
#include "ui/dialogs/open_report_choices.h"
#include "ui/kit/current_books.h"
#include "ui/kit/messages.h"
#include "ui/kit/report_window.h"
#include "ui/reports/ledger_windows.h"
#include "ui/reports/report_exports.h"

#include <functional>
#include <memory>
#include <optional>

namespace lekha::ui {

namespace {

using books::BalanceList;
using books::BalanceView;
using Label = ReportSpec::Label;

const QColor kDarkGreen(0, 64, 0);
// Blue marks the trial balance and group balance lists, red the day book lists.
const QColor kEnterBlue(125, 125, 255);
const QColor kEnterRed(255, 100, 100);
// The lists' own look: their background behind the labels, and the light green of the fixed
// cells and grey lines of the lists that name them.
const QColor kListBackground(230, 230, 249);
const QColor kLightGreen(192, 255, 192);
const QColor kGridLines(192, 192, 192);
const QString kTrailBalance = QStringLiteral("TRAIL BALANCE");
const QString kDayBook = QStringLiteral("DAY BOOK");
// Serves as the scope of a list that covers every group, where a group's own list has the group
// name.
const QString kAllGroup = QStringLiteral("ALL GROUP");

// A zero or negative count gives an empty string, so a heading whose text is longer than its
// margin simply starts at the left.
QString blanks(int n)
{
    return n > 0 ? QString(n, u' ') : QString();
}

// The list last shown, the period and the group it was built for: what its print takes.
struct Shown {
    BalanceView view;
    // The period stays as the dialog's text, so headings, print and export show the same dates as
    // were entered.
    QString fromText;
    QString toText;
    // Either ALL GROUP or the name of the one group listed; the headings of a single group, the
    // print and the export take it from here.
    QString scope;
};

// What a list reads for one fill; the period its figures cover is checked first.
using Reader = std::function<BalanceList(QSqlDatabase&, const books::Period&)>;
using Layout = std::function<BalanceView(const BalanceList&)>;
using Captions = std::function<void(QMap<QString, QString>&, const Shown&)>;

// The four parts in which the lists differ; fillList runs them in a fixed order. Passing them by
// value into a window's fill lets them outlive the opener that made them.
struct ListFill {
    // EndOnly goes with the lists that read balances up to p.to, BothEnds with the day book's
    // movements, which are handed the whole period.
    books::PeriodUse use;
    Reader read;
    Layout layout;
    // Runs last, when the Shown is complete and the two totals are already in the map, so it may
    // use the totals or replace them.
    Captions captions;
};

// Returns either an error with no captions and rows, or the finished content. The Shown is written
// only on success, so after a failed fill it still holds the last list that was built, with that
// list's own dates and scope.
ReportContent fillList(const ListFill& f, const QString& scope, Shown& shown)
{
    const dialogs::ReportPeriod period = openReportPeriod();
    const books::PeriodCheck check = books::checkPeriod(period.startText, period.endText, f.use);
    // The period is settled before the books are touched; its error text goes out as it is, while
    // a reading error gets ERROR in front.
    if (!check.ok())
        return {check.error, {}, {}};
    QSqlDatabase db = ui::currentBooks().db();
    const BalanceList list = f.read(db, check.period);
    if (!list.error.isEmpty())
        return {QStringLiteral("ERROR ") + list.error, {}, {}};
    // Must come before the captions, which read the dates, scope and closing text from it.
    shown = {f.layout(list), period.startText, period.endText, scope};

    ReportContent c{{}, shown.view.rows, {}};
    c.captions[QStringLiteral("LBLDBTOT")] = shown.view.debitTotalText;
    c.captions[QStringLiteral("LBLCBTOT")] = shown.view.creditTotalText;
    f.captions(c.captions, shown);
    return c;
}

// Prints from the kept Shown without reading the books again, so the paper agrees with the last
// successful fill even if the dialog's dates have changed since. Only the company name is taken
// afresh.
void print(const Shown& shown, const QString& title)
{
    exchange::GridReport report{session().COMP_N,
                                title,
                                shown.fromText,
                                shown.toText,
                                shown.scope,
                                {"ACCOUNT GROUP", "DEBIT", "CREDIT"},
                                {},
                                {shown.view.debitTotalText, shown.view.creditTotalText}};
    // The cells go over without a serial number, which is why the print has three column headings
    // and the grid four.
    for (const books::StatementRow& row : shown.view.rows)
        report.rows.push_back(row.cells);
    showGridReport(report);
}

// " ALL GROUP :", 150 blanks, then the period, as the lists of every group head it.
QString allGroupLine(const Shown& s)
{
    return QStringLiteral(" ALL GROUP : ") + blanks(150) + QStringLiteral("FROM :") + s.fromText +
           QStringLiteral(" TO ") + s.toText;
}

// The gap is a fixed 150 blanks, so the period starts further right after a longer group name.
QString groupLine(const QString& lead, const Shown& s)
{
    return lead + s.scope + blanks(150) + QStringLiteral("From ") + s.fromText +
           QStringLiteral(" To ") + s.toText;
}

// The company right of 125 blanks and the title centred under it, as the headings of the
// wide lists place them.
void companyAndTitle(QMap<QString, QString>& c, const QString& title)
{
    // With a company of 20 characters and the title DAY BOOK, the company gets 125 - 20 = 105
    // blanks and the title 125 + 10 - 8 = 127. An odd length is halved downwards.
    const QString company = session().COMP_N;
    const int l = int(company.size());
    c[QStringLiteral("LBLHD3")] = blanks(125 - l) + company;
    c[QStringLiteral("LBLHD1")] = blanks(125 + l / 2 - int(title.size())) + title;
}

// The order matters: openers change LBLHD1 as index 1 and LBLHD2 as index 2. LBLHD1 starts 2640
// left of the window, which takes up part of its leading blanks, and still ends at 15135 like its
// neighbours.
std::vector<Label> wideLabels()
{
    return {
        {"LBLHD3", {0, 0, 15135, 375}, 12, true, Qt::AlignLeft, kDarkGreen},
        {"LBLHD1", {-2640, 360, 17775, 375}, 9.75, true, Qt::AlignLeft, kDarkGreen},
        {"LBLHD2", {0, 720, 15135, 255}, 9.75},
        {"LBLDBTOT", {9000, 8040, 1500, 375}, 9.75, true, Qt::AlignRight},
        {"LBLCBTOT", {12000, 8040, 1500, 375}, 9.75, true, Qt::AlignRight},
    };
}

// Only the height of the totals varies; both callers put them below a grid that ends at 1200 +
// 5775 = 6975.
std::vector<Label> groupLabels(int totalsTop)
{
    return {
        {"LBLHD1", {0, 0, 15135, 615}, 12, true, Qt::AlignHCenter, kDarkGreen},
        {"LBLHD2", {0, 600, 15135, 495}, 9.75},
        {"LBLDBTOT", {9000, totalsTop, 1500, 375}, 9.75, true, Qt::AlignRight},
        {"LBLCBTOT", {12000, totalsTop, 1500, 375}, 9.75, true, Qt::AlignRight},
    };
}

// A list window's settings: its names, place, colours, fill and PRINT.
ReportSpec listSpec(const char* name, const char* caption, const QRect& place,
                    const QRect& gridPlace, std::vector<Label> labels, const QColor& enter,
                    const QColor& leave, const QRect& printPlace, const QString& printTitle,
                    std::function<ReportContent(Shown&)> fill,
                    std::optional<TrialExport> exportAs = std::nullopt)
{
    // One Shown is shared by the fill, PRINT and export closures, and lives as long as any of
    // them. Copies instead would leave the buttons with the empty Shown from before the first
    // fill.
    auto shown = std::make_shared<Shown>();
    ReportSpec reportSpec;
    reportSpec.name = QString::fromLatin1(name);
    reportSpec.gridFont = {9.75, true};
    reportSpec.caption = QString::fromLatin1(caption);
    reportSpec.place = place;
    reportSpec.gridPlace = gridPlace;
    reportSpec.labels = std::move(labels);
    // The name stands in column 1, behind SL, and currentName relies on that. The widths add up to
    // 13500, inside both grid widths in use.
    reportSpec.columns = {{"SL", 500}, {"ACCOUNT GROUP", 7000}, {"DEBIT", 3000}, {"CREDIT", 3000}};
    reportSpec.gridRows = 2000;  // 1999 numbered rows
    reportSpec.enterColour = enter;
    reportSpec.leaveColour = leave;
    reportSpec.letterSearch = true;
    reportSpec.background = kListBackground;
    reportSpec.fill = [shown, fill = std::move(fill)] { return fill(*shown); };
    reportSpec.buttons = {{"Command1", "PRINT", printPlace,
                           [shown, printTitle](ReportWindow&) { print(*shown, printTitle); }}};
    // The export button stands 1560 right of PRINT, which is 1455 wide, leaving a gap of 105.
    // Dates and scope are read when it is pressed, not when it is made.
    if (exportAs)
        reportSpec.buttons.push_back(exportButton(
            "Command2", "EXPORT TO EXCEL", {printPlace.x() + 1560, printPlace.y(), 1935, 375},
            [shown, which = *exportAs] {
                return trialExport(which, {shown->fromText, shown->toText}, shown->scope);
            }));
    return reportSpec;
}

// Gives the ACCOUNT GROUP text of the row the cursor is on, which the Enter actions hand on as the
// key of the next window.
QString currentName(ReportWindow& w)
{
    return w.grid()->text(w.grid()->row(), 1);
}

// The by-accounts lists hand the name only: the group balance keeps its last caller.
void toGroupBalance(ReportWindow& w)
{
    openGroupBalance(currentName(w));
}

void toLedger(ReportWindow& w)
{
    openAccountLedger(currentName(w), LedgerPeriod::DateDialog);
}

// Ends at 1080 + 6132 = 7212, above the buttons at 7680 and the totals at 8040; a taller grid
// needs those moved too.
const QRect kWideGrid{0, 1080, 13932, 6132};

BalanceView dayBookSummary(const BalanceList& list)
{
    return books::dayBookView(list, books::DayBookList::Summary);
}

void dayBookHeading(QMap<QString, QString>& c, const Shown& s)
{
    companyAndTitle(c, kDayBook);
    c[QStringLiteral("LBLHD2")] = allGroupLine(s);
}

// The group the group balance lists, and who asked, until an opener names another.
struct GroupRequest {
    QString group;
    GroupBalanceCaller caller = GroupBalanceCaller::None;
};
// One request for the whole program, made on first use, so it survives closing the window.
GroupRequest& groupRequest()
{
    static GroupRequest request;
    return request;
}

// The group the day book's group window was last built for; it is also the fallback when an opener
// names none.
QString& dayBookGroupBuilt()
{
    static QString group;
    return group;
}

}  // namespace

void openTrialBalance()
{
    const ListFill f{books::PeriodUse::EndOnly,
                     [](QSqlDatabase& db, const books::Period& p) {
                         return books::refreshedGroupBalances(ui::currentBooks(), p.to);
                     },
                     [](const BalanceList& l) { return books::trialBalanceView(l); },
                     [](QMap<QString, QString>& c, const Shown& s) {
                         const QString company = session().COMP_N;
                         // The company ends at character 100 here, so a name of 30 characters gets
                         // 70 blanks.
                         c[QStringLiteral("LBLHD3")] = blanks(100 - int(company.size())) + company;
                         c[QStringLiteral("LBLHD1")] = kTrailBalance;
                         c[QStringLiteral("LBLHD2")] = allGroupLine(s);
                     }};
    ReportSpec reportSpec = listSpec(
        "FRMTRIAL", "TRIAL BALANCE", screenPlace(18000), kWideGrid, wideLabels(), kEnterBlue,
        Qt::white, {480, 7680, 1455, 375}, kTrailBalance,
        [f](Shown& s) { return fillList(f, kAllGroup, s); }, TrialExport::Groups);
    // Its title has no leading blanks: it stands centred on the window, not beyond its edge.
    reportSpec.labels[1].place = {0, 360, 15135, 375};
    reportSpec.labels[1].align = Qt::AlignHCenter;
    // Each fill asks for the period again, so a refill on activation follows dates changed in the
    // meantime.
    reportSpec.fillOnActivation = true;
    reportSpec.enter = [](ReportWindow& w) {
        openGroupBalance(currentName(w), GroupBalanceCaller::TrialBalance);
    };
    reportSpec.f2 = [](ReportWindow&) { openTrialBalanceByAccounts(); };
    ReportWindow::open(std::move(reportSpec));
}

// Gives the current cell whatever its column, so it may be an amount and not a name; empty when
// the trial balance is not open.
QString trialBalanceCurrentText()
{
    const ReportWindow* w = ReportWindow::find(QStringLiteral("FRMTRIAL"));
    return w ? w->grid()->text(w->grid()->row(), w->grid()->col()) : QString();
}

void openTrialBalanceByAccounts()
{
    const ListFill f{
        books::PeriodUse::EndOnly,
        [](QSqlDatabase& db, const books::Period& p) {
            return books::accountBalances(ui::currentBooks(), p.to);
        },
        [](const BalanceList& l) { return books::trialBalanceView(l, books::TotalsForm::Threes); },
        [](QMap<QString, QString>& c, const Shown& s) {
            companyAndTitle(c, kTrailBalance);
            c[QStringLiteral("LBLHD2")] = allGroupLine(s);
        }};
    ReportSpec reportSpec = listSpec(
        "FRMTRIALDET", "TRIAL BALANCE", screenPlace(), kWideGrid, wideLabels(), kEnterBlue,
        Qt::white, {480, 7680, 1455, 375}, kTrailBalance,
        [f](Shown& s) { return fillList(f, kAllGroup, s); }, TrialExport::Accounts);
    reportSpec.fixedColour = kLightGreen;
    reportSpec.fillOnActivation = true;
    reportSpec.enter = toGroupBalance;
    ReportWindow::open(std::move(reportSpec));
}

// Each argument left out keeps what the last opener set, so the window can be opened again by name
// alone. The request is stored before the window opens, because its fill reads it from there.
void openGroupBalance(const std::optional<QString>& group, std::optional<GroupBalanceCaller> caller)
{
    if (group)
        groupRequest().group = *group;
    if (caller)
        groupRequest().caller = *caller;
    std::vector<Label> labels = groupLabels(7305);
    labels.push_back({"LBLHD4", {0, 8400, 15135, 375}, 8.25});
    ReportSpec reportSpec = listSpec(
        "FRMTRIALEN", "TRAIL BALANCE", {100, 600, 18000, 10000}, {0, 1200, 13935, 5775},
        std::move(labels), kEnterBlue, Qt::white, {360, 7560, 1455, 375}, kTrailBalance,
        [](Shown& s) {
            // The request is copied once per fill, so the reading, headings and scope agree. The
            // ListFill is made in here, unlike in the other openers, because group and caller may
            // change while the window stays open.
            const GroupRequest r = groupRequest();
            const ListFill f{
                books::PeriodUse::EndOnly,
                [r](QSqlDatabase& db, const books::Period& p) {
                    // A caller of BalanceSheet matches the group against the primary group column,
                    // and any other caller against the group column.
                    return books::groupAccountBalances(ui::currentBooks(), r.group,
                                                       r.caller == GroupBalanceCaller::BalanceSheet
                                                           ? books::GroupColumn::PrimaryGroup
                                                           : books::GroupColumn::Group,
                                                       p.to);
                },
                books::groupBalanceView,
                [r](QMap<QString, QString>& c, const Shown& s) {
                    c[QStringLiteral("LBLHD1")] = r.caller == GroupBalanceCaller::TrialBalance
                                                      ? kTrailBalance
                                                      : QStringLiteral("GROUP BALANCE");
                    c[QStringLiteral("LBLHD2")] = groupLine(QStringLiteral("GROUP : "), s);
                    c[QStringLiteral("LBLHD4")] =
                        blanks(190) + QStringLiteral("CLOSING BALANCE ") + s.view.closingText;
                }};
            return fillList(f, r.group, s);
        },
        TrialExport::Group);
    reportSpec.fixedColour = kLightGreen;
    reportSpec.lineColour = kGridLines;
    reportSpec.fillOnActivation = true;
    reportSpec.enter = toLedger;
    ReportWindow::open(std::move(reportSpec));
}

// Changes the caller alone and opens nothing; the group balance takes it up at its next fill.
void askGroupBalanceAs(GroupBalanceCaller caller)
{
    groupRequest().caller = caller;
}

void openDayBook()
{
    const ListFill f{books::PeriodUse::BothEnds,
                     [](QSqlDatabase& db, const books::Period& p) {
                         return books::refreshedGroupMovements(ui::currentBooks(), p);
                     },
                     dayBookSummary, dayBookHeading};
    ReportSpec reportSpec = listSpec("FRMDB", "DAY BOOK", screenPlace(), kWideGrid, wideLabels(),
                                     kEnterRed, Qt::white, {1440, 7680, 1455, 375}, kDayBook,
                                     [f](Shown& s) { return fillList(f, kAllGroup, s); });
    reportSpec.fixedColour = kLightGreen;
    reportSpec.labels[2].bold = false;  // the day book's period line is a plain label
    reportSpec.enter = [](ReportWindow& w) { openDayBookGroup(currentName(w)); };
    reportSpec.f2 = [](ReportWindow&) { openDayBookByAccounts(); };
    ReportWindow::open(std::move(reportSpec));
}

void openDayBookByAccounts()
{
    const ListFill f{books::PeriodUse::EndOnly,
                     [](QSqlDatabase& db, const books::Period& p) {
                         return books::accountBalances(ui::currentBooks(), p.to);
                     },
                     dayBookSummary, dayBookHeading};
    ReportSpec reportSpec =
        listSpec("FRMDBDET", "TRIAL BALANCE", screenPlace(), kWideGrid, wideLabels(), kEnterRed,
                 QColor(255, 255, 200), {1440, 7680, 1455, 375}, kDayBook,
                 [f](Shown& s) { return fillList(f, kAllGroup, s); });
    reportSpec.enter = toGroupBalance;
    reportSpec.f2 = [](ReportWindow&) { openTrialBalanceByAccounts(); };
    ReportWindow::open(std::move(reportSpec));
}

void openDayBookGroup(const std::optional<QString>& asked)
{
    // Built once: while it is open another group only brings it forward with its list.
    const bool open = ReportWindow::find(QStringLiteral("FRMDBEN")) != nullptr;
    // Asked for BANK while open on CASH, this stays CASH. When closed, it takes BANK, or the last
    // group built if none is asked for.
    const QString group = open ? dayBookGroupBuilt() : asked.value_or(dayBookGroupBuilt());
    dayBookGroupBuilt() = group;
    // The group is captured by value for both the reading and the scope, so the heading names the
    // group whose accounts are listed, whatever the static holds later.
    const ListFill f{books::PeriodUse::EndOnly,
                     [group](QSqlDatabase& db, const books::Period& p) {
                         return books::groupAccountBalances(ui::currentBooks(), group,
                                                            books::GroupColumn::Group, p.to);
                     },
                     [](const BalanceList& l) {
                         return books::dayBookView(l, books::DayBookList::GroupAccounts);
                     },
                     [](QMap<QString, QString>& c, const Shown& s) {
                         c[QStringLiteral("LBLHD1")] = kDayBook;
                         c[QStringLiteral("LBLHD2")] = groupLine(QStringLiteral("GROUP : "), s);
                     }};
    ReportSpec reportSpec =
        listSpec("FRMDBEN", "", {100, 600, 15000, 10000}, {0, 1200, 13935, 5775}, groupLabels(7300),
                 kEnterRed, Qt::white, {1320, 7800, 1455, 375}, kDayBook,
                 [f, group](Shown& s) { return fillList(f, group, s); });
    reportSpec.enter = toLedger;
    ReportWindow::open(std::move(reportSpec));
}

}  // namespace lekha::ui
