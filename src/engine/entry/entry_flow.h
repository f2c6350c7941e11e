#pragma once

#include "engine/db/context.h"
#include "engine/entry/document.h"
#include "engine/entry/entry_choices.h"
#include "engine/entry/entry_store.h"
#include "engine/entry/order.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <concepts>
#include <optional>
#include <span>

namespace lekha::entry {

struct DocKind;
struct FeeBill;

// Asked before a number typed into a window's number box brings a stored document over work on
// the screen that is not saved; the number follows.
inline constexpr const char* kDropChanges = "THE BILL ON SCREEN IS NOT SAVED. LOAD BILL NO ";

// Asked, in the windows whose row says so, before a stored document found under a typed number
// replaces lines typed on the screen.
inline constexpr const char* kDiscardLines = "DISCARD THE UNSAVED LINES";

// A key as an entry window's header sees it (ui::entryKeyOf makes one of a key press).
struct EntryKey {
    enum Kind { Enter, Up, Down, Escape, F2, F3, F11 };
    Kind kind;
};

// What the flow asks and tells, through the window's message sink.
class Questions {
public:
    virtual ~Questions() = default;
    virtual bool ask(const QString& question) = 0;
    virtual void tell(const QString& message) = 0;
    // A read of the data file that failed.
    virtual void tellFailure(const QString& message) = 0;
};

// What a print of a stored document left.
struct [[nodiscard]] EntryPrinted {
    QString error;  // what to tell; empty when it printed
    // A print that clears its window for the next document while the print hand-shake is up.
    bool readsHandShake = false;
};

// Where a window's prints go, by why they are made.
class EntryPrinter {
public:
    // Recall: a stored document just recalled, where its recall question was answered Yes.
    enum class Why { Save, Reprint, Recall };
    virtual ~EntryPrinter() = default;
    virtual EntryPrinted print(qint64 number, Why why) = 0;
    // What REPRINT tells where the number box names no document.
    virtual QString notStored() const = 0;
};

// Enter in a new bill's order box: where the focus goes next, and the order's lines on the
// screen from row 1 (none when nothing was taken).
struct [[nodiscard]] OrderTaken {
    enum Next { ToParty, Stays, ToItems };
    Next next = Stays;
    int lines = 0;
};

// The party's message after a save: none went, or one went out whose answer the save waits for
// (the window then calls EntryFlow::messageAnswered).
enum class SavedMessage { GoesOn, Waits };

// The window as the flow sees it. The boxes are named by what they hold; every call is
// synchronous. `Doc`: the document its screen holds (a trading document, an order, a fee bill,
// a voucher).
template <class Doc>
class EntryHostOf {
public:
    virtual ~EntryHostOf() = default;

    // The number and date boxes' texts.
    virtual QString text(EntryField box) const = 0;
    virtual void setText(EntryField box, const QString& text) = 0;
    virtual bool isEnabled(EntryField box) const = 0;
    virtual void setEnabled(EntryField box, bool enabled) = 0;
    // The focus into the box: the address lines' `line` (0 the first); the items on their first
    // cell. A box the window does not have, or a disabled one, keeps it where it is.
    virtual void focus(EntryField box, int line) = 0;
    // The date box given the focus again once the move that took it away is over.
    virtual void focusBack(EntryField box) = 0;
    // The window stands on the screen (a new document then takes the focus).
    virtual bool isShown() const = 0;
    virtual int addressLines() const = 0;

