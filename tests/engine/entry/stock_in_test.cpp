// The stock journal in: a row of the kind table on the entry core with the purchase's totals,
// and its store (numbering, rows, batches as opening stock, challan postings, delete, recall).

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/books/item_stock.h"
#include "engine/books/ledger.h"
#include "engine/db/database.h"
#include "engine/entry/bill_rows.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/document_store.h"
#include "engine/entry/number_text.h"
#include "engine/entry/pricing.h"
#include "engine/entry/totals.h"
#include "support/found.h"
#include "support/made_masters.h"
#include "support/process_books.h"
#include "support/recalled_documents.h"
#include "support/store_rows.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

using namespace lekha;
using namespace lekha::entry;

namespace {

// Stock-in journals are built in memory, saved through a DocumentStore into a test data file, and
// then checked by reading the tables, the ledger postings or the recalled document. The totals and
// sundry tests skip the store and call recalculate on the document directly. The store tests share
// JournalBooks, whose snapshot before and after an action shows whether any row in the listed
// tables changed. A stored journal is recalled before it is saved again, because a new document
// with a taken number is moved to the next free one.
const QDate kJournalDate(2024, 7, 5);
// A fixed time goes into each save made here, so two saves of the same journal can't differ by the
// clock when their rows are compared.
const QTime kJournalTime(9, 40, 0);

// A data file with a supplier, the cash account and the purchase account.
struct JournalBooks {
    // Members are built in the order they are declared, so the data file exists before the store
    // is made on the working books, and it outlives the store at the end. Keep this order.
    test::TestDataFile file;
    DocumentStore store{kStockInKind, test::workingBooks()};

    JournalBooks()
    {
        test::addPurchaseAccounts(file);
        test::addProducts({"Rice", "Dal", "Jam", "Oil", "Salt", "TV"});
    }

    // The condition is raw SQL put in the WHERE clause; the default 1 = 1 counts the whole table.
    int count(const char* base, const QString& where = QStringLiteral("1 = 1"))
    {
        return test::rowCount(file, base, where);
    }

    QVariant batch(const QString& item, const QString& batch, const char* column)
    {
        return test::batchColumn(file, item, batch, column);
    }

    // The purchase tables PUR and DPUR are in the list beside the journal's own, so a journal
    // written into the purchase side by mistake would show as a difference too.
    QStringList snapshot()
    {
        return test::tableRows(file, {"ST_PUR", "ST_DPUR", "ST_PSUND", "DNOTE_ST_PUR", "LEDGER",
                                      "SCHEEMS", "SCHEEM_SL", "PUR", "DPUR"});
    }

    // Journals are looked up under the purchase number key, which purchases use as well. The
    // CHALLAN type is what keeps journal 5 apart from purchase 5.
    std::vector<books::Posting> postings(qint64 number)
    {
        return test::storedPostings(file, books::LedgerKey::Purchase, number, "CHALLAN");
    }

