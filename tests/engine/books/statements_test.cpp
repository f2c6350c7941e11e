/*
 * Checks the ledgers, the bank book and the period input of the books engine on small data files
 * built inside the tests. A test usually adds accounts and postings through the fixture, reads
 * them into a Statement with accountLedger or groupBook, turns that into a StatementView and
 * compares the texts shown. Tests on long statements also check the Statement's own rows and sums.
 * The TestDataFile must be created first, as accounts, postings and reads work on its data. The
 * last tests need no file: they check amount texts, dates and the mapping from type texts to
 * document kinds.
 */
#include "engine/books/statements.h"
#include "engine/base/format.h"
#include "engine/books/statement_rows.h"
#include "engine/db/database.h"
#include "support/ledger_fixture.h"
#include "support/process_books.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::books;
using lekha::test::addAccount;
using lekha::test::post;
using lekha::test::TestDataFile;
using lekha::test::TestPosting;

namespace {

// Both ends belong to the period: a posting on the 1st or the 30th is a row, one on 31 March goes
// into the opening and one on 1 May is left out.
const Period kApril{QDate(2024, 4, 1), QDate(2024, 4, 30)};

// `count` postings made from i = 1 on by `made(i)`, posted in one transaction, each under its
// own voucher number.
template <class Made>
void postSeries(TestDataFile& file, int count, Made made)
{
    // ASSERT returns from the enclosing function, so this helper has to be void; a failure here
    // ends the helper, not the calling test.
    db::Transaction t(db::connection());
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    for (int i = 1; i <= count; ++i)
        post(file, made(i));
    ASSERT_TRUE(t.commit()) << t.error().toStdString();
}

// The ledger of `account` for April, with its TOTAL row. A read error is recorded with EXPECT,
// because ASSERT needs a void function.
StatementView ledgerOf(const QString& account, ChallanChoice choice = ChallanChoice::Both)
{
    QSqlDatabase db = db::connection();
    const Statement s = accountLedger(test::workingBooks(), account, kApril, choice);
    EXPECT_EQ(s.error, QString());
    return accountLedgerView(s, true);
}

// The opening is `opBal` less `opBalCr`, shown without a sign and followed by Dr. or Cr.; `adc` is
// varied to show that it has no say.
struct OpeningCase {
    double opBal;
    double opBalCr;
    const char* adc;
    const char* opening;
};

class LedgerOpening : public testing::TestWithParam<OpeningCase> {};

}  // namespace

TEST_P(LedgerOpening, ComesFromBothOpeningColumnsWhateverTheSideLetter)
{
    const OpeningCase& c = GetParam();
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addAccount(file, "Ravi Traders", c.opBal, c.opBalCr, "Sundry Debtors", c.adc);

    const StatementView v = ledgerOf("Ravi Traders");
    EXPECT_EQ(v.openingText, c.opening);
    EXPECT_EQ(v.closingText, c.opening);
    // With a TOTAL row, n postings make n + 3 rows: the postings, an empty row, TOTAL and END.
    // Without postings TOTAL is at index 1 and END at index 2.
    ASSERT_EQ(v.rows.size(), 3u);
    EXPECT_EQ(v.rows[0].cells.join(QString()), QString()) << "row 1 stays empty";
    EXPECT_EQ(v.rows[1].cells[3], "TOTAL");
    EXPECT_EQ(v.rows[2].cells[0], "END");
    EXPECT_EQ(v.debitTotalText, "0.00");
    EXPECT_EQ(v.creditTotalText, "0.00");
}

// The two 500 Cr. cases with a filled credit column differ only in the letter, as do the two 500
// Dr. ones. The last case has -500 on the debit side, which comes out as a credit, and zero counts
// as a debit.
INSTANTIATE_TEST_SUITE_P(Accounts, LedgerOpening,
                         testing::Values(OpeningCase{0, 0, "D", "0.00 Dr."},
                                         OpeningCase{500, 0, "D", "500.00 Dr."},
                                         OpeningCase{0, 500, "C", "500.00 Cr."},
                                         OpeningCase{0, 500, "D", "500.00 Cr."},
                                         OpeningCase{500, 0, "C", "500.00 Dr."},
                                         OpeningCase{-500, 0, "D", "500.00 Cr."}));

