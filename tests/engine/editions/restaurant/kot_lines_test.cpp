#include "engine/editions/restaurant/kot_lines.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::restaurant;

namespace {

entry::OrderLine priced(double amount)
{
    entry::OrderLine l;
    l.ITEM = QStringLiteral("TEA");
    l.QTY = 1;
    l.RATE = amount;
    l.AMOUNT = amount;
    return l;
}

}  // namespace

// A ticket of two lines, the second the newest (the line whose amount adds the next), the tax
// in column 6: where the cursor goes after it moved onto a cell, and whether a line is added.
TEST(KotLines, AMoveOnTheNewestPricedLineAddsOneAtTheEndAndTheTaxGoesBackToTheNumber)
{
    struct Case {
        const char* what;
        double secondAmount;
        int lineToAdd;
        int row, col;
        bool added;
        int toRow, toCol;  // -1: the cursor stays
    };
    const Case cases[] = {
        {"the newest line priced, onto its rate", 20, 2, 2, 4, true, 3, 0},
        {"the newest line priced, onto its tax", 20, 2, 2, 6, true, 3, 0},
        {"the newest line priced, onto its number", 20, 2, 2, 0, true, 3, 0},
        {"the newest line at 0, onto its rate", 0, 2, 2, 4, false, -1, -1},
        {"the newest line at 0, onto its tax", 0, 2, 2, 6, false, 2, 0},
        {"an older priced line, onto its quantity", 20, 2, 1, 3, false, -1, -1},
        {"an older priced line, onto its tax", 20, 2, 1, 6, false, 1, 0},
        {"a row past the lines, onto its tax", 20, 2, 5, 6, false, 5, 0},
        {"no line to add after a recall found nothing", 20, 0, 2, 4, false, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        entry::Order ticket;
        ticket.lines = {priced(38), priced(c.secondAmount)};
        int lineToAdd = c.lineToAdd;
        const KotCursor to = kotCursorMoved(ticket, lineToAdd, c.row, c.col, 6);
        EXPECT_EQ(to.lineAdded, c.added);
        EXPECT_EQ(to.cell.has_value(), c.toRow >= 0);
        if (to.cell) {
            EXPECT_EQ(to.cell->first, c.toRow);
            EXPECT_EQ(to.cell->second, c.toCol);
        }
        EXPECT_EQ(ticket.lines.size(), c.added ? 3u : 2u);
        EXPECT_EQ(lineToAdd, c.lineToAdd + (c.added ? 1 : 0));
        if (c.added) {
            const entry::OrderLine& fresh = ticket.lines[2];
            EXPECT_TRUE(fresh.startsAtNought) << "0 in quantity, rate, amount and tax";
            EXPECT_TRUE(fresh.ITEM.isEmpty());
        }
    }
}

// The grid's last line is 104: the newest line there adds none, and its tax still goes back to
// its number.
TEST(KotLines, TheLastGridLineAddsNone)
{
    entry::Order ticket;
    ticket.lines.assign(entry::Order::kMaxLines, priced(10));
    int lineToAdd = entry::Order::kMaxLines;
    const KotCursor to = kotCursorMoved(ticket, lineToAdd, lineToAdd, 6, 6);
    EXPECT_FALSE(to.lineAdded);
    ASSERT_TRUE(to.cell.has_value());
    EXPECT_EQ(*to.cell, (std::pair{entry::Order::kMaxLines, 0}));
    EXPECT_EQ(ticket.lines.size(), size_t(entry::Order::kMaxLines));
}
