/*
 * Checks the stored bill layouts against the measures they must have, and the layout parser
 * against small JSON texts written in the tests. loadLayout fetches a stored layout by name, while
 * parseLayout takes the text itself and a callback that hands over the text of a base layout. Both
 * give a LoadedLayout, and ok() has to hold before its layout is worth reading. The tests then
 * look controls up with find, which gives a null pointer for a name the layout lacks. Measures are
 * in twips, 1440 to the inch.
 */
#include "print/engine/layout_json.h"

#include <gtest/gtest.h>

using namespace lekha::print;

namespace {

// Uses EXPECT rather than ASSERT because gtest's ASSERT macros return without a value and so work
// only in void functions. A failed load is therefore reported with its error text, and the test
// goes on with the layout that came back.
Layout stored(const char* name)
{
    const LoadedLayout loaded = loadLayout(QString::fromLatin1(name));
    EXPECT_TRUE(loaded.ok()) << loaded.error.toStdString();
    return loaded.layout;
}

int controlCount(const Layout& l, SectionRole role)
{
    return static_cast<int>(l.section(role).controls.size());
}

}  // namespace

TEST(StoredLayouts, CompactBillHasItsSectionsAndControls)
{
    const Layout l = stored("RPTSALES");
    EXPECT_EQ(l.width, 3930);
    // Both tables are read with the same index as sections and SectionRole, so their entries must
    // keep the enum's order. Entry 1 is the page header, 4554 high with 33 controls, and entry 2
    // the detail band, 225 high with 6.
    const int heights[] = {6, 4554, 225, 0, 5301};
    // The second address line and the "For" line, hidden, for the small bill that prints them.
    const int counts[] = {0, 33, 6, 0, 27};
    for (int i = 0; i < kSectionCount; ++i) {
        EXPECT_EQ(l.sections[i].height, heights[i]) << i;
        EXPECT_EQ(controlCount(l, SectionRole(i)), counts[i]) << i;
    }
    const Control* mrp = l.find(QStringLiteral("text1"));
    ASSERT_NE(mrp, nullptr);
    EXPECT_EQ(mrp->field, QStringLiteral("MRP"));
    EXPECT_EQ(mrp->format, QStringLiteral("#,##0.0"));
    EXPECT_EQ(mrp->align, Align::Right);
    EXPECT_EQ(l.fontOf(*mrp), (FontSpec{QStringLiteral("Calibri"), 8.25}));
    const Control* dues = l.find(QStringLiteral("LBL_DUES_C"));
    ASSERT_NE(dues, nullptr);
    EXPECT_FALSE(dues->visible);
    EXPECT_EQ(dues->caption, QStringLiteral("Dues"));
    EXPECT_EQ(l.find(QStringLiteral("LBL_DIS_C"))->caption, QStringLiteral(" "));
    for (const char* hidden : {"lbl_ad2", "LBLFOR"})
        EXPECT_FALSE(l.find(QString::fromLatin1(hidden))->visible) << hidden;
}

