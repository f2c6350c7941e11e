#pragma once

#include "engine/entry/doc_kinds.h"
#include "engine/entry/document.h"
#include "engine/entry/entry_choices.h"
#include "engine/entry/entry_flow.h"
#include "engine/entry/entry_store.h"
#include "ui/entry_parts/box_host.h"
#include "ui/kit/drop_changes.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QLineEdit;
class QPushButton;
class QWidget;

namespace lekha::entry {
struct EditMode;
}

namespace lekha::exchange {
enum class NumberForm;
}

namespace lekha::print {
class PrintOutput;
}  // namespace lekha::print

namespace lekha::ui {

class DateBox;

// The sale, one-box and bill edit windows as their flow (entry::EntryFlow) sees them: the number
// and date boxes and the header's boxes whose keys go to the flow, the window's drawing of its
// document and its clearings, its prints, the party's message after a save; and the message
// box's SEND SMS and CLEAR MESSAGE BOX.
class DocumentHost : public BoxHostOf<entry::Document> {
    Q_OBJECT
public:
    // The window's controls the flow works with. The four references are in every window with
    // a flow; the rest are there or not, as the window has them, and wired only when there.
    struct Controls {
        QLineEdit& number;  // txtkot
        DateBox& date;      // txtdt
        QLineEdit& party;   // TXTNAME: where an order box without a number sends the focus
        QWidget& items;     // MF2: where a taken order leaves the focus
        QPushButton* reprint = nullptr;  // CMDRP
        QPushButton* remove = nullptr;   // Command5; the bill edit windows delete nothing
        // Only a window with a message box messages the party.
        struct MessageBox {
            QLineEdit& text;     // TXT_MSG
            QLineEdit& mobile;   // TXT_MOB
            QPushButton& send;   // SEND
            QPushButton& clear;  // cmd_clear
        };
        std::optional<MessageBox> message = std::nullopt;
        // The header's boxes beside the number and the date box whose keys go to the flow, and
        // which the flow moves the focus into: each by what it holds, the address lines each
        // with its line.
        std::vector<HeaderBox> header = {};
        // A box that whitens only on change: a key of the flow that leaves it whitens it too.
        QWidget* whitenedOnKeys = nullptr;
    };
    struct WindowSide {
        // Every box and grid drawn again from the document: a stored one, or an order taken in.
        std::function<void(bool stored)> showDocument;
        // The boxes emptied for the next document but for `keeps`; the document is cleared.
        std::function<void(std::span<const entry::EntryField> keeps)> clearForNext;
        // An order's `loaded` lines are on the screen from row 1, or none after an order that
        // was not found.
        std::function<void(int loaded)> orderTaken = nullptr;
    };

    // The flow and the document on the screen it holds, made with the window before its boxes
    // and grids, which edit that document. `edit`: a bill edit window's flow, the mode's recall,
    // its rewrite of the stored bill and its print, straight to the printer.
    DocumentHost(QWidget* window, const entry::DocKind& kind, const entry::EntryChoices& choices,
                 const entry::EditMode* edit = nullptr);
    ~DocumentHost() override;
    // The window's controls and its side, once built: from then on the header's keys reach the
    // flow and the buttons are wired.
    void attach(Controls controls, WindowSide side, Own own);

    entry::EntryFlow& flow() { return *m_flow; }
    entry::Document& document() { return m_flow->document(); }

    // Enter in the order box.
    void takeOrder(const QString& typed);
    void sendMessage();
    void clearMessage();

    // Before another year is picked or another file restored: work not saved is asked about
    // (leaveQuestion); false when the user keeps it.
    bool mayLeaveYear();
    // The year just picked: a date of it in the date box, and the next number of it.
    void followYear();

    // Where prints go; the program's printer and preview unless a test says otherwise.
    void setPrintOutput(print::PrintOutput* output) { m_output = output; }
    print::PrintOutput* printOutput() const { return m_output; }

private:
    // entry::EntryHost
    void showDocument(bool stored) override { m_side.showDocument(stored); }
    void clearForNext(std::span<const entry::EntryField> keeps) override
    {
        m_side.clearForNext(keeps);
    }
    entry::SavedMessage messageSaved(const entry::Document& saved) override;
    // entry::EntryPrinter
    entry::EntryPrinted print(qint64 number, Why why) override;
    QString notStored() const override;

    // How the party's number goes out: as the kind's window says.
    exchange::NumberForm smsNumberForm() const;
    void sendLater(const QString& mobile, const QString& text);

    std::optional<Controls> m_controls;  // from attach on
    const entry::DocKind& m_kind;
    const entry::EntryChoices& m_choices;
    WindowSide m_side;
    const entry::EditMode* m_edit;
    print::PrintOutput* m_output = nullptr;
    std::unique_ptr<entry::EntryStore> m_store;
    std::unique_ptr<entry::EntryFlow> m_flow;
};

}  // namespace lekha::ui
