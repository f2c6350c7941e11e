// The purchase return on the entry core: its totals and sundries, and its store (numbering,
// save, postings, batch stock, recall, delete, serials).

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/books/item_stock.h"
#include "engine/books/ledger.h"
#include "engine/db/database.h"
#include "engine/entry/bill_rows.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/doc_serials.h"
#include "engine/entry/document_store.h"
#include "engine/entry/number_text.h"
#include "engine/entry/pricing.h"
#include "engine/entry/totals.h"
#include "support/found.h"
#include "support/ledger_fixture.h"
#include "support/made_masters.h"
#include "support/process_books.h"
#include "support/recalled_documents.h"
#include "support/sale_books.h"
#include "support/stocked_serials.h"
#include "support/store_rows.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::entry;
using lekha::test::freight;

namespace {

// A fixed date and time instead of the clock: the tests compare stored dates with literal texts,
// and whole rows between two saves.
const QDate kReturnDate(2024, 7, 12);
const QTime kReturnTime(12, 40, 0);

// A supplier, the cash account and 20 of Rice in batch R1.
struct ReturnBooks {
    // Declared before the store, so the data file is set up before the store is constructed and
    // goes away after it. The constructor returns no result, so a test asserts file.ok() before it
    // relies on the books.
    test::TestDataFile file;
    DocumentStore returns{kPurchaseReturnKind, test::workingBooks()};

    // Fills the masters that the tests build on. The groups of the two accounts matter, because
    // the postings are checked for carrying them.
    ReturnBooks()
    {
        for (const auto& [name, group] :
             {std::pair{"Gupta Traders", "Sundry Creditors"}, std::pair{"CASH", "Cash in Hands"}})
            test::addAccount(file, QString::fromLatin1(name), 0, 0, QString::fromLatin1(group),
                             QStringLiteral("D"));
        // The batch stock figures in the tests count down from these 20.
        batch("Rice", "R1", 20);
        test::addProducts({"Rice"});
        // Oats: a product that is no stock item, with no batch rows.
        test::MadeProduct oats = test::madeProduct(QStringLiteral("OATS"), QStringLiteral("Oats"));
        oats.stockItem = QStringLiteral("N");
        test::addProduct(oats);
    }

    void batch(const QString& item, const QString& batch, double opening)
    {
        test::addBatch(file, item, batch, opening);
    }

    // A serial of Rice brought in by a purchase of its own and not sent back.
    void serial(const char* number)
    {
        // Each serial gets a purchase number of its own, taken from the counter below.
        test::buySerials(QStringLiteral("Rice"), {QString::fromLatin1(number)}, ++purchases,
                         QStringLiteral("Gupta Traders"), kReturnDate);
    }
    // The last purchase number used. A test that stores a purchase with serials by itself steps
    // this counter too, so that it does not meet a number serial() has taken.
    qint64 purchases = 0;

    // With the item alone it reads the stock left in batch R1; other columns, such as PUR_RET,
    // give the quantities returned.
    QVariant stock(const QString& item, const char* column = "STOCK",
                   const QString& batch = QStringLiteral("R1"))
    {
        return test::batchColumn(file, item, batch, column);
    }

    // The condition goes into the SQL as it stands, so texts in it bring their own quotes. The
    // default holds for every row and counts the whole table.
    int count(const char* base, const QString& where = QStringLiteral("1 = 1"))
    {
        return test::rowCount(file, base, where);
    }

    // A snapshot of the lines, header, sundries, notes, ledger, batches and serials. Equal
    // snapshots are the proof that a refused save changed nothing or that a repeated one wrote the
    // same rows, so a table left out of this list would go unchecked.
    QStringList rows()
    {
        return test::tableRows(
            file, {"PRR", "DPRR", "PRSUND", "DNOTE_PRR", "LEDGER", "SCHEEMS", "SCHEEM_SL"});
    }

    // Picks the ledger rows of one return by its number together with its entry type, because
    // other kinds of documents have numbers of their own.
    std::vector<books::Posting> postings(qint64 number)
    {
        return test::storedPostings(file, books::LedgerKey::PurchaseReturn, number, "PUR. RET.");
    }

    SaveResult save(const Document& doc) { return returns.save(doc, kReturnTime); }
};

// Sets the fields first and prices the line last, since the pricing works from the quantity, price
// and rates. `type` has to be the sale type of the document the line goes into, because the
// pricing rules are chosen by it. The three rates are passed separately and are not checked
// against each other.
Line returnLine(const QString& item, double qty, double price, double igst, double cgst,
                double sgst, const QString& type = "SGST", const QString& batch = "R1")
{
    Line l;
    l.ICODE = item.left(3).toUpper();
    l.ITEM = item;
    l.QTY = qty;
    l.BFD_RATE = price;
    l.TAXP = l.IGST_RATE = igst;
    l.CGST_RATE = cgst;
    l.SGST_RATE = sgst;
    l.BATCH = batch;
    l.IST_UNIT = QStringLiteral("KG");
    l.MRP = 60;
    l.sale_price = 55;
    l.PACKING = QStringLiteral("1X25");
    priceLine(l, pricingRules(kPurchaseReturnKind, type, 0));
    return l;
}

// Rice from batch R1, with the rate whole for IGST and halved for CGST and SGST, so the same line
// serves either type of bill.
Line rice(double qty, double price, double rate = 18, const QString& type = "SGST")
{
    return returnLine("Rice", qty, price, rate, rate / 2, rate / 2, type);
}

// A return to Gupta Traders on kReturnDate, nothing paid back.
Document purchaseReturn(qint64 number, std::vector<Line> lines, const QString& type = "SGST")
{
    Document d;
    d.header.number = number;
    d.header.date = kReturnDate;
    d.header.saleType = type;
    d.party.name = QStringLiteral("Gupta Traders");
    // An account can carry dues, which an unpaid return needs; a walk-in or a party of kind Others
    // with dues is refused, as RefusesWithAClearTextAndWritesNothing shows.
    d.party.kind = PartyKind::Account;
    d.party.address = {QStringLiteral("4 Mandi Road"), QString(), QStringLiteral("Hubballi")};
    d.party.PARTY_MOBILE = QStringLiteral("9845000011");
    d.lines = std::move(lines);
    return d;
}

// `amount` is read by `effect`: a rate for Percentage, rupees for Absolute. It is given positive,
// and the type makes it a deduction.
SundryDefinition deduction(const char* effect, double amount)
{
    return {QStringLiteral("Short supply"), QStringLiteral("Substractive"),
            QString::fromLatin1(effect), amount};
}

}  // namespace

