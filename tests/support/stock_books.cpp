/*
 * Turns short descriptions of products, stock lines and serials into masters and saved documents.
 * Masters come first: a product's brand, group and units before the product, a party's account
 * before the bill that names it. A stock line finds its kind from the line table's name and is
 * saved through storeTyped, while serials are first gathered by bill number and then saved a bill
 * at a time.
 */
#include "support/stock_books.h"

#include "engine/entry/doc_kind.h"
#include "engine/entry/doc_kinds.h"
#include "engine/masters/account.h"
#include "support/code_masters.h"
#include "support/ledger_fixture.h"
#include "support/made_masters.h"
#include "support/saved_bills.h"
#include "support/stocked_serials.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

namespace lekha::test {

namespace {

// Compares the names as text, not as pointers. An unknown table records a failure without stopping
// the test, and the sale kind is returned because a reference has to be.
const entry::DocKind& kindOfTable(const char* table)
{
    for (const entry::DocKind* kind :
         {&entry::kSaleKind, &entry::kPurchaseKind, &entry::kSalesReturnKind,
          &entry::kPurchaseReturnKind, &entry::kStockInKind, &entry::kStockOutKind})
        if (QLatin1String(entry::kindLineTable(*kind)) == QLatin1String(table))
            return *kind;
    ADD_FAILURE() << table << " is the line table of no kind";
    return entry::kSaleKind;
}

// These differ from kCustomer and kSupplier of the settled books, which are Ravi Stores and Gupta
// Traders.
const QString kCustomerName = QStringLiteral("Ravi Traders");
const QString kSupplierName = QStringLiteral("Hari Agencies");

// The party's account in `group`, made by the account master when it holds none.
void haveAccount(const QString& name, const QString& group)
{
    const auto stored = masters::loadAccount(test::workingBooks(), name);
    ASSERT_TRUE(stored) << stored.error().toStdString();
    if (!*stored)
        storeAccount(newAccount(name, group));
}

// Where the kind posts its party's dues: a supplier's on the purchase side.
QString partyGroupOf(const entry::DocKind& kind)
{
    return QString::fromLatin1(kind.postings.tradeDebited ? "Sundry Creditors" : "Sundry Debtors");
}

// Looks the group up first, so several products can share one without adding it again.
void haveGroup(const QString& name)
{
    const auto held =
        masters::findByName(test::workingBooks(), masters::CodeMaster::ProductGroup, name);
    ASSERT_TRUE(held) << held.error().toStdString();
    if (!*held)
        addProductGroup(name);
}

}  // namespace

void StockBooks::product(const Product& p)
{
    addCodeUnlessHeld(masters::CodeMaster::Brand, p.brand);
    haveGroup(p.group);
    addCodeUnlessHeld(masters::CodeMaster::Unit, p.unit);
    addCodeUnlessHeld(masters::CodeMaster::Unit, p.altUnit);
    // The master hands out the code, so a caller names products without keeping codes apart.
    const db::Result<qint64> code = masters::nextProductCode(test::workingBooks());
    ASSERT_TRUE(code) << code.error().toStdString();
    MadeProduct made = madeProduct(QString::number(*code), p.name);
    made.opening = p.opening;
    made.brand = p.brand;
    made.group = p.group;
    made.openingValue = p.value;
    made.reorder = p.reorder;
    made.unit = p.unit;
    made.altUnit = p.altUnit;
    made.convType = p.convType;
    made.factor = p.factor;
    addProduct(made);
}

void StockBooks::line(const Line& l)
{
    const entry::DocKind& kind = kindOfTable(l.table);
    const bool minus = QLatin1String(l.minus) == QLatin1String("-");
    ASSERT_TRUE(minus || QLatin1String(l.minus) == QLatin1String(" "))
        << "a sign text no window writes: " << l.minus;
    const QString party =
        !l.party.isEmpty() ? l.party : (kind.postings.tradeDebited ? kSupplierName : kCustomerName);
    haveAccount(party, partyGroupOf(kind));
    // TypedLine holds bare pointers, so these arrays must live until storeTyped returns.
    const QByteArray item = l.item.toLatin1(), batch = l.batch.toLatin1();
    // The sign travels in the quantity: typedDocument makes a negative one a minus line and stores
    // its absolute value. The price is worked back from the amount, so 250 for 10 is typed as 25;
    // a quantity of 0 takes price 0 to avoid the division.
    const TypedLine typed{.item = item.constData(),
                          .qty = minus ? -l.qty : l.qty,
                          .price = l.qty ? l.amount / l.qty : 0,
                          .tax = 0,
                          .free = l.free,
                          .batch = batch.constData()};
    storeTyped(kind, {l.number, l.date, party}, {typed});
}

void StockBooks::batch(const QString& item, const QString& batch, double typedOpening)
{
    addBatch(file, item, batch, typedOpening);
}

void StockBooks::serials(const std::vector<Serial>& list)
{
    // Each bill's serials, product by product in the order first named.
    using Bill = std::vector<SerialLine>;
    // A map walks its keys in ascending order, so bills are saved by number whatever the order of
    // the list.
    std::map<qint64, Bill> purchases, sales;
    // S1 of Phone, S2 of Radio and S3 of Phone on one bill become two lines: Phone with S1 and S3,
    // then Radio with S2.
    auto put = [](Bill& bill, const QString& item, const QString& serial) {
        for (SerialLine& line : bill)
            if (line.item == item) {
                line.numbers << serial;
                return;
            }
        bill.push_back({item, {serial}});
    };
    for (const Serial& s : list) {
        ASSERT_NE(s.purchase, 0) << s.serial.toStdString() << ": no bill brings in a serial so";
        const auto held = masters::productByName(test::workingBooks(), s.item);
        ASSERT_TRUE(held) << held.error().toStdString();
        // Made with no opening stock, so its units come from the purchases below.
        if (!*held)
            product(s.item, 0);
        put(purchases[s.purchase], s.item, s.serial);
        if (s.sale)
            put(sales[s.sale], s.item, s.serial);
    }
    const QString buyer = QStringLiteral("Anil Kumar");
    haveAccount(kSupplierName, partyGroupOf(entry::kPurchaseKind));
    haveAccount(buyer, partyGroupOf(entry::kSaleKind));
    // Purchases are saved before sales, since a sale sells numbers that a purchase must have
    // brought in.
    for (const auto& [number, bill] : purchases)
        storeSerialLines(entry::kPurchaseKind, number, kSupplierName, bill, QDate(2024, 4, 5));
    for (const auto& [number, bill] : sales)
        storeSerialLines(entry::kSaleKind, number, buyer, bill, QDate(2024, 4, 9),
                         std::array<QString, 3>{QStringLiteral("MG Road"), QStringLiteral("Kochi"),
                                                QStringLiteral("Kerala")});
}

}  // namespace lekha::test
