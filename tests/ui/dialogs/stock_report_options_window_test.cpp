/*
 * Checks the stock report options window: how its name and unit boxes match typing against their
 * lists, how Enter walks the answers, which report OK opens, and what openStockReportOptions gives
 * while the window lives and once it is gone. Each test makes a data file first and then opens the
 * window through Options, which waits for it to be active so that keys reach it. Where the choice
 * of report matters, fake windows under the reports' names count their openings.
 */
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

// The group names are picked to tell matches apart: HARDWARE and WIRE ROPES both hold an r, only
// WIRE ROPES holds ro, and no group begins with r.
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
            // Both products start as N, so the update test has something to change and its count
            // of 2 cannot come from the starting rows.
            made.stockItem = QStringLiteral("N");
            addProduct(made);
        }
    }
};

struct Options {
    // The pointer turns null by itself when the window is deleted. The destructor relies on that
    // after a test has already closed the window, and the Esc test uses it to see that the window
    // is gone.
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
        // A deferred delete waits for an event loop, and none runs between tests. Sending it here
        // removes the window at once, so the next Options does not find this one still alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    StockReportOptionsWindow::Controls c() const { return w->controls(); }
    QString highlighted() const { return c().names.highlightedText(); }
    void clickOk() { QTest::mouseClick(&c().ok, Qt::LeftButton); }
    void comeBack()
    {
        // Activating another window and then this one gives the options a real return, the event
        // that makes them start afresh. The other window goes when this function ends.
        QWidget other;
        other.show();
        waitActive(&other);
        waitActive(w);
    }
};

// Every report the options can open, counting what each was opened with.
struct Reports {
    // Tests declare these before Options, so the fakes are in place when OK is pressed and outlive
    // the options window.
    FakeWindow stock{"FRMSTOCK"}, valued{"FRMSTOCKV"}, kind{"FRMCNBT"};
};

}  // namespace

TEST(StockReportOptions, TheGroupExampleFollowsTheTypingAndPicksWireRopes)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    Options o(StockScope::Group);
    EXPECT_EQ(o.c().nameLabel.text(), "Specify the Group Name ");
    EXPECT_TRUE(o.c().name.isVisible());
    EXPECT_EQ(focused(), &o.c().name);
    // The match may stand anywhere in the name. With r the first group holding one is HARDWARE; ro
    // is found only inside WIRE ROPES; rox is in no group, so the x is refused and the box keeps
    // ro.
    type("r");
    EXPECT_EQ(o.highlighted(), "HARDWARE");
    type("o");
    EXPECT_EQ(o.highlighted(), "WIRE ROPES");
    type("x");
    EXPECT_EQ(o.c().name.text(), "ro");
    EXPECT_EQ(o.highlighted(), "WIRE ROPES");
    // Enter puts the highlighted name in place of the typed part, hides the list and moves on to
    // the next answer. The shared options then carry the full name, not the letters typed.
    press(Qt::Key_Return);
    EXPECT_EQ(o.c().name.text(), "WIRE ROPES");
    EXPECT_EQ(focused(), &o.c().zero);
    EXPECT_FALSE(o.c().names.list()->isVisible());
    EXPECT_EQ(openStockReportOptions().name, "WIRE ROPES");
    EXPECT_EQ(openStockReportOptions().scope, StockScope::Group);
}

TEST(StockReportOptions, F9DoesNothingInTheNameBox)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    Options o(StockScope::Group);
    // F9 is pressed once on the empty box and once after a match. Were it to limit matching to the
    // beginning of names, the r would find no group at all.
    press(Qt::Key_F9);
    type("r");
    EXPECT_EQ(o.c().name.text(), "r");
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
    EXPECT_EQ(o.c().nameLabel.text(), "Specify the Item Name ");
    // The part is looked for inside the codes, so w-6 finds SW-6. The list highlights the code,
    // but Enter writes the product's name into the box.
    type("w-6");
    EXPECT_EQ(o.highlighted(), "SW-6");
    press(Qt::Key_Return);
    EXPECT_EQ(o.c().name.text(), "Switch 6A");
}

TEST(StockReportOptions, AllItemsHasNoNameBoxAndOkChoosesByTheValueAnswer)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    Reports reports;
    Options o(StockScope::AllItems);
    EXPECT_FALSE(o.c().name.isVisible());
    EXPECT_FALSE(o.c().nameLabel.isVisible());
    EXPECT_EQ(focused(), &o.c().zero);
    // For all items the value answer decides: the starting N opens FRMCNBT, and Y opens FRMSTOCKV.
    o.clickOk();
    EXPECT_EQ(reports.kind.opened, 1);
    o.c().value.setText("Y");
    o.clickOk();
    EXPECT_EQ(reports.valued.opened, 1);
}

