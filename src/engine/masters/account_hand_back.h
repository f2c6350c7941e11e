#pragma once

#include "engine/masters/account.h"

#include <QString>

namespace lekha::masters {

// The caller tags under which the window that opened the account master takes a newly saved
// account back (a party box, a payment-mode box, a voucher grid's account cell). Compared
// exactly; any other tag leaves the account master open for the next account.
bool takesAccountBack(const QString& callerTag);

// The globals the taking window's party box reads, set as its tag wants them: the picked name
// and, for the order and sale windows, the mark that their list was shown. The account itself
// goes to the taker through its hand-back.
void setHandBackGlobals(const QString& callerTag, const Account& account);

}  // namespace lekha::masters
