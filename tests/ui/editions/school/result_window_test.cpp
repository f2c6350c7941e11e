// The result entry window: a student recalled by admission number, marks graded as they are
// typed with the part total following, GENERATE TOTAL (A) and SAVE.

#include "ui/editions/school/result_window.h"
#include "support/working_books.h"

#include "engine/db/data_folder.h"
#include "engine/db/database.h"
#include "engine/editions/school/grade_ranges.h"
#include "engine/editions/school/student_store.h"
#include "print/engine/page_document.h"
#include "support/code_masters.h"
#include "support/hidden_table.h"
#include "support/recording_output.h"
#include "support/result_layout.h"
#include "support/store_rows.h"
#include "support/test_data_file.h"
#include "support/window_places.h"
#include "ui/kit/grid.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/pick_list.h"
#include "ui/kit/twips.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>

#include <string>

using namespace lekha;

namespace {

// The window shown with a student recalled by the number typed.
void showRecalled(ui::ResultWindow& w, const char* adno)
{
    // The number is set and recall() called directly, with no keys and no change of focus. A
    // failed ASSERT leaves only this helper and the calling test runs on, so the caller's own
    // checks have to notice a window without its student.
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.controls().number.setText(QString::fromLatin1(adno));
    w.recall();
}

// The student whose result the tests recall.
school::Student studentA12()
{
    // The same student as in seedResult but without Dhouners and Dhounper, for tests that set up
    // their own subjects and ranges.
    school::Student s;
    s.ADNO = "A12", s.NAME = "Ravi", s.ADATE = "05/03/2019", s.CLASS = "BCA", s.ROLL = "7";
    s.SECTION = "A", s.DBIRTH = "01/05/2004";
    return s;
}

// ENGLISH and TOTAL, four exams, a few bands and the student A12.
void seedResult(test::TestDataFile& file)
{
    // The subjects and exams come first, then the ranges that name them, then the student. UNIT 2
    // and UNIT 3 get no range on purpose, so a mark there brings the message that no grade was
    // found.
    test::resultLayout(file, {"ENGLISH", "TOTAL"}, {"UNIT 1", "UNIT 2", "UNIT 3", "PART A"});
    ASSERT_EQ(
        school::saveGradeRanges(test::workingBooks(), {{"ENGLISH", "UNIT 1", "0", "49", "C"},
                                                       {"ENGLISH", "PART A", "0", "300", "P"},
                                                       {"TOTAL", "PART A", "0", "300", "T"},
                                                       {"TOTAL", "UNIT 1", "0", "100", "T1"}}),
        school::kGradeRangesSaved);
    school::Student s;
    s.ADNO = "A12", s.NAME = "Ravi", s.ADATE = "05/03/2019", s.CLASS = "BCA", s.ROLL = "7";
    s.SECTION = "A", s.Dhouners = "MATHS", s.Dhounper = "60";
    s.DBIRTH = "01/05/2004";
    ASSERT_TRUE(school::saveStudent(test::workingBooks(), s, true).saved);
}

}  // namespace

// The whole round on one student: recall, marks, part total, GENERATE TOTAL (A) and SAVE, ending
// with the row in the file.
TEST(ResultWindow, ARecalledStudentsMarksAreGradedTotalledAndSaved)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    seedResult(file);

    ui::ResultWindow w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.controls().number.setFocus();
    // The number is typed in small letters while the student is stored as A12. Nothing is recalled
    // while typing; the recall comes when the focus leaves the box for the roll number.
    QTest::keyClicks(&w.controls().number, "a12");
    w.controls().roll.setFocus();
    EXPECT_EQ(w.controls().name.text(), "Ravi");
    ui::Grid* grid = &w.controls().grid;
    // Row 0 holds the headings, the subjects start in row 1, and END stands in the row after the
    // last of them: two subjects put it in row 3.
    EXPECT_EQ(grid->text(0, 1), "UNIT 1");
    EXPECT_EQ(grid->text(0, 2), "GR.");
    EXPECT_EQ(grid->text(3, 0), "END");

    // 40 lies in ENGLISH's range 0 to 49 and gets C. UNIT 1 to UNIT 3 add up into PART A, the
    // fourth exam, whose marks are in column 7: 40 + 35.5 = 75.5.
    w.cellTyped(1, 1, "40");
    w.cellTyped(1, 3, "35.5");
    EXPECT_EQ(grid->text(1, 2), "C");
    EXPECT_EQ(grid->text(1, 7), "75.5");
    EXPECT_EQ(messages->texts(), QStringList{school::kGradeNotFound}) << "no band for UNIT 2";
    messages->clear();
    // Typing fills the part total but not its grade or the TOTAL row. GENERATE grades 75.5 as P in
    // column 8, adds the subjects into row 2 and grades that row by the TOTAL ranges, 40 as T1 and
    // 75.5 as T.
    w.generate(1);
    EXPECT_EQ(grid->text(1, 8), "P");
    EXPECT_EQ(grid->text(2, 1), "40");
    EXPECT_EQ(grid->text(2, 2), "T1");
    EXPECT_EQ(grid->text(2, 7), "75.5");
    EXPECT_EQ(grid->text(2, 8), "T");
    messages->clear();
    w.save();
    EXPECT_EQ(messages->texts(), QStringList{school::kResultSaved});
    // SL counts the subjects from one, so SL 2 is the TOTAL row, and EXAM4 and GRADE4 are its
    // columns 7 and 8.
    EXPECT_EQ(file.scalar("SELECT EXAM4 || '/' || GRADE4 FROM RESULT WHERE SL = 2").toString(),
              "75.5/T");
    // A save empties the number box, so a student has to be recalled again before more marks are
    // entered for them.
    EXPECT_EQ(w.controls().number.text(), "");
}

