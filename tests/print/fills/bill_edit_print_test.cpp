// The invoice of the bill edit windows: the stored bill with the VAT/CST footer, its 15 rows,
// the freight line by its sign, a layout that lacks a label, and REPRINT from the store.
#include "print/fills/bill_edit_print.h"
#include "bill_checks.h"
#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/entry/bill_edit.h"
#include "engine/entry/bill_footer.h"
#include "engine/entry/totals.h"
#include "print/fills/amount_words.h"
#include "print/fills/stored_bill_input.h"
#include "print/pdf_words.h"
#include "support/recording_output.h"
#include "support/store_rows.h"
#include "support/stored_source.h"
#include "support/test_settings.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::print;

namespace {

// Builds the bills these tests print. edited and netOf return a calculated bill in memory;
// storeBasmati saves one, for the tests that let printEditedBill read it back by its number. The
// test framework makes a new fixture for each test, so each has its own data file.
class BillEditPrint : public test::BillFillTest {
protected:
    // The sample bill of `lines` lines as the purchase edit window holds it.
    PrintInput edited(int lines, entry::BillFooter footer = {}) const
    {
        PrintInput in = kindBill(entry::kPurchaseKind, 1, lines);
        in.doc.footer = footer;
        // The totals are worked out from the document as it stands, so the footer has to be in
        // place first. A test that changes a line or a payment afterwards must calculate again.
        entry::calculate(in.doc, entry::kPurchaseKind);
        return in;
    }
    // A bill of the mode's kind with one untaxed line of `amount`: its net is the amount.
    PrintInput netOf(const entry::EditMode& mode, double amount) const
    {
        PrintInput in = kindBill(mode.kind, 1, 1);
        in.doc.header.saleType = QStringLiteral("SGST");
        entry::Line l;
        l.ITEM = QStringLiteral("ITEM");
        // Quantity 1 at a price of `amount` and 0 per cent tax leaves nothing to add to the line.
        entry::setEditLine(l, 1, amount, amount, 0, in.doc.header.saleType);
        // The sample's own line is replaced, not added to; otherwise its amount would count in the
        // net.
        in.doc.lines = {l};
        entry::calculate(in.doc, mode.kind);
        return in;
    }
    // A stored purchase of Gupta Traders: 3 Basmati at 150 with `tax` per cent.
    void storeBasmati(qint64 number, double tax)
    {
        test::addPurchaseAccounts(file);
        entry::Document d = entry::newEditDocument(number, QDate(2024, 7, 3), 0);
        d.header.saleType = QStringLiteral("SGST");
        d.party.name = QStringLiteral("Gupta Traders");
        entry::Line l;
        l.ITEM = QStringLiteral("Basmati");
        entry::setEditLine(l, 3, 150, 450, tax, d.header.saleType);
        d.lines = {l};
        // This assertion ends only the helper, not the test that called it: after a failed save
        // the test goes on to its own checks.
        ASSERT_TRUE(entry::saveEditedBill(test::programContext(), entry::kPurchaseEdit, d).saved);
    }
};

}  // namespace

// Rows count from 0: the three lines take rows 0 to 2, and row 3 is the first of the blank ones. A
// blank row's ITEM is an invalid value, one never set, and not an empty text. A bill without lines
// gets the same number of rows.
TEST_F(BillEditPrint, ThreeLinesPrintOnFifteenRowsUnderTheModesHeading)
{
    const BillPrint p = billEditInvoice(entry::kPurchaseEdit, edited(3));
    ASSERT_TRUE(p.ok()) << p.error.toStdString();
    EXPECT_EQ(p.lines.rowCount(), kEditInvoiceRows);
    EXPECT_EQ(p.lines.value(0, QStringLiteral("SL")).toInt(), 1);
    EXPECT_EQ(p.lines.value(2, QStringLiteral("SL")).toInt(), 3);
    EXPECT_FALSE(p.lines.value(3, QStringLiteral("ITEM")).isValid()) << "blank rows below";
    EXPECT_EQ(caption(p, "LBLBLHD"), "PURCHASE INVOICE");
    EXPECT_EQ(
        billEditInvoice(entry::kSalesReturnEdit, edited(1)).layout.control("LBLBLHD")->caption,
        "SALES RETURN");
    EXPECT_EQ(billEditInvoice(entry::kPurchaseEdit, edited(0)).lines.rowCount(), kEditInvoiceRows)
        << "no printable line: 15 empty rows";
}

