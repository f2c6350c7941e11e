/*
 * Checks the logic behind the bill edit windows: the texts of grid and boxes, the typed bill
 * number, tax slots, the settling of rows, the footer's figures and the recall of a stored bill.
 * Tests without a database build a document with editLine and editBill, which also works out the
 * totals, and look at what editFooter, editRowTexts, settleEditLines and the like make of it. The
 * recall and numbering tests add EditBooks for a data file; there a bill is stored through
 * DocumentStore and comes back through recallForEdit. A bill with a footer and one without take
 * different paths, so several tests reset the footer on purpose.
 */
#include "engine/entry/bill_edit.h"
#include "engine/base/format.h"
#include "engine/entry/bill_footer.h"
#include "engine/entry/number_text.h"
#include "engine/entry/totals.h"
#include "engine/vouchers/voucher_store.h"
#include "support/made_masters.h"
#include "support/process_books.h"
#include "support/store_rows.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/vouchers.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::entry;

namespace {

const QDate kBillDate(2024, 7, 3);

// A line as the edit grid makes it: a description, quantity, rate, amount and tax per cent.
Line editLine(const QString& item, double qty, double rate, double taxRate,
              const QString& saleType = QStringLiteral("SGST"))
{
    Line l;
    l.ITEM = item;
    // The amount comes from editLineAmount, so a test that wants a different one sets AMOUNT
    // afterwards or calls setEditLine itself.
    setEditLine(l, qty, rate, editLineAmount(qty, rate), taxRate, saleType);
    return l;
}

// A bill of the edit windows with the given lines and footer, worked out.
Document editBill(const DocKind& kind, std::vector<Line> lines, BillFooter footer = {})
{
    // The number is fixed at 3, which the recall tests ask for. A second bill in the same books
    // needs another number set afterwards.
    Document d = newEditDocument(3, kBillDate, 0);
    d.header.saleType = QStringLiteral("SGST");
    d.party.name = QStringLiteral("Gupta Traders");
    d.lines = std::move(lines);
    // The default argument still puts a footer on the bill, only with its boxes unfilled. A bill
    // without any footer needs footer.reset().
    d.footer = footer;
    // Comes last because it reads the lines, the sale type and the footer set above. A payment
    // added by a test later is not in these totals until calculate runs again.
    calculate(d, kind);
    return d;
}

}  // namespace

TEST(BillEditTexts, TheGridAndBoxesGroupTheRecalledNumbersTheIndianWay)
{
    Line l = editLine("Rice", 123456, 123456, 0);
    // Set by hand to try the crore grouping, since 123456 x 123456 would give a far longer figure.
    l.AMOUNT = 12345678;
    const EditRowTexts big = editRowTexts(l);
    EXPECT_EQ(big.QTY, "1,23,456");
    EXPECT_EQ(big.RATE, "1,23,456.00");
    EXPECT_EQ(big.AMOUNT, "1,23,45,678.00");
    // 2.5 x 1,234 = 3,085.
    const EditRowTexts small = editRowTexts(editLine("Dal", 2.5, 1234, 12.5));
    EXPECT_EQ(small.AMOUNT, "3,085.00");
    EXPECT_EQ(small.QTY, "2.50") << "a fraction of a quantity is shown";
    EXPECT_EQ(small.TAX, "12.5");

    // The last three digits form one group and the digits before them go in twos. In these cases
    // the decimals are shown up to 12,345 and left off from 1,23,456 upwards.
    const struct {
        double value;
        const char* text;
    } cases[] = {{1234, "1,234.00"},   {1500, "1,500.00"},   {2500000, "25,00,000"},
                 {123456, "1,23,456"}, {12345, "12,345.00"}, {999, "999.00"}};
    for (const auto& c : cases)
        EXPECT_EQ(groupedText(c.value), c.text) << c.value;
    EXPECT_EQ(format::amountText(1234), "1,234.00");

    EXPECT_EQ(editDateText(QDate(2015, 6, 5)), "05/06/2015");
    EXPECT_EQ(editDateText(QDate(2015, 12, 15)), "15/12/2015");
    EXPECT_EQ(editRowTexts(Line{}).DESCRIPTION, "") << "a row below the bill shows nothing";
    EXPECT_EQ(editRowTexts(Line{}).SERIAL, "");
}

