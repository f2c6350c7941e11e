/*
 * Puts one product on a line of many kinds of document, all under the same bill number, for tests
 * that need the product in use. The accounts come first because the documents name them as party
 * or payment mode. Documents then go through the typed, order and voucher helpers, and a last row
 * is inserted directly by SQL.
 */
#include "support/products.h"

#include "engine/entry/doc_kinds.h"
#include "engine/entry/order_kind.h"
#include "engine/vouchers/voucher_store.h"
#include "support/code_masters.h"
#include "support/ledger_fixture.h"
#include "support/process_books.h"
#include "support/saved_bills.h"
#include "support/store_rows.h"
#include "support/stored_orders.h"
#include "support/vouchers.h"

namespace lekha::test {

void seedProductLines(TestDataFile& file, const QString& item, int billNo)
{
    addPurchaseAccounts(file);
    addAccount(file, QString::fromLatin1(kCustomer), 0, 0);
    addAccount(file, QStringLiteral("Discount Allowed"), 0, 0, QStringLiteral("Expence(Indirect)"));
    // The lines below take pointers into these bytes, so `name` has to live until the last of them
    // is stored.
    const QByteArray name = item.toUtf8();
    // In the product's own blank batch, so that its batch row stays the master's one.
    const auto one = [&](QStringList serials = {}) {
        return TypedLine{name.constData(), 1, 10, 0, 0, "1006", "PCS", " ", serials};
    };
    // Only the purchase carries a serial, made from the bill number: bill 7 gives "SN7".
    storeTyped(entry::kPurchaseKind, {billNo, kSaleDate, QString::fromLatin1(kSupplier)},
               {one({QStringLiteral("SN%1").arg(billNo)})});
    for (const entry::DocKind* kind :
         {&entry::kSaleKind, &entry::kSalesReturnKind, &entry::kPurchaseReturnKind,
          &entry::kStockInKind, &entry::kStockOutKind})
        storeTyped(*kind, {billNo, kSaleDate, partyOf(*kind)}, {one()});
    storeOrder(entry::kOrderKind, {billNo, kSaleDate, QString::fromLatin1(kCustomer)},
               {{name.constData()}});
    storeOrder(entry::kClaimKind, {billNo, kSaleDate, QString::fromLatin1(kCustomer)},
               {{name.constData()}});
    // A note line names its payment type: one named as the product.
    addCodes(masters::CodeMaster::PaymentType, {item});
    for (const auto kind : {vouchers::VoucherKindId::CreditNote, vouchers::VoucherKindId::DebitNote}) {
        // Against the bill of the same number.
        vouchers::VoucherLine line = vouchers::receiptLine(item, 10);
        line.reference = QString::number(billNo);
        vouchers::Voucher v = makeVoucher(kind, billNo, kSaleDate, {line});
        // A debit note is made out to the supplier, a credit note to the customer.
        v.receipt.party = QString::fromLatin1(
            kind == vouchers::VoucherKindId::DebitNote ? kSupplier : kCustomer);
        v.receipt.payMode = QStringLiteral("Discount Allowed");
        const vouchers::StoreResult saved = vouchers::VoucherStore(kind, workingBooks()).save(v);
        // A failed save is reported with its message, and the loop still goes on to the next kind.
        EXPECT_TRUE(saved.ok) << saved.message.toStdString();
    }
    // Goes into the session's working year's table, so the session must already have its year.
    file.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, ITEM, QTY) VALUES (?, ?, 1)")
                  .arg(db::yt(QStringLiteral("PURCHASE"))),
              {billNo, item});
}

}  // namespace lekha::test
