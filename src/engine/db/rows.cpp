/*
 * Reads and writes through SQLite's C API, or through QtSql when sqliteHandle gives no handle;
 * m_query is set only in that second case and the methods branch on it. The Rows constructor takes
 * an idle kept statement or prepares one, then binds; next() steps it, and the destructor hands a
 * kept statement back or finalizes its own. The table behind kept() is shared by all readers, so a
 * statement in it stays busy for the life of its reader. A failure goes into m_error, which stops
 * next() until rebind() clears it.
 */
#include "engine/db/rows.h"
#include "engine/db/rows_internal.h"

#include "engine/db/database.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringDecoder>
#include <QTime>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <optional>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lekha::db {

namespace internal {

// Null sends the caller down the QtSql path: the connection is closed, has another driver, or its
// handle is of another type.
sqlite3* sqliteHandle(const QSqlDatabase& db)
{
    if (!db.isOpen() || !db.driver() || db.driverName() != QLatin1String("QSQLITE"))
        return nullptr;
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

// "Unable to fetch row" and "disk I/O error" give "Unable to fetch row: disk I/O error"; a
// database text that is empty or the same adds nothing.
QString errorText(const QString& driverText, const char* databaseText)
{
    const QString db = QString::fromUtf8(databaseText);
    if (db.isEmpty() || db == driverText)
        return driverText;
    return driverText + QStringLiteral(": ") + db;
}

}  // namespace internal

using internal::errorText;
using internal::sqliteHandle;

// A statement kept prepared on the data file's connection, and whether a reader holds it now.
struct KeptStatement {
    sqlite3_stmt* stmt = nullptr;
    bool busy = false;
    bool kept = true;  // false once let go while busy: its reader finalizes it
};

namespace {

// The kept statements of the one data file connection, by their text. The program reads from
// one thread; a second reader of the same text while the first still reads prepares its own.
struct Kept {
    sqlite3* handle = nullptr;
    QHash<QString, KeptStatement*> statements;
};
// Statements vary only with the year code and the few tables a report names.
constexpr qsizetype kKeptLimit = 256;

Kept& kept()
{
    static Kept k;
    return k;
}

void finalizeAll(Kept& k)
{
    for (KeptStatement* c : std::as_const(k.statements)) {
        // A reader may still step this one, so it only leaves the table; ~Rows sees `kept` false
        // and frees both the statement and the record.
        if (c->busy) {
            c->kept = false;
            continue;
        }
        sqlite3_finalize(c->stmt);
        delete c;
    }
    k.statements.clear();
    k.handle = nullptr;
}

// The UTF-8 of `s` in `keep`. A save binds dozens of short texts on every line, mostly plain
// ASCII: those are written over what `keep` held for the parameter, in the room it has, with
// no new array for each.
void utf8Into(const QString& s, QByteArray& keep)
{
    const qsizetype size = s.size();
    const QChar* from = s.constData();
    // A unit below 0x80 is one byte in UTF-8, so such a text keeps its length and is copied unit
    // by unit; a single other unit sends the whole text to toUtf8.
    for (qsizetype k = 0; k < size; ++k)
        if (from[k].unicode() >= 0x80) {
            keep = s.toUtf8();
            return;
        }
    keep.resize(size);
    char* to = keep.data();
    for (qsizetype k = 0; k < size; ++k)
        to[k] = char(from[k].unicode());
}

// A value bound as QtSql's SQLite driver binds it; a text goes in as UTF-8, the data file's
// own encoding, from `keep`, which holds it until the statement is bound again.
int bindValue(sqlite3_stmt* stmt, int i, const QVariant& v, QByteArray& keep)
{
    // SQLITE_STATIC makes SQLite hold the pointer without copying, so `keep` must stay unchanged
    // while the binding is in use.
    const auto text = [&](const QString& s) {
        utf8Into(s, keep);
        return sqlite3_bind_text(stmt, i, keep.constData(), int(keep.size()), SQLITE_STATIC);
    };
    if (v.isNull())
        return sqlite3_bind_null(stmt, i);
    switch (v.typeId()) {
        case QMetaType::QString: {
            const QString& s = *static_cast<const QString*>(v.constData());
            // In Qt 6 QVariant::isNull does not look inside the value, so a null text in a valid
            // variant gets past the check above and would bind as an empty text.
            return s.isNull() ? sqlite3_bind_null(stmt, i) : text(s);
        }
        case QMetaType::QByteArray: {
            const QByteArray& b = *static_cast<const QByteArray*>(v.constData());
            if (b.isNull())
                return sqlite3_bind_null(stmt, i);
            // Sharing the array keeps its bytes alive without copying them.
            keep = b;
            return sqlite3_bind_blob(stmt, i, keep.constData(), int(keep.size()), SQLITE_STATIC);
        }
        case QMetaType::QDate: {
            const QDate& d = *static_cast<const QDate*>(v.constData());
            if (d.isNull())
                return sqlite3_bind_null(stmt, i);
            int y = 0;
            int m = 0;
            int day = 0;
            d.getDate(&y, &m, &day);
            // The digits written below have exactly four places for the year.
            if (y < 1 || y > 9999)
                return text(d.toString(Qt::ISODate));
            // Qt::ISODate's text, without its formatter: a save binds a date on every line.
            keep.resize(10);
            char* p = keep.data();
            // Filled from the last digit back: 2024 puts 4, 2, 0, 2 into places 3 to 0, and year
            // 45 becomes 0045.
            for (int k = 3; k >= 0; --k, y /= 10)
                p[k] = char('0' + y % 10);
            p[4] = p[7] = '-';
            p[5] = char('0' + m / 10);
            p[6] = char('0' + m % 10);
            p[8] = char('0' + day / 10);
            p[9] = char('0' + day % 10);
            return sqlite3_bind_text(stmt, i, keep.constData(), 10, SQLITE_STATIC);
        }
        // The numbers a save binds on every line, read as they are held.
        case QMetaType::Double:
            return sqlite3_bind_double(stmt, i, *static_cast<const double*>(v.constData()));
        case QMetaType::Int:
            return sqlite3_bind_int(stmt, i, *static_cast<const int*>(v.constData()));
        case QMetaType::LongLong:
            return sqlite3_bind_int64(stmt, i, *static_cast<const qlonglong*>(v.constData()));
        case QMetaType::Bool:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::UChar:
        case QMetaType::SChar:
            return sqlite3_bind_int(stmt, i, v.toInt());
        case QMetaType::UInt:
        case QMetaType::Long:
            return sqlite3_bind_int64(stmt, i, v.toLongLong());
        case QMetaType::ULongLong:
        case QMetaType::ULong:
            // SQLite's integers are signed, so a value from 2^63 up is stored as a negative
            // number: 2^64 - 1 becomes -1.
            return sqlite3_bind_int64(stmt, i, qint64(v.toULongLong()));
        case QMetaType::Float:
            return sqlite3_bind_double(stmt, i, v.toDouble());
        case QMetaType::QDateTime: {
            const QDateTime& t = *static_cast<const QDateTime*>(v.constData());
            return t.isNull() ? sqlite3_bind_null(stmt, i) : text(t.toString(Qt::ISODateWithMs));
        }
        case QMetaType::QTime: {
            const QTime& t = *static_cast<const QTime*>(v.constData());
            return t.isNull() ? sqlite3_bind_null(stmt, i) : text(t.toString(u"hh:mm:ss.zzz"));
        }
        default:
            return text(v.toString());
    }
}

}  // namespace

Rows::Rows(QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    sqlite3* h = sqliteHandle(db);
    if (!h) {
        m_query = std::make_unique<Query>(db, sql);
        if (!db::run(m_query->q, sql, values, &m_error))
            m_qtError = m_query->q.lastError().text();
        return;
    }
    if (sql.contains(QLatin1String("<refused table name>"))) {
        // db::run refuses such a statement before it reaches the file; so does this.
        QSqlQuery refused(db);
        db::run(refused, sql, {}, &m_error);
        m_qtError = m_error;
        return;
    }
    Kept& k = kept();
    const bool keep = internal::isDataFileConnection(db);
    if (keep) {
        // A statement belongs to the connection that prepared it, so a new handle makes the whole
        // table useless.
        if (k.handle != h) {
            finalizeAll(k);
            k.handle = h;
        }
        if (KeptStatement* c = k.statements.value(sql); c && !c->busy) {
            m_cached = c;
            m_stmt = c->stmt;
        }
    }
    if (!m_stmt) {
        // The length is in bytes, two for each UTF-16 unit: a text of 20 units passes 40.
        const int rc =
            sqlite3_prepare16_v2(h, sql.utf16(), int(sql.size() * sizeof(QChar)), &m_stmt, nullptr);
        if (rc != SQLITE_OK) {
            fail(QStringLiteral("Unable to execute statement"), rc);
            sqlite3_finalize(m_stmt);
            m_stmt = nullptr;
            return;
        }
        // A text already in the table got here because its statement is busy; this second one is
        // then owned by the reader and finalized with it.
        if (keep && m_stmt && !k.statements.contains(sql)) {
            // A full table is emptied at once rather than entry by entry; statements in use live
            // on with their readers.
            if (k.statements.size() >= kKeptLimit)
                finalizeAll(k);
            m_cached = new KeptStatement{m_stmt, false, true};
            k.statements.insert(sql, m_cached);
        } else {
            m_owned = true;
        }
    }
    // Marked before binding, so that a reader whose binding fails still holds the statement until
    // its destructor releases it.
    if (m_cached)
        m_cached->busy = true;
    if (!m_stmt)
        return;  // only blanks or a comment: no rows
    bind(values);
    // One slot for each result column; a null in m_values means the value is not fetched yet for
    // this row.
    m_last.resize(size_t(sqlite3_column_count(m_stmt)));
    m_lastDay.resize(m_last.size());
    m_lastPooled.resize(m_last.size());
    m_values.resize(m_last.size());
}

void Rows::bind(const QVariantList& values)
{
    if (sqlite3_bind_parameter_count(m_stmt) != int(values.size())) {
        m_error = m_qtError = QStringLiteral("Parameter count mismatch");
        return;
    }
    // Each parameter has its own buffer, since all bindings must stay valid together; a rebind
    // with as many values reuses their room.
    m_bound.resize(size_t(values.size()));
    for (int i = 0; i < int(values.size()); ++i) {
        // SQLite numbers parameters from 1, the list from 0.
        if (const int rc = bindValue(m_stmt, i + 1, values[i], m_bound[size_t(i)]);
            rc != SQLITE_OK) {
            fail(QStringLiteral("Unable to bind parameters"), rc);
            return;
        }
    }
}

bool Rows::rebind(const QVariantList& values)
{
    if (m_query) {
        m_error.clear();
        const bool ok = db::run(m_query->q, m_query->sql, values, &m_error);
        m_qtError = ok ? QString() : m_query->q.lastError().text();
        return ok;
    }
    if (!m_stmt)
        return m_error.isEmpty();
    // SQLite refuses to bind to a statement that is still being stepped, so the reset comes first.
    // Its return code repeats the last step's failure and is ignored.
    sqlite3_reset(m_stmt);
    m_error.clear();
    m_qtError.clear();
    // Only the flags are cleared, so the strings keep their room for the next run.
    for (Last& last : m_last)
        last.set = false;
    for (LastDay& last : m_lastDay)
        last.set = false;
    // pooled() compares this with its pool's address, and null matches none.
    for (LastPooled& last : m_lastPooled)
        last.pool = nullptr;
    bind(values);
    return m_error.isEmpty();
}

bool Rows::run()
{
    // QtSql has already executed the statement in the constructor or in rebind(); on SQLite the
    // steps below do the work.
    if (m_query)
        return m_error.isEmpty();
    while (next()) {
    }
    return m_error.isEmpty();
}

qint64 Rows::changes() const
{
    if (m_query)
        return m_query->q.numRowsAffected();
    // SQLite counts for the connection, not the statement, so this must be read before another
    // write runs on it.
    return m_stmt ? sqlite3_changes64(sqlite3_db_handle(m_stmt)) : 0;
}

Rows::~Rows()
{
    if (!m_stmt)
        return;
    if (m_owned) {
        sqlite3_finalize(m_stmt);
        return;
    }
    sqlite3_reset(m_stmt);
    // The bindings point into m_bound, which goes with this reader, while a kept statement
    // outlives it.
    sqlite3_clear_bindings(m_stmt);
    m_cached->busy = false;
    if (!m_cached->kept) {
        sqlite3_finalize(m_stmt);
        delete m_cached;
    }
}

// SQLite's message describes the latest call on the connection, so this is called right after the
// failing one, before any reset or finalize.
void Rows::fail(const QString& driverText, int code)
{
    sqlite3* h = m_stmt ? sqlite3_db_handle(m_stmt) : kept().handle;
    const char* databaseText = h ? sqlite3_errmsg(h) : sqlite3_errstr(code);
    m_error = errorText(driverText, databaseText);
    // As QSqlError::text() puts them.
    const QString db = QString::fromUtf8(databaseText);
    m_qtError = db.isEmpty() ? driverText : db + u' ' + driverText;
}

bool Rows::next()
{
    if (m_query) {
        if (!m_error.isEmpty())
            return false;
        if (m_query->q.next())
            return true;
        // The end of the rows, or a step that failed.
        if (const QSqlError e = m_query->q.lastError(); e.isValid()) {
            m_error = e.text();
            m_qtError = e.text();
        }
        return false;
    }
    if (!m_stmt || !m_error.isEmpty())
        return false;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        // Value pointers are good only until the next step, so those of the last row are dropped.
        std::fill(m_values.begin(), m_values.end(), nullptr);
        return true;
    }
    if (rc != SQLITE_DONE)
        fail(QStringLiteral("Unable to fetch row"), rc);
    return false;
}

