/*
 * Checks the monthly PF and ESI figures from the saved pay rows to the return record. Rows and
 * rates go through pfTotals, the totals through pfAccounts, and pfReturnRecord lays both out as
 * named fields, so a wrong total shows up again in the record. The tests of the arithmetic build
 * rows in memory; those of loadPfMonth save pay rows to a test data file first and also count
 * TEMP_PAY, the table each load fills afresh. The last test covers the separate company file, from
 * its creation to an unreadable one.
 */
#include "engine/editions/payroll/returns/pf_month.h"

#include "engine/db/data_folder.h"
#include "engine/db/payroll_file.h"
#include "support/payroll_rows.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace lekha;
using namespace lekha::payroll;
using lekha::test::TestDataFile;

namespace {

// Returns the first value stored under the name, compared with its letter case, since ESI_TOTAL
// and total_total sit in one record.
QVariant field(const std::vector<std::pair<QString, QVariant>>& record, const char* name)
{
    for (const auto& [n, v] : record)
        if (n == QLatin1String(name))
            return v;
    // This does not stop the test: the invalid QVariant returned next reads as 0 or an empty text,
    // so an expectation of 0 would pass unnoticed without this failure.
    ADD_FAILURE() << "no field " << name;
    return {};
}

}  // namespace

// "20 24" passes although 20 alone is not above 2000, so a blank does not end the number. A comma
// does: "2,024" counts as 2 and is refused.
TEST(PfReturns, TheYearNeedsALeadingNumberAbove2000)
{
    struct Case {
        const char* typed;
        bool accepted;
    };
    for (const Case& c : {Case{"2001", true}, Case{"2024ab", true}, Case{"20 24", true},
                          Case{"2000", false}, Case{"1999", false}, Case{"abc", false},
                          Case{"2,024", false}, Case{"", false}})
        EXPECT_EQ(pfYearAccepted(c.typed), c.accepted) << c.typed;
}

// The code is text with its leading zero, "07" and not 7. A name in other letters, cut short or
// with a blank before it gives no code at all.
TEST(PfReturns, OnlyAMonthsExactNameGivesItsTwoDigits)
{
    EXPECT_EQ(pfMonthCode("July"), "07");
    EXPECT_EQ(pfMonthCode("December"), "12");
    for (const char* other : {"july", "JULY", "Jul", " July"})
        EXPECT_FALSE(pfMonthCode(other)) << other;
}

TEST(PfReturns, ChargesOnTheWagesAreWholeRupeesAHalfGoingUp)
{
    // Half of 5 is 2.5 and must give 3, where rounding to the even rupee would give 2. The cases
    // 1.1 % of 100,000 and 3.67 % of 900,000 are whole already, so a tiny binary excess in the
    // product must not lift them by a rupee.
    struct Case {
        double rate, wages, charge;
    };
    // 12 % of 4,112.46 is 493.4952: rounded once it is 493, not 493.50 and then 494.
    for (const Case& c : {Case{50, 5, 3}, Case{50, 7, 4}, Case{1.1, 100000, 1100}, Case{3.67, 900000, 33030},
                          Case{12, 4112.46, 493}, Case{12, 4112.5, 494}}) {
        PfTotals t;
        t.wages = c.wages;
        t.adm = c.rate;
        t.ir = c.rate;
        EXPECT_EQ(pfAccounts(t).admc, c.charge) << c.rate << " on " << c.wages;
        EXPECT_EQ(pfAccounts(t).eadmc, c.charge) << c.rate << " on " << c.wages;
        // The same rate and wages now go through pfTotals, which works out its two charges itself
        // and must round as pfAccounts does.
        std::vector<PfRow> one(1);
        one[0].total = c.wages;
        one[0].epfEmployer = 0;
        const PfTotals sums = pfTotals(one, PfRates{c.rate, c.rate, std::nullopt});
        EXPECT_EQ(sums.epfTotal, c.charge) << c.rate << " on " << c.wages;
        EXPECT_EQ(sums.insTotal, c.charge) << c.rate << " on " << c.wages;
    }
    // The pension is what is left of the employer's share after the EPF charge, 3250.5 - 1000 =
    // 2250.5, and keeps its paise. Only the employer's total is brought to whole rupees, 3250.5
    // becoming 3251.
    PfTotals t;
    t.epfTotal = 1000;
    t.epfEmployer = 3250.5;
    t.insTotal = 0;
    const PfAccounts a = pfAccounts(t);
    EXPECT_EQ(a.pension, 2250.5);
    EXPECT_EQ(a.employerTotal, 3251);

    PfRates rates;
    // With no ESI wages the employer adds nothing, so the total is the employee's share rounded.
    // The share 12.5 tells the rules apart: a half going up gives 13, a half to the even rupee 12.
    for (const auto& [share, total] : {std::pair{12.5, 13.0}, std::pair{13.5, 14.0}}) {
        PfTotals esi;
        esi.esiEmployee = share;
        const auto record = pfReturnRecord("2024", "July", "12 %", {}, esi, pfAccounts(esi), rates);
        EXPECT_EQ(field(record, "ESI_TOTAL").toDouble(), total) << share;
    }
}

