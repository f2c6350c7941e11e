#pragma once

#include "engine/masters/account.h"

namespace lekha::ui {

// Implemented by a window that opens the account master with F3 to get a new account into one
// of its boxes (a party box, a payment-mode box, a voucher grid's account cell). After the save
// the master hands the account over as the F3's caller says and closes.
class AccountTaker {
public:
    virtual ~AccountTaker() = default;
    virtual void takeAccount(const masters::Account& account) = 0;
};

}  // namespace lekha::ui
