/*
 * Saves, recalls and deletes purchase bills through a DocumentStore working on a prepared data
 * file, and checks the rows that result. A typical test builds a bill with purchaseLine and
 * purchaseBill, saves it through a PurchaseBooks, then compares columns, ledger postings, batch
 * stock or serial rows, often against a snapshot of the tables taken earlier. To change a stored
 * bill a test loads it first, because a freshly built bill whose number is taken is saved under
 * the next number instead. Beside the store, the tests cover the refusal of typed serials, the
 * recalculation of typed line amounts and the column lists of five document kinds.
 */
#include "engine/base/money.h"
#include "engine/books/ledger.h"
#include "engine/db/database.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/doc_serials.h"
#include "engine/entry/document_store.h"
#include "engine/entry/item_line.h"
#include "engine/entry/pricing.h"
#include "engine/entry/totals.h"
#include "support/test_settings.h"
#include "support/changed_masters.h"
#include "support/found.h"
#include "support/made_masters.h"
#include "support/process_books.h"
#include "support/recalled_documents.h"
#include "support/stocked_serials.h"
#include "support/store_rows.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>

#include <functional>

using namespace lekha;
using namespace lekha::entry;
using lekha::test::freight;

namespace {

const QDate kBillDate(2024, 7, 3);
// Passed to the store on every save made through PurchaseBooks, so saving a bill twice writes the
// same TIME. With the real clock the before and after snapshots could differ by the time alone.
const QTime kBillTime(11, 15, 0);
const char* const kTables[] = {"PUR",    "DPUR",    "PSUND",    "DNOTE_PUR",
                               "LEDGER", "SCHEEMS", "SCHEEM_SL"};

// A data file with a supplier, the cash account and a batch row of "Rice" bought before.
struct PurchaseBooks {
    // Declared before the store, so the data file is set up first and is torn down only after the
    // store is gone.
    test::TestDataFile file;
    DocumentStore store{kPurchaseKind, test::workingBooks()};

    PurchaseBooks()
    {
        test::addPurchaseAccounts(file);
        // The 20 is the stock that Rice R1 starts with. Later expectations build on it: buying 10
        // gives 30, and deleting that bill gives 20 again.
        test::addPricedBatch({QStringLiteral("Rice"), QStringLiteral("R1"), 20, 1});
        test::addProducts({"Rice", "Dal", "Fan", "Jam", "Oil", "Radio", "Salt", "Sugar", "TV"});
    }

    // Reads one column of the batch row found by product and batch number. The stock checks go
    // through here, so they see what the store wrote to the table and not what the document holds.
    QVariant batch(const QString& item, const QString& batch, const char* column)
    {
        return test::batchColumn(file, item, batch, column);
    }

    // Without a condition it counts the whole table, as "1 = 1" holds for every row. The condition
    // is put in as SQL text, so string values in it need their own single quotes.
    int count(const char* base, const QString& where = QStringLiteral("1 = 1"))
    {
        return test::rowCount(file, base, where);
    }

    // Every row of the tables a purchase touches, as text, in stored order.
    QStringList snapshot()
    {
        // Batches (SCHEEMS) and serials (SCHEEM_SL) are included along with the bill's own tables,
        // so an equal snapshot also proves that stock and serials did not move. As the order
        // counts too, a save that rewrites the same rows in another order would differ.
        return test::tableRows(
            file, {"PUR", "DPUR", "PSUND", "DNOTE_PUR", "LEDGER", "SCHEEMS", "SCHEEM_SL"});
    }

    std::vector<books::Posting> postings(qint64 number)
    {
        // Selects by key, number and entry type together. A CHALLAN posting with the same number
        // is therefore left out of the bill's own postings.
        return test::storedPostings(file, books::LedgerKey::Purchase, number, "PURCHASE");
    }

    SaveResult save(const Document& doc) { return store.save(doc, kBillTime); }
};

// Builds a line with its tax, selling prices and batch details filled in from a few arguments. For
// price 40 and tax 5 it sets MRP 60, sale price 48, IGST 5, and CGST and SGST 2.5 each. All the
// rates are set whatever the sale type, so that the same line can be priced again for another
// type.
Line purchaseLine(const QString& item, double qty, double price, double taxPercent,
                  const QString& batch = "R1", double freeQty = 0, double discount = 0)
{
    Line l;
    // A code such as "RIC" is given on purpose to every line: the tests expect the stored and the
    // recalled line to have an empty one.
    l.ICODE = item.left(3).toUpper();
    l.ITEM = item;
    l.QTY = qty;
    l.FREE_QTY = freeQty;
    l.BFD_RATE = price;
    l.SDISP = discount;
    l.TAXP = l.IGST_RATE = taxPercent;
    l.CGST_RATE = l.SGST_RATE = taxPercent / 2;
    l.BATCH = batch;
    l.IST_UNIT = QStringLiteral("KG");
    l.MRP = price * 1.5;
    l.sale_price = price * 1.2;
    l.EXP_DT = QStringLiteral("12/26");
    l.PACKING = QStringLiteral("1X25");
    // Must come after the fields above, since pricing works from the quantity, rate, discount and
    // tax set there. It uses the rules for "SGST"; a bill of another sale type has to price its
    // lines again.
    priceLine(l, pricingRules(kPurchaseKind, QStringLiteral("SGST"), 0));
    return l;
}

// A bill of Gupta Traders on kBillDate, nothing paid.
Document purchaseBill(qint64 number, std::vector<Line> lines)
{
    // The document is left in its default state, so the store takes it as a new bill. With no
    // payments in it, the whole net amount falls due to the supplier.
    Document d;
    d.header.number = number;
    d.header.date = kBillDate;
    d.header.saleType = QStringLiteral("SGST");
    d.header.partyBill = QStringLiteral("GT-118");
    d.party.name = QStringLiteral("Gupta Traders");
    d.party.address = {QStringLiteral("4 Mandi Road"), QString(), QStringLiteral("Hubballi")};
    d.party.PARTY_TEL = QStringLiteral("0836-2345");
    d.party.PARTY_MOBILE = QStringLiteral("9845000011");
    d.party.PARTY_GSTIN = QStringLiteral("29ABCDE1234F1Z5");
    d.lines = std::move(lines);
    return d;
}

}  // namespace

