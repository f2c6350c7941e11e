// The receipt's printout on RPTRECEIPT.
#include "print/fills/voucher_receipt_print.h"

#include "print/engine/paginator.h"
#include "print/pdf_words.h"
#include "support/test_data_file.h"
#include "support/vouchers.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lekha;
using namespace lekha::print;
using vouchers::VoucherKindId;

namespace {

// The three lines fill COMP1, COMP2 and COMP3, and the first also fills FORECOMP above the
// signature.
const ReceiptCompany kCompany{"CITY TRADERS", "12 MG ROAD", "MYSURU"};

// Receipt 41 with one CASH line; only the amount varies. Bank, cheque and date are left unset, so
// the payment line falls back to payMode. That is "Cash", spelt unlike the line's "CASH", which
// shows which of the two was printed.
vouchers::Voucher receipt(double amount)
{
    vouchers::Voucher v = test::makeVoucher(VoucherKindId::Receipt, 41, QDate(2024, 6, 10),
                                            {vouchers::receiptLine("CASH", amount, 21)});
    v.receipt.party = "Ravi Stores";
    v.receipt.address1 = "MG ROAD";
    v.receipt.payMode = "Cash";
    return v;
}

class ReceiptPrintTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the data file must stand before words,
    // whose loading reads the working books.
    test::TestDataFile file;
    db::Result<NumberWords> words = NumberWords::load(lekha::test::workingBooks());

    ReceiptPrint fill(const vouchers::Voucher& v)
    {
        EXPECT_TRUE(words.has_value());
        return fillReceipt(v, kCompany, *words);
    }
};

}  // namespace

TEST(ReceiptLayout, HoldsItsSixteenControlsInTheDetail)
{
    // One expected control. text is compared with the caption when label is true and with the
    // bound field when it is false.
    struct Row {
        const char* name;
        bool label;
        int left, top, width, height;
        const char* text;  // caption or field
        double size;
        bool bold;
        Align align;
    };
    const Row rows[] = {
        {"Label1", true, 567, 0, 8781, 345, "R E C E I P T", 12, true, Align::Centre},
        {"Text7", false, 567, 450, 8737, 300, "COMP1", 14.25, true, Align::Centre},
        {"Text9", false, 567, 790, 8737, 300, "COMP2", 11.25, false, Align::Centre},
        {"Text10", false, 567, 1050, 8737, 300, "COMP3", 11.25, false, Align::Centre},
        {"Label2", true, 567, 1900, 1600, 240, "Receipt No.    :", 11.25, false, Align::Left},
        {"Text3", false, 2300, 1900, 1366, 240, "rec_no", 9.75, true, Align::Left},
        {"Label3", true, 6804, 1900, 1000, 240, "Dated     :", 11.25, false, Align::Left},
        {"Text1", false, 7904, 1900, 1366, 240, "Rec_dt", 11.25, true, Align::Left},
        {"Label4", true, 567, 2450, 2850, 240, "Received with thanks from ", 12, false,
         Align::Left},
        {"text4", false, 3400, 2450, 4768, 300, "name", 12, true, Align::Left},
        {"Text2", false, 3400, 2750, 4768, 240, "add1", 12, false, Align::Left},
        {"Text5", false, 567, 3150, 8742, 300, "rp", 12, true, Align::Left},
        {"Label6", true, 567, 3600, 4239, 240, "As per the following details ", 12, false,
         Align::Left},
        {"Text8", false, 567, 4000, 8170, 300, "NRP", 12, false, Align::Left},
        {"lblhd2", false, 6200, 5102, 3645, 300, "FORECOMP", 9.75, false, Align::Left},
        {"Label7", true, 6237, 6135, 3105, 240, "Authorise Signatory", 9.75, false, Align::Left},
    };
    QString error;
    const LayoutInstance l = LayoutInstance::open("RPTRECEIPT", &error);
    ASSERT_EQ(error, QString());
    const Layout& layout = l.layout();
    EXPECT_EQ(layout.width, 10000);
    EXPECT_EQ(layout.margins.top(), 10);
    const Section& detail = layout.section(SectionRole::Detail);
    EXPECT_EQ(detail.height, 6855);
    // The count together with the lookup by name below proves that the detail holds these controls
    // and no others, since the names in rows all differ. Their order in the section is not
    // checked.
    ASSERT_EQ(detail.controls.size(), std::size(rows));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The name is given with its section here, while the PDF test below asks for the same
        // controls by their bare names.
        const Control* c = l.control(QString("Section1.") + r.name);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->kind, r.label ? ControlKind::Label : ControlKind::TextBox);
        EXPECT_EQ(QRect(c->left, c->top, c->width, c->height),
                  QRect(r.left, r.top, r.width, r.height));
        EXPECT_EQ(r.label ? c->caption : c->field, r.text);
        // The font is optional, so this must stop the test before the lines below look inside it.
        ASSERT_TRUE(c->font.has_value());
        EXPECT_EQ(c->font->family, "Arial");
        EXPECT_EQ(c->font->size, r.size);
        EXPECT_EQ(c->font->bold, r.bold);
        // The title is the one underlined control.
        EXPECT_EQ(c->font->underline, std::string(r.name) == "Label1");
        EXPECT_EQ(c->align, r.align);
    }
    // Nothing stands outside the detail, so all that the receipt prints comes from its single
    // record.
    for (SectionRole role : {SectionRole::ReportHeader, SectionRole::PageHeader,
                             SectionRole::PageFooter, SectionRole::ReportFooter})
        EXPECT_TRUE(layout.section(role).controls.empty());
}

