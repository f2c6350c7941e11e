#pragma once

// Year rows as the program makes them: a year created by the create-year window's save, its
// label and company lines by the company details window's save.

#include "engine/base/session.h"
#include "engine/shell/company_details.h"
#include "engine/years/working_year.h"
#include "engine/years/year_creation.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <QString>

namespace lekha::test {

// The year after year `after` (the newest), dates as the window's boxes read (dd/mm/yyyy),
// with the working year's company lines. Its code; 0 when it was refused.
inline qint16 addNextYear(qint16 after, const QString& start, const QString& end,
                          const QString& shortName = {})
{
    const db::Books books = workingBooks();
    const auto company = years::companyForNewYear(books, session());
    EXPECT_TRUE(company) << company.error().toStdString();
    if (!company)
        return 0;
    const years::CreateYearResult made =
        years::createYear(books.inYear(after), {start, end, shortName}, *company);
    EXPECT_TRUE(made.created) << made.message.toStdString();
    return made.created ? made.code : 0;
}

// Year `code`'s company details (its label among them) as the company details window saves
// them in that year: read, edited, saved. The window works in the working year, so another year
// is made the working one for the save. The save reads the row into the working context; the
// test's context (its dates and company lines as the test set them) is put back after.
template <class Edit>
void changeCompany(qint16 code, Edit edit)
{
    const shell::Session before = lekha::session();
    if (code != before.YEAR_CODE) {
        const auto switched = years::reloadWorkingContext(workingBooks(), code);
        ASSERT_TRUE(switched && *switched) << "year " << code << " could not be loaded";
    }
    const db::Books books = workingBooks();
    const auto loaded = config::loadCompanyDetails(books);
    ASSERT_TRUE(loaded) << loaded.error().toStdString();
    ASSERT_TRUE(*loaded) << "year " << code << " has no row";
    config::CompanyDetails details = **loaded;
    edit(details);
    EXPECT_EQ(test::told(config::saveCompanyDetails(books, config::preparedForSave(details))),
              QString());
    session() = before;
}

}  // namespace lekha::test
