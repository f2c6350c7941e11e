#pragma once

#include <functional>

class QComboBox;
class QObject;

namespace lekha::ui {

// Makes `list` a list with a text of its own that runs `picked` (while `context` lives) only
// when an entry is picked: from the open list, or by the arrow keys in the box. A text typed
// and then left (Enter, Tab, a click elsewhere, the window closing under it) picks nothing,
// though the list shows the entry it names; typing adds nothing to the list.
void onEntryPicked(QComboBox* list, QObject* context, std::function<void(int index)> picked);

}  // namespace lekha::ui
