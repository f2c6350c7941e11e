// What the receipt, journal and contra vouchers leave in their tables and in the ledger when they
// are saved, cancelled and deleted, and that the return documents beside them never touch the
// unprefixed copies a new company is made from.

#include "engine/vouchers/voucher_store.h"

#include "engine/db/database.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document_store.h"
#include "support/ledger_fixture.h"
#include "support/process_books.h"
#include "support/sale_books.h"
#include "support/store_rows.h"
#include "support/test_settings.h"
#include "support/vouchers.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>

using namespace lekha;
using namespace lekha::vouchers;
using lekha::test::voucherLine;

namespace {

// Falls inside the year from 1 April 2024 to 31 March 2025 that VoucherBooks puts on the session;
// keep the two in step when changing either.
const QDate kDay(2024, 6, 15);

// The unprefixed copies beside the tables these kinds write.
const QStringList kCopies = {"SRR", "DSRR", "PRR", "DPRR", "LEDGER", "ACCOUNT", "SCHEEM"};

// The sale's books (Ravi Stores, Pen with 100 in B1) with the accounts vouchers post to.
struct VoucherBooks : test::SaleBooks {
    // Adds only the accounts SaleBooks is not relied on for. CASH and Ravi Stores are used below
    // without being added here, so they have to be in the books already: a contra line whose
    // account the master lacks is refused.
    VoucherBooks()
    {
        test::session().FDATE1 = QDate(2024, 4, 1);
        test::session().FDATE2 = QDate(2025, 3, 31);
        for (const auto& [name, group] :
             {std::pair{"Rent", "Expence(Indirect)"}, std::pair{"SBI", "Bank Accounts"},
              std::pair{"Gupta Traders", "Sundry Creditors"}})
            test::addAccount(file, QString::fromLatin1(name), 0, 0, QString::fromLatin1(group),
                             QStringLiteral("D"));
    }

    // Every voucher gets the same day, so vouchers in a test differ only by kind, number and
    // lines.
    Voucher voucher(VoucherKindId kind, qint64 number, std::vector<VoucherLine> lines)
    {
        return test::makeVoucher(kind, number, kDay, std::move(lines));
    }

    // Carries a single CASH line; the party sits in the receipt header instead. Saving it still
    // gives two ledger rows, which the journal test counts.
    Voucher receipt(qint64 number, double amount)
    {
        Voucher v = voucher(VoucherKindId::Receipt, number, {receiptLine("CASH", amount)});
        v.receipt.party = QStringLiteral("Ravi Stores");
        v.receipt.payMode = QStringLiteral("CASH");
        v.receipt.received = amount;
        return v;
    }

    // Rows of the year's `base` where `where` holds, as "debit/credit/mark".
    QStringList amounts(const char* base, const char* mark, const QString& where)
    {
        QStringList rows;
        // The `where` text goes into the SQL as it stands, so it must be a complete condition such
        // as "RV_NO = 7". Rowid order keeps the rows in a repeatable sequence, which the list
        // comparisons need.
        QSqlQuery q(file.db());
        EXPECT_TRUE(
            q.exec(QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 ORDER BY rowid")
                       .arg(base == QLatin1String("LEDGER") ? "DEBIT" : "debit",
                            base == QLatin1String("LEDGER") ? "CREDIT" : "credit",
                            QString::fromLatin1(mark), db::yt(QString::fromLatin1(base)), where)));
        // Amounts are formatted with six significant digits: 500.0 reads "500", but 12345678.91
        // would read "1.23457e+07". Large amounts therefore need another check, such as SQL
        // printf.
        while (q.next())
            rows << QStringLiteral("%1/%2/%3")
                        .arg(q.value(0).toDouble())
                        .arg(q.value(1).toDouble())
                        .arg(q.value(2).toString());
        return rows;
    }

    // Every row of the unprefixed tables, as text.
    QStringList unprefixedRows()
    {
        // Each entry starts with its table's name, so a row added, removed or altered in one table
        // cannot be mistaken for a row of another when two snapshots are compared.
        QStringList rows;
        for (const QString& base : kCopies) {
            QSqlQuery q(file.db());
            EXPECT_TRUE(q.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(base)))
                << base.toStdString();
            while (q.next()) {
                QStringList cells{base};
                for (int i = 0; i < q.record().count(); ++i)
                    cells << q.value(i).toString();
                rows << cells.join(u'|');
            }
        }
        return rows;
    }
};

}  // namespace

