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

// The print a stored sale bill takes by its print format RPT_NO: 6 the counter bills, 5 and 3
// the compact bills; any other format but 8 goes to layout family 1 (PRT1) when D_ST_AD_SALE is
// 1 or more. None for format 8 (layout D), for layout G, and for the bills family 1 hands to
// the page-by-page prints, which have their own fills. The one dispatch of the save's print
// and of REPRINT.
std::optional<BillPrint> saleBillPrint(const PrintInput& input);

// Lays the print out and sends it by D_RPT_PV: below 1 the printer, else the preview.
// Returns the message for the user: empty on success, "ERROR " and the reason when the print
// could not be made or sent (nothing is output then).
QString outputBill(const BillPrint& print, qint16 D_RPT_PV, PrintOutput& output);

struct SaleBillPrinted {
    bool handled = false;  // false: RPT_NO names a layout family printed elsewhere
    QString error;         // as outputBill
};
SaleBillPrinted printSaleBill(const PrintInput& input, PrintOutput& output = programOutput());

// The save's print and REPRINT of the working year's sale bill `number`: its stored snapshot
// (storedBillInput) printed by its format; kBillNotSaved when the bill is not stored.
SaleBillPrinted printStoredSaleBill(qint64 number, PrintOutput& output = programOutput());

}  // namespace lekha::print
