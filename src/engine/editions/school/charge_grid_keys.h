#pragma once

#include "engine/entry/grid_editing.h"

#include <QString>

#include <optional>

namespace lekha::school {

// The keys of the fee bill's charges grid: up to 104 rows of seven cells (fee name, from, to,
// FM, months, fee, total), an entry box laid over the current cell, the fee list under the
// fee name cell (its first entry a blank one, never found by typing) and a date box over the
// from cell. A line grows left to right: a fee head taken from the list fills FM, months and
// fee; the from date gives a yearly head its period and total, a monthly one goes on to its
// months, whose Enter gives them. Lines stand without gaps from row 1. The window looks the
// fee head up, writes the lines as the commands say, then shows this state.
class ChargeGridKeys : public entry::GridEditing {
public:
    static constexpr int kRows = 104;
    static constexpr int kCols = 7;
    static constexpr int kFromCol = 2;
    static constexpr int kToCol = 3;
    static constexpr int kMonthsCol = 5;

    ChargeGridKeys() : GridEditing(kRows, kCols) {}

    // A key where it reached, the bill holding `lines` lines (rows 1 to `lines`). Commands:
    // Take (the fee named `first` into row `row`), TakeAmount (the months typed, `first`, for
    // row `row`), DeleteRow, OpenMaster (F3: the product master), Next (F2: on to the
    // discount), Quit (Esc).
    entry::EditCommand key(entry::EditPlace where, const entry::EditKey& key, int lines);
    // What the last key has to say ("INVALID SL.NO3"), once.
    QString takeMessage();

    // After a Take: the head was found and filled into the row, and the date box opens over
    // its from cell; or not, and the window said "FEE DETAILS NOT FOUND".
    void taken(bool found);
    bool dateBoxShown() const { return m_dateBox; }
    // Enter in the date box: a date the window refused keeps the box open; a yearly line is
    // complete and the cursor goes on to the next line; a monthly one opens the months
    // editor over its months, showing `months`.
    void dateTaken(bool taken, bool yearly, const QString& months, int lines);
    // After a TakeAmount of the months: the line is complete.
    void monthsTaken(int lines);
    // After a TakeAmount of another cell: taken, the cursor stays on the to date (its totals
    // worked out) or moves one cell right, from the last cell to the next row's fee name, the
    // months cell opening its editor on `months`; refused, the editor stays open as typed.
    void cellTaken(bool taken, const QString& months);
    // The row the totals leave the cursor on (feeTotalsRow); until told, the last line. The
    // grid's Enter on the last cell goes there.
    void setTotalsRow(int row) { m_totalsRow = row; }
    // A fresh or recalled bill: everything closed, row 1, column 1.
    void reset();

private:
    entry::EditCommand gridKey(const entry::EditKey& key, bool cellEmpty, bool barcode) override;
    entry::EditCommand boxKey(const entry::EditKey& key) override;
    entry::EditCommand listKey(const entry::EditKey& key) override;
    entry::EditCommand enterOnValue() override;
    // The row check: a key in the fee name cell of a row below an empty one moves the cursor
    // up to that row and is not taken.
    bool rowAboveFilled();
    // On past the lines: column 1 of the row after the last line.
    void afterLines(int lines);
    void moveOn();

    int m_lines = 0;
    std::optional<int> m_totalsRow;
    bool m_dateBox = false;
    QString m_message;
};

// A fee name the course keeps no head of for the student.
inline constexpr char kFeeDetailsNotFound[] = "FEE DETAILS NOT FOUND";

}  // namespace lekha::school
