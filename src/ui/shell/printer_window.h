#pragma once

#include <QWidget>

class QListWidget;
class QPushButton;

namespace lekha::ui {

// FRMPRINTER: the installed printers. A key typed in the list makes the highlighted printer the
// program's printer; the button reads that printer's settings, turns the program's printing to
// landscape and closes the window. The choice is kept for the next runs.
class PrinterWindow : public QWidget {
    Q_OBJECT
public:
    explicit PrinterWindow(QWidget* parent = nullptr);
    static PrinterWindow* open();

    struct Controls {
        QListWidget& printers;  // List2
        QPushButton& read;      // Command1, reads the settings
        QListWidget& settings;  // List1, never shown
    };
    Controls controls() const { return {*m_printers, *m_button, *m_settings}; }

    // The button: true when the settings were read (and landscape is in force).
    bool readSettings();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void choosePrinter();

    QListWidget* m_printers;  // List2
    QPushButton* m_button;    // Command1
    QListWidget* m_settings;  // List1, never shown
};

}  // namespace lekha::ui
