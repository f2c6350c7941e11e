#pragma once

#include "engine/entry/document.h"
#include "engine/entry/order.h"
#include "ui/kit/year_follower.h"

#include <QWidget>

class QLabel;
class QLineEdit;

namespace lekha::print {
class PrintOutput;
}

namespace lekha::ui {

class OrderGrid;
class PickBox;

// SALE ENTRY SYSTEM (fmsale): the restaurant's table bill. It owns one bill: its number, date,
// party, the lines of its grid (typed, or merged from the table's open kitchen tickets), one
// discount and one VAT per cent, saved without postings; recalled by its number for a reprint,
// a save with other per cents, or a delete.
class TableBillWindow : public QWidget, public YearFollower {
    Q_OBJECT
public:
    explicit TableBillWindow(QWidget* parent = nullptr);
    ~TableBillWindow() override;
    static TableBillWindow* open();
    // Another window hands a bill over by its number: it is recalled at once.
    static TableBillWindow* open(qint64 number);

    void setPrintOutput(print::PrintOutput* output) { m_output = output; }
    const entry::Document& bill() const { return m_bill; }

    void SUNCAL();   // the discount, VAT and net from the boxes
    void save();     // Enter in the VAT box
    void reprint();  // REPRINT: the stored bill of the number box
    void remove();   // DELETE
    void recall(qint64 number);
    // The party taken: the cursor onto the first line's item cell, the grid focused.
    void toFirstLine();
    // The open tickets of the bill's table (the hidden box the recall writes) merged into the
    // bill; no key of the window runs it.
    void billcal();

    // YearFollower: the party and item lists read again from the year picked, the bill moved
    // to it.
    bool mayLeaveYear(const QString& label) override;
    void followYear() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void load();
    void readLists();  // the party and item lists and the VAT per cent, from the working year
    entry::Document typedBill() const;
    void showBill(const entry::Document& doc);
    void showTotal();
    void clearForNext();
    void nextNumber();
    // The captions take the discount and VAT per cents as given.
    QString printBill(const entry::Document& doc, const QString& discount, const QString& vat);

    entry::Document m_bill;  // the header, party, tickets and state of the bill
    // The recalled bill as its boxes and lines showed it: what differs is not saved.
    entry::Document m_recalledAs;
    entry::Order m_lines;  // the grid's lines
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
};

}  // namespace lekha::ui
