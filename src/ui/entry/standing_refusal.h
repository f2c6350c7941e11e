#pragma once

#include <QString>

#include <optional>

namespace lekha::ui {

// What a bill's recalculation refuses (a fourth tax rate, say) it finds again at every later
// run until the bill is put right: told once, when it first stands. Told at every run, it would
// come between each key of a line's dialogs and take the Enter meant for the next box.
class StandingRefusal {
public:
    // This run's refusal, or none; true when it is new and is to be told now.
    bool isNew(const std::optional<QString>& refused)
    {
        const bool news = refused && refused != m_standing;
        m_standing = refused;
        return news;
    }

private:
    std::optional<QString> m_standing;
};

}  // namespace lekha::ui
