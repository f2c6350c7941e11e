/*
 * Checks the figures and texts that pass between a document line and the dialogs opened from it.
 * handOver fills the dialogs' boxes and labels from the line, using the conversion that
 * alternateQuantityText also gives. On the way back finishPrice takes the price boxes and
 * writeBatchFields the batch boxes into the line, while saveBatchStock stores the batch in the
 * data file. Settings and session are shared by the whole test program, so the tests that use
 * handOver or finishPrice reset them and leave them reset for the next.
 */
#include "engine/entry/line_dialogs.h"
#include "engine/entry/doc_kinds.h"

#include "engine/entry/trading_kinds.h"
#include "support/own_context.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::dialogs;
using entry::Line;

namespace {

// CNVF_TY tells which way the factor counts. PCS/BOX with 12 means 12 PCS to a BOX, so a quantity
// in BOX is multiplied; with BOX/PCS it is divided.
Line twoUnitLine(const char* convType, double factor, double qty)
{
    Line l;
    l.ITEM = QStringLiteral("PENCIL");
    l.IST_UNIT = QStringLiteral("BOX");
    l.UNIT_2ND = QStringLiteral("PCS");
    l.CNVF_TY = QString::fromLatin1(convType);
    l.CNVF = factor;
    l.QTY = qty;
    return l;
}

}  // namespace