// A bill edit window's number box: a text whose leading number is above 0 is looked up. The
// purchase reads the number the text begins with ("12A" is bill 12); the returns find a bill
// only under a whole number ("12A" finds none). A fraction finds none anywhere; any other text
// reads nothing.
TEST(BillEditTexts, ANumberBoxLooksUpATextBeginningWithANumber)
{
    using Ask = BoxNumber::Ask;
    // One column answers for the purchase and one for both returns. The number is what was read
    // from the text even when no bill is found: 12.5 gives NotFound and still leaves 12.
    const struct {
        const char* text;
        Ask purchase;
        Ask returns;
        qint64 number;
    } cases[] = {{"12", Ask::Document, Ask::Document, 12},
                 {" 12", Ask::Document, Ask::Document, 12},
                 {"12A", Ask::Document, Ask::NotFound, 12},
                 {"12abc", Ask::Document, Ask::NotFound, 12},
                 {"12.5", Ask::NotFound, Ask::NotFound, 12},
                 {"0", Ask::Nothing, Ask::Nothing, 0},
                 {"A12", Ask::Nothing, Ask::Nothing, 0},
                 {"abc", Ask::Nothing, Ask::Nothing, 0},
                 {"", Ask::Nothing, Ask::Nothing, 0},
                 {"-4", Ask::Nothing, Ask::Nothing, 0},
                 {"-3", Ask::Nothing, Ask::Nothing, 0},
                 {"99999999999999999999", Ask::Nothing, Ask::Nothing, 0}};
    for (const EditMode* mode : {&kPurchaseEdit, &kSalesReturnEdit, &kPurchaseReturnEdit})
        for (const auto& c : cases) {
            const BoxNumber read = boxNumber(mode->numberBox, QString::fromLatin1(c.text));
            const Ask ask = mode == &kPurchaseEdit ? c.purchase : c.returns;
            EXPECT_EQ(read.ask, ask) << mode->windowName << " " << c.text;
            // The long row of nines is more than a qint64 can hold (about 9.2 x 10^18); it has to
            // read as 0 and not as some wrapped number.
            EXPECT_EQ(read.number, c.number) << mode->windowName << " " << c.text;
        }
}

TEST(BillEditTexts, ThePaidBoxAndTheTypedNumbersFollowTheCoreRules)
{
    // The payment is taken in whole rupees, so 999.99 becomes 1,000.00.
    const struct {
        const char* typed;
        const char* text;
    } paid[] = {{"250000", "2,50,000"},
                {"99999999", "9,99,99,999"},
                {"999.99", "1,000.00"},
                {"7", "7.00"},
                {"1234567", "12,34,567"}};
    for (const auto& c : paid) {
        const PaymentBox once = paycal(QString::fromLatin1(c.typed));
        EXPECT_EQ(once.text, c.text) << c.typed;
        // The box's own text is fed back in, commas included. Reading and writing have to agree,
        // or working the box out twice would change the payment.
        EXPECT_EQ(paycal(once.text).text, once.text) << "a second run changes nothing";
    }
    // filteredNumber passes over commas and stops at the first character that cannot go on with
    // the number, such as a space or a second point. A leading space therefore gives 0, unlike the
    // bill number box, where ' 12' is read as 12.
    EXPECT_EQ(filteredNumber("1,234.50"), 1234.50);
    EXPECT_EQ(filteredNumber("12 KG"), 12);
    EXPECT_EQ(filteredNumber(" 5"), 0);
    EXPECT_EQ(filteredNumber("1.2.3"), 1.2);
}

