#include "engine/db/rows.h"

#include "engine/db/database.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringDecoder>
#include <QTime>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <optional>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lekha::db {

struct Rows::Query {
    QSqlQuery q;
    QString sql;
    Query(QSqlDatabase& db, const QString& text) : q(db), sql(text) { q.setForwardOnly(true); }
};

// A statement kept prepared on the data file's connection, and whether a reader holds it now.
struct KeptStatement {
    sqlite3_stmt* stmt = nullptr;
    bool busy = false;
    bool kept = true;  // false once let go while busy: its reader finalizes it
};

namespace {

// The kept statements of the one data file connection, by their text. The program reads from
// one thread; a second reader of the same text while the first still reads prepares its own.
struct Kept {
    sqlite3* handle = nullptr;
    QHash<QString, KeptStatement*> statements;
};
// Statements vary only with the year code and the few tables a report names.
constexpr qsizetype kKeptLimit = 256;

Kept& kept()
{
    static Kept k;
    return k;
}

void finalizeAll(Kept& k)
{
    for (KeptStatement* c : std::as_const(k.statements)) {
        if (c->busy) {
            c->kept = false;
            continue;
        }
        sqlite3_finalize(c->stmt);
        delete c;
    }
    k.statements.clear();
    k.handle = nullptr;
}

sqlite3* sqliteHandle(const QSqlDatabase& db)
{
    if (!db.isOpen() || !db.driver() || db.driverName() != QLatin1String("QSQLITE"))
        return nullptr;
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

QString errorText(const QString& driverText, const char* databaseText)
{
    const QString db = QString::fromUtf8(databaseText);
    if (db.isEmpty() || db == driverText)
        return driverText;
    return driverText + QStringLiteral(": ") + db;
}

// A value bound as QtSql's SQLite driver binds it; a text goes in as UTF-8, the data file's
// own encoding, from `keep`, which holds it until the statement is bound again.
int bindValue(sqlite3_stmt* stmt, int i, const QVariant& v, QByteArray& keep)
{
    const auto text = [&](const QString& s) {
        keep = s.toUtf8();
        return sqlite3_bind_text(stmt, i, keep.constData(), int(keep.size()), SQLITE_STATIC);
    };
    if (v.isNull())
        return sqlite3_bind_null(stmt, i);
    switch (v.typeId()) {
        case QMetaType::QString: {
            const QString& s = *static_cast<const QString*>(v.constData());
            return s.isNull() ? sqlite3_bind_null(stmt, i) : text(s);
        }
        case QMetaType::QByteArray: {
            const QByteArray& b = *static_cast<const QByteArray*>(v.constData());
            if (b.isNull())
                return sqlite3_bind_null(stmt, i);
            keep = b;
            return sqlite3_bind_blob(stmt, i, keep.constData(), int(keep.size()), SQLITE_STATIC);
        }
        case QMetaType::QDate: {
            const QDate& d = *static_cast<const QDate*>(v.constData());
            if (d.isNull())
                return sqlite3_bind_null(stmt, i);
            int y = 0;
            int m = 0;
            int day = 0;
            d.getDate(&y, &m, &day);
            if (y < 1 || y > 9999)
                return text(d.toString(Qt::ISODate));
            // Qt::ISODate's text, without its formatter: a save binds a date on every line.
            keep.resize(10);
            char* p = keep.data();
            for (int k = 3; k >= 0; --k, y /= 10)
                p[k] = char('0' + y % 10);
            p[4] = p[7] = '-';
            p[5] = char('0' + m / 10);
            p[6] = char('0' + m % 10);
            p[8] = char('0' + day / 10);
            p[9] = char('0' + day % 10);
            return sqlite3_bind_text(stmt, i, keep.constData(), 10, SQLITE_STATIC);
        }
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::UChar:
        case QMetaType::SChar:
            return sqlite3_bind_int(stmt, i, v.toInt());
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Long:
            return sqlite3_bind_int64(stmt, i, v.toLongLong());
        case QMetaType::ULongLong:
        case QMetaType::ULong:
            return sqlite3_bind_int64(stmt, i, qint64(v.toULongLong()));
        case QMetaType::Double:
        case QMetaType::Float:
            return sqlite3_bind_double(stmt, i, v.toDouble());
        case QMetaType::QDateTime: {
            const QDateTime& t = *static_cast<const QDateTime*>(v.constData());
            return t.isNull() ? sqlite3_bind_null(stmt, i) : text(t.toString(Qt::ISODateWithMs));
        }
        case QMetaType::QTime: {
            const QTime& t = *static_cast<const QTime*>(v.constData());
            return t.isNull() ? sqlite3_bind_null(stmt, i) : text(t.toString(u"hh:mm:ss.zzz"));
        }
        default:
            return text(v.toString());
    }
}

}  // namespace

Rows::Rows(QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    sqlite3* h = sqliteHandle(db);
    if (!h) {
        m_query = std::make_unique<Query>(db, sql);
        if (!db::run(m_query->q, sql, values, &m_error))
            m_qtError = m_query->q.lastError().text();
        return;
    }
    if (sql.contains(QLatin1String("<refused table name>"))) {
        // db::run refuses such a statement before it reaches the file; so does this.
        QSqlQuery refused(db);
        db::run(refused, sql, {}, &m_error);
        m_qtError = m_error;
        return;
    }
    Kept& k = kept();
    const bool keep = db.connectionName() == connection().connectionName();
    if (keep) {
        if (k.handle != h) {
            finalizeAll(k);
            k.handle = h;
        }
        if (KeptStatement* c = k.statements.value(sql); c && !c->busy) {
            m_cached = c;
            m_stmt = c->stmt;
        }
    }
    if (!m_stmt) {
        const int rc =
            sqlite3_prepare16_v2(h, sql.utf16(), int(sql.size() * sizeof(QChar)), &m_stmt, nullptr);
        if (rc != SQLITE_OK) {
            fail(QStringLiteral("Unable to execute statement"), rc);
            sqlite3_finalize(m_stmt);
            m_stmt = nullptr;
            return;
        }
        if (keep && m_stmt && !k.statements.contains(sql)) {
            if (k.statements.size() >= kKeptLimit)
                finalizeAll(k);
            m_cached = new KeptStatement{m_stmt, false, true};
            k.statements.insert(sql, m_cached);
        } else {
            m_owned = true;
        }
    }
    if (m_cached)
        m_cached->busy = true;
    if (!m_stmt)
        return;  // only blanks or a comment: no rows
    bind(values);
    m_last.resize(size_t(sqlite3_column_count(m_stmt)));
    m_lastDay.resize(m_last.size());
    m_lastPooled.resize(m_last.size());
    m_values.resize(m_last.size());
}

void Rows::bind(const QVariantList& values)
{
    if (sqlite3_bind_parameter_count(m_stmt) != int(values.size())) {
        m_error = m_qtError = QStringLiteral("Parameter count mismatch");
        return;
    }
    m_bound.resize(size_t(values.size()));
    for (int i = 0; i < int(values.size()); ++i) {
        if (const int rc = bindValue(m_stmt, i + 1, values[i], m_bound[size_t(i)]);
            rc != SQLITE_OK) {
            fail(QStringLiteral("Unable to bind parameters"), rc);
            return;
        }
    }
}

bool Rows::rebind(const QVariantList& values)
{
    if (m_query) {
        m_error.clear();
        const bool ok = db::run(m_query->q, m_query->sql, values, &m_error);
        m_qtError = ok ? QString() : m_query->q.lastError().text();
        return ok;
    }
    if (!m_stmt)
        return m_error.isEmpty();
    sqlite3_reset(m_stmt);
    m_error.clear();
    m_qtError.clear();
    for (Last& last : m_last)
        last.set = false;
    for (LastDay& last : m_lastDay)
        last.set = false;
    for (LastPooled& last : m_lastPooled)
        last.pool = nullptr;
    bind(values);
    return m_error.isEmpty();
}

bool Rows::run()
{
    if (m_query)
        return m_error.isEmpty();
    while (next()) {
    }
    return m_error.isEmpty();
}

qint64 Rows::changes() const
{
    if (m_query)
        return m_query->q.numRowsAffected();
    return m_stmt ? sqlite3_changes64(sqlite3_db_handle(m_stmt)) : 0;
}

Rows::~Rows()
{
    if (!m_stmt)
        return;
    if (m_owned) {
        sqlite3_finalize(m_stmt);
        return;
    }
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    m_cached->busy = false;
    if (!m_cached->kept) {
        sqlite3_finalize(m_stmt);
        delete m_cached;
    }
}

void Rows::fail(const QString& driverText, int code)
{
    sqlite3* h = m_stmt ? sqlite3_db_handle(m_stmt) : kept().handle;
    const char* databaseText = h ? sqlite3_errmsg(h) : sqlite3_errstr(code);
    m_error = errorText(driverText, databaseText);
    // As QSqlError::text() puts them.
    const QString db = QString::fromUtf8(databaseText);
    m_qtError = db.isEmpty() ? driverText : db + u' ' + driverText;
}

bool Rows::next()
{
    if (m_query)
        return m_error.isEmpty() && m_query->q.next();
    if (!m_stmt || !m_error.isEmpty())
        return false;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        std::fill(m_values.begin(), m_values.end(), nullptr);
        return true;
    }
    if (rc != SQLITE_DONE)
        fail(QStringLiteral("Unable to fetch row"), rc);
    return false;
}