    // What the window's boxes hold taken into the document, where they do not edit it in place:
    // before the flow reads or compares it, and once it is drawn (what the boxes read back is
    // what the flow compares later changes with). The number stays the flow's.
    virtual void takeScreen() {}
    // Every box and grid drawn again from the document: a stored one, or one emptied under a
    // number.
    virtual void showDocument(bool stored) = 0;
    // A stored document handed over shown in part before the number box reads it, where the
    // row says so (HandOver::LoadedOnLeavingLinesShown).
    virtual void showHandedOver(const Doc&) {}
    // The stored document on the screen was deleted and stays shown, stored nowhere now.
    virtual void afterRemoval() {}
    // The window's boxes emptied for the next document, but for those `keeps` names; the
    // document itself is already cleared.
    virtual void clearForNext(std::span<const EntryField> keeps) = 0;
    // Before a stored document found by its number comes onto the screen.
    virtual void clearForRecall() = 0;
    virtual void hideOpenList() = 0;
    virtual void close() = 0;
    // Enter in a box whose look-up is the window's own (the order, the code box): the window
    // takes what it names and moves the focus on.
    virtual void lookUp(EntryField box) = 0;
    // F3: the master of the box's entries, for a new one.
    virtual void openMaster(EntryField box) = 0;
    // On to the items from the header's end: true when the window put the bill information
    // over them instead, which hands the focus on itself.
    virtual bool opensBillInformation() = 0;
    // The saved document's message to its party.
    virtual SavedMessage messageSaved(const Doc& saved) = 0;
};
using EntryHost = EntryHostOf<Document>;

// An entry window's flow around its document, as its row of choices says: the header keys, the
// number box (reading it, Enter against leaving it, a load or a refusal over unsaved changes,
// not found, a hand-over), a new document, the save with its questions, the print hand-shake,
// REPRINT, DELETE and the quit question. The flow holds the document on the screen and its
// snapshot (the document as stored or as last drawn): "unsaved" is the one comparison of the
// two. The window's grids and boxes edit the document in place or hand it what they hold
// (EntryHostOf::takeScreen), and the window draws what it is told and keeps its own boxes'
// look-ups; the stored side is its EntryStore. One flow serves every document type: the trading
// documents (EntryFlow), the orders and claims (OrderEntryFlow) and the fee bills.
template <class Doc>
class EntryFlowOf {
public:
    // `ownKind`: where the kind reads a handed-over number, and the number on a reload, its own
    // way; nullptr: the row's reading alone. `context`: the settings, the user and the print
    // hand-shake the flow reads.
    EntryFlowOf(const EntryChoices& choices, const DocKind* ownKind, EntryHostOf<Doc>& host,
                Questions& questions, EntryStoreOf<Doc>& store, EntryPrinter& printer,
                Context context);
    EntryFlowOf(const EntryFlowOf&) = delete;
    EntryFlowOf& operator=(const EntryFlowOf&) = delete;

    const EntryChoices& choices() const { return m_choices; }
    // The document on the screen: the window's grids and boxes edit it in place.
    Doc& document() { return m_doc; }
    const Doc& document() const { return m_doc; }

    // A key in a header box (`line`: which address line); false when the box keeps it.
    bool key(EntryField box, EntryKey key, int line = 0);
    // The number or date box left by the user's own move: Tab, a click.
    void left(EntryField box);
    // The date box lost the focus any way: its text is the document's date.
    void takeDate();

    // The next document: the document and the boxes cleared but for what the row keeps, the
    // next number drawn, the number box and the focus as the row has them.
    void newDocument();
    // The window opened on the stored document `number` by another window.
    void open(qint64 number);
    // Opened afresh from the menu: the number box reads as its own again.
    void endHandOver() { m_handedOver = false; }
    // Read again what the number box names, whatever is shown (asked first when unsaved).
    void reload();
    // The order typed in a new bill's order box taken into it (its customer, its open lines
    // from row 1) and the bill drawn again; an order that cannot be taken is told. Nothing typed
    // goes on to the customer.
    OrderTaken takeOrder(const QString& typed) requires std::same_as<Doc, Document>;
    // The save once the window's own checks passed.
    void save();
    void messageAnswered(bool failed);
    void reprint();
    void remove();
    // CANCEL, in a window whose store cancels the stored document the number box names: what the
    // store says told; once cancelled, the next document.
    void cancelNamed();
    // The screen emptied under `number`, the document stored nowhere: what the window's own
    // change of the stored document (a cancel) leaves.
    void showEmpty(qint64 number);
    // Esc: an open list hidden, then the quit question; true when the window closed. A No
    // leaves the number box naming the document shown.
    bool quit();
    // The quit question alone.
    bool askToQuit();
    // The window closed by the window manager (its close box): asked as Esc in the number box
    // asks, the window left to close itself; false when it stays open, its work with it.
    bool mayClose();
    // The number box names the shown document again: a stored one wherever it names another
    // number, a new one where it names another stored document.
    void nameShownAgain();
    // From now on the date box leads back to the number box.
    void unlockNumber() { m_numberUnlocked = true; }

