#pragma once

#include <QWidget>

namespace lekha::ui {

// STOCK STATUS: the scope of a stock report (all products, a group, a brand or one product).
// A button puts the scope into LIST_CALLER and shows the stock report options; the chooser
// stays open behind them.
class StockStatusChooser : public QWidget {
    Q_OBJECT
public:
    explicit StockStatusChooser(QWidget* parent = nullptr);
    static StockStatusChooser* open();

    void choose(const QString& scope);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace lekha::ui
