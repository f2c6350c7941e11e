#pragma once

#include "engine/db/books.h"

#include <QString>

namespace lekha::shell {

// The file name a backup is written under in the folder the user picks.
inline constexpr char kBackupFileName[] = "Employee.db";

struct [[nodiscard]] CopyResult {
    bool ok = false;
    QString error;     // what the user should read when !ok
    QString keptFile;  // restore: where the replaced data file was kept
};

// Copies the live data file to `target` through SQLite's online backup, so the copy is
// consistent even while the program writes, then checks the copy before it replaces a file of
// that name. A `target` that is a folder gets kBackupFileName in it. A target inside the data
// folder is refused: a backup beside the data file is lost with it.
CopyResult backupDataFile(const QString& target);
inline constexpr char kNoBackupTarget[] =
    "Type the file or the folder to back up to, or pick a folder in the list.";

// How many copies of the replaced data file a restore keeps in the data folder, newest first.
inline constexpr int kKeptCopies = 3;

// Copies `file` into a scratch file in the data folder and checks the copy as the program would
// open it (every page sound, the core tables, a known schema version, every listed year with
// its whole set of tables), bringing a copy made by an older build up to date. Only then keeps
// the current data file beside it as EMPLOYEE-before-restore-<stamp>.db (the newest
// kKeptCopies of them), replaces the data of the books' file in place and reopens the data
// file. A refused file leaves the data file as it was. The caller reloads the working context.
CopyResult restoreDataFile(const db::Books& books, const QString& file);

enum class Check {
    Full,   // every page read as well: slow on a large file
    Quick,  // tables, version and years only
};

// Empty when `file` is a sound Lekha data file, else the reason it is not.
QString checkDataFile(const QString& file, Check depth = Check::Full);

// Removes the scratch files a failed or killed restore left in the data folder.
void removeRestoreLeftovers();

}  // namespace lekha::shell
