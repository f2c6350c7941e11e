#pragma once

// What the document store tests share: the stored rows of tables as text, their counts, a batch
// row's column, a document's postings, the purchase side's accounts and a bill sundry.

#include "engine/books/ledger.h"
#include "engine/db/database.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document.h"
#include "support/ledger_fixture.h"
#include "support/process_books.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <initializer_list>
#include <utility>
#include <vector>

namespace lekha::test {

// The rows a query returns, each as `prefix` and its cells joined by '|'.
inline QStringList queryRows(QSqlDatabase db, const QString& sql, const QVariantList& values = {},
                             const QString& prefix = {})
{
    QStringList rows;
    QSqlQuery q(db);
    EXPECT_TRUE(q.prepare(sql));
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values[i]);
    EXPECT_TRUE(q.exec());
    // record() builds a fresh record each call: once a query, not once a cell.
    const int columns = q.record().count();
    while (q.next()) {
        QStringList cells;
        if (!prefix.isEmpty())
            cells << prefix;
        for (int i = 0; i < columns; ++i)
            cells << q.value(i).toString();
        rows << cells.join(u'|');
    }
    return rows;
}

// Every row of the year's `tables`, as text, in stored order.
inline QStringList tableRows(TestDataFile& file, std::initializer_list<const char*> tables)
{
    QStringList rows;
    for (const char* base : tables) {
        const QString name = QString::fromLatin1(base);
        rows += queryRows(file.db(),
                          QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(db::yt(name)), {},
                          name);
    }
    return rows;
}

// The stored rows of document `number` of `kind`: its lines, header, sundries, information and
// notes, and its postings with the payments.
QStringList documentRows(TestDataFile& file, const entry::DocKind& kind, qint64 number);

// Every row of every table of the file `db` is open on, as text, each table in stored order.
inline QStringList everyTableRows(QSqlDatabase db)
{
    QStringList rows;
    const QStringList tables = queryRows(
        db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    for (const QString& name : tables)
        rows += queryRows(db,
                          QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(db::quoted(name)),
                          {}, name);
    return rows;
}

inline QStringList everyTableRows(TestDataFile& file)
{
    return everyTableRows(file.db());
}

// How many rows of the year's table `base` meet `where`.
inline int rowCount(TestDataFile& file, const char* base,
                    const QString& where = QStringLiteral("1 = 1"))
{
    return file
        .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2")
                    .arg(db::yt(QString::fromLatin1(base)), where))
        .toInt();
}

// One column of a product's batch row.
inline QVariant batchColumn(TestDataFile& file, const QString& item, const QString& batch,
                            const char* column)
{
    return file.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE SG_NAME = ? AND BATCH = ?")
                           .arg(QString::fromLatin1(column), db::yt("SCHEEMS")),
                       {item, batch});
}

// The postings stored for one document.
inline std::vector<books::Posting> storedPostings(TestDataFile& file, books::LedgerKey key,
                                                  qint64 number, const char* type)
{
    QSqlDatabase db = file.db();
    return books::readPostings(test::workingBooks(), {key, number, type}).value();
}

// A supplier (Gupta Traders), the cash account and the purchase account.
inline void addPurchaseAccounts(TestDataFile& file)
{
    for (const auto& [name, group] :
         {std::pair{"Gupta Traders", "Sundry Creditors"}, std::pair{"CASH", "Cash in Hands"},
          std::pair{"Purchase Account", "Purchase Account"}})
        addAccount(file, QString::fromLatin1(name), 0, 0, QString::fromLatin1(group));
}

// An additive sundry of an absolute amount.
inline entry::SundryRow freight(double amount)
{
    entry::SundryRow s;
    s.sun_name = QStringLiteral("Freight");
    s.sun_amt = amount;
    s.sun_type = QStringLiteral("Additive");
    s.sun_ef = QStringLiteral("Absolute");
    return s;
}

// Sundry rows as a recall gives them back: an empty third cell holds the blank its save stored.
inline std::vector<entry::SundryRow> recalledSundries(std::vector<entry::SundryRow> rows)
{
    for (entry::SundryRow& s : rows)
        if (s.mark.isEmpty())
            s.mark = QStringLiteral(" ");
    return rows;
}

// A deducting sundry of an absolute amount.
inline entry::SundryRow cashDiscount(double amount)
{
    entry::SundryRow s;
    s.sun_name = QStringLiteral("Cash Discount");
    s.sun_amt = amount;
    s.sun_type = QStringLiteral("Substractive");
    s.sun_ef = QStringLiteral("Absolute");
    return s;
}

}  // namespace lekha::test
