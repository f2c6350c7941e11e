#pragma once

#include "ui/entry/one_box_window.h"

namespace lekha::ui {

// BREAKAGE/EXPIRY ENTRY  SYSTEM: goods leaving the stock outside a sale (breakage, expiry, a
// challan, an estimate and the like), typed in the one-payment-box entry window on the
// stock-out kind. It owns its entry; its rules are the kind's.
class StockOutWindow : public OneBoxWindow {
    Q_OBJECT
public:
    explicit StockOutWindow(QWidget* parent = nullptr);

    // Shows the one window for a new entry, or brings the open one forward.
    static StockOutWindow* open();
    // The window with the stored entry `number`; unsaved changes on screen are asked about.
    static StockOutWindow* open(qint64 number);
};

}  // namespace lekha::ui
