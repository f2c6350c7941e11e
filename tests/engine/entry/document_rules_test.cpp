// What every kind's store holds to whatever a window or a caller hands it: dues only on an
// account, a document with item lines, values the windows would take, numbers that leave a
// next one, batch rows counted whatever the order of the saves.

#include "engine/base/money.h"
#include "engine/books/ledger.h"
#include "engine/books/stock_formula.h"
#include "engine/db/database.h"
#include "engine/entry/bill_print_state.h"
#include "engine/entry/bill_rows.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/doc_postings.h"
#include "engine/entry/document_store.h"
#include "engine/entry/item_line.h"
#include "engine/entry/pricing.h"
#include "engine/entry/totals.h"
#include "support/found.h"
#include "support/ledger_fixture.h"
#include "support/own_context.h"
#include "support/made_masters.h"
#include "support/process_books.h"
#include "support/recalled_documents.h"
#include "support/sale_books.h"
#include "support/store_rows.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <tuple>

using namespace lekha;
using namespace lekha::entry;

namespace {

// Tests that cover all six kinds walk this array, giving each kind the same document and asking
// the kind itself for its tables, messages and posting keys. The random recount test draws from it
// with random() % 6, so a seventh entry would need that modulus raised as well or it would not be
// drawn there.
const DocKind* const kKinds[] = {&kSaleKind,           &kPurchaseKind, &kSalesReturnKind,
                                 &kPurchaseReturnKind, &kStockInKind,  &kStockOutKind};

// The sale's masters (Ravi Stores; Pen, Book, Ink with 100 in B1) and the cash account.
struct Books : test::SaleBooks {
    // The base has made the file and its masters by the time this body runs. CASH is the account
    // that cash() names in its payment rows, and Pad and Gum bring the products to five, as many
    // as the save-again test has lines.
    Books()
    {
        test::addAccount(file, QStringLiteral("CASH"), 0, 0, QStringLiteral("Cash in Hands"),
                         QStringLiteral("D"));
        test::addProducts({"Pad", "Gum"});
    }

    // Saves through a new store on this fixture's own context, so settings and print marks that a
    // test puts in own are the ones the save meets. The document comes in by const reference:
    // dues, totals and the stored state have to be read from the returned SaveResult, not from
    // doc.
    SaveResult put(const DocKind& kind, const Document& doc, bool post = true)
    {
        return DocumentStore(kind, own.context()).save(doc, test::kSaleTime, post);
    }

    test::OwnContext own;  // the saves' settings and print hand-shake

    int count(const char* base) { return test::rowCount(file, base); }

    // Every row the six kinds and the books keep.
    QStringList rows()
    {
        // Tests compare two of these snapshots: equal after a refused save means nothing was
        // written, and equal after saving a recalled document means the same rows were written
        // again. A table left out of this list could change without these tests noticing.
        return test::tableRows(
            file, {"SALES", "DSALE", "PUR", "DPUR", "SRR", "DSRR", "PRR", "DPRR", "ST_PUR",
                   "ST_DPUR", "ST_RET", "ST_DRET", "LEDGER", "SCHEEMS"});
    }
};

// A line priced as the kind's window prices it.
Line kindLine(const DocKind& kind, const QString& item, double qty, double price,
              double discount = 0, bool minus = false, const QString& batch = "B1")
{
    // The sign is set before priceLine so that the line is priced in its finished state. The
    // discount is a percentage: 10 at 100 with a discount of 10 is 1000 less 100.
    Line l = test::saleLine(item, qty, price, 0, discount, batch);
    l.QTY_SIN = minus;
    priceLine(l, pricingRules(kind, QStringLiteral("SGST"), 0));
    return l;
}

Document document(qint64 number, std::vector<Line> lines)
{
    // The bill comes made out to Ravi Stores with nothing paid, so dues are allowed on it by
    // default. A test about a missing account has to clear doc.party itself.
    Document d = test::saleBill(number, std::move(lines));
    d.header.partyBill = QStringLiteral("77");
    return d;
}

PaymentRow cash(double amount)
{
    // Code and name must match the account that the Books constructor adds.
    return {QStringLiteral("CASH"), amount, QStringLiteral("Cash in Hands")};
}

}  // namespace

// --- dues need an account -------------------------------------------------------------------

TEST(DocumentDues, OnlyAnAccountOfTheYearCarriesDuesInEveryKind)
{
    // Six kinds, four parties and three payments give 72 cases. Who and Paid are also printed as
    // plain integers in the failure text, in the order written here.
    enum class Who { Blank, Unknown, WalkIn, Account };
    enum class Paid { Exactly, Less, More };
    Books b;
    ASSERT_TRUE(b.file.ok());
    qint64 number = 1;
    for (const DocKind* kind : kKinds) {
        for (Who who : {Who::Blank, Who::Unknown, Who::WalkIn, Who::Account}) {
            for (Paid paid : {Paid::Exactly, Paid::Less, Paid::More}) {
                Document doc = document(number, {kindLine(*kind, "Pen", 10, 100)});
                // Clearing the party first makes Blank the case that needs no more work. The
                // account case then sets only a name and keeps the default party kind, so it is
                // the name that must find the account.
                doc.party = {};
                if (who == Who::Unknown) {
                    doc.party.kind = PartyKind::Others;  // typed: no account of that name
                    doc.party.name = QStringLiteral("Nobody At All");
                }
                if (who == Who::WalkIn) {
                    doc.party.kind = PartyKind::WalkIn;
                    doc.party.name = QString::fromLatin1(kWalkInName);
                }
                if (who == Who::Account)
                    doc.party.name = QStringLiteral("Ravi Stores");
                // The one line is worth 10 x 100 = 1000, so 600 leaves 400 due and 1500 is 500 too
                // much.
                doc.payments = {cash(paid == Paid::Exactly ? 1000
                                     : paid == Paid::Less  ? 600
                                                           : 1500)};

                // The order of the two tests matters. A kind with an overpayment message refuses
                // 1500 with that message whoever the party is, even Ravi Stores. In a kind without
                // one, paying too much is treated like paying too little: Ravi Stores may carry
                // the difference, and the other three parties get the dues message.
                QString expected;  // saved
                if (paid == Paid::More && kind->payment.overPaymentMessage)
                    expected = QString::fromLatin1(kind->payment.overPaymentMessage);
                else if (paid != Paid::Exactly && who != Who::Account)
                    expected = QString::fromLatin1(kind->payment.duesNeedAccount);
                const QString what = QStringLiteral("%1 party %2 paid %3")
                                         .arg(QLatin1String(kind->texts.windowName))
                                         .arg(int(who))
                                         .arg(int(paid));
                // The snapshot is taken anew for each case, because the accepted saves before it
                // have added rows.
                const QStringList before = b.rows();
                const SaveResult saved = b.put(*kind, doc);
                EXPECT_EQ(saved.saved, expected.isEmpty()) << what.toStdString();
                EXPECT_EQ(saved.message, expected) << what.toStdString();
                // A refused case leaves the number unused, so the next case takes it again. Only
                // an accepted save moves it on.
                if (!saved.saved) {
                    EXPECT_EQ(b.rows(), before) << what.toStdString();
                    continue;
                }
                ++number;
            }
        }
    }
    // Every posted name is an account of the year: the trial balance by accounts balances.
    EXPECT_EQ(b.file
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NAME NOT IN (SELECT NAME "
                                         "FROM %2) AND NAME NOT IN ('Sales Account', 'Purchase "
                                         "Account', 'CGST', 'SGST', 'Round Off')")
                              .arg(db::yt("LEDGER"), db::yt("ACCOUNT")))
                  .toInt(),
              0);
    // Dues of 400 or 500 that found no account must not end up in Round Off to make the rows
    // balance. A rupee or more on either side of such a row would show that they did.
    EXPECT_EQ(b.file
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NAME = 'Round Off' AND "
                                         "(DEBIT >= 1 OR CREDIT >= 1)")
                              .arg(db::yt("LEDGER")))
                  .toInt(),
              0);
}