TEST(StockReportOptions, AGroupOrBrandGoesStraightToTheStatementWithAnEmptyNameToo)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    Reports reports;
    dialogs::StockReportOptions seen;
    // The options are read at the moment the statement opens, as a report would read them, so seen
    // holds what the latest opening was given.
    reports.stock.onOpen = [&] { seen = openStockReportOptions(); };
    Options o(StockScope::Brand);
    EXPECT_EQ(o.c().nameLabel.text(), "Specify the Brand Name ");
    o.clickOk();
    EXPECT_EQ(reports.stock.opened, 1);
    EXPECT_EQ(seen.name, "");
    o.c().name.setFocus();
    type("hav");  // typed, never confirmed with Enter
    o.clickOk();
    EXPECT_EQ(seen.name, "hav") << "handed on as typed";
    // A small y counts as yes as well. It is set directly, so no handling of typed keys can turn
    // it into a capital first.
    o.c().value.setText("y");
    o.clickOk();
    EXPECT_EQ(reports.valued.opened, 1);
}

TEST(StockReportOptions, EnterWalksTheAnswersAndEnterOnOkAlwaysShowsTheStatement)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    Reports reports;
    Options o(StockScope::Product);
    o.c().zero.setFocus();
    // Down and Enter take the same step from the zero stock box to the unit box, passing over the
    // box for negative stock.
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), &o.c().unit);
    o.c().zero.setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), &o.c().unit);
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), &o.c().value);
    EXPECT_EQ(o.c().unit.text(), "MAIN UNIT");
    o.c().value.setText("Y");
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), &o.c().stockOnly);
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), &o.c().ok);
    // Enter on OK and a click on OK are different paths. With the value answer at Y a click opens
    // FRMSTOCKV for all items or a brand, while Enter opens FRMSTOCK here.
    press(Qt::Key_Return);
    EXPECT_EQ(reports.stock.opened, 1) << "whatever the scope and the answers";
    EXPECT_EQ(reports.valued.opened + reports.kind.opened, 0);
}

TEST(StockReportOptions, TheUnitBoxTakesTheBeginningOfAChoice)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    Options o(StockScope::AllItems);
    ui::PickList* units = o.c().units.list();
    QLineEdit* unit = &o.c().unit;
    unit->setFocus();
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), unit) << "Down with the list hidden stays in the box";
    // No unit has an x in it, so the character is refused and MAIN UNIT stays.
    type("x");
    EXPECT_EQ(unit->text(), "MAIN UNIT");
    EXPECT_TRUE(units->isVisible()) << "refused, but the list shows";
    // Now that the list shows, the same key goes into it and one row on, from MAIN UNIT to ALT.
    // UNIT.
    press(Qt::Key_Down);
    EXPECT_EQ(o.c().units.highlightedText(), "ALT. UNIT");
    EXPECT_EQ(focused(), units);
    press(Qt::Key_Return);
    EXPECT_EQ(unit->text(), "ALT. UNIT");
    EXPECT_EQ(focused(), &o.c().value);

    unit->setFocus();
    // Nine presses empty the box because ALT. UNIT is nine characters long, its full stop and
    // blank included.
    for (int i = 0; i < 9; ++i)
        press(Qt::Key_Backspace);
    EXPECT_EQ(unit->text(), "");
    type("b");
    EXPECT_EQ(o.c().units.highlightedText(), "BOTH UNIT");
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
    o.c().zero.setText("Y");
    o.c().negative.setText("Y");
    o.c().value.setText("Y");
    o.c().stockOnly.setText("N");
    // Every answer now differs from its starting value, apart from the unit, so a box the return
    // left alone would show up in the checks below.
    o.comeBack();
    EXPECT_EQ(o.c().name.text(), "");
    EXPECT_EQ(o.c().zero.text(), "N");
    EXPECT_EQ(o.c().negative.text(), "N");
    EXPECT_EQ(o.c().unit.text(), "MAIN UNIT");
    EXPECT_EQ(o.c().value.text(), "N");
    EXPECT_EQ(o.c().stockOnly.text(), "Y");
    // Default options with just the scope changed: the return puts back every answer but keeps the
    // scope the window was opened for. Comparing the whole struct covers the shared options as
    // well as the boxes.
    dialogs::StockReportOptions fresh;
    fresh.scope = StockScope::Group;
    EXPECT_EQ(openStockReportOptions(), fresh);
}

