#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"
#include "engine/editions/school/student_store.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// The school's result of one student: the subjects' marks and grades for nine exams (the
// fourth, eighth and ninth being the totals A = 1 + 2 + 3, B = 5 + 6 + 7 and A + B), the term
// figures, and the stores of RESULT and RESULTA.
// NOLINTBEGIN(readability-identifier-naming)
namespace lekha::school {

inline constexpr int kResultRows = 104;   // grid rows below the heading
inline constexpr int kResultColumns = 18;  // marks and grades of nine exams
inline constexpr int kGridColumns = 21;    // after the subject; 19 to 21 are never saved
inline constexpr char kResultEnd[] = "END";
inline constexpr char kResultTotal[] = "TOTAL";
inline constexpr char kGradeNotFound[] = "Grade not found for this number";
inline constexpr char kResultSaved[] = "Data saved successfully";
inline constexpr char kSectionBlank[] = "SECTION IS BLANK";
inline constexpr char kRollBlank[] = "ROLL NO IS BLANK";
inline constexpr char kSaveBeforeCard[] = "FIRST SAVE RESULT AND RECALL AGAIN IT THEN PRINT";
inline constexpr char kResultCaption[] = "RESULT ENTRY SYSTEM";
inline constexpr char kAdmissionDateEmpty[] = "ADMISSION DATE IS BLANK";
inline constexpr char kNameInvalid[] = "Invalid Name Entered, Please Enter Again.";

// One grid row: the subject and columns 1 to 18 (cells[c - 1]); the mark of exam k is column
// 2k - 1, its grade column 2k. Columns 19 to 21 take what is typed there but are never saved.
struct ResultRow {
    QString subject;
    std::array<QString, kResultColumns> cells;
    std::array<QString, kGridColumns - kResultColumns> unsaved{};
    QString& cell(int col)
    {
        return col <= kResultColumns ? cells[col - 1] : unsaved[col - kResultColumns - 1];
    }
    const QString& cell(int col) const
    {
        return col <= kResultColumns ? cells[col - 1] : unsaved[col - kResultColumns - 1];
    }
};

struct Result {
    // The student's boxes, as typed.
    QString ADNO, ADATE, ROLL, CLASS, SECTION, NAME, FNAME, MNAME, CLASSP, DAL_ADNO, DAD_TY,
        DBIRTH, DSEX;
    // hwk, hatn, hg1, hr1, awk, aatn, ag1, ar1
    std::array<QString, 8> terms;
    QStringList exams;            // the heading of each mark column, exam k at k - 1
    QStringList maxMarks;         // WTM's dmarks beside each exam, empty when it keeps none
    // Exams past the ninth that the grid still has columns for (the tenth heads column 19):
    // headed there only, never saved, graded or printed.
    QStringList laterExams;
    std::vector<ResultRow> rows;  // the subjects, then the "END" row
    // The rows as last saved or recalled, in SL order, each under its layout subject: what
    // the result card prints.
    std::vector<ResultRow> cardLines;
    // The second section's texts of RESULTA as recalled for section2Adno, in the table's
    // order; a save of that student writes them back.
    QString section2Adno;
    QStringList section2;
    QString exam(int markCol) const;
    // Row 0 of grid column `col` (1 to 21): exam k's name over column 2k - 1 and "GR." over
    // 2k while the exam master has a k-th row, else nothing.
    QString heading(int col) const;
};

// The subjects of the year's SUBM in SU_NO order, then "END"; the exams of WTM in WT_NO order.
db::Result<Result> resultLayout(const db::Books& books);

// The sum of columns a, b and c of a row into column `into`, the marks read by their leading
// number; a sum not above 0 leaves the cell as it was.
void totalRow(Result& r, int row, int a, int b, int c, int into);
inline void totalA(Result& r, int row) { totalRow(r, row, 1, 3, 5, 7); }
inline void totalB(Result& r, int row) { totalRow(r, row, 9, 11, 13, 15); }
void totalAB(Result& r);          // columns 7 and 15 into 17, every row
void totalsIntoTotalRow(Result& r);  // the mark columns of the rows above "TOTAL" into it

// A typed mark: the leading number of a text that begins with one; none for anything else,
// an absence mark such as "AB" or an empty cell.
std::optional<double> markOf(const QString& text);

// One grade band of FRMU.
struct GradeBand {
    QString subject;
    QString exam;
    std::optional<double> low;
    std::optional<double> high;
    std::optional<QString> grade;
};
// FRMU, by subject; the failure (heading kGradeRangesUnreadable) when it cannot be read.
db::Result<std::vector<GradeBand>> gradeBands(const db::Books& books);

// The band of the subject and exam (compared exactly) that holds the mark rounded to a whole
// number, a half to the even one, bounds inclusive; the first one read wins. None when no band
// holds it.
const GradeBand* bandOf(const std::vector<GradeBand>& bands, const QString& subject,
                        const QString& exam, double mark);

// Grades one mark column into the grade column beside it, down every row from the first or
// on the "TOTAL" rows alone. The first mark below 1 (rounded as bandOf does; an empty cell or a
// text without a number is 0) ends the walk and leaves that row and the rest as they are. A
// mark no band holds clears its grade and gives one kGradeNotFound, also where FRMU has no
// range at all for the subject and exam. Returns the messages.
QStringList gradeColumn(Result& r, const std::vector<GradeBand>& bands, int markCol,
                        bool totalRowOnly);
// The buttons GENERATE TOTAL (A), (B) and (A+B): every message of their gradings in order.
QStringList generateTotalA(Result& r, const std::vector<GradeBand>& bands);
QStringList generateTotalB(Result& r, const std::vector<GradeBand>& bands);
QStringList generateTotalAB(Result& r, const std::vector<GradeBand>& bands);

// CHECK_RESULT_FIELDS: every failing box's warning in order, the optional boxes filled with a
// space; ready when none failed.
StudentCheck checkResult(Result& r);

// One transaction: the student's RESULT rows are replaced by the subject rows above "END" and
// its RESULTA row is written again with the second section's texts recalled for the student,
// or else with the ones stored. Runs checkResult first.
// Returns the text to show: kResultSaved after the commit, else why nothing changed.
struct [[nodiscard]] ResultSave {
    bool saved = false;
    QString message;
};
ResultSave saveResult(const db::Books& books, Result r);

// The student's stored rows put back on the layout row by row in SL order (the rows past the
// subjects from "END" on), and as its card lines, with the texts of its RESULTA row; none when
// no row is stored.
db::Result<std::optional<Result>> loadResult(const db::Books& books, const QString& adno);
inline constexpr const char* kResultUnreadable = "THE RESULT COULD NOT BE READ";

// The card lines a save stores: the subject rows above "END", an empty cell as one space.
std::vector<ResultRow> savedCardLines(const Result& r);

// The school's name on the result card: "school/name" in lekha.ini, empty until set.
QString installedSchoolName();

}  // namespace lekha::school
// NOLINTEND(readability-identifier-naming)
