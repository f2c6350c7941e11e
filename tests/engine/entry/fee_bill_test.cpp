// The school fee bill: periods of whole months, line totals and the bill's figures, and its
// store (NFEE lines, the FEESALE header, balanced postings tied by FEE_BILL alone).

#include "engine/entry/fee_bill.h"
#include "engine/books/ledger.h"
#include "engine/db/data_folder.h"
#include "engine/db/database.h"
#include "engine/entry/document_store.h"
#include "engine/entry/fee_bill_store.h"
#include "support/ledger_fixture.h"
#include "support/other_counter.h"
#include "support/process_books.h"
#include "support/store_rows.h"
#include "support/test_data_file.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::entry;

TEST(FeePeriod, EndsOnTheLastDayOfTheLastMonthCounted)
{
    // The starting month counts as the first however late in it the period begins: 15 January and
    // 3 months cover January, February and March and end on 31 March. A count of 0 or below gives
    // the day before the start, an empty period, and not an earlier month's end.
    const struct {
        QDate from;
        int months;
        QDate end;
    } cases[] = {
        {{2024, 4, 15}, 1, {2024, 4, 30}},  {{2024, 4, 15}, 2, {2024, 5, 31}},
        {{2024, 4, 15}, 12, {2025, 3, 31}}, {{2024, 1, 15}, 3, {2024, 3, 31}},
        {{2024, 4, 1}, 12, {2025, 3, 31}},  {{2024, 2, 10}, 1, {2024, 2, 29}},
        {{2024, 2, 10}, 0, {2024, 2, 9}},   {{2024, 2, 10}, -3, {2024, 2, 9}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(feePeriodEnd(c.from, c.months), c.end)
            << c.from.toString().toStdString() << " + " << c.months;
}

TEST(FeeLine, AYearlyHeadChargesOnceOtherHeadsEveryMonth)
{
    // Only a capital Y marks a yearly head: 12 months at 6000 stay 6000. Any other remark here,
    // the small y too, multiplies the fee by the months, so 3 months at 500 make 1500.
    const struct {
        const char* remark;
        int months;
        double fee, total;
    } cases[] = {
        {"Y", 12, 6000, 6000}, {"", 1, 500, 500},   {"y", 1, 500, 500},
        {"", 3, 500, 1500},    {"N", 3, 500, 1500}, {"y", 3, 500, 1500},
    };
    for (const auto& c : cases) {
        const QString remark = QString::fromLatin1(c.remark);
        // In the rows with 1 or 12 months the count is also what the remark itself gives. The
        // count of 3 does not come from the remark, so for those rows only the line total is
        // checked.
        if (c.months == 12 || c.months == 1) {
            EXPECT_EQ(feeMonthsOf(remark), c.months) << c.remark;
        }
        EXPECT_EQ(feeLineTotal(c.fee, c.months, remark), c.total) << c.remark << c.months;
    }
}

TEST(FeeFigures, RoundTheDiscountedTotalAndTheNetToWholeRupees)
{
    // The discount comes off first and the result is rounded: 1005 at 50 per cent is 502.50, so
    // the base is 503. The net is the base plus the fine plus a tenth, rounded again: a fine of
    // 2.45 makes 102.55 and so 103, while 2.35 makes 102.45 and so 102. The dues are the net less
    // the payment. In the last row the negative discount and payment count as 0.
    const struct {
        double total, discount, fine, payment;
        double base, net, dues;
    } cases[] = {
        {1000, 10, 50, 500, 900, 950, 450}, {1003, 50, 0, 0, 502, 502, 502},
        {1005, 50, 0, 0, 503, 503, 503},    {100, 0, 2.45, 0, 100, 103, 103},
        {100, 0, 2.35, 0, 100, 102, 102},   {100, 0, 0.5, 0, 100, 101, 101},
        {100, -5, 0, -20, 100, 100, 100},
    };
    for (const auto& c : cases) {
        const FeeFigures f = feeFigures(c.total, c.discount, c.fine, c.payment);
        EXPECT_EQ(f.base, c.base) << c.total << " " << c.discount;
        EXPECT_EQ(f.net, c.net) << c.total << " " << c.fine;
        EXPECT_EQ(f.dues, c.dues) << c.total;
        // The figures must carry the corrected values themselves, since a caller that shows or
        // stores them would otherwise still see the negative ones.
        EXPECT_GE(f.discountPercent, 0);
        EXPECT_GE(f.payment, 0);
    }
    // The line of -4 is left out, not subtracted: 100, 250 and 50 make 400, where a plain sum
    // would give 396. A line without a charge does not end the count either, as the 50 after it
    // shows.
    const std::vector<FeeLine> lines = {
        {.total = 100}, {.total = 0}, {.total = 250}, {.total = -4}, {.total = 50}};
    EXPECT_EQ(feeBillTotal(lines), 400) << "every line that charges something";
}

// The row the totals leave the cursor on: the first row without a total above 0, less one
// unless the fee head last taken is a yearly one.
TEST(FeeTotalsRow, IsTheFirstRowChargingNothingLessOneUnlessTheLastHeadWasYearly)
{
    // Rows are counted from 1 here. With totals 100, 0, 50 the first row charging nothing is row
    // 2, which gives 2 after a yearly head and 1 otherwise. With all three rows charged it is the
    // row after them, 4 or 3, and with no lines at all it is 1 or 0.
    const struct {
        std::vector<double> totals;
        int row, afterYearly;
    } cases[] = {
        {{100, 250, 50}, 3, 4},
        {{100, 0, 50}, 1, 2},
        {{}, 0, 1},
    };
    for (const auto& c : cases) {
        std::vector<FeeLine> lines;
        for (double t : c.totals)
            lines.push_back({.total = t});
        EXPECT_EQ(feeTotalsRow(lines, QStringLiteral("M")), c.row) << c.totals.size();
        EXPECT_EQ(feeTotalsRow(lines, QStringLiteral("")), c.row);
        EXPECT_EQ(feeTotalsRow(lines, QStringLiteral("Y")), c.afterYearly);
        EXPECT_EQ(feeTotalsRow(lines, QStringLiteral("y")), c.row) << "only Y is yearly";
    }
}

namespace {

// The bill most store tests start from, changing one thing each. It is a new bill, with neither
// the stored mark nor a recalled stamp set, so saving it under a number already taken does not
// replace the bill there.
FeeBill threeFees(qint64 number)
{
    FeeBill bill;
    bill.number = number;
    bill.date = QDate(2024, 6, 15);
    bill.name = QStringLiteral("Anu Joseph");
    // The values go by position: fee name, first day, last day, remark, months, fee, total. The
    // totals are given here, not worked out: 300 for 3 months is 900, while the yearly head
    // charges its 600 once. A changed fee needs its total changed with it.
    bill.lines = {{"TUITION FEE", {2024, 6, 1}, {2024, 6, 30}, "", 1, 1000, 1000},
                  {"BUS FEE", {2024, 6, 1}, {2024, 8, 31}, "", 3, 300, 900},
                  {"ANNUAL FEE", {2024, 6, 1}, {2025, 5, 31}, "Y", 12, 600, 600}};
    bill.discountPercent = 10;  // 250.00 off 2500
    bill.fine = 12.6;
    bill.payMode = QStringLiteral("CASH");
    bill.payment = 2000;
    return bill;
}

// The data file is declared before the store because members are built in that order, and the
// store takes the working books when it is built.
struct FeeBooks {
    test::TestDataFile file;
    FeeBillStore store{test::workingBooks()};

    // The name on a fee bill must be an existing account or the save is refused, so the student's
    // account is opened before any bill is saved.
    FeeBooks() { test::addAccount(file, QStringLiteral("Anu Joseph"), 0, 0); }

    // The condition is put into the statement as text, so the caller writes it as SQL with its own
    // quotes. The default, 1 = 1, counts the whole table.
    int count(const char* base, const QString& where = QStringLiteral("1 = 1"))
    {
        return file
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2")
                        .arg(db::yt(QString::fromLatin1(base)), where))
            .toInt();
    }
    // Only bill 7 is summed, so a test that compares these sums must save its bill under that
    // number. Rounding to paise lets two sums of doubles be compared exactly.
    double sum(const char* column)
    {
        return file
            .scalar(QStringLiteral("SELECT ROUND(SUM(%1), 2) FROM %2 WHERE FEE_BILL = 7")
                        .arg(QString::fromLatin1(column), db::yt("LEDGER")))
            .toDouble();
    }
};

}  // namespace

TEST(FeeBillStore, SavesEveryLineOneHeaderAndBalancedPostingsUnderFeeBill)
{
    FeeBooks b;
    ASSERT_TRUE(b.file.ok());
    EXPECT_EQ(b.store.nextNumber(), 1);
    QSqlDatabase db = b.file.db();
    // A sale bill with the same number, 7, is posted first. Saving the fee bill twice removes and
    // rewrites its own postings, and a removal that went by the number alone would take these two
    // rows as well.
    ASSERT_TRUE(books::writePostings(test::workingBooks(), {books::LedgerKey::Sale, 7, "SALES"},
                                     {{.date = {2024, 6, 1}, .account = "CASH", .debit = 5},
                                      {.date = {2024, 6, 1}, .account = "Sales", .credit = 5}}));

    FeeBill bill = threeFees(7);
    // The added row has a name but no total. It charges nothing, so neither the lines nor the
    // postings counted below include it.
    bill.lines.insert(bill.lines.begin() + 1, FeeLine{.feeName = "BLANK ROW"});
    const FeeSaveResult saved = b.store.save(bill, QTime(9, 15));
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    EXPECT_TRUE(saved.message.isEmpty());
    // Both the stored mark and the stamp of the last save must be carried over for the second save
    // to replace the bill. Left as new, it would be given the next free number and leave two
    // bills.
    bill.stored = true;
    bill.recalledStamp = saved.stamp;
    ASSERT_TRUE(b.store.save(bill).saved) << "saved again: replaces, one set of rows";

    EXPECT_EQ(b.count("NFEE"), 3);
    EXPECT_EQ(b.count("FEESALE"), 1);
    EXPECT_EQ(b.count("LEDGER", "FEE_BILL = 7 AND ETYPE = 'FEES'"), 3);
    EXPECT_EQ(b.count("LEDGER", "FEE_BILL = 7 AND BILL_NO = 0 AND VOUCHER = 7"), 8)
        << "3 fees, payment, dues, discount, fine, round-off";
    EXPECT_EQ(b.count("LEDGER", "FEE_BILL = 0"), 2) << "the sale bill 7 is untouched";
    // Credits are 2500 of fees, 12.60 fine and 0.40 round-off; debits are 2000 paid, 263 dues and
    // 250 discount. Both sides come to 2513.
    EXPECT_EQ(b.sum("DEBIT"), b.sum("CREDIT"));
    EXPECT_EQ(b.file
                  .scalar(QStringLiteral("SELECT NAME || '/' || AC_GROUP FROM %1 WHERE "
                                         "FEE_BILL = 7 AND CREDIT = 600")
                              .arg(db::yt("LEDGER")))
                  .toString(),
              "ANNUAL FEE/Income(Revenue)");
    EXPECT_EQ(b.count("ACCOUNT",
                      "AC_GROUP = 'Income(Revenue)' AND NAME IN ('TUITION FEE', "
                      "'BUS FEE', 'ANNUAL FEE')"),
              3)
        << "each fee head posts to an account of its name, opened once";
    // This looks at every posting of the bill, so the payment, the dues and the round-off are held
    // to the same rule as the fee heads.
    EXPECT_EQ(b.count("LEDGER", QStringLiteral("FEE_BILL = 7 AND NAME NOT IN (SELECT NAME FROM %1)")
                                    .arg(db::yt("ACCOUNT"))),
              0)
        << "the discount and fine rows too post to accounts of the master";
    EXPECT_EQ(
        b.count("ACCOUNT", "NAME = 'DISCOUNT' AND AC_GROUP = 'Expence(Indirect)' AND ADC = 'D'"),
        1);
    EXPECT_EQ(b.count("ACCOUNT", "NAME = 'FINE' AND AC_GROUP = 'Income(Indirect)' AND ADC = 'C'"),
              1);
    EXPECT_EQ(b.count("LEDGER", "FEE_BILL = 7 AND AC_GROUP = ' '"), 0)
        << "no row under a blank group";
    // 2500 less 250 is 2250; 12.60 fine and the tenth make 2262.70, so 2263 and 0.40 round-off
    EXPECT_EQ(b.file
                  .scalar(QStringLiteral("SELECT gross || '/' || discount || '/' || FINE || '/' || "
                                         "net_amount || '/' || payment || '/' || dues FROM %1")
                              .arg(db::yt("FEESALE")))
                  .toString(),
              "2500.0/250.0/12.6/2263.0/2000.0/263.0");
    // The result has two layers: the outer one fails when the books cannot be read, the inner
    // optional is empty when there is no such bill. Each has to be checked before the bill is
    // used.
    const auto read = b.store.load(7);
    ASSERT_TRUE(read) << read.error().toStdString();
    const std::optional<FeeBill> loaded = *read;
    ASSERT_TRUE(loaded);
    // The lines come back in the order they were entered, and with the blank row gone BUS FEE is
    // the second again.
    EXPECT_EQ(loaded->lines.size(), 3u);
    EXPECT_EQ(loaded->lines[1].feeName, "BUS FEE");
    EXPECT_EQ(loaded->lines[1].to, QDate(2024, 8, 31));
    EXPECT_EQ(loaded->figures().net, 2263);
    EXPECT_EQ(b.store.nextNumber(), 8);
}

// The header keeps the payment and the dues in whole rupees, half away from zero; the cash and
// the student's account are posted the same figures, so the books and a reprinted receipt agree.
TEST(FeeBillStore, APaymentInPaiseIsKeptInWholeRupeesAlikeInTheHeaderAndTheBooks)
{
    // In the first row a fee of 0.50 makes a net of 1, and the payment of 0.50 is also rounded to
    // 1, so nothing is due. The payment is rounded before the dues are taken: 400.50 becomes 401
    // and leaves 599. 2.50 going to 3 rules out rounding to the even rupee.
    const struct {
        double fee, payment;
        const char* header;  // net/payment/dues
        double paid, dues;
    } cases[] = {
        {0.5, 0.5, "1.0/1.0/0.0", 1, 0},
        {1000, 400.5, "1000.0/401.0/599.0", 401, 599},
        {1000, 400.4, "1000.0/400.0/600.0", 400, 600},
        {1000, 2.5, "1000.0/3.0/997.0", 3, 997},
    };
    qint64 number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payment);
        // Each case opens its own books, so the rows summed below cannot come from the case before
        // it.
        FeeBooks b;
        ASSERT_TRUE(b.file.ok());
        FeeBill bill;
        bill.number = ++number;
        bill.date = QDate(2024, 6, 15);
        bill.name = QStringLiteral("Anu Joseph");
        bill.lines = {{"LATE FEE", {2024, 6, 1}, {2024, 6, 30}, "", 1, c.fee, c.fee}};
        bill.payMode = QStringLiteral("CASH");
        bill.payment = c.payment;
        const FeeSaveResult saved = b.store.save(bill);
        ASSERT_TRUE(saved.saved) << saved.message.toStdString();
        // ETYPE FEE marks the payment and dues rows, while the income rows carry FEES. The text
        // ends in AND because the name is added to it below.
        const QString fee = QStringLiteral("FEE_BILL = %1 AND ETYPE = 'FEE' AND ").arg(number);
        // A SUM over no rows is NULL and reads as 0, so dues of 0 pass whether a zero row was
        // posted or none.
        const auto debit = [&](const char* name) {
            return b.file
                .scalar(QStringLiteral("SELECT SUM(DEBIT) FROM %1 WHERE %2 NAME = '%3'")
                            .arg(db::yt("LEDGER"), fee, QString::fromLatin1(name)))
                .toDouble();
        };
        EXPECT_EQ(b.file
                      .scalar(QStringLiteral("SELECT net_amount || '/' || payment || '/' || dues "
                                             "FROM %1 WHERE BILL_NO = %2")
                                  .arg(db::yt("FEESALE"))
                                  .arg(number))
                      .toString()
                      .toStdString(),
                  c.header);
        EXPECT_EQ(debit("CASH"), c.paid);
        EXPECT_EQ(debit("Anu Joseph"), c.dues);
        const QString sums = QStringLiteral("SELECT ROUND(SUM(%1), 2) FROM %2 WHERE FEE_BILL = %3");
        // Rounding the payment must not unbalance the books: with a fee of 0.50 the cash is
        // debited 1, so the credits have to come to 1 as well.
        EXPECT_EQ(b.file.scalar(sums.arg("DEBIT", db::yt("LEDGER")).arg(number)).toDouble(),
                  b.file.scalar(sums.arg("CREDIT", db::yt("LEDGER")).arg(number)).toDouble());
    }
}

