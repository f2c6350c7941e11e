// A 104-line journal voucher saved again and again through the store, beside raw SQLite doing
// the same deletes and inserts in one transaction; a 104-line debit note the same way, beside
// raw SQLite writing the very rows the store writes; and a party's balance over 100,000 ledger
// rows.
#include "engine/books/balance.h"
#include "engine/config/settings_for_tests.h"
#include "engine/db/data_folder.h"
#include "engine/db/database.h"
#include "engine/vouchers/voucher_store.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <string>
#include <vector>

using namespace lekha;

using bench::rawExec;

namespace {

// Every benchmark first builds a BenchFile, which sets the session's year and adds 104 accounts,
// and then times repeated work on it. The vouchers come from journal104 and debitNote104 and keep
// their number, so a save replaces the one before it. The raw side works in two ways: RawJournal
// writes rows spelled out in its SQL, while RawSqliteDebitNote104Lines records what a store's save
// inserts and replays those rows. SavedRows, noteChange and readInsertedRows serve that recording,
// in that order.
const QDate kDay(2024, 6, 15);

struct BenchFile : bench::FreshYear {
    BenchFile()
    {
        // The session is shared state, so the year is set here before a benchmark builds its
        // store. It covers kDay and the posting dates used below.
        shell::sessionForTests().FDATE1 = QDate(2024, 4, 1);
        shell::sessionForTests().FDATE2 = QDate(2025, 3, 31);
        db::Transaction t(db::connection());
        for (int i = 1; i <= 104; ++i)
            db::exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP, OP_BAL, OP_BAL_CR) "
                                    "VALUES (?, 'Expence(Indirect)', 0, 0)")
                         .arg(db::yt("ACCOUNT")),
                     {QStringLiteral("ACCOUNT %1").arg(i)}, nullptr, db::connection());
        t.commit();
    }
};

vouchers::Voucher journal104()
{
    vouchers::Voucher v;
    v.kind = vouchers::VoucherKindId::Journal;
    v.number = 1;
    v.date = kDay;
    for (int i = 1; i <= 104; ++i) {
        vouchers::VoucherLine line;
        line.side = i % 2 ? QStringLiteral("D") : QStringLiteral("C");
        line.account = QStringLiteral("ACCOUNT %1").arg(i);
        (i % 2 ? line.debit : line.credit) = 1000 + (i + 1) / 2 + 0.25;
        line.reference = QStringLiteral("REF %1").arg(i);
        line.narration = QStringLiteral("NARRATION OF LINE %1").arg(i);
        v.addLine(line);
    }
    return v;
}

void VoucherSave104Lines(benchmark::State& state)
{
    BenchFile file;
    vouchers::VoucherStore store(vouchers::VoucherKindId::Journal, bench::workingBooks());
    vouchers::Voucher v = journal104();
    for (auto _ : state) {
        if (!store.save(v).ok)
            state.SkipWithError("save failed");
    }
}

// Raw sqlite3 doing the deletes and inserts of one save of journal voucher `number`.
class RawJournal {
public:
    // The SQL texts are built once here, so write() does not pay for formatting them. The inserts
    // name no columns: their values must follow the tables' column order and count. In the
    // posting, %2 stands twice and both places receive the number.
    explicit RawJournal(int number)
        : m_handle(bench::rawHandle()),
          m_deleteLines(QStringLiteral("DELETE FROM %1 WHERE BILL_NO = %2")
                            .arg(db::yt("JOURNAL"))
                            .arg(number)
                            .toUtf8()),
          m_deletePostings(QStringLiteral("DELETE FROM %1 WHERE JV_NO = %2 AND ETYPE = 'JOURNAL'")
                               .arg(db::yt("LEDGER"))
                               .arg(number)
                               .toUtf8()),
          m_insertLine(
              QStringLiteral("INSERT INTO %1 VALUES (%2, '2024-06-15', ?, ?, ?, ?, ?, ' ', ?, ?)")
                  .arg(db::yt("JOURNAL"))
                  .arg(number)
                  .toUtf8()),
          m_insertPosting(
              QStringLiteral(
                  "INSERT INTO %1 VALUES (0, 0, 0, 0, 0, 0, %2, 0, 0, '2024-06-15', ?, ?, ?, "
                  "?, 0, ?, 'Expence(Indirect)', ' ', ' ', ' ', 'JOURNAL', %2, ?, ' ', 0, 0, "
                  "' ')")
                  .arg(db::yt("LEDGER"))
                  .arg(number)
                  .toUtf8())
    {
    }

