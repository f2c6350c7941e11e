#pragma once

#include "engine/db/result.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document.h"
#include "engine/entry/item_keys.h"
#include "engine/entry/item_line.h"
#include "engine/entry/product_line.h"
#include "ui/dialogs/line_owner.h"
#include "ui/kit/current_books.h"
#include "ui/kit/product_taker.h"

#include <QObject>
#include <QRect>

#include <functional>
#include <optional>

class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace lekha::ui {

class Grid;
class LaterItemParts;
class PickBox;
struct ItemArea;

// The item lines of an entry window: its item grid MF2 with the cell editor Text2, the
// product box TXT_PRODUCT with the product list List1 in the frame Frame4, the stock label
// LBLSTOCK, the earlier lines MF3 and the serial frame FRAME15. The window lays these out
// and hands them over; this works them on the window's document through the key state
// machine, and serves the line dialogs and the product master's hand-back.
class ItemGrid : public QObject, public entry::ItemGridHost, public ProductTaker, public LineOwner {
    Q_OBJECT
public:
    struct WindowSide {
        std::function<void()> recalculate;  // the totals, after every change of a line
        std::function<void()> leaveItems;   // F2
        std::function<bool()> quit;         // Esc: true when the window closed
        std::function<void(int row, QChar c)> openSerials;  // a key in a line's serial cell
        // Up on the first row, where the kind leads it into the header: the last address line.
        std::function<void()> upFromFirstRow = nullptr;
    };

    // The item area as the window laid it out (layItemArea).
    ItemGrid(QWidget* window, const ItemArea& area, entry::Document& doc,
             const entry::DocKind& kind, WindowSide side);

    // A new bill or a recalled one: every row drawn from the document once, nothing typed.
    // `stored`: a saved document has been read back into the window.
    void clear(bool stored = false);
    // Every row drawn again from its line.
    void showRows();
    // Back from a frame of the window: the grid's cursor on the cell, the grid focused.
    void returnTo(int row, int col);
    // Lines that came in without the grid (an order): the batch pick opens on each line whose
    // product has several batches in stock, one after the other from `fromRow` to the last
    // line that came in.
    void pickBatches(int fromRow = 1);
    // An order's `loaded` lines are in from row 1 (none after an order that was not found):
    // the cursor on the unit column of the row under the last of them, so that the next product
    // typed goes below them; then the batch picks of those lines.
    void orderTaken(int loaded);

    // The window's party or type was taken from its list: a click on the Barcode option then
    // sends the focus into the grid, as the other option always does.
    void setListPicked(bool picked) { m_listPicked = picked; }

    const entry::ItemKeys& keys() const { return m_keys; }
    double stockShown() const { return m_lines.shownStock().value_or(0); }  // PD_STOCK

    // ProductTaker: the product master's new product into the row F3 was pressed on.
    void takeProduct(const QString& name, bool hideProductFrame) override;
    // LineOwner
    entry::Document& lineDocument() override { return m_doc; }
    const entry::DocKind& lineKind() const override { return m_kind; }
    void lineFinished(int gridRow) override;
    void lineLeft() override;

    // ItemGridHost
    bool searchType(QChar c, bool contains) override;
    void searchBackspace() override;
    void searchReset(const QString& text) override;
    bool searchStart(QChar c) override;
    QString searchText() const override;
    QString highlightedEntry() const override;
    bool searchContains() const override;
    void highlightNext() override;
    db::Result<bool> takeProduct(int row, entry::ItemPlace from, entry::ProductLookup how,
                                 const QString& typed) override;
    std::optional<QString> takeCell(int row, int col, const QString& text) override;
    void recalculate() override;
    void openLineDialog(entry::LineDialog first, int row) override;
    void openProductMaster(int row, bool clearFirst) override;
    void showHistory() override;
    int deleteLine(int row) override;
    void leaveItems() override;
    void openNotes(int row) override;
    void openSerials(int row, QChar c) override;
    bool quit() override;
    void leaveUp() override;
    void tell(const QString& message) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_listPicked = false;
    entry::ItemSettings keySettings() const;
    entry::Line* lineAt(int row);
    bool fill(int row, const entry::ProductForLine& product, entry::ProductFill from);
    void showRow(int row);
    void show();
    void layEditor();
    void showStock(const entry::Line& line);
    // A key that leaves the unit cell takes the line's only batch in stock, or opens the pick
    // of several, on a line that takes its stock from them.
    void leaveUnit(int row);
    bool historyKey(QKeyEvent* key);
    Grid* history();
    // The earlier lines of `item`; `takeFocus` (F6) leaves the keys with them.
    void listHistory(const QString& item, bool takeFocus);
    void hideHistory();
    void gridFocus(bool in);

    QWidget* m_window;
    entry::Document& m_doc;
    const entry::DocKind& m_kind;
    WindowSide m_side;
    entry::DataFileStock m_stock{&ui::currentBooks};
    entry::ItemLines m_lines;
    entry::ItemKeys m_keys;
    int m_masterRow = 1;  // the row F3 was pressed on
    QString m_lastTaken;  // the product put into a line last, by any road
    bool m_upFromFirst = false;
    bool m_showing = false;
    bool m_away = false;            // the last key sent the focus to another control or window
    bool m_pickingBatches = false;  // pickBatches goes on after each line's dialogs
    int m_batchesTo = 0;            // the last row pickBatches looks at

    Grid* m_grid;
    QLineEdit* m_editor;
    QGroupBox* m_frame;
    QLineEdit* m_box;
    PickBox* m_products;
    QRadioButton* m_barcode;
    QLabel* m_stockLabel;
    LaterItemParts& m_later;
    Grid* m_history = nullptr;  // made when first shown
    QRect m_historyPlace;       // as it was made
};

}  // namespace lekha::ui
