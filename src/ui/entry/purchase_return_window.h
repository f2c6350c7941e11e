#pragma once

#include "ui/entry/one_box_window.h"

namespace lekha::ui {

// PURCHASE RETURN ENTRY SYSTEM: goods sent back to a supplier, typed in the purchase window's
// parts on the purchase-return kind; it has no rules of its own.
class PurchaseReturnWindow : public OneBoxWindow {
    Q_OBJECT
public:
    explicit PurchaseReturnWindow(QWidget* parent = nullptr);

    // Shows the one window for a new return, or brings the open one forward.
    static PurchaseReturnWindow* open();
    // The window with the stored return `number` (a drill-down's hand-over).
    static PurchaseReturnWindow* open(qint64 number);
};

}  // namespace lekha::ui