// The line is worth 2 x 100 = 200 and nothing is paid, so posting would leave 200 due with no
// account to carry it. The same document is taken once post is false, because no dues are then
// posted. Both kinds can use number 1, as each keeps its documents in its own tables.
TEST(DocumentDues, AStockJournalWithoutAPartySavesUnpostedOnly)
{
    Books b;
    ASSERT_TRUE(b.file.ok());
    for (const DocKind* kind : {&kStockInKind, &kStockOutKind}) {
        Document doc = document(1, {kindLine(*kind, "Pen", 2, 100)});
        doc.party = {};
        EXPECT_EQ(b.put(*kind, doc).message, QString::fromLatin1(kind->payment.duesNeedAccount));
        const SaveResult unposted = b.put(*kind, doc, false);
        EXPECT_TRUE(unposted.saved) << unposted.message.toStdString();
    }
    // Neither the refused posting nor the unposted save may have left a ledger row.
    EXPECT_EQ(b.count("LEDGER"), 0);
}

// --- a sale below zero ----------------------------------------------------------------------

TEST(DocumentDues, ASaleBelowZeroIsOwedToTheCustomerAndRefusedWithoutAnAccount)
{
    Books b;
    ASSERT_TRUE(b.file.ok());
    // The only line is a minus line of 2 x 100.4, so the net is -200.8. In whole rupees that is
    // -201, which becomes the dues as nothing is paid.
    Document back = document(1, {kindLine(kSaleKind, "Pen", 2, 100.4, 0, true)});
    const SaveResult saved = b.put(kSaleKind, back);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    EXPECT_EQ(saved.document.payment.dues, -201);
    double owed = 0, roundOff = 0;
    for (const books::Posting& p :
         test::storedPostings(b.file, books::LedgerKey::Sale, 1, kSaleKind.postings.ETYPE)) {
        // Credit less debit makes an amount owed to the customer positive, here 201.
        if (p.account == QLatin1String("Ravi Stores"))
            owed += p.credit - p.debit;
        // Adding both sides gives the size of the round-off whichever side it was posted on: 201 -
        // 200.8 = 0.2.
        if (p.account == QLatin1String(books::kRoundOffAccount))
            roundOff += p.debit + p.credit;
    }
    EXPECT_EQ(owed, 201);
    // 0.2 and 200.8 have no exact binary form, so this is compared within a tolerance while the
    // whole 201 is compared exactly.
    EXPECT_NEAR(roundOff, 0.2, 1e-9);

    // The same minus line goes to parties that have no account. The refusal has a message of its
    // own, kNetBelowZeroNeedsAccount, and not the one for ordinary dues.
    for (const PartyKind kind : {PartyKind::WalkIn, PartyKind::Others}) {
        Document walkIn = document(2, back.lines);
        walkIn.party = {};
        walkIn.party.kind = kind;
        walkIn.party.name = kind == PartyKind::WalkIn ? QString::fromLatin1(kWalkInName)
                                                      : QStringLiteral("A Passer By");
        EXPECT_EQ(b.put(kSaleKind, walkIn).message, QString::fromLatin1(kNetBelowZeroNeedsAccount));
    }
    // Both attempts used number 2, so one lookup shows that neither was stored.
    EXPECT_FALSE(DocumentStore(kSaleKind, test::programContext()).exists(2));
}

// The limit is strict: 0.99 passes and exactly 1 is refused. Postings with no round-off row pass
// too, since there is nothing to exceed the limit.
TEST(DocumentPostingsRoundOff, IsBelowOneRupeeOrTheRowsAreRefused)
{
    auto rows = [](double amount) {
        books::Posting p;
        p.account = QString::fromLatin1(books::kRoundOffAccount);
        p.debit = amount;
        return std::vector<books::Posting>{p};
    };
    EXPECT_TRUE(roundOffBelowRupee(rows(0.99)));
    EXPECT_TRUE(roundOffBelowRupee({}));
    EXPECT_FALSE(roundOffBelowRupee(rows(1)));
    EXPECT_FALSE(roundOffBelowRupee(rows(1000)));
}

// --- totals ---------------------------------------------------------------------------------

