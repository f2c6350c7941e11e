#pragma once

#include <QString>

#include <optional>

namespace lekha::entry {

// What a store's load gives its window's flow, within the db::Result whose failure is a document
// that could not be read: a stored document, or none under the number.
template <class Doc>
struct [[nodiscard]] Recall {
    std::optional<Doc> document;  // none: nothing stored under the number that opens here
    // Told as it is read: of none, the store's not-found text (empty: the box reads it in
    // silence); of a stored one, what its recall says first (cancelled; why the cancel window
    // leaves it as it stands).
    QString message;
    // The window's recall question follows it onto the screen.
    bool asksOnRecall = true;
    // Of none: stored, but kept off the screen for the next new document; `message` says why.
    bool nextInstead = false;
};

// What a save gives its window's flow, within the db::Result whose failure is the refusal or the
// failure that stored nothing, and why.
template <class Doc>
struct [[nodiscard]] Stored {
    Doc document;     // as stored: its final number, the stamp of its rows
    QString message;  // what to tell after the commit (the number taken meanwhile); often none
};

}  // namespace lekha::entry
