// Every column of every row the orders, the warranty claims, the fee bill, the table bill, a
// salary month and a student's admission write, each as its table gives it: each typed with every
// box filled and saved through its store. The empty text, a single space, 0 and Null are told
// apart.
//
// Where a value stands by a rule of the design rather than the table's letter, the row says so:
// dates are stored as ISO dates; a posting's group is its account's group in the master; a fee
// bill opens an account for a head, its discount and its fine and posts them, so that it
// balances to the paisa (the round off takes the net's whole rupee); the table bill keeps the VAT
// per cent it charged; a salary month keeps its current basic.

#include "support/test_settings.h"
#include "support/stored_columns.h"
#include "engine/editions/payroll/employee_store.h"
#include "engine/editions/payroll/month_store.h"
#include "engine/editions/restaurant/restaurant_kinds.h"
#include "engine/editions/restaurant/table_bill.h"
#include "engine/editions/school/student_store.h"
#include "engine/entry/fee_bill_store.h"
#include "support/code_masters.h"
#include "support/made_masters.h"
#include "support/payroll_rows.h"
#include "support/typed_documents.h"
#include "support/typed_rows.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::test;

namespace {

std::vector<WantRow> saveOrder(TypedBooks& b)
{
    b.saveOrder(1);
    return {{"KOT", orderLine(1)}, {"KOT", orderLine(2)}};
}

std::vector<WantRow> saveClaim(TypedBooks&)
{
    entry::Order o = TypedBooks::typedOrder(1);
    o.lines[0].lab = QStringLiteral("LAB A");
    o.lines[0].warrantyNo = QStringLiteral("W-1");
    o.lines[0].verificationNo = QStringLiteral("V-9");
    const entry::OrderSaveResult r = entry::OrderStore(entry::kClaimKind, test::workingBooks())
                                         .save(o, QStringLiteral("ADM"), kSaleTime);
    EXPECT_TRUE(r.saved) << r.message.toStdString();
    return {
        {"KOT_WR", with(orderLine(1),
                        {{"D_LAB", T("LAB A")}, {"D_WAR_NO", T("W-1")}, {"D_VERI_NO", T("V-9")}})},
        {"KOT_WR",
         with(orderLine(2), {{"D_LAB", kSpace}, {"D_WAR_NO", kSpace}, {"D_VERI_NO", kSpace}})}};
}

// An account the fee bill opened on first use.
WantRow openedAccount(const char* name, const char* group, const char* side)
{
    Cells c = {{"NAME", T(name)},
               {"CODE", kSpace},
               {"AC_GROUP", T(group)},
               {"OP_BAL", N(0)},
               {"ADC", T(side)}};
    for (const char* k : {"add1", "add2", "add3", "add4", "tel", "fax", "mobile", "email", "cp",
                          "it_PAN", "lst", "cst", "TIN"})
        c.emplace_back(k, kSpace);
    c = with(c, {{"ENTRY_TY", T("ACCOUNT")},
                 {"UN_GROUP", T(group)},
                 {"OP_BAL_CR", N(0)},
                 {"D_EN_TYPE", kSpace},
                 {"d_prd_group", kSpace}});
    return {"ACCOUNT", c};
}

WantRow feeLine(const char* name, const char* to, const char* fm, double months, double fee)
{
    return {"NFEE", {{"BILL_NO", N(1)},      {"BlDATE", T(kDate)}, {"ADNO", T("A12")},
                     {"D_COURSE", T("BCA")}, {"D_CLASS", kSpace},  {"D_DIV", kSpace},
                     {"NAME", T(kCustomer)}, {"D_FNAME", kSpace},  {"D_PAN", kSpace},
                     {"D_GSTIN", kSpace},    {"FEENAME", T(name)}, {"FROM_DT", T("2024-06-01")},
                     {"TO_DT", T(to)},       {"FM", T(fm)},        {"FEE", N(fee)},
                     {"MONTHS", N(months)},  {"AMOUNT", N(fee)},   {"D_REM", kSpace},
                     {"D_X1", kSpace},       {"D_X2", kSpace},     {"D_X3", kSpace},
                     {"D_TYPE", T("C")}}};
}

// A posting of fee bill 1: every document number 0, the bill in FEE_BILL.
WantRow feePosting(const char* etype, const char* name, double debit, double credit,
                   const char* group, const char* description)
{
    WantRow row = posting("FEE_BILL", etype, name, debit, credit, group, kCustomer);
    row.cells = with(row.cells, {{"DESCRIPTION", T(description)}, {"FEE_BILL", N(1)}});
    return row;
}

std::vector<WantRow> saveFeeBill(TypedBooks&)
{
    entry::FeeBill bill;
    bill.number = 1;
    bill.date = kSaleDate;
    bill.name = QString::fromLatin1(kCustomer);
    bill.adno = QStringLiteral("A12");
    bill.course = QStringLiteral("BCA");
    bill.lines = {{"TUITION FEE", {2024, 6, 1}, {2024, 6, 30}, "", 1, 1000, 1000},
                  {"ANNUAL FEE", {2024, 6, 1}, {2025, 5, 31}, "Y", 12, 600, 600}};
    bill.discountPercent = 10;
    bill.fine = 12.6;
    bill.chequeNo = QStringLiteral("CHQ 11");
    bill.payMode = QStringLiteral("CASH");
    bill.payment = 1000;
    bill.bank = QStringLiteral("STATE BANK");
    bill.bankDate = QStringLiteral("14/06/2024");
    const entry::FeeSaveResult r = entry::FeeBillStore(test::workingBooks()).save(bill, kSaleTime);
    EXPECT_TRUE(r.saved) << r.message.toStdString();
    // 1,600 less 10 % is 1,440; with the fine and a tenth, 1,452.7 makes a net of 1,453.
    return {
        openedAccount("TUITION FEE", "Income(Revenue)", "C"),
        openedAccount("ANNUAL FEE", "Income(Revenue)", "C"),
        openedAccount("DISCOUNT", "Expence(Indirect)", "D"),
        openedAccount("FINE", "Income(Indirect)", "C"),
        feeLine("TUITION FEE", "2024-06-30", "", 1, 1000),
        feeLine("ANNUAL FEE", "2025-05-31", "Y", 12, 600),
        {"FEESALE",
         {{"BILL_NO", N(1)},
          {"BILL_DT", T(kDate)},
          {"TBL_NO", T("1")},
          {"TIME", T("10:30:00")},
          {"WT_NAME", T(kCustomer)},
          {"gross", N(1600)},
          {"discp", N(10)},
          {"discount", N(160)},
          {"FINE", N(12.6)},
          {"net_amount", N(1453)},
          {"noteS", T("CHQ 11")},
          {"PAY_MODE", T("CASH")},
          {"payment", N(1000)},
          {"dues", N(453)},
          {"DBANK", T("STATE BANK")},
          {"DBKDT", T("14/06/2024")}}},
        feePosting("FEES", "TUITION FEE", 0, 1000, "Income(Revenue)", " "),
        feePosting("FEES", "ANNUAL FEE", 0, 600, "Income(Revenue)", " "),
        feePosting("FEE", "CASH", 1000, 0, "Cash in Hands", "CHQ 11"),
        feePosting("FEE", kCustomer, 453, 0, "Sundry Debtors", "CHQ 11"),
        feePosting("FEE", "DISCOUNT", 160, 0, "Expence(Indirect)", "CHQ 11"),
        feePosting("FEE", "FINE", 0, 12.6, "Income(Indirect)", "CHQ 11"),
        feePosting("FEE", "Round Off", 0, 0.4, "Expence(Indirect)", "CHQ 11"),
    };
}

// Table 5's ticket of two teas at 10 (5 % VAT), waiting for its bill.
void saveTicket(TypedBooks& b)
{
    addCoded(masters::CodeMaster::PaymentType, {{5, "T5"}});
    entry::Order ticket;
    ticket.number = 1;
    ticket.date = kSaleDate;
    ticket.table = 5;
    ticket.staff = QStringLiteral("Ramu");
    entry::OrderLine tea;
    tea.ICODE = QStringLiteral("7");
    tea.ITEM = QStringLiteral("TEA");
    tea.QTY = 2;
    tea.RATE = 10;
    tea.AMOUNT = 20;
    tea.TAX = 5;
    ticket.lines = {tea};
    holdProducts({tea.ITEM});
    EXPECT_TRUE(entry::OrderStore(restaurant::kKotKind, test::workingBooks())
                    .save(ticket, QStringLiteral("ADM"), kSaleTime)
                    .saved);
}

// The table's bill, with 10 % off and 5 % VAT: its lines, header, and the ticket and table
// marked billed.
std::vector<WantRow> saveTableBill(TypedBooks&)
{
    entry::Document d;
    d.header.number = 1;
    d.header.date = kSaleDate;
    const auto merge = restaurant::mergeTableTickets(test::workingBooks(), 5);
    EXPECT_TRUE(merge.ok()) << merge.error().toStdString();
    restaurant::takeMerge(d, 5, merge.value_or(restaurant::TableMerge()));
    d.party.name = QString::fromLatin1(kCustomer);
    entry::BillFooter f;
    f.DISP = 10;
    f.TX_PER = 5;
    d.footer = f;
    const entry::SaveResult r =
        entry::DocumentStore(restaurant::kTableBillKind, test::programContext())
            .save(d, kSaleTime, false);
    EXPECT_TRUE(r.saved) << r.message.toStdString();
    return {
        {"SALES",
         {{"BILL_NO", N(1)},
          {"BILL_DT", T(kDate)},
          {"TIME", T("10:30:00")},
          {"TBL_NO", T("5")},
          {"WT_NAME", T(kCustomer)},
          {"SL", N(1)},
          {"ICODE", N(0)},
          {"ITEM", T("TEA")},
          {"QTY", N(2)},
          {"RATE", N(10)},
          {"AMOUNT", N(20)},
          {"TAX", N(5)}},
         true},
        {"DSALE",
         {{"BILL_NO", N(1)},
          {"BILL_DT", T(kDate)},
          {"TBL_NO", T("5")},
          {"TIME", T("10:30:00")},
          {"WT_NAME", T(kCustomer)},
          {"GROSS", N(20)},
          {"discp", N(10)},
          {"DISCOUNT", N(2)},
          {"SV_AMT", N(1)},
          {"NET_AMOUNT", N(19)},
          {"TX_PER", N(5)}},
         true},
        {"kot",
         {{"KOT_NO", N(1)},
          {"date", T(kDate)},
          {"TBL_NO", N(5)},
          {"WT_NAME", T("Ramu")},
          {"time", T("10:30:00")},
          {"SL_no", N(1)},
          {"ICODE", T("7")},
          {"ITEM", T("TEA")},
          {"QTY", N(2)},
          {"PRICE", N(10)},
          {"AMOUNT", N(20)},
          {"TAX", N(5)},
          {"BLR", N(1)},
          {"BILL_NO", N(1)}}},
        {"TBL", {{"TBL_NO", N(5)}, {"TBL_NAME", T("T5")}, {"BNR", N(0)}}},
    };
}

// Asha, typed into the employee master with every box filled (PF and ESI on) and her
// particulars into the update grid: basic 10,000 with its half, HRA at 10 %, a medical
// allowance of 200, GPF 300 and GLI 100.
void addTeacher(TypedBooks&)
{
    payroll::TypedEmployee typed{"1",    "Asha",  "Teaching", "EPS", "TEACHER",
                                 "PF/4", "SB-77", {},         true,  true};
    for (const QString& column : payroll::payColumns())
        typed.pay[column] = QStringLiteral("0");
    typed.pay["BASIC"] = "10000";
    typed.pay["DA_AMT"] = "5000";
    typed.pay["TOTAL"] = "15000";
    typed.pay["HRA"] = "10";
    typed.pay["MEDICAL"] = "200";
    typed.pay["EPF_CONTRI"] = "300";
    typed.pay["LIC"] = "100";
    QString error;
    const auto e = payroll::employeeFrom(typed, &error);
    ASSERT_TRUE(e) << error.toStdString();
    ASSERT_EQ(test::told(payroll::addEmployee(test::workingBooks(), *e)), "");
    const auto read = payroll::allParticulars(test::workingBooks());
    ASSERT_TRUE(read.ok()) << read.error().toStdString();
    std::vector<payroll::Particulars> rows = *read;
    ASSERT_EQ(rows.size(), 1u);
    rows[0].sex = QStringLiteral("F");
    rows[0].birth = QDate(1990, 5, 1);
    rows[0].joined = QDate(2020, 1, 2);
    rows[0].father = QStringLiteral("K. Rao");
    rows[0].address = QStringLiteral("Mysuru");
    rows[0].qualification = QStringLiteral("B.Ed");
    ASSERT_EQ(test::told(payroll::updateParticulars(test::workingBooks(), rows)), "");
}

// June 2024 saved: her master row takes the month's figures, and the month's row is a copy of
// it. HRA 10 % of 15,000 is 1,500; the gross 15,000 + 1,500 + 200; the deductions 300 + 100;
// the month's current basic is its total basic.
std::vector<WantRow> saveJune(TypedBooks&)
{
    payroll::MonthRows month = payroll::newMonthRows(test::workingBooks(), {"2024", "June"}, 30);
    EXPECT_EQ(
        payroll::saveMonth(test::workingBooks(), {"2024", "June"}, test::confirmed(month.rows)),
        payroll::kSaved);
    Cells row = {{"EMP_CODE", N(1)},
                 {"EMP_NAME", T("Asha")},
                 {"EMP_TYPE", T("Teaching")},
                 {"DESIGN", T("TEACHER")},
                 {"TECHQUALI", T("EPS")},
                 {"ACCOUNT_NUMBER", T("PF/4")},
                 {"INSURANCE_NUMBER", T("SB-77")},
                 {"SEX", T("F")},
                 {"DT_BIRTH", T("1990-05-01")},
                 {"DT_JOIN", T("2020-01-02")},
                 {"FATHER_HUS", T("K. Rao")},
                 {"ADDRESS", T("Mysuru")},
                 {"QUALIFICATION", T("B.Ed")}};
    for (const QString& column : payroll::payColumns())
        row.emplace_back(column, N(0));
    for (const QString& column : payroll::shareColumns())
        row.emplace_back(column, N(0));
    row = with(row, {{"BASIC", N(10000)},
                     {"DA_AMT", N(5000)},
                     {"TOTAL", N(15000)},
                     {"HRA", N(10)},
                     {"MEDICAL", N(200)},
                     {"EPF_CONTRI", N(300)},
                     {"LIC", N(100)},
                     {"DAYS", N(30)},
                     {"ABSENT", N(0)},
                     {"WORK_DAY", N(30)},
                     {"EL", N(0)},
                     {"CL", N(0)},
                     {"SPCL", N(0)},
                     {"medl", N(0)},
                     {"DAAR_AMT", N(0)},
                     {"HRA_AMT", N(1500)},
                     {"GRAND_TOTAL", N(16700)},
                     {"TOTAL_DEDUCT", N(400)},
                     {"NET_AMOUNT", N(16300)},
                     {"PENF", N(400)},
                     {"SYEAR", T("2024")},
                     {"SMONTH", T("June")},
                     {"loan_balance", N(0)},
                     {"op_bal", N(0)},
                     {"NET_OT", N(0)},
                     {"amount_paid", N(0)},
                     {"closing_balance", N(0)},
                     {"nm", N(6)},
                     {"current_basic", N(15000)},
                     {"loan_grant", N(0)},
                     {"OTAMT", N(0)},
                     {"ot_rem", N(0)},
                     {"esr", N(1)},
                     {"pfr", N(1)}});
    // The figures of the PF and ESI returns that no window types: 0 from the master's add.
    for (const char* column : {"pf_employer", "esi_employer_share", "esi_contri",
                               "ESI_DEMPLOYER_SHARE", "emplybar", "emplrbar", "epf", "da", "pf"})
        row.emplace_back(column, N(0));
    return {{"EMPMAST", row}, {"PAY", row, true}};
}

struct EditionCase {
    const char* name;
    std::vector<WantRow> (*save)(TypedBooks&);
    void (*before)(TypedBooks&) = nullptr;  // what the document stands on, saved first
};

}  // namespace

TEST(StoredColumns, EveryRowAnOrderClaimFeeBillTableBillOrSalaryMonthWritesHoldsWhatItsTableGives)
{
    const EditionCase cases[] = {
        {"order", saveOrder},
        {"warranty claim", saveClaim},
        {"fee bill", saveFeeBill},
        {"table bill", saveTableBill, saveTicket},
        {"salary month", saveJune, addTeacher},
    };
    for (const EditionCase& c : cases) {
        SCOPED_TRACE(c.name);
        TypedBooks b;
        ASSERT_TRUE(b.file.ok());
        if (c.before)
            c.before(b);
        const TableSnapshot before(b.file);
        const std::vector<WantRow> want = c.save(b);
        QStringList differences = storedDifferences(b.file, before, want);
        EXPECT_TRUE(differences.isEmpty()) << differences.join(u'\n').toStdString();
    }
}
