#pragma once

#include "print/engine/page_document.h"
#include "print/fills/bill_print.h"
#include "print/fills/print_input.h"

#include <QString>

#include <optional>

namespace lekha::print {

// Where a bill goes: straight to the printer, or into a preview window that never blocks and
// holds its own copy, so the entry window can clear for the next bill meanwhile.
class PrintOutput {
public:
    virtual ~PrintOutput() = default;
    // Each returns an error text, empty on success.
    virtual QString print(const PageDocument& doc) = 0;
    // `caption` titles the preview window; empty for the preview's own title.
    virtual QString preview(const PageDocument& doc, const QString& caption) = 0;
};

// The printer of the current printer choice, and the program's preview window.
PrintOutput& programOutput();

// Said when a bill's print format names a layout this program cannot print yet.
inline constexpr const char* kFormatNotBuilt = "THIS PRINT FORMAT IS NOT AVAILABLE YET";

// Which print asks for the layout: the save's, after "PRINT INVOICE", or REPRINT's.
enum class PrintRoute { Save, Reprint };

// The layout a bill prints on, by its print format RPT_NO: 6 the counter bill (with tax when
// the bill has any), 5 and 3 the compact bills, 8 layout D, any other layout G while
// D_ST_AD_SALE is below 1 and layout 1 from 1 on; each kind's formats as its
// InvoiceStyle::Formats says.
enum class BillLayout {
    CounterWithTax,
    Counter,
    Compact5,
    Compact3,
    LayoutD,
    LayoutG,
    Layout1,
    Nothing
};
BillLayout billLayout(const BillPrintSettings& settings, double TOT_TX,
                      const entry::DocKind& kind = entry::kSaleKind,
                      PrintRoute route = PrintRoute::Save);

// The print of a stored bill on its layout, for every kind. None for the bills the layout
// families 1 and G hand to the page-by-page prints, and for BillLayout::Nothing. The one
// dispatch of the save's print and of REPRINT.
std::optional<BillPrint> saleBillPrint(const PrintInput& input,
                                       PrintRoute route = PrintRoute::Save);

// Lays the print out and sends it by D_RPT_PV: below 1 the printer, else the preview.
// Returns the message for the user: empty on success, "ERROR " and the reason when the print
// could not be made or sent (nothing is output then).
QString outputBill(const BillPrint& print, qint16 D_RPT_PV, PrintOutput& output);

struct SaleBillPrinted {
    bool handled = false;  // false: RPT_NO names a layout family printed elsewhere
                           // (BillLayout::Nothing is handled: nothing printed, nothing said)
    QString error;         // as outputBill
    // A small bill, a compact bill or a counter bill without tax went out: the entry window
    // clears for the next document while the print hand-shake is up (entry::billPrintState).
    bool readsHandShake = false;
};
SaleBillPrinted printSaleBill(const PrintInput& input, PrintOutput& output = programOutput(),
                              PrintRoute route = PrintRoute::Save);

// The save's print and REPRINT of the working year's document `number` of a kind: its stored
// snapshot (storedBillInput) printed by its format; notStoredMessage(kind) when it is not
// stored, kFormatNotBuilt when its layout cannot be printed; nothing printed and nothing said
// under a format the kind prints nothing on (BillLayout::Nothing).
SaleBillPrinted printStoredBill(const StoredSource& source, const entry::DocKind& kind,
                                qint64 number, PrintOutput& output = programOutput(),
                                PrintRoute route = PrintRoute::Save);

// The receipt slip (RPTZORP) of the working year's document `number` of a kind, as the sale
// bill cancellation's REPRINT prints it: its stored snapshot (storedBillInput) on the slip by
// receiptSlipOf, totalled by the lines' TOT, always shown in the preview. Returns the message
// for the user: empty on success, notStoredMessage(kind) when it is not stored, "ERROR " and the
// reason when the slip cannot be made.
QString printStoredReceipt(const StoredSource& source, const entry::DocKind& kind, qint64 number,
                           PrintOutput& output = programOutput());

// An entry window's receipt-style print of the document it holds, always in the preview: the
// slip (receiptStylePrint), or, for a kind that has the path (InvoiceStyle::receiptInvoicePath)
// while PRINT_ENABLED is false, the invoice layout RPTZOR (receiptInvoice). Empty on success,
// "ERROR " and the reason when the print cannot be made.
QString previewReceiptStyle(const PrintInput& input, bool PRINT_ENABLED,
                            PrintOutput& output = programOutput());

// The school fee bill stored under the number on its fee receipt, always in the preview, from
// which the user prints. Returns the message for the user: empty on success, the fee bill's
// not-found text when nothing is stored under the number, "ERROR " and the reason when the
// receipt cannot be made.
QString previewStoredFeeBill(const db::Books& books, qint64 number,
                             PrintOutput& output = programOutput());

// The sales return's save print and REPRINT: printStoredBill of the sales-return kind.
SaleBillPrinted printStoredSalesReturn(const StoredSource& source, qint64 number,
                                       PrintOutput& output = programOutput());

}  // namespace lekha::print
