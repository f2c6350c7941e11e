// The stock journal out (breakage, expiry, challan): a row of the kind table on the entry core
// with the sale's totals, and its store (numbering, rows, batches out, challan postings, order
// link, serials, delete, recall).

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/books/ledger.h"
#include "engine/db/database.h"
#include "engine/entry/bill_rows.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/doc_serials.h"
#include "engine/entry/document_store.h"
#include "engine/entry/number_text.h"
#include "engine/entry/totals.h"
#include "engine/registers/lists/voucher_list.h"
#include "support/found.h"
#include "support/test_settings.h"
#include "support/ledger_fixture.h"
#include "support/process_books.h"
#include "support/recalled_documents.h"
#include "support/sale_books.h"
#include "support/store_rows.h"
#include "support/stored_orders.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

using namespace lekha;
using namespace lekha::entry;
using lekha::test::saleBill;
using lekha::test::saleLine;

namespace {

// The sale's masters (Ravi Stores; Pen, Book, Ink with 100 in B1), the cash and sales accounts,
// and the store of the stock journal out.
struct OutBooks : test::SaleBooks {
    // The SaleBooks base is built before this member, so the store starts on books that already
    // hold the masters. The inherited save() writes sales and put() writes journal entries, both
    // into the same file, which lets a test set one beside the other.
    DocumentStore out{kStockOutKind, test::workingBooks()};

    // Saved entries post to "Sales Account", and payments name "CASH", so both accounts have to
    // exist before a test's first save.
    OutBooks()
    {
        for (const auto& [name, group] :
             {std::pair{"CASH", "Cash in Hands"}, std::pair{"Sales Account", "Sales Account"}})
            test::addAccount(file, QString::fromLatin1(name), 0, 0, QString::fromLatin1(group),
                             QStringLiteral("D"));
    }

    // The table name goes through db::yt, but the condition is pasted into the SQL as it stands,
    // so a caller quotes its own text values. Left out, "1 = 1" counts the whole table.
    int count(const char* base, const QString& where = QStringLiteral("1 = 1"))
    {
        return file
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2")
                        .arg(db::yt(QString::fromLatin1(base)), where))
            .toInt();
    }

    // The snapshot that the refusal and round-trip tests compare before and after. A write to a
    // table missing from this list would go unnoticed by them, so a table the store begins to
    // write belongs here too.
    QStringList rows()
    {
        return test::tableRows(file, {"ST_RET", "ST_DRET", "ST_retsund", "DNOTE_ST_RET", "LEDGER",
                                      "SCHEEMS", "SCHEEM_SL", "KOT", "SALES"});
    }

    // An entry shares LedgerKey::Sale with the sales and is told apart by "CHALLAN", so a sale of
    // the same number does not mix into the result.
    std::vector<books::Posting> postings(qint64 number)
    {
        QSqlDatabase db = file.db();
        return books::readPostings(test::workingBooks(),
                                   {books::LedgerKey::Sale, number, "CHALLAN"})
            .value();
    }

    // The time is fixed, so saving the same document twice cannot give rows that differ by the
    // clock.
    SaveResult put(const Document& doc) { return out.save(doc, test::kSaleTime); }
};

// The party and the date come from saleBill. The remark travels in header.partyBill, the field
// that the recall tests read back and that marks an entry cancelled. The type given here is the
// document's; a line's own type is a separate argument of saleLine.
Document outEntry(qint64 number, std::vector<Line> lines, const QString& type = "BREAKAGE")
{
    Document d = saleBill(number, std::move(lines), type);
    d.header.partyBill = QStringLiteral("broken in transit");
    return d;
}

}  // namespace

TEST(StockOutNumbering, IsTheHighestPlusOneAndATakenNumberMovesOn)
{
    OutBooks b;
    ASSERT_TRUE(b.file.ok());
    EXPECT_EQ(b.out.nextNumber(), 1);
    // The row is written past the store, as a bare line numbered 41, so the next number can come
    // from nowhere but the table: 41 + 1 = 42.
    b.file.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, SL, ITEM, QTY, DIT_SL) "
                               "VALUES (41, 1, 'Old', 0, 0)")
                    .arg(db::yt("ST_RET")));
    EXPECT_EQ(b.out.nextNumber(), 42);
    // This is a new document, not a recalled one, so the taken number 41 is not overwritten: the
    // entry moves to 42, and the message tells the user although the save succeeded.
    const SaveResult moved = b.put(outEntry(41, {saleLine("Pen", 1, 10, 0)}));
    ASSERT_TRUE(moved.saved) << moved.message.toStdString();
    EXPECT_EQ(moved.document.header.number, 42);
    EXPECT_EQ(moved.message, QString::fromLatin1(kSavedAsNumber) + "42");
    EXPECT_EQ(b.count("ST_RET", "BILL_NO = 41 AND ITEM = 'Old'"), 1);
}

