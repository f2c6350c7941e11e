/*
 * Checks the two kinds of voucher list on books filled through the stores. accountVoucherList()
 * shows a voucher as a block of its lines and gives the totals beside the sheet, in debitTotal and
 * creditTotal; settlementList() shows what receipts and notes took on each bill and writes its
 * totals as rows, followed by END. Both return a GroupedSheet whose opens runs parallel to the
 * rows, with the document number on a document's first row and 0 elsewhere. The settlement tests
 * store the sale bills before the receipts that name them. A list that cannot be read must carry
 * an error, so that it never passes for an empty one.
 */
#include "engine/registers/lists/accounting_lists.h"
#include "engine/entry/doc_kinds.h"

#include "engine/db/database.h"
#include "engine/vouchers/voucher_store.h"
#include "support/hidden_table.h"
#include "support/process_books.h"
#include "support/saved_bills.h"
#include "support/test_data_file.h"
#include "support/vouchers.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::test;
using vouchers::voucherKind;
using vouchers::VoucherKindId;

namespace {

const books::Period kYear{QDate(2024, 4, 1), QDate(2025, 3, 31)};
const QDate kDay(2024, 6, 15);

// Voucher `number` of `id` on `date` with `lines`, saved by its store.
void storeVoucher(VoucherKindId id, qint64 number, std::vector<vouchers::VoucherLine> lines,
                  const QDate& date = kDay)
{
    vouchers::Voucher v = makeVoucher(id, number, date, std::move(lines));
    const vouchers::StoreResult saved = vouchers::VoucherStore(id, test::workingBooks()).save(v);
    // ASSERT leaves only this helper: a failed save is reported, but the calling test runs on.
    ASSERT_TRUE(saved.ok) << saved.message.toStdString();
}

// Receipt (or note) `number` of `party` against `payMode`: each pair a sale bill and what the
// line takes on it; `bank` and `bankDate` as typed.
void storeSettled(VoucherKindId id, qint64 number, const char* party, const char* payMode,
                  std::vector<std::pair<qint64, double>> bills, const char* bank = "",
                  const char* bankDate = "")
{
    // Made without lines, since those of a receipt need their bill number and are added below.
    vouchers::Voucher v = makeVoucher(id, number, kDay, {});
    v.receipt.party = QString::fromLatin1(party);
    v.receipt.payMode = QString::fromLatin1(payMode);
    v.receipt.bank = QString::fromLatin1(bank);
    v.receipt.bankDate = QString::fromLatin1(bankDate);
    for (const auto& [bill, amount] : bills)
        v.lines.push_back(vouchers::receiptLine(QStringLiteral("AGAINST BILL"), amount, bill));
    const vouchers::StoreResult saved = vouchers::VoucherStore(id, test::workingBooks()).save(v);
    ASSERT_TRUE(saved.ok) << saved.message.toStdString();
}

// Sale bills to `party`, each pair a number and the one Pen's price (no tax).
void storeSales(const char* party, std::vector<std::pair<qint64, double>> bills)
{
    // One Pen without tax makes the bill's amount equal to the price, so a receipt can take
    // exactly the whole of it.
    for (const auto& [number, price] : bills)
        storeTyped(entry::kSaleKind, {number, kDay, QString::fromLatin1(party)},
                   {{"Pen", 1, price, 0}});
}

QString cell(const registers::GroupedSheet& s, int row, int col)
{
    return s.list.sheet.rows.at(size_t(row - 1)).cells.value(col - 1);
}

registers::GroupedSheet vouchersOf(TestDataFile& file, VoucherKindId id)
{
    const db::Books books = test::workingBooks();
    return registers::accountVoucherList(books, voucherKind(id), kYear);
}

// An error stays in the sheet for the test to judge, because one test expects it. Without a party
// the documents are not narrowed.
registers::GroupedSheet settledOf(TestDataFile& file, VoucherKindId id, const QString& party = {})
{
    const db::Books books = test::workingBooks();
    return registers::settlementList(books, voucherKind(id), kYear, party);
}

}  // namespace

