// Every cell of a kitchen ticket's lines (SL, ICODE, ITEM, QTY, RATE, AMOUNT, TAX) after each
// thing done to them: a line typed by its code and quantity, the line the cursor's move appends
// after it, an item picked by name onto that line, its quantity typed. The cells the window
// writes otherwise today are named in the list of known differences (cell_table.h).
#include "engine/masters/product.h"
#include "support/code_masters.h"
#include "support/products.h"
#include "support/working_books.h"
#include "ui/editions/restaurant/kot_window.h"
#include "ui/entry/cell_table.h"
#include "ui/kit/grid.h"
#include "ui/kit/windows.h"
#include "ui/masters/master_window_fixture.h"

#include <QComboBox>

#include <array>
#include <tuple>

namespace lekha::test {
namespace {

using Cells = std::array<const char*, 7>;  // columns 0 (SL) to 6 (TAX)
const char* const kWindowNames[] = {"kitchen ticket"};

// What the window shows today where its description says otherwise.
const char* const kAppendOnTax =
    "differs: the window appends the next line only when the cursor comes onto TAX "
    "(kot_window.cpp cursorEntered), where the description appends it at any move of the cursor "
    "off a priced last line, Enter's move off the quantity included";
const char* const kCursorOnCode =
    "differs: the new line's cursor stands on ICODE; the description puts it on SL, which this "
    "grid shows as its fixed number column (kot_window.cpp cursorEntered, moveTo(row, 1))";
const KnownCell kKnown[] = {
    {"the line appended by Enter's move", 0, 4, "", kAppendOnTax},
    {"the line appended by Enter's move", 0, 5, "", kAppendOnTax},
    {"the line appended by Enter's move", 0, 6, "", kAppendOnTax},
    {"the line appended by Enter's move", 0, 7, "", kAppendOnTax},
    {"the line appended by Enter's move", 0, kCursor, "1,4", kAppendOnTax},
    {"the line appended", 0, kCursor, "2,1", kCursorOnCode},
};

class KotCellsAfterAction : public MasterWindowTest {
protected:
    KotCellsAfterAction()
    {
        for (const auto& [code, name, price] :
             {std::tuple{"7", "TEA", "12.5"}, std::tuple{"21", "HALF", "2.5"}}) {
            masters::ProductEntry e = product(QString::fromLatin1(code), QString::fromLatin1(name));
            e.price = QString::fromLatin1(price);
            EXPECT_EQ(masters::saveProduct(test::workingBooks(), e).outcome, masters::Outcome::Done)
                << name;
        }
        addCoded(masters::CodeMaster::PaymentType, {{5, "T5"}});
    }
    ui::Grid* grid() const { return find<ui::Grid>("DataGrid1"); }
    QString cursor() const { return QStringLiteral("%1,%2").arg(grid()->row()).arg(grid()->col()); }
    void pick(const char* name, const QString& entry)
    {
        auto* c = find<QComboBox>(name);
        c->setFocus();
        const int i = c->findText(entry);
        ASSERT_GE(i, 0) << entry.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    void expectRow(CellTable& table, const char* action, int row, const Cells& cells)
    {
        for (int c = 0; c <= 6; ++c)
            table.expect(action, 0, "row " + std::to_string(row) + " col " + std::to_string(c),
                         c + 1, cells[size_t(c)], grid()->text(row, c));
        table.expect(action, 0, "told", kTold, "", QStringList(shown()).join(u'|'));
        messages->clear();
    }
};

}  // namespace

// TEA: code 7 at 12.5, HALF: code 21 at 2.5, both at the product master's tax. A code brings the
// name, rate and tax and works the amount out to the whole rupee; leaving a priced last line
// appends one numbered after it with 0 in quantity, rate, amount and tax; an item picked by name
// brings its code, name, rate and tax and leaves the amount for the next cell committed.
TEST_F(KotCellsAfterAction, EachCellOfATicketsLinesAfterEachAction)
{
    CellTable table(kKnown, kWindowNames);
    ui::KotWindow* kot = ui::KotWindow::open();
    activate(kot);
    messages->clear();
    pick("tcombo", "5");
    pick("wcombo", "Mysuru");
    grid()->setFocus();
    grid()->setCurrentCell(1, 1);
    keys("7");
    enter();
    grid()->setCurrentCell(1, 3);
    keys("3");
    enter();
    expectRow(table, "a line by its code and quantity", 1,
              {"1", "7", "TEA", "3", "12.5", "38", "5"});
    // Enter's move off the quantity is a move of the cursor off a priced last line.
    expectRow(table, "the line appended by Enter's move", 2, {"2", "", "", "0", "0", "0", "0"});
    table.expect("the line appended by Enter's move", 0, "cursor", kCursor, "2,0", cursor());
    grid()->setCurrentCell(1, 6);  // onto the tax: the cursor moves on from the priced line
    expectRow(table, "the line appended", 2, {"2", "", "", "0", "0", "0", "0"});
    table.expect("the line appended", 0, "cursor", kCursor, "2,0", cursor());
    pick("icombo", "HALF");
    expectRow(table, "an item picked by name onto it", 2,
              {"2", "21", "HALF", "0", "2.5", "0", "5"});
    grid()->setFocus();
    grid()->setCurrentCell(2, 3);
    keys("2");
    enter();
    expectRow(table, "its quantity typed", 2, {"2", "21", "HALF", "2", "2.5", "5", "5"});
    expectRow(table, "its quantity typed: the first line", 1,
              {"1", "7", "TEA", "3", "12.5", "38", "5"});
    ui::Windows::closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace lekha::test
