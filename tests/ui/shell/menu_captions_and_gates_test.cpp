// The main menu against its own list: every item's caption and whether it shows, and every gated
// command's user type and refusal words, each refused type leaving the hand-over values alone.
#include "support/fake_window.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "ui/kit/messages.h"
#include "ui/shell/main_window.h"
#include "ui/shell/menu_tree.h"

#include <gtest/gtest.h>

#include <QAction>

#include <memory>

using namespace lekha;
using namespace lekha::ui;

namespace {
// One expected menu item. Captions such as ADD and LIST occur many times, so a row is matched by
// name and never by caption.
struct Item {
    const char* name;
    const char* caption;
    // The item's own flag, not that of the menu it sits in.
    bool visible;
};
// The whole menu as the shop sees it, with the WARRANTY and GST REPORT settings on.
const Item kTree[] = {
    {"fn", "Financial Year", true},
    {"fnc", "Create", true},
    {"fns", "Select", true},
    {"cpd", "Company Details", true},
    {"bltrs", "Balance Transfer", true},
    {"MAST", "Master", true},
    {"ACCA", "ACCOUNT", true},
    {"ACADA", "ADD", true},
    {"ME", "MODIFY", true},
    {"ACLISTA", "LIST", true},
    {"ACC", "UNIT MASTER", true},
    {"ACAD", "ADD", true},
    {"ACLIST", "LIST", false},
    {"CL", "PAYMENT TYPE", true},
    {"CLAD", "ADD", true},
    {"AFEEN", "BRAND NAME", true},
    {"AFADD", "ADD", true},
    {"AFLLIST", "LIST", false},
    {"FEEADD", "FEE DETAILS ENTRY", false},
    {"EXM", "DISTRICT/AREA", true},
    {"EXAD", "ADD", true},
    {"SUBJ", "STATE/COUNTRY", true},
    {"SUA", "ADD", true},
    {"FC", "SALE TYPE", true},
    {"FCAD", "ADD", true},
    {"CS", "GROUP MASTER", true},
    {"CSAD", "ADD", true},
    {"EF", "FEE DETAILS ENTRY", false},
    {"och", "PRODUCT", true},
    {"PDA", "ADD", true},
    {"PMFI", "MODIFY", true},
    {"PDL", "LIST", true},
    {"P_CH", "SEARCH", true},
    {"SNDM", "SUNDRY MASTER", true},
    {"SDMAD", "ADD", true},
    {"CNFG", "CONFIGURATION", true},
    {"SAL", "Transaction", true},
    {"OD", "ORDER", true},
    {"SLAD", "ADD", true},
    {"SLLIST", "CANCEL", true},
    {"OD_L", "LIST", true},
    {"Bill", "Sale", true},
    {"BLAD", "ADD", true},
    {"BLLIST", "CANCELLATION", true},
    {"SL3", "LIST", true},
    {"PUR", "Purchase", true},
    {"PUADD", "ADD", true},
    {"PULIST", "LIST", true},
    {"slr", "Sale Return", true},
    {"SRADD", "ADD", true},
    {"SRLIST", "LIST", true},
    {"PR", "Purchase Return", true},
    {"PRADD", "ADD", true},
    {"PRLIST", "LIST", true},
    {"PAY", "Payment", true},
    {"PAY1", "ADD", true},
    {"PAY2", "LIST", true},
    {"RCV", "Receive", true},
    {"RCAD", "ADD", true},
    {"RCLIST", "LIST", true},
    {"rcjr", "Journal", true},
    {"RCJAD", "ADD", true},
    {"JRLIST", "LIST", true},
    {"CN", "Contra", true},
    {"CNAD", "ADD", true},
    {"CNLIST", "LIST", true},
    {"STJN", "STOCK JOURNAL(IN)", true},
    {"STAD", "ADD", true},
    {"STJLIST", "LIST", true},
    {"BKEN", "BREAKAGE EXPIRY ENTRY", true},
    {"BKAD", "ADD", true},
    {"BKEXL", "LIST", true},
    {"WRAD", "ADD", true},
    {"WRLIST", "LIST", true},
    {"F_DBN", "DEBIT NOTE", true},
    {"DRNAD", "ADD", true},
    {"DRNLIST", "LIST", true},
    {"F_CN", "CREDIT NOTE", true},
    {"CRNAD", "ADD", true},
    {"CRNLIST", "LIST", true},
    {"REMI", "SCHEDULE ENTRY", true},
    {"rpt", "Report", true},
    {"DBK", "EXPIRY REPORT", false},
    {"STUPD", "STOCK UPDATION", false},
    {"rptst", "Stock", true},
    {"RDCR", "SALE PURCHASE REGISTER", false},
    {"DAILYO", "Product Wise Sale", false},
    {"DCRR", "DAILY COLLECTION REPORT (RECEIPT)", false},
    {"DBTL", "DEBTOR LIST", true},
    {"CRDT", "CREDITOR LIST", true},
    {"rptled", "Ledger", true},
    {"trb", "Trail Balance", true},
    {"F_PL", "P/ L ACCOUNT", true},
    {"ITM_PFL", "ITEM WISE PROFIT REPORT", true},
    {"F_ABL", "BALANCE SHEET", true},
    {"BR", "BANK RECONSILLATION", false},
    {"RSMS", "SMS", true},
    {"REMIL", "REMINDER LIST", true},
    {"ADM", "Administration", true},
    {"UTL", "UTILITY", true},
    {"UBCP", "BACKUP", true},
    {"URCP", "RESTORE", true},
    {"EX", "Exit", true},
};

// One gated command. Both texts are compared exactly, and the two refusal wordings differ only in
// letter case, so each row must keep its own.
struct Gate {
    const char* name;
    // Compared as a whole string, so no type includes another: SUADM is refused where SADM is
    // asked for, and the reverse.
    const char* type;
    const char* text;
};
// Each gated command, the one user type it lets through and the words it refuses with.
const Gate kGates[] = {
    {"fnc", "SUADM", "You are not Authorised"},    {"CNFG", "SADM", "You are not Authorised"},
    {"SLAD", "SADM", "You are not Authorised"},    {"REMI", "SADM", "You are not Authorised"},
    {"rptst", "SADM", "You are not Authorised"},   {"EMPM", "SADM", "YOU ARE NOT AUTHORISED"},
    {"DBTL", "SADM", "You are not Authorised"},    {"rptled", "SADM", "YOU ARE NOT AUTHORISED"},
    {"trb", "SADM", "YOU ARE NOT AUTHORISED"},     {"F_PL", "SADM", "YOU ARE NOT AUTHORISED"},
    {"ITM_PFL", "SADM", "YOU ARE NOT AUTHORISED"}, {"F_ABL", "SADM", "YOU ARE NOT AUTHORISED"},
    {"RSMS", "SADM", "YOU ARE NOT AUTHORISED"},    {"REMIL", "SADM", "YOU ARE NOT AUTHORISED"},
    {"ADM", "SUADM", "YOU ARE NOT AUTHORISED"},    {"UBCP", "SADM", "You are not Authorised"},
    {"URCP", "SADM", "You are not Authorised"},
};
}  // namespace

