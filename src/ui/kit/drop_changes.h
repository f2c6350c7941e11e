#pragma once

#include "engine/entry/entry_flow.h"
#include "ui/kit/messages.h"

#include <QString>

namespace lekha::ui {

using entry::kDropChanges;

// The work on the screen may give way to the stored document of `number`: nothing on it is
// unsaved, or the user says so.
inline bool mayDropChanges(bool unsaved, const QString& number)
{
    return !unsaved || ask(QString::fromLatin1(kDropChanges) + number);
}

}  // namespace lekha::ui