// Marks graded by none of the ranges would be generated and saved as graded: with the ranges
// unreadable the recall says so, and GENERATE and SAVE refuse with the same words.
TEST(ResultWindow, RangesThatCannotBeReadAreToldAndNothingIsGeneratedOrSaved)
{
    // The ranges fail in two ways, the table missing altogether and the reading breaking off part
    // way; the second must not leave the window grading by the ranges read before the break.
    for (const bool partWay : {false, true}) {
        SCOPED_TRACE(partWay ? "failing part way" : "missing");
        test::TestDataFile file;
        ASSERT_TRUE(file.ok());
        ui::ScriptedMessagesScope messages;
        seedResult(file);
        // The rows of every table are kept from before the window opens, so the last comparison
        // shows that nothing was written anywhere, not just that RESULT stayed empty.
        const QStringList before = test::everyTableRows(file);
        ui::ResultWindow w;
        {
            // The table is hidden only while the student is recalled. GENERATE and SAVE run when
            // it can be read again and must still refuse, so the window has to remember that its
            // last reading failed.
            test::HiddenTable hidden(file, "FRMU", false, partWay);
            showRecalled(w, "A12");
        }
        // Only the beginning is compared, as the message goes on with the database's own reason.
        const QString told = QString::fromLatin1(school::kGradeRangesUnreadable) +
                             QStringLiteral("\nThe grade ranges could not be read: ");
        ASSERT_EQ(messages->texts().size(), 1) << messages->texts().join(u'|').toStdString();
        EXPECT_TRUE(messages->texts()[0].startsWith(told));
        ui::Grid* grid = &w.controls().grid;
        w.cellTyped(1, 1, "40");
        // Whatever typing the mark said is dropped here, so the two messages counted below are one
        // from GENERATE and one from SAVE.
        messages->clear();
        w.generate(1);
        EXPECT_EQ(grid->text(2, 2), "") << "no total graded";
        w.save();
        ASSERT_EQ(messages->texts().size(), 2);
        EXPECT_TRUE(messages->texts()[0].startsWith(told));
        EXPECT_TRUE(messages->texts()[1].startsWith(told));
        EXPECT_EQ(test::everyTableRows(file), before);
    }
}

// GENERATE TOTAL (A) on three subjects whose part-A ranges differ: the first range read that
// holds the mark gives the grade, and a subject whose ranges are entered under another case
// has none, so its grade is emptied with the one message every ungraded mark gives.
TEST(ResultWindow, APartTotalWithoutARangeIsEmptiedAndSaidOnceWhileTheOthersAreGraded)
{
    // There is no TOTAL subject here, so GENERATE has just the three part totals to grade and the
    // message can come from nothing but HINDI.
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    test::resultLayout(file, {"ENGLISH", "HINDI", "MATHS"}, {"U1", "U2", "U3", "PART A"});
    // Overlapping bands and a subject in another case, which the grade range save refuses and
    // older files hold.
    file.exec(
        "INSERT INTO FRMU VALUES ('ENGLISH', 'U1', 0, 100, 'U'), ('HINDI', 'U1', 0, 100, 'U'), "
        "('MATHS', 'U1', 0, 100, 'U'), ('ENGLISH', 'PART A', 0, 50, 'X'), "
        "('ENGLISH', 'PART A', 40, 100, 'Y'), ('hindi', 'PART A', 0, 100, 'Z'), "
        "('MATHS', 'PART A', 0, 100, 'M')");
    ASSERT_TRUE(school::saveStudent(test::workingBooks(), studentA12(), true).saved);

    ui::ResultWindow w;
    showRecalled(w, "A12");
    // The total 45 lies in both of ENGLISH's bands, X for 0 to 50 and Y for 40 to 100, and X was
    // entered first. The range under hindi does not serve HINDI, while MATHS, below it, still gets
    // M.
    const struct {
        const char* subject;
        const char* grade;  // of the part-A total 45
    } rows[] = {{"ENGLISH", "X"}, {"HINDI", ""}, {"MATHS", "M"}};
    ui::Grid* grid = &w.controls().grid;
    for (int r = 1; r <= 3; ++r) {
        ASSERT_EQ(grid->text(r, 0), rows[r - 1].subject);
        // A single mark is typed in each row, so the part total equals it.
        w.cellTyped(r, 1, "45");
    }
    messages->clear();
    w.generate(1);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(grid->text(r, 7), "45") << rows[r - 1].subject;
        EXPECT_EQ(grid->text(r, 8), rows[r - 1].grade) << rows[r - 1].subject;
    }
    EXPECT_EQ(messages->texts(), QStringList{"Grade not found for this number"});
}

