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

namespace {

// A bill of the kind of one untaxed line of `net`, `paid` at the counter.
entry::Document billOf(const entry::DocKind& kind, qint64 number, double net, double paid)
{
    entry::Line line = kindLine(kind, 1, net);
    line.IGST_RATE = line.TAXP = line.CGST_RATE = line.SGST_RATE = 0;
    entry::priceLine(line, entry::pricingRules(kind, QStringLiteral("SGST"), 0));
    entry::Document d = kindBill(kind, number, {line}, paid);
    entry::calculate(d, kind);
    return d;
}

}  // namespace

// An older build rounded a bill's dues to whole rupees after every settlement: opened by this
// one, each stored bill owes what the ledger holds for it, to the paisa.
TEST(Migration, AnOlderFilesBillsOweWhatTheLedgerHoldsForThemToThePaisa)
{
    SettledBooks b;
    ASSERT_TRUE(b.file.ok());
    for (const entry::DocKind* kind : {&entry::kSaleKind, &entry::kPurchaseKind}) {
        ASSERT_TRUE(b.saveBill(*kind, billOf(*kind, 1, 1000, 333.33)).saved);
        ASSERT_TRUE(b.settle(*kind, 1, {{1, 250.55}}).ok);
        ASSERT_TRUE(b.settle(*kind, 2, {{1, 416}}).ok);
        ASSERT_TRUE(b.saveBill(*kind, billOf(*kind, 2, 500.40, 0)).saved);
        ASSERT_TRUE(b.settle(*kind, 3, {{2, 100.25}}).ok);
    }
    // A walk-in paid in cash at the counter: its cash row names the party's name too.
    entry::Document walkIn = billOf(entry::kSaleKind, 3, 300, 300);
    walkIn.party.name = QStringLiteral("CASH");
    entry::calculate(walkIn, entry::kSaleKind);
    ASSERT_TRUE(b.saveBill(entry::kSaleKind, walkIn).saved);
    ASSERT_TRUE(b.saveBill(entry::kSaleKind, billOf(entry::kSaleKind, 4, 200, 0)).saved);
    ASSERT_TRUE(entry::DocumentStore(entry::kSaleKind, test::programContext())
                    .cancel(4, QStringLiteral("SUADM"))
                    .done);

    const QString now[] = {b.paid(entry::kSaleKind, 1), b.paid(entry::kSaleKind, 2),
                           b.paid(entry::kPurchaseKind, 1), b.paid(entry::kPurchaseKind, 2)};
    EXPECT_EQ(now[0], "999.88|0.45") << "the sale's counter payment of 333.33 as paid";
    EXPECT_EQ(now[1], "100.25|399.75");
    EXPECT_EQ(now[2], "999.55|0.45");
    EXPECT_EQ(now[3], "100.25|399.75");

    // What the older build stored: the rest in whole rupees, a half going up.
    for (const char* table : {"DSALE", "DPUR"}) {
        b.file.exec(QStringLiteral("UPDATE %1 SET DUES = 0 WHERE BILL_NO = 1").arg(db::yt(table)));
        b.file.exec(
            QStringLiteral("UPDATE %1 SET DUES = 400 WHERE BILL_NO = 2").arg(db::yt(table)));
    }
    b.file.exec("UPDATE schema_version SET version = 19");
    db::close();
    ASSERT_EQ(test::told(db::open(b.file.path())), QString());

    EXPECT_EQ(b.paid(entry::kSaleKind, 1), now[0]);
    EXPECT_EQ(b.paid(entry::kSaleKind, 2), now[1]);
    EXPECT_EQ(b.paid(entry::kPurchaseKind, 1), now[2]);
    EXPECT_EQ(b.paid(entry::kPurchaseKind, 2), now[3]);
    EXPECT_EQ(b.paid(entry::kSaleKind, 3), "300.0|0.0") << "the walk-in owes nothing";
    EXPECT_EQ(b.paid(entry::kSaleKind, 4), "0.0|0.0") << "a cancelled bill owes nothing";
    EXPECT_EQ(b.balance(QString::fromLatin1(kCustomer)), 400.2);
    EXPECT_EQ(b.balance(QString::fromLatin1(kSupplier)), -400.2);
}
