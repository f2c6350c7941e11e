#pragma once

#include "engine/registers/register_params.h"

#include <QWidget>

#include <map>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lekha::ui {

class DateBox;
class PickBox;
class PickList;

// The SALE REGISTER hub (frmreg): the period, the report type, a party, an item and a number
// of days that its registers, summaries and lists read while it is open (openLoaded()); its
// buttons open those windows. Behind F10 in the first date box and the
// administrator's password it edits the RPT row and clears the restaurant's bills.
class RegisterHubWindow : public QWidget {
    Q_OBJECT
public:
    struct Controls {
        DateBox& start;                // txtdt1
        DateBox& end;                  // TXTDT2
        QLineEdit& days;               // TXT_DAYS
        QLineEdit& typedDate;          // TXTRDTW, shown over a date box
        QRadioButton& sale;            // Option1
        QRadioButton& purchase;        // Option7
        QRadioButton& saleReturn;      // Option5
        QRadioButton& purchaseReturn;  // Option6
        QRadioButton& stockIn;         // Option3
        QRadioButton& stockOut;        // Option4
        QRadioButton& partyWiseSale;   // Option2, never shown
        QLineEdit& party;              // Rtxtname
        PickList& parties;             // its list, RLIST
        QLineEdit& item;               // ITNAME
        PickList& items;               // its list, ITLIST
        QPushButton& billDetails;      // Command5
        QPushButton& hsn;              // CMD_HSN
        QPushButton& itemSummary;      // Command1
        QPushButton& outstanding;      // Command6
        QPushButton& payments;         // Command8
        QPushButton& partyItems;       // Command9
        QPushButton& exit;             // Command2
        QPushButton& graph;            // Command7
        QPushButton& voucherList;      // CMD_LIST
        QPushButton& itemDetails;      // ITCAL
        QGroupBox& admin;              // Frame3, behind F10 and the password
        QLineEdit& password;           // TXTPASS
        QLineEdit& vat;                // TXTVAT
        QPushButton& update;           // Command3
        QLineEdit& discount;           // TXTDIS
        QPushButton& clear;            // Command4
    };

    explicit RegisterHubWindow(QWidget* parent = nullptr);
    ~RegisterHubWindow() override;

    static RegisterHubWindow* open();
    static RegisterHubWindow* find();
    // The hub whose load has run and which has not closed yet; none otherwise.
    static const RegisterHubWindow* openLoaded();

    registers::RegisterParams params() const;
    Controls controls() const;

    // Administration: the password test, UPDATE and CLEAR DATA.
    void testPassword();
    void update();
    void clearData();

    // ITST, the item stock statement (no button offers it): every product's purchases and
    // sales of the hub's period, scaled by its discount box, on the stock statement's preview.
    void ITST();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void wirePicks();
    void wireKeys();
    void load();
    void unload();
    void enterInParty();
    void enterInItem();
    // The first Enter on the hub's empty `pick` shows its list on the first entry: true.
    bool openOnFirstEnter(PickBox* pick);
    void showAdministration(bool open);
    // Enter in the typed-date overlay TXTRDTW: its text as typed into the date box it lies over.
    void typedDateEnter();

    QGroupBox* m_frame = nullptr;  // REPORT TYPE
    DateBox* m_start;
    DateBox* m_end;
    QLineEdit* m_typedDate;  // TXTRDTW
    QLineEdit* m_days;
    std::map<QRadioButton*, registers::ReportType> m_options;
    QRadioButton* m_sale = nullptr;  // Option1, chosen at the load
    QRadioButton* m_purchase = nullptr;
    QRadioButton* m_saleReturn = nullptr;
    QRadioButton* m_purchaseReturn = nullptr;
    QRadioButton* m_stockIn = nullptr;
    QRadioButton* m_stockOut = nullptr;
    QRadioButton* m_partyWiseSale = nullptr;
    QLineEdit* m_party;
    PickBox* m_partyPick;
    QLineEdit* m_item;
    PickBox* m_itemPick;
    QPushButton* m_billDetails = nullptr;
    QPushButton* m_hsn = nullptr;
    QPushButton* m_itemSummary = nullptr;
    QPushButton* m_outstanding = nullptr;
    QPushButton* m_payments = nullptr;
    QPushButton* m_partyItems = nullptr;
    QPushButton* m_exit = nullptr;
    QPushButton* m_graph = nullptr;
    QPushButton* m_voucherList = nullptr;
    QPushButton* m_itemDetails = nullptr;
    std::vector<QPushButton*> m_escCloses;  // Command5, Command1 and Command2
    QGroupBox* m_admin;
    QLineEdit* m_password;
    QLineEdit* m_vat;
    QLabel* m_vatLabel;
    QPushButton* m_update;
    QLineEdit* m_discount;
    QPushButton* m_clear;
};

}  // namespace lekha::ui
