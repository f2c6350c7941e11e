/*
 * Answers the pick boxes with sorted name lists and with single records looked up by name. A
 * look-up passes through two helpers: firstRow fetches the record as plain texts, and made turns
 * them into the wanted type. Three outcomes stay apart all the way: a failure, no such row, and a
 * row. GP and WTM are read under their plain names, while FEEN is addressed through books.table.
 */
#include "engine/masters/account_lookups.h"

#include "engine/db/database.h"

#include <QSqlQuery>

namespace lekha::masters {

namespace {

// The first row whose first column equals `name`, its columns as texts; none when no row has it.
db::Result<std::optional<QStringList>> firstRow(const db::Books& books, const QString& sql,
                                                const QString& name, int columns)
{
    // The count in columns must equal the number of columns the SELECT names, because the callers'
    // lambdas index the texts without checking.
    QSqlQuery q(books.db());
    const db::Result<bool> found = db::firstRow(q, sql, {name});
    if (!found)
        return found.failure();
    // An empty optional inside a successful result means the read worked and found nothing.
    if (!*found)
        return std::optional<QStringList>();
    QStringList values;
    for (int i = 0; i < columns; ++i)
        values << q.value(i).toString();
    return std::optional(values);
}

// The row `read` found made into a T by `make`; none or the failure as it came.
template <class T, class Make>
db::Result<std::optional<T>> made(const db::Result<std::optional<QStringList>>& read, Make make)
{
    // The failure is tested before the optional is opened; the double dereference below relies on
    // both tests having passed.
    if (!read)
        return read.failure();
    if (!*read)
        return std::optional<T>();
    return std::optional<T>(make(**read));
}

}  // namespace

db::Result<QStringList> accountGroupNames(const db::Books& books)
{
    return db::firstColumnTexts(
        "The account groups", QStringLiteral("SELECT NAME FROM GP ORDER BY NAME"), {}, books.db());
}

db::Result<std::optional<AccountGroup>> findAccountGroup(const db::Books& books,
                                                         const QString& name)
{
    // The texts arrive in SELECT order and fill the struct in declaration order, so the column
    // list and the members of AccountGroup have to be reordered together.
    return made<AccountGroup>(
        firstRow(books, QStringLiteral("SELECT NAME, a_group, O_GROUP FROM GP WHERE NAME = ?"),
                 name, 3),
        [](const QStringList& row) {
            return AccountGroup{row[0], row[1], row[2]};
        });
}

db::Result<QStringList> districtNames(const db::Books& books)
{
    return db::firstColumnTexts("The districts",
                                QStringLiteral("SELECT WT_NAME FROM WTM ORDER BY WT_NAME"), {},
                                books.db());
}

db::Result<std::optional<District>> findDistrict(const db::Books& books, const QString& name)
{
    // As for the account group, the SELECT order must follow the members of District.
    return made<District>(
        firstRow(books, QStringLiteral("SELECT WT_NAME, WR_NAME, WR_NO FROM WTM WHERE WT_NAME = ?"),
                 name, 3),
        [](const QStringList& row) {
            return District{row[0], row[1], row[2]};
        });
}

db::Result<QStringList> productGroupNames(const db::Books& books)
{
    return db::firstColumnTexts(
        "The product groups",
        QStringLiteral("SELECT FEENAME FROM %1 ORDER BY FEENAME").arg(books.table("FEEN")), {},
        books.db());
}

db::Result<std::optional<QString>> findProductGroup(const db::Books& books, const QString& name)
{
    // The text returned is the one read from the table, not the name passed in.
    return made<QString>(
        firstRow(
            books,
            QStringLiteral("SELECT FEENAME FROM %1 WHERE FEENAME = ?").arg(books.table("FEEN")),
            name, 1),
        [](const QStringList& row) { return row[0]; });
}

}  // namespace lekha::masters