    // Deleting the voucher's lines and postings before inserting them keeps the tables at the same
    // size however often this runs. The statements are prepared anew at each call, so that cost is
    // part of the measured time.
    void write()
    {
        sqlite3* handle = m_handle;
        sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_exec(handle, m_deleteLines.constData(), nullptr, nullptr, nullptr);
        sqlite3_exec(handle, m_deletePostings.constData(), nullptr, nullptr, nullptr);
        sqlite3_stmt* lines = nullptr;
        sqlite3_stmt* postings = nullptr;
        sqlite3_prepare_v2(handle, m_insertLine.constData(), -1, &lines, nullptr);
        sqlite3_prepare_v2(handle, m_insertPosting.constData(), -1, &postings, nullptr);
        for (int i = 1; i <= 104; ++i) {
            const QByteArray account = QStringLiteral("ACCOUNT %1").arg(i).toUtf8();
            const QByteArray reference = QStringLiteral("REF %1").arg(i).toUtf8();
            const QByteArray narration = QStringLiteral("NARRATION OF LINE %1").arg(i).toUtf8();
            // The same amounts as in journal104, and the literal date in the SQL is kDay; both
            // have to change together with the voucher there.
            const double amount = 1000 + (i + 1) / 2 + 0.25;
            const double debit = i % 2 ? amount : 0;
            const double credit = i % 2 ? 0 : amount;
            // SQLITE_TRANSIENT makes SQLite copy the bytes, because a binding outlasts
            // sqlite3_reset while the QByteArray ends with this pass. String literals live on, so
            // SQLITE_STATIC will do for them.
            sqlite3_bind_text(lines, 1, account.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(lines, 2, debit);
            sqlite3_bind_double(lines, 3, credit);
            sqlite3_bind_text(lines, 4, i % 2 ? "D" : "C", -1, SQLITE_STATIC);
            sqlite3_bind_text(lines, 5, narration.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(lines, 6, reference.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(lines, 7, i);
            sqlite3_step(lines);
            sqlite3_reset(lines);
            sqlite3_bind_text(postings, 1, account.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(postings, 2, narration.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(postings, 3, debit);
            sqlite3_bind_double(postings, 4, credit);
            sqlite3_bind_text(postings, 5, reference.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(postings, 6, "ACCOUNT 1", -1, SQLITE_STATIC);
            sqlite3_step(postings);
            sqlite3_reset(postings);
        }
        sqlite3_finalize(lines);
        sqlite3_finalize(postings);
        sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
    }

private:
    sqlite3* m_handle;
    QByteArray m_deleteLines;
    QByteArray m_deletePostings;
    QByteArray m_insertLine;
    QByteArray m_insertPosting;
};

void RawSqliteSave104Lines(benchmark::State& state)
{
    BenchFile file;
    RawJournal raw(1);
    for (auto _ : state)
        raw.write();
}

// The store's save of the voucher beside raw sqlite3's writes of another at every iteration.
void VoucherSaveBesideRaw104Lines(benchmark::State& state)
{
    BenchFile file;
    vouchers::VoucherStore store(vouchers::VoucherKindId::Journal, bench::workingBooks());
    vouchers::Voucher v = journal104();
    // The store saves number 1, so the raw side takes number 2: both write to the same tables, and
    // neither may delete the other's rows.
    RawJournal raw(2);
    bench::saveBesideRaw(
        state, [&] { return store.save(v).ok; }, [&] { raw.write(); });
}

vouchers::Voucher debitNote104()
{
    vouchers::Voucher v;
    v.kind = vouchers::VoucherKindId::DebitNote;
    v.number = 1;
    v.date = kDay;
    v.receipt.party = QStringLiteral("ACCOUNT 1");
    v.receipt.payMode = QStringLiteral("ACCOUNT 2");
    v.receipt.bank = QStringLiteral("RATE DIFFERENCE");
    // The amounts rise by a quarter from 100.25 to 126.00, 11,765.00 in all.
    for (int i = 1; i <= 104; ++i)
        v.addLine(vouchers::receiptLine(QStringLiteral("SHORTAGE"), 100 + i * 0.25, i));
    return v;
}

// A 104-line debit note saved again and again: 104 lines, a header and 208 postings.
void DebitNoteSave104Lines(benchmark::State& state)
{
    BenchFile file;
    vouchers::Voucher v = debitNote104();
    vouchers::VoucherStore store(vouchers::VoucherKindId::DebitNote, bench::workingBooks());
    for (auto _ : state) {
        if (!store.save(v).ok)
            state.SkipWithError("save failed");
    }
}

// The rows one save of a stored document deletes and inserts, table by table, as SQLite
// reports them while the store saves it again.
struct SavedRows {
    struct Table {
        std::string name;
        std::vector<sqlite3_int64> deleted;
        std::vector<sqlite3_int64> inserted;
        int updated = 0;
        std::vector<std::vector<sqlite3_value*>> rows;  // the inserted rows' values
    };
    // Tables stand in the order in which the save first touched them, and the raw replay goes
    // through them in that order.
    std::vector<Table> tables;

    // Finds the entry by a linear search or appends one. The reference holds only until the next
    // new table, since appending may move the vector's elements.
    Table& table(const char* name)
    {
        for (Table& t : tables)
            if (t.name == name)
                return t;
        return tables.emplace_back(Table{name, {}, {}, 0, {}});
    }
    // The values are copies made by sqlite3_value_dup and belong to this object. A copied
    // SavedRows would free them twice, so it is passed by pointer or reference.
    ~SavedRows()
    {
        for (Table& t : tables)
            for (auto& row : t.rows)
                for (sqlite3_value* value : row)
                    sqlite3_value_free(value);
    }
};

// SQLite calls this during the store's save, once for each row changed in a rowid table. A hook
// must not use the connection that called it, so only the rowid is noted here and readInsertedRows
// fetches the values later. Updates are just counted and are not replayed.
void noteChange(void* rows, int op, const char*, const char* table, sqlite3_int64 rowid)
{
    SavedRows::Table& t = static_cast<SavedRows*>(rows)->table(table);
    if (op == SQLITE_INSERT)
        t.inserted.push_back(rowid);
    else if (op == SQLITE_DELETE)
        t.deleted.push_back(rowid);
    else
        ++t.updated;
}

void readInsertedRows(sqlite3* h, SavedRows& saved)
{
    for (SavedRows::Table& t : saved.tables) {
        const std::string sql = "SELECT * FROM \"" + t.name + "\" WHERE rowid = ?";
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(h, sql.c_str(), -1, &stmt, nullptr);
        for (sqlite3_int64 rowid : t.inserted) {
            sqlite3_bind_int64(stmt, 1, rowid);
            // A row inserted and deleted again within the same save is no longer found and is left
            // out, so rows can be shorter than inserted.
            if (sqlite3_step(stmt) == SQLITE_ROW) {
                std::vector<sqlite3_value*> row;
                // A column value is valid only until the statement is stepped or reset, hence the
                // duplicate.
                for (int c = 0; c < sqlite3_column_count(stmt); ++c)
                    row.push_back(sqlite3_value_dup(sqlite3_column_value(stmt, c)));
                t.rows.push_back(std::move(row));
            }
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
    }
}

// Raw SQLite doing the writes of DebitNoteSave104Lines and nothing more: each save's rows,
// taken from a save through the store, deleted and inserted again in one transaction.
void RawSqliteDebitNote104Lines(benchmark::State& state)
{
    BenchFile file;
    sqlite3* h = bench::rawHandle();
    vouchers::Voucher v = debitNote104();
    vouchers::VoucherStore store(vouchers::VoucherKindId::DebitNote, bench::workingBooks());
    if (!store.save(v).ok) {
        state.SkipWithError("the note was not saved");
        return;
    }
    SavedRows saved;
    // The hook goes in after the first save, so it sees a save that replaces a stored note, with
    // its deletes as well as its inserts. It comes off again before the rows are read and
    // replayed, or the raw writes would be recorded too.
    sqlite3_update_hook(h, noteChange, &saved);
    const bool ok = store.save(v).ok;
    sqlite3_update_hook(h, nullptr, nullptr);
    readInsertedRows(h, saved);
    int written = 0;
    for (const SavedRows::Table& t : saved.tables)
        written += int(t.rows.size());
    // No return is needed: once an error is set before the loop, the loop runs zero iterations.
    if (!ok || written == 0)
        state.SkipWithError("the store's save failed");
    for (auto _ : state) {
        rawExec(h, "BEGIN IMMEDIATE");
        for (SavedRows::Table& t : saved.tables) {
            const std::string remove = "DELETE FROM \"" + t.name + "\" WHERE rowid = ?";
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(h, remove.c_str(), -1, &stmt, nullptr);
            // On the first iteration these are the rowids the store's save left, later the ones
            // the previous iteration inserted.
            for (sqlite3_int64 rowid : t.inserted) {
                sqlite3_bind_int64(stmt, 1, rowid);
                sqlite3_step(stmt);
                sqlite3_reset(stmt);
            }
            sqlite3_finalize(stmt);
            // A table that was only deleted from or updated has nothing to replay, and front()
            // below needs at least one row.
            if (t.rows.empty())
                continue;
            std::string insert = "INSERT INTO \"" + t.name + "\" VALUES (?";
            // One placeholder is already in the text, so counting starts at 1: a table of three
            // columns gets (?, ?, ?).
            for (std::size_t c = 1; c < t.rows.front().size(); ++c)
                insert += ", ?";
            insert += ")";
            sqlite3_prepare_v2(h, insert.c_str(), -1, &stmt, nullptr);
            t.inserted.clear();
            for (const auto& row : t.rows) {
                for (std::size_t c = 0; c < row.size(); ++c)
                    sqlite3_bind_value(stmt, int(c) + 1, row[c]);
                sqlite3_step(stmt);
                sqlite3_reset(stmt);
                // SQLite may give the row a new rowid, so it is read straight after the insert and
                // kept for the next iteration's delete.
                t.inserted.push_back(sqlite3_last_insert_rowid(h));
            }
            sqlite3_finalize(stmt);
        }
        rawExec(h, "COMMIT");
    }
    int deleted = 0, updated = 0;
    for (const SavedRows::Table& t : saved.tables) {
        deleted += int(t.deleted.size());
        updated += t.updated;
    }
    // These counts describe the one recorded save; of them, only the inserted rows are what the
    // loop writes.
    state.counters["inserted"] = written;
    state.counters["deleted"] = deleted;
    state.counters["updated"] = updated;
}

// 100,000 postings over 100 accounts, the party holding `state.range(0)` of them.
void PartyBalanceOver100kRows(benchmark::State& state)
{
    BenchFile file;
    const int partyRows = int(state.range(0));
    {
        // The transaction and the query live in this inner block, so both are gone before the
        // timing starts.
        db::Transaction t(db::connection());
        QSqlQuery q(db::connection());
        q.prepare(QStringLiteral("INSERT INTO %1 (JV_NO, LRDATE, NAME, DEBIT, CREDIT, ETYPE, "
                                 "VOUCHER) VALUES (?, ?, ?, ?, ?, 'JOURNAL', ?)")
                      .arg(db::yt("LEDGER")));
        for (int i = 0; i < 100000; ++i) {
            // The party's rows come first and the rest go round ACCOUNT 2 to ACCOUNT 100: with
            // 1,000 party rows, row 1000 belongs to ACCOUNT 12. At 100,000 every row is the
            // party's.
            const QString name = i < partyRows ? QStringLiteral("ACCOUNT 1")
                                               : QStringLiteral("ACCOUNT %1").arg(2 + i % 99);
            // Rows 0 and 1 share number 1, rows 2 and 3 number 2, each pair a debit of 10.50 and a
            // credit of 10.25. A party with 1,000 rows thus has debits of 5,250 and credits of
            // 5,125. The values are bound by position and must follow the column list.
            q.addBindValue(i / 2 + 1);
            q.addBindValue(kDay.addDays(i % 200));
            q.addBindValue(name);
            q.addBindValue(i % 2 ? 0.0 : 10.5);
            q.addBindValue(i % 2 ? 10.25 : 0.0);
            q.addBindValue(i / 2 + 1);
            q.exec();
        }
        t.commit();
    }
    QSqlDatabase db = db::connection();
    for (auto _ : state) {
        const auto totals =
            books::accountTotals(bench::workingBooks(), QStringLiteral("ACCOUNT 1"));
        if (!totals)
            state.SkipWithError("balance failed");
        benchmark::DoNotOptimize(totals);
    }
}

}  // namespace

BENCHMARK(VoucherSave104Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(RawSqliteSave104Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(VoucherSaveBesideRaw104Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(DebitNoteSave104Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(RawSqliteDebitNote104Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(PartyBalanceOver100kRows)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