TEST(DocumentTotals, TenSoldAndTenTakenBackLessADiscountNetNothing)
{
    for (const DocKind* kind : {&kSaleKind, &kStockOutKind}) {
        Document doc = document(
            1, {kindLine(*kind, "Pen", 10, 100, 10), kindLine(*kind, "Pen", 10, 100, 10, true)});
        // calculate works out the totals inside the document and returns a value only when it
        // refuses, so EXPECT_FALSE here means the document was accepted.
        EXPECT_FALSE(calculate(doc, *kind));
        EXPECT_EQ(doc.totals.TOT, 0);
        // Each line has a discount of 100, which is 10 % of 10 x 100. The minus line's discount
        // has to be taken off; added instead, it would give 200 here and a net of -200.
        EXPECT_EQ(doc.totals.DIS_TOT, 0);
        EXPECT_EQ(doc.totals.NETTOT, 0) << kind->texts.windowName;
    }
    Books b;
    ASSERT_TRUE(b.file.ok());
    Document doc = document(
        1, {kindLine(kSaleKind, "Pen", 10, 100, 10), kindLine(kSaleKind, "Pen", 3, 100, 10, true)});
    const SaveResult saved = b.put(kSaleKind, doc);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    // The sold line has a discount of 100 and the returned one 30, which leaves 70. The gross is
    // 1000 - 300 = 700, and 700 - 70 gives the net of 630.
    EXPECT_EQ(saved.document.totals.DIS_TOT, 70);
    EXPECT_EQ(saved.document.totals.NETTOT, 630);
    EXPECT_EQ(
        b.file.scalar(QStringLiteral("SELECT D_DIS_TOT FROM %1").arg(db::yt("DSALE"))).toDouble(),
        70);
}

TEST(DocumentPayment, ThePrintedNetInWholeRupeesIsWhatIsPaid)
{
    struct Case {
        double paid;
        double dues;
        bool refused;
    };
    // The net is 1000.5, which is 1001 in whole rupees. Paying either 1001 or the exact 1000.5
    // leaves nothing due, 1000 leaves 1, and 1002 is more than the bill and is refused.
    const Case cases[] = {{1001, 0, false}, {1000.5, 0, false}, {1000, 1, false}, {1002, 0, true}};
    for (const Case& c : cases) {
        Document doc = document(1, {kindLine(kSaleKind, "Pen", 1, 1000.5)});
        doc.payments = {cash(c.paid)};
        const auto refused = calculate(doc, kSaleKind);
        // Rounding applies to what is paid and due. The net itself keeps its paise.
        EXPECT_EQ(doc.totals.NETTOT, 1000.5);
        EXPECT_EQ(refused.has_value(), c.refused) << c.paid;
        if (!c.refused) {
            EXPECT_EQ(doc.payment.dues, c.dues) << c.paid;
        }
    }
    Books b;
    ASSERT_TRUE(b.file.ok());
    // A walk-in may carry no dues, so the save itself shows whether any were left: 1001 must be
    // taken, while 1000 leaves one rupee due and must be refused.
    Document walkIn = document(1, {kindLine(kSaleKind, "Pen", 1, 1000.5)});
    walkIn.party = {};
    walkIn.party.kind = PartyKind::WalkIn;
    walkIn.party.name = QString::fromLatin1(kWalkInName);
    walkIn.payments = {cash(1001)};
    const SaveResult saved = b.put(kSaleKind, walkIn);
    EXPECT_TRUE(saved.saved) << saved.message.toStdString();
    walkIn.header.number = 2;
    walkIn.payments = {cash(1000)};
    EXPECT_EQ(b.put(kSaleKind, walkIn).message, QString::fromLatin1(kDuesWithoutAccount));
}

TEST(SalesReturnTotals, APercentageSundryRefundsWhatTheSaleCharged)
{
    Books b;
    ASSERT_TRUE(b.file.ok());
    // The row starts with an amount of 0, so the amount checked below can only have come from the
    // 5 %.
    SundryRow packing = test::freight(0);
    packing.sun_per = 5;
    packing.mark = QStringLiteral("%");
    packing.sun_ef = QStringLiteral("Percentage");
    Document sale = document(1, {kindLine(kSaleKind, "Pen", 10, 113, 10)});
    sale.sundries = {packing};
    Document back = document(1, {kindLine(kSalesReturnKind, "Pen", 10, 113, 10)});
    back.sundries = {packing};
    const SaveResult sold = b.put(kSaleKind, sale);
    const SaveResult returned = b.put(kSalesReturnKind, back);
    ASSERT_TRUE(sold.saved && returned.saved) << returned.message.toStdString();
    // 5 % is taken on the gross before discount: 10 x 113 = 1130, and 5 % of that is 56.5. On the
    // discounted 1017 it would be 50.85. Sale and return have to use the same base, or a full
    // return would refund a different sum than was charged.
    EXPECT_EQ(sold.document.sundries[0].sun_amt, 56.5);
    EXPECT_EQ(returned.document.sundries[0].sun_amt, 56.5);
    EXPECT_EQ(returned.document.totals.NETTOT, sold.document.totals.NETTOT);
    // the gross before discount, as the sale keeps it
    for (const char* header : {"DSALE", "DSRR"})
        EXPECT_EQ(
            b.file.scalar(QStringLiteral("SELECT GROSS FROM %1").arg(db::yt(header))).toDouble(),
            1130)
            << header;
}

// A sundry's amount cell, however it was typed, is read back as the typed text was read: the
// document recalled has the net it was saved with, and saving it again changes no row.
TEST(DocumentSundries, ATypedAmountIsReadBackAsItWasTypedInEveryKind)
{
    Books b;
    ASSERT_TRUE(b.file.ok());
    // Commas are dropped wherever they stand, so "12,50" reads as 1250. Letters are skipped, which
    // makes "12abc3" 123, but a space ends the number: "1 250" is 1, and " 50" is 0 because the
    // space comes first. A minus sign is ignored, so "-50" counts as 50.
    const std::pair<const char*, double> typed[] = {
        {"1,250", 1250}, {"12,50", 1250}, {"1 250", 1}, {" 50", 0}, {"-50", 50}, {"12abc3", 123}};
    qint64 number = 1;
    for (const DocKind* kind : kKinds) {
        for (const auto& [text, amount] : typed) {
            const std::string what = std::string(kind->texts.windowName) + " '" + text + "'";
            Document doc = document(number, {kindLine(*kind, "Pen", 10, 100)});
            // Rows are counted from 1, so this fills sundries[0]. The 150 is none of the amounts
            // expected above, so a typed text that failed to replace it in column 4 would show.
            takeSundry(doc, 1,
                       {QStringLiteral("Freight"), QString::fromLatin1(kAdditive),
                        QStringLiteral("Absolute"), 150});
            typeSundryCell(doc, 1, 4, QString::fromLatin1(text));
            ASSERT_FALSE(calculate(doc, *kind)) << what;
            // The first calculate supplies the net that the payment is taken from, rounded to
            // whole rupees. The second runs with the payment in place and shows that it is
            // accepted.
            doc.payments = {cash(money::rupees(doc.totals.NETTOT))};
            ASSERT_FALSE(calculate(doc, *kind)) << what;
            const SaveResult saved = b.put(*kind, doc);
            ASSERT_TRUE(saved.saved) << what << ": " << saved.message.toStdString();
            const QStringList rows = b.rows();

            // The document is built again from the stored rows, so the checks below depend on what
            // was written and not on what doc still holds in memory.
            std::optional<Document> back =
                test::found(DocumentStore(*kind, test::programContext()).load(number));
            ASSERT_TRUE(back.has_value()) << what;
            EXPECT_EQ(back->sundries.at(0).sun_amt, amount) << what;
            EXPECT_EQ(back->totals.NETTOT, saved.document.totals.NETTOT) << what;
            // The recalled copy is saved, not doc. If reading the stored amount gave a different
            // figure from reading the typed one, the second save would write other rows than the
            // first.
            ASSERT_TRUE(b.put(*kind, *back).saved) << what;
            EXPECT_EQ(b.rows(), rows) << what << ": saved unchanged";
            ++number;
        }
    }
}

