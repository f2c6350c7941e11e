// The five stored layouts of invoice family 1.
#include "print/engine/layout_json.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace lekha;
using namespace lekha::print;

namespace {

// Loads the stored layouts with loadLayout and compares them with tables written out below. One
// test checks the page, margins and section heights of five layouts. The other takes RPTZORMW
// control by control: controlIn finds each row's control by section and name, and readFont,
// readAlign and readCaption turn the row's text cells into values that can be compared. A count at
// the end shows that the layout holds no control that the table leaves out, apart from ruled
// lines.
struct SectionOf {
    const char* key;
    SectionRole role;
};
// Links the section names used in the table to the roles of the layout. The report header and page
// footer are left out: their height is 0 in all five layouts. The closing count of controls walks
// this list too, so a section missing here would be neither searched nor counted.
constexpr SectionOf kSections[] = {{"page_header", SectionRole::PageHeader},
                                   {"detail", SectionRole::Detail},
                                   {"report_footer", SectionRole::ReportFooter}};

// Returns a pointer to a control held by the layout, so the layout must outlive its use. A section
// key that is not in kSections gives nullptr, just as an unknown name does, and the caller has to
// test for it.
const Control* controlIn(const Layout& layout, const char* section, const QString& name)
{
    for (const SectionOf& s : kSections) {
        if (qstrcmp(s.key, section) != 0)
            continue;
        for (const Control& c : layout.section(s.role).controls) {
            // Names match whatever their letter case, as lblnump and LBLFOR style names stand side
            // by side in the table. If two controls of a section shared a name, the first would be
            // returned.
            if (c.name.compare(name, Qt::CaseInsensitive) == 0)
                return &c;
        }
    }
    return nullptr;
}

// A font as the layout tables write it: "Calibri 9.75 bold, grows, blue".
struct Written {
    QString family;
    // A size of 0 means that no size has been read yet; readFont relies on this to tell the words
    // of the family from those of the style.
    double size = 0;
    bool bold = false, italic = false, underline = false, grows = false, blue = false;
};

// Splits the cell into words: those before the first number are the family, the number is the size
// and the rest are style words. "Arial Narrow 9 bold italic, grows" gives the family Arial Narrow,
// size 9, and bold, italic and grows set. A cell without a number would be read wholly as a family
// name, with size 0.
Written readFont(const QString& text)
{
    Written w;
    // The commas become blanks first, or "bold," would not match the word bold. The replacement
    // changes the string in place, hence the copy of the const argument.
    const QStringList words = QString(text).replace(u',', u' ').split(u' ', Qt::SkipEmptyParts);
    QStringList family;
    for (const QString& word : words) {
        bool number = false;
        const double size = word.toDouble(&number);
        // Only the first number is taken as the size. Once it is set, later words no longer join
        // the family.
        if (number && w.size == 0)
            w.size = size;
        else if (w.size == 0)
            family << word;
        // The flags are gathered with |=, so a style found in one word is not cleared by the words
        // after it.
        w.bold |= word == u"bold";
        w.italic |= word == u"italic";
        w.underline |= word == u"underline";
        w.grows |= word == u"grows";
        w.blue |= word == u"blue";
    }
    w.family = family.join(u' ');
    return w;
}

// The caption a table cell gives: the quoted text, a single blank, or nothing.
QString readCaption(const QString& cell)
{
    // Takes the text between the first pair of quotes and ignores what follows: "\"TOTAL\";
    // hidden" gives TOTAL. Blanks inside the quotes are kept, which matters for the two blanks in
    // "E.O &  E.".
    const QRegularExpressionMatch quoted =
        QRegularExpression(QStringLiteral("\"([^\"]*)\"")).match(cell);
    if (quoted.hasMatch())
        return quoted.captured(1);
    // A single blank is a caption of its own and differs from an empty one. Cells that begin with
    // "empty" or "placeholder" both give an empty caption, so a placeholder must not be stored in
    // the layout as text.
    return cell.startsWith(u"a single blank") ? QStringLiteral(" ") : QString();
}

// Accepts both spellings of centre. Everything else, an empty cell included, is read as left, so a
// misspelt alignment would not be reported here but would show up as a mismatch if the control is
// aligned otherwise.
Align readAlign(const QString& cell)
{
    if (cell == u"right")
        return Align::Right;
    if (cell == u"center" || cell == u"centre")
        return Align::Centre;
    return Align::Left;
}

// The bill-head invoice's controls as its description gives them: section, name, left, top,
// width, height, alignment, font, caption or bound field.
struct Row {
    // Must be one of the keys in kSections, spelt exactly the same, or the control will not be
    // found.
    const char* section;
    const char* name;
    int left, top, width, height;
    const char* align;
    const char* font;
    // The wording of this cell steers the checks: quotes hold a caption, the word hidden means an
    // invisible label, backquotes enclose the field of a text box, and logo marks the image. Notes
    // such as "(set at print time)" are for the reader and are not compared.
    const char* content;
};
// The rows are looked up by section and name, so their order does not matter. Each control may
// appear once only, since the number of rows is compared with the number of controls. Some hidden
// labels share a place, such as LBLSBC and Label17 at 5433, and a height of 0 is a value to be
// matched like any other.
const Row kBillHeadInvoice[] = {
    {"page_header", "Image1", 0, 0, 2268, 1410, "", "", "company logo (set at print time)"},
    {"page_header", "LBLBLHD", 0, 1134, 11000, 300, "center", "Arial 11.25 bold underline",
     "\"TAX/RETAIL INVOICE\" (set at print time)"},
    {"page_header", "LBLCHD1", 120, 1629, 5568, 339, "left", "Arial 14.25 bold",
     "placeholder company name (set at print time)"},
    {"page_header", "Label5", 6000, 1629, 1701, 300, "left", "Arial 9.75", "\"Invoice No\""},
    {"page_header", "Label9", 8650, 1629, 1140, 285, "left", "Arial 9.75", "\"Date\""},
    {"page_header", "lblkot", 6000, 1924, 2425, 255, "left", "Arial 9.75 bold",
     "empty (set at print time)"},
    {"page_header", "lbldt", 8650, 1924, 1575, 285, "left", "Arial 9.75 bold",
     "empty (set at print time)"},
    {"page_header", "LBLCHD2", 120, 2009, 5610, 300, "left", "Arial 9.75",
     "placeholder line (set at print time)"},
    {"page_header", "LBLCHD3", 120, 2274, 5610, 210, "left", "Arial 9.75",
     "placeholder place (set at print time)"},
    {"page_header", "LBL_BL_HD1_C", 6000, 2296, 2425, 300, "left", "Arial 9.75",
     "\"Challan No.\" (set at print time)"},
    {"page_header", "LBL_BL_HD2_C", 8650, 2296, 2375, 285, "left", "Arial 9.75",
     "\"Date\" (set at print time)"},
    {"page_header", "LBLCHD4", 120, 2534, 5568, 270, "left", "Arial 8.25",
     "placeholder phone line (set at print time)"},
    {"page_header", "LBLBHD1", 6000, 2591, 2425, 255, "left", "Arial 9.75 bold",
     "empty (set at print time)"},
    {"page_header", "LBLBHD2", 8650, 2591, 2375, 255, "left", "Arial 9.75 bold",
     "empty (set at print time)"},
    {"page_header", "LBLCHD5", 120, 2834, 5568, 270, "left", "Arial 8.25",
     "placeholder phone line (set at print time)"},
    {"page_header", "LBL_BL_HD3_C", 6000, 2963, 2425, 300, "left", "Arial 9.75",
     "\"Sales Person\" (set at print time)"},
    {"page_header", "LBL_BL_HD10_C", 8650, 2963, 2375, 285, "left", "Arial 9.75",
     "\"Payment Mode\" (set at print time)"},
    {"page_header", "LBLCHD6", 120, 3101, 5568, 270, "left", "Arial 8.25 bold",
     "placeholder phone line (set at print time)"},
    {"page_header", "LBLBHD3", 6000, 3258, 2425, 285, "left", "Arial 9.75 bold",
     "empty (set at print time)"},
    {"page_header", "LBLBHD10", 8650, 3258, 2375, 255, "left", "Arial 9.75 bold",
     "empty (set at print time)"},
    {"page_header", "LBLCHD7", 120, 3334, 5568, 270, "left", "Arial 9.75 bold",
     "placeholder phone line (set at print time)"},
    {"page_header", "LBL_BL_HD4_C", 6000, 3630, 2425, 285, "left", "Arial 9.75",
     "\"Date\" (set at print time)"},
    {"page_header", "LBL_BL_HD5_C", 8650, 3630, 2375, 300, "left", "Arial 9.75",
     "\"Cheq. Due Date\" (set at print time)"},
    {"page_header", "Label12", 120, 3734, 1725, 300, "left", "Arial 9.75 bold", "\"Party Name\""},
    {"page_header", "LBLBHD5", 8650, 3870, 2375, 285, "left", "Arial 9.75 bold",
     "empty (set at print time)"},
    {"page_header", "LBLBHD4", 6000, 3925, 2425, 255, "left", "Arial 9.75 bold",
     "empty (set at print time)"},
    {"page_header", "LBLPHD1", 120, 4034, 5532, 300, "left", "Arial 9.75 bold",
     "empty (set at print time)"},
    {"page_header", "LBL_BL_HD6_C", 6000, 4297, 2425, 300, "left", "Arial 9.75",
     "\"Transport/Courrier\" (set at print time)"},
    {"page_header", "LBL_BL_HD7_C", 8650, 4297, 2375, 285, "left", "Arial 9.75",
     "\"Site/Location\" (set at print time)"},
    {"page_header", "LBLPHD2", 120, 4334, 5568, 250, "left", "Arial 9",
     "empty (set at print time)"},
    {"page_header", "LBLBHD6", 6000, 4592, 2425, 255, "left", "Arial 9.75 bold",
     "empty (set at print time)"},
    {"page_header", "LBLBHD7", 8650, 4592, 2375, 285, "left", "Arial 9.75 bold, grows",
     "empty (set at print time)"},
    {"page_header", "LBLPHD3", 120, 4600, 5568, 250, "left", "Arial 9",
     "empty (set at print time)"},
    {"page_header", "LBL_BL_HD8_C", 6000, 4864, 2425, 300, "left", "Arial 9.75",
     "\"GR No/Docket No\" (set at print time)"},
    {"page_header", "LBL_BL_HD9_C", 8650, 4864, 2375, 300, "left", "Arial 9.75",
     "\"Date\" (set at print time)"},
    {"page_header", "LBLPHD4", 120, 4875, 5001, 250, "left", "Arial 9",
     "empty (set at print time)"},
    {"page_header", "LBLPHD5", 120, 5150, 5568, 250, "left", "Arial 9",
     "empty (set at print time)"},
    {"page_header", "LBLBHD8", 6000, 5159, 2425, 250, "left", "Arial 9.75 bold",
     "empty (set at print time)"},
    {"page_header", "LBLBHD9", 8650, 5159, 2375, 250, "left", "Arial 9.75 bold",
     "empty (set at print time)"},
    {"page_header", "Label8", 100, 5500, 200, 255, "right", "Arial 8.25 bold", "\"Sl. No.\""},
    {"page_header", "Label6", 500, 5500, 4400, 300, "left", "Arial 8.25 bold", "\"Particulars\""},
    {"page_header", "Label3", 5070, 5500, 1020, 300, "right", "Arial 8.25 bold", "\"HSN CODE\""},
    {"page_header", "Label4", 6250, 5500, 600, 300, "right", "Arial 8.25 bold", "\"Qty.\""},
    {"page_header", "Label10", 7000, 5500, 400, 300, "right", "Arial 8.25 bold", "\"Unit\""},
    {"page_header", "Label2", 7550, 5500, 950, 300, "right", "Arial 8.25 bold", "\"Price\""},
    {"page_header", "Label16", 8650, 5500, 500, 300, "right", "Arial 8.25 bold, grows",
     "\"GST %\""},
    {"page_header", "Label25", 9325, 5500, 400, 300, "right", "Arial 8.25 bold, grows", "\"Disc\""},
    {"page_header", "Label14", 9850, 5500, 1200, 315, "right", "Arial 8.25 bold, grows",
     "\"Amount\""},
    {"report_footer", "lblnump", 120, 0, 5102, 300, "left", "Arial Narrow 9 bold italic, grows",
     "empty (set at print time)"},
    {"report_footer", "LBLSBC", 5433, 0, 732, 0, "left", "Arial Narrow 9 bold, grows",
     "\"TOTAL\"; hidden"},
    {"report_footer", "Label17", 5433, 0, 732, 240, "left", "Calibri 9 bold, grows",
     "\"TOTAL\"; hidden"},
    {"report_footer", "LBL_DIS_TOT", 6198, 0, 833, 240, "right", "Calibri 9 bold, grows",
     "empty; hidden (set at print time)"},
    {"report_footer", "LBL_G_TOT", 7131, 0, 700, 240, "right", "Calibri 9 bold, grows",
     "empty; hidden (set at print time)"},
    {"report_footer", "LBLSBV", 7931, 0, 1400, 0, "right", "Arial Narrow 9, grows",
     "empty; hidden (set at print time)"},
    {"report_footer", "Label27", 7931, 0, 1400, 240, "right", "Calibri 9 bold, grows",
     "empty; hidden"},
    {"report_footer", "LBL_SGST_TOT", 10065, 0, 600, 0, "right", "Arial Narrow 9, grows",
     "empty; hidden (set at print time)"},
    {"report_footer", "Label28", 10065, 0, 600, 240, "right", "Calibri 9 bold, grows",
     "empty; hidden"},
    {"report_footer", "LBL_G_TOT_C", 7000, 330, 2400, 237, "left", "Calibri 9.75 bold, grows",
     "a single blank (set at print time)"},
    {"report_footer", "LBL_G_TOT2", 9700, 330, 1300, 237, "right", "Calibri 12 bold, grows",
     "empty (set at print time)"},
    {"report_footer", "Label20", 144, 432, 1740, 200, "left", "Calibri 9",
     "\"E.O &  E.\" (two blanks before the last E)"},
    {"report_footer", "LBL_DIS_C", 7000, 625, 2400, 240, "left", "Calibri 9.75, grows",
     "a single blank (set at print time)"},
    {"report_footer", "LBL_DIS_AMT", 9700, 625, 1300, 240, "right", "Calibri 12, grows",
     "empty (set at print time)"},
    {"report_footer", "LBLTINC", 120, 633, 2265, 300, "left", "Calibri 9.75, grows",
     "empty (set at print time)"},
    {"report_footer", "LBLTIN", 2592, 633, 3969, 300, "left", "Calibri 9.75, grows",
     "empty (set at print time)"},
    {"report_footer", "LBLSUND1", 7000, 910, 2400, 224, "left", "Arial 9.75, grows",
     "a single blank (set at print time)"},
    {"report_footer", "LBLSUND11", 9700, 910, 1300, 224, "right", "Calibri 12, grows",
     "empty (set at print time)"},
    {"report_footer", "LBLCSTC", 120, 933, 2265, 300, "left", "Calibri 9.75, grows",
     "empty (set at print time)"},
    {"report_footer", "LBLCST", 2592, 933, 3969, 600, "left", "Calibri 9.75, grows",
     "empty (set at print time)"},
    {"report_footer", "LBL_TX_CGST_C", 7000, 1216, 2400, 240, "left", "Calibri 9.75, grows",
     "empty (set at print time)"},
    {"report_footer", "LBL_TX_CGST_V", 9700, 1216, 1300, 240, "right", "Calibri 12, grows",
     "empty (set at print time)"},
    {"report_footer", "LBL_TX_SGST_C", 7000, 1483, 2400, 218, "left", "Calibri 9.75, grows",
     "empty (set at print time)"},
    {"report_footer", "LBL_TX_SGST_V", 9700, 1483, 1300, 218, "right", "Calibri 12, grows",
     "empty (set at print time)"},
    {"report_footer", "LBLTAX", 120, 1582, 6165, 300, "left", "Calibri 9.75, grows",
     "empty (set at print time)"},
    {"report_footer", "LBLTOT_ATXC", 7000, 1783, 2400, 240, "left", "Calibri 9.75, grows",
     "empty (set at print time)"},
    {"report_footer", "LBLTOT_ATXV", 9700, 1783, 1300, 240, "right", "Calibri 12, grows",
     "empty (set at print time)"},
    {"report_footer", "LBLTM1", 120, 1933, 5900, 300, "left", "Calibri 9.75, grows",
     "empty (set at print time)"},
    {"report_footer", "LBLTM2", 120, 2233, 5900, 300, "left", "Calibri 9.75, grows",
     "empty (set at print time)"},
    {"report_footer", "LBLSUND2", 7000, 2234, 2400, 240, "left", "Calibri 12 bold, grows",
     "empty (set at print time)"},
    {"report_footer", "LBLSUND22", 9700, 2234, 1300, 240, "right", "Calibri 12 bold, grows",
     "empty (set at print time)"},
    {"report_footer", "LBLSUND3", 7000, 2500, 2400, 335, "left", "Calibri 9.75, grows",
     "empty (set at print time)"},
    {"report_footer", "LBLSUND33", 9700, 2500, 1300, 240, "right", "Calibri 12, grows",
     "empty (set at print time)"},
    {"report_footer", "LBLTM3", 120, 2533, 5900, 300, "left", "Calibri 9.75, grows",
     "empty (set at print time)"},
    {"report_footer", "LBLSUND4", 7000, 2801, 2400, 240, "left", "Calibri 9.75, grows",
     "empty (set at print time)"},
    {"report_footer", "LBLSUND44", 9700, 2801, 1300, 240, "right", "Calibri 12, grows",
     "empty (set at print time)"},
    {"report_footer", "LBLTM4", 120, 2833, 5900, 300, "left", "Calibri 9.75, grows",
     "empty (set at print time)"},
    {"report_footer", "LBLFOR", 6804, 3402, 3966, 300, "right", "Calibri 9.75, grows, blue",
     "empty (set at print time)"},
    {"report_footer", "Label29", 8333, 4500, 2267, 300, "right", "Calibri 9.75, grows, blue",
     "\"Authorised Signatory\""},
    {"report_footer", "LBLJUR", 100, 5300, 11050, 250, "center", "Arial 9.75, grows",
     "placeholder jurisdiction line (set at print time)"},
    {"report_footer", "Label21", 100, 5500, 11050, 250, "center", "Arial 9.75, grows",
     "\"This is computer Generated Invoice\""},
    {"detail", "Text2", 100, 0, 200, 200, "right", "Calibri 8.25 bold", "`SL`"},
    {"detail", "Text3", 500, 0, 4400, 200, "left", "Calibri 8.25 bold, grows", "`ITEM`"},
    {"detail", "Text4", 5070, 0, 1020, 200, "right", "Calibri 8.25", "`HSN_CODE`"},
    {"detail", "Text7", 6250, 0, 600, 200, "right", "Calibri 8.25 bold", "`QTY`"},
    {"detail", "Text8", 7000, 0, 400, 200, "right", "Calibri 8.25", "`IST_UNIT`"},
    {"detail", "Text9", 7550, 0, 950, 200, "right", "Calibri 8.25, grows", "`PR_A_F_S`"},
    {"detail", "Text1", 8650, 0, 400, 200, "right", "Calibri 8.25", "`TAXP`"},
    {"detail", "Text11", 9325, 0, 400, 200, "right", "Calibri 8.25", "`SDISP`"},
    {"detail", "Text6", 9850, 0, 1200, 200, "right", "Calibri 8.25 bold", "`AMT_A_F_S`"},
};

}  // namespace

