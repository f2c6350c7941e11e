#pragma once

#include "engine/editions/payroll/returns/esi_half_year.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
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
    // The window's controls, by what they hold.
    struct Controls {
        QLineEdit* employer = nullptr;             // TXT_EN, the principal employer's name
        QLineEdit* designation = nullptr;          // TXTEN_DESIG
        QLineEdit* address = nullptr;              // TXTEN_ADD
        QRadioButton* aprilHalf = nullptr;         // Option1 "April to September"
        QRadioButton* octoberHalf = nullptr;       // Option2 "October to March"
        QLineEdit* year = nullptr;                 // TXTYR
        QLineEdit* from = nullptr;                 // TXTFR
        QLineEdit* to = nullptr;                   // TXTTO
        std::array<QLineEdit*, 6> challanDates{};  // CHDT1 to CHDT6
        QLabel* done = nullptr;                    // calco, shown once the half-year is worked out
        QPushButton* printFront = nullptr;         // CMdpf "PRINT(Front Page)"
        QPushButton* printDetails = nullptr;       // cmdpd "PRINT(Details)"
        QPushButton* exit = nullptr;               // CMDEXIT "EXIT"
    };

    explicit EsiReturnWindow(QWidget* parent = nullptr);
    static EsiReturnWindow* open();

    const Controls& controls() const { return m_c; }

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
    Controls m_c;
    QString m_esiCode, m_factory, m_companyError;
    bool m_calculated = false;  // a calculation ran in this window
    std::vector<std::pair<QString, QVariant>> m_front;
    print::PrintOutput* m_output = nullptr;
};

}  // namespace lekha::ui
