#pragma once

#include "engine/books/period.h"
#include "engine/books/statement_rows.h"
#include "engine/db/books.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace lekha::books {

// Bill-wise payment details: the sale bills of a period with what was received on each, or the
// purchase bills with what was paid.
enum class DetailsMode { Sale, Purchase };

struct DetailsLine {
    QString item;
    double rate = 0;
    double quantity = 0;
    QString unit;
    double amount = 0;
    double cgst = 0;
    double sgst = 0;
    double igst = 0;  // the line's tax on an IGST bill, else 0
    double discount = 0;
};

struct DetailsReceipt {
    QDate date;
    double amount = 0;
};

struct DetailsBill {
    qint64 number = 0;
    QDate date;
    QString party;
    std::vector<DetailsLine> lines;
    double deductingSundries = 0;
    double net = 0;   // the stored net amount
    double dues = 0;  // what it still owes, as the party's account holds it (billOwing)
    // What was paid at the bill itself (its own payment, dated the bill's date), then every
    // receipt or payment voucher line against it, whenever made.
    std::vector<DetailsReceipt> receipts;
};

struct DetailsListing {
    QString error;
    std::vector<DetailsBill> bills;
    // The bills' deducting sundries were read and go into their discounts (D_SUND_EN above 0);
    // without them a bill's invoice amount is its lines' amounts and taxes less its discount.
    bool sundries = false;
    // The credit notes (sale) or debit notes (purchase) of the year whose party is the party
    // asked for; none for the period's listing.
    std::optional<double> adjustment;
};

// The bills of `period` by number. Without `party` the period's listing of every party; with
// it the listing asked for from the party box: that party's bills (trimmed; blank: every
// party's) and its notes of the year, whatever their dates and bills. `sundries` is the
// setting D_SUND_EN above 0: only then are the bills' sundries read.
DetailsListing readPaymentDetails(const db::Books& books, DetailsMode mode, const Period& period,
                                  const std::optional<QString>& party, bool sundries);

// The listing laid out as its grid shows it (rows 1 on, columns 1 to 14): a bill row and its
// line rows, the bill's total row (on its only row for a one-line bill), its receipts beside
// them with their total when there are several, the grand total row, the dues summary when
// anything is due (with "ADJ. AMOUNT" for the party box's listing) and the END row. Bill rows lead
// to their bill. The rows keep the listing and make a cell's text when it is read.
StatementRows paymentDetailsRows(DetailsListing listing, DetailsMode mode);

}  // namespace lekha::books
