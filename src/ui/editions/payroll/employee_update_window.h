#pragma once

#include <QWidget>

class QPushButton;
class QTableWidget;

namespace lekha::ui {

// EMPLOYEE MASTER UPDATE: the particulars of every employee in one grid, written back at once.
class EmployeeUpdateWindow : public QWidget {
    Q_OBJECT
public:
    // The window's controls, by what they hold.
    struct Controls {
        QTableWidget* grid = nullptr;   // DataGrid1, a row per employee
        QPushButton* update = nullptr;  // cmdupdate "UPDATE"
        QPushButton* exit = nullptr;    // cmdexit "EXIT"
    };

    explicit EmployeeUpdateWindow(QWidget* parent = nullptr);
    static EmployeeUpdateWindow* open();

    const Controls& controls() const { return m_c; }

    void load();
    void update();  // UPDATE

private:
    Controls m_c;
};

// HOW TO USE THE SOFTWARE: the payroll's six lines of advice.
class PayrollHelpWindow : public QWidget {
    Q_OBJECT
public:
    struct Controls {
        QPushButton* ok = nullptr;  // Command1 "OK"
    };

    explicit PayrollHelpWindow(QWidget* parent = nullptr);
    static PayrollHelpWindow* open();

    const Controls& controls() const { return m_c; }

private:
    Controls m_c;
};

}  // namespace lekha::ui