TEST(AccountVoucherList, EachListCommandNamesItsKind)
{
    using dialogs::ReportCaller;
    // The lookup gives nullptr for a command that is not one of its lists, so the pointer has to
    // be tested before its fields are read.
    const auto* journal = registers::voucherListKindOf(ReportCaller::JournalList);
    ASSERT_NE(journal, nullptr);
    EXPECT_EQ(journal->kind, VoucherKindId::Journal);
    EXPECT_STREQ(journal->caption, "LIST OF JOURNAL VOUCHER");
    const auto* receipts = registers::voucherListKindOf(ReportCaller::ReceiptList);
    ASSERT_NE(receipts, nullptr);
    EXPECT_EQ(receipts->kind, VoucherKindId::Receipt);
    EXPECT_STREQ(receipts->caption, "LIST OF RECEIVE VOUCHER");
    EXPECT_EQ(registers::voucherListKindOf(ReportCaller::SaleList), nullptr);
    EXPECT_EQ(registers::voucherListKindOf(ReportCaller::CreditNoteList), nullptr);
    const auto* credit = registers::settlementListKindOf(ReportCaller::CreditNoteList);
    ASSERT_NE(credit, nullptr);
    EXPECT_EQ(voucherKind(credit->kind).lineTable, std::string("CR_NOTE"));
    EXPECT_STREQ(credit->caption, "LIST OF CREDIT NOTE");
    EXPECT_STREQ(credit->numberHeading, "CREDIT NOTE NO");
    // Receipts stand in both lookups, credit notes only in this one.
    EXPECT_EQ(registers::settlementListKindOf(ReportCaller::ReceiptList)->kind,
              VoucherKindId::Receipt);
    EXPECT_EQ(registers::settlementListKindOf(ReportCaller::PaymentList), nullptr);
}

TEST(AccountVoucherList, NoVouchersGiveEmptyListAndZeroTotals)
{
    TestDataFile file;
    const auto s = vouchersOf(file, VoucherKindId::Payment);
    ASSERT_TRUE(s.list.sheet.error.isEmpty()) << s.list.sheet.error.toStdString();
    // Not even a TOTAL or END row: this list keeps its totals in fields of the result.
    EXPECT_TRUE(s.list.sheet.rows.empty());
    EXPECT_EQ(s.debitTotal, 0);
    EXPECT_EQ(s.creditTotal, 0);
}

TEST(AccountVoucherList, VouchersAreBlocksWithSeparatorsAndCreditsRising)
{
    TestDataFile file;
    addAccounts(file, {{"CASH", "Cash in Hands"},
                       {"BANK", "Bank Accounts"},
                       {"RENT", "Expence(Indirect)"},
                       {"SALARY", "Expence(Indirect)"},
                       {"CAPITAL", "Capital Account"},
                       {"OUTSIDE", "Expence(Indirect)"}});
    // Saved as 9, 5, 7 and with the lines of 9 out of order, so that the sorting of both shows.
    // Voucher 7 is dated a day after the year and must be missing from the rows and the totals.
    storeVoucher(VoucherKindId::Journal, 9,
                 {voucherLine("C", "RENT", 300), voucherLine("D", "CASH", 400),
                  voucherLine("C", "BANK", 100, "CHQ 12")});
    storeVoucher(VoucherKindId::Journal, 5,
                 {voucherLine("D", "SALARY", 0.5), voucherLine("D", "CASH", 1500),
                  voucherLine("C", "CAPITAL", 1500.5)});
    storeVoucher(VoucherKindId::Journal, 7,
                 {voucherLine("D", "OUTSIDE", 99), voucherLine("C", "CASH", 99)},
                 QDate(2025, 4, 1));
    const auto s = vouchersOf(file, VoucherKindId::Journal);
    ASSERT_TRUE(s.list.sheet.error.isEmpty()) << s.list.sheet.error.toStdString();
    ASSERT_EQ(s.list.sheet.rows.size(), 7u);
    // voucher 5: its debits (no credit) in their order, then its credit
    EXPECT_EQ(cell(s, 1, 1), "15-06-2024");
    EXPECT_EQ(cell(s, 1, 2), "5");
    EXPECT_EQ(cell(s, 1, 3), "SALARY");
    // An amount below 1 is written without its leading zero, but a side that is 0 is written 0.00.
    EXPECT_EQ(cell(s, 1, 4), ".50");
    EXPECT_EQ(cell(s, 1, 5), "0.00");
    EXPECT_EQ(cell(s, 1, 6), " ");
    EXPECT_EQ(cell(s, 2, 1), "");
    EXPECT_EQ(cell(s, 2, 4), "1,500.00");
    EXPECT_EQ(cell(s, 2, 5), "0.00");
    EXPECT_EQ(cell(s, 3, 3), "CAPITAL");
    EXPECT_EQ(cell(s, 3, 5), "1,500.50");
    // Separator rows are counted from 1, as in cell(), and none follows the last voucher.
    EXPECT_EQ(s.separators, std::vector<int>{4});
    EXPECT_EQ(cell(s, 4, 3), "");
    // voucher 9: by credit, not as typed
    EXPECT_EQ(cell(s, 5, 2), "9");
    // The credits rise as 0, 100, 300, although the lines were typed as RENT, CASH, BANK.
    EXPECT_EQ(cell(s, 5, 3), "CASH");
    EXPECT_EQ(cell(s, 5, 5), "0.00");
    EXPECT_EQ(cell(s, 6, 5), "100.00");
    EXPECT_EQ(cell(s, 6, 6), "CHQ 12");
    EXPECT_EQ(cell(s, 7, 3), "RENT");
    EXPECT_EQ(cell(s, 7, 5), "300.00");
    EXPECT_EQ(s.list.opens, (std::vector<qint64>{5, 0, 0, 0, 9, 0, 0}));
    // Debits are 0.5 + 1,500 + 400 and credits 1,500.5 + 100 + 300; the sides agree because each
    // of the two vouchers balances.
    EXPECT_DOUBLE_EQ(s.debitTotal, 1900.5);
    EXPECT_DOUBLE_EQ(s.creditTotal, 1900.5);
}

