/*
 * Checks the trial balance, the day book and the group balance from the stored postings to the
 * text in the cells. Functions such as accountBalances and groupMovements read the books into a
 * BalanceList, which holds either lines or an error, and a view function turns that list into rows
 * and total labels. A second strand covers refreshPostingGroups, which copies the group of each
 * account onto its postings, and the refreshed lists that do this on the way. The tests begin with
 * a Books that has no accounts, so the rows come from what they add themselves.
 */
#include "engine/books/trial_balance.h"
#include "engine/books/trial_balance_rows.h"
#include "support/changed_masters.h"
#include "support/deleted_masters.h"
#include "support/ledger_fixture.h"
#include "support/process_books.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::books;
using lekha::test::addAccount;
using lekha::test::post;
using lekha::test::TestDataFile;

namespace {

// The last day that counts for the balances. Postings dated 6 April 2025 or later must not change
// them.
const QDate kEnd(2025, 4, 5);

// A data file whose year holds only the accounts a test adds.
struct Books {
    // Members are built before the constructor's body runs, so the data file is already there when
    // deleteAccounts() empties its master.
    TestDataFile file;
    Books() { test::deleteAccounts(); }

    QSqlDatabase db() { return file.db(); }
    void posting(const QString& account, const QDate& date, double debit, double credit)
    {
        // All postings share one voucher type and number, so the tests find them again by name,
        // date or amount.
        post(file, {account, date, "JOURNAL", 1, debit, credit});
    }
};

QStringList cellsOf(const BalanceView& v, int row)
{
    return v.rows.at(row).cells;
}

// One account's opening columns, the net amount posted to it, and the debit and credit cells
// expected for its line. The name is left out of the cells because it depends on the list being
// tested.
struct SideCase {
    double opBal;
    double opBalCr;
    double posted;  // debits above credits; below 0 credits above debits
    QStringList cells;
};

// The bool picks the list by groups or by accounts. The single account is alone in its group, so
// both lists must show the same amounts, under a different name.
class TrialBalanceSides : public testing::TestWithParam<std::tuple<bool, SideCase>> {};

}  // namespace

TEST_P(TrialBalanceSides, PutTheDifferenceOfBothSidesOnTheLargerOne)
{
    const auto& [byGroups, c] = GetParam();
    Books b;
    addAccount(b.file, "Ravi Traders", c.opBal, c.opBalCr, "Sundry Debtors", "D");
    // Splits the signed amount into its two columns: -200 is posted as debit 0 and credit 200,
    // while 0 makes a posting with nothing on either side.
    b.posting("Ravi Traders", QDate(2025, 4, 1), c.posted > 0 ? c.posted : 0,
              c.posted < 0 ? -c.posted : 0);
    QSqlDatabase db = b.db();
    const BalanceList list = byGroups ? groupBalances(test::workingBooks(), kEnd)
                                      : accountBalances(test::workingBooks(), kEnd);
    ASSERT_EQ(list.error, QString());
    const BalanceView v = trialBalanceView(list);
    // The line itself, then the row for the difference, which stays empty when the totals agree,
    // then END.
    ASSERT_EQ(v.rows.size(), 3u);
    EXPECT_EQ(cellsOf(v, 0), QStringList({byGroups ? "Sundry Debtors" : "Ravi Traders"}) + c.cells);
}

// Nine cases over two lists make eighteen tests. With 500 opening on credit and 800 posted to
// debit, 300.00 stands on the debit side; with 200 posted, 300.00 stays on credit. Equal sides
// that hold amounts show 0.00 under credit, whereas an account with nothing at all shows it under
// debit.
INSTANTIATE_TEST_SUITE_P(
    Lines, TrialBalanceSides,
    testing::Combine(testing::Bool(),
                     testing::Values(SideCase{1000, 0, -1000, {"", "0.00"}},
                                     SideCase{0, 500, -200, {"", "700.00"}},
                                     SideCase{0, 500, 200, {"", "300.00"}},
                                     SideCase{0, 500, 800, {"300.00", ""}},
                                     SideCase{100, 0, -300, {"", "200.00"}},
                                     SideCase{0, 500, 500, {"", "0.00"}},
                                     SideCase{0, 500, 700, {"200.00", ""}},
                                     SideCase{0, 0, 0, {"0.00", ""}},
                                     // Both opening columns count, whatever ADC says.
                                     SideCase{100, 40, -100, {"", "40.00"}})));

