/*
 * Drives the balance transfer window through its real widgets and checks the result in the year
 * tables. Each test builds a data file with year 4 in use and year 5 created from it, then opens
 * the window on that file. Where messages are scripted, the script is in place before the window
 * opens, so a click on transfer runs to its end and the texts shown can be compared as a whole
 * list. Amounts are then read back by SQL from tables whose names start with the year number.
 */
#include "ui/years/balance_transfer_window.h"

#include "engine/db/database.h"
#include "engine/years/balance_transfer.h"
#include "engine/years/year_creation.h"
#include "support/found.h"
#include "support/made_years.h"
#include "support/saved_bills.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/kit/messages.h"
#include "ui/years/year_list_box.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace lekha;
using namespace lekha::ui;
using lekha::test::TestDataFile;

namespace {

// Year 4 with an account and a product, and year 5 just created from it.
struct YearEnd : TestDataFile {
    // Runs before any window exists, since the window picks its target from the years already
    // there. A failed createYear is recorded with EXPECT_TRUE because gtest's ASSERT macros return
    // and cannot be used in a constructor.
    YearEnd()
    {
        test::changeCompany(
            4, [](config::CompanyDetails& c) { c.remarks = QStringLiteral("Year four"); });
        test::addAccount(*this, QStringLiteral("Ravi Traders"), 1000, 0);
        // With the opening 1000 debit, these two entries leave 1000 + 200 - 1500 = -300, so the
        // account must open the next year with 300 on the credit side.
        test::post(*this, {"Ravi Traders", test::kSaleDate, "JOURNAL", 1, 200, 0});
        test::post(*this, {"Ravi Traders", test::kSaleDate, "JOURNAL", 2, 0, 1500});
        test::MadeProduct soap = test::madeProduct(QStringLiteral("SOAP"), QStringLiteral("Soap"));
        soap.opening = 10;
        test::addProduct(soap);
        // Bought on a challan left unposted: stock, and nothing in the ledger above.
        test::storeTyped(entry::kPurchaseKind, {1, test::kSaleDate, QStringLiteral("Ravi Traders")},
                         {{"Soap", 5, 10, 0, 1}}, false);
        const db::Books books = test::workingBooks();
        EXPECT_TRUE(years::createYear(
                        books.inYear(4),
                        {QStringLiteral("01/04/2025"), QStringLiteral("31/03/2026"), QString()},
                        test::readValue(years::companyForNewYear(books, test::session())))
                        .created);
    }
};

// Waits until the window is active, because a widget's hasFocus() is true only in an active window
// and the keyboard tests depend on it.
struct OpenWindow {
    BalanceTransferWindow window;
    OpenWindow()
    {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    BalanceTransferWindow::Controls c() const { return window.controls(); }
};

}  // namespace

TEST(BalanceTransferWindow, CarriesIntoTheYearCreatedLastAndAsksAboutStock)
{
    YearEnd file;
    ASSERT_TRUE(file.ok());
    ScriptedMessagesScope messages;
    // The answer is queued ahead of the click, ready for the stock question that the transfer
    // asks.
    messages->answer(true);
    OpenWindow open;
    EXPECT_EQ(open.window.objectName(), "FRMBLTR");
    EXPECT_EQ(open.window.targetYear(), 5);
    EXPECT_TRUE(open.c().years.isVisible());

    open.c().openingBalance.setChecked(true);
    open.c().allMaster.setChecked(true);
    open.c().transfer.click();

    EXPECT_EQ(
        messages->texts(),
        QStringList({"PRODUCT WITH STOCK", " Stock Transfered Successfully", "DATA IS TRANSFERD"}));
    EXPECT_TRUE(messages->entries()[0].question);
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT OP_BAL_CR FROM \"5ACCOUNT\" WHERE NAME = "
                                         "'Ravi Traders'"))
                  .toDouble(),
              300);
    // The opening 10 plus the 5 and the 1 on the unposted challan line make 16, so stock counts
    // challans that the ledger does not.
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT OP_BAL FROM \"5SCHEEM\"")).toDouble(), 16);
}

TEST(BalanceTransferWindow, AChosenWorkingYearIsRefusedBeforeAnyQuestion)
{
    YearEnd file;
    ASSERT_TRUE(file.ok());
    ScriptedMessagesScope messages;
    OpenWindow open;
    auto* list = &open.c().years;
    list->setFocus();
    // Row 0 is year 4, the working year, and Return both selects it and closes the list.
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(open.window.targetYear(), 4);
    EXPECT_EQ(open.c().yearBox.text(), "Year four");
    EXPECT_FALSE(list->isVisible());

    open.c().allMaster.setChecked(true);
    open.c().transfer.click();
    // Comparing the whole list proves that the refusal is the only message, with no stock question
    // before it even though allMaster is ticked.
    EXPECT_EQ(messages->texts(), QStringList{QString::fromLatin1(years::kTargetIsWorkingYear)});
}

TEST(BalanceTransferWindow, EnterInTheEmptyBoxShowsTheListOnceThenGoesToTransfer)
{
    YearEnd file;
    ASSERT_TRUE(file.ok());
    OpenWindow open;
    auto* box = &open.c().yearBox;
    // The list is already showing when the window opens, so it is hidden first to let Enter bring
    // it back.
    open.c().years.hide();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(open.c().years.isVisible());
    // Focus has to stay in the box, otherwise the second Enter would not be a second press in the
    // same field.
    EXPECT_TRUE(box->hasFocus());
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(open.c().transfer.hasFocus());
}

TEST(BalanceTransferWindow, AYearCreatedWhileTheWindowIsOpenIsTheOneCarriedInto)
{
    YearEnd file;
    ASSERT_TRUE(file.ok());
    ScriptedMessagesScope messages;
    OpenWindow open;
    ASSERT_EQ(open.window.targetYear(), 5);
    const db::Books books = test::workingBooks();
    ASSERT_TRUE(
        years::createYear(books.inYear(5),
                          {QStringLiteral("01/04/2026"), QStringLiteral("31/03/2027"), QString()},
                          test::readValue(years::companyForNewYear(books, test::session())))
            .created);

    // Only opening balances are ticked, so no stock question comes up and no answer is scripted.
    open.c().openingBalance.setChecked(true);
    open.c().transfer.click();
    EXPECT_EQ(messages->texts(), QStringList{"DATA IS TRANSFERD"});
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT OP_BAL_CR FROM \"6ACCOUNT\" WHERE NAME = "
                                         "'Ravi Traders'"))
                  .toDouble(),
              300);
    // Year 5 stays empty although year 6 was created from it: the 300 came straight from year 4,
    // and the target moved from 5 to 6 after the window was opened.
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT COUNT(*) FROM \"5ACCOUNT\"")).toInt(), 0);
}
