#pragma once

#include <QWidget>

class QPushButton;

namespace lekha::ui {

// STOCK UPDATE (FRMSTUPDT): one button that recounts the batch stock of the working year from
// its documents.
class StockUpdateWindow : public QWidget {
    Q_OBJECT
public:
    struct Controls {
        QPushButton& update;  // Command2
    };

    explicit StockUpdateWindow(QWidget* parent = nullptr);
    Controls controls() const { return {*m_update}; }

private:
    void updateStock();

    QPushButton* m_update;
};

}  // namespace lekha::ui