TEST(PurchaseReturnTotals, TaxRowsFollowEachLinesOwnRates)
{
    // 18, 5, 18 on IGST: row 1 is 18 with lines 1 and 3, row 2 is 5.
    Document three = purchaseReturn(
        1, {rice(1, 1000, 18, "IGST"), rice(1, 500, 5, "IGST"), rice(1, 200, 18, "IGST")}, "IGST");
    EXPECT_FALSE(recalculate(three, kPurchaseReturnKind, 0));
    EXPECT_EQ(three.totals.summary.rates[0].DTX_PER, 18);
    EXPECT_EQ(three.totals.summary.rates[0].DTX_ON, 1200);
    EXPECT_EQ(three.totals.summary.rates[1].DTX_PER, 5);
    EXPECT_EQ(three.totals.summary.rates[1].DTX_ON, 500);

    struct Case {
        const char* type;
        double IGST_AMOUNT, CGST_AMOUNT, SGST_AMOUNT;
    };
    // The type decides where the 180 goes: whole to IGST, or 90 each to CGST and SGST. The line's
    // TAX_AMT is the same both ways.
    for (const Case& c : {Case{"IGST", 180, 0, 0}, Case{"SGST", 0, 90, 90}}) {
        Document doc = purchaseReturn(1, {rice(1, 1000, 18, c.type)}, c.type);
        EXPECT_FALSE(recalculate(doc, kPurchaseReturnKind, 0));
        const Line& l = doc.lines[0];
        EXPECT_EQ(l.IGST_AMOUNT, c.IGST_AMOUNT) << c.type;
        EXPECT_EQ(l.CGST_AMOUNT, c.CGST_AMOUNT) << c.type;
        EXPECT_EQ(l.SGST_AMOUNT, c.SGST_AMOUNT) << c.type;
        EXPECT_EQ(l.TAX_AMT, 180) << c.type;
    }

    // A discount is taken off the line once (the net never takes DIS_TOT off again); an untaxed
    // line joins no rate; a fourth rate is refused.
    Line discounted = rice(10, 100, 12);
    discounted.SDISP = 5;
    // The discount was set after rice() had priced the line, so it is priced again.
    priceLine(discounted, pricingRules(kPurchaseReturnKind, "SGST", 0));
    Document mixed = purchaseReturn(1, {discounted, rice(1, 300, 0)});
    EXPECT_FALSE(recalculate(mixed, kPurchaseReturnKind, 0));
    // 10 x 100 less 5 % is 950, and the untaxed 300 makes TOT 1250. The tax is 12 % of 950 = 114,
    // and the net is simply the sum of the two.
    EXPECT_EQ(mixed.totals.DIS_TOT, 50);
    EXPECT_EQ(mixed.totals.TOT, 1250);
    EXPECT_EQ(mixed.totals.summary.rates[0].DTX_ON, 950);
    // The second rate row is still blank, as the line at 0 % opened none.
    EXPECT_EQ(mixed.totals.summary.rates[1].DTX_PER, 0);
    EXPECT_DOUBLE_EQ(mixed.totals.NETTOT, 1250 + 114);
    Document four =
        purchaseReturn(1, {rice(1, 100, 5), rice(1, 100, 12), rice(1, 100, 18), rice(1, 100, 28)});
    // The refusal comes back as the text to show: 5, 12, 18 and 28 are four rates, one more than
    // the summary takes.
    EXPECT_EQ(recalculate(four, kPurchaseReturnKind, 0), QString::fromLatin1(kFourthTaxRate));
}

