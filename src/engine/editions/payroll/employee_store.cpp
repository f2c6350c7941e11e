/*
 * Reads and writes the payroll's employee master EMPMAST, one employee at a time or as a sheet of
 * particulars. Typed texts pass through employeeFrom, which checks and rounds them into an
 * Employee; addEmployee and updateEmployee then store it from the same column and value lists. A
 * new row starts as a copy of the template row in EMPMSAT, a different table whose name differs
 * only by two swapped letters. Each write runs in its own transaction and counts only once its
 * commit succeeds.
 */
#include "engine/editions/payroll/employee_store.h"

#include "engine/base/money.h"
#include "engine/base/typed_number.h"
#include "engine/db/database.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <algorithm>

namespace lekha::payroll {

// These names serve as database columns and as the keys of the pay map. A column added here is at
// once typed, loaded and saved, so EMPMAST must have it.
const QStringList& payColumns()
{
    static const QStringList columns = {
        "BASIC",      "DA_AMT",     "TOTAL",  "DAAR",       "HRA",        "MEDICAL",
        "TA",         "IN_ARIEAR",  "ATNAM",  "SPECIAL",    "OTHER_ALOWANCE", "PRV_DUE",
        "EPF_CONTRI", "EMP_CONTRI", "LIC",    "GIC",        "WT",         "ADV_DEDUCT",
        "FE_AD",      "ME_AD",      "OTHER_ADJUST", "LOAN_DEDUCT", "INCOME_TAX"};
    return columns;
}

const QStringList& shareColumns()
{
    static const QStringList columns = {"epf_employe", "epf_employer", "epf_amt", "fpf_amt",
                                        "ins_amt",     "adm",          "ir",      "fpf",
                                        "esi_employer", "esi_employee_share"};
    return columns;
}

// Splits the provident fund contribution. Fund and pension together make up the employer's share:
// if that share is 1800 and the fund's part comes to 550, the pension gets the remaining 1250.
ProposedShares proposedShares(double wages, double epfRate, double insRate)
{
    ProposedShares p;
    p.employee = money::rupees(kStatutoryPfRate * wages / 100);
    p.employer = p.employee;
    // Capped at the employer's share, so the pension below cannot fall under 0 when the fund's
    // rate exceeds the statutory one.
    p.fund = std::min(money::rupees(epfRate * wages / 100), p.employer);
    p.pension = money::r2(p.employer - p.fund);
    p.insurance = money::rupees(insRate * wages / 100);
    // The floor of 0 covers the same case for the rate.
    p.pensionRate = std::max(0.0, money::r2(kStatutoryPfRate - epfRate));
    return p;
}

// The columns kept in whole units; employeeFrom and editedValues both round by it, so 10000.5 is
// stored as 10000.
bool isWholeColumn(const QString& column)
{
    return column == QLatin1String("BASIC") || column == QLatin1String("DA_AMT") ||
           column == QLatin1String("TOTAL") || column == QLatin1String("DAAR");
}

namespace {

// A PF or ESI switch column is on when it holds a figure above 0.
bool switchOn(const QVariant& column)
{
    return column.toDouble() > 0;
}

// Pairs with editedValues by position: entry n here names the column for value n there. A change
// to the order or number of one needs the same change in the other, or figures land in the wrong
// columns.
QStringList editedColumns()
{
    QStringList columns = {"EMP_NAME", "EMP_TYPE", "ACCOUNT_NUMBER", "INSURANCE_NUMBER",
                           "TECHQUALI", "DESIGN", "pfr", "esr"};
    return columns + payColumns() + shareColumns();
}

QVariantList editedValues(const Employee& e)
{
    // The bank account is kept in INSURANCE_NUMBER and the scheme in TECHQUALI. updateParticulars
    // writes these columns as well, so the two ways of editing share their contents.
    QVariantList values = {e.name, e.type, e.pfAccount, e.bankAccount, e.scheme, e.design,
                           e.pf ? 1 : 0, e.esi ? 1 : 0};
    for (const QString& column : payColumns() + shareColumns()) {
        // An amount missing from the map is written as 0. A column that was null when loadEmployee
        // read it therefore becomes 0 at the next save.
        const auto it = e.pay.find(column);
        const double amount = it == e.pay.end() ? 0 : it->second;
        // Rounded again here because an Employee need not have come through employeeFrom.
        values << (isWholeColumn(column) ? shell::roundHalfEven(amount) : amount);
    }
    return values;
}

db::Result<bool> exists(const db::Books& books, qint64 code)
{
    QSqlQuery q(books.db());
    return db::firstRow(q, QStringLiteral("SELECT 1 FROM EMPMAST WHERE EMP_CODE = ?"), {code});
}

}  // namespace

db::Result<std::optional<qint64>> highestEmployeeCode(const db::Books& books)
{
    QSqlQuery q(books.db());
    const db::Result<bool> read = db::firstRow(q, QStringLiteral("SELECT MAX(EMP_CODE) FROM EMPMAST"));
    if (!read)
        return db::failureOf(QStringLiteral("The employee codes"), read.failure());
    // MAX over an empty table still gives one row, holding null, so the null is what tells that
    // there are no employees.
    if (!*read || q.value(0).isNull())
        return std::optional<qint64>();
    return std::optional(q.value(0).toLongLong());
}

db::Result<qint64> nextEmployeeCode(const db::Books& books)
{
    const db::Result<std::optional<qint64>> highest = highestEmployeeCode(books);
    if (!highest)
        return highest.failure();
    // No employees gives 1 and a highest code of 41 gives 42. Codes freed below the highest are
    // not used again, and nothing is reserved: the number is taken only when addEmployee stores
    // it.
    return highest->value_or(0) + 1;
}

std::optional<qint64> typedCode(const QString& text)
{
    const auto n = shell::wholeTextNumber(text);
    if (!n)
        return std::nullopt;
    // Rounding comes before the range test, so 0.5 becomes 0 and is refused while 1.5 becomes 2.
    const double code = shell::roundHalfEven(*n);
    // The upper bound stays below the largest qint64, which keeps the cast defined. Written as a
    // negated range, the test also refuses a value that is not a number.
    if (!(code >= 1 && code < 9.2e18))
        return std::nullopt;
    return qint64(code);
}

// Stops at the first text that does not convert and returns nothing, so a half-filled Employee
// never gets out. The error pointer may be null when the caller needs no reason.
std::optional<Employee> employeeFrom(const TypedEmployee& typed, QString* error)
{
    // The reasons passed in begin with a blank, which separates them from the prefix.
    auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("error:") + why;
        return std::nullopt;
    };
    const auto code = typedCode(typed.code);
    if (!code)
        return fail(QStringLiteral(" the employee code must be a whole number above 0"));
    Employee e;
    e.code = *code;
    e.name = typed.name;
    e.type = typed.type;
    e.scheme = typed.scheme;
    e.design = typed.design;
    e.pfAccount = typed.pfAccount;
    e.bankAccount = typed.bankAccount;
    e.pf = typed.pf;
    e.esi = typed.esi;
    // Goes through every pay and share column, so the finished map has an entry for each, even for
    // one missing from the typed texts.
    for (const QString& column : payColumns() + shareColumns()) {
        const auto it = typed.pay.find(column);
        QString text = it == typed.pay.end() ? QString() : it->second;
        // A blank basic pay or share stands for 0. Blanks in the other pay columns go to the
        // number reader as they are, and its answer decides.
        if ((column == QLatin1String("BASIC") || shareColumns().contains(column)) &&
            text.trimmed().isEmpty())
            text = QStringLiteral("0");
        const auto amount = shell::wholeTextNumber(text);
        if (!amount)
            return fail(QStringLiteral(" %1 is not a number").arg(column));
        e.pay[column] = isWholeColumn(column) ? shell::roundHalfEven(*amount) : *amount;
    }
    return e;
}

