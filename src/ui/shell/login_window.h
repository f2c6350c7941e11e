#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lekha::ui {

// The first window of the program (frmlogin): a user name looked up in usm, that user's
// password checked against its stored hash, then OK. loggedIn() is emitted when OK succeeds;
// the window closes itself right after. With no user in the data file yet it first offers to
// make the first users.
class LoginWindow : public QWidget {
    Q_OBJECT
public:
    struct Controls {
        QLineEdit& user;      // TXTUSER
        QLineEdit& password;  // TXTPASS
        QPushButton& ok;      // Command1
        QPushButton& cancel;  // Command2
        QLabel& marketedBy;   // MK_MD
        QGroupBox& credits;   // Frame2
        QLabel& version;      // Label10
    };

    explicit LoginWindow(QWidget* parent = nullptr);
    Controls controls() const
    {
        return {*m_user, *m_pass, *m_ok, *m_cancel, *m_marketedBy, *m_credits, *m_version};
    }

signals:
    void loggedIn();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    bool userLookup();
    bool passwordCheck();
    void ok();
    void cancel();
    void offerFirstUsers();

    bool passwordMatches() const;
    bool leavingCounts(Qt::FocusReason reason) const;

    QLineEdit* m_user;
    QLineEdit* m_pass;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QLabel* m_marketedBy;
    QGroupBox* m_credits = nullptr;
    QLabel* m_version = nullptr;
    QString m_storedHash;  // the found user's password hash, for the password step

    // A check runs (and may show a message, which takes the focus): focus changes meanwhile
    // start no other check.
    bool m_checking = false;
    // A check failed while a mouse press moved the focus onto OK: that press's click is spent.
    bool m_pressFailed = false;
    bool m_clickSpent = false;
    bool m_offered = false;
    bool m_done = false;
};

}  // namespace lekha::ui
