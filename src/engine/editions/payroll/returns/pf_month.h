#pragma once

#include <QString>
#include <QVariant>
#include "engine/db/books.h"

#include <optional>
#include <utility>
#include <vector>

namespace lekha::payroll {

// The PF returns' year box: a text whose leading number is above 2000 ("2024ab" passes, "2,024"
// reads as 2). Any other text is no year, and the box then shows "0".
bool pfYearAccepted(const QString& yearText);

// The month's two digits, "07" for "July"; nothing for a text that is not a month's name
// exactly ("july", "JULY", "Jul").
std::optional<QString> pfMonthCode(const QString& month);

// One employee's salary row of the month, as the PF and ESI returns read it.
struct PfRow {
    qint64 code = 0;
    QString name, account, type;
    std::optional<double> total, penf, epfEmploye, epfAmt, fpfAmt, epfEmployer, insAmt;
    std::optional<double> adm, ir, fpf;  // the rates of the charges and the pension, in percent
    std::optional<double> grandTotal, esiEmployeeShare, esiEmployer;
    bool esi = false;  // esr of the saved month: the employee was in the ESI that month
};

// The month's rates: the employer's EPF and the insurance rate from the data file's COMPANY
// row, the employer's ESI rate from the month's first row in code order that is in the ESI.
struct PfRates {
    std::optional<double> epf, ins, esiEmployer;
};

struct PfMonth {
    std::vector<PfRow> rows;  // in code order
    PfRates rates;
    QString error;  // empty when the month could be read
};

// Puts the month's rows of PF members who worked into TEMP_PAY in place of what it held (one
// transaction) and reads them back with the rates. The year and month match whatever their letter
// case. No rows: kNoPfMonth.
PfMonth loadPfMonth(const db::Books& books, const QString& yearText, const QString& month);
inline constexpr const char* kNoPfMonth = "No data found for this month ";

// The month's tallies and the grand-totals row of the statement.
struct PfTotals {
    int persons = 0;
    int casual = 0;           // rows whose type is "Temp/Casual" exactly
    double wages = 0;         // ttotal_total: the rows' total
    double grand = 0;         // tgrtot: the rows' grand total
    // The ESI challan's: only the rows in the ESI count, so that nobody is charged who owes none.
    int esiPersons = 0;
    double esiWages = 0;      // their grand total
    double esiEmployee = 0;   // ttesi_employee: their employee's shares
    // Column sums; one blank value leaves its sum blank.
    std::optional<double> penf, epfEmploye, fpfAmt, epfEmployer;
    double epfTotal = 0;      // the employer's EPF: the EPF rate on the wages, whole rupees
    double insTotal = 0;      // the insurance: its rate on the wages, whole rupees
    std::optional<double> adm, ir, fpf;  // the last row's rates
};
PfTotals pfTotals(const std::vector<PfRow>& rows, const PfRates& rates);

// The amounts of the five PF accounts, whole rupees where the challan pays them.
struct PfAccounts {
    double admc = 0;         // A/C No. 2: administrative charges on the wages
    double eadmc = 0;        // A/C No. 22: extra administrative charges
    double insurance = 0;    // A/C No. 21
    double ac1 = 0;          // employer's EPF and the employees' contribution
    double pension = 0;      // A/C No. 10: the employer's contribution less his EPF
    double grand = 0;        // the five together
    double admTotal = 0;     // admc + eadmc
    double employerTotal = 0;  // employer's EPF + pension + insurance, whole rupees
};
PfAccounts pfAccounts(const PfTotals& totals);

// The captions beside the amount boxes, by label name, in the order the window sets them.
std::vector<std::pair<QString, QString>> pfCaptions(const PfTotals& totals, const PfRates& rates);

// The month's return record the challans and Form 12-A print, field by field in their order.
struct PfCompanyIdentity {
    QString name, code, groupCode, esiCode;
};
std::vector<std::pair<QString, QVariant>> pfReturnRecord(
    const QString& yearText, const QString& month, const QString& statutoryRate,
    const PfCompanyIdentity& company, const PfTotals& totals, const PfAccounts& accounts,
    const PfRates& rates);
// The record's fields before any month is chosen, every one empty.
std::vector<std::pair<QString, QVariant>> emptyPfReturnRecord();

}  // namespace lekha::payroll
