#include "ui/shell/window_openers.h"

#include "ui/config/extra_settings_window.h"
#include "ui/masters/account_list_window.h"
#include "ui/masters/account_master_window.h"
#include "ui/masters/product_list_window.h"
#include "ui/shell/about_box.h"
#include "ui/shell/backup_window.h"
#include "ui/shell/clear_data_window.h"

#include <map>

namespace lekha::ui {

namespace {

// Every window the menu can show, by name; a window is added here, one line, when it is built.
std::map<QString, WindowOpeners::Opener> builtWindows()
{
    return {
        {QStringLiteral("FRMABD"), [] { AboutBox::open(); }},
        {QStringLiteral("FRMBCP"), [] { BackupWindow::open(); }},
        {QStringLiteral("FRMRCP"), [] { RestoreWindow::open(); }},
        {QStringLiteral("FRMCLEAR"), [] { ClearDataWindow::open(); }},
        {QStringLiteral("FRMSADM"), [] { ExtraSettingsWindow::open(); }},
        {QStringLiteral("FRMACN"), [] { AccountMasterWindow::open(); }},
        {QStringLiteral("FRMACLISTN"), [] { AccountListWindow::open(); }},
        {QStringLiteral("FRMPDLIST"), [] { ProductListWindow::open(); }},
    };
}

std::map<QString, WindowOpeners::Opener>& registry()
{
    static std::map<QString, WindowOpeners::Opener> openers = builtWindows();
    return openers;
}

}  // namespace

bool WindowOpeners::has(const QString& window)
{
    const auto it = registry().find(window);
    return it != registry().end() && it->second;
}

bool WindowOpeners::open(const QString& window)
{
    const auto it = registry().find(window);
    if (it == registry().end() || !it->second)
        return false;
    // A copy: the opener may replace itself while it runs.
    const Opener opener = it->second;
    opener();
    return true;
}

WindowOpeners::Opener WindowOpeners::set(const QString& window, Opener opener)
{
    Opener old;
    const auto it = registry().find(window);
    if (it != registry().end()) {
        old = std::move(it->second);
        registry().erase(it);
    }
    if (opener)
        registry().emplace(window, std::move(opener));
    return old;
}

}  // namespace lekha::ui
