#pragma once

#include "engine/entry/entry_flow.h"
#include "engine/vouchers/voucher.h"
#include "engine/vouchers/voucher_look.h"
#include "engine/vouchers/voucher_store.h"
#include "print/fills/sale_bill_print.h"
#include "ui/kit/account_taker.h"
#include "ui/kit/year_follower.h"
#include "ui/vouchers/voucher_grid.h"

#include <QWidget>

#include <optional>
#include <vector>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lekha::ui {

class DateBox;
class Grid;
class PickBox;
class VoucherHost;

// Who hands a stored voucher over. A list hands its number over as the number to open: a
// cancelled voucher is told and its number stays in the box, to be loaded on leaving it. A
// ledger writes the number into the box alone: a cancelled voucher is told and the box takes
// the next free number. The ledger with items and the bank book hand it over as a ledger does,
// in the form the kind's look names for them (vouchers::VoucherLook::bankLedgerForm).
enum class VoucherHandOver { List, Ledger, ItemsAndBankLedger };

// The window of one voucher kind (payment FRMPAY, receipt FRMNKOTR, journal FRMJVNAD, contra
// FRMCNAD, debit note FRMNKOT_DR, credit note FRMNKOT_CR): the number and date, the voucher
// grid, the totals and the buttons; the receipt and the notes add the party and payment
// panels, and the notes show them in places of their own. The voucher on the screen is its
// flow's (vouchers::VoucherEntryFlow), which the number box, the save, DELETE, REPRINT, the quit
// question and the year picked run through; the grid edits it in place. A hand-over from a list
// or a ledger is taken once, when it arrives; after a save or a cancel the next number comes from
// the store.
class VoucherWindow : public QWidget,
                      public VoucherGridHost,
                      public AccountTaker,
                      public YearFollower {
    Q_OBJECT
public:
    explicit VoucherWindow(vouchers::VoucherKindId kind, QWidget* parent = nullptr);
    ~VoucherWindow() override;

    // Shows the kind's one window; an open one is brought forward as it stands.
    static VoucherWindow* open(vouchers::VoucherKindId kind);
    static VoucherWindow* find(vouchers::VoucherKindId kind);

    const vouchers::Voucher& voucher() const { return m_voucher; }

    // The captions the notes move, reword or hide.
    struct Captions {
        QLabel* number = nullptr;       // Label1
        QLabel* date = nullptr;         // Label2
        QLabel* mobile = nullptr;       // Label11
        QLabel* name = nullptr;         // Label4
        QLabel* address = nullptr;      // Label4_2
        QLabel* balance = nullptr;      // Label14
        QLabel* total = nullptr;        // Label5
        QLabel* payMode = nullptr;      // Label18
        QLabel* receiptDues = nullptr;  // Label21
        QLabel* bank = nullptr;         // Label20
        QLabel* cheque = nullptr;       // Label10
        QLabel* bankDate = nullptr;     // Label23
    };

    // The window's controls, by what they hold; the party and payment panels only in the
    // receipt and the notes, the totals only in the others, the admission number only on a
    // file with students.
    struct Controls {
        QLineEdit& number;       // txtkot
        DateBox& date;           // txtdt
        VoucherGrid& grid;       // MF2
        Grid& dues;              // MF3
        QLabel* debitTotal;      // LBLDRTOT
        QLabel* creditTotal;     // LBLCRTOT
        QPushButton* save;       // Command1 "SAVE"
        QPushButton* quit;       // Command3 "QUIT"
        QPushButton* remove;     // Command7 "DELETE"
        QPushButton* cancel;     // Command8 "CANCEL"
        QPushButton* reprint;    // Command9 "REPRINT"
        QLineEdit* mobile;       // TXTCODE
        QLineEdit* admission;    // txtadno
        QLineEdit* name;         // TXTNAME
        PickBox* parties;        // its list, wlist
        QLineEdit* address[3];   // TXTAD1, TXtad2, Txtad3
        QLineEdit* balance;      // TXTDUE_AMT
        QLineEdit* balanceSide;  // TXTDRCR
        QLabel* lineTotal;       // lbltot
        QLineEdit* payMode;      // TXTPAYMOD
        PickBox* payModes;       // its list, tlist
        QLineEdit* payment;      // TXTPAYMENT
        QLineEdit* receiptDues;  // TXTDUES
        QLineEdit* bank;         // TXTBANK
        QLineEdit* cheque;       // TXTCHQDD
        QLineEdit* bankDate;     // TXTBKDT
        Captions captions;
        QLineEdit* net;      // txtnet, the receipt's
        QLabel* netCaption;  // Label8
        // The payment, journal and contra windows' unshown header.
        QLineEdit* counter;     // TXTTBL
        QLineEdit* vatPercent;  // TXTTXP
        QLabel* netTotal;       // LBLNETAMT
    };
    Controls controls() const;
    // The older contra form, as the ledgers open the contra: its REPRINT prints the compact
    // bill with the amount in words, then clears for the next voucher.
    void setOlderForm(bool older) { m_olderForm = older; }
    // Where the window's prints go; none: the program's printer.
    void setPrintOutput(print::PrintOutput* output) { m_output = output; }
    // Lines typed or changed and not saved.
    bool hasUnsavedLines() const;
    // A stored voucher handed over by a list or a ledger: shown at once, after asking when
    // unsaved lines would be dropped, the focus in the number box. A cancelled one is told and
    // not shown; the number box then holds what the hand-over leaves there (the receipt's, the
    // next free number).
    void arrive(qint64 number, VoucherHandOver by);

    // The voucher grid's host.
    bool quitAsked() override;
    void focusSave() override;
    void nextStage() override;
    void showDues(const QString& account, const QString& side) override;
    void hideDues() override;
    void gridFocused() override;
    void voucherChanged() override;

    // The receipt's new party from the account master.
    void takeAccount(const masters::Account& account) override;

    // YearFollower: the receipt's lists read again from the year picked, the voucher moved to
    // it.
    bool mayLeaveYear() override;
    void followYear() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // voucher_window.cpp: frame, number and date, recall, buttons
    void build();
    void buildButtons();
    // The flow's side of the window: its drawing, its clearing and its prints.
    void attachFlow();
    void load();
    void activated();
    // The voucher emptied under its number drawn; `forNext`: the next new voucher.
    void drawEmpty(bool forNext);
    void showVoucher();
    entry::EntryPrinted printStored(qint64 number, entry::EntryPrinter::Why why);
    bool numberKey(QKeyEvent* key);
    void numberLeft();
    bool dateKey(QKeyEvent* key);
    bool dateInYear();
    QWidget* afterDate() const;  // where Enter in the date box leads; none: the grid
    void takeDate();
    // The form the date box holds its date in, for the text voucher.
    const char* shownDateForm() const;
    // Esc's question, the open list hidden first; true when the window closed.
    bool quit();
    void hideOpenList();
    void showTotals();
    void fillDues(const std::vector<books::DueBill>& bills);
    void goGrid();
    void save();
    void afterStore(const vouchers::StoreResult& result);
    // The user's type allows it and a question, where the kind asks one, was answered Yes.
    bool mayChange(const char* requiredType, const QString& question);
    void cancelVoucher();
    void deleteVoucher();
    void reprint();

    // voucher_receipt_panels.cpp
    void buildReceipt();
    void wireReceipt();
    // The party and payment-mode lists, read from the working year when first needed.
    void readReceiptLists();
    void clearReceipt();
    void clearListMarks();
    void showReceipt();
    void collectReceipt();
    bool partyKey(QKeyEvent* key);
    void focusPartyList();
    void partyEnter(bool fromList);
    // The stored account of that name as the party; false when it is not taken.
    bool pickParty(const QString& name, bool allAddresses);
    void takeParty(const masters::Account& a, bool allAddresses);
    void showParty(const QString& name);
    void openPartyMaster();
    bool mobileKey(QKeyEvent* key);
    bool admissionKey(QKeyEvent* key);  // Enter: the student's account as the party
    bool payModeKey(QKeyEvent* key);
    void payModeEnter();
    void confirmPayment();
    void showPaymentTotals();
    void showReceiptNet();
    // The dues worked out from the net amount and the payment: written, and the box shut for
    // the rest of the window's life (it is open only until the first of them).
    void showWorkedDues();
    bool receiptKey(QWidget* w, QKeyEvent* key);

    // voucher_note_panels.cpp
    void placeNote();

    // voucher_header_boxes.cpp: the payment, journal and contra windows' hidden header
    void buildHeaderBoxes();
    void clearHeaderBoxes();
    QLineEdit* buildNetBox(QPoint topLeftTwips);  // the Net Amount box (txtnet)

    const vouchers::VoucherKind& m_kind;
    const vouchers::VoucherLook& m_look;
    VoucherHost* m_host;           // a child of the window once attached
    vouchers::Voucher& m_voucher;  // the flow's
    bool m_totalsShown = false;    // the total labels hold a total, not their captions
    bool m_olderForm = false;
    print::PrintOutput* m_output = nullptr;
    print::PrintOutput& output() const { return m_output ? *m_output : print::programOutput(); }
    // The kind's store over the books of the moment: a year picked meanwhile is the one written.
    vouchers::VoucherStore store() const;
    QString m_savedAt;  // the time of day of the window's last save
    bool m_leavingNumber = false;
    bool m_checkingDate = false;
    // The year check has rewritten the date box's date, which then prints as DD-MM-YYYY; the
    // box itself keeps its mask's form.
    bool m_dateChecked = false;
    double m_vatPercent = 0;  // the settings' VAT per cent, read when the window opens

    QLineEdit* m_number = nullptr;  // txtkot
    DateBox* m_date = nullptr;      // txtdt
    VoucherGrid* m_grid = nullptr;  // MF2
    Grid* m_dues = nullptr;         // MF3
    QLabel* m_debitTotal = nullptr;
    QLabel* m_creditTotal = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_quit = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_reprint = nullptr;

    // receipt
    QLineEdit* m_mobile = nullptr;       // TXTCODE
    QLineEdit* m_admission = nullptr;    // txtadno, receipts only
    QLineEdit* m_name = nullptr;         // TXTNAME
    PickBox* m_parties = nullptr;        // wlist
    QLineEdit* m_address[3] = {};        // TXTAD1, TXtad2, Txtad3
    QLineEdit* m_balance = nullptr;      // TXTDUE_AMT
    QLineEdit* m_balanceSide = nullptr;  // TXTDRCR
    QLabel* m_lineTotal = nullptr;       // lbltot
    QLineEdit* m_bank = nullptr;         // TXTBANK
    QLineEdit* m_cheque = nullptr;       // TXTCHQDD
    QLineEdit* m_bankDate = nullptr;     // TXTBKDT
    QLineEdit* m_payMode = nullptr;      // TXTPAYMOD
    PickBox* m_payModes = nullptr;       // tlist
    QLineEdit* m_payment = nullptr;      // TXTPAYMENT
    QLineEdit* m_receiptDues = nullptr;  // TXTDUES
    Captions m_captions;
    QLineEdit* m_net = nullptr;      // txtnet
    QLabel* m_netCaption = nullptr;  // Label8

    // TXTTBL, TXTDISP, TXTTXP; lbltot, LBLDISAMT, LBLSVAMT, LBLNETAMT: never shown
    std::vector<QLineEdit*> m_headerBoxes;
    std::vector<QLabel*> m_headerLabels;
};

// Opens the kind's window on stored voucher `number`, handed over by the voucher lists or the
// ledgers (the older contra form: see VoucherWindow::setOlderForm).
void openVoucher(vouchers::VoucherKindId kind, qint64 number,
                 VoucherHandOver by = VoucherHandOver::List);

}  // namespace lekha::ui