Rows& Repeated::with(const QVariantList& values)
{
    // The first call prepares and binds, later ones only bind again. A failed rebind is not
    // returned here: it shows in the reader's ok(), and next() then gives no row.
    if (!m_rows)
        m_rows.emplace(m_db, m_sql, values);
    else
        m_rows->rebind(values);
    return *m_rows;
}

// `error` is written only on failure and `changed` only on success; either may be null.
bool write(QSqlDatabase& db, const QString& sql, const QVariantList& values, QString* error,
           qint64* changed)
{
    Rows r(db, sql, values);
    const bool ok = r.run();
    if (!ok && error)
        *error = r.error();
    if (ok && changed)
        *changed = r.changes();
    return ok;
}

QStringList tableNames(QSqlDatabase& db)
{
    if (!sqliteHandle(db))
        return db.isOpen() ? db.tables(QSql::Tables) : QStringList();
    QStringList names;
    // Temporary tables have a catalogue of their own, so both are read.
    Rows r(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' UNION ALL "
                              "SELECT name FROM sqlite_temp_master WHERE type = 'table'"));
    while (r.next())
        names << r.text(0);
    return names;
}

// A statement still held by a reader is finalized only when that reader goes, so readers must end
// before the connection closes.
void finalizeKeptStatements()
{
    finalizeAll(kept());
    internal::forgetRowFunctions();
}

}  // namespace lekha::db
