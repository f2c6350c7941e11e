#include "ui/shell/document_openers.h"

#include <map>

namespace lekha::ui {

namespace {

std::map<books::DocumentKind, DocumentOpeners::Opener>& registry()
{
    static std::map<books::DocumentKind, DocumentOpeners::Opener> openers;
    return openers;
}

}  // namespace

bool DocumentOpeners::has(books::DocumentKind kind)
{
    const auto it = registry().find(kind);
    return it != registry().end() && it->second;
}

bool DocumentOpeners::open(books::DocumentKind kind, qint64 number)
{
    const auto it = registry().find(kind);
    if (it == registry().end() || !it->second)
        return false;
    const Opener opener = it->second;  // a copy: the opener may replace itself
    opener(number);
    return true;
}

DocumentOpeners::Opener DocumentOpeners::set(books::DocumentKind kind, Opener opener)
{
    Opener old = std::move(registry()[kind]);
    registry().erase(kind);
    if (opener)
        registry().emplace(kind, std::move(opener));
    return old;
}

}  // namespace lekha::ui