TEST(StockOutStore, RowsFollowTheDocumentAndTheBatchesGoOutByQuantityAndFree)
{
    OutBooks b;
    ASSERT_TRUE(b.file.ok());
    // Quantity 2 and 1 free make 3 pieces out of the batch of 100, which leaves 97. The tooth
    // number is set on this line alone, to show what the other two store without one.
    Line pen = saleLine("Pen", 2, 10, 5);
    pen.FREE_QTY = 1;
    pen.tooth_no = QStringLiteral("M 12");
    Document doc = outEntry(3, {pen, saleLine("Book", 4, 1250, 12), saleLine("Ink", 1, 20, 0)});
    const SaveResult saved = b.put(doc);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    EXPECT_EQ(b.stock("Pen", "D_QTY_OUT"), 3) << "quantity + free";
    EXPECT_EQ(b.stock("Pen"), 97);
    EXPECT_EQ(b.stock("Book", "D_QTY_OUT"), 4);
    EXPECT_EQ(b.count("ST_DRET", "BILL_NO = 3 AND D_SALES_TY = 'BREAKAGE'"), 1);
    EXPECT_EQ(b.count("DNOTE_ST_RET", "BILL_NO = 3"), 1);
    QSqlQuery q(b.file.db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT SL, ICODE, RATE, TAX, DIT_SL, D_SPARE1, D_SPARE2, "
                                      "d_tooth_no, DCLASS FROM %1 ORDER BY SL")
                           .arg(db::yt("ST_RET"))));
    int sl = 0;
    // Indexed by SL - 1, which works because the query is ordered by SL and the loop checks that
    // SL runs 1, 2, 3 without a gap.
    const double rates[] = {10, 1250, 20};
    const double taxes[] = {5, 12, 0};
    while (q.next()) {
        ++sl;
        EXPECT_EQ(q.value(0).toInt(), sl);
        EXPECT_EQ(q.value(1).toString(), "") << "an entry keeps no product code";
        EXPECT_EQ(q.value(2).toDouble(), rates[sl - 1]);
        EXPECT_EQ(q.value(3).toDouble(), taxes[sl - 1]);
        // DIT_SL is 1 just on the Pen line, the one with a free quantity. The unused text columns
        // below hold a single blank, not an empty text, and a reader of these rows has to expect
        // that.
        EXPECT_EQ(q.value(4).toDouble(), sl == 1 ? 1 : 0);
        EXPECT_EQ(q.value(5).toString(), " ");
        EXPECT_EQ(q.value(6).toString(), " ");
        EXPECT_EQ(q.value(7).toString(), sl == 1 ? "M 12" : " ");
        EXPECT_EQ(q.value(8).toString(), "BREAKAGE");
    }
    // Without this count an empty result would pass, since the expectations above sit inside the
    // loop.
    EXPECT_EQ(sl, 3);

    // Lines 1-3, an empty 4th, a 5th: the rows end at the empty one.
    Document gap = outEntry(4, {saleLine("Pen", 1, 10, 5), saleLine("Book", 1, 10, 5),
                                saleLine("Ink", 1, 10, 5), Line{}, saleLine("Pen", 9, 10, 5)});
    ASSERT_TRUE(b.put(gap).saved);
    // The Pen line of 9 behind the gap is left out of the batches as well: once entry 3 has moved
    // away, B1 shows 1 out, not 10.
    EXPECT_EQ(b.count("ST_RET", "BILL_NO = 4"), 3);

    // A changed entry recounts the batches of its old and new lines; a delete gives them back.
    Document changed = test::loaded(b.out.load(3));
    // The document was recalled, so saving it replaces entry 3 instead of taking a new number. B1
    // goes from 4 out (3 of entry 3, 1 of entry 4) to 1, and B2 takes the 3. Recounting just the
    // new batch would leave B1 at 4.
    changed.lines[0].BATCH = QStringLiteral("B2");
    b.batch("Pen", "B2", 10);
    ASSERT_TRUE(b.put(changed).saved);
    EXPECT_EQ(b.stock("Pen", "D_QTY_OUT"), 1) << "entry 4 only";
    EXPECT_EQ(b.stock("Pen", "D_QTY_OUT", "B2"), 3);
    ASSERT_TRUE(b.out.remove(3, "ADM").done);
    EXPECT_EQ(b.stock("Pen", "D_QTY_OUT", "B2"), 0);
    EXPECT_EQ(b.stock("Pen", "STOCK", "B2"), 10);
}

