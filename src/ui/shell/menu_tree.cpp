/*
 * Holds the main menu as one flat table and runs the commands picked from it. Small builder
 * functions turn each row into a MenuEntry, buildTree lists the rows in display order, and
 * menuTree builds that list once and shares it read-only. MainWindow walks the list to create its
 * menus and, the Exit item aside, connects each command to runCommand by item name. runCommand
 * finds the row again, passes the name through the rights gate, then hands the row's window and
 * Opening to WindowOpeners. The item name is the key throughout, so renaming an item also affects
 * its children and its rights check.
 */
#include "ui/shell/menu_tree.h"
#include "engine/base/program_values.h"

#include "engine/base/session.h"
#include "engine/shell/rights.h"
#include "ui/kit/messages.h"
#include "ui/kit/window_openers.h"

namespace lekha::ui {

namespace {

using dialogs::ReportCaller;

// Makes the hand-over for a window that serves several reports. The caller value is what tells
// such rows apart: OD_L and SL3 both open FRMLIST, one with OrderList and the other with SaleList.
// The other fields keep their defaults until item() marks where the opening came from.
Opening report(ReportCaller caller)
{
    Opening opening;
    opening.report = caller;
    return opening;
}

// Does for the search window what report() does for the lists: ME and PMFI both open FRMAC_SEARC,
// and only the scope, Account or Product, differs.
Opening search(SearchScope scope)
{
    Opening opening;
    opening.search = scope;
    return opening;
}

// Builds a submenu title. A null parent puts it on the menu bar. With isMenu true and no window,
// runCommand answers NoCommand for it. Hiding a title puts its items out of reach although their
// own hidden flag is false, as with WRAD under the warranty menu. The flag is only the starting
// state: MainWindow shows the warranty menu later if the setting asks for it.
MenuEntry menu(const char* parent, const char* name, const char* caption, bool hidden = false)
{
    return {parent, name, caption, true, hidden, nullptr, {}};
}

// Builds a command row. The window text is the key looked up in WindowOpeners, so it must match
// the registered name. A null window keeps the row in the menu without a command: AFLLIST is
// created disabled, while the Exit item is connected to exitProgram by MainWindow instead.
MenuEntry item(const char* parent, const char* name, const char* caption, const char* window,
               Opening opening = {}, bool hidden = false)
{
    // Set here on the by-value copy, so rows made with report() or search() carry the mark as well
    // and no row has to remember it.
    opening.by = OpenedBy::Menu;
    return {parent, name, caption, false, hidden, window, opening};
}

// The row stays in the table and still gets a QAction, which is merely invisible. Hiding does not
// block the command: runCommand never looks at the flag, so calling it with DBK goes through the
// gate and opens FRME like a visible item.
MenuEntry hiddenItem(const char* parent, const char* name, const char* caption, const char* window,
                     Opening opening = {})
{
    return item(parent, name, caption, window, opening, true);
}

// The order of rows matters beyond looks. MainWindow makes one pass and looks up each parent among
// the menus already created, so a row placed before its parent would find none and land on the
// menu bar. The same happens when a parent name is misspelt.
std::vector<MenuEntry> buildTree()
{
    // Each name must be unique, since a lookup stops at the first match. A window may appear under
    // several names: FRMSTUPDT is behind both STUPD and USTUPD, and the rights gate is asked about
    // the item name, not the window. MenuEntry keeps bare pointers to these texts, so they must be
    // literals or constants that live as long as the program.
    return {
        // Financial Year
        menu(nullptr, "fn", "Financial Year"),
        item("fn", "fnc", "Create", "FRMFNCDT"),
        item("fn", "fns", "Select", "FRMFYSL"),
        item("fn", "cpd", "Company Details", "FRMCPDT"),
        item("fn", "bltrs", "Balance Transfer", "FRMBLTR"),

        // Master
        menu(nullptr, "MAST", "Master"),
        menu("MAST", "ACCA", "ACCOUNT"),
        item("ACCA", "ACADA", "ADD", "FRMACN"),
        item("ACCA", "ME", "MODIFY", "FRMAC_SEARC", search(SearchScope::Account)),
        item("ACCA", "ACLISTA", "LIST", "FRMACLISTN"),
        menu("MAST", "ACC", "UNIT MASTER"),
        item("ACC", "ACAD", "ADD", "frmuna"),
        hiddenItem("ACC", "ACLIST", "LIST", "FRMACLIST"),
        menu("MAST", "CL", "PAYMENT TYPE"),
        item("CL", "CLAD", "ADD", "FRMCLA"),
        menu("MAST", "AFEEN", "BRAND NAME"),
        item("AFEEN", "AFADD", "ADD", "FRMFC"),
        hiddenItem("AFEEN", "AFLLIST", "LIST", nullptr),
        menu("MAST", "FEEADD", "FEE DETAILS ENTRY", /*hidden=*/true),
        item("FEEADD", "FEEDTADD", "ADD", nullptr),
        hiddenItem("FEEADD", "FEEDTLIST", "LIST", nullptr),
        menu("MAST", "EXM", "DISTRICT/AREA"),
        item("EXM", "EXAD", "ADD", "FRMWTM"),
        menu("MAST", "SUBJ", "STATE/COUNTRY"),
        item("SUBJ", "SUA", "ADD", "FRMWR"),
        menu("MAST", "FC", "SALE TYPE"),
        item("FC", "FCAD", "ADD", "FRMCC"),
        menu("MAST", "CS", "GROUP MASTER"),
        item("CS", "CSAD", "ADD", "FRMFNA"),
        hiddenItem("MAST", "EF", "FEE DETAILS ENTRY", "FRMNM"),
        menu("MAST", "och", "PRODUCT"),
        item("och", "PDA", "ADD", "FRMSC"),
        item("och", "PMFI", "MODIFY", "FRMAC_SEARC", search(SearchScope::Product)),
        item("och", "PDL", "LIST", "FRMPDLIST"),
        item("och", "P_CH", "SEARCH", "FRM_PD_FI"),
        menu("MAST", "SNDM", "SUNDRY MASTER"),
        item("SNDM", "SDMAD", "ADD", "FRMSUBA"),
        item("MAST", "CNFG", "CONFIGURATION", "FRM_CONFO"),

        // Transaction
        menu(nullptr, "SAL", "Transaction"),
        menu("SAL", "OD", "ORDER"),
        item("OD", "SLAD", "ADD", "FRMNKOT"),
        item("OD", "SLLIST", "CANCEL", "FRMNKOTCN"),
        item("OD", "OD_L", "LIST", "FRMLIST", report(ReportCaller::OrderList)),
        menu("SAL", "Bill", "Sale"),
        item("Bill", "BLAD", "ADD", "FRMNKOTO"),
        item("Bill", "BLLIST", "CANCELLATION", "FRMNKOTOE"),
        item("Bill", "SL3", "LIST", "FRMLIST", report(ReportCaller::SaleList)),
        menu("SAL", "PUR", "Purchase"),
        item("PUR", "PUADD", "ADD", "FRMPUR2"),
        item("PUR", "PULIST", "LIST", "FRMLIST", report(ReportCaller::PurchaseList)),
        menu("SAL", "slr", "Sale Return"),
        item("slr", "SRADD", "ADD", "FRMSRR2"),
        item("slr", "SRLIST", "LIST", "FRMLIST", report(ReportCaller::SalesReturnList)),
        menu("SAL", "PR", "Purchase Return"),
        item("PR", "PRADD", "ADD", "FRMPRR2"),
        item("PR", "PRLIST", "LIST", "FRMLIST", report(ReportCaller::PurchaseReturnList)),
        menu("SAL", "PAY", "Payment"),
        item("PAY", "PAY1", "ADD", "FRMPAY"),
        item("PAY", "PAY2", "LIST", "FRMLIST", report(ReportCaller::PaymentList)),
        menu("SAL", "RCV", "Receive"),
        item("RCV", "RCAD", "ADD", "FRMNKOTR"),
        item("RCV", "RCLIST", "LIST", "FRMLIST", report(ReportCaller::ReceiptList)),
        menu("SAL", "rcjr", "Journal"),
        item("rcjr", "RCJAD", "ADD", "FRMJVNAD"),
        item("rcjr", "JRLIST", "LIST", "FRMLIST", report(ReportCaller::JournalList)),
        menu("SAL", "CN", "Contra"),
        item("CN", "CNAD", "ADD", "FRMCNAD"),
        item("CN", "CNLIST", "LIST", "FRMLIST", report(ReportCaller::ContraList)),
        menu("SAL", "STJN", "STOCK JOURNAL(IN)"),
        item("STJN", "STAD", "ADD", "FRMST_J"),
        item("STJN", "STJLIST", "LIST", "FRMLIST", report(ReportCaller::StockJournalList)),
        menu("SAL", "BKEN", "BREAKAGE EXPIRY ENTRY"),
        item("BKEN", "BKAD", "ADD", "FRMST_J_OUT"),
        item("BKEN", "BKEXL", "LIST", "FRMLIST", report(ReportCaller::BreakageList)),
        // Shown by the start-up when the warranty setting is on.
        menu("SAL", kWarrantyMenu, "WARRANTY", /*hidden=*/true),
        item(kWarrantyMenu, "WRAD", "ADD", "FRMNKOT_WR"),
        item(kWarrantyMenu, "WRLIST", "LIST", "FRMLIST", report(ReportCaller::WarrantyList)),
        menu("SAL", "F_DBN", "DEBIT NOTE"),
        item("F_DBN", "DRNAD", "ADD", "FRMNKOT_DR"),
        item("F_DBN", "DRNLIST", "LIST", "FRMLIST", report(ReportCaller::DebitNoteList)),
        menu("SAL", "F_CN", "CREDIT NOTE"),
        item("F_CN", "CRNAD", "ADD", "FRMNKOT_CR"),
        item("F_CN", "CRNLIST", "LIST", "FRMLIST", report(ReportCaller::CreditNoteList)),
        item("SAL", "REMI", "SCHEDULE ENTRY", "FRMREMI"),

        // Report
        menu(nullptr, "rpt", "Report"),
        hiddenItem("rpt", "DBK", "EXPIRY REPORT", "FRME", report(ReportCaller::DayBook)),
        hiddenItem("rpt", "STUPD", "STOCK UPDATION", "FRMSTUPDT"),
        item("rpt", "rptst", "Stock", "FRMLIST", report(ReportCaller::Stock)),
        item("rpt", kGstReportItem, "GST REPORT", "frmreg"),
        hiddenItem("rpt", "RDCR", "SALE PURCHASE REGISTER", "FRMDT",
                   report(ReportCaller::SalePurchaseRegister)),
        hiddenItem("rpt", "DAILYO", "Product Wise Sale", "FRMDT",
                   report(ReportCaller::GstRegister)),
        hiddenItem("rpt", "DCRR", "DAILY COLLECTION REPORT (RECEIPT)", "FRMDT",
                   report(ReportCaller::HsnRegister)),
        item("rpt", "DBTL", "DEBTOR LIST", "FRMDBT_LIST"),
        item("rpt", "CRDT", "CREDITOR LIST", "FRMCBT_LIST2"),
        item("rpt", "rptled", "Ledger", "FRMRPL", report(ReportCaller::AccountLedger)),
        item("rpt", "trb", "Trail Balance", "FRMDT", report(ReportCaller::TrialBalance)),
        item("rpt", "F_PL", "P/ L ACCOUNT", "FRMDT", report(ReportCaller::ProfitAndLoss)),
        item("rpt", "ITM_PFL", "ITEM WISE PROFIT REPORT", "FRMLIST",
             report(ReportCaller::ItemProfit)),
        item("rpt", "F_ABL", "BALANCE SHEET", "FRMDT", report(ReportCaller::BalanceSheet)),
        hiddenItem("rpt", "BR", "BANK RECONSILLATION", "FRMDT", report(ReportCaller::BankBook)),
        item("rpt", "RSMS", "SMS", "FRMSMS"),
        item("rpt", "REMIL", "REMINDER LIST", "FRMREMINL"),

        item(nullptr, "ADM", "Administration", "FRMADM"),

        // UTILITY also offers the windows that have no other way in.
        menu(nullptr, "UTL", "UTILITY"),
        item("UTL", "UBCP", "BACKUP", "FRMBCP"),
        item("UTL", "URCP", "RESTORE", "FRMRCP"),
        item("UTL", "UCLR", "CLEAR DATA", "FRMCLEAR"),
        item("UTL", "USTUPD", "STOCK UPDATION", "FRMSTUPDT"),
        item("UTL", "UEXP", "EXPIRY REPORT", "FRME"),
        item("UTL", "UDTS", "DAY BOOK", "FRMDTS"),
        item("UTL", "USADM", "EXTRA SETTINGS", "FRMSADM"),
        item("UTL", "USLOG", "SECOND LOGIN", "MSC"),
        item("UTL", "UPRN", "PRINTER", "FRMPRINTER"),
        item("UTL", "UPRNO", "PRINTER ORIENTATION", "PRINTER2"),
        item("UTL", "UABD", "ABOUT DEVELOPER", "FRMABD"),
        item("UTL", "UMSL", "MONTHLY SALARY", "FRMMSL"),
        item("UTL", "UFEEB", "FEE ENTRY", "FRMFEEBILL"),
        item("UTL", "UFEED", "FEE DETAILS ENTRY", "FRMNM"),
        item("UTL", "UFEER", "FEE REGISTER", "FRMDT", report(ReportCaller::FeeRegister)),
        item("UTL", "USTUL", "STUDENT LIST", "FRMACLIST"),
        item("UTL", "URES", "RESULT ENTRY", "FRMRESULT"),
        item("UTL", "UGRADE", "GRADE RANGES", "FRMGRADE"),
        item("UTL", "USTUD", "STUDENT MASTER", "FRMAC"),
        item("UTL", "USSHEET", "SALARY SHEET", "ssheet"),
        item("UTL", "UBONUS", "BONUS", "FRMBONUS"),
        item("UTL", "UEMPM", "EMPLOYEE MASTER", "FRMEM"),
        item("UTL", "UEMPMU", "EMPLOYEE MASTER UPDATE", "frmempmu"),
        item("UTL", "UPHELP", "HOW TO USE THE SOFTWARE", "FRMHL"),
        item("UTL", "UPFR", "PF RETURNS", "frmpf"),
        item("UTL", "UESI6", "ESI FORM 6", "frm6"),
        item("UTL", "UFORM3A", "FORM 3A", "Form3"),
        item("UTL", "UESTAB", "PAYROLL ESTABLISHMENT", "FRMESTAB"),
        item("UTL", "UBRAND", "BRAND MASTER", "FRMGM"),
        item("UTL", "ULEDI", "LEDGER WITH ITEMS", "FRMRPL", report(ReportCaller::LedgerWithItems)),
        item("UTL", "UBR", "BANK RECONSILLATION", "FRMDT", report(ReportCaller::BankBook)),
        item("UTL", "UBTS", "BATCH STOCK OF ALL ITEMS", "FRMITMRP_S"),
        item("UTL", "UBTM", "BATCH STOCK OF THE ITEM", "FRMITMRP_M"),
        item("UTL", "UKOT", "KOT ENTRY", "FRMKOT"),
        item("UTL", "UTBILL", "TABLE BILL", "fmsale"),

        item(nullptr, kExitItem, "Exit", nullptr),
    };
}

}  // namespace

// Returns the one shared table. Because it is never changed after it is built, references and
// pointers into it stay good while the program runs.
const std::vector<MenuEntry>& menuTree()
{
    // Built on the first call and reused by later ones, so settings cannot alter the rows; what
    // depends on them is applied to the QActions by MainWindow.
    static const std::vector<MenuEntry> tree = buildTree();
    return tree;
}

// Searches the table from the top and returns a pointer into it, which the caller must not delete.
// Submenu titles and hidden items are found too, so a result does not mean there is a command to
// run. An unknown or empty name gives nullptr.
const MenuEntry* menuEntry(const QString& name)
{
    for (const MenuEntry& e : menuTree()) {
        // Compares the whole name and minds case: ACC finds UNIT MASTER and ACCA finds ACCOUNT,
        // while acc finds nothing.
        if (name == QLatin1String(e.name))
            return &e;
    }
    return nullptr;
}

// For OD_L this finds the row with window FRMLIST and report OrderList, asks the gate about OD_L,
// then opens FRMLIST with that hand-over. Each way out has its own result, so a caller can tell a
// refusal from a window without an opener.
CommandResult runCommand(const QString& name)
{
    const MenuEntry* entry = menuEntry(name);
    // The null test has to come first, as the other two read the entry. These cases end silently
    // and before the gate, so a submenu title or EX never brings up a refusal text.
    if (!entry || entry->isMenu || !entry->window)
        return CommandResult::NoCommand;
    // The user type is read from the session on every call, so the gate follows a change of user
    // without the menu being rebuilt. An empty text means the command may run.
    const QString refusal = shell::menuRefusal(name, session().USER_TYPE);
    if (!refusal.isEmpty()) {
        tell(refusal);
        return CommandResult::Refused;
    }
    return WindowOpeners::openOrSay(QString::fromLatin1(entry->window), entry->opening)
               ? CommandResult::Opened
               : CommandResult::NotBuilt;
}

}  // namespace lekha::ui