TEST(StoredLayouts, CounterBillWithGstHasItsSectionsAndControls)
{
    const Layout l = stored("RPTSALES_CU_GST");
    EXPECT_EQ(l.width, 3900);
    EXPECT_EQ(l.margins, QMargins(0, 0, 0, 0));
    EXPECT_EQ(l.font, (FontSpec{QStringLiteral("Arial"), 7.5}));
    const int heights[] = {0, 3900, 225, 0, 2940};
    const int counts[] = {0, 25, 5, 0, 18};
    for (int i = 0; i < kSectionCount; ++i) {
        EXPECT_EQ(l.sections[i].height, heights[i]) << i;
        EXPECT_EQ(controlCount(l, SectionRole(i)), counts[i]) << i;
    }
    const Control* item = l.find(QStringLiteral("TEXT3"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->grows);
    EXPECT_EQ(item->width, 1517);
    EXPECT_EQ(l.fontOf(*item), l.font);  // the detail prints in the report font
    const Control* net = l.find(QStringLiteral("LBL_NET_C"));
    EXPECT_EQ(net->caption, QStringLiteral("NET AMOUNT"));
    EXPECT_EQ(QRect(net->left, net->top, net->width, net->height), QRect(850, 1450, 1500, 216));
    EXPECT_EQ(l.fontOf(*net), (FontSpec{QStringLiteral("Calibri"), 11.25, true}));
    EXPECT_FALSE(l.find(QStringLiteral("Label5"))->visible);
    EXPECT_FALSE(l.find(QStringLiteral("Image1"))->visible);
}

TEST(StoredLayouts, CounterBillWithoutGstIsTheGstBillWithItsDifferences)
{
    const Layout l = stored("RPTSALES_CU");
    const Layout gst = stored("RPTSALES_CU_GST");
    EXPECT_EQ(l.name, QStringLiteral("RPTSALES_CU"));
    EXPECT_EQ(l.width, gst.width);
    EXPECT_EQ(l.section(SectionRole::PageHeader).controls.size(),
              gst.section(SectionRole::PageHeader).controls.size());
    const Control* head = l.find(QStringLiteral("LBLBLHD"));
    EXPECT_EQ(head->height, 300);
    EXPECT_EQ(head->top, 2100);
    EXPECT_EQ(l.fontOf(*head), (FontSpec{QStringLiteral("Arial"), 14.25, true, false, true}));
    EXPECT_EQ(l.find(QStringLiteral("Text5"))->field, QStringLiteral("RATE"));
    EXPECT_EQ(l.find(QStringLiteral("Text6"))->field, QStringLiteral("AMOUNT"));
    EXPECT_EQ(l.section(SectionRole::ReportFooter).height, 2175);
    for (const char* gone : {"lbl_tot2_c", "lbl_tot2_v", "LBL_CGST_P", "LBL_CGST_AMT", "LBL_SGST_P",
                             "LBL_SGST_AMT", "LBL_NET_C"})
        EXPECT_EQ(l.find(QString::fromLatin1(gone)), nullptr) << gone;
    const Control* net = l.find(QStringLiteral("Label19"));
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->caption, QStringLiteral("NET AMOUNT"));
    // The boxes stack without a gap: lbldisp runs from 350 to 600, this one from 600 to 900, and
    // lblnump starts at 900. Moving one of them means moving its neighbours.
    EXPECT_EQ(QRect(net->left, net->top, net->width, net->height), QRect(950, 600, 1400, 300));
    const Control* disc = l.find(QStringLiteral("lbldisp"));
    EXPECT_EQ(QRect(disc->left, disc->top, disc->width, disc->height), QRect(950, 350, 1400, 250));
    EXPECT_EQ(l.fontOf(*disc), (FontSpec{QStringLiteral("Calibri"), 9.75, true}));
    struct Top {
        const char* name;
        int top;
    };
    for (const Top t : {Top{"lblnet", 600}, Top{"lblnump", 900}, Top{"LBL_SV_RUP", 1125},
                        Top{"Label18", 1325}, Top{"Label5", 1600}, Top{"LBL_TM1", 1875}})
        EXPECT_EQ(l.find(QString::fromLatin1(t.name))->top, t.top) << t.name;
    EXPECT_EQ(l.find(QStringLiteral("LBL_TM1"))->width, 3795);
    EXPECT_TRUE(l.find(QStringLiteral("LBL_SV_RUP"))->grows);
}

// In a patch, controls is an object keyed by control name, where null removes the control and an
// object changes the fields it holds. Removing Z, which the base lacks, is an error that names Z.
// The second patch spells A as a and still reaches it, since names match without regard to case,
// and its width of 200 takes the place of the base's 100.
TEST(LayoutFiles, APatchThatRemovesAControlTheBaseLacksIsRefused)
{
    const QByteArray base = R"({"name":"B","width":100,"sections":{"detail":{"height":10,
        "controls":[{"name":"A","kind":"label"}]}}})";
    const auto source = [&](const QString& n) { return n == "B" ? base : QByteArray(); };
    const LoadedLayout bad = parseLayout(
        R"({"name":"C","base":"B","patch":{"sections":{"detail":{"controls":{"Z":null}}}}})",
        source);
    EXPECT_FALSE(bad.ok());
    EXPECT_TRUE(bad.error.contains(QStringLiteral("Z")));
    const LoadedLayout good = parseLayout(
        R"({"name":"C","base":"B","patch":{"width":200,
            "sections":{"detail":{"controls":{"a":{"caption":"x"}}}}}})",
        source);
    ASSERT_TRUE(good.ok()) << good.error.toStdString();
    EXPECT_EQ(good.layout.width, 200);
    EXPECT_EQ(good.layout.find(QStringLiteral("A"))->caption, QStringLiteral("x"));
}

