/*
 * Turns small vouchers into ledger postings and checks each row's account, side, counter account
 * and wording. The helper builds a voucher with a fixed number and day, voucherPostings makes the
 * rows, and expectRows compares them in order and checks that they balance. The carrying down of
 * empty cells is checked on linesAsSaved first and then in the descriptions of the postings.
 */
#include "engine/vouchers/voucher_postings.h"

#include "support/vouchers.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::vouchers;

namespace {

// expectRows compares every row with this day, so it suits only vouchers built by the helper
// below.
const QDate kDay(2024, 6, 15);

using test::voucherLine;

Voucher voucher(VoucherKindId kind, std::vector<VoucherLine> lines)
{
    return test::makeVoucher(kind, 12, kDay, std::move(lines));
}

struct Row {
    const char* account;
    double debit;
    double credit;
    const char* against;
};

void expectRows(const std::vector<books::Posting>& rows, const std::vector<Row>& expected)
{
    // Stops this helper before the loop could index past the shorter list; the calling test still
    // goes on.
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].account, expected[i].account);
        // Exact equality holds because the amounts used, such as 1500.25, have an exact binary
        // form.
        EXPECT_EQ(rows[i].debit, expected[i].debit);
        EXPECT_EQ(rows[i].credit, expected[i].credit);
        EXPECT_EQ(rows[i].against, expected[i].against);
        EXPECT_EQ(rows[i].date, kDay);
    }
    EXPECT_TRUE(books::balanced(rows));
}

}  // namespace

TEST(VoucherPostings, EachLinePostsOnceOnItsSideAgainstTheOtherSidesFirstAccount)
{
    expectRows(voucherPostings(voucher(VoucherKindId::Journal, {voucherLine("D", "Rent", 5000),
                                                                voucherLine("C", "Cash", 5000)})),
               {{"Rent", 5000, 0, "Cash"}, {"Cash", 0, 5000, "Rent"}});
    // The two Cash lines stay separate rows, and the debit names Cash, the first credit, not Bank;
    // 100 + 50 + 30 balances 180.
    expectRows(
        voucherPostings(voucher(VoucherKindId::Journal,
                                {voucherLine("C", "Cash", 100), voucherLine("C", "Bank", 50),
                                 voucherLine("C", "Cash", 30), voucherLine("D", "Expenses", 180)})),
        {{"Cash", 0, 100, "Expenses"},
         {"Bank", 0, 50, "Expenses"},
         {"Cash", 0, 30, "Expenses"},
         {"Expenses", 180, 0, "Cash"}});
    expectRows(voucherPostings(voucher(VoucherKindId::Contra, {voucherLine("D", "Bank", 1000),
                                                               voucherLine("C", "Cash", 1000)})),
               {{"Bank", 1000, 0, "Cash"}, {"Cash", 0, 1000, "Bank"}});
}

TEST(VoucherPostings, SeveralDebitsAllNameTheCreditAsTheirCounterAccount)
{
    const auto rows = voucherPostings(voucher(
        VoucherKindId::Payment, {voucherLine("D", "RENT", 600), voucherLine("D", "LIGHT", 400),
                                 voucherLine("C", "CASH", 1000)}));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].against, "CASH");
    EXPECT_EQ(rows[1].against, "CASH");
    EXPECT_EQ(rows[2].credit, 1000);
    EXPECT_TRUE(books::balanced(rows));
}

TEST(VoucherPostings, JournalDescribesALineByItsReferenceAndNarration)
{
    const auto rows = voucherPostings(voucher(
        VoucherKindId::Journal,
        {voucherLine("D", "Rent", 500, "INV 7 ", "PART PAYMENT"), voucherLine("C", "Cash", 500)}));
    // The blank ending the reference is dropped before the joining blank is added, while refNo
    // keeps it as typed.
    EXPECT_EQ(rows[0].description, "INV 7 PART PAYMENT");
    EXPECT_EQ(rows[0].refNo, "INV 7 ");
    // the second line carries the narration of the first
    EXPECT_EQ(rows[1].description, " PART PAYMENT");
}

