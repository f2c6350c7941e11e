/*
 * Checks what saveEditedBill leaves in the books when a purchase or a return is saved again: bill
 * rows, ledger postings, batch stock and refusals. A typical test builds a document with bill(),
 * stores it through DocumentStore or saveEditedBill, fetches it with recallForEdit, changes a
 * line, saves once more and then reads the tables directly. EditBooks sets up the data file, which
 * the engine reaches through test::programContext() and test::workingBooks(). A document from
 * bill() carries a footer, as in the edit windows; tests that want a bill of the entry window
 * reset the footer before the first save.
 */
#include "engine/books/ledger.h"
#include "engine/entry/bill_edit.h"
#include "engine/entry/bill_footer.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/edit_grid.h"
#include "engine/entry/number_text.h"
#include "engine/entry/totals.h"
#include "support/test_settings.h"
#include "support/ledger_fixture.h"
#include "support/made_masters.h"
#include "support/process_books.h"
#include "support/sale_books.h"
#include "support/store_rows.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::entry;

namespace {

const QDate kBillDate(2024, 7, 3);
// Passed to the saves so that the rows of two of them can be compared without the clock making a
// difference.
const QTime kTime(10, 30, 0);

// The sale's masters (Ravi Stores, a customer) and the purchase side's (Gupta Traders).
struct EditBooks : test::SaleBooks {
    // SaleBooks is built first and brings the sale side; the purchase accounts and products are
    // added on top. A constructor cannot use gtest's ASSERT macros, because they return from the
    // function, so the tests check file.ok() themselves before they go on.
    EditBooks()
    {
        test::addPurchaseAccounts(file);
        test::addProducts({"Rice", "Dal", "Oil"});
    }

    // Callers write the condition as SQL, with the quotes around names. Without one the condition
    // is true for the whole table.
    int count(const char* base, const QString& where = QStringLiteral("1 = 1"))
    {
        return test::rowCount(file, base, where);
    }
    // A picture of seven tables, taken before and after a save and compared as text. A change in a
    // table that is not listed here goes unnoticed by the tests that rely on it.
    QStringList purchaseRows()
    {
        return test::tableRows(
            file, {"PUR", "DPUR", "PSUND", "DNOTE_PUR", "LEDGER", "SCHEEMS", "SCHEEM_SL"});
    }
    // Rows are chosen by key, number and type together: a purchase and a sales return can share a
    // number, and one number can carry rows of several types.
    std::vector<books::Posting> postings(books::LedgerKey key, qint64 number, const char* type)
    {
        return test::storedPostings(file, key, number, type);
    }
};

// A purchase line as the entry window saves it: batch, unit, HSN, expiry and free goods.
Line boughtLine(const QString& item, double qty, double rate, double taxRate)
{
    Line l;
    l.ITEM = item;
    l.ICODE = item.left(3).toUpper();
    l.BATCH = QStringLiteral("B7");
    l.IST_UNIT = QStringLiteral("KG");
    l.HSN_CODE = QStringLiteral("1006");
    l.EXP_DT = QStringLiteral("12/26");
    // Free goods enter the stock but not the amount: 10 bought with these 2 give a STOCK of 12,
    // while the line is still worth 10 x 40 = 400.
    l.FREE_QTY = 2;
    l.BFD_RATE = rate;
    // setEditLine takes the amount as a value of its own and does not insist on quantity times
    // rate. Here it is their product; other tests pass a typed amount instead.
    setEditLine(l, qty, rate, editLineAmount(qty, rate), taxRate, QStringLiteral("SGST"));
    return l;
}

// The totals are not worked out for the given lines, so a test that reads d.totals before saving
// has to call calculate first. The sale type is the one boughtLine uses for its lines.
Document bill(qint64 number, const QString& party, std::vector<Line> lines)
{
    Document d = newEditDocument(number, kBillDate, 0);
    d.header.saleType = QStringLiteral("SGST");
    d.party.name = party;
    d.lines = std::move(lines);
    return d;
}

// Finds the account's first row, or null when it has none, which the tests also use to show that a
// row is absent. The pointer leads into the caller's vector, so the vector has to outlive it.
const books::Posting* rowOf(const std::vector<books::Posting>& rows, const QString& account)
{
    for (const books::Posting& p : rows)
        if (p.account == account)
            return &p;
    return nullptr;
}

}  // namespace

