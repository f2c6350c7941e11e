/*
 * Checks two reports cell by cell: the payment details listing and the outstanding bills of each
 * party. A test builds its own data file through the Bills fixture, which saves bills, receipts
 * and credit notes mostly through the real stores, then reads the report and compares rows by
 * position. Bills must be saved before the receipts and notes that settle them, since a receipt
 * takes its party from the stored bill. The expected row numbers follow from how many lines and
 * receipts each bill has, so adding one to a test shifts the rows below it.
 */
#include "engine/books/payment_details.h"
#include "engine/books/bill_outstanding.h"
#include "engine/entry/doc_kind.h"

#include "engine/vouchers/voucher_store.h"
#include "support/test_settings.h"
#include "support/ledger_fixture.h"
#include "support/process_books.h"
#include "support/saved_bills.h"
#include "support/signed_bills.h"
#include "support/store_rows.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::books;
using namespace lekha::test;

namespace {

// The period of every report here. Its last day is also the day the ages of outstanding bills are
// counted to, so the expected ages do not depend on when the tests run.
const Period kYear{QDate(2024, 4, 1), QDate(2025, 3, 31)};

// One data file with the means to fill it. A test makes a single instance and calls the helpers in
// the order the documents are to be saved; nothing is shared between instances.
struct Bills {
    TestDataFile file;
    // Number of the last receipt saved; it is raised before use, so the first receipt is 1. Credit
    // notes are numbered by the caller instead.
    qint64 receipts = 0;

    Bills()
    {
        // Every bill line in these tests is a Pen, so the product and a batch of it exist before
        // any bill is saved.
        addProduct(madeProduct(QStringLiteral("PEN"), QStringLiteral("Pen")));
        addBatch(file, QStringLiteral("Pen"), QStringLiteral("B1"), 1000000);
    }

    // The party's account, unless the test gave it one.
    void party(const QString& name, const char* group = "Sundry Debtors")
    {
        // Counting first keeps an account the test added itself, with its opening and group. That
        // is how Asha can owe an opening of 100 before her first bill, and how a sale to Gupta
        // leaves him among the creditors.
        if (file.scalar(
                    QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NAME = ?").arg(db::yt("ACCOUNT")),
                    {name})
                .toInt() == 0)
            addAccount(file, name, 0, 0, QString::fromLatin1(group));
    }

    // A bill of the kind to `party` saved by its store: a Pen line without tax for each amount,
    // `paid` of it at the counter.
    void store(const entry::DocKind& kind, qint64 number, const QDate& date, const QString& party,
               std::vector<double> amounts, double paid = 0)
    {
        // The parameter hides the method of the same name, hence this->. The group only matters
        // when the account is not there yet.
        this->party(party, kind.postings.tradeDebited ? "Sundry Creditors" : "Sundry Debtors");
        std::vector<TypedLine> lines;
        // Quantity 1 at the price given, so a bill's net is the plain sum of its amounts: {100,
        // 200} makes a bill of 300.
        for (double a : amounts)
            lines.push_back({"Pen", 1, a, 0});
        storeTyped(kind, {number, date, party, QString(), QString(), paid}, lines);
    }

