#include "engine/base/settings_values.h"

namespace lekha::config {

namespace {

// The one live value, empty until the start-up loads it.
Settings theSettings;

}  // namespace

Settings* const detail::live = &theSettings;

}  // namespace lekha::config
