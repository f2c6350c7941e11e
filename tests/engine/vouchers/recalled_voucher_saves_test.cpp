// A voucher of every kind held by two windows, or changed by another counter on the same data
// file: the save of the copy recalled before stores nothing over what was changed, cancelled
// or deleted since (a deleted voucher's number is no free one for it), and says so; a copy
// nothing changed under saves as it always did.

#include "engine/db/data_folder.h"
#include "engine/vouchers/voucher_store.h"
#include "support/other_counter.h"
#include "support/store_rows.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/vouchers.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::vouchers;
using lekha::test::voucherLine;

namespace {

// Lies between the FDATE1 and FDATE2 that Books puts in the session; move them together.
const QDate kDay(2024, 6, 15);
// The texts in kKinds spell this number out, so changing it means changing them too.
constexpr qint64 kNumber = 3;

Voucher voucherOf(VoucherKindId kind)
{
    return test::storableVoucher(kind, kNumber, kDay);
}

const struct {
    VoucherKindId kind;
    const char* number;  // how the refusal names its number
} kKinds[] = {
    {VoucherKindId::Payment, "PAYMENT NO 3"},      {VoucherKindId::Receipt, "RECEIPT NO 3"},
    {VoucherKindId::Journal, "JOURNAL NO 3"},      {VoucherKindId::Contra, "CONTRA NO 3"},
    {VoucherKindId::DebitNote, "DEBIT NOTE NO 3"}, {VoucherKindId::CreditNote, "CREDIT NOTE NO 3"},
};

// The trace prints these as integers, so a failure reading "1 by 0" means Cancelled by
// AnotherWindow.
enum class Meanwhile { Changed, Cancelled, Deleted };
enum class Who { AnotherWindow, AnotherCounter };

// The data file is a member, so it is built before the constructor body runs and the accounts have
// somewhere to go. A new Books for each case leaves number 3 unused at the start.
struct Books {
    test::TestDataFile file;

    Books()
    {
        test::session().FDATE1 = QDate(2024, 4, 1);
        test::session().FDATE2 = QDate(2025, 3, 31);
        test::addStorableAccounts(file);
    }
};

void retype(Voucher& v, const QString& text)
{
    test::retypeVoucher(v, text);
}

}  // namespace

