/*
 * Lays bills out on pages and checks where each box lands. A layout is opened and filled, paginate
 * works out a PageDocument from it and the records, and replay sends that document to a
 * RecordingSink, which can be asked what was drawn by page, control and row. The document itself
 * is read for fonts, cut marks and the list of clipped texts. Several tests print the same bill
 * twice with one value changed and compare the two, so that only the shift caused by the change is
 * measured. Positions are in twips from the page's top.
 */
#include "print/engine/paginator.h"
#include "print/engine/fonts.h"
#include "print/engine/layout_json.h"

#include "counter_bill.h"
#include "parsed_layout.h"
#include "recording_sink.h"
#include "ruled_table.h"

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
    LayoutInstance bill = LayoutInstance::open(QStringLiteral("RPTSALES_CU_GST"), nullptr);
    test::fillCounterBill(bill, QStringLiteral("354.00"));
    return bill;
}

// The counter bill with a page footer, as a layout given by its differences.
LayoutInstance counterBillWithPageFooter()
{
    LayoutInstance bill(test::parsedLayout(R"({"name": "FOOTED", "base": "RPTSALES_CU_GST",
        "patch": {"sections": {"page_footer": {"height": 300, "controls": {
            "lblcont": {"kind": "label", "left": 0, "top": 30, "width": 3800, "height": 240,
                        "caption": "Continued", "align": "right"},
            "Line9": {"kind": "line", "left": 45, "top": 0, "width": 3850, "height": 0}}}}}})"));
    test::fillCounterBill(bill, QStringLiteral("354.00"));
    return bill;
}

