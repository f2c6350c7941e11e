#include "engine/masters/account_hand_back.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::masters;

// Every F3 tag of the entry and voucher windows takes a new account back; the payment-mode
// boxes of the returns and stock journals take it as the purchase's does.
TEST(AccountHandBack, EveryWindowsF3TagTakesTheAccountBackAsItsBoxesRead)
{
    for (const char* tag : {"ORDER", "SALES", "SALES PAY", "PUURCHASE PAY", "SALES RETURN PAY",
                            "PUURCHASE RETURN PAY", "FRMST_J_O PAY", "PURCHASE", "SALES RETURN",
                            "PURCHASE RETURN", "FRMST_J_O", "FRMST_J", "PAYMENT", "JOURNAL",
                            "CONTRA", "RECEIVE", "DEBIT NOTE", "CREDIT NOTE"})
        EXPECT_TRUE(takesAccountBack(tag)) << tag;
    using C = AccountCaller;
    const std::pair<const char*, AccountCaller> some[] = {
        {"SALES PAY", C::SalePayMode},
        {"SALES RETURN PAY", C::PurchasePayMode},
        {"FRMST_J_O PAY", C::PurchasePayMode},
        {"FRMST_J_O", C::Party},
        {"CONTRA", C::Voucher},
        {"CREDIT NOTE", C::Receipt},
    };
    for (const auto& [tag, caller] : some)
        EXPECT_EQ(accountCaller(tag), caller) << tag;
}

TEST(AccountHandBack, TagsOutsideTheTableTakeNothingBack)
{
    for (const char* tag : {"FRMST_J_LIST", "SALES RETURN PAYMENT", "ST_RET", "", "sales"})
        EXPECT_FALSE(takesAccountBack(tag)) << tag;
}
