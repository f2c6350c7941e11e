// The purchase-return edit window's edges: the grid's first focus, the date box left by a
// click, the class list's type-ahead, and the freight sign across the clearing after a save.
#include "support/code_masters.h"
#include "ui/entry/bill_edit_fixture.h"
#include "ui/kit/grid.h"

namespace lekha::test {
namespace {

// The cases share one set of books but each gets a newly opened window. The last case expects bill
// 1 and then number 2, so a case that saves a return before it would break it.
TEST_F(BillEditEntry, APurchaseReturnsEdgesHoldAsTheShopMeetsThem)
{
    // ALPHA stands first, as the entry typing must skip; BETA and BRAVO share their B, so a second
    // letter has to decide.
    addCodes(masters::CodeMaster::PaymentType, {"ALPHA", "BETA", "BRAVO", "CHARLIE"});
    addBatch(file, QStringLiteral("CLAMP"), QStringLiteral("K1"), 100);
    // A failed ASSERT returns from its own lambda alone, so the loop still closes that window and
    // runs the remaining cases.
    const struct {
        const char* name;
        std::function<void()> drive;
    } cases[] = {
        {"the grid's first focus makes row 1, column 1 current and colours it",
         [this] {
             takeParty("gu");
             ASSERT_EQ(focusName(), "MF2");
             const auto* grid = editCtl().items;
             EXPECT_EQ(grid->row(), 1);
             EXPECT_EQ(grid->col(), 1);
             EXPECT_EQ(grid->cellColour(1, 1), QColor(255, 100, 100));
         }},
        {"the date box left by a click sends the focus to the code box",
         [this] {
             // The box must hold the focus before the click, or there is nothing to leave.
             editCtl().date->setFocus();
             QTest::mouseClick(editCtl().footer.discount, Qt::LeftButton);
             EXPECT_EQ(focusName(), "TXTCODE");
         }},
        {"typing finds classes from the second entry on, never the first",
         [this] {
             // The unmatched "a" leaves the box empty, so "b" starts afresh and "r" narrows it to
             // "br".
             editCtl().course->setFocus();
             keys("a");
             EXPECT_EQ(editCtl().course->text(), "") << "ALPHA is not found by typing";
             EXPECT_NE(edit->document().header.saleType, "ALPHA");
             keys("b");
             EXPECT_EQ(highlighted(editCtl().courses), "BETA");
             keys("r");
             EXPECT_EQ(highlighted(editCtl().courses), "BRAVO");
             enter();
             EXPECT_EQ(editCtl().course->text(), "BRAVO");
         }},
        {"the freight sign \"+\" stays across the clearing after a save",
         [this] {
             // 1 at 1000 plus 50 makes 1050; a minus sign would give 950. Number 2 shows the
             // clearing has run before the sign is read.
             takeParty("gu");
             typeLine(1, "c3", "1", "1000");
             editCtl().footer.freightSign->setText("+");
             editCtl().footer.freight->setText("50");
             onItems(1, 1);
             pay("ca", "1050", true, false);
             ASSERT_EQ(count("PRR", "BILL_NO = 1"), 1) << shown().join(u'/').toStdString();
             EXPECT_EQ(header("NET_AMOUNT", 1, "DPRR"), "1050") << "the freight added";
             EXPECT_EQ(editCtl().number->text(), "2");
             EXPECT_EQ(editCtl().footer.freightSign->text(), "+");
         }},
    };
    // Deletions posted by the closing are carried out here, before the next window opens.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openEdit(entry::kPurchaseReturnEdit);
        c.drive();
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace lekha::test
