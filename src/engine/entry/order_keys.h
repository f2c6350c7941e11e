#pragma once

#include "engine/db/result.h"
#include "engine/entry/item_keys.h"
#include "engine/entry/order_kind.h"

#include <QString>

#include <optional>
#include <span>

namespace lekha::entry {

// The columns of a keyed line grid and the few rules in which its grids differ: the order's
// and the claim's take the defaults, the bill edit windows' their own.
struct LineGridProfile {
    std::span<const OrderColumn> columns;  // grid columns 1, 2, ... by what they hold
    // Enter on this column finishes the line; before it Enter moves right.
    OrderColumn finishColumn;
    std::optional<OrderColumn> walksOnTo = std::nullopt;  // as the order kind's
    // Said when Enter in the item editor or the list finds no product: the row stays as it
    // was; the editor's Enter goes on to the next cell all the same, the list's leaves the
    // cursor on the row. None: the editor's Enter goes on without a word and the list's says
    // "BARCODE NOT FOUND".
    const char* productNotFound = nullptr;
    // The editor's Enter that finds no product says this instead; its first Enter while empty
    // since the grid was cleared says `firstEntryNotFound`. None: as the list's.
    const char* typedNotFound = nullptr;
    const char* firstEntryNotFound = nullptr;
    // A product picked from the list by its name leaves the cursor on the item cell (by its
    // code: QTY.); the editor's Enter always goes on to the next cell.
    bool nameStaysOnItem = false;
    bool saveKey = true;    // F5 saves
    bool f2Leaves = false;  // F2 leaves the lines for what follows them
    // The grid's own Enter (no editor open): as the order kind's.
    std::optional<OrderColumn> gridFinishColumn = std::nullopt;
    GridFinishPiece gridFinishPiece = GridFinishPiece::Added;
    bool listF3OpensMaster = true;               // as the order kind's
    bool listEscCloses = true;                   // as the order kind's
    UnpricedLine unpriced = UnpricedLine::Kept;  // as the order kind's
    // Backspace in the item editor lights the list's first entry again (else the last match
    // stays lit), so that an Enter right after it takes the first product.
    bool backspaceLightsFirst = false;
    std::optional<OrderColumn> recallCursor = std::nullopt;  // as the order kind's
    bool gridEscTyped = false;                               // as the order kind's
    bool editorEscTyped = false;                             // as the order kind's
};

// The grid profile an order kind's window works its lines by.
LineGridProfile lineGridProfile(const OrderKind& kind);

// What the order grid's keys need of the window: the order's lines, the product list's
// type-ahead and the other windows. Every call is synchronous.
class OrderGridHost {
public:
    virtual ~OrderGridHost() = default;

    virtual bool described(int row) const = 0;  // the row's line has a product name
    // The row's line has an amount above 0; asked only by a kind whose unpriced line stays.
    virtual bool priced(int /*row*/) const { return true; }

    // the product list's type-ahead (begins-with, letter case ignored)
    virtual void searchType(QChar c) = 0;
    virtual void searchBackspace() = 0;
    virtual void searchReset() = 0;  // nothing typed, the list on its first entry
    // What was typed becomes `c` alone, kept even when no entry begins with it (a scanned
    // code's first character); an entry that does begin with it is lit, so that Enter on a
    // one-character code takes that code's product.
    virtual void searchStart(QChar c) = 0;
    virtual QString searchText() const = 0;
    virtual QString highlightedEntry() const = 0;
    virtual void highlightNext() = 0;   // Down: the entry after the last match
    virtual void highlightFirst() = 0;  // the list's first entry, what was typed kept

    // The list's highlighted entry looked up as a product code, then as a name, and put into
    // the row's line; false when neither finds a product; when the products cannot be read, the
    // failure in the words the window tells.
    virtual db::Result<bool> takeProduct(int row) = 0;
    // The product takeProduct took last was found by its name (not its code).
    virtual bool tookByName() const { return false; }
    // The cell editor's text into the row's line; or why it cannot be taken, told where it is
    // typed: the cell then shows the text as typed and the cursor stays on it.
    virtual std::optional<QString> takeCell(int row, int col, const QString& text) = 0;
    // The row's line was finished on the kind's finishing column: its piece joins the message.
    virtual void lineEntered(int row) = 0;
    virtual void recalculate() = 0;

    virtual void openProductMaster(int row) = 0;  // F3
    virtual void save() = 0;                      // F5
    virtual void deleteLine(int row) = 0;         // F7
    virtual void tell(const QString& message) = 0;
    virtual void leaveLines() {}  // F2, where the profile says so
};

// The order grid's keys as a state machine: the current cell, the cell editor laid over it
// and the product list under it, and where the focus is. The window shows this state after
// every key; what needs the order or the data file goes through the host.
class OrderKeys {
public:
    OrderKeys(OrderGridHost& host, const OrderKind& kind) : OrderKeys(host, lineGridProfile(kind))
    {
    }
    OrderKeys(OrderGridHost& host, const LineGridProfile& profile)
        : m_host(host), m_profile(profile)
    {
    }

    // Handles a key; false when the key is left to the control (typing in the cell editor).
    bool key(ItemPlace place, const ItemKey& key);

    // The product master's new product went into `row`: the grid on its first cell.
    void productHandedBack(int row);
    // The grid's own moves (arrows, mouse) and its focus.
    void setCell(int row, int col);
    void focusGrid() { m_focus = ItemPlace::Grid; }
    void setEditorText(const QString& text) { m_editorText = text; }
    // Off ("Barcode" typing): a character typed on an item cell starts the search afresh with
    // it and opens the editor alone, the product list hidden.
    void setTypingOpensList(bool on) { m_typingOpensList = on; }
    void clear();
    // A stored document of `lines` lines shown afresh: nothing open, the cursor where the
    // profile's recall leaves it.
    void recalled(int lines);

    int row() const { return m_row; }
    int col() const { return m_col; }
    int lastCol() const { return int(m_profile.columns.size()); }
    ItemPlace focus() const { return m_focus; }
    bool editorShown() const { return m_editorShown; }
    const QString& editorText() const { return m_editorText; }
    bool listShown() const { return m_listShown; }

    static constexpr int kLastRow = 104;

private:
    OrderColumn column(int col) const;
    bool gridKey(const ItemKey& key);
    bool itemKey(const ItemKey& key);
    bool editorKey(const ItemKey& key);
    bool listKey(const ItemKey& key);
    bool functionKey(const ItemKey& key);
    void enter(int col);
    void gridEnter(int col);
    int columnOf(OrderColumn c) const;
    void finishLine();
    void openEditor(const QString& text);
    void closeAll();
    bool productEnter(ItemPlace from);
    // The list's highlighted entry looked up for the row where the item editor's text names it
    // (namesEntry) and no key was refused since; none else, as a product not found.
    db::Result<bool> takeNamedProduct();
    // `c` typed into the item search, afresh or after what it holds.
    void searchItem(QChar c, bool afresh);
    // Whether the products could not be read for `taken`: told, and the keys take nothing.
    bool toldUnread(const db::Result<bool>& taken);

    OrderGridHost& m_host;
    LineGridProfile m_profile;
    int m_row = 1;
    int m_col = 1;
    ItemPlace m_focus = ItemPlace::Grid;
    bool m_editorShown = false;
    bool m_listShown = false;
    bool m_typingOpensList = true;
    bool m_emptyEditorEntered = false;  // since the grid was cleared
    QString m_editorText;
    // A key the item search refused since the editor opened or the last Backspace: what the
    // editor shows is then no name the clerk typed.
    bool m_itemRefused = false;
};

}  // namespace lekha::entry
