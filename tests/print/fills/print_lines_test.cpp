// The print line set every invoice layout binds.
#include "print/fills/print_lines.h"
#include "engine/entry/doc_kinds.h"

#include "sale_bill_input.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <utility>

using namespace lekha;
using namespace lekha::print;
using entry::Line;

namespace {

// A blank row holds a null ITEM, and toString() turns that into an empty string, so blank rows
// compare equal to QString() in the expected lists. Tests that must tell null from empty text read
// the value itself.
QString item(const PrintLines& p, int row)
{
    return p.rows.value(row, QStringLiteral("ITEM")).toString();
}

// Reads a cell as printed text. Null and empty both come back empty here, as in item().
QString field(const PrintLines& p, int row, const char* name)
{
    return p.rows.value(row, QString::fromLatin1(name)).toString();
}

// Takes in every row in print order: item pieces, blanks, headings, scheme and serial rows, and
// notes. Comparing the whole list therefore also catches an extra or misplaced row.
QStringList items(const PrintLines& p)
{
    QStringList out;
    for (int r = 0; r < p.rows.rowCount(); ++r)
        out << item(p, r);
    return out;
}

// Starts from a bill with no lines and puts the given ones in, so the rest of the document and the
// settings stay as test::saleBill leaves them.
PrintInput billOf(std::vector<Line> lines)
{
    PrintInput in = test::saleBill(0);
    in.doc.lines = std::move(lines);
    return in;
}

// For tests that need many lines but not their content. They rely on each line giving one counted
// row, so that KP equals the line count where nothing else is added.
PrintInput shortLines(int count)
{
    PrintInput in = test::saleBill(count);
    return in;
}

}  // namespace

TEST(PrintLines, TheExampleBillGivesItsSixRows)
{
    Line bulb = test::stockLine(QStringLiteral("LED BULB 9W"), 10, 100);
    // FREE_QTY and DQTY reach different places: FREE_QTY joins the quantity cell as "10 + 1",
    // while DEALS and DQTY make the "BONUS 10+1" row below the item.
    bulb.FREE_QTY = 1;
    bulb.DEALS = 10;
    bulb.DQTY = 1;
    bulb.BFD_SCHEME = 100;
    bulb.P_SL_NO = true;
    bulb.serials = {QStringLiteral("A1"), QStringLiteral("A2")};
    Line sw = test::stockLine(QStringLiteral("SWITCH"), 2, 30);
    // QTY_SIN marks the line as a return. The quantity stays positive in the document and gets its
    // minus sign in print, so 2 becomes "-2".
    sw.QTY_SIN = true;
    sw.FREE_QTY = 1;
    PrintInput in = billOf({bulb, sw});
    // The longest name has 11 characters, below the row width of 20, and the few counted rows stay
    // below the page change at 30. Neither wrapping nor a continuation row disturbs the six rows.
    in.settings.DLIPID = 20;
    in.settings.D_PG_CH = 30;
    in.doc.notes.lines[0] = QStringLiteral("THANK YOU");
    const PrintLines p = PRINTDATA(in);
    EXPECT_EQ(
        items(p),
        QStringList({QStringLiteral("LED BULB 9W"), QStringLiteral("PRICE = Rs.100 BONUS 10+1"),
                     QStringLiteral("SERIAL NO :  A1, A2"), QStringLiteral("----LESS RETURN----"),
                     QStringLiteral("SWITCH"), QStringLiteral("THANK YOU")}));
    EXPECT_EQ(field(p, 0, "QTY"), QStringLiteral("10 + 1"));
    EXPECT_EQ(field(p, 4, "QTY"), QStringLiteral("-2")) << "a return shows no free quantity";
    // Of the six rows, the two names, the scheme row and the serial row count. The return heading
    // and the note do not, which leaves 6 - 2 = 4.
    EXPECT_EQ(p.KP, 4);
}

