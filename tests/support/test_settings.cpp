/*
 * Assigns fresh values into the shared objects, so references already held to them stay good.
 */
#include "support/test_settings.h"

#include "engine/entry/entry_type_left.h"

namespace lekha::test {

void resetSettingsAndSession()
{
    settings() = config::Settings{};
    session() = shell::Session{};
    session().YEAR_CODE = 4;
    marks() = shell::Marks{};
    entry::leaveEntryType(QString());
}

}  // namespace lekha::test
