#pragma once

#include <QWidget>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace lekha::ui {

class Grid;

// REMINDER (FRMREMINL): the reminders due today. Enter on a listed reminder offers its ready
// message (SEND SMS) and RESCHEDULE; SEND ALL sends every listed reminder its own message.
class ReminderListWindow : public QWidget {
    Q_OBJECT
public:
    // The window's controls, by what they hold.
    struct Controls {
        Grid& grid;               // MF3, the reminders due
        QGroupBox& frame;         // Frame1, offered by Enter on a reminder
        QPushButton& offer;       // Command1 "SEND SMS", in the frame
        QPushButton& reschedule;  // CMDOK "RESCHEDULE", in the frame
        QLineEdit& message;       // TXT_MSG
        QLineEdit& mobile;        // txtmob
        QPushButton& send;        // SEND "SEND SMS"
        QPushButton& sendAll;     // Command2 "SEND ALL"
        QPushButton& clear;       // cmd_clear "CLEAR MESSAGE BOX"
    };

    explicit ReminderListWindow(QWidget* parent = nullptr);
    static ReminderListWindow* open();
    Controls controls() const;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill();
    int listedRows() const;
    QString readyText(int row) const;
    void offerReadyText();
    void reschedule();
    void sendTyped();
    void sendAll();

    Grid* m_grid;
    QGroupBox* m_frame;
    QPushButton* m_offer;       // Command1, in the frame
    QPushButton* m_reschedule;  // CMDOK, in the frame
    QLineEdit* m_message;
    QLineEdit* m_mobile;
    QPushButton* m_send;  // SEND
    QPushButton* m_sendAll;
    QPushButton* m_clear;
};

}  // namespace lekha::ui