// Gives the top of the first piece drawn, so for a wrapped text the top of its first line. When
// nothing was drawn it records a failure and returns -1, which lets the caller go on without
// reading from an empty list.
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
    // Three rows of 225 below the 3900 header end at 4575, and 925 more gives 5500. The 925
    // belongs to the filled bill, not to the stored layout, where LBL_NET_C stands at 1450.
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
    // next runs on from page to page, so a row that is lost, repeated or out of order fails at
    // once, and the count of 120 at the end proves that none is missing after the last one drawn.
    int next = 0;
    for (int p = 0; p < pages; ++p) {
        EXPECT_EQ(topOf(s, p, "LBLHD1"), 0) << p;
        EXPECT_EQ(topOf(s, p, "Label14"), 3600) << p;  // column heads
        EXPECT_EQ(topOf(s, p, "lblkot"), 2550) << p;
        EXPECT_EQ(topOf(s, p, "lblcont"), footerTop + 30) << p;
        EXPECT_EQ(topOf(s, p, "Line9"), footerTop) << p;
        // Comparing with p == pages - 1 checks both sides: the totals are drawn on the last page
        // and on none before it.
        EXPECT_EQ(s.drew(p, QStringLiteral("lblnump")), p == pages - 1) << p;
        EXPECT_EQ(s.drew(p, QStringLiteral("LBL_NET_C")), p == pages - 1) << p;
        for (const auto& d : s.pages[p]) {
            // A row draws several boxes; Text2 alone is looked at, so that each row counts once.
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

TEST(BillPagination, ARowThatBreaksThePageStartsANewOneUnderTheHeadingThoughThePaperHasRoom)
{
    RecordSet lines = test::billLines(6);
    // Row 4 is the fifth line, so rows 0 to 3 stay on the first page and rows 4 and 5 go under a
    // new heading.
    lines.breakPageBefore(4);
    lines.breakPageBefore(0);  // the first page holds nothing yet: no empty page before it
    const RecordingSink s = record(counterBill(), lines);
    ASSERT_EQ(s.pages.size(), 2u);
    EXPECT_EQ(s.rowsOn(0), 4);
    EXPECT_EQ(s.rowsOn(1), 2);
    EXPECT_EQ(topOf(s, 1, "LBLHD1"), 0);
    EXPECT_EQ(topOf(s, 1, "Text2", 4), kHeader);
    EXPECT_FALSE(s.drew(0, QStringLiteral("LBL_NET_C"))) << "the totals after the last row";
    EXPECT_TRUE(s.drew(1, QStringLiteral("LBL_NET_C")));
}

TEST(BillPagination, TotalsThatDoNotFitAfterTheLastLineMoveWholeToANewPage)
{
    const LayoutInstance bill = counterBill();
    // Whole rows only, by integer division: a page 16838 high would give (16838 - 3900) / 225 = 57
    // rows and 113 twips left over. What is left is less than one row, too little for a footer
    // whose net amount alone stands 925 down. Line1, only 24 down, might still find room there, so
    // its absence from page 0 shows that the footer moves as a whole.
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
    // The controls that draw nothing have different causes: Label18 is hidden by hand, Line3 loses
    // its width, and Label5 and Image1 are hidden in the stored layout. Line2 and Label20 at the
    // end show that the page was drawn all the same.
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
    // The document is kept, not just replayed, because clipped belongs to it. The entry holds the
    // whole caption, so what was lost on paper can still be told.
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

// A caption too long for its box is cut, but a figure is not: with digits missing it would read as
// another amount. It prints past its box in full and is recorded with overEdge set, once for each
// of the three rows. The commas in 1,23,456.50 also keep it from being taken as a number and
// grouped anew.
TEST(BillPagination, AFigureTooWideForItsColumnPrintsWholeOverTheEdgeAndIsRecorded)
{
    RecordSet lines = test::billLines(3);
    for (int r = 0; r < 3; ++r)
        lines.set(r, QStringLiteral("PR_A_F_S"), QStringLiteral("1,23,456.50"));
    const PageDocument doc = paginate(counterBill(), lines);
    RecordingSink s;
    replay(doc, s);
    for (int row = 0; row < 3; ++row) {
        const auto rate = s.of(0, QStringLiteral("Text5"), row);
        ASSERT_EQ(rate.size(), 1u) << row;
        EXPECT_EQ(rate.front().text, QStringLiteral("1,23,456.50")) << row;
    }
    for (const DrawOp& op : doc.pages[0].ops) {
        const auto* t = std::get_if<TextOp>(&op);
        if (t && t->origin.control == "Text5") {
            EXPECT_FALSE(t->cut) << "a figure is never cut at its box";
        }
    }
    int recorded = 0;
    for (const ClippedText& c : doc.clipped) {
        if (c.control == QLatin1String("Text5")) {
            EXPECT_TRUE(c.overEdge);
            EXPECT_EQ(c.text, QStringLiteral("1,23,456.50"));
            ++recorded;
        }
    }
    EXPECT_EQ(recorded, 3);
}

TEST(BillPagination, AGrowingValueMovesTheWholeRowBelowItCaptionsWithValues)
{
    struct Case {
        const char* layout;
        const char* grows;                                      // the value given three lines
        std::vector<std::pair<const char*, const char*>> rows;  // caption and value below it
        std::vector<const char*> beside;                        // on the grown row: they stay
    };
    const Case cases[] = {
        {"RPTSALES", "lbl_n", {{"Label11", "lbl_ad1"}, {"Label17", "lbl_mob"}}, {"Label2"}},
        {"RPTSALES_CU_GST", "LBL_WTN", {{"Label17", "lbl_mob"}}, {"Label2"}},
    };
    // Long enough for three lines in either layout's box; if the box is widened or the font
    // changed, the check for three pieces below fails first.
    const QString party =
        QStringLiteral("SREE KRISHNA AGENCIES WHOLESALE DEALERS IN PROVISIONS KOTTAYAM");
    for (const Case& c : cases) {
        // Builds the same bill twice, the party's name being the only difference. The captions set
        // here give the rows below something to draw, as an empty text draws nothing and topOf
        // would fail.
        auto filled = [&](bool longName) {
            LayoutInstance bill = LayoutInstance::open(QString::fromLatin1(c.layout), nullptr);
            test::fillCounterBill(bill, QStringLiteral("354.00"));
            bill.setCaption(QString::fromLatin1(c.grows),
                            longName ? party : QStringLiteral("RAJAN P"));
            bill.setCaption(QStringLiteral("Label11"), QStringLiteral("Addr :"));
            bill.setCaption(QStringLiteral("lbl_ad1"), QStringLiteral("MAIN ROAD"));
            bill.setCaption(QStringLiteral("lbl_mob"), QStringLiteral("9447000000"));
            return record(bill, test::billLines(1));
        };
        const RecordingSink plain = filled(false);
        const RecordingSink grown = filled(true);
        ASSERT_EQ(grown.of(0, QString::fromLatin1(c.grows)).size(), 3u) << c.layout;
        const double lineHeight =
            QFontMetricsF(printFont({QStringLiteral("Arial"), 9.75})).height();
        const double grownBy = 3 * lineHeight - 240;
        for (const auto& [caption, value] : c.rows) {
            EXPECT_DOUBLE_EQ(topOf(grown, 0, caption), topOf(grown, 0, value)) << caption;
            EXPECT_DOUBLE_EQ(topOf(grown, 0, caption), topOf(plain, 0, caption) + grownBy)
                << c.layout << " " << caption;
        }
        for (const char* same : c.beside)
            EXPECT_EQ(topOf(grown, 0, same), topOf(plain, 0, same)) << c.layout << " " << same;
    }
}

TEST(RuledTable, ColumnRulesKeepTheirLengthBesideATwoLineItem)
{
    RecordingSink s;
    ASSERT_TRUE(replay(paginate(test::ruledTable(), test::ruledItems()), s));
    ASSERT_EQ(s.pages.size(), 1u);
    ASSERT_EQ(s.of(0, QStringLiteral("Text2"), 1).size(), 2u);  // the two-line item
    // Row 0 starts at 1020, so its rule ends at 1320, where row 1 begins. Row 1's rule ends at
    // 1620 although the row has grown to two lines, and row 2 starts somewhere below that.
    const double rowTop = 720 + 300;
    for (const char* rule : {"Rule0", "Rule1", "Rule2", "Rule3"}) {
        const auto parts = s.of(0, QString::fromLatin1(rule));
        ASSERT_EQ(parts.size(), 3u) << rule;
        EXPECT_EQ(parts[0].box.top(), rowTop) << rule;
        for (int row = 0; row < 3; ++row) {
            const double top = parts[row].box.top();
            const double foot = parts[row].box.bottom();
            // Each row's rule runs from the row's top for its own 300 twips.
            EXPECT_DOUBLE_EQ(top, topOf(s, 0, "Text1", row) - 30) << rule << " " << row;
            EXPECT_DOUBLE_EQ(foot - top, 300) << rule << " " << row;
        }
        EXPECT_DOUBLE_EQ(parts[1].box.top(), parts[0].box.bottom()) << rule;
        // Beside the two-line item the rule breaks: the next row starts below the grown row.
        EXPECT_GT(parts[2].box.top(), parts[1].box.bottom()) << rule;
        EXPECT_DOUBLE_EQ(topOf(s, 0, "LineFoot"), parts[2].box.bottom()) << rule;
    }
}

namespace {

// A small page (3000 twips high, no margins) under a 300-twip page header, and a report footer
// twice the page's height: twenty labels 300 apart from 150 and a rule down its whole height.
Layout tallFooter()
{
    Layout l;
    l.name = QStringLiteral("TALL");
    l.width = 4000;
    l.page = QSize(4000, 3000);
    Section& head = l.section(SectionRole::PageHeader);
    head.height = 300;
    head.controls.push_back({.name = QStringLiteral("HEAD"),
                             .width = 2000,
                             .height = 240,
                             .caption = QStringLiteral("HEAD")});
    Section& foot = l.section(SectionRole::ReportFooter);
    foot.height = 6150;
    // The last label, L20, starts at 150 + 300 * 19 = 5850 and ends at 6090, inside the 6150 of
    // the footer.
    for (int n = 1; n <= 20; ++n)
        foot.controls.push_back({.name = QStringLiteral("L%1").arg(n),
                                 .top = 150 + 300 * (n - 1),
                                 .width = 2000,
                                 .height = 240,
                                 .caption = QStringLiteral("LINE %1").arg(n)});
    foot.controls.push_back(
        {.name = QStringLiteral("Rule"), .kind = ControlKind::Line, .left = 3000, .height = 6150});
    return l;
}

}  // namespace

TEST(BillPagination, AFooterTallerThanAPageCarriesOnUnderThePageHeadersOfTheNext)
{
    // Each page has 2700 below the header. The first ends at 2550 so that L9 stays whole, the
    // second takes 2550 to 5250, where L18 begins, and the third the last 900; the rule's pieces
    // of 2550, 2700 and 900 add up to 6150.
    const Layout l = tallFooter();
    RecordingSink s;
    ASSERT_TRUE(replay(paginate(l, RecordSet()), s));
    ASSERT_EQ(s.pages.size(), 3u);
    // Pairs compare by page first and then by top, so L9 at 300 on the second page comes after L8
    // at 2550 on the first. Page -1 lies before them all.
    std::pair<int, double> last{-1, 0};
    double rule = 0;
    for (int page = 0; page < 3; ++page) {
        EXPECT_EQ(topOf(s, page, "HEAD"), 0) << page;
        for (const auto& d : s.of(page, QStringLiteral("Rule")))
            rule += d.box.height();
    }
    EXPECT_DOUBLE_EQ(rule, 6150) << "the rule runs on in pieces, none of it lost";
    for (int n = 1; n <= 20; ++n) {
        int found = 0;
        for (int page = 0; page < 3; ++page) {
            for (const auto& d : s.of(page, QStringLiteral("L%1").arg(n))) {
                ++found;
                EXPECT_GE(d.box.top(), 300) << n << " stays under the page header";
                EXPECT_LE(d.box.bottom(), 3000) << n << " is never cut by the page's foot";
                const std::pair<int, double> at{page, d.box.top()};
                EXPECT_GT(at, last) << n;
                last = at;
            }
        }
        EXPECT_EQ(found, 1) << n;
    }
    // A line that would cross the page's foot starts the next page: line 9 (2550 to 2790 under
    // the header) does not fit the 2700 left, so the first page ends after line 8.
    EXPECT_TRUE(s.drew(0, QStringLiteral("L8")));
    EXPECT_EQ(topOf(s, 1, "L9"), 300);
}

TEST(BillPagination, AShrinkingColumnPrintsALakhFigureSmallerInsideItsBox)
{
    // The first row gets figures too wide for their columns at full size and the second keeps
    // ordinary ones, so one document shows both. Here a wide figure is set in a font small enough
    // to fit, where the counter bill prints it over the edge.
    LayoutInstance bill = LayoutInstance::open(QStringLiteral("RPTSALES"), nullptr);
    RecordSet lines = test::billLines(2);
    lines.set(0, QStringLiteral("PR_A_F_S"), QStringLiteral("99,99,999.00"));
    lines.set(0, QStringLiteral("AMT_A_F_S"), QStringLiteral("99,99,999.00"));
    const PageDocument doc = paginate(bill, lines);
    for (const char* column : {"Text5", "Text6"}) {
        const Control* c = bill.control(QString::fromLatin1(column));
        ASSERT_TRUE(c);
        std::vector<const TextOp*> drawn;
        for (const DrawOp& op : doc.pages.at(0).ops) {
            const auto* t = std::get_if<TextOp>(&op);
            if (t && t->origin.control == QLatin1String(column))
                drawn.push_back(t);
        }
        ASSERT_EQ(drawn.size(), 2u) << column;
        EXPECT_EQ(drawn[0]->text, QStringLiteral("99,99,999.00")) << column;
        EXPECT_LE(QFontMetricsF(drawn[0]->font).horizontalAdvance(drawn[0]->text), c->width)
            << column << " fits its box";
        EXPECT_LT(drawn[0]->font.pixelSize(), drawn[1]->font.pixelSize()) << column;
        // 165 is 8.25 points at 20 twips to the point.
        EXPECT_EQ(drawn[1]->font.pixelSize(), 165) << column << ": a short figure keeps its size";
    }
    // A figure made to fit is not recorded as clipped.
    for (const ClippedText& c : doc.clipped)
        EXPECT_NE(c.control, QLatin1String("Text5"));
}
