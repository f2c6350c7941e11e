#pragma once

#include "engine/entry/document.h"

#include <QString>

#include <array>
#include <optional>

namespace lekha::entry {

// The tax rates of the bill edit windows: the three rates of the lines' tax summary
// (calculateLineTotals), each at the line's whole rate (IGST, or CGST and SGST together) with
// the taxable value of its lines and the tax the GST rows carry (after deducting sundries,
// which lower the base with it).
struct EditTaxSlot {
    double rate = 0;  // 0: the slot is free
    double base = 0;
    double tax = 0;  // to the paisa
};
std::array<EditTaxSlot, TaxSummary::kSlots> editTaxSlots(const Document& doc);

// The footer of the bill edit windows, worked out afresh from the document each time: the
// line total, the footer's discount per cent, the VAT of each slot, the per cent of the "VAT %"
// box charged on the whole total (printed as CST), freight by its sign, the net and the dues.
// Both taxes are on the amounts before the discount; the discount only lowers the net. Whole
// rupees by money::rupees. A document without a footer (an entry window's bill) shows its own
// totals to the paisa: its net and dues are the ones it was stored with.
struct EditFooter {
    double TOT = 0;
    double DISP = 0;
    double DISPAM = 0;
    double PUR_TAX_BASE = 0;   // TOT in whole rupees: what the bill-level per cent is charged on
    double SUND_BASE_AMT = 0;  // TOT less the discount (and the kept bill sundries), whole rupees
    std::array<EditTaxSlot, TaxSummary::kSlots> rates;
    std::array<double, TaxSummary::kSlots> DTX_AMT{};  // the VAT of each slot, whole rupees
    double VAT_TOTAL = 0;
    QString TAX_LINE_LABEL;  // "Vat on on Rs.1000 @5 % Rs.50 on Rs. 2000 @12.5 % Rs.250"
    double PUR_TAX_PERCENT = 0;
    double CST_AMOUNT = 0;
    QString CST_LINE_TEXT;  // "CST on Rs. 10000 @ 2 %", or empty when there is none
    QString frpm;           // the sign in use: "-" for an empty one
    double framt = 0;
    double GOODS = 0;  // what the goods row posts, to the paisa: the net but the GST and rounding
    double NETAMT = 0;
    double payment = 0;  // the paid amount, 0 when nothing was paid
    double dues = 0;     // NETAMT less the payment and what vouchers settled: below 0 when
                         // more was paid

    // What the footer's boxes and labels show.
    QString lbltot;  // "##,###.00", when a footer box or a recall works the footer out
    // The total as a changed line leaves it: its whole rupees, the paise dropped, grouped as
    // the paid box is (999.00, 12,345.00, 1,23,456); nothing below 0 or from ten crore up,
    // and the label keeps its text.
    std::optional<QString> lineTotal;
    QString TXTDISP;     // "0" when there is no discount, else the per cent as a plain number
    QString LBLDISAMT;   // "##,###.00"
    QString LBLSVAMT;    // the CST amount, "##,###.00"
    QString LBLNETAMT;   // "##,###.00"
    QString TXTPAYMENT;  // grouped as the quantities are (1,000.00; 25,00,000), "0" when none
    QString TXTDUES;     // plain: 1500, or -200
};
EditFooter editFooter(const Document& doc);

// A number typed into a footer box (discount, "VAT %", freight) as its digits and point
// (filteredNumber): "1,234.50" is 1234.50, "10x" is 10; a text that begins with a minus, a blank
// or anything but its figure ("x10", "abc7"), or has no number, is 0.
double footerNumber(const QString& text);

// The freight signs the footer takes: "+" adds the freight, "-" or an empty box takes it off.
bool validFreightSign(const QString& sign);

// The VAT base of the bill edit windows: the amounts of the lines whose tax rate is above 0,
// in whole rupees.
double vaton(const Document& doc);

// The boxes the TOTAL button fills: TXTTOT, the bill's line amounts above 0 added up, and
// txtnet, that total less the discount per cent typed in the "Disc %" box (footerNumber, none
// unless above 0), in whole rupees; both in the "##,###.00" mask (a total of 0 is ".00"). The VAT
// the button adds is charged at the per cent a table merge leaves, and nothing merges a table
// here: it adds none.
struct TotalBoxes {
    QString TXTTOT;
    QString txtnet;
};
TotalBoxes totalButton(const Document& doc, const QString& discountText);

}  // namespace lekha::entry
