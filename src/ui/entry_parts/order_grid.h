#pragma once

#include "engine/entry/order.h"
#include "ui/entry_parts/keyed_line_grid.h"

#include <functional>

namespace lekha::ui {

// The item lines of an order window: its grid MF2 with the cell editor Text2 and the product
// list List1, worked on the window's order through the key state machine. It serves the
// product master's hand-back to the row F3 was pressed on.
class OrderGrid : public KeyedLineGrid {
    Q_OBJECT
public:
    struct WindowSide {
        std::function<void()> changed;             // a line changed: totals, unsaved mark
        std::function<void(int row)> lineEntered;  // the row finished: its SMS piece
        std::function<void()> save;                // F5
        // A code typed into the code column was committed (a kitchen ticket); nullptr: none.
        std::function<void(int row)> codeTyped = nullptr;
        // The cursor came onto a line's cell, by a key or the grid's own move (a kitchen
        // ticket moves it on from its tax); nullptr: none.
        std::function<void(int row, int col)> cursorEntered = nullptr;
        // A product taken from the list into a line, where the window's totals wait for its
        // quantity or rate; nullptr: as any other change.
        std::function<void()> productTaken = nullptr;
    };

    OrderGrid(QWidget* window, const entry::OrderKind& kind, entry::Order& order, WindowSide side);

    // The product list from the year's products, every row drawn from the order.
    void loadProducts();
    // A fresh order or a recalled one: nothing typed, the cursor on the first cell or, where the
    // kind's clearing keeps it, where it stood.
    void reset();
    // A stored order just taken into the window: its rows shown, the cursor where the kind's
    // recall leaves it.
    void showRecalled();
    // The cursor onto the cell, nothing open, the grid focused.
    void moveTo(int row, int col);

    // ProductTaker: the product master's new product into the row F3 was pressed on.
    void takeProduct(const QString& name, bool hideProductFrame) override;

    // OrderGridHost
    bool described(int row) const override;
    bool priced(int row) const override;
    db::Result<bool> takeProduct(int row) override;
    std::optional<QString> takeCell(int row, int col, const QString& text) override;
    void lineEntered(int row) override;
    void recalculate() override;
    void openProductMaster(int row) override;
    void save() override;
    void deleteLine(int row) override;

private:
    entry::OrderLine& line(int row);
    int itemColumn() const;
    // The first line whose item cell the grid shows empty; the last line when none is.
    int firstEmptyItemRow() const;
    void showRow(int row) override;
    void cursorEntered(int row, int col) override;

    const entry::OrderKind& m_kind;
    entry::Order& m_order;
    WindowSide m_side;
    int m_masterRow = 0;  // the row the product master was opened for; 0 when none
};

}  // namespace lekha::ui