// A deducting rate lowers the tax too: 5 % off 180 leaves 171, and the net is 1000 - 50 + 171 =
// 1121. A flat 50 only comes off the net: 1180 - 50 = 1130. lbltot is the total with tax but
// without sundries, so it moves only when the tax does: 1000 + 171 = 1171.
TEST(PurchaseReturnSundries, DeductionsLowerTheTaxOnlyWithARate)
{
    struct Case {
        const char* what;
        std::vector<SundryDefinition> sundries;
        double tax1, TOT_TX;
        const char *lbltot, *net;
    };
    const Case cases[] = {
        {"none", {}, 90, 180, "1180.", "1,180.00"},
        {"5 %", {deduction("Percentage", 5)}, 85.5, 171, "1171.", "1,121.00"},
        {"50 without rate", {deduction("Absolute", 50)}, 90, 180, "1180.", "1,130.00"},
        {"two rates add up",
         {deduction("Percentage", 5), deduction("Percentage", 5)},
         81,
         162,
         "1162.",
         "1,062.00"},
    };
    for (const Case& c : cases) {
        Document doc = purchaseReturn(1, {rice(1, 1000, 18)});
        // takeSundry numbers the rows from 1, doc.sundries from 0.
        for (size_t i = 0; i < c.sundries.size(); ++i)
            takeSundry(doc, int(i) + 1, c.sundries[i]);
        EXPECT_FALSE(recalculate(doc, kPurchaseReturnKind, 0)) << c.what;
        // The two amounts are the halves of the tax, and both are lowered alike.
        EXPECT_EQ(money::r2(doc.totals.summary.rates[0].DTX_AMT), c.tax1) << c.what;
        EXPECT_EQ(money::r2(doc.totals.summary.rates[0].TXP_AMT), c.tax1) << c.what;
        EXPECT_EQ(doc.totals.TOT_TX, c.TOT_TX) << c.what;
        const SummaryTexts texts = summaryTexts(doc);
        EXPECT_EQ(texts.lbltot, c.lbltot) << c.what;
        EXPECT_EQ(texts.LBLSBNETTOT, c.net) << c.what;
        // The type has to stay with its row through the calculation, as the direction of the
        // amount is taken from it.
        for (int i = 0; i < doc.sundryCount(); ++i)
            EXPECT_EQ(doc.sundries[size_t(i)].sun_type, "Substractive") << c.what;
    }
    Document five = purchaseReturn(1, {rice(1, 1000, 18)});
    takeSundry(five, 1, deduction("Percentage", 5));
    EXPECT_FALSE(recalculate(five, kPurchaseReturnKind, 0));
    // The row keeps its amount positive, 5 % of 1000; the type alone says that it comes off.
    EXPECT_EQ(five.sundries[0].sun_amt, 50);
}