TEST(VoucherPostings, ContraCarriesTheReferenceAndNarrationDownToEmptyCells)
{
    const auto lines = linesAsSaved(
        voucher(VoucherKindId::Contra,
                {voucherLine("D", "Bank", 300, "CHQ 11", "TO BANK"), voucherLine("C", "Cash", 100),
                 voucherLine("C", "Cash", 200, "", "TILL")}));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].reference, "CHQ 11");
    EXPECT_EQ(lines[1].narration, "TO BANK");
    // The third line gets CHQ 11 through the second, which was itself empty, but keeps its own
    // TILL.
    EXPECT_EQ(lines[2].reference, "CHQ 11");
    EXPECT_EQ(lines[2].narration, "TILL");
    const auto rows = voucherPostings(voucher(
        VoucherKindId::Contra,
        {voucherLine("D", "Bank", 300, "CHQ 11", "TO BANK"), voucherLine("C", "Cash", 300)}));
    EXPECT_EQ(rows[1].description, "CHQ 11 TO BANK");
    // nothing of one voucher reaches the next
    const auto next = voucherPostings(voucher(
        VoucherKindId::Contra, {voucherLine("D", "SBI", 50), voucherLine("C", "CASH", 50)}));
    EXPECT_EQ(next[0].description, "  ") << "no reference, a blank, the stored blank narration";
    EXPECT_EQ(next[1].against, "SBI");
}

TEST(VoucherPostings, PaymentsCreditRowListsTheBillsAndAccountsMetSoFar)
{
    const auto rows = voucherPostings(voucher(
        VoucherKindId::Payment,
        {voucherLine("D", "SUPPLIER ONE", 500, "12", "CHQ 44"), voucherLine("C", "CASH", 500)}));
    // The credit row's list includes its own account, each name led by a blank.
    expectRows(rows, {{"SUPPLIER ONE", 500, 0, "CASH"}, {"CASH", 0, 500, " SUPPLIER ONE CASH"}});
    EXPECT_EQ(rows[0].description, " CHQ 44");
    // CHQ 44 comes from the debit line, since the credit line has no narration and a payment
    // carries none down.
    EXPECT_EQ(rows[1].description, " V. NO 12 CHQ 44");

    // the counter account keeps the first 50 characters of the list
    std::vector<VoucherLine> many;
    // Six names of 20 characters, each with a blank, and " CASH" make 131 characters. A list
    // naming the supplier once would have only 26, so the length of 50 also shows that repeats are
    // listed.
    for (int i = 0; i < 6; ++i)
        many.push_back(voucherLine("D", "A LONG SUPPLIER NAME", 10));
    many.push_back(voucherLine("C", "CASH", 60));
    const auto last = voucherPostings(voucher(VoucherKindId::Payment, many)).back();
    EXPECT_EQ(last.against.size(), 50);
    EXPECT_TRUE(last.against.startsWith(" A LONG SUPPLIER NAME"));
}

TEST(VoucherPostings, AReceiptLineDebitsThePaymentModeAndCreditsTheParty)
{
    Voucher v = voucher(VoucherKindId::Receipt,
                        {receiptLine("CHEQUE", 1500.25, 31), receiptLine("CASH", 200)});
    v.receipt.party = "RAVI TRADERS";
    v.receipt.payMode = "SBI";
    v.receipt.bank = " SBI ";
    v.receipt.chequeNo = "4471";
    v.receipt.bankDate = "14/06/2024";
    const auto rows = voucherPostings(v);
    // Each line gives its own debit and credit pair, so two lines make four rows and amounts are
    // not summed.
    expectRows(rows, {{"SBI", 1500.25, 0, "RAVI TRADERS"},
                      {"RAVI TRADERS", 0, 1500.25, "SBI"},
                      {"SBI", 200, 0, "RAVI TRADERS"},
                      {"RAVI TRADERS", 0, 200, "SBI"}});
    // The blanks around the bank are trimmed; the two before CHQ. belong to the joining text.
    EXPECT_EQ(rows[0].description, "SBI  CHQ. 4471 14/06/2024");
    EXPECT_EQ(rows[1].description, rows[0].description);
}
