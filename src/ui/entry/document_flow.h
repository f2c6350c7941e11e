#pragma once

#include "engine/entry/box_number.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document.h"
#include "engine/entry/entry_questions.h"
#include "ui/kit/drop_changes.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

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
enum class PrintRoute;
}  // namespace lekha::print

namespace lekha::ui {

class DateBox;

// The stored side of an entry window: the save with its message and print, the recall of a
// stored document by its number, REPRINT, DELETE, an order taken into a new bill, and the
// message box's SEND SMS and CLEAR MESSAGE BOX. It works on the window's own document and
// the controls the window hands it; the rules are the engine's store.
class DocumentFlow : public QObject {
    Q_OBJECT
public:
    // The window's controls the flow works with. The four references are in every window with
    // a flow; the rest are there or not, as the window has them, and wired only when there.
    struct Controls {
        QLineEdit& number;  // txtkot
        DateBox& date;      // txtdt: where Enter in the number box, a recall and a refused save
                            // leave the focus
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
    };
    struct WindowSide {
        // Every box and grid drawn again from the document: a stored one, or an order taken in.
        std::function<void(bool stored)> showDocument;
        std::function<void()> startNewBill;  // cleared for the next bill, the next number drawn
        // An order's `loaded` lines are on the screen from row 1, or none after an order that
        // was not found.
        std::function<void(int loaded)> orderTaken = nullptr;
        // Before a stored document found by its number comes onto the screen: what the window
        // empties for it.
        std::function<void()> clearForRecall = nullptr;
    };

    DocumentFlow(QWidget* window, Controls controls, entry::Document& doc,
                 const entry::DocKind& kind, const entry::EntryQuestions& questions,
                 WindowSide side);

    // The save once the window's own checks passed: asked, stored in one step, the party's
    // message sent where the window has a message box (its answer waited for and told first
    // where the kind says so), the print offered where the window prints on saving, the next bill.
    void save();
    // Enter in the number box: a whole number above 0 brings that stored document back (a
    // number no document carries is told as not found, the box as typed), and the focus goes
    // on to the date box whatever was found. Left by Tab or a click (`leaving`), the box loads
    // it the same way and the focus stays where the user put it. Declined over unsaved changes,
    // a stored document's number gives way to the shown one's again.
    void recall(const QString& typed, bool leaving = false);
    // The number box left holding the number of another stored document while the one on the
    // screen stays (a load declined, Esc answered No): the box names the shown one again, so
    // that no save, REPRINT or DELETE reaches the other.
    void nameShownAgain();
    // The stored document of `typed` read again into the window, whatever it shows (asked
    // first when unsaved), or told as not found as recall() tells it; the focus stays.
    void reload(const QString& typed);
    // A stored document into the window, asked first when the one on screen has unsaved
    // changes, the focus then on the date unless `keepFocus`. False when none came: the one on
    // screen stays after a No, else a number with nothing stored is told (`notFound`: instead
    // of the kind's own text) and the window is emptied under it.
    bool open(qint64 number, const char* notFound = nullptr, bool keepFocus = false);
    // A drill-down's hand-over: the number box enabled and showing `number`, then open().
    void openHandedOver(qint64 number);
    void reprint();
    // DELETE: the stored document of the number box, brought onto the screen first when
    // another is there, and named in the question.
    void remove();
    // Enter in the order box.
    void takeOrder(const QString& typed);
    void sendMessage();
    void clearMessage();

    // The working year's next number of the kind (the edit mode's) into the document and the
    // number box, which is shut; a number that cannot be read is told and none is shown.
    void drawNextNumber();
    // Before another year is picked: a stored document with changes not saved is asked about
    // (kLeaveForYear); false when the user keeps it.
    bool mayLeaveYear(const QString& label);
    // The year just picked: a date of it in the date box, and the next number of it. A stored
    // document gives way to the year's next new one; a new one keeps what was typed, unsaved
    // as it was.
    void followYear();

    // What the window shows now is what it was given: a fresh bill or a stored one.
    void entriesShown() { m_shown = m_doc; }
    // This window shows a stored document (not a new bill); no other window reads or clears it.
    bool& storedShown() { return m_storedShown; }
    bool hasUnsavedChanges() const { return !m_doc.sameEntries(m_shown); }
    // The window opened afresh, no longer for a document another window handed it.
    void endHandOver() { m_handedOver = false; }
    // A bill edit window's flow: the mode's questions, its recall, its rewrite of the stored
    // bill and its print, straight to the printer.
    void setEditMode(const entry::EditMode* mode) { m_edit = mode; }
    // Where prints go; the program's printer and preview unless a test says otherwise.
    void setPrintOutput(print::PrintOutput* output) { m_output = output; }
    print::PrintOutput* printOutput() const { return m_output; }

private:
    qint64 typedNumber() const;
    // How the number box reads its text: the bill edit mode's way, else the kind's.
    entry::NumberBoxReading numberReading() const;
    // What the number box asks for, brought onto the screen or told as not found.
    // `notFound`: what a number not stored is told by, instead of the edit mode's or the kind's.
    void readBox(const QString& typed, const entry::BoxNumber& box, bool keepFocus,
                 const char* notFound = nullptr);
    // `notFound` told, and the window left with an empty document of the number, the number
    // box showing `boxText` where one is given.
    void emptyFor(qint64 number, const QString& notFound, const QString& boxText = {});
    void printStored(qint64 number, print::PrintRoute route);
    // The window's document as a save stores it: under the number the number box shows.
    entry::Document underShownNumber() const;
    // The end of a save: the print question where the kind prints on saving, the next bill.
    void finishSave(qint64 number);
    // How the party's number goes out: as the kind's window says.
    exchange::NumberForm smsNumberForm() const;
    void sendLater(const QString& mobile, const QString& text);
    // The party's message sent and its answer told, then finishSave; after a failed send,
    // the saved document on the screen and nothing more.
    void sendThenFinish(const QString& mobile, const QString& text, const entry::Document& saved);
    // A stored document on the screen, as a recalled one.
    void showStored(entry::Document stored);

    QWidget* m_window;
    Controls m_controls;
    entry::Document& m_doc;
    const entry::DocKind& m_kind;
    entry::EntryQuestions m_asks;
    WindowSide m_side;
    entry::Document m_shown;
    print::PrintOutput* m_output = nullptr;
    const entry::EditMode* m_edit = nullptr;
    bool m_storedShown = false;
    bool m_handedOver = false;  // another window opened a stored document here
};

}  // namespace lekha::ui
