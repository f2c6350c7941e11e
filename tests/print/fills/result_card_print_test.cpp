// The result card read back from its PDF: the grade-only card by default, the card with marks,
// the exam headings with their maximum marks, the boxes and the term figures.

#include "print/fills/result_card_print.h"

#include "../pdf_words.h"
#include "print/engine/paginator.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::print;
using test::findWord;
using test::missingWords;
using test::printsWord;

namespace {

// One card feeds the tests of both layouts. Its third exam heading is only blanks yet has a
// maximum of 50, and PT2 has a heading without a maximum, so each can be seen missing without the
// other.
ResultCard card()
{
    ResultCard c;
    c.exams = {"  UNIT1 ", "PT2", "   ", "PARTA"};
    c.maxMarks = {"20", "", "50", "300"};
    c.adno = "A12", c.name = "Ravi", c.mname = "Sita", c.fname = "Mohan", c.dbirth = "01/02/2010";
    c.school = "Vidya Mandir";
    c.roll = "7", c.classp = "VIII", c.section = "B";
    c.terms = {"110", "98", "A1", "3", "220", "201", "A2", "4"};
    // Only the first element names std::tuple; the list takes its type from that one and the two
    // braced ones convert to it. HINDI's mark is letters, so marks must pass through as text, not
    // numbers.
    for (auto [subject, mark, grade] :
         {std::tuple{"ENGLISH", "18", "A"}, {"HINDI", "AB", "E"}, {"TOTAL", "18", "B"}}) {
        school::ResultRow row{QString::fromLatin1(subject), {}};
        // Cells not set below hold a blank, so the exams without results print no word in the row.
        row.cells.fill(QStringLiteral(" "));
        row.cell(1) = QString::fromLatin1(mark);
        row.cell(2) = QString::fromLatin1(grade);
        // A mark and its grade sit side by side: cells 1 and 2 for UNIT1, the first exam, and 7
        // and 8 for PARTA, the fourth.
        row.cell(7) = QStringLiteral("277");
        row.cell(8) = QStringLiteral("P");
        c.lines.push_back(row);
    }
    return c;
}

std::vector<test::PdfWord> printed(const ResultCardPrint& p)
{
    EXPECT_FALSE(p.layout.layout().name.isEmpty());
    // The message calls front(), which is sound because a streamed message is evaluated only when
    // the check fails, that is when the list has an entry.
    EXPECT_TRUE(p.layout.skipped().empty()) << p.layout.skipped().front().control.toStdString();
    return test::printedWords(paginate(p.layout, p.records));
}

}  // namespace

TEST(ResultCardPrint, TheGradeOnlyCardShowsGradesUnderTheExamsWithTheirMaximumMarks)
{
    const ResultCardPrint p = fillResultCard(card(), false);
    EXPECT_EQ(p.layout.layout().name, "RPTRESULT4");
    EXPECT_EQ(p.layout.control("CAPL3")->caption, "Fatherr's Name :");
    EXPECT_EQ(p.layout.control("CAPL4")->caption, "Guardian's  Name :");
    const auto words = printed(p);
    // missingWords gives back the words it did not find, so comparing with an empty list names the
    // absent ones on failure. Words such as "SECONDARY" are not in card(); they come with the
    // layout.
    EXPECT_EQ(missingWords(words, {"SECONDARY", "(SESSION:2012-13)", "CERTIFICATION", "Vidya", "Mandir", "A12", "Ravi", "Sita", "Mohan",
                                   "01/02/2010", "VIII", "Subject", "Remarks", "UNIT1", "20", "PT2",
                                   "PARTA", "300", "ENGLISH", "HINDI", "TOTAL", "A", "E", "P",
                                   "110", "98", "A1", "220", "201", "A2", "Sign.", "Guardian"}),
              QStringList());
    // Both ENGLISH and TOTAL hold 18 in the data, so its absence shows that the mark cells are
    // left out.
    EXPECT_FALSE(printsWord(words, "18")) << "no marks on the grade-only card";
    EXPECT_FALSE(printsWord(words, "AB"));
    EXPECT_FALSE(printsWord(words, "50")) << "a blank heading prints no maximum";
    EXPECT_FALSE(printsWord(words, "Gr."));
    const test::PdfWord* english = findWord(words, "ENGLISH");
    const test::PdfWord* hindi = findWord(words, "HINDI");
    // findWord gives a null pointer for an absent word, so the test must stop here before the
    // positions are read.
    ASSERT_TRUE(english && hindi);
    // A smaller top is higher on the page.
    EXPECT_LT(english->top, hindi->top) << "the lines in their saved order";
}

