/*
 * Checks vouchers built in memory, without a data file. Totals are added per side in paise,
 * document edits move or refuse whole lines, and checkVoucher answers with the refusal text, or
 * with an empty string when the voucher may be saved. Most vouchers come from one local builder
 * that gives a valid number and date, and a test then spoils what it is about so that one rule
 * decides the answer. Receipts are tested apart from the two-sided kinds, because they need no
 * balancing side and have rounded figures of their own.
 */
#include "engine/vouchers/voucher_totals.h"

#include "support/vouchers.h"

#include <gtest/gtest.h>

using namespace lekha::vouchers;

namespace {

// The year handed to checkVoucher. Its last day counts as inside: a receipt dated 31-03-2025
// passes further down, although the refusal text is worded with "<".
const QDate kYearStart(2024, 4, 1);
const QDate kYearEnd(2025, 3, 31);

using lekha::test::voucherLine;

// Number 7 and 15 June 2024 pass the number and date checks, so a test that wants a refusal there
// overwrites them. The 7 also comes back at the start of the text for a cancelled voucher.
Voucher voucher(VoucherKindId kind, std::vector<VoucherLine> lines)
{
    return lekha::test::makeVoucher(kind, 7, QDate(2024, 6, 15), std::move(lines));
}

}  // namespace

TEST(VoucherTotals, CoverEveryLineAndNameTheFirstAccountOfEachSide)
{
    // RENT 600 and LIGHT 400 add up to the debit of 1000, but the name is taken from RENT alone,
    // the earlier of the two. The credit line gives both its account and its narration.
    const VoucherTotals a = voucherTotals(voucher(
        VoucherKindId::Payment, {voucherLine("D", "RENT", 600), voucherLine("D", "LIGHT", 400),
                                 voucherLine("C", "CASH", 1000, "", "MAY BILLS")}));
    EXPECT_EQ(a.debit(), 1000);
    EXPECT_EQ(a.credit(), 1000);
    EXPECT_EQ(a.firstCreditAccount, "CASH");
    EXPECT_EQ(a.firstCreditNarration, "MAY BILLS");
    EXPECT_EQ(a.firstDebitAccount, "RENT");

    // the totals do not stop where the running sums first agree
    const VoucherTotals b = voucherTotals(
        voucher(VoucherKindId::Journal, {voucherLine("D", "A", 1000), voucherLine("C", "B", 1000),
                                         voucherLine("D", "C", 500), voucherLine("C", "D", 500)}));
    EXPECT_EQ(b.debit(), 1500);
    EXPECT_EQ(b.credit(), 1500);
    EXPECT_TRUE(b.balanced());
}

TEST(VoucherTotals, AddUpInPaiseSoTenthsBalanceExactly)
{
    // As doubles 0.1 + 0.2 comes out slightly above 0.3 and the sides would differ. In paise it is
    // 10 + 20 against 30.
    const VoucherTotals t = voucherTotals(voucher(
        VoucherKindId::Journal,
        {voucherLine("D", "A", 0.1), voucherLine("D", "B", 0.2), voucherLine("C", "C", 0.3)}));
    EXPECT_TRUE(t.balanced());
    EXPECT_EQ(t.debitPaise, 30);
}

TEST(VoucherDocument, DeletingALineMovesTheLinesBelowUpWhole)
{
    Voucher v = voucher(VoucherKindId::Journal,
                        {voucherLine("D", "A", 10, "", "one"), voucherLine("D", "B", 20, "", "two"),
                         voucherLine("C", "C", 30, "", "three")});
    // Reference and clearing are filled on the last line alone, so a removal that shifted just
    // some of the fields would show up as blanks here.
    v.lines[2].reference = "CHQ 9";
    v.lines[2].clearing = "01/07/2024";
    // The index counts from 0: this takes out "two", and the line that stood at index 2 is then
    // read at index 1.
    v.removeLine(1);
    ASSERT_EQ(v.lines.size(), 2u);
    EXPECT_EQ(v.lines[1].side, "C");
    EXPECT_EQ(v.lines[1].account, "C");
    EXPECT_EQ(v.lines[1].credit, 30);
    EXPECT_EQ(v.lines[1].reference, "CHQ 9");
    EXPECT_EQ(v.lines[1].narration, "three");
    EXPECT_EQ(v.lines[1].clearing, "01/07/2024");
    v.removeLine(5);  // below the voucher: nothing moves
    EXPECT_EQ(v.lines.size(), 2u);
}

