#pragma once

// An order billed as the sale window bills it: the order loaded into a new bill by its number,
// the bill worked out and saved by the sale store, which marks the order billed.

#include "engine/entry/doc_kinds.h"
#include "engine/entry/document_store.h"
#include "engine/entry/order_to_bill.h"
#include "engine/entry/totals.h"
#include "support/test_settings.h"
#include "support/made_masters.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QString>
#include <QTime>

namespace lekha::test {

inline void billOrder(qint64 order, qint64 bill, const QDate& date,
                      const QString& saleType = QStringLiteral("SGST"))
{
    const entry::OrderLoad taken = entry::loadOrder(test::workingBooks(), QString::number(order),
                                                    entry::kSaleKind, saleType, 0);
    ASSERT_EQ(taken.status, entry::OrderLoad::Loaded) << taken.message.toStdString();
    entry::Document d;
    d.header.number = bill;
    d.header.date = date;
    d.header.saleType = saleType;
    entry::takeOrder(d, taken);
    ASSERT_EQ(entry::calculate(d, entry::kSaleKind), std::nullopt);
    holdProductsOf(d);
    const entry::SaveResult saved =
        entry::DocumentStore(entry::kSaleKind, test::programContext()).save(d, QTime(10, 0));
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
}

}  // namespace lekha::test
