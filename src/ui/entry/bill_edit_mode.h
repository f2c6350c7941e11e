#pragma once

#include "engine/entry/bill_edit.h"
#include "engine/entry/document.h"
#include "engine/entry/entry_choices.h"
#include "ui/kit/account_taker.h"
#include "ui/kit/year_follower.h"

#include <QWidget>

#include <array>

class QCloseEvent;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace lekha::print {
class PrintOutput;
}

namespace lekha::ui {

class BillEditGrid;
class DateBox;
class DocumentHost;
class Grid;
class PickBox;
class PickList;

// The bill edit windows a register opens for a listed bill (FRMPURN "PURCHASE", FRMSRRN
// "SALE RETURN", FRMPRRN "PURCHASE RETURN"): one window configured by its edit mode's row. It
// owns its bill. Enter leads through the number, the date, the code and the party to the
// six-column grid; F2 leads to the footer (discount, "VAT %", freight, party bill number and
// date; the sales return's "BANK" is reached by Tab or a click), Enter on to the payment mode and
// the payment, where Enter saves. REPRINT prints the stored bill; Esc closes without a question.
// A mode that shows the form's commands has TOTAL, which fills TXTTOT and txtnet, and EXIT, which
// closes as Esc does.
class BillEditWindow : public QWidget, public AccountTaker, public YearFollower {
    Q_OBJECT
public:
    explicit BillEditWindow(const entry::EditMode& mode, QWidget* parent = nullptr);
    ~BillEditWindow() override;

    // The mode's one window for a new bill, or the open one brought forward.
    static BillEditWindow* open(const entry::EditMode& mode);

    // The footer's controls and their captions, each where the mode's places put it.
    struct Footer {
        QLabel* totalCaption = nullptr;     // Label5 "TOTAL"
        QLabel* total = nullptr;            // lbltot
        QLabel* discountCaption = nullptr;  // Label6 "Disc %"
        QLineEdit* discount = nullptr;      // TXTDISP
        QLabel* discountAmount = nullptr;   // LBLDISAMT
        QLabel* vatCaption = nullptr;       // Label7 "VAT %"
        QLineEdit* vat = nullptr;           // TXTTXP
        QLabel* vatAmount = nullptr;        // LBLSVAMT
        QLabel* cstLine = nullptr;          // LBLCST, on a mode that shows its tax lines
        QLabel* freightCaption = nullptr;   // Label14 "FREIGHT"
        QLineEdit* freightSign = nullptr;   // TXTFRPM
        QLineEdit* freight = nullptr;       // TXTFREIGHT
        QLabel* vatLine = nullptr;          // LBLVAT, likewise
        QLabel* netCaption = nullptr;       // Label20 "NET AMOUNT"
        QLabel* net = nullptr;              // LBLNETAMT
        QLabel* chequeCaption = nullptr;    // Label10, the mode's caption
        QLineEdit* cheque = nullptr;        // TXTCHQDD
        QLabel* bankCaption = nullptr;      // Label13 "BANK"
        QLineEdit* bank = nullptr;          // TXTBANK, shown on a mode with its bank box
        QLabel* bankDateCaption = nullptr;  // Label16 "DATE"
        QLineEdit* bankDate = nullptr;      // TXTBKDT
        QLabel* payModeCaption = nullptr;   // Label18 "PAYMENT MODE"
        QLineEdit* payMode = nullptr;       // TXTPAYMOD
        QWidget* payModes = nullptr;        // tlist, its list
        QLabel* paidCaption = nullptr;      // Label8, on a mode with a payment caption
        QLineEdit* paid = nullptr;          // TXTPAYMENT
        QLabel* duesCaption = nullptr;      // Label21 "DUES AMOUNT"
        QLineEdit* dues = nullptr;          // TXTDUES
        QLabel* tableCaption = nullptr;     // Label3 "TABLE NO", never shown
        QLineEdit* table = nullptr;         // TXTTBL, never shown
        QPushButton* reprint = nullptr;     // CMDRP
    };

    // The window's controls, each as the window made it: the footer's where the mode puts it.
    struct Controls {
        QLineEdit* number;                  // txtkot
        DateBox* date;                      // txtdt
        QLineEdit* typedDate;               // TXTRDTW, never shown
        QLineEdit* code;                    // TXTCODE
        QGroupBox* codeFrom;                // Frame3
        QRadioButton* account;              // Option3
        QRadioButton* others;               // Option4 "Student"
        QGroupBox* selection;               // Frame2
        QRadioButton* barcode;              // Option1
        QRadioButton* manual;               // Option2
        QLineEdit* course;                  // txtclp
        PickList* courses;                  // LIST2
        QLineEdit* name;                    // TXTNAME
        PickList* names;                    // wlist
        std::array<QLineEdit*, 3> address;  // TXTAD1, TXtad2, Txtad3
        Grid* items;                        // MF2
        QLineEdit* editor;                  // Text2, over the current cell
        QListWidget* products;              // List1
        Footer footer;                      // under the grid
        PickList* payModes;                 // tlist
        QPushButton* total;                 // Command6 "TOTAL"
        QLineEdit* net;                     // txtnet
        QLabel* netCaption;                 // Label15 "Net Amount"
        QLineEdit* tot;                     // TXTTOT
        QPushButton* cancel;                // Command2
        QPushButton* exit;                  // Command4
        QPushButton* remove;                // Command5
    };