// An empty ITEM ends the item rows, so TEA behind it is not printed either. The notes are still
// added, with unset ones skipped rather than printed as blanks.
TEST(PrintLines, AFirstLineWithoutAnItemLeavesOnlyTheNoteRows)
{
    Line empty;
    PrintInput in = billOf({empty, test::stockLine(QStringLiteral("TEA"), 1, 10)});
    in.doc.notes.lines[0] = QStringLiteral("FIRST NOTE");
    in.doc.notes.lines[2] = QStringLiteral("THIRD NOTE");
    // A note of spaces is not empty and keeps its row, so trimming notes before the test for
    // emptiness would lose it.
    in.doc.notes.lines[5] = QStringLiteral("   ");
    const PrintLines p = PRINTDATA(in);
    EXPECT_EQ(items(p), QStringList({QStringLiteral("FIRST NOTE"), QStringLiteral("THIRD NOTE"),
                                     QStringLiteral("   ")}));
    EXPECT_EQ(p.KP, 0);

    in.doc.notes.clear();
    EXPECT_EQ(PRINTDATA(in).rows.rowCount(), 0);
}

// A name longer than DLIPID is cut into pieces of that width, with a blank row in front, and the
// blank counts in KP. With 45 characters at width 20 the pieces are 20, 20 and 5, so KP is 1 + 3 =
// 4. A name of exactly the width stays whole, and a width of zero or less turns splitting off.
TEST(PrintLines, ALongNameIsABlankRowAndPiecesOfTheRowWidth)
{
    struct Case {
        int length;
        int DLIPID;
        QStringList pieces;  // the rows, the blank first
        int KP;
    };
    const QString name = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmno");
    const Case cases[] = {
        {20, 20, {name.left(20)}, 1},
        {21, 20, {QString(), name.left(20), name.mid(20, 1)}, 3},
        {45, 20, {QString(), name.left(20), name.mid(20, 20), name.mid(40, 5)}, 4},
        {45, 0, {name.left(45)}, 1},
        {45, -3, {name.left(45)}, 1},
    };
    for (const Case& c : cases) {
        PrintInput in = billOf({test::stockLine(name.left(c.length), 3, 10)});
        in.settings.DLIPID = c.DLIPID;
        const PrintLines p = PRINTDATA(in);
        EXPECT_EQ(items(p), c.pieces) << c.length << " " << c.DLIPID;
        EXPECT_EQ(p.KP, c.KP) << c.length << " " << c.DLIPID;
        // A split name has its blank at row 0, so the row that carries the figures moves to row 1.
        const int first = c.pieces.size() > 1 ? 1 : 0;
        EXPECT_EQ(field(p, first, "QTY"), QStringLiteral("3")) << "the first piece is the item row";
        if (first == 1) {
            EXPECT_TRUE(p.rows.value(0, QStringLiteral("QTY")).isNull()) << "the blank row";
            EXPECT_TRUE(p.rows.value(2, QStringLiteral("QTY")).isNull()) << "a further piece";
        }
    }
}

TEST(PrintLines, PageBreaksComeAtThePageChangeLineAndMoveOnByTheirRows)
{
    struct Case {
        int lines;
        int D_PG_CH;
        int D_PG_BT_AD;
        std::vector<int> breaksBefore;  // the lines (1-based) a continuation row precedes
        // The continuation row is itself one of the D_PG_BT_AD rows, so a value of 3 leaves 2
        // blanks and a value of 1 leaves none.
        int blanksEach;
    };
    const Case cases[] = {
        {10, 10, 3, {}, 2},       {11, 10, 3, {11}, 2}, {14, 10, 3, {11, 14}, 2},
        {12, 10, 1, {11, 12}, 0}, {14, 10, 0, {}, 0},   {14, 10, -2, {}, 0},
        {3, 0, 5, {1}, 4},
    };
    for (const Case& c : cases) {
        PrintInput in = shortLines(c.lines);
        in.settings.D_PG_CH = c.D_PG_CH;
        in.settings.D_PG_BT_AD = c.D_PG_BT_AD;
        const PrintLines p = PRINTDATA(in);
        std::vector<int> breaks;
        for (int r = 0; r < p.rows.rowCount(); ++r) {
            if (item(p, r) != QLatin1String(kContinued))
                continue;
            for (int b = 1; b <= c.blanksEach; ++b)
                EXPECT_TRUE(p.rows.value(r + b, QStringLiteral("ITEM")).isNull());
            // Steps over the continuation row and its blanks to the item row, whose SL is the
            // 1-based line number that the expected list holds.
            const int next = r + c.blanksEach + 1;
            breaks.push_back(p.rows.value(next, QStringLiteral("SL")).toInt());
        }
        EXPECT_EQ(breaks, c.breaksBefore) << c.lines << " " << c.D_PG_CH << " " << c.D_PG_BT_AD;
        EXPECT_EQ(p.KP, c.lines) << "page-break rows are not counted";
    }
}

