#include "engine/shell/startup.h"

#include "engine/config/settings_row.h"
#include "engine/shell/format.h"
#include "engine/shell/globals.h"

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

// Printed terms; the two blanks after each number are part of the printed forms.
const char* const kTermLine2 =
    "2)  In case of Cheque Bouncing Rs 500/- and interest @24% p.a. will be charged till the "
    "date of realization of the payment.";
const char* const kTermLine3 =
    "3)  Warranty of all items are covered by the principles or by their authorized service "
    "centres. We don't have any legal or financial liability for the same.";
const char* const kTermLine4 = "4)  Goods once sold cannot be exchanged or taken back";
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

    void int32(const char* column, qint32& target) const
    {
        if (auto n = wholeNumber(value(column), std::numeric_limits<qint32>::min(),
                                 std::numeric_limits<qint32>::max()))
            target = qint32(*n);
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

void setStartValues(Globals& g)
{
    // Installation texts: the payroll institution's headings and the company lines a print
    // shows before any year row was read are left empty rather than invented.
    g.PAYROLL_HEADING1.clear();
    g.PAYROLL_HEADING2.clear();
    g.PRINT_ENABLED = true;
    g.GST_MODE = 1;
    g.CADD2.clear();
    g.CADD3.clear();
    g.CADD4.clear();
    g.CADD5.clear();
    g.CADD6.clear();
    g.CADD7.clear();
    g.BANK_LABEL = QStringLiteral("Bank Details : ");
    g.PAN_LABEL = g.GST_MODE > 0 ? QStringLiteral("PAN") : QStringLiteral("Company's PAN ");
    g.CADD10.clear();
    g.CADD8 = QStringLiteral(" Account No : ");
    g.CADD9.clear();
    g.CADD8_COPY.clear();
    g.TERM_LINE2 = latin(kTermLine2);
    g.TERM_LINE3 = latin(kTermLine3);
    g.TERM_LINE4 = latin(kTermLine4);
    g.DECLARATION_LABEL = QStringLiteral("Declaration :-");
    g.POS_MODE.clear();
}

std::optional<qint16> highestYearCode(QSqlDatabase& db)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT MAX(YCODE) FROM FFYR")) || !q.next())
        return std::nullopt;
    if (auto n = wholeNumber(q.value(0), std::numeric_limits<qint16>::min(),
                             std::numeric_limits<qint16>::max()))
        return qint16(*n);
    return std::nullopt;
}

void readYearRecord(const QSqlRecord& record, Globals& g, PhoneLines phones)
{
    const RowReader row(record);
    const bool captioned = phones == PhoneLines::Captioned;
    row.int32("year1", g.YEAR1);
    row.int32("year2", g.YEAR2);
    row.date("fdate1", g.FDATE1);
    row.date("fdate2", g.FDATE2);
    row.text("remarks", g.REMARKS);
    row.text("comp_N", g.COMP_N);
    row.text("cadd2", g.CADD2);
    row.text("cadd3", g.CADD3);
    row.text("cadd4", g.CADD4);
    row.text("CMP_DIST_STATE", g.CMP_DIST_STATE);
    row.phoneLine("cadd5", captioned ? "Ph. No. : " : nullptr, g.CADD5);
    row.phoneLine("cadd6", captioned ? "Email : " : nullptr, g.CADD6);
    row.text("cadd7", g.CADD7);
    g.PAYEE_LINE = latin(kPayeeLead) + u' ' + format::trimBlanks(g.COMP_N);
    g.TAX_NO_LABEL =
        g.GST_MODE > 0 ? QStringLiteral("GSTIN NO.") : QStringLiteral("Company's VAT/TIN");
    row.text("cadd10", g.CADD10);
    row.text("CADD8", g.CADD8);
    row.text("cadd9", g.CADD9);
    row.text("cadd8", g.CADD8_COPY);
    row.text("COMP_LOGO", g.COMP_LOGO);
    row.text("D_INV_SER", g.D_INV_SER);
    row.text("D_TM1", g.D_TM1);
    row.text("D_TM2", g.D_TM2);
    row.text("D_TM3", g.D_TM3);
    row.text("D_TM4", g.D_TM4);
}

bool readYearRow(QSqlDatabase& db, qint16 yearCode, Globals& g, PhoneLines phones)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT * FROM FFYR WHERE YCODE = ?"));
    q.addBindValue(int(yearCode));
    if (!q.exec() || !q.next())
        return false;
    readYearRecord(q.record(), g, phones);
    return true;
}

bool loadWorkingYear(QSqlDatabase& db, qint16 yearCode, Globals& g)
{
    g.YEAR_CODE = yearCode;
    return readYearRow(db, yearCode, g);
}

void runStartUp(QSqlDatabase& db, Globals& g)
{
    setStartValues(g);
    if (db.isOpen()) {
        if (const std::optional<qint16> code = highestYearCode(db))
            g.YEAR_CODE = *code;
        config::readRow(db, QStringLiteral("RPTSS"), config::rptssColumns(), g);
        readYearRow(db, g.YEAR_CODE, g);
        config::readRow(db, QStringLiteral("SC"), config::scColumns(), g);
    }
    // The main window keeps no connection of its own open after its start-up.
    g.DB_CONNECTED = false;
}

bool showsGstReport(const Globals& g)
{
    return g.DSTOOL > 0;
}

bool showsWarranty(const Globals& g)
{
    return g.D_wr_en > 0;
}

bool opensReorderList(const Globals& g)
{
    return g.D_reorder_disp > 0;
}

bool opensReminderList(const Globals& g)
{
    // Whoever logs in sees the day's reminders; the menu's gate is for opening it later.
    return g.D_REMI > 0 && g.D_REMI_AUTO > 0 && g.JUST_LOGGED_IN;
}

}  // namespace lekha::shell
