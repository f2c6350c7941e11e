/*
 * Holds the one Globals object that G() hands out and reset() returns to defaults.
 */
#include "engine/shell/globals.h"

namespace lekha::shell {

namespace {

Globals theGlobals;

}  // namespace

void Globals::reset()
{
    *this = Globals{};
}

}  // namespace lekha::shell

namespace lekha {

shell::Globals& G()
{
    return shell::theGlobals;
}

}  // namespace lekha
