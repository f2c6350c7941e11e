// The course fee window driven by keys: the course box's type-ahead and recall, fee heads typed
// through the grid's editor and lists, the total, and SAVE.

#include "ui/editions/school/course_fee_window.h"
#include "support/deleted_masters.h"
#include "support/process_books.h"
#include "support/working_books.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/pick_list.h"

#include "engine/db/database.h"
#include "engine/db/table_copy.h"
#include "engine/editions/school/course_fees.h"
#include "support/code_masters.h"
#include "support/store_rows.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/written.h"
#include "ui/kit/grid.h"
#include "ui/kit/messages.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <string_view>

using namespace lekha;
using lekha::test::TestDataFile;

namespace {

// Drives a real, shown window over books kept in a test data file: SetUp fills the code lists and
// saves two heads for BCOM, then a test calls open(), sends keys to whichever widget has the
// focus, and reads back the box, the grid, the total and the stored rows. The messages scope
// gathers what the window would tell the clerk, so an empty list of texts means nothing was
// refused. Anything a test changes in the tables beforehand must come before open() if the window
// is to start from it.
struct CourseFeeWindowTest : ::testing::Test {
    TestDataFile file;
    ui::ScriptedMessagesScope messages;
    std::unique_ptr<ui::CourseFeeWindow> window;