// A recalled result whose middle subject has no total in a part: the part's button grades the
// rows above it and leaves the stored grades below it, saying nothing.
TEST(ResultWindow, AGenerateButtonStopsAtASubjectWithoutATotalInItsPart)
{
    // The columns follow from the exam's place: PART A is the fourth exam, 2 x 4 - 1 = 7, and PART
    // B the eighth, 2 x 8 - 1 = 15, each with its grade in the next column.
    const struct {
        int part;  // 1: (A), 2: (B)
        const char* caption;
        int totalCol;
    } buttons[] = {{1, "GENERATE TOTAL (A)", 7}, {2, "GENERATE TOTAL (B)", 15}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.caption);
        test::TestDataFile file;
        ASSERT_TRUE(file.ok());
        ui::ScriptedMessagesScope messages;
        test::resultLayout(file, {"ENGLISH", "HINDI", "MATHS"},
                           {"U1", "U2", "U3", "PART A", "U5", "U6", "U7", "PART B"});
        const char* exam = b.totalCol == 7 ? "PART A" : "PART B";
        std::vector<school::GradeRangeRow> ranges;
        // Each subject's grade is its own first letter, E, H or M, so a grade in the grid tells
        // which subject's range was used. Without the stop MATHS would turn to M.
        for (const char* subject : {"ENGLISH", "HINDI", "MATHS"})
            ranges.push_back({QString::fromLatin1(subject), QString::fromLatin1(exam), "0", "300",
                              QString::fromLatin1(subject).left(1)});
        ASSERT_EQ(school::saveGradeRanges(test::workingBooks(), ranges), school::kGradeRangesSaved);
        // The result starts from the layout of the file, which brings its subject rows and exams
        // along; cell() counts columns as the grid does.
        school::Result stored = school::resultLayout(test::workingBooks()).value();
        stored.ADNO = "A12", stored.ADATE = "05/03/2019", stored.ROLL = "7";
        stored.CLASS = "BCA", stored.SECTION = "A", stored.NAME = "Ravi";
        // ENGLISH has a total of 40, HINDI none and MATHS 50. The grade old is one no range gives,
        // so any grading of the third row would show.
        stored.rows[0].cell(b.totalCol) = "40";
        stored.rows[2].cell(b.totalCol) = "50";
        stored.rows[2].cell(b.totalCol + 1) = "old";
        // The result is stored before the window opens, so the recall brings back these marks and
        // grades and not an empty sheet.
        ASSERT_TRUE(school::saveResult(test::workingBooks(), stored).saved);
        ASSERT_TRUE(school::saveStudent(test::workingBooks(), studentA12(), true).saved);

        ui::ResultWindow w;
        showRecalled(w, "A12");
        ui::Grid* grid = &w.controls().grid;
        ASSERT_EQ(grid->text(3, b.totalCol + 1), "old");
        // Read from the grid and not written out, because the check is that GENERATE leaves the
        // cell as it was.
        const QString hindi = grid->text(2, b.totalCol + 1);  // the blank a save stores
        messages->clear();
        // The button itself is clicked, so the test also covers which part each button stands for;
        // its caption is checked first.
        QPushButton* button = b.part == 1 ? &w.controls().totalA : &w.controls().totalB;
        ASSERT_EQ(button->text(), b.caption);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(grid->text(1, b.totalCol + 1), "E");
        EXPECT_EQ(grid->text(2, b.totalCol + 1), hindi);
        EXPECT_EQ(grid->text(3, b.totalCol + 1), "old") << "the walk ends at HINDI";
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join('|').toStdString();
    }
}

// Row 0 heads exam k's marks in column 2k - 1 and its grade "GR." in column 2k, as far as the
// exam master has rows: four exams leave columns 9 to 21 blank, a tenth heads column 19.
TEST(ResultWindow, TheHeadingsFollowTheExamMastersRowsUpToATenthInColumnNineteen)
{
    // Ten exams head columns up to 2 x 10 = 20. Twelve would reach further than the loop looks, so
    // that case expects headings right up to column 21, which belongs to exam 11.
    const struct {
        int exams;
        int lastHeaded;  // the last column with a heading
    } cases[] = {{4, 8}, {9, 18}, {10, 20}, {12, 21}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exams);
        test::TestDataFile file;
        ASSERT_TRUE(file.ok());
        QStringList exams;
        for (int k = 1; k <= c.exams; ++k)
            exams << QStringLiteral("EXAM %1").arg(k);
        test::resultLayout(file, {"ENGLISH"}, exams);
        ui::ResultWindow w;
        ui::Grid* grid = &w.controls().grid;
        for (int col = 1; col <= 21; ++col) {
            // Integer division puts a pair of columns on one exam: 19 and 20 both give 10, the odd
            // one for its marks and the even one for its grade.
            const int k = (col + 1) / 2;
            const QString heading = col > c.lastHeaded ? QString()
                                    : col % 2          ? QStringLiteral("EXAM %1").arg(k)
                                                       : QStringLiteral("GR.");
            EXPECT_EQ(grid->text(0, col), heading) << col;
        }
    }
}

namespace {

// Each text is followed by a bar, so a search for |40| finds a text that is exactly 40 and not
// part of a longer one. The very first text has no bar before it and cannot be found in that way.
QString cardText(const print::PageDocument& doc)
{
    QString text;
    for (const print::Page& page : doc.pages)
        for (const print::DrawOp& op : page.ops)
            if (const auto* t = std::get_if<print::TextOp>(&op))
                text += t->text + u'|';
    return text;
}

}  // namespace

