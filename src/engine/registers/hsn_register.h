#pragma once

#include "engine/books/period.h"
#include "engine/db/books.h"
#include "engine/registers/register_params.h"
#include "engine/registers/register_sheet.h"

#include <QString>

namespace lekha::registers {

// The HSN-wise register: all the kind's lines of the period, whatever product a report picked,
// summed by HSN code and tax path (the sale type's as the entry reads it, entry::taxPath), a
// row for each sum whose total value is above 0 (an IGST sum's only where it carries tax): the
// CGST/SGST row before the IGST row of a code, codes in their numeric order, each named and
// rated by the first product carrying the code. A code the product master does not know keeps
// its rows, one for each line rate, without a description.
// Two empty rows, then END. The sale, purchase and both returns have a register; any other
// kind gives END alone.
RegisterSheet hsnRegister(const db::Books& books, ReportType kind, const books::Period& period);

}  // namespace lekha::registers
