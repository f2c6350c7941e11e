#pragma once

#include "engine/dialogs/report_caller.h"

#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace lekha::ui {

class DateBox;
class PickBox;

// The ledger options: an account, a period and (for the menu's ledger) which postings count.
// One window, two ways: the menu's "Report Option" (FRMRPL, names matched anywhere, the report
// its command asks for decides what OK opens) and the sale entry's party-ledger options
// (FRMBL_RPL, the bill's customer proposed, names matched from their start, OK opens the party
// ledger). OK checks the period before anything opens.
class LedgerOptionsWindow : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Report, Party };

    // The window's controls, by what they hold.
    struct Controls {
        QLineEdit& account;         // TXTNAME
        PickBox& accounts;          // its list, wlist
        DateBox& start;             // txtdt1
        DateBox& end;               // TXTDT2
        QLineEdit* calculation;     // TXT_C_TY, the menu's options only
        QListWidget* calculations;  // LIST_C, its list
        QPushButton& ok;            // Command1 "OK"
        QLineEdit& typedDate;       // TXTRDTW, shown over a date box
    };

    explicit LedgerOptionsWindow(Mode mode, std::optional<dialogs::ReportCaller> asked = {},
                                 QWidget* parent = nullptr);

    // `report`: the ledger OK opens (the account ledger or the ledger with items); an open
    // window asked for another report opens that one from then on.
    static LedgerOptionsWindow* open(Mode mode,
                                     std::optional<dialogs::ReportCaller> report = std::nullopt);
    static LedgerOptionsWindow* find(Mode mode);
    static QString windowName(Mode mode);

    // What a ledger reads of the options: the open window's boxes, or those a fresh window
    // would propose (the working year and "BOTH").
    struct Choice {
        QString account;
        QString fromText;
        QString toText;
        QString calculation;
    };
    static Choice choice(Mode mode);
    Choice current() const;
    Controls controls() const;

    void ok();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enterInAccount();
    void pickCalculation();

    Mode m_mode;
    std::optional<dialogs::ReportCaller> m_report;
    // The typed-date overlay's texts: the digits typed, the last date taken.
    QString m_typedDate;
    QString m_typedLastDate;
    QLineEdit* m_account;
    PickBox* m_pick;
    DateBox* m_start;
    DateBox* m_end;
    QLineEdit* m_calculation = nullptr;
    QListWidget* m_calculations = nullptr;
    QPushButton* m_ok;
    QLineEdit* m_typedDateBox;  // TXTRDTW
};

}  // namespace lekha::ui