// Follows one bill through save, changed save and delete. Rice R1 goes 20, 30, 30, 20 and Dal D1
// goes 5, then 0: a second save has to replace the first one's effect on stock, or Rice would
// reach 40.
TEST(PurchaseStore, ASecondSaveOfBill7LeavesOnlyItsRowsAndTheChallanRowSurvivesSaveAndDelete)
{
    PurchaseBooks b;
    ASSERT_TRUE(b.file.ok());
    QSqlDatabase db = b.file.db();
    // A ledger row with the bill's own number but another entry type. It shows that save and
    // delete clear postings by number and type: clearing by number alone would take this row too.
    ASSERT_TRUE(books::writePostings(test::workingBooks(),
                                     {books::LedgerKey::Purchase, 7, "CHALLAN"},
                                     {{kBillDate, "Stock Journal", 40, 0}}));
    Document bill =
        purchaseBill(7, {purchaseLine("Rice", 10, 40, 5), purchaseLine("Dal", 5, 90, 5, "D1")});
    bill.sundries = {freight(30)};
    bill.notes.lines[0] = QStringLiteral("first");
    bill.payments = {{"CASH", 200, QString()}};
    ASSERT_TRUE(b.save(bill).saved);
    EXPECT_EQ(b.batch("Dal", "D1", "STOCK").toDouble(), 5);

    // Saving the loaded document replaces bill 7. Building it anew under number 7 would be taken
    // as a new bill and stored under another number.
    Document second = test::loaded(b.store.load(7));
    ASSERT_EQ(second.lines.size(), 2u);
    // Drops the Dal line, which was entered last. The reduced bill also has no sundries and no
    // payment, so the rows of the first save must disappear from PUR, PSUND and LEDGER.
    second.lines.pop_back();
    second.sundries.clear();
    second.notes.lines[0] = QStringLiteral("second");
    second.payments.clear();
    const SaveResult saved = b.save(second);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    EXPECT_EQ(b.count("PUR"), 1);
    EXPECT_EQ(b.count("PUR", "ITEM = 'Dal'"), 0);
    EXPECT_EQ(b.count("DPUR"), 1);
    EXPECT_EQ(b.count("PSUND"), 0);
    EXPECT_EQ(b.file.scalar(QStringLiteral("SELECT DNT1 FROM %1").arg(db::yt("DNOTE_PUR"))),
              "second");
    EXPECT_EQ(b.count("DNOTE_PUR"), 1);
    // Compares a plain count of the ledger rows with the postings read back through the books, so
    // a row left over from the first save cannot hide from either side.
    EXPECT_EQ(b.count("LEDGER", "ETYPE = 'PURCHASE' AND PBILL_NO = 7"), int(b.postings(7).size()));
    EXPECT_EQ(b.count("LEDGER", "NAME = 'CASH'"), 0) << "the second save paid nothing";
    EXPECT_EQ(b.count("LEDGER", "ETYPE = 'CHALLAN' AND PBILL_NO = 7"), 1);
    EXPECT_EQ(b.batch("Dal", "D1", "STOCK").toDouble(), 0) << "the dropped line's batch recounts";
    EXPECT_EQ(b.batch("Rice", "R1", "STOCK").toDouble(), 30);

    const StoreResult removed = b.store.remove(7, "ADM");
    EXPECT_TRUE(removed.done);
    EXPECT_EQ(removed.message, "PURCHASE INVOICE HASBEEN DELETED SUCCESSFULLY");
    for (const char* base : {"PUR", "DPUR", "PSUND"})
        EXPECT_EQ(b.count(base), 0) << base;
    EXPECT_EQ(b.count("DNOTE_PUR"), 1) << "the notes wait for the next bill 7";
    EXPECT_EQ(b.count("LEDGER", "ETYPE = 'PURCHASE'"), 0);
    EXPECT_EQ(b.count("LEDGER", "ETYPE = 'CHALLAN' AND PBILL_NO = 7"), 1);
    EXPECT_EQ(b.batch("Rice", "R1", "STOCK").toDouble(), 20) << "the delete recounts its batches";
}

