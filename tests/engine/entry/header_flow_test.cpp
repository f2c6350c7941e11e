// Where the focus goes through an entry window's header.
#include "engine/entry/header_flow.h"

#include <gtest/gtest.h>

namespace lekha::entry {
namespace {

TEST(HeaderFlow, TheDateBoxSkipsTheFixedTypeAndParty)
{
    struct Case {
        bool typeFixed, partyFixed;
        HeaderField next;
    };
    const Case cases[] = {
        {true, true, HeaderField::Items},
        {true, false, HeaderField::Party},
        {false, true, HeaderField::Type},  // a fixed party alone changes nothing
        {false, false, HeaderField::Type},
    };
    for (const Case& c : cases)
        EXPECT_EQ(afterDate({c.typeFixed, c.partyFixed}), c.next) << c.typeFixed << c.partyFixed;
}

TEST(HeaderFlow, TheWalkInAccountLeadsToTheAddressUnlessTheBillInformationFollows)
{
    struct Case {
        const char* name;
        bool billInfo;
        HeaderField next;
    };
    const Case cases[] = {
        {"CASH", false, HeaderField::FirstAddress},     {"Cash", false, HeaderField::Items},
        {"ALPHA TRADERS", false, HeaderField::Items},   {"CASH", true, HeaderField::BillInfo},
        {"ALPHA TRADERS", true, HeaderField::BillInfo},
    };
    for (const Case& c : cases)
        EXPECT_EQ(afterPartyAccount(QLatin1String(c.name), c.billInfo), c.next) << c.name;
    EXPECT_EQ(afterLastAddress(false), HeaderField::Items);
    EXPECT_EQ(afterLastAddress(true), HeaderField::BillInfo);
}

}  // namespace
}  // namespace lekha::entry
