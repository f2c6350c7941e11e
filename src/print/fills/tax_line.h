#pragma once

#include "engine/entry/document.h"

#include <QString>

namespace lekha::print {

// TAXPRINT: the tax line every GST invoice prints under its totals (label LBLTAX), written once
// for every layout family and document kind.
// - A sale type whose first four letters are exactly "IGST" or "SGST": one part per rate slot
//   that takes part, slot 1 first, joined with nothing between: slot 1 takes part when its first
//   rate is above 0, slots 2 and 3 when their first rate and first tax are both above 0. A part
//   is its lead-in ("Sale" for slot 1, "," for the others), " @ ", the slot's whole rate (both
//   rates, shortest form), " % on ", the taxable value and " GST = ", the slot's whole tax,
//   both with the mask "#.##" (format::pointMaskText): "Sale @ 18 % on 1000. GST = 180.".
//   So a bill whose first slot is free begins with ",".
// - Exactly "STOCK TRANSFER": "STOCK TRANSFER"; exactly "CST": "Sale Against Form C".
// - Any other sale type: empty.
// Letter case counts everywhere.
QString TAXPRINT(const QString& saleType, const entry::TaxSummary& summary);

}  // namespace lekha::print
