// The school's result cards put every label where their layouts are described: the second
// section's 73 labels at their rows and columns, the first section's labels in their sections
// and its columns at the widths and alignments described, read back from the filled layout
// each fill hands over and from the page it draws.
#include "label_places_school.h"
#include "print/fills/result_card_print.h"

#include <gtest/gtest.h>

#include <QByteArray>

using namespace lekha;
using namespace lekha::print;
using namespace lekha::print::places;

namespace {

Section2Card aSection2Card()
{
    Section2Card card;
    for (int m = 1; m <= school::kSection2Areas; ++m) {
        card.names[m - 1] = QStringLiteral("AREA %1").arg(m);
        card.indicators[m - 1] = QStringLiteral("GOOD %1").arg(m);
        card.grades[m - 1] = QStringLiteral("A");
    }
    return card;
}

ResultCard aResultCard()
{
    ResultCard card;
    school::ResultRow english;
    english.subject = QStringLiteral("ENGLISH");
    card.lines = {english};
    card.exams = {"UNIT 1", "UNIT 2", "UNIT 3", "PART A", "UNIT 4",
                  "UNIT 5", "UNIT 6", "PART B", "TOTAL"};
    card.maxMarks = {"25", "25", "25", "100", "25", "25", "25", "100", "200"};
    card.adno = QStringLiteral("A17");
    card.name = QStringLiteral("Anu Joseph");
    card.school = QStringLiteral("ST MARY'S SCHOOL");
    return card;
}

// The first section's labels: the page header's boxes and exam headings, the report footer's
// term figures, each in its section and printed (places not described).
std::vector<LabelPlace> resultCardRows(bool withMarks)
{
    static const char* const header[] = {"LBLBLHD",  "LBLn",      "LBLmn",   "LBLfn",
                                         "LBLdbt",   "LBLschool", "LBLadno", "LBLROLL",
                                         "LBLCLASS", "LBLSECTION"};
    static const char* const exams[] = {"LBLEX1", "LBLEX2", "LBLEX3", "LBLEX4", "LBLEX5",
                                        "LBLEX6", "LBLEX7", "LBLEX8", "LBLEX9"};
    static const char* const grades[] = {"LBLG1", "LBLG2", "LBLG3", "LBLG4", "LBLG5",
                                         "LBLG6", "LBLG7", "LBLG8", "LBLG9"};
    static const char* const terms[] = {"LBLHWK", "LBLHATN", "LBLHG1", "LBLHR1",
                                        "LBLAWK", "LBLAATN", "LBLAG1", "LBLAR1"};
    std::vector<LabelPlace> rows;
    for (const char* n : header)
        rows.push_back({PH, n, -1, -1, -1, -1});
    for (const char* n : exams)
        rows.push_back({PH, n, -1, -1, -1, -1});
    for (const char* n : grades)
        rows.push_back({PH, n, -1, -1, -1, -1, withMarks ? Black : Absent});
    for (const char* n : terms)
        rows.push_back({RF, n, -1, -1, -1, -1});
    return rows;
}

// A detail column: its field, its width from rule to rule, its alignment.
struct Column {
    const char* field;
    int width;
    Align align;
};

// The column of the detail that holds `field`: the distance between the rules either side of
// its text box.
int columnWidth(const Layout& l, const Control& box)
{
    int before = -1, after = -1;
    for (const Control& c : l.section(DT).controls) {
        if (c.kind != ControlKind::Line || c.width != 0)
            continue;
        if (c.left <= box.left && c.left > before)
            before = c.left;
        if (c.left >= box.left + box.width && (after < 0 || c.left < after))
            after = c.left;
    }
    return before < 0 || after < 0 ? -1 : after - before;
}

}  // namespace

