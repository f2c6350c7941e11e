// Every cell of an item line after each thing the shop does to it, one table over the six
// windows of the one entry design: a product taken by the box, the list, the cell editor, the
// scanner and its code, and again over a line that holds a quantity, under each entry type and
// the tax-details setting; each figure typed and left by Enter, Tab or a click; Esc answered No;
// a line deleted; a stored document recalled and the window cleared by its save.
//
// Where the window writes another text than its own description does, the row is named in a
// list of known differences (cell_table.h) with the text the window writes today, so the table
// stays green and tells a mender which rows to turn on.
#include "engine/entry/doc_kinds.h"
#include "engine/entry/entry_type_left.h"
#include "support/code_masters.h"
#include "ui/entry/cell_table.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/entry_windows.h"

#include <QAbstractItemModel>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace lekha::test {
namespace {

enum Win { Sale, Purchase, SalesReturn, PurchaseReturn, StockIn, StockOut, kWindows };
const char* const kWindowNames[kWindows] = {
    "sale", "purchase", "sales return", "purchase return", "stock in", "stock out"};
const entry::DocKind* const kKinds[kWindows] = {
    &entry::kSaleKind,           &entry::kPurchaseKind, &entry::kSalesReturnKind,
    &entry::kPurchaseReturnKind, &entry::kStockInKind,  &entry::kStockOutKind};

// The eleven cells DESCRIPTION, M R P, SERIAL NO, QTY., UNIT, RATE, AMOUNT, IGST, FREE, CGST,
// SGST. nullptr: the description leaves the cell open; "=n": any text that reads n.
using Cells = std::array<const char*, 11>;
const Cells kEmpty = {"", "", "", "", "", "", "", "", "", "", ""};

// The differences the windows show today, by the action, the window and the column (kTold: the
// messages; kCursor: the cursor), each with what the window writes and why it differs.
const char* const kWhyJournalIgst =
    "ruling: a journal of an IGST type carries the product's rates whatever D_BL_TX_SHOW says "
    "(doc_kind_stock_in.cpp, doc_kind_stock_out.cpp .rates = IgstOrSgst)";
const KnownCell kKnownTaken[] = {
    {"*(IGST, tax details hidden)", StockIn, 8, "18", kWhyJournalIgst},
    {"*(IGST, tax details hidden)", StockIn, 10, "9", kWhyJournalIgst},
    {"*(IGST, tax details hidden)", StockIn, 11, "9", kWhyJournalIgst},
    {"*(IGST, tax details hidden)", StockOut, 8, "18", kWhyJournalIgst},
    {"*(IGST, tax details hidden)", StockOut, 10, "9", kWhyJournalIgst},
    {"*(IGST, tax details hidden)", StockOut, 11, "9", kWhyJournalIgst},
};

// A typed quantity reprices the line, where the four descriptions leave AMOUNT as it stood:
// their AMOUNT beside a new quantity would be saved as the line's amount (2 at 180 for 0).
const char* const kWhyQuantityPrices =
    "ruling: a line's rate, quantity and amount agree on screen and on paper, so a typed "
    "quantity reprices the line as a typed rate does (item_grid.cpp ItemGrid::takeCell, "
    "recalculate)";
const char* const kWhyRateAfterAmount =
    "ruling: a line priced from its quantity shows the rate its amount was worked from, the "
    "price before the discount (doc_kind_stock_out.cpp .rateShown = LessDiscountUntilAmount)";
const char* const kWhyLetters =
    "ruling: a quantity of letters is refused with a message; the typed text stays and the "
    "cursor with it (item_cell.cpp itemCellRefusal)";
const char* const kLetters = "The QTY. box holds \"abc\", which is not a number.";
const char* const kWhyMinus =
    "sound mend: the description makes a minus line, which the breakage entry's store cannot "
    "keep (it stores no sign): the minus is refused (doc_kind_stock_out.cpp .grid.typedMinus = "
    "Refused)";
const char* const kMinus = "A MINUS LINE CANNOT BE SAVED ON THIS ENTRY";
const char* const kWhyUnit =
    "sound mend: the description leaves 9.00 beside BAG while the line stays 9 KG, so the "
    "screen would show 9 BAG where the save stores 9 KG; the second unit typed puts the line "
    "in that unit, its quantity turned into it, so screen and save agree (item_cell.cpp "
    "takeUnitCell, .grid.typedUnit = SetsLine)";
const char* const kWhyAmountDerived =
    "sound choice: an amount typed over a taxed line's AMOUNT would be charged while its tax "
    "stays worked on quantity times rate, so the bill's tax would not be the tax of what it "
    "charges; AMOUNT takes no typing and Enter there finishes the line "
    "(doc_kind_*.cpp .grid.amountCell = Derived; item_keys.cpp)";
const KnownCell kKnownTyped[] = {
    {"QTY. typed, Enter", SalesReturn, 7, "400.00", kWhyQuantityPrices},
    {"QTY. typed, Enter", PurchaseReturn, 7, "360.00", kWhyQuantityPrices},
    {"QTY. typed, Enter", StockOut, 6, "200.00", kWhyRateAfterAmount},
    {"QTY. typed, Enter", StockOut, 7, "400.00", kWhyQuantityPrices},
    {"AMOUNT typed, Enter", Sale, 7, "300.00", kWhyAmountDerived},
    {"AMOUNT typed, Enter", Sale, kCursor, "2,1", kWhyAmountDerived},
    {"AMOUNT typed, Enter", StockOut, 7, "300.00", kWhyAmountDerived},
    {"AMOUNT typed, Enter", StockOut, kCursor, "2,1", kWhyAmountDerived},
    {"a minus quantity typed, Enter", StockOut, 4, "-2", kWhyMinus},
    {"a minus quantity typed, Enter", StockOut, kCursor, "1,4", kWhyMinus},
    {"a minus quantity typed, Enter", StockOut, kTold, kMinus, kWhyMinus},
    {"a minus quantity typed, Enter", SalesReturn, 7, "300.00", kWhyQuantityPrices},
    {"a minus quantity typed, Enter", PurchaseReturn, 7, "300.00", kWhyQuantityPrices},
    {"a minus quantity typed, Enter", StockIn, 7, "300.00", kWhyQuantityPrices},
    {"a quantity of letters typed, Enter", Sale, 4, "abc", kWhyLetters},
    {"a quantity of letters typed, Enter", SalesReturn, 4, "abc", kWhyLetters},
    {"a quantity of letters typed, Enter", PurchaseReturn, 4, "abc", kWhyLetters},
    {"a quantity of letters typed, Enter", StockIn, 4, "abc", kWhyLetters},
    {"a quantity of letters typed, Enter", StockOut, 4, "abc", kWhyLetters},
    {"a quantity of letters typed, Enter", Sale, kCursor, "1,4", kWhyLetters},
    {"a quantity of letters typed, Enter", Purchase, kCursor, "1,4", kWhyLetters},
    {"a quantity of letters typed, Enter", SalesReturn, kCursor, "1,4", kWhyLetters},
    {"a quantity of letters typed, Enter", PurchaseReturn, kCursor, "1,4", kWhyLetters},
    {"a quantity of letters typed, Enter", StockIn, kCursor, "1,4", kWhyLetters},
    {"a quantity of letters typed, Enter", StockOut, kCursor, "1,4", kWhyLetters},
    {"a quantity of letters typed, Enter", Sale, kTold, kLetters, kWhyLetters},
    {"a quantity of letters typed, Enter", Purchase, kTold, kLetters, kWhyLetters},
    {"a quantity of letters typed, Enter", SalesReturn, kTold, kLetters, kWhyLetters},
    {"a quantity of letters typed, Enter", PurchaseReturn, kTold, kLetters, kWhyLetters},
    {"a quantity of letters typed, Enter", StockIn, kTold, kLetters, kWhyLetters},
    {"a quantity of letters typed, Enter", StockOut, kTold, kLetters, kWhyLetters},
    {"the editor Tab left, Enter in it", SalesReturn, 7, "750.00", kWhyQuantityPrices},
    {"the editor Tab left, Enter in it", PurchaseReturn, 7, "750.00", kWhyQuantityPrices},
    {"the editor Tab left, Enter in it", StockIn, 7, "750.00", kWhyQuantityPrices},
    {"the editor Tab left, Enter in it", StockOut, 7, "750.00", kWhyQuantityPrices},
    {"the editor the click left, Enter in it over QTY.", SalesReturn, 7, "1,050.00",
     kWhyQuantityPrices},
    {"the editor the click left, Enter in it over QTY.", PurchaseReturn, 7, "1,050.00",
     kWhyQuantityPrices},
    {"the editor the click left, Enter in it over QTY.", StockIn, 7, "1,050.00",
     kWhyQuantityPrices},
    {"the editor the click left, Enter in it over QTY.", StockOut, 7, "1,050.00",
     kWhyQuantityPrices},
    {"Enter in the editor Esc left", SalesReturn, 7, "1,350.00", kWhyQuantityPrices},
    {"Enter in the editor Esc left", PurchaseReturn, 7, "1,350.00", kWhyQuantityPrices},
    {"Enter in the editor Esc left", StockIn, 7, "1,350.00", kWhyQuantityPrices},
    {"Enter in the editor Esc left", StockOut, 7, "1,350.00", kWhyQuantityPrices},
    {"the editor Tab left, Enter in it over AMOUNT", Sale, 7, "1,350.00", kWhyAmountDerived},
    {"the editor Tab left, Enter in it over AMOUNT", StockOut, 7, "1,350.00", kWhyAmountDerived},
    {"the editor the click left, Enter in it over AMOUNT", Sale, 7, "1,350.00", kWhyAmountDerived},
    {"the editor the click left, Enter in it over AMOUNT", Sale, kCursor, "1,7", kWhyAmountDerived},
    {"the editor the click left, Enter in it over AMOUNT", StockOut, 7, "1,350.00",
     kWhyAmountDerived},
    {"the editor the click left, Enter in it over AMOUNT", StockOut, kCursor, "1,7",
     kWhyAmountDerived},
    {"UNIT typed, Enter", Sale, 4, "0.36", kWhyUnit},
    {"UNIT typed, Enter", Purchase, 4, "0.36", kWhyUnit},
    {"UNIT typed, Enter", PurchaseReturn, 4, "0.36", kWhyUnit},
};

// The entry type picked and the tax-details setting for a run of the taking routes.
struct Variant {
    const char* name;
    int showTax;                  // D_BL_TX_SHOW
    const char* typed[kWindows];  // keys typed into the type box
    const char* taken[kWindows];  // the type they take
};
const Variant kVariants[] = {
    {"SGST, tax details shown",
     1,
     {"sg", "sg", "sg", "sg", "sg", "sg"},
     {"SGST LOCAL", "SGST LOCAL", "SGST LOCAL", "SGST LOCAL", "SGST LOCAL", "SGST LOCAL"}},
    {"SGST, tax details hidden",
     0,
     {"sg", "sg", "sg", "sg", "sg", "sg"},
     {"SGST LOCAL", "SGST LOCAL", "SGST LOCAL", "SGST LOCAL", "SGST LOCAL", "SGST LOCAL"}},
    {"IGST, tax details hidden",
     0,
     {"ig", "ig", "ig", "ig", "ig", "ig"},
     {"IGST INTER", "IGST INTER", "IGST INTER", "IGST INTER", "IGST INTER", "IGST INTER"}},
    {"untaxed entry type, tax details shown",
     1,
     {"ig", "ig", "ig", "ig", "ch", "br"},
     {"IGST INTER", "IGST INTER", "IGST INTER", "IGST INTER", "CHALLAN", "BREAKAGE"}},
};

// Whether the box's and the list's fill show the product's rates: the tax-details setting in
// the sale-side and purchase-side windows; in the two stock journals a type beginning "SGST", or
// one beginning "IGST" with the details shown, and no other type.
bool fillShowsRates(Win w, const Variant& v)
{
    if (w != StockIn && w != StockOut)
        return v.showTax > 0;
    const QString type = QString::fromLatin1(v.taken[w]);
    return type.startsWith(QLatin1String("SGST")) ||
           (type.startsWith(QLatin1String("IGST")) && v.showTax > 0);
}

class ItemCellsAfterAction : public EntryWindowTest {
protected:
    ItemCellsAfterAction()
    {
        test::session().USER_TYPE = QStringLiteral("ADM");
        test::settings().D_flex = 4;
        test::settings().D_Sale_un = 0;
        test::settings().D_batch_w_s = 0;
        test::settings().d_n_stock_bill = 1;  // no stock test between the keys and the cells
        test::settings().PD_CODE_V_YN = QStringLiteral("Y");
        addCodes(masters::CodeMaster::SaleType, {"IGST INTER", "SGST LOCAL"});
        addAccount(QStringLiteral("RAVI STORES"), QStringLiteral("Sundry Debtors"));
        addAccount(QStringLiteral("CASH"), QStringLiteral("Cash in Hands"));
        addItem("502", "Dal", 80, 0, 5, 90);
        addItem("701", "Rice", 200, 10, 18, 250);
    }
    ~ItemCellsAfterAction() override { closeAll(); }

