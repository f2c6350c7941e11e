#include "ui/shell/menu_tree.h"

#include "engine/shell/globals.h"
#include "engine/shell/rights.h"
#include "ui/kit/messages.h"
#include "ui/shell/window_openers.h"

#include <type_traits>

namespace lekha::ui {

namespace {

using shell::Globals;

Handover set(QString Globals::*member, const char* text)
{
    return {member, QString::fromLatin1(text)};
}

Handover set(bool Globals::*member, bool flag)
{
    return {member, flag};
}

Handover set(double Globals::*member, double number)
{
    return {member, number};
}

MenuEntry menu(const char* parent, const char* name, const char* caption, bool hidden = false)
{
    return {parent, name, caption, true, hidden, nullptr, {}};
}

MenuEntry item(const char* parent, const char* name, const char* caption, const char* window,
               std::vector<Handover> sets = {}, bool hidden = false)
{
    return {parent, name, caption, false, hidden, window, std::move(sets)};
}

MenuEntry hiddenItem(const char* parent, const char* name, const char* caption, const char* window,
                     std::vector<Handover> sets = {})
{
    return item(parent, name, caption, window, std::move(sets), true);
}

std::vector<MenuEntry> buildTree()
{
    const Handover newNumber = set(&Globals::OPEN_BILL_NO, 0.0);
    auto caller = [](const char* tag) { return set(&Globals::CALLER_FORM, tag); };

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
        item("ACCA", "ME", "MODIFY", "FRMAC_SEARC", {set(&Globals::LIST_CALLER, "ACCOUNT")}),
        item("ACCA", "ACLISTA", "LIST", "FRMACLISTN"),
        menu("MAST", "ACC", "UNIT MASTER"),
        item("ACC", "ACAD", "ADD", "frmuna",
             {set(&Globals::SELECTED_ACCOUNT, ""), set(&Globals::PICK_TEXT, ""),
              set(&Globals::UNIT_ADD_MODE, true)}),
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
        item("och", "PDA", "ADD", "FRMSC",
             {set(&Globals::PICKED_NAME, ""), caller("PRODUCT"),
              set(&Globals::PRODUCT_CALLER, "PRODUCT")}),
        item("och", "PMFI", "MODIFY", "FRMAC_SEARC", {set(&Globals::LIST_CALLER, "PRODUCT")}),
        item("och", "PDL", "LIST", "FRMPDLIST"),
        item("och", "P_CH", "SEARCH", "FRM_PD_FI"),
        menu("MAST", "SNDM", "SUNDRY MASTER"),
        item("SNDM", "SDMAD", "ADD", "FRMSUBA", {caller("SUNDRY")}),
        item("MAST", "CNFG", "CONFIGURATION", "FRM_CONFO"),

        // Transaction
        menu(nullptr, "SAL", "Transaction"),
        menu("SAL", "OD", "ORDER"),
        item("OD", "SLAD", "ADD", "FRMNKOT", {newNumber}),
        item("OD", "SLLIST", "CANCEL", "FRMNKOTCN"),
        item("OD", "OD_L", "LIST", "FRMLIST", {caller("FRMODLIST")}),
        menu("SAL", "Bill", "Sale"),
        item("Bill", "BLAD", "ADD", "FRMNKOTO", {newNumber}),
        item("Bill", "BLLIST", "CANCELLATION", "FRMNKOTOE"),
        item("Bill", "SL3", "LIST", "FRMLIST", {caller("FRMSLLIST")}),
        menu("SAL", "PUR", "Purchase"),
        item("PUR", "PUADD", "ADD", "FRMPUR2",
             {newNumber, set(&Globals::ACTIVE_PURCHASE, false), caller("FRMPUR2")}),
        item("PUR", "PULIST", "LIST", "FRMLIST", {caller("FRMPULIST")}),
        menu("SAL", "slr", "Sale Return"),
        item("slr", "SRADD", "ADD", "FRMSRR2", {newNumber}),
        item("slr", "SRLIST", "LIST", "FRMLIST", {caller("FRMSRLIST")}),
        menu("SAL", "PR", "Purchase Return"),
        item("PR", "PRADD", "ADD", "FRMPRR2",
             {set(&Globals::ACTIVE_PURCHASE_RETURN, false), newNumber, caller("FRMPRR2")}),
        item("PR", "PRLIST", "LIST", "FRMLIST", {caller("FRMPRLIST")}),
        menu("SAL", "PAY", "Payment"),
        item("PAY", "PAY1", "ADD", "FRMPAY", {newNumber}),
        item("PAY", "PAY2", "LIST", "FRMLIST", {caller("FRMPAYLIST")}),
        menu("SAL", "RCV", "Receive"),
        item("RCV", "RCAD", "ADD", "FRMNKOTR", {newNumber}),
        item("RCV", "RCLIST", "LIST", "FRMLIST", {caller("FRMRECLIST")}),
        menu("SAL", "rcjr", "Journal"),
        item("rcjr", "RCJAD", "ADD", "FRMJVNAD", {newNumber}),
        item("rcjr", "JRLIST", "LIST", "FRMLIST", {caller("FRMJVMLIST")}),
        menu("SAL", "CN", "Contra"),
        item("CN", "CNAD", "ADD", "FRMCNAD", {newNumber}),
        item("CN", "CNLIST", "LIST", "FRMLIST", {caller("FRMCNLIST")}),
        menu("SAL", "STJN", "STOCK JOURNAL(IN)"),
        item("STJN", "STAD", "ADD", "FRMST_J",
             {newNumber, set(&Globals::ACTIVE_STOCK_JOURNAL, false), caller("FRMST_J")}),
        item("STJN", "STJLIST", "LIST", "FRMLIST", {caller("FRMST_J_LIST")}),
        menu("SAL", "BKEN", "BREAKAGE EXPIRY ENTRY"),
        // The breakage window serves its line dialogs under the stock journal's tag.
        item("BKEN", "BKAD", "ADD", "FRMST_J_OUT",
             {newNumber, set(&Globals::ACTIVE_STOCK_JOURNAL_OUT, false), caller("FRMST_J_O"),
              caller("FRMST_J")}),
        item("BKEN", "BKEXL", "LIST", "FRMLIST", {caller("FRMST_J_O_LIST")}),
        // Shown by the start-up when the warranty setting is on.
        menu("SAL", kWarrantyMenu, "WARRANTY", /*hidden=*/true),
        item(kWarrantyMenu, "WRAD", "ADD", "FRMNKOT_WR"),
        item(kWarrantyMenu, "WRLIST", "LIST", "FRMLIST", {caller("FRMWRLIST")}),
        menu("SAL", "F_DBN", "DEBIT NOTE"),
        item("F_DBN", "DRNAD", "ADD", "FRMNKOT_DR", {newNumber}),
        item("F_DBN", "DRNLIST", "LIST", "FRMLIST", {caller("DEBIT NOTE LIST")}),
        menu("SAL", "F_CN", "CREDIT NOTE"),
        item("F_CN", "CRNAD", "ADD", "FRMNKOT_CR", {newNumber}),
        item("F_CN", "CRNLIST", "LIST", "FRMLIST", {caller("CREDIT NOTE LIST")}),
        item("SAL", "REMI", "SCHEDULE ENTRY", "FRMREMI"),

        // Report
        menu(nullptr, "rpt", "Report"),
        hiddenItem("rpt", "DBK", "EXPIRY REPORT", "FRME", {caller("FRMDB")}),
        hiddenItem("rpt", "STUPD", "STOCK UPDATION", "FRMSTUPDT"),
        item("rpt", "rptst", "Stock", "FRMLIST", {caller("FRMSTOCK")}),
        item("rpt", kGstReportItem, "GST REPORT", "frmreg"),
        hiddenItem("rpt", "RDCR", "SALE PURCHASE REGISTER", "FRMDT", {caller("FRMSLR")}),
        hiddenItem("rpt", "DAILYO", "Product Wise Sale", "FRMDT", {caller("FRMSLR4")}),
        hiddenItem("rpt", "DCRR", "DAILY COLLECTION REPORT (RECEIPT)", "FRMDT",
                   {caller("FRMSLR15")}),
        item("rpt", "DBTL", "DEBTOR LIST", "FRMDBT_LIST"),
        item("rpt", "CRDT", "CREDITOR LIST", "FRMCBT_LIST2"),
        item("rpt", "rptled", "Ledger", "FRMRPL", {caller("FRMOLED")}),
        item("rpt", "trb", "Trail Balance", "FRMDT", {caller("FRMTRIAL")}),
        item("rpt", "F_PL", "P/ L ACCOUNT", "FRMDT", {caller("PL")}),
        item("rpt", "ITM_PFL", "ITEM WISE PROFIT REPORT", "FRMLIST", {caller("FRMIT_PROF")}),
        item("rpt", "F_ABL", "BALANCE SHEET", "FRMDT", {caller("BSHEET")}),
        hiddenItem("rpt", "BR", "BANK RECONSILLATION", "FRMDT", {caller("FRMBK")}),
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
        item("UTL", "UFEER", "FEE REGISTER", "FRMDT", {caller("RMSLR4")}),
        item("UTL", "USTUL", "STUDENT LIST", "FRMACLIST"),
        item("UTL", "URES", "RESULT ENTRY", "FRMRESULT"),
        item("UTL", "UGRADE", "GRADE RANGES", "FRMGRADE"),
        item("UTL", "USTUD", "STUDENT MASTER", "FRMAC",
             {set(&Globals::SELECTED_ACCOUNT, ""), set(&Globals::UNIT_ADD_MODE, true)}),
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
        item("UTL", "ULEDI", "LEDGER WITH ITEMS", "FRMRPL", {caller("FRMLEDGER")}),
        item("UTL", "UBR", "BANK RECONSILLATION", "FRMDT", {caller("FRMBK")}),
        item("UTL", "UBTS", "BATCH STOCK OF ALL ITEMS", "FRMITMRP_S"),
        item("UTL", "UBTM", "BATCH STOCK OF THE ITEM", "FRMITMRP_M"),
        item("UTL", "UKOT", "KOT ENTRY", "FRMKOT"),
        item("UTL", "UTBILL", "TABLE BILL", "fmsale"),

        item(nullptr, kExitItem, "Exit", nullptr),
    };
}

}  // namespace

