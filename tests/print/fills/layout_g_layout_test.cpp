// The stored layout RPTIGST_G, which the one-page and the page-by-page IGST prints share.
#include "print/engine/layout_instance.h"
#include "print/engine/layout_json.h"
#include "print/engine/paginator.h"
#include "print/engine/record_set.h"
#include "print/pdf_words.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::print;

namespace {

// Compares whole words, letter case included: "18" is not satisfied by "118" or "18.00", and a
// caption of several words has to be looked up by one of them.
bool printedAnywhere(const std::vector<test::PdfWord>& words, const QString& text)
{
    for (const test::PdfWord& w : words) {
        if (w.text == text)
            return true;
    }
    return false;
}

}  // namespace

TEST(LayoutGLayout, LoadsWithItsSectionsAndTheFieldsItsRowsPrint)
{
    const LoadedLayout loaded = loadLayout(QStringLiteral("RPTIGST_G"));
    // Stops the test here on a failed load, so the checks below don't run on a layout that was
    // never filled and the loader's own error is what gets reported.
    ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
    const Layout& l = loaded.layout;
    EXPECT_EQ(l.width, 10800);
    EXPECT_EQ(l.section(SectionRole::PageHeader).height, 6285);
    EXPECT_EQ(l.section(SectionRole::Detail).height, 220);
    EXPECT_EQ(l.section(SectionRole::ReportFooter).height, 6836);
    EXPECT_LE(l.width, l.page.width());
    // Collects the text boxes' fields in the order the layout stores its controls. The list
    // comparison below is order-sensitive, so moving a control within the section fails the test
    // even if its place on the paper is unchanged.
    QStringList fields;
    for (const Control& c : l.section(SectionRole::Detail).controls) {
        if (c.kind == ControlKind::TextBox)
            fields << c.field;
    }
    EXPECT_EQ(fields, QStringList({"SL", "ITEM", "HSN_CODE", "QTY", "IST_UNIT", "PR_A_F_S",
                                   "IGST_RATE", "SDISP", "AMT_A_F_S"}));
    // The footer's totals row never prints; the money column does.
    LayoutInstance inst(l);
    for (const char* name : {"Label17", "LBL_DIS_TOT", "LBL_G_TOT", "Label11", "Label28"})
        EXPECT_FALSE(inst.control(QString::fromLatin1(name))->visible) << name;
    // 9100 is also the left edge the next test expects of Text6, LBLSUND11 and LBLSUND22, so the
    // gross total starts in line with them.
    EXPECT_EQ(inst.control(QStringLiteral("LBL_G_TOT2"))->left, 9100);
    EXPECT_EQ(inst.control(QStringLiteral("LBLSUND4"))->top, 2801);
}

