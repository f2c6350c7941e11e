#include "engine/masters/account.h"

#include "engine/base/format.h"
#include "engine/base/names.h"
#include "engine/db/database.h"
#include "engine/db/rows.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace lekha::masters {

namespace {

// What a document row copies of its party; the save writes these into the rows that bear the
// account's old name.
enum class Field { Name, Add1, Add2, Add3, Tel, PrintName, Mobile, Email, Gstin, DlNo, StateCode };

struct Column {
    const char* column;
    Field field;
};

struct Carry {
    const char* table;      // base name of a year table
    const char* criterion;  // the column that holds the account's name
    std::vector<Column> set;
};

// `swapped`: the tables that keep the first address line in DAD1 and the second in DFNAME
// (the purchase's and its return's, as their kinds say: KindStoredLines::addressLinesSwapped).
const std::vector<Column>& partyCopy(bool swapped = false)
{
    static const std::vector<Column> columns = {
        {"WT_NAME", Field::Name}, {"DFNAME", Field::Add1},   {"DAD1", Field::Add2},
        {"DAD3", Field::Add3},    {"PH", Field::Tel},        {"FAX", Field::PrintName},
        {"MOB", Field::Mobile},   {"EMAIL", Field::Email},   {"LST", Field::Gstin},
        {"CST", Field::DlNo},     {"TIN", Field::StateCode},
    };
    static const std::vector<Column> swappedColumns = [] {
        std::vector<Column> c = columns;
        c[1].field = Field::Add2;
        c[2].field = Field::Add1;
        return c;
    }();
    return swapped ? swappedColumns : columns;
}

const std::vector<Carry>& carries()
{
    static const std::vector<Column> noteCopy = {{"WT_NAME", Field::Name},
                                                 {"DFNAME", Field::Add1},
                                                 {"DAD1", Field::Add2},
                                                 {"DAD3", Field::Add3}};
    static const std::vector<Carry> list = {
        {"KOT",
         "P_NAME",
         {{"P_NAME", Field::Name},
          {"add1", Field::Add1},
          {"add2", Field::Add2},
          {"add3", Field::Add3},
          {"D_MOB", Field::Mobile},
          {"D_EMAIL", Field::Email},
          {"D_GSTIN", Field::Gstin}}},
        {"SALES", "WT_NAME", partyCopy()},
        {"PUR", "WT_NAME", partyCopy(true)},
        {"PURCHASE", "WT_NAME", partyCopy()},
        {"SRR", "WT_NAME", partyCopy()},
        {"PRR", "WT_NAME", partyCopy(true)},
        {"PAYMENT", "ac_name", {{"ac_name", Field::Name}}},
        {"RECEIVE", "WT_NAME", {{"WT_NAME", Field::Name}}},
        {"JOURNAL", "ac_name", {{"ac_name", Field::Name}}},
        {"CONTRA", "ac_name", {{"ac_name", Field::Name}}},
        {"LEDGER", "NAME", {{"NAME", Field::Name}}},
        {"LEDGER", "ac_name1", {{"ac_name1", Field::Name}}},
        {"ST_PUR", "WT_NAME", partyCopy()},
        {"ST_RET", "WT_NAME", partyCopy()},
        {"CR_NOTE", "WT_NAME", noteCopy},
        {"DR_NOTE", "WT_NAME", noteCopy},
    };
    return list;
}

// Columns that keep only the account's name: the party of the document headers, the payment
// mode of the headers and receipts, the party of the bill sundries, the receipt lines' second
// name and the warranty tickets. The receipt, note and outstanding windows find a party's open
// bills by the party's name, so a renamed account takes its bills along.
struct NameColumn {
    const char* table;
    const char* column;
};

constexpr NameColumn kNameOnly[] = {
    {"DSALE", "WT_NAME"},        {"DPUR", "WT_NAME"},     {"DSRR", "WT_NAME"},
    {"DPRR", "WT_NAME"},         {"ST_DPUR", "WT_NAME"},  {"ST_DRET", "WT_NAME"},
    {"DREC", "WT_NAME"},         {"CR_NT", "WT_NAME"},    {"DR_NT", "WT_NAME"},
    {"DSALE", "PAY_MODE"},       {"DPUR", "PAY_MODE"},    {"DSRR", "PAY_MODE"},
    {"DPRR", "PAY_MODE"},        {"ST_DPUR", "PAY_MODE"}, {"ST_DRET", "PAY_MODE"},
    {"DREC", "PAY_MODE"},        {"CR_NT", "PAY_MODE"},   {"DR_NT", "PAY_MODE"},
    {"RECEIVE", "D_TBL_P_NAME"}, {"SUND", "SUN_PARTY"},   {"PSUND", "WT_NAME"},
    {"SRSUND", "SUND_PARTY"},    {"PRSUND", "WT_NAME"},   {"ST_PSUND", "SUN_PARTY"},
    {"ST_RETsund", "WT_NAME"},   {"KOT_WR", "P_NAME"},
};

QString valueOf(const Account& a, Field f)
{
    switch (f) {
        case Field::Name:
            return a.NAME;
        case Field::Add1:
            return a.add1;
        case Field::Add2:
            return a.add2;
        case Field::Add3:
            return a.add3;
        case Field::Tel:
            return a.tel;
        case Field::PrintName:
            return a.fax;
        case Field::Mobile:
            return a.mobile;
        case Field::Email:
            return a.email;
        case Field::Gstin:
            return a.lst;
        case Field::DlNo:
            return a.cst;
        case Field::StateCode:
            return a.TIN;
    }
    return {};
}

QString text(const QSqlRecord& r, const char* column)
{
    return r.value(QString::fromLatin1(column)).toString();
}

}  // namespace

