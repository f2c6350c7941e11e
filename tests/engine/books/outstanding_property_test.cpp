// A random run of bills with paise in their nets, paid at the counter in full, in part or not
// at all, then settled by receipts and payments in full, in part and several at once, with a
// cancel and a delete: every party's bill-wise outstanding and payment-details dues are its
// ledger balance.

#include "engine/books/bills.h"
#include "engine/entry/totals.h"
#include "engine/shell/format.h"
#include "engine/shell/money.h"
#include "support/listed_dues.h"
#include "support/settled_books.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

using namespace lekha;
using namespace lekha::test;

namespace {

const books::Period kYear{QDate(2024, 4, 1), QDate(2025, 3, 31)};
constexpr int kSteps = 240;
const char* const kCustomers[] = {kCustomer, "Asha Traders"};

struct OutstandingRun {
    SettledBooks b;
    std::mt19937 rng;
    std::set<std::pair<int, qint64>> settled;  // (book, bill) that voucher lines settle
    bool cancelledOne = false, deletedOne = false;
    int partReceipts = 0, severalAtOnce = 0, paidInFull = 0;

    explicit OutstandingRun(unsigned seed) : rng(seed)
    {
        b.file.exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP, ADC, OP_BAL, OP_BAL_CR) "
                                   "VALUES (?, 'Sundry Debtors', 'D', 0, 0)")
                        .arg(db::yt("ACCOUNT")),
                    {QString::fromLatin1(kCustomers[1])});
    }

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
        for (int i = pick(3); i >= 0; --i) {
            entry::Line l = kindLine(kind, 1 + pick(9), (100 + pick(50000)) / 100.0);
            l.IGST_RATE = l.TAXP = taxes[pick(4)];
            l.CGST_RATE = l.SGST_RATE = l.TAXP / 2;
            entry::priceLine(l, entry::pricingRules(kind, QStringLiteral("SGST"), 0));
            lines.push_back(l);
        }
        const qint64 number = entry::DocumentStore(kind).nextNumber();
        entry::Document doc = kindBill(kind, number, std::move(lines));
        if (book == 0)
            doc.party.name = QString::fromLatin1(kCustomers[pick(2)]);
        entry::calculate(doc, kind);
        const double net = doc.totals.NETTOT;
        const int how = pick(4);  // on credit, in part, the printed net, the exact net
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
            db, book == 0 ? books::BillBook::Sale : books::BillBook::Purchase, party);
        ASSERT_TRUE(due);
        if (due->empty())
            return;
        std::vector<std::pair<qint64, double>> paid;
        for (const books::DueBill& bill : *due) {
            if (!paid.empty() && !chance(40))
                continue;
            const bool full = chance(50) || bill.dues < 2;
            paid.push_back({bill.number, full ? bill.dues : double(1 + pick(int(bill.dues) - 1))});
            paidInFull += full;
            partReceipts += !full;
        }
        severalAtOnce += paid.size() > 1;
        vouchers::StoreResult r;
        if (book == 1) {
            r = b.pay(*vouchers::VoucherStore(vouchers::VoucherKindId::Payment).nextNumber(), paid);
        } else {
            vouchers::VoucherStore store(vouchers::VoucherKindId::Receipt);
            vouchers::Voucher v =
                makeVoucher(vouchers::VoucherKindId::Receipt, *store.nextNumber(), kSaleDate, {});
            v.receipt.party = party;
            v.receipt.payMode = QStringLiteral("CASH");
            for (const auto& [bill, amount] : paid)
                v.lines.push_back(vouchers::receiptLine(QStringLiteral("CASH"), amount, bill));
            r = store.save(v);
        }
        EXPECT_TRUE(r.ok) << r.message.toStdString();
        if (r.ok)
            for (const auto& p : paid)
                settled.insert({book, p.first});
    }

    // A bill no voucher settles: the first such sale cancelled, the first such bill deleted.
    void cancelOrDelete()
    {
        const int book = cancelledOne ? pick(2) : 0;
        const entry::DocKind& kind = kindOf(book);
        entry::DocumentStore store(kind);
        for (qint64 n = store.nextNumber() - 1; n > 0; --n) {
            if (settled.count({book, n}) || !store.load(n).found)
                continue;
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

    static QString duesText(double balance)
    {
        return money::paise(balance) > 0 ? format::amountText(balance) : QString();
    }

    void expectListsAreTheLedger()
    {
        double debtors = 0;
        for (const char* name : kCustomers) {
            const QString party = QString::fromLatin1(name);
            const double balance = b.balance(party);
            SCOPED_TRACE(name);
            EXPECT_GE(balance, 0) << "nothing in this run pays a customer more than it owes";
            EXPECT_EQ(outstanding(party), balance);
            EXPECT_EQ(totalDues(books::DetailsMode::Sale, party), duesText(balance));
            debtors += balance;
        }
        EXPECT_EQ(outstanding({}), money::r2(debtors)) << "every debtor";
        EXPECT_EQ(totalDues(books::DetailsMode::Sale, {}), duesText(money::r2(debtors)));
        const double owed = -b.balance(QString::fromLatin1(kSupplier));
        EXPECT_EQ(totalDues(books::DetailsMode::Purchase, QString::fromLatin1(kSupplier)),
                  duesText(owed));
    }
};

unsigned runSeed()
{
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
        if (roll < 50)
            run.save();
        else if (roll < 92)
            run.settle();
        else if (!run.deletedOne)
            run.cancelOrDelete();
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
}