// Saves three lines that differ in batch and sign, and checks that the bill's number, date, time
// and party stand on each row while the line's own values stay apart.
TEST(PurchaseStore, LineRowsCarryTheBillOnEveryLineAndTheLineAsTyped)
{
    PurchaseBooks b;
    ASSERT_TRUE(b.file.ok());
    // A line without a batch. Its D_batch is expected as one blank, not as an empty string.
    Line noBatch = purchaseLine("Salt", 2, 15, 0, QString());
    Line back = purchaseLine("Rice", 1, 40, 5);
    // The minus flag turns this line into goods going back. The quantity itself stays positive,
    // and D_QTY_SIN stores the sign as "-".
    back.QTY_SIN = true;
    Document bill = purchaseBill(3, {purchaseLine("Rice", 10, 40, 5), noBatch, back});
    // The apostrophe would end a quoted SQL string early, so this number only comes back whole if
    // the store passes it as a value or escapes it.
    bill.header.partyBill = QStringLiteral("O'K-12");
    ASSERT_TRUE(b.save(bill).saved);

    QSqlQuery q(b.file.db());
    // The purchase keeps the party's first address line in DAD1.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT SL, BILL_NO, BILL_DT, TIME, WT_NAME, DAD1, LST, "
                                      "d_pty_bill, TBL_NO, ICODE, D_batch, Dsdisp, D_QTY_SIN, "
                                      "BL_REM, D_SPARE1 FROM %1 ORDER BY SL")
                           .arg(db::yt("PUR"))));
    int sl = 0;
    while (q.next()) {
        // Counts along with the rows, so the SL column has to run 1, 2, 3 without a gap. The count
        // also tells the checks below which line they are on: 2 has no batch and 3 is the minus
        // line.
        ++sl;
        EXPECT_EQ(q.value(0).toInt(), sl);
        EXPECT_EQ(q.value(1).toLongLong(), 3);
        EXPECT_EQ(q.value(2).toDate(), kBillDate);
        EXPECT_EQ(q.value(3).toString(), "11:15:00");
        EXPECT_EQ(q.value(4).toString(), "Gupta Traders");
        EXPECT_EQ(q.value(5).toString(), "4 Mandi Road");
        EXPECT_EQ(q.value(6).toString(), "29ABCDE1234F1Z5");
        EXPECT_EQ(q.value(7).toString(), "O'K-12");
        EXPECT_EQ(q.value(8).toString(), "1");
        EXPECT_EQ(q.value(9).toString(), "") << "a purchase line keeps no product code";
        EXPECT_EQ(q.value(10).toString(), sl == 2 ? " " : "R1");
        EXPECT_EQ(q.value(11).toDouble(), 0) << "no discount was typed";
        EXPECT_EQ(q.value(12).toString(), sl == 3 ? "-" : "");
        EXPECT_EQ(q.value(13).toString(), " ");
        EXPECT_EQ(q.value(14).toString(), " ");
    }
    EXPECT_EQ(sl, 3);
    // The minus line counts against the purchase: it is a return in the batch stock.
    EXPECT_EQ(b.batch("Rice", "R1", "PUR").toDouble(), 10);
    EXPECT_EQ(b.batch("Rice", "R1", "PUR_RET").toDouble(), 1);
    // 20 at the start, plus 10 bought, minus 1 returned.
    EXPECT_EQ(b.batch("Rice", "R1", "STOCK").toDouble(), 29);
}

// Buys a batch that has no row yet. Lines of the same batch must share one new row that holds
// their sums, with free goods counted apart from bought ones but added to the stock: 4 + 6 bought
// and 1 free give a stock of 11.
TEST(PurchaseStore, ANewBatchGetsItsRowAndTheSumOfTheLines)
{
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> lines;  // quantity and free quantity
        double pur, free, stock;
    };
    const Case cases[] = {
        {"two lines of one batch", {{4, 1}, {6, 0}}, 10, 1, 11},
        {"free goods only", {{0, 3}}, 0, 3, 3},
    };
    for (const Case& c : cases) {
        // A new data file for each case. Both cases buy the same batch S9, so with shared books
        // the second would add to the first one's sums.
        PurchaseBooks b;
        ASSERT_TRUE(b.file.ok());
        std::vector<Line> lines;
        for (const auto& [qty, free] : c.lines)
            lines.push_back(purchaseLine("Sugar", qty, 44, 5, "S9", free));
        // The lines come with MRP 66, which is 44 times 1.5. Raising only the last one to 70 shows
        // which of two differing lines sets the batch's MRP.
        lines.back().MRP = 70;
        ASSERT_TRUE(b.save(purchaseBill(1, lines)).saved) << c.what;
        EXPECT_EQ(b.count("SCHEEMS", "SG_NAME = 'Sugar'"), 1) << c.what;
        EXPECT_EQ(b.batch("Sugar", "S9", "PUR").toDouble(), c.pur) << c.what;
        EXPECT_EQ(b.batch("Sugar", "S9", "PUR_FREE").toDouble(), c.free) << c.what;
        EXPECT_EQ(b.batch("Sugar", "S9", "STOCK").toDouble(), c.stock) << c.what;
        EXPECT_EQ(b.batch("Sugar", "S9", "OP_BAL").toDouble(), 0) << c.what;
        EXPECT_EQ(b.batch("Sugar", "S9", "D_PUR_PRICE").toDouble(), 44) << c.what;
        EXPECT_EQ(b.batch("Sugar", "S9", "MRP").toDouble(), 70) << "the last line's";
        EXPECT_EQ(b.batch("Sugar", "S9", "PACK").toString(), "1X25") << c.what;
    }
}

