#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace lekha::ui {

class DateBox;
class EnterChain;

// One reminder entry form, as SCHEDULE  ENTRY SYSTEM (FRMREMI: a new reminder under the next
// number) or RESCHEDULE (FRMREMI_E: a further date of a listed reminder under its own number;
// after its first save it enters new reminders as the schedule entry does).
class ReminderEntryWindow : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Schedule, Reschedule };

    // The window's controls, by what they hold.
    struct Controls {
        QLineEdit& number;          // txtkot, never typed in
        DateBox& date;              // TXTRDT
        QLineEdit& time;            // TXTTM
        QLineEdit& informTime;      // TXTTM2
        QLineEdit& contact;         // TXTNAME
        QLineEdit& mobile;          // txtmob
        QLineEdit& representative;  // TXT_REP
        QLineEdit& description;     // TXTDES
        QLineEdit& message;         // TXT_MSG
        QPushButton& save;          // Command1 "SAVE"
        QPushButton& quit;          // Command2 "QUIT"
        QPushButton& send;          // SEND "SEND SMS"
        QPushButton& clear;         // cmd_clear "CLEAR MESSAGE BOX"
    };

    explicit ReminderEntryWindow(Mode mode, QWidget* parent = nullptr);

    static ReminderEntryWindow* open(Mode mode);
    static ReminderEntryWindow* find(Mode mode);

    Controls controls() const;

    // The account master's SHEDULE: the contact and mobile written in, the focus on the
    // representative.
    void takeContact(const QString& name, const QString& mobile);
    // The reminder list's RESCHEDULE: the reminder's number and four texts written in.
    void takeReminder(const QString& number, const QString& contact, const QString& description,
                      const QString& mobile, const QString& representative);

protected:
    void changeEvent(QEvent* event) override;

private:
    QLineEdit* box(const char* name, const char* caption, int row, int column);
    void drawNumber();
    void composeReadyText();
    void save();
    void sendMessage();
    void startDateAndTimes(bool informTimeToo);

    Mode m_mode;
    bool m_newReminders;  // the reschedule enters new reminders after its first save
    QLineEdit* m_number;
    DateBox* m_date;
    QLineEdit* m_time;
    QLineEdit* m_informTime;
    QLineEdit* m_contact;
    QLineEdit* m_mobile;
    QLineEdit* m_representative;
    QLineEdit* m_description;
    QLineEdit* m_message;
    QPushButton* m_save;
    QPushButton* m_quit;
    QPushButton* m_send;
    QPushButton* m_clear;
};

// Sends `text` to the number in a reminder window's mobile box: "91" and the number with the
// blanks around it taken off, whatever its length; an empty box sends nothing and says so.
void sendReminderMessage(QObject* context, const QString& mobile, const QString& text);

}  // namespace lekha::ui
