#pragma once

#include "ui/kit/window_openers.h"

#include <QString>

#include <functional>

namespace lekha::test {

// Stands in for a window under its name in the window registry while the object lives:
// counts how often it was opened, keeps what the last opening handed it and runs `onOpen` each
// time.
struct FakeWindow {
    explicit FakeWindow(const char* window, std::function<void()> onOpen = {})
        : name(QString::fromLatin1(window)), onOpen(std::move(onOpen))
    {
        old = ui::WindowOpeners::set(name, [this](const ui::Opening& opening) {
            ++opened;
            last = opening;
            if (this->onOpen)
                this->onOpen();
        });
    }
    ~FakeWindow() { ui::WindowOpeners::set(name, old); }
    FakeWindow(const FakeWindow&) = delete;
    FakeWindow& operator=(const FakeWindow&) = delete;

    QString name;
    std::function<void()> onOpen;
    ui::WindowOpeners::Opener old;
    int opened = 0;
    ui::Opening last;
};

}  // namespace lekha::test