TEST(AccountVoucherList, AMissingTableIsAnError)
{
    TestDataFile file;
    file.exec(QStringLiteral("DROP TABLE %1").arg(db::yt("CONTRA")));
    // Without an error, a table that cannot be read would look just like a year without vouchers.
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
        // totalRows marks the totals of single documents, not the closing TOTAL on row 2.
        EXPECT_TRUE(s.totalRows.empty());
    }
}

TEST(SettlementList, ReceiptsByNumberLinesByBillWithTotalsOfLongReceipts)
{
    SavedBills b;
    addAccounts(b.file, {{"ALPHA STORES", "Sundry Debtors"},
                         {"CORAL", "Sundry Debtors"},
                         {"CHEQUE", "Bank Accounts"}});
    // Bills and receipts are saved out of order, and so are the lines of receipt 7; the list puts
    // the receipts as 2, 7 and the bills of 7 as 4, 9, 12.
    storeSales("ALPHA STORES", {{12, 30}, {4, 1500}, {9, 20}});
    storeSales("CORAL", {{1, 100}});
    storeSettled(VoucherKindId::Receipt, 7, "ALPHA STORES", "CHEQUE",
                 {{12, 30}, {4, 1500}, {9, 20}}, "SBI", "15/06/2024");
    storeSettled(VoucherKindId::Receipt, 2, "CORAL", "CASH", {{1, 100}});
    // A header of an older file that kept no bank.
    b.file.exec(QStringLiteral("UPDATE %1 SET DBANK = NULL WHERE BILL_NO = 2").arg(db::yt("DREC")));
    // Receipt 2 still has its pay mode CASH, yet its narration must come out empty: one missing
    // header value blanks the whole text.
    const auto s = settledOf(b.file, VoucherKindId::Receipt);
    ASSERT_TRUE(s.list.sheet.error.isEmpty()) << s.list.sheet.error.toStdString();
    EXPECT_EQ(s.list.sheet.headings.value(2), "RECV. VCH NO");
    // One line of receipt 2, three of receipt 7 and their total, then the empty row, TOTAL and
    // END.
    ASSERT_EQ(s.list.sheet.rows.size(), 8u);
    EXPECT_EQ(cell(s, 1, 2), "2");
    EXPECT_EQ(cell(s, 1, 7), "");  // a header value missing
    EXPECT_EQ(cell(s, 2, 1), "15-06-2024");
    EXPECT_EQ(cell(s, 2, 2), "7");
    EXPECT_EQ(cell(s, 2, 3), "ALPHA STORES");
    EXPECT_EQ(cell(s, 2, 6), "4");
    EXPECT_EQ(cell(s, 2, 5), "1,500.00");
    // the receipt's remark is a blank the save writes
    EXPECT_EQ(cell(s, 2, 7), "CHEQUE   SBI 15/06/2024");
    EXPECT_EQ(cell(s, 3, 6), "9");
    EXPECT_EQ(cell(s, 3, 2), "");
    EXPECT_EQ(cell(s, 4, 6), "12");
    EXPECT_EQ(cell(s, 5, 4), "TOTAL");
    // 1,500 + 20 + 30. Receipt 2 has a single line and gets no total row of its own; the closing
    // TOTAL is 1,550 + 100 = 1,650.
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
    SavedBills b;
    addAccounts(b.file, {{"O'NEIL TRADERS", "Sundry Debtors"}, {"CORAL", "Sundry Debtors"}});
    storeSales("O'NEIL TRADERS", {{1, 10}});
    storeSales("CORAL", {{2, 20}});
    storeSettled(VoucherKindId::CreditNote, 3, "O'NEIL TRADERS", "CASH", {{1, 10}});
    storeSettled(VoucherKindId::CreditNote, 4, "CORAL", "CASH", {{2, 20}});
    // A note of an older file that kept no header row.
    b.file.exec(QStringLiteral("DELETE FROM %1 WHERE BILL_NO = 3").arg(db::yt("CR_NT")));
    // The blanks around the name are trimmed before the comparison, unlike in the item details,
    // which take a party as typed.
    const auto one = settledOf(b.file, VoucherKindId::CreditNote, "  O'NEIL TRADERS ");
    ASSERT_EQ(one.list.sheet.rows.size(), 4u);
    // The note is found by its lines, so it is listed although its header row is gone.
    EXPECT_EQ(cell(one, 1, 2), "3");
    // A missing header row gives one blank, whereas a header with a missing value gives an empty
    // cell.
    EXPECT_EQ(cell(one, 1, 7), " ");  // no header row
    EXPECT_EQ(cell(one, 3, 5), "10.00");
    // The note's number is read on Enter; the note lists' tags open no window with it.
    EXPECT_EQ(one.list.opens, (std::vector<qint64>{3, 0, 0, 0}));
    EXPECT_EQ(one.list.sheet.headings.value(2), "CREDIT NOTE NO");
    const auto all = settledOf(b.file, VoucherKindId::CreditNote, "   ");
    EXPECT_EQ(cell(all, 4, 5), "30.00");
}