TEST_F(BillEditPrint, SerialNumbersPrintOnARowUnderTheirLine)
{
    PrintInput in = edited(3);
    in.doc.lines[0].shade = QStringLiteral("S1, S2");
    // 51 and 50 characters stand on either side of the limit: only the longer text takes an extra
    // row.
    in.doc.lines[1].shade = QString(51, u'7');
    in.doc.lines[2].shade = QString(50, u'8');
    const BillPrint p = billEditInvoice(entry::kPurchaseEdit, in);
    ASSERT_TRUE(p.ok()) << p.error.toStdString();
    const QString item = QStringLiteral("ITEM");
    EXPECT_EQ(p.lines.value(1, item).toString(), "SL. NO. S1, S2");
    EXPECT_FALSE(p.lines.value(1, QStringLiteral("SL")).isValid());
    EXPECT_EQ(p.lines.value(2, QStringLiteral("SL")).toInt(), 2);
    EXPECT_EQ(p.lines.value(3, item).toString(), "SL. NO. " + QString(51, u'7'));
    EXPECT_FALSE(p.lines.value(4, item).isValid()) << "more than 50: an empty row after it";
    EXPECT_EQ(p.lines.value(5, QStringLiteral("SL")).toInt(), 3);
    EXPECT_EQ(p.lines.value(6, item).toString(), "SL. NO. " + QString(50, u'8'));
    EXPECT_FALSE(p.lines.value(7, item).isValid());
    EXPECT_FALSE(p.lines.value(7, QStringLiteral("SL")).isValid()) << "50: no row after it";
    EXPECT_EQ(p.lines.rowCount(), kEditInvoiceRows);
}

TEST_F(BillEditPrint, TheFooterPrintsTheEditWindowsFigures)
{
    entry::BillFooter f;
    f.TX_PER = 2;
    PrintInput in = edited(2, f);
    in.doc.lines[0].AMOUNT = in.doc.lines[0].PR_EX_TX_AMT = 1034.5;
    // edited() calculated with the sample's amounts; the changed line reaches the totals only
    // through this second run.
    entry::calculate(in.doc, entry::kPurchaseKind);
    in.company.CADD10.clear();
    in.doc.party.PARTY_TIN = QStringLiteral("ABC12");
    in.doc.party.address = {QStringLiteral("MARKET ROAD"), QStringLiteral("KOTTAYAM"),
                            QStringLiteral("KERALA")};
    // The expected figures come from the same document through editFooter, so the test holds the
    // paper to the window's figures, whatever they are.
    const entry::EditFooter footer = entry::editFooter(in.doc);
    const BillPrint p = billEditInvoice(entry::kPurchaseEdit, in);
    ASSERT_TRUE(p.ok()) << p.error.toStdString();
    EXPECT_EQ(caption(p, "LBLTOt"), money::plainText(footer.TOT));
    EXPECT_EQ(caption(p, "LBLdisp"), "Disc.  0 %");
    EXPECT_EQ(caption(p, "LBLnet"), footer.LBLNETAMT);
    EXPECT_EQ(caption(p, "LBLTxp"), footer.TAX_LINE_LABEL);
    EXPECT_EQ(caption(p, "LBLcston"), footer.CST_LINE_TEXT);
    // Two empty texts would also be equal, so the comparison above needs this check to mean
    // anything.
    EXPECT_FALSE(footer.CST_LINE_TEXT.isEmpty());
    EXPECT_EQ(caption(p, "LBLTINC"), "");
    EXPECT_EQ(caption(p, "LBLTIN"), "");
    EXPECT_EQ(caption(p, "LBLPHD5"), "TIN: ABC12");
    EXPECT_EQ(caption(p, "LBLPHD2"), "MARKET ROAD") << "the first address box, TXTAD1";
    EXPECT_EQ(caption(p, "LBLPHD3"), "KOTTAYAM") << "the second address box, TXtad2";
    EXPECT_EQ(caption(p, "LBLSVN"), "");
    EXPECT_EQ(caption(p, "LBLFRPM"), "") << "no freight, no freight line";

    // Without a number the whole caption goes, so no bare "TIN: " is left on the paper.
    in.doc.party.PARTY_TIN.clear();
    EXPECT_EQ(caption(billEditInvoice(entry::kPurchaseEdit, in), "LBLPHD5"), "");

    // Keeps the two ways of writing an amount apart: the mask groups the thousands and shows two
    // decimals, while plain text writes 1234.5 without a comma or a padded zero.
    entry::EditFooter net;
    net.NETAMT = 1235;
    EXPECT_EQ(format::threesMaskText(net.NETAMT), "1,235.00");
    EXPECT_EQ(money::plainText(1234.5), "1234.5");
}

