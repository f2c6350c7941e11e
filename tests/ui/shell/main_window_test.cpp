/*
 * Checks the main window from start-up to exit: its size, menu, commands, desktop, start-up lists
 * and about box. The tests share one order: a temporary data file comes first, then the settings
 * and session values, then any fake windows and scripted messages, and last the MainWindow,
 * because sizes, menu state and the start-up lists are settled while it is built. Commands run
 * either through a menu action's trigger or directly through runCommand. What they did is then
 * read from the fake window's count and last request, from the recorded message texts and from the
 * returned CommandResult.
 */
#include "ui/shell/main_window.h"
#include "engine/db/settings_row.h"
#include "engine/shell/backup.h"
#include "engine/shell/rights.h"
#include "engine/shell/startup.h"
#include "support/close_box.h"
#include "support/fake_window.h"
#include "support/stored_settings.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/written.h"
#include "ui/dialogs/desktop_window.h"
#include "ui/kit/messages.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_openers.h"
#include "ui/kit/windows.h"
#include "ui/shell/about_box.h"
#include "ui/shell/backup_window.h"
#include "ui/shell/menu_tree.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace lekha;
using namespace lekha::ui;
using lekha::test::FakeWindow;
using lekha::test::TestDataFile;

namespace {

// A data file with a company year, a screen size and a background picture.
struct ShopFile : TestDataFile {
    // The base class has made the data file before this body runs, so the company details and
    // settings below have a file to go into.
    ShopFile()
    {
        test::saveCompanyDetails([](config::CompanyDetails& d) {
            d.comp_N = "Ganesh Traders";
            d.cadd2 = "12 Market Road";
            d.remarks = "2024-2025";
            d.cadd8 = "29ABCDE1234F1Z5";
        });
        // The picture is saved beside the data file because the setting below holds the bare name
        // shop.png, with no folder.
        QImage picture(60, 40, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save(folder() + "/shop.png");
        // Sizes and offsets are stored in twips, so the tests put them through px() before
        // comparing them with widget geometry.
        test::storeConfiguration({{"s_height", "9000"},
                                  {"s_WIDTH", "12000"},
                                  {"CP_LOGO_FL_NAME_BG", "shop.png"},
                                  {"D_bg_left", "1500"},
                                  {"D_bg_top", "300"}});
    }
};

// Returns null when no label has that object name. Callers use the result at once, so the name
// must be one the window really has.
QLabel* label(QWidget* w, const char* name)
{
    return w->findChild<QLabel*>(QString::fromLatin1(name));
}

}  // namespace

TEST(MainWindowStartUp, ScreenRowSizesTheWindowAndTheDesktop)
{
    ShopFile file;
    ASSERT_TRUE(file.ok());
    MainWindow window;
    window.show();
    EXPECT_EQ(window.objectName(), "FRMMM");
    // Height and width are stored with different values, 9000 and 12000, so a swap of the two
    // shows up here.
    EXPECT_EQ(window.size(), QSize(px(12000), px(9000))) << "the first value is the height";
    // The desktop is 10000 twips high against the frame's 9000, and the scrolling test further
    // down relies on that difference.
    ASSERT_NE(window.desktop(), nullptr);
    // The desktop takes the screen row's width and its own height.
    EXPECT_EQ(window.desktop()->size(), QSize(px(12000), px(10000)));
}

TEST(MainWindowStartUp, AFrameLargerThanTheScreenOpensMaximisedWithinIt)
{
    // The cases are built from the real screen, less any space the system keeps for itself, so
    // they hold on a display of any size. An exact fit stays a normal window. One pixel too many
    // in either direction is enough to maximise, even with the other side 100 pixels short.
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    const struct {
        int width, height;  // pixels
        bool maximised;
    } cases[] = {
        {room.width(), room.height(), false},
        {room.width() + 1, room.height() - 100, true},
        {room.width() - 100, room.height() + 1, true},
    };
    for (const auto& c : cases) {
        TestDataFile file;
        ASSERT_TRUE(file.ok());
        // The cases are in pixels but the settings hold twips. The exact comparison below needs a
        // pixel count to survive the trip to twips and back.
        test::storeConfiguration({{"s_height", QString::number(twips(c.height))},
                                  {"s_WIDTH", QString::number(twips(c.width))}});
        MainWindow window;
        window.show();
        // The window system applies the maximised state, so it is read only after the window has
        // really appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(window.isMaximized(), c.maximised) << c.width << " x " << c.height;
        // A maximised window gets its size from the window system, so only the upper limit is
        // checked. A window that fits must have exactly the stored size.
        if (c.maximised) {
            EXPECT_LE(window.frameGeometry().width(), room.width());
            EXPECT_LE(window.frameGeometry().height(), room.height());
        } else {
            EXPECT_EQ(window.frameGeometry().size(), QSize(c.width, c.height));
        }
    }
}

TEST(MainWindowStartUp, WithoutAScreenSizeTheWindowStillOpensAtAUsableSize)
{
    TestDataFile file;  // a new data file holds 0 for both
    ASSERT_TRUE(file.ok());
    MainWindow window;
    // The limits are loose on purpose: any default size above 600 by 400 passes. The window is not
    // shown, so the size must already be set by its constructor.
    EXPECT_GT(window.width(), 600);
    EXPECT_GT(window.height(), 400);
}

TEST(MainWindowStartUp, GstReportAndWarrantyFollowTheirSettings)
{
    // Any positive value shows the menu, while zero and negative values hide it. The last two
    // cases give the switches opposite signs: with -1 and 2 only WARRANTY shows, with 2 and -1
    // only GST REPORT, so reading one switch for the other would fail.
    const struct {
        int dstool, warranty;
        bool gstShown, warrantyShown;
    } cases[] = {
        {0, 0, false, false}, {1, 1, true, true}, {-1, 2, false, true}, {2, -1, true, false}};
    for (const auto& c : cases) {
        TestDataFile file;
        ASSERT_TRUE(file.ok());
        // An UPDATE changes only rows that exist, so this relies on a new data file already
        // holding its RPTSS row. It must run before the window is built.
        file.exec("UPDATE RPTSS SET DSTOOL = ?, D_wr_en = ?", {c.dstool, c.warranty});
        MainWindow window;
        // An action keeps its own visible flag, so it can be read without showing the window.
        EXPECT_EQ(window.menuAction("EMPM")->isVisible(), c.gstShown) << c.dstool;
        EXPECT_EQ(window.menuAction("WR")->isVisible(), c.warrantyShown) << c.warranty;
    }
}

// A restore brings the restored shop's settings: the GST REPORT and WARRANTY menus follow its
// switches at once, both ways, without a new start.
TEST(MainWindowStartUp, ARestoredFilesSwitchesShowOrHideTheGstReportAndWarrantyMenus)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    test::session().USER_TYPE = QStringLiteral("SADM");
    QSqlDatabase db = file.db();
    // Starts from a copy of the current settings so that only the two switches change, writes the
    // row, then runs the start-up again to bring the loaded settings in line with the file. An
    // ASSERT inside a lambda leaves only the lambda: a failure is recorded, but the test carries
    // on.
    const auto storeSwitches = [&](int on) {
        config::Settings s = settings();
        s.DSTOOL = on;
        s.D_wr_en = on;
        ASSERT_EQ(test::told(config::writeRow(db, "RPTSS", config::rptssColumns(), s)), QString());
        ASSERT_TRUE(shell::runStartUp(db).ok());
    };
    // The backup is taken with the switches on, and they are turned off afterwards. The backup and
    // the live file therefore differ, and restoring has something to change.
    storeSwitches(1);
    QTemporaryDir dir;
    const QString shown = QDir(dir.path()).filePath("Employee.db");
    ASSERT_TRUE(shell::backupDataFile(shown).ok);
    storeSwitches(0);