TEST(FeeBillStore, RefusesWithoutChangingWhatIsStored)
{
    FeeBooks b;
    ASSERT_TRUE(b.file.ok());
    ASSERT_TRUE(b.store.save(threeFees(7)).saved);
    // The accounts are part of the snapshot because a save can open new ones, and a refused bill
    // must leave none behind.
    const QStringList before = test::tableRows(b.file, {"NFEE", "FEESALE", "LEDGER", "ACCOUNT"});

    FeeBill noLines = threeFees(7);
    noLines.stored = true;
    // A line with a fee name but a total of 0 does not count as a fee line.
    noLines.lines = {{.feeName = "TUITION FEE", .total = 0}};
    FeeBill noAccount = threeFees(7);
    noAccount.stored = true;
    // An empty payment mode is refused here because the bill still has 2000 paid; with nothing
    // paid it is accepted.
    noAccount.payMode.clear();
    FeeBill noDate = threeFees(7);
    noDate.date = QDate();
    FeeBill unknownPayMode = threeFees(7);
    unknownPayMode.payMode = QStringLiteral("NO SUCH ACCOUNT");
    FeeBill debtorPayMode = threeFees(7);
    // Anu Joseph is an existing account, so this shows that being in the master is not enough: the
    // payment mode must be a cash or bank account.
    debtorPayMode.payMode = QStringLiteral("Anu Joseph");
    FeeBill unknownName = threeFees(7);
    unknownName.name = QStringLiteral("Nobody Known");
    // LAB FEE has no account yet and a good save would open one. The bad payment mode has to stop
    // the bill before that, or the opening has to be undone with it.
    FeeBill newHead = threeFees(7);
    newHead.lines[0].feeName = QStringLiteral("LAB FEE");
    newHead.payMode = QStringLiteral("NO SUCH ACCOUNT");
    const struct {
        const FeeBill* bill;
        QString message;
    } cases[] = {
        {&noLines, kNoFeeLine},
        {&noAccount, kPaymentNeedsAccount},
        {&noDate, kDateNotCorrect},
        {&unknownPayMode, kFeePayModeNotCashOrBank},
        {&debtorPayMode, kFeePayModeNotCashOrBank},
        {&unknownName, QString::fromLatin1(kFeeNameNotAccount) + "Nobody Known"},
        {&newHead, kFeePayModeNotCashOrBank},
    };
    for (const auto& c : cases) {
        const FeeSaveResult r = b.store.save(*c.bill);
        EXPECT_FALSE(r.saved);
        EXPECT_EQ(r.message, c.message);
    }
    EXPECT_EQ(b.count("ACCOUNT", "NAME = 'LAB FEE'"), 0) << "a refused bill opens no account";
    EXPECT_EQ(test::tableRows(b.file, {"NFEE", "FEESALE", "LEDGER", "ACCOUNT"}), before);

    // A new bill never overwrites a stored one: it takes the next number and says so.
    const FeeSaveResult second = b.store.save(threeFees(7));
    // The save succeeds although it carries a message, so a caller must go by the saved flag and
    // take the number from the result, not from the bill it passed in.
    ASSERT_TRUE(second.saved);
    EXPECT_EQ(second.number, 8);
    EXPECT_EQ(second.message, QString::fromLatin1(kFeeSavedAsNumber) + "8");
    EXPECT_EQ(b.count("FEESALE"), 2);
}