TEST(AccountLedger, AnUnknownAccountOpensAtZeroWithTotalZeroRows)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    const StatementView v = ledgerOf("Nobody");
    EXPECT_EQ(v.openingText, "0.00 Dr.");
    ASSERT_EQ(v.rows.size(), 3u);
    // The TOTAL row writes plain decimals, so zero is "0" here and not the "0.00" of the posting
    // rows.
    EXPECT_EQ(v.rows[1].cells[4], "0");
    EXPECT_EQ(v.rows[1].cells[5], "0");
}

// The opening is the typed 1,000 plus the 100 of 31 March. The balance then runs 1,100 - 50 =
// 1,050, + 10 = 1,060, + 234.50 = 1,294.50. Voucher 12 is posted before voucher 11 of the same
// day, so the order of entry differs from the order expected.
TEST(AccountLedger, ThePeriodTakesBothEndDaysAndEarlierPostingsGoToTheOpening)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addAccount(file, "Ravi Traders", 1000, 0);
    post(file, {"Ravi Traders", QDate(2024, 3, 31), "SALES", 7, 100, 0});
    post(file, {"Ravi Traders", QDate(2024, 4, 1), "RECEIVE", 9, 0, 50, "CASH", "part paid"});
    post(file, {"Ravi Traders", QDate(2024, 4, 30), "SALES", 12, 234.5, 0});
    post(file, {"Ravi Traders", QDate(2024, 4, 30), "SALES", 11, 10, 0});
    post(file, {"Ravi Traders", QDate(2024, 5, 1), "SALES", 13, 999, 0});
    post(file, {"Someone Else", QDate(2024, 4, 2), "SALES", 14, 5, 0});

    const StatementView v = ledgerOf("Ravi Traders");
    EXPECT_EQ(v.openingText, "1,100.00 Dr.");
    ASSERT_EQ(v.postingRows, 3);
    EXPECT_EQ(v.rows[0].cells, QStringList({"01-04-2024", "RECEIVE", "9", "CASH", "0.00", "50.00",
                                            "1,050.00", "part paid"}));
    EXPECT_EQ(v.rows[1].cells[2], "11") << "one day's postings by voucher number";
    EXPECT_EQ(v.rows[2].cells[2], "12");
    EXPECT_EQ(v.rows[2].cells[6], "1,294.50");
    ASSERT_EQ(v.rows.size(), 6u);
    EXPECT_EQ(v.rows[4].cells[3], "TOTAL");
    // 1,100 of opening + 10 + 234.50 gives 1344.5, while debitTotalText below leaves the opening
    // out and shows 244.50.
    EXPECT_EQ(v.rows[4].cells[4], "1344.5") << "openings included, plain decimals";
    EXPECT_EQ(v.rows[4].cells[5], "50");
    EXPECT_EQ(v.rows[5].cells[0], "END");
    EXPECT_EQ(v.debitTotalText, "244.50");
    EXPECT_EQ(v.creditTotalText, "50.00");
    EXPECT_EQ(v.closingText, "1,294.50 Dr.");
}

