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
    ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
    const Layout& l = loaded.layout;
    EXPECT_EQ(l.width, 10800);
    EXPECT_EQ(l.section(SectionRole::PageHeader).height, 6285);
    EXPECT_EQ(l.section(SectionRole::Detail).height, 220);
    EXPECT_EQ(l.section(SectionRole::ReportFooter).height, 6836);
    EXPECT_LE(l.width, l.page.width());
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
    EXPECT_EQ(inst.control(QStringLiteral("LBL_G_TOT2"))->left, 9100);
    EXPECT_EQ(inst.control(QStringLiteral("LBLSUND4"))->top, 2801);
}

TEST(LayoutGLayout, AmountsAndDiscountsPrintInTheMaskRatesAndPricesAsHeld)
{
    const LoadedLayout loaded = loadLayout(QStringLiteral("RPTIGST_G"));
    ASSERT_TRUE(loaded.ok());
    LayoutInstance inst(loaded.layout);
    inst.setCaption(QStringLiteral("LBLJUR"), QStringLiteral("Subject to KOTTAYAM Jurisdiction"));
    RecordSet rows({"SL", "ITEM", "HSN_CODE", "QTY", "IST_UNIT", "PR_A_F_S", "IGST_RATE", "SDISP",
                    "AMT_A_F_S"});
    const int r = rows.addRow();
    rows.set(r, QStringLiteral("SL"), 1);
    rows.set(r, QStringLiteral("ITEM"), QStringLiteral("TEA"));
    rows.set(r, QStringLiteral("PR_A_F_S"), 1234.5);
    rows.set(r, QStringLiteral("IGST_RATE"), 18);
    rows.set(r, QStringLiteral("SDISP"), 10);
    rows.set(r, QStringLiteral("AMT_A_F_S"), 1234.5);
    rows.addRow();  // a blank row prints its rules only
    const std::vector<test::PdfWord> words = test::printedWords(paginate(inst, rows));
    for (const char* text :
         {"1,234.50", "10.00", "18", "1234.5", "Particulars", "QtY", "Authorised", "KOTTAYAM"})
        EXPECT_TRUE(printedAnywhere(words, QString::fromLatin1(text))) << text;
    EXPECT_FALSE(printedAnywhere(words, QStringLiteral("TOTAL")));
}
