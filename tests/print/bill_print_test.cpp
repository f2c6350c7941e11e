// Bills as they come out of the PDF: what the reader of the paper sees.
#include "print/engine/paginator.h"
#include "print/engine/pdf_backend.h"
#include "print/engine/png_backend.h"

#include "counter_bill.h"
#include "pdf_words.h"
#include "ruled_table.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace lekha;
using namespace lekha::print;

namespace {

// Lays out bills with paginate and checks the outcome in two ways: the first two tests read the
// printed words back with their positions, the last renders a page and looks at its pixels. Each
// test builds its own layout and records, so they can run in any order.
std::vector<test::PdfWord> printed(const PageDocument& doc)
{
    return test::printedWords(doc);
}

}  // namespace

TEST(BillPrint, ALakhRateOnEveryOneOfFiveHundredLinesPrintsWhole)
{
    LayoutInstance bill = LayoutInstance::open(QStringLiteral("RPTSALES"), nullptr);
    RecordSet lines = test::billLines(500);
    for (int r = 0; r < lines.rowCount(); ++r) {
        lines.set(r, QStringLiteral("QTY"), QStringLiteral("1"));
        lines.set(r, QStringLiteral("PR_A_F_S"), QStringLiteral("1,23,456.50"));
        // Both columns carry the same figure, so each line should print it twice.
        lines.set(r, QStringLiteral("AMT_A_F_S"), QStringLiteral("1,23,456.50"));
    }
    const PageDocument doc = paginate(bill, lines);
    // Makes sure the lines run past a page break, so that later pages are checked too.
    ASSERT_GT(doc.pages.size(), 1u);
    const std::vector<test::PdfWord> words = printed(doc);
    int figures = 0;
    for (const test::PdfWord& w : words) {
        // The rate and the amount columns are too narrow for the figure, which runs over their
        // edges and so may read as one word with its neighbour; it never reads as its first group.
        EXPECT_FALSE(w.text == QLatin1String("1,") || w.text.endsWith(QLatin1String("1,")))
            << w.text.toStdString();
        // Counted inside the word, not compared with it: two figures run together as
        // "1,23,456.501,23,456.50" count as 2.
        figures += w.text.count(QStringLiteral("1,23,456.50"));
    }
    // 500 lines with 2 figures each; a figure cut short or dropped lowers the sum.
    EXPECT_EQ(figures, 1000);
}

TEST(BillPrint, APartyNameOfThreeLinesMovesTheAddressAndMobileRowsWithTheirCaptions)
{
    LayoutInstance bill = LayoutInstance::open(QStringLiteral("RPTSALES"), nullptr);
    // Long enough to wrap; its first and last words mark the top and bottom lines of the name.
    bill.setCaption(
        QStringLiteral("lbl_n"),
        QStringLiteral("SREE KRISHNA AGENCIES WHOLESALE DEALERS IN PROVISIONS KOTTAYAM"));
    bill.setCaption(QStringLiteral("Label11"), QStringLiteral("Addr :"));
    bill.setCaption(QStringLiteral("lbl_ad1"), QStringLiteral("MARKET ROAD"));
    bill.setCaption(QStringLiteral("lbl_mob"), QStringLiteral("9447000000"));
    const std::vector<test::PdfWord> words = printed(paginate(bill, test::billLines(2)));
    const test::PdfWord* name = test::findWord(words, QStringLiteral("SREE"));
    const test::PdfWord* last = test::findWord(words, QStringLiteral("KOTTAYAM"));
    const test::PdfWord* addr = test::findWord(words, QStringLiteral("Addr"));
    const test::PdfWord* road = test::findWord(words, QStringLiteral("MARKET"));
    const test::PdfWord* mob = test::findWord(words, QStringLiteral("Mob"));
    const test::PdfWord* number = test::findWord(words, QStringLiteral("9447000000"));
    // Stops the test here when a word is not found, before the pointers are read below.
    ASSERT_TRUE(name && last && addr && road && mob && number);
    const double line = last->top - name->top;
    // Three lines put two line steps between the first top and the last, hence 2 * 180; a name on
    // two lines would have just one step.
    EXPECT_GT(line, 2 * 180) << "the name takes three lines";
    EXPECT_NEAR(addr->top, road->top, 1);
    // Tops grow down the page: the address row must start below the name's last line, and the
    // mobile row below the address.
    EXPECT_GT(addr->top, last->top);
    EXPECT_NEAR(mob->top, number->top, 1);
    EXPECT_GT(mob->top, addr->top);
}

TEST(BillPrint, TheColumnRulesOfARuledTableBreakBesideATwoLineItem)
{
    const Layout table = test::ruledTable();
    const PageDocument doc = paginate(table, test::ruledItems());
    // An inch is 1440 twips, so 144 dots an inch gives the 10 that every position below is divided
    // by; the two must change together.
    const QImage page = renderPage(doc, 0, 144);  // ten twips a pixel
    ASSERT_FALSE(page.isNull());
    const int top = (720 + 300) / 10;
    // Stays 0 when no line comes from LineFoot, which the assertion below then catches.
    int foot = 0;
    for (const DrawOp& op : doc.pages[0].ops) {
        if (const auto* l = std::get_if<LineOp>(&op); l && l->origin.control == "LineFoot")
            foot = int(l->line.y1()) / 10;
    }
    // 90 / 10 * 3 is 27 and top is 102, so the foot must lie below pixel row 129; this also keeps
    // the scan from being empty.
    ASSERT_GT(foot, top + 90 / 10 * 3);
    for (const int x : {0, 800, 4000, 6000}) {
        const int px = (720 + x) / 10;
        int gaps = 0;
        for (int y = top + 1; y < foot; ++y) {
            // A rule on a pixel boundary may ink either side of it, so a row is a gap only when
            // both pixels are light. For x = 800 these are columns 152 and 151.
            const bool inked = qGray(page.pixel(px, y)) < 160 || qGray(page.pixel(px - 1, y)) < 160;
            gaps += inked ? 0 : 1;
        }
        // The rules keep their length beside the grown row: the paper shows the break.
        EXPECT_GT(gaps, 0) << "rule at " << x;
    }
}
