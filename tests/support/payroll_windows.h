#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include <memory>

namespace lekha::test {

// A payroll window made on its own, with its year box and, where it has one, its month list.
struct MadeWindow {
    std::unique_ptr<QWidget> window;
    QLineEdit* year = nullptr;
    QComboBox* month = nullptr;
};

template <class W>
MadeWindow madeWindow()
{
    auto* w = new W;
    MadeWindow made{std::unique_ptr<QWidget>(w), w->controls().year};
    if constexpr (requires { w->controls().month; })
        made.month = w->controls().month;
    return made;
}

}  // namespace lekha::test
