// What the course fee window, the student master and the result entry window show after each
// thing the office does to them: opened, a course or student called back, saved and cleared for
// the next, refused, and deleted. Each step is a row of the boxes' texts and shown lists, where the
// cursor stands and, in the fee grid, the current cell and the cells painted.
#include "engine/db/database.h"
#include "engine/editions/school/course_fees.h"
#include "engine/editions/school/grade_ranges.h"
#include "engine/editions/school/student_store.h"
#include "support/code_masters.h"
#include "support/control_states.h"
#include "support/result_layout.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "support/written.h"
#include "ui/editions/school/course_fee_window.h"
#include "ui/editions/school/result2_window.h"
#include "ui/editions/school/result_window.h"
#include "ui/editions/school/student_list_window.h"
#include "ui/editions/school/student_window.h"
#include "ui/kit/date_box.h"
#include "ui/kit/grid.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/report_grid.h"
#include "ui/kit/report_window.h"
#include "ui/kit/windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

using namespace lekha;
using namespace lekha::test;

namespace {

const QColor kEntered(255, 100, 100);
const QColor kLeft(255, 255, 200);

struct Painted {
    int row, col;
    QColor colour;
};

class SchoolStateSweep : public ::testing::Test {
protected:
    TestDataFile file;
    ui::ScriptedMessagesScope messages;

    void SetUp() override
    {
        ASSERT_TRUE(file.ok());
        test::session().USER_TYPE.clear();
        // The courses and fee names have no window of their own here: the data file brings them.
        for (const char* course : {"BCOM", "ARTS", "BCA"})
            addCodes(masters::CodeMaster::PaymentType, QStringList{QString::fromLatin1(course)});
        for (const char* fee : {"TUITION", "ADMISSION", "BUS"})
            addProductGroup(QString::fromLatin1(fee));
        ASSERT_EQ(test::told(school::saveCourseFees(
                      test::workingBooks(), "BCOM",
                      {{"TUITION", "N", "400", "M", ""}, {"BUS", "O", "600", "M", ""}})),
                  QString());
        school::Student s;
        s.ADNO = "A12";
        s.NAME = "Ravi";
        s.ADATE = "05/03/2019";
        s.CLASS = "BCA";
        s.ROLL = "7";
        s.SECTION = "A";
        s.DBIRTH = "01/05/2004";
        ASSERT_TRUE(school::saveStudent(test::workingBooks(), s, true).saved);
    }
    void TearDown() override
    {
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QWidget* focus() { return QApplication::focusWidget(); }
    static void keys(const QString& text)
    {
        for (QChar c : text) {
            if (c == u'\n')
                QTest::keyClick(focus(), Qt::Key_Return);
            else
                QTest::keyClicks(focus(), QString(c));
        }
    }
};

}  // namespace

TEST_F(SchoolStateSweep, TheCourseFeeWindowAfterEachOfItsActions)
{
    ui::CourseFeeWindow* w = ui::CourseFeeWindow::open();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    const ui::CourseFeeWindow::Controls c = w->controls();
    ui::Grid* grid = &c.grid;
    QLineEdit* course = &c.course;
    const std::vector<Shows> lists = {{"wlist", nullptr, kOn, kHidden},
                                      {"List1", nullptr, kOn, kHidden},
                                      {"List2", nullptr, kOn, kHidden},
                                      {"Text2", nullptr, kOn, kHidden}};

    const struct Step {
        const char* action;
        std::function<void()> act;
        QStringList said;
        std::vector<Shows> shows;
        const char* focus;
        int row, col;  // the grid's current cell, row 0 when not checked
        std::vector<Painted> painted;
        const char* firstFee;
    } steps[] = {
        {"opened",
         [] {},
         {},
         {{"TXTNAME", ""}, {"Command1", "SAVE"}, {"Command2", "EXIT"}},
         "TXTNAME",
         0,
         0,
         {},
         ""},
        {"BCOM called back by its beginning",
         [&] {
             course->setFocus();
             keys("bco\n");
         },
         {},
         {{"TXTNAME", "BCOM"}},
         "MF2",
         // The last fee head's FEE CATEGORY cell, painted as the grid takes the cursor.
         2,
         5,
         {{2, 5, kEntered}},
         "TUITION"},
        // F2 whitens the cell and takes the cursor to SAVE; the cell left goes pale yellow.
        {"F2 in the grid",
         [&] { QTest::keyClick(grid, Qt::Key_F2); },
         {},
         {{"TXTNAME", "BCOM"}},
         "Command1",
         2,
         5,
         {{2, 5, kLeft}},
         "TUITION"},
        {"BCOM saved",
         [&] { c.save.click(); },
         {},
         // A single blank is left in the course box; the total keeps its figure.
         {{"TXTNAME", " "}, {"lbltot", "1000"}},
         "TXTNAME",
         2,
         5,
         // The cell the cursor left, and the first row without a fee name, where the
         // clearing stopped.
         {{2, 5, kLeft}, {3, 1, kLeft}},
         ""},
        {"SAVE with the course box empty",
         [&] {
             course->setFocus();
             course->clear();
             c.save.click();
         },
         {"EXAM NAME IS EMPT"},
         {{"TXTNAME", ""}},
         "TXTNAME",
         0,
         0,
         {},
         ""},
        {"ARTS, without fee heads, called back",
         [&] {
             course->setFocus();
             keys("a\n");
         },
         {},
         {{"TXTNAME", "ARTS"}},
         "MF2",
         1,
         1,
         {{1, 1, kEntered}},
         ""},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.action);
        messages->clear();
        s.act();
        QApplication::processEvents();
        EXPECT_EQ(messages->texts(), s.said);
        for (const Shows& b : s.shows)
            expectShows(w, s.action, {b});
        for (const Shows& b : lists)
            expectShows(w, s.action, {b});
        EXPECT_EQ(focusedName(), s.focus);
        if (s.row > 0) {
            EXPECT_EQ(grid->row(), s.row);
            EXPECT_EQ(grid->col(), s.col);
        }
        for (const Painted& p : s.painted)
            EXPECT_EQ(grid->cellColour(p.row, p.col), p.colour) << p.row << "," << p.col;
        EXPECT_EQ(grid->text(1, 1), s.firstFee);
    }
}

