// Every cell of an order line (DESCRIPTION, M R P, SERIAL NO, the quantity, RATE, AMOUNT, TAX,
// UNIT, the HSN code, the product type) after each thing done to it in the order window: a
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

// What the window shows today where its description says otherwise.
const char* const kTotalMask =
    "differs (a hidden label): the total is written in the discount routine's mask "
    "(order_window.cpp showTotals) where the line's totals write it as plain number text";
const char* const kTotalOnPick =
    "differs (a hidden label): a product taken reworks the total at once (order_grid.cpp "
    "takeProduct, m_side.changed), where the description leaves it until the quantity or the "
    "rate is entered";
const KnownCell kKnown[] = {
    {"quantity typed", 0, 11, "38.00", kTotalMask},
    {"rate typed", 0, 11, "30.00", kTotalMask},
    {"product taken again over the filled line", 0, 11, "150.00", kTotalOnPick},
    {"F7 on the first line: the line moved up", 0, 11, "12.50", kTotalMask},
    {"Esc answered No on a rate", 0, 11, "12.50", kTotalMask},
};

class OrderCellsAfterAction : public OrderWindowTest {
protected:
    QString current() const
    {
        return QStringLiteral("%1,%2").arg(grid()->row()).arg(grid()->col());
    }
    void press(const char* keys)
    {
        for (const char* k = keys; *k; ++k) {
            if (*k == '\n') {
                enter();
            } else if (*k == '!') {
                key(Qt::Key_F7);
            } else if (*k == '~') {
                messages->answer(false);
                key(Qt::Key_Escape);
            } else if (*k == '@') {
                grid()->setFocus();
                grid()->setCurrentCell(k[1] - '0', k[2] - '0');
                k += 2;
            } else {
                type(QString(QChar::fromLatin1(*k)));
            }
        }
    }
};

TEST_F(OrderCellsAfterAction, EachCellOfAnOrderLineAfterEachAction)
{
    CellTable table(kKnown, kWindowNames);
    open();
    grid()->setFocus();
    grid()->setCurrentCell(1, 1);
    messages->clear();
    for (const Step& s : kSteps) {
        press(s.keys);
        for (int c = 1; c <= 10; ++c)
            table.expect(s.action, 0, "row " + std::to_string(s.row) + " col " + std::to_string(c),
                         c, s.cells[size_t(c - 1)], cell(s.row, c));
        table.expect(s.action, 0, "cursor", kCursor, s.cursor, current());
        table.expect(s.action, 0, "lbltot", 11, s.total, find<QLabel>("lbltot")->text());
        table.expect(s.action, 0, "TXT_MSG", 12, s.message, box("TXT_MSG")->text());
        // Esc on the grid asks nothing: the grid takes it as a key of the column.
        table.expect(s.action, 0, "told", kTold, "", QStringList(shown()).join(u'|'));
        messages->clear();
    }
}

}  // namespace
}  // namespace lekha::test
