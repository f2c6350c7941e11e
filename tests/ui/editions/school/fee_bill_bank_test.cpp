// The fee bill's bank and bank date boxes: their keys and their colour, the bank kept with the
// bill, recalled into them and printed on the fee receipt at the save and at REPRINT.

#include "ui/editions/school/fee_bill_window.h"

#include "engine/db/database.h"
#include "support/page_texts.h"
#include "support/recording_output.h"
#include "support/students.h"
#include "support/test_data_file.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/messages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace lekha;

namespace {

const QColor kPeach(255, 224, 192);

struct FeeBankTest : ::testing::Test {
    test::TestDataFile file;
    ui::ScriptedMessagesScope messages;
    test::RecordingOutput printer;
    std::unique_ptr<ui::FeeBillWindow> window;

    void SetUp() override
    {
        ASSERT_TRUE(file.ok());
        test::addCourseFees(QStringLiteral("BCA"), {{"ADMISSION", "N", "1000", "Y", ""}});
        test::addStudent(QStringLiteral("A12"), QStringLiteral("Anu Joseph"),
                         QStringLiteral("BCA"));
        openWindow();
    }
    void openWindow()
    {
        window = std::make_unique<ui::FeeBillWindow>();
        window->setPrintOutput(&printer);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    const ui::FeeBillWindow::Controls& ctl() const { return window->controls(); }
    void typeInto(QLineEdit* box, const QString& text, bool enter = true)
    {
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, text);
        if (enter)
            QTest::keyClick(box, Qt::Key_Return);
    }
    // The student's admission fee, the bank and its date, 600 paid in cash: saved by Enter in
    // the payment box, the receipt printed.
    void saveWithBank(const QString& bank, const QString& date)
    {
        typeInto(ctl().code, "A12");
        typeInto(ctl().cheque, "123456");
        typeInto(ctl().bank, bank, false);
        typeInto(ctl().bankDate, date, false);
        typeInto(ctl().payModeBox, "CASH");
        messages->answer(true);  // PRINT FEE RECEIPT
        typeInto(ctl().payment, "600");
    }
    QString stored(const char* column, qint64 number)
    {
        return file
            .scalar(QStringLiteral("SELECT %1 FROM %2 WHERE BILL_NO = ?")
                        .arg(QString::fromLatin1(column), db::yt("FEESALE")),
                    {number})
            .toString();
    }
};

}  // namespace

// Enter in the bank or its date does nothing and the focus stays; Tab from the dues reaches the
// bank, then its date, and a click reaches either; their colour never changes.
TEST_F(FeeBankTest, TheBankBoxesTakeTabAndClickLeaveEnterAloneAndKeepTheirColour)
{
    ASSERT_NE(ctl().bank, nullptr);
    ASSERT_NE(ctl().bankDate, nullptr);
    EXPECT_TRUE(ctl().bank->isVisible());
    EXPECT_TRUE(ctl().bankDate->isVisible());
    ctl().dues->setFocus();
    QTest::keyClick(ctl().dues, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ctl().bank);
    QTest::keyClick(ctl().bank, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ctl().bankDate);

    for (QLineEdit* box : {ctl().bank, ctl().bankDate}) {
        SCOPED_TRACE(box->objectName().toStdString());
        ctl().code->setFocus();
        QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), box);
        QTest::keyClicks(box, "SBI");
        for (Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(box, enter);
            EXPECT_EQ(QApplication::focusWidget(), box);
        }
        EXPECT_EQ(box->text(), "SBI");
        EXPECT_EQ(ui::FocusPaint::colour(box), kPeach);
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(ui::FocusPaint::colour(box), kPeach);
    }
    EXPECT_EQ(messages->texts(), QStringList());
    EXPECT_TRUE(window->isVisible());
}

// Esc in either closes the window at once, without a question, a bill typed or not.
TEST_F(FeeBankTest, EscInTheBankOrItsDateClosesTheWindowAtOnce)
{
    for (bool typed : {false, true}) {
        for (bool date : {false, true}) {
            openWindow();
            QLineEdit* box = date ? ctl().bankDate : ctl().bank;
            SCOPED_TRACE(box->objectName().toStdString() + (typed ? ", a bill typed" : ""));
            if (typed) {
                typeInto(ctl().code, "A12");
                typeInto(box, "SBI", false);
            }
            box->setFocus();
            messages->clear();
            QTest::keyClick(box, Qt::Key_Escape);
            EXPECT_FALSE(window->isVisible());
            EXPECT_EQ(messages->texts(), QStringList());
        }
    }
}

// The bank and its date are stored with the bill, print on its receipt at the save, come back
// into their boxes at its recall and print again at REPRINT; the window cleared for the next
// bill shows them empty, a recalled one leaves them open to typing.
TEST_F(FeeBankTest, TheBankIsStoredPrintedRecalledAndPrintedAgain)
{
    saveWithBank("STATE BANK", "14/06/2024");
    ASSERT_EQ(messages->texts(), QStringList{"PRINT FEE RECEIPT"});
    EXPECT_EQ(stored("DBANK", 1), "STATE BANK");
    EXPECT_EQ(stored("DBKDT", 1), "14/06/2024");
    EXPECT_EQ(stored("noteS", 1), "123456");
    ASSERT_EQ(printer.previewed.size(), 1u);
    EXPECT_EQ(ctl().number->text(), "2");
    EXPECT_EQ(ctl().bank->text(), "");
    EXPECT_EQ(ctl().bankDate->text(), "");

    typeInto(ctl().number, "1");
    EXPECT_EQ(ctl().code->text(), "A12");
    EXPECT_EQ(ctl().bank->text(), "STATE BANK");
    EXPECT_EQ(ctl().bankDate->text(), "14/06/2024");
    ctl().reprint->click();
    ASSERT_EQ(printer.previewed.size(), 2u);
    const char* routes[] = {"SAVE", "REPRINT"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(routes[i]);
        const print::PageDocument& page = printer.previewed[size_t(i)];
        EXPECT_EQ(test::drawnText(page, "LBLBANK"), "STATE BANK");
        EXPECT_EQ(test::drawnText(page, "LBLBKDT"), "14/06/2024");
        EXPECT_EQ(test::drawnText(page, "lblchqdd"), "123456");
    }
    for (QLineEdit* box : {ctl().bank, ctl().bankDate}) {
        typeInto(box, "SBI", false);
        EXPECT_EQ(box->text(), "SBI") << box->objectName().toStdString();
    }
}

// A bill saved with the bank left empty stores a single blank; one stored without a bank at all
// comes back with a single blank in each box.
TEST_F(FeeBankTest, ABillWithoutABankStoresAndShowsASingleBlank)
{
    saveWithBank("", "");
    EXPECT_EQ(stored("DBANK", 1), " ");
    EXPECT_EQ(stored("DBKDT", 1), " ");
    for (bool null : {false, true}) {
        SCOPED_TRACE(null ? "Null" : "blank");
        if (null)
            file.exec(
                QStringLiteral("UPDATE %1 SET DBANK = NULL, DBKDT = NULL").arg(db::yt("FEESALE")));
        openWindow();
        typeInto(ctl().number, "1");
        EXPECT_EQ(ctl().code->text(), "A12");
        EXPECT_EQ(ctl().bank->text(), " ");
        EXPECT_EQ(ctl().bankDate->text(), " ");
    }
}
