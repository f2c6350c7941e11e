#include "engine/shell/backup.h"

#include "engine/db/data_folder.h"
#include "engine/db/database.h"
#include "engine/db/schema.h"
#include "engine/db/year_tables.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QThread>

namespace lekha::shell {

namespace {

// A raw SQLite connection of its own: the online backup must not run on the program's
// connection, which may be inside a transaction.
class RawFile {
public:
    RawFile(const QString& path, int flags)
    {
        m_rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr);
        if (m_db)
            sqlite3_busy_timeout(m_db, 5000);
    }
    ~RawFile() { sqlite3_close_v2(m_db); }
    RawFile(const RawFile&) = delete;
    RawFile& operator=(const RawFile&) = delete;

    bool ok() const { return m_rc == SQLITE_OK; }
    sqlite3* handle() const { return m_db; }
    QString error() const { return QString::fromUtf8(sqlite3_errmsg(m_db)); }

private:
    sqlite3* m_db = nullptr;
    int m_rc = SQLITE_ERROR;
};

QString copyPages(sqlite3* from, sqlite3* to)
{
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup)
        return QString::fromUtf8(sqlite3_errmsg(to));
    const int rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE)
        return QString::fromUtf8(sqlite3_errstr(rc));
    return {};
}

// The first row's first column of `sql`, or the error text when it cannot be read.
QString firstValue(sqlite3* db, const char* sql, bool* ok = nullptr)
{
    sqlite3_stmt* stmt = nullptr;
    QString result;
    bool read = false;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
        result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        read = true;
    } else
        result = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    if (ok)
        *ok = read;
    return result;
}

QString integrityOf(sqlite3* db)
{
    const QString result = firstValue(db, "PRAGMA integrity_check");
    return result == QLatin1String("ok") ? QString() : result;
}

// The journal mode the file is in after asking for `mode`.
QString setJournalMode(sqlite3* db, const char* mode)
{
    const QByteArray sql = QByteArray("PRAGMA journal_mode=") + mode;
    return firstValue(db, sql.constData()).toLower();
}

// A QtSql connection of its own on another file, so the schema's checks and steps run on it
// exactly as they run on the data file.
class SideConnection {
public:
    explicit SideConnection(const QString& path, bool readOnly)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        db.setDatabaseName(path);
        if (readOnly)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        m_ok = db.open();
        if (!m_ok)
            m_error = db.lastError().text();
    }
    ~SideConnection()
    {
        QSqlDatabase::database(kName, false).close();
        QSqlDatabase::removeDatabase(kName);
    }
    SideConnection(const SideConnection&) = delete;
    SideConnection& operator=(const SideConnection&) = delete;

    bool ok() const { return m_ok; }
    const QString& error() const { return m_error; }
    QSqlDatabase db() const { return QSqlDatabase::database(kName, false); }

private:
    static inline const QString kName = QStringLiteral("lekha-restore-check");
    bool m_ok = false;
    QString m_error;
};

// What the program needs of a data file before it can work on it; the pages are not read.
QString structureProblem(QSqlDatabase& db)
{
    for (const char* table : {"schema_version", "usm", "RPTSS", "SC", "FFYR"})
        if (!db::tableExists(db, QLatin1String(table)))
            return QStringLiteral("The file is not a Lekha data file (it has no %1 table).")
                .arg(QLatin1String(table));
    if (QString problem = db::versionProblem(db); !problem.isEmpty())
        return problem;
    return db::yearSetProblem(db);
}

QString notADataFile(const QString& why)
{
    return QStringLiteral("The file is damaged or is not a data file (%1).").arg(why);
}

bool isInside(const QString& path, const QString& folder)
{
    const QString dir = QFileInfo(path).absoluteDir().canonicalPath();
    const QString data = QDir(folder).canonicalPath();
    return !dir.isEmpty() && dir.compare(data, Qt::CaseInsensitive) == 0;
}

sqlite3* liveHandle(const QSqlDatabase& db)
{
    QVariant handle = db.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3**>(handle.data());
}

// The scratch files of a restore, named so that the next restore or start can clear what a
// failed or killed one left behind.
const QString kScratchName = QStringLiteral("EMPLOYEE-restore.db.part");
const QStringList kScratchPatterns = {QStringLiteral("EMPLOYEE-*.part"),
                                      QStringLiteral("EMPLOYEE-*.part-*")};
