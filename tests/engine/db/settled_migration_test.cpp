#include "engine/books/bills.h"
#include "engine/db/database.h"
#include "engine/entry/totals.h"
#include "support/test_settings.h"
#include "support/process_books.h"
#include "support/settled_books.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::test;

// An older build kept a voucher line's bill number only for what the line paid on that bill:
// opened by this one, every stored line that names a bill paid it its amount, a cancelled
// voucher nothing, and the bills owe what they owed.
TEST(Migration, AnOlderFilesVoucherLinesPayTheBillsTheyNamedAndNoOthers)
{
    SettledBooks b;
    ASSERT_TRUE(b.file.ok());
    for (const entry::DocKind* kind : {&entry::kSaleKind, &entry::kPurchaseKind}) {
        entry::Document d = kindBill(*kind, 1, {kindLine(*kind, 2, 500)});
        entry::calculate(d, *kind);
        ASSERT_TRUE(b.saveBill(*kind, d).saved);
        ASSERT_TRUE(b.settle(*kind, 1, {{1, 300.5}}).ok);
        ASSERT_TRUE(b.settle(*kind, 2, {{1, 200}}).ok);
        ASSERT_TRUE(b.settle(*kind, 3, {{1, 100}}).ok);
    }
    ASSERT_TRUE(vouchers::VoucherStore(vouchers::VoucherKindId::Payment, test::workingBooks()).cancel(3, "").ok);
    ASSERT_TRUE(vouchers::VoucherStore(vouchers::VoucherKindId::Receipt, test::workingBooks()).cancel(3, "SUADM").ok);
    const QString owed[] = {b.paid(entry::kSaleKind, 1), b.paid(entry::kPurchaseKind, 1)};
    // What the older build stored: no column of what a line paid.
    for (const char* table : {"PAYMENT", "RECEIVE"})
        b.file.exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN SETTLED").arg(db::yt(table)));
    b.file.exec("UPDATE schema_version SET version = 22");
    db::close();
    ASSERT_EQ(test::told(db::open(b.file.path())), QString());

    EXPECT_EQ(b.paid(entry::kSaleKind, 1), owed[0]);
    EXPECT_EQ(b.paid(entry::kPurchaseKind, 1), owed[1]);
    QSqlDatabase db = b.file.db();
    for (const books::BillBook book : {books::BillBook::Sale, books::BillBook::Purchase}) {
        const auto settled = books::settlementsOf(test::workingBooks(), book, 1);
        ASSERT_TRUE(settled);
        EXPECT_EQ(books::settledTotal(*settled), 500.5) << "the two vouchers standing";
        EXPECT_EQ(settled->size(), 2u);
    }
    // The bill is still held by what paid it.
    const entry::StoreResult cancel = entry::DocumentStore(entry::kSaleKind, test::programContext())
                                          .cancel(1, QStringLiteral("SUADM"));
    EXPECT_FALSE(cancel.done);
    EXPECT_EQ(cancel.message, "BILL IS SETTLED BY RECEIPT NO 1, RECEIPT NO 2");
}
