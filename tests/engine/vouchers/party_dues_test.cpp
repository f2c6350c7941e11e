/*
 * Checks two lookups that a voucher entry makes for a party: its running balance with a Dr. or Cr.
 * side, and the bills a voucher line may name. Each test builds its own data file first, adding
 * accounts before the vouchers or bills that use them, then runs a table of cases through one
 * query. The helpers write through the real stores, while the queries read the same books through
 * workingBooks().
 */
#include "engine/vouchers/party_dues.h"

#include "engine/db/database.h"
#include "engine/vouchers/voucher_store.h"
#include "support/ledger_fixture.h"
#include "support/saved_bills.h"
#include "support/test_data_file.h"
#include "support/vouchers.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::vouchers;
using lekha::test::TestDataFile;

namespace {

// A journal voucher of `name`'s debit or credit against CASH, saved by its store.
void post(TestDataFile& file, const char* name, double debit, double credit)
{
    (void)file;
    VoucherStore store(VoucherKindId::Journal, test::workingBooks());
    // A positive debit decides the side and the credit is then ignored, so callers pass 0 for the
    // side they don't want.
    const bool debited = debit > 0;
    const double amount = debited ? debit : credit;
    // The number comes from the store, so repeated posts within one test don't land on the same
    // voucher.
    Voucher v = test::makeVoucher(VoucherKindId::Journal, *store.nextNumber(), QDate(2024, 5, 1),
                                  {test::voucherLine(debited ? "D" : "C", name, amount),
                                   test::voucherLine(debited ? "C" : "D", "CASH", amount)});
    const StoreResult saved = store.save(v);
    ASSERT_TRUE(saved.ok) << saved.message.toStdString();
}

// Bill `number` of `kind` to `party` on 01-05-2024: one Pen for 100, nothing paid.
void addBill(TestDataFile& file, const entry::DocKind& kind, qint64 number, const char* party)
{
    (void)file;
    test::storeTyped(kind, {number, QDate(2024, 5, 1), QString::fromLatin1(party)},
                     {{"Pen", 1, 100, 0}});
}

}  // namespace

TEST(ReceiptPartyBalance, ShowsTheLargerSideLessTheSmallerAsDrOrCr)
{
    TestDataFile file;
    test::addAccount(file, "RAVI", 500, 0);
    post(file, "RAVI", 1000, 0);
    post(file, "RAVI", 0, 2000);
    test::addAccount(file, "MOHAN", 0, 300);
    test::addAccount(file, "EVEN", 0, 0);
    post(file, "EVEN", 1234.5, 0);
    post(file, "EVEN", 0, 1234.5);
    struct Case {
        const char* party;
        const char* amount;
        const char* side;
    };
    // RAVI: 500 opening debit + 1000 debit - 2000 credit leaves 500 on the credit side. EVEN nets
    // 1234.5 against 1234.5, and a zero balance reads Dr., as does a name with no account.
    const Case cases[] = {{"RAVI", "500", "Cr."},
                          {"MOHAN", "300", "Cr."},
                          {"EVEN", "0", "Dr."},
                          {"RAV", "0", "Dr."}};  // the beginning of a name is no name
    for (const Case& c : cases) {
        const auto balance = partyBalance(test::workingBooks(), c.party);
        ASSERT_TRUE(balance);
        EXPECT_EQ(balance->amountText(), c.amount) << c.party;
        EXPECT_EQ(balance->side, c.side) << c.party;
    }
}

TEST(BillsForLine, PurchaseBillsOnTheDebitSideAndSaleBillsOnTheCredit)
{
    TestDataFile file;
    test::addSaleMasters(file);
    test::addAccount(file, "RAVI", 0, 0);
    // Numbers differ between the kinds, so a result shows which kind of bill it came from.
    addBill(file, entry::kPurchaseKind, 5, "RAVI");
    addBill(file, entry::kSaleKind, 7, "RAVI");
    addBill(file, entry::kSaleKind, 8, "RAVI");
    const VoucherKind& journal = voucherKind(VoucherKindId::Journal);
    struct Case {
        const VoucherKind& kind;
        const char* side;
        std::vector<qint64> bills;
    };
    // The side matters for a journal alone here: Payment gives purchase bill 5 and Receipt gives
    // sale bills 7 and 8 even with "C". A blank side or a contra gives an empty list, not a
    // failure.
    const Case cases[] = {{journal, "D", {5}},
                          {journal, "C", {7, 8}},
                          {journal, " ", {}},
                          {voucherKind(VoucherKindId::Payment), "C", {5}},
                          {voucherKind(VoucherKindId::Receipt), "C", {7, 8}},
                          {voucherKind(VoucherKindId::Contra), "D", {}}};
    for (const Case& c : cases) {
        const auto bills = billsForLine(test::workingBooks(), c.kind, c.side, "RAVI");
        ASSERT_TRUE(bills);
        std::vector<qint64> numbers;
        for (const auto& b : *bills)
            numbers.push_back(b.number);
        // Vectors compare in order, so 7 must come before 8.
        EXPECT_EQ(numbers, c.bills) << c.kind.lineTable << " " << c.side;
    }
}