// A sundry typed below an empty sundry row is the document's like any other: stored under its
// own grid row, counted in the net and the header, and recalled into that row, so saving the
// recalled document again writes the same rows.
TEST(DocumentSundries, ASundryBelowAnEmptyRowIsStoredInItsRowAndCountedInEveryKind)
{
    Books b;
    ASSERT_TRUE(b.file.ok());
    qint64 number = 1;
    for (const DocKind* kind : kKinds) {
        const std::string what = kind->texts.windowName;
        Document doc = document(number, {kindLine(*kind, "Pen", 10, 100)});
        // Row 2 is skipped on purpose to leave a gap. A loop that stopped at the first empty row
        // would count 100 and miss the 20, giving a net of 1100 in place of 1120.
        for (const auto& [row, name, amount] : {std::tuple{1, "PACKING", 100}, {3, "FREIGHT", 20}})
            takeSundry(doc, row,
                       {QLatin1String(name), QLatin1String(kAdditive), QStringLiteral("Absolute"),
                        double(amount)});
        ASSERT_FALSE(calculate(doc, *kind)) << what;
        EXPECT_EQ(doc.totals.SNDNETTOT, 120) << what;
        EXPECT_EQ(doc.totals.NETTOT, 1120) << what;
        doc.payments = {cash(1120)};
        const SaveResult saved = b.put(*kind, doc);
        ASSERT_TRUE(saved.saved) << what << ": " << saved.message.toStdString();

        // The grid row's column has a different name from kind to kind, so it is taken from the
        // kind as sundryColumns[3]. The stored rows must read 1 and 3: numbering them 1 and 2
        // would close the gap and move FREIGHT up on recall.
        auto storedSundries = [&] {
            QStringList rows;
            QSqlQuery q(b.file.db());
            q.exec(QStringLiteral("SELECT %1, DES1 FROM %2 WHERE BILL_NO = %3 ORDER BY %1")
                       .arg(QLatin1String(kind->sundryColumns[3]), db::yt(kind->sundryTable))
                       .arg(number));
            while (q.next())
                rows << q.value(0).toString() + u' ' + q.value(1).toString();
            return rows;
        };
        EXPECT_EQ(storedSundries(), QStringList({"1 PACKING", "3 FREIGHT"})) << what;
        EXPECT_EQ(b.file
                      .scalar(QStringLiteral("SELECT NET_AMOUNT FROM %1 WHERE BILL_NO = ?")
                                  .arg(db::yt(kind->headerTable)),
                              {number})
                      .toDouble(),
                  1120)
            << what;

        const std::optional<Document> back =
            test::found(DocumentStore(*kind, test::programContext()).load(number));
        ASSERT_TRUE(back.has_value()) << what;
        QStringList names;
        for (const SundryRow& s : back->sundries)
            names << s.sun_name;
        // The empty name in the middle is the gap itself. It keeps FREIGHT at index 2, which is
        // grid row 3.
        EXPECT_EQ(names, QStringList({"PACKING", "", "FREIGHT"})) << what;
        EXPECT_EQ(back->totals.NETTOT, 1120) << what;
        const QStringList rows = b.rows();
        // Saving the recalled document must skip the empty row again without renumbering the one
        // below it.
        ASSERT_TRUE(b.put(*kind, *back).saved) << what;
        EXPECT_EQ(storedSundries(), QStringList({"1 PACKING", "3 FREIGHT"})) << what;
        EXPECT_EQ(b.rows(), rows) << what << ": saved unchanged";
        ++number;
    }
}

// An absolute sundry's amount typed past the paise stands in its cell, its stored DES4 and its
// recall as typed, and the net is worked from that one figure: a recalled document saved
// unchanged writes the same net and postings, in every kind.
TEST(DocumentSundries, ATypedAmountIsNettedStoredAndRecalledAsOneFigureInEveryKind)
{
    Books b;
    ASSERT_TRUE(b.file.ok());
    // Each text has three decimals, one more than the paise, and the last has a comma as well.
    // Rounding or reformatting at any step would change the text or the net.
    const char* const cases[] = {"0.125", "2.005", "1,234.565"};
    qint64 number = 1;
    for (const DocKind* kind : kKinds)
        for (const char* typed : cases) {
            const std::string what = std::string(kind->texts.windowName) + ' ' + typed;
            Document doc = document(number, {kindLine(*kind, "Pen", 10, 100)});
            takeSundry(doc, 1,
                       {QStringLiteral("FREIGHT"), QLatin1String(kAdditive),
                        QStringLiteral("Absolute"), 50});
            typeSundryCell(doc, 1, 4, QString::fromLatin1(typed));
            ASSERT_FALSE(calculate(doc, *kind)) << what;
            // 1000 pays for the item line alone. What the charge adds in whole rupees stays as
            // dues, which is allowed because the bill is made out to Ravi Stores.
            doc.payments = {cash(1000)};
            ASSERT_TRUE(b.put(*kind, doc).saved) << what;
            // DES4 is compared as text. Compared as a number, a lost comma or a changed last
            // digit's form could go unnoticed.
            EXPECT_EQ(b.file
                          .scalar(QStringLiteral("SELECT DES4 FROM %1 WHERE BILL_NO = ?")
                                      .arg(db::yt(kind->sundryTable)),
                                  {number})
                          .toString(),
                      QString::fromLatin1(typed))
                << what;

            const std::optional<Document> back =
                test::found(DocumentStore(*kind, test::programContext()).load(number));
            ASSERT_TRUE(back.has_value()) << what;
            ASSERT_FALSE(back->sundries.empty()) << what;
            EXPECT_EQ(sundryCells(back->sundries[0]).amount, QString::fromLatin1(typed)) << what;
            // doc holds the net worked from the typed cell and back the net worked from the stored
            // text, so equality here means both came from one figure.
            EXPECT_EQ(back->totals.NETTOT, doc.totals.NETTOT)
                << what << ": the net it was saved with";
            const QStringList rows = b.rows();
            ASSERT_TRUE(b.put(*kind, *back).saved) << what;
            EXPECT_EQ(b.rows(), rows) << what << ": saved unchanged";
            ++number;
        }
}

