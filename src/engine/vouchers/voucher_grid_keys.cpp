/*
 * Turns the keys pressed over a voucher's grid into changes to its lines, cursor moves and a
 * reaction for the window to act on. key() clears the reaction, routes the key to the handlers for
 * the grid, the cell editor or the pick list, and then tidies the lines. The kind's layout splits
 * the handlers in two: the D/C grid and the three-column grid. Typed text gathers in m_text and
 * reaches a line when Enter commits it. After F3 the window calls accountSaved() or
 * productSaved(), which write to the row remembered from that key.
 */
#include "engine/vouchers/voucher_grid_keys.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/base/typed_number.h"
#include "engine/entry/type_ahead.h"
#include "engine/masters/account.h"
#include "engine/vouchers/voucher_totals.h"

#include <algorithm>
#include <cmath>

namespace lekha::vouchers {

using entry::EditCommand;
using entry::EditKey;
using entry::EditPlace;

double typedAmount(const QString& text)
{
    return money::r2(shell::typedFigure(text));
}

// Paise are cut off, not rounded: 1500.75 becomes 1500. A negative figure, or one from ten crore
// (1e8) up, skips the cut and goes through money::r2 instead.
double typedWholeRupees(const QString& text)
{
    const double figure = shell::typedFigure(text);
    return figure >= 0 && figure < 1e8 ? std::trunc(figure) : money::r2(figure);
}

// The layout is picked by the voucher's kind here and restart() does not pick it again, so one
// object serves one kind.
VoucherGridKeys::VoucherGridKeys(Voucher& voucher, VoucherGridSource& source)
    : GridEditing(kRows, voucherGridLayout(voucher.kind).lastCol()),
      m_voucher(voucher),
      m_source(source),
      m_layout(voucherGridLayout(voucher.kind))
{
    setEditorListTop(m_layout.editorListTopTwips);
    loadOpeningList();
}

void VoucherGridKeys::restart()
{
    clear();
    m_sideKey.clear();
    m_accountSearch.clear();
    m_productAsked = false;
    loadOpeningList();
}

// False leaves the cursor to the caller: the layout names no column for it, or the voucher has no
// lines.
bool VoucherGridKeys::leaveRecallCursor()
{
    const int lines = std::min(int(m_voucher.lines.size()), kRows);
    if (!m_layout.recallCursorCol || lines == 0)
        return false;
    moveTo(lines, *m_layout.recallCursorCol);
    return true;
}

// Row 1 is answered with false even where the clearing walks the rows, since the caller's default
// place is row 1 too.
bool VoucherGridKeys::leaveClearingCursor(int firstEmpty)
{
    const int row = std::clamp(firstEmpty, 1, kRows);
    if (!m_layout.clearingWalksRows || row == 1)
        return false;
    moveTo(row, 1);
    return true;
}

GridReaction VoucherGridKeys::key(EditPlace where, const EditKey& key)
{
    // Handlers report by filling m_reaction, so what the previous key left there has to go first.
    m_reaction = {};
    // Esc changes nothing yet. What it does once the question is answered No is decided in
    // escapeDeclined() and editorEscapeDeclined().
    if (key.kind == EditKey::Escape)
        return {GridReaction::Quit};
    if (key.kind == EditKey::F3) {
        // The receipt's editor and list know no F3; its grid asks for a product.
        if (!m_layout.sideColumn && where != EditPlace::Grid)
            return {};
        // The cursor may have moved by the time the master hands its entry back, so the row is
        // remembered now.
        m_masterRow = row();
        m_productAsked = !m_layout.sideColumn;
        // The entry the master makes comes after the list as it stands before it.
        entries();
        return {m_layout.sideColumn ? GridReaction::AccountMaster : GridReaction::ProductMaster};
    }
    // Whether the cell is empty is read before the handlers run and may change it.
    route(where, key, cellText(row(), col()).isEmpty(), false);
    // Handlers can add blank lines to reach a row. Dropping them at the end keeps the line count
    // at the last line that holds something.
    dropEmptyTail();
    if (m_layout.typeTakesWorkingAmount)
        followTotal();
    return m_reaction;
}

// Arriving on a side cell of a voucher that balances above 0 asks for SAVE. The test for a debit
// above 0 keeps an empty voucher, whose totals agree at 0, from asking.
GridReaction VoucherGridKeys::arrived(int r, int c)
{
    // What was typed for the cell left behind is not written into another one.
    if ((r != row() || c != col()) && boxShown())
        closeEditor();
    setCell(r, c);
    const VoucherTotals t = voucherTotals(m_voucher);
    if (m_layout.sideColumn && col() == col::kSide && t.debitPaise > 0 && t.balanced())
        return {GridReaction::Save};
    return {};
}

// The name is written to the row F3 was pressed on, which may lie below the last line; editLine()
// then adds the lines up to it.
void VoucherGridKeys::accountSaved(const QString& name)
{
    editLine(m_masterRow).account = name;
    // The new account stands last in the list until the list is read again for a side.
    if (!entries().contains(name))
        addEntry(name);
    closeEditor();
    moveTo(m_masterRow, col::kAccount);
}

void VoucherGridKeys::productSaved(const QString& name)
{
    // A product is taken once for each F3 that asked for it: the flag falls below, and a further
    // call changes nothing.
    if (!m_productAsked)
        return;
    m_productAsked = false;
    VoucherLine& line = editLine(m_masterRow);
    line.narration = name;
    line.side = QStringLiteral("C");
    closeEditor();
    moveTo(m_masterRow, col::kAmount);
}

// ---- the grid

EditCommand VoucherGridKeys::gridKey(const EditKey& key, bool cellEmpty, bool)
{
    // F2 and F7 act on the voucher as a whole or on the row, so they are handled before the column
    // matters.
    switch (key.kind) {
        case EditKey::F2:
            if (m_layout.sideColumn)
                balanceCheck();
            else
                m_reaction.kind = GridReaction::Next;
            return {};
        case EditKey::F7:
            deleteRow();
            return {};
        default:
            break;
    }
    if (m_layout.sideColumn)
        sideGridKey(key, cellEmpty);
    else
        receiptGridKey(key, cellEmpty);
    return {};
}

void VoucherGridKeys::sideGridKey(const EditKey& key, bool cellEmpty)
{
    if (col() == col::kSide) {
        // A gap above stops the key here: the cursor has already gone back and the message is set.
        if (!rowCheck())
            return;
        // The payment's and the journal's row check steps onto the line above and back: on a
        // voucher that balances above 0 that sends the focus to SAVE, unless a side letter
        // opens the editor.
        if (row() > 1 && m_layout.saveOffer == SaveOffer::OnNextLine) {
            // SAVE is set first and withdrawn below if the key proves to be D or C. With Enter it
            // stands, though the cursor still goes on to the account.
            const VoucherTotals t = voucherTotals(m_voucher);
            if (t.debitPaise > 0 && t.balanced())
                m_reaction.kind = GridReaction::Save;
        }
        if (key.kind == EditKey::Enter) {
            m_sideKey = sideOf(row());
            moveTo(row(), col::kAccount);
        } else if (key.kind == EditKey::Backspace) {
            cut();
        } else if (key.kind == EditKey::Character) {
            const QChar c = key.ch.toUpper();
            if (c == u'D' || c == u'C') {
                m_reaction.kind = GridReaction::None;
                // The letter is kept apart from the editor's text because commitSide() writes
                // m_sideKey, whatever is typed after it.
                m_sideKey = c;
                m_text = c;
                showBox();
            }
        }
        return;
    }
    if (col() == col::kAccount) {
        if (key.kind == EditKey::Enter) {
            // An empty account cell resumes the search left in m_accountSearch. A filled one is
            // passed over to the amount on the line's side, and a line without a clear side goes
            // to the debit.
            if (cellEmpty) {
                m_text = m_accountSearch;
                openNameEditor();
            } else {
                moveTo(row(), sideOf(row()) == u"C" ? col::kCredit : col::kDebit);
            }
        } else if (key.kind == EditKey::Backspace) {
            m_text = m_accountSearch;
            showList();
            showBox();
        } else if (key.kind == EditKey::Character) {
            m_text = m_accountSearch;
            showList();
            showBox();
            // Just this first key starts at the layout's entry; further keys go through the
            // editor, which searches from entry 0.
            typeAndSearch(key.ch, m_layout.gridSearchFrom);
        }
        return;
    }
    if (key.kind == EditKey::Enter) {
        // With a last walked column of 7, Enter on the narration (6) steps to 7 and the next Enter
        // ends the line; with 6 the line ends at once.
        if (col() < m_layout.lastWalkedCol)
            moveTo(row(), col() + 1);
        else
            endOfLine();
    } else if (key.kind == EditKey::Character) {
        m_text += key.ch;
        showBox();
    }
}

void VoucherGridKeys::receiptGridKey(const EditKey& key, bool cellEmpty)
{
    if (col() == col::kDescription) {
        if (!rowCheck())
            return;
        // Enter opens the editor on the list of payment types: with none, it says where to
        // make one instead.
        if (key.kind == EditKey::Enter && cellEmpty && toldNoPaymentTypes())
            return;
        if (key.kind == EditKey::Enter) {
            if (cellEmpty)
                openNameEditor();
            else
                moveTo(row(), col::kAmount);
        } else if (key.kind == EditKey::Backspace) {
            cut();
        } else if (key.kind == EditKey::Character) {
            // The first character opens the editor alone, kept as typed; the list comes with the
            // next one. The entry it begins is highlighted, for an Enter that follows at once.
            m_text = key.ch;
            if (const int found = m_layout.containsSearch ? entry::findContaining(entries(), m_text)
                                                          : entry::findBeginning(entries(), m_text);
                found >= 0) {
                // The match is remembered as well as highlighted, because a declined Esc puts the
                // highlight back on it.
                matched() = found;
                highlight(found);
            }
            showBox();
        }
        return;
    }
    if (key.kind == EditKey::Enter) {
        if (col() < col::kBill)
            moveTo(row(), col() + 1);
        else
            moveTo(std::min(row() + 1, kRows), col::kDescription);
    } else if (key.kind == EditKey::Character) {
        m_text += key.ch;
        showBox();
    }
}

// Just the row directly above is looked at. With the cursor on row 3 and row 2 not started, the
// cursor goes to row 2 and the message carries the number 1.
bool VoucherGridKeys::rowCheck()
{
    if (row() <= 1 || rowStarted(m_voucher, row() - 1))
        return true;
    moveTo(row() - 1, 1);
    m_reaction.kind = GridReaction::Tell;
    m_reaction.text = invalidSerial(m_voucher.kind, row());
    return false;
}

// Unlike arrived(), this asks for no amount above 0: equal totals are enough.
void VoucherGridKeys::balanceCheck()
{
    if (voucherTotals(m_voucher).balanced())
        m_reaction.kind = GridReaction::Save;
    else
        tell(kTotalsDiffer);
}

void VoucherGridKeys::deleteRow()
{
    // On a row below the last line nothing is removed, but the editor still closes and the cursor
    // still moves.
    if (row() <= int(m_voucher.lines.size())) {
        m_voucher.removeLine(row() - 1);
        if (m_layout.movedLines != MovedLines::AsTheyStand)
            for (size_t i = size_t(row() - 1); i < m_voucher.lines.size(); ++i) {
                // After the removal the index row() - 1 holds the line that came up from below, so
                // the loop touches the moved lines and leaves those above as they were.
                VoucherLine& moved = m_voucher.lines[i];
                moved.zeroShown = true;
                // Without their typed texts the cells are written from the values, and zeroShown
                // lets a 0 appear there.
                moved.debitTyped.clear();
                moved.creditTyped.clear();
                // A bill number 45A becomes 45, and one that begins with no digits becomes 0.
                if (m_layout.movedLines == MovedLines::AmountAndBillAsNumbers)
                    moved.reference = money::plainText(shell::leadingNumber(moved.reference));
            }
    }
    closeEditor();
    if (m_layout.sideColumn) {
        const auto [r, c] = totalsScanEnd();
        moveTo(r, c);
        return;
    }
    // The total read the amounts down to the first line without one: the cursor stays there.
    int r = 1;
    // Amounts of 500, 200 and none leave the cursor on row 3; if all lines have an amount it goes
    // to the row below them.
    while (r <= int(m_voucher.lines.size()) && m_voucher.lines[size_t(r - 1)].credit > 0)
        ++r;
    moveTo(r, col::kAmount);
}

// ---- the editor

EditCommand VoucherGridKeys::boxKey(const EditKey& key)
{
    if (m_layout.sideColumn)
        sideBoxKey(key);
    else
        receiptBoxKey(key);
    return {};
}

void VoucherGridKeys::sideBoxKey(const EditKey& key)
{
    if (col() == col::kSide) {
        if (key.kind == EditKey::Enter) {
            // commitSide() also loads the accounts for the new side, so the list is ready when
            // nextCell() reaches the account.
            commitSide();
            nextCell();
        } else if (key.kind == EditKey::Character) {
            m_text += key.ch.toUpper();  // shown only: Enter writes the key that opened it
        } else if (key.kind == EditKey::Backspace) {
            m_text.chop(1);
        }
        return;
    }
    if (col() == col::kAccount) {
        switch (key.kind) {
            case EditKey::Enter:
                takeAccount(false);
                break;
            case EditKey::Down:
                nameBoxKey(key);
                break;
            case EditKey::Backspace:
                showList();
                cut();
                break;
            case EditKey::Character:
                showList();
                typeAndSearch(key.ch, 0, true);
                break;
            default:
                break;
        }
        return;
    }
    valueKey(key);
}

void VoucherGridKeys::receiptBoxKey(const EditKey& key)
{
    if (col() != col::kDescription) {
        valueKey(key);
        return;
    }
    // Enter is left out because takeDescription() makes the same check itself.
    if ((key.kind == EditKey::Down || key.kind == EditKey::Backspace ||
         key.kind == EditKey::Character) &&
        toldNoPaymentTypes())
        return;
    switch (key.kind) {
        case EditKey::Enter:
            takeDescription(false);
            break;
        case EditKey::Down:
            nameBoxKey(key);
            break;
        case EditKey::Backspace:
            // No search follows: the list stands on its first entry, which Enter takes.
            showList();
            m_text.chop(1);
            highlight(0);
            break;
        case EditKey::Character:
            showList();
            typeAndSearch(key.ch, 0, m_layout.containsSearch);
            break;
        default:
            break;
    }
}

// Typing changes m_text alone. The line keeps its old value until Enter, so closing the editor
// drops the entry without a trace in the voucher.
void VoucherGridKeys::valueKey(const EditKey& key)
{
    if (key.kind == EditKey::Enter)
        enterOnValue();
    else if (key.kind == EditKey::Character)
        m_text += key.ch;
    else if (key.kind == EditKey::Backspace)
        m_text.chop(1);
}

EditCommand VoucherGridKeys::enterOnValue()
{
    if (!m_layout.sideColumn) {
        // The change is tried on a copy, so a refusal over the bill leaves the voucher as it was.
        VoucherLine line = lineAt(row());
        if (col() == col::kAmount) {
            // The notes' AMOUNT takes the working amount for a text that is no number, the
            // empty one too: the line never drops to nothing without a word.
            const bool typed = !m_layout.typeTakesWorkingAmount ||
                               shell::groupedNumber(format::trimBlanks(m_text)).has_value();
            if (typed) {
                line.credit = typedWholeRupees(m_text);
                line.creditZeroShown = false;
                // What was typed is the working amount until a total adds another.
                if (m_layout.typeTakesWorkingAmount)
                    m_workingAmount = shell::typedFigure(m_text);
            } else if (m_workingAmount >= 0 && m_workingAmount < 1e8) {
                line.credit = std::trunc(m_workingAmount);
                line.creditZeroShown = line.credit == 0;
            }
            line.side = QStringLiteral("C");
            line.zeroShown = false;  // typed: written as the editor writes it
        } else {
            line.reference = m_text;
        }
        if (refusedOnBill(line))
            return {};
        editLine(row()) = line;
        // Closing clears m_text, so it has to follow the lines above that read it.
        closeEditor();
        if (col() == col::kAmount)
            moveTo(row(), col::kBill);
        else
            moveTo(std::min(row() + 1, kRows), col::kDescription);
        return {};
    }
    if (col() == col::kDebit || col() == col::kCredit) {
        // A commit that returns false has already set its message and closed the editor; the
        // cursor stays for another try.
        if (!commitAmount())
            return {};
    } else if (!commitText()) {
        return {};
    }
    // This steps on from the column commitAmount() left: from credit (4) to the reference (5), or
    // from account (2) to the debit (3).
    nextCell();
    return {};
}

// The source judges the whole voucher as it would stand with this line in place, so the line is
// put into a copy, padded with blank lines where the row lies further down. The row is passed
// counted from 0, and an empty answer means no objection.
bool VoucherGridKeys::refusedOnBill(const VoucherLine& line)
{
    Voucher tried = m_voucher;
    while (int(tried.lines.size()) < row())
        tried.lines.emplace_back();
    tried.lines[size_t(row() - 1)] = line;
    const QString refusal = m_source.billRefusal(tried, row() - 1);
    if (refusal.isEmpty())
        return false;
    m_reaction.kind = GridReaction::Tell;
    m_reaction.text = refusal;
    closeEditor();
    return true;
}

EditCommand VoucherGridKeys::listKey(const EditKey& key)
{
    if (key.kind == EditKey::Enter) {
        // The true tells the commit that the choice came from the list, so after a failed lookup
        // the focus returns to the typing.
        if (m_layout.sideColumn)
            takeAccount(true);
        else
            takeDescription(true);
    }
    return {};
}

// ---- moving on

void VoucherGridKeys::nextCell()
{
    closeEditor();
    // The editor ends the line at the narration in all layouts; m_layout.lastWalkedCol counts for
    // Enter on the grid alone.
    if (col() < col::kLineEnd)
        moveTo(row(), col() + 1);
    else
        endOfLine();
}

void VoucherGridKeys::endOfLine()
{
    closeEditor();
    // Read before the move, since row() means the next line afterwards.
    const QString finished = sideOf(row());
    const bool last = row() >= kRows;
    moveTo(last ? row() : row() + 1, col::kSide);
    const VoucherTotals t = voucherTotals(m_voucher);
    if (t.balanced()) {
        if (m_layout.saveOffer == SaveOffer::AtLineEnd)
            m_reaction.kind = GridReaction::Save;
        // A balanced voucher needs no further line, so no side is proposed and the list stays as
        // it is.
        return;
    }
    // A line without a clear D or C falls back on the side last chosen.
    const QString side = finished.isEmpty() ? m_sideKey : finished;
    // Row 104 has no next line: its own side stays as it is.
    if (!last && (side == u"D" || side == u"C")) {
        // The next line gets the side that is short: debits of 500 against credits of 300 propose
        // C.
        m_sideKey = t.debitPaise > t.creditPaise ? QStringLiteral("C") : QStringLiteral("D");
        editLine(row()).side = m_sideKey;
    }
    loadList();
}

// ---- helpers

void VoucherGridKeys::followTotal()
{
    // Amounts of 500, 200, none and 300 leave 200, because the walk stops at the first line
    // without one. If the first line has none, the earlier working amount stays.
    for (const VoucherLine& line : m_voucher.lines) {
        if (!(line.credit > 0))
            break;
        m_workingAmount = line.credit;
    }
}

void VoucherGridKeys::loadOpeningList()
{
    // Read when the list is first needed: a window opens with it hidden.
    if (m_layout.sideColumn)
        setEntriesWhenNeeded(
            [this, kind = m_voucher.kind] { return m_source.openingAccounts(kind); }, 0);
    else
        setEntriesWhenNeeded([this] { return m_source.paymentTypes(); }, 0);
    matched() = 0;
}

// True means the editor was opened and editing goes on; on the side column, or where the layout
// asks for nothing, the list is just hidden.
bool VoucherGridKeys::escapeDeclined()
{
    listHidden();
    if (m_layout.declinedEscape != DeclinedEscape::OpensEditor || col() < col::kAccount)
        return false;
    if (col() == col::kAccount)
        showList();
    showBox();
    return true;
}

bool VoucherGridKeys::editorEscapeDeclined()
{
    if (m_layout.editorEscape == EditorEscape::HidesList) {
        listHidden();
        return false;
    }
    // The description's Esc then goes through its type-ahead, which shows the list on the last
    // match: after the one key that opened the editor without the list too.
    if (!m_layout.sideColumn && col() == col::kDescription) {
        showList();
        highlight(matched());
    }
    return true;
}

// Reads the list at once, for the side in m_sideKey, which must therefore be set first. The match
// and highlight are positions in the old list and start again at 0.
void VoucherGridKeys::loadList()
{
    setEntries(m_layout.sideColumn ? m_source.accounts(m_voucher.kind, m_sideKey)
                                   : m_source.paymentTypes());
    matched() = 0;
    highlight(0);
}

// Callers that still need the typed text must take it before this call. The account search is kept
// apart in m_accountSearch and survives.
void VoucherGridKeys::closeEditor()
{
    m_text.clear();
    hideBoxAndList();
}

void VoucherGridKeys::tell(const char* text)
{
    tell(QString::fromLatin1(text));
}

void VoucherGridKeys::tell(const QString& text)
{
    // This replaces a SAVE set earlier by the same key, so a message and an offer to save do not
    // go out together.
    m_reaction.kind = GridReaction::Tell;
    m_reaction.text = text;
}

// Gives a copy, and a blank line for a row below the last, without growing the voucher. Rows start
// at 1.
VoucherLine VoucherGridKeys::lineAt(int r) const
{
    return r <= int(m_voucher.lines.size()) ? m_voucher.lines[size_t(r - 1)] : VoucherLine();
}

// Grows the voucher as needed: with two lines, asking for row 5 adds rows 3, 4 and 5. Take the
// reference again after lines are added or removed.
VoucherLine& VoucherGridKeys::editLine(int r)
{
    while (int(m_voucher.lines.size()) < r)
        m_voucher.lines.emplace_back();
    VoucherLine& line = m_voucher.lines[size_t(r - 1)];
    return line;
}

QString VoucherGridKeys::sideOf(int r) const
{
    if (r < 1 || r > int(m_voucher.lines.size()))
        return {};
    // Blanks and case are forgiven, so " d" counts as D, while any other text counts as no side.
    const QString side = format::trimBlanks(m_voucher.lines[size_t(r - 1)].side).toUpper();
    return side == u"D" || side == u"C" ? side : QString();
}

void VoucherGridKeys::dropEmptyTail()
{
    // Blank lines are taken from the end alone. One between filled lines stays, so the rows below
    // it keep their numbers.
    while (!m_voucher.lines.empty() && m_voucher.lines.back().isBlank())
        m_voucher.lines.pop_back();
}

}  // namespace lekha::vouchers