// The lines keep their order and the heading goes before the first return. RICE, which is sold,
// still prints between the two returns, so the rows are TEA, heading, SOAP, RICE, OIL and the
// second return is row 4.
TEST(PrintLines, ReturnedLinesShareOneHeading)
{
    Line a = test::stockLine(QStringLiteral("TEA"), 1, 10);
    Line b = test::stockLine(QStringLiteral("SOAP"), 2, 10);
    Line c = test::stockLine(QStringLiteral("OIL"), 3, 10);
    b.QTY_SIN = c.QTY_SIN = true;
    const PrintLines p =
        PRINTDATA(billOf({a, b, test::stockLine(QStringLiteral("RICE"), 1, 5), c}));
    EXPECT_EQ(items(p).count(QLatin1String(kReturnHeading)), 1);
    EXPECT_EQ(item(p, 1), QLatin1String(kReturnHeading));
    EXPECT_EQ(field(p, 4, "QTY"), QStringLiteral("-3"));
}

// The free quantity is rounded before it is compared with zero. A DQTY of 0.5 must give no row
// while 0.6 gives one, so rounding halves upwards would break this. DEALS of 0 also suppresses the
// row, whatever the free quantity.
TEST(PrintLines, ASchemeRowNeedsDealsAndAFreeQuantityThatRoundsAboveNothing)
{
    struct Case {
        double deals, dqty;
        bool row;
    };
    const Case cases[] = {{10, 0.4, false}, {10, 0.5, false}, {10, 0.6, true},
                          {10, 1.5, true},  {0, 1, false},    {10, 0, false}};
    for (const Case& c : cases) {
        Line l = test::stockLine(QStringLiteral("TEA"), 5, 100);
        l.DEALS = c.deals;
        l.DQTY = c.dqty;
        l.BFD_SCHEME = 100;
        const PrintLines p = PRINTDATA(billOf({l}));
        EXPECT_EQ(p.rows.rowCount(), c.row ? 2 : 1) << c.deals << "+" << c.dqty;
        EXPECT_EQ(p.KP, c.row ? 2 : 1);
    }
}

// Both "N" and an empty type count as non-stock, while a lower-case "y" counts as stock. The
// amount still prints, since a service is billed without a quantity.
TEST(PrintLines, ANonStockLineShowsNoQuantityUnitRateOrDiscount)
{
    for (const char* type : {"N", ""}) {
        Line l = test::stockLine(QStringLiteral("SERVICE CHARGE FOR FITTING"), 1, 250);
        l.d_pd_ty = QString::fromLatin1(type);
        l.SDISP = 5;
        l.DEALS = 10;
        l.DQTY = 1;
        PrintInput in = billOf({l});
        // The 26-character name is split at width 10, which puts the blank at row 0 and the
        // figures at row 1. This shows that the emptied columns hold on a wrapped line too.
        in.settings.DLIPID = 10;
        const PrintLines p = PRINTDATA(in);
        ASSERT_GE(p.rows.rowCount(), 2);
        for (const char* f : {"QTY", "IST_UNIT", "PR_A_F_S", "SDISP", "RATE"}) {
            // Comparing the QVariant is stricter than field(): an invalid value would give the
            // same empty text through toString() but is not equal to an empty string here.
            EXPECT_EQ(p.rows.value(1, QString::fromLatin1(f)), QVariant(QStringLiteral("")))
                << f << " of type '" << type << "'";
        }
        EXPECT_EQ(field(p, 1, "AMT_A_F_S"), QStringLiteral("250.00"));
    }
    Line stock = test::stockLine(QStringLiteral("TEA"), 1, 250);
    stock.d_pd_ty = QStringLiteral("y");
    EXPECT_EQ(field(PRINTDATA(billOf({stock})), 0, "QTY"), QStringLiteral("1"));
}

