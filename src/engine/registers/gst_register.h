#pragma once

#include "engine/books/period.h"
#include "engine/db/books.h"
#include "engine/registers/register_params.h"
#include "engine/registers/register_sheet.h"

#include <QString>

namespace lekha::registers {

// The bill-wise GST register: a row per bill of the kind in the period (of one party when
// `party`, compared as typed, is not empty: a party of blanks lists none), in number order and each
// number once; the fixed columns (date, number, party, GSTIN, bill amount), the taxable and tax
// columns of every rate the period's bills carry in their tax summary (IGST pairs by rate, then
// CGST/SGST groups of four by rate), and the other charges. A bill's path is its sale type's as
// the entry reads it (entry::taxPath), so every tax a bill stored shows; each slot goes to its
// rate's columns, two slots at one rate add and an empty slot writes nothing; an IGST bill's
// first slot writes its tax only above 0. An empty row stands before the bills and
// after them, then TOTAL and END. The sale, purchase and both returns have a register; any other
// kind gives the frame alone.
RegisterSheet gstRegister(const db::Books& books, ReportType kind, const books::Period& period,
                          const QString& party);

// Whether the register lists bills of the kind: the sale, the purchase and both returns.
bool gstRegisterLists(ReportType kind);

// The register's title: "BILL WISE SALE DETAILS FROM " and its like, a blank, the two period
// texts joined by " TO "; empty for a kind without a register.
QString gstRegisterTitle(ReportType kind, const QString& fromText, const QString& toText);

}  // namespace lekha::registers
