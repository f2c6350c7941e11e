/*
 * Runs report commands from one table: each opens its dialog, the dialog's OK button is clicked,
 * and the window that appears is compared with the one the row names. For the lists the heading is
 * compared too, since several commands share a window. Windows and messages are cleared after each
 * row, so a row cannot pass on what an earlier one left behind.
 */
#include "support/report_windows.h"
#include "support/test_settings.h"
#include "ui/dialogs/date_range_dialog.h"
#include "ui/dialogs/entry_stand_in.h"
#include "ui/dialogs/report_option_dialog.h"
#include "ui/kit/date_box.h"
#include "ui/kit/report_window.h"
#include "ui/shell/menu_tree.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;

namespace {

// Puts the session and settings in a known state on top of the report year's data. This has to
// happen before the first command, because the dialogs take their opening dates from the settings.
struct Routes : ReportYear {
    Routes()
    {
        test::session().USER_TYPE = QStringLiteral("SADM");
        test::settings().D_FNY_DT = 1;  // the dialogs open on the year's first day to today
        period.close();                 // the dialogs' own dates
    }
};

// Sorted because Qt gives top-level widgets in no fixed order, and two of these lists are compared
// with each other.
QStringList shownNames()
{
    QStringList names;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
            names << top->objectName();
    names.sort();
    return names;
}

}  // namespace

// Each report command of the menu that asks for a period first opens, on the dialog's OK, the
// window its command names, and a list of the command's kind.
TEST(ReportRoutes, EachDatedCommandOpensItsOwnWindowOnOk)
{
    Routes year;
    // Headings are compared character for character, so the double blanks in some of them count.
    // Six commands open FRMSLLIST, and only the heading tells a sale list from a purchase list.
    const struct {
        const char* command;
        const char* dialog;
        const char* window;   // nullptr: the command names none
        const char* heading;  // LBLHD1 of a list; nullptr: not a list
    } cases[] = {
        {"trb", "FRMDT", "FRMTRIAL", nullptr},
        {"F_PL", "FRMDT", "FRMPL", nullptr},
        {"F_ABL", "FRMDT", "FRMABL", nullptr},
        {"BR", "FRMDT", "FRMBK", nullptr},
        {"UBR", "FRMDT", "FRMBK", nullptr},
        {"DAILYO", "FRMDT", "FRMSLR4", nullptr},
        {"DCRR", "FRMDT", "FRMSLR15", nullptr},
        {"UFEER", "FRMDT", "RMSLR4", nullptr},
        {"RDCR", "FRMDT", nullptr, nullptr},
        {"SL3", "FRMLIST", "FRMSLLIST", "LIST OF SALE  VOUCHER"},
        {"PULIST", "FRMLIST", "FRMSLLIST", "LIST OF PURCHASE VOUCHER"},
        {"SRLIST", "FRMLIST", "FRMSLLIST", "LIST OF SALES RETURN VOUCHER"},
        {"PRLIST", "FRMLIST", "FRMSLLIST", "LIST OF PURCHASE RETURN  VOUCHER"},
        {"STJLIST", "FRMLIST", "FRMSLLIST", "LIST OF STOCK JOURNAL ENTRY"},
        {"BKEXL", "FRMLIST", "FRMSLLIST", "LIST OF BREAKAGE EXPIRY LIST"},
        {"PAY2", "FRMLIST", "FRMPAYLIST", "LIST OF PAYMENT VOUCHER"},
        {"JRLIST", "FRMLIST", "FRMPAYLIST", "LIST OF JOURNAL VOUCHER"},
        {"CNLIST", "FRMLIST", "FRMPAYLIST", "LIST OF CONTRA VOUCHER"},
        {"RCLIST", "FRMLIST", "FRMRECLIST", "LIST OF RECEIVING"},
        {"DRNLIST", "FRMLIST", "FRMRECLIST_DCNT", "LIST OF DEBIT NOTE"},
        {"CRNLIST", "FRMLIST", "FRMRECLIST_DCNT", "LIST OF CREDIT NOTE"},
        {"OD_L", "FRMLIST", "FRMODLIST", "LIST OF ORDER"},
        {"WRLIST", "FRMLIST", "FRMWRLIST", "LIST OF WARRANTY/CLAIM"},
        {"rptst", "FRMLIST", "FRMRPD", nullptr},
        {"ITM_PFL", "FRMLIST", "FRMIT_PROF", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // A failed ASSERT ends the whole test, so the rows after it are not tried; the trace names
        // the command that stopped it.
        ASSERT_EQ(runCommand(QString::fromLatin1(c.command)), CommandResult::Opened);
        QWidget* dialog = shownWindow(c.dialog);
        ASSERT_NE(dialog, nullptr);
        waitActive(dialog);
        // Taken while the dialog is showing. For a command without a window the list must be the
        // same after OK, so the dialog itself has to stay open as well.
        const QStringList before = shownNames();
        dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        // OK must not raise a message; if it does, the texts are printed with the failure.
        EXPECT_TRUE(year.messages->texts().isEmpty())
            << year.messages->texts().join(u'|').toStdString();
        if (!c.window) {
            EXPECT_EQ(shownNames(), before) << "nothing opens";
        } else {
            QWidget* opened = shownWindow(c.window);
            ASSERT_NE(opened, nullptr) << c.window;
            if (c.heading) {
                // The heading is reached through the report window's own label lookup, so a list
                // that is not a ReportWindow fails here.
                auto* w = qobject_cast<ReportWindow*>(opened);
                ASSERT_NE(w, nullptr);
                EXPECT_EQ(w->label(QStringLiteral("LBLHD1"))->text(), c.heading);
            }
        }
        year.messages->clear();
        // BR and UBR both open FRMBK: if the first one's window were left open, the second would
        // seem to work without opening anything.
        Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