// Twenty postings a day put the last one 249 days after 1 April, on 6 December 2024, inside the
// period read. All varying fields are computed from i, so the loop below can work out what row i -
// 1 must hold.
TEST(AccountLedger, AYearOfManyPostingsKeepsEveryRowInOrderWithItsRunningBalance)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addAccount(file, "Ravi Traders", 0, 0);
    // More postings than one block of rows holds, twice over: a voucher a posting, twenty a day.
    constexpr int kPostings = 5000;
    postSeries(file, kPostings, [](int i) {
        return lekha::test::TestPosting{"Ravi Traders",
                                        QDate(2024, 4, 1).addDays((i - 1) / 20),
                                        i % 3 == 0 ? "SALES" : "RECEIVE",
                                        i,
                                        double(i % 7),
                                        0,
                                        "CASH",
                                        QStringLiteral("posting %1").arg(i % 5)};
    });
    QSqlDatabase db = db::connection();
    const Statement s = accountLedger(test::workingBooks(), "Ravi Traders",
                                      {QDate(2024, 4, 1), QDate(2025, 3, 31)});
    ASSERT_EQ(s.error, QString());
    ASSERT_EQ(s.postings.size(), size_t(kPostings));
    double running = 0;
    for (size_t r = 0; r < s.postings.size(); ++r) {
        const int i = int(r) + 1;
        const PostedRow p = s.postings[r];
        ASSERT_EQ(p.voucher, i);
        EXPECT_EQ(p.date, QDate(2024, 4, 1).addDays((i - 1) / 20)) << i;
        EXPECT_EQ(p.type, i % 3 ? "RECEIVE" : "SALES") << i;
        EXPECT_EQ(p.narration, QStringLiteral("posting %1").arg(i % 5)) << i;
        EXPECT_EQ(p.debit, i % 7) << i;
        // Debits are whole numbers from 0 to 6 and there are no credits, so the sum is exact: 714
        // rounds of 21 plus 1 + 2 make 14,997.
        running += i % 7;
    }
    const StatementView v = accountLedgerView(s, true);
    EXPECT_EQ(v.rows.cell(kPostings - 1, 6), format::amountText(running));
    EXPECT_EQ(v.rows.cell(2048, 2), "2049") << "the first row of the second block";
}

// With 5000, 2049, 3 and 4100 rows the reads go from long to short and back to long. Posting i of
// an account carries voucher i and debit i, so a foreign row is known by its account, and a stale
// or lost one by its voucher or the sum.
TEST(AccountLedger, LedgersReadOneAfterAnotherEachHoldOnlyTheirOwnRows)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // Across block boundaries and short of one: a ledger read after a longer one was let go
    // must not show the longer one's rows past its own end.
    const std::pair<const char*, int> accounts[] = {
        {"Ravi Traders", 5000}, {"Mohan Stores", 2049}, {"Small Party", 3}, {"Big Party", 4100}};
    for (const auto& [name, count] : accounts) {
        addAccount(file, name, 0, 0);
        postSeries(file, count, [name = name](int i) {
            return lekha::test::TestPosting{name, QDate(2024, 4, 2), "RECEIVE", i, double(i), 0};
        });
    }
    const auto expectOwnRows = [](const Statement& s, const char* name, int count) {
        ASSERT_EQ(s.postings.size(), size_t(count)) << name;
        for (size_t r = 0; r < s.postings.size(); ++r) {
            ASSERT_EQ(s.postings.account(r), name) << r;
            ASSERT_EQ(s.postings.voucher(r), qint64(r) + 1) << name << " row " << r;
        }
        // The sum 1 + 2 + ... + count, for Small Party 3 * 4 / 2 = 6. Whole numbers of this size
        // are exact in a double, so they can be compared for equality.
        EXPECT_EQ(s.period().debit, double(count) * (count + 1) / 2) << name;
    };
    QSqlDatabase db = db::connection();
    // Each read made while copies of the earlier ones are kept, and again once some are gone.
    std::vector<std::pair<Statement, size_t>> kept;
    for (int round = 0; round < 2; ++round) {
        for (size_t a = 0; a < std::size(accounts); ++a) {
            {
                // `s` ends with the inner block, so the kept copies are checked after the
                // statement just copied is gone: a copy has to keep its rows alive by itself.
                const Statement s = accountLedger(test::workingBooks(), accounts[a].first, kApril);
                expectOwnRows(s, accounts[a].first, accounts[a].second);
                if (round == 0)
                    kept.emplace_back(s, a);
            }
            for (const auto& [s, k] : kept)
                expectOwnRows(s, accounts[k].first, accounts[k].second);
        }
        // Four copies are kept in the first round and two of them stay for the second, which adds
        // none and then removes the last two, so the range stays within the vector.
        kept.erase(kept.begin(), kept.begin() + 2);
    }
}

