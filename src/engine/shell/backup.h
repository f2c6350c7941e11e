#pragma once

#include <QString>

namespace lekha::shell {

// The file name a backup is written under in the folder the user picks.
inline constexpr char kBackupFileName[] = "Employee.db";

struct CopyResult {
    bool ok = false;
    QString error;     // what the user should read when !ok
    QString keptFile;  // restore: where the replaced data file was kept
};

// Copies the live data file to `target` through SQLite's online backup, so the copy is
// consistent even while the program writes, then checks the copy before it replaces a file of
// that name. A target inside the data folder is refused: a backup beside the data file is lost
// with it.
CopyResult backupDataFile(const QString& target);

// Checks that `file` is a sound Lekha data file (it passes the integrity check and holds the
// core tables), keeps the current data file beside it under a dated name, replaces the data
// in place and reopens the data file. Nothing is replaced when the check fails. The caller
// reloads the working context.
CopyResult restoreDataFile(const QString& file);

// Empty when `file` is a sound Lekha data file, else the reason it is not.
QString checkDataFile(const QString& file);

}  // namespace lekha::shell
