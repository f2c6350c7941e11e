// The ESI challan of the PF returns and the half-year's Form 6 charge the insured alone: four
// PF members over two saved months, one who leaves after the first, one whose raise takes her
// above the ESI ceiling and whose insurance is turned off, one never insured, with paise in the
// wages. Both returns are worked out again here from the table of employees.

#include "support/working_books.h"
#include "ui/editions/payroll/esi_return_window.h"
#include "ui/editions/payroll/pf_returns_window.h"

#include "engine/db/payroll_file.h"
#include "engine/editions/payroll/employee_store.h"
#include "engine/editions/payroll/month_store.h"
#include "print/pdf_words.h"
#include "support/page_texts.h"
#include "support/payroll_rows.h"
#include "support/recording_output.h"
#include "support/test_data_file.h"
#include "support/written.h"
#include "ui/kit/messages.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>

#include <cmath>

using namespace lekha;
using namespace lekha::payroll;
using lekha::test::TestDataFile;

namespace {

// Rounds half up to two decimals. The 1e-7 lifts a product that floating point left just under a
// half, so an exact half paisa still goes up. April's employer share of 2036.026225 becomes
// 2036.03.
double paise(double amount)
{
    return std::floor(amount * 100 + 0.5 + 1e-7) / 100;
}

// Rounds half up to the whole rupee, with the same kind of small lift: 2357.51 gives 2358 and
// 721.18 gives 721.
double whole(double amount)
{
    return std::floor(amount + 0.5 + 1e-9);
}

// An amount as the challans print it: grouped, two decimals.
QString printed(double amount)
{
    // The locale is fixed to English so that the text does not depend on the machine's settings:
    // 42863.71 gives "42,863.71".
    return QLocale(QLocale::English).toString(amount, 'f', 2);
}

// One employee's month as the master holds it when the month is saved.
struct Pay {
    double basic, medical;  // the gross is basic x 1.5 + medical
    bool esi;
    double esiShare;
    // Asha's gross is 8000 x 1.5 + 1112.46 = 13112.46.
    double gross() const { return basic * 1.5 + medical; }
};

struct Staff {
    qint64 code;
    const char* name;
    const char* insurance;
    Pay april;
    std::optional<Pay> may;  // none: he has left the master before May is saved
};

// The insurance numbers run in a different order from the codes, so a list sorted by one cannot
// pass for a list sorted by the other. Dev has PF but no ESI in either month, which keeps the PF
// and ESI head counts apart.
const Staff kStaff[] = {
    {1, "Asha", "5003", {8000, 1112.46, true, 98.34}, Pay{8000, 1112.46, true, 98.34}},
    {2, "Binu", "5001", {6000, 250.75, true, 69.38}, std::nullopt},
    // The raise takes her above the ceiling and her insurance is turned off; her shares stay.
    {3, "Chitra", "5002", {13000, 1000.5, true, 153.76}, Pay{17000, 900.4, false, 153.76}},
    {4, "Dev", "5004", {10000, 0.25, false, 0}, Pay{10000, 0.25, false, 0}},
};
// A percentage of the gross, hence the division by 100 wherever it is used.
constexpr double kEmployerRate = 4.75;

// Adds the employee, or updates the one already held under the same code, and expects the store's
// answer for that case: no message after an add, kUpdated after an update. It returns void because
// the ASSERT macros need that.
void putInMaster(const Staff& s, const Pay& p, bool added)
{
    Employee e;
    e.code = s.code;
    e.name = QString::fromLatin1(s.name);
    // The insurance number travels in bankAccount; Form 6 is later expected to give it back as
    // insurance_number.
    e.bankAccount = QString::fromLatin1(s.insurance);
    e.pf = true;
    e.esi = p.esi;
    // TOTAL is basic x 1.5 without the medical, so the gross is TOTAL plus MEDICAL. The employer's
    // rate drops to 0 with the insurance off, but the employee's share is written as it stands,
    // which leaves Chitra's May with 153.76 that must not be charged.
    e.pay = {{"BASIC", p.basic},
             {"TOTAL", p.basic * 1.5},
             {"MEDICAL", p.medical},
             {"esi_employer", p.esi ? kEmployerRate : 0},
             {"esi_employee_share", p.esiShare}};
    const QString said = added ? test::told(addEmployee(test::workingBooks(), e))
                               : test::told(updateEmployee(test::workingBooks(), e));
    ASSERT_EQ(said, added ? QString() : QString::fromLatin1(kUpdated)) << s.name;
}

// Builds the month's rows from the master as it stands at this moment, so the master has to be
// right before the call.
void saveTheMonth(const QString& month, int days)
{
    MonthRows rows = newMonthRows(test::workingBooks(), {"2024", month}, days);
    ASSERT_TRUE(rows.error.isEmpty()) << rows.error.toStdString();
    ASSERT_EQ(saveMonth(test::workingBooks(), {"2024", month}, test::confirmed(rows.rows)), kSaved);
}

// Finds a value by its exact name, case included. A missing name is reported as a failure, because
// the empty QVariant returned would read as 0 and could satisfy a check that expects 0.
template <typename Record>
QVariant field(const Record& record, const char* name)
{
    for (const auto& [n, v] : record)
        if (n == QLatin1String(name))
            return v;
    ADD_FAILURE() << "no field " << name;
    return {};
}

struct EsiInsuredReturns : ::testing::Test {
    TestDataFile file;
    ui::ScriptedMessagesScope messages;
    test::RecordingOutput output;

