#include "print/fills/layout1_bill.h"

#include "print/fills/invoice_style.h"
#include "print/fills/layout_g_bill.h"
#include "print/fills/page_by_page_bill.h"
#include "print/fills/tax_line.h"

#include <algorithm>
#include <cmath>

namespace lekha::print {

namespace {

// Layouts of family 1 that fill a page up to a fixed number of rows.
constexpr double kFullPageRows = 15;
// No page of any layout holds more rows than this.

}  // namespace

double dotMatrixRows(const BillPrintSettings& s)
{
    if (s.DHECA == 0)
        return s.dbDl;
    return s.dbDl - std::floor(s.DFTM / s.DHECA);
}

Layout1Choice chooseLayout1(const PrintInput& input, int rows)
{
    const BillPrintSettings& s = input.settings;
    // A kind without page-by-page prints runs a long bill on over the layout's own pages.
    const bool pageByPage =
        invoiceStyle(*input.kind).longBill == InvoiceStyle::LongBill::PageByPage;
    if (isIgstBill(input)) {
        if (pageByPage && rows >= s.dbDl)
            return {Layout1::PageByPageIgst};
        // Filled while the count is not above dbDl: one row past it.
        if (!pageByPage)
            return {Layout1::Igst, std::floor(s.dbDl) + 1};
        return {Layout1::Igst, s.dbDl};
    }
    switch (s.RPT_NO) {
        case 1:
            return {Layout1::Retail, kFullPageRows};
        case 3:
            if (invoiceStyle(*input.kind).format3Wide)
                return {Layout1::Wide, dotMatrixRows(s)};
            return {Layout1::A5, kFullPageRows};
        case 4: {
            const double page = dotMatrixRows(s);
            if (pageByPage && rows >= page)
                return {Layout1::PageByPageSgst};
            return {Layout1::DotMatrix, page};
        }
        default:
            return {Layout1::A5, kFullPageRows};
    }
}

void fillRowsTo(PrintLines& lines, double rows)
{
    // Whatever the settings hold, a page is never filled past a bounded number of rows.
    rows = std::min(rows, kMostFilledRows);
    while (lines.pageRows < rows)
        lines.addBlankRow();
}

BillPrint startInvoice(const QString& name, const PrintInput& input, InvoiceFrame& frame,
                       QString* words)
{
    BillPrint print = openBillPrint(name);
    if (!print.ok())
        return print;
    *words = wordsCaption(input, print);
    print.lines = std::move(frame.lines.rows);
    print.KP = frame.lines.KP;
    return print;
}

InvoiceFrame invoiceFrame(const PrintInput& input, InvoiceStyle::Foot on)
{
    InvoiceFrame frame;
    frame.TAXPRINT = TAXPRINT(input.doc.header.saleType, input.doc.totals.summary);
    frame.lines = PRINTDATA(input);
    frame.foot = footLines(input, false, on);
    frame.SUNDBOOLEAN = SUNDBOOLEAN(input);
    return frame;
}

std::optional<BillPrint> PRT1(const PrintInput& input)
{
    InvoiceFrame frame = invoiceFrame(input);
    const Layout1Choice choice = chooseLayout1(input, frame.lines.pageRows);
    fillRowsTo(frame.lines, choice.fillTo);
    switch (choice.layout) {
        case Layout1::Igst:
            return igstInvoice(input, std::move(frame));
        case Layout1::Retail:
            return retailInvoice(
                input, std::move(frame),
                invoiceStyle(*input.kind).retailTaxLines ? Family::G : Family::One);
        case Layout1::Wide:
            return wideInvoiceG(input, std::move(frame), Family::One);
        case Layout1::DotMatrix:
            return dotMatrixInvoice(input, std::move(frame));
        case Layout1::A5:
            return a5Invoice(input, std::move(frame));
        case Layout1::PageByPageIgst:
            return PRT_IGST_PG(input, std::move(frame));
        case Layout1::PageByPageSgst:
            return PRT_SGST_PG(input, std::move(frame));
    }
    return std::nullopt;
}

}  // namespace lekha::print