db::Result<std::vector<Particulars>> allParticulars(const db::Books& books)
{
    std::vector<Particulars> rows;
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    QString error;
    // The reads below go by position, so the column list and the indexes must change together. No
    // order is asked for; rows come as the database gives them.
    if (!db::run(
            q,
            QStringLiteral("SELECT EMP_CODE, EMP_NAME, ACCOUNT_NUMBER, DESIGN, EMP_TYPE, BASIC, "
                           "DT_BIRTH, DT_JOIN, SEX, FATHER_HUS, ADDRESS, QUALIFICATION, "
                           "TECHQUALI, INSURANCE_NUMBER FROM EMPMAST"),
            {}, &error))
        return db::Failure{error};
    // A null or unreadable date becomes an unset one, which updateParticulars later fills with its
    // own day.
    auto date = [&](int i) {
        const QDate d = q.value(i).toDate();
        return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
    };
    while (q.next()) {
        Particulars p;
        p.code = q.value(0).toLongLong();
        p.name = q.value(1).toString();
        p.account = q.value(2).toString();
        p.design = q.value(3).toString();
        p.type = q.value(4).toString();
        // Left unset for null, so a missing basic pay can be told from one of 0.
        if (!q.value(5).isNull())
            p.basic = q.value(5).toDouble();
        p.birth = date(6);
        p.joined = date(7);
        p.sex = q.value(8).toString();
        p.father = q.value(9).toString();
        p.address = q.value(10).toString();
        p.qualification = q.value(11).toString();
        p.scheme = q.value(12).toString();
        p.insurance = q.value(13).toString();
        rows.push_back(std::move(p));
    }
    // The loop above ends alike at the last row and at a read error; only this check keeps a
    // partial list from being returned as the full one.
    if (!db::allRead(q, &error))
        return db::Failure{error};
    return rows;
}

