#pragma once

// Masters made as the shop makes them: through the master windows' own saves, never by rows
// written behind them, so that a test meets the rows the program writes.

#include "engine/db/database.h"
#include "engine/entry/document.h"
#include "engine/entry/line_dialogs.h"
#include "engine/masters/product.h"
#include "support/own_context.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <QString>

#include <initializer_list>

namespace lekha::test {

// A product as the product master's SAVE stores it: what a test leaves out is what a clerk
// leaves out (no price, tax, MRP or stock; the master's blanks and zeros), one unit.
struct MadeProduct {
    QString code;
    QString name;
    double price = 0;
    double discount = 0;
    double tax = 0;
    double opening = 0;
    QString stockItem = QStringLiteral("Y");
    QString unit = QStringLiteral("PCS");
    QString group = QStringLiteral("GENERAL");
    QString brand = QStringLiteral("GENERAL");
    double mrp = 0;
    QString hsn;
    QString altUnit;  // the unit again when empty
    double factor = 1;
    QString convType;
    double openingValue = 0;
    double reorder = 0;
};

inline MadeProduct madeProduct(const QString& code, const QString& name)
{
    MadeProduct p;
    p.code = code;
    p.name = name;
    return p;
}

inline masters::ProductEntry productEntry(const MadeProduct& p)
{
    masters::ProductEntry e;
    e.code = p.code;
    e.name = p.name;
    e.group = p.group;
    e.price = QString::number(p.price, 'g', 15);
    e.tax = QString::number(p.tax, 'g', 15);
    e.discount = QString::number(p.discount, 'g', 15);
    e.opStock = QString::number(p.opening, 'g', 15);
    e.unit = p.unit;
    e.brand = p.brand;
    e.altUnit = p.altUnit.isEmpty() ? p.unit : p.altUnit;
    e.factor = QString::number(p.factor, 'g', 15);
    e.convType = p.convType;
    e.opValue = QString::number(p.openingValue, 'g', 15);
    e.stockItem = p.stockItem;
    e.mrp = QString::number(p.mrp, 'g', 15);
    e.hsn = p.hsn;
    e.reorder = QString::number(p.reorder, 'g', 15);
    return e;
}

// Checked and saved as the master's SAVE does; its opening stock goes into the blank batch row.
// In the working year unless `books` name another.
inline void addProduct(const MadeProduct& p, const db::Books& books = test::workingBooks())
{
    masters::ProductEntry e = productEntry(p);
    const masters::ProductResult checked = masters::checkProductFields(e);
    ASSERT_EQ(checked.outcome, masters::Outcome::Done) << checked.message.toStdString();
    const masters::ProductResult saved = masters::saveProduct(books, e);
    EXPECT_EQ(saved.outcome, masters::Outcome::Done)
        << p.name.toStdString() << ": " << saved.message.toStdString() << " "
        << saved.error.toStdString();
}

// The product saved as the master's SAVE saves a new one or, where the data file holds one of its
// name already, as its update saves it.
inline void putProduct(const MadeProduct& p, const db::Books& books = test::workingBooks())
{
    const auto held = masters::productByName(books, p.name);
    ASSERT_TRUE(held) << held.error().toStdString();
    if (!*held) {
        addProduct(p, books);
        return;
    }
    masters::ProductEntry e = productEntry(p);
    const masters::ProductResult checked = masters::checkProductFields(e);
    ASSERT_EQ(checked.outcome, masters::Outcome::Done) << checked.message.toStdString();
    const masters::ProductResult saved = masters::updateProduct(books, p.name, e);
    EXPECT_EQ(saved.outcome, masters::Outcome::Done) << saved.message.toStdString();
}

// Products of the names a test's lines are typed with, each coded by its name in capitals, in
// PCS, no stock opened: the data file holds what the lines name.
inline void addProducts(std::initializer_list<const char*> names,
                        const db::Books& books = test::workingBooks())
{
    for (const char* name : names) {
        const QString product = QString::fromLatin1(name);
        addProduct(madeProduct(product.toUpper(), product), books);
    }
}

// The products of these names, where the data file does not hold them yet, saved as items
// whose stock no save checks (as a line of a product the master does not hold was taken): a
// store saves no line of a product the file does not hold.
inline void holdProducts(const QStringList& names, const db::Books& books = test::workingBooks())
{
    for (const QString& typed : names) {
        const QString name = typed.trimmed();
        if (name.isEmpty())
            continue;
        const auto held = masters::productByName(books, name);
        ASSERT_TRUE(held) << held.error().toStdString();
        if (*held)
            continue;
        MadeProduct p = madeProduct(name.toUpper(), name);
        p.stockItem = QStringLiteral("N");
        addProduct(p, books);
    }
}

// The products a document's lines name, as holdProducts holds them.
inline void holdProductsOf(const entry::Document& doc,
                           const db::Books& books = test::workingBooks())
{
    QStringList names;
    for (int i = 0; i < doc.lineCount(); ++i)
        names << doc.lines[size_t(i)].ITEM;
    holdProducts(names, books);
}

// A batch of `item` with an opening stock of its own, saved as the batch opening-stock window
// saves a new batch (boxes left blank as it leaves them); the product master's opening rises by
// it. The blank batch is the product's own: its opening is the master's, raised there. In the
// working year unless `books` name another; its M R P as typed.
inline void addBatch(TestDataFile& file, const QString& item, const QString& batch, double opening,
                     const db::Books& books = test::workingBooks(), double mrp = 0)
{
    QSqlDatabase db = file.db();
    if (batch.trimmed().isEmpty()) {
        const auto stored = masters::productByName(books, item);
        ASSERT_TRUE(stored && *stored) << item.toStdString() << " is no product";
        masters::ProductEntry e = **stored;
        e.opStock = QString::number(e.opStock.toDouble() + opening, 'g', 15);
        const masters::ProductResult checked = masters::checkProductFields(e);
        ASSERT_EQ(checked.outcome, masters::Outcome::Done) << checked.message.toStdString();
        const masters::ProductResult r = masters::updateProduct(books, item, e);
        EXPECT_EQ(r.outcome, masters::Outcome::Done) << r.message.toStdString();
        return;
    }
    dialogs::BatchFields f;
    f.BATCH = batch;
    f.EXP_DT = f.MFG_DT = f.PACKING = QStringLiteral(" ");
    f.MRP = QString::number(mrp, 'g', 15);
    f.SALE_PRICE = QStringLiteral("0");
    const OwnContext own([books] { return books; });
    const auto failed = dialogs::saveBatchStock(own.context(), item, f, opening, 1, false);
    EXPECT_FALSE(failed) << item.toStdString() << " " << batch.toStdString() << ": "
                         << failed.value_or(QString()).toStdString();
}

}  // namespace lekha::test
