#pragma once

#include "engine/entry/doc_kinds.h"
#include "engine/entry/document.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace lekha::entry {

// The message a saved bill sends its customer, or none when D_AUTO_SMS is not above 0:
// "Hi <name> thanks for choosing <company>" ("Hi thanks for choosing ..." for the walk-in
// name "CASH" exactly); with D_SMS_PROD above 0 also " your Bill No <n>", ", Product :- " and
// the lines with a quantity as "PEN-2,INK-1.5", and ", Total Rs.<net in whole rupees>/=". It goes
// out only after the bill is stored, through the SMS gateway, to the party's mobile number. A kind
// words the number and the total its own way (a sales return: " your GR No ", ", Total GR
// Amount Rs.").
std::optional<QString> billSmsText(const Document& doc, const QString& company, qint16 D_AUTO_SMS,
                                   qint16 D_SMS_PROD, const DocKind& kind = kSaleKind);

}  // namespace lekha::entry
