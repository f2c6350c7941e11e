/*
 * Checks how postings are written to, read from, cancelled in and deleted from the LEDGER table,
 * and how account balances are summed from them. Most tests write the three rows of cashSale()
 * under a PostingOwner through writePostings, then read them back with readPostings or plain SQL.
 * The owner's key, number and type together decide which rows a call touches. The balance tests
 * add openings and read accountTotals, and the last test reopens a data file to see the round-off
 * account added.
 */
#include "engine/books/ledger.h"
#include "engine/books/balance.h"

#include "engine/db/database.h"
#include "engine/db/schema.h"
#include "support/ledger_fixture.h"
#include "support/process_books.h"
#include "support/test_data_file.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>

using namespace lekha;
using namespace lekha::books;
using lekha::test::TestDataFile;

namespace {

const QDate kDay(2024, 5, 10);

PostingOwner saleBill(qint64 number)
{
    return {LedgerKey::Sale, number, QStringLiteral("SALES")};
}

// The rows balance: 1000 credit against 400 + 600 debit. Only RAVI brings its own group, so the
// groups of the other two must come from the account master. Tests rely on the order, with CASH at
// index 1 and RAVI at index 2.
std::vector<Posting> cashSale()
{
    return {
        {.date = kDay, .account = "Sales Account", .credit = 1000, .against = "RAVI"},
        {.date = kDay, .account = "CASH", .debit = 400, .against = "RAVI", .remark = "PAY BILL"},
        {.date = kDay,
         .account = "RAVI",
         .debit = 600,
         .against = "Sales Account",
         .group = "Sundry Debtors"},
    };
}

// The column name is spliced into the SQL because identifiers cannot be bound, so pass literals
// only. COALESCE turns the NULL sum of an empty table into 0.
double ledgerSum(TestDataFile& file, const char* column)
{
    return file
        .scalar(QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM %2")
                    .arg(QString::fromLatin1(column), db::yt("LEDGER")))
        .toDouble();
}

}  // namespace

TEST(LedgerRows, APostingFillsAllColumnsUnderItsOwnKeyWithTheAccountsOwnGroup)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok()) << file.error().toStdString();
    QSqlDatabase db = file.db();
    QString error;
    ASSERT_TRUE(writePostings(test::workingBooks(), {LedgerKey::Journal, 77, "JOURNAL"}, cashSale())
                    .ok(&error))
        << error.toStdString();

    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT * FROM %1").arg(db::yt("LEDGER"))));
    ASSERT_TRUE(q.next());
    const QSqlRecord r = q.record();
    EXPECT_EQ(r.count(), 27);
    // A Journal owner puts its number in JV_NO and VOUCHER; the columns of the other keys must
    // read 0, or the row would also look like bill or receipt 77.
    for (const char* key :
         {"BILL_NO", "PBILL_NO", "PRBILL_NO", "SRBILL_NO", "pv_no", "RV_NO", "CRV_NO", "DRv_no"})
        EXPECT_EQ(r.value(key).toLongLong(), 0) << key;
    EXPECT_EQ(r.value("JV_NO").toLongLong(), 77);
    EXPECT_EQ(r.value("VOUCHER").toLongLong(), 77);
    EXPECT_EQ(r.value("LRDATE").toDate(), kDay);
    EXPECT_EQ(r.value("ETYPE").toString(), "JOURNAL");
    EXPECT_EQ(r.value("AC_GROUP").toString(), "Sales Account");
    // Unused text columns hold one space, not an empty string; a NULL would read as an empty
    // string and fail here.
    for (const char* blank :
         {"DESCRIPTION", "REF_NO", "M_GROUP", "UN_GROUP", "LED_TXT1", "VCH_REM", "LED_TXT2"})
        EXPECT_EQ(r.value(blank).toString(), " ") << blank;
    for (const char* zero : {"LED_NO", "FEE_BILL", "REF_BILL", "DEBIT"})
        EXPECT_EQ(r.value(zero).toDouble(), 0) << zero;

    // The cash account is in the master under "Cash in Hands"; the typed customer is not.
    const auto rows = readPostings(test::workingBooks(), {LedgerKey::Journal, 77, "JOURNAL"});
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_EQ((*rows)[1].account, "CASH");
    EXPECT_EQ((*rows)[1].group, "Cash in Hands");
    EXPECT_EQ((*rows)[1].remark, "PAY BILL");
    EXPECT_EQ((*rows)[2].group, "Sundry Debtors");
    EXPECT_EQ((*rows)[2].against, "Sales Account");
    EXPECT_DOUBLE_EQ(ledgerSum(file, "DEBIT"), ledgerSum(file, "CREDIT"));
}

