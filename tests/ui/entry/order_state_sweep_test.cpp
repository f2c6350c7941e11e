// What the order, order cancellation and warranty claim windows show after each thing the
// counter does to them, a table over the three windows of the one order design: opened with
// an open order listed, an order typed and saved, a recalled order emptied and saved so that
// the open list finds nothing, an order cancelled; each box's text and state, the lists shown
// or hidden, the grids' current cells and their colours.
#include "ui/entry/order_window_fixture.h"

#include <QDate>

#include <set>

namespace lekha::test {
namespace {

const QColor kWhite(255, 255, 255);
const QColor kTotalColour(239, 228, 170);

struct Kind {
    const char* name;
    OrderWindow::Mode mode;
    const entry::OrderKind* kind;
    // The lists the load hides.
    std::vector<const char*> hiddenLists;
    // The open list's last column, and the cells of its closing total line in the total colour.
    int lastListCol;
    std::set<int> closingTotal;
};

const Kind kKinds[] = {
    {"order",
     OrderWindow::Mode::Entry,
     &entry::kOrderKind,
     {"List1", "tlist", "wlist", "List2"},
     9,
     {1, 2, 3, 4, 5, 6, 7, 9}},
    {"cancellation",
     OrderWindow::Mode::Cancel,
     &entry::kOrderKind,
     {"List1", "wlist", "List2"},
     9,
     {1, 2, 3, 4, 5, 6, 7, 9}},
    {"claim",
     OrderWindow::Mode::Entry,
     &entry::kClaimKind,
     {"List1", "tlist", "wlist", "List2"},
     11,
     {1, 2, 3, 4, 5, 6, 7}},
};

class OrderStateSweep : public ClaimWindowTest {
protected:
    void openKind(const Kind& k)
    {
        open(k.mode, *k.kind);
        messages->clear();
    }
    void closeAll()
    {
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        messages->clear();
    }
    // The current cell of the item grid, or of the open list.
    QString current(bool openList = false) const
    {
        const Grid& g = openList ? controls().open : *grid();
        return QStringLiteral("%1,%2").arg(g.row()).arg(g.col());
    }
    // Order or claim `number` of RAMESH with one line of CROWN, saved by its store.
    static void storeOne(const Kind& k, qint64 number)
    {
        test::storeOrder(*k.kind, {number, kOrderDay, QStringLiteral("RAMESH")}, {{"CROWN"}});
    }
};

// Opened with one open order (or claim) stored: the next number in the enabled number box,
// today's date, every pick list hidden, the message box empty; the open list holds the stored
// one and its closing total line, whose cells wear the total colour where the list says.
TEST_F(OrderStateSweep, EachWindowOpensWithTheOpenListFilledAsItsLoadLeavesIt)
{
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        if (k.kind == &entry::kClaimKind || k.mode == OrderWindow::Mode::Entry)
            storeOne(k, 5);
        openKind(k);
        EXPECT_EQ(controls().number.text(), "6");
        EXPECT_TRUE(controls().number.isEnabled());
        EXPECT_EQ(controls().date.text(),
                  QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        for (const char* list : k.hiddenLists) {
            const QWidget* shownList = find<QWidget>(list);
            EXPECT_TRUE(!shownList || !shownList->isVisible()) << list;
        }
        EXPECT_EQ(controls().message.text(), "");
        EXPECT_EQ(openCell(1, 3), "5");
        EXPECT_EQ(openCell(2, 4), "TOTAL ITEM = 1");
        EXPECT_EQ(openCell(1, 0), "1");
        for (int c = 1; c <= k.lastListCol; ++c)
            EXPECT_EQ(controls().open.cellColour(2, c),
                      k.closingTotal.count(c) ? kTotalColour : kWhite)
                << c;
        // Each fill ends on the row below the closing total line, column 7, painted white.
        EXPECT_EQ(current(/*openList=*/true), "3,7");
        EXPECT_EQ(controls().open.cellColour(3, 7), kWhite);
        closeAll();
    }
}

// An order and a claim typed for RAMESH and saved by F5, the print declined: the header and
// the customer emptied for the next one, the next number drawn, the focus in the date box, the
// tax box back at the settings' per cent; the previous-dues boxes keep the last customer's
// balance; the grid's first empty row's first cell white, the cursor left where the typing
// left it; the open list refilled with the saved one.
TEST_F(OrderStateSweep, ASaveClearsTheOrderAndTheClaimWindowsForTheNext)
{
    for (const Kind& k : kKinds) {
        if (k.mode == OrderWindow::Mode::Cancel)
            continue;  // it saves nothing
        SCOPED_TRACE(k.name);
        openKind(k);
        header("rame");
        typeLine("CR", "11", "A2", "1");
        const QString balance = controls().dueAmount.text();
        const QString side = controls().dueSide.text();
        ASSERT_EQ(side, "Cr.");
        messages->setDefaultAnswer(false);  // no print
        key(Qt::Key_F5);
        messages->setDefaultAnswer(true);
        EXPECT_EQ(controls().number.text(), "2");
        EXPECT_EQ(focus(), &controls().date);
        for (const char* empty : {"TXT_CU_NAME", "TXT_MOB", "TXTAD1", "TXtad2", "Txtad3", "TXT_MSG",
                                  "TXTNAME", "TXTDISP"})
            EXPECT_EQ(box(empty)->text(), "") << empty;
        EXPECT_EQ(controls().tax.text(), "5");
        EXPECT_EQ(controls().total.text(), "");
        EXPECT_EQ(controls().dueAmount.text(), balance);
        EXPECT_EQ(controls().dueSide.text(), side);
        EXPECT_EQ(cell(1, 1), "");
        EXPECT_EQ(cell(1, 4), "");
        EXPECT_EQ(grid()->cellColour(2, 1), kWhite);
        if (k.kind == &entry::kOrderKind) {
            EXPECT_EQ(current(), "2,1");
        }
        EXPECT_EQ(openCell(1, 3), "1");
        EXPECT_EQ(openCell(2, 4), "TOTAL ITEM = 1");
        closeAll();
    }
}

// The cursor moved back onto a typed line before F5: the clearing empties the lines under it and
// leaves it there, in the order and the claim window alike.
TEST_F(OrderStateSweep, ASaveLeavesTheItemCursorWhereItStood)
{
    for (const Kind& k : kKinds) {
        if (k.mode == OrderWindow::Mode::Cancel)
            continue;
        SCOPED_TRACE(k.name);
        openKind(k);
        header("rame");
        typeLine("CR", "11", "A2", "1");
        grid()->setFocus();
        grid()->setCurrentCell(1, 3);
        messages->setDefaultAnswer(false);  // no print
        key(Qt::Key_F5);
        messages->setDefaultAnswer(true);
        ASSERT_EQ(controls().number.text(), "2");
        EXPECT_EQ(cell(1, 1), "");
        EXPECT_EQ(current(), "1,3");
        EXPECT_EQ(grid()->cellColour(1, 3), kWhite);
        closeAll();
    }
}

// The only open order (or claim) recalled, its line deleted by F7 and saved by F5: the list's
// fill finds nothing. The claim's list empties itself first and shows nothing; the order's
// shows no line either (see below).
TEST_F(OrderStateSweep, AFillThatFindsNothingLeavesNoOpenLineListed)
{
    for (const Kind& k : kKinds) {
        if (k.mode == OrderWindow::Mode::Cancel)
            continue;
        SCOPED_TRACE(k.name);
        storeOne(k, 1);
        openKind(k);
        ASSERT_EQ(openCell(1, 3), "1");
        controls().number.setFocus();
        retype("1");
        messages->answer(false);  // the slip
        enter();
        grid()->setFocus();
        grid()->setCurrentCell(1, 1);
        key(Qt::Key_F7);
        ASSERT_EQ(cell(1, 1), "");
        key(Qt::Key_F5);
        EXPECT_EQ(controls().number.text(), "1");
        // The order's fill that finds nothing would leave the emptied order on the list as
        // open: an order no longer stored is never offered to the counter.
        for (int r : {1, 2})
            for (int c = 1; c <= k.lastListCol; ++c)
                EXPECT_EQ(openCell(r, c), "") << r << "," << c;
        closeAll();
    }
}

// An open order recalled in the cancellation window and cancelled on Yes: nothing more is
// told, the grid and the boxes keep the recalled order, the open list is not refilled.
TEST_F(OrderStateSweep, ACancelledOrderStaysOnTheScreenAndInTheOpenListUntilTheNextLoad)
{
    storeOrder(8, {1, 2});
    openKind(kKinds[1]);
    ASSERT_EQ(openCell(1, 3), "8");
    controls().number.setFocus();
    retype("8");
    messages->answer(true);  // CANCEL ORDER
    enter();
    EXPECT_EQ(shown(), QStringList{"CANCEL ORDER"});
    EXPECT_EQ(rowCount(file, "KOT", "KOT_NO = 8 AND BLR = 2"), 2);
    EXPECT_EQ(controls().number.text(), "8");
    EXPECT_EQ(controls().name.text(), "RAMESH");
    EXPECT_EQ(cell(1, 1), "L1");
    EXPECT_EQ(cell(2, 1), "L2");
    EXPECT_EQ(cell(1, 4), "1");
    EXPECT_EQ(openCell(1, 3), "8");
    EXPECT_EQ(openCell(3, 4), "TOTAL ITEM = 2");
}

}  // namespace
}  // namespace lekha::test
