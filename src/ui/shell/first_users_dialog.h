#pragma once

#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;

namespace lekha::ui {

// Shown once, while the data file has no user: makes the "SUADM" user (financial years and
// users), the "SADM" user (configuration, backup, the books) and, when wanted, the "ADM" user
// (deleting documents), each with a name and a password typed twice. There is no built-in
// user, so without this nobody could log in to a new data file.
class FirstUsersDialog : public QDialog {
    Q_OBJECT
public:
    struct UserBoxes {
        QLineEdit& name;      // suadmName, sadmName, admName
        QLineEdit& password;  // ...Password
        QLineEdit& confirm;   // ...Confirm
    };
    struct Controls {
        UserBoxes suadm;
        UserBoxes sadm;
        UserBoxes adm;
        QPushButton& create;  // create
        QPushButton& cancel;  // cancel
    };

    explicit FirstUsersDialog(QWidget* parent = nullptr);
    ~FirstUsersDialog() override;
    Controls controls() const;

private:
    struct Group {
        QString type;
        bool optional = false;
        QLineEdit* name = nullptr;
        QLineEdit* password = nullptr;
        QLineEdit* confirm = nullptr;
        bool blank() const;
    };

    void create();
    bool checkGroup(const Group& g);
    void clearPasswords();

    std::array<Group, 3> m_groups;
    QPushButton* m_create = nullptr;
    QPushButton* m_cancel = nullptr;
};

}  // namespace lekha::ui
