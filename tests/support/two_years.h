#pragma once

#include "engine/db/books.h"
#include "engine/years/year_creation.h"
#include "support/found.h"
#include "support/sale_books.h"
#include "support/store_rows.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/vouchers.h"
#include "support/working_books.h"

#include "engine/years/year_rows.h"

#include <gtest/gtest.h>

namespace lekha::test {

// A day of this year (5).
inline const QDate kYear5Day(2025, 6, 15);

// The shop's last year (4, the session's working year) and this year (5), both open at once:
// each through its own books. Year 5 was made from year 4 and given its own masters.
struct TwoYears {
    TestDataFile file;
    db::Books last = workingBooks().inYear(4, QDate(2024, 4, 1), QDate(2025, 3, 31));
    db::Books current = last.inYear(5, QDate(2025, 4, 1), QDate(2026, 3, 31));

    TwoYears()
    {
        fixTemplateYearLabel(file);
        const years::CreateYearResult created = years::createYear(
            last, {QStringLiteral("01/04/2025"), QStringLiteral("31/03/2026"), QString()},
            readValue(years::companyForNewYear(last, session())));
        EXPECT_TRUE(created.created) << created.message.toStdString();
        // The masters go in through their stores, each year's while the session holds it; the
        // new year has none of the accounts a new data file starts with.
        session().YEAR_CODE = 5;
        addSaleMasters(file);
        addAccounts(file, {{"CASH", "Cash in Hands"},
                           {"Sales Account", "Sales Account"},
                           {"CGST", "CGST"},
                           {"SGST", "SGST"},
                           {"Rent", "Expence(Indirect)"}});
        session().YEAR_CODE = 4;
        addSaleMasters(file);
        addAccounts(file, {{"Rent", "Expence(Indirect)"}});
    }

    // The year's rows of `base`, a row a line, in the order written.
    QStringList rows(const db::Books& books, const char* base)
    {
        return queryRows(file.db(),
                         QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(books.table(base)));
    }
};

}  // namespace lekha::test
