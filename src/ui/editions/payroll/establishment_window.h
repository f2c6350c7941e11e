#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace lekha::ui {

// The establishment the payroll returns are made for: its name and codes in the payroll
// company file, and the EPF and insurance rates of the data file.
class EstablishmentWindow : public QWidget {
    Q_OBJECT
public:
    // The window's controls, by what they hold.
    struct Controls {
        QLineEdit* name = nullptr;     // txtcomp "ESTABLISHMENT NAME"
        QLineEdit* code = nullptr;     // txtcode "ESTABLISHMENT CODE"
        QLineEdit* group = nullptr;    // txtgroup "ACCOUNT GROUP CODE"
        QLineEdit* esiCode = nullptr;  // txtesi "ESI CODE"
        QLineEdit* epf = nullptr;      // txtepf "EPF RATE %"
        QLineEdit* ins = nullptr;      // txtins "INSURANCE RATE %"
        QPushButton* save = nullptr;   // cmdsave "SAVE"
        QPushButton* exit = nullptr;   // cmdexit "EXIT"
    };

    explicit EstablishmentWindow(QWidget* parent = nullptr);
    static EstablishmentWindow* open();

    const Controls& controls() const { return m_c; }

    void save();  // SAVE

private:
    void load();

    Controls m_c;
};

}  // namespace lekha::ui
