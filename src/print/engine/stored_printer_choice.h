#pragma once

#include "print/engine/printer_choice.h"

#include <QString>

namespace lekha::print {

// The printer choice outlasts the run in lekha.ini of the data folder (group "printer": "name",
// and "orientation" as "portrait" or "landscape"); the system's own printer defaults are left
// alone.

// The stored choice; the system's default printer, portrait, when none is stored.
PrinterChoice storedPrinterChoice();

// Stores the choice and, once it is stored, makes it the run's choice. Returns an error text,
// empty on success; on failure the run's choice stays as it was.
QString storePrinterChoice(const PrinterChoice& choice);

// At start: the run's choice becomes the stored one.
void loadPrinterChoice();

// The printer the program prints on: the chosen one, else the system's default printer; empty
// when there is neither.
QString currentPrinterName();

}  // namespace lekha::print
