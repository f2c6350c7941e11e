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

// A window moved to another year shows today while the year holds it, else the year's day
// nearest today.
TEST(HeaderFlow, AWindowMovedToAYearShowsItsDayNearestToday)
{
    const QDate from(2025, 4, 1), to(2026, 3, 31);
    struct Case {
        QDate today;
        QDate shown;
    };
    const Case cases[] = {
        {QDate(2025, 6, 15), QDate(2025, 6, 15)},  // inside the year
        {from, from},
        {to, to},
        {QDate(2026, 4, 1), to},  // the year gone by: its last day
        {QDate(2027, 1, 1), to},
        {QDate(2025, 3, 31), from},  // a year to come: its first day
    };
    for (const Case& c : cases)
        EXPECT_EQ(dateInYear(c.today, from, to), c.shown) << c.today.toString().toStdString();
    EXPECT_EQ(dateInYear(QDate(2027, 1, 1), QDate(), to), QDate(2027, 1, 1)) << "no year known";
}

}  // namespace
}  // namespace lekha::entry
