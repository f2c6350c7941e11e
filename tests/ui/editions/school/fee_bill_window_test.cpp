// The school fee bill window on a data file the program made itself: a student admitted, the
// course's heads, then the bill saved with its payment, printed on the fee receipt, recalled
// and deleted.

#include "ui/editions/school/fee_bill_window.h"
#include "support/process_books.h"
#include "support/working_books.h"

#include "engine/db/database.h"
#include "engine/editions/school/charge_grid_keys.h"
#include "engine/editions/school/course_fees.h"
#include "engine/editions/school/student_store.h"
#include "engine/entry/document_store.h"
#include "support/made_masters.h"
#include "support/recording_output.h"
#include "support/store_rows.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/written.h"
#include "ui/kit/date_box.h"
#include "ui/kit/grid.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_list.h"
#include "ui/kit/windows.h"
#include "ui/masters/product_master_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>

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
        ASSERT_EQ(test::told(school::saveCourseFees(
                      test::workingBooks(), QStringLiteral("BCA"),
                      {{"ADMISSION", "N", "1000", "Y", ""}, {"TUITION", "O", "500", "M", ""}})),
                  QString());
        school::Student s;
        s.ADNO = QStringLiteral("A12");
        s.NAME = QStringLiteral("D'Souza Ravi");
        s.ADATE = QStringLiteral("05/03/2024");
        s.CLASS = QStringLiteral("BCA");
        s.DAD_TY = QStringLiteral("N");
        s.Dhouners = QStringLiteral("MATHS");
        s.Dhounper = QStringLiteral("60");
        s.DBIRTH = "01/05/2004";
        ASSERT_TRUE(school::saveStudent(test::workingBooks(), s, true).saved);
        window = std::make_unique<ui::FeeBillWindow>();
        window->setPrintOutput(&printer);
        window->show();
    }
    const ui::FeeBillWindow::Controls& ctl() const { return window->controls(); }
    ui::Grid* grid() { return ctl().grid; }
    void typeInto(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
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
    EXPECT_EQ(ctl().number->text(), "1");
    typeInto(ctl().code, "a12");
    EXPECT_EQ(ctl().code->text(), "A12");
    EXPECT_EQ(ctl().name->text(), "D'Souza Ravi");
    EXPECT_EQ(ctl().course->text(), "BCA");
    ASSERT_EQ(window->lines().size(), 1u);
    EXPECT_EQ(grid()->text(1, 1), "ADMISSION");
    EXPECT_EQ(grid()->text(1, 5), "12");
    EXPECT_EQ(grid()->text(1, 7), "1000");
    EXPECT_EQ(grid()->text(2, 1), "");
    EXPECT_EQ(ctl().total->text(), "1000");
}

TEST_F(FeeWindowTest, SavedWithACashPaymentItPostsPrintsAndClearsForTheNextBill)
{
    typeInto(ctl().code, "A12");
    ctl().payModeBox->setFocus();
    QTest::keyClicks(ctl().payModeBox, "CASH");
    QTest::keyClick(ctl().payModeBox, Qt::Key_Return);
    EXPECT_EQ(ctl().payModeBox->text(), "CASH");
    messages->answer(true);  // PRINT FEE RECEIPT
    typeInto(ctl().payment, "600");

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
    ASSERT_EQ(printer.previewed.size(), 1u);
    const QString printed = printedText(printer.previewed[0]);
    EXPECT_TRUE(printed.contains("ADMISSION")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("D'Souza Ravi")) << printed.toStdString();
    EXPECT_EQ(ctl().number->text(), "2");
    EXPECT_TRUE(window->lines().empty());

    // Recalled by its number, then deleted by a user who may delete documents.
    typeInto(ctl().number, "1");
    EXPECT_EQ(ctl().code->text(), "A12");
    EXPECT_EQ(ctl().payment->text(), "600");
    ASSERT_EQ(window->lines().size(), 1u);
    test::session().USER_TYPE = QStringLiteral("ADM");
    messages->clear();
    messages->answer(true);
    window->deleteBill();
    EXPECT_EQ(messages->texts(),
              (QStringList{deleteQuestion(1, "1,000.00"), entry::kFeeBillDeleted}));
    EXPECT_EQ(count("NFEE") + count("FEESALE") + count("LEDGER", "FEE_BILL = 1"), 0);
    test::session().USER_TYPE.clear();
}

