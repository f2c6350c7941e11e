#pragma once

#include "engine/db/payroll_file.h"
#include "engine/editions/payroll/returns/pf_month.h"

#include <QWidget>

#include <map>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace lekha::print {
class PrintOutput;
}

namespace lekha::ui {

// PF_Details: a typed year and a chosen month give the month's PF statement lines, their
// totals and the amounts of the five PF accounts, and the return record the challan prints.
class PfReturnsWindow : public QWidget {
    Q_OBJECT
public:
    // The window's controls, by what they hold; each amount box with the caption beside it.
    struct Controls {
        QLineEdit* year = nullptr;            // TXTYR
        QComboBox* month = nullptr;           // MCOMBO
        QTableWidget* lines = nullptr;        // DataGrid1, a line per employee
        QTableWidget* totals = nullptr;       // DataGrid2
        QLineEdit* admin = nullptr;           // txtadm
        QLabel* adminCaption = nullptr;       // labelad
        QLineEdit* insurance = nullptr;       // txtins
        QLabel* insuranceCaption = nullptr;   // LBLINS
        QLineEdit* extraAdmin = nullptr;      // txteadm
        QLabel* extraAdminCaption = nullptr;  // lBLEAD
        QLineEdit* ac1 = nullptr;             // txtac1
        QLabel* ac1Caption = nullptr;         // lbac1
        QLineEdit* ac10 = nullptr;            // Txtac10
        QLabel* ac10Caption = nullptr;        // Lbac10
        QLineEdit* ac2 = nullptr;             // txtac2
        QLabel* ac2Caption = nullptr;         // lbac2
        QLineEdit* ac21 = nullptr;            // txtac21
        QLabel* ac21Caption = nullptr;        // Lbac21
        QLineEdit* ac22 = nullptr;            // txtac22
        QLabel* ac22Caption = nullptr;        // Lbac22
        QLineEdit* grandTotal = nullptr;      // txtgd
        QLabel* grandTotalCaption = nullptr;  // lblgd
        QLabel* employers = nullptr;          // Lbec, the employers' contribution
        QLabel* employees = nullptr;          // Lbes, the employees' contribution
        QLabel* ac10Working = nullptr;        // Lbac10n
        QLabel* ac2Working = nullptr;         // Lbac2n
        QLabel* ac21Working = nullptr;        // Lbac21n
        QLabel* ac22Working = nullptr;        // Lbac22n
        QLineEdit* statutory = nullptr;       // txtstatu
        QPushButton* statement = nullptr;     // Command1 "PRINT"
        QCheckBox* withEsi = nullptr;         // Checkesi
        QPushButton* pfChallan = nullptr;     // Command2 "PF CHALLAN"
        QPushButton* esiChallan = nullptr;    // Command3 "ESI CHALLAN"
        QPushButton* form12a = nullptr;       // Command4 "FORM 12-A"
        QPushButton* exit = nullptr;          // CMDEXIT "EXIT"
    };

    explicit PfReturnsWindow(QWidget* parent = nullptr);
    static PfReturnsWindow* open();

    const Controls& controls() const { return m_c; }

    void setPrintOutput(print::PrintOutput* output) { m_output = output; }

    void yearLeft();     // TXTYR losing the focus
    void chooseMonth();  // MCOMBO_Click
    // PF CHALLAN, ESI CHALLAN and FORM 12-A: from the return record of the month chosen last.
    void printForm(int form);
    void printStatement();  // PRINT: the PF statement, with ESI when Checkesi is ticked

    const std::vector<std::pair<QString, QVariant>>& record() const { return m_record; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showMonth(const payroll::PfMonth& month);

    Controls m_c;
    std::map<QString, QLabel*> m_captions;  // by name, as the month's captions name them
    payroll::PfCompanyIdentity m_company;
    QString m_companyError;  // why the payroll company file could not be read
    QString m_monthCode;     // the two digits of the last month named exactly
    std::vector<std::pair<QString, QVariant>> m_record = payroll::emptyPfReturnRecord();
    print::PrintOutput* m_output = nullptr;
};

}  // namespace lekha::ui
