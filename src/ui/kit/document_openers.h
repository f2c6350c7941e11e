#pragma once

#include "engine/books/document_kind.h"

#include <QtGlobal>

#include <functional>
#include <map>

namespace lekha::ui {

// How a ledger row reaches the document behind it: each entry and voucher window registers
// one opener for its kind, which shows the window with that document (asking first when the
// window holds unsaved work). A kind whose window is not registered opens nothing.
class DocumentOpeners {
public:
    // Who asks for the document: the ledger with items and the bank book, which reach a voucher
    // in the form its kind names for them (the contra's older form), or the account ledgers and
    // every other report.
    enum class Caller { Report, ItemsAndBankLedger };
    using Opener = std::function<void(qint64 number, Caller caller)>;

    static bool has(books::DocumentKind kind);
    // Shows the document; false when no window serves the kind.
    static bool open(books::DocumentKind kind, qint64 number, Caller caller = Caller::Report);
    // Puts in another opener (an empty one removes it) and gives back the one it replaced.
    static Opener set(books::DocumentKind kind, Opener opener);
    // The shell's table of every entry and voucher window, put in at the first start; later
    // calls change nothing.
    static void install(std::map<books::DocumentKind, Opener> openers);
    // An opener that serves every caller alike.
    static Opener set(books::DocumentKind kind, std::function<void(qint64 number)> opener);
};

}  // namespace lekha::ui
