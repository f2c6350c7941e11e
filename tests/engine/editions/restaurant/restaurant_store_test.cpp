// The restaurant's kitchen tickets and table bills as their windows save, cancel, merge,
// recall and delete them.
#include "engine/db/database.h"
#include "engine/editions/restaurant/restaurant_kinds.h"
#include "engine/editions/restaurant/table_bill.h"
#include "engine/editions/restaurant/table_tickets.h"
#include "engine/entry/document_store.h"
#include "engine/entry/order_store.h"
#include "engine/entry/order_to_bill.h"
#include "engine/shell/rights.h"
#include "support/changed_masters.h"
#include "support/code_masters.h"
#include "support/deleted_masters.h"
#include "support/found.h"
#include "support/made_masters.h"
#include "support/process_books.h"
#include "support/store_rows.h"
#include "support/test_data_file.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <functional>

namespace lekha::test {
namespace {

using entry::Order;
using entry::OrderLine;
using entry::OrderStore;
using restaurant::kKotKind;
using restaurant::kTableBillKind;

// The one date of tickets and bills here. SQL results show it as 2024-06-15, while the ticket
// window's date box in KotChecks holds the same day as the text 15-06-2024.
const QDate kDay(2024, 6, 15);

// A table bill typed as the window holds it: `qty` cups of TEA at 10, no footer figures.
entry::Document typedTeaBill(qint64 number, double qty)
{
    entry::Document typed;
    typed.header.number = number;
    typed.header.date = kDay;
    entry::Line tea;
    tea.ITEM = QStringLiteral("TEA");
    tea.QTY = qty;
    // Both rate fields take the same 10, and AMOUNT is worked out from it by hand: 3 cups give 30.
    // A test that compares stored amounts relies on this product staying in step with the rate.
    tea.PR_A_F_S = tea.BFD_RATE = 10;
    tea.AMOUNT = qty * 10;
    typed.lines = {tea};
    // The footer is present but holds its default figures. That differs from a bill whose footer
    // is reset, which stores its per cents as NULL (see TableBillVat).
    typed.footer = entry::BillFooter{};
    return typed;
}

// Builds a line as the ticket window would leave it. The amount is derived from quantity and rate
// in whole rupees, so 1 x 2.5 becomes 3, and a quantity below 0, which has no amount, falls back
// to 0. ICODE is "7" whatever the item, so tests tell products apart by ITEM alone.
OrderLine ticketLine(const QString& item, double qty, double rate, double tax = 0)
{
    OrderLine l;
    l.ICODE = QStringLiteral("7");
    l.ITEM = item;
    l.QTY = qty;
    l.RATE = rate;
    l.AMOUNT = entry::wholeRupeeAmount(qty, rate).value_or(0);
    l.TAX = tax;
    return l;
}

// Builds a new ticket, not a recalled one. Its time is left unset because the time of saving is
// handed to the store separately, and the waiter is fixed to Ramu, the name the merge and the bill
// header are later expected to carry.
Order ticket(qint64 number, qint64 table, std::vector<OrderLine> lines)
{
    Order o;
    o.number = number;
    o.date = kDay;
    o.table = table;
    o.staff = QStringLiteral("Ramu");
    o.lines = std::move(lines);
    return o;
}

// The product that ItemEnterFillsTheLineFromTheProduct reads back: its price 10 and tax 5 are the
// rate and IGST_RATE expected there, so changing either here changes that test.
void addTea()
{
    MadeProduct tea = madeProduct(QStringLiteral("7"), QStringLiteral("TEA"));
    tea.price = 10;
    tea.tax = 5;
    addProduct(tea);
}

// A fresh data file with a ticket store and a bill store working on it. Members are built in the
// order they are declared and destroyed in reverse, so the file must stay first: it then exists
// before the stores and outlives them.
struct Restaurant {
    TestDataFile file;
    OrderStore tickets{kKotKind, test::workingBooks()};
    entry::DocumentStore bills{kTableBillKind, test::workingBooks()};
    Restaurant()
    {
        // The restaurant's tables are entered through the PaymentType code master: the codes 1, 2
        // and 5 are the table numbers whose rows the tests read in TBL. A ticket on another number
        // would have no such row to mark.
        addCoded(masters::CodeMaster::PaymentType, {{1, "T1"}, {2, "T2"}, {5, "T5"}});
        addTea();
        // A save refuses a line whose product the file does not hold, so each other item that the
        // tests sell must be known here. CAKE is missing on purpose: the item lookup test needs a
        // name that is not found.
        holdProducts({"COFFEE", "DOSA", "SAMOSA", "VADA"});
    }
    // Saves at a fixed time of day, so that a recalled ticket can be compared with the exact text
    // 19:05:00.
    entry::OrderSaveResult save(const Order& o) { return tickets.save(o, QString(), QTime(19, 5)); }
    int mark(int table)
    {
        // BNR is 1 while the table has a ticket waiting for its bill and goes back to 0 when the
        // last such ticket is billed or cancelled.
        return file.scalar(QStringLiteral("SELECT BNR FROM TBL WHERE TBL_NO = ?"), {table}).toInt();
    }
    QStringList kot()
    {
        // Gives one text per ticket row with the columns joined by a bar. The last two are the
        // billed flag and the bill's number, so a row ending in 0|0 is open and one ending in 1|1
        // was billed by bill 1. The time is left out, and rowid order keeps the rows as they were
        // stored.
        return queryRows(file.db(), QStringLiteral("SELECT KOT_NO, TBL_NO, SL_no, ITEM, QTY, "
                                                   "PRICE, AMOUNT, TAX, BLR, BILL_NO FROM kot "
                                                   "ORDER BY rowid"));
    }
    // The working year's tables of the same names stay empty.
    void expectNoYearRows()
    {
        // LEDGER is counted as well, which shows that a table bill saved with post set to false
        // writes no ledger row.
        for (const char* year : {"KOT", "SALES", "DSALE", "LEDGER"})
            EXPECT_EQ(
                file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::yt(year))).toInt(), 0)
                << year;
    }
    // Every row of the restaurant's own tables.
    QStringList rows()
    {
        // Takes all columns, unlike kot(), so that a comparison before and after a refused save
        // also catches a changed time or table mark. A new table that the restaurant's saves write
        // to has to join this list, or changes in it go unnoticed.
        QStringList all;
        for (const char* t : {"SALES", "DSALE", "kot", "TBL"})
            all += queryRows(file.db(),
                             QStringLiteral("SELECT * FROM %1 ORDER BY rowid")
                                 .arg(db::quoted(QString::fromLatin1(t))),
                             {}, QString::fromLatin1(t));
        return all;
    }
    // A bill merged from the table's open tickets.
    entry::Document merged(qint64 number, qint64 table, double disc = 0, double vat = 0)
    {
        // Follows the window's path: read the open tickets of the table, put them into an empty
        // document, then set the discount and VAT per cents. Nothing is marked billed yet; that
        // happens when the document is saved, which is why tests can change tickets in between.
        entry::Document d;
        d.header.number = number;
        d.header.date = kDay;
        const auto merge = restaurant::mergeTableTickets(test::workingBooks(), table);
        EXPECT_TRUE(merge.ok()) << merge.error().toStdString();
        // If the merge failed, the expectation above has already failed the test, and an empty
        // merge stands in so that the helper can still return a document. A table without open
        // tickets is no failure: it gives a bill without lines.
        restaurant::takeMerge(d, table, merge.value_or(restaurant::TableMerge()));
        entry::BillFooter f;
        f.DISP = disc;
        f.TX_PER = vat;
        d.footer = f;
        return d;
    }
};

