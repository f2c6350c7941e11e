/*
 * Stores the given year code in the live session's TARGET_YEAR_CODE.
 */
#include "engine/shell/session.h"

namespace lekha::shell {

void setTransferTarget(qint16 yearCode)
{
    detail::live->TARGET_YEAR_CODE = yearCode;
}

}  // namespace lekha::shell
