/*
 * Checks the readers that turn typed text into dates, day first. One wants a full date, others
 * fill what was not typed from a given day, and one takes its parts from fixed places chosen by
 * the length of the text. The box checks build on such dates and return an empty string or a
 * message. A null QDate in the tables means that no date may come back.
 */
#include "engine/base/typed_date.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace lekha::years;

namespace {

struct DateCase {
    const char* text;
    QDate expected;  // null: no date
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DateCase. It makes a failing case show its typed text.
void PrintTo(const DateCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

// Parameters are bound to a suite by its fixture class, so the two readers need a class each
// although both use DateCase.
class DateReading : public testing::TestWithParam<DateCase> {};

// The day the typed-date cases are typed on.
const QDate kToday(2024, 7, 20);

class TypedDate : public testing::TestWithParam<DateCase> {};

}  // namespace

TEST_P(DateReading, ReadsDayFirstOrRefuses)
{
    const DateCase& c = GetParam();
    const auto date = readDate(QString::fromLatin1(c.text));
    // The message may dereference date because it is built only when the check fails, which is
    // when a date is there. The other branch uses value_or, so a missing date fails the comparison
    // and is not dereferenced.
    if (c.expected.isNull())
        EXPECT_FALSE(date.has_value()) << date->toString().toStdString();
    else
        EXPECT_EQ(date.value_or(QDate()), c.expected);
}

// A two-digit year gets its century: 26 is 2026 but 35 is 1935. A year typed as 0025 gets none and
// is refused. 29 February passes in 2024, a leap year, and fails in 2025.
INSTANTIATE_TEST_SUITE_P(
    Boxes, DateReading,
    testing::Values(
        DateCase{"01/04/2025", QDate(2025, 4, 1)}, DateCase{"31/03/2026", QDate(2026, 3, 31)},
        DateCase{"29/02/2024", QDate(2024, 2, 29)}, DateCase{"15/005/2026", QDate(2026, 5, 15)},
        DateCase{"15-05-26", QDate(2026, 5, 15)}, DateCase{"15/05/35", QDate(1935, 5, 15)},
        DateCase{" 1/04/2025", QDate(2025, 4, 1)}, DateCase{"31/02/2025", QDate()},
        DateCase{"29/02/2025", QDate()}, DateCase{"  /  /    ", QDate()},
        DateCase{"00/04/2025", QDate()}, DateCase{"01/13/2025", QDate()},
        DateCase{"01/04/0025", QDate()}, DateCase{"01/04", QDate()},
        DateCase{"ab/04/2025", QDate()}));

TEST(DateBoxes, EnterInTheStartBoxWantsADate)
{
    EXPECT_EQ(checkStartDate(QString::fromLatin1(kBlankDateText)), kDateNotValid);
    EXPECT_EQ(checkStartDate(QStringLiteral("01/04/2025")), QString());
}

TEST(DateBoxes, TheEndDateMayEqualTheStartButNotComeBeforeIt)
{
    const QString start = QStringLiteral("01/04/2025");
    EXPECT_EQ(checkEndDate(start, start), QString());
    EXPECT_EQ(checkEndDate(start, QStringLiteral("31/03/2025")), kEndBeforeStart);
    EXPECT_EQ(checkEndDate(start, QStringLiteral("31/03/2099")), QString())
        << "no bound by the working year";
    // The end box answers for its own text first; with a valid end, a blank start gives the order
    // message.
    EXPECT_EQ(checkEndDate(start, QString::fromLatin1(kBlankDateText)), kDateNotValid);
    EXPECT_EQ(checkEndDate(QString::fromLatin1(kBlankDateText), start), kEndBeforeStart)
        << "a valid end with a blank start asks for the order, not for a date";
}

TEST_P(TypedDate, SpellsTheDateWithTodayFillingTheRest)
{
    const DateCase& c = GetParam();
    const auto date = typedDate(QString::fromLatin1(c.text), kToday);
    if (c.expected.isNull())
        EXPECT_FALSE(date.has_value()) << date->toString().toStdString();
    else
        EXPECT_EQ(date.value_or(QDate()), c.expected);
}

// Missing parts come from kToday, 20 July 2024. Without a separator "155" is 15 May, but in "15/5"
// the single digit after the separator is not taken as a month, so the date stays in July; "15/05"
// gives May. "12452026" splits into day 12 and month 45 and is refused.
INSTANTIATE_TEST_SUITE_P(
    Overlay, TypedDate,
    testing::Values(DateCase{"15/05/2026", QDate(2026, 5, 15)},
                    DateCase{"15-05-2026", QDate(2026, 5, 15)},
                    DateCase{"15/05/26", QDate(2026, 5, 15)}, DateCase{"1505", QDate(2024, 5, 15)},
                    DateCase{"155", QDate(2024, 5, 15)}, DateCase{"15/05", QDate(2024, 5, 15)},
                    DateCase{"15", QDate(2024, 7, 15)}, DateCase{"15/5", QDate(2024, 7, 15)},
                    DateCase{"5", QDate(2024, 7, 5)}, DateCase{"31/02/2026", QDate()},
                    DateCase{"12452026", QDate()}, DateCase{"", QDate()}));

TEST(TypedDate, KeepsOnlyDigitsAndSeparators)
{
    QString typed;
    // Each key goes through with the text so far, as in typing: the letters and the blank leave it
    // unchanged, and the other six characters are added.
    for (QChar key : QStringLiteral("1a5/ x0-5"))
        typed = typedDateAfterKey(typed, key, false);
    EXPECT_EQ(typed, "15/0-5");
    // For Backspace the key itself is a null QChar, and the last character goes whether it is a
    // digit or a separator.
    EXPECT_EQ(typedDateAfterKey(typed, QChar(), true), "15/0-");
    EXPECT_EQ(typedDateAfterKey(QString(), QChar(), true), "") << "Backspace on nothing";
}

TEST(TypedDate, IsWrittenInTheShortDateFormat)
{
    EXPECT_EQ(shortDateText(QDate(2026, 5, 3)), "03/05/2026");
}

// The end-date box reads the same characters, but wants its month typed as a number where the
// start-date box falls back to the current month.
TEST(TypedDate, TheEndDateWantsItsMonthTypedAsANumber)
{
    struct Case {
        const char* text;
        QDate start;
        QDate end;  // null: "DATE IS NOT CORRECT"
    };
    // "01/5" and "0100" part the two boxes: the start falls back to 1 July and the end gives no
    // date. With "010" both give 1 July, so a lone 0 after the day does not make the end box
    // refuse.
    for (const Case& c :
         {Case{"05", QDate(2024, 7, 5), QDate(2024, 7, 5)},
          Case{"0104", QDate(2024, 4, 1), QDate(2024, 4, 1)},
          Case{"01/04/2024", QDate(2024, 4, 1), QDate(2024, 4, 1)},
          Case{"01-04-2024", QDate(2024, 4, 1), QDate(2024, 4, 1)},
          Case{"01/5", QDate(2024, 7, 1), QDate()}, Case{"0100", QDate(2024, 7, 1), QDate()},
          Case{"010", QDate(2024, 7, 1), QDate(2024, 7, 1)}, Case{"31/02/2024", QDate(), QDate()},
          Case{"", QDate(), QDate()}}) {
        const QString typed = QString::fromLatin1(c.text);
        EXPECT_EQ(typedDate(typed, kToday).value_or(QDate()), c.start) << c.text;
        EXPECT_EQ(typedEndDate(typed, kToday).value_or(QDate()), c.end) << c.text;
    }
}

// The register hub's overlay reads its characters as typed, at fixed places by their length;
// in June (30 days) of 2024.
TEST(HubTypedDate, ReadsThePartsAtTheirPlacesByTheTypedLength)
{
    const QDate june(2024, 6, 15);
    struct Case {
        const char* typed;
        QDate date;  // null: no date, the box keeps its own
    };
    // Four characters hold the month at the third and fourth, five at the fourth and fifth, and
    // the character between is not checked: "05.03" reads as "05/03". A one-digit year counts from
    // 2000, so "05/03/2" is 2002. Two digits turn at 30: 29 is 2029 and 30 is 1930. "31" is
    // refused because the month filled in is June.
    for (const Case& c : {
             Case{"5", QDate(2024, 6, 5)},
             Case{"05", QDate(2024, 6, 5)},
             Case{"5/", QDate(2024, 6, 5)},
             Case{"1", QDate(2024, 6, 1)},
             Case{"1x", QDate(2024, 6, 1)},
             Case{"053", QDate(2024, 3, 5)},
             Case{"0503", QDate(2024, 3, 5)},
             Case{"05/03", QDate(2024, 3, 5)},
             Case{"05.03", QDate(2024, 3, 5)},
             Case{"050324", QDate(2024, 3, 5)},
             Case{"05/03/2", QDate(2002, 3, 5)},
             Case{"05/03/24", QDate(2024, 3, 5)},
             Case{"05x03x24", QDate(2024, 3, 5)},
             Case{"01/04/99", QDate(1999, 4, 1)},
             Case{"01/04/29", QDate(2029, 4, 1)},
             Case{"01/04/30", QDate(1930, 4, 1)},
             Case{"05/03/2024", QDate(2024, 3, 5)},
             Case{"31", QDate()},
             Case{"31/04", QDate()},
             Case{"", QDate()},
             Case{"0", QDate()},
             Case{"ab", QDate()},
             Case{"05/13/24", QDate()},
             Case{"05/00", QDate()},
         }) {
        EXPECT_EQ(hubTypedDate(QString::fromLatin1(c.typed), june).value_or(QDate()), c.date)
            << '"' << c.typed << '"';
    }
}
