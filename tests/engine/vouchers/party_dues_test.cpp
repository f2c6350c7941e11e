#include "engine/vouchers/party_dues.h"

#include "engine/db/database.h"
#include "support/ledger_fixture.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::vouchers;
using lekha::test::TestDataFile;

namespace {

void post(TestDataFile& file, const char* name, double debit, double credit)
{
    file.exec(QStringLiteral("INSERT INTO %1 (JV_NO, NAME, DEBIT, CREDIT, ETYPE, VOUCHER) "
                             "VALUES (1, ?, ?, ?, 'JOURNAL', 1)")
                  .arg(db::yt("LEDGER")),
              {name, debit, credit});
}

void addBill(TestDataFile& file, const char* table, qint64 number, const char* party)
{
    file.exec(
        QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, WT_NAME, NET_AMOUNT, PAYMENT, DUES) "
                       "VALUES (?, '2024-05-01', ?, 100, 0, 100)")
            .arg(db::yt(QString::fromLatin1(table))),
        {number, party});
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
    addBill(file, "DPUR", 5, "RAVI");
    addBill(file, "DSALE", 7, "RAVI");
    addBill(file, "DSALE", 8, "RAVI");
    const VoucherKind& journal = voucherKind(VoucherKindId::Journal);
    struct Case {
        const VoucherKind& kind;
        const char* side;
        std::vector<qint64> bills;
    };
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
        EXPECT_EQ(numbers, c.bills) << c.kind.lineTable << " " << c.side;
    }
}
