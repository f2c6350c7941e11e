// The dues the bill-wise outstanding and the payment details list are the bills' own dues, in
// whole rupees of their printed nets: a party whose account only its bills and their
// settlements touch lists exactly its ledger balance.

#include "engine/base/format.h"
#include "engine/books/bills.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/totals.h"
#include "support/found.h"
#include "support/test_settings.h"
#include "support/listed_dues.h"
#include "support/settled_books.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::test;

namespace {

const books::Period kYear{QDate(2024, 4, 1), QDate(2025, 3, 31)};

// A sale of one untaxed line of `net` to the customer, `paid` at the counter.
entry::Document saleOf(qint64 number, double net, double paid)
{
    entry::Document d = kindBill(entry::kSaleKind, number, {saleLine("Pen", 1, net, 0)}, paid);
    entry::calculate(d, entry::kSaleKind);
    return d;
}

double outstanding(SettledBooks& b, const QString& party)
{
    QSqlDatabase db = b.file.db();
    return listedOutstanding(db, kYear, party);
}

QString totalDues(SettledBooks& b, books::DetailsMode mode, const QString& party)
{
    QSqlDatabase db = b.file.db();
    return listedTotalDues(db, mode, kYear, party);
}

struct PaiseCase {
    const char* what;
    double net;
    double paidAtCounter;
    std::vector<double> receipts;  // each a receipt of its own against the bill
};

}  // namespace

TEST(BillDues, ABillPaidInFullOwesNothingWhateverThePaiseOfItsNet)
{
    const PaiseCase cases[] = {
        {"1,000.40 paid 1,000 at the counter", 1000.40, 1000, {}},
        {"1,000.60 paid 1,001 at the counter", 1000.60, 1001, {}},
        {"1,000.40 received 1,000 later", 1000.40, 0, {1000}},
        {"1,000.60 received 600 and 401 later", 1000.60, 0, {600, 401}},
        {"1,000.60 paid 500 and received 501", 1000.60, 500, {501}},
    };
    for (const PaiseCase& c : cases) {
        SCOPED_TRACE(c.what);
        SettledBooks b;
        ASSERT_TRUE(b.saveBill(entry::kSaleKind, saleOf(1, c.net, c.paidAtCounter)).saved);
        // another bill that owes 500: the first may take nothing off it
        ASSERT_TRUE(b.saveBill(entry::kSaleKind, saleOf(2, 500, 0)).saved);
        qint64 number = 1;
        for (double amount : c.receipts) {
            const vouchers::StoreResult r = b.receive(number++, {{1, amount}});
            ASSERT_TRUE(r.ok) << r.message.toStdString();
        }
        EXPECT_EQ(b.paid(entry::kSaleKind, 1).section(u'|', 1).toDouble(), 0)
            << "the store says paid";
        const QString party = QString::fromLatin1(kCustomer);
        EXPECT_EQ(b.balance(party), 500);
        EXPECT_EQ(outstanding(b, party), 500);
        EXPECT_EQ(outstanding(b, {}), 500) << "every debtor";
        EXPECT_EQ(totalDues(b, books::DetailsMode::Sale, party), "500.00");
        EXPECT_EQ(totalDues(b, books::DetailsMode::Sale, {}), "500.00");
    }
}

TEST(BillDues, ABillOwingPaiseOnlyOwesItsWholeRupeesAndAPaidOneShowsNoSummary)
{
    SettledBooks b;
    ASSERT_TRUE(b.saveBill(entry::kSaleKind, saleOf(1, 1000.40, 1000)).saved);
    const QString party = QString::fromLatin1(kCustomer);
    EXPECT_EQ(outstanding(b, party), 0);
    EXPECT_EQ(totalDues(b, books::DetailsMode::Sale, party), "") << "nothing due: no summary";

    ASSERT_TRUE(b.saveBill(entry::kSaleKind, saleOf(2, 250.60, 0)).saved);
    EXPECT_EQ(b.balance(party), 251);
    EXPECT_EQ(outstanding(b, party), 251) << "the dues posting of the printed net";
    EXPECT_EQ(totalDues(b, books::DetailsMode::Sale, party), "251.00");
}

