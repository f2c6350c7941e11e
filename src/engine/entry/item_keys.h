#pragma once

#include "engine/entry/doc_kind.h"

#include <QChar>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace lekha::entry {

// Where a key reached an entry window's item lines: the item grid, the cell editor laid over
// its current cell, the product box over the grid, or the product list under the box.
enum class ItemPlace { Grid, Editor, ProductBox, ProductList };

// A key as the item lines see it. The Up key counts when it is released.
struct ItemKey {
    enum Kind {
        Enter,
        Backspace,
        Escape,
        Down,
        UpReleased,
        F2,
        F3,
        F5,
        F6,
        F7,
        F9,
        F12,
        Character,
        Other
    };
    Kind kind = Other;
    QChar ch;

    static ItemKey character(QChar c) { return {Character, c}; }
};

enum class TypedMinus { MarksLine, Refused, Dropped };

// The columns of an item grid by what they hold. The six entry windows share the layout; a
// kind whose grid differs gives its own row.
struct ItemGridLayout {
    int lastRow = 104;
    int lastCol = 11;
    int product = 1;
    int mrp = 2;
    int serial = 3;
    int quantity = 4;
    int unit = 5;
    int rate = 6;
    int amount = 7;  // derived from the line: never typed
    // A line of a recalled document that has a price goes straight to the price dialog
    // instead of the batch list (the sale window).
    bool recalledPricedLineSkipsBatches = true;
    // Enter in QTY. checks the quantity against the stock (goods going out).
    bool quantityStockTest = true;
    // A free quantity typed is checked as well: quantity and free together within the stock.
    bool freeStockTest = false;
    // The cell editor refuses a quantity (and, with freeStockTest, a free quantity) beyond the
    // stock; else it takes any, and Enter in QTY. and the save check the line.
    bool editorChecksStock = true;
    // The line finished on the last row goes back to its first column (else it stays put).
    bool lastRowBackToFirstColumn = false;
    // Up released on the first row goes back to the header.
    bool upLeavesToHeader = true;
    // The cell editor opens with the typed key alone (else after what it held).
    bool editorStartsEmpty = false;
    // A quantity typed with a minus before it makes a minus line, is refused (the kind's
    // lines keep no sign), or is taken without it, the minus passed over like any other
    // character that is no digit ("-5" is 5).
    TypedMinus typedMinus = TypedMinus::MarksLine;
    // A minus line's quantity and amount show their "-" after the figure (else before it).
    bool minusMarkAfter = false;
    // A rate typed into RATE stands as it was typed (else in the grid's amount text).
    bool typedRateAsTyped = false;
    // A typed quantity is kept as its cell shows it, two decimals: 2.125 is 2.12 (else as
    // typed).
    bool quantityAsShown = false;
    // An M R P, tax rate or free quantity typed stands as it was typed: 1250.5, 5.50 (else the
    // M R P as the cell editor writes it, 1,251, and the others' plain numbers, 5.5).
    bool typedCellsAsTyped = false;
    // A product the cell editor found leaves the cursor on M R P (else on QTY.).
    bool editorFillToMrp = false;
    // A product taken from the product list leaves the cursor on M R P (else on the column
    // the setting D_flex names, as the product box does).
    bool listFillToMrp = false;
    // A quantity typed in the cell editor that takes the whole stock keeps the cursor on QTY.
    bool wholeStockStaysOnQuantity = false;
    // So does every cell the editor finishes on such a line, the last column's aside: Enter
    // goes back to QTY. until the quantity is below the stock, and a quantity refused stands
    // in its cell until then.
    bool everyCellBackToQuantity = false;
    // The earlier lines shown on taking a product leave the keys in the grid (else they take
    // them, as F6 does).
    bool takenHistoryKeepsKeys = false;
    // F6 lists the earlier lines of the product taken last, whatever row it is pressed on
    // (else those of the row's own product).
    bool historyOfLastTaken = false;
    // F7 moves the lines below up with their cells' texts as they stood (else written plain).
    bool deleteMovesTexts = false;
};

inline constexpr ItemGridLayout kSaleItemGrid{.lastRowBackToFirstColumn = true,
                                              .wholeStockStaysOnQuantity = true};
