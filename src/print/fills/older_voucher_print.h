#pragma once

#include "print/fills/bill_print.h"

#include <QString>

namespace lekha::print {

// What the older journal and contra form prints of its voucher on the compact bill.
struct OlderVoucherFields {
    QString number;        // the voucher-number box
    QString date;          // the date box, as shown
    QString table;         // the table box (the form keeps it hidden)
    QString time;          // the time of the form's last save; empty before one
    QString name;          // the name box (hidden as well)
    double total = 0;      // the debit total
    double netAmount = 0;  // what the words spell
};

// The voucher on RPTSALES: its number, date, table, time and name in the page header, the total
// as a plain number and the net amount in words ("Rupees ... only.") in the footer, no detail
// rows. `error` is set when the layout or the number words cannot be read.
BillPrint olderVoucherPrint(const db::Books& books, const OlderVoucherFields& fields);

}  // namespace lekha::print
