#pragma once

#include "engine/editions/payroll/month_store.h"

#include <QWidget>

#include <map>

class QComboBox;
class QRadioButton;
class QLineEdit;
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
    explicit SalaryMonthWindow(QWidget* parent = nullptr);
    static SalaryMonthWindow* open();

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
    QLineEdit* box(const char* name) const;

    QLineEdit* m_year;
    QComboBox* m_month;
    QLineEdit* m_code;
    QLineEdit* m_name;
    QLineEdit* m_slipCode;
    QRadioButton* m_slips;  // Option2 "PAYSLIP"; Option1 "SHEET" or neither: the sheet
    print::PrintOutput* m_output = nullptr;
    std::map<QString, QLineEdit*> m_boxes;
    QTableWidget* m_grid;
    QTableWidget* m_totals;
    std::vector<payroll::SalaryRow> m_rows;
    payroll::SalaryTotals m_sums{};  // the totals row, from the stored columns of the rows read
    int m_current = -1;  // the row the boxes were filled from
    // Where NEXT and PREVIOUS stand: one step past either end is allowed and shows nothing, so
    // PREVIOUS after NEXT on the last row shows the last row again.
    int m_position = -1;
    void step(int by);
    payroll::MonthKey m_key;
};

}  // namespace lekha::ui
