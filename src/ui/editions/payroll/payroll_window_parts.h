#pragma once

#include <QString>

#include <functional>
#include <initializer_list>

class QBoxLayout;
class QComboBox;
class QLineEdit;
class QWidget;

namespace lekha::print {
class PrintOutput;
struct PayrollPrint;
}  // namespace lekha::print

namespace lekha::ui {

// The returns' top row: the year box TXTYR ("Year") and the month list MCOMBO ("Month"),
// the months as the month table names them, none chosen. The year box reports its focus to
// `owner`'s event filter; a month picked from the list (never one typed) runs `chosen`.
struct YearMonthRow {
    QLineEdit* year;
    QComboBox* month;
};
YearMonthRow addYearMonthRow(QWidget* owner, QBoxLayout* into, std::function<void()> chosen);

// Tab goes through `window`'s controls of these names in this order, and from the last back to
// the first; a grid among them passes Tab on to the next control instead of its next cell.
void tabInOrder(QWidget* window, std::initializer_list<const char*> names);

// Shows a payroll print in the preview (the program's, unless a test gives its own output) and
// tells the user when it cannot be made.
void previewPayrollPrint(const print::PayrollPrint& print, print::PrintOutput* output);

}  // namespace lekha::ui
