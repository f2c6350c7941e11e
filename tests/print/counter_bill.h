/*
 * Supplies hand-made input for print tests: a record set of bill lines and the captions, font size
 * and positions of a counter bill's layout. The two functions do not call each other, but their
 * figures agree when a caller asks for three rows. Nothing here adds up or checks a figure, so a
 * changed price or tax has to be carried through by hand.
 */
#pragma once

#include "print/engine/layout_instance.h"
#include "print/engine/record_set.h"

#include <QString>

namespace lekha::test {

// A bill's print lines built by hand, as the sale entry's print data will give them.
inline print::RecordSet billLines(int rows, const QString& longItemAt = {}, int longRow = -1)
{
    print::RecordSet lines({QStringLiteral("SL"), QStringLiteral("ITEM"), QStringLiteral("QTY"),
                            QStringLiteral("PR_A_F_S"), QStringLiteral("AMT_A_F_S"),
                            QStringLiteral("MRP")});
    // The HSN code is added apart from the other fields because it is given a kind, Code; the loop
    // below then sets it on every row.
    lines.addField(QStringLiteral("HSN_CODE"), print::RecordSet::FieldKind::Code);
    for (int i = 0; i < rows; ++i) {
        const int r = lines.addRow();
        lines.set(r, QStringLiteral("SL"), i + 1);
        // longRow counts from 0 while the item names count from 1: longRow 2 replaces "ITEM 3".
        // The default of -1 matches no row.
        lines.set(r, QStringLiteral("ITEM"),
                  r == longRow ? longItemAt : QStringLiteral("ITEM %1").arg(i + 1));
        lines.set(r, QStringLiteral("QTY"), QStringLiteral("2"));
        lines.set(r, QStringLiteral("PR_A_F_S"), QStringLiteral("50"));
        lines.set(r, QStringLiteral("AMT_A_F_S"), QStringLiteral("100"));
        lines.set(r, QStringLiteral("HSN_CODE"), QStringLiteral("8471"));
    }
    return lines;
}

// The captions a counter-bill fill sets on a taxed bill without discount.
inline void fillCounterBill(print::LayoutInstance& bill, const QString& net)
{
    bill.setCaption(QStringLiteral("LBLHD1"), QStringLiteral("SHREE GANESH TRADERS"));
    bill.setFontSize(QStringLiteral("LBLHD1"), 14);
    bill.setCaption(QStringLiteral("LBLHD2"), QStringLiteral("MAIN ROAD, KOTTAYAM"));
    bill.setCaption(QStringLiteral("LBLHD4"), QStringLiteral("PHONE : 0481 2560000"));
    bill.setCaption(QStringLiteral("LBLHD6"), QStringLiteral("GSTIN : 32ABCDE1234F1Z5"));
    bill.setCaption(QStringLiteral("LBLBLHD"), QStringLiteral("CASH BILL"));
    bill.setCaption(QStringLiteral("LBLBN"), QStringLiteral("Bill No"));
    bill.setCaption(QStringLiteral("lblkot"), QStringLiteral("1042"));
    bill.setCaption(QStringLiteral("lbldt"), QStringLiteral("15/07/2025"));
    bill.setCaption(QStringLiteral("LBL_WTN"), QStringLiteral("RAJAN P"));
    // Three rows of 2 x 50 give 300.00; with 27.00 and 27.00 of tax the net is 354, the amount
    // spelled out in lblnump. Those words are fixed and do not follow the net argument.
    bill.setCaption(QStringLiteral("lbltot"), QStringLiteral("300.00"));
    bill.setCaption(QStringLiteral("lbldisp"), QString());
    bill.setCaption(QStringLiteral("lbl_tot2_c"), QString());
    bill.setCaption(QStringLiteral("LBL_CGST_P"), QStringLiteral("ADD CGST "));
    bill.setCaption(QStringLiteral("LBL_CGST_AMT"), QStringLiteral("27.00"));
    // A caption and its amount get the same top, so that they stand on one line of the foot: 350,
    // then 650, then 925 for the net.
    bill.setTop(QStringLiteral("LBL_CGST_P"), 350);
    bill.setTop(QStringLiteral("LBL_CGST_AMT"), 350);
    bill.setCaption(QStringLiteral("LBL_SGST_P"), QStringLiteral("ADD SGST "));
    bill.setCaption(QStringLiteral("LBL_SGST_AMT"), QStringLiteral("27.00"));
    bill.setTop(QStringLiteral("LBL_SGST_P"), 650);
    bill.setTop(QStringLiteral("LBL_SGST_AMT"), 650);
    bill.setTop(QStringLiteral("LBL_NET_C"), 925);
    bill.setTop(QStringLiteral("lblnet"), 925);
    bill.setCaption(QStringLiteral("lblnet"), net);
    bill.setCaption(QStringLiteral("lblnump"),
                    QStringLiteral("Rupees Three Hundred Fifty Four only."));
    bill.setCaption(QStringLiteral("LBL_TM1"),
                    QStringLiteral("Goods once sold will not be taken back"));
}

}  // namespace lekha::test
