// The table-billing routines the voucher and older windows carry without a control that runs
// them, each the restaurant's own function: the header's totals, the ticket's checks and the
// product taken into a line.
#include "engine/editions/restaurant/table_bill.h"
#include "engine/entry/order.h"
#include "engine/entry/product_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace lekha;

// SUNCAL of the hidden header boxes (discount and VAT per cent, net): taxedLinesTotals and
// tableBillTexts.
TEST(TableBillingTemplate, TheHeaderTotalsTakeTheDiscountAndTheVatAndShowZeroAsPointZeroZero)
{
    // The VAT is taken on the full 1,000, not on the 900 left after the discount: 10 % of 1,000 is
    // 100, 5 % of 1,000 is 50, and 900 + 50 is 950. VAT on the discounted base would be 45 and the
    // net 945.
    const entry::OrderTotals t = entry::taxedLinesTotals({{1000, true}}, 10, 5);
    EXPECT_EQ(t.DISPAM, 100);
    EXPECT_EQ(t.SUND_BASE_AMT, 900);
    EXPECT_EQ(t.vatam, 50);
    EXPECT_EQ(t.net, 950);
    const restaurant::TableBillTexts shown = restaurant::tableBillTexts(t);
    EXPECT_EQ(shown.lbltot, "1,000.00");
    EXPECT_EQ(shown.LBLDISAMT, "100.00");
    EXPECT_EQ(shown.LBLSVAMT, "50.00");
    EXPECT_EQ(shown.LBLNETAMT, "950.00");
    // No lines at all is a valid input: the totals are 0, and the text for 0 has no digit before
    // the point.
    const entry::OrderTotals none = entry::taxedLinesTotals({}, 0, 0);
    EXPECT_EQ(restaurant::tableBillTexts(none).LBLNETAMT, ".00");
    // Taken as typed, -5 and -1 would add 50 and take off 10, a net of 1,040. The expected 1,000
    // shows that both are dropped.
    EXPECT_EQ(entry::taxedLinesTotals({{1000, true}}, -5, -1).net, 1000)
        << "a per cent not above 0 counts as none";
}

// KOT_VALIDATE_WT: ticketRefusal.
TEST(TableBillingTemplate, TheOrderCheckStopsAtTheFirstEmptyBoxAndSaysNothingOfNoLines)
{
    // The boxes stand in the order number, date, table, waiter, which is also the order the
    // refusals below follow.
    const restaurant::TicketBoxes full{"1", "15-06-2024", "5", "Ramu"};
    std::vector<entry::OrderLine> none;
    // The result has three meanings: std::nullopt lets the ticket pass, a text refuses it with
    // that message, and an empty string refuses it silently. A caller that tests only for an empty
    // text would take the silent refusal for a pass.
    EXPECT_EQ(restaurant::ticketRefusal(full, none), QString()) << "refused, nothing said";
    EXPECT_EQ(restaurant::ticketRefusal(full, none, restaurant::kKotTicketChecks), std::nullopt)
        << "the KOT window's check passes a ticket without lines";
    std::vector<entry::OrderLine> lines(1);
    lines[0].ITEM = QStringLiteral("TEA");
    lines[0].ICODE = QStringLiteral("7");
    lines[0].QTY = 0;
    lines[0].AMOUNT = 0;
    // With all four boxes empty only the number is named, so the check ends at the first fault and
    // does not gather them.
    EXPECT_EQ(restaurant::ticketRefusal({"", "", "", ""}, lines), "kot No is Empty");
    EXPECT_EQ(restaurant::ticketRefusal({"1", "", "", ""}, lines), "Date is Empty");
    EXPECT_EQ(restaurant::ticketRefusal(full, lines), std::nullopt)
        << "a quantity and an amount of 0 pass";
}