    // With post false the journal is still stored, but it gets no ledger rows, and the ones from
    // an earlier save of it are removed.
    SaveResult save(const Document& doc, bool post = true)
    {
        return store.save(doc, kJournalTime, post);
    }
};

// Both tax forms are filled, so the same line serves a local and an inter-state journal: 18 gives
// IGST 18 and also CGST 9 with SGST 9. The MRP and the sale price follow from the price, so 40
// gives 60 and 48.
Line journalLine(const QString& item, double qty, double price, double taxPercent,
                 const QString& batch = "J1", double freeQty = 0)
{
    Line l;
    l.ITEM = item;
    l.QTY = qty;
    l.FREE_QTY = freeQty;
    l.BFD_RATE = price;
    l.TAXP = l.IGST_RATE = taxPercent;
    l.CGST_RATE = l.SGST_RATE = taxPercent / 2;
    l.BATCH = batch;
    l.IST_UNIT = QStringLiteral("PCS");
    l.MRP = price * 1.5;
    l.sale_price = price * 1.2;
    // Pricing reads the quantity, price and rates, so it comes after they are set. It assumes an
    // SGST journal here; journal() prices the line again for the type it is given.
    priceLine(l, pricingRules(kStockInKind, QStringLiteral("SGST"), 0));
    return l;
}

// A journal from Gupta Traders on kJournalDate, nothing paid.
Document journal(qint64 number, std::vector<Line> lines, const QString& type = "SGST")
{
    Document d;
    d.header.number = number;
    d.header.date = kJournalDate;
    d.header.saleType = type;
    d.header.partyBill = QStringLiteral("CH-7");
    d.party.name = QStringLiteral("Gupta Traders");
    d.party.address = {QStringLiteral("4 Mandi Road"), QString(), QStringLiteral("Hubballi")};
    d.lines = std::move(lines);
    // The lines arrive priced as SGST, so without this second pricing an IGST journal would carry
    // amounts worked out for the wrong type.
    for (Line& l : d.lines)
        priceLine(l, pricingRules(kStockInKind, type, 0));
    return d;
}

// The type is "Additive" or "Substractive" and the effect "Percentage" or "Absolute", spelled just
// so. The amount is a percentage or rupees depending on the effect.
SundryDefinition sundry(const char* type, const char* effect, double amount)
{
    return {QStringLiteral("Freight"), QString::fromLatin1(type), QString::fromLatin1(effect),
            amount};
}

}  // namespace

TEST(StockInTotals, RatesTakeSlotsInOrderAndEachLineTaxesItsOwnTaxableValue)
{
    // Four lines but three taxed rates: the 0 % line must not use up a slot, or this journal would
    // be refused like the one with 5, 12, 18 and 28 % at the end of the test.
    Document igst = journal(1,
                            {journalLine("A", 1, 100, 5), journalLine("B", 1, 100, 12),
                             journalLine("C", 1, 100, 18), journalLine("D", 1, 100, 0)},
                            "IGST");
    // recalculate returns a message when it refuses the document and nothing when it succeeds, so
    // EXPECT_FALSE here means that the totals were worked out.
    EXPECT_FALSE(recalculate(igst, kStockInKind, 0));
    const double rates[] = {5, 12, 18};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(igst.totals.summary.rates[size_t(i)].DTX_PER, rates[i]) << "slot " << i + 1;
    EXPECT_EQ(igst.totals.summary.rates[0].DTX_ON, 100) << "the 0 % line joins no slot";

    // 10 x 100 is 1,000 taxable; 9 % CGST and 9 % SGST give 90 each and 180 together, and the
    // summary label shows the two halves as 9+9%.
    Document local = journal(1, {journalLine("A", 10, 100, 18)});
    EXPECT_FALSE(recalculate(local, kStockInKind, 0));
    EXPECT_EQ(local.lines[0].CGST_AMOUNT, 90);
    EXPECT_EQ(local.lines[0].SGST_AMOUNT, 90);
    EXPECT_EQ(local.lines[0].TAX_AMT, 180);
    EXPECT_EQ(summaryTexts(local).LBLTXP[0], "9+9%");

    Document four = journal(1, {journalLine("A", 1, 100, 5), journalLine("B", 1, 100, 12),
                                journalLine("C", 1, 100, 18), journalLine("D", 1, 100, 28)});
    EXPECT_EQ(recalculate(four, kStockInKind, 0), QString::fromLatin1(kFourthTaxRate));
}

