#pragma once

#include "engine/base/complete_rows.h"
#include "engine/base/settings_values.h"
#include "engine/config/settings.h"
#include "engine/entry/entry_questions.h"
#include "engine/entry/rgb.h"
#include "engine/entry/sundry_rules.h"
#include "engine/entry/totals.h"

#include <QRect>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <span>

namespace lekha::entry {

struct DocKind;

// What becomes of an account saved in the account master that the party box's F3 opened.
enum class NewPartyAccount {
    // It comes back into the party boxes and goes to the end of the party list, even where the
    // list, read only after the save, holds it in its place already.
    IntoPartyBoxes,
    // The master only clears itself for the next account; the window's boxes stay as they were.
    MasterClearsForNext,
};

// Which of the two choice frames the user is offered: Frame3 ("SELECT CODE FROM": "Account" or
// "Others") and Frame2 ("SELECTION TYPE": "Barcode" or "Manual"). A frame not offered leaves the
// load's choice standing.
enum class ChoiceFrames {
    None,
    CodeSourceOnly,  // Frame3 alone: "Barcode" is the only selection type
    Both,
};

// A setting that puts the same party or type on every new document: its switch (above 0:
// fixed) and the name it fixes. Both null (a kind's `{}`): the kind has no such setting.
struct FixedSetting {
    qint16 config::Settings::*on;
    QString config::Settings::*name;
};

// Whether the type box and the payment-mode box share one first-Enter mark per document: once
// the first Enter on either empty box has opened its list, Enter on the other empty box takes
// its highlighted entry. The shared mark is cleared by a type found by its typed text, or by
// any type the type box's own Enter takes (a type picked in the list leaves it); else each box
// opens its list on its own first Enter.
enum class FirstEnterMark { EachBoxOwn, SharedTillTypedType, SharedTillTypeTakenInBox };

// Which row Down in a pick box and a character no entry continues go back to: the one the
// box's own typing matched last, or the one the window's last match, in whichever of the
// supplier, product, payment-mode and type boxes it was typed, selected.
enum class MatchedRow { EachBoxOwn, SharedByWindow };

// Where Esc in the party's boxes, the quit question answered No, leaves the clerk.
enum class PartyEscNo {
    // The box or list keeps the focus; a list the question hid stays hidden.
    Stays,
    // From the party list on to the items, as the list's other keys go.
    ListToItems,
    // That; and in the name box the Esc is typed there too: it is in no name, so the party
    // list shows again and the text stays.
    ListToItemsNameShowsList,
};

// What the type box shows when the clerk leaves it without taking a type.
enum class TypeLeft { AsTyped, DocumentsType };

// What TXTCODE takes with "Manual" chosen in the selection frame.
enum class ManualCode { AccountName, StudentAdmission };

// Where the row delete's help shows: over the grid as Label8, and the item area's Label12 too,
// or over the grid alone.
enum class RowDeleteHelp { OverGridAndItems, OverGridOnly };

// A character no payment account continues, typed into the payment-mode box.
enum class PayModeMiss {
    Dropped,  // the box keeps the focus
    // While the last supplier, product or sundry search found an entry: the mode goes back to
    // its last matching text and the payment box takes the focus with the item total; else it
    // is dropped.
    MovesOnAfterAFind,
};

// What Enter in the party name box takes where neither the party list's current entry nor the
// typed text names an account: the name as typed; or the current entry's text, empty where the
// list has none (the address lines as they stand).
enum class NoAccountName { AsTyped, ListEntry };

// What type a newly opened window starts with where no setting fixes one: none, or the one the
// last entry window left (entry::entryTypeLeft).
enum class TypeAtOpen { None, LastLeft };

// The paid-amount box TXTPAYMENT with the focus: in the focus colour (white again when it is
// left or typed into), or in the colour it has.
enum class PaidBoxColour { FocusColour, Kept };

// Where the party bill, payment-mode, payment and dues boxes stand: a column right of the sundry
// grid, or a column at the lower left with the sundry grid to their right.
enum class PaymentColumn { RightOfSundries, LeftOfSundries };

// What the one-payment-box entry window (OneBoxWindow) shows and reads differently for each kind
// it serves (the purchase, both returns and both stock journals): the window's own values, which
// the engine never reads. The window itself is one; these are its rows of data. A kind with an
// order table takes an order's number in TXTCODE (else a party's code), and its type leads
// there; a kind's fixed parties join the party list.
struct OneBoxFrame {
    const DocKind& kind;
    const char* caption;  // the window's title: "PURCHASE ENTRY SYSTEM"
    EntryQuestions questions;
    const char* caller;  // the tag the masters opened from the window are given
    NewPartyAccount newAccount;
    const char* typeCaption;  // Label22 over the type box
    Rgb colour;               // the window's background
    bool partyBill;           // TXTCHQDD "PARTY BILL NO" between the sundries and the payment
    // TXT_MOB, TXT_MSG, SEND SMS and CLEAR MESSAGE BOX: the party is messaged.
    bool messageBox;
    ChoiceFrames choiceFrames;
    // Enter in the date box, or leaving it, leads to the code box (else to the first header
    // field the settings leave open).
    bool dateToCode;
    FixedSetting fixedParty;  // none: the kind has no such setting
    FixedSetting fixedType;
    const char* numberCaption;  // Label1 beside the number box
    // Types of the kind's own after the sale types in the type list, taken as they stand.
    std::span<const char* const> ownTypes;
    TypeLeft typeLeft;
    // Esc in the type box is typed like any other key (it shows the list and matches nothing);
    // else it asks to quit there as everywhere. In the type list it always hides the list and
    // asks.
    bool escTypedInType;
    // Esc in the payment-mode box, after No to the quit question, is typed too (the list shows
    // again); else it only asks.
    bool escTypedInPayMode;
    // A character no type continues still shows in the type box after the typed text went
    // back to its last match; else the box shows only that match.
    bool typeRefusedShown;
    ManualCode manualCode;
    const char* codeCaption;       // Label11 beside TXTCODE
    const char* partyBillCaption;  // Label10 beside TXTCHQDD
    const char* sundryCaller;      // the sundry master's tag; nullptr: `caller`
    PartyEscNo partyEscNo;
    NoAccountName noAccountName;
    PayModeMiss payModeMiss;
    PaidBoxColour paidBoxColour;
    int width;              // the window's width in twips, put back on every activation
    int serialColumnWidth;  // the item grid's SERIAL NO column, twips
    // The fixed cells of the item and sundry grids and of the earlier lines, where the kind's
    // window has colours of its own (else the kit's grey); the serial grid's are always in the
    // window's colour, as its frame is.
    std::optional<Rgb> linesFixed;
    std::optional<Rgb> earlierFixed;
    // The help frame's first line, Label19, as the kind's window words it.
    const char* sundryHelp;
    // The help frame names the party's F3 first and the sundry's third (else the other way).
    bool helpPartyFirst;
    SundrySumsEnd sundrySumsEnd;
    SundryValueKey sundryValueKey;
    // F7 in the sundry grid moves the rows below up with their cells' texts as they stood (else
    // their rate and amount as plain numbers, an empty rate 0).
    bool sundryDeleteMovesTexts;
    AbsoluteSundryAmount absoluteSundryAmount;
    // Esc answered No in the sundry name column's box shows the sundry list again, the text as
    // it was; else the list stays hidden.
    bool sundryEscKeptShowsNames;
    // BelowASundry or ByItemRowCheck (a key on the item grid's product column below an empty
    // line closes the names, its F2 opens them).
    SundryNameGate sundryNames;
    SummaryRates summaryRates;
    RowDeleteHelp rowDeleteHelp;
    FirstEnterMark firstEnterMark;
    MatchedRow matchedRow;
    TypeAtOpen typeAtOpen;
    // The serial frame's "PRESS F7 TO DELETE" label, as the kind's window names it.
    const char* serialHint;
    // The Tab order of the window's controls by name, first to last; a control the window does
    // not have is passed over. Empty: the order the controls are made in.
    std::span<const char* const> tabOrder;
    // The type list keeps showing, until a type is taken, when the clerk leaves the type box;
    // else it goes with the box, so that it does not stand over the fields after it.
    bool typeListKeptOnLeave;
    // The type box and its caption where the kind's window places them, in twips (left, top,
    // width, height).
    QRect typeCaptionPlace;
    QRect typePlace;
    PaymentColumn paymentColumn;  // stated by each kind, as its window places the block
};

// The fixed name when the kind has the setting and it is on in `settings`.
inline std::optional<QString> fixedName(const FixedSetting& s, const config::Settings& settings)
{
    if (!s.on || !s.name || settings.*s.on <= 0)
        return std::nullopt;
    return settings.*s.name;
}

}  // namespace lekha::entry