// The card comes from what was last saved, not from the grid. The steps go through each state in
// order: nothing recalled, recalled but not saved, saved, typed on after the save, and a number
// nobody has.
TEST(ResultWindow, PrintShowsTheSavedLinesOnTheGradeOnlyCardUnlessMarksAreChosen)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    seedResult(file);
    test::RecordingOutput output;
    ui::ResultWindow w;
    w.setPrintOutput(&output);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    w.printCard();
    EXPECT_TRUE(messages->texts().isEmpty()) << "nothing recalled or saved yet";
    EXPECT_TRUE(output.previewed.empty());

    // From here a student is recalled, so PRINT no longer stays silent but asks for a save first,
    // and still previews nothing.
    w.controls().number.setText("A12");
    w.recall();
    w.printCard();
    EXPECT_EQ(messages->texts(), QStringList{school::kSaveBeforeCard});
    EXPECT_TRUE(output.previewed.empty());
    messages->clear();

    w.cellTyped(1, 1, "40");
    w.controls().halfWorkDays.setText("110");
    // The save empties the number box, yet PRINT right after it still has the saved result to
    // show.
    w.save();
    ASSERT_EQ(messages->texts(), QStringList{school::kResultSaved});
    w.printCard();
    ASSERT_EQ(output.previewed.size(), 1u);
    EXPECT_EQ(output.captions[0], "RPTRESULT4");
    QString text = cardText(output.previewed[0]);
    EXPECT_TRUE(text.contains("|ENGLISH|") && text.contains("|C|")) << text.toStdString();
    EXPECT_TRUE(text.contains("|TOTAL|")) << text.toStdString();
    // The mark 40 was saved with its grade C, and this card shows the grade alone.
    EXPECT_FALSE(text.contains("|40|")) << "the grade-only card";
    EXPECT_TRUE(text.contains("|110|")) << text.toStdString();

    w.controls().number.setText("A12");
    w.recall();
    // 45 is typed over the saved 40 and not saved, so the next card tells the two sources apart.
    w.cellTyped(1, 1, "45");
    w.controls().withMarks.setChecked(true);
    // The name is set after the window was built, so it has to be read when the card is printed.
    db::installSettings().setValue("school/name", "Vidya Mandir");
    w.printCard();
    ASSERT_EQ(output.previewed.size(), 2u);
    EXPECT_EQ(output.captions[1], "RPTRESULT");
    text = cardText(output.previewed[1]);
    EXPECT_TRUE(text.contains("|40|")) << "the mark as saved, not as typed since";
    EXPECT_FALSE(text.contains("|45|"));
    EXPECT_TRUE(text.contains("|Ravi|")) << text.toStdString();
    EXPECT_TRUE(text.contains("|Vidya Mandir|")) << "the installation's school name";
    EXPECT_TRUE(text.contains("|PART A |")) << "the heading, a blank and no maximum kept";

    // Recalling an unknown number must also let go of the result saved before, or PRINT would give
    // the last student's card under the wrong number.
    w.controls().number.setText("NOBODY");
    w.recall();
    messages->clear();
    w.printCard();
    EXPECT_EQ(messages->texts(), QStringList{school::kSaveBeforeCard});
}

// Each exam's maximum marks kept in the exam list print after its heading and one blank; an
// exam without them keeps the blank.
TEST(ResultWindow, TheCardHeadsEachExamWithItsMaximumMarksFromTheExamList)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    seedResult(file);
    // The exam is renamed in the exam list and in the ranges alike, as ranges are found by the
    // exam's name. Renamed in one place only, the mark 40 would get no grade and its message would
    // spoil the check after the save.
    file.exec("UPDATE WTM SET WT_NAME = 'U1', dmarks = '50' WHERE WT_NAME = 'UNIT 1'");
    file.exec("UPDATE FRMU SET EXAM = 'U1' WHERE EXAM = 'UNIT 1'");
    // The stored name has blanks around it, and the heading must come out as U2 80. Its ranges
    // need no new name, since no mark is typed for it.
    file.exec("UPDATE WTM SET WT_NAME = '  U2 ', dmarks = '80' WHERE WT_NAME = 'UNIT 2'");
    test::RecordingOutput output;
    ui::ResultWindow w;
    w.setPrintOutput(&output);
    showRecalled(w, "A12");
    w.cellTyped(1, 1, "40");
    w.save();
    ASSERT_EQ(messages->texts(), QStringList{school::kResultSaved});
    w.controls().withMarks.setChecked(true);
    w.printCard();
    ASSERT_EQ(output.previewed.size(), 1u);
    const QString text = cardText(output.previewed[0]);
    EXPECT_TRUE(text.contains("|U1 50|"));
    EXPECT_TRUE(text.contains("|U2 80|"))
        << "trimmed, one blank, then the marks: " << text.toStdString();
    EXPECT_TRUE(text.contains("|PART A |")) << "no maximum kept: the blank stays";
}

namespace {

// The window shown and active, its admission number box holding a number nobody has, so that
// leaving it recalls nothing and says nothing.
bool openWindow(ui::ResultWindow& w)
{
    // Returns false instead of asserting, so the calling test can stop at once. The number goes in
    // when the window is active, before any box is left.
    w.show();
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w))
        return false;
    w.controls().number.setText("NOBODY");
    return true;
}

QWidget* focused()
{
    // Null when no widget of the program has the focus; focusedName turns that into an empty name,
    // so a comparison fails and does not crash.
    return QApplication::focusWidget();
}

QString focusedName()
{
    return focused() ? focused()->objectName() : QString();
}

}  // namespace