TEST(StockInSundries, ADeductingPercentageLowersTheTaxesAndEveryPassIsAlike)
{
    struct Case {
        SundryDefinition sundry;
        double tax1, tax2, totTax, net;
    };
    // The deduction of 10 % brings the taxable 1,000 down to 900, so each 9 % tax is 81 and the
    // net is 900 + 162 = 1,062. The absolute addition of 50 leaves the taxes at 90 each and joins
    // the net alone: 1,000 + 180 + 50 = 1,230.
    const Case cases[] = {
        {sundry("Substractive", "Percentage", 10), 81, 81, 162, 1062},
        {sundry("Additive", "Absolute", 50), 90, 90, 180, 1230},
    };
    for (const Case& c : cases) {
        Document doc = journal(1, {journalLine("A", 10, 100, 18)});
        takeSundry(doc, 1, c.sundry);
        // The second pass starts from a document that already holds the lowered taxes. If the
        // deduction worked on those results instead of the lines, 81 would drop again to 72.9.
        for (int pass = 1; pass <= 2; ++pass) {
            EXPECT_FALSE(recalculate(doc, kStockInKind, 0));
            const std::string what =
                c.sundry.SU_TYPE.toStdString() + " pass " + std::to_string(pass);
            EXPECT_EQ(doc.totals.TOT, 1000) << what;
            EXPECT_EQ(doc.totals.TOT1_TX, c.tax1) << what;
            EXPECT_EQ(doc.totals.TOT2_TX, c.tax2) << what;
            EXPECT_EQ(doc.totals.TOT_TX, c.totTax) << what;
            EXPECT_EQ(doc.totals.NETTOT, c.net) << what;
            EXPECT_EQ(doc.sundries[0].sun_type, c.sundry.SU_TYPE) << what;
        }
    }
}

TEST(StockInPayment, TheBoxTakesWholeRupeesAndAnExcessDebitsTheParty)
{
    // The box rounds to whole rupees and groups the digits, so 3.5 becomes 4.00. Text that is no
    // number gives a plain 0 without paise.
    const std::pair<const char*, const char*> boxes[] = {
        {"1,500.75", "1,501.00"}, {"3.5", "4.00"}, {"abc", "0"}};
    for (const auto& [typed, shown] : boxes)
        EXPECT_EQ(paymentEnter(QString::fromLatin1(typed)).text, shown) << typed;

    JournalBooks b;
    ASSERT_TRUE(b.file.ok());
    // The goods come to 15 x 100 = 1,500 and 2,000 is paid, so the dues are -500. The supplier is
    // then debited 500 instead of credited, and the debits of 1,500 and 500 match the cash credit
    // of 2,000.
    Document doc = journal(3, {journalLine("Rice", 15, 100, 0)});
    doc.payments = {{"CASH", double(paycal("2000").PAYAMT), QString()}};
    const SaveResult saved = b.save(doc);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    EXPECT_EQ(saved.document.payment.dues, -500);
    double debit = 0, credit = 0, party = 0;
    for (const books::Posting& p : b.postings(3)) {
        debit += p.debit;
        credit += p.credit;
        if (p.account == "Gupta Traders")
            party = p.debit;
    }
    EXPECT_EQ(party, 500);
    EXPECT_NEAR(debit, credit, 0.001);
}

TEST(StockInNumbering, IsTheHighestPlusOneAndNoneWhenUnreadable)
{
    JournalBooks b;
    ASSERT_TRUE(b.file.ok());
    EXPECT_EQ(b.store.nextNumber(), 1);
    // The row goes straight into the line table with no header row, so the next check shows that a
    // number found on lines alone still counts as used.
    b.file.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, SL, ITEM, QTY, DIT_SL) "
                               "VALUES (41, 1, 'Old', 0, 0)")
                    .arg(db::yt("ST_PUR")));
    EXPECT_EQ(b.store.nextNumber(), 42);

    // A new journal whose number was taken meanwhile takes the next one and says so.
    const SaveResult moved = b.save(journal(41, {journalLine("Rice", 1, 10, 0)}));
    ASSERT_TRUE(moved.saved);
    EXPECT_EQ(moved.document.header.number, 42);
    EXPECT_EQ(moved.message, QString::fromLatin1(kSavedAsNumber) + "42");
    EXPECT_EQ(b.count("ST_PUR", "BILL_NO = 41 AND ITEM = 'Old'"), 1);

    // With the header table gone the highest number can't be known. The call must report a failure
    // and not fall back to 1, which might belong to a stored journal.
    b.file.exec(QStringLiteral("DROP TABLE %1").arg(db::yt("ST_DPUR")));
    EXPECT_FALSE(b.store.nextNumber().ok());
}

