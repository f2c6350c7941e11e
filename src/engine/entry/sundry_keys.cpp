#include "engine/entry/sundry_keys.h"

namespace lekha::entry {

EditCommand SundryKeys::key(EditPlace where, const EditKey& key, bool cellEmpty, bool barcode)
{
    // A key typed after F3 moves the master's new sundry to the row it was typed on, and to
    // the row the key leaves the cursor on.
    const bool typed = key.kind == EditKey::Character || key.kind == EditKey::Enter ||
                       key.kind == EditKey::Backspace || key.kind == EditKey::Escape;
    if (typed || key.kind == EditKey::F3)
        m_masterRow = row();
    if (key.kind == EditKey::Escape)
        return {EditCommand::Quit};
    if (key.kind == EditKey::F3)
        return {EditCommand::OpenMaster, row(), col()};
    const EditCommand command = route(where, key, cellEmpty, barcode);
    if (typed)
        m_masterRow = row();
    return command;
}

EditCommand SundryKeys::gridKey(const EditKey& key, bool cellEmpty, bool barcode)
{
    // A box the mouse left open is hidden by the grid's Enter and Backspace, and what was
    // typed into it is dropped: it never goes into the cell the key moves to.
    if ((key.kind == EditKey::Enter || key.kind == EditKey::Backspace) && boxShown()) {
        m_text.clear();
        hideBoxAndList();
    }
    switch (key.kind) {
        case EditKey::F2:
            return {EditCommand::Next};
        case EditKey::F7:
            return {EditCommand::DeleteRow, row(), col()};
        case EditKey::Enter:
            if (col() == 1 && cellEmpty) {
                openNameEditor();
            } else if (col() < kCols) {
                moveTo(row(), col() + 1);
            } else {
                nextRowFirstColumn();
            }
            return {};
        case EditKey::Backspace:
            if (col() == 1 || m_backspaceCutsValue)
                cut();
            if (col() != 1)
                showBox();
            return {};
        case EditKey::Character:
            if (col() != 1) {
                // The mark's column opens the editor on what was typed before, not the key,
                // unless the kind takes it there too.
                if (col() != kMarkCol || m_markTakesKey)
                    m_text += key.ch;
                showBox();
            } else if (barcode) {
                m_text = key.ch;
                if (m_barcodeShowsList)
                    showList();
                showBox();
            } else {
                showList();
                showBox();
                typeAndSearch(key.ch, 0);
            }
            return {};
        default:
            return {};
    }
}

EditCommand SundryKeys::boxKey(const EditKey& key)
{
    return col() == 1 ? nameBoxKey(key) : valueBoxKey(key);
}

EditCommand SundryKeys::listKey(const EditKey& key)
{
    if (col() != 1)
        return boxKey(key);
    switch (key.kind) {
        case EditKey::Enter:
            // Nothing typed and no Enter yet: as in the box, the first Enter only shows the
            // list on its first entry; the next one, here or in the box, takes.
            if (!m_listEnterTakesAtOnce && text().isEmpty() && !opened()) {
                showList();
                highlight(0);
                opened() = true;
                return {};
            }
            return {EditCommand::Take, row(), 1, highlightedText(), text()};
        case EditKey::Backspace:
            cut();
            return {};
        case EditKey::Character:
            // A refused character sends the typing back to the box.
            if (!typeAndSearch(key.ch, 0))
                m_focus = EditPlace::Box;
            return {};
        default:
            return {};
    }
}

EditCommand SundryKeys::enterOnValue()
{
    EditCommand command{col() == 2 ? EditCommand::TakeRate : EditCommand::TakeAmount, row(), col(),
                        text()};
    m_text.clear();
    hideBoxAndList();
    if (col() == 2)
        moveTo(row(), kCols);  // the amount worked out from the rate
    else if (col() < kCols)
        moveTo(row(), col() + 1);
    else
        nextRowFirstColumn();
    return command;
}

void SundryKeys::quitRefused(EditPlace where)
{
    if (where == EditPlace::Grid)
        m_focus = EditPlace::Grid;
    if (m_escKeptShowsNames && col() == 1 && where != EditPlace::Grid && boxShown()) {
        showList();
        m_focus = EditPlace::Box;
    }
}

void SundryKeys::taken(bool found)
{
    if (found) {
        m_text.clear();
        hideBoxAndList();
    }
    moveTo(row(), 1);
    m_focus = EditPlace::Grid;
}

}  // namespace lekha::entry
