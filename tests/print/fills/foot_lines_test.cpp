// The foot lines every invoice family prints under its totals.
#include "print/fills/foot_lines.h"

#include "sale_bill_input.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::print;

namespace {

// A rate of 0 leaves the mark empty; a positive one sets it to "%", which the caption "@ 5 % "
// needs.
entry::SundryRow sundry(const char* name, double amount, const char* type = "Additive",
                        double rate = 0)
{
    entry::SundryRow s;
    s.sun_name = QString::fromLatin1(name);
    s.sun_amt = amount;
    s.sun_type = QString::fromLatin1(type);
    s.sun_per = rate;
    s.mark = rate > 0 ? QStringLiteral("%") : QString();
    return s;
}

// Only NETTOT of the sample bill is replaced and its other totals stay as they were, so the
// expected lines follow from the net given here.
PrintInput billWithNet(double net)
{
    PrintInput in = test::saleBill();
    in.doc.totals.NETTOT = net;
    return in;
}

QStringList captions(const std::vector<FootLine>& lines)
{
    QStringList out;
    for (const FootLine& l : lines)
        out << l.caption;
    return out;
}

}  // namespace

TEST(FootLines, ABillWithoutSundriesHasTheRoundOffFirstAndTheNetSecond)
{
    const std::vector<FootLine> lines = footLines(billWithNet(200));
    ASSERT_EQ(lines.size(), 2u);
    // A net already in whole rupees still gets its round off line, with the minus caption and
    // ".00" without a leading zero.
    EXPECT_EQ(lines[0], (FootLine{"Round off (-)", ".00"}));
    EXPECT_EQ(lines[1], (FootLine{"NET AMOUNT", "200.00"}));
    EXPECT_FALSE(SUNDBOOLEAN(billWithNet(200)));
}

TEST(FootLines, TheRoundOffComesFromTheNetAndAgreesWithTheWholeRupees)
{
    // The caption's sign says what was done to the net: 1234.56 goes up to 1,235.00, so .44 is
    // added, while 1234.23 drops .23. Exactly .50 goes up, and -12.30 gains .30 to become -12.00.
    // The paise column itself carries no sign.
    const struct {
        double net;
        const char* caption;
        const char* paise;
        const char* shown;
    } cases[] = {
        {1234.00, "Round off (-)", ".00", "1,234.00"},
        {1234.56, "Round off (+)", ".44", "1,235.00"},
        {1234.95, "Round off (+)", ".05", "1,235.00"},
        {1234.23, "Round off (-)", ".23", "1,234.00"},
        {1234.50, "Round off (+)", ".50", "1,235.00"},
        {1234.49, "Round off (-)", ".49", "1,234.00"},
        {-12.30, "Round off (+)", ".30", "-12.00"},
    };
    for (const auto& c : cases) {
        const std::vector<FootLine> lines = footLines(billWithNet(c.net));
        EXPECT_EQ(lines[0], (FootLine{c.caption, c.paise})) << c.net;
        EXPECT_EQ(lines[1].value, QString::fromLatin1(c.shown)) << c.net;
    }
}

TEST(FootLines, EverySundryComesFirstAndTheClosingLinesFollowThem)
{
    for (int count : {1, 9, 10, 30}) {
        PrintInput in = billWithNet(1000);
        for (int i = 0; i < count; ++i)
            in.doc.sundries.push_back(sundry("FREIGHT", 10));
        const std::vector<FootLine> lines = footLines(in);
        // The size must hold before the indexing below. With 30 sundries the last one is at index
        // 29, the round off at 30 and the net at 31.
        ASSERT_EQ(int(lines.size()), count + 2) << count;
        EXPECT_EQ(lines[count - 1].caption, QStringLiteral("Add FREIGHT  ")) << count;
        EXPECT_EQ(lines[count].caption, QStringLiteral("Round off (-)")) << count;
        EXPECT_EQ(lines[count + 1].caption, QStringLiteral("NET AMOUNT")) << count;
        EXPECT_TRUE(SUNDBOOLEAN(in));
    }
}

