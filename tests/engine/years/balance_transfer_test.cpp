/*
 * Runs the carry of balances, products, batches and serial numbers from one year into the next
 * against a real test data file. TwoYears opens the file and creates year 5 from year 4; a test
 * then saves accounts, vouchers and documents through the application's own stores, calls the
 * transfer and reads year 5's tables back with SQL. What is saved in year 4 after the fixture is
 * built is not yet in year 5, so finding it there shows that the transfer wrote it. Several tests
 * run the transfer twice, since a repeat must replace the earlier figures and not add to them.
 * Failing runs must leave the target as it was.
 */
#include "engine/years/balance_transfer.h"

#include "engine/books/balance.h"

#include "engine/db/database.h"
#include "engine/entry/doc_serials.h"
#include "engine/vouchers/voucher_store.h"
#include "engine/years/year_creation.h"
#include "engine/years/year_rows.h"
#include "support/deleted_masters.h"
#include "support/found.h"
#include "support/hidden_table.h"
#include "support/made_masters.h"
#include "support/process_books.h"
#include "support/qt_printers.h"
#include "support/saved_bills.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>

using namespace lekha;
using namespace lekha::years;
using lekha::test::addLine;
using lekha::test::TestDataFile;

namespace {

// od and oc are the opening debit and credit, sd and sc the sums posted on the two sides. debit
// and amount are the expected result, where amount carries no sign and debit tells the side.
struct BalanceCase {
    double od, oc, sd, sc;
    bool debit;
    double amount;
};

// Holds no state; it exists so that the table of BalanceCase rows can be run as separate tests.
class ClosingBalance : public testing::TestWithParam<BalanceCase> {};

// Year 4 is the working year and year 5 has just been created from it.
struct TwoYears {
    // Declared first, so it is built before the constructor body uses the database and destroyed
    // after the other members.
    TestDataFile file;
    TwoYears()
    {
        test::fixTemplateYearLabel(file);
        const db::Books books = test::workingBooks();
        const CreateYearResult created =
            createYear(books.inYear(4),
                       {QStringLiteral("01/04/2025"), QStringLiteral("31/03/2026"), QString()},
                       test::readValue(companyForNewYear(books, test::session())));
        // EXPECT and not ASSERT, because ASSERT returns from the function and GoogleTest does not
        // allow that in a constructor. The tests go on to check file.ok() themselves.
        EXPECT_TRUE(created.created) << created.message.toStdString();
    }

    // An account of year `year` saved by the account master in that year, its boxes as typed.
    void account(const QString& name, const char* side, double debit, double credit, int year = 4,
                 const QString& address = QStringLiteral("  12 Market Road "))
    {
        masters::Account row =
            test::newAccount(name, QStringLiteral("SUNDRY DEBTORS"), QString::fromLatin1(side));
        // The spaces around the code and the default address matter: the first transfer test
        // expects "A1" and "12 Market Road" in the target.
        row.CODE = QStringLiteral(" A1 ");
        row.add1 = address;
        row.OP_BAL = debit;
        row.OP_BAL_CR = credit;
        // An empty text means that the account was saved; otherwise the failure shows what the
        // master said.
        EXPECT_EQ(
            test::told(masters::saveAccount(test::workingBooks().inYear(qint16(year)), row, {})),
            QString())
            << name.toStdString();
    }

    // Journal vouchers of the working year, saved by their store: `name` debited with `debit`
    // and credited with `credit`, each against CASH.
    void journal(const QString& name, double debit, double credit)
    {
        // CASH must exist before the first voucher is saved, since it takes the other side of both
        // journals.
        parties();
        // Keeps the UTF-8 bytes alive for the whole loop. voucherLine is given a bare pointer into
        // them, which would dangle if taken from a temporary.
        const QByteArray account = name.toUtf8();
        // Gives up to two vouchers, one for each side with an amount. journal(name, 200, 0) saves
        // a single voucher: name debited 200, CASH credited 200.
        for (const auto& [side, amount] : {std::pair{"D", debit}, std::pair{"C", credit}}) {
            if (amount == 0)
                continue;
            const char* other = *side == 'D' ? "C" : "D";
            // The counter belongs to the fixture, so numbers run on through repeated calls and no
            // two journals of a test share one.
            vouchers::Voucher v =
                test::makeVoucher(vouchers::VoucherKindId::Journal, ++journals, test::kSaleDate,
                                  {test::voucherLine(side, account.constData(), amount),
                                   test::voucherLine(other, "CASH", amount)});
            const vouchers::StoreResult saved =
                vouchers::VoucherStore(vouchers::VoucherKindId::Journal, test::workingBooks()).save(v);
            EXPECT_TRUE(saved.ok) << saved.message.toStdString();
        }
    }

    // The cash account and the parties of the documents below.
    void parties()
    {
        // Both journal() and document() come through here, often several times in a test, and the
        // accounts must be added once.
        if (hasParties)
            return;
        test::addPurchaseAccounts(file);
        test::addAccounts(
            file, {{test::kCustomer, "Sundry Debtors"}, {"Sales Account", "Sales Account"}});
        hasParties = true;
    }

