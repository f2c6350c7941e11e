#include "engine/entry/totals.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/books/bills.h"
#include "engine/entry/bill_footer.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/pricing.h"

#include <algorithm>
#include <cmath>

namespace lekha::entry {

namespace {

// The slot that holds `rate`, or the first free one; nullptr when all three hold others.
TaxSlot* slotFor(TaxSummary& summary, double rate)
{
    for (TaxSlot& slot : summary.rates) {
        if (slot.DTX_PER == rate)
            return &slot;
        if (slot.isFree()) {
            slot.DTX_PER = rate;
            return &slot;
        }
    }
    return nullptr;
}

struct TaxSums {
    double first = 0;
    double second = 0;
};

TaxSums taxSums(const TaxSummary& summary)
{
    TaxSums sums;
    for (const TaxSlot& slot : summary.rates) {
        sums.first += slot.DTX_AMT;
        sums.second += slot.TXP_AMT;
    }
    return sums;
}

void setTaxTotals(Totals& t)
{
    const TaxSums sums = taxSums(t.summary);
    t.TOT1_TX = money::r2(sums.first);
    t.TOT2_TX = money::r2(sums.second);
    t.TOT_TX = money::r2(t.TOT1_TX + t.TOT2_TX);
}

QString taxText(double amount)
{
    return amount == 0 ? QStringLiteral("0") : format::amountText(amount);
}

}  // namespace

std::optional<QString> calculateLineTotals(Document& doc)
{
    const TaxPath path = taxPath(doc.header.saleType);
    Totals t;
    std::optional<QString> refused;
    const int count = doc.lineCount();
    for (int i = 0; i < count; ++i) {
        Line& line = doc.lines[i];
        const double taxable = line.PR_EX_TX_AMT;
        // a minus line gives its discount back as it gives its amount back
        if (line.DIS_AMT > 0)
            t.DIS_TOT += line.QTY_SIN ? -line.DIS_AMT : line.DIS_AMT;

        double I = 0, C = 0, S = 0;
        if (line.IGST_RATE > 0) {
            I = line.IGST_RATE * taxable / 100;
            C = line.CGST_RATE * taxable / 100;
            S = line.SGST_RATE * taxable / 100;
        }
        if (path == TaxPath::Igst) {
            line.IGST_AMOUNT = line.TAX_AMT = money::r2(I);
            line.CGST_AMOUNT = line.SGST_AMOUNT = 0;
        } else {
            line.IGST_AMOUNT = 0;
            line.CGST_AMOUNT = money::r2(C);
            line.SGST_AMOUNT = money::r2(S);
            line.TAX_AMT = money::r2(C + S);  // the rounded sum of the unrounded halves
        }
        t.TOT += line.signedAmount();

        const double sign = line.QTY_SIN ? -1 : 1;
        // An untaxed line takes no rate slot, or a rate met later would tax it; its value still
        // counts in the summary's total.
        const double rate = path == TaxPath::Igst ? line.IGST_RATE : line.CGST_RATE;
        if (!(line.IGST_RATE > 0) || !(rate > 0)) {
            t.itemSummary.untaxedOn += sign * taxable;
            continue;
        }
        TaxSlot* slot = slotFor(t.itemSummary, rate);
        if (!slot) {
            refused = QString::fromLatin1(kFourthTaxRate);
            continue;
        }
        slot->DTX_ON += sign * taxable;
        if (path == TaxPath::Igst) {
            slot->DTX_AMT += sign * I;
        } else {
            if (slot->TXP_PER == 0)
                slot->TXP_PER = line.SGST_RATE;
            slot->DTX_AMT += sign * C;
            slot->TXP_AMT += sign * S;
        }
    }
    t.summary = t.itemSummary;
    setTaxTotals(t);
    // what the sundries leave stays theirs to set
    t.SNDNETTOT = doc.totals.SNDNETTOT;
    t.NETTOT = doc.totals.NETTOT;
    doc.totals = t;
    return refused;
}

void calculateSundries(Document& doc, const DocKind& kind)
{
    const PricingSide side = kind.pricing;
    Totals& t = doc.totals;
    t.summary = t.itemSummary;
    t.SNDNETTOT = 0;
    double reduction = 0;  // per cent of the lines' tax taken off by deducting sundries
    const int count = doc.sundryRows();
    for (int i = 0; i < count; ++i) {
        SundryRow& row = doc.sundries[i];
        if (row.isEmpty())
            continue;
        // The type alone says whether an amount adds or subtracts: a rate's amount carries no
        // sign, nor does a typed one (its cell is read without it); the save refuses any other
        // amount below 0.
        if (row.sun_per > 0)
            row.sun_amt = money::r2(std::fabs(row.sun_per * t.TOT / 100));
        if (row.adds()) {
            t.SNDNETTOT += row.sun_amt;
        } else {
            t.SNDNETTOT -= row.sun_amt;
            if (row.sun_per > 0)
                reduction += row.sun_per;
        }
    }
    t.SNDNETTOT = money::r2(t.SNDNETTOT);
    if (reduction != 0) {
        for (std::size_t n = 0; n < t.summary.rates.size(); ++n) {
            const TaxSlot& item = t.itemSummary.rates[n];
            TaxSlot& slot = t.summary.rates[n];
            slot.DTX_AMT = item.DTX_AMT - (reduction * item.DTX_AMT / 100);
            slot.TXP_AMT = item.TXP_AMT - (reduction * item.TXP_AMT / 100);
        }
    }
    setTaxTotals(t);
    const double discount = side == PricingSide::Sale ? t.DIS_TOT : 0;
    t.NETTOT = money::r2(t.SNDNETTOT + t.TOT + t.TOT1_TX + t.TOT2_TX - discount);
}

std::optional<QString> calculatePayments(Document& doc, const DocKind& kind)
{
    PaymentTotals p;
    const int count = doc.paymentCount();
    for (int i = 0; i < count; ++i) {
        const PaymentRow& row = doc.payments[i];
        p.PAY_TOT_VL += money::r2(row.amount);
        if (i > 0)
            p.PAY_NAR += QStringLiteral(" + ");
        p.PAY_NAR += format::trimBlanks(row.NAME);
    }
    p.PAY_TOT_VL = money::r2(p.PAY_TOT_VL);
    // The bill prints its net in whole rupees: paying that, or the net to the paisa, is no
    // over-payment. Nothing paid is never one, also when returns take the net below zero.
    const double net = money::rupees(doc.totals.NETTOT);
    if (p.PAY_TOT_VL > 0 && p.PAY_TOT_VL > std::max(net, doc.totals.NETTOT) &&
        kind.payment.overPaymentMessage)
        return QString::fromLatin1(kind.payment.overPaymentMessage);
    // What was paid comes off as paid: 1,250.50 paid on 5,000 leaves 3,750, not 3,749.
    p.dues = books::billDues(doc.totals.NETTOT, p.PAY_TOT_VL);
    doc.payment = p;
    return std::nullopt;
}

double owing(const Document& doc)
{
    return money::r2(doc.payment.dues - doc.settled);
}

std::optional<QString> checkDues(const Document& doc, const DocKind& kind)
{
    return checkDues(doc, kind, doc.party.hasAccount());
}

std::optional<QString> checkDues(const Document& doc, const DocKind& kind, bool partyIsAccount)
{
    if (partyIsAccount)
        return std::nullopt;
    // Dues either way go to the party: an over-payment, or a bill that returns take below 0.
    const double dues = doc.payment.dues;
    if (dues < 0 && kind.payment.overPaymentMessage)
        return QString::fromLatin1(kNetBelowZeroNeedsAccount);
    if (dues == 0)
        return std::nullopt;
    for (const char* fixed : kind.payment.fixedParties)
        if (doc.party.name == QLatin1String(fixed))
            return fixedPartyNeedsAccount(doc.party.name);
    return QString::fromLatin1(kind.payment.duesNeedAccount);
}

QString fixedPartyNeedsAccount(const QString& name)
{
    return QStringLiteral(
               "%1 IS NO ACCOUNT: PAY THE ENTRY IN FULL, OR MAKE AN ACCOUNT NAMED %1 "
               "FOR ITS DUES")
        .arg(name);
}

std::optional<QString> calculate(Document& doc, const DocKind& kind)
{
    if (kind.ownTotals) {
        kind.ownTotals(doc);
        return calculatePayments(doc, kind);
    }
    std::optional<QString> refused = calculateLineTotals(doc);
    calculateSundries(doc, kind);
    // The bill edit windows' footer decides the net: its discount, bill-level per cent and
    // freight go to the goods, the tax rows stay the lines' own.
    if (doc.footer)
        doc.totals.NETTOT = editFooter(doc).NETAMT;
    const std::optional<QString> payment = calculatePayments(doc, kind);
    return refused ? refused : payment;
}

std::optional<QString> recalculate(Document& doc, const DocKind& kind, qint16 D_TAX_AFD)
{
    const PricingRules rules = pricingRules(kind, doc.header.saleType, D_TAX_AFD);
    std::optional<QString> refused;
    const int count = doc.lineCount();
    for (int i = 0; i < count; ++i) {
        std::optional<QString> lineRefused = priceLine(doc.lines[i], rules);
        if (lineRefused && !refused)
            refused = std::move(lineRefused);
    }
    std::optional<QString> totalsRefused = calculate(doc, kind);
    return refused ? refused : totalsRefused;
}

void countSerialLines(Document& doc, const DocKind& kind, qint16 D_TAX_AFD)
{
    const PricingRules rules = pricingRules(kind, doc.header.saleType, D_TAX_AFD);
    for (int i = 0; i < doc.lineCount(); ++i) {
        Line& line = doc.lines[size_t(i)];
        if (line.serials.isEmpty() || line.QTY == double(line.serials.size()))
            continue;
        line.QTY = double(line.serials.size());
        priceLine(line, rules);
    }
}

void keepTypedAmounts(Document& doc, const DocKind& kind)
{
    const bool rateInCell = kind.grid.typedRate == TypedRate::InCellOnly;
    const bool rateGivesWay =
        !rateInCell && kind.grid.typedRateDiscount == TypedRateDiscount::GivesWay;
    const bool amountTyped = kind.grid.amountCell == AmountCell::Typed;
    // Neither the amount nor the discount depends on whether the taxable value is after the
    // discount.
    const PricingRules rules = pricingRules(kind, doc.header.saleType, 0);
    auto workedOut = [&rules](const Line& line) {
        Line worked = line;
        worked.typedAmount.reset();
        worked.typedRate.reset();
        worked.storedPricing.reset();
        priceLine(worked, rules);
        return worked;
    };
    for (int i = 0; i < doc.lineCount(); ++i) {
        Line& line = doc.lines[size_t(i)];
        Line worked = workedOut(line);
        // A rate stored apart from its price (an older save kept a rate typed into its cell
        // alone), or with no price at all (the bill edit windows' rows store their rate alone),
        // is read as a rate typed over the line: the line's rate, its discount giving way, and
        // its taxable value as stored (those rows charge their tax on a whole-rupee amount).
        const bool priceless = !rateInCell && !(line.BFD_RATE > 0) && line.PR_A_F_S > 0;
        if ((rateGivesWay || priceless) && money::r2(worked.PR_A_F_S) != money::r2(line.PR_A_F_S)) {
            line.BFD_RATE =
                rules.pricesIncludeTax ? line.PR_A_F_S * (line.TAXP + 100) / 100 : line.PR_A_F_S;
            line.SDISP = 0;
            worked = workedOut(line);
            if (money::r2(worked.PR_EX_TX_AMT) != money::r2(line.PR_EX_TX_AMT))
                keepStoredPricing(line, rules);
        }
        if (amountTyped && money::r2(worked.AMOUNT) != money::r2(line.AMOUNT))
            line.typedAmount = line.AMOUNT;
        if (rateInCell && money::r2(worked.PR_A_F_S) != money::r2(line.PR_A_F_S))
            line.typedRate = line.PR_A_F_S;
        if (money::r2(worked.DIS_AMT) != money::r2(line.DIS_AMT))
            keepStoredPricing(line, rules);
    }
}

PrintTotals printTotals(const Totals& totals, PricingSide side)
{
    if (side == PricingSide::Sale)
        return {totals.TOT, totals.DIS_TOT, money::r2(totals.TOT - totals.DIS_TOT)};
    // The lines print their amounts after their discount: the gross is their sum, and the
    // discount they show is not taken off again.
    return {totals.TOT, 0, totals.TOT};
}

LineTaxTexts lineTaxTexts(const Line& line)
{
    return {taxText(line.IGST_AMOUNT), taxText(line.SGST_AMOUNT), taxText(line.CGST_AMOUNT),
            taxText(line.TAX_AMT)};
}

SummaryTexts summaryTexts(const Document& doc, SummaryRates rates)
{
    const auto rate = rates == SummaryRates::NumberText ? format::numberText : money::plainText;
    const TaxPath path = taxPath(doc.header.saleType);
    const bool igst = path == TaxPath::Igst;
    const Totals& t = doc.totals;
    const TaxHeadings headings = taxHeadings(path);
    // The sundries' sums write the second tax again at a deducting row, on an IGST bill too
    // (its 0 in "#.##": a point alone); the item sums leave it empty there.
    const bool secondTaxShown =
        !igst || std::any_of(doc.sundries.begin(), doc.sundries.begin() + doc.sundryRows(),
                             [](const SundryRow& r) { return !r.isEmpty() && !r.adds(); });
    SummaryTexts s;
    s.LBLSBTOT = format::amountText(t.TOT);
    s.Label6 = headings.first;
    s.Label4_1 = headings.second;
    // The untaxed lines' value shows in the first slot the rates left free, at 0 %.
    bool untaxedShown = false;
    for (std::size_t n = 0; n < t.summary.rates.size(); ++n) {
        const TaxSlot& slot = t.summary.rates[n];
        s.LBLTXP[n] = rate(slot.DTX_PER);
        if (!igst)
            s.LBLTXP[n] += u'+' + rate(slot.TXP_PER) + u'%';
        const bool untaxedHere = slot.isFree() && !untaxedShown;
        untaxedShown = untaxedShown || untaxedHere;
        s.LBLTX_ON[n] = format::pointMaskText(untaxedHere ? t.summary.untaxedOn : slot.DTX_ON);
        s.LBLTX_AMT[n] = format::pointMaskText(slot.DTX_AMT);
        if (secondTaxShown)
            s.LBLTXX_AMT[n] = format::pointMaskText(slot.TXP_AMT);
    }
    const double taxable = t.summary.taxableTotal();
    s.LBL_TOT_TX_CP = QStringLiteral("TOTAL");
    s.LBL_TOT_ON_CP = format::pointMaskText(taxable);
    s.LBL_TOT_TX_AMT1_CP = format::pointMaskText(t.TOT1_TX);
    if (secondTaxShown)
        s.LBL_TOT_TX_AMT2_CP = format::pointMaskText(t.TOT2_TX);
    s.lbltot = format::pointMaskText(taxable + t.TOT1_TX + t.TOT2_TX);
    s.LBLSBNETTOT = format::amountText(t.NETTOT);
    return s;
}

}  // namespace lekha::entry
