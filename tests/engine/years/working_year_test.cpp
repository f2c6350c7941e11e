/*
 * Checks the list of years and the switch from one working year to another. The tests add years
 * after year 4, at times set columns of their FFYR rows to null, then pick a year by its label and
 * look at the session, the shared state that a switch refills from the chosen row. A switch has to
 * replace what the year before left there, and a label or code that isn't found has to leave the
 * session alone.
 */
#include "engine/years/working_year.h"

#include "engine/base/session.h"
#include "engine/db/database.h"
#include "engine/shell/startup.h"
#include "engine/years/year_rows.h"
#include "support/found.h"
#include "support/made_years.h"
#include "support/process_books.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::years;
using lekha::test::TestDataFile;

namespace {

// Year `code`, the one after the newest, from 1 April 2020 + code, created and then labelled
// with the company's lines in the company details window.
void addYear(TestDataFile& file, int code, const QString& label, const QString& company)
{
    (void)file;
    // Code 5 gives 01/04/2025 to 31/03/2026.
    const QString start = QDate(2020 + code, 4, 1).toString(QStringLiteral("dd/MM/yyyy"));
    const QString end = QDate(2021 + code, 3, 31).toString(QStringLiteral("dd/MM/yyyy"));
    // The new year follows year code - 1, so years must be added in order, 5 before 6. A failed
    // ASSERT leaves this function but not the calling test, which runs on without the year.
    ASSERT_EQ(test::addNextYear(qint16(code - 1), start, end, label), code);
    test::changeCompany(qint16(code), [&](config::CompanyDetails& c) {
        c.remarks = label;
        c.comp_N = company;
        c.cadd2 = QStringLiteral("1 Temple Street");
        c.cadd5 = QStringLiteral("0821 222333");
        c.cadd6 = QStringLiteral("accounts@shop.in");
        c.cadd8 = QStringLiteral("29AAA");
    });
}

}  // namespace

TEST(YearList, ShowsLabelledYearsInCodeOrder)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    test::fixTemplateYearLabel(file);
    addYear(file, 5, QStringLiteral("Year five"), QStringLiteral("Unlabelled"));
    addYear(file, 6, QStringLiteral("Year six"), QStringLiteral("Six"));
    // An older file's year without a label: the company window stores an empty one as text.
    file.exec("UPDATE FFYR SET remarks = NULL WHERE YCODE = 5");
    const db::Books books = test::workingBooks();
    const auto years = test::readValue(yearList(books));
    // Years 4 and 6 remain: a null label keeps year 5 out of the list, though its row is still
    // there.
    ASSERT_EQ(years.size(), 2u);
    EXPECT_EQ(years[0].code, 4);
    EXPECT_EQ(years[1].code, 6);
    EXPECT_EQ(years[1].label, "Year six");
}

TEST(YearSelection, ReloadsTheWorkingContextWithThePhoneAndMailLinesAsStored)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addYear(file, 5, QStringLiteral("01/04/2025 - 31/03/2026( D'SOUZA )"),
            QStringLiteral(" Lakshmi Agencies "));
    const db::Books books = test::workingBooks();

    ASSERT_EQ(selectWorkingYear(books, QStringLiteral("01/04/2025 - 31/03/2026( D'SOUZA )")), true);
    EXPECT_EQ(session().YEAR_CODE, 5);
    EXPECT_EQ(session().FDATE1, QDate(2025, 4, 1));
    EXPECT_EQ(session().FDATE2, QDate(2026, 3, 31));
    EXPECT_EQ(session().REMARKS, "01/04/2025 - 31/03/2026( D'SOUZA )");
    EXPECT_EQ(session().CADD2, "1 Temple Street");
    EXPECT_EQ(session().CADD5, "0821 222333") << "no caption in front, as the row stores it";
    EXPECT_EQ(session().CADD6, "accounts@shop.in");
    // The name was stored with a blank at its end, and the line ends without it.
    EXPECT_TRUE(session().PAYEE_LINE.endsWith(QStringLiteral(" Lakshmi Agencies")))
        << session().PAYEE_LINE.toStdString();
    // db::yt follows the session's year, so table names change with the switch. The quotes are
    // needed because an SQL name can't start with a digit unquoted.
    EXPECT_EQ(db::yt("SALES"), "\"5SALES\"");
}

