#pragma once

#include "engine/editions/payroll/employee_store.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lekha::ui {

// The employee master: one employee at a time, brought in by his code, added, changed or
// deleted; the window proposes the next free code and works out half and total basic.
class EmployeeMasterWindow : public QWidget {
    Q_OBJECT
public:
    // The window's controls, by what they hold.
    struct Controls {
        QLineEdit* code = nullptr;            // TXTEMP_CODE
        QLineEdit* name = nullptr;            // TXTEMP_NAME
        QLineEdit* basic = nullptr;           // TXTBASIC
        QLineEdit* halfBasic = nullptr;       // TXTFPB
        QLineEdit* totalBasic = nullptr;      // TXTTOTAL
        QLineEdit* cla = nullptr;             // TXTCLA
        QLineEdit* hra = nullptr;             // TXTHRA
        QLineEdit* ma = nullptr;              // TXTMA
        QLineEdit* ca = nullptr;              // TXTCA
        QLineEdit* ir = nullptr;              // TXTIR
        QLineEdit* conveyance = nullptr;      // TXTCNV
        QLineEdit* wa = nullptr;              // TXTWA
        QLineEdit* otherAllowance = nullptr;  // TXTOA
        QLineEdit* previousDue = nullptr;     // TXTPDUE
        QLineEdit* gpf = nullptr;             // TXTGPF
        QLineEdit* cpf = nullptr;             // TXTCPF
        QLineEdit* gli = nullptr;             // TXTGLI
        QLineEdit* hr = nullptr;              // TXTHR
        QLineEdit* wt = nullptr;              // TXTWT
        QLineEdit* advance = nullptr;         // TXTADV
        QLineEdit* festAdvance = nullptr;     // txtfe_ad
        QLineEdit* cpfLoan = nullptr;         // Txtmed_ad
        QLineEdit* otherDeduction = nullptr;  // TXTOTHER
        QLineEdit* bankLoan = nullptr;        // TXTBANK
        QLineEdit* incomeTax = nullptr;       // txtitax
        QLineEdit* epfEmployee = nullptr;     // TXTEPFYE
        QLineEdit* epfEmployer = nullptr;     // TXTEPFYR
        QLineEdit* epfFund = nullptr;         // TXTEPFAMT
        QLineEdit* pensionFund = nullptr;     // TXTFPFAMT
        QLineEdit* insurance = nullptr;       // TXTINSAMT
        QLineEdit* pensionRate = nullptr;     // TXTFPF
        QLineEdit* adminRate = nullptr;       // TXTADM
        QLineEdit* extraAdminRate = nullptr;  // TXTEADM
        QLineEdit* esiEmployer = nullptr;     // TXTESIYR
        QLineEdit* esiEmployee = nullptr;     // TXTESIYE
        QLineEdit* bankAccount = nullptr;     // TXTBAC
        QLineEdit* pfAccount = nullptr;       // TXTPFAC
        QComboBox* scheme = nullptr;          // Combo1
        QLineEdit* designation = nullptr;     // TXTDESI
        QRadioButton* teaching = nullptr;     // Option1 "Teaching"
        QRadioButton* nonTeaching = nullptr;  // Option2 "NonTeaching"
        QCheckBox* pf = nullptr;              // chkpf
        QCheckBox* esi = nullptr;             // chkesi
        QPushButton* add = nullptr;           // CMDADD "ADD NEW"
        QPushButton* update = nullptr;        // Command2 "UPDATE"
        QPushButton* remove = nullptr;        // Command3 "DELETE"
        QPushButton* refresh = nullptr;       // Command1 "REFRESS"
        QPushButton* exit = nullptr;          // Command4 "EXIT"
    };

    explicit EmployeeMasterWindow(QWidget* parent = nullptr);
    static EmployeeMasterWindow* open();

    const Controls& controls() const { return m_c; }

    void codeLeft();   // TXTEMP_CODE losing the focus: the employee's record into the boxes
    void basicLeft();  // TXTBASIC losing the focus
    void add();        // ADD NEW
    void update();     // UPDATE
    void remove();     // DELETE
    void refresh();    // REFRESS

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void basicTyped();
    void proposeShares();  // the PF shares from the total basic and the data file's rates
    void clearFields();    // CLEAR_FIELDS
    void proposeCode();    // BILLGEON
    bool bothEmpty();
    // The boxes as an employee, the user told why when a box holds no number.
    std::optional<payroll::Employee> typedEmployee();

    Controls m_c;
    QString m_type = QStringLiteral("Teaching");
};

}  // namespace lekha::ui
