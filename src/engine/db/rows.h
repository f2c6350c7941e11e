#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtGlobal>

#include "engine/db/result.h"
#include "engine/db/sum.h"
#include "engine/db/text_pool.h"

#include <sqlite3.h>

#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

class QSqlQuery;

namespace lekha::db {

struct KeptStatement;

// The rows of one statement read column by column into typed values, for the reports that
// read many rows. On SQLite it steps the statement through the C API, with no QVariant per
// value, and keeps the statement of the data file's connection prepared for the next read of
// the same text; another driver goes through QtSql. Values bind as QtSql binds them (a null
// text or an invalid date as NULL, a date as ISO text). The statement is reset when the
// reader goes, so nothing stays open on the file; nothing read is kept.
//
//     db::Rows r(db, sql, {account, period.from});
//     while (r.next())
//         use(r.text(0), r.real(1));
//     if (!r.ok()) return r.error();
class Rows {
public:
    Rows(QSqlDatabase& db, const QString& sql, const QVariantList& values = {});
    ~Rows();
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;

    // False once preparing, binding or a step failed; `error` says why as QtSql would.
    bool ok() const { return m_error.isEmpty(); }
    const QString& error() const { return m_error; }
    // The same failure in the words of QSqlError::text(), as the saves' messages quote it.
    const QString& qtError() const { return m_qtError; }
    // The failure as a read's result carries it.
    Failure failure() const { return {m_error}; }

    // The next row; false at the end and on a failure.
    bool next();

    // A statement that returns no rows (INSERT, UPDATE, DELETE) run to its end; false with
    // error() on a failure. rebind() starts the statement again with other values, so that a
    // save writes its lines through one prepared statement.
    [[nodiscard]] bool run();
    bool rebind(const QVariantList& values);
    // The rows the last run changed.
    qint64 changes() const;

    // The stored type of the value, as SQLite's storage classes name them.
    enum class Stored { Null, Integer, Real, Text, Blob };
    Stored stored(int column) const;
    bool isNull(int column) const { return stored(column) == Stored::Null; }
    bool isInteger(int column) const { return stored(column) == Stored::Integer; }
    bool isText(int column) const { return stored(column) == Stored::Text; }
    qint64 integer(int column) const;  // as SQLite converts: a text's leading number, NULL 0
    double real(int column) const;
    // A stored number as QtSql's value reads it: a text by QString::toDouble; none for a null
    // or a text that is no number.
    std::optional<double> number(int column);
    // A null value gives the null text. A column that repeats its last row's text gives the
    // same shared string, so a column of few values costs one decoding for each run.
    QString text(int column);
    // A value as stored, undecoded: its type, a whole number in `integer`, any number in
    // `real`, a text's UTF-8 bytes (the null view for a null), valid until the next row.
    struct Cell {
        Stored type = Stored::Null;
        qint64 integer = 0;
        double real = 0;
        QByteArrayView bytes;
        sqlite3_value* value = nullptr;  // for numberIn
    };
    // The number SQLite reads in a cell, a text's leading number included.
    static double numberIn(const Cell& cell);