// A supplier's bill of a charge alone (freight, loading) has no item line: its sundries, note
// row, header and postings are stored, and it comes back by its number, in every kind.
TEST(DocumentSundries, ADocumentOfSundriesAloneIsStoredWithItsHeaderAndRecalledInEveryKind)
{
    Books b;
    ASSERT_TRUE(b.file.ok());
    qint64 number = 1;
    for (const DocKind* kind : kKinds) {
        const std::string what = kind->texts.windowName;
        Document doc = document(number, {});
        // The sale type and the GSTIN are set to values that can be recognised on recall. With no
        // item line stored, they have to come back from the rows that remain.
        doc.header.saleType = QStringLiteral("IGST");
        doc.party.PARTY_GSTIN = QStringLiteral("29ABCDE1234F1Z5");
        doc.sundries = {test::freight(250)};
        // 100 paid on a charge of 250 leaves 150 due, so the stored payment and dues are different
        // figures and cannot be mistaken for each other.
        doc.payments = {cash(100)};
        ASSERT_FALSE(calculate(doc, *kind)) << what;
        const SaveResult saved = b.put(*kind, doc);
        ASSERT_TRUE(saved.saved) << what << ": " << saved.message.toStdString();
        // Captures number by reference, so each call counts the rows of the document the loop is
        // on.
        auto count = [&](const char* table) {
            return b.file
                .scalar(
                    QStringLiteral("SELECT COUNT(*) FROM %1 WHERE BILL_NO = ?").arg(db::yt(table)),
                    {number})
                .toInt();
        };
        EXPECT_EQ(count(kind->lineTable), 0) << what;
        EXPECT_EQ(count(kind->sundryTable), 1) << what;
        EXPECT_EQ(count(kind->notes.base), 1) << what;
        EXPECT_EQ(count(kind->headerTable), 1) << what;
        QSqlQuery q(b.file.db());
        // All kinds post to the same ledger table and number 1 may occur in several of them. The
        // kind's key column together with its ETYPE picks out this document's rows.
        q.exec(QStringLiteral("SELECT COUNT(*), SUM(DEBIT), SUM(CREDIT) FROM %1 WHERE %2 = %3 "
                              "AND ETYPE = '%4'")
                   .arg(db::yt("LEDGER"), QLatin1String(kind->postings.ledgerKeyColumn))
                   .arg(number)
                   .arg(QLatin1String(kind->postings.ETYPE)));
        ASSERT_TRUE(q.next()) << what;
        EXPECT_GT(q.value(0).toInt(), 0) << what << ": posted";
        // The amounts are whole rupees, which a double holds exactly, so the two sums can be
        // compared without a tolerance.
        EXPECT_EQ(q.value(1).toDouble(), q.value(2).toDouble()) << what << ": balanced";

        const db::Result<std::optional<Document>> back =
            DocumentStore(*kind, test::programContext()).load(number);
        // Two separate things are checked: the read went through, and it found a document. Both
        // must hold before the double dereference below.
        ASSERT_TRUE(back && *back) << what;
        EXPECT_EQ(test::recallMessage(*kind, number), QString()) << what;
        const Document& d = **back;
        EXPECT_EQ(d.state, DocState::Loaded) << what;
        EXPECT_EQ(d.party.name, doc.party.name) << what;
        EXPECT_EQ(d.party.PARTY_GSTIN, doc.party.PARTY_GSTIN) << what;
        EXPECT_EQ(d.header.date, doc.header.date) << what;
        EXPECT_EQ(d.header.saleType, QStringLiteral("IGST")) << what;
        ASSERT_EQ(d.sundryRows(), 1) << what;
        EXPECT_EQ(d.sundries[0].sun_name, QStringLiteral("Freight")) << what;
        EXPECT_EQ(d.totals.NETTOT, 250) << what;
        // The payment and dues as saved are kept apart from the working totals, in a member that
        // may be empty, so it is checked before it is read.
        ASSERT_TRUE(d.stored) << what;
        EXPECT_EQ(d.stored->payment, 100) << what;
        EXPECT_EQ(d.stored->dues, 150) << what;
        ++number;
    }
    // Cancelled, it comes back as a cancelled bill.
    ASSERT_TRUE(
        DocumentStore(kSaleKind, test::programContext()).cancel(1, QStringLiteral("SUADM")).done);
    // Number 1 is the sale, as kSaleKind comes first in kKinds and numbering starts at 1.
    const std::optional<Document> cancelled =
        test::found(DocumentStore(kSaleKind, test::programContext()).load(1));
    EXPECT_TRUE(cancelled.has_value());
    EXPECT_EQ(cancelled->state, DocState::Cancelled);
}

// --- what the store refuses -----------------------------------------------------------------

// Neither an item line nor a bill sundry: there is no header to store it under.
TEST(DocumentStoreRefuses, ADocumentWithNeitherItemLinesNorSundriesInEveryKind)
{
    Books b;
    ASSERT_TRUE(b.file.ok());
    // One snapshot serves the whole loop, because none of the twelve saves may write anything.
    const QStringList before = b.rows();
    for (const DocKind* kind : kKinds) {
        Document empty = document(1, {});
        EXPECT_EQ(b.put(*kind, empty).message, QString::fromLatin1(kind->texts.noLinesMessage));
        Document blankRow = document(1, {});
        blankRow.sundries.resize(2);  // rows left empty name no sundry
        // Money alone does not make a document either: with a payment but no line and no named
        // sundry, the refusal is the same.
        blankRow.payments = {cash(50)};
        EXPECT_EQ(b.put(*kind, blankRow).message, QString::fromLatin1(kind->texts.noLinesMessage));
    }
    EXPECT_EQ(b.rows(), before);
}

