#include "ui/shell/window_openers.h"

#include "ui/kit/messages.h"
#include "ui/shell/opener_rows.h"

#include <map>

namespace lekha::ui {

namespace {

struct Registered {
    WindowOpeners::Opener open;
    OpenerRow::Bridge bridge;
};

std::map<QString, Registered> builtWindows()
{
    std::map<QString, Registered> windows;
    for (OpenerRows (*folder)() :
         {entryOpeners, orderOpeners, masterOpeners, reportOpeners, voucherOpeners, schoolOpeners,
          restaurantOpeners, payrollOpeners, shellOpeners})
        for (OpenerRow& row : folder())
            windows.emplace(QString::fromLatin1(row.window),
                            Registered{std::move(row.open), std::move(row.bridge)});
    return windows;
}

std::map<QString, Registered>& registry()
{
    static std::map<QString, Registered> windows = builtWindows();
    return windows;
}

}  // namespace

bool WindowOpeners::has(const QString& window)
{
    const auto it = registry().find(window);
    return it != registry().end() && it->second.open;
}

bool WindowOpeners::open(const QString& window, const Opening& opening)
{
    const auto it = registry().find(window);
    if (it == registry().end())
        return false;
    if (opening.by != OpenedBy::Window && it->second.bridge)
        it->second.bridge(opening);
    if (!it->second.open)
        return false;
    // A copy: the opener may replace itself while it runs.
    const Opener opener = it->second.open;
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
    Registered& row = registry()[window];
    Opener old = std::move(row.open);
    row.open = std::move(opener);
    return old;
}

}  // namespace lekha::ui
