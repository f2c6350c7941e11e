#include "engine/shell/globals.h"

namespace lekha::shell {

namespace {
// Shown beside "Marketed by" on the login window.
const char* const kMarketedBy = "Lekha Software";
}  // namespace

void Globals::reset()
{
    *this = Globals{};
    MARKETED_BY_NAME = QString::fromLatin1(kMarketedBy);
}

}  // namespace lekha::shell

namespace lekha {

shell::Globals& G()
{
    // Built on first use so the credit text is in place before any window reads it.
    static shell::Globals globals = [] {
        shell::Globals g;
        g.reset();
        return g;
    }();
    return globals;
}

}  // namespace lekha