TEST(PfReturns, TheEsiChallanCountsOnlyTheRowsInTheEsi)
{
    // June: 45,626.92 of PF members' wages, of which 26,400 are of a member without ESI.
    std::vector<PfRow> rows(3);
    rows[0].grandTotal = 12000.46;
    rows[0].esiEmployeeShare = 90.01;
    rows[1].grandTotal = 7226.46;
    rows[1].esiEmployeeShare = 54.2;
    rows[2].grandTotal = 26400;
    rows[2].esiEmployeeShare = 198;  // left in the master when his ESI was turned off
    // Only the first two rows are in the ESI, so its wages are 12,000.46 + 7,226.46 = 19,226.92
    // and its employee share 90.01 + 54.20 = 144.21. The third row's 198 must stay out of both.
    rows[0].esi = rows[1].esi = true;
    const PfRates rates{3.67, 0.5, 4.75};
    const PfTotals t = pfTotals(rows, rates);
    EXPECT_EQ(t.grand, 45626.92) << "the statement's grand total keeps every member";
    EXPECT_EQ(t.persons, 3);
    EXPECT_EQ(t.esiPersons, 2);
    EXPECT_EQ(t.esiWages, 19226.92);
    EXPECT_EQ(t.esiEmployee, 144.21);
    const auto record = pfReturnRecord("2024", "June", "12 %", {}, t, pfAccounts(t), rates);
    EXPECT_EQ(field(record, "ESI_EMPLOYER").toDouble(), 913.28) << "4.75 % of 19,226.92";
    EXPECT_EQ(field(record, "ESI_EMPLOYEE").toDouble(), 144.21);
    // The two shares are added with their paise, 913.28 + 144.21 = 1057.49, and only the sum is
    // rounded, to 1057.
    EXPECT_EQ(field(record, "ESI_TOTAL").toDouble(), 1057);
    EXPECT_EQ(field(record, "total_total").toDouble(), 19226.92);
    EXPECT_EQ(field(record, "esi_person").toInt(), 2);
    EXPECT_EQ(field(record, "tot_person").toInt(), 3) << "the PF challan and Form 12-A count all";

    // The rows keep their stored shares of 90.01, 54.2 and 198; the flag alone must bring the
    // challan to zero.
    for (PfRow& r : rows)
        r.esi = false;
    const PfTotals none = pfTotals(rows, rates);
    const auto nobody = pfReturnRecord("2024", "June", "12 %", {}, none, pfAccounts(none), rates);
    EXPECT_EQ(field(nobody, "ESI_TOTAL").toDouble(), 0);
    EXPECT_EQ(field(nobody, "esi_person").toInt(), 0);
}

TEST(PfReturns, TheRecordCarriesTheYearsTheCountsAndTheCompany)
{
    std::vector<PfRow> rows(3);
    rows[0].type = "Permanent";
    rows[1].type = "Temp/Casual";
    rows[2].type = "temp/casual";
    for (PfRow& r : rows) {
        r.total = 100;
        r.grandTotal = 0.1;
        r.epfEmploye = 12;
        r.epfEmployer = 13;
    }
    PfRates rates{3.5, 0.5, 4.75};
    const PfTotals t = pfTotals(rows, rates);
    EXPECT_EQ(t.persons, 3);
    // The type is compared with its letter case: "temp/casual" is not counted as casual.
    EXPECT_EQ(t.casual, 1);
    EXPECT_EQ(t.wages, 300);
    EXPECT_EQ(t.epfTotal, 11) << "3.5 % of 300 is 10.5, a half going up";
    // Adding 0.1 three times in binary gives slightly more than 0.3, so this exact comparison
    // holds only if the sum is rounded to paise.
    EXPECT_EQ(t.grand, 0.3);
    const auto record = pfReturnRecord("2021", "January", "12 %", {"Vidya Trust", "KN123", "G1", "E9"},
                                       t, pfAccounts(t), rates);
    EXPECT_EQ(field(record, "yy").toDouble(), 2021);
    EXPECT_EQ(field(record, "yy1").toDouble(), 2022);
    EXPECT_EQ(field(record, "mm").toString(), "01");
    EXPECT_EQ(field(record, "emply_ac10").toInt(), 0);
    // The members are split between these two fields, and together they must come to the full
    // count.
    EXPECT_EQ(field(record, "rest").toInt() + field(record, "contract").toInt(),
              field(record, "tot_person").toInt());
    EXPECT_EQ(field(record, "comp_name").toString(), "Vidya Trust");
    EXPECT_EQ(field(record, "statu").toString(), "12 %");
    const PfAccounts a = pfAccounts(t);
    EXPECT_EQ(a.grand, a.ac1 + a.admc + a.pension + a.insurance + a.eadmc);
    // The number of fields is fixed here, so a field added to the record or dropped from it fails
    // this test.
    EXPECT_EQ(record.size(), 36u);
    for (const auto& [name, value] : emptyPfReturnRecord())
        EXPECT_TRUE(value.isNull()) << name.toStdString();
}