TEST(TrialBalance, DifferingTotalsAddTheDifferenceInObAndBothLabelsShowTheLarger)
{
    Books b;
    // The debits come to 1000 and the credits to 800. The missing 200 is put on the credit side,
    // after which both labels can show 1,000.00.
    addAccount(b.file, "Ravi Traders", 1000, 0);
    addAccount(b.file, "Mohan Agencies", 0, 800, "Sundry Creditors", "C");
    QSqlDatabase db = b.db();
    const BalanceView v = trialBalanceView(accountBalances(test::workingBooks(), kEnd));
    ASSERT_EQ(v.rows.size(), 4u);
    // The accounts are listed by name, so Mohan comes first although it was added last.
    EXPECT_EQ(cellsOf(v, 0), QStringList({"Mohan Agencies", "", "800.00"}));
    EXPECT_EQ(cellsOf(v, 2), QStringList({"DIFFERENCE IN OB", "", "200.00"}));
    EXPECT_EQ(cellsOf(v, 3), QStringList({"END"}));
    EXPECT_EQ(v.debitTotalText, "1,000.00");
    EXPECT_EQ(v.creditTotalText, "1,000.00");

    // Totals equal to the paisa however the sums were reached: an empty row, then END.
    b.file.exec(QStringLiteral("UPDATE %1 SET OP_BAL_CR = 1000 - 0.1 - 0.2 + 0.3 WHERE NAME = ?")
                    .arg(db::yt("ACCOUNT")),
                {"Mohan Agencies"});
    const BalanceView even = trialBalanceView(accountBalances(test::workingBooks(), kEnd));
    // The count stays at 4, because the empty row takes the place of the difference row.
    ASSERT_EQ(even.rows.size(), 4u);
    EXPECT_TRUE(even.rows[2].cells.isEmpty());
    EXPECT_EQ(even.debitTotalText, "1,000.00");
}

TEST(TrialBalance, GroupsCountPostingsUnderTheirAccountsPresentGroup)
{
    Books b;
    addAccount(b.file, "Ravi Traders", 100, 0, "sundry debtors");  // case does not matter
    addAccount(b.file, "Lost Group", 70, 0, "No Such Group");      // counts nowhere
    addAccount(b.file, "Mohan Agencies", 0, 0, "Sundry Creditors");
    b.posting("Ravi Traders", QDate(2025, 4, 5), 50, 0);   // on the end date: counts
    b.posting("Ravi Traders", QDate(2025, 4, 6), 999, 0);  // the day after: does not
    // The name differs from the master's in letter case and is still the same account. Ravi comes
    // to 100 + 50 - 20 = 130 on debit.
    b.posting("ravi traders", QDate(2024, 4, 1), 0, 20);
    b.posting("Lost Group", QDate(2025, 4, 1), 10, 0);
    // A posting stored with its time of day on the end date counts as that day.
    b.file.exec(QStringLiteral("UPDATE %1 SET LRDATE = '2025-04-05T18:30:00' WHERE DEBIT = 50")
                    .arg(db::yt("LEDGER")));
    // The account moved from Sundry Creditors: its group is the master's, not the posting's.
    b.posting("Mohan Agencies", QDate(2025, 4, 1), 0, 300);
    // This has no WHERE and changes all the postings there are, so it must run before Gone Party
    // is posted and given its group. If the list went by the group on the posting, Mohan's 300
    // would leave Sundry Creditors.
    b.file.exec(QStringLiteral("UPDATE %1 SET M_GROUP = 'Bank Accounts'").arg(db::yt("LEDGER")));
    // A posting whose account has left the master counts under the group it carries.
    b.posting("Gone Party", QDate(2025, 4, 1), 0, 40);
    b.file.exec(QStringLiteral("UPDATE %1 SET M_GROUP = 'Sundry Creditors' WHERE NAME = ?")
                    .arg(db::yt("LEDGER")),
                {"Gone Party"});

    QSqlDatabase db = b.db();
    const BalanceList list = groupBalances(test::workingBooks(), kEnd);
    ASSERT_EQ(list.error, QString());
    const BalanceView v = trialBalanceView(list);
    ASSERT_EQ(v.rows.size(), 4u) << "Bank Accounts has no account and is not listed";
    // Mohan's 300 and the 40 of the account that is gone add up here. The 70 and 10 of Lost Group
    // are in no row, and so not in the difference of 340 - 130 = 210 either.
    EXPECT_EQ(cellsOf(v, 0), QStringList({"Sundry Creditors", "", "340.00"}));
    EXPECT_EQ(cellsOf(v, 1), QStringList({"Sundry Debtors", "130.00", ""}));
    EXPECT_EQ(cellsOf(v, 2), QStringList({"DIFFERENCE IN OB", "210.00", ""}));
}