    void SetUp() override
    {
        ASSERT_TRUE(file.ok());
        // Courses are kept as PaymentType codes, fee names as product groups and categories as
        // brand names. BCOM is added before BCA on purpose for the lists: typing "b" must still
        // find BCA first, so the order of adding is not the order shown.
        for (const char* course : {"BCOM", "ARTS", "BCA"})
            test::addCodes(masters::CodeMaster::PaymentType,
                           QStringList{QString::fromLatin1(course)});
        for (const char* fee : {"TUITION", "ADMISSION", "BUS"})
            test::addProductGroup(QString::fromLatin1(fee));
        test::addCodes(masters::CodeMaster::BrandName, {"GENERAL"});
        // These two heads give the 400 + 600 = 1000 that later tests expect as BCOM's total. ARTS
        // and BCA start with no heads, and told() yields an empty string when the save succeeds.
        ASSERT_EQ(test::told(school::saveCourseFees(
                      test::workingBooks(), "BCOM",
                      {{"TUITION", "N", "400", "M", ""}, {"BUS", "O", "600", "M", ""}})),
                  QString());
    }
    // Assigning a new window destroys the one before it, but only after the new one has been
    // built. The wait matters because the keys go by focus, which a window not yet on screen may
    // not hold. A failed ASSERT here leaves only this helper, not the test that called it.
    void open()
    {
        window = std::make_unique<ui::CourseFeeWindow>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    ui::CourseFeeWindow::Controls controls() { return window->controls(); }
    QLineEdit* box() { return &controls().course; }
    ui::Grid* grid() { return &controls().grid; }
    QLineEdit* editor() { return &controls().editor; }
    QString total() { return controls().total.text(); }
    ui::PickList* courses() { return controls().courses.list(); }
    // Keys into whatever has the focus.
    void keys(const QString& text)
    {
        // The focused widget is looked up afresh for each character, since a key can move the
        // focus. With "ad" typed on a grid cell, the "a" goes to the grid and opens the editor,
        // and the "d" must follow into the editor.
        for (QChar c : text)
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
    }
    void enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
};

}  // namespace

// The letters add up across the two calls: "b" fits BCA and BCOM and stops at BCA, then "bco" fits
// BCOM alone. Enter completes the box to the full code and fills the grid from the saved heads.
TEST_F(CourseFeeWindowTest, TypedBeginningsFindTheCourseAndEnterRecallsItsHeadsWithTheirTotal)
{
    open();
    box()->setFocus();
    keys("b");
    EXPECT_EQ(courses()->currentText(), "BCA");
    keys("co");
    EXPECT_EQ(courses()->currentText(), "BCOM");
    enter();
    EXPECT_EQ(box()->text(), "BCOM");
    EXPECT_EQ(grid()->text(1, 1), "TUITION");
    EXPECT_EQ(grid()->text(2, 3), "600");
    EXPECT_EQ(grid()->text(3, 1), "");
    EXPECT_EQ(total(), "1000");
    EXPECT_TRUE(grid()->hasFocus());
    // The cursor lands on the last recalled head, row 2, in the category column 5, not on row 1 or
    // on the first empty row.
    EXPECT_EQ(grid()->row(), 2);
    EXPECT_EQ(grid()->col(), 5);
}

// Walks one row from left to right: fee name, N or O, amount, the M or Y letter, category. Enter
// stores the cell and moves on a column, so the order of the keys below must match the order of
// the columns.
TEST_F(CourseFeeWindowTest, HeadsTypedThroughTheEditorAndListsAreSavedForTheCourse)
{
    open();
    box()->setFocus();
    keys("a");
    enter();  // ARTS, no heads yet: the grid on row 1, column 1
    ASSERT_TRUE(grid()->hasFocus());
    EXPECT_EQ(grid()->row(), 1);
    keys("ad");
    EXPECT_TRUE(editor()->isVisible());
    EXPECT_EQ(editor()->text(), "ad");
    // Enter takes the fee name the typed beginning fits, so the cell gets ADMISSION and not the
    // "ad" in the editor.
    enter();
    EXPECT_EQ(grid()->text(1, 1), "ADMISSION");
    keys("N");
    enter();
    keys("1000");
    enter();
    keys("Y");
    enter();
    EXPECT_EQ(grid()->col(), 5);
    enter();  // empty category: its list
    EXPECT_TRUE(controls().categories.isVisible());
    // GENERAL is the only category added in SetUp, so Enter without moving in the list takes it.
    enter();
    EXPECT_EQ(grid()->text(1, 5), "GENERAL");
    EXPECT_EQ(total(), "1000");
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join('|').toStdString();

    controls().save.click();
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join('|').toStdString();
    // The filter leaves out BCOM's rows from SetUp. In the stored row the fee name comes before
    // the course.
    EXPECT_EQ(test::tableRows(file, {"FEED"}).filter("|ARTS|"),
              QStringList{"FEED|ADMISSION|ARTS|N|1000|Y|GENERAL"});
    // After a save the box holds one blank, not an empty string, so a test that types in it next
    // must delete that blank first.
    EXPECT_EQ(box()->text(), " ");
    EXPECT_EQ(grid()->text(1, 1), "");
}

TEST_F(CourseFeeWindowTest, TheTotalKeepsTheSavedCoursesFigureAfterSaveUntilHeadsComeBack)
{
    // BCA gets a total of 250, unlike BCOM's 1000, so the last check can tell a fresh sum from the
    // figure left standing.
    ASSERT_EQ(test::told(school::saveCourseFees(test::workingBooks(), "BCA",
                                                {{"BUS", "O", "250", "M", ""}})),
              QString());
    open();
    box()->setFocus();
    keys("bco");
    enter();
    ASSERT_EQ(total(), "1000");
    controls().save.click();
    EXPECT_EQ(box()->text(), " ");
    EXPECT_EQ(grid()->text(1, 1), "");
    // Clearing the rows does not recompute the total: it stays at 1000 over an empty grid until
    // another course's heads are recalled.
    EXPECT_EQ(total(), "1000");
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_Down);
    EXPECT_EQ(total(), "1000") << "a move in the emptied grid keeps it";

    box()->setFocus();
    QTest::keyClick(box(), Qt::Key_Backspace);  // the blank the save left
    keys("bca");
    enter();
    EXPECT_EQ(box()->text(), "BCA") << messages->texts().join("|").toStdString();
    EXPECT_EQ(grid()->text(1, 1), "BUS");
    EXPECT_EQ(total(), "250") << "the recalled heads' own total";
}