// Checks the double entry of a purchase: the Purchase Account and the taxes are debited, while
// cash and the supplier are credited. The cases vary how much is paid, which decides whether a
// cash row and a supplier row exist and on which side the supplier stands.
TEST(PurchaseStore, PostingsBalanceToThePaisaOnEverySide)
{
    struct Case {
        const char* what;
        double tax, discount, paid;  // paid: rupees, or below 0 the net in rupees and -(paid + 1)
        const char* type;
        bool paymentRow, supplierRow;
        double supplierDebit;  // the excess of an over-payment
    };
    const Case cases[] = {
        {"unpaid", 5, 0, 0, "SGST", false, true, 0},
        {"fully paid", 5, 0, -1, "SGST", true, false, 0},
        {"tax 0", 0, 0, 100, "SGST", true, true, 0},
        {"line discount", 12, 7.5, 300, "IGST", true, true, 0},
        {"paid above the net", 5, 0, -50, "SGST", true, true, 49},
    };
    for (const Case& c : cases) {
        PurchaseBooks b;
        ASSERT_TRUE(b.file.ok());
        // 10 x 33.33 is 333.30 and 3 x 222.25 is 666.75, together 1000.05 before discount and
        // freight. Tax of 5% on that is 50.0025, which is not a whole number of paise, so rounding
        // has to be shared out without upsetting the balance.
        Document bill =
            purchaseBill(2, {purchaseLine("Rice", 10, 33.33, c.tax, "R1", 0, c.discount),
                             purchaseLine("Oil", 3, 222.25, c.tax, "O1")});
        bill.header.saleType = QString::fromLatin1(c.type);
        // purchaseLine priced these lines for "SGST", so the IGST case needs them priced again
        // under its own sale type.
        for (Line& l : bill.lines)
            priceLine(l, pricingRules(kPurchaseKind, bill.header.saleType, 0));
        bill.sundries = {freight(17.5)};
        // Works out the net on a copy, because the payment of some cases depends on it and has to
        // be known before the save. The bill itself goes to the store uncalculated, and the totals
        // checked later come from the saved document.
        Document worked = bill;
        calculate(worked, kPurchaseKind);
        // For -1 this gives the net minus 0, a full payment. For -50 it gives the net minus -49,
        // which pays 49 rupees too much.
        const double paid =
            c.paid >= 0 ? c.paid : money::rupees(worked.totals.NETTOT) - (c.paid + 1);
        // An unpaid case gets no payment entry at all, not one of 0, so no CASH posting is
        // expected for it.
        if (paid > 0)
            bill.payments = {{"CASH", paid, QString()}};
        const SaveResult saved = b.save(bill);
        ASSERT_TRUE(saved.saved) << c.what << ": " << saved.message.toStdString();
        const Totals& t = saved.document.totals;
        const auto rows = b.postings(2);
        double debit = 0, credit = 0;
        int taxRows = 0;
        bool payment = false, supplier = false;
        for (const books::Posting& p : rows) {
            debit += p.debit;
            credit += p.credit;
            if (p.account == "Purchase Account") {
                // The debit is the goods total plus the net of the sundries, here the freight. The
                // taxes have rows of their own. The tolerance is half a paisa.
                EXPECT_NEAR(p.debit, t.TOT + t.SNDNETTOT, 0.005) << c.what;
                EXPECT_EQ(p.group, "Purchase Account") << c.what;
            }
            if (p.account == "IGST" || p.account == "CGST" || p.account == "SGST") {
                ++taxRows;
                EXPECT_EQ(p.credit, 0) << c.what;
            }
            if (p.account == "CASH") {
                payment = true;
                EXPECT_EQ(p.credit, paid) << c.what;
                EXPECT_EQ(p.group, "Cash in Hands") << c.what;
            }
            if (p.account == "Gupta Traders") {
                supplier = true;
                EXPECT_EQ(p.group, "Sundry Creditors") << c.what;
                // After an over-payment the supplier owes the difference, so the row changes side:
                // a debit of 49 in place of a credit for the dues.
                if (c.supplierDebit > 0)
                    EXPECT_EQ(p.debit, c.supplierDebit) << c.what;
                else
                    EXPECT_EQ(p.credit, saved.document.payment.dues) << c.what;
            }
        }
        EXPECT_NEAR(debit, credit, 0.001) << c.what;
        // IGST is one row, while the other sale type splits the tax into CGST and SGST. The "tax
        // 0" case expects its two rows as well, so a tax posting does not depend on the rate being
        // above 0.
        EXPECT_EQ(taxRows, QString::fromLatin1(c.type) == "IGST" ? 1 : 2) << c.what;
        EXPECT_EQ(payment, c.paymentRow) << c.what;
        EXPECT_EQ(supplier, c.supplierRow) << c.what;
        EXPECT_EQ(
            b.file.scalar(QStringLiteral("SELECT DUES FROM %1").arg(db::yt("DPUR"))).toDouble(),
            saved.document.payment.dues)
            << c.what;
        // Dues are signed: paying 49 too much is stored as -49, while the ledger shows the same
        // sum as a positive debit.
        if (c.supplierDebit > 0) {
            EXPECT_EQ(saved.document.payment.dues, -c.supplierDebit) << c.what;
        }
    }
}