// The values are put straight into the document after it was priced, past the checks of a window,
// so the store itself has to refuse them.
TEST(DocumentStoreRefuses, ValuesNoWindowWouldTake)
{
    struct Case {
        const char* what;
        // This is a plain function pointer, which only a lambda without captures converts to. The
        // lambdas can still use bad, because it is constexpr and only its value is read.
        void (*spoil)(Document&);
    };
    constexpr double bad = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"a price above the amount limit", [](Document& d) { d.lines[0].BFD_RATE = 1e300; }},
        {"a price that is no number", [](Document& d) { d.lines[0].BFD_RATE = bad; }},
        {"a quantity that is no number", [](Document& d) { d.lines[0].QTY = bad; }},
        {"a quantity below 0 without the minus mark",
         [](Document& d) {
             // The rate is set to 0 along with the quantity, so the line's price gives no ground
             // for refusal and only the unmarked negative quantity is left.
             d.lines[0].QTY = -3;
             d.lines[0].BFD_RATE = 0;
         }},
        {"an additive sundry below 0", [](Document& d) { d.sundries = {test::freight(-500)}; }},
        {"a discount of 150 %", [](Document& d) { d.lines[0].SDISP = 150; }},
        {"a sundry's rate above 100 %",
         [](Document& d) {
             // The sundry's amount is 0, which is allowed, so only the rate of 150 is out of
             // range.
             d.sundries = {test::freight(0)};
             d.sundries[0].sun_per = 150;
         }},
        {"a payment below 0", [](Document& d) { d.payments = {cash(-100)}; }},
    };
    Books b;
    ASSERT_TRUE(b.file.ok());
    const QStringList before = b.rows();
    for (const DocKind* kind : kKinds) {
        for (const Case& c : cases) {
            // A new document is built for each case, so each one holds a single kind of bad value.
            Document doc = document(1, {kindLine(*kind, "Pen", 10, 100)});
            c.spoil(doc);
            const SaveResult saved = b.put(*kind, doc);
            EXPECT_FALSE(saved.saved) << kind->texts.windowName << ": " << c.what;
            // The wording is left open here. What counts is that a refusal gives some message.
            EXPECT_FALSE(saved.message.isEmpty()) << c.what;
        }
    }
    EXPECT_EQ(b.rows(), before);
    // The same document without the bad value is taken, so the refusals above come from the values
    // and not from the rest of the document.
    Document fine = document(1, {kindLine(kSaleKind, "Pen", 10, 100)});
    EXPECT_TRUE(b.put(kSaleKind, fine).saved);
}

// The largest qint64 is 9223372036854775807, and adding 1 to it overflows. validNumber therefore
// stops one short of it, and parseNumber answers 0 for text holding that number.
TEST(DocumentNumbers, TheHighestNumberIsRefusedSoTheNextOneNeverTurnsNegative)
{
    constexpr qint64 top = std::numeric_limits<qint64>::max();
    EXPECT_FALSE(validNumber(top));
    EXPECT_TRUE(validNumber(top - 1));
    EXPECT_EQ(parseNumber(QString::number(top)), 0);
    Books b;
    ASSERT_TRUE(b.file.ok());
    EXPECT_EQ(b.put(kSaleKind, document(top, {kindLine(kSaleKind, "Pen", 1, 10)})).message,
              QString::fromLatin1(kNumberNotValid));
    ASSERT_TRUE(b.put(kSaleKind, document(top - 1, {kindLine(kSaleKind, "Pen", 1, 10)})).saved);
    // With top - 1 stored, the number offered next must still be positive, and a save under it
    // must be refused so that the sequence goes no further.
    const db::Result<qint64> next = b.store.nextNumber();
    ASSERT_TRUE(next.ok()) << next.error().toStdString();
    EXPECT_GT(*next, 0);
    EXPECT_FALSE(b.put(kSaleKind, document(*next, {kindLine(kSaleKind, "Pen", 1, 10)})).saved);
}

// --- stock ----------------------------------------------------------------------------------

TEST(LineStockCheck, AMinusLineIsNeverCheckedAndTheDocumentsOtherLinesCount)
{
    Books b;
    ASSERT_TRUE(b.file.ok());
    QSqlDatabase db = b.file.db();
    // Each line asks for 60 while B1 holds 100, so one line of Pen fits but not two. The third
    // line is the same product in another batch and must not affect what B1 has left.
    Document doc =
        document(1, {kindLine(kSaleKind, "Pen", 60, 10), kindLine(kSaleKind, "Pen", 60, 10),
                     kindLine(kSaleKind, "Pen", 60, 10, 0, false, "B2")});
    const auto first = availableStock(test::workingBooks(), doc, kSaleKind, doc.lines[0], 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, 100 - 60) << "the other line of Pen in B1";
    // 60 are asked for and only 40 are left once the other line is counted, so the line is refused
    // although 100 are in stock.
    EXPECT_TRUE(stockRefusal(doc.lines[0], first, 0));
    // a line of the same item and batch that comes back gives its quantity back
    doc.lines[1].QTY_SIN = true;
    // The second line now brings 60 back instead of taking them, which makes 160 available to the
    // first.
    EXPECT_EQ(*availableStock(test::workingBooks(), doc, kSaleKind, doc.lines[0], 0), 100 + 60);
    // The line is now a minus line and passes even with an available stock of 0.0, because it puts
    // goods back.
    EXPECT_FALSE(stockRefusal(doc.lines[1], 0.0, 0)) << "a return when the shop has none";
}

// Stock can leave only through an existing batch row. The three kinds that take stock out are
// tried before B9 exists, then a purchase creates it, so the order of the saves in this test
// matters.
TEST(BatchStock, ALineTakesStockOnlyFromABatchRowOfItsProduct)
{
    Books b;
    ASSERT_TRUE(b.file.ok());
    // B9 has no row yet: the kinds that take stock out refuse it, naming the row.
    const QStringList before = test::everyTableRows(b.file);
    for (const DocKind* kind : {&kSaleKind, &kStockOutKind, &kPurchaseReturnKind}) {
        // The first line is good and the second is not. The message counts rows from 1, and the
        // good line must not be saved without the bad one.
        const SaveResult r =
            b.put(*kind, document(1, {kindLine(*kind, "Pen", 1, 10),
                                      kindLine(*kind, "Pen", 5, 10, 0, false, "B9")}));
        EXPECT_FALSE(r.saved);
        EXPECT_EQ(r.message, QStringLiteral("ROW 2: PICK A BATCH OF PEN"))
            << kind->texts.windowName;
    }
    EXPECT_EQ(test::everyTableRows(b.file), before);
    // A purchase makes it; then it is sold from and written off like any other.
    ASSERT_TRUE(
        b.put(kPurchaseKind, document(1, {kindLine(kPurchaseKind, "Pen", 20, 8, 0, false, "B9")}))
            .saved);
    ASSERT_TRUE(
        b.put(kSaleKind, document(1, {kindLine(kSaleKind, "Pen", 5, 10, 0, false, "B9")})).saved);
    ASSERT_TRUE(
        b.put(kStockOutKind, document(1, {kindLine(kStockOutKind, "Pen", 2, 10, 0, false, "B9")}))
            .saved);
    // Each movement has its own column, and STOCK is what they leave: 20 bought, less 5 sold, less
    // 2 written off, is 13.
    EXPECT_EQ(b.stock("Pen", "SALE", "B9"), 5);
    EXPECT_EQ(b.stock("Pen", "D_QTY_OUT", "B9"), 2);
    EXPECT_EQ(b.stock("Pen", "PUR", "B9"), 20);
    EXPECT_EQ(b.stock("Pen", "STOCK", "B9"), 13);
}