// A student saved with details left empty is stored with one blank in each; the recall shows
// the master's details as stored, the result is saved with them, and the four boxes the
// recall leaves to the user are saved with one blank when left empty.
TEST(ResultWindow, AStudentsDetailsAreRecalledAsStoredAndAOneBlankSectionSaves)
{
    // B7 is given neither a section nor a father's name, and the mother's name has blanks around
    // it that must survive the recall and the save.
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    seedResult(file);
    school::Student s;
    s.ADNO = "B7", s.NAME = "Mini", s.ADATE = "01/06/2020", s.CLASS = "BCA", s.ROLL = "3";
    s.Dhouners = "MATHS", s.Dhounper = "55", s.MNAME = "  Sita ", s.DSEX = "F";
    s.DBIRTH = "01/05/2004";
    ASSERT_TRUE(school::saveStudent(test::workingBooks(), s, true).saved);

    ui::ResultWindow w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.controls().number.setFocus();
    QTest::keyClicks(&w.controls().number, "B7");
    w.controls().roll.setFocus();
    // For each box, shown is its text after the recall and saved its text in RESULT. The last four
    // are not filled from the student: txtsex stays empty although DSEX is F, and is saved as one
    // blank.
    const struct {
        const char *box, *column, *shown, *saved;
    } details[] = {
        {"TXTSECTION", "SECTION", " ", " "},
        {"txtfname", "FNAME", " ", " "},
        {"txtmname", "MNAME", "  Sita ", "  Sita "},
        {"txtname", "NAME", "Mini", "Mini"},
        {"TXTCLA", "CLASSP", "", " "},
        {"TXTALTADM", "DAL_ADNO", "", " "},
        {"txtadty", "DAD_TY", "", " "},
        {"txtsex", "DSEX", "", " "},
    };
    for (const auto& d : details)
        EXPECT_EQ(w.box(d.box)->text(), d.shown) << d.box;

    // A refused save leaves a blank in each empty optional box and the focus in the name.
    w.controls().name.clear();
    messages->clear();
    // The name is the one thing missing. The blanks are put into the empty boxes before the name
    // is checked, so they stay there although the save is refused.
    w.save();
    EXPECT_EQ(messages->texts(), QStringList{school::kStudentNameBlank});
    EXPECT_EQ(focused(), &w.controls().name);
    for (const auto& d : details)
        if (std::string_view(d.box) != "txtname") {
            EXPECT_EQ(w.box(d.box)->text(), d.saved) << d.box;
        }
    w.controls().name.setText("Mini");

    messages->clear();
    w.save();
    EXPECT_EQ(messages->texts(), QStringList{school::kResultSaved});
    // RESULT has a row for each subject with the student's details in every one, so the first row
    // found is enough.
    for (const auto& d : details)
        EXPECT_EQ(file.scalar(QStringLiteral("SELECT %1 FROM RESULT WHERE ADNO = 'B7' LIMIT 1")
                                  .arg(QString::fromLatin1(d.column)))
                      .toString(),
                  d.saved)
            << d.column;
}

// Both class boxes are driven by keys through one window, so what one box does carries over to the
// next step. The order of the steps matters, above all where the match left by one box is used by
// the other.
TEST(ResultWindow, TheClassBoxesOfferTheClassesAndTakeThemAsThePickListsDo)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    // The classes are added out of order and listed as I, II, III, IV, VII, which the row numbers
    // below count on: row 0 is I, row 1 II and row 2 III.
    for (const char* name : {"IV", "I", "III", "VII", "II"})
        test::addCodes(masters::CodeMaster::PaymentType, QStringList{QString::fromLatin1(name)});
    ui::ResultWindow w;
    ASSERT_TRUE(openWindow(w));
    QLineEdit* cla = w.controls().admitted.box();
    // The admitted class's box holds a class its list does not highlight.
    w.controls().admitted.setTextKeepingPrefix("VII");
    QLineEdit* clp = w.controls().present.box();
    ui::PickList* listCla = w.controls().admitted.list();
    ui::PickList* listClp = w.controls().present.list();
    ASSERT_TRUE(listCla && listClp);
    EXPECT_FALSE(listCla->isVisible());
    EXPECT_FALSE(listClp->isVisible());
    EXPECT_EQ(listCla->count(), 5);

    cla->setFocus();
    EXPECT_EQ(cla->text(), "VII") << "entering the box shows its typed text";
    QTest::keyClick(cla, Qt::Key_Return);
    EXPECT_EQ(focusedName(), "TXTALTADM");
    EXPECT_EQ(cla->text(), "VII");
    ASSERT_EQ(listCla->count(), 6) << "a class taken by its typed text joins the list again";
    EXPECT_EQ(listCla->text(5), "VII");

    cla->setFocus();
    // One Backspace for each letter of VII.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(cla, Qt::Key_Backspace);
    EXPECT_EQ(cla->text(), "");
    // The list is hidden by hand so that the next Enter finds an empty box without a list, the
    // case in which it must offer the list instead of taking a class.
    listCla->hide();
    QTest::keyClick(cla, Qt::Key_Return);
    EXPECT_TRUE(listCla->isVisible()) << "Enter in the empty box offers the list";
    EXPECT_EQ(listCla->currentRow(), 0);
    EXPECT_EQ(focused(), cla);
    QTest::keyClick(cla, Qt::Key_Return);
    EXPECT_EQ(cla->text(), "I");
    EXPECT_FALSE(listCla->isVisible());
    EXPECT_EQ(focusedName(), "TXTALTADM");
    cla->setFocus();
    QTest::keyClick(cla, Qt::Key_Backspace);
    QTest::keyClick(cla, Qt::Key_Return);
    EXPECT_EQ(cla->text(), "I") << "the list was offered: the highlighted class is taken at once";
    EXPECT_EQ(focusedName(), "TXTALTADM");

    clp->setFocus();
    QTest::keyClick(clp, 'i');
    EXPECT_TRUE(listClp->isVisible());
    EXPECT_EQ(listClp->y(), clp->y() + ui::px(550));
    EXPECT_EQ(listClp->currentRow(), 1) << "typing never finds the first entry";
    EXPECT_EQ(clp->text(), "i");
    // A letter that no class continues with is refused: the box keeps i and the highlight stays on
    // II.
    QTest::keyClick(clp, 'x');
    EXPECT_EQ(clp->text(), "i") << "no class begins with ix";
    EXPECT_EQ(listClp->currentRow(), 1);

    cla->setFocus();
    // The last match, row 1, was made in the present class's box, yet Down here lights row 1 + 1 =
    // 2 of the admitted class's list.
    QTest::keyClick(cla, Qt::Key_Down);
    EXPECT_EQ(listCla->currentRow(), 2) << "one match for both boxes moves the other's list";
    EXPECT_FALSE(listCla->isVisible());
    EXPECT_EQ(focused(), cla) << "a hidden list takes no focus";

    clp->setFocus();
    // This list is showing, so Down both lights III in row 2 and takes the focus into the list,
    // where Enter then takes the class.
    QTest::keyClick(clp, Qt::Key_Down);
    EXPECT_EQ(listClp->currentRow(), 2);
    EXPECT_EQ(focused(), listClp);
    QTest::keyClick(listClp, Qt::Key_Return);
    EXPECT_EQ(clp->text(), "III");
    EXPECT_FALSE(listClp->isVisible());
    EXPECT_EQ(focusedName(), "TXTSECTION");
    clp->setFocus();
    QTest::keyClick(clp, Qt::Key_Up);
    EXPECT_EQ(focusedName(), "TXTSECTION");
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(" | ").toStdString();
}

