/*
 * Drives VoucherStore's save, load, cancel and remove on a SQLite data file and reads the outcome
 * back with SQL. The fixture gives each test its own file with a few accounts; addBill adds
 * purchase or sale bills whose DUES the vouchers then pay down. A saved voucher shows up in its
 * line table, in a header table for receipts and notes, and as postings in LEDGER. Many tests
 * therefore dump these tables before and after a step and compare the text, which shows that a
 * refused or repeated save left them alone.
 */
#include "engine/vouchers/voucher_store.h"
#include "engine/vouchers/voucher_totals.h"

#include "engine/base/money.h"
#include "engine/books/balance.h"
#include "engine/books/trial_balance.h"
#include "engine/db/database.h"
#include "support/found.h"
#include "support/process_books.h"
#include "support/saved_bills.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/vouchers.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>

#include <limits>

using namespace lekha;
using namespace lekha::vouchers;
using lekha::test::TestDataFile;

namespace {

// Lies inside the year that SetUp puts in the session, 1 April 2024 to 31 March 2025, and after
// the 1 May date of the bills that addBill makes.
const QDate kDay(2024, 6, 15);

using test::voucherLine;

Voucher voucher(VoucherKindId kind, qint64 number, std::vector<VoucherLine> lines)
{
    return test::makeVoucher(kind, number, kDay, std::move(lines));
}

// The defaults name accounts the store can find: RAVI TRADERS comes from SetUp, and CASH is there
// without being added, in the group Cash in Hands. Tests of the refusals overwrite one of the two.
Voucher receipt(qint64 number, std::vector<VoucherLine> lines)
{
    Voucher v = voucher(VoucherKindId::Receipt, number, std::move(lines));
    v.receipt.party = "RAVI TRADERS";
    v.receipt.address1 = "MAIN ROAD";
    v.receipt.payMode = "CASH";
    v.receipt.mobile = "9800000001";
    return v;
}

// GoogleTest builds a new fixture object for each test, so the data file member starts afresh and
// voucher numbers such as 1 can be used again from test to test.
class VoucherStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so a file that could not be
        // opened gives one clear message instead of a string of SQL errors.
        ASSERT_TRUE(file.ok()) << file.error().toStdString();
        test::session().FDATE1 = QDate(2024, 4, 1);
        test::session().FDATE2 = QDate(2025, 3, 31);
        // The group names are stored text that later checks compare letter for letter, so their
        // spelling, Expence(Indirect) included, must match the expectations below. SBI's group
        // also decides that it may be a receipt's payment mode, while Rent's does not.
        test::addAccounts(file, {{"Rent", "Expence(Indirect)"},
                                 {"Expenses", "Expence(Indirect)"},
                                 {"SBI", "Bank Accounts"},
                                 {"MEHTA & CO", "Sundry Creditors"},
                                 {"RAVI TRADERS", "Sundry Debtors"}});
    }

    // Bill `number` of the purchase (DPUR) or sale (DSALE) book to `party`: one Pen for `net`
    // without tax, nothing paid, saved unposted so that only the vouchers post.
    void addBill(const char* table, qint64 number, const char* party, double net)
    {
        // Wrapping the name in a QByteArray makes == compare the characters; two plain C strings
        // would be compared by address. Any name other than DPUR is treated as a sale.
        const bool purchase = QByteArray(table) == "DPUR";
        const QString name = QString::fromLatin1(party);
        // The party is added only if the account master lacks it, so SetUp's accounts are kept. A
        // new name such as SOMEONE ELSE becomes a creditor for a purchase and a debtor for a sale.
        if (!test::found(masters::loadAccount(test::workingBooks(), name)))
            test::addAccount(file, name, 0, 0,
                             QString::fromLatin1(purchase ? "Sundry Creditors" : "Sundry Debtors"));
        // A test may add several bills, so the product and its batch are made on the first call
        // and found on the later ones.
        if (!test::found(masters::productByName(test::workingBooks(), QStringLiteral("Pen")))) {
            test::addProduct(test::madeProduct(QStringLiteral("PEN"), QStringLiteral("Pen")));
            test::addBatch(file, QStringLiteral("Pen"), QStringLiteral("B1"), 1000);
        }
        test::storeTyped(purchase ? entry::kPurchaseKind : entry::kSaleKind,
                         {number, QDate(2024, 5, 1), name}, {{"Pen", 1, net, 0}}, false);
    }

    double dues(const char* table, qint64 bill)
    {
        // The table name goes into the SQL text because SQL cannot bind an identifier; the bill
        // number is bound as a value.
        return file
            .scalar(QStringLiteral("SELECT DUES FROM %1 WHERE BILL_NO = ?")
                        .arg(db::yt(QString::fromLatin1(table))),
                    {bill})
            .toDouble();
    }

    // Every row of a table as text, for before-and-after comparisons.
    QStringList dump(const char* table)
    {
        // Rows are read in rowid order, since SQL promises no order without ORDER BY and two dumps
        // of the same rows could otherwise differ. NULL and empty text both become an empty string
        // here, so a dump cannot tell them apart.
        QStringList rows;
        QSqlQuery q(db::connection());
        q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(db::yt(table)));
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i)
                values << q.value(i).toString();
            rows << values.join(u'|');
        }
        return rows;
    }

    // The sums are rounded to two places in SQL, so that binary remainders from adding amounts
    // like 450.75 do not upset the exact comparison. With an empty ledger both sums are NULL and
    // read as 0, which counts as balanced.
    void expectLedgerBalanced()
    {
        const double debit =
            file.scalar(QStringLiteral("SELECT ROUND(SUM(DEBIT), 2) FROM %1").arg(db::yt("LEDGER")))
                .toDouble();
        const double credit =
            file.scalar(
                    QStringLiteral("SELECT ROUND(SUM(CREDIT), 2) FROM %1").arg(db::yt("LEDGER")))
                .toDouble();
        EXPECT_EQ(debit, credit);
    }

    // The voucher is taken by value on purpose. VoucherStore::save changes the voucher it is
    // given, so that the next save of the same object replaces the stored one; through this copy
    // the caller's voucher stays new. Tests that need a second save under the same number call
    // store.save directly.
    StoreResult save(Voucher v)
    {
        StoreResult r = VoucherStore(v.kind, test::workingBooks()).save(v);
        // The balance check rides along with each successful save made through this helper; a
        // refused save is left to the test, which looks at what it should not have changed.
        if (r.ok)
            expectLedgerBalanced();
        return r;
    }

    TestDataFile file;
};

}  // namespace

