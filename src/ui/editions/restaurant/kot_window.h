#pragma once

#include "engine/entry/order.h"
#include "ui/kit/year_follower.h"

#include <QWidget>

#include <memory>
#include <utility>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace lekha::print {
class PrintOutput;
}

namespace lekha::ui {

class Grid;
class KotHost;
class OrderGrid;

// KOT ENTRY SYSTEM (FRMKOT): the kitchen order tickets of the restaurant, for a table and a
// waiter, saved with the table marked, printed on request, cancelled, corrected and recalled by
// their number. Its flow holds its ticket; the lines are the order grid's, worked by the order
// keys.
class KotWindow : public QWidget, public YearFollower {
    Q_OBJECT
public:
    struct Controls {
        QLineEdit& number;     // txtkot
        QLineEdit& date;       // txtdt
        QComboBox& table;      // tcombo
        QComboBox& waiter;     // wcombo
        QComboBox& items;      // icombo
        Grid& grid;            // DataGrid1
        QPushButton& save;     // Command1
        QPushButton& reprint;  // Command2
        QPushButton& update;   // Command6
        QPushButton& refresh;  // Command3
        QPushButton& exit;     // Command4
        QPushButton& cancel;   // Command5
    };

    explicit KotWindow(QWidget* parent = nullptr);
    ~KotWindow() override;
    static KotWindow* open();

    // Where tickets print: the program's preview unless a test puts its own output in.
    void setPrintOutput(print::PrintOutput* output) { m_output = output; }
    const entry::Order& ticket() const { return m_ticket; }
    const Controls& controls() const { return *m_c; }

    void save();     // SAVE
    void reprint();  // REPRINT: what the window holds
    void update();   // UPDATE
    void refresh();  // REFRESH
    void cancel();   // CANCEL

    // YearFollower: the product lists read again from the year picked, the ticket moved to
    // it.
    bool mayLeaveYear() override;
    void followYear() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void load();
    // What the header boxes hold into the ticket, before its flow reads or compares it.
    void takeHeader();
    // The number box read for a recall of `number`; the ticket drawn, stored or emptied.
    void recalling(qint64 number);
    void showTicket(bool stored);
    void fillList(QComboBox* list);  // the table or waiter list from its master
    void readLists();                // every list of the window, from the working year
    void waiterPicked();
    void itemPicked(const QString& name);
    void codeTyped(int row);
    // The cursor moved onto the cell: the next line added after the newest priced one, the tax
    // never stood on (restaurant::kotCursorMoved).
    void cursorEntered(int row, int col);
    void placeOnSerial(int row);
    entry::Order typedTicket() const;
    void printTicket(const entry::Order& ticket);
    void clearForNext();

    // The flow with the ticket on the screen, made first: the boxes and the grid edit it.
    KotHost* m_host;
    entry::Order& m_ticket;
    print::PrintOutput* m_output = nullptr;
    // The line whose amount adds the next one at a move of the cursor, and moves the item
    // picker down; no line is added while the lines are held (after a print or a recall) until
    // a waiter is picked or a new number drawn.
    int m_lineToAdd = 1;
    bool m_linesHeld = false;
    std::pair<int, int> m_cursorCell{1, 1};  // where the cursor last stood
    bool m_placing = false;                  // the cursor being put onto a line's number
    int m_pickerTop = 2000;                  // twips

    QLineEdit* m_number;
    QLineEdit* m_date;
    QComboBox* m_table;
    QComboBox* m_waiter;
    QComboBox* m_items;
    OrderGrid* m_lines;
    std::unique_ptr<Controls> m_c;
};

}  // namespace lekha::ui
