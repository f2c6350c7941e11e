/*
 * Turns a row's stored bytes into numbers, strings, UTF-8 views, pool indexes and days. The
 * readers branch on m_query first: a QtSql statement gives QVariants, otherwise fetched() gives
 * SQLite's own value. For SQLite rows, m_last, m_lastPooled and m_lastDay keep the latest bytes
 * and result of a column, and any such entry is valid only for a column below that vector's size.
 * Appending readers and the pool work on the raw UTF-8, so a QString is made only where a caller
 * or a new pool entry needs one.
 */
#include "engine/db/rows.h"
#include "engine/db/rows_internal.h"

#include <sqlite3.h>

#include <QDate>
#include <QHashFunctions>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Reading values out of a row: numbers, texts (with the pools that keep a repeated text once)
// and days.
namespace lekha::db {

using internal::errorText;

// Text must parse as a whole: "12.5" gives 12.5, while "12 kg" gives no number instead of the 12
// an SQL cast would read. Blobs take the same path as text.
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

// Null gives a null QString, stored empty text an empty one that is not null, so callers can tell
// them apart with isNull().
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
    // Asked after sqlite3_value_text, since that call may convert the value and so change its byte
    // count.
    const int size = sqlite3_value_bytes(value);
    if (size_t(column) >= m_last.size())
        return QString::fromUtf8(bytes, size);
    Last& last = m_last[size_t(column)];
    // `set` tells a fresh entry from a remembered empty text, both of which hold zero bytes;
    // without it a first empty text would come back as null.
    if (last.set && last.bytes.size() == size_t(size) &&
        sameBytes(last.bytes.data(), bytes, size_t(size)))
        return last.text;
    // The bytes are copied because SQLite's pointer does not outlive the row.
    last.bytes.assign(bytes, size_t(size));
    last.text = QString::fromUtf8(bytes, size);
    last.set = true;
    return last.text;
}

// Nulls are skipped and not counted. The values 5, null and 2.5 give a count of 2, with 5 added as
// a whole number and 2.5 to `real`; one such value is enough to mark the sum approximate. Text
// that is no number counts as a value and adds 0.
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

// Carries the same driver text as a failed step in readEach, so an overflowing sum reads like an
// error of the fetch.
QString Sum::overflowError()
{
    return errorText(QStringLiteral("Unable to fetch row"), "integer overflow");
}

// The view owns nothing: it must be used before the reader moves to another row. Null gives a null
// view.
QByteArrayView Rows::utf8(int column)
{
    if (m_query) {
        const QVariant v = m_query->q.value(column);
        if (v.isNull())
            return {};
        // One buffer serves every column here, so the next call ends the view an earlier one
        // returned.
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
    // Interleaving bytes with zeros makes UTF-16 units on this little-endian platform: 0x41
    // becomes 0x0041.
    const __m128i zero = _mm_setzero_si128();
    const auto sixteen = [&](int at) {
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + at));
        // The mask gathers the top bit of each byte, so it is nonzero as soon as one byte is
        // beyond ASCII.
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
        // For 20 bytes the loop does 0 to 15, then a step at 4 covers 4 to 19, writing 4 to 15
        // again with the same values.
        return i == size || sixteen(size - 16);
    }
    // Sizes 8 to 15 take two steps: for 11 bytes, 0 to 7 and 3 to 10.
    if (size >= 8)
        return eight(0) && eight(size - 8);
    const auto four = [&](int at) {
        qint32 word;
        // Copied rather than read through a cast pointer, as the address may not be aligned for an
        // integer.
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
    // With SSE2 only sizes 0 to 3 get here; without it, every size does.
    for (int i = 0; i < size; ++i) {
        const auto b = uchar(in[i]);
        if (b & 0x80)
            return false;
        out[i] = char16_t(b);
    }
    return true;
}

}  // namespace

// The other overload may leave `to` longer than its text, so the spare room is cut off afterwards.
void Rows::appendText(int column, QString& to)
{
    qsizetype used = to.size();
    appendText(column, to, used);
    to.resize(used);
}

