#pragma once

#include "engine/entry/bill_notes.h"
#include "engine/entry/order.h"
#include "engine/entry/order_kind.h"
#include "ui/kit/account_taker.h"
#include "ui/kit/year_follower.h"

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lekha::print {
class PrintOutput;
}

namespace lekha::ui {

class DateBox;
class Grid;
class OrderEntryHost;
class OrderGrid;
class PickBox;

// ORDER: the window a customer order is taken in (FRMNKOT), and in its cancel mode the window
// an order is recalled and cancelled in (FRMNKOTCN, "ORDER CANCEL"). It owns its order: the
// header boxes, the customer, the staff and the item lines, the SMS message built from them,
// and the open-orders list MF3 below. The cancel mode shows a recalled order read only and
// saves nothing.
class OrderWindow : public QWidget, public AccountTaker, public YearFollower {
    Q_OBJECT
public:
    enum class Mode { Entry, Cancel };

    // The window's controls, by what they hold.
    struct Controls {
        QLineEdit& number;          // txtkot
        DateBox& date;              // txtdt
        QLineEdit& staff;           // TXTNAME
        PickBox& staffs;            // its list, wlist
        QLineEdit& mobile;          // TXT_MOB
        QLineEdit& name;            // TXT_CU_NAME
        PickBox& customers;         // its list, List2
        QLineEdit& address1;        // TXTAD1
        QLineEdit& address2;        // TXtad2
        QLineEdit& address3;        // Txtad3
        QLineEdit& message;         // TXT_MSG
        QPushButton& send;          // SEND
        QPushButton& clearMessage;  // cmd_clear
        QLineEdit& dueAmount;       // TXTDUE_AMT
        QLineEdit& dueSide;         // TXTDRCR
        QLineEdit& discount;        // TXTDISP, never shown
        QLineEdit& table;           // TXTTBL, never shown
        QLineEdit& tax;             // TXTTXP, never shown
        QLabel& total;              // lbltot, never shown
        QLabel& discountAmount;     // LBLDISAMT, never shown
        QLabel& taxAmount;          // LBLSVAMT, never shown
        QLabel& net;                // LBLNETAMT, never shown
        OrderGrid& items;           // MF2
        Grid& open;                 // MF3
    };

    OrderWindow(const entry::OrderKind& kind, Mode mode, QWidget* parent = nullptr);
    ~OrderWindow() override;

    static OrderWindow* open(const entry::OrderKind& kind = entry::kOrderKind);
    // The window of the kind on a stored document, as its number box would recall it (it asks
    // before dropping unsaved lines).
    static OrderWindow* open(const entry::OrderKind& kind, qint64 number);
    static OrderWindow* openCancel();

    // Where slips go: the program's preview unless a test puts its own output in.
    void setPrintOutput(print::PrintOutput* output) { m_output = output; }

    const entry::Order& order() const { return m_order; }
    Mode mode() const { return m_mode; }
    Controls controls() const;

    // AccountTaker: a new customer from the account master opened with F3.
    void takeAccount(const masters::Account& account) override;

    // YearFollower: the lists and the open orders read again from the year picked, the order
    // moved to it.
    bool mayLeaveYear() override;
    void followYear() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void buildHeader();
    void buildCustomer();
    void buildHiddenBoxes();
    void wire();
    void load();
    // The staff, customer and product lists of the working year.
    void fillLists();

    // the header
    void customerEnter();
    // The customer the list's entry names, else the one `typed` names: true when found by the
    // entry, nothing when neither names an account. `fromList` (Enter in the list): the dues then
    // of the name the box shows, and the account taken as the kind's partial pick says.
    std::optional<bool> takeCustomer(const QString& listEntry, const QString& typed,
                                     bool fromList = false);
    void mobileEnter();
    // `party` keeps the address lines 2 and 3 the boxes show where the kind's picks by list and
    // by mobile take only what they read.
    void keepUnreadLines(entry::Party& party) const;
    void showPartyBoxes();
    void previousDues();  // of the name the box shows
    void staffEnter();
    void takeStaff(const QString& name);  // ORDER_CUSTOMER and the box take a staff name
    void goItems();

    // the lines and totals
    void linesChanged();
    void lineEntered(int row);
    void showTotals();

    // the store, the slip, the list
    entry::Order typedOrder() const;
    // The header boxes into the order, then its flow's save.
    void save();
    // The order the flow holds drawn into the boxes and the grid.
    void showOrder(bool stored);
    void showSlip(qint64 number);
    void sendSms();
    // The boxes emptied, the order already cleared; `forNext`: after a change, the open list
    // read again.
    void clearBoxes(bool forNext);
    void fillOpenList();

    const entry::OrderKind& m_kind;
    const Mode m_mode;
    // The flow with the order on the screen, made first: the boxes and the grid edit it.
    OrderEntryHost* m_host;
    entry::Order& m_order;
    entry::BillInformation m_information;  // the bill information offered, never stored
    int m_openRows = 0;                    // rows of MF3 the last fill wrote
    print::PrintOutput* m_output = nullptr;

    QLineEdit* m_number;
    DateBox* m_date;
    QLineEdit* m_staff;
    PickBox* m_staffs;
    QLineEdit* m_mobile;
    QLineEdit* m_name;
    PickBox* m_customers;
    QLineEdit* m_address[3];
    QLineEdit* m_message;
    QPushButton* m_send;          // SEND
    QPushButton* m_clearMessage;  // cmd_clear
    QLineEdit* m_dueAmount;
    QLineEdit* m_dueSide;
    QLineEdit* m_discount;
    QLineEdit* m_table;    // the customer number, hidden: always m_tableNo
    QString m_tableNo;     // the recalled order's customer number
    int m_matchedRow = 0;  // the row the typing in any of the window's lists matched last
    QLineEdit* m_tax;
    double m_vatPercent = 0;  // the settings' VAT per cent, read at the load
    QLabel* m_total;
    QLabel* m_discountAmount;
    QLabel* m_taxAmount;
    QLabel* m_net;
    OrderGrid* m_items;
    Grid* m_open;
};

}  // namespace lekha::ui
