#pragma once

#include "engine/entry/bill_edit.h"
#include "engine/entry/document.h"
#include "ui/dialogs/line_owner.h"
#include "ui/entry_parts/keyed_line_grid.h"

#include <functional>
#include <optional>

namespace lekha::ui {

// The six-column item grid of the bill edit windows (DESCRIPTION, QTY., RATE, AMOUNT, TAX,
// SERIAL) on the window's own document, through the order grid's key state machine on the
// edit mode's profile. F3's new product comes back to the row F3 was pressed on, once.
class BillEditGrid : public KeyedLineGrid, public LineOwner {
    Q_OBJECT
public:
    struct WindowSide {
        std::function<void()> changed;  // a line changed: the footer follows
        std::function<void()> leave;    // F2: on to the footer
    };

    BillEditGrid(QWidget* window, const entry::EditMode& mode, entry::Document& doc,
                 WindowSide side);

    void loadProducts();
    // A fresh bill or a recalled one: nothing typed, the cursor on the first cell of `row`.
    void reset(int row = 1);
    // The first row whose DESCRIPTION cell is empty; none when every row holds a line.
    std::optional<int> firstEmptyRow() const;
    // After a clearing that stopped on `emptyRow`, where the next line starts: that row's first
    // cell, and no other, wears the cell colour. With no row empty the mode says whether the last
    // row's does.
    void paintCleared(std::optional<int> emptyRow);
    // Back into the grid on `row` (Up in the discount box).
    void returnTo(int row);
    // The cursor on cell `col` (the item cell unless told) of `row`; the grid takes the focus
    // when `focus`.
    void moveTo(int row, bool focus, int col = 1);
    // The selection type: "Manual" typing opens the product list, "Barcode" the editor alone.
    void setManualTyping(bool manual) { m_keys.setTypingOpensList(manual); }

    // ProductTaker
    void takeProduct(const QString& name, bool hideProductFrame) override;

    // OrderGridHost
    bool described(int row) const override;
    db::Result<bool> takeProduct(int row) override;
    bool tookByName() const override { return m_byName; }
    std::optional<QString> takeCell(int row, int col, const QString& text) override;
    void lineEntered(int) override {}
    void recalculate() override;
    void openProductMaster(int row) override;
    void save() override {}
    void deleteLine(int row) override;
    void leaveLines() override;

    // LineOwner: the batch pick of a row whose product has several batches in stock.
    entry::Document& lineDocument() override { return m_doc; }
    const entry::DocKind& lineKind() const override { return m_mode.kind; }
    void lineFinished(int gridRow) override;
    bool pricesPickedBatch() const override { return false; }
    void lineLeft() override;

private:
    void showRow(int row) override;
    // A product taken into `row`: the batch pick opens when the clerk is to pick a batch.
    void pickBatch(int row);

    const entry::EditMode& m_mode;
    entry::Document& m_doc;
    WindowSide m_side;
    bool m_byName = false;
    int m_masterRow = 0;       // the row the product master was opened for; 0 when none
    QString m_rateBeforePick;  // the row's rate stays across the batch pick
};

}  // namespace lekha::ui
