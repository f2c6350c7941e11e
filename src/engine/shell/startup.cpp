#include "engine/shell/startup.h"

#include "engine/base/format.h"
#include "engine/base/session.h"
#include "engine/config/settings.h"
#include "engine/db/database.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <cmath>
#include <limits>

namespace lekha::shell {

namespace {

using format::latin;

// Credit line shown in the caption after the system's name.
const char* const kCaptionCredit = "Lekha Software";

// The first printed term, before the company's name; the two blanks after the number are part
// of the printed forms, as in the other terms.
const char* const kPayeeLead = "1)  Please pay by A/C Payee Cheque   only in favour of ";

// A whole number of the column, rounded to the nearest (a half to the even neighbour);
// none for a null, a text that is no number or a value outside [lowest, highest].
std::optional<qint64> wholeNumber(const QVariant& value, qint64 lowest, qint64 highest)
{
    if (value.isNull())
        return std::nullopt;
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    const double rounded = std::nearbyint(d);
    if (rounded < double(lowest) || rounded > double(highest))
        return std::nullopt;
    return qint64(rounded);
}

class RowReader {
public:
    explicit RowReader(const QSqlRecord& row) : m_row(row) {}

    // The column's value; null when the row has no such column (names match without case).
    QVariant value(const char* column) const
    {
        const int index = m_row.indexOf(latin(column));
        return index < 0 ? QVariant() : m_row.value(index);
    }

    // A null text is an empty text: nothing of another year's row is left behind.
    void text(const char* column, QString& target) const
    {
        const QVariant v = value(column);
        target = v.isNull() ? QString() : v.toString();
    }

    void date(const char* column, QDate& target) const
    {
        const QVariant v = value(column);
        if (v.isNull())
            return;
        const QDate d = v.toDate();
        if (d.isValid())
            target = d;
    }

    // The phone and e-mail lines, with their caption in front where one is asked for; a null
    // line is empty, without a caption.
    void phoneLine(const char* column, const char* caption, QString& target) const
    {
        text(column, target);
        if (caption && !value(column).isNull())
            target.prepend(latin(caption));
    }

private:
    const QSqlRecord& m_row;
};

}  // namespace

QString mainWindowCaption()
{
    return QStringLiteral("INVENTORY CONTROL SYSTEM ") + QString(16, u' ') + latin(kCaptionCredit);
}

void setStartValues(Session& s)
{
    // The company lines a print shows before any year row was read are left empty rather than
    // invented; the GSTIN line keeps its caption.
    s.CADD2.clear();
    s.CADD3.clear();
    s.CADD4.clear();
    s.CADD5.clear();
    s.CADD6.clear();
    s.CADD7.clear();
    s.CADD10.clear();
    s.CADD8 = QStringLiteral(" Account No : ");
    s.CADD9.clear();
}

db::Result<std::optional<qint16>> highestYearCode(QSqlDatabase& db)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const db::Result<bool> found = db::firstRow(q, QStringLiteral("SELECT MAX(YCODE) FROM FFYR"));
    if (!found)
        return db::failureOf(QStringLiteral("The financial years"), found.failure());
    if (!*found)
        return std::optional<qint16>();
    if (auto n = wholeNumber(q.value(0), std::numeric_limits<qint16>::min(),
                             std::numeric_limits<qint16>::max()))
        return std::optional(qint16(*n));
    return std::optional<qint16>();
}

void readYearRecord(const QSqlRecord& record, const config::Settings& settings, Session& s,
                    PhoneLines phones)
{
    const RowReader row(record);
    const bool captioned = phones == PhoneLines::Captioned;
    row.date("fdate1", s.FDATE1);
    row.date("fdate2", s.FDATE2);
    row.text("remarks", s.REMARKS);
    row.text("comp_N", s.COMP_N);
    row.text("cadd2", s.CADD2);
    row.text("cadd3", s.CADD3);
    row.text("cadd4", s.CADD4);
    row.text("CMP_DIST_STATE", s.CMP_DIST_STATE);
    row.phoneLine("cadd5", captioned ? "Ph. No. : " : nullptr, s.CADD5);
    row.phoneLine("cadd6", captioned ? "Email : " : nullptr, s.CADD6);
    row.text("cadd7", s.CADD7);
    s.PAYEE_LINE = latin(kPayeeLead) + u' ' + format::trimBlanks(s.COMP_N);
    s.TAX_NO_LABEL =
        settings.GST_MODE > 0 ? QStringLiteral("GSTIN NO.") : QStringLiteral("Company's VAT/TIN");
    row.text("cadd10", s.CADD10);
    row.text("CADD8", s.CADD8);
    row.text("cadd9", s.CADD9);
    row.text("COMP_LOGO", s.COMP_LOGO);
    row.text("D_INV_SER", s.D_INV_SER);
    row.text("D_TM1", s.D_TM1);
    row.text("D_TM2", s.D_TM2);
    row.text("D_TM3", s.D_TM3);
    row.text("D_TM4", s.D_TM4);
}

void readYearRecord(const QSqlRecord& row, PhoneLines phones)
{
    readYearRecord(row, *config::detail::live, *detail::live, phones);
}

db::Result<bool> readYearRow(QSqlDatabase& db, qint16 yearCode, PhoneLines phones)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const db::Result<bool> found =
        db::firstRow(q, QStringLiteral("SELECT * FROM FFYR WHERE YCODE = ?"), {int(yearCode)});
    if (!found)
        return db::failureOf(QStringLiteral("The working year's company row"), found.failure());
    if (*found)
        readYearRecord(q.record(), phones);
    return found;
}

db::Result<bool> loadWorkingYear(QSqlDatabase& db, qint16 yearCode, PhoneLines phones)
{
    const qint16 before = detail::live->YEAR_CODE;
    detail::live->YEAR_CODE = yearCode;
    const db::Result<bool> read = readYearRow(db, yearCode, phones);
    if (!read)
        detail::live->YEAR_CODE = before;  // a year whose row cannot be read is not taken
    return read;
}

db::Result<void> runStartUp(QSqlDatabase& db)
{
    const db::Result<void> settings = config::loadSettings(db);
    setStartValues(*detail::live);
    if (!settings)
        return settings;
    if (!db.isOpen())
        return {};
    const db::Result<std::optional<qint16>> code = highestYearCode(db);
    if (!code)
        return code.failure();
    if (code->has_value())
        detail::live->YEAR_CODE = **code;
    // A year without its row keeps the start texts; one whose row cannot be read is no start.
    if (const db::Result<bool> read = readYearRow(db, detail::live->YEAR_CODE); !read)
        return read.failure();
    return {};
}

bool showsGstReport(const config::Settings& s)
{
    return s.DSTOOL > 0;
}

bool showsWarranty(const config::Settings& s)
{
    return s.D_wr_en > 0;
}

bool opensReorderList(const config::Settings& s)
{
    return s.D_reorder_disp > 0;
}

bool opensReminderList(const config::Settings& s, const Session& session)
{
    // Whoever logs in sees the day's reminders; the menu's gate is for opening it later.
    return s.D_REMI > 0 && s.D_REMI_AUTO > 0 && session.JUST_LOGGED_IN;
}

}  // namespace lekha::shell