// The supplier's bill: goods come in, so no stock test; nothing to recall a price from. A
// typed quantity is its digits alone; only a stored minus line shows its "-", after the figure.
inline constexpr ItemGridLayout kPurchaseItemGrid{.recalledPricedLineSkipsBatches = false,
                                                  .quantityStockTest = false,
                                                  .lastRowBackToFirstColumn = true,
                                                  .upLeavesToHeader = false,
                                                  .editorStartsEmpty = true,
                                                  .typedMinus = TypedMinus::Dropped,
                                                  .minusMarkAfter = true,
                                                  .typedRateAsTyped = true};
// Goods sent back to the supplier: the purchase grid, with the stock test of goods going out
// on Enter in QTY.; the cell editor takes whatever is typed. A typed quantity is its digits
// alone; a typed rate stands as typed.
inline constexpr ItemGridLayout kPurchaseReturnItemGrid{.recalledPricedLineSkipsBatches = false,
                                                        .editorChecksStock = false,
                                                        .lastRowBackToFirstColumn = true,
                                                        .upLeavesToHeader = false,
                                                        .editorStartsEmpty = true,
                                                        .typedMinus = TypedMinus::Dropped,
                                                        .typedRateAsTyped = true,
                                                        .takenHistoryKeepsKeys = true};
// Goods taken into stock by journal: the purchase grid; its lines keep no minus.
inline constexpr ItemGridLayout kStockInItemGrid{.recalledPricedLineSkipsBatches = false,
                                                 .quantityStockTest = false,
                                                 .lastRowBackToFirstColumn = true,
                                                 .upLeavesToHeader = false,
                                                 .editorStartsEmpty = true,
                                                 .typedMinus = TypedMinus::Refused,
                                                 .editorFillToMrp = true,
                                                 .deleteMovesTexts = true};
// Goods leaving the stock by journal: the sale's grid; its lines keep no minus, typed
// figures stand as typed but a quantity as its cell shows it, and a line not below its
// stock keeps the cursor on QTY.
inline constexpr ItemGridLayout kStockOutItemGrid{.freeStockTest = true,
                                                  .lastRowBackToFirstColumn = true,
                                                  .typedMinus = TypedMinus::Refused,
                                                  .typedRateAsTyped = true,
                                                  .quantityAsShown = true,
                                                  .typedCellsAsTyped = true,
                                                  .listFillToMrp = true,
                                                  .wholeStockStaysOnQuantity = true,
                                                  .everyCellBackToQuantity = true,
                                                  .takenHistoryKeepsKeys = true,
                                                  .historyOfLastTaken = true};
// The customer's goods coming back: the sale's grid without the stock test; its lines keep
// no minus.
inline constexpr ItemGridLayout kSalesReturnItemGrid{.quantityStockTest = false,
                                                     .typedMinus = TypedMinus::Refused};
// The item grid of a kind.
const ItemGridLayout& itemGridOf(DocKindId id);

// The settings the keys read.
struct ItemSettings {
    qint16 D_flex = 0;       // the column entry goes on at after a product was taken
    qint16 D_batch_w_s = 0;  // 1 or more: the batch list before the price dialog
    bool barcode = true;     // the selection type: "Barcode" (else "Manual")
};

// The first line dialog the unit column opens. NamedBatch: the line must name a batch of its
// product (ItemGridHost::batchToName): its only batch in stock is taken at once, as the pick
// takes one, and the price follows; with several the pick opens.
enum class LineDialog { PriceAndDiscount, PickBatch, NamedBatch };

// How a product is looked up for a line.
enum class ProductLookup {
    HighlightedCodeThenName,  // the list's highlighted entry as a code, then as a name
    FirstEntryByName,         // the first Enter on an empty box of a bill: the first entry
};

// What the keys need of the window: the document's lines, the product list's type-ahead
// (the kit's pick box), the data file and the other windows. Every call is synchronous.
class ItemGridHost {
public:
    virtual ~ItemGridHost() = default;

    virtual bool described(int row) const = 0;  // the line of the row has a product

    // the product list's type-ahead; true when the character matched an entry
    virtual bool searchType(QChar c, bool contains) = 0;
    virtual void searchBackspace() = 0;
    virtual void searchReset(const QString& text) = 0;  // the list back on its first entry
    virtual QString searchText() const = 0;
    virtual void highlightNext() = 0;  // Down: the entry after the last match

