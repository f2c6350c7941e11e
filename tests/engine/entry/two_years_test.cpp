/*
 * Runs the sale bill store and the journal voucher store against the books of two years that are
 * open together, y.last and y.current. The same bill and voucher numbers are used in both years on
 * purpose, so a store that reached the wrong year's tables would overwrite, read or remove a row
 * that the checks look at. Each test saves in one year and compares the other year's rows with a
 * copy taken just before. The dates matter as much as the books: a document is accepted only by
 * the year its date falls in.
 */
#include "engine/db/books.h"
#include "engine/entry/document_store.h"
#include "engine/vouchers/voucher_store.h"
#include "support/found.h"
#include "support/sale_books.h"
#include "support/two_years.h"
#include "support/vouchers.h"

#include <gtest/gtest.h>

#include <string>

using namespace lekha;

namespace {

using test::kYear5Day;
using test::TwoYears;

// What a year holds of sale bill 1 and journal voucher 1: lines and header, their postings and
// the batches' stock, a row a line.
std::string held(TwoYears& y, const db::Books& books)
{
    // Each table's base name goes in ahead of its rows, so the text is not blank even for an empty
    // year, and a row that turned up in a different table would still change it.
    QStringList all;
    for (const char* base : {"SALES", "DSALE", "JOURNAL", "LEDGER", "SCHEEMS"})
        all << QString::fromLatin1(base) << y.rows(books, base);
    return all.join(u'\n').toStdString();
}

// The voucher is number 1 whatever the day, so two of them saved in different years share a
// number. Rent is debited and CASH credited with the same amount, which keeps the voucher
// balanced.
vouchers::Voucher rentPaid(const QDate& day, double amount)
{
    return test::makeVoucher(vouchers::VoucherKindId::Journal, 1, day,
                             {test::voucherLine("D", "Rent", amount, "", "SHOP RENT"),
                              test::voucherLine("C", "CASH", amount)});
}

}  // namespace

