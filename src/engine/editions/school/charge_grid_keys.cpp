/*
 * Turns keys pressed in the charges grid into cursor moves, editor changes and commands, holding
 * only the state of the cursor, editor and date box and no bill lines. key deals with the function
 * keys itself and passes the rest to the base's route, for which the private overrides decide by
 * place and column. A Take or TakeAmount command leaves the cursor where it is; the window carries
 * it out and then reports through taken, monthsTaken or cellTaken, which close the editor and move
 * on. The date box reports through dateTaken in the same way.
 */
#include "engine/editions/school/charge_grid_keys.h"

#include "engine/editions/school/fee_grid_keys.h"

#include <algorithm>
#include <utility>

namespace lekha::school {

using entry::EditCommand;
using entry::EditKey;
using entry::EditPlace;

EditCommand ChargeGridKeys::key(EditPlace where, const EditKey& key, int lines)
{
    // The count is kept because rowAboveFilled and moveOn need it, and the message is cleared so
    // that it belongs to this key alone.
    m_lines = lines;
    m_message.clear();
    switch (key.kind) {
        case EditKey::Escape:
            return {EditCommand::Quit};
        case EditKey::F2:
            // F2, F7 and F3 work only from the grid. Elsewhere they give an empty command and do
            // not reach route.
            return where == EditPlace::Grid ? EditCommand{EditCommand::Next} : EditCommand{};
        case EditKey::F7:
            return where == EditPlace::Grid ? EditCommand{EditCommand::DeleteRow, row(), col()}
                                            : EditCommand{};
        case EditKey::F3:
            return where == EditPlace::Grid ? EditCommand{EditCommand::OpenMaster, row(), col()}
                                            : EditCommand{};
        default:
            break;
    }
    // The row number decides whether a cell counts as empty, not its text: with 3 lines, row 4 is
    // empty and row 3 is not.
    return route(where, key, row() > lines, /*barcode=*/false);
}

QString ChargeGridKeys::takeMessage()
{
    return std::exchange(m_message, QString());
}

// As lines have no gaps, comparing the number of the row above with the line count is enough. With
// 2 lines and the cursor on row 5, the key moves it to row 4 and the message ends in 3, since
// row() is read again after the move. The next key moves it to row 3, where typing is accepted.
bool ChargeGridKeys::rowAboveFilled()
{
    if (row() <= 1 || row() - 1 <= m_lines)
        return true;
    moveTo(row() - 1, 1);
    m_message = QString::fromLatin1(kInvalidSerial) + QString::number(row() - 1);
    return false;
}

EditCommand ChargeGridKeys::gridKey(const EditKey& key, bool cellEmpty, bool)
{
    if (col() == 1) {
        if (!rowAboveFilled())
            return {};
        switch (key.kind) {
            case EditKey::Enter:
                if (cellEmpty) {
                    m_text.clear();
                    openNameEditor();
                } else {
                    moveTo(row(), kFromCol);
                }
                return {};
            case EditKey::Backspace:
                cut();
                return {};
            case EditKey::Character:
                showList();
                showBox();
                typeAndSearch(key.ch, 1);  // the blank entry is never found by typing
                return {};
            default:
                return {};
        }
    }
    if (key.kind == EditKey::Enter) {
        moveOn();
        return {};
    }
    // The from date is typed in its own box; any other cell of a line takes the key into the
    // editor laid over it.
    if (key.kind == EditKey::Character && col() != kFromCol && !cellEmpty) {
        // The key replaces whatever text the editor held, so typing 5 starts it with just "5".
        m_text = key.ch;
        showBox();
    }
    return {};
}

EditCommand ChargeGridKeys::boxKey(const EditKey& key)
{
    if (col() == 1) {
        // Enter takes the entry highlighted in the list, not the letters typed to find it.
        if (key.kind == EditKey::Enter)
            return {EditCommand::Take, row(), 1, highlightedText()};
        if (key.kind == EditKey::Character) {
            typeAndSearch(key.ch, 1);
            return {};
        }
        return nameBoxKey(key);
    }
    return valueBoxKey(key);
}

EditCommand ChargeGridKeys::listKey(const EditKey& key)
{
    if (key.kind == EditKey::Enter && col() == 1)
        return {EditCommand::Take, row(), 1, highlightedText()};
    return {};
}

EditCommand ChargeGridKeys::enterOnValue()
{
    // The editor is left open here, so a refused value can still be corrected.
    return {EditCommand::TakeAmount, row(), col(), text()};
}

void ChargeGridKeys::taken(bool found)
{
    m_text.clear();
    hideBoxAndList();
    // Found or not, the cursor goes on to the from cell; only a head taken opens its date.
    moveTo(row(), kFromCol);
    m_dateBox = found;
}

void ChargeGridKeys::dateTaken(bool taken, bool yearly, const QString& months, int lines)
{
    if (!taken)
        return;  // the box stays open with what was typed
    m_dateBox = false;
    if (yearly) {
        afterLines(lines);
        return;
    }
    // The cursor moves first because the editor is laid over the current cell.
    moveTo(row(), kMonthsCol);
    m_text = months;
    showBox();
}

void ChargeGridKeys::monthsTaken(int lines)
{
    m_text.clear();
    hideBoxAndList();
    afterLines(lines);
}

void ChargeGridKeys::cellTaken(bool taken, const QString& months)
{
    if (!taken)
        return;
    m_text.clear();
    hideBoxAndList();
    // The to date is the one cell that keeps the cursor after it is taken.
    if (col() == kToCol)
        return;
    if (col() < kCols) {
        moveTo(row(), col() + 1);
    } else {
        // From row 104 the cursor goes back to column 1 of the same row, as there is no row below.
        moveTo(std::min(row() + 1, kRows), 1);
        return;
    }
    // The column is read after the move, so this is true when the FM cell to its left was just
    // taken.
    if (col() == kMonthsCol) {
        m_text = months;
        showBox();
    }
}

void ChargeGridKeys::reset()
{
    clear();
    m_dateBox = false;
    m_lines = 0;
}

void ChargeGridKeys::afterLines(int lines)
{
    // With 3 lines the cursor goes to row 4; with 104 it stays on row 104.
    moveTo(std::min(lines + 1, kRows), 1);
    m_focus = EditPlace::Grid;
}

void ChargeGridKeys::moveOn()
{
    if (col() < kCols)
        moveTo(row(), col() + 1);
    else
        moveTo(std::clamp(m_totalsRow.value_or(m_lines), 1, kRows), 1);
}

}  // namespace lekha::school
