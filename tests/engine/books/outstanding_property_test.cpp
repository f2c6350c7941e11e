// A random run of bills with paise in their nets, paid at the counter in full, in part or not
// at all, then settled by receipts and payments in full, in part (whole rupees or paise) and
// several at once, the settling vouchers cut and deleted, with a cancel and a delete: every
// bill's stored dues are what the ledger holds for it, and every party's stored dues,
// bill-wise outstanding and payment-details dues are its ledger balance.

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/books/bills.h"
#include "engine/books/party_list.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/totals.h"
#include "support/found.h"
#include "support/test_settings.h"
#include "support/ledger_fixture.h"
#include "support/listed_dues.h"
#include "support/process_books.h"
#include "support/settled_books.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

using namespace lekha;
using namespace lekha::test;

namespace {

const books::Period kYear{QDate(2024, 4, 1), QDate(2025, 3, 31)};
// A multiple of 60, the interval between checks, so the last check falls after the last step.
constexpr int kSteps = 240;
const char* const kCustomers[] = {kCustomer, "Asha Traders"};

// The books under test with the random source that drives them. Each step method changes the books
// through the stores and notes what it did; expectListsAreTheLedger() then compares the stored
// figures with the ledger.
struct OutstandingRun {
    SettledBooks b;
    std::mt19937 rng;
    // Entries are never taken out, even when the voucher is later cut or deleted, so
    // cancelOrDelete() stays away from any bill a voucher has ever settled.
    std::set<std::pair<int, qint64>> settled;  // (book, bill) that voucher lines settle
    bool cancelledOne = false, deletedOne = false;
    // Counts of the cases reached, checked at the end of the run so that a seed which misses one
    // fails instead of passing with little tested.
    int partReceipts = 0, severalAtOnce = 0, paidInFull = 0, paiseParts = 0;
    int vouchersCut = 0, vouchersDeleted = 0;

    explicit OutstandingRun(unsigned seed) : rng(seed)
    {
        addAccount(b.file, QString::fromLatin1(kCustomers[1]), 0, 0,
                   QStringLiteral("Sundry Debtors"), QStringLiteral("D"));
    }

    // Gives 0 to n - 1. n must be at least 1, because the distribution's upper bound may not be
    // below its lower one; callers guard their ranges for this.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    bool chance(int percent) { return pick(100) < percent; }

    const entry::DocKind& kindOf(int book)
    {
        return book == 0 ? entry::kSaleKind : entry::kPurchaseKind;
    }

    void save()
    {
        const int book = pick(2);
        const entry::DocKind& kind = kindOf(book);
        std::vector<entry::Line> lines;
        const double taxes[] = {0, 5, 12, 18};
        // pick(3) is 0 to 2 and the loop runs down to 0, so a bill has one to three lines.
        for (int i = pick(3); i >= 0; --i) {
            entry::Line l = kindLine(kind, 1 + pick(9), (100 + pick(50000)) / 100.0);
            l.IGST_RATE = l.TAXP = taxes[pick(4)];
            // The rates are set before priceLine() is called on the line; the two halves add up to
            // the whole, so 18 becomes 9 and 9.
            l.CGST_RATE = l.SGST_RATE = l.TAXP / 2;
            entry::priceLine(l, entry::pricingRules(kind, QStringLiteral("SGST"), 0));
            lines.push_back(l);
        }
        const qint64 number = *entry::DocumentStore(kind, test::programContext()).nextNumber();
        entry::Document doc = kindBill(kind, number, std::move(lines));
        if (book == 0)
            doc.party.name = QString::fromLatin1(kCustomers[pick(2)]);
        // The net has to be known before a payment can be drawn from it, so the bill is calculated
        // once without payments and again after they are added.
        entry::calculate(doc, kind);
        const double net = doc.totals.NETTOT;
        const int how = pick(4);  // on credit, in part, the printed net, the exact net
        // With a net of 118.35, the part payment is anything from 0.01 up to about the net, the
        // printed net is in whole rupees, and the exact net keeps its 35 paise. The last two
        // differ on purpose, as the books count whole rupees.
        const double paid = how == 0   ? 0
                            : how == 1 ? (1 + pick(int(net * 100))) / 100.0
                            : how == 2 ? money::rupees(net)
                                       : net;
        if (paid > 0)
            doc.payments = {{QStringLiteral("CASH"), paid, QStringLiteral("Cash in Hands")}};
        entry::calculate(doc, kind);
        const entry::SaveResult r = b.saveBill(kind, doc);
        EXPECT_TRUE(r.saved) << r.message.toStdString();
    }