    ScriptedMessagesScope messages;
    MainWindow window;
    // Both menus must start hidden, or finding them visible after the first restore would prove
    // nothing.
    ASSERT_FALSE(window.menuAction("EMPM")->isVisible());
    ASSERT_FALSE(window.menuAction("WR")->isVisible());
    // Drops whatever was said while the window was built, since the restore compares the whole
    // list of messages.
    messages->clear();
    // Each call uses a new restore window and expects the success text as the only message, then
    // clears the list so that the second call starts from an empty one.
    const auto restore = [&](const QString& path) {
        RestoreWindow w;
        w.controls().path.setText(path);
        w.startRestoration();
        ASSERT_EQ(messages->texts(), QStringList({"DATA RESTORED SUCCESSFULLY"}));
        messages->clear();
    };
    restore(shown);
    EXPECT_TRUE(window.menuAction("EMPM")->isVisible());
    EXPECT_TRUE(window.menuAction("WR")->isVisible());

    // The first restore leaves the file it replaced in the data folder under this name. That copy
    // still has the switches off, so restoring it tests the other direction, from shown to hidden.
    // entryList gives bare names, hence the folder is joined on again below.
    const QStringList kept =
        QDir(file.folder()).entryList({"EMPLOYEE-before-restore-*.db"}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    restore(QDir(file.folder()).filePath(kept.front()));
    EXPECT_FALSE(window.menuAction("EMPM")->isVisible());
    EXPECT_FALSE(window.menuAction("WR")->isVisible());
}

TEST(MainWindowMenu, EveryItemSitsUnderItsMenuWithItsCaption)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    MainWindow window;
    QStringList bar;
    for (QAction* a : window.menuBar()->actions())
        bar << a->objectName();
    // Comparing whole lists checks the order of the menu bar as well as its items.
    EXPECT_EQ(bar, QStringList({"fn", "MAST", "SAL", "rpt", "ADM", "UTL", "EX"}));
    for (const MenuEntry& e : menuTree()) {
        QAction* a = window.menuAction(e.name);
        ASSERT_NE(a, nullptr) << e.name;
        EXPECT_EQ(a->text(), e.caption) << e.name;
        EXPECT_TRUE(a->shortcut().isEmpty()) << e.name;
        // Entries without a parent skip this part. For the others the parent menu is found by
        // object name, so a submenu must carry the name of its entry.
        if (e.parent) {
            auto* parent = window.findChild<QMenu*>(e.parent);
            ASSERT_NE(parent, nullptr) << e.parent;
            EXPECT_TRUE(parent->actions().contains(a)) << e.name << " in " << e.parent;
        }
    }
    QStringList names;
    for (const MenuEntry& e : menuTree())
        names << e.name;
    // removeDuplicates returns how many names it took out, so 0 means all were different. Actions
    // and entries are looked up by name, which works only while names are unique.
    EXPECT_EQ(names.removeDuplicates(), 0) << "every item has a name of its own";
    // A gate whose name matches no menu entry would guard nothing, so each gated name must appear
    // in the tree.
    for (const QString& gated : shell::gatedMenuCommands())
        EXPECT_TRUE(names.contains(gated)) << gated.toStdString();
    // Captions are compared letter for letter, so a change of spelling in the menu tree must be
    // made here too.
    EXPECT_EQ(window.menuAction("trb")->text(), "Trail Balance");
    EXPECT_EQ(window.menuAction("BR")->text(), "BANK RECONSILLATION");
}

