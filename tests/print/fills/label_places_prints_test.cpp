// The vouchers', notes', orders', claims', fee receipts' and reports' prints put every label and
// text box where their layouts are described, in their ink, shown or hidden, read back from the
// filled layout each fill hands over and from the page it draws.
#include "label_places.h"
#include "label_places_small.h"
#include "print/fills/fee_receipt_print.h"
#include "print/fills/item_report_print.h"
#include "print/fills/ledger_items_print.h"
#include "print/fills/note_print.h"
#include "print/fills/order_slip.h"
#include "print/fills/stock_statement_print.h"
#include "print/fills/voucher_receipt_print.h"
#include "support/test_data_file.h"
#include "support/vouchers.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::print;
using namespace lekha::print::places;
using vouchers::VoucherKindId;

namespace {

// Works on its own copy, so the caller's voucher is unchanged. The receipt and both notes get the
// same party from here; address2 is not set.
vouchers::Voucher withParty(vouchers::Voucher v)
{
    v.receipt.party = QStringLiteral("Ravi Stores");
    v.receipt.address1 = QStringLiteral("MG ROAD");
    v.receipt.address3 = QStringLiteral("MYSURU");
    v.receipt.payMode = QStringLiteral("Cash");
    return v;
}

entry::Order anOrder()
{
    entry::Order o;
    o.number = 42;
    o.date = QDate(2024, 6, 15);
    o.party.name = QStringLiteral("Ravi Kumar");
    entry::OrderLine l;
    l.ITEM = QStringLiteral("CROWN");
    l.QTY = 1;
    l.RATE = 10;
    l.toothNo = QStringLiteral("11");
    // The same line twice, so the detail section is filled for more than one row.
    o.lines = {l, l};
    return o;
}

// The amounts are ready-made texts and nothing here adds them up, so they must be kept in step by
// hand: 100.00 Dr. opening plus 400.00 debit less 0.00 credit gives 500.00 Dr. closing.
books::StatementView aLedger()
{
    books::StatementView v;
    QStringList cells = {"02-04-2024", "SALES", "21",     "CASH", "",           "",
                         "",           "",      "400.00", "0.00", "500.00 Dr.", "counter sale"};
    // The entry row has twelve cells while the END row has just one.
    v.rows =
        std::vector<books::StatementRow>{books::StatementRow{cells, std::nullopt},
                                         books::StatementRow{QStringList{"END"}, std::nullopt}};
    v.openingText = "100.00 Dr.";
    v.closingText = "500.00 Dr.";
    v.debitTotalText = "400.00";
    v.creditTotalText = "0.00";
    return v;
}

class LabelPlacesPrints : public ::testing::Test {
protected:
    test::TestDataFile file;
    // Members are built in the order they are declared, so file exists before the number words are
    // loaded.
    db::Result<NumberWords> words = NumberWords::load(test::workingBooks());
};

}  // namespace

