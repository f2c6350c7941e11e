/*
 * Puts bills into a books file, settles them with vouchers and checks that PAYMENT, DUES, the
 * stored rows and the ledger balances still agree after a re-save, a refusal, a cancellation or a
 * voucher taken back. A bill's paid figure has two sources, its own payment and the vouchers that
 * settle it, and the tests keep the two apart. SettledBooks gives the save, settle and read-back
 * steps, while DocumentStore and VoucherStore work on the same books directly. A bill is saved
 * before it is settled, because a voucher line names its bill by number. Expected pairs read
 * PAYMENT|DUES.
 */
#include "engine/books/bills.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document_store.h"
#include "engine/vouchers/voucher_store.h"
#include "engine/vouchers/voucher_totals.h"
#include "support/found.h"
#include "support/test_settings.h"
#include "support/process_books.h"
#include "support/settled_books.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::entry;
using test::SettledBooks;

namespace {

// A sale is settled by receipts and a purchase by payment vouchers, so a loop over both covers
// money coming in and going out.
const DocKind* const kSettledKinds[] = {&kSaleKind, &kPurchaseKind};
// Kinds whose paid box is rounded to whole rupees. The sale is left out because its counter
// payment keeps its paise, as the 333.5 case further down shows.
const DocKind* const kBoxKinds[] = {&kPurchaseKind, &kSalesReturnKind, &kPurchaseReturnKind,
                                    &kStockInKind, &kStockOutKind};

// Bill 5 of the kind: ten at 100 and 5 % tax, 1,050 in all.
Document bill5(const DocKind& kind, double paid)
{
    return test::kindBill(kind, 5, {test::kindLine(kind, 10, 100)}, paid);
}

}  // namespace

TEST(BillSettlement, ASettledBillSavedAgainUnchangedKeepsEveryPostingAndItsDues)
{
    for (const DocKind* kind : kSettledKinds) {
        SCOPED_TRACE(entry::kindWindowName(*kind));
        SettledBooks b;
        ASSERT_TRUE(b.file.ok());
        ASSERT_TRUE(b.saveBill(*kind, bill5(*kind, 400)).saved);
        // The bill's own 400 leaves 650, and voucher 3 pays exactly that, so the pair becomes
        // 1050|0.
        const vouchers::StoreResult settled = b.settle(*kind, 3, {{5, 650}});
        ASSERT_TRUE(settled.ok) << settled.message.toStdString();
        EXPECT_EQ(b.paid(*kind, 5), "1050.0|0.0");
        // Taken after the settlement, so the second save has to reproduce the settled state and
        // not just the state of a fresh bill.
        const QStringList before = b.rows(*kind);
        // Cash moves by the own 400 and the voucher's 650 together: out for a purchase, in for a
        // sale.
        const double cash = entry::kindTradeDebited(*kind) ? -1050 : 1050;
        EXPECT_EQ(b.balance("CASH"), cash);
        EXPECT_EQ(b.balance(test::partyOf(*kind)), 0);

        const std::optional<Document> loaded =
            test::found(DocumentStore(*kind, test::programContext()).load(5));
        ASSERT_TRUE(loaded.has_value());
        // The loaded document must carry only the own 400. If the voucher's 650 came along as a
        // payment, the next save would store it as the bill's own and count it twice.
        ASSERT_EQ(loaded->payments.size(), 1u);
        EXPECT_EQ(loaded->payments[0].amount, 400) << "the bill's own payment";
        const SaveResult again = b.saveBill(*kind, *loaded);
        ASSERT_TRUE(again.saved) << again.message.toStdString();
        EXPECT_EQ(b.rows(*kind), before);
        EXPECT_EQ(b.balance("CASH"), cash);
        EXPECT_EQ(b.balance(test::partyOf(*kind)), 0);

        // Taken back, the voucher leaves the bill's own dues.
        ASSERT_TRUE(b.unsettle(*kind, 3).ok);
        EXPECT_EQ(b.paid(*kind, 5), "400.0|650.0");
        const std::optional<Document> after =
            test::found(DocumentStore(*kind, test::programContext()).load(5));
        ASSERT_EQ(after->payments.size(), 1u);
        EXPECT_EQ(after->payments[0].amount, 400);
    }
}

