#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace lekha::school {

// One grade range of FRMU as the grade-range window shows it: the subject and exam as the
// result grid names them, the marks from and to (both included) and the grade.
struct GradeRangeRow {
    QString subject, exam, from, to, grade;
};

// FRMU in subject, exam and marks order, the marks as plain numbers.
db::Result<std::vector<GradeRangeRow>> loadGradeRanges(const db::Books& books);
inline constexpr const char* kGradeRangesUnreadable = "THE GRADE RANGES COULD NOT BE READ";

// Checks every row first: a row left wholly blank is skipped; any other needs a subject and
// an exam of the result layout, whole marks from 0 to 32767 with the first not above the
// second, a grade, and no overlap with a range of the same subject and exam. Then FRMU is
// replaced by the rows in one transaction. What to tell once saved, kGradeRangesSaved; or the
// first refusal naming its row, and nothing is written.
db::Result<QString> saveGradeRanges(const db::Books& books, const std::vector<GradeRangeRow>& rows);
inline constexpr const char* kGradeRangesSaved = "GRADE RANGES ARE SAVED";

}  // namespace lekha::school
