#pragma once

#include "ui/entry/one_box_window.h"

namespace lekha::ui {

// STOCK JOURNAL ENTRY SYSTEM: goods taken into stock by journal, typed in the one-payment-box
// entry window on the stock-journal-in kind. It owns its journal; its rules are the kind's.
class StockJournalInWindow : public OneBoxWindow {
    Q_OBJECT
public:
    explicit StockJournalInWindow(QWidget* parent = nullptr);

    // Shows the one window for a new journal, or brings the open one forward.
    static StockJournalInWindow* open();
    // The window with the stored journal `number`; unsaved changes on screen are asked about.
    static StockJournalInWindow* open(qint64 number);

    // PRT, the simple print (no button or key offers it): the journal on screen on the receipt
    // slip in the preview; `thenNewJournal`: the window then clears for the next journal.
    void PRT(bool thenNewJournal = false);
};

}  // namespace lekha::ui