TEST(BillEditTotals, TheRateSlotsFollowTheLinesInTheirOrder)
{
    // A rate takes the next slot when it is first met and is not placed twice: 5, 12.5, 5, 4 gives
    // 5, 12.5, 4. An untaxed line takes no slot, so 0, 5 leaves 5 in the first.
    const struct {
        std::vector<double> rates;
        std::array<double, 3> expected;
    } cases[] = {{{12.5, 5, 12.5}, {12.5, 5, 0}},
                 {{5, 12.5, 5, 4}, {5, 12.5, 4}},
                 {{5, 4}, {5, 4, 0}},
                 {{0, 5}, {5, 0, 0}}};
    for (const auto& c : cases) {
        std::vector<Line> lines;
        for (double r : c.rates)
            lines.push_back(editLine("Item", 1, 100, r));
        const Document d = editBill(kPurchaseKind, lines);
        const auto rates = editTaxSlots(d);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(rates[i].rate, c.expected[i]) << i;
        EXPECT_EQ(d.totals.TOT, 100.0 * double(c.rates.size())) << "an untaxed line counts in TOT";
    }
    // Lines of one rate add up in its slot even when another rate stands between them: 100 + 300
    // for 12.5 per cent.
    const Document twoAtOne = editBill(
        kPurchaseKind,
        {editLine("A", 1, 100, 12.5), editLine("B", 1, 200, 5), editLine("C", 1, 300, 12.5)});
    EXPECT_EQ(editTaxSlots(twoAtOne)[0].base, 400) << "rows 1 and 3";
    EXPECT_EQ(editTaxSlots(twoAtOne)[1].base, 200);

    // Built without editBill, which drops the message that calculate returns. There are three
    // slots, so the fourth rate, 28, is refused.
    Document four = newEditDocument(3, kBillDate, 0);
    four.header.saleType = QStringLiteral("SGST");
    for (double r : {5.0, 12.0, 18.0, 28.0})
        four.lines.push_back(editLine("Item", 1, 100, r));
    EXPECT_EQ(calculate(four, kPurchaseKind), QString::fromLatin1(kFourthTaxRate));
}

TEST(BillEditTotals, ADescriptionAloneIsNoLineAndAnEmptyRowBetweenLinesIsRefusedOrSkipped)
{
    Document d = newEditDocument(3, kBillDate, 0);
    Line taxOnly;
    taxOnly.ITEM = QStringLiteral("Labour");
    setEditLine(taxOnly, 0, 0, 0, 5, QStringLiteral("SGST"));
    Line sample = editLine("Sample", 5, 0, 0);
    const Line remark = editLine("Transport extra", 0, 0, 0);
    // The grid rows in order: 1 a line without a description, 2 a tax alone, 3 units without an
    // amount, 4 a remark, 5 Dal, 6 and 7 empty, 8 a remark. Rows 1, 2, 3 and 5 count as lines.
    d.lines = {editLine("", 1, 50, 0),    taxOnly, sample, remark,
               editLine("Dal", 5, 90, 5), Line{},  Line{}, remark};
    // No message means the bill is accepted, even in the strict mode of the returns: the remark in
    // row 4 is not a wholly empty row, and rows 6 to 8 lie below the last line.
    EXPECT_EQ(settleEditLines(d, kSalesReturnEdit), std::nullopt);
    ASSERT_EQ(d.lines.size(), 4u) << "the rows below the last line go";
    EXPECT_EQ(d.lines[0].ITEM, " ") << "a blank description is stored as a blank";
    EXPECT_EQ(d.lines[1].AMOUNT, 0) << "a tax alone makes a line";
    EXPECT_EQ(d.lines[2].ITEM, "Sample") << "five units of no amount move the stock";
    EXPECT_EQ(d.lines[3].ITEM, "Dal") << "a description alone is no line";
    EXPECT_EQ(d.lineCount(), 4);
    std::vector<int> rows;
    for (const Line& l : d.lines)
        rows.push_back(l.gridRow);
    // gridRow keeps the row as the grid counts it, from 1, after other rows are dropped. Dal is
    // the fourth line of the bill but still row 5, so a message about it can name the right row.
    EXPECT_EQ(rows, std::vector<int>({1, 2, 3, 5})) << "each line keeps its grid row";

    // A wholly empty row between lines: the returns refuse the bill, the purchase leaves the
    // row out.
    const struct {
        const EditMode* mode;
        bool refused;
    } modes[] = {{&kSalesReturnEdit, true}, {&kPurchaseReturnEdit, true}, {&kPurchaseEdit, false}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode->windowName);
        Document gap = newEditDocument(3, kBillDate, 0);
        gap.lines = {editLine("Rice", 1, 50, 0), Line{}, editLine("Below the gap", 1, 10, 0)};
        if (m.refused) {
            // The message names row 2, the gap itself. A refused bill keeps its three rows, so
            // nothing typed is lost while the gap is put right.
            EXPECT_EQ(settleEditLines(gap, *m.mode), QString::fromLatin1(kEditRowEmpty).arg(2));
            EXPECT_EQ(gap.lines.size(), 3u) << "nothing is dropped";
            continue;
        }
        EXPECT_EQ(settleEditLines(gap, *m.mode), std::nullopt);
        ASSERT_EQ(gap.lines.size(), 2u);
        EXPECT_EQ(gap.lines[1].ITEM, "Below the gap");
        EXPECT_EQ(gap.lines[1].gridRow, 3);
    }
}