    // Looks a product up and puts it into the row's line (the line fill of the place the
    // Enter came from); false when none is found. `typed` is what was keyed into the product
    // box, tried first as a product code (a scanned barcode).
    virtual bool takeProduct(int row, ItemPlace from, ProductLookup how, const QString& typed) = 0;
    // The cell editor's text for the row and column, stored into the line. A refusal (a
    // quantity beyond the stock) comes back and the line stays as it was.
    virtual std::optional<QString> takeCell(int row, int col, const QString& text) = 0;
    // The stock check of the row's quantity as it stands.
    virtual std::optional<QString> stockRefusal(int row) = 0;
    // The row's quantity takes all the stock there is, and the settings keep billing within it.
    virtual bool takesWholeStock(int) { return false; }
    virtual bool recalledWithPrice(int row) const = 0;
    // The row's product has its stock in named batches only, none of which the line names: the
    // save would refuse it by name until one is picked.
    virtual bool batchToName(int row) = 0;
    virtual void recalculate() = 0;

    virtual void openLineDialog(LineDialog first, int row) = 0;
    // F3: the product saved next comes back to `row`; the grid's F3 first empties the master.
    virtual void openProductMaster(int row, bool clearFirst) = 0;
    virtual void showHistory(int row) = 0;  // F6: earlier lines of the row's product
    // F7, with the totals after it; the row where the totals stopped: the first row without an
    // amount.
    virtual int deleteLine(int row) = 0;
    virtual void leaveItems() = 0;        // F2
    virtual void openNotes(int row) = 0;  // F12
    virtual void openSerials(int row, QChar c) = 0;
    virtual bool quit() = 0;     // Esc: asks; true when the window closed
    virtual void leaveUp() = 0;  // Up released on the first row: back to the header
    virtual void tell(const QString& message) = 0;
};

// The item grid's keys as a state machine: the current cell, the cell editor, the product box
// and list, and where the focus is. A window shows this state after every key; the steps that
// need the data file or the document go through the host.
class ItemKeys {
public:
    ItemKeys(ItemGridHost& host, const ItemGridLayout& layout = kSaleItemGrid)
        : m_host(host), m_layout(layout)
    {
    }

    // Handles a key; false when the key is left to the control itself (typing in the cell
    // editor and the product box).
    bool key(ItemPlace place, const ItemKey& key, const ItemSettings& settings);

    // The product master's hand-back put its product into `row`: on to its M R P cell.
    void productHandedBack(int row);
    // A line dialog finished the row: the grid takes the focus on the row's AMOUNT cell.
    void lineDialogFinished(int row);
    // The grid's own moves (arrows, mouse) and its focus.
    void setCell(int row, int col);
    void focusGrid() { m_focus = ItemPlace::Grid; }
    // The mouse put the focus into a cell editor that stayed open.
    void focusEditor()
    {
        if (m_editorShown)
            m_focus = ItemPlace::Editor;
    }
    void setEditorText(const QString& text) { m_editorText = text; }
    // A new bill: nothing typed or shown, the first Enter on an empty box not yet taken.
    void clear();
    void setRecalled(bool on) { m_recalled = on; }

    int row() const { return m_row; }
    int col() const { return m_col; }
    ItemPlace focus() const { return m_focus; }
    bool editorShown() const { return m_editorShown; }
    const QString& editorText() const { return m_editorText; }
    bool boxShown() const { return m_boxShown; }
    bool listShown() const { return m_listShown; }
    bool recalled() const { return m_recalled; }
    bool firstEnterTaken() const { return m_firstEnterTaken; }
    const QString& typedInBox() const { return m_typed; }

private:
    bool gridKey(const ItemKey& key, const ItemSettings& settings);
    bool productColumnKey(const ItemKey& key, const ItemSettings& settings);
    bool editorKey(const ItemKey& key, const ItemSettings& settings);
    bool editorEnter();
    bool boxKey(const ItemKey& key, const ItemSettings& settings);
    bool listKey(const ItemKey& key, const ItemSettings& settings);
    bool functionKey(const ItemKey& key);
    void enterInGrid(const ItemSettings& settings);
    void openBox(const QString& text);
    void closeBox();
    void openEditor(QChar c);
    void escape();
    void closeEditor();
    void nextRow();
    void afterFill(const ItemSettings& settings);
    void takeFromBox(const ItemSettings& settings);

    ItemGridHost& m_host;
    ItemGridLayout m_layout;
    int m_row = 1;
    int m_col = 1;
    ItemPlace m_focus = ItemPlace::Grid;
    bool m_editorShown = false;
    QString m_editorText;
    bool m_boxShown = false;
    bool m_listShown = false;
    bool m_firstEnterTaken = false;  // FLAGWI
    bool m_recalled = false;         // BLFI
    QString m_typed;                 // keys typed into the product box since it opened
};

}  // namespace lekha::entry
