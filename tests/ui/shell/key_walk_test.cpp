// Every window a clerk works by Enter alone, walked from its first box by the keys its design
// gives, on a data file in use: the pick lists are filled, and a pick box is entered and picked
// from, never skipped. Each step is what is typed, the key pressed, and the box the focus must
// land in; a box the design hides is passed over by the walk itself.
#include "ui/shell/key_walk.h"
#include "engine/masters/empty_lists.h"
#include "support/ledger_fixture.h"
#include "support/stored_masters.h"
#include "ui/config/company_details_window.h"
#include "ui/config/configuration_window.h"
#include "ui/editions/restaurant/table_bill_window.h"
#include "ui/editions/school/course_fee_window.h"
#include "ui/editions/school/student_window.h"
#include "ui/entry/entry_windows.h"
#include "ui/entry/order_window.h"
#include "ui/masters/account_master_window.h"
#include "ui/masters/code_master_window.h"
#include "ui/masters/product_master_window.h"
#include "ui/reminders/reminder_entry_window.h"
#include "ui/vouchers/voucher_window.h"

#include <functional>
#include <string>
#include <vector>

namespace lekha::test {
namespace {

using vouchers::VoucherKindId;

// The header of the six entry windows, each by its own road from the date to the items.
std::vector<Walk> entryWalks()
{
    const std::vector<Step>& saleToRavi = kSaleToRavi;
    // The sale opens with the type the windows walked before it took: Enter takes it.
    const std::vector<Step> sale = {
        {"\n", "txtclp"},                            // the date
        {"\n", "TXTCODE"},                           // the type shown is taken
        {"\x02", "txtclp"},                          // Down in the order box: back to the sale type
        {"\x01", "TXTCODE"},                         // Up in the sale type: the order box
        {"\n", "TXTNAME"},                           // no order to bill
        {"\x01", "txtclp"},                          // Up from the customer: past the order box
        {"\n", "TXTCODE"},                           // the type taken stays
        {"\n", "TXTNAME"},   {"ravi\n", "MF2 1,1"},  // a customer
        {"\x01", "Txtad3"},  // Up in the grid's first row: the last address line
    };
    const std::vector<Step> walkIn = {
        {"\n", "txtclp"},   {"gst\n", "TXTCODE"}, {"\n", "TXTNAME"},   {"cash\n", "TXTAD1"},
        {"\n", "TXtad2"},   {"\n", "Txtad3"},     {"\n", "MF2 1,1"},   {"\x01", "Txtad3"},
        {"\x01", "TXtad2"}, {"\x01", "TXTAD1"},   {"\x01", "TXTNAME"},
    };
    const std::vector<Step>& purchase = kPurchaseFromAaa;
    // The returns ask for the party's code first; a code that names no account leads on. Both
    // open with the type the windows walked before them took: the first Enter in the type box
    // takes it.
    const std::vector<Step> returns = {
        {"\n", "TXTCODE"},
        {"\n", "txtclp"},
        {"\n", "TXTNAME"},
        {"ravi\n", "MF2 1,1"},
    };
    // A code that names an account takes the party and goes straight to the items.
    const std::vector<Step> returnsByCode = {{"\n", "TXTCODE"}, {"RAVI STORES\n", "MF2 1,1"}};
    const std::vector<Step> stockIn = {
        {"\n", "txtclp"},
        {"gst\n", "TXTNAME"},
        {"ravi\n", "MF2 1,1"},
    };
    // Up in the entry type goes on to the party, as its Enter does.
    const std::vector<Step> stockInUp = {{"\n", "txtclp"}, {"\x01", "TXTNAME"}};
    const std::vector<Step> stockOut = {
        {"\n", "txtclp"},
        {"gst\n", "TXTCODE"},
        {"\n", "TXTNAME"},
        {"ravi\n", "MF2 1,1"},
    };
    // F2 leaves a sale's items for its payment grid, the file keeping no bill sundries in the
    // sale; an empty mode offers the list under the editor.
    std::vector<Step> saleLine = withLine(saleToRavi);
    saleLine.push_back({"\x03", "MF10 1,1"});
    saleLine.push_back({"\n", "TEXT10"});
    // Its rows: a mode typed and taken, its amount, and the next row's mode the same way.
    for (const Step& s : std::initializer_list<Step>{{"cas\n", "MF10 1,2"},
                                                     {"1\n", "MF10 2,1"},
                                                     {"\n", "TEXT10"},
                                                     {"cas\n", "MF10 2,2"},
                                                     {"1\n", "MF10 3,1"}})
        saleLine.push_back(s);
    // A purchase, a stock journal in and a stock out go on by F2 to their sundries, by F2 to
    // the party's bill number (the remarks), and by Enter through the payment mode to the
    // payment; the returns by F2 from their sundries to the payment mode.
    const std::vector<Step> billNumberTail = {{"\x03", "MF6 1,1"},
                                              {"\x03", "TXTCHQDD"},
                                              {"\n", "TXTPAYMOD"},
                                              {"\n", "TXTPAYMOD"},
                                              {"\n", "TXTPAYMENT"}};
    const std::vector<Step> returnTail = {
        {"\x03", "MF6 1,1"}, {"\x03", "TXTPAYMOD"}, {"\n", "TXTPAYMOD"}, {"\n", "TXTPAYMENT"}};
    return {
        {"sale line", kEntryWindows[0].open, "txtdt", saleLine},
        {"sale, two lines", kEntryWindows[0].open, "txtdt", withLine(saleToRavi, 2)},
        {"purchase, two lines", kEntryWindows[1].open, "txtdt", withLine(purchase, 2)},
        {"stock out, two lines", kEntryWindows[5].open, "txtdt", withLine(stockOut, 2)},
        {"purchase line", kEntryWindows[1].open, "txtdt", then(withLine(purchase), billNumberTail)},
        {"sales return line", kEntryWindows[2].open, "txtdt", then(withLine(returns), returnTail)},
        {"purchase return line", kEntryWindows[3].open, "txtdt",
         then(withLine(returns), returnTail)},
        {"stock journal in line", kEntryWindows[4].open, "txtdt",
         then(withLine(stockIn), billNumberTail)},
        {"stock out line", kEntryWindows[5].open, "txtdt",
         then(withLine(stockOut), billNumberTail)},
        {"sale", kEntryWindows[0].open, "txtdt", sale},
        {"sale to a walk-in customer", kEntryWindows[0].open, "txtdt", walkIn},
        {"purchase", kEntryWindows[1].open, "txtdt", purchase},
        {"sales return", kEntryWindows[2].open, "txtdt", returns},
        {"purchase return", kEntryWindows[3].open, "txtdt", returns},
        {"sales return by code", kEntryWindows[2].open, "txtdt", returnsByCode},
        {"purchase return by code", kEntryWindows[3].open, "txtdt", returnsByCode},
        {"stock journal in, Up", kEntryWindows[4].open, "txtdt", stockInUp},
        {"stock journal in", kEntryWindows[4].open, "txtdt", stockIn},
        {"stock out", kEntryWindows[5].open, "txtdt", stockOut},
    };
}

// With bill sundries kept, F2 leaves the items for the sundry grid: an empty name offers the
// list under its box, a name typed is taken and the cursor comes back to the row, whose Enter
// walks its columns to the next row; F2 goes on to the sale's payment grid.
std::vector<Walk> sundryWalks()
{
    const std::vector<Step> sundryRow = {
        {"\x03", "MF6 1,1"}, {"\n", "TEXT6"},   {"fr\n", "MF6 1,1"}, {"\n", "MF6 1,2"},
        {"\n", "MF6 1,3"},   {"\n", "MF6 1,4"}, {"\n", "MF6 2,1"},
    };
    return {
        {"sale sundries", kEntryWindows[0].open, "txtdt",
         then(then(withLine(kSaleToRavi), sundryRow), {{"\x03", "MF10 1,1"}})},
        {"purchase sundries", kEntryWindows[1].open, "txtdt",
         then(then(withLine(kPurchaseFromAaa), sundryRow), {{"\x03", "TXTCHQDD"}})},
    };
}

// A product in two units with a batch: UNIT leads through the batch pick, the second unit's
// quantity dialog and the price dialog back to the grid.
Walk batchAndSecondUnitWalk()
{
    return {"sale, batch and second unit", kEntryWindows[0].open, "txtdt",
            then(kSaleToRavi, {
                                  {"\n", "TXT_PRODUCT"},
                                  {"pe\n", "MF2 1,2"},
                                  {"\n", "MF2 1,3"},
                                  {"\n", "MF2 1,4"},
                                  {"2\n", "MF2 1,5"},
                                  {"\n", "MF2 1,1"},
                                  {"\n", "TXTCNVF"},
                                  {"\n", "TXTAQTY"},
                                  {"\n", "TXTAPR"},
                                  {"11\n", "TXTPRICE"},
                                  {"\n", "TXT_SCH1"},
                                  {"\n", "TXT_SCH2"},
                                  {"\n", "TXTDIS"},
                                  {"\n", "MF2"},
                              })};
}

// The bill information after the customer, each of its boxes by Enter to the items; and the
// notes, F12 on a line, each line by Enter back to the grid.
std::vector<Walk> billDialogWalks()
{
    std::vector<Step> information = {kSaleToRavi.begin(), kSaleToRavi.end() - 1};
    information.push_back({"ravi\n", "TXTCHALLAN"});
    for (const char* next : {"TXTCH_DT", "TXTSALES_PER", "TXTPAY_MODE", "TXTCHQ", "TXT_TRPT",
                             "TXTDOCKET", "TXT_GR_DT", "TXT_PLACE", "MF2 1,1"})
        information.push_back({"\n", next});
    std::vector<Step> notes = then(kSaleToRavi, {{"\x06", "TXTNT1"}});
    for (int line = 2; line <= 10; ++line)
        notes.push_back({"\n", "TXTNT" + std::to_string(line)});
    notes.push_back({"\n", "MF2 1,1"});
    return {
        {"sale, bill information", kEntryWindows[0].open, "txtdt", information},
        {"sale, notes", kEntryWindows[0].open, "txtdt", notes},
    };
}

// The order family: number, date, customer, staff, then a line typed to its end.
std::vector<Walk> orderWalks()
{
    const std::vector<Step> header = {
        {"\n", "txtdt"},       {"\n", "TXT_CU_NAME"},
        {"ravi\n", "TXTNAME"},  // the customer; the staff box follows
        {"\x01", "TXTNAME"},    // Up leads to the customer number box, never shown
        {"\x02", "TXTNAME"},    // Down steps in only into a shown list
        {"\n", "wlist"},        // the empty staff box offers its list
        {"\n", "MF2 1,1"},      // the list's Enter takes the staff
    };
    std::vector<Step> order = header;
    for (const Step& s : std::initializer_list<Step>{{"so\n", "MF2 1,2"},  // the product
                                                     {"\n", "MF2 1,3"},    // M R P
                                                     {"\n", "MF2 1,4"},    // SERIAL NO
                                                     {"2\n", "MF2 2,1"}})  // the quantity
        order.push_back(s);
    std::vector<Step> claim = header;
    for (const Step& s : std::initializer_list<Step>{{"so\n", "MF2 1,2"},  // the product
                                                     {"11\n", "MF2 1,3"},  // TOOTH NO.
                                                     {"a2\n", "MF2 1,4"},  // SHADE
                                                     {"2\n", "MF2 2,1"}})  // the quantity
        claim.push_back(s);
    const std::vector<Step> cancel = {
        {"\n", "txtdt"},     {"\n", "TXT_CU_NAME"}, {"ravi\n", "TXTNAME"}, {"\x01", "TXTNAME"},
        {"\x02", "TXTNAME"}, {"\n", "wlist"},       {"\n", "MF2 1,1"},
    };
    return {
        {"order", [] { return ui::OrderWindow::open(); }, "txtkot", order},
        {"warranty claim", [] { return ui::OrderWindow::open(entry::kClaimKind); }, "txtkot",
         claim},
        {"order cancel", [] { return ui::OrderWindow::openCancel(); }, "txtkot", cancel},
    };
}

std::vector<Walk> voucherWalks()
{
    auto voucher = [](VoucherKindId kind) {
        return [kind] { return static_cast<QWidget*>(ui::VoucherWindow::open(kind)); };
    };
    const std::vector<Step> header = {{"\n", "txtdt"}, {"\n", "MF2 1,1"}};
    // A line by its columns: side, account, amount, bill number, narration; the clearing date
    // is reached only by the arrows.
    std::vector<Step> payment = header;
    for (const Step& s : std::initializer_list<Step>{{"d\n", "MF2 1,2"},
                                                     {"moh\n", "MF2 1,3"},
                                                     {"1000\n", "MF2 1,5"},
                                                     {"\n", "MF2 1,6"},
                                                     {"\n", "MF2 2,1"}})  // the row ends
        payment.push_back(s);
    // The payment's second line, below the first; the voucher balanced, the cursor waits on
    // the next row.
    for (const Step& s : std::initializer_list<Step>{{"c\n", "MF2 2,2"},
                                                     {"cas\n", "MF2 2,4"},
                                                     {"1000\n", "MF2 2,5"},
                                                     {"\n", "MF2 2,6"},
                                                     {"\n", "MF2 3,1"}})
        payment.push_back(s);
    // A journal line: an amount goes on to the reference, the narration ends the row, and the
    // next row's proposed side is taken.
    std::vector<Step> journal = header;
    for (const Step& s : std::initializer_list<Step>{{"d\n", "MF2 1,2"},
                                                     {"ren\n", "MF2 1,3"},
                                                     {"1000\n", "MF2 1,5"},
                                                     {"\n", "MF2 1,6"},
                                                     {"\n", "MF2 2,1"},
                                                     {"\n", "MF2 2,2"}})
        journal.push_back(s);
    // The journal's second line, its proposed side taken: a credit goes on to CREDIT, and the
    // voucher balanced, the cursor waits on the next row.
    for (const Step& s : std::initializer_list<Step>{
             {"ren\n", "MF2 2,4"}, {"1000\n", "MF2 2,5"}, {"\n", "MF2 2,6"}, {"\n", "MF2 3,1"}})
        journal.push_back(s);
    // Contra lines: a debit goes from the account to DEBIT, the clearing date ends the line,
    // the next line is proposed the credit side, and once the voucher balances SAVE keeps the
    // focus.
    std::vector<Step> contra = header;
    for (const Step& s : std::initializer_list<Step>{{"d\n", "MF2 1,2"},
                                                     {"cas\n", "MF2 1,3"},
                                                     {"500\n", "MF2 1,5"},
                                                     {"\n", "MF2 1,6"},
                                                     {"\n", "MF2 1,7"},
                                                     {"\n", "MF2 2,1"},
                                                     {"\n", "MF2 2,2"},
                                                     {"sta\n", "MF2 2,4"},
                                                     {"500\n", "MF2 2,5"},
                                                     {"\n", "MF2 2,6"},
                                                     {"\n", "MF2 2,7"},
                                                     {"\n", "Command1"}})
        contra.push_back(s);
    // The receipt's party, one line, and F2 on to the payment panel.
    const std::vector<Step> receipt = {
        {"\n", "TXTCODE"},     {"\n", "TXTNAME"},   {"ravi\n", "MF2 1,1"},
        {"\n", "Text2"},    // the empty description offers the payment types ...
        {"\n", "MF2 1,2"},  // ... and the second Enter takes the first
        {"1500\n", "MF2 1,3"}, {"\n", "MF2 2,1"},  // the bill number ends the line
        {"\x03", "TXTBANK"},   {"\n", "TXTCHQDD"},  {"\n", "TXTBKDT"},
        {"\n", "TXTPAYMOD"},   {"\n", "TXTPAYMOD"},  // the empty mode offers its list ...
        {"\n", "TXTPAYMENT"},                        // ... and the second Enter takes it
    };
    // The notes open in the party, the number being drawn.
    const std::vector<Step> note = {{"ravi\n", "MF2 1,1"}};
    return {
        {"debit note", voucher(VoucherKindId::DebitNote), "TXTNAME", note},
        {"credit note", voucher(VoucherKindId::CreditNote), "TXTNAME", note},
        {"payment", voucher(VoucherKindId::Payment), "txtkot", payment},
        {"journal", voucher(VoucherKindId::Journal), "txtkot", journal},
        {"contra", voucher(VoucherKindId::Contra), "txtkot", contra},
        {"receipt", voucher(VoucherKindId::Receipt), "txtdt", receipt},
    };
}

// The product master's table of Enter, Up and Down, box by box.
Walk productMasterWalk()
{
    return {"product master",
            [] { return static_cast<QWidget*>(ui::ProductMasterWindow::open()); },
            "TXTCODE",
            {
                {"\x01", "TXTCODE"},   {"\n", "TXTNAME"},    {"COMB\n", "TXTOPBAL"},
                {"\x01", "TXTNAME"},   {"\x02", "TXTOPBAL"}, {"\n", "TXT_OP_AMT"},
                {"\n", "txtpr"},       {"\n", "TXT_MRP"},    {"\n", "TXTHSN"},
                {"\x01", "txtpr"},     {"\x02", "TXT_MRP"},  {"\x02", "TXTHSN"},
                {"\n", "txttx"},       {"\n", "TXTDISP"},    {"\n", "TXTUN"},
                {"\n", "TXTUN"},                            // the empty unit offers its list
                {"\n", "TXTAL_YN"},    {"\n", "TXTBRAND"},  // no alternate unit
                {"\n", "TXTBRAND"},    {"\n", "TXTGROUP"},   {"\n", "TXTGROUP"},
                {"\n", "TXTREOD"},     {"\x01", "TXTGROUP"}, {"\n", "TXTREOD"},
                {"\x02", "TXT_PD_TY"}, {"\x01", "TXTREOD"},  {"\n", "TXT_PD_TY"},
                {"\x02", "Command1"},
            }};
}

// The account master by Enter and Down, which move alike; its district and product group boxes
// offer their lists on an empty Enter and take the first name on the next.
Walk accountMasterWalk()
{
    // The group is typed: the flag an empty Enter offers the list by is the one every pick
    // box of the program shares, and another window may have left it set.
    std::vector<Step> steps = {
        {"NEW TRADERS\n", "TXTCODE"}, {"\n", "TXTGROUP"}, {"sun\n", "TXTOPBAL"}};
    const char* chain[] = {"TXTDC", "TXTAD1", "TXTAD2", "TXTAD3"};
    for (const char* next : chain)
        steps.push_back({"\n", next});
    steps.push_back({"\x02", "TXTAD4"});  // Down in the district: the state box ...
    steps.push_back({"\n", "TXTTEL"});    // ... which Enter leaves for the telephone
    const char* rest[] = {"TXTFAX", "TXTMOBILE", "TXTEMAIL", "TXTCP",      "TXTIT",
                          "TXTLST", "TXTCST",    "TXTTIN",   "TXT_P_GROUP"};
    for (const char* next : rest)
        steps.push_back({"\x02", next});
    steps.push_back({"\n", "TXT_P_GROUP"});  // the empty product group offers its list ...
    steps.push_back({"\n", "Command1"});     // ... and the next Enter takes it
    return {"account master", [] { return static_cast<QWidget*>(ui::AccountMasterWindow::open()); },
            "TXTCNAME", steps};
}

// The settings windows: Enter along their tables to the button that saves.
std::vector<Walk> settingsWalks()
{
    std::vector<Step> configuration;
    for (const char* next :
         {"TXT_TP_M", "TXT_BT_M", "TXT_LF_M", "TXT_RT_M", "TXT_BD_LN", "TXT_PG_LN", "TXT_MAX_IT_LN",
          "TXT_LOGO", "TXT_CODE_YN", "TXT_LN_H", "TXT_RPT_NO", "TXT_SD_P_YN", "TXT_SC_R_YN",
          "TXT_WTH", "TXT_H", "txt_exp_mn", "TXT_PRV_BAL", "Command7"})
        configuration.push_back({"\n", next});
    // No box leads into the page-change chain: it is clicked into.
    const std::vector<Step> pageChange = {
        {"TXT_PG_CH\x04", "TXT_PG_CH"}, {"\n", "TXT_PG_BT_AD"}, {"\n", "Command7"}};
    // A number in the POS box shows the fixed defaults and leads into them; each pick box is
    // entered: the parties typed and picked, the types' lists offered and taken.
    const std::vector<Step> fixedDefaults = {
        {"TXT_POS\x04", "TXT_POS"},   {"1\x05", "TXT_SALE_FIX"},
        {"\n", "TXTNAME_S"},          {"ravi\n", "TXT_SALE_TY_FIX"},
        {"\n", "TXTCLP_S"},           {"\n", "TXTCLP_S"},
        {"\n", "TXT_SALE_BILL_SUND"}, {"\n", "TXT_PRICE_SALE_FIX"},
        {"\n", "TXT_PUR_FIX"},        {"\n", "TXTNAME_P"},
        {"ravi\n", "TXT_PUR_TY_FIX"}, {"\n", "TXTCLP_P"},
        {"\n", "TXTCLP_P"},           {"\n", "TXT_PUR_BILL_SUND"},
        {"\n", "Command7"},
    };
    std::vector<Step> company = {{"MEERA STORES\n", "TXTAD1"}, {"MG ROAD\n", "TXTAD2"}};
    const char* chain[] = {"TXTAD3", "TXTAD4", "txt_dist_state", "TXTMOBILE", "TXTEMAIL",
                           "TXTIT",  "TXTLST", "TXTCST",         "TXTTIN",    "TXT_LOGO"};
    // Each box of the chain is left by Up for the one before, and Enter comes back.
    const char* before = "TXTAD2";
    for (const char* next : chain) {
        company.push_back({"\n", next});
        if (std::string_view(next) != "TXT_LOGO") {
            company.push_back({"\x01", before});
            company.push_back({"\n", next});
        }
        before = next;
    }
    company.push_back({"\x01", "TXT_LOGO"});  // the logo box takes no Up
    for (const char* next : {"TXT_INV_SER", "TXT_TM1", "TXT_TM2", "TXT_TM3", "TXT_TM4", "Command1"})
        company.push_back({"\n", next});
    return {
        {"configuration", [] { return static_cast<QWidget*>(ui::ConfigurationWindow::open()); },
         "TXT_PP", configuration},
        {"configuration, page change",
         [] { return static_cast<QWidget*>(ui::ConfigurationWindow::open()); }, "TXT_PP",
         pageChange},
        {"configuration, fixed defaults",
         [] { return static_cast<QWidget*>(ui::ConfigurationWindow::open()); }, "TXT_PP",
         fixedDefaults},
        {"company details", [] { return static_cast<QWidget*>(ui::CompanyDetailsWindow::open()); },
         "TXT_COMP", company},
    };
}

// The student master from the admission number to SAVE, its three pick boxes entered.
Walk studentMasterWalk()
{
    std::vector<Step> steps = {{"7\n", "txtdtA"}, {"05032024\n", "TXTALTADM"}};
    const std::pair<const char*, const char*> chain[] = {
        {"", "txtadty"},     {"", "TXTBDT"},      {"", "txtsex"},     {"M", "txtclp"},
        {"c", "TXTSECTION"}, {"", "TXTROLL"},     {"", "txtname"},    {"MEERA K", "txtfname"},
        {"", "txtmname"},    {"", "txtccateg"},   {"g", "txtfcateg"}, {"l", "txtfree"},
        {"", "txtreason"},   {"", "txttc"},       {"", "txttcn"},     {"", "txttcdt"},
        {"", "txtstruck"},   {"", "txtstruckdt"}, {"", "txtbus"},     {"", "txtstpg"},
        {"", "txthsub"},     {"", "txthper"},     {"", "txtpg"},      {"", "txtpgper"},
        {"", "TXTADM_SUB"},  {"", "TXTAD1"},      {"", "TXtad2"},     {"", "Txtad3"},
        {"", "TXTAD4"},      {"", "TXTTEL"},      {"", "TXTFAX"},     {"", "TXTMOBILE"},
        {"", "TXTEMAIL"},    {"", "TXTCP"},       {"", "txtfocu"},    {"", "txtmocu"},
        {"", "txtbs"},       {"", "txtrem"},      {"", "Command1"},
    };
    for (const auto& [typed, lands] : chain)
        steps.push_back({std::string(typed) + kEnter, lands});
    return {"student master", [] { return static_cast<QWidget*>(ui::StudentWindow::open()); },
            "TXTCODE", steps};
}

// The code masters: code, name, then SAVE; the district's state box between, with its list.
std::vector<Walk> codeMasterWalks()
{
    using masters::CodeMaster;
    auto master = [](CodeMaster kind) {
        return [kind] { return static_cast<QWidget*>(ui::CodeMasterWindow::open(kind)); };
    };
    return {
        {"unit master",
         master(CodeMaster::Unit),
         "TXTCODE",
         {{"\n", "TXTNAME"}, {"PCS\n", "Command1"}}},
        {"district master",
         master(CodeMaster::District),
         "TXTCODE",
         // A new shop has no state yet: the first Enter on the state says where to make one.
         {{"\n", "TXTNAME"},
          {"HASSAN\n", "TXT_STATE"},
          {"\n", "TXT_STATE", {}, {masters::kNoStates}},
          {"\n", "Command1"}}},
    };
}

// The table bill from its number to the grid, and the course fee window from its course.
std::vector<Walk> editionWalks()
{
    return {
        {"table bill",
         [] { return static_cast<QWidget*>(ui::TableBillWindow::open()); },
         "txtkot",
         {{"\n", "txtdt"},
          {"\n", "TXTNAME"},
          {"\x01", "TXTNAME"},  // the table box before it is never shown
          {"\x02", "TXTNAME"},  // Down steps only into a shown list
          {"ravi\n", "MF2 1,1"}}},
        {"course fee",
         [] { return static_cast<QWidget*>(ui::CourseFeeWindow::open()); },
         "TXTNAME",
         {{"ch\n", "MF2 1,1"}}},  // a course without fee heads: the grid from its first row
    };
}

// The reminder's schedule entry along its chain to SAVE; the reschedule opens in the
// representative.
std::vector<Walk> reminderWalks()
{
    using ui::ReminderEntryWindow;
    auto entry = [](ReminderEntryWindow::Mode mode) {
        return [mode] { return static_cast<QWidget*>(ReminderEntryWindow::open(mode)); };
    };
    std::vector<Step> schedule;
    for (const char* next :
         {"TXTTM", "TXTTM2", "TXTNAME", "txtmob", "TXT_REP", "TXTDES", "Command1"})
        schedule.push_back({"\n", next});
    return {
        {"reminder schedule", entry(ReminderEntryWindow::Mode::Schedule), "TXTRDT", schedule},
        {"reminder reschedule",
         entry(ReminderEntryWindow::Mode::Reschedule),
         "TXT_REP",
         {{"\n", "TXTDES"}}},
    };
}

TEST_F(KeyWalk, TheEntryWindowsHeadersLeadToTheItemsByEnter)
{
    for (const Walk& w : entryWalks())
        walk(w);
}

TEST_F(KeyWalk, TheBillSundryRowsAreWalkedByEnterAndLeftByF2)
{
    addSundry("Freight", "Additive", "Absolute", 30);
    test::settings().D_BILL_SUNDRY_SALE = 1;  // the sale keeps its sundries too
    for (const Walk& w : sundryWalks())
        walk(w);
}

TEST_F(KeyWalk, ALineThroughTheBatchAndTheSecondUnitDialogs)
{
    test::settings().D_batch_w_s = 1;
    MadeProduct pencil = madeProduct("1", "PENCIL");
    pencil.price = 120;
    pencil.tax = 5;
    pencil.unit = "BOX";
    pencil.altUnit = "PCS";
    pencil.factor = 12;
    pencil.convType = "PCS/BOX";
    pencil.opening = 10;
    addProduct(pencil);
    addStockBatch("PENCIL", {.batch = "P1", .stock = 6, .mrp = 150, .salePrice = 130});
    walk(batchAndSecondUnitWalk());
}

TEST_F(KeyWalk, TheBillInformationAndTheNotesLeadBackToTheItems)
{
    const std::vector<Walk> walks = billDialogWalks();
    test::settings().D_BILL_INFO_SHOW = 1;
    walk(walks[0]);
    test::settings().D_BILL_INFO_SHOW = 0;
    walk(walks[1]);
}

TEST_F(KeyWalk, TheOrderWindowsLeadFromTheNumberToTheEndOfALine)
{
    for (const Walk& w : orderWalks())
        walk(w);
}

TEST_F(KeyWalk, TheVouchersLeadFromTheNumberToTheirLines)
{
    addVoucherAccounts(file);
    addAccount(QStringLiteral("RAVI STORES"), QStringLiteral("Sundry Debtors"));
    test::settings().SD_V_PAY_YN = QStringLiteral("N");  // the payment lists all but the debtors
    for (const Walk& w : voucherWalks())
        walk(w);
}

TEST_F(KeyWalk, TheMastersFollowTheirTablesOfEnterUpAndDown)
{
    walk(productMasterWalk());
    walk(accountMasterWalk());
    for (const Walk& w : codeMasterWalks())
        walk(w);
}

TEST_F(KeyWalk, TheSettingsAndReminderWindowsLeadToTheirSaveButtons)
{
    test::session().USER_TYPE = QStringLiteral("SADM");
    for (const Walk& w : settingsWalks())
        walk(w);
    for (const Walk& w : reminderWalks())
        walk(w);
}

TEST_F(KeyWalk, TheEditionsWindowsLeadToTheirGrids)
{
    for (const Walk& w : editionWalks())
        walk(w);
}

TEST_F(KeyWalk, TheStudentMasterLeadsThroughItsPickBoxesToSave)
{
    walk(studentMasterWalk());
}

}  // namespace
}  // namespace lekha::test
