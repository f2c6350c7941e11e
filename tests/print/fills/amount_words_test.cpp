// The amount in words under every bill's net amount.
#include "print/fills/amount_words.h"

#include "support/hidden_table.h"
#include "support/qt_print.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::print;

namespace {

struct WordsCase {
    double net;
    const char* words;
};

}  // namespace

TEST(AmountWords, TheNetInWholeRupeesReadsInLakhsThousandsHundredsAndCrores)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok()) << file.error().toStdString();
    const WordsCase cases[] = {
        {100000, "One lakh"},
        {1000, "One Thousand"},
        {9999999, "Ninety Nine lakh Ninety Nine Thousand Nine Hundred Ninety Nine"},
        {7, "Seven"},
        {45.60, "Forty Six"},
        {700, "Seven Hundred"},
        {5005, "Five Thousand Five"},
        {1000005, "Ten lakh Five"},
        {1234567.40, "Twelve lakh Thirty Four Thousand Five Hundred Sixty Seven"},
        {10000000, "One Crore"},
        {250000000, "Twenty Five Crore"},
        {1234567890,
         "One Hundred Twenty Three Crore Forty Five lakh Sixty Seven Thousand Eight "
         "Hundred Ninety"},
        // Whole rupees the one way the net line and the round-off take them: a half goes up.
        {1234.50, "One Thousand Two Hundred Thirty Five"},
        {1235.50, "One Thousand Two Hundred Thirty Six"},
        {100250.50, "One lakh Two Hundred Fifty One"},
        // No words for a net of 0 or below: the bill prints "Rupees  only.".
        {0.40, ""},
        {0, ""},
        {-5, ""},
        {-1234, ""},
    };
    for (const WordsCase& c : cases) {
        const std::optional<QString> words = NTOWORD(test::workingBooks(), c.net, nullptr);
        ASSERT_TRUE(words) << c.net;
        EXPECT_EQ(*words, QString::fromLatin1(c.words)) << c.net;
    }
}

TEST(AmountWords, TheBillsPrintTheWordsBetweenRupeesAndOnly)
{
    EXPECT_EQ(rupeesOnly(QStringLiteral("Seven")), QStringLiteral("Rupees Seven only."));
    EXPECT_EQ(rupeesOnly(QString()), QStringLiteral("Rupees  only."));
}

TEST(AmountWords, WordsNeverStartOrEndWithABlankNorHoldTwoInARow)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    const db::Result<NumberWords> words = NumberWords::load(lekha::test::workingBooks());
    ASSERT_TRUE(words);
    for (qint64 n = 1; n < 3000000; n += 997) {
        const QString text = amountWords(n, *words);
        EXPECT_FALSE(text.isEmpty()) << n;
        EXPECT_EQ(text.trimmed(), text) << n;
        EXPECT_FALSE(text.contains(QStringLiteral("  "))) << n;
    }
}

TEST(AmountWords, AMissingNumberTableIsAFailureAndNotEmptyWords)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    file.exec(QStringLiteral("DROP TABLE num"));
    QString error;
    EXPECT_FALSE(NTOWORD(test::workingBooks(), 100, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(AmountWords, ANumberTableMissingOrFailingPartWayIsAFailureAndNoWordsShortOfOne)
{
    for (const bool partWay : {false, true}) {
        SCOPED_TRACE(partWay ? "failing part way" : "missing");
        test::TestDataFile file;
        ASSERT_TRUE(file.ok());
        QString error;
        std::optional<QString> words;
        {
            // The last row read is 99's: a read that stops there would lose its word.
            test::HiddenTable hidden(file, "num", false, partWay);
            words = NTOWORD(test::workingBooks(), 99, &error);
        }
        EXPECT_FALSE(words) << "taken as \"" << words.value_or(QString()).toStdString() << '"';
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(NTOWORD(test::workingBooks(), 99, nullptr), QStringLiteral("Ninety Nine"))
            << "read whole again";
    }
}

// The windows that write a blank before a two-digit amount's words write it wherever the amount's
// first group has no word: the next group keeps its blank. The plain words never begin with one.
TEST(AmountWords, TheLeadingBlankComesWithTwoDigitsOrAFirstGroupWithoutAWord)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    db::Result<NumberWords> words = NumberWords::load(lekha::test::workingBooks());
    ASSERT_TRUE(words);
    words->word[12].clear();  // as a table without the row for 12, or with its word empty
    words->word[1].clear();
    const struct {
        qint64 rupees;
        const char* leading;
        const char* plain;
    } cases[] = {
        {25, " Twenty Five", "Twenty Five"},
        {7, "Seven", "Seven"},
        {225, "Two Hundred Twenty Five", "Two Hundred Twenty Five"},
        {1234567, " Thirty Four Thousand Five Hundred Sixty Seven",
         "Thirty Four Thousand Five Hundred Sixty Seven"},
        {1205, " Two Hundred Five", "Two Hundred Five"},
        {105, " Five", "Five"},
        {100, "", ""},
        {3400000, "Thirty Four lakh", "Thirty Four lakh"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(amountWords(c.rupees, *words, WordsLead::BlankBeforeTwoDigits),
                  QString::fromLatin1(c.leading))
            << c.rupees;
        EXPECT_EQ(amountWords(c.rupees, *words), QString::fromLatin1(c.plain)) << c.rupees;
    }
}
