/*
 * Checks who may use which command, by user type alone. A gate pairs a command with the one type
 * it lets through; the refusal functions return an empty text for a pass and the gate's message
 * otherwise. The table of menu gates is run through with the right type, with wrong types and with
 * near misses, and the desktop buttons get a table of their own.
 */
#include "engine/shell/rights.h"

#include <gtest/gtest.h>

using namespace lekha;

namespace {

// One expected gate, used for menu commands and desktop buttons alike. The refusal is compared
// letter for letter, so its capitals matter.
struct GateCase {
    const char* command;
    const char* requiredType;
    const char* refusal;
};

// Every gated command of the main menu with the one type it lets through and its own text.
const GateCase kGates[] = {
    {"fnc", "SUADM", "You are not Authorised"},  {"CNFG", "SADM", "You are not Authorised"},
    {"SLAD", "SADM", "You are not Authorised"},  {"REMI", "SADM", "You are not Authorised"},
    {"rptst", "SADM", "You are not Authorised"}, {"EMPM", "SADM", "YOU ARE NOT AUTHORISED"},
    {"DBTL", "SADM", "You are not Authorised"},  {"rptled", "SADM", "YOU ARE NOT AUTHORISED"},
    {"ULEDI", "SADM", "YOU ARE NOT AUTHORISED"}, {"trb", "SADM", "YOU ARE NOT AUTHORISED"},
    {"F_PL", "SADM", "YOU ARE NOT AUTHORISED"},  {"ITM_PFL", "SADM", "YOU ARE NOT AUTHORISED"},
    {"F_ABL", "SADM", "YOU ARE NOT AUTHORISED"}, {"RSMS", "SADM", "YOU ARE NOT AUTHORISED"},
    {"REMIL", "SADM", "YOU ARE NOT AUTHORISED"}, {"ADM", "SUADM", "YOU ARE NOT AUTHORISED"},
    {"UBCP", "SADM", "You are not Authorised"},  {"URCP", "SADM", "You are not Authorised"},
    {"UCLR", "SUADM", "YOU ARE NOT AUTHORISED"}, {"USADM", "SADM", "You are not Authorised"},
    {"UDTS", "SADM", "YOU ARE NOT AUTHORISED"},
};

}  // namespace

TEST(MenuRights, EachGatedCommandLetsOnlyItsOwnTypeThroughAndRefusesWithItsOwnText)
{
    QStringList expected;
    for (const GateCase& c : kGates) {
        expected << c.command;
        // Tries the other administrator type: "fnc" needs SUADM and must refuse SADM, "CNFG" needs
        // SADM and must refuse SUADM. Neither type includes the rights of the other.
        const QString other = QString::fromLatin1(c.requiredType) == "SADM" ? "SUADM" : "SADM";
        EXPECT_EQ(shell::menuRefusal(c.command, c.requiredType), QString()) << c.command;
        EXPECT_EQ(shell::menuRefusal(c.command, other), c.refusal)
            << c.command << " " << other.toStdString();
        EXPECT_EQ(shell::menuRefusal(c.command, "ADM"), c.refusal) << c.command;
    }
    // The lists are compared in order, so a gate that is added, removed or moved in the program
    // needs the same change in kGates.
    EXPECT_EQ(shell::gatedMenuCommands(), expected) << "no gate more, none fewer";
}

TEST(MenuRights, TheSuperUserMayNotOpenConfigurationBackupOrTheBooks)
{
    for (const char* command : {"CNFG", "UBCP", "URCP", "rptled", "trb", "F_ABL"})
        EXPECT_FALSE(shell::menuRefusal(command, "SUADM").isEmpty()) << command;
    EXPECT_EQ(shell::menuRefusal("CNFG", "SUADM"), "You are not Authorised");
    EXPECT_EQ(shell::menuRefusal("rptled", "SUADM"), "YOU ARE NOT AUTHORISED");
}

TEST(MenuRights, AUserTypeThatDiffersInCaseOrBlanksPassesNoGate)
{
    // Near misses of both types are tried on every gate, so the type has to match exactly, without
    // trimming or folding of case.
    for (const char* type : {"sadm", "SADM ", " SADM", "suadm", "SUADM ", "", "Sadm"}) {
        for (const GateCase& c : kGates)
            EXPECT_EQ(shell::menuRefusal(c.command, type), c.refusal)
                << c.command << " '" << type << "'";
    }
}

TEST(MenuRights, OpenCommandsAreOpenToEveryone)
{
    for (const char* command :
         {"BLAD", "PUADD", "fns", "cpd", "CRDT", "SL3", "EX", "UABD", "USLOG", "UPRN", "UPRNO"}) {
        // An open command has no gate at all, so even an empty user type gets no refusal.
        EXPECT_FALSE(shell::menuGate(command).has_value()) << command;
        EXPECT_EQ(shell::menuRefusal(command, ""), QString()) << command;
    }
}

TEST(UserRights, EachRightBelongsToExactlyOneType)
{
    EXPECT_TRUE(shell::isSuperAdmin("SUADM"));
    EXPECT_FALSE(shell::isSuperAdmin("SADM"));
    EXPECT_TRUE(shell::isAdmin("SADM"));
    EXPECT_FALSE(shell::isAdmin("SUADM"));
    EXPECT_FALSE(shell::isAdmin("sadm"));
    EXPECT_TRUE(shell::mayDeleteDocuments("ADM"));
    // Deleting documents belongs to ADM alone; the two administrator types do not have it.
    for (const char* type : {"SADM", "SUADM", "adm", "ADM ", ""})
        EXPECT_FALSE(shell::mayDeleteDocuments(type)) << "'" << type << "'";
}

TEST(DesktopRights, TheGatedButtonsLetOnlyTheAdministratorThroughWithTheirOwnTexts)
{
    const GateCase buttons[] = {
        {"Command4", "SADM", "You are not Authorised"},   // Sundry Debtors
        {"Command5", "SADM", "YOU ARE NOT AUTHORISED"},   // Bulk SMS
        {"Command6", "SADM", "You are not Authorised"},   // Schedule
        {"Command15", "SADM", "YOU ARE NOT AUTHORISED"},  // Reminder
        {"Command7", "SADM", "You are not Authorised"},   // Order
        {"Command14", "SADM", "You are not Authorised"},  // Stock
        {"Command16", "SADM", "YOU ARE NOT AUTHORISED"},  // Ledger
    };
    for (const GateCase& c : buttons) {
        EXPECT_EQ(shell::desktopRefusal(c.command, "SADM"), QString()) << c.command;
        for (const char* type : {"SUADM", "ADM", "sadm", ""})
            EXPECT_EQ(shell::desktopRefusal(c.command, type), c.refusal) << c.command << type;
    }
    // With the seven gated buttons above, these nine account for Command1 to Command16.
    for (const char* open : {"Command1", "Command2", "Command3", "Command8", "Command9",
                             "Command10", "Command11", "Command12", "Command13"})
        EXPECT_FALSE(shell::desktopGate(open).has_value()) << open;
}