TEST(MainWindowMenu, ItemsHiddenInTheDesignStayHidden)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    MainWindow window;
    // These items still exist as actions and are only invisible, so the lookup must find them. The
    // second list makes sure that hiding has not spread to the rest of the menu.
    for (const char* name : {"ACLIST", "AFLLIST", "FEEADD", "FEEDTLIST", "EF", "DBK", "STUPD",
                             "RDCR", "DAILYO", "DCRR", "BR"})
        EXPECT_FALSE(window.menuAction(name)->isVisible()) << name;
    for (const char* name : {"fnc", "ACAD", "CNFG", "BLAD", "REMI", "rptled", "ADM", "UBCP", "EX"})
        EXPECT_TRUE(window.menuAction(name)->isVisible()) << name;
}

TEST(MainWindowMenu, ACommandIsEnabledOnlyOnceItsWindowCanOpen)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // The fake list window has to be registered before the main window is built, because an item's
    // enabled state depends on whether its window has an opener by then.
    FakeWindow lists("FRMLIST");
    MainWindow window;
    EXPECT_TRUE(window.menuAction("SLAD")->isEnabled()) << "the order window is built";
    {
        // A window that has no opener stands disabled in the menu.
        const WindowOpeners::Opener order = WindowOpeners::set("FRMNKOT", {});
        MainWindow bare;
        EXPECT_FALSE(bare.menuAction("SLAD")->isEnabled());
        WindowOpeners::set("FRMNKOT", order);
    }
    EXPECT_TRUE(window.menuAction("PRADD")->isEnabled()) << "the purchase return window is built";
    EXPECT_TRUE(window.menuAction("PUADD")->isEnabled()) << "the purchase window is built";
    EXPECT_TRUE(window.menuAction("BLAD")->isEnabled()) << "the sale window is built";
    EXPECT_TRUE(window.menuAction("CNFG")->isEnabled()) << "the configuration window is built";
    // SL3, PULIST, OD_L, rptst and ITM_PFL all open FRMLIST, which the fake window above provides.
    for (const char* name : {"SL3", "PULIST", "OD_L", "rptst", "ITM_PFL", "DRNAD", "CRNAD"})
        EXPECT_TRUE(window.menuAction(name)->isEnabled()) << name;
    EXPECT_TRUE(window.menuAction("EX")->isEnabled());
    EXPECT_TRUE(window.menuAction("UABD")->isEnabled());
}

