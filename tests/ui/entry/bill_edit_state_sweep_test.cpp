// What each bill edit window shows after each thing the shop does to it, a table over the three
// edit windows: a stored bill saved again and the window cleared for the next, a bill recalled
// by its number, Esc answered No; each box's text and state.
#include "ui/entry/bill_edit_fixture.h"

#include <QLabel>

namespace lekha::test {
namespace {

using BillEditStateSweep = BillEditEntry;

// The footer and party boxes each edit window's clearing for the next bill empties, and the
// labels whose captions it empties.
const char* const kClearedBoxes[] = {"TXTTBL",  "TXTNAME",   "TXTAD1",     "TXtad2",  "Txtad3",
                                     "TXTDISP", "TXTTXP",    "TXTFREIGHT", "TXTBANK", "TXTCHQDD",
                                     "TXTBKDT", "TXTPAYMOD", "TXTPAYMENT", "TXTDUES"};
const char* const kClearedLabels[] = {"lbltot", "LBLDISAMT", "LBLSVAMT", "LBLNETAMT"};

// A stored bill of two BOLT handed over by the register, paid in cash and saved again: the next
// number, locked, the focus in the date box, every party and footer box and the total labels
// empty, the grid's first row empty; the table box stays hidden, the bank box too but on the
// sales return's.
TEST_F(BillEditStateSweep, ASaveClearsEachEditWindowForTheNextBill)
{
    storeEdited(1, 500);  // BOLT in stock for the purchase return
    for (const ModeParty& mp : kModeParties) {
        SCOPED_TRACE(mp.mode->windowName);
        [&] {
            storeTwoBolts(*mp.mode, QString::fromLatin1(mp.party), QStringLiteral("MAIN ROAD"));
            handOver(*mp.mode, 5);
            ASSERT_EQ(editCtl().name->text(), QString::fromLatin1(mp.party));
            ASSERT_EQ(cell(1, 1), "BOLT");
            editCtl().footer.payMode->setFocus();
            keys("ca\n");
            ASSERT_EQ(focusName(), "TXTPAYMENT");
            messages->clear();
            messages->answer(true);  // the save's question
            messages->setDefaultAnswer(false);
            enter();
            messages->setDefaultAnswer(true);
            ASSERT_EQ(editCtl().number->text(), "6") << shown().join(u'/').toStdString();
            EXPECT_FALSE(editCtl().number->isEnabled());
            EXPECT_EQ(focusName(), "txtdt");
            for (const char* b : kClearedBoxes)
                EXPECT_EQ(box(b)->text(), "") << b;
            for (const char* l : kClearedLabels)
                EXPECT_EQ(caption(l), "") << l;
            EXPECT_FALSE(editCtl().footer.table->isVisible());
            // No edit window shows its BANK box: it only holds a recalled bill's bank.
            EXPECT_FALSE(editCtl().footer.bank->isVisible());
            for (int c = 1; c <= 5; ++c)
                EXPECT_EQ(cell(1, c), "") << c;
        }();
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A bill recalled by its number typed into the number box: the number stays in the box, the
// VAT % box shows the shop's VAT per cent (0) before the bill's own figures come in, and the
// bill's party, address and lines are shown.
TEST_F(BillEditStateSweep, ARecallKeepsTheNumberAndShowsTheBillsParty)
{
    storeEdited(1, 500);
    for (const ModeParty& mp : kModeParties) {
        SCOPED_TRACE(mp.mode->windowName);
        [&] {
            storeTwoBolts(*mp.mode, QString::fromLatin1(mp.party), QStringLiteral("MAIN ROAD"));
            openEdit(*mp.mode);
            window = edit;
            editCtl().date->setFocus();
            upToTheNumber();
            ASSERT_EQ(focusName(), "txtkot");
            retype(QStringLiteral("5"));
            messages->clear();
            enter();
            EXPECT_TRUE(shown().isEmpty()) << shown().join(u'/').toStdString();
            EXPECT_EQ(editCtl().number->text(), "5");
            EXPECT_EQ(editCtl().name->text(), QString::fromLatin1(mp.party));
            EXPECT_EQ(editCtl().address[0]->text(), "MAIN ROAD");
            EXPECT_EQ(cell(1, 1), "BOLT");
            EXPECT_EQ(cell(2, 1), "");
            EXPECT_EQ(editCtl().footer.vat->text(), "0");
        }();
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Esc in the date box or the number box of an edit window closes it at once, asking nothing.
TEST_F(BillEditStateSweep, EscInTheDateOrNumberBoxClosesTheWindowWithoutAQuestion)
{
    storeEdited(1, 500);
    for (const ModeParty& mp : kModeParties)
        for (const char* from : {"txtdt", "txtkot"}) {
            SCOPED_TRACE(std::string(mp.mode->windowName) + " " + from);
            [&] {
                storeTwoBolts(*mp.mode, QString::fromLatin1(mp.party));
                handOver(*mp.mode, 5);
                window = edit;
                box(from)->setEnabled(true);
                box(from)->setFocus();
                messages->clear();
                messages->answer(false);
                key(Qt::Key_Escape);
                EXPECT_TRUE(shown().isEmpty()) << shown().join(u'/').toStdString();
                EXPECT_FALSE(edit->isVisible());
            }();
            ui::Windows::closeAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
}

}  // namespace
}  // namespace lekha::test
