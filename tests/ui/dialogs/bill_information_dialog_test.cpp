#include "ui/dialogs/bill_information_dialog.h"

#include "support/qt_print.h"
#include "support/test_settings.h"
#include "ui/dialogs/entry_stand_in.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;

namespace {

BillInformationDialog* openFor(EntryStandIn& window)
{
    // The dialog is awaited until active because the tests type and check the focus straight
    // after.
    BillInformationDialog* dialog = window.openInformation();
    waitActive(dialog);
    return dialog;
}

void closeNow(QWidget* w)
{
    QPointer<QWidget> guard(w);
    if (guard)
        guard->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

TEST(BillInformationDialog, CaptionsComeFromTheSettings)
{
    // The settings outlive a test, so they are reset before the captions are set and again at the
    // end. Field 2 is left unset, which is why captions[1] is expected empty.
    test::resetSettingsAndSession();
    test::settings().D_bl_OTH_FLD1 = "Challan No";
    test::settings().D_bl_OTH_FLD6 = "Transport";
    test::settings().D_bl_OTH_FLD9 = "Place of Supply";
    EntryStandIn sale("FRMNKOTO");
    BillInformationDialog* dialog = openFor(sale);
    EXPECT_EQ(dialog->objectName(), "FRMBILL_INFO");
    EXPECT_EQ(dialog->windowTitle(), "V");
    EXPECT_EQ(dialog->controls().captions[0]->text(), "Challan No");
    EXPECT_EQ(dialog->controls().captions[5]->text(), "Transport");
    EXPECT_EQ(dialog->controls().captions[8]->text(), "Place of Supply");
    EXPECT_EQ(dialog->controls().captions[1]->text(), "");
    closeNow(dialog);
    test::resetSettingsAndSession();
}

TEST(BillInformationDialog, ATransportIsKeptOnlyByEnter)
{
    EntryStandIn sale("FRMNKOTO");
    sale.info.values[5] = "Old carrier";
    BillInformationDialog* dialog = openFor(sale);
    dialog->box(6)->setFocus();
    dialog->box(6)->selectAll();
    type("VRL");
    // The click takes the focus out of box 6 without Enter. The typed VRL stays in the box, so
    // going back and pressing Enter stores it without typing it again.
    QTest::mouseClick(dialog->box(2), Qt::LeftButton);
    EXPECT_EQ(sale.info.values[5], "Old carrier") << "leaving with the mouse keeps nothing";
    dialog->box(6)->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(sale.info.values[5], "VRL");
    EXPECT_EQ(focused(), dialog->box(7));
    closeNow(dialog);
}

TEST(BillInformationDialog, TheFirstFourAndTheChequeAreKeptHoweverTheyAreLeft)
{
    EntryStandIn sale("FRMNKOTO");
    BillInformationDialog* dialog = openFor(sale);
    // Five texts for boxes 1 to 5: each Enter stores its box and moves to the next, so the fifth
    // leaves the focus in box 6.
    const char* typed[] = {"CH-12", "01/06/2024", "Ravi", "CHEQUE", "004512"};
    for (const char* text : typed) {
        type(QString::fromLatin1(text));
        press(Qt::Key_Return);
    }
    EXPECT_EQ(focused(), dialog->box(6));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(sale.info.values[size_t(i)], typed[i]) << i;
    // Box 4 still holds CHEQUE and nothing is selected, so the typed text is added to it, and
    // leaving by mouse is enough to store it.
    dialog->box(4)->setFocus();
    type(" DD");
    QTest::mouseClick(dialog->box(8), Qt::LeftButton);
    EXPECT_EQ(sale.info.values[3], "CHEQUE DD");
    closeNow(dialog);
}

TEST(BillInformationDialog, EnterInThePlaceFinishesAndHandsBackToTheGrid)
{
    EntryStandIn sale("FRMNKOTO");
    BillInformationDialog* dialog = openFor(sale);
    // The last Enter deletes the dialog, so only the guarded pointer may be asked about it
    // afterwards.
    QPointer<BillInformationDialog> guard(dialog);
    // Eight Enters on untouched boxes walk from box 1 to box 9.
    for (int i = 0; i < 8; ++i)
        press(Qt::Key_Return);
    EXPECT_EQ(focused(), dialog->box(9));
    type("Hubli");
    press(Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(sale.info.values[8], "Hubli");
    EXPECT_EQ(sale.handedBack, 1);
    EXPECT_EQ(sale.grid->currentRow(), 1);
    EXPECT_EQ(sale.grid->currentColumn(), 1);
}

TEST(BillInformationDialog, EscInTheFirstBoxKeepsWhatWasStoredAndThePlaceBox)
{
    EntryStandIn sale("FRMNKOTO");
    sale.info.values[6] = "D-77";
    BillInformationDialog* dialog = openFor(sale);
    QPointer<BillInformationDialog> guard(dialog);
    dialog->box(7)->setFocus();
    dialog->box(7)->selectAll();
    type("D-99");  // never confirmed with Enter
    dialog->box(9)->setFocus();
    type("Dharwad");
    // Box 9 is left without Enter and its text is still stored, while box 7, left the same way,
    // keeps D-77.
    dialog->box(1)->setFocus();
    press(Qt::Key_Escape);
    EXPECT_EQ(sale.info.values[6], "D-77");
    EXPECT_EQ(sale.info.values[8], "Dharwad");
    EXPECT_EQ(sale.handedBack, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

TEST(BillInformationDialog, ClearEmptiesTheBoxesButAValueOnlyWhenItsBoxIsStored)
{
    EntryStandIn sale("FRMNKOTO");
    sale.info.values = {"CH-1", "", "Ravi", "", "", "VRL", "", "", "Hubli"};
    BillInformationDialog* dialog = openFor(sale);
    QTest::mouseClick(&dialog->controls().clear, Qt::LeftButton);
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(dialog->box(i)->text(), "") << i;
    // Clear changed only what the boxes show. The stored VRL goes when Enter stores the now empty
    // box 6.
    EXPECT_EQ(sale.info.values[5], "VRL");
    dialog->box(6)->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(sale.info.values[5], "");
    closeNow(dialog);
}

TEST(BillInformationDialog, TheNextBillStartsWithTheValuesOfTheBillBefore)
{
    EntryStandIn sale("FRMNKOTO");
    sale.info.values[2] = "Ravi";
    sale.notes.lines[0] = "note";
    // A new document does not empty the stored values, so the third box opens with Ravi again.
    sale.newDocument();
    BillInformationDialog* dialog = openFor(sale);
    EXPECT_EQ(dialog->box(3)->text(), "Ravi");
    closeNow(dialog);
}
