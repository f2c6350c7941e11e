#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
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
    explicit Form3aWindow(QWidget* parent = nullptr);
    static Form3aWindow* open();

    void setPrintOutput(print::PrintOutput* output) { m_output = output; }

    void yearLeft();     // TXTYR losing the focus
    void chooseMonth();  // MCOMBO_Click
    void print();        // PRINT

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_year;
    QComboBox* m_month;
    QTableWidget* m_rows;
    QTableWidget* m_totals;
    QCheckBox* m_withEsi;
    print::PrintOutput* m_output = nullptr;
};

}  // namespace lekha::ui
