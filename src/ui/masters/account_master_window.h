#pragma once

#include "engine/masters/account_entry.h"
#include "engine/masters/account_hand_back.h"
#include "ui/kit/master_hand_back.h"

#include <QPointer>
#include <QWidget>

#include <map>
#include <optional>

class QFocusEvent;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lekha::ui {

class AccountTaker;
class PickBox;

// ACCOUNT MASTER: creates and changes the working year's accounts. Opened on an account's name
// it loads that account for change; otherwise it takes a new one. The window remembers which
// account it loaded and saves, renames and carries only that one, whatever a list or a search
// names later.
class AccountMasterWindow : public QWidget, public MasterHandBack {
    Q_OBJECT
public:
    explicit AccountMasterWindow(const QString& accountName = {}, QWidget* parent = nullptr);
    ~AccountMasterWindow() override;

    // Shows the one window on the account of that name (none: a new account), or brings the
    // open one forward without reloading it.
    static AccountMasterWindow* open(const QString& accountName = {});
    // The same for a window that wants the saved account back (F3 in its box): `caller` says
    // what its boxes take.
    static AccountMasterWindow* openFor(AccountTaker* taker, QWidget* takerWindow,
                                        masters::AccountCaller caller);
    // Shows the window as open() does and ends what an earlier F3 waits for: the account saved
    // next stays here (the configuration's party boxes take none back).
    static AccountMasterWindow* openUnasked(const QString& accountName = {});
    // What the window that waits for the account saved next takes of it, as its F3 named it;
    // none when no window waits by its F3's caller or the one that asked has closed.
    std::optional<masters::AccountCaller> waitingCaller() const;
    // The district master that F3 opened hands a new district back to the list's end.
    QWidget* handBackWindow() override { return this; }
    void districtSaved(const QString& name) override;

    // The account loaded for change, exactly as stored; empty for a new account.
    const QString& loadedName() const { return m_loadedName; }

    // The window's controls, by what they hold.
    struct Controls {
        QLineEdit& name;          // TXTCNAME
        QLineEdit& code;          // TXTCODE
        QLineEdit& group;         // TXTGROUP
        PickBox& groups;          // its list, List1
        QLineEdit& opening;       // TXTOPBAL
        QLineEdit& drCr;          // TXTDC
        QLineEdit& productGroup;  // TXT_P_GROUP
        PickBox& productGroups;   // its list, GLIST
        QLineEdit& address1;      // TXTAD1
        QLineEdit& address2;      // TXTAD2
        QLineEdit& district;      // TXTAD3
        PickBox& districts;       // its list, LIST2
        QLineEdit& state;         // TXTAD4
        QLineEdit& telephone;     // TXTTEL
        QLineEdit& fax;           // TXTFAX
        QLineEdit& mobile;        // TXTMOBILE
        QLineEdit& email;         // TXTEMAIL
        QLineEdit& contact;       // TXTCP
        QLineEdit& pan;           // TXTIT
        QLineEdit& gstin;         // TXTLST
        QLineEdit& dlNo;          // TXTCST
        QLineEdit& stateCode;     // TXTTIN
        QLineEdit& entryType;     // TXTETY
        QLineEdit& studentBound;  // Text1
        QPushButton& save;        // Command1 "SAVE"
        QPushButton& quit;        // Command3 "QUIT"
        QPushButton& remove;      // Command7 "DELETE"
        QPushButton& schedule;    // Command6 "SHEDULE"
    };
    Controls controls() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Nav {
        QWidget* up = nullptr;
        QWidget* down = nullptr;
        QWidget* enter = nullptr;
    };

    void build();
    QLineEdit* addBox(QWidget* frame, const char* name);
    void wireKeys();
    void load(const QString& accountName);
    void clearFields();
    void showEntry(const masters::AccountEntry& e);
    masters::AccountEntry collect() const;
    void lockFixed(bool fixed);
    bool quitAsked();  // ES_CALL2; true when the window closed
    void go(QWidget* target);

    bool boxKey(QLineEdit* box, QKeyEvent* key);
    bool focusOut(QWidget* w, QFocusEvent* event);
    bool focusIn(QWidget* w, QFocusEvent* event);
    bool userMove(const QFocusEvent* event) const;

    // the name box
    void nameEnter();
    void nameCheck();

    // the group, Dr/Cr, district and product-group boxes
    void wirePicks();
    void groupEnter();
    void groupListEnter();
    void groupLeft();
    bool takeGroup(const QString& name);
    void drCrKey(QKeyEvent* key);
    void districtEnter();
    void districtListEnter();
    bool takeDistrict();
    void productGroupEnter();
    void productGroupListEnter();
    bool takeProductGroup();

    // the buttons
    void save();
    void handBack(const masters::Account& saved);
    void deleteAccount();
    void schedule();
    void createNew();
    void updateOpeningZero();
    void updateCodes();
    void deleteStudents();

    QGroupBox* m_general;
    QGroupBox* m_address;
    std::map<QString, QLineEdit*> m_boxes;
    QLineEdit* m_name;
    QLineEdit* m_code;
    QLineEdit* m_group;
    QLineEdit* m_opBal;
    QLineEdit* m_drCr;
    QLineEdit* m_ad1;
    QLineEdit* m_ad2;
    QLineEdit* m_district;
    QLineEdit* m_state;
    QLineEdit* m_tel;
    QLineEdit* m_fax;
    QLineEdit* m_mobile;
    QLineEdit* m_email;
    QLineEdit* m_contact;
    QLineEdit* m_pan;
    QLineEdit* m_gstin;
    QLineEdit* m_dlNo;
    QLineEdit* m_stateCode;
    QLineEdit* m_productGroup;
    QLineEdit* m_entryTy;
    QLineEdit* m_studentBound;
    PickBox* m_groups = nullptr;
    PickBox* m_districts = nullptr;
    PickBox* m_productGroups = nullptr;
    QPushButton* m_save;
    QPushButton* m_quit;
    QPushButton* m_delete;
    QPushButton* m_schedule;
    std::map<QWidget*, Nav> m_nav;

    QString m_loadedName;
    QString m_primaryGroup;
    QString m_entryMark = QStringLiteral(" ");
    QPointer<QWidget> m_taker;
    std::optional<masters::AccountCaller> m_caller;  // none: no window waits for the account
    QString m_drCrKey;  // the side the Dr/Cr box shows: its group's or the one typed
    bool m_upFromGroup = false;
    bool m_closing = false;
};

}  // namespace lekha::ui
