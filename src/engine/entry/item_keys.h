#pragma once

#include "engine/db/result.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/item_lines.h"

#include <QChar>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace lekha::entry {

struct ItemGridLayout;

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

// The settings the keys read.
struct ItemSettings {
    qint16 D_flex = 0;       // the column entry goes on at after a product was taken
    qint16 D_batch_w_s = 0;  // 1 or more: the batch list before the price dialog
    bool barcode = true;     // the selection type: "Barcode" (else "Manual")
};

// The first line dialog the unit column opens. NamedBatch: the line must name a batch of its
// product (ItemLines::batchToName): its only batch in stock is taken at once, as the pick
// takes one, and the price follows; with several the pick opens.
enum class LineDialog { PriceAndDiscount, PickBatch, NamedBatch };

// How a product is looked up for a line.
enum class ProductLookup {
    // what was typed names the list's highlighted entry: it as a code, then as a name
    HighlightedCodeThenName,
    // it names no entry (nothing typed, or a scanned code the list does not hold): only the
    // keys typed into the box, as a product's code
    TypedCodeOnly,
};

// What the keys need of the window, the view half of the item grid (its data half is
// ItemLines): the product list's type-ahead (the kit's pick box), the product look-up, the
// other windows, and the cells drawn after each change. Every call is synchronous.
class ItemGridHost {
public:
    virtual ~ItemGridHost() = default;

    // the product list's type-ahead; true when the character matched an entry
    virtual bool searchType(QChar c, bool contains) = 0;
    virtual void searchBackspace() = 0;
    virtual void searchReset(const QString& text) = 0;  // the list back on its first entry
    // The search afresh with `c` alone, in the box's own search: the entry that begins with it
    // (or holds it) is highlighted, and the box shows `c` either way (a scanned code's first
    // key); true when an entry matched.
    virtual bool searchStart(QChar c) = 0;
    virtual QString searchText() const = 0;
    virtual QString highlightedEntry() const = 0;
    virtual bool searchContains() const = 0;  // the box's search after F9: contains
    virtual void highlightNext() = 0;         // Down: the entry after the last match

    // Looks a product up and puts it into the row's line (the line fill of the place the
    // Enter came from); false when none is found; when the products cannot be read, the failure
    // in the words the window tells. `typed` is what was keyed into the product box, tried first
    // as a product code (a scanned barcode).
    virtual db::Result<bool> takeProduct(int row, ItemPlace from, ProductLookup how,
                                         const QString& typed) = 0;
    // The cell editor's text for the row and column, stored into the line by its ItemLines and
    // shown. A refusal (a quantity beyond the stock) comes back, the text standing in its cell
    // and the line as it was.
    virtual std::optional<QString> takeCell(int row, int col, const QString& text) = 0;
    virtual void recalculate() = 0;

    virtual void openLineDialog(LineDialog first, int row) = 0;
    // F3: the product saved next comes back to `row`; the grid's F3 first empties the master.
    virtual void openProductMaster(int row, bool clearFirst) = 0;
    virtual void showHistory() = 0;  // F6: earlier lines of the product put on a line last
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
// and list, and where the focus is. A window shows this state after every key; the steps on the
// document's lines go to its ItemLines, by the grid of the lines' kind, the others through the
// host.
class ItemKeys {
public:
    ItemKeys(ItemGridHost& host, ItemLines& lines);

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
    // ROW_ENTRY_OK: the last key on the product column found the row above filled (or was on
    // row 1), or F2 left for the sundries since. False until then; a new bill keeps it.
    bool rowEntryOk() const { return m_rowEntryOk; }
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
    bool escape();                // true when the window closed
    bool belowEmptyRow();         // told, and the cursor moved up to the empty row
    bool refusedBelowEmptyRow();  // as belowEmptyRow, the editor and list closed
    void closeEditor();
    void nextRow();
    void afterFill(const ItemSettings& settings);
    void takeFromBox(const ItemSettings& settings);
    // Whether the box's or the editor's `shown` text names the product list's highlighted
    // entry (namesEntry), no key refused since the search began or the last Backspace.
    bool namesHighlighted(const QString& shown, bool refused, bool contains) const;
    // A key typed into the box's search, which the box refused or not.
    void typedIntoBox(QChar c, bool matched);
    // Whether the products could not be read for `taken`: told, and the keys take nothing.
    bool toldUnread(const db::Result<bool>& taken);

    ItemGridHost& m_host;
    ItemLines& m_lines;
    const ItemGridLayout& m_layout;
    int m_row = 1;
    int m_col = 1;
    ItemPlace m_focus = ItemPlace::Grid;
    bool m_editorShown = false;
    QString m_editorText;
    bool m_boxShown = false;
    bool m_listShown = false;
    bool m_firstEnterTaken = false;  // FLAGWI: the editor's first Enter on an empty cell said so
    bool m_recalled = false;         // BLFI
    bool m_rowEntryOk = false;       // ROW_ENTRY_OK
    QString m_typed;  // keys typed into the product box since it opened, refused ones too
    // A key the box's or the editor's search refused since it began or since the last
    // Backspace: what it shows is then no name the clerk typed ("SUGAR" shown as its "A").
    bool m_refused = false;
    bool m_editorRefused = false;
};

}  // namespace lekha::entry
