#pragma once

#include "print/engine/page_document.h"
#include "print/engine/printer_choice.h"

#include <QString>

class QPrinter;

namespace lekha::print {

// Points `printer` at the chosen printer (the system's default for an empty name) with the
// chosen orientation. Returns an error text, empty on success.
QString usePrinter(QPrinter& printer, const PrinterChoice& choice);

// Prints every page on `printer` as the caller set it up, without a dialog, on the document's
// own paper and orientation; pages are drawn from the paper's corner. Returns an error text,
// empty on success.
QString printDocument(const PageDocument& doc, QPrinter& printer);

// Prints on the current printer choice.
QString printDocument(const PageDocument& doc);

}  // namespace lekha::print