TEST(BillSettlement, AReSaveRewritesTheOwnPaymentAndRefusesANetOrPartyTheVouchersCannotKeep)
{
    for (const DocKind* kind : kSettledKinds) {
        SCOPED_TRACE(entry::kindWindowName(*kind));
        SettledBooks b;
        ASSERT_TRUE(b.file.ok());
        ASSERT_TRUE(b.saveBill(*kind, bill5(*kind, 400)).saved);
        ASSERT_TRUE(b.settle(*kind, 3, {{5, 300}}).ok);
        ASSERT_TRUE(b.settle(*kind, 4, {{5, 200}}).ok);
        // Own 400 plus 300 and 200 from the vouchers is 900, leaving 150 of the 1,050.
        EXPECT_EQ(b.paid(*kind, 5), "900.0|150.0");

        Document doc = test::loaded(DocumentStore(*kind, test::programContext()).load(5));
        doc.payments[0].amount = 100;
        const SaveResult resaved = b.saveBill(*kind, doc);
        ASSERT_TRUE(resaved.saved);
        EXPECT_EQ(b.paid(*kind, 5), "600.0|450.0") << "own 100 beside the settled 500";
        doc = resaved.document;  // as the window holds it after its save

        // A refusal names every voucher on the bill, here in number order, and the wording follows
        // the voucher kind that settles this kind of bill.
        const QString by = entry::kindTradeDebited(*kind)
                               ? "BILL IS SETTLED BY PAYMENT VOUCHER NO 3, PAYMENT VOUCHER NO 4"
                               : "BILL IS SETTLED BY RECEIPT NO 3, RECEIPT NO 4";
        // The three refused saves below are compared with this once at the end, so a partial write
        // by any of them shows.
        const QStringList stored = b.rows(*kind);
        // Each refused variant starts from the same stored document and breaks one rule. Here the
        // own payment is dropped too, so the 500 from the vouchers alone is what exceeds the net
        // of 420.
        Document smaller = doc;
        smaller.lines = {test::kindLine(*kind, 4, 100)};  // 420 against 500 settled
        smaller.payments.clear();
        SaveResult r = b.saveBill(*kind, smaller);
        EXPECT_FALSE(r.saved);
        EXPECT_EQ(r.message, by + ": NET AMOUNT LESS THAN WHAT IS SETTLED");

        Document other = doc;
        other.party.name = entry::kindTradeDebited(*kind) ? "CASH" : "Gupta Traders";
        r = b.saveBill(*kind, other);
        EXPECT_FALSE(r.saved);
        EXPECT_EQ(r.message, by + ": THE PARTY CANNOT BE CHANGED");

        // The 600 would fit the net by itself; only together with the vouchers' 500 does it reach
        // 1,100, which is 50 too much.
        Document over = doc;
        over.payments[0].amount = 600;  // 600 own and 500 settled on 1,050
        r = b.saveBill(*kind, over);
        EXPECT_FALSE(r.saved);
        EXPECT_EQ(r.message, by + ": " + kSettledOverPaid);
        EXPECT_EQ(b.rows(*kind), stored);
    }
}

TEST(BillSettlement, ASettledSaleIsNeitherCancelledNorDeletedUntilTheReceiptLineGoes)
{
    SettledBooks b;
    ASSERT_TRUE(b.file.ok());
    ASSERT_TRUE(b.saveBill(kSaleKind, bill5(kSaleKind, 0)).saved);
    // The second line names no bill (number 0). It keeps the receipt from running empty once the
    // line on bill 5 is taken out.
    ASSERT_TRUE(b.receive(3, {{5, 500}, {0, 100}}).ok);
    const QStringList stored = b.rows(kSaleKind);
    DocumentStore sales(kSaleKind, test::workingBooks());
    // Both calls run while the list is built, before the first check, so the comparison of rows
    // after the loop covers the cancel and the delete together.
    for (const StoreResult& r : {sales.cancel(5, "SUADM"), sales.remove(5, "ADM")}) {
        EXPECT_FALSE(r.done);
        EXPECT_EQ(r.message, "BILL IS SETTLED BY RECEIPT NO 3");
    }
    EXPECT_EQ(b.rows(kSaleKind), stored);

    vouchers::VoucherStore receipts(vouchers::VoucherKindId::Receipt, test::workingBooks());
    vouchers::Voucher receipt = receipts.load(3)->voucher;
    // the line on bill 5 goes; the receipt's lines come back in the order of their bills
    std::erase_if(receipt.lines,
                  [](const vouchers::VoucherLine& l) { return l.billNumber() == 5; });
    ASSERT_EQ(receipt.lines.size(), 1u);
    receipt.receipt.received.reset();
    ASSERT_TRUE(receipts.save(receipt).ok);
    // Saving the shortened receipt takes back the 500 its earlier form had settled, which is what
    // frees the bill for cancelling.
    EXPECT_EQ(b.paid(kSaleKind, 5), "0.0|1050.0");
    const StoreResult cancelled = sales.cancel(5, "SUADM");
    ASSERT_TRUE(cancelled.done) << cancelled.message.toStdString();
    EXPECT_EQ(b.paid(kSaleKind, 5), "0.0|0.0");
    // The receipt's remaining line names no bill, so saving it once more must leave the cancelled
    // bill at 0|0.
    const vouchers::StoreResult again = receipts.save(receipt);
    EXPECT_TRUE(again.ok) << again.message.toStdString();
    EXPECT_EQ(b.paid(kSaleKind, 5), "0.0|0.0");
}

