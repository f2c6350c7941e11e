/*
 * Holds the rules behind the report dialogs: the dates they start with, the check of a typed date,
 * and the window that OK opens for a caller. Dates travel as the text of the boxes and are parsed
 * only when start, end or periodDateCheck asks for a real date. The two routing functions share
 * one search but keep separate tables, because the same caller can lead to different windows from
 * each dialog.
 */
#include "engine/dialogs/report_period.h"

#include "engine/base/typed_date.h"
#include "engine/config/settings.h"
#include "engine/db/books.h"

namespace lekha::dialogs {

namespace {

// The zero date: what the bounds read as while no working year is loaded.
const QDate kZeroDate(1899, 12, 30);

struct Route {
    ReportCaller caller;
    const char* window;
};

// The window of the caller's route; `otherwise` for a caller of none, or none.
template <size_t N>
QString routeOf(const Route (&routes)[N], std::optional<ReportCaller> caller, const char* otherwise)
{
    // An empty optional equals no caller, so a missing caller falls through to the default.
    for (const Route& r : routes)
        if (caller == r.caller)
            return QString::fromLatin1(r.window);
    return QString::fromLatin1(otherwise);
}

QString usDateText(const QString& boxText)
{
    // 05/04/2026 becomes 04/05/2026. The text is cut by position without parsing, so a blank mask
    // comes out as the same blank mask.
    return boxText.mid(3, 2) + u'/' + boxText.mid(0, 2) + u'/' + boxText.mid(6, 4);
}

}  // namespace

std::optional<QDate> ReportPeriod::start() const
{
    return years::readDate(startText);
}

std::optional<QDate> ReportPeriod::end() const
{
    return years::readDate(endText);
}

QString ReportPeriod::fromDateText() const
{
    return usDateText(startText);
}

QString ReportPeriod::toDateText() const
{
    return usDateText(endText);
}

ReportPeriod defaultReportPeriod(const db::Books& books, const config::Settings& settings,
                                 const QDate& today)
{
    // An invalid first day of the year gives way to the zero date, not to today; today is used
    // only when the setting is 0 or less.
    const QDate start =
        settings.D_FNY_DT > 0 ? (books.from().isValid() ? books.from() : kZeroDate) : today;
    return {years::shortDateText(start), years::shortDateText(today)};
}

QString dateRangeReport(std::optional<ReportCaller> caller)
{
    // The sale purchase register needs its empty entry: without it the search would end in the
    // default list.
    static const Route kRoutes[] = {
        {ReportCaller::SalePurchaseRegister, ""},  {ReportCaller::GstRegister, "FRMSLR4"},
        {ReportCaller::HsnRegister, "FRMSLR15"},   {ReportCaller::TrialBalance, "FRMTRIAL"},
        {ReportCaller::BankBook, "FRMBK"},         {ReportCaller::DayBook, "FRMDB"},
        {ReportCaller::ReceiptList, "FRMPAYLIST"}, {ReportCaller::PaymentList, "FRMPAYLIST"},
        {ReportCaller::JournalList, "FRMPAYLIST"}, {ReportCaller::ContraList, "FRMPAYLIST"},
        {ReportCaller::Stock, "FRMSTOCK"},         {ReportCaller::ProfitAndLoss, "FRMPL"},
        {ReportCaller::BalanceSheet, "FRMABL"},    {ReportCaller::FeeRegister, "RMSLR4"},
    };
    return routeOf(kRoutes, caller, "FRMSLLIST");
}

QString reportOptionTarget(std::optional<ReportCaller> caller)
{
    // Not interchangeable with the date-range table: receipts go to FRMRECLIST here and FRMPAYLIST
    // there, stock to FRMRPD here and FRMSTOCK there.
    static const Route kRoutes[] = {
        {ReportCaller::OrderList, "FRMODLIST"},
        {ReportCaller::WarrantyList, "FRMWRLIST"},
        {ReportCaller::CreditNoteList, "FRMRECLIST_DCNT"},
        {ReportCaller::DebitNoteList, "FRMRECLIST_DCNT"},
        {ReportCaller::JournalList, "FRMPAYLIST"},
        {ReportCaller::PaymentList, "FRMPAYLIST"},
        {ReportCaller::ContraList, "FRMPAYLIST"},
        {ReportCaller::ReceiptList, "FRMRECLIST"},
        {ReportCaller::Stock, "FRMRPD"},
        {ReportCaller::ItemProfit, "FRMIT_PROF"},
    };
    return routeOf(kRoutes, caller, "FRMSLLIST");
}

QString periodDateCheck(const QString& boxText, const QDate& yearStart, const QDate& yearEnd)
{
    const std::optional<QDate> date = years::readDate(boxText);
    if (!date)
        return QString::fromLatin1(years::kDateNotValid);
    // With both bounds on the zero date, any other date is refused. For a year from 01/04/2025 to
    // 31/03/2026, 31/03/2026 passes and 01/04/2026 gets the message.
    const QDate first = yearStart.isValid() ? yearStart : kZeroDate;
    const QDate last = yearEnd.isValid() ? yearEnd : kZeroDate;
    if (*date < first || *date > last)
        return QStringLiteral("DATE MUST BE") + years::shortDateText(first) +
               QStringLiteral(" AND ") + years::shortDateText(last);
    return {};
}

}  // namespace lekha::dialogs
