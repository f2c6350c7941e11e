/*
 * Works out closing stock, profit and loss and the balance sheet from small sets of products and
 * postings, and checks the figures and the text cells that show them. Stock lines give a closing
 * value, which enters the profit and loss beside the sums of the account groups; that result and
 * the stock then enter the balance sheet. Accounts and StockBooks supply the data, while withLines
 * builds a statement directly for tests of the sums or the layout alone. Quantities and amounts go
 * in as rupees, but results are whole paise, so 328500 means 3,285.00. Expected cells depend on
 * exact runs of blanks.
 */
#include "engine/books/final_accounts.h"
#include "engine/books/stock.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "support/deleted_masters.h"
#include "support/ledger_fixture.h"
#include "support/process_books.h"
#include "support/stock_books.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::books;
using lekha::test::post;
using lekha::test::StockBooks;

namespace {

// Both ends belong to the period: a purchase on kFrom is bought within it and a posting on kTo
// still counts.
const QDate kFrom(2024, 4, 1);
const QDate kTo(2024, 9, 30);
const Period kHalfYear{kFrom, kTo};

// A year holding only the accounts, products and lines a test adds.
struct Accounts {
    StockBooks books;
    // The books member is built before this body runs, so the accounts deleted are the ones it
    // came with. Left in place, they could add to the group sums the tests state exactly.
    Accounts() { test::deleteAccounts(); }

    // The profit and loss tests sort an account by `group` and may leave `primary` empty; the
    // balance sheet tests place it by `primary`, stored as UN_GROUP. The opening balance has a
    // debit figure and a credit figure.
    void account(const QString& name, const QString& group, const QString& primary, double opBal,
                 double opBalCr)
    {
        {
            masters::Account a = test::newAccount(name, group);
            a.UN_GROUP = primary;
            a.OP_BAL = opBal;
            a.OP_BAL_CR = opBalCr;
            test::storeAccount(a);
        }
    }
    // Posts one side only. No opposite entry is made, so a test that needs balanced books has to
    // post both sides itself.
    void posting(const QString& account, const QDate& date, double debit, double credit)
    {
        post(books.file, {account, date, "JOURNAL", 1, debit, credit});
    }
    // A failed calculation is recorded as a test failure and an empty statement is returned, so
    // the test goes on without reading an empty optional.
    ProfitAndLoss profitAndLoss(const Period& period = kHalfYear)
    {
        QSqlDatabase db = books.file.db();
        QString error;
        const auto pl = books::profitAndLoss(test::workingBooks(), period, &error);
        EXPECT_TRUE(pl) << error.toStdString();
        return pl.value_or(ProfitAndLoss{});
    }
    BalanceSheet balanceSheet()
    {
        QSqlDatabase db = books.file.db();
        QString error;
        const auto bs = books::balanceSheet(test::workingBooks(), kHalfYear, &error);
        EXPECT_TRUE(bs) << error.toStdString();
        return bs.value_or(BalanceSheet{});
    }
};

// `v` holds quantities and rupee amounts, `paise` the expected value in whole paise.
struct ValueCase {
    const char* what;
    StockValuation v;
    qint64 paise;
};

class ClosingValue : public testing::TestWithParam<ValueCase> {};

// Builds a statement without any books. All figures are paise; in `lines`, index 0 is purchases, 1
// sales, 2 direct expenses, 4 indirect expenses and 5 an income set against them.
ProfitAndLoss withLines(std::array<qint64, 6> lines, qint64 closing, qint64 opening = 0)
{
    ProfitAndLoss pl;
    pl.lines = lines;
    pl.closingStock = closing;
    pl.openingStock = opening;
    return pl;
}

// Counts rows from 1, so row 1 is index 0 of the view.
QStringList cells(const FinalAccountView& v, int row)
{
    return v.rows.at(size_t(row - 1)).cells;
}

// Callers write `blanks` as a sum: the fixed gap of the caption plus the pad for the amount's
// length. For "Gross Profit" with 0.00 that is 65 + 12.
QString spaced(const char* caption, int blanks, const char* amount)
{
    return QString::fromLatin1(caption) + QString(blanks, u' ') + QString::fromLatin1(amount);
}

}  // namespace

