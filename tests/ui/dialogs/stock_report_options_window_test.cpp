#include "ui/dialogs/stock_report_options_window.h"

#include "engine/books/stock_report_options.h"
#include "engine/db/database.h"
#include "support/code_masters.h"
#include "support/fake_window.h"
#include "support/made_masters.h"
#include "support/process_books.h"
#include "support/qt_print.h"
#include "support/test_data_file.h"
#include "ui/dialogs/entry_stand_in.h"
#include "ui/dialogs/open_stock_report_options.h"
#include "ui/dialogs/stock_status_chooser.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/window_openers.h"
#include "ui/kit/windows.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;
using dialogs::StockScope;

namespace {

struct Masters : TestDataFile {
    Masters()
    {
        for (const char* group : {"CABLES", "HARDWARE", "WIRE ROPES"})
            addProductGroup(group);
        for (const char* brand : {"Anchor", "Havells"})
            addCodes(masters::CodeMaster::BrandName, QStringList{brand});
        const char* products[][2] = {{"FW-25", "Flexible Wire 2.5mm"}, {"SW-6", "Switch 6A"}};
        for (const auto& p : products) {
            MadeProduct made = madeProduct(p[0], p[1]);
            made.stockItem = QStringLiteral("N");
            addProduct(made);
        }
    }
};

struct Options {
    QPointer<StockReportOptionsWindow> w;
    explicit Options(dialogs::StockScope scope)
    {
        StockReportOptionsWindow::open(scope);
        w = Windows::find<StockReportOptionsWindow>();
        EXPECT_FALSE(w.isNull());
        if (w)
            waitActive(w);
    }
    ~Options()
    {
        if (w)
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QLineEdit* box(const char* name) const { return w->findChild<QLineEdit*>(name); }
    QString highlighted() const { return w->namePick()->highlightedText(); }
    void clickOk() { QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton); }
    void comeBack()
    {
        QWidget other;
        other.show();
        waitActive(&other);
        waitActive(w);
    }
};

// Every report the options can open, counting what each was opened with.
struct Reports {
    FakeWindow stock{"FRMSTOCK"}, valued{"FRMSTOCKV"}, kind{"FRMCNBT"};
};

}  // namespace

TEST(StockReportOptions, TheGroupExampleFollowsTheTypingAndPicksWireRopes)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    Options o(StockScope::Group);
    EXPECT_EQ(o.w->findChild<QLabel*>("LBLHD1")->text(), "Specify the Group Name ");
    EXPECT_TRUE(o.box("TXTNAME")->isVisible());
    EXPECT_EQ(focused(), o.box("TXTNAME"));
    type("r");
    EXPECT_EQ(o.highlighted(), "HARDWARE");
    type("o");
    EXPECT_EQ(o.highlighted(), "WIRE ROPES");
    type("x");
    EXPECT_EQ(o.box("TXTNAME")->text(), "ro");
    EXPECT_EQ(o.highlighted(), "WIRE ROPES");
    press(Qt::Key_Return);
    EXPECT_EQ(o.box("TXTNAME")->text(), "WIRE ROPES");
    EXPECT_EQ(focused(), o.box("TXT_ST_ZERO"));
    EXPECT_FALSE(o.w->findChild<ui::PickList*>("wlist")->isVisible());
    EXPECT_EQ(openStockReportOptions().name, "WIRE ROPES");
    EXPECT_EQ(openStockReportOptions().scope, StockScope::Group);
}

TEST(StockReportOptions, F9DoesNothingInTheNameBox)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    Options o(StockScope::Group);
    press(Qt::Key_F9);
    type("r");
    EXPECT_EQ(o.box("TXTNAME")->text(), "r");
    EXPECT_EQ(o.highlighted(), "HARDWARE") << "still the first group that holds an r anywhere";
    press(Qt::Key_F9);
    type("o");
    EXPECT_EQ(o.highlighted(), "WIRE ROPES");
}

TEST(StockReportOptions, APartOfAProductCodePutsTheProductsNameInTheBox)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    Options o(StockScope::Product);
    EXPECT_EQ(o.w->findChild<QLabel*>("LBLHD1")->text(), "Specify the Item Name ");
    type("w-6");
    EXPECT_EQ(o.highlighted(), "SW-6");
    press(Qt::Key_Return);
    EXPECT_EQ(o.box("TXTNAME")->text(), "Switch 6A");
}

