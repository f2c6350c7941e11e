#pragma once

#include "engine/editions/payroll/pay_prints.h"
#include "print/engine/layout_instance.h"
#include "print/engine/record_set.h"

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace lekha::print {

class PrintOutput;

// A payroll print: its layout with the captions set, the rows it prints, the preview's title.
struct PayrollPrint {
    LayoutInstance layout;
    RecordSet records;
    QString title;
    QString error;  // why its rows could not be read: nothing is printed
};

// The rows of a table read whole as a layout's record set.
RecordSet payRecordSet(const payroll::PayRecords& rows);

// One pay slip a page for each row.
PayrollPrint fillPaySlips(const payroll::PayRecords& rows);
// The salary sheet: the two heading lines, the month's title and the scope line.
PayrollPrint fillSalarySheet(const payroll::PayRecords& rows, const QString& heading1,
                             const QString& heading2, const QString& title,
                             const QString& scope);
// A month statement: the first heading line, its title with the month and year, the scope.
PayrollPrint fillStatement(payroll::Statement statement, const payroll::PayRecords& rows,
                           const QString& heading1, const QString& title, const QString& scope);
// The bonus statement: March last for "April---March", first for "March---April".
PayrollPrint fillBonusStatement(const payroll::PayRecords& rows, bool aprilToMarch,
                                const QString& heading1, const QString& title,
                                const QString& rate);

// The three forms printed from the month's return record (its fields in order): the combined
// PF challan, the ESI challan (two copies side by side) and Form 12-A.
enum class PfForm { PfChallan, EsiChallan, Form12A };
PayrollPrint fillPfForm(PfForm form, const std::vector<std::pair<QString, QVariant>>& record);
// Form 12-A's second layout, whose sections hold nothing: a blank page.
PayrollPrint fillBlankForm12a(const std::vector<std::pair<QString, QVariant>>& record);

// The PF members' year from their cards' rows (payroll::contributionCardRows), for the period
// from March of firstYear to February of the next: Form 3A, a card a page, and Form 6A, the
// annual statement of a line a member with the totals.
PayrollPrint fillContributionCards(const payroll::PayRecords& cards, int firstYear);
PayrollPrint fillAnnualStatement(const payroll::PayRecords& cards, int firstYear);

// The month's PF statement: with ESI its three columns and a total per employee type.
PayrollPrint fillPfStatement(const payroll::PayRecords& rows, bool withEsi, const QString& heading1,
                             const QString& month, const QString& year);

// The ESI return's front page from its record, and its details list from the register.
PayrollPrint fillEsiFrontPage(const std::vector<std::pair<QString, QVariant>>& record);
PayrollPrint fillEsiDetails(const payroll::PayRecords& rows);

// Form 3A's salary statement of the permanent employees, with or without the ESI columns.
PayrollPrint fillForm3a(const payroll::PayRecords& rows, bool withEsi, const QString& heading1,
                        const QString& month, const QString& year);
// The same statement on its older layout: no ESI field, the totals at the head of the report.
PayrollPrint fillForm3aDraft(const payroll::PayRecords& rows, const QString& heading1,
                             const QString& month, const QString& year);

// Lays the print out and opens it in the preview, which does not hold up the window.
// Returns an error text, empty on success.
QString previewPayroll(const PayrollPrint& print, PrintOutput& output);

}  // namespace lekha::print