// KOT_VALIDATE of the sale window's older ticket save: the number, the date and the table in
// that order, no waiter; then line by line, a blank row passed over and a tax below 0 made 0.
TEST(TableBillingTemplate, TheOlderTicketCheckRefusesTheFirstBadLineAndClearsANegativeTax)
{
    const restaurant::TicketBoxes full{"1", "15-06-2024", "5", ""};
    // A new ticket starts with one untouched row, not with an empty list. The difference matters,
    // as the check without a third argument refuses an empty list.
    std::vector<entry::OrderLine> blank = restaurant::LINE_RECORDSET_FIELDS();
    ASSERT_EQ(blank.size(), 1u);
    // The lines are passed by reference because the check also writes to them: it sets a negative
    // tax to 0.
    const auto check = [](const restaurant::TicketBoxes& boxes,
                          std::vector<entry::OrderLine>& lines) {
        return restaurant::ticketRefusal(boxes, lines, restaurant::kOlderTicketChecks);
    };
    EXPECT_EQ(check({"", "", "", ""}, blank), "kot No is Empty");
    // The date and the table are both empty here, and only the date is reported.
    EXPECT_EQ(check({"1", "", "", ""}, blank), "Date is Empty") << "the table is not looked at";
    EXPECT_EQ(check({"1", "15-06-2024", "", ""}, blank), "Table  No is Empty");
    EXPECT_EQ(check(full, blank), std::nullopt)
        << "no waiter asked; the one empty row of a new ticket is passed over";
    struct Case {
        const char* code;
        const char* item;
        double qty, rate, amount;
        std::optional<QString> said;
    };
    // Each refused case has a single fault, so the message shows which test caught it. Despite the
    // words "IS EMPTY", the quantity and rate are refused when below 0 and pass at 0. The row with
    // no code and no amount passes even with a quantity and rate of -1, because it is skipped
    // before those tests.
    const Case cases[] = {
        {"7", "", 1, 10, 10, QStringLiteral("Item field is empty")},
        {"7", "TEA", -1, 10, 10, QStringLiteral("QTY FIELD IS EMPTY")},
        {"7", "TEA", 1, -10, 10, QStringLiteral("RATE FIELD IS EMPTY")},
        {"7", "TEA", 1, 10, -10, QStringLiteral("TOTal field is empty")},
        {"7", "TEA", 0, 0, 0, std::nullopt},  // a quantity, rate and amount of 0 pass
        {"", "", -1, -1, 0, std::nullopt},    // no code and no amount: passed over
        {"7", "TEA", 1, 10, 10, std::nullopt},
    };
    for (const Case& c : cases) {
        // The second line is left untouched in each case, so a passing case also shows that a
        // blank row after a filled one is no fault.
        std::vector<entry::OrderLine> lines(2);
        lines[0].ICODE = QString::fromLatin1(c.code);
        lines[0].ITEM = QString::fromLatin1(c.item);
        lines[0].QTY = c.qty;
        lines[0].RATE = c.rate;
        lines[0].AMOUNT = c.amount;
        lines[0].TAX = -5;
        EXPECT_EQ(check(full, lines), c.said) << c.item << c.qty << c.rate << c.amount;
        // The tax is checked only where the line passed and has a code. Nothing is claimed about
        // the tax of a refused line or of one passed over.
        if (!c.said && *c.code) {
            EXPECT_EQ(lines[0].TAX, 0) << "a tax below 0 counts as 0";
        }
    }
    // The same fault under the default checks gives "Total field is empty", where the older checks
    // say "TOTal field is empty". The two texts differ only in capitals and must not be made one.
    std::vector<entry::OrderLine> negative(1);
    negative[0].ICODE = QStringLiteral("7");
    negative[0].ITEM = QStringLiteral("TEA");
    negative[0].AMOUNT = -10;
    EXPECT_EQ(restaurant::ticketRefusal({"1", "15-06-2024", "5", "Ramu"}, negative),
              "Total field is empty")
        << "the kitchen ticket's own words";
}

