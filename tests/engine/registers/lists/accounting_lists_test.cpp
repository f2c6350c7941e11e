#include "engine/registers/lists/accounting_lists.h"

#include "engine/db/database.h"
#include "support/test_data_file.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::test;
using vouchers::voucherKind;
using vouchers::VoucherKindId;

namespace {

const books::Period kYear{QDate(2024, 4, 1), QDate(2025, 3, 31)};
const QDate kDay(2024, 6, 15);

void addVoucherLine(TestDataFile& file, VoucherKindId id, qint64 number, const QString& account,
                    double debit, double credit, QVariant reference = QVariant(), QDate date = kDay)
{
    file.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, ac_name, debit, credit, "
                             "M_VOUCHER, sh_nar) VALUES (?, ?, ?, ?, ?, ?, 'BY CASH')")
                  .arg(db::yt(QString::fromLatin1(voucherKind(id).lineTable))),
              {number, date, account, debit, credit, reference});
}

void addSettled(TestDataFile& file, VoucherKindId id, qint64 number, double amount, qint64 bill,
                const QString& party = QStringLiteral("ALPHA STORES"))
{
    const auto& k = voucherKind(id);
    file.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, WT_NAME, ITEM, AMOUNT, %2) "
                             "VALUES (?, ?, ?, 'AGAINST BILL', ?, ?)")
                  .arg(db::yt(QString::fromLatin1(k.lineTable)), QString::fromLatin1(k.billColumn)),
              {number, kDay, party, amount, bill});
}

void addHeader(TestDataFile& file, VoucherKindId id, qint64 number, QVariant bank)
{
    file.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, PAY_MODE, BREMARK, DBANK, DBKDT) "
                             "VALUES (?, 'CHEQUE', 'JUNE', ?, '15/06/2024')")
                  .arg(db::yt(QString::fromLatin1(voucherKind(id).headerTable))),
              {number, bank});
}

QString cell(const registers::GroupedSheet& s, int row, int col)
{
    return s.list.sheet.rows.at(size_t(row - 1)).cells.value(col - 1);
}

registers::GroupedSheet vouchersOf(TestDataFile& file, VoucherKindId id)
{
    QSqlDatabase db = file.db();
    return registers::accountVoucherList(db, voucherKind(id), kYear);
}

registers::GroupedSheet settledOf(TestDataFile& file, VoucherKindId id, const QString& party = {})
{
    QSqlDatabase db = file.db();
    return registers::settlementList(db, voucherKind(id), kYear, party);
}

}  // namespace

TEST(AccountVoucherList, TagsNameTheirKindExactly)
{
    const auto* journal = registers::voucherListKindOf("FRMJVMLIST");
    ASSERT_NE(journal, nullptr);
    EXPECT_EQ(journal->kind, VoucherKindId::Journal);
    EXPECT_STREQ(journal->caption, "LIST OF JOURNAL VOUCHER");
    const auto* receipts = registers::voucherListKindOf("FRMRECLIST");
    ASSERT_NE(receipts, nullptr);
    EXPECT_EQ(receipts->kind, VoucherKindId::Receipt);
    EXPECT_STREQ(receipts->caption, "LIST OF RECEIVE VOUCHER");
    EXPECT_EQ(registers::voucherListKindOf("frmpaylist"), nullptr);
    const auto* credit = registers::settlementListKindOf("CREDIT NOTE LIST");
    ASSERT_NE(credit, nullptr);
    EXPECT_EQ(voucherKind(credit->kind).lineTable, std::string("CR_NOTE"));
    EXPECT_STREQ(credit->caption, "LIST OF CREDIT NOTE");
    EXPECT_STREQ(credit->numberHeading, "CREDIT NOTE NO");
    EXPECT_EQ(registers::settlementListKindOf("FRMRECLIST")->kind, VoucherKindId::Receipt);
}

