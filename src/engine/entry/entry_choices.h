#pragma once

#include "engine/entry/box_number.h"
#include "engine/entry/entry_questions.h"
#include "engine/entry/one_box_frame.h"

#include <QString>

#include <span>

namespace lekha::entry {

// What Esc in a number box asks before the window closes, where it asks.
inline constexpr const char* kQuitQuestion = "DO WANT TO QUIT ";
// The order and claim windows' DELETE question; the stored order's number, date, party and total
// follow it.
inline constexpr const char* kDeleteOrderQuestion = "ARE YOU SURE TO DELETE ORDER";

// The boxes of an entry window's header that the focus moves between, by what they hold.
enum class EntryField {
    None,       // no move: the key leaves the focus where it is
    Number,     // the document's number (txtkot)
    Date,       // the document's date (txtdt)
    Order,      // the number of an order the document takes its lines from
    Type,       // the sale, purchase or entry type
    Party,      // the party's or customer's name
    Addresses,  // the party's address lines, first to last
    Code,       // a party found by its code or exact name
    Staff,      // the staff member or waiter
    Table,      // the restaurant table or customer number
    Mobile,     // the customer's mobile number
    Student,    // the student, by admission number
    PartyBill,  // the party's own bill number
    Items,      // the item grid, first line, first cell
    Footer,     // the boxes under the grid
    Message,    // the message to the party
};

// One box of the header, in the window's order: where Enter goes once the box has taken its
// value (a party that names no account, the walk-in account, an order taken into the lines:
// the machine's own rules decide those), and where Up goes. Up comes into the address lines at
// the last, goes to the line before, and from the first to `up`; a locked number box it opens.
struct HeaderStep {
    EntryField field;
    EntryField enter;
    EntryField up;
};

// A header box that a setting fills with the same value on every new document. Enter in the
// date box, and the date box left any other way, pass over it to `skippedTo` (itself passed
// over in turn when fixed); Up and the other boxes' moves still reach it.
struct FixedField {
    EntryField field;
    FixedSetting setting;
    EntryField skippedTo;
};

// Where the date box sends the focus when it is left by Tab or a click.
enum class DateLeft {
    MovesOnAsEnter,  // on to its Enter's box, whatever the user chose
    StaysWhereMoved,
};

// Up in the date box.
enum class DateUp {
    Moves,  // as its HeaderStep's `up` says; Up, F2 and F11 open the number box there
    // That; then the date box, left so, sends the focus on as its leaving always does.
    MovesThenOnAsLeft,
    LocksNumberBox,  // the number box is disabled and the focus stays in the date box
    Nothing,         // the date box takes no Up, F2 or F11: they are the box's own keys
};

// What the date box takes as it is left or Enter is pressed in it.
enum class DateCheck {
    InBooksYear,  // a real date of the year of the window's books; another is told, the box keeps
                  // the focus
    RealDate,     // a real date of any year
    None,         // whatever it holds: its save, where there is one, is left to judge it
};

// Esc in the date box.
enum class DateEsc {
    AsksToQuit,  // kQuitQuestion; a No hides the open lists
    Closes,      // the window closes at once, asking nothing
    Nothing,
};

// The number box on a new document: disabled, the focus in the date box; enabled with the
// focus in it; enabled with the focus in the date box; or enabled with the focus left where
// it is (on the button that cleared the window).
enum class NewNumberBox {
    DisabledFocusInDate,
    EnabledFocusInNumber,
    EnabledFocusInDate,
    EnabledFocusStays,
};

// Enter in the number box.
enum class NumberBoxEnter {
    OnToDate,        // the focus goes to the date box; the box's leaving reads it
    RecallsInPlace,  // the number is read and the focus stays in the box
    Nothing,         // the box is left by Tab or a click only
};

// The number box left by Tab, a click or Enter's move.
enum class NumberBoxLeft {
    Recalls,  // the number it holds is read, the focus staying where it went; the shown
              // document's own number reads nothing, its changes kept
    // The number it holds is read every time, the shown document's own too: what is stored
    // under it may have changed since (billed, cancelled).
    RecallsEvenShown,
    // Nothing is read; the box shows the number of the document on the screen again, so that
    // a save never stores that document under a number only typed.
    ShownNumberBack,
    // Nothing is read and the box keeps what was typed: a new document's save takes the number
    // it holds (a recalled one stays under its own); DELETE takes it, the stored document of
    // that number shown and named first; REPRINT prints the document shown.
    Kept,
};

// What a number that nothing is stored under leaves.
enum class NotFoundLeaves {
    EmptiedUnderTyped,  // an empty document under the typed number
    WindowKept,         // the document on the screen and the box as they are
    // A new document stays as WindowKept; a stored one gives way to an empty one under the
    // typed number, so that its lines are never saved again as another document.
    NewKeptStoredEmptied,
};
struct NotFound {
    const char* text;  // what is said; nullptr: nothing
    NotFoundLeaves leaves;
};

// Esc in the number box.
enum class NumberBoxEsc {
    AsksToQuit,  // kQuitQuestion; Yes closes the window
    Closes,      // the window closes at once, asking nothing
    Nothing,
};

// What follows a save.
enum class AfterSave {
    NextDocument,  // the clearing and the next number
    StaysOnStored,
    // The save changes the stored document the number box names, not what the screen holds
    // (a cancellation): that document on the screen as stored and named in the save
    // question, as a delete's is; then the clearing and the next number.
    StoredChangedThenNext,
    NoSave,  // the window saves nothing
};

// The print question after a save.
enum class SavePrint {
    Asked,
    AskedWhenPriced,  // only when a stored line has an amount above 0
    Never,
};

// Where a print of the window goes, after a save and on REPRINT.
enum class PrintGoesTo {
    BySetting,          // the preview or the printer, as the print settings say
    Preview,            // always the preview first
    StraightToPrinter,  // the printer at once, no dialog and no preview
    Nowhere,            // the window prints nothing
};

// What REPRINT leaves.
enum class ReprintClearing {
    NoReprint,     // the window offers no REPRINT
    Stays,         // the document on the screen
    ByPrintState,  // the window cleared for the next document when the print state asks
    ClearsForNext,
    // The document last saved or recalled in the window printed, where there is one, whatever
    // the number box names; then the next document, the focus in the date box.
    LastStoredThenNext,
    // The document shown printed, as stored, only where it is stored and unchanged on the
    // screen (else the printer's notStored is told); a print that reads the hand-shake clears
    // the window for the next document.
    StoredUnchanged,
};

// DELETE.
enum class Removal {
    None,                  // the window offers no DELETE
    AskedByName,           // the question names the stored document
    AskedByNameWithRight,  // that, for the user types `right` lets through; others are told
    // Asked by name; the window goes on showing it once deleted. A box that names no number
    // is no delete: nothing is asked.
    AskedByNameStillShown,
    // The document shown, whatever the number box was given since: the right first (`right`
    // nullptr: every user's), then the row's question as it stands (nullptr: none); the store
    // tells what it did or why not, and the screen is emptied under the deleted number.
    ShownAsked,
    // That, but a document shown under no number above 0 is no delete: nothing is asked.
    ShownNumberAsked,
};
using UserRight = bool (*)(const QString& userType);
struct RemoveChoice {
    Removal way;
    UserRight right;      // nullptr unless AskedByNameWithRight, ShownAsked or ShownNumberAsked
    const char* refusal;  // told to a user without the right
};

// How another window (a list, a register, a ledger) hands the window a stored document.
enum class HandOver {
    None,                   // none does
    LoadedOnFocusThenDate,  // its number in the enabled box, read as the box takes the focus;
                            // the focus then in the date box
    LoadedOnFocusStays,     // read as the box takes the focus, which stays there
    LoadedOnLeaving,        // its number in the box, read when the box is left
    // That; and where nothing unsaved is on the screen, the stored document's date and lines
    // shown at once, the rest of it waiting for the box to be left.
    LoadedOnLeavingLinesShown,
};

// How a number typed over unsaved work on the screen is asked about.
enum class DropAsked {
    BeforeLoad,  // kDropChanges and the number, before anything is read
    // kDiscardLines, once a stored document is found under the number, where lines were typed
    FoundOverLines,
};

// Everything an entry window does differently in the flow of its header, its number box, its
// save, print, REPRINT and DELETE: a row of values per window, each named.
struct EntryChoices {
    const char* windowName;  // objectName: "FRMNKOTO"

