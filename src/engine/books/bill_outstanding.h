#pragma once

#include "engine/books/period.h"
#include "engine/books/statement_rows.h"
#include "engine/db/books.h"

#include <QDate>
#include <QString>

#include <vector>

namespace lekha::books {

// A sale bill as the outstanding list weighs it: what it left owing when it was made, as its
// save posted it to the party (billDues of its net and its own payment at the counter), and
// its amount as issued (issuedAmount).
struct OwingBill {
    qint64 number = 0;
    QDate date;
    double duesAtBilling = 0;
    double net = 0;
};

// A debtor with what paid its bills: its opening (debit less credit) and every credit posted to
// it up to the period's end; its bills up to the period's end, by number.
struct OwingParty {
    QString name;
    double opening = 0;
    double credits = 0;
    std::vector<OwingBill> bills;
};

// The parties of the list: every "Sundry Debtors" account when `party` is empty, else the one
// account of that name (blanks around it removed) whatever its group; blanks alone name none.
struct OwingParties {
    QString error;
    std::vector<OwingParty> parties;
};
OwingParties readOwingParties(const db::Books& books, const Period& period, const QString& party);

// One listed bill: its net amount, what of it remains unpaid and its age in days to the
// period's end.
struct OutstandingBill {
    qint64 number = 0;
    QDate date;
    double remaining = 0;
    qint64 age = 0;
    double amount = 0;
};

// The credits pay the opening debit first, then the bills in number order (those before the
// period too); a period bill that the credits do not cover is outstanding with what remains.
// Bills younger than `minimumAge` days are passed over. A bill of net 0 shows, with 0, once
// something before it is left owing; any other bill with nothing owing never shows.
std::vector<OutstandingBill> outstandingBills(const OwingParty& party, const Period& period,
                                              double minimumAge);

// The party's bill total: the net amounts of its bills of the period that are old enough to be
// asked for, listed or paid.
double partyBillTotal(const OwingParty& party, const Period& period, double minimumAge);

// The list's rows: each party's outstanding bills with their whole net amounts (the name on
// its first), then, when its bill total is above 0, a TOTAL row of that total and an empty row
// (also for a party whose bills are all paid). The rows open no document. Their texts are made
// as the rows are read.
StatementRows outstandingRows(const std::vector<OwingParty>& parties, const Period& period,
                              double minimumAge);

}  // namespace lekha::books