// Halves go up and smaller fractions go down: 3 x 12.5 is 37.5 and gives 38, while 1 x 12.4 gives
// 12. A quantity of 0 is a valid amount of 0, but a quantity below 0 has no amount at all, which
// callers must tell apart.
TEST(RestaurantAmounts, ALineAmountIsQuantityTimesRateInWholeRupees)
{
    struct Case {
        double qty, rate;
        std::optional<double> amount;
    } cases[] = {{3, 12.5, 38},    {1, 2.5, 3}, {1, 12.4, 12},         {1, 2.4, 2},
                 {500, 70, 35000}, {0, 10, 0},  {-1, 10, std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(entry::wholeRupeeAmount(c.qty, c.rate), c.amount) << c.qty << " x " << c.rate;
}

// Each case spoils one thing and leaves the rest valid, so the message shows which check spoke. A
// value of -1 stands for an empty number box; 0 is not used for that, because a ticket line with
// quantity 0 is accepted (see KotSave).
TEST(KotChecks, TheTicketIsCheckedBoxByBoxThenLineByLine)
{
    const restaurant::TicketBoxes full{"1", "15-06-2024", "5", "Ramu"};
    struct Case {
        restaurant::TicketBoxes boxes;
        OrderLine line;
        const char* message;
    } cases[] = {
        {{"", "15-06-2024", "5", "Ramu"}, ticketLine("TEA", 1, 10), "kot No is Empty"},
        {{"1", "", "5", "Ramu"}, ticketLine("TEA", 1, 10), "Date is Empty"},
        {{"1", "15-06-2024", "", "Ramu"}, ticketLine("TEA", 1, 10), "Table  No is Empty"},
        {{"1", "15-06-2024", "5", ""}, ticketLine("TEA", 1, 10), "Waiter name is Empty"},
        {full, ticketLine("", 1, 10), "Item field is empty"},
        {full,
         [] {
             // The field is spoiled after the line is built, so the amount keeps its valid 10 and
             // the quantity alone is wrong.
             auto l = ticketLine("TEA", 1, 10);
             l.QTY = -1;
             return l;
         }(),
         "QTY FIELD IS EMPTY"},
        {full,
         [] {
             auto l = ticketLine("TEA", 1, 10);
             l.RATE = -1;
             return l;
         }(),
         "RATE FIELD IS EMPTY"},
        {full,
         [] {
             auto l = ticketLine("TEA", 1, 10);
             l.AMOUNT = -1;
             l.ICODE = "7";
             return l;
         }(),
         "Total field is empty"},
    };
    for (const Case& c : cases) {
        // The check takes the lines as a changeable list and may correct them, so each case hands
        // over a copy of its own.
        std::vector<OrderLine> lines{c.line};
        EXPECT_EQ(restaurant::ticketRefusal(c.boxes, lines), QString::fromLatin1(c.message));
    }
    // A wholly blank line is let through, while a line with a quantity and a rate but no item was
    // refused above. The tax of -5 is not refused either: the check itself writes 0 into the
    // caller's line.
    std::vector<OrderLine> taxed{ticketLine("TEA", 1, 10, -5), OrderLine{}};
    EXPECT_EQ(restaurant::ticketRefusal(full, taxed), std::nullopt) << "a blank line passes";
    EXPECT_EQ(taxed[0].TAX, 0) << "a tax below 0 is stored as 0";
}

// A line is stored if it has an amount, and SL_no is its place on the screen, not a count of
// stored rows: with COFFEE at quantity 0 in the middle, TEA is stored as 1 and VADA as 3.
TEST(KotSave, OnlyPricedLinesAreStoredUnderTheirPlaceAndTheTableIsMarked)
{
    Restaurant r;
    ASSERT_TRUE(r.file.ok());
    EXPECT_EQ(r.tickets.nextNumber(), 1);
    const auto saved = r.save(ticket(
        1, 5, {ticketLine("TEA", 1, 100), ticketLine("COFFEE", 0, 10), ticketLine("VADA", 2, 25)}));
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    EXPECT_EQ(r.kot(), (QStringList{"1|5|1|TEA|1|100|100|0|0|0", "1|5|3|VADA|2|25|50|0|0|0"}));
    EXPECT_EQ(r.mark(5), 1);
    EXPECT_EQ(r.mark(2), 0);
    // The rows of one ticket share a single time, so counting the distinct times of the two stored
    // rows gives 1.
    EXPECT_EQ(r.file.scalar(QStringLiteral("SELECT COUNT(DISTINCT time) FROM kot")).toInt(), 1);
    EXPECT_EQ(r.tickets.nextNumber(), 2);
    EXPECT_EQ(r.file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::yt("KOT"))).toInt(),
              0)
        << "the year's order table is not touched";

    // Saving succeeds with an empty message even though no row is written. The caller cannot take
    // a successful save as proof that the ticket now exists in the kot table.
    const auto none = r.save(ticket(2, 2, {ticketLine("COFFEE", 0, 10)}));
    EXPECT_TRUE(none.saved);
    EXPECT_EQ(none.message, QString());
    EXPECT_EQ(r.kot().size(), 2) << "a ticket without a priced line stores no row";
    EXPECT_EQ(r.mark(2), 1) << "yet its table is marked";
}

// The store treats a loaded order and a newly built one with the same number differently: the
// loaded one replaces its own rows, the new one must not touch them and is given another number.
TEST(KotSave, ARecalledTicketSavedTwiceKeepsItsRowsOnce)
{
    Restaurant r;
    ASSERT_TRUE(r.save(ticket(1, 5, {ticketLine("TEA", 2, 10)})).saved);
    std::optional<entry::StoredOrder> stored = test::found(r.tickets.load(1));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->order.table, 5);
    EXPECT_EQ(stored->order.time, "19:05:00");
    EXPECT_EQ(stored->order.lines[0].ICODE, "7");
    EXPECT_EQ(stored->order.lines[0].RATE, 10);
    // The same copy is saved twice, as from a window that stays open. Were the old rows not
    // removed first, TEA would stand in the table three times.
    ASSERT_TRUE(r.save(stored->order).saved);
    ASSERT_TRUE(r.save(stored->order).saved);
    EXPECT_EQ(r.kot(), QStringList{"1|5|1|TEA|2|10|20|0|0|0"});
    // A new ticket under a number taken meanwhile takes the next one.
    const auto again = r.save(ticket(1, 2, {ticketLine("VADA", 1, 20)}));
    ASSERT_TRUE(again.saved);
    // The caller must go on with the returned order, since its number can differ from the one that
    // was typed: 1 was asked for, 2 was stored.
    EXPECT_EQ(again.order.number, 2);
    EXPECT_EQ(again.message, "THE KOT NO WAS TAKEN MEANWHILE, SAVED AS KOT NO 2");
}

