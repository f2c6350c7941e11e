#pragma once

#include "engine/entry/order.h"
#include "print/engine/page_document.h"
#include "print/fills/order_slip.h"

#include <QString>
#include <QStringList>

namespace lekha::print {

// The kitchen order ticket on the order slip's layout (RPTKOT): the ticket's lines whose amount
// is above 0, under the waiter, the ticket's number, the date and the table as the window shows
// them, the ticket's time, and the number of lines in LBLTO.
OrderSlip fillKitchenTicket(const entry::Order& ticket, const QString& dateText,
                            const QString& tableText, const CompanyLines& company);

// The plain-text ticket's lines on one page in a fixed-pitch face, so that its padded columns
// line up: the first line (the title) at 14 points bold, the others at 9.
PageDocument textTicketDocument(const QStringList& lines);

// SelectPrinter: the plain-text ticket printed on the first installed printer whose name is
// exactly `printerName`, which stays the program's printer. With none of that name nothing is
// printed and the printer choice stays as it was (found false).
struct TicketPrint {
    bool found = false;
    QString error;  // the printing's, empty when it printed
};
TicketPrint SelectPrinter(const QString& printerName, const QStringList& lines);

}  // namespace lekha::print
