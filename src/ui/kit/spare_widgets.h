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
// building them again; or a window itself, done with and kept hidden, for the next one of its
// look. A few keys are kept, the latest left; they go before the application does.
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
        if (widget->parentWidget() != parent)
            widget->setParent(parent);
        return widget;
    }

    // A fresh one for `key` from `make`, unless one is kept; none once the application is
    // on its way out.
    template <class Make>
    static void leave(const Key& key, Make make)
    {
        if (takes(key))
            add(key, make());
    }

    // `widget` itself kept for `key`, where none is kept for it and the application is not on
    // its way out; false leaves it the caller's.
    static bool keep(const Key& key, Widget* widget)
    {
        if (!takes(key))
            return false;
        add(key, widget);
        return true;
    }

    // `widget`, going now, no longer kept.
    static void forget(const Widget* widget)
    {
        std::vector<Kept>* kept = held();
        if (!kept)
            return;
        const auto it = std::find_if(kept->begin(), kept->end(),
                                     [&](const Kept& k) { return k.second.get() == widget; });
        if (it != kept->end()) {
            it->second.release();
            kept->erase(it);
        }
    }

private:
    static bool takes(const Key& key)
    {
        if (!QCoreApplication::instance() || QCoreApplication::closingDown())
            return false;
        const std::vector<Kept>& kept = store();
        return std::none_of(kept.begin(), kept.end(),
                            [&](const Kept& k) { return k.first == key; });
    }

    static void add(const Key& key, Widget* widget)
    {
        std::vector<Kept>& kept = store();
        std::unique_ptr<Widget> oldest;  // deleted once the store stands without it
        if (kept.size() == kKept) {
            oldest = std::move(kept.front().second);
            kept.erase(kept.begin());
        }
        kept.emplace_back(key, std::unique_ptr<Widget>(widget));
    }

    static constexpr size_t kKept = 8;
    using Kept = std::pair<Key, std::unique_ptr<Widget>>;

    static std::vector<Kept>*& held()
    {
        static std::vector<Kept>* kept = nullptr;
        return kept;
    }

    static std::vector<Kept>& store()
    {
        std::vector<Kept>*& kept = held();
        if (!kept) {
            kept = new std::vector<Kept>;
            qAddPostRoutine([] { delete std::exchange(held(), nullptr); });
        }
        return *kept;
    }
};

}  // namespace lekha::ui