// Cancelling sets quantity and amount to 0 and keeps the row, its item and its price: 2 TEA at 10
// becomes 0|10|0. The table's mark depends on the other tickets too, so it stays after ticket 1 is
// cancelled and falls with ticket 2.
TEST(KotCancel, ACancelledTicketKeepsItsRowsWithZeroAndTheTableLosesItsMark)
{
    Restaurant r;
    ASSERT_TRUE(r.save(ticket(1, 5, {ticketLine("TEA", 2, 10)})).saved);
    ASSERT_TRUE(r.save(ticket(2, 5, {ticketLine("VADA", 1, 20)})).saved);
    auto done = r.tickets.cancel(1);
    EXPECT_TRUE(done.done);
    EXPECT_EQ(done.message, restaurant::kKotCancelled);
    EXPECT_EQ(r.mark(5), 1) << "ticket 2 is still open";
    done = r.tickets.cancel(2);
    EXPECT_TRUE(done.done);
    EXPECT_EQ(r.mark(5), 0);
    EXPECT_EQ(r.kot(), (QStringList{"1|5|1|TEA|0|10|0|0|0|0", "2|5|1|VADA|0|20|0|0|0|0"}));
    const auto missing = r.tickets.cancel(9);
    EXPECT_FALSE(missing.done);
    EXPECT_EQ(missing.message, entry::kOrderNotFound);
}

// The discount and the VAT are both taken from the line amounts, not one after the other. For 600
// and 400, both taxed, 10 per cent off is 100 and 5 per cent VAT is 50, so the net is 1000 - 100 +
// 50 = 950. VAT after the discount would be 45 and the net 945.
TEST(TableBill, TotalsTakeTheVatOnTaxedLinesBeforeTheDiscount)
{
    auto bill = [](std::vector<std::pair<double, double>> lines, double disc, double vat) {
        entry::Document d;
        for (auto [amount, tax] : lines) {
            entry::Line l;
            l.ITEM = QStringLiteral("X");
            l.AMOUNT = amount;
            // The line's own tax merely decides whether the line is taxed; the per cent charged is
            // the footer's TX_PER. TableBillVat shows the two apart: a line of 30 with tax 5 on a
            // bill at 12 per cent pays 3.6, stored as 4.
            l.IGST_RATE = tax;
            d.lines.push_back(l);
        }
        d.footer = entry::BillFooter{};
        d.footer->DISP = disc;
        d.footer->TX_PER = vat;
        return restaurant::tableBillSums(d);
    };
    auto all = bill({{600, 5}, {400, 5}}, 10, 5);
    EXPECT_EQ(restaurant::tableBillTexts(all).LBLDISAMT, "100.00");
    EXPECT_EQ(restaurant::tableBillTexts(all).LBLSVAMT, "50.00");
    EXPECT_EQ(restaurant::tableBillTexts(all).LBLNETAMT, "950.00");
    // Just the 400 is taxed, and 5 per cent of it is 20; the untaxed 600 adds nothing.
    EXPECT_EQ(bill({{600, 0}, {400, 5}}, 10, 5).vatam, 20);
    // 5 per cent of 210 is 10.5 and must give 11. Rounding halves to the even number would give 10
    // here, though it would agree with the 12 expected for 11.5 on the next line.
    EXPECT_EQ(bill({{210, 5}}, 0, 5).vatam, 11) << "half away from zero";
    EXPECT_EQ(bill({{230, 5}}, 0, 5).vatam, 12);
    // The row at 0 ends the bill, so the 500 below it is not counted although it has an amount.
    EXPECT_EQ(bill({{100, 0}, {0, 0}, {500, 0}}, 0, 0).TOT, 100)
        << "the rows after the first without an amount are not the bill's";
}

// Lines are joined when item and rate agree, and their stored amounts are added instead of being
// worked out anew. The tickets are set up so that each rule shows: another rate for tea, a
// cancelled ticket 3, a ticket 4 on another table, and SAMOSA at 2.50 on two tickets.
TEST(TableBill, TheMergeSumsAnItemsOpenLinesAtOneRateAndChargesWhatTheTicketsCharged)
{
    Restaurant r;
    ASSERT_TRUE(r.save(ticket(1, 5,
                              {ticketLine("TEA", 2, 10, 5), ticketLine("VADA", 1, 20),
                               ticketLine("SAMOSA", 1, 2.5)}))
                    .saved);
    ASSERT_TRUE(r.save(ticket(2, 5, {ticketLine("tea", 3, 12, 5)})).saved);
    ASSERT_TRUE(r.save(ticket(3, 5, {ticketLine("COFFEE", 1, 15)})).saved);
    ASSERT_TRUE(r.tickets.cancel(3).done);
    ASSERT_TRUE(r.save(ticket(4, 2, {ticketLine("TEA", 9, 10)})).saved);
    ASSERT_TRUE(
        r.save(ticket(5, 5, {ticketLine("SAMOSA", 1, 2.5), ticketLine("TEA", 1, 10, 5)})).saved);
    const auto read = restaurant::mergeTableTickets(test::workingBooks(), 5);
    ASSERT_TRUE(read.ok()) << read.error().toStdString();
    const restaurant::TableMerge& m = *read;
    ASSERT_EQ(m.lines.size(), 4u) << "the cancelled and the other table's lines are left out";
    const struct {
        // The order matters as well: tea at 12 follows TEA at 10 although VADA and SAMOSA were
        // saved before it, so the rates of one item stand together. SAMOSA is 3 + 3 = 6, where 2 x
        // 2.50 would give 5.
        const char* item;
        double qty, rate, amount, tax;
    } expected[] = {
        {"TEA", 3, 10, 30, 5},
        {"tea", 3, 12, 36, 5},  // another rate: a line of its own
        {"VADA", 1, 20, 20, 0},
        {"SAMOSA", 2, 2.5, 6, 0},  // each ticket 3 in whole rupees, not 2 x 2.50
    };
    for (size_t i = 0; i < m.lines.size(); ++i) {
        SCOPED_TRACE(expected[i].item);
        EXPECT_EQ(m.lines[i].ITEM, expected[i].item);
        EXPECT_EQ(m.lines[i].QTY, expected[i].qty);
        EXPECT_EQ(m.lines[i].PR_A_F_S, expected[i].rate);
        EXPECT_EQ(m.lines[i].AMOUNT, expected[i].amount);
        EXPECT_EQ(m.lines[i].IGST_RATE, expected[i].tax);
    }
    EXPECT_EQ(m.tickets, (std::vector<qint64>{1, 2, 5}));
    EXPECT_EQ(m.waiter, "Ramu");
    // Adds up the ticket rows behind the merge, not its joined lines: 20 + 20 + 3 from ticket 1,
    // 36 from ticket 2 and 3 + 10 from ticket 5 make 92. The saved lines and the bill's gross must
    // both come to this figure.
    double charged = 0;
    for (const entry::TicketRow& row : m.rows)
        charged += row.AMOUNT;
    EXPECT_EQ(charged, 92);
    // The tickets can be merged a second time because reading them above marked nothing.
    entry::Document bill = r.merged(1, 5);
    ASSERT_TRUE(r.bills.save(bill, QTime(20, 0), false).saved);
    EXPECT_EQ(r.file.scalar(QStringLiteral("SELECT SUM(AMOUNT) FROM SALES")).toDouble(), charged);
    EXPECT_EQ(r.file.scalar(QStringLiteral("SELECT GROSS FROM DSALE")).toDouble(), charged);
}

