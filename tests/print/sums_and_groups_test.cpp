/*
 * Runs layouts with sum controls and groups through pagination and checks the figures that reach
 * the page. Most tests replay the paginated document into a RecordingSink, which keeps the drawn
 * items page by page with the section, control and record row each came from. Expected page totals
 * are worked out afresh from the rows found on each page, so they hold wherever the pages break.
 * The last test goes through writePdf instead and compares the positions of words read back from
 * the file.
 */
#include "print/engine/layout_json.h"
#include "print/engine/number_format.h"
#include "print/engine/paginator.h"
#include "print/engine/pdf_backend.h"

#include "parsed_layout.h"
#include "pdf_words.h"
#include "recording_sink.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <map>

using namespace lekha;
using namespace lekha::print;
using test::RecordingSink;

namespace {

// A day book of amounts: a page total and the total carried so far at every page's foot, the
// grand total once at the end.
Layout summedList()
{
    // The reach of a sum depends on its section and on "over". PageTotal covers its own page's
    // rows and GrandTotal the whole report, while "over": "report" makes Brought and Carried
    // running totals. Brought, in the page header, stands before the page's rows are added, and
    // Carried, in the footer, after them. Carried spells its field "amount", so the match with
    // AMOUNT must ignore case.
    return test::parsedLayout(R"({"name": "SUMMED", "width": 8000,
        "margins": {"left": 720, "top": 720, "right": 720, "bottom": 720},
        "sections": {
          "page_header": {"height": 400, "controls": [
            {"name": "LBLHD1", "kind": "label", "left": 0, "top": 0, "width": 8000,
             "height": 300, "caption": "DAY BOOK"},
            {"name": "Brought", "kind": "sum", "left": 6000, "top": 0, "width": 2000,
             "height": 300, "align": "right", "field": "AMOUNT", "format": "#,##0.00",
             "over": "report"}]},
          "detail": {"height": 300, "controls": [
            {"name": "Text1", "kind": "text", "left": 0, "top": 0, "width": 3000, "height": 300,
             "field": "PARTY"},
            {"name": "Text2", "kind": "text", "left": 6000, "top": 0, "width": 2000,
             "height": 300, "align": "right", "field": "AMOUNT", "format": "#,##0.00"}]},
          "page_footer": {"height": 600, "controls": [
            {"name": "PageTotal", "kind": "sum", "left": 6000, "top": 0, "width": 2000,
             "height": 300, "align": "right", "field": "AMOUNT", "format": "#,##0.00"},
            {"name": "Carried", "kind": "sum", "left": 6000, "top": 300, "width": 2000,
             "height": 300, "align": "right", "field": "amount", "format": "#,##0.00",
             "over": "report"}]},
          "report_footer": {"height": 300, "controls": [
            {"name": "Label1", "kind": "label", "left": 0, "top": 0, "width": 2000,
             "height": 300, "caption": "TOTAL"},
            {"name": "GrandTotal", "kind": "sum", "left": 6000, "top": 0, "width": 2000,
             "height": 300, "align": "right", "field": "AMOUNT", "format": "#,##0.00"}]}}})");
}

// Amounts as the fills give them: numbers, number texts, figures as printed, and an absent
// value that adds nothing; in paise, so that the totals are exact.
struct Amounts {
    RecordSet records{QStringList{QStringLiteral("PARTY"), QStringLiteral("AMOUNT")}};
    // One entry for each record, at the same index; an absent amount is held as 0.
    std::vector<qint64> paise;
};

// Row i is worth 10025 + 4999 * i paise, and i % 4 picks the form it is stored in. Row 0 holds the
// number 100.25, row 1 the text "150.24", row 2 the formatted "200.23" and row 3 nothing. Row 18
// is the first to reach a thousand, as "1,000.07", so from there the formatted texts also carry
// grouping commas that the sum must read through.
Amounts amounts(int rows)
{
    Amounts a;
    for (int i = 0; i < rows; ++i) {
        const int r = a.records.addRow();
        // The long long factor keeps the product in 64 bits, like the paise totals.
        const qint64 p = 10025 + 4999LL * i;
        a.records.set(r, QStringLiteral("PARTY"), QStringLiteral("PARTY %1").arg(i + 1));
        switch (i % 4) {
            case 0:
                a.records.set(r, QStringLiteral("AMOUNT"), p / 100.0);
                break;
            case 1:
                a.records.set(r, QStringLiteral("AMOUNT"), QString::number(p / 100.0, 'f', 2));
                break;
            case 2:
                a.records.set(r, QStringLiteral("AMOUNT"), formatNumber(p / 100.0, "#,##0.00"));
                break;
            default:
                break;  // absent
        }
        // Pushed for absent amounts too, or the later entries would no longer line up with their
        // rows.
        a.paise.push_back(i % 4 == 3 ? 0 : p);
    }
    return a;
}

