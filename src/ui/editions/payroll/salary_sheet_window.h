#pragma once

#include "engine/editions/payroll/pay_prints.h"

#include <QWidget>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace lekha::print {
class PrintOutput;
struct PayrollPrint;
}

namespace lekha::ui {

// The salary sheet window: for a saved month it prints the salary sheet, the pay slips and
// the four month statements, narrowed to a type and a scheme, and keeps the loan balances and
// the round-off of saved months.
class SalarySheetWindow : public QWidget {
    Q_OBJECT
public:
    explicit SalarySheetWindow(QWidget* parent = nullptr);
    static SalarySheetWindow* open();

    void setPrintOutput(print::PrintOutput* output) { m_output = output; }

    void yearLeft();        // txtyr losing the focus
    void codeLeft();        // txtempc losing the focus
    void printSheet();      // PRINT
    void printChosen();     // Print: the pay slips or the statement chosen
    void updateLoans();     // LOAN UPDATE
    void roundOff();        // ROUNDOFF

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    payroll::PaySelection selection() const;
    void preview(const print::PayrollPrint& print);

    QLineEdit* m_year;
    QComboBox* m_month;
    QComboBox* m_scheme;
    QLineEdit* m_code;
    QLabel* m_codeLabel;
    QLabel* m_status;
    QButtonGroup* m_prints;
    QString m_type = QStringLiteral(" ");  // SHEET_EMP_TYPE
    print::PrintOutput* m_output = nullptr;
};

}  // namespace lekha::ui
