#include "engine/db/books.h"
#include "engine/entry/document_store.h"
#include "engine/vouchers/voucher_store.h"
#include "engine/years/year_creation.h"
#include "support/found.h"
#include "support/sale_books.h"
#include "support/store_rows.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/vouchers.h"
#include "support/working_books.h"

#include "../years/year_rows.h"

#include <gtest/gtest.h>

#include <string>

using namespace lekha;

namespace {

const QDate kYear5Day(2025, 6, 15);

// The shop's last year (4, the session's working year) and this year (5), both open at once:
// each through its own books. Year 5 was made from year 4 and given its own masters.
struct TwoYears {
    test::TestDataFile file;
    db::Books last = test::workingBooks().inYear(4, QDate(2024, 4, 1), QDate(2025, 3, 31));
    db::Books current = last.inYear(5, QDate(2025, 4, 1), QDate(2026, 3, 31));

    TwoYears()
    {
        test::fixTemplateYearLabel(file);
        const years::CreateYearResult created = years::createYear(
            last, {QStringLiteral("01/04/2025"), QStringLiteral("31/03/2026"), QString()},
            test::readValue(years::companyForNewYear(last, test::session())));
        EXPECT_TRUE(created.created) << created.message.toStdString();
        // The masters go in through their stores, each year's while the session holds it; the
        // new year has none of the accounts a new data file starts with.
        test::session().YEAR_CODE = 5;
        test::addSaleMasters(file);
        test::addAccounts(file, {{"CASH", "Cash in Hands"},
                                 {"Sales Account", "Sales Account"},
                                 {"CGST", "CGST"},
                                 {"SGST", "SGST"},
                                 {"Rent", "Expence(Indirect)"}});
        test::session().YEAR_CODE = 4;
        test::addSaleMasters(file);
        test::addAccounts(file, {{"Rent", "Expence(Indirect)"}});
    }

    QStringList rows(const db::Books& books, const char* base)
    {
        return test::queryRows(
            file.db(), QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(books.table(base)));
    }

    // What a year holds of sale bill 1 and journal voucher 1: lines and header, their postings
    // and the batches' stock, a row a line.
    std::string held(const db::Books& books)
    {
        QStringList all;
        for (const char* base : {"SALES", "DSALE", "JOURNAL", "LEDGER", "SCHEEMS"})
            all << QString::fromLatin1(base) << rows(books, base);
        return all.join(u'\n').toStdString();
    }
};

vouchers::Voucher rentPaid(const QDate& day, double amount)
{
    return test::makeVoucher(vouchers::VoucherKindId::Journal, 1, day,
                             {test::voucherLine("D", "Rent", amount, "", "SHOP RENT"),
                              test::voucherLine("C", "CASH", amount)});
}

}  // namespace

TEST(TwoYearsOpenAtOnce, EachYearsBillAndVoucherAreStoredAndReadInTheirOwnYearOnly)
{
    TwoYears y;
    const std::string emptyLast = y.held(y.last);

    entry::Document lastBill = test::saleBill(1, {test::saleLine("Pen", 2, 10, 5)});
    entry::Document thisBill = test::saleBill(1, {test::saleLine("Book", 3, 40, 12)});
    thisBill.header.date = kYear5Day;
    const entry::SaveResult thisSaved =
        entry::DocumentStore(entry::kSaleKind, y.current).save(thisBill, test::kSaleTime);
    ASSERT_TRUE(thisSaved.saved) << thisSaved.message.toStdString();
    vouchers::Voucher thisRent = rentPaid(kYear5Day, 2500);
    const vouchers::StoreResult thisPaid =
        vouchers::VoucherStore(vouchers::VoucherKindId::Journal, y.current).save(thisRent);
    ASSERT_TRUE(thisPaid.ok) << thisPaid.message.toStdString();
    EXPECT_EQ(y.held(y.last), emptyLast)
        << "this year's bill and voucher leave last year as it was";

    const std::string thisYear = y.held(y.current);
    const entry::SaveResult lastSaved =
        entry::DocumentStore(entry::kSaleKind, y.last).save(lastBill, test::kSaleTime);
    ASSERT_TRUE(lastSaved.saved) << lastSaved.message.toStdString();
    vouchers::Voucher lastRent = rentPaid(test::kSaleDate, 2000);
    ASSERT_TRUE(vouchers::VoucherStore(vouchers::VoucherKindId::Journal, y.last).save(lastRent).ok);
    EXPECT_EQ(y.held(y.current), thisYear) << "last year's bill and voucher leave this year alone";

    // Each year reads back its own bill 1 and voucher 1, and numbers on from its own.
    for (const auto& [books, item, rent] :
         {std::tuple{y.last, "Pen", 2000.0}, std::tuple{y.current, "Book", 2500.0}}) {
        entry::DocumentStore sales(entry::kSaleKind, books);
        const entry::LoadResult bill = sales.load(1);
        ASSERT_TRUE(bill.found) << bill.message.toStdString();
        ASSERT_EQ(bill.document.lineCount(), 1);
        EXPECT_EQ(bill.document.lines[0].ITEM, item);
        EXPECT_EQ(test::readValue(sales.nextNumber()), 2);
        vouchers::VoucherStore journals(vouchers::VoucherKindId::Journal, books);
        const db::Result<vouchers::LoadResult> voucher = journals.load(1);
        ASSERT_TRUE(voucher && voucher->found);
        EXPECT_EQ(voucher->voucher.lines[0].debit, rent);
        EXPECT_EQ(test::readValue(journals.nextNumber()), 2);
        EXPECT_EQ(y.rows(books, "SALES").size(), 1) << item;
        EXPECT_EQ(y.rows(books, "JOURNAL").size(), 2) << item;  // its debit and its credit
    }
}

TEST(TwoYearsOpenAtOnce, ABillIsDatedInTheYearOfTheBooksItIsSavedTo)
{
    TwoYears y;
    entry::Document bill = test::saleBill(1, {test::saleLine("Pen", 1, 10, 5)});
    bill.header.date = kYear5Day;
    const entry::SaveResult refused =
        entry::DocumentStore(entry::kSaleKind, y.last).save(bill, test::kSaleTime);
    EXPECT_FALSE(refused.saved);
    EXPECT_EQ(refused.message, entry::kDateNotCorrect);
    vouchers::Voucher rent = rentPaid(test::kSaleDate, 100);
    EXPECT_FALSE(vouchers::VoucherStore(vouchers::VoucherKindId::Journal, y.current).save(rent).ok)
        << "a voucher of last year's date is no voucher of this year";
    EXPECT_TRUE(y.rows(y.last, "SALES").isEmpty());
    EXPECT_TRUE(y.rows(y.current, "JOURNAL").isEmpty());
}
