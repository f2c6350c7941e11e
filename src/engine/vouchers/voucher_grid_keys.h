#pragma once

#include "engine/entry/grid_editing.h"
#include "engine/vouchers/voucher.h"
#include "engine/vouchers/voucher_grid_cells.h"
#include "engine/vouchers/voucher_grid_source.h"

#include <QString>

#include <utility>

namespace lekha::vouchers {

// What the window does for a key besides showing the grid's new state.
struct GridReaction {
    enum Kind {
        None,
        Tell,           // show `text`
        Save,           // the voucher balances: the SAVE button takes the focus
        Next,           // the receipt's F2: on to the payment details
        AccountMaster,  // F3: the account master, whose new account comes back to masterRow()
        ProductMaster,  // F3 on the receipt's grid: the product master, likewise
        Quit,           // Esc: the window's quit question; a No leaves everything as it was
    };
    enum class Dues {
        Keep,
        Show,  // the bills with dues of `account` for a line of side `side`
        Hide,
    };
    Kind kind = None;
    QString text{};
    Dues dues = Dues::Keep;
    QString account{};
    QString side{};
    bool operator==(const GridReaction&) const = default;
};

// The keys of a voucher's grid, its cell editor and its pick list, for all four kinds. The
// grid edits `voucher` (row r is line r - 1; rows below the last line are empty) and shows
// voucherCellText of it. Typing on a cell opens the editor over it; Enter commits the cell
// and moves on. The D/C grid's account column finds accounts of the line's side: typed on the
// grid, the first one that begins with the text; typed in the editor, the first one that
// holds it anywhere; a character no account continues is refused. The end of a line proposes
// the side that balances, or sends the focus to SAVE when the voucher balances. The receipt's
// description column takes payment types the same way, by their beginnings.
class VoucherGridKeys : public entry::GridEditing {
public:
    static constexpr int kRows = kMaxVoucherLines;

    // Both outlive the keys. The lists are loaded at once.
    VoucherGridKeys(Voucher& voucher, VoucherGridSource& source);

    GridReaction key(entry::EditPlace where, const entry::EditKey& key);
    // The user moved the grid's cursor (arrows, mouse): an editor still open is closed
    // without writing, and onto the side column of a voucher that balances above 0, the focus
    // goes to SAVE.
    GridReaction arrived(int row, int col);

    // The masters' hand-backs after F3, into the row that asked; a product only once, for the
    // F3 that asked for it.
    void accountSaved(const QString& name);
    void productSaved(const QString& name);

    // A new or recalled voucher: nothing typed or shown, the cursor on row 1, the lists as a
    // window just opened holds them.
    void restart();
    // A recalled voucher shown: the cursor goes where the kind's recall leaves it. True when
    // it moved off row 1, column 1.
    bool leaveRecallCursor();
    // The shown voucher was cleared for the next: the cursor goes where the kind's clearing
    // leaves it, `firstEmpty` being the first row whose first cell the clearing found empty. True
    // when it moved off row 1, column 1.
    bool leaveClearingCursor(int firstEmpty);
    // Esc on the grid was answered No: what the column then makes of the key. True when the
    // editor opened.
    bool escapeDeclined();
    // Esc in the cell editor was answered No: the list as the kind's layout leaves it. True
    // when the editing goes on.
    bool editorEscapeDeclined();

    const QString& sideKey() const { return m_sideKey; }
    int masterRow() const { return m_masterRow; }
    const VoucherGridLayout& layout() const { return m_layout; }
    QString cellText(int row, int col) const { return voucherCellText(m_voucher, row, col); }

private:
    entry::EditCommand gridKey(const entry::EditKey& key, bool cellEmpty, bool barcode) override;
    entry::EditCommand boxKey(const entry::EditKey& key) override;
    entry::EditCommand listKey(const entry::EditKey& key) override;
    entry::EditCommand enterOnValue() override;

    void sideGridKey(const entry::EditKey& key, bool cellEmpty);
    void receiptGridKey(const entry::EditKey& key, bool cellEmpty);
    void sideBoxKey(const entry::EditKey& key);
    void receiptBoxKey(const entry::EditKey& key);
    void valueKey(const entry::EditKey& key);

    bool rowCheck();
    void commitSide();
    // False when the line would pay its bill more than it owes, or another party's bill: the
    // store's refusal is told and the cell keeps what it held.
    bool commitAmount();
    // The cell the D/C grid's totals' scan leaves current: the CREDIT cell of the row it stops
    // on (row 104 when it never stops), or its ACCOUNT cell where the kind's scan ends there
    // (AfterAmount).
    std::pair<int, int> totalsScanEnd() const;
    bool commitText();
    bool refusedOnBill(const VoucherLine& line);
    void takeAccount(bool fromList);
    void takeDescription(bool fromList);
    // With no payment type to list, says where to make one and closes the editor: true then.
    bool toldNoPaymentTypes();
    void endOfLine();
    void nextCell();
    void deleteRow();
    void balanceCheck();
    void loadList();
    void loadOpeningList();
    void closeEditor();
    void tell(const char* text);
    void tell(const QString& text);

    VoucherLine lineAt(int row) const;  // an empty line below the last
    VoucherLine& editLine(int row);
    QString sideOf(int row) const;
    void dropEmptyTail();
    // The working amount follows the total: the amount of the last line of the run from row 1
    // that has one; as it was when row 1 has none (0 when the window opened).
    void followTotal();

    Voucher& m_voucher;
    VoucherGridSource& m_source;
    const VoucherGridLayout& m_layout;
    QString m_sideKey;  // the side of the line being entered: "D", "C" or empty
    // The account search the editor held when its account was not found, until an account or
    // a side is taken: the next key on an account cell goes on from it.
    QString m_accountSearch;
    int m_masterRow = 1;
    bool m_productAsked = false;
    double m_workingAmount = 0;  // what a payment type taken writes into AMOUNT, where it does
    GridReaction m_reaction;
};

// The amount a typed text gives: the whole text as one number (grouping commas allowed), else
// the number it begins with, to the paisa.
double typedAmount(const QString& text);
// The same in whole rupees, the fraction dropped, from 0 up to ten crore; any other figure to
// the paisa.
double typedWholeRupees(const QString& text);

}  // namespace lekha::vouchers