    // One voucher paying one or more of a party's due bills, each in full or in part.
    void settle()
    {
        const int book = pick(2);
        const QString party =
            book == 0 ? QString::fromLatin1(kCustomers[pick(2)]) : QString::fromLatin1(kSupplier);
        QSqlDatabase db = b.file.db();
        const auto due = books::billsWithDues(
            test::workingBooks(), book == 0 ? books::BillBook::Sale : books::BillBook::Purchase,
            party);
        ASSERT_TRUE(due);
        if (due->empty())
            return;
        std::vector<std::pair<qint64, double>> paid;
        for (const books::DueBill& bill : *due) {
            // The first due bill is always taken and each later one with a 40 percent chance, so
            // the voucher never goes out without a line.
            if (!paid.empty() && !chance(40))
                continue;
            // Dues under 200 paise are paid in full, because the whole-rupee draw needs room for 1
            // rupee below the dues. With dues of 12.34, whole rupees give 1 to 11 and paise give
            // 0.01 to 12.33, so a part payment is always less than the bill owes.
            const qint64 dues = money::paise(bill.dues);
            const bool full = chance(50) || dues < 200;
            const bool inPaise = !full && chance(50);
            const double amount = full      ? bill.dues
                                  : inPaise ? (1 + pick(int(dues) - 1)) / 100.0
                                            : double(1 + pick(int(dues / 100) - 1));
            paid.push_back({bill.number, amount});
            paidInFull += full;
            partReceipts += !full;
            // A draw in paise can still land on a whole rupee, such as 500 paise, so only amounts
            // with odd paise are counted.
            paiseParts += inPaise && money::paise(amount) % 100 != 0;
        }
        severalAtOnce += paid.size() > 1;
        vouchers::StoreResult r;
        if (book == 1) {
            r = b.pay(*vouchers::VoucherStore(vouchers::VoucherKindId::Payment, test::workingBooks()).nextNumber(), paid);
        } else {
            // The receipt is built here because its party varies between the two customers. Each
            // line carries the number of the bill it settles, which is how the amount reaches that
            // bill's dues.
            vouchers::VoucherStore store(vouchers::VoucherKindId::Receipt, test::workingBooks());
            vouchers::Voucher v =
                makeVoucher(vouchers::VoucherKindId::Receipt, *store.nextNumber(), kSaleDate, {});
            v.receipt.party = party;
            v.receipt.payMode = QStringLiteral("CASH");
            for (const auto& [bill, amount] : paid)
                v.lines.push_back(vouchers::receiptLine(QStringLiteral("CASH"), amount, bill));
            r = store.save(v);
        }
        EXPECT_TRUE(r.ok) << r.message.toStdString();
        // Bills are marked only once the voucher is stored; a refused voucher settles nothing.
        if (r.ok)
            for (const auto& p : paid)
                settled.insert({book, p.first});
    }

    // A settling voucher deleted, or one of its bill lines cut to a smaller amount, paise and
    // all, and the voucher saved again.
    void cutOrDelete()
    {
        const auto id =
            pick(2) == 0 ? vouchers::VoucherKindId::Receipt : vouchers::VoucherKindId::Payment;
        vouchers::VoucherStore store(id, test::workingBooks());
        auto picked = b.pickVoucher(store, [this](int n) { return pick(n); });
        if (!picked)
            return;
        vouchers::Voucher& v = *picked;
        if (chance(50)) {
            const vouchers::StoreResult r =
                store.remove(v.number, QString::fromLatin1(store.kind().deleteType));
            EXPECT_TRUE(r.ok) << r.message.toStdString();
            vouchersDeleted += r.ok;
            return;
        }
        // the payment's last line is the cash it was paid from
        const bool payment = id == vouchers::VoucherKindId::Payment;
        vouchers::VoucherLine& line =
            v.lines[size_t(pick(int(v.lines.size()) - (payment ? 1 : 0)))];
        double& amount = payment ? line.debit : line.credit;
        // A cut must leave at least one paisa and still be smaller, so 1 paisa cannot be cut. For
        // 5.00 the new amount is 0.01 to 4.99.
        const qint64 was = money::paise(amount);
        if (was < 2)
            return;
        const double cut = (1 + pick(int(was) - 1)) / 100.0;
        // The cash line drops by the same difference, or the payment's debits and credits would
        // part: cash of 300 with a line cut from 100 to 40 becomes 240. This has to run before
        // `amount`, a reference into the line, is overwritten.
        if (payment)
            v.lines.back().credit = money::r2(v.lines.back().credit - amount + cut);
        amount = cut;
        v.receipt.received.reset();
        const vouchers::StoreResult r = store.save(v);
        EXPECT_TRUE(r.ok) << r.message.toStdString();
        vouchersCut += r.ok;
    }