TEST(MenuCommands, ASuperUserChoosingConfigurationIsToldNotAuthorised)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ScriptedMessagesScope messages;
    FakeWindow configuration("FRM_CONFO");
    MainWindow window;
    // The user type is changed after the window is built, and again below with the same window,
    // because the check is made each time the command is chosen. SUADM does not include the rights
    // of SADM: it is refused here.
    test::session().USER_TYPE = "SUADM";
    window.menuAction("CNFG")->trigger();
    EXPECT_EQ(messages->texts(), QStringList({"You are not Authorised"}));
    // The refusal comes before the opening, so the fake window's count stays at 0.
    EXPECT_EQ(configuration.opened, 0);

    messages->clear();
    test::session().USER_TYPE = "SADM";
    window.menuAction("CNFG")->trigger();
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(configuration.opened, 1);
}

TEST(MenuCommands, ACommandIsRefusedToEveryOtherUserType)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ScriptedMessagesScope messages;
    // The user type must match SADM exactly: lower case, a trailing space, another type and an
    // empty one are each refused.
    for (const char* type : {"sadm", "SADM ", "SUADM", ""}) {
        messages->clear();
        test::session().USER_TYPE = type;
        EXPECT_EQ(runCommand("rptled"), CommandResult::Refused) << type;
        EXPECT_EQ(runCommand("SLAD"), CommandResult::Refused) << type;
        EXPECT_EQ(runCommand("trb"), CommandResult::Refused) << type;
        // The texts come in the order of the three calls. SLAD has its own wording, so the middle
        // one differs in letter case from the other two.
        EXPECT_EQ(messages->texts(),
                  QStringList({"YOU ARE NOT AUTHORISED", "You are not Authorised",
                               "YOU ARE NOT AUTHORISED"}))
            << type;
    }
}

TEST(MenuCommands, TheBreakageCommandOpensTheBreakageWindow)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    FakeWindow breakage("FRMST_J_OUT");
    // BKAD is not among the gated commands, so no user type is set first.
    EXPECT_EQ(runCommand("BKAD"), CommandResult::Opened);
    EXPECT_EQ(breakage.opened, 1);
}

TEST(MenuCommands, EachCommandOpensItsWindowOrSaysItIsNotBuilt)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // rptst, rptled, F_PL and F_ABL are gated to SADM. With another type they would return Refused
    // instead of the result expected below.
    test::session().USER_TYPE = "SADM";
    const char* const commands[] = {"SL3",    "PULIST",  "PUADD",   "SRADD", "PRADD",  "STAD",
                                    "WRLIST", "DRNLIST", "CRNLIST", "rptst", "rptled", "F_PL",
                                    "F_ABL",  "SDMAD",   "ME",      "PMFI",  "WRAD"};
    // Windows built since stand in here, so that the commands open nothing real.
    FakeWindow dates("FRMDT"), search("FRMAC_SEARC");
    ScriptedMessagesScope messages;
    for (const char* command : commands) {
        messages->clear();
        // The expected result is taken from the opener registry, so the test holds whether or not
        // a window has an opener. With one, the command opens it silently; without one, it returns
        // NotBuilt and shows the kNotBuilt text. The entry is used without a null check, so each
        // command listed must be in the menu tree.
        const bool built = WindowOpeners::has(QString::fromLatin1(menuEntry(command)->window));
        EXPECT_EQ(runCommand(command), built ? CommandResult::Opened : CommandResult::NotBuilt)
            << command;
        EXPECT_EQ(messages->texts(), built ? QStringList() : QStringList{kNotBuilt}) << command;
    }
}