// The lookup returns nothing on success and the message to show on failure. A name that is not
// found leaves the line as it was, so the TEA filled in before is still there after CAKE.
TEST(TableBill, ItemEnterFillsTheLineFromTheProduct)
{
    Restaurant r;
    entry::Line line;
    EXPECT_EQ(restaurant::takeBillItem(test::workingBooks(), QStringLiteral("TEA"), line),
              std::nullopt);
    EXPECT_EQ(line.ITEM, "TEA");
    EXPECT_EQ(line.QTY, 1);
    EXPECT_EQ(line.PR_A_F_S, 10);
    EXPECT_EQ(line.AMOUNT, 10);
    EXPECT_EQ(line.IGST_RATE, 5);
    EXPECT_EQ(restaurant::takeBillItem(test::workingBooks(), QStringLiteral("CAKE"), line),
              "BARCODE NOT FOUND");
    EXPECT_EQ(line.ITEM, "TEA");
}

// OLD_SALE_SAVE_E, the older ticket save into the unprefixed sales and Dsale (the header with
// the table, the time, the party, total, discount, tax and net), is this save; so is the table
// bill's OLD_SALE_SAVE_A, whose refusal is the bill of nothing below.
TEST(TableBill, SavingBillsExactlyTheMergedTicketsAndRecallsTheSameBill)
{
    Restaurant r;
    ASSERT_TRUE(
        r.save(ticket(1, 5, {ticketLine("TEA", 2, 10, 5), ticketLine("VADA", 1, 20)})).saved);
    ASSERT_TRUE(r.save(ticket(2, 5, {ticketLine("COFFEE", 1, 15)})).saved);
    ASSERT_TRUE(r.tickets.cancel(2).done);
    ASSERT_TRUE(r.save(ticket(3, 5, {ticketLine("TEA", 1, 10, 5)})).saved);
    // TEA for 20 and 10 is taxed, VADA for 20 is not. The gross is 50, the discount 10 per cent of
    // 50 = 5, and the VAT 5 per cent of 30 = 1.5, rounded to 2.
    entry::Document bill = r.merged(1, 5, 10, 5);
    ASSERT_TRUE(r.save(ticket(4, 5, {ticketLine("DOSA", 1, 40)})).saved) << "after the merge";
    EXPECT_EQ(r.bills.nextNumber(), 1);
    const auto saved = r.bills.save(bill, QTime(20, 0), /*post=*/false);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    EXPECT_EQ(saved.document.totals.TOT, 50);
    EXPECT_EQ(saved.document.totals.NETTOT, 47);  // 45 + 5% of 30... on the taxed 30: 2
    // After number, date, table, time and waiter come gross 50, discount per cent 10, discount 5,
    // VAT 2, net 47 and VAT per cent 5. The query selects all columns, so a column added to DSALE
    // or moved in it changes this text.
    EXPECT_EQ(queryRows(r.file.db(), QStringLiteral("SELECT * FROM DSALE")),
              QStringList{"1|2024-06-15|5|20:00:00|Ramu|50|10|5|2|47|5"});
    EXPECT_EQ(queryRows(r.file.db(), QStringLiteral("SELECT KOT_NO, BLR, BILL_NO FROM kot")),
              (QStringList{"1|1|1", "1|1|1", "2|0|0", "3|1|1", "4|0|0"}))
        << "the merged rows are billed; the cancelled ticket and the later one stay open";
    EXPECT_EQ(r.mark(5), 1) << "ticket 4 still waits";

    const std::optional<entry::Document> loaded = test::found(r.bills.load(1));
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->header.tableNo, "5");
    EXPECT_EQ(loaded->header.time, "20:00:00");
    // The recalled bill knows its tickets again: 1 and 3, without the cancelled 2 and without 4,
    // which was saved after the merge.
    EXPECT_EQ(loaded->header.tickets, (std::vector<qint64>{1, 3}));
    EXPECT_EQ(loaded->footer->DISP, 10);
    EXPECT_EQ(loaded->totals.NETTOT, 47);
    const QStringList before = r.rows();
    // A recalled bill whose tickets are already billed must still be accepted, since they are
    // billed by this very bill. It is saved at the same time of day as before, so that the full
    // rows can be compared.
    ASSERT_TRUE(r.bills.save(*loaded, QTime(20, 0), false).saved);
    EXPECT_EQ(r.rows(), before) << "save, recall and save again store the same bill";
    r.expectNoYearRows();
}

// Merging a table without tickets succeeds and gives an empty document; the refusal comes from the
// save. The window can therefore show the empty bill without an error, but cannot store it.
TEST(TableBill, ABillOfNothingIsRefusedAndMarksNothing)
{
    Restaurant r;
    entry::Document empty = r.merged(1, 5);
    const auto saved = r.bills.save(empty, QTime(20, 0), false);
    EXPECT_FALSE(saved.saved);
    EXPECT_EQ(saved.message, restaurant::kNoBillLine);
    EXPECT_EQ(r.file.scalar(QStringLiteral("SELECT COUNT(*) FROM SALES")).toInt(), 0);
}

TEST(TableBill, AFailureInTheTicketMarkChangesNothing)
{
    Restaurant r;
    ASSERT_TRUE(r.save(ticket(1, 5, {ticketLine("TEA", 2, 10, 5)})).saved);
    const QStringList before = r.rows();
    // The trigger makes SQLite abort any update of kot, which is the step that marks the tickets
    // billed. It is created after the ticket is stored, and the bill's lines and header must
    // vanish with the failed step, so the whole save has to be one transaction.
    r.file.exec(
        QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON kot BEGIN "
                       "SELECT RAISE(ABORT, 'no mark'); END"));
    const auto saved = r.bills.save(r.merged(1, 5), QTime(20, 0), false);
    EXPECT_FALSE(saved.saved);
    // The database's own text is passed on behind the word ERROR, so the cause reaches the user.
    EXPECT_TRUE(saved.message.startsWith("ERROR")) << saved.message.toStdString();
    EXPECT_TRUE(saved.message.contains("no mark"));
    EXPECT_EQ(r.rows(), before);
}

