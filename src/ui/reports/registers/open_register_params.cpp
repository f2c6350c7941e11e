/*
 * Answers with the loaded register hub's current values, or with defaults for the current books
 * when no hub is loaded.
 */
#include "ui/reports/registers/open_register_params.h"

#include "ui/kit/current_books.h"
#include "ui/reports/registers/register_hub_window.h"

namespace lekha::ui {

registers::RegisterParams openRegisterParams()
{
    if (const RegisterHubWindow* hub = RegisterHubWindow::openLoaded())
        return hub->params();
    return registers::defaultRegisterParams(currentBooks());
}

}  // namespace lekha::ui
