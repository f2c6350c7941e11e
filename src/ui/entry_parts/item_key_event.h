#pragma once

#include "engine/entry/entry_flow.h"
#include "engine/entry/item_keys.h"

#include <optional>

class QKeyEvent;

namespace lekha::ui {

// A key press as the item lines' key machines see it; none for a key they leave alone.
std::optional<entry::ItemKey> itemKeyOf(const QKeyEvent* key);

// A key press as an entry window's header flow sees it; none for a key it leaves to the box.
std::optional<entry::EntryKey> entryKeyOf(const QKeyEvent* key);

}  // namespace lekha::ui
