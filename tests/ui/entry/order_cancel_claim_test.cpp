// The order cancel and warranty claim windows beside the order window: the cancel of a billed
// order, the customer list's Enter on a name found nowhere, the save of an emptied document,
// the open list's total colour and the print hand-shake.
#include "engine/entry/entry_lists.h"
#include "support/deleted_masters.h"
#include "support/process_books.h"
#include "support/test_settings.h"
#include "ui/entry/order_window_fixture.h"

namespace lekha::test {
namespace {

const QColor kBeige(239, 228, 170);

TEST_F(OrderWindowTest, TheCancelWindowCancelsABilledOrderAndTellsOnlyACancelledOne)
{
    // Order 4 billed into sale bill 57; order 9's first line cancelled, its second billed.
    storeOrder(4, {1, 2});
    billOrder(4, 57);
    storeOrder(9, {1, 2});
    file.exec(
        QStringLiteral("UPDATE %1 SET BLR = 2 WHERE KOT_NO = 9 AND SL = 1").arg(db::yt("KOT")));
    file.exec(QStringLiteral("UPDATE %1 SET BLR = 1, BILL_NO = 58 WHERE KOT_NO = 9 AND SL = 2")
                  .arg(db::yt("KOT")));
    const QStringList bill = tableRows(file, {"DSALE", "SALES", "SUND", "LEDGER"});
    struct Case {
        const char* number;
        QStringList shown;
        const char* stored;  // every line of the order afterwards
    };
    const std::vector<Case> cases = {
        {"4", {"CANCEL ORDER"}, "0|0|0|2|57|2024-06-15"},
        {"9", {entry::kOrderCancelled}, nullptr},
    };
    open(OrderWindow::Mode::Cancel);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const QStringList before = tableRows(file, {"KOT"});
        messages->clear();
        controls().number.setFocus();
        retype(QString::fromLatin1(c.number));
        messages->answer(true);
        enter();
        EXPECT_EQ(shown(), c.shown);
        if (!c.stored) {
            EXPECT_EQ(tableRows(file, {"KOT"}), before) << "nothing changes";
            continue;
        }
        EXPECT_EQ(queryRows(file.db(),
                            QStringLiteral("SELECT QTY, RATE, AMOUNT, BLR, BILL_NO, D_BILL_DT FROM "
                                           "%1 WHERE KOT_NO = ? ORDER BY SL")
                                .arg(db::yt("KOT")),
                            {QString::fromLatin1(c.number)}),
                  QStringList(2, QString::fromLatin1(c.stored)));
    }
    EXPECT_EQ(tableRows(file, {"DSALE", "SALES", "SUND", "LEDGER"}), bill)
        << "the sale bill is not touched";
}

// RAMESH taken first (dues 500 Cr.); then a typed fragment whose highlighted list entry names
// no account any more, Down into the list and Enter there.
TEST_F(OrderWindowTest, EnterInTheCustomerListOnANameFoundNowhereLooksUpTheWindowsOwnBox)
{
    struct Case {
        OrderWindow::Mode mode;
        const entry::OrderKind& kind;
        const char* typed;
        // What the name box and the mobile box show, and the dues, afterwards.
        const char* name;
        const char* mobile;
        const char* dues;
    };
    const std::vector<Case> cases = {
        // Neither the entry nor the typed text names an account: the dues of the name shown.
        {OrderWindow::Mode::Cancel, entry::kOrderCancelKind, "shy", "shy", "9845000000", "0 Dr."},
        {OrderWindow::Mode::Entry, entry::kClaimKind, "shy", "shy", "9845000000", "0 Dr."},
        {OrderWindow::Mode::Entry, entry::kOrderKind, "shy", "shy", "9845000000", "0 Dr."},
        // The typed text names an account: the cancel and claim windows take it; the order
        // window looks up its staff box's text, which names none, and shows the dues of the
        // account the name box names in any case.
        {OrderWindow::Mode::Cancel, entry::kOrderCancelKind, "zor", "ZOR", "9888", "40 Dr."},
        {OrderWindow::Mode::Entry, entry::kClaimKind, "zor", "ZOR", "9888", "40 Dr."},
        {OrderWindow::Mode::Entry, entry::kOrderKind, "zor", "zor", "9845000000", "40 Dr."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind.windowName) + " " + c.typed);
        test::deleteAccountsBut(
            {QStringLiteral("BALRAM"), QStringLiteral("RAMESH"), QStringLiteral("CASH")});
        for (const char* name : {"SHYAM", "ZORBA"}) {
            masters::Account a = newAccount(QString::fromLatin1(name));
            a.mobile = QStringLiteral("9777");
            storeAccount(a);
        }
        open(c.mode, c.kind);
        controls().name.setFocus();
        type("rames");
        enter();
        ASSERT_EQ(controls().dueAmount.text() + " " + controls().dueSide.text(), "500 Cr.");
        controls().name.setFocus();
        for (int i = 0; i < 8; ++i)
            key(Qt::Key_Backspace);
        type(QString::fromLatin1(c.typed));
        ASSERT_EQ(controls().name.text(), QString::fromLatin1(c.typed));
        key(Qt::Key_Down);
        QAbstractItemView* customers = list("List2");
        ASSERT_EQ(focus(), customers);
        const QString highlighted = customers->currentIndex().data().toString();
        ASSERT_FALSE(highlighted.isEmpty());
        // The highlighted entry goes from the master; a ZOR with a balance comes in unlisted.
        test::deleteAccount(highlighted);
        masters::Account zor = newAccount(QStringLiteral("ZOR"));
        zor.mobile = QStringLiteral("9888");
        zor.OP_BAL = 40;
        storeAccount(zor);
        enter();
        EXPECT_EQ(controls().name.text(), QString::fromLatin1(c.name));
        EXPECT_EQ(controls().mobile.text(), QString::fromLatin1(c.mobile));
        EXPECT_EQ(controls().dueAmount.text() + " " + controls().dueSide.text(),
                  QString::fromLatin1(c.dues));
        EXPECT_EQ(focus(), &controls().staff);
        ui::Windows::closeAll();
        test::deleteAccount(QStringLiteral("ZOR"));
    }
}

