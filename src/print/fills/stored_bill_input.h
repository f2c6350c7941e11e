#pragma once

#include "engine/db/books.h"
#include "engine/entry/doc_kinds.h"
#include "print/fills/print_input.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace lekha::print {

// What the save's print and REPRINT say of a number with no stored document.
inline constexpr const char* kBillNotSaved = "BILL IS NOT SAVED FIRST SAVE THE BILL THEN REPRINT";

struct StoredBillInput {
    std::optional<PrintInput> input;
    QString message;  // notStoredMessage(kind) when there is no such document
    // The document, or what its print needs beside it, could not be read: `message` says what
    // and why, as the kind's unreadable text over the reason.
    bool unreadable = false;
};

// The print snapshot of a stored document of the source's year: the document as the store
// loads it (lines, serials, notes, sundries, payments, totals worked out; the product master's
// types on the lines of a kind whose print asks for them), the time of day its save stored, the
// company lines and print settings of the source's session and settings, and the party's balance
// before this document (0 for a party without an account).
StoredBillInput storedBillInput(const StoredSource& source, const entry::DocKind& kind,
                                qint64 number);

}  // namespace lekha::print
