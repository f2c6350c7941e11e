/*
 * Stores a bill before any window exists, so a test can add bills or change the session's user
 * type first. openWindow() must then run before controls(), recall() or cell(), which all reach
 * the window through the pointer it sets.
 */
#pragma once

// The bill cancellation window's tests: sale bill 5 of three lines, paid 150 in cash, stored
// by the sale's store; the window opened from the menu as an administrator.

#include "engine/entry/doc_kinds.h"
#include "engine/entry/document.h"
#include "engine/entry/document_store.h"
#include "print/engine/preview_window.h"
#include "support/sale_books.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/entry/cancellation_window.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/kit/windows.h"
#include "ui/shell/menu_tree.h"

#include <QApplication>
#include <QPushButton>

namespace lekha::test {

class CancellationEntry : public EntryWindowTest {
protected:
    CancellationEntry()
    {
        addSaleMasters(file);
        test::session().USER_TYPE = QStringLiteral("SADM");
        // The lines add up to 100 + 250.5 + 49.5 = 400; less the 150 paid, tests expect dues of
        // 250.
        entry::Document bill =
            saleBill(5, {saleLine("Pen", 1, 100, 0), saleLine("Book", 1, 250.5, 0),
                         saleLine("Ink", 1, 49.5, 0)});
        bill.header.date = QDate(2025, 3, 5);
        bill.payments = {{"CASH", 150, "Cash in Hands"}};
        const entry::SaveResult saved =
            entry::DocumentStore(entry::kSaleKind, test::programContext()).save(bill);
        // EXPECT, as a fatal ASSERT cannot be used in a constructor; the test body still runs
        // after a failure.
        EXPECT_TRUE(saved.saved) << saved.message.toStdString();
    }
    void openWindow()
    {
        ASSERT_EQ(ui::runCommand("BLLIST"), ui::CommandResult::Opened);
        window = ui::Windows::find<ui::CancellationWindow>();
        ASSERT_NE(window, nullptr);
        activate(window);
    }
    const ui::CancellationWindow::Controls& controls() const
    {
        // The cast is unchecked, so it relies on openWindow() having found this window type.
        return static_cast<const ui::CancellationWindow*>(window)->controls();
    }
    void recall(const QString& number)
    {
        // Typing goes to the focused box, and Enter then triggers the recall.
        controls().number.setFocus();
        retype(number);
        enter();
    }
    static void press(QPushButton& button) { QTest::mouseClick(&button, Qt::LeftButton); }
    // Row 0 is the heading; bill lines and columns count from 1.
    QString cell(int row, int col) const { return controls().grid.text(row, col); }
    // Finds the first visible preview, or nullptr when none is open.
    static print::PreviewWindow* preview()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<print::PreviewWindow*>(w); p && p->isVisible())
                return p;
        return nullptr;
    }
};

}  // namespace lekha::test