// Each case puts one text into one box, presses Enter and checks what was said and where the focus
// went. A failed check keeps the focus in its box, and a passed one sends it on to the next.
TEST(ResultWindow, EnterWalksTheStudentBoxesAndStopsWhereACheckFails)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    using school::kRollBlank;
    // The roll number passes when it begins with a number above zero: 12A, a blank and 7, and 0.5
    // go on, while 0, -3 and A12 are refused. A section of one blank passes but an empty one does
    // not, and the birth date is not checked at all on Enter.
    const struct {
        const char* box;
        const char* text;
        const char* said;  // empty: nothing
        const char* focus;
    } cases[] = {
        {"TXTCODE", "", school::kAdmissionNoInvalid, "TXTCODE"},
        {"TXTDTA", "", school::kAdmissionDateEmpty, "TXTDTA"},
        {"TXTDTA", "31-02-2019", school::kAdmissionDateInvalid, "TXTDTA"},
        {"TXTDTA", "12-04-2019", "", "TXTCLA"},
        {"TXTALTADM", "7", "", "txtadty"},
        {"txtadty", "N", "", "TXTBDT"},
        {"TXTBDT", "not a date", "", "txtsex"},
        {"txtsex", "M", "", "txtclp"},
        {"TXTSECTION", "", school::kSectionBlank, "TXTSECTION"},
        {"TXTSECTION", " ", "", "TXTROLL"},
        {"TXTROLL", "0", kRollBlank, "TXTROLL"},
        {"TXTROLL", "-3", kRollBlank, "TXTROLL"},
        {"TXTROLL", "A12", kRollBlank, "TXTROLL"},
        {"TXTROLL", "", kRollBlank, "TXTROLL"},
        {"TXTROLL", "12A", "", "txtname"},
        {"TXTROLL", " 7", "", "txtname"},
        {"TXTROLL", "0.5", "", "txtname"},
        {"txtname", "", school::kStudentNameBlank, "txtname"},
        {"txtname", "Ravi", "", "txtfname"},
        {"txtfname", "", "", "txtmname"},
        {"txtmname", "", "", "Command1"},
    };
    for (const auto& c : cases) {
        // A new window for each case, so no text or focus is left over from the one before.
        ui::ResultWindow w;
        ASSERT_TRUE(openWindow(w));
        QLineEdit* b = w.box(c.box);
        // The box gets the focus before its text, so that leaving the number box happens while it
        // holds NOBODY and the text under test is judged by Enter alone.
        b->setFocus();
        b->setText(QString::fromLatin1(c.text));
        messages->clear();
        QTest::keyClick(b, Qt::Key_Return);
        const QStringList said = *c.said ? QStringList{QString::fromLatin1(c.said)} : QStringList{};
        EXPECT_EQ(messages->texts(), said) << c.box << " '" << c.text << "'";
        EXPECT_EQ(focusedName(), c.focus) << c.box << " '" << c.text << "'";
        // Of the messages looked at here, those for an empty admission date and a blank name come
        // without a title and the others with one. The roll and section messages are left out of
        // this comparison.
        if (!messages->entries().empty() && std::string_view(c.box) != "TXTROLL" &&
            std::string_view(c.box) != "TXTSECTION") {
            EXPECT_EQ(messages->entries()[0].title.isEmpty(),
                      std::string_view(c.said) == school::kAdmissionDateEmpty ||
                          std::string_view(c.said) == school::kStudentNameBlank)
                << c.said;
        }
    }

    ui::ResultWindow w;
    ASSERT_TRUE(openWindow(w));
    w.controls().admittedOn.setText("no date");
    // Leaving the empty number box is refused and the focus put back. On the way the date box
    // briefly has the focus with an unreadable date, which must not bring a second message.
    w.controls().number.clear();
    messages->clear();
    w.controls().admittedOn.setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(messages->texts(), QStringList{school::kRecallNoBlank})
        << "a box put back by its own check checks nothing of the box it was going to";
    EXPECT_EQ(focusedName(), "TXTCODE");
    // The number is filled again first, so that moving on to the name is quiet. The name is empty,
    // and leaving it by mouse complains but, unlike the number box, does not pull the focus back.
    w.controls().number.setText("NOBODY");
    w.controls().name.setFocus();
    messages->clear();
    w.controls().roll.setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(messages->texts(), QStringList{school::kNameInvalid});
    EXPECT_EQ(messages->entries()[0].title, school::kResultCaption);
    EXPECT_EQ(focusedName(), "TXTROLL") << "the focus goes where the user sent it";
}

