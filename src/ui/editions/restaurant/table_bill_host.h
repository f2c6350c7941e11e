#pragma once

#include "engine/editions/restaurant/table_bill_entry_store.h"
#include "engine/entry/document.h"
#include "engine/entry/entry_flow.h"
#include "ui/editions/restaurant/restaurant_host.h"

#include <functional>
#include <span>

namespace lekha::ui {

// The table bill window as its flow (entry::EntryFlow) sees it: the number and date boxes and
// their keys, the window's drawing of a bill and its clearing, its bill print; the bills
// themselves in the table bill store. The party box and its list, the lines, the discount and
// VAT boxes and the merge of a table's tickets stay the window's.
class TableBillHost : public RestaurantHostOf<entry::Document> {
public:
    // The party box (TXTNAME) is where the date box leads.
    using Boxes = RestaurantHostOf<entry::Document>::Boxes;
    struct WindowSide {
        // The bill drawn into the boxes and lines: a stored one, or one emptied under a number.
        std::function<void(bool stored)> showDocument;
        // The boxes and lines emptied for the next bill.
        std::function<void()> clearForNext;
        // What the boxes and lines hold, taken into the bill: the flow's document is the whole
        // bill, its lines with its header.
        std::function<void()> gather;
        // A stored bill's date and lines shown at once, the rest of it waiting for the number
        // box to be left.
        std::function<void(const entry::Document& stored)> showDateAndLines;
        // `bill` printed: just saved (at the per cents the boxes hold), or as stored.
        std::function<QString(const entry::Document& bill, bool asStored)> print;
    };

    // The flow and the bill on the screen it holds, made with the window before its boxes.
    explicit TableBillHost(QWidget* window);
    // The window's boxes and its side, once built: from then on their keys reach the flow.
    void attach(Boxes boxes, WindowSide side);

    entry::EntryFlow& flow() { return m_flow; }

private:
    void takeScreen() override { m_side.gather(); }
    void showDocument(bool stored) override { m_side.showDocument(stored); }
    void showHandedOver(const entry::Document& stored) override { m_side.showDateAndLines(stored); }
    void clearForNext(std::span<const entry::EntryField>) override { m_side.clearForNext(); }
    entry::EntryPrinted print(qint64 number, Why why) override;
    QString notStored() const override;

    WindowSide m_side;
    restaurant::TableBillEntryStore m_store;
    entry::EntryFlow m_flow;
};

}  // namespace lekha::ui
