// An order and a warranty claim held by two windows, or changed by another counter on the same
// data file: the save of the copy recalled before stores nothing over what was changed,
// cancelled or deleted since, and says so; one nothing changed under saves as before.

#include "engine/db/data_folder.h"
#include "engine/entry/order_store.h"
#include "support/found.h"
#include "support/other_counter.h"
#include "support/store_rows.h"
#include "support/stored_orders.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::entry;

namespace {

// Runs an order and a warranty claim, both numbered 4, through recall and save against a fresh
// data file in each case. One test takes a copy, lets a change, cancel or delete happen through
// the same store, then saves the copy and compares the rows of every table before and after. The
// other saves a copy with nothing in between, and then saves the copy handed back by that save.
// The step order carries the meaning: recall first, interfere second, take the row snapshot third,
// save last.
constexpr qint64 kNumber = 4;
const QDate kDay(2024, 6, 15);

enum class Meanwhile { Changed, Cancelled, Deleted };
enum class Who { AnotherWindow, AnotherCounter };

const struct {
    const OrderKind* kind;
    const char* number;  // how the refusal names its number
} kOrderKinds[] = {{&kOrderKind, "ORDER NO 4"}, {&kClaimKind, "CASE NO 4"}};

OrderSaveResult saveOrder(const OrderKind& kind, const db::Books& books, const Order& o)
{
    // The store is made for this one call, so no store object links a recall to its save. Only the
    // order itself is passed from one to the other.
    return OrderStore(kind, books).save(o, QStringLiteral("admin"), QTime(10, 0));
}

}  // namespace

TEST(RecalledOrderSaves, ACopyRecalledBeforeAChangeCancelOrDeleteStoresNothingAndSaysSo)
{
    // Both kinds go through three happenings by two doers, twelve turns in all, each on books of
    // its own.
    for (const auto& k : kOrderKinds)
        for (const Meanwhile what : {Meanwhile::Changed, Meanwhile::Cancelled, Meanwhile::Deleted})
            for (const Who who : {Who::AnotherWindow, Who::AnotherCounter}) {
                SCOPED_TRACE(testing::Message()
                             << k.number << ", " << int(what) << " by " << int(who));
                test::TestDataFile file;
                ASSERT_TRUE(file.ok());
                test::session().FDATE1 = QDate(2024, 4, 1);
                test::session().FDATE2 = QDate(2025, 3, 31);
                test::storeOrder(*k.kind, {kNumber, kDay, QStringLiteral("Ravi")},
                                 {{"CROWN", 2, 100}});
                // Opened once the order is stored and kept for the whole turn, so its connection
                // is still there when the order is changed and when the late save runs.
                const test::OtherCounter other(db::dataFilePath());
                ASSERT_TRUE(other.ok());
                const db::Books theirs =
                    who == Who::AnotherWindow ? test::workingBooks() : other.books();
                // Taken before the switch below. A copy loaded after it would already hold the
                // change, and the save would have nothing to refuse.
                std::optional<StoredOrder> mine =
                    test::found(OrderStore(*k.kind, test::workingBooks()).load(kNumber));
                ASSERT_TRUE(mine.has_value());

                switch (what) {
                    case Meanwhile::Changed: {
                        // The change starts from a copy of its own and leaves `mine` as it was
                        // recalled. It touches only an address line, while `mine` later changes
                        // only a quantity: edits that do not overlap are refused all the same.
                        Order changed =
                            test::loaded(OrderStore(*k.kind, theirs).load(kNumber)).order;
                        changed.party.address[1] = QStringLiteral("NEW STREET");
                        ASSERT_TRUE(saveOrder(*k.kind, theirs, changed).saved);
                        break;
                    }
                    case Meanwhile::Cancelled:
                        ASSERT_TRUE(OrderStore(*k.kind, theirs).cancel(kNumber).done);
                        break;
                    case Meanwhile::Deleted:
                        ASSERT_TRUE(OrderStore(*k.kind, theirs).remove(kNumber).done);
                        break;
                }
                // Taken after the change, cancel or delete, so an equal snapshot at the end shows
                // that the refused save itself wrote nothing.
                const QStringList after = test::everyTableRows(file);

                mine->order.lines[0].QTY = 7;
                const OrderSaveResult r = saveOrder(*k.kind, test::workingBooks(), mine->order);
                EXPECT_FALSE(r.saved);
                // A cancelled one is refused as the order window has always refused it.
                const QString expected =
                    what == Meanwhile::Cancelled
                        ? QString::fromLatin1(kOrderCancelled)
                        : QStringLiteral("%1 %2 SINCE IT WAS RECALLED, NOTHING IS SAVED")
                              .arg(QLatin1String(k.number),
                                   QLatin1String(what == Meanwhile::Changed
                                                     ? "WAS CHANGED BY ANOTHER WINDOW OR COUNTER"
                                                     : "WAS DELETED"));
                // For a deleted claim the text is "CASE NO 4 WAS DELETED SINCE IT WAS RECALLED,
                // NOTHING IS SAVED"; a cancelled one gives the fixed kOrderCancelled text without
                // a number.
                EXPECT_EQ(r.message.toStdString(), expected.toStdString());
                EXPECT_EQ(test::everyTableRows(file), after);
            }
}

TEST(RecalledOrderSaves, ACopyNothingChangedUnderSavesAsItAlwaysDidAndAgainAfterItsOwnSave)
{
    for (const auto& k : kOrderKinds) {
        SCOPED_TRACE(k.number);
        test::TestDataFile file;
        ASSERT_TRUE(file.ok());
        test::session().FDATE1 = QDate(2024, 4, 1);
        test::session().FDATE2 = QDate(2025, 3, 31);
        test::storeOrder(*k.kind, {kNumber, kDay, QStringLiteral("Ravi")}, {{"CROWN", 2, 100}});
        Order mine = test::loaded(OrderStore(*k.kind, test::workingBooks()).load(kNumber)).order;
        mine.lines[0].QTY = 7;
        const OrderSaveResult r = saveOrder(*k.kind, test::workingBooks(), mine);
        ASSERT_TRUE(r.saved) << r.message.toStdString();
        // Continues from the order the save handed back, not from `mine`, which still stands as it
        // was recalled before that save.
        Order again = r.order;
        again.party.address[2] = QStringLiteral("THIRD LINE");
        ASSERT_TRUE(saveOrder(*k.kind, test::workingBooks(), again).saved);
        const Order stored =
            test::loaded(OrderStore(*k.kind, test::workingBooks()).load(kNumber)).order;
        // The quantity comes from the first save and the address from the second, so the second
        // save must also keep what the first one stored.
        EXPECT_EQ(stored.lines[0].QTY, 7);
        EXPECT_EQ(stored.party.address[2], "THIRD LINE");
    }
}
