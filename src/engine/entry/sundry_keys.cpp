#include "engine/entry/sundry_keys.h"

namespace lekha::entry {

EditCommand SundryKeys::key(EditPlace where, const EditKey& key, bool cellEmpty, bool barcode)
{
    if (key.kind == EditKey::Escape)
        return {EditCommand::Quit};
    if (key.kind == EditKey::F3) {
        m_masterRow = row();
        return {EditCommand::OpenMaster, row(), col()};
    }
    switch (where) {
        case EditPlace::Grid:
            return gridKey(key, cellEmpty, barcode);
        case EditPlace::Box:
            return boxKey(key);
        case EditPlace::List:
            return listKey(key);
    }
    return {};
}

EditCommand SundryKeys::gridKey(const EditKey& key, bool cellEmpty, bool barcode)
{
    switch (key.kind) {
        case EditKey::F2:
            return {EditCommand::Next};
        case EditKey::F7:
            return {EditCommand::DeleteRow, row(), col()};
        case EditKey::Enter:
            if (col() == 1 && cellEmpty) {
                showList();
                highlight(0);
                showBox();
            } else if (col() < kCols) {
                moveTo(row(), col() + 1);
            } else {
                nextRowFirstColumn();
            }
            return {};
        case EditKey::Backspace:
            // A control key opens nothing, in any column.
            cut();
            return {};
        case EditKey::Character:
            if (col() != 1) {
                m_text += key.ch;
                showBox();
            } else if (barcode) {
                m_text = key.ch;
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
    switch (key.kind) {
        case EditKey::Down:
            if (col() == 1) {
                if (highlighted() == 0)
                    m_matched = 0;
                highlight(m_matched + 1);
                if (listShown())
                    m_focus = EditPlace::List;
            }
            return {};
        case EditKey::Enter:
            if (col() != 1)
                return enterOnValue();
            if (text().isEmpty() && !m_openedByEnter) {
                showList();
                highlight(0);
                m_openedByEnter = true;
                return {};
            }
            return {EditCommand::Take, row(), 1, highlightedText(), text()};
        case EditKey::Backspace:
            if (col() == 1)
                showList();
            cut();
            return {};
        case EditKey::Character:
            if (col() == 1) {
                showList();
                typeAndSearch(key.ch, 0);
            } else {
                m_text += key.ch;
            }
            return {};
        default:
            return {};
    }
}

EditCommand SundryKeys::listKey(const EditKey& key)
{
    if (col() != 1)
        return boxKey(key);
    switch (key.kind) {
        case EditKey::Enter:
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