Rows::Stored Rows::storedOfQuery(int column) const
{
    const QVariant v = m_query->q.value(column);
    if (v.isNull())
        return Stored::Null;
    switch (v.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Int:
            return Stored::Integer;
        case QMetaType::Double:
            return Stored::Real;
        case QMetaType::QByteArray:
            return Stored::Blob;
        default:
            return Stored::Text;
    }
}

QVariant Rows::valueOfQuery(int column) const
{
    return m_query->q.value(column);
}

std::optional<double> Rows::number(int column)
{
    bool ok = false;
    if (m_query) {
        const QVariant v = m_query->q.value(column);
        if (v.isNull())
            return std::nullopt;
        const double d = v.toDouble(&ok);
        return ok ? std::optional<double>(d) : std::nullopt;
    }
    switch (sqlite3_value_type(fetched(column))) {
        case SQLITE_NULL:
            return std::nullopt;
        case SQLITE_INTEGER:
            return double(sqlite3_value_int64(fetched(column)));
        case SQLITE_FLOAT:
            return sqlite3_value_double(fetched(column));
        default: {
            const double d = text(column).toDouble(&ok);
            return ok ? std::optional<double>(d) : std::nullopt;
        }
    }
}

QString Rows::text(int column)
{
    if (m_query) {
        const QVariant v = m_query->q.value(column);
        return v.isNull() ? QString() : v.toString();
    }
    sqlite3_value* value = fetched(column);
    if (sqlite3_value_type(value) == SQLITE_NULL)
        return QString();
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
    const int size = sqlite3_value_bytes(value);
    if (size_t(column) >= m_last.size())
        return QString::fromUtf8(bytes, size);
    Last& last = m_last[size_t(column)];
    if (last.set && last.bytes.size() == size_t(size) &&
        sameBytes(last.bytes.data(), bytes, size_t(size)))
        return last.text;
    last.bytes.assign(bytes, size_t(size));
    last.text = QString::fromUtf8(bytes, size);
    last.set = true;
    return last.text;
}

