/*
 * Runs sale bills through the document store (save, load, cancel and remove) and then reads the
 * tables back to see what each step left behind. Every test builds its own SaleBooks, fills it
 * with serials or orders where it needs them, and stops at once if the file did not open. Results
 * are checked from two sides: the message and document the store returns, and the ledger, stock,
 * serial and order rows. Calls that take test::workingBooks() instead of the fixture reach the
 * same data, so a serial added through the fixture is seen by the serial checks. Stock figures
 * count down from the 100 pieces an item starts with.
 */
#include "engine/entry/document_store.h"
#include "engine/base/money.h"
#include "engine/books/ledger.h"
#include "engine/entry/doc_serials.h"
#include "engine/entry/totals.h"
#include "support/found.h"
#include "support/process_books.h"
#include "support/recalled_documents.h"
#include "support/sale_books.h"
#include "support/stored_orders.h"
#include "support/test_settings.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace lekha;
using namespace lekha::entry;
using lekha::test::freight;
using lekha::test::saleBill;
using lekha::test::SaleBooks;
using lekha::test::saleLine;

namespace {

// The "SALES" type is part of the key: a challan can have postings under the same sale number, and
// those must not be mixed in.
std::vector<books::Posting> postingsOf(SaleBooks& b, qint64 number)
{
    return test::storedPostings(b.file, books::LedgerKey::Sale, number, "SALES");
}

// COALESCE turns the NULL that SUM gives over no rows into 0. ROUND to two places removes binary
// noise from adding paise, so callers can compare two totals with plain equality. The default
// condition takes in the whole ledger table.
double ledgerTotal(SaleBooks& b, const char* column, const char* where = "1 = 1")
{
    return b.file
        .scalar(QStringLiteral("SELECT ROUND(COALESCE(SUM(%1), 0), 2) FROM %2 WHERE %3")
                    .arg(QString::fromLatin1(column), db::yt("LEDGER"), QString::fromLatin1(where)))
        .toDouble();
}

}  // namespace

TEST(SaleBillPostings, TheWorkedBillPostsExactlyItsFiveRowsInOrder)
{
    // 10 pens at 100 make 1000, 5% tax splits into 25 and 25, and freight adds 50, so the bill
    // comes to 1100. Cash of 600 leaves dues of 500.
    SaleBooks b;
    ASSERT_TRUE(b.file.ok());
    Document bill = saleBill(1, {saleLine("Pen", 10, 100, 5)});
    bill.sundries = {freight(50)};
    bill.payments = {{"CASH", 600, "Cash in Hands"}};
    const SaveResult saved = b.save(bill);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    const Totals& t = saved.document.totals;
    ASSERT_EQ(t.TOT, 1000);
    ASSERT_EQ(t.SNDNETTOT, 50);
    ASSERT_EQ(t.TOT1_TX, 25);
    ASSERT_EQ(t.TOT2_TX, 25);
    ASSERT_EQ(saved.document.payment.dues, 500);

    const auto rows = postingsOf(b, 1);
    // Must stay an ASSERT: the loop below indexes expected[] by the row count, so a sixth row
    // would read past its end.
    ASSERT_EQ(rows.size(), 5u);
    struct Expected {
        const char* account;
        double debit, credit;
        const char* group;
        const char* against;
        const char* remark;
    };
    // Freight has no row of its own but is added to sales: 1000 + 50 = 1050. Credits are 1050 + 25
    // + 25 = 1100 and debits are 600 + 500 = 1100. Tax and cash rows name the customer as the
    // other side, while the customer's row names the sales account. An empty remark is stored as a
    // single space.
    const Expected expected[] = {
        {"Sales Account", 0, 1050, "Sales Account", "Ravi Stores", " "},
        {"CGST", 0, 25, "CGST", "Ravi Stores", " "},
        {"SGST", 0, 25, "SGST", "Ravi Stores", " "},
        {"CASH", 600, 0, "Cash in Hands", "Ravi Stores", "PAY BILL"},
        {"Ravi Stores", 500, 0, "Sundry Debtors", "Sales Account", " "},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].account, expected[i].account) << i;
        EXPECT_EQ(rows[i].debit, expected[i].debit) << i;
        EXPECT_EQ(rows[i].credit, expected[i].credit) << i;
        EXPECT_EQ(rows[i].group, expected[i].group) << i;
        EXPECT_EQ(rows[i].against, expected[i].against) << i;
        EXPECT_EQ(rows[i].remark, expected[i].remark) << i;
        EXPECT_EQ(rows[i].date, test::kSaleDate);
    }
    // Counts straight from the table to prove that all five rows carry the same voucher and bill
    // keys, which the comparison above does not look at.
    EXPECT_EQ(b.file
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE VOUCHER = 1 AND "
                                         "BILL_NO = 1 AND PBILL_NO = 0 AND ETYPE = 'SALES'")
                              .arg(db::yt("LEDGER")))
                  .toInt(),
              5);
}

