#pragma once

// A data file for bills and the vouchers that settle them: a customer and a supplier account,
// the cash account, products with stock in batch B1, bills of every entry kind built as the
// windows build them, and the receipts and payments that pay them.

#include "engine/books/ledger.h"
#include "engine/db/database.h"
#include "engine/entry/document.h"
#include "engine/entry/document_store.h"
#include "engine/entry/pricing.h"
#include "engine/vouchers/voucher.h"
#include "engine/vouchers/voucher_store.h"
#include "support/ledger_fixture.h"
#include "support/sale_books.h"
#include "support/store_rows.h"
#include "support/test_data_file.h"
#include "support/vouchers.h"
#include "support/working_books.h"

#include <QStringList>

namespace lekha::test {

inline constexpr const char* kCustomer = "Ravi Stores";
inline constexpr const char* kSupplier = "Gupta Traders";

// The party of a kind: the customer on the sale side, the supplier on the purchase side.
QString partyOf(const entry::DocKind& kind);

QString saleTypeOf(const entry::DocKind& kind);

// A line of `qty` Pen at `price` before a 5 % tax, priced as the kind prices it.
entry::Line kindLine(const entry::DocKind& kind, double qty, double price);

// A document of the kind to its party on kSaleDate, `paid` in CASH (nothing when 0).
entry::Document kindBill(const entry::DocKind& kind, qint64 number, std::vector<entry::Line> lines,
                         double paid = 0);

// Stock enough in batch B1 of each product for every sale of a long run.
inline constexpr double kLongRunStock = 1000000;

struct SettledBooks : SaleBooks {
    SettledBooks() : SettledBooks(SaleMasters{.opening = kLongRunStock}) {}
    explicit SettledBooks(const SaleMasters& made);

    entry::SaveResult saveBill(const entry::DocKind& kind, const entry::Document& doc);

    // A receipt of the customer in CASH: each pair a sale bill and the amount paid on it.
    vouchers::StoreResult receive(qint64 number, std::vector<std::pair<qint64, double>> bills);

    // A payment to the supplier from CASH: each pair a purchase bill and the amount paid on it.
    vouchers::StoreResult pay(qint64 number, std::vector<std::pair<qint64, double>> bills);

    // The voucher that settles bills of the kind's book: a receipt for a sale, a payment for a
    // purchase.
    vouchers::StoreResult settle(const entry::DocKind& kind, qint64 number,
                                 std::vector<std::pair<qint64, double>> bills);

    // Deletes a voucher of `settle` with the right its kind asks for.
    vouchers::StoreResult unsettle(const entry::DocKind& kind, qint64 number);

    // The stored voucher of `store` whose number `pick(n)` picks out of the n drawn so far (it
    // gives 0 to n - 1); none when there is none, or that number holds none.
    template <class Pick>
    static std::optional<vouchers::Voucher> pickVoucher(vouchers::VoucherStore& store, Pick pick)
    {
        const qint64 highest = *store.nextNumber() - 1;
        if (highest <= 0)
            return std::nullopt;
        const auto loaded = store.load(1 + pick(int(highest)));
        if (!loaded || !loaded->found)
            return std::nullopt;
        return loaded->voucher;
    }

    // "PAYMENT|DUES" of a stored header, as stored.
    QString paid(const entry::DocKind& kind, qint64 number);

    // An account's balance in the ledger, debit less credit.
    double balance(const QString& account);

    // Every row of the tables of the kind and of the settling vouchers, sorted: a re-save
    // writes a document's rows again at the end of their tables.
    QStringList rows(const entry::DocKind& kind);
};

}  // namespace lekha::test
