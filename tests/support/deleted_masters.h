#pragma once

// Masters taken away as the shop takes them away: by the master windows' own DELETE, never by
// rows deleted behind them, so that a test meets what the program leaves.

#include "engine/masters/account.h"
#include "engine/masters/code_master.h"
#include "engine/masters/product.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

namespace lekha::test {

namespace detail {

// The given columns of every row of the year's table of `base`, as texts.
inline std::vector<QStringList> yearRows(const db::Books& books, const char* base,
                                         const QStringList& columns)
{
    QSqlQuery q(books.db());
    std::vector<QStringList> rows;
    const QString sql =
        QStringLiteral("SELECT %1 FROM %2")
            .arg(columns.join(QStringLiteral(", ")), books.table(QString::fromLatin1(base)));
    if (!q.exec(sql)) {
        ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
        return rows;
    }
    while (q.next()) {
        QStringList row;
        for (int i = 0; i < columns.size(); ++i)
            row << q.value(i).toString();
        rows.push_back(row);
    }
    return rows;
}

inline bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace detail

// The accounts `picked` takes by their name and group, each deleted by the account master's
// DELETE (which refuses an account with postings).
inline void deleteAccountsWhere(
    const std::function<bool(const QString& name, const QString& group)>& picked)
{
    const db::Books books = workingBooks();
    for (const QStringList& row : detail::yearRows(
             books, "ACCOUNT",
             {QStringLiteral("NAME"), QStringLiteral("ENTRY_TY"), QStringLiteral("AC_GROUP")})) {
        if (!picked(row[0], row[2]))
            continue;
        const masters::DeleteResult r = masters::deleteAccount(books, row[0], row[1]);
        EXPECT_EQ(r.outcome, masters::DeleteOutcome::Deleted)
            << row[0].toStdString() << ": " << r.error.toStdString();
    }
}

// Every account of the working year, the file's own ones (CASH, the sales and tax accounts) too.
inline void deleteAccounts()
{
    deleteAccountsWhere([](const QString&, const QString&) { return true; });
}

// The account of that name, letter case not counting.
inline void deleteAccount(const QString& name)
{
    deleteAccountsWhere(
        [&](const QString& stored, const QString&) { return detail::sameName(stored, name); });
}

// Every account of one of the groups.
inline void deleteAccountsOfGroups(const QStringList& groups)
{
    deleteAccountsWhere(
        [&](const QString&, const QString& group) { return groups.contains(group); });
}

// Every account but those named.
inline void deleteAccountsBut(const QStringList& kept)
{
    deleteAccountsWhere([&](const QString& name, const QString&) {
        return !kept.contains(name, Qt::CaseInsensitive);
    });
}

// The products `picked` takes by their code and name, each deleted by the product master's
// DELETE (its lines keep its name; its batch rows stay).
inline void deleteProductsWhere(
    const std::function<bool(const QString& code, const QString& name)>& picked,
    const db::Books& books = workingBooks())
{
    QStringList names;
    for (const QStringList& row :
         detail::yearRows(books, "SCHEEM", {QStringLiteral("SG_CODE"), QStringLiteral("SG_NAME")}))
        if (picked(row[0], row[1]) && !names.contains(row[1], Qt::CaseInsensitive))
            names << row[1];
    for (const QString& name : names) {
        const masters::ProductResult r = masters::deleteProduct(books, name);
        EXPECT_EQ(r.outcome, masters::Outcome::Done)
            << name.toStdString() << ": " << r.message.toStdString() << " "
            << r.error.toStdString();
    }
}

// Every product of the working year.
inline void deleteProducts()
{
    deleteProductsWhere([](const QString&, const QString&) { return true; });
}

// The product of that name, letter case not counting.
inline void deleteProduct(const QString& name, const db::Books& books = workingBooks())
{
    deleteProductsWhere(
        [&](const QString&, const QString& stored) { return detail::sameName(stored, name); },
        books);
}

// The entry of that name, deleted by its code master's DELETE (a product group's by its name).
inline void deleteCode(masters::CodeMaster kind, const QString& name)
{
    const db::Books books = workingBooks();
    const auto found = masters::findByName(books, kind, name);
    ASSERT_TRUE(found) << found.error().toStdString();
    ASSERT_TRUE(found->has_value()) << name.toStdString() << " is no entry of the master";
    const masters::Result r = kind == masters::CodeMaster::ProductGroup
                                  ? masters::removeGroup(books, **found)
                                  : masters::remove(books, kind, **found);
    EXPECT_EQ(r.outcome, masters::Outcome::Done)
        << name.toStdString() << ": " << r.message.toStdString();
}

// Every entry of a code master, each deleted as above.
inline void deleteCodes(masters::CodeMaster kind)
{
    const auto names = masters::allNames(workingBooks(), kind);
    ASSERT_TRUE(names) << names.error().toStdString();
    QStringList once;
    for (const QString& name : *names)
        if (!once.contains(name, Qt::CaseInsensitive))
            once << name;
    for (const QString& name : once)
        deleteCode(kind, name);
}

}  // namespace lekha::test