TEST_F(SchoolStateSweep, TheStudentMasterAfterEachOfItsActions)
{
    // The hidden class box's list is never shown, and the window does without it.
    const std::vector<Shows> lists = {{"LIST2", nullptr, kOn, kHidden},
                                      {"LIST3", nullptr, kOn, kHidden},
                                      {"LIST4", nullptr, kOn, kHidden}};
    // The boxes a clearing keeps: the previous student's further details.
    const char* kept[] = {"TXTCP", "txtfocu", "txtmocu", "txtbs", "txtrem"};

    // Opened on a stored student, from the list: the student's boxes, no number drawn.
    auto shown = std::make_unique<ui::StudentWindow>(ui::StudentOpening{"A12"});
    shown->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown.get()));
    expectShows(shown.get(), "opened on A12",
                {{"TXTCODE", "A12"},
                 {"txtname", "Ravi"},
                 {"txtclp", "BCA"},
                 {"TXTCLA", nullptr, kOn, kHidden},
                 {"TXTPI", nullptr, kOn, kHidden}});
    for (const Shows& l : lists)
        expectShows(shown.get(), "opened on A12", {l});
    EXPECT_EQ(focusedName(), "TXTCODE");

    // DELETE answered No: nothing changes.
    test::session().USER_TYPE = "SUADM";
    messages->answer(false);
    shown->controls().remove.click();
    EXPECT_EQ(messages->texts(), QStringList{"DELETE FEE STUDENT DETAILS"});
    expectShows(shown.get(), "delete answered No", {{"TXTCODE", "A12"}, {"txtname", "Ravi"}});

    // DELETE answered Yes: the student goes and the window is cleared, the number with it,
    // the cursor in the number box. The course box puts its last course back on every change,
    // so it keeps showing it.
    messages->clear();
    messages->answer(true);
    shown->controls().remove.click();
    QApplication::processEvents();
    EXPECT_EQ(messages->texts(),
              (QStringList{"DELETE FEE STUDENT DETAILS", school::kStudentDeleted}));
    expectShows(shown.get(), "deleted",
                {{"TXTCODE", ""}, {"txtname", ""}, {"txtclp", "BCA"}, {"txtadty", "N"}});
    EXPECT_EQ(shown->controls().admitted.displayText(), "  /  /    ");
    EXPECT_EQ(focusedName(), "TXTCODE");
    shown.reset();
    test::session().USER_TYPE.clear();

    // Opened for a new admission: the next number, the other boxes as designed.
    auto w = std::make_unique<ui::StudentWindow>(ui::StudentOpening{QString(), true});
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    expectShows(w.get(), "opened for a new admission",
                {{"TXTCODE", "1"}, {"txtname", ""}, {"txtadty", ""}});
    for (const Shows& l : lists)
        expectShows(w.get(), "opened for a new admission", {l});
    EXPECT_EQ(focusedName(), "TXTCODE");

    // Saved: cleared for the next admission with the next number; the admission type back at
    // N, the dates empty, the kept boxes and the course box still showing what was typed.
    w->controls().admitted.setDateText("05/03/2010");
    w->controls().born.setDateText("01/05/2004");
    w->controls().name.setText("Meera K");
    w->controls().honours.setText("HISTORY");
    w->controls().honoursMarks.setText("60");
    w->controls().course.setText("ARTS");
    for (const char* k : kept)
        w->box(k)->setText("typed");
    messages->clear();
    w->controls().save.click();
    QApplication::processEvents();
    EXPECT_EQ(messages->texts(), QStringList{});
    expectShows(w.get(), "saved",
                {{"TXTCODE", "2"}, {"txtname", ""}, {"txtclp", "ARTS"}, {"txtadty", "N"}});
    EXPECT_EQ(w->controls().admitted.displayText(), "  /  /    ");
    EXPECT_EQ(w->controls().born.displayText(), "  /  /    ");
    for (const char* k : kept)
        EXPECT_EQ(w->box(k)->text(), "typed") << k;
    for (const Shows& l : lists)
        expectShows(w.get(), "saved", {l});
    EXPECT_EQ(focusedName(), "TXTCODE");
}