// A course head kept without a name charges its line all the same: one blank as the fee name of
// the line and of its income row.
TEST(FeeBillStore, ALineWithoutAFeeNameIsSavedUnderASingleBlank)
{
    FeeBooks b;
    ASSERT_TRUE(b.file.ok());
    const int accounts = b.count("ACCOUNT");
    FeeBill bill = threeFees(7);
    // An empty name and one of two blanks end up the same, a single blank, which is why two rows
    // are counted below. Their credits, 1000 and 900, keep them apart.
    bill.lines[0].feeName.clear();
    bill.lines[1].feeName = QStringLiteral("  ");
    const FeeSaveResult r = b.store.save(bill);
    ASSERT_TRUE(r.saved) << r.message.toStdString();
    EXPECT_EQ(b.count("NFEE", "BILL_NO = 7 AND FEENAME = ' '"), 2);
    EXPECT_EQ(b.count("LEDGER",
                      "FEE_BILL = 7 AND NAME = ' ' AND AC_GROUP = 'Income(Revenue)' "
                      "AND ETYPE = 'FEES' AND CREDIT IN (1000, 900)"),
              2);
    EXPECT_EQ(b.sum("DEBIT"), b.sum("CREDIT"));
    // This is the exception to each fee head having an account of its name: the blank rows are
    // posted, but no account is opened for them. The round-off adds none to the count either.
    EXPECT_EQ(b.count("ACCOUNT"), accounts + 3) << "ANNUAL FEE, DISCOUNT and FINE; no blank one";
}

