#pragma once

#include "engine/editions/payroll/month_store.h"

#include <QWidget>

#include <map>

class QComboBox;
class QLineEdit;
class QTableWidget;

namespace lekha::ui {

// The monthly salary window: a typed year and a chosen month give one row per employee, each
// walked into the boxes, confirmed and worked out, then the month is saved.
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

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void fillGrids();
    QLineEdit* box(const char* name) const;

    QLineEdit* m_year;
    QComboBox* m_month;
    QLineEdit* m_code;
    QLineEdit* m_name;
    QLineEdit* m_slipCode;
    std::map<QString, QLineEdit*> m_boxes;
    QTableWidget* m_grid;
    QTableWidget* m_totals;
    std::vector<payroll::SalaryRow> m_rows;
    int m_current = -1;  // the row the boxes were filled from
    payroll::MonthKey m_key;
};

}  // namespace lekha::ui