    // Gives an empty record when year 5 has no such account, which is how the tests check that
    // nothing was carried. A query that fails gives the same, so a test expecting values checks
    // isEmpty() first or compares the fields.
    QSqlRecord targetAccount(const QString& name)
    {
        QSqlQuery q(db::connection());
        q.prepare(QStringLiteral("SELECT * FROM %1 WHERE NAME = ?").arg(db::yt("ACCOUNT", 5)));
        q.addBindValue(name);
        if (!q.exec() || !q.next())
            return {};
        return q.record();
    }

    // A product priced 12.5 with its opening stock, saved by the product master in year
    // `year`; the product's code is the first letters of its name.
    void product(const QString& name, double opening, int year = 4, double openingValue = 0)
    {
        // "Paracetamol 500" gets the code PAR. Names in one test should differ in their first
        // three letters, or the products would share a code.
        test::MadeProduct p = test::madeProduct(name.left(3).toUpper(), name);
        p.price = 12.5;
        p.opening = opening;
        p.openingValue = openingValue;
        test::addProduct(p, books(year));
    }

    // A batch of `item` with its opening stock, saved by the batch opening-stock window in year
    // `year`.
    void batch(const QString& item, const QString& batch, double opening = 0, int year = 4,
               double mrp = 0)
    {
        test::addBatch(file, item, batch, opening, books(year), mrp);
    }

    // Any year but 4 gets the dates of 2025-26, so this suits year 5 alone; the test that reaches
    // year 6 builds its books itself. It is static so that a test can name it without a fixture
    // object.
    static db::Books books(int year)
    {
        return year == 4 ? test::workingBooks()
                         : test::workingBooks().inYear(qint16(year), QDate(2025, 4, 1),
                                                       QDate(2026, 3, 31));
    }

    // In the product table OP_BAL is a quantity, while in ACCOUNT it is the debit opening in
    // money. The value of the opening stock stands in DOP_AMT.
    double targetOpeningStock(const QString& name)
    {
        return file
            .scalar(
                QStringLiteral("SELECT OP_BAL FROM %1 WHERE SG_NAME = ?").arg(db::yt("SCHEEM", 5)),
                {name})
            .toDouble();
    }

    // Document `number` of `kind` to its party in the working year, saved by its store.
    void document(const entry::DocKind& kind, qint64 number, std::vector<test::TypedLine> lines,
                  const QDate& date = test::kSaleDate)
    {
        // The party is chosen by the kind of document and has to exist before the store will find
        // it, so the accounts come first.
        parties();
        test::storeTyped(kind, {number, date, test::partyOf(kind)}, lines);
    }

    // Carries out of the working year whatever the target is. A transfer out of another year has
    // to call transferBalances directly, as the last test does.
    TransferResult transfer(TransferOptions options, qint16 target = 5)
    {
        const db::Books books = test::workingBooks();
        return transferBalances(books, target, options);
    }

    bool hasParties = false;
    qint64 journals = 0;
};

}  // namespace

TEST_P(ClosingBalance, IsTheOpeningPlusThePostings)
{
    const BalanceCase& c = GetParam();
    // Openings and postings are added side by side before netting: 1000 + 200 debit against 0 +
    // 1500 credit closes at 300 credit.
    const books::Balance b = books::closingBalance({c.od + c.sd, c.oc + c.sc});
    EXPECT_EQ(b.debit, c.debit);
    EXPECT_DOUBLE_EQ(b.amount, c.amount);
}

// A balance of nothing is reported as debit, both for an account without figures and for 500 + 200
// against 700. The transfer marks the second kind differently, as the test of accounts closing at
// nothing shows.
INSTANTIATE_TEST_SUITE_P(Accounts, ClosingBalance,
                         testing::Values(BalanceCase{1000, 0, 200, 1500, false, 300},
                                         BalanceCase{0, 1000, 200, 500, false, 1300},
                                         BalanceCase{500, 0, 200, 700, true, 0},
                                         BalanceCase{0, 0, 0, 0, true, 0},
                                         BalanceCase{0, 0, 750.25, 0.25, true, 750}));

