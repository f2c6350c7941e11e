// Every window the menu opens, tried by keys on a data file made as a new shop makes it: first
// users, a login by keys, the main window. Looking at a window must not write to the data file;
// keys must not crash it, hang it or bring up a data file error; Esc or a close must end it.
// The windows are read from the menu and the openers at run time, so later windows are covered.
#include "engine/shell/rights.h"
#include "engine/shell/users.h"
#include "support/qt_printers.h"
#include "support/window_keys.h"
#include "ui/kit/window_openers.h"
#include "ui/shell/main_window.h"
#include "ui/shell/menu_tree.h"

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinterInfo>

#include <cctype>
#include <map>
#include <string>

using namespace lekha;
using namespace lekha::ui;
using test::FileState;
using test::differences;
using test::describe;
using test::fileState;
using test::shownWindows;

namespace {

// The menu commands that show a built window, as the menu holds them now.
// Each is tried by the user its gate lets through (the manager for an open command) and by
// a counter clerk, an ordinary user made in the administration window.
struct Command {
    std::string item;    // the menu item's name
    std::string window;  // the window it shows
    bool byClerk = false;
};

std::vector<Command> builtCommands()
{
    std::vector<Command> commands;
    for (const bool byClerk : {false, true})
        for (const MenuEntry& e : menuTree())
            if (!e.isMenu && e.window && WindowOpeners::has(QString::fromLatin1(e.window)))
                commands.push_back({e.name, e.window, byClerk});
    return commands;
}

// Windows whose opening writes on purpose, with the reason.
const std::map<std::string, const char*>& writesOnOpening()
{
    static const std::map<std::string, const char*> windows = {};
    return windows;
}

class EveryWindow : public ::testing::TestWithParam<Command>, protected test::WindowKeys {
protected:
    void SetUp() override
    {
        // Each command by the one user its gate lets through; the open ones by the manager.
        const std::optional<shell::Gate> gate =
            shell::menuGate(QString::fromStdString(GetParam().item));
        startSession(gate ? gate->requiredType : QString(shell::kTypeSadm), GetParam().byClerk);
    }
    void TearDown() override { endSession(); }
};

TEST_P(EveryWindow, OpensWithoutWritingAndTakesKeysWithoutAFault)
{
    const Command& c = GetParam();
    if (!m_main)
        return;  // SetUp failed and said why

    // Looking: open, then Esc; nothing may be written.
    m_where = c.item + " (" + c.window + ") looking";
    const FileState before = fileState();
    QList<QWidget*> opened = openByMenu(c.item);
    const FileState afterOpening = fileState();
    const QStringList written = differences(before, afterOpening);
    const auto meant = writesOnOpening().find(c.item);
    if (meant == writesOnOpening().end()) {
        EXPECT_TRUE(written.isEmpty())
            << c.item << " wrote by opening: " << written.join("; ").toStdString();
    }
    if (opened.isEmpty()) {
        // A command may answer with a message only (a refusal, nothing to show).
        EXPECT_FALSE(m_messages->texts().isEmpty() && m_modals.isEmpty())
            << c.item << " showed nothing and said nothing";
    }
    for (QWidget* w : opened) {
        const QPointer<QWidget> guard(w);
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
            m_main->frame()->setActiveSubWindow(sub);
        else
            w->activateWindow();
        settle();
        press(Qt::Key_Escape, w);
    }
    EXPECT_TRUE(closeNewWindows()) << c.item << " could not be closed: "
                                   << m_unclosable.join("; ").toStdString();
    const QStringList writtenByLooking = differences(afterOpening, fileState());
    EXPECT_TRUE(writtenByLooking.isEmpty())
        << c.item << " wrote by Esc and close: " << writtenByLooking.join("; ").toStdString();
    checkMessages(c.item, "looking");
    m_messages->clear();
    m_modals.clear();
    m_unclosable.clear();

    // Keys: open again and go over the window as a new user would.
    m_where = c.item + " (" + c.window + ") keys";
    m_drivingModals = true;
    opened = openByMenu(c.item);
    QSet<QWidget*> driven;
    for (QWidget* w : opened) {
        driven.insert(w);
        drive(w);
    }
    // The windows the keys opened (a report from its options, a master from F3), once each.
    for (QWidget* w : shownWindows(*m_main)) {
        if (m_baseline.contains(w) || driven.contains(w))
            continue;
        driven.insert(w);
        m_where = c.item + " (" + c.window + ") keys in " + describe(w).toStdString();
        if (qEnvironmentVariableIsSet("LEKHA_SHOW_WINDOW_MESSAGES"))
            std::printf("[%s] keys in %s\n", c.item.c_str(), qPrintable(describe(w)));
        drive(w);
    }
    EXPECT_TRUE(closeNewWindows()) << c.item << " could not be closed after keys: "
                                   << m_unclosable.join("; ").toStdString();
    checkMessages(c.item, "keys");
    m_dog.step(m_where + " done");
}

std::string commandName(const ::testing::TestParamInfo<Command>& info)
{
    std::string name = info.param.item + (info.param.byClerk ? "_byClerk" : "");
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Menu, EveryWindow, ::testing::ValuesIn(builtCommands()), commandName);

TEST(EveryWindowSetUp, NoPrinterIsInstalledSoNoKeyCanPrintOnPaper)
{
    // The window test presses keys that may print; here they can only fail to find a printer.
    EXPECT_TRUE(QPrinterInfo::availablePrinterNames().isEmpty());
}

TEST(EveryWindowSetUp, TheMenuShowsBuiltWindows)
{
    EXPECT_GT(builtCommands().size(), 50u);
}

}  // namespace