// The fee receipt opens in the preview from SAVE and from REPRINT alike, whatever the preview
// setting says: it never goes straight to the printer.
TEST_F(FeeWindowTest, TheFeeReceiptOpensInThePreviewWhateverThePreviewSetting)
{
    struct Case {
        const char* road;
        qint16 D_RPT_PV;
    };
    const Case cases[] = {{"SAVE", 0}, {"SAVE", 1}, {"REPRINT", 0}, {"REPRINT", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.road) + " D_RPT_PV " + std::to_string(c.D_RPT_PV));
        test::settings().D_RPT_PV = c.D_RPT_PV;
        printer.printed.clear();
        printer.previewed.clear();
        if (qstrcmp(c.road, "SAVE") == 0) {
            typeInto(ctl().code, "A12");
            ctl().payModeBox->setFocus();
            QTest::keyClicks(ctl().payModeBox, "CASH");
            QTest::keyClick(ctl().payModeBox, Qt::Key_Return);
            messages->answer(true);  // PRINT FEE RECEIPT
            typeInto(ctl().payment, "600");
        } else {
            typeInto(ctl().number, "1");
            ctl().reprint->click();
        }
        EXPECT_TRUE(printer.printed.empty());
        ASSERT_EQ(printer.previewed.size(), 1u);
        EXPECT_TRUE(printedText(printer.previewed[0]).contains("D'Souza Ravi"));
    }
}

// DELETE shows the stored bill it acts on and names it in the question; No keeps it, and a user
// who may not delete is told so before anything is shown.
TEST_F(FeeWindowTest, DeleteNamesTheStoredBillItActsOn)
{
    typeInto(ctl().code, "A12");
    typeInto(ctl().discount, "10");
    messages->answer(false);  // PRINT FEE RECEIPT
    window->save();
    ASSERT_EQ(count("FEESALE"), 1);
    ASSERT_EQ(ctl().number->text(), "2");

    messages->clear();
    ctl().number->setText("1");  // typed over, not entered: the screen holds the new bill
    window->deleteBill();
    EXPECT_EQ(messages->texts(), QStringList{entry::kDeleteRefused});
    EXPECT_EQ(ctl().code->text(), "");

    test::session().USER_TYPE = QStringLiteral("ADM");
    messages->clear();
    messages->answer(false);
    window->deleteBill();
    EXPECT_EQ(messages->texts(), QStringList{deleteQuestion(1, "900.00")});
    EXPECT_EQ(ctl().code->text(), "A12") << "the bill is on the screen before the question";
    EXPECT_EQ(grid()->text(1, 1), "ADMISSION");
    EXPECT_EQ(count("FEESALE"), 1);

    messages->clear();
    ctl().number->setText("9");
    window->deleteBill();
    EXPECT_EQ(messages->texts(), QStringList{entry::kFeeBillNotFound});
    EXPECT_EQ(count("FEESALE"), 1);
    test::session().USER_TYPE.clear();
}

