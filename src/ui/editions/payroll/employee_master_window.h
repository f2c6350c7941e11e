#pragma once

#include "engine/editions/payroll/employee_store.h"

#include <QWidget>

#include <map>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace lekha::ui {

// The employee master: one employee at a time, brought in by his code, added, changed or
// deleted; the window proposes the next free code and works out half and total basic.
class EmployeeMasterWindow : public QWidget {
    Q_OBJECT
public:
    explicit EmployeeMasterWindow(QWidget* parent = nullptr);
    static EmployeeMasterWindow* open();

    void codeLeft();   // TXTEMP_CODE losing the focus: the employee's record into the boxes
    void basicLeft();  // TXTBASIC losing the focus
    void add();        // ADD NEW
    void update();     // UPDATE
    void remove();     // DELETE
    void refresh();    // REFRESS

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* box(const char* name) const;
    void basicTyped();
    void proposeShares();  // the PF shares from the total basic and the data file's rates
    void clearFields();  // CLEAR_FIELDS
    void proposeCode();  // BILLGEON
    bool bothEmpty();
    // The boxes as an employee, the user told why when a box holds no number.
    std::optional<payroll::Employee> typedEmployee();

    std::map<QString, QLineEdit*> m_boxes;
    QComboBox* m_scheme;
    QCheckBox* m_pf;
    QCheckBox* m_esi;
    QRadioButton* m_teaching;
    QRadioButton* m_nonTeaching;
    QString m_type = QStringLiteral("Teaching");
};

}  // namespace lekha::ui