TEST(StockInStore, RowsFollowTheDocumentAndAnEmptyPartyIsABlank)
{
    JournalBooks b;
    ASSERT_TRUE(b.file.ok());
    Document doc =
        journal(2, {journalLine("Rice", 10, 40, 5, "R1", 2), journalLine("Dal", 2, 100, 5),
                    journalLine("Salt", 1, 15, 0, QString())});
    // The party is cleared and marked Others, so no supplier account can carry dues. That is why
    // the payment must cover the whole net: 420 for Rice, 210 for Dal, 15 for Salt and 30 freight
    // make 675.
    doc.party = {};
    doc.party.kind = PartyKind::Others;
    doc.lines[0].tooth_no = QStringLiteral("M 60");
    doc.sundries = {test::freight(30)};
    doc.payments = {{"CASH", 675, QString()}};  // paid in full: no dues without an account
    const SaveResult saved = b.save(doc);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    EXPECT_EQ(b.count("ST_DPUR"), 1);
    EXPECT_EQ(b.count("DNOTE_ST_PUR"), 1);
    EXPECT_EQ(b.count("ST_PSUND", "SUN_PARTY = ' ' AND DES5 <> ' '"), 1);
    EXPECT_EQ(b.count("ST_DPUR", "WT_NAME = ' '"), 1);
    QSqlQuery q(b.file.db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT SL, WT_NAME, DIT_SL, TAX, BL_REM, D_SPARE1, "
                                      "D_batch, D_GRID_MRP, DCLASS, d_pty_bill FROM %1 ORDER BY SL")
                           .arg(db::yt("ST_PUR"))));
    int sl = 0;
    while (q.next()) {
        ++sl;
        EXPECT_EQ(q.value(0).toInt(), sl);
        EXPECT_EQ(q.value(1).toString(), " ");
        EXPECT_EQ(q.value(2).toDouble(), sl == 1 ? 2 : 0);
        EXPECT_EQ(q.value(3).toDouble(), sl == 3 ? 0 : 5) << "the line's own rate";
        EXPECT_EQ(q.value(4).toString(), " ");
        EXPECT_EQ(q.value(5).toString(), " ");
        EXPECT_EQ(q.value(6).toString(), sl == 3 ? " " : sl == 1 ? "R1" : "J1");
        EXPECT_EQ(q.value(7).toString(), sl == 1 ? "M 60" : " ");
        EXPECT_EQ(q.value(8).toString(), "SGST");
        EXPECT_EQ(q.value(9).toString(), "CH-7");
    }
    EXPECT_EQ(sl, 3);

    // Neither lines nor sundries: no header to store it under, so nothing is written.
    EXPECT_EQ(b.save(journal(9, {})).message, kStockInKind.texts.noLinesMessage);
    EXPECT_EQ(b.count("ST_DPUR", "BILL_NO = 9"), 0);
    EXPECT_EQ(b.count("DNOTE_ST_PUR", "BILL_NO = 9"), 0);
}