// A bill of net 1,000 paid 333.33 at the counter, then settled in paise: its stored dues, the
// voucher's list of due bills, the ledger and both dues windows hold one figure, and the last
// paise settle it. The same on the purchase side.
TEST(BillDues, SettlementsInPaiseComeOffTheDuesExactlyAndTheLastPaiseSettleTheBill)
{
    struct Step {
        double amount;  // one voucher on the bill; 0: the stored figures before any
        bool accepted;
        double dues;  // stored DUES after it, and the party's balance
    };
    const Step steps[] = {
        {0, true, 667},      {250.55, true, 416.45}, {416, true, 0.45},
        {0.46, false, 0.45}, {0.45, true, 0},
    };
    for (const entry::DocKind* kind : {&entry::kSaleKind, &entry::kPurchaseKind}) {
        SCOPED_TRACE(entry::kindWindowName(*kind));
        SettledBooks b;
        entry::Line line = kindLine(*kind, 1, 1000);
        line.IGST_RATE = line.TAXP = line.CGST_RATE = line.SGST_RATE = 0;
        entry::priceLine(line, entry::pricingRules(*kind, QStringLiteral("SGST"), 0));
        entry::Document bill = kindBill(*kind, 1, {line}, 333.33);
        entry::calculate(bill, *kind);
        ASSERT_EQ(bill.totals.NETTOT, 1000);
        ASSERT_TRUE(b.saveBill(*kind, bill).saved);
        const QString party = partyOf(*kind);
        const bool sale = !entry::kindTradeDebited(*kind);
        const books::BillBook book = sale ? books::BillBook::Sale : books::BillBook::Purchase;
        const books::DetailsMode mode =
            sale ? books::DetailsMode::Sale : books::DetailsMode::Purchase;
        qint64 voucher = 1;
        for (const Step& step : steps) {
            SCOPED_TRACE(step.amount);
            // A receipt takes more than the dues: the bill is paid what it owes and the rest
            // pays no bill, as the voucher store's own tests hold.
            if (sale && !step.accepted)
                continue;
            if (step.amount > 0) {
                const vouchers::StoreResult r = b.settle(*kind, voucher, {{1, step.amount}});
                EXPECT_EQ(r.ok, step.accepted) << r.message.toStdString();
                if (!step.accepted) {
                    EXPECT_EQ(r.message, "AMOUNT MORE THAN DUES OF BILL NO 1");
                }
                voucher += r.ok;
            }
            EXPECT_EQ(b.paid(*kind, 1).section(u'|', 1).toDouble(), step.dues) << "stored DUES";
            EXPECT_EQ(sale ? b.balance(party) : -b.balance(party), step.dues) << "the ledger";
            QSqlDatabase db = b.file.db();
            const auto due = books::billsWithDues(test::workingBooks(), book, party);
            ASSERT_TRUE(due);
            ASSERT_EQ(due->size(), step.dues > 0 ? 1u : 0u) << "the voucher's list of due bills";
            if (step.dues > 0) {
                EXPECT_EQ(due->front().dues, step.dues);
            }
            if (sale) {
                EXPECT_EQ(outstanding(b, party), step.dues) << "BILL WISE OUTSTANDING";
            }
            EXPECT_EQ(totalDues(b, mode, party),
                      step.dues > 0 ? format::amountText(step.dues) : QString())
                << "TOTAL DUES";
        }
        // Taken back, the last voucher restores the paise it settled. The sale's header keeps
        // its counter payment as paid (333.33), the purchase's paid-amount box whole rupees.
        const QString paid = sale ? QStringLiteral("999.88|0.45") : QStringLiteral("999.55|0.45");
        ASSERT_TRUE(b.unsettle(*kind, voucher - 1).ok);
        EXPECT_EQ(b.paid(*kind, 1), paid);
        // Recalled and saved again unchanged, the bill keeps its figure and every row.
        const QStringList before = b.rows(*kind);
        const std::optional<entry::Document> loaded =
            test::found(entry::DocumentStore(*kind, test::programContext()).load(1));
        ASSERT_TRUE(loaded.has_value());
        ASSERT_EQ(loaded->payments.size(), 1u);
        EXPECT_EQ(money::rupees(loaded->payments[0].amount), 333) << "the own payment";
        ASSERT_TRUE(b.saveBill(*kind, *loaded).saved);
        EXPECT_EQ(b.rows(*kind), before);
        EXPECT_EQ(b.paid(*kind, 1), paid);
    }
}