TEST(MenuCommands, EachReportCommandHandsItsWindowTheReportItNames)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    test::session().USER_TYPE = "SADM";
    // Many commands share one window and differ only in the report they hand over: SL3 and PULIST
    // both open FRMLIST, with the tags FRMSLLIST and FRMPULIST. BR and UBR go further and share
    // both window and tag.
    const struct {
        const char* command;
        const char* window;
        const char* report;  // the report's tag
    } cases[] = {
        {"OD_L", "FRMLIST", "FRMODLIST"},
        {"SL3", "FRMLIST", "FRMSLLIST"},
        {"PULIST", "FRMLIST", "FRMPULIST"},
        {"SRLIST", "FRMLIST", "FRMSRLIST"},
        {"PRLIST", "FRMLIST", "FRMPRLIST"},
        {"PAY2", "FRMLIST", "FRMPAYLIST"},
        {"RCLIST", "FRMLIST", "FRMRECLIST"},
        {"JRLIST", "FRMLIST", "FRMJVMLIST"},
        {"CNLIST", "FRMLIST", "FRMCNLIST"},
        {"STJLIST", "FRMLIST", "FRMST_J_LIST"},
        {"BKEXL", "FRMLIST", "FRMST_J_O_LIST"},
        {"WRLIST", "FRMLIST", "FRMWRLIST"},
        {"DRNLIST", "FRMLIST", "DEBIT NOTE LIST"},
        {"CRNLIST", "FRMLIST", "CREDIT NOTE LIST"},
        {"rptst", "FRMLIST", "FRMSTOCK"},
        {"ITM_PFL", "FRMLIST", "FRMIT_PROF"},
        {"DBK", "FRME", "FRMDB"},
        {"RDCR", "FRMDT", "FRMSLR"},
        {"DAILYO", "FRMDT", "FRMSLR4"},
        {"DCRR", "FRMDT", "FRMSLR15"},
        {"trb", "FRMDT", "FRMTRIAL"},
        {"F_PL", "FRMDT", "PL"},
        {"F_ABL", "FRMDT", "BSHEET"},
        {"BR", "FRMDT", "FRMBK"},
        {"UBR", "FRMDT", "FRMBK"},
        {"UFEER", "FRMDT", "RMSLR4"},
        {"rptled", "FRMRPL", "FRMOLED"},
        {"ULEDI", "FRMRPL", "FRMLEDGER"},
    };
    for (const auto& c : cases) {
        // A new fake window for each case means the report read below can only come from this
        // command.
        FakeWindow window(c.window);
        EXPECT_EQ(runCommand(c.command), CommandResult::Opened) << c.command;
        // This has to stop the test on failure, because the next line reads the value inside.
        ASSERT_TRUE(window.last.report.has_value()) << c.command;
        EXPECT_EQ(dialogs::tagOf(*window.last.report), c.report) << c.command;

        // Another window opening it by name names no report of the menu's.
        EXPECT_TRUE(WindowOpeners::open(c.window)) << c.window;
        EXPECT_FALSE(window.last.report.has_value()) << c.window;
    }

    // One fake window serves both commands. Its last request is replaced at each opening, so the
    // scope is checked inside the loop.
    FakeWindow search("FRMAC_SEARC");
    for (const auto& [command, scope] :
         {std::pair{"ME", SearchScope::Account}, std::pair{"PMFI", SearchScope::Product}}) {
        EXPECT_EQ(runCommand(command), CommandResult::Opened) << command;
        EXPECT_EQ(search.last.search, scope) << command;
    }
}

TEST(MenuCommands, SubmenuTitlesRunNothing)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // Menu titles and an unknown name give the same result. EX is here too: runCommand has nothing
    // for it, and the main window handles its action itself.
    for (const char* name :
         {"och", "Bill", "fn", "WR", "AFLLIST", "FEEDTADD", "FEEDTLIST", "EX", "nonsense"})
        EXPECT_EQ(runCommand(name), CommandResult::NoCommand) << name;
}