TEST(StockInStore, JournalQuantitiesAreTheBatchsOpeningStockOnTopOfTheTypedOne)
{
    JournalBooks b;
    ASSERT_TRUE(b.file.ok());
    // Free goods count as stock too: 10 bought and 2 free give 12, and the second journal's 5 in
    // the same batch make 17.
    ASSERT_TRUE(b.save(journal(1, {journalLine("Rice", 10, 40, 5, "N1", 2)})).saved);
    EXPECT_EQ(b.batch("Rice", "N1", "OP_BAL").toDouble(), 12);
    EXPECT_EQ(b.batch("Rice", "N1", "STOCK").toDouble(), 12);
    ASSERT_TRUE(b.save(journal(2, {journalLine("Rice", 5, 40, 5, "N1")})).saved);
    EXPECT_EQ(b.batch("Rice", "N1", "OP_BAL").toDouble(), 17);
    EXPECT_EQ(b.batch("Rice", "N1", "STOCK").toDouble(), 17);

    // A typed opening stock stays under the journals'; a re-save and a delete recount.
    b.file.exec(QStringLiteral("UPDATE %1 SET D_OP_STOCK = 20").arg(db::yt("SCHEEMS")));
    Document second = test::loaded(b.store.load(2));
    // Moving journal 2 to another batch must take its 5 out of N1 as well as put it into N2. N1 is
    // left with 20 typed and 12 from journal 1, and falls to 20 once that journal is deleted.
    second.lines[0].BATCH = QStringLiteral("N2");
    ASSERT_TRUE(b.save(second).saved);
    EXPECT_EQ(b.batch("Rice", "N1", "OP_BAL").toDouble(), 32) << "20 typed + 12";
    EXPECT_EQ(b.batch("Rice", "N2", "OP_BAL").toDouble(), 5);
    ASSERT_TRUE(b.store.remove(1, "ADM").done);
    EXPECT_EQ(b.batch("Rice", "N1", "OP_BAL").toDouble(), 20);
    EXPECT_EQ(b.batch("Rice", "N1", "STOCK").toDouble(), 20);

    // The stock on a date counts the journals up to that day.
    test::putProduct(test::madeProduct(QStringLiteral("RI"), QStringLiteral("Rice")));
    QSqlDatabase db = b.file.db();
    // Journal 2 alone is left, so the figure is its 5; the 20 typed on the batch is not part of
    // it. The fallback of -1 keeps a failed read from passing as a stock of 0 in the check for the
    // day before.
    EXPECT_EQ(
        test::found(books::stockOnDate(test::workingBooks(), "Rice", kJournalDate)).value_or(-1),
        5);
    EXPECT_EQ(
        test::found(books::stockOnDate(test::workingBooks(), "Rice", kJournalDate.addDays(-1)))
            .value_or(-1),
        0);
}

TEST(StockInPostings, AChallanDebitsTheGoodsAtTheNetAndBalances)
{
    struct Case {
        const char* what;
        double paid;
        bool paymentRow;
        double partyCredit;
    };
    // The net is 1,000 in each case, and the supplier is credited with what is still owed: 1,000 -
    // 400 = 600 for the part payment. When all is paid, the party figure stays at 0.
    const Case cases[] = {
        {"unpaid", 0, false, 1000},
        {"part paid", 400, true, 600},
        {"paid in full", 1000, true, 0},
    };
    for (const Case& c : cases) {
        JournalBooks b;
        ASSERT_TRUE(b.file.ok());
        Document doc = journal(5, {journalLine("Rice", 10, 100, 0)});
        if (c.paid > 0)
            doc.payments = {{"CASH", c.paid, QString()}};
        const SaveResult saved = b.save(doc);
        ASSERT_TRUE(saved.saved) << c.what << ": " << saved.message.toStdString();
        double debit = 0, credit = 0;
        bool payment = false;
        double party = 0;
        for (const books::Posting& p : b.postings(5)) {
            debit += p.debit;
            credit += p.credit;
            if (p.account == "Purchase Account") {
                EXPECT_EQ(p.debit, 1000) << c.what;
                EXPECT_EQ(p.group, "Purchase Account") << c.what;
            }
            EXPECT_NE(p.account, "SGST") << "a challan posts no tax rows";
            if (p.account == "CASH") {
                payment = true;
                EXPECT_EQ(p.credit, c.paid) << c.what;
            }
            if (p.account == "Gupta Traders") {
                party = p.credit;
                EXPECT_EQ(p.group, "Sundry Creditors") << c.what;
            }
        }
        EXPECT_EQ(payment, c.paymentRow) << c.what;
        EXPECT_EQ(party, c.partyCredit) << c.what;
        EXPECT_NEAR(debit, credit, 0.001) << c.what;
    }

    // Paise in the net balance through the round-off account.
    JournalBooks b;
    ASSERT_TRUE(b.file.ok());
    // 3 x 33.33 is 99.99 and 5 % on it is 4.9995, so the amounts don't come out in whole rupees,
    // yet the two sides must still agree.
    ASSERT_TRUE(b.save(journal(6, {journalLine("Oil", 3, 33.33, 5)})).saved);
    double debit = 0, credit = 0;
    for (const books::Posting& p : b.postings(6)) {
        debit += p.debit;
        credit += p.credit;
    }
    EXPECT_NEAR(debit, credit, 0.001);
}

