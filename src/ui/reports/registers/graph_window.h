#pragma once

#include <QWidget>

class QChartView;
class QLabel;
class QRadioButton;

namespace lekha::ui {

// GRAPH (FRM_GRAPH): the working year month by month as a bar or pie chart, of the sale or the
// purchase bills, for the register hub's party and product as they stand at each drawing.
// Every activation selects SALE and draws again.
class GraphWindow : public QWidget {
    Q_OBJECT
public:
    explicit GraphWindow(QWidget* parent = nullptr);

    static GraphWindow* open();

    struct Controls {
        QRadioButton& bar;       // Option2 "BAR GRAPH"
        QRadioButton& pie;       // Option3 "PIE CHART"
        QRadioButton& sale;      // Option5 "SALE"
        QRadioButton& purchase;  // Option4 "PURCHASE"
        QLabel& quantity;        // LBL_TOT_QTY
        QLabel& amount;          // LBL_TOT_AMT
    };
    Controls controls() const
    {
        return {*m_bar, *m_pie, *m_sale, *m_purchase, *m_quantity, *m_amount};
    }

    QChartView* chartView() const { return m_view; }
    void draw();

private:
    QRadioButton* m_bar;
    QRadioButton* m_pie;
    QRadioButton* m_sale;
    QRadioButton* m_purchase;
    QChartView* m_view;
    QLabel* m_quantity;
    QLabel* m_amount;
};

}  // namespace lekha::ui