TEST_F(SchoolStateSweep, TheResultWindowAfterEachWayOutOfTheAdmissionNumber)
{
    test::resultLayout(file, {"ENGLISH", "TOTAL"}, {"UNIT 1", "UNIT 2", "UNIT 3", "PART A"});
    ASSERT_EQ(
        school::saveGradeRanges(test::workingBooks(), {{"ENGLISH", "UNIT 1", "0", "49", "C"}}),
        QString(school::kGradeRangesSaved));
    ui::ResultWindow* w = ui::ResultWindow::open();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    ui::Grid* grid = &w->controls().grid;
    QLineEdit* number = &w->controls().number;
    const auto typed = [&](const char* text, Qt::Key leaving) {
        number->setFocus();
        number->setText(QString::fromLatin1(text));
        QTest::keyClick(number, leaving);
    };
    const std::vector<Shows> hidden = {{"Text2", nullptr, kOn, kHidden},
                                       {"LISTCLA", nullptr, kOn, kHidden},
                                       {"LISTCLP", nullptr, kOn, kHidden}};

    const struct Step {
        const char* action;
        std::function<void()> act;
        QStringList said;
        std::vector<Shows> shows;
        const char* focus;
        int row, col;  // the grid's current cell, row 0 when not checked
    } steps[] = {
        {"opened", [] {}, {}, {{"TXTCODE", ""}, {"txtname", ""}}, "TXTCODE", 0, 0},
        {"Enter in the empty box",
         [&] { typed("", Qt::Key_Return); },
         {"Invalid Admission No, Please Enter Again."},
         {{"TXTCODE", ""}},
         "TXTCODE",
         0,
         0},
        {"Tab out of the empty box",
         [&] { typed("", Qt::Key_Tab); },
         {"ADMISSION NO IS BLANK"},
         {{"TXTCODE", ""}},
         "TXTCODE",
         0,
         0},
        // A student without a saved result: the details, the cursor on the first marks cell.
        {"Enter on A12",
         [&] { typed("A12", Qt::Key_Return); },
         {},
         {{"TXTCODE", "A12"},
          {"txtname", "Ravi"},
          {"TXTROLL", "7"},
          {"txtclp", "BCA"},
          {"TXTSECTION", "A"}},
         "MF2",
         1,
         1},
        // Enter in the grid without a mark typed walks on to the grade cell.
        {"Enter on the first marks cell",
         [&] { QTest::keyClick(grid, Qt::Key_Return); },
         {},
         {},
         "MF2",
         1,
         2},
        // A number the student master does not know fills nothing, blanks nothing, and lets the
        // cursor go where it was sent.
        {"Tab out of an unknown number",
         [&] { typed("Z9", Qt::Key_Tab); },
         {},
         {{"TXTCODE", "Z9"}, {"txtname", "Ravi"}, {"TXTROLL", "7"}},
         "TXTDTA",
         0,
         0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.action);
        messages->clear();
        s.act();
        QApplication::processEvents();
        EXPECT_EQ(messages->texts(), s.said);
        for (const Shows& b : s.shows)
            expectShows(w, s.action, {b});
        for (const Shows& b : hidden)
            expectShows(w, s.action, {b});
        EXPECT_EQ(focusedName(), s.focus);
        if (s.row > 0) {
            // The cell entered red, the one left (by the recall's walk or by Enter) pale yellow.
            EXPECT_EQ(grid->row(), s.row);
            EXPECT_EQ(grid->col(), s.col);
            EXPECT_EQ(grid->cellColour(s.row, s.col), kEntered);
            if (s.col > 1) {
                EXPECT_EQ(grid->cellColour(s.row, s.col - 1), kLeft);
            }
        }
        EXPECT_EQ(grid->text(1, 0), "ENGLISH");
        EXPECT_EQ(grid->text(3, 0), "END");
    }
}