TEST_P(ClosingValue, IsTheClosingQuantityAtTheAveragePurchaseRate)
{
    EXPECT_EQ(closingValuePaise(GetParam().v), GetParam().paise) << GetParam().what;
}

// The rate is the amounts before and within, divided by opening plus all bought. First case: 25 *
// 2000 / (10 + 20) = 1,666.67. Second: 35 * (2000 + 1200) / (10 + 20 + 10) = 2,800. The inward
// quantity stays out of the divisor: with 3 returned, 13 are still valued at 1000 / 10. A closing
// of -5 at 100 gives -500, and 1 at 4 / 1000 is 0.4 of a paisa, which rounds to 0.
INSTANTIATE_TEST_SUITE_P(
    Stock, ClosingValue,
    testing::Values(
        // opening, bought before, bought within, amounts before and within, inward, closing
        ValueCase{"nothing bought within: the earlier rate", {10, 20, 0, 2000, 0, 0, 25}, 166667},
        ValueCase{
            "bought within: every purchase averaged", {10, 20, 10, 2000, 1200, 10, 35}, 280000},
        ValueCase{"an opening without purchases is worth nothing", {50, 0, 0, 0, 0, 0, 40}, 0},
        ValueCase{"sold beyond the stock lowers the value", {0, 10, 0, 1000, 0, 0, -5}, -50000},
        ValueCase{
            "a sales return alone keeps the earlier rate", {0, 10, 0, 1000, 0, 3, 13}, 130000},
        ValueCase{"under half a paisa adds nothing", {0, 1000, 0, 4, 0, 0, 1}, 0},
        ValueCase{"a negative value to the paisa too", {0, 3, 0, 1, 0, 0, -1}, -33}));

TEST(ClosingStock, CountsTheMovementRuleUpToTheEndAndPurchasesFromTheFirstDayOn)
{
    StockBooks b;
    // Rice is added before Dal, yet Dal comes first in the result, so the list goes by name.
    b.product({.name = "Rice", .opening = 10, .value = 450});
    b.product({.name = "Dal", .opening = 0, .value = 120.5});
    // Before the period: 20 bought for 2000; on its first day 10 (two free) for 1200.
    b.line({"PUR", "Rice", kFrom.addDays(-1), 20, 0, 1, " ", 2000});
    b.line({"PUR", "Rice", kFrom, 8, 2, 2, " ", 1200});
    // Sales take 5 out, the minus sale brings 2 back and the purchase return takes 1 out. None of
    // these three changes the average rate.
    b.line({"SALES", "Rice", QDate(2024, 6, 1), 5});
    b.line({"SALES", "Rice", QDate(2024, 6, 2), 2, 0, 3, " ", 0, {}, "-"});
    b.line({"ST_RET", "Rice", QDate(2024, 7, 1), 1});
    b.line({"PUR", "Rice", kTo.addDays(1), 100, 0, 4, " ", 99999});  // after the end
    // A minus purchase is a return: no purchase amount, stock out.
    b.line({"PUR", "Dal", kFrom.addDays(-3), 4, 0, 5, " ", 400});
    // One Dal goes out, leaving 3, but the divisor stays 4 and the amount 400. 3 * 520.50 / 4 is
    // 390.375, rounded up to 390.38.
    b.line({"PUR", "Dal", QDate(2024, 5, 1), 1, 0, 6, " ", 100, {}, "-"});

    QSqlDatabase db = b.file.db();
    const auto stock = closingStock(test::workingBooks(), kHalfYear, nullptr);
    ASSERT_TRUE(stock);
    ASSERT_EQ(stock->products.size(), 2u);
    EXPECT_EQ(stock->products[0].name, "Dal");
    EXPECT_EQ(stock->products[0].closingValue, 39038) << "3 left at (120.50 + 400) / 4";
    EXPECT_EQ(stock->products[1].name, "Rice");
    // 10 + 20 + 10 - 5 + 2 - 1 = 36 at (450 + 3200) / 40.
    EXPECT_EQ(stock->products[1].closingValue, 328500);
    EXPECT_EQ(stock->closing, 367538);
    // 450 + 120.50. Dal has an opening value without an opening quantity and still counts.
    EXPECT_EQ(stock->opening, 57050) << "the products' opening values";

    // A one-day period after the first. Its stock is the earlier 36 plus the 100 bought that day,
    // and the average covers everything bought up to then: 10 + 20 + 10 + 100 = 140.
    const auto empty =
        closingStock(test::workingBooks(), {kTo.addDays(1), kTo.addDays(1)}, nullptr);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->products[1].closingValue, money::paise(136 * (450 + 3200.0 + 99999) / 140))
        << "a later period takes the later purchase into its average";
}