// A sundry given as a rate amounts to rate x TOT / 100 in paise, half away from zero, as the
// other kinds' sundries do: its cell, its stored row and the net all carry that figure.
TEST(PurchaseReturnSundries, ARatesAmountRoundsHalfAwayFromZeroAtThePaisa)
{
    // The amounts sit on a half paisa or just beside it: 12.345 goes up to 12.35, 12.344 stays at
    // 12.34, and 9.995 carries over to 10.00. Such halves have no exact binary form, so a naive
    // rounding of the product could fall to either side.
    const struct {
        double price, rate;
        double amount;
        const char *cell, *net;
    } cases[] = {{4567891, 2.5, 114197.28, "1,14,197.28", "46,82,088.28"},  // 1,14,197.275
                 {1234.5, 1, 12.35, "12.35", "1,246.85"},                   // 12.345
                 {999.5, 1, 10, "10.00", "1,009.50"},                       // 9.995
                 {1234.6, 1, 12.35, "12.35", "1,246.95"},                   // 12.346
                 {1234.4, 1, 12.34, "12.34", "1,246.74"},                   // 12.344
                 {1000, 5, 50, "50.00", "1,050.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        // Untaxed, so that the net is just the price and the sundry: 1234.5 + 12.35 = 1246.85.
        Document doc = purchaseReturn(1, {rice(1, c.price, 0)});
        takeSundry(doc, 1,
                   {QStringLiteral("CESS"), QStringLiteral("Additive"),
                    QStringLiteral("Percentage"), c.rate});
        EXPECT_FALSE(recalculate(doc, kPurchaseReturnKind, 0));
        EXPECT_EQ(doc.sundries[0].sun_amt, c.amount);
        EXPECT_EQ(sundryCells(doc.sundries[0]).amount, c.cell);
        EXPECT_EQ(doc.totals.SNDNETTOT, c.amount);
        EXPECT_EQ(summaryTexts(doc).LBLSBNETTOT, c.net);

        // Taken off, the same amount lowers the net by as much.
        Document off = purchaseReturn(1, {rice(1, c.price, 0)});
        takeSundry(off, 1, deduction("Percentage", c.rate));
        EXPECT_FALSE(recalculate(off, kPurchaseReturnKind, 0));
        EXPECT_EQ(off.sundries[0].sun_amt, c.amount);
        // The row's amount is positive in both directions; the sign appears in SNDNETTOT.
        EXPECT_EQ(off.totals.SNDNETTOT, -c.amount);
        EXPECT_EQ(off.totals.NETTOT, money::r2(c.price - c.amount));
    }

    // Stored as its cell shows it.
    ReturnBooks b;
    ASSERT_TRUE(b.file.ok());
    Document doc = purchaseReturn(1, {rice(1, 4567891, 0)});
    takeSundry(
        doc, 1,
        {QStringLiteral("CESS"), QStringLiteral("Additive"), QStringLiteral("Percentage"), 2.5});
    EXPECT_FALSE(recalculate(doc, kPurchaseReturnKind, 0));
    ASSERT_TRUE(b.save(doc).saved);
    // DES4 holds the text of the cell, grouping commas included, so it is compared as a string.
    EXPECT_EQ(b.count("PRSUND", "BILL_NO = 1 AND DES4 = '1,14,197.28'"), 1);
}

TEST(PurchaseReturnPayment, DuesAndThePaidBoxAreWholeRupees)
{
    struct Case {
        double price;  // one untaxed line
        const char* typed;
        const char* box;
        double dues;
    };
    // Net and payment both count in whole rupees: 1234.56 against a typed 1234.56 is 1235 - 1235 =
    // 0. An excess gives negative dues, 1000 - 1500 = -500.
    const Case cases[] = {
        {1180, "1000", "1,000.00", 180},
        {1234.56, "1234.56", "1,235.00", 0},
        {1000, "1500", "1,500.00", -500},
    };
    for (const Case& c : cases) {
        Document doc = purchaseReturn(1, {rice(1, c.price, 0)});
        // paycal gives both the text for the box and the amount behind it. The payment row takes
        // that amount and not the typed text, so the document agrees with what the box shows.
        const PaymentBox box = paycal(QString::fromLatin1(c.typed));
        EXPECT_EQ(box.text, c.box) << c.typed;
        doc.payments = {{"CASH", double(box.PAYAMT), QStringLiteral("Cash in Hands")}};
        EXPECT_FALSE(calculate(doc, kPurchaseReturnKind)) << "an excess is accepted";
        EXPECT_EQ(doc.payment.dues, c.dues) << c.typed;
    }
    // From 1,00,000 upwards the box drops the .00: 99999 still has it, 100000 does not. Digits
    // above the thousands are grouped in twos.
    EXPECT_EQ(paycal("150000").text, "1,50,000");
    EXPECT_EQ(paycal("12345678").text, "1,23,45,678");
    EXPECT_EQ(paycal("99999").text, "99,999.00");
    EXPECT_EQ(paycal("100000").text, "1,00,000");
    EXPECT_EQ(paycal("0").text, "0.00");
    EXPECT_EQ(paymentEnter("0").text, "0") << "Enter shows nothing paid as 0";
}

TEST(PurchaseReturnStock, OnTheDateIsTheSharedFunctionOverEveryKindsLines)
{
    ReturnBooks b;
    ASSERT_TRUE(b.file.ok());
    test::MadeProduct master = test::madeProduct(QStringLiteral("RI"), QStringLiteral("Rice"));
    // This count starts from the product's own opening of 10; the 20 of batch R1 do not enter it.
    // With the 5 bought below, the label shows 15.
    master.opening = 10;
    test::putProduct(master);
    DocumentStore purchases(kPurchaseKind, test::workingBooks());
    // The helper serves for purchases and sales as well, because the kind comes from the store
    // that saves the document and not from the document.
    Document bought = purchaseReturn(1, {rice(5, 40)});
    ASSERT_TRUE(purchases.save(bought, kReturnTime).saved);
    DocumentStore sales(kSaleKind, test::workingBooks());
    Document sold = purchaseReturn(1, {rice(3, 50)});
    // Sold a day after the date asked for, so these 3 must not count.
    sold.header.date = kReturnDate.addDays(1);
    ASSERT_TRUE(sales.save(sold, kReturnTime).saved);
    QSqlDatabase db = b.file.db();
    EXPECT_EQ(
        books::stockLabel(
            test::found(books::stockOnDate(test::workingBooks(), "Rice", kReturnDate)).value()),
        "STOCK   15");
}

TEST(PurchaseReturnNumbering, IsTheHighestPlusOneAndATakenNumberMovesOn)
{
    ReturnBooks b;
    ASSERT_TRUE(b.file.ok());
    EXPECT_EQ(b.returns.nextNumber(), 1);
    ASSERT_TRUE(b.save(purchaseReturn(12, {rice(1, 10)})).saved);
    EXPECT_EQ(b.returns.nextNumber(), 13);
    // A new document under a stored number overwrites nothing: it is saved under 13, the highest
    // plus one, and the message says so. A recalled document is different, as saving it replaces
    // its own rows.
    const SaveResult taken = b.save(purchaseReturn(12, {rice(2, 10)}));
    ASSERT_TRUE(taken.saved);
    EXPECT_EQ(taken.document.header.number, 13);
    EXPECT_EQ(taken.message, QString::fromLatin1(kSavedAsNumber) + "13");
    // Return 12 still has its quantity of 1, not the 2 of the second document.
    EXPECT_EQ(b.count("PRR", "BILL_NO = 12 AND QTY = 1"), 1);
    ASSERT_TRUE(b.returns.remove(13, "ADM").done);
    // With 13 deleted, 12 is the highest again and 13 is given out once more.
    EXPECT_EQ(b.returns.nextNumber(), 13);
}

TEST(PurchaseReturnStore, RowsAreWrittenByColumnFromTheDocument)
{
    ReturnBooks b;
    ASSERT_TRUE(b.file.ok());
    // Four decimals in the price show that the amount is rounded: the header stores the taxable
    // amount as 1234.57.
    Line l = rice(1, 1234.5678, 18);
    l.FREE_QTY = 2;
    l.P_SL_NO = true;
    Document doc = purchaseReturn(4, {l});
    // Far above the net; such a payment is accepted and stored whole.
    doc.payments = {{"CASH", 150000, QStringLiteral("Cash in Hands")}};
    doc.sundries = {freight(20)};
    const SaveResult saved = b.save(doc);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    // This helper and the next read one column of return 4. It has a single line, so one value is
    // the full answer.
    auto line = [&](const char* column) {
        return b.file.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE BILL_NO = 4")
                                 .arg(QString::fromLatin1(column), db::yt("PRR")));
    };
    auto header = [&](const char* column) {
        return b.file.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE BILL_NO = 4")
                                 .arg(QString::fromLatin1(column), db::yt("DPRR")));
    };
    EXPECT_EQ(line("TAX").toDouble(), 18) << "the line's rate";
    // The line carries RIC as its code, yet the row stores an empty text.
    EXPECT_EQ(line("ICODE").toString(), "");
    // A blank remark means that the return stands; CANCEL in this column marks it as cancelled
    // when it is read back.
    EXPECT_EQ(line("BL_REM").toString(), " ");
    EXPECT_EQ(line("D_PTY_SPARE").toString(), " ");
    // The columns are not named after the fields they take: DIT_SL holds FREE_QTY, D_SL_NO holds
    // P_SL_NO as 1, and D_SALE_PR holds sale_price.
    EXPECT_EQ(line("DIT_SL").toDouble(), 2);
    EXPECT_EQ(line("D_SL_NO").toInt(), 1);
    EXPECT_EQ(line("D_SALE_PR").toDouble(), 55);
    EXPECT_EQ(line("DCLASS").toString(), "SGST");
    EXPECT_EQ(header("PAYMENT").toDouble(), 150000);
    EXPECT_EQ(header("DTX1_ON").toDouble(), 1234.57);
    // Half of the line's 18, as the type is SGST.
    EXPECT_EQ(header("TXP1_PER").toDouble(), 9);
    EXPECT_EQ(header("D_TOT_TX").toDouble(), saved.document.totals.TOT_TX);
    EXPECT_EQ(header("D_OTHER_AMT").toDouble(), 20);
    EXPECT_EQ(header("DUES").toDouble(), money::rupees(saved.document.payment.dues));
    EXPECT_EQ(b.count("PRSUND", "DES5 = 'Additive' AND SL = 1"), 1);
}

