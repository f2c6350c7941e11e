// The sale bill cancellation window's changes: the sale store's cancel and delete under the
// window's own right, taking back only the orders the sale bill itself billed, the cancel
// removing the postings; and the sale window's own cancel, which keeps them at nothing.

#include "engine/books/bill_outstanding.h"
#include "engine/books/payment_details.h"
#include "engine/books/statements.h"
#include "engine/books/trial_balance.h"
#include "engine/db/database.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document_store.h"
#include "engine/entry/signed_lines.h"
#include "engine/entry/totals.h"
#include "engine/shell/rights.h"
#include "support/found.h"
#include "support/test_settings.h"
#include "support/ledger_fixture.h"
#include "support/process_books.h"
#include "support/sale_books.h"
#include "support/store_rows.h"
#include "support/stored_orders.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::entry;
using lekha::test::saleBill;
using lekha::test::saleLine;

namespace {

// Sale bill 5 billed order 12; a breakage entry of the same number billed order 13.
struct BilledOrders : test::SaleBooks {
    // The orders are stored before the two bills that name them in their headers. Because the sale
    // and the breakage entry are both number 5, a cancel that looked for orders by bill number
    // alone would reopen order 13 along with order 12.
    BilledOrders()
    {
        for (qint64 order : {12, 13})
            test::storeOrder(kOrderKind, {order, test::kSaleDate, QStringLiteral("Ravi Stores")},
                             {{"Pen", 2}});
        // Three lines, which is the count the cancel test expects to find marked in the sales
        // table.
        Document bill = saleBill(
            5, {saleLine("Pen", 2, 10, 5), saleLine("Book", 1, 40, 5), saleLine("Ink", 3, 5, 5)});
        bill.header.orderNumber = QStringLiteral("12");
        bill.header.fromOrder = true;
        saved = save(bill).saved;
        // The breakage entry names this account as its party, so the account is added before the
        // entry is saved.
        test::addAccount(file, QStringLiteral("BREAKAGE"), 0, 0,
                         QStringLiteral("Indirect Expenses"));
        Document breakage = saleBill(5, {saleLine("Pen", 2, 10, 5)}, QStringLiteral("BREAKAGE"));
        breakage.party.name = QStringLiteral("BREAKAGE");
        breakage.header.orderNumber = QStringLiteral("13");
        breakage.header.fromOrder = true;
        const SaveResult out =
            DocumentStore(kStockOutKind, test::programContext()).save(breakage, test::kSaleTime);
        // True only if both the sale and the breakage entry were stored; the tests assert it
        // before they look at any order.
        saved = saved && out.saved;
    }
    // Reads the billed mark of one order: 1 while it is billed, 0 once it is open again. A NULL
    // would read as 0 too, so a test that expects 0 after a cancel has to see 1 before it.
    int blr(int order)
    {
        return file
            .scalar(QStringLiteral("SELECT BLR FROM %1 WHERE KOT_NO = ?").arg(db::yt("KOT")),
                    {order})
            .toInt();
    }
    bool saved = false;
};

// The sale books with the cash account and the sales account in the master.
struct CashSaleBooks : test::SaleBooks {
    // The cash account has to be there for bills that are partly paid in CASH.
    CashSaleBooks()
    {
        test::addAccount(file, QStringLiteral("CASH"), 0, 0, QStringLiteral("Cash in Hands"),
                         QStringLiteral("D"));
        test::addAccount(file, QStringLiteral("Sales Account"), 0, 0,
                         QStringLiteral("Sales Account"), QStringLiteral("D"));
    }
};

}  // namespace

TEST(SaleCancellationRight, IsTheTwoAdministratorTypesExactly)
{
    // The match is exact. "sadm" fails on its letter case, "SADM " on its trailing blank, and an
    // empty type is refused as well.
    for (const char* type : {"SADM", "SUADM"})
        EXPECT_TRUE(shell::mayCancelSaleBills(QString::fromLatin1(type))) << type;
    for (const char* type : {"ADM", "sadm", "Suadm", "SADM ", ""})
        EXPECT_FALSE(shell::mayCancelSaleBills(QString::fromLatin1(type))) << type;
}