    // A bill of `party` with one line per amount, its net stored; `type` is its sale type, as an
    // older file holds it.
    void bill(const char* lines, const char* header, qint64 number, const QDate& date,
              const QString& party, std::vector<double> amounts, double net, double paid = 0,
              const char* type = "SGST", double tax = 0)
    {
        // These rows go straight into the tables, past the store, so a test can set a sale type or
        // tax freely. Nothing is calculated: `tax` is written on each line in full, and no account
        // is made for the party.
        for (double a : amounts)
            file.exec(
                QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, WT_NAME, ITEM, RATE, QTY, "
                               "DIST_unit, AMOUNT, D_CGST_AMT, D_SGST_AMT, DTAX_AMT, DCLASS, "
                               "DDIS_AMT) VALUES (?, ?, ?, 'Pen', ?, 1, 'PCS', ?, 0, 0, ?, ?, 0)")
                    .arg(db::yt(QString::fromLatin1(lines))),
                {number, date, party, a, a, tax, QString::fromLatin1(type)});
        // The net is the caller's figure and is not checked against the lines; only the dues are
        // derived, as net less paid. The table names are put into the SQL text while the values
        // are bound.
        file.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, WT_NAME, NET_AMOUNT, PAYMENT, "
                                 "DUES) VALUES (?, ?, ?, ?, ?, ?)")
                      .arg(db::yt(QString::fromLatin1(header))),
                  {number, date, party, net, paid, net - paid});
    }
    void sale(qint64 number, const QDate& date, const QString& party, std::vector<double> amounts,
              double paid = 0)
    {
        store(entry::kSaleKind, number, date, party, std::move(amounts), paid);
    }
    // The next receipt of the bill's party in CASH, on `bill` only; the store settles the bill.
    void receipt(qint64 bill, const QDate& date, double amount)
    {
        vouchers::Voucher v = makeVoucher(vouchers::VoucherKindId::Receipt, ++receipts, date, {});
        // The party is read back from the sale header, so the bill has to be saved first; without
        // it the receipt would carry an empty party.
        v.receipt.party =
            file.scalar(
                    QStringLiteral("SELECT WT_NAME FROM %1 WHERE BILL_NO = ?").arg(db::yt("DSALE")),
                    {bill})
                .toString();
        v.receipt.payMode = QStringLiteral("CASH");
        v.lines = {vouchers::receiptLine(QStringLiteral("CASH"), amount, bill)};
        const vouchers::StoreResult saved =
            vouchers::VoucherStore(v.kind, test::workingBooks()).save(v);
        // A refused save fails the test here, with the store's message, rather than later as a
        // puzzling figure in the report.
        EXPECT_TRUE(saved.ok) << saved.message.toStdString();
    }
    // Credit note `number` of `party` for `amount` raised against sale bill `bill`, saved by the
    // note store.
    void creditNote(qint64 number, const QString& party, qint64 bill, double amount)
    {
        // The date is fixed and lies inside kYear, so notes fall within the period whichever bill
        // they are raised against.
        vouchers::Voucher v =
            makeVoucher(vouchers::VoucherKindId::CreditNote, number, QDate(2024, 5, 6), {});
        v.receipt.party = party;
        v.receipt.payMode = QStringLiteral("CASH");
        v.lines = {vouchers::receiptLine(QStringLiteral("AGAINST BILL"), amount, bill)};
        const vouchers::StoreResult saved =
            vouchers::VoucherStore(v.kind, test::workingBooks()).save(v);
        EXPECT_TRUE(saved.ok) << saved.message.toStdString();
    }
    // Reads the listing for kYear and turns it into rows. The defaults give sales of every party
    // with sundries read. A read error is reported here, so callers can go straight to the cells.
    StatementRows details(DetailsMode mode = DetailsMode::Sale,
                          const std::optional<QString>& party = std::nullopt, bool sundries = true)
    {
        QSqlDatabase db = file.db();
        DetailsListing l = readPaymentDetails(test::workingBooks(), mode, kYear, party, sundries);
        EXPECT_TRUE(l.error.isEmpty()) << l.error.toStdString();
        return paymentDetailsRows(std::move(l), mode);
    }
};

// Counts rows and columns from 1, as the expectations do. A row past the end or a blank row
// without cells gives an empty string, so expecting "" does not prove that the row exists.
QString at(const StatementRows& rows, int row, int col)
{
    if (row < 1 || row > int(rows.size()) || col > rows[size_t(row - 1)].cells.size())
        return {};
    return rows[size_t(row - 1)].cells[col - 1];
}

}  // namespace

TEST(PaymentDetails, NoBillsGiveTheGrandTotalOnRowTwoAndEndOnRowFive)
{
    Bills b;
    const auto rows = b.details();
    EXPECT_EQ(at(rows, 2, 2), "TOTAL");
    EXPECT_EQ(at(rows, 2, 3), "0.00");
    EXPECT_EQ(at(rows, 2, 14), "0.00");
    // With nothing due, END stands three rows below the grand total: total on row 2, END on row 5.
    EXPECT_EQ(at(rows, 5, 1), "END");
    EXPECT_EQ(rows.size(), 5u);
}

