#pragma once

#include "engine/entry/line_dialogs.h"
#include "ui/dialogs/line_owner.h"

#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;

namespace lekha::ui {

class Grid;
class HighlightBar;

// PICK ITEM MRP: the batches in stock of the line's product. Enter on a batch row takes the
// batch into the line (with the re-order and short-expiry warnings) and goes on to the price
// dialogs; ADD NEW BATCH opens the batch dialog (its opening-stock form where the settings keep
// batch openings, D_ST_AD_SALE above 0). A product with no batch in stock goes straight to the
// batch dialog with the line's own batch.
class PickBatchDialog : public QWidget {
    Q_OBJECT
public:
    struct Controls {
        QLabel& item;         // LBLHD2
        Grid& grid;           // MF2
        QPushButton& addNew;  // CMDRP
    };

    PickBatchDialog(const LineTarget& target, const dialogs::HandOver& hand,
                    std::vector<dialogs::BatchRow> rows);
    // Reads the batches afresh on every hand-over; none is shown when there is no batch.
    static PickBatchDialog* open(const LineTarget& target, const dialogs::HandOver& hand);
    Controls controls() const { return {*m_item, *m_grid, *m_addNew}; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pick(int row);
    void addNewBatch();

    LineTarget m_target;
    dialogs::HandOver m_hand;
    std::vector<dialogs::BatchRow> m_rows;
    QLabel* m_item = nullptr;
    Grid* m_grid = nullptr;
    HighlightBar* m_bar = nullptr;
    QPushButton* m_addNew = nullptr;
};

// The batch grids: the batch pick (with "Total" and the stock total two rows below the last
// batch) and the two stock lists, all items and one item's batches. A grid has the rows its
// form has always had, and grows when the batches need more.
enum class BatchGrid { Pick, AllItems, OneItem };
// A batch grid, MF2, of `rows` rows and `cols` columns, its plain cells in the lists' own colour.
Grid* newBatchGrid(int rows, int cols, QWidget* parent);
void fillBatchGrid(Grid* grid, const std::vector<dialogs::BatchRow>& rows, BatchGrid form);

// The highlight bar of a batch grid: it starts on row 1 and every change of the selection moves
// it one row towards the row chosen, however far that is; Enter takes the bar's row. Columns 1
// to `lastCol` carry it. The grid owns its bar, so two lists open together keep their own rows.
class HighlightBar : public QObject {
public:
    HighlightBar(Grid* grid, int lastCol, bool filled);
    int row() const { return m_row; }

private:
    void follow(int row);

    Grid* m_grid;
    int m_lastCol;
    int m_row = 1;
    bool m_moving = false;
};

}  // namespace lekha::ui
