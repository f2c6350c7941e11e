#pragma once

#include "ui/kit/messages.h"

#include <QString>

namespace lekha::ui {

// Asked before a number typed into a window's number box brings a stored document over work on
// the screen that is not saved; the number follows.
inline constexpr const char* kDropChanges = "THE BILL ON SCREEN IS NOT SAVED. LOAD BILL NO ";

// The work on the screen may give way to the stored document of `number`: nothing on it is
// unsaved, or the user says so.
inline bool mayDropChanges(bool unsaved, const QString& number)
{
    return !unsaved || ask(QString::fromLatin1(kDropChanges) + number);
}

}  // namespace lekha::ui
