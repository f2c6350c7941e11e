/*
 * Holds the registry of window openers and runs them by name. The map is filled from every
 * folder's rows on first use, and has(), open() and set() all work on that one map. A name counts
 * as openable only when its row exists and its function is not empty.
 */
#include "ui/shell/window_openers.h"

#include "ui/kit/messages.h"
#include "ui/shell/opener_rows.h"

#include <map>

namespace lekha::ui {

namespace {

std::map<QString, WindowOpeners::Opener> builtWindows()
{
    // emplace() keeps the first row for a name, so if two folders list the same one, the earlier
    // folder wins.
    std::map<QString, WindowOpeners::Opener> windows;
    for (OpenerRows (*folder)() :
         {entryOpeners, orderOpeners, masterOpeners, reportOpeners, voucherOpeners, schoolOpeners,
          restaurantOpeners, payrollOpeners, shellOpeners})
        for (OpenerRow& row : folder())
            windows.emplace(QString::fromLatin1(row.window), std::move(row.open));
    return windows;
}

std::map<QString, WindowOpeners::Opener>& registry()
{
    static std::map<QString, WindowOpeners::Opener> windows = builtWindows();
    return windows;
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

WindowOpeners::Opener WindowOpeners::set(const QString& window, Opener opener)
{
    // operator[] adds an empty row for an unknown name, so the caller then gets back an empty
    // opener.
    Opener& row = registry()[window];
    Opener old = std::move(row);
    row = std::move(opener);
    return old;
}

}  // namespace lekha::ui