TEST(SaleCancellation, CancelZeroesTheBillAndReopensOnlyItsOwnOrders)
{
    BilledOrders b;
    ASSERT_TRUE(b.file.ok());
    ASSERT_TRUE(b.saved);
    // Without this, the 0 expected after the cancel could come from an order that was never
    // marked.
    ASSERT_EQ(b.blr(12), 1);

    // The right is passed as a function together with the user's type, and Removed asks for the
    // postings to go. The sale window's cancel, tested last, passes neither the right nor the
    // choice of postings.
    const StoreResult r =
        b.store.cancel(5, "SADM", shell::mayCancelSaleBills, CancelledPostings::Removed);
    ASSERT_TRUE(r.done) << r.message.toStdString();
    EXPECT_EQ(b.blr(12), 0);
    EXPECT_EQ(b.blr(13), 1) << "the breakage entry's order stays billed";
    // All three lines stay as rows with the remark and zero figures; the cancel deletes none of
    // them.
    EXPECT_EQ(b.file
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE BL_REM = 'CANCEL' AND "
                                         "QTY = 0 AND AMOUNT = 0")
                              .arg(db::yt("SALES")))
                  .toInt(),
              3);
    // The remark and five zero amounts run together: "CANCEL" followed by "0.0" five times. A NULL
    // in one of the columns would make the whole text NULL, so this also shows that each amount is
    // stored as a zero.
    EXPECT_EQ(b.file
                  .scalar(QStringLiteral("SELECT BREMARK || GROSS || DTX1_ON || DTX1_AMT || "
                                         "DTX11_AMT || TOT_TaX FROM %1")
                              .arg(db::yt("DSALE")))
                  .toString(),
              "CANCEL0.00.00.00.00.0");
    // The two sides are added, not subtracted, so equal amounts left on both sides could not hide
    // each other. With no rows the sum is NULL and reads as 0, so this passes for removed and for
    // zeroed postings alike; the next test counts the rows to tell them apart.
    EXPECT_EQ(b.file
                  .scalar(QStringLiteral("SELECT ROUND(SUM(DEBIT) + SUM(CREDIT), 2) FROM %1 "
                                         "WHERE ETYPE = 'SALES'")
                              .arg(db::yt("LEDGER")))
                  .toDouble(),
              0);
}

TEST(SaleCancellation, CancelTakesTheBillOutOfEveryLedgerAndKeepsItsRows)
{
    CashSaleBooks b;
    ASSERT_TRUE(b.file.ok());
    Document bill = saleBill(
        5, {saleLine("Pen", 2, 10, 5), saleLine("Book", 1, 40, 5), saleLine("Ink", 3, 5, 5)});
    bill.payments = {{QStringLiteral("CASH"), 30, QStringLiteral("Cash in Hands")}};
    ASSERT_TRUE(b.save(bill).saved);
    // A breakage entry of the same number to the same party: its postings are its own.
    Document entry = saleBill(5, {saleLine("Pen", 1, 10, 0)}, QStringLiteral("BREAKAGE"));
    ASSERT_TRUE(
        DocumentStore(kStockOutKind, test::programContext()).save(entry, test::kSaleTime).saved);
    // Counts the rows of one of the year's tables under a condition given as plain SQL text.
    auto count = [&](const char* base, const char* where) {
        return b.file
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2")
                        .arg(db::yt(QString::fromLatin1(base)), QString::fromLatin1(where)))
            .toInt();
    };
    const int challanRows = count("LEDGER", "ETYPE = 'CHALLAN' AND BILL_NO = 5");
    // The breakage entry must have postings before the cancel, or the later comparison would only
    // set 0 against 0.
    ASSERT_GT(challanRows, 0);
    // Likewise for the bill: its party must have been posted to, so that finding no posting
    // afterwards means the cancel took them out.
    ASSERT_GT(count("LEDGER", "ETYPE = 'SALES' AND NAME = 'Ravi Stores'"), 0);

    const StoreResult r =
        b.store.cancel(5, "SADM", shell::mayCancelSaleBills, CancelledPostings::Removed);
    ASSERT_TRUE(r.done) << r.message.toStdString();
    EXPECT_EQ(count("LEDGER", "ETYPE = 'SALES'"), 0) << "no posting of the bill stays, not at 0";
    // These postings carry the same bill number 5 and differ by entry type, so a removal by number
    // alone would lower this count.
    EXPECT_EQ(count("LEDGER", "ETYPE = 'CHALLAN' AND BILL_NO = 5"), challanRows);
    // One row for each of the three lines, with every listed figure at zero: the cancel removes
    // postings but keeps the bill's rows.
    EXPECT_EQ(count("SALES",
                    "BILL_NO = 5 AND BL_REM = 'CANCEL' AND QTY = 0 AND RATE = 0 AND "
                    "AMOUNT = 0 AND TAX = 0 AND DTAX_AMT = 0 AND dpr_ex_tx = 0 AND "
                    "dpr_ex_tx_amt = 0 AND DBFD_RATE = 0"),
              3);
    // Net amount and dues fall to zero while the 30 paid stays in the header, so a reader of
    // payments has to leave cancelled bills out by itself.
    EXPECT_EQ(b.file
                  .scalar(QStringLiteral("SELECT BREMARK || '|' || GROSS || '|' || NET_AMOUNT || "
                                         "'|' || DUES || '|' || TOT_TaX || '|' || PAYMENT FROM %1")
                              .arg(db::yt("DSALE")))
                  .toString(),
              "CANCEL|0.0|0.0|0.0|0.0|30.0")
        << "the payment is kept; no reader counts it";
    // The breakage entry's postings are still there, so this sums real rows. The rounding takes
    // off what adding fractions leaves behind.
    EXPECT_EQ(b.file
                  .scalar(QStringLiteral("SELECT ROUND(SUM(DEBIT) - SUM(CREDIT), 2) FROM %1")
                              .arg(db::yt("LEDGER")))
                  .toDouble(),
              0)
        << "the books stay balanced";
}