void Handover::apply(Globals& g) const
{
    std::visit(
        [&](auto m) {
            using T = std::remove_cvref_t<decltype(g.*m)>;
            if constexpr (std::is_same_v<T, QString>)
                g.*m = value.toString();
            else if constexpr (std::is_same_v<T, bool>)
                g.*m = value.toBool();
            else
                g.*m = value.toDouble();
        },
        member);
}

const std::vector<MenuEntry>& menuTree()
{
    static const std::vector<MenuEntry> tree = buildTree();
    return tree;
}

const MenuEntry* menuEntry(const QString& name)
{
    for (const MenuEntry& e : menuTree()) {
        if (name == QLatin1String(e.name))
            return &e;
    }
    return nullptr;
}

CommandResult runCommand(const QString& name)
{
    const MenuEntry* entry = menuEntry(name);
    if (!entry || entry->isMenu || !entry->window)
        return CommandResult::NoCommand;
    const QString refusal = shell::menuRefusal(name, G().USER_TYPE);
    if (!refusal.isEmpty()) {
        tell(refusal);
        return CommandResult::Refused;
    }
    for (const Handover& h : entry->sets)
        h.apply(G());
    return WindowOpeners::openOrSay(QString::fromLatin1(entry->window)) ? CommandResult::Opened
                                                                        : CommandResult::NotBuilt;
}

}  // namespace lekha::ui