TEST(LedgerRows, AnApostropheInANameIsStoredAsTyped)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    QSqlDatabase db = file.db();
    // The name closes a quoted value and adds a second statement. Pasted into the SQL text it
    // would change the command, so reading it back unchanged shows it was handled as data.
    const QString name = QStringLiteral("D'Souza'); DELETE FROM usm; --");
    ASSERT_TRUE(writePostings(test::workingBooks(), saleBill(1),
                              {{.date = kDay, .account = name, .debit = 5, .against = name}}));
    const auto rows = readPostings(test::workingBooks(), saleBill(1));
    ASSERT_TRUE(rows && rows->size() == 1);
    EXPECT_EQ(rows->front().account, name);
    EXPECT_EQ(rows->front().against, name);
}

TEST(LedgerRows, DeleteAndCancelTouchOnlyTheOwnersRows)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    QSqlDatabase db = file.db();
    // Same key and number as sale bill 5, with only the type differing, so a delete that matched
    // on key and number alone would take these rows too.
    const PostingOwner challan{LedgerKey::Sale, 5, "CHALLAN"};
    ASSERT_TRUE(writePostings(test::workingBooks(), saleBill(5), cashSale()));
    ASSERT_TRUE(writePostings(test::workingBooks(), saleBill(6), cashSale()));
    ASSERT_TRUE(writePostings(test::workingBooks(), challan, cashSale()));

    ASSERT_TRUE(cancelPostings(test::workingBooks(), saleBill(6)));
    const auto cancelled = readPostings(test::workingBooks(), saleBill(6));
    ASSERT_TRUE(cancelled && cancelled->size() == 3);
    // Cancelling keeps the three rows but clears both amounts and overwrites the remark, even the
    // "PAY BILL" on the cash row. Deleting, below, removes the rows.
    for (const Posting& p : *cancelled) {
        EXPECT_EQ(p.debit, 0);
        EXPECT_EQ(p.credit, 0);
        EXPECT_EQ(p.remark, "CANCEL");
    }

    ASSERT_TRUE(deletePostings(test::workingBooks(), saleBill(5)));
    EXPECT_TRUE(readPostings(test::workingBooks(), saleBill(5))->empty());
    EXPECT_EQ(readPostings(test::workingBooks(), challan)->size(), 3u)
        << "the challan under the same number stays";
    EXPECT_EQ(readPostings(test::workingBooks(), saleBill(6))->size(), 3u);
}

TEST(LedgerRows, AFailedInsertReportsTheDriversText)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // The trigger refuses only the CASH row, the second of three, so the failure comes after one
    // insert has already been accepted.
    file.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 WHEN NEW.NAME = 'CASH' "
                             "BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                  .arg(db::yt("LEDGER")));
    QSqlDatabase db = file.db();
    QString error;
    EXPECT_FALSE(writePostings(test::workingBooks(), saleBill(1), cashSale()).ok(&error));
    EXPECT_TRUE(error.contains("disk full")) << error.toStdString();
}

TEST(LedgerRows, BalancedMeansEqualToThePaisa)
{
    EXPECT_TRUE(balanced(cashSale()));
    // As doubles 0.1 + 0.2 is not exactly 0.3, so a plain comparison would fail; in paise it is 10
    // + 20 = 30. A difference of one paisa, as in 100.01 against 100, must still be caught, and no
    // postings at all count as balanced.
    EXPECT_TRUE(balanced({{.debit = 0.1}, {.debit = 0.2}, {.credit = 0.3}}));
    EXPECT_FALSE(balanced({{.debit = 100.01}, {.credit = 100}}));
    EXPECT_TRUE(balanced({}));
}

struct OpeningCase {
    double opBal, opBalCr, debit, credit, balance;
};

class PartyBalance : public testing::TestWithParam<OpeningCase> {};

TEST_P(PartyBalance, IsTheDebitOpeningLessTheCreditOpeningPlusThePostings)
{
    const OpeningCase c = GetParam();
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    test::addAccount(file, QStringLiteral("Ravi Stores"), c.opBal, c.opBalCr,
                     QStringLiteral("Sundry Debtors"), QStringLiteral("C"));
    QSqlDatabase db = file.db();
    // The postings spell the name in capitals and in small letters while the master has "Ravi
    // Stores"; both must reach the same balance.
    ASSERT_TRUE(writePostings(test::workingBooks(), saleBill(1),
                              {{.date = kDay, .account = "RAVI STORES", .debit = c.debit},
                               {.date = kDay, .account = "ravi stores", .credit = c.credit}}));
    const auto totals = accountTotals(test::workingBooks(), QStringLiteral("Ravi Stores"));
    ASSERT_TRUE(totals);
    EXPECT_DOUBLE_EQ(totals->balance(), c.balance);
}