// The expected balances are added up posting by posting from the opening, whose rounding the
// ledger must reproduce. The views are then read in other orders, so a balance may not depend on
// the rows asked for before it.
TEST(AccountLedger, ARunningBalanceIsTheSameWhicheverRowIsReadFirst)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addAccount(file, "Ravi Traders", 0.1, 0.3);
    // Amounts in tenths and thousandths, debits and credits crossing: a balance summed in any
    // other order than the postings' would show in the paise of some row.
    constexpr int kPostings = 300;
    postSeries(file, kPostings, [](int i) {
        return lekha::test::TestPosting{"Ravi Traders",         QDate(2024, 4, 2), "RECEIVE", i,
                                        (i % 13) * 0.1 + 0.005, (i % 7) * 0.3};
    });
    QSqlDatabase db = db::connection();
    const Statement s = accountLedger(test::workingBooks(), "Ravi Traders", kApril);
    ASSERT_EQ(s.postings.size(), size_t(kPostings));
    Sides running = s.opening;
    Sides period;
    std::vector<Balance> balances;
    for (size_t r = 0; r < s.postings.size(); ++r) {
        running += {s.postings.debit(r), s.postings.credit(r)};
        period += {s.postings.debit(r), s.postings.credit(r)};
        balances.push_back(closingBalance(running));
    }
    EXPECT_EQ(s.period().debit, period.debit);
    EXPECT_EQ(s.period().credit, period.credit);

    const StatementView v = accountLedgerView(s, true);
    // The closing is the opening plus the finished period sums. Added that way it may differ in
    // the last bits from the last running balance, so it is not compared with that one.
    EXPECT_EQ(v.closing.amount, closingBalance(s.opening + period).amount);
    // From the last row to the first, so no read can lean on the row above having been read
    // already.
    for (int r = kPostings - 1; r >= 0; --r)
        ASSERT_EQ(v.rows.cell(size_t(r), 6), format::amountText(balances[r].amount)) << r;
    const StatementView bank = bankBookView(s);
    for (int r : {0, 63, 64, 65, 127, 128, 299, 1, 200})
        EXPECT_EQ(bank.rows[size_t(r)].cells[6], balances[r].maskedText()) << r;
}

// 100 Dr. less 100 gives zero, and a further credit of 40 crosses to the other side. The row shows
// 40.00 with neither sign nor side; the closing text tells that it is a credit.
TEST(AccountLedger, ARunningBalanceThroughZeroShowsTheAmountOnly)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addAccount(file, "Ravi Traders", 100, 0);
    post(file, {"Ravi Traders", QDate(2024, 4, 2), "RECEIVE", 1, 0, 100});
    post(file, {"Ravi Traders", QDate(2024, 4, 3), "RECEIVE", 2, 0, 40});
    const StatementView v = ledgerOf("Ravi Traders");
    EXPECT_EQ(v.rows[0].cells[6], "0.00");
    EXPECT_EQ(v.rows[1].cells[6], "40.00");
    EXPECT_EQ(v.closingText, "40.00 Cr.");
}

