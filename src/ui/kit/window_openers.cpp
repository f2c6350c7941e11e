/*
 * Keeps a process-wide map from window name to the callable that opens it. install() fills the map
 * once, set() swaps single rows, and the opening functions look up a name and call what they find.
 * A row holding an empty callable counts the same as no row.
 */
#include "ui/kit/window_openers.h"

#include "ui/kit/messages.h"

#include <utility>

namespace lekha::ui {

namespace {

std::map<QString, WindowOpeners::Opener>& registry()
{
    static std::map<QString, WindowOpeners::Opener> windows;
    return windows;
}

bool& installed()
{
    static bool once = false;
    return once;
}

}  // namespace

bool WindowOpeners::has(const QString& window)
{
    const auto it = registry().find(window);
    return it != registry().end() && it->second;
}

bool WindowOpeners::open(const QString& window, const Opening& opening)
{
    const auto it = registry().find(window);
    if (it == registry().end() || !it->second)
        return false;
    // A copy: the opener may replace itself while it runs.
    const Opener opener = it->second;
    opener(opening);
    return true;
}

bool WindowOpeners::openOrSay(const QString& window, const Opening& opening)
{
    if (open(window, opening))
        return true;
    tell(QString::fromLatin1(kNotBuilt));
    return false;
}

bool WindowOpeners::openNumbered(const char* window, qint64 number)
{
    Opening opening;
    opening.number = number;
    return open(QString::fromLatin1(window), opening);
}

void WindowOpeners::install(std::map<QString, Opener> windows)
{
    if (std::exchange(installed(), true))
        return;
    // emplace() leaves an existing row alone, so an opener that set() put in before the first
    // install() wins over the table's.
    for (auto& [window, opener] : windows)
        registry().emplace(window, std::move(opener));
}

WindowOpeners::Opener WindowOpeners::set(const QString& window, Opener opener)
{
    // An unknown name gets an empty row here, so the caller receives an empty opener and can pass
    // it back to set() to undo the change.
    Opener& row = registry()[window];
    Opener old = std::move(row);
    row = std::move(opener);
    return old;
}

}  // namespace lekha::ui