const QString kKeptPattern = QStringLiteral("EMPLOYEE-before-restore-*.db");

void removeWithCompanions(const QString& path)
{
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
}

// A scratch file that goes away, with its journal files, however the restore ends.
struct Scratch {
    QString path;
    explicit Scratch(QString p) : path(std::move(p)) { removeWithCompanions(path); }
    ~Scratch() { removeWithCompanions(path); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
};

enum class Verify { Yes, No };

// Writes a copy of the live data file to `target` via a temporary file beside it, so a
// failed copy never leaves a half-written file under the target's name.
QString writeCopy(const QString& target, Verify verify)
{
    QString error;
    {
        const Scratch temp(target + QStringLiteral(".part"));
        {
            RawFile source(db::dataFilePath(), SQLITE_OPEN_READONLY);
            RawFile copy(temp.path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            if (!source.ok())
                error = source.error();
            else if (!copy.ok())
                error = copy.error();
            else
                error = copyPages(source.handle(), copy.handle());
            if (error.isEmpty() && verify == Verify::Yes)
                error = integrityOf(copy.handle());
        }
        if (error.isEmpty()) {
            QFile::remove(target);
            if (!QFile::rename(temp.path, target))
                error = QStringLiteral("the file could not be put in place");
        }
    }
    return error;
}

// Copies `source` into the scratch file and checks the copy once, as the program would open
// it; a backup made by an older build is brought up to date there, before it replaces anything.
QString prepareScratch(const QString& source, const QString& scratch)
{
    {
        RawFile from(source, SQLITE_OPEN_READONLY);
        // A fresh file takes the page size of the file copied into it.
        RawFile to(scratch, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (!from.ok())
            return notADataFile(from.error());
        if (!to.ok())
            return to.error();
        if (const QString error = copyPages(from.handle(), to.handle()); !error.isEmpty())
            return notADataFile(error);
        // The copy carries the source's WAL mark, which would leave -wal and -shm files.
        setJournalMode(to.handle(), "DELETE");
        if (const QString integrity = integrityOf(to.handle()); !integrity.isEmpty())
            return notADataFile(integrity);
    }
    SideConnection side(scratch, false);
    if (!side.ok())
        return notADataFile(side.error());
    QSqlDatabase db = side.db();
    if (QString problem = structureProblem(db); !problem.isEmpty())
        return problem;
    if (const db::Result<void> upgraded = db::upgrade(db); !upgraded)
        return upgraded.error();
    return {};
}

QString keptCopyPath()
{
    QString path;
    do {
        if (!path.isEmpty())
            QThread::msleep(1);  // two restores within one millisecond keep two copies
        path = db::dataPath(
            QStringLiteral("EMPLOYEE-before-restore-%1.db")
                .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"))));
    } while (QFileInfo::exists(path));
    return path;
}

// Each kept copy is a whole data file: without a limit, restores fill the disk.
void pruneKeptCopies()
{
    QDir folder(db::dataFolder());
    QStringList kept = folder.entryList({kKeptPattern}, QDir::Files, QDir::Name);
    while (kept.size() > kKeptCopies)
        folder.remove(kept.takeFirst());
}

int pageSize(sqlite3* db)
{
    return firstValue(db, "PRAGMA page_size").toInt();
}

// Copying into the live connection replaces its pages in one write transaction: either the
// whole restored file is in place or the old one is untouched. The online backup cannot change
// the page size of a file in WAL mode, so the data file leaves WAL for the copy (its rollback
// journal keeps the copy all or nothing) and open() puts it back.
QString copyIntoLive(const QString& scratch, sqlite3* live)
{
    db::closeLogKeeper();
    const bool walLeft = setJournalMode(live, "DELETE") == QLatin1String("delete");
    RawFile from(scratch, SQLITE_OPEN_READONLY);
    if (!from.ok())
        return from.error();
    QString error = copyPages(from.handle(), live);
    if (!error.isEmpty() && !walLeft && pageSize(from.handle()) != pageSize(live))
        error = QStringLiteral(
                    "the backup is laid out in pages of %1 bytes and the data file in use in "
                    "pages of %2; such a backup can be restored only while no other program has "
                    "the data file open")
                    .arg(pageSize(from.handle()))
                    .arg(pageSize(live));
    return error;
}

CopyResult failed(const QString& error, const QString& kept = {})
{
    return {false, error, kept};
}

}  // namespace

CopyResult backupDataFile(const QString& target)
{
    if (target.trimmed().isEmpty())
        return failed(QString::fromLatin1(kNoBackupTarget));
    // SQLite passes over a name before ".." without asking the file system, which refuses it
    // where no such folder exists: read that way by every step, the copy and its scratch file
    // are made, renamed and removed at one place.
    QString path = QDir::cleanPath(QFileInfo(target.trimmed()).absoluteFilePath());
    // A folder typed into the box takes the file that picking it in the folder list names.
    if (QFileInfo(path).isDir())
        path = QDir(path).filePath(QLatin1String(kBackupFileName));
    if (isInside(path, db::dataFolder()))
        return failed(
            QStringLiteral("A backup cannot be kept in the program's own data folder: "
                           "choose another folder or drive."));
    if (!QFileInfo(path).absoluteDir().exists())
        return failed(QStringLiteral("The folder %1 does not exist.")
                          .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
    const QString error = writeCopy(path, Verify::Yes);
    if (!error.isEmpty())
        return failed(QStringLiteral("The backup was not taken: %1").arg(error));
    return {true, {}, {}};
}

QString checkDataFile(const QString& file, Check depth)
{
    if (!QFileInfo(file).isFile())
        return QStringLiteral("The file %1 does not exist.").arg(QDir::toNativeSeparators(file));
    if (depth == Check::Full) {
        RawFile source(file, SQLITE_OPEN_READONLY);
        if (!source.ok())
            return notADataFile(source.error());
        if (const QString integrity = integrityOf(source.handle()); !integrity.isEmpty())
            return notADataFile(integrity);
    }
    SideConnection side(file, true);
    if (!side.ok())
        return notADataFile(side.error());
    QSqlDatabase db = side.db();
    return structureProblem(db);
}

void removeRestoreLeftovers()
{
    QDir folder(db::dataFolder());
    for (const QString& name : folder.entryList(kScratchPatterns, QDir::Files))
        folder.remove(name);
}

CopyResult restoreDataFile(const db::Books& books, const QString& file)
{
    removeRestoreLeftovers();
    const QString source = file.trimmed();
    if (QFileInfo(source).canonicalFilePath() == QFileInfo(db::dataFilePath()).canonicalFilePath())
        return failed(QStringLiteral("That is the data file in use; choose a backup copy."));
    if (!QFileInfo(source).isFile())
        return failed(QStringLiteral("Nothing was restored. The file %1 does not exist.")
                          .arg(QDir::toNativeSeparators(source)));
    sqlite3* live = liveHandle(books.db());
    if (!live)
        return failed(QStringLiteral("Nothing was restored: the data file is not open."));

    const Scratch scratch(db::dataPath(kScratchName));
    if (const QString bad = prepareScratch(source, scratch.path); !bad.isEmpty())
        return failed(QStringLiteral("Nothing was restored. %1").arg(bad));

    const QString kept = keptCopyPath();
    if (const QString error = writeCopy(kept, Verify::No); !error.isEmpty())
        return failed(QStringLiteral("Nothing was restored: the data file in use could not be "
                                     "kept aside (%1).")
                          .arg(error));
    pruneKeptCopies();

    if (const QString error = copyIntoLive(scratch.path, live); !error.isEmpty()) {
        QString said = QStringLiteral("Nothing was restored: %1").arg(error);
        // Back to WAL on the untouched file; when even that fails, the program has no data file.
        if (const db::Result<void> reopened = db::open(db::dataFilePath()); !reopened)
            said += QStringLiteral("\nThe data file could not be opened again: %1")
                        .arg(reopened.error());
        return failed(said, kept);
    }
    if (const db::Result<void> reopened = db::open(db::dataFilePath()); !reopened)
        return failed(QStringLiteral("The data was restored but could not be opened: %1")
                          .arg(reopened.error()),
                      kept);
    return {true, {}, kept};
}

}  // namespace lekha::shell