TEST(TrialBalance, TheRefreshRewritesOnlyPostingsWhoseGroupDiffers)
{
    Books b;
    addAccount(b.file, "Ravi Traders", 0, 0, "Sundry Debtors");
    addAccount(b.file, "No Group", 0, 0, QString());
    for (int i = 0; i < 3; ++i)
        b.posting("Ravi Traders", QDate(2025, 4, 1), 10, 0);
    b.posting("No Group", QDate(2025, 4, 1), 10, 0);
    b.posting("Gone Party", QDate(2025, 4, 1), 0, 40);
    const QString ledger = db::yt("LEDGER");
    b.file.exec(QStringLiteral("UPDATE %1 SET M_GROUP = 'Old Group'").arg(ledger));
    b.file.exec(QStringLiteral("CREATE TABLE rewrites (n INTEGER)"));
    // The trigger adds a row for each posting an UPDATE touches, even one that gets the value it
    // already had, so it counts rewrites and not just changes. It is made after the setup has
    // written 'Old Group', which would otherwise be counted too. A temporary trigger works solely
    // on the connection that made it.
    b.file.exec(QStringLiteral("CREATE TEMP TRIGGER counted AFTER UPDATE OF M_GROUP ON %1 "
                               "BEGIN INSERT INTO rewrites VALUES (1); END")
                    .arg(ledger));
    QSqlDatabase db = b.db();
    QString error;
    ASSERT_TRUE(refreshPostingGroups(test::workingBooks(), {GroupColumn::Group}).ok(&error))
        << error.toStdString();
    // Three postings of Ravi and one of No Group. Gone Party has no account to take a group from
    // and keeps what it has.
    EXPECT_EQ(b.file.scalar("SELECT COUNT(*) FROM rewrites").toInt(), 4);
    auto groupOf = [&](const char* name) {
        return b.file
            .scalar(QStringLiteral("SELECT M_GROUP FROM %1 WHERE NAME = ?").arg(ledger), {name})
            .toString();
    };
    EXPECT_EQ(groupOf("Ravi Traders"), "Sundry Debtors");
    // An account without a group clears the old one from its posting instead of leaving it there.
    EXPECT_EQ(groupOf("No Group"), "");
    EXPECT_EQ(groupOf("Gone Party"), "Old Group");
    // The second run finds each group in place, so the count must still be 4.
    ASSERT_TRUE(refreshPostingGroups(test::workingBooks(), {GroupColumn::Group}).ok(&error));
    EXPECT_EQ(b.file.scalar("SELECT COUNT(*) FROM rewrites").toInt(), 4) << "nothing to rewrite";

    // A failure in any column leaves every column as it was.
    b.file.exec(
        QStringLiteral("UPDATE %1 SET AC_GROUP = 'Sundry Creditors'").arg(db::yt("ACCOUNT")));
    // Makes the second column differ from the postings as well. Without a difference there would
    // be nothing to write to UN_GROUP and the trigger below would not fire.
    b.file.exec(QStringLiteral("UPDATE %1 SET UN_GROUP = 'x'").arg(db::yt("ACCOUNT")));
    b.file.exec(QStringLiteral("CREATE TEMP TRIGGER refused BEFORE UPDATE OF UN_GROUP ON %1 "
                               "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                    .arg(ledger));
    // M_GROUP has new values waiting too. If its update were kept when UN_GROUP fails, Ravi would
    // read Sundry Creditors in the last check.
    EXPECT_FALSE(
        refreshPostingGroups(test::workingBooks(), {GroupColumn::Group, GroupColumn::PrimaryGroup})
            .ok(&error));
    EXPECT_TRUE(error.contains("refused")) << error.toStdString();
    EXPECT_EQ(groupOf("Ravi Traders"), "Sundry Debtors");
}

// One state of a posting's group before the refresh. An invalid QVariant as group is stored as
// NULL.
struct StaleCase {
    const char* name;
    QVariant group;  // what the second posting of Ravi Traders carries
    QDate date;      // and its date
    int rewrites;    // postings the refreshed lists rewrite
};

class RefreshedGroupLists : public testing::TestWithParam<StaleCase> {};

TEST_P(RefreshedGroupLists, RewriteThePostingGroupsOnlyWhenOneDiffers)
{
    const StaleCase& c = GetParam();
    Books b;
    addAccount(b.file, "Ravi Traders", 100, 0, "Sundry Debtors");
    b.posting("Ravi Traders", QDate(2025, 4, 1), 10, 0);
    b.posting("Ravi Traders", c.date, 0, 4);
    b.posting("Gone Party", QDate(2025, 4, 2), 0, 40);
    const QString ledger = db::yt("LEDGER");
    // The three updates run from wide to narrow: all postings, then the gone account's, then the
    // single one with a credit of 4. In another order the first would wipe out what the others
    // set.
    b.file.exec(QStringLiteral("UPDATE %1 SET M_GROUP = 'Sundry Debtors'").arg(ledger));
    b.file.exec(
        QStringLiteral("UPDATE %1 SET M_GROUP = 'Sundry Creditors' WHERE NAME = 'Gone Party'")
            .arg(ledger));
    b.file.exec(QStringLiteral("UPDATE %1 SET M_GROUP = ? WHERE CREDIT = 4").arg(ledger),
                {c.group});
    b.file.exec(QStringLiteral("CREATE TABLE rewrites (n INTEGER)"));
    b.file.exec(QStringLiteral("CREATE TEMP TRIGGER counted AFTER UPDATE OF M_GROUP ON %1 "
                               "BEGIN INSERT INTO rewrites VALUES (1); END")
                    .arg(ledger));
    QSqlDatabase db = b.db();
    // Taken before the refresh. The balances go by the group in the master, so a stale group on a
    // posting must not change the first two rows.
    const BalanceView before = trialBalanceView(groupBalances(test::workingBooks(), kEnd));
    const BalanceView v = trialBalanceView(refreshedGroupBalances(test::workingBooks(), kEnd));
    EXPECT_EQ(v.rows.at(0).cells, before.rows.at(0).cells);
    EXPECT_EQ(v.rows.at(1).cells, before.rows.at(1).cells);
    EXPECT_EQ(b.file.scalar("SELECT COUNT(*) FROM rewrites").toInt(), c.rewrites);
    // The movements refresh the groups as well, but the list before them has already done it, so
    // the count does not grow.
    EXPECT_EQ(refreshedGroupMovements(test::workingBooks(), {QDate(2025, 4, 1), kEnd}).error,
              QString());
    EXPECT_EQ(b.file.scalar("SELECT COUNT(*) FROM rewrites").toInt(), c.rewrites)
        << "nothing left to rewrite";
    // IS NOT also counts a posting whose group is NULL, which <> would pass over, and COLLATE
    // BINARY counts one that differs in letter case alone. A group left stale would therefore
    // raise the count above 1.
    EXPECT_EQ(b.file
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE M_GROUP IS NOT "
                                         "'Sundry Debtors' COLLATE BINARY")
                              .arg(ledger))
                  .toInt(),
              1)
        << "only the gone account's posting keeps its own";
}

