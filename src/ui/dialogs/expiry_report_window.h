#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace lekha::ui {

// EXPIRY REPORT: the working year's batches that expire by the month the setting d_exp_mn
// looks ahead to, read once when the window opens, with their stock total. PRINT previews
// what the grid shows; Enter on a row opens the stock ledger of its product.
class ExpiryReportWindow : public QWidget {
    Q_OBJECT
public:
    struct Controls {
        QLabel& heading;     // LBLHD1
        QLabel& asOn;        // LBLHD2
        QPushButton& print;  // Command1
        QTableWidget& grid;  // MF2
        QLabel& total;       // LBLCBTOT
    };

    explicit ExpiryReportWindow(QWidget* parent = nullptr);

    static ExpiryReportWindow* open();

    QTableWidget* grid() const { return m_grid; }
    Controls controls() const { return {*m_heading, *m_asOn, *m_print, *m_grid, *m_total}; }
    void print();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    void moveCell(int row, int column, int previousRow, int previousColumn);
    void openLedger();

    QLabel* m_heading = nullptr;
    QLabel* m_asOn = nullptr;
    QPushButton* m_print = nullptr;
    QLabel* m_total;
    QTableWidget* m_grid;
};

}  // namespace lekha::ui