TEST(VoucherDocument, HoldsAtMost104Lines)
{
    Voucher v;
    for (int i = 0; i < kMaxVoucherLines; ++i)
        ASSERT_TRUE(v.addLine(voucherLine("D", "A", 1)));
    // The list is now exactly full, so this is the first line over the limit. It must be refused
    // through the return value and leave the length as it was.
    EXPECT_FALSE(v.addLine(voucherLine("D", "A", 1)));
    EXPECT_EQ(int(v.lines.size()), kMaxVoucherLines);
}

TEST(VoucherChecks, RefuseWhatCannotBeSavedWithTheShopsTexts)
{
    // Marked D with 50 in both amounts. This has a refusal text of its own instead of the general
    // LINE NOT COMPLETE.
    auto both = voucherLine("D", "A", 50);
    both.credit = 50;
    // A missing mark is no error by itself: the 50 stands in the debit field, so the line balances
    // a credit of 50.
    auto noSide = voucherLine("D", "A", 50);
    noSide.side.clear();
    // Here the mark says D while the amount stands in credit. A mark that contradicts the amount
    // is refused, unlike a missing one.
    auto wrongSide = voucherLine("D", "A", 0);
    wrongSide.credit = 50;
    Voucher cancelled =
        voucher(VoucherKindId::Journal, {voucherLine("D", "A", 5), voucherLine("C", "B", 5)});
    cancelled.state = VoucherState::Cancelled;
    Voucher noNumber =
        voucher(VoucherKindId::Payment, {voucherLine("D", "A", 5), voucherLine("C", "B", 5)});
    noNumber.number = 0;
    Voucher noDate =
        voucher(VoucherKindId::Payment, {voucherLine("D", "A", 5), voucherLine("C", "B", 5)});
    // A default-constructed QDate is invalid, which gives a different text from a real date
    // outside the year, as in lastYear.
    noDate.date = QDate();
    Voucher lastYear =
        voucher(VoucherKindId::Contra, {voucherLine("D", "A", 5), voucherLine("C", "B", 5)});
    lastYear.date = QDate(2024, 3, 31);

    struct Case {
        Voucher v;
        QString refusal;
    };
    // Rows in the texts count from 1. The two lines of 1e14 would balance each other, so row 1 is
    // refused for the size of its amount and not for the totals. 0.1 + 0.2 against 0.31 is 30
    // paise against 31 and fails. Lower-case d and c pass as marks.
    const Case cases[] = {
        {noNumber, "VOUCHER NO IS NOT CORRECT"},
        {noDate, "DATE FIELD IS NOT CORRECT"},
        {lastYear, "YOUR DATE MUST BE >01-04-2024 AND  < 31-03-2025"},
        {cancelled, "7 JOURNAL VOUCHER Is Cancelled"},
        {voucher(VoucherKindId::Payment, {}), "NO LINE TO SAVE"},
        {voucher(VoucherKindId::Payment, {voucherLine("D", "A", 50), voucherLine("C", "", 50)}),
         "ROW 2: LINE NOT COMPLETE"},
        // one line posts on one side: both amounts on it are refused, saying so
        {voucher(VoucherKindId::Journal, {both, voucherLine("C", "B", 50)}),
         "ROW 1: ENTER EITHER A DEBIT OR A CREDIT ON A LINE, NOT BOTH"},
        {voucher(VoucherKindId::Contra, {voucherLine("C", "B", 50), both}),
         "ROW 2: ENTER EITHER A DEBIT OR A CREDIT ON A LINE, NOT BOTH"},
        {voucher(VoucherKindId::Journal, {voucherLine("C", "B", 50), wrongSide}),
         "ROW 2: LINE NOT COMPLETE"},
        {voucher(VoucherKindId::Contra, {voucherLine("C", "B", 50), voucherLine("D", "A", -50)}),
         "ROW 2: LINE NOT COMPLETE"},
        {voucher(VoucherKindId::Journal,
                 {voucherLine("C", "B", 1e14), voucherLine("D", "A", 1e14)}),
         "ROW 1: LINE NOT COMPLETE"},
        {voucher(VoucherKindId::Journal, {voucherLine("D", "A", 0.1), voucherLine("D", "B", 0.2),
                                          voucherLine("C", "C", 0.31)}),
         "DEBIT & CREDIT TOTAL MUST BE EQUAL"},
        {voucher(VoucherKindId::Journal, {voucherLine("D", "A", 0.1), voucherLine("D", "B", 0.2),
                                          voucherLine("C", "C", 0.3)}),
         ""},
        // a line without its D/C mark posts on the side of its amount; a line without an
        // amount posts nothing
        {voucher(VoucherKindId::Contra,
                 {voucherLine("C", "B", 50), noSide, voucherLine("D", "C", 0)}),
         ""},
        {voucher(VoucherKindId::Journal, {voucherLine("C", "B", 50), noSide}), ""},
        {voucher(VoucherKindId::Payment, {noSide, voucherLine("C", "B", 50)}), ""},
        {voucher(VoucherKindId::Journal,
                 {voucherLine("C", "B", 50), voucherLine("D", "A", 50), voucherLine("D", "C", 0)}),
         ""},
        // the year's last day is inside it
        {voucher(VoucherKindId::Payment, {voucherLine("d", "A", 5), voucherLine("c", "B", 5)}), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkVoucher(c.v, kYearStart, kYearEnd), c.refusal) << c.refusal.toStdString();
}

TEST(VoucherChecks, AReceiptNeedsNoAccountOnItsLinesAndNoSecondSide)
{
    Voucher v = voucher(VoucherKindId::Receipt, {receiptLine("CASH RECEIVED", 1500.25, 12)});
    v.date = kYearEnd;
    EXPECT_EQ(checkVoucher(v, kYearStart, kYearEnd), "");
    // a bill number without an amount is a line; neither is none
    v.lines.push_back(receiptLine("CHEQUE", 0, 12));
    EXPECT_EQ(checkVoucher(v, kYearStart, kYearEnd), "");
    // The second line passed with amount 0 because it names bill 12. This one has neither, so the
    // refusal counts it as row 3.
    v.lines.push_back(receiptLine("CHEQUE", 0));
    EXPECT_EQ(checkVoucher(v, kYearStart, kYearEnd), "ROW 3: LINE NOT COMPLETE");
}

TEST(ReceiptFigures, NetIsTheLineTotalAndTheReceivedAmountIsItsRupees)
{
    struct Case {
        std::vector<double> amounts;
        double gross, payment, dues;
    };
    // The payment is the net rounded to whole rupees with a half going up: 1500.25 gives 1500, 0.5
    // gives 1, 999.49 + 0.01 gives 1000 and 1234.4 gives 1234.
    const Case cases[] = {{{1000, 500.25}, 1500.25, 1500, 0},
                          {{0.5}, 0.5, 1, 0},
                          {{999.49, 0.01}, 999.5, 1000, 0},
                          {{1234.4}, 1234.4, 1234, 0}};
    for (const Case& c : cases) {
        Voucher v = voucher(VoucherKindId::Receipt, {});
        for (double a : c.amounts)
            v.lines.push_back(receiptLine("CASH", a));
        const ReceiptFigures f = receiptFigures(v);
        EXPECT_DOUBLE_EQ(f.gross, c.gross);
        EXPECT_DOUBLE_EQ(f.net, c.gross);
        EXPECT_EQ(f.payment, c.payment) << c.gross;
        // What rounding takes off is not owed: a net of 1500.25 paid as 1500 leaves dues of 0, not
        // 0.25.
        EXPECT_EQ(f.dues, c.dues) << c.gross;
    }
}
