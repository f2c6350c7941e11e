// The entry windows' receipt-style print on the slip RPTZORP, for every kind: a document saved
// through its kind's store, its labels and rows read back from the filled slip; the window's
// total label and paid amount copied as the window shows them.
#include "invoice_checks.h"
#include "print/fills/fee_receipt_print.h"
#include "print/fills/stored_bill_input.h"
#include "support/sale_books.h"
#include "support/stored_source.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::print;

namespace {

struct Kind {
    const char* what;
    const entry::DocKind* kind;
    bool chequeBox;  // the window has the cheque or DD (party bill) box the slip prints
};
// The sale's, the purchase's, both returns' (the purchase return's is the sales return's), the
// stock journal in's and the breakage entry's.
const Kind kKinds[] = {
    {"sale", &entry::kSaleKind, false},
    {"purchase", &entry::kPurchaseKind, true},
    {"sales return", &entry::kSalesReturnKind, false},
    {"purchase return", &entry::kPurchaseReturnKind, false},
    {"stock journal in", &entry::kStockInKind, true},
    {"breakage and expiry", &entry::kStockOutKind, true},
};

class ReceiptStylePrint : public ::testing::Test {
protected:
    test::SaleBooks books;
    std::optional<NumberWords> words;

    void SetUp() override
    {
        ASSERT_TRUE(books.file.ok()) << books.file.error().toStdString();
        books.batch(QStringLiteral("Pen"), QStringLiteral("B9"), 100000);
        db::Result<NumberWords> read = NumberWords::load(lekha::test::workingBooks());
        ASSERT_TRUE(read);
        words = *read;
    }

    // `lines` lines of `qty` at `price` with 12 % tax and `paid` paid, saved as number `number`
    // of the kind and read back as its prints read it.
    PrintInput stored(const Kind& k, qint64 number, int lines, double qty, double price,
                      double paid)
    {
        std::vector<entry::Line> rows;
        for (int n = 0; n < lines; ++n)
            rows.push_back(test::saleLine(QStringLiteral("Pen"), qty, price, 12, 0, "B9"));
        entry::Document doc = test::saleBill(number, std::move(rows));
        doc.party.address = {QStringLiteral("12 Market Road"), QStringLiteral("Near Temple"),
                             QStringLiteral("Mysuru")};
        doc.header.partyBill = QStringLiteral("PB 77");
        if (paid > 0)
            doc.payments = {{QStringLiteral("CASH"), paid, QStringLiteral("Cash in Hands")}};
        const entry::SaveResult saved = test::storeAs(*k.kind, doc);
        EXPECT_TRUE(saved.saved) << k.what << " " << saved.message.toStdString();
        const StoredBillInput read = storedBillInput(test::storedSource(), *k.kind, number);
        EXPECT_TRUE(read.input) << k.what;
        return read.input.value_or(PrintInput{});
    }

    static QString caption(const FeeReceiptPrint& p, const char* name)
    {
        const Control* c = p.layout.control(QString::fromLatin1(name));
        EXPECT_TRUE(c) << name;
        return c ? c->caption : QString();
    }
};

// Every kind's slip: the header and footer labels from the document, the total label and the
// payment as the window shows them ("336.", "1500": no grouping, no decimals added), the lines
// filled up to 15 rows with 1 in the serial of the last row added, the cheque or DD label only
// on a kind whose window has the box.
TEST_F(ReceiptStylePrint, EveryKindsSlipCopiesTheWindowsTotalAndPaymentAndFillsFifteenRows)
{
    qint64 number = 20;
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.what);
        // Two pens of 150.00 at 12 %: 336 in all, and 336 paid.
        const PrintInput in = stored(k, ++number, 1, 2, 150, 336);
        const FeeReceiptPrint p = receiptStylePrint(in, *words);
        EXPECT_EQ(p.layout.layout().name, QStringLiteral("RPTZORP"));
        EXPECT_EQ(caption(p, "lblkot"), QString::number(number));
        EXPECT_EQ(caption(p, "lbldt"), QStringLiteral("15/06/2024"));
        EXPECT_EQ(caption(p, "lbLN"), QStringLiteral("Ravi Stores"));
        EXPECT_EQ(caption(p, "LBLFN"), QStringLiteral("12 Market Road"));
        EXPECT_EQ(caption(p, "lblad1"), QStringLiteral("Near Temple"));
        EXPECT_EQ(caption(p, "lblpaymod"), QStringLiteral("CASH"));
        // As the window shows the stored document: its total label, the payment typed as 336.
        EXPECT_EQ(caption(p, "lbltot"), QStringLiteral("336."));
        EXPECT_EQ(caption(p, "lblpayment"), QStringLiteral("336"));
        EXPECT_EQ(caption(p, "lblnump"), QStringLiteral("Rupees Three Hundred Thirty Six only."));
        EXPECT_EQ(caption(p, "lblchqdd"), k.chequeBox ? QStringLiteral("PB 77") : QString());
        EXPECT_EQ(caption(p, "LBLBANK"), QString());
        EXPECT_EQ(caption(p, "LBLBKDT"), QString());
        EXPECT_TRUE(p.layout.skipped().empty());
        ASSERT_EQ(p.records.rowCount(), 15);
        EXPECT_EQ(p.records.value(0, QStringLiteral("SL")).toInt(), 1);
        EXPECT_EQ(p.records.value(0, QStringLiteral("ITEM")).toString(), QStringLiteral("Pen"));
        EXPECT_DOUBLE_EQ(p.records.value(0, QStringLiteral("QTY")).toDouble(), 2);
        for (int row = 1; row < 14; ++row) {
            EXPECT_FALSE(p.records.value(row, QStringLiteral("SL")).isValid()) << row;
            EXPECT_FALSE(p.records.value(row, QStringLiteral("ITEM")).isValid()) << row;
        }
        EXPECT_EQ(p.records.value(14, QStringLiteral("SL")).toInt(), 1) << "the last row added";