TEST(LayoutGLayout, ItsControlsStandWhereTheInvoiceNeedsThem)
{
    // Expected place, alignment and font by control name. Figures that belong under each other
    // share an edge: Text6, LBLSUND11 and LBLSUND22 all run from 9100 to 9100 + 1200 = 10300 and
    // are right-aligned, so a change to one of them has to be made to the others.
    const struct {
        const char* name;
        int left, top, width, height;
        Align align;
        const char* family;
        double size;
        bool bold, grows;
    } rows[] = {
        {"LBLBLHD", 0, 1134, 10110, 300, Align::Centre, "Arial", 11.25, true, false},
        {"LBLCHD1", 120, 1629, 5001, 339, Align::Left, "Arial", 14.25, true, false},
        {"LBLCHD4", 120, 2534, 5001, 270, Align::Left, "Arial", 8.25, false, false},
        {"LBLPHD5", 120, 5234, 5001, 300, Align::Left, "Arial", 9.75, false, false},
        {"lblkot", 5400, 1924, 1815, 255, Align::Left, "Arial", 9.75, true, false},
        {"LBL_BL_HD10_C", 8050, 2963, 1572, 285, Align::Left, "Arial", 9.75, false, false},
        {"LBLBHD7", 8050, 4592, 2155, 285, Align::Left, "Arial", 9.75, true, true},
        {"Label14", 9200, 5669, 1200, 315, Align::Right, "Arial", 8.25, true, true},
        {"Text3", 500, 0, 3490, 200, Align::Left, "Arial", 8.25, true, true},
        {"Text6", 9100, 0, 1200, 200, Align::Right, "Arial", 8.25, true, false},
        {"lblnump", 0, 0, 5100, 300, Align::Left, "Arial Narrow", 9, true, true},
        {"LBL_G_TOT_C", 6600, 330, 2400, 237, Align::Left, "Calibri", 9.75, true, true},
        {"LBL_DIS_C", 6600, 625, 2400, 509, Align::Left, "Calibri", 9.75, false, true},
        {"LBLSUND11", 9100, 840, 1200, 240, Align::Right, "Calibri", 12, false, true},
        {"LBL_TX_SGST_V", 9100, 1483, 1200, 240, Align::Right, "Calibri", 12, false, true},
        {"LBLSUND22", 9100, 2234, 1200, 240, Align::Right, "Calibri", 12, true, true},
        {"Label20", 144, 432, 1740, 200, Align::Left, "Calibri", 9, false, false},
        {"LBLFOR", 6237, 3969, 3966, 300, Align::Right, "Calibri", 9.75, false, true},
        {"LBLJUR", 567, 5667, 9900, 300, Align::Centre, "Arial", 9.75, false, true},
    };
    const Layout l = loadLayout(QStringLiteral("RPTIGST_G")).layout;
    for (const auto& r : rows) {
        const Control* c = l.find(QString::fromLatin1(r.name));
        // Has to come before the pointer is used. A missing name ends the test here, while the
        // EXPECT checks below carry on and report every difference in every row.
        ASSERT_TRUE(c) << r.name;
        EXPECT_EQ(QRect(c->left, c->top, c->width, c->height),
                  QRect(r.left, r.top, r.width, r.height))
            << r.name;
        EXPECT_EQ(c->align, r.align) << r.name;
        EXPECT_EQ(l.fontOf(*c).family, QString::fromLatin1(r.family)) << r.name;
        // Allows only rounding error; quarter-point sizes such as 8.25 and 11.25 are exact in
        // binary anyway.
        EXPECT_DOUBLE_EQ(l.fontOf(*c).size, r.size) << r.name;
        EXPECT_EQ(l.fontOf(*c).bold, r.bold) << r.name;
        EXPECT_EQ(c->grows, r.grows) << r.name;
    }
    // The item table's rules run down every row, edges included.
    int rules = 0;
    // The whole condition is a bool, so each match adds 1. Zero width makes the line vertical, and
    // 213 keeps its length within the 220 of the detail section.
    for (const Control& c : l.section(SectionRole::Detail).controls)
        rules += c.kind == ControlKind::Line && c.width == 0 && c.height == 213;
    // Nine columns, one for each field in the first test, need 9 + 1 = 10 rules once both outer
    // edges are counted.
    EXPECT_EQ(rules, 10);
}

TEST(LayoutGLayout, AmountsAndDiscountsPrintInTheMaskRatesAndPricesAsHeld)
{
    const LoadedLayout loaded = loadLayout(QStringLiteral("RPTIGST_G"));
    ASSERT_TRUE(loaded.ok());
    LayoutInstance inst(loaded.layout);
    // Set before paginating so that the caption reaches the page; KOTTAYAM is searched for below
    // as a single word of it.
    inst.setCaption(QStringLiteral("LBLJUR"), QStringLiteral("Subject to KOTTAYAM Jurisdiction"));
    // The column names are the detail text boxes' field names, which is how a value finds its
    // control.
    RecordSet rows({"SL", "ITEM", "HSN_CODE", "QTY", "IST_UNIT", "PR_A_F_S", "IGST_RATE", "SDISP",
                    "AMT_A_F_S"});
    const int r = rows.addRow();
    rows.set(r, QStringLiteral("SL"), 1);
    rows.set(r, QStringLiteral("ITEM"), QStringLiteral("TEA"));
    // The price and the amount hold the same 1234.5 on purpose: the page must show it both as
    // held, 1234.5, and in the mask, 1,234.50. In the same way the rate 18 stays 18 while the
    // discount 10 becomes 10.00.
    rows.set(r, QStringLiteral("PR_A_F_S"), 1234.5);
    rows.set(r, QStringLiteral("IGST_RATE"), 18);
    rows.set(r, QStringLiteral("SDISP"), 10);
    rows.set(r, QStringLiteral("AMT_A_F_S"), 1234.5);
    rows.addRow();  // a blank row prints its rules only
    const std::vector<test::PdfWord> words = test::printedWords(paginate(inst, rows));
    for (const char* text :
         {"1,234.50", "10.00", "18", "1234.5", "Particulars", "QtY", "Authorised", "KOTTAYAM"})
        EXPECT_TRUE(printedAnywhere(words, QString::fromLatin1(text))) << text;
    // Checks on the finished page what the first test checks on the controls: the hidden totals
    // row leaves no caption behind.
    EXPECT_FALSE(printedAnywhere(words, QStringLiteral("TOTAL")));
}