TEST_F(VoucherStoreTest, AJournalStoresItsLinesAndPostsRentAgainstCash)
{
    const StoreResult r = save(
        voucher(VoucherKindId::Journal, 3,
                {voucherLine("D", "Rent", 5000, "", "MAY RENT"), voucherLine("C", "CASH", 5000)}));
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    // The message stays empty when the voucher is stored under the number it asked for; a save
    // moved to another number answers with that number instead.
    EXPECT_EQ(r.message, "");

    QSqlQuery q(db::connection());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT dsl, ac_NAME, debit, credit, rem, sh_nar, M_VOUCHER "
                                      "FROM %1 WHERE BILL_NO = 3 ORDER BY dsl")
                           .arg(db::yt("JOURNAL"))));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toString(), "Rent");
    EXPECT_EQ(q.value(2).toDouble(), 5000);
    // A journal line without a reference is stored with a single blank in M_VOUCHER. The payment
    // table keeps 0 in that column for the same case, as a later test shows.
    EXPECT_EQ(q.value(6).toString(), " ");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
    EXPECT_EQ(q.value(3).toDouble(), 5000);
    EXPECT_EQ(q.value(5).toString(), "MAY RENT");  // carried down

    // The journal's number belongs in JV_NO and VOUCHER only. The eight other number columns are
    // added up so that one check, for a sum of 0, covers them all.
    ASSERT_TRUE(q.exec(
        QStringLiteral("SELECT NAME, DEBIT, CREDIT, ac_name1, ETYPE, JV_NO, VOUCHER, AC_GROUP, "
                       "BILL_NO + PBILL_NO + PRBILL_NO + SRBILL_NO + pv_no + RV_NO + CRV_NO + "
                       "DRv_no, LRDATE FROM %1 ORDER BY rowid")
            .arg(db::yt("LEDGER"))));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "Rent");
    EXPECT_EQ(q.value(1).toDouble(), 5000);
    // ac_name1 names the account on the other side of the entry: the Rent posting points to CASH
    // and the CASH posting back to Rent.
    EXPECT_EQ(q.value(3).toString(), "CASH");
    EXPECT_EQ(q.value(4).toString(), "JOURNAL");
    EXPECT_EQ(q.value(5).toLongLong(), 3);
    EXPECT_EQ(q.value(6).toLongLong(), 3);
    EXPECT_EQ(q.value(7).toString(), "Expence(Indirect)");
    EXPECT_EQ(q.value(8).toLongLong(), 0);
    EXPECT_EQ(q.value(9).toDate(), kDay);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "CASH");
    EXPECT_EQ(q.value(2).toDouble(), 5000);
    EXPECT_EQ(q.value(3).toString(), "Rent");
    EXPECT_EQ(q.value(7).toString(), "Cash in Hands");
    // The ledger must end here: two lines give two postings and nothing else.
    EXPECT_FALSE(q.next());
}

// Each posting carries its account's group as the account master holds it, one without a
// group the row's own blank.
TEST_F(VoucherStoreTest, EachPostingCarriesItsAccountsGroupAsTheMasterHoldsIt)
{
    // The accounts are written straight into the master so that their groups can be NULL, an empty
    // text and the number 7, three cases the store has to carry over differently.
    file.exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP) VALUES ('NO GROUP', NULL), "
                             "('EMPTY GROUP', ''), ('NUMBER GROUP', 7)")
                  .arg(db::yt("ACCOUNT")));
    VoucherStore store(VoucherKindId::Journal, test::workingBooks());
    // The debits of 10, 5, 1 and 2 add up to the 18 credited to CASH, so the voucher balances and
    // the groups are all that is being tried.
    Voucher v = voucher(VoucherKindId::Journal, 4,
                        {voucherLine("D", "NO GROUP", 10), voucherLine("D", "EMPTY GROUP", 5),
                         voucherLine("D", "NUMBER GROUP", 1), voucherLine("D", "Rent", 2),
                         voucherLine("C", "CASH", 18)});
    ASSERT_TRUE(store.save(v).ok);
    QSqlQuery q(db::connection());
    ASSERT_TRUE(
        q.exec(QStringLiteral("SELECT NAME, AC_GROUP FROM %1 WHERE JV_NO = 4 ORDER BY rowid")
                   .arg(db::yt("LEDGER"))));
    // The NULL group turns into one blank, the empty one stays empty and the number comes back as
    // the text 7.
    const std::pair<const char*, const char*> want[] = {{"NO GROUP", " "},
                                                        {"EMPTY GROUP", ""},
                                                        {"NUMBER GROUP", "7"},
                                                        {"Rent", "Expence(Indirect)"},
                                                        {"CASH", "Cash in Hands"}};
    for (const auto& [name, group] : want) {
        ASSERT_TRUE(q.next()) << name;
        EXPECT_EQ(q.value(0).toString(), name);
        EXPECT_EQ(q.value(1).toString(), group) << name;
        // toString gives an empty string for NULL as well, so without this check a NULL posted for
        // EMPTY GROUP would pass the comparison above.
        EXPECT_FALSE(q.value(1).isNull()) << name;
    }
    EXPECT_FALSE(q.next());
}

