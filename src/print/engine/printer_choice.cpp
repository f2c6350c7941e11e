/*
 * Hands out one function-local static by reference, so callers share it.
 */
#include "print/engine/printer_choice.h"

namespace lekha::print {

PrinterChoice& printerChoice()
{
    static PrinterChoice choice;
    return choice;
}

}  // namespace lekha::print