TEST(FeeBillStore, NothingPaidWithoutAPaymentModePostsNoPaymentRow)
{
    FeeBooks b;
    ASSERT_TRUE(b.file.ok());
    FeeBill bill = threeFees(3);
    // The payment has to be 0 as well, or the empty mode would be refused. The whole net of 2263
    // then goes to the student's account as one row of dues.
    bill.payMode.clear();
    bill.payment = 0;
    ASSERT_TRUE(b.store.save(bill).saved);
    EXPECT_EQ(b.count("LEDGER", "FEE_BILL = 3 AND ETYPE = 'FEE' AND NAME = 'Anu Joseph'"), 1);
    EXPECT_EQ(b.count("LEDGER", "FEE_BILL = 3 AND TRIM(NAME) = ''"), 0);
}

TEST(FeeBillStore, DeleteRemovesTheBillAndItsPostingsOnly)
{
    FeeBooks b;
    ASSERT_TRUE(b.file.ok());
    ASSERT_TRUE(b.store.save(threeFees(7)).saved);
    ASSERT_TRUE(b.store.save(threeFees(8)).saved);
    // The snapshot is taken with both bills saved, so the two refused deletes below must leave
    // each of them as it was.
    const QStringList before = test::tableRows(b.file, {"NFEE", "FEESALE", "LEDGER"});

    // Bill 7 exists, so this refusal comes from the user and not from the number. ADM is let
    // through, and for bill 9 is told that there is no such bill.
    EXPECT_EQ(b.store.remove(7, QStringLiteral("USER")).message, kDeleteRefused);
    EXPECT_EQ(b.store.remove(9, QStringLiteral("ADM")).message, kFeeBillNotFound);
    EXPECT_EQ(test::tableRows(b.file, {"NFEE", "FEESALE", "LEDGER"}), before);

    // For a delete, too, the saved flag means that the change went through, and the message is
    // then a confirmation and not an error.
    const FeeSaveResult removed = b.store.remove(7, QStringLiteral("ADM"));
    EXPECT_TRUE(removed.saved);
    EXPECT_EQ(removed.message, kFeeBillDeleted);
    // Counts cannot be negative, so a sum of 0 means that each of the three tables has lost its
    // rows of bill 7.
    EXPECT_EQ(b.count("NFEE", "BILL_NO = 7") + b.count("FEESALE", "BILL_NO = 7") +
                  b.count("LEDGER", "FEE_BILL = 7"),
              0);
    EXPECT_EQ(b.count("NFEE", "BILL_NO = 8"), 3);
    EXPECT_EQ(b.count("LEDGER", "FEE_BILL = 8"), 8);
    // Loading a deleted bill is a read that succeeds and finds nothing, not an error.
    const auto gone = b.store.load(7);
    ASSERT_TRUE(gone) << gone.error().toStdString();
    EXPECT_FALSE(*gone);
}

