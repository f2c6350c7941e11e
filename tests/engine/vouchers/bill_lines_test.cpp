// A payment or receipt line pays the bill it names at most what the bill owes, and only the
// party's own bill; a save that would pay more, or another party's bill, is refused whole and
// changes nothing. A number no bill carries is kept as typed and pays nothing, not even a bill
// saved later under it.

#include "engine/books/bill_outstanding.h"
#include "engine/books/bills.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/totals.h"
#include "engine/vouchers/voucher_store.h"
#include "support/test_settings.h"
#include "support/ledger_fixture.h"
#include "support/process_books.h"
#include "support/settled_books.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::test;

namespace {

const char* const kOtherCustomer = "Asha Traders";
const char* const kOtherSupplier = "Bansal Agencies";

struct BillBooks : SettledBooks {
    BillBooks()
    {
        for (const auto& [name, group] : {std::pair{kOtherCustomer, "Sundry Debtors"},
                                          std::pair{kOtherSupplier, "Sundry Creditors"}})
            addAccount(file, QString::fromLatin1(name), 0, 0, QString::fromLatin1(group),
                       QStringLiteral("D"));
    }

    // Bill `number` of the kind, one untaxed line of `net`, `paid` at the counter, to `party`
    // (none: the kind's own), saved through its store.
    void bill(const entry::DocKind& kind, qint64 number, double net, double paid = 0,
              const char* party = nullptr)
    {
        entry::Line line = kindLine(kind, 1, net);
        line.IGST_RATE = line.TAXP = line.CGST_RATE = line.SGST_RATE = 0;
        entry::priceLine(line, entry::pricingRules(kind, QStringLiteral("SGST"), 0));
        entry::Document d = kindBill(kind, number, {line}, paid);
        if (party)
            d.party.name = QString::fromLatin1(party);
        entry::calculate(d, kind);
        const entry::SaveResult r = saveBill(kind, d);
        ASSERT_TRUE(r.saved) << r.message.toStdString();
    }
};

const entry::DocKind* const kBooks[] = {&entry::kSaleKind, &entry::kPurchaseKind};

}  // namespace

TEST(BillLines, ALinePayingMoreThanItsBillOwesOrAnotherPartysBillIsRefusedAndNothingChanges)
{
    for (const entry::DocKind* kind : kBooks) {
        SCOPED_TRACE(entry::kindHeaderTable(*kind));
        BillBooks b;
        ASSERT_TRUE(b.file.ok());
        const bool purchase = entry::kindTradeDebited(*kind);
        b.bill(*kind, 1, 1000);
        b.bill(*kind, 2, 800, 0, purchase ? kOtherSupplier : kOtherCustomer);
        b.bill(*kind, 3, 300, 300);  // paid in full at the counter
        b.bill(*kind, 4, 1000);
        ASSERT_TRUE(b.settle(*kind, 1, {{4, 999.55}}).ok);  // 0.45 left
        ASSERT_EQ(b.paid(*kind, 4), "999.55|0.45");
        struct Case {
            const char* what;
            std::vector<std::pair<qint64, double>> lines;
            const char* refusal;
        };
        const Case cases[] = {
            {"more than the bill owes", {{1, 1500}}, "AMOUNT MORE THAN DUES OF BILL NO 1"},
            {"two lines beyond its dues", {{1, 600}, {1, 600}}, "AMOUNT MORE THAN DUES OF BILL NO 1"},
            {"a paise more than it owes", {{4, 0.46}}, "AMOUNT MORE THAN DUES OF BILL NO 4"},
            {"a bill paid already", {{3, 10}}, "AMOUNT MORE THAN DUES OF BILL NO 3"},
            {"another party's bill", {{2, 100}}, "BILL NO 2 IS NOT A DUE BILL OF THIS PARTY"},
            {"a good line, then another party's",
             {{1, 100}, {2, 100}},
             "BILL NO 2 IS NOT A DUE BILL OF THIS PARTY"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const QStringList before = everyTableRows(b.file);
            const vouchers::StoreResult r = b.settle(*kind, 2, c.lines);
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.message, c.refusal);
            EXPECT_EQ(everyTableRows(b.file), before) << "nothing changed";
        }
        // What the bills owe is taken, to the paisa, the lines as typed.
        const vouchers::StoreResult r = b.settle(*kind, 2, {{4, 0.45}, {1, 600}, {1, 400}});
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        EXPECT_EQ(b.paid(*kind, 4), "1000.0|0.0");
        EXPECT_EQ(b.paid(*kind, 1), "1000.0|0.0");
        const auto purchaseOr = [&](const char* payment, const char* receipt) {
            return QString::fromLatin1(purchase ? payment : receipt);
        };
        EXPECT_EQ(queryRows(b.file.db(),
                            purchaseOr("SELECT M_VOUCHER, debit FROM %1 WHERE BILL_NO = 2 AND "
                                       "debit > 0 ORDER BY dsl",
                                       "SELECT D_SALE_BILL, AMOUNT FROM %1 WHERE BILL_NO = 2 "
                                       "ORDER BY SL")
                                .arg(db::yt(purchase ? "PAYMENT" : "RECEIVE"))),
                  (QStringList{"4|0.45", "1|600", "1|400"}));

        // Recalled and saved again, the voucher pays what its stored version paid, no more.
        vouchers::VoucherStore store(purchase ? vouchers::VoucherKindId::Payment
                                              : vouchers::VoucherKindId::Receipt, test::workingBooks());
        auto loaded = store.load(2);
        ASSERT_TRUE(loaded && loaded->found);
        const QStringList saved = everyTableRows(b.file);
        ASSERT_TRUE(store.save(loaded->voucher).ok);
        EXPECT_EQ(b.paid(*kind, 1), "1000.0|0.0");
        // 600 of bill 1 now an advance, and 400 on a bill paid already
        for (vouchers::VoucherLine& line : loaded->voucher.lines) {
            const double amount = purchase ? line.debit : line.credit;
            if (line.billNumber() == 1)
                line.reference = amount == 600 ? QString() : QStringLiteral("3");
        }
        const vouchers::StoreResult again = store.save(loaded->voucher);
        EXPECT_EQ(again.message, "AMOUNT MORE THAN DUES OF BILL NO 3");
        EXPECT_EQ(b.paid(*kind, 1), "1000.0|0.0");
        EXPECT_EQ(everyTableRows(b.file).size(), saved.size());
    }
}