TEST(BillEditFooter, TheWorkedBillGivesItsVatCstFreightNetAndDues)
{
    // The lines make 3,000; 2 per cent off is 60, leaving 2,940. The VAT of 50 + 250 and the CST
    // of 1 per cent are both taken on the amounts before the discount. With freight the net is
    // 2,940 + 300 + 30 + 100 = 3,370, and 500 paid leaves 2,870.
    BillFooter f;
    f.DISP = 2;
    f.TX_PER = 1;
    f.frpm = QStringLiteral("+");
    f.framt = 100;
    Document d =
        editBill(kSalesReturnKind, {editLine("A", 1, 1000, 5), editLine("B", 1, 2000, 12.5)}, f);
    // Added after editBill has worked out the bill. editFooter takes the payment into account at
    // once, while payment.dues is checked only after the second calculate below.
    d.payments = {{"CASH", 500, QString()}};
    const EditFooter e = editFooter(d);
    EXPECT_EQ(e.lbltot, "3,000.00");
    EXPECT_EQ(e.DISPAM, 60);
    EXPECT_EQ(e.LBLDISAMT, "60.00");
    EXPECT_EQ(e.SUND_BASE_AMT, 2940);
    EXPECT_EQ(e.VAT_TOTAL, 300);
    EXPECT_EQ(e.TAX_LINE_LABEL, "Vat on on Rs.1000 @5 % Rs.50 on Rs. 2000 @12.5 % Rs.250");
    EXPECT_EQ(e.CST_AMOUNT, 30);
    EXPECT_EQ(e.CST_LINE_TEXT, "CST on Rs. 3000 @ 1 %");
    EXPECT_EQ(e.NETAMT, 3370);
    EXPECT_EQ(e.LBLNETAMT, "3,370.00");
    // The dues box shows the plain figure, without the grouping and decimals of the net.
    EXPECT_EQ(e.TXTDUES, "2870");
    calculate(d, kSalesReturnKind);
    EXPECT_EQ(d.totals.NETTOT, 3370) << "the footer's net is the bill's";
    EXPECT_EQ(d.payment.dues, 2870);
}