TEST(PfReturns, TheMonthTakesOnlyMembersWhoWorkedAndTheFirstInsuredCodesEsiRate)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    test::establishment("3.67", "0.5");
    struct Employee {
        qint64 code;
        int pfr, workDays, esr;
        double esi;
    };
    // Codes 7, 3, 12 and 2 qualify; 5 has no PF and 6 worked no days. They are saved out of order
    // but must come back as 2, 3, 7, 12. Code 2 is first yet outside the ESI, so its rate of 9 is
    // passed over for the 3.25 of code 3.
    for (const Employee& e : {Employee{7, 1, 26, 1, 4.75}, Employee{3, 1, 26, 1, 3.25},
                              Employee{12, 1, 20, 1, 4.75}, Employee{2, 1, 26, 0, 9},
                              Employee{5, 0, 26, 1, 1}, Employee{6, 1, 0, 1, 1}})
        test::savedPayRow(file, e.code, "2024", "July",
                          {{"pfr", e.pfr}, {"work_day", e.workDays}, {"esr", e.esr}, {"esi_employer", e.esi},
                           {"EMP_TYPE", e.code == 12 ? "Temp/Casual" : "Permanent"}});
    test::savedPayRow(file, 8, "2023", "July", {{"pfr", 1}, {"work_day", 26}});
    const PfMonth m = loadPfMonth(test::workingBooks(), "2024", "July");
    ASSERT_EQ(m.error, QString());
    ASSERT_EQ(m.rows.size(), 4u);
    EXPECT_EQ(m.rows[0].code, 2);
    EXPECT_FALSE(m.rows[0].esi);
    EXPECT_TRUE(m.rows[1].esi);
    EXPECT_EQ(m.rates.esiEmployer, 3.25) << "the rate of the first code in the ESI, not of code 2";
    EXPECT_EQ(m.rates.epf, 3.67) << "a rate is read as typed";
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM TEMP_PAY").toInt(), 4);

    // A month without rows must also empty TEMP_PAY, or the four rows of July would remain under
    // March.
    const PfMonth none = loadPfMonth(test::workingBooks(), "2024", "March");
    EXPECT_EQ(none.error, kNoPfMonth);
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM TEMP_PAY").toInt(), 0);
}

TEST(PfReturns, TheYearAndMonthFindTheirRowsWhateverTheirLetterCase)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    test::establishment("3.67", "0.5");
    for (qint64 code : {1, 2})
        test::savedPayRow(file, code, "2024", "July", {{"pfr", 1}, {"work_day", 26}});
    test::savedPayRow(file, 3, "2024b", "July", {{"pfr", 1}, {"work_day", 26}});
    struct Case {
        const char* year;
        const char* month;
        size_t rows;
    };
    // Letter case is ignored but the whole text must match: "2024B" finds the one row of "2024b"
    // and none of "2024". All cases share one data file, so the count in TEMP_PAY also shows that
    // the rows of the case before were cleared.
    for (const Case& c : {Case{"2024", "July", 2}, Case{"2024", "july", 2}, Case{"2024", "JULY", 2},
                          Case{"2024B", "jULY", 1}, Case{"2024", "Jul", 0}, Case{"2024", " July", 0}}) {
        const PfMonth m = loadPfMonth(test::workingBooks(), c.year, c.month);
        EXPECT_EQ(m.rows.size(), c.rows) << c.year << " " << c.month;
        EXPECT_EQ(m.error, c.rows ? QString() : QString::fromLatin1(kNoPfMonth)) << c.year << " " << c.month;
        EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM TEMP_PAY").toInt(), int(c.rows)) << c.year << " " << c.month;
    }
}

TEST(PayrollCompanyFile, AFolderWithoutItGetsOneAndItsFirstRowIsRead)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ASSERT_FALSE(QFile::exists(db::payrollFilePath()));
    QString error;
    auto company = db::payrollCompany(&error);
    ASSERT_TRUE(company) << error.toStdString();
    EXPECT_TRUE(QFile::exists(db::payrollFilePath()));
    EXPECT_EQ(company->name, "");
    ASSERT_EQ(test::told(db::savePayrollCompany({"Vidya Trust", "KN/123", "", ""})), QString());
    {
        // A second row, as an older company file may hold: the establishment window keeps one.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "empl-test");
        db.setDatabaseName(db::payrollFilePath());
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("INSERT INTO COMPANY VALUES ('Second', 'X', 'Y', 'Z')"));
        db.close();
    }
    // Qt wants no QSqlDatabase or QSqlQuery left on a connection when it is removed, which is why
    // both live in the block above.
    QSqlDatabase::removeDatabase("empl-test");
    company = db::payrollCompany(nullptr);
    ASSERT_TRUE(company);
    EXPECT_EQ(company->name, "Vidya Trust");
    EXPECT_EQ(company->code, "KN/123");

    QFile::remove(db::payrollFilePath());
    // The file exists but is no SQLite database, so the read must give no company and an error
    // beginning with the fixed text.
    QFile junk(db::payrollFilePath());
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a database at all, just some text in the place of the file");
    junk.close();
    EXPECT_FALSE(db::payrollCompany(&error));
    EXPECT_TRUE(error.startsWith(db::kPayrollFileUnreadable));
}
