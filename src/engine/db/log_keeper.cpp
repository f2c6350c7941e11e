#include "engine/db/log_keeper.h"

#include <QtGlobal>

namespace lekha::db::internal {

namespace {

// About 4 MB of log: as long as SQLite lets its log grow by itself.
constexpr int kFramesBeforeFileSync = 1000;

struct LogKeeper {
    sqlite3* file = nullptr;    // the program's connection, whose log is kept
    sqlite3* reader = nullptr;  // the keeper's own connection, which only reads
    sqlite3_stmt* hold = nullptr;
    bool fileOwesSync = false;  // pages went into the file that the disk may not hold yet
};

LogKeeper g_keeper;

bool exec(sqlite3* handle, const char* sql)
{
    return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void letLogGo()
{
    if (g_keeper.hold)
        sqlite3_reset(g_keeper.hold);
}

// A read begun while the last commit is still only in the log sits at the log's end: it holds
// no page back from the file, only the log's new start. Until it holds, the log is not all in
// the file, so SQLite starts no new log meanwhile.
bool holdLogEnd()
{
    letLogGo();
    if (!g_keeper.hold)
        return false;
    if (sqlite3_step(g_keeper.hold) == SQLITE_ROW)
        return true;
    sqlite3_reset(g_keeper.hold);
    return false;
}

// Whether the disk holds every page that went into the file.
bool settle()
{
    sqlite3_file* file = nullptr;
    if (g_keeper.fileOwesSync &&
        sqlite3_file_control(g_keeper.file, "main", SQLITE_FCNTL_FILE_POINTER, &file) ==
            SQLITE_OK &&
        file && file->pMethods && file->pMethods->xSync(file, SQLITE_SYNC_NORMAL) == SQLITE_OK)
        g_keeper.fileOwesSync = false;
    return !g_keeper.fileOwesSync;
}

int checkpoint(sqlite3* handle, int* logFrames, int* written)
{
    return sqlite3_wal_checkpoint_v2(handle, "main", SQLITE_CHECKPOINT_PASSIVE, logFrames, written);
}

// The checkpoint as SQLite makes it, which syncs the file once all of the log is in it; the
// log goes only once the file holds on disk what went into it before.
int syncedCheckpoint(sqlite3* handle, int* logFrames, int* written)
{
    if (handle == g_keeper.file)
        settle();
    letLogGo();
    return checkpoint(handle, logFrames, written);
}

}  // namespace

void startLogKeeper(sqlite3* handle)
{
    stopLogKeeper(nullptr);
    g_keeper.file = handle;
    // A run cut off while it kept the log may have left pages the disk does not hold yet.
    g_keeper.fileOwesSync = true;
    settle();
    const char* path = sqlite3_db_filename(handle, "main");
    if (!path ||
        sqlite3_open_v2(path, &g_keeper.reader, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(g_keeper.reader, "SELECT EXISTS (SELECT 1 FROM sqlite_schema)", -1,
                           &g_keeper.hold, nullptr) != SQLITE_OK) {
        qWarning("The data file's log is not kept (%s): every save syncs the file",
                 g_keeper.reader ? sqlite3_errmsg(g_keeper.reader) : "no file name");
        stopLogKeeper(handle);
    }
}

void stopLogKeeper(sqlite3* handle)
{
    if (handle && handle == g_keeper.file)
        settle();
    letLogGo();
    sqlite3_finalize(g_keeper.hold);
    sqlite3_close_v2(g_keeper.reader);
    g_keeper = LogKeeper{};
}

int copyLogIntoFile(sqlite3* handle, int* logFrames, int* written)
{
    if (handle != g_keeper.file || !holdLogEnd())
        return syncedCheckpoint(handle, logFrames, written);
    // The pages go into the file unsynced: the log, synced at the commit, still holds them.
    if (!exec(handle, "PRAGMA synchronous=OFF"))
        return syncedCheckpoint(handle, logFrames, written);
    g_keeper.fileOwesSync = true;
    const int rc = checkpoint(handle, logFrames, written);
    if (!exec(handle, "PRAGMA synchronous=FULL"))
        qWarning("The data file's commits may go unsynced: %s", sqlite3_errmsg(handle));
    if (rc != SQLITE_OK)
        return rc;
    // Another reader holds frames back: the log is not kept while it does.
    if (*written < *logFrames)
        return syncedCheckpoint(handle, logFrames, written);
    if (*logFrames >= kFramesBeforeFileSync && settle())
        letLogGo();
    return rc;
}

}  // namespace lekha::db::internal
