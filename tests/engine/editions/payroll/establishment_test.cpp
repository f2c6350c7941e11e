// What the PF and ESI returns read that the program itself now writes: the establishment and
// its two rates, and each employee's switches, shares and rates kept by the employee master.

#include "engine/editions/payroll/establishment.h"
#include "engine/editions/payroll/employee_store.h"
#include "support/working_books.h"

#include "engine/db/payroll_file.h"
#include "support/found.h"
#include "support/test_data_file.h"
#include "support/written.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::payroll;
using lekha::test::found;
using lekha::test::TestDataFile;

TEST(PayrollEstablishment, DetailsAndRatesAreSavedAndReadBackAndABadRateWritesNothing)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // A data file where nothing was saved yet still loads: the name is empty and the rate holds no
    // value, which is not the same as a rate of 0.
    const auto fresh = loadEstablishment(test::workingBooks(), nullptr);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->company.name, "");
    EXPECT_FALSE(fresh->epf);

    // The rates go in as typed text. The spaces around 0.5 must be dropped before it is read, and
    // the apostrophe in the name must reach the table as plain text.
    EXPECT_EQ(saveEstablishment(test::workingBooks(),
                                {{"Vidya's Trust", "KN/123", "G7", "ESI-9"}, "3.67", " 0.5 "}),
              kEstablishmentSaved);
    const auto e = loadEstablishment(test::workingBooks(), nullptr);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->company.name, "Vidya's Trust");
    EXPECT_EQ(e->company.esiCode, "ESI-9");
    EXPECT_EQ(db::payrollCompany(nullptr)->code, "KN/123") << "the returns read the same file";
    EXPECT_EQ(e->epf, 3.67);
    EXPECT_EQ(e->ins, 0.5);
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM COMPANY").toInt(), 1);

    // Each pair has one bad rate beside a good one: not a number, above 100, below 0, and a comma
    // for the decimal point. One bad rate must hold back the names and the other rate as well, so
    // the checks below look for the old name and 3.67.
    for (const auto& [epf, ins] : {std::pair{"abc", "0.5"}, std::pair{"3.67", "101"},
                                   std::pair{"-1", "0.5"}, std::pair{"3,67", "0.5"}}) {
        const db::Result<QString> saved =
            saveEstablishment(test::workingBooks(), {{"Other", "X", "Y", "Z"}, epf, ins});
        EXPECT_FALSE(saved) << epf << " " << ins;
        const QString said = saved.error();
        EXPECT_TRUE(said.contains("a rate is a number from 0 to 100")) << said.toStdString();
        EXPECT_EQ(loadEstablishment(test::workingBooks(), nullptr)->company.name, "Vidya's Trust");
        EXPECT_EQ(loadEstablishment(test::workingBooks(), nullptr)->epf, 3.67);
    }
    // A blank rate is accepted, unlike a bad one, and it clears the 3.67 stored before instead of
    // leaving it.
    EXPECT_EQ(saveEstablishment(test::workingBooks(),
                                {{"Vidya's Trust", "KN/123", "G7", "ESI-9"}, "", ""}),
              kEstablishmentSaved);
    EXPECT_FALSE(loadEstablishment(test::workingBooks(), nullptr)->epf) << "a blank rate is none";
}