TEST(BalanceTransfer, AnAccountOpensTheNextYearWithItsClosingBalance)
{
    TwoYears years;
    ASSERT_TRUE(years.file.ok());
    // 1000 debit, 200 more debited and 1500 credited leave 300 on the credit side. The account
    // thus changes sides, and the target must show mark C with the 300 in OP_BAL_CR and nothing
    // left in OP_BAL.
    years.account(QStringLiteral("Ravi Traders"), "D", 1000, 0);
    years.journal(QStringLiteral("Ravi Traders"), 200, 0);
    years.journal(QStringLiteral("Ravi Traders"), 0, 1500);

    const TransferResult result = years.transfer({.openingBalances = true});
    ASSERT_TRUE(result.ok) << result.messages.join(u'|').toStdString();
    EXPECT_EQ(result.messages, QStringList{"DATA IS TRANSFERD"});
    const QSqlRecord row = years.targetAccount(QStringLiteral("Ravi Traders"));
    ASSERT_FALSE(row.isEmpty());
    EXPECT_EQ(row.value("ADC").toString(), "C");
    EXPECT_EQ(row.value("OP_BAL").toDouble(), 0);
    EXPECT_EQ(row.value("OP_BAL_CR").toDouble(), 300);
    EXPECT_EQ(row.value("CODE").toString(), "A1") << "carried trimmed";
    EXPECT_EQ(row.value("add1").toString(), "12 Market Road");
    EXPECT_EQ(row.value("AC_GROUP").toString(), "SUNDRY DEBTORS");
    // the other side of the two journals: 1,500 in, 200 out
    const QSqlRecord cash = years.targetAccount(QStringLiteral("CASH"));
    EXPECT_EQ(cash.value("ADC").toString(), "D");
    EXPECT_EQ(cash.value("OP_BAL").toDouble(), 1300);
    EXPECT_EQ(cash.value("OP_BAL_CR").toDouble(), 0);
}

// The mark does not follow from the closing figure alone. When an opening and the net of the
// postings cancel each other, the account is carried as C: 500 debit opening with 200 debited and
// 700 credited. When both are nothing, as with 400 against 400 and no opening, it is carried as D.
// The amounts are 0 in all four cases, so ADC is the one column that tells them apart.
TEST(BalanceTransfer, AnAccountClosingAtNothingIsOnTheDebitSideOnlyWhenNothingLeaned)
{
    const struct {
        const char* name;
        const char* side;
        double opening, openingCr, debit, credit;
        const char* carried;
    } cases[] = {
        {"Opened And Cleared", "D", 500, 0, 200, 700, "C"},
        {"Credit Opening Cleared", "C", 0, 300, 300, 0, "C"},
        {"Postings Even", "D", 0, 0, 400, 400, "D"},
        {"Never Used", "D", 0, 0, 0, 0, "D"},
    };
    TwoYears years;
    ASSERT_TRUE(years.file.ok());
    for (const auto& c : cases) {
        years.account(QString::fromLatin1(c.name), c.side, c.opening, c.openingCr);
        if (c.debit != 0)
            years.journal(QString::fromLatin1(c.name), c.debit, 0);
        if (c.credit != 0)
            years.journal(QString::fromLatin1(c.name), 0, c.credit);
    }
    const TransferResult result = years.transfer({.openingBalances = true});
    ASSERT_TRUE(result.ok) << result.messages.join(u'|').toStdString();
    // The results are read after a single transfer of all four accounts, so one account's mark
    // cannot leak into the next without being noticed.
    for (const auto& c : cases) {
        const QSqlRecord row = years.targetAccount(QString::fromLatin1(c.name));
        ASSERT_FALSE(row.isEmpty()) << c.name;
        EXPECT_EQ(row.value("ADC").toString(), c.carried) << c.name;
        EXPECT_EQ(row.value("OP_BAL").toDouble(), 0) << c.name;
        EXPECT_EQ(row.value("OP_BAL_CR").toDouble(), 0) << c.name;
    }
    // the journals' other side: 700 + 400 in, 200 + 300 + 400 out
    EXPECT_EQ(years.targetAccount(QStringLiteral("CASH")).value("OP_BAL").toDouble(), 200);
}

TEST(BalanceTransfer, IncomeAccountsCarryTheirBalancesAndTargetAccountsKeepTheirDetails)
{
    TwoYears years;
    ASSERT_TRUE(years.file.ok());
    // Saved without a side mark and with no opening, so the C expected in the target can come from
    // the posting of 25000 alone.
    years.account(QStringLiteral("Commission Received"), " ", 0, 0);
    years.journal(QStringLiteral("Commission Received"), 0, 25000);
    years.account(QStringLiteral("Rent"), "C", 0, 1000);
    years.journal(QStringLiteral("Rent"), 200, 500);
    // Rent now stands in both years. The carry must replace its 99 debit with 1000 + 500 - 200 =
    // 1300 credit, yet leave the address typed in year 5.
    years.account(QStringLiteral("Rent"), "D", 99, 0, 5, QStringLiteral("New Address"));
    years.account(QStringLiteral("Only Next Year"), "D", 10, 0, 5);

    ASSERT_TRUE(years.transfer({.openingBalances = true}).ok);
    const QSqlRecord income = years.targetAccount(QStringLiteral("Commission Received"));
    EXPECT_EQ(income.value("ADC").toString(), "C");
    EXPECT_EQ(income.value("OP_BAL_CR").toDouble(), 25000) << "no account is reset";
    const QSqlRecord rent = years.targetAccount(QStringLiteral("Rent"));
    EXPECT_EQ(rent.value("OP_BAL_CR").toDouble(), 1300);
    EXPECT_EQ(rent.value("add1").toString(), "New Address");
    // An account that the source year lacks is not touched, in contrast to products, where the
    // target's extra ones are removed.
    EXPECT_EQ(years.targetAccount(QStringLiteral("Only Next Year")).value("OP_BAL").toDouble(), 10);

    // Rent is already in the target from the first run, so a carry that inserted without looking
    // would leave two rows of that name.
    ASSERT_TRUE(years.transfer({.openingBalances = true}).ok);
    EXPECT_EQ(years.file
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NAME = 'Rent'")
                              .arg(db::yt("ACCOUNT", 5)))
                  .toInt(),
              1)
        << "a second run updates in place";
}

