#pragma once

#include "engine/entry/grid_editing.h"

#include <optional>

class QKeyEvent;
class QString;
class QLineEdit;
class QListWidget;
class QWidget;

namespace lekha::ui {

class Grid;

// Where a lay leaves the focus: where the editing has it, or, for a lay the user's keys in the
// grid did not ask for (a clearing, a recall), where it stands when that is outside the grid,
// its box and its list.
enum class EditorFocus { Follows, KeptOutside };

// The keys a grid editing knows, from a key press; none for the keys the grid, the box or
// the list handle themselves (arrows but Down, page keys, Ctrl and Alt combinations).
std::optional<entry::EditKey> gridEditKey(const QKeyEvent* key);

// Shows a grid editing's state: the grid's current cell, the entry box over it with the
// typed text, the pick list 350 twips below the cell's top on its highlighted entry, each
// shown or hidden, and the focus as `focus` says. The box is named by the heading of
// the cell's column, for a screen reader. The box and the list are children
// of `floor`, which also holds the grid. The list is a list widget or a pick list. A list with
// nothing in it is not shown: `emptyText`, when given, says once each time it would open which
// master fills it.
template <class List>
void layGridEditor(QWidget* floor, Grid* grid, const entry::GridEditing& keys, QLineEdit* box,
                   List* list, const QString& emptyText = {},
                   EditorFocus focus = EditorFocus::Follows);

}  // namespace lekha::ui
