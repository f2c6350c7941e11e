/*
 * Saves filled-in documents, vouchers and edition records and prints the table rows each save
 * wrote, column by column with the stored type and value. The checks cover only whether the saves
 * succeed; the printed rows are for reading and are compared with nothing. Each case builds its
 * own TypedBooks, stores whatever the record depends on, takes a TableSnapshot, saves, and hands
 * the snapshot to dump. That order decides the output, because everything written after the
 * snapshot is printed.
 */
#include "support/stored_columns.h"
#include "support/typed_documents.h"

#include <cstdio>

using namespace lekha;
using namespace lekha::test;

namespace {
// Takes a second snapshot of the file and prints its difference from the earlier one, so it must
// be called straight after the save of interest.
void dump(TestDataFile& file, const TableSnapshot& before, const char* title)
{
    std::printf("===== %s\n", title);
    for (const auto& [name, rows] : TableSnapshot(file).writtenSince(before)) {
        // Rows are numbered from 1 again for each table.
        int r = 0;
        for (const auto& row : rows) {
            std::printf("--- %s row %d\n", name.toUtf8().constData(), ++r);
            for (const auto& [c, s] : row)
                std::printf("  %-16s %-7s [%s]\n", c.toUtf8().constData(), s.type.toUtf8().constData(),
                            s.value.toString().toUtf8().constData());
        }
    }
}
}  // namespace

TEST(ZZDump, EntryKinds)
{
    const entry::DocKind* kinds[] = {&entry::kSaleKind, &entry::kPurchaseKind, &entry::kSalesReturnKind,
                                     &entry::kPurchaseReturnKind, &entry::kStockInKind, &entry::kStockOutKind};
    for (const entry::DocKind* kind : kinds) {
        TypedBooks b;
        const QString type = kind->id == entry::DocKindId::StockOut ? "BREAKAGE" : "SGST";
        // Kinds that do not record serials themselves need the serial brought into the books
        // first.
        const bool out = !kind->recordsSerials;
        if (out)
            b.bringSerial(kind->id == entry::DocKindId::SalesReturn);
        entry::Document d = TypedBooks::typed(*kind, type, true);
        if (kind->id == entry::DocKindId::SalesReturn || kind->id == entry::DocKindId::Sale || kind->id == entry::DocKindId::StockOut)
            d.party.name = "Ravi Stores";
        // Only kinds with an order table can be billed from an order. Order 1 is stored first so
        // that the number in the header refers to a real one.
        if (kind->orderTable) {
            b.saveOrder(1);
            d.header.orderNumber = "1";
            d.header.orderDate = "2024-06-14";
            d.header.fromOrder = true;
        }
        // Placed after the serial and the order are stored, which keeps their rows out of the
        // dump.
        TableSnapshot before(b.file);
        const entry::SaveResult r = b.saveBill(*kind, d);
        // A failed save does not end the test here, so the remaining kinds are still dumped.
        EXPECT_TRUE(r.saved) << r.message.toStdString();
        dump(b.file, before, kind->windowName);
    }
}

#include "engine/vouchers/voucher_store.h"
#include "support/vouchers.h"
#include "engine/shell/globals.h"

// Each voucher kind gets its own books holding one purchase and one sale, both numbered 3, so that
// the voucher lines have a bill to refer to.
TEST(ZZDump, Vouchers)
{
    using namespace lekha::vouchers;
    for (VoucherKindId k : {VoucherKindId::Payment, VoucherKindId::Receipt, VoucherKindId::Journal,
                            VoucherKindId::Contra, VoucherKindId::DebitNote, VoucherKindId::CreditNote}) {
        TypedBooks b;
        // The year's limits are shared global state, set again on each pass before anything is
        // saved.
        G().FDATE1 = QDate(2024, 4, 1);
        G().FDATE2 = QDate(2025, 3, 31);
        addAccounts(b.file, {{"Rent", "Expence(Indirect)"}, {"Discount Allowed", "Expence(Indirect)"}});
        // bills to settle
        entry::Document pur = TypedBooks::typed(entry::kPurchaseKind, "SGST", false);
        // The payments are dropped and the totals worked out again, so the bill is stored with no
        // payment of its own and is left for the voucher to settle. The sale below is treated the
        // same way.
        pur.payments.clear();
        entry::calculate(pur, entry::kPurchaseKind);
        pur.header.number = 3;
        ASSERT_TRUE(b.saveBill(entry::kPurchaseKind, pur).saved);
        entry::Document sale = TypedBooks::typed(entry::kSaleKind, "SGST", false);
        sale.payments.clear();
        entry::calculate(sale, entry::kSaleKind);
        sale.header.number = 3;
        ASSERT_TRUE(b.saveBill(entry::kSaleKind, sale).saved);
        Voucher v = makeVoucher(k, 1, kSaleDate, {});
        switch (k) {
        case VoucherKindId::Payment:
            // The debits of 300 and 200 equal the credit of 500. The "3" on the party's line is
            // the number of the purchase bill saved above.
            v.lines = {voucherLine("D", "Gupta Traders", 300, "3", "part payment"), voucherLine("D", "Rent", 200, "", "june rent"), voucherLine("C", "CASH", 500, "", "paid")};
            break;
        case VoucherKindId::Journal:
            v.lines = {voucherLine("D", "Rent", 200, "", "june rent"), voucherLine("C", "Ravi Stores", 200, "3", "adjusted")};
            break;
        case VoucherKindId::Contra:
            // The fourth argument carries a cheque number here, where the party lines of the other
            // kinds carry a bill number.
            v.lines = {voucherLine("D", "SBI", 500, "CHQ 11", "deposit"), voucherLine("C", "CASH", 500, "", "deposit")};
            v.lines[0].clearing = "20/06/2024";
            break;
        // Receipts, debit notes and credit notes share this form: the party's details go into the
        // receipt part and the lines are made by receiptLine. A debit note names the purchase's
        // party, the other two the sale's.
        default:
            v.receipt.party = k == VoucherKindId::DebitNote ? "Gupta Traders" : "Ravi Stores";
            v.receipt.address1 = "12 Market Road"; v.receipt.address2 = "Near Bus Stand"; v.receipt.address3 = "Mysuru";
            v.receipt.mobile = "9876543210"; v.receipt.bank = "SBI Mysuru"; v.receipt.chequeNo = "CHQ 11"; v.receipt.bankDate = "20/06/2024";
            // For the two notes this is the name of an account, one of those added above.
            v.receipt.payMode = k == VoucherKindId::Receipt ? "CASH" : "Discount Allowed";
            // The two lines, 150 and 50, both name bill 3 and add up to the 200 received.
            v.lines = {receiptLine("CASH", 150, 3), receiptLine("CHEQUE", 50, 3)};
            v.receipt.received = 200;
        }
        TableSnapshot before(b.file);
        const StoreResult r = VoucherStore(k).save(v);
        EXPECT_TRUE(r.ok) << r.message.toStdString();
        dump(b.file, before, voucherKind(k).etype);
    }
}