TEST(BillEditFooter, EmptyBoxesAndEdgeAmounts)
{
    // A bill without lines must still give texts for the boxes. In the amount mask a zero shows as
    // .00, with no digit before the point.
    const EditFooter empty = editFooter(editBill(kPurchaseKind, {}));
    EXPECT_EQ(empty.TXTDISP, "0");
    EXPECT_EQ(empty.TXTPAYMENT, "0");
    EXPECT_EQ(empty.TAX_LINE_LABEL, "Vat on on Rs.0 @0 % Rs.0");
    EXPECT_EQ(empty.CST_LINE_TEXT, "");
    EXPECT_EQ(empty.LBLDISAMT, ".00");

    // 1030 at 5 per cent is 51.5 of VAT.
    const Document vat = editBill(kPurchaseKind, {editLine("A", 1, 1030, 5)});
    // The half rupee is rounded up.
    EXPECT_EQ(editFooter(vat).VAT_TOTAL, 52);
    EXPECT_EQ(editFooter(vat).dues, editFooter(vat).NETAMT) << "nothing paid";

    Document over = editBill(kPurchaseKind, {editLine("A", 1, 1000, 0)});
    over.payments = {{"CASH", 1200, QString()}};
    // 1,000 less 1,200 paid: overpaying gives negative dues, which are not cut off at 0.
    EXPECT_EQ(editFooter(over).dues, -200);
    EXPECT_EQ(editFooter(over).TXTDUES, "-200");

    // The payment box as the recall writes it: whole rupees, grouped as the quantity cells.
    const struct {
        double paid;
        const char* text;
    } paid[] = {{12345.5, "12,346.00"}, {2500000, "25,00,000"}, {250, "250.00"}};
    for (const auto& c : paid) {
        over.payments = {{"CASH", c.paid, QString()}};
        EXPECT_EQ(editFooter(over).TXTPAYMENT, c.text) << c.paid;
    }

    for (const char* typed : {"", "0", "-2", "abc", "x10"}) {
        BillFooter f;
        // A negative or unreadable figure must not lead to a CST: -2 per cent of 1,000 would
        // otherwise take 20 off the bill.
        f.TX_PER = footerNumber(QString::fromLatin1(typed));
        EXPECT_EQ(editFooter(editBill(kPurchaseKind, {editLine("A", 1, 1000, 0)}, f)).CST_AMOUNT, 0)
            << typed;
    }

    // The sign decides the direction of the freight: '+' gives 1,000 + 100 and '-' gives 1,000 -
    // 100.
    const struct {
        const char* sign;
        double net;
    } freight[] = {{"+", 1100}, {"-", 900}, {"", 900}};
    for (const auto& c : freight) {
        BillFooter f;
        f.frpm = QString::fromLatin1(c.sign);
        f.framt = 100;
        EXPECT_EQ(editFooter(editBill(kPurchaseKind, {editLine("A", 1, 1000, 0)}, f)).NETAMT, c.net)
            << c.sign;
    }
    EXPECT_TRUE(validFreightSign("+"));
    EXPECT_TRUE(validFreightSign(""));
    EXPECT_FALSE(validFreightSign("x"));
    // Only the taxed line counts: the 70 at 0 per cent is left out, and 1,000.40 comes out in
    // whole rupees.
    EXPECT_EQ(
        vaton(editBill(kPurchaseKind, {editLine("A", 1, 1000.4, 5), editLine("B", 1, 70, 0)})),
        1000);
}

namespace {

// A data file with a supplier and its bills.
struct EditBooks {
    test::TestDataFile file;
    EditBooks()
    {
        test::addPurchaseAccounts(file);
        test::addProducts({"Rice", "Dal", "Salt", "Pen", "Sample"});
    }
};

}  // namespace

// The TOTAL button: the line amounts above 0 added up, the typed discount per cent taken off in
// whole rupees, both in the "##,###.00" mask.
TEST(BillEditFooter, TheTotalButtonAddsTheLinesAndTakesTheTypedDiscountOff)
{
    Line odd;
    odd.ITEM = QStringLiteral("B");
    // The amount of 234.50 is passed directly and not through editLineAmount, so the paise reach
    // the sum. With 1,000 from the first line and 0 from the third, which has no quantity, the
    // total is 1,234.50.
    setEditLine(odd, 1, 234.5, 234.5, 0, QStringLiteral("SGST"));
    const Document lines =
        editBill(kSalesReturnKind, {editLine("A", 1, 1000, 5), odd, editLine("C", 0, 10, 0)});
    const struct {
        const Document* doc;
        const char *discount, *TXTTOT, *txtnet;
    } cases[] = {
        {&lines, "", "1,234.50", "1,235.00"},
        {&lines, "10", "1,234.50", "1,111.00"},  // 1,234.50 less 123.45
        {&lines, "-5", "1,234.50", "1,235.00"},  // no discount below 0
        {&lines, "abc", "1,234.50", "1,235.00"},
    };
    // The total keeps its paise and the net is rounded to the rupee: 1,234.50 becomes 1,235, and
    // 1,234.50 less 123.45 is 1,111.05, which becomes 1,111.
    for (const auto& c : cases) {
        const TotalBoxes boxes = totalButton(*c.doc, QString::fromLatin1(c.discount));
        EXPECT_EQ(boxes.TXTTOT, QLatin1String(c.TXTTOT)) << c.discount;
        EXPECT_EQ(boxes.txtnet, QLatin1String(c.txtnet)) << c.discount;
    }
    const TotalBoxes none = totalButton(editBill(kSalesReturnKind, {}), QStringLiteral("10"));
    EXPECT_EQ(none.TXTTOT, ".00");
    EXPECT_EQ(none.txtnet, ".00");
}

