#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"

#include <QString>

#include <optional>
#include <vector>

namespace lekha::config {

// The company columns of one financial year's row of `FFYR`.
struct CompanyDetails {
    QString comp_N;
    QString remarks;
    QString cadd2;
    QString cadd3;
    QString cadd4;
    QString CMP_DIST_STATE;
    QString cadd5;
    QString cadd6;
    QString cadd7;
    QString cadd8;
    QString cadd9;
    QString cadd10;
    QString COMP_LOGO;
    QString D_INV_SER;
    QString D_TM1;
    QString D_TM2;
    QString D_TM3;
    QString D_TM4;
};

inline constexpr const char* kCompanyDetailsUnreadable = "THE COMPANY DETAILS COULD NOT BE READ";

struct CompanyColumn {
    const char* name;
    QString CompanyDetails::*member;
    bool blankStaysEmpty;  // the company name and the year label may be stored empty
    bool nullShowsSpace;   // a null shows as a single space rather than as nothing
};

// In the order of the company details window's boxes.
const std::vector<CompanyColumn>& companyColumns();

// The row of the books' year; nothing when it has none, the failure when it cannot be read.
db::Result<std::optional<CompanyDetails>> loadCompanyDetails(const db::Books& books);

// What the save stores: every blank value a single space, except the company name and the
// year label, which stay empty.
CompanyDetails preparedForSave(CompanyDetails details);

// Writes the company columns of the books' year, the working one, in one transaction and, once
// committed, reads the stored row into the session (phone and e-mail lines as stored). A year
// without a row is a failure: nothing was stored.
db::Result<void> saveCompanyDetails(const db::Books& books, const CompanyDetails& details);

}  // namespace lekha::config