// Receipt and journal share the number 7 and the LEDGER table, where RV_NO and JV_NO tell their
// postings apart. Cancelling or deleting by number alone would hit the receipt too.
TEST(JournalVoucherRows, CancelZeroesItsOwnRowsAndDeleteLeavesASameNumberedReceipt)
{
    VoucherBooks books;
    Voucher receipt = books.receipt(7, 300);
    ASSERT_TRUE(VoucherStore(VoucherKindId::Receipt, test::workingBooks()).save(receipt).ok);
    Voucher journal = books.voucher(VoucherKindId::Journal, 7,
                                    {voucherLine("D", "Rent", 500), voucherLine("C", "CASH", 500)});
    VoucherStore store(VoucherKindId::Journal, test::workingBooks());
    ASSERT_TRUE(store.save(journal).ok);
    // Taken before the journal is touched, as the baseline for both later checks. The size is
    // asserted because two empty lists would also compare equal.
    const QStringList receiptPostings =
        books.amounts("LEDGER", "VCH_REM", QStringLiteral("RV_NO = 7"));
    ASSERT_EQ(receiptPostings.size(), 2);

    // The refused delete must leave the journal in place, since the cancel that follows still
    // needs its rows. ADM is turned away here while SUADM is accepted below.
    EXPECT_EQ(store.remove(7, "ADM").message, "YOU ARE NOT AUTHORISED");
    const StoreResult cancelled = store.cancel(7, "SUADM");
    ASSERT_TRUE(cancelled.ok) << cancelled.message.toStdString();
    // Cancelling keeps the rows and overwrites them: the 500 on either side becomes 0 and the mark
    // becomes CANCEL, in the journal table and the ledger alike.
    EXPECT_EQ(books.amounts("JOURNAL", "BL_REM", QStringLiteral("BILL_NO = 7")),
              QStringList({"0/0/CANCEL", "0/0/CANCEL"}));
    EXPECT_EQ(books.amounts("LEDGER", "VCH_REM", QStringLiteral("JV_NO = 7")),
              QStringList({"0/0/CANCEL", "0/0/CANCEL"}));
    EXPECT_EQ(books.amounts("LEDGER", "VCH_REM", QStringLiteral("RV_NO = 7")), receiptPostings);

    // Deleting also works on a voucher that is already cancelled, and this time the rows
    // themselves go.
    EXPECT_TRUE(store.remove(7, "SUADM").ok);
    EXPECT_EQ(test::rowCount(books.file, "JOURNAL"), 0);
    EXPECT_EQ(test::rowCount(books.file, "LEDGER", QStringLiteral("JV_NO = 7")), 0);
    EXPECT_EQ(books.amounts("LEDGER", "VCH_REM", QStringLiteral("RV_NO = 7")), receiptPostings);
    EXPECT_EQ(test::rowCount(books.file, "RECEIVE", QStringLiteral("BILL_NO = 7")), 1);
}

TEST(ContraVoucherRows, ALineOfAnyGroupIsStoredAndPostedWithItsClearingDate)
{
    VoucherBooks books;
    VoucherStore store(VoucherKindId::Contra, test::workingBooks());
    VoucherLine bank = voucherLine("D", "SBI", 1500);
    // The leading blank is part of the stored value and has to survive unchanged into both tables;
    // lines given no clearing date store a single blank instead.
    bank.clearing = QStringLiteral(" 15/06/2024");
    // One debit of 1500 balances credits of 1000 and 500. Rent belongs to an expense group, so
    // this contra reaches beyond cash and bank accounts.
    Voucher contra =
        books.voucher(VoucherKindId::Contra, 1,
                      {bank, voucherLine("C", "CASH", 1000), voucherLine("C", "Rent", 500)});
    const StoreResult saved = store.save(contra);
    ASSERT_TRUE(saved.ok) << saved.message.toStdString();
    EXPECT_EQ(
        test::rowTexts(
            QStringLiteral("SELECT ac_NAME, DCL_DT FROM %1 ORDER BY dsl").arg(db::yt("CONTRA"))),
        QStringList({"SBI| 15/06/2024", "CASH| ", "Rent| "}));
    // The ledger keeps the clearing date in REF_BILL. typeof is selected as well because the
    // printed value alone would not show whether it was stored as text.
    EXPECT_EQ(
        test::rowTexts(QStringLiteral("SELECT NAME, DEBIT, CREDIT, REF_BILL, typeof(REF_BILL) "
                                      "FROM %1 WHERE CRV_NO = 1 ORDER BY rowid")
                           .arg(db::yt("LEDGER"))),
        QStringList({"SBI|1500|0| 15/06/2024|text", "CASH|0|1000| |text", "Rent|0|500| |text"}));

    // An account the master does not hold is still refused.
    Voucher unknown = books.voucher(VoucherKindId::Contra, 2,
                                    {voucherLine("D", "SBI", 10), voucherLine("C", "Nobody", 10)});
    // Rows in the message count from 1: SBI passes, and Nobody is the second line.
    EXPECT_EQ(store.save(unknown).message, "ROW 2: ACCOUNT NOT FOUND");
}

