#pragma once

namespace lekha::entry {

// Where a sum typed over a sundry row leaves the grid's cursor. The sums walk the grid: where
// they end on the first row without a sundry, a rate or an amount typed in the box ends there
// (on its amount cell from the mark column); else a rate ends on its row's amount and the
// box's Enter on the mark or the amount moves on a cell.
enum class SundrySumsEnd {
    MoveOnACell,
    OnFirstFreeRow,      // after a rate, a mark or an amount
    RateOnFirstFreeRow,  // after a rate only
};

// Which absolute sundries leave their amount cell to be typed instead of taking the master's
// amount: none; one taken by the list's highlighted entry (one found by the typed name takes
// the amount); that one and one the sundry master hands back.
enum class AbsoluteSundryAmount { Taken, WaitsWhenListed, WaitsWhenListedOrHandedBack };

// What a key typed on a sundry's rate, "%" or amount cell puts into the box it opens.
enum class SundryValueKey {
    // A character typed on the rate or the amount cell goes in; one on the "%" cell is dropped,
    // the box opening on what was typed before. Backspace opens the box on the text as it was.
    IntoRateAndAmount,
    IntoEveryValue,               // the "%" cell's character goes in too
    IntoEveryValueBackspaceCuts,  // and Backspace first cuts the typed text by the n - 1 rule
};

// Which rows' name cells take keys.
enum class SundryNameGate {
    AnyRow,
    // A character or Enter on a row whose row above holds no sundry is refused with
    // "INVALID SL.NO" and that row's number.
    BelowASundry,
    // The item grid's last row check (ROW_ENTRY_OK), whatever the sundry rows hold: while it
    // answers false, every typed key there (Esc after No to quitting too) is refused with
    // "INVALID SL.NO" and the row's number less one.
    ByItemRowCheck,
};

}  // namespace lekha::entry
