// The sale entry window driven by keys: opening, the header, the customer, the bill sundries,
// the payment modes, clearing for the next bill and quitting.
#include "ui/entry/sale_window.h"
#include "ui/entry/open_document.h"

#include "engine/entry/entry_type_left.h"
#include "support/code_masters.h"
#include "support/deleted_masters.h"
#include "support/master_waits.h"
#include "support/test_settings.h"
#include "ui/dialogs/bill_information_dialog.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/kit/date_box.h"
#include "ui/kit/grid.h"
#include "ui/masters/code_master_window.h"
#include "ui/shell/menu_tree.h"

#include <QDate>
#include <QLabel>
#include <QRadioButton>

namespace lekha::test {
namespace {

using ui::Grid;
using ui::SaleWindow;

// Common base of the sale tests. It only holds the window pointer and opens nothing by itself,
// because the window fills its lists and reads settings such as the fixed customer as it opens. A
// test therefore stores its accounts, products, codes and settings first and calls openSale()
// last; what is added later is missing from the lists until the window is opened again.
class SaleEntry : public EntryWindowTest {
protected:
    SaleWindow* sale = nullptr;

    // Activation follows opening because the tests send keys to whatever box has the focus. Each
    // call overwrites sale, so loops that open a window per case close the old one and flush its
    // deletion before they come back here.
    void openSale()
    {
        sale = SaleWindow::open();
        activate(sale);
    }
};

TEST_F(SaleEntry, TransactionSaleOpensTheWindowForTheNextBill)
{
    addStockProduct("Rice", 20);
    addAccount("RAVI STORES", "Sundry Debtors");
    storeEarlier(entry::kSaleKind, 41, "RAVI STORES", {"Rice"});
    // The stored bill shown and closed first: the menu's ADD still draws the next number.
    ASSERT_NE(ui::openDocument(entry::kSaleKind, 41), nullptr);
    // With the window of bill 41 gone, the find() after the menu command can only return the
    // window the command opened. The highest stored number is 41, so the new bill must show 42.
    ui::Windows::closeAll();
    ASSERT_EQ(ui::runCommand("BLAD"), ui::CommandResult::Opened) << "Transaction > Sale > ADD";
    sale = ui::Windows::find<SaleWindow>();
    ASSERT_NE(sale, nullptr);
    activate(sale);
    EXPECT_EQ(sale->windowTitle(), "SALE ENTRY STSTEM");
    EXPECT_EQ(sale->objectName(), "FRMNKOTO");
    EXPECT_EQ(ctl().number->text(), "42");
    EXPECT_FALSE(ctl().number->isEnabled());
    EXPECT_EQ(focusName(), "txtdt");
    EXPECT_EQ(ctl().date->dateText(), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_EQ(sale->document().header.date, QDate::currentDate());
    // cell() with two arguments reads the item grid; the form with three takes the grid to read.
    // Column 0 holds the row numbers, which the item and payment grids show and the sundry grid
    // leaves blank.
    EXPECT_EQ(cell(104, 0), "104");
    EXPECT_EQ(cell(saleCtl().payments, 5, 0), "5");
    EXPECT_EQ(cell(ctl().sundries.grid, 1, 0), "") << "the sundry rows are not numbered";
    EXPECT_EQ(cell(0, 1), "DESCRIPTION");
}

TEST_F(SaleEntry, TheListsAreFilledAsTheWindowOpens)
{
    // The lists are compared entry by entry further down, so accounts already in the file would
    // break the exact match.
    test::deleteAccounts();
    addAccount("ALPHA TRADERS", "Sundry Debtors");
    addAccount("COMMISSION", "Income(Revenue)");
    addAccount("SBI", "Bank Accounts");
    // An account without a group, which the account master refuses to save.
    file.exec("INSERT INTO \"4ACCOUNT\" (NAME) VALUES ('NO GROUP')");
    addProduct(madeProduct(QStringLiteral("P2"), QStringLiteral("PEN")));
    addProduct(madeProduct(QStringLiteral("B1"), QStringLiteral("BOOK")));
    test::settings().PD_CODE_V_YN = "y";
    openSale();
    // Products come in name order, though PEN was stored before BOOK, and each one is followed by
    // its own code as a separate entry.
    EXPECT_EQ(entries(ctl().products), QStringList({"BOOK", "B1", "PEN", "P2"}))
        << "y lists codes as Y";
    // The payment modes start with a blank entry and then offer the bank account. SBI stands in
    // both lists, ALPHA TRADERS only among the customers, and COMMISSION and the account without a
    // group in neither, so the group decides where an account is offered.
    EXPECT_EQ(entries(ctl().payModes), QStringList({"  ", "SBI"}));
    EXPECT_EQ(entries(ctl().names), QStringList({"ALPHA TRADERS", "SBI"}));
    for (const char* hidden : {"List1", "List2", "tlist", "wlist", "SUNDLIST"})
        EXPECT_FALSE(list(hidden)->isVisible()) << hidden;
}

// The counterpart of a new bill, where the number box is locked: a bill shown from the file leaves
// its number open to the clerk, while the focus still starts in the date box.
TEST_F(SaleEntry, ASavedBillOpensWithTheBillNumberBoxEnabledAndTheDateFocused)
{
    addStockProduct("Rice", 20);
    addAccount("RAVI STORES", "Sundry Debtors");
    storeEarlier(entry::kSaleKind, 41, "RAVI STORES", {"Rice"});
    // The document kind passed in decides which window is opened, so the downcast holds for
    // kSaleKind. A null result stays null through the cast and is caught by the next line.
    sale = static_cast<SaleWindow*>(ui::openDocument(entry::kSaleKind, 41));
    ASSERT_NE(sale, nullptr);
    activate(sale);
    EXPECT_TRUE(ctl().number->isEnabled());
    EXPECT_EQ(ctl().number->text(), "41");
    EXPECT_EQ(focusName(), "txtdt") << "the bill's load ends in the date box";
}

TEST_F(SaleEntry, EnterInTheDateBoxSkipsWhatTheSettingsFix)
{
    addAccount("ALPHA TRADERS", "Sundry Debtors");
    addCodes(masters::CodeMaster::SaleType, {"GST SALE"});
    struct Case {
        int typeFixed, customerFixed;
        const char* focus;
    };
    // The date box leads to the first field the settings leave open. With type and customer both
    // fixed, that is the first cell of the item grid; with only the type fixed, the customer box;
    // with only the customer fixed, the sale type box.
    for (const Case& c : {Case{1, 1, "MF2"}, Case{1, 0, "TXTNAME"}, Case{0, 1, "txtclp"}}) {
        SCOPED_TRACE(testing::Message() << c.typeFixed << c.customerFixed);
        // The settings must be in place before the window opens, since the fixed texts are
        // expected in the boxes before any key is pressed.
        test::settings().d_SALE_TY_FIX = c.typeFixed;
        test::settings().d_SALE_TY_N_FIX = "GST SALE";
        test::settings().d_SALE_FIX = c.customerFixed;
        test::settings().d_SALE_N_FIX = "ALPHA TRADERS";
        openSale();
        EXPECT_EQ(ctl().type->text(), c.typeFixed ? "GST SALE" : "");
        EXPECT_EQ(ctl().party.name->text(), c.customerFixed ? "ALPHA TRADERS" : "");
        ASSERT_EQ(focusName(), "txtdt");
        enter();
        EXPECT_EQ(focusName(), c.focus);
        if (c.typeFixed && c.customerFixed) {
            EXPECT_EQ(ctl().items.grid->row(), 1);
            EXPECT_EQ(ctl().items.grid->col(), 1);
        }
        sale->newDocument();
        EXPECT_EQ(ctl().party.name->text(), c.customerFixed ? "ALPHA TRADERS" : "")
            << "the fixed customer comes back on every bill";
        sale->close();
        // A deferred delete normally waits for the event loop, which the test does not return to
        // between cases. Sending the event by hand destroys the closed window now, so the next
        // openSale() does not meet it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// All three keys share one effect: the locked number box is enabled and focused. The number stays
// 1, the next one in a file with no sale bills, which shows that F2 and F11 load nothing here.
TEST_F(SaleEntry, UpF2AndF11InTheDateBoxOnlyOpenTheBillNumberBox)
{
    for (Qt::Key k : {Qt::Key_Up, Qt::Key_F2, Qt::Key_F11}) {
        openSale();
        key(k);
        EXPECT_TRUE(ctl().number->isEnabled());
        EXPECT_EQ(focusName(), "txtkot") << "no recall, and the date's next field is not run";
        EXPECT_EQ(ctl().number->text(), "1");
        sale->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Up is a second way to unlock the number, this time from the order box. Enter then goes to the
// date rather than back to the order box, so the header is walked through again from its start.
TEST_F(SaleEntry, UpInTheOrderBoxOpensTheBillNumberBox)
{
    openSale();
    ASSERT_FALSE(ctl().number->isEnabled());
    ctl().code->setFocus();
    key(Qt::Key_Up);
    EXPECT_TRUE(ctl().number->isEnabled());
    EXPECT_EQ(focusName(), "txtkot");
    key(Qt::Key_Return);
    EXPECT_EQ(focusName(), "txtdt") << "Enter in the number box goes on to the date";
}

TEST_F(SaleEntry, AnUnlockedBillNumberBoxTakesTheFocusEachTimeTheDateIsLeft)
{
    openSale();
    ASSERT_FALSE(ctl().number->isEnabled());
    enter();
    ASSERT_NE(focusName(), "txtkot") << "locked: the date leads on to the bill";
    // The second call meets a box that is already enabled and focused and must leave it so;
    // unlocking is not a toggle.
    for (int twice = 0; twice < 2; ++twice) {
        sale->BILL_NO_UNLOCK();
        EXPECT_TRUE(ctl().number->isEnabled());
        EXPECT_EQ(focusName(), "txtkot");
    }
    // From here the enabled number box changes the path out of the date. The same Enter that led
    // on to the bill while the box was locked now stops at the number first.
    ctl().date->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(focusName(), "txtdt");
    enter();
    EXPECT_EQ(focusName(), "txtkot");
    EXPECT_EQ(ctl().number->text(), "1") << "the number is kept for the clerk to type over";
}

TEST_F(SaleEntry, TheCustomerListFollowsNamesHoldingWhatIsTyped)
{
    test::deleteAccounts();
    addAccount("ALPHA TRADERS", "Sundry Debtors");
    addAccount("BETA STORES", "Sundry Debtors");
    struct Case {
        const char* typed;
        const char* kept;
        const char* highlighted;
    };
    // Names match anywhere and without regard to case: "tra" is found inside ALPHA TRADERS. In
    // "trax" the x would leave no name matching, so that key is dropped; the text stays "tra" and
    // the highlight stays with it.
    for (const Case& c : {Case{"tra", "tra", "ALPHA TRADERS"}, Case{"STO", "STO", "BETA STORES"},
                          Case{"trax", "tra", "ALPHA TRADERS"}}) {
        openSale();
        ctl().party.name->setFocus();
        keys(c.typed);
        EXPECT_EQ(ctl().party.name->text(), c.kept) << c.typed;
        EXPECT_EQ(highlighted(ctl().names), c.highlighted) << c.typed;
        EXPECT_TRUE(ctl().names->isVisible());
        sale->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The window has one last match for all its lists: Down in the customer box lights the entry
// after the one the sale type, product, sundry or payment typing matched, and steps into the list.
TEST_F(SaleEntry, DownInTheCustomerBoxStartsAfterTheLastMatchOfAnyOfTheWindowsLists)
{
    // Every list gets at least three entries, so that the typed text can match one that is not
    // near the top. The accounts come last and must outnumber the matched position, as the entry
    // after it is looked up among the customers.
    addCodes(masters::CodeMaster::SaleType, {"A SALE", "B SALE", "C SALE", "D SALE"});
    addStockProduct("APPLE", 5);
    addStockProduct("BREAD", 5);
    addStockProduct("CHEESE", 5);
    addSundry("FREIGHT", "Additive", "Absolute", 10);
    addSundry("INSURANCE", "Additive", "Absolute", 10);
    addSundry("PACKING", "Additive", "Absolute", 10);
    for (const char* bank : {"B1 BANK", "B2 BANK", "B3 BANK"})
        addAccount(QString::fromLatin1(bank), QStringLiteral("Bank Accounts"));
    for (const char* name : {"ALPHA", "BETA", "DELTA", "EPSILON", "GAMMA"})
        addAccount(QString::fromLatin1(name), QStringLiteral("Sundry Debtors"));
    struct Case {
        const char* list;  // where the typing matched
        const char* at;    // the box typed into, or the grid typed on at row 1, column 1
        const char* typed;
    };
    for (const Case& c : {Case{"List2", "txtclp", "c"}, Case{"List1", "MF2", "ch"},
                          Case{"SUNDLIST", "MF6", "pa"}, Case{"tlist", "MF10", "b3"}}) {
        SCOPED_TRACE(c.list);
        openSale();
        // The two boxes are typed into directly. The grids need a current cell first, because a
        // key pressed on a cell is what opens their entry box.
        if (QByteArray(c.at).startsWith("MF"))
            onCell(c.at, 1, 1);
        else
            box(c.at)->setFocus();
        keys(c.typed);
        // What carries over is the position, not the text. If C SALE is entry 2 of the sale types,
        // counted from 0, Down in the customer box must light customer 3, whatever its name is.
        const int matched = int(entries(c.list).indexOf(highlighted(c.list)));
        // A match at position 0 or 1 would prove little, since it could not be told apart from a
        // window that starts near the top of its list regardless of the earlier typing.
        ASSERT_GE(matched, 2) << highlighted(c.list).toStdString();
        const QStringList names = entries(ctl().names);
        ASSERT_GT(names.size(), matched + 1);
        ctl().party.name->setFocus();
        key(Qt::Key_Down);
        EXPECT_TRUE(ctl().names->isVisible());
        EXPECT_EQ(highlighted(ctl().names), names[matched + 1]);
        EXPECT_EQ(focusName(), "wlist");
        sale->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(SaleEntry, TakingACustomerShowsTheBalanceBeforeThisBill)
{
    test::deleteAccounts();
    addAccount("ALPHA TRADERS", "Sundry Debtors", "9845012345", 200);
    const QDate yesterday = QDate::currentDate().addDays(-1);
    // The opening 200 counts as a debit: 200 + 1000 - 1500 = -300, shown as 300 with "Cr." beside
    // it. The 70 posted to BETA must stay out of the sum. Yesterday's date places the postings
    // before this bill.
    for (const auto& [account, debit, credit] :
         {std::tuple{"ALPHA TRADERS", 1000.0, 0.0}, std::tuple{"ALPHA TRADERS", 0.0, 1500.0},
          std::tuple{"BETA", 70.0, 0.0}}) {
        TestPosting p;
        p.account = QString::fromLatin1(account);
        p.date = yesterday;
        p.type = QStringLiteral("SALES");
        p.debit = debit;
        p.credit = credit;
        post(file, p);
    }
    openSale();
    ctl().party.name->setFocus();
    keys("alpha");
    enter();
    EXPECT_EQ(ctl().party.name->text(), "ALPHA TRADERS");
    EXPECT_EQ(ctl().party.address[0]->text(), "ALPHA TRADERS HOUSE");
    EXPECT_EQ(ctl().party.address[2]->text(), "TOWN");
    EXPECT_EQ(saleCtl().dueAmount->text(), "300");
    EXPECT_EQ(saleCtl().dueSide->text(), "Cr.");
    EXPECT_EQ(sale->document().party.previousBalance, 300);
    EXPECT_EQ(focusName(), "MF2") << "an account other than CASH goes on to the items";
}

TEST_F(SaleEntry, EveryWayOfTakingAnAccountFillsTheMobileNumber)
{
    test::deleteAccounts();
    addAccount("ALPHA TRADERS", "Sundry Debtors", "9845000001");
    addAccount("CASH", "Cash in Hands", "9845000002");
    struct Case {
        const char* how;
        const char* mobile;
        const char* focus;
    };
    // The last column shows where each account leads: CASH stops at the address, so the buyer's
    // details can be typed, while a customer with an account goes straight to the items.
    const Case cases[] = {
        {"typed", "9845000001", "MF2"},
        {"enter twice", "9845000001", "MF2"},  // the open list's first account
        {"list", "9845000002", "TXTAD1"},
        {"typed CASH", "9845000002", "TXTAD1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        openSale();
        ctl().party.name->setFocus();
        const QString how = c.how;
        if (how == "typed") {
            keys("alp");
            enter();
        } else if (how == "enter twice") {
            // The first Enter on the empty box only opens the list with its first account lit; the
            // second one takes that account.
            enters(2);
        } else if (how == "list") {
            // Down lights the entry after the last match, and in a new window that is the second
            // one. With ALPHA TRADERS and CASH in the file the list therefore yields CASH, not the
            // first account.
            key(Qt::Key_Down);
            ASSERT_EQ(focusName(), "wlist");
            enter();
        } else {
            keys("cash");
            enter();
        }
        EXPECT_EQ(ctl().sms.mobile->text(), c.mobile);
        EXPECT_EQ(focusName(), c.focus);
        sale->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The fixed customer's name stands in the box with nothing highlighted in the list: Enter finds
// the account by the name and lists it once more, whether the list was read before or not.
TEST_F(SaleEntry, ACustomerFoundByTheTypedNameIsListedAgainThoughListedAlready)
{
    test::deleteAccounts();
    addAccount("ALPHA TRADERS", "Sundry Debtors");
    addAccount("BETA STORES", "Sundry Debtors", "9845000002");
    test::settings().d_SALE_FIX = 1;
    test::settings().d_SALE_N_FIX = "BETA STORES";
    for (bool readBefore : {false, true}) {
        SCOPED_TRACE(readBefore ? "list read before" : "list not read before");
        openSale();
        if (readBefore) {
            // Only this round looks at the list before Enter. Both rounds must end with the same
            // three entries, so taking the customer may not depend on an earlier read.
            ASSERT_EQ(entries(ctl().names), QStringList({"ALPHA TRADERS", "BETA STORES"}));
        }
        ASSERT_EQ(highlighted(ctl().names), "");
        ctl().party.name->setFocus();
        enter();
        EXPECT_EQ(ctl().sms.mobile->text(), "9845000002") << "the account is taken";
        // The repeated entry is added at the end and not merged with the one already there. Code
        // that searches this list by name has to expect duplicates.
        EXPECT_EQ(entries(ctl().names),
                  QStringList({"ALPHA TRADERS", "BETA STORES", "BETA STORES"}));
        sale->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(SaleEntry, TheBillInformationFollowsTheCustomerWhenTheSettingShowsIt)
{
    test::settings().D_BILL_INFO_SHOW = 1;
    openSale();
    ctl().party.name->setFocus();
    keys("cash");
    enter();
    auto* info = ui::Windows::find<ui::BillInformationDialog>();
    ASSERT_NE(info, nullptr) << "also for the walk-in account";
    ASSERT_TRUE(info->isVisible());
    activate(info);
    // Activation is granted by the window system some time after it is asked for. The loop gives
    // it up to 50 times 5 ms, a quarter of a second, and stops as soon as the dialog is active;
    // without that, the Escape below could reach the sale window.
    for (int i = 0; i < 50 && QApplication::activeWindow() != info; ++i)
        QTest::qWait(5);
    info->box(1)->setFocus();
    // Leaving the dialog resumes the bill at the first item cell. Without the dialog the CASH
    // account would have led to the address box instead.
    key(Qt::Key_Escape);
    activate(sale);
    EXPECT_EQ(focusName(), "MF2");
    EXPECT_EQ(ctl().items.grid->row(), 1);
    EXPECT_EQ(ctl().items.grid->col(), 1);
}

TEST_F(SaleEntry, ANewCustomerFromTheAccountMasterComesBackIntoTheNameBox)
{
    openSale();
    ctl().party.name->setFocus();
    key(Qt::Key_F3);
    EXPECT_EQ(accountMasterWaitsFor(), masters::AccountCaller::Sale);
    // A fatal assertion inside a helper only returns from the helper. The macro makes the test
    // stop here too, rather than go on with an account that was never saved.
    ASSERT_NO_FATAL_FAILURE(saveNewAccount(
        "GAMMA AGENCIES", "sun", {{"TXTAD1", "4 MILL ROAD"}, {"TXTMOBILE", "9845000009"}}));
    activate(sale);
    EXPECT_EQ(ctl().party.name->text(), "GAMMA AGENCIES");
    EXPECT_EQ(ctl().party.address[0]->text(), "4 MILL ROAD");
    EXPECT_EQ(ctl().sms.mobile->text(), "9845000009");
    EXPECT_EQ(focusName(), "TXTAD1");
    // The name is added to the list exactly once, although the master and the name box both handle
    // it on the way back.
    EXPECT_EQ(entries(ctl().names).count("GAMMA AGENCIES"), 1);
    EXPECT_EQ(saleCtl().dueAmount->text(), "0");
    ctl().party.name->setFocus();
    enter();
    EXPECT_EQ(focusName(), "MF2") << "Enter moves on without reading the account again";
}

TEST_F(SaleEntry, OthersTakesATypedNameAndNothingOfTheAccountBefore)
{
    test::deleteAccounts();
    addAccount("ALPHA TRADERS", "Sundry Debtors", "9845000001");
    openSale();
    ctl().party.name->setFocus();
    keys("alpha");
    enter();
    ASSERT_EQ(ctl().sms.mobile->text(), "9845000001");
    // Switching to Others drops what was read from ALPHA TRADERS: the mobile number and the
    // balance go and the name box is ready for a new name. No list follows the typing any more,
    // since any name is accepted.
    QTest::mouseClick(ctl().party.others, Qt::LeftButton);
    EXPECT_EQ(focusName(), "TXTNAME");
    EXPECT_EQ(ctl().sms.mobile->text(), "") << "no SMS reaches the customer before";
    EXPECT_EQ(saleCtl().dueAmount->text(), "");
    keys("RAVI K");
    EXPECT_EQ(ctl().party.name->text(), "RAVI K");
    EXPECT_FALSE(ctl().names->isVisible());
    enter();
    EXPECT_EQ(focusName(), "TXTAD1");
    EXPECT_EQ(sale->document().party.kind, entry::PartyKind::Others);
    EXPECT_EQ(sale->document().party.name, "RAVI K");
}

TEST_F(SaleEntry, EscHidesTheOpenListAndAsksEveryTime)
{
    addAccount("ALPHA TRADERS", "Sundry Debtors");
    openSale();
    ctl().party.name->setFocus();
    keys("al");
    ASSERT_TRUE(ctl().names->isVisible());
    // The answer is set before the key, as the question is answered while Escape is still being
    // handled. With No the list is gone but the text, the focus and the window remain; with Yes
    // the second Escape closes the window.
    messages->answer(false);
    key(Qt::Key_Escape);
    EXPECT_FALSE(ctl().names->isVisible());
    EXPECT_EQ(shown(), QStringList{"DO WANT TO QUIT "});
    EXPECT_EQ(messages->entries().back().icon, ui::Messages::Icon::Question);
    EXPECT_EQ(ctl().party.name->text(), "al") << "Esc is never typed";
    EXPECT_EQ(focusName(), "TXTNAME");
    EXPECT_TRUE(sale->isVisible());
    messages->answer(true);
    key(Qt::Key_Escape);
    EXPECT_FALSE(sale->isVisible());
}

TEST_F(SaleEntry, ClearingForTheNextBillKeepsTheDateAndTheBillInformation)
{
    test::deleteAccounts();
    addAccount("ALPHA TRADERS", "Sundry Debtors", "9845000001");
    addAccount("CASH", "Cash in Hands");
    openSale();
    // A fixed past date, so that a date kept by the clearing can be told apart from one reset to
    // today.
    ctl().date->setDateText("05/03/2024");
    ctl().party.name->setFocus();
    keys("alpha");
    enter();
    for (int r = 1; r <= 3; ++r)  // three lines, as the item entry writes them
        for (int c = 1; c <= 11; ++c)
            ctl().items.grid->setText(r, c, QString("L%1C%2").arg(r).arg(c));
    // document() hands out a const reference, while the dialog edits the bill information in
    // place. The cast lets it write into the window's own document, which is read back below once
    // CH-7 is entered.
    ui::BillInformationDialog* info = ui::BillInformationDialog::open(
        const_cast<entry::BillInformation&>(sale->document().information), sale, [] {});
    activate(info);
    for (int i = 0; i < 50 && QApplication::activeWindow() != info; ++i)
        QTest::qWait(5);
    info->box(1)->setFocus();
    keys("CH-7");
    enter();
    ASSERT_EQ(sale->document().information.values[0], "CH-7") << focusName().toStdString();
    info->close();
    activate(sale);
    onCell(saleCtl().payments, 1, 1);
    enter();  // the box and the list
    enter();  // the blank entry's read finds nothing
    keys("ca");
    enter();
    keys("100");
    enter();
    ASSERT_EQ(cell(saleCtl().payments, 1, 1), "CASH");

    // One call has to clear the item lines, the payment row, the customer and the payment totals,
    // both in the boxes and in the document behind them. The date and the bill information are the
    // two things that must survive it.
    sale->newDocument();
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 11; ++c)
            EXPECT_EQ(cell(r, c), "") << r << "," << c;
    EXPECT_EQ(ctl().items.grid->cellColour(4, 1), QColor(Qt::white));
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(cell(saleCtl().payments, 1, c), "");
    for (const char* name : {"TXT_MOB", "TXTNAME", "TXTAD1", "TXTDUE_AMT", "TXTPAYMENT", "TXTDUES"})
        EXPECT_EQ(box(name)->text(), "") << name;
    EXPECT_EQ(sale->document().payment.PAY_TOT_VL, 0);
    EXPECT_EQ(sale->document().information.values[0], "CH-7");
    EXPECT_EQ(ctl().date->dateText(), "05/03/2024");
    EXPECT_EQ(sale->document().header.date, QDate(2024, 3, 5));
    EXPECT_EQ(focusName(), "txtdt");
}

TEST_F(SaleEntry, TheSaleTypeSetsTheTaxPathOfTheBill)
{
    addCodes(masters::CodeMaster::SaleType, {"GST SALE", "IGST-TAXINCL.", "igst lower"});
    struct Case {
        const char* typed;  // empty: Enter twice on the empty box
        const char* taken;
        const char* first;
        const char* second;
    };
    // Sale types match by their beginning, in either case, but the tax names follow the exact
    // spelling of the type taken. "igst-" takes IGST-TAXINCL. and shows IGST alone, while "igst
    // lower", in small letters, gets the CGST and SGST pair.
    const Case cases[] = {
        {"", "GST SALE", "CGST", "SGST"},
        {"igst-", "IGST-TAXINCL.", "IGST", ""},
        {"igst l", "igst lower", "CGST", "SGST"},  // the tax path compares with case
        {"gx", "GST SALE", "CGST", "SGST"},        // x begins no sale type and is refused
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The last sale type is remembered outside the window, so closing the window does not
        // forget it. Without this reset the type taken in one case would carry over into the next
        // one.
        entry::leaveEntryType(QString());  // each on a program just started
        openSale();
        ctl().type->setFocus();
        // The first Enter on the empty box shows the list with its first type lit and keeps the
        // focus; as no keys follow, the shared Enter below is the second one and takes that type.
        if (*c.typed == 0) {
            enter();
            EXPECT_TRUE(ctl().types->isVisible());
            EXPECT_EQ(highlighted(ctl().types), "GST SALE");
            EXPECT_EQ(focusName(), "txtclp");
        }
        keys(c.typed);
        enter();
        EXPECT_EQ(ctl().type->text(), c.taken);
        EXPECT_EQ(sale->document().header.saleType, c.taken);
        EXPECT_EQ(ctl().summary.firstTax->text(), c.first);
        EXPECT_EQ(ctl().summary.secondTax->text(), c.second);
        EXPECT_EQ(focusName(), "TXTCODE");
        EXPECT_FALSE(ctl().types->isVisible());
        sale->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    openSale();
    ctl().type->setFocus();
    key(Qt::Key_Up);
    EXPECT_EQ(focusName(), "TXTCODE");
    key(Qt::Key_Down);
    EXPECT_EQ(focusName(), "txtclp");
    key(Qt::Key_Down);
    EXPECT_EQ(focusName(), "List2");
    // Down entered the list below its first entry, so the first Up only moves to the top and the
    // second one leaves the list. A third would go on from the box to TXTCODE.
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    EXPECT_EQ(focusName(), "txtclp") << "Up on the first entry goes back to the box";
    EXPECT_FALSE(ctl().types->isVisible());
    key(Qt::Key_Down);
    enter();
    EXPECT_EQ(focusName(), "TXTCODE");
    QTest::mouseClick(ctl().items.barcode, Qt::LeftButton);
    EXPECT_EQ(focusName(), "MF2") << "a type taken from the list: Barcode leads to the lines";
}

TEST_F(SaleEntry, TheCustomerListsOtherKeysLeadToTheItems)
{
    addAccount("ALPHA TRADERS", "Sundry Debtors");
    openSale();
    ctl().party.name->setFocus();
    key(Qt::Key_Down);
    ASSERT_EQ(focusName(), "wlist");
    // A letter pressed in the open list is not a search: it closes the list and moves on to the
    // items without taking the lit account.
    keys("q");
    EXPECT_EQ(focusName(), "MF2");
    EXPECT_FALSE(ctl().names->isVisible());
    EXPECT_EQ(ctl().party.name->text(), "") << "the customer stays as it was";
    ctl().party.name->setFocus();
    key(Qt::Key_Down);
    // Answering No after Escape in the list also ends in the item grid. In the name box the same
    // answer leaves the focus where it was.
    messages->answer(false);
    key(Qt::Key_Escape);
    EXPECT_EQ(shown(), QStringList{"DO WANT TO QUIT "});
    EXPECT_FALSE(ctl().names->isVisible());
    EXPECT_EQ(focusName(), "MF2");
}

TEST_F(SaleEntry, EscAsksToQuitInTheBoxesThatQuitAndNoLeavesTheWindowAsItWas)
{
    addCodes(masters::CodeMaster::SaleType, {"GST SALE"});
    const struct {
        const char* name;
        bool asks;
    } controls[] = {
        {"txtdt", true},
        {"TXTAD1", true},
        {"TXTCODE", true},
        {"MF2", true},
        {"MF6", true},
        {"MF10", true},
        {"TXTDUES", true},
        // Esc is a character that begins no sale type; the paid box takes only Up.
        {"txtclp", false},
        {"TXTPAYMENT", false},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        openSale();
        // Messages of the case before would otherwise be counted with this one. The comparison is
        // exact: one question in the controls that ask, and none at all in the others.
        messages->clear();
        messages->answer(false);
        QWidget* w = find<QWidget>(c.name);
        w->setFocus();
        key(Qt::Key_Escape);
        EXPECT_EQ(shown(), c.asks ? QStringList{"DO WANT TO QUIT "} : QStringList());
        EXPECT_TRUE(sale->isVisible());
        EXPECT_EQ(focusName(), c.name);
        sale->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(SaleEntry, EscInTheSaleTypeBoxShowsTheListAndEntersNothing)
{
    addCodes(masters::CodeMaster::SaleType, {"GST SALE", "IGST SALE"});
    openSale();
    ctl().type->setFocus();
    keys("i");
    ASSERT_EQ(ctl().type->text(), "i");
    // The typing had opened the list, so it is hidden by hand; only then does its being visible
    // afterwards prove that Escape showed it.
    ctl().types->hide();
    key(Qt::Key_Escape);
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(ctl().types->isVisible());
    EXPECT_EQ(ctl().type->text(), "i");
    EXPECT_EQ(highlighted(ctl().types), "IGST SALE") << "the last matched entry again";
}

TEST_F(SaleEntry, ComingBackToTheWindowHidesItsListsAndPutsItBackInPlace)
{
    addAccount("ALPHA TRADERS", "Sundry Debtors");
    openSale();
    ctl().party.name->setFocus();
    keys("al");
    ASSERT_TRUE(ctl().names->isVisible());
    sale->move(300, 200);
    sale->resize(400, 300);
    // A second window has to take the activation first, since activating a window that is already
    // active changes nothing. Coming back is what hides the list and undoes the move and the
    // resize.
    QWidget other;
    other.show();
    activate(&other);
    activate(sale);
    EXPECT_FALSE(ctl().names->isVisible());
    // Whole-number division gives 1333 by 733 pixels, and it is the outer frame, title bar
    // included, that must have this size.
    EXPECT_EQ(sale->frameGeometry().size(), QSize(20000 / 15, 11000 / 15));
    EXPECT_EQ(sale->pos(), QPoint(0, 0));
}

TEST_F(SaleEntry, ClearingForARecallEmptiesTheEntryButKeepsTheNumber)
{
    openSale();
    sale->billSundrySaved("NONE");  // nothing of that name: the grid stays as it is
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 11; ++c)
            ctl().items.grid->setText(r, c, "x");
    ctl().sms.message->setText("THANK YOU");
    // Unlike newDocument(), this leaves the bill number and the SMS text alone and clears only the
    // entry. The colour is checked on row 6, the first one below the five filled rows.
    sale->clearForRecall();
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 11; ++c)
            EXPECT_EQ(cell(r, c), "") << r << "," << c;
    EXPECT_EQ(ctl().items.grid->cellColour(6, 1), QColor(255, 255, 200));
    EXPECT_EQ(ctl().number->text(), "1");
    EXPECT_EQ(ctl().sms.message->text(), "THANK YOU");
}

// Adds three sundries before the window opens, so that its list offers them. Their amounts differ
// widely, so a total shows which rows went into it: 1500 + 50 + 20 = 1570 for all three.
class SaleSundries : public SaleEntry {
protected:
    SaleSundries()
    {
        addSundry("PACKING", "Additive", "Absolute", 1500);
        addSundry("POSTAGE", "Additive", "Absolute", 50);
        addSundry("FREIGHT", "Additive", "Absolute", 20);
        openSale();
    }
    // Types a name on row `row` of the sundry grid and takes it.
    void takeSundry(int row, const char* typed)
    {
        // The typed text has to single out one sundry: "pa" and "po" do, while "p" alone would
        // take PACKING. Enter writes the lit name into the row together with the amount from the
        // master.
        onCell(ctl().sundries.grid, row, 1);
        keys(typed);
        enter();
    }
};

TEST_F(SaleSundries, TheNameColumnTakesOnlyWhatASundryBeginsWith)
{
    ctl().items.manual->setChecked(true);  // "Manual"
    struct Case {
        const char* typed;
        const char* kept;
        const char* highlighted;
    };
    // Here only the beginning of a name counts, unlike the customer list. In "pz" the z fits
    // neither PACKING nor POSTAGE and is dropped, so the box keeps "p". Every case writes to the
    // same row, and the last one leaves PACKING there, hence the 1500 checked after the loop.
    for (const Case& c :
         {Case{"p", "p", "PACKING"}, Case{"po", "po", "POSTAGE"}, Case{"pz", "p", "PACKING"}}) {
        onCell(ctl().sundries.grid, 1, 1);
        keys(c.typed);
        EXPECT_EQ(ctl().sundries.box->text(), c.kept) << c.typed;
        EXPECT_EQ(highlighted(ctl().sundries.list), c.highlighted) << c.typed;
        EXPECT_EQ(focusName(), "TEXT6");
        key(Qt::Key_Return);
        EXPECT_EQ(cell(ctl().sundries.grid, 1, 1), c.highlighted) << c.typed;
        EXPECT_FALSE(ctl().sundries.box->isVisible());
    }
    EXPECT_EQ(cell(ctl().sundries.grid, 1, 4), "1500");
    EXPECT_EQ(ctl().summary.netTotal->text(), "1,500.00");
}

TEST_F(SaleSundries, EnterOnAnAmountLeadsToTheNextRowsName)
{
    takeSundry(1, "pa");
    takeSundry(2, "po");
    takeSundry(3, "fr");
    onCell(ctl().sundries.grid, 3, 4);
    // The typed 25 replaces FREIGHT's own 20 for this bill only, and the sum follows at once: 1500
    // + 50 + 25 = 1575.
    keys("25");
    enter();
    EXPECT_EQ(cell(ctl().sundries.grid, 3, 4), "25");
    EXPECT_EQ(ctl().sundries.grid->row(), 4);
    EXPECT_EQ(ctl().sundries.grid->col(), 1);
    EXPECT_EQ(sale->document().totals.SNDNETTOT, 1575);
}

TEST_F(SaleSundries, AKeyOnTheMarkCellOpensTheBoxWithItAndEnterLeadsToTheAmount)
{
    takeSundry(1, "pa");
    onCell(ctl().sundries.grid, 1, 3);
    // The mark column accepts free text and is not searched. The 7 is stored as it stands and
    // leaves the amount of 1500 alone.
    keys("7");
    EXPECT_TRUE(ctl().sundries.box->isVisible());
    EXPECT_EQ(ctl().sundries.box->text(), "7");
    EXPECT_EQ(focusName(), "TEXT6");
    enter();
    EXPECT_EQ(cell(ctl().sundries.grid, 1, 3), "7") << "as typed";
    EXPECT_EQ(ctl().sundries.grid->row(), 1);
    EXPECT_EQ(ctl().sundries.grid->col(), 4);
    EXPECT_EQ(cell(ctl().sundries.grid, 1, 4), "1500");
}

TEST_F(SaleSundries, F7ClosesTheGapUpToTheFirstEmptyRow)
{
    struct Case {
        std::vector<int> rows;  // rows holding PACKING, POSTAGE, FREIGHT in turn
        int deleted;
        std::vector<QString> after;  // rows 1 to 4
    };
    // Rows move up only as far as the first empty one. In the second case POSTAGE moves from row 2
    // to row 1, row 3 is empty and ends the shift, and FREIGHT stays in row 4.
    const Case cases[] = {
        {{1, 2, 3}, 1, {"POSTAGE", "FREIGHT", "", ""}},
        {{1, 2, 4}, 1, {"POSTAGE", "", "", "FREIGHT"}},
        {{1, 2, 3}, 3, {"PACKING", "POSTAGE", "", ""}},
    };
    for (const Case& c : cases) {
        sale->newDocument();
        const char* names[] = {"pa", "po", "fr"};
        for (size_t i = 0; i < c.rows.size(); ++i)
            takeSundry(c.rows[i], names[i]);
        onCell(ctl().sundries.grid, c.deleted, 1);
        key(Qt::Key_F7);
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(cell(ctl().sundries.grid, r, 1), c.after[size_t(r - 1)])
                << c.deleted << " row " << r;
    }
    // The amounts move unchanged.
    sale->newDocument();
    takeSundry(1, "po");
    takeSundry(2, "pa");
    onCell(ctl().sundries.grid, 1, 1);
    // Removing POSTAGE brings PACKING up with its 1500, and the total drops from 1550 to 1500, so
    // it is worked out again after the rows have moved.
    key(Qt::Key_F7);
    EXPECT_EQ(cell(ctl().sundries.grid, 1, 4), "1500");
    EXPECT_EQ(cell(ctl().sundries.grid, 1, 2), "");
    EXPECT_EQ(sale->document().totals.SNDNETTOT, 1500);

    onCell(ctl().sundries.grid, 104, 1);
    keys("f");
    EXPECT_TRUE(ctl().sundries.grid->geometry().contains(ctl().sundries.box->geometry().center()))
        << "the box lies over the cell, scrolled into view";
    // Empties the box again, so that the "fr" typed next does not follow the f left from the check
    // of its position.
    key(Qt::Key_Backspace);
    takeSundry(104, "fr");
    EXPECT_EQ(cell(ctl().sundries.grid, 104, 1), "FREIGHT");
    onCell(ctl().sundries.grid, 104, 1);
    key(Qt::Key_F7);
    EXPECT_EQ(cell(ctl().sundries.grid, 104, 1), "");
    EXPECT_EQ(cell(ctl().sundries.grid, 1, 1), "PACKING") << "only row 104 goes";
}

TEST_F(SaleSundries, ANewSundryFromTheMasterArrivesInTheRowOfF3)
{
    onCell(ctl().sundries.grid, 2, 1);
    key(Qt::Key_F3);
    EXPECT_NE(ui::CodeMasterWindow::find(masters::CodeMaster::BillSundry), nullptr);
    // The row is remembered when F3 is pressed. The cursor now stands on row 5, but the saved
    // sundry must still land in row 2.
    onCell(ctl().sundries.grid, 5, 1);  // the grid's cursor moves on meanwhile
    // The name joins the list straight away, but the grid row is filled from the master, and
    // INSURANCE is stored there only further down. The second round, with the sundry stored, fills
    // in both the name and the amount.
    sale->billSundrySaved("INSURANCE");
    EXPECT_TRUE(entries(ctl().sundries.list).contains("INSURANCE"));
    EXPECT_EQ(cell(ctl().sundries.grid, 2, 1), "") << "not in the master yet: nothing is written";
    addSundry("INSURANCE", "Additive", "Absolute", 75);
    onCell(ctl().sundries.grid, 2, 1);
    key(Qt::Key_F3);
    onCell(ctl().sundries.grid, 5, 1);
    sale->billSundrySaved("INSURANCE");
    EXPECT_EQ(cell(ctl().sundries.grid, 2, 1), "INSURANCE");
    EXPECT_EQ(cell(ctl().sundries.grid, 2, 4), "75");
}

// Opens a window on a bill whose only charge is a PACKING of 1000, so each test can set its
// payments against a known net amount. One cash, one bank and one customer account cover the
// groups the payment list offers and one it does not.
class SalePayments : public SaleEntry {
protected:
    SalePayments()
    {
        test::deleteAccounts();
        addAccount("CASH", "Cash in Hands");
        addAccount("SBI", "Bank Accounts");
        addAccount("ALPHA TRADERS", "Sundry Debtors");
        addSundry("PACKING", "Additive", "Absolute", 1000);
        openSale();
        billOf1000();
    }
    // Kept apart from the constructor because newDocument() empties the sundries; a test that
    // clears the bill calls this again to get its 1000 back.
    void billOf1000()
    {
        onCell(ctl().sundries.grid, 1, 1);
        keys("pa");
        enter();
    }
    // The first Enter takes the lit account and moves to the amount, the second enters the amount
    // and updates the totals. The account text has to begin the name of a listed account,
    // otherwise its letters are dropped.
    void pay(int row, const char* account, const char* amount)
    {
        onCell(saleCtl().payments, row, 1);
        keys(account);
        enter();
        keys(amount);
        enter();
    }
};

TEST_F(SalePayments, AnAmountOnTheLastRowStaysThere)
{
    // Cash and bank take turns over the five rows, so 5 times 100 is paid and 500 of the 1000
    // stays due. The mode text names the account of each row in order, repeats included. After the
    // last row the cursor has no next row and returns to its account column.
    for (int r = 1; r <= 5; ++r)
        pay(r, r % 2 ? "ca" : "sb", "100");
    EXPECT_EQ(saleCtl().payments->row(), 5);
    EXPECT_EQ(saleCtl().payments->col(), 1);
    EXPECT_EQ(ctl().paid->text(), "500") << "the payments' total as a plain number";
    EXPECT_EQ(saleCtl().payTotal->text(), "500");
    EXPECT_EQ(ctl().payMode->text(), "CASH + SBI + CASH + SBI + CASH");
    EXPECT_EQ(ctl().dues->text(), "500");
    EXPECT_EQ(cell(saleCtl().payments, 5, 3), "Cash in Hands");
    EXPECT_TRUE(ctl().paid->isReadOnly());
    EXPECT_TRUE(ctl().dues->isReadOnly());
}

TEST_F(SalePayments, APaymentAboveTheBillIsRefusedAndNothingChanges)
{
    pay(1, "ca", "600");
    // 600 + 500 = 1100 is more than the bill of 1000. The check comes before anything is written:
    // the amount cell stays blank, and the paid total and the dues still count the 600 alone.
    pay(2, "sb", "500");
    EXPECT_EQ(shown(), QStringList{"PAYMENT SHOULD NOT MORE THAN BILL AMOUNT"});
    EXPECT_EQ(cell(saleCtl().payments, 2, 2), "");
    EXPECT_EQ(ctl().paid->text(), "600");
    EXPECT_EQ(ctl().dues->text(), "400");
    EXPECT_EQ(saleCtl().payments->row(), 2);
    EXPECT_EQ(saleCtl().payments->col(), 2) << "the cursor waits on the amount";
}

TEST_F(SalePayments, TheListOffersCashAndBankButWhateverAccountIsFoundPays)
{
    ctl().items.manual->setChecked(true);  // "Manual": the grid searches at once
    onCell(saleCtl().payments, 1, 1);
    // Each letter is refused in turn, as neither CASH nor SBI begins with it. ALPHA TRADERS exists
    // as an account but is not in this list.
    keys("alpha");  // no listed account begins with it
    EXPECT_EQ(saleCtl().paymentBox->text(), "");
    EXPECT_TRUE(shown().isEmpty());
    // A name no account has, the list's blank entry highlighted: nothing written and nothing
    // said; the grid takes the focus with the box and the list as they were.
    ctl().items.barcode->setChecked(true);  // "Barcode": the first key is not searched
    onCell(saleCtl().payments, 1, 1);
    keys("x");
    ASSERT_EQ(saleCtl().paymentBox->text(), "x");
    ASSERT_EQ(highlighted(ctl().payModes), "  ");
    enter();
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(cell(saleCtl().payments, 1, 1), "");
    EXPECT_EQ(focusName(), "MF10");
    EXPECT_TRUE(saleCtl().paymentBox->isVisible());
    EXPECT_TRUE(ctl().payModes->isVisible());
    key(Qt::Key_Backspace);
    ctl().items.manual->setChecked(true);
    // A name that was a payment mode when the list was filled, since moved to another group.
    moveAccount(QStringLiteral("SBI"), QStringLiteral("Sundry Debtors"));
    // The list still offers SBI, since it was filled before the move. The account itself is read
    // when it is taken, which is why column 3 shows the new group.
    onCell(saleCtl().payments, 1, 1);
    keys("sb");
    enter();
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(cell(saleCtl().payments, 1, 1), "SBI");
    EXPECT_EQ(cell(saleCtl().payments, 1, 3), "Sundry Debtors");
    EXPECT_EQ(saleCtl().payments->col(), 2);
}

// The dues are the net less the payment as paid, to whole rupees once, a half going up; an
// amount of 0 shows as typed in figures and ends the summed rows.
TEST_F(SalePayments, TheDuesComeOffThePaymentAsPaid)
{
    addSundry("ELEVEN TWENTY", "Additive", "Absolute", 1120);
    addSundry("FIVE THOUSAND", "Additive", "Absolute", 5000);
    addSundry("HALF RUPEE", "Additive", "Absolute", 1000.5);
    // The fixture's window opened before these three sundries were stored and does not list them,
    // so it is closed and a new one is opened.
    ui::Windows::closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    openSale();
    // Rounding comes once, after the subtraction: 5000 - 1250.5 = 3749.5 gives 3750, whereas
    // rounding the payment to 1251 first would give 3749. In the same way 1120 - 700.5 = 419.5
    // gives 420, 1000.5 - 500 = 500.5 gives 501, and 1000 - 999.5 = 0.5 gives 1.
    const struct {
        const char* sundry;
        const char* paid;
        const char* cell;
        const char* total;
        const char* dues;
    } cases[] = {
        {"fi", "1,250.5", "1,250.50", "1250.5", "3750"}, {"el", "700.50", "700.50", "700.5", "420"},
        {"ha", "500", "500.00", "500", "501"},           {"pa", "999.50", "999.50", "999.5", "1"},
        {"pa", "1000", "1,000.00", "1000", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paid);
        sale->newDocument();
        onCell(ctl().sundries.grid, 1, 1);
        keys(c.sundry);
        enter();
        pay(1, "sb", c.paid);
        EXPECT_EQ(cell(saleCtl().payments, 1, 2), c.cell);
        EXPECT_EQ(ctl().paid->text(), c.total);
        EXPECT_EQ(ctl().dues->text(), c.dues);
        // The row of 0 is shown but does not count: CASH does not join the mode text, and the
        // total and the dues stay as the first row left them.
        pay(2, "ca", "0");
        EXPECT_EQ(cell(saleCtl().payments, 2, 2), "0.00");
        EXPECT_EQ(ctl().paid->text(), c.total) << "a row of 0 ends the sum";
        EXPECT_EQ(ctl().payMode->text(), "SBI");
        EXPECT_EQ(ctl().dues->text(), c.dues);
        EXPECT_TRUE(shown().isEmpty());
    }
}

// A new account from the master joins the list and pays, whatever its group.
TEST_F(SalePayments, ANewAccountFromTheMasterJoinsTheListAndThePaymentModes)
{
    // The second account belongs to a group the list does not offer by itself. It is added all the
    // same, because it comes straight from the master.
    const struct {
        const char* name;
        const char* group;  // as typed in the master
        const char* shownGroup;
    } cases[] = {{"HDFC Bank", "ban", "Bank Accounts"},
                 {"RAVI STORES", "sundry d", "Sundry Debtors"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        openSale();
        onCell(saleCtl().payments, 1, 1);
        keys("ca");
        key(Qt::Key_Down);
        ASSERT_EQ(focusName(), "tlist");
        // F3 is pressed inside the payment list, so the master notes that the payment modes are
        // waiting, not the customer box. That decides where the saved name arrives.
        key(Qt::Key_F3);
        EXPECT_EQ(accountMasterWaitsFor(), masters::AccountCaller::SalePayMode);
        messages->clear();
        ASSERT_NO_FATAL_FAILURE(saveNewAccount(c.name, c.group));
        activate(sale);
        EXPECT_TRUE(shown().isEmpty());
        EXPECT_EQ(lastEntry(ctl().payModes), c.name);
        EXPECT_EQ(ctl().payMode->text(), c.name);
        EXPECT_EQ(focusName(), "TXTPAYMENT");
        EXPECT_EQ(cell(saleCtl().payments, 1, 1), "")
            << "the grid waits for the next Enter on an account";
        // The new account is the last match now, so Enter on the still empty cell opens the box
        // with its name. A second Enter writes it into the row with its group.
        onCell(saleCtl().payments, 1, 1);
        enter();
        EXPECT_EQ(saleCtl().paymentBox->text(), c.name);
        enter();
        EXPECT_EQ(cell(saleCtl().payments, 1, 1), c.name);
        EXPECT_EQ(cell(saleCtl().payments, 1, 3), c.shownGroup);
    }
}

// Up leads back through the payment boxes: from the dues to the paid total, from there to the
// payment modes, where it stays; nothing is asked and nothing changes on the way.
TEST_F(SalePayments, UpLeadsBackFromTheDuesToThePaidTotalAndOnToThePaymentModes)
{
    pay(1, "ca", "400");
    ASSERT_EQ(ctl().dues->text(), "600");
    // The last row is the end of the path: Up in the payment modes box keeps the focus there.
    const struct {
        const char* from;
        const char* to;
    } cases[] = {
        {"TXTDUES", "TXTPAYMENT"},
        {"TXTPAYMENT", "TXTPAYMOD"},
        {"TXTPAYMOD", "TXTPAYMOD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        messages->clear();
        box(c.from)->setFocus();
        key(Qt::Key_Up);
        EXPECT_EQ(focusName(), c.to);
        EXPECT_TRUE(shown().isEmpty());
        EXPECT_EQ(ctl().payMode->text(), "CASH");
        EXPECT_EQ(ctl().paid->text(), "400");
        EXPECT_EQ(ctl().dues->text(), "600");
    }
    // Two presses from the dues: on to the payment modes.
    ctl().dues->setFocus();
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    EXPECT_EQ(focusName(), "TXTPAYMOD");
}

TEST_F(SalePayments, DuesNeedACustomerAccount)
{
    struct Case {
        const char* customer;  // nullptr: typed with "Others"
        const char* paid;
        bool refused;
    };
    // Paying 600 leaves 400 due, which needs an account to be charged to; CASH and a name typed
    // under Others have none, so both are refused. Paid in full, CASH may be saved, and ALPHA
    // TRADERS may owe the 400.
    for (const Case& c : {Case{"cash", "600", true}, Case{nullptr, "600", true},
                          Case{"cash", "1000", false}, Case{"alpha", "600", false}}) {
        SCOPED_TRACE(c.customer ? c.customer : "Others");
        sale->newDocument();
        billOf1000();
        messages->clear();
        if (c.customer) {
            // The case before may have left Others selected, under which the typed name would not
            // be looked up as an account.
            ctl().party.account->setChecked(true);
            ctl().party.name->setFocus();
            keys(c.customer);
            enter();
        } else {
            QTest::mouseClick(ctl().party.others, Qt::LeftButton);
            keys("RAVI");
            enter();
        }
        pay(1, "ca", c.paid);
        onCell(saleCtl().payments, 2, 1);
        messages->answer(false);  // not saved: the next case starts afresh
        key(Qt::Key_F2);
        // Exactly one message is expected, so a refused bill must stop before the question whether
        // to save it.
        EXPECT_EQ(shown(), c.refused ? QStringList{"DUES NEED A CUSTOMER ACCOUNT"}
                                     : QStringList{"SAVE INVOICE"});
    }
}

}  // namespace
}  // namespace lekha::test