// Makes a save fail midway and checks that nothing of it remains, neither in the bill's tables nor
// in batches and serials.
TEST(PurchaseStore, AFailureInTheLedgerLeavesEveryTableBatchAndSerialAsTheyWere)
{
    PurchaseBooks b;
    ASSERT_TRUE(b.file.ok());
    Line tv = purchaseLine("TV", 1, 20000, 18, "T1");
    tv.serials = {"TV-001"};
    Document bill = purchaseBill(5, {tv, purchaseLine("Rice", 2, 40, 5)});
    bill.notes.lines[1] = QStringLiteral("fragile");
    ASSERT_TRUE(b.save(bill).saved);
    // Taken after the good save, so the failed one must lead back to the stored bill 5 and not to
    // empty tables.
    const QStringList before = b.snapshot();

    // In SQLite, RAISE(ABORT) undoes only the statement that failed and leaves the transaction
    // open. Whatever the save wrote before reaching the SGST row disappears only if the store
    // itself rolls back.
    b.file.exec(QStringLiteral("CREATE TRIGGER fail_ledger BEFORE INSERT ON %1 WHEN NEW.NAME = "
                               "'SGST' BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                    .arg(db::yt("LEDGER")));
    Document changed = test::loaded(b.store.load(5));
    // The changes reach several tables: another serial, a new line with a new batch J1, a larger
    // quantity of Rice and another note. Pushing the Jam line at the end leaves Rice at index 1.
    changed.lines[0].serials = {"TV-002"};
    changed.lines.push_back(purchaseLine("Jam", 4, 60, 12, "J1"));
    changed.lines[1].QTY = 9;
    changed.notes.lines[1] = QStringLiteral("changed");
    const SaveResult failed = b.save(changed);
    EXPECT_FALSE(failed.saved);
    EXPECT_TRUE(failed.message.contains("disk full")) << failed.message.toStdString();
    EXPECT_EQ(b.snapshot(), before);
}

// Loading a bill and saving it untouched must write back identical rows. The bill is therefore
// filled with what a round trip could lose: serials, deals, a free quantity, a discount, a minus
// line, a sundry, a payment, a note with an apostrophe and the supplier's further details.
TEST(PurchaseStore, SaveRecallSaveLeavesEveryRowAsItWas)
{
    PurchaseBooks b;
    ASSERT_TRUE(b.file.ok());
    Line tv = purchaseLine("TV", 2, 20000, 18, "T1");
    tv.serials = {"TV-001", "TV-002"};
    tv.tooth_no = QStringLiteral("M9");
    tv.DEALS = 10;
    tv.DQTY = 1;
    Line back = purchaseLine("Rice", 1, 40, 5);
    back.QTY_SIN = true;
    Document bill = purchaseBill(8, {tv, purchaseLine("Rice", 12.5, 33.33, 5, "R1", 2, 4), back});
    bill.sundries = {freight(25)};
    bill.payments = {{"CASH", 5000, QString()}};
    bill.notes.lines[4] = QStringLiteral("D'Souza's note");
    bill.party.PARTY_FAX = QStringLiteral("0836-9999");
    bill.party.PARTY_EMAIL = QStringLiteral("gupta@example.in");
    bill.party.PARTY_DL_NO = QStringLiteral("DL-4");
    bill.party.PARTY_TIN = QStringLiteral("TIN-9");
    ASSERT_TRUE(b.save(bill).saved);
    const QStringList first = b.snapshot();

    const std::optional<Document> loaded = test::found(b.store.load(8));
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->state, DocState::Loaded);
    EXPECT_EQ(loaded->party.PARTY_FAX, "0836-9999");
    EXPECT_EQ(loaded->party.PARTY_EMAIL, "gupta@example.in");
    EXPECT_EQ(loaded->header.partyBill, "GT-118");
    EXPECT_EQ(loaded->lines[0].serials, (QStringList{"TV-001", "TV-002"}));
    EXPECT_EQ(loaded->lines[0].ICODE, "") << "the line keeps no product code";
    EXPECT_TRUE(loaded->lines[2].QTY_SIN);
    ASSERT_EQ(loaded->payments.size(), 1u);
    EXPECT_EQ(loaded->payments[0].NAME, "CASH");
    EXPECT_EQ(loaded->payments[0].amount, 5000);
    EXPECT_EQ(loaded->notes, bill.notes);
    EXPECT_EQ(loaded->sundries, bill.sundries);
    const SaveResult again = b.save(*loaded);
    ASSERT_TRUE(again.saved) << again.message.toStdString();
    EXPECT_EQ(b.snapshot(), first);

    // Columns an older writer left empty: no deals, and one blank for the shade, as a save
    // stores an empty one.
    b.file.exec(QStringLiteral("UPDATE %1 SET D_SCH_DEALS = NULL, D_SHADE = NULL WHERE SL = 1")
                    .arg(db::yt("PUR")));
    b.file.exec(QStringLiteral("DELETE FROM %1").arg(db::yt("DNOTE_PUR")));
    const std::optional<Document> older = test::found(b.store.load(8));
    EXPECT_EQ(older->lines[0].DEALS, 0);
    EXPECT_EQ(older->lines[0].shade, " ");
    EXPECT_TRUE(older->notes.isEmpty()) << "no notes row: empty notes";
    ASSERT_TRUE(b.save(*older).saved);
    // In SQLite, joining text with NULL gives NULL, so this one value proves that both columns
    // were filled again by the save: one blank for the shade and the real number 0 for the deals.
    EXPECT_EQ(b.file
                  .scalar(QStringLiteral("SELECT D_SHADE || '|' || D_SCH_DEALS FROM %1 WHERE "
                                         "SL = 1")
                              .arg(db::yt("PUR")))
                  .toString(),
              " |0.0");
}

// Gathers the refusals of save and remove with their exact texts. All attempts run on the same
// books, and the snapshot at the end covers them together.
TEST(PurchaseStore, RefusesWithItsTextAndWritesNothing)
{
    PurchaseBooks b;
    ASSERT_TRUE(b.file.ok());
    ASSERT_TRUE(b.save(purchaseBill(4, {purchaseLine("Rice", 3, 40, 5)})).saved);
    // Cancelled as an older program cancelled it: the remark on its lines.
    b.file.exec(
        QStringLiteral("UPDATE %1 SET BL_REM = 'CANCEL' WHERE BILL_NO = 4").arg(db::yt("PUR")));
    const QStringList before = b.snapshot();

    const db::Result<std::optional<Document>> cancelled = b.store.load(4);
    EXPECT_EQ(test::recallMessage(kPurchaseKind, 4), "THIS BILL IS CANCELLED");
    // A cancelled bill can still be read, with its state telling so. Saving it is refused with the
    // same text as a bill with a bad date.
    EXPECT_EQ((*cancelled)->state, DocState::Cancelled);
    EXPECT_EQ(b.save(**cancelled).message, "DATE FIELD IS NOT CORRECT");

    Document badDate = purchaseBill(6, {purchaseLine("Rice", 3, 40, 5)});
    // There is no month 13, so Qt returns an invalid date.
    badDate.header.date = QDate::fromString(QStringLiteral("31/13/2026"), "dd/MM/yyyy");
    EXPECT_EQ(b.save(badDate).message, "DATE FIELD IS NOT CORRECT");

    Document walkIn = purchaseBill(6, {purchaseLine("Rice", 3, 40, 5)});
    walkIn.party.name = QStringLiteral("Some Farmer");
    // Nothing is paid, so the whole net is due, and a party of kind Others has no supplier account
    // to carry those dues.
    walkIn.party.kind = PartyKind::Others;
    EXPECT_EQ(b.save(walkIn).message, "DUES NEED A SUPPLIER ACCOUNT");

    Document noAccount = purchaseBill(6, {purchaseLine("Rice", 3, 40, 5)});
    // An amount of 50 without an account name, so there is no account the payment could be posted
    // to.
    noAccount.payments = {{QString(), 50, QString()}};
    EXPECT_EQ(b.save(noAccount).message, kPaymentNeedsAccount);

    const StoreResult notAdm = b.store.remove(4, "SADM");
    EXPECT_FALSE(notAdm.done);
    EXPECT_EQ(notAdm.message, "You are not Autorised");
    const StoreResult never = b.store.remove(99, "ADM");
    EXPECT_FALSE(never.done);
    EXPECT_EQ(never.message, "PURCHASE BILL_NO NOT FOUND  ");
    EXPECT_TRUE(b.store.load(99) == std::nullopt) << "read, and nothing stored";
    EXPECT_EQ(test::recallMessage(kPurchaseKind, 99), "PURCHASE BILL_NO NOT FOUND  ");
    EXPECT_EQ(b.snapshot(), before);
}

// Two new bills both ask for number 1. The second is stored as 2 and the message tells the user
// so, while the row with quantity 3 shows that the first was not overwritten.
TEST(PurchaseStore, ANewBillWhoseNumberWasTakenTakesTheNextOne)
{
    PurchaseBooks b;
    ASSERT_TRUE(b.file.ok());
    ASSERT_TRUE(b.save(purchaseBill(1, {purchaseLine("Rice", 3, 40, 5)})).saved);
    const SaveResult second = b.save(purchaseBill(1, {purchaseLine("Rice", 2, 40, 5)}));
    ASSERT_TRUE(second.saved);
    EXPECT_EQ(second.document.header.number, 2);
    EXPECT_EQ(second.message, QString::fromLatin1(kSavedAsNumber) + "2");
    EXPECT_EQ(b.count("PUR", "BILL_NO = 1 AND QTY = 3"), 1);
}

// Follows a bill's serials from recording to deletion, with one of them sold on the way. A serial
// that a sale has taken cannot be removed from its purchase, by an edit or by a delete.
TEST(PurchaseStore, SerialsComeInWithTheBillAndMovedOnesStayOnIt)
{
    PurchaseBooks b;
    ASSERT_TRUE(b.file.ok());
    Line tv = purchaseLine("TV", 3, 20000, 18, "T1");
    tv.serials = {"TV-1", "TV-2", "TV-3"};
    ASSERT_TRUE(b.save(purchaseBill(9, {tv})).saved);
    // S_BILL_NO 0 is what a serial shows before any sale takes it. The supplier's name and first
    // address line are kept on the serial's row.
    EXPECT_EQ(b.count("SCHEEM_SL",
                      "P_BILL_NO = 9 AND SG_NAME = 'TV' AND S_BILL_NO = 0 AND "
                      "D_PUR_DES1 = 'Gupta Traders' AND D_PUR_DES2 = '4 Mandi Road'"),
              3);
    // A later sale took TV-2.
    test::addAccount(b.file, QStringLiteral("Ravi Stores"), 0, 0);
    test::sellSerials(QStringLiteral("TV"), {"TV-2"}, 31, QStringLiteral("Ravi Stores"), kBillDate,
                      QStringLiteral("T1"));

    Document bill = test::loaded(b.store.load(9));
    EXPECT_EQ(bill.lines[0].serials, (QStringList{"TV-1", "TV-2", "TV-3"}));
    // Leaves out TV-2 and TV-3 and adds TV-4. TV-3 is unsold and goes, but TV-2 is on sale bill 31
    // and is put back, so the line ends with TV-1, TV-2 and TV-4.
    bill.lines[0].serials = {"TV-1", "TV-4"};
    const SaveResult resaved = b.save(bill);
    ASSERT_TRUE(resaved.saved) << resaved.message.toStdString();
    EXPECT_EQ(test::loaded(b.store.load(9)).lines[0].serials, (QStringList{"TV-1", "TV-2", "TV-4"}))
        << "the sold TV-2 is still on the bill's line";
    QSqlQuery q(b.file.db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT SL_NO FROM %1 WHERE P_BILL_NO = 9 ORDER BY SL_NO")
                           .arg(db::yt("SCHEEM_SL"))));
    QStringList kept;
    while (q.next())
        kept << q.value(0).toString();
    EXPECT_EQ(kept, (QStringList{"TV-1", "TV-2", "TV-4"})) << "TV-3 went, the sold TV-2 stays";

    // A serial another purchase recorded, or one typed twice, is refused and nothing written.
    const QStringList before = b.snapshot();
    struct Case {
        QStringList serials;
        QString refusal;
    };
    // The second case differs only in upper and lower case, so serials are compared without regard
    // to it. The refusal quotes the serial as it was typed the second time.
    const Case cases[] = {
        {{"TV-4"}, QString::fromLatin1(kSerialRecorded) + "9 : TV-4"},
        {{"TV-8", "tv-8"}, QString::fromLatin1(kSerialTwice) + " : tv-8"},
    };
    for (const Case& c : cases) {
        Line other = purchaseLine("TV", 1, 20000, 18, "T1");
        other.serials = c.serials;
        const SaveResult refused = b.save(purchaseBill(10, {other}));
        EXPECT_FALSE(refused.saved);
        EXPECT_EQ(refused.message, c.refusal);
        EXPECT_EQ(b.snapshot(), before);
    }

    // Nor does the bill go while the sale holds TV-2; once the sale gives it back, the bill
    // takes its serials with it.
    const StoreResult held = b.store.remove(9, "ADM");
    EXPECT_FALSE(held.done);
    EXPECT_EQ(held.message, "SERIAL IS MOVED BY SALE BILL NO 31 : TV-2");
    EXPECT_EQ(b.snapshot(), before);
    EXPECT_EQ(b.count("SCHEEM_SL", "SL_NO = 'TV-2' AND P_BILL_NO = 9"), 1) << "moved: it stays";
    // Deleting the sale has to come first, as it releases TV-2. After that the purchase can be
    // deleted and takes its three serial rows along.
    ASSERT_TRUE(DocumentStore(kSaleKind, test::programContext()).remove(31, "ADM").done);
    ASSERT_TRUE(b.store.remove(9, "ADM").done);
    EXPECT_EQ(b.count("SCHEEM_SL"), 0);
}

