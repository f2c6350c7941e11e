/*
 * Turns Qt key events into the key values the entry state machines work with. Two separate
 * translations stand side by side, one for the item lines and one for the header flow, and the two
 * yes-or-no tests are built on the second. An empty result means the key has no meaning there, so
 * a caller can pass the event on. Nothing is kept between calls.
 */
#include "ui/entry_parts/item_key_event.h"

#include <QKeyEvent>

namespace lekha::ui {

using entry::ItemKey;

std::optional<ItemKey> itemKeyOf(const QKeyEvent* key)
{
    // Named keys are matched without a look at the modifiers, so Shift+F2 is taken as F2.
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return ItemKey{ItemKey::Enter, {}};
        case Qt::Key_Backspace:
            return ItemKey{ItemKey::Backspace, {}};
        case Qt::Key_Escape:
            return ItemKey{ItemKey::Escape, {}};
        case Qt::Key_Down:
            return ItemKey{ItemKey::Down, {}};
        case Qt::Key_F2:
            return ItemKey{ItemKey::F2, {}};
        case Qt::Key_F3:
            return ItemKey{ItemKey::F3, {}};
        case Qt::Key_F5:
            return ItemKey{ItemKey::F5, {}};
        case Qt::Key_F6:
            return ItemKey{ItemKey::F6, {}};
        case Qt::Key_F7:
            return ItemKey{ItemKey::F7, {}};
        case Qt::Key_F9:
            return ItemKey{ItemKey::F9, {}};
        case Qt::Key_F12:
            return ItemKey{ItemKey::F12, {}};
        default:
            break;
    }
    // What remains counts as typing when it gives exactly one printable character: Shift+A gives
    // "A" and Space a blank, while Ctrl+A, or a key with no text such as Home, gives none.
    const QString text = key->text();
    if (text.size() == 1 && text.at(0).isPrint() &&
        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return ItemKey::character(text.at(0));
    return std::nullopt;
}

std::optional<entry::EntryKey> entryKeyOf(const QKeyEvent* key)
{
    using entry::EntryKey;
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return EntryKey{EntryKey::Enter};
        case Qt::Key_Up:
            return EntryKey{EntryKey::Up};
        case Qt::Key_Down:
            return EntryKey{EntryKey::Down};
        case Qt::Key_Escape:
            return EntryKey{EntryKey::Escape};
        case Qt::Key_F2:
            return EntryKey{EntryKey::F2};
        case Qt::Key_F3:
            return EntryKey{EntryKey::F3};
        case Qt::Key_F11:
            return EntryKey{EntryKey::F11};
        default:
            return std::nullopt;
    }
}

bool isEntryKey(const QKeyEvent* key, entry::EntryKey::Kind kind)
{
    const std::optional<entry::EntryKey> k = entryKeyOf(key);
    // A key without a translation equals no kind, so the answer is false.
    return k && k->kind == kind;
}

bool isEntryKeyPress(const QEvent* event, entry::EntryKey::Kind kind)
{
    // The type is tested first because the cast holds for key events alone.
    return event->type() == QEvent::KeyPress &&
           isEntryKey(static_cast<const QKeyEvent*>(event), kind);
}

}  // namespace lekha::ui
