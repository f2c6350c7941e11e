#pragma once

#include "engine/dialogs/line_dialogs.h"

#include <QWidget>

#include <vector>

namespace lekha::ui {

class Grid;
class HighlightBar;

// The two read-only lists of batches in stock: every product's (FRMITMRP_S) and the batches
// of the product named in the stock report options (FRMITMRP_M). Enter on a listed row hands
// its product and batch to the batch stock ledger. Each list grows with its rows.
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
    std::vector<dialogs::BatchRow> m_rows;
    Grid* m_grid = nullptr;
    HighlightBar* m_bar = nullptr;
};

}  // namespace lekha::ui
