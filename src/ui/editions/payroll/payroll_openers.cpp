/*
 * Ties the names of the payroll windows to the functions that open them, so a window can be opened
 * by name. Building the table opens nothing; a window appears when its row's function is called.
 */
#include "ui/kit/opener_rows.h"

#include "ui/editions/payroll/bonus_window.h"
#include "ui/editions/payroll/employee_master_window.h"
#include "ui/editions/payroll/employee_update_window.h"
#include "ui/editions/payroll/esi_return_window.h"
#include "ui/editions/payroll/establishment_window.h"
#include "ui/editions/payroll/form3a_window.h"
#include "ui/editions/payroll/pf_returns_window.h"
#include "ui/editions/payroll/salary_month_window.h"
#include "ui/editions/payroll/salary_sheet_window.h"

namespace lekha::ui {

// Each function ignores the Opening it is given and calls the window's static open(). The names
// are matched as text: frm6 leads to the ESI return and Form3 to FORM 3A, the same names those
// windows set as their object names.
OpenerRows payrollOpeners()
{
    return {
        {"FRMMSL", [](const Opening&) { SalaryMonthWindow::open(); }},
        {"ssheet", [](const Opening&) { SalarySheetWindow::open(); }},
        {"FRMBONUS", [](const Opening&) { BonusWindow::open(); }},
        {"FRMEM", [](const Opening&) { EmployeeMasterWindow::open(); }},
        {"frmempmu", [](const Opening&) { EmployeeUpdateWindow::open(); }},
        {"FRMHL", [](const Opening&) { PayrollHelpWindow::open(); }},
        {"frmpf", [](const Opening&) { PfReturnsWindow::open(); }},
        {"frm6", [](const Opening&) { EsiReturnWindow::open(); }},
        {"Form3", [](const Opening&) { Form3aWindow::open(); }},
        {"FRMESTAB", [](const Opening&) { EstablishmentWindow::open(); }},
    };
}

}  // namespace lekha::ui