TEST(AccountVoucherList, NoVouchersGiveEmptyListAndZeroTotals)
{
    TestDataFile file;
    const auto s = vouchersOf(file, VoucherKindId::Payment);
    ASSERT_TRUE(s.list.sheet.error.isEmpty()) << s.list.sheet.error.toStdString();
    EXPECT_TRUE(s.list.sheet.rows.empty());
    EXPECT_EQ(s.debitTotal, 0);
    EXPECT_EQ(s.creditTotal, 0);
}

TEST(AccountVoucherList, VouchersAreBlocksWithSeparatorsAndCreditsRising)
{
    TestDataFile file;
    addVoucherLine(file, VoucherKindId::Journal, 9, "RENT", 0, 300);
    addVoucherLine(file, VoucherKindId::Journal, 9, "CASH", 400, 0);
    addVoucherLine(file, VoucherKindId::Journal, 9, "BANK", 0, 100, "CHQ 12");
    addVoucherLine(file, VoucherKindId::Journal, 5, "CASH", 1500, 0);
    addVoucherLine(file, VoucherKindId::Journal, 5, "SALARY", 0.5, -12.5);
    addVoucherLine(file, VoucherKindId::Journal, 7, "OUTSIDE", 99, 0, {}, QDate(2025, 4, 1));
    const auto s = vouchersOf(file, VoucherKindId::Journal);
    ASSERT_TRUE(s.list.sheet.error.isEmpty()) << s.list.sheet.error.toStdString();
    ASSERT_EQ(s.list.sheet.rows.size(), 6u);
    // voucher 5: its lines by credit, -12.5 before 0
    EXPECT_EQ(cell(s, 1, 1), "15-06-2024");
    EXPECT_EQ(cell(s, 1, 2), "5");
    EXPECT_EQ(cell(s, 1, 3), "SALARY");
    EXPECT_EQ(cell(s, 1, 4), ".50");
    EXPECT_EQ(cell(s, 1, 5), "-12.50");
    EXPECT_EQ(cell(s, 1, 6), " ");
    EXPECT_EQ(cell(s, 2, 1), "");
    EXPECT_EQ(cell(s, 2, 4), "1,500.00");
    EXPECT_EQ(cell(s, 2, 5), "0.00");
    EXPECT_EQ(s.separators, std::vector<int>{3});
    EXPECT_EQ(cell(s, 3, 3), "");
    EXPECT_EQ(cell(s, 4, 2), "9");
    EXPECT_EQ(cell(s, 4, 5), "0.00");
    EXPECT_EQ(cell(s, 5, 5), "100.00");
    EXPECT_EQ(cell(s, 5, 6), "CHQ 12");
    EXPECT_EQ(cell(s, 6, 5), "300.00");
    EXPECT_EQ(s.list.opens, (std::vector<qint64>{5, 0, 0, 9, 0, 0}));
    EXPECT_DOUBLE_EQ(s.debitTotal, 1900.5);
    EXPECT_DOUBLE_EQ(s.creditTotal, 387.5);
}

TEST(AccountVoucherList, AMissingTableIsAnError)
{
    TestDataFile file;
    file.exec(QStringLiteral("DROP TABLE %1").arg(db::yt("CONTRA")));
    EXPECT_FALSE(vouchersOf(file, VoucherKindId::Contra).list.sheet.error.isEmpty());
}

TEST(SettlementList, NoDocumentsLeaveRowOneEmptyThenTotalAndEnd)
{
    TestDataFile file;
    for (VoucherKindId id :
         {VoucherKindId::Receipt, VoucherKindId::DebitNote, VoucherKindId::CreditNote}) {
        const auto s = settledOf(file, id);
        ASSERT_TRUE(s.list.sheet.error.isEmpty()) << s.list.sheet.error.toStdString();
        ASSERT_EQ(s.list.sheet.rows.size(), 3u);
        EXPECT_EQ(cell(s, 1, 4), "");
        EXPECT_EQ(cell(s, 2, 4), "TOTAL");
        EXPECT_EQ(cell(s, 2, 5), "0.00");
        EXPECT_EQ(cell(s, 3, 1), "END");
        EXPECT_TRUE(s.totalRows.empty());
    }
}

