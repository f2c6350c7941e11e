/*
 * Gives the school edition's table of window names, each paired with a function that opens the
 * window or report behind that name.
 */
#include "ui/kit/opener_rows.h"

#include "ui/editions/school/course_fee_window.h"
#include "ui/editions/school/fee_bill_window.h"
#include "ui/editions/school/fee_register_window.h"
#include "ui/editions/school/grade_range_window.h"
#include "ui/editions/school/result_window.h"
#include "ui/editions/school/student_list_window.h"
#include "ui/editions/school/student_window.h"

namespace lekha::ui {

OpenerRows schoolOpeners()
{
    // The rows ignore the Opening they are given, so FRMAC starts with the next free admission
    // number, not with a stored student.
    return {
        {"FRMFEEBILL", [](const Opening&) { FeeBillWindow::open(); }},
        {"FRMNM", [](const Opening&) { CourseFeeWindow::open(); }},
        // A command opens the student master to add; the student list hands it a student.
        {"FRMAC", [](const Opening&) { StudentWindow::open(); }},
        {"RMSLR4", [](const Opening&) { openFeeRegister(); }},
        {"FRMACLIST", [](const Opening&) { openStudentList(); }},
        {"FRMRESULT", [](const Opening&) { ResultWindow::open(); }},
        {"FRMGRADE", [](const Opening&) { GradeRangeWindow::open(); }},
    };
}

}  // namespace lekha::ui
