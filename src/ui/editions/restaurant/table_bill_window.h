#pragma once

#include "engine/entry/document.h"
#include "engine/entry/order.h"
#include "ui/kit/year_follower.h"

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace lekha::print {
class PrintOutput;
}

namespace lekha::ui {

class Grid;
class OrderGrid;
class PickBox;
class PickList;
class TableBillHost;

// SALE ENTRY SYSTEM (fmsale): the restaurant's table bill. Its flow holds one bill: its number,
// date, party, the lines of its grid (typed, or merged from the table's open kitchen tickets),
// one discount and one VAT per cent, saved without postings; recalled by its number for a
// reprint, a save with other per cents, or a delete.
class TableBillWindow : public QWidget, public YearFollower {
    Q_OBJECT
public:
    struct Controls {
        QLineEdit& number;       // txtkot
        QLineEdit& date;         // txtdt
        QLineEdit& party;        // TXTNAME
        PickList& parties;       // wlist
        QLineEdit& table;        // TXTTBL, never shown
        QLabel& tableCaption;    // Label3, never shown
        Grid& grid;              // MF2
        QListWidget& items;      // List1
        QLineEdit& cellEditor;   // Text2
        QLabel& total;           // lbltot
        QLineEdit& discount;     // TXTDISP
        QLabel& discountAmount;  // LBLDISAMT
        QLineEdit& vat;          // TXTTXP
        QLabel& vatAmount;       // LBLSVAMT
        QLabel& net;             // LBLNETAMT
        QLineEdit& netBox;       // txtnet
        QPushButton& reprint;    // Command2
        QPushButton& exit;       // Command4
        QPushButton& remove;     // Command5
    };

    explicit TableBillWindow(QWidget* parent = nullptr);
    ~TableBillWindow() override;
    static TableBillWindow* open();
    // Another window hands a bill over by its number: its date and lines show at once, the
    // whole bill when the number box is left.
    static TableBillWindow* open(qint64 number);

    void setPrintOutput(print::PrintOutput* output) { m_output = output; }
    const entry::Document& bill() const { return m_bill; }
    const Controls& controls() const { return *m_c; }

    void SUNCAL();   // the discount, VAT and net from the boxes
    void save();     // Enter in the VAT box
    void reprint();  // REPRINT: the stored bill of the number box
    void remove();   // DELETE
    // The party taken: the cursor onto the first line's item cell, the grid focused.
    void toFirstLine();
    // The open tickets of the bill's table (the hidden box the recall writes) merged into the
    // bill; no key of the window runs it.
    void billcal();

    // YearFollower: the party and item lists read again from the year picked, the bill moved
    // to it.
    bool mayLeaveYear() override;
    void followYear() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void load();
    void readLists();  // the party and item lists and the VAT per cent, from the working year
    // The bill as its boxes and lines hold it, under the number and state it was given.
    entry::Document typedBill() const;
    // The bill given drawn into the boxes and lines: a stored one, or one emptied.
    void showDocument(bool stored);
    void showDateAndLines(const entry::Document& doc);
    void showTotal();
    void clearForNext();
    // `asStored`: under the per cents the bill was charged at, else those the boxes hold.
    QString printBill(const entry::Document& doc, bool asStored);

    // The flow with the bill on the screen, made first: its header, party, tickets, state.
    TableBillHost* m_host;
    entry::Document& m_bill;
    entry::Order m_lines;  // the grid's lines, taken into the bill before the flow reads it
    print::PrintOutput* m_output = nullptr;

    QLineEdit* m_number;
    QLineEdit* m_date;
    QLineEdit* m_party;
    PickBox* m_parties;
    QLineEdit* m_table;
    QLineEdit* m_discount;
    QLineEdit* m_vat;
    double m_vatPercent = 0;  // the settings' VAT per cent, read at the load
    QLabel* m_total;
    QLabel* m_discountAmount;
    QLabel* m_vatAmount;
    QLabel* m_net;
    QLineEdit* m_totalBox;  // TXTTOT, never shown
    QLineEdit* m_netBox;    // txtnet
    OrderGrid* m_grid;
    std::unique_ptr<Controls> m_c;
};

}  // namespace lekha::ui
