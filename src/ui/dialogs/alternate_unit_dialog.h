#pragma once

#include "engine/entry/line_dialogs.h"
#include "ui/dialogs/line_owner.h"

#include <QWidget>

class QLineEdit;

namespace lekha::ui {

// QTY. IN ALTERNATE UNIT: the line's quantity and price in its second unit. Enter in the
// price box keeps both in the line and hands the price per first unit to the price dialog.
class AlternateUnitDialog : public QWidget {
    Q_OBJECT
public:
    AlternateUnitDialog(const LineTarget& target, const dialogs::HandOver& hand);
    static AlternateUnitDialog* open(const LineTarget& target, const dialogs::HandOver& hand);

private:
    bool finish();

    LineTarget m_target;
    dialogs::HandOver m_hand;
    QLineEdit* m_factor = nullptr;
    QLineEdit* m_quantity = nullptr;
    QLineEdit* m_price = nullptr;
};

}  // namespace lekha::ui
