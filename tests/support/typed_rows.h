#pragma once

// The rows a typed document's save gives, as their tables give them, shared by the stored
// column tests: a posting, the tax summary of the typed lines, the edit windows' footer, a line
// of the typed order, and the headers of the typed sale and purchase.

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

// A line of the typed order (or claim): Pen 2 at 10.4 with its M R P and SERIAL NO cells, Book
// 1 at 50; the amount 2 x 10.4 + 0.1 in single precision, made whole.
inline Cells orderLine(int sl)
{
    const bool pen = sl == 1;
    return {{"KOT_NO", N(1)},
            {"BILL_DT", T("2024-06-14")},
            {"TIME", T("10:30:00")},
            {"TBL_NO", N(0)},
            {"WT_NAME", T("Mohan")},
            {"SL", N(sl)},
            {"ICODE", kSpace},
            {"ITEM", T(pen ? "Pen" : "Book")},
            {"QTY", N(pen ? 2 : 1)},
            {"RATE", N(pen ? 10.4 : 50)},
            {"AMOUNT", N(pen ? 21 : 50)},
            {"TAX", N(pen ? 5 : 12)},
            {"BLR", N(0)},
            {"BILL_NO", N(0)},
            {"D_USER", T("ADM")},
            {"D_UN", T("PCS")},
            {"D_HSN", T(pen ? "9608" : "4820")},
            {"D_PD_TY", T("Y")},
            {"P_NAME", T(kCustomer)},
            {"ADD1", T("12 Market Road")},
            {"ADD2", T("Near Bus Stand")},
            {"ADD3", T("Mysuru")},
            {"D_MOB", T("9876543210")},
            {"D_EMAIL", T("ravi@example.in")},
            // the customer's tax number (its account's TIN)
            {"D_GSTIN", T("29ABCDE1234F1Z5")},
            {"D_TOOTH_NO", pen ? T("M1") : kSpace},
            {"D_SHADE", pen ? T("S1") : kSpace},
            {"D_BILL_DT", kSpace}};
}

// The typed sale's header, number `number`: `paid` through `payMode` (a single space when
// nothing was paid at the counter, or a voucher settled it).
inline WantRow saleHeader(qint64 number, const char* payMode, double paid)
{
    return {"DSALE", with({{"BILL_NO", N(number)},
                           {"BILL_DT", T(kDate)},
                           {"WT_NAME", T(kCustomer)},
                           {"GROSS", N(350)},
                           {"NET_AMOUNT", N(368)},
                           {"PAY_MODE", T(payMode)},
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

// The typed purchase's header, number `number`: `paid` through `payMode`.
inline WantRow purchaseHeader(qint64 number, const char* payMode, double paid)
{
    return {"DPUR", with(with({{"BILL_NO", N(number)},
                               {"BILL_DT", T(kDate)},
                               {"WT_NAME", T(kSupplier)},
                               {"GROSS", N(330)},
                               {"NET_AMOUNT", N(367)},
                               {"PAY_MODE", T(payMode)},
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
