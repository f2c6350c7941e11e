#pragma once

#include <QWidget>

namespace lekha::ui {

// The last step to the stock statement of one product or of all products: the plain statement
// or the serial-number stock. It hands nothing on; the reports read the options themselves.
class StockKindChooser : public QWidget {
    Q_OBJECT
public:
    explicit StockKindChooser(QWidget* parent = nullptr);
    static StockKindChooser* open();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace lekha::ui
