#pragma once

#include "engine/editions/payroll/pay_prints.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lekha::print {
class PrintOutput;
struct PayrollPrint;
}  // namespace lekha::print

namespace lekha::ui {

// The salary sheet window: for a saved month it prints the salary sheet, the pay slips and
// the four month statements, narrowed to a type and a scheme, and keeps the loan balances and
// the round-off of saved months.
class SalarySheetWindow : public QWidget {
    Q_OBJECT
public:
    // The window's controls, by what they hold.
    struct Controls {
        QLineEdit* year = nullptr;             // txtyr
        QComboBox* month = nullptr;            // mcombo
        QComboBox* scheme = nullptr;           // Combo1
        QRadioButton* allTypes = nullptr;      // Option10 "All"
        QRadioButton* teaching = nullptr;      // Option7 "Teaching"
        QRadioButton* nonTeaching = nullptr;   // Option8 "Non Teaching"
        QRadioButton* individual = nullptr;    // Option1 "Indivisual"
        QRadioButton* allSlips = nullptr;      // Option2 "All"
        QRadioButton* bankSchedule = nullptr;  // Option3 "BANK SCHEDULE"
        QRadioButton* bankLoan = nullptr;      // Option4 "BANK LOAN STATEMENT"
        QRadioButton* deductions = nullptr;    // Option5 "CPF/GPF/GLI DEDUCTION"
        QRadioButton* incomeTax = nullptr;     // Option6 "INCOME TAX"
        QLineEdit* code = nullptr;             // txtempc
        QLabel* codeLabel = nullptr;           // lble "Employee Code"
        QLabel* status = nullptr;              // lblp
        QPushButton* printChosen = nullptr;    // Command1 "Print"
        QPushButton* roundOff = nullptr;       // Command3 "ROUNDOFF"
        QCheckBox* withEsi = nullptr;          // CheCKESI
        QPushButton* loans = nullptr;          // Command2 "LOAN UPDATE"
        QPushButton* printSheet = nullptr;     // CMDPRINT "PRINT"
        QPushButton* exit = nullptr;           // CMDEXIT "EXIT"
    };

    explicit SalarySheetWindow(QWidget* parent = nullptr);
    static SalarySheetWindow* open();

    const Controls& controls() const { return m_c; }

    void setPrintOutput(print::PrintOutput* output) { m_output = output; }

    void yearLeft();     // txtyr losing the focus
    void codeLeft();     // txtempc losing the focus
    void printSheet();   // PRINT
    void printChosen();  // Print: the pay slips or the statement chosen
    void updateLoans();  // LOAN UPDATE
    void roundOff();     // ROUNDOFF

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    payroll::PaySelection selection() const;
    void preview(const print::PayrollPrint& print);

    Controls m_c;
    QButtonGroup* m_prints;
    QString m_type = QStringLiteral(" ");  // SHEET_EMP_TYPE
    print::PrintOutput* m_output = nullptr;
};

}  // namespace lekha::ui