TEST(SaleCancellation, DeleteTakesTheBillBackLeavingItsOrderBilledOrChangesNothing)
{
    BilledOrders b;
    ASSERT_TRUE(b.file.ok());
    ASSERT_TRUE(b.saved);
    const QStringList before = b.snapshot();
    // A failure half-way, after the lines went: everything stays as it was.
    b.file.exec(QStringLiteral("CREATE TRIGGER no_header_delete BEFORE DELETE ON %1 "
                               "BEGIN SELECT RAISE(ABORT, 'header locked'); END")
                    .arg(db::yt("DSALE")));
    // The trigger stops the delete at the header row, so the lines taken before it have to come
    // back with the rollback.
    const StoreResult failed = b.store.remove(5, "SUADM", shell::mayCancelSaleBills);
    EXPECT_FALSE(failed.done);
    EXPECT_TRUE(failed.message.startsWith("ERROR ")) << failed.message.toStdString();
    // The database's own text reaches the user behind the "ERROR " prefix.
    EXPECT_TRUE(failed.message.contains("header locked"));
    EXPECT_EQ(b.snapshot(), before);

    // With the trigger gone, the same call on the same store goes through, so the failed attempt
    // left nothing open behind it.
    b.file.exec(QStringLiteral("DROP TRIGGER no_header_delete"));
    const StoreResult removed = b.store.remove(5, "SUADM", shell::mayCancelSaleBills);
    ASSERT_TRUE(removed.done) << removed.message.toStdString();
    // The sale was the only bill in these two tables, so both must be empty; the breakage entry is
    // not kept in them.
    for (const char* base : {"SALES", "DSALE"})
        EXPECT_EQ(
            b.file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::yt(base))).toInt(), 0)
            << base;
    EXPECT_EQ(b.file
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ETYPE = 'SALES'")
                              .arg(db::yt("LEDGER")))
                  .toInt(),
              0);
    // Here delete and cancel differ: a cancel sets order 12 back to 0, a delete leaves it at 1.
    EXPECT_EQ(b.blr(12), 1) << "a deleted bill's order stays billed";
    EXPECT_EQ(b.blr(13), 1);
    // A second delete finds no bill and says so instead of reporting success.
    EXPECT_EQ(b.store.remove(5, "SUADM", shell::mayCancelSaleBills).message, kBillNotFound);
}