// A group that differs only in case is rewritten too. The two spellings lie on either side of the
// right one in byte order, capitals below and small letters above, so a comparison that looked one
// way would miss one of them. The names become part of the test names and must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Postings, RefreshedGroupLists,
    testing::Values(StaleCase{"Same", QStringLiteral("Sundry Debtors"), QDate(2025, 4, 3), 0},
                    StaleCase{"CaseOnly", QStringLiteral("SUNDRY DEBTORS"), QDate(2025, 4, 3), 1},
                    StaleCase{"CaseOnlyAbove", QStringLiteral("sundry debtors"), QDate(2025, 4, 3),
                              1},
                    StaleCase{"Null", QVariant(), QDate(2025, 4, 3), 1},
                    StaleCase{"Other", QStringLiteral("Sundry Creditors"), QDate(2025, 4, 3), 1},
                    // Postings after the list's last day are brought up to date too.
                    StaleCase{"AfterTheEnd", QStringLiteral("Cash"), QDate(2025, 5, 1), 1}),
    [](const testing::TestParamInfo<StaleCase>& i) { return std::string(i.param.name); });

TEST(DayBook, GroupMovementsCountThePeriodAloneAndLeaveOutZeroes)
{
    Books b;
    // The opening balance of 5000 must not show: movements are what was posted within the period,
    // here 500 - 200.50 = 299.50.
    addAccount(b.file, "Ravi Traders", 5000, 0, "Sundry Debtors");
    addAccount(b.file, "Mohan Agencies", 0, 0, "Sundry Creditors");
    addAccount(b.file, "Cash", 0, 0, "Cash in Hands");
    b.posting("Ravi Traders", QDate(2024, 4, 1), 500, 0);     // first day
    b.posting("Ravi Traders", QDate(2024, 4, 30), 0, 200.5);  // last day
    b.posting("Ravi Traders", QDate(2024, 3, 31), 0, 900);    // a day before: left out
    b.posting("Ravi Traders", QDate(2024, 5, 1), 0, 900);     // a day after: left out
    b.posting("Mohan Agencies", QDate(2024, 4, 10), 0, 0.5);
    // Debit and credit cancel out, so the group has a movement of zero and gets no row, though it
    // was posted to.
    b.posting("Cash", QDate(2024, 4, 10), 100, 100);
    QSqlDatabase db = b.db();
    const BalanceList list =
        groupMovements(test::workingBooks(), {QDate(2024, 4, 1), QDate(2024, 4, 30)});
    ASSERT_EQ(list.error, QString());
    const BalanceView v = dayBookView(list, DayBookList::Summary);
    // The two groups and the difference; the day book has no END row.
    ASSERT_EQ(v.rows.size(), 3u);
    EXPECT_EQ(cellsOf(v, 0), QStringList({"Sundry Creditors", "", ".50"}));
    EXPECT_EQ(cellsOf(v, 1), QStringList({"Sundry Debtors", "299.50", ""}));
    // The difference is 299.50 - 0.50 = 299, written without decimals, while the amounts above it
    // have two and drop the zero before the point.
    EXPECT_EQ(cellsOf(v, 2), QStringList({"DIFFERENCE IN TOTAL", "", "299"}));
    EXPECT_EQ(v.debitTotalText, "299.50");
    EXPECT_EQ(v.creditTotalText, "299.50");
}