TEST_F(VoucherStoreTest, EveryKindComesBackAsSavedAndASecondSaveChangesNoRow)
{
    addBill("DPUR", 21, "MEHTA & CO", 900);
    addBill("DSALE", 31, "RAVI TRADERS", 2000);
    Voucher contra =
        voucher(VoucherKindId::Contra, 1,
                {voucherLine("D", "SBI", 700, "CHQ 5", "DEPOSIT"), voucherLine("C", "CASH", 700)});
    contra.lines[0].clearing = "20/06/2024";
    const Voucher kinds[] = {
        voucher(VoucherKindId::Payment, 1,
                {voucherLine("D", "MEHTA & CO", 450.75, "21", "PART"),
                 voucherLine("C", "SBI", 450.75)}),
        // a receipt's lines come back in the order of their bills
        receipt(1, {receiptLine("CASH", 99), receiptLine("CHEQUE", 1500.5, 31)}),
        voucher(VoucherKindId::Journal, 1,
                {voucherLine("D", "Rent", 10, "R1", "A"), voucherLine("D", "Expenses", 5),
                 voucherLine("C", "CASH", 15)}),
        contra};
    // Each voucher is copied because store.save changes it and the array is const. The four kinds
    // share one data file, yet each counts its own numbers: after saving number 1 the next is 2
    // for every one of them.
    for (Voucher v : kinds) {
        const VoucherKind& kind = voucherKind(v.kind);
        SCOPED_TRACE(kind.lineTable);
        VoucherStore store(v.kind, test::workingBooks());
        StoreResult r = store.save(v);
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        expectLedgerBalanced();
        EXPECT_EQ(store.nextNumber(), 2);

        const auto loaded = store.load(1);
        ASSERT_TRUE(loaded && loaded->found);
        Voucher back = loaded->voucher;
        EXPECT_EQ(back.state, VoucherState::Loaded);
        EXPECT_EQ(back.date, kDay);
        // The loaded lines are compared with linesAsSaved(v), not with v itself, because storing
        // alters lines: a receipt's are put in the order of their bills, and a journal's narration
        // is carried down to the line below.
        const auto saved = linesAsSaved(v);
        // This has to be an ASSERT: the loop below indexes both lists by the size of one.
        ASSERT_EQ(back.lines.size(), saved.size());
        for (size_t i = 0; i < saved.size(); ++i) {
            EXPECT_EQ(back.lines[i].side, saved[i].side);
            EXPECT_EQ(back.lines[i].account, saved[i].account);
            EXPECT_EQ(back.lines[i].debit, saved[i].debit);
            EXPECT_EQ(back.lines[i].credit, saved[i].credit);
            EXPECT_EQ(back.lines[i].reference, saved[i].reference);
            EXPECT_EQ(back.lines[i].narration, saved[i].narration);
        }
        EXPECT_EQ(back.receipt.party, v.receipt.party);
        EXPECT_EQ(back.receipt.payMode, v.receipt.payMode);

        const QStringList lines = dump(kind.lineTable);
        const QStringList ledger = dump("LEDGER");
        const QStringList purchases = dump("DPUR");
        const QStringList sales = dump("DSALE");
        // Saves the voucher just as it was loaded. The store has to take the old version's
        // postings and payments back before writing them again; the dumps show that neither is
        // doubled or lost.
        r = store.save(back);
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        EXPECT_EQ(ledger, dump("LEDGER"));
        EXPECT_EQ(purchases, dump("DPUR"));  // re-saving keeps the dues
        EXPECT_EQ(sales, dump("DSALE"));
        EXPECT_EQ(lines.size(), dump(kind.lineTable).size());
    }
    // 900 less 450.75 leaves 449.25, and 2000 less 1500.5 leaves 499.5. Both are read after the
    // second save, so each bill was paid once: a second payment would have taken the purchase to
    // -1.5.
    EXPECT_EQ(dues("DPUR", 21), 449.25) << "what a voucher settles comes off to the paisa";
    EXPECT_EQ(dues("DSALE", 31), 499.5);
}

TEST_F(VoucherStoreTest, ANewVoucherNeverOverwritesAStoredOne)
{
    ASSERT_TRUE(save(voucher(VoucherKindId::Contra, 4,
                             {voucherLine("D", "SBI", 10), voucherLine("C", "CASH", 10)}))
                    .ok);
    const StoreResult r = save(voucher(
        VoucherKindId::Contra, 4, {voucherLine("D", "CASH", 20), voucherLine("C", "SBI", 20)}));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.number, 5);
    EXPECT_EQ(r.message, "SAVED AS VOUCHER NO 5");
    const auto first = VoucherStore(VoucherKindId::Contra, test::workingBooks()).load(4);
    ASSERT_TRUE(first && first->found);
    EXPECT_EQ(first->voucher.lines[0].account, "SBI");
}

TEST_F(VoucherStoreTest, AContraNumberSharedWithACreditNoteLeavesTheNotesPostings)
{
    // The note's posting is written directly under number 6, the number the contra will use, with
    // the credit note's own ledger key. No note voucher is stored, which keeps the test to what
    // the contra does in LEDGER.
    books::Posting credited;
    credited.date = QDate(2024, 6, 15);
    credited.account = QStringLiteral("RAVI TRADERS");
    credited.credit = 250;
    credited.remark = QStringLiteral(" ");
    ASSERT_TRUE(books::writePostings(
        test::workingBooks(), {voucherKind(VoucherKindId::CreditNote).ledgerKey, 6, "CREDIT NOTE"},
        {credited}));
    // Amount and remark are read as one text because cancelling changes both: it sets amounts to
    // zero and writes CANCEL. A contra that reached the note's row would change one or the other.
    const auto note = [&] {
        return file
            .scalar(QStringLiteral("SELECT CREDIT || VCH_REM FROM %1 WHERE ETYPE = 'CREDIT NOTE'")
                        .arg(db::yt("LEDGER")))
            .toString();
    };
    const QString before = note();
    VoucherStore store(VoucherKindId::Contra, test::workingBooks());
    Voucher v = voucher(VoucherKindId::Contra, 6,
                        {voucherLine("D", "SBI", 10), voucherLine("C", "CASH", 10)});
    ASSERT_TRUE(store.save(v).ok);
    // The second save takes the path that first removes the stored voucher's postings, which is
    // where a removal by number alone would take the note's posting too.
    ASSERT_TRUE(store.save(v).ok);
    EXPECT_TRUE(store.cancel(6, "").ok);
    EXPECT_EQ(note(), before);
    EXPECT_TRUE(store.remove(6, "SUADM").ok);
    EXPECT_EQ(note(), before);
    // The contra's two postings are gone after the removal and the note's single one is left.
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::yt("LEDGER"))).toInt(),
              1);
}