// The saves go one year at a time, this year first. Each is followed by a comparison of the year
// not written to, and only then are both years read back.
TEST(TwoYearsOpenAtOnce, EachYearsBillAndVoucherAreStoredAndReadInTheirOwnYearOnly)
{
    TwoYears y;
    // Taken before anything is saved, so the later comparison shows whether this year's two saves
    // put a row into last year.
    const std::string emptyLast = held(y, y.last);

    entry::Document lastBill = test::saleBill(1, {test::saleLine("Pen", 2, 10, 5)});
    entry::Document thisBill = test::saleBill(1, {test::saleLine("Book", 3, 40, 12)});
    // Only this year's bill is redated. The other keeps the date saleBill gives it, which last
    // year's books accept further down.
    thisBill.header.date = kYear5Day;
    const entry::SaveResult thisSaved =
        entry::DocumentStore(entry::kSaleKind, y.current).save(thisBill, test::kSaleTime);
    ASSERT_TRUE(thisSaved.saved) << thisSaved.message.toStdString();
    vouchers::Voucher thisRent = rentPaid(kYear5Day, 2500);
    const vouchers::StoreResult thisPaid =
        vouchers::VoucherStore(vouchers::VoucherKindId::Journal, y.current).save(thisRent);
    ASSERT_TRUE(thisPaid.ok) << thisPaid.message.toStdString();
    EXPECT_EQ(held(y, y.last), emptyLast)
        << "this year's bill and voucher leave last year as it was";

    // Taken after this year's own saves and before last year's, so a difference found below can
    // only come from the saves into last year.
    const std::string thisYear = held(y, y.current);
    const entry::SaveResult lastSaved =
        entry::DocumentStore(entry::kSaleKind, y.last).save(lastBill, test::kSaleTime);
    ASSERT_TRUE(lastSaved.saved) << lastSaved.message.toStdString();
    vouchers::Voucher lastRent = rentPaid(test::kSaleDate, 2000);
    ASSERT_TRUE(vouchers::VoucherStore(vouchers::VoucherKindId::Journal, y.last).save(lastRent).ok);
    EXPECT_EQ(held(y, y.current), thisYear) << "last year's bill and voucher leave this year alone";

    // Each year reads back its own bill 1 and voucher 1, and numbers on from its own.
    for (const auto& [books, item, rent] :
         {std::tuple{y.last, "Pen", 2000.0}, std::tuple{y.current, "Book", 2500.0}}) {
        // New stores are built on each year's books, so what they load comes from the tables and
        // not from the store objects that did the saving.
        entry::DocumentStore sales(entry::kSaleKind, books);
        const db::Result<std::optional<entry::Document>> bill = sales.load(1);
        // Two conditions: the read itself succeeded, and it found a bill. Both must hold before
        // the dereferences below.
        ASSERT_TRUE(bill && *bill) << bill.error().toStdString();
        ASSERT_EQ((*bill)->lineCount(), 1);
        EXPECT_EQ((*bill)->lines[0].ITEM, item);
        // Bill 1 is the year's only bill, so the next number is 2.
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

// The dates are crossed both ways: a bill of this year is offered to last year's books, then a
// voucher of last year to this year's. Both must be refused and leave no lines behind.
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
    // A refusal has to come without a partial write, so the tables the two saves were aimed at are
    // checked as well as their results.
    EXPECT_TRUE(y.rows(y.last, "SALES").isEmpty());
    EXPECT_TRUE(y.rows(y.current, "JOURNAL").isEmpty());
}

// A bill's postings are its own year's: saving, deleting and cancelling a bill of this year
// never touches the postings last year's bill of the same number made.
TEST(TwoYearsOpenAtOnce, ABillSavedDeletedOrCancelledInOneYearLeavesTheOtherYearsPostings)
{
    TwoYears y;
    entry::DocumentStore lastSales(entry::kSaleKind, y.last);
    entry::DocumentStore thisSales(entry::kSaleKind, y.current);
    // Two bills are needed because this year's number 1 will be deleted and its number 2
    // cancelled, and each must have a namesake in last year that could be hit by mistake.
    for (qint64 number : {1, 2})
        ASSERT_TRUE(
            lastSales
                .save(test::saleBill(number, {test::saleLine("Pen", 2, 10, 5)}), test::kSaleTime)
                .saved);
    const QStringList lastPostings = y.rows(y.last, "LEDGER");
    // With no postings here, the later comparisons would hold without proving anything.
    ASSERT_FALSE(lastPostings.isEmpty());

    for (qint64 number : {1, 2}) {
        entry::Document bill = test::saleBill(number, {test::saleLine("Book", 3, 40, 12)});
        bill.header.date = kYear5Day;
        const entry::SaveResult saved = thisSales.save(bill, test::kSaleTime);
        ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    }
    EXPECT_EQ(y.rows(y.last, "LEDGER"), lastPostings) << "this year's saves";
    // The year's own table name is filled in for %1, since SQL cannot bind a table name; the bill
    // number is bound to the question mark.
    const QString ofBill =
        QStringLiteral("SELECT DEBIT, CREDIT, VCH_REM FROM %1 WHERE BILL_NO = ? ORDER BY rowid");
    // Shows that bill 2 had postings before the cancel, so the zeros found afterwards are the
    // cancel's work.
    ASSERT_FALSE(
        test::queryRows(y.file.db(), ofBill.arg(y.current.table("LEDGER")), {2}).isEmpty());

    const entry::StoreResult removed = thisSales.remove(1, QStringLiteral("ADM"));
    ASSERT_TRUE(removed.done) << removed.message.toStdString();
    const entry::StoreResult cancelled = thisSales.cancel(2, QStringLiteral("SUADM"));
    ASSERT_TRUE(cancelled.done) << cancelled.message.toStdString();
    EXPECT_EQ(cancelled.message, QString::fromLatin1(entry::kBillCancelDone));

    EXPECT_EQ(y.rows(y.last, "LEDGER"), lastPostings) << "this year's delete and cancel";
    EXPECT_TRUE(test::queryRows(y.file.db(), ofBill.arg(y.current.table("LEDGER")), {1}).isEmpty())
        << "the deleted bill's postings go from its own year";
    // Unlike a delete, a cancel keeps the posting rows; an empty list would let the loop below
    // pass without checking a row.
    const QStringList kept =
        test::queryRows(y.file.db(), ofBill.arg(y.current.table("LEDGER")), {2});
    ASSERT_FALSE(kept.isEmpty());
    for (const QString& row : kept)
        EXPECT_EQ(row, QStringLiteral("0|0|CANCEL")) << "the cancelled bill's postings at nothing";
}

// A voucher posts in its own year: the rent paid this year stands in this year's postings
// only, and goes from them alone when the voucher is deleted.
TEST(TwoYearsOpenAtOnce, AVoucherPostsAndUnpostsInItsOwnYearOnly)
{
    TwoYears y;
    vouchers::Voucher lastRent = rentPaid(test::kSaleDate, 2000);
    ASSERT_TRUE(vouchers::VoucherStore(vouchers::VoucherKindId::Journal, y.last).save(lastRent).ok);
    const QStringList lastPostings = y.rows(y.last, "LEDGER");
    // One posting for each voucher line, the debit and the credit.
    ASSERT_EQ(lastPostings.size(), 2);

    vouchers::VoucherStore journals(vouchers::VoucherKindId::Journal, y.current);
    vouchers::Voucher thisRent = rentPaid(kYear5Day, 2500);
    const vouchers::StoreResult paid = journals.save(thisRent);
    ASSERT_TRUE(paid.ok) << paid.message.toStdString();
    const QString posted =
        QStringLiteral("SELECT NAME, DEBIT, CREDIT FROM %1 WHERE JV_NO = 1 ORDER BY rowid");
    EXPECT_EQ(test::queryRows(y.file.db(), posted.arg(y.current.table("LEDGER"))),
              QStringList({QStringLiteral("Rent|2500|0"), QStringLiteral("CASH|0|2500")}));
    EXPECT_EQ(y.rows(y.last, "LEDGER"), lastPostings);

    const vouchers::StoreResult removed = journals.remove(1, QStringLiteral("SUADM"));
    ASSERT_TRUE(removed.ok) << removed.message.toStdString();
    // The deleted voucher was the only thing posted in this year, so its whole ledger must be
    // empty, while last year's voucher 1 keeps its two postings.
    EXPECT_TRUE(y.rows(y.current, "LEDGER").isEmpty());
    EXPECT_EQ(y.rows(y.last, "LEDGER"), lastPostings);
}