TEST(MainWindowExit, NoToExitKeepsTheWindowAndAsksNothingMore)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ScriptedMessagesScope messages;
    FakeWindow backup("FRMBCP");
    MainWindow window;
    window.show();
    // Answers are queued before the question is asked. One is enough here, because a No ends the
    // exit before the backup is offered.
    messages->answer(false);
    window.menuAction("EX")->trigger();
    EXPECT_EQ(messages->texts(), QStringList({"Want to exit"}));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(backup.opened, 0);
}

TEST(MainWindowExit, ExitOffersTheBackupThenClosesTheFrameWithItsChildren)
{
    for (bool backupWanted : {false, true}) {
        TestDataFile file;
        ASSERT_TRUE(file.ok());
        ScriptedMessagesScope messages;
        FakeWindow backup("FRMBCP");
        // The window is made with new because WA_DeleteOnClose deletes it, which must not happen
        // to a local object. The QPointer turns null on deletion, so it can be tested afterwards.
        QPointer<MainWindow> window = new MainWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        QPointer<DesktopWindow> desktop = window->desktop();
        ASSERT_TRUE(desktop);
        // Answers are used in the order queued: the first goes to the exit question, the second to
        // the backup question.
        messages->answer(true);
        messages->answer(backupWanted);
        window->exitProgram();
        EXPECT_EQ(messages->texts(), QStringList({"Want to exit", "Want to Take Backup"}));
        for (const auto& e : messages->entries())
            EXPECT_EQ(e.icon, Messages::Icon::None) << "the exit's questions show no icon";
        EXPECT_EQ(backup.opened, backupWanted ? 1 : 0);
        // Deletion on close is only posted as an event, and no event loop runs here, so it has to
        // be delivered by hand before the pointers are checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull()) << backupWanted;
        EXPECT_TRUE(desktop.isNull()) << "the desktop closes with the frame";
    }
}

// The frame's close box (alt+F4) runs what the menu's Exit runs: "Want to exit", then the backup
// offered; a No keeps the frame. Windows beside the frame stay open.
TEST(MainWindowExit, TheCloseBoxAsksAsExitDoesAndOffersTheBackup)
{
    struct Case {
        std::vector<bool> answers;
        QStringList asked;
        bool closes;
        int backups;
    };
    const Case cases[] = {
        {{false}, {"Want to exit"}, false, 0},
        {{true, false}, {"Want to exit", "Want to Take Backup"}, true, 0},
        {{true, true}, {"Want to exit", "Want to Take Backup"}, true, 1},
    };
    for (const Case& c : cases) {
        // The last two cases ask the same questions, so the word backup is added to tell them
        // apart in a failure message.
        SCOPED_TRACE(c.asked.join(u'|').toStdString() + (c.backups ? " backup" : ""));
        TestDataFile file;
        ASSERT_TRUE(file.ok());
        ScriptedMessagesScope messages;
        FakeWindow backup("FRMBCP");
        // A separate top-level window, open during the whole case, to show that leaving the frame
        // closes the frame alone.
        QWidget beside;
        beside.show();
        QPointer<MainWindow> window = new MainWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        for (const bool yes : c.answers)
            messages->answer(yes);
        EXPECT_EQ(test::closeByCloseBox(window), c.closes);
        EXPECT_EQ(messages->texts(), c.asked);
        EXPECT_EQ(backup.opened, c.backups);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(window.isNull(), c.closes);
        EXPECT_TRUE(beside.isVisible()) << "a window beside the frame stays open";
        // After a No the frame is still alive and must be deleted here. In the other cases the
        // pointer is already null, and deleting null does nothing.
        delete window;
    }
}

// The program's own close of the frame (the desktop's exit, after its own question) asks nothing.
TEST(MainWindowExit, TheProgramsOwnCloseAsksNothing)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ScriptedMessagesScope messages;
    MainWindow window;
    window.show();
    // No answer is queued, since no question is expected. The window is a local object without
    // WA_DeleteOnClose, so closing only hides it and it can still be read below.
    window.close();
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_FALSE(window.isVisible());
}