// Checks serialRefusal on a bill that is being edited, before any save. A serial clashes only
// within its product, so R-1 of the Radio may be used for a TV, while TV-5 on bill 10 may not.
TEST(PurchaseStore, TheSerialBoxRefusesASerialOfTheProductTheBillHasOrAnotherDocumentRecorded)
{
    PurchaseBooks b;
    ASSERT_TRUE(b.file.ok());
    Line tv = purchaseLine("TV", 2, 20000, 18, "T1");
    tv.serials = {"TV-1", "TV-2"};
    ASSERT_TRUE(b.save(purchaseBill(9, {tv})).saved);
    Line radio = purchaseLine("Radio", 1, 900, 18, "R9");
    radio.serials = {"R-1"};
    Line moreTv = purchaseLine("TV", 1, 20000, 18, "T1");
    moreTv.serials = {"TV-5"};
    ASSERT_TRUE(b.save(purchaseBill(10, {radio, moreTv})).saved);

    Document bill = test::loaded(b.store.load(9));  // TV-1 and TV-2 back on its line
    bill.lines.push_back(purchaseLine("Fan", 1, 1500, 18, "F1"));
    bill.lines[1].serials = {"FAN-1"};
    bill.lines.push_back(purchaseLine("TV", 1, 20000, 18, "T2"));
    bill.lines[2].serials = {"TV-7"};
    QSqlDatabase db = b.file.db();
    const QString recorded = QString::fromLatin1(kSerialRecorded);
    const struct {
        const char* serial;
        QString refusal;
    } cases[] = {
        {"TV-9", ""},
        {"R-1", ""},                // another bill's, of another product: another unit
        {"TV-5", recorded + "10"},  // another bill's, of this product
        {"TV-1", recorded + "9"},   // in the frame already
        {"FAN-1", ""},              // on another line, of another product
        {"TV-7", recorded + "9"},   // on another line, of this product
    };
    for (const auto& c : cases)
        EXPECT_EQ(serialRefusal(test::workingBooks(), kPurchaseKind, bill, 0, bill.lines[0].serials,
                                QString::fromLatin1(c.serial)),
                  c.refusal)
            << c.serial;
    // The bill's own serials, taken off the frame and typed again, pass silently.
    EXPECT_EQ(serialRefusal(test::workingBooks(), kPurchaseKind, bill, 0, {"TV-1"},
                            QStringLiteral("TV-2")),
              "");
}

