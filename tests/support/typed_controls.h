#pragma once

#include <QWidget>

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace lekha::test {

// The typed controls of `window`, which is to be a `W`: a test that reaches a window of another
// kind, or none, fails there instead of reading a stranger's box.
template <class W>
auto controlsOf(const QWidget* window) -> decltype(static_cast<const W*>(window)->controls())
{
    const auto* w = dynamic_cast<const W*>(window);
    if (!w)
        throw std::logic_error(std::string("the window reached is no ") + typeid(W).name());
    return w->controls();
}

}  // namespace lekha::test