TEST(RecalledVoucherSaves, ACopyRecalledBeforeAChangeCancelOrDeleteStoresNothingAndSaysSo)
{
    for (const auto& k : kKinds)
        for (const Meanwhile what : {Meanwhile::Changed, Meanwhile::Cancelled, Meanwhile::Deleted})
            for (const Who who : {Who::AnotherWindow, Who::AnotherCounter}) {
                SCOPED_TRACE(testing::Message()
                             << k.number << ", " << int(what) << " by " << int(who));
                // Six kinds, three changes and two parties to make them give 36 runs, each on its
                // own books, so no run sees another's voucher 3.
                Books b;
                ASSERT_TRUE(b.file.ok());
                Voucher first = voucherOf(k.kind);
                const StoreResult saved = VoucherStore(k.kind, test::workingBooks()).save(first);
                ASSERT_TRUE(saved.ok) << saved.message.toStdString();
                const test::OtherCounter other(db::dataFilePath());
                ASSERT_TRUE(other.ok());
                // Another window shares this program's working books; another counter comes in
                // through its own Books on the same data file path.
                const db::Books theirBooks =
                    who == Who::AnotherWindow ? test::workingBooks() : other.books();
                // This copy must be loaded before the switch below, since it stands for a voucher
                // recalled while the stored one was still unchanged.
                const db::Result<LoadResult> mine =
                    VoucherStore(k.kind, test::workingBooks()).load(kNumber);
                ASSERT_TRUE(mine && mine->found);

                VoucherStore theirs(k.kind, theirBooks);
                const VoucherKind& kind = theirs.kind();
                switch (what) {
                    case Meanwhile::Changed: {
                        // The other side loads its own copy just before saving, so its save is
                        // made on a current voucher and must succeed.
                        Voucher changed = (*theirs.load(kNumber)).voucher;
                        retype(changed, QStringLiteral("THEIRS"));
                        ASSERT_TRUE(theirs.save(changed).ok);
                        break;
                    }
                    case Meanwhile::Cancelled:
                        // Cancel and remove each take the kind's own text as their second
                        // argument, so it is read from the store's kind instead of being written
                        // here.
                        ASSERT_TRUE(
                            theirs.cancel(kNumber, QString::fromLatin1(kind.cancelType)).ok);
                        break;
                    case Meanwhile::Deleted:
                        ASSERT_TRUE(
                            theirs.remove(kNumber, QString::fromLatin1(kind.deleteType)).ok);
                        break;
                }
                // Taken after the other side's change and before the stale save, so any later
                // difference can come only from that save.
                const QStringList after = test::everyTableRows(b.file);

                Voucher copy = mine->voucher;
                // The copy gets a text unlike "THEIRS", so a save that wrongly went through would
                // show in the rows.
                retype(copy, QStringLiteral("MINE"));
                // A new store does the saving, not the one that loaded the copy, so the refusal
                // can't rest on anything the loading store object kept.
                const StoreResult r = VoucherStore(k.kind, test::workingBooks()).save(copy);
                EXPECT_FALSE(r.ok);
                const char* happened = what == Meanwhile::Changed
                                           ? "WAS CHANGED BY ANOTHER WINDOW OR COUNTER"
                                       : what == Meanwhile::Cancelled ? "WAS CANCELLED"
                                                                      : "WAS DELETED";
                // For a cancelled payment the whole text is "PAYMENT NO 3 WAS CANCELLED SINCE IT
                // WAS RECALLED, NOTHING IS SAVED".
                EXPECT_EQ(r.message.toStdString(), std::string(k.number) + " " + happened +
                                                       " SINCE IT WAS RECALLED, NOTHING IS SAVED");
                EXPECT_EQ(test::everyTableRows(b.file), after)
                    << "nothing written over, revived or saved under another number";
            }
}

TEST(RecalledVoucherSaves, ACopyNothingChangedUnderSavesAsItAlwaysDidAndAgainAfterItsOwnSave)
{
    for (const auto& k : kKinds) {
        SCOPED_TRACE(k.number);
        Books b;
        ASSERT_TRUE(b.file.ok());
        Voucher first = voucherOf(k.kind);
        // One store serves the whole test, as a window that stays open would, unlike the test
        // above.
        VoucherStore store(k.kind, test::workingBooks());
        ASSERT_TRUE(store.save(first).ok);
        const test::OtherCounter other(db::dataFilePath());
        ASSERT_TRUE(other.ok());
        // Another counter reads it and saves a voucher of its own beside it.
        Voucher next = voucherOf(k.kind);
        // Voucher 4 is a neighbour of the same kind: a save beside voucher 3 must not count as a
        // change to it.
        next.number = kNumber + 1;
        ASSERT_TRUE(VoucherStore(k.kind, other.books()).save(next).ok);

        Voucher mine = (*store.load(kNumber)).voucher;
        retype(mine, QStringLiteral("MINE"));
        const StoreResult r = store.save(mine);
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        // The voucher keeps number 3 although 4 is now taken, and a plain success carries no
        // message.
        EXPECT_EQ(r.number, kNumber);
        EXPECT_TRUE(r.message.isEmpty());
        // The window keeps the voucher it saved: saved again, it replaces its own rows.
        retype(mine, QStringLiteral("MINE AGAIN"));
        // There is no load between the two saves, so this passes only if the first save isn't
        // mistaken for someone else's change to the voucher.
        const StoreResult again = store.save(mine);
        ASSERT_TRUE(again.ok) << again.message.toStdString();
        Voucher stored = (*store.load(kNumber)).voucher;
        // Kinds with againstPayMode set are checked by the party's first address line, the others
        // by the narration of their first line.
        EXPECT_EQ(voucherKind(k.kind).againstPayMode ? stored.receipt.address1
                                                     : stored.lines[0].narration,
                  "MINE AGAIN");
    }
}
