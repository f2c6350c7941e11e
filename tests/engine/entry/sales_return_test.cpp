// The sales return: a row of the kind table on the entry core, its totals, sundries and row
// delete, the lookups it shares with the sale, and its store (save, postings, batch stock,
// recall, numbering, delete, serials).

#include "engine/base/money.h"
#include "engine/books/item_stock.h"
#include "engine/books/ledger.h"
#include "engine/entry/bill_rows.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/doc_serials.h"
#include "engine/entry/document_store.h"
#include "engine/entry/earlier_lines.h"
#include "engine/entry/number_text.h"
#include "engine/entry/pricing.h"
#include "engine/entry/totals.h"
#include "support/found.h"
#include "support/made_masters.h"
#include "support/process_books.h"
#include "support/recalled_documents.h"
#include "support/sale_books.h"
#include "support/stocked_serials.h"
#include "support/store_rows.h"
#include "support/test_settings.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

using namespace lekha;
using namespace lekha::entry;
using lekha::test::freight;
using lekha::test::saleBill;
using lekha::test::saleLine;

namespace {

// The serial tests spell this date out as 2024-07-10 in the marks they expect, so a change here
// has to be made in those texts too.
const QDate kReturnDate(2024, 7, 10);
const QTime kReturnTime(16, 5, 0);

// The sale's books (Ravi Stores; Pen, Book and Ink with 100 in batch B1) and the returns.
struct ReturnBooks : test::SaleBooks {
    // The row of the kind table is what makes this store one for returns. Sales in the same books
    // go through the inherited save() or a DocumentStore built on kSaleKind.
    DocumentStore returns{kSalesReturnKind, test::workingBooks()};

    SaveResult saveReturn(const Document& doc) { return returns.save(doc, kReturnTime); }

    // The condition goes into the query as SQL text, so callers write their own quotes, as in ITEM
    // = 'Book'. The default 1 = 1 counts the whole table.
    int count(const char* base, const QString& where = QStringLiteral("1 = 1"))
    {
        return test::rowCount(file, base, where);
    }

    // The tests compare two of these snapshots to show that a refused, failed or repeated save
    // changed nothing. SCHEEMS and SCHEEM_SL are in the list so that a moved batch count or a
    // changed serial mark shows up as well as a changed row of the return itself.
    QStringList returnRows()
    {
        return test::tableRows(
            file, {"SRR", "DSRR", "SRSUND", "DNOTE_SRR", "LEDGER", "SCHEEMS", "SCHEEM_SL"});
    }

    // Both the number and the entry type SALE RET pick the rows, so postings made by sales or
    // purchases in the same books stay out of the sums.
    std::vector<books::Posting> postings(qint64 number)
    {
        return test::storedPostings(file, books::LedgerKey::SaleReturn, number, "SALE RET");
    }

    // A serial of the product bought on a purchase of its own, taken out by sale 4 (a line of
    // its own there) and taken back by return `returnedOn` (0: none), each saved by its store.
    void returnedSerial(const QString& item, const QString& number, qint64 returnedOn)
    {
        // The counter is raised before use, so the first serial comes on purchase 1, the next on
        // purchase 2, and no two serials share a purchase number.
        test::buySerials(item, {number}, ++purchases, QStringLiteral("Ravi Stores"));
        // The line sits in the batch " " instead of B1, so selling the serial leaves the B1 counts
        // the tests check alone.
        Line l = saleLine(item, 1, 10, 0, 0, QStringLiteral(" "));
        l.serials = {number};
        l.P_SL_NO = true;
        DocumentStore sales(kSaleKind, test::workingBooks());
        Document sale = saleBill(4, {});
        // Sale 4 is built up over several calls: the first creates it, later ones load it and add
        // a line. A fresh document numbered 4 would not do the second time, since the store gives
        // a new document whose number is taken another number, as the numbering test shows for
        // returns.
        if (sales.exists(4)) {
            sale = test::loaded(sales.load(4));
            sale.state = DocState::Loaded;
        }
        sale.lines.push_back(l);
        const SaveResult sold = sales.save(sale, test::kSaleTime);
        // A failed ASSERT leaves only this helper, not the test that called it. The return below
        // is then skipped, and the test goes on to fail at its own checks.
        ASSERT_TRUE(sold.saved) << sold.message.toStdString();
        if (returnedOn)
            test::storeSerialLines(kSalesReturnKind, returnedOn, QStringLiteral("Ravi Stores"),
                                   {{item, {number}}}, kReturnDate);
    }
    // One counter for each set of books, so each test starts again at purchase 1.
    qint64 purchases = 0;

    // A serial that sale 4 took out: one the customer can bring back.
    void soldSerial(const QString& item, const QString& number) { returnedSerial(item, number, 0); }

    // Reads a serial's return mark as number, slash, date: "1/2024-07-10" when return 1 holds it
    // and "0/ " once it is released. In SQLite || with a NULL gives NULL, so a NULL in either
    // column would come back as empty text and match neither form.
    QString serialMark(const char* serial)
    {
        return file
            .scalar(QStringLiteral("SELECT SR_BILL_NO || '/' || SR_DT FROM %1 WHERE SL_NO = ?")
                        .arg(db::yt("SCHEEM_SL")),
                    {QString::fromLatin1(serial)})
            .toString();
    }
};

// A return of Ravi Stores on kReturnDate, nothing paid back.
Document salesReturn(qint64 number, std::vector<Line> lines, const QString& type = "SGST")
{
    // The bill is built by the sale's helper, then each line is priced again under the return's
    // rules for the type. Lines a test adds to the document afterwards do not pass through this
    // pricing.
    Document d = saleBill(number, std::move(lines), type);
    d.header.date = kReturnDate;
    for (Line& l : d.lines)
        priceLine(l, pricingRules(kSalesReturnKind, type, 0));
    return d;
}

// One line of 1000 before tax at the given rates.
Line thousandAt(double igst, double cgst, double sgst)
{
    // CGST and SGST are set on their own after saleLine so that the two parts can differ, for
    // instance 6 and 12 beside an IGST rate of 18.
    Line l = saleLine("Pen", 1, 1000, igst);
    l.CGST_RATE = cgst;
    l.SGST_RATE = sgst;
    return l;
}

// Type and effect are taken as plain text, which lets a test pass a spelling such as "additive"
// that the engine does not treat as an addition.
SundryDefinition master(const char* type, const char* effect, double amount)
{
    return {QStringLiteral("Freight"), QString::fromLatin1(type), QString::fromLatin1(effect),
            amount};
}

}  // namespace