// Nine serials make rows of 4, 4 and 1. The heading stands on the first row, later rows start with
// a space, and no row ends in a comma. Each serial row counts in KP, so nine serials give 1 + 3 =
// 4.
TEST(PrintLines, SerialNumbersGoFourToARowUnderTheHeading)
{
    struct Case {
        int serials;
        QStringList rows;
    };
    const Case cases[] = {
        {4, {QStringLiteral("SERIAL NO :  S1, S2, S3, S4")}},
        {5, {QStringLiteral("SERIAL NO :  S1, S2, S3, S4"), QStringLiteral(" S5")}},
        {9,
         {QStringLiteral("SERIAL NO :  S1, S2, S3, S4"), QStringLiteral(" S5, S6, S7, S8"),
          QStringLiteral(" S9")}},
    };
    for (const Case& c : cases) {
        Line l = test::stockLine(QStringLiteral("MOBILE PHONE"), c.serials, 9000);
        l.P_SL_NO = true;
        for (int i = 1; i <= c.serials; ++i)
            l.serials << QStringLiteral("S%1").arg(i);
        const PrintLines p = PRINTDATA(billOf({l}));
        EXPECT_EQ(items(p).mid(1), c.rows) << c.serials;
        EXPECT_EQ(p.KP, 1 + c.rows.size());
    }
}

TEST(PrintLines, AmountsComeAsShownAndCodesAsTyped)
{
    // The amount is 2 x 61,725.25 = 123,450.50, large enough to show the Indian grouping
    // 1,23,450.50.
    Line l = test::stockLine(QStringLiteral("TEA"), 2, 61725.25);
    l.HSN_CODE = QStringLiteral("0902");
    l.BATCH = QStringLiteral("0012");
    l.EXP_DT = QStringLiteral("03/2026");
    l.UNIT_2ND = QStringLiteral("BOX");
    l.QTY_2ND = 0.5;
    l.RAFD_2ND_UN = 120.5;
    l.TAXP = l.IGST_RATE = 5;
    l.CGST_RATE = l.SGST_RATE = 2.5;
    l.CGST_AMOUNT = l.SGST_AMOUNT = 1543.13;
    // A zero MRP prints as an empty cell, not as 0.00.
    l.MRP = 0;
    const PrintLines p = PRINTDATA(billOf({l}));
    EXPECT_EQ(field(p, 0, "AMT_A_F_S"), QStringLiteral("1,23,450.50"));
    EXPECT_EQ(field(p, 0, "AMOUNT"), QStringLiteral("1,23,450.50"));
    EXPECT_EQ(field(p, 0, "PR_A_F_S"), QStringLiteral("61,725.25"));
    EXPECT_EQ(field(p, 0, "RATE"), QStringLiteral("61,725.25"));
    EXPECT_EQ(field(p, 0, "CGST_AMOUNT"), QStringLiteral("1,543.13"));
    EXPECT_EQ(field(p, 0, "CGST_RATE"), QStringLiteral("2.5"));
    EXPECT_EQ(field(p, 0, "QTY_DETAILS"), QStringLiteral("0.5 BOX @  Rs.120.5/="));
    EXPECT_EQ(field(p, 0, "MRP"), QString());
    EXPECT_EQ(field(p, 0, "SL"), QStringLiteral("1"));
    // These columns must be of kind Code so that they are kept as typed text. Read as a number,
    // "0902" would lose its leading zero.
    for (const char* code : {"ICODE", "HSN_CODE", "BATCH", "EXP_DT", "MFG_DT"}) {
        const int f = p.rows.fieldIndex(QString::fromLatin1(code));
        ASSERT_GE(f, 0) << code;
        EXPECT_EQ(p.rows.kind(f), RecordSet::FieldKind::Code) << code;
    }
    EXPECT_EQ(field(p, 0, "HSN_CODE"), QStringLiteral("0902"));

    // When the second unit is the same as the first, there is nothing to add and the cell stays
    // null.
    l.UNIT_2ND = l.IST_UNIT;
    EXPECT_TRUE(PRINTDATA(billOf({l})).rows.value(0, QStringLiteral("QTY_DETAILS")).isNull());
    l.UNIT_2ND = QStringLiteral("BOX");
    // Without a second-unit rate the quantity and unit still print, and the "@  Rs." part is
    // dropped.
    l.RAFD_2ND_UN = 0;
    EXPECT_EQ(field(PRINTDATA(billOf({l})), 0, "QTY_DETAILS"), QStringLiteral("0.5 BOX"));
}