TEST(PaymentDetails, ReceiptsStandBesideTheirBillWithATotalOnlyWhenThereAreSeveral)
{
    Bills b;
    b.sale(1, QDate(2024, 5, 1), "Asha", {100, 200});
    // The later date is saved first on purpose of the check below: receipts are listed in the
    // order of their numbers, so 01-06-2025 comes before 09-05-2024.
    b.receipt(1, QDate(2025, 6, 1), 100);  // after the period: listed and counted
    b.receipt(1, QDate(2024, 5, 9), 50);
    b.sale(2, QDate(2024, 5, 2), "Balu", {400});
    b.receipt(2, QDate(2024, 5, 3), 400);
    const auto rows = b.details();
    EXPECT_EQ(at(rows, 1, 1), "1");
    EXPECT_EQ(at(rows, 1, 3), "100.00");
    EXPECT_EQ(at(rows, 1, 4), "01-06-2025");
    EXPECT_EQ(at(rows, 2, 3), "50.00");
    EXPECT_EQ(at(rows, 2, 6), "Pen");
    EXPECT_EQ(at(rows, 3, 2), "TOTAL") << "two receipts: their total below the second";
    EXPECT_EQ(at(rows, 3, 3), "150.00");
    EXPECT_EQ(at(rows, 3, 14), "300.00") << "the bill's total row";
    // Bill 1 fills rows 1 and 2, its totals row 3, and row 4 is blank, which puts bill 2 on row 5.
    EXPECT_EQ(at(rows, 5, 1), "2") << "k = n = 2: the next bill two rows below the total row";
    EXPECT_EQ(at(rows, 7, 14), "400.00") << "the last bill's total two rows below its line";
    EXPECT_EQ(at(rows, 7, 3), "400.00") << "a last one-line bill's receipts start there";
    EXPECT_EQ(at(rows, 8, 2), "") << "one receipt: no receipt total";
    EXPECT_EQ(at(rows, 9, 2), "TOTAL");
    EXPECT_EQ(at(rows, 9, 3), "550.00");
    EXPECT_EQ(at(rows, 9, 14), "700.00");
    EXPECT_EQ(at(rows, 11, 4), "TOTAL BILL AMOUNT");
    EXPECT_EQ(at(rows, 12, 4), "TOTAL RECV. AMOUNT");
    EXPECT_EQ(at(rows, 13, 5), "=================");
    EXPECT_EQ(at(rows, 14, 4), "TOTAL DUES");
    // Billed 300 + 400 = 700, received 150 + 400 = 550, so 150 is due. The summary of dues moves
    // END to seven rows below the grand total, from row 9 to row 16.
    EXPECT_EQ(at(rows, 14, 5), "150.00");
    EXPECT_EQ(at(rows, 16, 1), "END");
    ASSERT_TRUE(rows[0].document);
    // Only the first row of a bill carries the reference that opens it.
    EXPECT_EQ(rows[0].document->number, 1);
    EXPECT_FALSE(rows[1].document) << "a line row opens nothing";
}

TEST(PaymentDetails, TheIgstColumnAndTheQuantityCell)
{
    Bills b;
    // The three bills differ in sale type but carry the same tax of 18, so the type alone decides
    // whether the IGST column shows it. The match is case-sensitive: "igst 18" gives 0.00.
    b.bill("SALES", "DSALE", 1, QDate(2024, 5, 1), "Asha", {100}, 118, 0, "IGST 18", 18);
    b.bill("SALES", "DSALE", 2, QDate(2024, 5, 1), "Asha", {100}, 118, 0, "igst 18", 18);
    b.bill("SALES", "DSALE", 3, QDate(2024, 5, 1), "Asha", {100}, 118, 0, "CGST", 18);
    // A quantity of zero prints as nothing while the unit stays, which leaves the leading space in
    // " PCS".
    b.file.exec(QStringLiteral("UPDATE %1 SET QTY = 0 WHERE BILL_NO = 3").arg(db::yt("SALES")));
    const auto rows = b.details();
    EXPECT_EQ(at(rows, 1, 12), "18.00");
    EXPECT_EQ(at(rows, 2, 12), "0.00");
    EXPECT_EQ(at(rows, 3, 12), "0.00");
    EXPECT_EQ(at(rows, 1, 8), "1 PCS");
    EXPECT_EQ(at(rows, 3, 8), " PCS");
}

TEST(PaymentDetails, ABillPaidAtTheCounterOwesNothing)
{
    Bills b;
    b.sale(1, QDate(2024, 5, 1), "Asha", {500}, 500);
    const auto rows = b.details();
    EXPECT_EQ(at(rows, 3, 3), "500.00") << "the counter's payment, dated the bill's day";
    EXPECT_EQ(at(rows, 3, 4), "01-05-2024");
    // The last bill's total is two rows below its line and the grand total two rows below that: 1,
    // 3, 5. END then follows at 5 + 3 = 8.
    EXPECT_EQ(at(rows, 5, 3), "500.00");
    EXPECT_EQ(at(rows, 8, 1), "END") << "nothing due: no summary";
}