TEST(LayoutFiles, MistakesInALayoutAreReportedNotGuessed)
{
    // Each text holds one mistake. Some are easy to miss: A and a count as the same name, a dot is
    // kept for names such as Section5.Label1, a group footer needs a group, and orientation goes
    // with a paper name, not with a given width and height. Reports too wide are refused as well:
    // 21888 does not fit the 16838 of A4 landscape, nor does 11000 with two margins of 720, 12440
    // in all, fit the page of a layout that names none.
    const char* const bad[] = {
        R"({"name":"X","sections":{"detail":{"controls":[{"name":"A","kind":"label","capton":"x"}]}}})",
        R"({"name":"X","sections":{"detail":{"controls":[{"name":"A","kind":"box"}]}}})",
        R"({"name":"X","sections":{"detail":{"controls":[{"name":"A","kind":"text"}]}}})",
        R"({"name":"X","sections":{"detail":{"controls":[{"name":"A","kind":"label"},
            {"name":"a","kind":"label"}]}}})",
        R"({"name":"X","sections":{"body":{}}})",
        R"({"name":"X","base":"NOWHERE"})",
        R"({"name":"X","sections":{"detail":{"controls":[{"name":"A","kind":"label","over":"page"}]}}})",
        R"({"name":"X","sections":{"detail":{"controls":[{"name":"A","kind":"sum","field":"F","over":"week"}]}}})",
        R"({"name":"X","sections":{"detail":{"controls":[{"name":"A","kind":"sum"}]}}})",
        R"({"name":"X","sections":{"detail":{"controls":[{"name":"A.B","kind":"label"}]}}})",
        R"({"name":"X","sections":{"group_footer":{"height":100}}})",
        R"({"name":"X","page":{"paper":"A5"}})",
        R"({"name":"X","page":{"paper":"A4","orientation":"sideways"}})",
        R"({"name":"X","page":{"width":16838,"height":11906,"orientation":"landscape"}})",
        R"({"name":"X","width":21888,"page":{"paper":"A4","orientation":"landscape"}})",
        R"({"name":"X","width":11000,"margins":{"left":720,"right":720}})",
        R"({"name":"X","base":"X"})",
        "not json",
    };
    // Serves X as its own base, so the text with base X would be followed round without end if the
    // parser did not notice the circle. For another name, such as NOWHERE, it gives an empty
    // array, and the missing base is refused.
    const auto self = [](const QString& n) {
        return n == "X" ? QByteArray(R"({"name":"X","base":"X"})") : QByteArray();
    };
    for (const char* json : bad)
        EXPECT_FALSE(parseLayout(json, self).ok()) << json;
}

// A layout no page can print is refused, where it would be laid out over pages without end or
// its sizes add up past what a number holds (tests/fuzz/corpus/layout/finding-*).
TEST(LayoutFiles, ASectionOrControlNoPageHoldsOrAPlaceBeforeThePageIsRefused)
{
    // Sums are checked as well as single numbers. A page header of 16000 and a detail of 839 make
    // 16839, one more than the page's 16838, and a page header and page footer of 9000 each make
    // 18000. 2147483647 is the largest value a 32-bit int holds: adding a top of 7920 to it, or a
    // second margin as large, would overflow before the sum could be compared with the page.
    const char* const bad[] = {
        R"({"name":"X","sections":{"report_footer":{"height":1919379822}}})",
        R"({"name":"X","page":{"width":11906,"height":16838},
            "sections":{"page_header":{"height":16000},"detail":{"height":839}}})",
        R"({"name":"X","page":{"width":11906,"height":16838},
            "sections":{"page_header":{"height":9000},"page_footer":{"height":9000}}})",
        R"({"name":"X","sections":{"detail":{"height":-100}}})",
        R"({"name":"X","sections":{"detail":{"controls":[{"name":"A","kind":"label","top":-5}]}}})",
        R"({"name":"X","sections":{"detail":{"controls":[
            {"name":"A","kind":"label","top":7920,"height":2147483647}]}}})",
        R"({"name":"X","sections":{"detail":{"controls":[
            {"name":"A","kind":"label","left":11000,"width":1000}]}}})",
        R"({"name":"X","margins":{"left":-720}})",
        R"({"name":"X","width":1,"margins":{"left":2147483647,"right":2147483647}})",
    };
    for (const char* json : bad)
        EXPECT_FALSE(parseLayout(json, nullptr).ok()) << json;
    // 16000 and 838 make exactly 16838, so a detail band that just fills the page is still
    // accepted: the limit itself is allowed.
    const LoadedLayout fits = parseLayout(
        R"({"name":"X","page":{"width":11906,"height":16838},
            "sections":{"page_header":{"height":16000},"detail":{"height":838}}})",
        nullptr);
    EXPECT_TRUE(fits.ok()) << fits.error.toStdString();
}

// A caption changed in one loaded layout must not reach the next load of the same name. Captions
// are filled in for each bill, and the following one has to start from the stored text, here
// empty.
TEST(LayoutFiles, EveryPrintGetsTheLayoutAsStored)
{
    Layout first = stored("RPTSALES_CU_GST");
    first.find(QStringLiteral("LBLHD1"))->caption = QStringLiteral("changed");
    EXPECT_EQ(stored("RPTSALES_CU_GST").find(QStringLiteral("LBLHD1"))->caption, QString());
    EXPECT_FALSE(loadLayout(QStringLiteral("NO_SUCH_LAYOUT")).ok());
}