    // "SELECT columns FROM from" with `values` bound, each row's cells handed to `each` (valid
    // during the call) while SQLite steps the statement: on the data file's connection a row
    // costs no call into SQLite per value, for the reports that read every value of a year's
    // lines. False with `error` on a failure.
    [[nodiscard]] static bool forEach(QSqlDatabase& db, const QString& columns, const QString& from,
                                      const QVariantList& values,
                                      const std::function<void(std::span<const Cell>)>& each,
                                      QString* error);
    // The value added to `sum` as SUM() adds it (a text by its number, a null not at all).
    void addTo(int column, Sum& sum) const;
    // The rows of "SELECT columns rest" (`rest` from FROM on) with `values` bound, each handed
    // to `each` while SQLite makes it, its values in the order of `columns`, read through the
    // accessors above: on the data file's connection a row costs one value fetch, not one a
    // column. A sort may make the rows in another order than the statement's; then `order`
    // gets the made rows' numbers (0 on) in the statement's order, and is left empty when the
    // statement returns every made row in the order made. False with `error` on a failure.
    [[nodiscard]] static bool readEach(QSqlDatabase& db, const QString& columns,
                                       const QString& rest, const QVariantList& values,
                                       const std::function<void(Rows&)>& each,
                                       std::vector<quint32>& order, QString* error);
    // Every row of "SELECT columns FROM from" with `values` bound, handed to `each` as SQLite
    // visits it and read through the accessors above: on the data file's connection the whole
    // read is one step of the statement, with no call into SQLite for a row. The rows come in
    // the order SQLite visits them, which a `from` fixes by naming the index to scan
    // (INDEXED BY); elsewhere the statement is stepped row by row. False with `error` on a
    // failure; a statement that cannot be prepared hands no row.
    [[nodiscard]] static bool readVisited(QSqlDatabase& db, const QString& columns,
                                          const QString& from, const QVariantList& values,
                                          const std::function<void(Rows&)>& each, QString* error);
    // The UTF-8 of the text that text() gives (a number as SQLite spells it, the null view for a
    // null), valid until the next row: for readers that match texts without a string of their
    // own.
    QByteArrayView utf8(int column);
    // The text that text() gives, added at the end of `to` without a string of its own.
    void appendText(int column, QString& to);
    // The same text written at `used` in `to`, `used` moved past it: `to` is grown ahead of
    // need (to twice its size at least) so that a long run of texts resizes it seldom; what
    // stands beyond `used` is no text.
    void appendText(int column, QString& to, qsizetype& used);
    // The text as Rows::text reads it, kept in `pool`: its index there.
    quint32 pooled(int column, TextPool& pool);
    // A stored date (ISO text, a time after it allowed) as its day, the day SQLite's julianday
    // reads in it; a null or what is no date gives the null date. A run of one date is read
    // once.
    QDate day(int column);
    // The value as QtSql's SQLite driver gives it (an integer as qlonglong, a real as double,
    // a text as QString, NULL as a null QString), for readers that take QVariants.
    QVariant value(int column) const;
    // value(column).toString(), .toDouble() and .toLongLong(), without making the QVariant for
    // a null, a text or a number of the kind asked for: for readers that took QVariants.
    QString valueText(int column);
    double valueReal(int column) const;
    qint64 valueInteger(int column) const;
    // The text QSqlQuery::value(column).toString() gives of the same row: the driver has SQLite
    // decode a text, which reads broken UTF-8 otherwise than Qt does.
    QString queryText(int column);
    // The column of that name, letter case ignored; -1 when there is none.
    int columnIndex(QLatin1String name) const;
    // How many columns a row of the statement has.
    int columnCount() const;

private:
    struct Query;
    // Another driver's value and its type.
    QVariant valueOfQuery(int column) const;
    Stored storedOfQuery(int column) const;
    void addToOfQuery(int column, Sum& sum) const;
    // The row's columns from `first` on, one cell each.
    void cells(int first, std::span<Cell> out);
    void fail(const QString& driverText, int code);
    void bind(const QVariantList& values);
    // The values SQLite hands the function that makes readEach's rows, as the row's.
    static void madeRow(sqlite3_context* context, int count, sqlite3_value** values);
    // The same for readVisited, as the steps of an aggregate.
    static void visitedRow(sqlite3_context* context, int count, sqlite3_value** values);
    // The row's values handed to the waiting reader; false, with the function failed, when
    // no reader waits.
    static bool handRow(sqlite3_context* context, int count, sqlite3_value** values);
    // The row's values, each fetched once: a value read through the statement costs a lock of
    // the connection at every call.
    sqlite3_value* fetched(int column) const;
    // pooled() and day() beyond a text or a date repeated from the last row: a text new to
    // the column, a date text new to it; another driver, a null or a number.
    quint32 pooledAnew(int column, TextPool& pool, const char* bytes, int size);
    QDate dayAnew(int column, sqlite3_value* value, const char* bytes, int size);
    quint32 pooledOther(int column, TextPool& pool);
    QDate dayOther(int column);
    // Equal bytes, `size` each. Mostly a short text against its last row's: two loads each
    // side rather than a call into the library.
    [[gnu::always_inline]] static bool sameBytes(const char* a, const char* b, size_t size);

