#pragma once

#include "engine/entry/doc_kinds.h"
#include "print/fills/print_input.h"
#include "support/working_books.h"

#include <QString>

namespace lekha::test {

// A stock line as a stored bill holds it: `qty` at `rate`, priced and taxed as given.
inline entry::Line stockLine(const QString& item, double qty, double rate)
{
    entry::Line l;
    l.ICODE = QStringLiteral("C") + QString::number(item.size());
    l.ITEM = item;
    l.QTY = qty;
    l.BFD_RATE = l.AFD_RATE = l.PR_A_F_S = l.PR_EX_TX = rate;
    l.AMOUNT = l.PR_EX_TX_AMT = qty * rate;
    l.IST_UNIT = l.UNIT_2ND = QStringLiteral("NOS");
    l.HSN_CODE = QStringLiteral("0401");
    l.d_pd_ty = QStringLiteral("Y");
    return l;
}

// A saved bill of `lines` lines at 100.00 with the shop's company and print settings; the
// totals are those of a CGST/SGST bill without tax or discount until a test sets them.
inline print::PrintInput saleBill(int lines = 2)
{
    print::PrintInput in;
    in.books = test::workingBooks();
    in.doc.header.number = 1042;
    in.doc.header.date = QDate(2025, 7, 15);
    in.doc.header.saleType = QStringLiteral("SGST SALE");
    in.doc.party.name = QStringLiteral("RAJAN P");
    in.doc.party.address = {QStringLiteral("MARKET ROAD"), QStringLiteral("KOTTAYAM"), {}};
    in.doc.party.PARTY_MOBILE = QStringLiteral("9447000000");
    for (int i = 0; i < lines; ++i)
        in.doc.lines.push_back(stockLine(QStringLiteral("ITEM %1").arg(i + 1), 1, 100));
    in.doc.totals.TOT = in.doc.totals.NETTOT = 100.0 * lines;
    in.time = QStringLiteral("10:42:05");
    in.company.comp_N = QStringLiteral("SHREE GANESH TRADERS");
    in.company.CADD2 = QStringLiteral("MAIN ROAD");
    in.company.CADD3 = QStringLiteral("KOTTAYAM");
    in.company.CADD4 = QStringLiteral("KERALA");
    in.company.CADD5 = QStringLiteral("0481 2560000");
    in.company.CADD6 = QStringLiteral("ganesh@example.in");
    in.company.CADD8 = QStringLiteral("32ABCDE1234F1Z5");
    in.company.D_TM1 = QStringLiteral("Goods once sold will not be taken back");
    in.settings.DLIPID = 40;
    in.settings.D_PG_CH = 30;
    in.settings.D_PG_BT_AD = 3;
    in.settings.dbDl = 20;
    in.settings.D_POS_BILL_HD = QStringLiteral("CASH BILL");
    in.settings.D_HD_FNT_SZ = 14;
    in.settings.D_SL_HD = QStringLiteral("SERIAL NO :");
    return in;
}

// Tax on a bill: CGST and SGST of `each`, or IGST of `each` on an IGST sale type.
inline void taxBill(print::PrintInput& in, double each, bool igst = false)
{
    entry::Totals& t = in.doc.totals;
    if (igst)
        in.doc.header.saleType = QStringLiteral("IGST SALE");
    t.TOT1_TX = each;
    t.TOT2_TX = igst ? 0 : each;
    t.TOT_TX = t.TOT1_TX + t.TOT2_TX;
    t.NETTOT = t.TOT + t.TOT_TX -
               (entry::kindPricing(*in.kind) == entry::PricingSide::Sale ? t.DIS_TOT : 0);
}

// `count` additive sundries of 10.00 each ("FREIGHT1", ...), added to the net.
inline void addSundries(print::PrintInput& in, int count)
{
    for (int i = 0; i < count; ++i) {
        entry::SundryRow s;
        s.sun_name = QStringLiteral("FREIGHT%1").arg(i + 1);
        s.sun_amt = 10;
        s.sun_type = QString::fromLatin1(entry::kAdditive);
        in.doc.sundries.push_back(s);
        in.doc.totals.NETTOT += s.sun_amt;
    }
}

}  // namespace lekha::test