TEST(ClosingStock, EveryPurchaseLineButAMinusOneBuysWhateverItsSignText)
{
    StockBooks b;
    // With no opening quantity or value, the result comes from the purchase lines alone.
    b.product({.name = "Rice", .opening = 0, .value = 0});
    // Sign texts as older entries left them ("", "+") beside the saves' own: each a group of
    // its own in the sums. The minus line takes out goods that came in after the period.
    b.line({"PUR", "Rice", kTo.addDays(1), 12, 0, 9, " ", 1200});
    const char* signs[] = {" ", "", "+", "-"};
    // The quantity doubles from line to line (1, 2, 4, 8), so whichever line was left out or
    // counted with the wrong sign, the total would differ in its own way. Half of each quantity is
    // added as free goods.
    double qty = 1;
    for (const char* sign : signs) {
        // The two other sign texts are inserted directly, so that the table holds exactly "" and
        // "+".
        if (QLatin1String(sign) == QLatin1String(" ") || QLatin1String(sign) == QLatin1String("-"))
            b.line({"PUR", "Rice", kFrom.addDays(10), qty, qty / 2, 1, " ", qty * 100, {}, sign});
        else
            b.file.exec(QStringLiteral("INSERT INTO %1 (ITEM, BILL_DT, QTY, DIT_SL, AMOUNT, "
                                       "D_batch, D_QTY_SIN) VALUES ('Rice', ?, ?, ?, ?, ' ', ?)")
                            .arg(db::yt("PUR")),
                        {kFrom.addDays(10), qty, qty / 2, qty * 100, QString::fromLatin1(sign)});
        qty *= 2;
    }
    // This line names the product in small letters, has another batch, a NULL free quantity and no
    // sign given at all, and still has to count as 16 bought.
    b.file.exec(QStringLiteral("INSERT INTO %1 (ITEM, BILL_DT, QTY, DIT_SL, AMOUNT, D_batch) "
                               "VALUES ('rice', ?, 16, NULL, 1600, 'B1')")
                    .arg(db::yt("PUR")),
                {kFrom.addDays(11)});

    QSqlDatabase db = b.file.db();
    const auto stock = closingStock(test::workingBooks(), kHalfYear, nullptr);
    ASSERT_TRUE(stock);
    ASSERT_EQ(stock->products.size(), 1u);
    // Bought 1 + 2 + 4 + 16 with their halves free but the last, for 2300; the minus line
    // (8 and 4 free) goes back out: 14.5 at 2300 / 26.5.
    EXPECT_EQ(stock->products[0].closingValue, money::paise(14.5 * 2300 / 26.5));
}

// Both results are stated for each case because at most one of them may be above 0; the other has
// to be exactly 0 and not negative.
struct ResultCase {
    std::array<qint64, 6> lines;
    qint64 closing;
    qint64 profit;
    qint64 loss;
};

class PeriodResult : public testing::TestWithParam<ResultCase> {};

TEST_P(PeriodResult, IsTheNetOfTheTradingAndTheProfitAndLossSides)
{
    const ResultCase& c = GetParam();
    const ProfitAndLoss pl = withLines(c.lines, c.closing);
    EXPECT_EQ(pl.profit(), c.profit);
    EXPECT_EQ(pl.loss(), c.loss);
}