#include "engine/entry/fee_bill_store.h"
#include "engine/editions/restaurant/restaurant_kinds.h"
#include "engine/editions/restaurant/table_bill.h"
#include "engine/editions/payroll/employee_store.h"
#include "engine/editions/payroll/month_store.h"
#include "engine/editions/school/student_store.h"

// Each block has its own books, so the records can all be number 1 without meeting one another.
TEST(ZZDump, Editions)
{
    {
        TypedBooks b;
        // Here the order itself is what gets dumped, so the snapshot comes before it is saved.
        TableSnapshot before(b.file);
        b.saveOrder(1);
        dump(b.file, before, "ORDER");
    }
    {
        TypedBooks b;
        entry::Order o = TypedBooks::typedOrder(1);
        o.lines[0].lab = "LAB A"; o.lines[0].warrantyNo = "W-1"; o.lines[0].verificationNo = "V-9";
        TableSnapshot before(b.file);
        auto r = entry::OrderStore(entry::kClaimKind).save(o, "ADM", kSaleTime);
        EXPECT_TRUE(r.saved) << r.message.toStdString();
        dump(b.file, before, "CLAIM");
    }
    {
        TypedBooks b;
        entry::FeeBill bill;
        bill.number = 1; bill.date = kSaleDate; bill.name = "Ravi Stores"; bill.adno = "A12"; bill.course = "BCA";
        bill.lines = {{"TUITION FEE", {2024, 6, 1}, {2024, 6, 30}, "", 1, 1000, 1000},
                      {"ANNUAL FEE", {2024, 6, 1}, {2025, 5, 31}, "Y", 12, 600, 600}};
        bill.discountPercent = 10; bill.fine = 12.6; bill.chequeNo = "CHQ 11"; bill.payMode = "CASH"; bill.payment = 1000;
        TableSnapshot before(b.file);
        auto r = entry::FeeBillStore().save(bill, kSaleTime);
        EXPECT_TRUE(r.saved) << r.message.toStdString();
        dump(b.file, before, "FEE BILL");
    }
    {
        TypedBooks b;
        // Table 5 is added to the table list first; the ticket and the merge below both refer to
        // it.
        b.file.exec("INSERT INTO TBL (TBL_NO, TBL_NAME, BNR) VALUES (5, 'T5', 0)");
        entry::Order t; t.number = 1; t.date = kSaleDate; t.table = 5; t.staff = "Ramu";
        entry::OrderLine l; l.ICODE = "7"; l.ITEM = "TEA"; l.QTY = 2; l.RATE = 10; l.AMOUNT = 20; l.TAX = 5;
        t.lines = {l};
        // The ticket must be in the books before mergeTableTickets looks for table 5's tickets,
        // since the bill sets no lines of its own. Its one line is 2 at 10, giving the amount of
        // 20.
        ASSERT_TRUE(entry::OrderStore(restaurant::kKotKind).save(t, "ADM", kSaleTime).saved);
        entry::Document d; d.header.number = 1; d.header.date = kSaleDate;
        restaurant::takeMerge(d, 5, restaurant::mergeTableTickets(5));
        entry::BillFooter f; f.DISP = 10; f.TX_PER = 5; d.footer = f;
        d.party.name = "Ravi Stores";
        TableSnapshot before(b.file);
        auto r = entry::DocumentStore(restaurant::kTableBillKind).save(d, kSaleTime, false);
        EXPECT_TRUE(r.saved) << r.message.toStdString();
        dump(b.file, before, "TABLE BILL");
    }
    {
        TypedBooks b;
        payroll::Employee e; e.code = 1; e.name = "A. Rao"; e.pay = {{"BASIC", 10000}, {"TOTAL", 10000}, {"HRA", 500}, {"EPF_CONTRI", 300}}; e.pf = e.esi = true;
        // Success comes back through the flag. The employee has to be stored before the month's
        // rows are made, and the test stops here if that fails.
        bool done = false; payroll::addEmployee(e, &done); ASSERT_TRUE(done);
        payroll::MonthRows m = payroll::newMonthRows({"2024", "June"}, 30);
        TableSnapshot before(b.file);
        // saveMonth answers with a message rather than a flag, so success is told by comparing it
        // with kSaved.
        EXPECT_EQ(payroll::saveMonth({"2024", "June"}, m.rows), payroll::kSaved);
        dump(b.file, before, "SALARY MONTH");
    }
}