// SCHEEM_SL has room for one row per serial number, so the TV's R-1 gets no row there. It must
// still be found as a unit of its own, be recalled with bill 4 and go with that bill, without
// touching the Radio's row.
TEST(PurchaseStore, TwoProductsWithOneSerialNumberAreTwoUnitsFromSaveToDelete)
{
    PurchaseBooks b;
    ASSERT_TRUE(b.file.ok());
    Line radio = purchaseLine("Radio", 1, 900, 18, "R9");
    radio.serials = {"R-1"};
    ASSERT_TRUE(b.save(purchaseBill(3, {radio})).saved);
    Line tv = purchaseLine("TV", 1, 20000, 18, "T1");
    tv.serials = {"R-1"};
    const SaveResult saved = b.save(purchaseBill(4, {tv}));
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    // One row per serial number: the radio's row stays as its purchase wrote it.
    EXPECT_EQ(b.count("SCHEEM_SL", "SL_NO = 'R-1'"), 1);
    EXPECT_EQ(b.count("SCHEEM_SL", "SL_NO = 'R-1' AND SG_NAME = 'Radio' AND P_BILL_NO = 3"), 1);
    QSqlDatabase db = b.file.db();
    const struct {
        const char* product;
        qint64 bill;
    } units[] = {{"Radio", 3}, {"TV", 4}};
    for (const auto& u : units) {
        // Looks the unit up by product and serial together, and gives a different purchase for
        // each product although the serial is the same.
        const auto place =
            serialNow(test::workingBooks(), QString::fromLatin1(u.product), "R-1", nullptr);
        ASSERT_TRUE(place) << u.product;
        EXPECT_TRUE(place->inStock) << u.product;
        EXPECT_EQ(place->number, u.bill) << u.product;
        EXPECT_EQ(test::loaded(b.store.load(u.bill)).lines[0].serials, QStringList{"R-1"})
            << u.product;
    }
    // Saved again unchanged, then deleted: the radio's unit stays as it was.
    const QStringList before = b.snapshot();
    ASSERT_TRUE(b.save(test::loaded(b.store.load(4))).saved);
    EXPECT_EQ(b.snapshot(), before);
    ASSERT_TRUE(b.store.remove(4, "ADM").done);
    EXPECT_EQ(b.count("SCHEEM_SL", "SL_NO = 'R-1'"), 1);
    // With bill 4 gone the TV unit no longer exists anywhere, so the lookup gives nothing, and it
    // must not fall back on the Radio's row.
    EXPECT_FALSE(serialNow(test::workingBooks(), QStringLiteral("TV"), "R-1", nullptr));
    const auto kept = serialNow(test::workingBooks(), QStringLiteral("Radio"), "R-1", nullptr);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->inStock);
    EXPECT_EQ(kept->number, 3);
}