// Compares two ways to the same figures: the counts kept up save by save, and a recount of all
// batches. Any batch on which they differ shows that a save missed or doubled a movement.
TEST(BatchStock, TheFullRecountAfterRandomSavesChangesNoBatch)
{
    Books b;
    ASSERT_TRUE(b.file.ok());
    // Billing below the stock allowed: every random save is taken, whatever the batch holds.
    b.own.settings.d_n_stock_bill = 1;
    // The fixed seed gives the same numbers in each run. Several draws are arguments of one call,
    // though, and C++ leaves their order open, so another compiler may build other documents from
    // them.
    std::mt19937 random(64);
    const QString items[] = {"Pen", "Book", "Ink"};
    const QString batches[] = {"B1", "B2", "B3"};
    // Holds the highest number used so far for each kind. A kind not seen yet reads as 0, so its
    // first document gets number 1.
    std::map<const DocKind*, qint64> numbers;
    // B2 and B3 get empty rows up front, because a sale drawn before any purchase would otherwise
    // be refused for want of a batch row.
    for (const QString& item : items)
        for (const char* batch : {"B2", "B3"})
            test::addBatch(b.file, item, QString::fromLatin1(batch), 0);
    for (int i = 0; i < 60; ++i) {
        const DocKind* kind = kKinds[random() % 6];
        std::vector<Line> lines;
        // Makes one to three lines. A minus line is drawn only for kinds that store the sign,
        // about one in four, and the same item and batch may turn up twice in a document.
        for (int n = 1 + int(random() % 3); n > 0; --n)
            lines.push_back(kindLine(*kind, items[random() % 3], 1 + random() % 5, 10, 0,
                                     storesSign(*kind) && random() % 4 == 0,
                                     batches[random() % 3]));
        // The last line has 0 or 1 free pieces, so the recount has free quantities to agree on
        // too.
        lines.back().FREE_QTY = random() % 2;
        // now and then a stored document saved again with other lines
        const bool again = numbers[kind] > 0 && random() % 4 == 0;
        // A repeat picks a number from 1 to the highest used, otherwise the next new one is taken.
        // again is true only when that highest number is above 0, which also keeps the % from
        // dividing by zero.
        Document doc = document(again ? 1 + qint64(random() % numbers[kind]) : ++numbers[kind],
                                std::move(lines));
        // A number that is already stored is saved as a recalled document with the new lines, so
        // the save replaces the old ones and has to undo their stock.
        if (again)
            doc = test::recalledAs(*kind, doc);
        const SaveResult saved = b.put(*kind, doc);
        ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    }
    QSqlDatabase db = b.file.db();
    const QStringList before = test::tableRows(b.file, {"SCHEEMS"});
    // The recount must report nothing, or the comparison below would be made against counts it had
    // not finished.
    ASSERT_EQ(test::told(years::recomputeAllBatchStock(test::workingBooks())), QString());
    EXPECT_EQ(test::tableRows(b.file, {"SCHEEMS"}), before);
}

TEST(BatchStock, ASaveAgainCountsTheBatchesItsChangesMoveAndLeavesEveryRowAsARecountWould)
{
    Books b;
    ASSERT_TRUE(b.file.ok());
    // Each line has a batch to itself, so a change to one line should move one row. The purchase
    // comes first in the loop because the sale needs the rows of B2 to B5 to exist.
    const std::vector<std::pair<QString, QString>> batches = {
        {"Pen", "B1"}, {"Book", "B2"}, {"Ink", "B3"}, {"Pad", "B4"}, {"Gum", "B5"}};
    for (const DocKind* kind : {&kPurchaseKind, &kSaleKind}) {
        std::vector<Line> lines;
        for (const auto& [item, batch] : batches)
            lines.push_back(
                kindLine(*kind, item, kind == &kPurchaseKind ? 50 : 3, 10, 0, false, batch));
        ASSERT_TRUE(b.put(*kind, document(1, lines)).saved);
    }
    QSqlDatabase db = b.file.db();
    Document sale = test::loaded(DocumentStore(kSaleKind, test::programContext()).load(1));
    ASSERT_EQ(sale.lineCount(), 5);
    const QStringList saved = test::tableRows(b.file, {"SCHEEMS"});
    // Each save hands back the bill as it then stands, for the next change.
    const auto put = [&] {
        // The next change must start from the document this save returned. Going on with the
        // earlier copy would compare against lines that are no longer the stored ones.
        const SaveResult r = b.put(kSaleKind, sale);
        sale = r.document;
        return r.saved;
    };
    ASSERT_TRUE(put());
    EXPECT_EQ(test::tableRows(b.file, {"SCHEEMS"}), saved) << "saved again as it was";

    sale.lines[1].QTY = 7;  // one batch's sale changes
    // The line's amounts were worked out for 3 pieces, so it is priced again for 7 before it is
    // saved.
    priceLine(sale.lines[1], pricingRules(kSaleKind, QStringLiteral("SGST"), 0));
    ASSERT_TRUE(put());
    EXPECT_EQ(b.stock("Book", "SALE", "B2"), 7);
    // 50 bought less 7 now sold. The earlier 3 must be replaced, not added to, which would leave
    // 40.
    EXPECT_EQ(b.stock("Book", "STOCK", "B2"), 43);

    sale.lines[2].QTY_SIN = true;  // a line turns minus, another goes
    // Index 4 is the Gum line. Once it is gone the new lines no longer mention B5, so the save has
    // to count the batches of the old lines as well, or B5 would keep its 3 as sold.
    sale.lines.erase(sale.lines.begin() + 4);
    ASSERT_TRUE(put());
    EXPECT_EQ(b.stock("Ink", "SALE", "B3"), 0);
    // The 3 pieces of Ink move from sold to returned, so SALE falls to 0 and SALE_RET takes them.
    EXPECT_EQ(b.stock("Ink", "SALE_RET", "B3"), 3);
    EXPECT_EQ(b.stock("Gum", "SALE", "B5"), 0);
    EXPECT_EQ(b.stock("Gum", "STOCK", "B5"), 50);
    // After the changes a full recount must find nothing to correct, in the rows that moved and in
    // those left alone.
    const QStringList after = test::tableRows(b.file, {"SCHEEMS"});
    ASSERT_EQ(test::told(years::recomputeAllBatchStock(test::workingBooks())), QString());
    EXPECT_EQ(test::tableRows(b.file, {"SCHEEMS"}), after);
}