// A number typed over a recalled bill and not entered, the box left: the save stores the bill
// shown under its own number, as changed, never over the stored bill the box names nor a second
// time under a new one.
TEST_F(FeeWindowTest, ASaveUnderANumberTypedOverARecalledBillLeavesThatStoredBill)
{
    for (const char* discount : {"10", ""}) {
        typeInto(ctl().code, "A12");
        typeInto(ctl().discount, QString::fromLatin1(discount));
        messages->answer(false);  // PRINT FEE RECEIPT
        window->save();
    }
    ASSERT_EQ(count("FEESALE"), 2);
    // Bill 2's lines, header and postings with its payment.
    auto billTwo = [this] {
        QStringList rows;
        for (const auto& [base, column] :
             {std::pair{"NFEE", "BILL_NO"}, std::pair{"FEESALE", "BILL_NO"},
              std::pair{"LEDGER", "FEE_BILL"}})
            rows += test::queryRows(
                file.db(),
                QStringLiteral("SELECT * FROM %1 WHERE %2 = 2 ORDER BY rowid")
                    .arg(db::yt(QString::fromLatin1(base)), QString::fromLatin1(column)),
                {}, QString::fromLatin1(base));
        return rows;
    };
    const QStringList stored = billTwo();
    ASSERT_TRUE(stored.filter(QStringLiteral("LEDGER")).size() > 0);

    typeInto(ctl().number, "1");
    ASSERT_EQ(ctl().discount->text(), "10");
    ctl().number->setText("2");  // typed over, not entered
    messages->clear();
    messages->answer(false);  // PRINT FEE RECEIPT
    window->save();

    EXPECT_EQ(messages->texts(), QStringList{"PRINT FEE RECEIPT"}) << "no other number told";
    EXPECT_EQ(billTwo(), stored);
    EXPECT_EQ(count("FEESALE", "BILL_NO = 1"), 1) << "the recalled bill under its own number";
    EXPECT_EQ(count("FEESALE"), 2) << "no second copy of it";
    EXPECT_EQ(ctl().number->text(), "3") << "the next new bill";
}

TEST_F(FeeWindowTest, APaymentIntoNoCashOrBankAccountIsRefusedAndNothingWritten)
{
    typeInto(ctl().code, "A12");
    ctl().payModeBox->setFocus();
    QTest::keyClicks(ctl().payModeBox, "NOWHERE");
    EXPECT_EQ(ctl().payModeBox->text(), "") << "only the cash and bank accounts are listed";
    typeInto(ctl().payment, "600");
    EXPECT_EQ(messages->texts(), QStringList{entry::kPaymentNeedsAccount});
    EXPECT_EQ(count("NFEE") + count("FEESALE") + count("LEDGER", "FEE_BILL <> 0"), 0);
    EXPECT_EQ(window->lines().size(), 1u) << "the window keeps the bill";
}

// Enter on the list's blank entry, from the box or in the list, takes nothing and says nothing:
// the box stays empty and the focus where the key was.
TEST_F(FeeWindowTest, EnterOnAPaymentModeEntryThatNamesNoAccountTakesNothingSilently)
{
    const struct {
        const char* what;
        std::function<void()> keys;
        const char* focus;
    } cases[] = {
        {"the second Enter in the empty box",
         [this] {
             ctl().payModeBox->setFocus();
             QTest::keyClick(ctl().payModeBox, Qt::Key_Return);  // shows the list
             QTest::keyClick(ctl().payModeBox, Qt::Key_Return);
         },
         "TXTPAYMOD"},
        {"Down into the list, Enter there",
         [this] {
             ctl().payModeBox->setFocus();
             QTest::keyClick(ctl().payModeBox, Qt::Key_Down);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         },
         "tlist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window = std::make_unique<ui::FeeBillWindow>();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        typeInto(ctl().code, "A12");
        messages->clear();
        c.keys();
        EXPECT_EQ(messages->texts(), QStringList());
        EXPECT_EQ(ctl().payModeBox->text(), "");
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focus);
        EXPECT_EQ(count("LEDGER", "FEE_BILL <> 0"), 0);
    }
}

TEST_F(FeeWindowTest, F7TakesTheLineOutAndAnEmptyAdmissionNumberIsRefused)
{
    typeInto(ctl().code, "");
    EXPECT_EQ(messages->texts(), QStringList{school::kRecallNoBlank});
    typeInto(ctl().code, "A12");
    grid()->setFocus();
    grid()->setCurrentCell(1, 1);
    QTest::keyClick(grid(), Qt::Key_F7);
    EXPECT_TRUE(window->lines().empty());
    EXPECT_EQ(grid()->text(1, 1), "");
    EXPECT_EQ(ctl().total->text(), "0");
}