TEST_F(VoucherStoreTest, PaymentLinesPayTheirBillsAndCancelOrDeleteGiveItBack)
{
    addBill("DPUR", 12, "MEHTA & CO", 1000);
    VoucherStore store(VoucherKindId::Payment, test::workingBooks());
    Voucher v = voucher(VoucherKindId::Payment, 8,
                        {voucherLine("D", "MEHTA & CO", 300, "12"),
                         voucherLine("D", "MEHTA & CO", 200, "12"), voucherLine("C", "CASH", 500)});
    ASSERT_TRUE(store.save(v).ok);
    EXPECT_EQ(dues("DPUR", 12), 500);  // two lines on one bill add both

    v.lines[1].debit = 250;
    v.lines[2].credit = 550;
    // The first version's 500 goes back to the bill before the new 300 + 250 is taken: 1000 - 550
    // = 450. Without that step the bill would have only 500 left to meet 550.
    ASSERT_TRUE(store.save(v).ok);
    EXPECT_EQ(dues("DPUR", 12), 450);  // the stored version was taken back first

    EXPECT_TRUE(store.cancel(8, "").ok);
    EXPECT_EQ(dues("DPUR", 12), 1000);
    // A cancelled voucher can be cancelled again with success, but its amounts are already zero;
    // giving back the old 550 twice would lift the dues above the bill's 1000.
    EXPECT_TRUE(store.cancel(8, "").ok);  // once more: nothing more to give back
    EXPECT_EQ(dues("DPUR", 12), 1000);

    // Pays the bill in full, the upper limit: an amount equal to the dues is accepted and leaves
    // 0. Removing the voucher then has to restore all of it.
    Voucher second =
        voucher(VoucherKindId::Payment, 9,
                {voucherLine("D", "MEHTA & CO", 1000, "12"), voucherLine("C", "CASH", 1000)});
    ASSERT_TRUE(store.save(second).ok);
    EXPECT_EQ(dues("DPUR", 12), 0);
    EXPECT_TRUE(store.remove(9, "HXJMA").ok);
    EXPECT_EQ(dues("DPUR", 12), 1000);
}

TEST_F(VoucherStoreTest, APaymentOnABillThatIsNotTheLinesOrIsOverpaidRefusesTheWholeSave)
{
    addBill("DPUR", 12, "MEHTA & CO", 1000);
    addBill("DPUR", 13, "SOMEONE ELSE", 1000);
    const QStringList before = dump("DPUR");
    struct Case {
        Voucher v;
        const char* refusal;
    };
    // In the first case each line of 600 would fit the dues of 1000 alone; only their sum of 1200
    // is too much, so the check must add up the lines on a bill. In the second, bill 13 has enough
    // dues but belongs to another party. Both can use number 1 because nothing is stored by a
    // refusal.
    const Case cases[] = {
        {voucher(VoucherKindId::Payment, 1,
                 {voucherLine("D", "MEHTA & CO", 600, "12"),
                  voucherLine("D", "MEHTA & CO", 600, "12"), voucherLine("C", "CASH", 1200)}),
         "AMOUNT MORE THAN DUES OF BILL NO 12"},
        {voucher(VoucherKindId::Payment, 1,
                 {voucherLine("D", "MEHTA & CO", 10, "13"), voucherLine("C", "CASH", 10)}),
         "BILL NO 13 IS NOT A DUE BILL OF THIS PARTY"},
    };
    for (const Case& c : cases) {
        const StoreResult r = save(c.v);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, c.refusal);
    }
    EXPECT_EQ(dump("DPUR"), before);
    EXPECT_TRUE(dump("PAYMENT").isEmpty());
    EXPECT_TRUE(dump("LEDGER").isEmpty());
}