TEST(Desktop, ShowsTheCompanyTheYearAndTheBackgroundPicture)
{
    ShopFile file;
    ASSERT_TRUE(file.ok());
    MainWindow window;
    window.show();
    DesktopWindow* desktop = window.desktop();
    ASSERT_NE(desktop, nullptr);
    EXPECT_EQ(desktop->objectName(), "FRMD");
    // An MDI area wraps each widget it is given in a QMdiSubWindow, so the frame is reached
    // through the desktop's parent.
    auto* sub = qobject_cast<QMdiSubWindow*>(desktop->parentWidget());
    ASSERT_NE(sub, nullptr) << "the desktop is a child of the frame";
    EXPECT_EQ(sub->mdiArea(), window.frame());
    EXPECT_EQ(desktop->controls().company.text(), "Ganesh Traders");
    EXPECT_EQ(desktop->controls().address.text(), "12 Market Road");
    EXPECT_EQ(desktop->controls().system.text(), "INVENTORY CONTROL SYSTEM");
    EXPECT_EQ(desktop->controls().year.text(), "2024-2025");
    QLabel* picture = &desktop->controls().picture;
    // A pixmap that is not null shows that the bare file name from the settings was found in the
    // data file's folder.
    EXPECT_FALSE(picture->pixmap().isNull());
    EXPECT_EQ(picture->pos(), QPoint(px(1500), px(300)));
}

// What `w` shows, in its own coordinates: a label as wide as the desktop shows its text alone.
QRect shownPart(const QWidget* w)
{
    // Only labels are narrowed to their text; any other widget must be seen whole.
    const auto* label = qobject_cast<const QLabel*>(w);
    if (!label)
        return w->rect();
    // Measures the text in the label's font, then places that size in the label by its alignment.
    // In a label 800 wide, centred text 200 wide gives a part starting at 300, so the empty 300 on
    // either side need not be in sight.
    const QSize text = label->fontMetrics().size(0, label->text());
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), text,
                               label->contentsRect());
}

// Scrolls the frame, as far as its scroll bars go, to bring what `w` shows whole into sight;
// true when it then shows whole.
bool scrollsIntoSight(QMdiArea* frame, QWidget* w)
{
    // Both bars go back to the start first, so the position measured below is the unscrolled one
    // and the overflow is exactly the distance to scroll.
    frame->horizontalScrollBar()->setValue(0);
    frame->verticalScrollBar()->setValue(0);
    const QRect room = frame->viewport()->rect();
    const QRect part = shownPart(w);
    const QRect at(w->mapTo(frame->viewport(), part.topLeft()), part.size());
    // In a viewport 800 wide the right edge is 799, so a part ending at 949 scrolls by 150, and
    // one that already fits by 0. A scroll bar limits the value to its own range, so the move can
    // fall short.
    frame->horizontalScrollBar()->setValue(std::max(0, at.right() - room.right()));
    frame->verticalScrollBar()->setValue(std::max(0, at.bottom() - room.bottom()));
    // The position is mapped again after scrolling, so a bar that stopped early, or a part larger
    // than the viewport, gives false.
    return room.contains(QRect(w->mapTo(frame->viewport(), part.topLeft()), part.size()));
}

TEST(Desktop, InAFrameSmallerThanItEveryLineAndButtonCanBeScrolledIntoSight)
{
    ShopFile file;  // a frame 12000 wide and 9000 high holds less than the desktop
    ASSERT_TRUE(file.ok());
    MainWindow window;
    window.show();
    // The scroll bars get their ranges once the frame is shown and laid out, so this must come
    // before any scrolling.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    DesktopWindow* desktop = window.desktop();
    ASSERT_NE(desktop, nullptr);
    // If the desktop fitted in the frame, the checks below would pass without any scrolling.
    ASSERT_GT(desktop->height(), window.frame()->viewport()->height());
    EXPECT_EQ(desktop->parentWidget()->pos(), QPoint(0, 0)) << "it opens at the frame's corner";

    QStringList names = {"Label1", "Label2", "LABEL3", "LBLFY"};
    for (int i = 1; i <= 16; ++i)
        names << QStringLiteral("Command%1").arg(i);
    for (const QString& name : names) {
        auto* w = desktop->findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        EXPECT_TRUE(scrollsIntoSight(window.frame(), w)) << name.toStdString();
    }
}