// DISCOUNT %, FINE and PAYMENT read a figure with its grouping commas in place whole; one with
// commas out of place is refused on Enter in its box, which keeps it to be mended, and nothing
// is saved until it is.
TEST_F(FeeWindowTest, DiscountFineAndPaymentTakeGroupedFiguresWholeAndRefuseCommasOutOfPlace)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    typeInto(ctl().code, "A12");  // ADMISSION, 1000
    using Box = QLineEdit* ui::FeeBillWindow::Controls::*;
    const struct {
        Box box;
        const char* caption;
        const char* wrong;
        const char* right;
        Box next;  // where Enter in the mended box goes
    } boxes[] = {{&ui::FeeBillWindow::Controls::discount, "DISCOUNT %", "12,50", "10",
                  &ui::FeeBillWindow::Controls::fine},
                 {&ui::FeeBillWindow::Controls::fine, "FINE", "1,2,50", "1,250",
                  &ui::FeeBillWindow::Controls::cheque}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.caption);
        QLineEdit* box = ctl().*b.box;
        messages->clear();
        typeInto(box, QString::fromLatin1(b.wrong));
        EXPECT_EQ(messages->texts(),
                  QStringList{QStringLiteral("The %1 box holds \"%2\", which is not a number.")
                                  .arg(b.caption, b.wrong)});
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->text(), b.wrong);
        messages->clear();
        typeInto(box, QString::fromLatin1(b.right));
        EXPECT_TRUE(messages->texts().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), ctl().*b.next);
    }
    EXPECT_EQ(ctl().net->text(), "2150") << "1000 less 10 %, and 1,250 of fine";

    ctl().payModeBox->setFocus();
    QTest::keyClicks(ctl().payModeBox, "CASH");
    QTest::keyClick(ctl().payModeBox, Qt::Key_Return);
    messages->clear();
    typeInto(ctl().payment, "21,50");
    EXPECT_EQ(messages->texts(),
              QStringList{"The PAYMENT box holds \"21,50\", which is not a number."});
    EXPECT_EQ(QApplication::focusWidget(), ctl().payment);
    EXPECT_EQ(count("FEESALE"), 0);

    // Left by a click with commas still out of place: SAVE refuses it in the same words.
    ctl().fine->setText("12,50");
    ctl().payment->setText("2,150");
    messages->clear();
    window->save();
    EXPECT_EQ(messages->texts(),
              QStringList{"The FINE box holds \"12,50\", which is not a number."});
    EXPECT_EQ(QApplication::focusWidget(), ctl().fine);
    EXPECT_EQ(count("FEESALE"), 0);

    ctl().fine->setText("1,250");
    messages->clear();
    messages->answer(false);  // PRINT FEE RECEIPT
    typeInto(ctl().payment, "2,150");
    EXPECT_EQ(messages->texts(), QStringList{"PRINT FEE RECEIPT"});
    EXPECT_EQ(count("FEESALE", "discp = 10 AND FINE = 1250 AND payment = 2150 AND dues = 0"), 1);
}

namespace {

void keysTo(QWidget* w, const QString& text)
{
    QTest::keyClicks(w, text);
}

void keyTo(QWidget* w, Qt::Key key)
{
    QTest::keyClick(w, key);
}

}  // namespace

