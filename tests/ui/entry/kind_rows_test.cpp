// What each entry window does with its sundry cells where the kinds' windows differ, a row per
// window: how the master's, a typed and a moved amount are written and netted.
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/entry_windows.h"
#include "ui/kit/grid.h"
#include "ui/kit/master_hand_back.h"

#include <QLabel>
#include <QTest>

#include <tuple>

namespace lekha::test {
namespace {

class KindRows : public EntryWindowTest {
protected:
    KindRows()
    {
        adminTypesLines();
        addSundry("PACKING", "Additive", "Absolute", 50);
    }
    // The window of `w`, active, with its sundry grid's cell (row, col) current.
    void openWindow(const EntryWindow& w)
    {
        masterOpeningsInBatchRows();
        activate(w.open());
    }
    QString sundry(int row, int col) const { return cell(ctl().sundries.grid, row, col); }
    // The sundry taken into `row` by the list's highlighted entry.
    void pickPacking(int row)
    {
        onCell(ctl().sundries.grid, row, 1);
        keys("pa");
        enter();
    }
    void typeSundryCell(int row, int col, const char* text)
    {
        onCell(ctl().sundries.grid, row, col);
        keys(QString::fromLatin1(text));
        enter();
    }
};

// An amount or a rate typed stands in its cell as typed, and the net counts it; the master's
// amount of an absolute sundry stands as its plain number where the window writes it, and F7
// moves the rows below up with their texts as they stood or with the rate and amount as plain
// numbers, each window as its own sundry routines say.
TEST_F(KindRows, EachWindowWritesItsSundryCellsAsItsOwnRoutinesSay)
{
    struct Row {
        const char* listed;       // an absolute sundry taken by the list's highlighted entry
        const char* net;          // with 1,250.50 typed over a second row
        const char* movedRate;    // the rate cell of an absolute row F7 moved up
        const char* movedAmount;  // its amount cell, typed 1,250.50
        const char* handedBack;  // the amount of a new absolute sundry of 250 the master hands back
        // The names take keys only after the item grid's F2 (or its row check) let them.
        bool namesAfterItemsF2 = false;
    };
    const Row rows[] = {
        {"50", "1,300.50", "", "1,250.50", "250"},       // sale
        {"", "1,250.50", "0", "1250.5", "250"},          // purchase
        {"50", "1,300.50", "0", "1250.5", "250"},        // sales return
        {"50", "1,300.50", "", "1,250.50", "250"},       // purchase return
        {"", "1,250.50", "", "1,250.50", ""},            // stock journal in
        {"50", "1,300.50", "0", "1250.5", "250", true},  // breakage and expiry
    };
    int n = 0;
    for (const EntryWindow& w : kEntryWindows) {
        SCOPED_TRACE(w.window);
        const Row& r = rows[n];
        openWindow(w);
        if (r.namesAfterItemsF2) {
            onItems(1, 1);
            key(Qt::Key_F2);
        }
        pickPacking(1);
        EXPECT_EQ(sundry(1, 1), "PACKING");
        EXPECT_EQ(sundry(1, 2), "");
        EXPECT_EQ(sundry(1, 4), QLatin1String(r.listed));
        pickPacking(2);
        typeSundryCell(2, 4, "1,250.50");
        EXPECT_EQ(sundry(2, 4), "1,250.50");
        EXPECT_EQ(ctl().summary.netTotal->text(), QLatin1String(r.net));
        onCell(ctl().sundries.grid, 1, 1);
        key(Qt::Key_F7);
        EXPECT_EQ(sundry(1, 1), "PACKING");
        EXPECT_EQ(sundry(1, 2), QLatin1String(r.movedRate));
        EXPECT_EQ(sundry(1, 4), QLatin1String(r.movedAmount));
        EXPECT_EQ(sundry(2, 1), "");
        const QByteArray name = "CARTAGE " + QByteArray::number(++n);
        onCell(ctl().sundries.grid, 2, 1);
        sundryFromMaster(dynamic_cast<ui::MasterHandBack*>(window), name.constData(), 250, 2, 1);
        EXPECT_EQ(sundry(2, 1), QString::fromLatin1(name));
        EXPECT_EQ(sundry(2, 4), QLatin1String(r.handedBack));
        for (const char* rate : {"0", "-5", "abc"}) {
            typeSundryCell(1, 2, rate);
            EXPECT_EQ(sundry(1, 2), QLatin1String(rate));
        }
        ui::Windows::closeAll();
    }
}

// Backspace on a sundry's rate, mark or amount cell opens its box as a typed key does, in every
// window; on a name cell it opens nothing.
TEST_F(KindRows, BackspaceOnASundrysRateMarkOrAmountOpensItsBoxInEveryWindow)
{
    for (const EntryWindow& w : kEntryWindows) {
        SCOPED_TRACE(w.window);
        openWindow(w);
        for (int col = 1; col <= 4; ++col) {
            SCOPED_TRACE(col);
            onCell(ctl().sundries.grid, 1, col);
            key(Qt::Key_Backspace);
            const bool opens = col != 1;
            EXPECT_EQ(ctl().sundries.box->isVisible(), opens);
            EXPECT_EQ(focusName(), QLatin1String(opens ? "TEXT6" : "MF6"));
            EXPECT_EQ(ctl().sundries.box->text(), "") << "nothing typed: the box opens empty";
            if (opens)
                enter();  // the empty box closes
        }
        ui::Windows::closeAll();
    }
}

// "12" typed on sundry row 1's rate cell, then Backspace on its amount cell and "7" on its "%"
// cell, the box never closed by Enter: what each box opens on. The grid's Backspace hides the
// box left open over the rate and drops its "12", so the amount's box opens empty in every
// window. The sale and the sales return take the "%" cell's key as they take the rate's; the
// purchase, the purchase return, the stock journal in and the breakage and expiry entry drop it.
TEST_F(KindRows, AKeyOnASundrysValueCellOpensItsBoxAsEachWindowTakesIt)
{
    const struct {
        const char* afterBackspace;
        const char* afterMark;
    } rows[] = {
        {"", "7"},  // sale
        {"", ""},   // purchase
        {"", "7"},  // sales return
        {"", ""},   // purchase return
        {"", ""},   // stock journal in
        {"", ""},   // breakage and expiry
    };
    int n = 0;
    for (const EntryWindow& w : kEntryWindows) {
        SCOPED_TRACE(w.window);
        const auto& r = rows[n++];
        openWindow(w);
        onCell(ctl().sundries.grid, 1, 2);
        keys("12");
        ASSERT_EQ(ctl().sundries.box->text(), "12");
        onCell(ctl().sundries.grid, 1, 4);
        key(Qt::Key_Backspace);
        EXPECT_EQ(ctl().sundries.box->text(), QLatin1String(r.afterBackspace));
        EXPECT_EQ(focusName(), "TEXT6");
        onCell(ctl().sundries.grid, 1, 3);
        keys("7");
        EXPECT_EQ(ctl().sundries.box->text(), QLatin1String(r.afterMark));
        EXPECT_EQ(focusName(), "TEXT6");
        ui::Windows::closeAll();
    }
}

// "pa" typed on a sundry name cell of a window just opened, on row 1 and on row 3 (rows 1 and 2
// empty), and on row 3 after the item grid's F2: which rows' names take it. The sale's names
// take keys on any row; the other windows refuse a name below a row without a sundry with
// "INVALID SL.NO" and the row above's number; the breakage and expiry entry follows the item
// grid's row check instead, closed from the window's load until the item grid's F2 opens it.
TEST_F(KindRows, ASundryNameIsTakenOnTheRowsEachWindowsRowCheckOpens)
{
    const QString none;
    const QString two = QStringLiteral("INVALID SL.NO2");
    const struct {
        QString row1, row3, row3AfterItemsF2;  // what is told; empty: the name is taken
    } rows[] = {
        {none, none, none},                             // sale
        {none, two, two},                               // purchase
        {none, two, two},                               // sales return
        {none, two, two},                               // purchase return
        {none, two, two},                               // stock journal in
        {QStringLiteral("INVALID SL.NO0"), two, none},  // breakage and expiry
    };
    int n = 0;
    for (const EntryWindow& w : kEntryWindows) {
        SCOPED_TRACE(w.window);
        const auto& r = rows[n++];
        for (const auto& [row, f2, told] :
             {std::tuple{1, false, r.row1}, std::tuple{3, false, r.row3},
              std::tuple{3, true, r.row3AfterItemsF2}}) {
            SCOPED_TRACE(testing::Message() << "row " << row << (f2 ? " after F2" : ""));
            openWindow(w);
            if (f2) {
                onItems(1, 1);
                key(Qt::Key_F2);
            }
            messages->clear();
            onCell(ctl().sundries.grid, row, 1);
            keys("pa");
            if (told.isEmpty()) {
                EXPECT_EQ(shown(), QStringList{});
                EXPECT_EQ(ctl().sundries.box->text(), "pa");
                enter();
                EXPECT_EQ(sundry(row, 1), "PACKING");
            } else {
                EXPECT_EQ(shown(), (QStringList{told, told}));
                EXPECT_FALSE(ctl().sundries.box->isVisible());
                EXPECT_EQ(sundry(row, 1), "");
            }
            ui::Windows::closeAll();
        }
    }
}

// Esc answered No in the name column's box, with "ab" typed: the box keeps "ab"; where the
// window's Esc goes on as a typed key, the list the question hid shows again.
TEST_F(KindRows, EscAnsweredNoInASundrysNameBoxKeepsTheTextAndTheListAsEachWindowSays)
{
    addSundry("ABATEMENT", "Substractive", "Absolute", 10);
    const struct {
        bool listShown;
        bool namesAfterItemsF2 = false;
    } rows[] = {
        {false},       // sale
        {true},        // purchase
        {false},       // sales return
        {true},        // purchase return
        {true},        // stock journal in
        {true, true},  // breakage and expiry
    };
    int n = 0;
    for (const EntryWindow& w : kEntryWindows) {
        SCOPED_TRACE(w.window);
        const auto& r = rows[n++];
        openWindow(w);
        if (r.namesAfterItemsF2) {
            onItems(1, 1);
            key(Qt::Key_F2);
        }
        onCell(ctl().sundries.grid, 1, 1);
        keys("ab");
        ASSERT_EQ(ctl().sundries.box->text(), "ab");
        ASSERT_TRUE(ctl().sundries.list->isVisible());
        messages->clear();
        messages->answer(false);  // DO WANT TO QUIT
        key(Qt::Key_Escape);
        EXPECT_EQ(shown(), QStringList{"DO WANT TO QUIT "});
        EXPECT_EQ(ctl().sundries.box->text(), "ab");
        EXPECT_EQ(ctl().sundries.list->isVisible(), r.listShown);
        EXPECT_EQ(focusName(), "TEXT6");
        ui::Windows::closeAll();
    }
}

// "%" typed on row 5's amount opens the box over it; a click on row 6's name moves the cursor and
// leaves the box where it was laid. Esc on the grid, No to the question: the window only asks,
// the box is not laid again over the new cell, and the grid keeps the focus, in every window. The
// breakage and expiry entry's row check then refuses the key on a name below an empty item row.
TEST_F(KindRows, EscOnTheGridAfterAClickAwayFromAnOpenBoxOnlyAsks)
{
    const QStringList asked{"DO WANT TO QUIT "};
    const QStringList shownAfterEsc[] = {
        asked,                                  // sale
        asked,                                  // purchase
        asked,                                  // sales return
        asked,                                  // purchase return
        asked,                                  // stock journal in
        asked + QStringList{"INVALID SL.NO5"},  // breakage and expiry
    };
    int n = 0;
    for (const EntryWindow& w : kEntryWindows) {
        SCOPED_TRACE(w.window);
        const QStringList& told = shownAfterEsc[n++];
        openWindow(w);
        ui::Grid* mf6 = ctl().sundries.grid;
        auto cellRect = [&](int row, int col) {
            QRect r = mf6->visualRect(mf6->model()->index(row - 1, col));
            r.moveTopLeft(mf6->viewport()->mapTo(window, r.topLeft()));
            return r;
        };
        onCell(ctl().sundries.grid, 5, 4);
        keys("%");
        ASSERT_EQ(focusName(), "TEXT6");
        ASSERT_EQ(ctl().sundries.box->text(), "%");
        const QRect laid = ctl().sundries.box->geometry();
        ASSERT_EQ(laid, cellRect(5, 4));
        QTest::mouseClick(mf6->viewport(), Qt::LeftButton, {},
                          mf6->visualRect(mf6->model()->index(5, 1)).center());
        QCoreApplication::processEvents();
        ASSERT_EQ(mf6->row(), 6);
        ASSERT_EQ(mf6->col(), 1);
        ASSERT_EQ(focusName(), "MF6");
        messages->clear();
        messages->answer(false);  // DO WANT TO QUIT
        key(Qt::Key_Escape);
        EXPECT_EQ(shown(), told);
        EXPECT_EQ(focusName(), "MF6");
        EXPECT_EQ(mf6->row(), 6);
        EXPECT_EQ(mf6->col(), 1);
        EXPECT_FALSE(ctl().sundries.list->isVisible());
        EXPECT_NE(ctl().sundries.box->geometry(), cellRect(6, 1)) << "the box is not laid again";
        if (ctl().sundries.box->isVisible()) {
            EXPECT_EQ(ctl().sundries.box->geometry(), laid) << "a box left open stays where it was";
        }
        EXPECT_EQ(sundry(6, 1), "");
        ui::Windows::closeAll();
    }
}

// A rate or an amount typed over sundry row 1, rows 1 and 2 named: where the window's Enter
// leaves the grid's cursor. The sale, the purchase and the sales return move on from the rate
// to its amount and from the amount to the next row's name; the purchase return and the stock
// journal in end both on the first row without a sundry, where their sums leave the cursor;
// the breakage and expiry entry ends only the rate there.
TEST_F(KindRows, ARateOrAnAmountTypedOverASundryEndsWhereEachWindowsSumsLeaveIt)
{
    addSundry("FREIGHT", "Additive", "Percentage", 2);
    struct Cell {
        int row, col;
    };
    const struct {
        Cell afterRate, afterAmount;
        bool namesAfterItemsF2 = false;
    } rows[] = {
        {{1, 4}, {2, 1}},        // sale
        {{1, 4}, {2, 1}},        // purchase
        {{1, 4}, {2, 1}},        // sales return
        {{3, 1}, {3, 1}},        // purchase return
        {{3, 1}, {3, 1}},        // stock journal in
        {{3, 1}, {2, 1}, true},  // breakage and expiry
    };
    int n = 0;
    for (const EntryWindow& w : kEntryWindows) {
        SCOPED_TRACE(w.window);
        const auto& r = rows[n++];
        for (const auto& [col, typed, expected] :
             {std::tuple{2, "5", r.afterRate}, std::tuple{4, "250", r.afterAmount}}) {
            SCOPED_TRACE(col);
            openWindow(w);
            if (r.namesAfterItemsF2) {
                onItems(1, 1);
                key(Qt::Key_F2);
            }
            for (int row : {1, 2}) {
                onCell(ctl().sundries.grid, row, 1);
                keys(row == 1 ? "fr" : "pa");
                enter();
            }
            ASSERT_EQ(sundry(2, 1), "PACKING");
            typeSundryCell(1, col, typed);
            EXPECT_EQ(focusName(), "MF6");
            EXPECT_EQ(ctl().sundries.grid->row(), expected.row);
            EXPECT_EQ(ctl().sundries.grid->col(), expected.col);
            ui::Windows::closeAll();
        }
    }
}

// F3 on sundry row 1, then a key typed on row 3 before the master saves, and the cursor moved
// on to row 2 without a key: the master's new sundry lands in row 3, in every window. A
// percentage sundry of rate 0 shows "0" as its amount, handed back or picked in the box.
TEST_F(KindRows, ANewSundryFromTheMasterLandsInTheRowOfTheLastKeyTyped)
{
    const bool namesAfterItemsF2[] = {false, false, false, false, false, true};
    int n = 0;
    for (const EntryWindow& w : kEntryWindows) {
        SCOPED_TRACE(w.window);
        const bool f2 = namesAfterItemsF2[n];
        const QByteArray name = "PCT ZERO " + QByteArray::number(++n);
        openWindow(w);
        if (f2) {
            onItems(1, 1);
            key(Qt::Key_F2);
        }
        pickPacking(1);
        pickPacking(2);
        onCell(ctl().sundries.grid, 1, 1);
        key(Qt::Key_F3);
        auto* master = ui::CodeMasterWindow::find(masters::CodeMaster::BillSundry);
        ASSERT_NE(master, nullptr);
        master->close();
        addSundry(name.constData(), "Additive", "Percentage", 0);
        onCell(ctl().sundries.grid, 3, 1);
        key(Qt::Key_Backspace);
        onCell(ctl().sundries.grid, 2, 4);
        dynamic_cast<ui::MasterHandBack*>(window)->billSundrySaved(QString::fromLatin1(name));
        EXPECT_EQ(sundry(1, 1), "PACKING");
        EXPECT_EQ(sundry(2, 1), "PACKING");
        EXPECT_EQ(sundry(3, 1), QString::fromLatin1(name));
        for (int row : {3, 4}) {
            SCOPED_TRACE(row);
            if (row == 4) {
                onCell(ctl().sundries.grid, 4, 1);
                keys("pct");
                enter();
                ASSERT_TRUE(sundry(4, 1).startsWith("PCT ZERO"));
            }
            EXPECT_EQ(sundry(row, 2), "0");
            EXPECT_EQ(sundry(row, 3), "%");
            EXPECT_EQ(sundry(row, 4), "0");
        }
        ui::Windows::closeAll();
    }
}

}  // namespace
}  // namespace lekha::test