TEST(SalesReturnTotals, EachLinesTaxFollowsItsOwnRatesAndTheReturnsType)
{
    // Each line carries all three rates, and the type decides which count. On 1000, IGST at 18
    // gives 180 and ignores the two nines, while SGST at 6 and 12 gives 60 and 120 and ignores the
    // 18. The uneven pair shows that the parts come from their own rates, not from halving one.
    struct Case {
        const char* type;
        double igst, cgst, sgst;
        double IGST_AMOUNT, CGST_AMOUNT, SGST_AMOUNT, TAX_AMT;
        const char *rate, *lbltot;
    };
    const Case cases[] = {
        {"IGST", 18, 9, 9, 180, 0, 0, 180, "18", "1180."},
        {"SGST", 18, 9, 9, 0, 90, 90, 180, "9+9%", "1180."},
        {"SGST", 18, 6, 12, 0, 60, 120, 180, "6+12%", "1180."},
    };
    for (const Case& c : cases) {
        Document doc = salesReturn(1, {thousandAt(c.igst, c.cgst, c.sgst)}, c.type);
        // recalculate gives back a message when it refuses the document, so false here means the
        // totals were accepted.
        EXPECT_FALSE(recalculate(doc, kSalesReturnKind, 0)) << c.type;
        const Line& l = doc.lines[0];
        EXPECT_EQ(l.IGST_AMOUNT, c.IGST_AMOUNT) << c.type;
        EXPECT_EQ(l.CGST_AMOUNT, c.CGST_AMOUNT) << c.type;
        EXPECT_EQ(l.SGST_AMOUNT, c.SGST_AMOUNT) << c.type;
        EXPECT_EQ(l.TAX_AMT, c.TAX_AMT) << c.type;
        const SummaryTexts texts = summaryTexts(doc);
        EXPECT_EQ(texts.LBLTXP[0], c.rate) << c.type;
        EXPECT_EQ(texts.lbltot, c.lbltot) << c.type;
        EXPECT_EQ(texts.LBLSBTOT, "1,000.00") << c.type;
    }
}

TEST(SalesReturnTotals, LinesPricedAsTheSalesGiveBackWhatTheSaleCharged)
{
    // 2 at 250 less 4 %, 12 % tax: the return's line at 250 a piece, its amount 500, and the
    // discount of 20 taken off the net as the sale takes it
    struct Case {
        // Picks what the tax is worked on. With 0 it is the 500 before discount: 12 % is 60, and
        // 500 + 60 - 20 = 540. With 1 it is the 480 after discount: 12 % is 57.60, and 480 + 57.60
        // = 537.60.
        qint16 D_TAX_AFD;
        double NETTOT;
    };
    for (const Case& c : {Case{0, 540}, Case{1, 537.60}}) {
        SCOPED_TRACE(c.D_TAX_AFD);
        Document sale = saleBill(1, {saleLine("Pen", 2, 250, 12, 4)});
        ASSERT_FALSE(recalculate(sale, kSaleKind, c.D_TAX_AFD));
        // Both documents start from the same bill, so the kind handed to recalculate is the only
        // difference between them. salesReturn() is not used here because it would first price the
        // lines with a fixed 0 in place of D_TAX_AFD.
        Document back = saleBill(1, {saleLine("Pen", 2, 250, 12, 4)});
        ASSERT_FALSE(recalculate(back, kSalesReturnKind, c.D_TAX_AFD));
        const Line& l = back.lines[0];
        EXPECT_EQ(l.BFD_RATE, 250);
        EXPECT_EQ(l.AFD_RATE, 240);
        EXPECT_EQ(l.PR_A_F_S, 250) << "the RATE cell";
        EXPECT_EQ(l.AMOUNT, 500) << "QTY times RATE";
        EXPECT_EQ(l.DIS_AMT, 20);
        EXPECT_EQ(back.totals.TOT, 500);
        EXPECT_EQ(back.totals.DIS_TOT, 20);
        EXPECT_EQ(back.totals.NETTOT, c.NETTOT);
        EXPECT_EQ(sale.totals.NETTOT, c.NETTOT) << "the sale it undoes";
        // the print's gross is the line's 500, its discount taken off below it
        const PrintTotals shown = printTotals(back.totals, kSalesReturnKind.pricing);
        EXPECT_EQ(shown.gross, 500);
        EXPECT_EQ(shown.lessDiscount, 20);
        // 500 less 20 is 480 in both cases: the setting moves the tax, not the figures above it.
        EXPECT_EQ(shown.subTotal, 480);
    }
}

// The summary has room for three rates. The lines at 5, 12 and 18 fill it with 300 of taxable
// value; the line at 28 finds no place and brings the refusal, yet its 100 still counts in TOT,
// which reaches 400.
TEST(SalesReturnTotals, AFourthRateIsRefusedAndTheOthersStillSum)
{
    Document doc = salesReturn(1, {saleLine("Pen", 1, 100, 5), saleLine("Book", 1, 100, 12),
                                   saleLine("Ink", 1, 100, 18), saleLine("Pen", 1, 100, 28)});
    EXPECT_EQ(recalculate(doc, kSalesReturnKind, 0), QString::fromLatin1(kFourthTaxRate));
    EXPECT_EQ(doc.totals.TOT, 400);
    EXPECT_EQ(doc.totals.summary.taxableTotal(), 300);
}