namespace {

// A stock product at `price` and 5 % tax, in `unit`, saved by the product master.
void addGrocery(const char* code, const char* name, double price, const char* hsn, const char* unit)
{
    test::MadeProduct p = test::madeProduct(QString::fromLatin1(code), QString::fromLatin1(name));
    p.price = price;
    p.tax = 5;
    p.hsn = QString::fromLatin1(hsn);
    p.unit = QString::fromLatin1(unit);
    test::putProduct(p);
}

}  // namespace

// The bill is 10 x 40 = 400 with 5 per cent tax, so 420. The cases are nothing paid, paid in full,
// paid in part and overpaid. The party gets a row only for the difference between bill and
// payment, so a bill paid in full has none.
TEST(BillEditSave, ThePostingsBalanceWhateverIsPaid)
{
    const struct {
        double paid;  // -1: the net
        bool partyRow;
        bool paymentRow;
    } cases[] = {{0, true, false}, {-1, false, true}, {100, true, true}, {5000, true, true}};
    for (const auto& c : cases) {
        // Fresh books for each case, since the cases share bill number 5.
        EditBooks b;
        ASSERT_TRUE(b.file.ok());
        Document d = bill(5, "Gupta Traders", {boughtLine("Rice", 10, 40, 5)});
        // Has to run before NETTOT is read, because the -1 case pays exactly that net.
        calculate(d, kPurchaseKind);
        const double paid = c.paid < 0 ? d.totals.NETTOT : c.paid;
        // With nothing paid the bill carries no payment line at all, rather than one of 0.
        if (paid > 0)
            d.payments = {{"CASH", paid, QString()}};
        const SaveResult saved = saveEditedBill(test::programContext(), kPurchaseEdit, d, kTime);
        ASSERT_TRUE(saved.saved) << saved.message.toStdString();
        const auto rows = b.postings(books::LedgerKey::Purchase, 5, "PURCHASE");
        EXPECT_TRUE(books::balanced(rows)) << c.paid;
        EXPECT_EQ(rowOf(rows, "Gupta Traders") != nullptr, c.partyRow) << c.paid;
        EXPECT_EQ(rowOf(rows, "CASH") != nullptr, c.paymentRow) << c.paid;
        if (c.paid == 0) {
            EXPECT_EQ(rowOf(rows, "Gupta Traders")->credit, 420);
        }
        // Paying 5,000 on 420 turns the party's row round: in place of a credit of 420 there is a
        // debit of 4,580.
        if (c.paid == 5000) {
            EXPECT_EQ(rowOf(rows, "Gupta Traders")->debit, 5000 - 420) << "the excess";
        }
    }
}

// A posting of type CHALLAN is placed under the same key and number as the bill. The re-save must
// clear the old PURCHASE rows by type as well as by number, or this row would go with them.
TEST(BillEditSave, Bill7ReSavedWithALineFewerKeepsOnlyItsNewRowsAndTheChallanRow)
{
    EditBooks b;
    ASSERT_TRUE(b.file.ok());
    QSqlDatabase db = b.file.db();
    ASSERT_TRUE(books::writePostings(test::workingBooks(),
                                     {books::LedgerKey::Purchase, 7, "CHALLAN"},
                                     {{kBillDate, "Stock Journal", 40, 0}}));
    Document entry =
        bill(7, "Gupta Traders", {boughtLine("Rice", 10, 40, 5), boughtLine("Dal", 5, 90, 12)});
    entry.footer.reset();
    ASSERT_TRUE(DocumentStore(kPurchaseKind, test::programContext()).save(entry, kTime).saved);
    // Without a tax row from the first save, the later check that CGST is not doubled would prove
    // little.
    ASSERT_GT(b.count("LEDGER", "ETYPE = 'PURCHASE' AND NAME = 'CGST'"), 0);

    db::Result<Recall<Document>> r = recallForEdit(test::workingBooks(), kPurchaseEdit, 7);
    ASSERT_TRUE(r && r->document);
    // Takes out Dal, which was 5 x 90 = 450 plus 12 per cent. What stays is Rice at 400 plus 20 of
    // tax, the 420 expected below.
    r->document->lines.pop_back();
    const SaveResult saved =
        saveEditedBill(test::programContext(), kPurchaseEdit, *r->document, kTime);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    EXPECT_EQ(b.count("PUR"), 1);
    EXPECT_EQ(b.count("PUR", "ITEM = 'Dal'"), 0);
    const auto rows = b.postings(books::LedgerKey::Purchase, 7, "PURCHASE");
    EXPECT_EQ(b.count("LEDGER", "ETYPE = 'PURCHASE' AND PBILL_NO = 7"), int(rows.size()));
    EXPECT_EQ(b.count("LEDGER", "ETYPE = 'PURCHASE' AND NAME = 'CGST'"), 1) << "no doubled row";
    EXPECT_EQ(rowOf(rows, "Gupta Traders")->credit, 420);
    EXPECT_EQ(b.count("LEDGER", "ETYPE = 'CHALLAN' AND PBILL_NO = 7"), 1);
    EXPECT_EQ(b.stock("Dal", "PUR", "B7"), 0) << "the dropped line's stock goes back";
}