namespace {

void grow(QString& to, qsizetype size)
{
    // At least doubling keeps many small appends from copying the whole string each time: from 100
    // characters, a need of 130 gives 200 and a need of 350 gives 350.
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

// Here the size of `to` is room and `used` is where its text ends; what lies beyond is undefined
// until the caller trims it. This lets a run of appends go without a resize for each.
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
    // `used` moves only on success, so what a failed attempt wrote is overwritten by the decoder
    // from the same place.
    if (widenAscii(bytes, size, roomAt(to, used, size))) {
        used += size;
        return;
    }
    // Decoded as QString::fromUtf8 decodes: no state kept between values, a leading BOM
    // dropped.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The room is asked for again because decoding may require more than `size`, and growing can
    // move the buffer.
    auto* start = reinterpret_cast<QChar*>(roomAt(to, used, utf8.requiredSpace(size)));
    used += utf8.appendToBuffer(start, QByteArrayView(bytes, size)) - start;
}

// Entry 0 is reserved for null and also marks a free slot in the table, so real texts are numbered
// from 1.
TextPool::TextPool() : m_texts(1), m_bytes(1)
{
}

namespace {

quint32 hashOf(const char* utf8, int size)
{
    return quint32(qHash(QByteArrayView(utf8, size), QHashSeed::globalSeed()));
}

}  // namespace

void TextPool::makeRoom()
{
    // At most half the slots are filled, so a probe always meets a free one. With 64 slots, the
    // table doubles when m_texts holds 32 entries, the reserved one included.
    if (2 * (m_texts.size() + 1) <= m_slots.size())
        return;
    // Sizes start at 64 and double, staying powers of two, which the mask needs in place of a
    // modulo.
    const size_t room = std::max<size_t>(64, 2 * m_slots.size());
    const std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(room));
    const size_t mask = m_slots.size() - 1;
    for (const Slot& slot : old) {
        if (slot.index == 0)
            continue;
        // The kept hash places the slot again without reading its text; no comparison is needed,
        // as the pool holds each text once.
        size_t at = slot.hash & mask;
        while (m_slots[at].index != 0)
            at = (at + 1) & mask;
        m_slots[at] = slot;
    }
}

quint32 TextPool::add(const char* utf8, int size)
{
    // Comes before the probe, since growing replaces the table and would make a found position
    // meaningless.
    makeRoom();
    const quint32 hash = hashOf(utf8, size);
    const size_t mask = m_slots.size() - 1;
    size_t at = hash & mask;
    for (; m_slots[at].index != 0; at = (at + 1) & mask) {
        const Slot& slot = m_slots[at];
        const QByteArray& bytes = m_bytes[slot.index];
        // The hash rules out most other texts cheaply, but only equal bytes prove a match. Size 0
        // skips memcmp, which must not be given a null pointer.
        if (slot.hash == hash && bytes.size() == size &&
            (size == 0 || std::memcmp(bytes.constData(), utf8, size_t(size)) == 0))
            return slot.index;
    }
    // Both lists grow together, so one index finds the bytes and the decoded text.
    const auto index = quint32(m_texts.size());
    m_slots[at] = {index, hash};
    m_bytes.emplace_back(utf8, size);
    m_texts.push_back(QString::fromUtf8(utf8, size));
    return index;
}

// Null is 0, while an empty text gets an index of its own.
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
    // The pool is remembered with the index, which means nothing in another pool. The pointer is
    // to the pool's own copy, as SQLite's bytes go with the row.
    m_lastPooled[size_t(column)] = {&pool, index, pool.m_bytes[index].constData(), size};
    return index;
}

namespace {

// "yyyy-MM-dd", alone or before " " or "T" and a plain time: the day read digit by digit. Any
// other text (a time zone, a date SQLite would carry into the next month) is left to SQLite.
std::optional<QDate> plainDay(const char* b, int size)
{
    const auto digit = [b](int i) { return b[i] >= '0' && b[i] <= '9'; };
    // The length is tested first, so the fixed positions below are within the text.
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
    // Digits alone do not make a day: 2023-02-30 is refused here, and SQLite then reads it as
    // 2023-03-02.
    if (!d.isValid())
        return std::nullopt;
    return d;
}

// The day SQLite reads in a stored value: CAST(julianday(v) + 0.5 AS INTEGER) as a date.
QDate sqliteDay(sqlite3_stmt* row, sqlite3_value* value)
{
    sqlite3_stmt* s = nullptr;
    // Preparing a statement for each value is slow, which is why dayAnew tries plainDay first.
    // Julian days begin at noon, hence the half: midnight of 2024-01-01 is 2460310.5 and gives
    // 2460311, the number QDate uses for that day.
    if (sqlite3_prepare_v2(sqlite3_db_handle(row), "SELECT CAST(julianday(?) + 0.5 AS INTEGER)", -1,
                           &s, nullptr) != SQLITE_OK) {
        sqlite3_finalize(s);
        return {};
    }
    QDate d;
    sqlite3_bind_value(s, 1, value);
    // julianday gives null for a text it cannot read, and the day then stays invalid.
    if (sqlite3_step(s) == SQLITE_ROW && sqlite3_column_type(s, 0) != SQLITE_NULL)
        d = QDate::fromJulianDay(sqlite3_column_int64(s, 0));
    sqlite3_finalize(s);
    return d;
}

}  // namespace

// Off SQLite only the first ten characters count, read as an ISO date, so a time or zone after
// them has no effect.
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
    // An invalid day is remembered like any other.
    last.day = plain ? *plain : sqliteDay(m_stmt, value);
    last.bytes.assign(bytes, size_t(size));
    last.set = true;
    return last.day;
}

}  // namespace lekha::db
