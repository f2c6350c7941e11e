#pragma once

#include "engine/entry/order.h"
#include "print/fills/order_slip.h"

#include <QString>

namespace lekha::print {

// The kitchen order ticket on the order slip's layout (RPTKOT): the ticket's lines whose amount
// is above 0, under the waiter, the ticket's number, the date and the table as the window shows
// them, the ticket's time, and the number of lines in LBLTO.
OrderSlip fillKitchenTicket(const entry::Order& ticket, const QString& dateText,
                            const QString& tableText, const CompanyLines& company);

}  // namespace lekha::print