// The charges grid by keys: a fee head of the student's course typed or picked into a line,
// its from date, then for a monthly head its months; the cursor then waits on the next row.
TEST_F(FeeWindowTest, AFeeHeadTypedIntoTheChargesGridTakesItsDateAndMonths)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_EQ(test::told(school::saveCourseFees(test::workingBooks(), QStringLiteral("BCA"),
                                                {{"ADMISSION", "N", "1000", "Y", ""},
                                                 {"LIBRARY", "N", "200", "M", ""},
                                                 {"LAB", "N", "300", "M", ""},
                                                 {"TUITION", "O", "500", "M", ""}})),
              QString());
    typeInto(ctl().code, "A12");
    ASSERT_EQ(window->lines().size(), 3u) << "the new student's heads";
    auto* list = ctl().fees;
    ASSERT_NE(list, nullptr);
    QStringList offered;
    for (int i = 0; i < list->count(); ++i)
        offered << list->item(i)->text();
    EXPECT_EQ(offered, (QStringList{"  ", "ADMISSION", "LIBRARY", "LAB"}));

    grid()->setFocus();
    grid()->setCurrentCell(4, 1);
    QLineEdit* editor = ctl().editor;
    keysTo(grid(), "l");  // LIBRARY
    ASSERT_EQ(QApplication::focusWidget(), editor);
    keysTo(editor, "ax");  // LAB; no head goes on with an x
    EXPECT_EQ(editor->text(), "la");
    EXPECT_EQ(list->currentItem()->text(), "LAB");
    keyTo(editor, Qt::Key_Return);
    EXPECT_EQ(grid()->text(4, 1), "LAB");
    EXPECT_EQ(grid()->text(4, 4), "M");
    EXPECT_EQ(grid()->text(4, 5), "1");
    EXPECT_EQ(grid()->text(4, 6), "300");
    EXPECT_EQ(grid()->text(4, 7), "") << "no period yet";
    auto* from = ctl().fromBox;
    ASSERT_EQ(QApplication::focusWidget(), from);
    keysTo(from, "31022024");
    messages->clear();
    keyTo(from, Qt::Key_Return);
    EXPECT_EQ(messages->texts(), QStringList{entry::kDateNotCorrect});
    EXPECT_EQ(QApplication::focusWidget(), from) << "kept to be put right";
    from->clear();
    from->setCursorPosition(0);
    keysTo(from, "15042024");
    keyTo(from, Qt::Key_Return);
    EXPECT_EQ(grid()->text(4, 2), "15/04/2024");
    ASSERT_EQ(QApplication::focusWidget(), editor) << "the months come next";
    EXPECT_EQ(editor->text(), "1");
    keyTo(editor, Qt::Key_Backspace);
    keysTo(editor, "2.5");
    keyTo(editor, Qt::Key_Return);
    EXPECT_EQ(grid()->text(4, 5), "2.5");
    EXPECT_EQ(grid()->text(4, 3), "31/05/2024") << "two months, the half to the even one";
    EXPECT_EQ(grid()->text(4, 7), "600");
    EXPECT_EQ(grid()->row(), 5);
    EXPECT_EQ(grid()->col(), 1);

    // A yearly head picked from the list is complete with its date.
    keyTo(grid(), Qt::Key_Return);
    keyTo(editor, Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), list);
    keyTo(list, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), from);
    keysTo(from, "15042024");
    keyTo(from, Qt::Key_Return);
    EXPECT_EQ(grid()->text(5, 1), "ADMISSION");
    EXPECT_EQ(grid()->text(5, 3), "31/03/2025");
    EXPECT_EQ(grid()->text(5, 7), "1000");
    EXPECT_EQ(ctl().total->text(), "3100");

    // The list's blank entry names no head; a row below an empty one is refused.
    messages->clear();
    keyTo(grid(), Qt::Key_Return);
    keyTo(editor, Qt::Key_Return);
    EXPECT_EQ(messages->texts(), QStringList{school::kFeeDetailsNotFound});
    EXPECT_EQ(window->lines().size(), 5u);
    grid()->setCurrentCell(8, 1);
    messages->clear();
    keysTo(grid(), "l");
    EXPECT_EQ(messages->texts(), QStringList{"INVALID SL.NO6"});
    EXPECT_EQ(grid()->row(), 7);

    keyTo(grid(), Qt::Key_F2);
    EXPECT_EQ(QApplication::focusWidget(), ctl().discount);
}