    // A bill no voucher settles: the first such sale cancelled, the first such bill deleted.
    void cancelOrDelete()
    {
        // Until something has been cancelled the book is fixed to sales; after that either book
        // may lose a bill.
        const int book = cancelledOne ? pick(2) : 0;
        const entry::DocKind& kind = kindOf(book);
        entry::DocumentStore store(kind, test::workingBooks());
        // Walks from the highest number down, passing over settled bills and numbers that no
        // longer load. When no bill is left to use, neither flag changes and a later step tries
        // again.
        for (qint64 n = *store.nextNumber() - 1; n > 0; --n) {
            if (settled.count({book, n}) || !test::found(store.load(n)))
                continue;
            // The flag picks the action and is set only afterwards, so the first use cancels and
            // sets cancelledOne, and the second removes and sets deletedOne.
            const entry::StoreResult r = cancelledOne ? store.remove(n, QStringLiteral("ADM"))
                                                      : store.cancel(n, QStringLiteral("SUADM"));
            EXPECT_TRUE(r.done) << r.message.toStdString();
            (cancelledOne ? deletedOne : cancelledOne) = true;
            return;
        }
    }

    double outstanding(const QString& party)
    {
        QSqlDatabase db = b.file.db();
        return listedOutstanding(db, kYear, party);
    }

    QString totalDues(books::DetailsMode mode, const QString& party)
    {
        QSqlDatabase db = b.file.db();
        return listedTotalDues(db, mode, kYear, party);
    }

    // Each bill's stored DUES beside what the ledger holds for it: the dues its own save posted
    // to its party less what voucher lines settled on it, in paise; and the party's sum of them.
    qint64 expectStoredDuesAreTheLedgers(const entry::DocKind& kind, const QString& party)
    {
        // Compares addresses, so callers must pass entry::kSaleKind itself; a copy would be
        // treated as a purchase.
        const bool sale = &kind == &entry::kSaleKind;
        // Column 1 is the stored DUES and column 2 the ledger's figure, both rounded to whole
        // paise so they compare as integers. If saving posted 300.00 to the party and vouchers
        // settled 100.00, both must be 20000. A purchase swaps debit and credit because the
        // supplier's side is the credit. Cancelled bills are left out.
        const QString sql =
            QStringLiteral(
                "SELECT D.BILL_NO, ROUND(COALESCE(D.DUES, 0) * 100), ROUND(100 * (COALESCE("
                "(SELECT SUM(%1) FROM %2 L WHERE L.%3 = D.BILL_NO AND L.ETYPE = '%4' "
                "AND L.NAME = D.WT_NAME), 0) - COALESCE((SELECT SUM(V.%5) FROM %6 V "
                "WHERE V.%7 = D.BILL_NO AND V.%5 > 0), 0))) FROM %8 D WHERE D.WT_NAME = ? "
                "AND COALESCE(D.BREMARK, '') <> 'CANCEL' ORDER BY D.BILL_NO")
                .arg(sale ? "L.DEBIT - L.CREDIT" : "L.CREDIT - L.DEBIT", db::yt("LEDGER"),
                     QString::fromLatin1(kind.postings.ledgerKeyColumn),
                     QString::fromLatin1(kind.postings.ETYPE), sale ? "AMOUNT" : "debit",
                     db::yt(sale ? "RECEIVE" : "PAYMENT"), sale ? "D_SALE_BILL" : "M_VOUCHER",
                     db::yt(kind.headerTable));
        QSqlQuery q(b.file.db());
        q.prepare(sql);
        q.addBindValue(party);
        EXPECT_TRUE(q.exec()) << sql.toStdString();
        qint64 sum = 0;
        while (q.next()) {
            EXPECT_EQ(q.value(1).toLongLong(), q.value(2).toLongLong())
                << kind.texts.windowName << " bill " << q.value(0).toLongLong();
            // The sum goes back to the caller, which checks it against the party's whole balance,
            // so dues missing from or added to any bill show up there too.
            sum += q.value(1).toLongLong();
        }
        return sum;
    }

    // What the debtor or creditor list shows for the party: 0 when it is not listed.
    double listed(const books::PartyList& list, const QString& party)
    {
        EXPECT_TRUE(list.error.isEmpty()) << list.error.toStdString();
        for (const books::PartyBalance& p : list.parties)
            if (p.name == party)
                return p.balance.signedAmount();
        return 0;
    }

