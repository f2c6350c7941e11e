/*
 * Checks the half-yearly ESI return from the typed year to the stored register: the months of each
 * half, the figures of one month and one line, the rounding on the front page, and the lines
 * rebuildEsiRegister draws from the employee master and the saved salary rows. The register cases
 * store those rows in a new TestDataFile, rebuild through test::workingBooks() and compare the
 * lines handed back, in places also the ESI table. Months are indexed from the start of the half,
 * so index 1 is May in one half and November in the other.
 */
#include "engine/editions/payroll/returns/esi_half_year.h"

#include "support/payroll_rows.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace lekha;
using namespace lekha::payroll;
using lekha::test::TestDataFile;

namespace {

// Takes the first field whose name matches exactly, case included. A missing name fails the test
// but returns an invalid variant, which reads as 0, so the remaining checks still run.
QVariant field(const std::vector<std::pair<QString, QVariant>>& record, const char* name)
{
    for (const auto& [n, v] : record)
        if (n == QLatin1String(name))
            return v;
    ADD_FAILURE() << "no field " << name;
    return {};
}

}  // namespace

// The text is read by its leading digits: 2016x passes as 2016, while an empty or lettered text
// yields no year above 2000.
TEST(EsiReturn, OnlyAYearAbove2000IsTaken)
{
    EXPECT_FALSE(esiYearAccepted("2000"));
    EXPECT_FALSE(esiYearAccepted(""));
    EXPECT_FALSE(esiYearAccepted("abc"));
    EXPECT_TRUE(esiYearAccepted("2001"));
    EXPECT_TRUE(esiYearAccepted("2016x"));
}

TEST(EsiReturn, TheHalfYearsRunAprilToSeptemberOrOctoberToMarchOfTheNextYear)
{
    // The flag chooses the half: true starts in April, false in October.
    const EsiHalfYear april = esiHalfYear("2016", true);
    EXPECT_EQ(april.from, "April");
    EXPECT_EQ(april.to, "September");
    for (const QString& y : april.years)
        EXPECT_EQ(y, "2016");
    const EsiHalfYear october = esiHalfYear("2016", false);
    EXPECT_EQ(october.months[3], "January");
    // Index 2 is December, still in the typed year; the year steps on at index 3, January.
    EXPECT_EQ(october.years[2], "2016");
    EXPECT_EQ(october.years[3], "2017");
    EXPECT_EQ(october.to, "March");
}

TEST(EsiReturn, TheEmployersShareIsHisRateOnTheWagesUnrounded)
{
    // The first five figures are days and add up: 24 + 1 + 1 + 0 + 2 = 28. The employer's share is
    // 12345 * 4.75 / 100 = 586.3875, kept to its last decimal.
    const EsiMonth m = esiMonth(24, 1, 1, 0, 2, 12345, 4.75, 216.04);
    EXPECT_EQ(m.days, 28);
    EXPECT_DOUBLE_EQ(m.employerShare, 586.3875);
    EsiLine l;
    l.months[0].days = 26;
    l.months[0].wages = 5200;
    completeLine(l);
    // The average is wages over days, 5200 / 26 = 200.
    EXPECT_EQ(l.avgWork, 200);
    // A line without any days must give 0 instead of dividing by zero.
    EsiLine none;
    completeLine(none);
    EXPECT_EQ(none.avgWork, 0);
}

TEST(EsiReturn, TheFrontPageRoundsToWholeRupeesAHalfGoingUp)
{
    // 20000.5 is the telling value: rounding halves to even would give 20000. 20001.5 becomes
    // 20002 under either rule.
    for (const auto& [shares, total] : {std::pair{20000.5, 20001.0}, std::pair{20001.5, 20002.0}}) {
        EsiLine l;
        // The share is put in the line's total and in its first month alike, and all three fields
        // read below must show it rounded the same way.
        l.employeeTotal = shares;
        l.months[0].employeeShare = shares;
        const auto front = esiFrontPage({l}, {});
        EXPECT_EQ(field(front, "TCONTRI").toDouble(), total) << shares;
        EXPECT_EQ(field(front, "DTCONTRI").toDouble(), total) << shares;
        EXPECT_EQ(field(front, "Amount1").toDouble(), total) << shares;
    }
    // 100.25 + 50.5 = 150.75 stays as it is; this field is not rounded to whole rupees.
    EsiLine a, b;
    a.employerTotal = 100.25;
    b.employerTotal = 50.5;
    EXPECT_EQ(field(esiFrontPage({a, b}, {}), "employer_share").toDouble(), 150.75)
        << "the employer's share is the register's, not a fixed rate of the wages";
}