TEST(BillDues, APurchasePaidInFullOwesNothingToItsSupplier)
{
    SettledBooks b;
    entry::Document bill =
        kindBill(entry::kPurchaseKind, 4, {kindLine(entry::kPurchaseKind, 1, 800.40)});
    entry::calculate(bill, entry::kPurchaseKind);
    ASSERT_TRUE(b.saveBill(entry::kPurchaseKind, bill).saved);
    const double net = bill.totals.NETTOT;
    ASSERT_NE(money::paise(net) % 100, 0) << "a net with paise";
    const vouchers::StoreResult r = b.pay(1, {{4, money::rupees(net)}});
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(b.balance(QString::fromLatin1(kSupplier)), 0);
    EXPECT_EQ(totalDues(b, books::DetailsMode::Purchase, QString::fromLatin1(kSupplier)), "");
}

TEST(BillDues, ThePaymentDetailsFindThePartyTypedWithBlanksAroundIt)
{
    SettledBooks b;
    ASSERT_TRUE(b.saveBill(entry::kSaleKind, saleOf(1, 300, 0)).saved);
    QSqlDatabase db = b.file.db();
    const books::DetailsListing listing = books::readPaymentDetails(
        test::workingBooks(), books::DetailsMode::Sale, kYear, "  Ravi Stores ", true);
    ASSERT_TRUE(listing.error.isEmpty()) << listing.error.toStdString();
    ASSERT_EQ(listing.bills.size(), 1u);
    EXPECT_EQ(listing.bills[0].number, 1);
    ASSERT_TRUE(listing.adjustment) << "one party: its notes are read";
    EXPECT_EQ(totalDues(b, books::DetailsMode::Sale, " Ravi Stores "), "300.00");
}

// What is paid at the counter comes off the bill's whole-rupee net as paid, and the rest is taken
// to whole rupees once, a half going up: the stored dues, the customer's ledger and every list
// of dues hold that one figure, and the header keeps the payment as its save posted it.
TEST(BillDues, APaymentInPaiseComesOffAsPaid)
{
    const struct {
        double net, paid;
        const char* stored;  // PAYMENT|DUES
        double dues;
    } cases[] = {
        {5000, 1250.50, "1250.5|3750.0", 3750},
        {1120, 700.50, "700.5|420.0", 420},
        {1000.50, 500, "500.0|501.0", 501},
        {1000, 999.50, "999.5|1.0", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paid);
        SettledBooks b;
        const entry::Document bill = saleOf(1, c.net, c.paid);
        ASSERT_EQ(bill.payment.dues, c.dues);
        ASSERT_TRUE(b.saveBill(entry::kSaleKind, bill).saved);
        EXPECT_EQ(b.paid(entry::kSaleKind, 1), QString::fromLatin1(c.stored));
        const QString party = QString::fromLatin1(kCustomer);
        EXPECT_EQ(b.balance(party), c.dues) << "the ledger";
        EXPECT_EQ(outstanding(b, party), c.dues) << "BILL WISE OUTSTANDING";
        EXPECT_EQ(totalDues(b, books::DetailsMode::Sale, party), format::amountText(c.dues))
            << "TOTAL DUES";
        QSqlDatabase db = b.file.db();
        const auto due = books::billsWithDues(test::workingBooks(), books::BillBook::Sale, party);
        ASSERT_TRUE(due);
        ASSERT_EQ(due->size(), 1u);
        EXPECT_EQ(due->front().dues, c.dues) << "the receipt's list of due bills";
        // Paying the dues shown settles the bill.
        ASSERT_TRUE(b.receive(1, {{1, c.dues}}).ok);
        EXPECT_EQ(outstanding(b, party), 0);
    }
}
