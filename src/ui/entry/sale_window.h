#pragma once

#include "engine/entry/document.h"
#include "engine/entry/entry_choices.h"
#include "engine/entry/grid_editing.h"
#include "engine/entry/payment_keys.h"
#include "ui/entry/standing_refusal.h"
#include "ui/entry_parts/entry_layout.h"
#include "ui/kit/account_taker.h"
#include "ui/kit/master_hand_back.h"
#include "ui/kit/year_follower.h"

#include <QWidget>

#include <optional>
#include <span>

class QCloseEvent;
class QFocusEvent;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lekha::print {
class PrintOutput;
}

namespace lekha::ui {

class DateBox;
class DocumentHost;
class SerialFrame;
class SundryPanel;
class TypeBox;
class Grid;
class ItemGrid;
class PickBox;
class PickList;

// SALE ENTRY: the window a sale bill is typed in. It owns its bill (a Document): the header,
// the customer, the item lines, the bill sundries and the payment modes the grids show, and
// the totals the core works out from them. Two open entry windows share nothing of their
// bills. Enter leads through the header to the item grid; F2 leads from the items to the
// bill sundries (when the settings use them), on to the payment modes, and saves from there.
class SaleWindow : public QWidget, public AccountTaker, public MasterHandBack, public YearFollower {
    Q_OBJECT
public:
    // The window's controls: those it shares with the one-payment-box window, the customer's
    // dues and the payment grid.
    struct Controls : EntryControls {
        QLineEdit* dueAmount;   // TXTDUE_AMT
        QLineEdit* dueSide;     // TXTDRCR
        Grid* payments;         // MF10
        QLineEdit* paymentBox;  // TEXT10
        QLabel* payTotal;       // LBL_PAY_TOT
    };

    explicit SaleWindow(QWidget* parent = nullptr);
    ~SaleWindow() override;

    Controls controls() const;

    // Shows the one window for a new bill, or brings the open one forward with its bill.
    static SaleWindow* open();
    // The window with the stored bill `number` (a list's or a ledger's drill-down); the bill
    // on screen is asked about first when it has unsaved changes.
    static SaleWindow* open(qint64 number);

    const entry::Document& document() const { return m_doc; }

    // The next bill: the window cleared (the date and the bill information stay), the next
    // number drawn, the focus in the date box.
    void newDocument();
    // Before a saved bill is loaded back: the entry part emptied, the number kept.
    void clearForRecall();
    // F2 from the item grid: on to the bill sundries, or to the payment modes when the
    // settings leave the sundries out.
    void leaveItems();
    // The serial frame for the line of item-grid row `row`, typing starting with `first`.
    void openSerials(int row, QChar first);
    // BILL_NO_UNLOCK: the bill-number box enabled with the focus, and from then on leaving the
    // date box leads back to it (flagbk), for a bill number typed by hand.
    void BILL_NO_UNLOCK();
    // Where the save's print and REPRINT go (the program's printer and preview by default).
    void setPrintOutput(print::PrintOutput* output);

    // A new account saved in the account master opened with F3 from the customer box, its
    // list or the payment list.
    void takeAccount(const masters::Account& account) override;
    // A new bill sundry saved in the sundry master opened with F3 from the sundry grid.
    QWidget* handBackWindow() override { return this; }
    void billSundrySaved(const QString& name) override;

    // YearFollower: the lists read again from the year picked, the bill moved to it.
    bool mayLeaveYear() override;
    void followYear() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    enum class AccountFor { Customer, Payment };

    // sale_window.cpp: the frame, its life and the Esc handling
    void build();
    void buildHeader();
    void buildCustomer();
    void buildItems();
    void buildTotals();
    void buildSundries();
    void buildPayments();
    void buildButtonsAndHelp();
    void load();
    // The pick lists of the working year: sale types, products, payment modes, customers and
    // bill sundries.
    void fillLists();
    void activated();
    // What the clearing for the next bill empties of the window but for `keeps`; the bill is
    // cleared.
    void clearFields(std::span<const entry::EntryField> keeps);
    void clearEntry(const QColor& firstEmptyItem);  // what both clearings empty
    void clearItemGrid(const QColor& firstEmpty);
    bool quit();  // ES_CALL2; true when the window closed
    void hideOpenList();
    void goItems();
    void recalculate();
    void showTotals();
    bool windowKey(QWidget* w, QKeyEvent* key);

