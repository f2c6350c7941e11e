#include "engine/shell/backup.h"

#include "engine/db/data_folder.h"
#include "engine/db/database.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>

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

QString integrityOf(sqlite3* db)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) != SQLITE_OK)
        return QString::fromUtf8(sqlite3_errmsg(db));
    QString result;
    if (sqlite3_step(stmt) == SQLITE_ROW)
        result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    else
        result = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    return result == QLatin1String("ok") ? QString() : result;
}

bool hasTable(sqlite3* db, const char* name)
{
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(
        db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE", -1,
        &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, name, -1, SQLITE_STATIC);
    const bool found = sqlite3_step(stmt) == SQLITE_ROW;
    sqlite3_finalize(stmt);
    return found;
}

bool isInside(const QString& path, const QString& folder)
{
    const QString dir = QFileInfo(path).absoluteDir().canonicalPath();
    const QString data = QDir(folder).canonicalPath();
    return !dir.isEmpty() && dir.compare(data, Qt::CaseInsensitive) == 0;
}

sqlite3* liveHandle()
{
    QVariant handle = db::connection().driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3**>(handle.data());
}

// Writes a copy of the live data file to `target` via a temporary file beside it, so a
// failed copy never leaves a half-written file under the target's name.
QString writeCopy(const QString& target)
{
    const QString temp = target + QStringLiteral(".part");
    QFile::remove(temp);
    QString error;
    {
        RawFile source(db::dataFilePath(), SQLITE_OPEN_READONLY);
        RawFile copy(temp, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (!source.ok())
            error = source.error();
        else if (!copy.ok())
            error = copy.error();
        else
            error = copyPages(source.handle(), copy.handle());
        if (error.isEmpty())
            error = integrityOf(copy.handle());
    }
    if (error.isEmpty()) {
        QFile::remove(target);
        if (!QFile::rename(temp, target))
            error = QStringLiteral("the file could not be put in place");
    }
    if (!error.isEmpty())
        QFile::remove(temp);
    return error;
}

CopyResult failed(const QString& error, const QString& kept = {})
{
    return {false, error, kept};
}

}  // namespace

CopyResult backupDataFile(const QString& target)
{
    const QString path = target.trimmed();
    if (path.isEmpty())
        return failed(QStringLiteral("Choose the folder to back up to."));
    if (isInside(path, db::dataFolder()))
        return failed(
            QStringLiteral("A backup cannot be kept in the program's own data folder: "
                           "choose another folder or drive."));
    if (!QFileInfo(path).absoluteDir().exists())
        return failed(QStringLiteral("The folder %1 does not exist.")
                          .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
    const QString error = writeCopy(path);
    if (!error.isEmpty())
        return failed(QStringLiteral("The backup was not taken: %1").arg(error));
    return {true, {}, {}};
}

QString checkDataFile(const QString& file)
{
    if (!QFileInfo(file).isFile())
        return QStringLiteral("The file %1 does not exist.").arg(QDir::toNativeSeparators(file));
    RawFile source(file, SQLITE_OPEN_READONLY);
    if (!source.ok())
        return source.error();
    const QString integrity = integrityOf(source.handle());
    if (!integrity.isEmpty())
        return QStringLiteral("The file is damaged or is not a data file (%1).").arg(integrity);
    for (const char* table : {"schema_version", "usm", "RPTSS", "SC", "FFYR"})
        if (!hasTable(source.handle(), table))
            return QStringLiteral("The file is not a Lekha data file (it has no %1 table).")
                .arg(QLatin1String(table));
    return {};
}

CopyResult restoreDataFile(const QString& file)
{
    const QString source = file.trimmed();
    if (QFileInfo(source).canonicalFilePath() == QFileInfo(db::dataFilePath()).canonicalFilePath())
        return failed(QStringLiteral("That is the data file in use; choose a backup copy."));
    if (const QString bad = checkDataFile(source); !bad.isEmpty())
        return failed(QStringLiteral("Nothing was restored. %1").arg(bad));

    const QString kept = db::dataPath(
        QStringLiteral("EMPLOYEE-before-restore-%1.db")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
    if (const QString error = writeCopy(kept); !error.isEmpty())
        return failed(QStringLiteral("Nothing was restored: the data file in use could not be "
                                     "kept aside (%1).")
                          .arg(error));

    sqlite3* live = liveHandle();
    if (!live)
        return failed(QStringLiteral("Nothing was restored: the data file is not open."));
    // Copying into the live connection replaces its pages in one write transaction: either the
    // whole restored file is in place or the old one is untouched.
    QString error;
    {
        RawFile from(source, SQLITE_OPEN_READONLY);
        error = from.ok() ? copyPages(from.handle(), live) : from.error();
    }
    if (!error.isEmpty())
        return failed(QStringLiteral("Nothing was restored: %1").arg(error), kept);
    // Reopening brings a backup made by an older build up to date.
    if (const QString reopen = db::open(db::dataFilePath()); !reopen.isEmpty())
        return failed(
            QStringLiteral("The data was restored but could not be opened: %1").arg(reopen), kept);
    return {true, {}, kept};
}

}  // namespace lekha::shell