TEST(ResultCardPrint, TheCardWithMarksPrintsEachMarkBesideItsGrade)
{
    const ResultCardPrint p = fillResultCard(card(), true);
    EXPECT_EQ(p.layout.layout().name, "RPTRESULT");
    EXPECT_EQ(p.layout.control("LBLEX1")->caption, "UNIT1 20") << "trimmed, one blank, the maximum";
    EXPECT_EQ(p.layout.control("LBLEX2")->caption, "PT2 ") << "an empty maximum leaves the blank";
    // The blank third heading empties its whole caption, maximum included, and its "Gr." too;
    // heading 9, past the four exams given, is empty as well.
    EXPECT_EQ(p.layout.control("LBLEX3")->caption, "");
    EXPECT_EQ(p.layout.control("LBLG3")->caption, "");
    EXPECT_EQ(p.layout.control("LBLG4")->caption, "Gr.");
    EXPECT_EQ(p.layout.control("LBLEX9")->caption, "");
    const auto words = printed(p);
    EXPECT_EQ(missingWords(words, {"18", "AB", "277", "Gr.", "UNIT1", "Ravi", "Vidya"}),
              QStringList());
    // "Remarks" fails the check only above the ENGLISH row, where a column heading would stand; &&
    // keeps its pointer unread when the word is absent.
    EXPECT_FALSE(printsWord(words, "Remarks") &&
                 findWord(words, "Remarks")->top < findWord(words, "ENGLISH")->top)
        << "no remarks column on the card with marks";
    // 18 is also TOTAL's mark, so the row check below holds only if the search yields ENGLISH's,
    // the row with grade A.
    const test::PdfWord* mark = findWord(words, "18");
    const test::PdfWord* grade = findWord(words, "A");
    ASSERT_TRUE(mark && grade);
    EXPECT_LT(mark->right, grade->left);
    EXPECT_NEAR(mark->top, grade->top, 40);
}

TEST(ResultCardPrint, NoLinesStillPrintsTheHeadingsAndTheTermBlock)
{
    ResultCard c = card();
    // Everything but the lines stays filled, so the headings and term figures are shown not to
    // depend on them.
    c.lines.clear();
    const auto words = printed(fillResultCard(c, false));
    EXPECT_EQ(missingWords(words, {"Subject", "Ravi", "110", "Attendance"}), QStringList());
    EXPECT_FALSE(printsWord(words, "ENGLISH"));
}

TEST(ResultCardPrint, TheSecondSectionPutsEachAreaOnItsRow)
{
    Section2Card c;
    // Every slot gets a text carrying its own number, counted from 1 while the arrays count from
    // 0: names[15] is "Area16". A word found on the page therefore tells which slot it came from.
    for (int m = 1; m <= school::kSection2Areas; ++m) {
        c.names[m - 1] = QStringLiteral("Area%1").arg(m);
        c.grades[m - 1] = QStringLiteral("G%1").arg(m);
        c.indicators[m - 1] = QStringLiteral("Ind%1").arg(m);
    }
    const ResultCardPrint p = fillResultSection2(c);
    const auto words = printed(p);
    EXPECT_EQ(missingWords(words, {"Area1", "G1", "Ind1", "Area5", "Area16", "G16", "Ind16",
                                   "Area27", "G27", "Ind27"}),
              QStringList());
    // These slots were filled above, so their absence is the print's doing and not empty data:
    // area 5 shows its name but not its grade.
    for (const char* hidden : {"G5", "Ind10", "G17", "Ind22", "Area28", "G28", "Ind30"})
        EXPECT_FALSE(printsWord(words, hidden)) << hidden;
    const test::PdfWord* area = findWord(words, "Area16");
    const test::PdfWord* grade = findWord(words, "G16");
    const test::PdfWord* below = findWord(words, "Area18");
    ASSERT_TRUE(area && grade && below);
    EXPECT_NEAR(area->top, grade->top, 40) << "row 16 holds area 16's grade";
    EXPECT_LT(area->top, below->top);
}
