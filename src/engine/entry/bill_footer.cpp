#include "engine/entry/bill_footer.h"

#include "engine/books/bills.h"
#include "engine/entry/bill_edit.h"
#include "engine/entry/number_text.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/base/typed_number.h"

#include <cmath>

namespace lekha::entry {

namespace {

QString plain(double v)
{
    return money::plainText(v);
}

}  // namespace

std::array<EditTaxSlot, TaxSummary::kSlots> editTaxSlots(const Document& doc)
{
    std::array<EditTaxSlot, TaxSummary::kSlots> rates;
    for (size_t i = 0; i < rates.size(); ++i) {
        const TaxSlot& item = doc.totals.itemSummary.rates[i];
        const TaxSlot& s = doc.totals.summary.rates[i];
        // A deducting sundry lowers the tax of the GST rows: the slot's base falls with it.
        const double itemTax = item.DTX_AMT + item.TXP_AMT;
        const double tax = s.DTX_AMT + s.TXP_AMT;
        const double base = itemTax != 0 ? item.DTX_ON * tax / itemTax : item.DTX_ON;
        rates[i] = {money::r2(item.DTX_PER + item.TXP_PER), money::r2(base), tax};
    }
    return rates;
}

EditFooter editFooter(const Document& doc)
{
    // A bill without a footer (an entry window's) shows its own figures, to the paisa.
    const bool stored = !doc.footer;
    const BillFooter footer = doc.footer.value_or(BillFooter{});
    auto whole = [stored](double v) { return stored ? money::r2(v) : money::rupees(v); };
    EditFooter f;
    f.TOT = money::r2(doc.totals.TOT);
    f.DISP = footer.DISP > 0 ? footer.DISP : 0;
    f.DISPAM = money::r2(f.TOT * f.DISP / 100);
    f.PUR_TAX_BASE = money::rupees(f.TOT);
    // The bill sundries the edit windows do not show are kept with the bill, so they count.
    const double goods =
        stored ? doc.totals.NETTOT - doc.totals.TOT_TX : f.TOT - f.DISPAM + doc.totals.SNDNETTOT;
    f.SUND_BASE_AMT = whole(goods);

    f.rates = editTaxSlots(doc);
    f.TAX_LINE_LABEL = QStringLiteral("Vat on");
    for (size_t i = 0; i < f.rates.size(); ++i) {
        const EditTaxSlot& s = f.rates[i];
        f.DTX_AMT[i] = whole(s.tax);
        f.VAT_TOTAL += f.DTX_AMT[i];
        // The first slot is always written, even empty; the others only with a tax.
        if (i == 0 || f.DTX_AMT[i] > 0)
            f.TAX_LINE_LABEL += QStringLiteral(" on Rs.%1%2 @%3 % Rs.%4")
                                    .arg(i == 0 ? QString() : QStringLiteral(" "), plain(s.base),
                                         plain(s.rate), plain(f.DTX_AMT[i]));
    }
    f.VAT_TOTAL = money::r2(f.VAT_TOTAL);

    f.PUR_TAX_PERCENT = footer.TX_PER > 0 ? footer.TX_PER : 0;
    f.CST_AMOUNT = money::rupees(f.PUR_TAX_PERCENT * f.PUR_TAX_BASE / 100);
    if (f.CST_AMOUNT > 0)
        f.CST_LINE_TEXT = QStringLiteral("CST on Rs. %1 @ %2 %")
                              .arg(plain(f.PUR_TAX_BASE), plain(f.PUR_TAX_PERCENT));

    f.frpm = footer.frpm.isEmpty() ? QStringLiteral("-") : footer.frpm;
    f.framt = footer.framt > 0 ? money::rupees(footer.framt) : 0;
    double freight = 0;
    if (f.frpm == QLatin1String("+"))
        freight = f.framt;
    else if (f.frpm == QLatin1String("-"))
        freight = -f.framt;
    f.GOODS = money::r2(goods + f.CST_AMOUNT + freight);
    f.NETAMT = stored ? money::r2(doc.totals.NETTOT)
                      : f.SUND_BASE_AMT + f.VAT_TOTAL + f.CST_AMOUNT + freight;
    // The roundings of the boxes add up: what passes a rupee stays with the goods, so that
    // Round Off takes paise only.
    const double rounding = f.NETAMT - f.GOODS - doc.totals.TOT_TX;
    f.GOODS = money::r2(f.GOODS + std::trunc(money::r2(rounding)));

    for (int i = 0; i < doc.paymentCount(); ++i)
        f.payment += doc.payments[size_t(i)].amount;
    f.payment = f.payment > 0 ? money::rupees(f.payment) : 0;
    // A recalled bill owes less what vouchers settled on it, as its header stores it.
    f.dues = money::r2((stored ? books::billDues(f.NETAMT, f.payment) : f.NETAMT - f.payment) -
                       doc.settled);

    f.lbltot = format::threesMaskText(f.TOT);
    f.lineTotal = format::groupedAmountText(f.TOT, format::GroupedForm::Payment);
    f.TXTDISP = f.DISP > 0 ? plain(f.DISP) : QStringLiteral("0");
    f.LBLDISAMT = format::threesMaskText(f.DISPAM);
    f.LBLSVAMT = format::threesMaskText(f.CST_AMOUNT);
    f.LBLNETAMT = format::threesMaskText(f.NETAMT);
    f.TXTPAYMENT = f.payment > 0 ? groupedText(f.payment) : QStringLiteral("0");
    f.TXTDUES = plain(f.dues);
    return f;
}

double footerNumber(const QString& text)
{
    // Only a figure the text begins with counts: "x10" is no discount, where its digits alone
    // would give one the user never typed as such.
    if (text.startsWith(u'-') || !(shell::leadingNumber(text) > 0))
        return 0;
    return filteredNumber(text);
}

bool validFreightSign(const QString& sign)
{
    return sign.isEmpty() || sign == QLatin1String("+") || sign == QLatin1String("-");
}

TotalBoxes totalButton(const Document& doc, const QString& discountText)
{
    double TOT = 0;
    for (const Line& l : doc.lines)
        if (l.AMOUNT > 0)
            TOT += l.AMOUNT;
    TOT = money::r2(TOT);
    const double typed = footerNumber(discountText);
    const double DISPAM = money::r2(TOT * (typed > 0 ? typed : 0) / 100);
    return {format::threesMaskText(TOT), format::threesMaskText(money::rupees(TOT - DISPAM))};
}

double vaton(const Document& doc)
{
    double base = 0;
    for (int i = 0; i < doc.lineCount(); ++i) {
        const Line& l = doc.lines[size_t(i)];
        if (wholeTaxRate(l) > 0)
            base += l.signedAmount();
    }
    return money::rupees(base);
}

}  // namespace lekha::entry
