#include "ui/reports/registers/open_register_params.h"

#include "engine/shell/globals.h"

namespace lekha::ui {

registers::RegisterParams openRegisterParams()
{
    return registers::registerParams(G());
}

}  // namespace lekha::ui