TEST(LayoutFiles, WidePayrollSheetsTakeLandscapeOrWiderPaper)
{
    struct Case {
        const char* page;
        int width;  // the report's
        QSize size;
    };
    // A paper name gives the upright sheet, and landscape swaps its sides: A4 goes from 11906 by
    // 16838 to 16838 by 11906. Paper names match in either case, as a4 shows. A width and height
    // given outright are taken as they stand. Each report width stays within its sheet, such as
    // 19776 on the 20160 of Legal landscape.
    const Case cases[] = {
        {R"({"paper": "A4"})", 11000, QSize(11906, 16838)},
        {R"({"paper": "a4", "orientation": "landscape"})", 16000, QSize(16838, 11906)},
        {R"({"paper": "Legal", "orientation": "landscape"})", 19776, QSize(20160, 12240)},
        {R"({"paper": "A3", "orientation": "landscape"})", 21888, QSize(23811, 16838)},
        {R"({"width": 23811, "height": 16838})", 21888, QSize(23811, 16838)},
    };
    for (const Case& c : cases) {
        const QByteArray json = QStringLiteral(R"({"name": "WIDE", "width": %1, "page": %2})")
                                    .arg(c.width)
                                    .arg(QString::fromLatin1(c.page))
                                    .toUtf8();
        const LoadedLayout l = parseLayout(json, {});
        ASSERT_TRUE(l.ok()) << c.page << " " << l.error.toStdString();
        EXPECT_EQ(l.layout.page, c.size) << c.page;
    }
}

TEST(LayoutFiles, TwoSectionsMayHoldTheSameNameAndAQualifiedNameFindsEach)
{
    const LoadedLayout l = parseLayout(R"({"name": "PF", "group": "emp_type", "sections": {
        "report_header": {"name": "Section4", "controls": [
            {"name": "Function1", "kind": "sum", "field": "total"}]},
        "page_header": {"name": "Section2", "controls": [
            {"name": "Label1", "kind": "label", "caption": "SL.No."}]},
        "group_footer": {"name": "GroupFooter1", "controls": [
            {"name": "Label1", "kind": "label", "caption": "Total"},
            {"name": "Function1", "kind": "sum", "field": "total"}]},
        "report_footer": {"name": "Section5", "controls": [
            {"name": "Label1", "kind": "label", "caption": "Grand Total Rs."},
            {"name": "Function1", "kind": "sum", "field": "total", "format": "#,##0"},
            {"name": "Function2", "kind": "sum", "field": "total", "over": "page"}]}}})",
                                       {});
    ASSERT_TRUE(l.ok()) << l.error.toStdString();
    struct Case {
        const char* name;
        const char* caption;
    };
    // A plain name finds the page header's Label1 ahead of those in the two footers. The part
    // before the dot may be the section's own name, such as Section5, or its role, such as
    // report_footer, and upper and lower case are alike in both parts.
    for (const Case c :
         {Case{"Label1", "SL.No."}, Case{"section5.LABEL1", "Grand Total Rs."},
          Case{"report_footer.label1", "Grand Total Rs."}, Case{"GroupFooter1.Label1", "Total"},
          Case{"group_footer.Label1", "Total"}, Case{"Section2.Label1", "SL.No."}}) {
        const Control* found = l.layout.find(QString::fromLatin1(c.name));
        ASSERT_NE(found, nullptr) << c.name;
        EXPECT_EQ(found->caption, QString::fromLatin1(c.caption)) << c.name;
    }
    // A section that is not there must not fall back to the plain Label1, and neither must an
    // empty section part.
    for (const char* none : {"Section3.Label1", "Section9.Label1", "Section5.Label9", ".Label1"})
        EXPECT_EQ(l.layout.find(QString::fromLatin1(none)), nullptr) << none;
    EXPECT_EQ(l.layout.groupField, QStringLiteral("emp_type"));
    // A sum adds up what its section covers unless it says otherwise.
    EXPECT_EQ(l.layout.find(QStringLiteral("GroupFooter1.Function1"))->over, SumOver::Group);
    EXPECT_EQ(l.layout.find(QStringLiteral("Section5.Function1"))->over, SumOver::Report);
    // The same section and field as Function1 above, yet summed over the page, because over is
    // given and takes the place of the section's default.
    EXPECT_EQ(l.layout.find(QStringLiteral("Section5.Function2"))->over, SumOver::Page);
    EXPECT_EQ(l.layout.find(QStringLiteral("Section4.Function1"))->over, SumOver::All)
        << "a total at the report's head adds up every record";
    EXPECT_EQ(l.layout.find(QStringLiteral("Section5.Function1"))->kind, ControlKind::Sum);
}
