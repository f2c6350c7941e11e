// A shop copies its one data file as its backup while the program is open at the counter: the
// file copied alone holds every document saved, settled, cancelled or deleted until then.
#include "engine/db/data_folder.h"
#include "engine/entry/doc_kind.h"
#include "engine/shell/users.h"
#include "support/test_settings.h"
#include "support/copied_file.h"
#include "support/long_day.h"
#include "support/process_books.h"
#include "support/saved_bills.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace lekha;
using namespace lekha::test;

// The changes run in the order listed on one set of books, and later ones build on earlier ones:
// the receipt and the payment settle bills saved before them, and the cancellation needs the
// second sale bill. After each change the copy is checked for its integrity, for the rows of that
// change, and for every row the open program reads.
TEST(DataFileCopy, TheFileCopiedAloneAfterEachChangeHoldsEverySavedDocument)
{
    SettledBooks books;
    // The journal further down debits Rent, so the account is added before any change runs.
    addAccounts(books.file, {{"Rent", "Expence(Indirect)"}});
    // Only the kind and the number differ between calls; the date and the two lines stay the same,
    // and the party follows from the kind.
    const auto stored = [](const entry::DocKind& kind, qint64 number) {
        storeTyped(kind, {number, kSaleDate, partyOf(kind)}, {{"Pen", 2, 50}, {"Ink", 1, 20}});
    };
    const auto voucherSaved = [](const vouchers::StoreResult& r) {
        EXPECT_TRUE(r.ok) << r.message.toStdString();
    };
    // The `where` text goes into the SQL as it stands. The count in `rows` is exact, not a
    // minimum: 2 for the journal's debit and credit lines, 0 for a purchase that must be gone.
    struct Change {
        const char* what;
        std::function<void()> make;
        const char* table;  // where the copy must show it
        const char* where;
        int rows;
    };
    // The lambdas capture by reference and run only in the loop below, so building this array
    // saves nothing yet.
    const Change changes[] = {
        {"a sale bill saved", [&] { stored(entry::kSaleKind, 1); }, entry::kSaleKind.headerTable,
         "BILL_NO = 1", 1},
        {"a purchase saved", [&] { stored(entry::kPurchaseKind, 1); },
         entry::kPurchaseKind.headerTable, "BILL_NO = 1", 1},
        {"a sales return saved", [&] { stored(entry::kSalesReturnKind, 1); },
         entry::kSalesReturnKind.headerTable, "BILL_NO = 1", 1},
        {"a stock journal in saved", [&] { stored(entry::kStockInKind, 1); },
         entry::kStockInKind.headerTable, "BILL_NO = 1", 1},
        {"a receipt settling the sale bill",
         [&] {
             voucherSaved(books.receive(1, {{1, 50}}));
         },
         "RECEIVE", "BILL_NO = 1", 1},
        {"a payment settling the purchase",
         [&] {
             voucherSaved(books.pay(1, {{1, 40}}));
         },
         "PAYMENT", "BILL_NO = 1", 2},
        {"a journal saved",
         [&] {
             vouchers::Voucher v =
                 makeVoucher(vouchers::VoucherKindId::Journal, 1, kSaleDate,
                             {voucherLine("D", "Rent", 500), voucherLine("C", "CASH", 500)});
             voucherSaved(vouchers::VoucherStore(v.kind, test::workingBooks()).save(v));
         },
         "JOURNAL", "BILL_NO = 1", 2},
        {"a second sale bill saved", [&] { stored(entry::kSaleKind, 2); },
         entry::kSaleKind.headerTable, "BILL_NO = 2", 1},
        {"the second sale bill cancelled",
         [&] {
             // Cancelling keeps the bill: the copy must still show one row for bill 2, now marked
             // CANCEL. Removing, in the next case, must leave none.
             const entry::StoreResult r =
                 entry::DocumentStore(entry::kSaleKind, test::programContext())
                     .cancel(2, shell::kTypeSuadm);
             EXPECT_TRUE(r.done) << r.message.toStdString();
         },
         entry::kSaleKind.headerTable, "BILL_NO = 2 AND BREMARK = 'CANCEL'", 1},
        {"a purchase saved and deleted",
         [&] {
             // Saving and deleting are one change, so the copy is taken after both. A count of 0
             // would also come out if nothing had been stored, hence the check on the delete's own
             // result.
             stored(entry::kPurchaseKind, 2);
             const entry::StoreResult r =
                 entry::DocumentStore(entry::kPurchaseKind, test::programContext())
                     .remove(2, shell::kTypeAdm);
             EXPECT_TRUE(r.done) << r.message.toStdString();
         },
         entry::kPurchaseKind.headerTable, "BILL_NO = 2", 0},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        // A new copy is made each round, after the change and with the connection still open;
        // closing first could let SQLite tidy its log into the file and hide a row missing from
        // it.
        const CopiedAlone copy(db::dataFilePath());
        ASSERT_TRUE(copy.ok());
        EXPECT_EQ(copy.integrity().toStdString(), "ok");
        // The two-argument form of arg() fills both places in one pass, so text put in for %1 is
        // not searched again for %2.
        const QString shows =
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2")
                .arg(db::yt(QString::fromLatin1(change.table)), QString::fromLatin1(change.where));
        EXPECT_EQ(queryRows(copy.db(), shows).join(u',').toStdString(),
                  std::to_string(change.rows));
        // The count above looks at one table. This compares the rows of all tables, so a posting
        // missing elsewhere shows too.
        EXPECT_EQ(copy.everyRow().join(u'\n').toStdString(),
                  everyTableRows(books.file).join(u'\n').toStdString())
            << "the copy holds what the program reads";
    }
}

// Through a busy day the file copied alone after each save holds it.
TEST(DataFileCopy, TheFileCopiedAloneAfterEverySaveOfALongDayHoldsIt)
{
    SettledBooks books;
    // The lambda runs after each save. An ASSERT that fails in it leaves only the lambda, so the
    // day's saving goes on.
    const int freshLogs = saveALongDay(books, [&] {
        const CopiedAlone copy(db::dataFilePath());
        ASSERT_TRUE(copy.ok());
        EXPECT_EQ(copy.integrity().toStdString(), "ok");
        EXPECT_EQ(copy.everyRow().join(u'\n').toStdString(),
                  everyTableRows(books.file).join(u'\n').toStdString());
    });
    // This guards the test itself: a day too short to start the log afresh would pass the copy
    // checks without ever reaching that case.
    EXPECT_GE(freshLogs, 2) << "the saves wrote the log afresh, and copies after that are among "
                               "those checked";
}
