#pragma once

#include <QWidget>

class QPushButton;

namespace lekha::ui {

// STOCK UPDATE (FRMSTUPDT): one button that recounts the batch stock of the working year from
// its documents.
class StockUpdateWindow : public QWidget {
    Q_OBJECT
public:
    explicit StockUpdateWindow(QWidget* parent = nullptr);

private:
    void place();
    void updateStock();

    QPushButton* m_update;
};

}  // namespace lekha::ui
