// Every column of every row the vouchers and notes write, each as its table gives it: a voucher
// of each type typed with every box filled (references, narrations, clearing dates, the receipt's
// and the notes' party, address, bank, cheque and dates) and saved through its store, against the
// typed sale and purchase bills 3. The empty text, a single space, 0 and Null are told apart.
//
// Where a value stands by a rule of the design rather than the table's letter, the row says so:
// dates are stored as ISO dates; a posting's group is its account's group in the master, by
// which the books total it (a receipt's cash row is not filed under the party's group, nor a
// party under "Income(Revenue)"); the ledger's column 26 is the number its own table gives, 0.

#include "engine/entry/doc_kind.h"
#include "support/stored_columns.h"
#include "engine/vouchers/voucher_store.h"
#include "support/test_settings.h"
#include "support/typed_documents.h"
#include "support/typed_rows.h"
#include "support/vouchers.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::test;
using namespace lekha::vouchers;

namespace {

// The typed sale and purchase, numbered 3 and left unpaid for the vouchers to settle, and the
// accounts the vouchers name.
struct VoucherBooks : TypedBooks {
    VoucherBooks()
    {
        test::session().FDATE1 = QDate(2024, 4, 1);
        test::session().FDATE2 = QDate(2025, 3, 31);
        addAccounts(file,
                    {{"Rent", "Expence(Indirect)"}, {"Discount Allowed", "Expence(Indirect)"}});
        for (const entry::DocKind* kind : {&entry::kPurchaseKind, &entry::kSaleKind}) {
            entry::Document d = typed(*kind, QStringLiteral("SGST"), false);
            d.header.number = 3;
            d.party.name = QString::fromLatin1(kind->postings.tradeDebited ? kSupplier : kCustomer);
            d.payments.clear();
            EXPECT_EQ(entry::calculate(d, *kind), std::nullopt);
            EXPECT_TRUE(saveBill(*kind, d).saved);
        }
    }
};

// A posting of voucher 1 with its description, column 16 and opposite account.
WantRow voucherPosting(const char* key, const char* etype, const char* name, double debit,
                       double credit, const char* group, const char* against,
                       const char* description, const char* column16 = " ")
{
    WantRow row = posting(key, etype, name, debit, credit, group, against);
    row.cells = with(row.cells, {{"DESCRIPTION", T(description)}, {"REF_NO", T(column16)}});
    return row;
}

// A line of a grid voucher (payment, journal, contra) as its table stores it.
WantRow gridLine(const char* table, int dsl, const char* account, double debit, double credit,
                 const char* side, const char* narration, Cell reference, Cells more = {})
{
    return {table, with({{"BILL_NO", N(1)},
                         {"BILL_DT", T(kDate)},
                         {"ac_NAME", T(account)},
                         {"debit", N(debit)},
                         {"credit", N(credit)},
                         {"rem", T(side)},
                         {"sh_nar", T(narration)},
                         {"BL_REM", kSpace},
                         {"M_VOUCHER", reference},
                         {"dsl", N(dsl)}},
                        more)};
}

// A line of a party voucher (receipt, notes): the party's copy, the line's payment type and
// amount against bill 3.
Cells partyLine(const char* party, int sl, const char* item, double amount)
{
    return {{"BILL_NO", N(1)},
            {"BILL_DT", T(kDate)},
            {"TIME", kTimeOfDay},
            {"TBL_NO", T("1")},
            {"WT_NAME", T(party)},
            {"SL", N(sl)},
            {"ICODE", kEmpty},
            {"ITEM", T(item)},
            {"QTY", N(0)},
            {"RATE", N(0)},
            {"AMOUNT", N(amount)},
            {"TAX", N(0)},
            {"DFNAME", T("12 Market Road")},
            {"DAD1", T("Near Bus Stand")},
            {"BREMARK", kSpace},
            {"DAD3", T("Mysuru")}};
}

// The header of a party voucher: 200 received in full on its two lines.
Cells partyHeader(const char* party, const char* payMode)
{
    return {{"BILL_NO", N(1)},
            {"BILL_DT", T(kDate)},
            {"TBL_NO", T("1")},
            {"TIME", kTimeOfDay},
            {"WT_NAME", T(party)},
            {"gross", N(200)},
            {"discp", N(0)},
            {"discount", N(0)},
            {"sv_amt", N(0)},
            {"net_amount", N(200)},
            {"PAY_MODE", T(payMode)},
            {"payment", N(200)},
            {"dues", N(0)},
            {"BREMARK", kSpace},
            {"DBANK", T("SBI Mysuru")},
            {"DBKDT", T("20/06/2024")}};
}

// The receipt's and the notes' header boxes, every one filled.
void fillPartyBoxes(Voucher& v, const char* party, const char* payMode)
{
    v.receipt.party = QString::fromLatin1(party);
    v.receipt.address1 = QStringLiteral("12 Market Road");
    v.receipt.address2 = QStringLiteral("Near Bus Stand");
    v.receipt.address3 = QStringLiteral("Mysuru");
    v.receipt.mobile = QStringLiteral("9876543210");
    v.receipt.bank = QStringLiteral("SBI Mysuru");
    v.receipt.chequeNo = QStringLiteral("CHQ 11");
    v.receipt.bankDate = QStringLiteral("20/06/2024");
    v.receipt.payMode = QString::fromLatin1(payMode);
    v.receipt.received = 200;
    v.lines = {receiptLine(QStringLiteral("CASH"), 150, 3),
               receiptLine(QStringLiteral("CHEQUE"), 50, 3)};
}

struct VoucherCase {
    const char* name;
    VoucherKindId kind;
    void (*type)(Voucher&);
    std::vector<WantRow> (*want)();
};

void typePayment(Voucher& v)
{
    v.lines = {test::voucherLine("D", kSupplier, 300, "3", "part payment"),
               test::voucherLine("D", "Rent", 200, "", "june rent"),
               test::voucherLine("C", "CASH", 500, "", "paid")};
    v.lines[0].clearing = QStringLiteral("15/06/2024");
}

std::vector<WantRow> paymentRows()
{
    return {
        // Beside each line what it paid on the bill it names, for the books.
        gridLine("PAYMENT", 1, kSupplier, 300, 0, "D", "part payment", N(3),
                 {{"DCL_DT", T("15/06/2024")}, {"SETTLED", N(300)}}),
        gridLine("PAYMENT", 2, "Rent", 200, 0, "D", "june rent", N(0),
                 {{"DCL_DT", kSpace}, {"SETTLED", N(0)}}),
        gridLine("PAYMENT", 3, "CASH", 0, 500, "C", "paid", N(0),
                 {{"DCL_DT", kSpace}, {"SETTLED", N(0)}}),
        purchaseHeader(3, " ", 300),
        // The debit postings: an empty lead text, a blank and the narration; the first credit
        // line's account opposite. The credit posting: the narration list and the account list.
        voucherPosting("pv_no", "PAYMENT", kSupplier, 300, 0, "Sundry Creditors", "CASH",
                       " part payment"),
        voucherPosting("pv_no", "PAYMENT", "Rent", 200, 0, "Expence(Indirect)", "CASH",
                       " june rent"),
        voucherPosting("pv_no", "PAYMENT", "CASH", 0, 500, "Cash in Hands",
                       " Gupta Traders Rent CASH", " V. NO 3 part payment june rent paid"),
    };
}

void typeReceipt(Voucher& v)
{
    fillPartyBoxes(v, kCustomer, "CASH");
    v.receipt.course = QStringLiteral("BCA");
}

std::vector<WantRow> receiptRows()
{
    const char* cheque = "SBI Mysuru  CHQ. CHQ 11 20/06/2024";
    std::vector<WantRow> rows;
    for (const auto& [sl, item, amount] :
         {std::tuple{1, "CASH", 150.0}, std::tuple{2, "CHEQUE", 50.0}})
        rows.push_back(
            {"RECEIVE", with(partyLine(kCustomer, sl, item, amount), {{"D_TBL_P_NAME", T("BCA")},
                                                                      {"D_SALE_BILL", N(3)},
                                                                      {"D_MOB", T("9876543210")},
                                                                      {"SETTLED", N(amount)}})});
    rows.push_back({"DREC", with(partyHeader(kCustomer, "CASH"), {{"noteS", T("CHQ 11")}})});
    rows.push_back(saleHeader(3, " ", 200));
    for (double amount : {150.0, 50.0}) {
        rows.push_back(voucherPosting("RV_NO", "RECEIVE", "CASH", amount, 0, "Cash in Hands",
                                      kCustomer, cheque));
        rows.push_back(voucherPosting("RV_NO", "RECEIVE", kCustomer, 0, amount, "Sundry Debtors",
                                      "CASH", cheque));
    }
    return rows;
}

void typeJournal(Voucher& v)
{
    v.lines = {test::voucherLine("D", "Rent", 200, "", "june rent"),
               test::voucherLine("C", kCustomer, 200, "3", "adjusted")};
    v.lines[0].clearing = QStringLiteral("Expence(Indirect)");
    v.lines[1].clearing = QStringLiteral("Sundry Debtors");
}

std::vector<WantRow> journalRows()
{
    return {
        gridLine("JOURNAL", 1, "Rent", 200, 0, "D", "june rent", kSpace),
        gridLine("JOURNAL", 2, kCustomer, 0, 200, "C", "adjusted", T("3")),
        voucherPosting("JV_NO", "JOURNAL", "Rent", 200, 0, "Expence(Indirect)", kCustomer,
                       " june rent"),
        voucherPosting("JV_NO", "JOURNAL", kCustomer, 0, 200, "Sundry Debtors", "Rent",
                       "3 adjusted", "3"),
    };
}

void typeContra(Voucher& v)
{
    v.lines = {test::voucherLine("D", kBank, 500, "CHQ 11", "deposit"),
               test::voucherLine("C", "CASH", 500)};
    v.lines[0].clearing = QStringLiteral("20/06/2024");
}

std::vector<WantRow> contraRows()
{
    // The second line carries the first's reference and narration down; each posting carries
    // its line's clearing date in column 26.
    WantRow bank = voucherPosting("CRV_NO", "CONTRA", kBank, 500, 0, "Bank Accounts", "CASH",
                                  "CHQ 11 deposit", "CHQ 11");
    bank.cells = with(bank.cells, {{"REF_BILL", T("20/06/2024")}});
    WantRow cash = voucherPosting("CRV_NO", "CONTRA", "CASH", 0, 500, "Cash in Hands", kBank,
                                  "CHQ 11 deposit", "CHQ 11");
    cash.cells = with(cash.cells, {{"REF_BILL", kSpace}});
    return {
        gridLine("CONTRA", 1, kBank, 500, 0, "D", "deposit", T("CHQ 11"),
                 {{"DCL_DT", T("20/06/2024")}}),
        gridLine("CONTRA", 2, "CASH", 0, 500, "C", "deposit", T("CHQ 11"), {{"DCL_DT", kSpace}}),
        bank,
        cash,
    };
}

void typeDebitNote(Voucher& v)
{
    fillPartyBoxes(v, kSupplier, "Discount Allowed");
}

std::vector<WantRow> debitNoteRows()
{
    const char* notes = "SBI Mysuru CHQ 11 20/06/2024";
    std::vector<WantRow> rows;
    for (const auto& [sl, item, amount] :
         {std::tuple{1, "CASH", 150.0}, std::tuple{2, "CHEQUE", 50.0}})
        rows.push_back({"DR_NOTE", with(partyLine(kSupplier, sl, item, amount),
                                        {{"DCLASS", kEmpty}, {"M_VOUCHER", N(3)}})});
    rows.push_back(
        {"DR_NT", with(partyHeader(kSupplier, "Discount Allowed"), {{"NOTES", T("CHQ 11")}})});
    for (double amount : {150.0, 50.0}) {
        rows.push_back(voucherPosting("DRv_no", "DEBIT NOTE", kSupplier, amount, 0,
                                      "Sundry Creditors", "Discount Allowed", notes));
        rows.push_back(voucherPosting("DRv_no", "DEBIT NOTE", "Discount Allowed", 0, amount,
                                      "Expence(Indirect)", kSupplier, notes));
    }
    return rows;
}

void typeCreditNote(Voucher& v)
{
    fillPartyBoxes(v, kCustomer, "Discount Allowed");
}

std::vector<WantRow> creditNoteRows()
{
    const char* notes = "SBI Mysuru CHQ 11 20/06/2024";
    std::vector<WantRow> rows;
    // The course box is never shown: the empty text.
    for (const auto& [sl, item, amount] :
         {std::tuple{1, "CASH", 150.0}, std::tuple{2, "CHEQUE", 50.0}})
        rows.push_back({"CR_NOTE", with(partyLine(kCustomer, sl, item, amount),
                                        {{"ADNO", kEmpty}, {"M_VOUCHER", N(3)}})});
    rows.push_back(
        {"CR_NT", with(partyHeader(kCustomer, "Discount Allowed"), {{"noteS", T("CHQ 11")}})});
    for (double amount : {150.0, 50.0}) {
        rows.push_back(voucherPosting("CRV_NO", "CREDIT NOTE", "Discount Allowed", amount, 0,
                                      "Expence(Indirect)", kCustomer, notes));
        rows.push_back(voucherPosting("CRV_NO", "CREDIT NOTE", kCustomer, 0, amount,
                                      "Sundry Debtors", "Discount Allowed", notes));
    }
    return rows;
}

}  // namespace

