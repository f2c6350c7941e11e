#include "print/engine/paginator.h"
#include "print/engine/fonts.h"
#include "print/engine/layout_json.h"

#include "counter_bill.h"
#include "recording_sink.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

using namespace lekha;
using namespace lekha::print;
using test::RecordingSink;

namespace {

constexpr int kHeader = 3900;  // the counter bill's page header
constexpr int kRow = 225;      // and its detail band

RecordingSink record(const LayoutInstance& bill, const RecordSet& lines)
{
    RecordingSink sink;
    EXPECT_TRUE(replay(paginate(bill, lines), sink));
    return sink;
}

LayoutInstance counterBill()
{
    LayoutInstance bill = LayoutInstance::open(QStringLiteral("RPTSALES_CU_GST"));
    test::fillCounterBill(bill, QStringLiteral("354.00"));
    return bill;
}

// The counter bill with a page footer, as a layout given by its differences.
LayoutInstance counterBillWithPageFooter()
{
    const LoadedLayout l = parseLayout(R"({"name": "FOOTED", "base": "RPTSALES_CU_GST",
        "patch": {"sections": {"page_footer": {"height": 300, "controls": {
            "lblcont": {"kind": "label", "left": 0, "top": 30, "width": 3800, "height": 240,
                        "caption": "Continued", "align": "right"},
            "Line9": {"kind": "line", "left": 45, "top": 0, "width": 3850, "height": 0}}}}}})",
                                       storedLayoutJson);
    EXPECT_TRUE(l.ok()) << l.error.toStdString();
    LayoutInstance bill(l.layout);
    test::fillCounterBill(bill, QStringLiteral("354.00"));
    return bill;
}

double topOf(const RecordingSink& s, int page, const char* control, int row = -2)
{
    const auto drawn = s.of(page, QString::fromLatin1(control), row);
    EXPECT_FALSE(drawn.empty()) << control << " row " << row;
    return drawn.empty() ? -1 : drawn.front().box.top();
}

}  // namespace

TEST(BillPagination, ThreeLinesPrintOnOnePage)
{
    const RecordingSink s = record(counterBill(), test::billLines(3));
    ASSERT_EQ(s.pages.size(), 1u);
    EXPECT_EQ(s.rowsOn(0), 3);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(topOf(s, 0, "Text2", row), kHeader + row * kRow);
    EXPECT_EQ(topOf(s, 0, "LBLHD1"), 0);
    EXPECT_EQ(topOf(s, 0, "LBL_NET_C"), kHeader + 3 * kRow + 925);
    EXPECT_EQ(s.of(0, QStringLiteral("Text4"), 0).front().text, QStringLiteral("2.0"));
    EXPECT_EQ(s.of(0, QStringLiteral("Text5"), 0).front().text, QStringLiteral("50.00"));
}

TEST(BillPagination, ALongBillRepeatsTheHeadingOnEveryPageAndTotalsOnceAtTheEnd)
{
    const LayoutInstance bill = counterBillWithPageFooter();
    const RecordingSink s = record(bill, test::billLines(120));
    const int pages = static_cast<int>(s.pages.size());
    ASSERT_GE(pages, 2);
    const int footerTop = bill.layout().page.height() - 300;
    int next = 0;
    for (int p = 0; p < pages; ++p) {
        EXPECT_EQ(topOf(s, p, "LBLHD1"), 0) << p;
        EXPECT_EQ(topOf(s, p, "Label14"), 3600) << p;  // column heads
        EXPECT_EQ(topOf(s, p, "lblkot"), 2550) << p;
        EXPECT_EQ(topOf(s, p, "lblcont"), footerTop + 30) << p;
        EXPECT_EQ(topOf(s, p, "Line9"), footerTop) << p;
        EXPECT_EQ(s.drew(p, QStringLiteral("lblnump")), p == pages - 1) << p;
        EXPECT_EQ(s.drew(p, QStringLiteral("LBL_NET_C")), p == pages - 1) << p;
        for (const auto& d : s.pages[p]) {
            if (d.origin.section != SectionRole::Detail ||
                d.origin.control != QLatin1String("Text2"))
                continue;
            EXPECT_EQ(d.origin.row, next) << "rows print once, in order";
            EXPECT_LE(d.box.top() + kRow, footerTop) << "no row runs into the page footer";
            ++next;
        }
    }
    EXPECT_EQ(next, 120);
}

TEST(BillPagination, TotalsThatDoNotFitAfterTheLastLineMoveWholeToANewPage)
{
    const LayoutInstance bill = counterBill();
    const int fit = (bill.layout().page.height() - kHeader) / kRow;  // lines on a full page
    const RecordingSink s = record(bill, test::billLines(fit));
    ASSERT_EQ(s.pages.size(), 2u);
    EXPECT_EQ(s.rowsOn(0), fit);
    EXPECT_FALSE(s.drew(0, QStringLiteral("lblnet")));
    EXPECT_FALSE(s.drew(0, QStringLiteral("Line1")));
    EXPECT_EQ(s.rowsOn(1), 0);
    EXPECT_EQ(topOf(s, 1, "LBLHD1"), 0);
    EXPECT_EQ(topOf(s, 1, "Line1"), kHeader + 24);
    EXPECT_EQ(topOf(s, 1, "lblnet"), kHeader + 925);
}