    // sale_header.cpp: bill number, date, sale type, customer
    void wireHeader();
    void takeSaleType(const QString& name);
    bool customerKey(QKeyEvent* key);
    void customerEnter();
    void customerFromList();
    void customerListKey();
    bool takeCustomer(const QString& listEntry, const QString& typed, bool fromList);
    void showCustomer();
    void previousBalance();
    void afterCustomer();
    void othersChosen();
    // A box of the header emptied, with what follows it (the customer's address lines,
    // mobile number and balance).
    void clearBox(entry::EntryField box);
    // The focus into a header box, as the entry flow leads.
    // The bill information over the items where the settings show it.
    bool opensBillInformation();
    void openAccountMaster(AccountFor forWhat);

    // sale_payments.cpp
    void wirePayments();
    bool paymentKey(entry::EditPlace where, QKeyEvent* key);
    void paymentCommand(const entry::EditCommand& command);
    void pickPayment(int row, const QString& first, const QString& second);
    void takePaymentAmount(int row, const QString& text);
    void showPayments();
    void showPaymentEditing();
    void requestSave();

    // sale_document.cpp: the whole document drawn again after a recall (`stored`) or an order
    void showDocument(bool stored);

    // Both grid editings: the box over the current cell, the list under it.

    // The flow with the document on the screen, made first: the grids and boxes edit it.
    DocumentHost* m_host;
    entry::Document& m_doc;
    SerialFrame* m_serials = nullptr;
    SundryPanel* m_sundryPanel = nullptr;
    entry::PaymentKeys m_paymentKeys;
    StandingRefusal m_refusal;
    AccountFor m_accountFor = AccountFor::Customer;
    bool m_closing = false;
    int m_itemRow = 1;  // the item grid's remembered row and column
    int m_itemCol = 1;
    int m_matchedRow = 0;  // the entry the typing in any of the window's lists matched last

    // header
    QLineEdit* m_billNo = nullptr;    // txtkot
    DateBox* m_date = nullptr;        // txtdt
    QLineEdit* m_orderNo = nullptr;   // TXTCODE
    QLineEdit* m_saleType = nullptr;  // txtclp
    TypeBox* m_typeBox = nullptr;
    PickBox* m_saleTypes = nullptr;  // List2
    // customer
    PartyArea m_party{};
    QLineEdit* m_name = nullptr;        // TXTNAME
    PickBox* m_customers = nullptr;     // wlist
    QLineEdit* m_address[3] = {};       // TXTAD1, TXtad2, Txtad3
    QRadioButton* m_account = nullptr;  // Option3
    QRadioButton* m_others = nullptr;   // Option4
    QLineEdit* m_dueAmount = nullptr;   // TXTDUE_AMT
    QLineEdit* m_dueSide = nullptr;     // TXTDRCR
    SmsBoxes m_sms{};
    QLineEdit* m_message = nullptr;     // TXT_MSG
    QLineEdit* m_mobile = nullptr;      // TXT_MOB
    QPushButton* m_send = nullptr;      // SEND
    QPushButton* m_clearSms = nullptr;  // cmd_clear
    QPushButton* m_reprint = nullptr;   // CMDRP
    QPushButton* m_delete = nullptr;    // Command5
    // items
    ItemArea m_itemArea{};
    ItemGrid* m_itemGrid = nullptr;     // the item lines' keys and dialogs
    Grid* m_items = nullptr;            // MF2
    PickList* m_products = nullptr;     // List1
    QRadioButton* m_barcode = nullptr;  // Option1
    // totals
    TaxSummary m_summary{};
    QLabel* m_taxFirst = nullptr;   // Label6
    QLabel* m_taxSecond = nullptr;  // Label4(1)
    // sundries
    SundryArea m_sundryArea{};
    Grid* m_sundries = nullptr;        // MF6
    QLineEdit* m_sundryBox = nullptr;  // TEXT6
    PickList* m_sundryList = nullptr;  // SUNDLIST
    // payments
    Grid* m_payments = nullptr;         // MF10
    QLineEdit* m_paymentBox = nullptr;  // TEXT10
    PickList* m_paymentList = nullptr;  // tlist
    QLineEdit* m_payModes = nullptr;    // TXTPAYMOD
    QLineEdit* m_paid = nullptr;        // TXTPAYMENT
    QLineEdit* m_dues = nullptr;        // TXTDUES
    QLabel* m_payTotal = nullptr;       // LBL_PAY_TOT
};

}  // namespace lekha::ui