// A bill number that no bill carries pays nothing, and a line with an account and no amount
// is stored without a posting; a line without its D/C mark posts on the side of its amount.
TEST_F(VoucherStoreTest, ALineOfNoBillOrNoAmountIsStoredAndPostsOnlyItsAmounts)
{
    // A purchase and a sale bill carry the same number 12, and both must come through these cases
    // untouched. The number 99 used below is on no bill at that point.
    addBill("DPUR", 12, "MEHTA & CO", 1000);
    addBill("DSALE", 12, "RAVI TRADERS", 100);
    // Built as a debit and then stripped of its mark, so the amount still sits in the debit field
    // and is the only sign of the side it belongs to.
    VoucherLine noMark = voucherLine("D", "SBI", 100);
    noMark.side.clear();
    struct Case {
        Voucher v;
        int lines;
        QStringList postings;  // NAME|DEBIT|CREDIT
    };
    // Each case gives the stored line count next to the expected postings, because the two differ:
    // with a zero-amount line a voucher has three lines but only two postings.
    const Case cases[] = {
        {voucher(VoucherKindId::Payment, 1,
                 {voucherLine("D", "MEHTA & CO", 500, "99"), voucherLine("C", "CASH", 500)}),
         2,
         {"MEHTA & CO|500|0", "CASH|0|500"}},
        {voucher(VoucherKindId::Payment, 2,
                 {voucherLine("D", "MEHTA & CO", 500), voucherLine("C", "CASH", 500),
                  voucherLine("D", "Rent", 0)}),
         3,
         {"MEHTA & CO|500|0", "CASH|0|500"}},
        {voucher(VoucherKindId::Contra, 1,
                 {voucherLine("D", "SBI", 100), voucherLine("C", "CASH", 100),
                  voucherLine("D", "SBI", 0)}),
         3,
         {"SBI|100|0", "CASH|0|100"}},
        {voucher(VoucherKindId::Contra, 2, {noMark, voucherLine("C", "CASH", 100)}),
         2,
         {"SBI|100|0", "CASH|0|100"}},
        {voucher(VoucherKindId::Journal, 1, {noMark, voucherLine("C", "Rent", 100)}),
         2,
         {"SBI|100|0", "Rent|0|100"}},
        {voucher(VoucherKindId::Payment, 3, {noMark, voucherLine("C", "CASH", 100)}),
         2,
         {"SBI|100|0", "CASH|0|100"}},
    };
    const QStringList purchases = dump("DPUR");
    const QStringList sales = dump("DSALE");
    for (const Case& c : cases) {
        const VoucherKind& kind = voucherKind(c.v.kind);
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(kind.lineTable).arg(c.v.number).toStdString());
        // The cases share one ledger, so its last rowid is noted before the save and the postings
        // after it are taken as this case's own. COALESCE turns the NULL of an empty ledger into
        // 0, which lets the first case read from the start.
        const qint64 last =
            file.scalar(
                    QStringLiteral("SELECT COALESCE(MAX(rowid), 0) FROM %1").arg(db::yt("LEDGER")))
                .toLongLong();
        const StoreResult r = save(c.v);
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        EXPECT_EQ(file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE BILL_NO = ?")
                                  .arg(db::yt(kind.lineTable)),
                              {c.v.number})
                      .toInt(),
                  c.lines);
        QStringList postings;
        QSqlQuery q(db::connection());
        q.prepare(QStringLiteral("SELECT NAME, DEBIT, CREDIT FROM %1 WHERE rowid > ? "
                                 "ORDER BY rowid")
                      .arg(db::yt("LEDGER")));
        q.addBindValue(last);
        ASSERT_TRUE(q.exec());
        while (q.next())
            postings << QStringLiteral("%1|%2|%3")
                            .arg(q.value(0).toString(), q.value(1).toString(),
                                 q.value(2).toString());
        EXPECT_EQ(postings, c.postings);
    }
    EXPECT_EQ(dump("DPUR"), purchases) << "no bill is paid";
    EXPECT_EQ(dump("DSALE"), sales);
    // Payment 1's debit line keeps its 99 although no bill has that number, and its credit line
    // without a reference is stored as 0.
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT GROUP_CONCAT(M_VOUCHER) FROM %1 WHERE BILL_NO = 1")
                              .arg(db::yt("PAYMENT")))
                  .toString(),
              "99,0")
        << "the number no bill carries is kept as typed";
    // These are the three vouchers that start with the unmarked line, one for each table.
    for (const auto& [table, number] :
         {std::pair{"CONTRA", 2}, std::pair{"JOURNAL", 1}, std::pair{"PAYMENT", 3}})
        EXPECT_EQ(file.scalar(QStringLiteral("SELECT rem FROM %1 WHERE BILL_NO = ? AND dsl = 1")
                                  .arg(db::yt(table)),
                              {number})
                      .toString(),
                  " ")
            << table;

    // A bill saved later under the number is not paid by the voucher: taking the voucher back
    // leaves its dues as they are.
    addBill("DPUR", 99, "MEHTA & CO", 1000);
    // Payment 1 carried 500 against number 99 before the bill existed. Giving that back now would
    // raise the dues to 1500.
    EXPECT_TRUE(VoucherStore(VoucherKindId::Payment, test::workingBooks()).cancel(1, "").ok);
    EXPECT_EQ(dues("DPUR", 99), 1000);
}

// The name a line, a party or a payment mode is handed with is read once, without the blanks
// around it: the rows, the bill it pays and the postings all name the master's account, so
// the balances and the trial balance count every posting.
TEST_F(VoucherStoreTest, AnAccountNameWithBlanksAroundItIsTheAccountEverywhere)
{
    addBill("DPUR", 12, "MEHTA & CO", 1000);
    Voucher received = receipt(1, {receiptLine("CASH", 10)});
    received.receipt.party = " RAVI TRADERS ";
    received.receipt.payMode = "CASH ";
    // The blanks stand before a name in some lines and behind it in others, and the payment also
    // names a bill, so the party must match the bill's owner after the blanks are taken off.
    const Voucher cases[] = {
        voucher(VoucherKindId::Journal, 1,
                {voucherLine("D", "Rent ", 7), voucherLine("D", "Expenses", 709.15),
                 voucherLine("C", " CASH", 716.15)}),
        voucher(VoucherKindId::Payment, 1,
                {voucherLine("D", "MEHTA & CO ", 400, "12"), voucherLine("C", " CASH", 400)}),
        voucher(VoucherKindId::Contra, 1,
                {voucherLine("D", " SBI", 50), voucherLine("C", "CASH ", 50)}),
        received,
    };
    for (const Voucher& v : cases) {
        const StoreResult r = save(v);
        ASSERT_TRUE(r.ok) << voucherKind(v.kind).lineTable << ": " << r.message.toStdString();
    }
    // The join keeps a posting only if both its name and its group match an account. Equal counts
    // therefore mean that none fell out, as one stored with a stray blank would.
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 L JOIN %2 A ON A.NAME = L.NAME "
                                         "AND A.AC_GROUP = L.AC_GROUP")
                              .arg(db::yt("LEDGER"), db::yt("ACCOUNT")))
                  .toInt(),
              file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::yt("LEDGER"))).toInt())
        << "every posting names an account with its group";
    EXPECT_EQ(
        file.scalar(QStringLiteral("SELECT ac_NAME FROM %1 WHERE dsl = 1").arg(db::yt("PAYMENT")))
            .toString(),
        "MEHTA & CO");
    EXPECT_EQ(
        file.scalar(QStringLiteral("SELECT WT_NAME FROM %1").arg(db::yt("RECEIVE"))).toString(),
        "RAVI TRADERS");
    EXPECT_EQ(dues("DPUR", 12), 600);

    QSqlDatabase db = file.db();
    // Debits count as positive. CASH is credited 716.15, 400 and 50 and debited 10 by the receipt:
    // 10 - 1166.15 = -1156.15.
    const std::pair<const char*, double> balances[] = {
        {"Rent", 7},         {"Expenses", 709.15}, {"CASH", -1156.15},
        {"MEHTA & CO", 400}, {"SBI", 50},          {"RAVI TRADERS", -10},
    };
    for (const auto& [account, balance] : balances) {
        const auto totals =
            books::accountTotals(test::workingBooks(), QString::fromLatin1(account));
        ASSERT_TRUE(totals) << account;
        // Compared in paise, so that small binary differences from adding amounts such as 709.15
        // do not matter.
        EXPECT_EQ(money::paise(totals->balance()), money::paise(balance)) << account;
    }
    books::Sides all;
    for (const books::BalanceLine& line : books::accountBalances(test::workingBooks(), kDay).lines)
        all += line.posted;
    // The debits are 7 + 709.15 + 400 + 50 + 10 = 1176.15. The credits, 1166.15 for CASH and 10
    // for the party, come to the same; an account counted under two names or left out would change
    // a sum.
    EXPECT_EQ(money::paise(all.debit), money::paise(1176.15));
    EXPECT_EQ(money::paise(all.credit), money::paise(1176.15));
}