TEST(PurchaseReturnStore, BatchesOfOldAndNewLinesAreRecountedAndNoneIsMade)
{
    ReturnBooks b;
    ASSERT_TRUE(b.file.ok());
    b.batch("Rice", "R2", 30);
    // Free pieces leave the stock like the charged ones: 20 - 4 - 1 = 15. They are counted in a
    // column of their own, PUR_RET_FREE.
    Line free = rice(4, 40);
    free.FREE_QTY = 1;
    Document doc = purchaseReturn(1, {free, returnLine("Oats", 2, 10, 0, 0, 0, "SGST", "O1")});
    const SaveResult first = b.save(doc);
    ASSERT_TRUE(first.saved) << first.message.toStdString();
    EXPECT_EQ(b.stock("Rice", "PUR_RET").toDouble(), 4);
    EXPECT_EQ(b.stock("Rice", "PUR_RET_FREE").toDouble(), 1);
    EXPECT_EQ(b.stock("Rice").toDouble(), 15);
    EXPECT_EQ(b.count("SCHEEMS", "SG_NAME = 'Oats'"), 0) << "no batch row is made";

    // A recalled return replaces its old rows when saved. The batch it pointed to before must be
    // recounted along with the new one: R1 goes back to 20 and R2 falls from 30 to 25. Recounting
    // only the batches of the new lines would leave R1 at 15.
    Document moved = test::loaded(b.returns.load(1));
    moved.lines[0].BATCH = QStringLiteral("R2");
    ASSERT_TRUE(b.save(moved).saved);
    EXPECT_EQ(b.stock("Rice").toDouble(), 20) << "the batch left recounts";
    EXPECT_EQ(b.stock("Rice", "STOCK", "R2").toDouble(), 25);
    ASSERT_TRUE(b.returns.remove(1, "ADM").done);
    EXPECT_EQ(b.stock("Rice", "STOCK", "R2").toDouble(), 30) << "the delete recounts";
}

TEST(PurchaseReturnStore, PostingsBalanceWithThePurchaseReturnAccountCredited)
{
    struct Case {
        const char* what;
        const char* type;
        double paid;  // rupees; below 0: the net in rupees less (paid + 1)
        QStringList taxRows;
        bool paymentRow, supplierRow;
        double supplierCredit;  // the excess of a payment above the net
    };
    // The tax accounts follow the type: IGST alone, or SGST and CGST. Lower-case igst is not taken
    // for IGST and is split. Of the negative payments, -1 pays exactly the net in rupees, and -31
    // pays net - (-31 + 1) = net + 30, which leaves 30 to the supplier's credit.
    const Case cases[] = {
        {"unpaid", "IGST-TAXINCL.", 0, {"IGST"}, false, true, 0},
        {"fully paid", "SGST", -1, {"SGST", "CGST"}, true, false, 0},
        {"part paid", "SGST-TAXINCL.", 100, {"SGST", "CGST"}, true, true, 0},
        {"lower-case igst", "igst", 0, {"SGST", "CGST"}, false, true, 0},
        {"paid above the net", "IGST", -31, {"IGST"}, true, true, 30},
    };
    for (const Case& c : cases) {
        ReturnBooks b;
        ASSERT_TRUE(b.file.ok());
        const QString type = QString::fromLatin1(c.type);
        // Brings a second tax rate into the return; each tax account still gets a single posting
        // for both rates together.
        Line second = returnLine("Rice", 1, 222.25, 5, 2.5, 2.5, type);
        Document doc = purchaseReturn(3, {rice(3, 33.33, 18, type), second}, type);
        doc.sundries = {freight(17.5)};
        // The payment depends on the net, so the net is worked out on a copy and `doc` itself goes
        // to the save as typed.
        Document worked = doc;
        calculate(worked, kPurchaseReturnKind);
        const double paid =
            c.paid >= 0 ? c.paid : money::rupees(worked.totals.NETTOT) - (c.paid + 1);
        if (paid > 0)
            doc.payments = {{"CASH", paid, QStringLiteral("Cash in Hands")}};
        const SaveResult saved = b.save(doc);
        ASSERT_TRUE(saved.saved) << c.what << ": " << saved.message.toStdString();
        const Totals& t = saved.document.totals;
        double debit = 0, credit = 0;
        QStringList taxRows;
        bool payment = false, supplier = false;
        // The sums take in each posting, whatever its account, so the balance checked after the
        // loop covers the whole return.
        for (const books::Posting& p : b.postings(3)) {
            debit += p.debit;
            credit += p.credit;
            if (p.account == "Purchase Return") {
                // Sundries are credited together with the goods: the freight of 17.5 is part of
                // this row.
                EXPECT_NEAR(p.credit, t.TOT + t.SNDNETTOT, 0.005) << c.what;
                EXPECT_EQ(p.group, "Purchase Account") << c.what << ": the master's group";
            }
            if (p.account == "IGST" || p.account == "CGST" || p.account == "SGST") {
                taxRows << p.account;
                // A return gives the input tax back, so the tax accounts stand on the credit side.
                EXPECT_EQ(p.debit, 0) << c.what;
            }
            if (p.account == "CASH") {
                payment = true;
                EXPECT_EQ(p.debit, paid) << c.what;
                EXPECT_EQ(p.group, "Cash in Hands") << c.what;
            }
            if (p.account == "Gupta Traders") {
                supplier = true;
                EXPECT_EQ(p.group, "Sundry Creditors") << c.what;
                // The supplier is debited with what he still owes for the goods. When he has paid
                // more than the net, the excess is owed to him and stands as a credit instead.
                if (c.supplierCredit > 0) {
                    EXPECT_EQ(p.credit, c.supplierCredit) << c.what;
                } else {
                    EXPECT_EQ(p.debit, saved.document.payment.dues) << c.what;
                }
            }
        }
        EXPECT_NEAR(debit, credit, 0.001) << c.what;
        EXPECT_EQ(taxRows, c.taxRows) << c.what;
        EXPECT_EQ(payment, c.paymentRow) << c.what;
        EXPECT_EQ(supplier, c.supplierRow) << c.what;
        // Counted again straight from the ledger's own columns, so that a row postings() did not
        // pick up would show as a difference.
        EXPECT_EQ(b.count("LEDGER", "ETYPE = 'PUR. RET.' AND PRBILL_NO = 3"),
                  int(b.postings(3).size()))
            << c.what;
    }

    // A return without tax still posts its tax rows, at 0.
    ReturnBooks b;
    ASSERT_TRUE(b.file.ok());
    ASSERT_TRUE(b.save(purchaseReturn(5, {rice(1, 100, 0)})).saved);
    EXPECT_EQ(b.count("LEDGER", "PRBILL_NO = 5 AND NAME IN ('SGST', 'CGST') AND CREDIT = 0"), 2);
}