TEST(BalanceTransfer, ProductsOpenWithTheirClosingStockWhenAsked)
{
    TwoYears years;
    ASSERT_TRUE(years.file.ok());
    const char* name = "Paracetamol 500";
    const QString item = QString::fromLatin1(name);
    // 10 to open with: 6 in the product's own batch and the 4 that B2's sale takes.
    years.product(item, 6);
    years.product(QStringLiteral("Idle Item"), 3);
    years.product(QStringLiteral("Old Only In Target"), 1, 5);
    years.batch(item, QStringLiteral("B1"));
    years.batch(item, QStringLiteral("B2"), 4);
    years.batch(item, QStringLiteral("B3"));
    // Free pieces move stock like billed ones, which is why purchase and sale below have both.
    auto line = [&](double qty, double free, const char* batch) {
        return test::TypedLine{
            .item = name, .qty = qty, .price = 10, .tax = 0, .free = free, .batch = batch};
    };
    // Counted from the opening of 10: purchase +6, sale -4, sales return +2, purchase return -1,
    // stock in +4 and stock out -2 give the 15 expected in the target.
    years.document(entry::kPurchaseKind, 1, {line(5, 1, "B1")});
    years.document(entry::kSaleKind, 1, {line(3, 1, "B2")});
    years.document(entry::kSalesReturnKind, 1, {line(2, 0, "B1")});
    years.document(entry::kPurchaseReturnKind, 1, {line(1, 0, "B1")});
    years.document(entry::kStockInKind, 1, {line(4, 0, "B3")});
    years.document(entry::kStockOutKind, 1, {line(2, 0, "B3")});
    // The next year's own purchase, which only that year's save writes.
    addLine(years.file, "PUR", item, QStringLiteral("B1"), 100, 0, /*year=*/5);

    const TransferResult result = years.transfer({.masters = true, .withStock = true});
    ASSERT_TRUE(result.ok) << result.messages.join(u'|').toStdString();
    EXPECT_EQ(result.messages,
              QStringList({" Stock Transfered Successfully", "DATA IS TRANSFERD"}));
    EXPECT_EQ(years.targetOpeningStock(item), 15);
    EXPECT_EQ(years.targetOpeningStock(QStringLiteral("Idle Item")), 3);
    EXPECT_EQ(years.file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::yt("SCHEEM", 5)))
                  .toInt(),
              2)
        << "products only the target had are gone";

    // The figures are worked out again from the source year, not added to what the target holds;
    // adding would give 30 here.
    const TransferResult again = years.transfer({.masters = true, .withStock = true});
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(years.targetOpeningStock(item), 15) << "a second run gives the same target";
}

TEST(BalanceTransfer, EachBatchOpensTheNextYearWithItsClosingStock)
{
    const char* name = "Cough Syrup";
    const QString item = QString::fromLatin1(name);
    auto line = [&](double qty, double free, const char* batch) {
        return test::TypedLine{
            .item = name, .qty = qty, .price = 10, .tax = 0, .free = free, .batch = batch};
    };
    // The first pass starts with no batch in the target, the second with a batch A that year 5
    // made and bought itself. Each pass has a new fixture, so nothing is left over from the other.
    for (const bool targetBoughtBatchA : {false, true}) {
        TwoYears years;
        ASSERT_TRUE(years.file.ok());
        years.product(item, 0);
        years.batch(item, QStringLiteral("A"), 10);
        years.batch(item, QStringLiteral("B"));
        years.document(entry::kPurchaseKind, 1, {line(5, 1, "A")});
        // The sale names the batch as "a" and must still count against "A": 10 + 5 + 1 - 3 = 13.
        // Matching by exact case would leave 16.
        years.document(entry::kSaleKind, 1, {line(3, 0, "a")});
        years.document(entry::kPurchaseKind, 2, {line(4, 0, "B")});
        years.document(entry::kSaleKind, 2, {line(4, 0, "B")});
        // Stale stock in the working year: the carry counts the lines, and leaves these alone.
        years.file.exec(
            QStringLiteral("UPDATE %1 SET STOCK = 99, MRP = 55").arg(db::yt("SCHEEMS")));
        // The next year's own batch and purchase, which only that year's save writes.
        if (targetBoughtBatchA) {
            years.product(item, 0, 5);
            years.batch(item, QStringLiteral("A"), 0, 5, 60);
            addLine(years.file, "PUR", item, QStringLiteral("A"), 7, 0, /*year=*/5);
        }

        // The second run finds the rows that the first one wrote. Opening, stock and the number of
        // rows must all come out the same.
        for (int run = 1; run <= 2; ++run) {
            ASSERT_TRUE(years.transfer({.masters = true, .withStock = true}).ok);
            auto target = [&](const char* column, const char* batch) {
                return years.file
                    .scalar(QStringLiteral("SELECT %1 FROM %2 WHERE SG_NAME = ? AND BATCH = ?")
                                .arg(QString::fromLatin1(column), db::yt("SCHEEMS", 5)),
                            {item, QString::fromLatin1(batch)})
                    .toDouble();
            };
            const double bought = targetBoughtBatchA ? 7 : 0;
            EXPECT_EQ(target("D_OP_STOCK", "A"), 13) << run;
            EXPECT_EQ(target("PUR", "A"), bought) << run;
            // The target's stock is the carried opening plus what year 5 bought itself, so 13 + 7
            // = 20 in the second pass. The 7 stays apart in PUR and is not taken into D_OP_STOCK.
            EXPECT_EQ(target("STOCK", "A"), 13 + bought) << run;
            EXPECT_EQ(target("MRP", "A"), targetBoughtBatchA ? 60 : 55)
                << "a batch the target had keeps its prices";
            // Batch B bought 4 and sold 4. It still gets a row, with stock 0, which is why the
            // count below is 2.
            EXPECT_EQ(target("STOCK", "B"), 0) << run;
            EXPECT_EQ(
                years.file
                    .scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::yt("SCHEEMS", 5)))
                    .toInt(),
                2)
                << "one row a batch, run " << run;
        }
        EXPECT_EQ(test::batchColumn(years.file, "STOCK", item, QStringLiteral("A")).toDouble(), 99)
            << "the working year's batch rows are not touched";
    }
}