TEST_F(VoucherStoreTest, AFailingLedgerInsertChangesNothing)
{
    addBill("DPUR", 12, "MEHTA & CO", 1000);
    VoucherStore store(VoucherKindId::Payment, test::workingBooks());
    Voucher v = voucher(VoucherKindId::Payment, 2,
                        {voucherLine("D", "MEHTA & CO", 400, "12"), voucherLine("C", "CASH", 400)});
    ASSERT_TRUE(store.save(v).ok);
    const QStringList lines = dump("PAYMENT");
    const QStringList ledger = dump("LEDGER");
    const QStringList bills = dump("DPUR");

    // The trigger aborts any insert into LEDGER, so it can be made only after the first save has
    // stored its postings. The second save then fails in the middle of its work, when a replaced
    // voucher's old effects may already have been taken back.
    file.exec(QStringLiteral("CREATE TRIGGER refuse_postings BEFORE INSERT ON %1 "
                             "BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                  .arg(db::yt("LEDGER")));
    v.lines[0].debit = 700;
    v.lines[1].credit = 700;
    const StoreResult r = store.save(v);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.startsWith("VOUCHER NOT SAVED")) << r.message.toStdString();
    EXPECT_EQ(dump("PAYMENT"), lines);
    EXPECT_EQ(dump("LEDGER"), ledger);
    EXPECT_EQ(dump("DPUR"), bills);
    // The bill still shows the first payment of 400. A partly undone save would leave 1000 with
    // the payment given back, or 300 with the new 700 taken.
    EXPECT_EQ(dues("DPUR", 12), 600);
}

TEST_F(VoucherStoreTest, AReceiptStoresItsHeaderAndNeedsAPartyAndACashOrBankMode)
{
    addBill("DSALE", 31, "RAVI TRADERS", 2000);
    // The lines come to 1200.4 + 300 = 1500.4, which makes the header's exact total differ from
    // the whole-rupee amount received. SBI serves as the payment mode because it is a bank
    // account.
    Voucher v = receipt(5, {receiptLine("CHEQUE", 1200.4, 31), receiptLine("CASH", 300)});
    v.receipt.payMode = "SBI";
    v.receipt.chequeNo = "4471";
    ASSERT_TRUE(save(v).ok);
    QSqlQuery q(db::connection());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT gross, discp, discount, sv_amt, net_amount, payment, "
                                      "dues, PAY_MODE, noteS, WT_NAME, BREMARK FROM %1")
                           .arg(db::yt("DREC"))));
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 1500.4);
    EXPECT_EQ(q.value(1).toDouble() + q.value(2).toDouble() + q.value(3).toDouble(), 0);
    EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 1500.4);
    // The payment is the total rounded to the rupee, 1500, and the 0.4 left over does not count as
    // dues. The bill itself is reduced by the exact 1200.4.
    EXPECT_EQ(q.value(5).toDouble(), 1500);
    EXPECT_EQ(q.value(6).toDouble(), 0);
    EXPECT_EQ(q.value(7).toString(), "SBI");
    EXPECT_EQ(q.value(8).toString(), "4471");
    EXPECT_EQ(q.value(10).toString(), " ");
    EXPECT_FALSE(q.next());
    EXPECT_EQ(dues("DSALE", 31), 799.6) << "what a receipt settles comes off to the paisa";

    VoucherStore store(VoucherKindId::Receipt, test::workingBooks());
    // Cancelling gives the bill its 1200.4 back and sets the header and line amounts to zero, but
    // keeps the rows, so the number can still be loaded and shows its notice. The payment mode
    // survives as well.
    ASSERT_TRUE(store.cancel(5, "SUADM").ok);
    EXPECT_EQ(dues("DSALE", 31), 2000);
    EXPECT_EQ(
        file.scalar(QStringLiteral("SELECT net_amount || BREMARK FROM %1").arg(db::yt("DREC")))
            .toString(),
        "0.0CANCEL");
    EXPECT_EQ(
        file.scalar(QStringLiteral("SELECT SUM(AMOUNT) FROM %1").arg(db::yt("RECEIVE"))).toDouble(),
        0);
    const auto loaded = store.load(5);
    ASSERT_TRUE(loaded && loaded->found);
    EXPECT_EQ(loaded->notice, "5 Bill Is Cancelled");
    EXPECT_EQ(loaded->voucher.receipt.payMode, "SBI");

    // WALK IN is not in the account master at all. Rent, used as the mode below, is there, but in
    // an expense group, so being a known account is not enough for a payment mode.
    Voucher noParty = receipt(6, {receiptLine("CASH", 10)});
    noParty.receipt.party = "WALK IN";
    Voucher noMode = receipt(6, {receiptLine("CASH", 10)});
    noMode.receipt.payMode = "Rent";
    EXPECT_EQ(save(noParty).message, "PARTY NOT FOUND");
    EXPECT_EQ(save(noMode).message, "PAYMENT MODE NOT FOUND");
}