TEST(Desktop, AMissingPictureLeavesTheDesktopWithoutOne)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // No file of this name is made, and the window must still open with its desktop in place.
    test::storeConfiguration({{"CP_LOGO_FL_NAME_BG", "gone.png"}});
    MainWindow window;
    ASSERT_NE(window.desktop(), nullptr);
    EXPECT_TRUE(window.desktop()->controls().picture.pixmap().isNull());
}

TEST(MainWindowStartUp, ReorderAndReminderListsOpenAsTheSettingsSay)
{
    // The reorder list depends on its own setting alone in these cases. The reminder list needs
    // D_REMI, D_REMI_AUTO and a fresh login together: the third case has automatic at 0 and opens
    // only the reorder list. The last two show that the user type does not hold reminders back.
    // Rows that leave out the type use SADM.
    const struct {
        int reorder, remi, automatic;
        bool loggedIn;
        int reorderOpened, reminderOpened;
        const char* userType = "SADM";
    } cases[] = {{1, 1, 1, true, 1, 1}, {0, 1, 1, false, 0, 0},       {1, 1, 0, true, 1, 0},
                 {0, 0, 1, true, 0, 0}, {0, 1, 1, true, 0, 1, "ADM"}, {0, 1, 1, true, 0, 1, ""}};
    for (const auto& c : cases) {
        TestDataFile file;
        ASSERT_TRUE(file.ok());
        test::storeConfiguration({{"D_reorder_disp", QString::number(c.reorder)},
                                  {"D_REMI_AUTO", QString::number(c.automatic)}});
        test::storeExtraSettings({{"D_REMI", QString::number(c.remi)}});
        // The session values and both fake windows must be ready before the main window is built,
        // because its constructor opens the lists. It is never shown here.
        test::session().JUST_LOGGED_IN = c.loggedIn;
        test::session().USER_TYPE = QString::fromLatin1(c.userType);
        FakeWindow reorder("FRM_OD_L");
        FakeWindow reminders("FRMREMINL");
        MainWindow window;
        EXPECT_EQ(reorder.opened, c.reorderOpened) << c.reorder;
        EXPECT_EQ(reminders.opened, c.reminderOpened) << c.remi << c.automatic << c.loggedIn;
    }
}

TEST(AboutBox, OpensInsideTheFrameWithTheScreenWidth)
{
    ShopFile file;
    ASSERT_TRUE(file.ok());
    MainWindow window;
    window.show();
    window.menuAction("UABD")->trigger();
    auto* box = Windows::find<AboutBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->objectName(), "FRMABD");
    EXPECT_EQ(box->windowTitle(), "ABOUT DEVELOPER");
    auto* sub = qobject_cast<QMdiSubWindow*>(box->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->mdiArea(), window.frame());
    EXPECT_EQ(label(box, "Label1")->width(), px(12000));
    EXPECT_EQ(label(box, "Label4")->width(), px(12000));
    // Label5 and Label6 keep fixed widths while Label1 and Label4 follow the stored 12000.
    EXPECT_EQ(label(box, "Label5")->width(), px(7335));
    EXPECT_EQ(label(box, "Label6")->width(), px(7455));
    EXPECT_EQ(label(box, "Label2")->x(), px(3240));
}

// The first four lines take the stored screen width, whatever it is: none stored (0) leaves
// them no width; the last two keep their designed widths.
TEST(AboutBox, TheFirstFourLinesTakeTheStoredScreenWidthEvenWhenItIsNone)
{
    const struct {
        const char* stored;
        int width;  // twips
    } cases[] = {{"12000", 12000}, {"0", 0}};
    for (const auto& c : cases) {
        TestDataFile file;
        ASSERT_TRUE(file.ok());
        test::storeConfiguration({{"s_height", "9000"}, {"s_WIDTH", c.stored}});
        MainWindow window;
        window.show();
        window.menuAction("UABD")->trigger();
        auto* box = Windows::find<AboutBox>();
        ASSERT_NE(box, nullptr) << c.stored;
        for (const char* name : {"Label1", "Label2", "Label3", "Label4"})
            EXPECT_EQ(label(box, name)->width(), px(c.width)) << name << " at " << c.stored;
        EXPECT_EQ(label(box, "Label5")->width(), px(7335)) << c.stored;
        EXPECT_EQ(label(box, "Label6")->width(), px(7455)) << c.stored;
        // Closes the about box and delivers its posted deletion, so that the next round finds its
        // own box and not the one from this round.
        Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