// The bank of a cheque or draft and its date are kept as typed; one left empty is stored as a
// single blank, and a blank or Null one reads back as a single blank.
TEST(FeeBillStore, TheBankAndItsDateAreKeptAndABlankOrNoneReadsBackAsOneBlank)
{
    FeeBooks b;
    ASSERT_TRUE(b.file.ok());
    // Three blanks are stored as typed but read back as one, so what is stored and what is read
    // differ in the third row.
    const struct {
        const char* bank;
        const char* date;
        const char* stored;  // DBANK/DBKDT; nullptr: made Null, as an older build left them
        const char* read;    // bank/date of the bill read back
    } cases[] = {{"STATE BANK", "05/06/2024", "STATE BANK/05/06/2024", "STATE BANK/05/06/2024"},
                 {"", "", " / ", " / "},
                 {"   ", "", "   / ", " / "},
                 {"", "", nullptr, " / "}};
    // Each case saves under a number of its own, because a new bill on a number already taken
    // would be moved to the next one.
    qint64 number = 7;
    for (const auto& c : cases) {
        SCOPED_TRACE(number);
        FeeBill bill = threeFees(number);
        bill.bank = QString::fromLatin1(c.bank);
        bill.bankDate = QString::fromLatin1(c.date);
        ASSERT_TRUE(b.store.save(bill).saved);
        const QString table = db::yt("FEESALE");
        // The UPDATE has no condition and clears the bank of every bill in the file. That does no
        // harm while the Null case comes last, after the other bills have been read back; a case
        // added after it saves its own row anew.
        if (c.stored)
            EXPECT_EQ(b.file
                          .scalar(QStringLiteral("SELECT DBANK || '/' || DBKDT FROM %1 WHERE "
                                                 "BILL_NO = ?")
                                      .arg(table),
                                  {number})
                          .toString(),
                      QString::fromLatin1(c.stored));
        else
            b.file.exec(QStringLiteral("UPDATE %1 SET DBANK = NULL, DBKDT = NULL").arg(table));
        const auto read = b.store.load(number);
        ASSERT_TRUE(read) << read.error().toStdString();
        ASSERT_TRUE(*read);
        EXPECT_EQ((*read)->bank + u'/' + (*read)->bankDate, QString::fromLatin1(c.read));
        ++number;
    }
}

