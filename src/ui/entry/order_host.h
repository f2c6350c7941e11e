#pragma once

#include "engine/entry/entry_flow.h"
#include "engine/entry/order.h"
#include "ui/entry_parts/box_host.h"

#include <QObject>

#include <functional>
#include <span>

class QWidget;

namespace lekha::entry {
struct OrderKind;
}

namespace lekha::ui {

// The order, order cancel and claim windows as their flow (entry::OrderEntryFlow) sees them:
// the number and date boxes and their keys, the window's drawing of a recalled order and its
// clearing, and its slip; the orders themselves in the kind's store. The window's own boxes
// (mobile, customer, staff, message) keep their keys.
class OrderEntryHost : public BoxHostOf<entry::Order> {
    Q_OBJECT
public:
    struct WindowSide {
        // The order drawn into the boxes and grid: a stored one, or one emptied under a number.
        std::function<void(bool stored)> showDocument;
        // The boxes emptied for the next order, the order already cleared.
        std::function<void()> clearForNext;
        // The stored order's slip shown.
        std::function<void(qint64 number)> showSlip;
        // The order on the screen was deleted and stays shown: the open list read again.
        std::function<void()> afterRemoval;
        // The header boxes into the order (entry::EntryHostOf::takeScreen).
        std::function<void()> takeScreen;
    };

    // The flow and the order on the screen it holds, made with the window before its boxes and
    // grid, which edit that order.
    OrderEntryHost(QWidget* window, const entry::OrderKind& kind, bool cancels);
    // The window's boxes and its side, once built: from then on the number and date boxes' keys
    // reach the flow.
    void attach(Boxes boxes, WindowSide side, Own own);

    entry::OrderEntryFlow& flow() { return m_flow; }
    entry::Order& order() { return m_flow.document(); }

private:
    // entry::OrderEntryHost
    void takeScreen() override { m_side.takeScreen(); }
    void showDocument(bool stored) override { m_side.showDocument(stored); }
    void clearForNext(std::span<const entry::EntryField>) override { m_side.clearForNext(); }
    void afterRemoval() override { m_side.afterRemoval(); }
    // entry::EntryPrinter
    entry::EntryPrinted print(qint64 number, Why why) override;
    // Never asked: the order rows reprint the last order stored, or nothing.
    QString notStored() const override { return {}; }

    WindowSide m_side;
    entry::OrderEntryStore m_store;
    entry::OrderEntryFlow m_flow;
};

}  // namespace lekha::ui