// The choice filters the earlier postings as well as the rows, while the typed opening of 500 -
// 200 = 300 stays. That gives 300 + 30 + 70 = 400 for both, 330 with challans only and 370 without
// them.
TEST(AccountLedger, TheChallanChoiceSelectsThePostingsAndKeepsTheOpenings)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addAccount(file, "Ravi Traders", 500, 200);
    post(file, {"Ravi Traders", QDate(2024, 3, 1), "CHALLAN", 1, 30, 0});
    post(file, {"Ravi Traders", QDate(2024, 3, 2), "SALES", 2, 70, 0});
    post(file, {"Ravi Traders", QDate(2024, 4, 5), "CHALLAN", 3, 10, 0});
    post(file, {"Ravi Traders", QDate(2024, 4, 6), "SALES", 4, 20, 0});

    struct Case {
        ChallanChoice choice;
        const char* opening;
        QStringList types;
    };
    for (const Case& c : {Case{ChallanChoice::Both, "400.00 Dr.", {"CHALLAN", "SALES"}},
                          Case{ChallanChoice::ChallanOnly, "330.00 Dr.", {"CHALLAN"}},
                          Case{ChallanChoice::WithoutChallan, "370.00 Dr.", {"SALES"}}}) {
        const StatementView v = ledgerOf("Ravi Traders", c.choice);
        EXPECT_EQ(v.openingText, c.opening);
        QStringList types;
        for (int i = 0; i < v.postingRows; ++i)
            types << v.rows[i].cells[1];
        EXPECT_EQ(types, c.types);
    }
    EXPECT_EQ(challanChoiceOf("CHALLAN"), ChallanChoice::ChallanOnly);
    EXPECT_EQ(challanChoiceOf("WITHOUT CHALLAN"), ChallanChoice::WithoutChallan);
    EXPECT_EQ(challanChoiceOf("BOTH"), ChallanChoice::Both);
}

// Without the TOTAL row n postings make n + 2 rows, so three postings put END at index 4. No
// ChallanChoice is passed and the challan still appears: the default takes in both sorts.
TEST(PartyLedger, HasNoTotalRowAndEndsTwoRowsBelowTheLastPosting)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addAccount(file, "Ravi Traders", 0, 0);
    for (int i = 1; i <= 3; ++i)
        post(file, {"Ravi Traders", QDate(2024, 4, i), i == 2 ? "CHALLAN" : "SALES", i, 10, 0});
    QSqlDatabase db = db::connection();
    const StatementView v =
        accountLedgerView(accountLedger(test::workingBooks(), "Ravi Traders", kApril), false);
    ASSERT_EQ(v.rows.size(), 5u);
    EXPECT_EQ(v.rows[1].cells[1], "CHALLAN") << "every posting counts";
    EXPECT_EQ(v.rows[4].cells[0], "END") << "row n+2";
    for (const StatementRow& r : v.rows)
        EXPECT_NE(r.cells[3], "TOTAL");
}

// The table is dropped after the posting, so there was a row to show before the read failed. The
// error must carry SQLite's own words.
TEST(AccountLedger, AFailedStatementGivesTheDatabaseTextAndNoRows)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addAccount(file, "Ravi Traders", 0, 0);
    post(file, {"Ravi Traders", QDate(2024, 4, 2), "SALES", 1, 10, 0});
    file.exec(QStringLiteral("DROP TABLE %1").arg(db::yt("LEDGER")));
    QSqlDatabase db = db::connection();
    const Statement s = accountLedger(test::workingBooks(), "Ravi Traders", kApril);
    EXPECT_TRUE(s.error.contains("no such table")) << s.error.toStdString();
    EXPECT_TRUE(s.postings.empty());
}

// The cash posting is there to be ignored. An empty bank book has no TOTAL or END row, and its
// zero is written ".00 Dr." where the account ledger writes "0.00 Dr.".
TEST(BankBook, WithoutBankAccountsOpensAndClosesAtAZeroDebit)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    post(file, {"CASH", QDate(2024, 4, 2), "PAYMENT", 1, 10, 0});
    QSqlDatabase db = db::connection();
    const StatementView v = bankBookView(groupBook(test::workingBooks(), kBankAccounts, kApril));
    EXPECT_EQ(v.openingText, ".00 Dr.");
    EXPECT_EQ(v.closingText, ".00 Dr.");
    EXPECT_TRUE(v.rows.empty());
}