TEST(EsiReturn, TheRegisterTakesTheInsuredInInsuranceOrderWithTheirSixMonths)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    test::masterRow(file, 12, "D'Souza", {{"esr", 1}, {"INSURANCE_NUMBER", "900"}});
    test::masterRow(file, 3, "Bina", {{"esr", 1}, {"INSURANCE_NUMBER", "25"}});
    // Her number 1 would place her second, but with ESI off and no salary row she must not appear
    // at all.
    test::masterRow(file, 4, "Chitra", {{"esr", 0}, {"INSURANCE_NUMBER", "1"}});
    test::masterRow(file, 5, "Dev", {{"esr", 1}, {"INSURANCE_NUMBER", QVariant()}});
    // The same figures as in the esiMonth case, so May must again come to 28 days and a share of
    // 586.3875.
    test::savedPayRow(file, 12, "2016", "May", {{"esr", 1}, {"WORK_DAY", 24}, {"EL", 1}, {"CL", 1},
                                                {"medl", 2}, {"grand_total", 12345},
                                                {"esi_employer", 4.75}, {"esi_employee_share", 216.04}});
    // A second row of the month is not counted, nor a month of another year.
    test::olderPayRow(file, 12, "2016", "May", {{"grand_total", 99999}});
    test::savedPayRow(file, 12, "2017", "May", {{"esr", 1}, {"grand_total", 77777}});
    std::vector<EsiLine> lines;
    ASSERT_EQ(test::told(rebuildEsiRegister(test::workingBooks(), "2016", true, &lines)),
              QString());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].code, 5) << "no insurance number counts as 0";
    EXPECT_EQ(lines[0].insurance, "0");
    EXPECT_EQ(lines[1].code, 3);
    // tin is the line's place in the register counted from 1, not the employee's code.
    EXPECT_EQ(lines[2].tin, 3);
    // The apostrophe matters: pasted unescaped into SQL text, it would end the string literal.
    EXPECT_EQ(lines[2].name, "D'Souza");
    EXPECT_EQ(lines[2].months[1].days, 28);
    EXPECT_DOUBLE_EQ(lines[2].months[1].employerShare, 586.3875);
    EXPECT_EQ(lines[2].wagesTotal, 12345);
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM ESI").toInt(), 3);
    // The table numbers its months from 1, so May, index 1 in the line, is stored in monthyr2.
    EXPECT_DOUBLE_EQ(file.scalar("SELECT monthyr2 FROM ESI WHERE emp_code = 12").toDouble(), 586.3875);
    QStringList columns;
    // Four prefixes times six months give the 24 columns, added up in one query for Bina, who has
    // no salary row.
    for (const char* prefix : {"work_days", "total", "monthye", "monthyr"})
        for (int i = 1; i <= 6; ++i)
            columns << QString::fromLatin1(prefix) + QString::number(i);
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT %1 FROM ESI WHERE emp_code = 3").arg(columns.join(" + "))).toDouble(), 0)
        << "no salary row in the half gives 24 zeros";

    ASSERT_EQ(test::told(rebuildEsiRegister(test::workingBooks(), "2016", true, &lines)),
              QString());
    // Rows kept from the first run would make this 6.
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM ESI").toInt(), 3) << "a second run starts afresh";
}

TEST(EsiReturn, AnInsuredWithoutAnInsuranceNumberIsRegisteredUnder0)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    struct Case {
        qint64 code;
        QVariant typed;
        const char* registered;
    };
    // NULL, an empty text and blanks must all end as 0; the employee with 25 shows that a real
    // number is left alone.
    const Case cases[] = {{5, QVariant(), "0"}, {6, QString(""), "0"}, {7, QString("   "), "0"},
                          {3, QString("25"), "25"}};
    for (const Case& c : cases)
        test::masterRow(file, c.code, "Insured", {{"esr", 1}, {"INSURANCE_NUMBER", c.typed}});
    std::vector<EsiLine> lines;
    ASSERT_EQ(test::told(rebuildEsiRegister(test::workingBooks(), "2016", true, &lines)),
              QString());
    ASSERT_EQ(lines.size(), std::size(cases));
    for (const Case& c : cases) {
        // Three of the lines share the number 0, so their order among themselves is not relied on
        // and each is looked up by code.
        const auto line = std::find_if(lines.begin(), lines.end(),
                                       [&](const EsiLine& l) { return l.code == c.code; });
        // Must stop the test here, since the end iterator may not be dereferenced below.
        ASSERT_NE(line, lines.end()) << c.code;
        EXPECT_EQ(line->insurance, c.registered) << c.code;
        EXPECT_EQ(file.scalar(QStringLiteral("SELECT insurance_number FROM ESI WHERE emp_code = %1")
                                  .arg(c.code))
                      .toString(),
                  c.registered)
            << c.code;
    }
}