// Two rows are planted beside the return. The one of type SALES RETURN has the same key and must
// give way to the SALE RET rows of the re-save; the purchase posting shares only the number 4 and
// must stay.
TEST(BillEditSave, ASalesReturnReSavedKeepsOneSetOfPostingsUnderItsOwnType)
{
    EditBooks b;
    ASSERT_TRUE(b.file.ok());
    QSqlDatabase db = b.file.db();
    Document entry = bill(4, "Ravi Stores", {test::saleLine("Pen", 2, 10, 5)});
    entry.footer.reset();
    ASSERT_TRUE(DocumentStore(kSalesReturnKind, test::programContext()).save(entry, kTime).saved);
    ASSERT_TRUE(books::writePostings(test::workingBooks(),
                                     {books::LedgerKey::SaleReturn, 4, "SALES RETURN"},
                                     {{kBillDate, "Ravi Stores", 0, 21}}));
    ASSERT_TRUE(books::writePostings(test::workingBooks(),
                                     {books::LedgerKey::Purchase, 4, "PURCHASE"},
                                     {{kBillDate, "Gupta Traders", 0, 50}}));

    db::Result<Recall<Document>> r = recallForEdit(test::workingBooks(), kSalesReturnEdit, 4);
    ASSERT_TRUE(r && r->document);
    // The line grows from 20 to 30 before tax, so the second save has new figures to post.
    setEditLine(r->document->lines[0], 3, 10, 30, 5, r->document->header.saleType);
    const SaveResult saved =
        saveEditedBill(test::programContext(), kSalesReturnEdit, *r->document, kTime);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    const auto rows = b.postings(books::LedgerKey::SaleReturn, 4, "SALE RET");
    EXPECT_TRUE(books::balanced(rows));
    // Counts by number without a type, so a leftover row of another type under this number would
    // make the two sides differ.
    EXPECT_EQ(b.count("LEDGER", "SRBILL_NO = 4"), int(rows.size()));
    EXPECT_EQ(b.count("LEDGER", "ETYPE = 'SALES RETURN'"), 0);
    EXPECT_EQ(b.count("LEDGER", "ETYPE = 'PURCHASE' AND PBILL_NO = 4"), 1)
        << "another kind's row of the same number stays";
}

// The party's name holds an apostrophe and an ampersand, so the test also covers writing such a
// name to the database and reading it back.
TEST(BillEditSave, TheRewriteKeepsWhatTheWindowDoesNotShow)
{
    EditBooks b;
    ASSERT_TRUE(b.file.ok());
    test::addAccount(b.file, QStringLiteral("D'Souza & Sons"), 0, 0,
                     QStringLiteral("Sundry Creditors"), QStringLiteral("D"));
    Document entry = bill(9, "D'Souza & Sons", {boughtLine("Rice", 10, 40, 5)});
    entry.party.PARTY_GSTIN = QStringLiteral("29ABCDE1234F1Z5");
    entry.party.address = {QStringLiteral("4 Mandi Road"), QStringLiteral("Gate 2"),
                           QStringLiteral("Hubballi")};
    entry.footer.reset();
    ASSERT_TRUE(DocumentStore(kPurchaseKind, test::programContext()).save(entry, kTime).saved);
    // PUR counts the bought quantity only; the 2 free units are not in it.
    EXPECT_EQ(b.stock("Rice", "PUR", "B7"), 10);

    db::Result<Recall<Document>> r = recallForEdit(test::workingBooks(), kPurchaseEdit, 9);
    ASSERT_TRUE(r && r->document);
    // 1,234 is not 12 x 40 = 480, so the check on AMOUNT shows that the typed amount is stored and
    // not worked out again from quantity and rate.
    const double typed = filteredNumber(QStringLiteral("1,234.00"));
    setEditLine(r->document->lines[0], 12, 40, typed, 5, r->document->header.saleType);
    ASSERT_TRUE(saveEditedBill(test::programContext(), kPurchaseEdit, *r->document, kTime).saved);

    const db::Result<Recall<Document>> again =
        recallForEdit(test::workingBooks(), kPurchaseEdit, 9);
    ASSERT_TRUE(again && again->document);
    const Line& l = again->document->lines.at(0);
    EXPECT_EQ(l.AMOUNT, 1234);
    EXPECT_EQ(l.HSN_CODE, "1006");
    EXPECT_EQ(l.IST_UNIT, "KG");
    EXPECT_EQ(l.BATCH, "B7");
    EXPECT_EQ(l.EXP_DT, "12/26");
    EXPECT_EQ(l.FREE_QTY, 2);
    // Compares the whole party with the first recall. The two checks after it tie the name and an
    // address line to the values entered above, in case both recalls were wrong in the same way.
    EXPECT_EQ(again->document->party, r->document->party);
    EXPECT_EQ(again->document->party.name, "D'Souza & Sons");
    EXPECT_EQ(again->document->party.address[1], "Gate 2");
    EXPECT_EQ(b.stock("Rice", "PUR", "B7"), 12) << "the batch follows the new quantity";
}