TEST(MenuAsTheShopSeesIt, EveryItemHasItsCaptionAndOnlyTheDesignsHiddenItemsAreHidden)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    // Both switches are set in memory before the window is built, because the list describes the
    // menu with them on.
    test::settings().DSTOOL = 1;
    test::settings().D_wr_en = 1;
    MainWindow main;
    // The loop follows the list, so an item added to the menu is checked here only once it has a
    // row of its own.
    for (const Item& i : kTree) {
        QAction* a = main.menuAction(QString::fromLatin1(i.name));
        // Stops the test on a missing item, because the checks below use the action directly.
        ASSERT_NE(a, nullptr) << i.name;
        EXPECT_EQ(a->text(), QString::fromLatin1(i.caption)) << i.name;
        EXPECT_EQ(a->isVisible(), i.visible) << i.name;
        EXPECT_TRUE(a->shortcut().isEmpty()) << i.name;
        EXPECT_FALSE(a->isCheckable()) << i.name;
    }
}

TEST(MenuAsTheShopSeesIt, EveryGatedCommandRefusesEveryOtherUserTypeWithItsOwnWords)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    ScriptedMessagesScope scripted;
    // Besides the two types the gates ask for, this tries a wrong letter case, a trailing space,
    // an empty type and ADM. Each of the 17 gates lets one of the six through, which leaves five
    // refusals for each and 85 in all.
    for (const char* type : {"SUADM", "SADM", "sadm", "SADM ", "", "ADM"}) {
        for (const Gate& g : kGates) {
            // The passing pair is skipped, as this test is about refusals only. For CNFG that
            // leaves out SADM and keeps "sadm" and "SADM " as types to be refused.
            const bool passes = QString::fromLatin1(type) == QString::fromLatin1(g.type);
            if (passes)
                continue;
            test::session().USER_TYPE = QString::fromLatin1(type);
            // Cleared for each pair, so the text found below can only come from this command.
            scripted->clear();
            // Null for an entry that opens no window. Such a command must be refused all the same,
            // but there is no window to watch. The entry itself is used unchecked, so each gate
            // must name an entry in the menu tree.
            const char* window = menuEntry(QString::fromLatin1(g.name))->window;
            // The fake window is registered before the command runs and lasts for this round only.
            // If a gate let the wrong type through, the fake would count the opening and no real
            // window would appear.
            const auto stand = window ? std::make_unique<test::FakeWindow>(window) : nullptr;
            EXPECT_EQ(runCommand(QString::fromLatin1(g.name)), CommandResult::Refused)
                << g.name << " " << type;
            // The whole list is compared, so the refusal must be said once, with nothing before or
            // after it.
            EXPECT_EQ(scripted->texts(), QStringList{QString::fromLatin1(g.text)}) << g.name;
            // Checked apart from the result, because a command could return Refused and still have
            // opened its window.
            if (stand) {
                EXPECT_EQ(stand->opened, 0) << g.name << ": its window does not open";
            }
        }
    }
}
