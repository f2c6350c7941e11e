#include "support/sale_books.h"

#include "support/found.h"
#include "support/stocked_serials.h"

namespace lekha::test {

void SaleBooks::serial(const QString& item, const QString& number, qint64 soldOn)
{
    addPurchaseAccounts(file);
    entry::DocumentStore purchases(entry::kPurchaseKind, workingBooks());
    const db::Result<qint64> bought = purchases.nextNumber();
    ASSERT_TRUE(bought) << bought.error().toStdString();
    buySerials(item, {number}, *bought);
    if (soldOn <= 0)
        return;
    const std::optional<entry::Document> sold = test::found(store.load(soldOn));
    if (!sold) {
        sellSerials(item, {number}, soldOn);
        return;
    }
    entry::Document bill = *sold;
    bill.lines.push_back(serialLine({item, {number}}));
    const entry::SaveResult r = save(bill);
    ASSERT_TRUE(r.saved) << r.message.toStdString();
}

}  // namespace lekha::test
