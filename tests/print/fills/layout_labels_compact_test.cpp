// The label table's rows of the roll-paper bills (formats 5, 3 and 6) and of the notes' print.
#include "layout_labels.h"

#include "engine/vouchers/voucher_store.h"
#include "print/fills/note_print.h"
#include "print/fills/sale_bill_print.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/vouchers.h"
#include "support/working_books.h"

#include <tuple>

using namespace lekha;
using namespace lekha::print;
using namespace lekha::print::labels;

namespace {

Route viaSaleBill()
{
    return [](const PrintInput& in) { return saleBillPrint(in); };
}

// The footer both formats share: the item total, the two tax lines, the net in whole rupees
// with its words, the paid amount and the dues (the bill pays 10 of 112).
Labels compactFooter()
{
    return {{"lbltot", "100.00"},
            {"LBL_TX_CGST_C", "ADD CGST "},
            {"LBL_TX_CGST_V", "6.00"},
            {"LBL_TX_SGST_C", "ADD SGST"},
            {"LBL_TX_SGST_V", "6.00"},
            {"LBL_NET_AMT", "112.00"},
            {"lblnump", "Rupees One Hundred Twelve only."},
            {"LBL_PAYMENT", "10.00"},
            {"LBL_DUES", "102.00"}};
}

std::vector<Case> cases()
{
    std::vector<Case> rows;
    // The heading of the kind's compact bill of format 5: the settings' bill word unless the kind
    // has its own. The purchase return prints format 5 alone.
    for (const auto& [what, kind, heading, mobile] :
         {std::tuple{"sale", &entry::kSaleKind, "", "Ph. No. : "},
          {"sales return", &entry::kSalesReturnKind, "GOODS RETURN", "Ph. No.  : "},
          {"breakage and expiry", &entry::kStockOutKind, "", "Ph. No.  : "},
          {"purchase return", &entry::kPurchaseReturnKind, "PURCHASE RETURN", ""}}) {
        // Format 5: the e-mail line, the phone, the GSTIN, the bill word and the time the save
        // stored; the party's name in the hidden waiter label. Both formats print the number
        // as the window holds it, without the series.
        Labels five = {{"LBLHD1", kName},
                       {"LBLHD2", kLine2},
                       {"LBLHD3", kLine3},
                       {"LBLHD4", kEmail},
                       {"LBLHD5", kPhone},
                       {"LBLHD6", QStringLiteral("GSTIN NO : 32AAAPG1234C1Z5")},
                       {"LBLBLHD", QString::fromLatin1(heading)},
                       {"LBLBN", QStringLiteral("Bill No")},
                       {"lblkot", QString()},
                       {"lbltm", QStringLiteral("16:05:00")},
                       {"lblwt", QStringLiteral("Ravi Stores")}};
        Labels fiveFooter = compactFooter();
        fiveFooter["LBL_NET_C"] = QStringLiteral("NET AMOUNT");
        fiveFooter["LBL_PAY_C"] = QStringLiteral("PAID");
        fiveFooter["LBL_DUES_C"] = QStringLiteral("DUES");
        rows.push_back({what, kind, false, 5, 2, "RPTSALES", viaSaleBill(), five, false,
                        fiveFooter});
        if (kind == &entry::kPurchaseReturnKind)
            continue;
        // Format 3: the party's name, first address line and mobile (after the kind's caption);
        // the fourth and sixth heading lines keep the layout's text.
        // The breakage entry's and the return's mobile follow "Ph. No.  : ".
        Labels three = {{"LBLHD1", kName},
                        {"LBLHD2", kLine2},
                        {"LBLHD3", kLine3},
                        {"LBLHD5", kPhone},
                        {"lblkot", QString()},
                        {"lbl_n", QStringLiteral("Ravi Stores")},
                        {"lbl_ad1", kAddress1},
                        {"lbl_mob", QString::fromLatin1(mobile) + kMobile}};
        // The small bill heads nothing of its own, whatever the kind: the layout's word stands.
        three["LBLBLHD"] = QStringLiteral("BILL");
        // The breakage entry's and the return's also print the second address line and "For "
        // and the company.
        Labels threeFooter = compactFooter();
        if (kind == &entry::kStockOutKind || kind == &entry::kSalesReturnKind) {
            three["lbl_ad2"] = kAddress2;
            threeFooter["LBLFOR"] = QStringLiteral("For ") + kName;
        }
        rows.push_back(
            {what, kind, false, 3, 2, "RPTSALES", viaSaleBill(), three, false, threeFooter});
        // An IGST bill of the sale: one "ADD IGST " line, the second tax line hidden as the
        // layout has it.
        if (kind != &entry::kSaleKind)
            continue;
        Labels igst = compactFooter();
        igst["LBL_TX_CGST_C"] = QStringLiteral("ADD IGST ");
        igst["LBL_TX_CGST_V"] = QStringLiteral("12.00");
        igst.erase(QStringLiteral("LBL_TX_SGST_C"));
        igst.erase(QStringLiteral("LBL_TX_SGST_V"));
        Labels fiveIgst = joined({igst, fiveFooter});  // the first holds: IGST's line
        fiveIgst.erase(QStringLiteral("LBL_TX_SGST_C"));
        fiveIgst.erase(QStringLiteral("LBL_TX_SGST_V"));
        rows.push_back({"sale, IGST", kind, true, 5, 2, "RPTSALES", viaSaleBill(), five, false,
                        fiveIgst});
        rows.push_back({"sale, IGST", kind, true, 3, 2, "RPTSALES", viaSaleBill(), three, false,
                        igst});
    }
    // The sale's counter bill with tax, format 6: the fourth company line on its own label, the
    // phone and GSTIN after their captions, the party in the waiter label; in the footer the tax
    // lines moved up into the empty discount rows and the settings' terms line.
    Labels counter = {{"LBLHD1", kName},
                      {"LBLHD2", kLine2},
                      {"LBLHD3", kLine3},
                      {"LBLHD7", QStringLiteral(" NEAR BUS STAND ")},
                      {"LBLHD4", QStringLiteral("PHONE : ") + kPhone},
                      {"LBLHD6", QStringLiteral("GSTIN : 32AAAPG1234C1Z5")},
                      {"LBLBN", QStringLiteral("Bill No")},
                      {"lblkot", QString()},
                      {"LBL_WTN", QStringLiteral("Ravi Stores")}};
    const Labels counterFooter = {{"lbltot", "100.00"},
                                  {"lbldisp", ""},
                                  {"lbldisam", ""},
                                  {"lbl_tot2_c", ""},
                                  {"lbl_tot2_v", ""},
                                  {"LBL_CGST_P", "ADD CGST "},
                                  {"LBL_CGST_AMT", "6.00"},
                                  {"LBL_SGST_P", "ADD SGST "},
                                  {"LBL_SGST_AMT", "6.00"},
                                  {"lblnet", "112.00"},
                                  {"lblnump", "Rupees One Hundred Twelve only."},
                                  {"LBL_TM1", fullCompany().D_TM1}};
    // Without tax the counter bill prints on RPTSALES_CU: no tax lines, the net under the
    // total. The breakage entry's is the estimate.
    const Labels untaxedFooter = {{"lbltot", "100.00"},
                                  {"lbldisp", ""},
                                  {"lbldisam", ""},
                                  {"lblnet", "100.00"},
                                  {"lblnump", "Rupees One Hundred only."},
                                  {"LBL_TM1", fullCompany().D_TM1}};
    for (const auto& [what, kind, heading] :
         {std::tuple{"sale, counter", &entry::kSaleKind, ""},
          {"sales return, counter", &entry::kSalesReturnKind, "GOODS RETURN"},
          {"breakage and expiry, estimate", &entry::kStockOutKind, "ESTIMATE"}}) {
        counter["LBLBLHD"] = QString::fromLatin1(heading);
        rows.push_back({what, kind, false, 6, 2, "RPTSALES_CU_GST", viaSaleBill(), counter, false,
                        counterFooter});
        rows.push_back({what, kind, false, 6, 2, "RPTSALES_CU", viaSaleBill(), counter, false,
                        untaxedFooter, 0});
    }
    // An IGST counter bill: one "ADD IGST " line where the CGST line stands.
    Labels igstCounter = counterFooter;
    igstCounter["LBL_CGST_P"] = QStringLiteral("ADD IGST ");
    igstCounter["LBL_CGST_AMT"] = QStringLiteral("12.00");
    igstCounter.erase(QStringLiteral("LBL_SGST_P"));
    igstCounter.erase(QStringLiteral("LBL_SGST_AMT"));
    counter["LBLBLHD"] = QString();
    rows.push_back({"sale, counter, IGST", &entry::kSaleKind, true, 6, 2, "RPTSALES_CU_GST",
                    viaSaleBill(), counter, false, igstCounter});
    return rows;
}

TEST_F(LayoutLabels, EveryCompactBillLabelHoldsWhatItsFillGivesIt)
{
    checkAll(cases());
}

}  // namespace

