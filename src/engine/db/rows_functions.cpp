#include "engine/db/rows.h"
#include "engine/db/rows_internal.h"

#include <sqlite3.h>

#include "engine/db/database.h"

#include <QSqlDriver>
#include <QSqlRecord>

#include <span>

// The row functions: SQLite hands each row of a statement to the reader as it makes it, where it
// can; elsewhere each row is stepped to.
namespace lekha::db {

using internal::sqliteHandle;

namespace {

Rows::Cell cellOf(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER: {
            const qint64 i = sqlite3_value_int64(v);
            return {Rows::Stored::Integer, i, double(i), {}};
        }
        case SQLITE_FLOAT:
            return {Rows::Stored::Real, 0, sqlite3_value_double(v), {}};
        default: {
            const Rows::Stored type =
                sqlite3_value_type(v) == SQLITE_BLOB ? Rows::Stored::Blob : Rows::Stored::Text;
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
            return {type, 0, 0, {text ? text : "", sqlite3_value_bytes(v)}, v};
        }
    }
}

// Gives the connection `h` one of our functions the first time it is asked for there;
// `givenTo` remembers the connection that has it. False when SQLite refuses it.
bool giveFunction(sqlite3* h, sqlite3*& givenTo, const char* name,
                  void (*call)(sqlite3_context*, int, sqlite3_value**),
                  void (*step)(sqlite3_context*, int, sqlite3_value**),
                  void (*final)(sqlite3_context*))
{
    if (givenTo != h &&
        sqlite3_create_function_v2(h, name, -1, SQLITE_UTF8 | SQLITE_DIRECTONLY, nullptr, call,
                                   step, final, nullptr) == SQLITE_OK)
        givenTo = h;
    return givenTo == h;
}

// The aggregate that hands each row of a statement to the reader stepping it.
constexpr char kRowFunction[] = "lekha_row";

struct RowReader {
    const std::function<void(std::span<const Rows::Cell>)>* each = nullptr;
    std::vector<Rows::Cell> cells;
};
RowReader* g_reader = nullptr;  // the program reads from one thread
sqlite3* g_rowFunctionHandle = nullptr;

void rowStep(sqlite3_context* context, int count, sqlite3_value** values)
{
    RowReader* reader = g_reader;
    if (!reader) {
        sqlite3_result_error(context, "lekha_row is read by Rows::forEach alone", -1);
        return;
    }
    reader->cells.resize(size_t(count));
    for (int i = 0; i < count; ++i)
        reader->cells[size_t(i)] = cellOf(values[i]);
    (*reader->each)(reader->cells);
}

void rowFinal(sqlite3_context* context)
{
    sqlite3_result_null(context);
}

}  // namespace

double Rows::numberIn(const Cell& cell)
{
    if (cell.type != Stored::Text && cell.type != Stored::Blob)
        return cell.real;
    return cell.value ? sqlite3_value_double(cell.value) : cell.real;
}

void Rows::cells(int first, std::span<Cell> out)
{
    for (size_t i = 0; i < out.size(); ++i) {
        const int column = first + int(i);
        Cell& cell = out[i];
        if (!m_query) {
            cell = cellOf(sqlite3_column_value(m_stmt, column));
            continue;
        }
        cell = {stored(column), 0, 0, {}};
        if (cell.type == Stored::Null)
            continue;
        if (cell.type == Stored::Integer)
            cell.integer = integer(column);
        cell.real = real(column);
        if (cell.type == Stored::Text || cell.type == Stored::Blob) {
            if (m_queryBytes.size() < out.size())
                m_queryBytes.resize(out.size());
            m_queryBytes[i] = m_query->q.value(column).toString().toUtf8();
            cell.bytes = m_queryBytes[i];
        }
    }
}

namespace {

// The function that hands each row readEach makes to its reader.
constexpr char kMadeFunction[] = "lekha_made";

struct MadeReader {
    Rows* rows = nullptr;
    const std::function<void(Rows&)>* each = nullptr;
    qint64 made = 0;
};
MadeReader* g_made = nullptr;  // the program reads from one thread
sqlite3* g_madeFunctionHandle = nullptr;

// The data file's own handle, where the row functions are given; none on another connection.
sqlite3* dataFileHandle(QSqlDatabase& db)
{
    sqlite3* h = sqliteHandle(db);
    return h && internal::isDataFileConnection(db) ? h : nullptr;
}

// The reader a row function hands rows to, for as long as one statement runs; the one before
// comes back after it, also when a reader throws.
template <class Reader>
class ReaderInPlace {
public:
    ReaderInPlace(Reader*& slot, Reader& reader)
        : m_slot(slot), m_outer(std::exchange(slot, &reader))
    {
    }
    ~ReaderInPlace() { m_slot = m_outer; }
    ReaderInPlace(const ReaderInPlace&) = delete;
    ReaderInPlace& operator=(const ReaderInPlace&) = delete;

private:
    Reader*& m_slot;
    Reader* m_outer;
};

// Where SQLite cannot hand the rows over: each row stepped to.
bool stepEach(QSqlDatabase& db, const QString& sql, const QVariantList& values,
              const std::function<void(Rows&)>& each, QString* error)
{
    Rows r(db, sql, values);
    while (r.next())
        each(r);
    if (!r.ok() && error)
        *error = r.error();
    return r.ok();
}

}  // namespace