// The student list's cursor: the red cell is the last one the window wrote, emptied or jumped
// to, and every cell it passed over on the way is left in the pale yellow.
TEST_F(SchoolStateSweep, TheStudentListsCursorAfterEachFillFilterAndJump)
{
    for (const auto& [adno, name, subject] :
         {std::tuple{"B7", "Bala", "HISTORY"}, std::tuple{"C3", "Chitra", "MATHS"}}) {
        school::Student s;
        s.ADNO = adno, s.NAME = name, s.ADATE = "05/03/2019", s.CLASS = "BCA";
        s.SUB_TAKEN = subject, s.DBIRTH = "01/05/2004";
        ASSERT_TRUE(school::saveStudent(test::workingBooks(), s, true).saved);
    }
    ui::ReportWindow* w = ui::openStudentList();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    ui::ReportGrid* grid = w->grid();
    QLineEdit* subject = w->box(QStringLiteral("TXTSUB"));
    const auto filter = [&](const char* text) {
        subject->setFocus();
        subject->setText(QString::fromLatin1(text));
        QTest::keyClick(subject, Qt::Key_Return);
    };

    const struct Step {
        const char* action;
        std::function<void()> act;
        int row, col;                 // the current cell, painted red
        std::vector<Painted> passed;  // cells left on the way, pale yellow
        const char* firstName;
    } steps[] = {
        // Ravi, Bala and Chitra by name: the last written is Ravi's SUBJECT.
        {"opened", [] {}, 3, 7, {{1, 7, kLeft}, {3, 6, kLeft}}, "Bala"},
        {"a subject no student takes",
         [&] { filter("GEOGRAPHY"); },
         1999,
         7,
         {{3, 7, kLeft}, {1998, 7, kLeft}},
         ""},
        {"the subject box emptied", [&] { filter(""); }, 3, 7, {{1999, 7, kLeft}}, "Bala"},
        {"HISTORY", [&] { filter("HISTORY"); }, 1, 7, {{1, 6, kLeft}}, "Bala"},
        {"C typed in the grid",
         [&] {
             filter("");
             grid->setFocus();
             QTest::keyClicks(grid, "C");
         },
         2,
         1,
         {{1, 1, kLeft}, {3, 7, kLeft}},
         "Bala"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.action);
        s.act();
        QApplication::processEvents();
        EXPECT_EQ(grid->row(), s.row);
        EXPECT_EQ(grid->col(), s.col);
        EXPECT_EQ(grid->cellColour(s.row, s.col), kEntered);
        for (const Painted& p : s.passed)
            EXPECT_EQ(grid->cellColour(p.row, p.col), p.colour) << p.row << "," << p.col;
        EXPECT_EQ(grid->text(1, 1), s.firstName);
    }
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join('|').toStdString();
}

