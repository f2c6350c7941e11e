#pragma once

#include "engine/db/database.h"
#include "engine/masters/master_opening.h"
#include "engine/masters/product.h"
#include "support/process_books.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace lekha::test {

// A product as a shop would type it, with one unit.
inline masters::ProductEntry product(const QString& code, const QString& name)
{
    masters::ProductEntry e;
    e.code = code;
    e.name = name;
    e.group = QStringLiteral("Grocery");
    e.price = QStringLiteral("45");
    e.tax = QStringLiteral("5");
    e.opStock = QStringLiteral("10");
    e.discount = QStringLiteral("0");
    e.unit = QStringLiteral("KG");
    e.brand = QStringLiteral("Sunrise");
    e.reorder = QStringLiteral("2");
    e.altUnit = QStringLiteral("KG");
    e.factor = QStringLiteral("1");
    e.convType = QStringLiteral(" ");
    e.altOpStock = QStringLiteral("0");
    e.opValue = QStringLiteral("450");
    e.hsn = QStringLiteral("1006");
    e.stockItem = QStringLiteral("Y");
    e.mrp = QStringLiteral("50");
    return e;
}

// The product rows in stored column order, each as "col|col|...".
inline QStringList productRows()
{
    return rowTexts(
        QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(db::yt(QStringLiteral("SCHEEM"))));
}

// One line of `item` in each table a product's name is carried into, numbered `billNo`: a
// purchase (bringing in its serial SN<billNo>), sale, sales return, purchase return, stock in and
// stock out of one piece in its blank batch, an order, a warranty claim, a credit and a debit note
// under a payment type of its name, saved through their stores; and a line of PURCHASE, which no
// window writes.
void seedProductLines(TestDataFile& file, const QString& item, int billNo);

// The opening stock of every product written into the master by SQL without batch rows,
// carried into its blank batch row as the product master carries what it saves.
inline void masterOpeningsInBatchRows()
{
    QSqlDatabase db = db::connection();
    QSqlQuery q(db);
    EXPECT_TRUE(
        db::run(q,
                QStringLiteral("SELECT SG_NAME FROM %1 p WHERE NOT EXISTS (SELECT 1 "
                               "FROM %2 s WHERE s.SG_NAME = p.SG_NAME)")
                    .arg(db::yt(QStringLiteral("SCHEEM")), db::yt(QStringLiteral("SCHEEMS"))),
                {}, nullptr));
    QStringList products;
    while (q.next())
        products << q.value(0).toString();
    q.finish();
    for (const QString& name : products)
        EXPECT_TRUE(years::moveMasterOpening(test::workingBooks(), name, 0));
}

// The names in the line, batch and serial tables, table by table: "SALES:A,B" ...
inline QStringList productNamesInBooks()
{
    QStringList out;
    auto namesIn = [&](const QString& base, const char* column) {
        QSqlQuery q(db::connection());
        EXPECT_TRUE(db::run(q,
                            QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                .arg(QString::fromLatin1(column), db::yt(base)),
                            {}, nullptr));
        QStringList names;
        while (q.next())
            names << q.value(0).toString();
        out << base + u':' + names.join(u',');
    };
    for (const QString& lines : masters::productLineTables())
        namesIn(lines, "ITEM");
    namesIn(QStringLiteral("SCHEEMS"), "SG_NAME");
    namesIn(QStringLiteral("SCHEEM_SL"), "SG_NAME");
    return out;
}

// productNamesInBooks() when every table holds `names` in that order.
inline QStringList everyBookNames(const QString& names)
{
    QStringList out;
    for (const QString& lines : masters::productLineTables())
        out << lines + u':' + names;
    out << QStringLiteral("SCHEEMS:") + names << QStringLiteral("SCHEEM_SL:") + names;
    return out;
}

}  // namespace lekha::test
