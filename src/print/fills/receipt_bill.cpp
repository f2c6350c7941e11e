/*
 * Fills an already opened layout with one bill's item rows and captions. The rows are built first
 * and padded to a fixed count, then moved into the result along with the row count. After that the
 * captions are written straight into the result's own layout, since the caller's has been moved
 * there.
 */
#include "print/fills/receipt_bill.h"

#include "engine/base/format.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/totals.h"
#include "print/fills/invoice_style.h"
#include "print/fills/print_lines.h"

namespace lekha::print {

namespace {

constexpr int kReceiptRows = 15;

void header(LayoutInstance& l, const char* name, const QString& caption)
{
    l.setCaption(QStringLiteral("page_header.") + QString::fromLatin1(name), caption);
}

void footer(LayoutInstance& l, const char* name, const QString& caption)
{
    l.setCaption(QStringLiteral("report_footer.") + QString::fromLatin1(name), caption);
}

}  // namespace

BillPrint receiptInvoice(const PrintInput& in, LayoutInstance layout)
{
    BillPrint print;
    print.layout = std::move(layout);
    const QString words = wordsCaption(in, print);

    PrintLines lines{printLineSet(), 0};
    const entry::Document& doc = in.doc;
    for (int i = 0; i < doc.lineCount(); ++i) {
        // addRow appends the row and yields the index to fill. Rules not named here keep their
        // defaults, so HSN_CODE still carries the line's code.
        fillItemRow(lines.rows, lines.rows.addRow(), doc.lines[i], i + 1, doc.lines[i].ITEM,
                    ItemRowRules{.freeInQuantity = invoiceStyle(*in.kind).freeInQuantity,
                                 .productTypes = storesProductType(*in.kind)});
        ++lines.KP;
    }
    // addBlankRow raises KP itself, which ends the loop: 12 bill lines get 3 blank rows, while 15
    // or more get none and no line is dropped.
    while (lines.KP < kReceiptRows)
        lines.addBlankRow();
    print.lines = std::move(lines.rows);
    print.KP = lines.KP;

    LayoutInstance& l = print.layout;
    const CompanyLines& c = in.company;
    header(l, "LBLBLHD1", c.comp_N);
    header(l, "LBLBLHD2", c.CADD2);
    header(l, "LBLBLHD3", c.CADD3);
    header(l, "LBLBLHD4", c.CADD4);
    header(l, "LBLkot", in.numberText());
    header(l, "LBLDt", in.dateText());
    header(l, "LBLCLASS", doc.header.saleType);
    header(l, "LBLN", doc.party.name);
    header(l, "LBLFN", doc.party.address[0]);
    header(l, "LBLAD1", doc.party.address[1]);

    const entry::PrintTotals shown = entry::printTotals(doc.totals, entry::kindPricing(*in.kind));
    const double paid = paidAmount(in);
    const double dues = duesAmount(in);
    // The total, paid and dues in the printout mask, grouped by threes.
    footer(l, "LBLTOT", format::threesMaskText(shown.gross));
    footer(l, "LBLnump", words);
    footer(l, "LBLPAYMOD", doc.payment.PAY_NAR);
    // Zero or less gives an empty caption instead of an amount; the dues below follow the same
    // test.
    footer(l, "LBLPAYMENT", paid > 0 ? format::threesMaskText(paid) : QString());
    footer(l, "LBLDUES", dues > 0 ? format::threesMaskText(dues) : QString());
    footer(l, "LBLFOR", QStringLiteral("For ") + c.comp_N);
    return print;
}

}  // namespace lekha::print