// Unlike the amount columns, this one has no grouping and no fixed decimals: 125000 stays
// "125000", and zero prints as "0" rather than empty.
TEST(PrintLines, TheDiscountAmountIsItsPlainNumber)
{
    for (const auto& [discount, text] :
         {std::pair{20.0, "20"}, {12.5, "12.5"}, {0.0, "0"}, {125000.0, "125000"}}) {
        Line l = test::stockLine(QStringLiteral("TEA"), 1, 200000);
        l.DIS_AMT = discount;
        EXPECT_EQ(field(PRINTDATA(billOf({l})), 0, "DIS_AMT"), QString::fromLatin1(text))
            << discount;
    }
}

TEST(PrintLines, EveryKindWritesTheSchemePriceAndTheSecondUnitRateAsPlainNumbers)
{
    const struct {
        double price, rate;
        const char* scheme;
        const char* units;
    } cases[] = {
        {100, 120, "PRICE = Rs.100 BONUS 10+1", "2 BOX @  Rs.120/="},
        {99.5, 12.5, "PRICE = Rs.99.5 BONUS 10+1", "2 BOX @  Rs.12.5/="},
        {1250, 1234.56, "PRICE = Rs.1250 BONUS 10+1", "2 BOX @  Rs.1234.56/="},
    };
    for (const entry::DocKind* kind :
         {&entry::kSaleKind, &entry::kPurchaseKind, &entry::kSalesReturnKind,
          &entry::kPurchaseReturnKind, &entry::kStockInKind, &entry::kStockOutKind}) {
        for (const auto& c : cases) {
            Line l = test::stockLine(QStringLiteral("TEA"), 5, 100);
            l.DEALS = 10;
            l.DQTY = 1;
            l.BFD_SCHEME = c.price;
            l.UNIT_2ND = QStringLiteral("BOX");
            l.QTY_2ND = 2;
            l.RAFD_2ND_UN = c.rate;
            PrintInput in = billOf({l});
            in.kind = kind;
            const PrintLines p = PRINTDATA(in);
            const std::string name = entry::kindLineTable(*kind);
            // The purchase's, the purchase return's and the breakage entry's line sets leave out
            // a text longer than its 20 characters.
            const QString units = QString::fromLatin1(c.units);
            // Of the three texts, "2 BOX @  Rs.1234.56/=" is the one over the limit, with 21
            // characters. It is left out whole, not cut to 20.
            const bool left = (kind == &entry::kPurchaseKind ||
                               kind == &entry::kPurchaseReturnKind ||
                               kind == &entry::kStockOutKind) &&
                              units.size() > 20;
            EXPECT_EQ(field(p, 0, "QTY_DETAILS"), left ? QString() : units) << name;
            // The purchase prints no scheme row, so its line set has nothing to compare here.
            // Which kinds have the row is checked in EachKindsLineSetHoldsTheRowsItsOwnPrintAdds.
            if (p.rows.rowCount() > 1) {  // the kinds that print a scheme row
                EXPECT_EQ(item(p, 1), QString::fromLatin1(c.scheme)) << name;
            }
        }
    }
}

// The name decides how many rows there are, even though the code is what prints. Its 24 characters
// at width 10 make three pieces, so "P-77" appears three times below the blank row, although the
// code would fit in one.
TEST(PrintLines, TheItemCodePrintsInPlaceOfTheNameOnEveryPiece)
{
    Line l = test::stockLine(QStringLiteral("A NAME OF TWENTY FIVE CH"), 1, 10);
    l.ICODE = QStringLiteral("P-77");
    PrintInput in = billOf({l});
    in.settings.DLIPID = 10;
    in.settings.D_ITEM_CODE_PRINT = 1;
    EXPECT_EQ(items(PRINTDATA(in)), QStringList({QString(), QStringLiteral("P-77"),
                                                 QStringLiteral("P-77"), QStringLiteral("P-77")}));
}

// The return heading, the row count and the page change line must start afresh on each call. If
// the mark for a heading already printed outlived a call, the second build would come out one row
// short.
TEST(PrintLines, BuildingTheSameBillTwiceGivesTheSameRows)
{
    PrintInput in = shortLines(40);
    in.doc.lines[3].QTY_SIN = true;
    in.settings.D_PG_CH = 10;
    const PrintLines first = PRINTDATA(in);
    const PrintLines second = PRINTDATA(in);
    ASSERT_EQ(first.rows.rowCount(), second.rows.rowCount());
    EXPECT_EQ(first.KP, second.KP);
    for (int r = 0; r < first.rows.rowCount(); ++r) {
        for (int f = 0; f < first.rows.fieldCount(); ++f)
            EXPECT_EQ(first.rows.value(r, f), second.rows.value(r, f)) << r << " " << f;
    }
    EXPECT_EQ(items(first).count(QLatin1String(kReturnHeading)), 1);
}