// A line's to date, fee and total typed over in the charges grid; Enter on a total moves to the
// next row without recounting the cursor, the grid's own Enter on it goes to the row the
// totals settle on, as F7 does.
TEST_F(FeeWindowTest, ALinesCellsAreTypedOverAndTheTotalsSettleTheCursor)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_EQ(test::told(school::saveCourseFees(test::workingBooks(), QStringLiteral("BCA"),
                                                {{"ADMISSION", "N", "1000", "Y", ""},
                                                 {"LIBRARY", "N", "200", "M", ""},
                                                 {"LAB", "N", "300", "M", ""}})),
              QString());
    typeInto(ctl().code, "A12");
    ASSERT_EQ(window->lines().size(), 3u);
    QLineEdit* editor = ctl().editor;
    grid()->setFocus();
    grid()->setCurrentCell(2, 7);
    keyTo(grid(), Qt::Key_Return);
    EXPECT_EQ(grid()->row() * 10 + grid()->col(), 31) << "the last line of three";

    const struct {
        int row, col;
        const char* typed;
        int lands;
    } cells[] = {{2, 6, "250", 27}, {2, 7, "450", 31}, {1, 3, "30/04/2025", 13}};
    for (const auto& c : cells) {
        SCOPED_TRACE(c.typed);
        grid()->setFocus();
        grid()->setCurrentCell(c.row, c.col);
        keysTo(grid(), QString::fromLatin1(c.typed).left(1));
        ASSERT_EQ(QApplication::focusWidget(), editor);
        keysTo(editor, QString::fromLatin1(c.typed).mid(1));
        keyTo(editor, Qt::Key_Return);
        EXPECT_EQ(grid()->text(c.row, c.col), c.typed);
        EXPECT_EQ(grid()->row() * 10 + grid()->col(), c.lands);
        EXPECT_EQ(QApplication::focusWidget(), grid());
    }
    EXPECT_EQ(ctl().total->text(), "1750");

    grid()->setCurrentCell(1, 1);
    keyTo(grid(), Qt::Key_F7);
    ASSERT_EQ(window->lines().size(), 2u);
    EXPECT_EQ(grid()->row(), 2) << "the last of the two lines left";
}

// The payment mode types ahead over the cash and bank accounts: the blank first entry is never
// found by typing, and a letter no account goes on with is refused.
TEST_F(FeeWindowTest, ThePaymentModeTypesAheadOverTheCashAndBankAccounts)
{
    const struct {
        const char* typed;
        const char* kept;
        const char* highlighted;
    } cases[] = {{"ca", "ca", "CASH"}, {"cax", "ca", "CASH"}, {"casH", "casH", "CASH"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ctl().payModeBox->setFocus();
        ctl().payModeBox->clear();
        QTest::keyClicks(ctl().payModeBox, QString::fromLatin1(c.typed));
        EXPECT_EQ(ctl().payModeBox->text(), c.kept);
        auto* list = window->findChild<ui::PickList*>("tlist");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->currentText(), c.highlighted);
    }
}

