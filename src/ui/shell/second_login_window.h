#pragma once

#include <QWidget>

class QLineEdit;

namespace lekha::ui {

// The second login form (MSC): another user signs in from inside the program. A name and its
// password make that user the program's user, with his permission flags, and bring the main
// window forward; the reminder list is not shown for this login.
class SecondLoginWindow : public QWidget {
    Q_OBJECT
public:
    explicit SecondLoginWindow(QWidget* parent = nullptr);
    static SecondLoginWindow* open();

    void ok();

signals:
    void loggedIn();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QLineEdit* m_name;
    QLineEdit* m_password;
    QWidget* m_ok;
};

}  // namespace lekha::ui