TEST(DayBook, AccountListsShowNonZeroBalancesUpToTheEnd)
{
    Books b;
    addAccount(b.file, "Ravi Traders", 100, 0, "Sundry Debtors", "D");
    // The opening of 100 is used up by the credit of 100 below, so this account is left out of
    // both lists.
    addAccount(b.file, "Even Account", 100, 0, "Sundry Debtors", "D");
    addAccount(b.file, "Mohan Agencies", 0, 1500, "Sundry Debtors", "C");
    addAccount(b.file, "Sita Stores", 0, 0, "Sundry Debtors", "D");
    addAccount(b.file, "Elsewhere", 0, 0, "Sundry Creditors", "D");
    b.posting("Ravi Traders", QDate(2024, 4, 1), 0, 150);
    b.posting("Even Account", QDate(2024, 4, 1), 0, 100);
    b.posting("Sita Stores", QDate(2024, 4, 1), 1234.5, 0);
    b.posting("Elsewhere", QDate(2024, 4, 1), 7, 0);
    QSqlDatabase db = b.db();

    const BalanceView all =
        dayBookView(accountBalances(test::workingBooks(), kEnd), DayBookList::Summary);
    // Elsewhere, Mohan, Ravi and Sita by name, then the difference.
    ASSERT_EQ(all.rows.size(), 5u);
    EXPECT_EQ(cellsOf(all, 1), QStringList({"Mohan Agencies", "", "1,500.00"}));
    EXPECT_EQ(cellsOf(all, 2), QStringList({"Ravi Traders", "", "50.00"}));
    // Credits of 1500 + 50 against debits of 7 + 1234.50 leave 308.5 to add on the debit side.
    EXPECT_EQ(cellsOf(all, 4), QStringList({"DIFFERENCE IN TOTAL", "308.5", ""}));

    const BalanceView group = dayBookView(
        groupAccountBalances(test::workingBooks(), "Sundry Debtors", GroupColumn::Group, kEnd),
        DayBookList::GroupAccounts);
    // Elsewhere belongs to another group and is gone as well, which leaves three accounts.
    ASSERT_EQ(group.rows.size(), 3u) << "no difference row";
    // In this list the cells carry neither commas nor filled decimals, whereas the total labels
    // do. The labels also keep their own sums, 1,234.50 and 1,550.00, as no difference is added to
    // even them out.
    EXPECT_EQ(cellsOf(group, 0), QStringList({"Mohan Agencies", "", "1500"}));
    EXPECT_EQ(cellsOf(group, 2), QStringList({"Sita Stores", "1234.5", ""}));
    EXPECT_EQ(group.debitTotalText, "1,234.50");
    EXPECT_EQ(group.creditTotalText, "1,550.00");
}

