#pragma once

#include "engine/books/document_kind.h"

#include <QtGlobal>

#include <functional>

namespace lekha::ui {

// How a ledger row reaches the document behind it: each entry and voucher window registers
// one opener for its kind, which shows the window with that document (asking first when the
// window holds unsaved work). A kind whose window is not registered opens nothing.
class DocumentOpeners {
public:
    using Opener = std::function<void(qint64 number)>;

    static bool has(books::DocumentKind kind);
    // Shows the document; false when no window serves the kind.
    static bool open(books::DocumentKind kind, qint64 number);
    // Puts in another opener (an empty one removes it) and gives back the one it replaced.
    static Opener set(books::DocumentKind kind, Opener opener);
};

}  // namespace lekha::ui