TEST_F(CourseFeeWindowTest, AFeeNameTakenOutOfItsTableMeanwhileIsNotFoundAndABlankCourseIsRefused)
{
    open();
    // The deletion has to follow open(): the window started while BUS was still a fee name, and
    // Enter must nevertheless report it as not found and leave the cell empty.
    test::deleteCode(masters::CodeMaster::ProductGroup, QStringLiteral("BUS"));
    grid()->setFocus();
    keys("b");
    enter();
    EXPECT_EQ(messages->texts(), QStringList{school::kFeeNameNotFound});
    EXPECT_EQ(grid()->text(1, 1), "");
    // Without this the first message would still be in the list and the next comparison, which
    // expects exactly one text, would fail.
    messages->clear();
    // Called directly, with no course ever chosen. The refusal also moves the focus to the course
    // box, so the clerk can type one at once.
    window->save();
    EXPECT_EQ(messages->texts(), QStringList{school::kCourseBlank});
    EXPECT_TRUE(box()->hasFocus());
}

TEST_F(CourseFeeWindowTest, AnAmountWithCommasOutOfPlaceIsRefusedWhereItIsTypedAndCanBeMended)
{
    open();
    box()->setFocus();
    keys("a");
    enter();  // ARTS
    keys("ad");
    enter();
    keys("N");
    enter();
    ASSERT_EQ(grid()->col(), 3);
    keys("12,50");
    enter();
    EXPECT_EQ(messages->texts(),
              QStringList{"The AMOUNT box holds \"12,50\", which is not a number."});
    EXPECT_EQ(grid()->text(1, 3), "") << "nothing stored";
    // A refused amount keeps the editor open with its text and the cursor in column 3; neither the
    // cell nor the total takes anything from it.
    EXPECT_TRUE(editor()->isVisible());
    EXPECT_TRUE(editor()->hasFocus());
    EXPECT_EQ(editor()->text(), "12,50");
    EXPECT_EQ(grid()->col(), 3);
    EXPECT_EQ(total(), "0");

    messages->clear();
    // Three backspaces cut "12,50" to "12", and ",250" then makes "12,250". The cell keeps the
    // comma as typed, while the total and the stored row hold 12250.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(editor(), Qt::Key_Backspace);
    keys(",250");
    enter();
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join('|').toStdString();
    EXPECT_EQ(grid()->text(1, 3), "12,250");
    EXPECT_EQ(total(), "12250");
    keys("Y");
    enter();
    enter();  // the category list
    enter();
    controls().save.click();
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join('|').toStdString();
    EXPECT_EQ(test::tableRows(file, {"FEED"}).filter("|ARTS|"),
              QStringList{"FEED|ADMISSION|ARTS|N|12250|Y|GENERAL"});
}