// The opening joins the accounts of the group: 1,000 - 300 + the 200 of 30 March = 900 Dr. Ravi
// Traders lies outside the group, so neither its 5,000 nor its sale counts.
TEST(BankBook, InterleavesEveryBankAccountByItsGroupInTheAccountMaster)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addAccount(file, "State Bank", 1000, 0, kBankAccounts);
    addAccount(file, "Canara Bank", 0, 300, kBankAccounts);
    addAccount(file, "Ravi Traders", 5000, 0);
    post(file, {"State Bank", QDate(2024, 3, 30), "RECEIVE", 1, 200, 0});
    post(file, {"Canara Bank", QDate(2024, 4, 3), "PAYMENT", 2, 0, 150, "Rent",
                "a name longer than twenty-five"});
    post(file, {"State Bank", QDate(2024, 4, 2), "CONTRA", 3, 0, 0});
    post(file, {"Ravi Traders", QDate(2024, 4, 2), "SALES", 4, 99, 0});

    QSqlDatabase db = db::connection();
    const StatementView v = bankBookView(groupBook(test::workingBooks(), kBankAccounts, kApril));
    EXPECT_EQ(v.openingText, "900.00 Dr.");
    ASSERT_EQ(v.rows.size(), 2u);
    // A posting with nothing on either side still takes a row and leaves the balance at 900. The
    // last column names the bank account, where the account ledger shows the narration.
    EXPECT_EQ(v.rows[0].cells, QStringList({"02-04-2024", "CONTRA", "3", "CASH", "0.00", "0.00",
                                            "900.00 Dr.", "State Bank"}));
    EXPECT_EQ(v.rows[1].cells[5], "150.00");
    EXPECT_EQ(v.rows[1].cells[7], "Canara Bank");
    EXPECT_EQ(v.closingText, "750.00 Dr.");
    EXPECT_EQ(v.debitTotalText, "0.00");
    EXPECT_EQ(v.creditTotalText, "150.00");
}

// Odd vouchers go to State Bank and even ones to Canara Bank, sixteen postings a day, so both
// accounts occur on each day. Rows read account by account have to be merged by date and voucher,
// which makes row r hold voucher r + 1.
TEST(BankBook, ManyPostingsOfAccountsReadOneAfterTheOtherComeInDateOrderWithTheirBalances)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addAccount(file, "State Bank", 0.1, 0, kBankAccounts);
    addAccount(file, "Canara Bank", 0, 0.3, kBankAccounts);
    // The accounts' postings alternate day by day, the later name first, in paise and tenths
    // of a paisa across more than two blocks of rows: the file gives them account by account.
    constexpr int kPostings = 5000;
    postSeries(file, kPostings, [](int i) {
        return lekha::test::TestPosting{i % 2 == 1 ? "State Bank" : "Canara Bank",
                                        QDate(2024, 4, 1).addDays((i - 1) / 16),
                                        "RECEIVE",
                                        i,
                                        (i % 13) * 0.1 + 0.005,
                                        (i % 7) * 0.3};
    });
    QSqlDatabase db = db::connection();
    const Statement s =
        groupBook(test::workingBooks(), kBankAccounts, {QDate(2024, 4, 1), QDate(2025, 3, 31)});
    ASSERT_EQ(s.error, QString());
    ASSERT_EQ(s.postings.size(), size_t(kPostings));
    Sides period;
    for (size_t r = 0; r < s.postings.size(); ++r) {
        const int i = int(r) + 1;
        ASSERT_EQ(s.postings.voucher(r), i);
        EXPECT_EQ(s.postings.account(r), i % 2 ? "State Bank" : "Canara Bank") << i;
        EXPECT_EQ(s.postings.date(r), QDate(2024, 4, 1).addDays((i - 1) / 16)) << i;
        // Rounding depends on the order of adding, so sums built account by account, before the
        // merge, could differ from these in the last bits.
        period += {s.postings.debit(r), s.postings.credit(r)};
    }
    // Summed in row order, to the bit.
    EXPECT_EQ(s.period().debit, period.debit);
    EXPECT_EQ(s.period().credit, period.credit);
    const StatementView v = bankBookView(s);
    Sides running = s.opening;
    for (size_t r = 0; r < s.postings.size(); ++r) {
        running += {s.postings.debit(r), s.postings.credit(r)};
        // The balance is carried through all the rows but compared only at each 997th, on both
        // sides of the first block boundary and at the last.
        if (r % 997 == 0 || r == 2047 || r == 2048 || r + 1 == s.postings.size()) {
            EXPECT_EQ(v.rows.cell(r, 6), closingBalance(running).maskedText()) << r;
        }
    }
    EXPECT_EQ(v.closingText, closingBalance(running).maskedText());
}

