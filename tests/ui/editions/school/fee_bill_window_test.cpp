// The school fee bill window on a data file the program made itself: a student admitted, the
// course's heads, then the bill saved with its payment, printed on the fee receipt, recalled
// and deleted.

#include "ui/editions/school/fee_bill_window.h"

#include "engine/db/database.h"
#include "engine/editions/school/course_fees.h"
#include "engine/editions/school/student_store.h"
#include "engine/entry/document_store.h"
#include "engine/shell/globals.h"
#include "support/recording_output.h"
#include "support/test_data_file.h"
#include "ui/kit/grid.h"
#include "ui/kit/messages.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace lekha;
using lekha::test::TestDataFile;

namespace {

struct FeeWindowTest : ::testing::Test {
    TestDataFile file;
    ui::ScriptedMessagesScope messages;
    test::RecordingOutput printer;
    std::unique_ptr<ui::FeeBillWindow> window;

    void SetUp() override
    {
        ASSERT_TRUE(file.ok());
        ASSERT_EQ(school::saveCourseFees(QStringLiteral("BCA"),
                                         {{"ADMISSION", "N", "1000", "Y", ""},
                                          {"TUITION", "O", "500", "M", ""}}),
                  QString());
        school::Student s;
        s.ADNO = QStringLiteral("A12");
        s.NAME = QStringLiteral("D'Souza Ravi");
        s.ADATE = QStringLiteral("05/03/2024");
        s.CLASS = QStringLiteral("BCA");
        s.DAD_TY = QStringLiteral("N");
        s.Dhouners = QStringLiteral("MATHS");
        s.Dhounper = QStringLiteral("60");
        ASSERT_TRUE(school::saveStudent(s, true).saved);
        window = std::make_unique<ui::FeeBillWindow>();
        window->setPrintOutput(&printer);
        window->show();
    }
    QLineEdit* edit(const char* name) { return window->findChild<QLineEdit*>(name); }
    ui::Grid* grid() { return window->findChild<ui::Grid*>("MF2"); }
    void typeInto(const char* box, const QString& text)
    {
        edit(box)->setFocus();
        edit(box)->clear();
        QTest::keyClicks(edit(box), text);
        QTest::keyClick(edit(box), Qt::Key_Return);
    }
    int count(const char* base, const char* where = "1 = 1")
    {
        return file
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2")
                        .arg(db::yt(QString::fromLatin1(base)), QLatin1String(where)))
            .toInt();
    }
};

// The delete's question, naming today's bill of the student.
QString deleteQuestion(qint64 number, const char* net)
{
    return QStringLiteral("DELETE THIS FEE BILL\nBILL NO %1  DATE %2  PARTY D'Souza Ravi  NET %3")
        .arg(QString::number(number), QDate::currentDate().toString("dd/MM/yyyy"),
             QString::fromLatin1(net));
}

QString printedText(const print::PageDocument& doc)
{
    QStringList texts;
    for (const print::Page& page : doc.pages)
        for (const print::DrawOp& op : page.ops)
            if (const auto* t = std::get_if<print::TextOp>(&op))
                texts << t->text;
    return texts.join(u'|');
}

}  // namespace

TEST_F(FeeWindowTest, ANewStudentGetsTheNewStudentsHeadsOnly)
{
    EXPECT_EQ(edit("txtkot")->text(), "1");
    typeInto("TXTCODE", "a12");
    EXPECT_EQ(edit("TXTCODE")->text(), "A12");
    EXPECT_EQ(edit("TXTNAME")->text(), "D'Souza Ravi");
    EXPECT_EQ(edit("txtclp")->text(), "BCA");
    ASSERT_EQ(window->lines().size(), 1u);
    EXPECT_EQ(grid()->text(1, 1), "ADMISSION");
    EXPECT_EQ(grid()->text(1, 5), "12");
    EXPECT_EQ(grid()->text(1, 7), "1000");
    EXPECT_EQ(grid()->text(2, 1), "");
    EXPECT_EQ(window->findChild<QLabel*>("lbltot")->text(), "1000");
}

