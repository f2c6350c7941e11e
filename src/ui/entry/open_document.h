#pragma once

#include "engine/entry/doc_kinds.h"

#include <QtGlobal>

class QWidget;

namespace lekha::entry {
struct EditMode;
}

namespace lekha::ui {

// A list's, register's or ledger's way into a stored document: its kind's entry window shown
// with document `number` brought back (the window asks first when it holds unsaved changes).
// None when the kind has no entry window yet.
QWidget* openDocument(const entry::DocKind& kind, qint64 number);

// A register's way into a listed bill's edit window: the mode's window shown with bill
// `number` brought back, the focus in its number box.
QWidget* openEditDocument(const entry::EditMode& mode, qint64 number);

}  // namespace lekha::ui