// The second part of the result: the thirty areas' names and indicators as the file's row of
// descriptions gives them; UPDATE DESCRIPTION keeps every box; a grade typed does not come back
// after BACK TO IST PART and SECOND PART.
TEST_F(SchoolStateSweep, TheResultsSecondPartAfterEachOfItsActions)
{
    const struct {
        const char* name;
        const char* text;
        const char* indicator;
        const char* grade;
    } areas[] = {
        {"TXTW1", "Work Experince", "TXTW1_D1", "TXTW1_G1"},
        {"TXTW2", "Art Education", "TXTW2_D1", "TXTW2_G1"},
        {"TXTW3", "Physical and Health Education", "TXTW3_D1", "TXTW3_G1"},
        {"TXTW4", "Thinking Skills", "TXTW4_D1", "TXTW4_G1"},
        {"TXTW5", "Social Skills", "TXTW5_D1", "TXTW5_G1"},
        {"TXTW6", "Emottional Skills", "TXTW6_D1", "TXTW6_G1"},
        {"TXTW7", "Teachers", "TXTW7_D1", "TXTW7_G1"},
        {"TXTW8", "School Mates", "TXTW8_D1", "TXTW8_G1"},
        {"TXTW9", "School Programmes", "TXTW9_D1", "TXTW9_G1"},
        {"txtw10", "School Programmes", "TXTW10_D1", "TXTW10_G1"},
        {"TXTW11", "Value Systems", "TXTW11_D1", "TXTW11_G1"},
        {"TXTW12", "Literary  & Creative Skills", "TXTW12_D1", "TXTW12_G1"},
        {"TXTW13", "Scientfic  & ICT Skills", "TXTW13_D1", "TXTW13_G1"},
        {"TXTW14", "Sports Indigenous/ Spor", "TXTW14_D1", "TXTW14_G1"},
        {"TXTW15", "Yoga", "TXTW15_D1", "TXTW15_G1"},
        {"TXTW16", "Work Experince", "TXTW1_D2", "TXTW1_G2"},
        {"TXTW17", "Art Education", "TXTW2_D2", "TXTW2_G2"},
        {"TXTW18", "Physical and Health Education", "TXTW3_D2", "TXTW3_G2"},
        {"TXTW19", "Physical and Health Education", "TXTW4_D2", "TXTW4_G2"},
        {"TXTW20", "Physical and Health Education", "TXTW5_D2", "TXTW5_G2"},
        {"TXTW21", "Emottional Skills", "TXTW6_D2", "TXTW6_G2"},
        {"TXTW22", "Teachers", "TXTW7_D2", "TXTW7_G2"},
        {"TXTW23", "School Mates", "TXTW8_D2", "TXTW8_G2"},
        {"TXTW24", "School Programmes", "TXTW9_D2", "TXTW9_G2"},
        {"TXTW25", "School Programmes", "TXTW10_D2", "txtw10_g2"},
        {"TXTW26", "Value Systems", "TXTW11_D2", "TXTW11_G2"},
        {"TXTW27", "Literary  & Creative Skills", "TXTW12_D2", "TXTW12_G2"},
        {"TXTW28", "Scientfic  & ICT Skills", "TXTW13_D2", "TXTW13_G2"},
        {"TXTW29", "Sports Indigenous/ Spor", "TXTW14_D2", "TXTW14_G2"},
        {"TXTW30", "Yoga", "TXTW15_D2", "TXTW15_G2"},
    };
    ui::ResultWindow* first = ui::ResultWindow::open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first));
    const auto secondPart = [&] {
        first->controls().second.click();
        QApplication::processEvents();
        ui::ResultSection2Window* w = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* second = qobject_cast<ui::ResultSection2Window*>(top);
                second && second->isVisible())
                w = second;
        return w;
    };
    // Each box as the file's descriptions row gives it: a name column without a value leaves
    // the design's name; an indicator holding the heading marker shows empty beside "Grade".
    const auto column = [&](const QString& name) {
        return file.scalar(QStringLiteral("SELECT %1 FROM RESULTM").arg(name));
    };
    const auto expectAreas = [&](QWidget* w, const char* action) {
        for (int m = 1; m <= 30; ++m) {
            const auto& a = areas[m - 1];
            const QVariant name = column(QStringLiteral("W%1").arg(m));
            const QVariant indicator = column(QString::fromLatin1(a.indicator).mid(3));
            const bool heading = indicator.toString() == QLatin1String("Descriptive Indicator");
            const std::string nameText =
                (name.isNull() ? QString::fromLatin1(a.text) : name.toString()).toStdString();
            const std::string indicatorText = heading ? "" : indicator.toString().toStdString();
            expectShows(w, action,
                        {{a.name, nameText.c_str()},
                         {a.indicator, indicatorText.c_str()},
                         {a.grade, heading ? "Grade" : ""}});
        }
    };

    ui::ResultSection2Window* w = secondPart();
    ASSERT_NE(w, nullptr);
    expectAreas(w, "opened");
    messages->clear();
    w->controls().update.click();
    EXPECT_EQ(messages->texts(), QStringList{"DESCRIPTION UPDATED"});
    expectAreas(w, "UPDATE DESCRIPTION");

    w->box(QStringLiteral("TXTW1_G1"))->setText("A+");
    const QPointer<QWidget> closing = w;  // a window closed may be gone once events have run
    w->controls().back.click();
    QApplication::processEvents();
    EXPECT_TRUE(!closing || !closing->isVisible()) << "BACK TO IST PART closes the second part";
    ui::ResultSection2Window* again = secondPart();
    ASSERT_NE(again, nullptr);
    expectAreas(again, "BACK TO IST PART, then SECOND PART");
}