TEST(StockReportOptions, AllItemsHasNoNameBoxAndOkChoosesByTheValueAnswer)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    Reports reports;
    Options o(StockScope::AllItems);
    EXPECT_FALSE(o.box("TXTNAME")->isVisible());
    EXPECT_FALSE(o.w->findChild<QLabel*>("LBLHD1")->isVisible());
    EXPECT_EQ(focused(), o.box("TXT_ST_ZERO"));
    o.clickOk();
    EXPECT_EQ(reports.kind.opened, 1);
    o.box("TXTSTV")->setText("Y");
    o.clickOk();
    EXPECT_EQ(reports.valued.opened, 1);
}

TEST(StockReportOptions, AGroupOrBrandGoesStraightToTheStatementWithAnEmptyNameToo)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    Reports reports;
    dialogs::StockReportOptions seen;
    reports.stock.onOpen = [&] { seen = openStockReportOptions(); };
    Options o(StockScope::Brand);
    EXPECT_EQ(o.w->findChild<QLabel*>("LBLHD1")->text(), "Specify the Brand Name ");
    o.clickOk();
    EXPECT_EQ(reports.stock.opened, 1);
    EXPECT_EQ(seen.name, "");
    o.box("TXTNAME")->setFocus();
    type("hav");  // typed, never confirmed with Enter
    o.clickOk();
    EXPECT_EQ(seen.name, "hav") << "handed on as typed";
    o.box("TXTSTV")->setText("y");
    o.clickOk();
    EXPECT_EQ(reports.valued.opened, 1);
}

TEST(StockReportOptions, EnterWalksTheAnswersAndEnterOnOkAlwaysShowsTheStatement)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    Reports reports;
    Options o(StockScope::Product);
    o.box("TXT_ST_ZERO")->setFocus();
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), o.box("TXTUN"));
    o.box("TXT_ST_ZERO")->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), o.box("TXTUN"));
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), o.box("TXTSTV"));
    EXPECT_EQ(o.box("TXTUN")->text(), "MAIN UNIT");
    o.box("TXTSTV")->setText("Y");
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), o.box("txt_pd_ty"));
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), o.w->findChild<QPushButton*>("Command1"));
    press(Qt::Key_Return);
    EXPECT_EQ(reports.stock.opened, 1) << "whatever the scope and the answers";
    EXPECT_EQ(reports.valued.opened + reports.kind.opened, 0);
}

TEST(StockReportOptions, TheUnitBoxTakesTheBeginningOfAChoice)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    Options o(StockScope::AllItems);
    auto* units = o.w->findChild<ui::PickList*>("ULIST");
    QLineEdit* unit = o.box("TXTUN");
    unit->setFocus();
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), unit) << "Down with the list hidden stays in the box";
    type("x");
    EXPECT_EQ(unit->text(), "MAIN UNIT");
    EXPECT_TRUE(units->isVisible()) << "refused, but the list shows";
    press(Qt::Key_Down);
    EXPECT_EQ(o.w->unitPick()->highlightedText(), "ALT. UNIT");
    EXPECT_EQ(focused(), units);
    press(Qt::Key_Return);
    EXPECT_EQ(unit->text(), "ALT. UNIT");
    EXPECT_EQ(focused(), o.box("TXTSTV"));

    unit->setFocus();
    for (int i = 0; i < 9; ++i)
        press(Qt::Key_Backspace);
    EXPECT_EQ(unit->text(), "");
    type("b");
    EXPECT_EQ(o.w->unitPick()->highlightedText(), "BOTH UNIT");
    press(Qt::Key_Return);
    EXPECT_EQ(unit->text(), "BOTH UNIT");
    EXPECT_EQ(openStockReportOptions().unit, "BOTH UNIT");
}

TEST(StockReportOptions, ComingBackStartsTheOptionsAfresh)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    Options o(StockScope::Group);
    type("cab");
    press(Qt::Key_Return);
    o.box("TXT_ST_ZERO")->setText("Y");
    o.box("TXT_ST_N")->setText("Y");
    o.box("TXTSTV")->setText("Y");
    o.box("txt_pd_ty")->setText("N");
    o.comeBack();
    EXPECT_EQ(o.box("TXTNAME")->text(), "");
    EXPECT_EQ(o.box("TXT_ST_ZERO")->text(), "N");
    EXPECT_EQ(o.box("TXT_ST_N")->text(), "N");
    EXPECT_EQ(o.box("TXTUN")->text(), "MAIN UNIT");
    EXPECT_EQ(o.box("TXTSTV")->text(), "N");
    EXPECT_EQ(o.box("txt_pd_ty")->text(), "Y");
    dialogs::StockReportOptions fresh;
    fresh.scope = StockScope::Group;
    EXPECT_EQ(openStockReportOptions(), fresh);
}