void Rows::addToOfQuery(int column, Sum& sum) const
{
    const QVariant v = m_query->q.value(column);
    if (v.isNull())
        return;
    ++sum.count;
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) {
        sum.addWhole(v.toLongLong());
        return;
    }
    sum.real += v.toDouble();
    sum.approximate = true;
}

QString Sum::overflowError()
{
    return errorText(QStringLiteral("Unable to fetch row"), "integer overflow");
}

QByteArrayView Rows::utf8(int column)
{
    if (m_query) {
        const QVariant v = m_query->q.value(column);
        if (v.isNull())
            return {};
        m_queryUtf8 = v.toString().toUtf8();
        return m_queryUtf8;
    }
    sqlite3_value* value = fetched(column);
    if (sqlite3_value_type(value) == SQLITE_NULL)
        return {};
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return {bytes, sqlite3_value_bytes(value)};
}

namespace {

// Plain ASCII widened into `out` as it is checked: a name is read once, not once to check and
// again to copy. False at a byte beyond ASCII, `out` then partly written. Overlapping steps
// cover the tail; nothing is read or written beyond `size`.
bool widenAscii(const char* in, int size, char16_t* out)
{
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const auto sixteen = [&](int at) {
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + at));
        if (_mm_movemask_epi8(b))
            return false;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), _mm_unpacklo_epi8(b, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at + 8), _mm_unpackhi_epi8(b, zero));
        return true;
    };
    const auto eight = [&](int at) {
        const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + at));
        if (_mm_movemask_epi8(b))
            return false;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), _mm_unpacklo_epi8(b, zero));
        return true;
    };
    if (size >= 16) {
        int i = 0;
        for (; i + 16 <= size; i += 16)
            if (!sixteen(i))
                return false;
        return i == size || sixteen(size - 16);
    }
    if (size >= 8)
        return eight(0) && eight(size - 8);
    const auto four = [&](int at) {
        qint32 word;
        std::memcpy(&word, in + at, sizeof word);
        const __m128i b = _mm_cvtsi32_si128(word);
        if (_mm_movemask_epi8(b))
            return false;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + at), _mm_unpacklo_epi8(b, zero));
        return true;
    };
    if (size >= 4)
        return four(0) && four(size - 4);