TEST(StockInPostings, AJournalKeepsOneSetAndLeavesThePurchaseOfItsNumberAlone)
{
    JournalBooks b;
    ASSERT_TRUE(b.file.ok());
    DocumentStore purchases(kPurchaseKind, test::workingBooks());
    Document bill = journal(5, {journalLine("Rice", 2, 40, 5)});
    ASSERT_TRUE(purchases.save(bill, kJournalTime).saved);
    const int purchaseRows = b.count("LEDGER", "ETYPE = 'PURCHASE' AND PBILL_NO = 5");
    // Without this check, a purchase that posted nothing would let the later comparison pass as 0
    // equal to 0.
    ASSERT_GT(purchaseRows, 0);

    const Document doc = journal(5, {journalLine("Rice", 10, 100, 0)});
    ASSERT_TRUE(b.save(doc).saved);
    const int once = b.count("LEDGER", "ETYPE = 'CHALLAN'");
    // Recalling first makes this a save over journal 5. The row count must stay the same, because
    // a re-save replaces the earlier postings and does not add a second set.
    ASSERT_TRUE(b.save(test::loaded(b.store.load(5))).saved);
    EXPECT_EQ(b.count("LEDGER", "ETYPE = 'CHALLAN'"), once);
    ASSERT_TRUE(b.save(test::loaded(b.store.load(5)), false).saved);
    EXPECT_EQ(b.count("LEDGER", "ETYPE = 'CHALLAN'"), 0) << "not posted: the earlier set goes";
    ASSERT_TRUE(b.save(test::loaded(b.store.load(5))).saved);
    EXPECT_EQ(b.count("LEDGER", "ETYPE = 'CHALLAN'"), once);

    ASSERT_TRUE(b.store.remove(5, "ADM").done);
    for (const char* base : {"ST_PUR", "ST_DPUR", "ST_PSUND"})
        EXPECT_EQ(b.count(base), 0) << base;
    EXPECT_EQ(b.count("DNOTE_ST_PUR"), 1) << "the notes wait for the next journal 5";
    EXPECT_EQ(b.count("LEDGER", "ETYPE = 'CHALLAN'"), 0);
    EXPECT_EQ(b.count("LEDGER", "ETYPE = 'PURCHASE' AND PBILL_NO = 5"), purchaseRows);
    EXPECT_EQ(b.count("PUR", "BILL_NO = 5"), 1);
}