// One bill of a single line. The discount is a percentage, paid is cash taken with the bill (0
// adds no payment at all), and the last two fields are the round-off expected on each side of the
// ledger.
struct BalanceCase {
    const char* what;
    double qty, price, tax, discount;
    double paid;
    const char* saleType;
    double roundOffDebit, roundOffCredit;
    // GoogleTest finds this friend by argument-dependent lookup and names a failing case by its
    // text instead of dumping the bytes of the struct.
    friend void PrintTo(const BalanceCase& c, std::ostream* os) { *os << c.what; }
};

class SaleBillBalance : public testing::TestWithParam<BalanceCase> {};

// Balance alone would also hold if two rows were wrong by the same amount, so the sales row and
// the round-off rows are checked separately as well.
TEST_P(SaleBillBalance, PostsBalancedRowsToThePaisa)
{
    const BalanceCase c = GetParam();
    SaleBooks b;
    ASSERT_TRUE(b.file.ok());
    Document bill = saleBill(
        7,
        {saleLine("Pen", c.qty, c.price, c.tax, c.discount, "B1", QString::fromLatin1(c.saleType))},
        QString::fromLatin1(c.saleType));
    if (c.paid > 0)
        bill.payments = {{"CASH", c.paid, "Cash in Hands"}};
    const SaveResult saved = b.save(bill);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    // The whole ledger can be summed because this bill is the only thing posted in the fresh
    // books.
    EXPECT_EQ(ledgerTotal(b, "DEBIT"), ledgerTotal(b, "CREDIT")) << c.what;

    const Totals& t = saved.document.totals;
    const auto rows = postingsOf(b, 7);
    EXPECT_DOUBLE_EQ(rows[0].credit, money::r2(t.TOT - t.DIS_TOT)) << "sales after discount";
    // Summed over all matching rows, so a bill without any round-off row gives 0 and 0, as the
    // cases with nothing to round expect.
    double roundDebit = 0, roundCredit = 0;
    for (const books::Posting& p : rows)
        if (p.account == books::kRoundOffAccount) {
            roundDebit += p.debit;
            roundCredit += p.credit;
            EXPECT_EQ(p.group, "Expence(Indirect)");
        }
    EXPECT_DOUBLE_EQ(roundDebit, c.roundOffDebit) << c.what;
    EXPECT_DOUBLE_EQ(roundCredit, c.roundOffCredit) << c.what;
}

// Tax is taken on the amount before discount, and it is the dues that are rounded to whole rupees.
// First case: 300 - 30 + 54 = 324, nothing to round. Rounded up: 99.99 + 5.00 = 104.99 becomes
// 105, credit 0.01. Rounded down: 100.30 - 50 = 50.30 becomes 50, debit 0.30. Paid in full: the
// dues are 0, so the 30 paise stay in the cash row. IGST: 114.70 - 5.74 + 13.76 = 122.72 becomes
// 123, credit 0.28.
INSTANTIATE_TEST_SUITE_P(
    Bills, SaleBillBalance,
    testing::Values(BalanceCase{"a 10% line discount", 3, 100, 18, 10, 0, "SGST", 0, 0},
                    BalanceCase{"dues rounded up", 1, 99.99, 5, 0, 0, "SGST", 0, 0.01},
                    BalanceCase{"dues rounded down", 1, 100.3, 0, 0, 50, "SGST", 0.3, 0},
                    BalanceCase{"paid in full with paise", 1, 100.3, 0, 0, 100.3, "SGST", 0, 0},
                    BalanceCase{"an IGST bill", 2, 57.35, 12, 5, 0, "IGST", 0, 0.28}));