QVariantList Account::values() const
{
    return {NAME, CODE, AC_GROUP, OP_BAL,   ADC,       add1,      add2,       add3,
            add4, tel,  fax,      mobile,   email,     cp,        it_PAN,     lst,
            cst,  TIN,  ENTRY_TY, UN_GROUP, OP_BAL_CR, D_EN_TYPE, d_prd_group};
}

std::optional<StoredAccount> accountFromRecord(const QSqlRecord& r)
{
    if (r.isEmpty())
        return std::nullopt;
    StoredAccount s;
    Account& a = s.row;
    a.NAME = text(r, "NAME");
    a.CODE = text(r, "CODE");
    a.AC_GROUP = text(r, "AC_GROUP");
    a.OP_BAL = r.value(QStringLiteral("OP_BAL")).toDouble();
    a.ADC = text(r, "ADC");
    a.add1 = text(r, "add1");
    a.add2 = text(r, "add2");
    a.add3 = text(r, "add3");
    a.add4 = text(r, "add4");
    a.tel = text(r, "tel");
    a.fax = text(r, "fax");
    a.mobile = text(r, "mobile");
    a.email = text(r, "email");
    a.cp = text(r, "cp");
    a.it_PAN = text(r, "it_PAN");
    a.lst = text(r, "lst");
    a.cst = text(r, "cst");
    a.TIN = text(r, "TIN");
    a.ENTRY_TY = text(r, "ENTRY_TY");
    a.UN_GROUP = text(r, "UN_GROUP");
    a.OP_BAL_CR = r.value(QStringLiteral("OP_BAL_CR")).toDouble();
    a.D_EN_TYPE = text(r, "D_EN_TYPE");
    a.d_prd_group = text(r, "d_prd_group");
    s.opBalNull = r.isNull(QStringLiteral("OP_BAL"));
    s.opBalCrNull = r.isNull(QStringLiteral("OP_BAL_CR"));
    s.entryTypeNull = r.isNull(QStringLiteral("D_EN_TYPE"));
    return s;
}

db::Result<std::optional<StoredAccount>> loadAccount(const db::Books& books, const QString& name)
{
    QSqlQuery q(books.db());
    const db::Result<bool> found = db::firstRow(
        q, QStringLiteral("SELECT * FROM %1 WHERE NAME = ?").arg(books.table("ACCOUNT")), {name});
    if (!found)
        return found.failure();
    if (!*found)
        return std::optional<StoredAccount>();
    return accountFromRecord(q.record());
}

// Names are unique without regard to letter case, so "RAM" is taken while "Ram" exists; the
// account's own row is known by its exact stored name.
db::Result<NameStatus> nameStatus(const db::Books& books, const QString& name,
                                  const QString& ownName)
{
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    QString error;
    if (!db::run(q,
                 QStringLiteral("SELECT NAME FROM %1 WHERE NAME = ?").arg(books.table("ACCOUNT")),
                 {name}, &error))
        return db::Failure{error};
    NameStatus status = NameStatus::Free;
    while (q.next()) {
        if (ownName.isEmpty() || q.value(0).toString() != ownName)
            return NameStatus::Taken;
        status = NameStatus::Own;
    }
    if (!db::allRead(q, &error))
        return db::Failure{error};
    return status;
}

db::Result<void> saveAccount(const db::Books& books, const Account& row, const QString& oldName)
{
    db::Transaction t(books.db());
    if (!t.ok())
        return db::Failure{t.error()};
    if (db::Result<void> written = writeAccount(books, row, oldName); !written)
        return written;
    if (!t.commit())
        return db::Failure{t.error()};
    return {};
}