// A bill at the line limit must still have room for rows after its items. With page breaks off, KP
// equals the line limit and the last note slot gives the last row.
TEST(PrintLines, ABillThatFillsEveryLineStillGetsItsNotes)
{
    PrintInput in = shortLines(entry::Document::kMaxLines);
    in.settings.D_PG_BT_AD = 0;
    in.doc.notes.lines[9] = QStringLiteral("LAST NOTE");
    const PrintLines p = PRINTDATA(in);
    EXPECT_EQ(p.KP, entry::Document::kMaxLines);
    EXPECT_EQ(item(p, p.rows.rowCount() - 1), QStringLiteral("LAST NOTE"));
}

// What each kind's line set holds beyond the item rows, with the item codes printed, the page
// changing after the first counted row and a deal and two serial numbers on the last line. The
// purchase's has the item rows alone, each by its name: no continuation row (its long bill runs
// on), no deal row, no serial rows. The others mark the page change with the continuation row
// and a blank row and follow the line with its deal row and serial row; the sale and the two
// returns print the item codes, the stock journal in and the breakage entry the names.
TEST(PrintLines, EachKindsLineSetHoldsTheRowsItsOwnPrintAdds)
{
    Line bulb = test::stockLine(QStringLiteral("LED BULB 9W"), 10, 100);
    bulb.DEALS = 10;
    bulb.DQTY = 1;
    bulb.BFD_SCHEME = 100;
    bulb.P_SL_NO = true;
    bulb.serials = {QStringLiteral("A1"), QStringLiteral("A2")};
    const QString cont = QStringLiteral("Cont.... on next page");
    const QString deal = QStringLiteral("PRICE = Rs.100 BONUS 10+1");
    // The other kinds that print serials head the row with "SL", where the sale writes "SERIAL NO
    // :".
    const QString sl = QStringLiteral("SL  A1, A2");
    // C3, C4 and C11 stand where byName has TEA, SALT and LED BULB 9W. The sale's and returns'
    // lists share these rows and differ in the serial row added to them.
    const QStringList byCode{QStringLiteral("C3"),  cont, QString(), QStringLiteral("C4"),
                             QStringLiteral("C11"), deal};
    const QStringList byName{QStringLiteral("TEA"),         cont, QString(), QStringLiteral("SALT"),
                             QStringLiteral("LED BULB 9W"), deal, sl};
    const struct {
        const entry::DocKind* kind;
        QStringList rows;
    } cases[] = {
        {&entry::kSaleKind, byCode + QStringList{QStringLiteral("SERIAL NO :  A1, A2")}},
        {&entry::kPurchaseKind,
         {QStringLiteral("TEA"), QStringLiteral("SALT"), QStringLiteral("LED BULB 9W")}},
        {&entry::kSalesReturnKind, byCode + QStringList{sl}},
        {&entry::kPurchaseReturnKind, byCode + QStringList{sl}},
        {&entry::kStockInKind, byName},
        {&entry::kStockOutKind, byName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(entry::kindLineTable(*c.kind));
        PrintInput in = billOf({test::stockLine(QStringLiteral("TEA"), 1, 10),
                                test::stockLine(QStringLiteral("SALT"), 1, 10), bulb});
        in.kind = c.kind;
        // The setting is on for every kind, so the names expected for the purchase, the stock
        // journal in and the breakage entry show that their line sets do not follow it.
        in.settings.D_ITEM_CODE_PRINT = 1;
        // TEA fills the first counted row, so the break comes before SALT, and the change line
        // moves from 1 to 1 + 2 = 3. Only two rows are counted when the bulb's turn comes, so
        // there is no second break.
        in.settings.D_PG_CH = 1;
        in.settings.D_PG_BT_AD = 2;
        in.settings.dbDl = 100;
        EXPECT_EQ(items(PRINTDATA(in)), c.rows);
    }
}
