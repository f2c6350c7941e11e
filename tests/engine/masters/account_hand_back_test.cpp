#include "engine/masters/account_hand_back.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::masters;

// Every F3 tag of the entry and voucher windows names what its window takes of a new account.
TEST(AccountHandBack, EachWindowsTagNamesWhatItsBoxesTake)
{
    using C = AccountCaller;
    struct Case {
        const char* tag;
        AccountCaller caller;
    };
    const Case cases[] = {
        {"ORDER", C::Order},
        {"SALES", C::Sale},
        {"SALES PAY", C::SalePayMode},
        {"PUURCHASE PAY", C::PurchasePayMode},
        {"SALES RETURN PAY", C::PurchasePayMode},
        {"PUURCHASE RETURN PAY", C::PurchasePayMode},
        {"FRMST_J_O PAY", C::PurchasePayMode},
        {"PURCHASE", C::Party},
        {"SALES RETURN", C::Party},
        {"PURCHASE RETURN", C::Party},
        {"FRMST_J_O", C::Party},
        {"FRMST_J", C::Party},
        {"PAYMENT", C::Voucher},
        {"JOURNAL", C::Voucher},
        {"CONTRA", C::Voucher},
        {"RECEIVE", C::Receipt},
        {"DEBIT NOTE", C::Receipt},
        {"CREDIT NOTE", C::Receipt},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(takesAccountBack(c.tag)) << c.tag;
        EXPECT_EQ(accountCaller(c.tag), c.caller) << c.tag;
    }
}

TEST(AccountHandBack, TagsOutsideTheTableTakeNothingBack)
{
    for (const char* tag : {"FRMST_J_LIST", "SALES RETURN PAYMENT", "ST_RET", "", "sales"})
        EXPECT_FALSE(takesAccountBack(tag)) << tag;
}