// Saves the whole sheet in one transaction: the commit is reached only after each row has been
// written, and the first failure returns before it.
db::Result<void> updateParticulars(const db::Books& books, const std::vector<Particulars>& rows,
                                   const QDate& today)
{
    db::Transaction tx(books.db());
    if (!tx.ok())
        return db::Failure{tx.error()};
    QSqlQuery q(books.db());
    // Prepared once and run again for each row with new values.
    if (!q.prepare(QStringLiteral("UPDATE EMPMAST SET EMP_NAME = ?, ACCOUNT_NUMBER = ?, SEX = ?, "
                                  "DT_BIRTH = ?, FATHER_HUS = ?, ADDRESS = ?, EMP_TYPE = ?, "
                                  "QUALIFICATION = ?, TECHQUALI = ?, DESIGN = ?, DT_JOIN = ?, "
                                  "BASIC = ?, INSURANCE_NUMBER = ? WHERE EMP_CODE = ?")))
        return db::Failure{q.lastError().text()};
    // A particular left blank is kept as one space, as the rest of the payroll expects; a date
    // left blank becomes the day of the update.
    auto text = [](const QString& t) { return t.isEmpty() ? QStringLiteral(" ") : t; };
    auto date = [&](const std::optional<QDate>& d) { return QVariant(d ? *d : today); };
    // An unset basic pay is stored as 0, so a null does not survive a save.
    auto basic = [](const std::optional<double>& b) { return b.value_or(0); };
    for (const Particulars& p : rows) {
        // In the order of the placeholders above, with the code last for the WHERE. The name alone
        // among the texts is written as it stands, even when empty.
        const QVariantList values = {
            p.name,          text(p.account), text(p.sex),           date(p.birth),  text(p.father),
            text(p.address), text(p.type),    text(p.qualification), text(p.scheme), text(p.design),
            date(p.joined),  basic(p.basic),  text(p.insurance),     p.code};
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values[i]);
        // A code without a row updates nothing and is not a failure.
        if (!q.exec())
            return db::Failure{q.lastError().text()};
    }
    if (!tx.commit())
        return db::Failure{tx.error()};
    return {};
}

db::Result<std::optional<Employee>> loadEmployee(const db::Books& books, qint64 code)
{
    QSqlQuery q(books.db());
    const db::Result<bool> found =
        db::firstRow(q, QStringLiteral("SELECT * FROM EMPMAST WHERE EMP_CODE = ?"), {code});
    if (!found)
        return found.failure();
    // An unknown code is an answer of its own, kept apart from a failed read.
    if (!*found)
        return std::optional<Employee>();
    const QSqlRecord r = q.record();
    Employee e;
    e.code = r.value(QStringLiteral("EMP_CODE")).toLongLong();
    e.name = r.value(QStringLiteral("EMP_NAME")).toString();
    // Whatever is stored other than exactly Teaching, null and other letter case included, loads
    // as None Teaching, and the next save writes that.
    e.type = r.value(QStringLiteral("EMP_TYPE")).toString() == QLatin1String("Teaching")
                 ? QStringLiteral("Teaching")
                 : QStringLiteral("None Teaching");
    e.pfAccount = r.value(QStringLiteral("ACCOUNT_NUMBER")).toString();
    e.bankAccount = r.value(QStringLiteral("INSURANCE_NUMBER")).toString();
    e.scheme = r.value(QStringLiteral("TECHQUALI")).toString();
    e.design = r.value(QStringLiteral("DESIGN")).toString();
    e.pf = switchOn(r.value(QStringLiteral("pfr")));
    e.esi = switchOn(r.value(QStringLiteral("esr")));
    for (const QString& column : payColumns() + shareColumns())
        if (!r.value(column).isNull())
            e.pay[column] = r.value(column).toDouble();
    return std::optional(std::move(e));
}

// Decides display only: loadEmployee still puts both of these columns into the pay map.
bool shownOnLoad(const QString& column)
{
    return column != QLatin1String("TOTAL") && column != QLatin1String("PRV_DUE");
}

db::Result<Switches> templateSwitches(const db::Books& books)
{
    QSqlQuery q(books.db());
    const db::Result<bool> read =
        db::firstRow(q, QStringLiteral("SELECT pfr, esr FROM EMPMSAT LIMIT 1"));
    if (!read)
        return db::failureOf(QStringLiteral("The template row"), read.failure());
    // Without a template row the answer is a default Switches, not a failure; addEmployee tells
    // the same situation by returning false.
    if (!*read)
        return Switches{};
    return Switches{switchOn(q.value(0)), switchOn(q.value(1))};
}

