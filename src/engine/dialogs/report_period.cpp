#include "engine/dialogs/report_period.h"

#include "engine/shell/globals.h"
#include "engine/years/typed_date.h"

namespace lekha::dialogs {

namespace {

// The zero date: what the bounds read as while no working year is loaded.
const QDate kZeroDate(1899, 12, 30);

struct Route {
    const char* tag;
    const char* window;
};

// The window of the first route whose tag is exactly the caller's; `otherwise` for none.
template <size_t N>
QString routeOf(const Route (&routes)[N], const QString& callerForm, const char* otherwise)
{
    for (const Route& r : routes)
        if (callerForm.compare(QLatin1String(r.tag), Qt::CaseSensitive) == 0)
            return QString::fromLatin1(r.window);
    return QString::fromLatin1(otherwise);
}

QString usDateText(const QString& boxText)
{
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

ReportPeriod defaultReportPeriod(const shell::Session& session, const config::Settings& settings,
                                 const QDate& today)
{
    const QDate start =
        settings.D_FNY_DT > 0 ? (session.FDATE1.isValid() ? session.FDATE1 : kZeroDate) : today;
    return {years::shortDateText(start), years::shortDateText(today)};
}

ReportPeriod reportPeriod(const shell::Globals& g, const QDate& today)
{
    return g.PERIOD_CHOICE.range ? *g.PERIOD_CHOICE.range : defaultReportPeriod(g, g, today);
}

QString endOfDayText(const shell::Globals& g, const QDate& today)
{
    return g.PERIOD_CHOICE.endOfDay ? *g.PERIOD_CHOICE.endOfDay : years::shortDateText(today);
}

QString dateRangeReport(const QString& callerForm)
{
    // Tried in this order; the first exact match decides.
    static const Route kRoutes[] = {
        {"FRMSLR", ""},
        {"FRMSLR4", "FRMSLR4"},
        {"FRMSLR15", "FRMSLR15"},
        {"FRMTRIAL", "FRMTRIAL"},
        {"FRMBK", "FRMBK"},
        {"FRMDB", "FRMDB"},
        {"FRMRECLIST", "FRMPAYLIST"},
        {"FRMPAYLIST", "FRMPAYLIST"},
        {"FRMJVMLIST", "FRMPAYLIST"},
        {"FRMCNLIST", "FRMPAYLIST"},
        {"FRMSTOCK", "FRMSTOCK"},
        {"PL", "FRMPL"},
        {"BSHEET", "FRMABL"},
        {"RMSLR4", "RMSLR4"},
    };
    return routeOf(kRoutes, callerForm, "FRMSLLIST");
}

QString reportOptionTarget(const QString& callerForm)
{
    static const Route kRoutes[] = {
        {"FRMODLIST", "FRMODLIST"},
        {"FRMWRLIST", "FRMWRLIST"},
        {"CREDIT NOTE LIST", "FRMRECLIST_DCNT"},
        {"DEBIT NOTE LIST", "FRMRECLIST_DCNT"},
        {"FRMJVMLIST", "FRMPAYLIST"},
        {"FRMPAYLIST", "FRMPAYLIST"},
        {"FRMCNLIST", "FRMPAYLIST"},
        {"FRMRECLIST", "FRMRECLIST"},
        {"FRMSTOCK", "FRMRPD"},
        {"FRMIT_PROF", "FRMIT_PROF"},
    };
    return routeOf(kRoutes, callerForm, "FRMSLLIST");
}

QString periodDateCheck(const QString& boxText, const QDate& yearStart, const QDate& yearEnd)
{
    const std::optional<QDate> date = years::readDate(boxText);
    if (!date)
        return QString::fromLatin1(years::kDateNotValid);
    const QDate first = yearStart.isValid() ? yearStart : kZeroDate;
    const QDate last = yearEnd.isValid() ? yearEnd : kZeroDate;
    if (*date < first || *date > last)
        return QStringLiteral("DATE MUST BE") + years::shortDateText(first) +
               QStringLiteral(" AND ") + years::shortDateText(last);
    return {};
}

}  // namespace lekha::dialogs