TEST(BalanceTransfer, ASaleLineMarkedMinusIsCarriedAsAReturn)
{
    TwoYears years;
    ASSERT_TRUE(years.file.ok());
    const QString item = QStringLiteral("Soap");
    // The 5 belong to the product itself, while batch A opens with nothing. The sale of 3 and the
    // -2 line therefore give 5 - 3 + 2 = 4 for the product and 0 - 3 + 2 = -1 for the batch. A
    // negative batch is carried as it is, not raised to 0.
    years.product(item, 5);
    years.batch(item, QStringLiteral("A"));
    test::settings().d_n_stock_bill = 1;  // the shop bills beyond a batch's stock
    years.document(entry::kSaleKind, 1,
                   {{.item = "Soap", .qty = 3, .price = 10, .tax = 0, .batch = "A"},
                    {.item = "Soap", .qty = -2, .price = 10, .tax = 0, .batch = "A"}});

    ASSERT_TRUE(years.transfer({.masters = true, .withStock = true}).ok);
    EXPECT_EQ(years.targetOpeningStock(item), 4);
    EXPECT_EQ(years.file
                  .scalar(QStringLiteral("SELECT D_OP_STOCK FROM %1 WHERE BATCH = 'A'")
                              .arg(db::yt("SCHEEMS", 5)))
                  .toDouble(),
              -1);
}

TEST(BalanceTransfer, WithoutStockOrOnAFailureTheTargetsBatchesStayAsTheyWere)
{
    TwoYears years;
    ASSERT_TRUE(years.file.ok());
    years.product(QStringLiteral("Soap"), 2);
    years.batch(QStringLiteral("Soap"), QStringLiteral("A"), 5);
    // Without stock the products are copied but no batch rows are written, hence the count of 0.
    // This run also puts Soap into year 5, which is why it has to be deleted again before the
    // failing run.
    ASSERT_TRUE(years.transfer({.masters = true, .withStock = false}).ok);
    EXPECT_EQ(years.file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::yt("SCHEEMS", 5)))
                  .toInt(),
              0);

    // Prepares a target that differs from the source both ways: Kept exists there alone and Soap
    // is missing. A half-done transfer would remove the one or add the other, and the checks below
    // look for both.
    years.product(QStringLiteral("Kept"), 1, 5);
    test::deleteProduct(QStringLiteral("Soap"), test::workingBooks().inYear(5));
    // Makes SQLite abort the insert of a batch row in year 5, so the failure comes from the
    // batches while the product table itself can still be written.
    years.file.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 "
                                   "BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                        .arg(db::yt("SCHEEMS", 5)));
    EXPECT_FALSE(years.transfer({.masters = true, .withStock = true}).ok);
    EXPECT_EQ(years.targetOpeningStock(QStringLiteral("Kept")), 1) << "the products stay as well";
    EXPECT_EQ(years.file
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SG_NAME = 'Soap'")
                              .arg(db::yt("SCHEEM", 5)))
                  .toInt(),
              0);
}