// Uses the same pattern as the layout's sums, so texts can be compared exactly: 100007 paise gives
// "1,000.07".
QString rupees(qint64 paise)
{
    return formatNumber(paise / 100.0, QStringLiteral("#,##0.00"));
}

// Gives the control's text only when it was drawn exactly once on the page. Otherwise the result
// is a note such as "<0 drawn>", which equals no amount, so a missing or doubled total fails and
// shows its count.
QString textOf(const RecordingSink& s, int page, const char* control)
{
    const auto drawn = s.of(page, QString::fromLatin1(control));
    return drawn.size() == 1 ? drawn.front().text : QStringLiteral("<%1 drawn>").arg(drawn.size());
}

// The layout of a PF statement by employee type: the type over each group, its total under it.
Layout groupedStatement()
{
    // Control names repeat between sections: Text1 is in the group header and the detail,
    // Function1 in the group footer and the report footer. A test must therefore check the section
    // as well as the name. The two Function1 sums are defined alike over "total"; their sections
    // make one a group's total and the other the grand total.
    return test::parsedLayout(R"({"name": "GROUPED", "width": 8000, "group": "emp_type",
        "margins": {"left": 720, "top": 720, "right": 720, "bottom": 720},
        "sections": {
          "page_header": {"height": 300, "controls": [
            {"name": "Label1", "kind": "label", "left": 0, "top": 0, "width": 3000,
             "height": 300, "caption": "Name of Employe"}]},
          "group_header": {"name": "GroupHeader1", "height": 360, "controls": [
            {"name": "Text1", "kind": "text", "left": 1296, "top": 0, "width": 3000,
             "height": 300, "field": "emp_type"}]},
          "detail": {"height": 288, "controls": [
            {"name": "Text1", "kind": "text", "left": 0, "top": 0, "width": 3000, "height": 288,
             "field": "emp_name"},
            {"name": "Text2", "kind": "text", "left": 6000, "top": 0, "width": 2000,
             "height": 288, "align": "right", "field": "total", "format": "#,##0"}]},
          "group_footer": {"name": "GroupFooter1", "height": 492, "controls": [
            {"name": "Label1", "kind": "label", "left": 4000, "top": 150, "width": 1000,
             "height": 288, "caption": "Total"},
            {"name": "Function1", "kind": "sum", "left": 6000, "top": 150, "width": 2000,
             "height": 288, "align": "right", "field": "total", "format": "#,##0"}]},
          "report_footer": {"height": 300, "controls": [
            {"name": "Label1", "kind": "label", "left": 0, "top": 0, "width": 3000,
             "height": 300, "caption": "Grand Total Rs."},
            {"name": "Function1", "kind": "sum", "left": 6000, "top": 0, "width": 2000,
             "height": 300, "align": "right", "field": "total", "format": "#,##0"}]}}})");
}

// Employees in code order, their types mixed as the salary rows come.
RecordSet employees(const std::vector<const char*>& types)
{
    RecordSet rs({QStringLiteral("emp_code"), QStringLiteral("emp_type"),
                  QStringLiteral("emp_name"), QStringLiteral("total")});
    for (std::size_t i = 0; i < types.size(); ++i) {
        const int r = rs.addRow();
        rs.set(r, QStringLiteral("emp_code"), int(i + 1));
        rs.set(r, QStringLiteral("emp_type"), QString::fromLatin1(types[i]));
        rs.set(r, QStringLiteral("emp_name"), QStringLiteral("EMPLOYEE %1").arg(i + 1));
        // Each employee's total differs by 100, so a row put in the wrong group changes that
        // group's sum: EMPLOYEE 1 has 6,500 and EMPLOYEE 4 has 6,800.
        rs.set(r, QStringLiteral("total"), 6500 + 100 * int(i));
    }
    return rs;
}

}  // namespace