    sqlite3_stmt* m_stmt = nullptr;
    mutable std::vector<sqlite3_value*> m_values;
    bool m_owned = false;  // prepared for this read alone, finalized at the end
    KeptStatement* m_cached = nullptr;
    std::unique_ptr<Query> m_query;  // another driver
    QString m_error;
    QString m_qtError;
    struct Last {
        std::string bytes;  // keeps its room from row to row
        QString text;
        bool set = false;
    };
    std::vector<Last> m_last;
    struct LastDay {
        std::string bytes;
        QDate day;
        bool set = false;
    };
    std::vector<LastDay> m_lastDay;
    std::vector<QByteArray> m_queryBytes;  // another driver's texts, for cells()
    QByteArray m_queryUtf8;                // another driver's text, for utf8()
    struct LastPooled {
        const TextPool* pool = nullptr;
        quint32 index = 0;
        const char* bytes = nullptr;  // the pool's own, which stay where they are
        int size = 0;
    };
    std::vector<LastPooled> m_lastPooled;
    std::vector<QByteArray> m_bound;  // the bound texts, until the statement is bound again
};

// One statement run again and again with other values, as a save writes or looks up row after
// row: prepared at its first run and bound again for each run after, with no look-up of its
// text among the kept statements each time.
//
//     db::Repeated find(db, sql);
//     for (const Line& l : lines) { db::Rows& r = find.with({l.ITEM}); if (r.next()) ... }
class Repeated {
public:
    Repeated(QSqlDatabase& db, QString sql) : m_db(db), m_sql(std::move(sql)) {}
    // The statement bound with `values`, to run or to step; valid until the next call.
    Rows& with(const QVariantList& values);

private:
    QSqlDatabase& m_db;
    QString m_sql;
    std::optional<Rows> m_rows;
};

// Runs one statement that returns no rows through the kept statements of Rows; on failure false,
// with the driver's text in `error` (when given) as db::run gives it.
[[nodiscard]] bool write(QSqlDatabase& db, const QString& sql, const QVariantList& values,
                         QString* error, qint64* changed = nullptr);

// The names of the tables of the data file (not views), as stored.
QStringList tableNames(QSqlDatabase& db);

// Finalizes the kept statements of the data file's connection; the connection closes only
// without them.
void finalizeKeptStatements();

// A year's postings and lines read every value through these: a repeated text or date, a
// number and a value's type cost no call beyond SQLite's own.

inline sqlite3_value* Rows::fetched(int column) const
{
    if (column < 0 || size_t(column) >= m_values.size())
        return sqlite3_column_value(m_stmt, column);
    sqlite3_value*& v = m_values[size_t(column)];
    if (!v)
        v = sqlite3_column_value(m_stmt, column);
    return v;
}

inline bool Rows::sameBytes(const char* a, const char* b, size_t size)
{
    const auto load8 = [](const char* p) {
        quint64 v;
        std::memcpy(&v, p, 8);
        return v;
    };
    const auto load4 = [](const char* p) {
        quint32 v;
        std::memcpy(&v, p, 4);
        return v;
    };
    if (size > 16)
        return std::memcmp(a, b, size) == 0;
    if (size >= 8)
        return load8(a) == load8(b) && load8(a + size - 8) == load8(b + size - 8);
    if (size >= 4)
        return load4(a) == load4(b) && load4(a + size - 4) == load4(b + size - 4);
    for (size_t i = 0; i < size; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

inline Rows::Stored Rows::stored(int column) const
{
    if (m_query) [[unlikely]]
        return storedOfQuery(column);
    switch (sqlite3_value_type(fetched(column))) {
        case SQLITE_NULL:
            return Stored::Null;
        case SQLITE_INTEGER:
            return Stored::Integer;
        case SQLITE_FLOAT:
            return Stored::Real;
        case SQLITE_BLOB:
            return Stored::Blob;
        default:
            return Stored::Text;
    }
}

inline void Rows::addTo(int column, Sum& sum) const
{
    if (m_query) [[unlikely]] {
        addToOfQuery(column, sum);
        return;
    }
    // As SQLite's sum step: the value's numeric type decides, a text that is no whole number
    // adds its leading number as a double.
    sqlite3_value* v = fetched(column);
    const int type = sqlite3_value_numeric_type(v);
    if (type == SQLITE_NULL)
        return;
    ++sum.count;
    if (type == SQLITE_INTEGER) {
        sum.addWhole(sqlite3_value_int64(v));
        return;
    }
    sum.real += sqlite3_value_double(v);
    sum.approximate = true;
}

inline qint64 Rows::integer(int column) const
{
    if (m_query) [[unlikely]]
        return valueOfQuery(column).toLongLong();
    return sqlite3_value_int64(fetched(column));
}

inline double Rows::real(int column) const
{
    if (m_query) [[unlikely]]
        return valueOfQuery(column).toDouble();
    return sqlite3_value_double(fetched(column));
}

[[gnu::always_inline]] inline quint32 Rows::pooled(int column, TextPool& pool)
{
    if (m_query || size_t(column) >= m_lastPooled.size()) [[unlikely]]
        return pooledOther(column, pool);
    sqlite3_value* value = fetched(column);
    // No text is a null, or no memory for one.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
    if (!bytes) [[unlikely]]
        return pooledOther(column, pool);
    const int size = sqlite3_value_bytes(value);
    // A column mostly repeats its last row's text.
    const LastPooled& last = m_lastPooled[size_t(column)];
    if (last.pool == &pool && last.index != 0 && last.size == size &&
        sameBytes(last.bytes, bytes, size_t(size)))
        return last.index;
    return pooledAnew(column, pool, bytes, size);
}

[[gnu::always_inline]] inline QDate Rows::day(int column)
{
    if (m_query) [[unlikely]]
        return dayOther(column);
    sqlite3_value* value = fetched(column);
    if (sqlite3_value_type(value) != SQLITE_TEXT) [[unlikely]]
        return dayOther(column);
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
    const int size = sqlite3_value_bytes(value);
    const LastDay& last = m_lastDay[size_t(column)];
    if (last.set && last.bytes.size() == size_t(size) &&
        sameBytes(last.bytes.data(), bytes, size_t(size)))
        return last.day;
    return dayAnew(column, value, bytes, size);
}

}  // namespace lekha::db
