// An entry window closed by the window manager (its close box, alt+F4) asks what Esc in its
// number box asks: the six entry windows "DO WANT TO QUIT ", where No keeps the window open with
// its lines and Yes closes it; the bill edit windows, whose Esc closes at once, close at once.
// The program's own closes ask nothing more.
#include "support/close_box.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/edit_mode.h"
#include "ui/entry/bill_edit_mode.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/entry_windows.h"

#include <QPointer>

namespace lekha::test {
namespace {

class CloseBox : public EntryWindowTest {
protected:
    CloseBox()
    {
        startAsNewShop();
        // Stock for the documents that take it out.
        storeDocument(entry::kPurchaseKind,
                      todays(9, QStringLiteral("AAA SUPPLIERS"),
                             {typedLine(QStringLiteral("SOAP BAR"), 20, 30)}));
    }
};

TEST_F(CloseBox, AnEntryWindowAsksAsEscDoesAndNoKeepsItsWork)
{
    for (const EntryWindow& w : kEntryWindows) {
        SCOPED_TRACE(w.window);
        QPointer<QWidget> window =
            openWithQuantity(w.open, QStringLiteral("2"), QStringLiteral("3"));
        ASSERT_EQ(cell(1, 1), "SOAP BAR");
        messages->clear();
        messages->answer(false);
        EXPECT_FALSE(closeByCloseBox(window));
        EXPECT_EQ(shown(), QStringList{"DO WANT TO QUIT "});
        EXPECT_TRUE(window->isVisible()) << "No keeps the window open";
        EXPECT_EQ(cell(1, 1), "SOAP BAR") << "with its line";
        EXPECT_EQ(entryDocument(window).lines.size(), 1u);
        messages->clear();
        messages->answer(true);
        EXPECT_TRUE(closeByCloseBox(window));
        EXPECT_EQ(shown(), QStringList{"DO WANT TO QUIT "});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull()) << "Yes closes it";

        // Esc's Yes closes the window with that one question.
        window = w.open();
        activate(window);
        messages->clear();
        messages->answer(true);
        ctl().date->setFocus();
        key(Qt::Key_Escape);
        EXPECT_EQ(shown(), QStringList{"DO WANT TO QUIT "});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull());
    }
}

TEST_F(CloseBox, ABillEditWindowClosesAtOnceAsItsEscDoes)
{
    for (const entry::EditMode* mode :
         {&entry::kPurchaseEdit, &entry::kSalesReturnEdit, &entry::kPurchaseReturnEdit}) {
        SCOPED_TRACE(mode->windowName);
        QPointer<QWidget> window = ui::BillEditWindow::open(*mode);
        activate(window);
        messages->clear();
        EXPECT_TRUE(closeByCloseBox(window));
        EXPECT_EQ(shown(), QStringList()) << "no question";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull());
    }
}

}  // namespace
}  // namespace lekha::test
