/*
 * Supplies the rows that tie window names to the code opening each window, for the shell,
 * configuration, year, SMS and reminder windows. The rows are gathered with those of the other
 * folders into the registry behind WindowOpeners, where a name is the key. Some rows call the
 * window's own open(), some go through Windows::show and the two party lists through free
 * functions, but all share one signature. Only the FRMREMI row reads the Opening it is given.
 */
#include "ui/kit/opener_rows.h"

#include "ui/config/company_details_window.h"
#include "ui/config/configuration_window.h"
#include "ui/config/extra_settings_window.h"
#include "ui/kit/windows.h"
#include "ui/reminders/reminder_entry_window.h"
#include "ui/reminders/reminder_list_window.h"
#include "ui/shell/about_box.h"
#include "ui/shell/administration_window.h"
#include "ui/shell/backup_window.h"
#include "ui/shell/clear_data_window.h"
#include "ui/shell/printer_orientation_window.h"
#include "ui/shell/printer_window.h"
#include "ui/shell/second_login_window.h"
#include "ui/sms/party_list_windows.h"
#include "ui/sms/sms_window.h"
#include "ui/years/balance_transfer_window.h"
#include "ui/years/create_year_window.h"
#include "ui/years/select_year_window.h"
#include "ui/years/stock_update_window.h"

namespace lekha::ui {

// A name must match the text callers pass to WindowOpeners exactly, capitals included, because the
// registry compares whole strings. A new window needs its header above and one row here.
OpenerRows shellOpeners()
{
    return {
        {"FRMABD", [](const Opening&) { AboutBox::open(); }},
        {"FRMBCP", [](const Opening&) { BackupWindow::open(); }},
        {"FRMRCP", [](const Opening&) { RestoreWindow::open(); }},
        {"FRMCLEAR", [](const Opening&) { ClearDataWindow::open(); }},
        {"FRMSADM", [](const Opening&) { ExtraSettingsWindow::open(); }},
        {"FRMADM", [](const Opening&) { AdministrationWindow::open(); }},
        {"MSC", [](const Opening&) { SecondLoginWindow::open(); }},
        {"FRMPRINTER", [](const Opening&) { PrinterWindow::open(); }},
        {"PRINTER2", [](const Opening&) { PrinterOrientationWindow::open(); }},
        {"FRM_CONFO", [](const Opening&) { ConfigurationWindow::open(); }},
        {"FRMCPDT", [](const Opening&) { CompanyDetailsWindow::open(); }},
        {"FRMFNCDT", [](const Opening&) { Windows::show<CreateYearWindow>(); }},
        {"FRMFYSL", [](const Opening&) { Windows::show<SelectYearWindow>(); }},
        {"FRMBLTR", [](const Opening&) { Windows::show<BalanceTransferWindow>(); }},
        {"FRMSTUPDT", [](const Opening&) { Windows::show<StockUpdateWindow>(); }},
        {"FRMSMS", [](const Opening&) { SmsWindow::open(); }},
        {"FRMDBT_LIST", [](const Opening&) { openDebtorList(); }},
        {"FRMCBT_LIST2", [](const Opening&) { openCreditorList(); }},
        {"FRMREMI",
         [](const Opening& o) {
             // FRMREMI and FRMREMI_E open the same class; the mode alone makes one schedule and
             // the other reschedule.
             ReminderEntryWindow* w =
                 ReminderEntryWindow::open(ReminderEntryWindow::Mode::Schedule);
             // Both parts are needed: open() may give back no window, and an opening may come
             // without a contact, in which case the form is left as it opened.
             if (w && o.contact)
                 w->takeContact(o.contact->name, o.contact->mobile);
         }},
        {"FRMREMI_E",
         [](const Opening&) { ReminderEntryWindow::open(ReminderEntryWindow::Mode::Reschedule); }},
        {"FRMREMINL", [](const Opening&) { ReminderListWindow::open(); }},
    };
}

}  // namespace lekha::ui
