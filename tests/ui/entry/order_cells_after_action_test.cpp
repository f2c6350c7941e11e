// Every cell of an order line (DESCRIPTION, M R P, SERIAL NO, the quantity, RATE, AMOUNT, TAX,
// UNIT, the HSN code, the product type) and of a claim line after each thing done to it in the
// order and the claim window: a
// product taken by type-ahead, each cell left by Enter, the quantity and the rate typed, a
// product taken again over a filled line, F7, Esc answered No. The cells the window writes
// otherwise today are named in the list of known differences (cell_table.h).
#include "ui/entry/cell_table.h"
#include "ui/entry/order_window_fixture.h"

#include <array>

namespace lekha::test {
namespace {

using Cells = std::array<const char*, 10>;  // nullptr: the description leaves the cell open
const Cells kEmpty = {"", "", "", "", "", "", "", "", "", ""};
const char* const kWindowNames[] = {"order"};

struct Step {
    const char* action;
    const char* keys;  // "\n" Enter, "!" F7, "~" Esc answered No, "@rc" the cell made current
    int row;           // the row checked
    Cells cells;
    const char* cursor;   // "row,col"; nullptr: left open
    const char* total;    // lbltot; nullptr: not read
    const char* message;  // TXT_MSG; nullptr: not read
};

// CROWN: code 7, price 12.5, tax 5 %, unit NOS, HSN 9021, M R P 20, a stock item; BRIDGE the
// same at 150. A product taken fills the line with a quantity of 1 and its amount unrounded,
// and the cursor goes on to M R P; the quantity and the rate rework the amount to the whole
// rupee (plus 0.1, a half to the even) and the total, the quantity adds the line's piece to the
// message; both end the line. A product taken again over a line keeps its SERIAL NO and leaves
// the total as it stood.
const Step kSteps[] = {
    {"product by type-ahead",
     "cr\n",
     1,
     {"CROWN", "20", "", "1", "12.5", "12.5", "5", "NOS", "9021", "Y"},
     "1,2",
     nullptr,
     ""},
    {"M R P left by Enter",
     "\n",
     1,
     {"CROWN", "20", "", "1", "12.5", "12.5", "5", "NOS", "9021", "Y"},
     "1,3",
     nullptr,
     ""},
    {"serial number typed",
     "A2\n",
     1,
     {"CROWN", "20", "A2", "1", "12.5", "12.5", "5", "NOS", "9021", "Y"},
     "1,4",
     nullptr,
     ""},
    {"quantity typed",
     "3\n",
     1,
     {"CROWN", "20", "A2", "3", "12.5", "38", "5", "NOS", "9021", "Y"},
     "2,1",
     "38",
     "CROWN-3 NOS SHADE A2"},
    {"rate typed",
     "@1510\n",
     1,
     {"CROWN", "20", "A2", "3", "10", "30", "5", "NOS", "9021", "Y"},
     "2,1",
     "30",
     "CROWN-3 NOS SHADE A2"},
    {"product taken again over the filled line",
     "@11br\n",
     1,
     {"BRIDGE", "20", "A2", "1", "150", "150", "5", "NOS", "9021", "Y"},
     "1,2",
     "30",
     nullptr},
    {"a second line's product",
     "@21cr\n",
     2,
     {"CROWN", "20", "", "1", "12.5", "12.5", "5", "NOS", "9021", "Y"},
     "2,2",
     nullptr,
     nullptr},
    // The lines below move up: the quantity, rate and amount rewritten from their values, the
    // tax from its value, the other cells as they stand.
    {"F7 on the first line: the line moved up",
     "@11!",
     1,
     {"CROWN", "20", "", "1", "12.5", "12.5", "5", "NOS", "9021", "Y"},
     nullptr,
     "12.5",
     nullptr},
    {"F7 on the first line: the line left over", "", 2, kEmpty, nullptr, nullptr, nullptr},
    {"Esc answered No on a rate",
     "@15~",
     1,
     {"CROWN", "20", "", "1", "12.5", "12.5", "5", "NOS", "9021", "Y"},
     "1,5",
     "12.5",
     nullptr},
};

// The claim's thirteen cells: DESCRIPTION, TOOTH NO., SHADE, the quantity, RATE, AMOUNT, TAX,
// UNIT, HSN CODE, LAB, WARRANTY NO, VERFICATION CODE, the product type.
using ClaimCells = std::array<const char*, 13>;
const ClaimCells kClaimEmpty = {"", "", "", "", "", "", "", "", "", "", "", "", ""};
const char* const kClaimNames[] = {"claim"};
struct ClaimStep {
    const char* action;
    const char* keys;
    int row;
    ClaimCells cells;
    const char* cursor;
    const char* total;
    const char* message;
};

// A product taken writes its name, a quantity of 1, its price, the amount unrounded, its tax,
// unit, HSN code and type, keeps the tooth, shade, lab and numbers, and the cursor goes on to
// TOOTH NO.; the quantity reworks the amount to the whole rupee and adds the line's piece to the
// message, the rate reworks it and stops on AMOUNT; F7 moves every data column up.
const ClaimStep kClaimSteps[] = {
    {"product by type-ahead",
     "cr\n",
     1,
     {"CROWN", "", "", "1", "12.5", "12.5", "5", "NOS", "9021", "", "", "", "Y"},
     "1,2",
     nullptr,
     ""},
    {"tooth number typed",
     "11\n",
     1,
     {"CROWN", "11", "", "1", "12.5", "12.5", "5", "NOS", "9021", "", "", "", "Y"},
     "1,3",
     nullptr,
     ""},
    {"shade typed",
     "A2\n",
     1,
     {"CROWN", "11", "A2", "1", "12.5", "12.5", "5", "NOS", "9021", "", "", "", "Y"},
     "1,4",
     nullptr,
     ""},
    {"quantity typed",
     "3\n",
     1,
     {"CROWN", "11", "A2", "3", "12.5", "38", "5", "NOS", "9021", "", "", "", "Y"},
     "2,1",
     "38",
     "CROWN-3 NOS SHADE A2"},
    {"rate typed",
     "@1510\n",
     1,
     {"CROWN", "11", "A2", "3", "10", "30", "5", "NOS", "9021", "", "", "", "Y"},
     "1,6",
     "30",
     "CROWN-3 NOS SHADE A2"},
    // Enter walks AMOUNT, TAX, UNIT and HSN CODE writing nothing.
    {"lab typed after Enter over four cells",
     "\n\n\n\nSmile Lab\n",
     1,
     {"CROWN", "11", "A2", "3", "10", "30", "5", "NOS", "9021", "Smile Lab", "", "", "Y"},
     "1,11",
     "30",
     nullptr},
    {"product taken again over the filled line",
     "@11br\n",
     1,
     {"BRIDGE", "11", "A2", "1", "150", "150", "5", "NOS", "9021", "Smile Lab", "", "", "Y"},
     "1,2",
     "30",
     nullptr},
    {"a second line's product",
     "@21cr\n",
     2,
     {"CROWN", "", "", "1", "12.5", "12.5", "5", "NOS", "9021", "", "", "", "Y"},
     "2,2",
     nullptr,
     nullptr},
    {"F7 on the first line: the line moved up",
     "@11!",
     1,
     {"CROWN", "", "", "1", "12.5", "12.5", "5", "NOS", "9021", "", "", "", "Y"},
     nullptr,
     "12.5",
     nullptr},
    {"F7 on the first line: the line left over", "", 2, kClaimEmpty, nullptr, nullptr, nullptr},
};

// The order or claim window's grid driven by a short script of keys.
template <class Window>
class GridCells : public Window {
protected:
    QString current() const
    {
        return QStringLiteral("%1,%2").arg(this->grid()->row()).arg(this->grid()->col());
    }
    void press(const char* keys)
    {
        for (const char* k = keys; *k; ++k) {
            if (*k == '\n') {
                this->enter();
            } else if (*k == '!') {
                this->key(Qt::Key_F7);
            } else if (*k == '~') {
                this->messages->answer(false);
                this->key(Qt::Key_Escape);
            } else if (*k == '@') {
                this->grid()->setFocus();
                this->grid()->setCurrentCell(k[1] - '0', k[2] - '0');
                k += 2;
            } else {
                this->type(QString(QChar::fromLatin1(*k)));
            }
        }
    }
    // Each step's keys, then its row's `cols` cells, the cursor, the total and the message.
    template <class Steps>
    void drive(const Steps& steps, int cols, CellTable& table)
    {
        this->grid()->setFocus();
        this->grid()->setCurrentCell(1, 1);
        this->messages->clear();
        for (const auto& s : steps) {
            press(s.keys);
            for (int c = 1; c <= cols; ++c)
                table.expect(s.action, 0,
                             "row " + std::to_string(s.row) + " col " + std::to_string(c), c,
                             s.cells[size_t(c - 1)], this->cell(s.row, c));
            table.expect(s.action, 0, "cursor", kCursor, s.cursor, current());
            table.expect(s.action, 0, "lbltot", 21, s.total,
                         this->controls().total.text());
            table.expect(s.action, 0, "TXT_MSG", 22, s.message, this->controls().message.text());
            // Esc on the grid asks nothing: the grid takes it as a key of the column.
            table.expect(s.action, 0, "told", kTold, "", QStringList(this->shown()).join(u'|'));
            this->messages->clear();
        }
    }
};
using OrderCellsAfterAction = GridCells<OrderWindowTest>;
using ClaimCellsAfterAction = GridCells<ClaimWindowTest>;

TEST_F(OrderCellsAfterAction, EachCellOfAnOrderLineAfterEachAction)
{
    CellTable table({}, kWindowNames);
    open();
    drive(kSteps, 10, table);
}

TEST_F(ClaimCellsAfterAction, EachCellOfAClaimLineAfterEachAction)
{
    CellTable table({}, kClaimNames);
    openClaims();
    drive(kClaimSteps, 13, table);
}

// The order cancel window's grid after each recall: the lines of the order typed in the number
// box in rows 1 on, the quantity, rate and amount as plain numbers, the other cells as stored;
// a row below the recalled lines is emptied first, so that no line of another order stands beside
// the one being cancelled. Cancelling leaves the grid as it was; the next recall of the order
// shows its lines at 0 and tells that it is cancelled.
TEST_F(OrderCellsAfterAction, EachCellOfTheCancelWindowsGridAfterEachRecall)
{
    using CancelCells = std::array<const char*, 9>;
    const CancelCells kNoCancelLine = {"", "", "", "", "", "", "", "", ""};
    const char* const names[] = {"order cancel"};
    CellTable table({}, names);
    storeOrder(5, {1, 2, 3});
    storeOrder(4, {1, 2});
    struct Recall {
        const char* action;
        const char* number;
        bool cancel;  // the answer to "CANCEL ORDER"
        std::array<CancelCells, 3> rows;
        const char* told;
    };
    const Recall recalls[] = {
        {"the longer order recalled, not cancelled",
         "5",
         false,
         {CancelCells{"L1", "11", "", "1", "10", "10", "0", "PCS", ""},
          CancelCells{"L2", "12", "", "1", "10", "10", "0", "PCS", ""},
          CancelCells{"L3", "13", "", "1", "10", "10", "0", "PCS", ""}},
         "CANCEL ORDER"},
        {"the shorter order recalled over it and cancelled",
         "4",
         true,
         {CancelCells{"L1", "11", "", "1", "10", "10", "0", "PCS", ""},
          CancelCells{"L2", "12", "", "1", "10", "10", "0", "PCS", ""}, kNoCancelLine},
         "CANCEL ORDER"},
        {"the cancelled order recalled again",
         "4",
         false,
         {CancelCells{"L1", "11", "", "0", "0", "0", "0", "PCS", ""},
          CancelCells{"L2", "12", "", "0", "0", "0", "0", "PCS", ""}, kNoCancelLine},
         entry::kOrderCancelled},
    };
    open(OrderWindow::Mode::Cancel);
    for (const Recall& r : recalls) {
        messages->clear();
        controls().number.setFocus();
        retype(QString::fromLatin1(r.number));
        messages->answer(r.cancel);
        enter();
        for (int row = 1; row <= 3; ++row)
            for (int c = 1; c <= 9; ++c)
                table.expect(r.action, 0,
                             "row " + std::to_string(row) + " col " + std::to_string(c), c,
                             r.rows[size_t(row - 1)][size_t(c - 1)], cell(row, c));
        table.expect(r.action, 0, "told", kTold, r.told, QStringList(shown()).join(u'|'));
    }
}

}  // namespace
}  // namespace lekha::test