// The company details window keeps the PAN in CADD7, the GSTIN in CADD8 and the bank details
// in CADD9: the bank line never shows the GSTIN.
TEST_F(BillEditPrint, TheBankAndPanLinesPrintTheCompanysBankDetailsAndPan)
{
    // Each field holds a different text, so a label that reads its neighbour's field shows up at
    // once.
    PrintInput in = edited(1);
    in.company.BANK_LABEL = QStringLiteral("Bank Details : ");
    in.company.PAN_LABEL = QStringLiteral("PAN");
    in.company.CADD7 = QStringLiteral("ABCDE1234F");
    in.company.CADD8 = QStringLiteral("32ABCDE1234F1Z5");
    in.company.CADD9 = QStringLiteral("SBI KOTTAYAM 12345");
    const BillPrint p = billEditInvoice(entry::kPurchaseEdit, in);
    ASSERT_TRUE(p.ok()) << p.error.toStdString();
    EXPECT_EQ(caption(p, "LBLCSTC"), "Bank Details : ");
    EXPECT_EQ(caption(p, "LBLCST"), "SBI KOTTAYAM 12345");
    EXPECT_EQ(caption(p, "LBLPANC"), "PAN");
    EXPECT_EQ(caption(p, "LBLPAN"), "ABCDE1234F");

    // The two label texts and the GSTIN stay set: a label must go when its own detail is empty,
    // and the bank line must not fall back on the GSTIN.
    in.company.CADD7.clear();
    in.company.CADD9.clear();
    const BillPrint none = billEditInvoice(entry::kPurchaseEdit, in);
    for (const char* label : {"LBLCSTC", "LBLCST", "LBLPANC", "LBLPAN"})
        EXPECT_EQ(caption(none, label), "") << label << ": empty where the company has none";
}

// A sign the net passes over ("x", " +") prints no freight line, so the paper agrees with its net;
// an empty sign is taken off as "-" is.
TEST_F(BillEditPrint, TheFreightCaptionFollowsTheSign)
{
    // The sign is compared whole, without trimming, which is why " +" is not "+". Caption and
    // amount come and go together: a freight of 0 leaves both empty even with a valid sign.
    const struct {
        const char* sign;
        double freight;
        const char* caption;
        const char* amount;
    } cases[] = {{"+", 50, "Add Freight", "50"},
                 {"-", 50, "Less Freight", "50"},
                 {"", 50, "Less Freight", "50"},
                 {"+", 0, "", ""},
                 {"x", 50, "", ""},
                 {" +", 50, "", ""}};
    for (const entry::EditMode* mode :
         {&entry::kPurchaseEdit, &entry::kSalesReturnEdit, &entry::kPurchaseReturnEdit})
        for (const auto& c : cases) {
            entry::BillFooter f;
            f.frpm = QString::fromLatin1(c.sign);
            f.framt = c.freight;
            const BillPrint p = billEditInvoice(*mode, edited(1, f));
            EXPECT_EQ(caption(p, "LBLFRPM"), c.caption) << mode->windowName << " " << c.sign;
            EXPECT_EQ(caption(p, "LBLFRAM"), c.amount) << mode->windowName << " " << c.sign;
        }
}

// The third argument names the layout to fill in place of the usual one. The fill reports the gap
// in its error, and outputBill hands back that same error without sending anything to the output.
TEST_F(BillEditPrint, ALayoutWithoutAFooterLabelPrintsNothing)
{
    test::RecordingOutput out;
    const BillPrint p = billEditInvoice(entry::kPurchaseEdit, edited(2), QStringLiteral("RPTZOR"));
    EXPECT_TRUE(p.error.startsWith("ERROR ")) << p.error.toStdString();
    EXPECT_EQ(outputBill(p, 0, out), p.error);
    EXPECT_TRUE(out.printed.empty());
}