// First case: sales 1,500 and closing 200, less purchases 1,000 and expenses 300, is a profit of
// 400. Second: 600 + 300 + 20 less 1,000 + 50 is a loss of 130.
INSTANTIATE_TEST_SUITE_P(
    FinalAccounts, PeriodResult,
    testing::Values(ResultCase{{100000, 150000, 0, 0, 30000, 0}, 20000, 40000, 0},
                    ResultCase{{100000, 60000, 0, 0, 5000, 2000}, 30000, 0, 13000},
                    // Nothing in PL_DATA: the result is the closing stock.
                    ResultCase{{}, 75000, 75000, 0}, ResultCase{{}, -2500, 0, 2500},
                    ResultCase{{}, 0, 0, 0},
                    // Incomes equal to the expenses: a profit of 0.
                    ResultCase{{0, 0, 0, 0, 5000, 5000}, 0, 0, 0}));

TEST(ProfitAndLoss, SumsTheLayoutsGroupsUpToTheEndUnderTheAccountsPresentGroups)
{
    Accounts a;
    // An opening value without a quantity puts 250 into the opening stock and nothing into the
    // closing stock.
    a.books.product({.name = "Rice", .opening = 0, .value = 250});
    a.account("Local Purchase", "Purchase Account", "", 0, 0);
    a.account("Counter Sales", "Sales Account", "", 0, 0);
    a.account("Rent", "Expence(Indirect)", "", 0, 0);
    a.account("Freight", "Expence(Direct)", "", 0, 0);
    a.posting("Local Purchase", QDate(2024, 5, 1), 1000, 0);
    // A credit on the purchase account lowers the purchases: 1,000 less 100 is the 90000 paise
    // expected in the first slot.
    a.posting("Local Purchase", QDate(2024, 5, 2), 0, 100);
    a.posting("Counter Sales", kTo, 0, 1500);
    a.posting("Counter Sales", kTo.addDays(1), 0, 7777);  // after the end
    // Profit and loss sums have an end but no start, so a posting from the year before belongs to
    // this result.
    a.posting("Rent", QDate(2023, 4, 1), 300, 0);         // before the start still counts
    a.posting("Freight", QDate(2024, 5, 3), 40, 0);
    // A second layout row of the direct expenses adds its group; slot 7 is no slot.
    a.books.file.exec("INSERT INTO PL_DATA (GP_NAME, D_GP_SL) VALUES ('Carriage', 3), ('Rent', 7)");
    a.account("Cartage", "Carriage", "", 0, 0);
    // Cartage reaches the direct expenses through the added layout row: 40 of freight and these 60
    // make 100.
    a.posting("Cartage", QDate(2024, 5, 4), 60, 0);
    // The account moved since it was posted: the posting follows it.
    a.books.file.exec(QStringLiteral("UPDATE %1 SET M_GROUP = 'Old Group' WHERE NAME = 'Rent'")
                          .arg(db::yt("LEDGER")));

    // The ledger row now says 'Old Group', but the account itself is still under the indirect
    // expenses, so the 300 stays in the fifth slot.
    const ProfitAndLoss pl = a.profitAndLoss();
    EXPECT_EQ(pl.lines, (std::array<qint64, 6>{90000, 150000, 10000, 0, 30000, 0}));
    EXPECT_EQ(pl.openingStock, 25000);
    // Opening stock 250, purchases 900 and direct expenses 100 make 1,250 against sales of 1,500.
    // The gross profit of 250 does not cover the rent of 300, hence the loss of 50.
    EXPECT_EQ(pl.tradingDebit(), 125000);
    EXPECT_EQ(pl.grossProfit(), 25000);
    EXPECT_EQ(pl.profit(), 0);
    EXPECT_EQ(pl.loss(), 5000);
}

TEST(FinalAccountCell, PadsTheAmountToTwelveCharactersAndSignsItApart)
{
    // Pairs of text length and blanks. The pad is not simply 12 less the length: 8 characters get
    // 6 and 4 get 12. Beyond 12 characters it stays 0 and never goes negative.
    const std::pair<int, int> pads[] = {{12, 0}, {11, 2}, {10, 3}, {9, 4},  {8, 6},
                                        {7, 8},  {6, 9},  {5, 10}, {4, 12}, {14, 0}};
    for (const auto& [length, pad] : pads)
        EXPECT_EQ(amountPad(length), pad) << length;
    // The pad is taken from "500.00" without its sign: 6 characters give 9, and 62 + 9 = 71.
    // Counting the minus as a seventh character would give 8 and shift the cell.
    EXPECT_EQ(finalAccountCell("Closing Stock", 62, -50000),
              spaced("Closing Stock", 71, "-500.00"));
    // 1,23,456.00 is 11 characters long and gets 2 blanks; the next amount fills all 12 and gets
    // none.
    EXPECT_EQ(finalAccountCell("Capital Account", 67, 12345600),
              spaced("Capital Account", 69, "1,23,456.00"));
    EXPECT_EQ(finalAccountCell("Capital Account", 67, 123456789),
              spaced("Capital Account", 67, "12,34,567.89"));
    EXPECT_EQ(finalAccountCell("Fixed Assets ", 71, 1000000000),
              spaced("Fixed Assets ", 71, "1,00,00,000.00"))
        << "a crore and more gets no pad";
}

