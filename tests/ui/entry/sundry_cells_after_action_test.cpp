// Every cell of a bill-sundry row (BILL SUNDRY, "@", the "%" mark, AMOUNT) after each thing done
// to it, in the six entry windows, on a recalled document whose items come to 1000: an absolute
// and a percentage sundry taken by type-ahead, a rate and an amount typed, F7 over the first
// row, Esc answered No, an absolute sundry taken over the percentage row. The cells the windows
// write otherwise today are named in the list of known differences (cell_table.h).
#include "engine/entry/doc_kinds.h"
#include "ui/entry/cell_table.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/entry_windows.h"

#include <array>

namespace lekha::test {
namespace {

enum Window { Sale, SalesReturn, PurchaseReturn, Purchase, StockIn, StockOut, kWindows };
const char* const kWindowNames[] = {"sale",     "sales return", "purchase return",
                                    "purchase", "stock in",     "stock out"};

using Cells = std::array<const char*, 4>;  // nullptr: the description leaves the cell open
const Cells kEmpty = {"", "", "", ""};

struct Step {
    const char* action;
    int row;
    int col;           // the cell the keys start on
    const char* keys;  // "\n" Enter, "!" F7, "~" Esc answered No
    int checked;       // the row checked
    std::array<Cells, kWindows> cells;
    std::array<const char*, kWindows> cursor;  // "row,col"; nullptr: left open
};

// PACKING: additive, absolute, 50. DISC: a deduction of 10 %. The first key on a name cell
// opens the box alone (the windows' "Barcode" choice); the second shows the list and finds the
// first name that begins with the text; Enter takes it and leaves the cursor on the row's name.
// A percentage row's amount is worked out on the item total and written grouped, with two
// decimals, where the calculation writes it.
const Step kSteps[] = {
    {"absolute sundry by type-ahead",
     1,
     1,
     "pa\n",
     1,
     {Cells{"PACKING", "", "", "50"}, Cells{"PACKING", "", "", "50"},
      Cells{"PACKING", "", "", "50"}, Cells{"PACKING", "", "", ""}, Cells{"PACKING", "", "", ""},
      Cells{"PACKING", "", "", "50"}},
     {"1,1", "1,1", "1,1", "1,1", "1,1", "1,1"}},
    {"percentage sundry by type-ahead",
     2,
     1,
     "di\n",
     2,
     {Cells{"DISC", "10", "%", "100.00"}, Cells{"DISC", "10", "%", "100.00"},
      Cells{"DISC", "10", "%", "100.00"}, Cells{"DISC", "10", "%", "100.00"},
      Cells{"DISC", "10", "%", "100.00"}, Cells{"DISC", "10", "%", "100.00"}},
     {"2,1", "2,1", "2,1", "2,1", "2,1", "2,1"}},
    // The sale's rate commit writes the amount through the grouped form and keeps the cursor
    // on it, the purchase return's leaves the cursor on the first row without a name; the
    // sales return's description leaves the commit to its box's routine.
    {"rate typed",
     2,
     2,
     "5\n",
     2,
     {Cells{"DISC", "5", "%", "50.00"}, Cells{"DISC", "5", "%", nullptr},
      Cells{"DISC", "5", "%", "50.00"}, Cells{"DISC", "5", "%", "50.00"},
      Cells{"DISC", "5", "%", "50.00"}, Cells{"DISC", "5", "%", "50.00"}},
     {"2,4", nullptr, "3,1", nullptr, "3,1", "3,1"}},
    // An amount typed stands as typed; Enter goes on to the next row's name (the purchase
    // return's to the first row without a name).
    {"amount typed over the absolute sundry",
     1,
     4,
     "75\n",
     1,
     {Cells{"PACKING", "", "", "75"}, Cells{"PACKING", "", "", "75"},
      Cells{"PACKING", "", "", "75"}, Cells{"PACKING", "", "", "75"},
      Cells{"PACKING", "", "", "75"}, Cells{"PACKING", "", "", "75"}},
     {"2,1", "2,1", "3,1", "2,1", "3,1", "2,1"}},
    // The sale and the purchase return move the texts up unchanged; the sales return writes the
    // rate and the amount as plain numbers, an empty rate as 0, and its calculation then writes
    // a percentage row's amount grouped again and leaves the cursor on the first empty row's
    // name.
    {"F7 on the first row: the row moved up",
     1,
     1,
     "!",
     1,
     {Cells{"DISC", "5", "%", "50.00"}, Cells{"DISC", "5", "%", "50.00"},
      Cells{"DISC", "5", "%", "50.00"}, Cells{"DISC", "5", "%", "50.00"},
      Cells{"DISC", "5", "%", "50.00"}, Cells{"DISC", "5", "%", "50.00"}},
     {nullptr, "2,1", nullptr, nullptr, nullptr, "2,1"}},
    {"F7 on the first row: the row left over",
     0,
     0,
     "",
     2,
     {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty},
     {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
    {"Esc answered No on a rate",
     1,
     2,
     "~",
     1,
     {Cells{"DISC", "5", "%", "50.00"}, Cells{"DISC", "5", "%", "50.00"},
      Cells{"DISC", "5", "%", "50.00"}, Cells{"DISC", "5", "%", "50.00"},
      Cells{"DISC", "5", "%", "50.00"}, Cells{"DISC", "5", "%", "50.00"}},
     {"1,2", "1,2", "1,2", "1,2", "1,2", "1,2"}},
    // An absolute sundry taken over the percentage row: the sale, the returns and the breakage
    // empty the rate (the breakage's description leaves the mark open), the purchase and the
    // stock journal in leave the rate and mark, which the calculation then works on.
    {"absolute sundry taken over the percentage row",
     1,
     1,
     "pa\n",
     1,
     {Cells{"PACKING", "", "%", "50"}, Cells{"PACKING", "", "%", "50"},
      Cells{"PACKING", "", "%", "50"}, Cells{"PACKING", "5", "%", "50.00"},
      Cells{"PACKING", "5", "%", "50.00"}, Cells{"PACKING", "", nullptr, "50"}},
     {"1,1", "1,1", "1,1", "1,1", "1,1", "1,1"}},
};

// What the windows show today where their descriptions say otherwise.
const char* const kRateDropped =
    "differs, likely a sound departure: one routine takes every window's sundry "
    "(bill_rows.cpp takeSundry, sun_per = 0 for an absolute sundry) and empties the rate of the "
    "row, where the purchase's and the stock journal in's descriptions leave the old rate, which "
    "their calculation would then work as a percentage of the items (the absolute sundry "
    "charged at the replaced sundry's rate); the amount cell then waits to be typed";
const KnownCell kKnown[] = {
    {"absolute sundry taken over the percentage row", Purchase, 2, "", kRateDropped},
    {"absolute sundry taken over the percentage row", Purchase, 4, "", kRateDropped},
    {"absolute sundry taken over the percentage row", StockIn, 2, "", kRateDropped},
    {"absolute sundry taken over the percentage row", StockIn, 4, "", kRateDropped},
    {"Esc answered No on a rate", PurchaseReturn, 10, "hidden",
     "ruling: Esc answered No, which the description types into the box, may be dropped"},
};

class SundryCellsAfterAction : public EntryWindowTest {
protected:
    SundryCellsAfterAction()
    {
        startAsNewShop();
        adminTypesLines();
        addStockProduct("Rice", 20);
        addSundry("PACKING", "Additive", "Absolute", 50);
        addSundry("DISC", "Substractive", "Percentage", 10);
        storeDocument(entry::kSaleKind,
                      todays(1, QStringLiteral("RAVI STORES"), {typedLine("Rice", 1, 1000)}));
        storeDocument(entry::kSalesReturnKind,
                      todays(1, QStringLiteral("RAVI STORES"), {typedLine("Rice", 1, 1000)}));
        storeDocument(entry::kStockInKind,
                      todays(1, QStringLiteral("AAA SUPPLIERS"), {typedLine("Rice", 1, 1000)}));
        storeDocument(entry::kStockOutKind,
                      todays(1, QStringLiteral("AAA SUPPLIERS"), {typedLine("Rice", 1, 1000)}));
        storeDocument(entry::kPurchaseKind,
                      todays(1, QStringLiteral("AAA SUPPLIERS"), {typedLine("Rice", 1, 1000)}));
        storeDocument(entry::kPurchaseReturnKind,
                      todays(1, QStringLiteral("AAA SUPPLIERS"), {typedLine("Rice", 1, 1000)}));
    }
    QString current() const
    {
        return QStringLiteral("%1,%2")
            .arg(ctl().sundries.grid->row())
            .arg(ctl().sundries.grid->col());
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
            } else {
                type(QString(QChar::fromLatin1(*k)));
            }
        }
    }
};

TEST_F(SundryCellsAfterAction, EachCellOfASundryRowAfterEachAction)
{
    CellTable table(kKnown, kWindowNames);
    for (int w = 0; w < kWindows; ++w) {
        SCOPED_TRACE(kWindowNames[w]);
        if (w == Sale)
            recallEntry<ui::SaleWindow>(1);
        else if (w == SalesReturn)
            recallEntry<ui::SalesReturnWindow>(1);
        else if (w == PurchaseReturn)
            recallEntry<ui::PurchaseReturnWindow>(1);
        else if (w == Purchase)
            recallEntry<ui::PurchaseWindow>(1);
        else if (w == StockIn)
            recallEntry<ui::StockJournalInWindow>(1);
        else
            recallEntry<ui::StockOutWindow>(1);
        ASSERT_EQ(cell(1, 1), "Rice") << "the recalled document";
        if (w == StockOut) {
            // The breakage window's sundry names take keys once F2 has left the items.
            onItems(1, 1);
            key(Qt::Key_F2);
        }
        messages->clear();
        for (const Step& s : kSteps) {
            if (s.row)
                onCell(ctl().sundries.grid, s.row, s.col);
            press(s.keys);
            for (int c = 1; c <= 4; ++c)
                table.expect(
                    s.action, w, "row " + std::to_string(s.checked) + " col " + std::to_string(c),
                    c, s.cells[size_t(w)][size_t(c - 1)], cell(ctl().sundries.grid, s.checked, c));
            table.expect(s.action, w, "cursor", kCursor, s.cursor[size_t(w)], current());
            // The purchase return's Esc answered No goes on as a key typed in the column.
            // The purchase's, the stock journals' descriptions leave what Esc does on the grid
            // after No open.
            const bool esc = *s.keys == '~';
            const char* editor = esc && w == PurchaseReturn ? "shown"
                                 : esc && w == Purchase     ? nullptr
                                                            : "hidden";
            table.expect(s.action, w, "TEXT6", 10, editor,
                         QString::fromLatin1(ctl().sundries.box->isVisible() ? "shown" : "hidden"));
            if (*s.keys != '~')
                table.expect(s.action, w, "told", kTold, "", QStringList(shown()).join(u'|'));
            messages->clear();
        }
        ui::Windows::closeAll();
    }
}

}  // namespace
}  // namespace lekha::test