#endif
    for (int i = 0; i < size; ++i) {
        const auto b = uchar(in[i]);
        if (b & 0x80)
            return false;
        out[i] = char16_t(b);
    }
    return true;
}

}  // namespace

void Rows::appendText(int column, QString& to)
{
    qsizetype used = to.size();
    appendText(column, to, used);
    to.resize(used);
}

namespace {

void grow(QString& to, qsizetype size)
{
    to.resize(std::max(size, 2 * to.size()));
}

// Room for `more` characters at `used` in `to`; growing is the rare case.
inline char16_t* roomAt(QString& to, qsizetype used, qsizetype more)
{
    if (to.size() - used < more) [[unlikely]]
        grow(to, used + more);
    return reinterpret_cast<char16_t*>(to.data()) + used;
}

}  // namespace

void Rows::appendText(int column, QString& to, qsizetype& used)
{
    sqlite3_value* value = m_query ? nullptr : fetched(column);
    // Only a null (or no memory) gives no bytes: most texts need no look at the type.
    const auto* bytes = value ? reinterpret_cast<const char*>(sqlite3_value_text(value)) : nullptr;
    if (!bytes && (!value || sqlite3_value_type(value) == SQLITE_NULL)) {
        const QString t = text(column);
        std::copy_n(t.utf16(), t.size(), roomAt(to, used, t.size()));
        used += t.size();
        return;
    }
    const int size = sqlite3_value_bytes(value);
    if (widenAscii(bytes, size, roomAt(to, used, size))) {
        used += size;
        return;
    }
    // Decoded as QString::fromUtf8 decodes: no state kept between values, a leading BOM
    // dropped.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    auto* start = reinterpret_cast<QChar*>(roomAt(to, used, utf8.requiredSpace(size)));
    used += utf8.appendToBuffer(start, QByteArrayView(bytes, size)) - start;
}

TextPool::TextPool() : m_texts(1), m_bytes(1)
{
}

quint32 TextPool::add(const char* utf8, int size)
{
    if (const auto at = m_index.constFind(QByteArray::fromRawData(utf8, size));
        at != m_index.cend())
        return *at;
    const auto index = quint32(m_texts.size());
    QByteArray bytes(utf8, size);
    m_index.insert(bytes, index);
    m_bytes.push_back(std::move(bytes));
    m_texts.push_back(QString::fromUtf8(utf8, size));
    return index;
}