TEST(SalesReturnSundries, AddOnlyForTheExactTypeAndAPercentageIsOfTheItemTotal)
{
    // The item total is 1000 in each case. "Additive" adds 100 and gives 1,100.00, while
    // "additive" in small letters is not the exact type and is taken off, giving 900.00. Five per
    // cent of 1000 is 50, so the last net is 1,050.00.
    struct Case {
        SundryDefinition sundry;
        double amount;
        const char* net;
    };
    const Case cases[] = {
        {master("Additive", "Absolute", 100), 100, "1,100.00"},
        {master("additive", "Absolute", 100), 100, "900.00"},
        {master("Additive", "Percentage", 5), 50, "1,050.00"},
    };
    for (const Case& c : cases) {
        Document doc = salesReturn(1, {saleLine("Pen", 10, 100, 0)});
        takeSundry(doc, 1, c.sundry);
        EXPECT_FALSE(recalculate(doc, kSalesReturnKind, 0));
        EXPECT_EQ(doc.sundries[0].sun_amt, c.amount) << c.sundry.SU_TYPE.toStdString();
        EXPECT_EQ(summaryTexts(doc).LBLSBNETTOT, c.net) << c.sundry.SU_TYPE.toStdString();
    }
}

TEST(SalesReturnRows, F7MovesTheLinesBelowUpAndATypedQuantityIsANumber)
{
    const char* items[] = {"L1", "L2", "L3", "L4", "L5"};
    Document doc;
    for (const char* item : items)
        doc.lines.push_back(saleLine(QString::fromLatin1(item), 1, 10, 0));
    // Rows count from 0, so this removes L2, and L3 to L5 move up to rows 1 to 3. The grid keeps
    // its five entries with an emptied one at the end, which is why lines[4] can still be read
    // although lineCount() is 4.
    deleteLine(doc, 1);
    EXPECT_EQ(doc.lineCount(), 4);
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(doc.lines[size_t(row)].ITEM, items[row + 1]) << "row " << row + 1;
    EXPECT_TRUE(doc.lines[4].isEmpty());
    EXPECT_FALSE(recalculate(doc, kSalesReturnKind, 0));
    // Four lines of 10 are left; the emptied row adds nothing and does not make recalculate
    // refuse.
    EXPECT_EQ(doc.totals.TOT, 40);

    // The comma groups thousands and must not end the number: "1,500.00" has to become 1500, not
    // 1. The value is then saved and read back to show that the stored column holds it as a number
    // too.
    const auto typed = typedQuantity(QStringLiteral("1,500.00"));
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->QTY, 1500);
    ReturnBooks b;
    ASSERT_TRUE(b.file.ok());
    Document back = salesReturn(1, {saleLine("Pen", typed->QTY, 2, 0)});
    ASSERT_TRUE(b.saveReturn(back).saved);
    // No WHERE is needed, as these books hold a single line of a single return.
    EXPECT_EQ(b.file.scalar(QStringLiteral("SELECT QTY FROM %1").arg(db::yt("SRR"))).toDouble(),
              1500);
}

