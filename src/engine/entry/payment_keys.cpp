/*
 * Turns key presses in the payment grid, its box and its list into cursor moves or commands for
 * the window. Taking an account or an amount is a two-step exchange: the command goes out first,
 * and the state moves on when the window answers through taken or amountTaken. Both answers end
 * with the focus on the grid.
 */
#include "engine/entry/payment_keys.h"

namespace lekha::entry {

EditCommand PaymentKeys::key(EditPlace where, const EditKey& key, bool cellEmpty, bool barcode)
{
    // Escape and F2 are answered before routing, so they act alike in the grid, box and list.
    if (key.kind == EditKey::Escape)
        return {EditCommand::Quit};
    if (key.kind == EditKey::F2)
        return {EditCommand::Next};
    return route(where, key, cellEmpty, barcode);
}

EditCommand PaymentKeys::gridKey(const EditKey& key, bool cellEmpty, bool barcode)
{
    switch (key.kind) {
        case EditKey::Enter:
            if (col() == 1 && cellEmpty) {
                openNameEditor();
            } else if (col() == 1) {
                moveTo(row(), 2);
            } else {
                nextRowFirstColumn();
            }
            return {};
        case EditKey::Backspace:
            cut();
            return {};
        case EditKey::Character:
            if (col() == 1) {
                showList();
                showBox();
                // A barcode character replaces the text without a search in the account list.
                if (barcode)
                    m_text = key.ch;
                else
                    typeAndSearch(key.ch, 1);  // the blank entry is never found from the grid
            } else if (col() == 2) {
                m_text = key.ch;  // an amount starts afresh
                showBox();
            } else {
                m_text += key.ch;
                showBox();
            }
            return {};
        default:
            return {};
    }
}

EditCommand PaymentKeys::boxKey(const EditKey& key)
{
    if (col() == 1)
        return nameBoxKey(key);
    if (col() == 3)
        return {};  // the group is the account's, never typed
    return valueBoxKey(key);
}

EditCommand PaymentKeys::enterOnValue()
{
    // Built before the text is cleared, so the command carries the amount; the row is kept for
    // amountTaken.
    EditCommand command{EditCommand::TakeAmount, row(), 2, text()};
    m_amountRow = row();
    m_text.clear();
    hideBoxAndList();
    return command;
}

EditCommand PaymentKeys::listKey(const EditKey& key)
{
    switch (key.kind) {
        case EditKey::Enter:
            // The list picks its highlighted entry alone.
            return {EditCommand::Take, row(), 1, highlightedText()};
        case EditKey::F3:
            return {EditCommand::OpenMaster, row(), col()};
        default:
            return {};
    }
}

// When no account was found the cursor stays on its cell. The old focus is tested before the last
// line resets it.
void PaymentKeys::taken(bool found)
{
    if (found) {
        m_text.clear();
        hideBoxAndList();
        moveTo(row(), 2);
    } else if (m_focus == EditPlace::List) {
        listHidden();  // the list hides as it loses the focus
    }
    m_focus = EditPlace::Grid;
}

// A kept amount moves on to the next row's account; a refused one returns to the row that sent it.
void PaymentKeys::amountTaken(bool kept)
{
    if (kept)
        nextRowFirstColumn();
    else
        moveTo(m_amountRow, 2);
    m_focus = EditPlace::Grid;
}

}  // namespace lekha::entry