// The clerk's ways through the course box with ARTS, BCA and BCOM listed (BCOM alone has
// heads): what each leaves highlighted, in the box and in focus, then what Enter recalls.
TEST_F(CourseFeeWindowTest, TheCourseBoxHighlightsWhatTheTypingAndTheLastRecallLeave)
{
    // Only a Type step uses the text; the default lets the other kinds be written with the kind
    // alone.
    struct Step {
        enum Kind { Type, Enter, Down, ClickBox } kind;
        const char* text = "";
    };
    // The fields up to focus describe the state after the steps, the last two the state after one
    // more Enter. In the first case "b" is kept and "x" is not, as no course begins with "bx"; the
    // highlight falls to ARTS, the top of the list, and so Enter recalls ARTS, not BCA. After a
    // recall, a click brings back the typed "bco" in place of BCOM.
    struct Case {
        const char* way;
        std::vector<Step> steps;
        const char* highlighted;
        const char* boxShows;
        const char* focus;       // the objectName of the focused widget
        const char* enterShows;  // the box after Enter recalls the highlighted course
        const char* firstHead;   // grid row 1, FEE NAME, after that recall
    } cases[] = {
        {"a letter no course continues", {{Step::Type, "bx"}}, "ARTS", "b", "TXTNAME", "ARTS", ""},
        {"the box clicked after a recall",
         {{Step::Type, "bco"}, {Step::Enter}, {Step::ClickBox}},
         "BCOM",
         "bco",
         "TXTNAME",
         "BCOM",
         "TUITION"},
        {"Down after a recall, the list hidden",
         {{Step::Type, "bco"}, {Step::Enter}, {Step::ClickBox}, {Step::Down}},
         "BCA",
         "bco",
         "TXTNAME",
         "BCA",
         ""},
        {"Down while the list is shown",
         {{Step::Type, "b"}, {Step::Down}},
         "BCOM",
         "b",
         "wlist",
         "BCOM",
         "TUITION"},
        {"Down after a letter no course continues",
         {{Step::Type, "bx"}, {Step::Down}},
         "BCA",
         "b",
         "wlist",
         "BCA",
         ""},
    };
    // A new window is opened for each case and nothing is saved, so typing or a recall from one
    // case does not reach the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        open();
        box()->setFocus();
        for (const Step& s : c.steps) {
            switch (s.kind) {
                case Step::Type:
                    keys(QString::fromLatin1(s.text));
                    break;
                case Step::Enter:
                    enter();
                    break;
                case Step::Down:
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
                    break;
                case Step::ClickBox:
                    QTest::mouseClick(box(), Qt::LeftButton);
                    break;
            }
        }
        EXPECT_EQ(courses()->currentText(), c.highlighted);
        EXPECT_EQ(box()->text(), c.boxShows);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focus);
        // The key goes to the course box or to the list, whichever the case left focused; either
        // way the highlighted course is recalled.
        enter();
        EXPECT_EQ(box()->text(), c.enterShows);
        EXPECT_EQ(grid()->text(1, 1), c.firstHead);
        EXPECT_TRUE(grid()->hasFocus());
    }
}

TEST_F(CourseFeeWindowTest, InAnotherWorkingYearTheWindowKeepsTheTemplateYearsFeeNamesAndHeads)
{
    QSqlDatabase db = file.db();
    // The working year's digit is the prefix of the table names, so this makes year 5's tables out
    // of year 4's. Comparing with a string_view compares the characters; two plain char pointers
    // would be compared by address.
    for (const char* base : {"FEEN", "FEED", "FCAT"})
        ASSERT_EQ(test::told(db::copyTable(db, QStringLiteral("4%1").arg(base),
                                           QStringLiteral("5%1").arg(base),
                                           base == std::string_view("FCAT"))),
                  QString());
    // Year 5 now differs from year 4 in a way that would show: reading its tables would offer LATE
    // FINE in the list and make BCOM's total 1050 instead of 1000.
    file.exec("INSERT INTO \"5FEEN\" (FEENAME) VALUES ('LATE FINE')");
    file.exec("INSERT INTO \"5FEED\" VALUES ('LATE FINE', 'BCOM', 'N', 50, 'M', ' ')");
    test::session().YEAR_CODE = 5;
    // Taken after the extra rows are in and before the window opens, so the comparison near the
    // end catches any write the window makes to year 5.
    const QStringList laterYear =
        test::queryRows(db, "SELECT * FROM \"5FEED\" ORDER BY rowid", {}, "5FEED");

    open();
    const QListWidget* names = &controls().names;
    QStringList offered;
    for (int i = 0; i < names->count(); ++i)
        offered << names->item(i)->text();
    EXPECT_EQ(offered, (QStringList{"ADMISSION", "BUS", "TUITION"}));
    box()->setFocus();
    keys("bco");
    enter();
    EXPECT_EQ(grid()->text(1, 1), "TUITION");
    EXPECT_EQ(grid()->text(2, 1), "BUS");
    EXPECT_EQ(grid()->text(3, 1), "");
    EXPECT_EQ(total(), "1000");

    // The recall leaves the cursor at row 2, column 5. One Down reaches the empty row 3, and four
    // Lefts go from column 5 to column 1.
    QTest::keyClick(grid(), Qt::Key_Down);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(grid(), Qt::Key_Left);
    ASSERT_EQ(grid()->row(), 3);
    ASSERT_EQ(grid()->col(), 1);
    keys("ad");
    enter();
    EXPECT_EQ(grid()->text(3, 1), "ADMISSION");
    keys("N");
    enter();
    keys("300");
    enter();
    // The third head is saved with its last two columns never filled in. The save accepts that and
    // stores a blank in each, as the ADMISSION row below shows.
    controls().save.click();
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join('|').toStdString();
    EXPECT_EQ(test::queryRows(db, "SELECT * FROM \"4FEED\" WHERE CCODE = 'BCOM' ORDER BY rowid", {},
                              "4FEED"),
              (QStringList{"4FEED|TUITION|BCOM|N|400|M| ", "4FEED|BUS|BCOM|O|600|M| ",
                           "4FEED|ADMISSION|BCOM|N|300| | "}));
    EXPECT_EQ(test::queryRows(db, "SELECT * FROM \"5FEED\" ORDER BY rowid", {}, "5FEED"),
              laterYear);
    // The window is destroyed first, so the check covers its closing as well as the recall and the
    // save: the session must still be in year 5.
    window.reset();
    EXPECT_EQ(test::session().YEAR_CODE, 5);
}