// A cancelled contra comes back with its notice; recalled and saved again it is stored
// afresh: its lines no longer marked cancelled, their zero amounts posting nothing.
TEST(ContraVoucherRows, ACancelledContraComesBackWithItsNoticeAndSavedAgainIsNoLongerCancelled)
{
    VoucherBooks books;
    VoucherStore store(VoucherKindId::Contra, test::workingBooks());
    Voucher contra = books.voucher(VoucherKindId::Contra, 8,
                                   {voucherLine("D", "SBI", 10), voucherLine("C", "CASH", 10)});
    ASSERT_TRUE(store.save(contra).ok);
    ASSERT_TRUE(store.cancel(8, "SUADM").ok);
    auto loaded = store.load(8);
    ASSERT_TRUE(loaded && loaded->found);
    EXPECT_EQ(loaded->notice, "8 CONTRA VOUCHER Is Cancelled");
    ASSERT_EQ(loaded->voucher.state, VoucherState::Cancelled);
    // A cancelled voucher still occupies its number, so 8 is not offered again.
    EXPECT_EQ(store.nextNumber(), 9);

    // The loaded voucher goes back unedited, still in state Cancelled and with zero amounts, and
    // the save has to accept it. The original 10 is not restored.
    const StoreResult again = store.save(loaded->voucher);
    ASSERT_TRUE(again.ok) << again.message.toStdString();
    EXPECT_EQ(books.amounts("CONTRA", "BL_REM", QStringLiteral("BILL_NO = 8")),
              QStringList({"0/0/ ", "0/0/ "}));
    EXPECT_EQ(test::rowCount(books.file, "LEDGER", QStringLiteral("CRV_NO = 8")), 0);
    // Zero amounts alone do not make a voucher load as cancelled; after the new save the state is
    // Loaded although both lines are still 0.
    loaded = store.load(8);
    ASSERT_TRUE(loaded && loaded->found);
    EXPECT_EQ(loaded->notice, "");
    EXPECT_EQ(loaded->voucher.state, VoucherState::Loaded);
}

TEST(ContraVoucherRows, AnAccountWithoutAmountIsStoredUnpostedAndLargeAmountsAreStoredWhole)
{
    VoucherBooks books;
    VoucherStore store(VoucherKindId::Contra, test::workingBooks());
    Voucher withoutAmount = books.voucher(
        VoucherKindId::Contra, 1,
        {voucherLine("D", "SBI", 100), voucherLine("C", "CASH", 100), voucherLine("D", "SBI", 0)});
    const StoreResult saved = store.save(withoutAmount);
    ASSERT_TRUE(saved.ok) << saved.message.toStdString();
    EXPECT_EQ(test::rowCount(books.file, "CONTRA"), 3);
    // SQLite joins a real zero as "0.0", an integer zero as "0", and a NULL makes the whole result
    // NULL. The expected text thus proves that both columns hold real zeros.
    EXPECT_EQ(books.file
                  .scalar(QStringLiteral("SELECT debit || '|' || credit FROM %1 WHERE dsl = 3")
                              .arg(db::yt("CONTRA")))
                  .toString(),
              "0.0|0.0");
    EXPECT_EQ(test::rowCount(books.file, "LEDGER"), 2) << "no posting of the line without amount";

    Voucher large = books.voucher(
        VoucherKindId::Contra, 2,
        {voucherLine("D", "SBI", 12345678.91), voucherLine("C", "CASH", 12345678.91)});
    ASSERT_TRUE(store.save(large).ok);
    // Printed by SQL with two decimals so that all ten digits are compared; amounts() would round
    // them away.
    EXPECT_EQ(books.file
                  .scalar(QStringLiteral("SELECT printf('%.2f', debit) FROM %1 WHERE BILL_NO = 2 "
                                         "AND dsl = 1")
                              .arg(db::yt("CONTRA")))
                  .toString(),
              "12345678.91");
    const auto loaded = store.load(2);
    ASSERT_TRUE(loaded && loaded->found);
    EXPECT_DOUBLE_EQ(loaded->voucher.lines[0].debit, 12345678.91);
}

