#pragma once

// Masters made through the stores themselves, for the tests that need a figure the window's
// checks would change on the way (a negative price, a rate beyond a hundred, an untrimmed text)
// or a batch with its own dates and prices: the rows are still the ones the stores write.

#include "engine/entry/line_dialogs.h"
#include "engine/masters/account.h"
#include "engine/masters/product.h"
#include "support/made_masters.h"
#include "support/own_context.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <QString>

namespace lekha::test {

// Saved by the product master's store as given, without the window's checks.
inline void storeProduct(const MadeProduct& p)
{
    masters::ProductEntry e = productEntry(p);
    // The boxes the check would fill, filled as it fills them.
    for (QString* box : {&e.reorder, &e.altOpStock})
        if (box->isEmpty())
            *box = QStringLiteral("0");
    const masters::ProductResult saved = masters::saveProduct(workingBooks(), e);
    EXPECT_EQ(saved.outcome, masters::Outcome::Done)
        << p.name.toStdString() << ": " << saved.message.toStdString() << " "
        << saved.error.toStdString();
}

// A product with its price and tax rate, saved as the product master's SAVE stores it.
inline void addPricedProduct(const QString& code, const QString& name, double price, double tax)
{
    MadeProduct p = madeProduct(code, name);
    p.price = price;
    p.tax = tax;
    addProduct(p);
}

// A batch of `item` as the batch opening-stock window saves it: its dates (mm/yy), prices and
// packing as typed, a blank box as one space.
struct MadeBatch {
    QString batch;
    double stock = 0;
    QString expiry = QStringLiteral(" ");
    QString made = QStringLiteral(" ");
    double mrp = 0;
    double salePrice = 0;
    QString packing = QStringLiteral(" ");
};

inline void addStockBatch(const QString& item, const MadeBatch& b)
{
    dialogs::BatchFields f;
    f.BATCH = b.batch;
    f.EXP_DT = b.expiry;
    f.MFG_DT = b.made;
    f.PACKING = b.packing;
    f.MRP = QString::number(b.mrp, 'g', 15);
    f.SALE_PRICE = QString::number(b.salePrice, 'g', 15);
    const OwnContext own;
    const auto failed = dialogs::saveBatchStock(own.context(), item, f, b.stock, 1, false);
    EXPECT_FALSE(failed) << item.toStdString() << " " << b.batch.toStdString() << ": "
                         << failed.value_or(QString()).toStdString();
}

// A stored account's debit opening changed as the account master's save stores it.
inline void saveOpening(const QString& name, double opBal)
{
    const auto stored = masters::loadAccount(workingBooks(), name);
    ASSERT_TRUE(stored && *stored) << name.toStdString();
    masters::Account row = (*stored)->row;
    row.OP_BAL = opBal;
    row.ADC = QStringLiteral("D");
    EXPECT_EQ(test::told(masters::saveAccount(workingBooks(), row, row.NAME)), QString());
}

// A stored account renamed as the account master's save renames it.
inline void renameAccount(const QString& name, const QString& newName)
{
    const auto stored = masters::loadAccount(workingBooks(), name);
    ASSERT_TRUE(stored && *stored) << name.toStdString();
    masters::Account row = (*stored)->row;
    row.NAME = newName;
    EXPECT_EQ(test::told(masters::saveAccount(workingBooks(), row, name)), QString());
}

}  // namespace lekha::test
