#pragma once

#include "ui/entry/one_box_window.h"

namespace lekha::ui {

// SALES RETURN: goods a customer brings back, typed in the one-payment-box entry window on the
// sales-return kind. It owns its return; its rules are the kind's.
class SalesReturnWindow : public OneBoxWindow {
    Q_OBJECT
public:
    explicit SalesReturnWindow(QWidget* parent = nullptr);

    // Shows the one window for a new return, or brings the open one forward.
    static SalesReturnWindow* open();
    // The window with the stored return `number`; unsaved changes on screen are asked about.
    static SalesReturnWindow* open(qint64 number);
};

}  // namespace lekha::ui
