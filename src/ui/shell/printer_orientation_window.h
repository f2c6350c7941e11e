#pragma once

#include <QWidget>

class QPushButton;
class QRadioButton;

namespace lekha::ui {

// PRINTER2: sets the orientation the program prints in on its current printer and keeps it for
// the next runs; the printer's own defaults in the system are left alone.
class PrinterOrientationWindow : public QWidget {
    Q_OBJECT
public:
    explicit PrinterOrientationWindow(QWidget* parent = nullptr);
    static PrinterOrientationWindow* open();

    struct Controls {
        QRadioButton& portrait;   // Option1
        QRadioButton& landscape;  // Option2
        QPushButton& apply;       // Command1
    };
    Controls controls() const { return {*m_portrait, *m_landscape, *m_apply}; }

    void apply();

private:
    QRadioButton* m_portrait;
    QRadioButton* m_landscape;
    QPushButton* m_apply;
};

}  // namespace lekha::ui