TEST_F(BillEditPrint, ReprintReadsTheStoredBillAndPrintsItStraightAway)
{
    // Bill 12 is not stored yet, so this call must come before storeBasmati. It returns the
    // message and prints nothing.
    test::RecordingOutput out;
    EXPECT_EQ(printEditedBill(test::storedSource(), entry::kPurchaseEdit, 12, out),
              QString::fromLatin1(kBillNotSaved));
    EXPECT_TRUE(out.printed.empty());

    storeBasmati(12, 5);
    test::settings().D_RPT_PV = 1;  // the preview setting does not stop the edit windows' print
    EXPECT_EQ(printEditedBill(test::storedSource(), entry::kPurchaseEdit, 12, out), QString());
    // The output is the one used for the failed call above, so a count of 1 covers both calls.
    ASSERT_EQ(out.printed.size(), 1u);
    EXPECT_TRUE(out.previewed.empty());
    const auto words = test::printedWords(out.printed[0]);
    EXPECT_TRUE(test::printsWord(words, QStringLiteral("Basmati")));
    EXPECT_TRUE(test::printsWord(words, QStringLiteral("Gupta")));
    // 3 x 150 is 450, and 5 per cent adds 22.50; the net of 472.50 goes up to 473.00, as a half
    // rounds up.
    EXPECT_TRUE(test::printsWord(words, QStringLiteral("473.00"))) << "450 and 5 per cent VAT";
}

TEST_F(BillEditPrint, TheWordsAreTheSharedAmountInWords)
{
    const struct {
        double net;
        const char* words;
    } cases[] = {{56, "Fifty Six"},
                 {150000, "One lakh Fifty Thousand"},
                 {100500, "One lakh Five Hundred"},
                 {7, "Seven"},
                 {10000000, "One Crore"}};
    // NTOWORD returns an optional, and an empty one equals no text, so a failed read of the number
    // table fails here too. 56 has no blank before its words, unlike on the invoice in the next
    // test.
    for (const auto& c : cases)
        EXPECT_EQ(NTOWORD(test::workingBooks(), c.net, nullptr), QString::fromLatin1(c.words))
            << c.net;
}

// The edit windows spell the net as the vouchers do: the words of a two-digit net begin with
// a blank, so two blanks follow "Rupees" (the entry windows' purchase keeps one).
TEST_F(BillEditPrint, TheInvoiceWordsOfATwoDigitNetFollowRupeesAfterTwoBlanks)
{
    // 45 gives " Forty Five", and its own blank follows the one after "Rupees". 250345 starts with
    // the single digit of 2 lakh, so only one blank is printed, although two-digit groups come
    // later in it.
    const struct {
        double net;
        const char* printed;
    } cases[] = {{45, "Rupees  Forty Five only."},
                 {10, "Rupees  Ten only."},
                 {250345, "Rupees Two lakh Fifty Thousand Three Hundred Forty Five only."},
                 {150000, "Rupees One lakh Fifty Thousand only."},
                 {100, "Rupees One Hundred only."},
                 {100500, "Rupees One lakh Five Hundred only."}};
    for (const entry::EditMode* mode :
         {&entry::kPurchaseEdit, &entry::kSalesReturnEdit, &entry::kPurchaseReturnEdit})
        for (const auto& c : cases) {
            // The bill is calculated with the kind of the same mode that prints it.
            const BillPrint p = billEditInvoice(*mode, netOf(*mode, c.net));
            ASSERT_TRUE(p.ok()) << p.error.toStdString();
            EXPECT_EQ(caption(p, "LBLnump"), QString::fromLatin1(c.printed))
                << mode->windowName << " " << c.net;
        }
}

TEST_F(BillEditPrint, TheSimplePrintFillsFourteenRowsAndPrintsThePaymentAsTyped)
{
    entry::BillFooter f;
    f.noteS = QStringLiteral("CHQ 1182");
    f.DBANK = QStringLiteral("Canara");
    PrintInput in = edited(3, f);
    in.doc.payments = {{"CASH", 1500, QString()}};
    // The payment was added after edited() had calculated, so the totals are worked out again
    // before the print.
    entry::calculate(in.doc, entry::kPurchaseKind);
    const db::Result<NumberWords> words = NumberWords::load(lekha::test::workingBooks());
    // The words are dereferenced in the next call, so a failed load has to stop the test here.
    ASSERT_TRUE(words);
    const FeeReceiptPrint p = billEditSimplePrint(in, *words);
    EXPECT_EQ(p.records.rowCount(), kEditSimpleRows);
    // The payment is printed without a comma or decimals, where the same 1500 on the invoice reads
    // "1,500.00".
    EXPECT_EQ(p.layout.control("lblpayment")->caption, "1500");
    EXPECT_EQ(p.layout.control("lblchqdd")->caption, "CHQ 1182");
    EXPECT_EQ(p.layout.control("LBLBANK")->caption, "Canara");
    EXPECT_TRUE(p.layout.skipped().empty());
}

