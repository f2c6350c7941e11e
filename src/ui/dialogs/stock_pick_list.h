#pragma once

#include "engine/entry/line_dialogs.h"

#include <QWidget>

#include <vector>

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

    explicit StockPickList(Scope scope);
    static StockPickList* open(Scope scope);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString namedItem() const;  // the options window's product box

    Scope m_scope;
    QString m_item;  // the one item's list: the product it lists
    std::vector<dialogs::BatchRow> m_rows;
    Grid* m_grid = nullptr;
    HighlightBar* m_bar = nullptr;
};

}  // namespace lekha::ui
