#pragma once

#include "engine/entry/line_dialogs.h"
#include "ui/dialogs/line_owner.h"

#include <QWidget>

class QLabel;
class QLineEdit;

namespace lekha::ui {

// ITEM PRICE & DISCOUNT: the price, scheme and discount of the line it was opened for. Enter
// in the discount box prices the line afresh, hands it back to its window and closes.
class PriceDiscountDialog : public QWidget {
    Q_OBJECT
public:
    struct Controls {
        QLineEdit& price;     // TXTPRICE
        QLabel& caption;      // LBL1
        QLineEdit& scheme1;   // TXT_SCH1
        QLineEdit& scheme2;   // TXT_SCH2
        QLineEdit& discount;  // TXTDIS
    };

    PriceDiscountDialog(const LineTarget& target, const dialogs::HandOver& hand);

    // One at a time: a new hand-over closes the one open and shows its own line.
    static PriceDiscountDialog* open(const LineTarget& target, const dialogs::HandOver& hand);
    Controls controls() const { return {*m_price, *m_caption, *m_sch1, *m_sch2, *m_discount}; }

private:
    bool storePrice();
    bool finish();

    LineTarget m_target;
    QLabel* m_caption = nullptr;  // LBL1
    QLineEdit* m_price = nullptr;
    QLineEdit* m_sch1 = nullptr;
    QLineEdit* m_sch2 = nullptr;
    QLineEdit* m_discount = nullptr;
};

// The dialog that follows a batch: the second unit's for a line with two units, else the
// price and discount.
void openPriceDialogs(const LineTarget& target, const dialogs::HandOver& hand);

}  // namespace lekha::ui
