/*
 * Reads saved payroll rows into a general form for printing and composes the fixed text lines that
 * go with them. The functions returning PayRecords build a select and hand it to readRecords,
 * which gives the rows whole or an error without rows. The text functions depend on their
 * arguments alone. allTypes decides for the query and for the lines alike whether a type restricts
 * anything.
 */
#include "engine/editions/payroll/pay_prints.h"

#include "engine/db/database.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace lekha::payroll {

namespace {

// Trimming serves this test alone: a type that is not blank is searched for and printed as given,
// outer blanks included.
bool allTypes(const QString& type)
{
    return type.trimmed().isEmpty();
}

// A null exactMonth switches the month filter off, while an empty one still filters. With a filter
// the select has to return SMONTH, which is looked up by name.
PayRecords readRecords(const db::Books& books, const QString& sql, const QVariantList& values,
                       const QString& exactMonth)
{
    PayRecords out;
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    if (!db::run(q, sql, values, &out.error))
        return out;
    // Taken before the first row, so an empty result still has its columns and text flags.
    const QSqlRecord shape = q.record();
    for (int i = 0; i < shape.count(); ++i) {
        out.columns << shape.fieldName(i);
        out.isText.push_back(shape.field(i).metaType().id() == QMetaType::QString);
    }
    const int month = shape.indexOf(QStringLiteral("SMONTH"));
    while (q.next()) {
        // SMONTH compares without case in the table; a month is its exact name.
        if (!exactMonth.isNull() && q.value(month).toString() != exactMonth)
            continue;
        QVariantList row;
        row.reserve(shape.count());
        for (int i = 0; i < shape.count(); ++i)
            row << q.value(i);
        out.rows.push_back(std::move(row));
    }
    // Part of the rows is no print of them.
    if (q.lastError().isValid()) {
        out.rows.clear();
        out.error = q.lastError().text();
    }
    return out;
}

}  // namespace

PayRecords payRows(const db::Books& books, const PaySelection& s)
{
    QString sql = QStringLiteral("SELECT * FROM PAY WHERE SYEAR = ? AND SMONTH = ?");
    QVariantList values = {s.year, s.month};
    // Tests whether a code was given, not its value: 0 asks for employee 0 and does not mean the
    // whole month, as it does in MonthKey.
    if (s.code) {
        sql += QStringLiteral(" AND EMP_CODE = ?");
        values << *s.code;
    } else {
        if (!s.scheme.isEmpty()) {
            sql += QStringLiteral(" AND TECHQUALI = ?");
            values << s.scheme;
        }
        if (!allTypes(s.type)) {
            sql += QStringLiteral(" AND EMP_TYPE = ?");
            values << s.type;
        }
    }
    // A null month becomes an empty text, because readRecords would take null as no filter.
    return readRecords(books, sql + QStringLiteral(" ORDER BY EMP_CODE"), values,
                       s.month.isNull() ? QStringLiteral("") : s.month);
}

PayRecords bonusRows(const db::Books& books)
{
    return readRecords(books, QStringLiteral("SELECT * FROM BONUS"), {}, QString());
}

PayRecords esiRegisterRows(const db::Books& books)
{
    return readRecords(
        books,
        QStringLiteral("SELECT emp_code, emp_name, insurance_number, work_total, "
                       "total_total, employee_total, avg_work, tin FROM ESI ORDER BY tin"),
        {}, QString());
}

db::Result<QStringList> schemeNames(const db::Books& books)
{
    // A table name cannot be bound as a value, so it is put into the text.
    return db::firstColumnTexts(
        "The schemes",
        QStringLiteral("SELECT SG_NAME FROM %1 ORDER BY SG_NAME").arg(books.table("SCHEEM")), {},
        books.db());
}

QString salaryTitle(const QString& month, const QString& year)
{
    return QStringLiteral("SALARY STATEMENT FOR THE MONTH OF ") + month + u' ' + year;
}

QString sheetScopeLine(const QString& scheme, const QString& type)
{
    if (scheme.isEmpty())
        return allTypes(type) ? QStringLiteral(" ") : QStringLiteral("Employee Type: ") + type;
    if (allTypes(type))
        return QStringLiteral("SCHEME : ") + scheme;
    return QStringLiteral("SCHEME : ") + scheme + QString(8, u' ') +
           QStringLiteral("Employee Type : ") + QString(2, u' ') + type;
}

StatementText statementText(Statement s)
{
    switch (s) {
    case Statement::BankSchedule:
        return {"RPTOT", " BANK SCHEDULE FOR THE MONTH OF", "BANK SCHEDULE"};
    case Statement::BankLoan:
        return {"RPTLOAN", "BANK LOAN DEDUCTION STATEMENT FOR MONTH OF", "BANK LOAN DEDUCTION"};
    case Statement::ProvidentFund:
        return {"RPTLEAVE", "CPF/GPF/GLI DEDUCTION STATEMENT FOR MONTH OF",
                "CPF/GPF/GLI DEDUCTION"};
    case Statement::IncomeTax:
        // Leaves for the return after the switch, which also answers for a value outside the
        // enumeration.
        break;
    }
    return {"RPTITAX", "INCOME TAX DEDUCTION STATEMENT FOR MONTH OF", "DataReport2"};
}

QString statementScopeLine(Statement s, const QString& scheme, const QString& type)
{
    if (allTypes(type))
        return QStringLiteral(" ");
    // The blanks each statement puts between its parts: before the type alone, between the
    // scheme and the type, and after "Employee Type :".
    struct Blanks {
        int a, b, c;
    };
    // For a bank schedule, scheme "A" and type "Staff" give "Scheme :  A", 8 blanks, "Employee
    // Type : ", 3 more blanks and "Staff"; without a scheme 1 extra blank precedes the type.
    const Blanks blanks = s == Statement::BankSchedule ? Blanks{1, 8, 3}
                          : s == Statement::BankLoan   ? Blanks{2, 10, 2}
                          : s == Statement::ProvidentFund ? Blanks{2, 10, 1}
                                                          : Blanks{1, 7, 2};
    if (scheme.isEmpty())
        return QStringLiteral("Employee Type : ") + QString(blanks.a, u' ') + type;
    return QStringLiteral("Scheme :  ") + scheme + QString(blanks.b, u' ') +
           QStringLiteral("Employee Type : ") + QString(blanks.c, u' ') + type;
}

QString bonusTitle(int year)
{
    return QStringLiteral("Bonus Statement for  %1 - %2").arg(year).arg(year + 1);
}

// The rate is printed as typed and not checked, so a text that is no number appears here even
// though calculateBonus then writes no bonus_amt.
QString bonusRateText(const QString& rateText)
{
    return QStringLiteral("Bonus @ ") + rateText.trimmed() + QStringLiteral(" %");
}

}  // namespace lekha::payroll
