/*
 * Works out a bill line's prices and amounts from its rate, scheme, discount, tax and quantity.
 * The rules built from the kind and sale type choose the formulas, and priceLine then lays typed
 * and stored values over the result. The functions that record those values do not reprice, so
 * they take effect at the next priceLine.
 */
#include "engine/entry/pricing.h"

#include "engine/base/money.h"
#include "engine/base/sale_type.h"
#include "engine/entry/doc_kinds.h"

namespace lekha::entry {

namespace {

double positiveOrZero(double v)
{
    return v > 0 ? v : 0;
}

}  // namespace

PricingRules pricingRules(const DocKind& kind, const QString& saleType, qint16 D_TAX_AFD)
{
    return {kindPricing(kind), pricesIncludeTax(saleType), D_TAX_AFD > 0};
}

namespace {

std::optional<QString> priceWorked(Line& line, const PricingRules& rules)
{
    const double D = line.SDISP;
    // Refused before any field is written, so the line keeps its former prices.
    if (D > kMaxDiscountPercent)
        return QString::fromLatin1(kDiscountTooHigh);

    const double P = line.BFD_RATE;
    const double S1 = line.DEALS;
    const double S2 = line.DQTY;
    const double Q = line.QTY;
    const double T = line.TAXP;

    // the alternate unit's rate follows its own rate, less the discount only
    const double P2 = line.UNIT_2ND == line.IST_UNIT ? P : line.RATE_2ND_UN;
    line.RAFD_2ND_UN = money::r2(D > 0 ? P2 - (D * P2 / 100) : P2);

    // Without a rate above 0 the prices are zero, and only a typed amount counts.
    if (!(P > 0)) {
        line.PR_A_F_S = line.AFD_RATE = line.DIS_AMT = 0;
        line.PR_EX_TX = line.PR_EX_TX_AMT = 0;
        line.AMOUNT = line.typedAmount.value_or(0);
        return std::nullopt;
    }

    // A rate of 120 with scheme 10 + 2 gives 120 * 10 / 12 = 100; a 10 percent discount then
    // leaves R at 90.
    double U = S1 > 0 ? P * S1 / (S1 + S2) : P;  // price after the scheme
    const double d = D > 0 ? D * U / 100 : 0;    // discount per unit
    double R = U - d;
    const double A = d > 0 ? money::r2(Q * d) : 0;
    line.DIS_AMT = A;
    R = money::r2(R);
    line.AFD_RATE = R;
    if (rules.pricesIncludeTax) {
        // Takes the included tax out: 118 at 18 percent becomes 100.
        U = U * 100 / (T + 100);
        R = R * 100 / (T + 100);
    }
    const double X = money::r2(U);
    const double Rx = money::r2(R);
    if (rules.side == PricingSide::Sale) {
        line.PR_A_F_S = positiveOrZero(money::r2(U));
        // The amount uses the unrounded price, the taxable value below the rounded one: 3 at
        // 66.666... gives 200.00 here but 200.01 there.
        line.AMOUNT = positiveOrZero(money::r2(Q * U));
    } else {
        line.PR_A_F_S = positiveOrZero(Rx);
        line.AMOUNT = positiveOrZero(money::r2(Q * R));
    }
    if (rules.side == PricingSide::Purchase) {
        line.PR_EX_TX = positiveOrZero(Rx);
        line.PR_EX_TX_AMT = positiveOrZero(money::r2(Q * Rx));
    } else {
        const double Y = rules.taxableAfterDiscount ? (Q * X) - A : Q * X;
        line.PR_EX_TX = positiveOrZero(X);
        line.PR_EX_TX_AMT = positiveOrZero(money::r2(Y));
    }
    // A typed amount counts in the item total as typed; the taxable value stays the worked one.
    if (line.typedAmount)
        line.AMOUNT = *line.typedAmount;
    return std::nullopt;
}

// The doubles are compared exactly, so any changed input ends the match.
bool pricedAsStored(const StoredPricing& s, const Line& line, const PricingRules& rules)
{
    return s.QTY == line.QTY && s.BFD_RATE == line.BFD_RATE && s.DEALS == line.DEALS &&
           s.DQTY == line.DQTY && s.SDISP == line.SDISP && s.TAXP == line.TAXP &&
           s.pricesIncludeTax == rules.pricesIncludeTax;
}

}  // namespace

std::optional<QString> priceLine(Line& line, const PricingRules& rules)
{
    std::optional<QString> refused = priceWorked(line, rules);
    if (refused)
        return refused;
    if (line.typedRate)
        line.PR_A_F_S = *line.typedRate;
    // Stored discount and taxable amounts replace the worked ones while the inputs match. After a
    // change the snapshot is dropped, and typing the old values back does not restore it.
    if (line.storedPricing && pricedAsStored(*line.storedPricing, line, rules)) {
        line.DIS_AMT = line.storedPricing->DIS_AMT;
        line.PR_EX_TX_AMT = line.storedPricing->PR_EX_TX_AMT;
    } else {
        line.storedPricing.reset();
    }
    return refused;
}

// Call while the line still holds its stored amounts, before priceLine overwrites them.
void keepStoredPricing(Line& line, const PricingRules& rules)
{
    line.storedPricing = StoredPricing{line.QTY,
                                       line.BFD_RATE,
                                       line.DEALS,
                                       line.DQTY,
                                       line.SDISP,
                                       line.TAXP,
                                       rules.pricesIncludeTax,
                                       line.DIS_AMT,
                                       line.PR_EX_TX_AMT};
}

// A new rate drops the typed amount and typed price, which would otherwise override the worked
// ones.
void takeTypedRate(Line& line, double rate)
{
    line.BFD_RATE = rate;
    line.typedAmount.reset();
    line.typedRate.reset();
}

// BFD_RATE is left alone, so the amounts are still worked from it and only the shown price follows
// the typed one.
void keepRateInCell(Line& line, double rate, const QString& typed)
{
    line.typedRate = rate;
    line.shownRate = {rate, typed};
}

}  // namespace lekha::entry
