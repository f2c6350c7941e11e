#pragma once

#include "print/fills/bill_print.h"
#include "print/fills/foot_lines.h"
#include "print/fills/print_input.h"
#include "print/fills/print_lines.h"

#include <QString>

#include <optional>
#include <vector>

namespace lekha::print {

// What every layout-1 invoice prints alike, built afresh for each print from the snapshot.
struct InvoiceFrame {
    QString TAXPRINT;
    PrintLines lines;  // PRINTDATA, padded by the choice
    std::vector<FootLine> foot;
    bool SUNDBOOLEAN = false;
};

// The layouts of family 1 and the page-by-page prints it hands long bills to.
enum class Layout1 {
    PageByPageIgst,  // an IGST bill of dbDl rows or more
    Igst,            // RPTIGST
    Retail,          // RPTZOR, print format 1
    PageByPageSgst,  // print format 4, a bill of the dot-matrix page's rows or more
    DotMatrix,       // RPTZORM_DMP, print format 4
    Wide,            // RPTZORMW, print format 3 of a kind printed on family 1 alone
    A5,              // RPTZORA5, any other format
};

// The rows of the dot-matrix page: dbDl less the rows the bottom margin takes (DFTM / DHECA,
// rounded down), dbDl itself when DHECA is 0. Worked out for each print; dbDl stays as set.
double dotMatrixRows(const BillPrintSettings& settings);

// The layout a bill of `rows` counted rows (PrintLines::pageRows) takes, by its tax path and print
// format, and the rows its page is filled up to with blank rows (none for the page-by-page prints).
struct Layout1Choice {
    Layout1 layout;
    double fillTo = 0;
};
Layout1Choice chooseLayout1(const PrintInput& input, int rows);

// Blank rows while the line set's last page counts fewer than `rows` rows (at most 1000): its
// pageRows, so the notes and the rows that only head or break the lines do not fill it.
void fillRowsTo(PrintLines& lines, double rows);

// The frame of one print, built afresh from the snapshot; its foot lines for the prints `on`.
InvoiceFrame invoiceFrame(const PrintInput& input, InvoiceStyle::Foot on = InvoiceStyle::kLayout1);

// PRT1: the frame and the fill of the chosen layout; a long bill goes page by page (PRT_IGST_PG,
// PRT_SGST_PG).
std::optional<BillPrint> PRT1(const PrintInput& input);

// A fresh instance of the layout `name` with the frame's rows and the amount in words.
BillPrint startInvoice(const QString& name, const PrintInput& input, InvoiceFrame& frame,
                       QString* words);

// Where the wide footer's money column goes on a bill with tax, beyond the tax lines and TOTAL.
struct WideFooterRows {
    // The words (lblnump) take the row after the third foot line, the fourth one row lower.
    bool wordsAmongLines = false;
    bool taxTotals = true;  // the hidden LBL_CGST_TOT and LBL_SGST_TOT, where the layout has them
    // With tax and no discount, the hidden LBL_DIS_TOT as a plain number ("0").
    bool discountAsNumber = false;
    bool termsAsStored = false;  // LBLTM1 to LBLTM4 keep the layout's captions
};

// LBLCHD1 to LBLCHD7 of the full-width invoices: the company's name, the kind's five lines
// (InvoiceStyle::wideCompany) and the GSTIN line.
void fillWideCompanyLines(LayoutInstance& layout, const PrintInput& input);

// The hidden LBL_CGST_TOT and LBL_SGST_TOT (they never print), where the layout has them.
void fillHiddenTaxTotals(LayoutInstance& layout, const entry::Totals& totals);

// The report footer of the full-width GST invoices (RPTIGST, RPTZORM_DMP, RPTIGST_G, RPTZORMW):
// the tax lines (one IGST line, or CGST and SGST) and TOTAL with sundries, discount, gross,
// company numbers, terms, tax line, jurisdiction, the FOR line and every foot line, placed under
// the tax lines, or at the layout's own places on a bill without tax.
void fillWideFooter(LayoutInstance& layout, const PrintInput& input, const InvoiceFrame& frame,
                    bool igst, const WideFooterRows& rows = {});

// The invoice families that share the retail layouts: on family G, RPTZOR also prints the CGST
// and SGST lines above TOTAL, and its ninth foot place stays where the layout has it unless a
// ninth line needs it or the kind moves it (InvoiceStyle::retailNinthLineMovesOnG).
enum class Family { One, G };

// The fills, each on a fresh instance of its layout, from the frame.
BillPrint igstInvoice(const PrintInput& input, InvoiceFrame frame,
                      const QString& name = QStringLiteral("RPTIGST"));
BillPrint retailInvoice(const PrintInput& input, InvoiceFrame frame, Family family = Family::One);
BillPrint dotMatrixInvoice(const PrintInput& input, InvoiceFrame frame);
BillPrint a5Invoice(const PrintInput& input, InvoiceFrame frame, Family family = Family::One);

}  // namespace lekha::print
