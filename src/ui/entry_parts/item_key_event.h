#pragma once

#include "engine/entry/item_keys.h"

#include <optional>

class QKeyEvent;

namespace lekha::ui {

// A key press as the item lines' key machines see it; none for a key they leave alone.
std::optional<entry::ItemKey> itemKeyOf(const QKeyEvent* key);

}  // namespace lekha::ui