// A narration whose header cannot be read would list the receipt as one without a header row.
TEST(SettlementList, AHeaderThatCannotBeReadIsAnErrorNeverABlankNarration)
{
    // The table is either gone from the start or fails after reading has begun; the second must
    // not leave a half-read list behind.
    for (const bool partWay : {false, true}) {
        SCOPED_TRACE(partWay ? "failing part way" : "missing");
        SavedBills b;
        addAccounts(b.file, {{"ALPHA STORES", "Sundry Debtors"}, {"CORAL", "Sundry Debtors"}});
        storeSales("ALPHA STORES", {{1, 10}});
        storeSales("CORAL", {{2, 20}});
        storeSettled(VoucherKindId::Receipt, 3, "ALPHA STORES", "CASH", {{1, 10}});
        storeSettled(VoucherKindId::Receipt, 4, "CORAL", "CASH", {{2, 20}});
        // The list is good before the table is hidden, so the error below comes from the header
        // alone.
        ASSERT_TRUE(settledOf(b.file, VoucherKindId::Receipt).list.sheet.error.isEmpty());
        HiddenTable hidden(b.file, "DREC", true, partWay);
        const auto s = settledOf(b.file, VoucherKindId::Receipt);
        EXPECT_FALSE(s.list.sheet.error.isEmpty());
        // With an error the sheet has no rows at all, not even TOTAL and END.
        EXPECT_TRUE(s.list.sheet.rows.empty());
    }
}
