#include "engine/db/database.h"

#include "engine/db/log_keeper.h"
#include "engine/db/process_connection.h"
#include "engine/db/rows.h"
#include "engine/db/rows_internal.h"
#include "engine/db/schema.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace lekha::db {

namespace {

const QString kConnectionName = QStringLiteral("lekha");

// What quoted() gives for a name that is not a plain table name: run() refuses any statement
// holding it, and anywhere else it is a syntax error, so no such statement ever runs.
const QString kRefusedName = QStringLiteral("<refused table name>");

bool isSafeBaseName(const QString& base)
{
    if (base.isEmpty())
        return false;
    for (QChar c : base)
        if (!(c.isLetterOrNumber() || c == u'_'))
            return false;
    return true;
}

QString driverError(const QSqlError& e)
{
    QString text = e.driverText();
    if (!e.databaseText().isEmpty() && e.databaseText() != text)
        text += (text.isEmpty() ? QString() : QStringLiteral(": ")) + e.databaseText();
    return text.isEmpty() ? e.text() : text;
}

// The connection whose last commit is not in the data file yet: a statement of its own was
// still reading when it committed, and SQLite writes no log into the file under a reader.
sqlite3* g_owing = nullptr;

// The connections marked so far. Each one's number lives on the connection itself, as the data
// of a function given to it at its first mark, and goes with it when it closes: a connection
// opened later, at the same address and under the same name, never has another's number.
quint64 g_markedConnections = 0;
constexpr char kConnectionNumber[] = "lekha_connection_number";
constexpr char kMarkSql[] =
    "SELECT lekha_connection_number(), data_version, schema_version "
    "FROM pragma_data_version, pragma_schema_version";

void connectionNumber(sqlite3_context* context, int, sqlite3_value**)
{
    sqlite3_result_int64(context,
                         sqlite3_int64(*static_cast<const quint64*>(sqlite3_user_data(context))));
}

// The statement that reads a mark on `handle`, the connection numbered first where it has no
// number yet; none when SQLite refuses either.
sqlite3_stmt* markStatement(sqlite3* handle)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(handle, kMarkSql, -1, &stmt, nullptr) == SQLITE_OK)
        return stmt;
    sqlite3_finalize(stmt);
    // SQLite lets the number go with the connection, or at once when it refuses the function.
    if (sqlite3_create_function_v2(
            handle, kConnectionNumber, 0, SQLITE_UTF8 | SQLITE_DIRECTONLY,
            new quint64(++g_markedConnections), connectionNumber, nullptr, nullptr,
            [](void* number) { delete static_cast<quint64*>(number); }) != SQLITE_OK)
        return nullptr;
    stmt = nullptr;
    if (sqlite3_prepare_v2(handle, kMarkSql, -1, &stmt, nullptr) == SQLITE_OK)
        return stmt;
    sqlite3_finalize(stmt);
    return nullptr;
}

// Writes what the log holds into the data file itself; false when part of it stays in the log.
// Between saves the file alone then holds every save, as long as no other program reads it (the
// program's start refuses a second run on the file): without this a day's saves wait in the log
// until it has grown to a thousand pages. A plain copy of the file taken while a save runs can
// still catch it half-written; the program's own BACKUP copies it whole at any time.
bool checkpoint(sqlite3* handle, bool warn)
{
    int logFrames = 0;
    int written = 0;
    const int rc = internal::copyLogIntoFile(handle, &logFrames, &written);
    const bool whole = rc == SQLITE_OK && written >= logFrames;
    if (!whole && warn)
        qWarning(
            "The data file does not hold the last commit yet (%s); the next commit writes "
            "it there",
            rc == SQLITE_OK ? "a reader of another connection holds the log back"
                            : sqlite3_errstr(rc));
    return whole;
}

// SQLite calls this after each commit on the connection, whichever code committed.
int checkpointAfterCommit(void*, sqlite3* handle, const char*, int)
{
    g_owing = checkpoint(handle, false) ? nullptr : handle;
    return SQLITE_OK;
}

// Ends the connection's use of its file; the connection itself stays.
void shut(QSqlDatabase& db)
{
    finalizeKeptStatements();
    g_owing = nullptr;  // the last connection's close writes the log into the file
    internal::stopLogKeeper(internal::sqliteHandle(db));
    db.close();
}

}  // namespace

Result<void> open(const QString& path)
{
    QSqlDatabase db = connection();
    // Opened again on its own file (a restore has replaced the pages), the connection stays the
    // same: every Books and store made before reads the file as it now is, where a new one would
    // leave them on a connection removed for good, whose queries all fail.
    if (db.isOpen() && db.databaseName() == path) {
        shut(db);
    } else {
        db = QSqlDatabase();
        close();
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnectionName);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    }
    if (!db.open())
        return Failure{driverError(db.lastError())};

    QSqlQuery q(db);
    // WAL lets a backup read a consistent copy while the program writes, and lets a commit
    // through while a statement is still open (a rollback journal refuses it); FULL makes a
    // committed bill survive a power cut.
    for (const char* pragma :
         {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", "PRAGMA busy_timeout=5000"}) {
        if (!q.exec(QString::fromLatin1(pragma)))
            return Failure{driverError(q.lastError())};
    }
    if (sqlite3* handle = internal::sqliteHandle(db)) {
        sqlite3_wal_hook(handle, checkpointAfterCommit, nullptr);
        // What a run cut off (a kill, a power cut) left in the log goes into the file now.
        checkpoint(handle, true);
        internal::startLogKeeper(handle);
    }
    // A file with no table at all is new (also one left empty by a creation that was cut off).
    return db.tables().isEmpty() ? createDataFile(db) : upgrade(db);
}

