#pragma once

#include "engine/db/result.h"

#include <QString>

#include <optional>

namespace lekha::db {

// The establishment the payroll returns are made for, from the payroll company file: its
// name, its provident fund code and group, its ESI code.
struct PayrollCompany {
    QString name;       // comp_name
    QString code;       // compa_code
    QString groupCode;  // group_code
    QString esiCode;    // esi_code
};

// Reads the first COMPANY row of the payroll company file (db::payrollFilePath()) through a
// connection of its own. A data folder without the file gets one made, with one row of empty
// texts. Nothing, and `error` says why, when the file cannot be made or read.
std::optional<PayrollCompany> payrollCompany(QString* error);

// Writes the establishment into the first COMPANY row of the payroll company file (making the
// file as payrollCompany does), in one transaction of that file, or says why not.
Result<void> savePayrollCompany(const PayrollCompany& company);

inline constexpr const char* kPayrollFileUnreadable = "THE PAYROLL COMPANY FILE CANNOT BE READ: ";

}  // namespace lekha::db