TEST(ProfitAndLossView, EqualSidesShowAGrossProfitAndANetLossOfNothing)
{
    // A tie is resolved differently from row to row: row 4 shows a gross profit, row 8 brings down
    // a gross loss and row 10 shows a net loss, each of 0.00. Changing how one of these
    // comparisons treats equal sides moves a caption to the other side.
    const FinalAccountView empty = profitAndLossView(ProfitAndLoss{});
    ASSERT_EQ(empty.rows.size(), 15u);
    EXPECT_TRUE(cells(empty, 4)[0].startsWith("Gross Profit "));
    EXPECT_TRUE(cells(empty, 4)[0].endsWith(" 0.00"));
    EXPECT_EQ(cells(empty, 4)[1], "");
    EXPECT_TRUE(cells(empty, 8)[0].startsWith("Gross Loss (b/d) "));
    EXPECT_EQ(cells(empty, 8)[1], "");
    EXPECT_EQ(cells(empty, 10)[0], "");
    EXPECT_TRUE(cells(empty, 10)[1].startsWith("Nett Loss "));
    EXPECT_EQ(cells(empty, 14), QStringList({"", ""}));
    EXPECT_EQ(cells(empty, 15), QStringList({"END", ""}));
    EXPECT_EQ(empty.leftTotalText, "");

    // Trading sides equal at 1,000: the gross profit of 0, both totals the debit side.
    const FinalAccountView equal = profitAndLossView(withLines({100000, 100000, 0, 0, 0, 0}, 0));
    // 0.00 has 4 characters and so a pad of 12; the totals of 1,000.00 have 8 and a pad of 6.
    EXPECT_EQ(cells(equal, 4)[0], spaced("Gross Profit", 65 + 12, "0.00"));
    EXPECT_EQ(cells(equal, 6), QStringList({spaced("Total", 75 + 6, "1,000.00"),
                                            spaced("Total", 74 + 6, "1,000.00")}));
}

TEST(ProfitAndLossView, AGrossLossMovesToTheCreditSideAndIsBroughtDownOnTheDebitSide)
{
    // Purchases 1,000, sales 600, closing stock 300: a gross loss of 100; rent 50, interest 20.
    const FinalAccountView v =
        profitAndLossView(withLines({100000, 60000, 0, 0, 5000, 2000}, -30000 + 60000));
    EXPECT_EQ(cells(v, 1)[1], spaced("Closing Stock", 62 + 9, "300.00"));
    // The debit side is 1,000 and the credit side 600 + 300, so the missing 100 goes on the credit
    // side and both totals read 1,000.
    EXPECT_EQ(cells(v, 4), QStringList({"", spaced("Gross Loss", 65 + 9, "100.00")}));
    EXPECT_EQ(cells(v, 6)[1], spaced("Total", 74 + 6, "1,000.00"));
    EXPECT_EQ(cells(v, 8), QStringList({spaced("Gross Loss (b/d)", 56 + 9, "100.00"), ""}));
    // The 100 brought down and the rent of 50, less the interest of 20, leave 130. The lower total
    // is the debit side, 100 + 50.
    EXPECT_EQ(cells(v, 10), QStringList({"", spaced("Nett Loss", 68 + 9, "130.00")}));
    EXPECT_EQ(cells(v, 12)[0], spaced("Total", 75 + 9, "150.00"));
    EXPECT_EQ(cells(v, 5)[0], "- - - - - - - - - - - - - - - - - ");

    // A negative closing stock stays on the credit side with its sign and does not move across;
    // with nothing else in the statement it becomes the net loss.
    const FinalAccountView negative = profitAndLossView(withLines({}, -50000));
    EXPECT_EQ(cells(negative, 1)[1], spaced("Closing Stock", 62 + 9, "-500.00"));
    EXPECT_EQ(cells(negative, 10)[1], spaced("Nett Loss", 68 + 9, "500.00"));
}

