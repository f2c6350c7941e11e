#pragma once

#include "engine/entry/entry_flow.h"
#include "engine/entry/order.h"
#include "ui/entry_parts/sink_questions.h"

#include <QObject>

#include <functional>
#include <optional>
#include <span>

class QLineEdit;
class QWidget;

namespace lekha::entry {
struct OrderKind;
}

namespace lekha::ui {

class DateBox;
class EntryKeyRoute;

// The order, order cancel and claim windows as their flow (entry::OrderEntryFlow) sees them:
// the number and date boxes and their keys, the window's drawing of a recalled order and its
// clearing, its messages through the message sink and its slip; the orders themselves in the
// kind's store. The window's own boxes (mobile, customer, staff, message) keep their keys.
class OrderEntryHost : public QObject,
                       public entry::OrderEntryHost,
                       public SinkQuestions,
                       public entry::EntryPrinter {
    Q_OBJECT
public:
    struct Boxes {
        QLineEdit& number;  // txtkot
        DateBox& date;      // txtdt
    };
    struct WindowSide {
        // The order drawn into the boxes and grid: a stored one, or one emptied under a number.
        std::function<void(bool stored)> showDocument;
        // The boxes emptied, the order already cleared; `forNext`: after a change, not before a
        // recall.
        std::function<void(bool forNext)> clear;
        std::function<void(entry::EntryField box)> focus;
        std::function<void()> hideLists;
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
    // The window's boxes and its side, once built: from then on their keys reach the flow.
    void attach(Boxes boxes, WindowSide side);

    entry::OrderEntryFlow& flow() { return m_flow; }
    entry::Order& order() { return m_flow.document(); }

private:
    // entry::OrderEntryHost
    QString text(entry::EntryField box) const override;
    void setText(entry::EntryField box, const QString& text) override;
    bool isEnabled(entry::EntryField box) const override;
    void setEnabled(entry::EntryField box, bool enabled) override;
    void focus(entry::EntryField box, int line) override;
    void focusBack(entry::EntryField box) override;
    bool isShown() const override;
    int addressLines() const override { return 3; }
    void takeScreen() override { m_side.takeScreen(); }
    void showDocument(bool stored) override { m_side.showDocument(stored); }
    void clearForNext(std::span<const entry::EntryField>) override { m_side.clear(true); }
    void clearForRecall() override { m_side.clear(false); }
    void afterRemoval() override { m_side.afterRemoval(); }
    void hideOpenList() override { m_side.hideLists(); }
    void close() override;
    void lookUp(entry::EntryField) override {}
    void openMaster(entry::EntryField) override {}
    bool opensBillInformation() override { return false; }
    entry::SavedMessage messageSaved(const entry::Order&) override
    {
        return entry::SavedMessage::GoesOn;
    }
    // entry::EntryPrinter
    entry::EntryPrinted print(qint64 number, Why why) override;
    QString notStored() const override { return {}; }

    QWidget* m_window;
    std::optional<Boxes> m_boxes;  // from attach on
    WindowSide m_side;
    entry::OrderEntryStore m_store;
    entry::OrderEntryFlow m_flow;
    EntryKeyRoute* m_keys = nullptr;
};

}  // namespace lekha::ui