// --- the print hand-shake ------------------------------------------------------------------

// A save leaves the hand-shake of the compact prints as its kind's grid rule says: the sale by
// the grid's last row, the returns and the stock out only when every row names a sundry; the
// purchase and the stock in leave it as they found it.
TEST(DocumentPrintHandShake, EachKindsSaveLeavesItByItsSundryGrid)
{
    // The order of these values is the index into each kind's array of four results below, so the
    // two must be changed together.
    enum class Grid { None, LastRowOnly, AllButLast, Every };
    enum class Left { False, True, AsFound };
    const std::pair<const DocKind*, std::array<Left, 4>> rules[] = {
        {&kSaleKind, {Left::False, Left::True, Left::False, Left::True}},
        {&kSalesReturnKind, {Left::False, Left::False, Left::False, Left::True}},
        {&kPurchaseReturnKind, {Left::False, Left::False, Left::False, Left::True}},
        {&kStockOutKind, {Left::False, Left::False, Left::False, Left::True}},
        {&kPurchaseKind, {Left::AsFound, Left::AsFound, Left::AsFound, Left::AsFound}},
        {&kStockInKind, {Left::AsFound, Left::AsFound, Left::AsFound, Left::AsFound}},
    };
    Books b;
    ASSERT_TRUE(b.file.ok());
    qint64 number = 1;
    for (const auto& [kind, left] : rules) {
        for (Grid grid : {Grid::None, Grid::LastRowOnly, Grid::AllButLast, Grid::Every}) {
            // Both starting values are needed. With only one, a save that leaves the mark alone
            // could not be told from one that sets it to that same value.
            for (bool before : {false, true}) {
                const std::string what = std::string(kind->texts.windowName) + " grid " +
                                         std::to_string(int(grid)) + " before " +
                                         (before ? "up" : "down");
                Document doc = document(number, {kindLine(*kind, "Pen", 1, 100)});
                const int last = Document::kMaxSundries;
                // Rows run from 1 to kMaxSundries, and a row that is not named stays empty.
                // LastRowOnly and AllButLast are exact opposites, which separates a rule that
                // looks at the last row from one that needs all rows filled.
                for (int row = 1; row <= last; ++row) {
                    const bool named = grid == Grid::Every ||
                                       (grid == Grid::LastRowOnly && row == last) ||
                                       (grid == Grid::AllButLast && row < last);
                    if (named)
                        takeSundry(doc, row,
                                   {QStringLiteral("Freight"), QString::fromLatin1(kAdditive),
                                    QStringLiteral("Absolute"), 1});
                }
                ASSERT_FALSE(calculate(doc, *kind)) << what;
                doc.payments = {cash(money::rupees(doc.totals.NETTOT))};
                ASSERT_FALSE(calculate(doc, *kind)) << what;
                // The mark is set right before the save, so whatever it holds afterwards is the
                // work of that save.
                b.own.marks.BILL_PRINT_STATE = before;
                const SaveResult saved = b.put(*kind, doc);
                ASSERT_TRUE(saved.saved) << what << ": " << saved.message.toStdString();
                const Left rule = left[size_t(grid)];
                // AsFound expects the starting value back. The other two expect a fixed value,
                // whatever the mark was before.
                EXPECT_EQ(b.own.marks.BILL_PRINT_STATE,
                          rule == Left::AsFound ? before : rule == Left::True)
                    << what;
                ++number;
            }
        }
    }
    // A save that is refused leaves it as it was.
    b.own.marks.BILL_PRINT_STATE = true;
    // A stock out without sundries lowers the mark when it is saved, as the table above has it.
    // The mark still being up therefore shows that the refused save did not touch it.
    Document refused = document(number, {});
    EXPECT_FALSE(b.put(kStockOutKind, refused).saved);
    EXPECT_TRUE(b.own.marks.BILL_PRINT_STATE);
    // Taking the mark returns its value and lowers it in one step, so it serves a single print.
    EXPECT_TRUE(takeBillPrintState(b.own.marks));
    EXPECT_FALSE(b.own.marks.BILL_PRINT_STATE) << "taken, it is down";
}

// The hand-shake is the context's: a sale saved in one leaves the other's, and the program's,
// as they stood, and a print of the other takes nothing.
TEST(DocumentPrintHandShake, ASaveLeavesItInItsOwnContextOnly)
{
    Books b;
    ASSERT_TRUE(b.file.ok());
    test::OwnContext other;
    // The program's marks are shared with other tests, so this one is lowered first and cannot be
    // up from an earlier save.
    test::marks().BILL_PRINT_STATE = false;
    Document doc = document(1, {kindLine(kSaleKind, "Pen", 1, 100)});
    // Naming the last grid row is what makes a sale raise the mark. Without it the mark would stay
    // down in all three contexts and the test would show nothing.
    takeSundry(
        doc, Document::kMaxSundries,
        {QStringLiteral("Freight"), QString::fromLatin1(kAdditive), QStringLiteral("Absolute"), 1});
    ASSERT_FALSE(calculate(doc, kSaleKind));
    doc.payments = {cash(money::rupees(doc.totals.NETTOT))};
    ASSERT_FALSE(calculate(doc, kSaleKind));
    ASSERT_TRUE(b.put(kSaleKind, doc).saved);
    EXPECT_TRUE(b.own.marks.BILL_PRINT_STATE);
    EXPECT_FALSE(other.marks.BILL_PRINT_STATE);
    EXPECT_FALSE(test::marks().BILL_PRINT_STATE) << "the program's";
    // Taking from the other context finds nothing and must not use up the sale's own mark, which
    // the next line still finds raised.
    EXPECT_FALSE(takeBillPrintState(other.marks));
    EXPECT_TRUE(takeBillPrintState(b.own.marks));
}
