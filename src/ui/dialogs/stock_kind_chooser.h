#pragma once

#include <QWidget>

class QPushButton;

namespace lekha::ui {

// The last step to the stock statement of one product or of all products: the plain statement
// or the serial-number stock. It hands nothing on; the reports read the options themselves.
class StockKindChooser : public QWidget {
    Q_OBJECT
public:
    // The window's controls, by what they hold.
    struct Controls {
        QPushButton& stock;   // Command1 "STOCK"
        QPushButton& serial;  // Command2 "SERIAL WISE DETAIL"
    };

    explicit StockKindChooser(QWidget* parent = nullptr);
    static StockKindChooser* open();

    Controls controls() const { return {*m_stock, *m_serial}; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* m_stock;
    QPushButton* m_serial;
};

}  // namespace lekha::ui