    // The order matters: April is saved from the first master, then the raise, the switched-off
    // insurance and the deletion are made, and only then is May saved. Changing the master earlier
    // would put May's figures into April.
    void SetUp() override
    {
        ASSERT_TRUE(file.ok());
        ASSERT_EQ(
            test::told(db::savePayrollCompany({"Vidya Trust", "KN/BNG/123", "GRP7", "ESI-5566"})),
            QString());
        for (const Staff& s : kStaff)
            putInMaster(s, s.april, true);
        saveTheMonth("April", 30);
        for (const Staff& s : kStaff) {
            if (s.may)
                putInMaster(s, *s.may, false);
            else
                ASSERT_EQ(deleteEmployee(test::workingBooks(), s.code), kDeleted);
        }
        saveTheMonth("May", 31);
    }
};

}  // namespace

TEST_F(EsiInsuredReturns, TheEsiChallanOfEachMonthChargesOnlyTheEmployeesInsuredThatMonth)
{
    ui::PfReturnsWindow pf;
    pf.setPrintOutput(&output);
    for (const char* month : {"April", "May"}) {
        double wages = 0, employees = 0;
        int insured = 0;
        for (const Staff& s : kStaff) {
            // Binu has no May entry, so he drops out of that month just as Dev does for having no
            // ESI.
            const std::optional<Pay> p = QLatin1String(month) == QLatin1String("April")
                                             ? std::optional<Pay>(s.april)
                                             : s.may;
            if (!p || !p->esi)
                continue;
            ++insured;
            wages += p->gross();
            employees += p->esiShare;
        }
        // The rate is applied to the summed wages and rounded once. April gives 4.75% of 42863.71
        // = 2036.03, while rounding each employee's part first would give 2036.02.
        const double employer = paise(kEmployerRate * wages / 100);
        employees = paise(employees);

        pf.controls().year->setText("2024");
        pf.controls().month->setCurrentText(month);
        pf.chooseMonth();
        ASSERT_TRUE(messages->texts().isEmpty()) << messages->texts().join('|').toStdString();
        // Binu is gone in May; Chitra still counts here, as only her ESI was turned off.
        const int members = month == QLatin1String("April") ? 4 : 3;
        EXPECT_EQ(field(pf.record(), "tot_person").toInt(), members)
            << "every PF member who worked stays in the PF challan";
        EXPECT_EQ(field(pf.record(), "esi_person").toInt(), insured) << month;
        EXPECT_DOUBLE_EQ(field(pf.record(), "total_total").toDouble(), paise(wages)) << month;
        EXPECT_DOUBLE_EQ(field(pf.record(), "ESI_EMPLOYER").toDouble(), employer) << month;
        EXPECT_DOUBLE_EQ(field(pf.record(), "ESI_EMPLOYEE").toDouble(), employees) << month;
        EXPECT_EQ(field(pf.record(), "ESI_TOTAL").toDouble(), whole(employer + employees)) << month;

        pf.printForm(1);
        ASSERT_FALSE(output.previewed.empty());
        // The output is shared by both passes of the loop, so the latest preview is the one for
        // this month.
        const auto words = test::printedWords(output.previewed.back());
        for (const QString& figure : {printed(paise(wages)), printed(employer), printed(employees),
                                      printed(whole(employer + employees))})
            EXPECT_TRUE(test::printsWord(words, figure)) << month << " " << figure.toStdString();
        const QStringList texts = test::pageTexts(output.previewed.back());
        // The two counts differ in each month, 3 insured against 4 members in April and 1 against
        // 3 in May, so a mix-up would show.
        EXPECT_EQ(texts.count(QString::number(insured)), 2) << month << ": both copies' employees";
        EXPECT_EQ(texts.count(QString::number(members)), 0) << month << ": not the PF members";
    }
}

