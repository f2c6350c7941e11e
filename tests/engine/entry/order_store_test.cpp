// Customer orders as the order window saves, recalls, deletes and cancels them.
#include "engine/entry/order_store.h"
#include "engine/db/database.h"
#include "engine/entry/doc_values.h"
#include "engine/entry/order_list.h"
#include "engine/entry/order_to_bill.h"
#include "engine/shell/rights.h"
#include "support/found.h"
#include "support/process_books.h"
#include "support/store_rows.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

namespace lekha::test {
namespace {

using entry::kOrderKind;
using entry::Order;
using entry::OrderLine;
using entry::OrderStore;

// The store test finds this day stored as 2024-06-15 and the list test finds it shown as
// 15-06-2024. It also lies inside the year the number test sets up for claims.
const QDate kOrderDate(2024, 6, 15);

// Builds a line that counts as filled whatever the arguments, because tooth number, shade and unit
// are always set; a truly empty row has to be a plain OrderLine(). AMOUNT is worked out once here,
// so changing QTY or RATE afterwards leaves the old amount standing.
OrderLine line(const QString& item, double qty, double rate, double tax = 0)
{
    OrderLine l;
    l.ITEM = item;
    l.QTY = qty;
    l.RATE = rate;
    l.AMOUNT = entry::orderLineAmount(qty, rate);
    l.TAX = tax;
    l.toothNo = QStringLiteral("11");
    l.shade = QStringLiteral("A2");
    l.unit = QStringLiteral("NOS");
    return l;
}

// Builds an order as if newly typed: recalled is not set, so a save under a number already in use
// takes the next one. To replace stored rows a test must start from what load returns.
Order order(qint64 number, std::vector<OrderLine> lines)
{
    Order o;
    o.number = number;
    o.date = kOrderDate;
    o.staff = QStringLiteral("Suresh");
    o.party.name = QStringLiteral("Ravi");
    o.party.address = {QStringLiteral("12 Market Road"), QStringLiteral("Ward 4"),
                       QStringLiteral("Mysuru")};
    o.party.smsMobile = QStringLiteral("9876543210");
    o.lines = std::move(lines);
    return o;
}

// Reads one stored cell as text, so numbers are compared as strings, such as "2" for a quantity of
// 2. A missing row and a NULL cell both come back empty. The column and table names go in by arg
// because SQL cannot bind names; the number and the serial are bound.
QString column(TestDataFile& file, const char* name, qint64 number, int sl)
{
    return file
        .scalar(QStringLiteral("SELECT %1 FROM %2 WHERE KOT_NO = ? AND SL = ?")
                    .arg(QString::fromLatin1(name), db::yt("KOT")),
                {number, sl})
        .toString();
}

// file is declared first so that it is constructed before the store and destroyed after it.
struct Orders {
    TestDataFile file;
    OrderStore store{kOrderKind, test::workingBooks()};
    // User and time are fixed, and the first test finds them again in D_USER as admin and in TIME
    // as 10:30:00.
    entry::OrderSaveResult save(const Order& o)
    {
        return store.save(o, QStringLiteral("admin"), QTime(10, 30));
    }
    // A picture of the whole table, taken before and after a step to show that nothing in it
    // moved.
    QStringList rows() { return tableRows(file, {"KOT"}); }
};

TEST(OrderSave, AFreshOrderStoresEveryLineOpenWithTheBlankRules)
{
    Orders o;
    ASSERT_TRUE(o.file.ok());
    EXPECT_EQ(o.store.nextNumber(), 1) << "an empty table offers 1";
    // Each line tries different rules. The first has its amount worked out as 2 x 100 = 200 before
    // its rate is made negative, so 200 is stored beside a rate of 0. The second keeps its rate of
    // 50 while its quantity of -3 and amount of -20 both become 0. The third has no item, which is
    // stored as a single space.
    Order fresh = order(1, {line("CROWN", 2, 100, 5), line("BRIDGE", -3, 50), line("", 0, 0)});
    fresh.lines[1].AMOUNT = -20;
    fresh.lines[0].RATE = -100;                   // a negative rate is stored as 0 as well
    fresh.lines[2].unit = QStringLiteral("NOS");  // a unit alone is still a line
    // Blanks differ by column: the staff, the customer's name, the mobile and the first address
    // line are stored as one space, but the second and third address lines as empty text. A name
    // of three spaces counts as blank too.
    fresh.staff.clear();
    fresh.party.name = QStringLiteral("   ");
    fresh.party.smsMobile.clear();
    fresh.party.address = {QString(), QString(), QString()};
    const auto saved = o.save(fresh);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    EXPECT_EQ(saved.message, QString());
    EXPECT_EQ(rowCount(o.file, "KOT"), 3);
    // sl counts from 1 while the lines vector counts from 0, so SL 2 is fresh.lines[1].
    struct {
        const char* column;
        int sl;
        const char* value;
    } cases[] = {
        {"TBL_NO", 1, "0"},      {"ICODE", 1, " "},     {"BLR", 2, "0"},
        {"BILL_NO", 3, "0"},     {"D_BILL_DT", 1, " "}, {"TIME", 1, "10:30:00"},
        {"D_USER", 2, "admin"},  {"WT_NAME", 1, " "},   {"P_NAME", 1, " "},
        {"D_MOB", 1, " "},       {"ADD1", 1, " "},      {"ADD2", 1, ""},
        {"ADD3", 1, ""},         {"ITEM", 3, " "},      {"QTY", 1, "2"},
        {"AMOUNT", 1, "200"},    {"TAX", 1, "5"},       {"QTY", 2, "0"},
        {"AMOUNT", 2, "0"},      {"RATE", 1, "0"},      {"RATE", 2, "50"},
        {"D_TOOTH_NO", 1, "11"}, {"D_SHADE", 2, "A2"},  {"BILL_DT", 1, "2024-06-15"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(column(o.file, c.column, 1, c.sl), QString::fromLatin1(c.value))
            << c.column << " SL " << c.sl;
    EXPECT_EQ(o.store.nextNumber(), 2);
}

TEST(OrderSave, EveryLineOfTheOrderIsSavedAndAFilledRowAfterAnEmptyOneIsRefusedNamingIt)
{
    Orders o;
    ASSERT_TRUE(o.file.ok());
    // An amount of 0 ends nothing; a line after the empty fourth row would be left out.
    std::vector<OrderLine> lines = {line("CROWN", 1, 0), line("BRIDGE", 1, 10), line("CAP", 2, 5),
                                    OrderLine(), line("LOST", 1, 1)};
    // The empty OrderLine() is at index 3, which the message names as row 4. The first line has a
    // rate and an amount of 0 and is still accepted as filled.
    const auto refused = o.save(order(4, lines));
    EXPECT_FALSE(refused.saved);
    EXPECT_EQ(refused.message, "ROW 4 IS EMPTY: DELETE THE ROW OR FILL IT");
    // The refusal covers the whole order: the three good rows ahead of the empty one are not
    // stored either.
    EXPECT_EQ(rowCount(o.file, "KOT"), 0);

    // Empty rows after the last line are the grid's own and end nothing.
    lines.back() = OrderLine();
    // Number 4 is still free because the refused save wrote nothing. The order now ends in two
    // empty rows, and three rows are stored.
    const auto saved = o.save(order(4, lines));
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    EXPECT_EQ(rowCount(o.file, "KOT"), 3);
    // No order 3 exists, so the cell reads empty: the order kept the number 4 it was given and was
    // not moved to another.
    EXPECT_EQ(column(o.file, "ITEM", 3, 1), QString());
    EXPECT_EQ(column(o.file, "ITEM", 4, 3), "CAP");

    // Nor is a line past the 104th left out.
    std::vector<OrderLine> many(Order::kMaxLines + 1, line("CROWN", 1, 10));
    // One line above the limit, 105, is refused; after pop_back exactly 104 remain and are saved,
    // so both sides of the boundary are tried.
    const auto tooMany = o.save(order(5, many));
    EXPECT_FALSE(tooMany.saved);
    EXPECT_EQ(tooMany.message, QString::fromLatin1(entry::kTooManyLines));
    many.pop_back();
    EXPECT_TRUE(o.save(order(5, many)).saved);
    // The filter is needed because the three rows of order 4 are still in the table.
    EXPECT_EQ(rowCount(o.file, "KOT", QStringLiteral("KOT_NO = 5")), Order::kMaxLines);
}

TEST(OrderSave, AnOrderEmptiedOfItsLinesLeavesNoRowsAndANewOneNeverTakesAnothers)
{
    Orders o;
    ASSERT_TRUE(o.file.ok());
    ASSERT_TRUE(o.save(order(1, {line("CROWN", 1, 10)})).saved);
    ASSERT_TRUE(o.save(order(2, {line("CROWN", 1, 10)})).saved);
    // Typed under order 2's number, never recalled: nothing of order 2 goes.
    const auto none = o.save(order(2, {}));
    // An order without lines reports saved though no row is written; the row count below tells
    // whether order 2 survived.
    EXPECT_TRUE(none.saved);
    EXPECT_EQ(rowCount(o.file, "KOT", QStringLiteral("KOT_NO = 2")), 1);
    // load marks the order as recalled, and that mark is what lets an empty save remove the stored
    // rows, unlike the typed order above.
    Order recalled = test::loaded(o.store.load(1)).order;
    recalled.lines.clear();
    const auto emptied = o.save(recalled);
    EXPECT_TRUE(emptied.saved);
    EXPECT_EQ(emptied.message, QString());
    EXPECT_EQ(rowCount(o.file, "KOT", QStringLiteral("KOT_NO = 1")), 0);
}

TEST(OrderSave, ANewOrderUnderATakenNumberTakesTheNextOneAndSaysSo)
{
    Orders o;
    ASSERT_TRUE(o.file.ok());
    ASSERT_TRUE(o.save(order(1, {line("CROWN", 1, 10)})).saved);
    const auto second = o.save(order(1, {line("BRIDGE", 2, 10)}));
    ASSERT_TRUE(second.saved);
    // The number really used comes back in the result's order, so a caller must read it from there
    // and not from the order it passed in.
    EXPECT_EQ(second.order.number, 2);
    EXPECT_EQ(second.message, QString::fromLatin1(kOrderKind.savedAsMessage) + "2");
    EXPECT_EQ(column(o.file, "ITEM", 1, 1), "CROWN") << "the first order is not replaced";

    // A recalled order is saved over its own rows, renumbered from 1.
    Order recalled = test::loaded(o.store.load(2)).order;
    // Inserting at the front moves BRIDGE from SL 1 to SL 2, so the save has to rewrite the
    // serials and not just add a row.
    recalled.lines.insert(recalled.lines.begin(), line("CAP", 1, 5));
    ASSERT_TRUE(o.save(recalled).saved);
    EXPECT_EQ(column(o.file, "ITEM", 2, 1), "CAP");
    EXPECT_EQ(column(o.file, "ITEM", 2, 2), "BRIDGE");
}

TEST(OrderSave, ABilledOrCancelledOrderIsNeverSavedAgain)
{
    Orders o;
    ASSERT_TRUE(o.file.ok());
    ASSERT_TRUE(o.save(order(1, {line("CROWN", 1, 10), line("CAP", 1, 10)})).saved);
    ASSERT_TRUE(o.save(order(2, {line("CROWN", 1, 10), line("CAP", 1, 10)})).saved);
    // Both orders are loaded while still open, like a window left standing while the order is
    // billed or cancelled elsewhere. The copies know nothing of it, so the save has to judge by
    // the stored rows.
    const Order one = test::loaded(o.store.load(1)).order;
    const Order two = test::loaded(o.store.load(2)).order;
    // Only the second line says so: the state is the order's, from all its lines.
    o.file.exec(QStringLiteral("UPDATE %1 SET BLR = 1, BILL_NO = 57 WHERE KOT_NO = 1 AND SL = 2")
                    .arg(db::yt("KOT")));
    ASSERT_TRUE(o.store.cancel(2).done);
    // Taken after the billing and the first cancel, so that only the four refused calls lie
    // between the two pictures.
    const QStringList before = o.rows();
    EXPECT_EQ(o.save(one).message, entry::orderBilledMessage("57"));
    EXPECT_EQ(o.save(two).message, QString::fromLatin1(entry::kOrderCancelled));
    EXPECT_EQ(o.store.cancel(1).message, entry::orderBilledMessage("57"));
    EXPECT_EQ(o.store.cancel(2).message, QString::fromLatin1(entry::kOrderCancelled));
    EXPECT_EQ(o.rows(), before);
    EXPECT_EQ(column(o.file, "AMOUNT", 2, 1), "0") << "a cancelled line keeps nothing";
}

TEST(OrderSave, AFailureLeavesTheStoredOrderUnchanged)
{
    Orders o;
    ASSERT_TRUE(o.file.ok());
    ASSERT_TRUE(o.save(order(1, {line("CROWN", 1, 10), line("CAP", 1, 10)})).saved);
    const QStringList before = o.rows();
    // Created after the first save, which itself stores an SL 2. The trigger fails the second
    // line's insert, so the save breaks off partway and whatever it did before that must be
    // undone.
    o.file.exec(QStringLiteral("CREATE TRIGGER fail_kot BEFORE INSERT ON %1 WHEN NEW.SL = 2 "
                               "BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                    .arg(db::yt("KOT")));
    Order changed = test::loaded(o.store.load(1)).order;
    changed.lines[0].QTY = 9;
    const auto failed = o.save(changed);
    EXPECT_FALSE(failed.saved);
    // The database's own error text reaches the message, so the user learns why the save failed.
    EXPECT_TRUE(failed.message.contains("disk full")) << failed.message.toStdString();
    EXPECT_EQ(o.rows(), before);
}

TEST(OrderSave, ANumberIsAboveZeroAndMayPassTwoThousandMillionForOrdersAndClaims)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // The claim row's date rule is InYearAtSave, so the session needs a year that holds 15 June
    // 2024, or the claim could be refused for its date and not its number.
    test::session().FDATE1 = QDate(2024, 4, 1);
    test::session().FDATE2 = QDate(2025, 3, 31);
    // Above 2,147,483,647, the largest signed 32-bit value, so a number narrowed to int anywhere
    // on its way would not come back the same.
    const qint64 big = 5'000'000'000LL;
    for (const entry::OrderKind* kind : {&kOrderKind, &entry::kClaimKind}) {
        SCOPED_TRACE(kind->table);
        OrderStore store(*kind, test::workingBooks());
        // 0 is the boundary itself and -3 lies below it; both must be refused on save and found by
        // no load.
        for (qint64 refused : {0LL, -3LL}) {
            const auto r = store.save(order(refused, {line("CROWN", 1, 10)}), "admin", QTime());
            EXPECT_FALSE(r.saved);
            EXPECT_EQ(r.message, QString::fromLatin1(entry::kNumberNotValid)) << refused;
            EXPECT_TRUE(store.load(refused) == std::nullopt);
        }
        // Checked before the large number is saved, while any row at all would mean a refused save
        // had written something.
        EXPECT_EQ(rowCount(file, kind->table), 0);
        ASSERT_TRUE(store.save(order(big, {line("CROWN", 1, 10)}), "admin", QTime()).saved);
        EXPECT_EQ(test::loaded(store.load(big)).order.number, big);
        // The next number is one above the highest stored, here 5,000,000,001, so it must stay 64
        // bits wide too.
        EXPECT_EQ(store.nextNumber(), big + 1);
    }
}

TEST(OrderRecall, LinesComeBackInSerialOrderWhateverOrderTheyWereStored)
{
    Orders o;
    ASSERT_TRUE(o.file.ok());
    // Written by SQL in the sequence 3, 1, 2, because the store numbers lines itself and could not
    // produce this. Each item carries its serial, L1 to L3, so the position after loading can be
    // checked.
    for (int sl : {3, 1, 2})
        o.file.exec(QStringLiteral("INSERT INTO %1 (KOT_NO, BILL_DT, SL, ITEM, QTY, BLR, P_NAME) "
                                   "VALUES (7, '2024-06-15', ?, ?, 1, 0, 'Ravi')")
                        .arg(db::yt("KOT")),
                    {sl, QStringLiteral("L%1").arg(sl)});
    const std::optional<entry::StoredOrder> s = test::found(o.store.load(7));
    ASSERT_TRUE(s.has_value());
    // An ASSERT, since the loop below indexes three lines and would read past the end of a shorter
    // vector.
    ASSERT_EQ(s->order.lines.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(s->order.lines[size_t(i)].ITEM, QStringLiteral("L%1").arg(i + 1));
    EXPECT_EQ(s->order.party.name, "Ravi");
    // The rows were inserted with BLR 0, and firstMark brings that back.
    EXPECT_EQ(s->firstMark, 0);
    EXPECT_TRUE(s->order.recalled);
    EXPECT_TRUE(o.store.load(8) == std::nullopt);
}

TEST(OrderDelete, AnOpenOrderIsRemovedByItsNumber)
{
    Orders o;
    ASSERT_TRUE(o.file.ok());
    ASSERT_TRUE(o.save(order(1, {line("CROWN", 1, 10)})).saved);
    // A number without rows is reported as not found, and the stored order 1 stays as it is.
    EXPECT_EQ(o.store.remove(9).message, QString::fromLatin1(entry::kOrderNotFound));
    EXPECT_FALSE(o.store.remove(9).done);
    EXPECT_EQ(rowCount(o.file, "KOT"), 1);
    const entry::StoreResult removed = o.store.remove(1);
    EXPECT_TRUE(removed.done);
    EXPECT_EQ(removed.message, QString::fromLatin1(entry::kBillDeleted));
    EXPECT_EQ(rowCount(o.file, "KOT"), 0);
    EXPECT_EQ(rowCount(o.file, "SALES"), 0);
    EXPECT_EQ(o.store.nextNumber(), 1) << "the highest number is drawn again";
}

TEST(OrderDelete, OnlyAnOpenOrderIsRemovedOrCancelledAndNoBillIsTouched)
{
    Orders o;
    ASSERT_TRUE(o.file.ok());
    // Each order has its part: 1 stays open and is deleted, 2 is marked as billed, and 3 is left
    // for the failing calls at the end.
    for (qint64 n : {1, 2, 3})
        ASSERT_TRUE(o.save(order(n, {line("CROWN", 1, 10)})).saved);
    o.file.exec(
        QStringLiteral("UPDATE %1 SET BLR = 1, BILL_NO = 1 WHERE KOT_NO = 2").arg(db::yt("KOT")));
    // Bills under the same numbers belong to the sale bill, never to the order.
    for (const char* bills : {"SALES", "DSALE"})
        for (qint64 n : {1, 2})
            o.file.exec(QStringLiteral("INSERT INTO %1 (BILL_NO) VALUES (?)").arg(db::yt(bills)),
                        {n});
    // Bills 1 and 2 share their numbers with the orders, so a delete that went by number in the
    // wrong table would change this picture.
    const QStringList bills = tableRows(o.file, {"SALES", "DSALE"});

    const entry::StoreResult billed = o.store.remove(2);
    EXPECT_FALSE(billed.done);
    EXPECT_EQ(billed.message, entry::orderBilledMessage("1"));
    EXPECT_EQ(rowCount(o.file, "KOT", "KOT_NO = 2"), 1);
    ASSERT_TRUE(o.store.remove(1).done);
    EXPECT_EQ(rowCount(o.file, "KOT", "KOT_NO = 1"), 0);
    EXPECT_EQ(tableRows(o.file, {"SALES", "DSALE"}), bills);

    // A failed delete or cancel is told, never reported as done, and changes nothing.
    const QStringList before = o.rows();
    // One trigger for DELETE and one for UPDATE, so that remove and cancel each meet a failing
    // statement. %1 fills both the trigger's name and its event.
    for (const char* when : {"DELETE", "UPDATE"})
        o.file.exec(QStringLiteral("CREATE TRIGGER fail_%1 BEFORE %1 ON %2 "
                                   "BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                        .arg(QString::fromLatin1(when), db::yt("KOT")));
    // Both calls run, remove first, before the loop checks either result; order 3 must survive the
    // failed delete for the cancel to find it.
    for (const entry::StoreResult& r : {o.store.remove(3), o.store.cancel(3)}) {
        EXPECT_FALSE(r.done);
        EXPECT_TRUE(r.message.contains("disk full")) << r.message.toStdString();
    }
    EXPECT_EQ(o.rows(), before);
}

TEST(OpenOrders, EachOpenOrderIsListedWithItsLinesAndATotalRow)
{
    Orders o;
    ASSERT_TRUE(o.file.ok());
    // Three lines whose quantities add up to 6, so a total that counts lines can be told from one
    // that adds quantities.
    Order five = order(5, {line("CROWN", 2, 12.5), line("CAP", 1, 10), line("PIN", 3, 1)});
    five.staff = five.party.name;  // a staff name equal to the customer is not shown
    ASSERT_TRUE(o.save(five).saved);
    // Order 6 is cancelled straight away and must not appear, so the list goes from order 5 to
    // order 7.
    ASSERT_TRUE(o.save(order(6, {line("BRIDGE", 1, 10)})).saved);
    ASSERT_TRUE(o.store.cancel(6).done);
    ASSERT_TRUE(o.save(order(7, {line("INLAY", 2.5, 4)})).saved);
    QSqlDatabase db = o.file.db();
    const auto rows = test::readValue(entry::openListRows(test::workingBooks(), kOrderKind));
    // Order 5 gives three lines and a total, order 7 one line and a total: 4 + 2 = 6 rows. An
    // ASSERT, because the rows are indexed below.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].cells,
              (QStringList{"15-06-2024", "Ravi", "5", "CROWN", "11", "A2", "2", "12.5", ""}));
    // Date and customer are shown on an order's first line only, but the number is repeated on
    // each of its lines.
    EXPECT_EQ(rows[1].cells.mid(0, 4), (QStringList{"", "", "5", "CAP"}));
    EXPECT_EQ(rows[2].cells.mid(0, 4), (QStringList{"", "", "5", "PIN"}));
    // The total stands in the item's cell and counts lines, 3 and not 6. Its number cell is blank,
    // so a total row cannot be traced to its order by that cell.
    EXPECT_EQ(rows[3].cells, (QStringList{"", "", "", "TOTAL ITEM = 3"}));
    // last is set on the final row of the whole list, not on each order's total.
    EXPECT_FALSE(rows[3].last);
    EXPECT_EQ(rows[4].cells.value(2), "7");
    EXPECT_EQ(rows[4].cells.value(6), "2.5");
    // Suresh differs from the customer Ravi, so the staff is shown here, while the first order's
    // staff cell is blank.
    EXPECT_EQ(rows[4].cells.value(8), "Suresh");
    EXPECT_EQ(rows[5].cells.value(3), "TOTAL ITEM = 1");
    EXPECT_TRUE(rows[5].last);
}

}  // namespace
}  // namespace lekha::test