// The last case is 100 - 40 + 1180.40 - 600.20 = 640.20. A debit opening of -500 gives the same
// balance as a credit opening of 500.
INSTANTIATE_TEST_SUITE_P(Openings, PartyBalance,
                         testing::Values(OpeningCase{0, 0, 0, 0, 0}, OpeningCase{500, 0, 0, 0, 500},
                                         OpeningCase{0, 500, 0, 0, -500},
                                         OpeningCase{-500, 0, 0, 0, -500},
                                         OpeningCase{100, 40, 1180.4, 600.2, 640.2}));

TEST(PartyBalance, BeforeADocumentLeavesOutOnlyThatDocumentsRows)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    QSqlDatabase db = file.db();
    auto dues = [](double amount) {
        return std::vector<Posting>{{.date = kDay, .account = "RAVI", .debit = amount}};
    };
    ASSERT_TRUE(writePostings(test::workingBooks(), saleBill(1), dues(100)));
    ASSERT_TRUE(writePostings(test::workingBooks(), saleBill(2), dues(250)));
    ASSERT_TRUE(writePostings(test::workingBooks(), {LedgerKey::Sale, 2, "CHALLAN"}, dues(7)));
    ASSERT_TRUE(writePostings(test::workingBooks(), {LedgerKey::Receipt, 2, "RECEIPT"},
                              {{.date = kDay, .account = "RAVI", .credit = 30}}));
    // A row written by an older program, with no type and no key.
    file.exec(QStringLiteral("INSERT INTO %1 (NAME, DEBIT, CREDIT) VALUES ('RAVI', 3, 0)")
                  .arg(db::yt("LEDGER")));

    // 100 + 250 + 7 - 30 + 3 = 330. Leaving out sale bill 2 removes only the 250 and gives 80: the
    // challan and the receipt numbered 2 stay, and so does the row inserted without a type.
    // Leaving out bill 9, which was never written, changes nothing.
    EXPECT_DOUBLE_EQ(accountTotals(test::workingBooks(), "RAVI")->balance(), 330);
    EXPECT_DOUBLE_EQ(accountTotals(test::workingBooks(), "RAVI", saleBill(2))->balance(), 80);
    EXPECT_DOUBLE_EQ(accountTotals(test::workingBooks(), "RAVI", saleBill(9))->balance(), 330);
    EXPECT_DOUBLE_EQ(accountTotals(test::workingBooks(), "NOBODY")->balance(), 0);
}

TEST(RoundOffAccount, ANewDataFileHasItAndAnOlderOneGetsItOnce)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // Name and group must both match, so an account under another group is not counted. The year's
    // table and the plain ACCOUNT table are checked separately because each has to hold the
    // account.
    const auto count = [&](const QString& table) {
        return file
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NAME = ? AND AC_GROUP = ?")
                        .arg(table),
                    {kRoundOffAccount, "Expence(Indirect)"})
            .toInt();
    };
    EXPECT_EQ(count(db::yt("ACCOUNT")), 1);
    EXPECT_EQ(count("ACCOUNT"), 1);

    // A file of an older build: no round-off account yet, an earlier version recorded.
    file.exec(QStringLiteral("DELETE FROM %1 WHERE NAME = ?").arg(db::yt("ACCOUNT")),
              {kRoundOffAccount});
    file.exec(QStringLiteral("DELETE FROM ACCOUNT WHERE NAME = ?"), {kRoundOffAccount});
    // Setting the recorded version back makes the next open treat the file as an older one. The
    // connection is closed first so that db::open goes through its upgrade again.
    file.exec(QStringLiteral("UPDATE schema_version SET version = 2"));
    db::close();
    ASSERT_EQ(test::told(db::open(file.path())), QString());
    EXPECT_EQ(count(db::yt("ACCOUNT")), 1);
    EXPECT_EQ(count("ACCOUNT"), 1);

    // Run again over a file that has it: still one.
    file.exec(QStringLiteral("UPDATE schema_version SET version = 2"));
    db::close();
    ASSERT_EQ(test::told(db::open(file.path())), QString());
    EXPECT_EQ(count(db::yt("ACCOUNT")), 1);
}
