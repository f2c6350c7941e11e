// The figures of the text printouts of the payment, journal and contra vouchers in the forms the
// recalled grid shows them: each amount as its plain number (no grouping, no fixed decimals),
// the empty side of a line 0, the totals as the total labels show them. Each voucher is saved
// by its store and printed from the stored voucher, as its window's REPRINT prints it.
#include "engine/vouchers/voucher_store.h"
#include "exchange/textprint/voucher_text.h"
#include "support/sale_books.h"
#include "support/test_settings.h"
#include "support/vouchers.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::exchange;
using vouchers::VoucherKindId;

namespace {

TEST(VoucherTextForms, EveryFigureOfTheTextVouchersPrintsAsTheRecalledGridShowsIt)
{
    test::SaleBooks books;
    ASSERT_TRUE(books.file.ok());
    test::session().FDATE1 = QDate(2024, 4, 1);
    test::session().FDATE2 = QDate(2025, 3, 31);
    test::addAccounts(books.file, {{"Rent", "Expence(Indirect)"},
                                   {"SBI", "Bank Accounts"},
                                   {"Gupta Traders", "Sundry Creditors"}});
    const struct {
        const char* what;
        VoucherKindId kind;
        const char *debit, *credit;  // the accounts of the debit lines and of the credit line
    } kinds[] = {{"payment", VoucherKindId::Payment, "Rent", "SBI"},
                 {"journal", VoucherKindId::Journal, "Rent", "Gupta Traders"},
                 {"contra", VoucherKindId::Contra, "SBI", "CASH"}};
    // Lines of 1250.5, 123456 and 1000 debited, their 125706.5 credited.
    const QStringList shown[] = {
        {"D", "1250.5", "0"}, {"D", "123456", "0"}, {"D", "1000", "0"}, {"C", "0", "125706.5"}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.what);
        std::vector<vouchers::VoucherLine> lines = {
            test::voucherLine("D", k.debit, 1250.5, "", "first"),
            test::voucherLine("D", k.debit, 123456, "", "second"),
            test::voucherLine("D", k.debit, 1000, "", "third"),
            test::voucherLine("C", k.credit, 125706.5, "", "paid")};
        vouchers::Voucher v = test::makeVoucher(k.kind, 5, QDate(2024, 6, 10), std::move(lines));
        const vouchers::StoreResult saved = vouchers::VoucherStore(k.kind, test::workingBooks()).save(v);
        ASSERT_TRUE(saved.ok) << saved.message.toStdString();
        const db::Result<vouchers::LoadResult> stored = vouchers::VoucherStore(k.kind, test::workingBooks()).load(5);
        ASSERT_TRUE(stored && stored->found);
        const std::optional<VoucherText> text =
            voucherText(stored->voucher, QStringLiteral("CITY TRADERS"));
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(text->date, "10/06/2024");
        EXPECT_EQ(text->number, "5");
        ASSERT_EQ(text->rows.size(), std::size(shown));
        for (size_t n = 0; n < std::size(shown); ++n) {
            SCOPED_TRACE("line " + std::to_string(n + 1));
            const QStringList& row = text->rows[n];
            ASSERT_GE(row.size(), 4);
            EXPECT_EQ(row[0].trimmed(), shown[n][0]);
            EXPECT_EQ(row[2], shown[n][1]) << "DEBIT";
            EXPECT_EQ(row[3], shown[n][2]) << "CREDIT";
        }
        EXPECT_EQ(text->debitTotal, "125706.5");
        EXPECT_EQ(text->creditTotal, "125706.5");
    }
}

}  // namespace
