// The label table's rows of the roll-paper bills: the compact layout of formats 5 and 3.
#include "layout_labels.h"

#include "print/fills/sale_bill_print.h"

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
    // The heading of the kind's compact bills: the settings' bill word unless the kind has its own.
    for (const auto& [what, kind, heading] :
         {std::tuple{"sale", &entry::kSaleKind, ""},
          {"sales return", &entry::kSalesReturnKind, "GOODS RETURN"}}) {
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
        // Format 3: the party's name, first address line and mobile; the fourth and sixth
        // heading lines keep the layout's text.
        Labels three = {{"LBLHD1", kName},
                        {"LBLHD2", kLine2},
                        {"LBLHD3", kLine3},
                        {"LBLHD5", kPhone},
                        {"lblkot", QString()},
                        {"lbl_n", QStringLiteral("Ravi Stores")},
                        {"lbl_ad1", kAddress1},
                        {"lbl_mob", QStringLiteral("Ph. No. : ") + kMobile}};
        if (*heading)
            three["LBLBLHD"] = QString::fromLatin1(heading);
        rows.push_back({what, kind, false, 3, 2, "RPTSALES", viaSaleBill(), three, false,
                        compactFooter()});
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
                                  {"LBL_TM1", ""}};
    for (const auto& [what, kind, heading] :
         {std::tuple{"sale, counter", &entry::kSaleKind, ""},
          {"sales return, counter", &entry::kSalesReturnKind, "GOODS RETURN"}}) {
        counter["LBLBLHD"] = QString::fromLatin1(heading);
        rows.push_back({what, kind, false, 6, 2, "RPTSALES_CU_GST", viaSaleBill(), counter, false,
                        counterFooter});
    }
    return rows;
}

TEST_F(LayoutLabels, EveryCompactBillLabelHoldsWhatItsFillGivesIt)
{
    checkAll(cases());
}

}  // namespace
