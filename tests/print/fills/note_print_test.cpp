// The debit and credit notes' printout on RPTZORPR, read back from the PDF.
#include "print/fills/note_print.h"

#include "print/engine/paginator.h"
#include "print/pdf_words.h"
#include "support/test_data_file.h"
#include "support/vouchers.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::print;
using vouchers::VoucherKindId;

namespace {

// Builds a note whose header values are distinct words, so the PDF test can tell which of them
// reached the page. The `amount` is that of each line, so three lines of 1250 total 3,750.
vouchers::Voucher note(VoucherKindId kind, int lines, double amount = 15)
{
    vouchers::Voucher v = test::makeVoucher(kind, 8, QDate(2024, 6, 10), {});
    for (int i = 1; i <= lines; ++i)
        v.lines.push_back(vouchers::receiptLine(QStringLiteral("SHORTAGE"), amount, 100 + i));
    v.receipt.party = QStringLiteral("Mohan Traders");
    v.receipt.address1 = QStringLiteral("MG ROAD");
    v.receipt.address3 = QStringLiteral("MYSURU");
    v.receipt.payMode = QStringLiteral("Discount Allowed");
    v.receipt.bank = QStringLiteral("RATE");
    v.receipt.chequeNo = QStringLiteral("DIFFERENCE");
    return v;
}

class NotePrintTest : public ::testing::Test {
protected:
    test::TestDataFile file;
    // Loaded from the working books, not from `file`. GoogleTest builds a new fixture for each
    // test, so each test loads it afresh.
    db::Result<NumberWords> words = NumberWords::load(lekha::test::workingBooks());

    NotePrint fill(const vouchers::Voucher& v)
    {
        EXPECT_TRUE(words.has_value());
        return fillNote(v, *words);
    }
    QString caption(const NotePrint& p, const char* name)
    {
        const Control* c = p.layout.control(QString::fromLatin1(name));
        return c ? c->caption : QStringLiteral("<none>");
    }
    // The printed words of the first page, in reading order, joined by blanks.
    static QString printed(const NotePrint& p)
    {
        QStringList texts;
        for (const test::PdfWord& w : test::printedWords(paginate(p.layout, p.records)))
            texts << w.text;
        // Single blanks between words let one expected text run across neighbouring controls.
        return texts.join(u' ');
    }
};

}  // namespace

TEST_F(NotePrintTest, ShortNotesArePaddedToFourteenRowsWithoutSerialsLongOnesPrintWhole)
{
    struct Case {
        int lines;
        int rows;
    };
    // Below, at and above the fourteen rows: 3 lines gain 11 blank rows, 14 gain none, and 20 are
    // neither cut nor padded.
    for (const Case c : {Case{3, 14}, Case{14, 14}, Case{20, 20}}) {
        SCOPED_TRACE(c.lines);
        const NotePrint p = fill(note(VoucherKindId::DebitNote, c.lines));
        EXPECT_TRUE(p.layout.skipped().empty());
        // Stops here on a wrong count, before the loop reads rows by number.
        ASSERT_EQ(p.records.rowCount(), c.rows);
        for (int r = 0; r < c.rows; ++r) {
            const bool line = r < c.lines;
            EXPECT_EQ(p.records.value(r, "SL").toString(), line ? QString::number(r + 1) : "");
            EXPECT_EQ(p.records.value(r, "AMOUNT").toString(), line ? "15.00" : "");
        }
    }
}

TEST_F(NotePrintTest, TheNetAmountPrintsInWordsAndAPaymentOfNothingLeavesItsLabelEmpty)
{
    struct Case {
        double amount;
        std::optional<double> payment;
        const char* words;
        const char* paymentText;
        double discountPercent = 0;  // a stored header's, taken off the net
        double taxAmount = 0;        // a stored header's, added to it
    };
    // An unset payment prints the net with its paise, a payment of 0 prints nothing, and 150000
    // prints without decimals. The words are in whole rupees, 104.5 becoming One Hundred Five. The
    // discount comes off before the tax is added: 200 less 10 percent is 180, plus 15 is 195;
    // taxing first would give 193.50.
    const Case cases[] = {
        {45, std::nullopt, "Rupees Forty Five only.", "45.00"},
        {104.5, 0, "Rupees One Hundred Five only.", ""},
        {10000000, 150000, "Rupees One Crore only.", "1,50,000"},
        {200, std::nullopt, "Rupees One Hundred Eighty only.", "180.00", 10},
        {200, std::nullopt, "Rupees One Hundred Ninety Five only.", "195.00", 10, 15},
    };
    for (const Case& c : cases) {
        vouchers::Voucher v = note(VoucherKindId::CreditNote, 1, c.amount);
        v.receipt.received = c.payment;
        v.receipt.discountPercent = c.discountPercent;
        v.receipt.taxAmount = c.taxAmount;
        const NotePrint p = fill(v);
        EXPECT_EQ(caption(p, "LBLNUMP"), c.words);
        EXPECT_EQ(caption(p, "LBLPAYMENT"), c.paymentText);
    }
}

TEST_F(NotePrintTest, ThePdfShowsTheHeaderTheLinesAndTheFoot)
{
    const NotePrint p = fill(note(VoucherKindId::DebitNote, 3, 1250));
    EXPECT_FALSE(p.layout.control("LBLBI")->visible) << "\"Bill No.\" never prints";
    const QString text = printed(p);
    // The net of 3 x 1,250 is looked for twice, before its words and again after DIFFERENCE, where
    // the payment stands.
    for (const char* expected :
         {"Mohan Traders 8 Discount 10/06/2024", "1 SHORTAGE 1,250.00", "3 SHORTAGE 1,250.00",
          "3,750.00 Rupees Three Thousand Seven Hundred Fifty only. RATE", "MG ROAD MYSURU",
          "DIFFERENCE 3,750.00"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected)))
            << expected << " in: " << text.toStdString();
    EXPECT_FALSE(text.contains("Bill")) << text.toStdString();
    // Serial 4 would belong to the first padded row. The blanks around it keep the 4 that ends
    // 2024 from matching.
    EXPECT_FALSE(text.contains(" 4 ")) << "blank rows have no serial: " << text.toStdString();
}