// The recall has to bring back whatever the save needs: a value dropped or rounded on the way
// would change a row at the second save. Discount, tax, freight, note and a part payment are
// filled in so that they take part in the round trip.
TEST(BillEditSave, SaveRecallSaveLeavesEveryTableAsItWasAndFreightKeepsTheNet)
{
    EditBooks b;
    ASSERT_TRUE(b.file.ok());
    Document d =
        bill(3, "Gupta Traders", {boughtLine("Rice", 10, 40, 5), boughtLine("Dal", 1, 90, 0)});
    d.footer->DISP = 5;
    d.footer->TX_PER = 2;
    d.footer->frpm = QStringLiteral("+");
    d.footer->framt = 75;
    d.footer->noteS = QStringLiteral("CHQ 1182");
    d.payments = {{"CASH", 100, QString()}};
    ASSERT_TRUE(saveEditedBill(test::programContext(), kPurchaseEdit, d, kTime).saved);
    // Read before the second save. It needs no WHERE, because bill 3 is the only purchase saved
    // here.
    const QString net =
        b.file.scalar(QStringLiteral("SELECT NET_AMOUNT FROM %1").arg(db::yt("DPUR"))).toString();
    const QStringList first = b.purchaseRows();

    const db::Result<Recall<Document>> r = recallForEdit(test::workingBooks(), kPurchaseEdit, 3);
    ASSERT_TRUE(r && r->document);
    EXPECT_EQ(r->document->footer->framt, 75);
    ASSERT_TRUE(saveEditedBill(test::programContext(), kPurchaseEdit, *r->document, kTime).saved);
    EXPECT_EQ(b.purchaseRows(), first);
    // The footer worked out afresh from the recalled bill has to give the net that the first save
    // stored.
    EXPECT_EQ(net, QString::number(editFooter(*r->document).NETAMT));
}

// Bill 6 is already stored with 1 unit, and the refused bills carry 2 under the same number. A
// save that removed the old rows before refusing, or wrote new ones, would show in the comparison
// at the end.
TEST(BillEditSave, RefusalsWriteNothing)
{
    EditBooks b;
    ASSERT_TRUE(b.file.ok());
    ASSERT_TRUE(saveEditedBill(test::programContext(), kPurchaseEdit,
                               bill(6, "Gupta Traders", {boughtLine("Rice", 1, 40, 0)}), kTime)
                    .saved);
    const QStringList before = b.purchaseRows();

    Document noDate = bill(6, "Gupta Traders", {boughtLine("Rice", 2, 40, 0)});
    noDate.header.date = QDate();  // the empty mask
    Document feb31 = noDate;
    // A QDate for 31 February is invalid, just like the empty one, and gets the same answer.
    feb31.header.date = QDate(2024, 2, 31);
    Document cancelled = bill(6, "Gupta Traders", {boughtLine("Rice", 2, 40, 0)});
    // The date is good here; a cancelled bill is turned away with the same message.
    cancelled.state = DocState::Cancelled;
    Document typedName = bill(6, "Somebody New", {boughtLine("Rice", 2, 40, 0)});
    // Nothing is paid, so 2 x 40 = 80 stays due. Dues need an account, and a typed name of kind
    // Others does not bring one.
    typedName.party.kind = PartyKind::Others;
    const struct {
        const Document* doc;
        const char* message;
    } cases[] = {{&noDate, kDateNotCorrect},
                 {&feb31, kDateNotCorrect},
                 {&cancelled, kDateNotCorrect},
                 {&typedName, kPurchaseKind.payment.duesNeedAccount}};
    for (const auto& c : cases) {
        const SaveResult r = saveEditedBill(test::programContext(), kPurchaseEdit, *c.doc, kTime);
        EXPECT_FALSE(r.saved);
        EXPECT_EQ(r.message, QString::fromLatin1(c.message));
    }
    EXPECT_EQ(b.purchaseRows(), before);
}