TEST_F(VoucherStoreTest, AReceiptIsSavedOnlyWithTheLineTotalReceived)
{
    // The party is credited with the lines: a printed receipt of anything else would not say
    // what the ledger says.
    for (const double received : {1200.0, 1501.0}) {
        // The line total is 1500.4, so the amount received has to be 1500: 1200 is too little, and
        // 1501 is one rupee too much. Both are refused before a line or posting is written.
        Voucher v = receipt(7, {receiptLine("CASH", 1500.4)});
        v.receipt.received = received;
        const StoreResult r = save(v);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, kReceivedNotLineTotal);
        EXPECT_TRUE(dump("RECEIVE").isEmpty());
        EXPECT_TRUE(dump("LEDGER").isEmpty());
    }
    Voucher v = receipt(7, {receiptLine("CASH", 1500.4)});
    v.receipt.received = 1500;
    ASSERT_TRUE(save(v).ok);
    // SQLite turns a REAL into text with a decimal part, hence 1500.0 and 0.0 in the joined
    // string.
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT payment || '/' || dues FROM %1 WHERE BILL_NO = 7")
                              .arg(db::yt("DREC")))
                  .toString(),
              "1500.0/0.0");
    const auto loaded = VoucherStore(VoucherKindId::Receipt, test::workingBooks()).load(7);
    ASSERT_TRUE(loaded && loaded->found);
    EXPECT_EQ(loaded->voucher.receipt.received, 1500);
    EXPECT_EQ(receiptFigures(loaded->voucher).dues, 0);
}

// A line typed below a row with nothing in it is refused at the empty row, on the receipt as on
// the notes: the stored voucher and its postings stay as they were, and a new one is not stored.
TEST_F(VoucherStoreTest, ALineBelowAnEmptyRowIsRefusedAtThatRowAndNothingIsWritten)
{
    struct Kind {
        VoucherKindId id;
        const char* party;
    };
    const Kind kinds[] = {{VoucherKindId::Receipt, "RAVI TRADERS"},
                          {VoucherKindId::DebitNote, "MEHTA & CO"},
                          {VoucherKindId::CreditNote, "RAVI TRADERS"}};
    struct Case {
        const char* rows;  // a line for each 'L', an empty row for each '_'
        const char* refusal;
    };
    // The refusal names the first empty row that has a line below it, counting from 1. In L_LL_
    // that is row 2; the empty row at the end has nothing below it and is not reported.
    const Case cases[] = {
        {"LL_L", "ROW 3: LINE NOT COMPLETE"},
        {"L__L", "ROW 2: LINE NOT COMPLETE"},
        {"_L", "ROW 1: LINE NOT COMPLETE"},
        {"L_LL_", "ROW 2: LINE NOT COMPLETE"},
    };
    for (const Kind& kind : kinds) {
        const VoucherKind& k = voucherKind(kind.id);
        // the receipt's lines name no bill; a note's line is against one
        const auto lines = [&](const char* rows) {
            std::vector<VoucherLine> out;
            // The amount grows with the position, so LL_L gives 100, 200, an empty row and 400.
            // For kinds that need a bill, the bill number is the position too, which gives each
            // line a different one.
            for (int i = 0; rows[i]; ++i)
                out.push_back(rows[i] == 'L'
                                  ? receiptLine("CASH", 100 * (i + 1), k.linesNeedBill ? i + 1 : 0)
                                  : VoucherLine());
            return out;
        };
        const auto withParty = [&](qint64 number, VoucherState state, const char* rows) {
            Voucher v = voucher(kind.id, number, lines(rows));
            v.receipt.party = QString::fromLatin1(kind.party);
            v.receipt.payMode = "SBI";
            v.state = state;
            return v;
        };
        // Number 3 is stored first with two complete lines, so that a refused change to a stored
        // voucher has something it could damage.
        ASSERT_TRUE(save(withParty(3, VoucherState::New, "LL")).ok) << k.lineTable;
        const QStringList stored[] = {dump(k.lineTable), dump(k.headerTable), dump("LEDGER")};
        for (const Case& c : cases) {
            // Each pattern goes through both ways of saving: as a change to the stored number 3
            // and as the new number 4. The refusal has to be the same, and it must come before the
            // old version of 3 is taken back.
            for (const auto& [number, state] : {std::pair{qint64(3), VoucherState::Loaded},
                                                std::pair{qint64(4), VoucherState::New}}) {
                const StoreResult r = save(withParty(number, state, c.rows));
                EXPECT_FALSE(r.ok) << k.lineTable << ' ' << c.rows;
                EXPECT_EQ(r.message.toStdString(), c.refusal) << k.lineTable << ' ' << c.rows;
            }
        }
        const QStringList after[] = {dump(k.lineTable), dump(k.headerTable), dump("LEDGER")};
        // Compares the line table, header table and ledger after all the refusals with their state
        // after the first save. The rows are joined into one text so that a failure prints them
        // readably.
        for (int t = 0; t < 3; ++t)
            EXPECT_EQ(after[t].join(u'\n').toStdString(), stored[t].join(u'\n').toStdString())
                << k.lineTable;
    }
}