// The payment's line on a number no purchase bill carries keeps it, and its cash posting says
// it (" V. NO 999 CHQ 1"); the receipt's keeps it too. Neither pays the bill saved later under
// the number: its dues, the list of the party's bills, the outstanding and its cancel or delete
// read no payment from them.
TEST(BillLines, ANumberNoBillCarriesIsKeptAsTypedAndPaysNoBillSavedLaterUnderIt)
{
    BillBooks b;
    ASSERT_TRUE(b.file.ok());
    vouchers::Voucher paid = makeVoucher(
        vouchers::VoucherKindId::Payment, 1, kSaleDate,
        {voucherLine("D", kSupplier, 500, "999", "CHQ 1"), voucherLine("C", "CASH", 500)});
    ASSERT_TRUE(vouchers::VoucherStore(paid.kind, test::workingBooks()).save(paid).ok);
    ASSERT_TRUE(b.receive(1, {{99, 700}}).ok);

    EXPECT_EQ(queryRows(b.file.db(),
                        QStringLiteral("SELECT M_VOUCHER FROM %1 WHERE dsl = 1")
                            .arg(db::yt("PAYMENT"))),
              QStringList{"999"});
    EXPECT_EQ(queryRows(b.file.db(),
                        QStringLiteral("SELECT DESCRIPTION FROM %1 WHERE pv_no = 1 AND CREDIT > 0")
                            .arg(db::yt("LEDGER"))),
              QStringList{" V. NO 999 CHQ 1"});
    EXPECT_EQ(queryRows(b.file.db(),
                        QStringLiteral("SELECT D_SALE_BILL FROM %1").arg(db::yt("RECEIVE"))),
              QStringList{"99"});
    const auto recalled = vouchers::VoucherStore(vouchers::VoucherKindId::Receipt, test::workingBooks()).load(1);
    ASSERT_TRUE(recalled && recalled->found);
    EXPECT_EQ(recalled->voucher.lines.at(0).reference, "99");
    EXPECT_EQ(b.balance(QString::fromLatin1(kCustomer)), -700) << "the money came in all the same";

    b.bill(entry::kPurchaseKind, 999, 2000);
    b.bill(entry::kSaleKind, 99, 1500);
    EXPECT_EQ(b.paid(entry::kPurchaseKind, 999), "0.0|2000.0");
    EXPECT_EQ(b.paid(entry::kSaleKind, 99), "0.0|1500.0");
    QSqlDatabase db = b.file.db();
    const auto due = books::billsWithDues(test::workingBooks(), books::BillBook::Sale,
                                          QString::fromLatin1(kCustomer));
    ASSERT_TRUE(due && due->size() == 1);
    EXPECT_EQ(due->front().dues, 1500);
    const auto settled = books::settlementsOf(test::workingBooks(), books::BillBook::Sale, 99);
    ASSERT_TRUE(settled);
    EXPECT_TRUE(settled->empty()) << "the receipt settles nothing of it";
    // A bill that no voucher pays may be cancelled; the voucher's delete gives it nothing back.
    ASSERT_TRUE(b.unsettle(entry::kPurchaseKind, 1).ok);
    EXPECT_EQ(b.paid(entry::kPurchaseKind, 999), "0.0|2000.0");
    const entry::StoreResult cancelled =
        entry::DocumentStore(entry::kSaleKind, test::programContext())
            .cancel(99, QStringLiteral("SUADM"));
    EXPECT_TRUE(cancelled.done) << cancelled.message.toStdString();
}