db::Result<void> writeAccount(const db::Books& books, const Account& row, const QString& oldName)
{
    if (row.NAME.isEmpty())
        return db::Failure{QString::fromLatin1(kNameBlank)};
    if (QString problem = shell::nameProblem(QString::fromLatin1(kNameCaption), row.NAME);
        !problem.isEmpty())
        return db::Failure{problem};
    // Checked again inside the unit of work, so no two accounts' documents can ever merge.
    const db::Result<NameStatus> status = nameStatus(books, row.NAME, oldName);
    if (!status)
        return status.failure();
    if (*status == NameStatus::Taken)
        return db::Failure{QString::fromLatin1(kNameTaken)};
    QSqlQuery q(books.db());
    QString error;
    const QString account = books.table("ACCOUNT");
    // Exactly the row the window shows: BINARY, so a differently cased twin is never removed.
    if (!oldName.isEmpty() &&
        !db::run(q,
                 // The first, case-blind equality lets the name index find the row.
                 QStringLiteral("DELETE FROM %1 WHERE NAME = ? AND NAME = ? COLLATE BINARY")
                     .arg(account),
                 {oldName, oldName}, &error))
        return db::Failure{error};
    if (!db::run(
            q,
            QStringLiteral("INSERT INTO %1 VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)")
                .arg(account),
            row.values(), &error))
        return db::Failure{error};

    if (!oldName.isEmpty()) {
        for (const Carry& c : carries()) {
            QStringList sets;
            QVariantList values;
            for (const Column& col : c.set) {
                sets << QStringLiteral("%1 = ?").arg(QString::fromLatin1(col.column));
                values << valueOf(row, col.field);
            }
            values << oldName;
            const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                    .arg(books.table(QString::fromLatin1(c.table)),
                                         sets.join(u", "), QString::fromLatin1(c.criterion));
            if (!db::run(q, sql, values, &error))
                return db::Failure{error};
        }
        if (row.NAME != oldName) {
            for (const auto& [table, column] : kNameOnly) {
                const QString sql =
                    QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?")
                        .arg(books.table(QString::fromLatin1(table)), QString::fromLatin1(column));
                if (!db::run(q, sql, {row.NAME, oldName}, &error))
                    return db::Failure{error};
            }
        }
    }
    return {};
}

DeleteResult deleteAccount(const db::Books& books, const QString& name, const QString& entryType)
{
    DeleteResult result;
    db::Transaction t(books.db());
    if (!t.ok()) {
        result.error = t.error();
        return result;
    }
    QSqlQuery q(books.db());
    // A postings read that fails deletes nothing: never an account with postings.
    const db::Result<bool> posted = db::firstRow(
        q, QStringLiteral("SELECT 1 FROM %1 WHERE NAME = ? LIMIT 1").arg(books.table("LEDGER")),
        {name});
    if (!posted) {
        result.error = posted.error();
        return result;
    }
    if (*posted) {
        result.outcome = DeleteOutcome::HasPostings;
        return result;
    }
    q.finish();
    if (!db::run(q,
                 QStringLiteral("DELETE FROM %1 WHERE NAME = ? AND ENTRY_TY = ?")
                     .arg(books.table("ACCOUNT")),
                 {name, entryType}, &result.error))
        return result;
    if (!t.commit()) {
        result.error = t.error();
        return result;
    }
    result.outcome = DeleteOutcome::Deleted;
    return result;
}

AccountGroups::AccountGroups(const db::Books& books)
    : m_books(books),
      m_find(m_books.db(), QStringLiteral("SELECT AC_GROUP FROM %1 WHERE NAME = ? LIMIT 1")
                               .arg(books.table("ACCOUNT")))
{
}

db::Result<std::optional<QString>> AccountGroups::of(const QString& name)
{
    const QString looked = format::trimBlanks(name);
    db::Rows& r = m_find.with({looked});
    if (!r.next())
        return r.ok() ? db::Result<std::optional<QString>>(std::nullopt) : r.failure();
    const QVariant group = r.value(0);
    // Run to its end, the look-up holds nothing open on the file: the commit of the save that
    // asked goes into the file at once, not again when the save is over.
    if (!r.run())
        return r.failure();
    // An empty group is kept as a text, never as NULL.
    m_found.insert(looked,
                   r.isText(0) && group.toString().isNull() ? QVariant(QStringLiteral("")) : group);
    return std::optional(group.toString());
}

db::Result<std::optional<QString>> accountGroup(const db::Books& books, const QString& name)
{
    return AccountGroups(books).of(name);
}

bool isCashOrBankGroup(const QString& group)
{
    return group.compare(QLatin1String(kCashGroup), Qt::CaseInsensitive) == 0 ||
           group.compare(QLatin1String(kBankGroup), Qt::CaseInsensitive) == 0;
}

db::Result<bool> isCashOrBankAccount(const db::Books& books, const QString& name)
{
    const db::Result<std::optional<QString>> group = accountGroup(books, name);
    if (!group)
        return group.failure();
    return *group && isCashOrBankGroup(**group);
}

}  // namespace lekha::masters
