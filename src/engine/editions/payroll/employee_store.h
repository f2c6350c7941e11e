#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"

#include <QString>
#include <QDate>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace lekha::payroll {

// One employee as the employee master keeps him: particulars and pay structure.
struct Employee {
    qint64 code = 0;
    QString name;
    QString type = QStringLiteral("Teaching");  // "Teaching" or "None Teaching"
    QString scheme;       // TECHQUALI
    QString design;       // DESIGN
    QString pfAccount;    // ACCOUNT_NUMBER
    QString bankAccount;  // INSURANCE_NUMBER
    std::map<QString, double> pay;  // pay-structure and share column -> amount
    bool pf = false;   // pfr: in the provident fund return and the bonus
    bool esi = false;  // esr: in the ESI return and the bonus
};

// The pay-structure columns the employee master edits, in its box order.
const QStringList& payColumns();
// The employee's provident fund and ESI shares and rates the master edits, in its box order;
// they are kept in Employee::pay beside the pay structure.
const QStringList& shareColumns();

// The shares proposed for wages (the total basic) from the data file's rates: the member and
// the employer each pay the statutory rate; of the employer's part the EPF rate goes to the
// fund and the rest to the pension; the insurance at its rate. Whole rupees, a half going up.
inline constexpr double kStatutoryPfRate = 12;
struct ProposedShares {
    double employee = 0;     // epf_employe
    double employer = 0;     // epf_employer
    double fund = 0;         // epf_amt
    double pension = 0;      // fpf_amt
    double insurance = 0;    // ins_amt
    double pensionRate = 0;  // fpf
};
ProposedShares proposedShares(double wages, double epfRate, double insRate);
// The columns of these stored as whole rupees (a half to the even rupee).
bool isWholeColumn(const QString& column);

inline constexpr const char* kCodeOrNameEmpty = "EMPLOYEE CODE OR EMPLOYEE NAME IS EMPTY";
inline constexpr const char* kUpdated = "DATA IS UPDATED";
inline constexpr const char* kDeleted = "EMPLOYEE RECORD IS DELETED";
inline constexpr const char* kNoRecords = "NO RECORS FOUND";

// The code proposed for the next employee: the highest plus one.
db::Result<qint64> nextEmployeeCode(const db::Books& books);
// The highest code of the master; nothing while it holds no employee.
db::Result<std::optional<qint64>> highestEmployeeCode(const db::Books& books);

// The employee the master's boxes describe: the code a whole number above 0, every pay box a
// number (an empty basic is 0), the whole-rupee columns rounded a half to the even rupee.
// Nothing, and `error` says "error:" and why, when a box holds no such number.
struct TypedEmployee {
    QString code, name, type, scheme, design, pfAccount, bankAccount;
    std::map<QString, QString> pay;  // pay-structure and share column -> box text (blank is 0)
    bool pf = false, esi = false;
};
std::optional<Employee> employeeFrom(const TypedEmployee& typed, QString* error);
// The code box as a code, nothing when it is not a whole number above 0.
std::optional<qint64> typedCode(const QString& text);

// The particulars the update grid edits, one row per employee: its fourteen columns. The PF
// and ESI switches and shares are the employee master's alone.
struct Particulars {
    qint64 code = 0;
    QString name, account, design, type;
    std::optional<double> basic;
    std::optional<QDate> birth, joined;
    QString sex, father, address, qualification, scheme, insurance;
};
db::Result<std::vector<Particulars>> allParticulars(const db::Books& books);
// Writes every row back in one transaction: the name as it stands, another blank text as one
// space, a blank basic as 0 and a basic to its last digit, a blank date as `today`. Returns
// the failure when nothing was written.
db::Result<void> updateParticulars(const db::Books& books, const std::vector<Particulars>& rows,
                                   const QDate& today = QDate::currentDate());
// None when no employee has the code.
db::Result<std::optional<Employee>> loadEmployee(const db::Books& books, qint64 code);
// Whether the master's boxes show the stored figure of a column when an employee is brought in.
// The total is worked out again from the basic; a previous due was paid with the month it was
// entered for, so it shows 0 and is typed again when another is owed.
bool shownOnLoad(const QString& column);

// The PF and ESI switches a new employee starts with: the template row's (off without one).
struct Switches {
    bool pf = false;
    bool esi = false;
};
db::Result<Switches> templateSwitches(const db::Books& books);
inline constexpr char kTemplateUnreadable[] =
    "THE NEW EMPLOYEE'S PF AND ESI SWITCHES COULD NOT BE READ";
// What a window tells above the reason when the employees cannot be read.
inline constexpr char kEmployeeUnreadable[] = "THE EMPLOYEE COULD NOT BE READ";
inline constexpr char kEmployeesUnreadable[] = "THE EMPLOYEES COULD NOT BE READ";

// Each change is one transaction; a failure's text is "error:" (or "ERROR:" for a delete) and
// the reason, or kNoRecords. An add takes the template row's values for what the master does
// not edit, and a PF or ESI switch left as the template has it keeps the template's own value;
// it adds nothing, and says nothing, while the template has no row (false). A name may be
// empty: the code alone makes the employee. An update and a delete give the message to tell
// once written.
db::Result<bool> addEmployee(const db::Books& books, const Employee& e);
db::Result<QString> updateEmployee(const db::Books& books, const Employee& e);
db::Result<QString> deleteEmployee(const db::Books& books, qint64 code);

}  // namespace lekha::payroll