TEST(StockReportOptions, ChoosingGroupAfterAllItemsBringsTheNameBoxBack)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    Options o(StockScope::AllItems);
    // The chooser is opened while the options still stand at all items. Its click has to turn that
    // same window to groups, as the checks go on through the pointer taken before it.
    WindowOpeners::open("FRMRPD");
    QPointer<StockStatusChooser> chooser = Windows::find<StockStatusChooser>();
    ASSERT_FALSE(chooser.isNull());
    waitActive(chooser);
    QTest::mouseClick(&chooser->controls().group, Qt::LeftButton);
    waitActive(o.w);
    EXPECT_EQ(openStockReportOptions().scope, StockScope::Group);
    EXPECT_TRUE(o.c().name.isVisible());
    EXPECT_EQ(o.c().nameLabel.text(), "Specify the Group Name ");
    EXPECT_EQ(o.c().names.items(), QStringList({"CABLES", "HARDWARE", "WIRE ROPES"}));
    chooser->close();
}

TEST(StockReportOptions, UpdateMarksEveryProductAsAStockItem)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    ScriptedMessagesScope messages;
    Options o(StockScope::AllItems);
    // The single text expected shows that no question comes before the update, since questions are
    // recorded among the texts too.
    QTest::mouseClick(&o.c().update, Qt::LeftButton);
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
    // With No as the standing answer each Esc asks and leaves the window open, so one window
    // serves for all the boxes.
    messages->setDefaultAnswer(false);
    Options o(StockScope::Group);
    type("wi");
    press(Qt::Key_Escape);
    EXPECT_EQ(o.c().name.text(), "wi");
    EXPECT_TRUE(o.c().names.list()->isVisible());
    const StockReportOptionsWindow::Controls c = o.c();
    for (QLineEdit* box : {&c.zero, &c.negative, &c.unit, &c.value, &c.stockOnly}) {
        box->setFocus();
        press(Qt::Key_Escape);
    }
    // One question from the name box and one from each of the five answer boxes.
    EXPECT_EQ(messages->texts().size(), 6);
    EXPECT_EQ(messages->texts().first(), "DO WANT TO QUIT ");
    EXPECT_TRUE(o.w->isVisible());
    messages->setDefaultAnswer(true);
    press(Qt::Key_Escape);
    // Closing leaves the deletion queued; it has to run before the pointer can be null and the
    // shared options can fall back to their defaults.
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
    // The openers are shared by the whole process, so the statement's own opener is put back for
    // the tests that run after this one.
    WindowOpeners::set("FRMSTOCK", statement);
}

TEST(StockReportOptions, ARefusedCharacterTakesTheBlanksTypedBeforeItWithIt)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    enum class Box { Name, Unit };
    struct Case {
        Box box;
        int backspaces;  // to empty the box first
        const char* typed;
        const char* shown;
    };
    // The unit cases begin with nine backspaces because the box opens holding the nine characters
    // of MAIN UNIT. Small letters match too: alt is accepted for ALT. UNIT and stays as typed.
    const Case cases[] = {
        {Box::Name, 0, "rox", "ro"},
        {Box::Name, 0, "ro  q", "ro  "},  // blanks after the match stay
        {Box::Name, 0, "  h", ""},        // blanks before it go with the refused character
        {Box::Unit, 9, "  b", ""},
        {Box::Unit, 9, "alt  q", "alt  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box == Box::Name ? "TXTNAME " : "TXTUN ") + c.typed);
        // A new window for each case, so no text or list position is carried over from the one
        // before.
        Options o(StockScope::Group);
        QLineEdit& box = c.box == Box::Name ? o.c().name : o.c().unit;
        box.setFocus();
        for (int i = 0; i < c.backspaces; ++i)
            press(Qt::Key_Backspace);
        type(QString::fromLatin1(c.typed));
        EXPECT_EQ(box.text(), c.shown);
    }
}

TEST(StockReportOptions, AClosedWindowGivesANewWindowsAnswers)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    {
        Options o(StockScope::Group);
        o.c().zero.setText("Y");
        o.c().value.setText("Y");
        // While the window is open the shared options follow its boxes, even for text that was set
        // and not typed.
        EXPECT_EQ(openStockReportOptions().zeroStock, "Y");
        EXPECT_EQ(openStockReportOptions().withValue, "Y");
        EXPECT_EQ(openStockReportOptions().scope, StockScope::Group);
    }
    // The block has ended, so the window is closed and deleted by now.
    const dialogs::StockReportOptions closed = openStockReportOptions();
    EXPECT_EQ(closed, dialogs::StockReportOptions{}) << "nothing of the closed window is kept";
    EXPECT_EQ(closed.unit, "MAIN UNIT");
    EXPECT_EQ(closed.scope, StockScope::AllItems);
}