TEST(PaymentDetails, OneCustomerSetsItsNotesAgainstItsDues)
{
    Bills b;
    // The apostrophe has to survive both saving and the filter by party; a name pasted unescaped
    // into SQL would break the query.
    b.sale(1, QDate(2024, 5, 1), "O'Neil", {600});
    b.sale(2, QDate(2024, 5, 2), "O'Neil", {400});
    b.sale(3, QDate(2024, 5, 3), "Other", {900});
    b.receipt(1, QDate(2024, 5, 5), 500);
    const auto plain = b.details(DetailsMode::Sale, "O'Neil");
    EXPECT_EQ(at(plain, 1, 5), "O'Neil");
    EXPECT_EQ(at(plain, 2, 1), "2");
    // Row of the grand total: bills 1 and 2 on rows 1 and 2, the last bill's totals on row 4, the
    // grand total on row 6. The summary is addressed from it.
    const int g = 6;
    EXPECT_EQ(at(plain, g, 2), "TOTAL");
    EXPECT_EQ(at(plain, g + 4, 4), "ADJ. AMOUNT");
    EXPECT_EQ(at(plain, g + 4, 5), "0.00");
    // 600 + 400 billed less 500 received, with no notes yet. For one customer the summary has the
    // extra ADJ. AMOUNT line, so END is eight rows below the total.
    EXPECT_EQ(at(plain, g + 6, 5), "500.00");
    EXPECT_EQ(at(plain, g + 8, 1), "END");

    b.creditNote(1, QStringLiteral("O'Neil"), 2, 50);
    b.creditNote(2, QStringLiteral("O'Neil"), 1, 550);
    // The notes come to 50 + 550 = 600 and are taken from the dues of 500. The result may go below
    // zero and is shown with its sign. The notes add no rows to the listing, so g still holds.
    EXPECT_EQ(at(b.details(DetailsMode::Sale, "O'Neil"), g + 6, 5), "-100.00");
    EXPECT_EQ(at(b.details(DetailsMode::Sale, "   "), 3, 1), "3") << "blanks list every party";
}

// D_SUND_EN above 0 takes a bill's deducting sundries into its discount; at 0 no sundry is
// read: the bill's discount is its lines' and its invoice what its lines come to.
TEST(PaymentDetails, TheSundrySettingDecidesWhetherTheBillsSundriesAreRead)
{
    Bills b;
    b.party(QStringLiteral("Asha"));
    // One sundry that deducts and one that adds. With sundries read, bill 1 is 50 - 20 = 30 with a
    // discount of 20, and bill 2 is 40 + 10 = 50 with no discount, since freight only raises the
    // invoice.
    const struct {
        qint64 number;
        double price;
        entry::SundryRow sundry;
    } bills[] = {{1, 50, cashDiscount(20)}, {2, 40, freight(10)}};
    for (const auto& saved : bills) {
        const entry::DocKind& kind = entry::kSaleKind;
        entry::Document bill = kindBill(
            kind, saved.number, {pricedLine(kind, QStringLiteral("Pen"), 1, saved.price, 0)});
        bill.party.name = QStringLiteral("Asha");
        bill.header.date = QDate(2024, 5, 1);
        bill.sundries = {saved.sundry};
        // The sundry must be on the bill before it is calculated, and the figures calculated
        // before it is saved.
        ASSERT_EQ(entry::calculate(bill, kind), std::nullopt);
        ASSERT_TRUE(entry::DocumentStore(kind, test::programContext()).save(bill, kSaleTime).saved);
    }
    // Bill 1 on row 1, bill 2 (the last, of one line) on row 2 with its totals on row 4, the
    // grand total on row 6: DISCOUNT and INV. AMOUNT of each.
    const struct {
        bool sundries;
        QStringList figures;
    } cases[] = {
        {false, {"0.00", "50.00", "0.00", "40.00", "0.00", "90.00"}},
        {true, {"20.00", "30.00", "0.00", "50.00", "20.00", "80.00"}},
    };
    // The stored bills are the same for both cases; only the flag passed to the reader changes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sundries);
        const StatementRows rows = b.details(DetailsMode::Sale, std::nullopt, c.sundries);
        EXPECT_EQ(QStringList({at(rows, 1, 13), at(rows, 1, 14), at(rows, 4, 13), at(rows, 4, 14),
                               at(rows, 6, 13), at(rows, 6, 14)}),
                  c.figures);
        EXPECT_EQ(at(rows, 6, 2), "TOTAL");
    }
}