TEST(StockOutStore, EveryLineCarriesTheRemarkAsTypedAndNeitherACodeNorAnOrder)
{
    OutBooks b;
    ASSERT_TRUE(b.file.ok());
    // The remark is kept as typed, blanks and apostrophes included, and an empty one is stored as
    // a single blank. The order number is trimmed instead: "  12 " becomes "12", and blanks alone
    // become an empty text.
    const struct {
        qint64 number;
        const char* remark;
        const char* order;
        const char* storedRemark;
        const char* storedOrder;
    } cases[] = {
        {3, "D'Souza's breakage", "", "D'Souza's breakage", ""},
        {4, "", "  12 ", " ", "12"},
        {5, "  two  blanks ", "   ", "  two  blanks ", ""},
    };
    for (const auto& c : cases) {
        Document doc = outEntry(c.number, {saleLine("Pen", 1, 10, 5), saleLine("Book", 2, 20, 5)});
        doc.header.partyBill = QString::fromUtf8(c.remark);
        doc.header.orderNumber = QString::fromLatin1(c.order);
        ASSERT_TRUE(b.put(doc).saved) << c.number;
        // typeof is read beside each value because a NULL would otherwise look the same as an
        // empty text once it is turned into a string.
        const QStringList rows = test::queryRows(
            b.file.db(),
            QStringLiteral("SELECT typeof(BL_REM), BL_REM, typeof(ICODE), ICODE, typeof(D_OD_NO), "
                           "D_OD_NO FROM %1 WHERE BILL_NO = ? ORDER BY SL")
                .arg(db::yt("ST_RET")),
            {c.number});
        // The empty place between the second and third "text" is ICODE. The same row is wanted
        // twice, since both lines of an entry carry the remark and the order number.
        const QString want =
            QStringLiteral("text|%1|text||text|%2")
                .arg(QString::fromUtf8(c.storedRemark), QString::fromLatin1(c.storedOrder));
        EXPECT_EQ(rows, QStringList({want, want})) << c.number;
    }

    // The list of entries shows the remark beside the number.
    const db::Books books = test::workingBooks();
    // Both ends of the period are the sale date, the day of all three entries, so entry 3 comes
    // first in the list.
    const registers::VoucherList list = registers::voucherList(
        books, kStockOutKind, {test::kSaleDate, test::kSaleDate}, {}, {}, true);
    ASSERT_FALSE(list.list.sheet.rows.empty());
    EXPECT_EQ(list.list.sheet.rows.cell(0, 1), "D'Souza's breakage   3");
}

TEST(StockOutRecall, AnEntrySavedWithTheRemarkCancelComesBackCancelled)
{
    OutBooks b;
    ASSERT_TRUE(b.file.ok());
    Document doc = outEntry(3, {saleLine("Pen", 1, 10, 5)});
    doc.header.partyBill = QStringLiteral("CANCEL");
    ASSERT_TRUE(b.put(doc).saved);
    const db::Result<std::optional<Document>> loaded = b.out.load(3);
    // The outer check is for the read itself and the inner one for an entry being found; both must
    // hold before the document is taken out with **loaded.
    ASSERT_TRUE(loaded && *loaded);
    // No separate flag was set: the state comes from the remark alone, which is why the remark
    // must also come back unchanged below.
    EXPECT_EQ((*loaded)->state, DocState::Cancelled);
    EXPECT_EQ(test::recallMessage(kStockOutKind, 3), kBillCancelled);
    EXPECT_EQ((*loaded)->header.partyBill, "CANCEL");
    const QStringList before = b.rows();
    // A cancelled document cannot be saved again, not even unchanged, and the attempt leaves the
    // stored rows as they were.
    EXPECT_FALSE(b.put(**loaded).saved);
    EXPECT_EQ(b.rows(), before);

    // Any other remark, "cancel" in small letters among them, leaves the entry open.
    doc.header.number = 4;
    doc.header.partyBill = QStringLiteral("cancel");
    ASSERT_TRUE(b.put(doc).saved);
    EXPECT_EQ(test::loaded(b.out.load(4)).state, DocState::Loaded);
}

TEST(StockOutRecall, AnOlderFilesEntriesTakeTheirRemarkIntoTheirLines)
{
    OutBooks b;
    ASSERT_TRUE(b.file.ok());
    Document doc = outEntry(3, {saleLine("Pen", 1, 10, 5), saleLine("Book", 1, 10, 5)});
    doc.header.partyBill = QStringLiteral("CANCEL");
    ASSERT_TRUE(b.put(doc).saved);
    doc.header.number = 4;
    doc.header.partyBill.clear();
    ASSERT_TRUE(b.put(doc).saved);
    // An older build left the remark out of the lines.
    b.file.exec(QStringLiteral("UPDATE %1 SET BL_REM = ' '").arg(db::yt("ST_RET")));
    // Setting the version back makes the next open run its upgrade step again. With the lines
    // blanked, the remark has to come from where the entry keeps it outside them: entry 3 gets
    // CANCEL on both lines, and entry 4, saved without a remark, keeps its blank.
    b.file.exec("UPDATE schema_version SET version = 21");
    db::close();
    ASSERT_EQ(test::told(db::open(b.file.path())), QString());
    EXPECT_EQ(test::queryRows(b.file.db(), QStringLiteral("SELECT BILL_NO, BL_REM FROM %1 ORDER BY "
                                                          "BILL_NO, SL")
                                               .arg(db::yt("ST_RET"))),
              QStringList({"3|CANCEL", "3|CANCEL", "4| ", "4| "}));
    // A new store is built here because b.out was made on the books as they were before
    // db::close(). The state Cancelled shows that the upgraded lines read like those of a fresh
    // entry.
    EXPECT_EQ(test::loaded(DocumentStore(kStockOutKind, test::programContext()).load(3)).state,
              DocState::Cancelled);
}