    // A stock product in KG (BAG its second unit), its halves of `tax` as CGST and SGST.
    static void addItem(const char* code, const char* name, double price, double discount,
                        double tax, double mrp)
    {
        MadeProduct p = madeProduct(QString::fromLatin1(code), QString::fromLatin1(name));
        p.price = price;
        p.discount = discount;
        p.tax = tax;
        p.mrp = mrp;
        p.unit = QStringLiteral("KG");
        p.altUnit = QStringLiteral("BAG");
        p.factor = 25;
        p.opening = 100;
        addProduct(p);
    }

    // Window `w` opened for its next document on the variant's entry type.
    QWidget* openOn(Win w, const Variant& v)
    {
        test::settings().D_BL_TX_SHOW = v.showTax;
        entry::leaveEntryType(QString());
        masterOpeningsInBatchRows();
        QWidget* opened = kEntryWindows[w].open();
        if (auto* sale = dynamic_cast<ui::SaleWindow*>(opened))
            sale->setPrintOutput(&printer);
        else
            dynamic_cast<ui::OneBoxWindow*>(opened)->setPrintOutput(&printer);
        activate(opened);
        ctl().type->setFocus();
        keys(QString::fromLatin1(v.typed[w]));
        enter();
        EXPECT_EQ(entryDocument(opened).header.saleType, v.taken[w]) << kWindowNames[w];
        messages->clear();
        return opened;
    }
    void closeAll()
    {
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QStringList rowTexts(int row) const
    {
        QStringList out;
        for (int c = 1; c <= 11; ++c)
            out << cell(row, c);
        return out;
    }
    // Every cell of grid row `row` against the description's `cells`.
    void expectRow(CellTable& t, const std::string& action, Win w, int row, const Cells& cells)
    {
        for (int c = 1; c <= 11; ++c)
            t.expect(action, w, "row " + std::to_string(row) + " col " + std::to_string(c), c,
                     cells[size_t(c - 1)], cell(row, c));
    }
    void expectCursor(CellTable& t, const std::string& action, Win w, int row, int col)
    {
        const QByteArray at = QByteArray::number(row) + ',' + QByteArray::number(col);
        t.expect(action, w, "cursor", kCursor, at.constData(),
                 QStringLiteral("%1,%2").arg(items()->row()).arg(items()->col()));
    }
    // The messages the action showed, joined by "|".
    void expectTold(CellTable& t, const std::string& action, Win w, const char* told)
    {
        t.expect(action, w, "told", kTold, told, shown().join(u'|'));
    }
    // A figure typed into cell (row, col), the cell editor opened by its first key.
    void typeInto(int row, int col, const QString& text)
    {
        onItems(row, col);
        keys(text);
    }
    void clickCell(int row, int col)
    {
        ui::Grid* g = items();
        const QRect r = g->visualRect(g->model()->index(row - 1, col));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }
    QWidget* editor() const { return ctl().items.editor; }
};

// Rows filled with a product: Rice (code 701, 200 less 10 %, 18 % as 9 + 9, M R P 250,
// KG) through the product box, Down into the list, the cell editor left open over the row by
// the mouse, the scanner, its code typed into the box, and over row 6 where Dal already holds a
// quantity of 2.
TEST_F(ItemCellsAfterAction, AProductTakenByEachRouteFillsTheLineAsItsWindowSays)
{
    struct Route {
        const char* name;
        std::function<void(QWidget*, int)> take;
    };
    const Route routes[] = {
        {"the product box",
         [this](QWidget*, int row) {
             onItems(row, 1);
             takeThroughBox(QStringLiteral("ri"));
         }},
        {"Down into the pick list",
         [this](QWidget*, int row) {
             onItems(row, 1);
             enter();
             keys("r");
             key(Qt::Key_Down);
             enter();
         }},
        {"the cell editor over the description",
         [this](QWidget*, int row) {
             typeInto(row, 2, QStringLiteral("x"));
             onItems(row, 1);
             editor()->setFocus();
             key(Qt::Key_Backspace);
             keys("ri");
             enter();
         }},
        {"a scanned barcode",
         [this](QWidget* w, int row) {
             onItems(row, 1);
             scan(w, QStringLiteral("701"));
         }},
        {"the code typed into the box",
         [this](QWidget*, int row) {
             onItems(row, 1);
             takeThroughBox(QStringLiteral("701"));
         }},
        {"taken again over a line holding a quantity",
         [this](QWidget*, int row) {
             onItems(row, 1);
             takeThroughBox(QStringLiteral("da"));
             typeInto(row, 4, QStringLiteral("2\n"));
             typeInto(row, 1, QStringLiteral("ri\n"));
         }},
    };
    CellTable table(kKnownTaken, kWindowNames);
    for (const Variant& v : kVariants) {
        for (int w = 0; w < kWindows; ++w) {
            const Win win = Win(w);
            SCOPED_TRACE(std::string(kWindowNames[w]) + ", " + v.name);
            QWidget* opened = openOn(win, v);
            int row = 0;
            for (const Route& r : routes) {
                ++row;
                const std::string action = std::string(r.name) + " (" + v.name + ")";
                r.take(opened, row);
                const bool editorRoute = row == 3;
                const bool rates = editorRoute || fillShowsRates(win, v);
                const char* igst = rates ? "18" : "0";
                const char* half = rates ? "9" : "0";
                // The box's fill takes the price less the discount, the purchase's 0; the
                // editor's the price with the discount taken off in the sale, the purchase at
                // its price and the stock out, the price alone in the other three.
                const char* rate = win == Purchase ? "0" : "180";
                if (editorRoute)
                    rate = (win == Sale || win == StockOut) ? "180" : "200";
                const Cells cells = {"Rice", editorRoute ? "" : "250",
                                     "",     row == 6 ? "2.00" : "",
                                     "KG",   rate,
                                     "0",    igst,
                                     "",     half,
                                     half};
                expectRow(table, action, win, row, cells);
                int col = 4;
                if (row == 2 && win == StockOut)
                    col = 2;
                if (editorRoute && (win == SalesReturn || win == PurchaseReturn || win == StockIn))
                    col = 2;
                expectCursor(table, action, win, row, col);
                expectTold(table, action, win, "");
                messages->clear();
            }
            closeAll();
        }
    }
}

// One change to the cells a step makes, in every window or in one.
struct Change {
    int col;
    const char* text;
    Win only = kWindows;  // kWindows: every window
};
struct Step {
    const char* name;
    std::function<void()> drive;
    std::vector<Change> changes;
    int cursorCol = 0;  // 0: the step leaves the cursor where it may
};

// After a quantity the sale's and the purchase's descriptions leave the amount cell to the
// implementer; the other four leave it as it stood.
const Change kOpenAmount[] = {{7, nullptr, Sale}, {7, nullptr, Purchase}};

// Rice taken on row 1 by the box, then each figure typed over its cell and left by Enter, by
// Tab and by a click on another cell, and Esc answered No in the editor and on the grid: the
// whole line after each step.
TEST_F(ItemCellsAfterAction, EachFigureTypedAndLeftLeavesTheLineAsItsWindowSays)
{
    auto intoOpenEditor = [this] {
        if (editor()->isVisible()) {
            editor()->setFocus();
            enter();
        }
    };
    const Step steps[] = {
        {"M R P typed, Enter", [this] { typeInto(1, 2, "260\n"); }, {{2, "260"}}, 3},
        {"QTY. typed, Enter",
         [this] { typeInto(1, 4, "2\n"); },
         // the sale's and the purchase's descriptions leave the amount to the implementer
         {{4, "2.00"}, kOpenAmount[0], kOpenAmount[1]},
         5},
        // A typed rate reprices the line, so rate, quantity and amount agree.
        {"RATE typed, Enter", [this] { typeInto(1, 6, "150\n"); }, {{6, "150"}, {7, "=300"}}, 7},
        {"AMOUNT typed, Enter", [this] { typeInto(1, 7, "500\n"); }, {{7, "500"}}, 8},
        {"IGST typed, Enter", [this] { typeInto(1, 8, "12\n"); }, {{8, "12"}}, 9},
        {"FREE typed, Enter", [this] { typeInto(1, 9, "3\n"); }, {{9, "3"}}, 10},
        {"a minus quantity typed, Enter",
         [this] { typeInto(1, 4, "-2\n"); },
         {{4, "2.00"}, {4, "-2.00", Sale}, {4, "-2.00", StockOut}, kOpenAmount[0], kOpenAmount[1]},
         5},
        {"a quantity of letters typed, Enter",
         [this] { typeInto(1, 4, "abc\n"); },
         {{4, "2.00"}, {4, "abc", Purchase}, kOpenAmount[0], kOpenAmount[1]},
         5},
        {"a quantity typed and left by Tab",
         [this] {
             typeInto(1, 4, "5");
             key(Qt::Key_Tab);
         },
         {}},
        {"the editor Tab left, Enter in it",
         intoOpenEditor,
         {{4, "5.00"}, kOpenAmount[0], kOpenAmount[1]}},
        {"a quantity typed and left by a click on another cell",
         [this] {
             typeInto(1, 4, "7");
             clickCell(2, 1);
         },
         {}},
        {"the editor the click left, Enter in it over QTY.",
         [this, intoOpenEditor] {
             onItems(1, 4);
             intoOpenEditor();
         },
         {{4, "7.00"}, kOpenAmount[0], kOpenAmount[1]}},
        {"Esc in the editor answered No",
         [this] {
             typeInto(1, 4, "9");
             messages->answer(false);
             key(Qt::Key_Escape);
         },
         {}},
        {"Enter in the editor Esc left",
         intoOpenEditor,
         {{4, "9.00"}, kOpenAmount[0], kOpenAmount[1]}},
        {"Esc on the grid answered No",
         [this] {
             onItems(1, 6);
             messages->answer(false);
             key(Qt::Key_Escape);
         },
         {}},
        {"UNIT typed, Enter", [this] { typeInto(1, 5, "BAG\n"); }, {{5, "BAG"}}, 6},
        // An amount stands in its cell as typed, the rate not worked back from it; left by Tab
        // or a click it is written only by the Enter that comes back to it.
        {"an amount typed and left by Tab",
         [this] {
             typeInto(1, 7, "1234.5");
             key(Qt::Key_Tab);
         },
         {}},
        {"the editor Tab left, Enter in it over AMOUNT", intoOpenEditor, {{7, "1234.5"}}},
        {"an amount typed and left by a click on another cell",
         [this] {
             typeInto(1, 7, "650");
             clickCell(2, 1);
         },
         {}},
        {"the editor the click left, Enter in it over AMOUNT",
         [this, intoOpenEditor] {
             onItems(1, 7);
             intoOpenEditor();
         },
         {{7, "650"}},
         8},
    };
    CellTable table(kKnownTyped, kWindowNames);
    for (int w = 0; w < kWindows; ++w) {
        const Win win = Win(w);
        SCOPED_TRACE(kWindowNames[w]);
        openOn(win, kVariants[0]);
        onItems(1, 1);
        takeThroughBox(QStringLiteral("ri"));
        expectRow(
            table, "the product box", win, 1,
            {"Rice", "250", "", "", "KG", win == Purchase ? "0" : "180", "0", "18", "", "9", "9"});
        for (const Step& s : steps) {
            // The cells the step does not write stay as they were before it.
            std::vector<QByteArray> before;
            for (const QString& t : rowTexts(1))
                before.push_back(t.toUtf8());
            Cells now;
            for (int c = 0; c < 11; ++c)
                now[c] = before[c].constData();
            messages->clear();
            s.drive();
            for (const Change& c : s.changes)
                if (c.only == kWindows || c.only == win)
                    now[c.col - 1] = c.text;
            expectRow(table, s.name, win, 1, now);
            expectRow(table, s.name, win, 2, kEmpty);
            if (s.cursorCol)
                expectCursor(table, s.name, win, 1, s.cursorCol);
            expectTold(table, s.name, win,
                       QByteArray(s.name).startsWith("Esc") ? "DO WANT TO QUIT " : "");
        }
        closeAll();
    }
}

// Dal on row 1 and Rice (2 at 180, its amount typed as 360) on row 2, F7 on row 1: Rice moves
// up, each cell as row 2 showed it, its figures in plain numbers (the stock journal in keeps
// every text as it stood), and row 2 is left empty.
TEST_F(ItemCellsAfterAction, ALineDeletedMovesTheNextLineUpInTheFormItsWindowSays)
{
    CellTable table({}, kWindowNames);
    for (int w = 0; w < kWindows; ++w) {
        const Win win = Win(w);
        SCOPED_TRACE(kWindowNames[w]);
        openOn(win, kVariants[0]);
        onItems(1, 1);
        takeThroughBox(QStringLiteral("da"));
        typeInto(1, 4, "1\n");
        onItems(2, 1);
        takeThroughBox(QStringLiteral("ri"));
        typeInto(2, 4, "2\n");
        typeInto(2, 7, "360\n");
        // What row 2 showed, its figures in plain numbers where the window moves them so.
        std::vector<QByteArray> before;
        const QStringList shownBefore = rowTexts(2);
        for (int c = 1; c <= 11; ++c) {
            const bool figure = c == 4 || c == 6 || c == 7 || c == 8 || c == 10 || c == 11;
            before.push_back(figure && win != StockIn ? plainFigure(shownBefore[c - 1])
                                                      : shownBefore[c - 1].toUtf8());
        }
        onItems(1, 1);
        key(Qt::Key_F7);
        Cells moved;
        for (int c = 0; c < 11; ++c)
            moved[size_t(c)] = before[size_t(c)].constData();
        expectRow(table, "F7 on the line above", win, 1, moved);
        expectRow(table, "F7 on the line above", win, 2, kEmpty);
        closeAll();
    }
}

// A stored document of Rice (2 at 180, M R P cell 250, serial text S-1, 1 free) recalled by
// its number, then saved: the line in the recall's forms, then an empty row.
TEST_F(ItemCellsAfterAction, ARecalledLineShowsItsStoredCellsAndTheSaveClearsThem)
{
    CellTable table({}, kWindowNames);
    for (int w = 0; w < kWindows; ++w) {
        const Win win = Win(w);
        SCOPED_TRACE(kWindowNames[w]);
        entry::Line l = typedLine(QStringLiteral("Rice"), 2, 180);
        l.ICODE = QStringLiteral("701");
        l.IST_UNIT = QStringLiteral("KG");
        l.d_pd_ty = QStringLiteral("Y");
        l.TAXP = l.IGST_RATE = 18;
        l.CGST_RATE = l.SGST_RATE = 9;
        l.tooth_no = QStringLiteral("250");
        l.shade = QStringLiteral("S-1");
        l.FREE_QTY = 1;
        storeDocument(*kKinds[w], todays(w + 1, QStringLiteral("RAVI STORES"), {l}));
        openOn(win, kVariants[0]);
        ctl().date->setFocus();
        key(Qt::Key_Up);
        retype(QString::number(w + 1));
        enter();
        expectRow(table, "recalled", win, 1,
                  {"Rice", "250", "S-1", "2.00", "KG", "180.00", "360.00", "18", "1", "9", "9"});
        expectRow(table, "recalled", win, 2, kEmpty);
        messages->clear();
        messages->answer(true);
        messages->setDefaultAnswer(false);
        if (win == Sale) {
            onCell(saleCtl().payments, 1, 1);
            key(Qt::Key_F2);
        } else {
            ctl().paid->setFocus();
            enter();
        }
        messages->setDefaultAnswer(true);
        expectRow(table, "cleared by the save", win, 1, kEmpty);
        closeAll();
    }
}

}  // namespace
}  // namespace lekha::test