TEST_F(ReceiptPrintTest, OneRecordOfTheReceiptTheCompanyTwiceAndTheAmountInFiguresAndWords)
{
    const ReceiptPrint p = fill(receipt(500000));
    EXPECT_TRUE(p.layout.skipped().empty());
    ASSERT_EQ(p.records.rowCount(), 1);
    // The date prints day first, so 10 June 2024 is 10/06/2024. NRP holds the payment line, here
    // the plain payment mode.
    const std::pair<const char*, const char*> fields[] = {
        {"rec_no", "41"},          {"Rec_dt", "10/06/2024"}, {"name", "Ravi Stores"},
        {"add1", "MG ROAD"},       {"NRP", "Cash"},          {"FORECOMP", "CITY TRADERS"},
        {"COMP1", "CITY TRADERS"}, {"COMP2", "12 MG ROAD"},  {"COMP3", "MYSURU"},
    };
    for (const auto& [field, value] : fields)
        EXPECT_EQ(p.records.value(0, field).toString(), value) << field;

    struct Case {
        double amount;
        const char* rp;
    };
    // Figures are grouped the Indian way, three digits and then twos, and the two amounts here of
    // a lakh or more drop their decimals. 9999999 splits into 99 lakh, 99 thousand and 999, which
    // gives both 99,99,999 and its words.
    const Case cases[] = {
        {500000, "5,00,000 ( Five lakh)"},
        {50000, "50,000.00 ( Fifty Thousand)"},
        {1005, "1,005.00 ( One Thousand Five)"},
        {705, "705.00 ( Seven Hundred Five)"},
        // A two-digit amount's words begin with a blank of their own.
        {75, "75.00 (  Seventy Five)"},
        {10, "10.00 (  Ten)"},
        {99, "99.00 (  Ninety Nine)"},
        {100, "100.00 ( One Hundred)"},
        // A line longer than 50 characters is printed whole.
        {9999999,
         "99,99,999 ( Ninety Nine lakh Ninety Nine Thousand Nine Hundred Ninety "
         "Nine)"},
    };
    for (const Case& c : cases) {
        const ReceiptPrint again = fill(receipt(c.amount));
        ASSERT_EQ(again.records.rowCount(), 1) << "each print starts afresh";
        // The field is asked for as RP while the layout's Text5 names it rp, so the case of the
        // letters must not matter between them.
        EXPECT_EQ(again.records.value(0, "RP").toString().toStdString(), c.rp);
    }
}

TEST(ReceiptPrint, TheChequeLineNeedsBankChequeAndDateElseThePaymentModePrints)
{
    struct Case {
        const char* bank;
        const char* cheque;
        const char* date;
        const char* line;
    };
    // The first row shows the blanks before each part being dropped, and its full cheque line
    // winning over the payment mode. Each later row lacks one part; a cheque number of blanks
    // alone counts as lacking.
    const Case cases[] = {
        {"  State Bank", " 004411", " 05/06/2024", "State Bank 004411  Dt. 05/06/2024"},
        {"", "004411", "05/06/2024", "HDFC Current"},
        {"State Bank", "   ", "05/06/2024", "HDFC Current"},
        {"State Bank", "004411", "", "HDFC Current"},
    };
    for (const Case& c : cases) {
        vouchers::ReceiptHeader h;
        h.bank = c.bank;
        h.chequeNo = c.cheque;
        h.bankDate = c.date;
        h.payMode = "HDFC Current";
        EXPECT_EQ(receiptPaymentLine(h), c.line) << c.bank << "|" << c.cheque << "|" << c.date;
    }
}

TEST_F(ReceiptPrintTest, ThePdfShowsTheTitleAndTheSignatureWhereTheLayoutPutsThem)
{
    // 705 is written "Seven Hundred Five", which gives the last check a word to look for.
    const ReceiptPrint p = fill(receipt(705));
    const PageDocument doc = paginate(p.layout, p.records);
    const auto words = test::printedWords(doc);
    const Layout& l = p.layout.layout();
    const int left = l.margins.left();
    const int top = l.margins.top();

    // "R E C E I P T" reads as seven letters, centred in its label.
    const test::PdfWord* r = test::findWord(words, "R");
    ASSERT_NE(r, nullptr);
    // Takes a T on the same line as the R, within 20 units of its top. The title has just one T,
    // its last letter, so R and T mark the two ends of the title. The pointer looks into words,
    // which must stay unchanged while it is used.
    const test::PdfWord* t = nullptr;
    for (const test::PdfWord& w : words)
        if (w.text == "T" && std::abs(w.top - r->top) < 20)
            t = &w;
    ASSERT_NE(t, nullptr);
    const Control* title = p.layout.control("Label1");
    // The middle between the left edge of R and the right edge of T must fall on the label's
    // middle: 567 + 8781 / 2 = 4957.5 from the left margin, give or take 40.
    EXPECT_NEAR((r->left + t->right) / 2, left + title->left + title->width / 2.0, 40);
    EXPECT_NEAR(r->top, test::pdfWordTop(top + title->top, *title->font), 40);

    const test::PdfWord* sign = test::findWord(words, "Authorise");
    ASSERT_NE(sign, nullptr);
    const Control* label7 = p.layout.control("Label7");
    // This label is aligned left, so the word's own left edge is compared: 6237 from the margin.
    EXPECT_NEAR(sign->left, left + label7->left, 40);
    EXPECT_NEAR(sign->top, test::pdfWordTop(top + label7->top, *label7->font), 40);
    EXPECT_NE(test::findWord(words, "Signatory"), nullptr);

    // The company above "Authorise Signatory" and at the top.
    int company = 0;
    // COMP1 and FORECOMP both print CITY TRADERS, so the word CITY must come exactly twice.
    for (const test::PdfWord& w : words)
        company += w.text == "CITY" ? 1 : 0;
    EXPECT_EQ(company, 2);
    EXPECT_NE(test::findWord(words, "Seven"), nullptr);
}