TEST(BalanceSheet, TheSidesDifferenceStandsOnTheSmallerSideAboveTheEnd)
{
    Accounts a;
    // A credit opening raises the liabilities and a debit opening the assets, which leaves the
    // sides 2,000 apart.
    a.account("Owner", "Capital", "Capital A/C", 0, 10000);
    a.account("Cash", "Cash in Hand", "Current Assets", 12000, 0);
    const BalanceSheet bs = a.balanceSheet();
    EXPECT_EQ(bs.liabilities(), 1000000);
    EXPECT_EQ(bs.assets(), 1200000);
    const FinalAccountView v = balanceSheetView(bs);
    // Three rows of lines, the difference and "END".
    ASSERT_EQ(v.rows.size(), 5u);
    EXPECT_EQ(cells(v, 1), QStringList({spaced("Profit for the period ", 72 + 12, "0.00"),
                                        spaced("Fixed Assets ", 71 + 12, "0.00")}));
    EXPECT_EQ(cells(v, 2), QStringList({spaced("Capital Account", 67 + 4, "10,000.00"),
                                        spaced("Current Assets", 68 + 4, "12,000.00")}));
    EXPECT_EQ(cells(v, 3), QStringList({spaced("Current Liabilities", 64 + 12, "0.00"),
                                        spaced("Closing Stock", 50 + 12, "0.00")}));
    EXPECT_EQ(cells(v, 4),
              QStringList({spaced("Difference in  Op. Bal.", 55 + 6, "2,000.00"), ""}));
    EXPECT_EQ(cells(v, 5), QStringList({"END", ""}));
    // Both totals show the larger side, because the 2,000 of difference is counted into the
    // smaller one.
    EXPECT_EQ(v.leftTotalText, "12,000.00");
    EXPECT_EQ(v.rightTotalText, "12,000.00");

    // Balanced sides: no difference line, "END" right under the lines.
    a.account("Bank Loan", "Loans", "Current Liability", 0, 2000);
    // The loan's 2,000 closes the gap, so the difference row drops out and "END" moves up to row
    // 4.
    const FinalAccountView balanced = balanceSheetView(a.balanceSheet());
    ASSERT_EQ(balanced.rows.size(), 4u);
    EXPECT_EQ(cells(balanced, 4), QStringList({"END", ""}));
}

