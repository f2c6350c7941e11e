#pragma once

#include "engine/editions/payroll/month_store.h"

#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace lekha::print {
class PrintOutput;
}

namespace lekha::ui {

// The monthly salary window: a typed year and a chosen month give one row per employee, each
// walked into the boxes, its rates and allowances typed in the grid, confirmed and worked out,
// then the month is saved.
class SalaryMonthWindow : public QWidget {
    Q_OBJECT
public:
    // The window's controls, by what they hold.
    struct Controls {
        QLineEdit* year = nullptr;            // TXTYR
        QComboBox* month = nullptr;           // MCOMBO
        QLineEdit* code = nullptr;            // TXTEMP_CODE
        QLineEdit* name = nullptr;            // TXTEMPNAME
        QLineEdit* workDays = nullptr;        // TXTWORK
        QLineEdit* el = nullptr;              // TXTEL
        QLineEdit* cl = nullptr;              // TXTCL
        QLineEdit* spLeave = nullptr;         // TXTSPC
        QLineEdit* medLeave = nullptr;        // TXTMED
        QLineEdit* basic = nullptr;           // TXTBASIC
        QLineEdit* halfBasic = nullptr;       // TXTFPB
        QLineEdit* totalBasic = nullptr;      // TXTTOTAL
        QLineEdit* others = nullptr;          // TXTOTHERS
        QLineEdit* previousDue = nullptr;     // TXTPDUE
        QLineEdit* gpf = nullptr;             // TXTGPF
        QLineEdit* cpf = nullptr;             // TXTCPF
        QLineEdit* gli = nullptr;             // TXTGLI
        QLineEdit* hr = nullptr;              // TXTHR
        QLineEdit* wt = nullptr;              // TXTWT
        QLineEdit* payAdvance = nullptr;      // TXTADVANCE
        QLineEdit* festAdvance = nullptr;     // TXTFE_AD
        QLineEdit* cpfLoan = nullptr;         // TXTMED_AD
        QLineEdit* incomeTax = nullptr;       // TXTITAX
        QLineEdit* otherDeduction = nullptr;  // TXTOTHER
        QLineEdit* bankLoan = nullptr;        // TXTBANK
        QTableWidget* grid = nullptr;         // DataGrid1, a row per employee
        QTableWidget* totals = nullptr;       // DataGrid2
        QPushButton* save = nullptr;          // Command1 "SAVE"
        QPushButton* exit = nullptr;          // CMDEXIT "EXIT"
        QPushButton* first = nullptr;         // Command3 "FIRST"
        QPushButton* next = nullptr;          // Command4 "NEXT"
        QPushButton* previous = nullptr;      // Command5 "PREVIOUS"
        QPushButton* last = nullptr;          // Command6 "LAST"
        QPushButton* confirm = nullptr;       // Command8 "ENTRY CONFIRMED"
        QRadioButton* slips = nullptr;        // Option2 "PAYSLIP"
        QRadioButton* sheet = nullptr;        // Option1 "SHEET"
        QLineEdit* slipCode = nullptr;        // TXT_ECODE
        QPushButton* print = nullptr;         // Command2 "PRINT"
        QLabel* allowances = nullptr;         // "ALLOWANCE", over the left half
        QLabel* deductions = nullptr;         // "DEDUCTION", over the right half
        QFrame* rule = nullptr;               // the line between the halves
    };

    explicit SalaryMonthWindow(QWidget* parent = nullptr);
    static SalaryMonthWindow* open();

    const Controls& controls() const { return m_c; }

    const std::vector<payroll::SalaryRow>& rows() const { return m_rows; }

    void chooseMonth();     // MCOMBO_Click
    void showRow(int row);  // DT1
    void confirmEntry();    // ENTRY CONFIRMED
    void save();            // SAVE
    void yearLeft();        // TXTYR_LostFocus
    void print();           // PRINT: pay slips or the salary sheet of the saved month
    // Where PRINT's previews go; the program's preview unless a test says otherwise.
    void setPrintOutput(print::PrintOutput* output) { m_output = output; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void fillGrids();
    void cellTyped(int row, int column, const QString& text);
    void applySwitches();

    Controls m_c;  // PRINT makes pay slips when PAYSLIP is picked, else the sheet
    print::PrintOutput* m_output = nullptr;
    std::vector<payroll::SalaryRow> m_rows;
    payroll::SalaryTotals m_sums{};  // the totals row, from the stored columns of the rows read
    int m_current = -1;              // the row the boxes were filled from
    // Where NEXT and PREVIOUS stand: one step past either end is allowed and shows nothing, so
    // PREVIOUS after NEXT on the last row shows the last row again.
    int m_position = -1;
    void step(int by);
    payroll::MonthKey m_key;
};

}  // namespace lekha::ui