TEST(BalanceTransfer, WithoutStockProductsAreExactCopiesAndASaleBeyondStockGoesNegative)
{
    TwoYears years;
    ASSERT_TRUE(years.file.ok());
    years.product(QStringLiteral("Soap"), 2);
    test::settings().d_n_stock_bill = 1;  // the shop bills beyond stock
    years.document(entry::kSaleKind, 1,
                   {{.item = "Soap", .qty = 5, .price = 10, .tax = 0, .batch = " "}});

    // The sale of 5 is already saved, and still the opening goes over as the 2 typed in the
    // master: without stock the documents are not counted.
    const TransferResult no = years.transfer({.masters = true, .withStock = false});
    EXPECT_EQ(no.messages, QStringList{"DATA IS TRANSFERD"});
    EXPECT_EQ(years.targetOpeningStock(QStringLiteral("Soap")), 2);
    EXPECT_EQ(years.file.scalar(QStringLiteral("SELECT PRICE FROM %1").arg(db::yt("SCHEEM", 5)))
                  .toDouble(),
              12.5);

    ASSERT_TRUE(years.transfer({.masters = true, .withStock = true}).ok);
    // 2 to open with less 5 sold. The shortage is carried as a negative opening.
    EXPECT_EQ(years.targetOpeningStock(QStringLiteral("Soap")), -3);
}

// Every serial no sale took goes on as stored, in stock or not, and so does one brought back
// after its sale; the next year knows which are in stock.
TEST(BalanceTransfer, UnsoldSerialNumbersGoOnAndOnlyThoseInStockAreInStockThere)
{
    TwoYears years;
    ASSERT_TRUE(years.file.ok());
    years.product(QStringLiteral("Phone"), 0);
    // Builds one Phone line. The quantity has to be given to match the number of serials listed.
    const auto phones = [](double qty, QStringList serials) {
        return std::vector<test::TypedLine>{
            {.item = "Phone", .qty = qty, .price = 1000, .tax = 0, .serials = serials}};
    };
    years.document(entry::kPurchaseKind, 1,
                   phones(5, {"BOUGHT", "SOLD", "RETURNED", "MOVEDOUT", "BACK"}));
    years.document(entry::kSaleKind, 7, phones(2, {"SOLD", "BACK"}));
    years.document(entry::kPurchaseReturnKind, 3, phones(1, {"RETURNED"}));
    years.document(entry::kStockOutKind, 2, phones(1, {"MOVEDOUT"}));
    years.document(entry::kSalesReturnKind, 4, phones(1, {"BACK"}));
    // A serial the next year bought before the transfer, which the transfer's copy replaces.
    years.account(QStringLiteral("Gupta Traders"), "C", 0, 0, 5);
    years.product(QStringLiteral("Phone"), 0, 5);
    // document() saves into the working year, so this purchase goes through a store opened on year
    // 5's books.
    const entry::SaveResult old =
        entry::DocumentStore(entry::kPurchaseKind, TwoYears::books(5))
            .save(test::typedDocument(entry::kPurchaseKind,
                                      {1, QDate(2025, 6, 15), test::partyOf(entry::kPurchaseKind)},
                                      phones(1, {"OLD"})),
                  test::kSaleTime);
    ASSERT_TRUE(old.saved) << old.message.toStdString();
    // Reads whole rows in a fixed order, so two years can be compared as lists. SOLD is left out
    // because it stays behind in the source year.
    const auto stored = [](int year) {
        return test::rowTexts(
            QStringLiteral("SELECT * FROM %1 WHERE SL_NO <> 'SOLD' ORDER BY SL_NO")
                .arg(db::yt("SCHEEM_SL", year)));
    };
    // Taken before the transfer, so the later comparison is with the rows as the documents left
    // them. The four are BACK, BOUGHT, MOVEDOUT and RETURNED.
    const QStringList unsold = stored(4);
    ASSERT_EQ(unsold.size(), 4);

    ASSERT_TRUE(years.transfer({.masters = true, .withStock = true}).ok);
    EXPECT_EQ(stored(5), unsold) << "column for column as stored";
    // 5 bought, 2 sold, 1 returned to the supplier, 1 moved out and 1 brought back make 2, which
    // agrees with BOUGHT and BACK being in stock.
    EXPECT_EQ(years.targetOpeningStock(QStringLiteral("Phone")), 2) << "the two in stock below";
    EXPECT_EQ(years.file
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SL_NO IN ('SOLD', 'OLD')")
                              .arg(db::yt("SCHEEM_SL", 5)))
                  .toInt(),
              0);

    // The serial that was sold and brought back is in stock and goes on as well.
    const struct {
        const char* serial;
        bool inStock;
    } cases[] = {{"BOUGHT", true}, {"BACK", true}, {"RETURNED", false}, {"MOVEDOUT", false}};
    // The session is shared, and workingBooks() follows its year. It is set back to 4 at the end
    // of the test.
    test::session().YEAR_CODE = 5;  // the next year's own reading
    QSqlDatabase db = db::connection();
    for (const auto& c : cases) {
        const auto place = entry::serialNow(test::workingBooks(), QStringLiteral("Phone"),
                                            QString::fromLatin1(c.serial), nullptr);
        ASSERT_TRUE(place) << c.serial;
        EXPECT_EQ(place->inStock, c.inStock) << c.serial;
        EXPECT_EQ(place->number, 0) << c.serial << ": carried in, by no document of the year";
    }
    // A sold serial has no place at all in the new year, which is different from RETURNED and
    // MOVEDOUT: these are found but not in stock.
    EXPECT_FALSE(entry::serialNow(test::workingBooks(), QStringLiteral("Phone"),
                                  QStringLiteral("SOLD"), nullptr));
    test::session().YEAR_CODE = 4;
}