// Deleting removes the bill's lines and header but does not reopen its tickets. They keep the
// billed flag and the number 1, which in turn blocks cancelling them and saving them again.
TEST(TableBill, DeleteNeedsTheRightAndLeavesTheBillsTicketsBilled)
{
    Restaurant r;
    ASSERT_TRUE(r.save(ticket(1, 5, {ticketLine("TEA", 2, 10, 5)})).saved);
    ASSERT_TRUE(r.bills.save(r.merged(1, 5), QTime(20, 0), false).saved);
    EXPECT_EQ(r.mark(5), 0);
    // The right is checked for a bill that does exist, so the refusal comes from the user USER and
    // not from a missing number. ADM then fails on bill 7, which is missing, and succeeds on bill
    // 1.
    EXPECT_EQ(r.bills.remove(1, QStringLiteral("USER")).message, entry::kDeleteRefused);
    const auto missing = r.bills.remove(7, QStringLiteral("ADM"));
    EXPECT_FALSE(missing.done);
    EXPECT_EQ(missing.message, entry::kBillNotFound);
    const auto done = r.bills.remove(1, QStringLiteral("ADM"));
    ASSERT_TRUE(done.done) << done.message.toStdString();
    EXPECT_EQ(done.message, "BILL HASBEEN DELETED SUCCESSFULLY");
    // The tickets keep their billed mark and the bill's number; the table stays closed.
    EXPECT_EQ(r.kot(), QStringList{"1|5|1|TEA|2|10|20|5|1|1"});
    EXPECT_EQ(r.mark(5), 0);
    EXPECT_EQ(r.file.scalar(QStringLiteral("SELECT COUNT(*) FROM SALES")).toInt() +
                  r.file.scalar(QStringLiteral("SELECT COUNT(*) FROM DSALE")).toInt(),
              0);
    // A billed ticket cannot be cancelled, the bill's delete notwithstanding.
    const auto refused = r.tickets.cancel(1);
    EXPECT_FALSE(refused.done);
    EXPECT_EQ(r.kot(), QStringList{"1|5|1|TEA|2|10|20|5|1|1"});
    // Nor is it saved again: it would be billed twice.
    std::optional<entry::StoredOrder> billed = test::found(r.tickets.load(1));
    EXPECT_FALSE(r.save(billed->order).saved);
    r.expectNoYearRows();
}

// Tickets are saved for the tables 5, 1 and 2 in that order, so a list of 1 and 5 proves both the
// sorting and that a cancelled ticket no longer counts as waiting, even though its rows are still
// there.
TEST(TableBill, TheTableListHoldsTheTablesWithOpenTicketsInNumberOrder)
{
    Restaurant r;
    ASSERT_TRUE(r.save(ticket(1, 5, {ticketLine("TEA", 1, 10)})).saved);
    ASSERT_TRUE(r.save(ticket(2, 1, {ticketLine("TEA", 1, 10)})).saved);
    ASSERT_TRUE(r.save(ticket(3, 2, {ticketLine("TEA", 1, 10)})).saved);
    ASSERT_TRUE(r.tickets.cancel(3).done);
    EXPECT_EQ(restaurant::tablesWithTickets(test::workingBooks()), (std::vector<qint64>{1, 5}));
}

TEST(TableBill, TheKitchenTicketsTableListHoldsEveryTableInNumberOrder)
{
    // Uses a bare data file instead of Restaurant, whose tables 1, 2 and 5 would mix with the ones
    // listed here.
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // The codes are added out of order, and sorting them as text would put 12 before 3. One name
    // contains a quote, which has to survive being stored.
    addCoded(masters::CodeMaster::PaymentType, {{12, "CARD"}, {3, "O'Brien"}, {5, "CASH"}});
    addTea();
    // A ticket open on table 3 marks it.
    OrderStore tickets{kKotKind, test::workingBooks()};
    ASSERT_TRUE(
        tickets.save(ticket(1, 3, {ticketLine("TEA", 1, 10)}), QString(), QTime(19, 5)).saved);
    ASSERT_EQ(file.scalar(QStringLiteral("SELECT BNR FROM TBL WHERE TBL_NO = 3")).toInt(), 1);
    EXPECT_EQ(restaurant::allTableNumbers(test::workingBooks()), (std::vector<qint64>{3, 5, 12}))
        << "open tickets or not";
    // With the tables gone the list is empty although ticket 1 is still stored: this list comes
    // from the tables, while tablesWithTickets depends on the tickets.
    test::deleteCodes(masters::CodeMaster::PaymentType);
    EXPECT_EQ(restaurant::allTableNumbers(test::workingBooks()), std::vector<qint64>());
}