TEST(StoredColumns, EveryRowAVoucherOrNoteWritesHoldsWhatItsTableGives)
{
    const VoucherCase cases[] = {
        {"payment", VoucherKindId::Payment, typePayment, paymentRows},
        {"receipt", VoucherKindId::Receipt, typeReceipt, receiptRows},
        {"journal", VoucherKindId::Journal, typeJournal, journalRows},
        {"contra", VoucherKindId::Contra, typeContra, contraRows},
        {"debit note", VoucherKindId::DebitNote, typeDebitNote, debitNoteRows},
        {"credit note", VoucherKindId::CreditNote, typeCreditNote, creditNoteRows},
    };
    for (const VoucherCase& c : cases) {
        SCOPED_TRACE(c.name);
        VoucherBooks b;
        ASSERT_TRUE(b.file.ok());
        Voucher v = makeVoucher(c.kind, 1, kSaleDate, {});
        c.type(v);
        const TableSnapshot before(b.file);
        const StoreResult saved = VoucherStore(c.kind, test::workingBooks()).save(v);
        ASSERT_TRUE(saved.ok) << saved.message.toStdString();
        const QStringList differences = storedDifferences(b.file, before, c.want());
        EXPECT_TRUE(differences.isEmpty()) << differences.join(u'\n').toStdString();
    }
}