// Thousands are grouped only above zero: a negative amount keeps its sign and gets no comma.
TEST(BookAmount, ShowsAmountsAboveZeroMaskedAndTheRestPlain)
{
    EXPECT_EQ(bookAmount(123456.5), "123,456.50");
    EXPECT_EQ(bookAmount(0), "0.00");
    EXPECT_EQ(bookAmount(-1234.5), "-1234.50");
}

// The blank input mask and 31 February both count as no valid date. Equal dates pass as a period
// of one day, with an empty error text.
TEST(PeriodCheck, RefusesAMissingDateAndAnEndBeforeTheStart)
{
    struct Case {
        const char* from;
        const char* to;
        const char* error;
    };
    for (const Case& c : {Case{"  /  /    ", "30/04/2024", "DATE IS NOT VALIED"},
                          Case{"01/04/2024", "31/02/2024", "DATE IS NOT VALIED"},
                          Case{"02/04/2024", "01/04/2024", "END DATE MUST BE >= STARTING DATE"},
                          Case{"01/04/2024", "01/04/2024", ""}}) {
        const PeriodCheck p = checkPeriod(c.from, c.to);
        EXPECT_EQ(p.error, c.error) << c.from << " " << c.to;
    }
    EXPECT_EQ(checkPeriod("01/04/2024", "30/04/2024").period.to, QDate(2024, 4, 30));
}

// Each family of ledger windows leads back by its own table: the account ledgers know the
// returns as today's windows post them, the ledger with items and the bank book as the older
// windows did; a type only the other family knows opens nothing.
TEST(DocumentKinds, EachLedgerFamilyKnowsTheTypesOfItsOwnTable)
{
    using K = DocumentKind;
    struct Case {
        const char* etype;
        std::optional<DocumentKind> accountLedger;
        std::optional<DocumentKind> itemsAndBank;
    };
    // The tables differ in how they spell the returns: SALE RET and PUR. RET. in one, SALES RET
    // and PURC RET in the other. Case counts, as "Sales" opens nothing. Both tables are asked for
    // each type, so a spelling that slips into the wrong one is noticed.
    for (const Case& c :
         {Case{"SALES", K::Sale, K::Sale}, Case{"PURCHASE", K::Purchase, K::Purchase},
          Case{"SALE RET", K::SaleReturn, std::nullopt},
          Case{"PUR. RET.", K::PurchaseReturn, std::nullopt},
          Case{"SALES RET", std::nullopt, K::SaleReturn},
          Case{"PURC RET", std::nullopt, K::PurchaseReturn},
          Case{"PAYMENT", K::Payment, K::Payment}, Case{"RECEIVE", K::Receipt, K::Receipt},
          Case{"JOURNAL", K::Journal, K::Journal}, Case{"CONTRA", K::Contra, K::Contra},
          Case{"Sales", std::nullopt, std::nullopt}, Case{"CHALLAN", std::nullopt, std::nullopt},
          Case{"DEBIT NOTE", std::nullopt, std::nullopt},
          Case{"CREDIT NOTE", std::nullopt, std::nullopt},
          Case{"TOTAL", std::nullopt, std::nullopt}, Case{"", std::nullopt, std::nullopt}}) {
        EXPECT_EQ(documentKindOf(c.etype, LedgerTypes::AccountLedger), c.accountLedger) << c.etype;
        EXPECT_EQ(documentKindOf(c.etype, LedgerTypes::ItemsAndBank), c.itemsAndBank) << c.etype;
    }
}
