#pragma once

#include "engine/registers/register_params.h"

namespace lekha::ui {

// The open register hub's values, asked at each fill; a fresh hub's when it is closed.
registers::RegisterParams openRegisterParams();

}  // namespace lekha::ui
