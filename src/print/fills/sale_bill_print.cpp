/*
 * Chooses the layout for a bill from the settings, the kind and the route, has the matching fill
 * build it, then paginates it and passes it to a PrintOutput. Bills already in memory enter at
 * printSaleBill; stored ones are loaded first and then join the same path. Receipt slips skip the
 * layout choice and go straight to the preview. Results come back as texts, where an empty one
 * means that no error was reported.
 */
#include "print/fills/sale_bill_print.h"

#include "print/engine/paginator.h"
#include "print/engine/preview_window.h"
#include "print/engine/printer_backend.h"
#include "print/fills/compact_bill.h"
#include "print/fills/counter_bill.h"
#include "print/fills/fee_receipt_print.h"
#include "print/fills/invoice_style.h"
#include "print/fills/layout1_bill.h"
#include "print/fills/layout_d_bill.h"
#include "print/fills/layout_g_bill.h"
#include "print/fills/receipt_bill.h"
#include "print/fills/stored_bill_input.h"

namespace lekha::print {

namespace {

// The output that reaches the real printer and preview window. Its preview reports no error,
// because it returns an empty text once the window has been asked to open.
class ProgramOutput : public PrintOutput {
public:
    QString print(const PageDocument& doc) override { return printDocument(doc); }
    QString preview(const PageDocument& doc, const QString& caption) override
    {
        PreviewWindow::open(doc, caption);
        return {};
    }
};

// A slip on the receipt layout, shown in the preview whatever the preview setting.
QString previewSlip(const FeeReceiptPrint& p, PrintOutput& output)
{
    const QString error = output.preview(paginate(p.layout, p.records), QString());
    return error.isEmpty() ? QString() : QStringLiteral("ERROR ") + error;
}

}  // namespace

// The object is built on the first call and lives until the program ends, so the reference may be
// kept.
PrintOutput& programOutput()
{
    static ProgramOutput output;
    return output;
}

// Decides without printing, so printSaleBill can ask for the layout first and act on it. The order
// of the tests matters: an earlier return overrides the later ones.
BillLayout billLayout(const BillPrintSettings& settings, double TOT_TX, const entry::DocKind& kind,
                      PrintRoute route)
{
    using Formats = InvoiceStyle::Formats;
    const Formats formats = invoiceStyle(kind).formats;
    const qint16 format = settings.RPT_NO;
    // Such a kind ignores the route and D_ST_AD_SALE: format 5 gives Nothing and any other number,
    // 3 and 6 included, gives Layout1.
    if (formats == Formats::Layout1Only)
        return format == 5 ? BillLayout::Nothing : BillLayout::Layout1;
    const bool compact = format == 3 || format == 5 || format == 6;
    if (formats == Formats::NoCompactLayouts && compact)
        return BillLayout::Nothing;
    const BillLayout invoice =
        settings.D_ST_AD_SALE < 1 ? BillLayout::LayoutG : BillLayout::Layout1;
    const bool onSaveOnly =
        formats == Formats::CompactOnSave || formats == Formats::CompactBillOnSave;
    // Must stand before the next test: a CompactBillOnSave kind with format 3 gets its invoice on
    // a reprint, but Nothing on any other route.
    if (route == PrintRoute::Reprint && onSaveOnly && compact)
        return invoice;
    // Format 5 is left out here, so such a kind still reaches Compact5 when the bill is not a
    // reprint.
    if (formats == Formats::CompactBillOnSave && (format == 3 || format == 6))
        return BillLayout::Nothing;
    switch (format) {
        case 6:
            // Both values lead to counterBill; the difference counts later, when printSaleBill
            // sets readsHandShake for Counter alone.
            return TOT_TX > 0 ? BillLayout::CounterWithTax : BillLayout::Counter;
        case 5:
            return BillLayout::Compact5;
        case 3:
            return BillLayout::Compact3;
        case 8:
            return BillLayout::LayoutD;
        // Formats without a case of their own, such as 1 or 4, print the invoice chosen by
        // D_ST_AD_SALE.
        default:
            return invoice;
    }
}

std::optional<BillPrint> saleBillPrint(const PrintInput& input, PrintRoute route)
{
    switch (billLayout(input.settings, input.doc.totals.TOT_TX, *input.kind, route)) {
        case BillLayout::CounterWithTax:
        case BillLayout::Counter:
            return counterBill(input);
        case BillLayout::Compact5:
            return compactBill5(input);
        case BillLayout::Compact3:
            return compactBill3(input);
        case BillLayout::Layout1:
            return PRT1(input);
        case BillLayout::LayoutG:
            return PRT_G(input);
        case BillLayout::LayoutD:
            return PRT_D(input);
        case BillLayout::Nothing:
            break;
    }
    return std::nullopt;
}

QString outputBill(const BillPrint& print, qint16 D_RPT_PV, PrintOutput& output)
{
    // A print that could not be filled returns its own error as it stands and is never paginated;
    // only errors from the output get the "ERROR " prefix.
    if (!print.ok())
        return print.error;
    const PageDocument doc = paginate(print.layout, print.lines);
    // 0 or less prints at once, 1 or more opens the preview.
    const QString error =
        D_RPT_PV < 1 ? output.print(doc) : output.preview(doc, print.previewCaption);
    return error.isEmpty() ? QString() : QStringLiteral("ERROR ") + error;
}

SaleBillPrinted printSaleBill(const PrintInput& input, PrintOutput& output, PrintRoute route)
{
    const BillLayout layout =
        billLayout(input.settings, input.doc.totals.TOT_TX, *input.kind, route);
    switch (layout) {
        case BillLayout::Nothing:
            // Printing nothing is a valid outcome here: the bill counts as handled, with no error,
            // and printStoredBill therefore shows no message for it.
            return {true, {}};
        default:
            break;
    }
    // Works the layout out again from the same arguments, so it agrees with the one held above.
    const std::optional<BillPrint> print = saleBillPrint(input, route);
    if (!print)
        return {};
    SaleBillPrinted printed{true, outputBill(*print, input.settings.D_RPT_PV, output)};
    // A print that failed leaves the window as it is.
    printed.readsHandShake = printed.error.isEmpty() &&
                             (layout == BillLayout::Compact3 || layout == BillLayout::Compact5 ||
                              layout == BillLayout::Counter);
    return printed;
}

SaleBillPrinted printStoredBill(const StoredSource& source, const entry::DocKind& kind,
                                qint64 number, PrintOutput& output, PrintRoute route)
{
    // Loading comes before the layout test, so a bill that cannot be read reports its own message
    // rather than kFormatNotBuilt.
    const StoredBillInput stored = storedBillInput(source, kind, number);
    if (!stored.input)
        return {true, stored.message};
    if (!hasInvoiceLayouts(kind))
        return {true, QString::fromLatin1(kFormatNotBuilt)};
    SaleBillPrinted printed = printSaleBill(*stored.input, output, route);
    if (!printed.handled)
        printed.error = QString::fromLatin1(kFormatNotBuilt);
    return printed;
}

QString printStoredReceipt(const StoredSource& source, const entry::DocKind& kind, qint64 number,
                           PrintOutput& output)
{
    const StoredBillInput stored = storedBillInput(source, kind, number);
    if (!stored.input)
        return stored.message;
    const db::Result<NumberWords> words = NumberWords::load(source.books);
    if (!words)
        return QStringLiteral("ERROR ") + words.error();
    FeeReceipt receipt = receiptSlipOf(*stored.input);
    // The cancellation's slip totals the lines, as its window shows them.
    receipt.total = stored.input->doc.totals.TOT;
    return previewSlip(fillFeeReceipt(receipt, *words), output);
}

// Two different prints share this entry. With PRINT_ENABLED off and a kind that has
// receiptInvoicePath, the bill's lines go on RPTZOR; in every other case a receipt slip is made,
// which needs the number words loaded first.
QString previewReceiptStyle(const PrintInput& input, bool PRINT_ENABLED, PrintOutput& output)
{
    QString error;
    if (!PRINT_ENABLED && invoiceStyle(*input.kind).receiptInvoicePath) {
        BillPrint opened = openBillPrint(QStringLiteral("RPTZOR"));
        if (!opened.ok())
            return opened.error;
        const BillPrint p = receiptInvoice(input, std::move(opened.layout));
        if (!p.ok())
            return p.error;
        error = output.preview(paginate(p.layout, p.lines), QString());
        return error.isEmpty() ? QString() : QStringLiteral("ERROR ") + error;
    }
    const db::Result<NumberWords> words = numberWords(input);
    if (!words)
        return QStringLiteral("ERROR ") + words.error();
    return previewSlip(receiptStylePrint(input, *words), output);
}

QString previewStoredFeeBill(const db::Books& books, qint64 number, PrintOutput& output)
{
    const db::Result<std::optional<entry::FeeBill>> stored =
        entry::FeeBillStore(books).load(number);
    // A failed load and a number with no bill are separate cases: the first returns the store's
    // error, the second kFeeBillNotFound. The inner optional may be read only after this test.
    if (!stored)
        return stored.error();
    const std::optional<entry::FeeBill>& bill = *stored;
    if (!bill)
        return QString::fromLatin1(entry::kFeeBillNotFound);
    const db::Result<NumberWords> words = NumberWords::load(books);
    if (!words)
        return QStringLiteral("ERROR ") + words.error();
    return previewSlip(fillFeeReceipt(feeReceiptOf(*bill), *words), output);
}

SaleBillPrinted printStoredSalesReturn(const StoredSource& source, qint64 number,
                                       PrintOutput& output)
{
    return printStoredBill(source, entry::kSalesReturnKind, number, output);
}

}  // namespace lekha::print
