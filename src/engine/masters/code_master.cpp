/*
 * Stores, changes, deletes and finds the entries of several small code tables with one set of
 * functions. A CodeMaster value selects a configuration, and its table name, columns and checks
 * shape the SQL; entry values are always bound, never written into the statement. checkFields
 * belongs before a write, because it completes the entry as well as checking it. The writing
 * functions then run in one transaction each and report through Result. Product groups have their
 * own update and removal, since those go by name.
 */
#include "engine/masters/code_master.h"

#include "engine/base/format.h"
#include "engine/base/names.h"
#include "engine/base/session.h"
#include "engine/base/typed_number.h"
#include "engine/db/database.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace lekha::masters {

namespace {

using format::latin;

using F = Field;

const char kUpdated[] = "DATA UPDATED";
const char kDeleted[] = "DATA DELETED";

Result failed(const QString& description)
{
    return {Outcome::Failed, QStringLiteral("ERROR") + description};
}

Result done(const char* message)
{
    return {Outcome::Done, latin(message)};
}

// The code is sent as the whole number the box holds, never as the typed text.
std::optional<qint64> wholeNumber(const QString& text)
{
    // Blanks around the number are accepted, but "", "12.5", "1,200" and a number too large for 64
    // bits are not. "007" becomes 7.
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// The checks have refused an amount that is not one number; an empty box is 0.
double amountOf(const CodeEntry& e)
{
    return shell::groupedNumber(e.amount).value_or(0.0);
}

QString notWholeNumber(const char* what, const QString& text)
{
    return QStringLiteral("The %1 \"%2\" is not a whole number").arg(latin(what), text);
}

// The bound value of one column, or the description of why it has none.
std::optional<QVariant> valueOf(Field f, const CodeEntry& e, QString* error)
{
    // Codes are bound as integers and amounts as doubles; the default case binds the text just as
    // the box holds it. A Zero column gets 0 whatever the entry contains, and error is set only
    // when nothing is returned.
    switch (f) {
        case F::Code:
            if (auto n = wholeNumber(e.code))
                return QVariant(*n);
            *error = notWholeNumber("code", e.code);
            return std::nullopt;
        case F::StateCode:
            if (auto n = wholeNumber(e.stateCode))
                return QVariant(*n);
            *error = notWholeNumber("state code", e.stateCode);
            return std::nullopt;
        case F::Zero:
            return QVariant(0);
        case F::Amount:
            return QVariant(amountOf(e));
        default:
            return QVariant(e[f]);
    }
}

// Works on the row the query currently stands on, so the caller must have found one first. A
// configured column that the record lacks leaves its field empty.
CodeEntry entryOf(const CodeMasterConfig& c, const QSqlQuery& q)
{
    CodeEntry e;
    const QSqlRecord r = q.record();
    for (const Column& col : c.columns) {
        const int i = r.indexOf(latin(col.name));
        // Zero has no member behind it; assigning to it would write into the empty string that
        // operator[] shares between entries.
        if (col.field != F::Zero && i >= 0)
            e[col.field] = textOf(q.value(i));
    }
    return e;
}

QString column(const char* name)
{
    return latin(name);
}

}  // namespace

// Reuses the const version so that the field list exists once. Removing the const is allowed
// because the entry itself is not const here, but the reference returned for Zero must not be
// assigned to.
QString& CodeEntry::operator[](Field f)
{
    return const_cast<QString&>(std::as_const(*this)[f]);
}

const QString& CodeEntry::operator[](Field f) const
{
    switch (f) {
        case F::Code:
            return code;
        case F::Name:
            return name;
        case F::Type:
            return type;
        case F::Effect:
            return effect;
        case F::Amount:
            return amount;
        case F::Primary:
            return primary;
        case F::Under:
            return under;
        case F::StateCode:
            return stateCode;
        case F::StateName:
            return stateName;
        case F::Zero:
            break;
    }
    // Static because a reference is returned and has to outlive the call.
    static const QString none;
    return none;
}

// The form meant for SQL text; plainTableName gives the bare name without quoting.
QString tableOf(const db::Books& books, const CodeMasterConfig& c)
{
    return c.yearTable ? books.table(latin(c.table)) : db::quoted(latin(c.table));
}

// With year code 2425 and table FEEN this gives 2425FEEN.
QString plainTableName(const db::Books& books, const CodeMasterConfig& c)
{
    return c.yearTable ? QString::number(books.yearCode()) + latin(c.table) : latin(c.table);
}

// The first check that fails decides the message and the box to focus. The entry may be changed on
// the way, so the caller has to save the same object it passed in. A default Result means that
// nothing was refused.
Result checkFields(CodeMaster kind, CodeEntry& entry)
{
    const CodeMasterConfig& c = config(kind);
    auto refused = [](const char* text, Field focus, bool information = false) {
        return Result{Outcome::Refused, latin(text), focus, information};
    };
    // Only emptiness is tested here. A code that is not a whole number is refused later, when
    // valueOf builds the bound value.
    if (c.checksCode && entry.code.isEmpty())
        return refused(c.emptyCode, F::Code);
    // A name made only of blanks counts as empty, unlike the code above and the extra fields
    // below.
    if (format::trimBlanks(entry.name).isEmpty())
        return refused(c.emptyName, c.emptyNameFocus, c.emptyNameInformation);
    for (const ExtraCheck& x : c.extraChecks) {
        if (!entry[x.field].isEmpty())
            continue;
        // A check without a message marks an optional field: it is filled with a single blank
        // instead of being refused.
        if (x.emptyMessage)
            return refused(x.emptyMessage, x.field);
        entry[x.field] = QStringLiteral(" ");
    }
    if (QString problem = shell::nameProblem(QStringLiteral("NAME"), entry.name);
        !problem.isEmpty())
        return {Outcome::Refused, problem, F::Name};
    // The amount is examined for this kind alone. It must be known to be one number before its
    // sign is tested, because amountOf reads unusable text as 0.
    if (kind == CodeMaster::BillSundry) {
        if (QString problem =
                shell::amountProblem(QStringLiteral("SUNDRY DEFAULT VALUE"), entry.amount);
            !problem.isEmpty())
            return {Outcome::Refused, problem, F::Amount};
        // A sundry's default value is never stored below zero.
        if (amountOf(entry) < 0)
            entry.amount = QStringLiteral("0");
    }
    return {};
}

// Suggests one more than the largest code, so codes 1, 2 and 9 give 10 and gaps are not filled.
// The number is not reserved; save looks for it again where the configuration asks for unique
// codes.
db::Result<qint64> nextCode(const db::Books& books, CodeMaster kind)
{
    const CodeMasterConfig& c = config(kind);
    QSqlQuery q(books.db());
    const QString sql =
        QStringLiteral("SELECT MAX(%1) FROM %2").arg(column(c.codeColumn), tableOf(books, c));
    const db::Result<bool> found = db::firstRow(q, sql);
    if (!found)
        return db::failureOf(QStringLiteral("The codes"), found.failure());
    // MAX over an empty table still yields one row, holding null, so the null test is what makes
    // the first code 1.
    if (!*found || q.value(0).isNull())
        return 1;
    bool ok = false;
    const qint64 largest = q.value(0).toLongLong(&ok);
    return ok ? largest + 1 : qint64(1);
}

// Checks and insert share one transaction, and each early return leaves before the commit. Success
// is the default Result without a message, while update and remove return one.
Result save(const db::Books& books, CodeMaster kind, const CodeEntry& entry)
{
    const CodeMasterConfig& c = config(kind);
    const QString table = tableOf(books, c);
    db::Transaction tx(books.db());
    if (!tx.ok())
        return failed(tx.error());
    QString error;
    QSqlQuery q(books.db());
    // The message doubles as the switch: a configuration without one accepts repeated names.
    if (c.duplicateName) {
        const QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                                .arg(table, column(c.nameColumn));
        const db::Result<bool> taken = db::firstRow(q, sql, {entry.name});
        if (!taken)
            return failed(taken.error());
        if (*taken)
            return {Outcome::Duplicate, latin(c.duplicateName)};
    }
    QStringList names;
    QStringList marks;
    QVariantList values;
    QVariant code;
    // Names, marks and values grow together, one of each per column, so the n-th mark always
    // receives the value of the n-th name.
    for (const Column& col : c.columns) {
        const std::optional<QVariant> v = valueOf(col.field, entry, &error);
        if (!v)
            return failed(error);
        names << column(col.name);
        marks << QStringLiteral("?");
        values << *v;
        // Kept as the converted number, so the search below compares the same value that the
        // insert stores.
        if (col.field == F::Code)
            code = *v;
    }
    // Two rows under one code would be renamed and deleted together.
    if (c.uniqueCodes) {
        const QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                                .arg(table, column(c.codeColumn));
        const db::Result<bool> taken = db::firstRow(q, sql, {code});
        if (!taken)
            return failed(taken.error());
        if (*taken)
            return failed(QStringLiteral("The code %1 belongs to another entry already")
                              .arg(code.toLongLong()));
    }
    const QString insert =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    if (!db::run(q, insert, values, &error))
        return failed(error);
    if (!tx.commit())
        return failed(tx.error());
    return {};
}

// Only the fields listed in the configuration are written, to the row or rows holding the entry's
// code. The values are converted before the transaction opens, so a bad number never reaches the
// database.
Result update(const db::Books& books, CodeMaster kind, const CodeEntry& entry)
{
    const CodeMasterConfig& c = config(kind);
    QString error;
    QStringList sets;
    QVariantList values;
    for (Field f : c.updated) {
        // A field is written to each column configured for it, and a field without a column adds
        // nothing.
        for (const Column& col : c.columns) {
            if (col.field != f)
                continue;
            const std::optional<QVariant> v = valueOf(f, entry, &error);
            if (!v)
                return failed(error);
            sets << column(col.name) + QStringLiteral(" = ?");
            values << *v;
        }
    }
    const std::optional<QVariant> code = valueOf(F::Code, entry, &error);
    if (!code)
        return failed(error);
    // The code goes last because its placeholder stands in the WHERE, after those of the SET list.
    values << *code;
    db::Transaction tx(books.db());
    if (!tx.ok())
        return failed(tx.error());
    const QString sql =
        QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
            .arg(tableOf(books, c), sets.join(QStringLiteral(", ")), column(c.codeColumn));
    if (!db::exec(sql, values, &error, books.db()))
        return failed(error);
    if (!tx.commit())
        return failed(tx.error());
    return done(kUpdated);
}

// Only the code of the entry matters; the other fields may be empty or out of date.
Result remove(const db::Books& books, CodeMaster kind, const CodeEntry& entry)
{
    const CodeMasterConfig& c = config(kind);
    QString error;
    const std::optional<QVariant> code = valueOf(F::Code, entry, &error);
    if (!code)
        return failed(error);
    db::Transaction tx(books.db());
    if (!tx.ok())
        return failed(tx.error());
    const QString sql =
        QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(tableOf(books, c), column(c.codeColumn));
    if (!db::exec(sql, {*code}, &error, books.db()))
        return failed(error);
    if (!tx.commit())
        return failed(tx.error());
    return done(kDeleted);
}

// The entry is filled only when the Result is the default one. A failure and NotFound both come
// with an empty entry.
Loaded loadByCode(const db::Books& books, CodeMaster kind, const QString& codeText)
{
    const CodeMasterConfig& c = config(kind);
    const std::optional<qint64> code = wholeNumber(codeText);
    if (!code)
        return {failed(notWholeNumber("code", codeText)), {}};
    QSqlQuery q(books.db());
    // Should several rows share the code, the one with the lowest rowid is taken, so repeated
    // loads give the same row.
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY rowid LIMIT 1")
                            .arg(tableOf(books, c), column(c.codeColumn));
    const db::Result<bool> found = db::firstRow(q, sql, {*code});
    if (!found)
        return {failed(found.error()), {}};
    if (!*found)
        return {{Outcome::NotFound, {}}, {}};
    return {{}, entryOf(c, q)};
}

// The entry holds the new values, while pickedName and pickedCode identify the row as it was
// loaded. With picked code "7", an unused new name gives Done, a name already held by code 7 gives
// Kept, and one held by code 9 gives Duplicate without writing anything.
Result updateGroup(const db::Books& books, const CodeEntry& entry, const QString& pickedName,
                   const QString& pickedCode)
{
    const CodeMasterConfig& c = config(CodeMaster::ProductGroup);
    const QString table = tableOf(books, c);
    db::Transaction tx(books.db());
    if (!tx.ok())
        return failed(tx.error());
    QSqlQuery q(books.db());
    QString error;
    const db::Result<bool> taken = db::firstRow(
        q,
        QStringLiteral("SELECT FN_CODE FROM %1 WHERE FEENAME = ? ORDER BY rowid LIMIT 1")
            .arg(table),
        {entry.name});
    if (!taken)
        return failed(taken.error());
    // Decided before the write but returned only after the commit; a failure in between replaces
    // it.
    Result result = done(kUpdated);
    if (*taken) {
        // The name is taken: by the picked group itself (perhaps in other letter case), or
        // by another one.
        const QVariant stored = q.value(0);
        // Has to be read before q runs the UPDATE, which discards the found row. The comparison is
        // between texts, so pickedCode must be plain digits without blanks or leading zeros.
        const QString digits = stored.isNull() ? QString() : QString::number(stored.toLongLong());
        if (digits != pickedCode)
            return {Outcome::Duplicate, QStringLiteral("FEE NAME ALREADY EXSIST")};
        result = {Outcome::Kept, QStringLiteral("GROUP UPDATED SUCCESSFULLY")};
    }
    const std::optional<qint64> code = wholeNumber(pickedCode);
    if (!code)
        return failed(notWholeNumber("code", pickedCode));
    // Both the old name and the code must match, so a row that shares only one of them with the
    // picked group is left alone.
    const QString sql = QStringLiteral(
                            "UPDATE %1 SET FEENAME = ?, DFTY = ?, DPNAME = ? "
                            "WHERE FEENAME = ? AND FN_CODE = ?")
                            .arg(table);
    if (!db::run(q, sql, {entry.name, entry.primary, entry.under, pickedName, *code}, &error))
        return failed(error);
    if (!tx.commit())
        return failed(tx.error());
    return result;
}

// Goes by name instead of code and removes the rows bearing it. The search beforehand is what
// allows NotFound to be told apart from a deletion.
Result removeGroup(const db::Books& books, const CodeEntry& entry)
{
    const QString table = tableOf(books, config(CodeMaster::ProductGroup));
    db::Transaction tx(books.db());
    if (!tx.ok())
        return failed(tx.error());
    QSqlQuery q(books.db());
    QString error;
    const db::Result<bool> found = db::firstRow(
        q, QStringLiteral("SELECT 1 FROM %1 WHERE FEENAME = ? LIMIT 1").arg(table), {entry.name});
    if (!found)
        return failed(found.error());
    if (!*found)
        return {Outcome::NotFound, {}};
    if (!db::run(q, QStringLiteral("DELETE FROM %1 WHERE FEENAME = ?").arg(table), {entry.name},
                 &error))
        return failed(error);
    if (!tx.commit())
        return failed(tx.error());
    return done(kDeleted);
}

db::Result<QStringList> allNames(const db::Books& books, CodeMaster kind)
{
    const CodeMasterConfig& c = config(kind);
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    // The column is named once as an argument and fills both places marked %1. Names that occur
    // twice are listed twice.
    const QString sql = QStringLiteral("SELECT %1 FROM %2 ORDER BY %1")
                            .arg(column(c.nameColumn), tableOf(books, c));
    QString error;
    if (!db::run(q, sql, {}, &error))
        return db::Failure{error};
    QStringList names;
    while (q.next())
        names << textOf(q.value(0));
    // Separates the end of the rows from a read error, so a partial list is never returned as
    // complete.
    if (!db::allRead(q, &error))
        return db::Failure{error};
    return names;
}

// No match is a successful result holding an empty optional. Among equal names the row with the
// lowest rowid is returned.
db::Result<std::optional<CodeEntry>> findByName(const db::Books& books, CodeMaster kind,
                                                const QString& name)
{
    const CodeMasterConfig& c = config(kind);
    QSqlQuery q(books.db());
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY rowid LIMIT 1")
                            .arg(tableOf(books, c), column(c.nameColumn));
    const db::Result<bool> found = db::firstRow(q, sql, {name});
    if (!found)
        return found.failure();
    if (!*found)
        return std::optional<CodeEntry>();
    return std::optional(entryOf(c, q));
}

// Fifteen significant digits hide binary noise: 0.1 + 0.2 becomes "0.3" and 1200.0 becomes "1200".
// From 1e15 upwards the text switches to exponent form.
QString plainNumber(double value)
{
    return QString::number(value, 'g', 15);
}

QString textOf(const QVariant& v)
{
    if (v.isNull())
        return {};
    // Floating values take their own path so that boxes show them in the form plainNumber gives;
    // integers and texts use the ordinary conversion.
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return plainNumber(v.toDouble());
    return v.toString();
}

}  // namespace lekha::masters
