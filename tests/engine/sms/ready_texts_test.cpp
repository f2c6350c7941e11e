/*
 * Pins the wording of two SMS texts by comparing them with literals. The description given to
 * reminderText chooses between two greetings and a visit notice, and debtorMessage either adds the
 * amount to its opening or reports ok as false.
 */
#include "engine/sms/ready_texts.h"

#include <gtest/gtest.h>

using namespace lekha::sms;

TEST(ReminderTexts, TheDescriptionChoosesTheGreetingOrTheVisitNotice)
{
    // The greetings match in upper case, once outer spaces are off: "  BIRTH DAY " still greets,
    // while "birth day" gets the visit notice. That notice keeps the spaces around " DEMO " and "
    // Mohan ".
    const struct {
        const char* description;
        const char* contact;
        const char* representative;
        const char* text;
    } cases[] = {
        {"BIRTH DAY", "Ravi", "", "Hi Ravi Wish you very Happy BIRTH DAY from Ganesh Stores"},
        {"  BIRTH DAY ", " Ravi ", "", "Hi Ravi Wish you very Happy BIRTH DAY from Ganesh Stores"},
        {"MARRIAGE DAY", "Asha", "",
         "Hi Asha Wish you very Happy MARRIAGE ANNIVERSARY from Ganesh Stores"},
        {"birth day", "Ravi", "Mohan",
         "Hi Ravi Our representative Mohan will contact you sonn for birth day from Ganesh Stores"},
        {" DEMO ", "Ravi", " Mohan ",
         "Hi Ravi Our representative  Mohan  will contact you sonn for  DEMO  from Ganesh Stores"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reminderText(c.description, c.contact, c.representative,
                               QStringLiteral("Ganesh Stores")),
                  c.text)
            << c.description;
}

TEST(DebtorMessages, TheAmountGoesInAsPlainDigitsBeforeTheSign)
{
    // Grouping commas and trailing zeros go: "1,500.50" ends as 1500.5, and the lakh-grouped
    // "12,34,567.25" keeps all nine digits.
    const std::pair<const char*, const char*> cases[] = {
        {"2,000.00", "2000/="}, {"1,500.50", "1500.5/="}, {"12,34,567.25", "1234567.25/="}};
    for (const auto& [amount, end] : cases) {
        const DebtorMessage m = debtorMessage(QString::fromLatin1(kDebtorMessageStart), amount);
        ASSERT_TRUE(m.ok);
        EXPECT_EQ(m.text, QString::fromLatin1(kDebtorMessageStart) + end);
    }
    // Neither an empty amount nor a word may pass as 0.
    EXPECT_FALSE(debtorMessage("Dues Rs. ", "").ok);
    EXPECT_FALSE(debtorMessage("Dues Rs. ", "TOTAL").ok);
}
