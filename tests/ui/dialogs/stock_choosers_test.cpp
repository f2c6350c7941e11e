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
    const struct {
        const char* button;
        StockScope scope;
        bool nameBox;
    } cases[] = {
        {"Command1", StockScope::AllItems, false},
        {"Command2", StockScope::Group, true},
        {"Command3", StockScope::Brand, true},
        {"Command4", StockScope::Product, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(chooser->findChild<QPushButton*>(c.button), Qt::LeftButton);
        auto* options = Windows::find<StockReportOptionsWindow>();
        ASSERT_NE(options, nullptr) << "the options show";
        EXPECT_EQ(openStockReportOptions().scope, c.scope);
        EXPECT_EQ(options->findChild<QLineEdit*>("TXTNAME")->isVisibleTo(options), c.nameBox);
    }
    closeNow(Windows::find<StockReportOptionsWindow>());
    EXPECT_EQ(chooser->findChild<QPushButton*>("Command4")->text(), "ONE ITEM");
    EXPECT_TRUE(chooser->isVisible()) << "the chooser stays behind the options";
    chooser->findChild<QPushButton*>("Command2")->setFocus();
    press(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(chooser.isNull());
}

TEST(StockKindChooser, OpensTheStatementOrTheSerialNumberStock)
{
    FakeWindow stock("FRMSTOCK"), serial("FRMSTOCK_SL");
    QPointer<StockKindChooser> chooser = show<StockKindChooser>("FRMCNBT");
    ASSERT_FALSE(chooser.isNull());
    QTest::mouseClick(chooser->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QTest::mouseClick(chooser->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    EXPECT_EQ(stock.opened, 1);
    EXPECT_EQ(serial.opened, 1);
    EXPECT_EQ(chooser->findChild<QPushButton*>("Command2")->text(), "SERIAL WISE DETAIL");
    closeNow(chooser);
}
