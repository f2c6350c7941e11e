// A data file that is not whole books, restored or opened: the restore refuses it with a reason
// and leaves the data file in use as it was, or puts it in place as a sound file; the program
// opening it starts or says what it could not read. Never a crash or a half-written file.
//
// An input is a list of changes to a whole backup (a fresh data file with its first users and a
// product), each a kind (one byte) and what that kind takes (see change()): tables dropped,
// renamed or replaced by a view, columns added or dropped, rows given hostile or huge values,
// triggers that refuse writes, then bytes of the file overwritten or the file cut short.

#include "engine/db/data_folder.h"
#include "engine/db/database.h"
#include "engine/shell/backup.h"
#include "engine/shell/passwords.h"
#include "engine/shell/startup.h"
#include "engine/shell/users.h"
#include "fuzz/runner/fuzz_target.h"
#include "support/cheap_passwords.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

namespace {

using namespace lekha;
using fuzz::fuzzFailed;

struct World {
    test::CheapPasswords cheap;
    QTemporaryDir outside;  // the backups, away from the data folder
    test::TestDataFile file;
    QString backup;               // the whole backup every input changes
    std::vector<QString> tables;  // its tables, by name
    std::vector<QStringList> columns;
};
std::unique_ptr<World> g_world;

void mustDo(bool done, const QString& what)
{
    if (!done)
        fuzzFailed(what);
}

QString q(const QString& name)
{
    return db::quoted(name);
}

// A value the program never wrote: a wrong kind, an edge of a number, a huge text or nothing.
QString hostileValue(fuzz::InputReader& in)
{
    switch (in.byte() % 14) {
        case 0:
            return QStringLiteral("NULL");
        case 1:
            return QStringLiteral("''");
        case 2:
            return QStringLiteral("-1");
        case 3:
            return QStringLiteral("9223372036854775807");
        case 4:
            return QStringLiteral("-9223372036854775808");
        case 5:
            return QStringLiteral("1e308");
        case 6:
            return QStringLiteral("-1e308");
        case 7:
            return QStringLiteral("x'00ff80'");
        case 8:  // a huge row
            return QStringLiteral("printf('%.*c', %1, 'A')").arg(1 + in.number(3) % 4000000);
        case 9:
            return QStringLiteral("'2024-13-45'");
        case 10:
            return QStringLiteral("'abc'");
        case 11:
            return QStringLiteral("32768");
        case 12:
            return QStringLiteral("0.1");
        default: {  // a text from the input, quoted as SQL
            QString text = QString::fromUtf8(in.text(64));
            return u'\'' + text.replace(u'\'', QStringLiteral("''")) + u'\'';
        }
    }
}

// One change to the backup through SQL; a change SQLite refuses is passed over.
void change(sqlite3* db, fuzz::InputReader& in, QList<std::pair<int, QByteArray>>& bytes, int* cut)
{
    const World& w = *g_world;
    const size_t t = in.byte() % w.tables.size();
    const QString table = q(w.tables[t]);
    const QStringList& columns = w.columns[t];
    const QString column =
        columns.isEmpty() ? QStringLiteral("x") : q(columns[in.byte() % columns.size()]);
    QString sql;
    switch (in.byte() % 10) {
        case 0:
            sql = QStringLiteral("DROP TABLE %1").arg(table);
            break;
        case 1:
            sql = QStringLiteral("UPDATE %1 SET %2 = %3").arg(table, column, hostileValue(in));
            break;
        case 2:
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(table, column, hostileValue(in));
            break;
        case 3:
            sql = QStringLiteral("ALTER TABLE %1 RENAME TO %2")
                      .arg(table, q(w.tables[t] + QStringLiteral("_old")));
            break;
        case 4:
            sql = in.byte() & 1 ? QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(table, column)
                                : QStringLiteral("ALTER TABLE %1 ADD COLUMN extra").arg(table);
            break;
        case 5:
            sql = QStringLiteral("DROP TABLE %1; CREATE VIEW %1 AS SELECT 1 AS %2")
                      .arg(table, column);
            break;
        case 6:
            sql =
                QStringLiteral(
                    "CREATE TRIGGER refuse%2 BEFORE %3 ON %1 BEGIN SELECT RAISE(ABORT, 'no'); END")
                    .arg(table)
                    .arg(t)
                    .arg(QLatin1String(in.byte() & 1 ? "INSERT" : "UPDATE"));
            break;
        case 7:
            sql = QStringLiteral("DELETE FROM %1").arg(table);
            break;
        case 8:
            bytes.append({int(in.number(3)), in.text(16)});
            return;
        default:
            *cut = int(in.number(3));
            return;
    }
    sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
}

// The backup with the input's changes, at `path`.
void writeChanged(const QString& path, fuzz::InputReader& in)
{
    QFile::remove(path);
    mustDo(QFile::copy(g_world->backup, path), QStringLiteral("cannot copy the backup"));
    QList<std::pair<int, QByteArray>> bytes;
    int cut = -1;
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    for (int n = 0; n < 12 && !in.empty(); ++n)
        change(db, in, bytes, &cut);
    sqlite3_close(db);
    QFile f(path);
    mustDo(f.open(QIODevice::ReadWrite), QStringLiteral("cannot open the changed backup"));
    const qint64 size = f.size();
    for (const auto& [at, data] : bytes) {
        f.seek(at % size);
        f.write(data);
    }
    if (cut >= 0)
        f.resize(cut % size);
}

// What the program reads of a data file it starts on, as far as the login.
void startOn()
{
    QSqlDatabase db = db::connection();
    const db::Result<void> started = shell::runStartUp(db);
    if (!started && started.error().isEmpty())
        fuzzFailed(QStringLiteral("the start-up failed without a reason"));
    const db::Books books = test::workingBooks();
    if (const auto users = shell::hasUsers(books); users && *users)
        if (const auto user = shell::findUser(books, QStringLiteral("OWNER")); user && *user)
            shell::verifyPassword(QStringLiteral("secret"), (*user)->PASS);
}

void restore(const QString& candidate)
{
    const QString live = db::dataFilePath();
    const QByteArray before = fuzz::fileHash(live);
    shell::checkDataFile(candidate, shell::Check::Full);
    const shell::CopyResult r = shell::restoreDataFile(test::workingBooks(), candidate);
    fuzz::noScratchLeft({db::dataFolder()});
    if (!r.ok) {
        if (r.error.isEmpty())
            fuzzFailed(QStringLiteral("a restore refused without a reason"));
        if (fuzz::fileHash(live) != before)
            fuzzFailed(QStringLiteral("a refused restore changed the data file: ") + r.error);
        return;
    }
    if (const QString problem = shell::checkDataFile(live); !problem.isEmpty())
        fuzzFailed(QStringLiteral("a restored data file is not sound: ") + problem);
    startOn();
    // Back to the whole books for the next input.
    const shell::CopyResult back = shell::restoreDataFile(test::workingBooks(), g_world->backup);
    mustDo(back.ok, QStringLiteral("the whole backup did not restore: ") + back.error);
    QSqlDatabase db = db::connection();
    mustDo(shell::runStartUp(db).ok(), QStringLiteral("no start after restoring"));
}

// The program started on the changed file as its data file.
void open(const QString& candidate)
{
    const QString live = db::dataFilePath();
    db::close();
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(live + QLatin1String(suffix));
    mustDo(QFile::copy(candidate, live), QStringLiteral("cannot put the file in place"));
    if (const db::Result<void> opened = db::open(live); opened)
        startOn();
    else if (opened.error().isEmpty())
        fuzzFailed(QStringLiteral("a data file was not opened, without a reason"));
    db::close();
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(live + QLatin1String(suffix));
    mustDo(QFile::copy(g_world->backup, live) && db::open(live).ok(),
           QStringLiteral("the whole books do not open again"));
    QSqlDatabase db = db::connection();
    mustDo(shell::runStartUp(db).ok(), QStringLiteral("no start on the whole books"));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    g_world = std::make_unique<World>();
    World& w = *g_world;
    mustDo(w.file.ok(), w.file.error());
    const shell::UsersResult users = shell::createFirstUsers(
        test::workingBooks(),
        {{QStringLiteral("OWNER"), QStringLiteral("secret"), shell::kTypeSuadm},
         {QStringLiteral("CLERK"), QStringLiteral("secret"), shell::kTypeSadm}});
    mustDo(users.ok(), users.error);
    w.backup = w.outside.filePath(QStringLiteral("whole.db"));
    const shell::CopyResult taken = shell::backupDataFile(w.backup);
    mustDo(taken.ok, taken.error);
    QSqlQuery tables(w.file.db());
    tables.exec(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
        "ORDER BY name"));
    while (tables.next()) {
        w.tables.push_back(tables.value(0).toString());
        QSqlQuery info(w.file.db());
        info.exec(QStringLiteral("SELECT name FROM pragma_table_info(%1)")
                      .arg(QLatin1Char('\'') + w.tables.back() + QLatin1Char('\'')));
        QStringList names;
        while (info.next())
            names << info.value(0).toString();
        w.columns.push_back(names);
    }
    mustDo(!w.tables.empty(), QStringLiteral("the backup holds no tables"));
    return 0;
}

extern "C" void LekhaFuzzCleanup()
{
    g_world.reset();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString candidate = g_world->outside.filePath(QStringLiteral("changed.db"));
    fuzz::InputReader in(data, size);
    // The first byte says whether the file is restored or opened as the data file.
    const bool opened = in.byte() & 1;
    writeChanged(candidate, in);
    if (opened)
        open(candidate);
    else
        restore(candidate);
    return 0;
}
