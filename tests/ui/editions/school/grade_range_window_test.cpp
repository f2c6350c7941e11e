// Grade ranges typed by keys in their window, then a student's marks graded by them in the
// result window and printed on the card.

#include "ui/editions/school/grade_range_window.h"
#include "support/working_books.h"
#include "ui/editions/school/result_window.h"

#include "engine/db/database.h"
#include "engine/editions/school/grade_ranges.h"
#include "engine/editions/school/result.h"
#include "engine/editions/school/student_store.h"
#include "support/page_texts.h"
#include "support/recording_output.h"
#include "support/result_layout.h"
#include "support/test_data_file.h"
#include "ui/kit/grid.h"
#include "ui/kit/messages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace lekha;

namespace {

// Each key to whatever has the focus: the first opens the cell's editor.
void keys(const QString& text)
{
    // The focus is asked for anew at each character, because the first key moves it from the grid
    // to the editor; asked for once, the grid would go on getting the rest.
    for (QChar c : text)
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
}

void enter()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();  // the editor closes after the key
}

}  // namespace

// Two windows work on one data file in turn. The ranges are saved in the inner block, whose window
// is gone at its end, and the result window opened after it has to find them in the file.
TEST(GradeRangeWindow, RangesTypedByKeysGradeTheResultAndPrintOnTheCard)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    test::resultLayout(file, {"ENGLISH", "TOTAL"}, {"UNIT 1", "UNIT 2", "UNIT 3", "PART A"});
    school::Student s;
    s.ADNO = "A12", s.NAME = "Ravi", s.ADATE = "05/03/2019", s.CLASS = "BCA", s.ROLL = "7";
    s.SECTION = "A", s.Dhouners = "MATHS", s.Dhounper = "60";
    s.DBIRTH = "01/05/2004";
    ASSERT_TRUE(school::saveStudent(test::workingBooks(), s, true).saved);

    {
        ui::GradeRangeWindow w;
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QTableWidget* grid = &w.controls().grid;
        grid->setFocus();
        grid->setCurrentCell(0, 0);
        // Twenty cells are typed with the current cell set once, so a value lands in its place
        // only if Enter moves on by itself, from column 4 to column 0 of the next row. The fourth
        // row is the bad one: 40 to 60 overlaps both earlier UNIT 1 ranges of ENGLISH, and the
        // message names the first of them.
        for (const QStringList& row : {QStringList{"ENGLISH", "UNIT 1", "0", "49", "C"},
                                       QStringList{"ENGLISH", "UNIT 1", "50", "100", "A"},
                                       QStringList{"TOTAL", "UNIT 1", "0", "100", "T1"},
                                       QStringList{"ENGLISH", "UNIT 1", "40", "60", "X"}})
            for (const QString& cell : row) {
                keys(cell);
                enter();
            }
        EXPECT_EQ(grid->item(1, 4)->text(), "A") << "Enter walks the row and on to the next";
        QTest::mouseClick(&w.controls().save, Qt::LeftButton);
        EXPECT_EQ(messages->texts(),
                  QStringList{"ROW 4: the marks 40 to 60 overlap row 1 (0 to 49)"});
        // A refused save stores none of the rows, not even the three that are in order.
        EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM FRMU").toInt(), 0);
        // ROW 4 in the message counts from one, so it is row 3 here; with its five cells emptied
        // the save passes over it.
        grid->setCurrentCell(3, 0);
        for (int c = 0; c < 5; ++c)
            grid->item(3, c)->setText(QString());
        messages->clear();
        QTest::mouseClick(&w.controls().save, Qt::LeftButton);
        EXPECT_EQ(messages->texts(), QStringList{school::kGradeRangesSaved});
    }
    messages->clear();

    // Declared before the window that is given its address, so it is still there when the window
    // is destroyed.
    test::RecordingOutput output;
    ui::ResultWindow r;
    r.setPrintOutput(&output);
    r.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&r));
    r.controls().number.setText("A12");
    r.recall();
    // Row 1 is ENGLISH and column 1 is UNIT 1: 72 falls in 50 to 100 and gets A. GENERATE then
    // carries 72 into the total row, where 0 to 100 gives T1.
    r.cellTyped(1, 1, "72");
    r.generate(1);
    ui::Grid* marks = &r.controls().grid;
    EXPECT_EQ(marks->text(1, 2), "A");
    EXPECT_EQ(marks->text(2, 2), "T1") << "the total row graded by its own range";
    EXPECT_EQ(messages->texts(), QStringList(2, school::kGradeNotFound))
        << "PART A has no range: ENGLISH's total and the total row's each say so";
    messages->clear();
    r.save();
    ASSERT_EQ(messages->texts(), QStringList{school::kResultSaved});
    r.printCard();
    ASSERT_EQ(output.previewed.size(), 1u);
    // The list is searched for whole texts, so T1 has to be printed as a text of its own.
    const QStringList card = test::pageTexts(output.previewed[0]);
    EXPECT_TRUE(card.contains("ENGLISH") && card.contains("A")) << card.join("|").toStdString();
    EXPECT_TRUE(card.contains("T1")) << card.join("|").toStdString();
}