TEST(StockInStore, RefusesWithItsTextAndWritesNothing)
{
    JournalBooks b;
    ASSERT_TRUE(b.file.ok());
    ASSERT_TRUE(b.save(journal(4, {journalLine("Rice", 3, 40, 5)})).saved);
    // Cancelled as an older program cancelled it: the remark on its lines.
    b.file.exec(QStringLiteral("UPDATE %1 SET BL_REM = 'CANCEL'").arg(db::yt("ST_PUR")));
    // Taken after the cancel remark is written, so the comparison at the end of the test covers
    // just the refused saves and deletes.
    const QStringList before = b.snapshot();

    const db::Result<std::optional<Document>> cancelled = b.store.load(4);
    EXPECT_EQ(test::recallMessage(kStockInKind, 4), "THIS BILL IS CANCELLED");
    // A cancelled journal can still be loaded as a document, but saving it back is refused with
    // the date message. The two stars unwrap first the result of the read and then the optional
    // document.
    EXPECT_EQ(b.save(**cancelled).message, "DATE FIELD IS NOT CORRECT");

    Document badDate = journal(6, {journalLine("Rice", 3, 40, 5)});
    badDate.header.date = QDate();
    EXPECT_EQ(b.save(badDate).message, "DATE FIELD IS NOT CORRECT");
    Document zero = journal(0, {journalLine("Rice", 3, 40, 5)});
    EXPECT_EQ(b.save(zero).message, kNumberNotValid);
    // Nothing is paid, so 3 x 40 plus 5 % leaves 126 owing, and a party of kind Others has no
    // supplier account to owe it to.
    Document walkIn = journal(6, {journalLine("Rice", 3, 40, 5)});
    walkIn.party.name = QStringLiteral("Some Farmer");
    walkIn.party.kind = PartyKind::Others;
    EXPECT_EQ(b.save(walkIn).message, "DUES NEED A SUPPLIER ACCOUNT");
    Document noAccount = journal(6, {journalLine("Rice", 3, 40, 5)});
    noAccount.payments = {{QString(), 50, QString()}};
    EXPECT_EQ(b.save(noAccount).message, kPaymentNeedsAccount);

    const StoreResult notAdm = b.store.remove(4, "SADM");
    EXPECT_FALSE(notAdm.done);
    EXPECT_EQ(notAdm.message, "You are not Autorised");
    const StoreResult never = b.store.remove(99, "ADM");
    EXPECT_FALSE(never.done);
    EXPECT_EQ(never.message, "STOCK JOURNAL ENTRY NOT FOUND  ");
    EXPECT_TRUE(b.store.load(99) == std::nullopt) << "read, and nothing stored";
    EXPECT_EQ(test::recallMessage(kStockInKind, 99), "STOCK JOURNAL ENTRY NOT FOUND  ");
    EXPECT_EQ(b.snapshot(), before);
}