// Whatever happened between the merge and the save, a bill charges exactly the ticket rows it
// marks billed: the save is refused with nothing written, or the marked rows and the bill's
// lines hold the same items and quantities and the day's bills add up to the rows they mark.
TEST(TableBillTickets, ABillChargesExactlyTheRowsItMarks)
{
    using Change = std::function<void(Restaurant&, entry::Document&)>;
    // The change runs after the merge and before the save, and gets the bill by reference, so it
    // can alter either the stored tickets or the document in hand. Its ASSERT lines leave just the
    // lambda when they fail; the test body goes on.
    struct Case {
        const char* name;
        Change change;
        const char* refusal;  // nullptr: saved
    } cases[] = {
        {"nothing", [](Restaurant&, entry::Document&) {}, nullptr},
        {"a row added",
         [](Restaurant& r, entry::Document&) {
             std::optional<entry::StoredOrder> t = test::found(r.tickets.load(1));
             t->order.lines.push_back(ticketLine("DOSA", 1, 40));
             ASSERT_TRUE(r.save(t->order).saved);
         },
         restaurant::kTicketsChanged},
        {"a row changed",
         [](Restaurant& r, entry::Document&) {
             std::optional<entry::StoredOrder> t = test::found(r.tickets.load(1));
             t->order.lines[0] = ticketLine("TEA", 3, 10, 5);
             ASSERT_TRUE(r.save(t->order).saved);
         },
         restaurant::kTicketsChanged},
        {"a ticket moved to another table",
         [](Restaurant& r, entry::Document&) {
             // Ticket 2 stays open with the same items, but now belongs to table 2. The bill of
             // table 5 must not charge it, so comparing items and amounts alone would not be
             // enough.
             std::optional<entry::StoredOrder> t = test::found(r.tickets.load(2));
             t->order.table = 2;
             ASSERT_TRUE(r.save(t->order).saved);
         },
         restaurant::kTicketsChanged},
        {"a ticket cancelled",
         [](Restaurant& r, entry::Document&) { ASSERT_TRUE(r.tickets.cancel(2).done); },
         restaurant::kTicketsChanged},
        {"the table changed",
         [](Restaurant&, entry::Document& d) { d.header.tableNo = QStringLiteral("2"); },
         restaurant::kTableNotMerged},
        {"the table emptied", [](Restaurant&, entry::Document& d) { d.header.tableNo = QString(); },
         restaurant::kTableNotMerged},
        {"the lines typed under the table without a merge",
         [](Restaurant&, entry::Document& d) {
             // With both ticket lists cleared the document looks like a bill typed by hand. Saved
             // that way, it would charge the food while table 5's tickets stayed open to be billed
             // again.
             d.header.tickets.clear();
             d.header.ticketRows.clear();
         },
         restaurant::kTableHasOpenTickets},
        {"another ticket of the table saved after the merge",
         [](Restaurant& r, entry::Document&) {
             // A later ticket is no change to the merged ones. The bill goes through with its own
             // three rows and ticket 3 stays open for the next bill.
             ASSERT_TRUE(r.save(ticket(3, 5, {ticketLine("DOSA", 1, 40)})).saved);
         },
         nullptr},
        {"a number typed over a recalled bill",
         [](Restaurant& r, entry::Document& d) {
             // The bill is stored as number 1, recalled and turned into a new bill 9 that still
             // carries the same tickets. The refusal names bill 1, the one that already holds
             // them.
             ASSERT_TRUE(r.bills.save(d, QTime(20, 0), false).saved);
             d = test::loaded(r.bills.load(1));
             d.header.number = 9;
             d.state = entry::DocState::New;
         },
         "THESE TICKETS ARE BILLED ALREADY BY BILL NO 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restaurant r;
        ASSERT_TRUE(
            r.save(ticket(1, 5, {ticketLine("TEA", 2, 10, 5), ticketLine("VADA", 1, 20)})).saved);
        ASSERT_TRUE(r.save(ticket(2, 5, {ticketLine("TEA", 1, 10, 5)})).saved);
        entry::Document bill = r.merged(1, 5);
        c.change(r, bill);
        // Taken after the change, so that what the change itself wrote is not held against the
        // refused save.
        const QStringList before = r.rows();
        const auto saved = r.bills.save(bill, QTime(21, 0), false);
        if (c.refusal) {
            EXPECT_FALSE(saved.saved);
            EXPECT_EQ(saved.message, QString::fromLatin1(c.refusal));
            EXPECT_EQ(r.rows(), before) << "nothing written";
            continue;
        }
        ASSERT_TRUE(saved.saved) << saved.message.toStdString();
        const qint64 n = saved.document.header.number;
        // Ticket rows and bill lines are compared per item because the merge joins rows: TEA 2 and
        // TEA 1 on the tickets are one line of 3 on the bill.
        EXPECT_EQ(queryRows(r.file.db(),
                            QStringLiteral("SELECT ITEM, SUM(QTY) FROM kot WHERE BLR = 1 AND "
                                           "BILL_NO = ? GROUP BY ITEM ORDER BY ITEM"),
                            {n}),
                  queryRows(r.file.db(),
                            QStringLiteral("SELECT ITEM, SUM(QTY) FROM SALES WHERE BILL_NO = ? "
                                           "GROUP BY ITEM ORDER BY ITEM"),
                            {n}));
        EXPECT_EQ(
            r.file.scalar(QStringLiteral("SELECT SUM(GROSS) FROM DSALE")).toDouble(),
            r.file.scalar(QStringLiteral("SELECT SUM(AMOUNT) FROM kot WHERE BLR = 1")).toDouble());
        // Two rows of ticket 1 and one of ticket 2. In the case with a ticket saved after the
        // merge this also proves that DOSA was not marked.
        EXPECT_EQ(r.file.scalar(QStringLiteral("SELECT COUNT(*) FROM kot WHERE BLR = 1")).toInt(),
                  3);
    }
}

// Lines typed by hand under a table that has no open ticket are billed as typed and take no
// ticket; the tickets of another table stay open.
TEST(TableBillTickets, ABillTypedUnderATableWithoutOpenTicketsIsSavedAsTyped)
{
    Restaurant r;
    ASSERT_TRUE(r.save(ticket(1, 2, {ticketLine("TEA", 2, 10, 5)})).saved);
    ASSERT_TRUE(r.save(ticket(2, 5, {ticketLine("TEA", 1, 10, 5)})).saved);
    // Billing table 5 first leaves it with a ticket but no open one, which is the condition under
    // which a typed bill is accepted there.
    ASSERT_TRUE(r.bills.save(r.merged(1, 5), QTime(20, 0), false).saved) << "table 5 billed";
    entry::Document typed = typedTeaBill(2, 3);
    typed.header.tableNo = QStringLiteral("5");
    typed.party.name = QStringLiteral("Ramu");
    typed.lines[0].IGST_RATE = typed.lines[0].TAXP = 5;
    const QStringList tickets = r.kot();
    const auto saved = r.bills.save(typed, QTime(20, 30), false);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    EXPECT_EQ(queryRows(r.file.db(), QStringLiteral("SELECT BILL_NO, TBL_NO, ITEM, QTY, RATE, "
                                                    "AMOUNT FROM SALES WHERE BILL_NO = 2")),
              QStringList{"2|5|TEA|3|10|30"});
    EXPECT_EQ(r.kot(), tickets) << "no ticket marked";
    EXPECT_EQ(r.mark(2), 1) << "table 2's ticket still waits";

    // The same typed lines are tried again as bill 3 on table 2, so the table with its open ticket
    // is what turns the accepted bill into a refused one.
    typed.header.number = 3;
    typed.header.tableNo = QStringLiteral("2");
    const QStringList before = r.rows();
    const auto refused = r.bills.save(typed, QTime(20, 30), false);
    EXPECT_FALSE(refused.saved);
    EXPECT_EQ(refused.message, restaurant::kTableHasOpenTickets)
        << "table 2's open ticket would be billed a second time";
    EXPECT_EQ(r.rows(), before);
}

// A bill whose table box is empty stores its table as the empty text in its lines and its
// header, and leaves every ticket and table as it was.
TEST(TableBillTickets, ABillWithoutATableStoresItsTableEmptyAndTakesNoTicket)
{
    Restaurant r;
    ASSERT_TRUE(r.save(ticket(1, 5, {ticketLine("TEA", 2, 10, 5)})).saved);
    entry::Document typed = typedTeaBill(1, 3);
    typed.header.tableNo = QString();
    typed.party.name = QStringLiteral("Ramu");
    const QStringList tickets = r.kot();
    const auto saved = r.bills.save(typed, QTime(20, 30), false);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    // The brackets make an empty text visible, and a NULL would turn the whole joined text into
    // NULL. The type is read too, because a table stored as the number 0 would mean something else
    // than no table.
    for (const char* table : {"SALES", "DSALE"})
        EXPECT_EQ(queryRows(r.file.db(),
                            QStringLiteral("SELECT '[' || TBL_NO || ']', typeof(TBL_NO) FROM %1")
                                .arg(QString::fromLatin1(table))),
                  QStringList{"[]|text"})
            << table;
    EXPECT_EQ(r.kot(), tickets) << "no ticket marked";
    EXPECT_EQ(r.mark(5), 1) << "table 5's ticket still waits";
    const std::optional<entry::Document> loaded = test::found(r.bills.load(1));
    ASSERT_TRUE(loaded.has_value());
    // Qt treats a null and an empty QString as equal, so this accepts either form of an empty
    // table box.
    EXPECT_EQ(loaded->header.tableNo, QString());
}

TEST(TableBillTickets, ARecalledBillSavedAgainKeepsItsRowsAndIsNotStoredBackAfterItsDelete)
{
    Restaurant r;
    ASSERT_TRUE(r.save(ticket(1, 5, {ticketLine("TEA", 2, 10, 5)})).saved);
    ASSERT_TRUE(r.bills.save(r.merged(1, 5), QTime(20, 0), false).saved);
    entry::Document recalled = test::loaded(r.bills.load(1));
    ASSERT_EQ(recalled.header.ticketRows.size(), 1u);
    EXPECT_EQ(recalled.header.ticketRows[0].KOT_NO, 1);
    EXPECT_EQ(recalled.header.ticketRows[0].TBL_NO, 5);
    // A recalled bill is tied to the table of its tickets just like a newly merged one. The
    // refused attempt leaves nothing behind, so setting the table back to 5 lets the same document
    // be saved.
    recalled.header.tableNo = QStringLiteral("2");
    EXPECT_EQ(r.bills.save(recalled, QTime(20, 0), false).message, restaurant::kTableNotMerged);
    recalled.header.tableNo = QStringLiteral("5");
    const auto saved = r.bills.save(recalled, QTime(20, 0), false);
    ASSERT_TRUE(saved.saved);
    EXPECT_EQ(saved.document.header.ticketRows, recalled.header.ticketRows);
    // Deleted meanwhile, its ticket stays billed under its number, and the window's copy, still
    // on the screen, does not store the deleted bill back.
    ASSERT_TRUE(r.bills.remove(1, QStringLiteral("ADM")).done);
    EXPECT_EQ(r.kot(), QStringList{"1|5|1|TEA|2|10|20|5|1|1"});
    // The document returned by the save counts as a stored bill, not a new one. With its rows
    // gone, the save has to refuse instead of inserting, or the deletion would be undone by a
    // window left open.
    const auto again = r.bills.save(saved.document, QTime(20, 0), false);
    EXPECT_FALSE(again.saved);
    EXPECT_EQ(again.message, "BILL NO 1 WAS DELETED SINCE IT WAS RECALLED, NOTHING IS SAVED");
    EXPECT_EQ(r.kot(), QStringList{"1|5|1|TEA|2|10|20|5|1|1"});
    EXPECT_TRUE(r.bills.load(1) == std::nullopt);
}

// The tickets of a deleted table bill keep its number: no new bill draws that number or is
// saved under it, so none reads those tickets back as its own. A bill of lines typed by hand
// leaves no ticket behind, and its number comes round again.
TEST(TableBillTickets, ANewBillNeverTakesTheNumberADeletedBillsTicketsCarry)
{
    Restaurant r;
    ASSERT_TRUE(r.save(ticket(1, 5, {ticketLine("TEA", 2, 10, 5)})).saved);
    ASSERT_TRUE(r.save(ticket(2, 2, {ticketLine("TEA", 1, 10, 5)})).saved);
    ASSERT_TRUE(r.bills.save(r.merged(1, 5), QTime(20, 0), false).saved);
    ASSERT_TRUE(r.bills.remove(1, QStringLiteral("ADM")).done);
    // The number is not simply one above the highest stored bill: no bill is left, and still 1 is
    // skipped because a ticket row holds it as BILL_NO.
    EXPECT_EQ(r.bills.nextNumber(), 2) << "ticket 1 still carries bill 1";

    // Table 2's bill typed under the deleted bill's number takes the next free one.
    const auto saved = r.bills.save(r.merged(1, 2), QTime(20, 5), false);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    EXPECT_EQ(saved.document.header.number, 2);
    // The number asked for was 1, so the user is told that the bill was saved under another one.
    EXPECT_EQ(saved.message, QString::fromLatin1(entry::kSavedAsNumber) + "2");
    EXPECT_EQ(r.kot(), (QStringList{"1|5|1|TEA|2|10|20|5|1|1", "2|2|1|TEA|1|10|10|5|1|2"}));
    const entry::Document recalled = test::loaded(r.bills.load(2));
    ASSERT_EQ(recalled.header.ticketRows.size(), 1u) << "its own ticket alone";
    EXPECT_EQ(recalled.header.ticketRows[0].KOT_NO, 2);
    EXPECT_EQ(recalled.header.tickets, std::vector<qint64>{2});
    EXPECT_TRUE(r.bills.load(1) == std::nullopt);

    // This bill has no table and no tickets, so its deletion frees the number: the next one goes
    // from 4 back to 3, just above bill 2, which is still stored.
    entry::Document typed = typedTeaBill(3, 1);
    ASSERT_TRUE(r.bills.save(typed, QTime(20, 10), false).saved);
    EXPECT_EQ(r.bills.nextNumber(), 4);
    ASSERT_TRUE(r.bills.remove(3, QStringLiteral("ADM")).done);
    EXPECT_EQ(r.bills.nextNumber(), 3) << "no ticket carries bill 3";
}

// Three TEA at 10 are 30, and 12 per cent of that is 3.6, stored as 4, for a net of 34. The per
// cent itself has to be stored, since the rounded 4 cannot lead back to 12.
TEST(TableBillVat, ABillKeepsTheVatPerCentItWasChargedAt)
{
    Restaurant r;
    ASSERT_TRUE(r.save(ticket(1, 5, {ticketLine("TEA", 3, 10, 5)})).saved);
    ASSERT_TRUE(r.bills.save(r.merged(1, 5, 0, 12), QTime(20, 0), false).saved);
    EXPECT_EQ(queryRows(r.file.db(),
                        QStringLiteral("SELECT GROSS, SV_AMT, NET_AMOUNT, TX_PER FROM DSALE")),
              QStringList{"30|4|34|12"});
    const std::optional<entry::Document> loaded = test::found(r.bills.load(1));
    EXPECT_EQ(loaded->footer->TX_PER, 12);
    EXPECT_EQ(loaded->totals.TOT_TX, 4);
    EXPECT_EQ(loaded->totals.NETTOT, 34);

    // A bill stored before the per cent was kept: the per cent that gives its stored VAT on its
    // taxed lines, so it shows, prints and saves again at the same figures.
    r.file.exec(QStringLiteral("UPDATE DSALE SET TX_PER = NULL"));
    const std::optional<entry::Document> older = test::found(r.bills.load(1));
    // Without a stored per cent it is worked back from the stored VAT: 4 / 30 x 100 = 13.33, which
    // is 40 / 3. It is not the 12 once charged, but 13.33 per cent of 30 gives the same 4 again.
    // The division is the reason for comparing within a tolerance.
    EXPECT_NEAR(older->footer->TX_PER, 40.0 / 3, 1e-9);
    EXPECT_EQ(older->totals.TOT_TX, 4);
    EXPECT_EQ(older->totals.NETTOT, 34);
}

// A bill saved without its per cents keeps them empty: recalled and saved again unchanged, it
// writes the same rows.
TEST(TableBillVat, ABillSavedWithoutItsPerCentsIsSavedAgainUnchanged)
{
    Restaurant r;
    ASSERT_TRUE(r.save(ticket(1, 5, {ticketLine("TEA", 3, 10, 5)})).saved);
    entry::Document bill = r.merged(1, 5);
    bill.footer.reset();
    ASSERT_TRUE(r.bills.save(bill, QTime(20, 0), false).saved);
    // Asks whether the two per cents are NULL, so the result 1|1 means both are empty. Reading
    // their values could mistake a stored 0 for an empty one.
    const QString perCents = QStringLiteral("SELECT discp IS NULL, TX_PER IS NULL FROM DSALE");
    ASSERT_EQ(queryRows(r.file.db(), perCents), QStringList{"1|1"});
    const QStringList before = r.rows();
    const std::optional<entry::Document> loaded = test::found(r.bills.load(1));
    ASSERT_TRUE(loaded.has_value());
    ASSERT_TRUE(r.bills.save(*loaded, QTime(20, 0), false).saved);
    EXPECT_EQ(queryRows(r.file.db(), perCents), QStringList{"1|1"});
    EXPECT_EQ(r.rows(), before);
}

TEST(TableBillVat, AnOlderFileGetsTheVatPerCentColumnAndKeepsItsBills)
{
    Restaurant r;
    ASSERT_TRUE(r.save(ticket(1, 5, {ticketLine("TEA", 3, 10, 5)})).saved);
    ASSERT_TRUE(r.bills.save(r.merged(1, 5, 0, 12), QTime(20, 0), false).saved);
    // The bill as an older build left it: its table had no per cent column.
    r.file.exec("ALTER TABLE DSALE DROP COLUMN TX_PER");
    // The lower version number makes the next opening run its upgrade, which has to add the
    // dropped column again. The file is then closed, because the upgrade happens while a file is
    // being opened.
    r.file.exec("UPDATE schema_version SET version = 18");
    db::close();

    ASSERT_EQ(test::told(db::open(r.file.path())), QString());
    EXPECT_EQ(r.file.scalar("SELECT COUNT(*) FROM pragma_table_info('DSALE') WHERE name = 'TX_PER'")
                  .toInt(),
              1);
    EXPECT_EQ(r.file.scalar("SELECT NET_AMOUNT FROM DSALE WHERE BILL_NO = 1").toInt(), 34);
    // The upgrade adds the column but fills in no per cent for old bills. Leaving it NULL is what
    // lets a recall work the per cent out from the stored VAT; a 0 here would read as a bill
    // without VAT.
    EXPECT_TRUE(r.file.scalar("SELECT TX_PER FROM DSALE WHERE BILL_NO = 1").isNull());
}

// A cancelled ticket keeps its rows open at 0: it comes back like an open one, is corrected and
// saved over its rows, and can be cancelled again.
// A product renamed or deleted in its master while a ticket or a bill naming it is on the
// screen, typed or recalled: the save stores nothing under the name the file no longer holds
// and says which.
TEST(RestaurantHeldProducts, ALineOfAProductTheFileNoLongerHoldsIsRefusedByNameAndWritesNothing)
{
    // Two ways for the product to go away, each tried with documents typed and recalled, make four
    // runs. A recalled ticket or bill gets no exemption for having been accepted earlier.
    const struct {
        const char* change;
        std::function<void()> away;
    } changes[] = {
        {"renamed",
         [] { changeProduct(QStringLiteral("VADA"), [](auto& e) { e.name = "MEDU VADA"; }); }},
        {"deleted", [] { deleteProduct(QStringLiteral("VADA")); }},
    };
    for (const auto& c : changes)
        for (const bool recalled : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.change << (recalled ? " recalled" : " typed"));
            Restaurant r;
            Order typedTicket = ticket(1, 5, {ticketLine("TEA", 1, 10), ticketLine("VADA", 2, 20)});
            // The bill has no table, so the open ticket on table 5 cannot be the reason for a
            // refusal and the missing product is the one thing left to object to.
            entry::Document typedBill = typedTeaBill(1, 1);
            entry::Line vada = typedBill.lines[0];
            vada.ITEM = QStringLiteral("VADA");
            typedBill.lines.push_back(vada);
            // Both documents are stored and read back while VADA still exists; the product has to
            // go away after that, or these first saves would already be refused.
            if (recalled) {
                ASSERT_TRUE(r.save(typedTicket).saved);
                ASSERT_TRUE(r.bills.save(typedBill, QTime(20, 0), false).saved);
                typedTicket = test::found(r.tickets.load(1))->order;
                typedBill = *test::found(r.bills.load(1));
            }
            c.away();
            const QStringList before = r.rows();

            const auto kitchen = r.save(typedTicket);
            EXPECT_FALSE(kitchen.saved);
            // The row is the line's place in the document: TEA is row 1 and still held, VADA is
            // row 2.
            EXPECT_EQ(kitchen.message, "ROW 2: THE PRODUCT VADA IS NOT IN THIS DATA FILE");
            const auto bill = r.bills.save(typedBill, QTime(20, 0), false);
            EXPECT_FALSE(bill.saved);
            EXPECT_EQ(bill.message, "ROW 2: THE PRODUCT VADA IS NOT IN THIS DATA FILE");
            EXPECT_EQ(r.rows(), before) << "no ticket row, no bill, no table mark";
        }
}

