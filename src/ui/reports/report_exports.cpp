/*
 * Builds what a report grid takes along into a workbook: a file stem, the heading cells and the
 * row where the grid starts. exportButton holds on to a layout function and runs it only at the
 * click, then passes the grid and the result to exportGrid. titledExport sets the company and a
 * titled period, kindExport picks that title by report type, and partyItemExport builds on either
 * kindExport or the kerosene sale letter. The company, its address and the town are read from the
 * session and the settings at each call, so a layout holds the values of its own moment.
 */
#include "ui/reports/report_exports.h"
#include "engine/base/program_values.h"

#include "engine/base/session.h"
#include "engine/db/data_folder.h"
#include "ui/kit/grid_export.h"
#include "ui/kit/report_grid.h"

#include <QSettings>

namespace lekha::ui {

using exchange::ExportSpec;
using exchange::HeadingCell;

namespace {

// A count of zero or less gives an empty text. accountStatementExport depends on this when a name
// is longer than its width of 48.
QString blanks(int n)
{
    return n > 0 ? QString(n, u' ') : QString();
}

// `lead`, a blank and the period: every title leaves one blank of its own before the dates.
QString periodTitle(const QString& lead, const dialogs::ReportPeriod& p)
{
    return lead + u' ' + p.startText + QStringLiteral(" TO ") + p.endText;
}

// Null means that the type has no title, which kindExport takes as the sign to drop the whole
// heading.
const char* titleOf(const KindTitles& titles, registers::ReportType kind)
{
    switch (kind) {
        case registers::ReportType::Sale:
            return titles.sale;
        case registers::ReportType::Purchase:
            return titles.purchase;
        case registers::ReportType::SaleReturn:
            return titles.saleReturn;
        case registers::ReportType::PurchaseReturn:
            return titles.purchaseReturn;
        default:
            return nullptr;
    }
}

// A kerosene letter: the company and its address lines in `column` of rows 1 to 3, "To," and
// the officers from row 5, each line ending in the town; the grid from row 12.
ExportSpec keroseneLetter(const QString& stem, int column,
                          std::initializer_list<const char*> officers)
{
    // Each heading cell is row, column and text, so row 4 stays empty between the address and
    // "To,". The last value is the grid's first row.
    ExportSpec layout{stem,
                      {{1, column, session().COMP_N},
                       {2, column, session().CADD2},
                       {3, column, session().CADD3},
                       {5, 1, QStringLiteral("To,")}},
                      12};
    // Four officers take rows 6 to 9 and three take rows 6 to 8. The callers add their own line at
    // row 11 or 10, so one more officer than that could run into it.
    int row = 6;
    for (const char* officer : officers)
        layout.headings.push_back(
            {row++, 1, QString::fromLatin1(officer) + QStringLiteral(", ") + addresseeTown()});
    return layout;
}

}  // namespace

ReportSpec::Button exportButton(const char* name, const char* caption, const QRect& place,
                                std::function<ExportSpec()> layout)
{
    // The handler outlives this call and owns the layout function. Whatever that function captures
    // must last as long as the button: shared pointers do, and so do the title tables below, which
    // are globals.
    return {QString::fromLatin1(name), QString::fromLatin1(caption), place,
            [layout = std::move(layout)](ReportWindow& w) { exportGrid(*w.grid(), layout()); }};
}

const KindTitles kItemListTitles{"BILL WISE ITEM WISE SALE DETAILS FROM ",
                                 "BILL WISE ITEM WISE PURCHASE DETAILS FROM ",
                                 "BILL WISE ITEM WISE SALE RETURN DETAILS FROM ",
                                 "BILL WISE ITEM WISE PURCHASE RETURN DETAILS FROM "};
// Copies three pointers out of kItemListTitles, so it has to stay below it: definitions in one
// file are initialised in their order.
const KindTitles kPaymentTitles{"BILL WISE PAYMENT DETAILS FROM ", kItemListTitles.purchase,
                                kItemListTitles.saleReturn, kItemListTitles.purchaseReturn};
const KindTitles kBillWiseTitles{"BILL WISE SALE DETAILS FROM ", "BILL WISE PURCHASE DETAILS FROM ",
                                 "BILL WISE SALE RETURN DETAILS FROM ",
                                 "BILL WISE PURCHASE RETURN DETAILS FROM "};
const KindTitles kHsnTitles{
    "HSN CODE WISE SALE DETAILS FROM ", "HSN CODE WISE PURCHASE DETAILS FROM ",
    "HSN CODE WISE SALE RETURN DETAILS FROM ", "HSN CODE WISE PURCHASE RETURN DETAILS FROM "};

ExportSpec titledExport(const QString& stem, const QString& prefix,
                        const dialogs::ReportPeriod& period, bool totalFonts)
{
    // Cells C2 and C3, with the grid from row 6. The prefixes end in a blank and periodTitle adds
    // another, so two blanks stand before the first date.
    ExportSpec layout{stem, {{2, 3, session().COMP_N}, {3, 3, periodTitle(prefix, period)}}, 6};
    layout.totalFonts = totalFonts;
    return layout;
}

ExportSpec kindExport(const QString& stem, const KindTitles& titles, registers::ReportType kind,
                      const dialogs::ReportPeriod& period, bool totalFonts)
{
    const char* title = titleOf(titles, kind);
    ExportSpec layout =
        titledExport(stem, QString::fromLatin1(title ? title : ""), period, totalFonts);
    // An untitled type loses the company cell along with the title, but its grid still starts at
    // row 6.
    if (!title)
        layout.headings.clear();
    return layout;
}

ExportSpec trialExport(TrialExport which, const dialogs::ReportPeriod& period, const QString& group)
{
    const QString stem = QStringLiteral("QVTRAIL");
    if (which == TrialExport::Accounts)
        return {stem,
                {{2, 3, session().COMP_N},
                 {3, 3, periodTitle(QStringLiteral("TRAIL BALANCE FROM "), period)}},
                6};
    // By group, the period is split over B3 and C3 beside the title in A3, where the account
    // layout puts all of it into C3. `group` is read only for TrialExport::Group.
    return {stem,
            {{2, 2, session().COMP_N},
             {3, 1, QStringLiteral("TRAIL BALANCE ")},
             {3, 2, QStringLiteral("FROM ") + period.startText},
             {3, 3, QStringLiteral(" TO ") + period.endText},
             {4, 1,
              which == TrialExport::Groups ? blanks(15) + QStringLiteral("ALL GROUP :")
                                           : QStringLiteral("GROUP : ") + group}},
            6};
}

// Shares its stem and heading cells with balanceSheetExport; the Column1::Blank at the end is
// passed by this one alone.
ExportSpec profitAndLossExport(const QString& toText)
{
    // Its captions keep the blanks that place them on their side.
    return {QStringLiteral("QVPB"),
            {{2, 2, session().COMP_N},
             {3, 1, QStringLiteral("PROFIT & LOSS A/C")},
             {4, 1, QStringLiteral("For the Period Ending ") + toText}},
            6,
            exchange::Column1::Blank};
}

ExportSpec balanceSheetExport(const QString& toText)
{
    return {QStringLiteral("QVPB"),
            {{2, 2, session().COMP_N},
             {3, 1, QStringLiteral("BALANCE SHEET")},
             {4, 1, QStringLiteral("At End of ") + toText}},
            6};
}

ExportSpec accountStatementExport(const QString& account, const dialogs::ReportPeriod& period)
{
    const QString company = session().COMP_N;
    // Half of what the name leaves of 48, a half going to the even count.
    const int left = 48 - int(account.size());
    // Rounds the half to the even count. A name of 9 leaves 39, whose half of 19 is odd and
    // becomes 20; a name of 11 leaves 37, and 18 stays. A name of 10 leaves an even 38, so 19 is
    // exact and kept.
    int lead = left / 2;
    if (left % 2 != 0 && lead % 2 != 0)
        lead += left > 0 ? 1 : -1;
    // The company gets all of its blanks in front, so a name of 20 stands behind 28 and ends at
    // 48, while the account gets only about half of its own.
    return {QStringLiteral("QVLED"),
            {{2, 3, blanks(48 - int(company.size())) + company},
             {3, 3, periodTitle(QStringLiteral("   ACCOUNT STATEMENT FROM "), period)},
             {4, 3, blanks(lead) + QStringLiteral("ACCOUNT : ") + account}},
            6};
}

ExportSpec stockStatementExport(const QString& stem, const QString& title,
                                const dialogs::ReportPeriod& period,
                                const std::optional<QString>& client)
{
    ExportSpec layout{
        stem, {{2, 3, session().COMP_N}, {3, 1, blanks(50) + periodTitle(title, period)}}, 6};
    // Blanks decide only whether the line is written; the client's text then goes in untrimmed.
    if (client && !client->trimmed().isEmpty())
        layout.headings.push_back({4, 1, QStringLiteral("CLIENT : ") + *client});
    return layout;
}

ExportSpec keroseneReturnExport(const dialogs::ReportPeriod& period)
{
    // Four officers fill rows 6 to 9, which leaves row 11 free for the line added below, just
    // above the grid.
    ExportSpec layout = keroseneLetter(
        QStringLiteral("QVST"), 3,
        {"The Deputy Commissoner", "The Special Officer Rationing", "The District Supply Officer",
         "The Assistant District Supply Officer, Sadar"});
    layout.headings.push_back(
        {11, 1, QStringLiteral("Return & Opending Balance of Kerosene Oil on : ")});
    layout.headings.push_back({11, 2, period.startText});
    return layout;
}

ExportSpec keroseneSaleExport(const dialogs::ReportPeriod& period)
{
    ExportSpec layout = keroseneLetter(
        QStringLiteral("QVSLR4SUP"), 2,
        {"The Deputy Commissoner", "The Special Officer Rationing", "The District Supply Officer"});
    layout.headings.push_back(
        {10, 1, QStringLiteral("List of Kerosene Oil sold on  ") + period.startText});
    layout.totalFonts = true;
    return layout;
}

ExportSpec partyItemExport(registers::ReportType kind, const dialogs::ReportPeriod& period)
{
    if (kind == registers::ReportType::Sale)
        return keroseneSaleExport(period);
    // Starts from the common titled layout, whose grid row of 6 is then replaced by 12. Types
    // without a title come through with no heading but the same row 12.
    ExportSpec layout =
        kindExport(QStringLiteral("QVSLR4SUP"), kItemListTitles, kind, period, true);
    layout.offset = 12;
    return layout;
}

ExportSpec stockValueExport(const dialogs::ReportPeriod& period)
{
    return {QStringLiteral("QVSTV"),
            {{2, 6, session().COMP_N},
             {3, 3, periodTitle(QStringLiteral("STOCK STATEMENT FROM "), period)}},
            6};
}

// Read afresh for each addressee line. While the setting is empty, a line ends in the comma and
// blank that follow the officer.
QString addresseeTown()
{
    return db::installSettings().value(QStringLiteral("exports/addresseeTown")).toString();
}

}  // namespace lekha::ui
