#pragma once

#include <optional>

namespace lekha::entry {

// What of a product's price a line takes.
enum class FillRate {
    None,               // the rate is typed afterwards: RATE and AMOUNT stay 0
    Price,              // the price, without the product's discount
    PriceLessDiscount,  // the price and the product's discount
};

// Which ways of taking a product put the line in the alternate unit when D_Sale_un is 2.
enum class AlternateUnitFills { Every, BoxAndEditor, BoxOnly };

// When the tax cells of a line a product went into from the product box or list show its rates
// whatever D_BL_TX_SHOW says (the cell editor and the master's hand-back always do).
enum class FilledTaxCells { BySetting, Always };

// Which entry types give a line the product's tax rates and HSN code; under any other the line
// takes rates 0 and a blank HSN code: every type, or a type beginning "IGST" or "SGST".
enum class RatesByType { Every, IgstOrSgst };

// What the RATE cell shows on a line a product just went into, until the line is priced: the
// line's own rate; the product's price less its discount, whatever the line's own; or the
// product's price. "UntilAmount": where that figure is not the line's own (a discount, a price
// with its tax), it gives way to the line's own rate once the line's amount is shown, so that
// no amount stands beside a rate it was not worked from.
enum class FilledRateShown {
    LineRate,
    LessDiscount,
    LessDiscountUntilAmount,
    Price,
    PriceUntilAmount
};

// What a name the product master hands back that no product has is told by: the name, then
// "OTHER CHARGES NOT FOUND"; or that message alone.
enum class UnknownHandBack { NameThenNotFound, NotFoundOnly };

// How a product goes into a line of the kind (item_line.h), by the way it came: the product
// box and list, the item grid's cell editor, the product master's hand-back.
struct KindFill {
    FillRate pickedRate;  // from the product box and list
    FillRate editorRate;
    FillRate handBackRate;
    AlternateUnitFills alternateUnit;
    // A product the cell editor takes writes its M R P into the M R P cell, as the product box
    // and list do; else the editor leaves that cell as it was (the line may still keep the M R P).
    bool editorFillsMrpCell;
    // The earlier lines of a product the cell editor takes are shown, as after the box and list.
    bool editorShowsHistory;
    FilledTaxCells taxCells;
    RatesByType rates;
    // A product's packing on the line names its first unit too ("1X12 PCS"); else only the
    // factor ("1X12").
    bool packingNamesUnit;
    // From the product box, the list and the cell editor; and from the master's hand-back.
    FilledRateShown rateShown;
    FilledRateShown handBackRateShown;
    // From the cell editor where it shows another figure than the box and the list.
    std::optional<FilledRateShown> editorRateShown;
    bool mrpIntoLine;  // the line's MRP takes the product's D_MRP
    UnknownHandBack unknownHandBack;
};

}  // namespace lekha::entry