    // header
    std::span<const HeaderStep> header;
    std::span<const FixedField> fixed;
    DateLeft dateLeft;
    DateUp dateUp;
    DateCheck dateCheck;
    DateEsc dateEsc;

    // number box
    NewNumberBox numberBoxAtOpening;
    NewNumberBox numberBoxForNext;  // after a save, a delete, the clearing
    NumberBoxEnter numberEnter;
    NumberBoxLeft numberLeft;
    NumberBoxReading reading;
    NotFound notFound;
    NumberBoxEsc numberEsc;
    HandOver handOver;

    // what the clearing for the next document keeps; a fixed field is filled again
    std::span<const EntryField> clearingKeeps;

    // questions, save and print
    EntryQuestions questions;
    // Asked once a stored document is on the screen ("PRINT ORDER"); nullptr: nothing.
    const char* recallQuestion;
    AfterSave afterSave;
    SavePrint savePrint;
    PrintGoesTo printGoesTo;
    ReprintClearing reprint;
    RemoveChoice remove;
    DropAsked dropAsked;
};

// The rows of the windows of the common entry design; the editions' own windows have theirs
// with their editions.
extern const EntryChoices kSaleChoices;                // FRMNKOTO
extern const EntryChoices kPurchaseChoices;            // FRMPUR2
extern const EntryChoices kSalesReturnChoices;         // FRMSRR2
extern const EntryChoices kPurchaseReturnChoices;      // FRMPRR2
extern const EntryChoices kStockInChoices;             // FRMST_J
extern const EntryChoices kStockOutChoices;            // FRMST_J_OUT
extern const EntryChoices kPurchaseEditChoices;        // FRMPURN
extern const EntryChoices kSalesReturnEditChoices;     // FRMSRRN
extern const EntryChoices kPurchaseReturnEditChoices;  // FRMPRRN
extern const EntryChoices kOrderChoices;               // FRMNKOT
extern const EntryChoices kOrderCancelChoices;         // FRMNKOTCN
extern const EntryChoices kClaimChoices;               // FRMNKOT_WR
extern const EntryChoices kSaleCancellationChoices;    // FRMNKOTOE

// The row of the window of that objectName among the rows above; nullptr for none.
const EntryChoices* entryChoicesNamed(const char* windowName);

}  // namespace lekha::entry