TEST(BillEditRecall, EachModeSaysItsOwnNotFoundText)
{
    EditBooks b;
    ASSERT_TRUE(b.file.ok());
    // Not finding a bill is an answer and not a failure: the result is good, the document is
    // absent and the mode's own text is in message. A caller has to check the result first and
    // then the document.
    for (const EditMode* mode : {&kPurchaseEdit, &kSalesReturnEdit, &kPurchaseReturnEdit}) {
        const db::Result<Recall<Document>> r = recallForEdit(test::workingBooks(), *mode, 41);
        ASSERT_TRUE(r) << r.error().toStdString();
        EXPECT_FALSE(r->document);
        EXPECT_EQ(r->message, QString::fromLatin1(mode->notFoundMessage));
    }
    // The texts are compared to the last character, including the blanks at their ends.
    EXPECT_EQ(QString::fromLatin1(kSalesReturnEdit.notFoundMessage),
              "SALE RETURN BILL_NO NOT FOUND ");
    EXPECT_EQ(QString::fromLatin1(kPurchaseEdit.notFoundMessage), "PURCHASE BILL_NO NOT FOUND  ");
    // A mode is looked up by kind and returned as a pointer to the shared constant, so addresses
    // can be compared. A sale has no edit mode, and a caller must expect null for it.
    EXPECT_EQ(editMode(DocKindId::PurchaseReturn), &kPurchaseReturnEdit);
    EXPECT_EQ(editMode(DocKindId::Sale), nullptr);
}

// After the save the line numbers 1, 2, 3 are changed to 2, 5, 9, starting with the highest. If 1
// became 2 while the old 2 was still there, two lines would share a number and the next update
// would move both.
TEST(BillEditRecall, AStoredBillComesBackInLineOrderWithItsFooterAndPayment)
{
    EditBooks b;
    ASSERT_TRUE(b.file.ok());
    BillFooter f;
    f.DISP = 10;
    f.frpm = QStringLiteral("+");
    f.framt = 50;
    f.DBANK = QStringLiteral("Canara");
    Document bill = editBill(
        kPurchaseKind,
        {editLine("Rice", 10, 40, 5), editLine("Dal", 5, 90, 5), editLine("Salt", 2, 20, 0)}, f);
    bill.payments = {{"CASH", 2500000, QString()}};
    ASSERT_TRUE(DocumentStore(kPurchaseKind, test::programContext()).save(bill).saved);
    // The stored line numbers need not run 1, 2, 3: the order is what counts.
    for (auto [from, to] : {std::pair{3, 9}, std::pair{2, 5}, std::pair{1, 2}})
        b.file.exec(QStringLiteral("UPDATE %1 SET SL = ? WHERE SL = ?").arg(db::yt("PUR")),
                    {to, from});

    // A recall that asked for line numbers 1, 2 and 3 would now find only Rice, which is stored
    // under 2.
    const db::Result<Recall<Document>> r = recallForEdit(test::workingBooks(), kPurchaseEdit, 3);
    ASSERT_TRUE(r && r->document) << r.error().toStdString();
    ASSERT_EQ(r->document->lines.size(), 3u);
    EXPECT_EQ(r->document->lines[0].ITEM, "Rice");
    EXPECT_EQ(r->document->lines[2].ITEM, "Salt");
    ASSERT_TRUE(r->document->footer);
    // Compares the footer as a whole, so a box lost on the way, such as the bank's name, fails
    // here too.
    EXPECT_EQ(*r->document->footer, f);
    EXPECT_EQ(groupedText(r->document->payments.at(0).amount), "25,00,000");
    EXPECT_EQ(r->document->totals.NETTOT, bill.totals.NETTOT) << "freight recalled with the bill";
}

