#pragma once

#include "engine/masters/account_hand_back.h"
#include "engine/masters/product_figures.h"
#include "ui/kit/windows.h"
#include "ui/masters/account_master_window.h"
#include "ui/masters/product_master_window.h"

#include <optional>

namespace lekha::test {

// The window the open product master hands its next product to, as that window's F3 named
// itself; none when no master is open or no window waits.
inline std::optional<masters::ProductCallerId> productMasterWaitsFor()
{
    const auto* master = ui::Windows::find<ui::ProductMasterWindow>();
    return master ? master->waitingCaller() : std::nullopt;
}

// The same of the account master.
inline std::optional<masters::AccountCaller> accountMasterWaitsFor()
{
    const auto* master = ui::Windows::find<ui::AccountMasterWindow>();
    return master ? master->waitingCaller() : std::nullopt;
}

}  // namespace lekha::test
