// The grade range, course fee and result windows over stored rows they cannot read whole (the
// result's marks or its second section): each says so in words, shows none of them, and a save
// after it changes no row.
#include "support/working_books.h"
#include "ui/editions/school/course_fee_window.h"
#include "ui/editions/school/grade_range_window.h"
#include "ui/editions/school/result_window.h"

#include "engine/db/database.h"
#include "engine/editions/school/course_fees.h"
#include "engine/editions/school/grade_ranges.h"
#include "engine/editions/school/result.h"
#include "engine/editions/school/student_store.h"
#include "support/code_masters.h"
#include "support/hidden_table.h"
#include "support/result_layout.h"
#include "support/store_rows.h"
#include "support/test_data_file.h"
#include "support/written.h"
#include "ui/kit/grid.h"
#include "ui/kit/messages.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTableWidget>

#include <functional>
#include <memory>

using namespace lekha;

namespace {

// Each row takes one window through the same sequence: recall while its table is hidden, check the
// message and the first cell, then save with the table back. The callables capture the test's
// window pointers by reference, so a row is usable only inside the test body, and recall has to
// run first because it creates the window the other two use.
struct WindowCase {
    const char* what;
    const char* table;
    bool yearTable;
    const char* heading;  // the window's unreadable text
    const char* part;     // how the message names what could not be read
    // The window opened and its stored rows recalled; its save; what it shows.
    std::function<void()> recall;
    std::function<void()> save;
    std::function<QString()> firstCell;
};

}  // namespace

TEST(UnreadableSchoolWindows, EachTellsRowsItCannotReadShowsNoneAndSavesNothingOverThem)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    test::resultLayout(file, {"ENGLISH", "TOTAL"}, {"UNIT 1", "UNIT 2", "UNIT 3", "PART A"});
    // Each table hidden later is given stored content first; over empty tables a blank first cell
    // would prove nothing.
    ASSERT_EQ(
        school::saveGradeRanges(test::workingBooks(), {{"ENGLISH", "UNIT 1", "0", "49", "C"}}),
        school::kGradeRangesSaved);
    test::addCodes(masters::CodeMaster::PaymentType, {"BCOM"});
    test::addProductGroup("TUITION");
    ASSERT_EQ(test::told(school::saveCourseFees(test::workingBooks(), "BCOM",
                                                {{"TUITION", "N", "400", "M", ""}})),
              QString());
    school::Student s;
    s.ADNO = "A12", s.NAME = "Ravi", s.ADATE = "05/03/2019", s.CLASS = "BCA", s.ROLL = "7";
    s.SECTION = "A";
    s.DBIRTH = "01/05/2004";
    ASSERT_TRUE(school::saveStudent(test::workingBooks(), s, true).saved);
    {
        // The layout stored above must already be in place, since what is read back is
        // dereferenced at once.
        school::Result r = *school::resultLayout(test::workingBooks());
        r.ADNO = "A12", r.ADATE = "05/03/2019", r.ROLL = "7", r.CLASS = "BCA", r.SECTION = "A";
        r.NAME = "Ravi";
        r.rows[0].cell(1) = "40";
        ASSERT_TRUE(school::saveResult(test::workingBooks(), r).saved);
    }

    // These outlive the single calls so that the window made by recall is still there for
    // firstCell and save. The last two cases share the result pointer, so the second one's recall
    // replaces the first one's window.
    std::unique_ptr<ui::GradeRangeWindow> ranges;
    std::unique_ptr<ui::CourseFeeWindow> fees;
    std::unique_ptr<ui::ResultWindow> result;
    const WindowCase cases[] = {
        {"the grade ranges", "FRMU", false, school::kGradeRangesUnreadable, "The grade ranges",
         [&] { ranges = std::make_unique<ui::GradeRangeWindow>(); }, [&] { ranges->save(); },
         [&] {
             // QTableWidget counts from 0 and returns null for a cell never set; the null QString
             // returned then still equals "" in the check below.
             const QTableWidgetItem* item = ranges->controls().grid.item(0, 0);
             return item ? item->text() : QString();
         }},
        {"the course fees", "FEED", true, school::kCourseFeesUnreadable, "The course's heads",
         [&] {
             fees = std::make_unique<ui::CourseFeeWindow>();
             fees->recall("BCOM", false);
         },
         [&] { fees->save(); }, [&] { return fees->controls().grid.text(1, 1); }},
        {"the result", "RESULT", false, school::kResultUnreadable, "The marks",
         [&] {
             result = std::make_unique<ui::ResultWindow>();
             result->controls().number.setText("A12");
             result->recall();
         },
         [&] { result->save(); }, [&] { return result->controls().grid.text(1, 1); }},
        {"the result's second section", "RESULTA", false, school::kResultUnreadable,
         "The second section",
         [&] {
             result = std::make_unique<ui::ResultWindow>();
             result->controls().number.setText("A12");
             result->recall();
         },
         [&] { result->save(); }, [&] { return result->controls().grid.text(1, 1); }},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken afresh for each case, while its table is still in place, so that it can be
        // compared once the table is back.
        const QStringList before = test::everyTableRows(file);
        messages->clear();
        {
            // The inner block ends the hiding before the save. If the table stayed hidden, a save
            // that merely failed to reach it would look like one that held back.
            test::HiddenTable hidden(file, c.table, c.yearTable);
            c.recall();
        }
        // For the RESULT case this is kResultUnreadable, a line break and "The marks could not be
        // read: ". Only the start is compared, so the reason after the colon is left open.
        const QString told = QString::fromLatin1(c.heading) + u'\n' + QString::fromLatin1(c.part) +
                             QStringLiteral(" could not be read: ");
        // Stops here when nothing was said, because last() must not be called on an empty list.
        ASSERT_FALSE(messages->texts().isEmpty());
        EXPECT_TRUE(messages->texts().last().startsWith(told))
            << messages->texts().join(u'|').toStdString();
        EXPECT_EQ(c.firstCell(), "") << "none of the stored rows";
        // Readable again, the save still keeps off rows the window never read.
        messages->clear();
        c.save();
        // The comparison covers every table, so a stray write to a table other than the hidden one
        // fails too.
        EXPECT_EQ(test::everyTableRows(file), before);
        ASSERT_FALSE(messages->texts().isEmpty());
        // With the messages cleared after the recall, this text can only come from the save, which
        // must repeat the recall's refusal although the table can be read by now.
        EXPECT_TRUE(messages->texts().last().startsWith(told));
    }
}
