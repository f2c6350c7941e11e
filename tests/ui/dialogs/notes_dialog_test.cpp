#include "ui/dialogs/notes_dialog.h"

#include "support/qt_print.h"
#include "ui/dialogs/entry_stand_in.h"
#include "ui/kit/focus_paint.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;

namespace {

// Starts in column 4 so that a later return to column 1 can be told apart from the cursor never
// having moved. Returns null when no dialog was made, so callers check before using it.
NotesDialog* pressF12(EntryStandIn& window, int row)
{
    window.grid->setCurrentCell(row, 4);
    window.grid->setFocus();
    QTest::keyClick(window.grid, Qt::Key_F12);
    auto* notes = window.findChild<NotesDialog*>();
    EXPECT_NE(notes, nullptr);
    if (notes)
        waitActive(notes);
    return notes;
}

// Accepts null. The deferred delete is delivered at once, so the next F12 cannot find the closed
// dialog among the window's children.
void closeNow(QWidget* w)
{
    QPointer<QWidget> guard(w);
    if (guard)
        guard->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

TEST(NotesDialog, NotesTypedForOneBillDoNotShowOnTheNext)
{
    EntryStandIn sale("FRMNKOTO");
    NotesDialog* notes = pressF12(sale, 2);
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->objectName(), "FRMNT");
    EXPECT_EQ(notes->windowTitle(), "NOTES");
    EXPECT_EQ(focused(), notes->box(1));
    type("Deliver before 5 pm");
    press(Qt::Key_Return);
    type("Fragile");
    // Enter after the first text left box 1; these nine leave boxes 2 to 10, and the last one
    // closes the dialog.
    for (int i = 0; i < 9; ++i)
        press(Qt::Key_Return);
    // Boxes count from 1 and stored lines from 0, so box 1 is lines[0].
    EXPECT_EQ(sale.notes.lines[0], "Deliver before 5 pm");
    EXPECT_EQ(sale.notes.lines[1], "Fragile");

    sale.newDocument();  // the bill was saved; the window starts the next one
    notes = pressF12(sale, 1);
    ASSERT_NE(notes, nullptr);
    for (int line = 1; line <= 10; ++line)
        EXPECT_EQ(notes->box(line)->text(), "") << line;
    closeNow(notes);
}

TEST(NotesDialog, TenEntersChangeNothingAndGoBackToTheGridRowInColumnOne)
{
    EntryStandIn sale("FRMNKOTO");
    sale.notes.lines[4] = "Old line five";
    NotesDialog* notes = pressF12(sale, 3);
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->box(5)->text(), "Old line five");
    // The tenth Enter leads to the dialog's deletion, so the plain pointer must not be used after
    // the loop; this one shows that it is gone.
    QPointer<NotesDialog> guard(notes);
    for (int i = 0; i < 10; ++i)
        press(Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull()) << "Enter in the last box closes the dialog";
    EXPECT_EQ(sale.notes.lines[4], "Old line five");
    EXPECT_EQ(sale.handedBack, 1);
    EXPECT_EQ(sale.grid->currentRow(), 3);
    // F12 was pressed in column 4. The row is kept, but the cursor is put in column 1.
    EXPECT_EQ(sale.grid->currentColumn(), 1);
    EXPECT_TRUE(sale.grid->hasFocus());
}

TEST(NotesDialog, ALineIsKeptWhenTheUserClicksAwayFromIt)
{
    EntryStandIn purchase("FRMPUR2");
    NotesDialog* notes = pressF12(purchase, 1);
    ASSERT_NE(notes, nullptr);
    notes->box(3)->setFocus();
    type("Rate as per quotation");
    QTest::mouseClick(notes->box(7), Qt::LeftButton);
    EXPECT_EQ(focused(), notes->box(7));
    // No Enter was pressed: losing the focus alone stored the line. Box 3 also goes back to white.
    EXPECT_EQ(purchase.notes.lines[2], "Rate as per quotation");
    EXPECT_EQ(FocusPaint::colour(notes->box(7)), kFocusColour);
    EXPECT_EQ(FocusPaint::colour(notes->box(3)), QColor(Qt::white));
    closeNow(notes);
}

TEST(NotesDialog, UpGoesBackExceptFromTheFirstLine)
{
    EntryStandIn sale("FRMNKOTO");
    NotesDialog* notes = pressF12(sale, 1);
    ASSERT_NE(notes, nullptr);
    press(Qt::Key_Up);
    EXPECT_EQ(focused(), notes->box(1));
    notes->box(10)->setFocus();
    press(Qt::Key_Up);
    EXPECT_EQ(focused(), notes->box(9));
    EXPECT_TRUE(notes->isVisible()) << "Up in the last box does not finish";
    // Only finishing through the last box hands control back; moving between lines does not.
    EXPECT_EQ(sale.handedBack, 0);
    closeNow(notes);
}

TEST(NotesDialog, NotesGoBackToTheWindowThatOpenedThem)
{
    // Two entry windows open at once: each one's notes and hand-back are its own.
    EntryStandIn sale("FRMNKOTO");
    EntryStandIn purchase("FRMPUR2");
    NotesDialog* notes = pressF12(purchase, 6);
    ASSERT_NE(notes, nullptr);
    type("Purchase note");
    // Leaving box 1 stores its text, and Enter in box 10 then finishes without going through the
    // lines between.
    notes->box(10)->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(purchase.handedBack, 1);
    EXPECT_EQ(sale.handedBack, 0);
    EXPECT_EQ(purchase.notes.lines[0], "Purchase note");
    EXPECT_TRUE(sale.notes.isEmpty());
    EXPECT_EQ(purchase.grid->currentRow(), 6);
}

TEST(NotesDialog, F12AgainOnTheSameBillShowsWhatWasTyped)
{
    EntryStandIn sale("FRMNKOTO");
    NotesDialog* first = pressF12(sale, 1);
    ASSERT_NE(first, nullptr);
    type("Half typed");
    NotesDialog* second = pressF12(sale, 1);
    EXPECT_EQ(second, first) << "an open notes dialog only comes forward";
    // Closing also stores the half-typed line, though Enter was never pressed. The first dialog is
    // deleted here, so the third F12 has to build one from the stored notes.
    closeNow(first);
    NotesDialog* third = pressF12(sale, 1);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->box(1)->text(), "Half typed");
    closeNow(third);
}

TEST(NotesDialog, ClosingTheEntryWindowTakesTheNotesDialogWithIt)
{
    // Declared outside the block so that it outlives the entry window. The child is deleted
    // together with its parent, so no deferred delete has to be delivered before the check.
    QPointer<NotesDialog> notes;
    {
        EntryStandIn sale("FRMNKOTO");
        notes = pressF12(sale, 1);
        ASSERT_FALSE(notes.isNull());
        type("Typed just before the window closed");
    }
    EXPECT_TRUE(notes.isNull());
}
