#pragma once

#include <QWidget>

class QTableWidget;

namespace lekha::ui {

// EMPLOYEE MASTER UPDATE: the particulars of every employee in one grid, written back at once.
class EmployeeUpdateWindow : public QWidget {
    Q_OBJECT
public:
    explicit EmployeeUpdateWindow(QWidget* parent = nullptr);
    static EmployeeUpdateWindow* open();

    void load();
    void update();  // UPDATE

private:
    QTableWidget* m_grid;
};

// HOW TO USE THE SOFTWARE: the payroll's six lines of advice.
class PayrollHelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit PayrollHelpWindow(QWidget* parent = nullptr);
    static PayrollHelpWindow* open();
};

}  // namespace lekha::ui
