#pragma once

namespace lekha::shell {
struct Marks;
}

namespace lekha::entry {

struct DocKind;
struct Document;

// How a kind's save leaves the print hand-shake, by the rows of its bill-sundry grid.
enum class SundryPrintState {
    Untouched,  // the save leaves it as it stands
    LastRow,    // up when the grid's last row names a sundry
    EveryRow,   // up only when every row of the grid names one
};

// The hand-shake between the entry windows' saves and their compact prints
// (Marks::BILL_PRINT_STATE): one flag for every entry window of a context. A print that finds it
// up clears its window for the next document, and puts it down.
// After a save of `saved` went through: the flag as the kind's save leaves it.
void leaveBillPrintState(shell::Marks& marks, const DocKind& kind, const Document& saved);
// Whether the flag is up; it is down afterwards.
bool takeBillPrintState(shell::Marks& marks);

}  // namespace lekha::entry
