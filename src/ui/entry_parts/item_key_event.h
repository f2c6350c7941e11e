#pragma once

#include "engine/entry/entry_flow.h"
#include "engine/entry/item_keys.h"

#include <optional>

class QEvent;
class QKeyEvent;

namespace lekha::ui {

// A key press as the item lines' key machines see it; none for a key they leave alone.
std::optional<entry::ItemKey> itemKeyOf(const QKeyEvent* key);

// A key press as an entry window's header flow sees it; none for a key it leaves to the box.
std::optional<entry::EntryKey> entryKeyOf(const QKeyEvent* key);

// The entry windows' own boxes read Enter and Esc as the header flow does: both Enter keys alike.
bool isEntryKey(const QKeyEvent* key, entry::EntryKey::Kind kind);
// An event that is a key press of `kind`, for event filters.
bool isEntryKeyPress(const QEvent* event, entry::EntryKey::Kind kind);

}  // namespace lekha::ui