// A customer taken by Enter in the list or by the mobile number: the claim writes only what
// those steps read (the list: mobile, name, first address line and dues; the mobile: name and
// first address line), so the second and third address lines typed before stay, and after the
// mobile the dues too; Enter in the name box takes the whole account. The order takes the whole
// account by every way, so that no earlier customer's lines stay.
TEST_F(ClaimWindowTest, AListOrMobilePickWritesOnlyWhatItsStepReads)
{
    masters::Account mohan = newAccount(QStringLiteral("MOHAN"));
    mohan.add1 = QStringLiteral("M1 ROAD");
    mohan.add2 = QStringLiteral("M2 LANE");
    mohan.add3 = QStringLiteral("M3 TOWN");
    mohan.mobile = QStringLiteral("9845111111");
    mohan.OP_BAL = 1500.5;
    storeAccount(mohan);
    enum class By { List, Mobile, NameBox };
    const struct {
        const entry::OrderKind& kind;
        By by;
        const char* lines[2];  // TXtad2, Txtad3 afterwards
        const char* dues;
    } cases[] = {
        {entry::kClaimKind, By::List, {"KEPT2", "KEPT3"}, "1500.5 Dr."},
        {entry::kClaimKind, By::Mobile, {"KEPT2", "KEPT3"}, " "},
        {entry::kClaimKind, By::NameBox, {"M2 LANE", "M3 TOWN"}, "1500.5 Dr."},
        {entry::kOrderKind, By::List, {"M2 LANE", "M3 TOWN"}, "1500.5 Dr."},
        {entry::kOrderKind, By::Mobile, {"M2 LANE", "M3 TOWN"}, "1500.5 Dr."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind.windowName) + " by " + std::to_string(int(c.by)));
        open(OrderWindow::Mode::Entry, c.kind);
        controls().address2.setFocus();
        type("KEPT2");
        controls().address3.setFocus();
        type("KEPT3");
        if (c.by == By::Mobile) {
            controls().mobile.setFocus();
            type("9845111111");
            enter();
            EXPECT_EQ(focus(), grid()) << "on to the item grid";
        } else {
            controls().name.setFocus();
            type("moh");
            if (c.by == By::List) {
                key(Qt::Key_Down);  // into the list, past MOHAN
                key(Qt::Key_Up);
                ASSERT_EQ(controls().customers.highlightedText(), "MOHAN");
            }
            enter();
        }
        EXPECT_EQ(controls().name.text(), "MOHAN");
        EXPECT_EQ(controls().address1.text(), "M1 ROAD");
        EXPECT_EQ(controls().address2.text(), QString::fromLatin1(c.lines[0]));
        EXPECT_EQ(controls().address3.text(), QString::fromLatin1(c.lines[1]));
        EXPECT_EQ(controls().mobile.text(), "9845111111");
        EXPECT_EQ(controls().dueAmount.text() + " " + controls().dueSide.text(),
                  QString::fromLatin1(c.dues));
        ui::Windows::closeAll();
    }
}