TEST_F(LabelPlacesPrints, VouchersNotesOrdersAndReportsPlaceEveryLabelAsDescribed)
{
    // The result is dereferenced for the receipt, the notes and the fee receipt, so a failed load
    // has to end the test here.
    ASSERT_TRUE(words.has_value());
    // One checker serves all nine prints, which lets the closing expectation and the counts cover
    // the whole test.
    PlaceCheck places({});
    const ReceiptPrint receipt =
        fillReceipt(withParty(test::makeVoucher(VoucherKindId::Receipt, 41, QDate(2024, 6, 10),
                                                {vouchers::receiptLine("CASH", 250, 21)})),
                    {"CITY TRADERS", "12 MG ROAD", "MYSURU"}, *words);
    places.check(receipt.layout, receipt.records, kRPTRECEIPT, {"receipt", 0, "print"});
    // Both kinds of note are held to the same table; only the label given to the check tells them
    // apart in its messages.
    for (const VoucherKindId kind : {VoucherKindId::DebitNote, VoucherKindId::CreditNote}) {
        vouchers::Voucher v = withParty(test::makeVoucher(kind, 8, QDate(2024, 6, 10), {}));
        // The note is made without lines and gets its single line here, before the fill.
        v.lines = {vouchers::receiptLine(QStringLiteral("SHORTAGE"), 15, 101)};
        const NotePrint note = fillNote(v, *words);
        places.check(note.layout, note.records, kRPTZORPR,
                     {kind == VoucherKindId::DebitNote ? "debit note" : "credit note", 0, "print"});
    }
    CompanyLines company;
    company.comp_N = QStringLiteral("SMILE DENTAL LAB");
    company.CADD2 = QStringLiteral("12 MG ROAD");
    company.CADD3 = QStringLiteral("MYSURU");
    const OrderSlip slip = fillOrderSlip(anOrder(), entry::kOrderKind, company);
    places.check(slip.layout, slip.records, kRPTKOT, {"order", 0, "print"});
    entry::Order claim = anOrder();
    // The loop takes each line by reference, so the claim's extra fields land in the order itself.
    // The claim kind is checked against its own table, kRPTKOTWR, not the plain order's.
    for (entry::OrderLine& l : claim.lines) {
        l.shade = QStringLiteral("A2");
        l.lab = QStringLiteral("LAB1");
        l.warrantyNo = QStringLiteral("1234");
        l.verificationNo = QStringLiteral("V1");
    }
    const OrderSlip receiptOfClaim = fillOrderSlip(claim, entry::kClaimKind, company);
    places.check(receiptOfClaim.layout, receiptOfClaim.records, kRPTKOTWR, {"claim", 0, "print"});
    FeeReceipt fee;
    fee.number = "17";
    fee.date = "05/03/2024";
    fee.name = "Anu Joseph";
    fee.address1 = "MG ROAD";
    fee.payMode = "CASH";
    // The total, the net and the payment agree with the single fee line, 1 at 1000.
    fee.total = 1000;
    fee.net = 1000;
    fee.payment = 1000;
    fee.lines = {{"TUITION FEE", 1, 1000, 1000}};
    const FeeReceiptPrint feeReceipt = fillFeeReceipt(fee, *words);
    places.check(feeReceipt.layout, feeReceipt.records, kRPTZORP, {"fee receipt", 0, "print"});
    // The quantities arrive as formatted texts and are consistent: 1,234.50 plus 10.00 less 5.00
    // is 1,239.50.
    const StockStatementPrint stock = fillStockStatement(
        {{"Basmati Rice", "KG", "1,234.50", "10.00", "5.00", "1,239.50"}}, "Ganesh Stores",
        "STOCK STATUS", StockPrintPeriod{"01/04/2024", "30/04/2024"});
    places.check(stock.layout, stock.records, kRPTST, {"stock statement", 0, "print"});
    const LedgerItemsPrint ledger =
        fillLedgerWithItems(aLedger(), "Ganesh Stores", "Ravi Traders", "01/04/2024", "30/04/2024");
    places.check(ledger.layout, ledger.records, kRPTLEDD, {"ledger with items", 0, "print"});
    // The amount is given and not worked out here; it matches 2 times 625.25, which is 1250.5.
    const ItemReportPrint items =
        fillItemReport({{4, QDate(2024, 6, 15), "Gupta Traders", "SOAP", 2, 625.25, 1250.5}},
                       "Ganesh Stores", "ITEM WISE SALE FROM 01/04/2024 TO  31/03/2025");
    places.check(items.layout, items.records, kRPTITEM, {"item-wise details", 0, "print"});
    // Has to follow every check, since it concerns what places has met by then. Nine prints lead
    // to eight names because the debit and credit notes share RPTZORPR. A print of a further
    // layout needs its check above and its name in this list.
    places.expectEveryKnownMet({"RPTRECEIPT", "RPTZORPR", "RPTKOT", "RPTKOT_WR", "RPTZORP",
                                "RPTLEDD", "RPTITEM", "rptst"});
    RecordProperty("compared", places.compared());
    RecordProperty("differing", places.differing());
}