// A cancelled ticket has no closed state of its own: it loads as open, with quantity and amount 0.
// That is why it can be edited, in contrast to a billed ticket, which is refused.
TEST(KotCancel, ACancelledTicketLoadsOpenAtNoughtAndIsCorrectedOrCancelledAgain)
{
    Restaurant r;
    ASSERT_TRUE(r.save(ticket(1, 5, {ticketLine("TEA", 2, 10)})).saved);
    ASSERT_TRUE(r.tickets.cancel(1).done);
    std::optional<entry::StoredOrder> cancelled = test::found(r.tickets.load(1));
    EXPECT_EQ(cancelled->state, entry::OrderState::Open);
    EXPECT_EQ(cancelled->closedMessage(), QString());
    ASSERT_EQ(cancelled->order.lines.size(), 1u);
    EXPECT_EQ(cancelled->order.lines[0].QTY, 0);
    EXPECT_EQ(cancelled->order.lines[0].AMOUNT, 0);

    // The loaded order is changed and saved, so it replaces its rows under number 1 and is not
    // given a new number. The amount of 30 marks table 5 again.
    cancelled->order.lines[0] = ticketLine("TEA", 3, 10);
    const auto corrected = r.save(cancelled->order);
    ASSERT_TRUE(corrected.saved) << corrected.message.toStdString();
    EXPECT_EQ(r.kot(), QStringList{"1|5|1|TEA|3|10|30|0|0|0"}) << "its rows replaced";
    EXPECT_EQ(r.mark(5), 1) << "the table waits for its bill again";

    // The second round cancels a ticket whose rows are already at 0. It must report success with
    // the same message and leave rows and table mark as they are, so a repeated cancel does no
    // harm.
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        const auto again = r.tickets.cancel(1);
        EXPECT_TRUE(again.done);
        EXPECT_EQ(again.message, restaurant::kKotCancelled);
        EXPECT_EQ(r.kot(), QStringList{"1|5|1|TEA|0|10|0|0|0|0"});
        EXPECT_EQ(r.mark(5), 0);
    }
}

}  // namespace
}  // namespace lekha::test
