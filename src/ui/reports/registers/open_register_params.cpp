#include "ui/reports/registers/open_register_params.h"

#include "engine/base/session.h"
#include "ui/reports/registers/register_hub_window.h"

namespace lekha::ui {

registers::RegisterParams openRegisterParams()
{
    if (const RegisterHubWindow* hub = RegisterHubWindow::openLoaded())
        return hub->params();
    return registers::defaultRegisterParams(session());
}

}  // namespace lekha::ui