TEST_F(EsiInsuredReturns, FormSixListsEveryoneWithEsiWagesInTheHalfYearTheLeaverIncluded)
{
    ui::EsiReturnWindow esi;
    esi.setPrintOutput(&output);
    esi.controls().aprilHalf->setChecked(true);  // April to September
    esi.controls().year->setText("2024");
    // Leaving the year builds the register, so the half and the year are set first and the ESI
    // table is read only afterwards.
    esi.yearLeft();

    struct Expected {
        qint64 code;
        double wages = 0, employees = 0, employer = 0, days = 0;
    };
    std::vector<Expected> listed;
    double monthShares[2] = {0, 0}, employees = 0, employer = 0;
    for (const Staff& s : kStaff) {
        Expected e{s.code};
        int m = 0;
        for (const std::optional<Pay>& p : {std::optional<Pay>(s.april), s.may}) {
            if (p && p->esi) {
                e.wages += p->gross();
                e.employees += p->esiShare;
                // Kept unrounded until the totals are compared: the three employers' parts add up
                // to 2658.868, so 2658.87, where rounding each one first would give 2658.86.
                e.employer += kEmployerRate * p->gross() / 100;
                e.days += m == 0 ? 30 : 31;
                monthShares[m] += p->esiShare + kEmployerRate * p->gross() / 100;
            }
            // Counts an absent or uninsured month too, so that m stays the month's index for the
            // days and for monthShares.
            ++m;
        }
        // Dev has no insured month, so his wages stay 0 and he is left out.
        if (e.wages > 0) {
            listed.push_back(e);
            employees += e.employees;
            employer += e.employer;
        }
    }
    ASSERT_EQ(listed.size(), 3u) << "Asha, Binu who left, and Chitra insured in April";
    ASSERT_EQ(file.scalar("SELECT COUNT(*) FROM ESI").toInt(), 3);
    for (const Expected& e : listed) {
        const QVariantList code = {e.code};
        EXPECT_NEAR(file.scalar("SELECT total_total FROM ESI WHERE emp_code = ?", code).toDouble(),
                    e.wages, 1e-6)
            << e.code;
        EXPECT_NEAR(
            file.scalar("SELECT employee_total FROM ESI WHERE emp_code = ?", code).toDouble(),
            e.employees, 1e-6)
            << e.code;
        EXPECT_NEAR(
            file.scalar("SELECT employer_total FROM ESI WHERE emp_code = ?", code).toDouble(),
            e.employer, 1e-6)
            << e.code;
        // Asha has 30 + 31 = 61 days; Binu and Chitra have April's 30 only.
        EXPECT_EQ(file.scalar("SELECT work_total FROM ESI WHERE emp_code = ?", code).toDouble(),
                  e.days)
            << e.code;
    }
    EXPECT_EQ(file.scalar("SELECT total2 FROM ESI WHERE emp_code = 3").toDouble(), 0)
        << "Chitra's May is saved with her insurance off";
    // Binu's 5001 is the lowest insurance number, so he comes first although his code is 2.
    EXPECT_EQ(file.scalar("SELECT emp_name || '/' || insurance_number || '/' || tin FROM ESI "
                          "WHERE emp_code = 2")
                  .toString(),
              "Binu/5001/1")
        << "the leaver as his last month was saved, first by his insurance number";

    const auto& front = esi.frontPage();
    EXPECT_NEAR(field(front, "employee_share").toDouble(), paise(employees), 1e-9);
    EXPECT_NEAR(field(front, "employer_share").toDouble(), paise(employer), 1e-9);
    // 419.82 + 2658.87 = 3078.69, which gives 3079.
    EXPECT_EQ(field(front, "TCONTRI").toDouble(), whole(paise(employees) + paise(employer)));
    // April's 321.48 + 2036.03 gives 2358 and May's 98.34 + 622.84 gives 721, together the same
    // 3079.
    EXPECT_EQ(field(front, "Amount1").toDouble(), whole(monthShares[0]));
    EXPECT_EQ(field(front, "Amount2").toDouble(), whole(monthShares[1]));
    // No month after May was saved, so the third amount stays 0.
    EXPECT_EQ(field(front, "Amount3").toDouble(), 0);

    esi.printDetails();
    ASSERT_EQ(output.previewed.size(), 1u);
    const auto words = test::printedWords(output.previewed[0]);
    for (const char* name : {"Asha", "Binu", "Chitra"})
        EXPECT_TRUE(test::printsWord(words, name)) << name;
    EXPECT_FALSE(test::printsWord(words, "Dev")) << "never insured";
}