TEST(BalanceSheet, CountsTheResultTheClosingStockAndABalanceOnItsOtherSideNegative)
{
    Accounts a;
    a.books.product({.name = "Rice", .opening = 0});
    // Bought for 500 on credit: the purchase account debited, the supplier credited.
    a.account("Purchase Account", "Purchase Account", "Purchase Account", 0, 0);
    a.books.line({"PUR", "Rice", QDate(2024, 4, 2), 10, 0, 1, " ", 500});
    a.account("Owner", "Capital", "Capital A/C", 0, 1000);
    // Capital opens at 1,000 credit and is debited 3,000, ending 2,000 on its unusual side. It
    // must stay among the liabilities as -2,000 and not turn into an asset.
    a.posting("Owner", QDate(2024, 5, 1), 3000, 0);
    a.account("Counter Sales", "Sales Account", "", 0, 0);
    a.posting("Counter Sales", QDate(2024, 5, 1), 0, 800);
    a.account("Cash", "Cash in Hand", "Current Assets", 0, 0);
    // Cash likewise ends at 800 less 3,000, so -2,200 under the assets.
    a.posting("Cash", QDate(2024, 5, 1), 800, 3000);
    a.posting("Cash", QDate(2030, 1, 1), 99, 0);  // after the end

    const BalanceSheet bs = a.balanceSheet();
    EXPECT_EQ(bs.slot(2), -200000) << "capital debited beyond its credit";
    EXPECT_EQ(bs.slot(5), -220000);
    EXPECT_EQ(bs.result.closingStock, 50000);
    // Sales 800 and the closing 500 less the purchase's 500; the supplier's 500 is owed.
    EXPECT_EQ(bs.result.profit(), 80000);
    // -2,000 of capital, 800 profit and 500 owed make -700; the assets are -2,200 and 500 of
    // stock, so -1,700.
    EXPECT_EQ(bs.liabilities(), -200000 + 80000 + 50000);
    EXPECT_EQ(bs.assets(), -220000 + 50000);
    const FinalAccountView v = balanceSheetView(bs);
    EXPECT_EQ(cells(v, 1)[0], spaced("Profit for the period ", 72 + 9, "800.00"));
    EXPECT_EQ(cells(v, 2)[0], spaced("Capital Account", 67 + 6, "-2,000.00"));
    EXPECT_EQ(cells(v, 3)[1], spaced("Closing Stock", 50 + 9, "500.00"));
    // The smaller side is the lower signed value, not the smaller size: -1,700 is below -700, so
    // the difference of 1,000 goes to the right.
    EXPECT_EQ(cells(v, 4),
              QStringList({"", spaced("Difference in  Op. Bal.", 55 + 6, "1,000.00")}));
    EXPECT_EQ(v.leftTotalText, "-700.00");

    // A loss lowers the liabilities and shows as the period's loss.
    a.account("Rent", "Expence(Indirect)", "", 0, 0);
    // The rent turns the profit of 800 into a loss of 1,200, and row 1 changes its caption while
    // staying on the left.
    a.posting("Rent", QDate(2024, 5, 1), 2000, 0);
    const BalanceSheet loss = a.balanceSheet();
    EXPECT_EQ(loss.result.loss(), 120000);
    EXPECT_EQ(loss.liabilities(), -200000 - 120000 + 50000);
    EXPECT_EQ(cells(balanceSheetView(loss), 1)[0],
              spaced("Loss for the period ", 73 + 6, "1,200.00"));
}

TEST(ClosingStock, GoodsKeptFromTheOpeningAndAPurchaseShowNoGrossLoss)
{
    Accounts a;
    // Ten in stock worth 1,000 and ten bought for 1,000, with nothing sold: cost and stock have to
    // cancel out.
    a.books.product({.name = "Rice", .opening = 10, .value = 1000});
    a.account("Purchase Account", "Purchase Account", "Purchase Account", 0, 0);
    // The purchase posts its 1000 to the purchase account itself.
    a.books.line({"PUR", "Rice", kFrom.addDays(3), 10, 0, 1, " ", 1000});

    QSqlDatabase db = a.books.file.db();
    const auto stock = closingStock(test::workingBooks(), kHalfYear, nullptr);
    ASSERT_TRUE(stock);
    EXPECT_EQ(stock->opening, 100000);
    EXPECT_EQ(stock->closing, 200000) << "20 at (1000 + 1000) / (10 + 10)";
    const ProfitAndLoss pl = a.profitAndLoss();
    EXPECT_EQ(pl.closingStock, 200000);
    // The trading debit is opening 1,000 plus purchases 1,000, equal to the closing 2,000. If the
    // rate left out the opening value but kept its quantity, the stock would come to 20 * 1000 /
    // 20 = 1,000 and a loss of 1,000 would appear without any sale.
    EXPECT_EQ(pl.grossLoss(), 0);
    EXPECT_EQ(pl.grossProfit(), 0);

    // the stock status with price values the closing stock at the same rate
    const auto products = stockProducts(test::workingBooks(), "ALL ITEM", "", nullptr);
    ASSERT_TRUE(products);
    const auto rows =
        valuedStockRows(test::workingBooks(), *products, kHalfYear, "MAIN UNIT", "N", nullptr);
    ASSERT_TRUE(rows);
    // From the twelfth cell on, the row holds the closing quantity, the rate and the value: 20 at
    // 100 is 2,000, the same as the closing stock above.
    EXPECT_EQ((*rows)[0].cells.mid(11), (QStringList{"20.00", "100.00", "2,000.00"}));
}