TEST(StockOutStore, RefusesWithItsTextAndWritesNothing)
{
    OutBooks b;
    ASSERT_TRUE(b.file.ok());
    ASSERT_TRUE(b.put(outEntry(4, {saleLine("Pen", 3, 10, 5)})).saved);
    // Cancelled as an older program cancelled it: the remark on its lines.
    b.file.exec(QStringLiteral("UPDATE %1 SET BL_REM = 'CANCEL'").arg(db::yt("ST_RET")));
    // Taken after the direct update, so the CANCEL on the lines is part of the state that every
    // refusal below has to leave alone.
    const QStringList before = b.rows();

    const db::Result<std::optional<Document>> cancelled = b.out.load(4);
    EXPECT_EQ(test::recallMessage(kStockOutKind, 4), "THIS BILL IS CANCELLED");
    // The recall names the cancellation, while saving the recalled document answers with the same
    // text as a missing date.
    EXPECT_EQ(b.put(**cancelled).message, "DATE FIELD IS NOT CORRECT");
    Document badDate = outEntry(6, {saleLine("Pen", 3, 10, 5)});
    badDate.header.date = QDate();
    EXPECT_EQ(b.put(badDate).message, "DATE FIELD IS NOT CORRECT");
    // Number 0 is refused outright; it does not stand for "give me the next number".
    EXPECT_EQ(b.put(outEntry(0, {saleLine("Pen", 3, 10, 5)})).message, kNumberNotValid);
    Line minus = saleLine("Pen", 3, 10, 5);
    minus.QTY_SIN = true;
    EXPECT_EQ(b.put(outEntry(6, {minus})).message, kMinusLineRefused);

    // "SADM" contains "ADM" and is refused all the same, so a partial match of the user is not
    // enough to delete.
    const StoreResult notAdm = b.out.remove(4, "SADM");
    EXPECT_FALSE(notAdm.done);
    EXPECT_EQ(notAdm.message, "You are not Autorised");
    const StoreResult never = b.out.remove(99, "ADM");
    EXPECT_FALSE(never.done);
    EXPECT_EQ(never.message, "STOCK JOURNAL ENTRY NOT FOUND  ");
    EXPECT_TRUE(b.out.load(99) == std::nullopt) << "read, and nothing stored";
    EXPECT_EQ(test::recallMessage(kStockOutKind, 99), "STOCK JOURNAL ENTRY NOT FOUND  ");
    // One comparison at the end covers all the refusals above, since a write by any of them would
    // still show here.
    EXPECT_EQ(b.rows(), before);
}

TEST(StockOutPostings, AChallanIsPostedAsASaleAndBalances)
{
    // A negative amount means that the account must have no posting at all, which differs from a
    // posting of zero.
    struct Case {
        const char* type;
        double price, tax, paid;
        double sales, igst, cgst, sgst, cash, party;
    };
    // The first price includes its tax: 1180 / 1.18 = 1000, and 180 is IGST. The second adds 9 %
    // twice, 1000 + 90 + 90 = 1180, and 500 paid leaves the party 680. The breakage type is taxed
    // like the local one, with all 1180 left on the party.
    const Case cases[] = {
        {"IGST-TAXINCL.", 1180, 18, 0, 1000, 180, -1, -1, -1, 1180},
        {"SGST", 1000, 18, 500, 1000, -1, 90, 90, 500, 680},
        {"BREAKAGE", 1000, 18, 0, 1000, -1, 90, 90, -1, 1180},
    };
    for (const Case& c : cases) {
        OutBooks b;
        ASSERT_TRUE(b.file.ok());
        Document doc = outEntry(5, {saleLine("Pen", 1, c.price, c.tax, 0, "B1", c.type)}, c.type);
        if (c.paid > 0)
            doc.payments = {{"CASH", c.paid, "Cash in Hands"}};
        const SaveResult saved = b.put(doc);
        ASSERT_TRUE(saved.saved) << c.type << ": " << saved.message.toStdString();
        std::map<QString, double> got;
        double debit = 0, credit = 0;
        for (const books::Posting& p : b.postings(5)) {
            debit += p.debit;
            credit += p.credit;
            // Debit and credit are added to get the amount whichever side it stands on; the sides
            // themselves are covered by the balance check further down.
            got[p.account] = p.debit + p.credit;
        }
        const std::pair<const char*, double> want[] = {
            {"Sales Account", c.sales}, {"IGST", c.igst}, {"CGST", c.cgst},
            {"SGST", c.sgst},           {"CASH", c.cash}, {"Ravi Stores", c.party}};
        // Absence is tested with count() because got[account] would create the entry. Where an
        // amount is wanted that same effect helps: a missing posting reads as 0 and fails the
        // comparison.
        for (const auto& [account, amount] : want) {
            if (amount < 0)
                EXPECT_EQ(got.count(account), 0u) << c.type << " " << account;
            else
                EXPECT_EQ(got[account], amount) << c.type << " " << account;
        }
        EXPECT_NEAR(debit, credit, 0.001) << c.type;
    }

    // A line discount and a paise net: still balanced; the sale of the same number is kept.
    OutBooks b;
    ASSERT_TRUE(b.file.ok());
    // The sale and the entry share number 6 on purpose. Saving and then deleting the entry must
    // leave the sale's ledger rows, counted here, and its own row in place.
    ASSERT_TRUE(b.save(saleBill(6, {saleLine("Ink", 1, 20, 12)})).saved);
    const int saleRows = b.count("LEDGER", "ETYPE = 'SALES' AND BILL_NO = 6");
    ASSERT_TRUE(b.put(outEntry(6, {saleLine("Pen", 3, 33.33, 5, 10)})).saved);
    double debit = 0, credit = 0;
    for (const books::Posting& p : b.postings(6)) {
        debit += p.debit;
        credit += p.credit;
    }
    EXPECT_NEAR(debit, credit, 0.001);
    ASSERT_TRUE(b.out.remove(6, "ADM").done);
    EXPECT_EQ(b.count("LEDGER", "ETYPE = 'CHALLAN'"), 0);
    EXPECT_EQ(b.count("LEDGER", "ETYPE = 'SALES' AND BILL_NO = 6"), saleRows);
    EXPECT_EQ(b.count("SALES", "BILL_NO = 6"), 1);
}