TEST_F(VoucherStoreTest, ACancelledVoucherComesBackWithItsNoticeAndIsNotSavedAgain)
{
    VoucherStore store(VoucherKindId::Journal, test::workingBooks());
    Voucher v = voucher(VoucherKindId::Journal, 12,
                        {voucherLine("D", "Rent", 50), voucherLine("C", "CASH", 50)});
    ASSERT_TRUE(store.save(v).ok);
    const StoreResult cancelled = store.cancel(12, "ADM");
    ASSERT_TRUE(cancelled.ok);
    EXPECT_EQ(cancelled.message, "JOURNAL VOUCHER IS CANCEL SUCCESSFULY");
    // The postings are kept, not deleted: their amounts are zero and the remark is CANCEL. The sum
    // would show an amount left on either side.
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT SUM(DEBIT + CREDIT) || MIN(VCH_REM) FROM %1")
                              .arg(db::yt("LEDGER")))
                  .toString(),
              "0.0CANCEL");

    const auto loaded = store.load(12);
    ASSERT_TRUE(loaded && loaded->found);
    EXPECT_EQ(loaded->notice, "12 JOURNAL VOUCHER Is Cancelled");
    EXPECT_EQ(loaded->voucher.state, VoucherState::Cancelled);
    Voucher again = loaded->voucher;
    // Puts the real amounts back, so that the refusal can come only from the Cancelled state and
    // not from a voucher full of zeros.
    again.lines = v.lines;
    EXPECT_EQ(store.save(again).message, "12 JOURNAL VOUCHER Is Cancelled");
    // typed over as a new voucher, it is saved under the next number instead
    v.state = VoucherState::New;
    // The cancelled voucher still holds number 12, so the new one moves on to 13.
    EXPECT_EQ(store.save(v).message, "SAVED AS VOUCHER NO 13");
}

TEST_F(VoucherStoreTest, DeleteAndCancelNeedTheirRightsAndAStoredVoucher)
{
    for (VoucherKindId id : {VoucherKindId::Payment, VoucherKindId::Journal, VoucherKindId::Contra})
        ASSERT_TRUE(
            save(voucher(id, 1, {voucherLine("D", "SBI", 10), voucherLine("C", "CASH", 10)})).ok);
    ASSERT_TRUE(save(receipt(1, {receiptLine("CASH", 10)})).ok);

    struct Case {
        VoucherKindId kind;
        bool remove;
        qint64 number;
        const char* userType;
        const char* answer;
    };
    // The cases run in order on shared data: payment 1 is cancelled and then deleted, and the
    // refusals for a voucher come before the calls that remove it. The user types are matched
    // exactly, so suadm is not SUADM. The right depends on the kind and the action: SUADM may
    // delete a journal but not a payment, and an empty type may cancel a payment while a receipt
    // refuses even SADM.
    const Case cases[] = {
        {VoucherKindId::Payment, true, 1, "SUADM", "YOU ARE NOT AUTHORISED"},
        {VoucherKindId::Journal, true, 1, "SADM", "YOU ARE NOT AUTHORISED"},
        {VoucherKindId::Contra, true, 1, "suadm", "YOU ARE NOT AUTHORISED"},
        {VoucherKindId::Receipt, true, 1, "ADM", "YOU ARE NOT AUTHORISED"},
        {VoucherKindId::Receipt, false, 1, "SADM", "YOU ARE NOT AUTHORISED"},
        {VoucherKindId::Journal, false, 0, "", "VOUCHER NO IS NOT CORRECT"},
        {VoucherKindId::Contra, false, 2, "", "VOUCHER NOT FOUND"},
        {VoucherKindId::Journal, true, 2, "SUADM", "VOUCHER NOT FOUND"},
        {VoucherKindId::Payment, false, 1, "", "PAYMENT VOUCHER IS CANCEL SUCCESSFULY"},
        {VoucherKindId::Payment, true, 1, "HXJMA", "PAYMENT VOUCHER IS DELETED SUCCESSFULY"},
        {VoucherKindId::Journal, true, 1, "SUADM", "JOURNAL VOUCHER IS DELETED SUCCESSFULY"},
        {VoucherKindId::Contra, false, 1, "ADM", "CONTRA VOUCHER IS CANCEL SUCCESSFULY"},
        {VoucherKindId::Receipt, false, 1, "SUADM", "BILL IS CANCEL SUCCESSFULY"},
        {VoucherKindId::Receipt, true, 1, "SUADM", "BILL HASBEEN DELETED SUCCESSFULLY"},
    };
    for (const Case& c : cases) {
        VoucherStore store(c.kind, test::workingBooks());
        const StoreResult r = c.remove ? store.remove(c.number, QString::fromLatin1(c.userType))
                                       : store.cancel(c.number, QString::fromLatin1(c.userType));
        EXPECT_EQ(r.message, c.answer) << store.kind().lineTable;
    }
    EXPECT_TRUE(dump("PAYMENT").isEmpty());
    EXPECT_TRUE(dump("JOURNAL").isEmpty());
    EXPECT_TRUE(dump("RECEIVE").isEmpty());
    EXPECT_TRUE(dump("DREC").isEmpty());
    // The contra was cancelled and not deleted, so its two lines stay, and with them the only two
    // postings left in the ledger.
    EXPECT_EQ(dump("CONTRA").size(), 2);
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::yt("LEDGER"))).toInt(),
              2);
}

TEST_F(VoucherStoreTest, PaymentAndJournalLinesMustNameAnAccountOfTheMaster)
{
    for (const VoucherKindId kind : {VoucherKindId::Payment, VoucherKindId::Journal}) {
        const StoreResult r = save(voucher(
            kind, 1, {voucherLine("D", "Rent", 10), voucherLine("C", "Nobody At All", 10)}));
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, accountNotFound(2));
    }
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::yt("LEDGER"))).toInt(),
              0);
}

TEST_F(VoucherStoreTest, TheHighestNumberIsRefused)
{
    // The largest qint64 has no successor, so if it were stored, working out the next number would
    // overflow. Accounts and amounts are valid here, which leaves the number as the only ground
    // for refusal.
    const StoreResult r =
        save(voucher(VoucherKindId::Journal, std::numeric_limits<qint64>::max(),
                     {voucherLine("D", "Rent", 10), voucherLine("C", "Expenses", 10)}));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, kNumberNotCorrect);
}