TEST(BillEditRecall, ABillSavedByTheEntryWindowKeepsItsFiguresAndALongBillIsRefused)
{
    EditBooks b;
    ASSERT_TRUE(b.file.ok());
    Document entry = editBill(kPurchaseKind, {editLine("Rice", 10, 40, 5)});
    entry.footer.reset();
    ASSERT_TRUE(DocumentStore(kPurchaseKind, test::programContext()).save(entry).saved);
    const db::Result<Recall<Document>> r = recallForEdit(test::workingBooks(), kPurchaseEdit, 3);
    ASSERT_TRUE(r && r->document);
    EXPECT_FALSE(r->document->footer) << "no footer is made up for it";
    EXPECT_EQ(r->document->totals.NETTOT, 420);
    // editFooter also works for a bill without a footer and gives the bill's own net, 400 plus 20
    // of tax.
    EXPECT_EQ(editFooter(*r->document).NETAMT, 420);

    Document longBill = editBill(kPurchaseKind, {});
    // editBill numbered it 3, which the first bill in these books already has.
    longBill.header.number = 8;
    for (int i = 0; i < Document::kMaxLines; ++i)
        longBill.lines.push_back(editLine(QStringLiteral("Rice"), 1, 10, 0));
    ASSERT_TRUE(DocumentStore(kPurchaseKind, test::programContext()).save(longBill).saved);
    EXPECT_TRUE(recallForEdit(test::workingBooks(), kPurchaseEdit, 8)->document.has_value())
        << "104 lines fit the grid";
    // The 105th line goes in by SQL, past the store, because a save refuses a bill with too many
    // lines.
    b.file.exec(
        QStringLiteral("INSERT INTO %1 (BILL_NO, SL, ITEM, AMOUNT) VALUES (8, 105, 'Extra', 5)")
            .arg(db::yt("PUR")));
    const db::Result<Recall<Document>> refused =
        recallForEdit(test::workingBooks(), kPurchaseEdit, 8);
    // Like a bill that is not found, this comes as a good result without a document, so the reason
    // stands in message and not in error().
    ASSERT_TRUE(refused) << refused.error().toStdString();
    EXPECT_FALSE(refused->document);
    // Its own text, not the save's refusal of too many lines, which once had the same name and
    // so took its place in some builds.
    EXPECT_EQ(refused->message, "THIS BILL HAS MORE THAN 104 LINES, IT CANNOT BE OPENED HERE");
}

TEST(BillEditRecall, ASettledBillShowsWhatItStillOwesToThePaisa)
{
    EditBooks b;
    ASSERT_TRUE(b.file.ok());
    // The dues have to agree for a bill with a footer and for one without. Both go into the same
    // books, so they get the numbers 3 and 4.
    for (const bool withFooter : {true, false}) {
        SCOPED_TRACE(withFooter);
        Document bill = editBill(kPurchaseKind, {editLine("Rice", 10, 100, 0)});
        bill.header.number = withFooter ? 3 : 4;
        if (!withFooter)
            bill.footer.reset();
        bill.payments = {{"CASH", 400, "Cash in Hands"}};
        // Footer and payment were changed after editBill, so the bill is worked out again: 1,000
        // less 400 leaves 600 due before the voucher.
        calculate(bill, kPurchaseKind);
        ASSERT_TRUE(DocumentStore(kPurchaseKind, test::programContext()).save(bill).saved);
        // The supplier's line names the bill's number, which sets the 350.75 against that bill:
        // 600 - 350.75 = 249.25. The credit to CASH balances the voucher.
        vouchers::Voucher v = test::makeVoucher(
            vouchers::VoucherKindId::Payment, bill.header.number, kBillDate,
            {test::voucherLine("D", "Gupta Traders", 350.75, withFooter ? "3" : "4"),
             test::voucherLine("C", "CASH", 350.75)});
        ASSERT_TRUE(vouchers::VoucherStore(v.kind, test::workingBooks()).save(v).ok);
        const db::Result<Recall<Document>> r =
            recallForEdit(test::workingBooks(), kPurchaseEdit, bill.header.number);
        ASSERT_TRUE(r && r->document);
        EXPECT_EQ(editFooter(*r->document).TXTDUES, "249.25");
        // The stored dues must have followed the voucher as well. 249.25 has an exact binary form,
        // so comparing the doubles for equality works.
        EXPECT_EQ(
            b.file
                .scalar(QStringLiteral("SELECT DUES FROM %1 WHERE BILL_NO = ?").arg(db::yt("DPUR")),
                        {bill.header.number})
                .toDouble(),
            249.25)
            << "as the bill stores it";
    }
}

