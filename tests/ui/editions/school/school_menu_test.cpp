// The school windows' ways in: Master's hidden FEE DETAILS ENTRY and UNIT MASTER > LIST open
// their windows, and UTILITY offers them all, since the menu keeps those items hidden.

#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "ui/kit/messages.h"
#include "ui/shell/menu_tree.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

using namespace lekha;
using namespace lekha::ui;

TEST(SchoolMenu, EachSchoolCommandOpensItsWindow)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    ScriptedMessagesScope messages;
    test::session().USER_TYPE = QStringLiteral("SUADM");
    const struct {
        const char* command;
        const char* window;
    } cases[] = {{"UFEEB", "FRMFEEBILL"}, {"EF", "FRMNM"},         {"UFEED", "FRMNM"},
                 {"USTUD", "FRMAC"},      {"ACLIST", "FRMACLIST"}, {"USTUL", "FRMACLIST"},
                 {"URES", "FRMRESULT"}};
    for (const auto& c : cases) {
        EXPECT_EQ(runCommand(QString::fromLatin1(c.command)), CommandResult::Opened) << c.command;
        QWidget* opened = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String(c.window) && top->isVisible())
                opened = top;
        ASSERT_NE(opened, nullptr) << c.command;
        opened->close();
        QApplication::processEvents();
    }
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join('|').toStdString();
    test::session().USER_TYPE.clear();
}
