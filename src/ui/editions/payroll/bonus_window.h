#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace lekha::print {
class PrintOutput;
}

namespace lekha::ui {

// The bonus window: leaving the year box works out every employee's bonus for the year from
// the saved months; Print shows the statement.
class BonusWindow : public QWidget {
    Q_OBJECT
public:
    explicit BonusWindow(QWidget* parent = nullptr);
    static BonusWindow* open();

    void setPrintOutput(print::PrintOutput* output) { m_output = output; }

    void yearLeft();  // TXTYR losing the focus: the calculation
    void print();     // Print

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_year;
    QLineEdit* m_rate;
    QRadioButton* m_aprilToMarch;
    QLabel* m_done;
    print::PrintOutput* m_output = nullptr;
};

}  // namespace lekha::ui
