// The key walk over the SMS windows' message panel: the message box leads to SEND, and the
// language box offers its list when empty and goes on to the message once a language is in it.
#include "ui/shell/key_walk.h"
#include "ui/sms/party_list_windows.h"
#include "ui/sms/sms_window.h"

namespace lekha::test {
namespace {

// The panel from its message box: Enter to SEND; then the language box, emptied, offers its
// list, the list's Enter takes a language back to the box, and the box's Enter goes on.
const std::vector<Step> kPanel = {
    {"\n", "Command1"},         {"TXT_FNT\x04", "TXT_FNT"},
    {"\b\b\b\b\b\b\b\n", "TXT_FNT"},  // empty: the list is shown, the focus stays
    {"FN_LIST\x04", "FN_LIST"}, {"\n", "TXT_FNT"},
    {"\n", "TXT_MSG"},
};

std::function<QWidget*()> debtorList()
{
    return [] {
        ui::openDebtorList();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("FRMDBT_LIST") && top->isVisible())
                return top;
        return static_cast<QWidget*>(nullptr);
    };
}

TEST_F(KeyWalk, TheSmsWindowsLeadFromTheMessageToSendAndOfferTheLanguages)
{
    test::session().USER_TYPE = QStringLiteral("SADM");
    walk({"send SMS", [] { return static_cast<QWidget*>(ui::SmsWindow::open()); }, "TXT_MSG",
          kPanel});
    // The debtor list opens on its grid; the panel beside it is clicked into.
    walk({"debtor list", debtorList(), "MF3", then({{"TXT_MSG\x04", "TXT_MSG"}}, kPanel)});
}

}  // namespace
}  // namespace lekha::test
