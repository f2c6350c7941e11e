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
    explicit ReminderListWindow(QWidget* parent = nullptr);
    static ReminderListWindow* open();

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
    QPushButton* m_reschedule;  // CMDOK, in the frame
    QLineEdit* m_message;
    QLineEdit* m_mobile;
    QPushButton* m_send;  // SEND
};

}  // namespace lekha::ui