// PCS/BOX multiplies: 3 x 12 = 36. BOX/PCS divides: 8 / 12 gives 0.67, and 3 / 3 gives "1."
// because the divided figure loses its trailing zeros but keeps its point. A factor of 0 gives 0.
// The type is compared exactly, so with a leading blank PCS/BOX is no longer recognised and 3 is
// divided by 12.
TEST(LineDialogs, TheQuantityInTheSecondUnitGoesTheWayTheFactorCounts)
{
    struct Row {
        const char* type;
        double factor, qty;
        const char* shown;
    };
    const Row rows[] = {
        {"PCS/BOX", 12, 3, "36"}, {"BOX/PCS", 12, 8, "0.67"}, {"BOX/PCS", 4, 2, "0.5"},
        {"BOX/PCS", 3, 3, "1."},  {"PCS/BOX", 0, 3, "0"},     {" PCS/BOX", 12, 3, "0.25"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(alternateQuantityText(twoUnitLine(r.type, r.factor, r.qty)),
                  QString::fromLatin1(r.shown))
            << r.type << " " << r.qty;
    // The price turns the same way as the quantity: 5 a piece x 10 = 50, and 24 / 12 = "2.".
    EXPECT_EQ(mainUnitPriceText(twoUnitLine("PCS/BOX", 10, 3), 5, 10), u"50");
    EXPECT_EQ(mainUnitPriceText(twoUnitLine("BOX/PCS", 12, 6), 24, 12), u"2.");
    EXPECT_EQ(mainUnitPriceText(twoUnitLine("BOX/PCS", 12, 6), 6, 12), u"0.5");
    // The factor passed in decides, not the 12 in the line, and a 0 gives 0 instead of a division.
    EXPECT_EQ(mainUnitPriceText(twoUnitLine("BOX/PCS", 12, 6), 6, 0), u"0");
}

TEST(LineDialogs, TheHandOverNamesTheWindowAndFillsTheBoxesFromTheLine)
{
    test::resetSettingsAndSession();
    Line l = twoUnitLine("PCS/BOX", 12, 3);
    l.BFD_RATE = 120;
    l.SDISP = 5;
    l.DEALS = 10;
    l.DQTY = 1;
    // Agrees with the main price: 120 a BOX / 12 = 10 a PCS.
    l.RATE_2ND_UN = 10;
    const HandOver h = handOver(entry::kSaleKind, l, 3);
    EXPECT_EQ(h.TXTPRICE, u"120");
    EXPECT_EQ(h.TXTDIS, u"5");
    EXPECT_EQ(h.TXT_SCH1, u"10");
    EXPECT_EQ(h.TXT_SCH2, u"1");
    EXPECT_EQ(h.LBL1, u"No Of PCS per BOX");
    EXPECT_EQ(h.LBL2, u"Qty. in  PCS");
    EXPECT_EQ(h.LBL3, u"Qty. in BOX = 3");
    EXPECT_EQ(h.LBL4, u"Price/ PCS");
    EXPECT_EQ(h.TXTAQTY, u"36");
    EXPECT_EQ(h.TXTAPR, u"10");
    // An empty optional, not an empty text: a line of two units sends no caption at all.
    EXPECT_FALSE(h.priceCaption) << "the price dialog keeps its caption";
    test::resetSettingsAndSession();
}

// The purchase's alternate-unit dialog quotes the quantity as its item grid shows it; the
// sale's quotes the plain number.
TEST(LineDialogs, ThePurchaseQuotesTheQuantityAsItsGridShowsIt)
{
    struct Row {
        const entry::DocKind& kind;
        double qty;
        const char* quoted;
    };
    // The grid's form has two decimals and grouping, and 12.345 comes out as 12.34, not 12.35. The
    // sale row with the same 1200 shows that the form depends on the kind and not on the line.
    for (const Row& r : {Row{entry::kPurchaseKind, 2, "Qty. in BOX = 2.00"},
                         Row{entry::kPurchaseKind, 1200, "Qty. in BOX = 1,200.00"},
                         Row{entry::kPurchaseKind, 12.345, "Qty. in BOX = 12.34"},
                         Row{entry::kPurchaseKind, 0.5, "Qty. in BOX = 0.50"},
                         Row{entry::kSaleKind, 1200, "Qty. in BOX = 1200"}}) {
        const HandOver h = handOver(r.kind, twoUnitLine("PCS/BOX", 12, r.qty), 1);
        EXPECT_EQ(h.LBL3, QString::fromLatin1(r.quoted))
            << entry::kindWindowName(r.kind) << " " << r.qty;
    }
    test::resetSettingsAndSession();
}

// Both journal kinds convert by the line's own type and factor: 2 x 12 = 24, 30 / 12 = 2.5, 2 / 12
// = 0.17. The main quantity is quoted as a plain number, as in the sale.
TEST(LineDialogs, TheStockJournalsHandOverOwnsTheLineAndLeavesTheSchemeBoxes)
{
    struct Row {
        const entry::DocKind& kind;
        const char* type;
        double qty;
        const char* shown;
    };
    for (const Row& r : {Row{entry::kStockInKind, "PCS/BOX", 2, "24"},
                         Row{entry::kStockInKind, "BOX/PCS", 6, "0.5"},
                         Row{entry::kStockInKind, "BOX/PCS", 30, "2.5"},
                         Row{entry::kStockOutKind, "PCS/BOX", 2, "24"},
                         Row{entry::kStockOutKind, "BOX/PCS", 2, "0.17"}}) {
        test::resetSettingsAndSession();
        Line l = twoUnitLine(r.type, 12, r.qty);
        // A sale would hand this 10 over in TXT_SCH1, so the empty box below is the journal's
        // doing and not that of an empty line.
        l.DEALS = 10;
        const HandOver h = handOver(r.kind, l, 7);
        EXPECT_EQ(h.TXTAQTY, QString::fromLatin1(r.shown)) << r.type << " " << r.qty;
        EXPECT_EQ(h.LBL3, QStringLiteral("Qty. in BOX = ") + QString::number(r.qty));
        EXPECT_EQ(h.TXT_SCH1, u"") << "the journal writes no scheme box";
    }
    test::resetSettingsAndSession();
}

// The purchase finds a single unit only where both units are present and equal to the last
// character. A null matches nothing, not even another null, so a line without units also counts as
// one of two units.
TEST(LineDialogs, ThePurchaseHandOverCountsANullUnitAsASecondUnit)
{
    test::resetSettingsAndSession();
    Line same;
    same.ITEM = QStringLiteral("SOAP");
    same.IST_UNIT = same.UNIT_2ND = QStringLiteral("PCS");
    same.BFD_RATE = 40;
    const HandOver equal = handOver(entry::kPurchaseKind, same, 4);
    EXPECT_FALSE(equal.twoUnits);
    // These boxes belong to the alternate-unit dialog, which a line of one unit does not need; the
    // price box is filled all the same.
    EXPECT_TRUE(equal.TXTCNVF.isEmpty() && equal.LBL1.isEmpty() && equal.TXTAQTY.isEmpty())
        << "the alternate-unit dialog is left untouched";
    EXPECT_EQ(equal.TXTPRICE, u"40");
    EXPECT_EQ(equal.priceCaption, u"Price/ PCS");
    Line noSecond = same;
    noSecond.UNIT_2ND = QString();
    EXPECT_TRUE(handOver(entry::kPurchaseKind, noSecond, 4).twoUnits);
    Line noUnits;
    noUnits.ITEM = QStringLiteral("LOOSE");
    EXPECT_TRUE(handOver(entry::kPurchaseKind, noUnits, 1).twoUnits);
    Line padded = same;
    padded.UNIT_2ND = QStringLiteral("PCS ");
    EXPECT_TRUE(handOver(entry::kPurchaseKind, padded, 1).twoUnits) << "blanks count";
    test::resetSettingsAndSession();
}

// A line of a product that never had units (both Null) is handed over as a line of two units
// where the kind's hand-over counts a missing unit as no match (the purchase, the stock journal
// in, the breakage window); the others compare the units as texts and find them equal.
TEST(LineDialogs, EachKindsHandOverComparesAMissingUnitAsItsWindowDoes)
{
    const struct {
        const char* kind;
        bool missingUnitsDiffer;
    } cases[] = {
        {"sale", false},
        {"purchase", true},
        {"sales return", false},
        {"purchase return", false},
        {"stock journal in", true},
        {"breakage and expiry", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        test::resetSettingsAndSession();
        const entry::DocKind& kind = entry::kinds_test::kindNamed(c.kind);
        Line noUnits;
        noUnits.ITEM = QStringLiteral("LOOSE");
        noUnits.BFD_RATE = 40;
        const HandOver missing = handOver(kind, noUnits, 1);
        EXPECT_EQ(missing.twoUnits, c.missingUnitsDiffer);
        // Caption and twoUnits exclude each other: a line taken to have two units gets no caption,
        // whichever kind hands it over.
        EXPECT_EQ(missing.priceCaption.has_value(), !c.missingUnitsDiffer)
            << "a single-unit line names its unit in the price dialog's caption";
        // The control case: with the same unit present twice every kind finds one unit, so the
        // kinds part ways over missing units alone.
        Line same = noUnits;
        same.IST_UNIT = same.UNIT_2ND = QStringLiteral("PCS");
        EXPECT_FALSE(handOver(kind, same, 1).twoUnits);
    }
    test::resetSettingsAndSession();
}

// With 12 pieces, 10 paid and 2 free, the amount is 10 x 100 = 1000 and a piece costs 1000 / 12 =
// 83.33. The discount of 5 percent is 50, and 950 / 12 = 79.17. The taxable 949.96 agrees with the
// rounded price: 12 x 83.33 = 999.96, less 50.
TEST(LineDialogs, ThePriceDialogPricesTheLineAfresh)
{
    test::resetSettingsAndSession();
    Line l;
    l.ITEM = QStringLiteral("SOAP");
    l.QTY = 12;
    l.TAXP = 18;
    // The result holds something only when the dialog's figures are refused, so false means that
    // the line was priced.
    ASSERT_FALSE(finishPrice(l, QStringLiteral("100"), QStringLiteral("10"), QStringLiteral("2"),
                             QStringLiteral("5"), {.taxableAfterDiscount = true}));
    EXPECT_DOUBLE_EQ(l.DIS_AMT, 50);
    EXPECT_DOUBLE_EQ(l.AFD_RATE, 79.17);
    EXPECT_DOUBLE_EQ(l.PR_A_F_S, 83.33);
    EXPECT_DOUBLE_EQ(l.AMOUNT, 1000);
    EXPECT_DOUBLE_EQ(l.PR_EX_TX_AMT, 949.96);
    // Runs on the line just priced, so the discount amount of 50 has to be cleared and not merely
    // left unset. The grouping comma in the price is dropped.
    ASSERT_FALSE(finishPrice(l, QStringLiteral("1,234.50"), {}, {}, QStringLiteral("0"), {}));
    EXPECT_EQ(l.DIS_AMT, 0) << "no discount, no discount amount";
    EXPECT_EQ(l.BFD_RATE, 1234.5);
    const Line before = l;
    // A discount of 120 is refused before anything is written: the new price 10 does not reach the
    // line either, which keeps its 1234.5.
    EXPECT_TRUE(finishPrice(l, QStringLiteral("10"), {}, {}, QStringLiteral("120"), {}));
    EXPECT_EQ(l, before) << "a refused discount leaves the line";
    test::resetSettingsAndSession();
}

// A stock equal to the re-order level already warns. Expiry is counted in whole months with the
// last one included: November 2026 plus 3 reaches 02/27, so 03/27 is quiet, while a month already
// past, 10/26, warns. An empty or unreadable expiry gives no warning, and with 0 months the
// current month still does.
TEST(LineDialogs, WarningsOfThePickedBatch)
{
    EXPECT_TRUE(nearReorder(8, 10));
    EXPECT_TRUE(nearReorder(10, 10));
    EXPECT_FALSE(nearReorder(12, 10));
    EXPECT_FALSE(nearReorder(0.5, 0)) << "no re-order level, no warning";
    const QDate november(2026, 11, 19);
    for (const char* expiry : {"12/26", "01/27", "02/27", "10/26"})
        EXPECT_TRUE(shortExpiry(QString::fromLatin1(expiry), november, 3)) << expiry;
    for (const char* expiry : {"03/27", "06/27", "", "soon"})
        EXPECT_FALSE(shortExpiry(QString::fromLatin1(expiry), november, 3)) << expiry;
    EXPECT_TRUE(shortExpiry(QStringLiteral("11/26"), november, 0));
    EXPECT_FALSE(shortExpiry(QStringLiteral("12/26"), november, 0));
}

TEST(LineDialogs, TheBatchFieldsGoIntoTheLineWithBlanksForEmptyBoxes)
{
    Line l;
    // A box left empty reaches the text fields as a single blank, not as an empty text, while the
    // sale price is turned into a number.
    writeBatchFields(l, {QStringLiteral("B1"), {}, {}, {}, QStringLiteral("40"), {}});
    EXPECT_EQ(l.BATCH, u"B1");
    EXPECT_EQ(l.EXP_DT, u" ");
    EXPECT_EQ(l.MFG_DT, u" ");
    EXPECT_EQ(l.PACKING, u" ");
    EXPECT_EQ(l.sale_price, 40);
}

// The stock passed in becomes the opening of a batch not yet stored. For a stored batch it is
// ignored, and the stock is worked out again from the opening and the documents.
TEST(LineDialogs, ANewBatchIsStoredWithItsOpeningStockAndAnOldOneIsCountedAgain)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok()) << file.error().toStdString();
    QSqlDatabase db = file.db();
    const BatchFields fresh{QStringLiteral("B9"), QStringLiteral("03/27"), QStringLiteral("01/26"),
                            QStringLiteral("45"), QStringLiteral("40"),    QStringLiteral("10")};
    ASSERT_FALSE(
        saveBatchStock(test::OwnContext().context(), QStringLiteral("SOAP"), fresh, 25, 1, false));
    // Reads the row afresh at each call. Joining with || gives NULL as soon as one part is NULL,
    // so a match also proves that each of these columns was filled.
    auto row = [&file] {
        return file
            .scalar(
                "SELECT OP_BAL || '|' || STOCK || '|' || SALE_PRICE || '|' || MRP || '|' || "
                "PUR || '|' || D_OP_STOCK || '|' || EXPIRY FROM \"4SCHEEMS\" "
                "WHERE SG_NAME = 'SOAP' AND BATCH = 'B9'")
            .toString();
    };
    EXPECT_EQ(row(), u"25.0|25.0|40.0|45.0|0.0|25.0|03/27");
    file.exec("INSERT INTO \"4PUR\" (ITEM, D_batch, QTY, DIT_SL) VALUES ('SOAP', 'B9', 30, 5)");
    BatchFields changed = fresh;
    changed.SALE_PRICE = QStringLiteral("42");
    ASSERT_FALSE(saveBatchStock(test::OwnContext().context(), QStringLiteral("SOAP"), changed, 99,
                                1, false));
    // 25 + 30 + 5 free = 60 in STOCK, while PUR holds the 30 without the free 5. The 99 passed in
    // appears nowhere, but the new sale price 42 is taken.
    EXPECT_EQ(row(), u"25.0|60.0|42.0|45.0|30.0|25.0|03/27")
        << "the typed stock changes nothing of an existing batch";
    // The second save updated the row of the batch and did not add another.
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM \"4SCHEEMS\"").toInt(), 1);
}