TEST(SalesReturnLookups, StockEarlierSalesAndCellTextsAreTheSalesOwn)
{
    ReturnBooks b;
    ASSERT_TRUE(b.file.ok());
    ASSERT_TRUE(b.saveReturn(salesReturn(1, {saleLine("Pen", 3, 10, 0)})).saved);
    Document nextDay = salesReturn(2, {saleLine("Pen", 2, 10, 0)});
    // The second return falls on 11 July. Asked for the stock on 10 July, stockOnDate counts the
    // opening 100 and the first return's 3, so an answer of 105 would mean that it reads past the
    // day.
    nextDay.header.date = kReturnDate.addDays(1);
    ASSERT_TRUE(b.saveReturn(nextDay).saved);
    QSqlDatabase db = b.file.db();
    EXPECT_EQ(books::stockOnDate(test::workingBooks(), "Pen", kReturnDate), 103)
        << "the day's line, not the next";

    // Seven sales are saved so that the limit of five shows: the lookup gives bills 7, 6, 5, 4 and
    // 3, newest first, and drops 1 and 2.
    for (qint64 n = 1; n <= 7; ++n) {
        Line l = saleLine("Ink", 1, 10 + double(n), 0);
        l.DEALS = 10;
        l.DQTY = 1;
        ASSERT_TRUE(b.save(saleBill(n, {l})).saved);
    }
    const EarlierLines earlier =
        test::readValue(earlierLines(test::workingBooks(), "SALES", "Ravi Stores", "Ink"));
    ASSERT_EQ(earlier.lines.size(), 5u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(earlier.lines[i].billNo, qint64(7 - i));
    EXPECT_EQ(earlier.lines[0].scheme, "10 + 1");
    EXPECT_EQ(cellAmountText(1234.565), "1,234.56") << "a third decimal of 5 is cut";
}

TEST(SalesReturnStore, ReSavingWithOneLineFewerLeavesOnlyTheNewRows)
{
    ReturnBooks b;
    ASSERT_TRUE(b.file.ok());
    Document back = salesReturn(7, {saleLine("Pen", 5, 10, 5), saleLine("Book", 2, 50, 12)});
    back.sundries = {freight(20)};
    back.notes.lines[0] = QStringLiteral("first");
    ASSERT_TRUE(b.saveReturn(back).saved);
    // The 100 in stock and the 2 that came back. This is the figure the second save has to undo.
    EXPECT_EQ(b.stock("Book"), 102);
    EXPECT_EQ(b.stock("Pen", "SALE_RET"), 5);

    // The second version starts from the recalled document, so its save writes over return 7
    // instead of taking a new number.
    Document second = test::loaded(b.returns.load(7));
    ASSERT_EQ(second.lines.size(), 2u);
    second.lines.pop_back();
    second.sundries.clear();
    second.notes.lines[0] = QStringLiteral("second");
    ASSERT_TRUE(b.saveReturn(second).saved);
    EXPECT_EQ(b.count("SRR"), 1);
    EXPECT_EQ(b.count("SRR", "ITEM = 'Book'"), 0);
    EXPECT_EQ(b.count("DSRR"), 1);
    EXPECT_EQ(b.count("SRSUND"), 0);
    EXPECT_EQ(b.count("DNOTE_SRR", "DNT1 = 'second'"), 1);
    EXPECT_EQ(b.count("DNOTE_SRR"), 1);
    // The table is counted without going through postings(), so rows of the first save left behind
    // under another ledger key would make the two numbers differ.
    EXPECT_EQ(b.count("LEDGER", "ETYPE = 'SALE RET' AND SRBILL_NO = 7"), int(b.postings(7).size()));
    EXPECT_EQ(b.stock("Book"), 100) << "the dropped line's batch recounts";
    // 105 and not 110: a re-save replaces the earlier 5 and does not add it a second time.
    EXPECT_EQ(b.stock("Pen"), 105);
}

TEST(SalesReturnStore, ANewBatchGetsItsRowCountedFromTheYearsReturns)
{
    ReturnBooks b;
    ASSERT_TRUE(b.file.ok());
    // The product is new and has no batch row at all, so the return itself must create one for N1.
    test::addProducts({"Jam"});
    Line first = saleLine("Jam", 4, 60, 12, 0, "N1");
    first.FREE_QTY = 1;
    first.MRP = 80;
    first.sale_price = 66;
    first.PACKING = QStringLiteral("1X6");
    ASSERT_TRUE(b.saveReturn(salesReturn(1, {first, saleLine("Jam", 6, 60, 12, 0, "N1")})).saved);
    EXPECT_EQ(b.count("SCHEEMS", "SG_NAME = 'Jam'"), 1);
    // The two lines of the same batch share one row: 4 + 6 = 10 returned, 1 free, and 11 in stock.
    // The purchase columns stay 0 because nothing was bought.
    EXPECT_EQ(b.stock("Jam", "SALE_RET", "N1"), 10);
    EXPECT_EQ(b.stock("Jam", "SALE_RET_FREE", "N1"), 1);
    EXPECT_EQ(b.stock("Jam", "STOCK", "N1"), 11);
    EXPECT_EQ(b.stock("Jam", "PUR", "N1"), 0);
    EXPECT_EQ(b.stock("Jam", "D_PUR_PRICE", "N1"), 0);
    EXPECT_EQ(b.stock("Jam", "MRP", "N1"), 80);
    EXPECT_EQ(b.stock("Jam", "SALE_PRICE", "N1"), 66);
    EXPECT_EQ(
        b.file.scalar(QStringLiteral("SELECT D_SALE_PR FROM %1 WHERE SL = 1").arg(db::yt("SRR")))
            .toDouble(),
        66);

    // A row lost since: the next return's new row counts the earlier return too.
    b.file.exec(QStringLiteral("DELETE FROM %1 WHERE SG_NAME = 'Jam'").arg(db::yt("SCHEEMS")));
    // The new row is counted from the stored returns, not from this document alone: 10 + 2 = 12
    // returned, and with the 1 free from return 1 the stock is 13.
    ASSERT_TRUE(b.saveReturn(salesReturn(2, {saleLine("Jam", 2, 60, 12, 0, "N1")})).saved);
    EXPECT_EQ(b.stock("Jam", "SALE_RET", "N1"), 12);
    EXPECT_EQ(b.stock("Jam", "STOCK", "N1"), 13);

    // Without return 1 its 10 and the free 1 drop out, which leaves the 2 of return 2.
    ASSERT_TRUE(b.returns.remove(1, "ADM").done);
    EXPECT_EQ(b.stock("Jam", "STOCK", "N1"), 2) << "the delete recounts";
}

TEST(SalesReturnStore, PostingsBalanceWithTheSalesReturnAccountDebited)
{
    struct Case {
        const char* what;
        const char* type;
        bool taxed;
        double discount;
        double paid;  // rupees; below 0: the net in rupees less (paid + 1)
        // An IGST type, the tax-inclusive one too, posts one tax row, and SGST posts two, CGST and
        // SGST. The untaxed case still expects its two rows, each with a debit of 0.
        int taxRows;
        bool paymentRow, partyRow;
        double partyDebit;  // the excess of a refund above the net
    };
    const Case cases[] = {
        {"nothing paid back", "IGST-TAXINCL.", true, 0, 0, 1, false, true, 0},
        {"fully paid", "SGST", true, 0, -1, 2, true, false, 0},
        {"line discount", "SGST", true, 10, 100, 2, true, true, 0},
        {"no tax", "SGST", false, 0, 50, 2, true, true, 0},
        {"refund above the net", "IGST", true, 0, -31, 1, true, true, 30},
    };
    for (const Case& c : cases) {
        // Each case gets books of its own, so number 3 is free every time and the DUES query at
        // the end finds just one header row.
        ReturnBooks b;
        ASSERT_TRUE(b.file.ok());
        const QString type = QString::fromLatin1(c.type);
        Document back =
            salesReturn(3,
                        {saleLine("Pen", 3, 33.33, c.taxed ? 18 : 0, c.discount, "B1", type),
                         saleLine("Book", 1, 222.25, c.taxed ? 5 : 0, 0, "B1", type)},
                        type);
        back.sundries = {freight(17.5)};
        // The net has to be known before the payment can be set, so it is worked out on a copy.
        // The document given to the store does not carry these results.
        Document worked = back;
        calculate(worked, kSalesReturnKind);
        // A negative value stands for a distance from the net in rupees: -1 gives net - 0, paid
        // exactly, and -31 gives net - (-30), a refund 30 above it. With 0 no payment is added and
        // the whole net stays due.
        const double paid =
            c.paid >= 0 ? c.paid : money::rupees(worked.totals.NETTOT) - (c.paid + 1);
        if (paid > 0)
            back.payments = {{"CASH", paid, QStringLiteral("Cash in Hands")}};
        const SaveResult saved = b.saveReturn(back);
        ASSERT_TRUE(saved.saved) << c.what << ": " << saved.message.toStdString();
        const Totals& t = saved.document.totals;
        double debit = 0, credit = 0;
        int taxRows = 0;
        bool payment = false, party = false;
        for (const books::Posting& p : b.postings(3)) {
            debit += p.debit;
            credit += p.credit;
            if (p.account == "Sales Return") {
                // The debit leaves the tax out, since tax has rows of its own: it is the subtotal
                // after line discount plus the net of the sundries.
                EXPECT_NEAR(p.debit,
                            printTotals(t, kSalesReturnKind.pricing).subTotal + t.SNDNETTOT, 0.005)
                    << c.what;
                EXPECT_EQ(p.group, "Sales Account") << c.what;
            }
            if (p.account == "IGST" || p.account == "CGST" || p.account == "SGST") {
                ++taxRows;
                EXPECT_EQ(p.credit, 0) << c.what;
                if (!c.taxed) {
                    EXPECT_EQ(p.debit, 0) << c.what;
                }
            }
            if (p.account == "CASH") {
                payment = true;
                EXPECT_EQ(p.credit, paid) << c.what;
            }
            if (p.account == "Ravi Stores") {
                party = true;
                EXPECT_EQ(p.group, "Sundry Debtors") << c.what;
                // As a rule the party is credited with what is still owed for the goods. When more
                // than the net was paid back the balance turns, and the party is debited with the
                // excess of 30.
                if (c.partyDebit > 0) {
                    EXPECT_EQ(p.debit, c.partyDebit) << c.what;
                } else {
                    EXPECT_EQ(p.credit, saved.document.payment.dues) << c.what;
                }
            }
        }
        // Amounts are doubles added row by row, so the two sides are compared within a tolerance
        // far below a paisa.
        EXPECT_NEAR(debit, credit, 0.001) << c.what;
        EXPECT_EQ(taxRows, c.taxRows) << c.what;
        EXPECT_EQ(payment, c.paymentRow) << c.what;
        EXPECT_EQ(party, c.partyRow) << c.what;
        // The header row keeps the dues in whole rupees, while the party's posting above is
        // compared with payment.dues as it is.
        EXPECT_EQ(
            b.file.scalar(QStringLiteral("SELECT DUES FROM %1").arg(db::yt("DSRR"))).toDouble(),
            money::rupees(saved.document.payment.dues))
            << c.what;
    }
}

TEST(SalesReturnStore, AFailureInTheLedgerInsertChangesNothing)
{
    ReturnBooks b;
    ASSERT_TRUE(b.file.ok());
    b.soldSerial("Pen", "SN1");
    Line pen = saleLine("Pen", 1, 10, 5);
    pen.serials = {"SN1"};
    Document back = salesReturn(5, {pen, saleLine("Book", 2, 40, 5)});
    back.notes.lines[1] = QStringLiteral("damaged");
    ASSERT_TRUE(b.saveReturn(back).saved);
    const QStringList before = b.returnRows();

    // The trigger comes after the first save, which would otherwise fail as well. It fires on the
    // SGST row, in the middle of the ledger inserts. RAISE(ABORT) undoes only the statement that
    // failed, so anything the save wrote earlier is gone only if the store rolls back its own
    // transaction.
    b.file.exec(QStringLiteral("CREATE TRIGGER fail_ledger BEFORE INSERT ON %1 WHEN NEW.NAME = "
                               "'SGST' BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                    .arg(db::yt("LEDGER")));
    Document changed = test::loaded(b.returns.load(5));
    // The edits reach several tables at once: a serial released, a quantity raised, a product
    // added and a note changed. A partial write in any of them would show in the snapshot.
    changed.lines[0].serials.clear();
    changed.lines[1].QTY = 9;
    changed.lines.push_back(saleLine("Ink", 4, 60, 12));
    changed.notes.lines[1] = QStringLiteral("changed");
    const SaveResult failed = b.saveReturn(changed);
    EXPECT_FALSE(failed.saved);
    EXPECT_TRUE(failed.message.contains("disk full")) << failed.message.toStdString();
    EXPECT_EQ(b.returnRows(), before);
}

TEST(SalesReturnStore, SaveRecallSaveLeavesEveryRowAsItWas)
{
    ReturnBooks b;
    ASSERT_TRUE(b.file.ok());
    b.soldSerial("Pen", "SN1");
    b.soldSerial("Pen", "SN2");
    Line pen = saleLine("Pen", 2, 12.5, 18, 4);
    pen.serials = {"SN1", "SN2"};
    pen.P_SL_NO = true;
    pen.tooth_no = QStringLiteral("M R P 20");
    pen.shade = QStringLiteral("SN1 SN2");
    pen.DEALS = 10;
    pen.DQTY = 1;
    pen.FREE_QTY = 1;
    Document back = salesReturn(8, {pen, saleLine("Book", 1.5, 99.99, 12)});
    back.sundries = {freight(25)};
    back.payments = {{"CASH", 100, QStringLiteral("Cash in Hands")}};
    // The apostrophes would break a statement that pasted the text in unescaped, so the note also
    // checks how text reaches the database.
    back.notes.lines[4] = QStringLiteral("D'Souza's note");
    back.party.PARTY_FAX = QStringLiteral("0821-9999");
    back.party.PARTY_DL_NO = QStringLiteral("DL-4");
    back.party.PARTY_TIN = QStringLiteral("TIN-9");
    back.party.PARTY_GSTIN = QStringLiteral("29ABCDE1234F1Z5");
    ASSERT_TRUE(b.saveReturn(back).saved);
    const QStringList first = b.returnRows();
    // Joining with || turns the whole result NULL if one part is NULL. The expected text therefore
    // also shows that ICODE was written as empty text and not left NULL.
    EXPECT_EQ(b.file
                  .scalar(QStringLiteral("SELECT ICODE || '|' || D_tooth_no || '|' || D_shade "
                                         "|| '|' || D_SL_NO FROM %1 WHERE SL = 1")
                              .arg(db::yt("SRR")))
                  .toString(),
              "|M R P 20|SN1 SN2|1");

    const std::optional<Document> loaded = test::found(b.returns.load(8));
    ASSERT_TRUE(loaded.has_value());
    const Document& d = *loaded;
    EXPECT_EQ(d.state, DocState::Loaded);
    EXPECT_EQ(d.header.date, kReturnDate);
    EXPECT_EQ(d.party.PARTY_FAX, "0821-9999");
    EXPECT_EQ(d.party.PARTY_GSTIN, "29ABCDE1234F1Z5");
    EXPECT_EQ(d.lines[0].serials, (QStringList{"SN1", "SN2"}));
    EXPECT_EQ(d.lines[0].tooth_no, "M R P 20");
    EXPECT_EQ(d.lines[0].FREE_QTY, 1);
    ASSERT_EQ(d.payments.size(), 1u);
    EXPECT_EQ(d.payments[0].amount, 100);
    EXPECT_EQ(d.payments[0].AC_GROUP, "Cash in Hands");
    EXPECT_EQ(d.notes, back.notes);
    EXPECT_EQ(d.sundries, test::recalledSundries(back.sundries));
    // The recalled document goes back unchanged. Any field that load() drops or alters would be
    // written differently and make the rows differ from the first snapshot.
    const SaveResult again = b.saveReturn(d);
    ASSERT_TRUE(again.saved) << again.message.toStdString();
    EXPECT_EQ(b.returnRows(), first);

    // Columns an older writer left empty, and no notes row.
    b.file.exec(QStringLiteral("UPDATE %1 SET D_SCH_DEALS = NULL, D_SCH_QTY = NULL WHERE SL = 1")
                    .arg(db::yt("SRR")));
    // The whole table can be emptied because return 8 is the only one stored at this point.
    b.file.exec(QStringLiteral("DELETE FROM %1").arg(db::yt("DNOTE_SRR")));
    const std::optional<Document> older = test::found(b.returns.load(8));
    EXPECT_EQ(older->lines[0].DEALS, 0);
    EXPECT_EQ(older->lines[0].DQTY, 0);
    EXPECT_TRUE(older->notes.isEmpty()) << "no notes row: empty notes";

    // The cancel mark sits on the line rows, not on the header, and is set here by SQL.
    b.file.exec(
        QStringLiteral("UPDATE %1 SET bl_rem = 'CANCEL' WHERE BILL_NO = 8").arg(db::yt("SRR")));
    const db::Result<std::optional<Document>> cancelled = b.returns.load(8);
    EXPECT_EQ(test::recallMessage(kSalesReturnKind, 8), "THIS BILL IS CANCELLED");
    // The first * opens the Result and the second the optional: a cancelled return is still handed
    // out by load(). It cannot be saved back, because the date check turns it away.
    EXPECT_EQ(b.saveReturn(**cancelled).message, "DATE FIELD IS NOT CORRECT");
    ASSERT_TRUE(b.saveReturn(salesReturn(9, {saleLine("Ink", 1, 5, 0)})).saved);
    const db::Result<std::optional<Document>> other = b.returns.load(9);
    EXPECT_EQ((*other)->state, DocState::Loaded) << "a return found afresh is not cancelled";
    EXPECT_TRUE(test::recallMessage(kSalesReturnKind, 9).isEmpty());
}

// The return's type is stored as its box held it: no type is the empty text, in the line rows
// as in the header, and recalls as no type.
TEST(SalesReturnStore, TheTypeIsStoredAsTypedAndNoTypeAsEmptyText)
{
    ReturnBooks b;
    ASSERT_TRUE(b.file.ok());
    const struct {
        qint64 number;
        const char* type;
    } cases[] = {{1, ""}, {2, "SGST"}, {3, "IGST-TAXINCL."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const QString type = QString::fromLatin1(c.type);
        ASSERT_TRUE(b.saveReturn(salesReturn(c.number, {saleLine("Pen", 1, 40, 5)}, type)).saved);
        // A column or table name cannot be bound as a parameter, so those two are set into the
        // text and only the number is bound. Each return has one line, so its number finds a
        // single row in SRR as well as in DSRR.
        const auto stored = [&](const char* column, const char* table) {
            return b.file
                .scalar(QStringLiteral("SELECT %1 FROM %2 WHERE BILL_NO = ?")
                            .arg(QString::fromLatin1(column), db::yt(table)),
                        {c.number})
                .toString();
        };
        EXPECT_EQ(stored("DCLASS", "SRR"), type);
        EXPECT_EQ(stored("D_SALES_TY", "DSRR"), type);
        EXPECT_EQ(test::loaded(b.returns.load(c.number)).header.saleType, type);
    }
}

TEST(SalesReturnStore, RefusesWithAClearTextAndWritesNothing)
{
    ReturnBooks b;
    ASSERT_TRUE(b.file.ok());
    ASSERT_TRUE(b.saveReturn(salesReturn(4, {saleLine("Pen", 3, 40, 5)})).saved);
    const QStringList before = b.returnRows();

    Document badDate = salesReturn(5, {saleLine("Pen", 3, 40, 5)});
    // There is no month 13, so fromString gives an invalid QDate, and that is what the date check
    // must catch.
    badDate.header.date = QDate::fromString(QStringLiteral("31/13/2024"), "dd/MM/yyyy");
    Document noLines = salesReturn(5, {});  // and no sundry either
    Document zero = salesReturn(0, {saleLine("Pen", 3, 40, 5)});
    // Nothing is paid, so the whole net would stay due, and a walk-in has no ledger account to
    // carry it. The typed-in name below is refused for the same reason.
    Document walkIn = salesReturn(5, {saleLine("Pen", 3, 40, 5)});
    walkIn.party.name = QStringLiteral("CASH");
    walkIn.party.kind = PartyKind::WalkIn;
    Document typed = walkIn;
    typed.party.name = QStringLiteral("A Passer-by");
    typed.party.kind = PartyKind::Others;
    const std::pair<const Document*, QString> cases[] = {
        {&badDate, "DATE FIELD IS NOT CORRECT"},
        {&noLines, kSalesReturnKind.texts.noLinesMessage},
        {&zero, kNumberNotValid},
        {&walkIn, kDuesWithoutAccount},
        {&typed, kDuesWithoutAccount},
    };
    for (const auto& [doc, message] : cases) {
        const SaveResult r = b.saveReturn(*doc);
        EXPECT_FALSE(r.saved) << message.toStdString();
        EXPECT_EQ(r.message, message);
    }
    // The same walk-in return with the net in rupees paid back, which shows that the refusal was
    // about the dues and not the kind of party. It is saved only after the snapshot check, as it
    // does write rows.
    Document paidWalkIn = walkIn;
    calculate(paidWalkIn, kSalesReturnKind);
    paidWalkIn.payments = {{"CASH", money::rupees(paidWalkIn.totals.NETTOT), QString()}};
    EXPECT_EQ(b.returnRows(), before);
    EXPECT_TRUE(b.saveReturn(paidWalkIn).saved) << "paid back in full, a walk-in owes nothing";

    EXPECT_TRUE(b.returns.load(99) == std::nullopt) << "read, and nothing stored";
    EXPECT_EQ(test::recallMessage(kSalesReturnKind, 99), "SALE RETURN BILL_NO NOT FOUND  ");
}

TEST(SalesReturnNumbering, IsTheHighestPlusOneAndANumberTakenMeanwhileMovesOn)
{
    ReturnBooks b;
    ASSERT_TRUE(b.file.ok());
    EXPECT_EQ(b.returns.nextNumber(), 1);
    for (qint64 n = 1; n <= 41; ++n)
        ASSERT_TRUE(b.saveReturn(salesReturn(n, {saleLine("Pen", 1, 10, 0)})).saved);
    EXPECT_EQ(b.returns.nextNumber(), 42);

    // A fresh document numbered 41, as when somebody else saved 41 in the meantime. It is moved to
    // 42 and the message says so; the stored 41 keeps its quantity of 1 instead of being
    // overwritten by the 2.
    const SaveResult taken = b.saveReturn(salesReturn(41, {saleLine("Pen", 2, 10, 0)}));
    ASSERT_TRUE(taken.saved);
    EXPECT_EQ(taken.document.header.number, 42);
    EXPECT_EQ(taken.message, QString::fromLatin1(kSavedAsNumber) + "42");
    EXPECT_EQ(b.count("SRR", "BILL_NO = 41 AND QTY = 1"), 1);
}

TEST(SalesReturnDelete, IsTheAdministratorsAndTakesEverythingOfTheReturn)
{
    ReturnBooks b;
    ASSERT_TRUE(b.file.ok());
    b.soldSerial("Pen", "SN1");
    Line pen = saleLine("Pen", 1, 10, 5);
    pen.serials = {"SN1"};
    Document seven = salesReturn(7, {pen});
    seven.notes.lines[0] = QStringLiteral("note");
    seven.sundries = {freight(5)};
    ASSERT_TRUE(b.saveReturn(seven).saved);
    ASSERT_TRUE(b.saveReturn(salesReturn(8, {saleLine("Book", 1, 10, 5)})).saved);
    const QStringList before = b.returnRows();

    // Only the exact name ADM may delete: small letters, an empty name and longer names that
    // contain ADM are all refused.
    for (const char* user : {"SUADM", "SADM", "adm", ""}) {
        const StoreResult refused = b.returns.remove(7, QString::fromLatin1(user));
        EXPECT_FALSE(refused.done) << user;
        EXPECT_EQ(refused.message, "You are not Autorised") << user;
    }
    EXPECT_EQ(b.returnRows(), before);

    const StoreResult removed = b.returns.remove(7, "ADM");
    EXPECT_TRUE(removed.done);
    EXPECT_EQ(removed.message, "SALES RETURN INVOICE HASBEEN DELETED SUCCESSFULLY");
    for (const char* base : {"SRR", "DSRR", "SRSUND"})
        EXPECT_EQ(b.count(base, "BILL_NO = 7"), 0) << base;
    EXPECT_EQ(b.count("DNOTE_SRR", "BILL_NO = 7"), 1) << "the notes wait for the next return 7";
    EXPECT_EQ(b.count("LEDGER", "SRBILL_NO = 7"), 0);
    EXPECT_EQ(b.serialMark("SN1"), "0/ ") << "the serial goes back";
    EXPECT_EQ(b.stock("Pen"), 100);
    // Return 8 is still stored, so the next number is 9; the gap left by 7 is not filled again.
    EXPECT_EQ(b.returns.nextNumber(), 9);

    const StoreResult again = b.returns.remove(7, "ADM");
    EXPECT_FALSE(again.done);
    EXPECT_EQ(again.message, "SALE RETURN BILL_NO NOT FOUND  ");
}

TEST(SalesReturnSerials, AreMarkedInTheSaveAndOnlyWhenNoOtherReturnHoldsThem)
{
    ReturnBooks b;
    ASSERT_TRUE(b.file.ok());
    b.soldSerial("Pen", "SN1");
    b.soldSerial("Pen", "SN2");
    b.returnedSerial("Pen", "SN9", 3);
    const QString held = QString::fromLatin1(kSalesReturnKind.serials.heldMessage);
    // The number in the message is that of the return holding the serial. SN9 is held by return 3.
    // In the second case the document, number 1, holds SN1 itself, and sn1 counts as the same
    // serial because case is ignored.
    const std::pair<QStringList, QString> refused[] = {
        {{"SN9"}, held + "3 : SN9"},
        {{"SN1", "sn1"}, held + "1 : sn1"},
    };
    for (int warn : {0, 1}) {
        test::settings().D_serial_war = qint16(warn);
        for (const auto& [serials, message] : refused) {
            Line pen = saleLine("Pen", 2, 10, 5);
            pen.serials = serials;
            const SaveResult r = b.saveReturn(salesReturn(1, {pen}));
            EXPECT_FALSE(r.saved);
            EXPECT_EQ(r.message, message) << "D_serial_war " << warn;
        }
    }
    // The settings are shared beyond this test, so the value is put back before going on.
    test::settings().D_serial_war = 0;
    EXPECT_FALSE(b.returns.exists(1));

    Line pen = saleLine("Pen", 2, 10, 5);
    pen.serials = {"SN1", "SN2"};
    Document back = salesReturn(1, {pen});
    const SaveResult marked = b.saveReturn(back);
    ASSERT_TRUE(marked.saved) << marked.message.toStdString();
    EXPECT_EQ(b.serialMark("SN1"), "1/2024-07-10");
    EXPECT_EQ(b.serialMark("SN2"), "1/2024-07-10");
    EXPECT_EQ(b.file
                  .scalar(QStringLiteral("SELECT S_BILL_NO FROM %1 WHERE SL_NO = 'SN1'")
                              .arg(db::yt("SCHEEM_SL")))
                  .toInt(),
              4)
        << "the sale's mark is the sale's";

    // A re-save without SN2 releases it.
    back = test::recalledAs(kSalesReturnKind, back);
    // Dropping SN2 from the line is all the test does; the save has to compare with what was
    // stored and clear the mark of the serial that is gone.
    back.lines[0].serials = {"SN1"};
    ASSERT_TRUE(b.saveReturn(back).saved);
    EXPECT_EQ(b.serialMark("SN1"), "1/2024-07-10");
    EXPECT_EQ(b.serialMark("SN2"), "0/ ");

    QSqlDatabase db = b.file.db();
    Document another = salesReturn(2, {saleLine("Pen", 1, 10, 5)});
    // This is the check for one serial before any save, and its text ends at the number, without
    // the " : serial" that a refused save adds. SN1 is held by return 1 and SN2 was released, so
    // it passes. With SN2 already in the list, sn2 is held by the return being entered, number 2.
    EXPECT_EQ(serialRefusal(test::workingBooks(), kSalesReturnKind, another, 0, {}, "SN1"),
              held + "1");
    EXPECT_EQ(serialRefusal(test::workingBooks(), kSalesReturnKind, another, 0, {}, "SN2"), "");
    EXPECT_EQ(serialRefusal(test::workingBooks(), kSalesReturnKind, another, 0, {"SN2"}, "sn2"),
              held + "2");
}

// A unit comes back unless that would count it twice: one never seen, another product's, one
// sold or one sent back to the supplier is taken, whatever the warning setting says; one in
// stock (bought and never sold, or taken back already) is refused.
TEST(SalesReturnSerials, TakeBackEveryUnitThatIsNotInStock)
{
    ReturnBooks b;
    ASSERT_TRUE(b.file.ok());
    test::addPurchaseAccounts(b.file);
    // Quantity follows the number of serials, and the price follows the rules of the kind that
    // will store the line.
    auto lineOf = [](const QString& item, const DocKind& kind, const QStringList& serials) {
        Line l = saleLine(item, double(serials.size()), 10, 5);
        l.serials = serials;
        l.P_SL_NO = true;
        priceLine(l, pricingRules(kind, QStringLiteral("SGST"), 0));
        return l;
    };
    auto store = [&](const DocKind& kind, qint64 number, const QString& item,
                     const QStringList& serials) {
        Document d = saleBill(number, {lineOf(item, kind, serials)});
        // Purchases, whose serials are recorded as new, and purchase returns go to a supplier
        // instead of the party saleBill puts in.
        if (kind.serials.move == SerialMove::Recorded || kind.id == DocKindId::PurchaseReturn)
            d.party.name = QStringLiteral("Gupta Traders");
        const SaveResult r = DocumentStore(kind, test::programContext()).save(d, kReturnTime);
        ASSERT_TRUE(r.saved) << r.message.toStdString();
    };
    // After these four documents P1 is in stock, P2 is sold, P3 is back with the supplier, and I1
    // is in stock as a unit of Ink.
    store(kPurchaseKind, 1, "Pen", {"P1", "P2", "P3"});
    store(kPurchaseKind, 2, "Ink", {"I1"});
    store(kSaleKind, 1, "Pen", {"P2"});
    store(kPurchaseReturnKind, 1, "Pen", {"P3"});

    const QString recorded = QString::fromLatin1(kSerialRecorded);
    const QString held = QString::fromLatin1(kSalesReturnKind.serials.heldMessage);
    // The order matters: the last two rows are refused only because rows 1 and 3 have already
    // stored returns 1 and 3. Number 5 is used for refusals alone and is never stored.
    const struct {
        qint64 number;
        const char* serial;
        QString refusal;  // empty: taken
    } cases[] = {
        {1, "NEW9", ""},                 // never seen
        {2, "I1", ""},                   // another product's: a unit of its own
        {3, "P2", ""},                   // sold
        {4, "P3", ""},                   // sent back to the supplier
        {5, "P1", recorded + "1 : P1"},  // bought, never sold
        {5, "NEW9", held + "1 : NEW9"},  // taken back by return 1
        {5, "P2", held + "3 : P2"},      // taken back by return 3
    };
    QSqlDatabase db = b.file.db();
    for (int warn : {0, 1}) {
        test::settings().D_serial_war = qint16(warn);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.serial << " D_serial_war " << warn);
            const QString serial = QString::fromLatin1(c.serial);
            Document back = salesReturn(c.number, {lineOf("Pen", kSalesReturnKind, {serial})});
            // In the second round returns 1 to 4 exist and hold their serials themselves. Saved as
            // recalled documents they keep their numbers, and their own hold does not count
            // against them.
            if (b.returns.exists(c.number))
                back = test::recalledAs(kSalesReturnKind, back);  // the second round saves it again
            EXPECT_EQ(
                serialWarning(test::workingBooks(), kSalesReturnKind, "Pen", serial, c.number),
                c.refusal.section(" : ", 0, 0));
            const SaveResult r = b.saveReturn(back);
            EXPECT_EQ(r.saved, c.refusal.isEmpty()) << r.message.toStdString();
            if (!c.refusal.isEmpty()) {
                EXPECT_EQ(r.message, c.refusal);
                continue;
            }
            // After the save the unit's latest place must be this return. For I1 the lookup is
            // made under Pen and must find Pen's own unit, not the one bought for Ink.
            const auto place = serialNow(test::workingBooks(), "Pen", serial, nullptr);
            ASSERT_TRUE(place);
            EXPECT_TRUE(place->inStock);
            EXPECT_EQ(place->kindColumn, "SR_BILL_NO");
            EXPECT_EQ(place->number, c.number);
            EXPECT_EQ(test::loaded(b.returns.load(c.number)).lines[0].serials, QStringList{serial});
        }
    }
    test::settings().D_serial_war = 0;
    // The opening 100, 3 bought, 1 sold, 1 sent back and 4 taken back make 105. The second round
    // re-saves the same four returns and the refused saves store nothing, so neither adds to the
    // count.
    EXPECT_DOUBLE_EQ(test::batchColumn(b.file, "Pen", "B1", "STOCK").toDouble(),
                     100 + 3 - 1 - 1 + 4);
}