// True means stored, false that there is no template row to start from and nothing was written;
// any other trouble is a failure.
db::Result<bool> addEmployee(const db::Books& books, const Employee& e)
{
    const QString failed = QStringLiteral("error:");
    if (e.code <= 0)
        return db::Failure{failed +
                           QStringLiteral(" the employee code must be a whole number above 0")};
    db::Transaction tx(books.db());
    if (!tx.ok())
        return db::Failure{failed + tx.error()};
    // The template row gives what the master does not edit; it is copied, not changed.
    QSqlQuery q(books.db());
    const db::Result<bool> templateRow = db::firstRow(q, QStringLiteral("SELECT * FROM EMPMSAT LIMIT 1"));
    if (!templateRow)
        return db::Failure{failed + templateRow.error()};
    if (!*templateRow)
        return false;
    QSqlRecord row = q.record();
    // Closes the read before the insert and the commit run on the same connection; the record was
    // copied out first.
    q.finish();
    // Kept because the edited values overwrite the switches in the row, and the loop further down
    // needs what the template held.
    const QSqlRecord templateValues = row;
    row.setValue(QStringLiteral("EMP_CODE"), e.code);
    const QStringList columns = editedColumns();
    const QVariantList values = editedValues(e);
    // QSqlRecord ignores a name it does not hold, so only columns found in the template row reach
    // the insert.
    for (qsizetype i = 0; i < columns.size(); ++i)
        row.setValue(columns[i], values[i]);
    // Where the employee's switch agrees with the template's, the template's own figure is kept. A
    // template pfr of 12 with PF on stores 12 rather than 1; with PF off, the 0 from editedValues
    // stays.
    for (const auto& [column, on] :
         {std::pair{QStringLiteral("pfr"), e.pf}, std::pair{QStringLiteral("esr"), e.esi}})
        if (switchOn(templateValues.value(column)) == on)
            row.setValue(column, templateValues.value(column));
    QStringList names;
    QVariantList all;
    for (int i = 0; i < row.count(); ++i) {
        // The names come from the table itself, so they are quoted in the driver's way. Name and
        // value are added in the same pass, which keeps them matched.
        names << books.db().driver()->escapeIdentifier(row.fieldName(i), QSqlDriver::FieldName);
        all << row.value(i);
    }
    QString error;
    if (!db::exec(QStringLiteral("INSERT INTO EMPMAST (%1) VALUES (%2)")
                      .arg(names.join(QStringLiteral(", ")), db::placeholders(all.size())),
                  all, &error, books.db()))
        return db::Failure{failed + error};
    if (!tx.commit())
        return db::Failure{failed + tx.error()};
    return true;
}

db::Result<QString> updateEmployee(const db::Books& books, const Employee& e)
{
    const QString failed = QStringLiteral("error:");
    db::Transaction tx(books.db());
    if (!tx.ok())
        return db::Failure{failed + tx.error()};
    // Asked first because an UPDATE that matches no row succeeds; without this an unknown code
    // would be reported as updated.
    const db::Result<bool> stored = exists(books, e.code);
    if (!stored)
        return db::Failure{failed + stored.error()};
    // This message goes out without the prefix that the database errors carry.
    if (!*stored)
        return db::Failure{QString::fromLatin1(kNoRecords)};
    QStringList set;
    for (const QString& column : editedColumns())
        set << column + QStringLiteral(" = ?");
    QVariantList values = editedValues(e);
    // Comes last, after the edited values, to meet the placeholder of the WHERE.
    values << e.code;
    QString error;
    if (!db::exec(QStringLiteral("UPDATE EMPMAST SET %1 WHERE EMP_CODE = ?").arg(set.join(", ")),
                  values, &error, books.db()))
        return db::Failure{failed + error};
    if (!tx.commit())
        return db::Failure{failed + tx.error()};
    return QString::fromLatin1(kUpdated);
}

// Removes the EMPMAST row alone. As in updateEmployee, the row is looked for first, since deleting
// nothing would also succeed.
db::Result<QString> deleteEmployee(const db::Books& books, qint64 code)
{
    const QString failed = QStringLiteral("ERROR:");
    db::Transaction tx(books.db());
    if (!tx.ok())
        return db::Failure{failed + tx.error()};
    const db::Result<bool> stored = exists(books, code);
    if (!stored)
        return db::Failure{failed + stored.error()};
    if (!*stored)
        return db::Failure{QString::fromLatin1(kNoRecords)};
    QString error;
    if (!db::exec(QStringLiteral("DELETE FROM EMPMAST WHERE EMP_CODE = ?"), {code}, &error,
                  books.db()))
        return db::Failure{failed + error};
    if (!tx.commit())
        return db::Failure{failed + tx.error()};
    return QString::fromLatin1(kDeleted);
}

}  // namespace lekha::payroll