TEST(PaymentDetails, PurchasesKeepTheirOwnCaptionsAndNeverTakeTheDiscountTwice)
{
    Bills b;
    // Two lines of 100 less 5 % each: 95 after their discount of 5.
    b.party(QStringLiteral("Gupta"), "Sundry Creditors");
    const entry::DocKind& kind = entry::kPurchaseKind;
    entry::Document bill = kindBill(kind, 7,
                                    {pricedLine(kind, QStringLiteral("Pen"), 1, 100, 0, 5),
                                     pricedLine(kind, QStringLiteral("Pen"), 1, 100, 0, 5)});
    bill.party.name = QStringLiteral("Gupta");
    bill.header.date = QDate(2024, 5, 1);
    ASSERT_TRUE(entry::DocumentStore(kind, test::programContext()).save(bill, kSaleTime).saved);
    const auto rows = b.details(DetailsMode::Purchase);
    EXPECT_EQ(at(rows, 1, 13), "5.00");
    EXPECT_EQ(at(rows, 4, 13), "0.00");
    // 95 + 95. The lines are already net of their 5 each, so the bill's own discount stays 0.00;
    // taking the line discounts again would give 180.
    EXPECT_EQ(at(rows, 4, 14), "190.00");
    EXPECT_EQ(at(rows, 9, 4), "TOTAL PAID AMOUNT");
}

// A cell or document reference can be asked for by position without fetching the row. The test
// holds both ways of reading to the same answer, over every row and for columns just outside the
// range too.
TEST(PaymentDetails, ACellReadAloneIsTheTextItsRowHolds)
{
    Bills b;
    // The bills cover the shapes a block can take: as many receipts as lines, a payment at the
    // counter, and, for bill 3, more receipts than lines.
    b.sale(1, QDate(2024, 5, 1), "Asha", {100, 200});
    b.receipt(1, QDate(2024, 5, 9), 50);
    b.receipt(1, QDate(2024, 5, 10), 60);
    b.sale(2, QDate(2024, 5, 2), "Asha", {400}, 100);
    b.sale(3, QDate(2024, 5, 3), "Asha", {70});
    for (int day = 4; day < 7; ++day)
        b.receipt(3, QDate(2024, 5, day), 10);
    b.store(entry::kPurchaseKind, 7, QDate(2024, 5, 1), "Gupta", {100});
    b.creditNote(1, QStringLiteral("Asha"), 3, 25);
    const struct {
        DetailsMode mode;
        const char* party;
    } cases[] = {{DetailsMode::Sale, ""}, {DetailsMode::Sale, "Asha"}, {DetailsMode::Purchase, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.party);
        const StatementRows rows = b.details(c.mode, QString::fromLatin1(c.party));
        int blank = 0;
        for (size_t r = 0; r < rows.size(); ++r) {
            const StatementRow row = rows[r];
            EXPECT_TRUE(row.cells.isEmpty() || row.cells.size() == 14) << r;
            blank += row.cells.isEmpty();
            // Columns count from 0 here, so -1 and 14 lie outside the 14 cells. QStringList::value
            // gives an empty string for those, and cell() must do the same.
            for (int col = -1; col <= 14; ++col)
                EXPECT_EQ(rows.cell(r, col), row.cells.value(col)) << r << ", " << col;
            EXPECT_EQ(rows.document(r), row.document) << r;
        }
        // Without this check the comparison could pass on rows that all have cells and never try
        // an empty one.
        EXPECT_GT(blank, 0) << "the rows between the blocks hold no cells";
        // The index one past the last row must give a row without cells.
        EXPECT_TRUE(rows[rows.size()].cells.isEmpty());
        EXPECT_EQ(rows.back().cells.value(0), "END");
    }
    const StatementRows sale = b.details();
    // Indexes count from 0 here: lines on 0 and 1, totals on 2, the blank row on 3, bill 2 on 4.
    EXPECT_TRUE(sale[3].cells.isEmpty()) << "two lines, two receipts: a blank row after the total";
    EXPECT_EQ(sale[4].document, (DocumentRef{DocumentKind::Sale, 2}));
}

