#pragma once

// What the two dues windows list of a party, as their rows show it: the bill-wise outstanding's
// sum and the payment details' TOTAL DUES.

#include "engine/base/money.h"
#include "engine/books/bill_outstanding.h"
#include "engine/books/payment_details.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

namespace lekha::test {

// The sum of the bills the outstanding lists of `party` (blank: every debtor).
inline double listedOutstanding(QSqlDatabase& db, const books::Period& period, const QString& party)
{
    const books::OwingParties parties =
        books::readOwingParties(test::workingBooks(), period, party);
    EXPECT_TRUE(parties.error.isEmpty()) << parties.error.toStdString();
    double total = 0;
    for (const books::OwingParty& p : parties.parties)
        for (const books::OutstandingBill& bill : books::outstandingBills(p, period, 0))
            total += bill.remaining;
    return money::r2(total);
}

// The TOTAL DUES row's text; "" when the listing shows no summary (nothing due).
inline QString listedTotalDues(QSqlDatabase& db, books::DetailsMode mode,
                               const books::Period& period, const QString& party)
{
    books::DetailsListing listing =
        books::readPaymentDetails(test::workingBooks(), mode, period, party, true);
    EXPECT_TRUE(listing.error.isEmpty()) << listing.error.toStdString();
    const books::StatementRows rows = books::paymentDetailsRows(std::move(listing), mode);
    for (size_t r = 0; r < rows.size(); ++r)
        if (rows[r].cells.value(3) == u"TOTAL DUES")
            return rows[r].cells.value(4);
    return {};
}

}  // namespace lekha::test
