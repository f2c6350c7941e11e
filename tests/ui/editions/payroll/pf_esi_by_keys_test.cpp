// The PF and ESI returns of employees entered only through the program: the establishment and
// rates in their window, the employees in the employee master, a month saved by the month save.

#include "support/working_books.h"
#include "ui/editions/payroll/employee_master_window.h"
#include "ui/editions/payroll/esi_return_window.h"
#include "ui/editions/payroll/establishment_window.h"
#include "ui/editions/payroll/pf_returns_window.h"

#include "engine/editions/payroll/establishment.h"
#include "engine/editions/payroll/month_store.h"
#include "engine/editions/payroll/returns/esi_half_year.h"
#include "engine/editions/payroll/returns/pf_month.h"
#include "print/pdf_words.h"
#include "support/payroll_rows.h"
#include "support/recording_output.h"
#include "support/test_data_file.h"
#include "ui/kit/messages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <cmath>

using namespace lekha;
using namespace lekha::payroll;
using lekha::test::TestDataFile;

namespace {

// Whole rupees, a half going up: the returns' rule, worked out here on its own.
double whole(double amount)
{
    // The added 1e-9 lifts an exact half that binary arithmetic left a hair low: 132.5 must give
    // 133 even when it is held as 132.4999999999.
    return std::floor(amount + 0.5 + 1e-9);
}

// Real keystrokes are used because they raise the edit signals that setText does not. Whatever the
// box proposes is deleted first, so the new text replaces it instead of joining it.
void type(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// A switch turned on from the keyboard.
void tick(QCheckBox* box)
{
    // Space toggles, so the box must be off beforehand. For the second and third employees this
    // also needs the switches to be off again after each add.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
}

void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// One employee of the table, as the master is given him.
struct Typed {
    const char* code;
    const char* name;
    // The total is one and a half times the basic, rounded to the even rupee: 6667 gives 10000.5,
    // shown as 10000. The half-up rule of whole() would give 10001, so pfWages is written out in
    // the table.
    const char* basic;    // gives the total basic, the PF wages
    // Added to the total basic it makes the gross: 3000 + 1112.46 = 4112.46.
    const char* medical;  // the paise of the gross
    bool esi;
    // 0.75% of the gross, in paise: 4112.46 gives 30.84 and 13500 gives 101.25. It is typed into
    // the box only when esi is true.
    const char* esiShare;
    // What the wages come to, worked out by hand.
    double pfWages, gross;
};

const Typed kStaff[] = {
    {"1", "Asha Menon", "2000", "1112.46", true, "30.84", 3000, 4112.46},
    {"2", "Binu Das", "6667", "0", false, "0", 10000, 10000},
    {"3", "Chitra Rao", "9000", "0", true, "101.25", 13500, 13500},
};

// The windows are locals of the test, so they are gone before these members are destroyed, and the
// pointer to output given to them stays valid.
struct PfEsiByKeys : ::testing::Test {
    TestDataFile file;
    ui::ScriptedMessagesScope messages;
    test::RecordingOutput output;
};

}  // namespace

TEST_F(PfEsiByKeys, EmployeesTypedIntoTheMasterReachEveryReturnWithTheirOwnFigures)
{
    ASSERT_TRUE(file.ok());
    {
        ui::EstablishmentWindow w;
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        type(w.controls().name, "Vidya Trust");
        type(w.controls().code, "KN/BNG/123");
        type(w.controls().group, "GRP7");
        type(w.controls().esiCode, "ESI-5566");
        type(w.controls().epf, "3.67");
        type(w.controls().ins, "0.5");
        click(w.controls().save);
        ASSERT_EQ(messages->texts(), QStringList{kEstablishmentSaved});
    }
    {
        ui::EmployeeMasterWindow w;
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        const auto& c = w.controls();
        for (const Typed& t : kStaff) {
            type(c.code, t.code);
            type(c.name, t.name);
            type(c.basic, t.basic);
            type(c.ma, t.medical);
            type(c.adminRate, "1.1");
            type(c.extraAdminRate, "0.01");
            tick(c.pf);
            if (t.esi) {
                tick(c.esi);
                type(c.esiEmployer, "4.75");
                type(c.esiEmployee, t.esiShare);
            }
            // Both figures are read before ADD is clicked, while the boxes still hold this
            // employee.
            EXPECT_EQ(c.totalBasic->text().toDouble(), t.pfWages) << t.name;
            EXPECT_EQ(c.epfEmployee->text().toDouble(), whole(0.12 * t.pfWages))
                << "the member's share proposed at the statutory rate";
            click(c.add);
        }
        // The list is not cleared after the establishment is saved, so its one message is still
        // that one: the three adds said nothing.
        EXPECT_TRUE(messages->texts().size() == 1) << messages->texts().join("|").toStdString();
    }
    MonthRows july = newMonthRows(test::workingBooks(), {"2024", "July"}, 31);
    ASSERT_EQ(july.rows.size(), 3u);
    ASSERT_EQ(saveMonth(test::workingBooks(), {"2024", "July"}, test::confirmed(july.rows)),
              kSaved);

    // The PF return, recomputed from the table and the two rates.
    double wages = 0, members = 0, employers = 0;
    for (const Typed& t : kStaff) {
        wages += t.pfWages;
        members += whole(0.12 * t.pfWages);
        employers += whole(0.12 * t.pfWages);
    }
    // Each rate is applied to the month's total wages and rounded once. For 26500 the 3.67% is
    // 972.55, so 973; rounding per employee would give 110 + 367 + 495 = 972. The 12% shares above
    // are the opposite, rounded per employee and then added.
    const double epf = whole(3.67 * wages / 100), ins = whole(0.5 * wages / 100);
    const double adm = whole(1.1 * wages / 100), eadm = whole(0.01 * wages / 100);
    // The pension account takes what is left of the employers' 12%: 3180 - 973 = 2207. Being a
    // remainder, it keeps the two parts equal to the whole.
    const double pension = employers - epf;
    ui::PfReturnsWindow pf;
    pf.setPrintOutput(&output);
    pf.controls().year->setText("2024");
    pf.controls().month->setCurrentText("July");
    // Setting the texts from code does not raise the combo's activated signal, so the month's
    // choice is called directly, after both boxes are filled.
    pf.chooseMonth();
    EXPECT_EQ(pf.controls().lines->rowCount(), 3) << "every PF member";
    EXPECT_EQ(pf.controls().ac1->text().toDouble(), epf + members);
    EXPECT_EQ(pf.controls().ac2->text().toDouble(), adm);
    EXPECT_EQ(pf.controls().ac10->text().toDouble(), pension);
    EXPECT_EQ(pf.controls().ac21->text().toDouble(), ins);
    EXPECT_EQ(pf.controls().ac22->text().toDouble(), eadm);
    EXPECT_EQ(pf.controls().grandTotal->text().toDouble(),
              adm + eadm + epf + members + ins + pension);
    pf.printForm(0);
    ASSERT_EQ(output.previewed.size(), 1u);
    const auto challan = test::printedWords(output.previewed[0]);
    EXPECT_TRUE(test::printsWord(challan, "KN/BNG/123"));
    EXPECT_TRUE(test::printsWord(challan, "GRP7"));
    EXPECT_TRUE(test::printsWord(challan, "26,500.00")) << "the month's PF wages";

    // The ESI register and Form 6, recomputed from the gross and the shares typed.
    ui::EsiReturnWindow esi;
    esi.setPrintOutput(&output);
    // The half is chosen before yearLeft(), which fills the ESI table read below.
    esi.controls().aprilHalf->setChecked(true);  // April to September
    esi.controls().year->setText("2024");
    esi.yearLeft();
    ASSERT_EQ(file.scalar("SELECT COUNT(*) FROM ESI").toInt(), 2) << "the two insured employees";
    double employeeShares = 0, employerShares = 0;
    for (const Typed& t : kStaff) {
        if (!t.esi)
            continue;
        const QVariantList code = {QString::fromLatin1(t.code).toLongLong()};
        // Columns are numbered within the half, so July, fourth from April, is total4 and
        // monthyr4.
        EXPECT_DOUBLE_EQ(file.scalar("SELECT total4 FROM ESI WHERE emp_code = ?", code).toDouble(),
                         t.gross)
            << "July's wages of " << t.name;
        // The employer's share is kept unrounded: 4.75% of 4112.46 is 195.34185, and a figure cut
        // to paise would miss this tolerance.
        EXPECT_NEAR(file.scalar("SELECT monthyr4 FROM ESI WHERE emp_code = ?", code).toDouble(),
                    4.75 * t.gross / 100, 1e-6);
        employeeShares += QString::fromLatin1(t.esiShare).toDouble();
        employerShares += 4.75 * t.gross / 100;
    }
    // A name not on the front page gives an invalid QVariant, which reads as 0 or an empty text
    // and so fails the comparisons below.
    auto front = [&](const char* name) {
        for (const auto& [n, v] : esi.frontPage())
            if (n == QLatin1String(name))
                return v;
        return QVariant();
    };
    EXPECT_EQ(front("COMP_CODE").toString(), "ESI-5566");
    EXPECT_DOUBLE_EQ(front("employee_share").toDouble(), employeeShares);
    EXPECT_NEAR(front("employer_share").toDouble(), employerShares, 0.005);
    // The shares are added first and rounded once: 132.09 + 836.59185 = 968.68185, so 969.
    EXPECT_EQ(front("TCONTRI").toDouble(), whole(employeeShares + employerShares));
    esi.printDetails();
    // The recorder still holds the PF challan at index 0, so the register is the second preview.
    ASSERT_EQ(output.previewed.size(), 2u);
    const auto register_ = test::printedWords(output.previewed[1]);
    EXPECT_TRUE(test::printsWord(register_, "Asha")) << "the employee shows on Form 6's register";
}
