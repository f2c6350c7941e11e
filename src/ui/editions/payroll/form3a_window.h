#pragma once

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace lekha::print {
class PrintOutput;
}

namespace lekha::ui {

// FORM 3A: the salary statement of the permanent employees for a typed year and a chosen
// month, its totals row under it, and its print.
class Form3aWindow : public QWidget {
    Q_OBJECT
public:
    // The window's controls, by what they hold.
    struct Controls {
        QLineEdit* year = nullptr;           // TXTYR
        QComboBox* month = nullptr;          // MCOMBO
        std::array<QCheckBox*, 5> spares{};  // Check2 to Check6, read by nothing
        QTableWidget* rows = nullptr;        // DataGrid1, a row per employee
        QTableWidget* totals = nullptr;      // DataGrid2
        QCheckBox* withEsi = nullptr;        // CheCKESI
        QPushButton* refresh = nullptr;      // cmdref, hidden
        QPushButton* print = nullptr;        // CMDPRINT "PRINT"
        QPushButton* exit = nullptr;         // CMDEXIT "EXIT"
    };

    explicit Form3aWindow(QWidget* parent = nullptr);
    static Form3aWindow* open();

    const Controls& controls() const { return m_c; }

    void setPrintOutput(print::PrintOutput* output) { m_output = output; }

    void yearLeft();     // TXTYR losing the focus
    void chooseMonth();  // MCOMBO_Click
    void print();        // PRINT

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Controls m_c;
    print::PrintOutput* m_output = nullptr;
};

}  // namespace lekha::ui