namespace {

// The debit and credit notes' print, from a note saved through its store with a full party and
// its three note lines: every label of the page header and the report footer.
class NoteLabels : public ::testing::TestWithParam<vouchers::VoucherKindId> {
protected:
    test::TestDataFile file;
};

TEST_P(NoteLabels, EveryLabelOfTheNotesPrintHoldsWhatItsFillGivesIt)
{
    ASSERT_TRUE(file.ok()) << file.error().toStdString();
    test::session().FDATE1 = QDate(2024, 4, 1);
    test::session().FDATE2 = QDate(2025, 3, 31);
    test::addAccounts(file, {{"Discount Allowed", "Expence(Indirect)"},
                             {"MEHTA & CO", "Sundry Creditors"},
                             {"RAVI TRADERS", "Sundry Debtors"}});
    const QString party = QString::fromLatin1(
        GetParam() == vouchers::VoucherKindId::DebitNote ? "MEHTA & CO" : "RAVI TRADERS");
    vouchers::Voucher v = test::makeVoucher(
        GetParam(), 1, QDate(2024, 6, 15),
        {vouchers::receiptLine(QStringLiteral("SHORTAGE"), 1000, 5),
         vouchers::receiptLine(QStringLiteral("RATE DIFFERENCE"), 250, 6)});
    v.receipt.party = party;
    v.receipt.address1 = kAddress1;
    v.receipt.address2 = kAddress2;
    v.receipt.address3 = QStringLiteral("Mysuru");
    v.receipt.payMode = QStringLiteral("Discount Allowed");
    v.receipt.bank = QStringLiteral("RATE");
    v.receipt.chequeNo = QStringLiteral("DIFFERENCE");
    v.receipt.bankDate = QStringLiteral("JUNE");
    vouchers::VoucherStore store(GetParam());
    const vouchers::StoreResult saved = store.save(v);
    ASSERT_TRUE(saved.ok) << saved.message.toStdString();
    const auto stored = store.load(saved.number);
    ASSERT_TRUE(stored && stored->found);
    const db::Result<NumberWords> words = NumberWords::load(lekha::test::workingBooks());
    ASSERT_TRUE(words);
    const NotePrint p = fillNote(stored->voucher, *words);

    // "Bill No." keeps its caption and is hidden; the code box is hidden in the window and empty.
    const Labels expected = {{"lblkot", QString::number(saved.number)},
                             {"lbldt", "15/06/2024"},
                             {"lbLN", party},
                             {"lblpaymod", "Discount Allowed"},
                             {"LBLBI", "Bill No."},
                             {"LBLADNO", ""},
                             {"lbltot", "1,250.00"},
                             {"lblnump", "Rupees One Thousand Two Hundred Fifty only."},
                             {"lblpayment", "1,250.00"},
                             {"LBLFN", kAddress1},
                             {"lblad1", kAddress2},
                             {"LBLAD3", "Mysuru"},
                             {"LBLBANK", "RATE"},
                             {"lblchqdd", "DIFFERENCE"},
                             {"LBLBKDT", "JUNE"}};
    int read = 0;
    for (const SectionRole role : {SectionRole::PageHeader, SectionRole::ReportFooter}) {
        for (const Control& c : p.layout.layout().section(role).controls) {
            if (c.kind != ControlKind::Label)
                continue;
            const auto named = expected.find(c.name);
            ASSERT_NE(named, expected.end()) << c.name.toStdString();
            EXPECT_EQ(c.caption, named->second) << c.name.toStdString();
            ++read;
        }
    }
    EXPECT_EQ(read, int(expected.size()));
    EXPECT_FALSE(p.layout.control(QStringLiteral("LBLBI"))->visible);
}

INSTANTIATE_TEST_SUITE_P(BothNotes, NoteLabels,
                         ::testing::Values(vouchers::VoucherKindId::DebitNote,
                                           vouchers::VoucherKindId::CreditNote));

}  // namespace