// One long walk in which each step starts from the cell and focus the step before left, so a step
// cannot be moved or taken out alone. The column numbers trace the path: 1, 3, 5, 6, 17, 19.
TEST(ResultWindow, MarksAreTypedThroughTheCellEditorAndEnterMovesOnToTheNextMarks)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    seedResult(file);
    ui::ResultWindow w;
    ASSERT_TRUE(openWindow(w));
    ui::Grid* grid = &w.controls().grid;
    QLineEdit* editor = &w.controls().editor;
    ASSERT_TRUE(grid && editor);
    EXPECT_EQ(grid->cellColour(1, 1), QColor(255, 255, 200)) << "the load passed over it";
    EXPECT_FALSE(editor->isVisible());

    QLineEdit* code = &w.controls().number;
    code->setFocus();
    code->clear();
    QTest::keyClicks(code, "a12");
    // Enter in the number box recalls the student and goes straight to the first mark, past the
    // boxes for the details.
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_EQ(w.controls().name.text(), "Ravi");
    EXPECT_EQ(focused(), grid);
    EXPECT_EQ(grid->row(), 1);
    EXPECT_EQ(grid->col(), 1);

    // The key that opens the editor is also its first character; if it were lost, 40 would arrive
    // as 0.
    QTest::keyClick(grid, '4');
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(focused(), editor);
    EXPECT_EQ(editor->text(), "4");
    // The grid's own numbering counts the heading row and the item numbering does not, so the cell
    // in row 1 is item row 0. Its rectangle is relative to the viewport and has to be mapped to
    // the editor's parent before the two can be compared.
    const QRect cell = grid->visualItemRect(grid->item(0, 1));
    EXPECT_EQ(editor->geometry(),
              QRect(grid->viewport()->mapTo(editor->parentWidget(), cell.topLeft()), cell.size()))
        << "laid over the cell";
    EXPECT_EQ(grid->text(1, 1), "") << "the cell keeps its text until Enter";
    QTest::keyClick(editor, '0');
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid->text(1, 1), "40");
    EXPECT_EQ(grid->text(1, 2), "C");
    EXPECT_EQ(grid->col(), 3) << "on to the next marks column";
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(focused(), grid);
    EXPECT_EQ(grid->cellColour(1, 3), QColor(255, 100, 100));
    EXPECT_TRUE(messages->texts().isEmpty());

    // The first character goes to the grid, which opens the editor and gives it the focus; the
    // rest has to go to the editor.
    QTest::keyClicks(grid, "3");
    QTest::keyClicks(editor, "5.5");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid->text(1, 3), "35.5");
    EXPECT_EQ(grid->text(1, 7), "75.5") << "the part total follows";
    EXPECT_EQ(messages->texts(), QStringList{school::kGradeNotFound}) << "no band for UNIT 2";
    EXPECT_EQ(grid->col(), 5);

    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->col(), 6) << "Enter on the grid takes the grade columns too";
    // Column 6 holds grades, so the key must open no editor and leave the cell empty.
    QTest::keyClick(grid, '7');
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_FALSE(editor->isVisible()) << "grades are not typed, and Esc types nothing";
    EXPECT_EQ(grid->text(1, 6), "");
    // Eleven steps to the right from column 6 reach column 17, the marks of exam 9, which has no
    // heading as there are four exams.
    for (int i = 0; i < 11; ++i)
        QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(grid->col(), 17);
    QTest::keyClick(grid, '9');
    // Up and Esc neither close the editor nor move the cell, so the 9 is still waiting in it when
    // Tab leaves.
    QTest::keyClick(editor, Qt::Key_Up);
    QTest::keyClick(editor, Qt::Key_Escape);
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "CMDCN") << "Tab leaves the editor for the next control";
    EXPECT_TRUE(editor->isVisible()) << "only Enter hides the editor";
    EXPECT_EQ(editor->text(), "9");
    EXPECT_EQ(grid->col(), 17);
    QPushButton* totalA = &w.controls().totalA;
    QTest::mouseClick(totalA, Qt::LeftButton);
    EXPECT_EQ(focused(), totalA) << "a button leaves the focus where the click put it";
    EXPECT_TRUE(editor->isVisible());
    // Coming back to the open editor, Enter stores the 9 in the cell it was opened for, although a
    // button was used in between.
    editor->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid->text(1, 17), "9");
    EXPECT_EQ(grid->col(), 19) << "the columns without heading come next";
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "txthwk");

    // The click on GENERATE brought its own messages, which are cleared so that the save's stands
    // alone.
    messages->clear();
    w.save();
    EXPECT_EQ(messages->texts(), QStringList{school::kResultSaved});
    // SL 1 is the ENGLISH row: the typed 40, its grade C and the part total 40 + 35.5 = 75.5.
    EXPECT_EQ(file.scalar("SELECT EXAM1 || '/' || GRADE1 || '/' || EXAM4 FROM RESULT "
                          "WHERE ADNO = 'A12' AND SL = 1")
                  .toString(),
              "40/C/75.5");
}

