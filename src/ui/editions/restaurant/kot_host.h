#pragma once

#include "engine/editions/restaurant/kot_entry_store.h"
#include "engine/entry/entry_flow.h"
#include "engine/entry/order.h"

#include <QObject>

#include <functional>
#include <optional>
#include <span>

class QComboBox;
class QLineEdit;
class QWidget;

namespace lekha::ui {

// The kitchen ticket window as its flow (entry::OrderEntryFlow) sees it: the number and date
// boxes and their keys, the window's drawing of a ticket and its clearing, its messages through
// the message sink and its ticket print; the tickets themselves in the ticket store. The table
// and waiter boxes, the lines and the buttons stay the window's.
class KotHost : public QObject,
                public entry::OrderEntryHost,
                public entry::Questions,
                public entry::EntryPrinter {
    Q_OBJECT
public:
    struct Boxes {
        QLineEdit& number;  // txtkot
        QLineEdit& date;    // txtdt
        QComboBox& table;   // tcombo: where the date box leads
    };
    struct WindowSide {
        // The ticket drawn into the table, waiter and lines: a stored one, or one emptied.
        std::function<void(bool stored)> showDocument;
        // The table, waiter and lines emptied for the next ticket.
        std::function<void()> clearForNext;
        // The number box read for a recall: `number` the ticket asked for.
        std::function<void(qint64 number)> recalling;
        // The ticket just saved printed, as stored.
        std::function<void(const entry::Order& saved)> print;
    };

    KotHost(QWidget* window, Boxes boxes, entry::Order& ticket, WindowSide side);

    entry::OrderEntryFlow& flow() { return m_flow; }
    const restaurant::KotEntryStore& store() const { return m_store; }

private:
    // entry::EntryHostOf<Order>
    QString text(entry::EntryField box) const override;
    void setText(entry::EntryField box, const QString& text) override;
    bool isEnabled(entry::EntryField box) const override;
    void setEnabled(entry::EntryField box, bool enabled) override;
    void focus(entry::EntryField box, int line) override;
    void focusBack(entry::EntryField box) override;
    bool isShown() const override;
    int addressLines() const override { return 0; }
    void showDocument(bool stored) override { m_side.showDocument(stored); }
    void clearForNext(std::span<const entry::EntryField>) override { m_side.clearForNext(); }
    void clearForRecall() override {}
    void hideOpenList() override {}
    void close() override;
    void lookUp(entry::EntryField) override {}
    void openMaster(entry::EntryField) override {}
    bool opensBillInformation() override { return false; }
    entry::SavedMessage messageSaved(const entry::Order& saved) override;
    // entry::Questions
    bool ask(const QString& question) override;
    void tell(const QString& message) override;
    void tellFailure(const QString& message) override;
    // entry::EntryPrinter
    entry::EntryPrinted print(qint64 number, Why why) override;
    QString notStored() const override;

    void numberRead();

    QWidget* m_window;
    Boxes m_boxes;
    WindowSide m_side;
    std::optional<entry::Order> m_saved;  // the ticket just saved, for its print
    restaurant::KotEntryStore m_store;
    entry::OrderEntryFlow m_flow;
};

}  // namespace lekha::ui
