#pragma once

#include "engine/base/complete_rows.h"
#include "engine/masters/account_hand_back.h"
#include "engine/masters/product_figures.h"
#include "engine/vouchers/voucher.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace lekha::vouchers {

// Grid columns by name.
namespace col {
inline constexpr int kSide = 1;
inline constexpr int kAccount = 2;
inline constexpr int kDebit = 3;
inline constexpr int kCredit = 4;
inline constexpr int kReference = 5;
inline constexpr int kNarration = 6;
inline constexpr int kSeventh = 7;
inline constexpr int kDescription = 1;  // receipt
inline constexpr int kAmount = 2;       // receipt
inline constexpr int kBill = 3;         // receipt
// The last column before the end of a D/C line: Enter on the narration or the seventh column
// ends the line.
inline constexpr int kLineEnd = kNarration;
}  // namespace col

// Where a D/C voucher that balances offers its SAVE.
enum class SaveOffer {
    // The row check of the next line's D/C cell sends the focus to SAVE, and SAVE gives it back
    // to the grid, whose cursor waits on the new line (payment, journal).
    OnNextLine,
    // The end of the line that balances it sends the focus to SAVE, which keeps it (contra).
    AtLineEnd,
};

// How the D/C grid's editor writes the narration and the seventh cell: as typed, or one blank
// and the text without its outer blanks (contra).
enum class LineEndText { AsTyped, LeadingBlank };

// What Esc answered No does over the D/C grid: nothing more, or it counts as a key of its
// column: on the account the list and the editor open, as for a character no account
// continues; further on the editor opens, without the control character (the payment).
enum class DeclinedEscape { Nothing, OpensEditor };

// What Esc in the cell editor answered No leaves: the editing as it was, its list shown again
// (the D/C grids, the debit note), or the list hidden and the focus on the grid (the receipt,
// the credit note).
enum class EditorEscape { KeepsEditing, HidesList };

// Where the cursor goes on from an amount the editor commits. The totals' scan runs from the
// top to the first line after which the running debit and credit totals agree or, while they
// differ, to the first without an amount; on a credit line below the voucher's first credit line
// it leaves the ACCOUNT cell current, and the cursor goes on from there to the committed line's
// DEBIT (payment; the contra's first credit line is the first that names an account). Else, and
// in the journal always, it goes on to the line's reference.
enum class AfterAmount { Reference, DebitBelowFirstCredit, DebitBelowFirstCreditAccount };

// How a kind's grid is laid out, a row of the kind's own file: rows 1 to 104 are the voucher's
// lines; column 0 numbers them. Payment, journal and contra have the D/C grid (1 side,
// 2 account, 3 debit, 4 credit, 5 reference, 6 narration, 7 clearing date or the account's
// group); the receipt and the notes have 1 description, 2 amount, 3 bill number.
struct VoucherGridLayout {
    QStringList headings;     // column 0 first
    std::vector<int> widths;  // twips, column 0 first; 0 leaves the grid's default
    bool sideColumn;          // the D/C grid; false for the receipt's
    bool groupColumn;         // column 7 is the account's group, filled when it is taken
    bool listGroupColumn;     // the same, for an account taken from the list only
    bool gstinNarration;      // an account taken writes its GSTIN into an empty narration
    // The type-ahead of the description column (and of the window's party box) finds the
    // entries that hold the typed text anywhere; else those that begin with it.
    bool containsSearch;
    // A payment type the editor's Enter takes writes the working amount (what the total added
    // last) into the line's AMOUNT and goes on to BILL NO (the notes); else the cursor waits on
    // AMOUNT, the cell as it was.
    bool typeTakesWorkingAmount;
    // A payment type the editor's Enter does not find any more: the cursor goes on to the
    // line's AMOUNT (the notes); else the editor stays open over the cell.
    bool notFoundMovesOn;
    // F7 writes the lines it moves up as numbers: the AMOUNT plain (1,500.00 as 1500, none as
    // 0) and the BILL NO as the number it begins with (0 for none); else they move as they
    // stand. The D/C grid writes its amounts from their values whatever this says.
    bool deleteWritesNumbers;
    // How the masters that F3 opens hand their new account or product back to this grid; no
    // product caller: the product master hands nothing back (the D/C grids).
    masters::AccountCaller accountCaller;
    SaveOffer saveOffer;
    // The last column the grid's Enter walks to on a D/C line before it ends the line (the
    // contra's walks on from the narration to the clearing date); the editor's Enter ends it
    // at the narration in every kind.
    int lastWalkedCol;
    LineEndText lineEndText;
    DeclinedEscape declinedEscape;
    EditorEscape editorEscape;
    AfterAmount afterAmount;
    std::optional<masters::ProductCallerId> productCaller;
    // The first list entry that a key typed on the grid's account cell is searched from (the
    // payment's search passes over the list's first account); the editor's searches from the
    // first.
    int gridSearchFrom;
    // The column of the last line loaded where a recall leaves the cursor, the last cell the
    // recall writes (the clearing date; the journal's narration, its group not being stored);
    // none: row 1, column 1.
    std::optional<int> recallCursorCol;
    // The clearing for the next voucher walks the rows it empties as the cursor and leaves it on
    // the first row whose first cell was empty, column 1 (the credit note's); else row 1.
    bool clearingWalksRows;
    // How far below the cell's top a key in the cell editor places the pick list, in twips
    // (a key on the grid places it 350 below).
    int editorListTopTwips;

    int cols() const { return int(headings.size()); }
    int lastCol() const { return cols() - 1; }
};

const VoucherGridLayout& voucherGridLayout(VoucherKindId kind);

// What grid cell (row 1.., column 1..) shows of the voucher: the typed texts, the D/C grid's
// amounts as typed, else as plain decimal text (the receipt's and the notes' in whole rupees
// grouped the Indian way, with ".00"), nothing for an amount of 0 (0 on a line whose amounts were
// written from their values, VoucherLine::zeroShown, and a payment's bill 0 there) and for a row
// below the last line. In a grid whose F7 writes numbers (the credit note's), a line it moved shows
// its amount plain.
QString voucherCellText(const Voucher& voucher, int row, int col);

// Row `row` is started: its side (D/C grid) or its description (receipt) holds text.
bool rowStarted(const Voucher& voucher, int row);

// The "INVALID SL.NO" message for a line started below the empty row `emptyRow`: the text and
// the number of the row above it ("INVALID SL.NO1"), in the journal the number first.
QString invalidSerial(VoucherKindId kind, int emptyRow);

}  // namespace lekha::vouchers