TEST_F(FeeWindowTest, SavedWithACashPaymentItPostsPrintsAndClearsForTheNextBill)
{
    typeInto("TXTCODE", "A12");
    edit("TXTPAYMOD")->setFocus();
    QTest::keyClicks(edit("TXTPAYMOD"), "CASH");
    QTest::keyClick(edit("TXTPAYMOD"), Qt::Key_Return);
    EXPECT_EQ(edit("TXTPAYMOD")->text(), "CASH");
    messages->answer(true);  // PRINT FEE RECEIPT
    typeInto("TXTPAYMENT", "600");

    EXPECT_EQ(messages->texts(), QStringList{"PRINT FEE RECEIPT"});
    EXPECT_EQ(count("NFEE", "BILL_NO = 1 AND ADNO = 'A12' AND NAME = 'D''Souza Ravi'"), 1);
    EXPECT_EQ(count("FEESALE", "BILL_NO = 1 AND payment = 600 AND dues = 400"), 1);
    EXPECT_EQ(count("LEDGER", "FEE_BILL = 1"), 3) << "the head, the payment and the dues";
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT SUM(DEBIT) - SUM(CREDIT) FROM %1 WHERE "
                                         "FEE_BILL = 1")
                              .arg(db::yt("LEDGER")))
                  .toDouble(),
              0);
    EXPECT_EQ(count("ACCOUNT", "NAME = 'ADMISSION' AND AC_GROUP = 'Income(Revenue)'"), 1);
    ASSERT_EQ(printer.printed.size(), 1u);
    const QString printed = printedText(printer.printed[0]);
    EXPECT_TRUE(printed.contains("ADMISSION")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("D'Souza Ravi")) << printed.toStdString();
    EXPECT_EQ(edit("txtkot")->text(), "2");
    EXPECT_TRUE(window->lines().empty());

    // Recalled by its number, then deleted by a user who may delete documents.
    typeInto("txtkot", "1");
    EXPECT_EQ(edit("TXTCODE")->text(), "A12");
    EXPECT_EQ(edit("TXTPAYMENT")->text(), "600");
    ASSERT_EQ(window->lines().size(), 1u);
    G().USER_TYPE = QStringLiteral("ADM");
    messages->clear();
    messages->answer(true);
    window->deleteBill();
    EXPECT_EQ(messages->texts(), (QStringList{deleteQuestion(1, "1,000.00"), entry::kFeeBillDeleted}));
    EXPECT_EQ(count("NFEE") + count("FEESALE") + count("LEDGER", "FEE_BILL = 1"), 0);
    G().USER_TYPE.clear();
}

// DELETE shows the stored bill it acts on and names it in the question; No keeps it, and a user
// who may not delete is told so before anything is shown.
TEST_F(FeeWindowTest, DeleteNamesTheStoredBillItActsOn)
{
    typeInto("TXTCODE", "A12");
    typeInto("TXTDISP", "10");
    messages->answer(false);  // PRINT FEE RECEIPT
    window->save();
    ASSERT_EQ(count("FEESALE"), 1);
    ASSERT_EQ(edit("txtkot")->text(), "2");

    messages->clear();
    edit("txtkot")->setText("1");  // typed over, not entered: the screen holds the new bill
    window->deleteBill();
    EXPECT_EQ(messages->texts(), QStringList{entry::kDeleteRefused});
    EXPECT_EQ(edit("TXTCODE")->text(), "");

    G().USER_TYPE = QStringLiteral("ADM");
    messages->clear();
    messages->answer(false);
    window->deleteBill();
    EXPECT_EQ(messages->texts(), QStringList{deleteQuestion(1, "900.00")});
    EXPECT_EQ(edit("TXTCODE")->text(), "A12") << "the bill is on the screen before the question";
    EXPECT_EQ(grid()->text(1, 1), "ADMISSION");
    EXPECT_EQ(count("FEESALE"), 1);

    messages->clear();
    edit("txtkot")->setText("9");
    window->deleteBill();
    EXPECT_EQ(messages->texts(), QStringList{entry::kFeeBillNotFound});
    EXPECT_EQ(count("FEESALE"), 1);
    G().USER_TYPE.clear();
}

TEST_F(FeeWindowTest, APaymentIntoNoCashOrBankAccountIsRefusedAndNothingWritten)
{
    typeInto("TXTCODE", "A12");
    edit("TXTPAYMOD")->setFocus();
    QTest::keyClicks(edit("TXTPAYMOD"), "NOWHERE");
    EXPECT_EQ(edit("TXTPAYMOD")->text(), "") << "only the cash and bank accounts are listed";
    typeInto("TXTPAYMENT", "600");
    EXPECT_EQ(messages->texts(), QStringList{entry::kPaymentNeedsAccount});
    EXPECT_EQ(count("NFEE") + count("FEESALE") + count("LEDGER", "FEE_BILL <> 0"), 0);
    EXPECT_EQ(window->lines().size(), 1u) << "the window keeps the bill";
}

TEST_F(FeeWindowTest, F7TakesTheLineOutAndAnEmptyAdmissionNumberIsRefused)
{
    typeInto("TXTCODE", "");
    EXPECT_EQ(messages->texts(), QStringList{school::kRecallNoBlank});
    typeInto("TXTCODE", "A12");
    grid()->setFocus();
    grid()->setCurrentCell(1, 1);
    QTest::keyClick(grid(), Qt::Key_F7);
    EXPECT_TRUE(window->lines().empty());
    EXPECT_EQ(grid()->text(1, 1), "");
    EXPECT_EQ(window->findChild<QLabel*>("lbltot")->text(), "0");
}
