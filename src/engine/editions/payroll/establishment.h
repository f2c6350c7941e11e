#pragma once

#include "engine/db/books.h"
#include "engine/db/payroll_file.h"
#include "engine/db/result.h"

#include <QString>

#include <optional>

namespace lekha::payroll {

// The establishment the returns are made for: its details in the payroll company file and the
// data file's two rates of the provident fund returns (COMPANY's epf and ins, in per cent).
struct Establishment {
    db::PayrollCompany company;
    std::optional<double> epf;  // the employer's EPF rate
    std::optional<double> ins;  // the insurance rate
};


// The data file's two rates, from its first COMPANY row; none where it has none; the failure
// when COMPANY cannot be read.
struct CompanyRates {
    std::optional<double> epf, ins;
};
db::Result<CompanyRates> companyRates(const db::Books& books);
inline constexpr char kCompanyRatesUnreadable[] = "THE PROVIDENT FUND RATES COULD NOT BE READ";

// Both halves; nothing, and `error` says why, when the company file or the rates cannot be
// read.
std::optional<Establishment> loadEstablishment(const db::Books& books, QString* error);

// The details as typed and the two rates: each a number from 0 to 100, a blank rate none.
struct TypedEstablishment {
    db::PayrollCompany company;
    QString epf, ins;
};
// Checks both rates first, then writes the rates in one transaction of the data file and the
// details in one of the company file; a refusal or a failure writes no rate. What to tell once
// saved, kEstablishmentSaved, or why nothing was saved.
db::Result<QString> saveEstablishment(const db::Books& books, const TypedEstablishment& typed);
inline constexpr const char* kEstablishmentSaved = "ESTABLISHMENT DETAILS ARE SAVED";

}  // namespace lekha::payroll