TEST(BillOutstanding, CreditsPayTheOpeningAndEarlierBillsFirstThenThePeriodsInOrder)
{
    Bills b;
    addAccount(b.file, "Asha", 100, 0);
    b.sale(1, QDate(2024, 3, 1), "Asha", {200});  // before the period
    b.sale(2, QDate(2024, 4, 10), "Asha", {300});
    b.sale(3, QDate(2024, 4, 20), "Asha", {400}, 400);  // paid at the counter
    b.sale(4, QDate(2024, 5, 1), "Asha", {500});
    b.sale(5, QDate(2024, 5, 2), "Asha", {50});
    // A cancelled bill is neither listed nor counted: its 50 is missing from the TOTAL of 1200
    // below.
    ASSERT_TRUE(
        entry::DocumentStore(entry::kSaleKind, test::programContext()).cancel(5, "SUADM").done);
    // The credit of 450 names no bill. It pays the opening of 100, then bill 1's 200, and the last
    // 150 goes to half of bill 2.
    post(b.file, {"Asha", QDate(2024, 5, 5), "RECEIVE", 1, 0, 450});
    QSqlDatabase db = b.file.db();
    const OwingParties parties = readOwingParties(test::workingBooks(), kYear, QString());
    ASSERT_TRUE(parties.error.isEmpty()) << parties.error.toStdString();
    ASSERT_EQ(parties.parties.size(), 1u);
    const auto listed = outstandingBills(parties.parties[0], kYear, 0);
    // Bill 3's payment of 400 stays with that bill. Added to the general credits it would make
    // 850, enough to pay bill 2 in full and drop it from the list.
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].number, 2);
    EXPECT_EQ(listed[0].remaining, 150) << "450 paid the opening 100 and bill 1's 200 first";
    EXPECT_EQ(listed[1].number, 4);
    EXPECT_EQ(listed[1].remaining, 500);
    // Age runs from the bill's date to the end of the period.
    EXPECT_EQ(listed[1].age, QDate(2024, 5, 1).daysTo(kYear.to));
    const auto rows = outstandingRows(parties.parties, kYear, 0);
    // The party's name stands only on the first of its rows.
    EXPECT_EQ(rows[0].cells[2], "Asha");
    EXPECT_EQ(rows[1].cells[2], "");
    EXPECT_EQ(rows[0].cells[3], "300") << "the part-paid bill shows its whole amount";
    // 300 + 400 + 500. Bill 1 comes before the period and is left out of the sum, though credits
    // went to pay it.
    EXPECT_EQ(rows[2].cells, QStringList({"", "", "TOTAL", "1200"}))
        << "the period's bills, the one paid at the counter too";
    EXPECT_TRUE(rows[3].cells.isEmpty());
}

TEST(BillOutstanding, ABillTheCreditsPayInPartShowsItsWholeAmount)
{
    // Asha's bills in number order and what receipts settled on each: the credits pay them in
    // turn, and every bill from the first not paid in full is listed with its net amount, a bill
    // of nothing too (before that it counts as paid). The TOTAL is every bill's, listed or paid.
    const struct {
        const char* name;
        std::vector<double> bills;
        std::vector<double> received;
        QStringList listed;  // bill number and BILL AMOUNT of each row
        const char* total;
    } cases[] = {
        {"150 received on 100 and 200", {100, 200}, {100, 50}, {"2:200"}, "300"},
        {"the first three paid", {100, 200, 300, 400}, {100, 200, 300}, {"4:400"}, "1000"},
        {"part of the first paid", {100, 200}, {50}, {"1:100", "2:200"}, "300"},
        {"nothing received", {100, 200}, {}, {"1:100", "2:200"}, "300"},
        {"every bill paid", {100, 200}, {100, 200}, {}, "300"},
        {"a bill of nothing once the credits are used up",
         {10, 0, 20, 0},
         {10},
         {"3:20", "4:0"},
         "30"},
    };
    // In the first case the credits of 150 pay bill 1's 100 and leave 50 for bill 2, which is
    // listed at its full 200. In the last case bill 1 uses up the 10, bill 2 needs nothing, and
    // bill 3 is the first unpaid, so bill 4 follows it although its amount is 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bills b;
        // All bills share one date, so their numbers alone settle the order in which they are
        // paid.
        for (size_t i = 0; i < c.bills.size(); ++i)
            b.sale(qint64(i + 1), QDate(2024, 5, 1), "Asha", {c.bills[i]});
        // The first receipt goes to bill 1, the second to bill 2 and so on; a shorter list leaves
        // the later bills without one.
        for (size_t i = 0; i < c.received.size(); ++i)
            b.receipt(qint64(i + 1), QDate(2024, 5, 10), c.received[i]);
        QSqlDatabase db = b.file.db();
        const OwingParties parties =
            readOwingParties(test::workingBooks(), kYear, QStringLiteral("Asha"));
        ASSERT_TRUE(parties.error.isEmpty()) << parties.error.toStdString();
        const StatementRows rows = outstandingRows(parties.parties, kYear, 0);
        QStringList listed;
        // The last two rows are the TOTAL and the empty row after it. The test adds 2 to r instead
        // of subtracting it from the size, because an unsigned size below 2 would wrap around to a
        // huge number.
        for (size_t r = 0; r + 2 < rows.size(); ++r)
            listed << rows[r].cells[0] + u':' + rows[r].cells[3];
        EXPECT_EQ(listed, c.listed);
        // Guards the subtraction on the next line in the same way.
        ASSERT_GE(rows.size(), 2u);
        EXPECT_EQ(rows[rows.size() - 2].cells, QStringList({"", "", "TOTAL", c.total}));
    }
}

