// The ways the voucher kinds differ, each a table over the kinds: the row check's message, the
// notice of a recalled cancelled voucher, the cells a saved line takes from the line above, and
// how a party voucher's line posts.
#include "engine/vouchers/voucher_grid_cells.h"
#include "engine/vouchers/voucher_postings.h"
#include "engine/vouchers/voucher_totals.h"
#include "support/vouchers.h"

#include <gtest/gtest.h>

namespace lekha::test {
namespace {

using vouchers::VoucherKindId;

// A key on a row below an empty row: the message names the empty row's number less one, after
// "INVALID SL.NO" in every kind but the journal, which puts the number first.
TEST(VoucherKindChoices, TheRowCheckNamesTheRowInEachKindsOwnOrder)
{
    const struct {
        const char* kind;
        VoucherKindId id;
        int emptyRow;  // the row the key finds empty above it
        const char* told;
    } cases[] = {
        {"payment", VoucherKindId::Payment, 2, "INVALID SL.NO1"},
        {"receipt", VoucherKindId::Receipt, 2, "INVALID SL.NO1"},
        {"journal", VoucherKindId::Journal, 1, "0INVALID SL.NO"},
        {"contra", VoucherKindId::Contra, 4, "INVALID SL.NO3"},
        {"debit note", VoucherKindId::DebitNote, 2, "INVALID SL.NO1"},
        {"credit note", VoucherKindId::CreditNote, 3, "INVALID SL.NO2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vouchers::invalidSerial(c.id, c.emptyRow), c.told) << c.kind;
}

// A date outside the working year (1 April 2024 to 31 March 2025): the payment, the journal
// and the contra refuse it, the receipt and the two notes save it as typed.
TEST(VoucherKindChoices, ADateOutsideTheWorkingYearIsRefusedOnlyByTheKindsThatCheckIt)
{
    const QDate start(2024, 4, 1);
    const QDate end(2025, 3, 31);
    const struct {
        const char* kind;
        VoucherKindId id;
        bool refused;
    } cases[] = {
        {"payment", VoucherKindId::Payment, true},
        {"receipt", VoucherKindId::Receipt, false},
        {"journal", VoucherKindId::Journal, true},
        {"contra", VoucherKindId::Contra, true},
        {"debit note", VoucherKindId::DebitNote, false},
        {"credit note", VoucherKindId::CreditNote, false},
    };
    for (const auto& c : cases) {
        for (const QDate& date : {QDate(2019, 1, 5), QDate(2024, 3, 31), QDate(2025, 4, 1)}) {
            SCOPED_TRACE(std::string(c.kind) + " " + date.toString(Qt::ISODate).toStdString());
            vouchers::Voucher v = makeVoucher(
                c.id, 7, date, {voucherLine("D", "RENT", 100), voucherLine("C", "CASH", 100)});
            if (vouchers::voucherKind(c.id).againstPayMode) {
                v.lines = {vouchers::receiptLine(QStringLiteral("CHEQUE"), 100, 12)};
                v.receipt.party = QStringLiteral("RAVI");
                v.receipt.payMode = QStringLiteral("CASH");
            }
            EXPECT_EQ(vouchers::checkVoucher(v, start, end),
                      c.refused ? "YOUR DATE MUST BE >01-04-2024 AND  < 31-03-2025" : "");
            v.date = start;
            EXPECT_EQ(vouchers::checkVoucher(v, start, end), "") << "the year's first day";
        }
    }
}

TEST(VoucherKindChoices, ARecalledCancelledVoucherIsToldInEachKindsOwnWords)
{
    const struct {
        const char* kind;
        VoucherKindId id;
        const char* told;
    } cases[] = {
        {"payment", VoucherKindId::Payment, "7 PAYMENT VOUCHER Is Cancelled"},
        {"receipt", VoucherKindId::Receipt, "7 Bill Is Cancelled"},
        {"journal", VoucherKindId::Journal, "7 JOURNAL VOUCHER Is Cancelled"},
        {"contra", VoucherKindId::Contra, "7 CONTRA VOUCHER Is Cancelled"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vouchers::cancelledNotice(vouchers::voucherKind(c.id), 7), c.told) << c.kind;
}

// An empty VOUCHER / BILL NO or NARRATION cell of a saved line: the journal takes the narration
// of the line above and keeps the reference as typed; the contra takes both; the payment
// neither.
TEST(VoucherKindChoices, AnEmptyCellTakesTheLineAbovesTextWhereItsKindCarriesIt)
{
    const struct {
        const char* kind;
        VoucherKindId id;
        const char* reference;
        const char* narration;
    } cases[] = {
        {"payment", VoucherKindId::Payment, "", ""},
        {"journal", VoucherKindId::Journal, "", "JUNE RENT"},
        {"contra", VoucherKindId::Contra, "31", "JUNE RENT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const vouchers::Voucher v = makeVoucher(
            c.id, 12, QDate(2024, 6, 15),
            {voucherLine("D", "RENT", 500, "31", "JUNE RENT"), voucherLine("C", "CASH", 500)});
        const auto saved = vouchers::linesAsSaved(v);
        ASSERT_EQ(saved.size(), 2u);
        EXPECT_EQ(saved[1].reference, c.reference);
        EXPECT_EQ(saved[1].narration, c.narration);
        EXPECT_EQ(saved[0].reference, "31") << "a line's own text stands";
    }
}

// A party voucher's line posts twice: the receipt the payment mode's debit first, then the
// party's credit, described by the bank, "  CHQ. ", the cheque and its date; the debit note the
// party's debit first, narrated by its three note lines joined by single blanks; the credit
// note the payment mode's debit and the party's credit.
TEST(VoucherKindChoices, APartyVouchersLinePostsOnTheSidesAndInTheWordsOfItsKind)
{
    struct Row {
        const char* account;
        double debit, credit;
    };
    const struct {
        const char* kind;
        VoucherKindId id;
        std::vector<Row> rows;
        const char* description;  // nullptr: not named for the kind
    } cases[] = {
        {"receipt",
         VoucherKindId::Receipt,
         {{"CASH", 150.5, 0}, {"RAVI", 0, 150.5}},
         "SBI  CHQ. 4471 14/06/2024"},
        {"debit note",
         VoucherKindId::DebitNote,
         {{"RAVI", 150.5, 0}, {"CASH", 0, 150.5}},
         "SBI 4471 14/06/2024"},
        {"credit note",
         VoucherKindId::CreditNote,
         {{"CASH", 150.5, 0}, {"RAVI", 0, 150.5}},
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        vouchers::Voucher v =
            makeVoucher(c.id, 12, QDate(2024, 6, 15),
                        {vouchers::receiptLine(QStringLiteral("CHEQUE"), 150.5, 7)});
        v.receipt.party = QStringLiteral("RAVI");
        v.receipt.payMode = QStringLiteral("CASH");
        v.receipt.bank = QStringLiteral(" SBI ");
        v.receipt.chequeNo = QStringLiteral("4471");
        v.receipt.bankDate = QStringLiteral("14/06/2024");
        const auto rows = vouchers::voucherPostings(v);
        ASSERT_EQ(rows.size(), c.rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(rows[i].account, c.rows[i].account);
            EXPECT_DOUBLE_EQ(rows[i].debit, c.rows[i].debit);
            EXPECT_DOUBLE_EQ(rows[i].credit, c.rows[i].credit);
            EXPECT_EQ(rows[i].against, c.rows[1 - i].account);
            if (c.description) {
                EXPECT_EQ(rows[i].description, c.description);
            }
        }
    }
}

}  // namespace
}  // namespace lekha::test
