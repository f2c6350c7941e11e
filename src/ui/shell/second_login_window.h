#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace lekha::ui {

// The second login form (MSC): another user signs in from inside the program. A name and its
// password make that user the program's user, with his permission flags, and bring the main
// window forward; the reminder list is not shown for this login.
class SecondLoginWindow : public QWidget {
    Q_OBJECT
public:
    struct Controls {
        QLineEdit& name;      // Text1
        QLineEdit& password;  // Text2
        QPushButton& ok;      // Command1
        QPushButton& cancel;  // Command2
    };

    explicit SecondLoginWindow(QWidget* parent = nullptr);
    static SecondLoginWindow* open();
    Controls controls() const { return {*m_name, *m_password, *m_ok, *m_cancel}; }

    void ok();

signals:
    void loggedIn();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QLineEdit* m_name;
    QLineEdit* m_password;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

}  // namespace lekha::ui