// An employee is listed when the master has ESI on, as for Asha, or when any month of the half was
// saved with it on, as for Chitra, whose master has it off. For the wages and days only each
// month's own flag counts.
TEST(EsiReturn, WhoeverWasInsuredInAMonthOfTheHalfIsListedWithThoseMonthsAlone)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    test::masterRow(file, 1, "Asha", {{"esr", 1}, {"INSURANCE_NUMBER", "300"}});
    test::masterRow(file, 3, "Chitra", {{"esr", 0}, {"INSURANCE_NUMBER", "200"}});
    // Saves one month's salary row carrying its own name, insurance number and ESI flag, so a line
    // can be built for someone the master no longer holds.
    auto month = [&](qint64 code, const char* name, const char* insurance, const char* year,
                     const char* monthName, int esr, double wages) {
        test::Figures f = {{"WORK_DAY", 30}, {"esi_employer", 4.75}, {"esr", esr}};
        f.push_back({"EMP_NAME", name});
        f.push_back({"INSURANCE_NUMBER", insurance});
        f.push_back({"grand_total", wages});
        test::savedPayRow(file, code, year, monthName, f);
    };
    month(1, "Asha", "300", "2024", "April", 1, 13112.46);
    month(1, "Asha", "300", "2024", "May", 0, 5000);  // a month saved with her ESI off
    // Binu left the master after May; his name was mended in May.
    month(2, "Binu K", "100", "2024", "April", 1, 9250.75);
    month(2, "Binu", "100", "2024", "May", 1, 9250.75);
    // From here on code 2 can be found only through his salary rows.
    test::leaves(2);
    // Chitra's ESI was turned off for June; it was on in April.
    month(3, "Chitra", "200", "2024", "April", 1, 20500.5);
    month(3, "Chitra", "200", "2024", "June", 0, 26400.4);
    // Dev was insured only before the half.
    month(4, "Dev", "50", "2024", "March", 1, 15000);
    month(4, "Dev", "50", "2024", "April", 0, 15000);

    std::vector<EsiLine> lines;
    ASSERT_EQ(test::told(rebuildEsiRegister(test::workingBooks(), "2024", true, &lines)),
              QString());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].code, 2);
    EXPECT_EQ(lines[0].name, "Binu") << "as his last month of the half was saved";
    EXPECT_EQ(lines[0].insurance, "100");
    EXPECT_EQ(lines[0].tin, 1);
    // Two months of 9250.75; the change of name between them must not split him into two lines.
    EXPECT_EQ(lines[0].wagesTotal, 18501.5);
    EXPECT_EQ(lines[1].code, 3);
    EXPECT_EQ(lines[1].wagesTotal, 20500.5) << "June was saved without her ESI";
    // April's 30 days alone; counting June as well would give 60.
    EXPECT_EQ(lines[1].workTotal, 30);
    EXPECT_EQ(lines[2].code, 1);
    EXPECT_EQ(lines[2].wagesTotal, 13112.46) << "May was saved without her ESI";
    // May's row has wages of 5000 and a rate of 4.75, which would make an employer's share of
    // 237.5 if its flag were ignored.
    EXPECT_EQ(lines[2].months[1].employeeShare + lines[2].months[1].employerShare, 0);
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM ESI WHERE emp_code = 4").toInt(), 0);
}

// From October the half runs over two years: October to December of the year typed and January
// to March of the next, each month of its own year alone, the insured who left included.
TEST(EsiReturn, TheOctoberHalfTakesEachMonthOfItsOwnYear)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    test::masterRow(file, 1, "Asha", {{"esr", 1}, {"INSURANCE_NUMBER", "300"}});
    // Asha's wages double from row to row, so any total tells exactly which rows were added. Her
    // 16000, 32000 and 64000 are months of the half's names in the wrong year, as is Binu's 900.
    const struct {
        qint64 code;
        const char* year;
        const char* month;
        double wages;
    } rows[] = {
        {1, "2024", "October", 1000}, {1, "2024", "December", 2000}, {1, "2025", "January", 4000},
        {1, "2025", "March", 8000},   {1, "2024", "January", 16000}, {1, "2025", "October", 32000},
        {1, "2024", "March", 64000},  {2, "2024", "November", 500},  {2, "2025", "February", 700},
        {2, "2023", "November", 900},
    };
    for (const auto& r : rows)
        test::savedPayRow(file, r.code, r.year, r.month,
                          {{"esr", 1},
                           {"WORK_DAY", 30},
                           {"grand_total", r.wages},
                           {"EMP_NAME", r.code == 1 ? "Asha" : "Binu"},
                           {"INSURANCE_NUMBER", r.code == 1 ? "300" : "100"}});
    test::leaves(2);
    std::vector<EsiLine> lines;
    ASSERT_EQ(test::told(rebuildEsiRegister(test::workingBooks(), "2024", false, &lines)),
              QString());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].code, 2) << "Binu left the master; his insurance number comes first";
    EXPECT_EQ(lines[0].name, "Binu");
    // 500 of November 2024 and 700 of February 2025.
    EXPECT_EQ(lines[0].wagesTotal, 1200);
    EXPECT_EQ(lines[0].months[1].wages, 500);
    EXPECT_EQ(lines[0].months[4].wages, 700);
    EXPECT_EQ(lines[1].code, 1);
    // 1000 + 2000 + 4000 + 8000, the four rows that fall within the half.
    EXPECT_EQ(lines[1].wagesTotal, 15000);
    // October to March in order; November and February have no row of hers and stay 0.
    const double months[] = {1000, 0, 2000, 4000, 0, 8000};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(lines[1].months[i].wages, months[i]) << i;
}