TEST(BillEditSave, AFailureOfTheLedgerLeavesEveryTableAndNamesTheBill)
{
    EditBooks b;
    ASSERT_TRUE(b.file.ok());
    ASSERT_TRUE(saveEditedBill(test::programContext(), kPurchaseEdit,
                               bill(7, "Gupta Traders", {boughtLine("Rice", 1, 40, 5)}), kTime)
                    .saved);
    const QStringList before = b.purchaseRows();
    // Added after the first save, which it would have stopped as well. In SQLite, RAISE(ABORT)
    // undoes only the statement that fired it, so rows written earlier in the same save stay until
    // the save itself rolls back. The comparison of the tables below depends on that rollback.
    b.file.exec(QStringLiteral("CREATE TRIGGER fail_ledger BEFORE INSERT ON %1 WHEN NEW.NAME = "
                               "'Gupta Traders' BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                    .arg(db::yt("LEDGER")));
    db::Result<Recall<Document>> r = recallForEdit(test::workingBooks(), kPurchaseEdit, 7);
    setEditLine(r->document->lines[0], 9, 40, 360, 5, r->document->header.saleType);
    const SaveResult failed =
        saveEditedBill(test::programContext(), kPurchaseEdit, *r->document, kTime);
    EXPECT_FALSE(failed.saved);
    EXPECT_TRUE(failed.message.startsWith("ERROR PURCHASE BILL NO 7 IS NOT SAVED"))
        << failed.message.toStdString();
    // The message has to carry the database's reason as well as the bill's number; here the reason
    // is the trigger's text.
    EXPECT_TRUE(failed.message.contains("disk full"));
    EXPECT_EQ(b.purchaseRows(), before);
}

TEST(BillEditSave, AProductPickedOverAFilledRowStartsAFreshLineAndTheStockFollows)
{
    EditBooks b;
    ASSERT_TRUE(b.file.ok());
    // takeEditProduct fills a line from the product master, so the rate, HSN code and unit
    // expected below are the ones saved here.
    addGrocery("RI", "Rice", 40, "1006", "KG");
    addGrocery("OIL", "Oil", 150, "1508", "LTR");
    Line rice = boughtLine("Rice", 10, 40, 5);
    // A batch of its own keeps the rice apart from the Dal line, which stays in B7.
    rice.BATCH = QStringLiteral("R1");
    Document entry = bill(8, "Gupta Traders", {rice, boughtLine("Dal", 5, 90, 5)});
    entry.footer.reset();
    calculate(entry, kPurchaseKind);
    ASSERT_TRUE(DocumentStore(kPurchaseKind, test::programContext()).save(entry, kTime).saved);
    ASSERT_EQ(b.stock("Rice", "STOCK", "R1"), 12) << "10 and 2 free";

    db::Result<Recall<Document>> r = recallForEdit(test::workingBooks(), kPurchaseEdit, 8);
    ASSERT_TRUE(r && r->document);
    // Rows are counted from 1, so row 1 is lines[0], the rice. Its batch, expiry and free goods
    // must not stay on the line, or the save would book the oil under the rice's batch.
    ASSERT_EQ(takeEditProduct(test::workingBooks(), *r->document, 1, QStringLiteral("OIL")), true);
    // Typing the quantity works the amount out from the master's rate: 4 x 150 = 600.
    takeEditCell(*r->document, 1, EditColumn::Quantity, QStringLiteral("4"));
    const Line& oil = r->document->lines[0];
    EXPECT_EQ(oil.ITEM, "Oil");
    EXPECT_EQ(oil.HSN_CODE, "1508");
    EXPECT_EQ(oil.IST_UNIT, "LTR");
    EXPECT_EQ(oil.BATCH, "");
    EXPECT_EQ(oil.EXP_DT, "");
    EXPECT_EQ(oil.FREE_QTY, 0);
    EXPECT_EQ(oil.AMOUNT, 600);
    const SaveResult saved =
        saveEditedBill(test::programContext(), kPurchaseEdit, *r->document, kTime);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();

    // Every batch row of both products against what the stored lines bring in.
    for (const char* item : {"Rice", "Oil"}) {
        // The columns come back joined with '|' in the order selected: after the split c[0] is the
        // batch, c[1] the opening balance, c[2] PUR, c[3] PUR_FREE and c[4] STOCK.
        const QStringList batches = test::queryRows(
            b.file.db(),
            QStringLiteral("SELECT BATCH, OP_BAL, PUR, PUR_FREE, STOCK FROM %1 WHERE SG_NAME = ?")
                .arg(db::yt("SCHEEMS")),
            {QString::fromLatin1(item)});
        double bought = 0;
        for (const QString& row : batches) {
            const QStringList c = row.split(u'|');
            const QVariantList key{QString::fromLatin1(item), c[0]};
            // SUM over no rows is NULL in SQL, and COALESCE turns it into 0. Batch R1 needs this:
            // once the rice line is replaced, PUR holds no row for it.
            const double qty = b.file
                                   .scalar(QStringLiteral("SELECT COALESCE(SUM(QTY), 0) FROM %1 "
                                                          "WHERE ITEM = ? AND D_batch = ?")
                                               .arg(db::yt("PUR")),
                                           key)
                                   .toDouble();
            // DIT_SL holds the line's free goods, the part that PUR_FREE counts in the batch.
            const double free = b.file
                                    .scalar(QStringLiteral("SELECT COALESCE(SUM(DIT_SL), 0) FROM "
                                                           "%1 WHERE ITEM = ? AND D_batch = ?")
                                                .arg(db::yt("PUR")),
                                            key)
                                    .toDouble();
            EXPECT_EQ(c[2].toDouble(), qty) << item << " " << c[0].toStdString();
            EXPECT_EQ(c[3].toDouble(), free) << item << " " << c[0].toStdString();
            EXPECT_EQ(c[4].toDouble(), c[1].toDouble() + qty + free) << item;
            bought += qty + free;
        }
        // Rice must come to 0, since its 12 went back, and Oil to the 4 typed. The sum also
        // catches a query that finds no batch of Oil, when the loop above would have checked
        // nothing.
        EXPECT_EQ(bought, std::string(item) == "Oil" ? 4 : 0) << item;
    }
}

TEST(BillEditSave, TheFooterNetsInWholeRupeesAndTheRoundingGoesToRoundOff)
{
    EditBooks b;
    ASSERT_TRUE(b.file.ok());
    // 2,960 at 12 per cent: 355.20 of GST, a net of 3,315.
    Document d = bill(4, "Gupta Traders", {boughtLine("Rice", 74, 40, 12)});
    ASSERT_TRUE(saveEditedBill(test::programContext(), kPurchaseEdit, d, kTime).saved);
    const auto rows = b.postings(books::LedgerKey::Purchase, 4, "PURCHASE");
    ASSERT_NE(rowOf(rows, "Purchase Account"), nullptr);
    // The debits are 2,960 + 177.60 + 177.60 = 3,315.20 against the party's credit of 3,315. The
    // missing 0.20 is the Round Off credit, without which the rows would not balance.
    EXPECT_EQ(rowOf(rows, "Purchase Account")->debit, 2960);
    EXPECT_EQ(rowOf(rows, "CGST")->debit, 177.6);
    EXPECT_EQ(rowOf(rows, "Gupta Traders")->credit, 3315);
    ASSERT_NE(rowOf(rows, "Round Off"), nullptr);
    EXPECT_EQ(rowOf(rows, "Round Off")->credit, 0.2);
    EXPECT_TRUE(books::balanced(rows));

    // Three roundings down pass a rupee (253.44, 5.10 and 18.48 make 276 of 277.02): the rupee
    // stays with the goods and the save goes through.
    Document rounded =
        bill(6, "Gupta Traders", {boughtLine("Rice", 1, 102, 5), boughtLine("Dal", 1, 154, 12)});
    rounded.footer->DISP = 1;
    const SaveResult saved = saveEditedBill(test::programContext(), kPurchaseEdit, rounded, kTime);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    const auto roundedRows = b.postings(books::LedgerKey::Purchase, 6, "PURCHASE");
    EXPECT_TRUE(books::balanced(roundedRows));
    EXPECT_EQ(rowOf(roundedRows, "Gupta Traders")->credit, 276);
    // 256 less 1 per cent is 253.44, and one rupee of the 1.02 lost in rounding is taken from it.
    // That leaves 252.44 + 5.10 + 18.48 = 276.02, so only 0.02 goes to Round Off.
    EXPECT_EQ(rowOf(roundedRows, "Purchase Account")->debit, 252.44);
    ASSERT_NE(rowOf(roundedRows, "Round Off"), nullptr);
    EXPECT_EQ(rowOf(roundedRows, "Round Off")->credit, 0.02);

    // The entry kind posts the same bill alike.
    Document entry = bill(5, "Gupta Traders", {boughtLine("Rice", 74, 40, 12)});
    entry.footer.reset();
    calculate(entry, kPurchaseKind);
    ASSERT_TRUE(DocumentStore(kPurchaseKind, test::programContext()).save(entry, kTime).saved);
    const auto entered = b.postings(books::LedgerKey::Purchase, 5, "PURCHASE");
    // Has to stop the test on a mismatch, because the loop indexes both lists with the same i.
    // Rows are compared in place, so both ways of saving must also post in the same order.
    ASSERT_EQ(entered.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(entered[i].account, rows[i].account);
        EXPECT_EQ(entered[i].debit, rows[i].debit) << rows[i].account.toStdString();
        EXPECT_EQ(entered[i].credit, rows[i].credit) << rows[i].account.toStdString();
    }
}

TEST(BillEditSave, AProductTypedIntoAPurchaseReturnRowTakesItsOnlyBatchAndTheStockFollows)
{
    EditBooks b;
    ASSERT_TRUE(b.file.ok());
    addGrocery("OIL", "Oil", 150, "1508", "LTR");
    Line oil = boughtLine("Oil", 3000, 150, 5);
    // Without free goods the batch starts at exactly 3,000.
    oil.FREE_QTY = 0;
    oil.BATCH = QStringLiteral("O1");
    Document bought = bill(8, "Gupta Traders", {oil});
    bought.footer.reset();
    calculate(bought, kPurchaseKind);
    ASSERT_TRUE(DocumentStore(kPurchaseKind, test::programContext()).save(bought, kTime).saved);

    Document back = bill(1, "Gupta Traders", {});
    // The bill has no lines yet; taking a product into row 1 creates the first. The return's kind
    // is passed as well, and the line comes back with O1, the one batch of oil in stock.
    ASSERT_EQ(takeEditProduct(test::workingBooks(), back, 1, QStringLiteral("OIL"), nullptr,
                              &kPurchaseReturnKind),
              true);
    takeEditCell(back, 1, EditColumn::Quantity, QStringLiteral("4"));
    EXPECT_EQ(back.lines[0].BATCH, "O1");
    EXPECT_EQ(back.lines[0].AMOUNT, 600) << "the master's rate stays the line's";
    const SaveResult saved =
        saveEditedBill(test::programContext(), kPurchaseReturnEdit, back, kTime);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    // A purchase return takes goods out of the batch: 3,000 - 4.
    EXPECT_EQ(b.stock("Oil", "STOCK", "O1"), 2996);

    // With two batches in stock there is no batch to take: the save names the row.
    test::addBatch(b.file, QStringLiteral("Oil"), QStringLiteral("O2"), 50);
    Document again = bill(2, "Gupta Traders", {});
    ASSERT_EQ(takeEditProduct(test::workingBooks(), again, 1, QStringLiteral("OIL"), nullptr,
                              &kPurchaseReturnKind),
              true);
    takeEditCell(again, 1, EditColumn::Quantity, QStringLiteral("4"));
    EXPECT_EQ(again.lines[0].BATCH, "");
    const SaveResult refused =
        saveEditedBill(test::programContext(), kPurchaseReturnEdit, again, kTime);
    EXPECT_FALSE(refused.saved);
    EXPECT_TRUE(refused.message.contains("ROW 1: PICK A BATCH OF OIL"))
        << refused.message.toStdString();
}
