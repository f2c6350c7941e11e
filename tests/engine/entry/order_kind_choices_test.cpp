// The ways the kinds kept line by line (the customer order, its cancel window, the warranty
// claim, the kitchen ticket and the table bill's lines) differ, each a table over the kinds
// that have it: the amount a typed quantity makes, the SMS piece of a finished line, what the
// open list shows after the price, and what the save, the date check and the cancel keep.
#include "engine/base/money.h"
#include "engine/db/database.h"
#include "engine/editions/restaurant/restaurant_kinds.h"
#include "engine/entry/order.h"
#include "engine/entry/order_list.h"
#include "engine/entry/order_store.h"
#include "support/code_masters.h"
#include "support/made_masters.h"
#include "support/store_rows.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

namespace lekha::test {
namespace {

using entry::kClaimKind;
using entry::kOrderCancelKind;
using entry::kOrderKind;
using entry::Order;
using entry::OrderColumn;
using entry::OrderKind;
using entry::OrderLine;
using entry::OrderStore;
using restaurant::kKotKind;
using restaurant::kTableBillLines;

TEST(OrderKindChoices, ATypedQuantityMakesTheAmountByEachKindsOwnRule)
{
    const struct {
        const char* kind;
        const OrderKind& row;
        double rate;
        const char* quantity;
        double amountBefore;
        double amount;
    } cases[] = {
        // Quantity x rate + 0.1, made whole.
        {"order", kOrderKind, 12.5, "1", 12.5, 13},
        {"order", kOrderKind, 12.5, "3", 12.5, 38},
        {"order cancel", kOrderCancelKind, 12.25, "2", 0, 25},
        {"order cancel", kOrderCancelKind, 0.13, "3", 0, 0},
        {"order cancel", kOrderCancelKind, 10, "1.45", 0, 15},
        {"claim", kClaimKind, 12.5, "3", 0, 38},
        {"claim", kClaimKind, 12.25, "2", 0, 25},
        {"table bill", kTableBillLines, 12.45, "2", 0, 25},
        {"table bill", kTableBillLines, 12.4, "1", 0, 12},
        {"table bill", kTableBillLines, 13.4, "1", 0, 13},
        {"table bill", kTableBillLines, 2.4, "1", 0, 3},
        {"table bill", kTableBillLines, 12.5, "1", 12.5, 13},
        // The kitchen ticket: rate x quantity made whole, only for a quantity of 0 or more and a
        // rate above 0; else the amount stays as it was.
        {"kitchen ticket", kKotKind, 12.5, "3", 0, 38},
        {"kitchen ticket", kKotKind, 12.5, "0", 50, 0},
        {"kitchen ticket", kKotKind, 12.5, "-1", 50, 50},
        {"kitchen ticket", kKotKind, 0, "3", 50, 50},
        {"kitchen ticket", kKotKind, 12.45, "2", 0, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.quantity + " x " + std::to_string(c.rate));
        OrderLine l;
        l.ITEM = QStringLiteral("TEA");
        l.RATE = c.rate;
        l.AMOUNT = c.amountBefore;
        entry::typeOrderCell(l, c.row, OrderColumn::Quantity, QString::fromLatin1(c.quantity));
        EXPECT_DOUBLE_EQ(l.AMOUNT, c.amount);
        EXPECT_EQ(entry::orderCellText(l, OrderColumn::Amount), money::plainText(c.amount));
    }
}

// The cancel window's piece leaves the shade out; the order's and the claim's end with it.
TEST(OrderKindChoices, AFinishedLinesSmsPieceEndsWithTheShadeWhereItsKindsWindowAddsIt)
{
    const struct {
        const char* kind;
        const OrderKind& row;
        const char* piece;
    } cases[] = {
        {"order", kOrderKind, "CROWN-2 NOS SHADE A2"},
        {"claim", kClaimKind, "CROWN-2 NOS SHADE A2"},
        {"order cancel", kOrderCancelKind, "CROWN-2 NOS"},
    };
    OrderLine l;
    l.ITEM = QStringLiteral("CROWN");
    l.QTY = 2;
    l.unit = QStringLiteral("NOS");
    l.shade = QStringLiteral("A2");
    for (const auto& c : cases)
        EXPECT_EQ(entry::orderSmsPiece(c.row, l), c.piece) << c.kind;
}

OrderLine pricedLine(const QString& item, double amount)
{
    OrderLine l;
    l.ICODE = QStringLiteral("7");
    l.ITEM = item;
    l.QTY = amount > 0 ? 1 : 0;
    l.RATE = amount;
    l.AMOUNT = amount;
    l.unit = QStringLiteral("NOS");
    return l;
}

Order document(qint64 number, const QDate& date, std::vector<OrderLine> lines)
{
    Order o;
    o.number = number;
    o.date = date;
    o.table = 5;
    o.staff = QStringLiteral("Suresh");
    o.party.name = QStringLiteral("Ravi");
    o.lines = std::move(lines);
    return o;
}

struct KindFile {
    TestDataFile file;
    KindFile()
    {
        addCoded(masters::CodeMaster::PaymentType, {{5, "T5"}});
        holdProducts({"TEA", "COFFEE", "VADA"});
        test::session().FDATE1 = QDate(2024, 4, 1);
        test::session().FDATE2 = QDate(2025, 3, 31);
    }
    entry::OrderSaveResult save(const OrderKind& kind, const Order& o)
    {
        return OrderStore(kind, test::workingBooks()).save(o, QStringLiteral("admin"), QTime(9, 5));
    }
    QString table(const OrderKind& kind) { return entry::orderTable(test::workingBooks(), kind); }
    QStringList rows(const OrderKind& kind, const char* columns)
    {
        return queryRows(file.db(), QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                        .arg(QString::fromLatin1(columns), table(kind)));
    }
};

// Every line of an order or a claim is stored up to the first empty row, with a single blank
// for the product code; a kitchen ticket stores only its lines with an amount above 0, each
// under its grid place, with the line's product code.
TEST(OrderKindChoices, EachKindStoresTheLinesAndTheProductCodeItsSaveNames)
{
    const struct {
        const char* kind;
        const OrderKind& row;
        const char* columns;  // as the kind's table names them
        QStringList stored;
    } cases[] = {
        {"order",
         kOrderKind,
         "SL, ICODE, ITEM, AMOUNT",
         {"1| |TEA|100", "2| |COFFEE|0", "3| |VADA|50"}},
        {"claim",
         kClaimKind,
         "SL, ICODE, ITEM, AMOUNT",
         {"1| |TEA|100", "2| |COFFEE|0", "3| |VADA|50"}},
        {"kitchen ticket", kKotKind, "SL_no, ICODE, ITEM, AMOUNT", {"1|7|TEA|100", "3|7|VADA|50"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        KindFile f;
        ASSERT_TRUE(f.file.ok());
        const auto r = f.save(c.row, document(1, QDate(2024, 6, 15),
                                              {pricedLine("TEA", 100), pricedLine("COFFEE", 0),
                                               pricedLine("VADA", 50)}));
        ASSERT_TRUE(r.saved) << r.message.toStdString();
        EXPECT_EQ(f.rows(c.row, c.columns), c.stored);
    }
}

// The claim's save needs a date in the working year; the order's and the ticket's a real date.
TEST(OrderKindChoices, OnlyTheClaimRefusesADateOutsideTheWorkingYear)
{
    const struct {
        const char* kind;
        const OrderKind& row;
        bool savedOutsideTheYear;
    } cases[] = {
        {"order", kOrderKind, true},
        {"claim", kClaimKind, false},
        {"kitchen ticket", kKotKind, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        KindFile f;
        ASSERT_TRUE(f.file.ok());
        const auto outside = f.save(c.row, document(1, QDate(2025, 4, 1), {pricedLine("TEA", 10)}));
        EXPECT_EQ(outside.saved, c.savedOutsideTheYear);
        if (!c.savedOutsideTheYear) {
            EXPECT_EQ(outside.message, QString::fromLatin1(entry::kDateNotCorrect));
        }
        const auto none = f.save(c.row, document(2, QDate(), {pricedLine("TEA", 10)}));
        EXPECT_FALSE(none.saved) << "no date at all";
    }
}

// The cancel window marks an order's lines cancelled with quantity, rate and amount 0; the
// kitchen ticket keeps its rows open with quantity and amount 0 and the rate as it was.
TEST(OrderKindChoices, ACancelLeavesTheRowsEachKindsCancelNames)
{
    const struct {
        const char* kind;
        const OrderKind& saver;
        const OrderKind& canceller;
        const char* message;
        const char* columns;  // as the kind's table names them
        QStringList stored;
    } cases[] = {
        {"order cancel", kOrderKind, kOrderCancelKind, "", "QTY, RATE, AMOUNT, BLR", {"0|0|0|2"}},
        {"kitchen ticket",
         kKotKind,
         kKotKind,
         restaurant::kKotCancelled,
         "QTY, PRICE, AMOUNT, BLR",
         {"0|40|0|0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        KindFile f;
        ASSERT_TRUE(f.file.ok());
        ASSERT_TRUE(
            f.save(c.saver, document(1, QDate(2024, 6, 15), {pricedLine("TEA", 40)})).saved);
        const entry::StoreResult r = OrderStore(c.canceller, test::workingBooks()).cancel(1);
        EXPECT_TRUE(r.done) << r.message.toStdString();
        EXPECT_EQ(r.message, QString::fromLatin1(c.message));
        EXPECT_EQ(f.rows(c.saver, c.columns), c.stored);
    }
}

// After the price: the order's list shows a line's staff unless it is the order's customer, the
// cancel window's shows it always, the claim's list its lab, warranty number and verification.
TEST(OrderKindChoices, TheOpenListShowsAfterThePriceWhatEachKindsListNames)
{
    const struct {
        const char* kind;
        const OrderKind& saver;
        const OrderKind& lister;
        QStringList firstTail, secondTail;
    } cases[] = {
        {"order", kOrderKind, kOrderKind, {""}, {"Suresh"}},
        {"order cancel", kOrderKind, kOrderCancelKind, {"Ravi"}, {"Suresh"}},
        {"claim", kClaimKind, kClaimKind, {"Smile Lab", "W1", "V1"}, {"Smile Lab", "W1", "V1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        KindFile f;
        ASSERT_TRUE(f.file.ok());
        OrderLine l = pricedLine("TEA", 40);
        l.lab = QStringLiteral("Smile Lab");
        l.warrantyNo = QStringLiteral("W1");
        l.verificationNo = QStringLiteral("V1");
        Order byCustomer = document(1, QDate(2024, 6, 15), {l});
        byCustomer.staff = byCustomer.party.name;  // the customer took the order
        ASSERT_TRUE(f.save(c.saver, byCustomer).saved);
        ASSERT_TRUE(f.save(c.saver, document(2, QDate(2024, 6, 15), {l})).saved);
        QSqlDatabase db = f.file.db();
        const auto listed = entry::openListRows(test::workingBooks(), c.lister);
        ASSERT_TRUE(listed.ok());
        ASSERT_EQ(listed->size(), 4u) << "a line and a total row for each";
        const auto tail = [](const entry::OpenListRow& r) { return r.cells.mid(8); };
        EXPECT_EQ(tail((*listed)[0]), c.firstTail);
        EXPECT_EQ(tail((*listed)[2]), c.secondTail);
    }
}

// A line begun by typing one cell shows nothing in the number cells not yet written, on every
// kind's grid: a rate typed on an empty row writes the amount 0 and leaves the quantity blank.
TEST(OrderKindChoices, ANumberCellNotYetWrittenStaysBlank)
{
    for (const OrderKind* kind : {&kOrderKind, &kOrderCancelKind, &kClaimKind}) {
        SCOPED_TRACE(kind->windowName);
        OrderLine l;
        entry::typeOrderCell(l, *kind, OrderColumn::ToothNo, QStringLiteral("11"));
        EXPECT_EQ(entry::orderCellText(l, OrderColumn::Quantity), QString());
        EXPECT_EQ(entry::orderCellText(l, OrderColumn::Tax), QString());
        entry::typeOrderCell(l, *kind, OrderColumn::Rate, QStringLiteral("12"));
        EXPECT_EQ(entry::orderCellText(l, OrderColumn::Quantity), QString());
        EXPECT_EQ(entry::orderCellText(l, OrderColumn::Amount), QStringLiteral("0"));
    }
}

}  // namespace
}  // namespace lekha::test
