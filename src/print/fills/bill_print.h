#pragma once

#include "print/engine/layout_instance.h"
#include "print/engine/record_set.h"
#include "print/fills/amount_words.h"
#include "print/fills/print_input.h"

#include <QString>

namespace lekha::print {

// One print of a document: a fresh instance of its layout, filled, with the records its detail
// prints. `error` is set when the print cannot go on (the layout or the number words cannot be
// read); such a print is never output.
struct BillPrint {
    LayoutInstance layout{Layout{}};
    RecordSet lines;
    int KP = 0;  // the counted rows of the line set, blank rows a fill added included
    QString error;
    QString previewCaption;  // the preview window's title; empty: the preview's own

    bool ok() const { return error.isEmpty(); }
};

// Starts a print on a fresh instance of the stored layout `name`.
BillPrint openBillPrint(const QString& name);

// Pieces every bill fill shares.

// The company logo into `image`: shown when `wanted` and the file holds a picture, hidden
// otherwise (a missing or unreadable file hides it, is recorded on the instance, and the bill
// still prints).
void fillLogo(LayoutInstance& layout, const QString& image, const PrintInput& input, bool wanted);

// Whether the words of the document's kind begin with a blank where its window writes one
// (InvoiceStyle::wordsBlankBeforeTwoDigits).
WordsLead wordsLead(const PrintInput& input);

// The words of the numbers from the file of the input's books; the failure when they cannot be
// read.
db::Result<NumberWords> numberWords(const PrintInput& input);

// The bill's net amount in words (NTOWORD) as the bills print it: "Rupees ... only.". On
// failure `print.error` gets "ERROR " and the reason.
QString wordsCaption(const PrintInput& input, BillPrint& print);
// The same with the words begun as `lead` says, whatever the kind's style.
QString wordsCaption(const PrintInput& input, BillPrint& print, WordsLead lead);

// The caption of the first tax line of the compact and counter bills: "ADD IGST " on an IGST
// bill (which has no second tax line), else "ADD CGST ".
bool isIgstBill(const PrintInput& input);
QString firstTaxCaption(const PrintInput& input);

// Paid and dues of the document, as the payment totals left them.
double paidAmount(const PrintInput& input);
double duesAmount(const PrintInput& input);

}  // namespace lekha::print