// The TOTAL row carries the party's bill total, listed or not; a party whose bills are all
// paid keeps its TOTAL and the empty row after it; a bill too young to be asked for is in
// neither.
TEST(BillOutstanding, TheTotalIsEveryBillOldEnoughAndAPaidUpPartyKeepsIt)
{
    Bills b;
    b.sale(1, QDate(2024, 5, 1), "Asha", {100});
    b.sale(2, QDate(2024, 5, 2), "Asha", {200});
    b.sale(3, QDate(2024, 6, 1), "Balu", {300});
    b.sale(4, QDate(2024, 6, 2), "Balu", {450});
    b.sale(5, QDate(2025, 3, 25), "Balu", {300});  // 6 days before the period's end
    b.receipt(1, QDate(2024, 5, 10), 100);
    b.receipt(2, QDate(2024, 5, 10), 200);
    b.receipt(3, QDate(2024, 6, 10), 300);
    QSqlDatabase db = b.file.db();
    const OwingParties parties = readOwingParties(test::workingBooks(), kYear, QString());
    ASSERT_TRUE(parties.error.isEmpty()) << parties.error.toStdString();
    // Expected age as the cell's text: whole days from the date to the end of the period.
    const auto age = [](int y, int m, int d) {
        return QString::number(QDate(y, m, d).daysTo(kYear.to));
    };
    // Balu's receipt of 300 pays bill 3, which still counts in his TOTAL: 300 + 450 + 300 = 1050.
    // At a minimum age of 30 days bill 5, only 6 days old, drops out and leaves 750. Asha has no
    // open bill, so her block is just the TOTAL and the empty row.
    const struct {
        double minimumAge;
        std::vector<QStringList> rows;
    } cases[] = {
        {0,
         {{"", "", "TOTAL", "300"},
          {},
          {"4", "02/06/2024", "Balu", "450", age(2024, 6, 2)},
          {"5", "25/03/2025", "", "300", "6"},
          {"", "", "TOTAL", "1050"},
          {}}},
        {30,
         {{"", "", "TOTAL", "300"},
          {},
          {"4", "02/06/2024", "Balu", "450", age(2024, 6, 2)},
          {"", "", "TOTAL", "750"},
          {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minimumAge);
        // The parties are read once and used for both cases, as the minimum age is applied when
        // the rows are made.
        const StatementRows rows = outstandingRows(parties.parties, kYear, c.minimumAge);
        // The sizes must agree before the loop, which indexes the expected rows by the actual
        // count.
        ASSERT_EQ(rows.size(), c.rows.size());
        for (size_t r = 0; r < rows.size(); ++r)
            EXPECT_EQ(rows[r].cells, c.rows[r]) << r;
    }
}

TEST(BillOutstanding, ThePartyBoxNamesAnyAccountAndOnlyAnEmptyBoxMeansEveryDebtor)
{
    Bills b;
    addAccount(b.file, "Asha", 0, 0);
    addAccount(b.file, "Gupta", 0, 0, "Sundry Creditors");
    b.sale(1, QDate(2024, 6, 1), "Asha", {100});
    // Gupta's account is already there, so the sale leaves him a creditor: he is found when named,
    // whatever his group.
    b.sale(2, QDate(2024, 6, 2), "Gupta", {70});
    QSqlDatabase db = b.file.db();
    EXPECT_EQ(readOwingParties(test::workingBooks(), kYear, "Gupta").parties.size(), 1u);
    EXPECT_TRUE(readOwingParties(test::workingBooks(), kYear, "   ").parties.empty())
        << "blanks name no account: the grid stays empty";
    const auto every = readOwingParties(test::workingBooks(), kYear, QString()).parties;
    ASSERT_FALSE(every.empty());
    EXPECT_EQ(every[0].name, "Asha");
    const auto rows = outstandingRows(every, kYear, 0);
    EXPECT_EQ(rows[1].cells[3], "100") << "no credits: every bill, TOTAL their sum";
    // The bill is 303 days old at the period's end. With no bill old enough the party gets no rows
    // at all, unlike a paid-up party, which keeps its TOTAL.
    EXPECT_TRUE(outstandingRows(every, kYear, 400).empty()) << "younger than 400 days";
}

// A bill belongs to the debtor whose name it carries as the names are compared everywhere in the
// books, the letters A to Z in either case; a bill of a name no debtor has (a creditor's) is no
// debtor's, and only the one party asked for is listed when one is.
TEST(BillOutstanding, ABillFindsItsDebtorByNameInEitherCaseAndNoOneElses)
{
    Bills b;
    addAccount(b.file, "Asha Stores", 0, 0);
    addAccount(b.file, "Balu", 0, 0);
    addAccount(b.file, "Gupta", 0, 0, "Sundry Creditors");
    // The first three bills spell the name in three ways and must come together as one party with
    // a single TOTAL of 600.
    b.sale(1, QDate(2024, 6, 1), "Asha Stores", {100});
    b.sale(2, QDate(2024, 6, 2), "ASHA STORES", {200});
    b.sale(3, QDate(2024, 6, 3), "asha stores", {300});
    b.sale(4, QDate(2024, 6, 4), "Balu", {400});
    b.sale(5, QDate(2024, 6, 5), "Gupta", {500});
    // Gupta's 500 appears in no row of the first case and alone in the last. The second case names
    // the party in yet another mix of letters, and the rows still show "Asha Stores", without
    // Balu's block.
    const struct {
        const char* party;  // the box; empty for every debtor
        std::vector<QStringList> rows;
    } cases[] = {
        {"",
         {{"1", "01/06/2024", "Asha Stores", "100",
           QString::number(QDate(2024, 6, 1).daysTo(kYear.to))},
          {"2", "02/06/2024", "", "200", QString::number(QDate(2024, 6, 2).daysTo(kYear.to))},
          {"3", "03/06/2024", "", "300", QString::number(QDate(2024, 6, 3).daysTo(kYear.to))},
          {"", "", "TOTAL", "600"},
          {},
          {"4", "04/06/2024", "Balu", "400", QString::number(QDate(2024, 6, 4).daysTo(kYear.to))},
          {"", "", "TOTAL", "400"},
          {}}},
        {"asha STORES",
         {{"1", "01/06/2024", "Asha Stores", "100",
           QString::number(QDate(2024, 6, 1).daysTo(kYear.to))},
          {"2", "02/06/2024", "", "200", QString::number(QDate(2024, 6, 2).daysTo(kYear.to))},
          {"3", "03/06/2024", "", "300", QString::number(QDate(2024, 6, 3).daysTo(kYear.to))},
          {"", "", "TOTAL", "600"},
          {}}},
        {"Gupta",
         {{"5", "05/06/2024", "Gupta", "500", QString::number(QDate(2024, 6, 5).daysTo(kYear.to))},
          {"", "", "TOTAL", "500"},
          {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.party);
        const OwingParties parties =
            readOwingParties(test::workingBooks(), kYear, QString::fromLatin1(c.party));
        ASSERT_TRUE(parties.error.isEmpty()) << parties.error.toStdString();
        const StatementRows rows = outstandingRows(parties.parties, kYear, 0);
        ASSERT_EQ(rows.size(), c.rows.size());
        for (size_t r = 0; r < rows.size(); ++r)
            EXPECT_EQ(rows[r].cells, c.rows[r]) << r;
    }
}