TEST(StockInStore, AFailureInTheLedgerInsertChangesNothing)
{
    JournalBooks b;
    ASSERT_TRUE(b.file.ok());
    Line tv = journalLine("TV", 1, 20000, 18, "T1");
    tv.serials = {"TV-001"};
    ASSERT_TRUE(b.save(journal(5, {tv, journalLine("Rice", 2, 40, 5)})).saved);
    EXPECT_EQ(b.count("SCHEEM_SL", "J_IN_NO = 5 AND J_DT IS NOT NULL AND P_BILL_NO = 0"), 1);
    const QStringList before = b.snapshot();

    // The trigger stops the supplier's ledger row alone, so the save breaks off in the middle of
    // its work. What it wrote before that point must be rolled back for the snapshot to match.
    b.file.exec(QStringLiteral("CREATE TRIGGER fail_ledger BEFORE INSERT ON %1 WHEN NEW.NAME = "
                               "'Gupta Traders' BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                    .arg(db::yt("LEDGER")));
    Document changed = test::loaded(b.store.load(5));
    // A changed serial, a changed quantity and an added line touch the serial, line and batch
    // tables, so a partial rollback would show in the snapshot.
    changed.lines[0].serials = {"TV-002"};
    changed.lines[1].QTY = 9;
    changed.lines.push_back(journalLine("Jam", 4, 60, 12, "J9"));
    const SaveResult failed = b.save(changed);
    EXPECT_FALSE(failed.saved);
    EXPECT_TRUE(failed.message.contains("disk full")) << failed.message.toStdString();
    EXPECT_EQ(b.snapshot(), before);

    b.file.exec(QStringLiteral("DROP TRIGGER fail_ledger"));
    ASSERT_TRUE(b.store.remove(5, "ADM").done);
    EXPECT_EQ(b.count("SCHEEM_SL"), 0) << "unmoved serials go with the journal";
}

TEST(StockInStore, SaveRecallSaveLeavesEveryRowAsItWas)
{
    JournalBooks b;
    ASSERT_TRUE(b.file.ok());
    // 12.5 x 33.33 is 416.625, which does not fit into whole paise, so a save that rounded
    // differently after a recall would change the rows. The apostrophes in the note further down
    // check that such text is stored and read back unchanged.
    Line rice = journalLine("Rice", 12.5, 33.33, 5, "R1", 2);
    rice.shade = QStringLiteral("SL-4");
    rice.EXP_DT = QStringLiteral("12/26");
    Document doc = journal(8, {rice, journalLine("Dal", 3, 90, 12, "D1")});
    doc.sundries = {test::freight(25)};
    doc.payments = {{"CASH", 500, QString()}};
    doc.notes.lines[2] = QStringLiteral("D'Souza's note");
    ASSERT_TRUE(b.save(doc).saved);
    const QStringList first = b.snapshot();

    const std::optional<Document> loaded = test::found(b.store.load(8));
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->header.date, kJournalDate);
    EXPECT_EQ(loaded->header.partyBill, "CH-7");
    EXPECT_EQ(loaded->lines[0].shade, "SL-4");
    ASSERT_EQ(loaded->payments.size(), 1u);
    EXPECT_EQ(loaded->payments[0].amount, 500);
    EXPECT_EQ(loaded->notes, doc.notes);
    EXPECT_EQ(loaded->sundries, test::recalledSundries(doc.sundries));
    ASSERT_TRUE(b.save(*loaded).saved);
    EXPECT_EQ(b.snapshot(), first);

    // With the notes and the header gone, the line rows are still enough to recall the journal.
    // What those two tables held comes back empty or zero, and the load does not fail.
    b.file.exec(QStringLiteral("DELETE FROM %1").arg(db::yt("DNOTE_ST_PUR")));
    b.file.exec(QStringLiteral("DELETE FROM %1").arg(db::yt("ST_DPUR")));
    const std::optional<Document> older = test::found(b.store.load(8));
    ASSERT_TRUE(older.has_value());
    EXPECT_TRUE(older->notes.isEmpty()) << "no notes row: empty notes";
    EXPECT_EQ(older->payment.PAY_TOT_VL, 0) << "no header: nothing paid";
}

TEST(StockInRecall, BringsTheDateAndThePaymentBackForTheirBoxes)
{
    struct Case {
        QDate date;
        double paid;
        const char* dateText;
        const char* paymentText;
    };
    // Days and months are chosen to show a swap or a lost leading zero. The amounts cover grouping
    // by thousands and by lakhs, the form without paise at 1,00,000, rounding of 1,235.50 to
    // 1,236, and no payment at all.
    const Case cases[] = {
        {QDate(2024, 1, 5), 12345, "05/01/2024", "12,345.00"},
        {QDate(2024, 12, 5), 100000, "05/12/2024", "1,00,000"},
        {QDate(2024, 1, 15), 1235.5, "15/01/2024", "1,236.00"},
        {QDate(2024, 12, 15), 0, "15/12/2024", "0"},
    };
    for (const Case& c : cases) {
        // Each case saves a new journal 3, so it needs fresh books; in shared ones the second case
        // would be moved to number 4 and the load of 3 would return the first.
        JournalBooks b;
        ASSERT_TRUE(b.file.ok());
        Document doc = journal(3, {journalLine("Rice", 1000, 200, 0)});
        doc.header.date = c.date;
        if (c.paid > 0)
            doc.payments = {{"CASH", c.paid, QString()}};
        ASSERT_TRUE(b.save(doc).saved) << c.dateText;
        const std::optional<Document> loaded = test::found(b.store.load(3));
        ASSERT_TRUE(loaded.has_value()) << c.dateText;
        EXPECT_EQ(loaded->header.date.toString(QStringLiteral("dd/MM/yyyy")), c.dateText);
        const double payment = money::rupees(loaded->payment.PAY_TOT_VL);
        // Zero is shown as a plain 0 without going through the formatter. If the formatter gives
        // no text, the empty string fails the comparison.
        EXPECT_EQ(payment > 0 ? format::groupedAmountText(payment, format::GroupedForm::Payment)
                                    .value_or(QString())
                              : QStringLiteral("0"),
                  c.paymentText)
            << c.dateText;
    }
}