// The grid's current cell is RGB(255,100,100) while the grid has the focus; once the focus
// leaves the grid, by F2 to SAVE, by a click in the course box or by SAVE itself, the cell the
// cursor stands on is RGB(255,255,200), and the grid taking the focus back paints it again.
TEST_F(CourseFeeWindowTest, TheCurrentCellTurnsPaleYellowWhenTheFocusLeavesTheGrid)
{
    const QColor focused(255, 100, 100);
    const QColor left(255, 255, 200);
    // The cases are built before any window exists. Their lambdas capture by reference, so they
    // read this pointer and the grid only when run, after the loop has opened a window and set it.
    QPushButton* save = nullptr;
    const struct {
        const char* what;
        int row, col;  // where the cursor stands as the focus leaves
        std::function<void()> leave;
        const char* focus;
        int leftRow, leftCol;  // the cell the cursor stands on after
    } cases[] = {
        {"F2", 2, 3, [&] { QTest::keyClick(grid(), Qt::Key_F2); }, "Command1", 2, 3},
        {"a click in the course box", 1, 2, [&] { QTest::mouseClick(box(), Qt::LeftButton); },
         "TXTNAME", 1, 2},
        // The save's clearing empties the rows and leaves the cursor where it stood.
        {"SAVE", 2, 4,
         [&] {
             // F2 only moves the focus to the button; Space then presses it. The save ends with
             // the focus in the course box, and the cell at row 2, column 4 must be pale although
             // its row is now empty.
             QTest::keyClick(grid(), Qt::Key_F2);
             QTest::keyClick(save, Qt::Key_Space);
         },
         "TXTNAME", 2, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        save = &controls().save;
        box()->setFocus();
        keys("bco");
        enter();
        ASSERT_TRUE(grid()->hasFocus());
        // The recall leaves the cursor at row 2, column 5, which is no case's cell, so it is moved
        // before the focus is taken away.
        grid()->setCurrentCell(c.row, c.col);
        EXPECT_EQ(grid()->cellColour(c.row, c.col), focused);
        c.leave();
        ASSERT_EQ(QApplication::focusWidget()->objectName(), c.focus);
        EXPECT_EQ(grid()->row(), c.leftRow);
        EXPECT_EQ(grid()->col(), c.leftCol);
        EXPECT_EQ(grid()->cellColour(c.leftRow, c.leftCol), left);
        EXPECT_EQ(grid()->cellColour(c.row, c.col), left);
        grid()->setFocus();
        EXPECT_EQ(grid()->cellColour(c.leftRow, c.leftCol), focused);
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join('|').toStdString();
        // Destroying the window here keeps two from existing at once, as open() would build the
        // next before dropping this one. The save pointer dangles from here until the next pass
        // sets it again.
        window.reset();
    }
}
