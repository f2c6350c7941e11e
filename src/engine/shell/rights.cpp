#include "engine/shell/rights.h"

#include <array>

namespace lekha::shell {

namespace {

struct MenuGate {
    const char* command;
    const char* requiredType;
    const char* refusal;
};

// The two refusal texts differ from command to command; users know them as they stand.
constexpr std::array kMenuGates = {
    MenuGate{"fnc", kSuperAdmin, kNotAuthorised},      // Financial Year > Create
    MenuGate{"CNFG", kAdmin, kNotAuthorised},          // Master > CONFIGURATION
    MenuGate{"SLAD", kAdmin, kNotAuthorised},          // Transaction > ORDER > ADD
    MenuGate{"REMI", kAdmin, kNotAuthorised},          // Transaction > SCHEDULE ENTRY
    MenuGate{"rptst", kAdmin, kNotAuthorised},         // Report > Stock
    MenuGate{"EMPM", kAdmin, kNotAuthorisedCaps},      // Report > GST REPORT
    MenuGate{"DBTL", kAdmin, kNotAuthorised},          // Report > DEBTOR LIST
    MenuGate{"rptled", kAdmin, kNotAuthorisedCaps},    // Report > Ledger
    MenuGate{"ULEDI", kAdmin, kNotAuthorisedCaps},     // UTILITY > LEDGER WITH ITEMS, as the ledger
    MenuGate{"trb", kAdmin, kNotAuthorisedCaps},       // Report > Trail Balance
    MenuGate{"F_PL", kAdmin, kNotAuthorisedCaps},      // Report > P/ L ACCOUNT
    MenuGate{"ITM_PFL", kAdmin, kNotAuthorisedCaps},   // Report > ITEM WISE PROFIT REPORT
    MenuGate{"F_ABL", kAdmin, kNotAuthorisedCaps},     // Report > BALANCE SHEET
    MenuGate{"RSMS", kAdmin, kNotAuthorisedCaps},      // Report > SMS
    MenuGate{"REMIL", kAdmin, kNotAuthorisedCaps},     // Report > REMINDER LIST
    MenuGate{"ADM", kSuperAdmin, kNotAuthorisedCaps},  // Administration
    MenuGate{"UBCP", kAdmin, kNotAuthorised},          // UTILITY > BACKUP
    MenuGate{"URCP", kAdmin, kNotAuthorised},          // UTILITY > RESTORE
    // Deleting a year's documents is not for every user.
    MenuGate{"UCLR", kSuperAdmin, kNotAuthorisedCaps},  // UTILITY > CLEAR DATA
    // Settings are the administrator's, as the configuration window is.
    MenuGate{"USADM", kAdmin, kNotAuthorised},  // UTILITY > EXTRA SETTINGS
    // The day book is one of the books, gated as the trial balance is.
    MenuGate{"UDTS", kAdmin, kNotAuthorisedCaps},  // UTILITY > DAY BOOK
};

// The desktop's buttons for the same windows as the menu keep the menu's gates, with the
// button's own refusal text.
constexpr std::array kDesktopGates = {
    MenuGate{"Command4", kAdmin, kNotAuthorised},       // Sundry Debtors
    MenuGate{"Command5", kAdmin, kNotAuthorisedCaps},   // Bulk SMS
    MenuGate{"Command6", kAdmin, kNotAuthorised},       // Schedule
    MenuGate{"Command15", kAdmin, kNotAuthorisedCaps},  // Reminder
    MenuGate{"Command7", kAdmin, kNotAuthorised},       // Order
    MenuGate{"Command14", kAdmin, kNotAuthorised},      // Stock
    MenuGate{"Command16", kAdmin, kNotAuthorisedCaps},  // Ledger
};

template <size_t N>
std::optional<Gate> gateIn(const std::array<MenuGate, N>& gates, const QString& name)
{
    for (const MenuGate& g : gates) {
        if (name == QLatin1String(g.command))
            return Gate{QString::fromLatin1(g.requiredType), QString::fromLatin1(g.refusal)};
    }
    return std::nullopt;
}

QString refusalOf(const std::optional<Gate>& gate, const QString& userType)
{
    if (!gate || userType.compare(gate->requiredType, Qt::CaseSensitive) == 0)
        return {};
    return gate->refusal;
}

}  // namespace

bool isType(const QString& userType, const char* requiredType)
{
    return userType.compare(QLatin1String(requiredType), Qt::CaseSensitive) == 0;
}

std::optional<Gate> menuGate(const QString& command)
{
    return gateIn(kMenuGates, command);
}

QStringList gatedMenuCommands()
{
    QStringList names;
    for (const MenuGate& g : kMenuGates)
        names << QString::fromLatin1(g.command);
    return names;
}

QString menuRefusal(const QString& command, const QString& userType)
{
    return refusalOf(menuGate(command), userType);
}

std::optional<Gate> desktopGate(const QString& button)
{
    return gateIn(kDesktopGates, button);
}

QString desktopRefusal(const QString& button, const QString& userType)
{
    return refusalOf(desktopGate(button), userType);
}

}  // namespace lekha::shell