TEST(StockReportOptions, ChoosingGroupAfterAllItemsBringsTheNameBoxBack)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    Options o(StockScope::AllItems);
    WindowOpeners::open("FRMRPD");
    QPointer<StockStatusChooser> chooser = Windows::find<StockStatusChooser>();
    ASSERT_FALSE(chooser.isNull());
    waitActive(chooser);
    QTest::mouseClick(chooser->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    waitActive(o.w);
    EXPECT_EQ(openStockReportOptions().scope, StockScope::Group);
    EXPECT_TRUE(o.box("TXTNAME")->isVisible());
    EXPECT_EQ(o.w->findChild<QLabel*>("LBLHD1")->text(), "Specify the Group Name ");
    EXPECT_EQ(o.w->namePick()->items(), QStringList({"CABLES", "HARDWARE", "WIRE ROPES"}));
    chooser->close();
}

TEST(StockReportOptions, UpdateMarksEveryProductAsAStockItem)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    ScriptedMessagesScope messages;
    Options o(StockScope::AllItems);
    QTest::mouseClick(o.w->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    EXPECT_EQ(messages->texts(), QStringList({" DATA UPDATED SUCCESSFULY"}));
    EXPECT_EQ(
        file.scalar(
                QStringLiteral("SELECT COUNT(*) FROM %1 WHERE D_PD_TY = 'Y'").arg(db::yt("SCHEEM")))
            .toInt(),
        2);
}

TEST(StockReportOptions, EscAsksToQuitFromEveryBox)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    ScriptedMessagesScope messages;
    messages->setDefaultAnswer(false);
    Options o(StockScope::Group);
    type("wi");
    press(Qt::Key_Escape);
    EXPECT_EQ(o.box("TXTNAME")->text(), "wi");
    EXPECT_TRUE(o.w->findChild<ui::PickList*>("wlist")->isVisible());
    for (const char* box : {"TXT_ST_ZERO", "TXT_ST_N", "TXTUN", "TXTSTV", "txt_pd_ty"}) {
        o.box(box)->setFocus();
        press(Qt::Key_Escape);
    }
    EXPECT_EQ(messages->texts().size(), 6);
    EXPECT_EQ(messages->texts().first(), "DO WANT TO QUIT ");
    EXPECT_TRUE(o.w->isVisible());
    messages->setDefaultAnswer(true);
    press(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(o.w.isNull());
    EXPECT_EQ(openStockReportOptions(), dialogs::StockReportOptions{}) << "a new window's answers";
}

TEST(StockReportOptions, OkSaysSoWhenTheReportWindowIsNotThere)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    // A build without the statement window.
    const WindowOpeners::Opener statement = WindowOpeners::set("FRMSTOCK", {});
    ASSERT_FALSE(WindowOpeners::has("FRMSTOCK"));
    ScriptedMessagesScope messages;
    Options o(StockScope::Group);
    o.clickOk();
    EXPECT_EQ(messages->texts(), QStringList{kNotBuilt});
    WindowOpeners::set("FRMSTOCK", statement);
}

TEST(StockReportOptions, ARefusedCharacterTakesTheBlanksTypedBeforeItWithIt)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    struct Case {
        const char* box;
        int backspaces;  // to empty the box first
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"TXTNAME", 0, "rox", "ro"},
        {"TXTNAME", 0, "ro  q", "ro  "},  // blanks after the match stay
        {"TXTNAME", 0, "  h", ""},        // blanks before it go with the refused character
        {"TXTUN", 9, "  b", ""},
        {"TXTUN", 9, "alt  q", "alt  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        Options o(StockScope::Group);
        o.box(c.box)->setFocus();
        for (int i = 0; i < c.backspaces; ++i)
            press(Qt::Key_Backspace);
        type(QString::fromLatin1(c.typed));
        EXPECT_EQ(o.box(c.box)->text(), c.shown);
    }
}

TEST(StockReportOptions, AClosedWindowGivesANewWindowsAnswers)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    {
        Options o(StockScope::Group);
        o.box("TXT_ST_ZERO")->setText("Y");
        o.box("TXTSTV")->setText("Y");
        EXPECT_EQ(openStockReportOptions().zeroStock, "Y");
        EXPECT_EQ(openStockReportOptions().withValue, "Y");
        EXPECT_EQ(openStockReportOptions().scope, StockScope::Group);
    }
    const dialogs::StockReportOptions closed = openStockReportOptions();
    EXPECT_EQ(closed, dialogs::StockReportOptions{}) << "nothing of the closed window is kept";
    EXPECT_EQ(closed.unit, "MAIN UNIT");
    EXPECT_EQ(closed.scope, StockScope::AllItems);
}
