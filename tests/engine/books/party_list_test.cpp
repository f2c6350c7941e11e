/*
 * Runs the debtor and creditor lists against a fresh data file and compares them with hand-worked
 * figures. Each test empties the accounts, adds its own with a debit and a credit opening, and for
 * debtors adds postings too. The list is then flattened to one string per party and compared
 * whole, so an extra, missing or reordered party fails as well as a wrong amount.
 */
#include "engine/books/party_list.h"

#include "support/changed_masters.h"
#include "support/deleted_masters.h"
#include "support/ledger_fixture.h"
#include "support/process_books.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::test;

namespace {

// Rows come out as name|mobile|balance, in the list's own order. A party without a mobile shows a
// single space there, as in "Lal| |300.00 Dr.".
QStringList shown(const books::PartyList& list)
{
    QStringList rows;
    for (const books::PartyBalance& p : list.parties)
        rows << p.name + u'|' + p.mobile + u'|' + p.balance.text();
    return rows;
}

}  // namespace

TEST(DebtorList, OnlyAccountsThatOweAreListedWithTheirOpeningsAndEveryPosting)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    test::deleteAccounts();
    addAccount(file, "Asha", 500, 0);
    addAccount(file, "Balu", 100, 0);
    addAccount(file, "Chandra", 0, 0);
    // A debit-less account with 300 on the credit side stays out of the debtors.
    addAccount(file, "Devi", 0, 300);
    addAccount(file, "Gupta", 900, 0, "Sundry Creditors");
    changeAccount(QStringLiteral("Asha"),
                  [](masters::Account& a) { a.mobile = QStringLiteral("9800000001"); });
    post(file, {"Balu", QDate(2024, 5, 1), "RECEIVE", 1, 0, 100});   // settled: not listed
    post(file, {"Chandra", QDate(2030, 1, 1), "SALES", 2, 250.5, 0});  // whatever its date
    QSqlDatabase db = file.db();
    const books::PartyList list = books::debtors(test::workingBooks());
    ASSERT_TRUE(list.error.isEmpty()) << list.error.toStdString();
    EXPECT_EQ(shown(list), QStringList({"Asha|9800000001|500.00 Dr.", "Chandra| |250.50 Dr."}));
    // 500 of opening for Asha and 250.50 of posting for Chandra.
    EXPECT_EQ(list.total, 750.5);
    EXPECT_TRUE(list.groupHasAccounts);
}

// The total adds every listed amount alike, whatever its side.
TEST(CreditorList, EveryNonZeroBalanceWithItsSideAndTheTotalOfTheirAmounts)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    test::deleteAccounts();
    addAccount(file, "Kiran", 0, 1000, "Sundry Creditors");
    addAccount(file, "Lal", 300, 0, "Sundry Creditors");
    // 200 on each side comes to nothing, so Mani is not listed.
    addAccount(file, "Mani", 200, 200, "Sundry Creditors");
    QSqlDatabase db = file.db();
    books::PartyList list = books::creditors(test::workingBooks());
    EXPECT_EQ(shown(list), QStringList({"Kiran| |1,000.00 Cr.", "Lal| |300.00 Dr."}));
    EXPECT_EQ(list.total, 1300) << "1,000 Cr. and 300 Dr. add up, not net";

    test::deleteAccounts();
    list = books::creditors(test::workingBooks());
    EXPECT_FALSE(list.groupHasAccounts);
    EXPECT_TRUE(list.parties.empty());
}