// ITEM_CODE_FETCH: takeProduct.
TEST(TableBillingTemplate, AProductByCodeGivesTheLineItsRateTaxAndWholeRupeeAmount)
{
    entry::ProductForLine tea;
    tea.SG_CODE = QStringLiteral("7");
    tea.SG_NAME = QStringLiteral("TEA");
    tea.PRICE = 2.5;
    tea.TAX = 5;
    entry::OrderLine line;
    line.QTY = 3;
    // The amount is worked out from the quantity already in the line, so that has to be set before
    // the product is taken: 3 at 2.50 is 7.50, charged as 8.
    restaurant::takeProduct(line, tea);
    EXPECT_EQ(line.ITEM, "TEA");
    EXPECT_EQ(line.RATE, 2.5);
    EXPECT_EQ(line.TAX, 5);
    EXPECT_EQ(line.AMOUNT, 8) << "7.5 made whole";
    // A product priced 0 is still taken. The line gets rate 0, and 2 at 0 gives an amount of 0.
    entry::ProductForLine unpriced = tea;
    unpriced.PRICE = 0;
    entry::OrderLine other;
    other.QTY = 2;
    restaurant::takeProduct(other, unpriced);
    EXPECT_EQ(other.RATE, 0);
    EXPECT_EQ(other.AMOUNT, 0);
}

// KOT_VALIDATE_WT2 of the older sales-return design: a field never given a value is looked at,
// so the one line a new ticket starts with is refused, where a line the grid added at 0 passes.
TEST(TableBillingTemplate, TheReturnsTicketCheckRefusesTheUntouchedFirstLine)
{
    const restaurant::TicketBoxes full{"1", "15-06-2024", "1", "ALPHA"};
    // The flag marks a line whose unfilled fields count as 0. Without it the same empty line
    // counts as never filled, and these checks refuse it.
    const auto added = [] {
        entry::OrderLine l;
        l.startsAtNought = true;
        return l;
    };
    // The amount is kept from going below 0, so in the case of quantity -1 the quantity is the
    // only fault.
    const auto priced = [](double qty, double tax) {
        entry::OrderLine l;
        l.ICODE = QStringLiteral("7");
        l.ITEM = QStringLiteral("TEA");
        l.QTY = qty;
        l.RATE = 10;
        l.AMOUNT = qty > 0 ? qty * 10 : 0;
        l.TAX = tax;
        return l;
    };
    struct Case {
        const char* name;
        std::vector<entry::OrderLine> lines;
        std::optional<QString> said;
    };
    // The second case puts a good line first, so the check must go on past it to find the
    // untouched one. The third differs from it only in the flag on the empty line, and that alone
    // turns the refusal into a pass.
    const Case cases[] = {
        {"the new ticket's line left as it was", restaurant::LINE_RECORDSET_FIELDS(),
         QStringLiteral("QTY FIELD IS EMPTY")},
        {"a filled line above the untouched one",
         {priced(1, 0), restaurant::LINE_RECORDSET_FIELDS().front()},
         QStringLiteral("QTY FIELD IS EMPTY")},
        {"a line the grid added and nobody filled", {priced(1, 0), added()}, std::nullopt},
        {"quantity 0", {priced(0, 0)}, std::nullopt},
        {"quantity -1", {priced(-1, 0)}, QStringLiteral("QTY FIELD IS EMPTY")},
        {"tax -5", {priced(1, -5)}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<entry::OrderLine> lines = c.lines;
        EXPECT_EQ(restaurant::ticketRefusal(full, lines, restaurant::kReturnTicketChecks), c.said);
        if (!c.said) {
            // For the case of tax -5 this shows the tax was raised to 0 in the list itself; in the
            // other passing cases it was 0 already.
            EXPECT_GE(lines.front().TAX, 0) << "a tax below 0 counts as 0";
        }
    }
    // The untouched line that the return checks refuse passes under the default ones, so the
    // outcome hangs on the set of checks passed in, not on the line.
    std::vector<entry::OrderLine> fresh = restaurant::LINE_RECORDSET_FIELDS();
    EXPECT_EQ(restaurant::ticketRefusal(full, fresh), std::nullopt)
        << "the other ticket checks pass the untouched line over";
}
