/*
 * Gives a column as a QVariant, or as text, a double or an integer under QVariant's conversion
 * rules. The typed readers take the common stored types straight from SQLite and leave the rest to
 * value(). On a QtSql statement they switch on Stored::Blob without asking for the type, which
 * leads to that same fallback.
 */
#include "engine/db/rows.h"
#include "engine/db/rows_internal.h"

#include <sqlite3.h>

#include <QSqlQuery>
#include <QSqlRecord>

// A row's values as QtSql's SQLite driver gives them, for the readers that took QVariants, and
// the same through QtSql itself off SQLite.

namespace lekha::db {

// Null is tested first because a null QVariant still carries a type and would pass for a value of
// it.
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

QVariant Rows::value(int column) const
{
    if (m_query)
        return m_query->q.value(column);
    sqlite3_value* v = fetched(column);
    switch (sqlite3_value_type(v)) {
        case SQLITE_BLOB:
            // QByteArray copies the bytes, so the variant outlives the row.
            return QByteArray(static_cast<const char*>(sqlite3_value_blob(v)),
                              sqlite3_value_bytes(v));
        case SQLITE_INTEGER:
            return qlonglong(sqlite3_value_int64(v));
        case SQLITE_FLOAT:
            return sqlite3_value_double(v);
        case SQLITE_NULL:
            // A null of type QString: isNull() holds, yet it converts to an empty text or 0.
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

// Plain ASCII goes through text() and its memory of the last value; anything else is decoded by
// SQLite's own UTF-16 conversion.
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

// Null and text that is no number both give 0; number() tells them from a stored 0.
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
            // QVariant rounds a real where an SQL cast would cut it: 2.6 gives 3.
            return value(column).toLongLong();
    }
}

// The first match wins when names repeat, and -1 means no such column or no statement.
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

int Rows::columnCount() const
{
    if (m_query)
        return m_query->q.record().count();
    return m_stmt ? sqlite3_column_count(m_stmt) : 0;
}

}  // namespace lekha::db