    // The year's next number into the document and the number box.
    void drawNextNumber();
    // The window's first document, drawn by the window itself as it opens: the year's next
    // number into it, and what the screen shows is the snapshot.
    void opened();
    // Before another year is picked or another data file restored: work not saved, typed or
    // recalled, is asked about by `question`; false when the user keeps it.
    bool mayLeaveYear(const QString& question);
    // The year just picked, or the file just restored: `date` in the date box; a stored document
    // or unsaved work gives way to the year's next new document, and an untouched new one takes
    // the year's next number.
    void followYear(const QDate& date);

    bool hasUnsavedChanges() const { return !m_doc.sameEntries(m_shown); }
    // A stored document the window read itself shown as a recall shows it: drawn, the snapshot,
    // stored on the screen.
    void showStored(Doc stored);
    // This window shows a stored document (not a new one); no other window reads or clears it.
    bool showsStored() const { return m_storedShown; }

private:
    NumberBoxReading reading() const;
    // A number nothing is stored under leaves the screen as it is.
    bool keptOverNotFound() const;
    BoxNumber boxOf(const QString& text) const;
    void readNumber(const QString& typed, bool keepFocus, const char* notFound = nullptr);
    // The row's save stores what the screen holds (not the document the box names).
    bool savesScreen() const;
    // Unsaved work given up for `number`, asked the row's way.
    bool mayDrop(const QString& number);
    // `asksOnRecall`: the row's recall question follows a stored document shown.
    bool openNumber(qint64 number, const char* notFound, bool keepFocus, bool asksOnRecall = true);
    void emptyFor(qint64 number, const QString& notFound, const QString& boxText = {});
    // A document handed over by `number`, its date and lines shown before the box reads it.
    void showHandedOver(qint64 number);
    // What the window shows now, as its boxes read it back, is the snapshot.
    void entriesShown();
    // The recall question, where the row asks one of a stored document just shown.
    void askOnRecall(qint64 number);
    bool mayDropChanges(const QString& number);
    // Once a stored document is found: lines typed on the screen given up only after a Yes.
    bool mayDropLines();
    Doc underShownNumber() const;
    void finishSave(const Doc& saved);
    // The stored `number` on the screen as stored now, to be named in a question; none, told,
    // when nothing is stored under it or the user keeps the unsaved work on the screen.
    std::optional<Doc> storedOnScreen(qint64 number);
    // The save of a row whose save changes the stored document the number box names.
    void changeStored();
    // A print of the stored `number`; true when its hand-shake cleared the window.
    bool printStored(qint64 number, EntryPrinter::Why why);
    // DELETE of the document shown (Removal::ShownAsked, ShownNumberAsked).
    void removeShown();

    // The window closed without a question.
    void closeNow();
    bool numberKey(EntryKey key);
    bool dateKey(EntryKey key);
    bool addressKey(EntryKey key, int line);
    // Where the date box leads: its Enter's box, past the fields the settings fix.
    EntryField afterDate() const;
    // The date box's date taken and checked; false, told, when it cannot stand.
    bool dateStands();
    void dateOn();
    // The focus into `to`, a locked number box opened first; the items by the bill information
    // where the window shows it.
    void go(EntryField to);
    const HeaderStep* step(EntryField box) const;

    const EntryChoices& m_choices;
    const DocKind* m_ownKind;
    EntryHostOf<Doc>& m_host;
    Questions& m_questions;
    EntryStoreOf<Doc>& m_store;
    EntryPrinter& m_printer;
    Context m_context;
    Doc m_doc;
    Doc m_shown;
    // The document last saved or recalled in the window, for a REPRINT that prints it.
    qint64 m_lastStored = 0;
    std::optional<Doc> m_waiting;  // saved, its message's answer awaited
    bool m_storedShown = false;
    bool m_handedOver = false;
    bool m_numberUnlocked = false;
};

using EntryFlow = EntryFlowOf<Document>;
using OrderEntryFlow = EntryFlowOf<Order>;
using OrderEntryHost = EntryHostOf<Order>;
using FeeBillEntryFlow = EntryFlowOf<FeeBill>;
using FeeBillEntryHost = EntryHostOf<FeeBill>;

}  // namespace lekha::entry