TEST(FootLines, ASundryReadsItsEffectNameAndRate)
{
    PrintInput in = billWithNet(1000);
    // Case counts in the effect: "Additive" reads Add, while "Substractive" and lower-case
    // "additive" both read less. Spaces around the name are dropped, and a zero rate leaves out
    // the "@" part but keeps the two spaces after the name.
    in.doc.sundries = {sundry("FREIGHT", 50, "Additive", 5),
                       sundry("SCHEME", 1234.5, "Substractive"),
                       sundry("PACKING", 2.5, "additive", 2.5), sundry(" LOADING ", 20)};
    const std::vector<FootLine> lines = footLines(in);
    EXPECT_EQ(lines[0], (FootLine{"Add FREIGHT  @ 5 % ", "50.00"}));
    EXPECT_EQ(lines[1], (FootLine{"less SCHEME  ", "1,234.50"}));
    EXPECT_EQ(lines[2], (FootLine{"less PACKING  @ 2.5 % ", "2.50"}));
    EXPECT_EQ(lines[3], (FootLine{"Add LOADING  ", "20.00"}));
}

TEST(FootLines, ThePaymentDuesAndPreviousDuesFollowTheNetWhenSwitchedOn)
{
    // With d_rpt_due_pt on, a zero payment or zero dues still leaves out its line; previous dues
    // print even as 0.00 once D_prv_bal_show is on, which also renames the net. The grand total is
    // the net plus the previous dues, without the payment: 1234 + 500 gives 1,734.00, and 1234 -
    // 300.5 = 933.5 shows in whole rupees as 934.00.
    const struct {
        double d_rpt_due_pt;
        qint16 D_prv_bal_show;
        double paid, dues, previous;
        QStringList captions;
        QStringList values;  // of the lines after the round off
    } cases[] = {
        {1,
         1,
         1000,
         234,
         500,
         {"Round off (-)", "Current Bill Amount", "Payment", "Dues", "Previous Dues",
          "Grand Total"},
         {"1,234.00", " 1000", "234.00", "500.00", "1,734.00"}},
        {1, 0, 0, 1234, 0, {"Round off (-)", "NET AMOUNT", "Dues"}, {"1,234.00", "1,234.00"}},
        {1, 0, 1234, 0, 0, {"Round off (-)", "NET AMOUNT", "Payment"}, {"1,234.00", " 1234"}},
        {0, 0, 1000, 234, 0, {"Round off (-)", "NET AMOUNT"}, {"1,234.00"}},
        {0,
         1,
         0,
         0,
         0,
         {"Round off (-)", "Current Bill Amount", "Previous Dues", "Grand Total"},
         {"1,234.00", "0.00", "1,234.00"}},
        // a party in credit lowers what the bill comes to
        {0,
         1,
         0,
         0,
         -300.5,
         {"Round off (-)", "Current Bill Amount", "Previous Dues", "Grand Total"},
         {"1,234.00", "-300.50", "934.00"}},
    };
    for (const auto& c : cases) {
        PrintInput in = billWithNet(1234);
        in.settings.d_rpt_due_pt = c.d_rpt_due_pt;
        in.settings.D_prv_bal_show = c.D_prv_bal_show;
        in.doc.payment.PAY_TOT_VL = c.paid;
        in.doc.payment.dues = c.dues;
        in.previousDues = c.previous;
        const std::vector<FootLine> lines = footLines(in);
        EXPECT_EQ(captions(lines), c.captions) << c.d_rpt_due_pt << " " << c.D_prv_bal_show;
        QStringList values;
        // Starts at 1 to skip the round off, whose caption is in the table but whose value is not;
        // the six captions of the first row therefore go with five values.
        for (std::size_t i = 1; i < lines.size(); ++i)
            values << lines[i].value;
        EXPECT_EQ(values, c.values) << c.d_rpt_due_pt << " " << c.D_prv_bal_show;
    }
}