TEST(ReportSums, PageTotalsAndTheGrandTotalOfAHundredAndTwentyRowsAddUp)
{
    const Amounts a = amounts(120);
    RecordingSink s;
    ASSERT_TRUE(replay(paginate(summedList(), a.records), s));
    const int pages = static_cast<int>(s.pages.size());
    // Three pages give at least one in the middle, where the brought and carried figures are both
    // partial totals. The 120 rows of 300 need 36000 units, more than two pages 16838 high can
    // hold.
    ASSERT_GE(pages, 3);
    qint64 carried = 0;
    int rows = 0;
    for (int p = 0; p < pages; ++p) {
        // Checked before this page's rows are added: nought on the first page, and afterwards what
        // the page before carried.
        EXPECT_EQ(textOf(s, p, "Brought"), rupees(carried)) << "page " << p;
        qint64 page = 0;
        for (const auto& d : s.of(p, QStringLiteral("Text1"))) {
            // The origin's row is the record's index, which leads back to the exact paise behind
            // the printed line.
            page += a.paise[d.origin.row];
            ++rows;
        }
        carried += page;
        EXPECT_EQ(textOf(s, p, "PageTotal"), rupees(page)) << "page " << p;
        EXPECT_EQ(textOf(s, p, "Carried"), rupees(carried)) << "page " << p;
    }
    // The count catches a row lost or printed twice; the sum below catches one printed in place of
    // another of a different amount.
    EXPECT_EQ(rows, 120);
    qint64 total = 0;
    for (const qint64 p : a.paise)
        total += p;
    EXPECT_EQ(carried, total);
    EXPECT_EQ(textOf(s, pages - 1, "GrandTotal"), rupees(total));
}

TEST(ReportSums, ASumOverNoRowsIsNoughtAndOneOverAFieldTheRecordsLackIsBlank)
{
    Layout l = summedList();
    // The records have no such column, unlike AMOUNT, which exists but has no rows here. The first
    // case must draw nothing, the second "0.00".
    l.find(QStringLiteral("GrandTotal"))->field = QStringLiteral("NO_SUCH_FIELD");
    RecordingSink s;
    ASSERT_TRUE(replay(paginate(l, amounts(0).records), s));
    // Even without records one page is printed, with its header and footer.
    ASSERT_EQ(s.pages.size(), 1u);
    EXPECT_EQ(textOf(s, 0, "PageTotal"), QStringLiteral("0.00"));
    EXPECT_FALSE(s.drew(0, QStringLiteral("GrandTotal")));
}

TEST(ReportGroups, EachEmployeeTypePrintsItsHeaderRowsAndTotal)
{
    const RecordSet rs = employees({"STAFF", "WORKER", "staff", "CASUAL", "WORKER", "STAFF"});
    RecordingSink s;
    ASSERT_TRUE(replay(paginate(groupedStatement(), rs), s));
    ASSERT_EQ(s.pages.size(), 1u);
    // What the page reads, band by band, from the top.
    QStringList read;
    // Each kind of line gets its own mark: brackets for a group's header, "=" for its total, "=="
    // for the grand total. Captions and the rows' own amounts are left out.
    for (const auto& d : s.pages[0]) {
        if (d.origin.section == SectionRole::GroupHeader)
            read << QStringLiteral("[%1]").arg(d.text);
        else if (d.origin.section == SectionRole::Detail && d.origin.control == "Text1")
            read << d.text;
        else if (d.origin.section == SectionRole::GroupFooter && d.origin.control == "Function1")
            read << QStringLiteral("=%1").arg(d.text);
        else if (d.origin.section == SectionRole::ReportFooter && d.origin.control == "Function1")
            read << QStringLiteral("==%1").arg(d.text);
    }
    // Groups come in order of type, while rows inside a group keep their record order. The "staff"
    // of EMPLOYEE 3 joins STAFF, so case does not split a group, and the header shows the first
    // row's spelling. STAFF adds 6,500, 6,700 and 7,000 to 20,200; with 6,800 and 13,500 that
    // makes 40,500.
    const QStringList expected{"[CASUAL]", "EMPLOYEE 4", "=6,800",                               //
                               "[STAFF]",  "EMPLOYEE 1", "EMPLOYEE 3", "EMPLOYEE 6", "=20,200",  //
                               "[WORKER]", "EMPLOYEE 2", "EMPLOYEE 5", "=13,500",    "==40,500"};
    EXPECT_EQ(read, expected);
    // The footer stands under its group's last row, the next header under the footer.
    const double footer = s.of(0, QStringLiteral("Function1"), 3).front().box.top();
    // 288 is the detail's height and 150 the sum's top inside the footer band. The group header
    // has a Text1 too, so back() takes the one drawn later, the row's.
    EXPECT_DOUBLE_EQ(footer, s.of(0, QStringLiteral("Text1"), 3).back().box.top() + 288 + 150);
}

