/*
 * Maps the tag a calling window passes to the kind of caller it is, which tells whether and how a
 * new account is handed back.
 */
#include "engine/masters/account_hand_back.h"

#include <utility>

namespace lekha::masters {

std::optional<AccountCaller> accountCaller(const QString& tag)
{
    using C = AccountCaller;
    // Several tags may share one caller kind. The texts are matching keys, so a spelling changed
    // here no longer matches a window that still passes the old one.
    static const std::pair<const char*, C> tags[] = {
        {"ORDER", C::Order},
        {"SALES", C::Sale},
        {"SALES PAY", C::SalePayMode},
        {"PURCHASE", C::Party},
        {"SALES RETURN", C::Party},
        {"PURCHASE RETURN", C::Party},
        {"PAYMENT", C::Voucher},
        {"JOURNAL", C::Voucher},
        {"CONTRA", C::Voucher},
        {"RECEIVE", C::Receipt},
        {"DEBIT NOTE", C::Receipt},
        {"CREDIT NOTE", C::Receipt},
        {"FRMST_J_O", C::Party},
        {"FRMST_J", C::Party},
        {"PUURCHASE PAY", C::PurchasePayMode},
        {"SALES RETURN PAY", C::PurchasePayMode},
        {"PUURCHASE RETURN PAY", C::PurchasePayMode},
        {"FRMST_J_O PAY", C::PurchasePayMode},
    };
    // The whole text is compared, case included: "SALES PAY" never stops at "SALES", and "sales"
    // finds nothing.
    for (const auto& [name, caller] : tags)
        if (tag == QLatin1String(name))
            return caller;
    return std::nullopt;
}

bool takesAccountBack(const QString& callerTag)
{
    return accountCaller(callerTag).has_value();
}

}  // namespace lekha::masters