TEST(BillSettlement, TakingASettlementBackNeverGivesACancelledBillDues)
{
    // A bill cancelled by an older program while its receipt still settled it.
    SettledBooks b;
    ASSERT_TRUE(b.file.ok());
    ASSERT_TRUE(b.saveBill(kSaleKind, bill5(kSaleKind, 0)).saved);
    ASSERT_TRUE(b.receive(3, {{5, 500}}).ok);
    // Written straight to the table because the store refuses to cancel a settled bill. The
    // receipt keeps its line of 500 while the header already reads 0|0.
    b.file.exec(QStringLiteral("UPDATE %1 SET NET_AMOUNT = 0, PAYMENT = 0, DUES = 0, "
                               "BREMARK = 'CANCEL' WHERE BILL_NO = 5")
                    .arg(db::yt("DSALE")));
    ASSERT_TRUE(vouchers::VoucherStore(vouchers::VoucherKindId::Receipt, test::workingBooks())
                    .remove(3, "SUADM")
                    .ok);
    // Plain arithmetic would turn 0|0 into -500|500 when the 500 is given back; a cancelled bill
    // has to stay at zero and out of the dues list.
    EXPECT_EQ(b.paid(kSaleKind, 5), "0.0|0.0");
    QSqlDatabase db = b.file.db();
    EXPECT_EQ(
        books::billsWithDues(test::workingBooks(), books::BillBook::Sale, test::kCustomer)->size(),
        0u);
}

TEST(BillSettlement, PayingTheShownDuesOfABillWithPaiseLeavesNoDues)
{
    struct Case {
        const DocKind* kind;
        double net;
        double own;
        const char* shown;  // PAYMENT|DUES before the voucher
        // What the voucher pays, always the dues as shown and so a whole number of rupees.
        double dues;
        const char* after;
    };
    // Dues are rounded to the nearest rupee with a half going up: 999.60 and 1,000.40 both owe
    // 1,000, while 1,000.50 owes 1,001. In the sale case 333.50 and 667 make 1,000.50, half a
    // rupee above the net, and the dues must still end at 0 and not at -0.50.
    const Case cases[] = {
        {&kPurchaseKind, 999.6, 0, "0.0|1000.0", 1000, "1000.0|0.0"},
        {&kPurchaseKind, 1000.4, 0, "0.0|1000.0", 1000, "1000.0|0.0"},
        {&kPurchaseKind, 1000.5, 0, "0.0|1001.0", 1001, "1001.0|0.0"},
        // the counter's paise come off the net itself: 666.50 left owes 667
        {&kSaleKind, 1000, 333.5, "333.5|667.0", 667, "1000.5|0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.net);
        SettledBooks b;
        ASSERT_TRUE(b.file.ok());
        Line line = test::kindLine(*c.kind, 1, c.net);
        // The rates are cleared before priceLine runs, so that the line's amounts are worked out
        // again without tax and the net is exactly the case's figure.
        line.IGST_RATE = line.TAXP = line.CGST_RATE = line.SGST_RATE = 0;
        priceLine(line, pricingRules(*c.kind, QStringLiteral("SGST"), 0));
        ASSERT_TRUE(b.saveBill(*c.kind, test::kindBill(*c.kind, 5, {line}, c.own)).saved);
        EXPECT_EQ(b.paid(*c.kind, 5), c.shown);
        ASSERT_TRUE(b.settle(*c.kind, 2, {{5, c.dues}}).ok);
        EXPECT_EQ(b.paid(*c.kind, 5), c.after);
        // The party has to come out at nil even where the voucher pays 1,000 on a net of 999.60,
        // so the bill's posting must agree with the rounded dues.
        EXPECT_EQ(b.balance(test::partyOf(*c.kind)), 0);
    }
}

TEST(BillSettlement, APaidBoxInPaiseIsWholeRupeesInTheHeaderAndThePostingsAlike)
{
    for (const DocKind* kind : kBoxKinds) {
        SCOPED_TRACE(entry::kindWindowName(*kind));
        SettledBooks b;
        ASSERT_TRUE(b.file.ok());
        const SaveResult saved = b.saveBill(*kind, bill5(*kind, 400.3));
        ASSERT_TRUE(saved.saved) << saved.message.toStdString();
        // The returned document already holds the rounded 400, so a window that goes on with it
        // shows what was stored.
        EXPECT_EQ(saved.document.payments[0].amount, 400);
        EXPECT_EQ(b.paid(*kind, 5), "400.0|650.0");
        // Cash must move by the same 400; posting 400.30 would leave the ledger 30 paise away from
        // the header.
        EXPECT_EQ(b.balance("CASH"), entry::kindTradeDebited(*kind) ? -400 : 400);
        const QStringList before = b.rows(*kind);
        const std::optional<Document> loaded =
            test::found(DocumentStore(*kind, test::programContext()).load(5));
        ASSERT_TRUE(loaded.has_value());
        // Rounding an already rounded payment must change nothing, so loading and saving again
        // gives identical rows.
        ASSERT_TRUE(b.saveBill(*kind, *loaded).saved);
        EXPECT_EQ(b.rows(*kind), before);
    }
}