void close()
{
    if (!QSqlDatabase::contains(kConnectionName))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(kConnectionName, false);
        shut(db);
    }
    QSqlDatabase::removeDatabase(kConnectionName);
}

void closeLogKeeper()
{
    internal::stopLogKeeper(internal::sqliteHandle(connection()));
}

bool isOpen()
{
    return QSqlDatabase::contains(kConnectionName) &&
           QSqlDatabase::database(kConnectionName, false).isOpen();
}

namespace internal {

bool isDataFileConnection(const QSqlDatabase& db)
{
    return db.connectionName() == kConnectionName;
}

}  // namespace internal

QSqlDatabase connection()
{
    return QSqlDatabase::database(kConnectionName, false);
}

std::optional<DataMark> dataMark(const QSqlDatabase& db)
{
    sqlite3* handle = internal::sqliteHandle(db);
    if (!handle || !sqlite3_get_autocommit(handle))
        return std::nullopt;
    sqlite3_stmt* stmt = markStatement(handle);
    if (!stmt)
        return std::nullopt;
    std::optional<DataMark> mark;
    if (sqlite3_step(stmt) == SQLITE_ROW)
        mark = DataMark{quint64(sqlite3_column_int64(stmt, 0)), sqlite3_total_changes64(handle),
                        sqlite3_column_int64(stmt, 1), sqlite3_column_int64(stmt, 2)};
    sqlite3_finalize(stmt);
    return mark;
}

QString yt(const QString& base, int yearCode)
{
    return quoted(QString::number(yearCode) + base);
}

QString quoted(const QString& table)
{
    // Table names come from code; anything else never reaches the data file.
    if (!isSafeBaseName(table)) {
        qWarning("db::quoted: refused a table name that is not a plain name");
        return kRefusedName;
    }
    QSqlDatabase db = connection();
    if (db.isValid() && db.driver())
        return db.driver()->escapeIdentifier(table, QSqlDriver::TableName);
    return u'"' + table + u'"';
}

QString placeholders(qsizetype count)
{
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

bool run(QSqlQuery& query, const QString& sql, const QVariantList& values, QString* error)
{
    if (sql.contains(kRefusedName)) {
        if (error)
            *error = QStringLiteral(
                "The statement was refused: it names a table that is not "
                "one of the program's.");
        return false;
    }
    bool ok = query.prepare(sql);
    if (ok) {
        for (const QVariant& v : values)
            query.addBindValue(v);
        ok = query.exec();
    }
    if (!ok && error)
        *error = driverError(query.lastError());
    return ok;
}

Result<bool> firstRow(QSqlQuery& query, const QString& sql, const QVariantList& values)
{
    QString error;
    if (!run(query, sql, values, &error))
        return Failure{error};
    if (query.next())
        return true;
    if (!allRead(query, &error))
        return Failure{error};
    return false;
}

Result<std::optional<QString>> firstText(const QString& sql, const QVariantList& values,
                                         QSqlDatabase db)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const Result<bool> found = firstRow(q, sql, values);
    if (!found)
        return found.failure();
    if (!*found)
        return std::optional<QString>();
    return std::optional(q.value(0).toString());
}

Result<QStringList> firstColumnTexts(const char* what, const QString& sql,
                                     const QVariantList& values, QSqlDatabase db)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    QString error;
    if (!run(q, sql, values, &error))
        return failureOf(QString::fromLatin1(what), {error});
    QStringList texts;
    while (q.next())
        texts << q.value(0).toString();
    if (!allRead(q, &error))
        return failureOf(QString::fromLatin1(what), {error});
    return texts;
}

bool allRead(const QSqlQuery& query, QString* error)
{
    const QSqlError e = query.lastError();
    if (!e.isValid())
        return true;
    if (error)
        *error = driverError(e);
    return false;
}

bool exec(const QString& sql, const QVariantList& values, QString* error, QSqlDatabase db)
{
    QSqlQuery q(db);
    return run(q, sql, values, error);
}

Transaction::Transaction(QSqlDatabase db) : m_db(std::move(db))
{
    QSqlQuery q(m_db);
    // IMMEDIATE takes the write lock now, so a busy file fails here and not half-way.
    const bool sqlite = m_db.driverName() == QLatin1String("QSQLITE");
    m_active = sqlite ? q.exec(QStringLiteral("BEGIN IMMEDIATE")) : m_db.transaction();
    if (!m_active)
        m_error = driverError(sqlite ? q.lastError() : m_db.lastError());
}

QString noCaseKey(const QString& text)
{
    QString key = text;
    for (QChar& c : key)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return key;
}

Transaction::~Transaction()
{
    rollback();
    // The unit of work's statements have ended before it: what its commit had to leave in the
    // log goes into the file now.
    if (g_owing && g_owing == internal::sqliteHandle(m_db))
        g_owing = checkpoint(g_owing, true) ? nullptr : g_owing;
}

bool Transaction::commit()
{
    if (!m_active)
        return false;
    if (!m_db.commit()) {
        m_error = driverError(m_db.lastError());
        rollback();
        return false;
    }
    m_active = false;
    return true;
}

void Transaction::rollback()
{
    if (!m_active)
        return;
    m_db.rollback();
    m_active = false;
}

}  // namespace lekha::db
