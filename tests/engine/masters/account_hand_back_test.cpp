#include "engine/masters/account_hand_back.h"
#include "engine/shell/globals.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::masters;

namespace {

Account newParty()
{
    Account a;
    a.NAME = "Ravi Traders";
    a.add1 = "12 Market Road";
    a.mobile = "9845012345";
    a.lst = "29AAAAA0000A1Z5";
    a.cst = "DL-77";
    return a;
}

}  // namespace

TEST(AccountHandBack, OnlyTheOrderWindowGetsTheValuesItsCustomerBoxReads)
{
    struct Case {
        const char* tag;
        const char* pickText;
        bool listOpen;
    };
    const Case cases[] = {
        {"ORDER", "Ravi Traders", true},
        {"SALES", "", false},
        {"SALES PAY", "", false},
        {"PUURCHASE PAY", "", false},
        {"SALES RETURN PAY", "", false},
        {"PUURCHASE RETURN PAY", "", false},
        {"FRMST_J_O PAY", "", false},
        {"PURCHASE", "", false},
        {"SALES RETURN", "", false},
        {"PURCHASE RETURN", "", false},
        {"FRMST_J_O", "", false},
        {"FRMST_J", "", false},
        {"PAYMENT", "", false},
        {"JOURNAL", "", false},
        {"CONTRA", "", false},
        {"RECEIVE", "", false},
    };
    for (const Case& c : cases) {
        G().reset();
        ASSERT_TRUE(takesAccountBack(c.tag)) << c.tag;
        setHandBackGlobals(*accountCaller(c.tag), newParty());
        EXPECT_EQ(G().PICK_TEXT, c.pickText) << c.tag;
        EXPECT_EQ(G().PICK_LIST_OPEN, c.listOpen) << c.tag;
    }
    G().reset();
}

TEST(AccountHandBack, TagsOutsideTheTableTakeNothingBack)
{
    for (const char* tag : {"FRMST_J_LIST", "SALES RETURN PAYMENT", "ST_RET", "", "sales"})
        EXPECT_FALSE(takesAccountBack(tag)) << tag;
}