        // The window's texts as it shows them while the document is on the screen.
        PrintInput onScreen = in;
        onScreen.shown = ShownTexts{QStringLiteral("12390."), QStringLiteral("1500")};
        const FeeReceiptPrint shown = receiptStylePrint(onScreen, *words);
        EXPECT_EQ(caption(shown, "lbltot"), QStringLiteral("12390."));
        EXPECT_EQ(caption(shown, "lblpayment"), QStringLiteral("1500"));
    }
}

// The payment prints only when its text begins with a number above 0, as it is typed: "1,500"
// begins with 1 and prints as it stands; 0, a minus, an empty box or a letter print nothing.
TEST_F(ReceiptStylePrint, ThePaymentPrintsAsTypedOnlyWhenItBeginsWithANumberAboveNought)
{
    const struct {
        const char* typed;
        const char* printed;
    } cases[] = {{"1500", "1500"}, {"1,500", "1,500"}, {" 1500", " 1500"}, {"1,500.00", "1,500.00"},
                 {"0", ""},        {"", ""},           {"-50", ""},        {"abc", ""},
                 {"0.5", "0.5"}};
    const PrintInput in = stored(kKinds[1], 30, 1, 2, 150, 0);
    for (const auto& c : cases) {
        PrintInput onScreen = in;
        onScreen.shown = ShownTexts{QStringLiteral("336."), QString::fromLatin1(c.typed)};
        EXPECT_EQ(caption(receiptStylePrint(onScreen, *words), "lblpayment"),
                  QString::fromLatin1(c.printed))
            << '"' << c.typed << '"';
    }
    // Nothing paid: the box shows nothing, and nothing prints.
    EXPECT_EQ(caption(receiptStylePrint(in, *words), "lblpayment"), QString());
}

// The slip's amount in words is its window's, as its bills print it: a net below half a rupee has
// no words, so two blanks stand between "Rupees" and "only."; on both returns' and the
// breakage entry's windows a net of two digits is written with a blank before its words.
TEST_F(ReceiptStylePrint, TheWordsAreTheWindowsOwnForNoNetAndForTwoDigits)
{
    qint64 number = 80;
    for (const Kind& k : kKinds) {
        // One pen of 0.40 at 12 %: 0.45 in all.
        const PrintInput in = stored(k, ++number, 1, 1, 0.40, 0);
        EXPECT_EQ(caption(receiptStylePrint(in, *words), "lblnump"),
                  QStringLiteral("Rupees  only."))
            << k.what;
    }
    for (const Kind& k : {kKinds[2], kKinds[3], kKinds[5]}) {
        // One pen of 22.32 at 12 %: 25.00 in all.
        const PrintInput in = stored(k, ++number, 1, 1, 22.32, 0);
        EXPECT_EQ(caption(receiptStylePrint(in, *words), "lblnump"),
                  QStringLiteral("Rupees  Twenty Five only."))
            << k.what;
    }
}

// The rows: the lines filled up to 15 (3 lines get 12 blank rows); 15 lines or more get none,
// and no serial is written over a line.
TEST_F(ReceiptStylePrint, TheLinesAreFilledUpToFifteenRowsAndNoneArePaddedPastThem)
{
    const struct {
        int lines, rows;
    } cases[] = {{3, 15}, {14, 15}, {15, 15}, {18, 18}};
    qint64 number = 40;
    for (const auto& c : cases) {
        const PrintInput in = stored(kKinds[5], ++number, c.lines, 1, 50, 0);
        const FeeReceiptPrint p = receiptStylePrint(in, *words);
        ASSERT_EQ(p.records.rowCount(), c.rows) << c.lines;
        EXPECT_EQ(p.records.value(c.rows - 1, QStringLiteral("SL")).toInt(),
                  c.lines < 15 ? 1 : c.lines)
            << c.lines;
        EXPECT_EQ(p.records.value(c.lines - 1, QStringLiteral("ITEM")).toString(),
                  QStringLiteral("Pen"));
    }
}

// The print of the window's document, always in the preview: the slip; the sale's and the
// purchase's on the invoice layout RPTZOR while PRINT_ENABLED is false (the start-up sets it).
TEST_F(ReceiptStylePrint, ThePreviewShowsTheSlipOrForTheSaleAndPurchaseTheInvoiceLayout)
{
    qint64 number = 60;
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.what);
        PrintInput in = stored(k, ++number, 1, 2, 150, 0);
        in.company.comp_N = QStringLiteral("SHREE GANESH TRADERS");
        const bool invoicePath = k.kind == &entry::kSaleKind || k.kind == &entry::kPurchaseKind;
        for (const bool enabled : {true, false}) {
            test::RecordingOutput out;
            EXPECT_EQ(previewReceiptStyle(in, enabled, out), QString());
            ASSERT_EQ(out.previewed.size(), 1u);
            EXPECT_TRUE(out.printed.empty()) << "never straight to the printer";
            const auto printed = test::printedWords(out.previewed[0]);
            // Only the invoice layout signs for the company.
            EXPECT_EQ(test::findWord(printed, QStringLiteral("SHREE")) != nullptr,
                      !enabled && invoicePath)
                << enabled;
            EXPECT_TRUE(test::findWord(printed, QStringLiteral("Pen"))) << enabled;
        }
    }
}

}  // namespace