TEST(BillEditNumbering, TheNextFreeOneAndNeverOneOnAFailedRead)
{
    EditBooks b;
    ASSERT_TRUE(b.file.ok());
    EXPECT_TRUE(nextEditNumber(test::workingBooks(), kSalesReturnEdit) == 1) << "an empty table";
    // Without the table the read has to fail. Answering 1, as for an empty table, would offer a
    // number that a stored bill may already have, so the failure must reach the caller.
    b.file.exec(QStringLiteral("DROP TABLE %1").arg(db::yt("SRR")));
    const db::Result<qint64> failed = nextEditNumber(test::workingBooks(), kSalesReturnEdit);
    EXPECT_FALSE(failed.ok());
    EXPECT_TRUE(failed.error().startsWith(QString::fromLatin1(kNumberUnreadable) + u'\n'))
        << "the heading over why: " << failed.error().toStdString();
    // The text is longer than the heading and its line break, so a reason does follow.
    EXPECT_GT(failed.error().size(), qsizetype(qstrlen(kNumberUnreadable)) + 1);
}

TEST(BillEditFooter, AnEnteredBillGetsAFooterOnlyWhenABoxHoldsAFigureOfItsOwn)
{
    Document entered = editBill(kPurchaseKind, {editLine("Rice", 10, 40, 5)});
    entered.footer.reset();
    entered.header.partyBill = QStringLiteral("INV77");
    ASSERT_EQ(editPartyBill(entered), "INV77");
    BillFooter asShown;  // the boxes as the window fills them for the bill
    asShown.noteS = editPartyBill(entered);
    // What counts is how the boxes differ from what was first shown. A party bill has a place in
    // the header, so a new one goes there and needs no footer; a discount, tax, freight or bank
    // date makes one, and the party bill stays INV77.
    const struct {
        const char* what;
        // Lambdas that capture nothing convert to this plain function pointer, so the table can
        // hold the typing itself.
        void (*type)(BillFooter&);
        bool footer;
        const char* partyBill;
    } cases[] = {
        {"nothing typed", [](BillFooter&) {}, false, "INV77"},
        {"an empty freight sign", [](BillFooter& f) { f.frpm.clear(); }, false, "INV77"},
        {"a new party bill", [](BillFooter& f) { f.noteS = QStringLiteral("INV78"); }, false,
         "INV78"},
        {"a discount", [](BillFooter& f) { f.DISP = 2; }, true, "INV77"},
        {"a VAT per cent", [](BillFooter& f) { f.TX_PER = 1; }, true, "INV77"},
        {"freight", [](BillFooter& f) { f.framt = 50; }, true, "INV77"},
        {"a bank date", [](BillFooter& f) { f.DBKDT = QStringLiteral("03/07/2024"); }, true,
         "INV77"},
    };
    for (const auto& c : cases) {
        // Both are fresh copies, so what one case types does not reach the next.
        Document d = entered;
        BillFooter typed = asShown;
        c.type(typed);
        takeEditFooter(d, kPurchaseEdit, typed);
        EXPECT_EQ(d.footer.has_value(), c.footer) << c.what;
        EXPECT_EQ(d.header.partyBill, c.partyBill) << c.what;
    }
    // A return keeps no party bill of its own: a typed one is the footer's note.
    Document back = editBill(kSalesReturnKind, {editLine("Pen", 1, 10, 5)});
    back.footer.reset();
    BillFooter note;
    note.noteS = QStringLiteral("CHQ 11");
    // The same box with another outcome: for a return the typed text makes a footer, and
    // editPartyBill then reads it back from there.
    takeEditFooter(back, kSalesReturnEdit, note);
    ASSERT_TRUE(back.footer.has_value());
    EXPECT_EQ(back.footer->noteS, "CHQ 11");
    EXPECT_EQ(editPartyBill(back), "CHQ 11");
}