// A recalled order or claim whose lines the user deleted with F7, saved with F5.
TEST_F(ClaimWindowTest, AnEmptiedOrderOrClaimSavedLeavesTheStoreAndTheWindowForTheNext)
{
    struct Case {
        const entry::OrderKind& kind;
        const char* table;
        const char* recallQuestion;
    };
    const std::vector<Case> cases = {
        {entry::kClaimKind, "KOT_WR", "PRINT WARRANTY INVOICE"},
        {entry::kOrderKind, "KOT", "PRINT ORDER"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        for (qint64 n : {1, 2})
            test::storeOrder(c.kind, {n, kOrderDay, QStringLiteral("RAMESH")},
                             {{"CROWN"}, {"BRIDGE"}});
        open(OrderWindow::Mode::Entry, c.kind);
        controls().number.setFocus();
        retype("1");
        messages->answer(false);
        enter();
        ASSERT_EQ(cell(2, 1), "BRIDGE");
        grid()->setFocus();
        grid()->setCurrentCell(1, 1);
        key(Qt::Key_F7);
        key(Qt::Key_F7);
        ASSERT_EQ(cell(1, 1), QString());
        messages->clear();
        key(Qt::Key_F5);
        EXPECT_EQ(shown(), QStringList()) << "nothing asked";
        EXPECT_EQ(rowCount(file, c.table, QStringLiteral("KOT_NO = 1")), 0);
        EXPECT_EQ(rowCount(file, c.table, QStringLiteral("KOT_NO = 2")), 2);
        EXPECT_EQ(controls().number.text(), "3");
        EXPECT_EQ(controls().name.text(), QString());
        EXPECT_EQ(openCell(1, 3), "2") << "the emptied one is no longer listed";
        EXPECT_EQ(focus(), &controls().date);
        ui::Windows::closeAll();
    }
}

// Orders 5 (two lines) and 7 (one): the list walked across its total rows by the arrow keys.
TEST_F(OrderWindowTest, TheCancelWindowsOpenListKeepsItsTotalColourWhereTheCursorLeaves)
{
    storeOrder(5, {1, 2});
    storeOrder(7, {1});
    open(OrderWindow::Mode::Cancel);
    Grid* list = &controls().open;
    list->setFocus();
    list->setCurrentCell(3, 1);
    for (int col = 1; col < 9; ++col)
        key(Qt::Key_Right);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    for (int col = 9; col > 1; --col)
        key(Qt::Key_Left);
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    struct Row {
        int row;
        std::vector<int> beige;  // the rest white
    };
    const std::vector<Row> rows = {{3, {1, 2, 3, 4, 5, 9}}, {4, {}}, {5, {1, 2, 3, 4, 5, 6, 7, 9}}};
    for (const Row& r : rows)
        for (int col = 1; col <= 9; ++col) {
            const bool beige = std::find(r.beige.begin(), r.beige.end(), col) != r.beige.end();
            EXPECT_EQ(list->cellColour(r.row, col), beige ? kBeige : QColor(Qt::white))
                << r.row << "," << col;
        }
}

// Another window's save left the hand-shake up: the slip of a recall readies the window.
TEST_F(ClaimWindowTest, ASlipPrintedWithTheHandShakeUpClearsTheWindowAndPutsItDown)
{
    struct Case {
        const entry::OrderKind& kind;
        const char* next;
    };
    const std::vector<Case> cases = {{entry::kClaimKind, "5"}, {entry::kOrderKind, "5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.windowName);
        test::storeOrder(c.kind, {4, kOrderDay, QStringLiteral("RAMESH")}, {{"CROWN"}, {"BRIDGE"}});
        open(OrderWindow::Mode::Entry, c.kind);
        output.previewed.clear();
        test::marks().BILL_PRINT_STATE = true;
        controls().number.setFocus();
        retype("4");
        messages->answer(true);
        enter();
        EXPECT_EQ(shown(), QStringList{QString::fromLatin1(c.kind.recallQuestion)});
        EXPECT_EQ(output.previewed.size(), 1u);
        EXPECT_EQ(cell(1, 1), QString());
        EXPECT_EQ(controls().name.text(), QString());
        EXPECT_EQ(controls().number.text(), QString::fromLatin1(c.next));
        EXPECT_EQ(focus(), &controls().date);
        EXPECT_FALSE(test::marks().BILL_PRINT_STATE);
        test::marks().BILL_PRINT_STATE = false;
        messages->clear();
        ui::Windows::closeAll();
    }
}

struct WindowOf {
    OrderWindow::Mode mode;
    const entry::OrderKind& kind;
};
const WindowOf kOrderWindows[] = {{OrderWindow::Mode::Entry, entry::kOrderKind},
                                  {OrderWindow::Mode::Cancel, entry::kOrderCancelKind},
                                  {OrderWindow::Mode::Entry, entry::kClaimKind}};

TEST_F(OrderWindowTest, TheItemGridsCurrentCellTurnsWhiteWhenTheGridLosesTheFocus)
{
    for (const WindowOf& w : kOrderWindows) {
        SCOPED_TRACE(w.kind.windowName);
        open(w.mode, w.kind);
        grid()->setFocus();
        grid()->setCurrentCell(2, 3);
        ASSERT_EQ(grid()->cellColour(2, 3), QColor(255, 100, 100));
        QTest::mouseClick(&controls().message, Qt::LeftButton);
        ASSERT_EQ(focus(), &controls().message);
        EXPECT_EQ(grid()->cellColour(2, 3), QColor(Qt::white));
        ui::Windows::closeAll();
    }
}

TEST_F(OrderWindowTest, TheOpenListNumbersTheRowsItsWindowNumbers)
{
    struct Case {
        WindowOf window;
        const char* row105;
    };
    // Each window's load numbers the rows 1 to 4999 of its 5000.
    const Case cases[] = {
        {kOrderWindows[0], "105"}, {kOrderWindows[1], "105"}, {kOrderWindows[2], "105"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.kind.windowName);
        open(c.window.mode, c.window.kind);
        EXPECT_EQ(openCell(104, 0), "104");
        EXPECT_EQ(openCell(105, 0), QString::fromLatin1(c.row105));
        EXPECT_EQ(openCell(4999, 0), "4999");
        ui::Windows::closeAll();
    }
}

// No staff made yet: the first Enter in the empty staff box says so and the clerk goes on.
TEST_F(OrderWindowTest, EnterInTheStaffBoxWithNoStaffMadeTellsItAndGoesOnToTheGrid)
{
    test::deleteCodes(masters::CodeMaster::District);
    for (const WindowOf& w : kOrderWindows) {
        SCOPED_TRACE(w.kind.windowName);
        open(w.mode, w.kind);
        messages->clear();
        controls().staff.setFocus();
        enter();
        EXPECT_EQ(shown(), QStringList{QString::fromLatin1(entry::kNoStaff)});
        EXPECT_EQ(focus(), grid());
        EXPECT_EQ(grid()->row(), 1);
        EXPECT_EQ(grid()->col(), 1);
        EXPECT_EQ(controls().staff.text(), QString());
        ui::Windows::closeAll();
    }
}

// The number, mobile and first address boxes of each window turn red with the focus and white
// again at the first key typed into them.
TEST_F(OrderWindowTest, TheNumberMobileAndAddressBoxesTurnWhiteAtTheFirstKeyTyped)
{
    struct Case {
        const char* box;
        const char* typed;
    };
    const Case cases[] = {{"txtkot", "5"}, {"TXT_MOB", "9"}, {"TXTAD1", "M"}};
    for (const WindowOf& w : kOrderWindows) {
        open(w.mode, w.kind);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(w.kind.windowName) + " " + c.box);
            QLineEdit* b = box(c.box);
            b->setFocus();
            ASSERT_EQ(focusName(), c.box);
            EXPECT_EQ(ui::FocusPaint::colour(b), QColor(255, 100, 100)) << "with the focus";
            QTest::keyClick(b, Qt::Key_End);
            type(QString::fromLatin1(c.typed));
            EXPECT_EQ(ui::FocusPaint::colour(b), QColor(Qt::white)) << "after a key";
        }
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A recalled order leaves the item grid on the last cell it wrote, the HSN code of the order's
// last line: Tab into the grid lands there and a key typed goes into that cell.
TEST_F(OrderWindowTest, ARecalledOrderLeavesTheGridOnItsLastLinesHsnCode)
{
    struct Case {
        qint64 number;
        int lastRow;
        const char* firstItem;
    };
    storeOrder(5, {1, 2, 3});
    storeOrder(7, {4});
    const Case cases[] = {{5, 3, "L1"}, {7, 1, "L4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        open();
        controls().number.setFocus();
        retype(QString::number(c.number));
        messages->clear();
        messages->answer(false);  // PRINT ORDER
        enter();
        ASSERT_EQ(shown(), QStringList{"PRINT ORDER"});
        EXPECT_EQ(grid()->row(), c.lastRow);
        EXPECT_EQ(grid()->col(), 9);
        controls().dueSide.setFocus();
        key(Qt::Key_Tab);
        ASSERT_EQ(focus(), grid());
        EXPECT_EQ(grid()->row(), c.lastRow);
        EXPECT_EQ(grid()->col(), 9);
        keys("4");
        enter();
        EXPECT_EQ(cell(c.lastRow, 9), "4");
        EXPECT_EQ(cell(1, 1), QString::fromLatin1(c.firstItem));
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace lekha::test
