/*
 * Stands between SQLite and its default file layer so that a test can see what a power cut would
 * leave. The constructor registers a VFS whose open call wraps each real file in a `CutFile`, and
 * reads, writes and locks go straight through to the real one. A successful sync also copies the
 * whole file into the `PowerCutFiles` map, and a delete drops the entry. `cutInto` later writes
 * those copies out, so anything written since the last sync is missing from them.
 */
#include "support/power_cut_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <new>

namespace lekha::test {

namespace {

const char* const kName = "power-cut";

// SQLite allocates this block and handles it as a plain `sqlite3_file`, so `base` has to stay the
// first member. The real layer's own file structure lies directly behind it in the same block.
struct CutFile {
    sqlite3_file base;
    sqlite3_file* real;
    std::string path;  // empty for SQLite's temporary files
    // Not owned; the object has to outlive every file opened through it.
    PowerCutFiles* disk;
};

// Set by the constructor before registration, as the callbacks below forward to it.
sqlite3_vfs* g_real = nullptr;

sqlite3_file* real(sqlite3_file* f)
{
    return reinterpret_cast<CutFile*>(f)->real;
}

// Gives one key per file however its path is spelled: "/a/b/../x.db" and "/a/x.db" both become
// "/a/x.db".
QString normalized(const std::string& path)
{
    return QDir::cleanPath(QFileInfo(QString::fromStdString(path)).absoluteFilePath());
}

int cutClose(sqlite3_file* f)
{
    CutFile* file = reinterpret_cast<CutFile*>(f);
    const int rc = file->real->pMethods->xClose(file->real);
    // The block is raw memory that SQLite frees without running destructors, so the string built
    // in `cutOpen` is destroyed by hand. The synced copy stays in the map after the close.
    file->path.~basic_string();
    return rc;
}

int cutRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset)
{
    return real(f)->pMethods->xRead(real(f), buffer, amount, offset);
}

int cutWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset)
{
    // Only the real file changes here. Later reads see the new bytes, while the synced copy keeps
    // the old ones until the next sync.
    return real(f)->pMethods->xWrite(real(f), buffer, amount, offset);
}

int cutTruncate(sqlite3_file* f, sqlite3_int64 size)
{
    return real(f)->pMethods->xTruncate(real(f), size);
}

// What the disk holds from now on: the file as it stands.
int cutSync(sqlite3_file* f, int flags)
{
    CutFile* file = reinterpret_cast<CutFile*>(f);
    const int rc = file->real->pMethods->xSync(file->real, flags);
    // A failed sync leaves the earlier copy in force, and a temporary file has no path to record
    // it under.
    if (rc != SQLITE_OK || file->path.empty())
        return rc;
    sqlite3_int64 size = 0;
    if (const int sized = file->real->pMethods->xFileSize(file->real, &size); sized != SQLITE_OK)
        return sized;
    // The copy is read back through the real layer from offset 0, so an 8192-byte file gives an
    // 8192-byte copy. A failed read is returned as the sync's own failure and nothing is recorded.
    QByteArray content(qsizetype(size), '\0');
    if (size > 0) {
        const int read = file->real->pMethods->xRead(file->real, content.data(), int(size), 0);
        if (read != SQLITE_OK)
            return read;
    }
    file->disk->synced(normalized(file->path).toStdString(), std::move(content));
    return SQLITE_OK;
}

int cutFileSize(sqlite3_file* f, sqlite3_int64* size)
{
    return real(f)->pMethods->xFileSize(real(f), size);
}

int cutLock(sqlite3_file* f, int level)
{
    return real(f)->pMethods->xLock(real(f), level);
}

int cutUnlock(sqlite3_file* f, int level)
{
    return real(f)->pMethods->xUnlock(real(f), level);
}

int cutCheckReservedLock(sqlite3_file* f, int* out)
{
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}

int cutFileControl(sqlite3_file* f, int op, void* arg)
{
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}

int cutSectorSize(sqlite3_file* f)
{
    return real(f)->pMethods->xSectorSize(real(f));
}

int cutDeviceCharacteristics(sqlite3_file* f)
{
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}

int cutShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out)
{
    return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
}

int cutShmLock(sqlite3_file* f, int offset, int n, int flags)
{
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}

void cutShmBarrier(sqlite3_file* f)
{
    real(f)->pMethods->xShmBarrier(real(f));
}

int cutShmUnmap(sqlite3_file* f, int deleteFlag)
{
    return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
}

int cutFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out)
{
    return real(f)->pMethods->xFetch(real(f), offset, amount, out);
}

int cutUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* page)
{
    return real(f)->pMethods->xUnfetch(real(f), offset, page);
}

