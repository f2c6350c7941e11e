#pragma once

// The restaurant's kitchen order tickets and table bills, made as their windows make them: a
// ticket saved by the ticket's store, a table's open tickets merged and billed by the table
// bill's store. A ticket is dated today, as its window dates it; a bill today, or the day typed
// in its date box.

#include <QDate>
#include <QString>
#include <QtGlobal>

namespace lekha::test {

// Ticket `number` for `table` (a table of the payment-type list) by the waiter Ramu: one line.
void storeTicket(qint64 number, qint64 table, const QString& item, double qty, double rate = 10);

// Table bill `number` of `table`'s open tickets, unposted as the window leaves it.
void storeTableBill(qint64 number, qint64 table, const QDate& date = QDate::currentDate());

}  // namespace lekha::test