TEST(SettlementList, ReceiptsByNumberLinesByBillWithTotalsOfLongReceipts)
{
    TestDataFile file;
    addSettled(file, VoucherKindId::Receipt, 7, 30, 12);
    addSettled(file, VoucherKindId::Receipt, 7, 1500, 4);
    addSettled(file, VoucherKindId::Receipt, 7, 20, 9);
    addSettled(file, VoucherKindId::Receipt, 2, 100, 1, "CORAL");
    addHeader(file, VoucherKindId::Receipt, 7, "SBI");
    addHeader(file, VoucherKindId::Receipt, 2, QVariant());
    const auto s = settledOf(file, VoucherKindId::Receipt);
    ASSERT_TRUE(s.list.sheet.error.isEmpty()) << s.list.sheet.error.toStdString();
    EXPECT_EQ(s.list.sheet.headings.value(2), "RECV. VCH NO");
    ASSERT_EQ(s.list.sheet.rows.size(), 8u);
    EXPECT_EQ(cell(s, 1, 2), "2");
    EXPECT_EQ(cell(s, 1, 7), "");  // a header value missing
    EXPECT_EQ(cell(s, 2, 1), "15-06-2024");
    EXPECT_EQ(cell(s, 2, 2), "7");
    EXPECT_EQ(cell(s, 2, 3), "ALPHA STORES");
    EXPECT_EQ(cell(s, 2, 6), "4");
    EXPECT_EQ(cell(s, 2, 5), "1,500.00");
    EXPECT_EQ(cell(s, 2, 7), "CHEQUE JUNE SBI 15/06/2024");
    EXPECT_EQ(cell(s, 3, 6), "9");
    EXPECT_EQ(cell(s, 3, 2), "");
    EXPECT_EQ(cell(s, 4, 6), "12");
    EXPECT_EQ(cell(s, 5, 4), "TOTAL");
    EXPECT_EQ(cell(s, 5, 5), "1,550.00");
    EXPECT_EQ(s.totalRows, std::vector<int>{5});
    EXPECT_EQ(cell(s, 6, 4), "");
    EXPECT_EQ(cell(s, 7, 4), "TOTAL");
    EXPECT_EQ(cell(s, 7, 5), "1,650.00");
    EXPECT_EQ(cell(s, 8, 1), "END");
    EXPECT_EQ(s.list.opens, (std::vector<qint64>{2, 7, 0, 0, 0, 0, 0, 0}));
}

TEST(SettlementList, PartyTrimmedAndBlankMeansAll)
{
    TestDataFile file;
    addSettled(file, VoucherKindId::CreditNote, 3, 10, 1, "O'NEIL TRADERS");
    addSettled(file, VoucherKindId::CreditNote, 4, 20, 2, "CORAL");
    const auto one = settledOf(file, VoucherKindId::CreditNote, "  O'NEIL TRADERS ");
    ASSERT_EQ(one.list.sheet.rows.size(), 4u);
    EXPECT_EQ(cell(one, 1, 2), "3");
    EXPECT_EQ(cell(one, 1, 7), " ");  // no header row
    EXPECT_EQ(cell(one, 3, 5), "10.00");
    // The note's number is read on Enter; the note lists' tags open no window with it.
    EXPECT_EQ(one.list.opens, (std::vector<qint64>{3, 0, 0, 0}));
    EXPECT_EQ(one.list.sheet.headings.value(2), "CREDIT NOTE NO");
    const auto all = settledOf(file, VoucherKindId::CreditNote, "   ");
    EXPECT_EQ(cell(all, 4, 5), "30.00");
}
