#pragma once

#include "engine/entry/doc_kinds.h"
#include "engine/entry/document.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace lekha::entry {

// What decides how a line is priced besides its own values.
struct PricingRules {
    PricingSide side = PricingSide::Sale;
    bool pricesIncludeTax = false;      // the sale type's typed prices include the tax
    bool taxableAfterDiscount = false;  // D_TAX_AFD above 0: the sale side's taxable value is
                                        // taken after the discount
};

PricingRules pricingRules(const DocKind& kind, const QString& saleType, qint16 D_TAX_AFD);

// A discount above this per cent would make the rate after discount negative.
inline constexpr double kMaxDiscountPercent = 100;
inline constexpr const char* kDiscountTooHigh = "DISCOUNT SHOULD NOT BE MORE THAN 100 %";

// Works out the line's derived values from its price BFD_RATE, its scheme DEALS + DQTY, its
// discount SDISP, its quantity QTY and its tax TAXP: PR_A_F_S, AMOUNT, AFD_RATE, DIS_AMT,
// RAFD_2ND_UN, PR_EX_TX and PR_EX_TX_AMT, each in paise. Run it after every change of any of
// them. A price not above 0 gives a line of zeros. A discount above 100 % is refused: the
// message comes back and the line is left as it was.
std::optional<QString> priceLine(Line& line, const PricingRules& rules);

// A recalled line keeps its stored discount and taxable value through later pricing while its
// price, scheme, discount per cent, quantity and tax stay as they are now, and the bill's
// prices include the tax as `rules` say now.
void keepStoredPricing(Line& line, const PricingRules& rules);

// A rate typed into the RATE cell becomes the line's price BFD_RATE; the line's discount still
// comes off where the kind keeps it (TypedRateDiscount). Price the line afterwards.
void takeTypedRate(Line& line, double rate);  // a typed amount gives way

// A rate typed into the RATE cell of a kind that keeps it there (TypedRate::InCellOnly): the
// cell shows `typed`, the line stores `rate` as its rate, and its price and amount stay.
void keepRateInCell(Line& line, double rate, const QString& typed);

}  // namespace lekha::entry