TEST(LabelPlacesSchool, TheSecondSectionPlacesEachOfItsLabelsAsDescribed)
{
    std::vector<QByteArray> names;
    const std::vector<LabelPlace> rows = section2Rows(names);
    ASSERT_EQ(std::ranges::count_if(rows, [](const LabelPlace& r) { return r.look != Absent; }),
              73);
    const ResultCardPrint print = fillResultSection2(aSection2Card());
    const Layout& l = print.layout.layout();
    EXPECT_EQ(l.width, 11567);
    EXPECT_EQ(l.margins, QMargins(0, 0, 0, 0));
    EXPECT_EQ(l.section(PH).height, 11160);
    PlaceCheck places({});
    places.check(print.layout, print.records, rows, {"result section 2", 0, "PRINT"});
    EXPECT_EQ(places.differing(), 0);
    RecordProperty("compared", places.compared());
    RecordProperty("differing", places.differing());
}

TEST(LabelPlacesSchool, TheResultCardsHoldTheirLabelsAndColumnsAsDescribed)
{
    const Column withMarks[] = {
        {"subject", 1366, Align::Left}, {"EXAM1", 400, Align::Right},
        {"GRADE1", 300, Align::Centre}, {"EXAM2", 400, Align::Right},
        {"GRADE2", 300, Align::Centre}, {"EXAM3", 400, Align::Right},
        {"GRADE3", 300, Align::Centre}, {"EXAM4", 600, Align::Right},
        {"GRADE4", 300, Align::Centre}, {"EXAM5", 400, Align::Right},
        {"GRADE5", 300, Align::Centre}, {"EXAM6", 400, Align::Right},
        {"GRADE6", 300, Align::Centre}, {"EXAM7", 400, Align::Right},
        {"GRADE7", 300, Align::Centre}, {"EXAM8", 600, Align::Right},
        {"GRADE8", 300, Align::Centre}, {"EXAM9", 500, Align::Right},
        {"GRADE9", 300, Align::Centre},
    };
    // The grade-only card: the subject's width not described.
    const Column gradesOnly[] = {
        {"subject", -1, Align::Left},   {"GRADE1", 300, Align::Centre},
        {"GRADE2", 300, Align::Centre}, {"GRADE3", 300, Align::Centre},
        {"GRADE4", 400, Align::Centre}, {"GRADE5", 300, Align::Centre},
        {"GRADE6", 300, Align::Centre}, {"GRADE7", 300, Align::Centre},
        {"GRADE8", 300, Align::Centre}, {"GRADE9", 300, Align::Centre},
    };
    struct Case {
        bool marks;
        const char* layout;
        int width;
        std::span<const Column> columns;
    };
    const Case cases[] = {{true, "RPTRESULT", 11567, withMarks},
                          {false, "RPTRESULT4", 11000, gradesOnly}};
    PlaceCheck places({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        const ResultCardPrint print = fillResultCard(aResultCard(), c.marks);
        const Layout& l = print.layout.layout();
        EXPECT_EQ(l.name, QLatin1String(c.layout));
        EXPECT_EQ(l.width, c.width);
        places.check(print.layout, print.records, resultCardRows(c.marks),
                     {c.marks ? "result with marks" : "result grades only", 0, "PRINT"});
        for (const Column& col : c.columns) {
            SCOPED_TRACE(col.field);
            const auto& controls = l.section(DT).controls;
            const auto box = std::ranges::find_if(controls, [&](const Control& x) {
                return x.kind == ControlKind::TextBox &&
                       !x.field.compare(QLatin1String(col.field), Qt::CaseInsensitive);
            });
            ASSERT_NE(box, controls.end());
            EXPECT_EQ(box->align, col.align);
            if (col.width >= 0) {
                EXPECT_EQ(columnWidth(l, *box), col.width);
            }
        }
        // The grade-only card ends its heading row with "Remarks", over an empty column.
        const QString remarks = describedName(l, PH, "Remarks", -1, -1);
        EXPECT_EQ(inSection(l, PH, remarks) != nullptr, !c.marks) << remarks.toStdString();
    }
    EXPECT_EQ(places.differing(), 0);
    RecordProperty("compared", places.compared());
    RecordProperty("differing", places.differing());
}