    // The expected text for a total: nothing due is an empty string, not a zero amount.
    static QString duesText(double balance)
    {
        return money::paise(balance) > 0 ? format::amountText(balance) : QString();
    }

    // Compares each party's ledger balance with its stored dues, its entry in the debtor or
    // creditor list and its payment-details total, and for customers with the bill-wise
    // outstanding as well.
    void expectListsAreTheLedger()
    {
        QSqlDatabase db = b.file.db();
        const books::PartyList debtorList = books::debtors(test::workingBooks());
        const books::PartyList creditorList = books::creditors(test::workingBooks());
        double debtors = 0;
        for (const char* name : kCustomers) {
            const QString party = QString::fromLatin1(name);
            const double balance = b.balance(party);
            SCOPED_TRACE(name);
            EXPECT_GE(balance, 0) << "nothing in this run pays a customer more than it owes";
            EXPECT_EQ(expectStoredDuesAreTheLedgers(entry::kSaleKind, party),
                      money::paise(balance));
            EXPECT_EQ(outstanding(party), balance);
            EXPECT_EQ(listed(debtorList, party), balance) << "DEBTOR LIST";
            EXPECT_EQ(totalDues(books::DetailsMode::Sale, party), duesText(balance));
            debtors += balance;
        }
        // An empty party asks for all debtors, so this holds only while kCustomers names every
        // account with sale dues. The sum is rounded because adding doubles can leave a tail
        // beyond the paisa.
        EXPECT_EQ(outstanding({}), money::r2(debtors)) << "every debtor";
        EXPECT_EQ(totalDues(books::DetailsMode::Sale, {}), duesText(money::r2(debtors)));
        // The supplier's balance is on the credit side and so negative; it is turned round here,
        // as is the creditor list's figure below, to compare with dues, which are positive.
        const double owed = -b.balance(QString::fromLatin1(kSupplier));
        EXPECT_GE(owed, 0) << "nothing in this run pays the supplier more than it is owed";
        EXPECT_EQ(
            expectStoredDuesAreTheLedgers(entry::kPurchaseKind, QString::fromLatin1(kSupplier)),
            money::paise(owed));
        EXPECT_EQ(totalDues(books::DetailsMode::Purchase, QString::fromLatin1(kSupplier)),
                  duesText(owed));
        EXPECT_EQ(-listed(creditorList, QString::fromLatin1(kSupplier)), owed) << "CREDITOR LIST";
    }
};

unsigned runSeed()
{
    // Unset or empty gives the fixed default seed. Text that is not a number makes toUInt() return
    // 0, and the run then uses seed 0.
    const QByteArray given = qgetenv("LEKHA_PROPERTY_SEED");
    return given.isEmpty() ? 20240615u : given.toUInt();
}

}  // namespace

TEST(OutstandingDuesProperty, EveryPartysOutstandingAndDuesAreItsLedgerBalance)
{
    const unsigned seed = runSeed();
    SCOPED_TRACE(
        QStringLiteral("seed %1 (LEKHA_PROPERTY_SEED repeats it)").arg(seed).toStdString());
    OutstandingRun run(seed);
    for (int step = 1; step <= kSteps; ++step) {
        const int roll = run.pick(100);
        // Out of 100 rolls about 50 save a bill, 35 settle, 7 cut or delete a voucher and 8 cancel
        // or delete a bill. Once a bill has been deleted, those last 8 do nothing.
        if (roll < 50)
            run.save();
        else if (roll < 85)
            run.settle();
        else if (roll < 92)
            run.cutOrDelete();
        else if (!run.deletedOne)
            run.cancelOrDelete();
        // Checking every 60 steps narrows down where the books first went wrong, and stopping at
        // the first failure keeps later steps from piling more on top.
        if (step % 60 == 0) {
            SCOPED_TRACE(QStringLiteral("after step %1").arg(step).toStdString());
            run.expectListsAreTheLedger();
            if (HasFailure())
                return;
        }
    }
    EXPECT_TRUE(run.cancelledOne && run.deletedOne);
    EXPECT_GT(run.partReceipts, 0);
    EXPECT_GT(run.paidInFull, 0);
    EXPECT_GT(run.severalAtOnce, 0);
    EXPECT_GT(run.paiseParts, 0);
    EXPECT_GT(run.vouchersCut, 0);
    EXPECT_GT(run.vouchersDeleted, 0);
}
