#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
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
    // The window's controls, by what they hold.
    struct Controls {
        QLineEdit* year = nullptr;             // TXTYR
        QLineEdit* rate = nullptr;             // txtb, the bonus rate
        QRadioButton* aprilToMarch = nullptr;  // Option1 "April---March"
        QRadioButton* marchToApril = nullptr;  // Option2 "March---April"
        QPushButton* print = nullptr;          // Command1 "Print"
        QPushButton* exit = nullptr;           // Command2 "Exit"
        QLabel* done = nullptr;                // lbld, shown once the bonus is worked out
    };

    explicit BonusWindow(QWidget* parent = nullptr);
    static BonusWindow* open();

    const Controls& controls() const { return m_c; }

    void setPrintOutput(print::PrintOutput* output) { m_output = output; }

    void yearLeft();  // TXTYR losing the focus: the calculation
    void print();     // Print

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Controls m_c;
    print::PrintOutput* m_output = nullptr;
};

}  // namespace lekha::ui
