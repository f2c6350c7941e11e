#include "engine/db/settings_row.h"

#include "engine/base/settings_values.h"
#include "engine/db/database.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>
#include <type_traits>

namespace lekha::config {

namespace {

QString sqlType(SettingType type)
{
    switch (type) {
        case SettingType::Integer:
            return QStringLiteral("INTEGER DEFAULT 0");
        case SettingType::Single:
        case SettingType::Number:
            return QStringLiteral("REAL DEFAULT 0");
        case SettingType::Text:
            return QStringLiteral("TEXT COLLATE NOCASE DEFAULT ' '");
    }
    return {};
}

// A new data file shows the GST registers and the warranty menu, and opens its main window at
// 1024 x 700 pixels; every other switch starts off.
QString seedDefault(const char* column)
{
    const QString name = QString::fromLatin1(column);
    if (name == QLatin1String("DSTOOL") || name == QLatin1String("D_wr_en"))
        return QStringLiteral("INTEGER DEFAULT 1");
    if (name == QLatin1String("s_height"))
        return QStringLiteral("INTEGER DEFAULT 10500");
    if (name == QLatin1String("s_WIDTH"))
        return QStringLiteral("INTEGER DEFAULT 15360");
    return {};
}

// The setting a stored value gives. A null, a value that is no number where a number is held,
// or a whole number that does not fit reads as 0 (empty text), never as whatever the setting
// held before: that may be another data file's.
template <class T>
T fromStored(const QVariant& value)
{
    if (value.isNull())
        return T{};
    if constexpr (std::is_same_v<T, QString>) {
        return value.toString();
    } else {
        bool ok = false;
        const double d = value.toDouble(&ok);
        if (!ok || !std::isfinite(d))
            return T{};
        if constexpr (std::is_same_v<T, qint16>) {
            // A fraction goes to the nearest whole number, a half to the even one; a value
            // that does not fit is not read at all rather than cut to fit.
            const double whole = std::nearbyint(d);
            if (whole < -32768.0 || whole > 32767.0)
                return T{};
            return static_cast<qint16>(whole);
        } else {
            return d;
        }
    }
}

void assign(const SettingColumn& column, const QVariant& value, Settings& g)
{
    std::visit(
        [&](auto member) {
            using T = std::remove_cvref_t<decltype(g.*member)>;
            g.*member = fromStored<T>(value);
        },
        column.member);
}

QVariant valueOf(const SettingColumn& column, const Settings& g)
{
    return std::visit(
        [&](auto member) {
            using T = std::remove_cvref_t<decltype(g.*member)>;
            // The SQLite driver binds a short as text; give it an int.
            if constexpr (std::is_same_v<T, qint16>)
                return QVariant(int(g.*member));
            else
                return QVariant::fromValue(g.*member);
        },
        column.member);
}

}  // namespace

QString createTableSql(const QString& table, const std::vector<SettingColumn>& columns)
{
    QStringList defs;
    for (const SettingColumn& c : columns) {
        const QString seeded = seedDefault(c.name);
        defs << QString::fromLatin1(c.name) + u' ' + (seeded.isEmpty() ? sqlType(c.type) : seeded);
    }
    return QStringLiteral("CREATE TABLE %1 (\n    %2\n)")
        .arg(db::quoted(table), defs.join(QStringLiteral(",\n    ")));
}

db::Result<void> readRow(QSqlDatabase& db, const QString& table,
                         const std::vector<SettingColumn>& columns, Settings& s)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    QString error;
    if (!db::run(q, QStringLiteral("SELECT * FROM %1").arg(db::quoted(table)), {}, &error))
        return db::Failure{error};
    if (!q.next())
        return db::allRead(q, &error) ? db::Result<void>() : db::Failure{error};
    const QSqlRecord record = q.record();
    for (const SettingColumn& c : columns) {
        const int index = record.indexOf(QString::fromLatin1(c.name));  // case-insensitive
        assign(c, index >= 0 ? q.value(index) : QVariant(), s);
    }
    return {};
}

db::Result<void> writeRow(QSqlDatabase& db, const QString& table,
                          const std::vector<SettingColumn>& columns, const Settings& s,
                          const QStringList& only)
{
    QStringList sets;
    QVariantList values;
    for (const SettingColumn& c : columns) {
        const QString name = QString::fromLatin1(c.name);
        if (!only.isEmpty() && !only.contains(name, Qt::CaseInsensitive))
            continue;
        sets << name + QStringLiteral(" = ?");
        values << valueOf(c, s);
    }
    if (sets.isEmpty())
        return {};
    QSqlQuery q(db);
    QString error;
    if (!db::run(q, QStringLiteral("UPDATE %1 SET %2").arg(db::quoted(table), sets.join(u", ")),
                 values, &error))
        return db::Failure{error};
    if (q.numRowsAffected() == 0)
        return db::Failure{QStringLiteral("The data file has no %1 row.").arg(table)};
    return {};
}

}  // namespace lekha::config
