#pragma once

// Serial numbers as the shop's bills leave them: bought on a purchase, sold on a sale bill, each
// bill saved by its store. The caller has made the product and the parties.

#include "engine/entry/doc_kinds.h"
#include "engine/entry/document_store.h"
#include "support/test_settings.h"
#include "support/sale_books.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace lekha::test {

// A product's serial numbers on one line, in its own (blank) batch unless one is named.
struct SerialLine {
    QString item;
    QStringList numbers;
    QString batch = QStringLiteral(" ");
};

// The line of `s`: as many units as numbers, at 10.
inline entry::Line serialLine(const SerialLine& s)
{
    entry::Line l = saleLine(s.item, double(s.numbers.size()), 10, 0);
    l.serials = s.numbers;
    l.P_SL_NO = true;
    l.BATCH = s.batch;
    return l;
}

// A line for each of `lines` on document `number` of `kind` to `party`, saved by the kind's
// store; the party's address lines typed over the bill's own when given.
inline void storeSerialLines(const entry::DocKind& kind, qint64 number, const QString& party,
                             const std::vector<SerialLine>& lines, const QDate& date = kSaleDate,
                             const std::optional<std::array<QString, 3>>& address = std::nullopt)
{
    std::vector<entry::Line> typed;
    for (const SerialLine& s : lines)
        typed.push_back(serialLine(s));
    entry::Document d = saleBill(number, std::move(typed));
    d.header.date = date;
    d.party.name = party;
    if (address)
        d.party.address = *address;
    const entry::SaveResult r = entry::DocumentStore(kind, programContext()).save(d, kSaleTime);
    ASSERT_TRUE(r.saved) << r.message.toStdString();
}

// `numbers` of `item` in stock: bought on purchase `purchase` from `supplier`.
inline void buySerials(const QString& item, const QStringList& numbers, qint64 purchase = 1,
                       const QString& supplier = QStringLiteral("Gupta Traders"),
                       const QDate& date = kSaleDate)
{
    storeSerialLines(entry::kPurchaseKind, purchase, supplier, {{item, numbers}}, date);
}

// `numbers` of `item`, bought already, sold on sale bill `sale` to `customer` from `batch`.
inline void sellSerials(const QString& item, const QStringList& numbers, qint64 sale,
                        const QString& customer = QStringLiteral("Ravi Stores"),
                        const QDate& date = kSaleDate, const QString& batch = QStringLiteral(" "))
{
    storeSerialLines(entry::kSaleKind, sale, customer, {{item, numbers, batch}}, date);
}

// "S1" ... "S<count>".
inline QStringList numberedSerials(int count, const QString& prefix = QStringLiteral("S"))
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << prefix + QString::number(i);
    return out;
}

}  // namespace lekha::test
