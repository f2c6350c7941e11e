#pragma once

#include "ui/entry/one_box_window.h"

namespace lekha::ui {

// PURCHASE ENTRY SYSTEM: a supplier's bill, typed in the one-payment-box entry window on the
// purchase kind. It owns its bill.
class PurchaseWindow : public OneBoxWindow {
    Q_OBJECT
public:
    explicit PurchaseWindow(QWidget* parent = nullptr);

    // Shows the one window for a new bill, or brings the open one forward with its bill.
    static PurchaseWindow* open();
    // The window with the stored bill `number` (a drill-down's hand-over); the bill on screen
    // is asked about first when it has unsaved changes.
    static PurchaseWindow* open(qint64 number);
};

}  // namespace lekha::ui