TEST(Layout1Layouts, EveryLayoutLoadsWithItsPageAndSections)
{
    // The margins are given as left, top, right and bottom, so {500, 200, 0, 0} moves the print
    // 500 in and 200 down.
    const struct {
        const char* name;
        int width;
        int pageHeader, detail, reportFooter;
        QMargins margins;
    } cases[] = {
        {"RPTIGST", 11520, 4305, 213, 4797, {0, 0, 0, 0}},
        {"RPTZOR", 11067, 4970, 300, 5725, {500, 200, 0, 0}},
        {"RPTZORMW", 11400, 6034, 213, 6173, {500, 200, 0, 0}},
        {"RPTZORM_DMP", 11642, 4305, 213, 4722, {500, 200, 0, 0}},
        {"RPTZORA5", 7155, 4140, 210, 3901, {200, 200, 0, 0}},
    };
    for (const auto& c : cases) {
        const LoadedLayout loaded = loadLayout(QString::fromLatin1(c.name));
        // Stops at a layout that does not load and shows the loader's message, as the sizes after
        // it would mean nothing.
        ASSERT_TRUE(loaded.ok()) << c.name << " " << loaded.error.toStdString();
        const Layout& l = loaded.layout;
        EXPECT_EQ(l.width, c.width) << c.name;
        EXPECT_EQ(l.margins, c.margins) << c.name;
        EXPECT_EQ(l.section(SectionRole::ReportHeader).height, 0) << c.name;
        EXPECT_EQ(l.section(SectionRole::PageHeader).height, c.pageHeader) << c.name;
        EXPECT_EQ(l.section(SectionRole::Detail).height, c.detail) << c.name;
        EXPECT_EQ(l.section(SectionRole::PageFooter).height, 0) << c.name;
        EXPECT_EQ(l.section(SectionRole::ReportFooter).height, c.reportFooter) << c.name;
        // The right margins are all 0, so the left margin and the width together must fit the
        // page. For the half sheet that is 200 + 7155 = 7355 on a page 8391 wide.
        EXPECT_LE(l.margins.left() + l.width, l.page.width()) << c.name;
    }
    // The half sheet is an A5 page.
    EXPECT_EQ(loadLayout(QStringLiteral("RPTZORA5")).layout.page, QSize(8391, 11906));
}