    const entry::Document& document() const { return m_doc; }
    const entry::EditMode& mode() const { return m_mode; }
    Controls controls() const;
    void setPrintOutput(print::PrintOutput* output);

    // A register's hand-over: the stored bill `number` shown (asked first when the bill on
    // screen has unsaved changes), the focus in the number box.
    void takeHandedOver(qint64 number);
    // After a save: everything emptied but the date ("VAT %" too), the next number drawn, the
    // focus in the date box.
    void newDocument();

    // PRT, the simple print, which no key or button offers: the stored bill of the number box
    // straight to the printer (print::printEditedSlip). A reprint pending (`REPRINT_FLAG`) then
    // empties the window for the next bill, as after a save, and is done, whether or not the
    // print went.
    void PRT(bool& REPRINT_FLAG);

    // The sales return's reload on the window's own focus, which no key or button reaches:
    // while a sale bill is held in the sale window (`ACTIVE_SALE`), the sale bill of the number
    // box is shown in the window's bill (entry::reloadSaleBill), its figures worked out, and
    // the flag is cleared. A box without a number above 0 only turns white; a number no sale
    // bill has is told. A mode without the reload does nothing.
    void reloadSaleBill(bool& ACTIVE_SALE);

    // AccountTaker: the account master's new account, for the party or the payment mode.
    void takeAccount(const masters::Account& account) override;

    // YearFollower: the lists read again from the year picked, the bill moved to it.
    bool mayLeaveYear() override;
    void followYear() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    enum class AccountFor { Party, Payment };

    void build();
    void wire();
    void load();
    // The pick lists of the working year: products, payment modes, parties and courses.
    void fillLists();
    void activated();
    // A new bill whose "VAT %" is `vatPercent`, the grid's cursor on row `gridRow`; the flow
    // draws its number.
    void clearForNewBill(double vatPercent, int gridRow = 1);
    // The window emptied for the next bill, which the flow numbers.
    void clearForNext();
    void showDocument(int gridRow = 1);
    void showParty();
    void showFooter();
    // The footer worked out from its boxes, as leaving a figure box or the payment does.
    void workedOut();
    // A footer box left, by Enter or otherwise.
    void footerLeft(QLineEdit* box);
    void lineChanged();
    void readFooter();
    void goItems();
    // The focus into a header box the flow sends it to.
    // Up and F2 in the name box, which are its list's.
    bool partyKey(QKeyEvent* key);
    bool footerKey(QWidget* w, QKeyEvent* key);
    void codeEnter();
    void selectionClicked(bool manual);
    void courseTaken(const QString& course);
    void partyEnter();
    // False when no account has the name (the bill's party is then the name typed); true when
    // one was taken, and when the accounts cannot be read (told; the party stays as it was).
    // From the list, an account found by the typed name only keeps the list and the focus.
    enum class PartyFrom { Box, List };
    bool takeParty(const QString& listEntry, const QString& typed, PartyFrom from = PartyFrom::Box);
    void takePaymentMode(const QString& entry);
    void paymentEnter();
    void openAccountMaster(AccountFor forWhat);

    const entry::EditMode& m_mode;
    const entry::DocKind& m_kind;
    // The flow with the document on the screen, made first: the grids and boxes edit it.
    DocumentHost* m_host;
    entry::Document& m_doc;
    BillEditGrid* m_grid = nullptr;
    AccountFor m_accountFor = AccountFor::Party;
    bool m_courseListOpened = false;  // FLAGWP: Enter in the empty course box opened its list
    bool m_closing = false;
    bool m_listPicked = false;  // a party or course was taken from its list
    int m_matchedRow = 0;       // the entry the typing in any of the window's lists matched last
    int m_gridRow = 1;          // GRID_ROW: the row F2 left
    QString m_payAccount;
    QString m_payGroup;

    QLineEdit* m_billNo = nullptr;      // txtkot
    DateBox* m_date = nullptr;          // txtdt
    QLineEdit* m_typedDate = nullptr;   // TXTRDTW, never shown
    QLineEdit* m_code = nullptr;        // TXTCODE
    QGroupBox* m_codeFrom = nullptr;    // Frame3
    QRadioButton* m_account = nullptr;  // Option3
    QRadioButton* m_others = nullptr;   // Option4
    QGroupBox* m_selection = nullptr;   // Frame2
    QRadioButton* m_barcode = nullptr;  // Option1: the code is an account's name
    QRadioButton* m_manual = nullptr;   // Option2: the code is a student's admission number
    QLineEdit* m_course = nullptr;      // txtclp: the bill's class, a course (DCLASS)
    PickBox* m_courses = nullptr;       // List2
    QLineEdit* m_name = nullptr;        // TXTNAME
    PickBox* m_parties = nullptr;       // wlist
    QLineEdit* m_address[3] = {};       // TXTAD1, TXtad2, Txtad3
    PickBox* m_payModes = nullptr;      // tlist
    Footer m_footer;
    QPushButton* m_totalButton = nullptr;  // Command6 "TOTAL"
    QLineEdit* m_netBox = nullptr;         // txtnet, beside "Net Amount"
    QLabel* m_netCaption = nullptr;        // Label15
    QLineEdit* m_totBox = nullptr;         // TXTTOT
    QPushButton* m_cancel = nullptr;       // Command2, which the form gives no work
    QPushButton* m_exit = nullptr;         // Command4
    QPushButton* m_delete = nullptr;       // Command5, which the form gives no work
};

}  // namespace lekha::ui