TEST(SaleBillPostings, AnIgstBillPostsOneTaxRow)
{
    SaleBooks b;
    ASSERT_TRUE(b.file.ok());
    // The bill comes to 118 with no payment, so neither a round-off row nor a cash row joins the
    // three expected ones.
    ASSERT_TRUE(b.save(saleBill(3, {saleLine("Pen", 1, 100, 18)}, "IGST")).saved);
    QStringList accounts;
    for (const books::Posting& p : postingsOf(b, 3))
        accounts << p.account;
    EXPECT_EQ(accounts, (QStringList{"Sales Account", "IGST", "Ravi Stores"}));
}

TEST(SaleBillSave, AFailureInTheLedgerLeavesEveryTableAndTheStockAsTheyWere)
{
    SaleBooks b;
    ASSERT_TRUE(b.file.ok());
    b.serial("Pen", "SN1");
    Document bill = saleBill(1, {saleLine("Pen", 2, 10, 5)});
    // The first save uses a serial and a note so that the snapshot has something to lose in those
    // tables too.
    bill.lines[0].serials = {"SN1"};
    bill.notes.lines[0] = QStringLiteral("deliver by noon");
    ASSERT_TRUE(b.save(bill).saved);
    const QStringList before = b.snapshot();

    // SGST is the third posting of a bill, after sales and CGST, so the save breaks partway
    // through its ledger rows. In SQLite, ABORT undoes just the failing statement and leaves the
    // transaction open. Work done by earlier statements goes away only if the save itself rolls
    // back.
    b.file.exec(QStringLiteral("CREATE TRIGGER fail_ledger BEFORE INSERT ON %1 WHEN NEW.NAME = "
                               "'SGST' BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                    .arg(db::yt("LEDGER")));
    // The edit touches lines, quantity, serials and notes together, so a part that was written
    // outside the transaction would show up as a difference in the snapshot.
    Document changed = test::loaded(b.store.load(1));
    changed.lines.push_back(saleLine("Book", 5, 40, 12));
    changed.lines[0].QTY = 7;
    changed.lines[0].serials.clear();
    changed.notes.lines[0] = QStringLiteral("changed");
    const SaveResult failed = b.save(changed);
    EXPECT_FALSE(failed.saved);
    // The database's own text has to reach the user behind the "ERROR " prefix, not be replaced by
    // a general message.
    EXPECT_TRUE(failed.message.startsWith("ERROR ")) << failed.message.toStdString();
    EXPECT_TRUE(failed.message.contains("disk full"));
    EXPECT_EQ(b.snapshot(), before);
}

TEST(SaleBillSave, TwoLinesOfOneItemAndBatchSellTheirSum)
{
    SaleBooks b;
    ASSERT_TRUE(b.file.ok());
    // Free pieces are counted in a column of their own but leave the stock like sold ones: 2 + 3
    // sold and 1 free take 6 from 100.
    Line free = saleLine("Pen", 3, 10, 5);
    free.FREE_QTY = 1;
    ASSERT_TRUE(b.save(saleBill(1, {saleLine("Pen", 2, 10, 5), free})).saved);
    EXPECT_EQ(b.stock("Pen", "SALE"), 5);
    EXPECT_EQ(b.stock("Pen", "SALE_FREE"), 1);
    EXPECT_EQ(b.stock("Pen"), 100 - 6);

    // A minus line is goods taken back: a return in the batch stock.
    Line back = saleLine("Pen", 4, 10, 5);
    // The quantity stays positive and the flag carries the sign, stored as "-" in D_QTY_SIN. The 4
    // pieces go to SALE_RET and leave SALE at 5, so the stock is 100 - 6 + 4 = 98.
    back.QTY_SIN = true;
    ASSERT_TRUE(b.save(saleBill(2, {back})).saved);
    EXPECT_EQ(b.stock("Pen", "SALE"), 5);
    EXPECT_EQ(b.stock("Pen", "SALE_RET"), 4);
    EXPECT_EQ(b.stock("Pen"), 100 - 6 + 4);
    EXPECT_EQ(
        b.file
            .scalar(
                QStringLiteral("SELECT D_QTY_SIN FROM %1 WHERE BILL_NO = 2").arg(db::yt("SALES")))
            .toString(),
        "-");
}

TEST(SaleBillSave, AResaveRecountsTheBatchesOfTheOldAndTheNewLines)
{
    SaleBooks b;
    ASSERT_TRUE(b.file.ok());
    ASSERT_TRUE(b.save(saleBill(1, {saleLine("Pen", 2, 10, 5)})).saved);
    Document bill = test::loaded(b.store.load(1));
    // Pen is no longer on the bill, so a recount based on the new lines alone would miss it and
    // leave its stock at 98.
    bill.lines = {saleLine("Ink", 3, 10, 5)};
    ASSERT_TRUE(b.save(bill).saved);
    EXPECT_EQ(b.stock("Pen"), 100) << "the removed line gives its stock back";
    EXPECT_EQ(b.stock("Ink"), 97);
}

TEST(SaleBillSave, SaveRecallSaveLeavesEveryRowAsItWas)
{
    SaleBooks b;
    ASSERT_TRUE(b.file.ok());
    b.serial("Pen", "SN1");
    b.serial("Pen", "SN2");
    test::storeOrder(kOrderKind, {12, test::kSaleDate, QStringLiteral("Ravi Stores")},
                     {{"Pen", 2}});
    // The bill fills as many parts as it can, because a field that is lost or changed on the way
    // through load shows up only if it held a value. The line of 1.5 at 33.33 gives 49.995, half a
    // paisa, where rounding twice could drift.
    Line pen = saleLine("Pen", 2, 10, 5, 10);
    pen.serials = {"SN1", "SN2"};
    pen.P_SL_NO = true;
    pen.tooth_no = QStringLiteral("M1");
    Line back = saleLine("Ink", 1, 20, 12);
    back.QTY_SIN = true;
    Document bill = saleBill(4, {pen, saleLine("Book", 1.5, 33.33, 18), back});
    bill.header.orderNumber = QStringLiteral("12");
    bill.header.orderDate = QStringLiteral("2024-06-14");
    bill.header.fromOrder = true;
    bill.sundries = {freight(20)};
    bill.payments = {{"CASH", 50, "Cash in Hands"}};
    // The apostrophes would end an SQL string early if the note were pasted into the statement
    // unescaped.
    bill.notes.lines[2] = QStringLiteral("D'Souza's note");
    bill.information.values[0] = QStringLiteral("CH-7");
    bill.party.previousBalance = 120;
    ASSERT_TRUE(b.save(bill).saved);
    const QStringList first = b.snapshot();

    const std::optional<Document> loaded = test::found(b.store.load(4));
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->state, DocState::Loaded);
    EXPECT_TRUE(loaded->lines[2].QTY_SIN);
    EXPECT_EQ(loaded->lines[0].ICODE, "PEN");
    EXPECT_EQ(loaded->lines[0].serials, (QStringList{"SN1", "SN2"}));
    EXPECT_EQ(loaded->payments.size(), 1u);
    EXPECT_EQ(loaded->notes, bill.notes);
    EXPECT_EQ(loaded->information, bill.information);
    EXPECT_EQ(loaded->header.orderNumber, "12");
    // The order number comes back but the flag does not: fromOrder belongs to the save that first
    // bills the order, and the second save must still leave the same rows without it.
    EXPECT_FALSE(loaded->header.fromOrder);
    const SaveResult again = b.save(*loaded);
    ASSERT_TRUE(again.saved) << again.message.toStdString();
    // A recalled bill is saved over itself under its own number. It does not move on to the next
    // number as a new bill does when its number is taken.
    EXPECT_EQ(again.document.header.number, 4);
    EXPECT_EQ(b.snapshot(), first);
}

TEST(SaleBillSave, ANumberTakenMeanwhileGivesTheNextNumber)
{
    SaleBooks b;
    ASSERT_TRUE(b.file.ok());
    // Asking for the next number reserves nothing, so a second call before any save gives 1 again.
    EXPECT_EQ(b.store.nextNumber(), 1);
    // Two windows drew number 1; the other counter saved first.
    const db::Result<qint64> drawn = b.store.nextNumber();
    ASSERT_TRUE(drawn.ok()) << drawn.error().toStdString();
    const Document mine = saleBill(*drawn, {saleLine("Pen", 1, 10, 5)});
    ASSERT_TRUE(b.save(saleBill(1, {saleLine("Book", 1, 50, 5)})).saved);
    const SaveResult saved = b.save(mine);
    ASSERT_TRUE(saved.saved);
    // The number is settled at save time. The returned document and the message both carry the new
    // one, so callers must use those and not the number they drew.
    EXPECT_EQ(saved.document.header.number, 2);
    EXPECT_EQ(saved.message, QString(kSavedAsNumber) + "2");
    EXPECT_EQ(test::loaded(b.store.load(1)).lines[0].ITEM, "Book") << "bill 1 is not overwritten";
    EXPECT_EQ(test::loaded(b.store.load(2)).lines[0].ITEM, "Pen");
    EXPECT_EQ(b.store.nextNumber(), 3);
}

TEST(SaleBillSave, RefusesWhatCannotBeStored)
{
    SaleBooks b;
    ASSERT_TRUE(b.file.ok());
    Document noDate = saleBill(1, {saleLine("Pen", 1, 10, 5)});
    noDate.header.date = QDate();
    Document cancelled = saleBill(1, {saleLine("Pen", 1, 10, 5)});
    cancelled.state = DocState::Cancelled;
    Document noNumber = saleBill(0, {saleLine("Pen", 1, 10, 5)});
    Document overPaid = saleBill(1, {saleLine("Pen", 1, 10, 0)});
    overPaid.payments = {{"CASH", 11, "Cash in Hands"}};
    // The session dates set the financial year, both ends included. The two dated bills below lie
    // one day outside it, on 31 March 2024 and 1 April 2025.
    test::session().FDATE1 = QDate(2024, 4, 1);
    test::session().FDATE2 = QDate(2025, 3, 31);
    Document lastYear = saleBill(1, {saleLine("Pen", 1, 10, 5)});
    lastYear.header.date = QDate(2024, 3, 31);
    Document nextYear = lastYear;
    nextYear.header.date = QDate(2025, 4, 1);
    // Each bill has one thing wrong. A cancelled bill gets the same message as a bad date. The
    // overpaid bill is worth 10 without tax and has 11 paid on it.
    const std::pair<Document, QString> cases[] = {
        {noDate, kDateNotCorrect},   {lastYear, kDateNotCorrect},
        {nextYear, kDateNotCorrect}, {cancelled, kDateNotCorrect},
        {noNumber, kNumberNotValid}, {overPaid, "PAYMENT SHOULD NOT MORE THAN BILL AMOUNT"},
    };
    // The books of the year just dated.
    DocumentStore store(kSaleKind, test::workingBooks());
    for (const auto& [doc, message] : cases) {
        const SaveResult r = store.save(doc, test::kSaleTime);
        EXPECT_FALSE(r.saved);
        EXPECT_EQ(r.message, message);
    }
    // Snapshot rows begin with the table name and a bar. The anchored pattern picks exactly these
    // three tables and not others whose names merely contain one of them.
    EXPECT_TRUE(b.snapshot().filter(QRegularExpression("^(SALES|DSALE|LEDGER)\\|")).isEmpty());
}

TEST(SaleBillRecall, ACancelledBillComesBackCancelledAndCannotBeSaved)
{
    SaleBooks b;
    ASSERT_TRUE(b.file.ok());
    // A number without a bill is a successful read with an empty result, not an error, which is
    // why load returns an optional inside a Result.
    EXPECT_TRUE(b.store.load(9) == std::nullopt);
    EXPECT_EQ(test::recallMessage(kSaleKind, 9), kBillNotFound);
    ASSERT_TRUE(b.save(saleBill(1, {saleLine("Pen", 4, 10, 5)})).saved);
    ASSERT_TRUE(b.store.cancel(1, "SUADM").done);
    const db::Result<std::optional<Document>> r = b.store.load(1);
    // Both layers are checked before use: r tells whether the read worked, *r whether there was a
    // bill.
    ASSERT_TRUE(r && *r);
    EXPECT_EQ(test::recallMessage(kSaleKind, 1), kBillCancelled);
    EXPECT_EQ((*r)->state, DocState::Cancelled);
    // Cancelling sets the stored quantity to 0, so the 4 pieces sold cannot be recovered by
    // recalling the bill.
    EXPECT_EQ((*r)->lines[0].QTY, 0);
    EXPECT_EQ(b.save(**r).message, kDateNotCorrect);
}

// ORDER_CLOSE_FLAG of the order window (an update of the order's BLR that it prepares and
// never runs) is this: the bill's save marks the order billed, its cancel opens it again; its
// delete leaves it billed.
TEST(SaleBillDelete, TakesEverythingBackInOneStep)
{
    SaleBooks b;
    ASSERT_TRUE(b.file.ok());
    b.serial("Pen", "SN1");
    test::storeOrder(kOrderKind, {12, test::kSaleDate, QStringLiteral("Ravi Stores")},
                     {{"Pen", 2}});
    Document bill = saleBill(5, {saleLine("Pen", 2, 10, 5)});
    bill.lines[0].serials = {"SN1"};
    bill.header.orderNumber = QStringLiteral("12");
    bill.header.fromOrder = true;
    bill.notes.lines[0] = QStringLiteral("Deliver by Monday");
    bill.information.values[0] = QStringLiteral("CH-7");
    ASSERT_TRUE(b.save(bill).saved);
    QSqlDatabase db = b.file.db();
    // A posting with the same key and number but another type. The delete has to match on the type
    // as well, or it would take this row along.
    ASSERT_TRUE(
        books::writePostings(test::workingBooks(), {books::LedgerKey::Sale, 5, "CHALLAN"},
                             {{.date = test::kSaleDate, .account = "Breakage", .debit = 1}}));
    EXPECT_EQ(b.stock("Pen"), 98);
    EXPECT_EQ(b.file.scalar(QStringLiteral("SELECT BLR FROM %1").arg(db::yt("KOT"))).toInt(), 1);

    // The user type is compared exactly: lower case, an empty type and even SUADM are refused, and
    // only ADM gets through.
    for (const char* type : {"SUADM", "SADM", "adm", ""})
        EXPECT_EQ(b.store.remove(5, type).message, kDeleteRefused) << type;
    const StoreResult removed = b.store.remove(5, "ADM");
    EXPECT_TRUE(removed.done);
    EXPECT_EQ(removed.message, kBillDeleted);
    EXPECT_EQ(b.stock("Pen"), 100);
    // A bill number of 0 marks a serial as free to sell again.
    EXPECT_EQ(
        b.file.scalar(QStringLiteral("SELECT S_BILL_NO FROM %1").arg(db::yt("SCHEEM_SL"))).toInt(),
        0);
    EXPECT_EQ(b.file.scalar(QStringLiteral("SELECT BLR FROM %1").arg(db::yt("KOT"))).toInt(), 1);
    EXPECT_FALSE(b.store.exists(5));
    EXPECT_EQ(
        b.file
            .scalar(
                QStringLiteral("SELECT COUNT(*) FROM %1 WHERE BILL_NO = 5").arg(db::yt("LEDGER")))
            .toInt(),
        1)
        << "the challan under the same number stays";
    for (const char* base : {"DNOTE_SALE", "BILL_INFO"})
        EXPECT_EQ(
            b.file
                .scalar(
                    QStringLiteral("SELECT COUNT(*) FROM %1 WHERE BILL_NO = 5").arg(db::yt(base)))
                .toInt(),
            1)
            << base << " stays for the next bill of the number, which replaces it";

    // Removing the same bill twice is harmless and reports that it was not found.
    const StoreResult again = b.store.remove(5, "ADM");
    EXPECT_FALSE(again.done);
    EXPECT_EQ(again.message, kBillNotFound);
}

TEST(SaleBillCancel, KeepsTheBillWithNothingSoldAndNothingOwed)
{
    SaleBooks b;
    ASSERT_TRUE(b.file.ok());
    b.serial("Pen", "SN1");
    Document bill = saleBill(5, {saleLine("Pen", 2, 10, 5)});
    bill.lines[0].FREE_QTY = 1;
    bill.lines[0].serials = {"SN1"};
    ASSERT_TRUE(b.save(bill).saved);
    // 2 sold and 1 free: 100 - 3 = 97. The cancel has to give back the free piece as well to reach
    // 100.
    EXPECT_EQ(b.stock("Pen"), 97);

    // Taken before the cancel, so that the later count can show the rows were zeroed in place,
    // none deleted and none added.
    const int posted = b.postingRows(5);
    ASSERT_GE(posted, 3) << "sales, both taxes and the dues";
    // The user types are the reverse of delete: cancelling needs SUADM and refuses ADM.
    EXPECT_EQ(b.store.cancel(5, "ADM").message, kCancelRefused);
    const StoreResult r = b.store.cancel(5, "SUADM");
    EXPECT_TRUE(r.done);
    EXPECT_EQ(r.message, kBillCancelDone);
    EXPECT_EQ(b.stock("Pen"), 100);
    EXPECT_EQ(ledgerTotal(b, "DEBIT", "BILL_NO = 5") + ledgerTotal(b, "CREDIT", "BILL_NO = 5"), 0);
    // Joins both columns into one value. DUES is a real number, so SQLite writes its zero as 0.0.
    EXPECT_EQ(b.file.scalar(QStringLiteral("SELECT BREMARK || DUES FROM %1").arg(db::yt("DSALE")))
                  .toString(),
              "CANCEL0.0");
    EXPECT_EQ(b.postingRows(5, "DEBIT = 0 AND CREDIT = 0 AND VCH_REM = 'CANCEL'"), posted)
        << "sales, both taxes and the dues stay at nothing, marked cancelled";
    EXPECT_EQ(
        b.file.scalar(QStringLiteral("SELECT S_BILL_NO FROM %1").arg(db::yt("SCHEEM_SL"))).toInt(),
        0);
    EXPECT_EQ(b.store.cancel(6, "SUADM").message, kBillNotFound);
}

TEST(SaleBillSerials, AreWrittenWithTheBillAndOnlyWhenTheyAreFree)
{
    SaleBooks b;
    ASSERT_TRUE(b.file.ok());
    b.serial("Pen", "SN1");
    b.serial("Pen", "SN2");
    b.serial("Pen", "SN9", 3);
    b.serial("Ink", "INK1");
    QSqlDatabase db = b.file.db();
    EXPECT_EQ(serialWarning(test::workingBooks(), kSaleKind, "Pen", "SN1", 1), "");
    // INK1 is in stock, but for another item, so for Pen it counts as not there.
    EXPECT_EQ(serialWarning(test::workingBooks(), kSaleKind, "Pen", "INK1", 1), kSerialNotInStock);
    EXPECT_EQ(serialWarning(test::workingBooks(), kSaleKind, "Pen", "SN9", 1),
              QString(kSerialSold) + "3");

    // One bad serial refuses the whole bill, even beside a good one, and the message ends with the
    // serial at fault. The check for duplicates ignores case, so "sn1" repeats "SN1" and is named
    // as it was typed.
    const std::pair<QStringList, QString> refused[] = {
        {{"SN1", "NOPE"}, QString(kSerialNotInStock) + " : NOPE"},
        {{"INK1"}, QString(kSerialNotInStock) + " : INK1"},
        {{"SN9"}, QString(kSerialSold) + "3 : SN9"},
        {{"SN1", "sn1"}, QString(kSerialTwice) + " : sn1"},
    };
    for (const auto& [serials, message] : refused) {
        Document bill = saleBill(1, {saleLine("Pen", 2, 10, 5)});
        bill.lines[0].serials = serials;
        const SaveResult r = b.save(bill);
        EXPECT_FALSE(r.saved);
        EXPECT_EQ(r.message, message);
    }
    EXPECT_FALSE(b.store.exists(1));

    Document bill = saleBill(1, {saleLine("Pen", 2, 10, 5)});
    bill.lines[0].serials = {"SN1", "SN2"};
    ASSERT_TRUE(b.save(bill).saved);
    // Gives "bill/customer" for a serial. In SQL, joining with NULL gives NULL, so the expected
    // "0/ " of a freed serial also shows that its customer is reset to a space and not to NULL.
    const auto soldOn = [&](const char* serial) {
        return b.file
            .scalar(QStringLiteral("SELECT S_BILL_NO || '/' || D_SALE_DES1 FROM %1 WHERE SL_NO = ?")
                        .arg(db::yt("SCHEEM_SL")),
                    {QString::fromLatin1(serial)})
            .toString();
    };
    EXPECT_EQ(soldOn("SN1"), "1/Ravi Stores");
    EXPECT_EQ(soldOn("SN2"), "1/Ravi Stores");

    // Saving it again without SN2 gives SN2 back.
    bill = test::recalledAs(kSaleKind, bill);
    bill.lines[0].serials = {"SN1"};
    ASSERT_TRUE(b.save(bill).saved);
    EXPECT_EQ(soldOn("SN1"), "1/Ravi Stores");
    EXPECT_EQ(soldOn("SN2"), "0/ ");
}

TEST(SaleBillSerials, TheSerialBoxRefusesWhatTheBillCannotTake)
{
    SaleBooks b;
    ASSERT_TRUE(b.file.ok());
    for (const char* serial : {"SN1", "SN2", "SN3"})
        b.serial("Pen", serial);
    b.serial("Pen", "SN9", 12);
    // Shows that a serial sold on a bill stays usable while that same bill is edited. SN9, sold on
    // bill 12, is refused.
    b.serial("Pen", "MINE", 15);  // this bill's own, saved before
    b.serial("Ink", "INK1");
    Document bill = saleBill(15, {saleLine("Pen", 1, 10, 5), saleLine("Pen", 1, 10, 5)});
    bill.lines[1].serials = {"SN3"};
    QSqlDatabase db = b.file.db();
    const QString sold = QString::fromLatin1(kSerialSold);
    // An empty refusal means the serial may be added. SN1 and SN3 are still unsold in the stock
    // table, so the 15 in their refusals comes from the bill being edited: a serial already picked
    // on it is reported as sold on it.
    const struct {
        const char* serial;
        QString refusal;
    } cases[] = {
        {"SN2", ""},
        {"MINE", ""},
        {"NOPE", kSerialNotInStock},
        {"INK1", kSerialNotInStock},
        {"SN9", sold + "12"},
        {"SN1", sold + "15"},  // listed in the frame already
        {"sn1", sold + "15"},
        {"SN3", sold + "15"},  // on the bill's other line of the product
    };
    for (const auto& c : cases)
        EXPECT_EQ(serialRefusal(test::workingBooks(), kSaleKind, bill, 0, {"SN1"},
                                QString::fromLatin1(c.serial)),
                  c.refusal)
            << c.serial;
}
