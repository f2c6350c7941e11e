#include "engine/masters/account_lookups.h"

#include "engine/db/database.h"

#include <QSqlQuery>

namespace lekha::masters {

namespace {

QStringList firstColumn(const QString& sql)
{
    QStringList names;
    QSqlQuery q(db::connection());
    if (db::run(q, sql))
        while (q.next())
            names << q.value(0).toString();
    if (!db::allRead(q))
        return {};
    return names;
}

// The first row whose first column equals `name`, its columns as texts.
std::optional<QStringList> firstRow(const QString& sql, const QString& name, int columns)
{
    QSqlQuery q(db::connection());
    if (!db::run(q, sql, {name}) || !q.next())
        return std::nullopt;
    QStringList values;
    for (int i = 0; i < columns; ++i)
        values << q.value(i).toString();
    return values;
}

}  // namespace

QStringList accountGroupNames()
{
    return firstColumn(QStringLiteral("SELECT NAME FROM GP ORDER BY NAME"));
}

std::optional<AccountGroup> findAccountGroup(const QString& name)
{
    const auto row =
        firstRow(QStringLiteral("SELECT NAME, a_group, O_GROUP FROM GP WHERE NAME = ?"), name, 3);
    if (!row)
        return std::nullopt;
    return AccountGroup{row->at(0), row->at(1), row->at(2)};
}

QStringList districtNames()
{
    return firstColumn(QStringLiteral("SELECT WT_NAME FROM WTM ORDER BY WT_NAME"));
}

std::optional<District> findDistrict(const QString& name)
{
    const auto row = firstRow(
        QStringLiteral("SELECT WT_NAME, WR_NAME, WR_NO FROM WTM WHERE WT_NAME = ?"), name, 3);
    if (!row)
        return std::nullopt;
    return District{row->at(0), row->at(1), row->at(2)};
}

QStringList productGroupNames()
{
    return firstColumn(
        QStringLiteral("SELECT FEENAME FROM %1 ORDER BY FEENAME").arg(db::yt("FEEN")));
}

std::optional<QString> findProductGroup(const QString& name)
{
    const auto row = firstRow(
        QStringLiteral("SELECT FEENAME FROM %1 WHERE FEENAME = ?").arg(db::yt("FEEN")), name, 1);
    if (!row)
        return std::nullopt;
    return row->at(0);
}

}  // namespace lekha::masters
