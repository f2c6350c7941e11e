// The plain-text kitchen ticket (SelectPrinter's lines).
#include "exchange/textprint/kitchen_ticket_text.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace lekha::exchange;

namespace {

QString sp(int n)
{
    return QString(n, QLatin1Char(' '));
}

// The ticket number, table, date and time are the same in every test, so only the rows matter. A
// row is the description and the quantity.
KitchenTicketText ticket(std::vector<QStringList> rows)
{
    return {QStringLiteral("41"), QStringLiteral("7"), QStringLiteral("15-06-2024"),
            QStringLiteral("19:05:00"), std::move(rows)};
}

}  // namespace

TEST(KitchenTicketText, HeadingThenTheRowsBetweenRules)
{
    // One row makes ten lines: eight for the heading with its two rules, the row, and the closing
    // rule. The first row is therefore at index 8 in the tests below.
    const QStringList lines = kitchenTicketLines(ticket({{"TEA", "2"}}));
    const QString rule(30, QLatin1Char('='));
    const QStringList expected = {
        sp(12) + "KOT",
        "",
        sp(5) + "Kot No" + sp(2) + "41" + sp(10) + "Table" + sp(2) + "7",
        "",
        sp(5) + "Date  15-06-2024 19:05:00",
        rule,
        sp(5) + "Sl." + sp(5) + "Particulars" + sp(22) + "Qty",
        rule,
        sp(5) + "1" + sp(4) + "TEA" + sp(5) + sp(33) + "2",
        rule,
    };
    EXPECT_EQ(lines, expected);
}

TEST(KitchenTicketText, ToothNumberPaddingByDescriptionLength)
{
    // The blanks before the quantity follow a table and not one formula: 9 and 10 characters both
    // get 22, and the pad rises from 15 to 20 between 14 and 15 characters. Each length has to be
    // checked by itself, up to the 22 that fit on one line.
    const struct {
        int length, pad;
    } cases[] = {{1, 37},  {2, 35},  {3, 33},  {4, 31},  {5, 29},  {6, 27},  {7, 26},  {8, 24},
                 {9, 22},  {10, 22}, {11, 20}, {12, 18}, {13, 17}, {14, 15}, {15, 20}, {16, 17},
                 {17, 14}, {18, 11}, {19, 9},  {20, 6},  {21, 3},  {22, 1}};
    for (const auto& c : cases) {
        const QString text(c.length, QLatin1Char('X'));
        const QStringList lines = kitchenTicketLines(ticket({{text, "5"}}));
        ASSERT_EQ(lines.size(), 10) << c.length;
        EXPECT_EQ(lines[8], sp(5) + "1" + sp(4) + text + sp(5) + sp(c.pad) + "5") << c.length;
    }
}

TEST(KitchenTicketText, ALongDescriptionGoesOnInASecondLine)
{
    // The text is built so that its 22nd character is the blank before CHUTNEY, which puts the cut
    // between two words.
    const QString atBlank = QStringLiteral("MASALA DOSA WITH EXTR CHUTNEY");  // 22nd a blank
    ASSERT_EQ(atBlank.size(), 29);
    const QString thirty = atBlank + "S";
    ASSERT_EQ(thirty.at(21), QLatin1Char(' '));
    QStringList lines = kitchenTicketLines(ticket({{thirty, "3"}}));
    ASSERT_EQ(lines.size(), 11);
    // The first 22 characters stay, the blank included, and 15 blanks come before the quantity.
    // The rest goes on below, set in by 11, one more than where the description begins.
    EXPECT_EQ(lines[8], sp(5) + "1" + sp(4) + thirty.left(22) + sp(5) + sp(15) + "3");
    EXPECT_EQ(lines[9], sp(11) + "CHUTNEYS");

    // With no blank at the 22nd place the word is cut there all the same, and the quantity follows
    // after the usual five blanks with no further padding.
    const QString solid(30, QLatin1Char('Y'));
    lines = kitchenTicketLines(ticket({{solid, "3"}}));
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[8], sp(5) + "1" + sp(4) + solid.left(22) + sp(5) + "3");
    EXPECT_EQ(lines[9], sp(11) + solid.mid(22));
}

TEST(KitchenTicketText, TheRowsEndAtTheFirstBlankDescription)
{
    // The row of blanks ends the list, so its quantity 9 and the CAKE after it are left out: eight
    // heading lines, two rows and the closing rule make 11.
    const QStringList lines =
        kitchenTicketLines(ticket({{"TEA", "1"}, {"COFFEE", "2"}, {"   ", "9"}, {"CAKE", "4"}}));
    ASSERT_EQ(lines.size(), 11);
    EXPECT_TRUE(lines[8].startsWith(sp(5) + "1" + sp(4) + "TEA"));
    EXPECT_TRUE(lines[9].startsWith(sp(5) + "2" + sp(4) + "COFFEE"));
    EXPECT_EQ(lines[10], QString(30, QLatin1Char('=')));
    EXPECT_EQ(kitchenTicketLines(ticket({})).size(), 9) << "no rows: the rules only";
}
