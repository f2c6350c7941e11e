#pragma once

// The rows a typed document's save gives, as their tables give them, shared by the stored
// column tests: a posting, the tax summary of the typed lines, the edit windows' footer, and the
// headers of the typed sale and purchase (bill 3) that vouchers settle.

#include "support/stored_columns.h"
#include "support/typed_documents.h"

namespace lekha::test {

inline const QString kDate = QStringLiteral("2024-06-15");

// One posting row: the document's number in its own key column and VOUCHER, 0 in the other
// keys, the fixed single spaces and zeros.
inline WantRow posting(const char* key, const char* etype, const char* name, double debit,
                       double credit, const char* group, const char* against,
                       const char* remark = " ")
{
    Cells c;
    for (const char* k : {"BILL_NO", "PBILL_NO", "PRBILL_NO", "SRBILL_NO", "pv_no", "RV_NO",
                          "JV_NO", "CRV_NO", "DRv_no"})
        c.emplace_back(k, N(qstricmp(k, key) == 0 ? 1 : 0));
    c = with(c, {{"LRDATE", T(kDate)},
                 {"NAME", T(name)},
                 {"DESCRIPTION", kSpace},
                 {"DEBIT", N(debit)},
                 {"CREDIT", N(credit)},
                 {"LED_NO", N(0)},
                 {"REF_NO", kSpace},
                 {"AC_GROUP", T(group)},
                 {"M_GROUP", kSpace},
                 {"UN_GROUP", kSpace},
                 {"LED_TXT1", kSpace},
                 {"ETYPE", T(etype)},
                 {"VOUCHER", N(1)},
                 {"ac_name1", T(against)},
                 {"VCH_REM", T(remark)},
                 {"FEE_BILL", N(0)},
                 {"REF_BILL", N(0)},
                 {"LED_TXT2", kSpace}});
    return {"LEDGER", c};
}

// The tax summary of the typed lines: 2.5 % on the first rate, 6 % on the second.
inline Cells summary(double firstOn, double firstTax, const char* secondBlockPer = "DTX11_PER")
{
    const QString block = QString::fromLatin1(secondBlockPer).left(3);  // "DTX" or "TXP"
    auto second = [&](int slot, const char* what) {
        return block == u"TXP" ? QStringLiteral("TXP%1_%2").arg(slot).arg(what)
                               : QStringLiteral("DTX%1%1_%2").arg(slot).arg(what);
    };
    return {{"DTX1_ON", N(firstOn)},
            {"DTX1_PER", N(2.5)},
            {"DTX1_AMT", N(firstTax)},
            {"DTX2_ON", N(150)},
            {"DTX2_PER", N(6)},
            {"DTX2_AMT", N(9)},
            {"DTX3_ON", N(0)},
            {"DTX3_PER", N(0)},
            {"DTX3_AMT", N(0)},
            {second(1, "PER"), N(2.5)},
            {second(1, "AMT"), N(firstTax)},
            {second(2, "PER"), N(6)},
            {second(2, "AMT"), N(9)},
            {second(3, "PER"), N(0)},
            {second(3, "AMT"), N(0)}};
}

// The bill edit windows' footer columns, Null on a bill the entry windows saved.
inline Cells noFooter()
{
    Cells c;
    for (const char* k :
         {"DISCP", "DISCOUNT", "TX_PER", "SV_AMT", "FRPM", "FREIGHT", "NOTES", "DBANK", "DBKDT"})
        c.emplace_back(k, kNull);
    return c;
}

// The typed sale's header, number `number`, nothing paid at the counter: `paid` settled.
inline WantRow saleHeader(qint64 number, double paid)
{
    return {"DSALE", with({{"BILL_NO", N(number)},
                           {"BILL_DT", T(kDate)},
                           {"WT_NAME", T(kCustomer)},
                           {"GROSS", N(350)},
                           {"NET_AMOUNT", N(368)},
                           {"PAY_MODE", kSpace},
                           {"PAYMENT", N(paid)},
                           {"DUES", N(368 - paid)},
                           {"BREMARK", kSpace},
                           {"DCLASS", T("SGST")},
                           {"LST", T("29ABCDE1234F1Z5")},
                           {"D_SUND_TOT", N(10)},
                           {"d_prv_bal", N(250)},
                           {"D_DIS_TOT", N(20)},
                           {"TOT_TaX", N(28)}},
                          summary(200, 5))};
}

// The typed purchase's header, number `number`, nothing paid with it: `paid` settled.
inline WantRow purchaseHeader(qint64 number, double paid)
{
    return {"DPUR", with(with({{"BILL_NO", N(number)},
                               {"BILL_DT", T(kDate)},
                               {"WT_NAME", T(kSupplier)},
                               {"GROSS", N(330)},
                               {"NET_AMOUNT", N(367)},
                               {"PAY_MODE", kSpace},
                               {"PAYMENT", N(paid)},
                               {"DUES", N(367 - paid)},
                               {"BREMARK", kSpace},
                               {"d_pty_bill", T("R-17")},
                               {"D_SALES_TY", T("SGST")},
                               {"D_GSTIN", T("29ABCDE1234F1Z5")},
                               {"D_OTHER_AMT", N(10)},
                               {"D_DIS_TOT", N(20)},
                               {"TOT_TaX", N(27)}},
                              summary(180, 4.5)),
                         noFooter())};
}

}  // namespace lekha::test
