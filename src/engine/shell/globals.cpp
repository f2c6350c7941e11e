#include "engine/shell/globals.h"

namespace lekha::shell {

namespace {

// Shown beside "Marketed by" on the login window.
const char* const kMarketedBy = "Lekha Software";

Globals startState()
{
    Globals g;
    g.reset();
    return g;
}

// The one instance. The live settings and session below are its bases, so that a window still
// reading them through G() and a reader of settings() or session() see one value.
Globals theGlobals = startState();

}  // namespace

void Globals::reset()
{
    *this = Globals{};
    MARKETED_BY_NAME = QString::fromLatin1(kMarketedBy);
}

Session* const detail::live = &theGlobals;

}  // namespace lekha::shell

namespace lekha::config {

Settings* const detail::live = &shell::theGlobals;

}  // namespace lekha::config

namespace lekha {

shell::Globals& G()
{
    return shell::theGlobals;
}

}  // namespace lekha