TEST(ReportGroups, AGroupHeaderNeverStandsAloneAtAPageFootNorPushesARowPastIt)
{
    // Forty-eight rows of the first type leave room at the page's foot for the next type's
    // header but not for its first row as well.
    std::vector<const char*> types(48, "A");
    // Between the margins lie 15398 units. The page header takes 300, A's header 360, its 48 rows
    // 13824 and its footer 492, which leaves 422. B's header of 360 would fit, but the 62 left
    // after it cannot hold a row of 288. A change to any of these heights needs the number of rows
    // worked out again.
    types.insert(types.end(), {"B", "B", "B", "C", "C"});
    const RecordSet rs = employees(types);
    RecordingSink s;
    ASSERT_TRUE(replay(paginate(groupedStatement(), rs), s));
    ASSERT_GE(s.pages.size(), 2u);
    int headers = 0;
    int footers = 0;
    for (std::size_t p = 0; p < s.pages.size(); ++p) {
        const auto& page = s.pages[p];
        for (std::size_t i = 0; i < page.size(); ++i) {
            if (page[i].origin.section == SectionRole::Detail) {
                // A row's foot, its top plus the detail's 288, may not pass the bottom margin at
                // 16118.
                EXPECT_LE(page[i].box.top() + 288, 16838 - 720) << "page " << p;
            }
            // The footer draws a label as well; counting only the sum gives one for each group.
            if (page[i].origin.section == SectionRole::GroupFooter &&
                page[i].origin.control == "Function1")
                ++footers;
            if (page[i].origin.section != SectionRole::GroupHeader)
                continue;
            ++headers;
            // The item drawn right after the header must be a row on the same page. This relies on
            // the group header having a single control, as a second one would come next instead.
            const bool rowFollows =
                i + 1 < page.size() && page[i + 1].origin.section == SectionRole::Detail;
            EXPECT_TRUE(rowFollows) << "page " << p << " group " << page[i].text.toStdString();
        }
    }
    EXPECT_EQ(headers, 3);
    EXPECT_EQ(footers, 3);
    ASSERT_EQ(s.pages.size(), 2u);
    // The page header has only a label, so the first Text1 on page two is B's group header, moved
    // over together with its row.
    EXPECT_EQ(s.of(1, QStringLiteral("Text1")).front().text, QStringLiteral("B"));
}

TEST(ReportGroups, TheGroupTotalsReadBackFromThePdf)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("grouped.pdf"));
    const RecordSet rs = employees({"STAFF", "WORKER", "STAFF"});
    ASSERT_EQ(writePdf(paginate(groupedStatement(), rs), pdf), QString());
    const auto words = test::pdfWords(pdf);
    const test::PdfWord* staff = test::findWord(words, QStringLiteral("STAFF"));
    const test::PdfWord* worker = test::findWord(words, QStringLiteral("WORKER"));
    const test::PdfWord* staffTotal = test::findWord(words, QStringLiteral("13,200"));
    const test::PdfWord* workerTotal = test::findWord(words, QStringLiteral("6,600"));
    const test::PdfWord* grand = test::findWord(words, QStringLiteral("19,800"));
    // findWord gives null for a word it cannot find, so all five are checked before their
    // positions are read.
    ASSERT_TRUE(staff && worker && staffTotal && workerTotal && grand);
    // Tops grow down the page, so the chain reads STAFF, its total 13,200 (6,500 + 6,700), then
    // WORKER, and the grand total last.
    EXPECT_LT(staff->top, staffTotal->top);
    EXPECT_LT(staffTotal->top, worker->top);
    EXPECT_LT(worker->top, workerTotal->top);
    EXPECT_LT(workerTotal->top, grand->top);
}
