#pragma once

#include "engine/editions/payroll/returns/esi_half_year.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace lekha::print {
class PrintOutput;
}

namespace lekha::ui {

// FORM 6, the half-yearly ESI return: leaving the year box builds the register of insured
// employees for the half-year chosen and the return's front page; the two prints show them.
class EsiReturnWindow : public QWidget {
    Q_OBJECT
public:
    explicit EsiReturnWindow(QWidget* parent = nullptr);
    static EsiReturnWindow* open();

    void setPrintOutput(print::PrintOutput* output) { m_output = output; }

    void yearLeft();      // TXTYR losing the focus: the half-year's calculation
    void printFront();    // PRINT(Front Page)
    void printDetails();  // PRINT(Details)

    const std::vector<std::pair<QString, QVariant>>& frontPage() const { return m_front; }
    // Room for the controls at their places, in the main frame as on its own.
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_year;
    QLineEdit* m_employer;
    QLineEdit* m_designation;
    QLineEdit* m_address;
    QLineEdit* m_from;
    QLineEdit* m_to;
    std::array<QLineEdit*, 6> m_dates{};
    QRadioButton* m_aprilHalf;
    QLabel* m_done;
    QString m_esiCode, m_factory, m_companyError;
    bool m_calculated = false;  // a calculation ran in this window
    std::vector<std::pair<QString, QVariant>> m_front;
    print::PrintOutput* m_output = nullptr;
};

}  // namespace lekha::ui
