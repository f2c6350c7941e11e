#pragma once

#include "engine/base/format.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document.h"
#include "engine/entry/entry_choices.h"
#include "engine/entry/one_box_frame.h"
#include "ui/entry/standing_refusal.h"
#include "ui/entry_parts/entry_layout.h"
#include "ui/kit/account_taker.h"
#include "ui/kit/master_hand_back.h"
#include "ui/kit/year_follower.h"

#include <QWidget>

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
class Grid;
class ItemGrid;
class PickBox;
class PickList;
class SerialFrame;
class SundryPanel;
class TypeBox;

// The entry window with one paid-amount box that five kinds share (the purchase, both returns
// and both stock journals), each by its frame: put together from the parts of the one entry
// design (type box, item grid, sundry panel, serial frame, the stored side) on the frame's
// kind. It owns its document. Enter leads through the date, the type and the party to the
// items; F2 leads from the items to the bill sundries and from there to the party bill number;
// Enter leads on to the payment mode and the amount paid, where Enter saves.
class OneBoxWindow : public QWidget,
                     public AccountTaker,
                     public MasterHandBack,
                     public YearFollower {
    Q_OBJECT
public:
    // The window's controls: those it shares with the sale window, the captions its kind's
    // frame words, the party bill number and the help.
    struct Controls : EntryControls {
        QLabel* numberCaption;     // Label1
        QLabel* typeCaption;       // Label22
        QLabel* deleteHelp;        // Label8, over the item grid
        QGroupBox* help;           // FRAME5
        QLineEdit* partyBill;      // TXTCHQDD, none on a kind without it
        QLabel* partyBillCaption;  // Label10, likewise
    };

    ~OneBoxWindow() override;

    Controls controls() const;

    const entry::Document& document() const { return m_doc; }
    // The kind's row of window values the window was made on.
    const entry::OneBoxFrame& kindFrame() const { return m_frame; }
    void setPrintOutput(print::PrintOutput* output);

    // The next bill: everything emptied but the date and the purchase type, the next number
    // drawn, the focus in the date box.
    void newDocument();

    // The reload on the window's own focus, which nothing runs (the window gets the focus on
    // every activation, and a reload there would replace the bill at each switch): while the
    // window shows a stored bill, the number box turns white and the bill its text names is
    // read again (EntryFlow::reload); else nothing changes.
    void reloadOnFocus();

    // AccountTaker: a new account from the account master opened with F3 from the supplier
    // box or list, where the kind's frame takes it back.
    void takeAccount(const masters::Account& account) override;
    // MasterHandBack: a new bill sundry from the sundry master opened with F3 in the sundries.
    QWidget* handBackWindow() override { return this; }
    void billSundrySaved(const QString& name) override;

    // YearFollower: the lists read again from the year picked, the document moved to it.
    bool mayLeaveYear() override;
    void followYear() override;

protected:
    // The window on the frame's kind.
    OneBoxWindow(const entry::OneBoxFrame& frame, QWidget* parent);
    // A stored document handed over by a drill-down, asked about first when unsaved; the window
    // then starts in the number box.
    void takeHandedOver(qint64 number);
    // Opened afresh from the menu: the number box reads its text as the kind's own again.
    void endHandOver();
    // Where the window's prints go: the one setPrintOutput gave, else the program's.
    print::PrintOutput& printOutput() const;
    // The tax summary's total (LBLTOT) and the amount paid (TXTPAYMENT), as the window shows
    // them.
    QString totalShown() const;
    QString paidShown() const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The kind's own Tab order, where it has one.
    void followTabOrder();

    // one_box_window.cpp: the frame, its life, Esc, totals
    void build();
    void load();
    // The pick lists of the working year: types, products, parties, payment modes and bill
    // sundries.
    void fillLists();
    void activated();
    // What the clearing for the next document empties of the window but for `keeps`; the
    // document is cleared.
    void clearFields(std::span<const entry::EntryField> keeps);
    bool quit();
    void hideOpenList();
    void goItems();
    void leaveItems();
    void recalculate();
    void showDocument(bool stored);
    bool escape(QWidget* w);

    // one_box_header.cpp: number, date, type, party, code box, address lines
    void wireHeader();
    // A type taken: the tax headings follow it unless `headingsFollow` is false.
    void takeType(const QString& name, bool headingsFollow);
    bool supplierKey(QKeyEvent* key);
    void supplierEnter();
    // False when no account has the name; true when one was taken, and when the accounts cannot
    // be read (told; the party stays as it was).
    bool takeSupplier(const QString& listEntry, const QString& typed);
    void showSupplier();
    // The party the name box shows, as the save takes it; false when the accounts cannot be
    // read (told).
    bool takeShownSupplier();
    void othersChosen();
    // What TXTCODE holds by the kind: an order's number, else a party's code.
    entry::EntryField codeField() const;
    // A box of the header emptied: the party with its address lines and mobile number.
    void clearBox(entry::EntryField box);
    // The focus into a header box, as the entry flow leads.
    void codeEnter();
    void codeEnterManual();  // TXTCODE with "Manual": a student's admission number
    void openAccountMaster();

    // one_box_payment.cpp: party bill number, payment mode, payment, dues
    void wirePayment();
    bool paymentKey(QWidget* w, QKeyEvent* key);
    void enterPayment();
    void paymentModeEnter();
    // Enter on the list's highlighted entry; the list stays as it was after a miss in the box.
    void takePaymentMode(const QString& entry, bool fromList = true);
    void paymentEnter();
    void showPayment();
    // The stored payment in whole rupees, in `form`; nothing below 0.
    void showStoredPaid(format::GroupedForm form);

    bool active() const;
    bool takesOrders() const;
    bool takeFixedParty(const QString& entry);
    // A name that is no account, the address lines and the party details kept as they were.
    void takeNameAlone(const QString& name);

    const entry::OneBoxFrame& m_frame;
    const entry::DocKind& m_kind;
    const char* m_caller;
    // The flow with the document on the screen, made first: the grids and boxes edit it.
    DocumentHost* m_host;
    entry::Document& m_doc;
    ItemGrid* m_itemGrid = nullptr;
    SundryPanel* m_sundries = nullptr;
    SerialFrame* m_serials = nullptr;
    TypeBox* m_typeBox = nullptr;
    bool m_typeOrPayModeListOpened = false;  // the type and payment-mode boxes' shared mark
    int m_matchedRow = 0;  // the row the last match selected, where the boxes share it
    // Whether the last character typed into the supplier, product or sundry search found an
    // entry (the payment-mode box's own search leaves it), and whether the character being
    // typed into a pick box has matched.
    bool m_lastSearchFound = false;
    bool m_typedMatched = false;
    bool m_closing = false;
    StandingRefusal m_refusal;

    QLineEdit* m_billNo = nullptr;      // txtkot
    QLabel* m_numberCaption = nullptr;  // Label1
    DateBox* m_date = nullptr;          // txtdt
    QLineEdit* m_code = nullptr;        // TXTCODE
    QLineEdit* m_type = nullptr;        // txtclp
    QLabel* m_typeCaption = nullptr;    // Label22
    QLineEdit* m_name = nullptr;        // TXTNAME
    PickBox* m_suppliers = nullptr;     // wlist
    QLineEdit* m_address[3] = {};       // TXTAD1, TXtad2, Txtad3
    QRadioButton* m_account = nullptr;  // Option3
    QRadioButton* m_others = nullptr;   // Option4
    ItemArea m_itemArea{};
    TaxSummary m_summary{};
    SundryArea m_sundryArea{};
    Grid* m_items = nullptr;            // MF2
    QRadioButton* m_barcode = nullptr;  // Option1
    QLineEdit* m_partyBill = nullptr;   // TXTCHQDD; none on a frame without it
    QLineEdit* m_mobile = nullptr;      // TXT_MOB; none on a frame without a message box
    QLineEdit* m_message = nullptr;     // TXT_MSG
    QPushButton* m_send = nullptr;      // SEND
    QPushButton* m_clearSms = nullptr;  // cmd_clear
    QPushButton* m_reprint = nullptr;   // CMDRP
    QPushButton* m_delete = nullptr;    // Command5
    QLineEdit* m_payMode = nullptr;     // TXTPAYMOD
    PickBox* m_payModes = nullptr;      // tlist
    QLineEdit* m_paid = nullptr;        // TXTPAYMENT
    QLineEdit* m_dues = nullptr;        // TXTDUES
    QString m_payAccount;               // the cash or bank account taken, empty when none
    QString m_payGroup;                 // its group
    // What the controls above were laid out with, and the captions the kind's frame words.
    PartyArea m_party{};
    SmsBoxes m_sms{};                      // none on a frame without a message box
    QLabel* m_deleteHelp = nullptr;        // Label8
    QGroupBox* m_help = nullptr;           // FRAME5
    QLabel* m_partyBillCaption = nullptr;  // Label10, none on a frame without TXTCHQDD
};

}  // namespace lekha::ui