// The bill keeps what a cancel does not name: what was paid, the line discounts, the split taxes,
// and its orders their bill's number and date with the billed mark gone. No reader counts any
// of it: the outstanding, the payment details and every register's line sums leave the bill
// out. Cancelled again, the same steps run, change nothing more and say so as the first time.
TEST(SaleCancellation, CancelKeepsWhatItDoesNotZeroAndNoReaderCountsIt)
{
    BilledOrders b;
    ASSERT_TRUE(b.file.ok());
    ASSERT_TRUE(b.saved);
    test::addAccount(b.file, QStringLiteral("CASH"), 0, 0, QStringLiteral("Cash in Hands"),
                     QStringLiteral("D"));
    // The bill stored by the fixture has no payment and gets its line discount only here, so it is
    // recalled, completed and saved again to give the kept figures something to show.
    Document bill = test::loaded(b.store.load(5));
    bill.lines[0].SDISP = 10;
    priceLine(bill.lines[0], pricingRules(kSaleKind, QStringLiteral("SGST"), 0));
    bill.payments = {{QStringLiteral("CASH"), 30, QStringLiteral("Cash in Hands")}};
    // Run after the line was priced with its discount, since the totals rest on the lines. No
    // value back means calculate had no objection to the bill.
    ASSERT_EQ(calculate(bill, kSaleKind), std::nullopt);
    ASSERT_TRUE(b.save(bill).saved);
    // One text of three figures: the payment from the single header row, then the line discounts
    // and the split taxes summed over the lines. It is read before and after the cancel and must
    // be the same.
    const QString kept = QStringLiteral(
        "SELECT (SELECT PAYMENT FROM %1) || '|' || SUM(DDIS_AMT) || '|' || "
        "ROUND(SUM(D_SGST_AMT + D_CGST_AMT), 2) FROM %2");
    const QString before =
        b.file.scalar(kept.arg(db::yt("DSALE"), db::yt("SALES"))).toString();
    // Each figure must be other than zero beforehand; a zero would look kept even if the cancel
    // had cleared it.
    for (const QString& figure : before.split(u'|'))
        ASSERT_NE(figure.toDouble(), 0) << before.toStdString();

    const StoreResult r =
        b.store.cancel(5, "SADM", shell::mayCancelSaleBills, CancelledPostings::Removed);
    ASSERT_TRUE(r.done) << r.message.toStdString();
    EXPECT_EQ(b.file.scalar(kept.arg(db::yt("DSALE"), db::yt("SALES"))).toString(), before);
    // Order 12 reads 0, 5 and the sale date: the billed mark is gone, but the order still names
    // the bill it went into.
    EXPECT_EQ(test::queryRows(b.file.db(),
                              QStringLiteral("SELECT BLR, BILL_NO, D_BILL_DT FROM %1 WHERE "
                                             "KOT_NO = 12")
                                  .arg(db::yt("KOT"))),
              QStringList{"0|5|" + test::kSaleDate.toString(Qt::ISODate)});

    QSqlDatabase db = b.file.db();
    const books::Period year{QDate(2024, 4, 1), QDate(2025, 3, 31)};
    const books::OwingParties owing =
        books::readOwingParties(test::workingBooks(), year, "Ravi Stores");
    // The party itself is still listed, so the empty bill list below comes from leaving the bill
    // out and not from a party that was not found.
    ASSERT_EQ(owing.parties.size(), 1u);
    EXPECT_TRUE(owing.parties[0].bills.empty()) << "no bill of the party's";
    const books::DetailsListing details = books::readPaymentDetails(
        test::workingBooks(), books::DetailsMode::Sale, year, std::nullopt, true);
    EXPECT_TRUE(details.bills.empty()) << "no bill listed, nothing received";
    // A sum over no lines is NULL and would turn the whole addition into NULL; COALESCE makes each
    // such sum 0.
    EXPECT_EQ(b.file
                  .scalar(QStringLiteral("SELECT COALESCE(SUM(SIGNED_LINE_DISCOUNT), 0) + "
                                         "COALESCE(SUM(SIGNED_SGST), 0) + "
                                         "COALESCE(SUM(SIGNED_FREE), 0) FROM %1")
                              .arg(books::signedLines(test::workingBooks(), kSaleKind)))
                  .toDouble(),
              0)
        << "the registers' lines count nothing";

    const QStringList rows = b.snapshot();
    const StoreResult again =
        b.store.cancel(5, "SADM", shell::mayCancelSaleBills, CancelledPostings::Removed);
    EXPECT_TRUE(again.done);
    // A second cancel answers exactly like the first, so the user is not told that the bill was
    // cancelled already.
    EXPECT_EQ(again.message, r.message);
    EXPECT_EQ(b.snapshot(), rows);
}