TEST(StockOutStore, AFailureInTheLedgerInsertChangesNothing)
{
    OutBooks b;
    ASSERT_TRUE(b.file.ok());
    b.serial("Pen", "SN1");
    b.serial("Pen", "SN2");
    Line pen = saleLine("Pen", 1, 10, 5);
    pen.serials = {"SN1"};
    ASSERT_TRUE(b.put(outEntry(5, {pen, saleLine("Ink", 2, 20, 5)})).saved);
    EXPECT_EQ(b.count("SCHEEM_SL", "J_OUT_NO = 5 AND SL_NO = 'SN1'"), 1);
    const QStringList before = b.rows();

    // The trigger stops just the party's ledger row. ABORT in SQLite undoes the failing statement
    // but not the earlier ones of the transaction, so equal rows afterwards show that the store
    // rolled the whole save back.
    b.file.exec(QStringLiteral("CREATE TRIGGER fail_ledger BEFORE INSERT ON %1 WHEN NEW.NAME = "
                               "'Ravi Stores' BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                    .arg(db::yt("LEDGER")));
    // The change touches a serial, a quantity and the number of lines, so a save that was undone
    // only in part would leave a trace in one of the compared tables.
    Document changed = test::loaded(b.out.load(5));
    changed.lines[0].serials = {"SN2"};
    changed.lines[1].QTY = 9;
    changed.lines.push_back(saleLine("Book", 4, 60, 12));
    const SaveResult failed = b.put(changed);
    EXPECT_FALSE(failed.saved);
    EXPECT_TRUE(failed.message.contains("disk full")) << failed.message.toStdString();
    EXPECT_EQ(b.rows(), before);

    b.file.exec(QStringLiteral("DROP TRIGGER fail_ledger"));
    ASSERT_TRUE(b.out.remove(5, "ADM").done);
    // COALESCE counts a serial that never went out (NULL) and one that was released (0) alike. SN1
    // was out on entry 5 and SN2 was not, so both are free again.
    EXPECT_EQ(b.count("SCHEEM_SL", "COALESCE(J_OUT_NO, 0) = 0"), 2) << "the serials are released";
    EXPECT_EQ(b.count("SCHEEM_SL"), 2) << "a serial taken out is never removed";
}

TEST(StockOutStore, SaveRecallSaveLeavesEveryRowAsItWas)
{
    OutBooks b;
    ASSERT_TRUE(b.file.ok());
    b.serial("Pen", "SN1");
    // The order must be stored before the entry names it: the save finds order 12 through the
    // header and marks it billed, which shows as BLR = 1.
    test::storeOrder(kOrderKind, {12, test::kSaleDate, QStringLiteral("Ravi Stores")}, {{"Pen", 2}});
    Line pen = saleLine("Pen", 2, 10, 5, 10);
    pen.serials = {"SN1"};
    pen.P_SL_NO = true;
    pen.shade = QStringLiteral("SL-4");
    // 1.5 at 33.33 is 49.995, exactly between two paise, so a value rounded differently on the
    // second save would change the rows.
    Document doc = outEntry(8, {pen, saleLine("Book", 1.5, 33.33, 18)});
    doc.header.orderNumber = QStringLiteral("12");
    doc.header.orderDate = QStringLiteral("2024-06-14");
    doc.header.fromOrder = true;
    doc.sundries = {test::freight(25)};
    doc.payments = {{"CASH", 50, "Cash in Hands"}};
    // Just the third note line is filled, so the recall also has to keep the position of the empty
    // ones before it.
    doc.notes.lines[2] = QStringLiteral("D'Souza's note");
    ASSERT_TRUE(b.put(doc).saved);
    EXPECT_EQ(b.file.scalar(QStringLiteral("SELECT BLR FROM %1").arg(db::yt("KOT"))).toInt(), 1);
    const QStringList first = b.rows();

    const std::optional<Document> loaded = test::found(b.out.load(8));
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->header.date, test::kSaleDate);
    EXPECT_EQ(loaded->header.partyBill, "broken in transit");
    EXPECT_EQ(loaded->lines[0].shade, "SL-4");
    EXPECT_TRUE(loaded->lines[0].P_SL_NO);
    EXPECT_EQ(loaded->lines[0].serials, QStringList{"SN1"});
    EXPECT_EQ(loaded->header.orderNumber, "12");
    EXPECT_EQ(loaded->notes, doc.notes);
    EXPECT_EQ(loaded->sundries, test::recalledSundries(doc.sundries));
    // SN1 is already out at this point, but on this very entry, so it must not be refused as taken
    // when the entry is saved again.
    ASSERT_TRUE(b.put(*loaded).saved);
    EXPECT_EQ(b.rows(), first);

    ASSERT_TRUE(b.out.remove(8, "ADM").done);
    for (const char* base : {"ST_RET", "ST_DRET", "ST_retsund"})
        EXPECT_EQ(b.count(base), 0) << base;
    EXPECT_EQ(b.count("DNOTE_ST_RET"), 1) << "the note row waits for the number's next entry";
    EXPECT_EQ(b.file.scalar(QStringLiteral("SELECT BLR FROM %1").arg(db::yt("KOT"))).toInt(), 1)
        << "the order stays billed";
}

TEST(StockOutTotals, RatesTakeSlotsInOrderAndEachLineTaxesItsOwnTaxableValue)
{
    Document igst = outEntry(
        1,
        {saleLine("Pen", 1, 100, 12, 0, "B1", "IGST"), saleLine("Book", 1, 100, 5, 0, "B1", "IGST"),
         saleLine("Ink", 1, 50, 12, 0, "B1", "IGST")},
        "IGST");
    // recalculate returns the refusal text, or nothing when the totals stand, so a false result is
    // the good one.
    EXPECT_FALSE(recalculate(igst, kStockOutKind, 0));
    EXPECT_EQ(igst.totals.summary.rates[0].DTX_PER, 12);
    EXPECT_EQ(igst.totals.summary.rates[0].DTX_ON, 150) << "lines 1 and 3";
    EXPECT_EQ(igst.totals.summary.rates[1].DTX_PER, 5);

    Document zeroFirst =
        outEntry(1, {saleLine("Pen", 1, 100, 0), saleLine("Book", 1, 100, 5)}, "SGST");
    EXPECT_FALSE(recalculate(zeroFirst, kStockOutKind, 0));
    // A local type splits the rate, so the slot holds half of 5 %. Under IGST above, the slot
    // holds the whole rate.
    EXPECT_EQ(zeroFirst.totals.summary.rates[0].DTX_PER, 2.5) << "the 0 % line takes no slot";
    EXPECT_EQ(zeroFirst.totals.summary.rates[1].DTX_PER, 0);

    Document local = outEntry(1, {saleLine("Pen", 1, 100, 12)}, "SGST");
    EXPECT_FALSE(recalculate(local, kStockOutKind, 0));
    EXPECT_EQ(local.lines[0].CGST_AMOUNT, 6);
    EXPECT_EQ(local.lines[0].SGST_AMOUNT, 6);
    EXPECT_EQ(local.lines[0].TAX_AMT, 12);

    // There are three slots and four different rates, so the fourth is refused with a text instead
    // of being dropped from the summary.
    Document four = outEntry(1, {saleLine("Pen", 1, 100, 5), saleLine("Book", 1, 100, 12),
                                 saleLine("Ink", 1, 100, 18), saleLine("Pen", 1, 100, 28)});
    EXPECT_EQ(recalculate(four, kStockOutKind, 0), QString::fromLatin1(kFourthTaxRate));
}

TEST(StockOutSundries, ADeductingPercentageLowersTheTaxesAndEveryPassIsAlike)
{
    struct Case {
        const char* type;
        double tax, totTax, net;
    };
    // 5 % of 10000 is 500. Deducted, it lowers the taxable value to 9500: 855 twice is 1710, and
    // 9500 + 1710 = 11210. Added, it leaves the tax on 10000: 900 twice is 1800, and 10000 + 1800
    // + 500 = 12300.
    const Case cases[] = {{"Substractive", 855, 1710, 11210}, {"Additive", 900, 1800, 12300}};
    for (const Case& c : cases) {
        Document doc = outEntry(1, {saleLine("Pen", 1, 10000, 18)}, "SGST");
        takeSundry(doc, 1,
                   {QStringLiteral("Discount"), QString::fromLatin1(c.type),
                    QStringLiteral("Percentage"), 5});
        // The second pass starts from the first one's results. If the lowered value were fed back
        // in, the discount would become 5 % of 9500, 475 instead of 500.
        for (int pass = 1; pass <= 2; ++pass) {
            EXPECT_FALSE(recalculate(doc, kStockOutKind, 0));
            const std::string what = std::string(c.type) + " pass " + std::to_string(pass);
            EXPECT_EQ(doc.sundries[0].sun_amt, 500) << what;
            EXPECT_EQ(doc.totals.TOT1_TX, c.tax) << what;
            EXPECT_EQ(doc.totals.TOT2_TX, c.tax) << what;
            EXPECT_EQ(doc.totals.TOT_TX, c.totTax) << what;
            EXPECT_EQ(doc.totals.NETTOT, c.net) << what;
        }
    }
}

TEST(StockOutSerials, OnlyASerialInStockAndNotTakenGoesOut)
{
    struct Case {
        const char* serial;
        QString refusal;
    };
    // A serial sold on a bill is refused with that bill's number, here 3. One taken out by another
    // entry gets the same text as one that was never there.
    const Case cases[] = {
        {"SN9", QString::fromLatin1(kSerialNotInStock) + " : SN9"},
        {"SOLD", QString::fromLatin1(kSerialSold) + "3 : SOLD"},
        {"GONE", QString::fromLatin1(kSerialNotInStock) + " : GONE"},  // out on entry 7
    };
    for (const Case& c : cases) {
        OutBooks b;
        ASSERT_TRUE(b.file.ok());
        b.serial("Pen", "SN1");
        b.serial("Pen", "SOLD", 3);
        b.serial("Pen", "GONE");
        Line gone = saleLine("Pen", 1, 10, 5);
        gone.serials = {"GONE"};
        ASSERT_TRUE(b.put(outEntry(7, {gone})).saved);
        const QStringList before = b.rows();
        Line pen = saleLine("Pen", 2, 10, 5);
        // The good serial stands before the bad one, so a store that marked serials while still
        // checking them would leave SN1 taken, and the row comparison would show it.
        pen.serials = {"SN1", QString::fromLatin1(c.serial)};
        const SaveResult refused = b.put(outEntry(8, {pen}));
        EXPECT_FALSE(refused.saved) << c.serial;
        EXPECT_EQ(refused.message, c.refusal) << c.serial;
        EXPECT_EQ(b.rows(), before) << c.serial << ": nothing written, no row created";
    }

    OutBooks b;
    ASSERT_TRUE(b.file.ok());
    b.serial("Pen", "SN1");
    Line pen = saleLine("Pen", 2, 10, 5);
    // Two serials fit the quantity of 2, so the repetition itself is what gets refused.
    pen.serials = {"SN1", "SN1"};
    EXPECT_EQ(b.put(outEntry(8, {pen})).message, QString::fromLatin1(kSerialTwice) + " : SN1");
}

TEST(StockOutSerials, AUnitWrittenOffCannotBeSoldUntilTheEntryGoes)
{
    OutBooks b;
    ASSERT_TRUE(b.file.ok());
    b.serial("Pen", "GONE");
    Line gone = saleLine("Pen", 1, 10, 5);
    gone.serials = {"GONE"};
    ASSERT_TRUE(b.put(outEntry(7, {gone})).saved);
    QSqlDatabase db = b.file.db();
    EXPECT_EQ(serialWarning(test::workingBooks(), kSaleKind, "Pen", "GONE", 0), kSerialNotInStock);
    // The sale has the same number, 7, as the entry that holds the serial. Equal numbers must not
    // make the serial count as the sale's own.
    const SaveResult refused = b.save(saleBill(7, {gone}));
    EXPECT_FALSE(refused.saved);
    EXPECT_EQ(refused.message, QString::fromLatin1(kSerialNotInStock) + " : GONE");

    ASSERT_TRUE(b.out.remove(7, "ADM").done);
    EXPECT_TRUE(serialWarning(test::workingBooks(), kSaleKind, "Pen", "GONE", 0).isEmpty());
    EXPECT_TRUE(b.save(saleBill(7, {gone})).saved);
}

TEST(StockOutPayment, AnExcessIsCreditedToThePartyAndAFixedPartyCarriesDuesOnlyAsAnAccount)
{
    OutBooks b;
    ASSERT_TRUE(b.file.ok());
    Document over = outEntry(3, {saleLine("Pen", 10, 100, 0)});
    // The goods come to 10 x 100 = 1000 without tax and 1500 is paid, so the dues are -500 and the
    // party is credited with 500.
    over.payments = {{"CASH", double(paycal("1,500").PAYAMT), "Cash in Hands"}};
    const SaveResult saved = b.put(over);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    EXPECT_EQ(saved.document.payment.dues, -500);
    double party = 0;
    for (const books::Posting& p : b.postings(3))
        if (p.account == "Ravi Stores")
            party = p.credit;
    EXPECT_EQ(party, 500);

    // A fixed name is no account: its dues have nowhere to go, so such an entry is paid in
    // full, or the name is made an account first, whose group then takes them.
    auto balanced = [&] {
        // The whole ledger is summed, not one entry, so an unbalanced posting from an earlier turn
        // of the loop would also show. Rounding to paise keeps floating-point remainders out of
        // the comparison with 0.
        return b.file
                   .scalar(QStringLiteral("SELECT ROUND(SUM(DEBIT) - SUM(CREDIT), 2) FROM %1")
                               .arg(db::yt("LEDGER")))
                   .toDouble() == 0;
    };
    for (const char* fixed : {"BREAKAGE", "EXPIRY", "ADJUSTMENT", "STOCK TRANSFER", "OTHERS"}) {
        SCOPED_TRACE(fixed);
        const QString name = QString::fromLatin1(fixed);
        Document doc = outEntry(4, {saleLine("Pen", 1, 100, 0)});
        // Clearing the party first drops what saleBill filled in for Ravi Stores, so nothing of a
        // real account is left beside the typed name.
        doc.party = {};
        doc.party.kind = PartyKind::Others;
        doc.party.name = name;
        const QStringList before = b.rows();
        EXPECT_EQ(b.put(doc).message,
                  name + " IS NO ACCOUNT: PAY THE ENTRY IN FULL, OR MAKE AN ACCOUNT NAMED " + name +
                      " FOR ITS DUES");
        EXPECT_TRUE(b.rows() == before) << "nothing is written";

        Document paid = doc;
        paid.payments = {{"CASH", double(paycal("100").PAYAMT), "Cash in Hands"}};
        const SaveResult paidSaved = b.put(paid);
        ASSERT_TRUE(paidSaved.saved) << paidSaved.message.toStdString();
        // Each turn asks for number 4 again on the same books, so the number is read from the
        // result: the first turn stores entries 4 and 5, the second 6 and 7.
        for (const books::Posting& p : b.postings(paidSaved.document.header.number))
            EXPECT_NE(p.account, name) << "nothing is owed";
        EXPECT_TRUE(balanced());

        test::addAccount(b.file, name, 0, 0, QStringLiteral("Indirect Expenses"),
                         QStringLiteral("D"));
        // The same document that was refused above is now accepted: with the kind Account its dues
        // of 100 have an account to go to.
        doc.party.kind = PartyKind::Account;
        const SaveResult owed = b.put(doc);
        ASSERT_TRUE(owed.saved) << owed.message.toStdString();
        // The flag is needed because the expectations below run just for a matching posting;
        // without it a missing one would pass.
        bool posted = false;
        for (const books::Posting& p : b.postings(owed.document.header.number))
            if (p.account == name) {
                posted = true;
                EXPECT_EQ(p.debit, 100);
                EXPECT_EQ(p.group, "Indirect Expenses") << "the account's own group";
            }
        EXPECT_TRUE(posted);
        EXPECT_TRUE(balanced());
    }
    // A name outside the fixed ones gets the general text, not the one that offers to make an
    // account of that name.
    Document typed = outEntry(20, {saleLine("Pen", 1, 100, 0)});
    typed.party.kind = PartyKind::Others;
    typed.party.name = QStringLiteral("Some Farmer");
    EXPECT_EQ(b.put(typed).message, kDuesWithoutAccount);
}

TEST(StockOutRecall, BringsTheDateAndThePaymentBackForTheirBoxes)
{
    struct Case {
        QDate date;
        double paid;
        const char* dateText;
        const char* paymentText;
    };
    // The paise are dropped from the crore-sized amount and shown on the smaller ones, and 1235.5
    // comes back as 1,236.00. 5 December is the date that would reveal a swap of day and month; a
    // 15th cannot be read as a month.
    const Case cases[] = {
        {QDate(2024, 3, 15), 12345678, "15/03/2024", "1,23,45,678"},
        {QDate(2024, 12, 5), 12345, "05/12/2024", "12,345.00"},
        {QDate(2024, 1, 15), 1235.5, "15/01/2024", "1,236.00"},
    };
    for (const Case& c : cases) {
        OutBooks b;
        ASSERT_TRUE(b.file.ok());
        // The price equals the payment and carries no tax, so the entry is paid in full whatever
        // the amount.
        Document doc = outEntry(3, {saleLine("Pen", 1, c.paid, 0)});
        doc.header.date = c.date;
        doc.payments = {{"CASH", c.paid, "Cash in Hands"}};
        ASSERT_TRUE(b.put(doc).saved) << c.dateText;
        const std::optional<Document> loaded = test::found(b.out.load(3));
        ASSERT_TRUE(loaded.has_value()) << c.dateText;
        EXPECT_EQ(loaded->header.date.toString(QStringLiteral("dd/MM/yyyy")), c.dateText);
        const double payment = money::rupees(loaded->payment.PAY_TOT_VL);
        EXPECT_EQ(format::groupedAmountText(payment, format::GroupedForm::Payment).value_or(""),
                  c.paymentText)
            << c.dateText;
    }

    // No notes row: empty notes.
    OutBooks b;
    ASSERT_TRUE(b.file.ok());
    ASSERT_TRUE(b.put(outEntry(9, {saleLine("Pen", 1, 10, 0)})).saved);
    // An entry without its notes row must still load, with empty notes, and not be taken for a
    // failed read.
    b.file.exec(QStringLiteral("DELETE FROM %1").arg(db::yt("DNOTE_ST_RET")));
    const std::optional<Document> older = test::found(b.out.load(9));
    ASSERT_TRUE(older.has_value());
    EXPECT_TRUE(older->notes.isEmpty());
}

TEST(StockOutNumberText, TheFiltersKeepDigitsAndPointsUpToTheFirstBlank)
{
    // A blank ends the text, so " 12" gives nothing at all. A tab does not: it is skipped like a
    // letter, and "12\t5" becomes "125". Signs are lost, and all points are kept, so the result
    // may not be a number ("1.2.3") or may be a much smaller one (".100").
    const std::pair<const char*, const char*> cases[] = {{"1,23,456.50", "123456.50"},
                                                         {"12.5 KG", "12.5"},
                                                         {" 12", ""},
                                                         {"-5", "5"},
                                                         {"5-", "5"},
                                                         {"1.2.3", "1.2.3"},
                                                         {"Rs.100", ".100"},
                                                         {"12\t5", "125"},
                                                         {"", ""},
                                                         {"ABC", ""},
                                                         {"1,250.00", "1250.00"}};
    for (const auto& [source, kept] : cases) {
        EXPECT_EQ(digitFilter(QString::fromLatin1(source)), QString::fromLatin1(kept)) << source;
        // The second call on the same text shows that the filter keeps nothing from one call to
        // the next.
        EXPECT_EQ(digitFilter(QString::fromLatin1(source)), QString::fromLatin1(kept))
            << source << " again";
    }
    EXPECT_EQ(filteredNumber("1,250.00"), 1250);
    // Rounding to two places carries over into the whole rupees: 99.996 becomes 100.00.
    EXPECT_EQ(cellAmountText(99.996).value_or(""), "100.00");
}
