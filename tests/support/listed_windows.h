#pragma once

// The lists as the user reaches them: a list command of the menu, the report options' period
// of the working year, and the entry window a listed row opened.

#include "support/report_windows.h"
#include "support/test_settings.h"
#include "ui/dialogs/entry_stand_in.h"
#include "ui/dialogs/report_option_dialog.h"
#include "ui/kit/date_box.h"
#include "ui/kit/windows.h"
#include "ui/reports/lists/list_windows.h"
#include "ui/shell/menu_tree.h"

#include <QLineEdit>

namespace lekha::test {

// The working year of the lists' tests, their period from the year's first day.
inline void listYear()
{
    test::session().FDATE1 = QDate(2024, 4, 1);
    test::session().FDATE2 = QDate(2025, 3, 31);
    test::session().USER_TYPE = QStringLiteral("SADM");
    test::settings().D_LIST_OD = 1;
    test::settings().D_FNY_DT = 1;
}

// The list window `window` that the menu's `command` opens over `from` to `to`, the working
// year unless told.
inline ui::ReportWindow* listByMenu(const char* command, const char* window,
                                    const char* from = "01/04/2024", const char* to = "31/03/2025")
{
    EXPECT_EQ(ui::runCommand(QString::fromLatin1(command)), ui::CommandResult::Opened) << command;
    auto* d = ui::Windows::find<ui::ReportOptionDialog>();
    if (!d)
        return nullptr;
    waitActive(d);
    d->startBox()->setDateText(QString::fromLatin1(from));
    d->endBox()->setDateText(QString::fromLatin1(to));
    d->ok();
    ui::ReportWindow* w = report(window);
    if (w)
        waitActive(w);
    return w;
}

// The transaction list opened for the list command of the tag `tag`.
inline ui::ReportWindow* transactionListUnder(const char* tag)
{
    ui::openTransactionList(dialogs::callerOfTag(QString::fromLatin1(tag)));
    ui::ReportWindow* w = report("FRMSLLIST");
    if (w)
        waitActive(w);
    return w;
}

}  // namespace lekha::test