// Checks the compact fill directly first, then through printEditedBill, where the POS_MODE setting
// alone makes the choice between invoice and compact bill.
TEST_F(BillEditPrint, APointOfSaleCounterPrintsTheCompactBill)
{
    entry::BillFooter f;
    f.TX_PER = 2;
    f.DISP = 10;
    const PrintInput in = edited(3, f);
    const entry::EditFooter footer = entry::editFooter(in.doc);
    const BillPrint p = billEditCompact(in);
    ASSERT_TRUE(p.ok()) << p.error.toStdString();
    EXPECT_EQ(p.lines.rowCount(), 3) << "no blank rows on the roll";
    EXPECT_EQ(caption(p, "LBLBLHD"), "BILL");
    // The blank before "Vat" is part of the caption; the comparison is exact.
    EXPECT_EQ(caption(p, "LBLTxp"), " Vat 2 %");
    EXPECT_EQ(caption(p, "LBLsvm"), footer.LBLSVAMT);
    EXPECT_EQ(caption(p, "LBLdisp"), "Disc.  10 %");
    EXPECT_EQ(caption(p, "LBLnet"), footer.LBLNETAMT);
    // A layout that does not suit the compact bill ends in an error, as it does for the invoice.
    EXPECT_TRUE(billEditCompact(in, QStringLiteral("RPTSALES")).error.startsWith("ERROR "));

    storeBasmati(4, 0);
    test::settings().POS_MODE = QStringLiteral("POS");
    test::RecordingOutput out;
    EXPECT_EQ(printEditedBill(test::storedSource(), entry::kPurchaseEdit, 4, out), QString());
    ASSERT_EQ(out.printed.size(), 1u);
    // The heading tells the two forms apart: the compact bill is headed "BILL", the purchase
    // invoice "PURCHASE INVOICE".
    EXPECT_TRUE(test::printsWord(test::printedWords(out.printed[0]), QStringLiteral("BILL")));
    // Emptied again so that the counter mode does not outlast the prints that need it.
    test::settings().POS_MODE.clear();
}

// With the print switch off the simple print goes on the invoice, with its own figures: the
// total in "##,###.00", the payment and the dues in it when above 0, else left empty.
TEST_F(BillEditPrint, TheSimplePrintOnTheInvoiceShowsItsFiguresInTheMaskAndNoneBelowOne)
{
    // The net of 1234.50 is rounded to 1235 before the payment comes off. Paying 1000 leaves
    // 235.00; paying 1500 leaves less than 0, so the dues stay empty; paying nothing leaves the
    // payment empty and the whole 1,235.00 due.
    const struct {
        double paid;
        const char *payment, *dues;
    } cases[] = {{0, "", "1,235.00"}, {1500, "1,500.00", ""}, {1000, "1,000.00", "235.00"}};
    for (const entry::EditMode* mode :
         {&entry::kPurchaseEdit, &entry::kSalesReturnEdit, &entry::kPurchaseReturnEdit})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(mode->windowName) + " " + std::to_string(c.paid));
            PrintInput in = netOf(*mode, 1234.5);
            // A payment of 0 is tested as a bill with no payment row at all, not as a row holding
            // 0.
            if (c.paid > 0)
                in.doc.payments = {{"CASH", c.paid, QString()}};
            entry::calculate(in.doc, mode->kind);
            const BillPrint p = slipOnTheInvoice(*mode, in);
            ASSERT_TRUE(p.ok());
            // The total keeps its 50 paise, since the rounding applies to the net and not to this
            // figure.
            EXPECT_EQ(caption(p, "LBLTOt"), "1,234.50");
            EXPECT_EQ(caption(p, "LBLpayment"), c.payment);
            EXPECT_EQ(caption(p, "LBLdues"), c.dues);
        }
}
