#pragma once

#include <QCoreApplication>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace lekha::ui {

// Widgets made ahead, never shown, for the next window that asks for one of their key: a window
// that goes leaves a fresh one of each it took, so that the next one of its kind opens without
// building them again. A few keys are kept, the latest left; they go before the application
// does.
template <class Widget, class Key>
class SpareWidgets {
public:
    // The one kept for `key`, now `parent`'s; else the one `make` makes.
    template <class Make>
    static Widget* take(const Key& key, QWidget* parent, Make make)
    {
        std::vector<Kept>& kept = store();
        const auto it =
            std::find_if(kept.begin(), kept.end(), [&](const Kept& k) { return k.first == key; });
        if (it == kept.end())
            return make();
        Widget* widget = it->second.release();
        kept.erase(it);
        widget->setParent(parent);
        return widget;
    }

    // A fresh one for `key` from `make`, unless one is kept; none once the application is
    // on its way out.
    template <class Make>
    static void leave(const Key& key, Make make)
    {
        if (!QCoreApplication::instance() || QCoreApplication::closingDown())
            return;
        std::vector<Kept>& kept = store();
        if (std::any_of(kept.begin(), kept.end(), [&](const Kept& k) { return k.first == key; }))
            return;
        if (kept.size() == kKept)
            kept.erase(kept.begin());
        kept.emplace_back(key, std::unique_ptr<Widget>(make()));
    }

private:
    static constexpr size_t kKept = 8;
    using Kept = std::pair<Key, std::unique_ptr<Widget>>;

    static std::vector<Kept>& store()
    {
        static std::vector<Kept>* kept = nullptr;
        if (!kept) {
            kept = new std::vector<Kept>;
            qAddPostRoutine([] {
                delete kept;
                kept = nullptr;
            });
        }
        return *kept;
    }
};

}  // namespace lekha::ui
