#pragma once

#include "engine/entry/bill_notes.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document.h"
#include "print/engine/record_set.h"
#include "print/fills/invoice_style.h"
#include "print/fills/print_input.h"

#include <QString>
#include <QStringList>

namespace lekha::print {

// The print line set (PRINT_LINES) every invoice layout binds: one row per printed line of
// the body, in print order. Amounts are in it as format::amountText shows them, quantities and
// rates as plain decimal text; codes, batches and dates are RecordSet::FieldKind::Code, so a
// layout's number format never touches them. RATE repeats PR_A_F_S for the layouts that bind
// a rate by that name.
struct PrintLines {
    RecordSet rows;
    int KP = 0;         // the rows that carry bill lines (headings, page-break and note rows not)
    int pageStart = 0;  // the first row of the last page: the brought-forward row of a carried
                        // total's break, else 0
    // The counted rows of the last page, which a page is filled up by: KP, or on a kind whose
    // pages carry their totals the rows since the break (PRINT_LINE_NO: line, name, blank and
    // break rows, not the return heading or the notes).
    int pageRows = 0;

    // A blank row, counted in KP and pageRows (the callers fill a page up with them).
    void addBlankRow();
    // Blank rows while KP is not above `dbDl`, only when KP is below it at first (never past
    // kMostFilledRows).
    void fillUpTo(double dbDl);
};

// Whatever the settings hold, a page is never filled past this many rows.
inline constexpr double kMostFilledRows = 1000;

inline constexpr const char* kReturnHeading = "----LESS RETURN----";
inline constexpr const char* kContinued = "Cont.... on next page";
inline constexpr const char* kCarriedForward = "Total C/f";
inline constexpr const char* kBroughtForward = "Total b/f";

// An empty line set with every field.
RecordSet printLineSet();

// PRINTDATA of a sale bill, built afresh for each print from the stored document:
// - a heading row before the first returned line (once);
// - before a line, when D_PG_BT_AD is above 0 and KP has reached the page-change line
//   (D_PG_CH at first), a "Cont.... on next page" row and D_PG_BT_AD - 1 blank rows, and the
//   page-change line moves on by D_PG_BT_AD;
// - the line's item row; a name longer than DLIPID (when DLIPID is above 0) is a blank row
//   and then rows of DLIPID characters, the first carrying the line's fields;
// - a scheme row when deals is above 0 and dqty, taken to the closest whole number (a half
//   to the even one), is not 0;
// - a non-stock line (d_pd_ty neither "Y" nor "y", on a kind that stores it) shows no
//   quantity, unit, rate or discount;
// - serial rows of four numbers each, the first opening with D_SL_HD (or the kind's heading);
// then one row for each bill note that is not empty. KP counts the line rows.
// A kind whose InvoiceStyle carries totals breaks the page instead, before a line when dbDl is
// above 0 and more than dbDl rows of the page are counted (with no dbDl the layout breaks the
// page where its paper ends): a dash row, "Total C/f" with the total of the lines
// so far (PR_EX_TX_AMT and AMT_A_F_S, plain decimal text), a dash row, "Continued", blank rows
// while the page's count is not above DTCU, and "Total b/f" with the same total, the new page's
// first row (a page of its own when DTCU is above 0).
// The kind's InvoiceStyle decides the free quantity in QTY, the scheme, serial and continuation
// rows, the item code, and whether the notes follow a line set filled to its last row.
PrintLines PRINTDATA(const PrintInput& input);

// The pieces PRINTDATA builds from, for the other kinds' line sets.

// How a kind's item rows show a line.
struct ItemRowRules {
    bool freeInQuantity = true;  // QTY adds the free quantity
    // The kind stores the product type: a line that is not a stock item (d_pd_ty neither "Y"
    // nor "y") shows no quantity, unit, rate or discount. A kind that does not store it has
    // stock lines only.
    bool productTypes = true;
    bool hsnCode = true;  // HSN_CODE carries the line's code; else it stays empty
    InvoiceStyle::TaxRateCell taxRate = InvoiceStyle::TaxRateCell::AsStored;
    InvoiceStyle::UnitDetailsCell unitDetails = InvoiceStyle::UnitDetailsCell::Whole;
};

// The line's fields on a row of a print line set (SL from `sl`, ITEM from `item`).
void fillItemRow(RecordSet& rows, int row, const entry::Line& line, int sl, const QString& item,
                 const ItemRowRules& rules = {});
// QTY: "-" and the quantity on a returned line; the quantity, " + " and the free quantity
// when there is one and `withFree`; else the quantity.
QString quantityText(const entry::Line& line, bool withFree = true);
// QTY_DETAILS: absent when both units are the same; else the second quantity and unit, with
// " @  Rs.", the rate per second unit as a plain number (12.5, 120) and "/=" when that rate is
// above 0.
QString secondUnitText(const entry::Line& line);
// The scheme row: "PRICE = Rs.", the price before the scheme, " BONUS ", deals, "+", dqty, each
// a plain number (PRICE = Rs.100 BONUS 10+1).
QString schemeText(const entry::Line& line);
bool hasSchemeRow(const entry::Line& line);
// The name cut into pieces of `width` characters; the whole name when width is 0 or less or
// the name fits.
QStringList namePieces(const QString& name, int width);
// The serial rows' texts: four numbers a row, the first row opening with the heading.
QStringList serialTexts(const QString& heading, const QStringList& serials);
// One row per note that is not empty, in order; not counted.
void addNoteRows(RecordSet& rows, const entry::BillNotes& notes);

}  // namespace lekha::print