TEST(BillPagination, ALongItemNameGrowsItsLineAndPushesOnlyTheLinesBelowIt)
{
    const QString longName = QStringLiteral("STAINLESS STEEL PRESSURE COOKER FIVE LITRE WITH LID");
    const RecordingSink plain = record(counterBill(), test::billLines(4));
    const RecordingSink grown = record(counterBill(), test::billLines(4, longName, 1));

    const auto nameLines = grown.of(0, QStringLiteral("Text3"), 1);
    ASSERT_EQ(nameLines.size(), 3u);
    const double lineHeight = QFontMetricsF(printFont({QStringLiteral("Arial"), 7.5})).height();
    const double rowTop = kHeader + kRow;
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(nameLines[i].box.top(), rowTop + i * lineHeight);
    const double grownBy = std::max<double>(kRow, 3 * lineHeight) - kRow;
    ASSERT_GT(grownBy, 0);

    // The other boxes of the grown line stay on its first line; nothing above moves.
    for (const char* box : {"Text2", "Text4", "Text5", "Text6"}) {
        EXPECT_EQ(topOf(grown, 0, box, 1), rowTop) << box;
        EXPECT_EQ(topOf(grown, 0, box, 0), topOf(plain, 0, box, 0)) << box;
        for (int row = 2; row < 4; ++row)
            EXPECT_DOUBLE_EQ(topOf(grown, 0, box, row), topOf(plain, 0, box, row) + grownBy);
    }
    EXPECT_DOUBLE_EQ(topOf(grown, 0, "LBL_NET_C"), topOf(plain, 0, "LBL_NET_C") + grownBy);
    EXPECT_EQ(topOf(grown, 0, "LBLHD1"), topOf(plain, 0, "LBLHD1"));
}

TEST(BillPagination, AmountInWordsOnTwoLinesPushesDownOnlyWhatStandsBelowIt)
{
    LayoutInstance oneLine = counterBill();
    oneLine.setCaption(QStringLiteral("lblnump"), QStringLiteral("Rupees Ten only."));
    const RecordingSink plain = record(oneLine, test::billLines(1));
    const RecordingSink wrapped = record(counterBill(), test::billLines(1));

    const auto words = wrapped.of(0, QStringLiteral("lblnump"));
    ASSERT_EQ(words.size(), 2u);
    const double lineHeight =
        QFontMetricsF(printFont({QStringLiteral("Arial"), 9.75, true, true})).height();
    const double grownBy = 2 * lineHeight - 180;  // the box is 180 high
    EXPECT_EQ(words[0].box.top(), topOf(plain, 0, "lblnump"));
    for (const char* below : {"Label18", "LBL_TM1"})
        EXPECT_DOUBLE_EQ(topOf(wrapped, 0, below), topOf(plain, 0, below) + grownBy) << below;
    for (const char* above : {"LBL_NET_C", "lblnet", "Label20", "Line1"})
        EXPECT_EQ(topOf(wrapped, 0, above), topOf(plain, 0, above)) << above;
}

TEST(BillPagination, HiddenControlsEmptyTextsAndPointLinesDrawNothing)
{
    LayoutInstance bill = counterBill();
    bill.setVisible(QStringLiteral("Label18"), false);
    bill.setWidth(QStringLiteral("Line3"), 0);
    const RecordingSink s = record(bill, test::billLines(2));
    for (const char* none : {"Label18", "Label5", "Image1", "Line3", "lbltm", "lbl_mob", "lbldisp",
                             "lbl_tot2_c", "lbl_tot2_v"})
        EXPECT_FALSE(s.drew(0, QString::fromLatin1(none))) << none;
    EXPECT_TRUE(s.drew(0, QStringLiteral("Line2")));
    EXPECT_TRUE(s.drew(0, QStringLiteral("Label20")));
}

TEST(BillPagination, ATextTooLongForAFixedBoxIsCutAtTheBoxAndRecorded)
{
    LayoutInstance bill = counterBill();
    bill.setCaption(QStringLiteral("LBLHD2"),
                    QStringLiteral("DOOR NO 14/233, NEAR THE OLD BUS STAND, MAIN ROAD"));
    const PageDocument doc = paginate(bill, test::billLines(1));
    RecordingSink s;
    replay(doc, s);
    ASSERT_EQ(s.of(0, QStringLiteral("LBLHD2")).size(), 1u);  // one line: the box is 250 high
    const auto cut = std::find_if(doc.clipped.begin(), doc.clipped.end(),
                                  [](const ClippedText& c) { return c.control == "LBLHD2"; });
    ASSERT_NE(cut, doc.clipped.end());
    EXPECT_EQ(cut->page, 0);
    EXPECT_EQ(cut->text, QStringLiteral("DOOR NO 14/233, NEAR THE OLD BUS STAND, MAIN ROAD"));
}

TEST(BillPagination, ABillWithNoLinesStillPrintsItsHeadingAndTotals)
{
    const RecordingSink s = record(counterBill(), test::billLines(0));
    ASSERT_EQ(s.pages.size(), 1u);
    EXPECT_EQ(s.rowsOn(0), 0);
    EXPECT_EQ(topOf(s, 0, "LBL_NET_C"), kHeader + 925);
}
