#pragma once

#include "engine/base/session.h"
#include "engine/config/settings.h"

// The live settings and session, writable: for the tests and benchmarks that seed them before
// a routine or window reads them. The program writes them only through their own routines.

namespace lekha::config {

inline Settings& settingsForTests()
{
    return *detail::live;
}

}  // namespace lekha::config

namespace lekha::shell {

inline Session& sessionForTests()
{
    return *detail::live;
}

}  // namespace lekha::shell
