#pragma once

namespace lekha::ui {

class ReportWindow;

// The student list (FRMACLIST): the year's students by name, narrowed to one subject by the
// box above the grid; a typed letter finds a name, Enter opens the student in the student
// master.
ReportWindow* openStudentList();

}  // namespace lekha::ui
