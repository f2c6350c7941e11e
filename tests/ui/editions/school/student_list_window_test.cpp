// The student list: the year's students by name with their serials, the subject filter, the
// letter search and Enter into the student master.

#include "ui/editions/school/student_list_window.h"
#include "support/working_books.h"

#include "engine/editions/school/student_store.h"
#include "support/test_data_file.h"
#include "ui/editions/school/student_window.h"
#include "ui/kit/messages.h"
#include "ui/kit/report_grid.h"
#include "ui/kit/report_window.h"
#include "ui/kit/windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace lekha;

namespace {

// Each test gets its own data file and scripted messages. The list is filled as it opens, so a
// test adds its students before calling openStudentList.
struct StudentListTest : ::testing::Test {
    test::TestDataFile file;
    ui::ScriptedMessagesScope messages;

    // Students differ only in number, name and subject, so order and filter results depend on
    // these alone. A failed ASSERT here ends this helper, not the test that called it.
    void add(const char* adno, const char* name, const char* subject)
    {
        school::Student s;
        s.ADNO = adno;
        s.NAME = name;
        s.ADATE = "05/03/2019";
        s.CLASS = "BCA";
        s.SUB_TAKEN = subject;
        s.Dhouners = "MATHS";
        s.Dhounper = "60";
        s.DBIRTH = "01/05/2004";
        ASSERT_TRUE(school::saveStudent(test::workingBooks(), s, true).saved);
    }
    void TearDown() override
    {
        // The list and a student master opened from it are both top-level windows; one left open
        // could be what Windows::find returns in a later test.
        for (QWidget* top : QApplication::topLevelWidgets())
            top->close();
        QApplication::processEvents();
    }
};

}  // namespace

TEST_F(StudentListTest, AnEmptyYearShowsTheHeadingsAndEverySerial)
{
    ASSERT_TRUE(file.ok());
    ui::ReportWindow* w = ui::openStudentList();
    ui::ReportGrid* grid = w->grid();
    EXPECT_EQ(grid->text(0, 2), "ADMISSION NO");
    // Row 0 holds the headings, hence one row more than the list has for students.
    EXPECT_EQ(grid->rows(), school::kStudentListRows + 1);
    EXPECT_EQ(grid->text(1, 0), "1");
    EXPECT_EQ(grid->text(1999, 0), "1999");
    EXPECT_EQ(grid->text(1, 1), "");
    EXPECT_EQ(w->label("LBLHD1")->text(), "LIST OF STUDENT");
}

TEST_F(StudentListTest, ASubjectInOtherCaseFindsTheSameStudentsAndEnterOpensTheMaster)
{
    ASSERT_TRUE(file.ok());
    add("1", "RAVI", "Physics");
    add("2", "anu", "PHYSICS");
    add("3", "MEERA", "Chemistry");
    ui::ReportWindow* w = ui::openStudentList();
    ui::ReportGrid* grid = w->grid();
    // The names sort without regard to case: anu, MEERA, RAVI. A plain character comparison would
    // put the lower-case anu last.
    EXPECT_EQ(grid->text(1, 1), "anu");
    EXPECT_EQ(grid->text(3, 1), "RAVI");
    QLineEdit* box = w->box("TXTSUB");
    ASSERT_NE(box, nullptr);
    QTest::keyClicks(box, "physics");
    QTest::keyClick(box, Qt::Key_Return);
    // The matches close up from row 1, still by name: anu (2), then RAVI (1). Row 3 held RAVI
    // before the filter, so its empty cell shows that old rows are cleared.
    EXPECT_EQ(grid->text(1, 2), "2");
    EXPECT_EQ(grid->text(2, 2), "1");
    EXPECT_EQ(grid->text(3, 2), "");
    box->setText("Phys");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(grid->text(1, 1), "") << "a beginning is not the subject";

    // An empty subject brings back all three students, which puts RAVI in row 3 again for the
    // letter search.
    box->clear();
    QTest::keyClick(box, Qt::Key_Return);
    grid->setFocus();
    QTest::keyClicks(grid, "R");
    EXPECT_EQ(grid->row(), 3);
    EXPECT_EQ(grid->col(), 1);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->col(), 2) << "Enter makes the ADMISSION NO cell current";
    EXPECT_EQ(grid->cellColour(3, 2), QColor(255, 100, 100));
    EXPECT_EQ(grid->cellColour(3, 1), QColor(255, 255, 200));
    auto* master = ui::Windows::find<ui::StudentWindow>();
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->controls().number.text(), "1") << "the student's own number, not the next";
    EXPECT_EQ(master->controls().name.text(), "RAVI");
}

TEST_F(StudentListTest, EnterAtOnceAfterTheFillOpensTheLastStudentListed)
{
    ASSERT_TRUE(file.ok());
    add("1", "RAVI", "Physics");
    add("2", "ANU", "Physics");
    add("3", "MEERA", "Chemistry");
    ui::ReportWindow* w = ui::openStudentList();
    ui::ReportGrid* grid = w->grid();
    // The fill leaves the cursor on the last row it wrote, so Enter has a student to open before
    // any key has moved it.
    EXPECT_EQ(grid->row(), 3) << "the last of ANU, MEERA and RAVI";
    QTest::keyClick(grid, Qt::Key_Return);
    auto* master = ui::Windows::find<ui::StudentWindow>();
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->controls().name.text(), "RAVI");

    QLineEdit* box = w->box("TXTSUB");
    QTest::keyClicks(box, "physics");
    QTest::keyClick(box, Qt::Key_Return);
    // Only ANU and RAVI take Physics, so the refill ends at row 2 and the cursor moves up from row
    // 3 with it.
    EXPECT_EQ(grid->row(), 2) << "the filtered list's last";
}
