#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"
#include "engine/editions/payroll/salary_month.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace lekha::payroll {

// The month a salary window works on: the year as typed, the month's name, and the one
// employee the code box names (0: the whole month).
struct MonthKey {
    QString year;
    QString month;
    qint64 code = 0;
};

// The code box read as a code: the number it begins with; 0 (the whole month) for none.
qint64 codeOf(const QString& codeText);

// The rows of a month read whole, or none of them and why.
struct [[nodiscard]] MonthRows {
    std::vector<SalaryRow> rows;
    SalaryTotals totals{};  // from the stored columns of the rows read
    QString error;  // empty on success
};
// Over the reason, when a month's rows cannot be read: nothing of it is shown to be saved.
inline constexpr const char* kMonthUnreadable = "THE SALARY MONTH COULD NOT BE READ";

// The month names MONTHD lists, in the table's own order, repeats kept and a row without a
// month left out; the failure when MONTHD cannot be read (heading shell::kMonthsUnreadable).
db::Result<QStringList> listedMonths(const db::Books& books);

// True when PAY holds rows of the month (of the one employee, when the key names one), or when
// they cannot be read: no new month is offered over a saved one.
bool monthSaved(const db::Books& books, const MonthKey& key);

// A new month from the employee master, in code order: the master's figures with the month's
// days as days and work days, and no leave.
MonthRows newMonthRows(const db::Books& books, const MonthKey& key, int monthDays);
inline constexpr const char* kMasterEmpty = "Employee Master is Empty";

// A saved month back from PAY as it was saved, in code order.
MonthRows savedMonthRows(const db::Books& books, const MonthKey& key);
inline constexpr const char* kAlreadySaved = "Salary is alread exsist, want to EDIT ";

// Saves the month in one transaction: each row's figures go into the employee's master row, and
// the master rows are copied whole into PAY in place of the month's old rows. An employee who has
// left the master keeps his saved row, with the new figures. A row lacking a figure it writes
// back (one never confirmed) stops the save before anything is written.
// What to tell once saved, kSaved; or why not: kNothingToSave, or "ERROR :" and the reason.
db::Result<QString> saveMonth(const db::Books& books, const MonthKey& key,
                              const std::vector<SalaryRow>& rows);
inline constexpr const char* kSaved = "Salary is Saved Successfuly";
// The columns of the master and of PAY the save writes, each with the row's figure it takes.
const std::vector<std::pair<const char*, SalaryField>>& writeColumns();
inline constexpr const char* kNothingToSave = "No Data Found ";

// The salary grid's column switches, from the first row of `soft`: one for each of the first
// kSwitchedColumns columns, on only for the text "T" exactly; a switch the row lacks counts as
// on. Nothing when `soft` has no row: the grid's columns stay as they are; the failure when it
// cannot be read.
inline constexpr int kSwitchedColumns = 38;
db::Result<std::optional<std::vector<bool>>> gridSwitches(const db::Books& books);
inline constexpr char kGridColumnsUnreadable[] = "THE GRID'S COLUMNS COULD NOT BE READ";
// The width in twips a switched column takes when it is shown.
int switchedColumnWidth(int column);

inline constexpr const char* kNothingToPrint = "No Data found to print";

}  // namespace lekha::payroll
