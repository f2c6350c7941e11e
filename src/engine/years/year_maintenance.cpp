#include "engine/years/year_maintenance.h"

#include "engine/base/session.h"
#include "engine/db/database.h"
#include "engine/db/schema.h"
#include "engine/db/table_copy.h"
#include "engine/db/year_tables.h"
#include "engine/years/working_year.h"

#include <QSqlDriver>
#include <QSqlQuery>

namespace lekha::years {

namespace {

struct MasterCopy {
    const char* target;
    bool keepsRows;
};

// In the order they are made; the case of the names does not matter to the data file.
constexpr MasterCopy kMasterCopies[] = {
    {"account", false}, {"agen", false},     {"ageno", false},   {"contra", false},
    {"dprr", false},    {"dpur", false},     {"drec", false},    {"dsale", false},
    {"dsrr", false},    {"feed", true},      {"feen", false},    {"feesale", false},
    {"frmu", false},    {"Journal", false},  {"Kot", false},     {"Ledger", false},
    {"Nfee", false},    {"Pay", false},      {"Payment", false}, {"prr", false},
    {"pur", false},     {"Purchase", false}, {"Receive", false}, {"Result", false},
    {"Resulta", false}, {"Resultm", false},  {"Sales", false},   {"sc", false},
    {"Scheem", false},  {"srr", false},      {"subm", false},
};

// Base names a year's code prefixes besides the year set.
constexpr const char* kOtherYearBases[] = {"AGEN", "AGENO", "FEED",   "FEESALE", "FRMU",
                                           "KULA", "NFEE",  "RESULT", "RESULTA", "RESULTM"};

}  // namespace

MasterCopyResult makeMasterCopy(const db::Books& books)
{
    MasterCopyResult result;
    db::Transaction t(books.db());
    QString error = t.error();
    const QString templatePrefix = QString::number(db::kTemplateYear);
    for (const MasterCopy& copy : kMasterCopies) {
        if (!error.isEmpty())
            break;
        const QString target = QString::fromLatin1(copy.target);
        if (db::tableExists(books.db(), target)) {
            result.messages << QString::fromLatin1(kTableExists);
            continue;
        }
        if (const db::Result<void> copied =
                db::copyTable(books.db(), templatePrefix + target, target, copy.keepsRows);
            !copied)
            error = copied.error();
    }
    if (error.isEmpty() && !t.commit())
        error = t.error();
    result.ok = error.isEmpty();
    result.messages << error;
    return result;
}

db::Result<void> dropYearTables(const db::Books& books, qint16 code)
{
    if (code == books.yearCode())
        return db::Failure{QString::fromLatin1(kDropWorkingYear)};
    if (code < 1)
        return db::Failure{QString::fromLatin1(kDropListedYear)};
    // A year that may still be listed keeps its tables.
    const db::Result<bool> listed = db::yearExists(books.db(), code);
    if (!listed)
        return listed.failure();
    if (*listed)
        return db::Failure{QString::fromLatin1(kDropListedYear)};

    QStringList bases;
    for (const db::YearTable& table : db::yearTables())
        bases << QString::fromLatin1(table.base);
    for (const char* base : kOtherYearBases)
        if (!bases.contains(QString::fromLatin1(base), Qt::CaseInsensitive))
            bases << QString::fromLatin1(base);

    db::Transaction t(books.db());
    if (!t.ok())
        return db::Failure{t.error()};
    QSqlQuery q(books.db());
    QString error;
    for (const QString& base : bases) {
        const QString table = QString::number(code) + base;
        if (!db::tableExists(books.db(), table))
            continue;
        if (!db::run(q, QStringLiteral("DROP TABLE %1").arg(db::yt(base, code)), {}, &error))
            return db::Failure{error};
    }
    if (!t.commit())
        return db::Failure{t.error()};
    return {};
}

}  // namespace lekha::years
