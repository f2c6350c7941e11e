#pragma once

#include "engine/books/stock_report_options.h"

#include <QWidget>

class QPushButton;

namespace lekha::ui {

// STOCK STATUS: the scope of a stock report (all products, a group, a brand or one product).
// A button shows the stock report options for its scope; the chooser stays open behind them.
class StockStatusChooser : public QWidget {
    Q_OBJECT
public:
    // The window's controls, by what they hold.
    struct Controls {
        QPushButton& allItems;  // Command1 "ALL ITEM"
        QPushButton& group;     // Command2 "GROUP OF ITEM"
        QPushButton& brand;     // Command3 "BRAND WISE"
        QPushButton& product;   // Command4 "ONE ITEM"
    };

    explicit StockStatusChooser(QWidget* parent = nullptr);
    static StockStatusChooser* open();

    void choose(dialogs::StockScope scope);
    Controls controls() const
    {
        return {*m_buttons[0], *m_buttons[1], *m_buttons[2], *m_buttons[3]};
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* m_buttons[4] = {};  // in tab order
};

}  // namespace lekha::ui