TEST(ResultWindow, StandsAtItsPlaceOnEveryActivationWithItsControlsWhereTheyBelong)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    ui::ResultWindow w;
    ASSERT_TRUE(openWindow(w));
    const QRect place = ui::pxRect(100, 600, 15100, 10400);
    EXPECT_EQ(w.frameGeometry(), place);
    EXPECT_EQ(test::placeAfterReturn(w), place);

    // Widgets cannot be copied, so the members of this struct refer to the window's own, and the
    // copy gives the same controls as calling controls() again.
    const ui::ResultWindow::Controls controls = w.controls();
    // Places count from the parent's corner, so the parent's name is checked along with each. One
    // or more controls are taken from each frame and from the window itself, FRMRESULT.
    const struct {
        const QWidget* widget;
        const char* in;
        QRect at;
    } cases[] = {
        {&w.controls().number, "Frame1", ui::pxRect(1800, 240, 1335, 360)},
        {w.controls().admitted.box(), "Frame1", ui::pxRect(8400, 240, 1095, 300)},
        {&w.controls().motherName, "Frame1", ui::pxRect(1800, 2760, 4215, 360)},
        {&controls.grid, "Frame1", ui::pxRect(240, 3240, 14175, 3975)},
        {&controls.second, "Frame1", ui::pxRect(6960, 1320, 1575, 495)},
        {&controls.options, "Frame1", ui::pxRect(6960, 1920, 2535, 1215)},
        {&controls.withMarks, "Frame4", ui::pxRect(120, 600, 2175, 255)},
        {&w.controls().annualRank, "Frame3", ui::pxRect(3120, 1920, 615, 360)},
        {&controls.halfYearly, "FRMRESULT", ui::pxRect(3480, 7440, 3855, 2415)},
        {&controls.save, "FRMRESULT", ui::pxRect(360, 8160, 975, 495)},
        {&controls.totalAB, "FRMRESULT", ui::pxRect(7560, 8760, 3255, 495)},
    };
    for (const auto& c : cases) {
        const std::string name = c.widget->objectName().toStdString();
        EXPECT_EQ(c.widget->parentWidget()->objectName(), c.in) << name;
        EXPECT_EQ(c.widget->geometry(), c.at) << name;
    }
    // A font set on a frame passes down to the boxes inside it, so besides the bold 12 point
    // caption the test checks that a box within keeps the window's size and is not bold.
    const QWidget* frame2 = &w.controls().halfYearly;
    EXPECT_TRUE(frame2->font().bold());
    EXPECT_EQ(frame2->font().pointSize(), 12);
    EXPECT_EQ(w.controls().halfWorkDays.font().pointSizeF(), w.font().pointSizeF())
        << "only the caption";
    EXPECT_FALSE(w.controls().halfWorkDays.font().bold());
    ui::Grid* grid = &w.controls().grid;
    EXPECT_EQ(grid->columnWidth(17), ui::px(1300));
    EXPECT_EQ(grid->columnWidth(19), ui::px(500));
    EXPECT_TRUE(w.controls().gradeOnly.isChecked());

    // Eight Tabs from the father's name give the order of the controls. The grid, MF2, comes after
    // the buttons, and txthwk straight after it.
    w.controls().fatherName.setFocus();
    QStringList walked;
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        walked << focusedName();
    }
    EXPECT_EQ(walked, (QStringList{"txtmname", "Command1", "Command3", "CMDCN", "Command2",
                                   "Command4", "MF2", "txthwk"}))
        << "the hidden cell editor is passed over";
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST(ResultWindow, ClosingTheWindowChecksNoBoxItLeaves)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    // These are boxes that complain when left empty. Closing the window takes the focus away too,
    // and that must not count as leaving them.
    for (const char* name : {"TXTCODE", "TXTDTA", "txtname"}) {
        // Created with new because the window deletes itself on closing; as a local variable it
        // would be destroyed twice.
        auto* w = new ui::ResultWindow;
        w->setAttribute(Qt::WA_DeleteOnClose);
        ASSERT_TRUE(openWindow(*w));
        w->box(name)->clear();
        w->box(name)->setFocus();
        // Moving into the box may itself have made another box speak, so the messages are cleared
        // just before closing.
        messages->clear();
        // Closing marks the window for deletion, so w is not used from here on; the message below
        // uses the box's name alone.
        w->close();
        EXPECT_TRUE(messages->texts().isEmpty())
            << name << ": " << messages->texts().join(" | ").toStdString();
    }
}
