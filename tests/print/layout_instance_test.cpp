/*
 * Exercises changes made by control name to one print's own instance of a stored layout. Setters
 * find the control whatever the case of the name and return whether the change was made; a refused
 * change leaves the control as it was and is added to the skipped list, which tells a control that
 * is missing from one that cannot take the change. Most tests open the same stored bill, so their
 * expected captions, tops and sizes depend on that layout's contents. The last one parses a small
 * layout of its own.
 */
#include "print/engine/layout_instance.h"

#include "parsed_layout.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

using namespace lekha::print;

namespace {

// A failed open is reported but does not stop the calling test, because EXPECT_TRUE carries on and
// the instance is returned regardless.
LayoutInstance counterBill()
{
    QString error;
    LayoutInstance bill = LayoutInstance::open(QStringLiteral("RPTSALES_CU_GST"), &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return bill;
}

}  // namespace

TEST(BillLayoutFill, CompanyNameAndItsPlaceAreSetByNameWhateverTheCase)
{
    LayoutInstance bill = counterBill();
    EXPECT_TRUE(bill.setCaption(QStringLiteral("lblhd1"), QStringLiteral("SHREE GANESH TRADERS")));
    EXPECT_TRUE(bill.setTop(QStringLiteral("lblhd1"), 120));
    EXPECT_TRUE(bill.setFontSize(QStringLiteral("LblHd1"), 18));
    const Control* name = bill.control(QStringLiteral("LBLHD1"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->caption, QStringLiteral("SHREE GANESH TRADERS"));
    EXPECT_EQ(name->top, 120);
    EXPECT_EQ(name->font->size, 18);
    EXPECT_TRUE(name->font->bold);  // the rest of the layout's font stays
    EXPECT_EQ(name->left, 0);
    EXPECT_TRUE(bill.skipped().empty());
}

TEST(BillLayoutFill, AHiddenLabelStaysInTheLayoutButIsNotShown)
{
    LayoutInstance bill = counterBill();
    EXPECT_TRUE(bill.setVisible(QStringLiteral("label18"), false));
    EXPECT_FALSE(bill.control(QStringLiteral("Label18"))->visible);
    EXPECT_TRUE(bill.setVisible(QStringLiteral("IMAGE1"), true));
    EXPECT_TRUE(bill.control(QStringLiteral("Image1"))->visible);
}

TEST(BillLayoutFill, ALabelTheLayoutLacksIsSkippedAndRecorded)
{
    LayoutInstance bill = counterBill();
    EXPECT_FALSE(bill.setCaption(QStringLiteral("LBL_TX_CGST_C"), QStringLiteral("ADD CGST ")));
    EXPECT_FALSE(bill.setTop(QStringLiteral("LBLPAYMOD"), 300));
    EXPECT_TRUE(bill.setCaption(QStringLiteral("lblnet"), QStringLiteral("354.00")));
    // Only the two refused steps are recorded; the caption set on lblnet between them and this
    // check adds nothing.
    ASSERT_EQ(bill.skipped().size(), 2u);
    EXPECT_EQ(bill.skipped()[0].control, QStringLiteral("LBL_TX_CGST_C"));
    EXPECT_EQ(bill.skipped()[0].property, QStringLiteral("caption"));
    EXPECT_TRUE(bill.skipped()[0].missing);
    EXPECT_TRUE(bill.wasMissing(QStringLiteral("lblpaymod")));
    EXPECT_FALSE(bill.wasMissing(QStringLiteral("lblnet")));
    EXPECT_EQ(bill.control(QStringLiteral("lblnet"))->caption, QStringLiteral("354.00"));
}

TEST(BillLayoutFill, AStepAControlCannotTakeChangesNothingAndIsRecorded)
{
    LayoutInstance bill = counterBill();
    EXPECT_FALSE(bill.setCaption(QStringLiteral("Line2"), QStringLiteral("x")));
    EXPECT_FALSE(bill.setFontSize(QStringLiteral("LBLHD1"), 0));
    EXPECT_FALSE(bill.setFontSize(QStringLiteral("LBLHD1"), -3));
    // Still the stored 21.75, as sizes 0 and -3 are both refused. The size is read through the
    // layout's fontOf, since no font was set on this control.
    EXPECT_EQ(bill.layout().fontOf(*bill.control(QStringLiteral("LBLHD1"))).size, 21.75);
    ASSERT_EQ(bill.skipped().size(), 3u);
    // The first record is Line2, which exists but takes no caption, so it is not marked missing.
    EXPECT_FALSE(bill.skipped()[0].missing);
}

TEST(BillLayoutFill, AMissingLogoFileLeavesTheBoxBlank)
{
    LayoutInstance bill = counterBill();
    bill.setVisible(QStringLiteral("Image1"), true);
    // A failed load returns false and leaves the picture null without hiding the control.
    EXPECT_FALSE(bill.setPicture(QStringLiteral("Image1"), QStringLiteral("/no/such/logo.bmp")));
    EXPECT_TRUE(bill.control(QStringLiteral("Image1"))->picture.isNull());
    EXPECT_TRUE(bill.control(QStringLiteral("Image1"))->visible);

    QTemporaryDir dir;
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    const QString path = dir.filePath(QStringLiteral("logo.png"));
    // An assertion, since without the saved file the check after it would fail for the wrong
    // reason.
    ASSERT_TRUE(logo.save(path));
    EXPECT_TRUE(bill.setPicture(QStringLiteral("image1"), path));
    EXPECT_EQ(bill.control(QStringLiteral("Image1"))->picture.size(), QSize(40, 20));
}

TEST(BillLayoutFill, EachPrintStartsFromTheLayoutAsStored)
{
    {
        LayoutInstance first = counterBill();
        first.setCaption(QStringLiteral("lbldisp"), QStringLiteral("DISCOUNT"));
        // Moves the label from its stored 1450 to 1467; the second instance must read 1450 again.
        first.setTop(QStringLiteral("LBL_NET_C"), 1467);
    }
    LayoutInstance second = counterBill();
    EXPECT_EQ(second.control(QStringLiteral("lbldisp"))->caption, QStringLiteral("Disc "));
    EXPECT_EQ(second.control(QStringLiteral("LBL_NET_C"))->top, 1450);
    EXPECT_TRUE(second.skipped().empty());
}

TEST(BillLayoutFill, ALabelOfANameTwoSectionsHoldIsSetWithinItsSection)
{
    // Both sections hold the same label name in different case, so the bare name would not say
    // which one is meant.
    LayoutInstance report(lekha::test::parsedLayout(R"({"name": "TWICE", "sections": {
        "page_header": {"name": "Section2", "controls": [{"name": "lblmonth", "kind": "label"}]},
        "report_footer": {"name": "Section5", "controls": [{"name": "LBLMONTH", "kind": "label"}]}}})"));
    EXPECT_TRUE(report.setCaption(QStringLiteral("Section5.lblmonth"), QStringLiteral("MARCH")));
    // The prefix may be the section's key, as here, or its name, as in Section5 above, again in
    // either case.
    EXPECT_TRUE(report.setCaption(QStringLiteral("page_header.LblMonth"), QStringLiteral("APRIL")));
    EXPECT_FALSE(report.setCaption(QStringLiteral("Section4.lblmonth"), QStringLiteral("MAY")));
    const Layout& out = report.layout();
    EXPECT_EQ(out.section(SectionRole::ReportFooter).controls[0].caption, QStringLiteral("MARCH"));
    EXPECT_EQ(out.section(SectionRole::PageHeader).controls[0].caption, QStringLiteral("APRIL"));
    EXPECT_TRUE(report.wasMissing(QStringLiteral("section4.LBLMONTH")));
}
