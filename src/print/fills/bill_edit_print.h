#pragma once

#include "engine/entry/bill_edit.h"
#include "engine/entry/bill_footer.h"
#include "print/fills/bill_print.h"
#include "print/fills/fee_receipt_print.h"
#include "print/fills/print_input.h"
#include "print/fills/sale_bill_print.h"

#include <QString>

#include <optional>

namespace lekha::print {

// The invoice of the bill edit windows (PRT1 of the edit mode): the layout-1 retail invoice
// with the mode's heading, the lines' SL, ITEM, QTY, RATE and AMOUNT filled to 15 rows, and
// the VAT/CST footer of the stored document (entry::editFooter). `layoutName` is the layout's,
// for a test; a label the fill names that the layout lacks stops the print with "ERROR ...".
inline constexpr int kEditInvoiceRows = 15;
BillPrint billEditInvoice(const entry::EditMode& mode, const PrintInput& input,
                          const QString& layoutName = QStringLiteral("RPTZOR_EDIT"));

// The compact bill of the edit windows in point-of-sale mode (POS_MODE "POS"): every line, the
// heading "BILL", the total, discount, the bill-level per cent and its amount, words and net.
BillPrint billEditCompact(const PrintInput& input,
                          const QString& layoutName = QStringLiteral("RPTSALES_EDIT"));

// The figures of a compact bill's footer as its labels show them; the table, time and date of a
// restaurant bill where it prints them.
struct CompactFooter {
    QString total, discount, discountAmount, vat, vatAmount, net;
    QString date{};  // empty: the document's DD/MM/YYYY
    std::optional<QString> table{}, time{};
    std::optional<WordsLead> wordsLead{};  // none: as the kind's bills spell the net
};

// The restaurant's table bill on the same compact bill (its discount, VAT and net lines): the
// stored bill's lines, table, time and waiter, the total, "Disc.  5 %" and " Vat 5 %" from the
// boxes as typed, the amounts of its figures (restaurant::tableBillSums) and the net in words.
BillPrint tableBillCompact(const PrintInput& input, const QString& discountBox,
                           const QString& vatBox,
                           const QString& layoutName = QStringLiteral("RPTSALES_EDIT"));

// The simple print of the edit windows (PRT; no window offers it): the stored bill on the
// receipt slip RPTZORP, its lines filled to 14 rows, the cheque, bank and bank date of its
// footer, the payment as its box holds it.
inline constexpr int kEditSimpleRows = 14;
FeeReceiptPrint billEditSimplePrint(const PrintInput& input, const NumberWords& words);

// The simple print's invoice, while PRINT_ENABLED is off: the mode's invoice with the total in
// the mask "##,###.00", and the payment and the dues in it when above 0, else empty.
BillPrint slipOnTheInvoice(const entry::EditMode& mode, const PrintInput& input);

// The simple print of the mode's stored bill `number` (PRT): the receipt slip while
// PRINT_ENABLED is on, the mode's invoice while it is off, straight to the printer. Not stored:
// kBillNotSaved; not readable: the kind's unreadable text over why; a failure: "ERROR " and the
// reason. Empty when it printed.
QString printEditedSlip(const StoredSource& source, const entry::EditMode& mode, qint64 number,
                        bool PRINT_ENABLED, PrintOutput& output = programOutput());

// The captions of the freight line: "Add Freight" for "+", "Less Freight" for "-" or a blank
// sign; none for no freight.
struct FreightCaptions {
    QString LBLFRPM, LBLFRAM;
};
FreightCaptions freightCaptions(const entry::EditFooter& footer);

// The save's print and REPRINT of the mode's stored bill `number`: printed straight to the
// printer, whatever the preview setting, on the compact bill in point-of-sale mode and on the
// invoice otherwise. Not stored: kBillNotSaved; not readable: the kind's unreadable text over
// why; a failure: "ERROR " and the reason. Empty when it printed.
QString printEditedBill(const StoredSource& source, const entry::EditMode& mode, qint64 number,
                        PrintOutput& output = programOutput());

}  // namespace lekha::print
