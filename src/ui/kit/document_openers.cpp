#include "ui/kit/document_openers.h"

#include <utility>

namespace lekha::ui {

namespace {

using books::DocumentKind;

std::map<DocumentKind, DocumentOpeners::Opener>& registry()
{
    static std::map<DocumentKind, DocumentOpeners::Opener> openers;
    return openers;
}

bool& installed()
{
    static bool once = false;
    return once;
}

}  // namespace

bool DocumentOpeners::has(books::DocumentKind kind)
{
    const auto it = registry().find(kind);
    return it != registry().end() && it->second;
}

bool DocumentOpeners::open(books::DocumentKind kind, qint64 number, Caller caller)
{
    const auto it = registry().find(kind);
    if (it == registry().end() || !it->second)
        return false;
    const Opener opener = it->second;  // a copy: the opener may replace itself
    opener(number, caller);
    return true;
}

void DocumentOpeners::install(std::map<books::DocumentKind, Opener> openers)
{
    if (std::exchange(installed(), true))
        return;
    for (auto& [kind, opener] : openers)
        registry().emplace(kind, std::move(opener));
}

DocumentOpeners::Opener DocumentOpeners::set(books::DocumentKind kind, Opener opener)
{
    Opener old = std::move(registry()[kind]);
    registry().erase(kind);
    if (opener)
        registry().emplace(kind, std::move(opener));
    return old;
}

DocumentOpeners::Opener DocumentOpeners::set(books::DocumentKind kind,
                                             std::function<void(qint64 number)> opener)
{
    if (!opener)
        return set(kind, Opener());
    return set(kind,
               Opener([opener = std::move(opener)](qint64 number, Caller) { opener(number); }));
}

}  // namespace lekha::ui