// The entries are positional and must follow the order of `sqlite3_io_methods`; version 3 is the
// one that includes the shared-memory and fetch calls.
const sqlite3_io_methods kMethods = {
    3,
    cutClose,
    cutRead,
    cutWrite,
    cutTruncate,
    cutSync,
    cutFileSize,
    cutLock,
    cutUnlock,
    cutCheckReservedLock,
    cutFileControl,
    cutSectorSize,
    cutDeviceCharacteristics,
    cutShmMap,
    cutShmLock,
    cutShmBarrier,
    cutShmUnmap,
    cutFetch,
    cutUnfetch,
};

int cutOpen(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags)
{
    CutFile* file = reinterpret_cast<CutFile*>(f);
    // SQLite calls xClose only when this is set, so a file that never opened is not closed through
    // this layer.
    file->base.pMethods = nullptr;
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    const int rc = g_real->xOpen(g_real, name, file->real, flags, outFlags);
    // The real layer can set its methods even when the open fails, and then it expects a close.
    // The test is therefore on the methods and not on `rc`, and the wrapper is completed so that
    // `cutClose` can pass that close on.
    if (!file->real->pMethods)
        return rc;
    new (&file->path) std::string(name ? name : "");
    file->disk = static_cast<PowerCutFiles*>(vfs->pAppData);
    file->base.pMethods = &kMethods;
    return rc;
}

int cutDelete(sqlite3_vfs* vfs, const char* name, int syncDir)
{
    // Counts as gone at once, whatever `syncDir` says, so a deleted log is left out of the next
    // cut.
    static_cast<PowerCutFiles*>(vfs->pAppData)->removed(normalized(name).toStdString());
    return g_real->xDelete(g_real, name, syncDir);
}

int cutAccess(sqlite3_vfs*, const char* name, int flags, int* out)
{
    return g_real->xAccess(g_real, name, flags, out);
}

int cutFullPathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    return g_real->xFullPathname(g_real, name, size, out);
}

int cutRandomness(sqlite3_vfs*, int size, char* out)
{
    return g_real->xRandomness(g_real, size, out);
}

int cutSleep(sqlite3_vfs*, int micro)
{
    return g_real->xSleep(g_real, micro);
}

int cutCurrentTime(sqlite3_vfs*, double* out)
{
    return g_real->xCurrentTime(g_real, out);
}

int cutLastError(sqlite3_vfs*, int size, char* out)
{
    return g_real->xGetLastError(g_real, size, out);
}

int cutCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out)
{
    return g_real->xCurrentTimeInt64(g_real, out);
}

// False when the file can't be opened or takes fewer bytes than given; empty content leaves an
// empty file.
bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(content) == content.size();
}

}  // namespace

PowerCutFiles::PowerCutFiles()
{
    g_real = sqlite3_vfs_find(nullptr);
    m_vfs.iVersion = 2;
    // Room for both structures: if `CutFile` took 64 bytes and the real one 120, SQLite would
    // allocate 184 for each file.
    m_vfs.szOsFile = int(sizeof(CutFile)) + g_real->szOsFile;
    m_vfs.mxPathname = g_real->mxPathname;
    m_vfs.zName = kName;
    m_vfs.pAppData = this;
    m_vfs.xOpen = cutOpen;
    m_vfs.xDelete = cutDelete;
    m_vfs.xAccess = cutAccess;
    m_vfs.xFullPathname = cutFullPathname;
    m_vfs.xRandomness = cutRandomness;
    m_vfs.xSleep = cutSleep;
    m_vfs.xCurrentTime = cutCurrentTime;
    m_vfs.xGetLastError = cutLastError;
    m_vfs.xCurrentTimeInt64 = cutCurrentTimeInt64;
    // The 1 makes this the default, so connections that name no VFS go through it.
    sqlite3_vfs_register(&m_vfs, 1);
}

// Close the connections first, since their files still point at this object.
PowerCutFiles::~PowerCutFiles()
{
    sqlite3_vfs_unregister(&m_vfs);
    sqlite3_vfs_register(g_real, 1);
}

bool PowerCutFiles::cutInto(const QString& dataFile, const QString& folder) const
{
    const QString name = QFileInfo(dataFile).fileName();
    const QString path = QDir::cleanPath(QFileInfo(dataFile).absoluteFilePath());
    for (const QString& suffix : {QString(), QStringLiteral("-wal")}) {
        const QString target = QDir(folder).filePath(name + suffix);
        // Clears what an earlier cut left, or an old log would survive when this one has none to
        // write.
        QFile::remove(target);
        const auto synced = m_synced.find((path + suffix).toStdString());
        // A file never synced is there empty; a log never synced is not there.
        if (synced == m_synced.end() && !suffix.isEmpty())
            continue;
        if (!writeFile(target, synced == m_synced.end() ? QByteArray() : synced->second))
            return false;
    }
    // This is only an index of the log, which SQLite rebuilds; an old one might not match the
    // files just written.
    QFile::remove(QDir(folder).filePath(name + QStringLiteral("-shm")));
    return true;
}

}  // namespace lekha::test
