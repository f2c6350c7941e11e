#include "ui/shell/window_openers.h"

#include "ui/masters/code_master_window.h"
#include "ui/shell/about_box.h"

#include <map>

namespace lekha::ui {

namespace {

using masters::CodeMaster;

// Every window the menu can show, by name; a window is added here, one line, when it is built.
std::map<QString, WindowOpeners::Opener> builtWindows()
{
    return {
        {QStringLiteral("FRMABD"), [] { AboutBox::open(); }},
        {QStringLiteral("FRMCC"), [] { CodeMasterWindow::open(CodeMaster::SaleType); }},
        {QStringLiteral("FRMCLA"), [] { CodeMasterWindow::open(CodeMaster::PaymentType); }},
        {QStringLiteral("FRMGM"), [] { CodeMasterWindow::open(CodeMaster::Brand); }},
        {QStringLiteral("FRMFC"), [] { CodeMasterWindow::open(CodeMaster::BrandName); }},
        {QStringLiteral("frmuna"), [] { CodeMasterWindow::open(CodeMaster::Unit); }},
        {QStringLiteral("FRMFNA"), [] { CodeMasterWindow::open(CodeMaster::ProductGroup); }},
        {QStringLiteral("FRMSUBA"), [] { CodeMasterWindow::open(CodeMaster::BillSundry); }},
        {QStringLiteral("FRMWTM"), [] { CodeMasterWindow::open(CodeMaster::District); }},
        {QStringLiteral("FRMWR"), [] { CodeMasterWindow::open(CodeMaster::State); }},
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
