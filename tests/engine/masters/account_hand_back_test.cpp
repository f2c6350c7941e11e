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

TEST(AccountHandBack, EachCallerGetsTheValuesItsWindowReads)
{
    struct Case {
        const char* tag;
        const char* pickText;
        bool listOpen;
        const char* gstin;
        const char* mobile;
        const char* payMode;
        const char* voucherAddress;
    };
    const Case cases[] = {
        {"ORDER", "Ravi Traders", true, "29AAAAA0000A1Z5", "", "", ""},
        {"SALES", "Ravi Traders", true, "29AAAAA0000A1Z5", "9845012345", "", ""},
        {"SALES PAY", "", false, "", "", "Ravi Traders", ""},
        {"PUURCHASE PAY", "", false, "", "", "", ""},
        {"SALES RETURN PAY", "", false, "", "", "", ""},
        {"PUURCHASE RETURN PAY", "", false, "", "", "", ""},
        {"FRMST_J_O PAY", "", false, "", "", "", ""},
        {"PURCHASE", "Ravi Traders", false, "29AAAAA0000A1Z5", "9845012345", "", ""},
        {"SALES RETURN", "Ravi Traders", false, "29AAAAA0000A1Z5", "9845012345", "", ""},
        {"PURCHASE RETURN", "Ravi Traders", false, "29AAAAA0000A1Z5", "9845012345", "", ""},
        {"FRMST_J_O", "Ravi Traders", false, "29AAAAA0000A1Z5", "9845012345", "", ""},
        {"FRMST_J", "Ravi Traders", false, "29AAAAA0000A1Z5", "9845012345", "", ""},
        {"PAYMENT", "", false, "", "", "", "12 Market Road"},
        {"JOURNAL", "", false, "", "", "", "12 Market Road"},
        {"CONTRA", "", false, "", "", "", "12 Market Road"},
        {"RECEIVE", "Ravi Traders", false, "", "", "", ""},
    };
    for (const Case& c : cases) {
        G().reset();
        EXPECT_TRUE(takesAccountBack(c.tag)) << c.tag;
        setHandBackGlobals(c.tag, newParty());
        EXPECT_EQ(G().PICK_TEXT, c.pickText) << c.tag;
        EXPECT_EQ(G().PICK_LIST_OPEN, c.listOpen) << c.tag;
        EXPECT_EQ(G().PARTY_GSTIN, c.gstin) << c.tag;
        EXPECT_EQ(G().PARTY_MOBILE, c.mobile) << c.tag;
        EXPECT_EQ(G().PAY_MODE_TEXT, c.payMode) << c.tag;
        EXPECT_EQ(G().VCH_PARTY_ADD1, c.voucherAddress) << c.tag;
    }
    G().reset();
}

TEST(AccountHandBack, TagsOutsideTheTableTakeNothingBack)
{
    for (const char* tag : {"FRMST_J_LIST", "SALES RETURN PAYMENT", "ST_RET", "", "sales"})
        EXPECT_FALSE(takesAccountBack(tag)) << tag;
}
