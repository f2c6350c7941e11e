// The backup's and the restore's paths as typed: a backup goes to the file the path names and is
// whole there, or is refused with a reason; a restore takes a whole data file or refuses; the
// data file in use is never written by a backup nor changed by a refused restore, and no
// scratch file is left behind.
//
// An input is a choice (its first byte: backup or restore) and the path typed, where "@S" stands
// for a scratch folder that holds a whole backup (a/whole.db), a text file (a/text.txt) and an
// empty folder (a/b), and "@D" for the data folder. A path that would reach outside those two
// folders is not tried, so the run writes nowhere else.

#include "engine/db/data_folder.h"
#include "engine/db/database.h"
#include "engine/shell/backup.h"
#include "engine/shell/startup.h"
#include "fuzz/runner/fuzz_target.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

using namespace lekha;
using fuzz::fuzzFailed;

struct World {
    QTemporaryDir scratch;
    QTemporaryDir kept;  // a whole backup, out of the inputs' reach
    test::TestDataFile file;
};
std::unique_ptr<World> g_world;

bool within(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder + u'/');
}

// Whether the path, and what the file system's calls read of it (up to a NUL), stay in the two
// folders.
bool confined(const QString& typed)
{
    const QString scratch = g_world->scratch.path();
    const QString data = QDir(db::dataFolder()).absolutePath();
    const QString trimmed = typed.trimmed();
    for (const QString& p : {trimmed, trimmed.left(trimmed.indexOf(QChar(0)))}) {
        const QString absolute = QDir::cleanPath(QDir(scratch).absoluteFilePath(p));
        if (!within(absolute, scratch) && !within(absolute, data))
            return false;
    }
    return true;
}

void noScratchLeft(const QString& made = {})
{
    fuzz::noScratchLeft({g_world->scratch.path(), db::dataFolder()}, made);
}

void backup(const QString& typed)
{
    const QString live = db::dataFilePath();
    const QByteArray before = fuzz::fileHash(live);
    const shell::CopyResult r = shell::backupDataFile(typed);
    QString target = QFileInfo(typed.trimmed()).absoluteFilePath();
    if (QFileInfo(target).isDir())
        target = QDir(target).filePath(QLatin1String(shell::kBackupFileName));
    target = QDir::cleanPath(target);
    noScratchLeft(r.ok ? target : QString());
    if (fuzz::fileHash(live) != before)
        fuzzFailed(QStringLiteral("a backup to \"%1\" changed the data file").arg(typed));
    if (!r.ok) {
        if (r.error.isEmpty())
            fuzzFailed(QStringLiteral("a backup refused without a reason"));
        return;
    }
    if (const QString problem = shell::checkDataFile(target); !problem.isEmpty())
        fuzzFailed(QStringLiteral("the backup at \"%1\" is not whole: %2").arg(target, problem));
    if (within(QFileInfo(target).absolutePath(), QDir(db::dataFolder()).absolutePath()))
        fuzzFailed(QStringLiteral("a backup was kept in the data folder: ") + target);
}

void restore(const QString& typed)
{
    const QString live = db::dataFilePath();
    const QByteArray before = fuzz::fileHash(live);
    const shell::CopyResult r = shell::restoreDataFile(test::workingBooks(), typed);
    noScratchLeft();
    if (!r.ok) {
        if (r.error.isEmpty())
            fuzzFailed(QStringLiteral("a restore refused without a reason"));
        if (fuzz::fileHash(live) != before)
            fuzzFailed(
                QStringLiteral("a refused restore from \"%1\" changed the data file").arg(typed));
        return;
    }
    if (const QString problem = shell::checkDataFile(live); !problem.isEmpty())
        fuzzFailed(QStringLiteral("the data file restored from \"%1\" is not sound: %2")
                       .arg(typed, problem));
    const shell::CopyResult back = shell::restoreDataFile(
        test::workingBooks(), QDir(g_world->kept.path()).filePath(QStringLiteral("whole.db")));
    if (!back.ok)
        fuzzFailed(QStringLiteral("the whole backup did not restore: ") + back.error);
}

// The scratch folder as every input finds it.
void resetScratch()
{
    QDir a(QDir(g_world->scratch.path()).filePath(QStringLiteral("a")));
    a.removeRecursively();
    a.mkpath(QStringLiteral("b"));
    for (const QString& name : QDir(g_world->scratch.path()).entryList(QDir::Files))
        QFile::remove(QDir(g_world->scratch.path()).filePath(name));
    QFile text(a.filePath(QStringLiteral("text.txt")));
    if (!QFile::copy(QDir(g_world->kept.path()).filePath(QStringLiteral("whole.db")),
                     a.filePath(QStringLiteral("whole.db"))) ||
        !text.open(QIODevice::WriteOnly) || text.write("not a data file\n") <= 0)
        fuzzFailed(QStringLiteral("the scratch folder cannot be made"));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    g_world = std::make_unique<World>();
    World& w = *g_world;
    if (!w.file.ok())
        fuzzFailed(w.file.error());
    if (const shell::CopyResult taken =
            shell::backupDataFile(QDir(w.kept.path()).filePath(QStringLiteral("whole.db")));
        !taken.ok)
        fuzzFailed(taken.error);
    resetScratch();
    // A relative path is read from the scratch folder.
    QDir::setCurrent(w.scratch.path());
    return 0;
}

extern "C" void LekhaFuzzCleanup()
{
    g_world.reset();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::InputReader in(data, size);
    const bool backsUp = in.byte() & 1;
    QString typed = QString::fromUtf8(in.rest());
    typed.replace(QLatin1String("@S"), g_world->scratch.path())
        .replace(QLatin1String("@D"), db::dataFolder());
    if (!confined(typed))
        return 0;
    if (backsUp)
        backup(typed);
    else
        restore(typed);
    resetScratch();
    return 0;
}