// The sale window's own cancel keeps the bill's postings with nothing on either side and the
// remark "CANCEL": the party's ledger still lists them, and every figure of the books, the
// trial balance's, the day book's, the ledger's and the outstanding's, stays as if the bill had
// never been made. Cancelled again, nothing more changes; deleted, the postings go with it.
TEST(SaleCancellation, TheSaleWindowsCancelKeepsThePostingsAtNothingAndNoBookCountsThem)
{
    CashSaleBooks b;
    ASSERT_TRUE(b.file.ok());
    Document bill = saleBill(5, {saleLine("Pen", 2, 10, 5), saleLine("Book", 1, 40, 5)});
    bill.payments = {{QStringLiteral("CASH"), 30, QStringLiteral("Cash in Hands")}};
    ASSERT_TRUE(b.save(bill).saved);
    // Counted before the cancel, to be set against the number of zeroed postings after it.
    const int posted = b.postingRows(5);
    ASSERT_GE(posted, 4) << "sales, two taxes, the cash and the party's dues";

    // Called without a right or a choice of postings, so the store's defaults apply: the postings
    // stay.
    const StoreResult r = b.store.cancel(5, "SUADM");
    ASSERT_TRUE(r.done) << r.message.toStdString();
    EXPECT_EQ(r.message, kBillCancelDone);
    // The condition asks for both sides at zero and the remark. Matching the earlier count means
    // that no posting was dropped and none kept a figure.
    EXPECT_EQ(b.postingRows(5, "DEBIT = 0 AND CREDIT = 0 AND VCH_REM = 'CANCEL'"), posted);

    QSqlDatabase db = b.file.db();
    const books::Period year{QDate(2024, 4, 1), QDate(2025, 3, 31)};
    const books::Statement ledger =
        books::accountLedger(test::workingBooks(), QStringLiteral("Ravi Stores"), year);
    ASSERT_TRUE(ledger.error.isEmpty()) << ledger.error.toStdString();
    ASSERT_FALSE(ledger.postings.empty()) << "the cancelled bill is still seen";
    // The cancelled bill is still listed under its own number, while the closing balance below is
    // nothing on either side.
    EXPECT_EQ(ledger.postings.voucher(0), 5);
    EXPECT_EQ(ledger.closing().debit, 0);
    EXPECT_EQ(ledger.closing().credit, 0);
    // Two readings in one loop: the balances up to the end of the year, and the movements within
    // it.
    for (const books::BalanceList& list : {books::accountBalances(test::workingBooks(), year.to),
                                           books::groupMovements(test::workingBooks(), year)}) {
        ASSERT_TRUE(list.error.isEmpty()) << list.error.toStdString();
        for (const books::BalanceLine& line : list.lines) {
            // Debit and credit are checked apart for every account, so equal amounts left on both
            // sides could not pass as nothing.
            EXPECT_EQ(line.posted.debit, 0) << line.name.toStdString();
            EXPECT_EQ(line.posted.credit, 0) << line.name.toStdString();
        }
    }
    const books::OwingParties owing =
        books::readOwingParties(test::workingBooks(), year, "Ravi Stores");
    ASSERT_EQ(owing.parties.size(), 1u);
    EXPECT_TRUE(owing.parties[0].bills.empty());
    // The 30 paid in cash must not remain as a credit of the party once its bill no longer counts.
    EXPECT_EQ(owing.parties[0].credits, 0);

    const QStringList cancelled = b.snapshot();
    const StoreResult again = b.store.cancel(5, "SUADM");
    EXPECT_TRUE(again.done);
    EXPECT_EQ(b.snapshot(), cancelled) << "a second cancel changes nothing more";
    // Read from a fresh load, so the cancelled state comes from what is stored and not from the
    // copy in hand.
    EXPECT_EQ(test::loaded(b.store.load(5)).state, DocState::Cancelled);

    // The user type "ADM" may delete under the store's default right, though mayCancelSaleBills
    // refuses it: the two windows ask for different rights.
    ASSERT_TRUE(b.store.remove(5, "ADM").done);
    EXPECT_EQ(b.postingRows(5), 0) << "a delete takes the cancelled postings too";
}