TEST(Layout1Layouts, TheBillHeadInvoiceHoldsEveryControlOfItsDescription)
{
    const Layout l = loadLayout(QStringLiteral("RPTZORMW")).layout;
    // Counts the rows that found their control, for the comparison with the layout's own number at
    // the end.
    int checked = 0;
    for (const Row& r : kBillHeadInvoice) {
        const QString name = QString::fromLatin1(r.name);
        const Control* c = controlIn(l, r.section, name);
        // A missing control ends the test here, because the checks that follow read through the
        // pointer.
        ASSERT_TRUE(c) << r.name;
        // Place and size are compared as one rectangle, so a failure reports all four numbers
        // together with the control's name.
        EXPECT_EQ(QRect(c->left, c->top, c->width, c->height),
                  QRect(r.left, r.top, r.width, r.height))
            << r.name;
        const QString content = QString::fromLatin1(r.content);
        if (c->kind == ControlKind::Image) {
            EXPECT_TRUE(content.contains(u"logo")) << r.name;
            // The image has neither font, alignment nor caption to compare, so the row ends here.
            // It still has to be counted, because the closing loop counts images as well and would
            // otherwise find one control more than was checked.
            ++checked;
            continue;
        }
        EXPECT_EQ(c->align, readAlign(QString::fromLatin1(r.align))) << r.name;
        const Written w = readFont(QString::fromLatin1(r.font));
        // A control's font is looked up through its layout, so the comparison is made on the font
        // that the layout resolves for it.
        const FontSpec& f = l.fontOf(*c);
        EXPECT_EQ(f.family, w.family) << r.name;
        EXPECT_DOUBLE_EQ(f.size, w.size) << r.name;
        EXPECT_EQ(f.bold, w.bold) << r.name;
        EXPECT_EQ(f.italic, w.italic) << r.name;
        EXPECT_EQ(f.underline, w.underline) << r.name;
        EXPECT_EQ(c->grows, w.grows) << r.name;
        // A cell that does not say blue expects black, so a colour that the table does not mention
        // also fails.
        EXPECT_EQ(c->colour, w.blue ? QColor(0, 0, 255) : QColor(Qt::black)) << r.name;
        if (c->kind == ControlKind::TextBox) {
            // The field name is put back between backquotes and compared with the whole cell, so
            // QTY has to match `QTY` exactly, with nothing before or after it.
            EXPECT_EQ(u'`' + c->field + u'`', content) << r.name;
        } else {
            // The word hidden anywhere in the cell expects an invisible label, and its absence a
            // visible one. An empty caption is no sign of hiding: labels filled at print time are
            // visible though they hold no text yet.
            EXPECT_EQ(c->visible, !content.contains(u"hidden")) << r.name;
            EXPECT_EQ(c->caption, readCaption(content)) << r.name;
        }
        ++checked;
    }
    // Nothing beyond the description but its rules.
    int controls = 0;
    // Ruled lines are not in the table and are passed over; every other kind of control in the
    // three sections adds one.
    for (const SectionOf& s : kSections) {
        for (const Control& c : l.section(s.role).controls)
            controls += c.kind != ControlKind::Line;
    }
    // Each row has found a control and no name is listed twice, so equal counts mean that the
    // layout has none beyond the table. A control added to the layout therefore needs a row of its
    // own above.
    EXPECT_EQ(controls, checked);
}