bool Rows::handRow(sqlite3_context* context, int count, sqlite3_value** values)
{
    MadeReader* reader = g_made;
    if (!reader) {
        sqlite3_result_error(context, "lekha_made and lekha_visit are read by Rows alone", -1);
        return false;
    }
    Rows& r = *reader->rows;
    if (r.m_values.size() != size_t(count)) {
        r.m_values.resize(size_t(count));
        r.m_last.resize(size_t(count));
        r.m_lastDay.resize(size_t(count));
        r.m_lastPooled.resize(size_t(count));
    }
    std::copy(values, values + count, r.m_values.begin());
    (*reader->each)(r);
    return true;
}

void Rows::madeRow(sqlite3_context* context, int count, sqlite3_value** values)
{
    if (handRow(context, count, values))
        sqlite3_result_int64(context, g_made->made++);
}

void Rows::visitedRow(sqlite3_context* context, int count, sqlite3_value** values)
{
    handRow(context, count, values);
}

namespace {

// The aggregate that hands each row readVisited visits to its reader.
constexpr char kVisitFunction[] = "lekha_visit";
sqlite3* g_visitFunctionHandle = nullptr;

}  // namespace

bool Rows::readVisited(QSqlDatabase& db, const QString& columns, const QString& from,
                       const QVariantList& values, const std::function<void(Rows&)>& each,
                       QString* error)
{
    sqlite3* h = dataFileHandle(db);
    if (h && giveFunction(h, g_visitFunctionHandle, kVisitFunction, nullptr, &Rows::visitedRow,
                          rowFinal)) {
        Rows r(db,
               QStringLiteral("SELECT %1(%2) FROM %3")
                   .arg(QLatin1String(kVisitFunction), columns, from),
               values);
        MadeReader reader{&r, &each};
        const ReaderInPlace inPlace(g_made, reader);
        if (!r.run() && error)
            *error = r.error();
        return r.ok();
    }
    return stepEach(db, QStringLiteral("SELECT %1 FROM %2").arg(columns, from), values, each,
                    error);
}

bool Rows::readEach(QSqlDatabase& db, const QString& columns, const QString& rest,
                    const QVariantList& values, const std::function<void(Rows&)>& each,
                    std::vector<quint32>& order, QString* error)
{
    order.clear();
    if (sqlite3* h = dataFileHandle(db)) {
        if (giveFunction(h, g_madeFunctionHandle, kMadeFunction, &Rows::madeRow, nullptr,
                         nullptr)) {
            Rows r(
                db,
                QStringLiteral("SELECT %1(%2) %3").arg(QLatin1String(kMadeFunction), columns, rest),
                values);
            MadeReader reader{&r, &each};
            const ReaderInPlace inPlace(g_made, reader);
            // While rows come as made, `order` stays empty; from the first that does not, it
            // lists every row returned.
            quint32 returned = 0;
            const auto listInOrderSoFar = [&] {
                order.resize(returned);
                std::iota(order.begin(), order.end(), 0u);
            };
            while (r.ok() && r.m_stmt) {
                const qint64 madeBefore = reader.made;
                const int rc = sqlite3_step(r.m_stmt);
                if (rc != SQLITE_ROW) {
                    if (rc != SQLITE_DONE)
                        r.fail(QStringLiteral("Unable to fetch row"), rc);
                    break;
                }
                // Every row made before was returned in order and this step made one: that one
                // is the only row it can return, so its number needs no reading.
                if (order.empty() && madeBefore == qint64(returned) &&
                    reader.made == madeBefore + 1) {
                    ++returned;
                    continue;
                }
                const auto made = quint32(sqlite3_column_int64(r.m_stmt, 0));
                if (order.empty() && made == returned) {
                    ++returned;
                    continue;
                }
                if (order.empty())
                    listInOrderSoFar();
                order.push_back(made);
            }
            if (order.empty() && qint64(returned) != reader.made)
                listInOrderSoFar();
            if (!r.ok() && error)
                *error = r.error();
            return r.ok();
        }
    }
    return stepEach(db, QStringLiteral("SELECT %1 %2").arg(columns, rest), values, each, error);
}

bool Rows::forEach(QSqlDatabase& db, const QString& columns, const QString& from,
                   const QVariantList& values,
                   const std::function<void(std::span<const Cell>)>& each, QString* error)
{
    if (sqlite3* h = dataFileHandle(db)) {
        if (giveFunction(h, g_rowFunctionHandle, kRowFunction, nullptr, rowStep, rowFinal)) {
            RowReader reader{&each, {}};
            const ReaderInPlace inPlace(g_reader, reader);
            Rows r(db,
                   QStringLiteral("SELECT %1(%2) FROM %3")
                       .arg(QLatin1String(kRowFunction), columns, from),
                   values);
            if (!r.run() && error)
                *error = r.error();
            return r.ok();
        }
    }
    Rows r(db, QStringLiteral("SELECT %1 FROM %2").arg(columns, from), values);
    std::vector<Cell> cells;
    while (r.next()) {
        cells.resize(r.m_query ? size_t(r.m_query->q.record().count()) : r.m_values.size());
        r.cells(0, cells);
        each(cells);
    }
    if (!r.ok() && error)
        *error = r.error();
    return r.ok();
}

void internal::forgetRowFunctions()
{
    g_rowFunctionHandle = nullptr;
    g_madeFunctionHandle = nullptr;
    g_visitFunctionHandle = nullptr;
}

}  // namespace lekha::db
