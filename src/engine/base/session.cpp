#include "engine/base/session.h"

namespace lekha::shell {

namespace {

// The one live value: nobody logged in, no working year, until the start-up and the login.
Session theSession;

}  // namespace

Session* const detail::live = &theSession;

void setTransferTarget(qint16 yearCode)
{
    detail::live->TARGET_YEAR_CODE = yearCode;
}

}  // namespace lekha::shell