TEST(BalanceTransfer, RefusesTheWorkingYearAndAYearNotChosen)
{
    TwoYears years;
    ASSERT_TRUE(years.file.ok());
    years.account(QStringLiteral("Petty Cash"), "D", 1000, 0);
    years.journal(QStringLiteral("Petty Cash"), 0, 400);

    // With source and target the same, a carry would overwrite the opening of 1000 with the
    // closing 600, and a later run would count the postings again. The opening must therefore
    // still read 1000.
    const TransferResult onto = years.transfer({.openingBalances = true}, 4);
    EXPECT_FALSE(onto.ok);
    EXPECT_EQ(onto.messages, QStringList{kTargetIsWorkingYear});
    EXPECT_EQ(years.file
                  .scalar(QStringLiteral("SELECT OP_BAL FROM %1 WHERE NAME = 'Petty Cash'")
                              .arg(db::yt("ACCOUNT")))
                  .toDouble(),
              1000);

    // 0 stands for no year chosen and has a message of its own.
    const TransferResult none = years.transfer({.openingBalances = true}, 0);
    EXPECT_EQ(none.messages, QStringList{kChooseTargetYear});
}

TEST(BalanceTransfer, AFailedMasterStepLeavesTheAccountsUntouchedToo)
{
    TwoYears years;
    ASSERT_TRUE(years.file.ok());
    years.account(QStringLiteral("Petty Cash"), "D", 1000, 0);
    years.product(QStringLiteral("Soap"), 2, 5);
    // Takes away year 5's serial table, so the master step fails although stock was not asked for.
    // Both steps must stand or fall together: neither Petty Cash may arrive nor Soap lose its
    // opening of 2.
    years.file.exec(QStringLiteral("DROP TABLE %1").arg(db::yt("SCHEEM_SL", 5)));

    const TransferResult result = years.transfer({.openingBalances = true, .masters = true});
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(years.targetAccount(QStringLiteral("Petty Cash")).isEmpty());
    EXPECT_EQ(years.targetOpeningStock(QStringLiteral("Soap")), 2) << "the products stay";
}

// Postings whose sums cannot be read stop the carry with the reason: never "transferred" with
// the accounts after them left out.
TEST(BalanceTransfer, PostingsThatCannotBeReadStopTheCarryAndSaySo)
{
    TwoYears years;
    ASSERT_TRUE(years.file.ok());
    years.account(QStringLiteral("Ravi Traders"), "D", 1000, 0);
    years.journal(QStringLiteral("Ravi Traders"), 200, 0);
    // Declared outside the block so that the outcome outlives the failing table. The checks below
    // run after that object is gone.
    TransferResult result;
    {
        test::FailingTable failing(years.file, "LEDGER");
        result = years.transfer({.openingBalances = true});
    }
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.messages.contains("DATA IS TRANSFERD"))
        << result.messages.join(u'|').toStdString();
    // Neither the account nor its cash side may be written, not even with the opening of 1000,
    // which could be read without the postings.
    EXPECT_TRUE(years.targetAccount(QStringLiteral("Ravi Traders")).isEmpty());
    EXPECT_TRUE(years.targetAccount(QStringLiteral("CASH")).isEmpty());
}

TEST(BalanceTransfer, NothingTickedChangesNothingButSaysSo)
{
    TwoYears years;
    ASSERT_TRUE(years.file.ok());
    years.account(QStringLiteral("Petty Cash"), "D", 1000, 0);
    // All options are off by default. The result is still ok with the usual closing message, so
    // the message alone does not prove that something was carried.
    const TransferResult result = years.transfer({});
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.messages, QStringList{"DATA IS TRANSFERD"});
    EXPECT_TRUE(years.targetAccount(QStringLiteral("Petty Cash")).isEmpty());
}

TEST(BalanceTransfer, ProductsOpenTheNextYearWithTheirClosingValueAsWellAsTheirQuantity)
{
    TwoYears years;
    ASSERT_TRUE(years.file.ok());
    // The last argument is the value of the whole opening, not a price: 10 Rice are worth 300, or
    // 30 a piece. Salt has the same 300 for 4 pieces and no documents.
    years.product(QStringLiteral("Rice"), 10, 4, 300);
    years.product(QStringLiteral("Salt"), 4, 4, 300);
    years.batch(QStringLiteral("Rice"), QStringLiteral("B1"));
    years.document(entry::kPurchaseKind, 1, {{"Rice", 20, 100, 0}}, QDate(2024, 5, 1));
    // The selling price of 150 plays no part in the closing value; the sale counts through its
    // quantity alone, 10 + 20 - 5 = 25.
    years.document(entry::kSaleKind, 1, {{"Rice", 5, 150, 0}}, QDate(2024, 6, 1));
    auto openingValue = [&](const char* item) {
        return years.file
            .scalar(
                QStringLiteral("SELECT DOP_AMT FROM %1 WHERE SG_NAME = ?").arg(db::yt("SCHEEM", 5)),
                {QString::fromLatin1(item)})
            .toDouble();
    };

    ASSERT_TRUE(years.transfer({.masters = true, .withStock = false}).ok);
    EXPECT_EQ(openingValue("Rice"), 300) << "without stock the product is copied as it stands";

    ASSERT_TRUE(years.transfer({.masters = true, .withStock = true}).ok);
    EXPECT_EQ(years.targetOpeningStock(QStringLiteral("Rice")), 25);
    // The average is kept unrounded until the end. Rounding it first to 76.67 would give 25 *
    // 76.67 = 1916.75, not 1916.67.
    EXPECT_DOUBLE_EQ(openingValue("Rice"), 1916.67) << "25 at (300 + 2000) / 30";
    EXPECT_EQ(openingValue("Salt"), 300) << "an opening never bought keeps its value";
}

