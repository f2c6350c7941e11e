#pragma once

// A purchase return saved by the store as the window saves it, to the supplier Star Agency, who
// was owed 1,000.00 before it.

#include "engine/db/database.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document.h"
#include "invoice_checks.h"
#include "support/ledger_fixture.h"
#include "support/sale_books.h"

#include <gtest/gtest.h>

namespace lekha::test {

inline void addSupplierOwed(SaleBooks& books, double owed)
{
    addAccount(books.file, QStringLiteral("Star Agency"), 0, owed,
               QStringLiteral("Sundry Creditors"));
}

// Return `number` of `pens` lines of Pen (2 at 50, 12 % tax) of the sale type, saved.
inline void storePurchaseReturn(qint64 number, const QString& saleType, int pens = 1)
{
    std::vector<entry::Line> lines;
    for (int n = 0; n < pens; ++n)
        lines.push_back(saleLine("Pen", 2, 50, 12, 0, "B1", saleType));
    entry::Document doc = saleBill(number, std::move(lines), saleType);
    doc.party.name = QStringLiteral("Star Agency");
    const entry::SaveResult saved = storeAs(entry::kPurchaseReturnKind, doc);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
}

}  // namespace lekha::test
