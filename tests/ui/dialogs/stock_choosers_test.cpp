/*
 * Clicks the buttons of the two stock choosers and checks what each one opens. The status chooser
 * passes its choice on as a scope in the shared stock report options and shows the real options
 * window, while the kind chooser's two targets are replaced by fakes that count openings. Both
 * choosers stay open after a choice, so one instance serves all the clicks of a test.
 */
#include "ui/dialogs/stock_kind_chooser.h"
#include "ui/dialogs/stock_status_chooser.h"

#include "support/fake_window.h"
#include "support/qt_print.h"
#include "support/test_data_file.h"
#include "ui/dialogs/entry_stand_in.h"
#include "ui/dialogs/open_stock_report_options.h"
#include "ui/dialogs/stock_report_options_window.h"
#include "ui/kit/messages.h"
#include "ui/kit/window_openers.h"
#include "ui/kit/windows.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;

namespace {

// Opens a window by its registered name and finds it by its type, so a name registered for another
// type is reported here. The result can be null, and it turns null by itself when the window is
// deleted.
template <class W>
QPointer<W> show(const char* name)
{
    WindowOpeners::open(name);
    QPointer<W> w = Windows::find<W>();
    EXPECT_FALSE(w.isNull()) << name;
    if (w)
        waitActive(w);
    return w;
}

// Accepts null, so the result of a failed find can be passed straight in.
void closeNow(QWidget* w)
{
    if (w)
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

TEST(StockStatusChooser, EachButtonSetsTheScopeAndShowsTheOptions)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ScriptedMessagesScope messages;  // a new file's empty name lists say which master fills them
    QPointer<StockStatusChooser> chooser = show<StockStatusChooser>("FRMRPD");
    ASSERT_FALSE(chooser.isNull());
    EXPECT_EQ(chooser->windowTitle(), "STOCK STATUS");
    using dialogs::StockScope;
    // These refer to the chooser's own buttons, so they may be used only while the chooser exists.
    const StockStatusChooser::Controls buttons = chooser->controls();
    const struct {
        QPushButton& button;
        const char* caption;
        StockScope scope;
        bool nameBox;
    } cases[] = {
        {buttons.allItems, "ALL ITEM", StockScope::AllItems, false},
        {buttons.group, "GROUP OF ITEM", StockScope::Group, true},
        {buttons.brand, "BRAND WISE", StockScope::Brand, true},
        {buttons.product, "ONE ITEM", StockScope::Product, true},
    };
    // The options window is not closed between cases, so from the second click on the new scope
    // has to reach the options while a window is already showing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(c.button.text(), c.caption);
        QTest::mouseClick(&c.button, Qt::LeftButton);
        auto* options = Windows::find<StockReportOptionsWindow>();
        ASSERT_NE(options, nullptr) << "the options show";
        EXPECT_EQ(openStockReportOptions().scope, c.scope);
        // Asks whether the name box would show inside its window, whatever covers the window
        // itself. All items needs no name, so only that scope hides the box.
        EXPECT_EQ(options->controls().name.isVisibleTo(options), c.nameBox);
    }
    closeNow(Windows::find<StockReportOptionsWindow>());
    EXPECT_TRUE(chooser->isVisible()) << "the chooser stays behind the options";
    // The options window had the focus; it is put back on the chooser so that Esc goes there.
    buttons.group.setFocus();
    press(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(chooser.isNull());
}

TEST(StockKindChooser, OpensTheStatementOrTheSerialNumberStock)
{
    FakeWindow stock("FRMSTOCK"), serial("FRMSTOCK_SL");
    QPointer<StockKindChooser> chooser = show<StockKindChooser>("FRMCNBT");
    ASSERT_FALSE(chooser.isNull());
    const StockKindChooser::Controls buttons = chooser->controls();
    EXPECT_EQ(buttons.stock.text(), "STOCK");
    EXPECT_EQ(buttons.serial.text(), "SERIAL WISE DETAIL");
    QTest::mouseClick(&buttons.stock, Qt::LeftButton);
    QTest::mouseClick(&buttons.serial, Qt::LeftButton);
    // Checked after both clicks: one opening each means that neither button opened the other's
    // window, and that the chooser still worked after its first choice.
    EXPECT_EQ(stock.opened, 1);
    EXPECT_EQ(serial.opened, 1);
    closeNow(chooser);
}
