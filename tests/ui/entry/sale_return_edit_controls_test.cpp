// The sale return edit window's own controls: the frame "SELECT CODE FROM", the TOTAL button with
// its net and total boxes, and CANCEL, EXIT and DELETE; the purchase's and its return's forms
// carry them hidden.
#include "ui/entry/bill_edit_fixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace lekha::test {
namespace {

class SaleReturnEditControls : public BillEditEntry {};

TEST_F(SaleReturnEditControls, TheSaleReturnShowsTheControlsItsFormListsAndTheOthersHideThem)
{
    const struct {
        const char *name, *caption;
    } buttons[] = {{"Command6", "TOTAL"},
                   {"Command2", "CANCEL"},
                   {"Command4", "EXIT"},
                   {"Command5", "DELETE"}};
    for (const entry::EditMode* mode :
         {&entry::kSalesReturnEdit, &entry::kPurchaseEdit, &entry::kPurchaseReturnEdit}) {
        SCOPED_TRACE(mode->windowName);
        const bool shownHere = mode == &entry::kSalesReturnEdit;
        openEdit(*mode);
        window = edit;
        const auto* codeFrom = editCtl().codeFrom;
        EXPECT_EQ(codeFrom->title(), "SELECT CODE FROM");
        EXPECT_EQ(codeFrom->isVisible(), shownHere);
        EXPECT_EQ(editCtl().account->text(), "Account");
        EXPECT_EQ(editCtl().others->text(), "Student");
        for (const auto& b : buttons) {
            const auto* button = find<QPushButton>(b.name);
            EXPECT_EQ(button->text(), QLatin1String(b.caption));
            EXPECT_EQ(button->isVisible(), shownHere) << b.name;
        }
        EXPECT_EQ(editCtl().cancel->parentWidget()->objectName(), "Frame1");
        for (const char* name : {"txtnet", "TXTTOT"})
            EXPECT_EQ(box(name)->isVisible(), shownHere) << name;
        EXPECT_EQ(editCtl().netCaption->text(), "Net Amount");
        EXPECT_EQ(editCtl().netCaption->buddy(), editCtl().net);
        // Neither frame stands over another control.
        if (shownHere) {
            EXPECT_FALSE(codeFrom->geometry().intersects(editCtl().selection->geometry()));
        }
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// TOTAL adds up the lines' amounts into TXTTOT and takes the typed discount per cent off in
// whole rupees into txtnet, each in the "##,###.00" mask; the "VAT %" box keeps the bill's per
// cent. EXIT closes the window at once, as Esc does.
TEST_F(SaleReturnEditControls, TotalFillsTheTotalAndNetBoxesAndExitCloses)
{
    openEdit(entry::kSalesReturnEdit);
    window = edit;
    click(editCtl().total);
    EXPECT_EQ(editCtl().tot->text(), ".00") << "no line";
    EXPECT_EQ(editCtl().net->text(), ".00");
    typeLine(1, "a7", "5", "125.5");  // 628
    typeLine(2, "b1", "30", "40");    // 1,200
    typeLine(3, "c3", "1", "6");      // 6
    editCtl().footer.discount->setFocus();
    retype(QStringLiteral("10"));
    editCtl().footer.vat->setFocus();
    retype(QStringLiteral("4"));
    click(editCtl().total);
    EXPECT_EQ(editCtl().tot->text(), "1,834.00");
    EXPECT_EQ(editCtl().net->text(), "1,651.00") << "1,834 less 183.40";
    EXPECT_EQ(editCtl().footer.vat->text(), "4");
    EXPECT_EQ(edit->document().lines.size(), 3u) << "the bill stays as typed";

    QPointer<BillEditWindow> open = edit;
    messages->clear();
    click(editCtl().exit);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(open.isNull() || !open->isVisible());
    EXPECT_EQ(shown(), QStringList()) << "no question";
}

}  // namespace
}  // namespace lekha::test