// A file of an older build, whose fee bill headers had no bank: opened by this one, each stored
// bill reads back whole, its bank and date blank, and a bill saved then keeps its bank.
TEST(FeeBillStore, AnOlderFilesFeeBillsReadBackWholeWithTheBankBlank)
{
    FeeBooks b;
    ASSERT_TRUE(b.file.ok());
    // The time is fixed because it is part of the header text compared before and after the file
    // is opened again.
    ASSERT_TRUE(b.store.save(threeFees(7), QTime(9, 15)).saved);
    const auto before = b.store.load(7);
    ASSERT_TRUE(before && *before);
    // Dropping the two columns and setting the version back to 28 gives the file its older shape.
    // Opening it must then add the columns again and fill them with one blank.
    for (const char* column : {"DBANK", "DBKDT"})
        b.file.exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2")
                        .arg(db::yt("FEESALE"), QString::fromLatin1(column)));
    const QString header =
        QStringLiteral(
            "SELECT BILL_NO || '/' || BILL_DT || '/' || TIME || '/' || WT_NAME || '/' || "
            "gross || '/' || net_amount || '/' || PAY_MODE || '/' || payment || '/' || "
            "dues FROM %1")
            .arg(db::yt("FEESALE"));
    // The header is read before the file is closed, as the figures to hold the reopened file to.
    // The text leaves out the bank and its date, which no longer exist at this point.
    const QString stored = b.file.scalar(header).toString();
    b.file.exec("UPDATE schema_version SET version = 28");
    db::close();
    ASSERT_EQ(test::told(db::open(b.file.path())), QString());

    EXPECT_EQ(b.file.scalar(header).toString(), stored);
    EXPECT_EQ(b.count("FEESALE", "DBANK = ' ' AND DBKDT = ' '"), 1);
    EXPECT_EQ(b.count("NFEE", "BILL_NO = 7"), 3);
    // The store in FeeBooks was built on the books as they were before the close, so the reopened
    // file gets a store of its own.
    FeeBillStore store(test::workingBooks());
    const auto after = store.load(7);
    ASSERT_TRUE(after) << after.error().toStdString();
    ASSERT_TRUE(*after);
    EXPECT_EQ((*after)->lines, (*before)->lines);
    EXPECT_EQ((*after)->figures().net, (*before)->figures().net);
    EXPECT_EQ((*after)->bank, " ");
    EXPECT_EQ((*after)->bankDate, " ");

    FeeBill bill = threeFees(8);
    bill.bank = QStringLiteral("CANARA BANK");
    bill.bankDate = QStringLiteral("14/06/2024");
    ASSERT_TRUE(store.save(bill).saved);
    EXPECT_EQ(b.count("FEESALE", "BILL_NO = 8 AND DBANK = 'CANARA BANK' AND DBKDT = '14/06/2024'"),
              1);
}

