/*
 * Checks the small calculations behind the product entry form, with text in and text or numbers
 * out and no data file. Tables of cases drive the tax split, the opening stock in the alternate
 * unit and the way back from a saved product to the window that asked for it. Where two functions
 * must agree, such as taxSplit with halfRate or the lookup by tag with the lookup by window, one
 * result is compared with the other.
 */
#include "engine/masters/product_figures.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::masters;

TEST(ProductFigures, TheTaxSplitKeepsEveryDigitOfTheRate)
{
    // The rates have more digits than a six-digit default format would keep: half of 17.777777
    // must print as 8.8888885, not 8.88889.
    const struct {
        const char* tax;
        const char* half;
        const char* whole;
    } cases[] = {
        {"12.345678", "6.172839 %", "12.345678 %"},
        {"17.777777", "8.8888885 %", "17.777777 %"},
        {"0.1", "0.05 %", "0.1 %"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tax);
        const TaxSplit s = taxSplit(QString::fromLatin1(c.tax));
        EXPECT_EQ(s.halfLabel, c.half);
        EXPECT_EQ(s.wholeLabel, c.whole);
        // Exact comparison holds here: the expected value parses the same text, and halving a
        // double of this size loses no bits.
        EXPECT_EQ(s.whole, QString::fromLatin1(c.tax).toDouble());
        EXPECT_EQ(s.half, QString::fromLatin1(c.tax).toDouble() / 2);
        EXPECT_EQ(halfRate(s.whole), s.half);
    }
}

TEST(ProductFigures, TaxRateSplitsIntoHalvesForCgstAndSgst)
{
    struct Case {
        const char* tax;
        TaxSplit::State state;
        const char* half;
        const char* whole;
    };
    // A rate of zero or less, or text that does not start with a number, clears the split. A
    // number followed by letters, as in "5abc", gives the separate state Kept. Both leave the
    // labels empty, so the state is the only way for a caller to tell them apart.
    const Case cases[] = {
        {"18", TaxSplit::State::Shown, "9 %", "18 %"},
        {"5", TaxSplit::State::Shown, "2.5 %", "5 %"},
        {"12.5", TaxSplit::State::Shown, "6.25 %", "12.5 %"},
        {"", TaxSplit::State::Cleared, "", ""},
        {"0", TaxSplit::State::Cleared, "", ""},
        {"-5", TaxSplit::State::Cleared, "", ""},
        {"abc", TaxSplit::State::Cleared, "", ""},
        {"5abc", TaxSplit::State::Kept, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tax);
        const TaxSplit s = taxSplit(QString::fromLatin1(c.tax));
        EXPECT_EQ(s.state, c.state);
        EXPECT_EQ(s.halfLabel, c.half);
        EXPECT_EQ(s.wholeLabel, c.whole);
    }
    EXPECT_DOUBLE_EQ(taxSplit("18").half, 9);
    EXPECT_DOUBLE_EQ(taxSplit("18").whole, 18);
    EXPECT_DOUBLE_EQ(halfRate(5), 2.5);
    EXPECT_DOUBLE_EQ(halfRate(0), 0);
    // A negative rate yields 0, not -2, in line with taxSplit, which clears for -5.
    EXPECT_DOUBLE_EQ(halfRate(-4), 0);
}

TEST(ProductFigures, OpeningStockInTheAlternateUnitFollowsTheConversionType)
{
    struct Case {
        const char* unit;
        const char* altUnit;
        const char* factor;
        const char* stock;
        const char* type;
        const char* result;  // nullptr: the box keeps its text
    };
    // The type decides the direction. PCS/BOX means pieces per box and multiplies, 5 x 12 = 60;
    // BOX/PCS divides, 5 / 12 = 0.416666666666667, shown to 15 significant digits. Empty stock
    // counts as 0. Equal units, or a divisor of 0, give no result at all, which differs from a
    // result of "0".
    const Case cases[] = {
        {"BOX", "PCS", "12", "5", "PCS/BOX", "60"},
        {"BOX", "PCS", "12", "5", "BOX/PCS", "0.416666666666667"},
        {"BOX", "PCS", "12", "2", "PCS/BOX", "24"},
        {"BOX", "PCS", "12", "2", "BOX/PCS", "0.166666666666667"},
        {"BOX", "PCS", "12", "", "PCS/BOX", "0"},
        {"BOX", "PCS", "12", "24", "", "2"},  // an empty type divides
        {"BOX", "BOX", "12", "5", "BOX/BOX", nullptr},
        {"BOX", "box", "12", "5", "box/BOX", "60"},  // letter case makes another unit
        {"BOX", "PCS", "0", "5", "BOX/PCS", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(c.unit, c.altUnit, c.factor, c.stock, c.type)
                         .toStdString());
        const std::optional<QString> got =
            alternateOpeningStock(QString::fromLatin1(c.unit), QString::fromLatin1(c.altUnit),
                                  QString::fromLatin1(c.factor), QString::fromLatin1(c.stock),
                                  QString::fromLatin1(c.type));
        // value_or turns a missing result into a readable mismatch; dereferencing an empty
        // optional would be undefined.
        if (c.result)
            EXPECT_EQ(got.value_or("(none)"), c.result);
        else
            EXPECT_FALSE(got.has_value());
    }
    EXPECT_EQ(perMainUnit("BOX", "PCS"), "PCS/BOX");
    EXPECT_EQ(perAlternateUnit("BOX", "PCS"), "BOX/PCS");
}

TEST(ProductFigures, ASavedProductGoesBackToTheEntryWindowItsTagNames)
{
    struct Case {
        const char* tag;
        const char* window;  // nullptr: no window waits
        bool hidesFrame;
    };
    // Two tags may lead to one window, as FRMST_J and STOCK JOURNAL do. The lookup by window below
    // must return the same caller for both, so such tags have to share one caller and not get one
    // each.
    const Case cases[] = {
        {"ORDER", "FRMNKOT", false},
        {"WARRANTY", "FRMNKOT_WR", false},
        {"SALES", "FRMNKOTO", true},
        {"PURCHASE", "FRMPUR2", true},
        {"FRMST_J", "FRMST_J", true},
        {"STOCK JOURNAL", "FRMST_J", true},
        {"SALES RETURN", "FRMSRR2", true},
        {"PURCHASE RETURN", "FRMPRR2", true},
        {"FRMST_J_OUT", "FRMST_J_OUT", true},
        {"STOCK JOURNAL OUT", "FRMST_J_OUT", true},
        {"RECEIVE", "FRMNKOTR", false},
        {"DEBIT NOTE", "FRMNKOT_DR", false},
        {"CREDIT NOTE", "FRMNKOT_CR", false},
        {"PRODUCT", nullptr, false},
        {"KOT", nullptr, false},
        {"TABLE BILL", nullptr, false},
        {"Sales", nullptr, false},  // compared exactly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const auto caller = productCallerOfTag(QString::fromLatin1(c.tag));
        if (!c.window) {
            EXPECT_FALSE(caller.has_value());
            continue;
        }
        ASSERT_TRUE(caller.has_value());
        // The window is a C string, so its characters are compared; EXPECT_EQ would compare
        // addresses.
        EXPECT_STREQ(productCaller(*caller).window, c.window);
        EXPECT_EQ(productCaller(*caller).hidesProductFrame, c.hidesFrame);
        EXPECT_EQ(productCallerOfWindow(QString::fromLatin1(c.window)), caller)
            << "the window's F3 names the same caller";
    }
    EXPECT_FALSE(productCallerOfWindow("FRMPURN").has_value()) << "an edit window has none";
}
