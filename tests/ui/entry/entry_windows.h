#pragma once

// The six windows of the one entry design, each opened for its next document, for the tests
// that go over all of them.

#include "ui/entry/one_box_window.h"
#include "ui/entry/purchase_return_window.h"
#include "ui/entry/purchase_window.h"
#include "ui/entry/sale_window.h"
#include "ui/entry/sales_return_window.h"
#include "ui/entry/stock_journal_in_window.h"
#include "ui/entry/stock_out_window.h"

#include <gtest/gtest.h>

#include <functional>

namespace lekha::test {

struct EntryWindow {
    const char* window;
    std::function<QWidget*()> open;
};

inline const EntryWindow kEntryWindows[] = {
    {"sale", [] { return ui::SaleWindow::open(); }},
    {"purchase", [] { return ui::PurchaseWindow::open(); }},
    {"sales return", [] { return ui::SalesReturnWindow::open(); }},
    {"purchase return", [] { return ui::PurchaseReturnWindow::open(); }},
    {"stock in", [] { return ui::StockJournalInWindow::open(); }},
    {"stock out", [] { return ui::StockOutWindow::open(); }},
};

// The window of kEntryWindows named `window`, opened.
inline QWidget* openEntryWindow(const char* window)
{
    for (const EntryWindow& w : kEntryWindows)
        if (QByteArray(w.window) == window)
            return w.open();
    ADD_FAILURE() << "no window " << window;
    return nullptr;
}

// The document an entry window of kEntryWindows holds.
inline const entry::Document& entryDocument(QWidget* w)
{
    if (auto* sale = dynamic_cast<ui::SaleWindow*>(w))
        return sale->document();
    return dynamic_cast<ui::OneBoxWindow*>(w)->document();
}

}  // namespace lekha::test