// The bill's totals, discount, grid delete, payment mode and nameless heads, each on a fresh
// window: what the user sees after the keys.
TEST_F(FeeWindowTest, TheTotalsDiscountDeleteAndPaymentModeAnswerTheirKeys)
{
    auto focused = [] {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    };
    auto discountTyped = [this](const char* typed) {
        return [this, typed] {
            typeInto(ctl().code, "A12");  // ADMISSION, 1000
            typeInto(ctl().discount, QString::fromLatin1(typed));
        };
    };
    const struct {
        const char* what;
        std::function<void()> keys;
        std::function<QString()> read;
        QString expected;
    } cases[] = {
        {"the total once the discount is taken", discountTyped("10"),
         [&] { return ctl().total->text(); }, "1,000.00"},
        {"the discount box left by Tab",
         [this] {
             typeInto(ctl().code, "A12");
             ctl().discount->setFocus();
             QTest::keyClicks(ctl().discount, "-5");
             QTest::keyClick(ctl().discount, Qt::Key_Tab);
         },
         [&] { return ctl().total->text() + " / " + ctl().discount->text(); }, "1,000.00 / 0"},
        {"an emptied discount box", discountTyped(""), [this] { return ctl().discount->text(); },
         "0"},
        {"a negative discount", discountTyped("-5"), [this] { return ctl().discount->text(); },
         "0"},
        {"F7 on an empty row below the lines",
         [this] {
             typeInto(ctl().code, "A12");
             grid()->setFocus();
             grid()->setCurrentCell(5, 1);
             QTest::keyClick(grid(), Qt::Key_F7);
         },
         [this] {
             return QStringLiteral("%1 lines, row %2, row 5 \"%3\"")
                 .arg(window->lines().size())
                 .arg(grid()->row())
                 .arg(grid()->text(5, 1));
         },
         "1 lines, row 1, row 5 \"\""},
        {"Down in the payment mode box",
         [this] {
             ctl().payModeBox->setFocus();
             QTest::keyClick(ctl().payModeBox, Qt::Key_Down);
         },
         [&] {
             auto* list = window->findChild<ui::PickList*>("tlist");
             return QStringLiteral("%1 on entry %2").arg(focused()).arg(list->currentRow());
         },
         "tlist on entry 0"},
        {"F3, a product saved in the product master, back to the grid",
         [this] {
             test::MadeProduct uniform = test::madeProduct("P1", "UNIFORM");
             uniform.price = 450;
             uniform.tax = 5;
             uniform.unit = "NOS";
             uniform.opening = 10;
             test::addProduct(uniform);
             typeInto(ctl().code, "A12");
             grid()->setFocus();
             grid()->setCurrentCell(2, 1);
             QTest::keyClick(grid(), Qt::Key_F3);
             auto* master = ui::Windows::find<ui::ProductMasterWindow>();
             ASSERT_NE(master, nullptr);
             emit master->savedForNoWindow(QStringLiteral("UNIFORM"));
             master->close();
             ctl().code->setFocus();  // the grid takes the focus afresh
             grid()->setFocus();
         },
         [this] {
             return QStringLiteral("%1|%2|%3|%4 at %5,%6 / %7")
                 .arg(grid()->text(2, 1), grid()->text(2, 5), grid()->text(2, 6),
                      grid()->text(2, 7))
                 .arg(grid()->row())
                 .arg(grid()->col())
                 .arg(ctl().total->text());
         },
         "UNIFORM|1|450|450 at 2,2 / 1450"},
        {"a head without a fee name",
         [this] {
             ASSERT_EQ(test::told(school::saveCourseFees(
                           test::workingBooks(), QStringLiteral("BCA"),
                           {{"", "N", "500", "M", ""}, {"LAB", "N", "300", "M", ""}})),
                       QString());
             typeInto(ctl().code, "A12");
             messages->answer(false);  // PRINT FEE RECEIPT
             typeInto(ctl().payment, "");
         },
         [this] {
             return QStringLiteral("%1 / %2 / %3")
                 .arg(messages->texts().join(u'|'))
                 .arg(count("NFEE", "BILL_NO = 1 AND FEENAME = ' ' AND AMOUNT = 500"))
                 .arg(count("LEDGER",
                            "FEE_BILL = 1 AND NAME = ' ' AND CREDIT = 500 AND "
                            "ETYPE = 'FEES'"));
         },
         "PRINT FEE RECEIPT / 1 / 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window = std::make_unique<ui::FeeBillWindow>();
        window->setPrintOutput(&printer);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        messages->clear();
        c.keys();
        EXPECT_EQ(c.read(), c.expected);
    }
}

// A number typed over a recalled fee bill with unsaved changes and entered is asked about before
// the stored bill replaces them, as in every entry window. No keeps the screen, and the box names
// its own bill again: the save stores it under that number, neither over the other bill nor a
// second time under a new one. Left by Tab or a click, the box reads nothing.
TEST_F(FeeWindowTest, ATypedNumberAsksBeforeTheStoredBillReplacesUnsavedChanges)
{
    for (const char* discount : {"", "10"}) {
        typeInto(ctl().code, "A12");
        typeInto(ctl().discount, QString::fromLatin1(discount));
        messages->answer(false);  // PRINT FEE RECEIPT
        window->save();
    }
    ASSERT_EQ(count("FEESALE"), 2);
    auto header = [this](int number) {
        return test::queryRows(file.db(),
                               QStringLiteral("SELECT discp, net_amount FROM %1 WHERE BILL_NO = ?")
                                   .arg(db::yt("FEESALE")),
                               {number});
    };
    enum class Way { Enter, Tab, Click };
    const struct {
        Way way;
        const char* name;
    } ways[] = {{Way::Enter, "Enter"}, {Way::Tab, "Tab"}, {Way::Click, "a click"}};
    int discount = 4;  // one of its own in each round: the one saved last is stored already
    for (const bool yes : {false, true}) {
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(way.name) + (yes ? ", Yes" : ", No"));
            const QString typed = QString::number(++discount);
            window = std::make_unique<ui::FeeBillWindow>();
            window->setPrintOutput(&printer);
            window->show();
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
            typeInto(ctl().number, "1");
            ASSERT_EQ(ctl().code->text(), "A12");
            ctl().discount->setFocus();
            ctl().discount->clear();
            QTest::keyClicks(ctl().discount, typed);
            const QStringList other = header(2);

            ctl().number->setFocus();
            ctl().number->selectAll();
            QTest::keyClicks(ctl().number, "2");
            messages->clear();
            if (way.way == Way::Enter)
                messages->answer(yes);
            switch (way.way) {
                case Way::Enter:
                    QTest::keyClick(ctl().number, Qt::Key_Return);
                    break;
                case Way::Tab:
                    QTest::keyClick(ctl().number, Qt::Key_Tab);
                    break;
                case Way::Click:
                    QTest::mouseClick(ctl().cheque, Qt::LeftButton);
                    break;
            }
            QCoreApplication::processEvents();
            if (way.way != Way::Enter) {
                // The box's LostFocus does nothing: nothing is asked or read, the box keeps
                // the number typed, the bill on the screen stays as it was typed.
                EXPECT_EQ(messages->texts(), QStringList());
                EXPECT_EQ(ctl().number->text(), "2");
                EXPECT_EQ(ctl().discount->text(), typed);
                EXPECT_EQ(header(2), other);
                messages->clear();
                continue;
            }
            EXPECT_EQ(messages->texts(),
                      QStringList{"THE BILL ON SCREEN IS NOT SAVED. LOAD BILL NO 2"});
            if (yes) {
                EXPECT_EQ(ctl().number->text(), "2");
                EXPECT_EQ(ctl().discount->text(), "10") << "bill 2 on the screen";
                continue;
            }
            EXPECT_EQ(ctl().number->text(), "1") << "the box names the bill on the screen";
            EXPECT_EQ(ctl().discount->text(), typed) << "the typed discount stays";
            messages->answer(false);  // PRINT FEE RECEIPT
            typeInto(ctl().payment, "");

            EXPECT_EQ(header(2), other) << "the other bill is left as stored";
            EXPECT_EQ(header(1), QStringList{typed + "|" + QString::number(1000 - 10 * discount)})
                << "saved under its own number";
            EXPECT_EQ(count("FEESALE"), 2) << "stored once";
        }
    }
}

// The date box checks nothing and leads on to the student (the save refuses a date that is
// none); the clearing after a save leaves the date as it stood.
TEST_F(FeeWindowTest, TheDateBoxLeadsOnToTheStudentAndItsDateStaysForTheNextBill)
{
    ui::DateBox* date = ctl().date;
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    for (const char* typed : {"31/02/2024", "  /  /    "}) {
        SCOPED_TRACE(typed);
        date->setFocus();
        date->clearDate();
        date->setDateText(QString::fromLatin1(typed));
        QTest::keyClick(date, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), ctl().code);
        EXPECT_EQ(messages->texts(), QStringList());
    }
    const QString yesterday = QDate::currentDate().addDays(-1).toString("dd/MM/yyyy");
    date->clearDate();
    date->setDateText(yesterday);
    typeInto(ctl().code, "A12");
    messages->answer(false);  // PRINT FEE RECEIPT
    window->save();
    ASSERT_EQ(count("FEESALE"), 1);
    EXPECT_EQ(ctl().number->text(), "2");
    EXPECT_EQ(date->dateText(), yesterday);
    EXPECT_EQ(QApplication::focusWidget(), date);
}
