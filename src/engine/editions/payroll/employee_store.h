#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <optional>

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
    std::map<QString, double> pay;  // pay-structure column -> amount
};

// The pay-structure columns the employee master edits, in its box order.
const QStringList& payColumns();
// The columns of these stored as whole rupees (a half to the even rupee).
bool isWholeColumn(const QString& column);

inline constexpr const char* kCodeOrNameEmpty = "EMPLOYEE CODE OR EMPLOYEE NAME IS EMPTY";
inline constexpr const char* kUpdated = "DATA IS UPDATED";
inline constexpr const char* kDeleted = "EMPLOYEE RECORD IS DELETED";
inline constexpr const char* kNoRecords = "NO RECORS FOUND";

// The code proposed for the next employee: the highest plus one.
qint64 nextEmployeeCode();
std::optional<Employee> loadEmployee(qint64 code);

// Each change is one transaction and returns the message for the user, "error:" (or "ERROR:"
// for a delete) and the reason on a failure. An add takes the template row's values for what
// the master does not edit.
QString addEmployee(const Employee& e, bool* done = nullptr);
QString updateEmployee(const Employee& e, bool* done = nullptr);
QString deleteEmployee(qint64 code, bool* done = nullptr);

}  // namespace lekha::payroll