quint32 Rows::pooledOther(int column, TextPool& pool)
{
    if (m_query) {
        const QVariant v = m_query->q.value(column);
        if (v.isNull())
            return 0;
        const QByteArray bytes = v.toString().toUtf8();
        return pool.add(bytes.constData(), int(bytes.size()));
    }
    sqlite3_value* value = fetched(column);
    // No text is a null, or no memory for one.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
    if (!bytes && sqlite3_value_type(value) == SQLITE_NULL)
        return 0;
    const int size = sqlite3_value_bytes(value);
    if (size_t(column) >= m_lastPooled.size())
        return pool.add(bytes, size);
    return pooledAnew(column, pool, bytes, size);
}

quint32 Rows::pooledAnew(int column, TextPool& pool, const char* bytes, int size)
{
    const quint32 index = pool.add(bytes, size);
    m_lastPooled[size_t(column)] = {&pool, index, pool.m_bytes[index].constData(), size};
    return index;
}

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
    return h && db.connectionName() == connection().connectionName() ? h : nullptr;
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
        r.run();
        if (!r.ok() && error)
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
            r.run();
            if (!r.ok() && error)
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

namespace {

// "yyyy-MM-dd", alone or before " " or "T" and a plain time: the day read digit by digit. Any
// other text (a time zone, a date SQLite would carry into the next month) is left to SQLite.
std::optional<QDate> plainDay(const char* b, int size)
{
    const auto digit = [b](int i) { return b[i] >= '0' && b[i] <= '9'; };
    if (size < 10 || b[4] != '-' || b[7] != '-')
        return std::nullopt;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!digit(i))
            return std::nullopt;
    if (size > 10) {
        if (b[10] != ' ' && b[10] != 'T')
            return std::nullopt;
        // hh:mm, hh:mm:ss or hh:mm:ss.fff, hours below 24 and minutes and seconds below 60
        const int n = size - 11;
        const char* t = b + 11;
        const auto d = [t](int i) { return t[i] >= '0' && t[i] <= '9'; };
        if (n < 5 || !d(0) || !d(1) || t[2] != ':' || !d(3) || !d(4))
            return std::nullopt;
        if ((t[0] - '0') * 10 + (t[1] - '0') > 23 || t[3] > '5')
            return std::nullopt;
        if (n > 5) {
            if (n < 8 || t[5] != ':' || !d(6) || !d(7) || t[6] > '5')
                return std::nullopt;
            if (n > 8) {
                if (t[8] != '.' || n == 9)
                    return std::nullopt;
                for (int i = 9; i < n; ++i)
                    if (!d(i))
                        return std::nullopt;
            }
        }
    }
    const int year = (b[0] - '0') * 1000 + (b[1] - '0') * 100 + (b[2] - '0') * 10 + (b[3] - '0');
    const int month = (b[5] - '0') * 10 + (b[6] - '0');
    const int day = (b[8] - '0') * 10 + (b[9] - '0');
    const QDate d(year, month, day);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

// The day SQLite reads in a stored value: CAST(julianday(v) + 0.5 AS INTEGER) as a date.
QDate sqliteDay(sqlite3_stmt* row, sqlite3_value* value)
{
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(sqlite3_db_handle(row), "SELECT CAST(julianday(?) + 0.5 AS INTEGER)", -1,
                           &s, nullptr) != SQLITE_OK) {
        sqlite3_finalize(s);
        return {};
    }
    QDate d;
    sqlite3_bind_value(s, 1, value);
    if (sqlite3_step(s) == SQLITE_ROW && sqlite3_column_type(s, 0) != SQLITE_NULL)
        d = QDate::fromJulianDay(sqlite3_column_int64(s, 0));
    sqlite3_finalize(s);
    return d;
}

}  // namespace

