// Every cell of a table bill's line (DESCRIPTION, QTY., RATE, AMOUNT and the tax) after each
// thing done to it: a product taken by type-ahead, the quantity, rate, amount and tax typed,
// another product taken over the filled line, a product taken by Enter on an empty line, a rate
// left by a click.
#include "engine/registers/register_admin.h"
#include "support/code_masters.h"
#include "support/ledger_fixture.h"
#include "support/stored_masters.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "support/written.h"
#include "ui/editions/restaurant/table_bill_window.h"
#include "ui/entry/cell_table.h"
#include "ui/kit/grid.h"
#include "ui/masters/master_window_fixture.h"

#include <QTest>

#include <array>

namespace lekha::test {
namespace {

using Cells = std::array<const char*, 5>;
const char* const kWindowNames[] = {"table bill"};

struct Step {
    const char* action;
    int row;  // the cell the keys start on; 0: where the last step left the cursor
    int col;
    const char* keys;  // "\n" Enter, "#" a click on line 2's item cell
    int checked;
    Cells cells;
    const char* cursor;
};

// TEA: price 10, tax 5 %; VADA: price 20, no tax. A product taken writes its name, a quantity
// of 1, its price, the amount unrounded and its tax, and the cursor goes on to QTY.; the
// quantity and the rate rework the amount (plus 0.1, rounded) and go on to the next cell; the
// amount and the tax are taken as typed; Enter on the tax goes to the next line's item.
const Step kSteps[] = {
    {"product by type-ahead", 1, 1, "te\n", 1, {"TEA", "1", "10", "10", "5"}, "1,2"},
    {"quantity typed", 0, 0, "3\n", 1, {"TEA", "3", "10", "30", "5"}, "1,3"},
    {"rate typed", 0, 0, "12.5\n", 1, {"TEA", "3", "12.5", "38", "5"}, "1,4"},
    {"amount typed", 0, 0, "40\n", 1, {"TEA", "3", "12.5", "40", "5"}, "1,5"},
    {"tax typed", 0, 0, "12\n", 1, {"TEA", "3", "12.5", "40", "12"}, "2,1"},
    {"another product taken over the filled line",
     1,
     1,
     "va\n",
     1,
     {"VADA", "1", "20", "20", "0"},
     "1,2"},
    // The empty item cell names no product: the list's first one is not taken.
    {"no product by Enter on an empty line", 2, 1, "\n\n", 2, {"", "", "", "", ""}, "2,2"},
    // A rate typed and left by a click on another cell: the box keeps it, the cell does not.
    {"a rate typed and left by a click", 1, 3, "99#", 1, {"VADA", "1", "20", "20", "0"}, "2,1"},
};

class TableBillCellsAfterAction : public MasterWindowTest {
protected:
    TableBillCellsAfterAction()
    {
        EXPECT_EQ(test::told(registers::updateRegisterSettings(
                      test::workingBooks(), QStringLiteral("0"), QStringLiteral("Admin1"),
                      QStringLiteral("5"))),
                  QString());
        test::session().USER_TYPE = QStringLiteral("ADM");
        addPricedProduct("7", "TEA", 10, 5);
        addPricedProduct("8", "VADA", 20, 0);
        addAccount(file, QStringLiteral("BALRAM"), 0, 0, QStringLiteral("Sundry Debtors"));
        addCoded(masters::CodeMaster::PaymentType, {{5, "T5"}});
    }
    ui::TableBillWindow* bill = nullptr;
    ui::Grid* grid() const { return &bill->controls().grid; }
};

TEST_F(TableBillCellsAfterAction, EachCellOfABillLineAfterEachAction)
{
    CellTable table({}, kWindowNames);
    bill = ui::TableBillWindow::open();
    activate(bill);
    messages->clear();
    for (const Step& s : kSteps) {
        if (s.row) {
            grid()->setFocus();
            grid()->setCurrentCell(s.row, s.col);
        }
        for (const char* k = s.keys; *k; ++k) {
            if (*k == '#') {
                const QRect r = grid()->visualRect(grid()->model()->index(1, 1));
                QTest::mouseClick(grid()->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
            } else {
                keys(QString(QChar::fromLatin1(*k)));
            }
        }
        for (int c = 1; c <= 5; ++c)
            table.expect(s.action, 0,
                         "row " + std::to_string(s.checked) + " col " + std::to_string(c), c,
                         s.cells[size_t(c - 1)], grid()->text(s.checked, c));
        table.expect(s.action, 0, "cursor", kCursor, s.cursor,
                     QStringLiteral("%1,%2").arg(grid()->row()).arg(grid()->col()));
        table.expect(s.action, 0, "told", kTold, "", QStringList(shown()).join(u'|'));
        messages->clear();
    }
}

}  // namespace
}  // namespace lekha::test