TEST(GroupBalance, ListsEveryAccountWithTheClosingBalanceWithoutSide)
{
    Books b;
    addAccount(b.file, "Ravi Traders", 100, 40, "Sundry Debtors");
    addAccount(b.file, "Sita Stores", 500, 0, "Sundry Debtors");
    addAccount(b.file, "Even Account", 0, 0, "Sundry Debtors");
    addAccount(b.file, "Balance Sheet Only", 0, 760, "Sundry Creditors");
    // Sets the primary group of this account while its ordinary group stays Sundry Creditors, so
    // the list by PrimaryGroup below can find it by that column alone.
    lekha::test::changeAccount(QStringLiteral("Balance Sheet Only"), [](masters::Account& a) {
        a.UN_GROUP = QStringLiteral("Current Liability");
    });
    b.posting("Ravi Traders", QDate(2024, 4, 1), 0, 100);
    QSqlDatabase db = b.db();
    const BalanceView v = groupBalanceView(
        groupAccountBalances(test::workingBooks(), "Sundry Debtors", GroupColumn::Group, kEnd));
    // Three accounts, an empty row and END. Unlike the day book, this list keeps Even Account with
    // its zero.
    ASSERT_EQ(v.rows.size(), 5u);
    EXPECT_EQ(cellsOf(v, 0), QStringList({"Even Account", "0.00", ""}));
    // The openings of 100 and 40 leave 60 on debit, and the credit of 100 turns that into 40 on
    // credit.
    EXPECT_EQ(cellsOf(v, 1), QStringList({"Ravi Traders", "", "40.00"}));
    EXPECT_TRUE(v.rows[3].cells.isEmpty());
    EXPECT_EQ(cellsOf(v, 4), QStringList({"END"}));
    EXPECT_EQ(v.debitTotalText, "500.00");
    EXPECT_EQ(v.creditTotalText, "40.00");
    // The difference of the two totals, 500 - 40, given as a plain amount that does not say on
    // which side it lies.
    EXPECT_EQ(v.closingText, "460.00");

    const BalanceView primary = groupBalanceView(groupAccountBalances(
        test::workingBooks(), "Current Liability", GroupColumn::PrimaryGroup, kEnd));
    ASSERT_EQ(primary.rows.size(), 3u);
    EXPECT_EQ(cellsOf(primary, 0), QStringList({"Balance Sheet Only", "", "760.00"}));

    // A group without accounts is no error: the empty row and END still come, with a closing of
    // 0.00.
    const BalanceView none = groupBalanceView(
        groupAccountBalances(test::workingBooks(), "No Such Group", GroupColumn::Group, kEnd));
    ASSERT_EQ(none.rows.size(), 2u);
    EXPECT_EQ(none.closingText, "0.00");
}

TEST(TrialBalance, AFailedStatementIsReportedWithNoLines)
{
    Books b;
    addAccount(b.file, "Ravi Traders", 100, 0);
    // The accounts are still there and could give opening balances. A list must nevertheless come
    // back with no lines, so that half a balance is not taken for a whole one.
    b.file.exec(QStringLiteral("DROP TABLE %1").arg(db::yt("LEDGER")));
    QSqlDatabase db = b.db();
    // The four lists read the postings in their own ways, and each has to report the failure
    // itself.
    for (const BalanceList& l :
         {groupBalances(test::workingBooks(), kEnd), accountBalances(test::workingBooks(), kEnd),
          groupMovements(test::workingBooks(), {kEnd, kEnd}),
          groupAccountBalances(test::workingBooks(), "Sundry Debtors", GroupColumn::Group, kEnd)}) {
        EXPECT_NE(l.error, QString());
        EXPECT_TRUE(l.lines.empty());
    }
    QString error;
    EXPECT_FALSE(refreshPostingGroups(test::workingBooks(), {GroupColumn::Group}).ok(&error));
    EXPECT_NE(error, QString());
}
