#pragma once

#include "engine/books/stock_report_options.h"

#include <QWidget>

namespace lekha::ui {

// STOCK STATUS: the scope of a stock report (all products, a group, a brand or one product).
// A button shows the stock report options for its scope; the chooser stays open behind them.
class StockStatusChooser : public QWidget {
    Q_OBJECT
public:
    explicit StockStatusChooser(QWidget* parent = nullptr);
    static StockStatusChooser* open();

    void choose(dialogs::StockScope scope);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace lekha::ui