// Holds the column lists in the code against the real tables of five document kinds. Names and
// positions must both agree, so adding or moving a column in a table means changing the list as
// well.
TEST(DocumentKinds, ListEveryColumnOfTheirTablesInStoredOrder)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    for (const DocKind* kind :
         {&kSaleKind, &kPurchaseKind, &kSalesReturnKind, &kStockInKind, &kStockOutKind}) {
        const std::pair<const char*, std::span<const char* const>> tables[] = {
            {kind->lineTable, kind->lineColumns},
            {kind->headerTable, kind->headerColumns},
            {kind->sundryTable, kind->sundryColumns}};
        for (const auto& [base, columns] : tables) {
            QSqlQuery q(file.db());
            // LIMIT 0 returns no rows, but the query's record still names the columns in table
            // order.
            ASSERT_TRUE(q.exec(
                QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(db::yt(QString::fromLatin1(base)))));
            QStringList stored, listed;
            for (int i = 0; i < q.record().count(); ++i)
                stored << q.record().fieldName(i).toUpper();
            for (const char* c : columns)
                listed << QString::fromLatin1(c).toUpper();
            EXPECT_EQ(listed, stored) << base;
        }
    }
}

// A supplier's line amount typed over the line's own is stored, comes back with the bill and
// stands there, also when the bill is worked out again, until its quantity or rate is typed.
TEST(PurchaseStore, ATypedLineAmountIsStoredRecalledAndStandsUntilItsQuantityOrRateChanges)
{
    PurchaseBooks b;
    ASSERT_TRUE(b.file.ok());
    Line typed = purchaseLine("Rice", 10, 100, 18);
    // At its own price the line would come to 10 x 100 = 1000. The typed 500 replaces that, and
    // with the second line's 2 x 50 = 100 the total becomes 600.
    typed.typedAmount = 500;
    Document bill = purchaseBill(9, {typed, purchaseLine("Rice", 2, 50, 18)});
    ASSERT_FALSE(recalculate(bill, kPurchaseKind, 0));
    ASSERT_TRUE(b.save(bill).saved);
    EXPECT_EQ(b.file.scalar(QStringLiteral("SELECT AMOUNT FROM %1 WHERE SL = 1").arg(db::yt("PUR")))
                  .toDouble(),
              500);

    std::optional<Document> loaded = test::found(b.store.load(9));
    ASSERT_TRUE(loaded.has_value());
    Document& doc = *loaded;
    // Working the recalled bill out again is the risky step: pricing from quantity and rate here
    // would lose the supplier's amount.
    ASSERT_FALSE(recalculate(doc, kPurchaseKind, 0));
    EXPECT_EQ(doc.lines[0].AMOUNT, 500) << "stands as stored";
    EXPECT_EQ(doc.lines[1].AMOUNT, 100) << "a line at its own price is priced as ever";
    EXPECT_EQ(doc.totals.TOT, 600);
    const std::pair<const char*, std::function<void(Line&)>> changes[] = {
        {"quantity", [](Line& l) { ASSERT_TRUE(takeQuantity(l, QStringLiteral("4"))); }},
        {"rate", [](Line& l) { takeTypedRate(l, 90); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // Each change starts from a new copy of the recalled bill, so the rate case does not begin
        // with a typed amount that the quantity case has already cleared.
        Document again = doc;
        change(again.lines[0]);
        ASSERT_FALSE(recalculate(again, kPurchaseKind, 0));
        EXPECT_EQ(again.lines[0].AMOUNT, again.lines[0].QTY * again.lines[0].BFD_RATE);
    }
}
