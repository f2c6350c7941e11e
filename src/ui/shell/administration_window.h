#pragma once

#include "engine/db/result.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lekha::ui {

// Administration (FRMADM): a "SUADM" or "ADM" user signs in once more, then creates an ordinary
// user or changes his own name and password. Each return to the window from another one asks
// for the sign-in again. The data deletes it carries stay hidden.
class AdministrationWindow : public QWidget {
    Q_OBJECT
public:
    explicit AdministrationWindow(QWidget* parent = nullptr);
    static AdministrationWindow* open();

    struct Controls {
        QLineEdit& name;              // Text1
        QLineEdit& password;          // Text2
        QLineEdit& newName;           // Text5
        QLineEdit& newPassword;       // Text3
        QLineEdit& confirmed;         // Text4
        QLineEdit& footer;            // TXTRPT
        QLabel& newNameLabel;         // Label3
        QLabel& newPasswordLabel;     // Label1
        QLabel& confirmedLabel;       // Label2
        QGroupBox& choose;            // Frame2
        QRadioButton& create;         // Option1
        QRadioButton& change;         // Option2
        QRadioButton& deleteData;     // Option3
        QGroupBox& monthFrame;        // Frame3
        QComboBox& month;             // MCOMBO
        QLineEdit& year;              // TXTYR
        QPushButton& save;            // Command1 "SAVE"
        QPushButton& exit;            // Command2 "EXIT"
        QPushButton& deletePay;       // Command3 "DELETE PAY"
        QPushButton& cleanData;       // Command4 "CLEAN DATA"
        QPushButton& deleteScheme;    // Command5 "DELETE SCHEME"
        QPushButton& deleteGroup;     // Command6 "DELETE GROUP"
        QPushButton& deleteVouchers;  // Command7 "DELE DEP &   REC"
    };
    Controls controls() const;

    void signIn();
    void save();

    // The hidden commands; each does its work only after a sign-in.
    void cleanData();
    void deletePay();
    void deleteSchemes();
    void deleteGroups();
    void deleteVouchers();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void signedOutLayout();
    void showEditing(bool shown);
    void optionCaptions();
    bool matchingCheck();
    bool passwordsMatch() const;
    void runHidden(const db::Result<void>& deleted, const QString& success = {});

    QLineEdit* m_name;           // Text1
    QLineEdit* m_password;       // Text2
    QLineEdit* m_newName;        // Text5
    QLineEdit* m_newPassword;    // Text3
    QLineEdit* m_confirmed;      // Text4
    QLineEdit* m_footer;         // TXTRPT
    QLabel* m_newNameLabel;      // Label3
    QLabel* m_newPasswordLabel;  // Label1
    QLabel* m_confirmedLabel;    // Label2
    QGroupBox* m_choose;         // Frame2
    QRadioButton* m_create;      // Option1
    QRadioButton* m_change;      // Option2
    QRadioButton* m_deleteData;  // Option3
    QGroupBox* m_monthFrame;     // Frame3
    QComboBox* m_month;
    QLineEdit* m_year;
    QPushButton* m_save;
    QPushButton* m_exit;
    QList<QPushButton*> m_deletes;  // Command3 to Command7

    bool m_signedIn = false;
    bool m_checking = false;
    // The window was left for another window of the program (not for one of its own messages).
    bool m_leftForOtherWindow = true;
    bool m_pressFailed = false;
    bool m_clickSpent = false;
};

}  // namespace lekha::ui
