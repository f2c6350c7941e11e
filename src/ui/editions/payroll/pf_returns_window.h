#pragma once

#include "engine/db/payroll_file.h"
#include "engine/editions/payroll/returns/pf_month.h"

#include <QWidget>

#include <map>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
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
    explicit PfReturnsWindow(QWidget* parent = nullptr);
    static PfReturnsWindow* open();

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
    QLineEdit* box(const char* name) const;

    QLineEdit* m_year;
    QComboBox* m_month;
    QTableWidget* m_lines;
    QTableWidget* m_totals;
    QLineEdit* m_statutory;
    QCheckBox* m_withEsi;
    std::map<QString, QLineEdit*> m_boxes;
    std::map<QString, QLabel*> m_captions;
    payroll::PfCompanyIdentity m_company;
    QString m_companyError;  // why the payroll company file could not be read
    QString m_monthCode;     // the two digits of the last month named exactly
    std::vector<std::pair<QString, QVariant>> m_record = payroll::emptyPfReturnRecord();
    print::PrintOutput* m_output = nullptr;
};

}  // namespace lekha::ui
