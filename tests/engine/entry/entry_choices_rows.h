// An entry window's choices checked value by value against the row a test expects of it; the
// rows of every window, for the tests that walk them all.
#pragma once

#include "engine/editions/restaurant/restaurant_choices.h"
#include "engine/editions/school/fee_bill_choices.h"
#include "engine/entry/entry_choices.h"
#include "support/row_fields.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace lekha::test {

// The comparisons below go by these names and not by the enum's values, so two fields must never
// share one, or a mix-up of them would pass. It is inline because the header may be included by
// several test files.
inline std::string fieldName(entry::EntryField f)
{
    using entry::EntryField;
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new field that has no name yet.
    switch (f) {
        case EntryField::None:
            return "none";
        case EntryField::Number:
            return "number";
        case EntryField::Date:
            return "date";
        case EntryField::Order:
            return "order";
        case EntryField::Type:
            return "type";
        case EntryField::Party:
            return "party";
        case EntryField::Addresses:
            return "addresses";
        case EntryField::Code:
            return "code";
        case EntryField::Staff:
            return "staff";
        case EntryField::Table:
            return "table";
        case EntryField::Mobile:
            return "mobile";
        case EntryField::Student:
            return "student";
        case EntryField::PartyBill:
            return "party bill";
        case EntryField::Items:
            return "items";
        case EntryField::Footer:
            return "footer";
        case EntryField::Message:
            return "message";
    }
    // Reached only by a value that no case above names.
    return "?";
}

// "date: enter type, up number; ..." in the header's order.
inline std::string headerText(std::span<const entry::HeaderStep> steps)
{
    // The step {Party, Items, Mobile} becomes "party: enter items, up mobile; ". Steps are joined
    // in sequence, so a missing, extra or moved step changes the text as surely as a wrong target
    // does. An empty header gives an empty string.
    std::string s;
    for (const entry::HeaderStep& step : steps)
        s += fieldName(step.field) + ": enter " + fieldName(step.enter) + ", up " +
             fieldName(step.up) + "; ";
    return s;
}

// Returns void because a fatal gtest assertion can only stand in a function that does.
inline void expectFixed(const std::string& kindName, std::span<const entry::FixedField> want,
                        std::span<const entry::FixedField> got)
{
    // The loop indexes got by want's size, so unequal sizes must stop here. Only this function is
    // left: expectChoices goes on with its remaining values.
    ASSERT_EQ(want.size(), got.size()) << kindName << ": fixed";
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(fieldName(want[i].field), fieldName(got[i].field)) << kindName << ": fixed";
        EXPECT_EQ(fieldName(want[i].skippedTo), fieldName(got[i].skippedTo))
            << kindName << ": fixed " << fieldName(want[i].field);
        // The two parts of the setting are tested in one condition, so a failure reports just
        // false; the message therefore names the field.
        EXPECT_TRUE(want[i].setting.on == got[i].setting.on &&
                    want[i].setting.name == got[i].setting.name)
            << kindName << ": the setting of fixed " << fieldName(want[i].field);
    }
}

// The parameter names kindName, want and got matter, as EXPECT_ROW_FIELD receives only the
// member's path. Nested values such as notFound and questions are checked member by member, so a
// failure names the exact one. A value added to EntryChoices needs its own line here to be
// checked.
inline void expectChoices(const std::string& kindName, const entry::EntryChoices& want,
                          const entry::EntryChoices& got)
{
    EXPECT_ROW_FIELD(windowName);
    // Compared as text, so that a failure prints both routes in full instead of one differing
    // step.
    EXPECT_EQ(headerText(want.header), headerText(got.header)) << kindName << ": header";
    expectFixed(kindName, want.fixed, got.fixed);
    EXPECT_ROW_FIELD(dateLeft);
    EXPECT_ROW_FIELD(dateUp);
    EXPECT_ROW_FIELD(dateCheck);
    EXPECT_ROW_FIELD(dateEsc);
    EXPECT_ROW_FIELD(numberBoxAtOpening);
    EXPECT_ROW_FIELD(numberBoxForNext);
    EXPECT_ROW_FIELD(numberEnter);
    EXPECT_ROW_FIELD(numberLeft);
    EXPECT_ROW_FIELD(reading);
    EXPECT_ROW_FIELD(notFound.text);
    EXPECT_ROW_FIELD(notFound.leaves);
    EXPECT_ROW_FIELD(numberEsc);
    EXPECT_ROW_FIELD(handOver);
    EXPECT_ROW_FIELD(clearingKeeps);
    EXPECT_ROW_FIELD(questions.save);
    EXPECT_ROW_FIELD(questions.remove);
    EXPECT_ROW_FIELD(questions.print);
    EXPECT_ROW_FIELD(questions.post);
    EXPECT_ROW_FIELD(questions.handedOverNotFound);
    EXPECT_ROW_FIELD(questions.smsAnsweredBeforePrint);
    EXPECT_ROW_FIELD(questions.smsNumberAsItStands);
    EXPECT_ROW_FIELD(recallQuestion);
    EXPECT_ROW_FIELD(afterSave);
    EXPECT_ROW_FIELD(savePrint);
    EXPECT_ROW_FIELD(printGoesTo);
    EXPECT_ROW_FIELD(reprint);
    EXPECT_ROW_FIELD(remove.way);
    // Compares which right is asked, not what it answers; rows without one hold nullptr on both
    // sides and agree.
    EXPECT_TRUE(want.remove.right == got.remove.right) << kindName << ": remove.right";
    EXPECT_ROW_FIELD(remove.refusal);
    EXPECT_ROW_FIELD(dropAsked);
}

// Every entry window's row.
inline const entry::EntryChoices* const kEveryWindowsChoices[] = {
    &entry::kSaleChoices,
    &entry::kPurchaseChoices,
    &entry::kSalesReturnChoices,
    &entry::kPurchaseReturnChoices,
    &entry::kStockInChoices,
    &entry::kStockOutChoices,
    &entry::kPurchaseEditChoices,
    &entry::kSalesReturnEditChoices,
    &entry::kPurchaseReturnEditChoices,
    &entry::kOrderChoices,
    &entry::kOrderCancelChoices,
    &entry::kClaimChoices,
    &entry::kSaleCancellationChoices,
    &school::kFeeBillChoices,
    &restaurant::kKotChoices,
    &restaurant::kTableBillChoices,
};

}  // namespace lekha::test