// A transfer out of a year the session is not working in carries that year's serials and stock:
// the working year, whose serials stand otherwise, lends it nothing.
TEST(BalanceTransfer, SerialsAndStockComeFromTheYearTransferredFromNotTheWorkingYear)
{
    TwoYears years;
    ASSERT_TRUE(years.file.ok());
    years.parties();
    test::addProduct(test::madeProduct(QStringLiteral("PHO"), QStringLiteral("Phone")));
    const auto phones = [](double qty, QStringList serials) {
        return std::vector<test::TypedLine>{
            {.item = "Phone", .qty = qty, .price = 1000, .tax = 0, .serials = serials}};
    };
    // The working year: P2 sold, P1 and P3 in stock.
    years.document(entry::kPurchaseKind, 1, phones(3, {"P1", "P2", "P3"}));
    years.document(entry::kSaleKind, 1, phones(1, {"P2"}));
    // Brings P1 and P3 into year 5 as opening stock, along with the accounts, so that the
    // documents below have something to sell and parties to name.
    ASSERT_TRUE(years.transfer({.openingBalances = true, .masters = true, .withStock = true}).ok);

    // Year 5, through its own books: P1 sold, P3 sold and brought back, P4 and P5 bought.
    const db::Books year5 = test::workingBooks().inYear(5, QDate(2025, 4, 1), QDate(2026, 3, 31));
    const QDate day(2025, 6, 15);
    // The rows are saved in this order, and it matters for P3, which must be sold before it can be
    // brought back. kind is a reference to one of the shared document kinds, so no copy is made.
    const struct {
        const entry::DocKind& kind;
        double qty;
        QStringList serials;
    } year5Documents[] = {
        {entry::kSaleKind, 1, {"P1"}},
        {entry::kSaleKind, 1, {"P3"}},
        {entry::kSalesReturnKind, 1, {"P3"}},
        {entry::kPurchaseKind, 2, {"P4", "P5"}},
    };
    // Raised before each save, so the documents are numbered 11 to 14 whatever their kind.
    qint64 number = 10;
    for (const auto& d : year5Documents) {
        const entry::SaveResult saved =
            entry::DocumentStore(d.kind, year5)
                .save(test::typedDocument(d.kind, {++number, day, test::partyOf(d.kind)},
                                          phones(d.qty, d.serials)),
                      test::kSaleTime);
        ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    }

    const CreateYearResult created =
        createYear(year5, {QStringLiteral("01/04/2026"), QStringLiteral("31/03/2027"), QString()},
                   test::readValue(companyForNewYear(year5, test::session())));
    ASSERT_TRUE(created.created) << created.message.toStdString();
    ASSERT_EQ(created.code, 6);
    // The test rests on this: were the session in year 5, reading the wrong year's serials would
    // go unnoticed.
    ASSERT_EQ(test::session().YEAR_CODE, 4) << "the working year stays where it was";

    // Called directly because the fixture's transfer() takes the working year as its source.
    const TransferResult result = transferBalances(year5, 6, {.masters = true, .withStock = true});
    ASSERT_TRUE(result.ok) << result.messages.join(u'|').toStdString();

    const db::Books year6 = year5.inYear(6, QDate(2026, 4, 1), QDate(2027, 3, 31));
    EXPECT_EQ(years.file
                  .scalar(QStringLiteral("SELECT OP_BAL FROM %1 WHERE SG_NAME = 'Phone'")
                              .arg(year6.table("SCHEEM")))
                  .toDouble(),
              3)
        << "year 5 closes with P3, P4 and P5";
    // P4 and P5 are unknown to the working year, so a carry that read the session's year would
    // lose them.
    for (const char* serial : {"P3", "P4", "P5"}) {
        const auto place =
            entry::serialNow(year6, QStringLiteral("Phone"), QString::fromLatin1(serial), nullptr);
        ASSERT_TRUE(place) << serial << " goes on";
        EXPECT_TRUE(place->inStock) << serial;
        EXPECT_EQ(place->number, 0) << serial << ": carried in, by no document of the year";
    }
    // P1 is still in stock in the working year and would be carried by mistake if the serials were
    // read from there.
    EXPECT_FALSE(entry::serialNow(year6, QStringLiteral("Phone"), QStringLiteral("P1"), nullptr))
        << "sold in year 5";
}