TEST(PayrollEstablishment, TheSharesAreProposedFromTheRatesInWholeRupees)
{
    // Worked for wages of 3000: 12% gives 360 for each side, 3.67% gives 110.10 and so 110 to the
    // fund, the pension has the other 250, and 0.5% gives 15. In each case fund and pension add up
    // to the employer's share. At 13500 the insurance is 67.50 and goes up to 68. The pension rate
    // is 12 less the fund's rate, so a fund rate of 0 leaves 12.
    const struct {
        double wages, epf, ins;
        ProposedShares want;
    } cases[] = {
        {10000, 3.67, 0.5, {1200, 1200, 367, 833, 50, 8.33}},
        {3000, 3.67, 0.5, {360, 360, 110, 250, 15, 8.33}},
        {13500, 3.67, 0.5, {1620, 1620, 495, 1125, 68, 8.33}},
        {4113, 3.67, 0.5, {494, 494, 151, 343, 21, 8.33}},  // 493.56, 150.95, 20.565
        {5000, 0, 0, {600, 600, 0, 600, 0, 12}},
        {0, 3.67, 0.5, {0, 0, 0, 0, 0, 8.33}},
    };
    for (const auto& c : cases) {
        const ProposedShares p = proposedShares(c.wages, c.epf, c.ins);
        EXPECT_EQ(p.employee, c.want.employee) << c.wages;
        EXPECT_EQ(p.employer, c.want.employer) << c.wages;
        EXPECT_EQ(p.fund, c.want.fund) << c.wages;
        EXPECT_EQ(p.pension, c.want.pension) << c.wages;
        EXPECT_EQ(p.insurance, c.want.insurance) << c.wages;
        // The shares are whole rupees and compare exactly; the rate may come from a subtraction of
        // decimals, so it is compared with a small tolerance.
        EXPECT_DOUBLE_EQ(p.pensionRate, c.want.pensionRate) << c.wages;
    }
}

TEST(PayrollEstablishment, TheMasterKeepsTheSwitchesSharesAndRatesAndTheUpdateGridLeavesThem)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    TypedEmployee typed{"4", "Asha", "Teaching", "", "", "PF/4", " ", {}, true, false};
    for (const QString& column : payColumns())
        typed.pay[column] = "0";
    typed.pay["BASIC"] = "2000";
    typed.pay["epf_employe"] = "360";
    typed.pay["adm"] = "1.1";
    typed.pay["esi_employee_share"] = "";
    QString error;
    auto e = employeeFrom(typed, &error);
    ASSERT_TRUE(e) << error.toStdString();
    EXPECT_EQ(e->pay["esi_employee_share"], 0) << "a blank share is 0";
    typed.pay["fpf"] = "8.33%";
    // The percent sign makes the text no number, and the message has to name the column. This
    // result is dropped, so e still holds the good employee that is added next.
    EXPECT_FALSE(employeeFrom(typed, &error));
    EXPECT_TRUE(error.contains("fpf")) << error.toStdString();

    ASSERT_EQ(test::told(addEmployee(test::workingBooks(), *e)), "");
    // In SQL a null in any joined part makes the whole text null, so this one string also shows
    // that none of the four columns was left null.
    EXPECT_EQ(
        file.scalar("SELECT pfr || '/' || esr || '/' || epf_employe || '/' || adm FROM EMPMAST")
            .toString(),
        "1/0/360.0/1.1");
    const auto back = found(loadEmployee(test::workingBooks(), 4));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->pf);
    EXPECT_FALSE(back->esi);
    EXPECT_EQ(back->pay.at("epf_employe"), 360);

    // The update grid keeps to its particulars: the switches and shares stay the master's.
    const auto read = allParticulars(test::workingBooks());
    ASSERT_TRUE(read.ok()) << read.error().toStdString();
    std::vector<Particulars> rows = *read;
    ASSERT_EQ(rows.size(), 1u);
    rows[0].scheme = "EPS";
    // Six significant digits would turn this figure into 12345700, so it shows whether the amount
    // is cut on its way to the table.
    rows[0].basic = 12345678.5;
    ASSERT_EQ(test::told(updateParticulars(test::workingBooks(), rows)), "");
    EXPECT_EQ(
        file.scalar(
                "SELECT pfr || '/' || esr || '/' || epf_employe || '/' || adm || '/' || TECHQUALI "
                "FROM EMPMAST")
            .toString(),
        "1/0/360.0/1.1/EPS");
    EXPECT_EQ(file.scalar("SELECT BASIC FROM EMPMAST").toDouble(), 12345678.5)
        << "a basic of eight digits keeps every one";
}
