#pragma once

#include <QString>
#include <QVariant>
#include "engine/db/books.h"
#include "engine/db/result.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace lekha::payroll {

// The ESI return's year: a text whose leading number is above 2000.
bool esiYearAccepted(const QString& yearText);
inline constexpr const char* kEsiYearRefused = "Not a valied year";
inline constexpr const char* kEsiWait = "CLICK OK AND WAIT FOR INSTRUCTIONS (calculating ) ";
inline constexpr const char* kEsiDone = "Calculation is completed click any button";
inline constexpr const char* kEsiNoRegister = "No data found ";

// The six months of a contribution half-year and the year each is saved under: April to
// September of the year typed, or October to December of it and January to March of the next.
struct EsiHalfYear {
    std::array<QString, 6> months;
    std::array<QString, 6> years;
    QString from, to;
};
EsiHalfYear esiHalfYear(const QString& yearText, bool aprilHalf);

// One month of an insured employee: days paid (worked and on leave), wages, and the two shares.
struct EsiMonth {
    double days = 0, wages = 0, employeeShare = 0, employerShare = 0;
};
// The month from the salary row's figures; the employer's share is his rate on the wages,
// unrounded (4.75 % of 12345 is 586.3875).
EsiMonth esiMonth(double workDays, double el, double cl, double spcl, double medl,
                  double grandTotal, double employerRate, double employeeShare);

// One insured employee's line of the register.
struct EsiLine {
    qint64 code = 0;
    QString name, insurance;
    int tin = 0;  // serial number in the order of the insurance numbers
    std::array<EsiMonth, 6> months{};
    double workTotal = 0, wagesTotal = 0, employeeTotal = 0, employerTotal = 0;
    double avgWork = 0;  // wages a day paid, where any day was paid
};
void completeLine(EsiLine& line);

// Rebuilds the register ESI for the half-year in one transaction: one line for each employee in
// the insurance today (esr above 0) and for each who had a month of the half saved in it, in
// the order of their insurance numbers ("0" for none). The months are the salary rows of the
// half saved with the insurance on, read at once. The lines go into `lines` once written.
db::Result<void> rebuildEsiRegister(const db::Books& books, const QString& yearText, bool aprilHalf,
                                    std::vector<EsiLine>* lines);

// The front page of the return, field by field in its order.
struct EsiFrontInput {
    QString esiCode, factory, employerName, designation, address, from, to;
    std::array<QString, 6> dates;
};
std::vector<std::pair<QString, QVariant>> esiFrontPage(const std::vector<EsiLine>& lines,
                                                       const EsiFrontInput& input);

}  // namespace lekha::payroll