TEST(PurchaseReturnStore, AFailureInTheLedgerInsertChangesNothing)
{
    ReturnBooks b;
    ASSERT_TRUE(b.file.ok());
    Document doc = purchaseReturn(5, {rice(2, 40)});
    doc.notes.lines[1] = QStringLiteral("torn bags");
    ASSERT_TRUE(b.save(doc).saved);
    const QStringList before = b.rows();

    // Created after the first save, so that only the second one runs into it. The save then fails
    // while it posts the ledger, and whatever it had written by that point, such as the new
    // quantity, the added line or the changed note, has to be undone.
    b.file.exec(QStringLiteral("CREATE TRIGGER fail_ledger BEFORE INSERT ON %1 WHEN NEW.NAME = "
                               "'CGST' BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                    .arg(db::yt("LEDGER")));
    // Recalled, so that the save is a replacement of return 5 and there are old rows that could be
    // lost.
    Document changed = test::loaded(b.returns.load(5));
    changed.lines[0].QTY = 9;
    changed.lines.push_back(rice(1, 12));
    changed.notes.lines[1] = QStringLiteral("changed");
    const SaveResult failed = b.save(changed);
    EXPECT_FALSE(failed.saved);
    // The database's own text is passed on in the message.
    EXPECT_TRUE(failed.message.contains("disk full")) << failed.message.toStdString();
    EXPECT_EQ(b.rows(), before);
}

TEST(PurchaseReturnRecall, SaveRecallSaveLeavesEveryRowAsItWas)
{
    ReturnBooks b;
    ASSERT_TRUE(b.file.ok());
    // RS1 has to be in stock before a return can send it back.
    b.serial("RS1");
    Line l = rice(2, 12.5, 18);
    l.FREE_QTY = 1;
    l.P_SL_NO = true;
    l.serials = {"RS1"};
    Document doc = purchaseReturn(8, {l, returnLine("Rice", 1.5, 99.99, 12, 6, 6)});
    doc.sundries = {freight(25)};
    doc.payments = {{"CASH", 99999, QStringLiteral("Cash in Hands")}};
    // The apostrophes would end an SQL text early if the note were put into the statement
    // unescaped.
    doc.notes.lines[4] = QStringLiteral("D'Souza's note");
    doc.party.PARTY_TEL = QStringLiteral("0836-2345");
    doc.party.PARTY_FAX = QStringLiteral("0836-9999");
    doc.party.PARTY_EMAIL = QStringLiteral("gupta@example.in");
    doc.party.PARTY_DL_NO = QStringLiteral("DL-4");
    const SaveResult saved = b.save(doc);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    const QStringList first = b.rows();
    // The serial's row keeps the number and the ISO date of the return that took it; the refusal
    // below quotes that number.
    EXPECT_EQ(b.file
                  .scalar(QStringLiteral("SELECT PR_BILL_NO || '/' || PR_DT FROM %1")
                              .arg(db::yt("SCHEEM_SL")))
                  .toString(),
              "8/2024-07-12");
    Line elsewhere = rice(1, 12.5, 18);
    elsewhere.serials = {"RS1"};
    EXPECT_EQ(b.save(purchaseReturn(9, {elsewhere})).message,
              QString::fromLatin1(kPurchaseReturnKind.serials.heldMessage) + "8 : RS1")
        << "a serial sent back on another return";

    const std::optional<Document> loaded = test::found(b.returns.load(8));
    ASSERT_TRUE(loaded.has_value());
    const Document& d = *loaded;
    EXPECT_EQ(d.state, DocState::Loaded);
    EXPECT_EQ(d.party.address[0], "4 Mandi Road") << "the first line as typed";
    EXPECT_EQ(d.party.PARTY_TEL, "0836-2345");
    EXPECT_EQ(d.party.PARTY_FAX, "0836-9999");
    EXPECT_EQ(d.party.PARTY_EMAIL, "gupta@example.in");
    EXPECT_EQ(d.party.PARTY_DL_NO, "DL-4");
    EXPECT_EQ(d.lines[0].FREE_QTY, 1);
    EXPECT_TRUE(d.lines[0].P_SL_NO);
    EXPECT_EQ(d.lines[0].serials, QStringList{"RS1"});
    ASSERT_EQ(d.payments.size(), 1u);
    EXPECT_EQ(paycal(QString::number(d.payments[0].amount)).text, "99,999.00");
    EXPECT_EQ(d.notes, doc.notes);
    // Compared with the sundries in the form a recall gives them, not directly with the typed
    // ones.
    EXPECT_EQ(d.sundries, test::recalledSundries(doc.sundries));
    // RS1 is already marked as sent back on return 8. The save must see that it is this same
    // return and not refuse its own serial.
    const SaveResult again = b.save(d);
    ASSERT_TRUE(again.saved) << again.message.toStdString();
    EXPECT_EQ(b.rows(), first);

    // Dates back as the date box shows them.
    for (const QDate& date : {QDate(2023, 4, 5), QDate(2023, 4, 15), QDate(2023, 12, 5)}) {
        // 5 April and 5 December would read differently with day and month swapped, and 15 April
        // has no swapped reading at all.
        Document dated = purchaseReturn(20, {rice(1, 10)});
        dated.header.date = date;
        // From the second date on, return 20 exists. Saved as a new document it would move on to
        // 21, so it is given the form of a recalled one, which replaces 20.
        if (b.returns.exists(20))
            dated = test::recalledAs(kPurchaseReturnKind, dated);
        ASSERT_TRUE(b.save(dated).saved);
        EXPECT_EQ(test::loaded(b.returns.load(20)).header.date.toString("dd/MM/yyyy"),
                  date.toString("dd/MM/yyyy"));
    }

    b.file.exec(QStringLiteral("DELETE FROM %1").arg(db::yt("DNOTE_PRR")));
    EXPECT_TRUE(test::loaded(b.returns.load(8)).notes.isEmpty()) << "no notes row: empty notes";
    EXPECT_TRUE(b.returns.load(99) == std::nullopt) << "read, and nothing stored";
    // The two trailing blanks belong to the message.
    EXPECT_EQ(test::recallMessage(kPurchaseReturnKind, 99), "PURCHASE RETURN BILL_NO NOT FOUND  ");
}

TEST(PurchaseReturnStore, RefusesWithAClearTextAndWritesNothing)
{
    ReturnBooks b;
    ASSERT_TRUE(b.file.ok());
    ASSERT_TRUE(b.save(purchaseReturn(4, {rice(3, 40)})).saved);
    // Cancelled as an older program cancelled it: the remark on its lines.
    b.file.exec(
        QStringLiteral("UPDATE %1 SET BL_REM = 'CANCEL' WHERE BILL_NO = 4").arg(db::yt("PRR")));
    // Taken after the mark was set, so the comparison at the end is against the cancelled return.
    const QStringList before = b.rows();
    // A cancelled return can still be loaded as a document, which the cases below save again; the
    // user's recall answers with the message instead.
    const db::Result<std::optional<Document>> cancelled = b.returns.load(4);
    EXPECT_EQ(test::recallMessage(kPurchaseReturnKind, 4), "THIS BILL IS CANCELLED");

    Document badDate = purchaseReturn(5, {rice(3, 40)});
    // 31 February gives an invalid QDate, which the save has to refuse before it writes.
    badDate.header.date = QDate::fromString(QStringLiteral("31/02/2024"), "dd/MM/yyyy");
    Document noAccount = purchaseReturn(5, {rice(3, 40)});
    // An amount is paid, but there is no account to post it to.
    noAccount.payments = {{QString(), 50, QString()}};
    // 3 x 40 plus tax with nothing paid leaves dues, and neither a walk-in nor a party of kind
    // Others has a supplier account to hold them.
    Document walkIn = purchaseReturn(5, {rice(3, 40)});
    walkIn.party.name = QStringLiteral("CASH");
    walkIn.party.kind = PartyKind::WalkIn;
    Document others = walkIn;
    others.party.name = QStringLiteral("A Passer-by");
    others.party.kind = PartyKind::Others;
    // The cancelled return is turned away on its date; the save does not speak of the
    // cancellation.
    const std::pair<const Document*, QString> cases[] = {
        {&**cancelled, "DATE FIELD IS NOT CORRECT"}, {&badDate, "DATE FIELD IS NOT CORRECT"},
        {&noAccount, kPaymentNeedsAccount},          {&walkIn, "DUES NEED A SUPPLIER ACCOUNT"},
        {&others, "DUES NEED A SUPPLIER ACCOUNT"},
    };
    for (const auto& [doc, message] : cases) {
        const SaveResult r = b.save(*doc);
        EXPECT_FALSE(r.saved) << message.toStdString();
        EXPECT_EQ(r.message, message);
    }
    EXPECT_EQ(b.rows(), before);
    EXPECT_EQ(badDate.lines.size(), 1u) << "the return is kept";
}

TEST(PurchaseReturnDelete, IsTheAdministratorsAndTakesEverythingOfTheReturn)
{
    ReturnBooks b;
    ASSERT_TRUE(b.file.ok());
    b.serial("RS1");
    Line l = rice(1, 10);
    l.serials = {"RS1"};
    Document seven = purchaseReturn(7, {l});
    seven.notes.lines[0] = QStringLiteral("note");
    seven.sundries = {freight(5)};
    ASSERT_TRUE(b.save(seven).saved);
    ASSERT_TRUE(b.save(purchaseReturn(8, {rice(1, 10)})).saved);
    const QStringList before = b.rows();

    // The user name must match exactly: longer names that end in ADM are refused, and so is the
    // lower-case form.
    for (const char* user : {"SADM", "SUADM", "adm"}) {
        const StoreResult refused = b.returns.remove(7, QString::fromLatin1(user));
        EXPECT_FALSE(refused.done) << user;
        EXPECT_EQ(refused.message, "You are not Autorised") << user;
    }
    EXPECT_EQ(b.rows(), before);

    const StoreResult removed = b.returns.remove(7, "ADM");
    EXPECT_TRUE(removed.done);
    EXPECT_EQ(removed.message, "PURCHASE RETURN INVOICE HASBEEN DELETED SUCCESSFULLY");
    for (const char* base : {"PRR", "DPRR", "PRSUND"})
        EXPECT_EQ(b.count(base, "BILL_NO = 7"), 0) << base;
    EXPECT_EQ(b.count("LEDGER", "PRBILL_NO = 7"), 0);
    EXPECT_EQ(b.count("SCHEEM_SL", "PR_BILL_NO = 0 AND PR_DT = ' '"), 1) << "the serial is freed";
    // Return 8 still holds one piece, so the batch is at 20 - 1 = 19.
    EXPECT_EQ(b.stock("Rice").toDouble(), 19);
    // The highest is now 8, so the freed 7 is not given out again.
    EXPECT_EQ(b.returns.nextNumber(), 9);

    // A second delete finds nothing and says so instead of reporting success.
    const StoreResult again = b.returns.remove(7, "ADM");
    EXPECT_FALSE(again.done);
    EXPECT_EQ(again.message, "PURCHASE RETURN BILL_NO NOT FOUND  ");
}

// A deleted return's notes stay until a return is saved under its number, which replaces them:
// the number recalls nothing meanwhile, and the new return shows only its own notes.
TEST(PurchaseReturnDelete, LeavesTheNotesForTheNextReturnOfItsNumberToReplace)
{
    ReturnBooks b;
    ASSERT_TRUE(b.file.ok());
    Document five = purchaseReturn(5, {rice(1, 10)});
    five.notes.lines[0] = QStringLiteral("note");
    ASSERT_TRUE(b.save(five).saved);
    ASSERT_TRUE(b.returns.remove(5, "ADM").done);
    EXPECT_EQ(b.count("DNOTE_PRR", "BILL_NO = 5 AND DNT1 = 'note'"), 1);
    EXPECT_TRUE(b.returns.load(5) == std::nullopt) << "nothing to recall";

    // An empty note counts too: it has to overwrite the old text and not leave it in place.
    const struct {
        const char* note;
        const char* stored;
    } cases[] = {{"", ""}, {"torn bags", "torn bags"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        ASSERT_TRUE(b.save(five).saved);
        ASSERT_TRUE(b.returns.remove(5, "ADM").done);
        Document again = purchaseReturn(5, {rice(2, 10)});
        again.notes.lines[0] = QString::fromLatin1(c.note);
        ASSERT_TRUE(b.save(again).saved);
        // The notes row is replaced, not added to, so a number has one row at most.
        EXPECT_EQ(b.count("DNOTE_PRR", "BILL_NO = 5"), 1);
        EXPECT_EQ(test::loaded(b.returns.load(5)).notes.lines[0], c.stored);
    }
}

TEST(PurchaseReturnSerials, OnlyASerialOfTheProductStillInStockMayGoBack)
{
    ReturnBooks b;
    ASSERT_TRUE(b.file.ok());
    b.serial("RS1");
    b.serial("ONRET");
    test::addProducts({"Wheat"});
    // SOLD bought and gone with sale 3; W1 bought of Wheat.
    test::storeSerialLines(kPurchaseKind, ++b.purchases, QStringLiteral("Gupta Traders"),
                           {{QStringLiteral("Rice"), {"SOLD"}}, {QStringLiteral("Wheat"), {"W1"}}},
                           kReturnDate);
    test::sellSerials(QStringLiteral("Rice"), {"SOLD"}, 3, QStringLiteral("Gupta Traders"),
                      kReturnDate);
    Line other = rice(1, 40);
    other.serials = {"ONRET"};
    // ONRET leaves with return 8. For another return it is held and not merely out of stock, so it
    // gets the message that names the return holding it.
    ASSERT_TRUE(b.save(purchaseReturn(8, {other})).saved);

    const QString notInStock = QString::fromLatin1(kSerialNotInStock);
    const QString onReturn = QString::fromLatin1(kPurchaseReturnKind.serials.heldMessage);
    // An empty refusal means that the serial may go back.
    const std::pair<const char*, QString> cases[] = {
        {"RS1", QString()},        {"NONE", notInStock}, {"W1", notInStock},  // another product's
        {"SOLD", notInStock},                                                 // gone with a sale
        {"ONRET", onReturn + "8"},
    };
    QSqlDatabase db = b.file.db();
    Document d = purchaseReturn(9, {rice(1, 40)});
    // Each serial is tried twice, by the check on a single serial and by a full save, because both
    // must come to the same answer. RS1 is the only one saved; the others are refused, so it makes
    // no difference to them that number 9 is taken by then.
    for (const auto& [serial, refusal] : cases) {
        EXPECT_EQ(serialRefusal(test::workingBooks(), kPurchaseReturnKind, d, 0, {},
                                QString::fromLatin1(serial)),
                  refusal)
            << serial;
        Line l = rice(1, 40);
        l.serials = {QString::fromLatin1(serial)};
        const SaveResult r = b.save(purchaseReturn(9, {l}));
        EXPECT_EQ(r.saved, refusal.isEmpty()) << serial;
        if (!r.saved) {
            // The save looks at a whole return, so its text adds which serial was refused; the
            // check on one serial leaves that out. For ONRET it ends in "8 : ONRET".
            EXPECT_EQ(r.message, refusal + " : " + serial);
        }
    }
}