QDate Rows::dayOther(int column)
{
    if (m_query) {
        const QVariant v = m_query->q.value(column);
        return v.isNull() ? QDate() : QDate::fromString(v.toString().left(10), Qt::ISODate);
    }
    sqlite3_value* value = fetched(column);
    if (sqlite3_value_type(value) == SQLITE_NULL)
        return {};
    return sqliteDay(m_stmt, value);
}

QDate Rows::dayAnew(int column, sqlite3_value* value, const char* bytes, int size)
{
    LastDay& last = m_lastDay[size_t(column)];
    const std::optional<QDate> plain = plainDay(bytes, size);
    last.day = plain ? *plain : sqliteDay(m_stmt, value);
    last.bytes.assign(bytes, size_t(size));
    last.set = true;
    return last.day;
}

bool write(QSqlDatabase& db, const QString& sql, const QVariantList& values, QString* error,
           qint64* changed)
{
    Rows r(db, sql, values);
    const bool ok = r.run();
    if (!ok && error)
        *error = r.error();
    if (ok && changed)
        *changed = r.changes();
    return ok;
}

QStringList tableNames(QSqlDatabase& db)
{
    if (!sqliteHandle(db))
        return db.isOpen() ? db.tables(QSql::Tables) : QStringList();
    QStringList names;
    Rows r(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' UNION ALL "
                              "SELECT name FROM sqlite_temp_master WHERE type = 'table'"));
    while (r.next())
        names << r.text(0);
    return names;
}

QVariant Rows::value(int column) const
{
    if (m_query)
        return m_query->q.value(column);
    sqlite3_value* v = fetched(column);
    switch (sqlite3_value_type(v)) {
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char*>(sqlite3_value_blob(v)),
                              sqlite3_value_bytes(v));
        case SQLITE_INTEGER:
            return qlonglong(sqlite3_value_int64(v));
        case SQLITE_FLOAT:
            return sqlite3_value_double(v);
        case SQLITE_NULL:
            return QVariant(QMetaType::fromType<QString>());
        default:
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                                     sqlite3_value_bytes(v));
    }
}

QString Rows::valueText(int column)
{
    switch (m_query ? Stored::Blob : stored(column)) {
        case Stored::Null:
            return QString();
        case Stored::Text:
            return text(column);
        default:
            return value(column).toString();
    }
}

QString Rows::queryText(int column)
{
    if (m_query || stored(column) != Stored::Text)
        return valueText(column);
    sqlite3_value* v = fetched(column);
    const auto* bytes = static_cast<const unsigned char*>(sqlite3_value_text(v));
    const int size = sqlite3_value_bytes(v);
    for (int i = 0; i < size; ++i)
        if (bytes[i] >= 0x80)
            return QString(static_cast<const QChar*>(sqlite3_value_text16(v)),
                           sqlite3_value_bytes16(v) / qsizetype(sizeof(QChar)));
    return text(column);
}

double Rows::valueReal(int column) const
{
    switch (m_query ? Stored::Blob : stored(column)) {
        case Stored::Null:
            return 0;
        case Stored::Integer:
            return double(sqlite3_value_int64(fetched(column)));
        case Stored::Real:
            return sqlite3_value_double(fetched(column));
        default:
            return value(column).toDouble();
    }
}

qint64 Rows::valueInteger(int column) const
{
    switch (m_query ? Stored::Blob : stored(column)) {
        case Stored::Null:
            return 0;
        case Stored::Integer:
            return sqlite3_value_int64(fetched(column));
        default:
            return value(column).toLongLong();
    }
}

int Rows::columnIndex(QLatin1String name) const
{
    if (m_query)
        return m_query->q.record().indexOf(name);
    if (!m_stmt)
        return -1;
    for (int i = 0; i < sqlite3_column_count(m_stmt); ++i)
        if (name.compare(QLatin1String(sqlite3_column_name(m_stmt, i)), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void finalizeKeptStatements()
{
    finalizeAll(kept());
    // The connection closes: the next one is given the row functions again.
    g_rowFunctionHandle = nullptr;
    g_madeFunctionHandle = nullptr;
    g_visitFunctionHandle = nullptr;
}

}  // namespace lekha::db