TEST(YearSelection, AColumnTheChosenYearLeavesEmptyKeepsNothingOfTheYearBefore)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addYear(file, 5, QStringLiteral("Year five"), QStringLiteral("Old Traders"));
    addYear(file, 6, QStringLiteral("Year six"), QStringLiteral("New Traders"));
    test::changeCompany(5, [](config::CompanyDetails& c) {
        c.cadd9 = QStringLiteral("Canara Bank 1234");
        c.cadd10 = QStringLiteral("ABCDE1234F");
        c.D_TM1 = QStringLiteral("Term one");
    });
    // Lines an older file's year holds as none: the company window stores blank ones as text.
    file.exec(
        "UPDATE FFYR SET cadd5 = NULL, CADD8 = NULL, cadd9 = NULL, cadd10 = NULL, D_TM1 = NULL "
        "WHERE YCODE = 6");
    const db::Books books = test::workingBooks();
    ASSERT_EQ(selectWorkingYear(books, QStringLiteral("Year five")), true);
    // Year five has to fill the session first; without a value to carry over, the checks on year
    // six would prove nothing.
    ASSERT_EQ(session().CADD9, "Canara Bank 1234");

    ASSERT_EQ(selectWorkingYear(books, QStringLiteral("Year six")), true);
    // Year six's bank, PAN, account and phone lines are null: the next bill prints none of them.
    for (const auto& [global, name] : {std::pair{&session().CADD9, "bank"},
                                       {&session().CADD10, "PAN"},
                                       {&session().CADD8, "account"},
                                       {&session().CADD5, "phone"},
                                       {&session().D_TM1, "terms"}})
        EXPECT_EQ(*global, QString()) << name;
    EXPECT_EQ(session().CADD6, "accounts@shop.in");
    EXPECT_TRUE(session().PAYEE_LINE.endsWith(QStringLiteral(" New Traders")));
}

TEST(YearSelection, PickingTheWorkingYearAgainDropsTheStartUpsCaptions)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addYear(file, 5, QStringLiteral("Year five"), QStringLiteral("Lakshmi Agencies"));
    QSqlDatabase db = db::connection();
    ASSERT_TRUE(shell::runStartUp(db).ok());
    ASSERT_EQ(session().YEAR_CODE, 5);
    ASSERT_EQ(session().CADD5, "Ph. No. : 0821 222333");
    ASSERT_EQ(session().CADD6, "Email : accounts@shop.in");
    // Year five is already the working year, yet picking it must read its row again. A shortcut
    // for an unchanged code would leave the start-up's "Ph. No. : " and "Email : " in front of the
    // stored text.
    ASSERT_EQ(selectWorkingYear(test::workingBooks(), QStringLiteral("Year five")), true);
    EXPECT_EQ(session().CADD5, "0821 222333");
    EXPECT_EQ(session().CADD6, "accounts@shop.in");
}

TEST(YearSelection, ALabelNoYearCarriesChangesNothing)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    test::session().COMP_N = QStringLiteral("Unchanged");
    const db::Books books = test::workingBooks();
    // Both ways in, by label and by code, report false when no year matches, and the marker in
    // COMP_N shows that the session wasn't touched on the way.
    EXPECT_EQ(selectWorkingYear(books, QStringLiteral("no such year")), false);
    EXPECT_EQ(reloadWorkingContext(books, 9), false);
    EXPECT_EQ(session().YEAR_CODE, 4);
    EXPECT_EQ(session().COMP_N, "Unchanged");
}
