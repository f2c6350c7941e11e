#pragma once

#include "engine/editions/restaurant/kot_entry_store.h"
#include "engine/entry/entry_flow.h"
#include "engine/entry/order.h"
#include "ui/editions/restaurant/restaurant_host.h"

#include <functional>
#include <span>

namespace lekha::ui {

// The kitchen ticket window as its flow (entry::OrderEntryFlow) sees it: the number and date
// boxes and their keys, the window's drawing of a ticket and its clearing, its messages through
// the message sink and its ticket print; the tickets themselves in the ticket store. The table
// and waiter boxes, the lines and the buttons stay the window's; CANCEL and REFRESH run in the
// flow.
class KotHost : public RestaurantHostOf<entry::Order> {
public:
    // The table box (tcombo) is where the date box leads.
    using Boxes = RestaurantHostOf<entry::Order>::Boxes;
    struct WindowSide {
        // The date, table and waiter boxes into the ticket, whose lines the grid edits in place.
        std::function<void()> takeHeader;
        // The ticket drawn into the table, waiter and lines: a stored one, or one emptied.
        std::function<void(bool stored)> showDocument;
        // The table, waiter and lines emptied for the next ticket.
        std::function<void()> clearForNext;
        // The number box read for a recall: `number` the ticket asked for.
        std::function<void(qint64 number)> recalling;
        // The ticket just saved printed, as stored.
        std::function<void(const entry::Order& saved)> print;
    };

    // The flow and the ticket on the screen it holds, made with the window before its boxes
    // and grid, which edit that ticket.
    explicit KotHost(QWidget* window);
    // The window's boxes and its side, once built: from then on their keys reach the flow.
    void attach(Boxes boxes, WindowSide side);

    entry::OrderEntryFlow& flow() { return m_flow; }
    const restaurant::KotEntryStore& store() const { return m_store; }

private:
    void beforeRead(entry::EntryField box) override;
    void takeScreen() override { m_side.takeHeader(); }
    void showDocument(bool stored) override { m_side.showDocument(stored); }
    void clearForNext(std::span<const entry::EntryField>) override { m_side.clearForNext(); }
    entry::EntryPrinted print(qint64 number, Why why) override;
    QString notStored() const override;

    WindowSide m_side;
    restaurant::KotEntryStore m_store;
    entry::OrderEntryFlow m_flow;
};

}  // namespace lekha::ui