TEST(ContraVoucherRows, LinesComeBackInTheOrderTheyWereTyped)
{
    VoucherBooks books;
    VoucherStore store(VoucherKindId::Contra, test::workingBooks());
    // CASH appears twice, on either side of the debit, with 500 + 200 = 700. Sorting by side or
    // merging lines of one account would change the result.
    Voucher contra = books.voucher(VoucherKindId::Contra, 3,
                                   {voucherLine("C", "CASH", 500), voucherLine("D", "SBI", 700),
                                    voucherLine("C", "CASH", 200)});
    ASSERT_TRUE(store.save(contra).ok);
    const auto loaded = store.load(3);
    ASSERT_TRUE(loaded && loaded->found);
    QStringList typed;
    for (const VoucherLine& l : loaded->voucher.lines)
        typed << QStringLiteral("%1 %2").arg(l.side).arg(l.isDebit() ? l.debit : l.credit);
    EXPECT_EQ(typed, QStringList({"C 500", "D 700", "C 200"}));
}

TEST(OlderFormsKinds, SaveCancelAndDeleteLeaveTheUnprefixedCopiesAsTheyWere)
{
    VoucherBooks books;
    // Gives every copy a row, so that a stray update or delete would show up and not just a stray
    // insert.
    for (const QString& base : kCopies) {
        QSqlQuery q(books.file.db());
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO \"%1\" DEFAULT VALUES").arg(base)))
            << base.toStdString();
    }
    const QStringList before = books.unprefixedRows();
    ASSERT_FALSE(before.isEmpty());

    for (VoucherKindId kind :
         {VoucherKindId::Receipt, VoucherKindId::Journal, VoucherKindId::Contra}) {
        SCOPED_TRACE(int(kind));
        VoucherStore store(kind, test::workingBooks());
        // Number 1 is cancelled and number 2 deleted, so each kind goes through both routes. The
        // numbers repeat for every kind in the same books.
        for (qint64 number : {1, 2}) {
            Voucher v =
                kind == VoucherKindId::Receipt
                    ? books.receipt(number, 40)
                    : books.voucher(kind, number,
                                    {voucherLine("D", "SBI", 40), voucherLine("C", "CASH", 40)});
            ASSERT_TRUE(store.save(v).ok);
        }
        EXPECT_TRUE(store.cancel(1, "SUADM").ok);
        EXPECT_TRUE(store.remove(2, "SUADM").ok);
    }

    // Held as pointers because the kind is recognised below by its address.
    for (const entry::DocKind* kind : {&entry::kSalesReturnKind, &entry::kPurchaseReturnKind}) {
        SCOPED_TRACE(entry::kindHeaderTable(*kind));
        entry::DocumentStore store(*kind, test::workingBooks());
        for (qint64 number : {1, 2}) {
            entry::Document doc =
                test::saleBill(number, {test::saleLine(QStringLiteral("Pen"), 1, 100, 0)});
            // The purchase return is made out to the Sundry Creditors account that VoucherBooks
            // adds, in place of the party saleBill fills in.
            if (kind == &entry::kPurchaseReturnKind)
                doc.party.name = QStringLiteral("Gupta Traders");
            const entry::SaveResult saved = store.save(doc, test::kSaleTime);
            ASSERT_TRUE(saved.saved) << saved.message.toStdString();
        }
        // A return is deleted, never cancelled.
        EXPECT_TRUE(store.remove(2, "ADM").done);
    }
    // Compared once after all five kinds, outside the traces, so a failure shows the changed row
    // but not which kind changed it.
    EXPECT_EQ(books.unprefixedRows(), before);
}