// Two windows hold one fee bill, or another counter changes it on the same file: the copy
// recalled before stores nothing over what was changed or deleted since.
TEST(RecalledFeeBillSaves, ACopyRecalledBeforeAChangeOrDeleteStoresNothingAndSaysSo)
{
    // The four runs cover a change and a delete, each made once through the same books, as by a
    // second window, and once through another counter on the same file.
    for (const bool deleted : {false, true})
        for (const bool otherCounter : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "deleted " << deleted << ", by another counter " << otherCounter);
            FeeBooks b;
            ASSERT_TRUE(b.file.ok());
            ASSERT_TRUE(b.store.save(threeFees(4)).saved);
            const test::OtherCounter other(db::dataFilePath());
            ASSERT_TRUE(other.ok());
            FeeBillStore theirs(otherCounter ? other.books() : test::workingBooks());
            // This copy must be recalled before the other side acts, since it is the state it was
            // read in that the later save is judged by.
            const std::optional<FeeBill> mine = *b.store.load(4);
            ASSERT_TRUE(mine);
            if (!deleted) {
                // The other side loads the bill itself, so its copy is up to date and its save is
                // accepted.
                FeeBill changed = **theirs.load(4);
                changed.chequeNo = QStringLiteral("THEIRS");
                ASSERT_TRUE(theirs.save(changed).saved);
            } else {
                ASSERT_TRUE(theirs.remove(4, QStringLiteral("ADM")).saved);
            }
            // The snapshot is taken after the other side's change, so the refused save must leave
            // that change, or the delete, exactly as it stands.
            const QStringList after = test::everyTableRows(b.file);

            // Only the cheque number differs from the recalled bill. The number 4 and the stamp
            // stay as read, so after a delete the copy must not be taken for a new bill and stored
            // again.
            FeeBill copy = *mine;
            copy.chequeNo = QStringLiteral("MINE");
            const FeeSaveResult r = b.store.save(copy);
            EXPECT_FALSE(r.saved);
            EXPECT_EQ(r.message.toStdString(),
                      std::string("FEE BILL NO 4 ") +
                          (deleted ? "WAS DELETED" : "WAS CHANGED BY ANOTHER WINDOW OR COUNTER") +
                          " SINCE IT WAS RECALLED, NOTHING IS SAVED");
            EXPECT_EQ(test::everyTableRows(b.file), after);
        }
}
