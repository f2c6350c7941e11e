#pragma once

#include "engine/entry/line_dialogs.h"

#include <QWidget>

#include <vector>

class QLabel;

namespace lekha::ui {

class Grid;
class HighlightBar;

// The two read-only lists of batches in stock: every product's (FRMITMRP_S) and the batches
// of the product named in the stock report options when it opens (FRMITMRP_M). Enter on a
// listed row opens the batch stock ledger of its product and batch. Each list grows with its
// rows.
class StockPickList : public QWidget {
    Q_OBJECT
public:
    enum class Scope { AllItems, OneItem };

    // The window's controls, by what they hold.
    struct Controls {
        QLabel& title;     // LBLHD1
        QLabel& heading;   // LBLHD2, the product or the count
        QLabel& subtitle;  // LBLHD3
        Grid& grid;        // MF2, the batches
    };

    explicit StockPickList(Scope scope);
    static StockPickList* open(Scope scope);

    Controls controls() const { return {*m_titles[0], *m_titles[1], *m_titles[2], *m_grid}; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString namedItem() const;  // the options window's product box

    Scope m_scope;
    QString m_item;  // the one item's list: the product it lists
    std::vector<dialogs::BatchRow> m_rows;
    QLabel* m_titles[3] = {};
    Grid* m_grid = nullptr;
    HighlightBar* m_bar = nullptr;
};

}  // namespace lekha::ui
